/*
 * Passes both calls to the data kept per drawing, counting a close only when it is final, modified
 * and within a drawing.
 */
#include "Display/KalDisplaySettings.h"

#include "App/KalDatabaseData.h"

#include "ZyDbObject.h"

std::uint64_t KalDisplaySettings::version(const ZyDbDatabase* database)
{
    return KalDatabaseDataMgrDictionary::instance().displaySettingsVersion(database);
}

void KalDisplaySettings::noteClose(const ZyDbObject& object)
{
    if (object.isReallyClosing() && object.isModified() && object.database() != nullptr)
        KalDatabaseDataMgrDictionary::instance().displaySettingsChanged(object.database());
}
