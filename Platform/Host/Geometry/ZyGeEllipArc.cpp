/*
 * Builds plane and space elliptical arcs from the axes a caller gives and adds the type checks
 * that the shared template leaves open. The set methods store a perpendicular frame directly with
 * a zero phase, so the interval then holds plain angles from the major axis. The circular-arc
 * constructor, the semi-diameter constructor and transformBy go through setConjugate in the
 * template instead, which may shift the phase but keeps each parameter on its point.
 */
#include <cmath>

#include "ZyGeCircArc2d.h"
#include "ZyGeCircleMath.h"
#include "ZyGeEllipArc2d.h"
#include "ZyGeEllipArc3d.h"

namespace {
const ZyGeTol kExact(0.0, 0.0);
} // namespace

ZyGeEllipArc2d::ZyGeEllipArc2d(const ZyGePoint2d& center, const ZyGeVector2d& majorAxis, const ZyGeVector2d& minorAxis,
                               double majorRadius, double minorRadius, double startAngle, double endAngle)
{
    set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle, endAngle);
}

ZyGeEllipArc2d::ZyGeEllipArc2d(const ZyGeCircArc2d& arc)
{
    // A clockwise arc takes the opposite perpendicular as its y axis, so that increasing
    // parameters still run along the arc in its own sense.
    ZyGeVector2d xAxis = arc.refVec().normal(kExact);
    ZyGeVector2d yAxis = arc.isClockWise() ? -xAxis.perpVector() : xAxis.perpVector();
    setConjugate(arc.center(), xAxis * arc.radius(), yAxis * arc.radius(), 0.0, arc.interval());
}

ZyGeEllipArc2d& ZyGeEllipArc2d::set(const ZyGePoint2d& center, const ZyGeVector2d& majorAxis,
                                    const ZyGeVector2d& minorAxis, double majorRadius, double minorRadius,
                                    double startAngle, double endAngle)
{
    // A zero major axis has no direction to normalise, so X stands in for it.
    const ZyGeVector2d major = majorAxis.isZeroLength(kExact) ? ZyGeVector2d::kXAxis : majorAxis.normal(kExact);
    // Only the side of the given minor axis matters, not its exact direction: major (1,0) with
    // minor (1,-1) gives a cross product of -1, so the stored minor axis is (0,-1). A parallel
    // minor axis gives 0 and counts as counter-clockwise.
    const bool clockwise = major.crossProduct(minorAxis) < 0.0;
    mCenter = center;
    mMajorAxis = major;
    mMinorAxis = clockwise ? -major.perpVector() : major.perpVector();
    mMajorRadius = majorRadius;
    mMinorRadius = minorRadius;
    mPhase = 0.0;
    // An end below the start is raised by whole turns, so 3pi/2 to pi/2 is stored as 3pi/2 to
    // 5pi/2.
    mInterval.set(startAngle, ZyGeCircle::raisedEndAngle(startAngle, endAngle));
    return *this;
}

bool ZyGeEllipArc2d::isEqualTo(const ZyGeEntity2d& other, const ZyGeTol& tol) const
{
    // The type test must come first: the static_cast is valid only for an object of this class.
    return other.type() == type() && isEqualEllipse(static_cast<const ZyGeEllipArc2d&>(other), tol);
}

ZyGeEllipArc2d& ZyGeEllipArc2d::transformBy(const ZyGeMatrix2d& m)
{
    transformEllipse(m);
    return *this;
}

ZyGeEllipArc3d::ZyGeEllipArc3d(const ZyGePoint3d& center, const ZyGeVector3d& majorAxis, const ZyGeVector3d& minorAxis,
                               double majorRadius, double minorRadius, double startAngle, double endAngle)
{
    set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle, endAngle);
}

ZyGeEllipArc3d::ZyGeEllipArc3d(const ZyGePoint3d& center, const ZyGeVector3d& a, const ZyGeVector3d& b,
                               const ZyGeInterval& interval)
{
    setConjugate(center, a, b, 0.0, interval);
}

ZyGeEllipArc3d& ZyGeEllipArc3d::set(const ZyGePoint3d& center, const ZyGeVector3d& majorAxis,
                                    const ZyGeVector3d& minorAxis, double majorRadius, double minorRadius,
                                    double startAngle, double endAngle)
{
    const ZyGeVector3d major = majorAxis.isZeroLength(kExact) ? ZyGeVector3d::kXAxis : majorAxis.normal(kExact);
    // Removes the part of the minor axis that lies along the major one: major (1,0,0) with minor
    // (1,2,0) leaves (0,2,0). Nothing is left of a parallel or zero minor axis, and a
    // perpendicular of the major axis then fixes the plane.
    ZyGeVector3d minor = minorAxis - major * minorAxis.dotProduct(major);
    if (minor.isZeroLength(kExact))
        minor = major.perpVector();
    mCenter = center;
    mMajorAxis = major;
    mMinorAxis = minor.normal(kExact);
    mMajorRadius = majorRadius;
    mMinorRadius = minorRadius;
    mPhase = 0.0;
    mInterval.set(startAngle, ZyGeCircle::raisedEndAngle(startAngle, endAngle));
    return *this;
}

bool ZyGeEllipArc3d::isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol) const
{
    return other.type() == type() && isEqualEllipse(static_cast<const ZyGeEllipArc3d&>(other), tol);
}

ZyGeEllipArc3d& ZyGeEllipArc3d::transformBy(const ZyGeMatrix3d& m)
{
    transformEllipse(m);
    return *this;
}

bool ZyGeEllipArc3d::isPlanar(ZyGePlane& plane, const ZyGeTol&) const
{
    // Two axes through a centre span the plane by construction, so the tolerance plays no part.
    plane.set(center(), majorAxis(), minorAxis());
    return true;
}
