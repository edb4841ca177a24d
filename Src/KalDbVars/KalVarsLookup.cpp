/*
 * Opens settings records by two routes, straight through a cached id or by entry name through the
 * dictionary. Both return an open record that the caller must close, so a record of the wrong
 * class is closed here before null goes back.
 */
#include "KalDbVars/KalVarsLookup.h"

#include "Utils/KalStatusReport.h"
#include "ZyDbHostApplicationServices.h"

namespace KalVarsLookup {

ZyDbDatabase* drawingOrWorking(ZyDbDatabase* database)
{
    return database != nullptr ? database : zydbHostApplicationServices()->workingDatabase();
}

KalDbVars* openCached(ZyDbObjectId cached, ZyDb::OpenMode mode, bool retryAsNotify)
{
    if (cached.isNull()) {
        return nullptr;
    }
    KalDbVars* record = nullptr;
    const Hosk::ErrorStatus status = KalDbVars::open(record, cached, mode);
    if (status == Hosk::eOk) {
        return record;
    }
    // Three conditions must meet for the retry: the refusal was eWasOpenForWrite, the mode was
    // kForRead and the caller allowed it. Other refusals give null without a report.
    if (status != Hosk::eWasOpenForWrite || mode != ZyDb::kForRead || !retryAsNotify) {
        return nullptr;
    }
    const Hosk::ErrorStatus notifyStatus = KalDbVars::open(record, cached, ZyDb::kForNotify);
    if (notifyStatus != Hosk::eOk) {
        Kal::rxErrorMsg(notifyStatus);
        return nullptr;
    }
    return record;
}

KalDbVars* lookUp(ZyDbDatabase* database, const wchar_t* entryName, const ZyRxClass* cls, ZyDb::OpenMode mode)
{
    if (database == nullptr) {
        return nullptr;
    }
    KalDbVars* record = KalDbVars::get(database, entryName, cls, mode);
    if (record != nullptr && !record->isKindOf(cls)) {
        static_cast<void>(record->close());
        return nullptr;
    }
    return record;
}

} // namespace KalVarsLookup
