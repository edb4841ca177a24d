// The threshold plan display of doors: the outlines of a door's two thresholds, A beyond the frame's face at
// its depth and B before its face at 0. Each runs from the frame through the wall to the wall's face and there
// becomes a nosing that stands out from the face by its depth and reaches past the rough opening by its
// extension. Only lines are drawn, nothing of the door itself, and the display offers no snap points.
#pragma once

#include "KalOpeningDisplay/KalDbDispRepOpeningSillPlan.h"

class KalDbDoor;
class KalDbDoorStyle;

class KalDispRepTDataDoorThresholdPlan : public KalDispRepTDataOpeningSillPlan {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTDataDoorThresholdPlan);

    KalDispRepTDataDoorThresholdPlan() = default;
    ~KalDispRepTDataDoorThresholdPlan() override;

    const KalDbDoor* door = nullptr;
    // Open for read from preDraw to postDraw.
    KalDbDoorStyle* doorStyle = nullptr;
};

class KalDbDispRepDoorThresholdPlan : public KalDbDispRepOpeningSillPlan {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepDoorThresholdPlan);

    KalDbDispRepDoorThresholdPlan() = default;
    ~KalDbDispRepDoorThresholdPlan() override;

    const ZyRxClass* worksWith() const override;
    const ZyRxClass* displayPropsClass() const override;
    const ZyRxClass* transientDataType() const override;
    void viewTypeDisplayName(KalRmCString& name) const override;
    // A door and then its style, or a style alone.
    void displayPropsLocations(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                               std::vector<std::wstring>& names) const override;

    // eInvalidInput when the opening base refuses, the entity is no door or its style does not open.
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    // False without door or style, or for a position that shows nothing.
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
