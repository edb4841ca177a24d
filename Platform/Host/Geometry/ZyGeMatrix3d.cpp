/*
 * Builds, combines, tests and takes apart affine maps of space, and converts them to and from maps
 * of the plane. Products, inverses and comparisons go to ZyGeSquareMatrix, while the determinant
 * is expanded here. Setters such as setToRotation reset to the identity, write the upper left 3 x
 * 3 block and then derive the translation, which depends on that block when a centre has to stay
 * fixed. Plane frames are built as plane-to-world maps, and the opposite direction comes from
 * inverting them. The static factories run the matching setter on a temporary and return the
 * result by value.
 */
#include "ZyGeMatrix3d.h"

#include <cmath>

#include "ZyGePlane.h"
#include "ZyGeSquareMatrix.h"

const ZyGeMatrix3d ZyGeMatrix3d::kIdentity;

ZyGeMatrix3d::ZyGeMatrix3d()
{
    ZyGeSquareMatrix::setIdentity(entry);
}

ZyGeMatrix3d ZyGeMatrix3d::operator*(const ZyGeMatrix3d& m) const
{
    ZyGeMatrix3d result;
    ZyGeSquareMatrix::multiply(entry, m.entry, result.entry);
    return result;
}

ZyGeMatrix3d& ZyGeMatrix3d::operator*=(const ZyGeMatrix3d& m)
{
    return postMultBy(m);
}

bool ZyGeMatrix3d::operator==(const ZyGeMatrix3d& m) const
{
    return ZyGeSquareMatrix::isEqual(entry, m.entry, 0.0);
}

ZyGeMatrix3d& ZyGeMatrix3d::setToIdentity()
{
    ZyGeSquareMatrix::setIdentity(entry);
    return *this;
}

// entry is operand and destination at once, so multiply has to cope with overlapping input and
// output; postMultBy depends on this too.
ZyGeMatrix3d& ZyGeMatrix3d::preMultBy(const ZyGeMatrix3d& left)
{
    ZyGeSquareMatrix::multiply(left.entry, entry, entry);
    return *this;
}

ZyGeMatrix3d& ZyGeMatrix3d::postMultBy(const ZyGeMatrix3d& right)
{
    ZyGeSquareMatrix::multiply(entry, right.entry, entry);
    return *this;
}

ZyGeMatrix3d& ZyGeMatrix3d::setToProduct(const ZyGeMatrix3d& left, const ZyGeMatrix3d& right)
{
    ZyGeSquareMatrix::multiply(left.entry, right.entry, entry);
    return *this;
}

bool ZyGeMatrix3d::invert()
{
    return ZyGeSquareMatrix::invert(entry);
}

// A singular matrix comes back as an unchanged copy, since the flag from invert is dropped.
// Projections are such matrices, so call invert where failure matters.
ZyGeMatrix3d ZyGeMatrix3d::inverse() const
{
    ZyGeMatrix3d result = *this;
    (void)result.invert();
    return result;
}

ZyGeMatrix3d& ZyGeMatrix3d::transposeIt()
{
    ZyGeSquareMatrix::transpose(entry);
    return *this;
}

ZyGeMatrix3d ZyGeMatrix3d::transpose() const
{
    ZyGeMatrix3d result = *this;
    return result.transposeIt();
}

namespace {

// Determinant of the 3 x 3 matrix left after striking out one row and one column, without the
// cofactor sign, which det supplies. Skipping row 3 and column 1 keeps rows 0, 1, 2 and columns 0,
// 2, 3.
double minor3(const double (&m)[4][4], int skipRow, int skipColumn)
{
    int rows[3];
    int columns[3];
    // r and c advance separately, since the skipped row and column may differ. Both skip indices
    // must lie in 0 to 3: otherwise no index is left out and a fourth write would run past the
    // arrays.
    for (int i = 0, r = 0, c = 0; i < 4; ++i) {
        if (i != skipRow)
            rows[r++] = i;
        if (i != skipColumn)
            columns[c++] = i;
    }
    auto at = [&](int r, int c) { return m[rows[r]][columns[c]]; };
    return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
           at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
           at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
}

} // namespace

// All four columns are expanded because the entries are public and the last row may have been
// changed. For an affine map, with last row (0, 0, 0, 1), the first three terms vanish. At column
// 3 sign is -1, so result is minus the determinant of the linear part, and the final negation
// restores it.
double ZyGeMatrix3d::det() const
{
    double result = 0.0;
    double sign = 1.0;
    for (int column = 0; column < kSize; ++column) {
        result += sign * entry[3][column] * minor3(entry, 3, column);
        sign = -sign;
    }
    // Expanding along the last row: its cofactor signs start at (-1)^(3 + 0).
    return -result;
}

bool ZyGeMatrix3d::isIdentity(const ZyGeTol& tol) const
{
    return isEqualTo(kIdentity, tol);
}

// The limit grows with the cube of the scale, as the determinant does, so the test doesn't depend
// on size. A uniform scaling by 0.01 has determinant 1e-6 and axisScale cubed 1e-6, a ratio of 1,
// and is not singular at a small tolerance.
bool ZyGeMatrix3d::isSingular(const ZyGeTol& tol) const
{
    const double axisScale = scale();
    return std::fabs(det()) <= tol.equalVector() * axisScale * axisScale * axisScale;
}

bool ZyGeMatrix3d::isEqualTo(const ZyGeMatrix3d& m, const ZyGeTol& tol) const
{
    return ZyGeSquareMatrix::isEqual(entry, m.entry, tol.equalVector());
}

bool ZyGeMatrix3d::isUniScaledOrtho(const ZyGeTol& tol) const
{
    return ZyGeSquareMatrix::isUniScaledOrtho(entry, tol.equalVector());
}

// Same test as isUniScaledOrtho, so factors 2, 3 and 1 along perpendicular axes give false.
bool ZyGeMatrix3d::isScaledOrtho(const ZyGeTol& tol) const
{
    return isUniScaledOrtho(tol);
}

double ZyGeMatrix3d::scale() const
{
    return ZyGeSquareMatrix::greatestAxisLength(entry);
}

ZyGeVector3d ZyGeMatrix3d::translation() const
{
    return ZyGeVector3d{entry[0][3], entry[1][3], entry[2][3]};
}

ZyGeMatrix3d& ZyGeMatrix3d::setTranslation(const ZyGeVector3d& v)
{
    entry[0][3] = v.x;
    entry[1][3] = v.y;
    entry[2][3] = v.z;
    return *this;
}

ZyGeMatrix3d& ZyGeMatrix3d::setToTranslation(const ZyGeVector3d& v)
{
    setToIdentity();
    return setTranslation(v);
}

// Sets the linear part, leaving the rest as it is.
static void setLinear(ZyGeMatrix3d& m, const double (&linear)[3][3])
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            m.entry[row][column] = linear[row][column];
}

// Makes the centre a fixed point of the map: t = centre - L centre.
static void fixCenter(ZyGeMatrix3d& m, const ZyGePoint3d& center)
{
    // The old translation has to go first, so that image is the linear part applied to the centre
    // and nothing else.
    m.setTranslation(ZyGeVector3d::kIdentity);
    ZyGePoint3d image = center;
    image.transformBy(m);
    // For a half turn about the z direction through (1, 0, 0), image is (-1, 0, 0) and the
    // translation becomes (2, 0, 0).
    m.setTranslation(center - image);
}

ZyGeMatrix3d& ZyGeMatrix3d::setToRotation(double angle, const ZyGeVector3d& axis, const ZyGePoint3d& center)
{
    // Resetting before the axis is checked means that a zero axis leaves the identity, not the
    // previous map.
    setToIdentity();
    // Zero tolerances let a very short axis still count as a direction; the default tolerance
    // could reject it.
    const ZyGeVector3d unit = axis.normal(ZyGeTol(0.0, 0.0));
    if (unit.isZeroLength(ZyGeTol(0.0, 0.0)))
        return *this;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    const double x = unit.x;
    const double y = unit.y;
    const double z = unit.z;
    // Rodrigues' formula, c I + t u u^T + s [u]x, which needs a unit axis. For the axis (0, 0, 1)
    // it reduces to the plane rotation with rows (c, -s, 0) and (s, c, 0), and the last diagonal
    // entry is t + c = 1.
    const double linear[3][3] = {{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
                                 {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
                                 {t * x * z - s * y, t * y * z + s * x, t * z * z + c}};
    setLinear(*this, linear);
    fixCenter(*this, center);
    return *this;
}

ZyGeMatrix3d& ZyGeMatrix3d::setToScaling(double factor, const ZyGePoint3d& center)
{
    setToIdentity();
    for (int i = 0; i < 3; ++i)
        entry[i][i] = factor;
    return setTranslation(center.asVector() * (1.0 - factor));
}

ZyGeMatrix3d& ZyGeMatrix3d::setToMirroring(const ZyGePlane& plane)
{
    setToIdentity();
    const ZyGeVector3d n = plane.normal();
    // I - 2 n n^T, a reflection provided that n has unit length. Its sign doesn't matter, as n
    // enters twice in each product. For n = (0, 0, 1) the diagonal is 1, 1, -1.
    const double linear[3][3] = {{1.0 - 2.0 * n.x * n.x, -2.0 * n.x * n.y, -2.0 * n.x * n.z},
                                 {-2.0 * n.y * n.x, 1.0 - 2.0 * n.y * n.y, -2.0 * n.y * n.z},
                                 {-2.0 * n.z * n.x, -2.0 * n.z * n.y, 1.0 - 2.0 * n.z * n.z}};
    setLinear(*this, linear);
    // Any point of the plane gives the same translation, because two of them differ by a vector in
    // the plane, which the linear part leaves alone.
    fixCenter(*this, plane.pointOnPlane());
    return *this;
}

// Negating three axes gives determinant -1, so this changes handedness, unlike the 2D point
// mirror, which is a half turn.
ZyGeMatrix3d& ZyGeMatrix3d::setToMirroring(const ZyGePoint3d& point)
{
    return setToScaling(-1.0, point);
}

ZyGeMatrix3d& ZyGeMatrix3d::setToProjection(const ZyGePlane& plane, const ZyGeVector3d& direction)
{
    setToIdentity();
    const ZyGeVector3d n = plane.normal();
    ZyGeVector3d d = direction;
    const double along = d.dotProduct(n);
    const double directionLength = d.length();
    // With a unit normal, along / directionLength is the cosine between direction and normal, so
    // the test is independent of the direction's length. Without the fallback the divisions below
    // would be by zero or nearly so.
    if (directionLength == 0.0 || std::fabs(along) <= ZyGeContext::gTol.equalVector() * directionLength) {
        d = n;
    }
    // Taken afresh because d may have been replaced by the normal, which makes along out of date.
    // The length and sign of d cancel in the quotients below.
    const double denominator = d.dotProduct(n);
    // p' = p - d (n . (p - origin)) / (d . n)
    const double linear[3][3] = {{1.0 - d.x * n.x / denominator, -d.x * n.y / denominator, -d.x * n.z / denominator},
                                 {-d.y * n.x / denominator, 1.0 - d.y * n.y / denominator, -d.y * n.z / denominator},
                                 {-d.z * n.x / denominator, -d.z * n.y / denominator, 1.0 - d.z * n.z / denominator}};
    setLinear(*this, linear);
    // The constant part of the formula above. For the plane z = 5 and d = (1, 0, -1) the
    // denominator is -1, offset is -5 and the translation is (-5, 0, 5). The point (0, 0, 7) then
    // lands on (2, 0, 5).
    const double offset = n.dotProduct(plane.pointOnPlane().asVector()) / denominator;
    return setTranslation(d * offset);
}

ZyGeMatrix3d& ZyGeMatrix3d::setCoordSystem(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis,
                                           const ZyGeVector3d& yAxis, const ZyGeVector3d& zAxis)
{
    setToIdentity();
    const ZyGeVector3d* axes[3] = {&xAxis, &yAxis, &zAxis};
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            entry[row][column] = (*axes[column])[row];
    return setTranslation(origin.asVector());
}

void ZyGeMatrix3d::getCoordSystem(ZyGePoint3d& origin, ZyGeVector3d& xAxis, ZyGeVector3d& yAxis,
                                  ZyGeVector3d& zAxis) const
{
    origin.set(entry[0][3], entry[1][3], entry[2][3]);
    xAxis.set(entry[0][0], entry[1][0], entry[2][0]);
    yAxis.set(entry[0][1], entry[1][1], entry[2][1]);
    zAxis.set(entry[0][2], entry[1][2], entry[2][2]);
}

ZyGeMatrix3d& ZyGeMatrix3d::setToAlignCoordSys(const ZyGePoint3d& fromOrigin, const ZyGeVector3d& fromXAxis,
                                               const ZyGeVector3d& fromYAxis, const ZyGeVector3d& fromZAxis,
                                               const ZyGePoint3d& toOrigin, const ZyGeVector3d& toXAxis,
                                               const ZyGeVector3d& toYAxis, const ZyGeVector3d& toZAxis)
{
    ZyGeMatrix3d fromFrame;
    fromFrame.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
    ZyGeMatrix3d toFrame;
    toFrame.setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
    // Read right to left: world to the first frame's coordinates, then those coordinates placed in
    // the second frame. The from axes must be linearly independent, since inverse returns a
    // singular frame unchanged.
    return setToProduct(toFrame, fromFrame.inverse());
}

ZyGeMatrix3d& ZyGeMatrix3d::setToPlaneToWorld(const ZyGeVector3d& normal)
{
    // A unit normal makes local z a true distance from the plane, whatever length the caller
    // passes.
    const ZyGeVector3d unitNormal = normal.normal();
    const ZyGeVector3d xAxis = unitNormal.perpVector();
    // The order normal x xAxis makes the frame right-handed: for normal (0, 0, 1) and xAxis (1, 0,
    // 0) it gives (0, 1, 0). Swapping the operands would mirror the frame.
    const ZyGeVector3d yAxis = unitNormal.crossProduct(xAxis);
    return setCoordSystem(ZyGePoint3d::kOrigin, xAxis, yAxis, unitNormal);
}

ZyGeMatrix3d& ZyGeMatrix3d::setToPlaneToWorld(const ZyGePlane& plane)
{
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    plane.getCoordSystem(origin, xAxis, yAxis);
    return setCoordSystem(origin, xAxis, yAxis, plane.normal());
}

// Builds the opposite map in place and inverts it, so the two directions share one choice of axes
// and undo each other up to rounding.
ZyGeMatrix3d& ZyGeMatrix3d::setToWorldToPlane(const ZyGeVector3d& normal)
{
    setToPlaneToWorld(normal);
    (void)invert();
    return *this;
}

ZyGeMatrix3d& ZyGeMatrix3d::setToWorldToPlane(const ZyGePlane& plane)
{
    setToPlaneToWorld(plane);
    (void)invert();
    return *this;
}

// Column 3 here becomes column 2 there, and what involves z is dropped. The result is therefore
// the view along z: a turn of 60 degrees about the x axis becomes a scaling of y by 0.5.
ZyGeMatrix2d ZyGeMatrix3d::convertToLocal2d() const
{
    ZyGeMatrix2d result;
    result.entry[0][0] = entry[0][0];
    result.entry[0][1] = entry[0][1];
    result.entry[1][0] = entry[1][0];
    result.entry[1][1] = entry[1][1];
    result.entry[0][2] = entry[0][3];
    result.entry[1][2] = entry[1][3];
    return result;
}

// The constructor has already set the z row and column to the identity, so copying six entries is
// enough. convertToLocal2d gives back the same six.
ZyGeMatrix3d ZyGeMatrix3d::fromMatrix2d(const ZyGeMatrix2d& m)
{
    ZyGeMatrix3d result;
    result.entry[0][0] = m.entry[0][0];
    result.entry[0][1] = m.entry[0][1];
    result.entry[1][0] = m.entry[1][0];
    result.entry[1][1] = m.entry[1][1];
    result.entry[0][3] = m.entry[0][2];
    result.entry[1][3] = m.entry[1][2];
    return result;
}

ZyGeMatrix3d ZyGeMatrix3d::translation(const ZyGeVector3d& v)
{
    return ZyGeMatrix3d().setToTranslation(v);
}

ZyGeMatrix3d ZyGeMatrix3d::rotation(double angle, const ZyGeVector3d& axis, const ZyGePoint3d& center)
{
    return ZyGeMatrix3d().setToRotation(angle, axis, center);
}

ZyGeMatrix3d ZyGeMatrix3d::scaling(double factor, const ZyGePoint3d& center)
{
    return ZyGeMatrix3d().setToScaling(factor, center);
}

ZyGeMatrix3d ZyGeMatrix3d::mirroring(const ZyGePlane& plane)
{
    return ZyGeMatrix3d().setToMirroring(plane);
}

ZyGeMatrix3d ZyGeMatrix3d::mirroring(const ZyGePoint3d& point)
{
    return ZyGeMatrix3d().setToMirroring(point);
}

ZyGeMatrix3d ZyGeMatrix3d::projection(const ZyGePlane& plane, const ZyGeVector3d& direction)
{
    return ZyGeMatrix3d().setToProjection(plane, direction);
}

ZyGeMatrix3d ZyGeMatrix3d::alignCoordSys(const ZyGePoint3d& fromOrigin, const ZyGeVector3d& fromXAxis,
                                         const ZyGeVector3d& fromYAxis, const ZyGeVector3d& fromZAxis,
                                         const ZyGePoint3d& toOrigin, const ZyGeVector3d& toXAxis,
                                         const ZyGeVector3d& toYAxis, const ZyGeVector3d& toZAxis)
{
    return ZyGeMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin, toXAxis, toYAxis,
                                             toZAxis);
}

ZyGeMatrix3d ZyGeMatrix3d::worldToPlane(const ZyGeVector3d& normal)
{
    return ZyGeMatrix3d().setToWorldToPlane(normal);
}

ZyGeMatrix3d ZyGeMatrix3d::worldToPlane(const ZyGePlane& plane)
{
    return ZyGeMatrix3d().setToWorldToPlane(plane);
}

ZyGeMatrix3d ZyGeMatrix3d::planeToWorld(const ZyGeVector3d& normal)
{
    return ZyGeMatrix3d().setToPlaneToWorld(normal);
}

// The local point (0, 0, h) maps to the plane's origin plus h times its normal.
ZyGeMatrix3d ZyGeMatrix3d::planeToWorld(const ZyGePlane& plane)
{
    return ZyGeMatrix3d().setToPlaneToWorld(plane);
}
