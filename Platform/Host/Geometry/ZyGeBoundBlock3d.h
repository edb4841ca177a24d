/*
 * Gives the shared block template its spatial form, with three edges; construction and setting
 * pass straight to the base's storage, and the entity overrides let the block be copied, compared
 * and transformed through ZyGeEntity3d.
 */
#pragma once

#include "ZyGeBoundBlockT.h"
#include "ZyGeEntity3d.h"

// Must stay matched by the explicit instantiation in ZyGeBoundBlock.cpp, which supplies the code
// for including sources.
extern template class ZyGeBoundBlockT<ZyGeSpace3d>;

// A 3D oriented box (see ZyGeBoundBlockT). The default is the empty box at the origin.
class ZyGeBoundBlock3d : public ZyGeBoundBlockT<ZyGeSpace3d> {
public:
    ZyGeBoundBlock3d() = default;
    ZyGeBoundBlock3d(const ZyGePoint3d& minimum, const ZyGePoint3d& maximum) { setCorners(minimum, maximum); }
    ZyGeBoundBlock3d(const ZyGePoint3d& base, const ZyGeVector3d& edge1, const ZyGeVector3d& edge2,
                     const ZyGeVector3d& edge3)
    {
        setOriented(base, {edge1, edge2, edge3});
    }

    ZyGeBoundBlock3d& set(const ZyGePoint3d& minimum, const ZyGePoint3d& maximum);
    ZyGeBoundBlock3d& set(const ZyGePoint3d& base, const ZyGeVector3d& edge1, const ZyGeVector3d& edge2,
                          const ZyGeVector3d& edge3);
    void get(ZyGePoint3d& base, ZyGeVector3d& edge1, ZyGeVector3d& edge2, ZyGeVector3d& edge3) const;

    ZyGe::EntityId type() const override { return ZyGe::kBoundBlock3d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kBoundBlock3d || ZyGeEntity3d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity3d> copy() const override { return std::make_unique<ZyGeBoundBlock3d>(*this); }
    bool isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    // The whole solid counts, interior included, since the test is plain containment.
    bool isOn(const ZyGePoint3d& point, const ZyGeTol& tol = ZyGeContext::gTol) const override
    {
        return contains(point, tol);
    }
    // Returns the concrete type, so a call made on a block can be chained with other block
    // methods.
    ZyGeBoundBlock3d& transformBy(const ZyGeMatrix3d& m) override;
};
