#include "KalWindow/KalDbWindowStyle.h"

#include "App/QuintorAppDescription.h"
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
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_WINDOW_STYLE",
                                           kQuintorAppDescription)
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
    auto sample = std::make_unique<KalDbWindow>();
    if (sample->setUpAsSampleOf(*this) != Hosk::eOk) {
        return nullptr;
    }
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
