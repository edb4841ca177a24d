/*
 * Turns messages about external reference placements into removals and rebuilds in the host
 * drawing's wall system manager. A message first passes a row of filters, and is then recorded,
 * held for an attach or carried out at once, depending on the state of the editor. Recorded
 * messages are replayed by processMessageForUndo, or used up by processMessageForRefEdit when
 * in-place editing ends. Rebuilds of already loaded drawings go through cleanupWhileProcessing,
 * which publishes the reference being worked on for the length of the call.
 */
#include "KalWallSystem/KalMsgWallSystem.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWallSystem/KalWsm.h"

#include "App/KalAppEditorServices.h"
#include "App/KalBaseServices.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbOpen.h"

#include <algorithm>

namespace {

// Appends the reference drawing of the block, when it has one.
void getXrefDatabaseForBTR(ZyDbObjectId blockId, std::vector<ZyDbDatabase*>& databases)
{
    const ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForRead);
    if (block.openStatus() != Hosk::eOk) {
        return;
    }
    // At most one drawing is added per call. A block that cannot be opened or has no reference
    // drawing leaves the list as it was, so callers test the size of the list.
    if (ZyDbDatabase* reference = block->xrefDatabase()) {
        databases.push_back(reference);
    }
}

// The drawing's own reference block and the reference blocks of every reference nested inside it.
void collectNestedXrefBlockIds(const ZyDbDatabase& database, std::vector<ZyDbObjectId>& ids)
{
    // A drawing without a reference block of its own adds nothing, and its nested references are
    // not searched either.
    if (database.xrefBlockId().isNull()) {
        return;
    }
    ids.push_back(database.xrefBlockId());
    std::vector<ZyDbDatabase*> nested;
    KalWsm::collectNestedXrefDatabases(database, nested);
    for (const ZyDbDatabase* drawing : nested) {
        if (!drawing->xrefBlockId().isNull()) {
            ids.push_back(drawing->xrefBlockId());
        }
    }
}

KalMsgWallSystem* messageObjectOf(const ZyDbDatabase* database)
{
    // Null when the service, the drawing's packet or the message object in it is absent; the
    // caller treats the three cases alike.
    const QuintorServices* services = QuintorServices::service();
    const KalDatabaseDataQuintor* data = services != nullptr ? services->getDatabaseData(database) : nullptr;
    return data != nullptr ? data->wallSystemMsgObject() : nullptr;
}

} // namespace

KalMsgWallSystem::KalMsgWallSystem()
{
    resetArraysForUndoProcessing();
}

KalMsgWallSystem::~KalMsgWallSystem() = default;

void KalMsgWallSystem::resetArraysForUndoProcessing()
{
    m_recordedReferences.clear();
    m_recordedBlocks.clear();
    m_recordedKinds.clear();
}

void KalMsgWallSystem::record(ZyDbObjectId reference, ZyDbObjectId block, std::int32_t kind)
{
    m_recordedReferences.push_back(reference);
    m_recordedBlocks.push_back(block);
    m_recordedKinds.push_back(kind);
}

void KalMsgWallSystem::cleanupWhileProcessing(ZyDbDatabase* database, ZyDbObjectId reference,
                                              const std::vector<ZyDbDatabase*>& references)
{
    // The reference can be read through processingReference() only while the cleanup runs.
    // Afterwards the null id again means that nothing is being processed.
    m_processingReference = reference;
    KalWsm::cleanupAlreadyLoadedXrefDatabases(database, references, false);
    m_processingReference = ZyDbObjectId();
}

void KalMsgWallSystem::message(int kind, const ZyDbObject* sender, int /*relationKind*/)
{
    const ZyDbBlockReference* reference = ZyDbBlockReference::cast(sender);
    ZyDbDatabase* database = reference != nullptr ? reference->database() : nullptr;
    if (database == nullptr) {
        return;
    }
    KalWsm* manager = QuintorServices::wsm(database);
    if (manager == nullptr || manager->isNotificationSuppressed()) {
        return;
    }
    const ZyDbObjectId ownerId = reference->blockId();
    const ZyDbObjectId blockId = reference->blockTableRecord();
    const ZyDbObjectId referenceId = reference->objectId();
    {
        // Only references placed directly in a layout count.
        const ZyDbObjectPointer<ZyDbBlockTableRecord> owner(ownerId, ZyDb::kForRead);
        if (owner.openStatus() != Hosk::eOk || !owner->isLayout()) {
            return;
        }
    }
    ZyDbDatabase* referenceDrawing = nullptr;
    {
        // The block is open only inside these braces, so it is closed again before any cleanup
        // below starts.
        const ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForRead);
        const bool isXref = block.openStatus() == Hosk::eOk && block->isFromExternalReference();
        // An erased reference goes on even if its block cannot be opened or is not external,
        // because the removal below needs only the two ids. The other kinds need a reference
        // drawing to rebuild from.
        if (kind != KalMessage::kErased && !isXref) {
            return;
        }
        if (isXref) {
            referenceDrawing = block->xrefDatabase();
        }
    }
    if (KalBaseServices::objRelGraph(database) == nullptr) {
        return;
    }
    std::vector<ZyDbDatabase*> references;
    if (kind != KalMessage::kErased) {
        if (referenceDrawing == nullptr) {
            return;
        }
        references.push_back(referenceDrawing);
    }
    const KalAppEditorServices& editor = KalAppEditorServices::instance();
    // Tested before reference editing: a message that arrives when both are active is recorded,
    // but does not push the suppression.
    if (editor.isUndoRunning()) {
        record(referenceId, blockId, kind);
        return;
    }
    if (editor.isReferenceEditActive()) {
        // One record is enough to name the edited block. There must be one before the push, since
        // processMessageForRefEdit pops the suppression only when it finds something recorded.
        if (m_recordedReferences.empty()) {
            record(referenceId, blockId, kind);
        }
        manager->pushSuppressNotification();
        return;
    }
    switch (kind) {
    case KalMessage::kModified:
        m_inProcessing = true;
        // The old placements go first, so that the rebuild does not add to stale ones. The
        // in-processing flag covers both steps.
        manager->removeAllReferencesForTopLevelReference(blockId, referenceId);
        cleanupWhileProcessing(database, referenceId, references);
        m_inProcessing = false;
        break;
    case KalMessage::kErased:
        // There is nothing to rebuild for an erased reference, but joints that its walls took part
        // in still have to be cleaned up without them.
        manager->removeAllReferencesForTopLevelReference(blockId, referenceId);
        manager->cleanupAllGraphJoints(true);
        break;
    case KalMessage::kUnerased:
        // No removal here, because the erase has already taken the placements out.
        cleanupWhileProcessing(database, referenceId, references);
        break;
    case KalMessage::kNew:
        // The reference's later messages reach this object too.
        if (KalObjRelGraph* relations = KalBaseServices::objRelGraph(database)) {
            relations->registerMsgObject(this, referenceId);
        }
        // A new reference is not cleaned up at this point. With recording on, it waits for
        // processMessageForXrefAttach.
        if (m_recordAttach) {
            m_attachReference = referenceId;
            m_attachDatabases = references;
        }
        break;
    default:
        break;
    }
}

void KalMsgWallSystem::processMessageForUndo()
{
    // The records stay in place, because processMessageForRefEdit needs them to find the edited
    // block.
    if (KalAppEditorServices::instance().isReferenceEditActive()) {
        return;
    }
    // The records are replayed in the order of arrival, and the order matters: erased followed by
    // unerased for one reference first removes its placements and then rebuilds them, while the
    // reverse would leave it without any.
    for (std::size_t index = 0; index < m_recordedReferences.size(); ++index) {
        const ZyDbObjectId referenceId = m_recordedReferences[index];
        const ZyDbObjectId blockId = m_recordedBlocks[index];
        const std::int32_t kind = m_recordedKinds[index];
        std::vector<ZyDbDatabase*> references;
        // Only ids were recorded, so the reference drawing is looked up afresh. If the block no
        // longer leads to one, everything but an erase is skipped.
        getXrefDatabaseForBTR(blockId, references);
        if (kind != KalMessage::kErased && references.empty()) {
            continue;
        }
        ZyDbDatabase* database = referenceId.database();
        KalWsm* manager = QuintorServices::wsm(database);
        if (manager == nullptr) {
            continue;
        }
        // Both skips above come before this line, so each switch to undo processing is matched by
        // the reset after the switch statement.
        manager->setUndoProcessing(true);
        switch (kind) {
        case KalMessage::kUnerased:
            cleanupWhileProcessing(database, referenceId, references);
            break;
        case KalMessage::kErased:
            manager->removeAllReferencesForTopLevelReference(blockId, referenceId);
            manager->cleanupAllGraphJoints(true);
            break;
        case KalMessage::kModified:
            manager->removeAllReferencesForTopLevelReference(blockId, referenceId);
            cleanupWhileProcessing(database, referenceId, references);
            break;
        default:
            break;
        }
        manager->setUndoProcessing(false);
    }
    resetArraysForUndoProcessing();
}

void KalMsgWallSystem::processMessageForXrefAttach(ZyDbDatabase* database)
{
    if (database == nullptr) {
        return;
    }
    // The reference and its drawings were stored together by the new-reference message. Both are
    // cleared afterwards, so a second call does not clean up the same drawings again.
    cleanupWhileProcessing(database, m_attachReference, m_attachDatabases);
    m_attachReference = ZyDbObjectId();
    m_attachDatabases.clear();
}

void KalMsgWallSystem::processMessageForRefEdit(ZyDbDatabase* host)
{
    KalWsm* manager = QuintorServices::wsm(host);
    if (manager == nullptr || m_recordedBlocks.empty()) {
        return;
    }
    manager->popSuppressNotification();
    // Reference editing records only into empty lists, so a second record must come from an undo.
    // The records are then dropped and nothing is rebuilt.
    if (m_recordedBlocks.size() > 1) {
        resetArraysForUndoProcessing();
        return;
    }
    std::vector<ZyDbDatabase*> references;
    getXrefDatabaseForBTR(m_recordedBlocks.front(), references);
    // The lookup adds one drawing at most, so this means that none was found. The suppression has
    // already ended by then.
    if (references.size() != 1) {
        // Kept for the next undo processing.
        return;
    }
    resetArraysForUndoProcessing();
    ZyDbDatabase* edited = references.front();
    std::vector<ZyDbObjectId> walls;
    if (KalObjRelGraph* relations = KalBaseServices::objRelGraph(edited)) {
        walls = relations->getObjectsOfType(KalDbWall::desc(), false, true);
    }
    const QuintorServices* services = QuintorServices::service();
    KalDatabaseDataQuintor* data = services != nullptr ? services->getDatabaseData(edited) : nullptr;
    if (data == nullptr) {
        return;
    }
    std::vector<ZyDbObjectId> xrefBlocks;
    collectNestedXrefBlockIds(*edited, xrefBlocks);
    // Placements of the edited drawing and of everything nested in it are removed before the
    // cleanup below builds them anew.
    for (const ZyDbObjectId block : xrefBlocks) {
        manager->removeAllReferencesToXrefBlockId(block);
    }
    // The edited drawing's packet lists its walls just for the length of the cleanup call, and the
    // list is emptied right after it.
    for (const ZyDbObjectId wall : walls) {
        data->readInWalls().append(wall);
    }
    KalWsm::cleanupNewXrefDatabases(host, references, false);
    data->readInWalls().clear();
}

bool KalMsgWallSystem::isThisInstanceOfBlockReferenceCurrentlyModified(ZyDbDatabase* database,
                                                                       ZyDbObjectId blockReference)
{
    const KalMsgWallSystem* listener = messageObjectOf(database);
    // While reference A is being processed, the answer is true for A and false for B. When nothing
    // is being processed, it is true for both.
    if (listener == nullptr || listener->m_processingReference.isNull()) {
        return true;
    }
    return listener->m_processingReference == blockReference;
}
