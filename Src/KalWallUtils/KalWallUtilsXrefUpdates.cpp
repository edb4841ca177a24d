// The cleanup of the walls of external references whose block an undo changed, deferred to the end of the
// command, and the texts of the cleanup warnings.
#include "KalWallUtils/KalWallUtils.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/QuintorServices.h"
#include "KalWallPlan/KalWallPlanStrings.h"
#include "KalWallSystem/KalWsm.h"

#include "App/KalAppEditorServices.h"
#include "App/KalBaseServices.h"
#include "App/QuintorApp.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"

namespace {

// The key of the command-end callback.
constexpr const wchar_t* kXrefCleanupCallbackKey = L"KalWallUtils::XrefBlocksWallCleanupUpdate";

// The title of the cleanup warning that the wall's plan display gives when every section is bad, by its number.
constexpr int kAllSectionsBadTitle = 16046;
// The titles of the cleanup warnings, in the order the list gives them.
constexpr int kCleanupWarningNumbers[] = {kComponentNotClosedTitle,  kSingleComponentWallsCrossTitle,
                                          kNoCleanupSectionTitle,    kAllSectionsBadTitle,
                                          kComponentsDoNotMeetTitle, kCrossingAtStraightJointTitle};

bool& undoHookRunning()
{
    static bool running = false;
    return running;
}

// Switches a drawing's undo recording off for a scope and back on only when it was on.
class UndoRecordingOff {
public:
    explicit UndoRecordingOff(ZyDbDatabase* drawing) : m_drawing(drawing), m_wasOn(drawing->undoRecording())
    {
        m_drawing->disableUndoRecording(true);
    }
    ~UndoRecordingOff()
    {
        if (m_wasOn) {
            m_drawing->disableUndoRecording(false);
        }
    }
    UndoRecordingOff(const UndoRecordingOff&) = delete;
    UndoRecordingOff& operator=(const UndoRecordingOff&) = delete;

private:
    ZyDbDatabase* m_drawing;
    bool m_wasOn;
};

} // namespace

void KalWallUtils::updateXrefWallCleanupOnXRefBlock(ZyDbObjectId blockId)
{
    ZyDbDatabase* reference = nullptr;
    ZyDbDatabase* host = nullptr;
    {
        const ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForRead);
        if (block.openStatus() != Hosk::eOk || block->xrefDatabase() == nullptr) {
            return;
        }
        reference = block->xrefDatabase();
        host = block->database();
    }
    KalWsm* manager = host != nullptr ? QuintorServices::wsm(host) : nullptr;
    if (manager == nullptr) {
        return;
    }
    const UndoRecordingOff undoOff(host);
    manager->removeAllReferencesToXrefBlockId(blockId);
    // A host that is itself attached somewhere sends no messages to its dependants.
    const bool noDependentMessages = !host->xrefBlockId().isNull();
    KalWsm::cleanupAlreadyLoadedXrefDatabases(host, {reference}, noDependentMessages);
}

void KalWallUtils::updateRecordedXrefBlocksWallCleanup()
{
    ZyDbDatabase* drawing = zydbHostApplicationServices()->workingDatabase();
    KalDatabaseDataQuintor* data = drawing != nullptr ? KalDatabaseDataQuintor::instance(drawing) : nullptr;
    if (data == nullptr) {
        return;
    }
    std::vector<ZyDbObjectId> blocks;
    data->getXrefBlocksForWallCleanupUpdate(blocks);
    for (const ZyDbObjectId block : blocks) {
        ZyDbDatabase* blockDrawing = block.isNull() ? nullptr : block.database();
        if (blockDrawing == nullptr) {
            continue;
        }
        const UndoRecordingOff undoOff(blockDrawing);
        updateXrefWallCleanupOnXRefBlock(block);
    }
    data->resetXrefBlocksForWallCleanupUpdate();
}

void KalWallUtils::updateXrefWallCleanupWhileXRefBlockIsUnDoing(const ZyDbDatabase*, const ZyDbObject* object)
{
    if (undoHookRunning()) {
        return;
    }
    undoHookRunning() = true;
    const auto* block = ZyDbBlockTableRecord::cast(object);
    ZyDbDatabase* drawing = zydbHostApplicationServices()->workingDatabase();
    KalDatabaseDataQuintor* data = drawing != nullptr ? KalDatabaseDataQuintor::instance(drawing) : nullptr;
    if (block != nullptr && block->isUndoing() && block->xrefDatabase() != nullptr && data != nullptr) {
        data->recordXrefBlockForWallCleanupUpdate(block->objectId());
    }
    undoHookRunning() = false;
}

void KalWallUtils::addCommandEndCallbackForXrefBlocksWallCleanupUpdate()
{
    if (KalAppEditorServices* services = KalBaseServices::editorServices()) {
        services->addCommandEndCallback(kXrefCleanupCallbackKey,
                                        [](ZyDbDatabase*) { updateRecordedXrefBlocksWallCleanup(); });
    }
}

void KalWallUtils::removeCommandEndCallbackForXrefBlocksWallCleanupUpdate()
{
    if (KalAppEditorServices* services = KalBaseServices::editorServices()) {
        static_cast<void>(services->removeCommandEndCallback(kXrefCleanupCallbackKey));
    }
}

KalRmCStringArray KalWallUtils::getCleanupWarningMessages()
{
    static const KalRmCStringArray messages = [] {
        KalRmCStringArray filled;
        for (const int number : kCleanupWarningNumbers) {
            filled.add(QuintorApp::sStringFromResource(number, 0));
        }
        return filled;
    }();
    return messages;
}
