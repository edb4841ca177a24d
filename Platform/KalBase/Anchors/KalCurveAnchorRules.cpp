#include "Anchors/KalCurveAnchorRules.h"

#include <algorithm>

namespace KalCurveAnchor {

namespace {

constexpr double kHalf = 0.5;

} // namespace

double xDatum(std::int32_t offsetType, double curveLength)
{
    switch (offsetType) {
    case kXFromEnd:
        return curveLength;
    case kXFromMiddle:
        return curveLength * kHalf;
    default:
        return 0.0;
    }
}

double yDatum(std::int32_t offsetType, double curveWidth)
{
    switch (offsetType) {
    case kYFromLeft:
        return curveWidth * kHalf;
    case kYFromRight:
        return -curveWidth * kHalf;
    default:
        return 0.0;
    }
}

double zDatum(std::int32_t offsetFrom, double curveThickness)
{
    switch (offsetFrom) {
    case kZFromTop:
        return curveThickness;
    case kZFromMiddle:
        return curveThickness * kHalf;
    default:
        return 0.0;
    }
}

double xyMeasuredPoint(std::int32_t measureTo, double boxSize)
{
    switch (measureTo) {
    case kMeasureToMinimum:
        return 0.0;
    case kMeasureToMaximum:
        return boxSize;
    default:
        return boxSize * kHalf;
    }
}

double zMeasuredPoint(std::int32_t offsetTo, double boxSize)
{
    switch (offsetTo) {
    case kZToMiddle:
        return boxSize * kHalf;
    case kZToBottom:
        return 0.0;
    default:
        return boxSize;
    }
}

double originCoordinate(double datum, double distance, double measuredPoint, double boxOffset)
{
    return datum + distance - measuredPoint - boxOffset;
}

double calcXOffset(std::int32_t offsetType, std::int32_t measureTo, double distance, double curveLength, double boxSize,
                   double boxOffset)
{
    return originCoordinate(xDatum(offsetType, curveLength), distance, xyMeasuredPoint(measureTo, boxSize), boxOffset);
}

double calcYOffset(std::int32_t offsetType, std::int32_t measureTo, double distance, double curveWidth, double boxSize,
                   double boxOffset)
{
    return originCoordinate(yDatum(offsetType, curveWidth), distance, xyMeasuredPoint(measureTo, boxSize), boxOffset);
}

double calcZOffset(std::int32_t offsetFrom, std::int32_t offsetTo, double distance, double curveThickness,
                   double boxSize, double boxOffset)
{
    return originCoordinate(zDatum(offsetFrom, curveThickness), distance, zMeasuredPoint(offsetTo, boxSize), boxOffset);
}

double constrainInsideCurve(double xOrigin, double curveLength, double boxSize, double boxOffset)
{
    const double boxStart = xOrigin + boxOffset;
    const double latestStart = std::max(0.0, curveLength - boxSize);
    return std::clamp(boxStart, 0.0, latestStart) - boxOffset;
}

double solveXDistance(std::int32_t offsetType, std::int32_t measureTo, double xOrigin, double curveLength,
                      double boxSize, double boxOffset)
{
    return xOrigin - xDatum(offsetType, curveLength) + xyMeasuredPoint(measureTo, boxSize) + boxOffset;
}

XParams reversed(const XParams& params)
{
    XParams result = params;
    if (params.offsetType == kXFromStart) {
        result.offsetType = kXFromEnd;
    } else if (params.offsetType == kXFromEnd) {
        result.offsetType = kXFromStart;
    }
    if (params.measureTo == kMeasureToMinimum) {
        result.measureTo = kMeasureToMaximum;
    } else if (params.measureTo == kMeasureToMaximum) {
        result.measureTo = kMeasureToMinimum;
    }
    result.distance = -params.distance;
    return result;
}

} // namespace KalCurveAnchor
