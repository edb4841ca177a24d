// Display questions of the plan cut for one wall, answered from the wall plan display properties that apply to
// it in the current viewport, the outermost components and their outlines, and the list of elevations at which
// a wall's plan must be cut.
#include "KalWallUtils/KalWallUtils.h"

#include "KalOpening/KalDbOpenFiller.h"
#include "KalOpening/KalDbOpeningBase.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCustomGeometry/KalWallInterference.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Display/KalDbDispRepConfig.h"
#include "Display/KalDispComp.h"
#include "Display/KalDispRepMgr.h"
#include "Objects/KalDbGeo.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeRing.h"
#include "Relations/KalBlockRefTransform.h"

#include "Moldex/Body.h"

#include "ZyDbDatabase.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"

#include <limits>

namespace {

// The start values of the outermost searches: the largest single-precision value, as the stored component
// offsets were once compared in single precision.
constexpr double kLargestOffset = std::numeric_limits<float>::max();

// Stored bodies of interfering entities are boxed with this margin, in modeler epsilons.
constexpr double kBodyBoxMarginInEpsilons = 10.0;

double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// The wall's plan display properties, opened for read while the object lives.
class WallPlanProps {
public:
    // A null wall yields a null id. Nothing opens then and get() returns null, so the callers test
    // get() before they dereference the wall.
    explicit WallPlanProps(const KalDbWall* wall)
        : m_pointer(KalWallUtils::getWallPlanViewDisplayPropsId(wall), ZyDb::kForRead)
    {
    }
    // The pointer is good only while this object lives, since the destructor of the member closes
    // the properties.
    const KalDbDispPropsWallPlan* get() const
    {
        return m_pointer.openStatus() == Hosk::eOk ? m_pointer.object() : nullptr;
    }

private:
    ZyDbObjectPointer<KalDbDispPropsWallPlan> m_pointer;
};

// Suspends the making of missing display records while a configuration is read.
class SuspendedInitialization {
public:
    // The push here and the pop in the destructor must stay paired, so that the manager's earlier
    // setting comes back on every way out of the scope.
    SuspendedInitialization() { KalDispRepMgr::instance().pushInitialization(false); }
    ~SuspendedInitialization() { KalDispRepMgr::instance().popInitialization(); }
    // A copy would pop a second time for a single push.
    SuspendedInitialization(const SuspendedInitialization&) = delete;
    SuspendedInitialization& operator=(const SuspendedInitialization&) = delete;
};

// The cut plane offset of the current viewport's configuration, a world height; 0 when it does not open.
double configurationCutPlane(ZyDbDatabase* database)
{
    // Declared first, so that it covers both the search for the configuration's id and its
    // opening, and is destroyed after the configuration pointer.
    const SuspendedInitialization suspended;
    const ZyDbObjectPointer<KalDbDispRepConfig> configuration(
        KalDispRepMgr::instance().viewConfigIdForCurrentVport(database), ZyDb::kForRead);
    return configuration.openStatus() == Hosk::eOk ? configuration->cutPlaneOffsetFromWcsZero() : 0.0;
}

// The cut plane as a world height, to compare with the world heights of components: the properties' own
// elevation counts from the wall's base.
double worldCutPlane(const KalDbWall& wall, const KalDbDispPropsWallPlan& properties)
{
    // The configuration's offset is a world height already. Adding the wall's base to it would
    // count the base twice for walls on upper floors.
    if (properties.useConfigCutPlane()) {
        return configurationCutPlane(wall.database());
    }
    // An elevation of 1200 on a wall whose base is at 3000 gives a cut at 4200.
    return properties.cutPlaneElevation() + wall.bottomElevation();
}

// A style component's bottom and top in world heights.
void componentHeights(const KalDbWall& wall, const KalWallStyleComp& component, double& bottom, double& top)
{
    // The component positions are resolved against this wall's own heights, so the same style
    // component can have different heights in two walls.
    const KalWallHeights heights = wall.wallImp()->heights();
    const double base = wall.bottomElevation();
    bottom = base + component.position()->bottomElevation().actualHeight(heights);
    top = base + component.position()->topElevation().actualHeight(heights);
}

// Needs the display component for above the cut to be switched on and the component to rise above
// the cut by more than the tolerance. A component the cut passes through qualifies too: from 0 to
// 3000 with the cut at 1200, 3000 - 1200 = 1800 remains above.
bool isVisibleAbove(const KalDbWall& wall, const KalWallStyleComp& component, const KalDbDispPropsWallPlan& properties)
{
    if (properties.aboveCutPlaneProps() == nullptr || !properties.aboveCutPlaneProps()->isVisible()) {
        return false;
    }
    double bottom = 0.0;
    double top = 0.0;
    componentHeights(wall, component, bottom, top);
    return top - worldCutPlane(wall, properties) > pointTolerance();
}

// The counterpart of isVisibleAbove, with the component's bottom in place of its top. A component
// from 0 to 3000 cut at 1200 passes both tests, while one that starts at the cut fails this one.
bool isVisibleBelow(const KalDbWall& wall, const KalWallStyleComp& component, const KalDbDispPropsWallPlan& properties)
{
    if (properties.belowCutPlaneProps() == nullptr || !properties.belowCutPlaneProps()->isVisible()) {
        return false;
    }
    double bottom = 0.0;
    double top = 0.0;
    componentHeights(wall, component, bottom, top);
    return worldCutPlane(wall, properties) - bottom > pointTolerance();
}

// A component's left and right edge offsets across the wall for its instance width.
void getWallCompLeftRightEdgeOffset(const KalDbWall& wall, const KalWallStyleComp& component, double& left,
                                    double& right)
{
    const double edge = component.position()->edgeOffset(wall.instanceWidth());
    const double width = component.position()->width(wall.instanceWidth());
    // Left is kept as the greater offset whichever way the width runs. An edge of -50 with width
    // 100 gives left 50 and right -50; an edge of 50 with width -100 gives the same pair. With
    // zero width both equal the edge.
    if (width > 0.0) {
        left = edge + width;
        right = edge;
    } else {
        left = edge;
        right = edge + width;
    }
}

// The world heights of the extent's lowest and highest corner taken to the wall by the transform, each inserted
// at no less than the lowest elevation.
void insertExtent(ZyGeDoubleArray& elevations, ZyDbExtents extents, const ZyGeMatrix3d& transform, double lowest)
{
    if (extents.isEmpty()) {
        return;
    }
    ZyGePoint3d low = extents.minPoint();
    ZyGePoint3d high = extents.maxPoint();
    low.transformBy(transform);
    high.transformBy(transform);
    // Heights under the floor are raised to it, not dropped: with lowest 0, an extent from -200 to
    // 500 enters 0 and 500.
    Kal::insertParamInOrder(elevations, std::max(lowest, low.z), pointTolerance());
    Kal::insertParamInOrder(elevations, std::max(lowest, high.z), pointTolerance());
}

// The extent of an interfering entity in world coordinates: a building object's own extents placed by its
// coordinate system, another entity's geometric extents, each through its block-reference path; the stored body
// of one reached through a block reference that no longer opens. Empty when there is none.
ZyDbExtents interferenceExtent(const KalWallInterference& record)
{
    std::vector<ZyDbObjectId> path;
    static_cast<void>(record.entityBlockRefPath(path));
    // Built from the path before the entity is opened, because the stored body needs it as well
    // when the opening fails.
    const ZyGeMatrix3d pathTransform = Kal::modelToWorldTransform(path);
    ZyDbExtents extents;
    ZyDbEntity* entity = nullptr;
    const Hosk::ErrorStatus status = zydbOpenObject(entity, record.entityId(), ZyDb::kForRead);
    if (status == Hosk::eOk) {
        if (const auto* geo = KalDbGeo::cast(entity)) {
            // Local extents are in the object's own coordinates, so its coordinate system is
            // applied first and the block path after it; the two cannot be swapped.
            if (geo->getLocalExtents(extents) == Hosk::eOk) {
                extents.transformBy(geo->ecs());
            }
        } else if (entity->getGeomExtents(extents) != Hosk::eOk) {
            // A failed query may have left something behind, so the extents are reset to their
            // initial state.
            extents = ZyDbExtents();
        }
        // The entity was opened by a plain call and not through a pointer object, so it has to be
        // closed by hand before the return.
        static_cast<void>(entity->close());
        extents.transformBy(pathTransform);
        return extents;
    }
    // The stored body is used only when the id is null and the record came through a block
    // reference. With another opening error the extents stay as they were constructed.
    if (record.isFromBlockReference() && status == Hosk::eNullObjectId) {
        Moldex::Body body;
        if (record.body(body) == Hosk::eOk && body.vertexCount() > 0) {
            const Moldex::Interval3d box = body.interval(kBodyBoxMarginInEpsilons * Moldex::gEpsAbs);
            extents.set(ZyGePoint3d(box.lower.x, box.lower.y, box.lower.z),
                        ZyGePoint3d(box.upper.x, box.upper.y, box.upper.z));
            extents.transformBy(pathTransform);
        }
    }
    return extents;
}

// The bottom and top of every opening of the wall, taken to the wall by the transform and entered at no less
// than the lowest elevation; with onlyAboveCut, only what lies above the cut.
void insertOpenings(ZyGeDoubleArray& elevations, const KalDbWall& wall, const ZyGeMatrix3d& transform,
                    bool onlyAboveCut, double cutElevation, double lowest)
{
    std::vector<ZyDbObjectId> openings;
    wall.getOpeningsFor(openings, true);
    for (const ZyDbObjectId id : openings) {
        const ZyDbObjectPointer<KalDbOpeningBase> opening(id, ZyDb::kForRead);
        if (opening.openStatus() != Hosk::eOk) {
            continue;
        }
        // Only an open filler has its frame added to the height: 2100 with a frame of 50 reaches
        // 2150. The absolute value makes a negative frame width count upwards too.
        const double frame = KalDbOpenFiller::cast(opening.object()) != nullptr ? std::abs(opening->frameWidth()) : 0.0;
        ZyGePoint3d bottomPoint = opening->location();
        // The top is measured along the opening's normal before the transform, so both points go
        // to the wall's frame in the same way.
        ZyGePoint3d topPoint = bottomPoint + opening->normal() * (opening->height() + frame);
        bottomPoint.transformBy(transform);
        topPoint.transformBy(transform);
        // Both heights are raised to the floor before they are compared with the cut, so the tests
        // below see the values that are entered.
        const double bottom = std::max(lowest, bottomPoint.z);
        const double top = std::max(lowest, topPoint.z);
        // With onlyAboveCut and the cut at 1200, an opening from 900 to 2100 enters just 2100, one
        // from 1500 to 2100 enters both, and one from 300 to 900 enters nothing. Without
        // onlyAboveCut both heights go in regardless of the cut.
        if (bottom > cutElevation || !onlyAboveCut) {
            Kal::insertParamInOrder(elevations, bottom, pointTolerance());
            if (top > cutElevation || !onlyAboveCut) {
                Kal::insertParamInOrder(elevations, top, pointTolerance());
            }
        } else if (top > cutElevation) {
            Kal::insertParamInOrder(elevations, top, pointTolerance());
        }
    }
}

} // namespace

// Goes through the representations in use in the current viewport and returns the first wall plan
// properties that apply to the wall. An id is returned and not an open object, so each caller
// opens the properties for itself, as WallPlanProps does. A null id means that nothing was found.
ZyDbObjectId KalWallUtils::getWallPlanViewDisplayPropsId(const KalDbWall* wall)
{
    if (wall == nullptr) {
        return ZyDbObjectId::kNull;
    }
    const std::vector<ZyDbObjectId> representations =
        KalDispRepMgr::instance().getViewIdsUsedInCurrentVport(wall->database(), KalDbWall::desc());
    for (const ZyDbObjectId representationId : representations) {
        // The viewport may use other representations of a wall as well; one that does not open as
        // a wall plan is passed over.
        const ZyDbObjectPointer<KalDbDispRepWallPlan> representation(representationId, ZyDb::kForRead);
        if (representation.openStatus() != Hosk::eOk) {
            continue;
        }
        // The style is part of the property lookup below, so without it no representation can give
        // an answer and the search ends.
        const ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
        if (style.openStatus() != Hosk::eOk) {
            return ZyDbObjectId::kNull;
        }
        KalDbDispProps* properties = nullptr;
        // The wall is named before its style in the ids for the lookup; keep that order when
        // changing this call.
        if (representation->getDisplayProps({wall->objectId(), style->objectId()}, properties) != Hosk::eOk ||
            properties == nullptr) {
            continue;
        }
        // The id is taken while the object is still open, as the pointer must not be used after
        // the close below.
        const ZyDbObjectId found =
            KalDbDispPropsWallPlan::cast(properties) != nullptr ? properties->objectId() : ZyDbObjectId::kNull;
        // The lookup hands the properties back open. They are closed here even when they are of
        // another kind, before the loop goes on to the next representation.
        static_cast<void>(properties->close());
        if (!found.isNull()) {
            return found;
        }
    }
    return ZyDbObjectId::kNull;
}

// A result of 0 is ambiguous: it can be a real cut height, or mean that the wall is null, has no
// plan properties, or that the configuration did not open.
double KalWallUtils::getCutPlaneHeightForWall(const KalDbWall* wall)
{
    const WallPlanProps properties(wall);
    if (properties.get() == nullptr) {
        return 0.0;
    }
    if (properties.get()->useConfigCutPlane()) {
        return configurationCutPlane(wall->database());
    }
    // Given as stored, so it counts from the wall's base; worldCutPlane is the one to use for a
    // comparison with world heights.
    return properties.get()->cutPlaneElevation();
}

// Answers for the wall's display as a whole, without looking at heights. Use
// isCompVisibleInAboveCutPlaneDisplay to learn whether a given component reaches above the cut.
bool KalWallUtils::isAboveCutPlaneVisible(const KalDbWall* wall)
{
    const WallPlanProps properties(wall);
    return properties.get() != nullptr && properties.get()->aboveCutPlaneProps() != nullptr &&
           properties.get()->aboveCutPlaneProps()->isVisible();
}

bool KalWallUtils::isBelowCutPlaneVisible(const KalDbWall* wall)
{
    const WallPlanProps properties(wall);
    return properties.get() != nullptr && properties.get()->belowCutPlaneProps() != nullptr &&
           properties.get()->belowCutPlaneProps()->isVisible();
}

// Reads a separate switch for the inner lines and does not check whether the display above the cut
// is itself visible.
bool KalWallUtils::isDisplayInnerInAboveCutPlane(const KalDbWall* wall)
{
    const WallPlanProps properties(wall);
    return properties.get() != nullptr && properties.get()->displayInnerLinesAbove();
}

bool KalWallUtils::isDisplayInnerInBelowCutPlane(const KalDbWall* wall)
{
    const WallPlanProps properties(wall);
    return properties.get() != nullptr && properties.get()->displayInnerLinesBelow();
}

bool KalWallUtils::isCompVisibleInAboveCutPlaneDisplay(const KalDbWall* wall, const KalWallStyleComp* component)
{
    const WallPlanProps properties(wall);
    // The properties are tested first because they are null for a null wall; only then may the
    // wall be dereferenced.
    return properties.get() != nullptr && component != nullptr && isVisibleAbove(*wall, *component, *properties.get());
}

bool KalWallUtils::isCompVisibleInBelowCutPlaneDisplay(const KalDbWall* wall, const KalWallStyleComp* component)
{
    const WallPlanProps properties(wall);
    return properties.get() != nullptr && component != nullptr && isVisibleBelow(*wall, *component, *properties.get());
}

// Each half looks up and opens the properties for itself; the second is skipped when the first is
// already true.
bool KalWallUtils::isCompVisibleInAboveBelowCutPlaneDisplay(const KalDbWall* wall, const KalWallStyleComp* component)
{
    return isCompVisibleInAboveCutPlaneDisplay(wall, component) || isCompVisibleInBelowCutPlaneDisplay(wall, component);
}

// Compares the component's edge with the outermost edge among the components that count at the
// cut. Without includeAboveBelow these are the ones the plane cuts; with it, those displayed above
// or below the cut count too. A null wall, a style that does not open or an unknown id gives
// false.
bool KalWallUtils::isCompOutMostOnDisplayCutPlane(const KalDbWall* wall, int componentId, bool leftSide,
                                                  bool includeAboveBelow)
{
    if (wall == nullptr) {
        return false;
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
    int index = -1;
    if (style.openStatus() != Hosk::eOk || !style->findComponent(static_cast<std::uint16_t>(componentId), index)) {
        return false;
    }
    const KalWallStyleComp* target = style->getComponentAt(index);
    if (target == nullptr) {
        return false;
    }
    // The target's edges come from the same function and the same inputs as those in the loop
    // below, which is what allows the exact comparison at the end.
    double targetLeft = 0.0;
    double targetRight = 0.0;
    getWallCompLeftRightEdgeOffset(*wall, *target, targetLeft, targetRight);

    const WallPlanProps properties(wall);
    // Without properties the cut lies at the wall's own base.
    const double cut = properties.get() != nullptr ? worldCutPlane(*wall, *properties.get()) : wall->bottomElevation();
    const double tolerance = pointTolerance();
    // Each search starts at the far end of its range, so the first component that counts replaces
    // the start value. If none counts, the start values remain and an ordinary offset matches
    // neither.
    double maxLeft = -kLargestOffset;
    double minRight = kLargestOffset;
    for (int each = 0; each < style->numComponents(); ++each) {
        const KalWallStyleComp* component = style->getComponentAt(each);
        double bottom = 0.0;
        double top = 0.0;
        componentHeights(*wall, *component, bottom, top);
        // The bottom belongs to a component and the top does not, so stacked components are not
        // both cut at their seam. With one from 0 to 1000 and one from 1000 to 3000, a cut at 1000
        // takes only the upper one.
        const bool cutByPlane =
            std::abs(cut - bottom) <= tolerance || (cut > bottom && cut < top && top - cut > tolerance);
        if (!cutByPlane) {
            // The properties are checked for null before the visibility tests dereference them.
            // Without properties only components cut at the wall's base can count.
            if (!includeAboveBelow || properties.get() == nullptr ||
                !(isVisibleAbove(*wall, *component, *properties.get()) ||
                  isVisibleBelow(*wall, *component, *properties.get()))) {
                continue;
            }
        }
        double left = 0.0;
        double right = 0.0;
        getWallCompLeftRightEdgeOffset(*wall, *component, left, right);
        minRight = std::min(minRight, right);
        if (left > maxLeft) {
            maxLeft = left;
        }
    }
    // Components that share the outermost edge all match. With left edges at 50, 120 and 120, both
    // components at 120 are outermost on the left.
    return leftSide ? targetLeft == maxLeft : targetRight == minRight;
}

// Takes in all the style's components whatever their height, so unlike
// isCompOutMostOnDisplayCutPlane it depends neither on the cut nor on the display. A null wall and
// a style without components give -1.
int KalWallUtils::getWallOutMostCompId(const KalDbWall* wall, bool leftSide)
{
    if (wall == nullptr) {
        return -1;
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return 0;
    }
    int leftId = -1;
    int rightId = -1;
    double maxLeft = -kLargestOffset;
    double minRight = kLargestOffset;
    for (int index = 0; index < style->numComponents(); ++index) {
        const KalWallStyleComp* component = style->getComponentAt(index);
        double left = 0.0;
        double right = 0.0;
        getWallCompLeftRightEdgeOffset(*wall, *component, left, right);
        // The strict comparison lets the first component in style order win when several share the
        // outermost edge. The same holds for the right side below.
        if (left > maxLeft) {
            maxLeft = left;
            leftId = component->id();
        }
        if (right < minRight) {
            minRight = right;
            rightId = component->id();
        }
    }
    return leftSide ? leftId : rightId;
}

// Returns the wall's base curve moved to its outermost face on the asked side. The caller owns the
// curve, and null means that the style or the base curve could not be had.
std::unique_ptr<ZyGeCurve3d> KalWallUtils::getWallOutMostEdgeCurveInEcs(KalDbWall* wall, bool leftSide)
{
    if (wall == nullptr) {
        return nullptr;
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return nullptr;
    }
    double right = 0.0;
    double left = 0.0;
    // The right offset comes before the left one in this call. Both are doubles, so a swap would
    // compile and exchange the wall's faces.
    wall->calculateRightAndLeftOffsets(*style.object(), right, left);
    // The offset runs to the right of a line, so a straight wall's faces to the left are negative offsets; a
    // curved wall's offsets are radius changes already.
    if (!wall->isArcWall()) {
        right = -right;
        left = -left;
    }
    std::unique_ptr<ZyGeCurve3d> curve = wall->baseCurve(true);
    if (curve == nullptr) {
        return nullptr;
    }
    // The curve is moved in place, so the sign must be settled before this call. A left offset of
    // 100 on a straight wall arrives here as -100, and on a curved wall as 100.
    KalWallModifierUtils::offsetCurve(curve.get(), leftSide ? left : right);
    return curve;
}

// Builds a closed outline from the component's two edge curves and two straight caps at the wall's
// ends. Null is returned when an edge curve or one of its end points is missing, or when the ring
// refuses a segment.
std::unique_ptr<KalGeRing> KalWallUtils::getWallCompRawProfileInEcs(const KalDbWall* wall,
                                                                    const KalWallStyleComp* component)
{
    // A wall without length would give edges that shrink to points, from which no outline can be
    // made.
    if (wall == nullptr || component == nullptr || wall->length() == 0.0) {
        return nullptr;
    }
    std::unique_ptr<ZyGeCurve2d> first = wall->getWallCompCurveInECS(component->id(), false);
    std::unique_ptr<ZyGeCurve2d> second = wall->getWallCompCurveInECS(component->id(), true);
    if (first == nullptr || second == nullptr) {
        return nullptr;
    }
    // The second edge is turned round so that the outline runs on without a jump. With edges from
    // (0, 0) to (3000, 0) and from (0, 100) to (3000, 100), the reversed one starts at (3000,
    // 100), where the first cap arrives.
    second->reverseParam();
    ZyGePoint2d firstStart;
    ZyGePoint2d firstEnd;
    ZyGePoint2d secondStart;
    ZyGePoint2d secondEnd;
    // The end points are read before the curves are moved into their segments, since first and
    // second are null after that.
    if (!first->hasStartPoint(firstStart) || !first->hasEndPoint(firstEnd) || !second->hasStartPoint(secondStart) ||
        !second->hasEndPoint(secondEnd)) {
        return nullptr;
    }
    auto ring = std::make_unique<KalGeRing>();
    // The order is the path around the outline: first edge, cap at its end, reversed second edge,
    // closing cap back to the start. Each segment begins where the one before it ends.
    std::vector<std::unique_ptr<KalGeSegment2d>> segments;
    segments.push_back(std::make_unique<KalGeSegment2d>(std::move(first)));
    segments.push_back(std::make_unique<KalGeSegment2d>(firstEnd, secondStart));
    segments.push_back(std::make_unique<KalGeSegment2d>(std::move(second)));
    segments.push_back(std::make_unique<KalGeSegment2d>(secondEnd, firstStart));
    for (std::unique_ptr<KalGeSegment2d>& segment : segments) {
        if (ring->addSegment(segment) != Hosk::eOk) {
            return nullptr;
        }
    }
    return ring;
}

// Collects the cut itself, the wall's height variations, its openings, on request its interfering
// entities, and the additional planes from the properties. With the cut at 1200, height variations
// 0 and 3000, and a window from 900 to 2100, onlyAboveCut gives 0, 1200, 2100 and 3000: it limits
// the openings alone.
void KalWallUtils::getAllCutElevations(ZyGeDoubleArray& elevations, const KalDbWall& wall,
                                       const ZyGeMatrix3d& transform, const KalDbDispPropsWallPlan* properties,
                                       bool onlyAboveCut, double cutElevation, bool withInterference)
{
    const double tolerance = pointTolerance();
    // The cut is appended at the end and not sorted in, so the caller should pass an empty list;
    // the ordered inserts that follow build on it.
    elevations.append(cutElevation);
    // Without properties there are no additional planes, but the automatic ones below are still
    // collected.
    const bool additional = properties != nullptr && properties->enableAdditionalCutPlanes();
    if (properties == nullptr || !properties->disableAutomaticCutplanes()) {
        ZyGeDoubleArray heights;
        wall.getActualHeightVariations(heights);
        for (int index = 0; index < heights.length(); ++index) {
            // These heights go in without the transform, so they must already be in the frame to
            // which it takes the openings and entities.
            Kal::insertParamInOrder(elevations, heights[index], tolerance);
        }
        // The floor is read after the wall's own heights are in and before openings and entities
        // are added. Read later, it could already be one of the heights it is meant to limit.
        const double lowest = elevations.first();
        insertOpenings(elevations, wall, transform, onlyAboveCut, cutElevation, lowest);
        if (withInterference) {
            for (int index = 0; index < wall.interferingEntityCount(); ++index) {
                // An index without a record is passed over, and a record without an extent adds
                // nothing in insertExtent.
                if (const KalWallInterference* record = wall.getInterferingEntityAt(index)) {
                    insertExtent(elevations, interferenceExtent(*record), transform, lowest);
                }
            }
        }
    }
    // Kept outside the automatic part, so that additional planes still count when the automatic
    // ones are disabled. They are neither raised to the floor nor limited by onlyAboveCut.
    if (additional) {
        const ZyArray<double>& planes = properties->additionalCutPlaneArray();
        for (int index = 0; index < planes.length(); ++index) {
            Kal::insertParamInOrder(elevations, planes[index], tolerance);
        }
    }
}
