// Records in each drawing's data the walls that its cleanups touched, so that what follows a command or the
// opening of a drawing (corner windows, the tidy-up of component overrides at free wall ends) knows which walls
// to visit. One instance serves the whole process; the module registers it when it starts.
#pragma once

#include "KalWallSystem/KalWsm.h"

class KalWallCleanupReactorRecordWalls : public KalWallCleanupReactor {
public:
    void wallsCleanuped(const ZyDbDatabase* database, const std::vector<ZyDbObjectId>& walls) override;

    // The process-wide instance.
    static KalWallCleanupReactorRecordWalls& instance();
};
