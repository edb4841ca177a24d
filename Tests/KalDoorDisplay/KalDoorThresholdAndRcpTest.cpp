// The threshold plan display and its properties, the reflected-ceiling display, the nominal door display
// properties and the door muntins block.
#include "KalComponentListRecord.h"
#include "KalDoorPlanFixture.h"

#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDbDispPropsDoorNominal.h"
#include "KalDoorDisplay/KalDbDispPropsDoorThresholdPlan.h"
#include "KalDoorDisplay/KalDbDispRepDoorPlan.h"
#include "KalDoorDisplay/KalDbDispRepDoorRcp.h"
#include "KalDoorDisplay/KalDbDispRepDoorThresholdPlan.h"
#include "KalDoorDisplay/KalDoorMuntinsBlock.h"
#include "KalOpeningDisplay/KalDbDispPropsOpeningBase.h"

#include "Display/KalDispComp.h"
#include "Objects/KalImpArray.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"

#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"

#include "ZyDbPmfFiler.h"

#include <set>

using namespace KalDoorPlanTest;

namespace {

// The representation class that the threshold tests draw and whose default properties they edit;
// naming it once keeps both uses on the same display.
const ZyRxClass* threshold()
{
    return KalDbDispRepDoorThresholdPlan::desc();
}

// The recorded lines in the door's own coordinates.
std::vector<KalRecording::Line> inDoorCoordinates(DoorScene& scene, ZyDbObjectId door, const KalRecording& stream)
{
    // The stream records points in the drawing's coordinates, so lines of an anchored door carry
    // its place along the wall. The inverse of the door's coordinate system takes that place away,
    // and expected points can be written from the door's own corner.
    const ZyGeMatrix3d toDoor = scene.read<KalDbDoor>(door)->getEcsInverse();
    std::vector<KalRecording::Line> lines = stream.lines;
    for (KalRecording::Line& line : lines) {
        line.start.transformBy(toDoor);
        line.end.transformBy(toDoor);
    }
    return lines;
}

// Traces threshold A with an extension of 2 and a depth of 1. The opening runs from x 0 to 40 and
// the wall face lies at y 5.5, half a unit beyond a frame 5 deep, so the outline reaches from -2
// to 42 and from 5.5 to 6.5.
TEST(KalDoorThreshold, ThresholdAStandsOutOfTheWallFaceBeyondTheFrame)
{
    DoorScene scene;
    const ZyDbObjectId wallId = scene.wall({0, 0, 0}, {120, 0, 0});
    const ZyDbObjectId door = scene.anchoredDoor(wallId, scene.standardStyle(), 40.0);
    // New properties are set to their standard: nothing shows.
    KalRecording hidden(scene.database());
    scene.draw(door, threshold(), hidden);
    EXPECT_TRUE(hidden.lines.empty());

    // The door is left alone; only the representation's default properties change, and the next
    // draw of the same door picks them up. ASSERT_EQ works here because the lambda returns void,
    // and a failure leaves the lambda, not the test.
    scene.editDefaults<KalDbDispPropsDoorThresholdPlan>(threshold(), [](KalDbDispPropsDoorThresholdPlan& properties) {
        ASSERT_EQ(properties.thresholdPropsA()->setIsVisible(true), Hosk::eOk);
        ASSERT_EQ(properties.setThresholdExtensionA(2.0), Hosk::eOk);
        ASSERT_EQ(properties.setThresholdDepthA(1.0), Hosk::eOk);
    });
    KalRecording stream(scene.database());
    scene.draw(door, threshold(), stream);
    const std::vector<KalRecording::Line> lines = inDoorCoordinates(scene, door, stream);
    // The count has to be asserted before the loop: with a fourth line, expected[index + 1] would
    // read past the four points.
    ASSERT_EQ(lines.size(), 3U);
    // Four corners in drawing order give three joined lines: out from the wall, along the front,
    // back to the wall. The fourth side, on the wall face itself, is not drawn.
    const ZyGePoint3d expected[] = {{-2, 5.5, 0}, {-2, 6.5, 0}, {42, 6.5, 0}, {42, 5.5, 0}};
    double length = 0.0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        EXPECT_TRUE(lines[index].start.isEqualTo(expected[index])) << index;
        EXPECT_TRUE(lines[index].end.isEqualTo(expected[index + 1])) << index;
        length += lines[index].start.distanceTo(lines[index].end);
    }
    // 1 out, 44 along (40 plus 2 at each end) and 1 back make 46.
    EXPECT_NEAR(length, 46.0, 1e-9);
}

// With depth and extension left at 0 the front of each threshold falls on its wall face, and the
// lines running out from the wall would have no length, so one line per side remains. Side A lies
// at y 5.5 and side B at -0.5, which puts the faces 6 apart.
TEST(KalDoorThreshold, WithNoSizesEachThresholdIsTheLineAlongItsWallFace)
{
    DoorScene scene;
    const ZyDbObjectId wallId = scene.wall({0, 0, 0}, {120, 0, 0});
    const ZyDbObjectId door = scene.anchoredDoor(wallId, scene.standardStyle(), 40.0);
    scene.editDefaults<KalDbDispPropsDoorThresholdPlan>(threshold(), [](KalDbDispPropsDoorThresholdPlan& properties) {
        ASSERT_EQ(properties.thresholdPropsA()->setIsVisible(true), Hosk::eOk);
        ASSERT_EQ(properties.thresholdPropsB()->setIsVisible(true), Hosk::eOk);
    });
    KalRecording stream(scene.database());
    scene.draw(door, threshold(), stream);
    const std::vector<KalRecording::Line> lines = inDoorCoordinates(scene, door, stream);
    // Across the rough opening on each face of the wall; the edges through the wall stay hidden.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_TRUE(lines[0].start.isEqualTo({0, 5.5, 0}));
    EXPECT_TRUE(lines[0].end.isEqualTo({40, 5.5, 0}));
    EXPECT_TRUE(lines[1].start.isEqualTo({0, -0.5, 0}));
    EXPECT_TRUE(lines[1].end.isEqualTo({40, -0.5, 0}));

    // A door in no wall: each threshold is its nosing alone, open towards the frame.
    const ZyDbObjectId free = scene.door(scene.standardStyle());
    // These edits add to the ones above: both sides stay visible and both extensions stay 0.
    // Without a wall the depths count from the frame's own faces, so A runs from y 5 to 6 and B
    // from 0 to -1.
    scene.editDefaults<KalDbDispPropsDoorThresholdPlan>(threshold(), [](KalDbDispPropsDoorThresholdPlan& properties) {
        ASSERT_EQ(properties.setThresholdDepthA(1.0), Hosk::eOk);
        ASSERT_EQ(properties.setThresholdDepthB(1.0), Hosk::eOk);
    });
    KalRecording alone(scene.database());
    scene.draw(free, threshold(), alone);
    // Three lines for each side: two running out from the frame and one along the front. The
    // points are compared as recorded, without inDoorCoordinates, which needs the free door's
    // coordinates to be the drawing's.
    EXPECT_EQ(alone.lines.size(), 6U);
    EXPECT_TRUE(alone.hasLine({0, 6, 0}, {40, 6, 0}));
    EXPECT_TRUE(alone.hasLine({0, -1, 0}, {40, -1, 0}));
    EXPECT_TRUE(alone.hasLine({0, 5, 0}, {0, 6, 0}));
}

// Scaling treats the two kinds of size apart: extensions follow the x factor and depths the y
// factor.
TEST(KalDoorThreshold, PropertiesScaleTheirSizesInADrawingAndKeepThemThroughSaving)
{
    DoorScene scene;
    const ZyDbObjectId id = scene.add<KalDbDispPropsDoorThresholdPlan>();
    scene.edit<KalDbDispPropsDoorThresholdPlan>(id, [&](KalDbDispPropsDoorThresholdPlan& properties) {
        ASSERT_EQ(properties.setThresholdExtensionA(1.0), Hosk::eOk);
        ASSERT_EQ(properties.setThresholdExtensionB(2.0), Hosk::eOk);
        ASSERT_EQ(properties.setThresholdDepthA(3.0), Hosk::eOk);
        ASSERT_EQ(properties.setThresholdDepthB(4.0), Hosk::eOk);
        // The y factor is negative, as in a mirrored drawing. Only its magnitude may count, or the
        // depths would turn negative: 3 becomes 9 and 4 becomes 12, while the extensions 1 and 2
        // double to 2 and 4.
        ZyGeMatrix3d stretch = ZyGeMatrix3d::kIdentity;
        stretch(0, 0) = 2.0;
        stretch(1, 1) = -3.0;
        ASSERT_EQ(properties.scaleBy(KalScaleInfo(stretch)), Hosk::eOk);
        EXPECT_DOUBLE_EQ(properties.thresholdExtensionA(), 2.0);
        EXPECT_DOUBLE_EQ(properties.thresholdExtensionB(), 4.0);
        EXPECT_DOUBLE_EQ(properties.thresholdDepthA(), 9.0);
        EXPECT_DOUBLE_EQ(properties.thresholdDepthB(), 12.0);
        ASSERT_EQ(properties.setRespectContainerCutPlane(true), Hosk::eOk);
    });
    scene.saveAndReopen();
    EXPECT_TRUE(scene.read<KalDbDispPropsDoorThresholdPlan>(id)->respectContainerCutPlane());
    // The stored depth is the scaled 12, not the 4 that was first set.
    EXPECT_DOUBLE_EQ(scene.read<KalDbDispPropsDoorThresholdPlan>(id)->thresholdDepthB(), 12.0);
}

TEST(KalDoorRcp, TheCeilingPlanShowsTheFrameUntilPanelAndSwingAreTurnedOn)
{
    DoorScene scene;
    const ZyDbObjectId door = scene.door(scene.standardStyle());
    const ZyRxClass* rcp = KalDbDispRepDoorRcp::desc();
    // Each names its own view.
    const auto viewName = [&](const ZyRxClass* representationClass) {
        KalRmCString name;
        scene.read<KalDbDispRep>(scene.representation(representationClass))->viewTypeDisplayName(name);
        return name.str();
    };
    KalRmCString ceilingName;
    KalDbDispRep::standardRepTypeName(4, ceilingName);
    EXPECT_EQ(viewName(rcp), ceilingName.str());
    EXPECT_NE(viewName(KalDbDispRepDoorPlan::desc()), ceilingName.str());
    EXPECT_FALSE(viewName(KalDbDispRepDoorThresholdPlan::desc()).empty());
    KalRecording ceiling(scene.database());
    scene.draw(door, rcp, ceiling);
    EXPECT_FALSE(ceiling.linesOf(KalDbDispPropsDoor::frameDispCompName()).empty());
    EXPECT_TRUE(ceiling.linesOf(KalDbDispPropsDoor::panelDispCompName()).empty());
    EXPECT_TRUE(ceiling.linesOf(KalDbDispPropsDoor::stopDispCompName()).empty());
    EXPECT_TRUE(ceiling.arcs.empty());

    // The expectations state what is visible before the edit, so the three components turned on
    // below are just those that separate this display from the plan's.
    scene.editDefaults<KalDbDispPropsDoor>(rcp, [](KalDbDispPropsDoor& properties) {
        EXPECT_TRUE(properties.frameProps()->isVisible());
        EXPECT_TRUE(properties.glassProps()->isVisible());
        EXPECT_TRUE(properties.arrowProps()->isVisible());
        for (KalDispCompEnt* component : {properties.doorProps(), properties.stopProps(), properties.swingProps()})
            ASSERT_EQ(component->setIsVisible(true), Hosk::eOk);
    });
    KalRecording turnedOn(scene.database());
    scene.draw(door, rcp, turnedOn);
    KalRecording plan(scene.database());
    scene.draw(door, KalDbDispRepDoorPlan::desc(), plan);
    // The sizes must agree before the loop indexes both lists. Lines are then compared by
    // position, so the two displays also have to draw their pieces in the same order.
    ASSERT_EQ(turnedOn.lines.size(), plan.lines.size());
    for (std::size_t index = 0; index < plan.lines.size(); ++index)
        EXPECT_TRUE(turnedOn.lines[index].start.isEqualTo(plan.lines[index].start)) << index;
    EXPECT_EQ(turnedOn.arcs.size(), plan.arcs.size());
}

TEST(KalDoorRcp, TheCeilingPlanShowsOnlyTheFrameAboveAndBelowTheCutPlaneToo)
{
    DoorScene scene;
    const ZyDbObjectId wallId = scene.wall({0, 0, 0}, {200, 0, 0}, 150.0);
    // The wall's plan properties stop following the configuration's cut plane and give their own
    // elevation of 42, so the outcome does not depend on the configuration's setting.
    scene.editDefaults<KalDbDispPropsWallPlan>(KalDbDispRepWallPlan::desc(), [](KalDbDispPropsWallPlan& properties) {
        ASSERT_EQ(properties.setUseConfigCutPlane(false), Hosk::eOk);
        ASSERT_EQ(properties.setCutPlaneElevation(42.0), Hosk::eOk);
    });
    // A door 84 high from the floor is cut at 42; one from 60 up lies above, one 30 high lies below.
    struct Case {
        double sill;
        double height;
        std::wstring frame;
    };
    // Sill and height place each door against the cut at 42: 0 to 84 spans it, 60 to 100 is wholly
    // above and 0 to 30 wholly below. Each case names the one frame component that may then
    // appear.
    const Case cases[] = {{0.0, 84.0, KalDbDispPropsDoor::frameDispCompName()},
                          {60.0, 40.0, KalDbDispPropsDoor::frameAboveCutPlaneDispCompName()},
                          {0.0, 30.0, KalDbDispPropsDoor::frameBelowCutPlaneDispCompName()}};
    for (const Case& each : cases) {
        // The sums 84, 100 and 30 differ, so the trace tells which case failed.
        SCOPED_TRACE(each.sill + each.height);
        const ZyDbObjectId door = scene.anchoredDoor(wallId, scene.standardStyle(), 20.0 + each.sill, each.sill);
        scene.edit<KalDbDoor>(door, [&](KalDbDoor& edited) { ASSERT_EQ(edited.setHeight(each.height), Hosk::eOk); });
        KalRecording ceiling(scene.database());
        // The wall's plan representation goes along with the door's own, because the cut plane set
        // above belongs to its properties.
        scene.draw(door, KalDbDispRepDoorRcp::desc(), ceiling, {KalDbDispRepWallPlan::desc()});
        // The two jambs, four sides each, and no panel, stop or swing.
        EXPECT_EQ(ceiling.linesOf(each.frame).size(), 8U);
        EXPECT_EQ(ceiling.lines.size(), 8U);
        EXPECT_TRUE(ceiling.arcs.empty());
    }
}

TEST(KalDispPropsDoorNominal, OlderVersionsGetTheArrowAndCutPlaneComponents)
{
    // Builds a record by hand in the order the reader takes it: the opening base's fields, then
    // the version, then one component list. It returns the status of reading, so the same lambda
    // serves for accepted and refused versions.
    const auto readVersion = [](std::int16_t version, KalDbDispPropsDoorNominal& properties) {
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        const KalDbDispPropsOpeningBase base;
        EXPECT_EQ(base.pmfOutFields(&filer), Hosk::eOk);
        filer.writeInt16(version);
        writeComponentList(filer, L"KAL_DISPLAY_COMPONENTS", 4);
        filer.rewind();
        return properties.pmfInFields(&filer);
    };
    DoorScene scene;
    KalDbDispPropsDoorNominal second;
    ASSERT_EQ(readVersion(2, second), Hosk::eOk);
    ASSERT_NE(second.arrowProps(), nullptr);
    std::vector<std::wstring> names;
    std::vector<const KalImpObj*> components;
    second.getDisplayComponents(names, components);
    // The record held only the main list, so the components for above and below the cut plane
    // among these ten were made while reading.
    EXPECT_EQ(names.size(), 10U);
    EXPECT_NE(second.framePropsBelowCutPlane(), nullptr);
    EXPECT_EQ(second.arrowHead(), 3.0);
    KalDbDispPropsDoorNominal tenth;
    // Version 10 is refused as too new although the next test reads 30, 50 and 70, so the accepted
    // numbers do not form one unbroken run.
    EXPECT_EQ(readVersion(10, tenth), Hosk::eVersionTooNew);

    // The three lists are kept whatever owns the properties, and no muntins are stored.
    const ZyDbObjectId id = scene.add<KalDbDispPropsDoorNominal>();
    scene.edit<KalDbDispPropsDoorNominal>(id, [](KalDbDispPropsDoorNominal& properties) {
        EXPECT_TRUE(properties.disableMuntinsBlocks());
        ASSERT_EQ(properties.setOpeningPctOverride(30.0), Hosk::eOk);
    });
    scene.saveAndReopen();
    const auto reopened = scene.read<KalDbDispPropsDoorNominal>(id);
    EXPECT_NE(reopened->swingPropsAboveCutPlane(), nullptr);
    EXPECT_EQ(reopened->openingPctOverride(), 30.0);
}

// Writes one record per layout and reads each back. The versions lie on both sides of the two
// changes: from 40 on there are three lists and arrow sizes, from 60 on the percent is a double.
TEST(KalDispPropsDoorNominal, FlagsAndPercentReadInTheLayoutOfTheirVersion)
{
    DoorScene scene;
    const std::uint8_t flags =
        KalDbDispPropsDoorNominal::kDrawSwingAsLine | KalDbDispPropsDoorNominal::kOverrideOpeningPercent;
    // Version 30: the main list, the flags and a byte percent. Version 50: the three lists first, the arrow
    // sizes after the percent. Version 70 as 50 with a double percent.
    for (const std::int16_t version : {std::int16_t{30}, std::int16_t{50}, std::int16_t{70}}) {
        SCOPED_TRACE(version);
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        const KalDbDispPropsOpeningBase base;
        ASSERT_EQ(base.pmfOutFields(&filer), Hosk::eOk);
        filer.writeInt16(version);
        writeComponentList(filer, L"KAL_DISPLAY_COMPONENTS", version < 40 ? 3 : 4);
        if (version >= 40) {
            writeComponentList(filer, L"KAL_DISPLAY_COMPONENTS_ABOVE_CUT_PLANE", 3);
            writeComponentList(filer, L"KAL_DISPLAY_COMPONENTS_BELOW_CUT_PLANE", 3);
        }
        filer.writeUInt8(flags);
        // The same 25 is one byte in versions 30 and 50 and a double in 70. A reader that picked
        // the wrong width would misread the percent and everything after it.
        if (version < 60) {
            filer.writeUInt8(25);
        } else {
            filer.writeDouble(25.0);
        }
        if (version >= 40) {
            filer.writeDouble(1.5);
            filer.writeDouble(2.5);
        }
        filer.rewind();
        KalDbDispPropsDoorNominal properties;
        ASSERT_EQ(properties.pmfInFields(&filer), Hosk::eOk);
        // Reaching the end shows that the reader took exactly the fields of this layout, with none
        // left over.
        EXPECT_TRUE(filer.atEnd());
        EXPECT_TRUE(properties.drawSwingAsLine());
        EXPECT_TRUE(properties.overrideOpeningPercent());
        EXPECT_EQ(properties.openingPctOverride(), 25.0);
        ASSERT_NE(properties.arrowProps(), nullptr);
        EXPECT_NE(properties.framePropsBelowCutPlane(), nullptr);
        // Before the arrow sizes were stored they come from the registry.
        EXPECT_EQ(properties.arrowHead(), version < 40 ? 3.0 : 1.5);
        // Writing produces the version 70 layout, so only that record can be compared byte for
        // byte; the older ones would come back with another version number and other fields.
        if (version == 70) {
            ZyDbPmfFiler written(ZyDb::kCopyFiler);
            ASSERT_EQ(properties.pmfOutFields(&written), Hosk::eOk);
            filer.rewind();
            EXPECT_EQ(written.bytes(), filer.bytes());
        }
    }
}

// Sends a block through a memory filer and back with each setting away from the standard, so that
// a value lost on the way would show.
TEST(KalDoorMuntinsBlock, KeepsItsFlagWordAndDoorStandard)
{
    DoorScene scene;
    KalDoorMuntinsBlock block;
    ASSERT_EQ(block.setAttachToComponent(KalMuntinsBlock::kIndexedComponent), Hosk::eOk);
    ASSERT_EQ(block.setComponentIndex(3), Hosk::eOk);
    ASSERT_EQ(block.setLitesPattern(KalMuntinsBlock::kRadial), Hosk::eOk);
    ASSERT_EQ(block.setComponentShape(KalMuntinsBlock::kHalfRoundShape), Hosk::eOk);
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    ASSERT_EQ(block.pmfOutFields(&filer), Hosk::eOk);
    filer.rewind();
    KalDoorMuntinsBlock read;
    ASSERT_EQ(read.pmfInFields(&filer), Hosk::eOk);
    EXPECT_EQ(read.attachToComponent(), KalMuntinsBlock::kIndexedComponent);
    EXPECT_EQ(read.flags(), block.flags());
    EXPECT_EQ(read.componentIndex(), 3);
    EXPECT_EQ(read.componentShape(), KalMuntinsBlock::kHalfRoundShape);
    KalSummaryInfo summary;
    ASSERT_EQ(read.summaryInfo(summary), Hosk::eOk);

    // Setting to standard has to undo what was read: the block goes from one numbered component
    // back to all of them.
    ASSERT_EQ(read.setToStandard(scene.database()), Hosk::eOk);
    EXPECT_EQ(read.attachToComponent(), KalMuntinsBlock::kAllComponents);
    const KalMuntinsBlock common;
    // A plain KalMuntinsBlock is refused as the source of a door's block.
    EXPECT_EQ(read.copyFrom(&common), Hosk::eInvalidInput);
}

} // namespace

namespace {

TEST(KalDoorThreshold, FollowingTheWallsCutPlaneChoosesTheThresholdsComponents)
{
    DoorScene scene;
    const ZyDbObjectId wallId = scene.wall({0, 0, 0}, {200, 0, 0}, 150.0);
    scene.editDefaults<KalDbDispPropsWallPlan>(KalDbDispRepWallPlan::desc(), [](KalDbDispPropsWallPlan& properties) {
        ASSERT_EQ(properties.setUseConfigCutPlane(false), Hosk::eOk);
        ASSERT_EQ(properties.setCutPlaneElevation(42.0), Hosk::eOk);
    });
    // All three components of side A are made visible, so what is recorded depends on the choice
    // by cut plane and not on visibility.
    scene.editDefaults<KalDbDispPropsDoorThresholdPlan>(threshold(), [](KalDbDispPropsDoorThresholdPlan& properties) {
        ASSERT_EQ(properties.setRespectContainerCutPlane(true), Hosk::eOk);
        for (KalDispCompEnt* component : {properties.thresholdPropsA(), properties.thresholdPropsAAboveCutPlane(),
                                          properties.thresholdPropsABelowCutPlane()})
            ASSERT_EQ(component->setIsVisible(true), Hosk::eOk);
    });
    // Draws a new door and returns the distinct component names of its lines. The set folds a
    // threshold's several lines into one name, and an empty set would show that nothing was drawn.
    const auto componentOf = [&](double sill, double height) {
        const ZyDbObjectId door = scene.anchoredDoor(wallId, scene.standardStyle(), 20.0 + sill, sill);
        scene.edit<KalDbDoor>(door, [&](KalDbDoor& edited) { ASSERT_EQ(edited.setHeight(height), Hosk::eOk); });
        KalRecording stream(scene.database());
        scene.draw(door, threshold(), stream, {KalDbDispRepWallPlan::desc()});
        std::set<std::string> names;
        for (const KalRecording::Line& line : stream.lines)
            names.insert(line.component);
        return names;
    };
    const auto only = [](const std::wstring& name) { return std::set<std::string>{KalRecording::narrow(name)}; };
    // With the cut at 42, a door from 0 to 84 is cut, one from 60 to 100 lies above and one from 0
    // to 30 below. Comparing whole sets also rejects a threshold drawn under two components at
    // once.
    EXPECT_EQ(componentOf(0.0, 84.0), only(KalDbDispPropsDoorThresholdPlan::thresholdPropsADispCompName()));
    EXPECT_EQ(componentOf(60.0, 40.0),
              only(KalDbDispPropsDoorThresholdPlan::thresholdPropsAAboveCutPlaneDispCompName()));
    EXPECT_EQ(componentOf(0.0, 30.0),
              only(KalDbDispPropsDoorThresholdPlan::thresholdPropsABelowCutPlaneDispCompName()));
}

} // namespace
