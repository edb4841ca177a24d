/*
 * Builds a planar arrangement from the segments and the bridges over their gaps, and reads the
 * enclosed areas off its faces. Dangling bundles are marked first, and FaceLoops then walks each
 * face past them and returns rings. Loops of a connected part's outer face are set aside while
 * other faces become regions; each part then becomes a hole in the smallest face of another part
 * around it, or joins the outline of the whole. Nesting works by index into parallel vectors, so
 * the regions are sorted last.
 */
#include "KalGeAreaFinder.h"

#include "KalGeArrangement.h"
#include "KalGeCurveMath.h"
#include "KalGeGapBridges.h"
#include "KalGeRegionBuilder.h"
#include "KalGeSpatialIndex.h"

#include <algorithm>
#include <numeric>

namespace KalGeKernel {

namespace {

// Share of the progress range spent before the faces are gathered.
constexpr double kProgressBridged = 0.3;
constexpr double kProgressArranged = 0.7;

// Bundles that lie on cycles: those left after bundles with a free end are dropped again and again.
Vector<bool> bundlesOnCycles(const Arrangement& arrangement)
{
    const auto& bundles = arrangement.bundles();
    Vector<bool> kept(bundles.size(), true);
    Vector<int> degree(arrangement.vertices().size(), 0);
    for (const auto& bundle : bundles) {
        // A bundle that starts and ends at one vertex, such as a full circle, adds two here, so
        // its vertex never counts as a free end.
        ++degree[static_cast<std::size_t>(bundle.from)];
        ++degree[static_cast<std::size_t>(bundle.to)];
    }
    Vector<int> loose;
    for (std::size_t v = 0; v < degree.size(); ++v)
        if (degree[v] == 1)
            loose.push_back(static_cast<int>(v));
    // With a tail A-B-C on a triangle at C, A has degree 1 and drops A-B, which takes B from 2 to
    // 1 and drops B-C; C goes from 3 to 2 and the triangle stays.
    while (!loose.empty()) {
        const int vertex = loose.back();
        loose.pop_back();
        for (int place = 0; place < arrangement.outgoingCount(vertex); ++place) {
            const int bundle = Arrangement::bundleOf(arrangement.outgoing(vertex, place));
            // The bundle may already have been dropped from its other end, and must not lower the
            // degrees twice.
            if (!kept[static_cast<std::size_t>(bundle)])
                continue;
            kept[static_cast<std::size_t>(bundle)] = false;
            for (const int end :
                 {bundles[static_cast<std::size_t>(bundle)].from, bundles[static_cast<std::size_t>(bundle)].to})
                if (--degree[static_cast<std::size_t>(end)] == 1)
                    loose.push_back(end);
        }
    }
    return kept;
}

// The loops that bound one face, each turning as far right as the face allows at every vertex, so that a
// face whose boundary touches itself gives separate loops.
class FaceLoops {
public:
    FaceLoops(const Arrangement& arrangement, const Vector<bool>& kept)
        : mArrangement(arrangement), mKept(kept), mUsed(static_cast<std::size_t>(arrangement.halfEdgeCount()), false)
    {
    }

    // A kept bundle can still be no boundary: one that joins two cycles has no free end, yet the
    // same face lies on both its sides.
    bool bounds(int halfEdge) const
    {
        const int face = mArrangement.faceOf(halfEdge);
        return mKept[static_cast<std::size_t>(Arrangement::bundleOf(halfEdge))] &&
               mArrangement.faceOf(Arrangement::twin(halfEdge)) != face;
    }

    // Half-edges stay marked as used from call to call, so a second call for the same face gives
    // no loops.
    void loopsOf(int face, Vector<PieceRing>& loops)
    {
        loops.clear();
        const int first = mArrangement.faces()[static_cast<std::size_t>(face)].firstHalfEdge;
        int walk = first;
        do {
            if (bounds(walk) && !mUsed[static_cast<std::size_t>(walk)])
                for (const Vector<int>& loop : trace(walk))
                    loops.push_back(ringOfLoop(mArrangement, loop));
            walk = mArrangement.next(walk);
        } while (walk != first);
    }

private:
    Vector<Vector<int>> trace(int start)
    {
        Vector<int> walk;
        for (int step = start; step >= 0 && !mUsed[static_cast<std::size_t>(step)]; step = following(step)) {
            mUsed[static_cast<std::size_t>(step)] = true;
            walk.push_back(step);
        }
        return loopsOfWalk(mArrangement, walk);
    }

    int following(int halfEdge) const
    {
        const int end = mArrangement.destination(halfEdge);
        const int size = mArrangement.outgoingCount(end);
        const int back = mArrangement.placeAtOrigin(Arrangement::twin(halfEdge));
        const int face = mArrangement.faceOf(halfEdge);
        for (int step = 1; step <= size; ++step) {
            // Places run counter-clockwise, so counting down from the way back turns clockwise, as
            // next() does, but goes on past dangling bundles. With size 4 and back 1 the places
            // tried are 0, 3, 2 and 1; adding size brings a negative remainder into range.
            const int candidate = mArrangement.outgoing(end, ((back - step) % size + size) % size);
            if (mArrangement.faceOf(candidate) == face && bounds(candidate))
                return candidate;
        }
        return -1;
    }

    const Arrangement& mArrangement;
    const Vector<bool>& mKept;
    Vector<bool> mUsed;
};

bool windsAround(const PieceRing& ring, Vec2 point)
{
    return ringWinding(ring, point, [](const Piece& piece) -> const Curve& { return piece.curve; }) != 0;
}

auto entryKey(const Region& entry)
{
    const Piece& piece = entry.rings.front().front();
    // Pieces without a source, such as bridges, sort behind those with one. The smaller parameter
    // is taken because a piece may run against its source.
    return std::tuple(piece.source.isValid() ? 0 : 1, piece.source, std::min(piece.sourceStart, piece.sourceEnd));
}

} // namespace

Hosk::ErrorStatus findAllAreas(const Vector<AreaSegment>& segments, const AreaSearch& search, Vector<Region>& areas)
{
    // Filled only after the last chance to cancel, so each earlier return leaves it empty, also
    // the eOk when nothing is enclosed.
    areas.clear();
    auto progress = [&](double share) {
        // Without a callback the search runs on. With a range from 0.5 to 1, a share of 0.3 is
        // reported as 0.65.
        return !search.step || search.step(search.progressFrom + (search.progressTo - search.progressFrom) * share);
    };
    double magnitude = 0.0;
    for (const AreaSegment& segment : segments) {
        if (!isFinite(segment.curve))
            return Hosk::eInvalidInput;
        magnitude = std::max(magnitude, magnitudeOf(segment.curve));
    }
    const double tolerance = floorTolerance(search.gapTolerance, magnitude);
    if (!progress(0.0))
        return Hosk::eCancelled;
    Vector<Curve> bridges;
    if (search.maximumGap > 0.0)
        gapBridges(segments, search.minimumGap, search.maximumGap, tolerance, bridges);
    if (!progress(kProgressBridged))
        return Hosk::eCancelled;

    Vector<InputEdge> edges;
    for (std::size_t i = 0; i < segments.size(); ++i)
        edges.push_back({segments[i].curve, {0, 0, static_cast<std::int32_t>(i)}, 0});
    for (const Curve& bridge : bridges)
        edges.push_back({bridge, SourceKey{}, 0});
    if (edges.empty())
        return Hosk::eOk;
    // A dangling segment has one face on both sides, yet crossing it changes the winding by one,
    // so carryWindings() reports eGeometryFailed. That is the last step of the build, and the
    // faces and components read below are complete by then.
    Arrangement arrangement;
    // The faces do not need winding numbers, which loose segments do not define.
    if (const auto status = arrangement.build(std::move(edges), 1, tolerance);
        status != Hosk::eOk && status != Hosk::eGeometryFailed)
        return status;
    if (!progress(kProgressArranged))
        return Hosk::eCancelled;

    const Vector<bool> kept = bundlesOnCycles(arrangement);
    FaceLoops loops(arrangement, kept);
    const auto& faces = arrangement.faces();
    Vector<int> entryOfFace(faces.size(), -1);
    Vector<Region> bounded;
    Vector<Box> extents;
    Vector<double> sizes;
    Vector<int> entryComponent;
    Vector<PieceRing> found;
    Vector<Vector<PieceRing>> outerLoops(static_cast<std::size_t>(arrangement.componentCount()));
    for (std::size_t f = 0; f < faces.size(); ++f) {
        loops.loopsOf(static_cast<int>(f), found);
        if (found.empty())
            continue;
        if (faces[f].isOuter) {
            outerLoops[static_cast<std::size_t>(faces[f].component)] = found;
            continue;
        }
        Region entry;
        entry.tolerance = tolerance;
        // The face's own ring first, then the loops where its boundary touches itself around a hole.
        std::stable_sort(found.begin(), found.end(),
                         [](const PieceRing& a, const PieceRing& b) { return ringDoubleArea(a) > ringDoubleArea(b); });
        entry.rings = found;
        Box extent;
        for (const Piece& piece : entry.rings.front())
            extent.add(extentOf(piece.curve));
        entryOfFace[f] = static_cast<int>(bounded.size());
        entryComponent.push_back(faces[f].component);
        extents.push_back(extent);
        sizes.push_back(ringDoubleArea(entry.rings.front()));
        bounded.push_back(std::move(entry));
    }
    if (bounded.empty())
        return Hosk::eOk;

    // Each connected part lies in the smallest bounded face of another part around it, or at the top.
    const BoxIndex faceIndex(extents);
    Region whole;
    whole.tolerance = tolerance;
    Vector<int> hits;
    for (std::size_t c = 0; c < outerLoops.size(); ++c) {
        if (outerLoops[c].empty())
            continue;
        // Segments that cross share a vertex and so belong to one part; separate parts do not
        // cross, and one point tells where the whole part lies.
        const Vec2 probe = outerLoops[c].front().front().curve.start;
        faceIndex.overlapping(Box{probe.x, probe.y, probe.x, probe.y}, hits);
        int parent = -1;
        for (const int entry : hits) {
            const std::size_t e = static_cast<std::size_t>(entry);
            // The probe lies on the outline of its own part, where the winding test cannot tell
            // inside from outside.
            if (entryComponent[e] == static_cast<int>(c))
                continue;
            if (!windsAround(bounded[e].rings.front(), probe))
                continue;
            // For an island in a closet of area 4 that stands free in a room of area 100, the
            // doubled areas 8 and 200 are compared and the closet is taken.
            if (parent < 0 || sizes[e] < sizes[static_cast<std::size_t>(parent)])
                parent = entry;
        }
        for (PieceRing& loop : outerLoops[c]) {
            if (parent >= 0) {
                bounded[static_cast<std::size_t>(parent)].rings.push_back(loop);
            } else {
                // The loops of an outer face run clockwise, which suits holes as they are; the
                // outline of the whole has to run counter-clockwise.
                reverseRing(loop);
                whole.rings.push_back(loop);
            }
        }
    }
    if (!progress(1.0))
        return Hosk::eCancelled;
    // Parents, sizes and components refer to the unsorted order, so sorting must follow the
    // nesting.
    std::stable_sort(bounded.begin(), bounded.end(),
                     [](const Region& a, const Region& b) { return entryKey(a) < entryKey(b); });
    orderRings(whole);
    areas.push_back(std::move(whole));
    for (Region& entry : bounded)
        areas.push_back(std::move(entry));
    return Hosk::eOk;
}

} // namespace KalGeKernel
