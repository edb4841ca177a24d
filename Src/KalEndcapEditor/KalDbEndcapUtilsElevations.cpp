// The cut elevations at which a wall's endcaps are edited, the height ranges of its components, and the wall
// display settings and body sections that endcap editing reads.
#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalEndcapEditor/KalDbEndcapUtilsShared.h"

#include "KalOpening/KalDbOpeningBase.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalWall/KalDbWall.h"
#include "KalWallDisplay/KalDbDispPropsWallModel.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Display/KalDispRepMgr.h"
#include "Display/KalStreamSlice.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeProfile.h"

#include "Moldex/Body.h"
#include "Moldex/HostConversions.h"

#include "ZyDbOpen.h"
#include "ZyGeCurve3d.h"
#include "ZyGePlane.h"

#include <cmath>

using namespace KalEndcapGeometry;

namespace {

// The intervals built here carry this as their own tolerance; the slack at the top of a range
// comes from tolerance() in the checks themselves.
constexpr double kIntervalTolerance = 1e-12;

// A component's bottom and top above the wall's location on this wall.
bool componentRange(const KalWallStyleComp* component, const KalWallHeights& heights, double& bottom, double& top)
{
    // False means that the component or its position is missing; bottom and top are then left
    // untouched.
    const KalWallStyleCompPos* position = component != nullptr ? component->position() : nullptr;
    if (position == nullptr) {
        return false;
    }
    // Both elevations are resolved against the given wall's heights, so one style can yield
    // different ranges on different walls.
    bottom = position->bottomElevation().actualHeight(heights);
    top = position->topElevation().actualHeight(heights);
    return true;
}

} // namespace

// Gives the middle of one component's height range: a component from 0 to 3000 is cut at 1500. The
// result stays 0.0 for a null wall, a style that does not open, an index out of range or a
// component without a position, so callers cannot tell these cases from a component centred on 0.
void KalDbEndcapUtils::getWallCutPlaneElevation(const KalDbWall* wall, int componentIndex, double& elevation)
{
    elevation = 0.0;
    if (wall == nullptr) {
        return;
    }
    const KalDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk || componentIndex < 0 || componentIndex >= style->numComponents()) {
        return;
    }
    double bottom = 0.0;
    double top = 0.0;
    if (componentRange(style->getComponentAt(componentIndex), wall->wallImp()->heights(), bottom, top)) {
        elevation = 0.5 * (bottom + top);
    }
}

// Adds a new elevation only for a component that no elevation in the array cuts yet. Entries the
// caller passes in count too, since the array is not cleared. The result depends on component
// order: ranges 0 to 3000 and then 0 to 1000 give 1500 and 500, while the reverse order gives 500
// alone, because 500 already cuts the taller component.
void KalDbEndcapUtils::getWallCutPlaneElevations(const KalDbWall* wall, ZyGeDoubleArray& elevations)
{
    if (wall == nullptr) {
        return;
    }
    const KalDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return;
    }
    const KalWallHeights heights = wall->wallImp()->heights();
    for (int index = 0; index < style->numComponents(); ++index) {
        const KalWallStyleComp* component = style->getComponentAt(index);
        double bottom = 0.0;
        double top = 0.0;
        // This check also guards the loop below, which uses the component and its position without
        // testing them again.
        if (!componentRange(component, heights, bottom, top)) {
            continue;
        }
        bool cut = false;
        for (int entry = 0; entry < elevations.length() && !cut; ++entry) {
            cut = component->position()->existsAtHeight(elevations[entry], heights);
        }
        if (!cut) {
            elevations.append(0.5 * (bottom + top));
        }
    }
}

// Fits the elevations to one opening in two passes: those outside the frame's height range are
// dropped, then each component that overlaps the frame and is no longer cut there gets a new one.
// With a frame from 0 to 2100, an entry at 2500 goes, and a component from 2000 to 3000 is cut at
// 2050, the middle of the overlap. If the style, opening, shape or frame cannot be had, the array
// is left as it came.
void KalDbEndcapUtils::getWallCutPlaneElevations(const KalDbWall* wall, ZyDbObjectId openingId, bool measureToFrame,
                                                 ZyGeDoubleArray& elevations)
{
    if (wall == nullptr) {
        return;
    }
    const KalDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
    const KalDbObjectPointer<KalDbOpeningBase> opening(openingId, ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk || opening.openStatus() != Hosk::eOk) {
        return;
    }
    std::unique_ptr<KalOpenShape> shape = opening->openShape();
    if (shape == nullptr) {
        return;
    }
    // The component heights are measured in the wall's coordinates, so the opening's location has
    // to be brought there before its z can be compared with them.
    ZyGePoint3d location = opening->location();
    location.transformBy(wall->getEcsInverse());
    KalGeProfile frame;
    if (!shape->getFrameOutsideProfile(frame, measureToFrame) || frame.count() == 0) {
        return;
    }
    const double tol = tolerance();
    // The frame's outline stands in the opening's plane, its y running up the opening.
    const ZyGeInterval frameRange(location.z + frame.bottom(), location.z + frame.top(), kIntervalTolerance);
    // Walking backwards keeps the indices of the entries still to be visited valid after a
    // removal.
    for (int entry = elevations.length() - 1; entry >= 0; --entry) {
        const double elevation = elevations[entry];
        // The frame's bottom belongs to the range but its top does not, so a plane lying on the
        // head of the frame is dropped.
        if (!frameRange.contains(elevation) || std::fabs(elevation - frameRange.upperBound()) <= tol) {
            elevations.removeAt(entry);
        }
    }
    const KalWallHeights heights = wall->wallImp()->heights();
    for (int index = 0; index < style->numComponents(); ++index) {
        double bottom = 0.0;
        double top = 0.0;
        if (!componentRange(style->getComponentAt(index), heights, bottom, top)) {
            continue;
        }
        ZyGeInterval overlap;
        // A component that merely touches the frame's top or bottom has an overlap of no real
        // height and needs no plane.
        if (!ZyGeInterval(bottom, top, kIntervalTolerance).intersectWith(frameRange, overlap) ||
            overlap.length() <= tol) {
            continue;
        }
        bool cut = false;
        for (int entry = 0; entry < elevations.length() && !cut; ++entry) {
            // The same half-open rule applies here: an elevation at the top of the overlap does
            // not count as cutting the component.
            cut = overlap.contains(elevations[entry]) && elevations[entry] < overlap.upperBound() - tol;
        }
        if (!cut) {
            elevations.append(0.5 * (overlap.lowerBound() + overlap.upperBound()));
        }
    }
}

// Components without a position are skipped, so an entry's place in the result can differ from the
// component's index in the style.
void KalDbEndcapUtils::getWallCompElevRanges(const KalDbWall& wall, const KalDbWallStyle& style,
                                             std::vector<ZyGeInterval>& ranges)
{
    ranges.clear();
    const KalWallHeights heights = wall.wallImp()->heights();
    for (int index = 0; index < style.numComponents(); ++index) {
        double bottom = 0.0;
        double top = 0.0;
        if (componentRange(style.getComponentAt(index), heights, bottom, top)) {
            ranges.emplace_back(bottom, top, kIntervalTolerance);
        }
    }
}

// Tells whether a horizontal plane meets the wall, with the bottom counted as inside and the top
// as outside. For a wall from 0 to 3000, planes at 0 and 1500 touch it and one at 3000 does not.
// The elevation must be in the coordinates that wall.ecs() maps to, not relative to the wall's
// base.
bool KalDbEndcapUtils::isCutPlaneTouchWall(double elevation, KalDbWall& wall)
{
    double lowest = 0.0;
    double highest = 0.0;
    Moldex::Body body;
    KalWallShrinkWrapBodySwitches switches;
    switches.applyBodyModifiers = true;
    if (wall.getShrinkWrapBody(body, switches) == Hosk::eOk && !body.isEmpty()) {
        // The body comes in the wall's own coordinates; without this step a wall placed above or
        // below zero would be measured at the wrong height.
        body.transform(Moldex::toMoldex(wall.ecs()));
        // The box of the vertices themselves: a box grown by a tolerance would put the top inside the wall.
        const Moldex::Interval3d extents = body.interval();
        lowest = extents.lower.z;
        highest = extents.upper.z;
    } else {
        // Without a usable body the wall's nominal heights serve, raised by its location so that
        // both branches compare in the same coordinates.
        wall.getMinAndMaxHeight(lowest, highest);
        lowest += wall.location().z;
        highest += wall.location().z;
    }
    const double tol = tolerance();
    return (elevation >= lowest || std::fabs(elevation - lowest) <= tol) && elevation < highest - tol;
}

// The flags are written only when plan display properties are found; otherwise they keep the
// caller's values, so callers must initialise them.
void KalDbEndcapUtils::getWallCutPlaneParameters(const KalDbWall* wall, bool& cutDoorFrames, bool& cutWindowFrames,
                                                 bool allViews)
{
    if (wall == nullptr) {
        return;
    }
    std::vector<ZyDbObjectId> representations;
    if (allViews) {
        KalDispRepMgr::instance().getAllViewsFor(wall->database(), KalDbWall::desc(), representations);
    } else {
        representations = KalDispRepMgr::instance().getViewIdsUsedInCurrentVport(wall->database(), KalDbWall::desc());
    }
    for (const ZyDbObjectId representationId : representations) {
        // Opening as the plan class works as a filter: representations of another class fail to
        // open and are passed over.
        const KalDbObjectPointer<KalDbDispRepWallPlan> representation(representationId, ZyDb::kForRead);
        if (representation.openStatus() != Hosk::eOk) {
            continue;
        }
        // The wall's own override first, then its style's, then the representation's default.
        KalDbDispProps* properties = nullptr;
        if (representation->getDisplayProps({wall->objectId(), wall->wallImp()->styleId()}, properties) != Hosk::eOk ||
            properties == nullptr) {
            // The first plan representation decides. If its properties cannot be had, the search
            // ends here instead of trying the next one.
            return;
        }
        if (const auto* planProperties = KalDbDispPropsWallPlan::cast(properties)) {
            // The stored settings are phrased as "do not cut", hence the negation.
            cutDoorFrames = !planProperties->doNotCutDoorFrames();
            cutWindowFrames = !planProperties->doNotCutWindowFrames();
        }
        // The properties arrive as an open raw pointer, so they are closed by hand, after their
        // last use.
        static_cast<void>(properties->close());
        return;
    }
}

bool KalDbEndcapUtils::turnOnEndcapDisplay(ZyDbObjectId displayPropsId, bool on)
{
    if (displayPropsId.isNull()) {
        return false;
    }
    {
        // The id may belong to model or to plan settings, so model is tried first. The enclosing
        // block ends this pointer's life before the same id is opened again below.
        KalDbObjectPointer<KalDbDispPropsWallModel> model(displayPropsId, ZyDb::kForWrite);
        if (model.openStatus() == Hosk::eOk) {
            return model->setDoOpeningEndcaps(on) == Hosk::eOk;
        }
    }
    KalDbObjectPointer<KalDbDispPropsWallPlan> plan(displayPropsId, ZyDb::kForWrite);
    // The plan setting is a "do not display" flag, so switching the endcaps on writes false.
    return plan.openStatus() == Hosk::eOk && plan->setDoNotDisplayEndcaps(!on) == Hosk::eOk;
}

// Slices each body with the plane that stands across the base curve at the curve point nearest to
// the given point. The section matrix is set even when there are no bodies. Profiles already in
// the map stay, and a body whose slice yields no outline gets no entry.
void KalDbEndcapUtils::getBodyProfiles(ZyDbDatabase* database, const std::map<unsigned, const Moldex::Body*>& bodies,
                                       const ZyGeCurve3d& baseCurve, const ZyGePoint3d& point, ZyGeMatrix3d& section,
                                       std::map<unsigned, std::unique_ptr<KalGeProfile>>& profiles)
{
    ZyGePoint3d nearest = baseCurve.closestPointTo(point);
    ZyGeInterval interval;
    baseCurve.getInterval(interval);
    ZyGePoint3d start;
    ZyGePoint3d end;
    const bool hasEnds = baseCurve.hasStartPoint(start) && baseCurve.hasEndPoint(end);
    // Squared lengths are compared, so the tolerance is squared as well.
    const double squared = tolerance() * tolerance();
    const bool atStart = hasEnds && (nearest - start).lengthSqrd() < squared;
    const bool atEnd = hasEnds && (nearest - end).lengthSqrd() < squared;
    double param = baseCurve.paramOf(nearest);
    if (atStart || atEnd) {
        // At an end the point is taken exactly at that bound of the curve.
        const bool endHasLowerParam = baseCurve.paramOf(end) < baseCurve.paramOf(start);
        param = endHasLowerParam || !atStart ? interval.upperBound() : interval.lowerBound();
        nearest = baseCurve.evalPoint(param);
    }
    ZyGeVector3dArray derivatives;
    baseCurve.evalPoint(param, 1, derivatives);
    // A curve that yields no derivative falls back to the X axis, so the plane still has a
    // direction.
    ZyGeVector3d normal = derivatives.length() > 0 ? derivatives[0] : ZyGeVector3d::kXAxis;
    // At the start the section looks out of the wall too.
    if (atStart) {
        // For a line from x = 0 to x = 10 the tangent is +X at both ends; turned round at 0, the
        // normals become -X and +X.
        normal = -normal;
    }
    const ZyGePlane plane(nearest, normal);
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    plane.getCoordSystem(origin, xAxis, yAxis);
    xAxis.normalize();
    yAxis.normalize();
    // Z is computed from the normalised X and Y rather than taken from the plane, which makes the
    // matrix right-handed with axes of unit length.
    section.setCoordSystem(origin, xAxis, yAxis, xAxis.crossProduct(yAxis).normal());
    for (const auto& [key, body] : bodies) {
        if (body == nullptr || profiles.count(key) != 0) {
            continue;
        }
        KalStreamSlice slice(database, plane);
        // The slicer gets a copy, because the map holds the caller's bodies as const.
        slice.stream(Moldex::Body(*body));
        std::unique_ptr<KalGeProfile> outline;
        if (slice.getProfile(outline) && outline != nullptr) {
            profiles.emplace(key, std::move(outline));
        }
    }
}
