/*
 * Ties a properties object to the representation it serves by a stored id, and opens that
 * representation for read when its class or its defaults are wanted. Derived classes supply the
 * components through getDisplayComponents, on which the applicable list rests unless overridden,
 * and the search by name too. The id is filed with the object but survives copyFrom unchanged.
 */
#include "Display/KalDbDispProps.h"

#include "Display/KalDisplaySettings.h"

#include "Display/KalDbDispRep.h"
#include "Objects/KalFiling.h"

#include "ZyDbOpen.h"

KAL_DEFINE_MEMBERS(
    KalDbDispProps, KalDbObject,
    ZyRxClassSpec::longForm(0, 0, 0, L"KAL_DISP_PROPS", L"").withVersions(KalVersion::kCurrent, KalVersion::kCurrent));

KalDbDispProps::~KalDbDispProps() = default;

ZyDbObjectId KalDbDispProps::getOwningDispRep() const
{
    assertReadEnabled();
    return m_representation;
}

const ZyRxClass* KalDbDispProps::getOwningDispRepClass() const
{
    ZyDbObjectPointer<KalDbDispRep> representation(getOwningDispRep(), ZyDb::kForRead);
    return representation.openStatus() == Hosk::eOk ? representation->isA() : nullptr;
}

void KalDbDispProps::setOwningDispRep(ZyDbObjectId representation)
{
    // Compared first, so that setting the same id again needs only read access.
    if (getOwningDispRep() == representation)
        return;
    assertWriteEnabled();
    m_representation = representation;
}

void KalDbDispProps::getDisplayComponents(std::vector<std::wstring>&, std::vector<const KalImpObj*>&) const {}

void KalDbDispProps::getApplicableDisplayComponents(std::vector<std::wstring>& names,
                                                    std::vector<const KalImpObj*>& components) const
{
    getDisplayComponents(names, components);
}

// The index counts in the full getDisplayComponents list, not the applicable one, and case
// matters: for KalDbDispPropsEnt "Entity" gives 0 and "entity" gives -1.
int KalDbDispProps::findDispCompName(const std::wstring& name) const
{
    std::vector<std::wstring> names;
    std::vector<const KalImpObj*> components;
    getDisplayComponents(names, components);
    for (std::size_t index = 0; index < names.size(); ++index)
        if (names[index] == name)
            return static_cast<int>(index);
    return -1;
}

void KalDbDispProps::setDispRepDefaults()
{
    ZyDbObjectPointer<KalDbDispRep> representation(getOwningDispRep(), ZyDb::kForRead);
    if (representation.openStatus() != Hosk::eOk)
        return;
    // Defaults first, enforced values second: swapped, a default could overwrite what the
    // representation insists on.
    representation->setOverriddenDispPropsDefaults(this);
    representation->setEnforcedOverridenDispPropsValues(this);
}

Hosk::ErrorStatus KalDbDispProps::copyFrom(const ZyRxObject* source)
{
    // Put back below whatever the status, so even a failed copy keeps the properties with their
    // own representation.
    const ZyDbObjectId own = m_representation;
    const Hosk::ErrorStatus status = KalDbObject::copyFrom(source);
    m_representation = own;
    return status;
}

Hosk::ErrorStatus KalDbDispProps::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbObject>(this, filer, [&] { filer->writeSoftPointerId(m_representation); });
}

Hosk::ErrorStatus KalDbDispProps::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbObject>(this, filer,
                                        [&](std::int16_t) { filer->readSoftPointerId(&m_representation); });
}

void KalDbDispProps::subClose()
{
    KalDisplaySettings::noteClose(*this);
    KalDbObject::subClose();
}
