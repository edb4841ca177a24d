// The placement arithmetic of an entity anchored to a curve, one axis at a time.
//
// X runs along the anchor's base curve (for a wall its centre curve), Z is the host's normal and Y = Z x X
// points to the left. Each axis places the entity's box by a datum on the host (start, end or middle of the
// curve; centre line, left or right face; base, top or middle), a point of the box that is measured (its
// centre, its minimum or its maximum edge) and a signed distance between the two. The result is the
// coordinate of the entity's own origin, which lies `boxOffset` before the box's minimum.
//
// The codes are stored in drawings; their values are fixed here.
#pragma once

#include <cstdint>

namespace KalCurveAnchor {

// Where the X distance is measured from. A distance from the end still points along the curve, so it is
// negative when the entity lies on the curve.
enum XOffsetType : std::int32_t {
    kXFromStart = 0,
    kXFromEnd = 1,
    kXFromMiddle = 2,
};

// Which side of the host the Y distance is measured from: the curve itself, its left face (+w/2) or its
// right face (-w/2).
enum YOffsetType : std::int32_t {
    kYFromCentre = 0,
    kYFromLeft = 1,
    kYFromRight = 2,
};

// The point of the entity's box that X and Y distances end at.
enum MeasureTo : std::int32_t {
    kMeasureToCentre = 0,
    kMeasureToMinimum = 1,
    kMeasureToMaximum = 2,
};

// The height of the host that the Z distance is measured from.
enum ZOffsetFrom : std::int32_t {
    kZFromBase = 0,
    kZFromTop = 1,
    kZFromMiddle = 2,
};

// The point of the entity's box that the Z distance ends at.
enum ZOffsetTo : std::int32_t {
    kZToTop = 0,
    kZToMiddle = 1,
    kZToBottom = 2,
};

// The datum of each axis on a host of the given curve length, width and thickness (height).
double xDatum(std::int32_t offsetType, double curveLength);
double yDatum(std::int32_t offsetType, double curveWidth);
double zDatum(std::int32_t offsetFrom, double curveThickness);

// The measured point of the box, as a distance from the box's minimum, for a box of the given size.
double xyMeasuredPoint(std::int32_t measureTo, double boxSize);
double zMeasuredPoint(std::int32_t offsetTo, double boxSize);

// The origin's coordinate on one axis: datum + distance - measured point - box offset.
double originCoordinate(double datum, double distance, double measuredPoint, double boxOffset);

// The X coordinate of the origin along the curve, before the box is kept inside the curve.
double calcXOffset(std::int32_t offsetType, std::int32_t measureTo, double distance, double curveLength, double boxSize,
                   double boxOffset);
double calcYOffset(std::int32_t offsetType, std::int32_t measureTo, double distance, double curveWidth, double boxSize,
                   double boxOffset);
double calcZOffset(std::int32_t offsetFrom, std::int32_t offsetTo, double distance, double curveThickness,
                   double boxSize, double boxOffset);

// Keeps a box of the given size inside [0, curveLength] by moving its origin; a box longer than the curve
// starts at 0. The stored distance is left alone; only the placement is clamped.
double constrainInsideCurve(double xOrigin, double curveLength, double boxSize, double boxOffset);

// The distance that places the origin at `xOrigin`: the inverse of calcXOffset, used by setLocation.
double solveXDistance(std::int32_t offsetType, std::int32_t measureTo, double xOrigin, double curveLength,
                      double boxSize, double boxOffset);

// Turns an X placement end for end, so that it gives the same box on the reversed curve: offset types
// start and end swap, the measured edges minimum and maximum swap, and the distance changes sign.
struct XParams {
    std::int32_t offsetType = kXFromStart;
    std::int32_t measureTo = kMeasureToMinimum;
    double distance = 0.0;

    bool operator==(const XParams&) const = default;
};
XParams reversed(const XParams& params);

} // namespace KalCurveAnchor
