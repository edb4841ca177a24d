// The drawing's dictionary of display configurations, "KAL_DISP_REP_CONFIGURATIONS".
#pragma once

#include "Dictionaries/KalDict.h"

class KalDictDispRepConfig : public KalDict {
public:
    ZYRX_DECLARE_MEMBERS(KalDictDispRepConfig);

    static constexpr const wchar_t* kDictionaryName = L"KAL_DISP_REP_CONFIGURATIONS";

    explicit KalDictDispRepConfig(ZyDbDatabase* database);
};
