#pragma once

#include "ZyGePoint2d.h"

class ZyGeLine2d;

// An affine map of the plane as a 3 x 3 matrix. Entries are public, entry[row][column], with the
// translation in the last column; points are columns, so in A * B the map B applies first.
class ZyGeMatrix2d {
public:
    static const ZyGeMatrix2d kIdentity;
    static constexpr int kSize = 3;

    ZyGeMatrix2d();

    ZyGeMatrix2d operator*(const ZyGeMatrix2d& m) const;
    ZyGeMatrix2d& operator*=(const ZyGeMatrix2d& m);
    bool operator==(const ZyGeMatrix2d& m) const;
    bool operator!=(const ZyGeMatrix2d& m) const { return !(*this == m); }
    double operator()(int row, int column) const { return entry[row][column]; }
    double& operator()(int row, int column) { return entry[row][column]; }

    ZyGeMatrix2d& setToIdentity();
    // this = left * this: the left map applies after this one.
    ZyGeMatrix2d& preMultBy(const ZyGeMatrix2d& left);
    // this = this * right: the right map applies before this one.
    ZyGeMatrix2d& postMultBy(const ZyGeMatrix2d& right);
    ZyGeMatrix2d& setToProduct(const ZyGeMatrix2d& left, const ZyGeMatrix2d& right);

    // General inverse; a singular matrix stays as it is and invert reports false.
    bool invert();
    ZyGeMatrix2d inverse() const;
    ZyGeMatrix2d& transposeIt();
    ZyGeMatrix2d transpose() const;
    double det() const;

    bool isIdentity(const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isSingular(const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isEqualTo(const ZyGeMatrix2d& m, const ZyGeTol& tol = ZyGeContext::gTol) const;
    // Orthogonal axes of one common length (any sign of determinant).
    bool isUniScaledOrtho(const ZyGeTol& tol = ZyGeContext::gTol) const;
    // Orthogonal axes; false for shear and for unequal factors.
    bool isScaledOrtho(const ZyGeTol& tol = ZyGeContext::gTol) const;
    // The greatest length of the images of the unit axes.
    double scale() const;
    // Splits a uniform, orthogonal map into T * M * R * S: scaling by scale, rotation by angle (radians,
    // counter-clockwise), when isMirror the reflection (x, y) -> (-x, y), then translation. False for any
    // other map, whose outputs are then unchanged.
    bool isConformal(double& scale, double& angle, bool& isMirror, ZyGeVector2d& translation,
                     const ZyGeTol& tol = ZyGeContext::gTol) const;

    ZyGeVector2d translation() const;
    ZyGeMatrix2d& setTranslation(const ZyGeVector2d& v);
    ZyGeMatrix2d& setToTranslation(const ZyGeVector2d& v);
    ZyGeMatrix2d& setToRotation(double angle, const ZyGePoint2d& center = ZyGePoint2d::kOrigin);
    ZyGeMatrix2d& setToScaling(double factor, const ZyGePoint2d& center = ZyGePoint2d::kOrigin);
    // Point mirror: a half turn about the point.
    ZyGeMatrix2d& setToMirroring(const ZyGePoint2d& point);
    // Reflection in a line: determinant -1.
    ZyGeMatrix2d& setToMirroring(const ZyGeLine2d& line);
    // The frame's axes as the first two columns, its origin as the translation: local to world.
    ZyGeMatrix2d& setCoordSystem(const ZyGePoint2d& origin, const ZyGeVector2d& xAxis, const ZyGeVector2d& yAxis);
    // The columns as they are, so scaled or sheared frames keep their axes' lengths.
    void getCoordSystem(ZyGePoint2d& origin, ZyGeVector2d& xAxis, ZyGeVector2d& yAxis) const;
    // The map that carries the first frame onto the second; a frame of the other handedness gives a mirror.
    ZyGeMatrix2d& setToAlignCoordSys(const ZyGePoint2d& fromOrigin, const ZyGeVector2d& fromXAxis,
                                     const ZyGeVector2d& fromYAxis, const ZyGePoint2d& toOrigin,
                                     const ZyGeVector2d& toXAxis, const ZyGeVector2d& toYAxis);

    static ZyGeMatrix2d translation(const ZyGeVector2d& v);
    static ZyGeMatrix2d rotation(double angle, const ZyGePoint2d& center = ZyGePoint2d::kOrigin);
    static ZyGeMatrix2d scaling(double factor, const ZyGePoint2d& center = ZyGePoint2d::kOrigin);
    static ZyGeMatrix2d mirroring(const ZyGePoint2d& point);
    static ZyGeMatrix2d mirroring(const ZyGeLine2d& line);
    static ZyGeMatrix2d alignCoordSys(const ZyGePoint2d& fromOrigin, const ZyGeVector2d& fromXAxis,
                                      const ZyGeVector2d& fromYAxis, const ZyGePoint2d& toOrigin,
                                      const ZyGeVector2d& toXAxis, const ZyGeVector2d& toYAxis);

    double entry[kSize][kSize];
};
