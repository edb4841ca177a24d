/*
 * Holds a single component beside the representation id of the base class and offers it under one
 * fixed name. Readers go through component() and writers through componentForWrite(), which check
 * how the object is open. Filing is handed to the component itself, while copying assigns it once
 * the base class has copied its part.
 */
#include "Display/KalDbDispPropsEnt.h"

#include "Objects/KalFiling.h"

// withConstructor is what lets create() make these properties when a representation's
// createNewDispProps asks for the class.
KAL_DEFINE_MEMBERS(KalDbDispPropsEnt, KalDbDispProps,
                   ZyRxClassSpec::longForm(0, 0, 0, L"KAL_DISP_PROPS_ENT", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, KalVersion::kCurrent));

KalDbDispPropsEnt::KalDbDispPropsEnt()
{
    m_component.setParent(static_cast<KalDbServices*>(this));
}

const KalDispCompEnt& KalDbDispPropsEnt::component() const
{
    assertReadEnabled();
    return m_component;
}

KalDispCompEnt& KalDbDispPropsEnt::componentForWrite()
{
    assertWriteEnabled();
    return m_component;
}

void KalDbDispPropsEnt::getDisplayComponents(std::vector<std::wstring>& names,
                                             std::vector<const KalImpObj*>& components) const
{
    names.emplace_back(kComponentName);
    components.push_back(&component());
}

Hosk::ErrorStatus KalDbDispPropsEnt::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispProps::copyFrom(source);
    if (status != Hosk::eOk)
        return status;
    // A source of another properties class passes on its base part only: the component stays as it
    // was and the result is still eOk.
    if (const auto* other = KalDbDispPropsEnt::cast(source); other != nullptr && other != this)
        m_component = other->m_component;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsEnt::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispProps>(this, filer, [&] { return m_component.pmfOutFields(filer); });
}

Hosk::ErrorStatus KalDbDispPropsEnt::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispProps>(this, filer, [&](std::int16_t) { return m_component.pmfInFields(filer); });
}
