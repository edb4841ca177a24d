// The drawing's dictionary of cleanup group definitions, "KAL_CLEANUP_GROUP_DEFS".
#pragma once

#include "Dictionaries/KalDict.h"

class KalDictCleanupGroupDef : public KalDict {
public:
    ZYRX_DECLARE_MEMBERS(KalDictCleanupGroupDef);

    static constexpr const wchar_t* kDictionaryName = L"KAL_CLEANUP_GROUP_DEFS";

    explicit KalDictCleanupGroupDef(ZyDbDatabase* database);

    // The drawing's standard definition, made when missing; null when the drawing has no dictionary for it.
    static ZyDbObjectId getStandardCleanupGroupDef(ZyDbDatabase* database)
    {
        return standardRecordOf<KalDictCleanupGroupDef>(database);
    }
};
