// The manager's graphs and the way walls go into them, move between them and leave them.
#include "KalWallSystem/KalWsm.h"

#include "KalUtilities/KalArch.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "App/KalAppEditorServices.h"
#include "Profiles/KalGeTol.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbEditor.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyGePlane.h"

#include <algorithm>

namespace {

// Puts a graph's redraw setting back on every way out.
class RedrawScope {
public:
    // A null graph is accepted and makes the scope do nothing, so callers can set the scope up
    // before they test the graph.
    RedrawScope(KalWallSystemGraph* graph, bool notify) : m_graph(graph)
    {
        if (m_graph != nullptr) {
            m_saved = m_graph->notifyForRedraw();
            static_cast<void>(m_graph->setNotifyForRedraw(notify));
        }
    }
    ~RedrawScope()
    {
        if (m_graph != nullptr) {
            static_cast<void>(m_graph->setNotifyForRedraw(m_saved));
        }
    }
    RedrawScope(const RedrawScope&) = delete;
    RedrawScope& operator=(const RedrawScope&) = delete;

private:
    KalWallSystemGraph* m_graph;
    bool m_saved = true;
};

// The wall's style, opened by the wall for the scope and closed on every way out.
class WallStyleScope {
public:
    explicit WallStyleScope(KalDbWall& wall) : m_wall(wall), m_style(wall.openWallStyle()) {}
    ~WallStyleScope()
    {
        if (m_style != nullptr) {
            m_wall.closeWallStyle();
        }
    }
    WallStyleScope(const WallStyleScope&) = delete;
    WallStyleScope& operator=(const WallStyleScope&) = delete;
    const KalDbWallStyle* style() const { return m_style; }

private:
    KalDbWall& m_wall;
    KalDbWallStyle* m_style;
};

// The plane of the wall in the showing drawing; with transformed, a placement through a block reference moves it.
ZyGePlane wallPlane(const KalDbWall& wall, bool transformed)
{
    ZyGePlane plane(wall.location(), wall.zDir());
    const KalImpWall* implementation = wall.wallImp();
    if (transformed && !implementation->currentBlockRefId().isNull()) {
        plane.transformBy(implementation->placementTransform());
    }
    return plane;
}

std::vector<KalWallCleanupReactor*>& cleanupReactors()
{
    // Built on first use and shared by all managers of the process. The pointers are not owned, so
    // a reactor has to be unregistered before it is destroyed.
    static std::vector<KalWallCleanupReactor*> reactors;
    return reactors;
}

bool& cleanupReactorsEnabled()
{
    static bool enabled = true;
    return enabled;
}

} // namespace

KalWsm::KalWsm(ZyDbDatabase* database) : m_database(database) {}

KalWsm::~KalWsm()
{
    deleteGraphs();
}

void KalWsm::deleteGraphs()
{
    // Each graph's sections take themselves out of their walls as the graph goes; the walls forget the graph
    // first, so that none keeps a pointer to a graph that is gone.
    deleteGraphDataFromWalls();
    // The list is emptied before the first graph is destroyed, so code that a graph's destructor
    // reaches finds a manager without graphs rather than a half-destroyed list.
    std::vector<std::unique_ptr<KalWallSystemGraph>> graphs = std::move(m_graphs);
    m_graphs.clear();
    graphs.clear();
}

void KalWsm::addGraph(std::unique_ptr<KalWallSystemGraph> graph)
{
    if (graph != nullptr) {
        m_graphs.push_back(std::move(graph));
    }
}

std::unique_ptr<KalWallSystemGraph> KalWsm::removeGraph(KalWallSystemGraph* graph)
{
    const auto found =
        std::find_if(m_graphs.begin(), m_graphs.end(), [graph](const auto& entry) { return entry.get() == graph; });
    if (found == m_graphs.end()) {
        return nullptr;
    }
    // Ownership moves out before the erase, which would otherwise destroy the graph. Walls that
    // point to the graph keep their pointers, so the caller has to keep it alive or clear them.
    std::unique_ptr<KalWallSystemGraph> removed = std::move(*found);
    m_graphs.erase(found);
    return removed;
}

// The manager recorded in the wall decides, not the one asked. Example: a wall of drawing B that
// records the manager of drawing A and is placed through the path {r1, r2} gets the substitute
// group and block, with r1 as its top-level reference. While it records B's manager, or none, it
// gets its own group and block and a null reference.
KalWsm::GraphKey KalWsm::graphKey(const KalDbWall& wall) const
{
    const KalImpWall* implementation = wall.wallImp();
    GraphKey key{wall.cleanupGroupDefId(), wall.blockId(), ZyDbObjectId()};
    const KalWsm* recorded = implementation->wallSystemManager();
    if (recorded != nullptr && wall.database() != recorded->database()) {
        // A wall of a reference drawing is keyed by what the showing drawing gave it.
        key.cleanupGroupDefId = implementation->substituteCleanupGroupDefId();
        key.ownerBlockId = implementation->substituteOwnerBlockId();
        const std::vector<ZyDbObjectId>& path = implementation->blockRefPath();
        key.topLevelReferenceId = path.empty() ? ZyDbObjectId() : path.front();
    }
    return key;
}

// Reads the placement that the wall holds at the moment (transform, path, substitutes), so these
// have to be set before the search. A null wall gives null and leaves separateByReference as it
// came.
KalWallSystemGraph* KalWsm::findGraph(KalDbWall* wall, bool& separateByReference) const
{
    if (wall == nullptr) {
        return nullptr;
    }
    const ZyGePlane plane = wallPlane(*wall, true);
    const KalGeTol tolerance(m_database);
    GraphKey key = graphKey(*wall);
    if (!key.topLevelReferenceId.isNull()) {
        const bool crossCleanup = KalArch::getXrefWallCleanupEnable(key.topLevelReferenceId);
        separateByReference = !crossCleanup;
        // With cross-reference cleanup on, the walls of this reference share graphs with others,
        // so the reference drops out of the key. With it off, each outermost reference gets graphs
        // of its own.
        if (crossCleanup) {
            key.topLevelReferenceId = ZyDbObjectId();
        }
    }
    for (const auto& graph : m_graphs) {
        // Only the direction of the plane counts, not its position: two walls with the normal
        // (0,0,1), one at height 0 and one at height 3, land in the same graph if the ids agree.
        if (graph->ownerBlockId() == key.ownerBlockId && graph->cleanupGroupDefId() == key.cleanupGroupDefId &&
            (!separateByReference || graph->topLevelReferenceId() == key.topLevelReferenceId) &&
            graph->plane().normal().isEqualTo(plane.normal(), tolerance)) {
            return graph.get();
        }
    }
    return nullptr;
}

KalWallSystemGraph* KalWsm::getGraph(KalDbWall* wall)
{
    bool separateByReference = false;
    // findGraph sets separateByReference even when it finds nothing; the key of the new graph
    // below depends on that.
    if (KalWallSystemGraph* found = findGraph(wall, separateByReference)) {
        return found;
    }
    if (wall == nullptr) {
        return nullptr;
    }
    GraphKey key = graphKey(*wall);
    if (!separateByReference) {
        key.topLevelReferenceId = ZyDbObjectId();
    }
    // A mirroring placement leaves the new graph's plane as the wall's own.
    const KalImpWall* implementation = wall->wallImp();
    // A placement that scales by (-1,1,1) has the determinant -1 and counts as mirroring;
    // (-1,-1,1) gives 1 and does not.
    const bool rightHanded = implementation->placementTransform().det() > 0.0;
    const ZyGePlane plane = wallPlane(*wall, rightHanded);
    KalWsm* recorded = implementation->wallSystemManager();
    ZyDbDatabase* graphDatabase = recorded != nullptr ? recorded->database() : m_database;
    auto graph = std::make_unique<KalWallSystemGraph>(plane, graphDatabase, key.ownerBlockId, key.cleanupGroupDefId,
                                                      key.topLevelReferenceId);
    // The plain pointer is taken before the graph is moved into the list. Later inserts shift the
    // owning pointers but not the graphs themselves, so walls can hold on to it.
    KalWallSystemGraph* made = graph.get();
    ZyDbDatabase* drawing = wall->database();
    // Each such graph goes in front of the earlier ones, so the newest is searched first. The test
    // for a null model space keeps a wall with no owner block from passing as a model-space wall.
    if (drawing != nullptr && drawing == zydbHostApplicationServices()->workingDatabase() &&
        !drawing->modelSpaceId().isNull() && wall->blockId() == drawing->modelSpaceId()) {
        m_graphs.insert(m_graphs.begin(), std::move(graph));
    } else {
        m_graphs.push_back(std::move(graph));
    }
    return made;
}

// The wall should already record its manager, since getGraph builds the key from it;
// updateWallInWsm does that before it calls here.
void KalWsm::addWallToWsm(KalDbWall* wall, bool notify)
{
    if (wall == nullptr || wall->dontCleanup()) {
        return;
    }
    KalWallSystemGraph* graph = getGraph(wall);
    if (graph == nullptr) {
        return;
    }
    const WallStyleScope style(*wall);
    // Tested before the wall is linked, so a wall without a style does not end up pointing to a
    // graph that holds nothing of it.
    if (style.style() == nullptr) {
        return;
    }
    const KalGeTolOverride tolerance(m_database);
    const RedrawScope redraw(graph, notify);
    wall->setWallSystemGraph(graph);
    graph->addWallToGraph(*wall, *style.style());
    graph->cleanupDirtyJoints(true, true);
}

void KalWsm::updateWallInWsm(KalDbWall* wall)
{
    if (wall == nullptr) {
        return;
    }
    KalImpWall* implementation = wall->wallImp();
    implementation->setRequiresInitialProcessing(false);
    const bool notify = !m_supressGraphNotification;
    if (KalAppEditorServices::instance().settings().holdBackWallUpdates) {
        return;
    }
    if (wall->isErased() || wall->dontCleanup()) {
        removeWallFromWsm(wall, notify);
        return;
    }
    // Has to come before getGraph: graphKey compares this manager's drawing with the wall's, and a
    // manager left over from another drawing would bring in the substitute ids.
    implementation->setWallSystemManager(this);
    KalWallSystemGraph* oldGraph = implementation->wallSystemGraph();
    if (oldGraph == nullptr) {
        if (!wall->isUndoing()) {
            addWallToWsm(wall, notify);
            return;
        }
        // An undone wall takes back the graph that holds it instead of being added anew.
        oldGraph = getGraph(wall);
        wall->setWallSystemGraph(oldGraph);
        if (oldGraph == nullptr) {
            addWallToWsm(wall, notify);
            return;
        }
    }
    // The wall may still hold the placement of its last pass through a block reference. With the
    // identity transform and an empty path it is sorted by its own plane. The reference id stays
    // set; wallPlane then applies the identity, which changes nothing.
    if (!implementation->currentBlockRefId().isNull()) {
        implementation->setPlacementTransform(ZyGeMatrix3d::kIdentity);
        implementation->setBlockRefPath({});
    }
    KalWallSystemGraph* newGraph = getGraph(wall);
    const RedrawScope redraw(newGraph, notify);
    if (newGraph == nullptr) {
        return;
    }
    const ZyDbObjectId styleId = implementation->styleId();
    if (styleId.isErased()) {
        return;
    }
    const WallStyleScope style(*wall);
    if (style.style() == nullptr) {
        return;
    }
    const KalGeTolOverride tolerance(m_database);
    if (oldGraph == newGraph) {
        newGraph->updateWallInGraph(*wall, *style.style());
        newGraph->updateWallForOpeningCleanup(*wall, *style.style());
        return;
    }
    {
        // The scope ends with this block, so the old graph has its own redraw setting back before
        // the new graph takes the wall. Its joints are cleaned up here because the wall's former
        // neighbours stay behind in it.
        const RedrawScope oldRedraw(oldGraph, notify);
        static_cast<void>(oldGraph->removeWallFromGraph(*wall, true));
        oldGraph->cleanupDirtyJoints(true, true);
    }
    wall->setWallSystemGraph(newGraph);
    newGraph->addWallToGraph(*wall, *style.style());
    newGraph->cleanupDirtyJoints(true, true);
    newGraph->updateWallForOpeningCleanup(*wall, *style.style());
}

void KalWsm::removeWallFromWsm(KalDbWall* wall, bool notify)
{
    KalWallSystemGraph* graph = wall != nullptr ? wall->wallSystemGraph() : nullptr;
    if (graph == nullptr) {
        return;
    }
    const RedrawScope redraw(graph, notify);
    // The link is cut first, so the wall no longer names the graph while it is being taken out.
    // Unlike adding, this needs no style, so a missing one does not stop the removal.
    wall->setWallSystemGraph(nullptr);
    static_cast<void>(graph->removeWallFromGraph(*wall, true));
    graph->cleanupDirtyJoints(true, true);
}

void KalWsm::addWallToWsmAfterPmfLoad(KalDbWall* wall)
{
    if (wall == nullptr) {
        return;
    }
    KalImpWall* implementation = wall->wallImp();
    implementation->setRequiresInitialProcessing(false);
    if (wall->dontCleanup()) {
        return;
    }
    // For a wall of a reference drawing that is added to the host, this makes graphKey take the
    // substitutes, which the caller has to set beforehand.
    implementation->setWallSystemManager(this);
    KalWallSystemGraph* graph = getGraph(wall);
    if (graph == nullptr) {
        return;
    }
    const WallStyleScope style(*wall);
    if (style.style() == nullptr) {
        return;
    }
    const RedrawScope redraw(graph, false);
    wall->setWallSystemGraph(graph);
    wall->clearWarnings();
    graph->addWallToGraph(*wall, *style.style());
}

void KalWsm::cleanupAllGraphJoints(bool regen)
{
    // A cleanup may add graphs (walls that are re-added elsewhere), so the list is walked by index.
    for (std::size_t index = 0; index < m_graphs.size(); ++index) {
        m_graphs[index]->cleanupDirtyJoints(regen, regen);
    }
}

void KalWsm::removeAllReferencesToXrefBlockId(ZyDbObjectId xrefBlockId)
{
    for (const auto& graph : m_graphs) {
        graph->removeAllReferencesToXrefBlockId(xrefBlockId);
    }
}

void KalWsm::removeAllReferencesForTopLevelReference(ZyDbObjectId blockId, ZyDbObjectId blockReferenceId)
{
    for (const auto& graph : m_graphs) {
        graph->removeAllReferencesForTopLevelReference(blockId, blockReferenceId);
    }
}

void KalWsm::addWallCleanupEventReactor(KalWallCleanupReactor* reactor)
{
    std::vector<KalWallCleanupReactor*>& reactors = cleanupReactors();
    if (reactor != nullptr && std::find(reactors.begin(), reactors.end(), reactor) == reactors.end()) {
        reactors.push_back(reactor);
    }
}

void KalWsm::removeWallCleanupEventReactor(KalWallCleanupReactor* reactor)
{
    std::vector<KalWallCleanupReactor*>& reactors = cleanupReactors();
    reactors.erase(std::remove(reactors.begin(), reactors.end(), reactor), reactors.end());
}

void KalWsm::enableWallCleanupEventReactor(bool enable)
{
    // A plain switch, not a counter: after two calls with false, one call with true turns
    // notification on again. The registered reactors stay listed meanwhile.
    cleanupReactorsEnabled() = enable;
}

bool KalWsm::isWallCleanupEventReactorEnabled()
{
    return cleanupReactorsEnabled();
}

void KalWsm::notifyWallCleanupEventReactors(const ZyDbDatabase* database, const std::vector<ZyDbObjectId>& walls)
{
    if (!cleanupReactorsEnabled()) {
        return;
    }
    // A reactor may register or unregister others while it is told.
    const std::vector<KalWallCleanupReactor*> reactors = cleanupReactors();
    // The round runs over the copy: a reactor removed meanwhile is still told and so has to
    // outlive the round, and one added is told from the next pass on.
    for (KalWallCleanupReactor* reactor : reactors) {
        reactor->wallsCleanuped(database, walls);
    }
}
