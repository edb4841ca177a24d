/*
 * Registers the material definition's database class and gives each default-constructed record a
 * KalImpMaterialDef to hold its data. Both filing methods go through the shared helpers for
 * KalDbDictRecord.
 */
#include "Materials/KalDbMaterialDef.h"

#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = KalVersion::kCurrent;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

} // namespace

KAL_DEFINE_MEMBERS(KalDbMaterialDef, KalDbDictRecord,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_MATERIAL_DEF", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

KalDbMaterialDef::KalDbMaterialDef()
{
    setImp(std::make_unique<KalImpMaterialDef>());
}

Hosk::ErrorStatus KalDbMaterialDef::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // No field writer is passed, so this class adds no fields of its own.
    return Kal::writeFields<KalDbDictRecord>(this, filer);
}

Hosk::ErrorStatus KalDbMaterialDef::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDictRecord>(this, filer);
}
