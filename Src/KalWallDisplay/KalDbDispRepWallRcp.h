// The reflected-ceiling representation of walls: the plan display looking up at a ceiling plan. It draws as
// the plan display does; display properties made for it cut the wall near the ceiling and show what lies above
// the cut plane rather than below it.
#pragma once

#include "KalWallDisplay/KalDbDispRepWallPlan.h"

class KalDbDispRepWallRcp : public KalDbDispRepWallPlan {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepWallRcp);

    // The defaults of new reflected-ceiling properties, when the registry gives none.
    static constexpr double kImperialCutElevation = 90.0;
    static constexpr double kMetricCutElevation = 2300.0;
    static constexpr const wchar_t* kRegistrySection = L"DispPropsWallRcp";
    static constexpr const wchar_t* kCutElevationValue = L"CutPlaneElevation";

    // Display configurations do not show it until they are told to.
    KalDbDispRepWallRcp();
    ~KalDbDispRepWallRcp() override;

    // Plan properties made for this representation show the lines above the cut and not those below, and
    // take the cut elevation from the registry section for the working drawing. Others stay as they are.
    void setOverriddenDispPropsDefaults(KalDbDispProps* properties) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
