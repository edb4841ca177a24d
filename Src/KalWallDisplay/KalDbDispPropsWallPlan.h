// The display properties of walls in plan: the hatch of each cut component, the lines below and above the cut
// plane, the shrink-wrap outline and hatch, the elevation of the wall's own cut plane (from the wall's base,
// drawing units), the switches that steer how the plan is computed, and the additional cut planes.
#pragma once

#include "KalWallDisplay/KalDbDispPropsWall.h"

#include "ZyArray.h"

#include <cstdint>

class KalDispCompHatch;

class KalDbDispPropsWallPlan : public KalDbDispPropsWall {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsWallPlan);

    // The stored bits of the flag word.
    enum Flag : std::uint16_t {
        kDisplayInnerLinesAbove = 0x0001,
        kDisplayInnerLinesBelow = 0x0002,
        kDoNotDisplayEndcaps = 0x0004,
        kDoNotCutDoorFrames = 0x0008,
        kDoNotCutWindowFrames = 0x0010,
        kComponentDrawOrderByPriority = 0x0020,
        kAlwaysCutBelowOpenings = 0x0040,
        kDoTrueBodyCut = 0x0080,
        kEnableAdditionalCutPlanes = 0x0100,
        kDisableAutomaticCutplanes = 0x0200,
        // Set by the exchange-format reader until postTqfInFix has run.
        kNeedsTqfFix = 0x0400,
        kUseConfigCutPlane = 0x0800,
        kAlwaysCutBelowOpeningsAbove = 0x1000,
    };
    // The parameter numbers that the setters record.
    enum Parameter : std::int32_t {
        kCutPlaneElevationParam = 0,
        kMitreJointParam = 1,
        kDisplayInnerLinesAboveParam = 2,
        kDisplayInnerLinesBelowParam = 3,
        kDoNotDisplayEndcapsParam = 4,
        kDoNotCutDoorFramesParam = 5,
        kDoNotCutWindowFramesParam = 6,
        kAlwaysCutBelowOpeningsParam = 7,
        kComponentDrawOrderByPriorityParam = 8,
        kDoTrueBodyCutParam = 9,
        kEnableAdditionalCutPlanesParam = 10,
        kDisableAutomaticCutplanesParam = 11,
        kUseConfigCutPlaneParam = 12,
        kAlwaysCutBelowOpeningsAboveParam = 13,
        kAdditionalCutPlanesParam = 14,
    };

    static constexpr int kShrinkWrapHatchIndex = kMaxBoundaryComponents;
    static constexpr int kHatchCount = kShrinkWrapHatchIndex + 1;
    static constexpr int kBelowCutPlaneIndex = 0;
    static constexpr int kAboveCutPlaneIndex = 1;
    static constexpr int kShrinkWrapIndex = 2;
    static constexpr int kCutPlaneComponentCount = 3;
    // The fixed entries that precede the boundaries in getDisplayComponents.
    static constexpr int kFixedListEntries = 4;
    static constexpr double kImperialCutElevation = 42.0;
    static constexpr double kMetricCutElevation = 1400.0;
    static constexpr const wchar_t* kRegistrySection = L"DispPropsWallPlan";
    static constexpr const wchar_t* kCutElevationValue = L"CutElevation";
    static constexpr const wchar_t* kCutPlaneChangedNotification = L"KALDISPLAYCONFIG|OBJECTCUTPLANEHEIGHTCHANGED";

    KalDbDispPropsWallPlan();
    ~KalDbDispPropsWallPlan() override;

    double cutPlaneElevation() const;
    [[nodiscard]] Hosk::ErrorStatus setCutPlaneElevation(double elevation);
    bool mitreComponentJointAt(int index) const;
    [[nodiscard]] Hosk::ErrorStatus setMitreComponentJointAt(int index, bool mitre);
    const ZyArray<double>& additionalCutPlaneArray() const;
    [[nodiscard]] Hosk::ErrorStatus setAdditionalCutPlaneArray(const ZyArray<double>& elevations);
    std::uint16_t flags() const;

    bool displayInnerLinesAbove() const { return hasFlag(kDisplayInnerLinesAbove); }
    bool displayInnerLinesBelow() const { return hasFlag(kDisplayInnerLinesBelow); }
    bool doNotDisplayEndcaps() const { return hasFlag(kDoNotDisplayEndcaps); }
    bool doNotCutDoorFrames() const { return hasFlag(kDoNotCutDoorFrames); }
    bool doNotCutWindowFrames() const { return hasFlag(kDoNotCutWindowFrames); }
    bool componentDrawOrderByPriority() const { return hasFlag(kComponentDrawOrderByPriority); }
    bool alwaysCutBelowOpenings() const { return hasFlag(kAlwaysCutBelowOpenings); }
    bool doTrueBodyCut() const { return hasFlag(kDoTrueBodyCut); }
    bool enableAdditionalCutPlanes() const { return hasFlag(kEnableAdditionalCutPlanes); }
    bool disableAutomaticCutplanes() const { return hasFlag(kDisableAutomaticCutplanes); }
    bool useConfigCutPlane() const { return hasFlag(kUseConfigCutPlane); }
    bool alwaysCutBelowOpeningsAbove() const { return hasFlag(kAlwaysCutBelowOpeningsAbove); }
    [[nodiscard]] Hosk::ErrorStatus setDisplayInnerLinesAbove(bool on);
    [[nodiscard]] Hosk::ErrorStatus setDisplayInnerLinesBelow(bool on);
    [[nodiscard]] Hosk::ErrorStatus setDoNotDisplayEndcaps(bool on);
    [[nodiscard]] Hosk::ErrorStatus setDoNotCutDoorFrames(bool on);
    [[nodiscard]] Hosk::ErrorStatus setDoNotCutWindowFrames(bool on);
    [[nodiscard]] Hosk::ErrorStatus setComponentDrawOrderByPriority(bool on);
    [[nodiscard]] Hosk::ErrorStatus setAlwaysCutBelowOpenings(bool on);
    [[nodiscard]] Hosk::ErrorStatus setDoTrueBodyCut(bool on);
    [[nodiscard]] Hosk::ErrorStatus setEnableAdditionalCutPlanes(bool on);
    [[nodiscard]] Hosk::ErrorStatus setDisableAutomaticCutplanes(bool on);
    [[nodiscard]] Hosk::ErrorStatus setUseConfigCutPlane(bool on);
    [[nodiscard]] Hosk::ErrorStatus setAlwaysCutBelowOpeningsAbove(bool on);

    // The hatch of style component i (0 to 19); null otherwise.
    KalDispCompHatch* componentHatchPropsAt(int index) const;
    KalDispCompHatch* shrinkWrapHatchProps() const;
    KalDispCompEnt* belowCutPlaneProps() const;
    KalDispCompEnt* aboveCutPlaneProps() const;
    KalDispCompEnt* shrinkWrapProps() const;

    static std::wstring belowCutPlaneDispCompName();
    static std::wstring aboveCutPlaneDispCompName();
    static std::wstring shrinkwrapDispCompName();
    static std::wstring shrinkwrapHatchDispCompName();
    static std::wstring hatchDisplayComponentNameAt(const KalDbWallStyle* style, int index);

    // Below, above, shrink-wrap outline and hatch, then the boundaries and the hatches of the style's
    // components (at most twenty; twenty for properties of no style).
    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;
    int findTheBoundaryIndex(int position, const KalDbWallStyle* style, bool allComponents) const override;

    // After an exchange-format read: adds the shrink-wrap hatch that such records lack.
    void postTqfInFix();

    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    bool hasFlag(Flag flag) const { return (flags() & flag) != 0; }
    Hosk::ErrorStatus setFlag(Flag flag, bool on, Parameter parameter);
    // A new invisible shrink-wrap hatch, with the standards and defaults of the object's drawing.
    void appendShrinkWrapHatch();
    void beginChange(Parameter parameter);

    KalImpArray m_hatches{L"KAL_DISPLAY_COMPONENTS_HATCH"};
    KalImpArray m_cutPlaneComponents{L"KAL_DISPLAY_COMPONENTS_CUTPLANE"};
    double m_cutPlaneElevation = kImperialCutElevation;
    std::uint16_t m_flags = 0;
    ZyArray<std::int32_t> m_mitreJoints;
    ZyArray<double> m_additionalCutPlanes;
};
