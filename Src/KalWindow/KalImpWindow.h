// The data of a window: a wall-hosted opening filler that takes its kind, shape, frame and materials from a
// window style, and that may continue round the corner where its wall meets another (a corner window: a leg on
// its own wall and one on the connected wall, a measure type saying how the leg widths are taken, the angle of
// the corner and the end of the wall where the corner lies). Lengths are drawing units, angles radians.
#pragma once

#include "KalOpening/KalImpOpenFiller.h"
#include "KalWindow/KalWindowBodyCache.h"
#include "KalWindow/KalWindowWallCornerInfo.h"

#include "ZyDbObjectId.h"

#include <cstdint>
#include <memory>
#include <numbers>

class KalDbWindowStyle;
class KalRmCString;
class ZyDbDictionary;

class KalImpWindow : public KalImpOpenFiller {
public:
    KAL_DECLARE_MEMBERS(KalImpWindow);

    // How the leg widths of a corner window relate to its legs: each wall's corner extension added, the
    // widths as they are, or the extension taken off. Stored values.
    enum CornerWindowMeasureType : std::int32_t {
        kMeasureAddExtension = 0,
        kMeasureAsGiven = 1,
        kMeasureSubtractExtension = 2,
    };
    static constexpr std::int32_t kMeasureTypeCount = 3;

    // What a window falls back on when its style cannot be opened.
    static constexpr double kFallbackFrameWidth = 2.0;
    static constexpr double kFallbackFrameDepth = 3.0;
    // A new window's corner data.
    static constexpr double kDefaultLegWidth = 18.0;
    static constexpr double kDefaultCornerAngle = std::numbers::pi / 2.0;
    // The smallest corner angle that is not taken for none.
    static constexpr double kMinimumCornerAngle = 1e-8;

    // Where older drawings kept the corner data: the window's extension dictionary, first as six entries of one
    // text each, later as one xrecord.
    static constexpr const wchar_t* kLegacyCornerFlagKey = L"IsCornerWindow";
    static constexpr const wchar_t* kLegacyMeasureTypeKey = L"WidthMeasureFromInner";
    static constexpr const wchar_t* kLegacyWidth1Key = L"Width1";
    static constexpr const wchar_t* kLegacyWidth2Key = L"Width2";
    static constexpr const wchar_t* kLegacyCornerAngleKey = L"CornerAngle";
    static constexpr const wchar_t* kLegacyCornerAtStartKey = L"IsCornerAtWallStart";
    static constexpr const wchar_t* kCornerXrecordKey = L"KalCornerWindowXrecord";

    ZyDbObjectId styleId() const override { return m_styleId; }
    // eNullObjectId for a null id; an unchanged id does nothing.
    [[nodiscard]] Hosk::ErrorStatus setStyleId(ZyDbObjectId styleId) override;
    // As the filler's, but eInvalidInput when the style id does not name an object.
    [[nodiscard]] Hosk::ErrorStatus getMaterialLocations(std::vector<std::int32_t>& locations,
                                                         std::vector<ZyDbObjectId>& ids) const override;
    // The style, open in the mode (erased ones too), which the caller closes; null, with the failure reported,
    // when it does not open.
    KalDbWindowStyle* openWindowStyle(ZyDb::OpenMode mode) const;
    KalDbObject* openStyle(ZyDb::OpenMode mode) const override;

    double frameWidth() const override;
    // The style's, or the host wall's width when the style says so.
    double frameDepth() const override;
    bool frameFollowsWall() const override;
    // The height with the frame above and below, unless rough sizes are stored or the frame lies inside.
    double roughHeight() const override;

    // eInvalidInput, keeping the old rise, when the style's shape is not valid with the new one.
    [[nodiscard]] Hosk::ErrorStatus setRise(double rise) override;
    // The style's shape at the window's sizes and frame, with its custom profile; a plain rectangle without one.
    std::unique_ptr<KalOpenShape> openShape() const override;

    // The style's material of the component (1 frame to 4 muntins); null when the style does not open.
    ZyDbObjectId getMaterialId(int component) const;
    // The name of the window's material component that the display component of the window display shows: the
    // sash, frame or glass, and for the model displays also the muntins blocks of its properties. eNotApplicable,
    // leaving the name alone, for any other component; the open status when the display does not open as a
    // window display.
    [[nodiscard]] Hosk::ErrorStatus
    getObjectMaterialComponentNameForDisplayComp(ZyDbObjectId displayPropsId, ZyDbObjectId displayRepId,
                                                 const KalRmCString& displayComponentName,
                                                 KalRmCString& materialComponentName) const;

    bool getCornerWindowFlag() const { return m_isCornerWindow; }
    void setCornerWindowFlag(bool corner);
    std::int32_t cornerWindowWidthMeasureType() const { return m_measureType; }
    void setCornerWindowWidthMeasureType(std::int32_t type);
    void getCornerWindowLegWidths(double& width1, double& width2) const;
    // eInvalidInput, keeping both, when either is negative or within the tolerance of zero.
    [[nodiscard]] Hosk::ErrorStatus setCornerWindowLegWidths(double width1, double width2);
    // The angle of the corner the window turns now, else the stored one.
    void getCornerWindowAngle(double& angle) const;
    // eInvalidInput for an angle that is negative or no larger than the smallest corner angle.
    [[nodiscard]] Hosk::ErrorStatus setCornerWindowAngle(double angle);
    bool isCornerAtWallStart() const { return m_cornerAtWallStart; }
    void setIsCornerAtWallStart(bool atStart);
    bool isCornerWindowSample() const { return m_cornerWindowSample; }
    // A sample stands for a corner window by itself: it gets legs and a height of the drawing's units, and the
    // width of its two legs.
    void setToCornerWindowSample(bool sample);

    // Whether the window turns a wall corner now, with the corner; the information stays the window's and
    // lives until its caches are cleared. A sample answers its synthetic corner.
    bool isCornerWindow(const KalWindowWallCornerInfo*& info) const;
    // The corner that a window outside any wall stands for: its copy source's corner when that is a corner
    // window, else the synthetic one. Always true.
    bool getSampleCornerInfo(const KalWindowWallCornerInfo*& info) const;
    // The widths of the corner frame seen from outside on the current and the connected wall: the frame
    // with each wall's corner extension on both sides, or nothing for butt glazing.
    bool getOutsideCornerFrameWidth(double& currentWidth, double& connectedWidth) const;
    // The wall widths that a sample is drawn in: 150 mm or 6 inches in the drawing's unit.
    void getSampleWallWidthsForCornerWindow(double& currentWidth, double& connectedWidth) const;
    // Puts the corner on the corner of the walls again; false when it cannot.
    bool regenerateCornerWindow();

    // The connected wall of a corner window gets the cut folded about the corner; any other wall the plain cut.
    [[nodiscard]] Hosk::ErrorStatus getCutBody(Moldex::Body& body, double depth, bool inWorld,
                                               ZyDbObjectId wallId) const override;
    std::unique_ptr<KalGeProfile> getCutProfile(double depth, bool inWorld, bool wholeRoughOpening,
                                                ZyDbObjectId wallId) const override;

    // The bodies that the model display builds once and draws many times (KalWindowBodyCache).
    const Moldex::Body& body(KalArch::WindowBodyType kind, std::int32_t index) const;
    [[nodiscard]] Hosk::ErrorStatus getBody(KalArch::WindowBodyType kind, std::int32_t index, Moldex::Body& body) const;
    [[nodiscard]] Hosk::ErrorStatus calcBody(KalArch::WindowBodyType kind, std::int32_t index,
                                             Moldex::Body& body) const;
    [[nodiscard]] Hosk::ErrorStatus setBody(KalArch::WindowBodyType kind, std::int32_t index,
                                            std::unique_ptr<KalStorageBody> body);
    void setBodyDirty(KalArch::WindowBodyType kind, std::int32_t index) const;
    void setAllBodiesDirty() const;
    // What a body of the kind and index depends on: equal keys describe the same body.
    KalBodyCacheComplexKey bodyKey(KalArch::WindowBodyType kind, std::int32_t index) const;
    // Empties the body cache and drops both corner informations.
    void clearCache() const;
    void clearRegenCache() { clearCache(); }

    // Moves the corner data of an older drawing from the extension dictionary into the fields.
    [[nodiscard]] Hosk::ErrorStatus convertLegacyCornerData();
    // The oldest form: six text entries, read and taken out unless the xrecord is there. eInvalidInput for a
    // null dictionary.
    [[nodiscard]] Hosk::ErrorStatus promoteCornerWindowProperties(ZyDbDictionary* dictionary);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    // The style, and the connected wall of a corner window.
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    // A window without a style gets the drawing's standard window style.
    // The values of the registry section "Window"; nothing for a corner-window sample.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    // A mirrored corner window has its corner at the other end of the wall.
    [[nodiscard]] Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform) override;

protected:
    std::int32_t styleSummaryLabel() const override;
    ZyDbObjectId standardStyleId(ZyDbDatabase* database) const override;

private:
    // The corner of a window in a wall, built anew; null when the window turns none.
    std::unique_ptr<KalWindowWallCornerInfo> computeCornerInfo() const;
    // The corner that a sample stands for, from its stored legs and angle.
    std::unique_ptr<KalWindowWallCornerInfo> createSampleCornerInfo() const;
    const KalWindowWallCornerInfo* sampleCornerInfo() const;
    ZyDbObjectId m_styleId;
    bool m_isCornerWindow = false;
    std::int32_t m_measureType = kMeasureAddExtension;
    double m_width1 = kDefaultLegWidth;
    double m_width2 = kDefaultLegWidth;
    double m_cornerAngle = kDefaultCornerAngle;
    bool m_cornerAtWallStart = true;
    bool m_cornerWindowSample = false;
    mutable KalWindowBodyCache m_bodies;
    mutable std::unique_ptr<KalWindowWallCornerInfo> m_cornerInfo;
    mutable std::unique_ptr<KalWindowWallCornerInfo> m_sampleCornerInfo;
};
