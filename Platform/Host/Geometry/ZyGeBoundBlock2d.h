/*
 * Gives the shared block template its planar form: construction and setting pass straight to the
 * base's corner or edge storage, and the entity overrides add type, copying, comparison and point
 * tests.
 */
#pragma once

#include "ZyGeBoundBlockT.h"
#include "ZyGeEntity2d.h"

// Keeps including sources from instantiating the template themselves; they link to the
// instantiation in ZyGeBoundBlock.cpp.
extern template class ZyGeBoundBlockT<ZyGeSpace2d>;

// A 2D oriented box (see ZyGeBoundBlockT). The default is the empty box at the origin.
class ZyGeBoundBlock2d : public ZyGeBoundBlockT<ZyGeSpace2d> {
public:
    ZyGeBoundBlock2d() = default;
    ZyGeBoundBlock2d(const ZyGePoint2d& minimum, const ZyGePoint2d& maximum) { setCorners(minimum, maximum); }
    ZyGeBoundBlock2d(const ZyGePoint2d& base, const ZyGeVector2d& edge1, const ZyGeVector2d& edge2)
    {
        setOriented(base, {edge1, edge2});
    }

    ZyGeBoundBlock2d& set(const ZyGePoint2d& minimum, const ZyGePoint2d& maximum);
    ZyGeBoundBlock2d& set(const ZyGePoint2d& base, const ZyGeVector2d& edge1, const ZyGeVector2d& edge2);
    void get(ZyGePoint2d& base, ZyGeVector2d& edge1, ZyGeVector2d& edge2) const;

    ZyGe::EntityId type() const override { return ZyGe::kBoundBlock2d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kBoundBlock2d || ZyGeEntity2d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity2d> copy() const override { return std::make_unique<ZyGeBoundBlock2d>(*this); }
    bool isEqualTo(const ZyGeEntity2d& other, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    // A point counts as on the block anywhere inside it, not just on its outline.
    bool isOn(const ZyGePoint2d& point, const ZyGeTol& tol = ZyGeContext::gTol) const override
    {
        return contains(point, tol);
    }
    ZyGeBoundBlock2d& transformBy(const ZyGeMatrix2d& m) override;
};
