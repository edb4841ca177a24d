#pragma once

#include <memory>

#include "ZyGe.h"
#include "ZyGeMatrix3d.h"

class ZyGePlane;

// The root of the polymorphic 3D entities: planes and curves. Entities are copyable values; copy() gives a
// new object of the same class for those who hold them through the base.
class ZyGeEntity3d {
public:
    virtual ~ZyGeEntity3d() = default;

    virtual ZyGe::EntityId type() const = 0;
    // True for the entity's own kind and every kind it derives from.
    virtual bool isKindOf(ZyGe::EntityId kind) const { return kind == ZyGe::kEntity3d; }
    virtual std::unique_ptr<ZyGeEntity3d> copy() const = 0;
    virtual bool isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol = ZyGeContext::gTol) const = 0;
    virtual bool isOn(const ZyGePoint3d& point, const ZyGeTol& tol = ZyGeContext::gTol) const = 0;
    virtual ZyGeEntity3d& transformBy(const ZyGeMatrix3d& m) = 0;

    ZyGeEntity3d& translateBy(const ZyGeVector3d& v) { return transformBy(ZyGeMatrix3d::translation(v)); }
    ZyGeEntity3d& rotateBy(double angle, const ZyGeVector3d& axis, const ZyGePoint3d& center = ZyGePoint3d::kOrigin)
    {
        return transformBy(ZyGeMatrix3d::rotation(angle, axis, center));
    }
    ZyGeEntity3d& mirror(const ZyGePlane& plane);
    ZyGeEntity3d& scaleBy(double factor, const ZyGePoint3d& center = ZyGePoint3d::kOrigin)
    {
        return transformBy(ZyGeMatrix3d::scaling(factor, center));
    }

protected:
    ZyGeEntity3d() = default;
    ZyGeEntity3d(const ZyGeEntity3d&) = default;
    ZyGeEntity3d& operator=(const ZyGeEntity3d&) = default;
};
