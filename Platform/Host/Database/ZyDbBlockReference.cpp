/*
 * Places a block's entities in a drawing and keeps the block's list of its references current. The
 * stored position, normal, rotation and scale are combined by blockTransform and split up again by
 * setBlockTransform, so transformBy goes through both. Extents and exploding open the block, walk
 * its entities and apply that matrix to each result. Changing the block, closing and reading
 * fields end in updateBlockIndex, which moves this reference's id between the sets held by the old
 * and the new block.
 */
#include "ZyDbBlockReference.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbEntityFiling.h"
#include "ZyDbEntityFrame.h"
#include "ZyDbOpen.h"
#include "ZyDbXref.h"
#include "ZyRxRegistration.h"

#include <cmath>

ZYRX_DEFINE_MEMBERS(ZyDbBlockReference, ZyDbEntity,
                    ZyRxClassSpec::longForm(0, 0, 0, L"INSERT", L"ZYDB").withConstructor().withVersions(1, 1));

ZyDbBlockReference::ZyDbBlockReference() = default;

ZyDbBlockReference::ZyDbBlockReference(const ZyGePoint3d& position, ZyDbObjectId blockId)
    : mBlock(blockId), mPosition(position)
{
}

ZyDbObjectId ZyDbBlockReference::blockTableRecord() const
{
    assertReadEnabled();
    return mBlock;
}

// A null id is refused, so this setter cannot leave the reference without a block. The index
// follows only after setProperty succeeds; otherwise the new block would list a reference that
// does not name it.
Hosk::ErrorStatus ZyDbBlockReference::setBlockTableRecord(ZyDbObjectId blockId)
{
    if (blockId.isNull())
        return Hosk::eNullObjectId;
    const Hosk::ErrorStatus status = setProperty(mBlock, blockId);
    if (status == Hosk::eOk)
        updateBlockIndex();
    return status;
}

// A newly appended reference gets its first listing here, because its constructor ran before it
// had an id or a database.
void ZyDbBlockReference::subClose()
{
    ZyDbEntity::subClose();
    updateBlockIndex();
}

void ZyDbBlockReference::updateBlockIndex()
{
    // Only a reference in a drawing is listed; a clone or a sample joins when it is appended and closed.
    if (objectId().isNull() || database() == nullptr || mIndexedIn == mBlock)
        return;
    // The blocks are taken without an open: the index is transient and neither recorded nor marked modified.
    if (auto* old = ZyDbBlockTableRecord::cast(ZyDbOpenDetail::residentObject(mIndexedIn)))
        old->m_referenceIds.erase(objectId());
    // Cleared before the new block is looked up: if that block is not resident, the reference
    // counts as unlisted and the next call tries again instead of returning early.
    mIndexedIn = ZyDbObjectId::kNull;
    if (auto* block = ZyDbBlockTableRecord::cast(ZyDbOpenDetail::residentObject(mBlock))) {
        block->m_referenceIds.insert(objectId());
        mIndexedIn = mBlock;
    }
}

ZyGePoint3d ZyDbBlockReference::position() const
{
    assertReadEnabled();
    return mPosition;
}

Hosk::ErrorStatus ZyDbBlockReference::setPosition(const ZyGePoint3d& position)
{
    return setProperty(mPosition, position);
}

ZyGeScale3d ZyDbBlockReference::scaleFactors() const
{
    assertReadEnabled();
    return mScale;
}

Hosk::ErrorStatus ZyDbBlockReference::setScaleFactors(const ZyGeScale3d& scale)
{
    // A zero factor would flatten an axis, and setBlockTransform could no longer recover a
    // direction from the resulting matrix. Negative factors are allowed and mirror the block.
    if (scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0)
        return Hosk::eInvalidInput;
    return setProperty(mScale, scale);
}

double ZyDbBlockReference::rotation() const
{
    assertReadEnabled();
    return mRotation;
}

Hosk::ErrorStatus ZyDbBlockReference::setRotation(double rotation)
{
    return setProperty(mRotation, rotation);
}

ZyGeVector3d ZyDbBlockReference::normal() const
{
    assertReadEnabled();
    return mNormal;
}

Hosk::ErrorStatus ZyDbBlockReference::setNormal(const ZyGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Hosk::eDegenerateDirection;
    // Stored at unit length, because only the scale factors may carry size; a zero vector was
    // refused above as it has no direction to normalize.
    return setProperty(mNormal, normal.normal());
}

ZyGeMatrix3d ZyDbBlockReference::blockTransform() const
{
    assertReadEnabled();
    const ZyDbEntityFrame axes(mNormal);
    // Turns the frame's x axis about the normal; the cross product then yields the matching y
    // axis. With frame axes along world X and Y, a quarter turn gives x = +Y and y = -X. Scaling
    // comes last, so mirroring factors do not disturb the right-handed axes.
    const ZyGeVector3d xAxis = axes.xAxis * std::cos(mRotation) + axes.yAxis * std::sin(mRotation);
    const ZyGeVector3d yAxis = axes.normal.crossProduct(xAxis);
    ZyGeMatrix3d transform;
    transform.setCoordSystem(mPosition, xAxis * mScale.sx, yAxis * mScale.sy, axes.normal * mScale.sz);
    return transform;
}

// Splits the matrix into position, normal, rotation and scale, the inverse of blockTransform.
// Every check on the axes and every derived value comes before the first setter, so a sheared or
// flattened matrix leaves the reference unchanged.
Hosk::ErrorStatus ZyDbBlockReference::setBlockTransform(const ZyGeMatrix3d& transform)
{
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    ZyGeVector3d zAxis;
    transform.getCoordSystem(origin, xAxis, yAxis, zAxis);
    const ZyGeTol& tol = ZyGeContext::gTol;
    if (xAxis.isZeroLength() || yAxis.isZeroLength() || zAxis.isZeroLength() || !xAxis.isPerpendicularTo(yAxis, tol) ||
        !xAxis.isPerpendicularTo(zAxis, tol) || !yAxis.isPerpendicularTo(zAxis, tol))
        return Hosk::eInvalidInput;
    // The normal follows the image of z, so a mirror in plan keeps +Z and shows as a negative y factor.
    const ZyGeVector3d newNormal = zAxis.normal();
    const ZyDbEntityFrame axes(newNormal);
    const double newRotation = std::atan2(xAxis.dotProduct(axes.yAxis), xAxis.dotProduct(axes.xAxis));
    // Lengths lose the sign of a mirror, so it is recovered by comparing the y column with normal
    // x xAxis. For columns (-1,0,0), (0,1,0), (0,0,1) that product is (0,-1,0), giving handedness
    // -1: with world-aligned frame axes the result is rotation pi and scale (1,-1,1), which
    // blockTransform turns back into the same columns.
    const double handedness = newNormal.crossProduct(xAxis).dotProduct(yAxis) < 0.0 ? -1.0 : 1.0;
    const ZyGeScale3d newScale(xAxis.length(), handedness * yAxis.length(), zAxis.length());
    Hosk::ErrorStatus status = setPosition(origin);
    if (status == Hosk::eOk)
        status = setNormal(newNormal);
    if (status == Hosk::eOk)
        status = setRotation(newRotation);
    if (status == Hosk::eOk)
        status = setScaleFactors(newScale);
    return status;
}

void ZyDbBlockReference::getEcs(ZyGeMatrix3d& ecs) const
{
    assertReadEnabled();
    ecs = ZyDbEntityFrame(mNormal).planeToWorld();
}

Hosk::ErrorStatus ZyDbBlockReference::transformBy(const ZyGeMatrix3d& transform)
{
    // The existing placement applies first, then the new transform. The product can shear even
    // when neither factor does: stretching world X by 2 on a reference rotated by 45 degrees makes
    // the columns' dot product -1.5, and the call returns eInvalidInput.
    return setBlockTransform(transform * blockTransform());
}

Hosk::ErrorStatus ZyDbBlockReference::getGeomExtents(ZyDbExtents& extents) const
{
    assertReadEnabled();
    ZyDbObjectPointer<ZyDbBlockTableRecord> block(mBlock, ZyDb::kForRead);
    if (!block)
        return block.openStatus();
    const ZyGeMatrix3d placement = blockTransform();
    extents = ZyDbExtents();
    for (const ZyDbObjectId entityId : ZyDbXref::blockEntityIds(*block.object())) {
        if (entityId.isErased())
            continue;
        ZyDbObjectPointer<ZyDbEntity> entity(entityId, ZyDb::kForRead);
        ZyDbExtents part;
        // An entity that cannot be opened or has no extents is passed over, so one such entity
        // does not hide the extents of the others. Each box is measured in block coordinates and
        // placed before it is merged.
        if (entity && entity->getGeomExtents(part) == Hosk::eOk) {
            part.transformBy(placement);
            extents.addExt(part);
        }
    }
    return extents.isEmpty() ? Hosk::eNoExtents : Hosk::eOk;
}

Hosk::ErrorStatus ZyDbBlockReference::explode(EntityList& parts) const
{
    assertReadEnabled();
    ZyDbObjectPointer<ZyDbBlockTableRecord> block(mBlock, ZyDb::kForRead);
    if (!block)
        return block.openStatus();
    const ZyGeMatrix3d placement = blockTransform();
    for (const ZyDbObjectId entityId : ZyDbXref::blockEntityIds(*block.object())) {
        if (entityId.isErased())
            continue;
        ZyDbObjectPointer<ZyDbEntity> entity(entityId, ZyDb::kForRead);
        if (!entity)
            continue;
        std::unique_ptr<ZyDbEntity> copy;
        // Unlike the extents, exploding stops at the first entity that cannot be copied. Copies
        // made before that remain in parts, which is appended to and not cleared at the start.
        const Hosk::ErrorStatus status = entity->getTransformedCopy(placement, copy);
        if (status != Hosk::eOk)
            return status;
        parts.push_back(std::move(copy));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbBlockReference::pmfInFields(ZyDbPmfFiler* filer)
{
    Hosk::ErrorStatus status = ZyDbEntity::pmfInFields(filer);
    if (status != Hosk::eOk)
        return status;
    std::int16_t version = 0;
    status = ZyDbEntityFiling::readVersion(filer, currentVersion(), version);
    if (status != Hosk::eOk)
        return status;
    // The order must match pmfOutFields exactly, as the fields carry no tags here. A new field
    // needs a higher class version and a check on the version read.
    filer->readHardPointerId(&mBlock);
    filer->readPoint3d(&mPosition);
    filer->readDouble(&mScale.sx);
    filer->readDouble(&mScale.sy);
    filer->readDouble(&mScale.sz);
    filer->readDouble(&mRotation);
    filer->readVector3d(&mNormal);
    // Undo and copying can change mBlock without passing through setBlockTableRecord, so the index
    // is brought into line here too.
    updateBlockIndex();
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbBlockReference::pmfOutFields(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = ZyDbEntity::pmfOutFields(filer);
    if (status != Hosk::eOk)
        return status;
    // The version goes between the base class's fields and this class's own, where pmfInFields
    // expects it. mIndexedIn is left out, since the index is rebuilt on reading.
    ZyDbEntityFiling::writeVersion(filer, currentVersion());
    filer->writeHardPointerId(mBlock);
    filer->writePoint3d(mPosition);
    filer->writeDouble(mScale.sx);
    filer->writeDouble(mScale.sy);
    filer->writeDouble(mScale.sz);
    filer->writeDouble(mRotation);
    filer->writeVector3d(mNormal);
    return filer->filerStatus();
}
