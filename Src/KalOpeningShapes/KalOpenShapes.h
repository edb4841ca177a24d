// The 15 opening shapes. Each gives its outline (calculateShapeProfile) and the outline that window assemblies
// lay their grids into; some add their own rules for a valid width, height and rise, and their repair.
//
// Every ring runs counter-clockwise and each segment carries its member: 4 start jamb, 5 end jamb, 6 head,
// 7 sill. The custom shape keeps the rings and positions of its definition outline.
#pragma once

#include "KalOpeningShapes/KalOpenShape.h"

class ZyDbObjectId;

// What every shape class declares: its registration, its outline and the outline of window assemblies.
#define KAL_DECLARE_OPEN_SHAPE_MEMBERS(CLASS)                                                                          \
    ZYRX_DECLARE_MEMBERS(CLASS);                                                                                       \
    void calculateShapeProfile(double width, double height, double xOffset, double yOffset, KalGeProfile& profile)     \
        const override;                                                                                                \
    void getAssemblyProfile(KalGeProfile& profile) const override

// The assembly outline of most shapes: their own outline at the clear position, with nested-grid segments.
#define KAL_DEFINE_STANDARD_ASSEMBLY_PROFILE(CLASS)                                                                    \
    void CLASS::getAssemblyProfile(KalGeProfile& profile) const                                                        \
    {                                                                                                                  \
        addAssemblyOutline(profile);                                                                                   \
    }                                                                                                                  \
    static_assert(true, "")

// Polygons.
class KalOpenRect : public KalOpenShape {
public:
    KAL_DECLARE_OPEN_SHAPE_MEMBERS(KalOpenRect);
};

// A sloped head falling from the left jamb (full height) to the right one (height less rise).
class KalOpenTrapezoid : public KalOpenShape {
public:
    KAL_DECLARE_OPEN_SHAPE_MEMBERS(KalOpenTrapezoid);
    bool hasRise() const override { return true; }
    bool shapeIsValid() const override;
    void getValidShapeParams(double& width, double& height, double& rise) const override;
};

// A gable head: the jambs reach height less rise, the peak the full height at mid-width.
class KalOpenPeakPentagon : public KalOpenShape {
public:
    KAL_DECLARE_OPEN_SHAPE_MEMBERS(KalOpenPeakPentagon);
    bool hasRise() const override { return true; }
    bool shapeIsValid() const override;
    void getValidShapeParams(double& width, double& height, double& rise) const override;
};

class KalOpenIsocTriangle : public KalOpenShape {
public:
    KAL_DECLARE_OPEN_SHAPE_MEMBERS(KalOpenIsocTriangle);
};

// The right angle at the lower left.
class KalOpenRightTriangle : public KalOpenShape {
public:
    KAL_DECLARE_OPEN_SHAPE_MEMBERS(KalOpenRightTriangle);
};

// The corners of the box cut at 45 degrees as in a regular octagon in a square of the smaller side.
class KalOpenOctagon : public KalOpenShape {
public:
    KAL_DECLARE_OPEN_SHAPE_MEMBERS(KalOpenOctagon);
};

// Points at mid-height when wider than high, else at top and bottom; 60-degree corners.
class KalOpenHexagon : public KalOpenShape {
public:
    KAL_DECLARE_OPEN_SHAPE_MEMBERS(KalOpenHexagon);
};

// Arches.
// A segmental arch of the rise over vertical jambs.
class KalOpenArched : public KalOpenShape {
public:
    KAL_DECLARE_OPEN_SHAPE_MEMBERS(KalOpenArched);
    bool hasRise() const override { return true; }
    bool shapeIsValid() const override;
    void getValidShapeParams(double& width, double& height, double& rise) const override;
};

// A pointed arch of two circular halves whose centres lie on the springing line, the rise above it.
class KalOpenGothic : public KalOpenShape {
public:
    ZYRX_DECLARE_MEMBERS(KalOpenGothic);
    // The factor of the width that a repair gives a rise too low for a pointed arch.
    static constexpr double kRepairedRiseFactor = 1.125;

    bool hasRise() const override { return true; }
    bool shapeIsValid() const override;
    void getValidShapeParams(double& width, double& height, double& rise) const override;
    void calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                               KalGeProfile& profile) const override;
    void getAssemblyProfile(KalGeProfile& profile) const override;
};

// A semicircular head over jambs; none for a negative or vanishing width.
class KalOpenHalfRound : public KalOpenShape {
public:
    KAL_DECLARE_OPEN_SHAPE_MEMBERS(KalOpenHalfRound);
    bool shapeIsValid() const override;
    void getValidShapeParams(double& width, double& height, double& rise) const override;
};

// A quarter circle from the right, over a jamb when higher than wide, with a flat head when wider than high.
class KalOpenQuarterRound : public KalOpenShape {
public:
    KAL_DECLARE_OPEN_SHAPE_MEMBERS(KalOpenQuarterRound);
    void getValidShapeParams(double& width, double& height, double& rise) const override;
};

// Round shapes.
// Semicircular ends on the shorter side, or a circle when width and height agree.
class KalOpenRound : public KalOpenShape {
public:
    KAL_DECLARE_OPEN_SHAPE_MEMBERS(KalOpenRound);
};

// An ellipse as chords within the working drawing's facet deviation.
class KalOpenOval : public KalOpenShape {
public:
    KAL_DECLARE_OPEN_SHAPE_MEMBERS(KalOpenOval);
};

// A circle of the width; the height is ignored.
class KalOpenCircle : public KalOpenShape {
public:
    KAL_DECLARE_OPEN_SHAPE_MEMBERS(KalOpenCircle);
};

// Any outline, taken from a profile definition and scaled into the box.
class KalOpenCustom : public KalOpenShape {
public:
    ZYRX_DECLARE_MEMBERS(KalOpenCustom);

    KalOpenCustom() = default;
    explicit KalOpenCustom(const KalGeProfile& outline);

    const KalGeProfile& definitionOutline() const { return m_outline; }
    // Copies the outline; positions given for another extrusion direction are converted to direction 1.
    void setProfile(const KalGeProfile& outline, KalGeProfileEnum::ExtrusionDir direction);
    // The outline of the profile definition. One that does not open is reported, and the shape takes the outline
    // of a new definition instead.
    void setFromId(const ZyDbObjectId& profileDefinitionId);

    bool shapeIsValid() const override { return true; }
    void getValidShapeParams(double& width, double& height, double& rise) const override;
    // Replaces the profile's contents with the scaled and moved definition outline.
    void calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                               KalGeProfile& profile) const override;
    // The definition outline at its own size, its edges told apart by the box's diagonals.
    void getAssemblyProfile(KalGeProfile& profile) const override;

private:
    KalGeProfile m_outline;
};
