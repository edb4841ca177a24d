// The drawing's dictionary of opening endcap styles, "KAL_OPENING_ENDCAP_STYLES".
#pragma once

#include "Dictionaries/KalDict.h"

class KalDictOpeningEndcapStyle : public KalDict {
public:
    ZYRX_DECLARE_MEMBERS(KalDictOpeningEndcapStyle);

    static constexpr const wchar_t* kDictionaryName = L"KAL_OPENING_ENDCAP_STYLES";

    explicit KalDictOpeningEndcapStyle(ZyDbDatabase* database);

    // The drawing's standard opening endcap style, made when missing; null when the drawing has no dictionary.
    static ZyDbObjectId getStandardOes(ZyDbDatabase* database)
    {
        return standardRecordOf<KalDictOpeningEndcapStyle>(database);
    }
};
