/*
 * Registers the bare opening's class, gives each new object its implementation and completes
 * objects read from a drawing. The constructor tells the base to make no implementation and then
 * sets its own, which the typed accessors of the class need. Reading and writing go through the
 * shared field helpers, and the override step can add one override to what was read.
 */
#include "KalOpening/KalDbOpening.h"

#include "App/QuintorAppDescription.h"
#include "KalOpening/KalOpeningStrings.h"

#include "Objects/KalFiling.h"
#include "Overrides/KalOverride.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 893;

} // namespace

KAL_DEFINE_MEMBERS(KalDbOpening, KalDbOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_OPENING",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kOpeningName, kOpeningDescription));

KalDbOpening::KalDbOpening() : KalDbOpeningBase(true)
{
    setImp(std::make_unique<KalImpOpening>());
}

Hosk::ErrorStatus KalDbOpening::postOverridesPmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus status = KalDbOpeningBase::postOverridesPmfInFields(filer);
    // A read from a drawing file goes on to the override; another kind of filer, or a failed base
    // read, returns the base's status as it is.
    if (status != Hosk::eOk || filer->filerType() != ZyDb::kFileFiler) {
        return status;
    }
    return ensureCanBoundSpaces(KalOverrideCanBoundSpaces::kBoundsSpaces);
}

Hosk::ErrorStatus KalDbOpening::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalOpening", KalClassGuidCache::Form::kEntity);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbOpening::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbOpeningBase>(this, filer);
}

Hosk::ErrorStatus KalDbOpening::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbOpeningBase>(this, filer);
}
