// What the display properties of the door threshold and window sill plan displays share: a component for each of
// the two pieces, A beyond the frame's face at its depth and B before its face at 0, the same pair for fillers
// above and below the cut plane, how far each piece reaches beyond the opening along the wall (its extension)
// and stands out from the wall's face (its depth), in drawing units, and whether the filler follows its
// container's cut plane.
//
// This is not a stored class level of its own and has no runtime class: the deriving classes file these fields
// through writeSillFields and the read steps below, in one layout, and each keeps its own names, defaults,
// setting to standard, scaling and audit.
#pragma once

#include "Display/KalDbDispProps.h"
#include "Objects/KalImpArray.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KalDispCompEnt;

class KalDbDispPropsOpeningSillPlan : public KalDbDispProps {
public:
    // Positions in the cut-plane lists.
    enum PieceIndex : int {
        kPieceAIndex = 0,
        kPieceBIndex = 1,
        kCutPlanePieceCount = 2,
    };
    // The sets of piece components, chosen by the filler's position against the cut plane.
    enum CutPlaneSet : int {
        kAtCutPlane = 0,
        kAboveCutPlane = 1,
        kBelowCutPlane = 2,
        kCutPlaneSetCount = 3,
    };
    enum Flag : std::uint8_t { kRespectContainerCutPlane = 0x01 };
    // The parameter numbers under which the deriving class records changes of the sizes and the switch.
    enum Parameter : std::int32_t {
        kExtensionAParameter = 0,
        kExtensionBParameter = 1,
        kDepthAParameter = 2,
        kDepthBParameter = 3,
        kRespectContainerCutPlaneParameter = 4,
    };
    // The four sizes, in drawing units, numbered as the parameters under which their changes are recorded.
    enum Size : int {
        kExtensionA = kExtensionAParameter,
        kExtensionB = kExtensionBParameter,
        kDepthA = kDepthAParameter,
        kDepthB = kDepthBParameter,
        kSizeCount = 4,
    };
    // The deriving class's name of a piece's component in one set.
    using ComponentName = std::wstring (*)();

    struct Layout {
        // The class that records the changes and that copies accept: the deriving class itself.
        ZyRxClass* (*ownClass)();
        // Whether the cut-plane components that a new object or an older record gets are shown.
        bool visibleCutPlaneComponents;
        // The flag byte of a new object.
        std::uint8_t initialFlags;
        // By piece, then by set.
        ComponentName componentNames[kCutPlanePieceCount][kCutPlaneSetCount];
    };

    ~KalDbDispPropsOpeningSillPlan() override;

    bool respectContainerCutPlane() const;
    [[nodiscard]] Hosk::ErrorStatus setRespectContainerCutPlane(bool respect);

    // Asserts read.
    double size(Size which) const;
    // Does nothing for an equal value, else asserts write, records the size's parameter for the layout's class
    // and stores.
    [[nodiscard]] Hosk::ErrorStatus setSize(Size which, double value);

    // A piece's component in one set, null when its cut-plane list is too short, and the name it is shown by.
    KalDispCompEnt* pieceComponent(PieceIndex piece, CutPlaneSet set) const;
    std::wstring pieceComponentName(PieceIndex piece, CutPlaneSet set) const;
    // Every set's pieces, A before B, the set at the cut plane first.
    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;

    // Only while open for write: the base's, then both pieces' and both lists'; the first failure is answered.
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    // The base's copy, then pieces, sizes, switch and lists, only from properties of the layout's own class or of
    // one derived from it; the first failure is answered.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;

protected:
    // The cut-plane lists and the switch are stored from this version on.
    static constexpr std::int16_t kCutPlaneVersion = 40;

    // The layout must outlive the object: a static table of the deriving class.
    explicit KalDbDispPropsOpeningSillPlan(const Layout& layout);

    KalDispCompEnt* pieceA() const { return m_pieceA.get(); }
    KalDispCompEnt* pieceB() const { return m_pieceB.get(); }
    // Null when the list is shorter than the index.
    KalDispCompEnt* aboveComponent(int index) const;
    KalDispCompEnt* belowComponent(int index) const;
    std::array<KalImpArray*, 2> cutPlaneLists() { return {&m_componentsAbove, &m_componentsBelow}; }

    // Multiplies the depths by `across` and the extensions by `along`, asserting write once and recording nothing.
    void scaleSizesInPlace(double across, double along);

    // Both cut-plane lists emptied and given two new components with the drawing's standard and defaults (the
    // working drawing's without one), shown as the layout says.
    void addAboveAndBelowDisplayComponents();

    // Both pieces, the four sizes, both cut-plane lists and the flag byte.
    [[nodiscard]] Hosk::ErrorStatus writeSillFields(ZyDbPmfFiler* filer) const;
    // Both pieces, read in place or anew; a piece stored as nothing, or lost to a broken record, is made anew so
    // that the properties always hold both.
    [[nodiscard]] Hosk::ErrorStatus readPieces(ZyDbPmfFiler* filer, bool inPlace);
    void readSizes(ZyDbPmfFiler* filer);
    [[nodiscard]] Hosk::ErrorStatus readCutPlaneListsAndFlags(ZyDbPmfFiler* filer);
    void clearFlag(Flag flag) { m_flags = static_cast<std::uint8_t>(m_flags & ~flag); }

private:
    std::unique_ptr<KalDispCompEnt> newPiece();

    const Layout& m_layout;
    std::unique_ptr<KalDispCompEnt> m_pieceA;
    std::unique_ptr<KalDispCompEnt> m_pieceB;
    KalImpArray m_componentsAbove{L"KAL_DISPLAY_COMPONENTS_ABOVE_CUT_PLANE"};
    KalImpArray m_componentsBelow{L"KAL_DISPLAY_COMPONENTS_BELOW_CUT_PLANE"};
    std::array<double, kSizeCount> m_sizes{};
    std::uint8_t m_flags;
};
