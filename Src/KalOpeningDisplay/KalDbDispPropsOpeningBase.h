// What the display properties of every door, window and bare opening share: the custom blocks that their
// displays draw, the muntins blocks that door and window displays draw over glass, a switch that turns all
// custom blocks off and one that makes the opening follow the cut plane of the wall that holds it.
//
// The muntins list is owned here but filed by the door and window properties inside their own fields; for
// these properties and those of bare openings muntins are always off.
#pragma once

#include "Display/KalDbDispProps.h"
#include "Objects/KalImpArray.h"

#include "KalRmCString.h"

#include <memory>

class KalCustomOpeningBlock;
class KalMuntinsBlock;

class KalDbDispPropsOpeningBase : public KalDbDispProps {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsOpeningBase);

    // Bits of the stored flags.
    enum Flag : std::uint8_t {
        kCustomBlocksDisabled = 0x01,
        kRespectContainerCutPlane = 0x02,
    };
    enum Parameter : std::int32_t {
        kCustomBlocksParam = 0,
        kDisableCustomBlocksParam = 1,
        kRespectCutPlaneParam = 2,
        kMuntinsBlocksParam = 3,
    };
    // The parameter of the base display properties that a change of the component list records.
    static constexpr std::int32_t kComponentsChangedParam = 1;

    KalDbDispPropsOpeningBase();
    ~KalDbDispPropsOpeningBase() override;

    int customBlockCount() const;
    // Null for an index out of range.
    KalCustomOpeningBlock* customBlockAt(int index) const;
    // The list takes the block on success.
    [[nodiscard]] Hosk::ErrorStatus addCustomBlock(std::unique_ptr<KalCustomOpeningBlock>& block);
    // eInvalidInput, with nothing changed, for an index out of range.
    [[nodiscard]] Hosk::ErrorStatus removeCustomBlockAt(int index);
    bool disableCustomBlocks() const { return (flags() & kCustomBlocksDisabled) != 0; }
    [[nodiscard]] Hosk::ErrorStatus setDisableCustomBlocks(bool disable);
    bool respectContainerCutPlane() const { return (flags() & kRespectContainerCutPlane) != 0; }
    [[nodiscard]] Hosk::ErrorStatus setRespectContainerCutPlane(bool respect);

    int muntinsBlockCount() const;
    KalMuntinsBlock* muntinsBlockAt(int index) const;
    [[nodiscard]] Hosk::ErrorStatus addMuntinsBlock(std::unique_ptr<KalMuntinsBlock>& block);
    [[nodiscard]] Hosk::ErrorStatus removeMuntinsBlockAt(int index);
    // The first muntins block of exactly the name, with its index; null, with the index untouched, for none.
    KalMuntinsBlock* getMuntinsBlock(const KalRmCString& name, int& index) const;
    // Door and window properties keep their own switch; here muntins are always off.
    virtual bool disableMuntinsBlocks() const { return true; }
    [[nodiscard]] virtual Hosk::ErrorStatus setDisableMuntinsBlocks(bool) { return Hosk::eOk; }

    const KalImpArray& customBlocks() const { return m_customBlocks; }
    const KalImpArray& muntinsBlocks() const { return m_muntinsBlocks; }
    std::uint8_t flags() const;

    // The muntins blocks by their names; subclasses list their own components first.
    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;
    // A change of a custom block is a change of the custom-block list, one of a muntins block of the muntins list.
    void parameterChanged(KalParamContainer& records) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    KalImpArray& muntinsList() { return m_muntinsBlocks; }

private:
    [[nodiscard]] Hosk::ErrorStatus setFlag(Flag flag, bool on, Parameter parameter, bool listChanges);

    KalImpArray m_muntinsBlocks{L"KAL_MUNTINS_BLOCKS"};
    KalImpArray m_customBlocks{L"KAL_CUSTOM_OPENING_BLOCKS"};
    std::uint8_t m_flags = kRespectContainerCutPlane;
};
