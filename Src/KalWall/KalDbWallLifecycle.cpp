// The wall's part in the drawing's life: what a close does, how messages of the objects it is tied to decide
// between modifying the wall and only drawing it again, and where a wall of a reference drawing is placed.
#include "KalWall/KalDbWall.h"

#include "KalOpening/KalDbOpeningBase.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/QuintorServices.h"
#include "KalWallStyles/KalDbWallModStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallSystem/KalWsm.h"
#include "KalWallUtils/KalWallUtils.h"

#include "App/KalAppEditorServices.h"
#include "App/KalBaseServices.h"
#include "App/KalDatabaseDataKalBase.h"
#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "Relations/KalMsgObject.h"
#include "Relations/KalObjReferenceMap.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbAssocClasses.h"
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbEditor.h"
#include "ZyDbOpen.h"
#include "ZyDbRegenQueue.h"

Hosk::ErrorStatus KalDbWall::subHandOverTo(ZyDbObject* newObject)
{
    if (const Hosk::ErrorStatus status = KalDbGeo::subHandOverTo(newObject); status != Hosk::eOk) {
        return status;
    }
    KalImpWall* wall = impAs<KalImpWall>();
    KalDbWall* replacement = KalDbWall::cast(newObject);
    KalImpWall* replacementWall = replacement != nullptr ? replacement->impAs<KalImpWall>() : nullptr;
    if (wall == nullptr || replacementWall == nullptr) {
        return Hosk::eOk;
    }
    replacementWall->setWallSystemManager(wall->wallSystemManager());
    replacementWall->setWallSystemGraph(wall->wallSystemGraph());
    replacementWall->sectionList() = std::move(wall->sectionList());
    wall->sectionList().clear();
    return Hosk::eOk;
}

void KalDbWall::subClose()
{
    KalDbGeo::subClose();
    if (isNotifying() || isOpenForNotify()) {
        return;
    }
    KalImpWall* wall = impAs<KalImpWall>();
    if (wall == nullptr) {
        return;
    }
    const bool handOff = handsOffToWallSystem();
    if (isNewObject() && isReallyClosing()) {
        // A new or cloned wall belongs to no graph yet, whatever it copied.
        wall->clearWallSystemData();
        if (KalWsm* manager = handOff ? QuintorServices::wsm(database()) : nullptr) {
            manager->updateWallInWsm(this);
        }
    } else if (isModified() && isReallyClosing()) {
        if (!wall->keepCaches() && !suppressRecompute()) {
            wall->resetCachedData();
            wall->updateMinMaxHeight();
        }
        if (handOff) {
            if (wall->styleDataToValidate()) {
                wall->validateWallStyleSpecificData();
                wall->setStyleDataToValidate(false);
            }
            KalWsm* manager = wall->wallSystemManager();
            if (manager == nullptr) {
                manager = QuintorServices::wsm(database());
            }
            // A wall seen through a block reference path is placed by the cleanup of that reference.
            const std::vector<ZyDbObjectId>& path = wall->blockRefPath();
            if (manager != nullptr && (path.empty() || path.front().isNull())) {
                manager->updateWallInWsm(this);
            }
        }
    }
    wall->setKeepCaches(false);
    wall->setOneTimeNoWsmUpdate(false);
}

bool KalDbWall::handsOffToWallSystem() const
{
    const KalImpWall* wall = impAsIs<KalImpWall>();
    if (wall->requiresInitialProcessing() || wall->oneTimeNoWsmUpdate() || suppressRecompute() ||
        KalAppEditorServices::instance().settings().holdBackWallUpdates) {
        return false;
    }
    if (const KalDatabaseDataKalBase* base = KalBaseServices::getDatabaseData(database());
        base != nullptr && base->suspensionStateHolds()) {
        return false;
    }
    const QuintorServices* services = QuintorServices::service();
    const KalDatabaseDataQuintor* data = services != nullptr ? services->getDatabaseData(database()) : nullptr;
    return data == nullptr || !data->containsInWallsCreatedFromDeprecation(objectId());
}

void KalDbWall::message(int kind, const ZyDbObject* sender, int relationKind)
{
    if (const KalDatabaseDataKalBase* base = KalBaseServices::getDatabaseData(database());
        base != nullptr && base->isSuspended(KalDatabaseDataKalBase::kMessages)) {
        return;
    }
    KalImpWall* wall = impAs<KalImpWall>();
    if (wall != nullptr && sender != nullptr) {
        if (relationKind == KalRelation::kMerged) {
            // A merged wall's change only shows again here.
            wall->setOneTimeNoWsmUpdate(true);
            KalDbEntity::recordForRegen();
        } else if (kind == KalMessage::kErased) {
            // An erased entity no longer interferes with the wall.
            if (ZyDbEntity::cast(sender) != nullptr && wall->interferingEntityCount() > 0) {
                const Hosk::ErrorStatus status = upgradeOpen();
                if (status == Hosk::eOk || status == Hosk::eWasOpenForWrite) {
                    static_cast<void>(impAs<KalImpWall>()->removeInterferingEntity(sender->objectId(), {}));
                    if (status == Hosk::eOk) {
                        static_cast<void>(downgradeOpen());
                    }
                }
            }
        } else if (kind == KalMessage::kModified) {
            if (KalDbEditInPlaceProfile::cast(sender) != nullptr) {
                // The user reshaped an edit profile of the in-place edit that runs on the wall.
                static_cast<void>(KalInplaceEditorUtils::handledModifiedMessageFromInplaceEditEntity(
                    sender, this, true, KalDbEditInPlaceProfile::desc()));
            } else if (sender->objectId() == wall->styleId()) {
                // The style as it is now, for the validation at the next close.
                wall->keepOpenStyle(const_cast<KalDbWallStyle*>(KalDbWallStyle::cast(sender)));
                wall->setOneTimeNoWsmUpdate(false);
                wall->setStyleDataToValidate(true);
            } else if (KalDbWallModStyle::cast(sender) != nullptr || relationKind == KalRelation::kAnchoredTo) {
                // A modifier style reshapes the wall, and an opening hosted by it changes it with it.
                wall->setOneTimeNoWsmUpdate(false);
            } else {
                wall->setOneTimeNoWsmUpdate(true);
            }
        }
    }
    KalDbGeo::message(kind, sender, relationKind);
}

void KalDbWall::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalDbGeo::getReferencedObjects(references);
    // The edit profiles of an in-place edit of the wall, so that their changes and erasures reach it.
    KalInplaceEditorUtils::getReferencedObjectsFromInplaceEditor(this, references);
}

void KalDbWall::recordForRegen()
{
    if (isErased()) {
        return;
    }
    KalImpWall* wall = const_cast<KalImpWall*>(impAsIs<KalImpWall>());
    const ZyDbObjectId id = objectId();
    const auto queueOnly = [&] {
        KalDbEntity::clearRegenCache();
        zydbQueueForRegen(&id, 1);
    };
    if (wall->oneTimeNoWsmUpdate()) {
        queueOnly();
        return;
    }
    const bool wasWritable = isWriteEnabled();
    const Hosk::ErrorStatus status = wasWritable ? Hosk::eWasOpenForWrite : upgradeOpen();
    if (status == Hosk::eWasNotifying || status == Hosk::eOnLockedLayer) {
        queueOnly();
        return;
    }
    if (status != Hosk::eOk && status != Hosk::eWasOpenForWrite) {
        return;
    }
    recordGraphicsModified(true);
    if (status == Hosk::eOk) {
        static_cast<void>(downgradeOpen());
    }
    wall->setOneTimeNoWsmUpdate(false);
}

void KalDbWall::owneeModified(const ZyDbObject*)
{
    KalDbEntity::recordForRegen();
}

void KalDbWall::owneeErased(const ZyDbObject*, bool)
{
    KalDbEntity::recordForRegen();
}

void KalDbWall::addPersistentReactor(ZyDbObjectId reactorId)
{
    // An associative dimension only follows the wall; the wall system need not hear of it.
    if (reactorId.objectClass() != nullptr && reactorId.objectClass()->isDerivedFrom(ZyDbDimAssoc::desc())) {
        impAs<KalImpWall>()->setOneTimeNoWsmUpdate(true);
    }
    KalDbGeo::addPersistentReactor(reactorId);
}

Hosk::ErrorStatus KalDbWall::removePersistentReactor(ZyDbObjectId reactorId)
{
    if (reactorId.objectClass() != nullptr && reactorId.objectClass()->isDerivedFrom(ZyDbDimAssoc::desc())) {
        impAs<KalImpWall>()->setOneTimeNoWsmUpdate(true);
    }
    return KalDbGeo::removePersistentReactor(reactorId);
}

void KalDbWall::getOpeningsFor(std::vector<ZyDbObjectId>& ids, bool includeCornerWindows) const
{
    // A wall in no drawing yet takes the drawing of its style.
    const ZyDbDatabase* drawing = database() != nullptr ? database() : styleId().database();
    KalObjRelGraph* graph = KalObjRelGraph::forDatabase(drawing);
    if (graph == nullptr) {
        return;
    }
    for (const KalObjReference& referrer : graph->getReferencesToMe(objectId(), true)) {
        if (referrer.kind != KalRelation::kAnchoredListed) {
            continue;
        }
        // An opening that undo holds open is still the wall's.
        ZyDbObjectPointer<KalDbOpeningBase> opening(referrer.id, ZyDb::kForRead);
        if (opening || opening.openStatus() == Hosk::eWasOpenForUndo) {
            ids.push_back(referrer.id);
        }
    }
    if (includeCornerWindows) {
        KalWallUtils::getConnectedCornerWindows(this, ids);
    }
}

Hosk::ErrorStatus KalDbWall::getNestedWallInsertTransformation(const ZyDbDatabase* hostDrawing,
                                                               ZyGeMatrix3d& transform) const
{
    const ZyDbDatabase* drawing = database();
    if (drawing == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    if (drawing == hostDrawing) {
        return Hosk::eNotApplicable;
    }
    // Outward from the reference drawing that holds the wall, through the first reference of each, until a
    // reference lies in the host drawing.
    ZyDbObjectId recordId = drawing->xrefBlockId();
    while (true) {
        std::vector<ZyDbObjectId> references;
        {
            ZyDbObjectPointer<ZyDbBlockTableRecord> record(recordId, ZyDb::kForRead);
            if (!record || record->getBlockReferenceIds(references, false) != Hosk::eOk || references.empty()) {
                return Hosk::eInvalidInput;
            }
        }
        ZyDbObjectPointer<ZyDbBlockReference> reference(references.front(), ZyDb::kForRead);
        if (!reference) {
            return Hosk::eInvalidInput;
        }
        // The block transform leaves the block's origin out; it is taken off here, once.
        ZyGePoint3d origin;
        {
            ZyDbObjectPointer<ZyDbBlockTableRecord> block(reference->blockTableRecord(), ZyDb::kForRead);
            if (!block) {
                return Hosk::eInvalidInput;
            }
            origin = block->origin();
        }
        transform = reference->blockTransform() * ZyGeMatrix3d::translation(ZyGePoint3d::kOrigin - origin) * transform;
        const ZyDbDatabase* outer = reference->database();
        if (outer == hostDrawing) {
            return Hosk::eOk;
        }
        if (outer == nullptr || outer->xrefBlockId().isNull()) {
            return Hosk::eInvalidInput;
        }
        recordId = outer->xrefBlockId();
    }
}
