// Walls that lie in no drawing, such as previews, cleaned up with each other in a graph of their own, and their
// plan outlines at a cut elevation.
#include "KalWallUtils/KalWallUtils.h"

#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallSystem/KalWsm.h"

#include "Profiles/KalGeProfile.h"

#include "ZyDbDatabase.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"
#include "ZyGePlane.h"

namespace {

// Switches the wall cleanup reactors off for a scope and back to what they were.
class SilencedCleanupReactors {
public:
    SilencedCleanupReactors() : m_enabled(KalWsm::isWallCleanupEventReactorEnabled())
    {
        KalWsm::enableWallCleanupEventReactor(false);
    }
    ~SilencedCleanupReactors() { KalWsm::enableWallCleanupEventReactor(m_enabled); }
    SilencedCleanupReactors(const SilencedCleanupReactors&) = delete;
    SilencedCleanupReactors& operator=(const SilencedCleanupReactors&) = delete;

private:
    bool m_enabled;
};

// The manager that holds the graph of the walls: that of the first wall's drawing, else the working drawing's.
KalWsm* managerFor(const KalDbWall& first)
{
    ZyDbDatabase* drawing = first.database();
    if (drawing == nullptr) {
        drawing = zydbHostApplicationServices()->workingDatabase();
    }
    return drawing != nullptr ? QuintorServices::wsm(drawing) : nullptr;
}

void cleanupTempWallsIn(KalWsm& manager, const std::vector<KalDbWall*>& walls, const std::vector<ZyDbObjectId>& ids,
                        KalWallSystemGraph*& graph)
{
    const KalDbWall& first = *walls.front();
    auto made = std::make_unique<KalWallSystemGraph>(ZyGePlane(first.location(), first.normal()), manager.database(),
                                                     first.ownerId(), first.cleanupGroupDefId(), ZyDbObjectId());
    graph = made.get();
    manager.addGraph(std::move(made));
    for (std::size_t index = 0; index < walls.size(); ++index) {
        KalDbWall* wall = walls[index];
        if (wall == nullptr) {
            continue;
        }
        const ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
        if (style.openStatus() != Hosk::eOk) {
            continue;
        }
        wall->setWallSystemManager(&manager);
        wall->setWallSystemGraph(graph);
        graph->addWallToGraph(*wall, *style.object());
        // The sections stand for the drawing's wall; a preview of one is read through its own pointer.
        const ZyDbObjectId standsFor = index < ids.size() ? ids[index] : ZyDbObjectId();
        std::vector<KalWallSection*> sections;
        graph->getWallSections(*wall, sections);
        for (KalWallSection* section : sections) {
            section->wallId = standsFor;
            section->transientWall = wall->nonResidentId().isNull() ? nullptr : wall;
        }
    }
    const SilencedCleanupReactors silenced;
    graph->cleanupDirtyJoints(false, true);
}

} // namespace

void KalWallUtils::cleanupTempWalls(const std::vector<KalDbWall*>& walls, const std::vector<ZyDbObjectId>& ids, double,
                                    KalWallSystemGraph*& graph)
{
    graph = nullptr;
    if (walls.empty() || walls.front() == nullptr) {
        return;
    }
    if (KalWsm* manager = managerFor(*walls.front())) {
        cleanupTempWallsIn(*manager, walls, ids, graph);
    }
}

void KalWallUtils::getTempWallsCleanupProfiles(const std::vector<KalDbWall*>& walls,
                                               const std::vector<ZyDbObjectId>& ids, double cutElevation,
                                               std::vector<std::unique_ptr<KalGeProfile>>& profiles)
{
    if (walls.empty() || walls.front() == nullptr) {
        return;
    }
    KalWsm* manager = managerFor(*walls.front());
    if (manager == nullptr) {
        return;
    }
    KalWallSystemGraph* graph = nullptr;
    cleanupTempWallsIn(*manager, walls, ids, graph);
    for (KalDbWall* wall : walls) {
        if (wall != nullptr) {
            profiles.push_back(getWallProfileAtCutPlane(wall, cutElevation));
        }
    }
    // Out of the manager that took it, and out of the walls, which must not point into it any more.
    const std::unique_ptr<KalWallSystemGraph> removed = manager->removeGraph(graph);
    for (KalDbWall* wall : walls) {
        if (wall != nullptr && wall->wallSystemGraph() == graph) {
            wall->wallImp()->clearWallSystemData();
        }
    }
}

std::unique_ptr<KalGeProfile> KalWallUtils::getWallProfileAtCutPlane(KalDbWall* wall, double cutElevation)
{
    if (wall == nullptr) {
        return nullptr;
    }
    KalWallPlanSection section;
    static_cast<void>(wall->getWallPlanView(section, cutElevation, cutElevation, KalWallPlanSwitches(), nullptr));
    auto profile = std::make_unique<KalGeProfile>();
    for (int index = 0; index < section.componentProfileCount(); ++index) {
        int component = -1;
        if (KalGeProfile* componentProfile = section.getProfileAt(index, component)) {
            profile->transferRingsFrom(*componentProfile);
        }
    }
    profile->transformBy(wall->ecs());
    return profile;
}
