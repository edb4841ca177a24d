// One block of a content record: the name of a block that the content inserts, and its kind.
#pragma once

#include "KalQjContent/KalContentTypes.h"

#include "Objects/KalImpObj.h"

#include <string>

class KalContentBlock : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalContentBlock);

    // The parameter numbers that the setters record.
    enum Parameter : std::int32_t {
        kBlockNameParam = 0,
        kBlockTypeParam = 1,
    };
    // The longest block name, in characters.
    static constexpr std::size_t kMaxNameLength = 255;

    const std::wstring& blockName() const { return m_blockName; }
    // eTextTooLong, and no change, for a name over kMaxNameLength characters.
    [[nodiscard]] Hosk::ErrorStatus setBlockName(const std::wstring& name);
    KalContentType::Type blockType() const { return m_blockType; }
    void setBlockType(KalContentType::Type type);

    // eInvalidInput for a source that is no content block.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    std::wstring m_blockName;
    KalContentType::Type m_blockType = KalContentType::kNewBlockType;
};
