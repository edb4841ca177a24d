// The nesting tree of a profile's rings: which ring lies directly inside which, whichever their order and
// direction, and the direction each ring should have by its depth (even depths counter-clockwise). Each ring
// is grouped with its direct children, as an outer ring with its holes or a hole with its islands.
#pragma once

#include <vector>

class KalGeProfile;

class KalGeProfileInfo {
public:
    struct ProfileNode {
        int ring = -1;
        bool counterClockwise = true; // the direction the ring should have
        std::vector<int> children;    // indices of nodes
    };

    KalGeProfileInfo() = default;
    explicit KalGeProfileInfo(const KalGeProfile& profile);
    void build(const KalGeProfile& profile);

    // The nodes of the outermost rings.
    const std::vector<int>& roots() const { return m_roots; }
    // One node per ring, at the ring's index.
    const std::vector<ProfileNode>& nodes() const { return m_nodes; }
    // Each ring with its direct children, ring indices, in ring order.
    std::vector<std::vector<int>> groups() const;

private:
    std::vector<int> m_roots;
    std::vector<ProfileNode> m_nodes;
};
