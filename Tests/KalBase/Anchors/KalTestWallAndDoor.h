// A wall and a door standing for the module's: a wall with a straight or arc centre curve, a width and a
// height, which runs the other way when it is mirrored so that its sides stay; a door with a fixed box; and a
// curve anchor that measures the wall's width and height.
#pragma once

#include "Anchors/KalDbAnchor.h"
#include "Anchors/KalImpAnchorEntToCurve.h"
#include "Objects/KalDbGeo.h"

#include "ZyGePoint3d.h"

class KalDbTestWall : public KalDbGeo {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestWall);

    ZyGePoint3d start;
    ZyGePoint3d end{1.0, 0.0, 0.0};
    // Zero for a straight wall; otherwise the centre of its arc, run counter-clockwise from start to end.
    double arcRadius = 0.0;
    ZyGePoint3d arcCentre;
    double width = 200.0;
    double height = 3000.0;

    std::unique_ptr<ZyGeCurve3d> getBaseCurve() const override;
    [[nodiscard]] Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

class KalDbTestDoor : public KalDbGeo {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestDoor);
    [[nodiscard]] Hosk::ErrorStatus getLocalExtents(ZyDbExtents& extents) const override;
};

class KalImpTestWallAnchor : public KalImpAnchorEntToCurve {
public:
    KAL_DECLARE_MEMBERS(KalImpTestWallAnchor);
    double curveWidth(const ZyDbCurve* host) const override;
    double curveThickness(const ZyDbCurve* host) const override;
};

class KalDbTestWallAnchor : public KalDbAnchorEntToCurve {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestWallAnchor);
    KalDbTestWallAnchor();
};
