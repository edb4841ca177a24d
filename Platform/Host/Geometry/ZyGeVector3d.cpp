/*
 * Implements the arithmetic, transformation, projection and tolerance tests of a vector in space,
 * together with its conversion to and from the coordinates of a plane. Rotation goes through a
 * matrix and setToProduct, and angles come from atan2 of cross and dot product. The tests of
 * direction reject vectors that are too short to have one before they divide by the lengths.
 * Conversions rely on the plane's own coordinate system, and only its axes affect the result, not
 * its origin.
 */
#include "ZyGeVector3d.h"

#include <cmath>
#include <numbers>

#include "ZyGeMatrix3d.h"
#include "ZyGePlanarEnt.h"

const ZyGeVector3d ZyGeVector3d::kIdentity{0.0, 0.0, 0.0};
const ZyGeVector3d ZyGeVector3d::kXAxis{1.0, 0.0, 0.0};
const ZyGeVector3d ZyGeVector3d::kYAxis{0.0, 1.0, 0.0};
const ZyGeVector3d ZyGeVector3d::kZAxis{0.0, 0.0, 1.0};

ZyGeVector3d::ZyGeVector3d(const ZyGePlanarEnt& plane, const ZyGeVector2d& v)
{
    // The origin is fetched only because getCoordSystem delivers it too; a displacement depends on
    // the axes alone.
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    plane.getCoordSystem(origin, xAxis, yAxis);
    *this = xAxis * v.x + yAxis * v.y;
}

ZyGeVector3d& ZyGeVector3d::operator+=(const ZyGeVector3d& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

ZyGeVector3d& ZyGeVector3d::operator-=(const ZyGeVector3d& v)
{
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}

ZyGeVector3d& ZyGeVector3d::operator*=(double s)
{
    x *= s;
    y *= s;
    z *= s;
    return *this;
}

ZyGeVector3d& ZyGeVector3d::operator/=(double s)
{
    x /= s;
    y /= s;
    z /= s;
    return *this;
}

ZyGeVector3d& ZyGeVector3d::set(double xValue, double yValue, double zValue)
{
    x = xValue;
    y = yValue;
    z = zValue;
    return *this;
}

ZyGeVector3d& ZyGeVector3d::setToProduct(const ZyGeMatrix3d& m, const ZyGeVector3d& v)
{
    // The rows are collected first because v may be this very vector, as it is in transformBy.
    double result[3];
    for (int row = 0; row < 3; ++row)
        result[row] = m.entry[row][0] * v.x + m.entry[row][1] * v.y + m.entry[row][2] * v.z;
    return set(result[0], result[1], result[2]);
}

ZyGeVector3d& ZyGeVector3d::transformBy(const ZyGeMatrix3d& m)
{
    return setToProduct(m, *this);
}

ZyGeVector3d& ZyGeVector3d::rotateBy(double angle, const ZyGeVector3d& axis)
{
    return transformBy(ZyGeMatrix3d::rotation(angle, axis));
}

ZyGeVector3d& ZyGeVector3d::mirror(const ZyGeVector3d& normalToPlane)
{
    const double lengthSquared = normalToPlane.lengthSqrd();
    if (lengthSquared == 0.0)
        return *this;
    // Twice the component along the normal is removed, and the division allows a normal of any
    // length. For (1, 2, 3) and the normal (0, 0, 2) the factor is 2 * 6 / 4 = 3, so (0, 0, 6) is
    // subtracted and (1, 2, -3) remains.
    return *this -= normalToPlane * (2.0 * dotProduct(normalToPlane) / lengthSquared);
}

double ZyGeVector3d::length() const
{
    return std::hypot(x, y, z);
}

ZyGeVector3d ZyGeVector3d::crossProduct(const ZyGeVector3d& v) const
{
    return ZyGeVector3d{y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
}

ZyGeVector3d ZyGeVector3d::perpVector() const
{
    const double horizontal = std::hypot(x, y);
    if (horizontal <= kVerticalRatio * length()) {
        // Nearly vertical: +X with its component along this vector removed.
        const double lengthSquared = lengthSqrd();
        // A zero vector also arrives here, since 0 <= 0 holds, and gets plain +X.
        ZyGeVector3d result = kXAxis;
        if (lengthSquared > 0.0)
            result -= *this * (x / lengthSquared);
        // The part removed from +X is tiny at this steepness, so the result has a length near 1
        // and can be normalised with zero tolerance.
        return result.normalize(ZyGeTol(0.0, 0.0));
    }
    // For (3, 4, 12) the horizontal length is 5 and the result (-0.8, 0.6, 0).
    return ZyGeVector3d(-y / horizontal, x / horizontal, 0.0);
}

double ZyGeVector3d::angleTo(const ZyGeVector3d& v) const
{
    return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double ZyGeVector3d::angleTo(const ZyGeVector3d& v, const ZyGeVector3d& reference) const
{
    const ZyGeVector3d cross = crossProduct(v);
    const double angle = std::atan2(cross.length(), dotProduct(v));
    // A cross product pointing against the reference means that v lies more than half a turn
    // ahead. From +X to -Y about +Z the unsigned angle is pi / 2 and the result 3 pi / 2.
    if (cross.dotProduct(reference) < 0.0) {
        const double result = 2.0 * std::numbers::pi - angle;
        // Subtracting a tiny angle can round to exactly 2 pi, which is outside the promised range.
        return result >= 2.0 * std::numbers::pi ? 0.0 : result;
    }
    return angle;
}

double ZyGeVector3d::angleOnPlane(const ZyGePlanarEnt& plane) const
{
    return convert2d(plane).angle();
}

ZyGeVector3d ZyGeVector3d::normal(const ZyGeTol& tol) const
{
    ZyGeVector3d result = *this;
    return result.normalize(tol);
}

ZyGeVector3d& ZyGeVector3d::normalize(const ZyGeTol& tol)
{
    const double size = length();
    // The second test keeps the division from meeting a zero length even when the tolerance is
    // negative.
    if (size <= tol.equalVector() || size == 0.0)
        return *this;
    return *this /= size;
}

bool ZyGeVector3d::isZeroLength(const ZyGeTol& tol) const
{
    return length() <= tol.equalVector();
}

bool ZyGeVector3d::isUnitLength(const ZyGeTol& tol) const
{
    return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool ZyGeVector3d::isEqualTo(const ZyGeVector3d& v, const ZyGeTol& tol) const
{
    return (*this - v).length() <= tol.equalVector();
}

bool ZyGeVector3d::isParallelTo(const ZyGeVector3d& v, const ZyGeTol& tol) const
{
    if (isZeroLength(tol) || v.isZeroLength(tol))
        return false;
    // This is the sine of the angle, which is near zero for opposite vectors too.
    const double sine = crossProduct(v).length() / (length() * v.length());
    return sine <= tol.equalVector();
}

bool ZyGeVector3d::isCodirectionalTo(const ZyGeVector3d& v, const ZyGeTol& tol) const
{
    return isParallelTo(v, tol) && dotProduct(v) > 0.0;
}

bool ZyGeVector3d::isPerpendicularTo(const ZyGeVector3d& v, const ZyGeTol& tol) const
{
    if (isZeroLength(tol) || v.isZeroLength(tol))
        return false;
    const double cosine = dotProduct(v) / (length() * v.length());
    return std::fabs(cosine) <= tol.equalVector();
}

ZyGeVector3d ZyGeVector3d::orthoProject(const ZyGeVector3d& planeNormal, const ZyGeTol& tol) const
{
    const ZyGeVector3d unitNormal = planeNormal.normal(tol);
    return *this - unitNormal * dotProduct(unitNormal);
}

ZyGeVector3d ZyGeVector3d::project(const ZyGeVector3d& planeNormal, const ZyGeVector3d& direction,
                                   const ZyGeTol& tol) const
{
    const double along = direction.dotProduct(planeNormal);
    // A direction lying in the plane never reaches it, and the division by along would blow up.
    // Such a direction, or one of zero length, falls back to the perpendicular projection.
    if (direction.isZeroLength(tol) ||
        std::fabs(along) <= tol.equalVector() * direction.length() * planeNormal.length())
        return orthoProject(planeNormal, tol);
    // The multiple of direction is chosen to cancel the normal component. For (1, 2, 3), the
    // normal (0, 0, 1) and the direction (1, 0, 1) the factor is 3 and the result (-2, 2, 0).
    return *this - direction * (dotProduct(planeNormal) / along);
}

ZyGeVector2d ZyGeVector3d::convert2d(const ZyGePlanarEnt& plane) const
{
    // The vector is converted as the difference of two points, so the offset of the plane's origin
    // cancels out.
    const ZyGePoint3d origin = plane.pointOnPlane();
    const ZyGePoint2d local = (origin + *this).convert2d(plane);
    const ZyGePoint2d base = origin.convert2d(plane);
    return local - base;
}
