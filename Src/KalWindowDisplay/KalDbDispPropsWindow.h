// The display properties of windows: the frame, sash, glass and swing components, the frame, sash and glass
// components for windows that lie above or below the cut plane (kept only while a plan display owns the
// properties), switches for the opening-percent override, reversed chevrons and muntins, and the override
// value itself.
#pragma once

#include "KalOpeningDisplay/KalDbDispPropsOpenFiller.h"

#include <string>

class KalDispCompEnt;

class KalDbDispPropsWindow : public KalDbDispPropsOpenFiller {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsWindow);

    // Positions in the main component list; the cut-plane lists hold frame, sash and glass alone.
    enum ComponentIndex : int {
        kFrameIndex = 0,
        kSashIndex = 1,
        kGlassIndex = 2,
        kSwingIndex = 3,
        kCutPlaneComponentCount = 3,
    };
    // The stored flag byte holds the filler's bits alone; the others stay clear. Parameter numbers:
    enum Parameter : std::int32_t {
        kOverrideOpeningPercentParam = 0,
        kReverseChevronsParam = 1,
        kOpeningPctOverrideParam = 2,
        kDisableMuntinsBlocksParam = 3,
        kOwnedByModelDispRepParam = 4,
    };

    KalDbDispPropsWindow();
    ~KalDbDispPropsWindow() override;

    // Null when the list is shorter.
    KalDispCompEnt* frameProps() const;
    KalDispCompEnt* sashProps() const;
    KalDispCompEnt* glassProps() const;
    KalDispCompEnt* swingProps() const;
    KalDispCompEnt* framePropsAboveCutPlane() const;
    KalDispCompEnt* sashPropsAboveCutPlane() const;
    KalDispCompEnt* glassPropsAboveCutPlane() const;
    KalDispCompEnt* framePropsBelowCutPlane() const;
    KalDispCompEnt* sashPropsBelowCutPlane() const;
    KalDispCompEnt* glassPropsBelowCutPlane() const;

    [[nodiscard]] Hosk::ErrorStatus setOwnedByModelDispRep(bool owned);

    static std::wstring frameDispCompName();
    static std::wstring sashDispCompName();
    static std::wstring swingDispCompName();
    static std::wstring frameAboveCutPlaneDispCompName();
    static std::wstring sashAboveCutPlaneDispCompName();
    static std::wstring frameBelowCutPlaneDispCompName();
    static std::wstring sashBelowCutPlaneDispCompName();
    // Nominal window properties name their window line instead of the glass.
    static std::wstring glassDispCompName(const KalDbDispProps* properties);
    static std::wstring glassAboveCutPlaneDispCompName(const KalDbDispProps* properties);
    static std::wstring glassBelowCutPlaneDispCompName(const KalDbDispProps* properties);

    // Frame, sash, glass and swing; then, for a plan display's properties, the six cut-plane components; then
    // the custom and muntins blocks.
    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;
    // The filler's copy, declared here so that the class is copied by it and not through the copy filer.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    // The repairs that properties stored before the cut-plane lists existed need after reading.
    void repairOlderVersion(ZyDbPmfFiler* filer);
};
