#include "Dictionaries/KalImpDictRecord.h"

#include "Objects/KalFiling.h"

KAL_DEFINE_MEMBERS(KalImpDictRecord, KalImpObj,
                   ZyRxClassSpec::shortForm(KalVersion::kCurrent).withVersions(KalVersion::kCurrent, 1));

Hosk::ErrorStatus KalImpDictRecord::copyFrom(const ZyRxObject* source)
{
    if (KalImpDictRecord::cast(source) == nullptr) {
        return Hosk::eInvalidInput;
    }
    return KalImpObj::copyFrom(source);
}

Hosk::ErrorStatus KalImpDictRecord::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer);
}

Hosk::ErrorStatus KalImpDictRecord::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer);
}
