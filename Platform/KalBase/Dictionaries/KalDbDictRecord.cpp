#include "Dictionaries/KalDbDictRecord.h"

#include "Objects/KalFiling.h"
#include "Objects/KalImpObj.h"

#include "ZyDbDictionary.h"

KAL_DEFINE_MEMBERS(KalDbDictRecord, KalDbObject,
                   ZyRxClassSpec::longForm(0, 0, 0, L"KAL_DICT_RECORD", L"").withVersions(KalVersion::kCurrent, 1));

std::wstring KalDbDictRecord::getName() const
{
    std::wstring name;
    ZyDbDictionary* owner = nullptr;
    if (zydbOpenObject(owner, ownerId(), ZyDb::kForRead) == Hosk::eOk) {
        if (owner->nameAt(objectId(), name) != Hosk::eOk) {
            name.clear();
        }
        static_cast<void>(owner->close());
    }
    return name;
}

Hosk::ErrorStatus KalDbDictRecord::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbObject>(this, filer);
}

Hosk::ErrorStatus KalDbDictRecord::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbObject>(this, filer);
}
