// Snaps, grips and stretch points of an entity come from its representations in the current viewport, each
// with indices of its own: a plan with two grip-giving representations, a model view with none, a
// representation that fails to list, and indices outside every list.
#include "KalDisplaySetScene.h"

#include <gtest/gtest.h>

namespace {

using Moves = std::vector<std::pair<ZyDbObjectId, std::vector<int>>>;

struct GripScene : KalDisplaySetScene {
    ZyDbObjectId firstGrips = add<KalDbTestGripRep>();
    ZyDbObjectId secondGrips = add<KalDbTestGripRep>();

    GripScene()
    {
        KalDbTestGripRep::failingRep = ZyDbObjectId::kNull;
        KalDbTestGripRep::unnumberedRep = ZyDbObjectId::kNull;
        appendToSet(planSet, firstGrips);
    }

    std::vector<ZyGePoint3d> grips(Hosk::ErrorStatus expected = Hosk::eOk, std::vector<int>* snapModes = nullptr)
    {
        ZyDbObjectPointer<ZyDbEntity> entity(wall, ZyDb::kForRead);
        std::vector<ZyGePoint3d> points;
        std::vector<int> modes;
        std::vector<int> ids;
        EXPECT_EQ(entity->getGripPoints(points, modes, ids), expected);
        EXPECT_EQ(modes.size(), points.size());
        EXPECT_EQ(ids.size(), points.size());
        if (snapModes != nullptr)
            *snapModes = modes;
        return points;
    }
    std::vector<ZyGePoint3d> stretchPoints()
    {
        ZyDbObjectPointer<ZyDbEntity> entity(wall, ZyDb::kForRead);
        std::vector<ZyGePoint3d> points;
        EXPECT_EQ(entity->getStretchPoints(points), Hosk::eOk);
        return points;
    }
    Hosk::ErrorStatus moveGrips(const std::vector<int>& indices, const ZyGeVector3d& offset)
    {
        ZyDbObjectPointer<ZyDbEntity> entity(wall, ZyDb::kForWrite);
        return entity->moveGripPointsAt(indices, offset);
    }
    Hosk::ErrorStatus stretch(const std::vector<int>& indices, const ZyGeVector3d& offset)
    {
        ZyDbObjectPointer<ZyDbEntity> entity(wall, ZyDb::kForWrite);
        return entity->moveStretchPointsAt(indices, offset);
    }
    std::vector<ZyGePoint3d> snaps(ZyDb::OsnapMode mode)
    {
        ZyDbObjectPointer<ZyDbEntity> entity(wall, ZyDb::kForRead);
        std::vector<ZyGePoint3d> points;
        EXPECT_EQ(entity->getOsnapPoints(mode, 0, ZyGePoint3d::kOrigin, ZyGePoint3d::kOrigin, ZyGeMatrix3d::kIdentity,
                                         points),
                  Hosk::eOk);
        return points;
    }
    ZyGePoint3d location()
    {
        ZyDbObjectPointer<KalDbTestBox> box(wall, ZyDb::kForRead);
        return box->location;
    }
};

TEST(KalEntityGrips, APlanGripMovesTheWallAndAModelViewOffersNone)
{
    GripScene scene;
    // The plan representation itself gives none; the grip representation its location and far corner.
    EXPECT_EQ(scene.grips(), (std::vector<ZyGePoint3d>{{0, 0, 0}, {120, 6, 120}}));
    EXPECT_EQ(scene.moveGrips({0}, {10, 0, 0}), Hosk::eOk);
    EXPECT_EQ(scene.location(), ZyGePoint3d(10, 0, 0));
    EXPECT_EQ(scene.grips(), (std::vector<ZyGePoint3d>{{10, 0, 0}, {130, 6, 120}}));
    // The move is a change of the wall: it draws in its new place.
    ZyDbObjectPointer<ZyDbEntity> entity(scene.wall, ZyDb::kForRead);
    ZyDbExtents extents;
    ASSERT_EQ(entity->getGeomExtents(extents), Hosk::eOk);
    EXPECT_EQ(extents.minPoint(), ZyGePoint3d(10, 0, 0));
    entity.close();

    scene.database()->currentViewport().setViewDirection({1, 1, 1});
    EXPECT_TRUE(scene.grips().empty());
    EXPECT_EQ(scene.moveGrips({}, {1, 0, 0}), Hosk::eOk);
}

TEST(KalEntityGrips, EachRepresentationIsHandedItsOwnIndicesFromZero)
{
    GripScene scene;
    scene.appendToSet(scene.planSet, scene.secondGrips);
    ASSERT_EQ(scene.grips().size(), 4u);
    KalDisplayJournal::reset();
    EXPECT_EQ(scene.moveGrips({3, 1, 2}, {0, 5, 0}), Hosk::eOk);
    EXPECT_EQ(KalDisplayJournal::get().gripMoves, (Moves{{scene.firstGrips, {1}}, {scene.secondGrips, {1, 0}}}));
    // Grip 1 of each resized the wall, grip 0 of the second moved it.
    EXPECT_EQ(scene.grips()[1], ZyGePoint3d(120, 21, 120));

    EXPECT_EQ(scene.stretchPoints().size(), 4u);
    EXPECT_EQ(scene.stretch({2}, {1, 0, 0}), Hosk::eOk);
    EXPECT_EQ(KalDisplayJournal::get().stretchMoves, (Moves{{scene.secondGrips, {0}}}));
    EXPECT_EQ(scene.location(), ZyGePoint3d(1, 5, 0));
}

TEST(KalEntityGrips, AnIndexOutsideEveryListMovesNothingAndAFailedListCountsForNone)
{
    GripScene scene;
    scene.appendToSet(scene.planSet, scene.secondGrips);
    for (const int index : {-1, 4}) {
        KalDisplayJournal::reset();
        EXPECT_EQ(scene.moveGrips({0, index}, {10, 0, 0}), Hosk::eInvalidInput);
        EXPECT_EQ(scene.stretch({index}, {10, 0, 0}), Hosk::eInvalidInput);
        EXPECT_TRUE(KalDisplayJournal::get().gripMoves.empty());
        EXPECT_EQ(scene.location(), ZyGePoint3d::kOrigin);
    }
    // The first takes back what it listed, so the second's grips come first and keep their own numbers.
    KalDbTestGripRep::failingRep = scene.firstGrips;
    EXPECT_EQ(scene.grips(Hosk::eNotApplicable).size(), 2u);
    KalDisplayJournal::reset();
    EXPECT_EQ(scene.moveGrips({0}, {0, 0, 3}), Hosk::eOk);
    EXPECT_EQ(KalDisplayJournal::get().gripMoves, (Moves{{scene.secondGrips, {0}}}));
    EXPECT_EQ(scene.moveGrips({2}, {0, 0, 3}), Hosk::eInvalidInput);
}

TEST(KalEntityGrips, AGripNamedTwiceMovesOnceAndAWallOpenForReadMovesNot)
{
    GripScene scene;
    EXPECT_EQ(scene.moveGrips({0, 0}, {10, 0, 0}), Hosk::eOk);
    EXPECT_EQ(KalDisplayJournal::get().gripMoves, (Moves{{scene.firstGrips, {0}}}));
    EXPECT_EQ(scene.location(), ZyGePoint3d(10, 0, 0));

    KalDisplayJournal::reset();
    ZyDbObjectPointer<ZyDbEntity> entity(scene.wall, ZyDb::kForRead);
    ASSERT_EQ(entity.openStatus(), Hosk::eOk);
    EXPECT_EQ(entity->moveGripPointsAt({0}, {10, 0, 0}), Hosk::eNotOpenForWrite);
    EXPECT_EQ(entity->moveStretchPointsAt({1}, {10, 0, 0}), Hosk::eNotOpenForWrite);
    entity.close();
    EXPECT_TRUE(KalDisplayJournal::get().gripMoves.empty());
    EXPECT_TRUE(KalDisplayJournal::get().stretchMoves.empty());
    EXPECT_EQ(scene.location(), ZyGePoint3d(10, 0, 0));
}

TEST(KalEntityGrips, GripsWithoutSnapModesKeepTheListsInStep)
{
    GripScene scene;
    scene.appendToSet(scene.planSet, scene.secondGrips);
    KalDbTestGripRep::unnumberedRep = scene.firstGrips;
    std::vector<int> modes;
    EXPECT_EQ(scene.grips(Hosk::eOk, &modes).size(), 4u);
    EXPECT_EQ(modes, (std::vector<int>{0, 0, ZyDb::kOsModeEnd, ZyDb::kOsModeEnd}));
}

TEST(KalEntityGrips, SnapsAreTheDrawnCurvesThenEachRepresentationsOwn)
{
    GripScene scene;
    scene.appendToSet(scene.planSet, scene.secondGrips);
    // Node snaps: the location once from each grip representation.
    EXPECT_EQ(scene.snaps(ZyDb::kOsModeNode), (std::vector<ZyGePoint3d>{{0, 0, 0}, {0, 0, 0}}));
    // End snaps: both ends of each side of the plan's footprint.
    const std::vector<ZyGePoint3d> ends = scene.snaps(ZyDb::kOsModeEnd);
    ASSERT_EQ(ends.size(), 8u);
    EXPECT_EQ(ends[2], ZyGePoint3d(120, 0, 0));
    // From another direction the model draws the box's twelve edges, whose middles are the snaps.
    scene.database()->currentViewport().setViewDirection({1, 1, 1});
    EXPECT_EQ(scene.snaps(ZyDb::kOsModeMid).size(), 12u);
}

} // namespace
