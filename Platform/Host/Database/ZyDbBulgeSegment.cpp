/*
 * Computes points, derivatives, lengths and nearest positions on a polyline segment that is either
 * straight or an arc. Most methods ask isArc first and use the straight formula when it is false,
 * which also covers coincident ends. Otherwise arc() derives the circle afresh from the two points
 * and the bulge, and angles along it are start angle plus fraction times signed sweep.
 */
#include "ZyDbBulgeSegment.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A bulge is tan(sweep / 4), so the sweep is four times its arc tangent.
constexpr double kSweepPerBulgeAngle = 4.0;

} // namespace

ZyDbBulgeSegment::ZyDbBulgeSegment(const ZyGePoint2d& start, const ZyGePoint2d& end, double bulge)
    : mStart(start), mEnd(end), mBulge(bulge)
{
}

bool ZyDbBulgeSegment::isDegenerate() const
{
    return mStart.distanceTo(mEnd) <= ZyGeContext::gTol.equalPoint();
}

bool ZyDbBulgeSegment::isArc() const
{
    // Keeps arc() from dividing by a zero bulge or working with a chord too short to give a
    // direction.
    return mBulge != 0.0 && std::isfinite(mBulge) && !isDegenerate();
}

ZyDbBulgeSegment::Arc ZyDbBulgeSegment::arc() const
{
    const ZyGeVector2d chord = mEnd - mStart;
    const double chordLength = chord.length();
    const double sweep = kSweepPerBulgeAngle * std::atan(mBulge);
    // The centre lies on the chord's perpendicular bisector, to the left of the chord for a counter-clockwise
    // arc; (1 - b^2) / 4b is its distance from the chord's middle in units of the chord length.
    const ZyGePoint2d middle = mStart + chord * 0.5;
    // From (0,0) to (2,0), bulge 1 gives offset 0, centre (1,0), radius 1 and sweep pi. Beyond a
    // half circle the offset changes sign and the centre moves to the chord's other side.
    const double offset = (1.0 - mBulge * mBulge) / (4.0 * mBulge);
    Arc result;
    result.center = middle + chord.perpVector() * offset;
    result.radius = chordLength / (2.0 * std::abs(std::sin(sweep / 2.0)));
    const ZyGeVector2d toStart = mStart - result.center;
    result.startAngle = std::atan2(toStart.y, toStart.x);
    result.sweep = sweep;
    return result;
}

ZyGePoint2d ZyDbBulgeSegment::pointAt(double fraction) const
{
    if (!isArc())
        return mStart + (mEnd - mStart) * fraction;
    const Arc circle = arc();
    const double angle = circle.startAngle + fraction * circle.sweep;
    return circle.center + ZyGeVector2d(std::cos(angle), std::sin(angle)) * circle.radius;
}

ZyGeVector2d ZyDbBulgeSegment::firstDerivAt(double fraction) const
{
    if (!isArc())
        return mEnd - mStart;
    const Arc circle = arc();
    const double angle = circle.startAngle + fraction * circle.sweep;
    // The signed sweep turns the tangent round for a clockwise arc.
    return ZyGeVector2d(-std::sin(angle), std::cos(angle)) * (circle.radius * circle.sweep);
}

ZyGeVector2d ZyDbBulgeSegment::secondDerivAt(double fraction) const
{
    if (!isArc())
        return ZyGeVector2d();
    const Arc circle = arc();
    const double angle = circle.startAngle + fraction * circle.sweep;
    return ZyGeVector2d(std::cos(angle), std::sin(angle)) * (-circle.radius * circle.sweep * circle.sweep);
}

double ZyDbBulgeSegment::length() const
{
    if (!isArc())
        return mStart.distanceTo(mEnd);
    const Arc circle = arc();
    return circle.radius * std::abs(circle.sweep);
}

double ZyDbBulgeSegment::fractionOf(const ZyGePoint2d& point) const
{
    if (!isArc()) {
        const ZyGeVector2d chord = mEnd - mStart;
        const double squaredLength = chord.lengthSqrd();
        // An exact test, just to avoid dividing by zero; ends merely within tolerance still
        // project normally.
        if (squaredLength == 0.0)
            return 0.0;
        return (point - mStart).dotProduct(chord) / squaredLength;
    }
    const Arc circle = arc();
    const ZyGeVector2d toPoint = point - circle.center;
    const double relative = std::atan2(toPoint.y, toPoint.x) - circle.startAngle;
    const double middle = circle.sweep / 2.0;
    // Brings the angle within half a turn of the arc's middle. For start 170 and sweep 90 degrees,
    // a point at -140 has relative angle -310; this becomes 50, a fraction of about 0.56.
    const double aroundMiddle = middle + std::remainder(relative - middle, kTwoPi);
    return aroundMiddle / circle.sweep;
}

double ZyDbBulgeSegment::closestFraction(const ZyGePoint2d& point) const
{
    const double fraction = fractionOf(point);
    if (fraction >= 0.0 && fraction <= 1.0)
        return fraction;
    if (!isArc())
        return std::clamp(fraction, 0.0, 1.0);
    // Past an arc's ends the nearer end is chosen by distance, not by clamping the fraction; a tie
    // goes to the start.
    return point.distanceTo(mStart) <= point.distanceTo(mEnd) ? 0.0 : 1.0;
}

double ZyDbBulgeSegment::bulgeOfSweep(double sweep)
{
    // The sweep must stay short of a full turn, where the tangent has its pole.
    return std::tan(sweep / kSweepPerBulgeAngle);
}

double ZyDbBulgeSegment::bulgeOnCircle(const Arc& arc, const ZyGePoint2d& newStart, const ZyGePoint2d& newEnd)
{
    const ZyGeVector2d toStart = newStart - arc.center;
    const ZyGeVector2d toEnd = newEnd - arc.center;
    const double raw = std::atan2(toEnd.y, toEnd.x) - std::atan2(toStart.y, toStart.x);
    // Of all sweeps that reach the new end, take the one nearest the old sweep, so that trimming or extending
    // an arc never turns it into its complement.
    const double turns = std::round((arc.sweep - raw) / kTwoPi);
    return bulgeOfSweep(raw + turns * kTwoPi);
}
