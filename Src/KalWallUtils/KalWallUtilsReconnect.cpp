// Edits around the cleanup: the delayed reconnection of walls whose baselines an associative action changed,
// extending one wall to meet another, and the cleanup radius at one end of a wall.
#include "KalWallUtils/KalWallUtils.h"

#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleOverride.h"
#include "KalWallUtils/KalWallEndConnectionInfo.h"
#include "KalWallUtils/KalWallUtilsStrings.h"
#include "KalWindow/KalWindowUtils.h"

#include "App/KalAppEditorServices.h"
#include "App/KalBaseServices.h"
#include "App/QuintorApp.h"
#include "Constraints/KalConstraintUtils.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeIntersect.h"

#include "ZyDbEditor.h"
#include "ZyDbOpen.h"
#include "ZyDbPrintSink.h"
#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"

#include <algorithm>

namespace {

// The records waiting for reconnection, in the order they were made; process-wide, on the document thread.
std::vector<std::unique_ptr<KalWallEndConnectionInfo>>& delayedRecords()
{
    static std::vector<std::unique_ptr<KalWallEndConnectionInfo>> records;
    return records;
}

bool& reconnectionSuspended()
{
    static bool suspended = false;
    return suspended;
}

// The id that stands for the wall: its own, or for a wall in no drawing the one it was given.
ZyDbObjectId standingId(const KalDbWall& wall)
{
    return !wall.objectId().isNull() ? wall.objectId() : wall.nonResidentId();
}

bool isWallAlreadyRecordedForDelayReconnect(ZyDbObjectId wallId)
{
    return std::any_of(delayedRecords().begin(), delayedRecords().end(), [wallId](const auto& record) {
        return !record->mainWallId().isNull() && record->mainWallId() == wallId;
    });
}

// The wall's line for the cleanup: its baseline, or its centre line when it cleans up along that.
std::unique_ptr<ZyGeCurve3d> referenceCurve(const KalDbWall& wall, bool& styleMissing)
{
    styleMissing = false;
    if (wall.useJustificationLineForCleanups()) {
        return wall.baseCurve(false);
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(wall.wallImp()->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        styleMissing = true;
        return nullptr;
    }
    return wall.centerCurve(style.object());
}

} // namespace

void KalWallUtils::recordWallForDelayReconnect(KalDbWall* wall, bool dontUpdateMainWall)
{
    if (wall == nullptr || reconnectionSuspended() || isWallAlreadyRecordedForDelayReconnect(standingId(*wall))) {
        return;
    }
    auto record = std::make_unique<KalWallEndConnectionInfo>();
    record->setupConnectionInfo(wall, false);
    record->setDontUpdateMainWall(dontUpdateMainWall);
    delayedRecords().push_back(std::move(record));
}

void KalWallUtils::delayReconnectWall()
{
    std::vector<std::unique_ptr<KalWallEndConnectionInfo>>& records = delayedRecords();
    if (reconnectionSuspended() || records.empty()) {
        return;
    }
    // Taken out first, since reconnecting closes walls; what their reactions record meanwhile is dropped too.
    const std::vector<std::unique_ptr<KalWallEndConnectionInfo>> waiting = std::move(records);
    records.clear();
    for (auto record = waiting.rbegin(); record != waiting.rend(); ++record) {
        if ((*record)->mainWallId().isNull()) {
            continue;
        }
        (*record)->reconnectAfterWallModification();
        // Inside the constraint evaluation the moved walls regenerate once more, after its first round.
        if (KalConstraintUtils::isActionEvaluationInProgress()) {
            for (const ZyDbObjectId id : (*record)->wallsToRegenerate()) {
                KalConstraintUtils::recordForDelayRegen2ndRound(id);
            }
        }
    }
    // Corner windows follow the walls that the reconnection cleaned up, unless the editor holds them back.
    if (KalBaseServices::editorServices()->settings().countQuery <= 0) {
        KalWindowUtils::regenCornerWindowForCleanupedWalls();
    }
    records.clear();
}

void KalWallUtils::disableWallAutoReconnect()
{
    reconnectionSuspended() = true;
}

void KalWallUtils::enableWallAutoReconnect()
{
    reconnectionSuspended() = false;
}

bool KalWallUtils::hasWallNeedToBeReconnected()
{
    return !reconnectionSuspended() && !delayedRecords().empty();
}

int KalWallUtils::extendWallToWall(ZyDbObjectId wallId, const ZyGePoint3d& pickPoint, ZyDbObjectId targetId,
                                   const ZyGePoint3d& targetPoint)
{
    std::unique_ptr<ZyGeCurve3d> targetCurve;
    {
        const ZyDbObjectPointer<KalDbWall> target(targetId, ZyDb::kForNotify);
        if (target.openStatus() != Hosk::eOk) {
            return kNotExtended;
        }
        bool styleMissing = false;
        targetCurve = referenceCurve(*target.object(), styleMissing);
        if (styleMissing) {
            return kNotExtended;
        }
    }
    ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForWrite);
    if (wall.openStatus() != Hosk::eOk) {
        return kNotExtended;
    }
    const ZyGeMatrix3d ecs = wall->ecs();
    const ZyGeMatrix3d toWall = ecs.inverse();
    bool styleMissing = false;
    std::unique_ptr<ZyGeCurve3d> ownCurve = referenceCurve(*wall.object(), styleMissing);
    if (styleMissing || ownCurve == nullptr || targetCurve == nullptr) {
        return kNotExtended;
    }
    ownCurve->transformBy(toWall);
    targetCurve->transformBy(toWall);
    const std::unique_ptr<ZyGeCurve2d> ownFlat = Kal::get2dCurveFrom3d(*ownCurve);
    const std::unique_ptr<ZyGeCurve2d> targetFlat = Kal::get2dCurveFrom3d(*targetCurve);
    if (ownFlat == nullptr || targetFlat == nullptr) {
        return kNotExtended;
    }
    const std::unique_ptr<ZyGeCurve2d> ownLine = Kal::unboundCurveCopy(*ownFlat);
    const std::unique_ptr<ZyGeCurve2d> targetLine = Kal::unboundCurveCopy(*targetFlat);
    int count = 0;
    ZyGePoint2d first;
    ZyGePoint2d second;
    if (ownLine == nullptr || targetLine == nullptr ||
        !KalGeIntersect::intersectCurves(*ownLine, *targetLine, count, first, second)) {
        count = 0;
    }
    if (count == 0) {
        zyutPrintf(L"%s", QuintorApp::sStringFromResource(kWallsDoNotMeet, 0).c_str());
        return kNotExtended;
    }
    const auto toWorld = [&ecs](const ZyGePoint2d& point) { return Kal::point2dTo3d(point).transformBy(ecs); };
    ZyGePoint3d meeting = toWorld(first);
    if (count == 2) {
        const ZyGePoint3d other = toWorld(second);
        if (other.distanceTo(targetPoint) < meeting.distanceTo(targetPoint)) {
            meeting = other;
        }
        count = 1;
    }
    if (count != 1) {
        return kNotExtended;
    }
    // The picked end stays; the other one goes to the meeting point.
    const bool moveStart = pickPoint.distanceTo(wall->endPoint()) < pickPoint.distanceTo(wall->startPoint());
    if (wall->extend(moveStart, meeting) != Hosk::eOk) {
        return kNotExtended;
    }
    return moveStart ? kStartMoved : kEndMoved;
}

Hosk::ErrorStatus KalWallUtils::setWallStartCleanupRadiusOverride(KalDbWall* wall, double radius, bool atStart)
{
    if (wall == nullptr) {
        return Hosk::eInvalidInput;
    }
    const KalWallStyleOverride::Location end = atStart ? KalWallStyleOverride::kStart : KalWallStyleOverride::kEnd;
    for (int index = 0; index < wall->wallStyleOverrideCount(); ++index) {
        auto* radiusOverride = KalWallCleanupRadiusOverride::cast(wall->getWallStyleOverrideAt(index));
        if (radiusOverride != nullptr && radiusOverride->jointLocation() == end) {
            return radiusOverride->setCleanupRadius(radius);
        }
    }
    auto made = std::make_unique<KalWallCleanupRadiusOverride>();
    if (const Hosk::ErrorStatus status = made->setJointLocation(end); status != Hosk::eOk) {
        return status;
    }
    if (const Hosk::ErrorStatus status = made->setCleanupRadius(radius); status != Hosk::eOk) {
        return status;
    }
    std::unique_ptr<KalWallStyleOverride> added = std::move(made);
    return wall->addWallStyleOverride(added);
}
