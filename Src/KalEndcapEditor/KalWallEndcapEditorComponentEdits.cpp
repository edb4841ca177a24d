// The outline edits of an endcap editor component: replacing the endcap by a polyline, merging or subtracting
// a closed polyline, and removing the endcap so that the component ends square. Each works on copies and
// changes the edit entity only when it succeeds.
#include "KalEndcapEditor/KalWallEndcapEditorComponent.h"

#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalEndcapEditor/KalImpWallEndcapEditor.h"

#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbEndcapStyle.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeIntersect.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"

#include "ZyDbOpen.h"
#include "ZyDbPolyline.h"

#include <cmath>

namespace {

// The tolerance is read from the global context on each call, so a change to it takes effect at
// once.
double tolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// Gives 0 for a segment that is not a marked one, so an unmarked segment counts as body.
std::int32_t markerOf(const KalGeSegment2d* segment)
{
    const auto* marked = KalGeCompSegment::cast(segment);
    return marked != nullptr ? marked->gsMarker() : 0;
}

// A marked copy of the segment: a new marked segment on a copy of its curve, with its visibility.
std::unique_ptr<KalGeCompSegment> markedCopy(const KalGeSegment2d& segment, std::int32_t marker)
{
    // The curve is copied, so the new segment does not depend on its source, which may belong to a
    // ring that is about to be dropped. A segment without a curve gives a marked segment built on
    // null.
    auto copy =
        std::make_unique<KalGeCompSegment>(segment.curvePtr() != nullptr ? segment.curvePtr()->copyCurve() : nullptr);
    copy->setVisible(segment.isVisible());
    copy->setGsMarker(marker);
    return copy;
}

// The marker of the last endcap segment in ring order, or -1.
std::int32_t lastEndcapMarker(const KalGeRing& ring)
{
    // Since -1 is not zero, segments that are given it still count as endcap when the ring has no
    // marker to pass on.
    std::int32_t marker = -1;
    for (const KalGeSegment2d* segment : ring.segments()) {
        if (markerOf(segment) != 0) {
            marker = markerOf(segment);
        }
    }
    return marker;
}

// Where the line meets the segment's curve: the hit nearer the reference point, or the second when there is
// no reference or both are as near.
bool hitOf(const KalGeSegment2d& segment, const ZyGeLine2d& line, const ZyGePoint2d* reference, ZyGePoint2d& hit)
{
    int count = 0;
    ZyGePoint2d first;
    ZyGePoint2d second;
    if (segment.curvePtr() == nullptr ||
        !KalGeIntersect::intersectCurves(*segment.curvePtr(), line, count, first, second) || count == 0) {
        return false;
    }
    if (count == 1) {
        hit = first;
        return true;
    }
    // With hits 3 and 7 away from the reference the first is taken; at 5 and 5, or without a
    // reference, it is the second. A single hit has been taken above, however far from the
    // reference it lies.
    hit = reference != nullptr && reference->distanceTo(first) < reference->distanceTo(second) ? first : second;
    return true;
}

// What replacing an endcap works on: the editor's new endcap style and the edit entity, both open for write and
// closed in the other order, the cap of the component in the style (-1 when it has none), a copy of the edit
// entity's profile and the endcap's outline in it.
struct EndcapEdit {
    KalDbObjectPointer<KalDbEndcapStyle> style;
    KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity;
    int capIndex = -1;
    KalGeProfile profile;
    std::unique_ptr<KalGePolyline2d> outline;
};

// A failure to open either is answered; eInvalidInput when the profile shows no endcap.
Hosk::ErrorStatus openEndcapEdit(EndcapEdit& edit, ZyDbObjectId styleId, std::int32_t componentIndex,
                                 ZyDbObjectId editEntityId, bool openingEndcap)
{
    if (const Hosk::ErrorStatus status = edit.style.open(styleId, ZyDb::kForWrite); status != Hosk::eOk) {
        return status;
    }
    // A component without a cap is no failure: the index -1 later tells updateEndcapPolyline that
    // there is none to replace.
    if (!edit.style->findCapIndexForComponent(componentIndex, edit.capIndex)) {
        edit.capIndex = -1;
    }
    if (const Hosk::ErrorStatus status = edit.editEntity.open(editEntityId, ZyDb::kForWrite); status != Hosk::eOk) {
        return status;
    }
    // The copy can be re-oriented and read freely, while the entity keeps its outline until
    // setBaseProfile is called.
    edit.profile = KalGeProfile(*edit.editEntity->baseProfilePtr());
    edit.outline = KalDbEndcapUtils::getEndcapPolyline(&edit.profile, openingEndcap);
    return edit.outline != nullptr ? Hosk::eOk : Hosk::eInvalidInput;
}

} // namespace

// Keeps the body segments of the ring, cuts them back when the polyline's ends are not where the
// old endcap ended, and appends the polyline as the new endcap. The edit entity is written only
// after the rebuilt ring has passed its check.
Hosk::ErrorStatus KalWallEndcapEditorComponent::replaceEndcapPolyline(std::unique_ptr<KalGePolyline2d>& polyline,
                                                                      bool updateStyle)
{
    const KalImpWallEndcapEditor* owner = editor();
    if (polyline == nullptr || owner == nullptr || wall() == nullptr) {
        return Hosk::eInvalidInput;
    }
    EndcapEdit edit;
    if (const Hosk::ErrorStatus status = openEndcapEdit(edit, owner->newEndcapStyleId(), m_componentIndex,
                                                        inplaceEditEntityId(), owner->editingOpeningEndcap());
        status != Hosk::eOk) {
        return status;
    }
    const ZyGePoint2d capStart = edit.outline->startPoint();
    const ZyGePoint2d capEnd = edit.outline->endPoint();
    const double tol = tolerance();
    // Work on a copy of the polyline, so that a failure leaves the caller's as it was.
    std::unique_ptr<KalGePolyline2d> drawn = std::make_unique<KalGePolyline2d>(*polyline);
    // The ends are noted before a connecting piece is added to the polyline, because the cut below
    // still refers to the ends as drawn.
    const ZyGePoint2d newStart = drawn->startPoint();
    const ZyGePoint2d newEnd = drawn->endPoint();
    const bool startMoved = newStart.distanceTo(capStart) >= tol;
    const bool endMoved = newEnd.distanceTo(capEnd) >= tol;
    enum class ReferenceEnd { kNone, kStart, kEnd };
    ReferenceEnd reference = ReferenceEnd::kNone;
    bool cut = false;
    ZyGePoint2d through;
    if (startMoved && !endMoved) {
        cut = true;
        through = newStart;
        reference = ReferenceEnd::kStart;
    } else if (endMoved) {
        cut = true;
        const double startShift = startMoved ? newStart.distanceTo(capStart) : 0.0;
        const double endShift = newEnd.distanceTo(capEnd);
        // The end that moved further sets the cut and becomes the reference. Shifts of 2 at the
        // start and 5 at the end cut through the new end; 5 and 2 cut through the new start. With
        // 4 and 4 the cut goes through the new start without a reference, and no connecting piece
        // is added later.
        if (std::fabs(endShift - startShift) <= tol) {
            through = newStart;
        } else if (endShift > startShift) {
            through = newEnd;
            reference = ReferenceEnd::kEnd;
        } else {
            through = newStart;
            reference = ReferenceEnd::kStart;
        }
    }
    // The steps below rebuild a single ring and store it as the whole profile, so a profile with
    // more rings would lose the others.
    if (edit.profile.count() != 1) {
        return Hosk::eWrongProfileShape;
    }
    KalGeRing* ring = edit.profile.ringAt(0);
    if (ring == nullptr) {
        return Hosk::eInvalidInput;
    }
    // With the ring starting at the cap's start, the endcap comes first and the body follows, from
    // the cap's end round to the cap's start. The first and last body segments are then the two
    // that meet the endcap.
    ring->orientAboutPoint(capStart);
    const std::int32_t endMarker = lastEndcapMarker(*ring);
    auto rebuilt = std::make_unique<KalGeRing>();
    for (const KalGeSegment2d* segment : ring->segments()) {
        if (segment != nullptr && markerOf(segment) == 0) {
            rebuilt->insertSegmentAt(rebuilt->count(), segment->cloneSegment());
        }
    }
    // The first and last body segments are used from here on, so at least one must be left.
    if (rebuilt->count() == 0) {
        return Hosk::eWrongProfileShape;
    }
    if (cut) {
        // The cut runs parallel to the old cap's chord. For a cap from (0,0) to (0,6) and a new
        // end at (5,6), it is the line x = 5, which meets the body's edges at (5,6) and (5,0).
        const ZyGeLine2d cutLine(through, capEnd - capStart);
        const ZyGePoint2d* referencePoint =
            reference == ReferenceEnd::kStart ? &newStart : (reference == ReferenceEnd::kEnd ? &newEnd : nullptr);
        ZyGePoint2d firstHit;
        ZyGePoint2d lastHit;
        // A cut line that misses a body segment cannot be split there: nothing changes.
        if (!hitOf(*rebuilt->firstSegment(), cutLine, referencePoint, firstHit) ||
            !hitOf(*rebuilt->lastSegment(), cutLine, referencePoint, lastHit)) {
            return Hosk::eMissingData;
        }
        // Both pieces of the first body segment are needed, so a copy is split. The piece beyond
        // the hit becomes the body's new first segment, and the copy keeps the piece between the
        // old cap and the hit.
        std::unique_ptr<KalGeSegment2d> firstCopy = rebuilt->firstSegment()->cloneSegment();
        std::unique_ptr<KalGeSegment2d> afterFirstHit = firstCopy->split(firstHit, tol);
        if (afterFirstHit == nullptr) {
            return Hosk::eMissingData;
        }
        static_cast<void>(rebuilt->replaceSegmentAt(0, std::move(afterFirstHit)));
        // The last body segment is split in place: the body keeps the piece up to the hit, and the
        // rest, which runs on to the old cap's start, is returned.
        std::unique_ptr<KalGeSegment2d> afterLastHit = rebuilt->lastSegment()->split(lastHit, tol);
        if (afterLastHit == nullptr) {
            return Hosk::eMissingData;
        }
        if (drawn->count() == 0) {
            return Hosk::eOk;
        }
        // The cut passes through one end of the polyline, and a cut-off piece of the body carries
        // the other end to it. In the example with the new end at (5,6) and the start still at
        // (0,0), the piece from (5,0) to (0,0) goes in front, so the polyline now runs from (5,0)
        // by way of (0,0) to (5,6).
        if (reference == ReferenceEnd::kEnd) {
            static_cast<void>(afterLastHit->setEndPoint(newStart));
            drawn->insertSegmentAt(0, std::move(afterLastHit));
        } else if (reference == ReferenceEnd::kStart) {
            // This is the mirrored case: the piece cut from the first body segment is pulled to
            // the polyline's end and appended, so that the endcap finishes at the hit where the
            // body begins.
            static_cast<void>(firstCopy->setStartPoint(newEnd));
            drawn->insertSegmentAt(drawn->count(), std::move(firstCopy));
        }
    }
    // The endcap has to continue from where the body ends, so a polyline drawn the other way round
    // is reversed. One that fits in neither direction is left to the ring check below.
    if (drawn->count() > 0 && rebuilt->endPoint().distanceTo(drawn->startPoint()) >= tol) {
        drawn->reverse();
    }
    for (const KalGeSegment2d* segment : drawn->segments()) {
        if (segment != nullptr) {
            // Marked copies go into the ring, all with one marker, so that the polyline itself
            // stays whole for the style.
            rebuilt->insertSegmentAt(rebuilt->count(), markedCopy(*segment, endMarker));
        }
    }
    if (!rebuilt->isValidRing()) {
        return Hosk::eInvalidInput;
    }
    KalGeProfile result;
    static_cast<void>(result.addRing(std::move(rebuilt)));
    edit.editEntity->setBaseProfile(result);
    // The cap is the polyline as it now closes the outline, with the pieces that carry it to the body.
    if (updateStyle) {
        updateEndcapPolyline(edit.style.object(), edit.capIndex, std::move(drawn));
    }
    // The caller's polyline is released only here, after the outline has been stored; the failures
    // above leave it with the caller.
    polyline.reset();
    return Hosk::eOk;
}

// Unlike the other overload, this one cuts nothing, so the polyline's ends must meet the old
// endcap's ends, and the component's cap in the style is always updated with the outline.
Hosk::ErrorStatus KalWallEndcapEditorComponent::replaceEndcapPolyline(ZyDbObjectId hostPolylineId)
{
    const KalImpWallEndcapEditor* owner = editor();
    if (owner == nullptr || wall() == nullptr) {
        return Hosk::eInvalidInput;
    }
    EndcapEdit edit;
    if (const Hosk::ErrorStatus status = openEndcapEdit(edit, owner->newEndcapStyleId(), m_componentIndex,
                                                        inplaceEditEntityId(), owner->editingOpeningEndcap());
        status != Hosk::eOk) {
        return status;
    }
    std::unique_ptr<KalGePolyline2d> drawn;
    {
        // The host polyline is open only within this block and is closed again before the outline
        // is changed. The inverse of the edit entity's coordinate system brings its points into
        // the profile's coordinates.
        const ZyDbObjectPointer<ZyDbPolyline> host(hostPolylineId, ZyDb::kForRead);
        if (host.openStatus() != Hosk::eOk) {
            return host.openStatus();
        }
        drawn = KalDbEndcapUtils::convertDbPlineToEndcapGePline(host.object(), edit.editEntity->getEcsInverse());
    }
    if (drawn == nullptr) {
        return Hosk::eInvalidInput;
    }
    const double tol = tolerance();
    const ZyGePoint2d capStart = edit.outline->startPoint();
    const ZyGePoint2d capEnd = edit.outline->endPoint();
    // Either direction is accepted. For a cap from (0,0) to (0,6), a polyline from (0,6) to (0,0)
    // is reversed, while one from (0,0) to (0,5) is refused.
    if (drawn->startPoint().distanceTo(capEnd) <= tol && drawn->endPoint().distanceTo(capStart) <= tol) {
        drawn->reverse();
    } else if (drawn->startPoint().distanceTo(capStart) > tol || drawn->endPoint().distanceTo(capEnd) > tol) {
        return Hosk::eInvalidInput;
    }
    KalGeRing* ring = edit.profile.count() > 0 ? edit.profile.ringAt(0) : nullptr;
    if (ring == nullptr) {
        return Hosk::eInvalidInput;
    }
    // As in the other overload, this puts the body segments in order from the cap's end to its
    // start, so that the polyline can be appended after them.
    ring->orientAboutPoint(capStart);
    const std::int32_t endMarker = lastEndcapMarker(*ring);
    auto rebuilt = std::make_unique<KalGeRing>();
    for (const KalGeSegment2d* segment : ring->segments()) {
        if (segment != nullptr && markerOf(segment) == 0) {
            rebuilt->insertSegmentAt(rebuilt->count(), segment->cloneSegment());
        }
    }
    for (const KalGeSegment2d* segment : drawn->segments()) {
        if (segment != nullptr) {
            rebuilt->insertSegmentAt(rebuilt->count(), markedCopy(*segment, endMarker));
        }
    }
    if (!rebuilt->isValidRing()) {
        return Hosk::eInvalidInput;
    }
    KalGeProfile result;
    static_cast<void>(result.addRing(std::move(rebuilt)));
    // The cap is read back from the new outline before anything is stored, so an outline in which
    // no endcap is found changes neither the entity nor the style.
    std::unique_ptr<KalGePolyline2d> cap = KalDbEndcapUtils::getEndcapPolyline(&result, owner->editingOpeningEndcap());
    if (cap == nullptr) {
        return Hosk::eInvalidInput;
    }
    edit.editEntity->setBaseProfile(result);
    updateEndcapPolyline(edit.style.object(), edit.capIndex, std::move(cap));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallEndcapEditorComponent::mergeEndcapPolyline(const KalGePolyline2d& polyline)
{
    return mergeOrSubtractEndcapPolyline(polyline, true);
}

Hosk::ErrorStatus KalWallEndcapEditorComponent::subtractEndcapPolyline(const KalGePolyline2d& polyline)
{
    return mergeOrSubtractEndcapPolyline(polyline, false);
}

// Turns the polyline into a ring of endcap segments and unites it with the outline's profile or
// subtracts it. Markers carried through the operation tell the endcap from the body in the result.
Hosk::ErrorStatus KalWallEndcapEditorComponent::mergeOrSubtractEndcapPolyline(const KalGePolyline2d& polyline,
                                                                              bool merge)
{
    const KalImpWallEndcapEditor* owner = editor();
    // A moved control line is recorded on the editor, which takes a pointer that is not const.
    KalImpWallEndcapEditor* mutableOwner = editor();
    const KalDbWall* edited = wall();
    if (owner == nullptr || edited == nullptr) {
        return Hosk::eInvalidInput;
    }
    const bool arcWall = edited->isArcWall();
    KalDbObjectPointer<KalDbEndcapStyle> style(owner->newEndcapStyleId(), ZyDb::kForWrite);
    if (style.openStatus() != Hosk::eOk) {
        return style.openStatus();
    }
    KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(inplaceEditEntityId(), ZyDb::kForWrite);
    if (editEntity.openStatus() != Hosk::eOk) {
        return editEntity.openStatus();
    }
    // The unchanged profile is kept for the control line comparison at the end.
    const KalGeProfile oldProfile(*editEntity->baseProfilePtr());
    KalGeProfile profile(oldProfile);
    const std::unique_ptr<KalGePolyline2d> outline =
        KalDbEndcapUtils::getEndcapPolyline(&profile, owner->editingOpeningEndcap());
    if (outline == nullptr || profile.count() != 1 || profile.ringAt(0) == nullptr) {
        return Hosk::eInvalidInput;
    }
    KalGeRing& ring = *profile.ringAt(0);
    ring.orientAboutPoint(outline->startPoint());
    // This marker is provisional: the tool's segments need a non-zero one to be built with, and
    // the endcap segment that the tool meets decides the final one.
    std::int32_t marker = -1;
    for (const KalGeSegment2d* segment : ring.segments()) {
        if (markerOf(segment) != 0) {
            marker = markerOf(segment);
            break;
        }
    }
    auto tool = std::make_unique<KalGeRing>();
    for (const KalGeSegment2d* segment : polyline.segments()) {
        if (segment != nullptr) {
            tool->insertSegmentAt(tool->count(), markedCopy(*segment, marker));
        }
    }
    bool meetsEndcap = false;
    // The first endcap segment that the tool meets gives its marker. With endcap markers 3 and 4
    // and a tool that meets only the segment marked 4, the tool's segments start with 3 and are
    // changed to 4 below.
    for (const KalGeSegment2d* segment : ring.segments()) {
        ZyGePoint2dArray meetings;
        if (markerOf(segment) != 0 && segment->curvePtr() != nullptr &&
            tool->intersectWith(*segment->curvePtr(), meetings)) {
            marker = markerOf(segment);
            meetsEndcap = true;
            break;
        }
    }
    // A tool that meets only body segments is refused, as it would not change the endcap.
    if (!meetsEndcap || !tool->isValidRing()) {
        return Hosk::eInvalidInput;
    }
    for (KalGeSegment2d* segment : tool->segments()) {
        if (auto* marked = KalGeCompSegment::cast(segment)) {
            marked->setGsMarker(marker);
        }
    }
    KalGeProfile toolProfile;
    static_cast<void>(toolProfile.addRing(std::move(tool)));
    // The rings are oriented before the transient data is updated, so that the data matches the
    // rings as the operation gets them.
    profile.consistentlyOrientRings();
    toolProfile.consistentlyOrientRings();
    profile.updateTransientData();
    toolProfile.updateTransientData();
    std::unique_ptr<KalGeProfile> result =
        merge ? profile.unionWith(toolProfile, tolerance()) : profile.subtractProfile(toolProfile, tolerance());
    if (result == nullptr || result->count() == 0) {
        return Hosk::eInvalidInput;
    }
    // A merge has to leave one connected outline. A subtraction may cut the outline apart; then
    // the first ring with a body segment is kept, and a severed tip made only of endcap segments
    // is dropped.
    if (result->count() >= 2) {
        if (merge) {
            return Hosk::eInvalidInput;
        }
        std::unique_ptr<KalGeRing> kept;
        for (const KalGeRing* candidate : result->rings()) {
            if (candidate == nullptr) {
                continue;
            }
            bool hasBody = false;
            for (const KalGeSegment2d* segment : candidate->segments()) {
                hasBody = hasBody || (segment != nullptr && markerOf(segment) == 0);
            }
            if (hasBody) {
                // The ring is cloned because the result's own rings are removed before the kept
                // one is added.
                kept = candidate->cloneRing();
                break;
            }
        }
        if (kept == nullptr) {
            return Hosk::eInvalidInput;
        }
        result->removeAllRings();
        static_cast<void>(result->addRing(std::move(kept)));
    }
    KalGeRing* resultRing = result->ringAt(0);
    const int count = resultRing != nullptr ? resultRing->count() : 0;
    // Body pieces between two endcap pieces are part of the endcap now.
    for (int index = 0; index < count; ++index) {
        auto* segment = KalGeCompSegment::cast(resultRing->segmentAt(index));
        if (segment != nullptr && segment->gsMarker() == 0 &&
            markerOf(resultRing->segmentAt((index + count - 1) % count)) != 0 &&
            markerOf(resultRing->segmentAt((index + 1) % count)) != 0) {
            segment->setGsMarker(marker);
        }
    }
    // On an arc wall, a result that moves the control line is not stored. The editor is told and
    // eOk is returned, so success alone does not mean that the outline has changed.
    if (arcWall && KalDbEndcapUtils::isControlLineMoved(oldProfile, *result, owner->editingOpeningEndcap())) {
        mutableOwner->setCtrlLineMoveOnArcWall();
        return Hosk::eOk;
    }
    editEntity->setBaseProfile(*result);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallEndcapEditorComponent::removeEndcapPolyline()
{
    const KalImpWallEndcapEditor* owner = editor();
    if (owner == nullptr || wall() == nullptr) {
        return Hosk::eInvalidInput;
    }
    KalDbObjectPointer<KalDbEndcapStyle> style(owner->newEndcapStyleId(), ZyDb::kForWrite);
    if (style.openStatus() != Hosk::eOk) {
        return style.openStatus();
    }
    int capIndex = -1;
    // A component without a cap in the style has nothing to remove, so this is a success and the
    // edit entity is not even opened.
    if (!style->findCapIndexForComponent(m_componentIndex, capIndex)) {
        return Hosk::eOk;
    }
    KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(inplaceEditEntityId(), ZyDb::kForWrite);
    if (editEntity.openStatus() != Hosk::eOk) {
        return editEntity.openStatus();
    }
    // A copy is changed, so that a ring that fails leaves the outline as it was.
    KalGeProfile profile(*editEntity->baseProfilePtr());
    for (KalGeRing* ring : profile.rings()) {
        if (ring == nullptr) {
            continue;
        }
        // The number of endcap segments decides what happens to the ring: none leaves it alone,
        // one is at most straightened, and several are replaced by one straight segment.
        int endcapCount = 0;
        int firstEndcap = -1;
        for (int index = 0; index < ring->count(); ++index) {
            if (markerOf(ring->segmentAt(index)) != 0) {
                firstEndcap = firstEndcap < 0 ? index : firstEndcap;
                ++endcapCount;
            }
        }
        if (endcapCount == 0) {
            continue;
        }
        KalGeSegment2d* first = ring->segmentAt(firstEndcap);
        // The marker is read now because the segment is among those deleted below, and the new
        // segment takes it over.
        const std::int32_t marker = markerOf(first);
        // A single straight segment already ends the component square; a single arc is replaced by
        // its chord.
        if (endcapCount == 1) {
            if (first->isArc()) {
                auto chord = std::make_unique<KalGeCompSegment>(first->startPoint(), first->endPoint());
                chord->setGsMarker(marker);
                static_cast<void>(ring->replaceSegmentAt(firstEndcap, std::move(chord)));
            }
            continue;
        }
        // The ring is trimmed at both ends because the endcap may run across its starting point.
        // Markers 3, 0, 0, 0, 3 start at the first segment, and the last one belongs to the same
        // endcap.
        ring->orientAboutPoint(first->startPoint());
        while (ring->count() > 0 && markerOf(ring->firstSegment()) != 0) {
            ring->deleteSegmentAt(0);
        }
        while (ring->count() > 0 && markerOf(ring->lastSegment()) != 0) {
            ring->deleteSegmentAt(ring->count() - 1);
        }
        // Fewer than two body segments cannot enclose an area with one straight segment, and an
        // empty ring has no ends to join.
        if (ring->count() < 2) {
            return Hosk::eInvalidInput;
        }
        // The new segment runs from the body's end to its start and goes in at the front, which
        // closes the ring. A body from (0,6) round to (0,0) gets the segment from (0,0) to (0,6).
        auto square = std::make_unique<KalGeCompSegment>(ring->endPoint(), ring->startPoint());
        square->setGsMarker(marker);
        ring->insertSegmentAt(0, std::move(square));
    }
    // The cap is taken from the changed copy first, so that a failure here leaves both the entity
    // and the style as they were.
    std::unique_ptr<KalGePolyline2d> cap = KalDbEndcapUtils::getEndcapPolyline(&profile, owner->editingOpeningEndcap());
    if (cap == nullptr) {
        return Hosk::eInvalidInput;
    }
    editEntity->setBaseProfile(profile);
    updateEndcapPolyline(style.object(), capIndex, std::move(cap));
    return Hosk::eOk;
}
