// What the display properties of doors and windows share besides their component lists: the switches for
// reversed chevrons and disabled muntins blocks, the mark of properties that a model display owns, which keep no
// cut-plane lists, and the filing of all this with the lists, the flag byte and the percent in one layout.
//
// This is not a stored class level of its own and has no runtime class: the door and window properties file
// these fields inside their own version, through writeFillerFields and readFillerFields, with their own fields
// around them. Each says at construction how its lists are made, which plan display keeps the cut-plane lists,
// and under which parameter numbers of its own class the shared switches record their changes.
#pragma once

#include "KalOpeningDisplay/KalDbDispPropsFillerLists.h"

#include <cstdint>

class KalDbDispPropsOpenFiller : public KalDbDispPropsFillerLists {
public:
    // Bits of the stored flag byte that door and window properties share; each may add bits of its own.
    static constexpr std::uint8_t kOverrideOpeningPercent = 0x02;
    static constexpr std::uint8_t kReverseChevrons = 0x04;
    static constexpr std::uint8_t kDisableMuntinsBlocks = 0x08;
    static constexpr std::uint8_t kOwnedByModelDispRep = 0x10;

    // The parameter numbers, of the deriving class, under which changes of the switches of this level are
    // recorded.
    struct Parameters {
        std::int32_t reverseChevrons;
        std::int32_t disableMuntinsBlocks;
        std::int32_t ownedByModelDispRep;
    };
    struct Layout {
        // The lists, with kOverrideOpeningPercent as the override bit.
        KalDbDispPropsFillerLists::Layout lists;
        // The plan display whose properties, and those of displays derived from it, keep the cut-plane lists.
        ZyRxClass* (*planDisplayClass)();
        Parameters parameters;
    };
    // The layout of the deriving class `Props`, with kCutPlaneComponentCount components in each cut-plane list,
    // whose plan display is `PlanDisplay` and whose parameter enumerators kReverseChevronsParam,
    // kDisableMuntinsBlocksParam and kOwnedByModelDispRepParam record the switches of this level.
    template <class Props, class PlanDisplay>
    static constexpr Layout fillerLayout(std::span<const NewComponent> mainComponents)
    {
        return {.lists = listsLayout<Props>(mainComponents, Props::kCutPlaneComponentCount),
                .planDisplayClass = &PlanDisplay::desc,
                .parameters = {.reverseChevrons = Props::kReverseChevronsParam,
                               .disableMuntinsBlocks = Props::kDisableMuntinsBlocksParam,
                               .ownedByModelDispRep = Props::kOwnedByModelDispRepParam}};
    }

    ~KalDbDispPropsOpenFiller() override;

    bool reverseChevrons() const;
    [[nodiscard]] Hosk::ErrorStatus setReverseChevrons(bool reverse);
    // The setter compares with what the virtual getter answers, so a class that overrides the getter is written
    // only when its own answer changes.
    bool disableMuntinsBlocks() const override;
    [[nodiscard]] Hosk::ErrorStatus setDisableMuntinsBlocks(bool disable) override;
    bool ownedByModelDispRep() const;

    // While a plan display owns the properties, both cut-plane lists get new components with the drawing's
    // standard and defaults; otherwise both are emptied.
    void addAboveAndBelowCutPlaneDisplayComponents();
    // Empties both cut-plane lists of properties that a model display owns.
    void deleteAboveAndBelowCutPlaneDisplayComponentsNotApplicable();

    // Stops at a failing base and answers its status; else the lists' first failure.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    // The lists' audit; a plan display's properties without cut-plane components get them back when fixing.
    // Answers the base's status.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;

protected:
    // The layout must outlive the object: a static table of the deriving class.
    explicit KalDbDispPropsOpenFiller(const Layout& layout);

    // Whether the representation that owns the properties is the layout's plan display or derives from it.
    bool ownedByPlanDisplay() const;

    // The main list, the flags, the percent, the base's muntins list and, unless a model display owns the
    // properties, the two cut-plane lists.
    [[nodiscard]] Hosk::ErrorStatus writeFillerFields(ZyDbPmfFiler* filer) const;
    // The same as far as the stored version has them: the first version the main list alone, then the flags and
    // the percent (a byte before the double percent), the muntins from `muntinsVersion` and the cut-plane lists
    // from their version, which properties of a model display have emptied instead.
    [[nodiscard]] Hosk::ErrorStatus readFillerFields(ZyDbPmfFiler* filer, std::int16_t version,
                                                     std::int16_t muntinsVersion);

private:
    const Layout& m_layout;
};
