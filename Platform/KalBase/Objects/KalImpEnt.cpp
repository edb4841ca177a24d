#include "Objects/KalImpEnt.h"

#include "Objects/KalFiling.h"

KAL_DEFINE_MEMBERS(KalImpEnt, KalImpObj,
                   ZyRxClassSpec::shortForm(KalVersion::kCurrent).withVersions(KalVersion::kCurrent, 1));

Hosk::ErrorStatus KalImpEnt::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer);
}

Hosk::ErrorStatus KalImpEnt::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer);
}
