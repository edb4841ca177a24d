/*
 * Keeps one length per drawing, the marker size, in a dictionary record and carries it through
 * opening, defaulting, scaling and filing. Opening turns a null drawing into the working one and
 * then looks the entry up by name. Defaulting and scaling both end in the setter, so its tolerance
 * test applies to them too. In both, the base class goes first and its error ends the call before
 * the size is touched.
 */
#include "KalDbVars/KalsDbVarsStructureBase.h"

#include "App/QuintorAppDescription.h"
#include "KalDbVars/KalVarsLookup.h"
#include "KalDbVars/KalVarsRegistry.h"

#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "ZyGeContext.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 40;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 19464;
constexpr int kNoDescriptionResource = -1;

constexpr const wchar_t* kConnectionMarkerSizeName = L"ConnectionMarkerSize";
constexpr KalVarsRegistry::BuiltInLength kStandardMarkerSize{1.0, 25.4};

} // namespace

KAL_DEFINE_MEMBERS(KalsDbVarsStructureBase, KalDbVars,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           KalsDbVarsStructureBase::kEntryName, kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, kNoDescriptionResource));

KalsDbVarsStructureBase::KalsDbVarsStructureBase() : KalDbVars(true) {}

KalsDbVarsStructureBase::~KalsDbVarsStructureBase() = default;

ZyDbObjectId KalsDbVarsStructureBase::find(ZyDbDatabase* database)
{
    database = KalVarsLookup::drawingOrWorking(database);
    // Unlike get, this leaves a missing record missing.
    return database == nullptr ? ZyDbObjectId::kNull : KalDbVars::find(database, kEntryName);
}

KalsDbVarsStructureBase* KalsDbVarsStructureBase::get(ZyDb::OpenMode mode, ZyDbDatabase* database,
                                                      bool /*retryAsNotify*/)
{
    database = KalVarsLookup::drawingOrWorking(database);
    return cast(KalVarsLookup::lookUp(database, kEntryName, desc(), mode));
}

double KalsDbVarsStructureBase::connectionMarkerSize() const
{
    assertReadEnabled();
    return m_connectionMarkerSize;
}

Hosk::ErrorStatus KalsDbVarsStructureBase::setConnectionMarkerSize(double size)
{
    // Within the tolerance the old size stays and assertWriteEnabled is not reached, yet the
    // answer is still eOk.
    if (std::abs(size - m_connectionMarkerSize) > ZyGeContext::gTol.equalPoint()) {
        assertWriteEnabled();
        m_connectionMarkerSize = size;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalsDbVarsStructureBase::setToStandard(ZyDbDatabase* database)
{
    if (const Hosk::ErrorStatus status = KalDbVars::setToStandard(database); status != Hosk::eOk) {
        return status;
    }
    const KalVarsRegistry::StandardReader read(database);
    // The reader has already converted to the drawing's units, so the length goes in as it is.
    return setConnectionMarkerSize(read.length(kConnectionMarkerSizeName, kStandardMarkerSize));
}

Hosk::ErrorStatus KalsDbVarsStructureBase::scaleBy(const KalScaleInfo& scale)
{
    if (const Hosk::ErrorStatus status = KalDbVars::scaleBy(scale); status != Hosk::eOk) {
        return status;
    }
    // The absolute value keeps a mirroring factor from turning the size negative: 2.0 scaled by -3
    // becomes 6.0.
    static_cast<void>(setConnectionMarkerSize(m_connectionMarkerSize * std::abs(scale.xFactor())));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalsDbVarsStructureBase::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbVars>(this, filer, [&] { filer->writeDouble(m_connectionMarkerSize); });
}

Hosk::ErrorStatus KalsDbVarsStructureBase::pmfInFields(ZyDbPmfFiler* filer)
{
    // The 16-bit argument is ignored. The double read here must match the one pmfOutFields writes,
    // in type and position.
    return Kal::readFields<KalDbVars>(this, filer, [&](std::int16_t) { filer->readDouble(&m_connectionMarkerSize); });
}
