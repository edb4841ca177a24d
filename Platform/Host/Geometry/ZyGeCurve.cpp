/*
 * Supplies what curve classes inherit unless they override it: offsets yield nothing, and moving,
 * rotating, mirroring and scaling each build a matrix and pass it to the curve's own transformBy.
 * For space curves it adds a planarity test on samples, projection by transforming a copy, and a
 * search for the nearest point as seen along a direction. These rest on transformBy, copy,
 * evalPoint and sampling being right in each curve class.
 */
#include <cmath>

#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"
#include "ZyGeCurveT.ipp"
#include "ZyGeLine2d.h"
#include "ZyGeLine3d.h"
#include "ZyGePosition3d.h"

// The list stays untouched, which the composite chain reads as a piece to leave out.
void ZyGeCurve2d::getTrimmedOffset(double, CurveList&, ZyGe::OffsetCrvExtType, const ZyGeTol&) const {}

ZyGeCurve2d& ZyGeCurve2d::translateBy(const ZyGeVector2d& v)
{
    return transformBy(ZyGeMatrix2d::translation(v));
}

ZyGeCurve2d& ZyGeCurve2d::rotateBy(double angle, const ZyGePoint2d& center)
{
    return transformBy(ZyGeMatrix2d::rotation(angle, center));
}

ZyGeCurve2d& ZyGeCurve2d::mirror(const ZyGeLine2d& line)
{
    return transformBy(ZyGeMatrix2d::mirroring(line));
}

ZyGeCurve2d& ZyGeCurve2d::scaleBy(double factor, const ZyGePoint2d& center)
{
    return transformBy(ZyGeMatrix2d::scaling(factor, center));
}

ZyGeCurve3d& ZyGeCurve3d::translateBy(const ZyGeVector3d& v)
{
    return transformBy(ZyGeMatrix3d::translation(v));
}

ZyGeCurve3d& ZyGeCurve3d::rotateBy(double angle, const ZyGeVector3d& axis, const ZyGePoint3d& center)
{
    return transformBy(ZyGeMatrix3d::rotation(angle, axis, center));
}

ZyGeCurve3d& ZyGeCurve3d::mirror(const ZyGePlane& plane)
{
    return transformBy(ZyGeMatrix3d::mirroring(plane));
}

ZyGeCurve3d& ZyGeCurve3d::scaleBy(double factor, const ZyGePoint3d& center)
{
    return transformBy(ZyGeMatrix3d::scaling(factor, center));
}

// A curve is planar when three of its points that are not collinear span a plane containing its samples.
bool ZyGeCurve3d::isPlanar(ZyGePlane& plane, const ZyGeTol& tol) const
{
    ZyGePoint3dArray samples;
    getSamplePoints(kPlanaritySamples, samples);
    if (samples.isEmpty())
        return false;
    const ZyGePoint3d& first = samples.first();
    ZyGeVector3d normal;
    // The break below leaves only the inner loop; the test on normal ends this one.
    for (int a = 1; a < samples.length() && normal.isZeroLength(ZyGeTol(0.0, 0.0)); ++a)
        for (int b = a + 1; b < samples.length(); ++b) {
            const ZyGeVector3d candidate = (samples[a] - first).crossProduct(samples[b] - first);
            // The cross product's length is the first vector's length times the second point's
            // distance from its line. With a length of 10 and a tolerance of 0.001 it must exceed
            // 0.01. A sample equal to first gives 0 > 0 and is passed over.
            if (candidate.length() > tol.equalPoint() * (samples[a] - first).length()) {
                normal = candidate;
                break;
            }
        }
    if (normal.isZeroLength(ZyGeTol(0.0, 0.0))) {
        // All samples on one line: any plane through it.
        const ZyGeVector3d along = samples.last() - first;
        // When the last sample coincides with the first there is no direction to normalise, so the
        // X axis is used.
        const ZyGeVector3d unit = along.isZeroLength(ZyGeTol(0.0, 0.0)) ? ZyGeVector3d::kXAxis : along.normal();
        plane.set(first, unit, unit.perpVector());
        return true;
    }
    const ZyGePlane candidatePlane(first, normal);
    for (const ZyGePoint3d& sample : samples)
        if (!candidatePlane.isOn(sample, tol))
            return false;
    // Written only on success, so a false result leaves the caller's plane unchanged.
    plane = candidatePlane;
    return true;
}

std::unique_ptr<ZyGeEntity3d> ZyGeCurve3d::project(const ZyGePlane& plane, const ZyGeVector3d& direction,
                                                   const ZyGeTol& tol) const
{
    // An affine image of any curve of this library is a curve of the same family, refitted where needed
    // by its own transformBy: the projection is such an image.
    const ZyGeVector3d normal = plane.normal();
    // A direction parallel to the plane has no image on it. Scaling by the direction's length
    // makes its magnitude irrelevant, and a zero direction gives 0 <= 0 and returns null too.
    if (std::fabs(direction.dotProduct(normal)) <= tol.equalVector() * direction.length())
        return nullptr;
    std::unique_ptr<ZyGeEntity3d> image = copy();
    image->transformBy(ZyGeMatrix3d::projection(plane, direction));
    return image;
}

std::unique_ptr<ZyGeEntity3d> ZyGeCurve3d::orthoProject(const ZyGePlane& plane, const ZyGeTol& tol) const
{
    return project(plane, plane.normal(), tol);
}

ZyGePoint3d ZyGeCurve3d::getProjClosestPointTo(const ZyGePoint3d& point, const ZyGeVector3d& direction,
                                               const ZyGeTol& tol) const
{
    const ZyGeVector3d unit = direction.normal(ZyGeTol(0.0, 0.0));
    // Without a direction there is no view to measure in, so the nearest point in space is the
    // answer.
    if (unit.isZeroLength(ZyGeTol(0.0, 0.0)))
        return closestPointTo(point, tol);
    // The distance as seen along the direction: the part of the offset across it.
    const double param = nearestParamBy([&](double t) {
        // With unit (0, 0, 1), an offset of (3, 4, 12) leaves (3, 4, 0) and counts as 5.
        const ZyGeVector3d offset = evalPoint(t) - point;
        return (offset - unit * offset.dotProduct(unit)).length();
    });
    // The result lies on the curve itself, at its true depth along the direction.
    return evalPoint(param);
}

void ZyGeCurve3d::getTrimmedOffset(double, const ZyGeVector3d&, CurveList&, ZyGe::OffsetCrvExtType,
                                   const ZyGeTol&) const
{
}
