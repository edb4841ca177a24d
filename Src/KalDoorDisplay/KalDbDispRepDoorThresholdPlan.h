// The threshold plan display of doors: the outlines of a door's two thresholds, A beyond the frame's face at
// its depth and B before its face at 0. Each runs from the frame through the wall to the wall's face and there
// becomes a nosing that stands out from the face by its depth and reaches past the rough opening by its
// extension. Only lines are drawn, nothing of the door itself, and the display offers no snap points.
#pragma once

#include "KalOpeningDisplay/KalDbDispRepOpeningBase.h"

#include "Display/KalDispRepTData.h"

class KalDbDispPropsDoorThresholdPlan;
class KalDbDoor;
class KalDbDoorStyle;
class KalDispCompEnt;

class KalDispRepTDataDoorThresholdPlan : public KalDispRepTData {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTDataDoorThresholdPlan);

    KalDispRepTDataDoorThresholdPlan() = default;
    ~KalDispRepTDataDoorThresholdPlan() override;

    KalStreamHosk* stream = nullptr;
    const KalDbDoor* door = nullptr;
    // Open for read from preDraw to postDraw.
    KalDbDoorStyle* doorStyle = nullptr;
    KalDbDispPropsDoorThresholdPlan* dispProps = nullptr;
    const KalDispCompEnt* thresholdA = nullptr;
    const KalDispCompEnt* thresholdB = nullptr;
    const KalDispCompEnt* thresholdAAboveCutPlane = nullptr;
    const KalDispCompEnt* thresholdBAboveCutPlane = nullptr;
    const KalDispCompEnt* thresholdABelowCutPlane = nullptr;
    const KalDispCompEnt* thresholdBBelowCutPlane = nullptr;
    Kal::EntityPositionWithRespectToCutPlane cutPlanePosition = Kal::kPositionCut;
};

class KalDbDispRepDoorThresholdPlan : public KalDbDispRepOpeningBase {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepDoorThresholdPlan);

    KalDbDispRepDoorThresholdPlan() = default;
    ~KalDbDispRepDoorThresholdPlan() override;

    const ZyRxClass* worksWith() const override;
    const ZyRxClass* displayPropsClass() const override;
    const ZyRxClass* transientDataType() const override;
    void viewTypeDisplayName(KalRmCString& name) const override;
    // No snap points of its own.
    [[nodiscard]] Hosk::ErrorStatus getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                                                          std::int64_t gsSelectionMark, const ZyGePoint3d& pickPoint,
                                                          const ZyGePoint3d& lastPoint,
                                                          const ZyGeMatrix3d& viewTransform,
                                                          std::vector<ZyGePoint3d>& snapPoints) const override;

    // eInvalidInput when the opening base refuses, the entity is no door or its style does not open.
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    // False without door or style, or for a position that shows nothing.
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    // Lays the thresholds onto the base plane of the wall.
    ZyGeVector3d getProjectionVector(const KalDbOpeningBase& opening) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
