// The data of a material definition: how the pieces of objects made of the material look when they are drawn
// by material. A material is a named record of the drawing's "KAL_MATERIAL_DEFS" dictionary; styles name one
// per component (a wall style's layers, a door style's frame, stop, panel, glass and muntins), and an object
// may put another in place of its style's through a material assignment override (KalMaterialUtils).
//
// The material supplies one display component per kind of graphics that is drawn by material
// (KalByMaterial::Type): the linework of plan views, the hatch of cut regions in plan, and the bodies of model
// views. An object's display component takes the material's appearance only when both of its by-material
// switches are on and its representation pushes it with a material and a kind (KalDispCompPushPopData); the
// object's component still decides whether the piece is drawn at all.
//
// A material component that is inherited supplies nothing: the object's own component then applies. Every
// component of a new definition, the drawing's standard one among them, is inherited, so that naming a
// material changes no picture until its appearance is set.
#pragma once

#include "Dictionaries/KalImpDictRecord.h"
#include "Display/KalDispComp.h"
#include "Display/KalDispCompHatch.h"

#include <cstdint>

class KalImpMaterialDef : public KalImpDictRecord {
public:
    KAL_DECLARE_MEMBERS(KalImpMaterialDef);

    KalImpMaterialDef();
    KalImpMaterialDef(const KalImpMaterialDef& other);
    KalImpMaterialDef& operator=(const KalImpMaterialDef& other);
    ~KalImpMaterialDef() override;

    const KalDispCompEnt& planLinework() const { return m_planLinework; }
    KalDispCompEnt& planLinework() { return m_planLinework; }
    const KalDispCompHatch& planHatch() const { return m_planHatch; }
    KalDispCompHatch& planHatch() { return m_planHatch; }
    const KalDispCompEnt& modelBody() const { return m_modelBody; }
    KalDispCompEnt& modelBody() { return m_modelBody; }

    // The component that stands in for an object's component drawn by material with the kind; null for a
    // kind that the material supplies nothing for (KalByMaterial::kNone and unknown kinds).
    const KalDispCompEnt* displayComponent(std::int32_t kind) const;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

private:
    void adoptComponents();

    KalDispCompEnt m_planLinework;
    KalDispCompHatch m_planHatch;
    KalDispCompEnt m_modelBody;
};
