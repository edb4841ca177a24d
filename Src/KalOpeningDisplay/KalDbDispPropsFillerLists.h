// What every display properties class of doors and windows holds: a main list of components, two lists of the
// same components for fillers that lie above or below the cut plane, a flag byte and the opening percent that
// overrides the filler's own, with its switch.
//
// This is not a stored class level of its own and has no runtime class: each deriving class files these fields
// inside its own version, in its own order, with its own fields around them. It says at construction how its
// main list is made, how many components each cut-plane list holds, which bit of its flag byte is the override
// switch and under which parameter numbers of its own class the switch and the percent record their changes.
#pragma once

#include "KalOpeningDisplay/KalDbDispPropsOpeningBase.h"

#include <cstdint>
#include <span>

class KalDispCompEnt;

class KalDbDispPropsFillerLists : public KalDbDispPropsOpeningBase {
public:
    // How a new main component is made: whether it may and does take its appearance from the style's materials,
    // and whether it applies at all.
    struct NewComponent {
        bool byMaterial;
        bool applicable;
    };
    struct Layout {
        // The class that records the changes and that copies accept: the deriving class itself, not a class
        // derived from it.
        ZyRxClass* (*ownClass)();
        std::span<const NewComponent> mainComponents;
        int cutPlaneComponentCount;
        // The bit of the flag byte that switches the override on.
        std::uint8_t overrideOpeningPercentFlag;
        std::int32_t overrideOpeningPercentParameter;
        std::int32_t openingPctOverrideParameter;
    };
    // The layout of the deriving class `Props`, whose kOverrideOpeningPercent is the override bit and whose
    // kOverrideOpeningPercentParam and kOpeningPctOverrideParam record the switch and the percent.
    template <class Props>
    static constexpr Layout listsLayout(std::span<const NewComponent> mainComponents, int cutPlaneComponentCount)
    {
        return {.ownClass = &Props::desc,
                .mainComponents = mainComponents,
                .cutPlaneComponentCount = cutPlaneComponentCount,
                .overrideOpeningPercentFlag = Props::kOverrideOpeningPercent,
                .overrideOpeningPercentParameter = Props::kOverrideOpeningPercentParam,
                .openingPctOverrideParameter = Props::kOpeningPctOverrideParam};
    }

    ~KalDbDispPropsFillerLists() override;

    bool overrideOpeningPercent() const;
    [[nodiscard]] Hosk::ErrorStatus setOverrideOpeningPercent(bool override);
    // Percent; no range is checked.
    double openingPctOverride() const;
    [[nodiscard]] Hosk::ErrorStatus setOpeningPctOverride(double percent);

    // The base's, then each of the three lists'; only while open for write. The first failure is answered.
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    // The base's, then each of the three lists'; the first failure is answered.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    // The base's audit and that of the three lists; answers the base's status.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    // The base's copy, then the lists, flags and percent, only from properties of the layout's own class or of
    // one derived from it; the first failure is answered.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;

protected:
    // Stored versions that the deriving classes share: the flags and a byte percent came at 20, the cut-plane
    // lists at 40 and the double percent at 60.
    static constexpr std::int16_t kFirstVersion = 1;
    static constexpr std::int16_t kFlagsVersion = 20;
    static constexpr std::int16_t kCutPlaneVersion = 40;
    static constexpr std::int16_t kDoublePercentVersion = 60;

    // The layout must outlive the object: a static table of the deriving class.
    explicit KalDbDispPropsFillerLists(const Layout& layout);

    // Null when the list is shorter than the index.
    KalDispCompEnt* mainComponent(int index) const;
    KalDispCompEnt* aboveComponent(int index) const;
    KalDispCompEnt* belowComponent(int index) const;
    KalImpArray& mainComponents() { return m_components; }

    std::uint8_t fillerFlags() const { return m_flags; }
    void setFillerFlags(std::uint8_t flags) { m_flags = flags; }
    // Unchanged: nothing; else asserts write, records the parameter for the deriving class and sets or clears.
    [[nodiscard]] Hosk::ErrorStatus setFillerFlag(std::uint8_t flag, bool on, std::int32_t parameter);

    // Both cut-plane lists emptied and given the layout's count of new components with the drawing's standard
    // and defaults.
    void addAboveAndBelowDisplayComponents();
    void emptyCutPlaneLists();
    bool cutPlaneListsEmpty() const { return m_componentsAbove.isEmpty() && m_componentsBelow.isEmpty(); }
    // Scales the three lists; the first failure is answered.
    [[nodiscard]] Hosk::ErrorStatus scaleLists(const KalScaleInfo& scale);

    // The lists and the flags as the deriving classes file them.
    [[nodiscard]] Hosk::ErrorStatus writeMainList(ZyDbPmfFiler* filer) const;
    [[nodiscard]] Hosk::ErrorStatus readMainList(ZyDbPmfFiler* filer);
    [[nodiscard]] Hosk::ErrorStatus writeCutPlaneLists(ZyDbPmfFiler* filer) const;
    [[nodiscard]] Hosk::ErrorStatus readCutPlaneLists(ZyDbPmfFiler* filer);
    // The flag byte and the percent: a double, or a byte before the double percent came.
    void writeFlagsAndPercent(ZyDbPmfFiler* filer) const;
    void readFlagsAndPercent(ZyDbPmfFiler* filer, std::int16_t version);
    // The layout of the properties that keep their cut-plane lists always: the main list alone before the flags
    // came, then the flags and the percent, and from the cut-plane version the three lists before them.
    [[nodiscard]] Hosk::ErrorStatus writeListsAndFlags(ZyDbPmfFiler* filer) const;
    [[nodiscard]] Hosk::ErrorStatus readListsAndFlags(ZyDbPmfFiler* filer, std::int16_t version);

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
