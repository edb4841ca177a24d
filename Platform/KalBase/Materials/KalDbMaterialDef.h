// A material definition: a named record of the drawing's "KAL_MATERIAL_DEFS" dictionary (KalDictMaterialDef)
// whose data, the display components it supplies to pieces drawn by material, its implementation holds.
#pragma once

#include "Materials/KalImpMaterialDef.h"

#include "Dictionaries/KalDbDictRecord.h"

class KalDbMaterialDef : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbMaterialDef);

    KalDbMaterialDef();
    explicit KalDbMaterialDef(bool noImplementation) : KalDbDictRecord(noImplementation) {}

    KalImpMaterialDef* materialDefImp() { return impAs<KalImpMaterialDef>(); }
    const KalImpMaterialDef* materialDefImp() const { return impAs<KalImpMaterialDef>(); }

    // The components, for reading; the definition must be open for read.
    const KalDispCompEnt* planLineworkProps() const { return &materialDefImp()->planLinework(); }
    const KalDispCompHatch* planHatchProps() const { return &materialDefImp()->planHatch(); }
    const KalDispCompEnt* modelBodyProps() const { return &materialDefImp()->modelBody(); }
    // The same for changes, which the components' setters record; the definition must be open for write.
    KalDispCompEnt* planLineworkPropsForWrite() { return &materialDefImp()->planLinework(); }
    KalDispCompHatch* planHatchPropsForWrite() { return &materialDefImp()->planHatch(); }
    KalDispCompEnt* modelBodyPropsForWrite() { return &materialDefImp()->modelBody(); }

    // The component that stands in for a piece drawn by material with the kind (KalByMaterial::Type); null
    // when the material supplies none for it.
    const KalDispCompEnt* displayComponent(std::int32_t kind) const { return materialDefImp()->displayComponent(kind); }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
