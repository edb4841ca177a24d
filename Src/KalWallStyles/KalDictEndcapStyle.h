// The drawing's dictionary of endcap styles, "KAL_ENDCAP_STYLES".
#pragma once

#include "Dictionaries/KalDict.h"

class KalDictEndcapStyle : public KalDict {
public:
    ZYRX_DECLARE_MEMBERS(KalDictEndcapStyle);

    static constexpr const wchar_t* kDictionaryName = L"KAL_ENDCAP_STYLES";

    explicit KalDictEndcapStyle(ZyDbDatabase* database);

    // The drawing's standard endcap style, made when missing; null when the drawing has no dictionary for it.
    static ZyDbObjectId getStandardEndcapStyle(ZyDbDatabase* database)
    {
        return standardRecordOf<KalDictEndcapStyle>(database);
    }
};
