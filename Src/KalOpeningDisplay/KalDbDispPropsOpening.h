// The display properties of bare openings: the outline component that the model display uses, the plan
// components (length lines along the wall faces, width lines at the jambs, the two diagonals and a hatch) and
// which of the plan rectangle's four triangles are hatched. Properties that belong to a model display keep no
// plan components.
#pragma once

#include "KalOpeningDisplay/KalDbDispPropsOpeningBase.h"

#include <string>

class KalDispCompEnt;
class KalDispCompHatch;

class KalDbDispPropsOpening : public KalDbDispPropsOpeningBase {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsOpening);

    // Positions in the plan component list.
    enum DetailIndex : int {
        kLengthLinesIndex = 0,
        kWidthLinesIndex = 1,
        kCrossLineIncrIndex = 2,
        kCrossLineDecrIndex = 3,
        kHatchIndex = 4,
        kDetailCount = 5,
    };
    // Bits of the hatch type: the triangle along each side of the plan rectangle.
    enum HatchBit : std::uint8_t {
        kHatchMinusYFace = 0x01,
        kHatchEndJamb = 0x02,
        kHatchPlusYFace = 0x04,
        kHatchStartJamb = 0x08,
    };
    static constexpr std::uint8_t kMaxHatchType = 15;
    // Either half on one side of the rising diagonal: the falling diagonal is hidden under the hatch then.
    static constexpr std::uint8_t kHatchBelowDiagonal = kHatchMinusYFace | kHatchEndJamb;
    static constexpr std::uint8_t kHatchAboveDiagonal = kHatchPlusYFace | kHatchStartJamb;
    // Flags.
    enum Flag : std::uint8_t { kOwnedByModel = 0x01 };

    KalDbDispPropsOpening();
    ~KalDbDispPropsOpening() override;

    KalDispCompEnt* openingProps() const;
    KalDispCompEnt* lengthLines() const;
    KalDispCompEnt* widthLines() const;
    KalDispCompEnt* crossLineIncr() const;
    KalDispCompEnt* crossLineDecr() const;
    KalDispCompHatch* hatch() const;

    std::uint8_t hatchType() const;
    // A type above 15 is told in an alert and stores 0.
    [[nodiscard]] virtual Hosk::ErrorStatus setHatchType(std::uint8_t type);
    bool ownedByModelDispRep() const;
    void setOwnedByModelDispRep(bool owned);
    // Marks the properties as the model display's when it is their owner.
    void setOwnerTypeForOldVersions();
    // Gives properties of older drawings their plan components once the drawing is read.
    void addDetailDisplayComponents();
    // Empties the plan components of properties that belong to a model display.
    void deleteDetailDisplayComponentsNotApplicable();
    // Queues the properties for the plan components once their drawing is read.
    void appendDisplayPropsForUpgrade() const;

    static std::wstring openingDispCompName();
    static std::wstring lengthLineDispCompName();
    static std::wstring widthLineDispCompName();
    static std::wstring crossLineIncrDispCompName();
    static std::wstring crossLineDecrDispCompName();
    static std::wstring hatchDispCompName();

    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    // The five plan components as new properties have them.
    void makeDetailComponents(ZyDbDatabase* database);

    KalImpArray m_components{L"KAL_DISPLAY_COMPONENTS"};
    KalImpArray m_details{L"KAL_DISPLAY_COMPONENTS_DETAIL"};
    std::uint8_t m_hatchType = 0;
    std::uint8_t m_flags = 0;
};
