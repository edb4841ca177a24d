#include "KalServices/KalMvkServicesQuintor.h"

#include "KalDbVars/KalDbVarsBorvik.h"

#include "ZyDbOpen.h"

#include <algorithm>
#include <vector>

ZYRX_DEFINE_MEMBERS(KalMvkServicesQuintor, KalMvkServicesArch, ZyRxClassSpec::shortForm(0));

bool KalMvkServicesQuintor::dimStyleHasBeenScaled(ZyDbObjectId style) const
{
    if (style.database() == nullptr) {
        return false;
    }
    // A question makes no record: a drawing without one scales no style.
    const ZyDbObjectId settingsId = KalDbVarsBorvik::find(style.database());
    if (settingsId.isNull()) {
        return false;
    }
    ZyDbObjectPointer<KalDbVarsBorvik> settings(settingsId, ZyDb::kForRead);
    std::vector<ZyDbObjectId> scaled;
    return settings.openStatus() == Hosk::eOk && settings->dimStylesToScale(scaled) == Hosk::eOk &&
           std::find(scaled.begin(), scaled.end(), style) != scaled.end();
}
