// The data of a content record: what a piece of insertable content is, how it is inserted (scale, elevation,
// explosion, anchoring, attribute texts), its preview icon, layer key and command, and the blocks it consists
// of. The record files and hands out these values; the content browser and the insert commands give them
// their meaning.
#pragma once

#include "KalQjContent/KalContentBlock.h"
#include "KalQjContent/KalContentTypes.h"

#include "Dictionaries/KalImpDictRecord.h"
#include "Objects/KalImpArray.h"

#include "ZyArray.h"

#include <cstdint>
#include <memory>
#include <string>

class KalImpQjContent : public KalImpDictRecord {
public:
    KAL_DECLARE_MEMBERS(KalImpQjContent);

    // The longest text of a record, in characters.
    static constexpr std::size_t kMaxTextLength = 255;
    static constexpr double kNewScale = 1.0;

    KalImpQjContent();
    KalImpQjContent(const KalImpQjContent& other);
    KalImpQjContent& operator=(const KalImpQjContent&) = delete;
    ~KalImpQjContent() override;

    // The texts refuse more than kMaxTextLength characters with eTextTooLong and change nothing then; an
    // unchanged text is no change at all.
    const std::wstring& name() const { return m_name; }
    [[nodiscard]] Hosk::ErrorStatus setName(const std::wstring& name) { return setText(m_name, name); }
    const std::wstring& description() const { return m_description; }
    [[nodiscard]] Hosk::ErrorStatus setDescription(const std::wstring& text) { return setText(m_description, text); }
    const std::wstring& command() const { return m_command; }
    [[nodiscard]] Hosk::ErrorStatus setCommand(const std::wstring& text) { return setText(m_command, text); }
    const std::wstring& layerKey() const { return m_layerKey; }
    [[nodiscard]] Hosk::ErrorStatus setLayerKey(const std::wstring& key) { return setText(m_layerKey, key); }

    // The other setters store what they are given, changed or not.
    KalContentType::Type type() const { return m_type; }
    void setType(KalContentType::Type type) { store(m_type, type); }
    double scaleX() const { return m_scaleX; }
    void setScaleX(double scale) { store(m_scaleX, scale); }
    double scaleY() const { return m_scaleY; }
    void setScaleY(double scale) { store(m_scaleY, scale); }
    double scaleZ() const { return m_scaleZ; }
    void setScaleZ(double scale) { store(m_scaleZ, scale); }
    KalAdditionalScaling::Type additionalScaling() const { return m_additionalScaling; }
    void setAdditionalScaling(KalAdditionalScaling::Type scaling) { store(m_additionalScaling, scaling); }
    bool unitScaling() const { return m_unitScaling; }
    void setUnitScaling(bool on) { store(m_unitScaling, on); }
    // The elevation of the insertion, in drawing units.
    double presetElevation() const { return m_presetElevation; }
    void setPresetElevation(double elevation) { store(m_presetElevation, elevation); }
    bool explode() const { return m_explode; }
    void setExplode(bool on) { store(m_explode, on); }
    KalAttributeTextStyle::Type attributeTextStyle() const { return m_attributeTextStyle; }
    void setAttributeTextStyle(KalAttributeTextStyle::Type style) { store(m_attributeTextStyle, style); }
    KalAttributeTextAngle::Type attributeTextAngle() const { return m_attributeTextAngle; }
    void setAttributeTextAngle(KalAttributeTextAngle::Type angle) { store(m_attributeTextAngle, angle); }
    KalContentAnchor::Type anchor() const { return m_anchor; }
    void setAnchor(KalContentAnchor::Type anchor) { store(m_anchor, anchor); }

    // The preview icon's bytes, as they were given.
    ZyArray<unsigned char> previewIcon() const;
    void setPreviewIcon(const ZyArray<unsigned char>& icon);

    // The record owns its blocks.
    void addBlock(std::unique_ptr<KalContentBlock> block);
    int sizeBlockList() const { return m_blocks.count(); }
    // Null outside 0 to sizeBlockList() - 1.
    KalContentBlock* getBlockAt(int index);
    const KalContentBlock* getBlockAt(int index) const;
    // Hands the block to the caller; null outside the list.
    std::unique_ptr<KalContentBlock> removeBlockAt(int index);
    void removeAllBlocks();

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    [[nodiscard]] Hosk::ErrorStatus setText(std::wstring& field, const std::wstring& text);
    template <class T>
    void store(T& field, const T& value)
    {
        assertParentWriteEnabled();
        field = value;
    }

    KalContentType::Type m_type = KalContentType::kNewRecordType;
    std::wstring m_name;
    std::wstring m_description;
    double m_scaleX = kNewScale;
    double m_scaleY = kNewScale;
    double m_scaleZ = kNewScale;
    KalAdditionalScaling::Type m_additionalScaling = KalAdditionalScaling::kNone;
    bool m_unitScaling = false;
    double m_presetElevation = 0.0;
    bool m_explode = false;
    KalAttributeTextStyle::Type m_attributeTextStyle = KalAttributeTextStyle::kAsDefined;
    KalAttributeTextAngle::Type m_attributeTextAngle = KalAttributeTextAngle::kAsDefined;
    KalContentAnchor::Type m_anchor = KalContentAnchor::kNone;
    // One byte of the icon per element.
    ZyArray<std::int32_t> m_previewIcon;
    std::wstring m_layerKey;
    std::wstring m_command;
    KalImpArray m_blocks{L"KAL_CONTENT_BLOCKLIST"};
};
