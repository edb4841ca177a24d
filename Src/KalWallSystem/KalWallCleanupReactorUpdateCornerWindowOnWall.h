// Hears the end of each wall cleanup pass. While a copy runs it finds the copied corner windows whose corner
// no longer holds (the walls of the original's corner were not copied with it, or a wall of the corner is
// curved) and lists them in the working drawing, whose database reactor then removes them.
#pragma once

#include "KalWallSystem/KalWsm.h"

class KalWallCleanupReactorUpdateCornerWindowOnWall : public KalWallCleanupReactor {
public:
    void wallsCleanuped(const ZyDbDatabase* database, const std::vector<ZyDbObjectId>& walls) override;
};
