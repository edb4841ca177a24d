#include "App/KalMvkServicesArch.h"

ZYRX_DEFINE_MEMBERS(KalMvkServicesArch, ZyRxObject, ZyRxClassSpec::shortForm(0));

bool KalMvkServicesArch::dimStyleHasBeenScaled(ZyDbObjectId /*style*/) const
{
    return false;
}
