// The wall's side of the cleanup graph: the sections that the graph built from it.
#include "KalWall/KalImpWall.h"

#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallSystem/KalWsm.h"

#include "Profiles/KalGeFunctions.h"

#include "ZyDbObject.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"

#include <algorithm>

// Appends to the list without clearing it. The wall can hold sections of several graphs at once,
// so each one is matched by the address of its graph. Without a current block reference the path
// is not compared, and all the wall's sections in that graph are taken. The pointers are borrowed
// from the wall.
void KalImpWall::getWallSectionsFromWsm(const KalWallSystemGraph& graph, std::vector<KalWallSection*>& sections) const
{
    for (KalWallSection* section : m_sections) {
        if (section->graph() != &graph) {
            continue;
        }
        // Seen through references, each placement has sections of its own.
        if (!m_currentBlockRefId.isNull() && section->referencePath != m_blockRefPath) {
            continue;
        }
        sections.push_back(section);
    }
}

// Tries three sources in turn: the graph that the manager finds, the graph set on the wall, and a
// new graph that holds this wall alone. Only the last fills the temporary, which the caller then
// owns and must keep alive while using the result. Pass the same pointer to cleanupGraph
// afterwards.
KalWallSystemGraph* KalImpWall::getGraph(std::unique_ptr<KalWallSystemGraph>& temporary, const KalDbWallStyle& style)
{
    temporary.reset();
    KalDbWall* wall = dbWall();
    if (wall == nullptr) {
        return nullptr;
    }
    // A graph is of use only if it holds a section of this wall for the current placement. A null
    // graph leaves the list empty and so fails too, which sends the search on to the next source.
    const auto holdsThisWall = [&](const KalWallSystemGraph* graph) {
        std::vector<KalWallSection*> sections;
        if (graph != nullptr) {
            getWallSectionsFromWsm(*graph, sections);
        }
        return !sections.empty();
    };
    if (!dontCleanup() && !wall->objectId().isNull()) {
        KalWsm* manager = m_wallSystemManager != nullptr ? m_wallSystemManager : QuintorServices::wsm(wall->database());
        bool separateByReference = false;
        if (KalWallSystemGraph* found = manager != nullptr ? manager->findGraph(wall, separateByReference) : nullptr;
            holdsThisWall(found)) {
            return found;
        }
    }
    if (holdsThisWall(m_wallSystemGraph)) {
        return m_wallSystemGraph;
    }
    // A graph of this wall alone: its ends are free, and nothing of the drawing's graphs changes.
    const ZyGeMatrix3d placement = ecs();
    // The origin and axes are carried over by the wall's own matrix, so the graph's plane is the
    // wall's XY plane.
    ZyGePoint3d origin = ZyGePoint3d::kOrigin;
    ZyGeVector3d xAxis = ZyGeVector3d::kXAxis;
    ZyGeVector3d yAxis = ZyGeVector3d::kYAxis;
    origin.transformBy(placement);
    xAxis.transformBy(placement);
    yAxis.transformBy(placement);
    temporary = std::make_unique<KalWallSystemGraph>(ZyGePlane(origin, xAxis, yAxis), style.database(), ZyDbObjectId(),
                                                     ZyDbObjectId(), ZyDbObjectId());
    temporary->addWallToGraph(*wall, style);
    return temporary.get();
}

// Counterpart of getGraph. An empty temporary means that the graph was borrowed, so there is
// nothing to take down.
void KalImpWall::cleanupGraph(std::unique_ptr<KalWallSystemGraph>& temporary)
{
    if (temporary == nullptr) {
        return;
    }
    // The temporary sections leave the wall first, so that deleting them neither opens the wall nor touches
    // the sections that the drawing's graphs hold.
    for (int index = 0; index < temporary->sectionCount(); ++index) {
        KalWallSection* section = temporary->section(index);
        m_sections.erase(std::remove(m_sections.begin(), m_sections.end(), section), m_sections.end());
        section->wallId = ZyDbObjectId();
        section->transientWall = nullptr;
    }
    temporary.reset();
}

// Unlike getWallSectionsFromWsm, this filters by neither graph nor placement, and it succeeds even
// when the wall has no sections.
Hosk::ErrorStatus KalImpWall::getWallSections(std::vector<KalWallSection*>& sections) const
{
    sections.insert(sections.end(), m_sections.begin(), m_sections.end());
    return Hosk::eOk;
}

// The first section with each flag wins, and one section can be both start and end. On failure one
// of the two pointers may still be set.
Hosk::ErrorStatus KalImpWall::getWallStartAndEndSection(KalWallSection*& start, KalWallSection*& end) const
{
    start = nullptr;
    end = nullptr;
    for (KalWallSection* section : m_sections) {
        if (section->startOfMainWall() && start == nullptr) {
            start = section;
        }
        if (section->endOfMainWall() && end == nullptr) {
            end = section;
        }
    }
    return start != nullptr && end != nullptr ? Hosk::eOk : Hosk::eInvalidInput;
}

bool KalImpWall::hasOpeningsInJoint() const
{
    return std::any_of(m_sections.begin(), m_sections.end(),
                       [](const KalWallSection* section) { return section->hasOpeningsInJoint(); });
}

bool KalImpWall::isAllSectionBad() const
{
    // Without the test for emptiness a wall with no sections would count as bad, because all_of is
    // true for an empty range.
    return !m_sections.empty() && std::all_of(m_sections.begin(), m_sections.end(), [](const KalWallSection* section) {
        return !section->badHeightRanges.empty();
    });
}

// Searches in the graph's plane and returns the path in the coordinates of the given point. It
// uses only the graph set on the wall and builds no temporary one.
std::unique_ptr<ZyGeCurve3d> KalImpWall::getOpeningPath(const ZyGePoint3d& point) const
{
    const KalWallSystemGraph* graph = m_wallSystemGraph;
    if (graph == nullptr) {
        return nullptr;
    }
    ZyGePoint3d inGraph = point;
    inGraph.transformBy(graph->graphMatrix());
    const ZyGePoint2d flat(inGraph.x, inGraph.y);
    std::vector<KalWallSection*> sections;
    getWallSectionsFromWsm(*graph, sections);
    // The path nearest to the point; the first section wins a tie.
    std::unique_ptr<ZyGeCurve2d> nearest;
    double nearestDistance = 0.0;
    for (const KalWallSection* section : sections) {
        std::unique_ptr<ZyGeCurve2d> path = section->getOpeningPath();
        if (path == nullptr) {
            continue;
        }
        const double distance = path->distanceTo(flat, ZyGeContext::gTol);
        // The null test admits the first path while the distance is still 0. Distances of 3, 1 and
        // 1 pick the second path.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = std::move(path);
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) {
        return nullptr;
    }
    std::unique_ptr<ZyGeCurve3d> path = Kal::get3dCurveFrom2d(*nearest);
    if (path != nullptr) {
        path->transformBy(graph->inverseGraphMatrix());
    }
    return path;
}
