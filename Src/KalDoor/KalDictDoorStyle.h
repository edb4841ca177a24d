// The drawing's dictionary of door styles, "KAL_DOOR_STYLES".
#pragma once

#include "Dictionaries/KalDict.h"

class KalDictDoorStyle : public KalDict {
public:
    ZYRX_DECLARE_MEMBERS(KalDictDoorStyle);

    static constexpr const wchar_t* kDictionaryName = L"KAL_DOOR_STYLES";

    explicit KalDictDoorStyle(ZyDbDatabase* database);

    // The drawing's standard door style, made when missing; null when the drawing has no dictionary.
    static ZyDbObjectId getStandardDoorStyle(ZyDbDatabase* database)
    {
        return standardRecordOf<KalDictDoorStyle>(database);
    }
};
