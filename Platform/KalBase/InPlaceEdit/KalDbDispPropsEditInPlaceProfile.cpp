/*
 * Extends the base display properties, which hold the outline component, with two components of
 * its own and carries them through construction, listing, copying and filing. The const accessors
 * check that the object is open for read and the others that it is open for write, so callers must
 * open it accordingly before asking for a component. The stored order is base data, invisible
 * edges, hatch, and reading and writing must keep to it together.
 */
#include "InPlaceEdit/KalDbDispPropsEditInPlaceProfile.h"

#include "Objects/KalFiling.h"

namespace {

// The properties came with the edit profiles, and have kept their stored form since.
constexpr std::int16_t kBirthVersion = 40;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsEditInPlaceProfile, KalDbDispPropsEnt,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_DISP_PROPS_EDIT_IN_PLACE_PROFILE", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

KalDbDispPropsEditInPlaceProfile::KalDbDispPropsEditInPlaceProfile()
{
    // The components are members, so the parent they are given lives as long as they do. The cast
    // passes the KalDbServices part of this object.
    m_invisibleEdges.setParent(static_cast<KalDbServices*>(this));
    m_hatch.setParent(static_cast<KalDbServices*>(this));
    static_cast<void>(m_invisibleEdges.setIsVisible(false));
    static_cast<void>(m_hatch.setIsVisible(false));
}

KalDbDispPropsEditInPlaceProfile::~KalDbDispPropsEditInPlaceProfile() = default;

const KalDispCompEnt* KalDbDispPropsEditInPlaceProfile::invisibleEdgeProps() const
{
    assertReadEnabled();
    return &m_invisibleEdges;
}

const KalDispCompHatch* KalDbDispPropsEditInPlaceProfile::hatchProps() const
{
    assertReadEnabled();
    return &m_hatch;
}

KalDispCompEnt* KalDbDispPropsEditInPlaceProfile::invisibleEdgePropsForWrite()
{
    assertWriteEnabled();
    return &m_invisibleEdges;
}

KalDispCompHatch* KalDbDispPropsEditInPlaceProfile::hatchPropsForWrite()
{
    assertWriteEnabled();
    return &m_hatch;
}

void KalDbDispPropsEditInPlaceProfile::getDisplayComponents(std::vector<std::wstring>& names,
                                                            std::vector<const KalImpObj*>& components) const
{
    // Names and components are appended in step, so that a name and its component share an index.
    // Anything added here must go into both lists.
    KalDbDispPropsEnt::getDisplayComponents(names, components);
    names.emplace_back(kInvisibleEdgesName);
    components.push_back(invisibleEdgeProps());
    names.emplace_back(kHatchName);
    components.push_back(hatchProps());
}

Hosk::ErrorStatus KalDbDispPropsEditInPlaceProfile::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalDbDispPropsEnt::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    // Done after the base call, so that this colour replaces whatever the base chose for the
    // outline.
    return entPropsForWrite()->setColorIndex(kStandardOutlineColor);
}

Hosk::ErrorStatus KalDbDispPropsEditInPlaceProfile::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispPropsEnt::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    // A source that the base accepts but that is not of this class supplies the base part alone:
    // both components here keep their values and the result is still eOk. Copying from itself
    // skips the assignments.
    if (const auto* other = KalDbDispPropsEditInPlaceProfile::cast(source); other != nullptr && other != this) {
        m_invisibleEdges = other->m_invisibleEdges;
        m_hatch = other->m_hatch;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsEditInPlaceProfile::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispPropsEnt>(this, filer, [&] {
        // The hatch is written only if the edges went out without error, and the first failing
        // status is the one returned. pmfInFields follows the same sequence.
        const Hosk::ErrorStatus status = m_invisibleEdges.pmfOutFields(filer);
        return status != Hosk::eOk ? status : m_hatch.pmfOutFields(filer);
    });
}

Hosk::ErrorStatus KalDbDispPropsEditInPlaceProfile::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispPropsEnt>(this, filer, [&](std::int16_t) {
        const Hosk::ErrorStatus status = m_invisibleEdges.pmfInFields(filer);
        return status != Hosk::eOk ? status : m_hatch.pmfInFields(filer);
    });
}
