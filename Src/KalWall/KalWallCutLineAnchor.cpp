/*
 * Holds the stored state of one vertex, two offsets with a type for each, and the operations that
 * change, copy, file, mirror and scale it. No position is computed here: the types pass through
 * unresolved, so an offset gets its meaning when the line is evaluated. Scaling goes through set,
 * so it is asserted and recorded like a direct edit, while copying and reading assign the fields
 * directly.
 */
#include "KalWall/KalWallCutLineAnchor.h"

#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"

#include "ZyDbPmfFiler.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;

// Swaps start with end and previous with next. The other types come back unchanged, so applying it
// twice restores the type.
KalWallCutLineAnchor::OffsetType reversedType(KalWallCutLineAnchor::OffsetType type)
{
    switch (type) {
    case KalWallCutLineAnchor::kFromStart:
        return KalWallCutLineAnchor::kFromEnd;
    case KalWallCutLineAnchor::kFromEnd:
        return KalWallCutLineAnchor::kFromStart;
    case KalWallCutLineAnchor::kFromPrevious:
        return KalWallCutLineAnchor::kFromNext;
    case KalWallCutLineAnchor::kFromNext:
        return KalWallCutLineAnchor::kFromPrevious;
    default:
        return type;
    }
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallCutLineAnchor, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

// The write assertion and the parameter record come before the first field changes.
Hosk::ErrorStatus KalWallCutLineAnchor::set(double distOffset, OffsetType distType, double heightOffset,
                                            OffsetType heightType)
{
    assertParentWriteEnabled();
    recordParameterChanged(kSetParam, desc());
    m_distOffset = distOffset;
    m_distOffsetType = distType;
    m_heightOffset = heightOffset;
    m_heightOffsetType = heightType;
    return Hosk::eOk;
}

void KalWallCutLineAnchor::reverse()
{
    assertParentWriteEnabled();
    recordParameterChanged(kReverseParam, desc());
    // These two types count in the baseline's direction from a point that mirrors onto itself, so
    // the sign must turn. With length 10, midpoint offset 2 lies at 7; reversed it must lie at 3,
    // which is 5 - 2.
    if (m_distOffsetType == kFromMidpoint || m_distOffsetType == kBetweenNeighbours) {
        m_distOffset = -m_distOffset;
    }
    // Offsets from a neighbour keep their sign, since kFromPrevious adds and kFromNext subtracts:
    // 3 + 2 = 5 on a wall of length 10 becomes 7 - 2 = 5.
    m_distOffsetType = reversedType(m_distOffsetType);
    // Heights have no start or end; only the neighbour references turn.
    if (m_heightOffsetType == kFromPrevious || m_heightOffsetType == kFromNext) {
        // The height offset stays, because both neighbour types add it.
        m_heightOffsetType = reversedType(m_heightOffsetType);
    }
}

Hosk::ErrorStatus KalWallCutLineAnchor::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    const KalWallCutLineAnchor* anchor = cast(source);
    if (anchor == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_distOffset = anchor->m_distOffset;
    m_heightOffset = anchor->m_heightOffset;
    m_distOffsetType = anchor->m_distOffsetType;
    m_heightOffsetType = anchor->m_heightOffsetType;
    // The base class's status is returned even though the fields have been copied.
    return status;
}

Hosk::ErrorStatus KalWallCutLineAnchor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The order and the 16-bit width of the types are the stored format; pmfInFields must read
    // them the same way.
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeDouble(m_distOffset);
        filer->writeDouble(m_heightOffset);
        filer->writeInt16(static_cast<std::int16_t>(m_distOffsetType));
        filer->writeInt16(static_cast<std::int16_t>(m_heightOffsetType));
    });
}

Hosk::ErrorStatus KalWallCutLineAnchor::pmfInFields(ZyDbPmfFiler* filer)
{
    // Every version up to the current one holds the same fields.
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        // The enum is 32 bits wide, so the 16-bit values are read into locals and then converted.
        std::int16_t distType = 0;
        std::int16_t heightType = 0;
        filer->readDouble(&m_distOffset);
        filer->readDouble(&m_heightOffset);
        filer->readInt16(&distType);
        filer->readInt16(&heightType);
        m_distOffsetType = static_cast<OffsetType>(distType);
        m_heightOffsetType = static_cast<OffsetType>(heightType);
    });
}

Hosk::ErrorStatus KalWallCutLineAnchor::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpObj::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    // Offsets keep their sign and type under a mirroring factor: an x factor of -2 turns a
    // distance offset of 3 into 6.
    return set(std::fabs(scale.xFactor()) * m_distOffset, m_distOffsetType, std::fabs(scale.zFactor()) * m_heightOffset,
               m_heightOffsetType);
}
