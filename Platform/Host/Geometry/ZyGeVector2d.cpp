/*
 * Implements the arithmetic, transformation, measurement and tolerance tests of a plane vector.
 * The modifying methods change the vector in place and return it, so calls can be chained. Lengths
 * are compared with the vector tolerance directly, whereas the direction tests first divide by
 * both lengths, so their answer does not depend on how long the vectors are.
 */
#include "ZyGeVector2d.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "ZyGeMatrix2d.h"

// The constexpr constructor makes these constant-initialized, so static objects of other source
// files can use them during their own start-up.
const ZyGeVector2d ZyGeVector2d::kIdentity{0.0, 0.0};
const ZyGeVector2d ZyGeVector2d::kXAxis{1.0, 0.0};
const ZyGeVector2d ZyGeVector2d::kYAxis{0.0, 1.0};

ZyGeVector2d& ZyGeVector2d::operator+=(const ZyGeVector2d& v)
{
    x += v.x;
    y += v.y;
    return *this;
}

ZyGeVector2d& ZyGeVector2d::operator-=(const ZyGeVector2d& v)
{
    x -= v.x;
    y -= v.y;
    return *this;
}

ZyGeVector2d& ZyGeVector2d::operator*=(double s)
{
    x *= s;
    y *= s;
    return *this;
}

ZyGeVector2d& ZyGeVector2d::operator/=(double s)
{
    x /= s;
    y /= s;
    return *this;
}

ZyGeVector2d& ZyGeVector2d::set(double xValue, double yValue)
{
    x = xValue;
    y = yValue;
    return *this;
}

ZyGeVector2d& ZyGeVector2d::setToProduct(const ZyGeMatrix2d& m, const ZyGeVector2d& v)
{
    // Both coordinates are computed before either is stored, because transformBy passes this same
    // vector as v.
    const double newX = m.entry[0][0] * v.x + m.entry[0][1] * v.y;
    const double newY = m.entry[1][0] * v.x + m.entry[1][1] * v.y;
    return set(newX, newY);
}

ZyGeVector2d& ZyGeVector2d::transformBy(const ZyGeMatrix2d& m)
{
    return setToProduct(m, *this);
}

ZyGeVector2d& ZyGeVector2d::rotateBy(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // set takes its arguments by value, so both expressions still see the old x and y.
    return set(c * x - s * y, s * x + c * y);
}

ZyGeVector2d& ZyGeVector2d::mirror(const ZyGeVector2d& line)
{
    const double lengthSquared = line.lengthSqrd();
    if (lengthSquared == 0.0)
        return *this;
    // The line's direction need not be a unit vector, since its squared length is divided out.
    // Mirroring (3, 1) in (2, 0) gives along = 6 / 4 = 1.5, the foot (3, 0) and the result (3,
    // -1).
    const double along = dotProduct(line) / lengthSquared;
    const ZyGeVector2d foot = line * along;
    return *this = foot * 2.0 - *this;
}

double ZyGeVector2d::length() const
{
    // hypot avoids the overflow and underflow that squaring very large or very small coordinates
    // would cause.
    return std::hypot(x, y);
}

double ZyGeVector2d::angle() const
{
    double result = std::atan2(y, x);
    if (result < 0.0)
        result += 2.0 * std::numbers::pi;
    // A tiny negative angle rounds up to exactly 2 pi, which lies outside [0, 2 pi).
    if (result >= 2.0 * std::numbers::pi)
        result = 0.0;
    return result;
}

double ZyGeVector2d::angleTo(const ZyGeVector2d& v) const
{
    // Cross and dot product carry the same factor, the product of the lengths, so atan2 needs no
    // normalising. It stays accurate near 0 and pi, where an arc cosine loses digits.
    return std::atan2(std::fabs(crossProduct(v)), dotProduct(v));
}

ZyGeVector2d ZyGeVector2d::normal(const ZyGeTol& tol) const
{
    ZyGeVector2d result = *this;
    return result.normalize(tol);
}

ZyGeVector2d& ZyGeVector2d::normalize(const ZyGeTol& tol)
{
    const double magnitude = length();
    if (magnitude <= tol.equalVector())
        return *this;
    return *this /= magnitude;
}

bool ZyGeVector2d::isZeroLength(const ZyGeTol& tol) const
{
    // The length is never below the larger coordinate by more than its rounding, so a coordinate beyond twice
    // the tolerance settles the answer without taking it.
    const double limit = tol.equalVector();
    if (std::fabs(x) > 2.0 * limit || std::fabs(y) > 2.0 * limit)
        return false;
    return length() <= limit;
}

bool ZyGeVector2d::isUnitLength(const ZyGeTol& tol) const
{
    return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool ZyGeVector2d::isEqualTo(const ZyGeVector2d& v, const ZyGeTol& tol) const
{
    return (*this - v).length() <= tol.equalVector();
}

namespace {

// The product of the two vectors' lengths, where each is longer than the limit: a direction is only told for
// vectors that have one.
std::optional<double> lengthsBeyond(const ZyGeVector2d& u, const ZyGeVector2d& v, double limit)
{
    const double a = u.length();
    if (a <= limit)
        return std::nullopt;
    const double b = v.length();
    if (b <= limit)
        return std::nullopt;
    return a * b;
}

} // namespace

bool ZyGeVector2d::isParallelTo(const ZyGeVector2d& v, const ZyGeTol& tol) const
{
    const double limit = tol.equalVector();
    const std::optional<double> lengths = lengthsBeyond(*this, v, limit);
    // The cross product over the lengths is the sine of the angle between the vectors.
    return lengths && std::fabs(crossProduct(v) / *lengths) <= limit;
}

bool ZyGeVector2d::isCodirectionalTo(const ZyGeVector2d& v, const ZyGeTol& tol) const
{
    // Opposite vectors pass the parallel test, so the sign of the dot product decides.
    return isParallelTo(v, tol) && dotProduct(v) > 0.0;
}

bool ZyGeVector2d::isPerpendicularTo(const ZyGeVector2d& v, const ZyGeTol& tol) const
{
    const double limit = tol.equalVector();
    const std::optional<double> lengths = lengthsBeyond(*this, v, limit);
    return lengths && std::fabs(dotProduct(v) / *lengths) <= limit;
}
