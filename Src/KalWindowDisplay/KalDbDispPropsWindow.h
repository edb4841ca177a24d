// The display properties of windows: the frame, sash, glass and swing components, the frame, sash and glass
// components for windows that lie above or below the cut plane (kept only while a plan display owns the
// properties), switches for the opening-percent override, reversed chevrons and muntins, and the override
// value itself.
#pragma once

#include "KalOpeningDisplay/KalDbDispPropsOpeningBase.h"

#include <string>

class KalDispCompEnt;

class KalDbDispPropsWindow : public KalDbDispPropsOpeningBase {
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
    // Bits of the stored flag byte; the others stay clear.
    enum Flag : std::uint8_t {
        kOverrideOpeningPercent = 0x02,
        kReverseChevrons = 0x04,
        kDisableMuntinsBlocks = 0x08,
        kOwnedByModelDispRep = 0x10,
    };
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

    bool overrideOpeningPercent() const;
    [[nodiscard]] Hosk::ErrorStatus setOverrideOpeningPercent(bool override);
    bool reverseChevrons() const;
    [[nodiscard]] Hosk::ErrorStatus setReverseChevrons(bool reverse);
    bool disableMuntinsBlocks() const override;
    [[nodiscard]] Hosk::ErrorStatus setDisableMuntinsBlocks(bool disable) override;
    bool ownedByModelDispRep() const;
    [[nodiscard]] Hosk::ErrorStatus setOwnedByModelDispRep(bool owned);
    // Percent.
    double openingPctOverride() const;
    [[nodiscard]] Hosk::ErrorStatus setOpeningPctOverride(double percent);

    // While a plan display owns the properties, both cut-plane lists get three new components with the
    // drawing's defaults; otherwise both are emptied.
    void addAboveAndBelowCutPlaneDisplayComponents();
    // Empties both cut-plane lists of properties that a model display owns.
    void deleteAboveAndBelowCutPlaneDisplayComponentsNotApplicable();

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
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    // A plan display's properties without cut-plane components get them back when fixing.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    [[nodiscard]] Hosk::ErrorStatus setFlag(Flag flag, bool on, Parameter parameter);
    // Whether the representation that owns the properties is the window plan display or derives from it.
    bool ownedByPlanDisplay() const;
    // Both cut-plane lists with three new components each, set to the drawing's defaults.
    void makeCutPlaneComponents();
    // The repairs that properties stored before the cut-plane lists existed need after reading.
    void repairOlderVersion(ZyDbPmfFiler* filer);

    KalImpArray m_components{L"KAL_DISPLAY_COMPONENTS"};
    KalImpArray m_aboveCutPlane{L"KAL_DISPLAY_COMPONENTS_ABOVE_CUT_PLANE"};
    KalImpArray m_belowCutPlane{L"KAL_DISPLAY_COMPONENTS_BELOW_CUT_PLANE"};
    std::uint8_t m_flags = 0;
    double m_openingPctOverride = 0.0;
};
