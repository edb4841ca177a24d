/*
 * Binds the general dictionary to display sets and looks up those that are marked standard.
 */
#include "Display/KalDictDispRepSet.h"

#include "Display/KalDbDispRepSet.h"

#include "ZyDbOpen.h"

ZYRX_DEFINE_MEMBERS(KalDictDispRepSet, KalDict, ZyRxClassSpec::shortForm(0));

KalDictDispRepSet::KalDictDispRepSet(ZyDbDatabase* database)
    : KalDict(dictName, KalDbDispRepSet::desc(), nullptr, true, database)
{
}

ZyDbObjectId KalDictDispRepSet::getStandardViewSet(const std::wstring& name)
{
    ZyDbObjectId id;
    if (getAt(name, id) != Hosk::eOk)
        return ZyDbObjectId::kNull;
    ZyDbObjectPointer<KalDbDispRepSet> set(id, ZyDb::kForRead);
    // The name alone is not enough: a set called Plan without the standard mark gives null.
    return set.openStatus() == Hosk::eOk && set->isStandardSet() ? id : ZyDbObjectId::kNull;
}
