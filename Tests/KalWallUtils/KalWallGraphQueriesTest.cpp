// The graph queries on an L, a T and an X of standard walls: which sections, joints and walls meet where.
#include "KalWallUtilsScene.h"

#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallUtils/KalWallUtils.h"

#include "Objects/KalScaleInfo.h"
#include "Vars/KalDbVarsPmfSetup.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbLine.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"

#include <gtest/gtest.h>

namespace {

// Absolute tolerance in drawing units: coordinates here go up to 200, so rounding stays far below
// it while a real displacement of a joint does not.
constexpr double kTolerance = 1e-9;

ZyGePoint3d locationOf(const KalWallJoint* joint)
{
    // A null joint becomes (-1, -1, -1), a point that no test here expects, so a missing joint
    // fails the comparison instead of being dereferenced.
    return joint != nullptr ? KalWallUtils::jointLocationInWorld(*joint) : ZyGePoint3d(-1.0, -1.0, -1.0);
}

void expectPoint(const ZyGePoint3d& actual, const ZyGePoint3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

} // namespace

// The stem touches the bar at x = 100 and so divides it into the sections 0 to 100 and 100 to 200,
// with joints at 0, 100 and 200. The expectations below follow from this layout.
TEST(KalWallGraphQueries, ABarSplitByATeeIsWalkedInOrder)
{
    KalWallUtilsScene scene;
    const ZyDbObjectId bar = scene.wall({0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId stem = scene.wall({100, 0, 0}, {100, 80, 0});
    auto wall = scene.scene().read<KalDbWall>(bar);

    std::vector<KalWallSection*> ordered;
    ASSERT_TRUE(KalWallUtils::getWallSectionsByOrder(wall.object(), ordered));
    // The size is asserted rather than expected because the following lines index the vector, and
    // a short result has to end the test here.
    ASSERT_EQ(ordered.size(), 2U);
    EXPECT_LT(ordered[0]->startParameter, ordered[1]->startParameter);

    std::vector<KalWallJoint*> joints;
    ASSERT_TRUE(KalWallUtils::getWallJointsByOrder(wall.object(), joints));
    ASSERT_EQ(joints.size(), 3U);
    expectPoint(locationOf(joints[0]), {0, 0, 0});
    expectPoint(locationOf(joints[1]), {100, 0, 0});
    expectPoint(locationOf(joints[2]), {200, 0, 0});

    // Three section ends, merged where the two sections meet.
    ZyGeDoubleArray params;
    // The sections give the ends 0, 100, 100 and 200; the doubled 100 counts once.
    ASSERT_TRUE(KalWallUtils::getWallSectionParams(wall.object(), params));
    EXPECT_EQ(params.length(), 3);

    // From the second section: itself, then its neighbour towards the start.
    std::vector<KalWallSection*> walked;
    // The result is ordered by the walk and not by position along the wall: the section passed in
    // comes first, so the second section precedes the first here, unlike in
    // getWallSectionsByOrder.
    ASSERT_TRUE(KalWallUtils::getWallAllSectionsBySection(ordered[1], walked));
    ASSERT_EQ(walked.size(), 2U);
    EXPECT_EQ(walked[0], ordered[1]);
    EXPECT_EQ(walked[1], ordered[0]);
    std::vector<KalWallJoint*> allJoints;
    ASSERT_TRUE(KalWallUtils::getWallAllJointsBySection(ordered[1], allJoints));
    EXPECT_EQ(allJoints.size(), 3U);

    KalWallSection* start = nullptr;
    KalWallSection* end = nullptr;
    ASSERT_TRUE(KalWallUtils::getWallStartAndEndSection(wall.object(), start, end));
    EXPECT_EQ(start, ordered[0]);
    EXPECT_EQ(end, ordered[1]);
    EXPECT_TRUE(KalWallUtils::isStartOfMainWallGoodSection(ordered[0]));
    // The second section starts at the tee, inside the bar, so its start is not the start of the
    // wall. Only the first section qualifies there.
    EXPECT_FALSE(KalWallUtils::isStartOfMainWallGoodSection(ordered[1]));
    EXPECT_TRUE(KalWallUtils::isEndOfMainWallGoodSection(ordered[1]));

    std::vector<ZyDbObjectId> connected;
    KalWallUtils::getConnectedWalls(bar, connected);
    // The wall asked about is part of its own answer and comes first. Vector equality also checks
    // the order, so {stem, bar} would fail.
    EXPECT_EQ(connected, (std::vector<ZyDbObjectId>{bar, stem}));

    // Three walls' ends meet at the stem's start: no single neighbour there.
    auto stemWall = scene.scene().read<KalDbWall>(stem);
    ZyDbObjectId other;
    EXPECT_FALSE(KalWallUtils::getSingleConnectedWall(stemWall.object(), true, other));
    EXPECT_FALSE(KalWallUtils::isWallCornerAtLocation(stemWall.object(), {100, 0, 0}));
    // joints[1] is the tee at x = 100, which the stem shares with both bar sections. joints[0] is
    // the bar's free start, where the stem has no connection and the result is null.
    EXPECT_EQ(KalWallUtils::findWallConnectionFromJoint(joints[1], stem)->section->wallId, stem);
    EXPECT_EQ(KalWallUtils::findWallConnectionFromJoint(joints[0], stem), nullptr);
}

TEST(KalWallGraphQueries, TheCornerOfAnLIsASingleConnection)
{
    KalWallUtilsScene scene;
    const ZyDbObjectId first = scene.wall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId second = scene.wall({100, 0, 0}, {100, 80, 0});
    auto wall = scene.scene().read<KalDbWall>(first);

    KalObjectId other;
    ZyGeVector3d thisDirection;
    ZyGeVector3d otherDirection;
    // Both flags begin with the opposite of the value expected below, so the test fails if the
    // call leaves either of them unwritten.
    bool thisIsStart = true;
    bool otherIsStart = false;
    // The argument false selects the end of the first wall, (100, 0, 0), where the second wall is
    // the only neighbour.
    ASSERT_TRUE(KalWallUtils::getSingleConnectedWall(wall.object(), false, other, thisDirection, otherDirection,
                                                     thisIsStart, otherIsStart));
    EXPECT_EQ(other.id, second);
    EXPECT_TRUE(other.path.empty());
    EXPECT_FALSE(thisIsStart);
    EXPECT_TRUE(otherIsStart);
    // Away from the joint, into each wall.
    EXPECT_TRUE(thisDirection.isEqualTo({-1, 0, 0}, ZyGeContext::gTol));
    EXPECT_TRUE(otherDirection.isEqualTo({0, 1, 0}, ZyGeContext::gTol));
    // Nothing meets the free start.
    EXPECT_FALSE(KalWallUtils::getSingleConnectedWall(wall.object(), true, other.id));

    // The point (99, 1) lies about 1.41 from the corner, so a location near the joint is enough;
    // it need not be exact.
    EXPECT_TRUE(KalWallUtils::isWallCornerAtLocation(wall.object(), {99, 1, 0}));
    // From (90, 5) the corner is about 11.2 away and the free start about 90.1, so the corner is
    // the closest joint.
    expectPoint(locationOf(KalWallUtils::getClosestJointOfWall(wall.object(), {90, 5, 0})), {100, 0, 0});
    ZyGePoint3d location;
    ASSERT_TRUE(KalWallUtils::getWallStartEndLocation(second, false, location));
    expectPoint(location, {100, 80, 0});

    // The cleaned-up left face of the first wall ends at the inside of the mitre, the right face outside.
    const std::uint16_t componentId = [&] {
        KalDbWallStyle* style = wall->openWallStyle();
        const std::uint16_t id = style->getComponentAt(0)->id();
        wall->closeWallStyle();
        return id;
    }();
    // The faces lie 3 to each side of the baseline, left being +y for a wall along +x. The second
    // wall's faces lie at x = 97 and x = 103; the left face y = 3 meets the nearer one and the
    // right face y = -3 the farther one.
    for (const auto& [leftSide, endX, y] : {std::tuple{true, 97.0, 3.0}, std::tuple{false, 103.0, -3.0}}) {
        const std::unique_ptr<ZyGeCurve2d> edge =
            KalWallUtils::getWallCleanedupCompCurveInWCS(wall.object(), componentId, leftSide);
        ASSERT_NE(edge, nullptr);
        ZyGePoint2d start;
        ZyGePoint2d end;
        ASSERT_TRUE(edge->hasStartPoint(start) && edge->hasEndPoint(end));
        EXPECT_NEAR(start.x, 0.0, kTolerance);
        EXPECT_NEAR(end.x, endX, kTolerance);
        EXPECT_NEAR(start.y, y, kTolerance);
        EXPECT_NEAR(end.y, y, kTolerance);
    }
}

TEST(KalWallGraphQueries, AWallWithoutGraphAnswersNothing)
{
    // The plain KalScene is used here, and the wall is only given its geometry. The queries have
    // to report the lack of a graph by false or null instead of following a null pointer.
    KalScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbWall>([](KalDbWall& wall) {
        EXPECT_EQ(wall.set({0, 0, 0}, {100, 0, 0}, ZyGeVector3d::kZAxis), Hosk::eOk);
    });
    auto wall = scene.read<KalDbWall>(id);
    KalWallSection* start = nullptr;
    KalWallSection* end = nullptr;
    EXPECT_FALSE(KalWallUtils::getWallStartAndEndSection(wall.object(), start, end));
    ZyGeDoubleArray params;
    EXPECT_FALSE(KalWallUtils::getWallSectionParams(wall.object(), params));
    EXPECT_EQ(KalWallUtils::getClosestJointOfWall(wall.object(), ZyGePoint3d::kOrigin), nullptr);
    EXPECT_EQ(KalWallUtils::getWallCleanedupCompCurveInWCS(wall.object(), 0, true), nullptr);
    EXPECT_FALSE(KalWallUtils::isWallRequiresInitialProcessing(nullptr));
    EXPECT_FALSE(KalWallUtils::isReversedArcWall(wall.object()));
}

// The tolerance shifts both limits downwards. For 0 to 10 with 1e-6, the height -0.0000005 is
// inside and 9.9999995 is already outside, so of two ranges stacked on each other just the upper
// one holds a height at their common limit.
TEST(KalWallGraphQueries, HeightRangesHoldTheirBottomButNotTheirTop)
{
    const double tolerance = 1e-6;
    struct Case {
        double height;
        bool inside;
    };
    for (const Case& check : {Case{-tolerance / 2, true}, Case{-2 * tolerance, false}, Case{0.0, true}, Case{5.0, true},
                              Case{10 - tolerance / 2, false}, Case{10.0, false}}) {
        EXPECT_EQ(KalWallUtils::wallSectionCompExistsAt(0, 10, check.height, tolerance), check.inside) << check.height;
    }
}

TEST(KalWallGraphQueries, TheHostDrawingListsExactlyItsWallsLastFirst)
{
    KalScene scene;
    // getAllWallsInHostDrawing takes no database, so the drawing to search has to be set as the
    // working database first.
    zydbHostApplicationServices()->setWorkingDatabase(scene.database());
    const auto append = [&](std::unique_ptr<ZyDbEntity> entity) {
        ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(scene.database()->modelSpaceId(), ZyDb::kForWrite);
        ZyDbObjectId id;
        // appendObject is handed the unique_ptr itself, so the raw pointer is taken beforehand;
        // the entity is still open after the append and is closed through it.
        ZyDbEntity* appended = entity.get();
        EXPECT_EQ(modelSpace->appendObject(id, entity), Hosk::eOk);
        EXPECT_EQ(appended->close(), Hosk::eOk);
        return id;
    };
    const auto addWall = [&](double y) {
        auto wall = std::make_unique<KalDbWall>();
        EXPECT_EQ(wall->set({0, y, 0}, {100, y, 0}, ZyGeVector3d::kZAxis), Hosk::eOk);
        return append(std::move(wall));
    };
    const ZyDbObjectId first = addWall(0);
    // The line stands between the two walls in the block, so the result also shows that entities
    // of other types are skipped.
    append(std::make_unique<ZyDbLine>());
    const ZyDbObjectId second = addWall(50);
    // A wall that lies in no block is no entity of the drawing.
    scene.add<KalDbWall>();
    std::vector<ZyDbObjectId> walls;
    KalWallUtils::getAllWallsInHostDrawing(walls);
    EXPECT_EQ(walls, (std::vector<ZyDbObjectId>{second, first}));
    // The working database is global to the process and has to be reset before the scene goes out
    // of scope, or the host services would still refer to this scene's drawing.
    zydbHostApplicationServices()->setWorkingDatabase(nullptr);
}

TEST(KalWallGraphQueries, InchesAreScaledToTheDrawingsUnit)
{
    // Without a database the factor is exactly 1.0, hence the comparison without tolerance.
    EXPECT_EQ(KalWallUtils::inchScaleFactor(nullptr), 1.0);
    KalScene scene;
    EXPECT_NEAR(KalWallUtils::inchScaleFactor(scene.database()), 1.0, kTolerance);
    KalDbVarsPmfSetup* setup = KalDbVarsPmfSetup::get(scene.database(), ZyDb::kForWrite);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->setLinearUnit(KalUnit::kMillimeters), Hosk::eOk);
    // The setup was opened for writing and is closed before the factor is asked for again. One
    // inch is 25.4 millimetres, so the factor changes from 1.0 to 25.4.
    EXPECT_EQ(setup->close(), Hosk::eOk);
    EXPECT_NEAR(KalWallUtils::inchScaleFactor(scene.database()), 25.4, kTolerance);
}
