/*
 * After walls are cleaned up during a COPY command, finds copied corner windows that no longer fit
 * their walls and records them in the drawing's packet for a later update. It gathers the openings
 * of the cleaned walls and the objects of the command, then checks each window that carries the
 * corner flag. A window is recorded if it lost its corner because a wall was left behind, or if it
 * turns onto a curved wall, which also prints a message.
 */
#include "KalWallSystem/KalWallCleanupReactorUpdateCornerWindowOnWall.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWall/KalDbWall.h"
#include "KalWallUtils/KalWallUtils.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalWindowCornerStrings.h"
#include "KalWindow/KalWindowUtils.h"
#include "KalWindow/KalWindowWallCornerInfo.h"

#include "App/KalAppEditorServices.h"
#include "App/KalBaseServices.h"
#include "App/QuintorApp.h"

#include "KalRmCString.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"
#include "ZyDbPrintSink.h"

#include <set>

namespace {

constexpr const wchar_t* kCopyCommand = L"COPY";

bool isCopyCommand(const std::wstring& name)
{
    return KalRmCString(name).CompareNoCase(kCopyCommand) == 0;
}

// The copy no longer turns a corner although its original does, and the original's walls were not both
// copied with it.
bool lostItsCorner(const KalDatabaseDataQuintor& data, ZyDbObjectId copyId, const std::set<ZyDbObjectId>& copied)
{
    // A window with no known copy source is never reported as having lost its corner.
    const ZyDbObjectId sourceId = data.getWindowCopySourceId(copyId);
    if (!sourceId.isValid()) {
        return false;
    }
    const ZyDbObjectPointer<KalDbWindow> source(sourceId, ZyDb::kForRead);
    const KalWindowWallCornerInfo* info = nullptr;
    if (source.openStatus() != Hosk::eOk || !source->isCornerWindow(info)) {
        return false;
    }
    // If the original joins walls A and B, copying the window with A alone gives true, and copying
    // it with both gives false.
    return !copied.contains(info->currentWallId) || !copied.contains(info->connectedWallId);
}

} // namespace

void KalWallCleanupReactorUpdateCornerWindowOnWall::wallsCleanuped(const ZyDbDatabase*,
                                                                   const std::vector<ZyDbObjectId>& walls)
{
    KalAppEditorServices* editor = KalBaseServices::editorServices();
    if (!KalWallUtils::getDoCornerWindowRegen() || editor == nullptr || !isCopyCommand(editor->commandName())) {
        return;
    }
    // An opening that two of the walls list comes twice.
    std::vector<ZyDbObjectId> openings;
    for (const ZyDbObjectId wallId : walls) {
        const ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead, true);
        if (wall.openStatus() == Hosk::eOk) {
            wall->getOpeningsFor(openings, false);
        }
    }
    if (openings.empty()) {
        return;
    }
    std::vector<ZyDbObjectId> commandObjects;
    // The status is ignored. With an empty list no wall counts as copied, so every copy that lost
    // its corner is recorded.
    static_cast<void>(editor->commandObjects(openings.front().database(), commandObjects));
    const std::set<ZyDbObjectId> copied(commandObjects.begin(), commandObjects.end());
    KalDatabaseDataQuintor* data =
        zydbHostApplicationServices() != nullptr
            ? KalDatabaseDataQuintor::instance(zydbHostApplicationServices()->workingDatabase())
            : nullptr;
    if (data == nullptr) {
        return;
    }
    for (const ZyDbObjectId openingId : openings) {
        const ZyDbObjectPointer<KalDbWindow> window(openingId, ZyDb::kForRead);
        if (window.openStatus() != Hosk::eOk || !window->getCornerWindowFlag()) {
            continue;
        }
        const KalWindowWallCornerInfo* info = nullptr;
        // A window can carry the corner flag without turning a corner now; only then is its
        // original consulted.
        if (!window->isCornerWindow(info)) {
            if (lostItsCorner(*data, openingId, copied)) {
                data->recordInvalidCornerWindowForCleanupUpdate(openingId);
            }
        } else if (KalWindowUtils::turnsOntoCurvedWall(*info)) {
            data->recordInvalidCornerWindowForCleanupUpdate(openingId);
            zyutPrintText(QuintorApp::sStringFromResource(kCornerWindowOnCurvedWall, 0).str());
        }
    }
}
