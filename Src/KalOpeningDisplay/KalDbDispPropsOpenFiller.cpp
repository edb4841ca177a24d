#include "KalOpeningDisplay/KalDbDispPropsOpenFiller.h"

#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "Display/KalDispComp.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbPmfFiler.h"

#include <memory>

using KalOpeningDisplay::firstFailure;

KalDbDispPropsOpenFiller::KalDbDispPropsOpenFiller(const Layout& layout) : m_layout(layout)
{
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        list->setParent(static_cast<KalDbServices*>(this));
    }
    for (const NewComponent& made : m_layout.mainComponents) {
        auto component = std::make_unique<KalDispCompEnt>();
        if (made.byMaterial) {
            static_cast<void>(component->setByMaterial(true));
            static_cast<void>(component->setByMaterialDisplay(true));
        }
        if (!made.applicable) {
            static_cast<void>(component->setIsApplicable(false));
        }
        std::unique_ptr<KalImpObj> element = std::move(component);
        static_cast<void>(m_components.append(element));
    }
    for (KalImpArray* list : {&m_componentsAbove, &m_componentsBelow}) {
        for (int index = 0; index < m_layout.cutPlaneComponentCount; ++index) {
            std::unique_ptr<KalImpObj> component = std::make_unique<KalDispCompEnt>();
            static_cast<void>(list->append(component));
        }
    }
}

KalDbDispPropsOpenFiller::~KalDbDispPropsOpenFiller() = default;

KalDispCompEnt* KalDbDispPropsOpenFiller::mainComponent(int index) const
{
    return m_components.atAs<KalDispCompEnt>(index);
}

KalDispCompEnt* KalDbDispPropsOpenFiller::aboveComponent(int index) const
{
    return m_componentsAbove.atAs<KalDispCompEnt>(index);
}

KalDispCompEnt* KalDbDispPropsOpenFiller::belowComponent(int index) const
{
    return m_componentsBelow.atAs<KalDispCompEnt>(index);
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::setFillerFlag(std::uint8_t flag, bool on, std::int32_t parameter)
{
    if (((m_flags & flag) != 0) == on) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(parameter, m_layout.ownClass());
    m_flags = static_cast<std::uint8_t>(on ? m_flags | flag : m_flags & ~flag);
    return Hosk::eOk;
}

bool KalDbDispPropsOpenFiller::overrideOpeningPercent() const
{
    assertReadEnabled();
    return (m_flags & kOverrideOpeningPercent) != 0;
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::setOverrideOpeningPercent(bool override)
{
    return setFillerFlag(kOverrideOpeningPercent, override, m_layout.parameters.overrideOpeningPercent);
}

bool KalDbDispPropsOpenFiller::reverseChevrons() const
{
    assertReadEnabled();
    return (m_flags & kReverseChevrons) != 0;
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::setReverseChevrons(bool reverse)
{
    return setFillerFlag(kReverseChevrons, reverse, m_layout.parameters.reverseChevrons);
}

bool KalDbDispPropsOpenFiller::disableMuntinsBlocks() const
{
    assertReadEnabled();
    return (m_flags & kDisableMuntinsBlocks) != 0;
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::setDisableMuntinsBlocks(bool disable)
{
    if (disableMuntinsBlocks() == disable) {
        return Hosk::eOk;
    }
    return setFillerFlag(kDisableMuntinsBlocks, disable, m_layout.parameters.disableMuntinsBlocks);
}

bool KalDbDispPropsOpenFiller::ownedByModelDispRep() const
{
    assertReadEnabled();
    return (m_flags & kOwnedByModelDispRep) != 0;
}

double KalDbDispPropsOpenFiller::openingPctOverride() const
{
    assertReadEnabled();
    return m_openingPctOverride;
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::setOpeningPctOverride(double percent)
{
    if (percent == m_openingPctOverride) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(m_layout.parameters.openingPctOverride, m_layout.ownClass());
    m_openingPctOverride = percent;
    return Hosk::eOk;
}

bool KalDbDispPropsOpenFiller::ownedByPlanDisplay() const
{
    const ZyRxClass* owner = getOwningDispRepClass();
    return owner != nullptr && owner->isDerivedFrom(m_layout.planDisplayClass());
}

void KalDbDispPropsOpenFiller::addAboveAndBelowDisplayComponents()
{
    for (KalImpArray* list : {&m_componentsAbove, &m_componentsBelow}) {
        list->deleteAll();
        for (int index = 0; index < m_layout.cutPlaneComponentCount; ++index) {
            KalOpeningDisplay::appendStandardComponent(*list, database());
        }
    }
}

void KalDbDispPropsOpenFiller::addAboveAndBelowCutPlaneDisplayComponents()
{
    assertWriteEnabled();
    if (ownedByPlanDisplay()) {
        addAboveAndBelowDisplayComponents();
        return;
    }
    m_componentsAbove.deleteAll();
    m_componentsBelow.deleteAll();
}

void KalDbDispPropsOpenFiller::deleteAboveAndBelowCutPlaneDisplayComponentsNotApplicable()
{
    if ((m_flags & kOwnedByModelDispRep) == 0) {
        return;
    }
    assertWriteEnabled();
    m_componentsAbove.deleteAll();
    m_componentsBelow.deleteAll();
}

void KalDbDispPropsOpenFiller::listComponent(std::vector<std::wstring>& names,
                                             std::vector<const KalImpObj*>& components, std::wstring name,
                                             const KalImpObj* component)
{
    names.push_back(std::move(name));
    components.push_back(component);
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::subSetDatabaseDefaults(ZyDbDatabase* database)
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

Hosk::ErrorStatus KalDbDispPropsOpenFiller::setToStandard(ZyDbDatabase* database)
{
    Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::setToStandard(database);
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        status = firstFailure(status, list->setToStandard(database));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::scaleBy(const KalScaleInfo& scale)
{
    Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        status = firstFailure(status, list->scaleBy(scale));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::audit(info);
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        static_cast<void>(list->audit(info));
    }
    if (info != nullptr && ownedByPlanDisplay() && m_componentsAbove.isEmpty() && m_componentsBelow.isEmpty()) {
        info->errorsFound(1);
        if (info->fixErrors()) {
            assertWriteEnabled();
            addAboveAndBelowDisplayComponents();
            m_flags = static_cast<std::uint8_t>(m_flags & ~kOwnedByModelDispRep);
            info->errorsFixed(1);
        }
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::copyFrom(source);
    if (status != Hosk::eOk || source == nullptr || source == this ||
        !source->isA()->isDerivedFrom(m_layout.ownClass())) {
        return status;
    }
    // The runtime class derives from the layout's own class, and so from this one.
    const auto* other = static_cast<const KalDbDispPropsOpenFiller*>(source);
    m_flags = other->m_flags;
    m_openingPctOverride = other->m_openingPctOverride;
    Hosk::ErrorStatus copied = m_components.copyFrom(&other->m_components);
    copied = firstFailure(copied, m_componentsAbove.copyFrom(&other->m_componentsAbove));
    return firstFailure(copied, m_componentsBelow.copyFrom(&other->m_componentsBelow));
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::writeFillerFields(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = m_components.pmfOutFields(filer);
    filer->writeUInt8(m_flags);
    filer->writeDouble(m_openingPctOverride);
    // The base keeps the muntins list; the filler properties file it, in this place.
    status = firstFailure(status, muntinsBlocks().pmfOutFields(filer));
    if ((m_flags & kOwnedByModelDispRep) == 0) {
        status = firstFailure(status, m_componentsAbove.pmfOutFields(filer));
        status = firstFailure(status, m_componentsBelow.pmfOutFields(filer));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsOpenFiller::readFillerFields(ZyDbPmfFiler* filer, std::int16_t version,
                                                             std::int16_t muntinsVersion)
{
    Hosk::ErrorStatus status = m_components.pmfInFields(filer);
    if (version == kFirstVersion) {
        return status;
    }
    filer->readUInt8(&m_flags);
    if (version < kDoublePercentVersion) {
        std::uint8_t percent = 0;
        filer->readUInt8(&percent);
        m_openingPctOverride = percent;
    } else {
        filer->readDouble(&m_openingPctOverride);
    }
    if (version >= muntinsVersion) {
        status = firstFailure(status, muntinsList().pmfInFields(filer));
    }
    if (version < kCutPlaneVersion) {
        return status;
    }
    if ((m_flags & kOwnedByModelDispRep) != 0) {
        m_componentsAbove.deleteAll();
        m_componentsBelow.deleteAll();
        return status;
    }
    status = firstFailure(status, m_componentsAbove.pmfInFields(filer));
    return firstFailure(status, m_componentsBelow.pmfInFields(filer));
}
