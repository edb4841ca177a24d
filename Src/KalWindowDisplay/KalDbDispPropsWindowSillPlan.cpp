#include "KalWindowDisplay/KalDbDispPropsWindowSillPlan.h"
#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "KalWindowDisplay/KalWindowDisplayStrings.h"

#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalScaleInfo.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyDbPmfFiler.h"

#include <cmath>

namespace {

using KalOpeningDisplay::firstFailure;

constexpr std::int16_t kBirthVersion = 20;
constexpr int kDwgVersion = 23;
constexpr int kMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;
// The cut-plane lists and the flags are stored from this version on.
constexpr std::int16_t kCutPlaneVersion = 40;

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsWindowSillPlan, KalDbDispProps,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_DISP_PROPS_WINDOW_SILL_PLAN", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispPropsWindowSillPlanName, -1));

KalDbDispPropsWindowSillPlan::KalDbDispPropsWindowSillPlan()
    : m_sillA(std::make_unique<KalDispCompEnt>()), m_sillB(std::make_unique<KalDispCompEnt>())
{
    m_sillA->setParent(static_cast<KalDbServices*>(this));
    m_sillB->setParent(static_cast<KalDbServices*>(this));
    for (KalImpArray* list : {&m_aboveCutPlane, &m_belowCutPlane}) {
        list->setParent(static_cast<KalDbServices*>(this));
        for (int index = 0; index < kCutPlaneComponentCount; ++index) {
            std::unique_ptr<KalImpObj> component = std::make_unique<KalDispCompEnt>();
            static_cast<void>(list->append(component));
        }
    }
}

KalDbDispPropsWindowSillPlan::~KalDbDispPropsWindowSillPlan() = default;

double KalDbDispPropsWindowSillPlan::sillExtensionA() const
{
    assertReadEnabled();
    return m_sillExtensionA;
}

double KalDbDispPropsWindowSillPlan::sillExtensionB() const
{
    assertReadEnabled();
    return m_sillExtensionB;
}

double KalDbDispPropsWindowSillPlan::sillDepthA() const
{
    assertReadEnabled();
    return m_sillDepthA;
}

double KalDbDispPropsWindowSillPlan::sillDepthB() const
{
    assertReadEnabled();
    return m_sillDepthB;
}

bool KalDbDispPropsWindowSillPlan::respectContainerCutPlane() const
{
    assertReadEnabled();
    return (m_flags & kRespectContainerCutPlane) != 0;
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::setSize(double& field, double value, Parameter parameter)
{
    if (value == field) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(parameter, desc());
    field = value;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::setSillExtensionA(double extension)
{
    return setSize(m_sillExtensionA, extension, kSillExtensionAParam);
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::setSillExtensionB(double extension)
{
    return setSize(m_sillExtensionB, extension, kSillExtensionBParam);
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::setSillDepthA(double depth)
{
    return setSize(m_sillDepthA, depth, kSillDepthAParam);
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::setSillDepthB(double depth)
{
    return setSize(m_sillDepthB, depth, kSillDepthBParam);
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::setRespectContainerCutPlane(bool respect)
{
    if (respectContainerCutPlane() == respect) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(kRespectContainerCutPlaneParam, desc());
    m_flags =
        static_cast<std::uint8_t>(respect ? m_flags | kRespectContainerCutPlane : m_flags & ~kRespectContainerCutPlane);
    return Hosk::eOk;
}

KalDispCompEnt* KalDbDispPropsWindowSillPlan::sillPropsAAboveCutPlane() const
{
    return m_aboveCutPlane.atAs<KalDispCompEnt>(kSillAIndex);
}

KalDispCompEnt* KalDbDispPropsWindowSillPlan::sillPropsBAboveCutPlane() const
{
    return m_aboveCutPlane.atAs<KalDispCompEnt>(kSillBIndex);
}

KalDispCompEnt* KalDbDispPropsWindowSillPlan::sillPropsABelowCutPlane() const
{
    return m_belowCutPlane.atAs<KalDispCompEnt>(kSillAIndex);
}

KalDispCompEnt* KalDbDispPropsWindowSillPlan::sillPropsBBelowCutPlane() const
{
    return m_belowCutPlane.atAs<KalDispCompEnt>(kSillBIndex);
}

std::wstring KalDbDispPropsWindowSillPlan::sillPropsADispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSillAName);
    return name;
}

std::wstring KalDbDispPropsWindowSillPlan::sillPropsBDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSillBName);
    return name;
}

std::wstring KalDbDispPropsWindowSillPlan::sillPropsAAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSillAAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindowSillPlan::sillPropsBAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSillBAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindowSillPlan::sillPropsABelowCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSillABelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindowSillPlan::sillPropsBBelowCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSillBBelowCutPlaneName);
    return name;
}

void KalDbDispPropsWindowSillPlan::addAboveAndBelowDisplayComponents()
{
    for (KalImpArray* list : {&m_aboveCutPlane, &m_belowCutPlane}) {
        list->deleteAll();
        for (int index = 0; index < kCutPlaneComponentCount; ++index) {
            KalOpeningDisplay::appendStandardComponent(*list, database());
        }
    }
}

void KalDbDispPropsWindowSillPlan::getDisplayComponents(std::vector<std::wstring>& names,
                                                        std::vector<const KalImpObj*>& components) const
{
    names.push_back(sillPropsADispCompName());
    components.push_back(sillPropsA());
    names.push_back(sillPropsBDispCompName());
    components.push_back(sillPropsB());
    names.push_back(sillPropsAAboveCutPlaneDispCompName());
    components.push_back(sillPropsAAboveCutPlane());
    names.push_back(sillPropsBAboveCutPlaneDispCompName());
    components.push_back(sillPropsBAboveCutPlane());
    names.push_back(sillPropsABelowCutPlaneDispCompName());
    components.push_back(sillPropsABelowCutPlane());
    names.push_back(sillPropsBBelowCutPlaneDispCompName());
    components.push_back(sillPropsBBelowCutPlane());
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    if (!isWriteEnabled()) {
        return Hosk::eOk;
    }
    Hosk::ErrorStatus status = KalDbDispProps::subSetDatabaseDefaults(database);
    status = firstFailure(status, m_sillA->subSetDatabaseDefaults(database));
    status = firstFailure(status, m_sillB->subSetDatabaseDefaults(database));
    status = firstFailure(status, m_aboveCutPlane.subSetDatabaseDefaults(database));
    return firstFailure(status, m_belowCutPlane.subSetDatabaseDefaults(database));
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::setToStandard(ZyDbDatabase* database)
{
    Hosk::ErrorStatus status = KalDbDispProps::setToStandard(database);
    status = firstFailure(status, m_sillA->setToStandard(database));
    status = firstFailure(status, m_sillB->setToStandard(database));
    status = firstFailure(status, m_aboveCutPlane.setToStandard(database));
    return firstFailure(status, m_belowCutPlane.setToStandard(database));
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalDbDispProps::audit(info);
    static_cast<void>(m_sillA->audit(info));
    static_cast<void>(m_sillB->audit(info));
    static_cast<void>(m_aboveCutPlane.audit(info));
    static_cast<void>(m_belowCutPlane.audit(info));
    return status;
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::scaleBy(const KalScaleInfo& scale)
{
    Hosk::ErrorStatus status = KalDbDispProps::scaleBy(scale);
    status = firstFailure(status, m_sillA->scaleBy(scale));
    status = firstFailure(status, m_sillB->scaleBy(scale));
    status = firstFailure(status, m_aboveCutPlane.scaleBy(scale));
    status = firstFailure(status, m_belowCutPlane.scaleBy(scale));
    assertWriteEnabled();
    m_sillDepthA *= std::fabs(scale.yFactor());
    m_sillDepthB *= std::fabs(scale.yFactor());
    m_sillExtensionA *= std::fabs(scale.xFactor());
    m_sillExtensionB *= std::fabs(scale.xFactor());
    return status;
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispProps::copyFrom(source);
    const KalDbDispPropsWindowSillPlan* other = cast(source);
    if (status != Hosk::eOk || other == nullptr || other == this) {
        return status;
    }
    Hosk::ErrorStatus copied = m_sillA->copyFrom(other->m_sillA.get());
    copied = firstFailure(copied, m_sillB->copyFrom(other->m_sillB.get()));
    m_sillExtensionA = other->m_sillExtensionA;
    m_sillExtensionB = other->m_sillExtensionB;
    m_sillDepthA = other->m_sillDepthA;
    m_sillDepthB = other->m_sillDepthB;
    m_flags = other->m_flags;
    copied = firstFailure(copied, m_aboveCutPlane.copyFrom(&other->m_aboveCutPlane));
    return firstFailure(copied, m_belowCutPlane.copyFrom(&other->m_belowCutPlane));
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispProps>(this, filer, [&] {
        Hosk::ErrorStatus status = Kal::writeObject(filer, m_sillA.get());
        status = firstFailure(status, Kal::writeObject(filer, m_sillB.get()));
        filer->writeDouble(m_sillExtensionA);
        filer->writeDouble(m_sillExtensionB);
        filer->writeDouble(m_sillDepthA);
        filer->writeDouble(m_sillDepthB);
        status = firstFailure(status, m_aboveCutPlane.pmfOutFields(filer));
        status = firstFailure(status, m_belowCutPlane.pmfOutFields(filer));
        filer->writeUInt8(m_flags);
        return status;
    });
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispProps>(this, filer, [&](std::int16_t version) {
        const KalOwner owner(static_cast<KalDbServices*>(this));
        Hosk::ErrorStatus status = Kal::readObjectAs(filer, m_sillA, owner);
        status = firstFailure(status, Kal::readObjectAs(filer, m_sillB, owner));
        // The properties always own both components, also after a record that stored none or broke off.
        for (std::unique_ptr<KalDispCompEnt>* sill : {&m_sillA, &m_sillB}) {
            if (*sill == nullptr) {
                *sill = std::make_unique<KalDispCompEnt>();
                owner.adopt(**sill);
            }
        }
        if (status != Hosk::eOk) {
            return status;
        }
        filer->readDouble(&m_sillExtensionA);
        filer->readDouble(&m_sillExtensionB);
        filer->readDouble(&m_sillDepthA);
        filer->readDouble(&m_sillDepthB);
        if (version < kCutPlaneVersion) {
            addAboveAndBelowDisplayComponents();
            m_flags = static_cast<std::uint8_t>(m_flags & ~kRespectContainerCutPlane);
            return status;
        }
        status = firstFailure(status, m_aboveCutPlane.pmfInFields(filer));
        status = firstFailure(status, m_belowCutPlane.pmfInFields(filer));
        filer->readUInt8(&m_flags);
        return status;
    });
}
