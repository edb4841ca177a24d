// The switches of the wall's plan display that its properties set, with their values for a wall drawn without
// plan properties, and the plan-view and shrink-wrap requests that the plan display makes with them.
#pragma once

#include "KalWall/KalWallGeometrySwitches.h"

class KalDbDispPropsWallPlan;

struct KalWallPlanDrawSwitches {
    bool endcaps = true;
    bool cutDoorFrames = true;
    bool cutWindowFrames = true;
    bool alwaysCutBelowOpenings = true;
    bool alwaysCutBelowOpeningsAbove = false;
    bool orderByPriority = true;
    bool trueBodyCut = false;

    // The properties' switches; the defaults above for null.
    static KalWallPlanDrawSwitches of(const KalDbDispPropsWallPlan* properties);
    // Openings, interference and merged walls apply, and collinear segments are joined.
    KalWallPlanSwitches planView(bool cacheResult) const;
    // Openings and interference apply; unite asks for one outline of the components.
    KalWallShrinkWrapSwitches shrinkWrap(bool unite) const;
};
