#include "Objects/KalDbEntity.h"

#include "Objects/KalFiling.h"
#include "Relations/KalMsgObject.h"
#include "Relations/KalObjReferenceMap.h"
#include "Relations/KalObjRelGraph.h"

KAL_DEFINE_MEMBERS(
    KalDbEntity, ZyDbCurve,
    ZyRxClassSpec::longForm(0, 0, 0, L"KAL_DB_ENTITY", L"").withVersions(KalVersion::kCurrent, KalVersion::kCurrent));

KalDbEntity::~KalDbEntity() = default;

void KalDbEntity::message(int kind, const ZyDbObject* sender, int relationKind)
{
    const bool erasedOrBack = kind == KalMessage::kErased || kind == KalMessage::kUnerased;
    const bool erasing = kind == KalMessage::kErased;
    if (relationKind == KalRelation::kAnchoredListed) {
        if (erasedOrBack) {
            ownerErased(sender, erasing);
        } else {
            ownerModified(sender);
        }
        return;
    }
    if (relationKind == KalRelation::kAnchoredTo) {
        if (erasedOrBack) {
            owneeErased(sender, erasing);
        } else {
            owneeModified(sender);
        }
        return;
    }
    // An anchored entity's own recordForRegen may modify nothing (a door only drops its caches), yet its host
    // must hear that it changed, so it records the change itself first.
    if (isAnchored()) {
        recordGraphicsChange();
    }
    recordForRegen();
}

void KalDbEntity::ownerModified(const ZyDbObject*) {}

void KalDbEntity::ownerErased(const ZyDbObject*, bool) {}

void KalDbEntity::owneeModified(const ZyDbObject*) {}

void KalDbEntity::owneeErased(const ZyDbObject*, bool) {}

void KalDbEntity::recordForRegen()
{
    clearRegenCache();
    if (isUndoing()) {
        return;
    }
    recordGraphicsChange();
}

bool KalDbEntity::recordGraphicsChange()
{
    if (isWriteEnabled()) {
        KalDbBase<ZyDbCurve>::recordGraphicsModified(true);
        return true;
    }
    if (upgradeOpen() != Hosk::eOk) {
        return false;
    }
    KalDbBase<ZyDbCurve>::recordGraphicsModified(true);
    static_cast<void>(downgradeOpen());
    return true;
}

void KalDbEntity::clearRegenCache()
{
    m_extents.reset();
}

void KalDbEntity::recordGraphicsModified(bool setModified)
{
    clearRegenCache();
    KalDbBase<ZyDbCurve>::recordGraphicsModified(setModified);
}

Hosk::ErrorStatus KalDbEntity::getWorldBody(Moldex::Body&) const
{
    return Hosk::eNotApplicable;
}

bool KalDbEntity::isAnchored() const
{
    return false;
}

void KalDbEntity::subClose()
{
    if (isReallyClosing() && isModified()) {
        m_extents.reset();
        if (KalObjRelGraph* graph = KalObjRelGraph::forDatabase(database())) {
            m_geometryVersion = graph->nextGeometryVersion();
        }
    }
    KalDbBase<ZyDbCurve>::subClose();
}

Hosk::ErrorStatus KalDbEntity::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbBase<ZyDbCurve>>(this, filer, [&] { filer->writeUInt64(m_geometryVersion); });
}

Hosk::ErrorStatus KalDbEntity::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbBase<ZyDbCurve>>(this, filer, [&](std::int16_t) {
        filer->readUInt64(&m_geometryVersion);
        // The counter of a reopened drawing starts above every version it holds.
        if (KalObjRelGraph* graph = KalObjRelGraph::forDatabase(database())) {
            graph->noteGeometryVersion(m_geometryVersion);
        }
    });
}
