#pragma once

#include <cstddef>
#include <memory>

#include "ZyGe.h"
#include "ZyGeMatrix2d.h"

class ZyGeLine2d;

// The root of the polymorphic 2D entities. Entities are copyable values; copy() gives a new object of the
// same class for those who hold them through the base.
class ZyGeEntity2d {
public:
    virtual ~ZyGeEntity2d() = default;

    // Entities come from the per-thread cache of freed blocks (ZyGeBlockCache): curves are copied, clipped and
    // dropped by the thousand.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    // Made in place, in storage of the caller's.
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

    virtual ZyGe::EntityId type() const = 0;
    // True for the entity's own kind and every kind it derives from.
    virtual bool isKindOf(ZyGe::EntityId kind) const { return kind == ZyGe::kEntity2d; }
    virtual std::unique_ptr<ZyGeEntity2d> copy() const = 0;
    virtual bool isEqualTo(const ZyGeEntity2d& other, const ZyGeTol& tol = ZyGeContext::gTol) const = 0;
    virtual bool isOn(const ZyGePoint2d& point, const ZyGeTol& tol = ZyGeContext::gTol) const = 0;
    virtual ZyGeEntity2d& transformBy(const ZyGeMatrix2d& m) = 0;

    ZyGeEntity2d& translateBy(const ZyGeVector2d& v) { return transformBy(ZyGeMatrix2d::translation(v)); }
    ZyGeEntity2d& rotateBy(double angle, const ZyGePoint2d& center = ZyGePoint2d::kOrigin)
    {
        return transformBy(ZyGeMatrix2d::rotation(angle, center));
    }
    ZyGeEntity2d& mirror(const ZyGeLine2d& line);
    ZyGeEntity2d& scaleBy(double factor, const ZyGePoint2d& center = ZyGePoint2d::kOrigin)
    {
        return transformBy(ZyGeMatrix2d::scaling(factor, center));
    }

protected:
    ZyGeEntity2d() = default;
    ZyGeEntity2d(const ZyGeEntity2d&) = default;
    ZyGeEntity2d& operator=(const ZyGeEntity2d&) = default;
};
