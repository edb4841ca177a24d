/*
 * Turns a chain of anchors into a polyline along the wall, with x as the distance from its start
 * and y as the height. Anchors store offsets from the wall or from their neighbours, so positions
 * are worked out afresh from the base height and length given to setWallParams. Those two values
 * are not filed and have to be supplied again after reading. calculateAnchorPositionAt resolves
 * one anchor and anchorPositions gathers them all; the crossing tests, height queries and wall
 * outline build on these points. Calls that add, insert, remove or reverse anchors record the
 * change before making it.
 */
#include "KalWall/KalWallCutLine.h"

#include "Objects/KalFiling.h"
#include "Objects/KalParamInfo.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr std::int16_t kBirthVersion = 1;
// The test segment through a distance reaches this many base heights above and below the wall.
constexpr double kVerticalReachInHeights = 5.0;

bool samePoint(const ZyGePoint2d& a, const ZyGePoint2d& b)
{
    return a.isEqualTo(b, ZyGeContext::gTol);
}

// Where two segments cross at a point that is an end point of neither.
bool crossInside(const ZyGeLineSeg2d& first, const ZyGeLineSeg2d& second)
{
    ZyGePoint2d crossing;
    if (!first.intersectWith(second, crossing)) {
        return false;
    }
    // Neighbouring segments share an end point, and that must not count as a crossing. An end of
    // one segment that rests on the middle of the other does not count either.
    return !samePoint(crossing, first.startPoint()) && !samePoint(crossing, first.endPoint()) &&
           !samePoint(crossing, second.startPoint()) && !samePoint(crossing, second.endPoint());
}

// Gives one segment fewer than there are points, and none for an empty list or a single point.
std::vector<ZyGeLineSeg2d> segmentsThrough(const std::vector<ZyGePoint2d>& points)
{
    std::vector<ZyGeLineSeg2d> segments;
    for (std::size_t index = 1; index < points.size(); ++index) {
        segments.emplace_back(points[index - 1], points[index]);
    }
    return segments;
}

// Appends a straight compound segment with the marker unless it is shorter than the point tolerance.
void addEdge(KalGeRing& ring, const ZyGePoint2d& from, const ZyGePoint2d& to, std::int32_t marker)
{
    // Where the roof line meets the floor line at an end of the wall, the side edge has no length
    // and would put a degenerate segment into the ring.
    if (from.distanceTo(to) < ZyGeContext::gTol.equalPoint()) {
        return;
    }
    auto segment = std::make_unique<KalGeCompSegment>(from, to);
    segment->setGsMarker(marker);
    // The ring takes its segment through a reference to a base class pointer, so ownership moves
    // there once the marker is set.
    std::unique_ptr<KalGeSegment2d> edge = std::move(segment);
    static_cast<void>(ring.addSegment(edge, true));
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallCutLine, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

// A new line has two anchors without offsets, one at each end of the wall, at the bottom for a
// floor line and at the top for other types. With a base height of 3000 and a length of 5000 a
// roof line runs from (0, 3000) to (5000, 3000).
KalWallCutLine::KalWallCutLine(CutLineType lineType) : m_lineType(lineType)
{
    m_anchors.setParent(this);
    const KalWallCutLineAnchor::OffsetType heightType =
        lineType == kFloorLine ? KalWallCutLineAnchor::kFromBottom : KalWallCutLineAnchor::kFromTop;
    for (const KalWallCutLineAnchor::OffsetType distType :
         {KalWallCutLineAnchor::kFromStart, KalWallCutLineAnchor::kFromEnd}) {
        std::unique_ptr<KalImpObj> anchor = std::make_unique<KalWallCutLineAnchor>(0.0, distType, 0.0, heightType);
        static_cast<void>(m_anchors.append(anchor));
    }
}

KalWallCutLine::KalWallCutLine(const KalWallCutLine& other)
    : KalImpObj(other), m_anchors(other.m_anchors), m_lineType(other.m_lineType), m_baseHeight(other.m_baseHeight),
      m_length(other.m_length)
{
    // The copied anchors must report to this line and not to the one they were copied from.
    m_anchors.setParent(this);
}

KalWallCutLine::~KalWallCutLine() = default;

int KalWallCutLine::numSegments() const
{
    // A line without anchors would otherwise report -1 segments.
    return std::max(numAnchors() - 1, 0);
}

// The position calculations below also ask for the index before the first anchor and the one after
// the last, and take a null answer as the end of the line.
KalWallCutLineAnchor* KalWallCutLine::getAnchorAt(int index) const
{
    return m_anchors.atAs<KalWallCutLineAnchor>(index);
}

// Takes the anchor over once the null test has passed: the caller's pointer is empty afterwards,
// even if the append fails.
Hosk::ErrorStatus KalWallCutLine::addAnchor(std::unique_ptr<KalWallCutLineAnchor>& anchor)
{
    if (anchor == nullptr) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kAnchorAddedParam, desc());
    std::unique_ptr<KalImpObj> element = std::move(anchor);
    return m_anchors.append(element);
}

Hosk::ErrorStatus KalWallCutLine::insertAnchorAt(int index, std::unique_ptr<KalWallCutLineAnchor>& anchor)
{
    // An index equal to the number of anchors is allowed and inserts at the end. When the index is
    // refused, the caller keeps the anchor.
    if (anchor == nullptr || index < 0 || index > numAnchors()) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kAnchorAddedParam, desc());
    std::unique_ptr<KalImpObj> element = std::move(anchor);
    return m_anchors.insertAt(index, element);
}

// Anchors placed from a neighbour refer to it by position, not by identity. After a removal they
// are measured from whichever anchor now stands beside them, so their positions can change.
Hosk::ErrorStatus KalWallCutLine::removeAnchorAt(int index)
{
    if (index < 0 || index >= numAnchors()) {
        return Hosk::eBadIndex;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kAnchorRemovedParam, desc());
    return m_anchors.deleteAt(index);
}

// Must run before positions are asked for, since offsets from the top, the end or the midpoint
// depend on these values. It neither requires write access nor records a change.
void KalWallCutLine::setWallParams(double baseHeight, double length)
{
    m_baseHeight = baseHeight;
    m_length = length;
}

// Follows references from neighbour to neighbour until an anchor placed from the wall is reached,
// adding the offsets on the way back. The step count bounds the recursion: a sound chain visits no
// anchor twice, so the number of anchors is enough. A circular chain ends with a finite value that
// has no meaning, and validAnchorPositionAt is the call that detects it.
double KalWallCutLine::anchorDistance(int index, int stepsLeft) const
{
    // A neighbour outside the line, a type without meaning for distances and a reference chain that runs in
    // a circle all count from 0.
    const KalWallCutLineAnchor* anchor = getAnchorAt(index);
    if (anchor == nullptr || stepsLeft < 0) {
        return 0.0;
    }
    const double offset = anchor->distOffset();
    switch (anchor->distOffsetType()) {
    case KalWallCutLineAnchor::kFromStart:
        return offset;
    case KalWallCutLineAnchor::kFromEnd:
        return m_length - offset;
    case KalWallCutLineAnchor::kFromMidpoint:
        return m_length / 2.0 + offset;
    case KalWallCutLineAnchor::kFromPrevious:
        return anchorDistance(index - 1, stepsLeft - 1) + offset;
    case KalWallCutLineAnchor::kFromNext:
        // The offset is measured back towards the start: with the next anchor at 4800 and an
        // offset of 300 this one lies at 4500.
        return anchorDistance(index + 1, stepsLeft - 1) - offset;
    case KalWallCutLineAnchor::kBetweenNeighbours:
        // Neighbours at 1000 and 4000 with an offset of 100 give 2600.
        return (anchorDistance(index - 1, stepsLeft - 1) + anchorDistance(index + 1, stepsLeft - 1)) / 2.0 + offset;
    default:
        return 0.0;
    }
}

// Works like anchorDistance, but a positive offset goes up whatever it is measured from, so the
// next neighbour's case adds as well. With a base height of 3000, an offset of -200 from the top
// gives 2800.
double KalWallCutLine::anchorHeight(int index, int stepsLeft) const
{
    const KalWallCutLineAnchor* anchor = getAnchorAt(index);
    if (anchor == nullptr || stepsLeft < 0) {
        return 0.0;
    }
    const double offset = anchor->heightOffset();
    switch (anchor->heightOffsetType()) {
    case KalWallCutLineAnchor::kFromBottom:
        return offset;
    case KalWallCutLineAnchor::kFromTop:
        return m_baseHeight + offset;
    case KalWallCutLineAnchor::kFromPrevious:
        return anchorHeight(index - 1, stepsLeft - 1) + offset;
    case KalWallCutLineAnchor::kFromNext:
        return anchorHeight(index + 1, stepsLeft - 1) + offset;
    default:
        return 0.0;
    }
}

// Writes only what the calculation type asks for. An output also keeps the caller's value when the
// anchor is missing or its offset type has no meaning for that coordinate, so callers must
// initialise both.
void KalWallCutLine::calculateAnchorPositionAt(int index, double& distance, double& height, CalcType calcType) const
{
    const KalWallCutLineAnchor* anchor = getAnchorAt(index);
    if (anchor == nullptr) {
        return;
    }
    const int steps = numAnchors();
    if (calcType == kDistanceOnly || calcType == kDistanceAndHeight) {
        switch (anchor->distOffsetType()) {
        case KalWallCutLineAnchor::kFromStart:
        case KalWallCutLineAnchor::kFromEnd:
        case KalWallCutLineAnchor::kFromMidpoint:
        case KalWallCutLineAnchor::kFromPrevious:
        case KalWallCutLineAnchor::kFromNext:
        case KalWallCutLineAnchor::kBetweenNeighbours:
            distance = anchorDistance(index, steps);
            break;
        default:
            break;
        }
    }
    if (calcType == kHeightOnly || calcType == kDistanceAndHeight) {
        switch (anchor->heightOffsetType()) {
        case KalWallCutLineAnchor::kFromBottom:
        case KalWallCutLineAnchor::kFromTop:
        case KalWallCutLineAnchor::kFromPrevious:
        case KalWallCutLineAnchor::kFromNext:
            height = anchorHeight(index, steps);
            break;
        default:
            break;
        }
    }
}

// The width is signed: it is negative when the second anchor lies nearer to the start of the wall.
// An anchor that does not exist counts as 0, so the index should be below numSegments().
double KalWallCutLine::segmentWidthAt(int index) const
{
    double from = 0.0;
    double to = 0.0;
    double unused = 0.0;
    calculateAnchorPositionAt(index, from, unused, kDistanceOnly);
    calculateAnchorPositionAt(index + 1, to, unused, kDistanceOnly);
    return to - from;
}

// Positive when the line rises towards its end: heights of 3000 and then 2400 give -600.
double KalWallCutLine::segmentHeightAt(int index) const
{
    double from = 0.0;
    double to = 0.0;
    double unused = 0.0;
    calculateAnchorPositionAt(index, unused, from, kHeightOnly);
    calculateAnchorPositionAt(index + 1, unused, to, kHeightOnly);
    return to - from;
}

// Distance and height are checked apart, each with its own set of visited anchors, because one
// anchor may take its distance from the previous neighbour and its height from the next. If anchor
// 0 refers to the next and anchor 1 to the previous, the walk returns to 0 and fails.
bool KalWallCutLine::validAnchorPositionAt(int index) const
{
    // Each chain follows its references to an anchor placed from the wall; leaving the line or coming back
    // to an anchor already visited fails.
    const auto distanceChain = [this](auto& self, int at, std::set<int>& visited) -> bool {
        while (true) {
            const KalWallCutLineAnchor* anchor = getAnchorAt(at);
            if (anchor == nullptr || !visited.insert(at).second) {
                return false;
            }
            switch (anchor->distOffsetType()) {
            case KalWallCutLineAnchor::kFromStart:
            case KalWallCutLineAnchor::kFromEnd:
            case KalWallCutLineAnchor::kFromMidpoint:
                return true;
            case KalWallCutLineAnchor::kFromPrevious:
                --at;
                break;
            case KalWallCutLineAnchor::kFromNext:
                ++at;
                break;
            case KalWallCutLineAnchor::kBetweenNeighbours:
                // Both neighbours must resolve: the next one by recursion, the previous one by
                // going on with the loop. They can share the visited set because a chain moves one
                // index at a time and could reach the other side only through this anchor, which
                // is already in the set.
                if (!self(self, at + 1, visited)) {
                    return false;
                }
                --at;
                break;
            default:
                return false;
            }
        }
    };
    std::set<int> distanceVisited;
    if (!distanceChain(distanceChain, index, distanceVisited)) {
        return false;
    }
    std::set<int> heightVisited;
    // No height type refers to two neighbours, so a plain loop is enough here.
    for (int at = index;;) {
        const KalWallCutLineAnchor* anchor = getAnchorAt(at);
        if (anchor == nullptr || !heightVisited.insert(at).second) {
            return false;
        }
        switch (anchor->heightOffsetType()) {
        case KalWallCutLineAnchor::kFromBottom:
        case KalWallCutLineAnchor::kFromTop:
            return true;
        case KalWallCutLineAnchor::kFromPrevious:
            --at;
            break;
        case KalWallCutLineAnchor::kFromNext:
            ++at;
            break;
        default:
            return false;
        }
    }
}

// Returns one point for each anchor, in order, even where an anchor cannot be resolved, so indexes
// in the result match anchor indexes.
std::vector<ZyGePoint2d> KalWallCutLine::anchorPositions() const
{
    std::vector<ZyGePoint2d> points;
    for (int index = 0; index < numAnchors(); ++index) {
        // Set anew for each anchor, so that a coordinate left unwritten is 0 and not the value of
        // the anchor before.
        double distance = 0.0;
        double height = 0.0;
        calculateAnchorPositionAt(index, distance, height, kDistanceAndHeight);
        points.emplace_back(distance, height);
    }
    return points;
}

bool KalWallCutLine::isSelfIntersecting() const
{
    // Two anchors make a single segment, which has nothing to cross.
    if (numAnchors() < 3) {
        return false;
    }
    const std::vector<ZyGeLineSeg2d> segments = segmentsThrough(anchorPositions());
    for (std::size_t first = 0; first < segments.size(); ++first) {
        for (std::size_t second = first + 1; second < segments.size(); ++second) {
            if (crossInside(segments[first], segments[second])) {
                return true;
            }
        }
    }
    return false;
}

// Each line resolves its anchors with its own base height and length, so both need the same wall
// values for the answer to mean something. Lines that only touch at an anchor do not intersect.
bool KalWallCutLine::intersectWith(const KalWallCutLine& other) const
{
    if (numAnchors() < 2 || other.numAnchors() < 2) {
        return false;
    }
    const std::vector<ZyGeLineSeg2d> mine = segmentsThrough(anchorPositions());
    const std::vector<ZyGeLineSeg2d> theirs = segmentsThrough(other.anchorPositions());
    for (const ZyGeLineSeg2d& first : mine) {
        for (const ZyGeLineSeg2d& second : theirs) {
            if (crossInside(first, second)) {
                return true;
            }
        }
    }
    return false;
}

// Tests the stored offsets and not the resulting positions, so it needs no wall values. An end
// anchor placed from the start by the full length of the wall does not count as standard, although
// it lies in the same place.
bool KalWallCutLine::isStandardCutLine() const
{
    if (numAnchors() != 2 || (m_lineType != kRoofLine && m_lineType != kFloorLine)) {
        return false;
    }
    const KalWallCutLineAnchor::OffsetType heightType =
        m_lineType == kRoofLine ? KalWallCutLineAnchor::kFromTop : KalWallCutLineAnchor::kFromBottom;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const KalWallCutLineAnchor* first = getAnchorAt(0);
    const KalWallCutLineAnchor* last = getAnchorAt(1);
    for (const KalWallCutLineAnchor* anchor : {first, last}) {
        if (std::fabs(anchor->distOffset()) > tolerance || std::fabs(anchor->heightOffset()) > tolerance ||
            anchor->heightOffsetType() != heightType) {
            return false;
        }
    }
    return first->distOffsetType() == KalWallCutLineAnchor::kFromStart &&
           last->distOffsetType() == KalWallCutLineAnchor::kFromEnd;
}

void KalWallCutLine::reverseAnchors()
{
    assertParentWriteEnabled();
    recordParameterChanged(kAnchorsReversedParam, desc());
    // Of five anchors, 0 changes places with 4 and 1 with 3, while 2 stays. The second loop then
    // includes that middle one, since previous and next have changed sides for it too.
    for (int low = 0, high = numAnchors() - 1; low < high; ++low, --high) {
        static_cast<void>(m_anchors.swap(low, high));
    }
    for (int index = 0; index < numAnchors(); ++index) {
        getAnchorAt(index)->reverse();
    }
}

// Crosses the line with a vertical test segment and adds the offset to each height found. Heights
// already in the array are kept, so the result is an error only if the array is still empty at the
// end.
Hosk::ErrorStatus KalWallCutLine::getHeightsAtDistFromStart(double distance, double offset,
                                                            ZyGeDoubleArray& heights) const
{
    const double loose = KalTol::sLoose;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const std::vector<ZyGePoint2d> points = anchorPositions();
    // With a base height of 3000 the test segment runs from -15000 to 15000. Crossings beyond that
    // are not found.
    const ZyGeLineSeg2d vertical(ZyGePoint2d(distance, -kVerticalReachInHeights * m_baseHeight),
                                 ZyGePoint2d(distance, kVerticalReachInHeights * m_baseHeight));
    for (std::size_t index = 1; index < points.size(); ++index) {
        const ZyGePoint2d& from = points[index - 1];
        const ZyGePoint2d& to = points[index];
        if (from.x > distance + loose || to.x < distance - loose) {
            continue;
        }
        const ZyGeLineSeg2d segment(from, to);
        ZyGePoint2d point;
        bool counts = false;
        // A segment without length has no direction to intersect with, so its point is tested
        // against the vertical instead.
        if (from.distanceTo(to) < tolerance) {
            point = from;
            counts = vertical.isOn(point);
        } else {
            counts = segment.intersectWith(vertical, point);
        }
        if (counts) {
            Kal::insertParamInOrder(heights, point.y + offset, tolerance);
        }
    }
    return heights.isEmpty() ? Hosk::eInvalidInput : Hosk::eOk;
}

// Between anchors the line is straight, so its highs and lows over a stretch lie at anchors or at
// the two ends, and no other points need sampling. For anchors at (0, 2000), (2500, 3500) and
// (5000, 2000), the stretch from 1000 to 4000 yields 3500 at the middle anchor and 2600 at either
// end.
Hosk::ErrorStatus KalWallCutLine::getHeightsBetweenDistsFromStart(double fromDistance, double toDistance, double offset,
                                                                  ZyGeDoubleArray& heights) const
{
    const double loose = KalTol::sLoose;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const std::vector<ZyGePoint2d> points = anchorPositions();
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        if (points[index].x > fromDistance - loose && points[index].x < toDistance + loose) {
            Kal::insertParamInOrder(heights, points[index].y + offset, tolerance);
        }
    }
    // The line may not reach one of the ends, so these results are ignored and the final test of
    // the array decides.
    static_cast<void>(getHeightsAtDistFromStart(fromDistance, offset, heights));
    static_cast<void>(getHeightsAtDistFromStart(toDistance, offset, heights));
    return heights.isEmpty() ? Hosk::eInvalidInput : Hosk::eOk;
}

void KalWallCutLine::getAllSegments(std::vector<std::unique_ptr<ZyGeLineSeg2d>>& segments) const
{
    const std::vector<ZyGePoint2d> points = anchorPositions();
    for (std::size_t index = 1; index < points.size(); ++index) {
        segments.push_back(std::make_unique<ZyGeLineSeg2d>(points[index - 1], points[index]));
    }
}

// Walks once round the wall's face: along the floor line, up the far side, back along the roof
// line and down to the start. A missing line is replaced by a level one at 0 or at the base
// height; the last two arguments serve only for that. Returns null when the outline encloses no
// usable area.
std::unique_ptr<KalGeProfile> KalWallCutLine::createFloorRoofLineProfile(const KalWallCutLine* floorLine,
                                                                         const KalWallCutLine* roofLine,
                                                                         double baseHeight, double length)
{
    const std::vector<ZyGePoint2d> bottom =
        floorLine != nullptr ? floorLine->anchorPositions()
                             : std::vector<ZyGePoint2d>{ZyGePoint2d(0.0, 0.0), ZyGePoint2d(length, 0.0)};
    const std::vector<ZyGePoint2d> top =
        roofLine != nullptr ? roofLine->anchorPositions()
                            : std::vector<ZyGePoint2d>{ZyGePoint2d(0.0, baseHeight), ZyGePoint2d(length, baseHeight)};
    if (bottom.empty() || top.empty()) {
        return nullptr;
    }
    auto ring = std::make_unique<KalGeRing>();
    for (std::size_t index = 1; index < bottom.size(); ++index) {
        addEdge(*ring, bottom[index - 1], bottom[index], kBottomMarker);
    }
    addEdge(*ring, bottom.back(), top.back(), kSideMarker);
    // The roof line is walked from its end to its start, so that its edges join the far side and
    // the ring stays continuous.
    for (std::size_t index = top.size() - 1; index > 0; --index) {
        addEdge(*ring, top[index], top[index - 1], kTopMarker);
    }
    addEdge(*ring, top.front(), bottom.front(), kSideMarker);

    // Two straight edges only run out and back and enclose nothing.
    const bool twoLines = ring->count() == 2 && ring->segmentAt(0)->isLine() && ring->segmentAt(1)->isLine();
    // The count is tested first, so the first and last segments exist when their ends are
    // compared. A roof line that dips below the floor line between the ends makes the ring cross
    // itself and is refused here.
    if (ring->count() < 2 || twoLines || !ring->isContinuous() ||
        !samePoint(ring->firstSegment()->startPoint(), ring->lastSegment()->endPoint()) || ring->isSelfIntersecting()) {
        return nullptr;
    }
    auto profile = std::make_unique<KalGeProfile>();
    if (profile->addRing(ring) != Hosk::eOk) {
        return nullptr;
    }
    return profile;
}

Hosk::ErrorStatus KalWallCutLine::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    const KalWallCutLine* line = cast(source);
    if (line == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_lineType = line->m_lineType;
    m_baseHeight = line->m_baseHeight;
    m_length = line->m_length;
    const Hosk::ErrorStatus anchors = m_anchors.copyFrom(&line->m_anchors);
    // A failure to copy the anchors takes precedence over the status of the base class.
    return anchors != Hosk::eOk ? anchors : status;
}

// The line type goes before the anchors, and pmfInFields must read them in the same order.
Hosk::ErrorStatus KalWallCutLine::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeInt16(static_cast<std::int16_t>(m_lineType));
        return m_anchors.pmfOutFields(filer);
    });
}

Hosk::ErrorStatus KalWallCutLine::pmfInFields(ZyDbPmfFiler* filer)
{
    // Every version up to the current one holds the same fields.
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        // Read through a local of the width that was written, because the enumeration may have
        // another size in memory.
        std::int16_t lineType = 0;
        filer->readInt16(&lineType);
        m_lineType = static_cast<CutLineType>(lineType);
        return m_anchors.pmfInFields(filer);
    });
}

Hosk::ErrorStatus KalWallCutLine::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalImpObj::audit(info);
    static_cast<void>(m_anchors.audit(info));
    return status;
}

// If the base class fails, the anchors stay unscaled. The base height and length are not scaled
// here; they come from setWallParams.
Hosk::ErrorStatus KalWallCutLine::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpObj::scaleBy(scale);
    return status != Hosk::eOk ? status : m_anchors.scaleBy(scale);
}

// A change that comes from an anchor is followed by a record of this line's own, so that whoever
// watches the line learns of it. Other changes, and an empty list of records, go to the base
// class.
void KalWallCutLine::parameterChanged(KalParamContainer& records)
{
    const KalParamInfo* last = records.last();
    if (last != nullptr && last->comesFrom(KalWallCutLineAnchor::desc())) {
        records.append(kAnchorChangedParam, desc(), KalParam::kAllFlags, this);
        return;
    }
    KalImpObj::parameterChanged(records);
}
