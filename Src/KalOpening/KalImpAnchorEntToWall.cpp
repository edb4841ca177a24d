/*
 * Places an entity on its host wall and moves it to another wall when it is dragged or mirrored
 * away. Placing first measures how far the new location lies from the wall's centre curve; past a
 * limit, a search through the plan index picks the nearest wall that passes the filters.
 * Re-hosting then changes the single curve reference and corrects the flips, so that the entity
 * keeps its facing. The reference must be changed before the base class places the entity, because
 * the base works from the anchor's current state. Hosts that are not walls fall back to the base
 * class or to 0.
 */
#include "KalOpening/KalImpAnchorEntToWall.h"

#include "KalOpening/KalDbOpenFiller.h"
#include "KalOpening/KalDbOpeningBase.h"
#include "KalOpening/KalElevationRange.h"
#include "KalOpening/KalWallPlanIndex.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbCleanupGroupDef.h"
#include "KalWindow/KalWindowUtils.h"

#include "Anchors/KalDbAnchor.h"
#include "App/KalAppEditorServices.h"
#include "Objects/KalDbGeo.h"
#include "Objects/KalFiling.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbDatabase.h"
#include "ZyDbExtents.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGePlane.h"

#include <cmath>
#include <map>
#include <numbers>
#include <optional>

KAL_DEFINE_MEMBERS(
    KalImpAnchorEntToWall, KalImpAnchorEntToCurve,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1));

namespace {

// Re-hosting turns the entity round when the tangents of the two walls lie this far apart, with a small
// margin so that walls at right angles never count as opposite.
constexpr double kAngleMargin = 1e-8;
// Walls at exactly 90 degrees stay just below this limit and do not turn the entity; walls running
// in opposite directions, at 180 degrees, do.
constexpr double kOppositeFrom = std::numbers::pi / 2.0 + kAngleMargin;
constexpr double kOppositeTo = 3.0 * std::numbers::pi / 2.0 - kAngleMargin;

const KalDbWall* wallOf(const ZyDbCurve* host)
{
    return KalDbWall::cast(host);
}

// The wall's implementation as it is: hosts are read in whatever state of opening they are.
const KalImpWall* wallImpOf(const ZyDbCurve* host)
{
    const KalDbWall* wall = wallOf(host);
    return wall != nullptr ? wall->impAsIs<KalImpWall>() : nullptr;
}

// The unit tangent of the curve at its point nearest to the given one; empty when the curve has none there.
std::optional<ZyGeVector3d> tangentNear(const ZyGeCurve3d& curve, const ZyGePoint3d& point)
{
    const double param = curve.paramOf(curve.closestPointTo(point));
    ZyGeCurve3d::VectorArray derivatives;
    curve.evalPoint(param, 1, derivatives);
    // A derivative of nearly no length has no direction and cannot be made a unit vector, so
    // callers must handle the empty answer.
    if (derivatives.isEmpty() || derivatives[0].length() <= ZyGeContext::gTol.equalVector()) {
        return std::nullopt;
    }
    return derivatives[0].normal();
}

// The answers of one search about layers and cleanup groups, asked once each.
class WallFilter {
public:
    // The base elevation and the two heights belong to the wall the entity is leaving; the height
    // test compares each candidate with them.
    WallFilter(ZyDbObjectId ownerBlockId, ZyDbObjectId cleanupGroupDefId, double baseZ, double lowest, double highest)
        : m_blockId(ownerBlockId), m_groupId(cleanupGroupDefId), m_baseZ(baseZ), m_lowest(lowest), m_highest(highest)
    {
    }

    bool admits(const KalDbWall& wall, const ZyGePoint3d& point)
    {
        // The tests stop at the first refusal, so the cleanup group is looked up just for walls in
        // the right block on a visible layer, and the height is worked out last.
        return layerIsVisible(wall.layerId()) && wall.blockId() == m_blockId && groupAdmits(wall.cleanupGroupDefId()) &&
               heightAdmits(wall, point);
    }

private:
    bool layerIsVisible(ZyDbObjectId layerId)
    {
        // An entity on no layer yet is drawn on the standard one, which is never off.
        if (layerId.isNull()) {
            return true;
        }
        const auto known = m_layers.find(layerId);
        if (known != m_layers.end()) {
            return known->second;
        }
        ZyDbObjectPointer<ZyDbLayerTableRecord> layer(layerId, ZyDb::kForRead);
        const bool visible = layer && !layer->isOff() && !layer->isFrozen();
        // A layer that cannot be opened is remembered as not visible, so its walls are refused for
        // the rest of the search.
        m_layers.emplace(layerId, visible);
        return visible;
    }

    bool groupAdmits(ZyDbObjectId groupId)
    {
        // Walls of the entity's own group are admitted without opening the definition, so its
        // setting matters for foreign groups alone.
        if (groupId == m_groupId) {
            return true;
        }
        const auto known = m_groups.find(groupId);
        if (known != m_groups.end()) {
            return known->second;
        }
        // A definition that cannot be opened refuses.
        ZyDbObjectPointer<KalDbCleanupGroupDef> group(groupId, ZyDb::kForRead);
        const bool admits = group && group->allowForeignAnchoredObjectsToEnter();
        m_groups.emplace(groupId, admits);
        return admits;
    }

    bool heightAdmits(const KalDbWall& wall, const ZyGePoint3d& point) const
    {
        ZyGePoint3d start;
        if (wall.getStartPoint(start) != Hosk::eOk) {
            return false;
        }
        const double tolerance = ZyGeContext::gTol.equalPoint();
        // The height is measured along the candidate's unit normal from its start point, then
        // shifted by the base elevation of the wall being left.
        const double height = wall.normal().normal().dotProduct(point - start) + m_baseZ;
        double lowest = 0.0;
        double highest = 0.0;
        wall.getMinAndMaxHeight(lowest, highest);
        // Either wall may reach the other. Take a point at z 0, an upright candidate starting at z
        // 3000 with heights 0 to 2800, and a current wall with base 0 and heights 0 to 3000. The
        // height is -3000, outside the candidate's range, but its negative, 3000, meets the upper
        // end of the current range, so the candidate is admitted.
        return KalElevationRange::meets(height, lowest, highest, tolerance) ||
               KalElevationRange::meets(-height, m_lowest, m_highest, tolerance);
    }

    ZyDbObjectId m_blockId;
    ZyDbObjectId m_groupId;
    double m_baseZ;
    double m_lowest;
    double m_highest;
    std::map<ZyDbObjectId, bool> m_layers;
    std::map<ZyDbObjectId, bool> m_groups;
};

// The distance from the point, at elevation 0, to the wall's centre curve laid into the wall's base plane;
// empty when the curve does not project to a curve.
std::optional<double> planDistance(const KalDbWall& wall, const ZyGePoint3d& point)
{
    const std::unique_ptr<ZyGeCurve3d> centre = wall.centerCurve(nullptr);
    ZyGePoint3d start;
    if (centre == nullptr || wall.getStartPoint(start) != Hosk::eOk) {
        return std::nullopt;
    }
    const ZyGeVector3d normal = wall.normal();
    // Projecting along the normal flattens the curve into the base plane; the result may be
    // something other than a curve, which the cast below finds out.
    const std::unique_ptr<ZyGeEntity3d> projected = centre->project(ZyGePlane(start, normal), normal);
    const auto* curve = dynamic_cast<const ZyGeCurve3d*>(projected.get());
    if (curve == nullptr) {
        return std::nullopt;
    }
    return curve->distanceTo(ZyGePoint3d(point.x, point.y, 0.0));
}

} // namespace

Hosk::ErrorStatus KalImpAnchorEntToWall::getEntityExtents(const KalDbGeo* entity, ZyDbExtents& extents) const
{
    const KalDbOpeningBase* opening = KalDbOpeningBase::cast(entity);
    if (opening == nullptr) {
        return KalImpAnchorEntToCurve::getEntityExtents(entity, extents);
    }
    // The opening's own box, read as it is: the anchor places entities in any state of opening.
    const auto* openingImp = opening->impAsIs<KalImpOpeningBase>();
    // These zeros stand for a bare opening, whose box therefore has no depth and starts at the
    // origin.
    double depth = 0.0;
    double frame = 0.0;
    double frameBelow = 0.0;
    if (const auto* filler = KalImpOpenFiller::cast(openingImp)) {
        depth = filler->frameDepth();
        // The anchor may be open for write while it places its filler, so a frame that follows the wall
        // cannot reach its wall through the anchor: it takes this anchor's wall, at the anchor's height.
        if (filler->frameFollowsWall()) {
            // If the wall cannot be opened, the filler's own frame depth stays in use.
            ZyDbObjectPointer<KalDbWall> wall(curveId(), ZyDb::kForRead);
            if (wall) {
                filler->getFrameDepthFromWallWidth(*wall.object(), anchorZ().distance(), depth);
            }
        }
        // The box leaves out the frame unless the stored sizes are already rough ones. With a
        // frame of 50 that also runs along the bottom, a width of 900, a height of 2100 and a
        // depth of 120, it runs from (50, 0, 50) to (950, 120, 2150). A negative frame width
        // counts as 0.
        frame = filler->storingRoughDimensions() ? 0.0 : std::max(filler->frameWidth(), 0.0);
        frameBelow = filler->hasFrameOnBottom() ? frame : 0.0;
    }
    const ZyGePoint3d corner(frame, 0.0, frameBelow);
    extents.set(corner, corner + ZyGeVector3d(openingImp->width(), depth, openingImp->height()));
    return Hosk::eOk;
}

std::unique_ptr<ZyGeCurve3d> KalImpAnchorEntToWall::getAnchorBaseCurve(const ZyDbCurve* host) const
{
    // Entities on a wall follow its centre curve, not its base curve; other hosts get the base
    // class's choice.
    if (const KalImpWall* wall = wallImpOf(host)) {
        return wall->centerCurve(nullptr);
    }
    return KalImpAnchorEntToCurve::getAnchorBaseCurve(host);
}

double KalImpAnchorEntToWall::curveWidth(const ZyDbCurve* host) const
{
    const KalImpWall* wall = wallImpOf(host);
    return wall != nullptr ? wall->width() : 0.0;
}

double KalImpAnchorEntToWall::curveThickness(const ZyDbCurve* host) const
{
    // For a wall, the thickness of the curve is its base height.
    const KalImpWall* wall = wallImpOf(host);
    return wall != nullptr ? wall->baseHeight() : 0.0;
}

Hosk::ErrorStatus KalImpAnchorEntToWall::setLocation(const ZyGePoint3d& location, KalEcsData& data)
{
    // The short form holds the entity to the wall's width.
    return setLocation(location, data, true);
}

Hosk::ErrorStatus KalImpAnchorEntToWall::setLocation(const ZyGePoint3d& location, KalEcsData& data, bool keepInside)
{
    const ZyDbObjectId currentId = curveId();
    // While a reference is edited in place, entities keep their walls.
    if (KalAppEditorServices::instance().isReferenceEditActive()) {
        return KalImpAnchorEntToCurve::setLocation(location, data);
    }
    ZyDbObjectPointer<KalDbWall> wall(currentId, ZyDb::kForRead, true);
    if (!wall) {
        // Without its present wall nothing is placed and the anchor stays unchanged.
        return Hosk::eInvalidInput;
    }
    ZyDbDatabase* database = wall->database();
    const ZyDbObjectId blockId = wall->blockId();
    const ZyDbObjectId groupId = wall->cleanupGroupDefId();
    // All that the later steps need is fetched here, since the wall is closed before the search
    // and must not be used after that. The curves are owned copies and outlive it.
    std::unique_ptr<ZyGeCurve3d> currentBase = wall->baseCurve(false);
    const std::unique_ptr<ZyGeCurve3d> centre = wall->centerCurve(nullptr);
    const double wallWidth = wall->width();
    wall.close();
    if (centre == nullptr) {
        // With no centre curve there is no distance to judge by, so the entity stays with its
        // present wall.
        return KalImpAnchorEntToCurve::setLocation(location, data, keepInside);
    }

    const KalDbOpeningBase* opening = KalDbOpeningBase::cast(data.entity);
    const double roughWidth = opening != nullptr ? opening->impAsIs<KalImpOpeningBase>()->roughWidth() : 0.0;
    // An entity that need not stay inside leaves the wall by its own width, unless the window factory's setting
    // holds every entity to the wall's width.
    const double limit = keepInside || KalWindowUtils::forceWindowCenterCurveProximity() ? wallWidth : roughWidth;

    bool leftWall = false;
    const double spaceDistance = centre->distanceTo(location);
    // The distance in space is tested first; the flattened one can just keep the entity where it
    // is. With a limit of 200, a location 300 off along the entity's z axis and 100 off in its
    // plane is about 316 away in space, but the flat distance of 100 holds it on its wall.
    if (limit <= spaceDistance) {
        // The distance seen in the entity's own plane.
        const ZyGeMatrix3d toEntity = data.matrix().inverse();
        ZyGePoint3d flatPoint = location;
        flatPoint.transformBy(toEntity);
        flatPoint.z = 0.0;
        std::unique_ptr<ZyGeCurve3d> flatCentre(static_cast<ZyGeCurve3d*>(centre->copy().release()));
        flatCentre->transformBy(toEntity);
        const std::unique_ptr<ZyGeEntity3d> flattened = flatCentre->orthoProject(ZyGePlane::kXYPlane);
        const auto* flatCurve = dynamic_cast<const ZyGeCurve3d*>(flattened.get());
        leftWall = flatCurve != nullptr && limit <= flatCurve->distanceTo(flatPoint);
    }
    ZyDbObjectId targetId = currentId;
    if (leftWall) {
        const ZyDbObjectId nearest = findNearestWall(location, database, blockId, groupId, currentId);
        targetId = nearest.isNull() ? currentId : nearest;
    }

    if (targetId != currentId) {
        bool reverse = false;
        {
            ZyDbObjectPointer<KalDbWall> target(targetId, ZyDb::kForRead);
            const std::unique_ptr<ZyGeCurve3d> targetBase = target ? target->baseCurve(false) : nullptr;
            if (targetBase != nullptr && currentBase != nullptr) {
                // The old wall's tangent is taken where the entity was and the new wall's where it
                // goes, which matters on curved walls. If either is missing, the flips stay as
                // they are.
                const std::optional<ZyGeVector3d> from = tangentNear(*currentBase, data.origin);
                const std::optional<ZyGeVector3d> to = tangentNear(*targetBase, location);
                if (from && to) {
                    const double angle = from->angleTo(*to);
                    reverse = angle >= kOppositeFrom && angle <= kOppositeTo;
                }
            }
        }
        // The wall being left is reported to the relation graph by its saved id before the
        // reference moves to the new wall.
        if (KalObjRelGraph* graph = KalObjRelGraph::forDatabase(database)) {
            graph->updateNextChance(currentId);
        }
        ZyDbObject* anchor = dbParent();
        const Hosk::ErrorStatus upgrade = anchor != nullptr ? anchor->upgradeOpen() : Hosk::eOk;
        // An anchor already open for write is as good as one just upgraded, and so is having no
        // parent object. If the upgrade fails, the reference and flips stay untouched and the
        // entity is placed on its old wall.
        if (upgrade == Hosk::eOk || upgrade == Hosk::eWasOpenForWrite) {
            setSingleReference(targetId);
            // Changing both flips together amounts to a half turn in plan, which cancels the
            // opposite run of the new wall. Changing one alone would mirror the entity.
            if (reverse) {
                setFlipX(!flipX());
                setFlipY(!flipY());
            }
            // Just an upgrade made here is undone; an anchor that was open for write before stays
            // so for its caller.
            if (anchor != nullptr && upgrade == Hosk::eOk) {
                static_cast<void>(anchor->downgradeOpen());
            }
        }
        if (data.entity != nullptr) {
            data.entity->recordReferencesModified();
        }
    }
    currentBase.reset();
    // This comes last so that the base places the entity with the new reference and flips already
    // set.
    return KalImpAnchorEntToCurve::setLocation(location, data, keepInside);
}

ZyDbObjectId KalImpAnchorEntToWall::findNearestWall(const ZyGePoint3d& point, ZyDbDatabase* database,
                                                    ZyDbObjectId ownerBlockId, ZyDbObjectId cleanupGroupDefId,
                                                    ZyDbObjectId currentWallId)
{
    // A null id means that no wall was found; both callers then keep the current one.
    KalWallPlanIndex* index = KalWallPlanIndex::forDatabase(database);
    if (index == nullptr) {
        return ZyDbObjectId::kNull;
    }
    double baseZ = 0.0;
    double lowest = 0.0;
    double highest = 0.0;
    {
        ZyDbObjectPointer<KalDbWall> current(currentWallId, ZyDb::kForRead);
        // If the current wall cannot be opened, its base elevation and heights count as 0 in the
        // height test.
        if (current) {
            baseZ = current->location().z;
            current->getMinAndMaxHeight(lowest, highest);
        }
    }
    WallFilter filter(ownerBlockId, cleanupGroupDefId, baseZ, lowest, highest);

    // The best so far: its distance and whether it is the current wall taken without passing the filters, which
    // loses a tie to any admitted wall. Admitted walls at one distance come in handle order.
    ZyDbObjectId best;
    double bestDistance = 0.0;
    bool bestIsFallback = false;
    const auto consider = [&](ZyDbObjectId wallId, double distance, bool fallback) {
        // Distances are compared exactly, so the result does not depend on the order of visits. If
        // the current wall, refused by the filters, and an admitted wall both lie at 120, the
        // admitted one wins; between two admitted walls at 120, the lower id wins.
        const bool better = best.isNull() || distance < bestDistance ||
                            (distance == bestDistance && bestIsFallback && !fallback) ||
                            (distance == bestDistance && bestIsFallback == fallback && wallId < best);
        if (better) {
            best = wallId;
            bestDistance = distance;
            bestIsFallback = fallback;
        }
    };
    bool currentAdmitted = false;
    index->visitNearest(ZyGePoint2d(point.x, point.y), [&](ZyDbObjectId wallId, double boxDistance) {
        // The stop needs boxes to come nearest first and no box to lie farther away than its wall.
        // With a best of 150, a box at 150 is still looked at because it may hold a tie, and one
        // at 151 ends the search.
        if (!best.isNull() && boxDistance > bestDistance) {
            return false;
        }
        ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead);
        if (!wall || !filter.admits(*wall.object(), point)) {
            return true;
        }
        // This is noted even when the wall yields no distance, so that the step after the search
        // does not try it again.
        currentAdmitted = currentAdmitted || wallId == currentWallId;
        if (const std::optional<double> distance = planDistance(*wall.object(), point)) {
            consider(wallId, *distance, false);
        }
        return true;
    });
    // The current wall is tried here if the search refused it or never reached it, so it can still
    // be the answer when nothing else qualifies.
    if (!currentAdmitted) {
        ZyDbObjectPointer<KalDbWall> current(currentWallId, ZyDb::kForRead);
        if (current) {
            // Admitted but beyond where the search stopped, it could not have won; otherwise it comes last.
            const bool admitted = filter.admits(*current.object(), point);
            if (const std::optional<double> distance = planDistance(*current.object(), point)) {
                consider(currentWallId, *distance, !admitted);
            }
        }
    }
    return best;
}

Hosk::ErrorStatus KalImpAnchorEntToWall::mirrorParams(bool hostMirrored, KalDbGeo* entity,
                                                      const ZyGeMatrix3d& transform)
{
    // When the wall is mirrored along with the entity, the host stays the same and no search is
    // needed.
    if (hostMirrored) {
        return KalImpAnchorEntToCurve::mirrorParams(true, entity, transform);
    }
    const ZyDbObjectId currentId = curveId();
    ZyDbDatabase* database = nullptr;
    ZyDbObjectId blockId;
    ZyDbObjectId groupId;
    {
        const KalDbWall* wall = wallOf(referencedCurve());
        if (wall == nullptr) {
            return Hosk::eInvalidInput;
        }
        const KalImpWall* wallImp = wall->impAsIs<KalImpWall>();
        database = wall->database();
        blockId = wall->blockId();
        groupId = wallImp->cleanupGroupDefId();
    }
    if (entity == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The search starts from where the mirrored entity will lie, not from where it is now.
    ZyGePoint3d mirrored = entity->impAsIs<KalImpGeo>()->location();
    mirrored.transformBy(transform);
    const ZyDbObjectId nearest = findNearestWall(mirrored, database, blockId, groupId, currentId);
    const ZyDbObjectId targetId = nearest.isNull() ? currentId : nearest;

    std::optional<ZyGeVector3d> tangent;
    ZyGeVector3d targetNormal;
    if (targetId != currentId) {
        ZyDbObjectPointer<KalDbWall> target(targetId, ZyDb::kForRead);
        const std::unique_ptr<ZyGeCurve3d> base = target ? target->baseCurve(false) : nullptr;
        if (base != nullptr) {
            tangent = tangentNear(*base, mirrored);
            targetNormal = target->normal();
        }
    }
    // The tangent is empty when the wall stays the same or the new one gives no direction; the
    // base then does the mirroring and the reference is kept.
    if (!tangent) {
        return KalImpAnchorEntToCurve::mirrorParams(false, entity, transform);
    }
    // This is the wall's sideways direction: a normal of (0, 0, 1) and a tangent of (1, 0, 0) give
    // (0, 1, 0).
    const ZyGeVector3d across = targetNormal.crossProduct(*tangent);
    const KalImpGeo* placed = entity->impAsIs<KalImpGeo>();
    ZyGeVector3d xDir = placed->xDir();
    ZyGeVector3d yDir = placed->yDir();
    xDir.transformBy(transform);
    yDir.transformBy(transform);
    // Taking out the present flip first makes the test below right for both states. If the
    // mirrored x axis is (-1, 0, 0) and the tangent (1, 0, 0), an unflipped anchor gets -1 and
    // becomes flipped, while a flipped one gets 1 and stays flipped.
    if (flipX()) {
        xDir = -xDir;
    }
    if (flipY()) {
        yDir = -yDir;
    }
    // An angle strictly between 90 and 270 degrees is a negative cosine.
    if (xDir.dotProduct(*tangent) < 0.0) {
        setFlipX(!flipX());
    }
    // The y axis is judged on its own, since a mirroring can reverse one axis and leave the other.
    if (yDir.dotProduct(across) < 0.0) {
        setFlipY(!flipY());
    }
    if (KalObjRelGraph* graph = KalObjRelGraph::forDatabase(database)) {
        graph->updateNextChance(currentId);
    }
    // The flips are already settled against the new wall, so the base's mirroring is not run after
    // this.
    setSingleReference(targetId);
    entity->recordReferencesModified();
    return Hosk::eOk;
}

// Writing and reading name the same base class and must be changed together, or stored anchors no
// longer read back.
Hosk::ErrorStatus KalImpAnchorEntToWall::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpAnchorEntToCurve>(this, filer);
}

Hosk::ErrorStatus KalImpAnchorEntToWall::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpAnchorEntToCurve>(this, filer);
}

Hosk::ErrorStatus KalImpAnchorEntToWall::audit(ZyDbAuditInfo* info)
{
    return KalImpAnchorEntToCurve::audit(info);
}
