// Walls that follow a changed neighbour: the connections recorded from the cleanup graph before the change,
// the reconnection after it, the set-of-walls mode, extending one wall to another and the delayed reconnection.
#include "KalWallUtilsScene.h"

#include "KalWallStyles/KalWallStyleOverride.h"
#include "KalWallUtils/KalWallEndConnectionInfo.h"
#include "KalWallUtils/KalWallUtils.h"
#include "KalWallUtils/WallConnectionQuery.h"

#include "App/KalAppEditorServices.h"
#include "Constraints/KalConstraintUtils.h"

#include "ZyDbPrintSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kTolerance = 1e-9;

void expectPoint(const ZyGePoint3d& actual, const ZyGePoint3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

void expectWall(KalScene& scene, ZyDbObjectId id, const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    // The wall is opened for reading, so a caller that has it open for writing must close it
    // first.
    const auto wall = scene.read<KalDbWall>(id);
    expectPoint(wall->startPoint(), start);
    expectPoint(wall->endPoint(), end);
}

void moveWall(KalScene& scene, ZyDbObjectId id, const ZyGeVector3d& offset)
{
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        // Both points are computed from the old position before set() replaces them together. The
        // two-point form makes a straight wall, so this helper is not meant for arcs.
        EXPECT_EQ(wall.set(wall.startPoint() + offset, wall.endPoint() + offset, ZyGeVector3d::kZAxis), Hosk::eOk);
    });
}

// The record of the wall's connections, taken while it is open.
std::unique_ptr<KalWallEndConnectionInfo> record(KalScene& scene, ZyDbObjectId id, bool computeOnly = false)
{
    auto info = std::make_unique<KalWallEndConnectionInfo>();
    // The wall is closed again when the function returns, while the record lives on. This lets a
    // test open the wall for writing and move it between recording and reconnecting.
    const auto wall = scene.read<KalDbWall>(id);
    info->setupConnectionInfo(wall.object(), computeOnly);
    return info;
}

// Collects what the text window is told for the while.
class PrintedText {
public:
    // Installing the new sink returns the former one, which the destructor puts back. The lambda
    // holds this object's address, so the object must neither be copied nor outlived by its sink.
    PrintedText()
        : m_before(ZyDbPrintSink::replace([this](ZyDbPrintSink::Channel, const std::wstring& text) { m_text += text; }))
    {
    }
    ~PrintedText() { ZyDbPrintSink::replace(m_before); }
    PrintedText(const PrintedText&) = delete;
    PrintedText& operator=(const PrintedText&) = delete;
    const std::wstring& text() const { return m_text; }

private:
    // Members are initialised in the order of declaration: m_text has to come before m_before,
    // because the sink that appends to it is active as soon as m_before is initialised.
    std::wstring m_text;
    ZyDbPrintSink::Sink m_before;
};

} // namespace

TEST(KalWallReconnect, TheCornerOfAnLFollowsAWallThatMoves)
{
    KalWallUtilsScene scene;
    const ZyDbObjectId first = scene.wall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId second = scene.wall({100, 0, 0}, {100, 80, 0});
    // The connections must be recorded before the move. Afterwards the walls no longer touch, and
    // nothing in their positions would tell that they belonged together.
    const std::unique_ptr<KalWallEndConnectionInfo> info = record(scene.scene(), first);
    EXPECT_TRUE(info->startConnections().empty());
    ASSERT_EQ(info->endConnections().size(), 1U);
    EXPECT_EQ(info->endConnections()[0]->connectedWallId, second);
    EXPECT_EQ(info->endConnections()[0]->connectedEnd, KalWallConnectionEx::kConnectedStart);
    EXPECT_NEAR(info->endConnections()[0]->recordedAngle, std::numbers::pi / 2.0, kTolerance);

    // The first wall now lies on y = -20. The second keeps its line x = 100 and its far end, and
    // its start moves to where the lines meet, (100, -20), so it grows from 80 to 100.
    moveWall(scene.scene(), first, {0, -20, 0});
    info->reconnectAfterWallModification();
    expectWall(scene.scene(), second, {100, -20, 0}, {100, 80, 0});
    expectWall(scene.scene(), first, {0, -20, 0}, {100, -20, 0});
    // The wall that was changed is in the list too, ahead of the neighbour that followed it.
    EXPECT_EQ(info->wallsToRegenerate(), (std::vector<ZyDbObjectId>{first, second}));
}

TEST(KalWallReconnect, ComputeOnlyLeavesTheNeighboursButTellsWhereTheyWouldGo)
{
    KalWallUtilsScene scene;
    const ZyDbObjectId first = scene.wall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId second = scene.wall({100, 0, 0}, {100, 80, 0});
    // With computeOnly set, the later reconnection works out the new positions but writes nothing
    // to the neighbours. They are fetched by wall id through getReconnectedWallPosition.
    const std::unique_ptr<KalWallEndConnectionInfo> info = record(scene.scene(), first, true);
    moveWall(scene.scene(), first, {0, -20, 0});
    info->reconnectAfterWallModification();
    expectWall(scene.scene(), second, {100, 0, 0}, {100, 80, 0});
    KalWallConnectionEx::CalculateResult result;
    ASSERT_TRUE(info->getReconnectedWallPosition(second, result));
    EXPECT_FALSE(result.isArc);
    expectPoint(result.startPoint, {100, -20, 0});
    expectPoint(result.endPoint, {100, 80, 0});
    // An id that was not recorded, here the null id, gives false and no position.
    EXPECT_FALSE(info->getReconnectedWallPosition(ZyDbObjectId(), result));
}

TEST(KalWallReconnect, AStemFollowsTheBarButACrossingWallIsNotRecorded)
{
    KalWallUtilsScene scene;
    const ZyDbObjectId bar = scene.wall({0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId stem = scene.wall({100, 0, 0}, {100, 80, 0});
    // This wall passes through the bar at x = 50 with both ends 50 away from it. A middle
    // connection needs a neighbour whose end lies on the bar, so just the stem is recorded.
    const ZyDbObjectId crossing = scene.wall({50, -50, 0}, {50, 50, 0});
    const std::unique_ptr<KalWallEndConnectionInfo> info = record(scene.scene(), bar);
    ASSERT_EQ(info->middleConnections().size(), 1U);
    EXPECT_EQ(info->middleConnections()[0]->connectedWallId, stem);
    moveWall(scene.scene(), bar, {0, -20, 0});
    info->reconnectAfterWallModification();
    expectWall(scene.scene(), stem, {100, -20, 0}, {100, 80, 0});
    expectWall(scene.scene(), crossing, {50, -50, 0}, {50, 50, 0});
}

TEST(KalWallReconnect, NeighboursThatDisagreeKeepTheirEndAndTheWallsStart)
{
    // At the main wall's start one wall rises along x = 0, the other runs down the diagonal: once the main
    // wall moves down by 20 they meet its line at (0, -20) and (-20, -20).
    KalWallUtilsScene scene;
    const ZyDbObjectId main = scene.wall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId rising = scene.wall({0, 0, 0}, {0, 80, 0});
    const ZyDbObjectId diagonal = scene.wall({0, 0, 0}, {-60, -60, 0});
    const std::unique_ptr<KalWallEndConnectionInfo> info = record(scene.scene(), main);
    EXPECT_EQ(info->startConnections().size(), 2U);
    moveWall(scene.scene(), main, {0, -20, 0});
    info->reconnectAfterWallModification();
    // Following either neighbour would tear the other one off, so both stay at (0, 0). The main
    // wall keeps the position it was moved to, and the common joint is given up.
    expectWall(scene.scene(), rising, {0, 0, 0}, {0, 80, 0});
    expectWall(scene.scene(), diagonal, {0, 0, 0}, {-60, -60, 0});
    expectWall(scene.scene(), main, {0, -20, 0}, {100, -20, 0});
}

TEST(KalWallReconnect, AWallContinuingNearlyStraightIsLetGo)
{
    // The smaller the angle, the farther a sideways move shifts the meeting point: for a move of
    // 20 it is 20 / tan(5°), about 229 along the wall, against about 35 at 30°. The limit lies
    // between these two cases.
    struct Case {
        double degrees;
        std::size_t kept;
    };
    for (const Case& check : {Case{5.0, 0U}, Case{30.0, 1U}}) {
        KalWallUtilsScene scene;
        const ZyDbObjectId main = scene.wall({0, 0, 0}, {100, 0, 0});
        const double angle = check.degrees * std::numbers::pi / 180.0;
        scene.wall({100, 0, 0}, {100 + 100 * std::cos(angle), 100 * std::sin(angle), 0});
        const std::unique_ptr<KalWallEndConnectionInfo> info = record(scene.scene(), main);
        // Both neighbours are recorded at first, so a count of 0 below comes from the removal and
        // not from a connection that was never found.
        ASSERT_EQ(info->endConnections().size(), 1U);
        info->removeNearlyColinearConnections();
        EXPECT_EQ(info->endConnections().size(), check.kept) << check.degrees;
    }
}

TEST(KalWallReconnect, TheConnectionQueryListsEachWallOnceWithWhereItMeets)
{
    KalWallUtilsScene scene;
    const ZyDbObjectId bar = scene.wall({0, 0, 0}, {200, 0, 0});
    // The stem is drawn towards the bar, so its end touches it; the corner wall begins at the
    // bar's end. The "refering" type tells where on the queried wall the two meet, the "refered"
    // type where on the other.
    const ZyDbObjectId stem = scene.wall({100, 80, 0}, {100, 0, 0});
    const ZyDbObjectId corner = scene.wall({200, 0, 0}, {200, 60, 0});
    // The wall is open just for this statement, so the answers below come from what the
    // constructor gathered.
    const WallConnectionQuery query(scene.scene().read<KalDbWall>(bar).object());
    ASSERT_EQ(query.count(), 2);
    int index = -1;
    ASSERT_TRUE(query.findConnection(stem, index));
    EXPECT_EQ(query.referingType(index), WallConnectionQuery::kBetweenEnds);
    EXPECT_EQ(query.referedType(index), WallConnectionQuery::kAtEnd);
    ASSERT_TRUE(query.findConnection(corner, index));
    EXPECT_EQ(query.referingType(index), WallConnectionQuery::kAtEnd);
    EXPECT_EQ(query.referedType(index), WallConnectionQuery::kAtStart);
    EXPECT_FALSE(query.findConnection(bar, index));
    // A failed search leaves 0 in the index, which is also the index of a real connection. Callers
    // have to test the return value and not the index.
    EXPECT_EQ(index, 0);
    // With two connections the valid indices are 0 and 1. Indices past either end give kNone or a
    // null id.
    EXPECT_EQ(query.referingType(2), WallConnectionQuery::kNone);
    EXPECT_TRUE(query.referedId(-1).isNull());
}

TEST(KalWallReconnect, ASetOfWallsMeetsAgainWhereTheirEndsDid)
{
    KalWallUtilsScene scene;
    const ZyDbObjectId first = scene.wall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId second = scene.wall({100, 0, 0}, {100, 80, 0});
    // Touching the first wall's middle is no end connection.
    const ZyDbObjectId touching = scene.wall({50, 0, 0}, {50, 50, 0});
    // In this mode the constructor takes the whole set and records which ends meet, so it has to
    // run before any of the walls moves.
    KalWallEndConnectionInfo info({first, second, touching});
    ZyDbObjectId startWall;
    ZyDbObjectId endWall;
    bool startAtItsStart = false;
    bool endAtItsStart = false;
    KalWallEndConnectionInfo::getConnectedWalls(*scene.scene().read<KalDbWall>(first).object(), startWall,
                                                startAtItsStart, endWall, endAtItsStart, {first, second, touching});
    // The start of the first wall at (0, 0) is free, which shows as a null id; the flag that
    // belongs to it then has no meaning and is not checked.
    EXPECT_TRUE(startWall.isNull());
    EXPECT_EQ(endWall, second);
    EXPECT_TRUE(endAtItsStart);

    moveWall(scene.scene(), second, {20, 0, 0});
    info.reconnectWalls();
    // The second wall now stands on x = 120, and the line y = 0 of the first meets it at (120, 0).
    // The first is lengthened by 20, and the moved wall stays where it was put.
    expectWall(scene.scene(), first, {0, 0, 0}, {120, 0, 0});
    expectWall(scene.scene(), second, {120, 0, 0}, {120, 80, 0});
}

TEST(KalWallReconnect, AWallIsExtendedToTheNearerMeetingWithItsTarget)
{
    KalWallUtilsScene scene;
    const ZyDbObjectId wall = scene.wall({-10, 30, 0}, {10, 30, 0});
    const ZyDbObjectId parallel = scene.wall({0, 60, 0}, {100, 60, 0});
    const ZyDbObjectId arc = scene.scene().addWith<KalDbWall>([](KalDbWall& made) {
        // The three points lie on a circle of radius 50 around the origin, and the arc is its
        // upper half, from x = 50 over (0, 50) to x = -50.
        made.set({50, 0, 0}, {0, 50, 0}, {-50, 0, 0}, ZyGeVector3d::kZAxis);
    });
    {
        // The sink is replaced just inside this block, so the text checked comes from the failed
        // attempt: parallel walls have no meeting point, and the user is told so.
        const PrintedText printed;
        EXPECT_EQ(KalWallUtils::extendWallToWall(wall, {-10, 30, 0}, parallel, {0, 60, 0}), KalWallUtils::kNotExtended);
        EXPECT_FALSE(printed.text().empty());
    }
    expectWall(scene.scene(), wall, {-10, 30, 0}, {10, 30, 0});
    // The line y = 30 meets the circle of radius 50 at x = -40 and x = 40.
    EXPECT_EQ(KalWallUtils::extendWallToWall(wall, {-10, 30, 0}, arc, {35, 30, 0}), KalWallUtils::kEndMoved);
    expectWall(scene.scene(), wall, {-10, 30, 0}, {40, 30, 0});
    EXPECT_EQ(KalWallUtils::extendWallToWall(wall, {40, 30, 0}, arc, {-35, 30, 0}), KalWallUtils::kStartMoved);
    expectWall(scene.scene(), wall, {-40, 30, 0}, {40, 30, 0});
    // A null wall id is answered with kNotExtended, like any other attempt that moves nothing.
    EXPECT_EQ(KalWallUtils::extendWallToWall(ZyDbObjectId(), {0, 0, 0}, arc, {0, 0, 0}), KalWallUtils::kNotExtended);
}

TEST(KalWallReconnect, AnEndsCleanupRadiusHasOneOverride)
{
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbWall>();
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        EXPECT_EQ(KalWallUtils::setWallStartCleanupRadiusOverride(&wall, 4.0, true), Hosk::eOk);
        // A second value for the same end replaces the first instead of adding an override. Three
        // calls thus leave two overrides, 8.0 for the start and 2.0 for the end, which the final
        // false selects despite the function's name.
        EXPECT_EQ(KalWallUtils::setWallStartCleanupRadiusOverride(&wall, 8.0, true), Hosk::eOk);
        EXPECT_EQ(KalWallUtils::setWallStartCleanupRadiusOverride(&wall, 2.0, false), Hosk::eOk);
        EXPECT_EQ(wall.wallStyleOverrideCount(), 2);
        EXPECT_EQ(wall.startCleanupRadius(), 8.0);
        EXPECT_EQ(wall.endCleanupRadius(), 2.0);
    });
}

TEST(KalWallReconnect, RecordedWallsAreReconnectedOnceUnlessReconnectionIsSuspended)
{
    KalWallUtilsScene scene;
    const ZyDbObjectId first = scene.wall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId second = scene.wall({100, 0, 0}, {100, 80, 0});
    const auto recordFirst = [&] {
        const auto wall = scene.scene().read<KalDbWall>(first);
        KalWallUtils::recordWallForDelayReconnect(wall.object(), false);
    };
    // Recording while suspended drops the wall instead of postponing it, as nothing is waiting
    // after the enable call. The state belongs to KalWallUtils and not to the scene, so each
    // disable needs its enable or later tests would record nothing.
    KalWallUtils::disableWallAutoReconnect();
    recordFirst();
    KalWallUtils::enableWallAutoReconnect();
    EXPECT_FALSE(KalWallUtils::hasWallNeedToBeReconnected());

    recordFirst();
    // Recording the same wall again is harmless: a single delayReconnectWall handles it and leaves
    // nothing waiting.
    recordFirst();
    EXPECT_TRUE(KalWallUtils::hasWallNeedToBeReconnected());
    moveWall(scene.scene(), first, {0, -20, 0});
    KalWallUtils::delayReconnectWall();
    EXPECT_FALSE(KalWallUtils::hasWallNeedToBeReconnected());
    expectWall(scene.scene(), second, {100, -20, 0}, {100, 80, 0});
}

TEST(KalWallReconnect, AWallRecordedInACommandIsReconnectedWhenTheCommandEnds)
{
    KalWallUtilsScene scene;
    const ZyDbObjectId first = scene.wall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId second = scene.wall({100, 0, 0}, {100, 80, 0});
    // Start-up hands the reconnection to the constraint evaluation that ends every command.
    ASSERT_TRUE(KalConstraintUtils::hasDelayCallbackFunc(&KalWallUtils::delayReconnectWall));
    const Hosk::ErrorStatus status =
        KalAppEditorServices::instance().runCommand(L"MOVEBASELINE", {first}, scene.database(), [&] {
            {
                // The block closes the wall after recording, because it is opened for writing
                // next. Recording comes first, while the walls still touch.
                const auto wall = scene.scene().read<KalDbWall>(first);
                KalWallUtils::recordWallForDelayReconnect(wall.object(), false);
            }
            {
                // The write pointer closes at the end of its block, so the wall already has its
                // new position when the command ends and the reconnection reads it.
                ZyDbObjectPointer<KalDbWall> wall(first, ZyDb::kForWrite);
                EXPECT_EQ(wall->set(ZyGePoint3d(0, -20, 0), ZyGePoint3d(100, -20, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
            }
            // Nothing follows before the command is over.
            expectWall(scene.scene(), second, {100, 0, 0}, {100, 80, 0});
            EXPECT_TRUE(KalWallUtils::hasWallNeedToBeReconnected());
            return Hosk::eOk;
        });
    EXPECT_EQ(status, Hosk::eOk);
    EXPECT_FALSE(KalWallUtils::hasWallNeedToBeReconnected());
    expectWall(scene.scene(), second, {100, -20, 0}, {100, 80, 0});
    // The reconnection is part of the command's undo step.
    scene.scene().undo();
    // One undo takes back both the move made inside the command and the change of the neighbour
    // made at its end.
    expectWall(scene.scene(), first, {0, 0, 0}, {100, 0, 0});
    expectWall(scene.scene(), second, {100, 0, 0}, {100, 80, 0});
}
