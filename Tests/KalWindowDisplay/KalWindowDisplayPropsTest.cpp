// The window display properties and custom window blocks: their components, switches, stored forms by version,
// the repair of older records and the audit of a plan display's properties.
#include "KalComponentListRecord.h"
#include "KalWindowDisplayScene.h"

#include "KalWindowDisplay/KalCustomWindowBlock.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalDbDispPropsWindowNominal.h"
#include "KalWindowDisplay/KalDbDispRepWindowPlan.h"

#include "Display/KalDispComp.h"
#include "Objects/KalImpArray.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbPmfFiler.h"

namespace {

// The record of window display properties of a version, after the opening properties' own fields: the main
// list of `mainCount` components, the flags, the override of 40 percent in the form of the version, the empty
// muntins list, and the two cut-plane lists unless the flags say a model display owns them.
ZyDbPmfFiler storedProperties(std::int16_t version, int mainCount, std::uint8_t flags = 0)
{
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    const KalDbDispPropsOpeningBase base;
    EXPECT_EQ(base.pmfOutFields(&filer), Hosk::eOk);
    filer.writeInt16(version);
    if (version >= 20 && version <= 29) {
        filer.writeBool(true);
    }
    writeComponentList(filer, L"KAL_DISPLAY_COMPONENTS", mainCount);
    if (version >= 20) {
        filer.writeUInt8(flags);
        if (version < 60) {
            filer.writeUInt8(40);
        } else {
            filer.writeDouble(40.0);
        }
    }
    if (version >= 30) {
        writeComponentList(filer, L"KAL_MUNTINS_BLOCKS", 0);
    }
    if (version >= 40 && (flags & KalDbDispPropsWindow::kOwnedByModelDispRep) == 0) {
        writeComponentList(filer, L"KAL_DISPLAY_COMPONENTS_ABOVE_CUT_PLANE", 3);
        writeComponentList(filer, L"KAL_DISPLAY_COMPONENTS_BELOW_CUT_PLANE", 3);
    }
    filer.rewind();
    return filer;
}

// The record of nominal window properties of a version, after the opening properties' own fields: the main list
// of `mainCount` components, both cut-plane lists of two from version 40, and from 20 the override switched on
// with 40 percent in the form of the version.
ZyDbPmfFiler storedNominalProperties(std::int16_t version, int mainCount)
{
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    const KalDbDispPropsOpeningBase base;
    EXPECT_EQ(base.pmfOutFields(&filer), Hosk::eOk);
    filer.writeInt16(version);
    if (version >= 20 && version <= 29) {
        filer.writeBool(true);
    }
    writeComponentList(filer, L"KAL_DISPLAY_COMPONENTS", mainCount);
    if (version >= 40) {
        writeComponentList(filer, L"KAL_DISPLAY_COMPONENTS_ABOVE_CUT_PLANE", 2);
        writeComponentList(filer, L"KAL_DISPLAY_COMPONENTS_BELOW_CUT_PLANE", 2);
    }
    if (version >= 20) {
        filer.writeUInt8(KalDbDispPropsWindowNominal::kOverrideOpeningPercent);
        if (version < 60) {
            filer.writeUInt8(40);
        } else {
            filer.writeDouble(40.0);
        }
    }
    filer.rewind();
    return filer;
}

TEST(KalDbDispPropsWindow, OlderRecordsReadInTheirOwnLayouts)
{
    struct Case {
        std::int16_t version;
        int mainCount;
        double percent;
    };
    // The first layout had no swing, and versions before 20 no override.
    const Case cases[] = {{1, 3, 0.0}, {20, 4, 40.0}, {35, 4, 40.0}, {50, 4, 40.0}, {70, 4, 40.0}};
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.version);
        ZyDbPmfFiler filer =
            storedProperties(testCase.version, testCase.mainCount, KalDbDispPropsWindow::kOverrideOpeningPercent);
        KalDbDispPropsWindow properties;
        ASSERT_EQ(properties.pmfInFields(&filer), Hosk::eOk);
        EXPECT_TRUE(filer.atEnd());
        ASSERT_NE(properties.swingProps(), nullptr);
        EXPECT_EQ(properties.swingProps()->isApplicable(), testCase.version != 1);
        EXPECT_EQ(properties.openingPctOverride(), testCase.percent);
        EXPECT_EQ(properties.overrideOpeningPercent(), testCase.version >= 20);
        // Before the cut-plane lists were stored, properties that no plan display owns count as a model's.
        EXPECT_EQ(properties.ownedByModelDispRep(), testCase.version < 40);
        // Older frames, sashes and glass are allowed to take their appearance from materials, and are left as
        // stored in whether they do, as for doors.
        EXPECT_EQ(properties.frameProps()->byMaterial(), testCase.version < 40);
        EXPECT_EQ(properties.glassProps()->byMaterial(), testCase.version < 40);
        EXPECT_FALSE(properties.sashProps()->byMaterialDisplay());
    }
    // Versions between the layouts were never written.
    for (const std::int16_t version : {std::int16_t{2}, std::int16_t{19}, std::int16_t{25}, std::int16_t{71}}) {
        SCOPED_TRACE(version);
        ZyDbPmfFiler filer = storedProperties(version, 4);
        KalDbDispPropsWindow properties;
        EXPECT_EQ(properties.pmfInFields(&filer), Hosk::eVersionTooNew);
    }
}

TEST(KalDbDispPropsWindow, PropertiesOfAModelDisplayStoreNoCutPlaneComponents)
{
    ZyDbPmfFiler stored = storedProperties(70, 4, KalDbDispPropsWindow::kOwnedByModelDispRep);
    KalDbDispPropsWindow read;
    ASSERT_EQ(read.pmfInFields(&stored), Hosk::eOk);
    EXPECT_TRUE(stored.atEnd());
    EXPECT_EQ(read.framePropsAboveCutPlane(), nullptr);
    EXPECT_EQ(read.glassPropsBelowCutPlane(), nullptr);

    // Written again, they round-trip to the same bytes.
    ZyDbPmfFiler written(ZyDb::kCopyFiler);
    ASSERT_EQ(read.pmfOutFields(&written), Hosk::eOk);
    stored.rewind();
    EXPECT_EQ(written.bytes(), stored.bytes());
}

TEST(KalDbDispPropsWindow, SwitchesAreBitsOfOneFlagByte)
{
    KalDbDispPropsWindow properties;
    ASSERT_EQ(properties.setReverseChevrons(true), Hosk::eOk);
    ASSERT_EQ(properties.setDisableMuntinsBlocks(true), Hosk::eOk);
    ASSERT_EQ(properties.setOpeningPctOverride(75.0), Hosk::eOk);
    EXPECT_TRUE(properties.reverseChevrons());
    EXPECT_TRUE(properties.disableMuntinsBlocks());
    EXPECT_FALSE(properties.overrideOpeningPercent());
    EXPECT_FALSE(properties.ownedByModelDispRep());
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    ASSERT_EQ(properties.pmfOutFields(&filer), Hosk::eOk);
    filer.rewind();
    KalDbDispPropsWindow read;
    ASSERT_EQ(read.pmfInFields(&filer), Hosk::eOk);
    EXPECT_EQ(read.flags(), properties.flags());
    EXPECT_TRUE(read.reverseChevrons());
    EXPECT_TRUE(read.disableMuntinsBlocks());
    EXPECT_EQ(read.openingPctOverride(), 75.0);
    // The muntins switch is the base's virtual one.
    const KalDbDispPropsOpeningBase& base = read;
    EXPECT_TRUE(base.disableMuntinsBlocks());
}

TEST(KalDbDispPropsWindow, APlanDisplaysPropertiesListTheirCutPlaneComponentsAndGetThemBackFromTheAudit)
{
    KalWindowDisplayScene scene;
    const ZyDbObjectId planDefaults = scene.defaults(KalDbDispRepWindowPlan::desc());
    {
        const auto properties = scene.read<KalDbDispPropsWindow>(planDefaults);
        std::vector<std::wstring> names;
        std::vector<const KalImpObj*> components;
        properties->getDisplayComponents(names, components);
        ASSERT_EQ(names.size(), 10U);
        EXPECT_EQ(names[0], KalDbDispPropsWindow::frameDispCompName());
        EXPECT_EQ(names[3], KalDbDispPropsWindow::swingDispCompName());
        EXPECT_EQ(names[4], KalDbDispPropsWindow::frameAboveCutPlaneDispCompName());
        EXPECT_EQ(names[9], KalDbDispPropsWindow::glassBelowCutPlaneDispCompName(nullptr));
        EXPECT_EQ(components[9], properties->glassPropsBelowCutPlane());
        for (const KalImpObj* component : components)
            EXPECT_NE(component, nullptr);
    }
    {
        // Properties of no plan display list only their four own components.
        const KalDbDispPropsWindow unowned;
        std::vector<std::wstring> names;
        std::vector<const KalImpObj*> components;
        unowned.getDisplayComponents(names, components);
        EXPECT_EQ(names.size(), 4U);
    }
    // Model-owned lists emptied: the audit finds it and, when fixing, makes both lists anew.
    scene.edit<KalDbDispPropsWindow>(planDefaults, [](KalDbDispPropsWindow& properties) {
        ASSERT_EQ(properties.setOwnedByModelDispRep(true), Hosk::eOk);
        properties.deleteAboveAndBelowCutPlaneDisplayComponentsNotApplicable();
        EXPECT_EQ(properties.framePropsAboveCutPlane(), nullptr);
    });
    for (const bool fix : {false, true}) {
        SCOPED_TRACE(fix);
        ZyDbAuditInfo info(fix);
        scene.edit<KalDbDispPropsWindow>(
            planDefaults, [&](KalDbDispPropsWindow& properties) { EXPECT_EQ(properties.audit(&info), Hosk::eOk); });
        EXPECT_EQ(info.numErrors(), 1);
        EXPECT_EQ(info.numFixes(), fix ? 1 : 0);
    }
    const auto repaired = scene.read<KalDbDispPropsWindow>(planDefaults);
    EXPECT_NE(repaired->sashPropsAboveCutPlane(), nullptr);
    EXPECT_NE(repaired->glassPropsBelowCutPlane(), nullptr);
    EXPECT_FALSE(repaired->ownedByModelDispRep());
}

TEST(KalDbDispPropsWindowNominal, OlderRecordsReadInTheirOwnLayoutsAndTheCurrentOneRoundTrips)
{
    KalWindowDisplayScene scene;
    struct Case {
        std::int16_t version;
        int mainCount;
    };
    // The first layout had no frame, and versions before 20 no override.
    const Case cases[] = {{1, 1}, {2, 2}, {25, 2}, {35, 2}, {50, 2}, {70, 2}};
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.version);
        ZyDbPmfFiler filer = storedNominalProperties(testCase.version, testCase.mainCount);
        KalDbDispPropsWindowNominal properties;
        ASSERT_EQ(properties.pmfInFields(&filer), Hosk::eOk);
        EXPECT_TRUE(filer.atEnd());
        EXPECT_NE(properties.frameProps(), nullptr);
        // Records without cut-plane lists get two new components in each.
        EXPECT_NE(properties.framePropsAboveCutPlane(), nullptr);
        EXPECT_NE(properties.windowPropsBelowCutPlane(), nullptr);
        EXPECT_EQ(properties.overrideOpeningPercent(), testCase.version >= 20);
        EXPECT_EQ(properties.openingPctOverride(), testCase.version >= 20 ? 40.0 : 0.0);
        if (testCase.version == 70) {
            ZyDbPmfFiler written(ZyDb::kCopyFiler);
            ASSERT_EQ(properties.pmfOutFields(&written), Hosk::eOk);
            filer.rewind();
            EXPECT_EQ(written.bytes(), filer.bytes());
        }
    }
    ZyDbPmfFiler never = storedNominalProperties(10, 2);
    KalDbDispPropsWindowNominal properties;
    EXPECT_EQ(properties.pmfInFields(&never), Hosk::eVersionTooNew);
}

TEST(KalDbDispPropsWindow, NominalPropertiesNameTheirWindowLineForTheGlass)
{
    const KalDbDispPropsWindowNominal nominal;
    EXPECT_EQ(KalDbDispPropsWindow::glassDispCompName(&nominal), KalDbDispPropsWindowNominal::windowDispCompName());
    EXPECT_EQ(KalDbDispPropsWindow::glassAboveCutPlaneDispCompName(&nominal),
              KalDbDispPropsWindowNominal::windowAboveCutPlaneDispCompName());
    EXPECT_NE(KalDbDispPropsWindow::glassDispCompName(nullptr), KalDbDispPropsWindowNominal::windowDispCompName());
}

TEST(KalCustomWindowBlock, TheScaleToOptionIsTheLowThreeBitsOfItsByte)
{
    // Stored codes and the options they read as: any code but 1, 2 and 4 scales to the frame.
    const std::pair<std::uint8_t, KalCustomWindowBlock::ScaleToOption> codes[] = {
        {0, KalCustomWindowBlock::kScaleToFrame},      {1, KalCustomWindowBlock::kScaleToOpening},
        {2, KalCustomWindowBlock::kScaleToGlass},      {3, KalCustomWindowBlock::kScaleToFrame},
        {4, KalCustomWindowBlock::kScaleToGlassIndex}, {5, KalCustomWindowBlock::kScaleToFrame},
        {7, KalCustomWindowBlock::kScaleToFrame},      {0xF9, KalCustomWindowBlock::kScaleToOpening},
    };
    for (const auto& [code, option] : codes) {
        SCOPED_TRACE(code);
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        const KalCustomOpeningBlock base;
        ASSERT_EQ(base.pmfOutFields(&filer), Hosk::eOk);
        filer.writeInt16(70);
        filer.writeUInt8(code);
        filer.writeUInt8(3);
        filer.rewind();
        KalCustomWindowBlock block;
        ASSERT_EQ(block.pmfInFields(&filer), Hosk::eOk);
        EXPECT_EQ(block.scaleToOption(), option);
        EXPECT_EQ(block.componentIndex(), 3);
    }
    // Setting an option keeps the upper bits.
    KalCustomWindowBlock block;
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    const KalCustomOpeningBlock base;
    ASSERT_EQ(base.pmfOutFields(&filer), Hosk::eOk);
    filer.writeInt16(70);
    filer.writeUInt8(0xF9);
    filer.writeUInt8(0);
    filer.rewind();
    ASSERT_EQ(block.pmfInFields(&filer), Hosk::eOk);
    ASSERT_EQ(block.setScaleToOption(KalCustomWindowBlock::kScaleToGlassIndex), Hosk::eOk);
    EXPECT_EQ(block.scaleToByte(), 0xFC);
    ASSERT_EQ(block.setScaleToOption(KalCustomWindowBlock::kScaleToFrame), Hosk::eOk);
    EXPECT_EQ(block.scaleToByte(), 0xF8);

    // Copying from a block of another kind copies the common part and answers eInvalidInput.
    KalCustomOpeningBlock other;
    other.setFlipX(true);
    KalCustomWindowBlock copy;
    EXPECT_EQ(copy.copyFrom(&other), Hosk::eInvalidInput);
    EXPECT_TRUE(copy.flipX());
}

} // namespace
