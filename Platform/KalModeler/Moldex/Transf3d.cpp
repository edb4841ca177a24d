/*
 * Builds affine matrices, combines them, applies them to points and vectors, and inverts them.
 * Each builder starts from the identity that a default-constructed matrix holds and writes only
 * the top three rows, so the bottom row stays 0 0 0 1; the inversion relies on that form. Rotation
 * and scaling about a point are composed from their form about the origin and two translations.
 * The one piece of shared state is the static error flag, which a failed inversion raises and
 * nothing here lowers.
 */
#include "Moldex/Transf3d.h"

#include "Moldex/Plane.h"

#include <cmath>

namespace Moldex {

bool Transf3d::isError = false;

Transf3d::Transf3d(const double entries[16])
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            m[row][col] = entries[row * 4 + col];
}

void Transf3d::entries(double out[16]) const
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            out[row * 4 + col] = m[row][col];
}

Transf3d Transf3d::translation(const Vector3d& offset)
{
    Transf3d t;
    t.m[0][3] = offset.x;
    t.m[1][3] = offset.y;
    t.m[2][3] = offset.z;
    return t;
}

// Fills in the axis-angle formula for the unit vector u. The axis may have any length but zero: a
// null axis normalizes to the null vector, which leaves cos(angle) times the identity instead of a
// turn.
Transf3d Transf3d::rotation(double angle, const Vector3d& axis, const Point3d& origin)
{
    const Vector3d u = axis.normalized();
    const double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    Transf3d r;
    r.m[0][0] = c + u.x * u.x * k;
    r.m[0][1] = u.x * u.y * k - u.z * s;
    r.m[0][2] = u.x * u.z * k + u.y * s;
    r.m[1][0] = u.y * u.x * k + u.z * s;
    r.m[1][1] = c + u.y * u.y * k;
    r.m[1][2] = u.y * u.z * k - u.x * s;
    r.m[2][0] = u.z * u.x * k - u.y * s;
    r.m[2][1] = u.z * u.y * k + u.x * s;
    r.m[2][2] = c + u.z * u.z * k;
    // Read from the right: the point is brought to the origin, turned there and taken back, so the
    // point itself stays fixed.
    return translation(origin.asVector()) * r * translation(-origin.asVector());
}

Transf3d Transf3d::scaling(double sx, double sy, double sz, const Point3d& origin)
{
    Transf3d s;
    s.m[0][0] = sx;
    s.m[1][1] = sy;
    s.m[2][2] = sz;
    return translation(origin.asVector()) * s * translation(-origin.asVector());
}

// Maps p to p - 2(n·p + d)n, which is a reflection only while the normal has unit length. With n =
// (0, 0, 1) and d = -5 the third row becomes 0 0 -1 10, so z = 7 goes to 3 and z = 5 stays.
Transf3d Transf3d::mirroring(const Plane& plane)
{
    const Vector3d n = plane.normal;
    Transf3d t;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            t.m[row][col] = (row == col ? 1.0 : 0.0) - 2 * n[row] * n[col];
        t.m[row][3] = -2 * n[row] * plane.d;
    }
    return t;
}

// The axes become the columns and are taken as given; the map is rigid only if they are unit
// vectors at right angles.
Transf3d Transf3d::alignCoordSys(const Point3d& origin, const Vector3d& xAxis, const Vector3d& yAxis,
                                 const Vector3d& zAxis)
{
    Transf3d t;
    for (int row = 0; row < 3; ++row) {
        t.m[row][0] = xAxis[row];
        t.m[row][1] = yAxis[row];
        t.m[row][2] = zAxis[row];
        t.m[row][3] = origin[row];
    }
    return t;
}

Transf3d Transf3d::operator*(const Transf3d& right) const
{
    Transf3d product;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m[row][k] * right.m[k][col];
            product.m[row][col] = sum;
        }
    return product;
}

Point3d Transf3d::operator*(const Point3d& p) const
{
    Point3d q;
    for (int row = 0; row < 3; ++row)
        q[row] = m[row][0] * p.x + m[row][1] * p.y + m[row][2] * p.z + m[row][3];
    const double w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    // An affine matrix gives w exactly 1 and skips the division. With w = 0 the coordinates are
    // left undivided, which avoids infinities.
    if (w != 1.0 && w != 0.0)
        for (int row = 0; row < 3; ++row)
            q[row] /= w;
    return q;
}

Vector3d Transf3d::operator*(const Vector3d& v) const
{
    Vector3d q;
    for (int row = 0; row < 3; ++row)
        q[row] = m[row][0] * v.x + m[row][1] * v.y + m[row][2] * v.z;
    return q;
}

double Transf3d::determinant() const
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Exact comparison: a matrix multiplied by its inverse may miss the identity by rounding and
// answer false.
bool Transf3d::isIdentity() const
{
    return *this == Transf3d();
}

Transf3d Transf3d::inverse() const
{
    const double det = determinant();
    // Only an exact zero or a non-finite determinant counts as singular; a tiny one is still
    // divided by. Success leaves isError as it was, so clear it before the call whose outcome is
    // to be tested.
    if (det == 0 || !std::isfinite(det)) {
        isError = true;
        return {};
    }
    Transf3d inv;
    inv.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    inv.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    inv.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    inv.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    inv.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    inv.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    inv.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    inv.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    inv.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    // The translation is undone after the linear part is inverted: doubling followed by a shift of
    // 10 in x gives 0.5 and -(0.5 · 10) = -5.
    for (int row = 0; row < 3; ++row)
        inv.m[row][3] = -(inv.m[row][0] * m[0][3] + inv.m[row][1] * m[1][3] + inv.m[row][2] * m[2][3]);
    return inv;
}

bool Transf3d::isConformal() const
{
    const Vector3d cx{m[0][0], m[1][0], m[2][0]}, cy{m[0][1], m[1][1], m[2][1]}, cz{m[0][2], m[1][2], m[2][2]};
    const double lx = cx.length(), ly = cy.length(), lz = cz.length();
    // Tolerances grow with the scale: lengths are compared within gEpsNor · lx and dot products
    // within gEpsNor · lx², so a large uniform scale is judged like a small one. The determinant's
    // sign is not looked at, so a mirror passes too.
    const double tol = gEpsNor * lx;
    return lx > 0 && std::fabs(lx - ly) <= tol && std::fabs(lx - lz) <= tol && std::fabs(cx % cy) <= tol * lx &&
           std::fabs(cx % cz) <= tol * lx && std::fabs(cy % cz) <= tol * lx;
}

// The cube root of the volume ratio. It is the factor for lengths only when the matrix is
// conformal: scaling by 1, 1 and 8 also gives 2. The sign is dropped, so a mirror gives 1.
double Transf3d::scaleFactor() const
{
    return std::cbrt(std::fabs(determinant()));
}

} // namespace Moldex
