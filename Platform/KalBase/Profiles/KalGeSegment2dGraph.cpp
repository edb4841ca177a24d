/*
 * Keeps a list of plane segments and answers queries on it, leaving the crossing, tracing and ring
 * geometry to KalGeKernel, reached through KalGeKernelBridge. Adding a segment only sets
 * m_needsSplit; the next query or clean-up runs splitIfNeeded, which may rewrite the mutable list
 * even from a const method, so indices and pointers taken before it may no longer fit. m_noded
 * records whether the split succeeded and selects the kernel routine that traces loops and finds
 * rings. The bulk deletions flag segments over the whole list first and compact it once through
 * eraseFlagged, so indices hold still while they decide.
 */
#include "Profiles/KalGeSegment2dGraph.h"

#include "Profiles/KalGeKernelBridge.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include "Objects/KalObjectFiling.h"

#include "KalGeSegmentGraph.h"
#include "KalGeSpatialIndex.h"

#include "ZyGeContext.h"

#include <algorithm>

namespace {

double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// Direction counts, since start is compared with start. The middle tells apart curves that share
// their ends: a line from (0,0) to (10,0) and a half circle over the same ends have middles 5
// apart.
bool sameSegment(const KalGeSegment2d& first, const KalGeSegment2d& second, double tolerance)
{
    return first.startPoint().distanceTo(second.startPoint()) <= tolerance &&
           first.endPoint().distanceTo(second.endPoint()) <= tolerance &&
           first.midPoint().distanceTo(second.midPoint()) <= tolerance;
}

bool coincident(const KalGeSegment2d& first, const KalGeSegment2d& second, double tolerance)
{
    // The middle is the same whichever way a segment runs, so this one test serves both
    // directions. cleanupCoincidentSegments depends on it, because it compares only segments whose
    // middles are neighbours; a looser test here would make that search miss pairs.
    if (first.midPoint().distanceTo(second.midPoint()) > tolerance) {
        return false;
    }
    // The second half accepts the opposite direction: (0,0)-(10,0) and (10,0)-(0,0) have starts 10
    // apart, so sameSegment fails, but each start meets the other's end.
    return sameSegment(first, second, tolerance) || (first.startPoint().distanceTo(second.endPoint()) <= tolerance &&
                                                     first.endPoint().distanceTo(second.startPoint()) <= tolerance);
}

KalGeKernel::Vec2 toVec(const ZyGePoint2d& point)
{
    return {point.x, point.y};
}

// For each point, the points within the tolerance of it (itself included), ascending; found through a spatial
// index, so that a bulk query over all the graph's ends costs n log n and not n squared.
std::vector<std::vector<int>> neighboursWithin(const std::vector<ZyGePoint2d>& points, double tolerance)
{
    KalGeKernel::Vector<KalGeKernel::Vec2> indexed;
    indexed.reserve(points.size());
    for (const ZyGePoint2d& point : points) {
        indexed.push_back(toVec(point));
    }
    const KalGeKernel::PointIndex index(indexed);
    std::vector<std::vector<int>> neighbours(points.size());
    KalGeKernel::Vector<int> found;
    for (std::size_t at = 0; at < points.size(); ++at) {
        const ZyGePoint2d& point = points[at];
        found.clear();
        // The index answers for a square box, whose corners lie farther away than the tolerance.
        // With a tolerance of 1, a point offset by (0.9, 0.9) is in the box but about 1.27 away,
        // so the distance test below drops it.
        index.within({point.x - tolerance, point.y - tolerance, point.x + tolerance, point.y + tolerance}, found);
        for (const int other : found) {
            if (points[static_cast<std::size_t>(other)].distanceTo(point) <= tolerance) {
                neighbours[at].push_back(other);
            }
        }
        // The order matters to cleanupCoincidentSegments, which stops at the first index that is
        // not earlier than its own.
        std::sort(neighbours[at].begin(), neighbours[at].end());
    }
    return neighbours;
}

// Erases the flagged segments, keeping the order of the others.
void eraseFlagged(std::vector<std::unique_ptr<KalGeSegment2d>>& segments, const std::vector<bool>& flagged)
{
    std::size_t kept = 0;
    for (std::size_t at = 0; at < segments.size(); ++at) {
        if (!flagged[at]) {
            // Survivors move down over flagged slots, and kept never passes at, so no survivor is
            // overwritten before it has moved. With the second of A, B, C flagged, C is moved onto
            // B, which destroys B, and the resize drops the emptied third slot.
            segments[kept++] = std::move(segments[at]);
        }
    }
    segments.resize(kept);
}

} // namespace

KalGeSegment2dGraph::KalGeSegment2dGraph() = default;
KalGeSegment2dGraph::~KalGeSegment2dGraph() = default;

// Works on copies: pieces are made in separate vectors and m_segments is replaced only at the very
// end. A failure in the kernel or in fitting the arc ends therefore leaves the list as it was,
// with m_noded false so that later calls use the kernel routines for segments not yet noded.
void KalGeSegment2dGraph::splitIfNeeded() const
{
    if (!m_needsSplit) {
        return;
    }
    // Cleared before the work, so a failed split is not tried again by every query; only adding a
    // segment sets it again.
    m_needsSplit = false;
    KalGeKernel::Vector<KalGeKernel::Curve> curves;
    // The kernel sees the usable curves numbered without gaps, and this maps its numbers back to
    // graph indices. If segment 1 of three is refused, it holds {0, 2}.
    std::vector<int> sourceOfCurve;
    for (int index = 0; index < static_cast<int>(m_segments.size()); ++index) {
        KalGeKernel::Curve curve;
        if (KalGeKernelBridge::toKernelCurve(m_segments[static_cast<std::size_t>(index)]->curvePtr(), curve)) {
            curves.push_back(curve);
            sourceOfCurve.push_back(index);
        }
    }
    KalGeKernel::Vector<KalGeKernel::Piece> pieces;
    if (curves.empty()) {
        m_noded = true;
        return;
    }
    if (KalGeKernel::splitAtContacts(curves, pointTolerance(), pieces) != Hosk::eOk) {
        m_noded = false;
        return;
    }
    m_noded = true;
    KalGeKernelBridge::PieceRules rules;
    // Reads the original segments through m_segments, so these must stay in place until the pieces
    // have been both made and adjusted.
    rules.source = [&](const KalGeKernel::SourceKey& key) -> const KalGeSegment2d* {
        return m_segments[static_cast<std::size_t>(sourceOfCurve[static_cast<std::size_t>(key.segment)])].get();
    };
    rules.tolerance = KalGeKernel::toleranceOfSegments(curves, pointTolerance());
    std::vector<std::unique_ptr<KalGeSegment2d>> made;
    // Plain pointers parallel to pieces, through which the arc ends are adjusted while made keeps
    // ownership.
    std::vector<KalGeSegment2d*> ofPiece;
    made.reserve(pieces.size());
    ofPiece.reserve(pieces.size());
    for (const KalGeKernel::Piece& piece : pieces) {
        made.push_back(KalGeKernelBridge::segmentOfPiece(piece, rules));
        ofPiece.push_back(made.back().get());
    }
    // Where a line's piece would be moved farther than a vertex may lie off an arc, the segments stay as they are,
    // as where the split itself fails.
    if (!KalGeKernelBridge::meetArcEndsOfPieces(pieces, ofPiece, rules)) {
        m_noded = false;
        return;
    }
    std::vector<std::unique_ptr<KalGeSegment2d>> split;
    // Segments the kernel cannot take (without curve, elliptical) keep their place among the pieces.
    std::size_t nextPiece = 0;
    // Two cursors merge pieces and refused segments back into graph order, which relies on the
    // pieces being grouped by source in ascending order. With sourceOfCurve {0, 2} and pieces from
    // curves 0, 0, 1, the result is two pieces of segment 0, then segment 1 itself, then the piece
    // of segment 2.
    std::size_t nextCurve = 0;
    for (int index = 0; index < static_cast<int>(m_segments.size()); ++index) {
        if (nextCurve < sourceOfCurve.size() && sourceOfCurve[nextCurve] == index) {
            while (nextPiece < pieces.size() &&
                   pieces[nextPiece].source.segment == static_cast<std::int32_t>(nextCurve)) {
                split.push_back(std::move(made[nextPiece]));
                ++nextPiece;
            }
            ++nextCurve;
        } else {
            split.push_back(std::move(m_segments[static_cast<std::size_t>(index)]));
        }
    }
    m_segments = std::move(split);
}

int KalGeSegment2dGraph::count() const
{
    splitIfNeeded();
    return static_cast<int>(m_segments.size());
}

KalGeSegment2d* KalGeSegment2dGraph::segmentAt(int index) const
{
    // The split comes before the range check, since it can change the number of segments. The
    // graph keeps ownership, and the pointer lasts only until its segment is removed or replaced
    // by a later split.
    splitIfNeeded();
    return index >= 0 && index < static_cast<int>(m_segments.size()) ? m_segments[static_cast<std::size_t>(index)].get()
                                                                     : nullptr;
}

Hosk::ErrorStatus KalGeSegment2dGraph::addSegmentToGraph(std::unique_ptr<KalGeSegment2d> segment)
{
    if (segment == nullptr) {
        return Hosk::eNullPointer;
    }
    m_segments.push_back(std::move(segment));
    // m_noded is left alone here; the split that this flag requests sets it anew before it is next
    // read.
    m_needsSplit = true;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalGeSegment2dGraph::addUniqueSegment(std::unique_ptr<KalGeSegment2d>& segment, bool, bool)
{
    if (segment == nullptr) {
        return Hosk::eNullPointer;
    }
    const double tolerance = pointTolerance();
    // Compares with the list as it stands, without splitting first, so a run of additions does not
    // cause a split for each one.
    for (const auto& existing : m_segments) {
        if (sameSegment(*existing, *segment, tolerance)) {
            return Hosk::eDuplicateEntry;
        }
    }
    // The pointer is moved from only after the checks, which is why the caller still holds the
    // segment on a duplicate and has an empty pointer on success.
    return addSegmentToGraph(std::move(segment));
}

std::unique_ptr<KalGeSegment2d> KalGeSegment2dGraph::removeSegmentFromGraph(int index, bool, bool)
{
    // Besides checking the range, this call performs a pending split, so the index counts segments
    // after splitting. Later segments then move down by one. Taking a segment away creates no new
    // contact, so neither flag changes.
    if (segmentAt(index) == nullptr) {
        return nullptr;
    }
    std::unique_ptr<KalGeSegment2d> removed = std::move(m_segments[static_cast<std::size_t>(index)]);
    m_segments.erase(m_segments.begin() + index);
    return removed;
}

void KalGeSegment2dGraph::cleanupCoincidentSegments()
{
    splitIfNeeded();
    const double tolerance = pointTolerance();
    // Coincident segments share their middle, so only segments with middles within the tolerance are compared.
    std::vector<ZyGePoint2d> middles;
    middles.reserve(m_segments.size());
    for (const auto& segment : m_segments) {
        middles.push_back(segment->midPoint());
    }
    const std::vector<std::vector<int>> near = neighboursWithin(middles, tolerance);
    // A segment goes when an earlier one coincides with it, whether or not that one goes too.
    std::vector<bool> coincidesWithEarlier(m_segments.size(), false);
    for (std::size_t later = 0; later < m_segments.size(); ++later) {
        for (const int earlier : near[later]) {
            // Neighbours are ascending and include the segment itself, so nothing from here on is
            // earlier.
            if (static_cast<std::size_t>(earlier) >= later) {
                break;
            }
            if (coincident(*m_segments[static_cast<std::size_t>(earlier)], *m_segments[later], tolerance)) {
                coincidesWithEarlier[later] = true;
                break;
            }
        }
    }
    eraseFlagged(m_segments, coincidesWithEarlier);
}

// Does not split by itself; both callers go through segmentAt first, so the indices recorded fit
// the split list. Segments and connectors grow together, one entry per end. A closed segment whose
// start and end both meet the point is therefore listed twice, once with each connector.
KalGeSegment2dJoint KalGeSegment2dGraph::jointAt(const ZyGePoint2d& point) const
{
    const double tolerance = pointTolerance();
    KalGeSegment2dJoint joint;
    joint.m_point = point;
    for (int index = 0; index < static_cast<int>(m_segments.size()); ++index) {
        const KalGeSegment2d& segment = *m_segments[static_cast<std::size_t>(index)];
        if (segment.startPoint().distanceTo(point) <= tolerance) {
            joint.m_segments.push_back(index);
            joint.m_connectors.push_back(KalGeSegment2dJoint::kStartConnector);
        }
        if (segment.endPoint().distanceTo(point) <= tolerance) {
            joint.m_segments.push_back(index);
            joint.m_connectors.push_back(KalGeSegment2dJoint::kEndConnector);
        }
    }
    return joint;
}

KalGeSegment2dJoint KalGeSegment2dGraph::getStartJointOf(int index) const
{
    const KalGeSegment2d* segment = segmentAt(index);
    // An index out of range gives a joint with no segments, whereas a valid one gives at least the
    // segment's own start.
    return segment != nullptr ? jointAt(segment->startPoint()) : KalGeSegment2dJoint();
}

KalGeSegment2dJoint KalGeSegment2dGraph::getEndJointOf(int index) const
{
    const KalGeSegment2d* segment = segmentAt(index);
    return segment != nullptr ? jointAt(segment->endPoint()) : KalGeSegment2dJoint();
}

void KalGeSegment2dGraph::deleteDanglingSegments()
{
    splitIfNeeded();
    // Ends 2i and 2i + 1 are the start and end of segment i. An end whose joint holds fewer than two ends of
    // living segments dangles. Removing a segment only ever lowers the counts, so the segments left are the
    // same in whatever order the dangling ones go.
    std::vector<ZyGePoint2d> ends;
    ends.reserve(2 * m_segments.size());
    for (const auto& segment : m_segments) {
        ends.push_back(segment->startPoint());
        ends.push_back(segment->endPoint());
    }
    const std::vector<std::vector<int>> joints = neighboursWithin(ends, pointTolerance());
    // Each count includes the end itself, so a free end has 1. In a triangle with a tail at one
    // corner, the tail's outer end has 1 and that corner has 3; removing the tail brings the
    // corner to 2 and the triangle stays. A closed segment alone has 2 at both ends and stays too.
    std::vector<int> living(ends.size());
    for (std::size_t end = 0; end < ends.size(); ++end) {
        living[end] = static_cast<int>(joints[end].size());
    }
    std::vector<bool> removed(m_segments.size(), false);
    std::vector<std::size_t> pending;
    const auto dangles = [&](std::size_t segment) { return living[2 * segment] < 2 || living[2 * segment + 1] < 2; };
    for (std::size_t segment = 0; segment < m_segments.size(); ++segment) {
        if (dangles(segment)) {
            pending.push_back(segment);
        }
    }
    while (!pending.empty()) {
        const std::size_t segment = pending.back();
        pending.pop_back();
        // A segment can be queued more than once, by the first scan and by several neighbours.
        // Without this check its ends would be subtracted twice and sound segments would be lost.
        if (removed[segment]) {
            continue;
        }
        removed[segment] = true;
        for (const std::size_t end : {2 * segment, 2 * segment + 1}) {
            for (const int other : joints[end]) {
                --living[static_cast<std::size_t>(other)];
                // Undoes the numbering of the ends: ends 6 and 7 both give segment 3.
                const std::size_t otherSegment = static_cast<std::size_t>(other) / 2;
                if (!removed[otherSegment] && dangles(otherSegment)) {
                    pending.push_back(otherSegment);
                }
            }
        }
    }
    eraseFlagged(m_segments, removed);
}

void KalGeSegment2dGraph::deleteUnmarkedSegsIn(const KalGeProfile& profile)
{
    splitIfNeeded();
    // The profile is converted once for the middles of all the unmarked segments.
    std::vector<ZyGePoint2d> middles;
    std::vector<std::size_t> tested;
    for (std::size_t index = 0; index < m_segments.size(); ++index) {
        if (!m_segments[index]->isMarked()) {
            middles.push_back(m_segments[index]->midPoint());
            tested.push_back(index);
        }
    }
    const std::vector<int> codes = profile.pointsInProfile(middles);
    std::vector<bool> inside(m_segments.size(), false);
    // Codes run parallel to the tested middles, and tested leads each back to its graph index.
    // Marked segments are never tested, so their flag stays false and they are kept.
    for (std::size_t at = 0; at < tested.size(); ++at) {
        inside[tested[at]] = codes[at] == KalGeProfile::kInside;
    }
    eraseFlagged(m_segments, inside);
}

int KalGeSegment2dGraph::getXMinSegment() const
{
    splitIfNeeded();
    KalGeKernel::Vector<KalGeKernel::Curve> curves;
    KalGeKernel::Vector<bool> marked;
    for (const auto& segment : m_segments) {
        KalGeKernel::Curve curve;
        const bool usable = KalGeKernelBridge::toKernelCurve(segment->curvePtr(), curve);
        // A refused curve is still pushed, so that kernel and graph indices agree and the result
        // needs no mapping. Counting it as marked keeps it from being chosen.
        curves.push_back(curve);
        marked.push_back(segment->isMarked() || !usable);
    }
    return KalGeKernel::xMinSegment(curves, marked);
}

// Appends to segments, along and joints without clearing them, and only once the kernel has
// succeeded, so a failure leaves them untouched.
Hosk::ErrorStatus
KalGeSegment2dGraph::traverseLeftmostLoop(int first, std::vector<int>& segments, std::vector<bool>& along,
                                          ZyGePoint2dArray& joints,
                                          const std::function<bool(const KalGeSegment2d&)>& filter) const
{
    splitIfNeeded();
    KalGeKernel::Vector<KalGeKernel::Curve> curves;
    KalGeKernel::Vector<bool> included;
    for (const auto& segment : m_segments) {
        KalGeKernel::Curve curve;
        const bool usable = KalGeKernelBridge::toKernelCurve(segment->curvePtr(), curve);
        curves.push_back(curve);
        // Excluded segments keep their slot for the sake of the indices. An empty filter accepts
        // every usable segment; a first segment that is itself excluded gives eInvalidInput below.
        included.push_back(usable && (!filter || filter(*segment)));
    }
    if (first < 0 || first >= static_cast<int>(curves.size()) || !included[static_cast<std::size_t>(first)]) {
        return Hosk::eInvalidInput;
    }
    KalGeKernel::Vector<KalGeKernel::LoopStep> loop;
    // The graph's own split has noded the segments already, unless it failed.
    const Hosk::ErrorStatus status =
        m_noded ? KalGeKernel::traverseLeftmostLoopOfNoded(curves, first, included, pointTolerance(), loop)
                : KalGeKernel::traverseLeftmostLoop(curves, first, included, pointTolerance(), loop);
    if (status != Hosk::eOk) {
        return status;
    }
    for (const KalGeKernel::LoopStep& step : loop) {
        segments.push_back(step.segment);
        along.push_back(step.alongSegment);
        joints.append(ZyGePoint2d(step.joint.x, step.joint.y));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalGeSegment2dGraph::findRings(int search, std::vector<std::unique_ptr<KalGeRing>>& rings,
                                                 const ZyRxClass* ringClass) const
{
    splitIfNeeded();
    KalGeKernel::Vector<KalGeKernel::Curve> curves;
    // Unlike in traverseLeftmostLoop, refused curves are left out here, so the source lookup below
    // has to map kernel numbers back to graph indices.
    std::vector<int> sourceOfCurve;
    for (int index = 0; index < static_cast<int>(m_segments.size()); ++index) {
        KalGeKernel::Curve curve;
        if (KalGeKernelBridge::toKernelCurve(m_segments[static_cast<std::size_t>(index)]->curvePtr(), curve)) {
            curves.push_back(curve);
            sourceOfCurve.push_back(index);
        }
    }
    KalGeKernel::Region region;
    const KalGeKernel::RingSearch kind =
        search == kFacesOnLeft ? KalGeKernel::RingSearch::facesOnLeft : KalGeKernel::RingSearch::regionBoundary;
    // The graph's own split has noded the segments already, unless it failed.
    const Hosk::ErrorStatus status = m_noded ? KalGeKernel::findRingsOfNoded(curves, kind, pointTolerance(), region)
                                             : KalGeKernel::findRings(curves, kind, pointTolerance(), region);
    if (status != Hosk::eOk) {
        return status;
    }
    // The owner must outlive the loop below, since the rules hold only a plain pointer to the
    // prototype.
    std::unique_ptr<KalImpObj> prototypeObject = ringClass != nullptr ? Kal::createObject(ringClass) : nullptr;
    const KalGeRing* prototype = KalGeRing::cast(prototypeObject.get());
    KalGeKernelBridge::PieceRules rules;
    rules.source = [&](const KalGeKernel::SourceKey& key) -> const KalGeSegment2d* {
        return m_segments[static_cast<std::size_t>(sourceOfCurve[static_cast<std::size_t>(key.segment)])].get();
    };
    rules.classOfRings = prototype;
    rules.tolerance = region.tolerance;
    // Rings already in the caller's vector are kept. If it held 2 and the third new ring fails,
    // the resize drops the new ones and leaves those 2.
    const std::size_t before = rings.size();
    for (const KalGeKernel::PieceRing& pieces : region.rings) {
        rings.push_back(KalGeKernelBridge::ringOfPieces(pieces, rules));
        if (rings.back() == nullptr) {
            rings.resize(before);
            return Hosk::eGeometryFailed;
        }
    }
    return Hosk::eOk;
}
