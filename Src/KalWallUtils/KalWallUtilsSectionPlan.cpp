// The plan of one cleanup section of a wall, prepared as the wall's own plan view prepares its sections.
#include "KalWallUtils/KalWallUtils.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeTol.h"

namespace {

// The tolerance of every profile operation of the plan, as in the wall's plan view.
constexpr double kPlanTolerance = 1e-6;

} // namespace

// Finds the wall and its style, turns the cut into a height above the wall's bottom, and lets the
// wall's implementation fill the plan. A missing section, wall or style gives eInvalidInput before
// the plan is touched.
Hosk::ErrorStatus KalWallUtils::getWallSectionPlanView(KalWallPlanSection& plan, const KalWallSection* section,
                                                       double cutElevation, bool cutDoorFrames, bool cutWindowFrames,
                                                       KalDbWall* wall, bool skipSelfIntersectingRings)
{
    if (section == nullptr) {
        return Hosk::eInvalidInput;
    }
    KalDbSmartObjectPointer<KalDbWall> opened(section->wallId, ZyDb::kForRead);
    // The section's own wall id goes first. The caller's wall serves when that id does not open,
    // as for a temporary wall whose sections carry a null id.
    KalDbWall* sectionWall = opened.openStatus() == Hosk::eOk ? opened.object() : wall;
    if (sectionWall == nullptr) {
        return Hosk::eInvalidInput;
    }
    KalDbSmartObjectPointer<KalDbWallStyle> style(sectionWall->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return Hosk::eInvalidInput;
    }
    const KalImpWall* imp = sectionWall->wallImp();
    // The openings, the plan and the section cut all take this height relative to the wall's
    // bottom: a cut at 1400 through a wall whose bottom is at 300 is made at 1100.
    const double elevation = cutElevation - imp->bottomElevation();
    KalImpWall::SectionPlanOpenings openings;
    imp->getOpeningCutParams(openings.params, openings.vectors, openings.endcapIds, elevation, *style.object(),
                             imp->getEcsInverse(), true, cutDoorFrames, cutWindowFrames, false, false, elevation);
    std::vector<int> replaced;
    imp->getReplacedComponents(*style.object(), replaced);
    ZyDbDatabase* drawing = sectionWall->database();
    // Held in a named variable so that it lives until the return and spans the plan call.
    const KalGeTolOverride drawingTolerance(drawing);
    const KalGeTol tolerance(drawing, kPlanTolerance, kPlanTolerance);
    static_cast<void>(plan.setCutElevation(elevation));
    return imp->getSectionPlanView(plan, *section, elevation, openings, *style.object(),
                                   imp->startingEndcapStyleId(style.object()), imp->endingEndcapStyleId(style.object()),
                                   replaced, tolerance, KalWallPlanSwitches{}, nullptr, false, true,
                                   skipSelfIntersectingRings);
}
