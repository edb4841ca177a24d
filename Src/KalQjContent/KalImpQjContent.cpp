#include "KalQjContent/KalImpQjContent.h"

#include "KalQjContent/KalContentBlock.h"

#include "Objects/KalArrayFiling.h"
#include "Objects/KalFiling.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 20;

template <class Enum>
void readEnum(ZyDbPmfFiler* filer, Enum& value)
{
    std::int32_t stored = value;
    filer->readInt32(&stored);
    value = static_cast<Enum>(stored);
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpQjContent, KalImpDictRecord,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalImpQjContent::KalImpQjContent()
{
    m_blocks.setParent(this);
}

KalImpQjContent::KalImpQjContent(const KalImpQjContent& other)
    : KalImpDictRecord(other), m_type(other.m_type), m_name(other.m_name), m_description(other.m_description),
      m_scaleX(other.m_scaleX), m_scaleY(other.m_scaleY), m_scaleZ(other.m_scaleZ),
      m_additionalScaling(other.m_additionalScaling), m_unitScaling(other.m_unitScaling),
      m_presetElevation(other.m_presetElevation), m_explode(other.m_explode),
      m_attributeTextStyle(other.m_attributeTextStyle), m_attributeTextAngle(other.m_attributeTextAngle),
      m_anchor(other.m_anchor), m_previewIcon(other.m_previewIcon), m_layerKey(other.m_layerKey),
      m_command(other.m_command), m_blocks(other.m_blocks)
{
    m_blocks.setParent(this);
}

KalImpQjContent::~KalImpQjContent() = default;

Hosk::ErrorStatus KalImpQjContent::setText(std::wstring& field, const std::wstring& text)
{
    if (text.size() > kMaxTextLength) {
        return Hosk::eTextTooLong;
    }
    if (field != text) {
        store(field, text);
    }
    return Hosk::eOk;
}

ZyArray<unsigned char> KalImpQjContent::previewIcon() const
{
    ZyArray<unsigned char> icon;
    for (int i = 0; i < m_previewIcon.length(); ++i) {
        icon.append(static_cast<unsigned char>(m_previewIcon[i] & 0xFF));
    }
    return icon;
}

void KalImpQjContent::setPreviewIcon(const ZyArray<unsigned char>& icon)
{
    assertParentWriteEnabled();
    ZyArray<std::int32_t> stored;
    for (int i = 0; i < icon.length(); ++i) {
        stored.append(icon[i]);
    }
    m_previewIcon = std::move(stored);
}

void KalImpQjContent::addBlock(std::unique_ptr<KalContentBlock> block)
{
    assertParentWriteEnabled();
    std::unique_ptr<KalImpObj> element = std::move(block);
    static_cast<void>(m_blocks.append(element));
}

KalContentBlock* KalImpQjContent::getBlockAt(int index)
{
    return m_blocks.atAs<KalContentBlock>(index);
}

const KalContentBlock* KalImpQjContent::getBlockAt(int index) const
{
    return m_blocks.atAs<KalContentBlock>(index);
}

std::unique_ptr<KalContentBlock> KalImpQjContent::removeBlockAt(int index)
{
    if (index < 0 || index >= m_blocks.count()) {
        return nullptr;
    }
    // A removal is a change: without the assertion undo could not bring the block back.
    assertParentWriteEnabled();
    std::unique_ptr<KalImpObj> removed = m_blocks.removeAt(index);
    return std::unique_ptr<KalContentBlock>(KalContentBlock::cast(removed.release()));
}

void KalImpQjContent::removeAllBlocks()
{
    assertParentWriteEnabled();
    m_blocks.deleteAll();
}

Hosk::ErrorStatus KalImpQjContent::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpDictRecord>(this, filer, [&] {
        filer->writeInt32(m_type);
        filer->writeString(m_name);
        filer->writeString(m_description);
        filer->writeDouble(m_scaleX);
        filer->writeDouble(m_scaleY);
        filer->writeDouble(m_scaleZ);
        filer->writeInt32(m_additionalScaling);
        filer->writeBool(m_unitScaling);
        filer->writeDouble(m_presetElevation);
        filer->writeBool(m_explode);
        filer->writeInt32(m_attributeTextStyle);
        filer->writeInt32(m_attributeTextAngle);
        filer->writeInt32(m_anchor);
        // Each element holds one byte of the icon, which 16 bits keep whole.
        ZyArray<std::int16_t> icon;
        for (int i = 0; i < m_previewIcon.length(); ++i) {
            icon.append(static_cast<std::int16_t>(m_previewIcon[i]));
        }
        const Hosk::ErrorStatus iconStatus = Kal::pmfWriteInt16Array(filer, icon);
        filer->writeString(m_layerKey);
        filer->writeString(m_command);
        const Hosk::ErrorStatus blocks = m_blocks.pmfOutFields(filer);
        return iconStatus != Hosk::eOk ? iconStatus : blocks;
    });
}

Hosk::ErrorStatus KalImpQjContent::pmfInFields(ZyDbPmfFiler* filer)
{
    // Every version up to the current one holds the same fields.
    return Kal::readFields<KalImpDictRecord>(this, filer, [&](std::int16_t) {
        readEnum(filer, m_type);
        filer->readString(&m_name);
        filer->readString(&m_description);
        filer->readDouble(&m_scaleX);
        filer->readDouble(&m_scaleY);
        filer->readDouble(&m_scaleZ);
        readEnum(filer, m_additionalScaling);
        filer->readBool(&m_unitScaling);
        filer->readDouble(&m_presetElevation);
        filer->readBool(&m_explode);
        readEnum(filer, m_attributeTextStyle);
        readEnum(filer, m_attributeTextAngle);
        readEnum(filer, m_anchor);
        ZyArray<std::int16_t> icon;
        if (Kal::pmfReadInt16Array(filer, icon) != Hosk::eOk) {
            return filer->filerStatus();
        }
        m_previewIcon.removeAll();
        for (int i = 0; i < icon.length(); ++i) {
            m_previewIcon.append(icon[i]);
        }
        filer->readString(&m_layerKey);
        filer->readString(&m_command);
        return m_blocks.pmfInFields(filer);
    });
}
