// An editable arrangement of segments: the graph on which the module merges wall outlines. It owns its
// segments and splits them where they cross or overlap, all at once before the next query, so that callers
// may add many and then ask. Coincident pieces stay separate directed segments; removing one does not move
// the indices below it. A segment changed in place through segmentAt keeps its geometry: the split pieces
// are not split again when the rings are found.
#pragma once

#include "Profiles/KalGeSegment2d.h"

#include "HoskErrorStatus.h"
#include "ZyGeArrays.h"
#include "ZyGePoint2d.h"

#include <functional>
#include <memory>
#include <vector>

class KalGeRing;
class ZyRxClass;

// The segments that meet at a point of the graph, with the end by which each meets it.
class KalGeSegment2dJoint {
public:
    enum Connector : int { kStartConnector = 0, kEndConnector = 1 };

    const ZyGePoint2d& point() const { return m_point; }
    int count() const { return static_cast<int>(m_segments.size()); }
    int segment(int index) const { return m_segments[static_cast<std::size_t>(index)]; }
    Connector connector(int index) const { return m_connectors[static_cast<std::size_t>(index)]; }

private:
    friend class KalGeSegment2dGraph;
    ZyGePoint2d m_point;
    std::vector<int> m_segments;
    std::vector<Connector> m_connectors;
};

class KalGeSegment2dGraph {
public:
    KalGeSegment2dGraph();
    ~KalGeSegment2dGraph();
    KalGeSegment2dGraph(const KalGeSegment2dGraph&) = delete;
    KalGeSegment2dGraph& operator=(const KalGeSegment2dGraph&) = delete;

    // The graph is split before any of these answers.
    int count() const;
    KalGeSegment2d* segmentAt(int index) const;

    // Takes the segment; eNullPointer for null.
    [[nodiscard]] Hosk::ErrorStatus addSegmentToGraph(std::unique_ptr<KalGeSegment2d> segment);
    // Takes the segment unless an equal one of the same direction is there already, in which case it stays with
    // the caller and eDuplicateEntry is returned.
    [[nodiscard]] Hosk::ErrorStatus addUniqueSegment(std::unique_ptr<KalGeSegment2d>& segment, bool unused = true,
                                                     bool unusedToo = true);
    std::unique_ptr<KalGeSegment2d> removeSegmentFromGraph(int index, bool unused = true, bool unusedToo = true);

    // Keeps the first segment of each bundle of coincident segments, whichever way they run.
    void cleanupCoincidentSegments();
    // Removes segments with a free end until none is left.
    void deleteDanglingSegments();
    // Removes the unmarked segments whose midpoint lies strictly inside the profile.
    void deleteUnmarkedSegsIn(const class KalGeProfile& profile);

    KalGeSegment2dJoint getStartJointOf(int index) const;
    KalGeSegment2dJoint getEndJointOf(int index) const;

    // The UNMARKED segment that reaches furthest left, or -1 when all are marked.
    int getXMinSegment() const;
    // The boundary of the face on the -x side of the segment, over the segments the filter accepts (all without
    // one), as segment indices and the joints where the steps start; along tells whether each step runs the
    // segment's way.
    [[nodiscard]] Hosk::ErrorStatus
    traverseLeftmostLoop(int first, std::vector<int>& segments, std::vector<bool>& along, ZyGePoint2dArray& joints,
                         const std::function<bool(const KalGeSegment2d&)>& filter = {}) const;

    enum RingSearch : int { kRegionBoundary = 0, kFacesOnLeft = 1 };
    // Opposite coincident segments first cancel in pairs and dangling ones are ignored. kRegionBoundary gives
    // the region of non-zero winding, outer rings positive and holes negative; kFacesOnLeft each face whose
    // segments all run with the face on their left. Rings are of the class given (KalGeRing by default), their
    // segments clones of the graph's.
    [[nodiscard]] Hosk::ErrorStatus findRings(int search, std::vector<std::unique_ptr<KalGeRing>>& rings,
                                              const ZyRxClass* ringClass = nullptr) const;

private:
    void splitIfNeeded() const;
    KalGeSegment2dJoint jointAt(const ZyGePoint2d& point) const;

    mutable std::vector<std::unique_ptr<KalGeSegment2d>> m_segments;
    mutable bool m_needsSplit = false;
    // Whether the segments meet only at their ends: so after every split that succeeded, until one is added.
    mutable bool m_noded = true;
};
