// The display properties of the nominal window display: a window line and a frame component, each also for
// windows above and below the cut plane, and the opening-percent override.
#pragma once

#include "KalOpeningDisplay/KalDbDispPropsOpeningBase.h"

#include <string>

class KalDispCompEnt;

class KalDbDispPropsWindowNominal : public KalDbDispPropsOpeningBase {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsWindowNominal);

    // Positions in each of the three component lists.
    enum ComponentIndex : int {
        kWindowIndex = 0,
        kFrameIndex = 1,
        kComponentCount = 2,
    };
    enum Flag : std::uint8_t { kOverrideOpeningPercent = 0x01 };
    enum Parameter : std::int32_t {
        kOverrideOpeningPercentParam = 0,
        kOpeningPctOverrideParam = 1,
    };

    KalDbDispPropsWindowNominal();
    ~KalDbDispPropsWindowNominal() override;

    // Null when the list is shorter.
    KalDispCompEnt* windowProps() const;
    KalDispCompEnt* frameProps() const;
    KalDispCompEnt* windowPropsAboveCutPlane() const;
    KalDispCompEnt* framePropsAboveCutPlane() const;
    KalDispCompEnt* windowPropsBelowCutPlane() const;
    KalDispCompEnt* framePropsBelowCutPlane() const;

    bool overrideOpeningPercent() const;
    [[nodiscard]] Hosk::ErrorStatus setOverrideOpeningPercent(bool override);
    // Percent.
    double openingPctOverride() const;
    [[nodiscard]] Hosk::ErrorStatus setOpeningPctOverride(double percent);

    // Both cut-plane lists anew, with two components each set to the drawing's defaults.
    void addAboveAndBelowDisplayComponents();

    static std::wstring windowDispCompName();
    static std::wstring frameDispCompName();
    static std::wstring windowAboveCutPlaneDispCompName();
    static std::wstring frameAboveCutPlaneDispCompName();
    static std::wstring windowBelowCutPlaneDispCompName();
    static std::wstring frameBelowCutPlaneDispCompName();

    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    void makeCutPlaneComponents();

    KalImpArray m_components{L"KAL_DISPLAY_COMPONENTS"};
    KalImpArray m_aboveCutPlane{L"KAL_DISPLAY_COMPONENTS_ABOVE_CUT_PLANE"};
    KalImpArray m_belowCutPlane{L"KAL_DISPLAY_COMPONENTS_BELOW_CUT_PLANE"};
    std::uint8_t m_flags = 0;
    double m_openingPctOverride = 0.0;
};
