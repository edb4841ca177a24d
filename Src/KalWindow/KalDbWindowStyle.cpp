#include "KalWindow/KalDbWindowStyle.h"

#include "KalStdSizes/KalDbStdSizeOpeningList.h"
#include "KalUtilities/KalArch.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalWindowStrings.h"

#include "Objects/KalDbObjectPointer.h"
#include "Objects/KalFiling.h"
#include "Overrides/KalOverride.h"
#include "Utils/KalEntityUtils.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

} // namespace

KAL_DEFINE_MEMBERS(KalDbWindowStyle, KalDbDictRecord,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_WINDOW_STYLE", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kWindowStyleName, kWindowStyleDescription));

KalDbWindowStyle::KalDbWindowStyle()
{
    setImp(std::make_unique<KalImpWindowStyle>());
}

bool KalDbWindowStyle::isWindowTypeApplyForCornerWindow(KalArch::WindowType)
{
    return true;
}

bool KalDbWindowStyle::isWindowShapeApplyForCornerWindow(KalOpenShape::ShapeType)
{
    return true;
}

bool KalDbWindowStyle::hasLeaf(KalArch::WindowType type)
{
    return type == KalArch::kWindowUnevenSingleHung || type == KalArch::kWindowUnevenDoubleHung;
}

bool KalDbWindowStyle::hasUnevenSash(KalArch::WindowType type)
{
    return hasLeaf(type);
}

bool KalDbWindowStyle::worksWith(KalArch::WindowType, KalOpenShape::ShapeType)
{
    return true;
}

std::unique_ptr<KalDbWindow> KalDbWindowStyle::getSample() const
{
    ZyDbDatabase* drawing = database();
    auto sample = std::make_unique<KalDbWindow>();
    if (drawing != nullptr) {
        static_cast<void>(sample->setToStandard(drawing));
        static_cast<void>(sample->subSetDatabaseDefaults(drawing));
    }
    if (sample->setStyleId(objectId()) != Hosk::eOk) {
        return nullptr;
    }
    ZyDbObjectId listId;
    if (KalDbStdSizeOpeningList::getFromObject(const_cast<KalDbWindowStyle*>(this), listId) == Hosk::eOk) {
        const KalDbObjectPointer<KalDbStdSizeOpeningList> list(listId, ZyDb::kForRead);
        double width = 0.0;
        double height = 0.0;
        double rise = 0.0;
        double leaf = 0.0;
        if (list.openStatus() == Hosk::eOk &&
            KalArch::GetBiggestStdSizesFromList(list.object(), width, height, rise, leaf)) {
            static_cast<void>(sample->setWidth(width));
            static_cast<void>(sample->setHeight(height));
            static_cast<void>(sample->setRise(rise));
            static_cast<void>(sample->setLeafWidth(leaf));
        }
    }
    std::wstring layerKey;
    static_cast<void>(Kal::setLayer(sample.get(), sample->getLayerKey(layerKey), drawing));
    sample->setToCornerWindowSample(m_cornerWindowSample);
    return sample;
}

Hosk::ErrorStatus KalDbWindowStyle::ensureCanBoundSpaces()
{
    if (KalOverrideCanBoundSpaces::overrideExists(this)) {
        return Hosk::eOk;
    }
    auto bounds = std::make_unique<KalOverrideCanBoundSpaces>();
    bounds->setValue(KalOverrideCanBoundSpaces::kBoundsSpaces);
    std::unique_ptr<KalOverride> override = std::move(bounds);
    return appendOverride(override);
}

Hosk::ErrorStatus KalDbWindowStyle::postOverridesPmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus status = KalDbDictRecord::postOverridesPmfInFields(filer);
    if (status != Hosk::eOk || filer->filerType() != ZyDb::kFileFiler) {
        return status;
    }
    return ensureCanBoundSpaces();
}

void KalDbWindowStyle::convertLegacyExtendData()
{
    KalDbDictRecord::convertLegacyExtendData();
    static_cast<void>(windowStyleImp()->convertLegacyCornerSettings());
}

Hosk::ErrorStatus KalDbWindowStyle::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalWindowStyle", KalClassGuidCache::Form::kObject);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbWindowStyle::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDictRecord>(this, filer);
}

Hosk::ErrorStatus KalDbWindowStyle::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDictRecord>(this, filer);
}
