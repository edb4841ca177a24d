// Display components: the parts of an entity that display properties switch and style one by one (a wall's
// boundary, its hatch, a door's swing). They are filed sub-objects that the module subclasses. A new component
// is visible, applicable and not by material; it inherits its colour (index 0), line type and weight, with
// line type scale 1, and a null layer means the entity's. setToStandard and subSetDatabaseDefaults leave the
// visible, applicable and both by-material switches alone, since the module's constructors set those first.
#pragma once

#include "Objects/KalImpObj.h"

#include "ZyDbEntityCodes.h"
#include "ZyDbObjectId.h"

#include <cstdint>
#include <string>

class KalDispComp : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalDispComp);

    // The colour index that takes the colour of what is drawn around the component.
    static constexpr std::int16_t kInheritedColor = 0;

    bool isApplicable() const { return m_applicable; }
    [[nodiscard]] Hosk::ErrorStatus setIsApplicable(bool applicable);
    // Whether the component takes all of its appearance from around it.
    bool isInherited() const { return m_inherited; }
    [[nodiscard]] Hosk::ErrorStatus setIsInherited(bool inherited);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    bool m_applicable = true;
    bool m_inherited = false;
};

class KalDispCompEnt : public KalDispComp {
public:
    KAL_DECLARE_MEMBERS(KalDispCompEnt);

    bool isVisible() const { return m_visible; }
    [[nodiscard]] Hosk::ErrorStatus setIsVisible(bool visible);
    // 0 inherits; 1 to 255 the palette.
    std::int16_t colorIndex() const { return m_colorIndex; }
    [[nodiscard]] Hosk::ErrorStatus setColorIndex(std::int16_t index);
    // Null or layer zero means the entity's layer.
    ZyDbObjectId layer() const { return m_layer; }
    [[nodiscard]] Hosk::ErrorStatus setLayer(ZyDbObjectId layer);
    // Null inherits.
    ZyDbObjectId linetype() const { return m_linetype; }
    [[nodiscard]] Hosk::ErrorStatus setLinetype(ZyDbObjectId linetype);
    double linetypeScale() const { return m_linetypeScale; }
    [[nodiscard]] Hosk::ErrorStatus setLinetypeScale(double scale);
    // By block inherits.
    ZyDb::LineWeight lineWeight() const { return m_lineWeight; }
    [[nodiscard]] Hosk::ErrorStatus setLineWeight(ZyDb::LineWeight weight);
    const std::wstring& plotStyleName() const { return m_plotStyleName; }
    [[nodiscard]] Hosk::ErrorStatus setPlotStyleName(const std::wstring& name);
    // A material supplies the appearance only when both switches are on.
    bool byMaterial() const { return m_byMaterial; }
    [[nodiscard]] Hosk::ErrorStatus setByMaterial(bool byMaterial);
    bool byMaterialDisplay() const { return m_byMaterialDisplay; }
    [[nodiscard]] Hosk::ErrorStatus setByMaterialDisplay(bool byMaterial);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    bool m_visible = true;
    std::int16_t m_colorIndex = kInheritedColor;
    ZyDbObjectId m_layer;
    ZyDbObjectId m_linetype;
    double m_linetypeScale = 1.0;
    ZyDb::LineWeight m_lineWeight = ZyDb::kLnWtByBlock;
    std::wstring m_plotStyleName;
    bool m_byMaterial = false;
    bool m_byMaterialDisplay = false;
};
