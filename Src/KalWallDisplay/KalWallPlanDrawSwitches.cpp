/*
 * Turns plan display properties into the requests for plan-view and shrink-wrap geometry. The
 * properties are read once into a plain set of switches, and both requests are then built from
 * that set through one template, so they agree on endcaps, frames and cuts. The draw order by
 * priority goes into neither request.
 */
#include "KalWallDisplay/KalWallPlanDrawSwitches.h"

#include "KalWallDisplay/KalDbDispPropsWallPlan.h"

KalWallPlanDrawSwitches KalWallPlanDrawSwitches::of(const KalDbDispPropsWallPlan* properties)
{
    KalWallPlanDrawSwitches switches;
    if (properties == nullptr)
        return switches;
    // The first three properties are stored as prohibitions and the switches as permissions, hence
    // the negation: doNotDisplayEndcaps() true gives endcaps false. The others have the same sense
    // and are copied.
    switches.endcaps = !properties->doNotDisplayEndcaps();
    switches.cutDoorFrames = !properties->doNotCutDoorFrames();
    switches.cutWindowFrames = !properties->doNotCutWindowFrames();
    switches.alwaysCutBelowOpenings = properties->alwaysCutBelowOpenings();
    switches.alwaysCutBelowOpeningsAbove = properties->alwaysCutBelowOpeningsAbove();
    switches.orderByPriority = properties->componentDrawOrderByPriority();
    switches.trueBodyCut = properties->doTrueBodyCut();
    return switches;
}

namespace {

// What the plan view and the shrink-wrap outline share: openings and interference apply, the rest as drawn.
template <class Request>
Request sharedRequest(const KalWallPlanDrawSwitches& drawn)
{
    // The two request types need no common base, only members with these names.
    Request switches;
    switches.cutOpenings = true;
    switches.applyInterference = true;
    switches.displayEndcaps = drawn.endcaps;
    switches.cutDoorFrames = drawn.cutDoorFrames;
    switches.cutWindowFrames = drawn.cutWindowFrames;
    switches.alwaysCutBelowOpenings = drawn.alwaysCutBelowOpenings;
    switches.alwaysCutBelowOpeningsAbove = drawn.alwaysCutBelowOpeningsAbove;
    switches.trueBodyCut = drawn.trueBodyCut;
    return switches;
}

} // namespace

KalWallPlanSwitches KalWallPlanDrawSwitches::planView(bool cacheResult) const
{
    KalWallPlanSwitches switches = sharedRequest<KalWallPlanSwitches>(*this);
    switches.applyMerges = true;
    switches.cacheResult = cacheResult;
    switches.joinColinearSegments = true;
    return switches;
}

KalWallShrinkWrapSwitches KalWallPlanDrawSwitches::shrinkWrap(bool unite) const
{
    KalWallShrinkWrapSwitches switches = sharedRequest<KalWallShrinkWrapSwitches>(*this);
    // Joining depends on the caller here, whereas planView() always asks for it.
    switches.joinColinearSegments = unite;
    return switches;
}
