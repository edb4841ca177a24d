// The drawing's dictionary of wall styles, "KAL_WALL_STYLES".
#pragma once

#include "Dictionaries/KalDict.h"

class KalDictWallStyle : public KalDict {
public:
    ZYRX_DECLARE_MEMBERS(KalDictWallStyle);

    static constexpr const wchar_t* kDictionaryName = L"KAL_WALL_STYLES";

    explicit KalDictWallStyle(ZyDbDatabase* database);

    // The drawing's standard wall style, made when missing; null when the drawing has no dictionary for it.
    static ZyDbObjectId getStandardWallStyle(ZyDbDatabase* database)
    {
        return standardRecordOf<KalDictWallStyle>(database);
    }
};
