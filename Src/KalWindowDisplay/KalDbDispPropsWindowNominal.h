// The display properties of the nominal window display: a window line and a frame component, each also for
// windows above and below the cut plane, and the opening-percent override.
#pragma once

#include "KalOpeningDisplay/KalDbDispPropsFillerLists.h"

#include <string>

class KalDbDispPropsWindowNominal : public KalDbDispPropsFillerLists {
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
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
