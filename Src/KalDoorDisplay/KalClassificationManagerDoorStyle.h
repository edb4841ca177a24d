// The classification manager of door types: finds the classification of a drawing that stands for a door
// type, by the type's name, and translates the English names of the door-type classifications to the local
// names of the types. There is one, bound to the door class; it lives until the module is unloaded.
#pragma once

#include "Classifications/KalClassificationManager.h"

#include "KalUtilities/KalArch.h"

class KalClassificationManagerDoorStyle : public KalClassificationManager {
public:
    // The title of the door-type classifications, also the English key of the translator's first entry.
    static constexpr const wchar_t* kTitle = L"Door Type (NON-PROD)";
    // What a local name is made of: this prefix and the local text.
    static constexpr const wchar_t* kLocalPrefix = L"LOCAL: ";

    // The one manager, made with its translator on first use.
    static KalClassificationManagerDoorStyle& manager();

    // The classification of the type's name into `id`; null when the drawing has none.
    [[nodiscard]] Hosk::ErrorStatus getClassification(ZyDbDatabase* database, ZyDbObjectId& id, KalArch::DoorType type);

    void initTranslator() override;

private:
    KalClassificationManagerDoorStyle();
};
