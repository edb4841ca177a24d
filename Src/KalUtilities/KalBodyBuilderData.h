// The parameter records of the body builder: one small value class per shape, each answering whether it can
// make a body. Sizes are in drawing units; every body is built in a local frame standing on the XY plane.
#pragma once

#include "ZyGePoint3d.h"

#include <cstdint>
#include <memory>

class KalGeCompCurve2d;
class ZyDbDatabase;
class ZyGeCurve2d;

// The shapes the builder makes; the values are the ones callers pass.
enum class KalTopologyType : std::int32_t {
    kBox = 0,
    kExtrusion = 1,
    kCylinder = 2,
    kPyramid = 3,
    kGable = 4,
    kRandomBody = 5,
    kSphere = 6,
    kCone = 7,
    kNothing = 8,
    kCurvedSurface = 9,
};

class KalBodyBuilderData {
public:
    virtual ~KalBodyBuilderData() = default;
    virtual bool isValid() const = 0;
};

class KalBoxBuilderData : public KalBodyBuilderData {
public:
    KalBoxBuilderData(double length, double width, double height) : length(length), width(width), height(height) {}
    bool isValid() const override;

    double length;
    double width;
    double height;
};

// A box with a ridge along Y at x = 0: height is the ridge's, eaveHeight that of the long sides.
class KalGableBuilderData : public KalBoxBuilderData {
public:
    KalGableBuilderData(double length, double width, double height, double eaveHeight)
        : KalBoxBuilderData(length, width, height), eaveHeight(eaveHeight)
    {
    }
    bool isValid() const override;

    double eaveHeight;
};

// The convex hull of pointCount points drawn inside the box; calling the record draws one point.
class KalRandomBodyBuilderData : public KalBoxBuilderData {
public:
    // The C library's random numbers are divided by this before they are folded into the box.
    static constexpr double kRandomDivisor = 987.6543;
    // Fewer points span no volume.
    static constexpr std::int32_t kMinimumPointCount = 4;

    KalRandomBodyBuilderData(double length, double width, double height, std::int32_t pointCount)
        : KalBoxBuilderData(length, width, height), pointCount(pointCount)
    {
    }
    bool isValid() const override;
    ZyGePoint3d operator()() const;

    std::int32_t pointCount;
};

// A prism of a continuous outline that does not cross itself; the record does not own the outline.
class KalExtrusionBuilderData : public KalBodyBuilderData {
public:
    KalExtrusionBuilderData(double height, const KalGeCompCurve2d* outline, ZyDbDatabase* database)
        : height(height), outline(outline), database(database)
    {
    }
    bool isValid() const override;

    double height;
    const KalGeCompCurve2d* outline;
    ZyDbDatabase* database; // gives the facet deviation of arcs
};

// An open surface standing on one curve, which the record owns.
class KalExtrusionSingleCurveBuilderData : public KalBodyBuilderData {
public:
    KalExtrusionSingleCurveBuilderData(double height, std::unique_ptr<ZyGeCurve2d> curve, ZyDbDatabase* database);
    ~KalExtrusionSingleCurveBuilderData() override;
    bool isValid() const override;

    double height;
    std::unique_ptr<ZyGeCurve2d> curve;
    ZyDbDatabase* database;
};

class KalCylinderBuilderData : public KalBodyBuilderData {
public:
    KalCylinderBuilderData(double radius, double height, ZyDbDatabase* database)
        : radius(radius), height(height), database(database)
    {
    }
    bool isValid() const override;

    double radius;
    double height;
    ZyDbDatabase* database;
};

// A regular pyramid; with inscribed set the radius reaches the middle of each side instead of its corners.
class KalPyramidBuilderData : public KalBodyBuilderData {
public:
    static constexpr std::int32_t kMinimumSideCount = 3;

    KalPyramidBuilderData(double height, double radius, std::int32_t sideCount, bool inscribed)
        : height(height), radius(radius), sideCount(sideCount), inscribed(inscribed)
    {
    }
    bool isValid() const override;

    double height;
    double radius;
    std::int32_t sideCount;
    bool inscribed;
};

class KalSphereBuilderData : public KalBodyBuilderData {
public:
    explicit KalSphereBuilderData(double radius) : radius(radius) {}
    bool isValid() const override;

    double radius;
};

// A truncated cone: its top radius is radius * (height - cutHeight) / height, so a cut height of 0 gives a
// cylinder and one equal to the height a pointed cone.
class KalConeBuilderData : public KalBodyBuilderData {
public:
    KalConeBuilderData(double radius, double cutHeight, double height, ZyDbDatabase* database)
        : radius(radius), cutHeight(cutHeight), height(height), database(database)
    {
    }
    bool isValid() const override;

    double radius;
    double cutHeight;
    double height;
    ZyDbDatabase* database;
};
