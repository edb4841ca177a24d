/*
 * Turns walls into 3D curves for the space graph. A block reference is walked recursively, each
 * wall found is handed to streamWallToUpdateSpaceGraph, and that asks getWallCutPlane for the
 * height at which to take the outline. Placement is accumulated on the way down, so a nested wall
 * arrives with the product of the transforms above it. Results are appended to the caller's list,
 * which is never cleared here; a wall, style or block that can't be opened simply adds nothing.
 */
#include "KalWallDisplay/KalAlgorithmWall.h"

#include "KalWall/KalDbWall.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Display/KalDispRepMgr.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyGeContext.h"

void KalAlgorithmWall::getWallCutPlane(const KalDbWall* wall, const KalDbWallStyle* style, double& cutElevation)
{
    if (wall == nullptr || style == nullptr)
        return;
    cutElevation = 0.0;
    const std::vector<ZyDbObjectId> representations =
        KalDispRepMgr::instance().getViewIdsUsedInCurrentVport(wall->database(), KalDbWall::desc());
    for (const ZyDbObjectId id : representations) {
        // Representations of other kinds fail to open as a plan representation and are passed
        // over.
        const KalDbObjectPointer<KalDbDispRepWallPlan> plan(id, ZyDb::kForRead);
        if (!plan)
            continue;
        const KalDbObjectPointer<KalDbDispPropsWallPlan> properties(
            plan->getDisplayPropsId({wall->objectId(), style->objectId()}), ZyDb::kForRead);
        if (properties)
            cutElevation = properties->cutPlaneElevation();
        // The search ends at the first plan representation even if its properties could not be
        // opened. With the list model, plan A, plan B, only plan A is asked, and the elevation
        // stays 0 if it has no properties.
        return;
    }
}

void KalAlgorithmWall::streamWallToUpdateSpaceGraph(KalDbWall& wall, bool applyTransform, const ZyGeMatrix3d& transform,
                                                    const ZyGeVector3d& direction, CurveList& curves)
{
    double cutElevation = 0.0;
    {
        // The inner block ends the style pointer's lifetime before the outline is computed.
        const KalDbObjectPointer<KalDbWallStyle> style(wall.styleId(), ZyDb::kForRead);
        if (!style)
            return;
        getWallCutPlane(&wall, style.object(), cutElevation);
    }
    if (wall.normal().isPerpendicularTo(direction))
        return;
    KalWallShrinkWrapSwitches switches;
    switches.applyInterference = true;
    switches.displayEndcaps = true;
    switches.joinColinearSegments = true;
    KalGeProfile outline;
    // A failed outline adds nothing, whereas a successful but empty one falls back to the base
    // curve below.
    if (wall.getWallShrinkWrap(outline, cutElevation, switches) != Hosk::eOk)
        return;
    outline.joinColinearSegments();
    // The rightmost matrix acts first: the outline goes from the wall's own coordinates through
    // ecs, and only then through the caller's transform.
    const ZyGeMatrix3d placement = applyTransform ? transform * wall.ecs() : wall.ecs();
    if (outline.isEmpty()) {
        if (std::unique_ptr<ZyGeCurve3d> base = wall.baseCurve(true)) {
            base->transformBy(placement);
            curves.push_back(std::move(base));
        }
        return;
    }
    for (const auto& ring : outline.rings()) {
        for (int index = 0; index < ring->count(); ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            // Hidden segments are dropped one by one, so the curves of a ring need not form a
            // closed loop.
            if (segment == nullptr || !segment->isVisible())
                continue;
            if (segment->curvePtr() == nullptr)
                continue;
            if (std::unique_ptr<ZyGeCurve3d> curve = Kal::get3dCurveFrom2d(*segment->curvePtr())) {
                curve->transformBy(placement);
                curves.push_back(std::move(curve));
            }
        }
    }
}

// Each level multiplies its own placement onto the one it was given and passes the result down.
// For a block with its origin at x = 10 and a reference that only moves by 100, a point at x = 15
// goes to 5 and then to 105.
void KalAlgorithmWall::streamWallsInBlockReference(const ZyDbBlockReference& reference, const ZyGeMatrix3d& transform,
                                                   const ZyGeVector3d& direction, CurveList& curves)
{
    const KalDbObjectPointer<ZyDbBlockTableRecord> block(reference.blockTableRecord(), ZyDb::kForRead);
    if (!block)
        return;
    // The block transform leaves the block's origin out; it is taken away here once.
    const ZyGeMatrix3d placement =
        transform * reference.blockTransform() * ZyGeMatrix3d::translation(ZyGePoint3d::kOrigin - block->origin());
    for (const ZyDbObjectId id : block->entityIds()) {
        const KalDbObjectPointer<ZyDbEntity> entity(id, ZyDb::kForRead);
        if (!entity || entity->isErased())
            continue;
        // Entities that are neither walls nor block references are ignored.
        if (auto* wall = KalDbWall::cast(entity.object()))
            streamWallToUpdateSpaceGraph(*wall, true, placement, direction, curves);
        else if (const auto* nested = ZyDbBlockReference::cast(entity.object()))
            streamWallsInBlockReference(*nested, placement, direction, curves);
    }
}
