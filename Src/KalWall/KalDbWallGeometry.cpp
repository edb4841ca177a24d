// The edits that give a wall a new curve or reshape it: set, radius, reverse, extend, split and offset.
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalWallCompOverride.h"

#include "KalWall/KalImpWallArc.h"
#include "KalWall/KalImpWallLinear.h"
#include "KalWall/KalWallCutLine.h"

#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeHostCurves.h"

#include "ZyDbArc.h"
#include "ZyDbLine.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"

#include <cmath>
#include <numbers>

namespace {

// A roof or floor line of this many anchors or more is shaped for the whole wall and cannot follow a piece.
constexpr int kShapedCutLineAnchors = 3;

// The wall's point of a point in its own coordinates.
ZyGePoint3d toWorld(const ZyGeMatrix3d& ecs, const ZyGePoint2d& local)
{
    // The baseline lies in the plane of the wall's own coordinates, so the height is zero until
    // the transform places the point in the drawing.
    ZyGePoint3d point(local.x, local.y, 0.0);
    point.transformBy(ecs);
    return point;
}

// Drops a roof or floor line that a piece of the wall cannot keep.
void dropShapedCutLines(KalDbWall& wall)
{
    // An empty pointer stands for no line. Moving from it leaves it empty, so the same one serves
    // both calls below. A line of two anchors stays on the piece, a line of three goes.
    std::unique_ptr<KalWallCutLine> none;
    if (wall.roofLine() != nullptr && wall.roofLine()->numAnchors() >= kShapedCutLineAnchors) {
        static_cast<void>(wall.setRoofLine(none));
    }
    if (wall.floorLine() != nullptr && wall.floorLine()->numAnchors() >= kShapedCutLineAnchors) {
        static_cast<void>(wall.setFloorLine(none));
    }
}

} // namespace

// Swaps in an implementation of another shape. Both callers have already set the new curve on it
// and asserted write access, so no status is returned here. Whatever the new implementation needs
// from the old one has to be taken before setImp replaces it.
void KalDbWall::exchangeImplementation(std::unique_ptr<KalImpWall> replacement)
{
    KalImpWall* old = impAs<KalImpWall>();
    // Component overrides are anchored to the old shape; the new one starts without them.
    static_cast<void>(replacement->removeAllWallCompOverrides());
    replacement->setWallSystemManager(old->wallSystemManager());
    replacement->setWallSystemGraph(old->wallSystemGraph());
    // The sections pass to the new implementation, and the old list is emptied so that the two do
    // not hold them together.
    replacement->sectionList() = old->sectionList();
    old->sectionList().clear();
    // Recorded while the old implementation is still in place.
    recordParameterChanged(kImplementationReplacedParam, desc());
    setImp(std::move(replacement));
}

// Makes the wall straight between two points. A wall that is already straight is edited in place;
// any other shape gets a new linear implementation. That one is built and set completely before
// the wall is touched, so a refused curve leaves the wall as it was.
Hosk::ErrorStatus KalDbWall::set(const ZyGePoint3d& start, const ZyGePoint3d& end, const ZyGeVector3d& normal)
{
    ZyGePoint3d finish = end;
    // Coinciding ends would leave the wall without a direction, so the end moves along x by the
    // default length. With both points at (2, 3, 0) the end becomes (2 + kDefaultLength, 3, 0).
    if (finish.isEqualTo(start)) {
        finish.x += KalImpWallLinear::kDefaultLength;
    }
    KalImpWall* wall = impAs<KalImpWall>();
    if (KalImpWallLinear* straight = KalImpWallLinear::cast(wall)) {
        assertWriteEnabled();
        const Hosk::ErrorStatus status = straight->set(start, finish, normal);
        // A refused curve is not recorded as a change.
        if (status == Hosk::eOk) {
            recordParameterChanged(KalImpWall::kCurveParam, desc());
        }
        return status;
    }
    auto replacement = std::make_unique<KalImpWallLinear>();
    // The copy comes first, so that the curve set next is the one that stays.
    static_cast<void>(replacement->copyFrom(wall));
    const Hosk::ErrorStatus status = replacement->set(start, finish, normal);
    if (status != Hosk::eOk) {
        return status;
    }
    assertWriteEnabled();
    exchangeImplementation(std::move(replacement));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbWall::set(const ZyGeLineSeg3d& segment, const ZyGeVector3d& normal)
{
    return set(segment.startPoint(), segment.endPoint(), normal);
}

// Gives the wall an arc in the same two ways as the straight form: in place when it is curved
// already, otherwise through a new arc implementation that replaces a linear one once its curve is
// accepted.
Hosk::ErrorStatus KalDbWall::set(const ZyGeCircArc3d& arc, const ZyGeVector3d& normal)
{
    KalImpWall* wall = impAs<KalImpWall>();
    if (KalImpWallArc* curved = KalImpWallArc::cast(wall)) {
        assertWriteEnabled();
        const Hosk::ErrorStatus status = curved->set(arc, normal);
        if (status == Hosk::eOk) {
            recordParameterChanged(KalImpWall::kCurveParam, desc());
        }
        return status;
    }
    if (KalImpWallLinear::cast(wall) == nullptr) {
        return static_cast<Hosk::ErrorStatus>(wall->wallType());
    }
    // Built aside from the wall, which is opened to change only after the arc has been accepted.
    auto replacement = std::make_unique<KalImpWallArc>();
    static_cast<void>(replacement->copyFrom(wall));
    const Hosk::ErrorStatus status = replacement->set(arc, normal);
    if (status != Hosk::eOk) {
        return status;
    }
    assertWriteEnabled();
    exchangeImplementation(std::move(replacement));
    return Hosk::eOk;
}

// Sets an arc through three points. There is no status: when two of the points coincide the call
// does nothing, so a caller that has to report this must compare the points itself beforehand, as
// extend to a point does.
void KalDbWall::set(const ZyGePoint3d& start, const ZyGePoint3d& middle, const ZyGePoint3d& end,
                    const ZyGeVector3d& normal)
{
    if (start.isEqualTo(end) || start.isEqualTo(middle) || end.isEqualTo(middle)) {
        return;
    }
    ZyGePoint3d through = middle;
    const ZyGeLineSeg3d chord(start, end);
    // For (0, 0), (5, 0) and (10, 0) the middle moves one unit sideways. A rise of 1 over a half
    // chord of 5 gives a radius of (25 + 1) / 2 = 13, a shallow arc instead of none.
    if (chord.isOn(through)) {
        // A middle point on the chord would give no arc: it moves a unit off the line.
        through += chord.direction().perpVector().normal();
    }
    static_cast<void>(set(ZyGeCircArc3d(start, through, end), normal));
}

// Changes the radius of a curved wall. Either the centre stays and the ends move, or the ends stay
// and a new centre is worked out, on the side that keeps a short arc short and a long arc long.
// The result goes through the arc form of set, which records the change.
Hosk::ErrorStatus KalDbWall::setRadius(double radius, bool keepEndPoints)
{
    if (!isArcWall()) {
        return Hosk::eNotApplicable;
    }
    if (radius <= 0.0) {
        return Hosk::eInvalidInput;
    }
    // The arc is worked on as a copy of the base curve; the wall itself changes only in the final
    // set.
    std::unique_ptr<ZyGeCurve3d> curve = baseCurve(false);
    const ZyGeCircArc3d* arc = curve != nullptr && curve->type() == ZyGe::kCircArc3d
                                   ? static_cast<const ZyGeCircArc3d*>(curve.get())
                                   : nullptr;
    if (arc == nullptr) {
        return Hosk::eNotApplicable;
    }
    const ZyGeVector3d wallNormal = normal();
    // The centre and the angles stay here. Going from radius 5 to 10 moves both ends 5 further out
    // along their own radii.
    if (!keepEndPoints) {
        ZyGeCircArc3d resized = *arc;
        resized.setRadius(radius);
        return set(resized, wallNormal);
    }
    const ZyGePoint3d start = arc->startPoint();
    const ZyGePoint3d end = arc->endPoint();
    // The point halfway along the old sweep shows on which side of the chord the wall bulges,
    // which the ends alone cannot tell.
    const ZyGePoint3d oldMiddle = arc->evalPoint((arc->startAng() + arc->endAng()) / 2.0);
    const double oldSweep = arc->endAng() - arc->startAng();
    const double halfChord = start.distanceTo(end) / 2.0;
    // A circle cannot join two points further apart than its diameter: ends 10 apart need a radius
    // of at least 5. Ends that coincide, as on a full circle, have no chord to build on.
    if (halfChord > radius + ZyGeContext::gTol.equalPoint() || halfChord <= ZyGeContext::gTol.equalPoint()) {
        return Hosk::eOutOfRange;
    }
    // The two circles of the radius about the ends meet on the chord's perpendicular through its middle.
    const ZyGePoint3d chordMiddle = start + (end - start) / 2.0;
    const ZyGeVector3d across = arc->normal().crossProduct(end - start).normal();
    // Half chord, rise and radius form a right triangle: a half chord of 5 and a radius of 13 give
    // a rise of 12. The lower limit of zero covers a half chord that exceeds the radius within the
    // tolerance, where the root would otherwise be of a negative number.
    const double rise = std::sqrt(std::max(radius * radius - halfChord * halfChord, 0.0));
    ZyGePoint3d center = chordMiddle + across * rise;
    // Without a rise both centres fall on the middle of the chord and there is nothing to choose.
    if (rise > ZyGeContext::gTol.equalPoint()) {
        const ZyGePoint3d second = chordMiddle - across * rise;
        const bool secondNearer = second.distanceTo(oldMiddle) < center.distanceTo(oldMiddle);
        // An old sweep within the tolerance of a half turn matches neither case below and keeps
        // the first centre.
        const double tolerance = ZyGeContext::gTol.equalVector();
        // More than a half turn keeps the centre on the old middle's side, less than one keeps it opposite.
        if ((oldSweep > std::numbers::pi + tolerance && secondNearer) ||
            (oldSweep < std::numbers::pi - tolerance && !secondNearer)) {
            center = second;
        }
    }
    // The new middle lies on the new circle in the direction of the old one. Take a half circle
    // from (5, 0) over (0, 5) to (-5, 0) and a radius of 13: the centre is (0, -12) and the new
    // middle (0, 1).
    const ZyGeVector3d towardsMiddle = oldMiddle - center;
    // A centre that falls on the old middle gives no direction to project along.
    if (towardsMiddle.isZeroLength()) {
        return Hosk::eOutOfRange;
    }
    const ZyGePoint3d projected = center + towardsMiddle.normal() * radius;
    // The three-point arc needs distinct points, so a middle that lands on an end is refused
    // before the wall is changed.
    if (start.isEqualTo(end) || projected.isEqualTo(start) || projected.isEqualTo(end)) {
        return Hosk::eOutOfRange;
    }
    return set(ZyGeCircArc3d(start, projected, end), wallNormal);
}

Hosk::ErrorStatus KalDbWall::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalWall", KalClassGuidCache::Form::kEntity);
    return classId.get(id);
}

// Swaps the wall's start and end while it keeps its place in the drawing. Everything measured from
// an end or tied to one has to be turned along with the curve: cut lines, style overrides,
// modifiers, component overrides and sweep ends. A new kind of data bound to an end needs its step
// here too.
void KalDbWall::reverseParams()
{
    assertWriteEnabled();
    KalImpWall* wall = impAs<KalImpWall>();
    if (KalImpWallLinear* straight = KalImpWallLinear::cast(wall)) {
        static_cast<void>(straight->set(straight->endPoint(), straight->startPoint(), straight->normal()));
    } else if (KalImpWallArc* curved = KalImpWallArc::cast(wall)) {
        // The arc is turned on a copy of the base curve and then set back with the wall's normal
        // unchanged.
        std::unique_ptr<ZyGeCurve3d> curve = curved->baseCurve(false);
        curve->reverseParam();
        static_cast<void>(curved->set(*static_cast<ZyGeCircArc3d*>(curve.get()), curved->normal()));
    }
    recordParameterChanged(KalImpWall::kCurveParam, desc());
    // Either line may be missing.
    for (KalWallCutLine* line : {wall->floorLine(), wall->roofLine()}) {
        if (line != nullptr) {
            line->reverseAnchors();
        }
    }
    // These overrides name the end they belong to. Exchanging the name leaves each at the same
    // physical end of the wall. Kinds other than these three are left alone.
    for (int index = 0; index < wall->wallStyleOverrideCount(); ++index) {
        KalWallStyleOverride* element = wall->getWallStyleOverrideAt(index);
        if (auto* endcap = KalWallStyleEndcapOverride::cast(element)) {
            static_cast<void>(endcap->setEndcapLocation(KalWallStyleOverride::otherEnd(endcap->endcapLocation())));
        } else if (auto* priority = KalWallStylePriorityOverride::cast(element)) {
            static_cast<void>(
                priority->setPriorityLocation(KalWallStyleOverride::otherEnd(priority->priorityLocation())));
        } else if (auto* radius = KalWallCleanupRadiusOverride::cast(element)) {
            static_cast<void>(radius->setJointLocation(KalWallStyleOverride::otherEnd(radius->jointLocation())));
        }
    }
    // Each modifier is turned by itself first, and the list as a whole afterwards.
    const KalImpArray& modifiers = wall->modifiers();
    for (int index = 0; index < modifiers.count(); ++index) {
        if (KalWallModifier* modifier = modifiers.atAs<KalWallModifier>(index)) {
            modifier->reverseParams(true);
        }
    }
    wall->reverseModifierOrder();
    // The outlines of component overrides keep their place in the world, now measured from the other end; they
    // name components by their place across the wall, so they hold only when the style reads the same from
    // either end, and are dropped otherwise.
    if (KalWallModifierUtils::hasSymmetricWallStyle(this)) {
        for (int index = 0; index < wall->wallCompOverrideCount(); ++index) {
            if (KalWallCompOverride* override = wall->getWallCompOverrideAt(index)) {
                override->reverseParams();
            }
        }
        wall->reverseCompOverrides();
    } else {
        static_cast<void>(wall->removeAllWallCompOverrides());
    }
    wall->reverseSweepEnds();
}

// Extends the wall to a parameter of its base curve. A temporary database curve does the
// extending, so its rules decide which parameters are accepted, and a refusal is returned before
// the wall is touched.
Hosk::ErrorStatus KalDbWall::extend(double newParam)
{
    std::unique_ptr<ZyGeCurve3d> curve = baseCurve(false);
    if (curve == nullptr) {
        return Hosk::eInvalidInput;
    }
    std::unique_ptr<ZyDbCurve> host = Kal::geCurveToDbCurve(*curve);
    if (host == nullptr) {
        return Hosk::eInvalidInput;
    }
    const Hosk::ErrorStatus status = host->extend(newParam);
    if (status != Hosk::eOk) {
        return status;
    }
    ZyGePoint3d start;
    ZyGePoint3d end;
    static_cast<void>(host->getStartPoint(start));
    static_cast<void>(host->getEndPoint(end));
    if (ZyDbArc::cast(host.get()) == nullptr) {
        return set(start, end, normal());
    }
    // A curved wall keeps its arc: it is set through the extended arc's ends and a point between them.
    double from = 0.0;
    // The middle parameter gives the point between the ends: a range from 1 to 3 is read at 2.
    double to = 0.0;
    ZyGePoint3d middle;
    static_cast<void>(host->getStartParam(from));
    static_cast<void>(host->getEndParam(to));
    static_cast<void>(host->getPointAtParam((from + to) / 2.0, middle));
    set(start, middle, end, normal());
    return Hosk::eOk;
}

// Moves one end to the given point and keeps the other. On a straight wall the point must lie on
// the ray from the kept end through the moved one. A curved wall gets a new arc through the kept
// end, a point of the old arc near it and the given point.
Hosk::ErrorStatus KalDbWall::extend(bool extendStart, const ZyGePoint3d& toPoint)
{
    std::unique_ptr<ZyGeCurve3d> curve = baseCurve(false);
    if (curve == nullptr) {
        return Hosk::eInvalidInput;
    }
    const ZyGePoint3d start = startPoint();
    const ZyGePoint3d end = endPoint();
    if (!isArcWall()) {
        const ZyGePoint3d& kept = extendStart ? end : start;
        const ZyGePoint3d& moved = extendStart ? start : end;
        // As this direction has unit length, the cross product below measures how far the point
        // lies off the line and the dot product how far along it.
        const ZyGeVector3d along = (moved - kept).normal();
        const ZyGeVector3d towards = toPoint - kept;
        const bool onRay =
            towards.crossProduct(along).length() <= ZyGeContext::gTol.equalPoint() && towards.dotProduct(along) > 0.0;
        // For a wall from (0, 0) to (10, 0) whose end moves, (14, 0) lengthens it and (4, 0)
        // shortens it. (-2, 0) lies behind the kept end and is refused, as is (14, 1) off the
        // line.
        if (toPoint.isEqualTo(kept) || !onRay) {
            return Hosk::eInvalidInput;
        }
        return extendStart ? set(toPoint, end, normal()) : set(start, toPoint, normal());
    }
    if (extendStart) {
        const ZyGePoint3d nearEnd = Kal::pointNearEnd(*curve);
        // The three-point set ignores coinciding points without a word, so they are caught here to
        // give the caller an error.
        if (toPoint.isEqualTo(nearEnd) || nearEnd.isEqualTo(end) || toPoint.isEqualTo(end)) {
            return Hosk::eInvalidInput;
        }
        set(toPoint, nearEnd, end, normal());
    } else {
        const ZyGePoint3d nearStart = Kal::pointNearStart(*curve);
        // The same test for the other end, with the point near the start as the middle.
        if (start.isEqualTo(nearStart) || nearStart.isEqualTo(toPoint) || start.isEqualTo(toPoint)) {
            return Hosk::eInvalidInput;
        }
        set(start, nearStart, toPoint, normal());
    }
    return Hosk::eOk;
}

namespace {

// A copy of the wall set along one host piece of it; null for a piece that is no line or arc.
std::unique_ptr<KalDbWall> wallAlong(const KalDbWall& wall, const ZyDbCurve& piece)
{
    ZyGePoint3d start;
    ZyGePoint3d end;
    static_cast<void>(piece.getStartPoint(start));
    static_cast<void>(piece.getEndPoint(end));
    // The copy comes before the curve, so the piece takes over the wall's data and then gets its
    // own ends.
    auto copy = std::make_unique<KalDbWall>(true);
    if (copy->copyFrom(&wall) != Hosk::eOk) {
        return nullptr;
    }
    if (ZyDbLine::cast(&piece) != nullptr) {
        static_cast<void>(copy->set(start, end, wall.normal()));
    } else if (ZyDbArc::cast(&piece) != nullptr) {
        double from = 0.0;
        double to = 0.0;
        ZyGePoint3d middle;
        static_cast<void>(piece.getStartParam(from));
        static_cast<void>(piece.getEndParam(to));
        static_cast<void>(piece.getPointAtParam((from + to) / 2.0, middle));
        copy->set(start, middle, end, wall.normal());
    } else {
        return nullptr;
    }
    return copy;
}

// Serves both public forms, by parameters and by points, as the host curve has a matching overload
// for each. A wall without a base curve, or with one that has no database counterpart, is refused
// and adds no pieces.
template <class Splits>
Hosk::ErrorStatus splitWall(const KalDbWall& wall, const Splits& splits, ZyDbEntity::EntityList& pieces)
{
    std::unique_ptr<ZyGeCurve3d> curve = wall.baseCurve(false);
    std::unique_ptr<ZyDbCurve> host = curve != nullptr ? Kal::geCurveToDbCurve(*curve) : nullptr;
    if (host == nullptr) {
        return Hosk::eInvalidInput;
    }
    ZyDbEntity::EntityList hostPieces;
    const Hosk::ErrorStatus status = host->getSplitCurves(splits, hostPieces);
    for (const std::unique_ptr<ZyDbEntity>& hostPiece : hostPieces) {
        const ZyDbCurve* piece = ZyDbCurve::cast(hostPiece.get());
        std::unique_ptr<KalDbWall> copy = piece != nullptr ? wallAlong(wall, *piece) : nullptr;
        if (copy != nullptr) {
            // Only the copy loses such lines; the wall being split is const and keeps its own.
            dropShapedCutLines(*copy);
            pieces.push_back(std::move(copy));
        }
    }
    // The host's status is returned after the loop, so pieces it delivered are turned into walls
    // whatever the status says.
    return status;
}

} // namespace

Hosk::ErrorStatus KalDbWall::getSplitCurves(const std::vector<double>& params, EntityList& pieces) const
{
    return splitWall(*this, params, pieces);
}

Hosk::ErrorStatus KalDbWall::getSplitCurves(const std::vector<ZyGePoint3d>& points, EntityList& pieces) const
{
    return splitWall(*this, points, pieces);
}

// Offsets the wall as a whole: the result is a copy of it on the moved baseline, appended to the
// list, which then owns it.
Hosk::ErrorStatus KalDbWall::getOffsetCurves(double distance, EntityList& offsetCurves) const
{
    const KalImpWall* wall = wallImp();
    // The offset curve is the baseline moved to the wall's left by the distance, whichever way a curved
    // wall's arc is stored.
    std::unique_ptr<ZyGeCurve2d> offset = wall->getOffsetBaseCurve(distance);
    // The base KalImpWall gives no offset curve, so a wall without a shape ends here.
    if (offset == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The offset curve is flat and in the wall's own coordinates, so each point taken from it has
    // to pass through this transform.
    const ZyGeMatrix3d system = ecs();
    ZyGeInterval interval;
    offset->getInterval(interval);
    const ZyGePoint3d start = toWorld(system, offset->evalPoint(interval.lowerBound()));
    const ZyGePoint3d end = toWorld(system, offset->evalPoint(interval.upperBound()));
    auto copy = std::make_unique<KalDbWall>(true);
    if (copy->copyFrom(this) != Hosk::eOk) {
        return Hosk::eOk;
    }
    if (offset->type() == ZyGe::kLineSeg2d) {
        static_cast<void>(copy->set(start, end, normal()));
    } else if (offset->type() == ZyGe::kCircArc2d) {
        // An arc needs a third point, read at a parameter inside the interval.
        copy->set(start, toWorld(system, offset->evalPoint(interval.element())), end, normal());
    } else {
        return Hosk::eOk;
    }
    offsetCurves.push_back(std::move(copy));
    return Hosk::eOk;
}
