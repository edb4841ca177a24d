#pragma once

#include "ZyGeSurface.h"

// A flat surface with an origin and two axes, kept as given: they define the coordinates of points in it.
// The normal is the unit u x v.
class ZyGePlanarEnt : public ZyGeSurface {
public:
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kPlanarEnt || ZyGeSurface::isKindOf(kind);
    }

    ZyGeVector3d normal() const;
    ZyGePoint3d pointOnPlane() const { return mOrigin; }
    void getCoordSystem(ZyGePoint3d& origin, ZyGeVector3d& xAxis, ZyGeVector3d& yAxis) const;
    // The coefficients of ax + by + cz + d = 0 with (a, b, c) the unit normal, sign included.
    void getCoefficients(double& a, double& b, double& c, double& d) const;

    bool isOn(const ZyGePoint3d& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    ZyGePoint3d closestPointTo(const ZyGePoint3d& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    ZyGePoint3d evalPoint(const ZyGePoint2d& param) const override;
    ZyGePoint2d paramOf(const ZyGePoint3d& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;

    // Either normal: parallel normals within the vector tolerance.
    bool isParallelTo(const ZyGePlanarEnt& other, const ZyGeTol& tol = ZyGeContext::gTol) const;
    // Parallel, and each origin on the other: either normal.
    bool isCoplanarTo(const ZyGePlanarEnt& other, const ZyGeTol& tol = ZyGeContext::gTol) const;

    // Maps origin and x axis; maps the normal by the inverse transpose, and sets the y axis to normal x x
    // axis, so that a plan mirror keeps the normal +Z.
    ZyGePlanarEnt& transformBy(const ZyGeMatrix3d& m) override;

protected:
    ZyGePlanarEnt();
    ZyGePlanarEnt(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis);
    void setFrame(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis);
    // Origin and the axes of a unit normal: u = perpVector (n), v = n x u.
    void setFrameFromNormal(const ZyGePoint3d& origin, const ZyGeVector3d& normal);

    ZyGePoint3d mOrigin;
    ZyGeVector3d mXAxis;
    ZyGeVector3d mYAxis;
};
