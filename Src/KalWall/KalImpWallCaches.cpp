// The wall's cached results: resetting them, and the edges shown above and below the cut plane.
#include "KalWall/KalImpWall.h"

#include "KalWall/KalDbWall.h"

#include "Profiles/KalGeProfile.h"

#include "ZyGeCurve2d.h"

void KalImpWall::resetCachedData()
{
    if (const KalDbWall* wall = dbWall()) {
        wall->clearWarnings();
    }
    resetCompCurvesCache();
    resetRoofFloorLineProfileCache();
    m_graphicsCache.reset();
}

const KalWallVisibleEdgeList* KalImpWall::getCachedVisibleEdges(const ZyGeDoubleArray& cutElevations, int cutIndex,
                                                                bool trueBodyCut, bool s1, bool s2, bool s3, bool s4,
                                                                bool s5, bool s6, bool s7, bool s8) const
{
    if (m_graphicsCache == nullptr) {
        return nullptr;
    }
    const std::int32_t key = KalWallGraphicsCacheData::visibleEdgeKey(s1, s2, s3, s4, s5, s6, s7, s8, trueBodyCut);
    return m_graphicsCache->findVisibleEdges(key, cutIndex, cutElevations);
}

void KalImpWall::storeVisibleEdgeCache(std::unique_ptr<KalWallVisibleEdgeList>& edges,
                                       const ZyGeDoubleArray& cutElevations, int cutIndex, bool trueBodyCut, bool s1,
                                       bool s2, bool s3, bool s4, bool s5, bool s6, bool s7, bool s8)
{
    if (m_graphicsCache == nullptr) {
        return;
    }
    const std::int32_t key = KalWallGraphicsCacheData::visibleEdgeKey(s1, s2, s3, s4, s5, s6, s7, s8, trueBodyCut);
    m_graphicsCache->appendVisibleEdges(key, cutIndex, std::move(edges), cutElevations);
}

Hosk::ErrorStatus KalImpWall::setXrefDataWhileDrawing(KalStreamHosk*)
{
    // A wall of the drawing that is drawn is placed by its own system alone; one placed through a reference
    // keeps the placement that was copied into it from that placement's cleanup section.
    if (m_currentBlockRefId.isNull()) {
        m_placementTransform.setToIdentity();
    }
    return Hosk::eOk;
}
