/*
 * Holds the settings of custom blocks, guards their changes, and files, audits and scales them.
 * The base class keeps a block reference, a packed flags word, an offset and a display option; the
 * two derived classes add an options byte that says what the block is scaled to. Most setters work
 * out the new value of a whole field and hand it to setField with the class descriptor and a
 * parameter number. The block reference takes a longer path, because the parent's references
 * change with it. Reading and writing must keep the same field order, and fields added later
 * depend on the stored version.
 */
#include "KalOpeningDisplay/KalCustomOpeningBlock.h"

#include "KalOpeningDisplay/KalOpeningDisplayStrings.h"

#include "App/QuintorApp.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Relations/KalObjReferenceMap.h"
#include "Utils/KalAuditReport.h"
#include "Utils/KalEntityUtils.h"
#include "Utils/KalStatusReport.h"

#include "KalRmCString.h"
#include "ZyDbAuditInfo.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbPmfFiler.h"

namespace {

// Handed to the class specification below as the earliest version, next to the current one; all
// three classes share it.
constexpr std::int16_t kBirthVersion = 20;
// The display option is stored from this version on.
constexpr std::int16_t kDisplayOptionVersion = 40;
// Door blocks of older versions always scaled their depth to the panel.
constexpr std::int16_t kPanelThicknessVersion = 41;
// The one value of the door-and-window block's three option bits that scales to the opening.
constexpr std::uint8_t kFillerScaleToBits = 0x07;
// Compared with all three bits together, not tested as a single bit.
constexpr std::uint8_t kFillerOpeningValue = 1;

constexpr auto kSpec =
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion);

} // namespace

KAL_DEFINE_MEMBERS(KalCustomOpeningBlock, KalDispCompEnt, kSpec);
KAL_DEFINE_MEMBERS(KalCustomOpenFillerBlock, KalCustomOpeningBlock, kSpec);
KAL_DEFINE_MEMBERS(KalCustomDoorBlock, KalCustomOpeningBlock, kSpec);

// Setting the id already held succeeds without recording a change. Otherwise the checks and
// records come before the assignment, so they run while the old id is still in place. A null id is
// refused here; only audit, copying and reading can leave the block unset after it was set.
Hosk::ErrorStatus KalCustomOpeningBlock::setBlockId(ZyDbObjectId blockId)
{
    if (blockId.isNull()) {
        return Hosk::eNullObjectId;
    }
    if (blockId == m_blockId) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kBlockParam, desc());
    // The id is one of the references that getReferencedObjects reports, so the parent must learn
    // that its set of references changes.
    recordParentReferencesModified();
    m_blockId = blockId;
    return Hosk::eOk;
}

// Builds the whole new word and leaves the other flags alone: with 0x0001 held, turning on kFlipX
// gives 0x0009, and turning it off again gives 0x0001. The cast is needed because the bit
// operators widen to int.
void KalCustomOpeningBlock::setFlag(std::uint16_t flag, bool on, Parameter parameter)
{
    const auto flags = static_cast<std::uint16_t>(on ? m_flags | flag : m_flags & ~flag);
    setField(m_flags, flags, desc(), parameter);
}

// Clears both bits of the axis before setting at most one, so a word written here never has both.
// Going from right to centre on X turns 0x0080 into 0x0040. With neither asked for, the axis falls
// to its default of left or bottom.
void KalCustomOpeningBlock::setAxis(std::uint16_t centreBit, std::uint16_t otherBit, bool centre, bool other,
                                    Parameter parameter)
{
    auto flags = static_cast<std::uint16_t>(m_flags & ~(centreBit | otherBit));
    if (centre) {
        flags |= centreBit;
    } else if (other) {
        flags |= otherBit;
    }
    setField(m_flags, flags, desc(), parameter);
}

KalCustomOpeningBlock::InsertionPoint KalCustomOpeningBlock::xInsertionPoint() const
{
    // The centre bit is tested first, which settles a stored word that has both bits; no bit at
    // all means left.
    return hasFlag(kXCenter) ? kCenter : hasFlag(kXRight) ? kRight : kLeft;
}

KalCustomOpeningBlock::InsertionPoint KalCustomOpeningBlock::yInsertionPoint() const
{
    return hasFlag(kYCenter) ? kCenter : hasFlag(kYTop) ? kTop : kBottom;
}

KalCustomOpeningBlock::InsertionPoint KalCustomOpeningBlock::zInsertionPoint() const
{
    return hasFlag(kZMiddleBit) ? kZMiddle : hasFlag(kZTopBit) ? kZTop : kZBottom;
}

void KalCustomOpeningBlock::setXInsertionPoint(InsertionPoint point)
{
    // Only the centre and the right are recognised, so kTop, for example, ends as left.
    setAxis(kXCenter, kXRight, point == kCenter, point == kRight, kXInsertionParam);
}

void KalCustomOpeningBlock::setYInsertionPoint(InsertionPoint point)
{
    setAxis(kYCenter, kYTop, point == kCenter, point == kTop, kYInsertionParam);
}

void KalCustomOpeningBlock::setZInsertionPoint(InsertionPoint point)
{
    // Z has a middle value of its own: kCenter belongs to X and Y, and given here it ends as
    // kZBottom.
    setAxis(kZMiddleBit, kZTopBit, point == kZMiddle, point == kZTop, kZInsertionParam);
}

void KalCustomOpeningBlock::setOffsetVector(const ZyGeVector3d& offset)
{
    // The vector's own isEqualTo decides whether the given offset differs from the one held.
    setField(m_offset, offset, desc(), kOffsetParam,
             [](const ZyGeVector3d& held, const ZyGeVector3d& given) { return held.isEqualTo(given); });
}

Hosk::ErrorStatus KalCustomOpeningBlock::setDisplayOption(Kal::DisplayOptionWithRespectToCutPlane option)
{
    // The enumeration is unsigned, so the upper bound is the only check needed: 3 is accepted, 4
    // is refused and the held option stays.
    if (option > Kal::kDisplayWhenBelow) {
        return Hosk::eInvalidInput;
    }
    setField(m_displayOption, option, desc(), kDisplayOptionParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalCustomOpeningBlock::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDispCompEnt::copyFrom(source);
    // The cast rejects a source of another class, which is answered with eInvalidInput when the
    // base copy itself reported no error.
    const KalCustomOpeningBlock* block = cast(source);
    if (status != Hosk::eOk || block == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_blockId = block->m_blockId;
    m_flags = block->m_flags;
    m_offset = block->m_offset;
    m_displayOption = block->m_displayOption;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalCustomOpeningBlock::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDispCompEnt>(this, filer, [&] {
        // This order is the stored format and must match pmfInFields. The display option comes
        // last because older records end without it.
        filer->writeHardPointerId(m_blockId);
        filer->writeUInt16(m_flags);
        filer->writeVector3d(m_offset);
        filer->writeUInt8(m_displayOption);
    });
}

Hosk::ErrorStatus KalCustomOpeningBlock::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDispCompEnt>(this, filer, [&](std::int16_t version) {
        filer->readHardPointerId(&m_blockId);
        filer->readUInt16(&m_flags);
        filer->readVector3d(&m_offset);
        // Set before the version test, so that a record of version 39 shows the block always
        // instead of keeping what the object held. Reading the option from such a record would
        // consume a byte that is not its own.
        m_displayOption = Kal::kDisplayAlways;
        if (version >= kDisplayOptionVersion) {
            std::uint8_t option = 0;
            filer->readUInt8(&option);
            m_displayOption = static_cast<Kal::DisplayOptionWithRespectToCutPlane>(option);
        }
    });
}

Hosk::ErrorStatus KalCustomOpeningBlock::audit(ZyDbAuditInfo* info)
{
    // The base's status does not stop the check of the block reference.
    static_cast<void>(KalDispCompEnt::audit(info));
    if (dbParent() == nullptr || info == nullptr) {
        return Hosk::eOk;
    }
    // An unset block is sound, and is what a broken one is mended to: such a custom block draws nothing.
    constexpr bool kAllowNull = true;
    const Hosk::ErrorStatus status =
        Kal::verifySymbolReference(m_blockId, ZyDbBlockTableRecord::desc(), kAllowNull, false);
    if (status == Hosk::eOk) {
        return Hosk::eOk;
    }
    Kal::printAuditError(info, nullptr, KalRmCString(GetQuintorAppName(), kCustomBlockAuditLabel).str(),
                         Kal::rxErrorStr(status), L"", L"");
    info->errorsFound(1);
    // The id is cleared directly, since setBlockId refuses null. The error's status is returned
    // even after the mending, so a caller learns that something was found.
    if (info->fixErrors()) {
        recordParentReferencesModified();
        m_blockId = ZyDbObjectId::kNull;
        info->errorsFixed(1);
    }
    return status;
}

void KalCustomOpeningBlock::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalDispCompEnt::getReferencedObjects(references);
    if (!m_blockId.isNull()) {
        references.add(m_blockId);
    }
}

// Stricter than audit about an unset block, which is refused in both modes. With fixErrors the
// component must also have a parent and the id must pass the check for a block definition; without
// it, only a null id is refused. Nothing is mended here.
Hosk::ErrorStatus KalCustomOpeningBlock::verifyReferences(bool fixErrors)
{
    const Hosk::ErrorStatus status = KalDispCompEnt::verifyReferences(fixErrors);
    if (status != Hosk::eOk) {
        return status;
    }
    if (fixErrors) {
        const bool sound = dbParent() != nullptr && Kal::verifySymbolReference(m_blockId, ZyDbBlockTableRecord::desc(),
                                                                               false, false) == Hosk::eOk;
        return sound ? Hosk::eOk : Hosk::eBadReferenceOrBlock;
    }
    return m_blockId.isNull() ? Hosk::eBadReferenceOrBlock : Hosk::eOk;
}

Hosk::ErrorStatus KalCustomOpeningBlock::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalDispCompEnt::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    // Goes through the setter so that the change is recorded under the offset's parameter. An
    // offset of (10, 20, 0) with factors 2, 3 and 1 becomes (20, 60, 0).
    setOffsetVector(
        ZyGeVector3d(m_offset.x * scale.xFactor(), m_offset.y * scale.yFactor(), m_offset.z * scale.zFactor()));
    return Hosk::eOk;
}

KalCustomOpenFillerBlock::ScaleToOption KalCustomOpenFillerBlock::scaleToOption() const
{
    // All three bits must match: 0x01 means the opening, while 0x03 reads as the frame although
    // its lowest bit is set.
    return (m_options & kFillerScaleToBits) == kFillerOpeningValue ? kScaleToOpening : kScaleToFrame;
}

void KalCustomOpenFillerBlock::setScaleToOption(ScaleToOption option)
{
    const std::uint8_t bits = option == kScaleToOpening ? kFillerOpeningValue : 0;
    // Bits above the lowest three are kept: 0x18 set to the opening becomes 0x19.
    const auto options = static_cast<std::uint8_t>((m_options & ~kFillerScaleToBits) | bits);
    // Parameter numbers start again at 0 in each class, so the descriptor passed along tells this
    // 0 from the base's kBlockParam.
    setField(m_options, options, desc(), kScaleToParam);
}

Hosk::ErrorStatus KalCustomOpenFillerBlock::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalCustomOpeningBlock::copyFrom(source);
    const KalCustomOpenFillerBlock* block = cast(source);
    if (status != Hosk::eOk || block == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_options = block->m_options;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalCustomOpenFillerBlock::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalCustomOpeningBlock>(this, filer, [&] { filer->writeUInt8(m_options); });
}

Hosk::ErrorStatus KalCustomOpenFillerBlock::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalCustomOpeningBlock>(this, filer, [&](std::int16_t) { filer->readUInt8(&m_options); });
}

Hosk::ErrorStatus KalCustomOpenFillerBlock::audit(ZyDbAuditInfo* info)
{
    // What the base finds is counted and reported through the audit info; its status is not passed
    // on.
    static_cast<void>(KalCustomOpeningBlock::audit(info));
    return Hosk::eOk;
}

// The panel thickness bit is masked out first, so 0x24 reads as the glass, just as 0x04 does.
KalCustomDoorBlock::ScaleToOption KalCustomDoorBlock::scaleToOption() const
{
    // One bit per option from 2 on; none, or more than one, is the frame.
    switch (m_options & kScaleToBits) {
    case 0x01:
        return kScaleToOpening;
    case 0x02:
        return kScaleToLeaf;
    case 0x04:
        return kScaleToGlass;
    case 0x08:
        return kScaleToLeafFull;
    case 0x10:
        return kScaleToGlassFull;
    default:
        return kScaleToFrame;
    }
}

void KalCustomDoorBlock::setScaleToOption(ScaleToOption option)
{
    std::uint8_t bits = 0;
    // The range test also protects the shift: the frame is 1 and would shift by a negative count.
    // A full leaf is 5, so 1 is shifted by 3 and gives 0x08.
    if (option >= kScaleToOpening && option <= kScaleToGlassFull) {
        bits = static_cast<std::uint8_t>(1U << (option - kScaleToOpening));
    }
    const auto options = static_cast<std::uint8_t>((m_options & ~kScaleToBits) | bits);
    setField(m_options, options, desc(), kScaleToParam);
}

void KalCustomDoorBlock::setScaleDepthToPanelThickness(bool on)
{
    // This bit lies outside the scale-to mask, so either setting can change without touching the
    // other.
    const auto options =
        static_cast<std::uint8_t>(on ? m_options | kPanelThicknessBit : m_options & ~kPanelThicknessBit);
    setField(m_options, options, desc(), kPanelThicknessParam);
}

void KalCustomDoorBlock::setComponentIndex(std::uint8_t index)
{
    setField(m_componentIndex, index, desc(), kComponentIndexParam);
}

Hosk::ErrorStatus KalCustomDoorBlock::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalCustomOpeningBlock::copyFrom(source);
    const KalCustomDoorBlock* block = cast(source);
    if (status != Hosk::eOk || block == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_options = block->m_options;
    m_componentIndex = block->m_componentIndex;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalCustomDoorBlock::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalCustomOpeningBlock>(this, filer, [&] {
        filer->writeUInt8(m_options);
        filer->writeUInt8(m_componentIndex);
    });
}

Hosk::ErrorStatus KalCustomDoorBlock::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalCustomOpeningBlock>(this, filer, [&](std::int16_t version) {
        filer->readUInt8(&m_options);
        filer->readUInt8(&m_componentIndex);
        // Older records get the bit after the options byte is read, as reading would overwrite it.
        // A version 40 record holding 0x02 becomes 0x22: still scaled to the leaf, now with its
        // depth following the panel.
        if (version < kPanelThicknessVersion) {
            m_options |= kPanelThicknessBit;
        }
    });
}

Hosk::ErrorStatus KalCustomDoorBlock::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalCustomOpeningBlock::audit(info));
    return Hosk::eOk;
}
