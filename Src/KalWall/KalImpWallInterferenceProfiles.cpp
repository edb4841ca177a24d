// The plan outlines of the entities that interfere with a wall, at a plan elevation: an opening that the wall
// does not host cuts by its own plan outline where it spans the elevation; every other entity, and an opening
// in this wall, by the slice of its solid. Each outline's edges carry the record's marker, and each outline the
// kind of its record's effect on the shrink-wrap.
#include "KalWall/KalImpWall.h"

#include "KalOpening/KalDbOpeningBase.h"
#include "KalWallCustomGeometry/KalWallInterference.h"
#include "KalWallPlan/KalWallPlanProfiles.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Anchors/KalDbAnchor.h"
#include "Modeler/KalModelerUtils.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"

#include "ZyDb3dSolid.h"
#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGePlane.h"

#include <cmath>

namespace {

// An opening cuts as deep as this many widths of the wall.
constexpr double kOpeningCutDepthInWidths = 4.0;
// The markers of interference edges: 200 + n in outlines made for a neighbour, 100 + n otherwise.
constexpr std::int32_t kOwnInterferenceMarker = 100;
constexpr std::int32_t kNeighbourInterferenceMarker = 200;

// Whether the opening is anchored to the wall: its anchor refers to the wall alone.
bool isAnchoredTo(const KalDbOpeningBase& opening, ZyDbObjectId wallId)
{
    KalDbAnchor* anchor = opening.openAnchor();
    if (anchor == nullptr) {
        return false;
    }
    const auto* toRef = KalDbAnchorToRef::cast(anchor);
    const bool anchored = toRef != nullptr && toRef->singleReferenceId() == wallId;
    opening.closeAnchor(anchor);
    return anchored;
}

} // namespace

void KalImpWall::getInterferingCutProfiles(KalPlanProfileList& profiles, std::vector<ZyDbObjectId>& entityIds,
                                           double elevation, double cutPlaneElevation, InterferenceContext context,
                                           const KalDbWallStyle* style, const ZyGeMatrix3d& inverseEcs,
                                           bool alwaysCutBelowOpenings, bool alwaysCutBelowOpeningsAbove) const
{
    const ZyDbObject* wall = dbParent();
    // The plan's coordinates: the wall's own, at the elevation.
    ZyGeMatrix3d toPlan;
    toPlan.setToTranslation(ZyGeVector3d(0.0, 0.0, -elevation));
    toPlan = toPlan * inverseEcs;
    const ZyGeMatrix3d planSystem = toPlan.inverse();
    ZyGePoint3d planOrigin = ZyGePoint3d::kOrigin;
    ZyGeVector3d planNormal = ZyGeVector3d::kZAxis;
    const ZyGePlane cutPlane(planOrigin.transformBy(planSystem), planNormal.transformBy(planSystem));
    for (int index = 0; index < interferingEntityCount(); ++index) {
        const KalWallInterference* record = getInterferingEntityAt(index);
        if (record == nullptr) {
            continue;
        }
        const bool additive = record->shrinkWrapEffect() == KalWallInterference::kShrinkWrapAdditive;
        if (context != kPlanDisplayInterference && !additive) {
            continue;
        }
        std::vector<ZyDbObjectId> path;
        static_cast<void>(record->entityBlockRefPath(path));
        const ZyDbObjectId entityId = record->entityId();
        ZyDbObjectPointer<ZyDbEntity> entity(entityId, ZyDb::kForRead);
        const Hosk::ErrorStatus openStatus = entity.openStatus();
        const bool isSolid = ZyDb3dSolid::cast(entity.object()) != nullptr ||
                             (!entityId.isNull() && entityId.objectClass() != nullptr &&
                              entityId.objectClass()->isDerivedFrom(ZyDb3dSolid::desc()));
        std::unique_ptr<KalGeProfile> outline;
        bool sliceBody = true;
        if (openStatus == Hosk::eOk) {
            if (const auto* opening = KalDbOpeningBase::cast(entity.object());
                opening != nullptr && !additive && (wall == nullptr || !isAnchoredTo(*opening, wall->objectId()))) {
                ZyGePoint3d location = opening->location();
                const double bottom = location.transformBy(inverseEcs).z;
                const double top = bottom + opening->height();
                if (!includeOpeningCut(bottom, top, alwaysCutBelowOpenings, alwaysCutBelowOpeningsAbove, elevation,
                                       cutPlaneElevation)) {
                    continue;
                }
                double depth = style != nullptr ? style->width(instanceWidth()) : 1.0;
                if (std::fabs(depth) <= ZyGeContext::gTol.equalPoint()) {
                    depth = 1.0;
                }
                outline = opening->getCutProfile(kOpeningCutDepthInWidths * depth, false, true, ZyDbObjectId());
                if (outline != nullptr) {
                    sliceBody = false;
                    outline->transformBy(inverseEcs * opening->ecs());
                    if (!outline->rings().empty() && outline->rings().front()->area() < 0.0) {
                        outline->rings().front()->reverse();
                    }
                }
            }
        } else {
            // An entity that does not open still cuts by its stored solid when it is a solid, or when a block
            // reference that showed it is gone.
            const bool keep = isSolid || (openStatus == Hosk::eNullObjectId && record->isFromBlockReference());
            if (!keep) {
                continue;
            }
        }
        if (sliceBody) {
            Moldex::Body body;
            if (record->body(body) == Hosk::eOk && !body.isEmpty()) {
                outline = KalModelerUtils::getBodySlice(body, cutPlane, toPlan);
            }
        }
        if (outline == nullptr || outline->rings().empty()) {
            continue;
        }
        const std::int32_t marker =
            (context == kNeighbourShrinkWrapInterference ? kNeighbourInterferenceMarker : kOwnInterferenceMarker) +
            index;
        const int kind = additive ? KalWallPlanProfiles::kAdditiveInterference
                         : record->shrinkWrapEffect() == KalWallInterference::kShrinkWrapSubtractive
                             ? KalWallPlanProfiles::kSecondInterference
                             : KalWallPlanProfiles::kOtherInterference;
        profiles.append(KalWallPlanProfiles::markedCopy(*outline, marker), kind);
        entityIds.push_back(entityId);
    }
}
