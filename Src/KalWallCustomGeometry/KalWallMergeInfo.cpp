/*
 * Keeps one soft reference from a wall record to the wall merged into it, and carries that id
 * through editing, copying, filing, auditing and reference collection. The edit paths go through
 * the parent: setWallId and the repair in audit both assert that the parent is open for write and
 * mark its references as modified before the id changes. An unset id is legal at rest, since audit
 * resets a broken reference to it, but verifyReferences reports it as bad.
 */
#include "KalWallCustomGeometry/KalWallMergeInfo.h"

#include "App/QuintorApp.h"
#include "KalWallCustomGeometry/KalWallCustomGeometryStrings.h"

#include "Objects/KalFiling.h"
#include "Relations/KalObjReferenceMap.h"
#include "Utils/KalAuditReport.h"
#include "Utils/KalEntityUtils.h"
#include "Utils/KalStatusReport.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbEntity.h"
#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 30;
// The merged wall lies in the record's drawing: one of another drawing would need a path to it.
constexpr bool kSameDrawing = true;

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallMergeInfo, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

Hosk::ErrorStatus KalWallMergeInfo::setWallId(ZyDbObjectId wallId)
{
    // The null test comes before the equality test, so an unset record that is given a null id
    // answers eNullObjectId and not eOk. Clearing the id is therefore done only in audit, which
    // writes m_wallId directly.
    if (wallId.isNull()) {
        return Hosk::eNullObjectId;
    }
    if (wallId == m_wallId) {
        return Hosk::eOk;
    }
    // The assertion and both records come before the assignment, while m_wallId still holds the
    // old id.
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
    // Without an entity as parent there is nothing to check the wall's drawing against, so the id
    // is left as it is.
    if (info == nullptr || ZyDbEntity::cast(dbParent()) == nullptr) {
        return Hosk::eOk;
    }
    // An unset wall is what the audit mends a broken one to.
    constexpr bool kAllowNull = true;
    const Hosk::ErrorStatus status =
        Kal::verifyEntityReference(dbParent(), m_wallId, nullptr, kAllowNull, false, kSameDrawing);
    if (status == Hosk::eOk) {
        return Hosk::eOk;
    }
    std::wstring label;
    QuintorApp::sStringFromResource(kBrokenMergedWallLabel, label, 0);
    Kal::printAuditError(info, nullptr, label, Kal::rxErrorStr(status), L"", L"");
    info->errorsFound(1);
    // The error is counted and printed in either mode; the id changes only when the audit is
    // allowed to fix.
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
    // setLastKind labels the entry added last, so it runs only when add took the id. Otherwise it
    // would relabel a reference that someone else put there.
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
    // The shallow check only asks whether a wall is named; the deep one opens it.
    const bool deep = fixErrors;
    // Below the base call, fixErrors only chooses the depth of the check; m_wallId is not changed
    // in either case.
    if (!deep) {
        return m_wallId.isNull() ? Hosk::eBadReferenceOrBlock : Hosk::eOk;
    }
    if (ZyDbEntity::cast(dbParent()) == nullptr) {
        return Hosk::eBadReferenceOrBlock;
    }
    // Unlike in audit, a null id is not allowed here, so an unset wall fails the deep check as it
    // does the shallow one. The different failure codes are folded into one.
    return Kal::verifyEntityReference(dbParent(), m_wallId, nullptr, false, false, kSameDrawing) == Hosk::eOk
               ? Hosk::eOk
               : Hosk::eBadReferenceOrBlock;
}
