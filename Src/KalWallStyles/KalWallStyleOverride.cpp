/*
 * Implements a base override and three kinds built on it, for a component's priority, an endcap
 * style and a cleanup radius, each tied to a start or end location. Setters pass their values to
 * setField, which takes a parameter number for the record, while reading and copying assign the
 * fields directly. Filing is nested: each kind names KalWallStyleOverride as its base in
 * writeFields and readFields, and that class names KalImpObj. Audits return eOk whatever their
 * checks return.
 */
#include "KalWallStyles/KalWallStyleOverride.h"

#include "App/QuintorApp.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalLegacyWallUpdate.h"
#include "KalWallStyles/KalStyleAudit.h"
#include "KalWallStyles/KalWallStyleStrings.h"

#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Relations/KalObjReferenceMap.h"

#include "ZyDbPmfFiler.h"

#include <cmath>
#include <cwchar>

namespace {

constexpr std::int16_t kBirthVersion = 1;
// The version range of KalWallCleanupRadiusOverride begins here, that of the other classes at
// kBirthVersion.
constexpr std::int16_t kRadiusBirthVersion = 30;
// Priority overrides name their component by identifier from this version on, by name before.
constexpr std::int16_t kComponentIdVersion = 40;

// The location setters of the three kinds share this test, which refuses a number cast to the
// enumeration that is neither start nor end.
bool isLocation(KalWallStyleOverride::Location location)
{
    return location == KalWallStyleOverride::kStart || location == KalWallStyleOverride::kEnd;
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallStyleOverride, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));
KAL_DEFINE_MEMBERS(
    KalWallStylePriorityOverride, KalWallStyleOverride,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));
KAL_DEFINE_MEMBERS(
    KalWallStyleEndcapOverride, KalWallStyleOverride,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));
KAL_DEFINE_MEMBERS(KalWallCleanupRadiusOverride, KalWallStyleOverride,
                   ZyRxClassSpec::shortForm(KalVersion::kCurrent)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kRadiusBirthVersion));

Hosk::ErrorStatus KalWallStyleOverride::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // This level has no fields of its own; the three kinds reach the data of KalImpObj through it.
    return Kal::writeFields<KalImpObj>(this, filer);
}

Hosk::ErrorStatus KalWallStyleOverride::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer);
}

Hosk::ErrorStatus KalWallStyleOverride::audit(ZyDbAuditInfo* info)
{
    // The base result is dropped, so the priority and radius overrides, which only forward to this
    // method, report eOk as well.
    static_cast<void>(KalImpObj::audit(info));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallStylePriorityOverride::setCompName(const wchar_t* name)
{
    // The name identifies the component for overrides from before version 40. pmfOutFields does
    // not write it, so it does not outlast a save.
    return Kal::setLegacyComponentName(*this, m_componentName, name, desc(), kComponentNameParam);
}

void KalWallStylePriorityOverride::setComponentId(std::uint16_t id)
{
    setField(m_componentId, id, desc(), kComponentIdParam);
}

Hosk::ErrorStatus KalWallStylePriorityOverride::setPriorityLocation(PriorityLoc location)
{
    if (!isLocation(location)) {
        return Hosk::eInvalidInput;
    }
    setField(m_location, location, desc(), kPriorityLocationParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallStylePriorityOverride::setPriority(std::int32_t priority)
{
    // The stored field has 16 unsigned bits.
    if (priority < 0 || priority > kMaxPriority) {
        return Hosk::eInvalidInput;
    }
    setField(m_priority, priority, desc(), kPriorityParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallStylePriorityOverride::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalWallStyleOverride::copyFrom(source);
    // A source of another kind makes this cast null, and none of the fields below is touched. An
    // error of the base copy takes precedence in the result.
    const KalWallStylePriorityOverride* override = cast(source);
    if (status != Hosk::eOk || override == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    // The name is copied too, since an override read from an older file has nothing else to
    // identify its component by.
    m_componentName = override->m_componentName;
    m_location = override->m_location;
    m_priority = override->m_priority;
    m_componentId = override->m_componentId;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallStylePriorityOverride::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalWallStyleOverride>(this, filer, [&] {
        // The identifier is written and the name is not, so an override that was read by name
        // needs its identifier before it is saved.
        filer->writeUInt16(m_componentId);
        filer->writeUInt16(static_cast<std::uint16_t>(m_location));
        filer->writeUInt16(static_cast<std::uint16_t>(m_priority));
    });
}

Hosk::ErrorStatus KalWallStylePriorityOverride::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalWallStyleOverride>(this, filer, [&](std::int16_t version) {
        if (version >= kComponentIdVersion) {
            filer->readUInt16(&m_componentId);
        } else {
            std::wstring name;
            filer->readString(&name);
            m_componentName = KalRmCString(std::move(name));
            // Files of these versions give no identifier, and this branch leaves m_componentId as
            // it was; the override is queued for the update once its name is known.
            Kal::queueV4WallUpdate(*this);
        }
        std::uint16_t location = kStart;
        // Read through an unsigned variable, so a stored 40000 comes back as 40000; a signed one
        // would make it -25536.
        std::uint16_t priority = 0;
        filer->readUInt16(&location);
        filer->readUInt16(&priority);
        m_location = static_cast<PriorityLoc>(location);
        m_priority = priority;
    });
}

Hosk::ErrorStatus KalWallStylePriorityOverride::audit(ZyDbAuditInfo* info)
{
    return KalWallStyleOverride::audit(info);
}

Hosk::ErrorStatus KalWallStyleEndcapOverride::setEndcapLocation(EndcapLoc location)
{
    if (!isLocation(location)) {
        return Hosk::eInvalidInput;
    }
    setField(m_location, location, desc(), kEndcapLocationParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallStyleEndcapOverride::setEndcapStyleId(ZyDbObjectId id)
{
    if (id.isNull()) {
        return Hosk::eNullObjectId;
    }
    // Only a real change marks the parent's references as modified; getReferencedObjects reports
    // this id.
    if (setField(m_endcapStyle, id, desc(), kEndcapStyleParam)) {
        recordParentReferencesModified();
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallStyleEndcapOverride::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalWallStyleOverride::copyFrom(source);
    const KalWallStyleEndcapOverride* override = cast(source);
    if (status != Hosk::eOk || override == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_location = override->m_location;
    m_endcapStyle = override->m_endcapStyle;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallStyleEndcapOverride::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalWallStyleOverride>(this, filer, [&] {
        filer->writeUInt16(static_cast<std::uint16_t>(m_location));
        filer->writeHardPointerId(m_endcapStyle);
    });
}

Hosk::ErrorStatus KalWallStyleEndcapOverride::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalWallStyleOverride>(this, filer, [&](std::int16_t) {
        // The file holds the location as an unsigned 16-bit number, so it is read into a variable
        // of that width and then converted.
        std::uint16_t location = kStart;
        filer->readUInt16(&location);
        filer->readHardPointerId(&m_endcapStyle);
        m_location = static_cast<EndcapLoc>(location);
    });
}

Hosk::ErrorStatus KalWallStyleEndcapOverride::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalWallStyleOverride::audit(info));
    ZyDbDatabase* drawing = database();
    // The style is checked only when the override has a database parent and a drawing is at hand,
    // since the replacement is that drawing's standard endcap style. The repair uses
    // setEndcapStyleId, so it is recorded and marks the references as modified. Its result is
    // dropped like that of the base audit.
    if (dbParent() != nullptr && drawing != nullptr) {
        static_cast<void>(Kal::auditStyleReference(
            info, QuintorApp::sStringFromResource(kAuditEndcapOverride, 0).str(), m_endcapStyle,
            KalDbEndcapStyle::desc(), [drawing] { return KalDictEndcapStyle::getStandardEndcapStyle(drawing); },
            [this](ZyDbObjectId standard) { return setEndcapStyleId(standard); }));
    }
    return Hosk::eOk;
}

void KalWallStyleEndcapOverride::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalWallStyleOverride::getReferencedObjects(references);
    // An override whose style has not been set or read has nothing to report, so a null id stays
    // out of the map.
    if (!m_endcapStyle.isNull()) {
        references.add(m_endcapStyle);
    }
}

Hosk::ErrorStatus KalWallCleanupRadiusOverride::setJointLocation(JointLoc location)
{
    if (!isLocation(location)) {
        return Hosk::eInvalidInput;
    }
    setField(m_location, location, desc(), kJointLocationParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCleanupRadiusOverride::setCleanupRadius(double radius)
{
    // Zero is accepted; a negative radius is refused.
    if (radius < 0.0) {
        return Hosk::eInvalidInput;
    }
    setField(m_radius, radius, desc(), kCleanupRadiusParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCleanupRadiusOverride::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalWallStyleOverride::copyFrom(source);
    const KalWallCleanupRadiusOverride* override = cast(source);
    if (status != Hosk::eOk || override == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_location = override->m_location;
    m_radius = override->m_radius;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCleanupRadiusOverride::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalWallStyleOverride>(this, filer, [&] {
        // The location goes before the radius, in the order that pmfInFields reads them.
        filer->writeUInt16(static_cast<std::uint16_t>(m_location));
        filer->writeDouble(m_radius);
    });
}

Hosk::ErrorStatus KalWallCleanupRadiusOverride::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalWallStyleOverride>(this, filer, [&](std::int16_t) {
        std::uint16_t location = kStart;
        filer->readUInt16(&location);
        filer->readDouble(&m_radius);
        m_location = static_cast<JointLoc>(location);
    });
}

Hosk::ErrorStatus KalWallCleanupRadiusOverride::audit(ZyDbAuditInfo* info)
{
    return KalWallStyleOverride::audit(info);
}

Hosk::ErrorStatus KalWallCleanupRadiusOverride::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalWallStyleOverride::scaleBy(scale);
    // The radius scales by the x factor without its sign: 150 scaled by -2 becomes 300. With the
    // sign it would be -300, which setCleanupRadius refuses with eInvalidInput. Going through the
    // setter also records the change.
    return status != Hosk::eOk ? status : setCleanupRadius(m_radius * std::fabs(scale.xFactor()));
}
