// What the host's reference operations mean for the wall system: an attach records the new reference's
// placements for the listener of the host, a reload, unload or bind makes the host's graphs forget the
// placements of the reference's walls, a reload places those of the reloaded drawing once it is in, and the end
// of an undo or of in-place reference editing lets the listener process what it recorded meanwhile.
#include "App/QuintorApp.h"
#include "App/QuintorEventReactor.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/QuintorServices.h"
#include "KalWallSystem/KalMsgWallSystem.h"
#include "KalWallSystem/KalWsm.h"

#include "Utils/KalNoUndoScope.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbEditor.h"
#include "ZyDbEntityCodes.h"
#include "ZyDbOpen.h"

#include <vector>

namespace {

// The end of in-place reference editing, as the host reports it.
constexpr int kReferenceEditEvent = 2;

KalMsgWallSystem* getWallMessageObject(const ZyDbDatabase* database)
{
    const KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(database);
    return data != nullptr && database != nullptr ? data->wallSystemMsgObject() : nullptr;
}

// Attach and overlay: the listener records the new reference while the operation runs, and places the
// reference's walls once the reference is in.
void attachOrOverlay(ZyDbDatabase* host, int activity)
{
    KalMsgWallSystem* listener = getWallMessageObject(host);
    if (listener == nullptr) {
        return;
    }
    switch (activity) {
    case ZyDb::kXrefActivityBegin:
        listener->setRecordAttach(true);
        break;
    case ZyDb::kXrefActivityDone:
        listener->processMessageForXrefAttach(host);
        listener->setRecordAttach(false);
        break;
    case ZyDb::kXrefActivityAborted:
        listener->setRecordAttach(false);
        break;
    default:
        break;
    }
}

// The walls of references nested in the reference are placed through its inserts too, and go with its drawing:
// their placements are forgotten with its own while that drawing is still there to name their blocks.
void forgetReference(ZyDbDatabase* host, ZyDbObjectId blockId)
{
    KalWsm* manager = QuintorServices::wsm(host);
    if (manager == nullptr) {
        return;
    }
    manager->removeAllReferencesToXrefBlockId(blockId);
    std::vector<ZyDbDatabase*> nested;
    {
        const ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForRead);
        if (const ZyDbDatabase* drawing = block.openStatus() == Hosk::eOk ? block->xrefDatabase() : nullptr) {
            KalWsm::collectNestedXrefDatabases(*drawing, nested);
        }
    }
    for (const ZyDbDatabase* drawing : nested) {
        manager->removeAllReferencesToXrefBlockId(drawing->xrefBlockId());
    }
}

void cleanupJoints(ZyDbDatabase* host)
{
    if (KalWsm* manager = QuintorServices::wsm(host)) {
        manager->cleanupAllGraphJoints(true);
    }
}

} // namespace

void QuintorEventReactor::xrefSubcommandAttachItem(ZyDbDatabase* host, int activity, const std::wstring&,
                                                   const std::vector<ZyDbDatabase*>&)
{
    attachOrOverlay(host, activity);
}

void QuintorEventReactor::xrefSubcommandOverlayItem(ZyDbDatabase* host, int activity, const std::wstring&,
                                                    const std::vector<ZyDbDatabase*>&)
{
    attachOrOverlay(host, activity);
}

void QuintorEventReactor::xrefSubcommandReloadItem(ZyDbDatabase* host, int activity, ZyDbObjectId blockId,
                                                   const std::vector<ZyDbDatabase*>& references)
{
    if (activity == ZyDb::kXrefActivityBeforeOldDatabaseGoes && !references.empty()) {
        forgetReference(host, blockId);
    } else if (activity == ZyDb::kXrefActivityDone && !references.empty() && host != nullptr) {
        // The reloaded drawing is a new one, whose walls no insert has placed yet: they are placed as those of an
        // attached reference are, and the joints they left behind are cleaned even where none comes back. A
        // reload is no step of the host's undo, so what this writes in the host's walls and their openings is
        // kept out of it: an undo after the reload takes back the user's last change.
        const KalNoUndoScope noUndo(*host);
        KalWsm::cleanupAlreadyLoadedXrefDatabases(host, references, false);
        cleanupJoints(host);
    }
}

void QuintorEventReactor::xrefSubcommandUnloadItem(ZyDbDatabase* host, int activity, ZyDbObjectId blockId)
{
    if (activity == ZyDb::kXrefActivityDone) {
        cleanupJoints(host);
    } else if (activity == ZyDb::kXrefActivityBeforeOldDatabaseGoes) {
        forgetReference(host, blockId);
    }
}

void QuintorEventReactor::xrefSubcommandBindItem(ZyDbDatabase* host, int activity, ZyDbObjectId blockId)
{
    if (activity == ZyDb::kXrefActivityBeforeOldDatabaseGoes) {
        forgetReference(host, blockId);
    } else if (activity == ZyDb::kXrefActivityDone) {
        cleanupJoints(host);
    }
}

void QuintorApp::updateOnXrefEvents(ZyDbDatabase* database, int event)
{
    KalMsgWallSystem* listener = getWallMessageObject(database);
    if (listener == nullptr) {
        return;
    }
    if (event == kReferenceEditEvent) {
        listener->processMessageForRefEdit(database);
    } else if (event == ZyDbEditor::kUndoReferenceEvent) {
        listener->processMessageForUndo();
    }
}
