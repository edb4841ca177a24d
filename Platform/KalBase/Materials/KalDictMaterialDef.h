// The drawing's dictionary of material definitions, "KAL_MATERIAL_DEFS".
#pragma once

#include "Dictionaries/KalDict.h"

class KalDictMaterialDef : public KalDict {
public:
    ZYRX_DECLARE_MEMBERS(KalDictMaterialDef);

    static constexpr const wchar_t* kDictionaryName = L"KAL_MATERIAL_DEFS";

    explicit KalDictMaterialDef(ZyDbDatabase* database);

    // The drawing's standard material, made when missing; null when the drawing has no dictionary for it.
    // Styles name it for every component that has no material of its own.
    static ZyDbObjectId getStandardMaterialDef(ZyDbDatabase* database)
    {
        return standardRecordOf<KalDictMaterialDef>(database);
    }
};
