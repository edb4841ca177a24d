#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpeningDisplay/KalOpeningDisplayStrings.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWindow/KalWindowStrings.h"
#include "KalWindowDisplay/KalDbDispPropsWindowNominal.h"
#include "KalWindowDisplay/KalDbDispRepWindowPlan.h"
#include "KalWindowDisplay/KalWindowDisplayStrings.h"

#include "App/QuintorApp.h"
#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"

#include "KalRmCString.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbPmfFiler.h"

namespace {

using KalOpeningDisplay::firstFailure;

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
// Stored versions with their own layouts: the first held the main list alone; the flags and a byte percent
// came next, the muntins at 30, the cut-plane lists at 40 and a double percent at 60.
constexpr std::int16_t kFirstVersion = 1;
constexpr std::int16_t kFlagsVersion = 20;
constexpr std::int16_t kMuntinsVersion = 30;
constexpr std::int16_t kCutPlaneVersion = 40;
constexpr std::int16_t kDoublePercentVersion = 60;

std::wstring moduleText(int number)
{
    return KalRmCString(GetQuintorAppName(), number).str();
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsWindow, KalDbDispPropsOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_PROPS_WINDOW", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispPropsWindowName, -1));

KalDbDispPropsWindow::KalDbDispPropsWindow()
{
    for (KalImpArray* list : {&m_components, &m_aboveCutPlane, &m_belowCutPlane}) {
        list->setParent(static_cast<KalDbServices*>(this));
    }
    for (int index = kFrameIndex; index <= kGlassIndex; ++index) {
        auto component = std::make_unique<KalDispCompEnt>();
        static_cast<void>(component->setByMaterialDisplay(true));
        static_cast<void>(component->setByMaterial(true));
        std::unique_ptr<KalImpObj> element = std::move(component);
        static_cast<void>(m_components.append(element));
    }
    // Only the elevation display draws the swing; its properties make it applicable.
    auto swing = std::make_unique<KalDispCompEnt>();
    static_cast<void>(swing->setIsApplicable(false));
    std::unique_ptr<KalImpObj> element = std::move(swing);
    static_cast<void>(m_components.append(element));
    for (KalImpArray* list : {&m_aboveCutPlane, &m_belowCutPlane}) {
        for (int index = 0; index < kCutPlaneComponentCount; ++index) {
            std::unique_ptr<KalImpObj> component = std::make_unique<KalDispCompEnt>();
            static_cast<void>(list->append(component));
        }
    }
}

KalDbDispPropsWindow::~KalDbDispPropsWindow() = default;

KalDispCompEnt* KalDbDispPropsWindow::frameProps() const
{
    return m_components.atAs<KalDispCompEnt>(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::sashProps() const
{
    return m_components.atAs<KalDispCompEnt>(kSashIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::glassProps() const
{
    return m_components.atAs<KalDispCompEnt>(kGlassIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::swingProps() const
{
    return m_components.atAs<KalDispCompEnt>(kSwingIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::framePropsAboveCutPlane() const
{
    return m_aboveCutPlane.atAs<KalDispCompEnt>(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::sashPropsAboveCutPlane() const
{
    return m_aboveCutPlane.atAs<KalDispCompEnt>(kSashIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::glassPropsAboveCutPlane() const
{
    return m_aboveCutPlane.atAs<KalDispCompEnt>(kGlassIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::framePropsBelowCutPlane() const
{
    return m_belowCutPlane.atAs<KalDispCompEnt>(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::sashPropsBelowCutPlane() const
{
    return m_belowCutPlane.atAs<KalDispCompEnt>(kSashIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::glassPropsBelowCutPlane() const
{
    return m_belowCutPlane.atAs<KalDispCompEnt>(kGlassIndex);
}

Hosk::ErrorStatus KalDbDispPropsWindow::setFlag(Flag flag, bool on, Parameter parameter)
{
    if (((m_flags & flag) != 0) == on) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(parameter, desc());
    m_flags = static_cast<std::uint8_t>(on ? m_flags | flag : m_flags & ~flag);
    return Hosk::eOk;
}

bool KalDbDispPropsWindow::overrideOpeningPercent() const
{
    assertReadEnabled();
    return (m_flags & kOverrideOpeningPercent) != 0;
}

Hosk::ErrorStatus KalDbDispPropsWindow::setOverrideOpeningPercent(bool override)
{
    return setFlag(kOverrideOpeningPercent, override, kOverrideOpeningPercentParam);
}

bool KalDbDispPropsWindow::reverseChevrons() const
{
    assertReadEnabled();
    return (m_flags & kReverseChevrons) != 0;
}

Hosk::ErrorStatus KalDbDispPropsWindow::setReverseChevrons(bool reverse)
{
    return setFlag(kReverseChevrons, reverse, kReverseChevronsParam);
}

bool KalDbDispPropsWindow::disableMuntinsBlocks() const
{
    assertReadEnabled();
    return (m_flags & kDisableMuntinsBlocks) != 0;
}

Hosk::ErrorStatus KalDbDispPropsWindow::setDisableMuntinsBlocks(bool disable)
{
    return setFlag(kDisableMuntinsBlocks, disable, kDisableMuntinsBlocksParam);
}

bool KalDbDispPropsWindow::ownedByModelDispRep() const
{
    assertReadEnabled();
    return (m_flags & kOwnedByModelDispRep) != 0;
}

Hosk::ErrorStatus KalDbDispPropsWindow::setOwnedByModelDispRep(bool owned)
{
    return setFlag(kOwnedByModelDispRep, owned, kOwnedByModelDispRepParam);
}

double KalDbDispPropsWindow::openingPctOverride() const
{
    assertReadEnabled();
    return m_openingPctOverride;
}

Hosk::ErrorStatus KalDbDispPropsWindow::setOpeningPctOverride(double percent)
{
    if (percent == m_openingPctOverride) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(kOpeningPctOverrideParam, desc());
    m_openingPctOverride = percent;
    return Hosk::eOk;
}

bool KalDbDispPropsWindow::ownedByPlanDisplay() const
{
    const ZyRxClass* owner = getOwningDispRepClass();
    return owner != nullptr && owner->isDerivedFrom(KalDbDispRepWindowPlan::desc());
}

void KalDbDispPropsWindow::makeCutPlaneComponents()
{
    for (KalImpArray* list : {&m_aboveCutPlane, &m_belowCutPlane}) {
        list->deleteAll();
        for (int index = 0; index < kCutPlaneComponentCount; ++index) {
            KalOpeningDisplay::appendStandardComponent(*list, database());
        }
    }
}

void KalDbDispPropsWindow::addAboveAndBelowCutPlaneDisplayComponents()
{
    assertWriteEnabled();
    if (ownedByPlanDisplay()) {
        makeCutPlaneComponents();
        return;
    }
    m_aboveCutPlane.deleteAll();
    m_belowCutPlane.deleteAll();
}

void KalDbDispPropsWindow::deleteAboveAndBelowCutPlaneDisplayComponentsNotApplicable()
{
    if ((m_flags & kOwnedByModelDispRep) != 0) {
        assertWriteEnabled();
        m_aboveCutPlane.deleteAll();
        m_belowCutPlane.deleteAll();
    }
}

std::wstring KalDbDispPropsWindow::frameDispCompName()
{
    static const std::wstring name = moduleText(kWindowFrameComponentName);
    return name;
}

std::wstring KalDbDispPropsWindow::sashDispCompName()
{
    static const std::wstring name = moduleText(kWindowSashComponentName);
    return name;
}

std::wstring KalDbDispPropsWindow::swingDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSwingName);
    return name;
}

std::wstring KalDbDispPropsWindow::frameAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kFrameAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindow::sashAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSashAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindow::frameBelowCutPlaneDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kFrameBelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindow::sashBelowCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSashBelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindow::glassDispCompName(const KalDbDispProps* properties)
{
    if (KalDbDispPropsWindowNominal::cast(properties) != nullptr) {
        return KalDbDispPropsWindowNominal::windowDispCompName();
    }
    static const std::wstring name = moduleText(kWindowGlassComponentName);
    return name;
}

std::wstring KalDbDispPropsWindow::glassAboveCutPlaneDispCompName(const KalDbDispProps* properties)
{
    if (KalDbDispPropsWindowNominal::cast(properties) != nullptr) {
        return KalDbDispPropsWindowNominal::windowAboveCutPlaneDispCompName();
    }
    static const std::wstring name = KalWindowDisplay::text(kWindowGlassAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindow::glassBelowCutPlaneDispCompName(const KalDbDispProps* properties)
{
    if (KalDbDispPropsWindowNominal::cast(properties) != nullptr) {
        return KalDbDispPropsWindowNominal::windowBelowCutPlaneDispCompName();
    }
    static const std::wstring name = KalWindowDisplay::text(kWindowGlassBelowCutPlaneName);
    return name;
}

void KalDbDispPropsWindow::getDisplayComponents(std::vector<std::wstring>& names,
                                                std::vector<const KalImpObj*>& components) const
{
    names.push_back(frameDispCompName());
    components.push_back(frameProps());
    names.push_back(sashDispCompName());
    components.push_back(sashProps());
    names.push_back(glassDispCompName(this));
    components.push_back(glassProps());
    names.push_back(swingDispCompName());
    components.push_back(swingProps());
    if (ownedByPlanDisplay()) {
        names.push_back(frameAboveCutPlaneDispCompName());
        components.push_back(framePropsAboveCutPlane());
        names.push_back(sashAboveCutPlaneDispCompName());
        components.push_back(sashPropsAboveCutPlane());
        names.push_back(glassAboveCutPlaneDispCompName(this));
        components.push_back(glassPropsAboveCutPlane());
        names.push_back(frameBelowCutPlaneDispCompName());
        components.push_back(framePropsBelowCutPlane());
        names.push_back(sashBelowCutPlaneDispCompName());
        components.push_back(sashPropsBelowCutPlane());
        names.push_back(glassBelowCutPlaneDispCompName(this));
        components.push_back(glassPropsBelowCutPlane());
    }
    KalDbDispPropsOpeningBase::getDisplayComponents(names, components);
}

Hosk::ErrorStatus KalDbDispPropsWindow::subSetDatabaseDefaults(ZyDbDatabase* database)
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

Hosk::ErrorStatus KalDbDispPropsWindow::setToStandard(ZyDbDatabase* database)
{
    Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::setToStandard(database);
    for (KalImpArray* list : {&m_components, &m_aboveCutPlane, &m_belowCutPlane}) {
        status = firstFailure(status, list->setToStandard(database));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsWindow::scaleBy(const KalScaleInfo& scale)
{
    Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    for (KalImpArray* list : {&m_components, &m_aboveCutPlane, &m_belowCutPlane}) {
        status = firstFailure(status, list->scaleBy(scale));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsWindow::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::audit(info);
    for (KalImpArray* list : {&m_components, &m_aboveCutPlane, &m_belowCutPlane}) {
        static_cast<void>(list->audit(info));
    }
    if (info != nullptr && ownedByPlanDisplay() && m_aboveCutPlane.isEmpty() && m_belowCutPlane.isEmpty()) {
        info->errorsFound(1);
        if (info->fixErrors()) {
            assertWriteEnabled();
            makeCutPlaneComponents();
            m_flags = static_cast<std::uint8_t>(m_flags & ~kOwnedByModelDispRep);
            info->errorsFixed(1);
        }
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsWindow::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::copyFrom(source);
    const KalDbDispPropsWindow* other = cast(source);
    if (status != Hosk::eOk || other == nullptr || other == this) {
        return status;
    }
    m_flags = other->m_flags;
    m_openingPctOverride = other->m_openingPctOverride;
    Hosk::ErrorStatus copied = m_components.copyFrom(&other->m_components);
    copied = firstFailure(copied, m_aboveCutPlane.copyFrom(&other->m_aboveCutPlane));
    return firstFailure(copied, m_belowCutPlane.copyFrom(&other->m_belowCutPlane));
}

Hosk::ErrorStatus KalDbDispPropsWindow::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispPropsOpeningBase>(this, filer, [&] {
        Hosk::ErrorStatus status = m_components.pmfOutFields(filer);
        filer->writeUInt8(m_flags);
        filer->writeDouble(m_openingPctOverride);
        status = firstFailure(status, muntinsBlocks().pmfOutFields(filer));
        if ((m_flags & kOwnedByModelDispRep) == 0) {
            status = firstFailure(status, m_aboveCutPlane.pmfOutFields(filer));
            status = firstFailure(status, m_belowCutPlane.pmfOutFields(filer));
        }
        return status;
    });
}

void KalDbDispPropsWindow::repairOlderVersion(ZyDbPmfFiler* filer)
{
    for (int index = kFrameIndex; index <= kGlassIndex; ++index) {
        if (KalDispCompEnt* component = m_components.atAs<KalDispCompEnt>(index)) {
            static_cast<void>(component->setByMaterialDisplay(true));
        }
    }
    for (int index = 0; index < muntinsList().count(); ++index) {
        if (KalMuntinsBlock* block = muntinsList().atAs<KalMuntinsBlock>(index)) {
            static_cast<void>(block->setByMaterialDisplay(true));
        }
    }
    m_flags = static_cast<std::uint8_t>(ownedByPlanDisplay() ? m_flags & ~kOwnedByModelDispRep
                                                             : m_flags | kOwnedByModelDispRep);
    if (filer->filerType() == ZyDb::kFileFiler) {
        if (KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(database())) {
            data->appendV4WindowDispPropsUpdateRequired(objectId());
        }
    }
}

Hosk::ErrorStatus KalDbDispPropsWindow::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispPropsOpeningBase>(this, filer, [&](std::int16_t version) {
        // Versions between the known layouts were never written.
        if ((version > kFirstVersion && version < kFlagsVersion) ||
            (version > kFlagsVersion && version < kMuntinsVersion)) {
            return Hosk::eVersionTooNew;
        }
        Hosk::ErrorStatus status = m_components.pmfInFields(filer);
        if (version == kFirstVersion) {
            // The first layout knew no swing: it comes from the drawing's defaults and does not apply.
            KalOpeningDisplay::appendStandardComponent(m_components, database());
            if (KalDispCompEnt* swing = swingProps()) {
                static_cast<void>(swing->setIsApplicable(false));
            }
        } else {
            filer->readUInt8(&m_flags);
            if (version < kDoublePercentVersion) {
                std::uint8_t percent = 0;
                filer->readUInt8(&percent);
                m_openingPctOverride = percent;
            } else {
                filer->readDouble(&m_openingPctOverride);
            }
            if (version >= kMuntinsVersion) {
                status = firstFailure(status, muntinsList().pmfInFields(filer));
            }
            if (version >= kCutPlaneVersion) {
                if ((m_flags & kOwnedByModelDispRep) != 0) {
                    m_aboveCutPlane.deleteAll();
                    m_belowCutPlane.deleteAll();
                } else {
                    status = firstFailure(status, m_aboveCutPlane.pmfInFields(filer));
                    status = firstFailure(status, m_belowCutPlane.pmfInFields(filer));
                }
            }
        }
        if (version < kCutPlaneVersion) {
            repairOlderVersion(filer);
        }
        return status;
    });
}
