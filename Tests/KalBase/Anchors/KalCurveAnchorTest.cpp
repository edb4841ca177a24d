// Doors anchored to walls: placement on straight and arc walls, mirroring, following, erasing, saving.
// The door's box runs from (0, 0, 0) to (1000, 100, 2000); the straight wall runs from (0, 0, 0) to
// (5000, 0, 0), 200 wide and 3000 high. Placements read (offset type or from, measure-to or to, distance).
#include "KalScene.h"
#include "KalTestWallAndDoor.h"

#include "Anchors/KalDbAnchorPointer.h"
#include "Objects/KalParamInfo.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbEditor.h"
#include "ZyGePlane.h"

#include <functional>
#include <numbers>

namespace {

// For X and Y the pair holds an offset type and a measure-to value, for Z an offset-from and an
// offset-to value. All are plain integers, so the compiler does not notice a constant of the wrong
// axis.
struct Axis {
    std::int32_t from;
    std::int32_t to;
    double distance;
};

// The defaults give the origin most tests start from: 1500 along the wall, 900 above its base, and
// y -50 because a box 100 deep is centred on the wall's line.
struct Placement {
    Axis x{KalCurveAnchor::kXFromStart, KalCurveAnchor::kMeasureToMinimum, 1500.0};
    Axis y{KalCurveAnchor::kYFromCentre, KalCurveAnchor::kMeasureToCentre, 0.0};
    Axis z{KalCurveAnchor::kZFromBase, KalCurveAnchor::kZToBottom, 900.0};
    // A flipped door covers the same stretch of wall but runs the other way: the box still spans
    // 1500 to 2500, so its origin moves to 2500 and its X axis becomes (-1, 0, 0).
    bool flipX = false;
};

ZyDbObjectId addWall(KalScene& scene, ZyGePoint3d start = {0.0, 0.0, 0.0}, ZyGePoint3d end = {5000.0, 0.0, 0.0})
{
    return scene.addWith<KalDbTestWall>([&](KalDbTestWall& wall) {
        wall.start = start;
        wall.end = end;
    });
}

// The anchor is filled in completely before the door gets it, and the door is then placed from it,
// so a door made here already has its place stored and is not pending.
ZyDbObjectId addDoor(KalScene& scene, ZyDbObjectId wall, const Placement& placement = {})
{
    return scene.addWith<KalDbTestDoor>([&](KalDbTestDoor& door) {
        auto anchor = std::make_unique<KalDbTestWallAnchor>();
        anchor->setCurveId(wall);
        anchor->anchorX().setOffsetType(placement.x.from);
        anchor->anchorX().setMeasureTo(placement.x.to);
        anchor->anchorX().setDistance(placement.x.distance);
        anchor->anchorY().setOffsetType(placement.y.from);
        anchor->anchorY().setMeasureTo(placement.y.to);
        anchor->anchorY().setDistance(placement.y.distance);
        anchor->anchorZ().setOffsetFrom(placement.z.from);
        anchor->anchorZ().setOffsetTo(placement.z.to);
        anchor->anchorZ().setDistance(placement.z.distance);
        anchor->setFlipX(placement.flipX);
        // setAnchor takes a named pointer of the base type, so ownership moves into one first;
        // anchor is empty from here on.
        std::unique_ptr<KalDbAnchor> base = std::move(anchor);
        // A failed ASSERT returns from this lambda only, so addDoor still goes on to return an id.
        ASSERT_EQ(door.setAnchor(base), Hosk::eOk);
        ASSERT_EQ(door.updateFromAnchor(), Hosk::eOk);
    });
}

// Doubles near 5000 lie about 1e-12 apart, so 1e-9 forgives the rounding of a few transforms and
// nothing larger. Failures are reported at these lines, which is why loops over cases name the
// case with SCOPED_TRACE.
void expectPoint(const ZyGePoint3d& actual, const ZyGePoint3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// Direction components are at most 1 in size, so the tolerance can be tighter than for points.
void expectVector(const ZyGeVector3d& actual, const ZyGeVector3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

void moveWall(KalScene& scene, ZyDbObjectId wall, const ZyGeMatrix3d& transform)
{
    scene.edit<KalDbTestWall>(wall, [&](KalDbTestWall& w) { ASSERT_EQ(w.transformBy(transform), Hosk::eOk); });
}

// Moves the wall 500 along Y with messages suppressed: its doors are not told, so their new places stay
// pending, though the wall's commit still marks them.
void moveWallUnheard(KalScene& scene, ZyDbObjectId wall)
{
    KalObjRelGraph* graph = KalObjRelGraph::forDatabase(scene.database());
    // The suppression has to span the whole edit, its commit included, so it is lifted only after
    // moveWall has returned. A failed ASSERT inside moveWall leaves just its own lambda, so the
    // pop is still reached.
    graph->pushSuppressNotification();
    moveWall(scene, wall, ZyGeMatrix3d::translation({0.0, 500.0, 0.0}));
    graph->popSuppressNotification();
}

} // namespace

TEST(KalCurveAnchor, PlacesTheBoxOnAStraightWall)
{
    struct Case {
        const char* change;
        Placement placement;
        ZyGePoint3d origin;
        ZyGeVector3d xAxis;
    };
    using namespace KalCurveAnchor;
    const Axis defaultY{kYFromCentre, kMeasureToCentre, 0.0};
    const Axis z{kZFromBase, kZToBottom, 900.0};
    // Worked along X: from the end 5000 - 500 - 1000 = 3500, centred 2500 - 500 = 2000, and 4800
    // is pulled back to 4000 so that the box ends with the wall. At the left face, y = 100, the
    // far edge of the box is flush, so the origin is at 0. Below the top, 3000 - 300 - 2000 = 700.
    const Case cases[] = {
        {"as given", {{kXFromStart, kMeasureToMinimum, 1500.0}, defaultY, z}, {1500, -50, 900}, {1, 0, 0}},
        {"from the end", {{kXFromEnd, kMeasureToMaximum, -500.0}, defaultY, z}, {3500, -50, 900}, {1, 0, 0}},
        {"centred", {{kXFromMiddle, kMeasureToCentre, 0.0}, defaultY, z}, {2000, -50, 900}, {1, 0, 0}},
        {"kept inside", {{kXFromStart, kMeasureToMinimum, 4800.0}, defaultY, z}, {4000, -50, 900}, {1, 0, 0}},
        {"left face",
         {{kXFromStart, kMeasureToMinimum, 1500.0}, {kYFromLeft, kMeasureToMaximum, 0.0}, z},
         {1500, 0, 900},
         {1, 0, 0}},
        {"below the top",
         {{kXFromStart, kMeasureToMinimum, 1500.0}, defaultY, {kZFromTop, kZToTop, -300.0}},
         {1500, -50, 700},
         {1, 0, 0}},
        {"flipped", {{kXFromStart, kMeasureToMinimum, 1500.0}, defaultY, z, true}, {2500, -50, 900}, {-1, 0, 0}},
    };
    KalScene scene;
    const ZyDbObjectId wall = addWall(scene);
    // All the doors stay on the one wall, several of them overlapping, so the cases also show that
    // a door's place does not depend on its neighbours.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const ZyDbObjectId door = addDoor(scene, wall, c.placement);
        auto opened = scene.read<KalDbTestDoor>(door);
        expectPoint(opened->location(), c.origin);
        expectVector(opened->xDir(), c.xAxis);
    }
}

TEST(KalCurveAnchor, AnEntityOnAnArcIsSymmetricAboutARadius)
{
    KalScene scene;
    // The ends lie 10000 apart, twice the radius, so the wall is a half circle through (0, 5000,
    // 0), where it runs towards -X.
    const ZyDbObjectId wall = scene.addWith<KalDbTestWall>([](KalDbTestWall& w) {
        w.start = {5000.0, 0.0, 0.0};
        w.end = {-5000.0, 0.0, 0.0};
        w.arcRadius = 5000.0;
    });
    Placement centred;
    centred.x = {KalCurveAnchor::kXFromMiddle, KalCurveAnchor::kMeasureToCentre, 0.0};
    centred.z = {KalCurveAnchor::kZFromBase, KalCurveAnchor::kZToBottom, 0.0};
    const ZyDbObjectId door = addDoor(scene, wall, centred);
    auto opened = scene.read<KalDbTestDoor>(door);
    // At the middle of the arc the door's X axis is (-1, 0, 0) and its Y axis points at the
    // centre. Half the box's length back along X gives x = 500, and half its depth outwards gives
    // y = 5050, so the box spans x from 500 to -500, evenly about the radius.
    expectPoint(opened->location(), {500.0, 5050.0, 0.0});
    expectVector(opened->xDir(), {-1.0, 0.0, 0.0});
}

TEST(KalCurveAnchor, MirroringTheWallGivesTheTrueImage)
{
    Placement placement;
    // A centred box would cover y from -50 to 50 whichever side it was carried to, and a wrong
    // side would go unnoticed. At the left face the box covers 0 to 100.
    placement.y = {KalCurveAnchor::kYFromLeft, KalCurveAnchor::kMeasureToMaximum, 0.0};
    // The plane passes through the origin with X as its normal, so x changes sign while y and z
    // stay.
    const ZyGeMatrix3d mirror = ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis));
    // Both runs must end in the same place. With the door in the command as well, it is
    // transformed after its wall has already carried it, and a second mirroring would take it back
    // to x = 1500.
    for (const bool doorInCommand : {false, true}) {
        SCOPED_TRACE(doorInCommand ? "wall and door" : "wall alone");
        KalScene scene;
        const ZyDbObjectId wall = addWall(scene);
        const ZyDbObjectId door = addDoor(scene, wall, placement);
        std::vector<ZyDbObjectId> selection{wall};
        if (doorInCommand) {
            selection.push_back(door);
        }
        const Hosk::ErrorStatus status = ZyDbEditor::instance().runCommand(L"MIRROR", selection, scene.database(), [&] {
            moveWall(scene, wall, mirror);
            if (doorInCommand) {
                scene.edit<KalDbTestDoor>(door, [&](KalDbTestDoor& d) { EXPECT_EQ(d.transformBy(mirror), Hosk::eOk); });
            }
            return Hosk::eOk;
        });
        ASSERT_EQ(status, Hosk::eOk);
        auto opened = scene.read<KalDbTestDoor>(door);
        // The mirrored wall runs towards -X, so its left is now the -Y side. The true image keeps
        // the box between y 0 and 100, so the door cannot simply stay at the left face; the Y axis
        // checked below settles which side it is on.
        expectPoint(opened->location(), {-1500.0, 0.0, 900.0});
        expectVector(opened->xDir(), {-1.0, 0.0, 0.0});
        expectVector(opened->yDir(), {0.0, 1.0, 0.0});
    }
}

TEST(KalCurveAnchor, TheDoorFollowsItsWallAndGoesAndComesBackWithIt)
{
    KalScene scene;
    const ZyDbObjectId wall = addWall(scene);
    const ZyDbObjectId door = addDoor(scene, wall);
    // This door is erased on its own before the wall is. Bringing the wall back must revive only
    // the doors that went with it, so this one has to stay erased to the end.
    const ZyDbObjectId erasedEarlier = addDoor(scene, wall);
    scene.edit<KalDbTestDoor>(erasedEarlier, [](KalDbTestDoor& d) { ASSERT_EQ(d.erase(), Hosk::eOk); });

    moveWall(scene, wall, ZyGeMatrix3d::translation({0.0, 1000.0, 0.0}));
    expectPoint(scene.read<KalDbTestDoor>(door)->location(), {1500.0, 950.0, 900.0});

    scene.edit<KalDbTestWall>(wall, [](KalDbTestWall& w) { ASSERT_EQ(w.erase(), Hosk::eOk); });
    EXPECT_TRUE(scene.current(door).isErased());
    // erase(false) takes the erasure back.
    scene.edit<KalDbTestWall>(wall, [](KalDbTestWall& w) { ASSERT_EQ(w.erase(false), Hosk::eOk); });
    EXPECT_FALSE(scene.current(door).isErased());
    EXPECT_TRUE(scene.current(erasedEarlier).isErased());

    // The second round erases the wall again but returns through undo, which has to restore the
    // wall and the door together as one step.
    scene.edit<KalDbTestWall>(wall, [](KalDbTestWall& w) { ASSERT_EQ(w.erase(), Hosk::eOk); });
    scene.undo();
    EXPECT_FALSE(scene.current(wall).isErased());
    EXPECT_FALSE(scene.current(door).isErased());
    EXPECT_TRUE(scene.current(erasedEarlier).isErased());
}

TEST(KalCurveAnchor, TheWallListsItsDoorAfterReopeningAndForgetsItWhenRehosted)
{
    KalScene scene;
    const ZyDbObjectId wall = addWall(scene);
    const ZyDbObjectId door = addDoor(scene, wall);
    scene.saveAndReopen();
    // Reopening replaces the database, so the graph is fetched only now, and it is asked with ids
    // translated by scene.current. The scene's own read and edit still accept the ids from before.
    KalObjRelGraph* graph = KalObjRelGraph::forDatabase(scene.database());
    ASSERT_NE(graph, nullptr);
    const ZyDbObjectId reopenedWall = scene.current(wall);
    const ZyDbObjectId reopenedDoor = scene.current(door);
    // The link is checked from both ends, each with its own kind of relation. Comparing whole
    // vectors also rules out duplicate entries after loading.
    EXPECT_EQ(graph->getReferencesToMe(reopenedWall),
              std::vector<KalObjReference>({{reopenedDoor, KalRelation::kAnchoredListed}}));
    EXPECT_EQ(graph->getAllReferences(reopenedDoor),
              std::vector<KalObjReference>({{reopenedWall, KalRelation::kAnchoredTo}}));
    expectPoint(scene.read<KalDbTestDoor>(door)->location(), {1500.0, -50.0, 900.0});

    // Made after the reopening, so this id is already current and goes to the graph untranslated.
    const ZyDbObjectId otherWall = addWall(scene, {0.0, 3000.0, 0.0}, {5000.0, 3000.0, 0.0});
    scene.edit<KalDbTestDoor>(door, [&](KalDbTestDoor& d) {
        KalDbAnchor* anchor = d.openAnchor();
        ASSERT_NE(anchor, nullptr);
        // The anchor has to be raised to write before it is changed; closeAnchor then gives it
        // back while the door is still in its edit.
        ASSERT_EQ(anchor->upgradeOpen(), Hosk::eOk);
        KalDbAnchorEntToCurve::cast(anchor)->setCurveId(otherWall);
        d.closeAnchor(anchor);
    });
    EXPECT_TRUE(graph->getReferencesToMe(reopenedWall).empty());
    EXPECT_EQ(graph->getReferencesToMe(otherWall).size(), 1u);
    // The distances are kept and only the curve changes, so y becomes 3000 - 50 = 2950.
    expectPoint(scene.read<KalDbTestDoor>(door)->location(), {1500.0, 2950.0, 900.0});
}

TEST(KalCurveAnchor, MovingTheDoorChangesItsAnchorAndUndoTakesItBack)
{
    KalScene scene;
    const ZyDbObjectId wall = addWall(scene);
    const ZyDbObjectId door = addDoor(scene, wall);
    // Asked to stand off the wall, the door keeps to it: only the distance along the wall is taken.
    scene.edit<KalDbTestDoor>(door, [](KalDbTestDoor& d) {
        // Success is reported although y = 400 and z = 0 are not taken.
        EXPECT_EQ(d.setLocation({2200.0, 400.0, 0.0}), Hosk::eOk);
    });
    expectPoint(scene.read<KalDbTestDoor>(door)->location(), {2200.0, -50.0, 900.0});
    scene.undo();
    expectPoint(scene.read<KalDbTestDoor>(door)->location(), {1500.0, -50.0, 900.0});
    // The anchor is an object of its own, so the undo is checked there too, not just in the door's
    // place. It stays open after the temporary read of the door has ended, which is why it is
    // closed explicitly below.
    KalDbAnchor* anchor = scene.read<KalDbTestDoor>(door)->openAnchor();
    ASSERT_NE(anchor, nullptr);
    EXPECT_DOUBLE_EQ(KalDbAnchorEntToCurve::cast(anchor)->anchorX().distance(), 1500.0);
    static_cast<void>(anchor->close());
}

TEST(KalDbEntity, TheGeometryVersionGrowsWithEveryModifiedCloseAlsoThroughUndoAndReopening)
{
    KalScene scene;
    const ZyDbObjectId wall = addWall(scene);
    const std::uint64_t created = scene.read<KalDbTestWall>(wall)->geometryVersion();
    EXPECT_GT(created, 0u);
    moveWall(scene, wall, ZyGeMatrix3d::translation({10.0, 0.0, 0.0}));
    const std::uint64_t moved = scene.read<KalDbTestWall>(wall)->geometryVersion();
    EXPECT_GT(moved, created);
    // A read close changes nothing.
    EXPECT_EQ(scene.read<KalDbTestWall>(wall)->geometryVersion(), moved);
    scene.undo();
    const std::uint64_t undone = scene.read<KalDbTestWall>(wall)->geometryVersion();
    // Undo restores the geometry but not the number: the version goes up again instead of
    // returning to created, so one number never stands for two different geometries.
    EXPECT_GT(undone, moved);
    scene.saveAndReopen();
    // The version is saved with the drawing; if counting restarted on loading, an old number could
    // come up again.
    EXPECT_EQ(scene.read<KalDbTestWall>(wall)->geometryVersion(), undone);
    moveWall(scene, wall, ZyGeMatrix3d::translation({10.0, 0.0, 0.0}));
    EXPECT_GT(scene.read<KalDbTestWall>(wall)->geometryVersion(), undone);
}

TEST(KalCurveAnchor, ADoorAnswersItsNewPlaceBeforeItIsUpdated)
{
    KalScene scene;
    const ZyDbObjectId wall = addWall(scene);
    const ZyDbObjectId door = addDoor(scene, wall);
    moveWallUnheard(scene, wall);
    {
        auto opened = scene.read<KalDbTestDoor>(door);
        EXPECT_TRUE(opened->isEcsDirty());
        // location() works out the pending place, -50 + 500 = 450, while the place stored in
        // geoImp() is still the old one. Asking does not store the answer, so the order of these
        // two lines does not matter.
        expectPoint(opened->location(), {1500.0, 450.0, 900.0});
        expectPoint(opened->geoImp()->location(), {1500.0, -50.0, 900.0});
    }
    // updateEcs stores the pending place and clears the mark. The block above has closed its read
    // by then, so the door can be opened for the edit.
    scene.edit<KalDbTestDoor>(door, [](KalDbTestDoor& d) { EXPECT_EQ(d.updateEcs(false), Hosk::eOk); });
    auto updated = scene.read<KalDbTestDoor>(door);
    EXPECT_FALSE(updated->isEcsDirty());
    expectPoint(updated->geoImp()->location(), {1500.0, 450.0, 900.0});
}

TEST(KalCurveAnchor, AnEntityNotKeptInsideMayStandBeforeTheStartOfAStraightWall)
{
    KalScene scene;
    const ZyDbObjectId wall = addWall(scene);
    const ZyDbObjectId door = addDoor(scene, wall);
    scene.edit<KalDbTestDoor>(door, [](KalDbTestDoor& d) {
        KalDbAnchor* anchor = d.openAnchor();
        ASSERT_NE(anchor, nullptr);
        ASSERT_EQ(anchor->upgradeOpen(), Hosk::eOk);
        // The cast is unchecked and relies on addDoor giving its doors a curve anchor.
        static_cast<KalImpAnchorEntToCurve*>(anchor->imp())->setConstrainInsideCurve(false);
        // The anchor is given back before setLocation, which has to work through that same anchor.
        d.closeAnchor(anchor);
        EXPECT_EQ(d.setLocation({-300.0, 0.0, 0.0}), Hosk::eOk);
    });
    // With the constraint on, -300 would be pulled to 0. The other two coordinates still come from
    // the anchor: y is -50 and z is 900, not the 0 asked for.
    expectPoint(scene.read<KalDbTestDoor>(door)->location(), {-300.0, -50.0, 900.0});
}

TEST(KalCurveAnchor, AnAnchorPointerReadsTheAnchorForItsScopeAndTellsWhyItIsNull)
{
    KalScene scene;
    const ZyDbObjectId wall = addWall(scene);
    const ZyDbObjectId door = addDoor(scene, wall);
    const ZyDbObjectId loose = scene.add<KalDbTestDoor>();
    // This door has an anchor of another class, so opening it as a curve anchor must fail with a
    // different status than having no anchor at all.
    const ZyDbObjectId onReference = scene.addWith<KalDbTestDoor>([&](KalDbTestDoor& other) {
        std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorToRef>();
        ASSERT_EQ(other.setAnchor(anchor), Hosk::eOk);
    });
    // Stays open to the end of the test, so its anchorId() can still be asked for in the last
    // check.
    const auto anchored = scene.read<KalDbTestDoor>(door);
    {
        const KalDbAnchorPointer<KalDbAnchorEntToCurve> anchor(*anchored.object());
        ASSERT_EQ(anchor.openStatus(), Hosk::eOk);
        EXPECT_EQ(anchor->curveId(), wall);
        // Both variables start with values that differ from the expected answer, so a call that
        // left them alone would be noticed.
        ZyDbObjectId single;
        int index = -1;
        anchor->getSingleReference(single, index);
        EXPECT_EQ(single, wall);
        EXPECT_EQ(index, 0);
        EXPECT_EQ(anchor->upgradeOpen(), Hosk::eOk); // readable, and writable when its caller upgrades it
        EXPECT_EQ(anchor->downgradeOpen(), Hosk::eOk);
    }
    {
        const auto other = scene.read<KalDbTestDoor>(onReference);
        const KalDbAnchorPointer<KalDbAnchorEntToCurve> wrong(*other.object());
        EXPECT_EQ(wrong.openStatus(), Hosk::eWrongClass);
        EXPECT_FALSE(wrong);
    }
    const auto unanchored = scene.read<KalDbTestDoor>(loose);
    const KalDbAnchorPointer<> none(*unanchored.object());
    EXPECT_EQ(none.openStatus(), Hosk::eNullObjectId);
    EXPECT_EQ(none.object(), nullptr);
    // Every scope closed what it opened: the anchor can be opened for write again.
    ZyDbObjectPointer<KalDbAnchor> again(anchored->anchorId(), ZyDb::kForWrite);
    EXPECT_EQ(again.openStatus(), Hosk::eOk);
}

// Releasing keeps the place the anchor gives now, also one not yet stored, and leaves the anchor in the drawing.
TEST(KalCurveAnchor, AReleasedDoorKeepsItsPresentPlaceAndItsAnchorStays)
{
    KalScene scene;
    const ZyDbObjectId wall = addWall(scene);
    const ZyDbObjectId door = addDoor(scene, wall);
    moveWallUnheard(scene, wall);
    // Read before the release, because afterwards the door answers a null id and the anchor could
    // no longer be found through it.
    const ZyDbObjectId anchor = scene.read<KalDbTestDoor>(door)->anchorId();
    ASSERT_FALSE(anchor.isNull());
    scene.edit<KalDbTestDoor>(door, [&](KalDbTestDoor& d) {
        EXPECT_EQ(d.releaseAnchor(), Hosk::eOk);
        // The change record names the wall the door left.
        ASSERT_FALSE(d.parameterChanges().empty());
        // The latest record is read while the door is still in its edit. Its old value is the id
        // of the wall, not that of the anchor.
        const auto* left = dynamic_cast<const KalParamInfoObjectId*>(d.parameterChanges().back().first());
        ASSERT_NE(left, nullptr);
        EXPECT_TRUE(left->is(KalDbGeo::desc(), KalDbGeo::kAnchorDetachedParam));
        EXPECT_EQ(left->oldValue(), wall);
    });
    {
        auto released = scene.read<KalDbTestDoor>(door);
        EXPECT_TRUE(released->anchorId().isNull());
        EXPECT_FALSE(released->isEcsDirty());
        // The release stores the pending place: y is 450, where the moved wall puts the door, not
        // the -50 stored before.
        expectPoint(released->location(), {1500.0, 450.0, 900.0});
    }
    EXPECT_FALSE(scene.current(anchor).isErased());
    // The wall no longer carries it.
    moveWall(scene, wall, ZyGeMatrix3d::translation({0.0, 500.0, 0.0}));
    // This move is not suppressed, so a door still anchored would now stand at y = 950.
    expectPoint(scene.read<KalDbTestDoor>(door)->location(), {1500.0, 450.0, 900.0});
}

// A copy in no drawing, such as a preview being dragged, stands where its source's anchor puts it but moves
// freely: its moves never reach the source's anchor.
TEST(KalCurveAnchor, ACopyInNoDrawingMovesFreelyAndLeavesItsSourcesAnchorAlone)
{
    KalScene scene;
    const ZyDbObjectId wall = addWall(scene);
    const ZyDbObjectId door = addDoor(scene, wall);
    // The read of the source ends with this statement; the copy belongs to preview and needs no
    // open drawing object.
    std::unique_ptr<ZyRxObject> preview = scene.read<KalDbTestDoor>(door)->clone();
    auto* copy = KalDbTestDoor::cast(preview.get());
    ASSERT_NE(copy, nullptr);
    expectPoint(copy->location(), {1500.0, -50.0, 900.0});
    // All three coordinates are taken here, whereas the anchored door in the drawing would keep y
    // = -50 and z = 900.
    EXPECT_EQ(copy->setLocation({2200.0, 400.0, 0.0}), Hosk::eOk);
    expectPoint(copy->location(), {2200.0, 400.0, 0.0});
    EXPECT_EQ(copy->transformBy(ZyGeMatrix3d::translation({0.0, 100.0, 0.0})), Hosk::eOk);
    expectPoint(copy->location(), {2200.0, 500.0, 0.0});

    expectPoint(scene.read<KalDbTestDoor>(door)->location(), {1500.0, -50.0, 900.0});
    KalDbAnchor* anchor = scene.read<KalDbTestDoor>(door)->openAnchor();
    ASSERT_NE(anchor, nullptr);
    EXPECT_DOUBLE_EQ(KalDbAnchorEntToCurve::cast(anchor)->anchorX().distance(), 1500.0);
    // An equal distance alone could hide a write of the same value; the anchor must not have been
    // modified at all.
    EXPECT_FALSE(anchor->isModified());
    static_cast<void>(anchor->close());
}

// A copy taken while its source's new place is still pending stands at that place, read from the source's
// anchor, and a free move starts from there.
TEST(KalCurveAnchor, ACopyInNoDrawingStandsWhereItsSourcesAnchorPutsItNow)
{
    KalScene scene;
    const ZyDbObjectId wall = addWall(scene);
    const ZyDbObjectId door = addDoor(scene, wall);
    moveWallUnheard(scene, wall);
    std::unique_ptr<ZyRxObject> preview = scene.read<KalDbTestDoor>(door)->clone();
    auto* copy = KalDbTestDoor::cast(preview.get());
    ASSERT_NE(copy, nullptr);
    expectPoint(copy->location(), {1500.0, 450.0, 900.0});
    EXPECT_EQ(copy->transformBy(ZyGeMatrix3d::translation({100.0, 0.0, 0.0})), Hosk::eOk);
    // Only x changes. Starting from the stored place instead of the pending one would have given y
    // = -50.
    expectPoint(copy->location(), {1600.0, 450.0, 900.0});
    // After a free move the copy's own place counts, so nothing is pending; were it still marked,
    // the anchor's place could override the move.
    EXPECT_FALSE(copy->isEcsDirty());
    EXPECT_EQ(copy->setLocation({0.0, 0.0, 0.0}), Hosk::eOk);
    expectPoint(copy->location(), {0.0, 0.0, 0.0});
    // The source is still only pending, and its anchor untouched.
    auto source = scene.read<KalDbTestDoor>(door);
    EXPECT_TRUE(source->isEcsDirty());
    expectPoint(source->location(), {1500.0, 450.0, 900.0});
}

// An anchored door hands its turn to the anchor, which takes it as the turn from the wall; a free door, and a
// copy in no drawing, turn about the Z axis through their origin to the angle given.
TEST(KalCurveAnchor, TurningADoorGoesToItsAnchorUnlessTheDoorMovesFreely)
{
    KalScene scene;
    // The wall runs along Y so that the two readings of an angle differ. A quarter turn from the
    // wall points the door to -X; a quarter turn from the world's X axis would leave it along the
    // wall.
    const ZyDbObjectId wall = addWall(scene, {0.0, 0.0, 0.0}, {0.0, 5000.0, 0.0});
    const ZyDbObjectId door = addDoor(scene, wall);
    const double quarter = std::numbers::pi / 2.0;
    scene.edit<KalDbTestDoor>(door, [&](KalDbTestDoor& d) { EXPECT_EQ(d.setRotation(quarter), Hosk::eOk); });
    {
        auto turned = scene.read<KalDbTestDoor>(door);
        expectVector(turned->xDir(), {-1.0, 0.0, 0.0});
        expectVector(turned->zDir(), {0.0, 0.0, 1.0});
        const KalDbAnchorPointer anchor(*turned.object());
        ASSERT_NE(KalDbAnchorEntToCurve::cast(anchor.object()), nullptr);
        EXPECT_DOUBLE_EQ(KalDbAnchorEntToCurve::cast(anchor.object())->rotation(), quarter);
    }

    std::unique_ptr<ZyRxObject> preview = scene.read<KalDbTestDoor>(door)->clone();
    auto* copy = KalDbTestDoor::cast(preview.get());
    ASSERT_NE(copy, nullptr);
    const ZyGePoint3d before = copy->location();
    // The angle is absolute, not added to the present one: 0 brings the X axis from (-1, 0, 0) to
    // (1, 0, 0), and the origin stays where it was.
    EXPECT_EQ(copy->setRotation(0.0), Hosk::eOk);
    expectVector(copy->xDir(), {1.0, 0.0, 0.0});
    expectVector(copy->yDir(), {0.0, 1.0, 0.0});
    expectPoint(copy->location(), before);
    EXPECT_NEAR(copy->rotation(), 0.0, 1e-12);
    {
        auto source = scene.read<KalDbTestDoor>(door);
        const KalDbAnchorPointer anchor(*source.object());
        EXPECT_DOUBLE_EQ(KalDbAnchorEntToCurve::cast(anchor.object())->rotation(), quarter);
        EXPECT_FALSE(anchor.object()->isModified());
    }

    const ZyDbObjectId free = scene.addWith<KalDbTestDoor>([](KalDbTestDoor& d) {
        d.geoImp()->setLocation({10.0, 20.0, 0.0});
    });
    scene.edit<KalDbTestDoor>(free, [&](KalDbTestDoor& d) { EXPECT_EQ(d.setRotation(3.0 * quarter), Hosk::eOk); });
    auto turnedFree = scene.read<KalDbTestDoor>(free);
    expectVector(turnedFree->xDir(), {0.0, -1.0, 0.0});
    expectVector(turnedFree->yDir(), {1.0, 0.0, 0.0});
    expectPoint(turnedFree->location(), {10.0, 20.0, 0.0});
    // Three quarters of a turn is answered as about 4.712, not as the equivalent -1.571.
    EXPECT_NEAR(turnedFree->rotation(), 3.0 * quarter, 1e-12);
}

// A move and a turn of an entity are recorded as the entity's placement parameters, which listeners ask for
// by the entity's class.
TEST(KalDbGeo, PlacementChangesAreRecordedAsTheEntitysParameters)
{
    KalScene scene;
    // Without an anchor the door takes the move and the turn itself, so the records come from its
    // own placement.
    const ZyDbObjectId door = scene.add<KalDbTestDoor>();
    struct Case {
        const char* change;
        std::function<Hosk::ErrorStatus(KalDbTestDoor&)> apply;
        std::int32_t parameter;
    };
    const Case cases[] = {
        {"move",
         [](KalDbTestDoor& d) {
             return d.setLocation({10.0, 20.0, 0.0});
         },
         KalImpGeo::kLocationParam},
        {"turn", [](KalDbTestDoor& d) { return d.setRotation(1.0); }, KalImpGeo::kEcsParam},
    };
    // Both cases change the same door one after the other, so the last record is the one to look
    // at, whatever earlier edits have left.
    for (const Case& change : cases) {
        scene.edit<KalDbTestDoor>(door, [&](KalDbTestDoor& d) {
            ASSERT_EQ(change.apply(d), Hosk::eOk) << change.change;
            ASSERT_FALSE(d.parameterChanges().empty()) << change.change;
            // The parameter numbers come from KalImpGeo, but the record must answer to the
            // entity's class, KalDbGeo.
            EXPECT_TRUE(d.parameterChanges().back().first()->is(KalDbGeo::desc(), change.parameter)) << change.change;
        });
    }
}
