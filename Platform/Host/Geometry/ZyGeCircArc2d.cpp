/*
 * Builds planar circular arcs from a centre and angles, from three points or from a chord with a
 * bulge, and answers bulge, tangent and offset queries. The setters reduce their input to a
 * centre, radius, reference vector, second axis and parameter interval, which the shared arc base
 * stores. The direction of travel has no flag of its own: it is the side on which the second axis
 * lies, so code that replaces the axes has to carry it over.
 */
#include "ZyGeCircArc2d.h"

#include <cmath>

#include "ZyGeCircleMath.h"
#include "ZyGeLine2d.h"

namespace {
// Zero tolerances, so that short but non-zero vectors are not judged by the default tolerance when
// they are tested or normalised.
const ZyGeTol kExact(0.0, 0.0);

ZyGeVector2d secondAxisFor(const ZyGeVector2d& refVec, bool isClockWise)
{
    const ZyGeVector2d unit = refVec.normal(kExact);
    // The sign chosen here is what isClockWise later reads back from the cross product of the
    // axes. For the reference (1, 0) the second axis is (0, 1) counter-clockwise and (0, -1)
    // clockwise.
    return isClockWise ? -unit.perpVector() : unit.perpVector();
}
} // namespace

ZyGeCircArc2d::ZyGeCircArc2d() = default;

ZyGeCircArc2d::ZyGeCircArc2d(const ZyGePoint2d& center, double radius)
{
    set(center, radius);
}

ZyGeCircArc2d::ZyGeCircArc2d(const ZyGePoint2d& center, double radius, double startAngle, double endAngle,
                             const ZyGeVector2d& refVec, bool isClockWise)
{
    set(center, radius, startAngle, endAngle, refVec, isClockWise);
}

ZyGeCircArc2d::ZyGeCircArc2d(const ZyGePoint2d& start, const ZyGePoint2d& point, const ZyGePoint2d& end)
{
    set(start, point, end);
}

ZyGeCircArc2d::ZyGeCircArc2d(const ZyGePoint2d& start, const ZyGePoint2d& end, double bulge, bool isSagitta)
{
    set(start, end, bulge, isSagitta);
}

ZyGeCircArc2d& ZyGeCircArc2d::set(const ZyGePoint2d& center, double radius)
{
    return set(center, radius, 0.0, ZyGeCircle::kTwoPi);
}

ZyGeCircArc2d& ZyGeCircArc2d::set(const ZyGePoint2d& center, double radius, double startAngle, double endAngle,
                                  const ZyGeVector2d& refVec, bool isClockWise)
{
    const ZyGeVector2d reference = refVec.isZeroLength(kExact) ? ZyGeVector2d::kXAxis : refVec;
    setArc(center, radius, reference, secondAxisFor(reference, isClockWise),
           ZyGeInterval(startAngle, ZyGeCircle::raisedEndAngle(startAngle, endAngle)));
    return *this;
}

ZyGeCircArc2d& ZyGeCircArc2d::set(const ZyGePoint2d& start, const ZyGePoint2d& point, const ZyGePoint2d& end)
{
    // The outcome is dropped here; a caller that must know whether the points were usable needs
    // the overload with a status.
    ZyGe::ErrorCondition status;
    return set(start, point, end, status);
}

ZyGeCircArc2d& ZyGeCircArc2d::set(const ZyGePoint2d& start, const ZyGePoint2d& point, const ZyGePoint2d& end,
                                  ZyGe::ErrorCondition& status)
{
    status = setThroughPoints(start, point, end, ZyGeContext::gTol) ? ZyGe::kOk : ZyGe::kDegenerateGeometry;
    return *this;
}

ZyGeCircArc2d& ZyGeCircArc2d::set(const ZyGePoint2d& start, const ZyGePoint2d& end, double bulge, bool isSagitta)
{
    ZyGe::ErrorCondition status;
    return set(start, end, bulge, isSagitta, status);
}

ZyGeCircArc2d& ZyGeCircArc2d::set(const ZyGePoint2d& start, const ZyGePoint2d& end, double bulge, bool isSagitta,
                                  ZyGe::ErrorCondition& status)
{
    const ZyGeVector2d chord = end - start;
    const double chordLength = chord.length();
    const double tolerance = ZyGe::pointTolerance(
        ZyGeContext::gTol, std::fmax(ZyGe::largestCoordinate(start), ZyGe::largestCoordinate(end)));
    // The sagitta s of a chord c is (c / 2) tan(sweep / 4), so the bulge is 2 s / c.
    const double tangentOfQuarter = isSagitta && chordLength > 0.0 ? 2.0 * bulge / chordLength : bulge;
    // The negated comparison rejects NaN as well as zero, which describes a straight line. The arc
    // keeps its former state on this path.
    if (chordLength <= tolerance || !(std::fabs(tangentOfQuarter) > 0.0) || !std::isfinite(tangentOfQuarter)) {
        status = ZyGe::kDegenerateGeometry;
        return *this;
    }
    // The arc tangent stays below a quarter turn, so the sweep lies between 0 and a full turn and
    // the sine below is positive. From (0, 0) to (2, 0) with bulge 1 the sweep is pi, the radius 1
    // and the centre (1, 0).
    const double sweep = 4.0 * std::atan(std::fabs(tangentOfQuarter));
    const bool clockwise = tangentOfQuarter < 0.0;
    const double radius = chordLength / (2.0 * std::sin(0.5 * sweep));
    // The centre lies off the chord's middle, to the left for a counter-clockwise arc of less than a half
    // turn; the cosine's sign handles the larger sweeps.
    const ZyGeVector2d left = (chord / chordLength).perpVector();
    const ZyGePoint2d middle = start + chord * 0.5;
    const ZyGePoint2d centre = middle + left * ((clockwise ? -1.0 : 1.0) * radius * std::cos(0.5 * sweep));
    // Measuring angles from the start point makes parameter 0 the start and the sweep the end.
    const ZyGeVector2d refVec = start - centre;
    setArc(centre, radius, refVec, secondAxisFor(refVec, clockwise), ZyGeInterval(0.0, sweep));
    status = ZyGe::kOk;
    return *this;
}

ZyGeCircArc2d& ZyGeCircArc2d::setRefVec(const ZyGeVector2d& refVec)
{
    // The sense must be read before the axes change, since it is derived from them. The interval
    // is kept, so the arc turns with its reference.
    const bool clockwise = isClockWise();
    mRefVec = refVec;
    mXAxis = refVec.normal(kExact);
    mYAxis = secondAxisFor(refVec, clockwise);
    return *this;
}

double ZyGeCircArc2d::bulge() const
{
    // The sweep itself carries no sense, so the sign comes from the axes. A half circle gives
    // tan(pi / 4) = 1, or -1 when clockwise.
    const double quarter = std::tan(0.25 * (endAng() - startAng()));
    return isClockWise() ? -quarter : quarter;
}

bool ZyGeCircArc2d::tangent(const ZyGePoint2d& point, ZyGeLine2d& line, const ZyGeTol& tol) const
{
    if (!isOn(point, tol))
        return false;
    // (p - c) x normal with the normal +Z for counter-clockwise arcs and -Z for clockwise ones.
    const ZyGeVector2d radial = point - center();
    const ZyGeVector2d direction =
        isClockWise() ? ZyGeVector2d(-radial.y, radial.x) : ZyGeVector2d(radial.y, -radial.x);
    // The line starts at the given point itself, even if that is off the arc by up to the
    // tolerance.
    line.set(point, direction.normal(kExact));
    return true;
}

bool ZyGeCircArc2d::isEqualTo(const ZyGeEntity2d& other, const ZyGeTol& tol) const
{
    return other.type() == type() && isEqualArc(static_cast<const ZyGeCircArc2d&>(other), tol);
}

ZyGeCircArc2d& ZyGeCircArc2d::transformBy(const ZyGeMatrix2d& m)
{
    transformArc(m);
    return *this;
}

void ZyGeCircArc2d::getTrimmedOffset(double distance, CurveList& offsetCurves, ZyGe::OffsetCrvExtType,
                                     const ZyGeTol& tol) const
{
    // Left of travel is towards the centre for a counter-clockwise arc.
    const double newRadius = radius() + (isClockWise() ? distance : -distance);
    // A radius of 5 offset by 2 becomes 3 counter-clockwise and 7 clockwise. An arc that would
    // shrink to nothing adds no curve, and the list stays as it was.
    if (!(newRadius > ZyGe::pointTolerance(tol, magnitude())))
        return;
    auto offset = std::make_unique<ZyGeCircArc2d>(*this);
    offset->setRadius(newRadius);
    offsetCurves.push_back(std::move(offset));
}
