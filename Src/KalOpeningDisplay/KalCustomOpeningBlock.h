// A custom block of an opening: a block definition drawn in place of, or beside, what a door, window or bare
// opening draws, placed, scaled and mirrored against the opening's size box, and shown only where its display
// option allows for the opening's position against the cut plane. Custom blocks are display components owned
// by the custom-block list of the opening display properties.
//
// The placement settings are packed in one stored flags word; with both bits of an axis set, the axis reads as
// its centre.
#pragma once

#include "Display/KalDispComp.h"

#include "ZyDbObjectId.h"
#include "ZyGeVector3d.h"

#include <cstdint>

namespace Kal {

// Where an opening lies against the display cut plane.
enum EntityPositionWithRespectToCutPlane : std::int32_t {
    kPositionHidden = 0,
    kPositionCut = 1,
    kPositionAbove = 2,
    kPositionBelow = 3,
};

// When a custom block is shown, by that position.
enum DisplayOptionWithRespectToCutPlane : std::uint8_t {
    kDisplayAlways = 0,
    kDisplayWhenCut = 1,
    kDisplayWhenAbove = 2,
    kDisplayWhenBelow = 3,
};

} // namespace Kal

class KalCustomOpeningBlock : public KalDispCompEnt {
public:
    KAL_DECLARE_MEMBERS(KalCustomOpeningBlock);

    // The point of the size box that the block's origin goes to, per axis; stored in the flags.
    enum InsertionPoint : std::int32_t {
        kLeft = 0,
        kRight = 1,
        kCenter = 2,
        kBottom = 3,
        kTop = 4,
        kZTop = 5,
        kZMiddle = 6,
        kZBottom = 7,
    };
    enum Flag : std::uint16_t {
        kScaleToFitX = 0x0001,
        kScaleToFitY = 0x0002,
        kScaleToFitZ = 0x0004,
        kFlipX = 0x0008,
        kFlipY = 0x0010,
        kFlipZ = 0x0020,
        kXCenter = 0x0040,
        kXRight = 0x0080,
        kYCenter = 0x0100,
        kYTop = 0x0200,
        kZMiddleBit = 0x0400,
        kZTopBit = 0x0800,
        kLockXYRatio = 0x1000,
    };
    enum Parameter : std::int32_t {
        kBlockParam = 0,
        kScaleToFitXParam = 1,
        kScaleToFitYParam = 2,
        kScaleToFitZParam = 3,
        kFlipXParam = 4,
        kFlipYParam = 5,
        kFlipZParam = 6,
        kXInsertionParam = 7,
        kYInsertionParam = 8,
        kZInsertionParam = 9,
        kLockXYRatioParam = 10,
        kOffsetParam = 11,
        kDisplayOptionParam = 12,
    };

    ZyDbObjectId blockId() const { return m_blockId; }
    // eNullObjectId for a null id.
    [[nodiscard]] Hosk::ErrorStatus setBlockId(ZyDbObjectId blockId);

    bool scaleToFitX() const { return hasFlag(kScaleToFitX); }
    bool scaleToFitY() const { return hasFlag(kScaleToFitY); }
    bool scaleToFitZ() const { return hasFlag(kScaleToFitZ); }
    bool flipX() const { return hasFlag(kFlipX); }
    bool flipY() const { return hasFlag(kFlipY); }
    bool flipZ() const { return hasFlag(kFlipZ); }
    bool lockXYRatio() const { return hasFlag(kLockXYRatio); }
    void setScaleToFitX(bool on) { setFlag(kScaleToFitX, on, kScaleToFitXParam); }
    void setScaleToFitY(bool on) { setFlag(kScaleToFitY, on, kScaleToFitYParam); }
    void setScaleToFitZ(bool on) { setFlag(kScaleToFitZ, on, kScaleToFitZParam); }
    void setFlipX(bool on) { setFlag(kFlipX, on, kFlipXParam); }
    void setFlipY(bool on) { setFlag(kFlipY, on, kFlipYParam); }
    void setFlipZ(bool on) { setFlag(kFlipZ, on, kFlipZParam); }
    void setLockXYRatio(bool on) { setFlag(kLockXYRatio, on, kLockXYRatioParam); }

    InsertionPoint xInsertionPoint() const;
    InsertionPoint yInsertionPoint() const;
    InsertionPoint zInsertionPoint() const;
    // A value that is not one of the axis's leaves the axis at its default.
    void setXInsertionPoint(InsertionPoint point);
    void setYInsertionPoint(InsertionPoint point);
    void setZInsertionPoint(InsertionPoint point);

    const ZyGeVector3d& offsetVector() const { return m_offset; }
    void setOffsetVector(const ZyGeVector3d& offset);
    Kal::DisplayOptionWithRespectToCutPlane displayOption() const { return m_displayOption; }
    // eInvalidInput for a value above 3.
    [[nodiscard]] Hosk::ErrorStatus setDisplayOption(Kal::DisplayOptionWithRespectToCutPlane option);
    std::uint16_t flags() const { return m_flags; }

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // A block that is no block definition is reported and, when fixing, cleared.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus verifyReferences(bool fixErrors) override;
    // The offset follows the scale factors.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

private:
    bool hasFlag(std::uint16_t flag) const { return (m_flags & flag) != 0; }
    void setFlag(std::uint16_t flag, bool on, Parameter parameter);
    void setAxis(std::uint16_t centreBit, std::uint16_t otherBit, bool centre, bool other, Parameter parameter);

    ZyDbObjectId m_blockId;
    std::uint16_t m_flags = 0;
    ZyGeVector3d m_offset;
    Kal::DisplayOptionWithRespectToCutPlane m_displayOption = Kal::kDisplayAlways;
};

// A custom block of a door or window, which the door and window displays scale to the opening or its frame.
class KalCustomOpenFillerBlock : public KalCustomOpeningBlock {
public:
    KAL_DECLARE_MEMBERS(KalCustomOpenFillerBlock);

    enum ScaleToOption : std::int32_t {
        kScaleToFrame = 1,
        kScaleToOpening = 2,
    };
    enum Parameter : std::int32_t { kScaleToParam = 0 };

    ScaleToOption scaleToOption() const;
    // Any value but the opening scales to the frame.
    void setScaleToOption(ScaleToOption option);
    std::uint8_t options() const { return m_options; }

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;

private:
    std::uint8_t m_options = 0;
};

// A custom block of a door: scaled to the frame, the opening, a leaf or the glass, with the door component it
// belongs to.
class KalCustomDoorBlock : public KalCustomOpeningBlock {
public:
    KAL_DECLARE_MEMBERS(KalCustomDoorBlock);

    enum ScaleToOption : std::int32_t {
        kScaleToFrame = 1,
        kScaleToOpening = 2,
        kScaleToLeaf = 3,
        kScaleToGlass = 4,
        kScaleToLeafFull = 5,
        kScaleToGlassFull = 6,
    };
    enum Parameter : std::int32_t {
        kScaleToParam = 0,
        kPanelThicknessParam = 1,
        kComponentIndexParam = 2,
    };

    ScaleToOption scaleToOption() const;
    // A value outside 2 to 6 scales to the frame.
    void setScaleToOption(ScaleToOption option);
    bool scaleDepthToPanelThickness() const { return (m_options & kPanelThicknessBit) != 0; }
    void setScaleDepthToPanelThickness(bool on);
    std::uint8_t componentIndex() const { return m_componentIndex; }
    void setComponentIndex(std::uint8_t index);
    std::uint8_t options() const { return m_options; }

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;

private:
    static constexpr std::uint8_t kScaleToBits = 0x1F;
    static constexpr std::uint8_t kPanelThicknessBit = 0x20;

    std::uint8_t m_options = 0;
    std::uint8_t m_componentIndex = 0;
};
