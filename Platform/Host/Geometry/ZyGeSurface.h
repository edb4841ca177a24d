/*
 * Defines what a surface must offer: the closest point and the conversion between points and
 * surface coordinates are left to derived classes, while the distance has an overridable default.
 */
#pragma once

#include "ZyGeEntity3d.h"

// A surface: the base of planar entities.
class ZyGeSurface : public ZyGeEntity3d {
public:
    // Unknown kinds go on to the base class.
    bool isKindOf(ZyGe::EntityId kind) const override { return kind == ZyGe::kSurface || ZyGeEntity3d::isKindOf(kind); }

    virtual ZyGePoint3d closestPointTo(const ZyGePoint3d& point, const ZyGeTol& tol = ZyGeContext::gTol) const = 0;
    virtual double distanceTo(const ZyGePoint3d& point, const ZyGeTol& tol = ZyGeContext::gTol) const;
    // The point at surface coordinates.
    virtual ZyGePoint3d evalPoint(const ZyGePoint2d& param) const = 0;
    virtual ZyGePoint2d paramOf(const ZyGePoint3d& point, const ZyGeTol& tol = ZyGeContext::gTol) const = 0;
};
