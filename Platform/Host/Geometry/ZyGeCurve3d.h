#pragma once

#include "ZyGeBoundBlock3d.h"
#include "ZyGeCurveT.h"
#include "ZyGeEntity3d.h"
#include "ZyGePlane.h"

extern template class ZyGeCurveT<ZyGeSpace3d>;

// The base of every 3D curve (see ZyGeCurveT for what all curves share). Its kind is 15, "any 3D curve".
class ZyGeCurve3d : public ZyGeCurveT<ZyGeSpace3d> {
public:
    // Whether the curve lies in one plane, which is filled in; a line gives a plane containing it.
    virtual bool isPlanar(ZyGePlane& plane, const ZyGeTol& tol = ZyGeContext::gTol) const;

    // The image on the plane seen along the direction, or orthogonally: a point, a linear entity, a circular
    // arc or an elliptical arc, depending on the case. Null when the direction lies in the plane.
    virtual std::unique_ptr<ZyGeEntity3d> project(const ZyGePlane& plane, const ZyGeVector3d& direction,
                                                  const ZyGeTol& tol = ZyGeContext::gTol) const;
    std::unique_ptr<ZyGeEntity3d> orthoProject(const ZyGePlane& plane, const ZyGeTol& tol = ZyGeContext::gTol) const;

    // The point of the curve nearest the given point as seen along the direction (distance measured in the
    // plane normal to it).
    virtual ZyGePoint3d getProjClosestPointTo(const ZyGePoint3d& point, const ZyGeVector3d& direction,
                                              const ZyGeTol& tol = ZyGeContext::gTol) const;

    // Offset within the plane of the normal, positive to the left of travel seen from the normal's tip.
    virtual void getTrimmedOffset(double distance, const ZyGeVector3d& planeNormal, CurveList& offsetCurves,
                                  ZyGe::OffsetCrvExtType extensionType = ZyGe::kFillet,
                                  const ZyGeTol& tol = ZyGeContext::gTol) const;

    // As the 2D intersection (ZyGeCurve2d::intersectWith), in space.
    bool intersectWith(const ZyGeCurve3d& other, ZyGePoint3dArray& points, ZyGeDoubleArray& params,
                       ZyGeDoubleArray& otherParams, const ZyGeTol& tol = ZyGeContext::gTol) const;

    ZyGeCurve3d& transformBy(const ZyGeMatrix3d& m) override = 0;
    ZyGeCurve3d& translateBy(const ZyGeVector3d& v);
    ZyGeCurve3d& rotateBy(double angle, const ZyGeVector3d& axis, const ZyGePoint3d& center = ZyGePoint3d::kOrigin);
    ZyGeCurve3d& mirror(const ZyGePlane& plane);
    ZyGeCurve3d& scaleBy(double factor, const ZyGePoint3d& center = ZyGePoint3d::kOrigin);

protected:
    // Samples by which a curve without a closed form is tested for planarity.
    static constexpr int kPlanaritySamples = 17;

    ZyGeCurve3d() = default;
    ZyGeCurve3d(const ZyGeCurve3d&) = default;
    ZyGeCurve3d& operator=(const ZyGeCurve3d&) = default;
};
