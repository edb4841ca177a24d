/*
 * Empties the wall's graphics cache and stores and looks up its visible-edge entries. A caller
 * packs its switches with visibleEdgeKey, asks findVisibleEdges, and on null can compute the edges
 * and hand them to appendVisibleEdges under the same key, cut index and elevations. Four parallel
 * lists make up an entry, so they must grow and be cleared together.
 */
#include "KalWall/KalWallGraphicsCacheData.h"

#include "KalWallPlan/KalWallPlanSection.h"

#include "Profiles/KalGeProfile.h"

#include "Moldex/Body.h"

namespace {

// The bits of the visible-edge key: switches 1 to 6 take bits 0 to 5, switch 8 bit 6, switch 7 bit 7 and the
// true body cut bit 8.
constexpr std::int32_t kSwitchBits[] = {1, 2, 4, 8, 16, 32, 128, 64, 256};

} // namespace

// Constructor and destructor are defined here because the header forward-declares the plan
// section, profile and body types, and unique_ptr needs them complete to delete them.
KalWallGraphicsCacheData::KalWallGraphicsCacheData() = default;

KalWallGraphicsCacheData::~KalWallGraphicsCacheData()
{
    resetCachedData();
}

void KalWallGraphicsCacheData::resetCachedData()
{
    m_planSections.clear();
    m_planSectionKeys.clear();
    // Outlines go from the last to the first.
    while (!m_shrinkWrapProfiles.empty()) {
        // The loop fixes the order of deletion, which vector's clear does not promise.
        m_shrinkWrapProfiles.pop_back();
    }
    m_shrinkWrapElevations.clear();
    m_shrinkWrapKeys.clear();
    m_bodies.clear();
    m_visibleEdges.clear();
    m_visibleEdgeKeys.clear();
    m_visibleEdgeCutIndices.clear();
    m_visibleEdgeElevations.clear();
}

// Each switch has a bit of its own, so different combinations never share a key: s1, s7 and
// trueBodyCut give 1 + 128 + 256 = 385.
std::int32_t KalWallGraphicsCacheData::visibleEdgeKey(bool s1, bool s2, bool s3, bool s4, bool s5, bool s6, bool s7,
                                                      bool s8, bool trueBodyCut)
{
    const bool switches[] = {s1, s2, s3, s4, s5, s6, s7, s8, trueBodyCut};
    std::int32_t key = 0;
    for (std::size_t index = 0; index < std::size(switches); ++index) {
        if (switches[index]) {
            key |= kSwitchBits[index];
        }
    }
    return key;
}

const KalWallVisibleEdgeList* KalWallGraphicsCacheData::findVisibleEdges(std::int32_t key, int cutIndex,
                                                                         const ZyGeDoubleArray& cutElevations) const
{
    for (std::size_t entry = 0; entry < m_visibleEdges.size(); ++entry) {
        const ZyGeDoubleArray& stored = *m_visibleEdgeElevations[entry];
        // Equal lengths are checked first, so the loop below can index both lists; two empty lists
        // count as equal.
        if (m_visibleEdgeKeys[entry] != key || m_visibleEdgeCutIndices[entry] != cutIndex ||
            stored.length() != cutElevations.length()) {
            continue;
        }
        bool same = true;
        for (int index = 0; index < stored.length() && same; ++index) {
            // Exactly: an elevation a rounding apart is another request.
            same = stored[index] == cutElevations[index];
        }
        if (same) {
            // The cache keeps ownership. Later appends do not move the list itself, but
            // resetCachedData deletes it.
            return m_visibleEdges[entry].get();
        }
    }
    return nullptr;
}

// Does not look for an existing entry: a second one for the same request would stay hidden behind
// the older one.
void KalWallGraphicsCacheData::appendVisibleEdges(std::int32_t key, int cutIndex,
                                                  std::unique_ptr<KalWallVisibleEdgeList> edges,
                                                  const ZyGeDoubleArray& cutElevations)
{
    m_visibleEdges.push_back(std::move(edges));
    m_visibleEdgeKeys.push_back(key);
    m_visibleEdgeCutIndices.push_back(cutIndex);
    m_visibleEdgeElevations.push_back(std::make_unique<ZyGeDoubleArray>(cutElevations));
}
