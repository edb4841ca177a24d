#include "KalQjContent/KalDbQjContent.h"

#include "App/QuintorAppDescription.h"
#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 20;
constexpr int kDwgVersion = 23;
constexpr int kMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14779;
constexpr int kNoResource = -1;

} // namespace

KAL_DEFINE_MEMBERS(KalDbQjContent, KalDbDictRecord,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_QJ_CONTENT",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, kNoResource));

KalDbQjContent::KalDbQjContent()
{
    setImp(std::make_unique<KalImpQjContent>());
}

Hosk::ErrorStatus KalDbQjContent::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDictRecord>(this, filer);
}

Hosk::ErrorStatus KalDbQjContent::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDictRecord>(this, filer);
}
