// A custom block of a window: scaled to the whole frame, to the opening inside it, or drawn with every glass pane
// or with the one pane whose number it keeps.
#pragma once

#include "KalOpeningDisplay/KalCustomOpeningBlock.h"

class KalCustomWindowBlock : public KalCustomOpeningBlock {
public:
    KAL_DECLARE_MEMBERS(KalCustomWindowBlock);

    enum ScaleToOption : std::int32_t {
        kScaleToFrame = 1,
        kScaleToOpening = 2,
        kScaleToGlass = 3,
        kScaleToGlassIndex = 4,
    };
    enum Parameter : std::int32_t {
        kScaleToParam = 0,
        kComponentIndexParam = 1,
    };

    // A stored code that no option has reads as scaled to the frame.
    ScaleToOption scaleToOption() const;
    // Any value but the last three scales to the frame; the upper bits of the stored byte stay.
    [[nodiscard]] Hosk::ErrorStatus setScaleToOption(ScaleToOption option);
    // The glass pane of a block of the last option.
    std::uint8_t componentIndex() const { return m_componentIndex; }
    [[nodiscard]] Hosk::ErrorStatus setComponentIndex(std::uint8_t index);
    std::uint8_t scaleToByte() const { return m_scaleTo; }

    // eInvalidInput, after the common part is copied, from a block that is no window block.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    std::uint8_t m_scaleTo = 0;
    std::uint8_t m_componentIndex = 0;
};
