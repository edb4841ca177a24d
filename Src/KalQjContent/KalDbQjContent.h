// A content record: a named record of the drawing's "KAL_QJ_CONTENT" dictionary that describes one piece of
// insertable content for the content browser (see KalImpQjContent).
#pragma once

#include "KalQjContent/KalImpQjContent.h"

#include "Dictionaries/KalDbDictRecord.h"

class KalDbQjContent : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbQjContent);

    KalDbQjContent();
    explicit KalDbQjContent(bool noImplementation) : KalDbDictRecord(noImplementation) {}

    KalImpQjContent* qjContentImp() { return impAs<KalImpQjContent>(); }
    const KalImpQjContent* qjContentImp() const { return impAs<KalImpQjContent>(); }

    KalContentType::Type type() const { return qjContentImp()->type(); }
    void setType(KalContentType::Type type) { qjContentImp()->setType(type); }
    const std::wstring& name() const { return qjContentImp()->name(); }
    [[nodiscard]] Hosk::ErrorStatus setName(const std::wstring& name) { return qjContentImp()->setName(name); }
    const std::wstring& description() const { return qjContentImp()->description(); }
    [[nodiscard]] Hosk::ErrorStatus setDescription(const std::wstring& text)
    {
        return qjContentImp()->setDescription(text);
    }
    const std::wstring& command() const { return qjContentImp()->command(); }
    [[nodiscard]] Hosk::ErrorStatus setCommand(const std::wstring& text) { return qjContentImp()->setCommand(text); }
    const std::wstring& layerKey() const { return qjContentImp()->layerKey(); }
    [[nodiscard]] Hosk::ErrorStatus setLayerKey(const std::wstring& key) { return qjContentImp()->setLayerKey(key); }
    double scaleX() const { return qjContentImp()->scaleX(); }
    void setScaleX(double scale) { qjContentImp()->setScaleX(scale); }
    double scaleY() const { return qjContentImp()->scaleY(); }
    void setScaleY(double scale) { qjContentImp()->setScaleY(scale); }
    double scaleZ() const { return qjContentImp()->scaleZ(); }
    void setScaleZ(double scale) { qjContentImp()->setScaleZ(scale); }
    double presetElevation() const { return qjContentImp()->presetElevation(); }
    void setPresetElevation(double elevation) { qjContentImp()->setPresetElevation(elevation); }
    bool explode() const { return qjContentImp()->explode(); }
    void setExplode(bool on) { qjContentImp()->setExplode(on); }
    KalContentAnchor::Type anchor() const { return qjContentImp()->anchor(); }
    void setAnchor(KalContentAnchor::Type anchor) { qjContentImp()->setAnchor(anchor); }
    KalAdditionalScaling::Type additionalScaling() const { return qjContentImp()->additionalScaling(); }
    void setAdditionalScaling(KalAdditionalScaling::Type scaling) { qjContentImp()->setAdditionalScaling(scaling); }
    bool unitScaling() const { return qjContentImp()->unitScaling(); }
    void setUnitScaling(bool on) { qjContentImp()->setUnitScaling(on); }
    KalAttributeTextStyle::Type attributeTextStyle() const { return qjContentImp()->attributeTextStyle(); }
    void setAttributeTextStyle(KalAttributeTextStyle::Type style) { qjContentImp()->setAttributeTextStyle(style); }
    KalAttributeTextAngle::Type attributeTextAngle() const { return qjContentImp()->attributeTextAngle(); }
    void setAttributeTextAngle(KalAttributeTextAngle::Type angle) { qjContentImp()->setAttributeTextAngle(angle); }
    ZyArray<unsigned char> icon() const { return qjContentImp()->previewIcon(); }
    void setIcon(const ZyArray<unsigned char>& icon) { qjContentImp()->setPreviewIcon(icon); }

    void addBlock(std::unique_ptr<KalContentBlock> block) { qjContentImp()->addBlock(std::move(block)); }
    int sizeBlockList() const { return qjContentImp()->sizeBlockList(); }
    KalContentBlock* getBlockAt(int index) { return qjContentImp()->getBlockAt(index); }
    const KalContentBlock* getBlockAt(int index) const { return qjContentImp()->getBlockAt(index); }
    std::unique_ptr<KalContentBlock> removeBlockAt(int index) { return qjContentImp()->removeBlockAt(index); }
    void removeAllBlocks() { qjContentImp()->removeAllBlocks(); }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
