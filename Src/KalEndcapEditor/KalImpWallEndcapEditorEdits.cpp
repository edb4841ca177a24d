// The endcap editor's operations while the user edits: removing, replacing, merging and subtracting caps, and
// keeping the temporary style's return offset, the control line and the other components consistent after a
// component's outline changed.
#include "KalEndcapEditor/KalImpWallEndcapEditor.h"

#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalEndcapEditor/KalWallEndcapEditorComponent.h"

#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"

#include "ZyDbOpen.h"

#include <algorithm>
#include <cmath>

namespace {

// Applies to lengths of elevation intervals, not to points, and is therefore kept apart from the
// point tolerance below.
constexpr double kIntervalTolerance = 1e-12;

double tolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// A segment counts as part of the endcap when it is a KalGeCompSegment with a marker other than 0.
// Any other kind of segment counts as unmarked. The control line and overlap code below tells
// endcap edges from the remaining outline by this test alone.
bool isMarked(const KalGeSegment2d* segment)
{
    const auto* marked = KalGeCompSegment::cast(segment);
    return marked != nullptr && marked->gsMarker() != 0;
}

// The line through the first and last point of the profile's endcap polyline.
bool chordLineOf(const KalGeProfile& profile, bool openingEndcap, ZyGeLine2d& line)
{
    const std::unique_ptr<KalGePolyline2d> endcap = KalDbEndcapUtils::getEndcapPolyline(&profile, openingEndcap);
    // Two ends within the tolerance of each other give no reliable direction, so such an endcap
    // yields no line and the output is left alone.
    if (endcap == nullptr || endcap->startPoint().distanceTo(endcap->endPoint()) <= tolerance()) {
        return false;
    }
    line.set(endcap->startPoint(), endcap->endPoint());
    return true;
}

// A copy of the segment carrying a straight curve between the two points.
std::unique_ptr<KalGeSegment2d> straightCopyOf(const KalGeSegment2d& segment, const ZyGePoint2d& from,
                                               const ZyGePoint2d& to)
{
    // Cloning the segment instead of building a new one lets the copy keep its marker, so a copy
    // of an endcap edge is an endcap edge too. Only the curve is exchanged.
    std::unique_ptr<KalGeSegment2d> copy = segment.cloneSegment();
    copy->setCurve(std::make_unique<ZyGeLineSeg2d>(from, to));
    return copy;
}

} // namespace

// The result is the longest cap length less the return offset, cut off at zero, so it is never
// positive. A longest cap of 4 and a return offset of 6 give -2, while 6 and 4 give 0. Without any
// cap the length counts as 0.
Hosk::ErrorStatus KalImpWallEndcapEditor::getCurrentEndcapCtrlLineOffset(double& offset) const
{
    const KalDbObjectPointer<KalDbEndcapStyle> style(m_newEndcapStyleId, ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return style.openStatus();
    }
    double longest = 0.0;
    for (int index = 0; index < style->numCaps(); ++index) {
        // The first cap replaces the initial 0 instead of being compared with it. Caps of -3 and
        // -1 therefore give -1, where a plain maximum would give 0.
        longest = index == 0 ? style->capLengthAt(index) : std::max(longest, style->capLengthAt(index));
    }
    const double difference = longest - style->returnOffset();
    offset = difference <= 0.0 ? difference : 0.0;
    return Hosk::eOk;
}

// Builds the endcap frame from one profile and tests the point against the other, so the two may
// differ. The answer is meaningful only with an eOk status: a later failure leaves it at false,
// and a null profile returns before it is written at all.
Hosk::ErrorStatus KalImpWallEndcapEditor::checkMoveRestrict(const KalGeProfile* endcapProfile,
                                                            const KalGeProfile* testedProfile, const ZyGePoint2d& point,
                                                            bool& restricted) const
{
    if (endcapProfile == nullptr || testedProfile == nullptr) {
        return Hosk::eInvalidInput;
    }
    restricted = false;
    const KalDbObjectPointer<KalDbEndcapStyle> style(m_newEndcapStyleId, ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return style.openStatus();
    }
    const double reach = largestCapLength(*style.object()) + style->returnOffset();
    const std::unique_ptr<KalGePolyline2d> endcap =
        KalDbEndcapUtils::getEndcapPolyline(endcapProfile, editingOpeningEndcap());
    if (endcap == nullptr) {
        return Hosk::eInvalidInput;
    }
    ZyGeMatrix2d frame;
    if (const Hosk::ErrorStatus status =
            KalDbEndcapUtils::calculateEndcapEcs(reach >= 0.0 ? -reach : 0.0, *endcap, frame);
        status != Hosk::eOk) {
        return status;
    }
    restricted = KalDbEndcapUtils::isOverHalfLengthIn(*testedProfile, frame, point);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallEndcapEditor::removeEndcapComponentAt(int position)
{
    KalWallEndcapEditorComponent* component = endcapComponentAt(position);
    if (component == nullptr) {
        return Hosk::eInvalidInput;
    }
    const KalInplaceEditEntityScope scope(*this);
    if (scope.openStatus() != Hosk::eOk) {
        return scope.openStatus();
    }
    double previousDepth = 0.0;
    // The depth has to be measured before the cap is removed, as calculateNewReturnOffset works
    // from the value before the edit.
    if (const Hosk::ErrorStatus status = newEndcapMaxDistBeforeEditing(previousDepth); status != Hosk::eOk) {
        return status;
    }
    if (const Hosk::ErrorStatus status = component->removeEndcapPolyline(); status != Hosk::eOk) {
        return status;
    }
    return calculateNewReturnOffset(previousDepth);
}

// Exchanges the cap for a finished polyline. Unlike the overload that takes a polyline entity, it
// does no joining or validation of its own and only corrects the return offset afterwards.
Hosk::ErrorStatus KalImpWallEndcapEditor::replaceEndcapComponentAt(int position,
                                                                   std::unique_ptr<KalGePolyline2d>& polyline)
{
    KalWallEndcapEditorComponent* component = endcapComponentAt(position);
    if (polyline == nullptr || component == nullptr) {
        return Hosk::eInvalidInput;
    }
    const KalInplaceEditEntityScope scope(*this);
    if (scope.openStatus() != Hosk::eOk) {
        return scope.openStatus();
    }
    double previousDepth = 0.0;
    // Measured ahead of the replacement for the same reason as in removeEndcapComponentAt.
    if (const Hosk::ErrorStatus status = newEndcapMaxDistBeforeEditing(previousDepth); status != Hosk::eOk) {
        return status;
    }
    if (const Hosk::ErrorStatus status = component->replaceEndcapPolyline(polyline, true); status != Hosk::eOk) {
        return status;
    }
    return calculateNewReturnOffset(previousDepth);
}

// Works on the component's stored outline and keeps a copy from before and one from after the
// operation. updateEndcapComponentAt needs both to find out how far the control line moved and
// what the other components have to give up.
Hosk::ErrorStatus KalImpWallEndcapEditor::mergeOrSubtractEndcapComponentAt(int position,
                                                                           const KalGePolyline2d& polyline, bool merge)
{
    KalWallEndcapEditorComponent* component = endcapComponentAt(position);
    if (component == nullptr) {
        return Hosk::eInvalidInput;
    }
    const KalInplaceEditEntityScope scope(*this);
    if (scope.openStatus() != Hosk::eOk) {
        return scope.openStatus();
    }
    double previousDepth = 0.0;
    if (const Hosk::ErrorStatus status = newEndcapMaxDistBeforeEditing(previousDepth); status != Hosk::eOk) {
        return status;
    }
    std::unique_ptr<KalGeProfile> oldProfile;
    {
        const KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(component->inplaceEditEntityId(), ZyDb::kForRead);
        if (editEntity.openStatus() != Hosk::eOk) {
            return editEntity.openStatus();
        }
        // Copied before the merge or subtraction, which changes the entity's profile. The braces
        // end the read access before the component works on that entity.
        oldProfile = editEntity->baseProfilePtr()->cloneProfile();
    }
    // A polyline that reaches too deep into the wall piece changes nothing.
    for (const ZyGePoint2d& end : {polyline.startPoint(), polyline.endPoint()}) {
        bool restricted = false;
        const Hosk::ErrorStatus status = checkMoveRestrict(oldProfile.get(), oldProfile.get(), end, restricted);
        // A restricted end leaves with the status of the check, which is eOk. A successful return
        // therefore does not prove that the outline changed.
        if (status != Hosk::eOk || restricted) {
            return status;
        }
    }
    const Hosk::ErrorStatus status =
        merge ? component->mergeEndcapPolyline(polyline) : component->subtractEndcapPolyline(polyline);
    if (status != Hosk::eOk) {
        return status;
    }
    std::unique_ptr<KalGeProfile> newProfile;
    {
        const KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(component->inplaceEditEntityId(), ZyDb::kForRead);
        if (editEntity.openStatus() != Hosk::eOk) {
            return editEntity.openStatus();
        }
        newProfile = editEntity->baseProfilePtr()->cloneProfile();
    }
    return updateEndcapComponentAt(position, *newProfile, *oldProfile);
}

// Brings everything else in line with a changed outline. It cuts overlaps out of the other
// components, moves the control line, refreshes the caps in the style and finally corrects the
// return offset. newProfile is adjusted on the way, so the caller's object differs afterwards.
Hosk::ErrorStatus KalImpWallEndcapEditor::updateEndcapComponentAt(int position, KalGeProfile& newProfile,
                                                                  const KalGeProfile& oldProfile)
{
    const KalWallEndcapEditorComponent* component = endcapComponentAt(position);
    if (component == nullptr) {
        return Hosk::eInvalidInput;
    }
    double lengthBefore = 0.0;
    {
        const KalDbObjectPointer<KalDbEndcapStyle> style(m_newEndcapStyleId, ZyDb::kForRead);
        if (style.openStatus() != Hosk::eOk) {
            return style.openStatus();
        }
        // Has to be read before updateAllEndcapComponents rewrites the caps. The style is closed
        // again at the end of the block, ahead of the opening for write below.
        lengthBefore = largestCapLength(*style.object());
    }
    bool free = false;
    {
        const KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(component->inplaceEditEntityId(), ZyDb::kForWrite);
        // Only a probe: the entity is opened for write and released at once, because the overlap
        // and control line steps open component entities themselves. If the probe fails, both
        // steps are skipped.
        free = editEntity.openStatus() == Hosk::eOk;
    }
    KalDbObjectPointer<KalDbEndcapStyle> style(m_newEndcapStyleId, ZyDb::kForWrite);
    if (style.openStatus() != Hosk::eOk) {
        return style.openStatus();
    }
    newProfile.updateTransientData();
    if (free) {
        // The overlap is removed first, so that the control line is then calculated from the
        // outlines the other components are left with.
        static_cast<void>(updateNonActiveEndcapComponentsForOverlap(position, newProfile));
        ZyGeLine2d oldChord;
        if (chordLineOf(oldProfile, editingOpeningEndcap(), oldChord) &&
            caculateNewControlLineAfterOverlap(oldChord, m_controlLineOffset, newProfile) == Hosk::eOk) {
            static_cast<void>(updateControlLine(m_newControlLine, newProfile));
        }
    }
    KalDbEndcapUtils::filterOutIsolateEndcapRings(newProfile, true);
    // Compared after the overlap, control line and filter steps, so it judges the final outline.
    // The answer decides whether the other components follow the new line.
    const bool moved = KalDbEndcapUtils::isControlLineMoved(oldProfile, newProfile, editingOpeningEndcap());
    static_cast<void>(updateAllEndcapComponents(*style.object(), newProfile, moved));
    const double lengthAfter = largestCapLength(*style.object());
    // Growth of the largest cap beyond what the control line's shift explains is taken off the
    // return offset. With an offset of 5, a length of 4 before and 7 after, and a shift of 1, the
    // new value is 5 - (7 - 5) = 3.
    style->setReturnOffset(style->returnOffset() - (lengthAfter - (lengthBefore + m_controlLineOffset)));
    return Hosk::eOk;
}

// Rewrites the caps of the style from the components' outlines. A component whose entity opens
// supplies its own outline. One whose entity was erased is passed over, and one that cannot be
// opened for another reason takes the active profile's endcap.
Hosk::ErrorStatus KalImpWallEndcapEditor::updateAllEndcapComponents(KalDbEndcapStyle& style,
                                                                    const KalGeProfile& activeProfile,
                                                                    bool updateControlLine)
{
    for (int position = 0; position < inplaceEditorComponentCount(); ++position) {
        KalWallEndcapEditorComponent* component = endcapComponentAt(position);
        if (component == nullptr) {
            continue;
        }
        int capIndex = -1;
        if (!style.findCapIndexForComponent(component->componentIndex(), capIndex)) {
            // Set back explicitly, so that -1 stands for a component without a cap whatever the
            // failed search left in the variable.
            capIndex = -1;
        }
        KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(component->inplaceEditEntityId(), ZyDb::kForWrite);
        if (editEntity.openStatus() == Hosk::eOk) {
            KalGeProfile profile(*editEntity->baseProfilePtr());
            KalDbEndcapUtils::filterOutIsolateEndcapRings(profile, true);
            if (updateControlLine) {
                // The parameter hides the method of the same name, so the call needs this->.
                static_cast<void>(this->updateControlLine(m_newControlLine, profile));
            }
            // Stored before the cap is derived, and the cap comes from the same copy, so entity
            // and style describe one outline.
            editEntity->setBaseProfile(profile);
            component->updateEndcapPolyline(&style, capIndex,
                                            KalDbEndcapUtils::getEndcapPolyline(&profile, editingOpeningEndcap()));
        } else if (editEntity.openStatus() != Hosk::eWasErased) {
            component->updateEndcapPolyline(
                &style, capIndex, KalDbEndcapUtils::getEndcapPolyline(&activeProfile, editingOpeningEndcap()));
        }
    }
    return Hosk::eOk;
}

// Moves the ends of the endcap onto the line. It looks for unmarked edges next to a marked one,
// cuts them where the line crosses and turns the piece on the endcap's side into endcap. The
// marked neighbour is lengthened over that piece where possible, otherwise a new segment is
// inserted. An endcap with both ends already on the line is left alone.
Hosk::ErrorStatus KalImpWallEndcapEditor::updateControlLine(const ZyGeLine2d& line, KalGeProfile& profile) const
{
    const std::unique_ptr<KalGePolyline2d> endcap =
        KalDbEndcapUtils::getEndcapPolyline(&profile, editingOpeningEndcap());
    if (endcap == nullptr || (line.isOn(endcap->startPoint()) && line.isOn(endcap->endPoint()))) {
        return Hosk::eOk;
    }
    const double tol = tolerance();
    bool recordedAny = false;
    for (KalGeRing* ring : profile.rings()) {
        if (ring == nullptr || ring->count() == 0) {
            continue;
        }
        const int count = ring->count();
        // Insertions are gathered and carried out after the loop. Inserting at once would shift
        // the indices and the neighbours that the loop still has to visit.
        std::vector<std::pair<int, std::unique_ptr<KalGeSegment2d>>> recorded;
        for (int index = 0; index < count; ++index) {
            KalGeSegment2d* segment = ring->segmentAt(index);
            // Neighbours wrap around the closed ring. With 4 segments, index 0 has 3 before it and
            // index 3 has 0 after it.
            KalGeSegment2d* previous = ring->segmentAt((index + count - 1) % count);
            KalGeSegment2d* next = ring->segmentAt((index + 1) % count);
            // Leaves only the edges that run into the endcap. At least one neighbour is marked
            // from here on, so an unmarked previous segment implies a marked next one.
            if (segment == nullptr || previous == nullptr || next == nullptr || isMarked(segment) ||
                (!isMarked(previous) && !isMarked(next))) {
                continue;
            }
            int hits = 0;
            ZyGePoint2d first;
            ZyGePoint2d second;
            if (!segment->intersectWith(line, hits, first, second)) {
                continue;
            }
            // Copied before the split below, which shortens the segment and would change its end
            // point.
            const ZyGePoint2d start = segment->startPoint();
            const ZyGePoint2d end = segment->endPoint();
            ZyGePoint2d meeting = first;
            // A curved edge can meet the line twice. The crossing nearer to the endcap counts,
            // measured along the curve: with crossings 2 and 7 away from the endcap's end, the one
            // at 2 is taken. That end is the start when the previous segment is marked, otherwise
            // the end.
            if (hits == 2 && segment->curvePtr() != nullptr) {
                const ZyGeCurve2d& curve = *segment->curvePtr();
                const ZyGePoint2d toward = isMarked(previous) ? start : end;
                const auto along = [&](const ZyGePoint2d& point) {
                    return curve.length(curve.paramOf(point), curve.paramOf(toward));
                };
                meeting = along(second) < along(first) ? second : first;
            }
            const double squared = tol * tol;
            const bool atStart = (meeting - start).lengthSqrd() < squared;
            const bool atEnd = (meeting - end).lengthSqrd() < squared;
            auto* marked = KalGeCompSegment::cast(segment);
            // A crossing at an end point leaves nothing to split. If it lies at the end away from
            // the endcap, the whole edge is on the endcap's side and simply takes over the
            // neighbour's marker. If it lies at the endcap's end, the outline already meets the
            // line there.
            if (atStart || atEnd) {
                if (marked != nullptr && isMarked(next) && atStart) {
                    marked->setGsMarker(KalGeCompSegment::cast(next)->gsMarker());
                } else if (marked != nullptr && isMarked(previous) && atEnd) {
                    marked->setGsMarker(KalGeCompSegment::cast(previous)->gsMarker());
                }
                continue;
            }
            std::unique_ptr<KalGeSegment2d> rest = segment->split(meeting, tol);
            if (rest == nullptr) {
                continue;
            }
            // The endcap follows this edge. After the split the segment ends at the crossing, and
            // the rest, from there to the old end, becomes endcap.
            if (!isMarked(previous)) {
                std::unique_ptr<KalGeSegment2d> connector = straightCopyOf(*next, rest->startPoint(), rest->endPoint());
                const ZyGeLineSeg2d connectorLine(rest->startPoint(), rest->endPoint());
                // A straight neighbour in line with the piece is stretched over it, which avoids a
                // needless extra vertex. The distance test keeps that neighbour from shrinking to
                // a point.
                if (next->isLine() && next->isColinearTo(connectorLine) &&
                    next->endPoint().distanceTo(connector->startPoint()) > tol) {
                    static_cast<void>(next->setStartPoint(connector->startPoint()));
                } else {
                    // Goes between this edge and the next. For the last of 4 segments that is
                    // position 4, which appends it to the ring.
                    recorded.emplace_back(index + 1, std::move(connector));
                }
            } else {
                // The endcap comes before this edge. The piece from the old start to the crossing
                // becomes endcap, and the segment itself goes on with the rest of the curve.
                std::unique_ptr<KalGeSegment2d> connector = straightCopyOf(*previous, start, meeting);
                segment->setCurve(rest->curvePtr()->copyCurve());
                const ZyGeLineSeg2d connectorLine(start, meeting);
                if (previous->isLine() && previous->isColinearTo(connectorLine) &&
                    connector->endPoint().distanceTo(previous->startPoint()) > tol) {
                    static_cast<void>(previous->setEndPoint(connector->endPoint()));
                } else {
                    recorded.emplace_back(index, std::move(connector));
                }
            }
        }
        // Highest position first, so that an insertion does not shift those still to come. With
        // positions 2 and 5, inserting at 5 leaves position 2 pointing to the same place.
        std::sort(recorded.begin(), recorded.end(),
                  [](const auto& first, const auto& second) { return first.first > second.first; });
        for (auto& [at, segment] : recorded) {
            ring->insertSegmentAt(std::min(at, ring->count()), std::move(segment));
            recordedAny = true;
        }
        // Needed without insertions too, because stretched neighbours and changed markers alter
        // the ring as well.
        ring->updateTransientData();
    }
    if (recordedAny) {
        profile.updateTransientData();
    }
    return Hosk::eOk;
}

// Finds the endcap end that reaches deepest across the old line and lays the new control line
// through it, parallel to the old one. The ends come from the components' stored outlines and from
// the active profile. The line is left in m_newControlLine, and its distance from the old one goes
// to the caller's variable.
Hosk::ErrorStatus KalImpWallEndcapEditor::caculateNewControlLineAfterOverlap(const ZyGeLine2d& oldLine, double& offset,
                                                                             const KalGeProfile& activeProfile)
{
    if (!activeProfile.isValidProfile(true)) {
        return Hosk::eInvalidInput;
    }
    std::vector<ZyGePoint2d> ends;
    const auto collectEnds = [&](const KalGeProfile& profile) {
        if (const auto endcap = KalDbEndcapUtils::getEndcapPolyline(&profile, editingOpeningEndcap())) {
            ends.push_back(endcap->startPoint());
            ends.push_back(endcap->endPoint());
        }
    };
    for (int position = 0; position < inplaceEditorComponentCount(); ++position) {
        const KalWallEndcapEditorComponent* component = endcapComponentAt(position);
        if (component == nullptr) {
            continue;
        }
        const KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(component->inplaceEditEntityId(), ZyDb::kForWrite);
        if (editEntity.openStatus() == Hosk::eOk) {
            collectEnds(*editEntity->baseProfilePtr());
        }
    }
    // The active profile is passed in and added separately, so its new ends count even if its
    // entity does not hold them yet or could not be opened.
    collectEnds(activeProfile);
    if (ends.empty()) {
        return Hosk::eInvalidInput;
    }
    // Depth is measured across the old line, into the wall piece.
    ZyGeVector2d direction = oldLine.direction();
    // The old line's direction turned clockwise by a right angle: (0, 1) becomes (1, 0). Depth
    // grows towards smaller values along this vector, so the search below looks for the minimum.
    // The old line must therefore run from the start of the endcap to its end, as chordLineOf sets
    // it up. Reversed, the search would pick the opposite side.
    const ZyGeVector2d across(direction.y, -direction.x);
    const ZyGePoint2d origin = ends.front();
    ZyGePoint2d deepest = origin;
    double least = 0.0;
    for (std::size_t index = 0; index < ends.size(); ++index) {
        // Only differences between the projections matter, so any of the ends can serve as origin.
        // With across (1, 0) and ends at x 0, 0 and -2, the last one is deepest and the offset
        // becomes 2.
        const double x = (ends[index] - origin).dotProduct(across);
        if (index == 0 || x < least) {
            least = x;
            deepest = ends[index];
        }
    }
    m_newControlLine.set(deepest, direction);
    // A plain distance without sign. The side on which the new line lies shows only in the line
    // itself.
    offset = oldLine.distanceTo(deepest);
    return Hosk::eOk;
}

// Cuts the active outline out of every other component that it overlaps both in elevation and in
// the plane. Components recorded as dragged are left out, since their own drag updates deal with
// them. Each result is worked out on copies, and an entity is written only once its remaining
// outline has passed the checks.
Hosk::ErrorStatus KalImpWallEndcapEditor::updateNonActiveEndcapComponentsForOverlap(int activePosition,
                                                                                    const KalGeProfile& activeProfile)
{
    const KalWallEndcapEditorComponent* active = endcapComponentAt(activePosition);
    if (active == nullptr) {
        return Hosk::eInvalidInput;
    }
    // A drag update reaches here without the wall open: then it is read through the edited entity's id.
    const KalDbWall* edited = wall();
    // Declared outside the branch because edited can point to the wall it holds, which must stay
    // open until the method returns.
    KalDbObjectPointer<KalDbWall> openedWall;
    if (edited == nullptr) {
        if (const Hosk::ErrorStatus status = openedWall.open(entityId(), ZyDb::kForRead); status != Hosk::eOk) {
            return status;
        }
        edited = openedWall.object();
    }
    std::vector<ZyGeInterval> ranges;
    {
        const KalDbObjectPointer<KalDbWallStyle> style(edited->wallImp()->styleId(), ZyDb::kForRead);
        if (style.openStatus() == Hosk::eOk) {
            // Indexed by component index. If the style does not open, the list stays empty,
            // rangeOf answers null and the overlap is judged in the plane alone.
            KalDbEndcapUtils::getWallCompElevRanges(*edited, *style.object(), ranges);
        }
    }
    const bool arcWall = edited->isArcWall();
    const auto rangeOf = [&](std::uint16_t index) -> const ZyGeInterval* {
        return index < ranges.size() ? &ranges[index] : nullptr;
    };
    const ZyGeInterval* activeRange = rangeOf(active->componentIndex());
    Hosk::ErrorStatus result = Hosk::eOk;
    for (int position = 0; position < inplaceEditorComponentCount(); ++position) {
        const KalWallEndcapEditorComponent* component = endcapComponentAt(position);
        if (position == activePosition || component == nullptr || m_gripEditComponents.count(position) != 0) {
            continue;
        }
        const ZyGeInterval* range = rangeOf(component->componentIndex());
        ZyGeInterval common;
        // Components one above the other do not cut each other. Ranges 0 to 3 and 3 to 5 share an
        // interval of length 0 and are skipped. If either range is unknown, the test does not
        // exclude the component.
        if (activeRange != nullptr && range != nullptr &&
            (!activeRange->intersectWith(*range, common) || common.length() <= kIntervalTolerance)) {
            continue;
        }
        KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(component->inplaceEditEntityId(), ZyDb::kForWrite);
        if (editEntity.openStatus() != Hosk::eOk) {
            // Remembered but not final: the remaining components are still processed, and the last
            // such status is returned.
            result = editEntity.openStatus();
            continue;
        }
        KalGeProfile profile(*editEntity->baseProfilePtr());
        KalGeProfile tool(activeProfile);
        profile.updateTransientData();
        tool.updateTransientData();
        // Both copies get consistently oriented rings before the intersection and the subtraction
        // combine them.
        profile.consistentlyOrientRings();
        tool.consistentlyOrientRings();
        const std::unique_ptr<KalGeProfile> common2d = profile.intersectWith(tool, tolerance());
        // Outlines that only touch share no area worth cutting. The absolute value makes the test
        // independent of the sign of the area.
        if (common2d == nullptr || std::fabs(common2d->area()) <= tolerance()) {
            continue;
        }
        std::unique_ptr<KalGeProfile> rest = profile.subtractProfile(tool, tolerance());
        if (rest == nullptr) {
            return Hosk::eOk;
        }
        rest->removeVoidRings();
        // Nothing is left when the active outline covers the component completely. The entity then
        // keeps its old outline, and the pass ends with an error.
        if (rest->count() == 0) {
            return Hosk::eInvalidInput;
        }
        // One ring means that the component stayed in one piece, and only the marker of the cut
        // edge has to be put right.
        if (rest->count() == 1) {
            KalGeRing* ring = rest->ringAt(0);
            const int count = ring != nullptr ? ring->count() : 0;
            for (int index = 0; index < count; ++index) {
                KalGeSegment2d* segment = ring->segmentAt(index);
                KalGeSegment2d* previous = ring->segmentAt((index + count - 1) % count);
                KalGeSegment2d* next = ring->segmentAt((index + 1) % count);
                if (segment == nullptr || previous == nullptr || next == nullptr) {
                    return Hosk::eInvalidInput;
                }
                // The cut edge between two endcap pieces becomes endcap too.
                if (!isMarked(segment) && isMarked(previous) && isMarked(next)) {
                    std::unique_ptr<KalGeSegment2d> replacement = previous->cloneSegment();
                    // The clone of the previous edge brings the marker, and the old curve keeps
                    // the shape. Markers 7, 0, 7 become 7, 7, 7.
                    replacement->setCurve(segment->curvePtr()->copyCurve());
                    static_cast<void>(ring->replaceSegmentAt(index, std::move(replacement)));
                    break;
                }
            }
        } else {
            // The component fell into several pieces, of which one is kept.
            int chosen = -1;
            for (int ringIndex = 0; ringIndex < rest->count(); ++ringIndex) {
                const KalGeRing* ring = rest->ringAt(ringIndex);
                const int count = ring != nullptr ? ring->count() : 0;
                for (int index = 0; index < count; ++index) {
                    const KalGeSegment2d* segment = ring->segmentAt(index);
                    const KalGeSegment2d* previous = ring->segmentAt((index + count - 1) % count);
                    const KalGeSegment2d* next = ring->segmentAt((index + 1) % count);
                    // Looks for an unmarked edge with at least one unmarked neighbour. A ring
                    // marked 7, 0, 0, 0 qualifies, while 7, 7, 0, 7 does not, as its only unmarked
                    // edge lies between endcap edges. The break leaves just the inner loop, so
                    // with several qualifying rings the last one is kept.
                    if (!isMarked(segment) && (!isMarked(previous) || !isMarked(next))) {
                        chosen = ringIndex;
                        break;
                    }
                }
            }
            if (chosen < 0) {
                return Hosk::eInvalidInput;
            }
            // Cloned first, because clearing the profile also drops the ring chosen from it.
            std::unique_ptr<KalGeRing> kept = rest->ringAt(chosen)->cloneRing();
            rest->removeAllRings();
            static_cast<void>(rest->addRing(std::move(kept)));
        }
        KalDbEndcapUtils::filterOutIsolateEndcapRings(*rest, true);
        // The filter can remove the remaining rings as well. An empty outline is not stored, and
        // the component stays as it was.
        if (rest->count() == 0) {
            continue;
        }
        // On an arc wall a cut that would move this component's control line is not applied. The
        // flag records that, and the loop goes on with the next component.
        if (arcWall && KalDbEndcapUtils::isControlLineMoved(profile, *rest, editingOpeningEndcap())) {
            m_ctrlLineMoveOnArcWall = true;
            continue;
        }
        editEntity->setBaseProfile(*rest);
    }
    return result;
}
