// The display of edit profiles, in every view: the profile in its own plane, its visible edges as the
// entity component, the edges it marks invisible as their own component, a hatch over the whole profile, and
// then whatever the running editor draws beside the profile, in the same plane.
#pragma once

#include "Display/KalDbDispRep.h"
#include "Display/KalDispRepTData.h"

class KalDbDispPropsEditInPlaceProfile;

// What one draw of an edit profile keeps between preDraw, draw and postDraw. The editor's own graphics read
// the display properties from it.
class KalDispRepTDataEditInPlaceProfile : public KalDispRepTData {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTDataEditInPlaceProfile);

    KalDispRepTDataEditInPlaceProfile() = default;
    ~KalDispRepTDataEditInPlaceProfile() override;

    // Open for read from preDraw to postDraw; null when the properties could not be opened.
    KalDbDispPropsEditInPlaceProfile* displayProps = nullptr;
};

class KalDbDispRepEditInPlaceProfile : public KalDbDispRep {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepEditInPlaceProfile);

    KalDbDispRepEditInPlaceProfile() = default;
    ~KalDbDispRepEditInPlaceProfile() override;

    const ZyRxClass* worksWith() const override;
    const ZyRxClass* displayPropsClass() const override;
    const ZyRxClass* transientDataType() const override;

    // Refuses an entity that is not an edit profile, or properties that cannot be opened.
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
