/*
 * Adds one stored value, the edge location, to a plain segment and carries it through setting,
 * copying and filing. KalGeSegment2d handles its own share of each copy and each filing. The
 * location is filed as a single 32-bit integer, so the writing and the reading side must change
 * together.
 */
#include "Profiles/KalGeNestedGridSegment.h"

#include "Objects/KalFiling.h"

#include "ZyGeCurve2d.h"

namespace {

// The parameter code of a recorded change of the location.
constexpr std::int32_t kEdgeLocationParam = 1;

} // namespace

KAL_DEFINE_MEMBERS(
    KalGeNestedGridSegment, KalGeSegment2d,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1));

KalGeNestedGridSegment::KalGeNestedGridSegment(std::unique_ptr<ZyGeCurve2d> curve, EdgeLocation location)
    : KalGeSegment2d(std::move(curve)), m_edgeLocation(location)
{
}

void KalGeNestedGridSegment::setEdgeLocation(EdgeLocation location)
{
    setField(m_edgeLocation, location, desc(), kEdgeLocationParam);
}

Hosk::ErrorStatus KalGeNestedGridSegment::copyFrom(const ZyRxObject* source)
{
    // The base part goes first; if it fails, the location is still the old one.
    const Hosk::ErrorStatus status = KalGeSegment2d::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    if (const auto* gridSegment = KalGeNestedGridSegment::cast(source)) {
        m_edgeLocation = gridSegment->m_edgeLocation;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalGeNestedGridSegment::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalGeSegment2d>(this, filer, [&] { filer->writeInt32(m_edgeLocation); });
}

Hosk::ErrorStatus KalGeNestedGridSegment::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalGeSegment2d>(this, filer, [&](std::int16_t) {
        // readInt32 takes the address of an integer, not of the enum, so the value passes through
        // a local.
        std::int32_t location = kBottom;
        filer->readInt32(&location);
        m_edgeLocation = static_cast<EdgeLocation>(location);
    });
}
