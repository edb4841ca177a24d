/*
 * Keeps three lists of display components, a main one and one each for fillers above and below the
 * cut plane, together with a flag byte and an opening percent. A Layout table handed in by the
 * deriving class steers it: the constructor fills the lists from it, and the setters take from it
 * the class and the parameter number for recording a change. The overrides run the base class
 * first and then go through the lists, where a failure in one list does not keep the next from its
 * turn. The read methods take the fields in the order in which the write methods put them, with
 * the stored version deciding which ones are there.
 */
#include "KalOpeningDisplay/KalDbDispPropsFillerLists.h"

#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "Display/KalDispComp.h"

#include "ZyDbPmfFiler.h"

#include <memory>

using KalOpeningDisplay::firstFailure;

// Components are appended in the order of the layout's table, so an index means the same place in
// the table and in the list. With two entries in mainComponents and a cutPlaneComponentCount of 2,
// a new object holds 2 + 2 + 2 = 6 components.
KalDbDispPropsFillerLists::KalDbDispPropsFillerLists(const Layout& layout) : m_layout(layout)
{
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        list->setParent(static_cast<KalDbServices*>(this));
    }
    for (const NewComponent& made : m_layout.mainComponents) {
        auto component = std::make_unique<KalDispCompEnt>();
        // Only departures from a new component's own state are set: a false byMaterial or a true
        // applicable leaves what the KalDispCompEnt constructor chose.
        if (made.byMaterial) {
            static_cast<void>(component->setByMaterial(true));
            static_cast<void>(component->setByMaterialDisplay(true));
        }
        if (!made.applicable) {
            static_cast<void>(component->setIsApplicable(false));
        }
        // append is given a named pointer of the base type, so the setters of KalDispCompEnt have
        // to be called before the component moves into it.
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

KalDbDispPropsFillerLists::~KalDbDispPropsFillerLists() = default;

KalDispCompEnt* KalDbDispPropsFillerLists::mainComponent(int index) const
{
    return m_components.atAs<KalDispCompEnt>(index);
}

KalDispCompEnt* KalDbDispPropsFillerLists::aboveComponent(int index) const
{
    return m_componentsAbove.atAs<KalDispCompEnt>(index);
}

KalDispCompEnt* KalDbDispPropsFillerLists::belowComponent(int index) const
{
    return m_componentsBelow.atAs<KalDispCompEnt>(index);
}

// Compares with the stored bit, so an unchanged switch needs no write access. With m_flags at
// 0x02, switching on 0x04 gives 0x06, and switching it off again gives 0x02; the other bits stay.
// The flag should be a single bit, because the test takes several bits as on as soon as one of
// them is set.
Hosk::ErrorStatus KalDbDispPropsFillerLists::setFillerFlag(std::uint8_t flag, bool on, std::int32_t parameter)
{
    if (((m_flags & flag) != 0) == on) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    // The change is recorded while m_flags still holds the old value; setOpeningPctOverride keeps
    // the same order.
    recordParameterChanged(parameter, m_layout.ownClass());
    m_flags = static_cast<std::uint8_t>(on ? m_flags | flag : m_flags & ~flag);
    return Hosk::eOk;
}

bool KalDbDispPropsFillerLists::overrideOpeningPercent() const
{
    assertReadEnabled();
    return (m_flags & m_layout.overrideOpeningPercentFlag) != 0;
}

Hosk::ErrorStatus KalDbDispPropsFillerLists::setOverrideOpeningPercent(bool override)
{
    return setFillerFlag(m_layout.overrideOpeningPercentFlag, override, m_layout.overrideOpeningPercentParameter);
}

double KalDbDispPropsFillerLists::openingPctOverride() const
{
    assertReadEnabled();
    return m_openingPctOverride;
}

// The comparison is exact, without a tolerance, so even the smallest difference is recorded as a
// change. Setting the percent does not switch the override on; that takes
// setOverrideOpeningPercent.
Hosk::ErrorStatus KalDbDispPropsFillerLists::setOpeningPctOverride(double percent)
{
    if (percent == m_openingPctOverride) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(m_layout.openingPctOverrideParameter, m_layout.ownClass());
    m_openingPctOverride = percent;
    return Hosk::eOk;
}

// Emptying first makes a repeated call replace the components instead of adding to them: with a
// count of 2, each list is filled with 2 again. Pointers taken earlier from aboveComponent or
// belowComponent must not be used afterwards.
void KalDbDispPropsFillerLists::addAboveAndBelowDisplayComponents()
{
    for (KalImpArray* list : {&m_componentsAbove, &m_componentsBelow}) {
        list->deleteAll();
        for (int index = 0; index < m_layout.cutPlaneComponentCount; ++index) {
            KalOpeningDisplay::appendStandardComponent(*list, database());
        }
    }
}

void KalDbDispPropsFillerLists::emptyCutPlaneLists()
{
    m_componentsAbove.deleteAll();
    m_componentsBelow.deleteAll();
}

// The two vectors run in parallel, entry i of one belonging to entry i of the other, so both must
// grow together. A null component is listed too.
void KalDbDispPropsFillerLists::listComponent(std::vector<std::wstring>& names,
                                              std::vector<const KalImpObj*>& components, std::wstring name,
                                              const KalImpObj* component)
{
    names.push_back(std::move(name));
    components.push_back(component);
}

Hosk::ErrorStatus KalDbDispPropsFillerLists::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    // An object that is not open for write is left as it is, and eOk is answered all the same, so
    // eOk does not prove that defaults were set.
    if (!isWriteEnabled()) {
        return Hosk::eOk;
    }
    Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::subSetDatabaseDefaults(database);
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        // The list's call is an argument and so runs before firstFailure looks at status; each
        // list gets its defaults even after a failure. If the main list and the above list both
        // fail, the main list's error is answered.
        status = firstFailure(status, list->subSetDatabaseDefaults(database));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsFillerLists::setToStandard(ZyDbDatabase* database)
{
    Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::setToStandard(database);
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        status = firstFailure(status, list->setToStandard(database));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsFillerLists::scaleLists(const KalScaleInfo& scale)
{
    Hosk::ErrorStatus status = Hosk::eOk;
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        status = firstFailure(status, list->scaleBy(scale));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsFillerLists::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::audit(info);
    for (KalImpArray* list : {&m_components, &m_componentsAbove, &m_componentsBelow}) {
        static_cast<void>(list->audit(info));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsFillerLists::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::copyFrom(source);
    // A source of another class has had its base part copied by now and gets the base's status;
    // only the fields of this level are left out. The class test must come before the static_cast,
    // which checks nothing at run time.
    if (status != Hosk::eOk || source == nullptr || source == this ||
        !source->isA()->isDerivedFrom(m_layout.ownClass())) {
        return status;
    }
    // The runtime class derives from the layout's own class, and so from this one.
    const auto* other = static_cast<const KalDbDispPropsFillerLists*>(source);
    m_flags = other->m_flags;
    m_openingPctOverride = other->m_openingPctOverride;
    Hosk::ErrorStatus copied = m_components.copyFrom(&other->m_components);
    copied = firstFailure(copied, m_componentsAbove.copyFrom(&other->m_componentsAbove));
    return firstFailure(copied, m_componentsBelow.copyFrom(&other->m_componentsBelow));
}

Hosk::ErrorStatus KalDbDispPropsFillerLists::writeMainList(ZyDbPmfFiler* filer) const
{
    return m_components.pmfOutFields(filer);
}

Hosk::ErrorStatus KalDbDispPropsFillerLists::readMainList(ZyDbPmfFiler* filer)
{
    return m_components.pmfInFields(filer);
}

Hosk::ErrorStatus KalDbDispPropsFillerLists::writeCutPlaneLists(ZyDbPmfFiler* filer) const
{
    // Above goes first and below second, and readCutPlaneLists relies on it: changing the order in
    // one of the two methods would exchange the contents of the lists.
    const Hosk::ErrorStatus status = m_componentsAbove.pmfOutFields(filer);
    return firstFailure(status, m_componentsBelow.pmfOutFields(filer));
}

Hosk::ErrorStatus KalDbDispPropsFillerLists::readCutPlaneLists(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus status = m_componentsAbove.pmfInFields(filer);
    return firstFailure(status, m_componentsBelow.pmfInFields(filer));
}

// The percent goes out as a double, which readFlagsAndPercent expects from version 60 on, so the
// deriving class has to store at least that version with it.
void KalDbDispPropsFillerLists::writeFlagsAndPercent(ZyDbPmfFiler* filer) const
{
    filer->writeUInt8(m_flags);
    filer->writeDouble(m_openingPctOverride);
}

void KalDbDispPropsFillerLists::readFlagsAndPercent(ZyDbPmfFiler* filer, std::int16_t version)
{
    filer->readUInt8(&m_flags);
    // Before version 60 the percent takes one byte and can only be a whole number from 0 to 255: a
    // stored 75 becomes 75.0. Reading a double here would swallow the fields behind it.
    if (version < kDoublePercentVersion) {
        std::uint8_t percent = 0;
        filer->readUInt8(&percent);
        m_openingPctOverride = percent;
    } else {
        filer->readDouble(&m_openingPctOverride);
    }
}

Hosk::ErrorStatus KalDbDispPropsFillerLists::writeListsAndFlags(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = writeMainList(filer);
    status = firstFailure(status, writeCutPlaneLists(filer));
    writeFlagsAndPercent(filer);
    return status;
}

// Version 10 gives the main list alone, 30 adds the flags and a byte percent, 50 has all three
// lists before them, and 60 turns the percent into a double. Fields that a version lacks keep what
// the object held before the read.
Hosk::ErrorStatus KalDbDispPropsFillerLists::readListsAndFlags(ZyDbPmfFiler* filer, std::int16_t version)
{
    Hosk::ErrorStatus status = readMainList(filer);
    if (version >= kCutPlaneVersion) {
        status = firstFailure(status, readCutPlaneLists(filer));
    }
    if (version >= kFlagsVersion) {
        readFlagsAndPercent(filer, version);
    }
    return status;
}
