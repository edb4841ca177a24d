// The anchor of an entity to a wall: the curve anchor of the base library with the wall's centre curve as its
// curve and the wall's width and base height as the curve's width and thickness.
//
// An entity moved away from its wall is re-hosted on the nearest suitable wall (same block, a cleanup group
// that admits it, a visible layer, a height range that holds it), with its flips reversed when the new wall
// runs the other way. A mirrored entity looks for the wall nearest to its image and keeps its facing.
#pragma once

#include "Anchors/KalImpAnchorEntToCurve.h"

#include "ZyDbObjectId.h"
#include "ZyGePoint3d.h"

class ZyDbDatabase;

class KalImpAnchorEntToWall : public KalImpAnchorEntToCurve {
public:
    KAL_DECLARE_MEMBERS(KalImpAnchorEntToWall);

    // The hooks: an opening's own box, the wall's centre curve, its width and base height.
    [[nodiscard]] Hosk::ErrorStatus getEntityExtents(const KalDbGeo* entity, ZyDbExtents& extents) const override;
    std::unique_ptr<ZyGeCurve3d> getAnchorBaseCurve(const ZyDbCurve* host) const override;
    double curveWidth(const ZyDbCurve* host) const override;
    double curveThickness(const ZyDbCurve* host) const override;

    // Places the entity with the box kept within the wall's curve.
    [[nodiscard]] Hosk::ErrorStatus setLocation(const ZyGePoint3d& location, KalEcsData& data) override;
    // Places the entity at the point, first moving it to the nearest suitable wall when the point lies the
    // proximity limit or more away from its wall's centre curve. eInvalidInput when the wall cannot be opened.
    [[nodiscard]] virtual Hosk::ErrorStatus setLocation(const ZyGePoint3d& location, KalEcsData& data, bool keepInside);
    [[nodiscard]] Hosk::ErrorStatus mirrorParams(bool hostMirrored, KalDbGeo* entity,
                                                 const ZyGeMatrix3d& transform) override;

    // The admissible wall nearest to the point in plan, or null. Admissible: in the block, in the cleanup group
    // or one that admits foreign anchored objects, on a layer neither off nor frozen, and holding the point's
    // height; the current wall always is. Ties go to the wall that comes first in the drawing.
    static ZyDbObjectId findNearestWall(const ZyGePoint3d& point, ZyDbDatabase* database, ZyDbObjectId ownerBlockId,
                                        ZyDbObjectId cleanupGroupDefId, ZyDbObjectId currentWallId);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
};
