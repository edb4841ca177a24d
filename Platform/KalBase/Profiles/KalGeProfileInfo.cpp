/*
 * Turns the parent index of each ring into a tree of nodes, then walks it from the roots to set
 * the directions. Node indices equal ring indices throughout, so parents, roots and children can
 * index m_nodes directly.
 */
#include "Profiles/KalGeProfileInfo.h"

#include "Profiles/KalGeProfile.h"

KalGeProfileInfo::KalGeProfileInfo(const KalGeProfile& profile)
{
    build(profile);
}

void KalGeProfileInfo::build(const KalGeProfile& profile)
{
    const std::vector<int> parents = profile.getRingNestingHierarchy();
    m_roots.clear();
    m_nodes.assign(parents.size(), ProfileNode{});
    for (std::size_t index = 0; index < parents.size(); ++index) {
        m_nodes[index].ring = static_cast<int>(index);
        if (parents[index] < 0) {
            m_roots.push_back(static_cast<int>(index));
        } else {
            m_nodes[static_cast<std::size_t>(parents[index])].children.push_back(static_cast<int>(index));
        }
    }
    // Depths from the roots down: directions alternate.
    std::vector<int> pending = m_roots;
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        for (int child : m_nodes[static_cast<std::size_t>(node)].children) {
            // Roots keep the default true. A node is pushed only after its own flag is set, so the
            // order of the stack does not matter.
            m_nodes[static_cast<std::size_t>(child)].counterClockwise =
                !m_nodes[static_cast<std::size_t>(node)].counterClockwise;
            pending.push_back(child);
        }
    }
}

// With ring 1 inside ring 0 and ring 2 inside ring 1, the groups are {0, 1}, {1, 2} and {2}.
std::vector<std::vector<int>> KalGeProfileInfo::groups() const
{
    std::vector<std::vector<int>> grouped;
    for (const ProfileNode& node : m_nodes) {
        std::vector<int> group{node.ring};
        group.insert(group.end(), node.children.begin(), node.children.end());
        grouped.push_back(std::move(group));
    }
    return grouped;
}
