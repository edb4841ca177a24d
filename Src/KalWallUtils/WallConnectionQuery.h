// The walls connected to a wall in its cleanup graph, each once, with where the connection lies on the wall
// and on the connected wall. A snapshot: it reads the graph when it is made.
#pragma once

#include "ZyDbObjectId.h"

#include <cstdint>
#include <vector>

class KalDbWall;
class KalWallJoint;
class KalWallSection;

class WallConnectionQuery {
public:
    enum ConnectionType : std::int32_t {
        // An index out of range.
        kNone = 0,
        kAtStart = 1,
        kBetweenEnds = 2,
        kAtEnd = 3,
    };

    explicit WallConnectionQuery(const KalDbWall* wall);

    int count() const { return static_cast<int>(m_referredIds.size()); }
    // The null id out of range.
    ZyDbObjectId referedId(int index) const;
    // Where the connection lies on the queried wall, and on the connected wall.
    std::int32_t referingType(int index) const;
    std::int32_t referedType(int index) const;
    // index is 0 when the id is not listed.
    bool findConnection(ZyDbObjectId id, int& index) const;

private:
    void handleJoint(const KalWallJoint* joint, const KalWallSection& section, ConnectionType type);

    std::vector<std::int32_t> m_referringTypes;
    std::vector<std::int32_t> m_referredTypes;
    std::vector<ZyDbObjectId> m_referredIds;
};
