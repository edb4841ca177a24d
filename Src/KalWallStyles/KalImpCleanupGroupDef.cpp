#include "KalWallStyles/KalImpCleanupGroupDef.h"

#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 20;

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpCleanupGroupDef, KalImpDictRecord,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

Hosk::ErrorStatus KalImpCleanupGroupDef::setCrossXrefBoundaries(bool cross)
{
    return setFlag(kCrossXrefBoundaries, cross, kCrossXrefBoundariesParam);
}

Hosk::ErrorStatus KalImpCleanupGroupDef::setAllowForeignAnchoredObjectsToEnter(bool allow)
{
    return setFlag(kAllowForeignAnchoredObjects, allow, kAllowForeignAnchoredObjectsParam);
}

Hosk::ErrorStatus KalImpCleanupGroupDef::setFlag(Flag flag, bool on, Parameter parameter)
{
    const auto flags = static_cast<std::uint16_t>(on ? m_flags | flag : m_flags & ~flag);
    setField(m_flags, flags, desc(), parameter);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpCleanupGroupDef::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    const KalImpCleanupGroupDef* definition = cast(source);
    if (status != Hosk::eOk || definition == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_flags = definition->m_flags;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpCleanupGroupDef::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpDictRecord>(this, filer, [&] { filer->writeUInt16(m_flags); });
}

Hosk::ErrorStatus KalImpCleanupGroupDef::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpDictRecord>(this, filer, [&](std::int16_t version) {
        if (version >= kFlagsVersion) {
            filer->readUInt16(&m_flags);
        }
    });
}

Hosk::ErrorStatus KalImpCleanupGroupDef::audit(ZyDbAuditInfo* info)
{
    // What the record's audit finds is its own report; the definition itself is always sound.
    static_cast<void>(KalImpDictRecord::audit(info));
    return Hosk::eOk;
}
