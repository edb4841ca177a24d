#include "KalWindowDisplay/KalDbDispPropsWindowNominal.h"
#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "KalOpeningDisplay/KalOpeningDisplayStrings.h"
#include "KalWindowDisplay/KalWindowDisplayStrings.h"

#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyDbPmfFiler.h"

namespace {

using KalOpeningDisplay::firstFailure;

constexpr std::int16_t kBirthVersion = 2;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
// Stored layouts: the first lacked the frame; versions 1 and 2 held the main list alone, 20 added the flags
// and a byte percent, 40 the cut-plane lists and 60 a double percent.
constexpr std::int16_t kFirstVersion = 1;
constexpr std::int16_t kMainListVersion = 2;
constexpr std::int16_t kFlagsVersion = 20;
constexpr std::int16_t kCutPlaneVersion = 40;
constexpr std::int16_t kDoublePercentVersion = 60;

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsWindowNominal, KalDbDispPropsOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_DISP_PROPS_WINDOW_NOMINAL", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispPropsWindowNominalName, -1));

KalDbDispPropsWindowNominal::KalDbDispPropsWindowNominal()
{
    for (KalImpArray* list : {&m_components, &m_aboveCutPlane, &m_belowCutPlane}) {
        list->setParent(static_cast<KalDbServices*>(this));
        for (int index = 0; index < kComponentCount; ++index) {
            std::unique_ptr<KalImpObj> component = std::make_unique<KalDispCompEnt>();
            static_cast<void>(list->append(component));
        }
    }
}

KalDbDispPropsWindowNominal::~KalDbDispPropsWindowNominal() = default;

KalDispCompEnt* KalDbDispPropsWindowNominal::windowProps() const
{
    return m_components.atAs<KalDispCompEnt>(kWindowIndex);
}

KalDispCompEnt* KalDbDispPropsWindowNominal::frameProps() const
{
    return m_components.atAs<KalDispCompEnt>(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsWindowNominal::windowPropsAboveCutPlane() const
{
    return m_aboveCutPlane.atAs<KalDispCompEnt>(kWindowIndex);
}

KalDispCompEnt* KalDbDispPropsWindowNominal::framePropsAboveCutPlane() const
{
    return m_aboveCutPlane.atAs<KalDispCompEnt>(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsWindowNominal::windowPropsBelowCutPlane() const
{
    return m_belowCutPlane.atAs<KalDispCompEnt>(kWindowIndex);
}

KalDispCompEnt* KalDbDispPropsWindowNominal::framePropsBelowCutPlane() const
{
    return m_belowCutPlane.atAs<KalDispCompEnt>(kFrameIndex);
}

bool KalDbDispPropsWindowNominal::overrideOpeningPercent() const
{
    assertReadEnabled();
    return (m_flags & kOverrideOpeningPercent) != 0;
}

Hosk::ErrorStatus KalDbDispPropsWindowNominal::setOverrideOpeningPercent(bool override)
{
    if (overrideOpeningPercent() == override) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(kOverrideOpeningPercentParam, desc());
    m_flags =
        static_cast<std::uint8_t>(override ? m_flags | kOverrideOpeningPercent : m_flags & ~kOverrideOpeningPercent);
    return Hosk::eOk;
}

double KalDbDispPropsWindowNominal::openingPctOverride() const
{
    assertReadEnabled();
    return m_openingPctOverride;
}

Hosk::ErrorStatus KalDbDispPropsWindowNominal::setOpeningPctOverride(double percent)
{
    if (percent == m_openingPctOverride) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(kOpeningPctOverrideParam, desc());
    m_openingPctOverride = percent;
    return Hosk::eOk;
}

void KalDbDispPropsWindowNominal::addAboveAndBelowDisplayComponents()
{
    assertWriteEnabled();
    makeCutPlaneComponents();
}

void KalDbDispPropsWindowNominal::makeCutPlaneComponents()
{
    for (KalImpArray* list : {&m_aboveCutPlane, &m_belowCutPlane}) {
        list->deleteAll();
        for (int index = 0; index < kComponentCount; ++index) {
            KalOpeningDisplay::appendStandardComponent(*list, database());
        }
    }
}

std::wstring KalDbDispPropsWindowNominal::windowDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowNominalLineName);
    return name;
}

std::wstring KalDbDispPropsWindowNominal::frameDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowNominalFrameName);
    return name;
}

std::wstring KalDbDispPropsWindowNominal::windowAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowNominalLineAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindowNominal::frameAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kFrameAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindowNominal::windowBelowCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowNominalLineBelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindowNominal::frameBelowCutPlaneDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kFrameBelowCutPlaneName);
    return name;
}

void KalDbDispPropsWindowNominal::getDisplayComponents(std::vector<std::wstring>& names,
                                                       std::vector<const KalImpObj*>& components) const
{
    names.push_back(windowDispCompName());
    components.push_back(windowProps());
    names.push_back(frameDispCompName());
    components.push_back(frameProps());
    names.push_back(windowAboveCutPlaneDispCompName());
    components.push_back(windowPropsAboveCutPlane());
    names.push_back(frameAboveCutPlaneDispCompName());
    components.push_back(framePropsAboveCutPlane());
    names.push_back(windowBelowCutPlaneDispCompName());
    components.push_back(windowPropsBelowCutPlane());
    names.push_back(frameBelowCutPlaneDispCompName());
    components.push_back(framePropsBelowCutPlane());
    KalDbDispPropsOpeningBase::getDisplayComponents(names, components);
}

Hosk::ErrorStatus KalDbDispPropsWindowNominal::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    if (!isWriteEnabled()) {
        return Hosk::eOk;
    }
    Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::subSetDatabaseDefaults(database);
    for (KalImpArray* list : {&m_components, &m_aboveCutPlane, &m_belowCutPlane}) {
        status = firstFailure(status, list->subSetDatabaseDefaults(database));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsWindowNominal::setToStandard(ZyDbDatabase* database)
{
    Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::setToStandard(database);
    for (KalImpArray* list : {&m_components, &m_aboveCutPlane, &m_belowCutPlane}) {
        status = firstFailure(status, list->setToStandard(database));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsWindowNominal::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::audit(info);
    for (KalImpArray* list : {&m_components, &m_aboveCutPlane, &m_belowCutPlane}) {
        static_cast<void>(list->audit(info));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsWindowNominal::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::copyFrom(source);
    const KalDbDispPropsWindowNominal* other = cast(source);
    if (status != Hosk::eOk || other == nullptr || other == this) {
        return status;
    }
    m_flags = other->m_flags;
    m_openingPctOverride = other->m_openingPctOverride;
    Hosk::ErrorStatus copied = m_components.copyFrom(&other->m_components);
    copied = firstFailure(copied, m_aboveCutPlane.copyFrom(&other->m_aboveCutPlane));
    return firstFailure(copied, m_belowCutPlane.copyFrom(&other->m_belowCutPlane));
}

Hosk::ErrorStatus KalDbDispPropsWindowNominal::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispPropsOpeningBase>(this, filer, [&] {
        Hosk::ErrorStatus status = m_components.pmfOutFields(filer);
        status = firstFailure(status, m_aboveCutPlane.pmfOutFields(filer));
        status = firstFailure(status, m_belowCutPlane.pmfOutFields(filer));
        filer->writeUInt8(m_flags);
        filer->writeDouble(m_openingPctOverride);
        return status;
    });
}

Hosk::ErrorStatus KalDbDispPropsWindowNominal::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispPropsOpeningBase>(this, filer, [&](std::int16_t version) {
        // Versions between the known layouts were never written.
        if (version > kMainListVersion && version < kFlagsVersion) {
            return Hosk::eVersionTooNew;
        }
        Hosk::ErrorStatus status = m_components.pmfInFields(filer);
        if (version == kFirstVersion) {
            KalOpeningDisplay::appendStandardComponent(m_components, database());
        }
        if (version >= kCutPlaneVersion) {
            status = firstFailure(status, m_aboveCutPlane.pmfInFields(filer));
            status = firstFailure(status, m_belowCutPlane.pmfInFields(filer));
        }
        if (version >= kFlagsVersion) {
            filer->readUInt8(&m_flags);
            if (version < kDoublePercentVersion) {
                std::uint8_t percent = 0;
                filer->readUInt8(&percent);
                m_openingPctOverride = percent;
            } else {
                filer->readDouble(&m_openingPctOverride);
            }
        }
        if (version < kCutPlaneVersion) {
            makeCutPlaneComponents();
        }
        return status;
    });
}
