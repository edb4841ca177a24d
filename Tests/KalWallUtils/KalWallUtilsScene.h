// Walls of the standard style (6 wide, centred, 120 high) in the model space of a drawing of the loaded module,
// cleaned up with each other by the drawing's wall system manager as they close.
#pragma once

#include "../KalWallSystem/KalWallSystemScene.h"

class KalWallUtilsScene : public KalWallSystemScene {
public:
    ZyDbObjectId wall(const ZyGePoint3d& start, const ZyGePoint3d& end, double height = KalImpWall::kDefaultBaseHeight)
    {
        const ZyDbObjectId id = wallIn(scene(), start, end);
        if (height != KalImpWall::kDefaultBaseHeight) {
            scene().edit<KalDbWall>(id, [&](KalDbWall& made) { EXPECT_EQ(made.setBaseHeight(height), Hosk::eOk); });
        }
        return id;
    }
    // The cleanup graph that holds the wall.
    KalWallSystemGraph& graphOf(ZyDbObjectId id) { return *scene().read<KalDbWall>(id)->wallSystemGraph(); }
};
