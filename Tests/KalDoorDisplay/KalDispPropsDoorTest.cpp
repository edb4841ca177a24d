// The door display properties: their components and names, the switches, older stored versions and their
// upgrade, scaling and audit.
#include "KalComponentListRecord.h"
#include "KalDoorPlanFixture.h"

#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDbDispRepDoorPlan.h"
#include "KalDoorDisplay/KalDbDispRepDoorThresholdPlan.h"
#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpeningDisplay/KalDbDispPropsOpeningBase.h"

#include "Display/KalDispComp.h"
#include "Objects/KalImpArray.h"
#include "Objects/KalScaleInfo.h"
#include "Utils/KalClassDisplayName.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbPmfFiler.h"

using namespace KalDoorPlanTest;

namespace {

// The stored form of a door display properties object of an older version, up to its opening percent: the
// base's fields, the version, a main list of `components` new components, the flags and the percent.
void writeOlderRecord(ZyDbPmfFiler& filer, std::int16_t version, int components, std::uint8_t flags)
{
    const KalDbDispPropsOpeningBase base;
    ASSERT_EQ(base.pmfOutFields(&filer), Hosk::eOk);
    filer.writeInt16(version);
    writeComponentList(filer, L"KAL_DISPLAY_COMPONENTS", components);
    filer.writeUInt8(flags);
}

TEST(KalDispPropsDoor, NewPropertiesHaveTheirComponentsAndPlanOnesListThemAll)
{
    const KalDbDispPropsDoor fresh;
    for (const KalDispCompEnt* component :
         {fresh.doorProps(), fresh.frameProps(), fresh.stopProps(), fresh.glassProps()}) {
        ASSERT_NE(component, nullptr);
        EXPECT_TRUE(component->byMaterial() && component->byMaterialDisplay());
    }
    EXPECT_FALSE(fresh.swingProps()->byMaterial());
    ASSERT_NE(fresh.arrowProps(), nullptr);
    EXPECT_NE(fresh.swingPropsAboveCutPlane(), nullptr);
    EXPECT_NE(fresh.stopPropsBelowCutPlane(), nullptr);
    EXPECT_EQ(fresh.arrowHead(), 0.05);
    EXPECT_EQ(fresh.arrowOffset(), 0.1);
    std::vector<std::wstring> names;
    std::vector<const KalImpObj*> components;
    fresh.getDisplayComponents(names, components);
    // Without an owner only the five door components.
    EXPECT_EQ(names.size(), 5U);

    DoorScene scene;
    std::vector<std::wstring> planNames;
    scene.editDefaults<KalDbDispPropsDoor>(KalDbDispRepDoorPlan::desc(), [&](KalDbDispPropsDoor& properties) {
        std::vector<const KalImpObj*> listed;
        properties.getDisplayComponents(planNames, listed);
        // Set to the imperial standard of the registry.
        EXPECT_EQ(properties.arrowHead(), 3.0);
        EXPECT_EQ(properties.arrowOffset(), 6.0);
    });
    // The five, the arrow and four for each side of the cut plane.
    ASSERT_EQ(planNames.size(), 14U);
    EXPECT_EQ(planNames[5], KalDbDispPropsDoor::directionDispCompName());
    EXPECT_EQ(planNames[13], KalDbDispPropsDoor::swingBelowCutPlaneDispCompName());
}

TEST(KalDispPropsDoor, ADrawingMadeMetricGetsTheMetricArrowSizes)
{
    // The standard records are made while the drawing is built, so a drawing that is metric from the start
    // must give them the metric standard in millimetres, not the imperial one set metric afterwards.
    const DoorScene module;
    ZyDbDatabase metric(ZyDb::kMetric);
    EXPECT_EQ(metric.measurement(), ZyDb::kMetric);
    EXPECT_EQ(metric.insunits(), ZyDb::kUnitsMillimeters);
    const ZyDbObjectId representation = KalDispRepMgr::instance().getViewId(&metric, KalDbDispRepDoorPlan::desc());
    ZyDbObjectPointer<KalDbDispRep> plan(representation, ZyDb::kForRead);
    ASSERT_EQ(plan.openStatus(), Hosk::eOk);
    ZyDbObjectPointer<KalDbDispPropsDoor> properties(plan->defaultDisplayProps(), ZyDb::kForRead);
    ASSERT_EQ(properties.openStatus(), Hosk::eOk);
    EXPECT_EQ(properties->arrowHead(), 80.0);
    EXPECT_EQ(properties->arrowOffset(), 160.0);
}

TEST(KalDispPropsDoor, SwitchesSurviveSaveAndReopenAndModelPropertiesStoreNoCutPlaneLists)
{
    DoorScene scene;
    const ZyDbObjectId id = scene.add<KalDbDispPropsDoor>();
    scene.edit<KalDbDispPropsDoor>(id, [](KalDbDispPropsDoor& properties) {
        EXPECT_EQ(properties.setDrawSwingAsLine(true), Hosk::eOk);
        EXPECT_EQ(properties.setOverrideOpeningPercent(true), Hosk::eOk);
        EXPECT_EQ(properties.setOpeningPctOverride(75.0), Hosk::eOk);
        EXPECT_EQ(properties.setDisableMuntinsBlocks(true), Hosk::eOk);
        std::unique_ptr<KalMuntinsBlock> muntins = std::make_unique<KalMuntinsBlock>();
        EXPECT_EQ(properties.addMuntinsBlock(muntins), Hosk::eOk);
        EXPECT_EQ(properties.setOwnedByModelDispRep(true),
                  KalDbDispPropsDoor::kDrawSwingAsLine | KalDbDispPropsDoor::kOverrideOpeningPercent |
                      KalDbDispPropsDoor::kDisableMuntinsBlocks | KalDbDispPropsDoor::kOwnedByModelDispRep);
    });
    scene.saveAndReopen();
    const auto properties = scene.read<KalDbDispPropsDoor>(id);
    EXPECT_TRUE(properties->drawSwingAsLine());
    EXPECT_TRUE(properties->overrideOpeningPercent());
    EXPECT_FALSE(properties->reverseChevrons());
    EXPECT_TRUE(properties->disableMuntinsBlocks());
    EXPECT_EQ(properties->openingPctOverride(), 75.0);
    EXPECT_EQ(properties->muntinsBlockCount(), 1);
    EXPECT_EQ(properties->doorPropsAboveCutPlane(), nullptr);
    EXPECT_EQ(properties->swingPropsBelowCutPlane(), nullptr);
    EXPECT_NE(properties->arrowProps(), nullptr);
}

TEST(KalDispPropsDoor, OlderVersionsReadTheirPercentAndGetWhatTheyLacked)
{
    DoorScene scene;
    // Version 50 kept the percent in a byte and stored the rest as now.
    {
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        writeOlderRecord(filer, 50, 6, 0);
        filer.writeUInt8(75);
        KalImpArray muntins(L"KAL_MUNTINS_BLOCKS");
        ASSERT_EQ(muntins.pmfOutFields(&filer), Hosk::eOk);
        KalImpArray above(L"KAL_DISPLAY_COMPONENTS_ABOVE_CUT_PLANE");
        KalImpArray below(L"KAL_DISPLAY_COMPONENTS_BELOW_CUT_PLANE");
        ASSERT_EQ(above.pmfOutFields(&filer), Hosk::eOk);
        ASSERT_EQ(below.pmfOutFields(&filer), Hosk::eOk);
        filer.writeDouble(4.0);
        filer.writeDouble(8.0);
        filer.rewind();
        KalDbDispPropsDoor properties;
        ASSERT_EQ(properties.pmfInFields(&filer), Hosk::eOk);
        EXPECT_EQ(properties.openingPctOverride(), 75.0);
        EXPECT_EQ(properties.arrowHead(), 4.0);
        EXPECT_EQ(properties.arrowOffset(), 8.0);
        EXPECT_EQ(properties.doorPropsAboveCutPlane(), nullptr);
    }
    // Version 30 had five components and no arrow: the arrow comes invisible, with the registry's sizes, and
    // the material switches are allowed on the frame, stop, panel and glass.
    {
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        writeOlderRecord(filer, 30, 5, KalDbDispPropsDoor::kDrawSwingAsLine);
        filer.writeUInt8(20);
        filer.rewind();
        KalDbDispPropsDoor properties;
        ASSERT_EQ(properties.pmfInFields(&filer), Hosk::eOk);
        ASSERT_NE(properties.arrowProps(), nullptr);
        EXPECT_FALSE(properties.arrowProps()->isVisible());
        EXPECT_TRUE(properties.drawSwingAsLine());
        EXPECT_EQ(properties.openingPctOverride(), 20.0);
        EXPECT_EQ(properties.arrowHead(), 3.0);
        EXPECT_EQ(properties.arrowOffset(), 6.0);
        EXPECT_TRUE(properties.frameProps()->byMaterial());
        EXPECT_TRUE(properties.glassProps()->byMaterial());
        EXPECT_FALSE(properties.swingProps()->byMaterial());
    }
    // Version 0 and versions above the current one are refused.
    for (const std::int16_t version : {std::int16_t{0}, std::int16_t{71}}) {
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        writeOlderRecord(filer, version, 6, 0);
        filer.rewind();
        KalDbDispPropsDoor properties;
        EXPECT_EQ(properties.pmfInFields(&filer), Hosk::eVersionTooNew) << version;
    }
}

TEST(KalDispPropsDoor, ScalingAndAuditOfTheArrowHead)
{
    DoorScene scene;
    const ZyDbObjectId id = scene.add<KalDbDispPropsDoor>();
    scene.edit<KalDbDispPropsDoor>(id, [](KalDbDispPropsDoor& properties) {
        ZyGeMatrix3d stretch = ZyGeMatrix3d::kIdentity;
        stretch(0, 0) = -2.0;
        stretch(1, 1) = 3.0;
        EXPECT_EQ(properties.scaleBy(KalScaleInfo(stretch)), Hosk::eOk);
        EXPECT_DOUBLE_EQ(properties.arrowHead(), 0.1);
        EXPECT_DOUBLE_EQ(properties.arrowOffset(), 0.3);
        EXPECT_EQ(properties.scaleBy(KalScaleInfo(ZyGeMatrix3d::scaling(-10.0))), Hosk::eOk);
        ZyDbAuditInfo report(true);
        EXPECT_EQ(properties.audit(&report), Hosk::eOk);
        EXPECT_EQ(report.numErrors(), 0);
    });
    // Plan properties without cut-plane components are mended by the audit.
    scene.editDefaults<KalDbDispPropsDoor>(KalDbDispRepDoorPlan::desc(), [](KalDbDispPropsDoor& properties) {
        static_cast<void>(properties.setOwnedByModelDispRep(true));
        properties.deleteAboveAndBelowCutPlaneDisplayComponentsNotApplicable();
        ASSERT_EQ(properties.doorPropsAboveCutPlane(), nullptr);
        ZyDbAuditInfo report(true);
        EXPECT_EQ(properties.audit(&report), Hosk::eOk);
        EXPECT_EQ(report.numErrors(), 1);
        EXPECT_EQ(report.numFixes(), 1);
        EXPECT_NE(properties.swingPropsBelowCutPlane(), nullptr);
        EXPECT_FALSE(properties.ownedByModelDispRep());
    });
}

} // namespace

namespace {

TEST(KalDispPropsDoor, TheUpgradeGivesPlanPropertiesTheirCutPlaneComponentsAndOthersNone)
{
    DoorScene scene;
    scene.editDefaults<KalDbDispPropsDoor>(KalDbDispRepDoorPlan::desc(), [](KalDbDispPropsDoor& properties) {
        properties.addAboveAndBelowCutPlaneDisplayComponents();
        EXPECT_NE(properties.doorPropsAboveCutPlane(), nullptr);
        EXPECT_NE(properties.swingPropsBelowCutPlane(), nullptr);
    });
    const ZyDbObjectId unowned = scene.add<KalDbDispPropsDoor>();
    scene.edit<KalDbDispPropsDoor>(unowned, [](KalDbDispPropsDoor& properties) {
        properties.addAboveAndBelowCutPlaneDisplayComponents();
        EXPECT_EQ(properties.doorPropsAboveCutPlane(), nullptr);
        EXPECT_EQ(properties.swingPropsBelowCutPlane(), nullptr);
    });
}

} // namespace

namespace {

TEST(KalDispPropsDoor, TheCurrentAndTheFirstStoredFormsRoundTrip)
{
    DoorScene scene;
    // The current form, spelled out: the flags say swing as line and reversed chevrons, the override is 12.5
    // percent, no muntins, four components on each side of the cut plane, arrow head 4 and offset 8.
    ZyDbPmfFiler stored(ZyDb::kCopyFiler);
    const KalDbDispPropsOpeningBase base;
    ASSERT_EQ(base.pmfOutFields(&stored), Hosk::eOk);
    stored.writeInt16(70);
    writeComponentList(stored, L"KAL_DISPLAY_COMPONENTS", 6);
    stored.writeUInt8(KalDbDispPropsDoor::kDrawSwingAsLine | KalDbDispPropsDoor::kReverseChevrons);
    stored.writeDouble(12.5);
    writeComponentList(stored, L"KAL_MUNTINS_BLOCKS", 0);
    writeComponentList(stored, L"KAL_DISPLAY_COMPONENTS_ABOVE_CUT_PLANE", 4);
    writeComponentList(stored, L"KAL_DISPLAY_COMPONENTS_BELOW_CUT_PLANE", 4);
    stored.writeDouble(4.0);
    stored.writeDouble(8.0);
    stored.rewind();
    KalDbDispPropsDoor current;
    ASSERT_EQ(current.pmfInFields(&stored), Hosk::eOk);
    EXPECT_TRUE(stored.atEnd());
    EXPECT_TRUE(current.drawSwingAsLine());
    EXPECT_TRUE(current.reverseChevrons());
    EXPECT_FALSE(current.overrideOpeningPercent());
    EXPECT_EQ(current.openingPctOverride(), 12.5);
    EXPECT_NE(current.swingPropsBelowCutPlane(), nullptr);
    ZyDbPmfFiler written(ZyDb::kCopyFiler);
    ASSERT_EQ(current.pmfOutFields(&written), Hosk::eOk);
    stored.rewind();
    EXPECT_EQ(written.bytes(), stored.bytes());

    // The first form held four components and nothing more: the fifth comes from the drawing's defaults, the
    // arrow after it, invisible, with the registry's sizes.
    ZyDbPmfFiler first(ZyDb::kCopyFiler);
    ASSERT_EQ(base.pmfOutFields(&first), Hosk::eOk);
    first.writeInt16(1);
    writeComponentList(first, L"KAL_DISPLAY_COMPONENTS", 4);
    first.rewind();
    KalDbDispPropsDoor upgraded;
    ASSERT_EQ(upgraded.pmfInFields(&first), Hosk::eOk);
    EXPECT_TRUE(first.atEnd());
    ASSERT_NE(upgraded.glassProps(), nullptr);
    EXPECT_TRUE(upgraded.glassProps()->isVisible());
    ASSERT_NE(upgraded.arrowProps(), nullptr);
    EXPECT_FALSE(upgraded.arrowProps()->isVisible());
    EXPECT_EQ(upgraded.openingPctOverride(), 0.0);
    EXPECT_FALSE(upgraded.drawSwingAsLine());
    EXPECT_EQ(upgraded.arrowHead(), 3.0);
    EXPECT_EQ(upgraded.arrowOffset(), 6.0);
    // Stored again it takes the current form, which reads back to the same bytes.
    ZyDbPmfFiler again(ZyDb::kCopyFiler);
    ASSERT_EQ(upgraded.pmfOutFields(&again), Hosk::eOk);
    again.rewind();
    KalDbDispPropsDoor reread;
    ASSERT_EQ(reread.pmfInFields(&again), Hosk::eOk);
    EXPECT_TRUE(again.atEnd());
    ZyDbPmfFiler last(ZyDb::kCopyFiler);
    ASSERT_EQ(reread.pmfOutFields(&last), Hosk::eOk);
    again.rewind();
    EXPECT_EQ(last.bytes(), again.bytes());
}

TEST(KalDispPropsDoor, ADoorsPropertiesMayBeOverriddenOnTheDoorThenItsStyle)
{
    // Asked through the base representation, as the editor of overrides asks any representation.
    DoorScene scene;
    const ZyDbObjectId style = scene.standardStyle();
    const ZyDbObjectId door = scene.door(style);
    const ZyDbObjectId wall = scene.wall({0, 0, 0}, {120, 0, 0});
    const std::wstring doorName = Kal::classTypeToDisplayName(KalDbDoor::desc());
    const std::wstring styleName = Kal::classTypeToDisplayName(KalDbDoorStyle::desc());
    for (const ZyRxClass* representationClass : {KalDbDispRepDoorPlan::desc(), KalDbDispRepDoorThresholdPlan::desc()}) {
        const auto representation = scene.read<KalDbDispRep>(scene.representation(representationClass));
        ASSERT_NE(representation.object(), nullptr);
        const auto locations = [&](ZyDbObjectId object) {
            std::vector<ZyDbObjectId> ids;
            std::vector<std::wstring> names;
            representation->displayPropsLocations(scene.read<ZyDbObject>(object).object(), ids, names);
            EXPECT_EQ(ids.size(), names.size());
            return std::pair(ids, names);
        };
        EXPECT_EQ(locations(door), std::pair(std::vector{door, style}, std::vector{doorName, styleName}));
        EXPECT_EQ(locations(style), std::pair(std::vector{style}, std::vector{styleName}));
        EXPECT_TRUE(locations(wall).first.empty());
    }
}

} // namespace
