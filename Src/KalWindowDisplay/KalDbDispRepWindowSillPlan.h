// The sill plan display of windows: in plan, the outlines of the window's two sills, A beyond the frame's face
// at its depth and B before its face at 0, each from the frame through the wall to its face and there a nosing
// that stands out from the face and reaches past the rough opening. It draws nothing of the window itself and
// offers no snap points.
#pragma once

#include "KalOpeningDisplay/KalDbDispRepOpeningSillPlan.h"

#include <string>
#include <vector>

class KalDbWindow;
class KalDbWindowStyle;
class KalWindowWallCornerInfo;

class KalDispRepTDataWindowSillPlan : public KalDispRepTDataOpeningSillPlan {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTDataWindowSillPlan);

    KalDispRepTDataWindowSillPlan() = default;
    ~KalDispRepTDataWindowSillPlan() override;

    const KalDbWindow* window = nullptr;
    // Open for read from preDraw to postDraw.
    KalDbWindowStyle* style = nullptr;
    // Owned by the window; null for an ordinary window.
    const KalWindowWallCornerInfo* cornerInfo = nullptr;
    double cornerFrameWidth = 0.0;
    // Whether the leg on the window's own wall is being drawn.
    bool onCurrentWall = true;
    // The window's frame depth, or the connected wall's width for its leg on that wall.
    double frameDepth = 0.0;
};

class KalDbDispRepWindowSillPlan : public KalDbDispRepOpeningSillPlan {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepWindowSillPlan);

    KalDbDispRepWindowSillPlan() = default;
    ~KalDbDispRepWindowSillPlan() override;

    const ZyRxClass* worksWith() const override;
    const ZyRxClass* displayPropsClass() const override;
    const ZyRxClass* transientDataType() const override;
    // The sill plan view.
    void viewTypeDisplayName(KalRmCString& name) const override;
    // eInvalidInput when the opening base refuses, the entity is no window or its style does not open.
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    // A corner window without its corner draws nothing.
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;

    // Where display properties of the object may live: a window and then its style, or a style alone.
    void displayPropsLocations(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                               std::vector<std::wstring>& names) const override;

    // Both sills in the window's coordinates; false without window or style, or for a position that shows
    // nothing.
    virtual bool drawNormal(KalDispRepTDataWindowSillPlan& data) const;
    // The sills of each leg of a corner window, each under the mask of its wall; true when both were drawn.
    virtual bool drawCorner(KalDispRepTDataWindowSillPlan& data, const KalWindowWallCornerInfo& cornerInfo) const;
    virtual bool drawOnCurrentWall(KalDispRepTDataWindowSillPlan& data,
                                   const KalWindowWallCornerInfo& cornerInfo) const;
    // Turned onto the connected wall; with the wall's depth the frame there is as deep as that wall.
    virtual bool drawOnConnectedWall(KalDispRepTDataWindowSillPlan& data,
                                     const KalWindowWallCornerInfo& cornerInfo) const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
