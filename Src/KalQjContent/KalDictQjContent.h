// The drawing's dictionary of content records, "KAL_QJ_CONTENT".
#pragma once

#include "Dictionaries/KalDict.h"

class KalDictQjContent : public KalDict {
public:
    ZYRX_DECLARE_MEMBERS(KalDictQjContent);

    static constexpr const wchar_t* kDictionaryName = L"KAL_QJ_CONTENT";

    explicit KalDictQjContent(ZyDbDatabase* database);

    // The drawing's standard content record, made when missing; null when the drawing has no dictionary for it.
    static ZyDbObjectId getStandardPreferences(ZyDbDatabase* database)
    {
        return standardRecordOf<KalDictQjContent>(database);
    }
};
