/*
 * Adds a component index and a wall section link to the base polyline and ring, and carries them
 * through copying, filing and joining. The two classes run in parallel, and the helpers at the top
 * hold the rules they share. A copy takes over both index and section, while reading from a filer
 * replaces the index and leaves the section as it was.
 */
#include "KalWallPlan/KalGeCompPline.h"

#include "Objects/KalFiling.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;

constexpr auto kCompCurveSpec =
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion);

// A joined segment keeps the larger of the two markers, so that an edge of a later component is not lost to
// one of an earlier component.
void keepLargerMarker(KalGeSegment2d& kept, const KalGeSegment2d& removed)
{
    // Segments of another class cast to null, and then the kept one stays as it is. Of the markers
    // 1002 and 2001 the kept segment ends up with 2001, whichever of the two it had.
    auto* keptSegment = KalGeCompSegment::cast(&kept);
    const auto* removedSegment = KalGeCompSegment::cast(&removed);
    if (keptSegment != nullptr && removedSegment != nullptr && removedSegment->gsMarker() > keptSegment->gsMarker()) {
        keptSegment->setGsMarker(removedSegment->gsMarker());
    }
}

// The setter of the stored component index, the same in both classes.
template <class Chain>
Hosk::ErrorStatus setIndex(Chain& chain, int& field, int value)
{
    // An unchanged value returns before the write check, so setting it again is allowed even while
    // the parent is not open for writing.
    if (field == value) {
        return Hosk::eOk;
    }
    chain.assertParentWriteEnabled();
    field = value;
    return Hosk::eOk;
}

// The index is stored unsigned, so what reads back is zero-extended.
void writeIndex(ZyDbPmfFiler* filer, int componentIndex)
{
    filer->writeUInt16(static_cast<std::uint16_t>(componentIndex));
}

void readIndex(ZyDbPmfFiler* filer, int& componentIndex)
{
    std::uint16_t stored = 0;
    filer->readUInt16(&stored);
    componentIndex = stored;
}

} // namespace

KAL_DEFINE_MEMBERS(KalGeCompPline, KalGePolyline2d, kCompCurveSpec);
KAL_DEFINE_MEMBERS(KalGeCompRing, KalGeRing, kCompCurveSpec);

Hosk::ErrorStatus KalGeCompPline::setSection(KalWallSection* section)
{
    // Unlike the index, the link is not filed, so it is set without the parent's write check.
    m_section = section;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalGeCompPline::setComponentIndex(int componentIndex)
{
    return setIndex(*this, m_componentIndex, componentIndex);
}

std::unique_ptr<KalGeCompCurve2d> KalGeCompPline::getNewOpenCompCurve() const
{
    // The new polyline starts with a null section and kNoComponent; a caller that needs this one's
    // values has to set them.
    return std::make_unique<KalGeCompPline>();
}

void KalGeCompPline::transferSegmentDataForJoin(KalGeSegment2d& kept, const KalGeSegment2d& removed)
{
    // The base transfer runs first, so the marker comparison has the last word on the kept
    // segment.
    KalGePolyline2d::transferSegmentDataForJoin(kept, removed);
    keepLargerMarker(kept, removed);
}

Hosk::ErrorStatus KalGeCompPline::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalGePolyline2d::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalGeCompPline* other = cast(source);
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_componentIndex = other->m_componentIndex;
    // Only the pointer is copied: both polylines then refer to the same section, and neither frees
    // it.
    m_section = other->m_section;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalGeCompPline::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalGePolyline2d>(this, filer, [&] { writeIndex(filer, m_componentIndex); });
}

Hosk::ErrorStatus KalGeCompPline::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalGePolyline2d>(this, filer, [&](std::int16_t) { readIndex(filer, m_componentIndex); });
}

Hosk::ErrorStatus KalGeCompPline::audit(ZyDbAuditInfo* info)
{
    return KalGePolyline2d::audit(info);
}

Hosk::ErrorStatus KalGeCompRing::setSection(KalWallSection* section)
{
    m_section = section;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalGeCompRing::setComponentIndex(int componentIndex)
{
    return setIndex(*this, m_componentIndex, componentIndex);
}

void KalGeCompRing::transferSegmentDataForJoin(KalGeSegment2d& kept, const KalGeSegment2d& removed)
{
    KalGeRing::transferSegmentDataForJoin(kept, removed);
    keepLargerMarker(kept, removed);
}

Hosk::ErrorStatus KalGeCompRing::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalGeRing::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalGeCompRing* other = cast(source);
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_componentIndex = other->m_componentIndex;
    m_section = other->m_section;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalGeCompRing::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalGeRing>(this, filer, [&] { writeIndex(filer, m_componentIndex); });
}

Hosk::ErrorStatus KalGeCompRing::pmfInFields(ZyDbPmfFiler* filer)
{
    // The version handed in is ignored, as the index is read as the same 16-bit number for every
    // version.
    return Kal::readFields<KalGeRing>(this, filer, [&](std::int16_t) { readIndex(filer, m_componentIndex); });
}

Hosk::ErrorStatus KalGeCompRing::audit(ZyDbAuditInfo* info)
{
    return KalGeRing::audit(info);
}
