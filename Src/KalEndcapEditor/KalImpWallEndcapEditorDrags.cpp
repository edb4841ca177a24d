// The endcap editor's bookkeeping of grip drags, of several components dragged at once, and the replacement of
// a component's endcap by a polyline that the user drew.
#include "KalEndcapEditor/KalImpWallEndcapEditor.h"

#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalEndcapEditor/KalWallEndcapEditorComponent.h"

#include "KalWall/KalDbWall.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"

#include "ZyDbOpen.h"
#include "ZyDbPolyline.h"

#include <algorithm>

namespace {

// Read afresh on each call, so the comparisons below follow the global tolerance as it stands at
// that moment.
double tolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

bool liesOn(const KalGePolyline2d& polyline, const ZyGePoint2d& point)
{
    // An empty polyline has no distance to measure and answers false. The neighbour polylines
    // tested in replaceEndcapComponentAt can be empty, so the count has to be checked first.
    return polyline.count() > 0 && polyline.getMinimumDistanceTo(point) <= tolerance();
}

ZyGePoint2d mapped(const ZyGePoint2d& point, const ZyGeMatrix2d& transform)
{
    // transformBy changes a point in place. Working on a copy leaves the caller's point in its own
    // coordinate system.
    ZyGePoint2d result = point;
    result.transformBy(transform);
    return result;
}

// The first and last point of the profile's endcap polyline, and the line through them.
bool endcapChord(const KalGeProfile& profile, bool openingEndcap, ZyGePoint2d& first, ZyGePoint2d& last)
{
    const std::unique_ptr<KalGePolyline2d> endcap = KalDbEndcapUtils::getEndcapPolyline(&profile, openingEndcap);
    if (endcap == nullptr) {
        // On failure first and last stay untouched, so callers must test the result before they
        // use the points.
        return false;
    }
    first = endcap->startPoint();
    last = endcap->endPoint();
    return true;
}

} // namespace

// Gathers copies of the visible components' outlines, brought into one common plane by the matrix,
// and returns the place of the active one in that list, or -1 if its entity was not reached. List
// places differ from component positions once something is skipped: with positions 0, 1 and 2,
// position 1 hidden and 2 active, the result is 1. The two output vectors grow together, so an
// entry in one belongs to the same entry in the other.
int KalImpWallEndcapEditor::collectVisibleCompProfiles(int activePosition, const ZyGeMatrix3d& matrix,
                                                       KalDbEndcapUtils::Profiles& profiles,
                                                       std::vector<int>& componentIndices) const
{
    int active = -1;
    for (int position = 0; position < inplaceEditorComponentCount(); ++position) {
        const KalWallEndcapEditorComponent* component = endcapComponentAt(position);
        if (component == nullptr) {
            continue;
        }
        const KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(component->inplaceEditEntityId(), ZyDb::kForRead);
        if (editEntity.openStatus() != Hosk::eOk) {
            continue;
        }
        if (position == activePosition) {
            // Taken before the push below, the current size is the slot that the active profile is
            // about to fill.
            active = static_cast<int>(profiles.size());
        }
        if (editEntity->visibility() == ZyDb::kVisible) {
            std::unique_ptr<KalGeProfile> copy = editEntity->baseProfilePtr()->cloneProfile();
            // The product first lifts the profile out of its own plane and then applies the
            // caller's matrix. When that matrix is the inverse of this entity's ecs, as for the
            // active component in replaceEndcapComponentAt, the two cancel and the copy keeps its
            // coordinates.
            copy->transformBy(matrix * editEntity->ecs());
            profiles.push_back(std::move(copy));
            componentIndices.push_back(component->componentIndex());
        }
    }
    return active;
}

// Turns a drawn polyline into the endcap of one component. The polyline is brought into the
// component's edit plane, checked against the visible components, given a direction, joined with
// touching neighbours and extended to the component's outline. Only then does the component take
// it over, and updateEndcapComponentAt carries the change to the style and the other components.
Hosk::ErrorStatus KalImpWallEndcapEditor::replaceEndcapComponentAt(int position, ZyDbObjectId hostPolylineId)
{
    KalWallEndcapEditorComponent* component = endcapComponentAt(position);
    if (component == nullptr) {
        return Hosk::eInvalidInput;
    }
    ZyGeMatrix3d toEditPlane;
    std::unique_ptr<KalGeProfile> backup;
    {
        const KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(component->inplaceEditEntityId(), ZyDb::kForRead);
        if (editEntity.openStatus() != Hosk::eOk) {
            return editEntity.openStatus();
        }
        toEditPlane = editEntity->getEcsInverse();
        // Cloned before anything changes. The copy serves twice: it is put back when the new shape
        // is refused, and it is the old outline that updateEndcapComponentAt compares with at the
        // end.
        backup = editEntity->baseProfilePtr()->cloneProfile();
    }
    if (backup->count() == 0) {
        return Hosk::eInvalidInput;
    }
    // Has to stay open until the method returns, since both the wall read below and the closing
    // update work within it.
    const KalInplaceEditEntityScope scope(*this);
    if (scope.openStatus() != Hosk::eOk) {
        return scope.openStatus();
    }
    const KalDbWall* edited = wall();
    if (edited == nullptr) {
        return Hosk::eInvalidInput;
    }
    const bool arcWall = edited->isArcWall();
    double offset = 0.0;
    if (const Hosk::ErrorStatus status = getCurrentEndcapCtrlLineOffset(offset); status != Hosk::eOk) {
        return status;
    }
    KalDbEndcapUtils::Profiles owned;
    std::vector<int> componentIndices;
    const int active = collectVisibleCompProfiles(position, toEditPlane, owned, componentIndices);
    // Rejects -1 as well as an index equal to the list size, which arises when no profile was
    // pushed into the slot noted for the active component.
    if (active < 0 || active >= static_cast<int>(owned.size())) {
        return Hosk::eInvalidInput;
    }
    // Plain pointers into the copies held by owned, valid only while that vector lives and is not
    // changed.
    std::vector<const KalGeProfile*> profiles;
    for (const auto& profile : owned) {
        profiles.push_back(profile.get());
    }
    const bool opening = editingOpeningEndcap();
    const std::unique_ptr<KalGePolyline2d> endcap = KalDbEndcapUtils::getEndcapPolyline(profiles[active], opening);
    if (endcap == nullptr) {
        return Hosk::eInvalidInput;
    }
    ZyGeMatrix2d frame;
    if (const Hosk::ErrorStatus status = KalDbEndcapUtils::calculateEndcapEcs(offset, *endcap, frame);
        status != Hosk::eOk) {
        return status;
    }
    // frame leads from endcap coordinates to the edit plane and intoFrame leads back. The drawn
    // polyline is kept in the edit plane, while first and last are kept in endcap coordinates.
    const ZyGeMatrix2d intoFrame = frame.inverse();
    std::unique_ptr<KalGePolyline2d> drawn;
    {
        const KalDbObjectPointer<ZyDbPolyline> host(hostPolylineId, ZyDb::kForRead);
        if (host.openStatus() != Hosk::eOk) {
            return host.openStatus();
        }
        drawn = KalDbEndcapUtils::convertDbPlineToEndcapGePline(host.object(), toEditPlane);
    }
    if (drawn == nullptr) {
        return Hosk::eInvalidInput;
    }
    bool movesControlLine = false;
    bool meetsPrevious = false;
    bool meetsNext = false;
    if (!KalDbEndcapUtils::isValidPolyline(profiles, *drawn, frame, active, arcWall, true, movesControlLine,
                                           meetsPrevious, meetsNext)) {
        // On an arc wall a moved control line is also recorded in the editor's state, which sets
        // this refusal apart from the others that return the same status.
        if (arcWall && movesControlLine) {
            setCtrlLineMoveOnArcWall();
        }
        return Hosk::eInvalidInput;
    }
    ZyGePoint2d first = mapped(drawn->startPoint(), intoFrame);
    ZyGePoint2d last = mapped(drawn->endPoint(), intoFrame);
    // Gives the polyline a direction of rising y in the endcap frame. With a start at y 5 and an
    // end at y 2 it is reversed and then starts at 2. The two points are swapped along with it so
    // that they still describe its start and end.
    if (last.y < first.y) {
        drawn->reverse();
        std::swap(first, last);
    }
    ZyGePoint2d frameOrigin;
    ZyGeVector2d frameX;
    ZyGeVector2d frameY;
    frame.getCoordSystem(frameOrigin, frameX, frameY);
    // The line runs parallel to the frame's y axis through the end with the smaller x. Ends at
    // (-3, 0) and (-1, 8) put it at x = -3. It is fixed here because joining neighbours below can
    // change first and last.
    const ZyGeLine2d controlLine(mapped(ZyGePoint2d(std::min(first.x, last.x), first.y), frame), frameY);

    KalGePolyline2d previous;
    KalGePolyline2d next;
    KalDbEndcapUtils::getAdjacentPlines(profiles, *endcap, opening, true, previous, next);
    // The joins below expect the previous neighbour at the start and the next one at the end. If a
    // neighbour is touched only by the opposite end, the polyline is turned, even against the y
    // order chosen above. A polyline with both ends on the same neighbour gives no reason to turn.
    if ((meetsPrevious && liesOn(previous, drawn->endPoint()) && !liesOn(previous, drawn->startPoint())) ||
        (meetsNext && liesOn(next, drawn->startPoint()) && !liesOn(next, drawn->endPoint()))) {
        drawn->reverse();
        std::swap(first, last);
    }
    // Joins in endcap coordinates and returns only the drawn polyline to the edit plane. The
    // neighbour stays in the frame, so it must not be used for edit plane tests afterwards. The
    // end points are read before the way back because the search for connection points needs them
    // in the frame.
    const auto joinWith = [&](KalGePolyline2d& neighbour, bool neighbourComesBefore) {
        neighbour.transformBy(intoFrame);
        drawn->transformBy(intoFrame);
        static_cast<void>(KalDbEndcapUtils::jointPolylines(neighbour, *drawn, neighbourComesBefore));
        first = drawn->startPoint();
        last = drawn->endPoint();
        drawn->transformBy(frame);
    };
    if (previous.count() > 0 && liesOn(previous, drawn->startPoint())) {
        joinWith(previous, true);
    }
    if (next.count() > 0 && liesOn(next, drawn->endPoint())) {
        joinWith(next, false);
    }
    {
        KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(component->inplaceEditEntityId(), ZyDb::kForWrite);
        if (editEntity.openStatus() != Hosk::eOk) {
            return editEntity.openStatus();
        }
        if (drawn->isSelfIntersecting()) {
            editEntity->setBaseProfile(*backup);
            return Hosk::eInvalidInput;
        }
        KalGeProfile profile(*editEntity->baseProfilePtr());
        // The control line has to move before the joint points are collected, because they are
        // read from the ring of this same profile and must reflect its new edge.
        if (movesControlLine) {
            static_cast<void>(updateControlLine(controlLine, profile));
            editEntity->setBaseProfile(profile);
        }
        const KalGeRing* ring = profile.count() > 0 ? profile.ringAt(0) : nullptr;
        if (ring == nullptr) {
            editEntity->setBaseProfile(*backup);
            return Hosk::eInvalidInput;
        }
        ZyGePoint2dArray jointPoints;
        KalDbEndcapUtils::collectJointPoints(*ring, jointPoints, true);
        ZyGePoint2dArray inFrame;
        for (int index = 0; index < jointPoints.length(); ++index) {
            // Keeps the order of jointPoints, so an index found among the frame copies also
            // selects the matching point in the edit plane, where the polyline is extended.
            inFrame.append(mapped(jointPoints[index], intoFrame));
        }
        int startIndex = -1;
        int endIndex = -1;
        double startDistance = -1.0;
        double endDistance = -1.0;
        KalDbEndcapUtils::findConnectionPoints(inFrame, first, last, startIndex, startDistance, endIndex, endDistance);
        // A gap wider than the tolerance is bridged by an added segment. An index still at -1
        // means that no joint point was found, and then that end stays as it is.
        if (startIndex >= 0 && startDistance > tolerance() && drawn->count() > 0) {
            KalDbEndcapUtils::addComplementSegment(jointPoints[startIndex], *drawn, true, false);
        }
        if (endIndex >= 0 && endDistance > tolerance() && drawn->count() > 0) {
            KalDbEndcapUtils::addComplementSegment(jointPoints[endIndex], *drawn, false, false);
        }
        // Tested again because the added segments can cross the polyline. The profile may already
        // have been stored with a moved control line, so the backup is written back before
        // refusing.
        if (drawn->isSelfIntersecting()) {
            editEntity->setBaseProfile(*backup);
            return Hosk::eInvalidInput;
        }
    }
    // Joins and bridging segments can continue an edge in a straight line, and this makes one
    // segment of such pieces.
    drawn->joinColinearSegments();
    if (const Hosk::ErrorStatus status = component->replaceEndcapPolyline(drawn, false); status != Hosk::eOk) {
        return status;
    }
    // The outline is read back from the entity, since the component decides how the polyline is
    // worked into its profile.
    std::unique_ptr<KalGeProfile> replaced;
    {
        const KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(component->inplaceEditEntityId(), ZyDb::kForRead);
        if (editEntity.openStatus() != Hosk::eOk) {
            return editEntity.openStatus();
        }
        replaced = editEntity->baseProfilePtr()->cloneProfile();
    }
    if (replaced->count() == 0) {
        return Hosk::eMissingData;
    }
    return updateEndcapComponentAt(position, *replaced, *backup);
}

// Keeps the direction of the old endcap chord and shifts it through a new end that has left it.
// For an old chord from (0, 0) to (0, 10) and new ends (0, 0) and (-2, 10), the line becomes
// parallel to y at x = -2. If both new ends have left it, the first one decides. A chord no longer
// than the tolerance has no usable direction and is refused.
Hosk::ErrorStatus KalImpWallEndcapEditor::computeNewCtrlLine(int position, const KalGeProfile& oldProfile,
                                                             const KalGeProfile& newProfile, ZyDbObjectId)
{
    if (endcapComponentAt(position) == nullptr) {
        return Hosk::eInvalidInput;
    }
    const bool opening = editingOpeningEndcap();
    ZyGePoint2d oldFirst;
    ZyGePoint2d oldLast;
    ZyGePoint2d newFirst;
    ZyGePoint2d newLast;
    if (!endcapChord(oldProfile, opening, oldFirst, oldLast) || !endcapChord(newProfile, opening, newFirst, newLast) ||
        oldFirst.distanceTo(oldLast) <= tolerance()) {
        return Hosk::eInvalidInput;
    }
    const ZyGeLine2d oldLine(oldFirst, oldLast);
    // When both ends stayed on the old line, so does the control line.
    ZyGePoint2d through = oldFirst;
    if (oldLine.distanceTo(newFirst) > tolerance()) {
        through = newFirst;
    } else if (oldLine.distanceTo(newLast) > tolerance()) {
        through = newLast;
    }
    m_newControlLine.set(through, oldLine.direction());
    return Hosk::eOk;
}

// Called for each recorded grip drag of a component. With entries {2, 5, 5}, the call for 2 raises
// the processed count to 1, the first call for 5 only removes a duplicate, and the second raises
// the count to 2. That equals the two entries left, so the record is cleared for the next drag.
Hosk::ErrorStatus KalImpWallEndcapEditor::updateActiveCompDragGrip(int position, KalGeProfile& newProfile,
                                                                   const KalGeProfile& oldProfile)
{
    if (position < 0) {
        return Hosk::eInvalidInput;
    }
    const auto entries = static_cast<int>(m_gripEditComponents.count(position));
    if (entries == 1) {
        ++m_processedDragCount;
    }
    // A failure among the other components does not hold up the dragged one, so the status is
    // dropped.
    static_cast<void>(updateNonActiveEndcapComponentsForOverlap(position, newProfile));
    ZyGeLine2d oldChord;
    ZyGePoint2d first;
    ZyGePoint2d last;
    // With duplicates still recorded the control line is left alone. It is derived once, when a
    // single entry for this component remains.
    if (m_gripEditComponents.count(position) == 1 && endcapChord(oldProfile, editingOpeningEndcap(), first, last) &&
        first.distanceTo(last) > tolerance()) {
        oldChord.set(first, last);
        if (caculateNewControlLineAfterOverlap(oldChord, m_controlLineOffset, newProfile) == Hosk::eOk) {
            static_cast<void>(updateControlLine(m_newControlLine, newProfile));
        }
    }
    if (entries > 1) {
        // Erasing through an iterator removes one entry. Erasing by value would drop the
        // duplicates together and upset the count.
        m_gripEditComponents.erase(m_gripEditComponents.find(position));
    }
    if (static_cast<int>(m_gripEditComponents.size()) == m_processedDragCount) {
        m_gripEditComponents.clear();
        m_processedDragCount = 0;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallEndcapEditor::setParameterForUpdate(ZyDbObjectId editEntityId,
                                                                const KalGeProfile* newProfile,
                                                                const KalGeProfile* oldProfile)
{
    if (newProfile == nullptr || oldProfile == nullptr) {
        return Hosk::eInvalidInput;
    }
    // A null id counts as success but stores nothing, so the flag and any earlier profiles stay as
    // they were.
    if (editEntityId.isNull()) {
        return Hosk::eOk;
    }
    m_parametersForUpdateSet = true;
    // Clones, so that later changes to the caller's profiles do not reach the stored ones.
    m_updateNewProfile = newProfile->cloneProfile();
    m_updateOldProfile = oldProfile->cloneProfile();
    return Hosk::eOk;
}

// Takes the snapshot only while it is pending, so repeated calls during one drag keep the outlines
// from before it. Both paths return true.
bool KalImpWallEndcapEditor::checkForMultiDrag(ZyDbObjectId editEntityId)
{
    if (!m_multiDragSnapshotPending) {
        return true;
    }
    m_multiDragBackups.clear();
    std::unique_ptr<KalGeProfile> fallback;
    {
        const KalDbObjectPointer<KalDbEditInPlaceProfile> given(editEntityId, ZyDb::kForRead);
        if (given.openStatus() == Hosk::eOk) {
            fallback = given->baseProfilePtr()->cloneProfile();
        }
    }
    for (int position = 0; position < inplaceEditorComponentCount(); ++position) {
        const KalWallEndcapEditorComponent* component = endcapComponentAt(position);
        const KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(
            component != nullptr ? component->inplaceEditEntityId() : ZyDbObjectId::kNull, ZyDb::kForRead);
        if (editEntity.openStatus() == Hosk::eOk) {
            m_multiDragBackups.push_back(editEntity->baseProfilePtr()->cloneProfile());
        } else {
            // Each position gets exactly one entry, even without a readable entity, because
            // discardChangesForMultiDrag looks backups up by position. The given entity's outline
            // stands in, or an empty profile if that could not be read either.
            m_multiDragBackups.push_back(fallback != nullptr ? fallback->cloneProfile()
                                                             : std::make_unique<KalGeProfile>());
        }
    }
    m_multiDragSnapshotPending = false;
    return true;
}

Hosk::ErrorStatus KalImpWallEndcapEditor::discardChangesForMultiDrag(ZyDbObjectId editEntityId)
{
    // Without a backup for each component, the lookup by position below would be out of range or
    // hit the wrong component.
    if (static_cast<int>(m_multiDragBackups.size()) != inplaceEditorComponentCount()) {
        return Hosk::eNotApplicable;
    }
    // Erasing by value removes all entries of this component at once.
    m_gripEditComponents.erase(findInplaceEditorComponent(editEntityId));
    m_changesDiscardedForMultiDrag = true;
    // Restoring waits for the last dragged component. With 1 and 4 recorded, discarding 1 returns
    // here, and discarding 4 empties the record and restores every outline.
    if (!m_gripEditComponents.empty() || inplaceEditorComponentCount() == 0) {
        return Hosk::eOk;
    }
    for (int position = 0; position < inplaceEditorComponentCount(); ++position) {
        const KalWallEndcapEditorComponent* component = endcapComponentAt(position);
        KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(
            component != nullptr ? component->inplaceEditEntityId() : ZyDbObjectId::kNull, ZyDb::kForWrite);
        const KalGeProfile& backup = *m_multiDragBackups[static_cast<std::size_t>(position)];
        if (editEntity.openStatus() == Hosk::eOk) {
            editEntity->setBaseProfile(backup);
        } else if (!editEntityId.isNull()) {
            KalDbObjectPointer<KalDbEditInPlaceProfile> given(editEntityId, ZyDb::kForWrite);
            if (given.openStatus() == Hosk::eOk) {
                given->setBaseProfile(backup);
            }
        }
    }
    return Hosk::eOk;
}
