#include "KalDoorDisplay/KalDbDispPropsDoor.h"

#include "KalDoor/KalDoorStrings.h"
#include "KalDoorDisplay/KalDbDispRepDoorPlan.h"
#include "KalDoorDisplay/KalDoorDisplayComponents.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"
#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpeningDisplay/KalOpeningDisplayStrings.h"
#include "KalServices/KalDatabaseDataQuintor.h"

#include "App/QuintorApp.h"
#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Registry/KalRegDefs.h"

#include "HoskFormat.h"
#include "KalRmCString.h"
#include "ZyDbAuditInfo.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbPmfFiler.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
// Version 1 stored one component fewer; versions up to 39 had no arrow, no cut-plane lists and no muntins, and
// kept the opening percent in a byte until version 59.
constexpr std::int16_t kFirstVersion = 1;
constexpr std::int16_t kMuntinsVersion = 40;
constexpr std::int16_t kDoublePercentVersion = 60;
constexpr const wchar_t* kRegistrySection = L"DispPropsDoor";
constexpr double kImperialArrowHead = 3.0;
constexpr double kMetricArrowHead = 80.0;
constexpr double kImperialArrowOffset = 6.0;
constexpr double kMetricArrowOffset = 160.0;

std::wstring cachedText(int string)
{
    return KalDoorDisplay::text(string);
}

std::unique_ptr<KalImpObj> newComponent(bool byMaterial)
{
    auto component = std::make_unique<KalDispCompEnt>();
    if (byMaterial) {
        static_cast<void>(component->setByMaterial(true));
        static_cast<void>(component->setByMaterialDisplay(true));
    }
    return component;
}

using KalDoorDisplay::appendStandardComponent;
using KalDoorDisplay::firstFailure;

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsDoor, KalDbDispPropsOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_PROPS_DOOR", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispPropsDoorName, -1));

KalDbDispPropsDoor::KalDbDispPropsDoor()
{
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        list->setParent(static_cast<KalDbServices*>(this));
    }
    // Panel, frame, stop and glass may take their appearance from the style's materials.
    for (int index = 0; index < kComponentCount; ++index) {
        const bool byMaterial = index != kSwingIndex && index != kArrowIndex;
        std::unique_ptr<KalImpObj> component = newComponent(byMaterial);
        static_cast<void>(m_components.append(component));
    }
    for (KalImpArray* list : {&m_componentsAbove, &m_componentsBelow}) {
        for (int index = 0; index < kCutPlaneComponentCount; ++index) {
            std::unique_ptr<KalImpObj> component = newComponent(false);
            static_cast<void>(list->append(component));
        }
    }
}

KalDbDispPropsDoor::~KalDbDispPropsDoor() = default;

KalDispCompEnt* KalDbDispPropsDoor::doorProps() const
{
    return m_components.atAs<KalDispCompEnt>(kPanelIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::frameProps() const
{
    return m_components.atAs<KalDispCompEnt>(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::stopProps() const
{
    return m_components.atAs<KalDispCompEnt>(kStopIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::swingProps() const
{
    return m_components.atAs<KalDispCompEnt>(kSwingIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::glassProps() const
{
    return m_components.atAs<KalDispCompEnt>(kGlassIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::arrowProps() const
{
    return m_components.atAs<KalDispCompEnt>(kArrowIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::doorPropsAboveCutPlane() const
{
    return m_componentsAbove.atAs<KalDispCompEnt>(kPanelIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::framePropsAboveCutPlane() const
{
    return m_componentsAbove.atAs<KalDispCompEnt>(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::stopPropsAboveCutPlane() const
{
    return m_componentsAbove.atAs<KalDispCompEnt>(kStopIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::swingPropsAboveCutPlane() const
{
    return m_componentsAbove.atAs<KalDispCompEnt>(kSwingIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::doorPropsBelowCutPlane() const
{
    return m_componentsBelow.atAs<KalDispCompEnt>(kPanelIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::framePropsBelowCutPlane() const
{
    return m_componentsBelow.atAs<KalDispCompEnt>(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::stopPropsBelowCutPlane() const
{
    return m_componentsBelow.atAs<KalDispCompEnt>(kStopIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::swingPropsBelowCutPlane() const
{
    return m_componentsBelow.atAs<KalDispCompEnt>(kSwingIndex);
}

std::wstring KalDbDispPropsDoor::panelDispCompName()
{
    static const std::wstring name = cachedText(kPanelName);
    return name;
}

std::wstring KalDbDispPropsDoor::frameDispCompName()
{
    static const std::wstring name = cachedText(kFrameComponentName);
    return name;
}

std::wstring KalDbDispPropsDoor::stopDispCompName()
{
    static const std::wstring name = cachedText(kStopComponentName);
    return name;
}

std::wstring KalDbDispPropsDoor::swingDispCompName()
{
    static const std::wstring name = cachedText(kSwingName);
    return name;
}

std::wstring KalDbDispPropsDoor::glassDispCompName()
{
    static const std::wstring name = cachedText(kGlassComponentName);
    return name;
}

std::wstring KalDbDispPropsDoor::directionDispCompName()
{
    static const std::wstring name = cachedText(kDirectionName);
    return name;
}

std::wstring KalDbDispPropsDoor::panelAboveCutPlaneDispCompName()
{
    static const std::wstring name = cachedText(kPanelAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoor::frameAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kFrameAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoor::stopAboveCutPlaneDispCompName()
{
    static const std::wstring name = cachedText(kStopAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoor::swingAboveCutPlaneDispCompName()
{
    static const std::wstring name = cachedText(kSwingAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoor::panelBelowCutPlaneDispCompName()
{
    static const std::wstring name = cachedText(kPanelBelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoor::frameBelowCutPlaneDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kFrameBelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoor::stopBelowCutPlaneDispCompName()
{
    static const std::wstring name = cachedText(kStopBelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoor::swingBelowCutPlaneDispCompName()
{
    static const std::wstring name = cachedText(kSwingBelowCutPlaneName);
    return name;
}

Hosk::ErrorStatus KalDbDispPropsDoor::setFlag(Flag flag, bool on, Parameter parameter)
{
    if (((m_flags & flag) != 0) == on) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(parameter, desc());
    m_flags = static_cast<std::uint8_t>(on ? m_flags | flag : m_flags & ~flag);
    return Hosk::eOk;
}

bool KalDbDispPropsDoor::drawSwingAsLine() const
{
    assertReadEnabled();
    return (m_flags & kDrawSwingAsLine) != 0;
}

Hosk::ErrorStatus KalDbDispPropsDoor::setDrawSwingAsLine(bool asLine)
{
    return setFlag(kDrawSwingAsLine, asLine, kDrawSwingAsLineParam);
}

bool KalDbDispPropsDoor::overrideOpeningPercent() const
{
    assertReadEnabled();
    return (m_flags & kOverrideOpeningPercent) != 0;
}

Hosk::ErrorStatus KalDbDispPropsDoor::setOverrideOpeningPercent(bool override)
{
    return setFlag(kOverrideOpeningPercent, override, kOverrideOpeningPercentParam);
}

bool KalDbDispPropsDoor::reverseChevrons() const
{
    assertReadEnabled();
    return (m_flags & kReverseChevrons) != 0;
}

Hosk::ErrorStatus KalDbDispPropsDoor::setReverseChevrons(bool reverse)
{
    return setFlag(kReverseChevrons, reverse, kReverseChevronsParam);
}

bool KalDbDispPropsDoor::disableMuntinsBlocks() const
{
    assertReadEnabled();
    return (m_flags & kDisableMuntinsBlocks) != 0;
}

Hosk::ErrorStatus KalDbDispPropsDoor::setDisableMuntinsBlocks(bool disable)
{
    if (disableMuntinsBlocks() == disable) {
        return Hosk::eOk;
    }
    return setFlag(kDisableMuntinsBlocks, disable, kDisableMuntinsBlocksParam);
}

bool KalDbDispPropsDoor::ownedByModelDispRep() const
{
    assertReadEnabled();
    return (m_flags & kOwnedByModelDispRep) != 0;
}

std::uint8_t KalDbDispPropsDoor::setOwnedByModelDispRep(bool owned)
{
    static_cast<void>(setFlag(kOwnedByModelDispRep, owned, kOwnedByModelDispRepParam));
    return m_flags;
}

double KalDbDispPropsDoor::openingPctOverride() const
{
    assertReadEnabled();
    return m_openingPctOverride;
}

Hosk::ErrorStatus KalDbDispPropsDoor::setOpeningPctOverride(double percent)
{
    if (percent == m_openingPctOverride) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(kOpeningPctOverrideParam, desc());
    m_openingPctOverride = percent;
    return Hosk::eOk;
}

double KalDbDispPropsDoor::arrowHead() const
{
    assertReadEnabled();
    return m_arrowHead;
}

double KalDbDispPropsDoor::arrowOffset() const
{
    assertReadEnabled();
    return m_arrowOffset;
}

bool KalDbDispPropsDoor::isPlanDisplayClass(const ZyRxClass* representationClass)
{
    return representationClass != nullptr && representationClass->isDerivedFrom(KalDbDispRepDoorPlan::desc());
}

ZyDbDatabase* KalDbDispPropsDoor::defaultsDatabase() const
{
    return database() != nullptr ? database() : zydbHostApplicationServices()->workingDatabase();
}

void KalDbDispPropsDoor::addAboveAndBelowCutPlaneDisplayComponents()
{
    assertWriteEnabled();
    if (isPlanDisplayClass(getOwningDispRepClass())) {
        addAboveAndBelowDisplayComponents();
        return;
    }
    m_componentsAbove.deleteAll();
    m_componentsBelow.deleteAll();
}

void KalDbDispPropsDoor::addAboveAndBelowDisplayComponents()
{
    ZyDbDatabase* drawing = defaultsDatabase();
    for (KalImpArray* list : {&m_componentsAbove, &m_componentsBelow}) {
        list->deleteAll();
        for (int index = 0; index < kCutPlaneComponentCount; ++index) {
            appendStandardComponent(*list, drawing, true);
        }
    }
}

void KalDbDispPropsDoor::deleteAboveAndBelowCutPlaneDisplayComponentsNotApplicable()
{
    if ((m_flags & kOwnedByModelDispRep) == 0) {
        return;
    }
    assertWriteEnabled();
    m_componentsAbove.deleteAll();
    m_componentsBelow.deleteAll();
}

void KalDbDispPropsDoor::getDisplayComponents(std::vector<std::wstring>& names,
                                              std::vector<const KalImpObj*>& components) const
{
    const auto add = [&](std::wstring name, const KalImpObj* component) {
        names.push_back(std::move(name));
        components.push_back(component);
    };
    add(panelDispCompName(), doorProps());
    add(frameDispCompName(), frameProps());
    add(stopDispCompName(), stopProps());
    add(swingDispCompName(), swingProps());
    add(glassDispCompName(), glassProps());
    if (isPlanDisplayClass(getOwningDispRepClass())) {
        add(directionDispCompName(), arrowProps());
        add(panelAboveCutPlaneDispCompName(), doorPropsAboveCutPlane());
        add(frameAboveCutPlaneDispCompName(), framePropsAboveCutPlane());
        add(stopAboveCutPlaneDispCompName(), stopPropsAboveCutPlane());
        add(swingAboveCutPlaneDispCompName(), swingPropsAboveCutPlane());
        add(panelBelowCutPlaneDispCompName(), doorPropsBelowCutPlane());
        add(frameBelowCutPlaneDispCompName(), framePropsBelowCutPlane());
        add(stopBelowCutPlaneDispCompName(), stopPropsBelowCutPlane());
        add(swingBelowCutPlaneDispCompName(), swingPropsBelowCutPlane());
    }
    KalDbDispPropsOpeningBase::getDisplayComponents(names, components);
}

void KalDbDispPropsDoor::standardArrowSizes(ZyDbDatabase* database, double& arrowHead, double& arrowOffset)
{
    const KalRegDefsStandardObj defaults(database, QuintorApp::getApp(), kRegistrySection);
    const bool imperial = defaults.isImperial();
    arrowHead =
        defaults.getUnitDependentDouble(L"ArrowHeadSize", imperial ? kImperialArrowHead : kMetricArrowHead, true);
    arrowOffset =
        defaults.getUnitDependentDouble(L"ArrowOffset", imperial ? kImperialArrowOffset : kMetricArrowOffset, true);
}

void KalDbDispPropsDoor::auditArrowHead(ZyDbAuditInfo* info, int label, double& arrowHead, KalDbObject& owner)
{
    if (info == nullptr || arrowHead >= 0.0) {
        return;
    }
    info->printError(KalDoorDisplay::text(label), Hosk::format(L"%f", arrowHead),
                     KalOpeningDisplay::text(kValueOutOfRange), Hosk::format(L"%f", 0.0));
    info->errorsFound(1);
    if (info->fixErrors()) {
        owner.assertWriteEnabled();
        arrowHead = 0.0;
        info->errorsFixed(1);
    }
}

Hosk::ErrorStatus KalDbDispPropsDoor::setToStandard(ZyDbDatabase* database)
{
    Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::setToStandard(database);
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        status = firstFailure(status, list->setToStandard(database));
    }
    standardArrowSizes(database, m_arrowHead, m_arrowOffset);
    return status;
}

Hosk::ErrorStatus KalDbDispPropsDoor::subSetDatabaseDefaults(ZyDbDatabase* database)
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

Hosk::ErrorStatus KalDbDispPropsDoor::scaleBy(const KalScaleInfo& scale)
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

Hosk::ErrorStatus KalDbDispPropsDoor::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalDbDispPropsOpeningBase::audit(info));
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        static_cast<void>(list->audit(info));
    }
    if (info == nullptr) {
        return Hosk::eOk;
    }
    auditArrowHead(info, kArrowHeadAuditLabel, m_arrowHead, *this);
    if (isPlanDisplayClass(getOwningDispRepClass()) && m_componentsAbove.isEmpty() && m_componentsBelow.isEmpty()) {
        info->errorsFound(1);
        if (info->fixErrors()) {
            assertWriteEnabled();
            addAboveAndBelowDisplayComponents();
            m_flags = static_cast<std::uint8_t>(m_flags & ~kOwnedByModelDispRep);
            info->errorsFixed(1);
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsDoor::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::copyFrom(source);
    const KalDbDispPropsDoor* other = cast(source);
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

void KalDbDispPropsDoor::addArrowComponentForPreR4Drawings()
{
    appendStandardComponent(m_components, defaultsDatabase(), false);
    standardArrowSizes(defaultsDatabase(), m_arrowHead, m_arrowOffset);
}

void KalDbDispPropsDoor::setDisplayCompsByMaterialForOldVersions()
{
    for (KalDispCompEnt* component : {frameProps(), stopProps(), doorProps(), glassProps()}) {
        if (component != nullptr) {
            static_cast<void>(component->setByMaterial(true));
        }
    }
    for (KalMuntinsBlock* block : muntinsBlocks().as<KalMuntinsBlock>()) {
        if (block != nullptr) {
            static_cast<void>(block->setByMaterial(true));
        }
    }
}

void KalDbDispPropsDoor::setOwnerTypeForOldVersions()
{
    const ZyRxClass* owner = getOwningDispRepClass();
    if (owner == nullptr) {
        return;
    }
    const bool plan = isPlanDisplayClass(owner);
    m_flags = static_cast<std::uint8_t>(plan ? m_flags & ~kOwnedByModelDispRep : m_flags | kOwnedByModelDispRep);
}

void KalDbDispPropsDoor::appendDisplayPropsForUpgrade() const
{
    if (KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(database())) {
        data->appendV4DoorDispPropsUpdateRequired(objectId());
    }
}

Hosk::ErrorStatus KalDbDispPropsDoor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispPropsOpeningBase>(this, filer, [&] {
        Hosk::ErrorStatus status = m_components.pmfOutFields(filer);
        filer->writeUInt8(m_flags);
        filer->writeDouble(m_openingPctOverride);
        // The base keeps the muntins list; these properties file it, in this place.
        status = firstFailure(status, muntinsBlocks().pmfOutFields(filer));
        if ((m_flags & kOwnedByModelDispRep) == 0) {
            status = firstFailure(status, m_componentsAbove.pmfOutFields(filer));
            status = firstFailure(status, m_componentsBelow.pmfOutFields(filer));
        }
        filer->writeDouble(m_arrowHead);
        filer->writeDouble(m_arrowOffset);
        return status;
    });
}

Hosk::ErrorStatus KalDbDispPropsDoor::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispPropsOpeningBase>(this, filer, [&](std::int16_t version) {
        if (version < kFirstVersion) {
            return Hosk::eVersionTooNew;
        }
        Hosk::ErrorStatus status = m_components.pmfInFields(filer);
        if (version == kFirstVersion) {
            appendStandardComponent(m_components, defaultsDatabase(), true);
        } else {
            filer->readUInt8(&m_flags);
            if (version < kDoublePercentVersion) {
                std::uint8_t percent = 0;
                filer->readUInt8(&percent);
                m_openingPctOverride = percent;
            } else {
                filer->readDouble(&m_openingPctOverride);
            }
        }
        if (version >= kMuntinsVersion) {
            status = firstFailure(status, muntinsList().pmfInFields(filer));
            if ((m_flags & kOwnedByModelDispRep) != 0) {
                m_componentsAbove.deleteAll();
                m_componentsBelow.deleteAll();
            } else {
                status = firstFailure(status, m_componentsAbove.pmfInFields(filer));
                status = firstFailure(status, m_componentsBelow.pmfInFields(filer));
            }
            filer->readDouble(&m_arrowHead);
            filer->readDouble(&m_arrowOffset);
            return status;
        }
        addArrowComponentForPreR4Drawings();
        setDisplayCompsByMaterialForOldVersions();
        setOwnerTypeForOldVersions();
        if (filer->filerType() == ZyDb::kFileFiler) {
            appendDisplayPropsForUpgrade();
        }
        return status;
    });
}
