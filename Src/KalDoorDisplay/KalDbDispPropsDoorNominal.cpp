#include "KalDoorDisplay/KalDbDispPropsDoorNominal.h"

#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"
#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyDbPmfFiler.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 2;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
// Versions 1 and 2 stored the main list alone (version 1 one component short); 3 to 19 were never written;
// from 20 the flags and the percent follow, from 40 the cut-plane lists and the arrow sizes, and from 60 the
// percent is a double.
constexpr std::int16_t kFirstVersion = 1;
constexpr std::int16_t kListOnlyVersion = 2;
constexpr std::int16_t kFlagsVersion = 20;
constexpr std::int16_t kCutPlaneVersion = 40;
constexpr std::int16_t kDoublePercentVersion = 60;

using KalOpeningDisplay::appendStandardComponent;
using KalOpeningDisplay::firstFailure;

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsDoorNominal, KalDbDispPropsOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_DISP_PROPS_DOOR_NOMINAL", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispPropsDoorNominalName, -1));

KalDbDispPropsDoorNominal::KalDbDispPropsDoorNominal()
{
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        list->setParent(static_cast<KalDbServices*>(this));
        const int count = list == &m_components ? kComponentCount : kCutPlaneComponentCount;
        for (int index = 0; index < count; ++index) {
            std::unique_ptr<KalImpObj> component = std::make_unique<KalDispCompEnt>();
            static_cast<void>(list->append(component));
        }
    }
}

KalDbDispPropsDoorNominal::~KalDbDispPropsDoorNominal() = default;

KalDispCompEnt* KalDbDispPropsDoorNominal::doorProps() const
{
    return m_components.atAs<KalDispCompEnt>(kPanelIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::swingProps() const
{
    return m_components.atAs<KalDispCompEnt>(kSwingIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::frameProps() const
{
    return m_components.atAs<KalDispCompEnt>(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::arrowProps() const
{
    return m_components.atAs<KalDispCompEnt>(kArrowIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::doorPropsAboveCutPlane() const
{
    return m_componentsAbove.atAs<KalDispCompEnt>(kPanelIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::swingPropsAboveCutPlane() const
{
    return m_componentsAbove.atAs<KalDispCompEnt>(kSwingIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::framePropsAboveCutPlane() const
{
    return m_componentsAbove.atAs<KalDispCompEnt>(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::doorPropsBelowCutPlane() const
{
    return m_componentsBelow.atAs<KalDispCompEnt>(kPanelIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::swingPropsBelowCutPlane() const
{
    return m_componentsBelow.atAs<KalDispCompEnt>(kSwingIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::framePropsBelowCutPlane() const
{
    return m_componentsBelow.atAs<KalDispCompEnt>(kFrameIndex);
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::setFlag(Flag flag, bool on, Parameter parameter)
{
    if (((m_flags & flag) != 0) == on) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(parameter, desc());
    m_flags = static_cast<std::uint8_t>(on ? m_flags | flag : m_flags & ~flag);
    return Hosk::eOk;
}

bool KalDbDispPropsDoorNominal::drawSwingAsLine() const
{
    assertReadEnabled();
    return (m_flags & kDrawSwingAsLine) != 0;
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::setDrawSwingAsLine(bool asLine)
{
    return setFlag(kDrawSwingAsLine, asLine, kDrawSwingAsLineParam);
}

bool KalDbDispPropsDoorNominal::overrideOpeningPercent() const
{
    assertReadEnabled();
    return (m_flags & kOverrideOpeningPercent) != 0;
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::setOverrideOpeningPercent(bool override)
{
    return setFlag(kOverrideOpeningPercent, override, kOverrideOpeningPercentParam);
}

double KalDbDispPropsDoorNominal::openingPctOverride() const
{
    assertReadEnabled();
    return m_openingPctOverride;
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::setOpeningPctOverride(double percent)
{
    if (percent == m_openingPctOverride) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(kOpeningPctOverrideParam, desc());
    m_openingPctOverride = percent;
    return Hosk::eOk;
}

double KalDbDispPropsDoorNominal::arrowHead() const
{
    assertReadEnabled();
    return m_arrowHead;
}

double KalDbDispPropsDoorNominal::arrowOffset() const
{
    assertReadEnabled();
    return m_arrowOffset;
}

ZyDbDatabase* KalDbDispPropsDoorNominal::defaultsDatabase() const
{
    return database() != nullptr ? database() : zydbHostApplicationServices()->workingDatabase();
}

void KalDbDispPropsDoorNominal::getDisplayComponents(std::vector<std::wstring>& names,
                                                     std::vector<const KalImpObj*>& components) const
{
    const auto add = [&](std::wstring name, const KalImpObj* component) {
        names.push_back(std::move(name));
        components.push_back(component);
    };
    add(KalDbDispPropsDoor::panelDispCompName(), doorProps());
    add(KalDbDispPropsDoor::frameDispCompName(), frameProps());
    add(KalDbDispPropsDoor::swingDispCompName(), swingProps());
    add(KalDbDispPropsDoor::directionDispCompName(), arrowProps());
    add(KalDbDispPropsDoor::panelAboveCutPlaneDispCompName(), doorPropsAboveCutPlane());
    add(KalDbDispPropsDoor::frameAboveCutPlaneDispCompName(), framePropsAboveCutPlane());
    add(KalDbDispPropsDoor::swingAboveCutPlaneDispCompName(), swingPropsAboveCutPlane());
    add(KalDbDispPropsDoor::panelBelowCutPlaneDispCompName(), doorPropsBelowCutPlane());
    add(KalDbDispPropsDoor::frameBelowCutPlaneDispCompName(), framePropsBelowCutPlane());
    add(KalDbDispPropsDoor::swingBelowCutPlaneDispCompName(), swingPropsBelowCutPlane());
    KalDbDispPropsOpeningBase::getDisplayComponents(names, components);
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::setToStandard(ZyDbDatabase* database)
{
    Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::setToStandard(database);
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        status = firstFailure(status, list->setToStandard(database));
    }
    KalDbDispPropsDoor::standardArrowSizes(database, m_arrowHead, m_arrowOffset);
    return status;
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    if (!isWriteEnabled()) {
        return Hosk::eOk;
    }
    Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::subSetDatabaseDefaults(database);
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        status = firstFailure(status, list->subSetDatabaseDefaults(database));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        static_cast<void>(list->scaleBy(scale));
    }
    m_arrowHead *= std::fabs(scale.xFactor());
    m_arrowOffset *= std::fabs(scale.yFactor());
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalDbDispPropsOpeningBase::audit(info));
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        static_cast<void>(list->audit(info));
    }
    KalDbDispPropsDoor::auditArrowHead(info, kNominalArrowHeadAuditLabel, m_arrowHead, *this);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::copyFrom(source);
    const KalDbDispPropsDoorNominal* other = cast(source);
    if (status != Hosk::eOk || other == nullptr || other == this) {
        return status;
    }
    m_flags = other->m_flags;
    m_openingPctOverride = other->m_openingPctOverride;
    m_arrowHead = other->m_arrowHead;
    m_arrowOffset = other->m_arrowOffset;
    Hosk::ErrorStatus copied = m_components.copyFrom(&other->m_components);
    copied = firstFailure(copied, m_componentsAbove.copyFrom(&other->m_componentsAbove));
    return firstFailure(copied, m_componentsBelow.copyFrom(&other->m_componentsBelow));
}

void KalDbDispPropsDoorNominal::upgradeFromOlderVersion()
{
    ZyDbDatabase* drawing = defaultsDatabase();
    appendStandardComponent(m_components, drawing, false);
    KalDbDispPropsDoor::standardArrowSizes(drawing, m_arrowHead, m_arrowOffset);
    for (KalImpArray* list : {&m_componentsAbove, &m_componentsBelow}) {
        list->deleteAll();
        for (int index = 0; index < kCutPlaneComponentCount; ++index) {
            appendStandardComponent(*list, drawing, true);
        }
    }
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispPropsOpeningBase>(this, filer, [&] {
        Hosk::ErrorStatus status = m_components.pmfOutFields(filer);
        status = firstFailure(status, m_componentsAbove.pmfOutFields(filer));
        status = firstFailure(status, m_componentsBelow.pmfOutFields(filer));
        filer->writeUInt8(m_flags);
        filer->writeDouble(m_openingPctOverride);
        filer->writeDouble(m_arrowHead);
        filer->writeDouble(m_arrowOffset);
        return status;
    });
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispPropsOpeningBase>(this, filer, [&](std::int16_t version) {
        if (version < kFirstVersion || (version > kListOnlyVersion && version < kFlagsVersion)) {
            return Hosk::eVersionTooNew;
        }
        Hosk::ErrorStatus status = m_components.pmfInFields(filer);
        if (version == kFirstVersion) {
            appendStandardComponent(m_components, defaultsDatabase(), true);
        }
        if (version >= kFlagsVersion && version < kCutPlaneVersion) {
            filer->readUInt8(&m_flags);
            std::uint8_t percent = 0;
            filer->readUInt8(&percent);
            m_openingPctOverride = percent;
        }
        if (version < kCutPlaneVersion) {
            upgradeFromOlderVersion();
            return status;
        }
        status = firstFailure(status, m_componentsAbove.pmfInFields(filer));
        status = firstFailure(status, m_componentsBelow.pmfInFields(filer));
        filer->readUInt8(&m_flags);
        if (version < kDoublePercentVersion) {
            std::uint8_t percent = 0;
            filer->readUInt8(&percent);
            m_openingPctOverride = percent;
        } else {
            filer->readDouble(&m_openingPctOverride);
        }
        filer->readDouble(&m_arrowHead);
        filer->readDouble(&m_arrowOffset);
        return status;
    });
}
