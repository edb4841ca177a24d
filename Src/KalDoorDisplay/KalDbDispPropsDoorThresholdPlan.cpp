#include "KalDoorDisplay/KalDbDispPropsDoorThresholdPlan.h"

#include "KalDoorDisplay/KalDoorDisplayStrings.h"
#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalScaleInfo.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyDbPmfFiler.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 20;
constexpr int kDwgVersion = 23;
constexpr int kMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;
// From this version the cut-plane lists and the flags are stored.
constexpr std::int16_t kCutPlaneVersion = 40;

using KalOpeningDisplay::appendStandardComponent;
using KalOpeningDisplay::firstFailure;

std::unique_ptr<KalDispCompEnt> newThreshold(KalDbServices* owner)
{
    auto component = std::make_unique<KalDispCompEnt>();
    component->setParent(owner);
    return component;
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsDoorThresholdPlan, KalDbDispProps,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_DISP_PROPS_DOOR_THRESHOLD_PLAN", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispPropsDoorThresholdPlanName, -1));

KalDbDispPropsDoorThresholdPlan::KalDbDispPropsDoorThresholdPlan()
    : m_thresholdA(newThreshold(this)), m_thresholdB(newThreshold(this))
{
    for (KalImpArray* list : {&m_componentsAbove, &m_componentsBelow}) {
        list->setParent(static_cast<KalDbServices*>(this));
        for (int index = 0; index < kCutPlaneComponentCount; ++index) {
            auto component = std::make_unique<KalDispCompEnt>();
            static_cast<void>(component->setIsVisible(false));
            std::unique_ptr<KalImpObj> element = std::move(component);
            static_cast<void>(list->append(element));
        }
    }
}

KalDbDispPropsDoorThresholdPlan::~KalDbDispPropsDoorThresholdPlan() = default;

KalDispCompEnt* KalDbDispPropsDoorThresholdPlan::thresholdPropsAAboveCutPlane() const
{
    return m_componentsAbove.atAs<KalDispCompEnt>(kThresholdAIndex);
}

KalDispCompEnt* KalDbDispPropsDoorThresholdPlan::thresholdPropsBAboveCutPlane() const
{
    return m_componentsAbove.atAs<KalDispCompEnt>(kThresholdBIndex);
}

KalDispCompEnt* KalDbDispPropsDoorThresholdPlan::thresholdPropsABelowCutPlane() const
{
    return m_componentsBelow.atAs<KalDispCompEnt>(kThresholdAIndex);
}

KalDispCompEnt* KalDbDispPropsDoorThresholdPlan::thresholdPropsBBelowCutPlane() const
{
    return m_componentsBelow.atAs<KalDispCompEnt>(kThresholdBIndex);
}

std::wstring KalDbDispPropsDoorThresholdPlan::thresholdPropsADispCompName()
{
    static const std::wstring name = KalDoorDisplay::text(kThresholdAName);
    return name;
}

std::wstring KalDbDispPropsDoorThresholdPlan::thresholdPropsBDispCompName()
{
    static const std::wstring name = KalDoorDisplay::text(kThresholdBName);
    return name;
}

std::wstring KalDbDispPropsDoorThresholdPlan::thresholdPropsAAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalDoorDisplay::text(kThresholdAAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoorThresholdPlan::thresholdPropsBAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalDoorDisplay::text(kThresholdBAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoorThresholdPlan::thresholdPropsABelowCutPlaneDispCompName()
{
    static const std::wstring name = KalDoorDisplay::text(kThresholdABelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoorThresholdPlan::thresholdPropsBBelowCutPlaneDispCompName()
{
    static const std::wstring name = KalDoorDisplay::text(kThresholdBBelowCutPlaneName);
    return name;
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::setSize(double& field, double value, Parameter parameter)
{
    if (value == field) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(parameter, desc());
    field = value;
    return Hosk::eOk;
}

double KalDbDispPropsDoorThresholdPlan::thresholdExtensionA() const
{
    assertReadEnabled();
    return m_extensionA;
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::setThresholdExtensionA(double extension)
{
    return setSize(m_extensionA, extension, kExtensionAParam);
}

double KalDbDispPropsDoorThresholdPlan::thresholdExtensionB() const
{
    assertReadEnabled();
    return m_extensionB;
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::setThresholdExtensionB(double extension)
{
    return setSize(m_extensionB, extension, kExtensionBParam);
}

double KalDbDispPropsDoorThresholdPlan::thresholdDepthA() const
{
    assertReadEnabled();
    return m_depthA;
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::setThresholdDepthA(double depth)
{
    return setSize(m_depthA, depth, kDepthAParam);
}

double KalDbDispPropsDoorThresholdPlan::thresholdDepthB() const
{
    assertReadEnabled();
    return m_depthB;
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::setThresholdDepthB(double depth)
{
    return setSize(m_depthB, depth, kDepthBParam);
}

bool KalDbDispPropsDoorThresholdPlan::respectContainerCutPlane() const
{
    assertReadEnabled();
    return (m_flags & kRespectContainerCutPlane) != 0;
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::setRespectContainerCutPlane(bool respect)
{
    if (respectContainerCutPlane() == respect) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(kRespectCutPlaneParam, desc());
    m_flags =
        static_cast<std::uint8_t>(respect ? m_flags | kRespectContainerCutPlane : m_flags & ~kRespectContainerCutPlane);
    return Hosk::eOk;
}

void KalDbDispPropsDoorThresholdPlan::getDisplayComponents(std::vector<std::wstring>& names,
                                                           std::vector<const KalImpObj*>& components) const
{
    const auto add = [&](std::wstring name, const KalImpObj* component) {
        names.push_back(std::move(name));
        components.push_back(component);
    };
    add(thresholdPropsADispCompName(), thresholdPropsA());
    add(thresholdPropsBDispCompName(), thresholdPropsB());
    add(thresholdPropsAAboveCutPlaneDispCompName(), thresholdPropsAAboveCutPlane());
    add(thresholdPropsBAboveCutPlaneDispCompName(), thresholdPropsBAboveCutPlane());
    add(thresholdPropsABelowCutPlaneDispCompName(), thresholdPropsABelowCutPlane());
    add(thresholdPropsBBelowCutPlaneDispCompName(), thresholdPropsBBelowCutPlane());
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::setToStandard(ZyDbDatabase* database)
{
    Hosk::ErrorStatus status = KalDbDispProps::setToStandard(database);
    for (KalDispCompEnt* threshold : {m_thresholdA.get(), m_thresholdB.get()}) {
        status = firstFailure(status, threshold->setToStandard(database));
        static_cast<void>(threshold->setIsVisible(false));
    }
    for (KalImpArray* list : {&m_componentsAbove, &m_componentsBelow}) {
        status = firstFailure(status, list->setToStandard(database));
        for (KalDispCompEnt* component : list->as<KalDispCompEnt>()) {
            if (component != nullptr) {
                static_cast<void>(component->setIsVisible(false));
            }
        }
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    if (!isWriteEnabled()) {
        return Hosk::eOk;
    }
    Hosk::ErrorStatus status = KalDbDispProps::subSetDatabaseDefaults(database);
    status = firstFailure(status, m_thresholdA->subSetDatabaseDefaults(database));
    status = firstFailure(status, m_thresholdB->subSetDatabaseDefaults(database));
    status = firstFailure(status, m_componentsAbove.subSetDatabaseDefaults(database));
    return firstFailure(status, m_componentsBelow.subSetDatabaseDefaults(database));
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalDbDispProps::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    const double across = std::fabs(scale.yFactor());
    const double along = std::fabs(scale.xFactor());
    static_cast<void>(setThresholdDepthA(m_depthA * across));
    static_cast<void>(setThresholdDepthB(m_depthB * across));
    static_cast<void>(setThresholdExtensionA(m_extensionA * along));
    static_cast<void>(setThresholdExtensionB(m_extensionB * along));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalDbDispProps::audit(info);
    static_cast<void>(m_componentsAbove.audit(info));
    static_cast<void>(m_componentsBelow.audit(info));
    return status;
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispProps::copyFrom(source);
    const KalDbDispPropsDoorThresholdPlan* other = cast(source);
    if (status != Hosk::eOk || other == nullptr || other == this) {
        return status;
    }
    m_extensionA = other->m_extensionA;
    m_extensionB = other->m_extensionB;
    m_depthA = other->m_depthA;
    m_depthB = other->m_depthB;
    m_flags = other->m_flags;
    Hosk::ErrorStatus copied = m_thresholdA->copyFrom(other->m_thresholdA.get());
    copied = firstFailure(copied, m_thresholdB->copyFrom(other->m_thresholdB.get()));
    copied = firstFailure(copied, m_componentsAbove.copyFrom(&other->m_componentsAbove));
    return firstFailure(copied, m_componentsBelow.copyFrom(&other->m_componentsBelow));
}

void KalDbDispPropsDoorThresholdPlan::makeCutPlaneComponents(ZyDbDatabase* database)
{
    for (KalImpArray* list : {&m_componentsAbove, &m_componentsBelow}) {
        list->deleteAll();
        for (int index = 0; index < kCutPlaneComponentCount; ++index) {
            appendStandardComponent(*list, database, false);
        }
    }
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispProps>(this, filer, [&] {
        Hosk::ErrorStatus status = Kal::writeObject(filer, m_thresholdA.get());
        status = firstFailure(status, Kal::writeObject(filer, m_thresholdB.get()));
        filer->writeDouble(m_extensionA);
        filer->writeDouble(m_extensionB);
        filer->writeDouble(m_depthA);
        filer->writeDouble(m_depthB);
        status = firstFailure(status, m_componentsAbove.pmfOutFields(filer));
        status = firstFailure(status, m_componentsBelow.pmfOutFields(filer));
        filer->writeUInt8(m_flags);
        return status;
    });
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispProps>(this, filer, [&](std::int16_t version) {
        const KalOwner owner(static_cast<KalDbServices*>(this));
        Hosk::ErrorStatus status = Kal::readObjectAs(filer, m_thresholdA, owner, true);
        status = firstFailure(status, Kal::readObjectAs(filer, m_thresholdB, owner, true));
        // A threshold stored as nothing is given a new one, so that the properties always hold both.
        if (m_thresholdA == nullptr) {
            m_thresholdA = newThreshold(this);
        }
        if (m_thresholdB == nullptr) {
            m_thresholdB = newThreshold(this);
        }
        filer->readDouble(&m_extensionA);
        filer->readDouble(&m_extensionB);
        filer->readDouble(&m_depthA);
        filer->readDouble(&m_depthB);
        if (version < kCutPlaneVersion) {
            makeCutPlaneComponents(database() != nullptr ? database()
                                                         : zydbHostApplicationServices()->workingDatabase());
            return status;
        }
        status = firstFailure(status, m_componentsAbove.pmfInFields(filer));
        status = firstFailure(status, m_componentsBelow.pmfInFields(filer));
        filer->readUInt8(&m_flags);
        return status;
    });
}
