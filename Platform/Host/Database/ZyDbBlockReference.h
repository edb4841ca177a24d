// An insertion of a block: the block's entities placed by position, normal, rotation about the normal and
// scale factors. A reference to the block of an external reference places that drawing's model space.
//
// blockTransform leaves out the block's origin: it maps block coordinates as they are, and a caller that
// wants the origin at the position subtracts it itself. The blocks of references have origin zero.
#pragma once

#include "ZyDbEntity.h"

#include "ZyGeScale3d.h"

class ZyDbBlockTableRecord;

class ZyDbBlockReference : public ZyDbEntity {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbBlockReference);

    ZyDbBlockReference();
    ZyDbBlockReference(const ZyGePoint3d& position, ZyDbObjectId blockId);

    ZyDbObjectId blockTableRecord() const;
    [[nodiscard]] Hosk::ErrorStatus setBlockTableRecord(ZyDbObjectId blockId);
    ZyGePoint3d position() const;
    [[nodiscard]] Hosk::ErrorStatus setPosition(const ZyGePoint3d& position);
    ZyGeScale3d scaleFactors() const;
    // 3 for a zero factor.
    [[nodiscard]] Hosk::ErrorStatus setScaleFactors(const ZyGeScale3d& scale);
    // Radians about the normal, from the x axis of the normal's frame.
    double rotation() const;
    [[nodiscard]] Hosk::ErrorStatus setRotation(double rotation);
    ZyGeVector3d normal() const;
    [[nodiscard]] Hosk::ErrorStatus setNormal(const ZyGeVector3d& normal);

    // Block coordinates to world coordinates: position * frame of the normal * rotation * scale.
    ZyGeMatrix3d blockTransform() const;
    // Places the reference by a matrix with orthogonal axes (any lengths and signs); 3 for shear or a
    // singular map.
    [[nodiscard]] Hosk::ErrorStatus setBlockTransform(const ZyGeMatrix3d& transform);

    bool subWorldDraw(ZyGiDrawContext& context) const override;
    void getEcs(ZyGeMatrix3d& ecs) const override;
    [[nodiscard]] Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform) override;
    // The block's entities' extents, placed; 30 when the block has none.
    [[nodiscard]] Hosk::ErrorStatus getGeomExtents(ZyDbExtents& extents) const override;
    // Placed copies of the block's entities, in the block's order.
    [[nodiscard]] Hosk::ErrorStatus explode(EntityList& parts) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    void subClose() override;

private:
    // Moves this reference into the back index of the block it now names, out of the one it was listed in.
    // Runs whenever the block may have changed: setting it, every close, and reading fields (loading, undo,
    // copying).
    void updateBlockIndex();

    ZyDbObjectId mBlock;
    ZyDbObjectId mIndexedIn; // the block whose back index lists this reference; not filed
    ZyGePoint3d mPosition;
    ZyGeScale3d mScale;
    double mRotation = 0.0;
    ZyGeVector3d mNormal{0.0, 0.0, 1.0};
};
