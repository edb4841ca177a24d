#pragma once

#include "ZyGePlanarEnt.h"

class ZyGeLine3d;
class ZyGeLinearEnt3d;

// An unbounded plane. The default is the XY plane through the origin.
class ZyGePlane : public ZyGePlanarEnt {
public:
    static const ZyGePlane kXYPlane;
    static const ZyGePlane kYZPlane;
    static const ZyGePlane kZXPlane;

    ZyGePlane();
    // The axes of a plane from a normal follow the rule of perpVector: u = perpVector (n), v = n x u.
    ZyGePlane(const ZyGePoint3d& origin, const ZyGeVector3d& normal);
    // The origin is the first point, the normal (p2 - p1) x (p3 - p1).
    ZyGePlane(const ZyGePoint3d& p1, const ZyGePoint3d& p2, const ZyGePoint3d& p3);
    // The axes as given; the normal is u x v.
    ZyGePlane(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis);
    // ax + by + cz + d = 0; the origin is the point of the plane nearest the world origin.
    ZyGePlane(double a, double b, double c, double d);

    ZyGePlane& set(const ZyGePoint3d& origin, const ZyGeVector3d& normal);
    ZyGePlane& set(const ZyGePoint3d& p1, const ZyGePoint3d& p2, const ZyGePoint3d& p3);
    ZyGePlane& set(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis);
    ZyGePlane& set(double a, double b, double c, double d);

    ZyGe::EntityId type() const override { return ZyGe::kPlane; }
    bool isKindOf(ZyGe::EntityId kind) const override { return kind == ZyGe::kPlane || ZyGePlanarEnt::isKindOf(kind); }
    std::unique_ptr<ZyGeEntity3d> copy() const override { return std::make_unique<ZyGePlane>(*this); }
    // Same origin and axes.
    bool isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    ZyGePlane& transformBy(const ZyGeMatrix3d& m) override;

    // Positive on the side the normal points to.
    double signedDistanceTo(const ZyGePoint3d& point) const;
    double distanceTo(const ZyGePoint3d& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;

    // The line in which two planes meet, through the point of it nearest this plane's origin; false for
    // parallel planes.
    bool intersectWith(const ZyGePlane& other, ZyGeLine3d& line, const ZyGeTol& tol = ZyGeContext::gTol) const;
    // The point where a linear entity crosses the plane, within its bounds; false when parallel or short.
    bool intersectWith(const ZyGeLinearEnt3d& linear, ZyGePoint3d& point, const ZyGeTol& tol = ZyGeContext::gTol) const;
};
