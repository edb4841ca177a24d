// A wall's plan at the cut as the display asks for it: either kept in the wall's graphics cache and answered from
// it, as a drawing shows the wall, or drawn afresh past the cache, which stays as it was. Compared, the two tell a
// plan kept too long from the wall as it stands.
#pragma once

#include "KalWallPlanMeasures.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalWallGraphicsCacheData.h"
#include "KalWallDisplay/KalWallPlanDrawSwitches.h"
#include "KalWallPlan/KalWallPlanSection.h"

#include <gtest/gtest.h>

#include <memory>

namespace KalShownPlan {

inline double planArea(KalDbWall& wall)
{
    KalWallPlanSection section;
    constexpr double kCut = KalWallPlanMeasures::kCutElevation;
    EXPECT_EQ(wall.getWallPlanView(section, kCut, kCut, KalWallPlanDrawSwitches::of(nullptr).planView(true), nullptr),
              Hosk::eOk);
    return KalWallPlanMeasures::area(section);
}

// The area the wall shows: from its cache, which the display makes for a wall that has none and which keeps it.
inline double shown(KalDbWall& wall)
{
    if (wall.wallImp()->graphicsCache() == nullptr) {
        wall.wallImp()->graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
    }
    return planArea(wall);
}

// The area the wall draws afresh.
inline double fresh(KalDbWall& wall)
{
    const KalRefPtr<KalWallGraphicsCacheData> kept = wall.wallImp()->graphicsCache();
    wall.wallImp()->graphicsCache() = nullptr;
    const double area = planArea(wall);
    wall.wallImp()->graphicsCache() = kept;
    return area;
}

} // namespace KalShownPlan
