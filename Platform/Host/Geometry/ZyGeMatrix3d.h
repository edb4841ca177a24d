#pragma once

#include "ZyGeMatrix2d.h"
#include "ZyGePoint3d.h"

class ZyGeLine3d;
class ZyGePlane;

// An affine map of space as a 4 x 4 matrix. Entries are public, entry[row][column], with the translation in
// the last column; points are columns, so in A * B the map B applies first. Frames may be scaled, sheared
// or left-handed, so the inverse is general.
class ZyGeMatrix3d {
public:
    static const ZyGeMatrix3d kIdentity;
    static constexpr int kSize = 4;

    ZyGeMatrix3d();

    ZyGeMatrix3d operator*(const ZyGeMatrix3d& m) const;
    ZyGeMatrix3d& operator*=(const ZyGeMatrix3d& m);
    bool operator==(const ZyGeMatrix3d& m) const;
    bool operator!=(const ZyGeMatrix3d& m) const { return !(*this == m); }
    double operator()(int row, int column) const { return entry[row][column]; }
    double& operator()(int row, int column) { return entry[row][column]; }

    ZyGeMatrix3d& setToIdentity();
    // this = left * this: the left map applies after this one.
    ZyGeMatrix3d& preMultBy(const ZyGeMatrix3d& left);
    // this = this * right: the right map applies before this one.
    ZyGeMatrix3d& postMultBy(const ZyGeMatrix3d& right);
    ZyGeMatrix3d& setToProduct(const ZyGeMatrix3d& left, const ZyGeMatrix3d& right);

    // General inverse; a singular matrix stays as it is and invert reports false.
    bool invert();
    ZyGeMatrix3d inverse() const;
    ZyGeMatrix3d& transposeIt();
    ZyGeMatrix3d transpose() const;
    double det() const;

    bool isIdentity(const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isSingular(const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isEqualTo(const ZyGeMatrix3d& m, const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isUniScaledOrtho(const ZyGeTol& tol = ZyGeContext::gTol) const;
    // Orthogonal axes of equal length; false for shear and for unequal factors.
    bool isScaledOrtho(const ZyGeTol& tol = ZyGeContext::gTol) const;
    // The greatest length of the images of the unit axes.
    double scale() const;

    ZyGeVector3d translation() const;
    ZyGeMatrix3d& setTranslation(const ZyGeVector3d& v);
    ZyGeMatrix3d& setToTranslation(const ZyGeVector3d& v);
    // Counter-clockwise about the axis seen from its tip.
    ZyGeMatrix3d& setToRotation(double angle, const ZyGeVector3d& axis,
                                const ZyGePoint3d& center = ZyGePoint3d::kOrigin);
    ZyGeMatrix3d& setToScaling(double factor, const ZyGePoint3d& center = ZyGePoint3d::kOrigin);
    // Reflection in a plane: determinant -1.
    ZyGeMatrix3d& setToMirroring(const ZyGePlane& plane);
    // Point reflection: determinant -1.
    ZyGeMatrix3d& setToMirroring(const ZyGePoint3d& point);
    // A half turn about the line: determinant +1; about a horizontal line it mirrors plan coordinates.
    ZyGeMatrix3d& setToMirroring(const ZyGeLine3d& line);
    // Parallel projection onto the plane along the direction; a direction parallel to the plane projects
    // orthogonally instead.
    ZyGeMatrix3d& setToProjection(const ZyGePlane& plane, const ZyGeVector3d& direction);
    ZyGeMatrix3d& setCoordSystem(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis,
                                 const ZyGeVector3d& zAxis);
    // The columns as they are, so scaled or sheared frames keep their axes' lengths.
    void getCoordSystem(ZyGePoint3d& origin, ZyGeVector3d& xAxis, ZyGeVector3d& yAxis, ZyGeVector3d& zAxis) const;
    ZyGeMatrix3d& setToAlignCoordSys(const ZyGePoint3d& fromOrigin, const ZyGeVector3d& fromXAxis,
                                     const ZyGeVector3d& fromYAxis, const ZyGeVector3d& fromZAxis,
                                     const ZyGePoint3d& toOrigin, const ZyGeVector3d& toXAxis,
                                     const ZyGeVector3d& toYAxis, const ZyGeVector3d& toZAxis);
    // World coordinates to the frame of a plane through the origin with the normal's axes, and to the frame
    // of a plane (its origin and its own axes); planeToWorld is the inverse.
    ZyGeMatrix3d& setToWorldToPlane(const ZyGeVector3d& normal);
    ZyGeMatrix3d& setToWorldToPlane(const ZyGePlane& plane);
    ZyGeMatrix3d& setToPlaneToWorld(const ZyGeVector3d& normal);
    ZyGeMatrix3d& setToPlaneToWorld(const ZyGePlane& plane);

    // The XY part as a 2D matrix (rows and columns 0, 1 and the translation).
    ZyGeMatrix2d convertToLocal2d() const;
    // A 2D map acting in the XY plane, z unchanged.
    static ZyGeMatrix3d fromMatrix2d(const ZyGeMatrix2d& m);

    static ZyGeMatrix3d translation(const ZyGeVector3d& v);
    static ZyGeMatrix3d rotation(double angle, const ZyGeVector3d& axis,
                                 const ZyGePoint3d& center = ZyGePoint3d::kOrigin);
    static ZyGeMatrix3d scaling(double factor, const ZyGePoint3d& center = ZyGePoint3d::kOrigin);
    static ZyGeMatrix3d mirroring(const ZyGePlane& plane);
    static ZyGeMatrix3d mirroring(const ZyGePoint3d& point);
    static ZyGeMatrix3d mirroring(const ZyGeLine3d& line);
    static ZyGeMatrix3d projection(const ZyGePlane& plane, const ZyGeVector3d& direction);
    static ZyGeMatrix3d alignCoordSys(const ZyGePoint3d& fromOrigin, const ZyGeVector3d& fromXAxis,
                                      const ZyGeVector3d& fromYAxis, const ZyGeVector3d& fromZAxis,
                                      const ZyGePoint3d& toOrigin, const ZyGeVector3d& toXAxis,
                                      const ZyGeVector3d& toYAxis, const ZyGeVector3d& toZAxis);
    static ZyGeMatrix3d worldToPlane(const ZyGeVector3d& normal);
    static ZyGeMatrix3d worldToPlane(const ZyGePlane& plane);
    static ZyGeMatrix3d planeToWorld(const ZyGeVector3d& normal);
    static ZyGeMatrix3d planeToWorld(const ZyGePlane& plane);

    double entry[kSize][kSize];
};
