// Doors drawn in plan: the frame, stop, leaves, swings and arrows of each door type at its opening percent,
// the components chosen by the door's place against the cut plane, and the swing drawn as a line.
#include "KalDoorPlanFixture.h"
#include "KalSceneRecords.h"

#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDbDispRepDoorPlan.h"
#include "KalOpeningDisplay/KalCustomOpeningBlock.h"

#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"

#include "Display/KalGsMarkerScopes.h"
#include "Materials/KalDbMaterialDef.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbSymbolTable.h"
#include "ZyGiColorTable.h"

#include <numbers>
#include <set>
#include <tuple>

using namespace KalDoorPlanTest;

namespace {

// The class by which draw() and editDefaults() look up the plan representation in the drawing.
const ZyRxClass* plan()
{
    return KalDbDispRepDoorPlan::desc();
}

// Also fails for a component that drew no lines: boxOf() starts from a box turned inside out, with
// infinite limits, and only lines bring them in. Arcs do not count towards the box.
void expectBox(const KalRecording::Box& box, double minX, double maxX, double minY, double maxY)
{
    EXPECT_NEAR(box.minX, minX, 1e-9);
    EXPECT_NEAR(box.maxX, maxX, 1e-9);
    EXPECT_NEAR(box.minY, minY, 1e-9);
    EXPECT_NEAR(box.maxY, maxY, 1e-9);
}

// Gives the coordinates that most later tests build on. With a frame 2 wide around an opening of
// 36, x runs from 0 at the outside of the left jamb to 40 at the outside of the right one, and the
// opening from 2 to 38. The frame's depth runs from y = 0 to y = 5.
TEST(KalDoorPlan, ASingleDoorHalfOpenHasItsJambsStopsLeafAndQuarterSwing)
{
    DoorScene scene;
    const ZyDbObjectId id = scene.door(scene.standardStyle());
    KalRecording stream(scene.database());
    scene.draw(id, plan(), stream);

    expectBox(stream.boxOf(KalDbDispPropsDoor::frameDispCompName()), 0, 40, 0, 5);
    EXPECT_TRUE(stream.hasLine({2, 0, 0}, {2, 5, 0}));
    EXPECT_TRUE(stream.hasLine({38, 0, 0}, {38, 5, 0}));
    // Each stop stands 0.5 in from its jamb, from 2 to 2.5 and from 37.5 to 38. Its depth of 1.5
    // ends at y = 3, where the back of the closed leaf lies: 5 less the panel's 2.
    expectBox(stream.boxOf(KalDbDispPropsDoor::stopDispCompName()), 2, 38, 1.5, 3);
    EXPECT_TRUE(stream.hasLine({2.5, 1.5, 0}, {2.5, 3, 0}));
    EXPECT_TRUE(stream.hasLine({37.5, 1.5, 0}, {37.5, 3, 0}));
    // Half open is a quarter turn about the hinge at (2, 5). The leaf then stands square to the
    // wall, its thickness of 2 along x and its width of 36 along y, from 5 to 41.
    expectBox(stream.boxOf(KalDbDispPropsDoor::panelDispCompName()), 2, 4, 5, 41);

    // Asserted, because the checks below read the first arc.
    ASSERT_EQ(stream.arcs.size(), 1U);
    const ZyGiArc& swing = stream.arcs[0].arc;
    EXPECT_EQ(stream.arcs[0].component, KalRecording::narrow(KalDbDispPropsDoor::swingDispCompName()));
    EXPECT_NEAR(swing.radius, 36.0, kClose);
    EXPECT_TRUE(swing.center.isEqualTo({2, 5, 0}));
    // A quarter of the circle of radius 36: 2 * pi * 36 / 4 = 18 * pi.
    EXPECT_NEAR(swing.length(), 18.0 * std::numbers::pi, 1e-9);
    // From the closed leaf's tip to the open leaf's tip.
    EXPECT_TRUE(swing.startPoint().isEqualTo({38, 5, 0}));
    EXPECT_TRUE(swing.endPoint().isEqualTo({2, 41, 0}));
}

// Red can come only from the material made here, so the colour of a component's lines tells
// whether the material or the component's own properties decided it.
TEST(KalDoorPlan, AtTheCutTheFrameIsDrawnByItsMaterialAndNotAboveIt)
{
    DoorScene scene;
    constexpr std::int16_t kRed = 1;
    const ZyDbObjectId oak = scene.addWith<KalDbMaterialDef>([&](KalDbMaterialDef& material) {
        EXPECT_EQ(material.planLineworkPropsForWrite()->setIsInherited(false), Hosk::eOk);
        EXPECT_EQ(material.planLineworkPropsForWrite()->setColorIndex(kRed), Hosk::eOk);
    });
    const ZyDbObjectId style = scene.style(KalArch::kDoorSingle);
    scene.editStyle<KalDbDoorStyle>(style, [&](KalDbDoorStyle& edited) {
        // Only the frame gets the red material. The stop is drawn by its material too, and shows
        // that the colour does not spread to other parts.
        EXPECT_EQ(edited.doorStyleImp()->setMaterialComponents({KalImpDoorStyle::kFrameMaterial}, {oak}), Hosk::eOk);
    });
    scene.editDefaults<KalDbDispPropsDoor>(plan(), [](KalDbDispPropsDoor& properties) {
        // All three components get the same flags, so a difference in their colours can come only
        // from the material of the part or from the door's place against the cut plane.
        for (KalDispCompEnt* component :
             {properties.frameProps(), properties.stopProps(), properties.framePropsAboveCutPlane()}) {
            EXPECT_EQ(component->setByMaterial(true), Hosk::eOk);
            EXPECT_EQ(component->setByMaterialDisplay(true), Hosk::eOk);
        }
    });
    const auto colorsOf = [&](ZyDbObjectId door, const std::wstring& component) {
        KalRecording stream(scene.database());
        scene.draw(door, plan(), stream, {KalDbDispRepWallPlan::desc()});
        // A set, so that many lines of one colour leave a single entry, and a component with mixed
        // colours shows as more than one.
        std::set<std::tuple<int, int, int>> colors;
        for (const KalRecording::Line& line : stream.linesOf(component))
            colors.insert({line.color.red, line.color.green, line.color.blue});
        return colors;
    };
    const ZyGiColor red = ZyGiColorTable::color(kRed);
    const std::set<std::tuple<int, int, int>> redOnly{{red.red, red.green, red.blue}};
    // This door stands in no wall and is drawn with the components for the cut.
    const ZyDbObjectId cut = scene.door(style);
    EXPECT_EQ(colorsOf(cut, KalDbDispPropsDoor::frameDispCompName()), redOnly);
    // The stop is of the standard material, which leaves it its own appearance.
    const std::set<std::tuple<int, int, int>> stop = colorsOf(cut, KalDbDispPropsDoor::stopDispCompName());
    // Needed before the comparison, since the empty set of a stop that was not drawn would differ
    // from red as well.
    ASSERT_EQ(stop.size(), 1u);
    EXPECT_NE(stop, redOnly);

    // A door above the cut plane shows its frame in the above component's own appearance.
    const ZyDbObjectId wallId = scene.wall({0, 0, 0}, {200, 0, 0}, 150.0);
    scene.editDefaults<KalDbDispPropsWallPlan>(KalDbDispRepWallPlan::desc(), [](KalDbDispPropsWallPlan& properties) {
        ASSERT_EQ(properties.setUseConfigCutPlane(false), Hosk::eOk);
        ASSERT_EQ(properties.setCutPlaneElevation(42.0), Hosk::eOk);
        ASSERT_EQ(properties.setDisableAutomaticCutplanes(false), Hosk::eOk);
    });
    // The sill at 60 puts the door from 60 to 144, wholly above the cut at 42 and still within the
    // 150 high wall.
    const ZyDbObjectId above = scene.anchoredDoor(wallId, style, 60.0, 60.0);
    const std::set<std::tuple<int, int, int>> aboveColors =
        colorsOf(above, KalDbDispPropsDoor::frameAboveCutPlaneDispCompName());
    ASSERT_EQ(aboveColors.size(), 1u);
    EXPECT_NE(aboveColors, redOnly);
}

// The leaf width given is that of the leaf at the right jamb, and the left leaf takes the rest of
// the opening: 36 - 12 = 24.
TEST(KalDoorPlan, AnUnevenDoorHingesItsTwoLeavesAtOppositeJambs)
{
    DoorScene scene;
    const ZyDbObjectId style = scene.style(KalArch::kDoorUneven);
    KalRecording stream(scene.database());
    scene.draw(scene.door(style, 50.0, 12.0), plan(), stream);
    const std::vector<KalRecording::Line> panels = stream.linesOf(KalDbDispPropsDoor::panelDispCompName());
    // Four lines for each leaf, the left leaf's first. The split at index 4 below relies on both.
    ASSERT_EQ(panels.size(), 8U);
    KalRecording::Box left;
    KalRecording::Box right;
    // A leaf's four lines form a closed outline, so the start points alone give all its corners.
    for (std::size_t index = 0; index < panels.size(); ++index) {
        (index < 4 ? left : right).add(panels[index].start);
    }
    // Both leaves stand square to the wall from y = 5, so they reach 5 + 24 = 29 and 5 + 12 = 17.
    expectBox(left, 2, 4, 5, 29);
    expectBox(right, 36, 38, 5, 17);
    ASSERT_EQ(stream.arcs.size(), 2U);
    EXPECT_NEAR(stream.arcs[0].arc.radius, 24.0, kClose);
    EXPECT_TRUE(stream.arcs[0].arc.center.isEqualTo({2, 5, 0}));
    EXPECT_NEAR(stream.arcs[1].arc.radius, 12.0, kClose);
    EXPECT_TRUE(stream.arcs[1].arc.center.isEqualTo({38, 5, 0}));
    EXPECT_TRUE(stream.arcs[1].arc.endPoint().isEqualTo({38, 17, 0}));

    // With a leaf as wide as the door it is the single door.
    KalRecording whole(scene.database());
    // A leaf width of 36 leaves 36 - 36 = 0 for the other leaf, which must vanish and not be drawn
    // as an outline without width.
    scene.draw(scene.door(style, 50.0, 36.0), plan(), whole);
    KalRecording single(scene.database());
    scene.draw(scene.door(scene.standardStyle(), 50.0), plan(), single);
    // The loop reads both lists by one index, so the lengths have to agree first. The lines must
    // also come in the same order and direction.
    ASSERT_EQ(whole.lines.size(), single.lines.size());
    for (std::size_t index = 0; index < whole.lines.size(); ++index) {
        EXPECT_TRUE(whole.lines[index].start.isEqualTo(single.lines[index].start));
        EXPECT_TRUE(whole.lines[index].end.isEqualTo(single.lines[index].end));
    }
    EXPECT_EQ(whole.arcs.size(), single.arcs.size());
}

TEST(KalDoorPlan, EachTypeDrawsItsOwnSymbol)
{
    // Swing arcs at 50 percent, and whether the type draws stops.
    struct Case {
        KalArch::DoorType type;
        std::size_t arcs;
        bool stops;
    };
    // Kept in the order of the door types' numbers, custom first, because the pictures are later
    // looked up by type.
    const Case cases[] = {
        {KalArch::kDoorCustom, 1, true},          {KalArch::kDoorSingle, 1, true},
        {KalArch::kDoorDouble, 2, true},          {KalArch::kDoorSingleDhung, 2, false},
        {KalArch::kDoorDoubleDhung, 4, false},    {KalArch::kDoorDoubleOpposing, 2, false},
        {KalArch::kDoorUneven, 2, true},          {KalArch::kDoorUnevenDhung, 4, false},
        {KalArch::kDoorUnevenOpposing, 2, false}, {KalArch::kDoorBifold, 0, true},
        {KalArch::kDoorBifoldDouble, 0, true},    {KalArch::kDoorPocket, 0, false},
        {KalArch::kDoorDoublePocket, 0, false},   {KalArch::kDoorSlidingDouble, 0, false},
        {KalArch::kDoorSlidingTriple, 0, false},  {KalArch::kDoorOverhead, 0, false},
        {KalArch::kDoorRevolving, 1, false},      {KalArch::kDoorPassThrough, 0, false},
        {KalArch::kDoorAccordion, 0, true},       {KalArch::kDoorPanel, 0, true},
        {KalArch::kDoorCommunicating, 2, true},
    };
    DoorScene scene;
    std::vector<std::vector<KalRecording::Line>> pictures;
    for (const Case& test : cases) {
        KalRecording stream(scene.database());
        scene.draw(scene.door(scene.style(test.type)), plan(), stream);
        EXPECT_EQ(stream.arcs.size(), test.arcs) << test.type;
        EXPECT_EQ(!stream.linesOf(KalDbDispPropsDoor::stopDispCompName()).empty(), test.stops) << test.type;
        // Two jambs of four lines each, whatever the type draws between them.
        EXPECT_EQ(stream.linesOf(KalDbDispPropsDoor::frameDispCompName()).size(), 8U) << test.type;
        pictures.push_back(stream.lines);
    }
    // The custom type is drawn as a single door; every other pair differs.
    const auto same = [](const std::vector<KalRecording::Line>& one, const std::vector<KalRecording::Line>& other) {
        // Compares lines one by one in the order drawn. Arcs and component names are not looked
        // at, so two types that differed only in their arcs would count as the same.
        if (one.size() != other.size())
            return false;
        for (std::size_t index = 0; index < one.size(); ++index)
            if (!one[index].start.isEqualTo(other[index].start) || !one[index].end.isEqualTo(other[index].end))
                return false;
        return true;
    };
    EXPECT_TRUE(same(pictures[KalArch::kDoorCustom], pictures[KalArch::kDoorSingle]));
    // Starts at 1 to leave out the custom type, which equals the single door. The other 20 types
    // make 190 pairs.
    for (std::size_t one = 1; one < pictures.size(); ++one)
        for (std::size_t other = one + 1; other < pictures.size(); ++other)
            EXPECT_FALSE(same(pictures[one], pictures[other])) << one << " and " << other;
}

} // namespace

namespace {

// One wall holds both doors, so they share its cut plane at 42 and only their sills decide which
// group of components each is drawn with.
TEST(KalDoorPlan, TheWallsOwnCutPlaneChoosesTheComponentsAndTheDoorLiesOnTheWallsBase)
{
    DoorScene scene;
    const ZyDbObjectId wallId = scene.wall({0, 0, 0}, {120, 0, 0}, 150.0);
    scene.editDefaults<KalDbDispPropsWallPlan>(KalDbDispRepWallPlan::desc(), [](KalDbDispPropsWallPlan& properties) {
        ASSERT_EQ(properties.setUseConfigCutPlane(false), Hosk::eOk);
        ASSERT_EQ(properties.setCutPlaneElevation(42.0), Hosk::eOk);
        ASSERT_EQ(properties.setDisableAutomaticCutplanes(false), Hosk::eOk);
    });
    // From 30 to 114, so the cut at 42 passes through this door; the next one stands from 60 to
    // 144, above it. Along the wall they take 20 to 56 and 70 to 106 and do not overlap.
    const ZyDbObjectId cut = scene.anchoredDoor(wallId, scene.standardStyle(), 20.0, 30.0);
    const ZyDbObjectId above = scene.anchoredDoor(wallId, scene.standardStyle(), 70.0, 60.0);
    const auto components = [&](ZyDbObjectId door) {
        KalRecording stream(scene.database());
        // The cut elevation is kept in the wall plan's display properties, so that representation
        // has to be in the view set for the door to find it.
        scene.draw(door, plan(), stream, {KalDbDispRepWallPlan::desc()});
        std::set<std::string> names;
        for (const KalRecording::Line& line : stream.lines) {
            names.insert(line.component);
            // The sills are 30 and 60 up, yet the plan is drawn at the wall's base, z = 0, for
            // both doors.
            EXPECT_NEAR(line.start.z, 0.0, 1e-9);
            EXPECT_NEAR(line.end.z, 0.0, 1e-9);
        }
        for (const KalRecording::Arc& arc : stream.arcs) {
            names.insert(arc.component);
            EXPECT_NEAR(arc.arc.center.z, 0.0, 1e-9);
        }
        return names;
    };
    const auto named = [](std::initializer_list<std::wstring> names) {
        std::set<std::string> set;
        for (const std::wstring& name : names)
            set.insert(KalRecording::narrow(name));
        return set;
    };
    // The whole sets are compared, so even one line or arc under a component of the other group
    // fails the test.
    EXPECT_EQ(components(cut),
              named({KalDbDispPropsDoor::frameDispCompName(), KalDbDispPropsDoor::stopDispCompName(),
                     KalDbDispPropsDoor::panelDispCompName(), KalDbDispPropsDoor::swingDispCompName()}));
    EXPECT_EQ(components(above), named({KalDbDispPropsDoor::frameAboveCutPlaneDispCompName(),
                                        KalDbDispPropsDoor::stopAboveCutPlaneDispCompName(),
                                        KalDbDispPropsDoor::panelAboveCutPlaneDispCompName(),
                                        KalDbDispPropsDoor::swingAboveCutPlaneDispCompName()}));
}

// Uses the door of the first test, whose swing is an arc from (38, 5) to (2, 41). The line must
// replace that arc, not come in addition to it.
TEST(KalDoorPlan, SwingsAsLinesEndAtTheOpenLeafsFace)
{
    DoorScene scene;
    scene.editDefaults<KalDbDispPropsDoor>(
        plan(), [](KalDbDispPropsDoor& properties) { ASSERT_EQ(properties.setDrawSwingAsLine(true), Hosk::eOk); });
    KalRecording stream(scene.database());
    scene.draw(scene.door(scene.standardStyle()), plan(), stream);
    EXPECT_TRUE(stream.arcs.empty());
    const std::vector<KalRecording::Line> swing = stream.linesOf(KalDbDispPropsDoor::swingDispCompName());
    ASSERT_EQ(swing.size(), 1U);
    // From the closed leaf's tip to the open leaf's tip moved by the panel thickness, square to the leaf.
    EXPECT_TRUE(swing[0].start.isEqualTo({38, 5, 0}));
    // The open leaf's tip is at (2, 41) on the hinge side, and the panel's thickness of 2 moves
    // the end to x = 4.
    EXPECT_TRUE(swing[0].end.isEqualTo({4, 41, 0}));
}

TEST(KalDoorPlan, ADoubleActingDoorSwingsBothWaysWithAHingeLine)
{
    DoorScene scene;
    const ZyDbObjectId style = scene.style(KalArch::kDoorSingleDhung);
    KalRecording stream(scene.database());
    scene.draw(scene.door(style), plan(), stream);
    // The hinge lies half a frame and one leaf in, at y = 4.5, the leaf between 2.5 and 4.5; the swing opens
    // towards +y and its mirror in y = 4.5 towards -y, with a line from the hinge to the mirrored swing's end.
    ASSERT_EQ(stream.arcs.size(), 2U);
    // The numbers come from the standard sizes: half the frame's depth and one leaf make 2.5 + 2 =
    // 4.5. The leaf is 36 wide, so the swings end at 4.5 + 36 = 40.5 and 4.5 - 36 = -31.5.
    EXPECT_TRUE(stream.arcs[0].arc.center.isEqualTo({2, 4.5, 0}));
    EXPECT_TRUE(stream.arcs[0].arc.endPoint().isEqualTo({2, 40.5, 0}));
    EXPECT_TRUE(stream.arcs[1].arc.center.isEqualTo({2, 4.5, 0}));
    EXPECT_TRUE(stream.arcs[1].arc.endPoint().isEqualTo({2, -31.5, 0}));
    const std::vector<KalRecording::Line> swingLines = stream.linesOf(KalDbDispPropsDoor::swingDispCompName());
    ASSERT_EQ(swingLines.size(), 1U);
    EXPECT_TRUE(swingLines[0].start.isEqualTo({2, 4.5, 0}));
    EXPECT_TRUE(swingLines[0].end.isEqualTo({2, -31.5, 0}));
    // A leaf that passes through the frame both ways leaves no place for a stop.
    EXPECT_TRUE(stream.linesOf(KalDbDispPropsDoor::stopDispCompName()).empty());
}

TEST(KalDoorPlan, FrameAndLeafEdgeCases)
{
    DoorScene scene;
    const ZyDbObjectId style = scene.style(KalArch::kDoorSingle);
    scene.editStyle<KalDbDoorStyle>(style, [](KalDbDoorStyle& edited) {
        // Negative widths are accepted by the style and put the jambs on the other side of the
        // opening's edge, where a positive width would shift the opening to the right.
        ASSERT_EQ(edited.setFrameWidth(-2.0), Hosk::eOk);
        ASSERT_EQ(edited.setStopWidth(0.0), Hosk::eOk);
    });
    const ZyDbObjectId door = scene.addWith<KalDbDoor>([&](KalDbDoor& made) {
        ASSERT_EQ(made.setStyleId(style), Hosk::eOk);
        ASSERT_EQ(made.setWidth(30.0), Hosk::eOk);
        ASSERT_EQ(made.setHeight(84.0), Hosk::eOk);
        ASSERT_EQ(made.setOpenPercent(0.0), Hosk::eOk);
    });
    KalRecording stream(scene.database());
    scene.draw(door, plan(), stream);
    // A negative frame stands outside the opening, which starts at 0; no stop without a width; the leaf lies
    // closed across the opening against the frame's face; closed, nothing swings.
    expectBox(stream.boxOf(KalDbDispPropsDoor::frameDispCompName()), -2, 32, 0, 5);
    // The 30 wide opening keeps 0 to 30, with the jambs from -2 to 0 and from 30 to 32.
    EXPECT_TRUE(stream.hasLine({0, 0, 0}, {0, 5, 0}));
    EXPECT_TRUE(stream.hasLine({30, 0, 0}, {30, 5, 0}));
    EXPECT_TRUE(stream.linesOf(KalDbDispPropsDoor::stopDispCompName()).empty());
    const std::vector<KalRecording::Line> leaf = stream.linesOf(KalDbDispPropsDoor::panelDispCompName());
    ASSERT_EQ(leaf.size(), 4U);
    // Closed, the leaf fills the full 30 of the opening and its 2 of thickness end at the frame's
    // face: y from 3 to 5.
    expectBox(stream.boxOf(KalDbDispPropsDoor::panelDispCompName()), 0, 30, 3, 5);
    EXPECT_TRUE(stream.arcs.empty());
}

TEST(KalDoorPlan, ADoorStoringItsRoughSizeDrawsAsTheNominalOne)
{
    DoorScene scene;
    const ZyDbObjectId nominal = scene.door(scene.standardStyle());
    const ZyDbObjectId rough = scene.addWith<KalDbDoor>([&](KalDbDoor& made) {
        ASSERT_EQ(made.setStyleId(scene.standardStyle()), Hosk::eOk);
        // Switched on before the sizes are given, so that the 40 and 86 below are taken as rough
        // ones.
        ASSERT_EQ(made.setStoringRoughDimensions(true), Hosk::eOk);
        // The rough size takes in the frame, 2 at each jamb and 2 at the head: 36 + 2 + 2 = 40 and
        // 84 + 2 = 86.
        ASSERT_EQ(made.setWidth(40.0), Hosk::eOk);
        ASSERT_EQ(made.setHeight(86.0), Hosk::eOk);
        ASSERT_EQ(made.setOpenPercent(50.0), Hosk::eOk);
    });
    KalRecording one(scene.database());
    scene.draw(nominal, plan(), one);
    KalRecording other(scene.database());
    scene.draw(rough, plan(), other);
    ASSERT_EQ(one.lines.size(), other.lines.size());
    for (std::size_t index = 0; index < one.lines.size(); ++index) {
        EXPECT_TRUE(one.lines[index].start.isEqualTo(other.lines[index].start)) << index;
        EXPECT_TRUE(one.lines[index].end.isEqualTo(other.lines[index].end)) << index;
    }
    ASSERT_EQ(other.arcs.size(), 1U);
    // A radius of 40 would mean that the stored width was used without taking off the jambs.
    EXPECT_NEAR(other.arcs[0].arc.radius, 36.0, kClose);
}

TEST(KalDoorPlan, ADoorWhoseStyleIsGoneDrawsItsBrokenSymbol)
{
    DoorScene scene;
    const ZyDbObjectId style = scene.style(KalArch::kDoorSingle);
    const ZyDbObjectId door = scene.door(style, 50.0);
    // The door goes on holding the id of its style after the style is erased.
    scene.edit<KalDbDoorStyle>(style, [](KalDbDoorStyle& doomed) { ASSERT_EQ(doomed.erase(), Hosk::eOk); });
    KalRecording stream(scene.database());
    // The broken symbol is for editing, so the stream has to ask for editor symbols.
    stream.editorSymbols = true;
    scene.draw(door, plan(), stream);
    // The leaf of the door's width swung open by its percent, then the standard sign.
    ASSERT_EQ(stream.arcs.size(), 1U);
    EXPECT_NEAR(stream.arcs[0].arc.radius, 36.0, kClose);
    // Without a style there is no frame to step in from, so the leaf is a single line that starts
    // at the door's origin and not at (2, 5). Half open, it runs 36 along y.
    EXPECT_TRUE(stream.hasLine({0, 0, 0}, {0, 36, 0}));
    // More than the leaf's one line, so the sign was drawn as well.
    EXPECT_GT(stream.lines.size(), 1U);
}

} // namespace

namespace {

TEST(KalDoorPlan, CustomBlocksFitTheFrameOrTheOpeningAndOthersAreNotDrawnInPlan)
{
    DoorScene scene;
    // The line is 100 long, unlike any size of the door, so a block drawn without fitting would
    // stand out.
    const ZyDbObjectId blockId = KalSceneRecords::addLineBlock(scene.database(), L"Door Block", {0, 0, 0}, {100, 0, 0});
    scene.editDefaults<KalDbDispPropsDoor>(plan(), [&](KalDbDispPropsDoor& properties) {
        const auto add = [&](std::unique_ptr<KalCustomOpeningBlock> block) {
            ASSERT_EQ(block->setBlockId(blockId), Hosk::eOk);
            block->setScaleToFitX(true);
            ASSERT_EQ(properties.addCustomBlock(block), Hosk::eOk);
        };
        // One block for each choice of what to fit to. The frame scales the line from 100 to 40,
        // the opening from 100 to 36.
        for (const auto option : {KalCustomDoorBlock::kScaleToFrame, KalCustomDoorBlock::kScaleToOpening,
                                  KalCustomDoorBlock::kScaleToLeaf}) {
            auto block = std::make_unique<KalCustomDoorBlock>();
            block->setScaleToOption(option);
            add(std::move(block));
        }
        add(std::make_unique<KalCustomOpeningBlock>());
    });
    KalRecording stream(scene.database());
    // Drawn closed, so that the leaf lies from y = 3 to 5 and no long line of the door itself
    // falls on y = 0, where the blocks are.
    scene.draw(scene.door(scene.standardStyle(), 0.0), plan(), stream);
    // The frame's block spans both jambs, the opening's the width between them; the leaf's and the plain
    // opening block are not drawn.
    EXPECT_TRUE(stream.hasLine({0, 0, 0}, {40, 0, 0}));
    EXPECT_TRUE(stream.hasLine({2, 0, 0}, {38, 0, 0}));
    std::size_t blockLines = 0;
    for (const KalRecording::Line& line : stream.lines) {
        // The jambs have lines on y = 0 too, but those are only as long as the frame is wide, 2. A
        // length above 5 therefore picks out the block lines.
        const bool ofBlock = line.start.y == 0.0 && line.end.y == 0.0 && line.start.distanceTo(line.end) > 5.0;
        blockLines += ofBlock ? 1 : 0;
        // A picked block line leads back to the custom block; the door's own lines carry no such tag.
        const bool tagged =
            !line.tags.empty() && line.tags.front().kind == static_cast<std::int32_t>(KalGsMarkerTagKind::kCustomBlock);
        EXPECT_EQ(tagged, ofBlock) << line.start.x << "," << line.start.y << " " << line.end.x << "," << line.end.y;
    }
    // The loop checks tags on whatever lines there are, so the count is needed to show that
    // exactly the two fitted blocks were drawn.
    EXPECT_EQ(blockLines, 2U);
}

} // namespace

namespace {

TEST(KalDoorPlan, ADoorWhoseRoughSizeLeavesNoOpeningShowsOnlyItsBrokenSymbol)
{
    DoorScene scene;
    // 3 wide outside a frame 2 wide on each side: nothing is left between the jambs.
    const ZyDbObjectId door = scene.addWith<KalDbDoor>([&](KalDbDoor& made) {
        ASSERT_EQ(made.setStyleId(scene.standardStyle()), Hosk::eOk);
        ASSERT_EQ(made.setStoringRoughDimensions(true), Hosk::eOk);
        // 3 - 2 * 2 = -1, so the opening's width would be negative.
        ASSERT_EQ(made.setWidth(3.0), Hosk::eOk);
        ASSERT_EQ(made.setHeight(86.0), Hosk::eOk);
        ASSERT_EQ(made.setOpenPercent(0.0), Hosk::eOk);
    });
    KalRecording plain(scene.database());
    scene.draw(door, plan(), plain);
    // A stream without editor symbols gets no lines at all, not even the frame.
    EXPECT_TRUE(plain.lines.empty());
    KalRecording editing(scene.database());
    editing.editorSymbols = true;
    scene.draw(door, plan(), editing);
    // The closed leaf along x of the stored width, then the standard sign.
    EXPECT_TRUE(editing.hasLine({0, 0, 0}, {3, 0, 0}));
    // Asking for editor symbols adds the symbol alone and does not bring back the frame.
    EXPECT_TRUE(editing.linesOf(KalDbDispPropsDoor::frameDispCompName()).empty());
    EXPECT_GT(editing.lines.size(), 1U);
}

} // namespace
