/*
 * Builds, combines, tests and takes apart affine maps of the plane. The general matrix algebra
 * goes to ZyGeSquareMatrix, which works on the raw entry array, while the meaning of the columns
 * is handled here. Setters such as setToRotation start from the identity, fill the linear part and
 * finish with setTranslation, so nothing of the old map survives. They return *this for chaining,
 * and the static factories run them on a temporary and return the result by value.
 */
#include "ZyGeMatrix2d.h"

#include <cmath>

#include "ZyGeSquareMatrix.h"

const ZyGeMatrix2d ZyGeMatrix2d::kIdentity;

ZyGeMatrix2d::ZyGeMatrix2d()
{
    ZyGeSquareMatrix::setIdentity(entry);
}

ZyGeMatrix2d ZyGeMatrix2d::operator*(const ZyGeMatrix2d& m) const
{
    ZyGeMatrix2d result;
    ZyGeSquareMatrix::multiply(entry, m.entry, result.entry);
    return result;
}

ZyGeMatrix2d& ZyGeMatrix2d::operator*=(const ZyGeMatrix2d& m)
{
    return postMultBy(m);
}

// A tolerance of zero asks for an exact match, so two maps that differ by rounding compare
// unequal; isEqualTo takes a tolerance.
bool ZyGeMatrix2d::operator==(const ZyGeMatrix2d& m) const
{
    return ZyGeSquareMatrix::isEqual(entry, m.entry, 0.0);
}

ZyGeMatrix2d& ZyGeMatrix2d::setToIdentity()
{
    ZyGeSquareMatrix::setIdentity(entry);
    return *this;
}

// entry is both an operand and the destination, so this relies on multiply coping with output that
// overlaps an input. postMultBy relies on the same.
ZyGeMatrix2d& ZyGeMatrix2d::preMultBy(const ZyGeMatrix2d& left)
{
    ZyGeSquareMatrix::multiply(left.entry, entry, entry);
    return *this;
}

ZyGeMatrix2d& ZyGeMatrix2d::postMultBy(const ZyGeMatrix2d& right)
{
    ZyGeSquareMatrix::multiply(entry, right.entry, entry);
    return *this;
}

ZyGeMatrix2d& ZyGeMatrix2d::setToProduct(const ZyGeMatrix2d& left, const ZyGeMatrix2d& right)
{
    ZyGeSquareMatrix::multiply(left.entry, right.entry, entry);
    return *this;
}

bool ZyGeMatrix2d::invert()
{
    return ZyGeSquareMatrix::invert(entry);
}

// The success flag of invert is dropped, so a singular matrix comes back as an unchanged copy.
// Callers that must tell the cases apart should use invert.
ZyGeMatrix2d ZyGeMatrix2d::inverse() const
{
    ZyGeMatrix2d result = *this;
    (void)result.invert();
    return result;
}

// The translation moves into the last row, so the transpose of a map that translates is no longer
// affine.
ZyGeMatrix2d& ZyGeMatrix2d::transposeIt()
{
    ZyGeSquareMatrix::transpose(entry);
    return *this;
}

ZyGeMatrix2d ZyGeMatrix2d::transpose() const
{
    ZyGeMatrix2d result = *this;
    return result.transposeIt();
}

double ZyGeMatrix2d::det() const
{
    // The last row of an affine map is (0, 0, 1), but the entries are public, so expand the full 3 x 3.
    const auto& m = entry;
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

bool ZyGeMatrix2d::isIdentity(const ZyGeTol& tol) const
{
    return isEqualTo(kIdentity, tol);
}

// The determinant grows with the square of the scale, so the limit does too and small maps don't
// count as singular. A uniform scaling by 0.001 has determinant 1e-6 and axisScale squared 1e-6, a
// ratio of 1. With a zero linear part both sides are 0, which <= accepts.
bool ZyGeMatrix2d::isSingular(const ZyGeTol& tol) const
{
    const double axisScale = scale();
    return std::fabs(det()) <= tol.equalVector() * axisScale * axisScale;
}

bool ZyGeMatrix2d::isEqualTo(const ZyGeMatrix2d& m, const ZyGeTol& tol) const
{
    return ZyGeSquareMatrix::isEqual(entry, m.entry, tol.equalVector());
}

bool ZyGeMatrix2d::isUniScaledOrtho(const ZyGeTol& tol) const
{
    return ZyGeSquareMatrix::isUniScaledOrtho(entry, tol.equalVector());
}

bool ZyGeMatrix2d::isScaledOrtho(const ZyGeTol& tol) const
{
    return isUniScaledOrtho(tol);
}

double ZyGeMatrix2d::scale() const
{
    return ZyGeSquareMatrix::greatestAxisLength(entry);
}

bool ZyGeMatrix2d::isConformal(double& scaleOut, double& angle, bool& isMirror, ZyGeVector2d& translationOut,
                               const ZyGeTol& tol) const
{
    if (!isUniScaledOrtho(tol))
        return false;
    // Swapping x and y has rows (0, 1) and (1, 0) and determinant -1. Its first column (0, 1)
    // stays (0, 1) after the negation, giving scale 1, a quarter turn and isMirror true.
    const bool mirrors = det() < 0.0;
    // Undo the reflection (x, y) -> (-x, y), which applies after the rotation: negate the first row.
    const double firstColumnX = mirrors ? -entry[0][0] : entry[0][0];
    const double firstColumnY = entry[1][0];
    scaleOut = std::hypot(firstColumnX, firstColumnY);
    angle = ZyGeVector2d(firstColumnX, firstColumnY).angle();
    isMirror = mirrors;
    translationOut = translation();
    return true;
}

ZyGeVector2d ZyGeMatrix2d::translation() const
{
    return ZyGeVector2d{entry[0][2], entry[1][2]};
}

ZyGeMatrix2d& ZyGeMatrix2d::setTranslation(const ZyGeVector2d& v)
{
    entry[0][2] = v.x;
    entry[1][2] = v.y;
    return *this;
}

ZyGeMatrix2d& ZyGeMatrix2d::setToTranslation(const ZyGeVector2d& v)
{
    setToIdentity();
    return setTranslation(v);
}

// A quarter turn about (1, 0) sends the centre to (0, 1), so the translation becomes (1, -1) and
// brings it back.
ZyGeMatrix2d& ZyGeMatrix2d::setToRotation(double angle, const ZyGePoint2d& center)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    setToIdentity();
    entry[0][0] = c;
    entry[0][1] = -s;
    entry[1][0] = s;
    entry[1][1] = c;
    // The centre stays where it is: t = centre - R centre.
    return setTranslation({center.x - (c * center.x - s * center.y), center.y - (s * center.x + c * center.y)});
}

// The translation cancels the centre's own displacement: factor 3 about (2, 0) moves it to (6, 0),
// and 2 * (1 - 3) = -4 returns it.
ZyGeMatrix2d& ZyGeMatrix2d::setToScaling(double factor, const ZyGePoint2d& center)
{
    setToIdentity();
    entry[0][0] = factor;
    entry[1][1] = factor;
    return setTranslation(center.asVector() * (1.0 - factor));
}

ZyGeMatrix2d& ZyGeMatrix2d::setToMirroring(const ZyGePoint2d& point)
{
    return setToScaling(-1.0, point);
}

// The axes are stored without normalising or checking them; parallel axes give a singular matrix.
ZyGeMatrix2d& ZyGeMatrix2d::setCoordSystem(const ZyGePoint2d& origin, const ZyGeVector2d& xAxis,
                                           const ZyGeVector2d& yAxis)
{
    setToIdentity();
    entry[0][0] = xAxis.x;
    entry[1][0] = xAxis.y;
    entry[0][1] = yAxis.x;
    entry[1][1] = yAxis.y;
    return setTranslation(origin.asVector());
}

void ZyGeMatrix2d::getCoordSystem(ZyGePoint2d& origin, ZyGeVector2d& xAxis, ZyGeVector2d& yAxis) const
{
    origin.set(entry[0][2], entry[1][2]);
    xAxis.set(entry[0][0], entry[1][0]);
    yAxis.set(entry[0][1], entry[1][1]);
}

ZyGeMatrix2d& ZyGeMatrix2d::setToAlignCoordSys(const ZyGePoint2d& fromOrigin, const ZyGeVector2d& fromXAxis,
                                               const ZyGeVector2d& fromYAxis, const ZyGePoint2d& toOrigin,
                                               const ZyGeVector2d& toXAxis, const ZyGeVector2d& toYAxis)
{
    ZyGeMatrix2d fromFrame;
    fromFrame.setCoordSystem(fromOrigin, fromXAxis, fromYAxis);
    ZyGeMatrix2d toFrame;
    toFrame.setCoordSystem(toOrigin, toXAxis, toYAxis);
    // The inverse turns world coordinates into coordinates of the first frame, and toFrame places
    // those in the second. The from axes must not be parallel, or inverse would return fromFrame
    // itself. With equal axes and origins (1, 0) and (5, 0) the result is a translation by (4, 0).
    return setToProduct(toFrame, fromFrame.inverse());
}

ZyGeMatrix2d ZyGeMatrix2d::translation(const ZyGeVector2d& v)
{
    return ZyGeMatrix2d().setToTranslation(v);
}

ZyGeMatrix2d ZyGeMatrix2d::rotation(double angle, const ZyGePoint2d& center)
{
    return ZyGeMatrix2d().setToRotation(angle, center);
}

ZyGeMatrix2d ZyGeMatrix2d::scaling(double factor, const ZyGePoint2d& center)
{
    return ZyGeMatrix2d().setToScaling(factor, center);
}

ZyGeMatrix2d ZyGeMatrix2d::mirroring(const ZyGePoint2d& point)
{
    return ZyGeMatrix2d().setToMirroring(point);
}

ZyGeMatrix2d ZyGeMatrix2d::alignCoordSys(const ZyGePoint2d& fromOrigin, const ZyGeVector2d& fromXAxis,
                                         const ZyGeVector2d& fromYAxis, const ZyGePoint2d& toOrigin,
                                         const ZyGeVector2d& toXAxis, const ZyGeVector2d& toYAxis)
{
    return ZyGeMatrix2d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, toOrigin, toXAxis, toYAxis);
}
