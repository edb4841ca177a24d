// What the display properties of doors and windows share: a main list of components, two lists of components
// for fillers that lie above or below the cut plane (kept only while a plan display owns the properties), a flag
// byte with the switches both know, and the opening percent that overrides the filler's own.
//
// This is not a stored class level of its own and has no runtime class: the door and window properties file
// these fields inside their own version, through writeFillerFields and readFillerFields, with their own fields
// around them. Each says at construction how its main list is made, which plan display keeps the cut-plane
// lists, and under which parameter numbers of its own class the shared switches record their changes.
#pragma once

#include "KalOpeningDisplay/KalDbDispPropsOpeningBase.h"

#include <cstdint>
#include <span>

class KalDispCompEnt;

class KalDbDispPropsOpenFiller : public KalDbDispPropsOpeningBase {
public:
    // Bits of the stored flag byte that door and window properties share; each may add bits of its own.
    static constexpr std::uint8_t kOverrideOpeningPercent = 0x02;
    static constexpr std::uint8_t kReverseChevrons = 0x04;
    static constexpr std::uint8_t kDisableMuntinsBlocks = 0x08;
    static constexpr std::uint8_t kOwnedByModelDispRep = 0x10;

    // How a new main component is made: whether it may and does take its appearance from the style's materials,
    // and whether it applies at all.
    struct NewComponent {
        bool byMaterial;
        bool applicable;
    };
    // The parameter numbers, of the deriving class, under which changes of the shared fields are recorded.
    struct Parameters {
        std::int32_t overrideOpeningPercent;
        std::int32_t reverseChevrons;
        std::int32_t openingPctOverride;
        std::int32_t disableMuntinsBlocks;
        std::int32_t ownedByModelDispRep;
    };
    struct Layout {
        // The class that records the changes: the deriving class itself, not a class derived from it.
        ZyRxClass* (*ownClass)();
        // The plan display whose properties, and those of displays derived from it, keep the cut-plane lists.
        ZyRxClass* (*planDisplayClass)();
        std::span<const NewComponent> mainComponents;
        int cutPlaneComponentCount;
        Parameters parameters;
    };

    ~KalDbDispPropsOpenFiller() override;

    bool overrideOpeningPercent() const;
    [[nodiscard]] Hosk::ErrorStatus setOverrideOpeningPercent(bool override);
    bool reverseChevrons() const;
    [[nodiscard]] Hosk::ErrorStatus setReverseChevrons(bool reverse);
    // The setter compares with what the virtual getter answers, so a class that overrides the getter is written
    // only when its own answer changes.
    bool disableMuntinsBlocks() const override;
    [[nodiscard]] Hosk::ErrorStatus setDisableMuntinsBlocks(bool disable) override;
    bool ownedByModelDispRep() const;
    // Percent; no range is checked.
    double openingPctOverride() const;
    [[nodiscard]] Hosk::ErrorStatus setOpeningPctOverride(double percent);

    // While a plan display owns the properties, both cut-plane lists get new components with the drawing's
    // standard and defaults; otherwise both are emptied.
    void addAboveAndBelowCutPlaneDisplayComponents();
    // Empties both cut-plane lists of properties that a model display owns.
    void deleteAboveAndBelowCutPlaneDisplayComponentsNotApplicable();

    // The base's, then each of the three lists'; the first failure is answered.
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    // Stops at a failing base and answers its status.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    // A plan display's properties without cut-plane components get them back when fixing; answers the base's
    // status.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    // Copies only from properties of the same class, or of one derived from it.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;

protected:
    // Stored versions with their own layouts: the first held the main list alone, the cut-plane lists came at 40
    // and the double percent at 60.
    static constexpr std::int16_t kFirstVersion = 1;
    static constexpr std::int16_t kCutPlaneVersion = 40;
    static constexpr std::int16_t kDoublePercentVersion = 60;

    // The layout must outlive the object: a static table of the deriving class.
    explicit KalDbDispPropsOpenFiller(const Layout& layout);

    // Null when the list is shorter than the index.
    KalDispCompEnt* mainComponent(int index) const;
    KalDispCompEnt* aboveComponent(int index) const;
    KalDispCompEnt* belowComponent(int index) const;
    KalImpArray& mainComponents() { return m_components; }
    std::uint8_t fillerFlags() const { return m_flags; }
    void setFillerFlags(std::uint8_t flags) { m_flags = flags; }
    // Unchanged: nothing; else asserts write, records the parameter for the deriving class and sets or clears.
    [[nodiscard]] Hosk::ErrorStatus setFillerFlag(std::uint8_t flag, bool on, std::int32_t parameter);

    // Whether the representation that owns the properties is the layout's plan display or derives from it.
    bool ownedByPlanDisplay() const;
    // Both cut-plane lists emptied and given new components with the drawing's standard and defaults.
    void addAboveAndBelowDisplayComponents();

    // The main list, the flags, the percent, the base's muntins list and, unless a model display owns the
    // properties, the two cut-plane lists.
    [[nodiscard]] Hosk::ErrorStatus writeFillerFields(ZyDbPmfFiler* filer) const;
    // The same as far as the stored version has them: the first version the main list alone, then the flags and
    // the percent (a byte before the double percent), the muntins from `muntinsVersion` and the cut-plane lists
    // from their version, which properties of a model display have emptied instead.
    [[nodiscard]] Hosk::ErrorStatus readFillerFields(ZyDbPmfFiler* filer, std::int16_t version,
                                                     std::int16_t muntinsVersion);

    // Appends a name and its component to the lists of getDisplayComponents.
    static void listComponent(std::vector<std::wstring>& names, std::vector<const KalImpObj*>& components,
                              std::wstring name, const KalImpObj* component);

private:
    const Layout& m_layout;
    KalImpArray m_components{L"KAL_DISPLAY_COMPONENTS"};
    KalImpArray m_componentsAbove{L"KAL_DISPLAY_COMPONENTS_ABOVE_CUT_PLANE"};
    KalImpArray m_componentsBelow{L"KAL_DISPLAY_COMPONENTS_BELOW_CUT_PLANE"};
    std::uint8_t m_flags = 0;
    double m_openingPctOverride = 0.0;
};
