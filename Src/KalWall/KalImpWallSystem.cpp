// The wall's side of the cleanup graph: the sections that the graph built from it.
#include "KalWall/KalImpWall.h"

#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSystemGraph.h"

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

bool KalImpWall::isAllSectionBad() const
{
    return !m_sections.empty() && std::all_of(m_sections.begin(), m_sections.end(), [](const KalWallSection* section) {
        return !section->badHeightRanges.empty();
    });
}
