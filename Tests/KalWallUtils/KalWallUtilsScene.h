// Walls of the standard style (6 wide, centred, 120 high) in a drawing, cleaned up with each other, for the
// wall utilities to query.
#pragma once

#include "../KalWallCleanup/KalCleanupScene.h"

#include "KalWallCleanup/KalWallSystemGraph.h"

class KalWallUtilsScene : public KalCleanupScene {
public:
    // The walls meet once they are all in.
    ZyDbObjectId wall(const ZyGePoint3d& start, const ZyGePoint3d& end, double height = KalImpWall::kDefaultBaseHeight)
    {
        const ZyDbObjectId id = KalCleanupScene::wall(start, end, 0.0, height);
        cleanup();
        return id;
    }
};
