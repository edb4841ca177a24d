/*
 * Translates geometry values both ways between the host library and Moldex, with one overload of
 * toMoldex or toHost per type. Boxes, lines and circles are taken apart and their points and
 * vectors go through the point and vector overloads, so those two fix the coordinate order for
 * them. No state is kept.
 */
#include "Moldex/HostConversions.h"

#include "ZyGeBoundBlock3d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLine3d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

namespace Moldex {

namespace {

constexpr int kMatrixSize = 4;

} // namespace

Point3d toMoldex(const ZyGePoint3d& point)
{
    return {point.x, point.y, point.z};
}

Vector3d toMoldex(const ZyGeVector3d& vector)
{
    return {vector.x, vector.y, vector.z};
}

Transf3d toMoldex(const ZyGeMatrix3d& matrix)
{
    // Entries keep their row and column: (0, 3) lands in m[0][3], with no transposition.
    Transf3d transf;
    for (int row = 0; row < kMatrixSize; ++row)
        for (int col = 0; col < kMatrixSize; ++col)
            transf.m[row][col] = matrix(row, col);
    return transf;
}

Plane toMoldex(const ZyGePlane& plane)
{
    double a = 0, b = 0, c = 0, d = 0;
    plane.getCoefficients(a, b, c, d);
    // This constructor stores the normal as given, so the coefficients must already describe a
    // unit normal for Plane's distances to be true lengths.
    return {Vector3d(a, b, c), d};
}

Interval3d toMoldex(const ZyGeBoundBlock3d& box)
{
    ZyGePoint3d minimum, maximum;
    box.getMinMaxPoints(minimum, maximum);
    return {toMoldex(minimum), toMoldex(maximum)};
}

Line3d toMoldex(const ZyGeLine3d& line)
{
    // Line3d's constructor normalises the direction, so a host direction of (0, 0, 5) arrives as
    // (0, 0, 1).
    return {toMoldex(line.pointOnLine()), toMoldex(line.direction())};
}

Circle3d toMoldex(const ZyGeCircArc3d& arc)
{
    return {toMoldex(arc.center()), toMoldex(arc.normal()), arc.radius()};
}

ZyGePoint3d toHost(const Point3d& point)
{
    return {point.x, point.y, point.z};
}

ZyGeVector3d toHost(const Vector3d& vector)
{
    return ZyGeVector3d(vector.x, vector.y, vector.z);
}

ZyGeMatrix3d toHost(const Transf3d& transf)
{
    ZyGeMatrix3d matrix;
    for (int row = 0; row < kMatrixSize; ++row)
        for (int col = 0; col < kMatrixSize; ++col)
            matrix(row, col) = transf.m[row][col];
    return matrix;
}

ZyGePlane toHost(const Plane& plane)
{
    return {plane.normal.x, plane.normal.y, plane.normal.z, plane.d};
}

ZyGeBoundBlock3d toHost(const Interval3d& box)
{
    // Keeps the inverted corners of an empty box, by default kMaxReal below and kMinReal above,
    // from reaching the host.
    if (box.isEmpty())
        return {};
    return {toHost(box.lower), toHost(box.upper)};
}

ZyGeLine3d toHost(const Line3d& line)
{
    return {toHost(line.point), toHost(line.direction)};
}

ZyGeCircArc3d toHost(const Circle3d& circle)
{
    return {toHost(circle.center), toHost(circle.normal), circle.radius};
}

} // namespace Moldex
