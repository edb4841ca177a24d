// The wall's cached results: resetting them, and the edges shown above and below the cut plane.
#include "KalWall/KalImpWall.h"

#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSystemGraph.h"

#include "Display/KalStreamExtent.h"
#include "Display/KalStreamZyGi.h"
#include "Profiles/KalGeCoordinateSystem.h"
#include "Profiles/KalGeProfile.h"
#include "Relations/KalBlockRefTransform.h"

#include "ZyGeCurve2d.h"

// Keeps a wall's drawing results in m_graphicsCache and lets placements seen through block
// references take turns with that one member. setXrefDataWhileDrawing picks the section that fits
// the current draw and copies its transform, path, graph and cache into the wall. Visible edges
// are then looked up and stored in whatever cache the wall holds, and handGraphicsCacheToSections
// passes it back to the sections with the same path. A null m_currentBlockRefId means the wall is
// drawn in its own drawing, and the sections' caches are then left alone.
void KalImpWall::resetCachedData()
{
    if (const KalDbWall* wall = dbWall()) {
        wall->clearWarnings();
    }
    resetCompCurvesCache();
    resetRoofFloorLineProfileCache();
    // Seen through references, every placement keeps a cache of its own in its sections.
    if (!m_currentBlockRefId.isNull()) {
        for (KalWallSection* section : m_sections) {
            section->graphicsCache.reset();
        }
    }
    m_graphicsCache.reset();
}

// A null result means nothing is cached, so the caller has to work the edges out itself. The eight
// flags and trueBodyCut are packed into one key, which must be built exactly as in
// storeVisibleEdgeCache or stored edges are not found again.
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
    // Without a cache the edges are not moved from, so the caller still owns them; past this point
    // the list belongs to the cache.
    if (m_graphicsCache == nullptr) {
        return;
    }
    const std::int32_t key = KalWallGraphicsCacheData::visibleEdgeKey(s1, s2, s3, s4, s5, s6, s7, s8, trueBodyCut);
    m_graphicsCache->appendVisibleEdges(key, cutIndex, std::move(edges), cutElevations);
}

void getWallBlockRefPathFromStream(const KalStreamHosk* stream, std::vector<ZyDbObjectId>& path)
{
    // The status is dropped because an empty path is enough to send setXrefDataWhileDrawing on to
    // its fallbacks.
    static_cast<void>(Kal::getBlockRefPathFromEntityVPortDraw(stream, path));
}

Hosk::ErrorStatus KalImpWall::setXrefDataWhileDrawing(KalStreamHosk* stream)
{
    // A wall of the drawing that is drawn is placed by its own system alone.
    if (m_currentBlockRefId.isNull()) {
        m_placementTransform.setToIdentity();
        return Hosk::eOk;
    }
    // Leaves the data of the last placement in force. The check for empty sections also makes the
    // later calls to front() valid.
    if (stream == nullptr || stream->isDragging() || m_sections.empty()) {
        return Hosk::eOk;
    }
    // The references through which this draw shows the wall: those of the viewport's draw, or those an
    // extents stream followed; else the placement drawn with the stream's transform, the stream's own path,
    // or the first placement.
    std::vector<ZyDbObjectId> path;
    if (KalStreamZyGi::cast(stream) != nullptr) {
        getWallBlockRefPathFromStream(stream, path);
    } else if (const auto* extents = KalStreamExtent::cast(stream)) {
        path = extents->getEntBlockRefPath();
    }
    if (path.empty()) {
        for (const KalWallSection* section : m_sections) {
            if (section->blockTransform.isEqualTo(stream->currentXform())) {
                path = section->referencePath;
                break;
            }
        }
    }
    if (path.empty()) {
        path = stream->blockRefPath();
    }
    if (path.empty()) {
        path = m_sections.front()->referencePath;
    }
    // The whole path has to match, since one wall can be reached through several nested
    // references.
    for (const KalWallSection* section : m_sections) {
        if (section->referencePath == path) {
            return copyXrefDataFromSectionToWall(*section);
        }
    }
    // A mirroring placement that no section names takes the first one's data.
    const ZyGeMatrix3d placement = Kal::modelToWorldTransform(path);
    // The matrix columns are the placement's axes. A mirror in x gives (-1,0,0), (0,1,0), (0,0,1),
    // which is left-handed, so the first section is used; a plain move or rotation stays
    // right-handed and leaves the wall's data as it was.
    const bool rightHanded = KalGe::isRightHanded(ZyGeVector3d(placement(0, 0), placement(1, 0), placement(2, 0)),
                                                  ZyGeVector3d(placement(0, 1), placement(1, 1), placement(2, 1)),
                                                  ZyGeVector3d(placement(0, 2), placement(1, 2), placement(2, 2)));
    if (!rightHanded) {
        return copyXrefDataFromSectionToWall(*m_sections.front());
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWall::copyXrefDataFromSectionToWall(const KalWallSection& section)
{
    m_placementTransform = section.blockTransform;
    m_currentBlockRefId = section.blockReferenceId;
    m_blockRefPath = section.referencePath;
    m_wallSystemGraph = section.graph();
    if (section.graph() != nullptr) {
        // The present manager is kept when the graph's database yields none.
        if (KalWsm* manager = QuintorServices::wsm(section.graph()->database())) {
            m_wallSystemManager = manager;
        }
    }
    if (section.graphicsCache != nullptr) {
        m_graphicsCache = section.graphicsCache;
    }
    return Hosk::eOk;
}

void KalImpWall::handGraphicsCacheToSections()
{
    if (m_currentBlockRefId.isNull() || m_graphicsCache == nullptr) {
        return;
    }
    // There is no break, so sections that share a path also share the cache.
    for (KalWallSection* section : m_sections) {
        if (section->referencePath == m_blockRefPath) {
            section->graphicsCache = m_graphicsCache;
        }
    }
    m_graphicsCache.reset();
}
