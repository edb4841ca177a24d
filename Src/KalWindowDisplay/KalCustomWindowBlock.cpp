#include "KalWindowDisplay/KalCustomWindowBlock.h"

#include "Objects/KalFiling.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 20;
// The low three bits of the stored byte hold the option's code.
constexpr std::uint8_t kScaleToBits = 0x07;
constexpr std::uint8_t kFrameCode = 0;
constexpr std::uint8_t kOpeningCode = 1;
constexpr std::uint8_t kGlassCode = 2;
constexpr std::uint8_t kGlassIndexCode = 4;

} // namespace

KAL_DEFINE_MEMBERS(
    KalCustomWindowBlock, KalCustomOpeningBlock,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalCustomWindowBlock::ScaleToOption KalCustomWindowBlock::scaleToOption() const
{
    switch (m_scaleTo & kScaleToBits) {
    case kOpeningCode:
        return kScaleToOpening;
    case kGlassCode:
        return kScaleToGlass;
    case kGlassIndexCode:
        return kScaleToGlassIndex;
    default:
        return kScaleToFrame;
    }
}

Hosk::ErrorStatus KalCustomWindowBlock::setScaleToOption(ScaleToOption option)
{
    const std::uint8_t code = option == kScaleToGlassIndex ? kGlassIndexCode
                              : option == kScaleToGlass    ? kGlassCode
                              : option == kScaleToOpening  ? kOpeningCode
                                                           : kFrameCode;
    if ((m_scaleTo & kScaleToBits) == code) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kScaleToParam, desc());
    m_scaleTo = static_cast<std::uint8_t>((m_scaleTo & ~kScaleToBits) | code);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalCustomWindowBlock::setComponentIndex(std::uint8_t index)
{
    setField(m_componentIndex, index, desc(), kComponentIndexParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalCustomWindowBlock::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalCustomOpeningBlock::copyFrom(source);
    const KalCustomWindowBlock* block = cast(source);
    if (status != Hosk::eOk || block == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_scaleTo = block->m_scaleTo;
    m_componentIndex = block->m_componentIndex;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalCustomWindowBlock::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalCustomOpeningBlock>(this, filer, [&] {
        filer->writeUInt8(m_scaleTo);
        filer->writeUInt8(m_componentIndex);
    });
}

Hosk::ErrorStatus KalCustomWindowBlock::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalCustomOpeningBlock>(this, filer, [&](std::int16_t) {
        filer->readUInt8(&m_scaleTo);
        filer->readUInt8(&m_componentIndex);
    });
}
