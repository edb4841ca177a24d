// The segment types of a joint cleanup outline and the endcap between its override runs. An edited outline
// reads, around its ring: plain segments, the run A of override segments, the cleanup endcap E, the run B,
// plain segments again. The end of A is the endcap's start point, the start of B its end point. After an edit
// the endcap points move to where a neighbour's outline crosses this one, so that the outlines of neighbouring
// components meet; where that fails, the endcap joins the override run beside it.
#include "KalJointEditor/KalWallCleanupEditorComponent.h"

#include "KalWall/KalDbWall.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallCompOverride.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"

#include "ZyGeCurve2d.h"
#include "ZyGeInterval.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"

#include <vector>

namespace {

using Utils = KalWallModifierUtils;

// A parameter this close to the end of a segment's curve counts as the start of the next segment.
constexpr double kParamTolerance = 1e-8;
// The wall's own ending endcap at the far end of a start-joint edit writes exactly this marker.
constexpr std::int32_t kBareEndClosingMarker = 100;

// The index must lie within the ring: callers either loop below count() or wrap with a modulo
// before they ask.
int typeAt(const KalGeCompCurve2d& ring, int index)
{
    return Utils::getWallSegType(ring.segmentAt(index));
}

// Gives the segment the type, keeping (or with `componentIndex` >= 0, replacing) its component index; the
// number is kept unless one is given.
void retype(KalGeSegment2d* segment, int type, int componentIndex = -1, int number = -1)
{
    // The old component index and number are read first because the type is written together with
    // both. The defaults of -1 mean "keep"; 0 counts as a given value, so a caller that passes
    // number 0 resets the number rather than keeping it.
    int ownComponent = 0;
    int ownNumber = 0;
    static_cast<void>(Utils::getWallSegType(segment, ownComponent, ownNumber));
    static_cast<void>(Utils::setWallSegType(segment, type, componentIndex >= 0 ? componentIndex : ownComponent,
                                            number >= 0 ? number : ownNumber));
}

int componentIndexOf(const KalGeSegment2d* segment)
{
    int componentIndex = 0;
    int number = 0;
    static_cast<void>(Utils::getWallSegType(segment, componentIndex, number));
    return componentIndex;
}

// A plan point carried by a 3D matrix through the plane z = 0.
ZyGePoint2d transformed(const ZyGePoint2d& point, const ZyGeMatrix3d& matrix)
{
    // The z that the matrix gives the point is dropped, so the result is again a pure plan point.
    ZyGePoint3d lifted(point.x, point.y, 0.0);
    lifted.transformBy(matrix);
    return ZyGePoint2d(lifted.x, lifted.y);
}

int previousIndex(int index, int count)
{
    // Adding count - 1 instead of subtracting 1 keeps the dividend from going negative: index 0 of
    // 5 gives 4 % 5 = 4, the last segment, and index 3 gives 7 % 5 = 2. The count must be above 0,
    // so empty rings have to be turned away beforehand.
    return (count - 1 + index) % count;
}

// The segment must have a curve, as its pointer is used unchecked. The bounds are in the curve's
// own parameter range, so they compare only with parameters of that same segment.
double segmentEndParam(const KalGeSegment2d& segment, bool atEnd)
{
    ZyGeInterval interval;
    segment.curvePtr()->getInterval(interval);
    return atEnd ? interval.upperBound() : interval.lowerBound();
}

// The point of the polyline at a length along it.
ZyGePoint2d pointAtLength(const KalGeCompCurve2d& polyline, double length)
{
    int index = 0;
    double param = 0.0;
    // A length that has no parameter on the polyline is clamped: 0 or less gives the start point,
    // and any other length gives the end point.
    if (!polyline.getParamAtLength(length, index, param)) {
        return length <= 0.0 ? polyline.startPoint() : polyline.endPoint();
    }
    return polyline.pointAtParam(index, param);
}

// Five parallel arrays filled by one intersection call: entry i of each describes the same
// crossing, as a point, a segment and parameter on the polyline, and a segment and parameter on
// the ring. An entry must be removed from all five together, or the remaining crossings would be
// paired with the wrong segments.
struct Intersections {
    ZyGePoint2dArray points;
    std::vector<int> polylineSegments;
    ZyGeDoubleArray polylineParams;
    std::vector<int> ringSegments;
    ZyGeDoubleArray ringParams;

    int count() const { return points.length(); }
    void removeAt(int index)
    {
        points.removeAt(index);
        polylineSegments.erase(polylineSegments.begin() + index);
        polylineParams.removeAt(index);
        ringSegments.erase(ringSegments.begin() + index);
        ringParams.removeAt(index);
    }
};

// Drops the intersections where the polyline only touches the ring: at its ends, or where it stays outside
// the ring just before and just after. The last ones are examined first, and one is always kept.
void filterOutTouchingPoints(const KalGeRing& ring, const KalGePolyline2d& polyline, Intersections& found)
{
    const double total = polyline.length();
    const double tolerance = KalTol::sLoose;
    // Going downwards, a removal shifts only entries already examined. The count is tested again
    // on each pass: with three touching points, indexes 2 and 1 are removed, then one entry is
    // left and the loop ends with index 0 kept unexamined.
    for (int index = found.count() - 1; index >= 0 && found.count() >= 2; --index) {
        double along = 0.0;
        static_cast<void>(polyline.lengthToPoint(found.points[index], along));
        if (along + tolerance >= total || along - tolerance <= 0.0) {
            found.removeAt(index);
            continue;
        }
        // The ring is probed one tolerance further along the polyline and one tolerance back. A
        // crossing is dropped only when both probes are outside; one that is inside or on the
        // boundary is enough to keep it. The end test above guarantees that both probes lie within
        // the polyline's length.
        const bool afterOutside = ring.pointInRing(pointAtLength(polyline, along + tolerance)) == KalGeRing::kOutside;
        const bool beforeOutside = ring.pointInRing(pointAtLength(polyline, along - tolerance)) == KalGeRing::kOutside;
        if (afterOutside && beforeOutside) {
            found.removeAt(index);
        }
    }
}

// Where the polyline crosses the ring, the first crossing along it or the last; a crossing at the end of a
// ring segment is taken at the start of the next.
bool intersectPlineWithRing(const KalGeRing& ring, const KalGePolyline2d& polyline, bool first, ZyGePoint2d& point)
{
    // On every failure the function returns false before point is written, so the caller's value
    // stays as it was.
    Intersections found;
    if (!Utils::intersectCompCurves(&polyline, &ring, found.points, found.polylineSegments, found.polylineParams,
                                    found.ringSegments, found.ringParams)) {
        return false;
    }
    filterOutTouchingPoints(ring, polyline, found);
    if (found.count() == 0) {
        return false;
    }
    // Crossings are ordered by polyline segment, then by parameter within it. For (2, 0.4), (1,
    // 0.9) and (1, 0.3), the first crossing is (1, 0.3) and the last is (2, 0.4). The comparison
    // is strict, so of two equal crossings the one found earlier stays chosen.
    int chosen = 0;
    for (int index = 1; index < found.count(); ++index) {
        const int segment = found.polylineSegments[static_cast<std::size_t>(index)];
        const int chosenSegment = found.polylineSegments[static_cast<std::size_t>(chosen)];
        const double param = found.polylineParams[index];
        const double chosenParam = found.polylineParams[chosen];
        const bool better = first ? (segment < chosenSegment || (segment == chosenSegment && param < chosenParam))
                                  : (segment > chosenSegment || (segment == chosenSegment && param > chosenParam));
        if (better) {
            chosen = index;
        }
    }
    int ringSegment = found.ringSegments[static_cast<std::size_t>(chosen)];
    double ringParam = found.ringParams[chosen];
    const KalGeSegment2d* segment = ring.segmentAt(ringSegment);
    if (segment == nullptr || segment->curvePtr() == nullptr) {
        return false;
    }
    // A ring corner belongs to two segments, and this settles on the one that begins there. The
    // modulo takes the end of the last segment to the start of segment 0.
    if (std::fabs(ringParam - segmentEndParam(*segment, true)) <= kParamTolerance) {
        ringSegment = (ringSegment + 1) % ring.count();
        segment = ring.segmentAt(ringSegment);
        ringParam = segmentEndParam(*segment, false);
    }
    // The point is evaluated on the ring's own curve, so it lies on this outline even if the
    // intersection reported a slightly different location.
    point = segment->curvePtr()->evalPoint(ringParam);
    return true;
}

} // namespace

// The ring passes the left face, the start endcap, the right face, the end endcap and then the
// left face again. So the run ahead of the endcap is the left one at a start joint and the right
// one at an end joint, and the run after it is the opposite face.
int KalWallCleanupEditorComponent::overrideTypeBeforeEndcap() const
{
    return m_editingStartJoint ? Utils::kLeftCompOverride : Utils::kRightCompOverride;
}

int KalWallCleanupEditorComponent::overrideTypeAfterEndcap() const
{
    return m_editingStartJoint ? Utils::kRightCompOverride : Utils::kLeftCompOverride;
}

int KalWallCleanupEditorComponent::cleanupEndcapType() const
{
    return m_editingStartJoint ? Utils::kStartCleanupEndcap : Utils::kEndCleanupEndcap;
}

void KalWallCleanupEditorComponent::setProfileGsMarkers(KalGeProfile* profile, bool visible) const
{
    if (profile == nullptr) {
        return;
    }
    KalWallCleanupEditorComponent* first = nullptr;
    KalWallCleanupEditorComponent* second = nullptr;
    getCleanupToEditorComponents(first, second);
    // With a neighbour on one side only, the endcap has nothing to close against on the other, so
    // it is merged into the run on the open side. At a start joint with only the first neighbour
    // it becomes a right override, which is run B. With both neighbours or with none it stays an
    // endcap.
    const bool onlyFirst = first != nullptr && second == nullptr;
    const bool onlySecond = first == nullptr && second != nullptr;
    const bool atStart = m_editingStartJoint;
    for (KalGeRing* ring : profile->rings()) {
        if (ring == nullptr) {
            continue;
        }
        for (KalGeSegment2d* segment : ring->segments()) {
            auto* marked = KalGeCompSegment::cast(segment);
            if (marked == nullptr) {
                continue;
            }
            // This marker is tested ahead of the switch, so such a segment becomes a left override
            // whatever type it would read as.
            if (marked->gsMarker() == kBareEndClosingMarker) {
                retype(marked, Utils::kLeftCompOverride);
                continue;
            }
            switch (Utils::getWallSegType(marked)) {
            // A closing edge at the edited joint joins run B: right at a start joint, left at an
            // end joint. The closing edge of the far joint takes no part in the edit and becomes a
            // plain segment.
            case Utils::kStartClosingEdge:
                retype(marked, atStart ? Utils::kRightCompOverride : Utils::kNotWallSegment);
                break;
            case Utils::kEndClosingEdge:
                retype(marked, atStart ? Utils::kNotWallSegment : Utils::kLeftCompOverride);
                break;
            case Utils::kStartCleanupEndcap:
                if (!atStart) {
                    retype(marked, Utils::kNotWallSegment);
                } else if (onlyFirst) {
                    retype(marked, Utils::kRightCompOverride);
                } else if (onlySecond) {
                    retype(marked, Utils::kLeftCompOverride);
                }
                // The visibility is set whichever branch was taken, so it also applies to an
                // endcap that has just become an override or a plain segment.
                marked->setVisible(visible);
                break;
            case Utils::kEndCleanupEndcap:
                if (atStart) {
                    retype(marked, Utils::kNotWallSegment);
                } else if (onlyFirst) {
                    retype(marked, Utils::kLeftCompOverride);
                } else if (onlySecond) {
                    retype(marked, Utils::kRightCompOverride);
                }
                marked->setVisible(visible);
                break;
            case Utils::kLeftFaceEdge:
                retype(marked, Utils::kLeftCompOverride);
                break;
            case Utils::kRightFaceEdge:
                retype(marked, Utils::kRightCompOverride);
                break;
            // Segments that already are overrides keep their type, component index and number.
            // Types not named in the switch become plain segments, which end the runs when the
            // outline is walked later.
            case Utils::kLeftCompOverride:
            case Utils::kRightCompOverride:
                break;
            default:
                retype(marked, Utils::kNotWallSegment);
                break;
            }
        }
    }
}

std::unique_ptr<KalGePolyline2d> KalWallCleanupEditorComponent::getCleanupPolyline() const
{
    if (m_cleanupProfile->isEmpty()) {
        return std::make_unique<KalGePolyline2d>();
    }
    const KalGeRing* ring = m_cleanupProfile->ringAt(0);
    if (ring == nullptr || ring->isEmpty()) {
        return nullptr;
    }
    const int count = ring->count();
    const int typeA = overrideTypeBeforeEndcap();
    const int typeB = overrideTypeAfterEndcap();
    int aEnd = -1;
    int bStart = -1;
    // Only the first end of A and the first start of B are recorded. Segment 0 is compared with
    // the last segment, so a run that crosses the ring's seam is found too. Without an endcap,
    // both indexes name the same segment.
    for (int index = 0; index < count && (aEnd < 0 || bStart < 0); ++index) {
        const int type = typeAt(*ring, index);
        const int before = typeAt(*ring, previousIndex(index, count));
        if (aEnd < 0 && type != typeA && before == typeA) {
            aEnd = index;
        }
        if (bStart < 0 && type == typeB && before != typeB) {
            bStart = index;
        }
    }
    auto polyline = std::make_unique<KalGePolyline2d>();
    if (aEnd < 0 || bStart < 0) {
        return polyline;
    }
    // Back from the end of A to where it begins, forward from the start of B to where it ends.
    int start = previousIndex(aEnd, count);
    // Example for a start joint with the types plain, left, left, endcap, right, plain: A ends at
    // 3 and B starts at 4. The walk back goes from 2 to 1 and stops before the plain segment 0;
    // the walk forward stops at 5. Segments 1 to 4 are copied, so end is exclusive.
    for (int steps = 0; steps < count; ++steps) {
        const int before = previousIndex(start, count);
        const int type = typeAt(*ring, before);
        if (type == typeB || type == Utils::kNotWallSegment) {
            break;
        }
        start = before;
    }
    int end = bStart;
    for (int steps = 0; steps < count; ++steps) {
        const int type = typeAt(*ring, end);
        if (type == typeA || type == Utils::kNotWallSegment) {
            break;
        }
        end = (end + 1) % count;
    }
    // In a ring without plain segments, such as left, left, endcap, right, right, start and end
    // are both 0. Testing for the end only after the first step lets the whole ring be copied
    // instead of nothing.
    for (int index = start, steps = 0; steps < count; index = (index + 1) % count, ++steps) {
        if (steps > 0 && index == end) {
            break;
        }
        std::unique_ptr<KalGeSegment2d> copy = ring->segmentAt(index)->cloneSegment();
        if (polyline->addSegment(copy) != Hosk::eOk) {
            break;
        }
    }
    // Each wall has its own coordinates, so the outline is handed out in graph coordinates, where
    // it can be intersected with a neighbour's.
    polyline->transformBy(m_wallToGraph);
    return polyline;
}

void KalWallCleanupEditorComponent::moveCleanupEndcapPoint(KalGeProfile& profile, const ZyGePoint2d& point, bool start)
{
    assertParentWriteEnabled();
    KalGeRing* ring = profile.isEmpty() ? nullptr : profile.ringAt(0);
    if (ring == nullptr || ring->isEmpty()) {
        return;
    }
    // The point arrives in graph coordinates while the profile is in the wall's. It need not lie
    // exactly on the ring, as the nearest position on it is taken.
    const ZyGePoint2d local = transformed(point, m_graphToWall);
    int index = 0;
    double param = 0.0;
    ring->getClosestParamTo(local, index, param);
    if (std::fabs(param - segmentEndParam(*ring->segmentAt(index), true)) <= kParamTolerance) {
        index = (index + 1) % ring->count();
        param = segmentEndParam(*ring->segmentAt(index), false);
    }
    // After a split the second half follows the first, so index moves on to the segment that
    // begins at the point, and the one before it ends there. The count is read only now because a
    // split adds a segment.
    if (Utils::splitSegmentOnCompCurve(ring, index, param)) {
        ++index;
    }
    const int count = ring->count();
    const int before = previousIndex(index, count);
    const int typeA = overrideTypeBeforeEndcap();
    const int typeB = overrideTypeAfterEndcap();
    const int typeE = cleanupEndcapType();
    const int ownType = typeAt(*ring, index);
    const int componentIndex = componentIndexOf(ring->segmentAt(index));
    // Walks from one segment towards another, retyping until a segment of either stop type.
    const auto walk = [&](int from, int toward, bool forward, int stopFirst, int stopSecond, int type, bool visible,
                          bool ownComponent) {
        // The segment at toward is not retyped, so a walk changes at most count - 1 segments and
        // ends even if neither stop type occurs.
        for (int current = from, steps = 0; steps < count && current != toward;
             current = forward ? (current + 1) % count : previousIndex(current, count), ++steps) {
            KalGeSegment2d* segment = ring->segmentAt(current);
            const int currentType = typeAt(*ring, current);
            if (currentType == stopFirst || currentType == stopSecond) {
                break;
            }
            retype(segment, type, ownComponent ? componentIndexOf(segment) : componentIndex, 0);
            segment->setVisible(visible);
        }
    };
    const int towardRun = start ? typeA : typeB;
    // Say the ring reads plain, A, E, B, plain. A start point in the middle of A splits it, and
    // the half after the point becomes hidden endcap up to the old E. An end point inside B
    // likewise turns the half before it into endcap, walking backwards.
    if (ownType == towardRun) {
        // The point lies in the override run: the run beyond it becomes endcap.
        if (start) {
            walk(index, before, true, typeE, typeB, typeE, false, true);
        } else {
            walk(before, index, false, typeE, typeA, typeE, false, true);
        }
    } else if (start) {
        // The point lies in the endcap or beyond: the endcap before it joins the run.
        walk(before, index, false, Utils::kNotWallSegment, typeA, typeA, true, false);
    } else {
        walk(index, before, true, Utils::kNotWallSegment, typeB, typeB, true, false);
    }
}

void KalWallCleanupEditorComponent::setCleanupEndcapStartPoint(KalGeProfile& profile, const ZyGePoint2d& point)
{
    moveCleanupEndcapPoint(profile, point, true);
}

void KalWallCleanupEditorComponent::setCleanupEndcapEndPoint(KalGeProfile& profile, const ZyGePoint2d& point)
{
    moveCleanupEndcapPoint(profile, point, false);
}

void KalWallCleanupEditorComponent::setCleanupEndcapStartPoint(const ZyGePoint2d& point)
{
    moveCleanupEndcapPoint(*m_cleanupProfile, point, true);
}

void KalWallCleanupEditorComponent::setCleanupEndcapEndPoint(const ZyGePoint2d& point)
{
    moveCleanupEndcapPoint(*m_cleanupProfile, point, false);
}

ZyGePoint2d KalWallCleanupEditorComponent::cleanupEndcapPoint(bool start) const
{
    // If no boundary is found, or the profile is empty, the result is the wall's origin in graph
    // coordinates. Callers get no failure signal and cannot tell it from a real endcap point.
    ZyGePoint2d point = ZyGePoint2d::kOrigin;
    const KalGeRing* ring = m_cleanupProfile->isEmpty() ? nullptr : m_cleanupProfile->ringAt(0);
    if (ring != nullptr && !ring->isEmpty()) {
        const int count = ring->count();
        const int typeA = overrideTypeBeforeEndcap();
        const int typeB = overrideTypeAfterEndcap();
        for (int index = 0; index < count; ++index) {
            const int type = typeAt(*ring, index);
            const int before = typeAt(*ring, previousIndex(index, count));
            if ((start && type != typeA && before == typeA) || (!start && type == typeB && before != typeB)) {
                // Both ends are the start point of the segment found: for the endcap's start it is
                // the first segment after A, for its end the first segment of B.
                point = ring->segmentAt(index)->startPoint();
                break;
            }
        }
    }
    return transformed(point, m_wallToGraph);
}

ZyGePoint2d KalWallCleanupEditorComponent::getCleanupEndcapStartPoint() const
{
    return cleanupEndcapPoint(true);
}

ZyGePoint2d KalWallCleanupEditorComponent::getCleanupEndcapEndPoint() const
{
    return cleanupEndcapPoint(false);
}

bool KalWallCleanupEditorComponent::isValidCleanupEndcapPoint(const ZyGePoint2d& point, bool start) const
{
    KalDbSmartObjectPointer<KalDbWall> wall(m_wallId, ZyDb::kForRead);
    if (wall.openStatus() != Hosk::eOk) {
        return false;
    }
    KalDbSmartObjectPointer<KalDbWallStyle> style(wall->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk || m_componentIndex >= style->numComponents()) {
        return false;
    }
    // Moved on a copy, by a copy of this component that is no part of any editor.
    KalWallCleanupEditorComponent trial(*this);
    // The move splits and retypes segments, so it works on a cloned profile and the component's
    // own outline stays untouched whatever the answer.
    std::unique_ptr<KalGeProfile> moved = getCleanupProfile();
    trial.moveCleanupEndcapPoint(*moved, point, start);
    std::vector<std::unique_ptr<KalWallCompOverride>> overrides;
    // The overrides are built exactly as they would be from the moved outline, but are dropped on
    // return. They name the component by its style id, not by its index, hence the style has to be
    // opened and the index checked first.
    getOverridesFromProfile(wall.object(), moved.get(), style->getComponentAt(m_componentIndex)->id(), overrides);
    const KalWallCompOverride::FaceType wanted =
        start ? KalWallCompOverride::kLeftFace : KalWallCompOverride::kRightFace;
    for (const auto& wco : overrides) {
        if (wco->appliesToFaces() == wanted) {
            return true;
        }
    }
    return false;
}

bool KalWallCleanupEditorComponent::isValidCleanupEndcapStartPoint(const ZyGePoint2d& point) const
{
    return isValidCleanupEndcapPoint(point, true);
}

bool KalWallCleanupEditorComponent::isValidCleanupEndcapEndPoint(const ZyGePoint2d& point) const
{
    return isValidCleanupEndcapPoint(point, false);
}

void KalWallCleanupEditorComponent::convertCleanupEndcapToOverride(bool atStart)
{
    assertParentWriteEnabled();
    KalGeRing* ring = m_cleanupProfile->isEmpty() ? nullptr : m_cleanupProfile->ringAt(0);
    if (ring == nullptr || ring->isEmpty()) {
        return;
    }
    const int typeE = cleanupEndcapType();
    const int type = atStart ? overrideTypeBeforeEndcap() : overrideTypeAfterEndcap();
    // The component index is taken from the ring's first segment and given to every converted
    // segment, with number 0. Once converted, no endcap is left, so a further call changes
    // nothing.
    const int componentIndex = componentIndexOf(ring->segmentAt(0));
    for (KalGeSegment2d* segment : ring->segments()) {
        if (Utils::getWallSegType(segment) == typeE) {
            retype(segment, type, componentIndex, 0);
            segment->setVisible(true);
        }
    }
}

void KalWallCleanupEditorComponent::updateCleanupProfileGsMarker(KalWallCleanupEditorComponent*& first,
                                                                 KalWallCleanupEditorComponent*& second, bool withFirst,
                                                                 bool withSecond)
{
    // Both are cleared first, so the early return for an unchanged outline reports no neighbours.
    first = nullptr;
    second = nullptr;
    assertParentWriteEnabled();
    // If the edit entity does not open, the cleanup profile held so far is used.
    if (std::unique_ptr<KalGeProfile> edited = getEipProfile()) {
        setCleanupProfile(std::move(edited));
    }
    if (Utils::isTwoProfilesEqual(m_cleanupProfile.get(), m_referenceProfile.get())) {
        return;
    }
    getCleanupToEditorComponents(first, second);
    const bool useFirst = withFirst && first != nullptr && first != this;
    const bool useSecond = withSecond && second != nullptr && second != this;
    std::unique_ptr<KalGeRing> ring;
    if (!m_cleanupProfile->isEmpty() && m_cleanupProfile->ringAt(0) != nullptr) {
        // The clone is in graph coordinates, like the neighbours' polylines. Moving an endcap only
        // splits and retypes segments, not the shape, so one clone serves both sides.
        ring = m_cleanupProfile->ringAt(0)->cloneRing();
        ring->transformBy(m_wallToGraph);
    }
    // One side: where the neighbour's outline at the joint crosses this outline, both endcaps end there.
    const auto follow = [&](KalWallCleanupEditorComponent* neighbour, bool firstSide) {
        if (neighbour == nullptr || ring == nullptr) {
            return false;
        }
        const std::unique_ptr<KalGePolyline2d> theirs = neighbour->getCleanupPolyline();
        ZyGePoint2d point;
        // On the first side this outline's start point meets the neighbour's end point, where the
        // neighbour's run B begins, so the last crossing along its polyline is taken. On the
        // second side it meets the end of the neighbour's run A, so the first crossing is taken.
        if (theirs == nullptr || theirs->isEmpty() || !intersectPlineWithRing(*ring, *theirs, !firstSide, point)) {
            return false;
        }
        if (firstSide) {
            // Both components must accept the point before either one is changed; otherwise one
            // outline would move and the two would no longer meet.
            if (!isValidCleanupEndcapStartPoint(point) || !neighbour->isValidCleanupEndcapEndPoint(point)) {
                return false;
            }
            setCleanupEndcapStartPoint(point);
            neighbour->setCleanupEndcapEndPoint(point);
        } else {
            if (!isValidCleanupEndcapEndPoint(point) || !neighbour->isValidCleanupEndcapStartPoint(point)) {
                return false;
            }
            setCleanupEndcapEndPoint(point);
            neighbour->setCleanupEndcapStartPoint(point);
        }
        return true;
    };
    // The first side is finished, conversion included, before the second is tried, so the second
    // side's checks see the types the first one left.
    const bool firstFollowed = useFirst && follow(first, true);
    if (!firstFollowed) {
        convertCleanupEndcapToOverride(true);
    }
    const bool secondFollowed = useSecond && follow(second, false);
    // If neither side followed, the endcap has already become part of run A and this call finds
    // nothing to convert. If only the first did, what remains of the endcap becomes part of run B.
    if (!secondFollowed) {
        convertCleanupEndcapToOverride(false);
    }
    KalWallCleanupEditorComponent* reportedSecond = secondFollowed ? second : nullptr;
    KalWallCleanupEditorComponent* reportedFirst = nullptr;
    if (firstFollowed) {
        // When neither side followed and one neighbour stands on both sides, that neighbour's own
        // endcap joins its run B. It is then reported as the first, as its outline has changed as
        // well.
        reportedFirst = first;
    } else if (!secondFollowed && first != nullptr && first == second) {
        first->convertCleanupEndcapToOverride(false);
        reportedFirst = first;
    }
    // The parameters held the candidate neighbours until now, so they are overwritten last. A null
    // tells the caller that the neighbour on that side was not changed here.
    first = reportedFirst;
    second = reportedSecond;
}
