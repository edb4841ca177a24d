// The display properties of the nominal door display, which draws a door in plan at its nominal size without
// stop and panel thickness: panel, swing, frame and direction-arrow components, the same panel, swing and
// frame for doors above and below the cut plane, swings drawn as lines, an overriding opening percent, and the
// arrow head's size and offset in drawing units. Unlike the door display properties they hold no stop, glass
// or muntins, and always keep their cut-plane lists.
#pragma once

#include "KalOpeningDisplay/KalDbDispPropsFillerLists.h"

class KalDbDispPropsDoorNominal : public KalDbDispPropsFillerLists {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsDoorNominal);

    // Positions in the main list; the cut-plane lists hold the first three.
    enum ComponentIndex : int {
        kPanelIndex = 0,
        kSwingIndex = 1,
        kFrameIndex = 2,
        kArrowIndex = 3,
        kComponentCount = 4,
        kCutPlaneComponentCount = 3,
    };
    enum Flag : std::uint8_t {
        kDrawSwingAsLine = 0x01,
        kOverrideOpeningPercent = 0x02,
    };
    enum Parameter : std::int32_t {
        kDrawSwingAsLineParam = 0,
        kOverrideOpeningPercentParam = 1,
        kOpeningPctOverrideParam = 2,
    };

    KalDbDispPropsDoorNominal();
    ~KalDbDispPropsDoorNominal() override;

    // Each null when its list is too short.
    KalDispCompEnt* doorProps() const;
    KalDispCompEnt* swingProps() const;
    KalDispCompEnt* frameProps() const;
    KalDispCompEnt* arrowProps() const;
    KalDispCompEnt* doorPropsAboveCutPlane() const;
    KalDispCompEnt* swingPropsAboveCutPlane() const;
    KalDispCompEnt* framePropsAboveCutPlane() const;
    KalDispCompEnt* doorPropsBelowCutPlane() const;
    KalDispCompEnt* swingPropsBelowCutPlane() const;
    KalDispCompEnt* framePropsBelowCutPlane() const;

    bool drawSwingAsLine() const;
    [[nodiscard]] Hosk::ErrorStatus setDrawSwingAsLine(bool asLine);
    double arrowHead() const;
    double arrowOffset() const;

    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;
    // The lists' and the arrow sizes from the registry.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    // After the base, the lists and the arrow sizes; answers 0 unless the base fails.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    // The lists' audit and a negative arrow head's; answers 0.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    ZyDbDatabase* defaultsDatabase() const;
    // Properties of drawings before the arrow and the cut-plane lists get them.
    void upgradeFromOlderVersion();

    double m_arrowHead = kInitialArrowHead;
    double m_arrowOffset = kInitialArrowOffset;

    static constexpr double kInitialArrowHead = 0.05;
    static constexpr double kInitialArrowOffset = 0.1;
};
