// The computed graphics of one wall, kept between regenerations: plan sections, shrink-wrap outlines, bodies
// and the edges shown above and below the cut plane. The wall and its cleanup sections share it through
// KalRefPtr; the last holder deletes it, and with it everything it holds.
//
// Parallel lists have equal lengths: an entry is their elements at one index. Entries are only appended until
// the cache is reset; the lookups search from the oldest entry.
#pragma once

#include "ZyGeArrays.h"

#include <cstdint>
#include <memory>
#include <vector>

class KalGeProfile;
class KalWallPlanSection;
namespace Moldex {
class Body;
}

// One edge of what a wall shows above or below the cut plane. The plan display derives its edge records from
// it; the cache only keeps and deletes them.
class KalWallVisibleEdge {
public:
    virtual ~KalWallVisibleEdge() = default;
};

using KalWallVisibleEdgeList = std::vector<std::unique_ptr<KalWallVisibleEdge>>;

class KalWallGraphicsCacheData {
public:
    // The body flag that marks the last cached body as the shrink-wrap body.
    static constexpr std::uint32_t kShrinkWrapBodyFlag = 0x200;

    KalWallGraphicsCacheData();
    KalWallGraphicsCacheData(const KalWallGraphicsCacheData&) = delete;
    KalWallGraphicsCacheData& operator=(const KalWallGraphicsCacheData&) = delete;
    ~KalWallGraphicsCacheData();

    // Empties every list and deletes what they hold; the body flags and the facet deviation stay.
    void resetCachedData();

    // Plan sections with their keys (the plan view's).
    std::vector<std::unique_ptr<KalWallPlanSection>>& planSections() { return m_planSections; }
    std::vector<std::int32_t>& planSectionKeys() { return m_planSectionKeys; }

    // Shrink-wrap outlines with their cut elevations and keys (the shrink-wrap outline's).
    std::vector<std::unique_ptr<KalGeProfile>>& shrinkWrapProfiles() { return m_shrinkWrapProfiles; }
    std::vector<double>& shrinkWrapElevations() { return m_shrinkWrapElevations; }
    std::vector<std::uint32_t>& shrinkWrapKeys() { return m_shrinkWrapKeys; }

    // Bodies, replaced as a whole, with the key bits they were built with and the facet deviation.
    std::vector<std::unique_ptr<Moldex::Body>>& bodies() { return m_bodies; }
    std::uint32_t bodyFlags() const { return m_bodyFlags; }
    void setBodyFlags(std::uint32_t flags) { m_bodyFlags = flags; }
    double facetDeviation() const { return m_facetDeviation; }
    void setFacetDeviation(double deviation) { m_facetDeviation = deviation; }

    // Visible edges above or below the cut planes, by the key of the plan display's eight draw switches and
    // whether it cuts the true body, by which entry of the elevations is the cut, and by an exact comparison of
    // the elevations: two cuts that both lie on listed elevations are two requests.
    static std::int32_t visibleEdgeKey(bool s1, bool s2, bool s3, bool s4, bool s5, bool s6, bool s7, bool s8,
                                       bool trueBodyCut);
    // The edges of the oldest entry with the key, the cut's index and exactly these elevations, or null.
    const KalWallVisibleEdgeList* findVisibleEdges(std::int32_t key, int cutIndex,
                                                   const ZyGeDoubleArray& cutElevations) const;
    // Appends an entry; the cache takes the list and keeps a copy of the elevations.
    void appendVisibleEdges(std::int32_t key, int cutIndex, std::unique_ptr<KalWallVisibleEdgeList> edges,
                            const ZyGeDoubleArray& cutElevations);
    int visibleEdgeEntryCount() const { return static_cast<int>(m_visibleEdges.size()); }

private:
    std::vector<std::unique_ptr<KalWallPlanSection>> m_planSections;
    std::vector<std::int32_t> m_planSectionKeys;
    std::vector<std::unique_ptr<KalGeProfile>> m_shrinkWrapProfiles;
    std::vector<double> m_shrinkWrapElevations;
    std::vector<std::uint32_t> m_shrinkWrapKeys;
    std::vector<std::unique_ptr<Moldex::Body>> m_bodies;
    std::uint32_t m_bodyFlags = 0;
    std::vector<std::unique_ptr<KalWallVisibleEdgeList>> m_visibleEdges;
    std::vector<std::int32_t> m_visibleEdgeKeys;
    std::vector<int> m_visibleEdgeCutIndices;
    std::vector<std::unique_ptr<ZyGeDoubleArray>> m_visibleEdgeElevations;
    double m_facetDeviation = 0.0;
};
