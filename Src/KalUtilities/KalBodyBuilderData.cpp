/*
 * Decides whether each parameter record can make a body and draws the points of the random one.
 * The size checks are written as comparisons that must hold, so a NaN size fails them and makes
 * the record invalid.
 */
#include "KalUtilities/KalBodyBuilderData.h"

#include "Profiles/KalGeCompCurve2d.h"

#include "ZyGeCurve2d.h"

#include <cmath>
#include <cstdlib>

namespace {

// x - trunc(x / L) * L, the quotient truncated to a 32-bit integer.
double foldInto(double value, double length)
{
    // A value of 25 with length 10 gives 25 - 2 * 10 = 5; a value below the length stays as it is.
    return value - static_cast<double>(static_cast<std::int32_t>(value / length)) * length;
}

double nextRandom()
{
    return static_cast<double>(std::rand()) / KalRandomBodyBuilderData::kRandomDivisor;
}

} // namespace

bool KalBoxBuilderData::isValid() const
{
    return length > 0.0 && width > 0.0 && height > 0.0;
}

bool KalGableBuilderData::isValid() const
{
    return KalBoxBuilderData::isValid() && eaveHeight >= 0.0 && eaveHeight <= height;
}

bool KalRandomBodyBuilderData::isValid() const
{
    return KalBoxBuilderData::isValid() && pointCount >= kMinimumPointCount;
}

ZyGePoint3d KalRandomBodyBuilderData::operator()() const
{
    // Three successive draws, in this order, as the stored bodies of older drawings were made.
    const double x = nextRandom();
    const double y = nextRandom();
    const double z = nextRandom();
    return {foldInto(x, length), foldInto(y, width), foldInto(z, height)};
}

bool KalExtrusionBuilderData::isValid() const
{
    // The null test must stay ahead of the two calls on the outline.
    return height > 0.0 && outline != nullptr && outline->isContinuous() && !outline->isSelfIntersecting();
}

KalExtrusionSingleCurveBuilderData::KalExtrusionSingleCurveBuilderData(double height,
                                                                       std::unique_ptr<ZyGeCurve2d> curve,
                                                                       ZyDbDatabase* database)
    : height(height), curve(std::move(curve)), database(database)
{
}

// Defined here, where ZyGeCurve2d is a complete type; the header only declares it, and the
// unique_ptr needs the full class to delete the curve.
KalExtrusionSingleCurveBuilderData::~KalExtrusionSingleCurveBuilderData() = default;

bool KalExtrusionSingleCurveBuilderData::isValid() const
{
    return height > 0.0 && curve != nullptr;
}

bool KalCylinderBuilderData::isValid() const
{
    return radius > 0.0 && height > 0.0;
}

bool KalPyramidBuilderData::isValid() const
{
    // With at least three sides the cosine that buildPyramid divides by is no less than 0.5.
    return height > 0.0 && radius > 0.0 && sideCount >= kMinimumSideCount;
}

bool KalSphereBuilderData::isValid() const
{
    return radius > 0.0;
}

bool KalConeBuilderData::isValid() const
{
    // The positive height also guards the division in buildCone.
    return radius > 0.0 && height > 0.0 && cutHeight >= 0.0 && cutHeight <= height;
}
