#include "KalOpening/KalDbOpenFiller.h"

#include "App/QuintorAppDescription.h"
#include "KalOpening/KalOpeningStrings.h"
#include "KalStdSizes/KalDbStdSizeOpeningList.h"
#include "KalUtilities/KalArch.h"
#include "KalWallStyles/KalDbEndcapStyle.h"

#include "Objects/KalDbObjectPointer.h"
#include "Objects/KalFiling.h"
#include "Overrides/KalOverride.h"
#include "Relations/KalMsgObject.h"
#include "Utils/KalEntityUtils.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 893;

} // namespace

KAL_DEFINE_MEMBERS(KalDbOpenFiller, KalDbOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_OPENFILLER",
                                           kQuintorAppDescription)
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kOpenFillerName, -1));

void KalDbOpenFiller::message(int kind, const ZyDbObject* sender, int relationKind)
{
    if (kind != KalMessage::kModified || KalDbEndcapStyle::cast(sender) == nullptr) {
        KalDbOpeningBase::message(kind, sender, relationKind);
        return;
    }
    // A changed wall endcap style wraps the wall differently round this door or window: it marks itself
    // modified, so that its wall cuts it again.
    if (isErased()) {
        return;
    }
    const Hosk::ErrorStatus upgrade = upgradeOpen();
    if (upgrade != Hosk::eOk && upgrade != Hosk::eWasOpenForWrite) {
        return;
    }
    assertWriteEnabled();
    if (upgrade == Hosk::eOk) {
        static_cast<void>(downgradeOpen());
    }
}

Hosk::ErrorStatus KalDbOpenFiller::setUpAsSampleOf(const ZyDbObject& style)
{
    ZyDbDatabase* drawing = style.database();
    if (drawing != nullptr) {
        // The drawing's standard sizes first, then what the drawing supplies; the style is set just below.
        static_cast<void>(setToStandard(drawing));
        static_cast<void>(subSetDatabaseDefaults(drawing));
    }
    const Hosk::ErrorStatus styled = setStyleId(style.objectId());
    if (styled != Hosk::eOk) {
        return styled;
    }
    ZyDbObjectId listId;
    if (KalDbStdSizeOpeningList::getFromObject(const_cast<ZyDbObject*>(&style), listId) == Hosk::eOk) {
        const KalDbObjectPointer<KalDbStdSizeOpeningList> list(listId, ZyDb::kForRead);
        double width = 0.0;
        double height = 0.0;
        double rise = 0.0;
        double leaf = 0.0;
        if (list.openStatus() == Hosk::eOk &&
            KalArch::GetBiggestStdSizesFromList(list.object(), width, height, rise, leaf)) {
            static_cast<void>(setWidth(width));
            static_cast<void>(setHeight(height));
            static_cast<void>(setRise(rise));
            static_cast<void>(setLeafWidth(leaf));
        }
    }
    std::wstring layerKey;
    static_cast<void>(Kal::setLayer(this, getLayerKey(layerKey), drawing));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbOpenFiller::postOverridesPmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus status = KalDbOpeningBase::postOverridesPmfInFields(filer);
    if (status != Hosk::eOk || filer->filerType() != ZyDb::kFileFiler) {
        return status;
    }
    return ensureCanBoundSpaces(KalOverrideCanBoundSpaces::kAsStyleSays);
}

Hosk::ErrorStatus KalDbOpenFiller::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalOpenFiller", KalClassGuidCache::Form::kEntity);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbOpenFiller::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbOpeningBase>(this, filer);
}

Hosk::ErrorStatus KalDbOpenFiller::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbOpeningBase>(this, filer);
}
