#include "KalQjContent/KalContentBlock.h"

#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 20;

} // namespace

KAL_DEFINE_MEMBERS(
    KalContentBlock, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

Hosk::ErrorStatus KalContentBlock::setBlockName(const std::wstring& name)
{
    if (name.size() > kMaxNameLength) {
        return Hosk::eTextTooLong;
    }
    setField(m_blockName, name, desc(), kBlockNameParam);
    return Hosk::eOk;
}

void KalContentBlock::setBlockType(KalContentType::Type type)
{
    setField(m_blockType, type, desc(), kBlockTypeParam);
}

Hosk::ErrorStatus KalContentBlock::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    const KalContentBlock* block = cast(source);
    if (status != Hosk::eOk || block == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_blockType = block->m_blockType;
    m_blockName = block->m_blockName;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalContentBlock::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeString(m_blockName);
        filer->writeInt32(m_blockType);
    });
}

Hosk::ErrorStatus KalContentBlock::pmfInFields(ZyDbPmfFiler* filer)
{
    // Every version up to the current one holds the same fields.
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        filer->readString(&m_blockName);
        std::int32_t type = KalContentType::kNewBlockType;
        filer->readInt32(&type);
        m_blockType = static_cast<KalContentType::Type>(type);
    });
}
