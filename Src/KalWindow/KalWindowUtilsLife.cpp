// How corner windows follow their walls: they are placed again after the walls were cleaned up, copied or
// moved, and removed when that fails or when they would turn onto a curved wall.
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalWindowCornerStrings.h"
#include "KalWindow/KalWindowUtils.h"
#include "KalWindow/KalWindowWallCornerInfo.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWall/KalDbWall.h"
#include "KalWallUtils/KalWallUtils.h"

#include "App/KalAppEditorServices.h"
#include "App/KalBaseServices.h"
#include "App/QuintorApp.h"
#include "Relations/KalObjectId.h"

#include "KalRmCString.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"
#include "ZyDbPrintSink.h"
#include "ZyGeContext.h"
#include "ZyGeCurve3d.h"
#include "ZyGeLine3d.h"

#include <algorithm>
#include <set>

namespace {

constexpr const wchar_t* kCopyCommand = L"COPY";
constexpr const wchar_t* kMoveCommand = L"MOVE";

// Case is ignored, so "Copy" and "COPY" both match the expected name.
bool sameCommand(const std::wstring& name, const wchar_t* expected)
{
    return KalRmCString(name).CompareNoCase(expected) == 0;
}

// The ids in their first order, each once.
std::vector<ZyDbObjectId> distinct(const std::vector<ZyDbObjectId>& ids)
{
    std::vector<ZyDbObjectId> result;
    std::set<ZyDbObjectId> seen;
    for (const ZyDbObjectId id : ids) {
        // The insert reports false for an id that is already in the set, so A, B, A comes out as
        // A, B. The vector keeps the order, which the sorted set alone would lose.
        if (seen.insert(id).second) {
            result.push_back(id);
        }
    }
    return result;
}

// The upgrade to write that also succeeds on an object open for write already; downgrades at the end of the
// scope only what it upgraded.
class WriteUpgrade {
public:
    explicit WriteUpgrade(ZyDbObject& object)
        : m_object(object), m_status(object.isWriteEnabled() ? Hosk::eWasOpenForWrite : object.upgradeOpen())
    {
    }
    ~WriteUpgrade()
    {
        // Only a successful upgradeOpen leaves eOk here. The erased test matters because
        // cleanupInvalidCornerWindow erases the object while this upgrade is still alive.
        if (m_status == Hosk::eOk && !m_object.isErased()) {
            static_cast<void>(m_object.downgradeOpen());
        }
    }
    // A copy would downgrade the same object a second time.
    WriteUpgrade(const WriteUpgrade&) = delete;
    WriteUpgrade& operator=(const WriteUpgrade&) = delete;
    bool succeeded() const { return m_status == Hosk::eOk || m_status == Hosk::eWasOpenForWrite; }

private:
    ZyDbObject& m_object;
    Hosk::ErrorStatus m_status;
};

// The wall's width at the height, taken in the wall's coordinates; the nominal width where it has none.
double wallWidthAtHeight(const KalDbWall& wall, const ZyGePoint3d& point)
{
    // The point is copied first because transformBy changes the object it is called on. In the
    // wall's coordinates z is the elevation that the width lookup expects.
    const ZyGePoint3d local = ZyGePoint3d(point).transformBy(wall.getEcsInverse());
    const double width = wall.widthAtElevation(local.z);
    return std::fabs(width) <= ZyGeContext::gTol.equalPoint() ? wall.width() : width;
}

void printCurvedWallRemoval()
{
    zyutPrintText(QuintorApp::sStringFromResource(kCornerWindowOnCurvedWall, 0).str());
}

} // namespace

// False when either wall cannot be opened, so regenCornerWindows erases a window on this ground
// only after it has read both walls and found one curved.
bool KalWindowUtils::turnsOntoCurvedWall(const KalWindowWallCornerInfo& info)
{
    const ZyDbObjectPointer<KalDbWall> current(info.currentWallId, ZyDb::kForRead);
    const ZyDbObjectPointer<KalDbWall> connected(info.connectedWallId, ZyDb::kForRead);
    if (current.openStatus() != Hosk::eOk || connected.openStatus() != Hosk::eOk) {
        return false;
    }
    return current->isArcWall() || connected->isArcWall();
}

// The id is cleared first, so a null window, a window without an anchor and an anchor of another
// kind all give a null id. Callers rely on that and test isNull.
void KalWindowUtils::getAnchoredWallId(const KalDbWindow* window, ZyDbObjectId& id)
{
    id = ZyDbObjectId();
    if (window == nullptr) {
        return;
    }
    if (KalDbAnchor* anchor = window->openAnchor()) {
        if (const auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor)) {
            id = wallAnchor->singleReferenceId();
        }
        // Closes the anchor even when the cast failed, since openAnchor has opened it in either
        // case.
        window->closeAnchor(anchor);
    }
}

// Answers false only for a null window or while the wall still needs its initial processing. A
// window whose wall is missing or cannot be opened counts as ready, because there is nothing to
// wait for.
bool KalWindowUtils::isCornerWindowReadyForDrawing(const KalDbWindow* window)
{
    if (window == nullptr) {
        return false;
    }
    ZyDbObjectId wallId;
    getAnchoredWallId(window, wallId);
    const ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead);
    if (wallId.isNull() || wall.openStatus() != Hosk::eOk) {
        return true;
    }
    return !KalWallUtils::isWallRequiresInitialProcessing(wall.object());
}

// Erases the window if the data of the working database lists it as an invalid corner window. A
// window that isn't listed is left untouched.
void KalWindowUtils::cleanupInvalidCornerWindow(const KalDbWindow* window)
{
    if (window == nullptr || zydbHostApplicationServices() == nullptr) {
        return;
    }
    KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(zydbHostApplicationServices()->workingDatabase());
    if (data == nullptr || !data->isInvalidCornerWindow(window->objectId())) {
        return;
    }
    auto* writable = const_cast<KalDbWindow*>(window);
    const WriteUpgrade upgrade(*writable);
    // The list entry goes only after the erase has succeeded, so a window that could not be
    // upgraded or erased stays listed and a later call can try again.
    if (upgrade.succeeded() && writable->erase() == Hosk::eOk) {
        static_cast<void>(data->removeInvalidCornerWindow(window->objectId()));
    }
}

// Works in two passes: first it gathers the flagged windows of the walls, then it opens each
// window for write. Each wall is closed again at the end of its turn in the first loop, before
// regeneration has to open walls itself.
void KalWindowUtils::regenCornerWindows(const std::vector<ZyDbObjectId>& wallIds)
{
    std::vector<ZyDbObjectId> windows;
    for (const ZyDbObjectId wallId : distinct(wallIds)) {
        // The last argument lets erased walls be opened too, so their windows are still
        // regenerated, or erased when that fails.
        ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead, true);
        if (wall.openStatus() == Hosk::eOk) {
            static_cast<void>(KalWallUtils::getWindowsWithCornerWindowFlag(wall.object(), windows));
        }
    }
    // Both walls of a corner may be in the list and report the same window, which must not be
    // regenerated twice.
    for (const ZyDbObjectId windowId : distinct(windows)) {
        ZyDbObjectPointer<KalDbWindow> window(windowId, ZyDb::kForWrite);
        if (window.openStatus() != Hosk::eOk || window->isUndoing()) {
            continue;
        }
        // A window that can no longer be placed is erased without a message; the curved wall case
        // below does print one.
        if (!window->regenerateCornerWindow()) {
            static_cast<void>(window->erase());
            continue;
        }
        const KalWindowWallCornerInfo* info = nullptr;
        // The order of the two tests matters: info is set only when isCornerWindow succeeds, and
        // it points to a record that the window owns. Asking after the regeneration means the
        // walls of the new place are judged.
        if (window->isCornerWindow(info) && turnsOntoCurvedWall(*info)) {
            static_cast<void>(window->erase());
            printCurvedWallRemoval();
        }
        window->recordForRegen();
    }
}

void KalWindowUtils::regenCornerWindowForCleanupedWalls()
{
    if (zydbHostApplicationServices() == nullptr) {
        return;
    }
    const KalDatabaseDataQuintor* data =
        KalDatabaseDataQuintor::instance(zydbHostApplicationServices()->workingDatabase());
    if (data == nullptr) {
        return;
    }
    regenCornerWindows(data->getDistinctCleanedUpWallIds());
}

// Finds the corner from the anchored wall and its single connected wall, sets the window's width
// from the two legs and returns the new insertion point on the wall's base line. The window must
// be open for write because of setWidth. On false the location keeps its value.
bool KalWindowUtils::calculateCornerWindowLocation(KalDbWindow* window, ZyGePoint3d& location)
{
    if (window == nullptr || !window->getCornerWindowFlag()) {
        return false;
    }
    ZyDbObjectId wallId;
    bool anchorFlip = false;
    if (KalDbAnchor* anchor = window->openAnchor()) {
        if (const auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor)) {
            wallId = wallAnchor->singleReferenceId();
            anchorFlip = wallAnchor->flipX();
        }
        window->closeAnchor(anchor);
    }
    ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead);
    if (wallId.isNull() || wall.openStatus() != Hosk::eOk) {
        return false;
    }
    const bool atStart = window->isCornerAtWallStart();
    // The two flags cancel each other: an unflipped anchor with the corner at the wall's start
    // gives true, and so does a flipped anchor with the corner at the end.
    const bool flip = anchorFlip != atStart;
    const ZyGePoint3d current = window->location();

    KalObjectId connectedId;
    ZyGeVector3d currentDirection;
    ZyGeVector3d connectedDirection;
    bool currentJoinsAtStart = false;
    bool connectedJoinsAtStart = false;
    if (!KalWallUtils::getSingleConnectedWall(wall.object(), atStart, connectedId, currentDirection, connectedDirection,
                                              currentJoinsAtStart, connectedJoinsAtStart)) {
        return false;
    }
    const ZyDbObjectPointer<KalDbWall> connected(connectedId.id, ZyDb::kForRead);
    ZyGePoint3d corner;
    if (connected.openStatus() != Hosk::eOk ||
        !KalWallUtils::getConnectedWallCenterCurveJointPoint(wall.object(), connected.object(), atStart, corner)) {
        return false;
    }
    // Puts the corner at the window's elevation, so that the calculation below stays in one
    // horizontal plane.
    corner.z = current.z;

    double currentExtension = 0.0;
    double connectedExtension = 0.0;
    if (!getWallCornerExtendedLength(
            corner, currentDirection, connectedDirection, wallWidthAtHeight(*wall.object(), current),
            wallWidthAtHeight(*connected.object(), current), currentExtension, connectedExtension)) {
        return false;
    }
    double currentLeg = 0.0;
    double connectedLeg = 0.0;
    window->getCornerWindowLegWidths(currentLeg, connectedLeg);
    const double frame = std::max(window->frameWidth(), 0.0);
    const std::int32_t measureType = window->cornerWindowWidthMeasureType();
    // With legs of 1000 and 800 and extensions of 100 each, subtracting gives 900 and 700 and
    // adding gives 1100 and 900. Other measure types keep the legs as they are.
    if (measureType == KalImpWindow::kMeasureSubtractExtension) {
        currentLeg -= currentExtension;
        connectedLeg -= connectedExtension;
    } else if (measureType == KalImpWindow::kMeasureAddExtension) {
        currentLeg += currentExtension;
        connectedLeg += connectedExtension;
    }
    const bool rough = window->storingRoughDimensions();
    // Keeps a leg from turning negative: 80 less an extension of 100 becomes 0, or the frame width
    // when rough dimensions are stored.
    const double smallest = rough ? frame : 0.0;
    currentLeg = std::max(currentLeg, smallest);
    connectedLeg = std::max(connectedLeg, smallest);
    if (window->setWidth(currentLeg + connectedLeg) != Hosk::eOk) {
        return false;
    }
    // Added after setWidth, so the frame moves the unflipped insertion point but does not widen
    // the window.
    if (!rough) {
        currentLeg += frame;
    }

    const ZyGeVector3d along = currentDirection.normal();
    // The direction leads away from the joint. With the corner at x = 0, the direction +X, a
    // current leg of 950 including the frame and a connected leg of 700, the point lies at 950, or
    // at -700 when flipped, which is beyond the end of the wall.
    const ZyGePoint3d placed = flip ? corner - along * connectedLeg : corner + along * currentLeg;
    const std::unique_ptr<ZyGeCurve3d> base = wall->baseCurve(false);
    ZyGePoint3d baseStart;
    ZyGePoint3d baseEnd;
    if (base == nullptr || !base->hasStartPoint(baseStart) || !base->hasEndPoint(baseEnd)) {
        return false;
    }
    ZyGePoint3d onBase;
    if (wall->isArcWall()) {
        onBase = base->closestPointTo(placed);
    } else {
        // The endless line is used because a flipped point lies past the wall's end, and a bounded
        // curve would pull it back to that end.
        onBase = ZyGeLine3d(baseStart, baseEnd).closestPointTo(placed);
    }
    location = ZyGePoint3d(onBase.x, onBase.y, current.z);
    return true;
}

// Acts only during the copy and move commands. The location comes in as the point the window was
// brought to and goes out as the point on the wall that fits the corner.
bool KalWindowUtils::updateCornerWindowAfterRelocation(KalDbWindow* window, ZyDbObjectId wallId, ZyGePoint3d& location)
{
    KalAppEditorServices* editor = KalBaseServices::editorServices();
    if (editor == nullptr || window == nullptr) {
        return false;
    }
    const std::wstring command = editor->commandName();
    if (!sameCommand(command, kCopyCommand) && !sameCommand(command, kMoveCommand)) {
        return false;
    }
    if (!window->getCornerWindowFlag()) {
        return false;
    }
    const ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead);
    if (wall.openStatus() != Hosk::eOk) {
        return false;
    }
    // Must come before the corner side is set and last until the return, since
    // calculateCornerWindowLocation changes the width as well.
    const WriteUpgrade upgrade(*window);
    if (!upgrade.succeeded()) {
        return false;
    }
    // A tie puts the corner at the wall's end.
    window->setIsCornerAtWallStart(location.distanceTo(wall->startPoint()) < location.distanceTo(wall->endPoint()));
    // Relies on the corner side set just above, which decides the wall end at which the connected
    // wall is looked up.
    return calculateCornerWindowLocation(window, location);
}
