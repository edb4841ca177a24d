// The edit shape of the roof and floor line editor: building it from the wall's lines, placing it, and writing
// an edited shape back into the anchors.
#include "KalWallEditors/KalCutLineEditorComponent.h"

#include "App/QuintorApp.h"
#include "KalWall/KalDbWall.h"
#include "KalWallEditors/KalWallEditorsStrings.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"

#include "ZyDbPrintSink.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeInterval.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Segments that are not composite ones carry no marker and yield kNoMarker, so callers can test
// any segment of the ring.
std::int32_t markerOf(const KalGeRing& ring, int index)
{
    const KalGeCompSegment* segment = KalGeCompSegment::cast(ring.segmentAt(index));
    return segment != nullptr ? segment->gsMarker() : KalGeCompSegment::kNoMarker;
}

int wrapped(int index, int count)
{
    // The remainder of a negative number is negative in C++, hence the second step: with a count
    // of 5, -1 becomes 4 and 5 becomes 0. The count must not be zero; updateLine turns empty rings
    // away before it gets here.
    return ((index % count) + count) % count;
}

int countMarked(const KalGeRing& ring, std::int32_t marker)
{
    int count = 0;
    for (int index = 0; index < ring.count(); ++index) {
        if (markerOf(ring, index) == marker) {
            ++count;
        }
    }
    return count;
}

// Start points are enough, because in a closed ring the end of each segment is the start of the
// next. An empty ring would leave lowest above highest.
void extremeX(const KalGeRing& ring, double& lowest, double& highest)
{
    lowest = std::numeric_limits<double>::max();
    highest = std::numeric_limits<double>::lowest();
    for (int index = 0; index < ring.count(); ++index) {
        const double x = ring.segmentAt(index)->startPoint().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
}

// The anchors' present places, the line told the wall's sizes first.
std::vector<ZyGePoint2d> anchorPoints(KalWallCutLine& line)
{
    std::vector<ZyGePoint2d> points;
    for (int index = 0; index < line.numAnchors(); ++index) {
        double distance = 0.0;
        double height = 0.0;
        // Distances run along the wall and heights up from its base, as in the edit shape, so the
        // points can be compared directly with the ring's vertices.
        line.calculateAnchorPositionAt(index, distance, height, KalWallCutLine::kDistanceAndHeight);
        points.emplace_back(distance, height);
    }
    return points;
}

// Only the place counts, not the index, so an anchor is recognised even after an insertion has
// shifted those behind it.
bool contains(const std::vector<ZyGePoint2d>& points, const ZyGePoint2d& point)
{
    return std::any_of(points.begin(), points.end(), [&](const ZyGePoint2d& p) { return p.isEqualTo(point); });
}

// The segment of an anchor and its neighbour's, or nulls when either index lies outside the ring.
std::pair<const KalGeSegment2d*, const KalGeSegment2d*> anchorSegments(const KalGeRing& ring, int segmentIndex,
                                                                       int neighbourIndex)
{
    // The range is tested before the ring is asked, so a bad index gives null and the caller
    // leaves its anchor alone.
    const auto at = [&](int index) { return index >= 0 && index < ring.count() ? ring.segmentAt(index) : nullptr; };
    return {at(segmentIndex), at(neighbourIndex)};
}

// How a line of one kind reads its anchors out of the ring: which segment holds anchor t, which end of it is
// the anchor's point, and where the neighbours' points lie.
struct LineInRing {
    // Only a reference is held, so the ring must outlive this object.
    const KalGeRing& ring;
    // Take a ring of five segments: 0 and 1 floor, 2 the far end, 3 roof, 4 the near end. The
    // floor starts at 0 and finds its three anchors at the starts of 0, 1 and 2. The roof starts
    // at 3 and finds its two anchors at the ends of 3 and 2. The last anchor of either line is
    // thus read from an end segment, not from one with the line's own marker.
    int anchorSegment0;
    // +1 when anchors follow the ring's order (the floor line), -1 against it (the roof line).
    int step;

    int count() const { return ring.count(); }
    int segmentOf(int anchor) const { return wrapped(anchorSegment0 + step * anchor, count()); }
    // The roof's anchor is the end of its segment, the floor's the start.
    ZyGePoint2d pointOf(int anchor) const
    {
        const KalGeSegment2d* segment = ring.segmentAt(segmentOf(anchor));
        return step > 0 ? segment->startPoint() : segment->endPoint();
    }
    // The segment that holds the previous anchor's point.
    int neighbourOf(int anchor) const { return wrapped(segmentOf(anchor) - step, count()); }
};

// One added or removed vertex becomes one added or removed anchor; false when the counts differ otherwise, or
// the changed vertex cannot be told.
bool matchAnchorCount(KalWallCutLine& line, const LineInRing& shape, int ringPoints, double baseHeight, bool isRoof)
{
    const int anchors = line.numAnchors();
    // With equal counts the vertices have only moved, and the anchors are matched to them by order
    // alone.
    if (ringPoints == anchors) {
        return true;
    }
    const std::vector<ZyGePoint2d> current = anchorPoints(line);
    if (ringPoints == anchors + 1) {
        int added = -1;
        for (int anchor = 0; anchor < ringPoints; ++anchor) {
            // A vertex that stands at no present anchor's place is the new one. For anchors at x 0
            // and 4000 and vertices at 0, 2000 and 4000 this gives index 1. If several vertices
            // qualify, the last one is taken.
            if (!contains(current, shape.pointOf(anchor))) {
                added = anchor;
            }
        }
        // Each vertex coincides with some present anchor, so none can be named as new and the line
        // is left as it is.
        if (added < 0) {
            return false;
        }
        double lowest = 0.0;
        double highest = 0.0;
        extremeX(shape.ring, lowest, highest);
        const ZyGePoint2d point = shape.pointOf(added);
        auto anchor = std::make_unique<KalWallCutLineAnchor>();
        // A new anchor is measured from the start, and from the top on a roof line or from the
        // bottom on a floor line. With a base height of 3000 and the ring's lowest x at 0, a roof
        // vertex at (2000, 3500) is stored as 2000 and 500. Later edits keep these offset types.
        const Hosk::ErrorStatus status = isRoof ? anchor->set(point.x - lowest, KalWallCutLineAnchor::kFromStart,
                                                              point.y - baseHeight, KalWallCutLineAnchor::kFromTop)
                                                : anchor->set(point.x - lowest, KalWallCutLineAnchor::kFromStart,
                                                              point.y, KalWallCutLineAnchor::kFromBottom);
        return status == Hosk::eOk && line.insertAnchorAt(added, anchor) == Hosk::eOk;
    }
    if (ringPoints == anchors - 1) {
        // Each vertex strikes out one anchor at its place, and what remains is the removed one.
        // Erasing a single match at a time lets two anchors at the same place count separately.
        std::vector<ZyGePoint2d> left = current;
        for (int anchor = 0; anchor < ringPoints; ++anchor) {
            const ZyGePoint2d point = shape.pointOf(anchor);
            const auto found =
                std::find_if(left.begin(), left.end(), [&](const ZyGePoint2d& p) { return p.isEqualTo(point); });
            if (found != left.end()) {
                left.erase(found);
            }
        }
        // More than one left over means that a vertex also moved, so the removed anchor cannot be
        // told from the moved one.
        if (left.size() != 1) {
            return false;
        }
        // The index has to come from the untouched list, since erasing has shifted the positions
        // in the other. For anchors at x 0, 2000 and 4000 and vertices at 0 and 4000 it is 1.
        const auto removed = std::find_if(current.begin(), current.end(),
                                          [&](const ZyGePoint2d& p) { return p.isEqualTo(left.front()); });
        return line.removeAnchorAt(static_cast<int>(removed - current.begin())) == Hosk::eOk;
    }
    return false;
}

void updateLine(KalDbEntity* entity, const KalGeProfile* profile, bool isRoof)
{
    KalDbWall* wall = KalDbWall::cast(entity);
    const KalGeRing* ring = profile != nullptr ? profile->ringAt(0) : nullptr;
    KalWallCutLine* line = wall != nullptr ? (isRoof ? wall->roofLine() : wall->floorLine()) : nullptr;
    // Nothing is written unless there is a wall with this line and a first ring with segments. The
    // segment test also guards the wrapping below against a count of zero.
    if (ring == nullptr || line == nullptr || ring->count() == 0) {
        return;
    }
    const int count = ring->count();
    const std::int32_t marker = isRoof ? KalWallCutLine::kTopMarker : KalWallCutLine::kBottomMarker;
    // The roof's last segment is the one before a closing end; the floor's first the one after one.
    int anchorSegment0 = -1;
    for (int index = 0; index < count && anchorSegment0 < 0; ++index) {
        // The roof is tested against the following segment and the floor against the preceding
        // one. Wrapping lets the search work wherever the ring starts: floor segment 0 of a ring
        // of five is checked against segment 4.
        const int neighbour = wrapped(isRoof ? index + 1 : index - 1, count);
        if (markerOf(*ring, index) == marker && markerOf(*ring, neighbour) == KalWallCutLine::kSideMarker) {
            anchorSegment0 = index;
        }
    }
    // Without a run of the line in the ring there is nothing to read the anchors from.
    if (anchorSegment0 < 0) {
        return;
    }
    const double baseHeight = wall->baseHeight();
    // The sizes must be set before the anchor counts are matched, because the anchors' present
    // places are calculated from them.
    line->setWallParams(baseHeight, wall->length());
    const LineInRing shape{*ring, anchorSegment0, isRoof ? -1 : 1};
    // A run of n marked segments has n + 1 vertices, so two floor segments stand for three
    // anchors. If the counts cannot be reconciled, no anchor is moved at all.
    if (!matchAnchorCount(*line, shape, countMarked(*ring, marker) + 1, baseHeight, isRoof)) {
        return;
    }
    const auto update = isRoof ? &KalCutLineEditorComponent::updateRoofLineAnchorPosition
                               : &KalCutLineEditorComponent::updateFloorLineAnchorPosition;
    // The anchor count is read again here, as an anchor may just have been added or removed.
    // Neighbouring points come from the ring and not from anchors already updated, so the order of
    // the updates does not matter.
    for (int anchor = 0; anchor < line->numAnchors(); ++anchor) {
        update(line->getAnchorAt(anchor), *ring, shape.segmentOf(anchor), shape.neighbourOf(anchor), baseHeight);
    }
}

} // namespace

std::unique_ptr<KalGeProfile> KalCutLineEditorComponent::createShapeProfile(KalDbEntity* entity)
{
    KalDbWall* wall = KalDbWall::cast(entity);
    if (wall == nullptr || wall->roofLine() == nullptr || wall->floorLine() == nullptr) {
        return nullptr;
    }
    const double baseHeight = wall->baseHeight();
    const double length = wall->length();
    // Both lines need the wall's present sizes before the profile is made from them, as the wall
    // may have changed since they were last set.
    wall->roofLine()->setWallParams(baseHeight, length);
    wall->floorLine()->setWallParams(baseHeight, length);
    std::unique_ptr<KalGeProfile> shape =
        KalWallCutLine::createFloorRoofLineProfile(wall->floorLine(), wall->roofLine(), baseHeight, length);
    // Only lines that fail to make a shape are reported to the user; an entity without both lines
    // returned null silently above.
    if (shape == nullptr) {
        zyutPrintf(L"%s", QuintorApp::sStringFromResource(kCutLineShapeInvalid, 0).c_str());
    }
    return shape;
}

bool KalCutLineEditorComponent::calculateInplaceEditEntityEcs(const KalDbEntity* entity, ZyGeMatrix3d& placement)
{
    const KalDbWall* wall = KalDbWall::cast(entity);
    if (wall == nullptr) {
        return false;
    }
    ZyGeMatrix3d frame = wall->ecs();
    // An arc wall gets a frame at the start of its base arc in place of its own. If the base curve
    // turns out not to be an arc, the wall's own frame stays.
    if (wall->isArcWall()) {
        const std::unique_ptr<ZyGeCurve3d> base = wall->baseCurve(false);
        if (const auto* arc = dynamic_cast<const ZyGeCircArc3d*>(base.get()); arc != nullptr) {
            calculateEntityEcs(*arc, wall->zDir(), frame);
        }
    }
    ZyGeMatrix3d standUp;
    // A quarter turn about x takes the shape's y axis to the frame's z axis, so heights drawn in
    // the plane point up the wall.
    standUp.setToRotation(KalAngle::kHalfPi, ZyGeVector3d::kXAxis, ZyGePoint3d::kOrigin);
    // The turn must be applied first and the frame second, hence this order of factors: shape
    // point (1000, 3000, 0) becomes (1000, 0, 3000) in the frame and is then placed in the
    // drawing.
    placement = frame * standUp;
    return true;
}

void KalCutLineEditorComponent::calculateEntityEcs(const ZyGeCircArc3d& arc, const ZyGeVector3d& zAxis,
                                                   ZyGeMatrix3d& frame)
{
    ZyGeInterval interval;
    arc.getInterval(interval);
    ZyGeVector3dArray derivatives;
    const ZyGePoint3d start = arc.evalPoint(interval.lowerBound(), 1, derivatives);
    // Along the arc from its start, which is the reverse of the host's tangent there.
    const ZyGeVector3d xAxis = derivatives[0].normal();
    // Taking y as z cross x makes the frame right-handed. The z axis is used as given, so it must
    // be of unit length and perpendicular to x for the axes to be orthonormal.
    frame.setCoordSystem(start, xAxis, zAxis.crossProduct(xAxis), zAxis);
}

void KalCutLineEditorComponent::updateRoofLine(KalDbEntity* entity, const KalGeProfile* profile)
{
    updateLine(entity, profile, true);
}

void KalCutLineEditorComponent::updateFloorLine(KalDbEntity* entity, const KalGeProfile* profile)
{
    updateLine(entity, profile, false);
}

void KalCutLineEditorComponent::updateRoofLineAnchorPosition(KalWallCutLineAnchor* anchor, const KalGeRing& ring,
                                                             int segmentIndex, int neighbourIndex, double baseHeight)
{
    const auto [segment, neighbour] = anchorSegments(ring, segmentIndex, neighbourIndex);
    if (segment == nullptr || neighbour == nullptr) {
        return;
    }
    updateCutLineAnchorPosition(anchor, ring, segment->endPoint(), neighbour->endPoint(), segment->startPoint(),
                                baseHeight);
}

void KalCutLineEditorComponent::updateFloorLineAnchorPosition(KalWallCutLineAnchor* anchor, const KalGeRing& ring,
                                                              int segmentIndex, int neighbourIndex, double baseHeight)
{
    const auto [segment, neighbour] = anchorSegments(ring, segmentIndex, neighbourIndex);
    if (segment == nullptr || neighbour == nullptr) {
        return;
    }
    updateCutLineAnchorPosition(anchor, ring, segment->startPoint(), neighbour->startPoint(), segment->endPoint(),
                                baseHeight);
}

void KalCutLineEditorComponent::updateCutLineAnchorPosition(KalWallCutLineAnchor* anchor, const KalGeRing& ring,
                                                            const ZyGePoint2d& point, const ZyGePoint2d& previous,
                                                            const ZyGePoint2d& next, double baseHeight)
{
    if (anchor == nullptr) {
        return;
    }
    double lowest = 0.0;
    double highest = 0.0;
    // Start and end are the ring's lowest and highest x, not 0 and the wall's length, so these
    // offsets follow the shape as it is now.
    extremeX(ring, lowest, highest);
    double distance = 0.0;
    // For x 3000 in a ring from 0 to 8000, with neighbours at 2000 and 5000, the cases give in
    // order 3000, 5000, -1000, 1000, 2000 and -500. Offsets from the end and from the next anchor
    // count backwards, so they are positive towards the wall's start.
    switch (anchor->distOffsetType()) {
    case KalWallCutLineAnchor::kFromStart:
        distance = point.x - lowest;
        break;
    case KalWallCutLineAnchor::kFromEnd:
        distance = highest - point.x;
        break;
    case KalWallCutLineAnchor::kFromMidpoint:
        distance = point.x - (lowest + highest) / 2.0;
        break;
    case KalWallCutLineAnchor::kFromPrevious:
        distance = point.x - previous.x;
        break;
    case KalWallCutLineAnchor::kFromNext:
        distance = next.x - point.x;
        break;
    case KalWallCutLineAnchor::kBetweenNeighbours:
        distance = point.x - (previous.x + next.x) / 2.0;
        break;
    default:
        break;
    }
    double height = 0.0;
    // Heights are the point minus its reference in each case, so positive is up. For y 3500, a
    // previous point at 3000, a next one at 4000 and a base height of 3000 the cases give 3500,
    // 500, -500 and 500.
    switch (anchor->heightOffsetType()) {
    case KalWallCutLineAnchor::kFromBottom:
        height = point.y;
        break;
    case KalWallCutLineAnchor::kFromPrevious:
        height = point.y - previous.y;
        break;
    case KalWallCutLineAnchor::kFromNext:
        height = point.y - next.y;
        break;
    case KalWallCutLineAnchor::kFromTop:
        height = point.y - baseHeight;
        break;
    default:
        break;
    }
    static_cast<void>(anchor->set(distance, anchor->distOffsetType(), height, anchor->heightOffsetType()));
}
