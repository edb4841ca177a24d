// The drawing's dictionary of window styles, "KAL_WINDOW_STYLES".
#pragma once

#include "Dictionaries/KalDict.h"

class KalDictWindowStyle : public KalDict {
public:
    ZYRX_DECLARE_MEMBERS(KalDictWindowStyle);

    static constexpr const wchar_t* kDictionaryName = L"KAL_WINDOW_STYLES";

    explicit KalDictWindowStyle(ZyDbDatabase* database);

    // The drawing's standard window style, made when missing; null when the drawing has no dictionary for it.
    static ZyDbObjectId getStandardWindowStyle(ZyDbDatabase* database)
    {
        return standardRecordOf<KalDictWindowStyle>(database);
    }
};
