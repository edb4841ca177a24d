// The drawing's dictionary of wall modifier styles, "KAL_WALLMOD_STYLES".
#pragma once

#include "Dictionaries/KalDict.h"

class KalDictWallModStyle : public KalDict {
public:
    ZYRX_DECLARE_MEMBERS(KalDictWallModStyle);

    static constexpr const wchar_t* kDictionaryName = L"KAL_WALLMOD_STYLES";

    explicit KalDictWallModStyle(ZyDbDatabase* database);

    // The drawing's standard wall modifier style, made when missing; null when the drawing has no dictionary.
    static ZyDbObjectId getStandardWallModStyle(ZyDbDatabase* database)
    {
        return standardRecordOf<KalDictWallModStyle>(database);
    }
};
