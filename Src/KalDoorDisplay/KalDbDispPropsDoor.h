// The display properties with which the door displays draw a door: the panel, frame, stop, swing, glass and
// direction-arrow components; for plan displays a second and a third set of panel, frame, stop and swing for
// doors above and below the cut plane; switches for swings drawn as lines, an overriding opening percent,
// reversed chevrons in elevation, muntins off and ownership by a model display; and the arrow head's size and
// offset, in drawing units.
//
// Properties owned by a model display keep no cut-plane components, and neither store nor read them.
#pragma once

#include "KalOpeningDisplay/KalDbDispPropsOpenFiller.h"

#include <string>

class KalDispCompEnt;

class KalDbDispPropsDoor : public KalDbDispPropsOpenFiller {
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
    // The bit of the stored flags that only doors have; the others are the filler's.
    static constexpr std::uint8_t kDrawSwingAsLine = 0x01;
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
    // Answers the flags as they are afterwards.
    std::uint8_t setOwnedByModelDispRep(bool owned);
    double arrowHead() const;
    double arrowOffset() const;

    // The arrow sizes of the registry's door display section for the drawing.
    static void standardArrowSizes(ZyDbDatabase* database, double& arrowHead, double& arrowOffset);
    // Reports a negative arrow head size under the label and, when the audit fixes errors, makes it 0.
    static void auditArrowHead(ZyDbAuditInfo* info, int label, double& arrowHead, KalDbObject& owner);

    // Both cut-plane lists emptied and given four new components each.
    using KalDbDispPropsOpenFiller::addAboveAndBelowDisplayComponents;

    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    // The drawing whose defaults new components take: the object's, else the working one.
    ZyDbDatabase* defaultsDatabase() const;
    // The steps that bring properties of drawings before the arrow and cut-plane components up to date.
    void addArrowComponentForPreR4Drawings();
    void setDisplayCompsByMaterialForOldVersions();
    void setOwnerTypeForOldVersions();
    void appendDisplayPropsForUpgrade() const;

    double m_arrowHead = kInitialArrowHead;
    double m_arrowOffset = kInitialArrowOffset;

    static constexpr double kInitialArrowHead = 0.05;
    static constexpr double kInitialArrowOffset = 0.1;
};
