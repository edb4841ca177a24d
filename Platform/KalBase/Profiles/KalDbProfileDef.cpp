/*
 * Keeps a named outline with its insertion point and extrusion direction, and saves and restores
 * them. KalImpProfileDef holds the data, checks the direction and records changes by parameter
 * number; KalDbProfileDef creates one in its default constructor and passes calls on to it. Filing
 * runs in the fixed order of insertion point, direction and outline, and the reader refuses a
 * direction outside the enumerated axes.
 */
#include "Profiles/KalDbProfileDef.h"

#include "Objects/KalFiling.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeVector2d.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpProfileDef, KalImpDictRecord,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));
KAL_DEFINE_MEMBERS(KalDbProfileDef, KalDbDictRecord,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_PROFILE_DEF", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

// The outline's changes reach the definition through its parent link.
KalImpProfileDef::KalImpProfileDef()
{
    m_profile.setParent(this);
}

KalImpProfileDef::KalImpProfileDef(const KalImpProfileDef& other)
    : KalImpDictRecord(other), m_profile(other.m_profile), m_insertionPoint(other.m_insertionPoint),
      m_extrusionDirection(other.m_extrusionDirection)
{
    // The copied outline must report to this definition and not to the one it was copied from.
    m_profile.setParent(this);
}

KalImpProfileDef::~KalImpProfileDef() = default;

void KalImpProfileDef::setProfile(const KalGeProfile& profile)
{
    // Outlines are not compared: any new outline is a change.
    assertParentWriteEnabled();
    // The write check and the record both come before the outline changes, as they do in scale.
    recordParameterChanged(kProfileParam, desc());
    m_profile = profile;
}

void KalImpProfileDef::setInsertionPoint(const ZyGePoint2d& point)
{
    setField(m_insertionPoint, point, desc(), kInsertionPointParam);
}

Hosk::ErrorStatus KalImpProfileDef::setExtrusionDirection(KalGeProfileEnum::ExtrusionDir direction)
{
    // The test relies on the axes being numbered in sequence from X to Z. A refused direction
    // changes and records nothing.
    if (direction < KalGeProfileEnum::kExtrudeX || direction > KalGeProfileEnum::kExtrudeZ) {
        return Hosk::eInvalidInput;
    }
    setField(m_extrusionDirection, direction, desc(), kExtrusionDirectionParam);
    return Hosk::eOk;
}

bool KalImpProfileDef::getExtents(ZyGePoint2d& minimum, ZyGePoint2d& maximum) const
{
    // Without an outline the two corners stay as the caller passed them, so the result must be
    // tested before they are used.
    if (m_profile.isEmpty()) {
        return false;
    }
    minimum.set(m_profile.left(), m_profile.bottom());
    maximum.set(m_profile.right(), m_profile.top());
    return true;
}

void KalImpProfileDef::scale(double xFactor, double yFactor)
{
    assertParentWriteEnabled();
    recordParameterChanged(kProfileParam, desc());
    m_profile.scale(xFactor, yFactor);
    // The insertion point moves with the outline, to stay at the same place on it: factors 2 and
    // 0.5 take (3, 4) to (6, 2).
    m_insertionPoint.set(m_insertionPoint.x * xFactor, m_insertionPoint.y * yFactor);
}

Hosk::ErrorStatus KalImpProfileDef::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::copyFrom(source);
    const KalImpProfileDef* definition = cast(source);
    // A failure of the parent's copy is reported ahead of a wrong class. In both cases the three
    // fields below keep their values.
    if (status != Hosk::eOk || definition == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_profile = definition->m_profile;
    m_insertionPoint = definition->m_insertionPoint;
    m_extrusionDirection = definition->m_extrusionDirection;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpProfileDef::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpDictRecord>(this, filer, [&] {
        filer->writePoint2d(m_insertionPoint);
        filer->writeInt32(m_extrusionDirection);
        return m_profile.pmfOutFields(filer);
    });
}

Hosk::ErrorStatus KalImpProfileDef::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpDictRecord>(this, filer, [&](std::int16_t) {
        filer->readPoint2d(&m_insertionPoint);
        // Read as a plain integer, so that the range can be tested before the value becomes an
        // enumerator.
        std::int32_t direction = kDefaultDirection;
        filer->readInt32(&direction);
        // The range is judged only after a good read, so that a read failure is not reported as
        // eInvalidInput. A bad direction ends the reading here, with the insertion point already
        // replaced and the outline not yet read.
        if (filer->filerStatus() == Hosk::eOk &&
            (direction < KalGeProfileEnum::kExtrudeX || direction > KalGeProfileEnum::kExtrudeZ)) {
            return Hosk::eInvalidInput;
        }
        m_extrusionDirection = static_cast<KalGeProfileEnum::ExtrusionDir>(direction);
        return m_profile.pmfInFields(filer);
    });
}

KalDbProfileDef::KalDbProfileDef()
{
    setImp(std::make_unique<KalImpProfileDef>());
}

Hosk::ErrorStatus KalDbProfileDef::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The record adds no fields here; KalImpProfileDef writes the outline and its settings.
    return Kal::writeFields<KalDbDictRecord>(this, filer);
}

Hosk::ErrorStatus KalDbProfileDef::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDictRecord>(this, filer);
}
