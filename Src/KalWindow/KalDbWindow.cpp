#include "KalWindow/KalDbWindow.h"

#include "App/QuintorAppDescription.h"
#include "KalWindow/KalWindowStrings.h"

#include "KalServices/KalDatabaseDataQuintor.h"

#include "Objects/KalFiling.h"
#include "Relations/KalMsgObject.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 893;
constexpr const wchar_t* kLayerKey = L"WIND";

} // namespace

KAL_DEFINE_MEMBERS(KalDbWindow, KalDbOpenFiller,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_WINDOW",
                                           kQuintorAppDescription)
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

void KalDbWindow::message(int kind, const ZyDbObject* sender, int relationKind)
{
    if (kind == KalMessage::kModified || kind == KalMessage::kErased || kind == KalMessage::kUnerased) {
        impAsIs<KalImpWindow>()->clearCache();
    }
    KalDbOpenFiller::message(kind, sender, relationKind);
}

void KalDbWindow::recordForRegen()
{
    if (isErased()) {
        return;
    }
    const Hosk::ErrorStatus status = isWriteEnabled() ? Hosk::eWasOpenForWrite : upgradeOpen();
    if (status != Hosk::eOk && status != Hosk::eWasOpenForWrite) {
        return;
    }
    impAsIs<KalImpWindow>()->clearCache();
    recordGraphicsModified(true);
    if (status == Hosk::eOk) {
        static_cast<void>(downgradeOpen());
    }
}

void KalDbWindow::clearRegenCache()
{
    KalDbOpenFiller::clearRegenCache();
    impAsIs<KalImpWindow>()->clearCache();
}

void KalDbWindow::subClose()
{
    if (!copySourceId().isNull() && !objectId().isNull()) {
        if (KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(database())) {
            data->insertWindowCopyPair(copySourceId(), objectId());
        }
    }
    const bool modified = isReallyClosing() && isModified();
    KalDbOpenFiller::subClose();
    if (modified) {
        impAsIs<KalImpWindow>()->clearCache();
    }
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
