// Walls that close in a drawing clean up with each other through the drawing's wall system manager, and stay
// cleaned up through erasure, undo and redo.
#include "KalWallSystemScene.h"

#include "KalDoor/KalDbDoor.h"
#include "KalLayeredStyle.h"
#include "KalShownPlan.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "ZyDbEditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr double kAreaTolerance = 1e-6;

TEST(WallSystemClose, AnLAndATAndAnXCleanUpAsTheirWallsClose)
{
    {
        KalWallSystemScene walls;
        const ZyDbObjectId first = walls.wall({0, 0, 0}, {100, 0, 0});
        const ZyDbObjectId second = walls.wall({100, 0, 0}, {100, 80, 0});
        EXPECT_EQ(walls.wsm()->graphCount(), 1);
        EXPECT_EQ(walls.sectionCount(), 2);
        EXPECT_EQ(walls.jointCount(), 3);
        EXPECT_NEAR(walls.planArea(first), 600.0, kAreaTolerance);
        EXPECT_NEAR(walls.planArea(second), 480.0, kAreaTolerance);
        EXPECT_NEAR(walls.visibleLength(first) + walls.visibleLength(second), 372.0, kAreaTolerance);
    }
    for (const bool barFirst : {true, false}) {
        KalWallSystemScene walls;
        ZyDbObjectId bar;
        ZyDbObjectId stem;
        if (barFirst) {
            bar = walls.wall({0, 0, 0}, {200, 0, 0});
            stem = walls.wall({100, 0, 0}, {100, 80, 0});
        } else {
            stem = walls.wall({100, 0, 0}, {100, 80, 0});
            bar = walls.wall({0, 0, 0}, {200, 0, 0});
        }
        EXPECT_EQ(walls.sectionCount(), 3) << barFirst;
        EXPECT_EQ(walls.jointCount(), 4) << barFirst;
        EXPECT_NEAR(walls.unitedArea({bar, stem}), 1662.0, kAreaTolerance) << barFirst;
        EXPECT_NEAR(walls.planArea(bar) + walls.planArea(stem), 1662.0, kAreaTolerance) << barFirst;
    }
    {
        KalWallSystemScene walls;
        const ZyDbObjectId first = walls.wall({0, 0, 0}, {200, 0, 0});
        const ZyDbObjectId second = walls.wall({100, -100, 0}, {100, 100, 0});
        EXPECT_EQ(walls.sectionCount(), 4);
        EXPECT_EQ(walls.jointCount(), 5);
        EXPECT_NEAR(walls.unitedArea({first, second}), 2364.0, kAreaTolerance);
    }
}

TEST(WallSystemClose, AWallHeldOpenWhileANeighbourClosesStillBringsItsChangeToTheCleanup)
{
    // The L's first wall is held open for write and lowered to 60; meanwhile the second is raised to 100 and
    // closed, which cleans the joint and redraws the first. The first's own close must still hand its new
    // height to the cleanup: at 80 the second then stands alone with two square ends, and its visible edges are
    // its two sides of 80 and both caps of 6 (mitred against a first wall still thought to stand there, they
    // would be 83 + 77 + 6).
    KalWallSystemScene walls;
    const ZyDbObjectId first = walls.wall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId second = walls.wall({100, 0, 0}, {100, 80, 0});
    walls.database()->beginUndoStep();
    {
        ZyDbObjectPointer<KalDbWall> held(first, ZyDb::kForWrite);
        ASSERT_EQ(held.openStatus(), Hosk::eOk);
        ASSERT_EQ(held->setBaseHeight(60.0), Hosk::eOk);
        ZyDbObjectPointer<KalDbWall> neighbour(second, ZyDb::kForWrite);
        ASSERT_EQ(neighbour.openStatus(), Hosk::eOk);
        ASSERT_EQ(neighbour->setBaseHeight(100.0), Hosk::eOk);
        ASSERT_EQ(neighbour.close(), Hosk::eOk);
    }
    walls.database()->endUndoStep();
    constexpr double kAboveTheFirst = 80.0;
    constexpr double kAlone = 80.0 + 80.0 + 6.0 + 6.0;
    EXPECT_NEAR(KalWallPlanMeasures::visibleLength(walls.scene(), second, kAboveTheFirst), kAlone, kAreaTolerance);
    walls.scene().saveAndReopen();
    EXPECT_NEAR(KalWallPlanMeasures::visibleLength(walls.scene(), second, kAboveTheFirst), kAlone, kAreaTolerance);
}

// A cavity bar from (-3000,0) to (3000,0), a cavity wall on its brick leaving (0,0) at 12 degrees, 1500 long, and a
// door in the bar 3100 along it, 300 wide, of the given height.
struct TeeBesideADoor {
    KalWallSystemScene walls;
    ZyDbObjectId bar;
    ZyDbObjectId stem;
    ZyDbObjectId door;
    explicit TeeBesideADoor(double doorHeight, double doorAlong = 3100.0)
    {
        KalScene& scene = walls.scene();
        const ZyDbObjectId cavity = addLayeredStyle(
            scene, {{-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}});
        const ZyDbObjectId reversed = addLayeredStyle(
            scene, {{-102.5, 102.5, 700}, {-202.5, 100.0, 800}, {-302.5, 100.0, 300}, {-315.0, 12.5, 1200}});
        const double radians = 12.0 * std::numbers::pi / 180.0;
        bar = walls.wall({-3000, 0, 0}, {3000, 0, 0});
        stem = walls.wall({0, 0, 0}, {1500.0 * std::cos(radians), 1500.0 * std::sin(radians), 0});
        scene.edit<KalDbWall>(bar, [&](KalDbWall& wall) { EXPECT_EQ(wall.wallImp()->setStyleId(cavity), Hosk::eOk); });
        scene.edit<KalDbWall>(stem,
                              [&](KalDbWall& wall) { EXPECT_EQ(wall.wallImp()->setStyleId(reversed), Hosk::eOk); });
        door = KalWallSystemScene::doorIn(scene, bar, 300.0, doorHeight, doorAlong);
    }
    void widenDoor(double width)
    {
        walls.scene().edit<KalDbDoor>(door, [&](KalDbDoor& edited) {
            EXPECT_EQ(edited.setWidth(width), Hosk::eOk);
            EXPECT_EQ(edited.updateFromAnchor(), Hosk::eOk);
        });
    }
    // The stem's plan at the cut as the display draws it, which keeps it for later requests.
    double shownStem() { return KalShownPlan::shown(*walls.scene().read<KalDbWall>(stem).object()); }
    // The stem's plan at the cut drawn afresh, whatever it keeps; what it keeps stays.
    double freshStem() { return KalShownPlan::fresh(*walls.scene().read<KalDbWall>(stem).object()); }
    // Runs the change of the door as a command of the editor, as a user makes it.
    void inCommand(const wchar_t* name, const std::function<Hosk::ErrorStatus(KalDbDoor&)>& change)
    {
        EXPECT_EQ(ZyDbEditor::instance().runCommand(name, {door}, walls.database(),
                                                    [&] {
                                                        ZyDbObjectPointer<KalDbDoor> edited(door, ZyDb::kForWrite);
                                                        return change(*edited.object());
                                                    }),
                  Hosk::eOk);
    }
};

TEST(WallSystemClose, AWallBesideADoorDropsThePlanItKeptWhenTheDoorChanges)
{
    // The bar's layers run into the stem's side of the doorway and its gaps cut the stem, so the stem's plan
    // changes with the door though the stem's own cleanup does not: a plan of it kept before the door was widened
    // to 600 came back after it, 344,511 where the stem now draws 402,077 beside a door 50 high, 428,584 beside one
    // 80 high.
    for (const double height : {50.0, 80.0}) {
        SCOPED_TRACE(testing::Message() << "door " << height << " high");
        TeeBesideADoor edited(height);
        const double before = edited.shownStem();
        edited.widenDoor(600.0);
        TeeBesideADoor wide(height);
        wide.widenDoor(600.0);
        const double expected = wide.shownStem();
        ASSERT_GT(std::fabs(expected - before), 1000.0) << "the door changes nothing beside it";
        EXPECT_NEAR(edited.shownStem(), expected, 1.0);
    }
}

TEST(WallSystemClose, AWallBesideADoorShowsTheDoorwayOfEachStepThroughUndoAndRedo)
{
    // The stem is drawn as the display draws it after every step, so that it keeps a plan of each. Each change of
    // the door, made in a command, must drop the plan kept before it; the editor's undo must drop the plan of the
    // change it takes back and show the old doorway again, and its redo the new one.
    struct Change {
        const wchar_t* command;
        std::function<Hosk::ErrorStatus(KalDbDoor&)> apply;
    };
    const Change changes[] = {
        {L"PROPERTIES", [](KalDbDoor& door) { return door.setWidth(600.0); }},
        {L"MOVE",
         [](KalDbDoor& door) { return door.transformBy(ZyGeMatrix3d::translation(ZyGeVector3d(-150.0, 0.0, 0.0))); }},
        {L"ERASE", [](KalDbDoor& door) { return door.erase(); }},
    };
    ZyDbEditor& editor = ZyDbEditor::instance();
    for (const Change& change : changes) {
        SCOPED_TRACE(testing::Message() << "door changed by " << testing::PrintToString(std::wstring(change.command)));
        TeeBesideADoor tee(80.0);
        const double before = tee.shownStem();
        tee.inCommand(change.command, change.apply);
        const double changed = tee.freshStem();
        if (std::fabs(changed - before) < 1000.0) {
            ADD_FAILURE() << "the door changes nothing beside it";
            continue;
        }
        EXPECT_NEAR(tee.shownStem(), changed, 1.0) << "changed";
        EXPECT_EQ(editor.undo(tee.walls.database()), Hosk::eOk);
        EXPECT_NEAR(tee.shownStem(), before, 1.0) << "undone";
        EXPECT_EQ(editor.redo(tee.walls.database()), Hosk::eOk);
        EXPECT_NEAR(tee.shownStem(), changed, 1.0) << "redone";
    }
}

TEST(WallSystemClose, AThirdWallAtTheJointOfADoorDropsThePlanItKeptWhenTheDoorChanges)
{
    // A stud partition leaves the bar's other face at the tee's joint: the walls at a joint of three fill the
    // bar's doorway between them, so what each draws there changes with the door though no cleanup of theirs does
    // (the partition beside a door 100 to 400 along the bar draws 134,625 mm2, 146,320 once it is moved to -150).
    struct Change {
        const wchar_t* command;
        std::function<Hosk::ErrorStatus(KalDbDoor&)> apply;
    };
    const Change changes[] = {
        {L"PROPERTIES", [](KalDbDoor& door) { return door.setWidth(600.0); }},
        {L"MOVE",
         [](KalDbDoor& door) { return door.transformBy(ZyGeMatrix3d::translation(ZyGeVector3d(-250.0, 0.0, 0.0))); }},
        {L"ERASE", [](KalDbDoor& door) { return door.erase(); }},
    };
    for (const double along : {3100.0, 2900.0}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(testing::Message() << "door at " << along << " changed by "
                                            << testing::PrintToString(std::wstring(change.command)));
            TeeBesideADoor tee(80.0, along);
            KalScene& scene = tee.walls.scene();
            const ZyDbObjectId stud =
                addLayeredStyle(scene, {{37.5, 12.5, 1200}, {-37.5, 75.0, 500}, {-50.0, 12.5, 1200}});
            const ZyDbObjectId third = tee.walls.wall({0, 0, 0}, {0, -1500, 0});
            scene.edit<KalDbWall>(third,
                                  [&](KalDbWall& wall) { EXPECT_EQ(wall.wallImp()->setStyleId(stud), Hosk::eOk); });
            const std::vector<ZyDbObjectId> walls = {tee.bar, tee.stem, third};
            for (const ZyDbObjectId id : walls) {
                static_cast<void>(KalShownPlan::shown(*scene.read<KalDbWall>(id).object()));
            }
            tee.inCommand(change.command, change.apply);
            for (std::size_t index = 0; index < walls.size(); ++index) {
                const auto wall = scene.read<KalDbWall>(walls[index]);
                const double fresh = KalShownPlan::fresh(*wall.object());
                EXPECT_NEAR(KalShownPlan::shown(*wall.object()), fresh, 1.0) << "wall " << index;
            }
        }
    }
}

TEST(WallSystemClose, AWallDrawnWhileItsNeighbourIsEditedDrawsAfreshOnceTheNeighbourCloses)
{
    // The bar is held for write and lowered to 40, below the cut, and the stem is drawn meanwhile: once the bar
    // closes, the stem stands alone at the cut and draws 472,500, not the 344,511 it kept beside the bar.
    TeeBesideADoor edited(80.0);
    edited.walls.database()->beginUndoStep();
    {
        ZyDbObjectPointer<KalDbWall> held(edited.bar, ZyDb::kForWrite);
        ASSERT_EQ(held.openStatus(), Hosk::eOk);
        ASSERT_EQ(held->setBaseHeight(40.0), Hosk::eOk);
        static_cast<void>(edited.shownStem());
    }
    edited.walls.database()->endUndoStep();
    TeeBesideADoor lowered(80.0);
    lowered.walls.scene().edit<KalDbWall>(lowered.bar,
                                          [](KalDbWall& wall) { EXPECT_EQ(wall.setBaseHeight(40.0), Hosk::eOk); });
    EXPECT_NEAR(edited.shownStem(), lowered.shownStem(), 1.0);
}

TEST(WallSystemClose, ErasingTheStemOfATFreesTheBarAndUndoAndRedoFollow)
{
    KalWallSystemScene walls;
    const ZyDbObjectId bar = walls.wall({0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId stem = walls.wall({100, 0, 0}, {100, 80, 0});
    walls.erase(stem);
    EXPECT_EQ(walls.sectionCount(), 1);
    EXPECT_NEAR(walls.planArea(bar), 1200.0, kAreaTolerance);
    walls.scene().undo();
    EXPECT_EQ(walls.sectionCount(), 3);
    EXPECT_NEAR(walls.unitedArea({bar, stem}), 1662.0, kAreaTolerance);
    walls.scene().redo();
    EXPECT_EQ(walls.sectionCount(), 1);
    EXPECT_NEAR(walls.planArea(bar), 1200.0, kAreaTolerance);
}

} // namespace
