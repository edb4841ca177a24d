#include "KalWallUtils/WallConnectionQuery.h"

#include "KalWall/KalDbWall.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSystemGraph.h"

#include <algorithm>

namespace {

bool inRange(int index, std::size_t size)
{
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

} // namespace

WallConnectionQuery::WallConnectionQuery(const KalDbWall* wall)
{
    if (wall == nullptr || wall->wallSystemGraph() == nullptr) {
        return;
    }
    // The wall's own sections, in the order the graph made them.
    std::vector<KalWallSection*> sections;
    wall->wallSystemGraph()->getWallSections(*wall, sections);
    std::stable_sort(sections.begin(), sections.end(), [](const KalWallSection* first, const KalWallSection* second) {
        return first->sequence < second->sequence;
    });
    for (const KalWallSection* section : sections) {
        if (section->wallId != wall->objectId()) {
            continue;
        }
        handleJoint(section->startJoint(), *section, section->startOfMainWall() ? kAtStart : kBetweenEnds);
        handleJoint(section->endJoint(), *section, section->endOfMainWall() ? kAtEnd : kBetweenEnds);
    }
}

void WallConnectionQuery::handleJoint(const KalWallJoint* joint, const KalWallSection& section, ConnectionType type)
{
    if (joint == nullptr) {
        return;
    }
    for (int index = 0; index < joint->connectionCount(); ++index) {
        const KalWallSection* other = joint->wallConnection(index)->section;
        if (other == nullptr || other == &section || other->wallId == section.wallId ||
            std::find(m_referredIds.begin(), m_referredIds.end(), other->wallId) != m_referredIds.end()) {
            continue;
        }
        ConnectionType otherType = kBetweenEnds;
        if (other->startOfMainWall() && other->startJoint() == joint) {
            otherType = kAtStart;
        } else if (other->endOfMainWall() && other->endJoint() == joint) {
            otherType = kAtEnd;
        }
        m_referredIds.push_back(other->wallId);
        m_referringTypes.push_back(type);
        m_referredTypes.push_back(otherType);
    }
}

ZyDbObjectId WallConnectionQuery::referedId(int index) const
{
    return inRange(index, m_referredIds.size()) ? m_referredIds[static_cast<std::size_t>(index)] : ZyDbObjectId();
}

std::int32_t WallConnectionQuery::referingType(int index) const
{
    return inRange(index, m_referringTypes.size()) ? m_referringTypes[static_cast<std::size_t>(index)] : kNone;
}

std::int32_t WallConnectionQuery::referedType(int index) const
{
    return inRange(index, m_referredTypes.size()) ? m_referredTypes[static_cast<std::size_t>(index)] : kNone;
}

bool WallConnectionQuery::findConnection(ZyDbObjectId id, int& index) const
{
    index = 0;
    const auto found = std::find(m_referredIds.begin(), m_referredIds.end(), id);
    if (found == m_referredIds.end()) {
        return false;
    }
    index = static_cast<int>(found - m_referredIds.begin());
    return true;
}
