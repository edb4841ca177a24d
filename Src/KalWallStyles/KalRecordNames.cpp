#include "KalWallStyles/KalRecordNames.h"

#include "Dictionaries/KalDbDictRecord.h"

#include "ZyDbOpen.h"

std::wstring Kal::recordName(ZyDbObjectId id)
{
    if (id.isNull()) {
        return {};
    }
    ZyDbObjectPointer<KalDbDictRecord> record(id, ZyDb::kForRead);
    return record.openStatus() == Hosk::eOk ? record->getName() : std::wstring();
}
