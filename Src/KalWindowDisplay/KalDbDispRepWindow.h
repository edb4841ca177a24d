// The base of every window display. Before drawing it gathers the window, its style, the display properties in
// effect and every size and material into the draw data; drawing tells an ordinary window from a corner window,
// which is drawn as one leg on each of its two walls and the frame at the corner, and dispatches on the style's
// window type to one operation per type, which the concrete displays override.
#pragma once

#include "KalOpeningDisplay/KalDbDispRepOpeningBase.h"
#include "KalUtilities/KalArch.h"
#include "KalWindowDisplay/KalWindowTypeDraws.h"

#include <memory>
#include <string>
#include <vector>

class KalDbWindow;
class KalDispRepTDataWindow;
class KalGiDispCompSharable;
class KalGiDispRepSharable;
class KalWindowWallCornerInfo;

class KalDbDispRepWindow : public KalDbDispRepOpeningBase {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepWindow);

    KalDbDispRepWindow();
    ~KalDbDispRepWindow() override;

    const ZyRxClass* worksWith() const override;
    const ZyRxClass* displayPropsClass() const override;
    const ZyRxClass* transientDataType() const override;

    // eInvalidInput when the opening base refuses, the entity is no window or its style does not open.
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    // A corner window without its corner, or one not ready to be drawn, draws nothing, not even custom blocks.
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    // The window's width on its baseline with a tick at each end, then the standard sign.
    void drawBrokenSymbol(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    // The display's sharable of the representation, or of the frame, sash or glass component named (in any letter
    // case), handed the draw data, when the draw's stream shares geometry; none for a corner window, whose corner
    // no variable describes, nor for a display made without sharables.
    KalGiDispRepSharable* getDispRepSharable(KalDispRepTData* data) const override;
    KalGiDispCompSharable* getDispCompSharable(const KalRmCString& componentName, KalDispRepTData* data) const override;

    // Where display properties of the object may live: a window and then its style, or a style alone.
    void displayPropsLocations(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                               std::vector<std::wstring>& names) const override;
    // The same for any representation of the kind.
    static void displayPropsLocationsOf(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                                        std::vector<std::wstring>& names);

    // Calls the operation of the type; a type above the last draws nothing.
    virtual void draw(KalArch::WindowType type, KalDispRepTData& data) const;
    virtual void drawWindowTypeIndependentCustomBlocks(KalDispRepTData& data) const;
    // Drawn as a picture window here.
    virtual void drawTypeCustom(KalDispRepTData& data) const;
    virtual void drawTypePicture(KalDispRepTData& data) const;
    virtual void drawTypeSingleHung(KalDispRepTData& data) const;
    virtual void drawTypeDoubleHung(KalDispRepTData& data) const;
    virtual void drawTypeAwning(KalDispRepTData& data) const;
    virtual void drawTypeCasement(KalDispRepTData& data) const;
    virtual void drawTypeGlider(KalDispRepTData& data) const;
    virtual void drawTypeTransom(KalDispRepTData& data) const;
    // The frame alone here.
    virtual void drawTypePassThrough(KalDispRepTData& data) const;
    virtual void drawTypeSingleCasement(KalDispRepTData& data) const;
    virtual void drawTypeSingleHopper(KalDispRepTData& data) const;
    virtual void drawTypeSingleAwning(KalDispRepTData& data) const;
    virtual void drawTypeVerticalPivot(KalDispRepTData& data) const;
    virtual void drawTypeHorizontalPivot(KalDispRepTData& data) const;
    virtual void drawTypeUnevenSingleHung(KalDispRepTData& data) const;
    virtual void drawTypeUnevenDoubleHung(KalDispRepTData& data) const;
    virtual void drawFrame(KalDispRepTData& data) const;
    // False without window or style, or for a width or height below the loose tolerance.
    virtual bool drawNormal(KalStreamHosk* stream, KalDispRepTData& data) const;
    // The leg on the window's own wall, the leg on the connected wall and the corner frame, all three always;
    // true when all three were.
    virtual bool drawCorner(KalStreamHosk* stream, KalDispRepTData& data,
                            const KalWindowWallCornerInfo& cornerInfo) const;
    virtual bool drawOnCurrentWall(KalStreamHosk* stream, KalDispRepTData& data,
                                   const KalWindowWallCornerInfo& cornerInfo) const;
    virtual bool drawOnConnectedWall(KalStreamHosk* stream, KalDispRepTData& data,
                                     const KalWindowWallCornerInfo& cornerInfo) const;
    virtual bool drawCornerFrame(KalStreamHosk* stream, KalDispRepTData& data,
                                 const KalWindowWallCornerInfo& cornerInfo) const;

    // The corner that the window turns, owned by the window; null for an ordinary window.
    static const KalWindowWallCornerInfo* cornerInfoOf(const KalDbWindow& window);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    // What a display that shares geometry shares: the whole representation, and its frame, sash and glass, each
    // a sharable of its own class named for what it draws.
    struct Sharables {
        std::unique_ptr<KalGiDispRepSharable> representation;
        std::unique_ptr<KalGiDispCompSharable> frame;
        std::unique_ptr<KalGiDispCompSharable> sash;
        std::unique_ptr<KalGiDispCompSharable> glass;
    };
    explicit KalDbDispRepWindow(Sharables sharables);

private:
    Sharables m_sharables;
};
