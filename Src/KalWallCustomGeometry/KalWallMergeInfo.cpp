#include "KalWallCustomGeometry/KalWallMergeInfo.h"

#include "App/QuintorApp.h"
#include "KalWallCustomGeometry/KalWallCustomGeometryStrings.h"

#include "Objects/KalFiling.h"
#include "Relations/KalObjReferenceMap.h"
#include "Utils/KalEntityUtils.h"

#include "HoskFormat.h"
#include "ZyDbAuditInfo.h"
#include "ZyDbEntity.h"
#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 30;

// Whether the id names a living entity; the status of the check.
Hosk::ErrorStatus verifyEntity(ZyDbObjectId id)
{
    return Kal::verifySymbolReference(id, ZyDbEntity::desc(), false, false);
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallMergeInfo, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

Hosk::ErrorStatus KalWallMergeInfo::setWallId(ZyDbObjectId wallId)
{
    if (wallId.isNull()) {
        return Hosk::eNullObjectId;
    }
    if (wallId == m_wallId) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kWallIdParam, desc());
    recordParentReferencesModified();
    m_wallId = wallId;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallMergeInfo::copyFrom(const ZyRxObject* source)
{
    static_cast<void>(KalImpObj::copyFrom(source));
    const KalWallMergeInfo* other = cast(source);
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_wallId = other->m_wallId;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallMergeInfo::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] { filer->writeSoftPointerId(m_wallId); });
}

Hosk::ErrorStatus KalWallMergeInfo::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) { filer->readSoftPointerId(&m_wallId); });
}

Hosk::ErrorStatus KalWallMergeInfo::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalImpObj::audit(info));
    if (info == nullptr || ZyDbEntity::cast(dbParent()) == nullptr) {
        return Hosk::eOk;
    }
    const Hosk::ErrorStatus status = verifyEntity(m_wallId);
    if (status == Hosk::eOk) {
        return Hosk::eOk;
    }
    std::wstring label;
    QuintorApp::sStringFromResource(kBrokenMergedWallLabel, label, 0);
    info->printError(label, Hosk::format(L"status %d", static_cast<int>(status)), L"", L"");
    info->errorsFound(1);
    if (info->fixErrors()) {
        assertParentWriteEnabled();
        recordParentReferencesModified();
        m_wallId = ZyDbObjectId();
        info->errorsFixed(1);
    }
    return Hosk::eOk;
}

void KalWallMergeInfo::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalImpObj::getReferencedObjects(references);
    if (references.add(m_wallId)) {
        static_cast<void>(references.setLastKind(KalRelation::kMerged));
    }
}

Hosk::ErrorStatus KalWallMergeInfo::verifyReferences(bool fixErrors)
{
    const Hosk::ErrorStatus status = KalImpObj::verifyReferences(fixErrors);
    if (status != Hosk::eOk) {
        return status;
    }
    if (ZyDbEntity::cast(dbParent()) == nullptr) {
        return Hosk::eBadReferenceOrBlock;
    }
    return verifyEntity(m_wallId) == Hosk::eOk ? Hosk::eOk : Hosk::eBadReferenceOrBlock;
}
