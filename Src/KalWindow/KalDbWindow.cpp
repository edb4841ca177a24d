#include "KalWindow/KalDbWindow.h"

#include "KalWindow/KalWindowStrings.h"

#include "Objects/KalFiling.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 893;
constexpr const wchar_t* kLayerKey = L"WIND";

} // namespace

KAL_DEFINE_MEMBERS(KalDbWindow, KalDbOpenFiller,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_WINDOW", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kWindowName, kWindowDescription));

KalDbWindow::KalDbWindow() : KalDbOpenFiller(true)
{
    setImp(std::make_unique<KalImpWindow>());
}

const wchar_t* KalDbWindow::getLayerKey(std::wstring& key) const
{
    key = kLayerKey;
    return key.c_str();
}

void KalDbWindow::convertLegacyExtendData()
{
    KalDbOpenFiller::convertLegacyExtendData();
    static_cast<void>(windowImp()->convertLegacyCornerData());
}

Hosk::ErrorStatus KalDbWindow::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalWindow", KalClassGuidCache::Form::kEntity);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbWindow::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbOpenFiller>(this, filer);
}

Hosk::ErrorStatus KalDbWindow::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbOpenFiller>(this, filer);
}
