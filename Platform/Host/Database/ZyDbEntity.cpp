#include "ZyDbEntity.h"

#include "ZyDbDatabase.h"
#include "ZyDbEntityFiling.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbSymbolTable.h"
#include "ZyGeMatrix3d.h"
#include "ZyGeVector3d.h"
#include "ZyRxRegistration.h"

namespace {

// The given drawing, else the entity's own, else the working drawing (which may be null).
ZyDbDatabase* databaseFor(const ZyDbEntity& entity, ZyDbDatabase* given)
{
    if (given != nullptr)
        return given;
    if (entity.database() != nullptr)
        return entity.database();
    return zydbHostApplicationServices()->workingDatabase();
}

} // namespace

ZYRX_DEFINE_MEMBERS(ZyDbEntity, ZyDbObject,
                    ZyRxClassSpec::longForm(0, 0, 0, L"ZYDBENTITY", L"ZYDB").withVersions(1, 1));

ZyDbEntity::ZyDbEntity() = default;

ZyDbObjectId ZyDbEntity::layerId() const
{
    assertReadEnabled();
    return mLayer;
}

std::wstring ZyDbEntity::layer() const
{
    assertReadEnabled();
    ZyDbObjectPointer<ZyDbSymbolTableRecord> record(mLayer, ZyDb::kForRead);
    return record ? record->getName() : std::wstring();
}

Hosk::ErrorStatus ZyDbEntity::setLayer(ZyDbObjectId layerId)
{
    if (layerId.isNull())
        return Hosk::eNullObjectId;
    return setProperty(mLayer, layerId);
}

Hosk::ErrorStatus ZyDbEntity::setLayer(const wchar_t* layerName)
{
    ZyDbDatabase* drawing = databaseFor(*this, nullptr);
    if (drawing == nullptr || layerName == nullptr)
        return Hosk::eKeyNotFound;
    ZyDbObjectPointer<ZyDbSymbolTable> layers(drawing->layerTableId(), ZyDb::kForRead);
    if (!layers)
        return layers.openStatus();
    ZyDbObjectId found;
    const Hosk::ErrorStatus status = layers->getAt(layerName, found);
    if (status != Hosk::eOk)
        return status;
    return setLayer(found);
}

std::int16_t ZyDbEntity::colorIndex() const
{
    assertReadEnabled();
    return mColorIndex;
}

Hosk::ErrorStatus ZyDbEntity::setColorIndex(std::int16_t colorIndex)
{
    constexpr std::int16_t kLowestIndex = ZyDb::kColorByBlock;
    constexpr std::int16_t kHighestIndex = ZyDb::kColorByLayer;
    if (colorIndex < kLowestIndex || colorIndex > kHighestIndex)
        return Hosk::eOutOfRange;
    return setProperty(mColorIndex, colorIndex);
}

ZyDbObjectId ZyDbEntity::linetypeId() const
{
    assertReadEnabled();
    return mLinetype;
}

Hosk::ErrorStatus ZyDbEntity::setLinetype(ZyDbObjectId linetypeId)
{
    if (linetypeId.isNull())
        return Hosk::eNullObjectId;
    return setProperty(mLinetype, linetypeId);
}

double ZyDbEntity::linetypeScale() const
{
    assertReadEnabled();
    return mLinetypeScale;
}

Hosk::ErrorStatus ZyDbEntity::setLinetypeScale(double scale)
{
    if (!(scale > 0.0))
        return Hosk::eInvalidInput;
    return setProperty(mLinetypeScale, scale);
}

ZyDb::LineWeight ZyDbEntity::lineWeight() const
{
    assertReadEnabled();
    return mLineWeight;
}

Hosk::ErrorStatus ZyDbEntity::setLineWeight(ZyDb::LineWeight weight)
{
    return setProperty(mLineWeight, weight);
}

ZyDb::Visibility ZyDbEntity::visibility() const
{
    assertReadEnabled();
    return mVisibility;
}

Hosk::ErrorStatus ZyDbEntity::setVisibility(ZyDb::Visibility visibility)
{
    if (visibility != ZyDb::kVisible && visibility != ZyDb::kInvisible)
        return Hosk::eInvalidInput;
    return setProperty(mVisibility, visibility);
}

void ZyDbEntity::setDatabaseDefaults(ZyDbDatabase* database)
{
    ZyDbDatabase* drawing = databaseFor(*this, database);
    if (drawing == nullptr)
        return;
    const ZyDbObjectId currentLayer = drawing->clayer().isNull() ? drawing->layerZero() : drawing->clayer();
    static_cast<void>(setProperty(mLayer, currentLayer));
    static_cast<void>(setProperty(mLinetype, drawing->byLayerLinetype()));
    static_cast<void>(setProperty(mColorIndex, static_cast<std::int16_t>(ZyDb::kColorByLayer)));
    static_cast<void>(setProperty(mLineWeight, ZyDb::kLnWtByLayer));
    static_cast<void>(setProperty(mLinetypeScale, 1.0));
}

Hosk::ErrorStatus ZyDbEntity::setPropertiesFrom(const ZyDbEntity* other)
{
    if (other == nullptr)
        return Hosk::eNullPointer;
    other->assertReadEnabled();
    Hosk::ErrorStatus status = setProperty(mLayer, other->mLayer);
    if (status == Hosk::eOk)
        status = setProperty(mLinetype, other->mLinetype);
    if (status == Hosk::eOk)
        status = setProperty(mLinetypeScale, other->mLinetypeScale);
    if (status == Hosk::eOk)
        status = setProperty(mColorIndex, other->mColorIndex);
    if (status == Hosk::eOk)
        status = setProperty(mLineWeight, other->mLineWeight);
    if (status == Hosk::eOk)
        status = setProperty(mVisibility, other->mVisibility);
    return status;
}

void ZyDbEntity::getEcs(ZyGeMatrix3d& ecs) const
{
    ecs.setToIdentity();
}

Hosk::ErrorStatus ZyDbEntity::transformBy(const ZyGeMatrix3d&)
{
    return Hosk::eNotApplicable;
}

Hosk::ErrorStatus ZyDbEntity::getTransformedCopy(const ZyGeMatrix3d& transform, std::unique_ptr<ZyDbEntity>& copy) const
{
    std::unique_ptr<ZyRxObject> duplicate(clone());
    auto* entity = ZyDbEntity::cast(duplicate.get());
    if (entity == nullptr)
        return Hosk::eNotImplemented;
    const Hosk::ErrorStatus status = entity->transformBy(transform);
    if (status != Hosk::eOk)
        return status;
    static_cast<void>(duplicate.release());
    copy.reset(entity);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbEntity::getGeomExtents(ZyDbExtents&) const
{
    return Hosk::eNoExtents;
}

Hosk::ErrorStatus ZyDbEntity::explode(EntityList&) const
{
    return Hosk::eNotApplicable;
}

Hosk::ErrorStatus ZyDbEntity::intersectWith(const ZyDbEntity* other, ZyDb::Intersect, std::vector<ZyGePoint3d>&) const
{
    return other == nullptr ? Hosk::eNullPointer : Hosk::eNotApplicable;
}

Hosk::ErrorStatus ZyDbEntity::getOsnapPoints(ZyDb::OsnapMode, std::int64_t, const ZyGePoint3d&, const ZyGePoint3d&,
                                             const ZyGeMatrix3d&, std::vector<ZyGePoint3d>&) const
{
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbEntity::getGripPoints(std::vector<ZyGePoint3d>&, std::vector<int>&, std::vector<int>&) const
{
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbEntity::moveGripPointsAt(const std::vector<int>& indices, const ZyGeVector3d&)
{
    // Without grips every index lies outside the list.
    return indices.empty() ? Hosk::eOk : Hosk::eInvalidInput;
}

Hosk::ErrorStatus ZyDbEntity::getStretchPoints(std::vector<ZyGePoint3d>& stretchPoints) const
{
    std::vector<int> osnapModes;
    std::vector<int> geometryIds;
    return getGripPoints(stretchPoints, osnapModes, geometryIds);
}

Hosk::ErrorStatus ZyDbEntity::moveStretchPointsAt(const std::vector<int>& indices, const ZyGeVector3d& offset)
{
    return moveGripPointsAt(indices, offset);
}

void ZyDbEntity::recordGraphicsModified(bool setModified)
{
    assertWriteEnabled(true, true);
    ZyDbObject::recordGraphicsModified(setModified);
}

bool ZyDbEntity::isWriteLocked() const
{
    if (mLayer.isNull())
        return false;
    ZyDbObjectPointer<ZyDbLayerTableRecord> layer(mLayer, ZyDb::kForRead);
    return layer && layer->isLocked();
}

Hosk::ErrorStatus ZyDbEntity::pmfInFields(ZyDbPmfFiler* filer)
{
    Hosk::ErrorStatus status = ZyDbObject::pmfInFields(filer);
    if (status != Hosk::eOk)
        return status;
    std::int16_t version = 0;
    status = ZyDbEntityFiling::readVersion(filer, currentVersion(), version);
    if (status != Hosk::eOk)
        return status;
    std::int16_t weight = 0;
    std::uint8_t visibility = 0;
    filer->readHardPointerId(&mLayer);
    filer->readHardPointerId(&mLinetype);
    filer->readDouble(&mLinetypeScale);
    filer->readInt16(&mColorIndex);
    filer->readInt16(&weight);
    filer->readUInt8(&visibility);
    mLineWeight = static_cast<ZyDb::LineWeight>(weight);
    mVisibility = visibility == ZyDb::kInvisible ? ZyDb::kInvisible : ZyDb::kVisible;
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbEntity::pmfOutFields(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = ZyDbObject::pmfOutFields(filer);
    if (status != Hosk::eOk)
        return status;
    ZyDbEntityFiling::writeVersion(filer, currentVersion());
    filer->writeHardPointerId(mLayer);
    filer->writeHardPointerId(mLinetype);
    filer->writeDouble(mLinetypeScale);
    filer->writeInt16(mColorIndex);
    filer->writeInt16(mLineWeight);
    filer->writeUInt8(mVisibility);
    return filer->filerStatus();
}
