// The display properties with which the door displays draw a door: the panel, frame, stop, swing, glass and
// direction-arrow components; for plan displays a second and a third set of panel, frame, stop and swing for
// doors above and below the cut plane; switches for swings drawn as lines, an overriding opening percent,
// reversed chevrons in elevation, muntins off and ownership by a model display; and the arrow head's size and
// offset, in drawing units.
//
// Properties owned by a model display keep no cut-plane components, and neither store nor read them.
#pragma once

#include "KalOpeningDisplay/KalDbDispPropsOpeningBase.h"

#include <string>

class KalDispCompEnt;

class KalDbDispPropsDoor : public KalDbDispPropsOpeningBase {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsDoor);

    // Positions in the main component list; the cut-plane lists hold the first four.
    enum ComponentIndex : int {
        kPanelIndex = 0,
        kFrameIndex = 1,
        kStopIndex = 2,
        kSwingIndex = 3,
        kGlassIndex = 4,
        kArrowIndex = 5,
        kComponentCount = 6,
        kCutPlaneComponentCount = 4,
    };
    // Bits of the stored flags.
    enum Flag : std::uint8_t {
        kDrawSwingAsLine = 0x01,
        kOverrideOpeningPercent = 0x02,
        kReverseChevrons = 0x04,
        kDisableMuntinsBlocks = 0x08,
        kOwnedByModelDispRep = 0x10,
    };
    enum Parameter : std::int32_t {
        kDrawSwingAsLineParam = 0,
        kOverrideOpeningPercentParam = 1,
        kReverseChevronsParam = 2,
        kOpeningPctOverrideParam = 3,
        kDisableMuntinsBlocksParam = 4,
        kOwnedByModelDispRepParam = 5,
    };

    KalDbDispPropsDoor();
    ~KalDbDispPropsDoor() override;

    // Each null when its list is too short, as lists of older drawings may be.
    KalDispCompEnt* doorProps() const;
    KalDispCompEnt* frameProps() const;
    KalDispCompEnt* stopProps() const;
    KalDispCompEnt* swingProps() const;
    KalDispCompEnt* glassProps() const;
    virtual KalDispCompEnt* arrowProps() const;
    KalDispCompEnt* doorPropsAboveCutPlane() const;
    KalDispCompEnt* framePropsAboveCutPlane() const;
    KalDispCompEnt* stopPropsAboveCutPlane() const;
    KalDispCompEnt* swingPropsAboveCutPlane() const;
    KalDispCompEnt* doorPropsBelowCutPlane() const;
    KalDispCompEnt* framePropsBelowCutPlane() const;
    KalDispCompEnt* stopPropsBelowCutPlane() const;
    KalDispCompEnt* swingPropsBelowCutPlane() const;

    static std::wstring panelDispCompName();
    static std::wstring frameDispCompName();
    static std::wstring stopDispCompName();
    static std::wstring swingDispCompName();
    static std::wstring glassDispCompName();
    static std::wstring directionDispCompName();
    static std::wstring panelAboveCutPlaneDispCompName();
    static std::wstring frameAboveCutPlaneDispCompName();
    static std::wstring stopAboveCutPlaneDispCompName();
    static std::wstring swingAboveCutPlaneDispCompName();
    static std::wstring panelBelowCutPlaneDispCompName();
    static std::wstring frameBelowCutPlaneDispCompName();
    static std::wstring stopBelowCutPlaneDispCompName();
    static std::wstring swingBelowCutPlaneDispCompName();

    bool drawSwingAsLine() const;
    [[nodiscard]] Hosk::ErrorStatus setDrawSwingAsLine(bool asLine);
    bool overrideOpeningPercent() const;
    [[nodiscard]] Hosk::ErrorStatus setOverrideOpeningPercent(bool override);
    bool reverseChevrons() const;
    [[nodiscard]] Hosk::ErrorStatus setReverseChevrons(bool reverse);
    bool disableMuntinsBlocks() const override;
    [[nodiscard]] Hosk::ErrorStatus setDisableMuntinsBlocks(bool disable) override;
    bool ownedByModelDispRep() const;
    // Answers the flags as they are afterwards.
    std::uint8_t setOwnedByModelDispRep(bool owned);
    // Percent; no range is checked.
    double openingPctOverride() const;
    [[nodiscard]] Hosk::ErrorStatus setOpeningPctOverride(double percent);
    double arrowHead() const;
    double arrowOffset() const;

    // The arrow sizes of the registry's door display section for the drawing.
    static void standardArrowSizes(ZyDbDatabase* database, double& arrowHead, double& arrowOffset);
    // Reports a negative arrow head size under the label and, when the audit fixes errors, makes it 0.
    static void auditArrowHead(ZyDbAuditInfo* info, int label, double& arrowHead, KalDbObject& owner);

    // Whether a display of the class, or of one derived from it, is a door plan display.
    static bool isPlanDisplayClass(const ZyRxClass* representationClass);
    // Properties of a plan display get four new components in each cut-plane list, others none.
    void addAboveAndBelowCutPlaneDisplayComponents();
    // Both cut-plane lists emptied and given four new components each.
    void addAboveAndBelowDisplayComponents();
    // Empties the cut-plane lists of properties owned by a model display.
    void deleteAboveAndBelowCutPlaneDisplayComponentsNotApplicable();

    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    [[nodiscard]] Hosk::ErrorStatus setFlag(Flag flag, bool on, Parameter parameter);
    // The drawing whose defaults new components take: the object's, else the working one.
    ZyDbDatabase* defaultsDatabase() const;
    // The steps that bring properties of drawings before the arrow and cut-plane components up to date.
    void addArrowComponentForPreR4Drawings();
    void setDisplayCompsByMaterialForOldVersions();
    void setOwnerTypeForOldVersions();
    void appendDisplayPropsForUpgrade() const;

    KalImpArray m_components{L"KAL_DISPLAY_COMPONENTS"};
    KalImpArray m_componentsAbove{L"KAL_DISPLAY_COMPONENTS_ABOVE_CUT_PLANE"};
    KalImpArray m_componentsBelow{L"KAL_DISPLAY_COMPONENTS_BELOW_CUT_PLANE"};
    std::uint8_t m_flags = 0;
    double m_openingPctOverride = 0.0;
    double m_arrowHead = kInitialArrowHead;
    double m_arrowOffset = kInitialArrowOffset;

    static constexpr double kInitialArrowHead = 0.05;
    static constexpr double kInitialArrowOffset = 0.1;
};
