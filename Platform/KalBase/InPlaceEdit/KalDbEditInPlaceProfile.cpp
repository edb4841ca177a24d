/*
 * Keeps an edit profile in two layers: an implementation object holds the profile, the insertion
 * point flag and the two editing numbers, and the database entity creates that object and forwards
 * to it. The profile member must have its implementation object as parent, so each place that
 * copies a profile into it sets the parent again. A helper at the end builds such an entity from a
 * plain profile, appends it to the current space and closes it.
 */
#include "InPlaceEdit/KalDbEditInPlaceProfile.h"

#include "Objects/KalFiling.h"
#include "Utils/KalEntityUtils.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeMatrix3d.h"

namespace {

constexpr std::int16_t kBirthVersion = 40;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpEditInPlaceProfile, KalImpGeo,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KAL_DEFINE_MEMBERS(KalDbEditInPlaceProfile, KalDbGeo,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_EDIT_IN_PLACE_PROFILE",
                                           L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

KalImpEditInPlaceProfile::KalImpEditInPlaceProfile()
{
    m_baseProfile.setParent(this);
}

// The other fields are taken over as they are, but the copied profile must answer to the new
// object and not to the one it was copied from.
KalImpEditInPlaceProfile::KalImpEditInPlaceProfile(const KalImpEditInPlaceProfile& other)
    : KalImpGeo(other), m_baseProfile(other.m_baseProfile), m_usesInsertionPoint(other.m_usesInsertionPoint),
      m_editingContext(other.m_editingContext), m_editingConstraint(other.m_editingConstraint)
{
    m_baseProfile.setParent(this);
}

KalImpEditInPlaceProfile::~KalImpEditInPlaceProfile() = default;

void KalImpEditInPlaceProfile::setBaseProfile(const KalGeProfile& profile)
{
    assertParentWriteEnabled();
    // The change is recorded before the assignment, while the old profile is still in place.
    recordParameterChanged(kBaseProfileParam, desc());
    m_baseProfile = profile;
    m_baseProfile.setParent(this);
}

void KalImpEditInPlaceProfile::setUsesInsertionPoint(bool uses)
{
    setField(m_usesInsertionPoint, uses, desc(), kUsesInsertionPointParam);
}

void KalImpEditInPlaceProfile::setEditingContext(std::int32_t context)
{
    setField(m_editingContext, context, desc(), kEditingContextParam);
}

void KalImpEditInPlaceProfile::setEditingConstraint(std::int32_t constraint)
{
    setField(m_editingConstraint, constraint, desc(), kEditingConstraintParam);
}

Hosk::ErrorStatus KalImpEditInPlaceProfile::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpGeo::copyFrom(source);
    // A failure of the base is returned before the cast is looked at. A source that the base
    // accepts but that is not an edit profile gives eInvalidInput, and the fields of this class
    // stay as they were.
    const KalImpEditInPlaceProfile* other = cast(source);
    if (status != Hosk::eOk || other == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    // The members are assigned directly and not through the setters, so no change is recorded here
    // for the single parameters.
    m_baseProfile = other->m_baseProfile;
    m_baseProfile.setParent(this);
    m_usesInsertionPoint = other->m_usesInsertionPoint;
    m_editingContext = other->m_editingContext;
    m_editingConstraint = other->m_editingConstraint;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpEditInPlaceProfile::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpGeo>(this, filer, [&] {
        // The order is flag, context, constraint, profile, and pmfInFields has to read in the same
        // order. The profile comes last and its status becomes the result of the callback.
        filer->writeBoolean(m_usesInsertionPoint);
        filer->writeInt32(m_editingContext);
        filer->writeInt32(m_editingConstraint);
        return m_baseProfile.pmfOutFields(filer);
    });
}

Hosk::ErrorStatus KalImpEditInPlaceProfile::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpGeo>(this, filer, [&](std::int16_t /*version*/) {
        filer->readBoolean(&m_usesInsertionPoint);
        filer->readInt32(&m_editingContext);
        filer->readInt32(&m_editingConstraint);
        return m_baseProfile.pmfInFields(filer);
    });
}

KalDbEditInPlaceProfile::KalDbEditInPlaceProfile() : KalDbGeo(true)
{
    // The forwarding methods of the entity use the implementation object without a null test, so
    // it must exist from construction on.
    setImp(std::make_unique<KalImpEditInPlaceProfile>());
}

KalDbEditInPlaceProfile::~KalDbEditInPlaceProfile() = default;

Hosk::ErrorStatus KalDbEditInPlaceProfile::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The entity layer adds no fields to those of its base; the profile and its settings are
    // written by the implementation class.
    return Kal::writeFields<KalDbGeo>(this, filer);
}

Hosk::ErrorStatus KalDbEditInPlaceProfile::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbGeo>(this, filer);
}

Hosk::ErrorStatus KalEditInPlaceProfile::convertGeProfileToEditInPlaceProfile(const KalGeProfile& profile,
                                                                              ZyDbDatabase* database,
                                                                              const ZyGeMatrix3d& placement,
                                                                              ZyDbObjectId& id)
{
    // Cleared first, so that a missing database or a refused placement leaves the caller with a
    // null id and not an old one.
    id = ZyDbObjectId::kNull;
    if (database == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    auto entity = std::make_unique<KalDbEditInPlaceProfile>();
    // The entity keeps its own copy, so the caller's profile may change or go away afterwards.
    entity->setBaseProfile(profile);
    // The entity is not yet in the database at this point, so on failure the unique_ptr deletes
    // it.
    if (const Hosk::ErrorStatus status = entity->setEcs(placement); status != Hosk::eOk) {
        return status;
    }
    // Ownership moves to a pointer of the base type, which the append takes by reference, so the
    // plain pointer is kept for the close. It is used only after the append has succeeded; on
    // failure the entity may already be gone.
    KalDbEditInPlaceProfile* raw = entity.get();
    std::unique_ptr<ZyDbEntity> appended(entity.release());
    const Hosk::ErrorStatus status = Kal::addToCurrentSpace(appended, database, id);
    if (status != Hosk::eOk) {
        return status;
    }
    return raw->close();
}
