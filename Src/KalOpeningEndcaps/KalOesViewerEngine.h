// Shows an opening endcap style: a short sample wall with one bare opening whose anchor carries the style,
// sized from the wall style's width so that the endcaps read well, drawn through the wall's own display.
//
// The sample wall and opening are real objects of the drawing, in model space, kept erased while no engine
// uses them so that they never show in the drawing. The first engine of a drawing owns them for writing; later
// ones share them read-only. Nothing an engine does is recorded for undo.
#pragma once

#include "KalOpeningEndcaps/KalOesCaps.h"

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

class KalDbOpening;
class KalDbOpeningEndcapStyle;
class KalDbWall;
class KalStreamHosk;
class ZyDbDatabase;
class ZyDbObject;

class KalOesViewerEngine {
public:
    // The sample's measures as factors of the sample wall's width.
    static constexpr double sampleWallLength() { return 15.0; }
    static constexpr double sampleWallHeight() { return 6.5; }
    static constexpr double sampleOpeningWidth() { return 5.0; }
    static constexpr double sampleOpeningHeight() { return 4.0; }
    static constexpr double sampleAnchorZPos() { return 1.5; }
    static constexpr double sampleAnchorXPos() { return 5.0; }

    KalOesViewerEngine(ZyDbObjectId openingEndcapStyleId, ZyDbObjectId wallStyleId, ZyDbDatabase* database);
    ~KalOesViewerEngine();
    KalOesViewerEngine(const KalOesViewerEngine&) = delete;
    KalOesViewerEngine& operator=(const KalOesViewerEngine&) = delete;

    bool isInitialized() const { return m_database != nullptr && m_wall != nullptr && m_opening != nullptr; }
    [[nodiscard]] Hosk::ErrorStatus init();
    [[nodiscard]] Hosk::ErrorStatus setOes(ZyDbObjectId openingEndcapStyleId);
    [[nodiscard]] Hosk::ErrorStatus setWs(ZyDbObjectId wallStyleId);
    // eNotInitialised, with the defect sign drawn, when there is nothing to draw.
    [[nodiscard]] Hosk::ErrorStatus draw(KalStreamHosk* stream);

    // The wall style that shows the style best: one that refers to it, else the first with as many components
    // as its endcap styles have caps, else the last wall style, else the drawing's standard one.
    static ZyDbObjectId sBestWallStyleFor(const KalDbOpeningEndcapStyle& style);
    static ZyDbObjectId sGetBestWallstyleFromRelGraph(const KalDbOpeningEndcapStyle& style);
    // The caps of the style's endcap style with the most caps; the first wins a tie.
    static void sGetEcWithHighestCapCount(const KalDbOpeningEndcapStyle& style, KalOesCapMap& caps);
    [[nodiscard]] static Hosk::ErrorStatus sCreateSampleEntitiesFor(ZyDbDatabase* database);
    // Erases the object when asked, upgrading its open for that, then closes it.
    static void sCloseAndErase(ZyDbObject* object, bool erase);

private:
    bool isOnlyEngine() const;
    [[nodiscard]] Hosk::ErrorStatus openSampleEntities(bool forWrite);
    [[nodiscard]] Hosk::ErrorStatus setAnchorOverride();
    [[nodiscard]] Hosk::ErrorStatus adjustSampleDimensionsToWallstyle();
    [[nodiscard]] Hosk::ErrorStatus setWallStyle();

    ZyDbObjectId m_openingEndcapStyleId;
    ZyDbObjectId m_wallStyleId;
    ZyDbDatabase* m_database;
    KalDbWall* m_wall = nullptr;       // open while the engine lives
    KalDbOpening* m_opening = nullptr; // open while the engine lives
    bool m_borrowed = false;           // the samples are the owning engine's opens, not this engine's
};
