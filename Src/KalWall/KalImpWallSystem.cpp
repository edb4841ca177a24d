// The wall's side of the cleanup graph: the sections that the graph built from it.
#include "KalWall/KalImpWall.h"

#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSystemGraph.h"

#include "Profiles/KalGeFunctions.h"

#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"

#include <algorithm>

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

Hosk::ErrorStatus KalImpWall::getWallSections(std::vector<KalWallSection*>& sections) const
{
    sections.insert(sections.end(), m_sections.begin(), m_sections.end());
    return Hosk::eOk;
}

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
    return !m_sections.empty() && std::all_of(m_sections.begin(), m_sections.end(), [](const KalWallSection* section) {
        return !section->badHeightRanges.empty();
    });
}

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
