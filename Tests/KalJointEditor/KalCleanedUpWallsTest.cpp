// The record of the walls that cleanups touched, and the tidy-up of component overrides at wall ends that a
// command left free. Standard walls are 6 wide, centred: the right face of a wall along +X lies at y = -3.
#include "../KalWindowCorner/KalCornerWindowScene.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallCompOverride.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "Profiles/KalGePolyline2d.h"

#include "ZyDbHostApplicationServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The working drawing for the scope.
class Working {
public:
    explicit Working(ZyDbDatabase* database) { zydbHostApplicationServices()->setWorkingDatabase(database); }
    ~Working() { zydbHostApplicationServices()->setWorkingDatabase(nullptr); }
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;
};

// An override of the wall's only component, on its right face, through the points in wall coordinates, edited
// at the start or at the end.
void addOverride(KalDbWall& wall, const std::vector<ZyGePoint2d>& points, bool editedAtStart)
{
    const KalDbWallStyle* style = wall.openWallStyle();
    ASSERT_NE(style, nullptr);
    auto wco = std::make_unique<KalWallCompOverride>();
    wco->setComponentId(style->getComponentAt(0)->id());
    wall.closeWallStyle();
    ASSERT_EQ(wco->setAppliesToFaces(KalWallCompOverride::kRightFace), Hosk::eOk);
    if (editedAtStart) {
        wco->setEditedAtStart(true);
    } else {
        wco->setEditedAtEnd(true);
    }
    wco->endElevation()->setElevationOffset(KalCornerWindowScene::kWallHeight);
    ZyGePoint2dArray array;
    for (const ZyGePoint2d& point : points) {
        array.append(point);
    }
    auto polyline = std::make_unique<KalGePolyline2d>();
    ASSERT_EQ(polyline->addSegmentsFrom(array), Hosk::eOk);
    wco->setPline(&wall, std::move(polyline));
    ASSERT_EQ(wall.addWallCompOverride(wco), Hosk::eOk);
}

std::vector<ZyDbObjectId> recordedWalls(ZyDbDatabase* database)
{
    const KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(database);
    return data != nullptr ? data->getCleanedUpWallIds() : std::vector<ZyDbObjectId>();
}

} // namespace

TEST(KalCleanedUpWalls, TheWallsOfACleanupAreRecordedUntilTheRecordIsReset)
{
    KalCornerWindowScene scene;
    const ZyDbObjectId first = scene.wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    const ZyDbObjectId second = scene.wallOf(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 100, 0));
    const std::vector<ZyDbObjectId> recorded = recordedWalls(scene.database());
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), first) > 0, true);
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), second) > 0, true);

    const Working working(scene.database());
    KalWallModifierUtils::resetCleanupedWalls();
    EXPECT_TRUE(recordedWalls(scene.database()).empty());
}

TEST(KalCleanedUpWalls, ACornerWindowIsRegeneratedFromTheRecordWhenItsDrawingIsOpened)
{
    // Two walls meeting in an L and a corner window whose width was never brought up to its corner: 20 as
    // drawn, 42 once it turns the corner (its legs of 18 and the walls' width of 6).
    KalCornerWindowScene scene;
    const ZyDbObjectId first = scene.wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    scene.wallOf(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 100, 0));
    const ZyDbObjectId window = scene.cornerWindow(first, 60.0, 20.0, false);
    EXPECT_NEAR(scene.scene().read<KalDbWindow>(window)->width(), 20.0, KalCornerWindowScene::kTolerance);

    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(scene.database()->writeToBytes(bytes), Hosk::eOk);
    // The host opens a drawing as its working drawing.
    ZyDbDatabase reopened(false);
    const Working working(&reopened);
    ASSERT_EQ(reopened.readFromBytes(bytes, L"corner.pmf"), Hosk::eOk);

    ZyDbObjectId reopenedWindow;
    ASSERT_EQ(reopened.getZyDbObjectId(reopenedWindow, window.handle()), Hosk::eOk);
    EXPECT_FALSE(recordedWalls(&reopened).empty());
    ZyDbObjectPointer<KalDbWindow> opened(reopenedWindow, ZyDb::kForRead);
    ASSERT_EQ(opened.openStatus(), Hosk::eOk);
    EXPECT_NEAR(opened->width(), 42.0, KalCornerWindowScene::kTolerance);
}

TEST(KalCleanedUpWalls, AnOverrideAtAnEndThatACommandLeftFreeGoesAndTheOtherStays)
{
    // A wall joined in an L at both ends, with a notch 2 deep in its right face at each end, each edited at
    // its own end only. Then the neighbour at its start moves away.
    KalCornerWindowScene scene;
    const ZyDbObjectId wall = scene.wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    const ZyDbObjectId atStart = scene.wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(0, 80, 0));
    scene.wallOf(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 80, 0));
    scene.scene().edit<KalDbWall>(wall, [](KalDbWall& made) {
        addOverride(made, {{0, -3}, {0, -5}, {20, -5}, {20, -3}}, true);
        addOverride(made, {{80, -3}, {80, -5}, {100, -5}, {100, -3}}, false);
    });
    std::unique_ptr<KalWallCompOverride> endOverride;
    {
        const auto made = scene.scene().read<KalDbWall>(wall);
        ASSERT_EQ(made->wallCompOverrideCount(), 2);
        endOverride = std::make_unique<KalWallCompOverride>(*made->getWallCompOverrideAt(1));
    }

    scene.scene().edit<KalDbWall>(atStart, [](KalDbWall& moved) {
        EXPECT_EQ(moved.set(ZyGePoint3d(-50, 50, 0), ZyGePoint3d(-50, 130, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
    });
    scene.database()->beginUndoStep();
    KalWallModifierUtils::removeWcosWithoutWallJointConditionAfterCommandEnded(scene.database());
    scene.database()->endUndoStep();

    const auto tidied = scene.scene().read<KalDbWall>(wall);
    ASSERT_EQ(tidied->wallCompOverrideCount(), 1);
    EXPECT_TRUE(tidied->getWallCompOverrideAt(0)->isEqualToWco(endOverride.get(), tidied.object()));
}

TEST(KalCleanedUpWalls, AWallFreeAtBothEndsLosesEveryOverride)
{
    KalCornerWindowScene scene;
    const ZyDbObjectId wall = scene.wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    const ZyDbObjectId neighbour = scene.wallOf(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 80, 0));
    scene.scene().edit<KalDbWall>(wall, [](KalDbWall& made) {
        addOverride(made, {{80, -3}, {80, -5}, {100, -5}, {100, -3}}, false);
    });
    scene.erase(neighbour);
    scene.database()->beginUndoStep();
    KalWallModifierUtils::removeWcosWithoutWallJointConditionAfterCommandEnded(scene.database());
    scene.database()->endUndoStep();
    EXPECT_EQ(scene.scene().read<KalDbWall>(wall)->wallCompOverrideCount(), 0);
}

TEST(KalCleanedUpWalls, AnOverrideEditedAtBothEndsIsCutBackToItsFaceAtTheEndThatWentFree)
{
    KalCornerWindowScene scene;
    const ZyDbObjectId wall = scene.wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    const ZyDbObjectId atStart = scene.wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(0, 80, 0));
    scene.wallOf(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 80, 0));
    scene.scene().edit<KalDbWall>(wall, [](KalDbWall& made) {
        addOverride(made, {{0, -3}, {0, -5}, {20, -5}, {20, -3}, {80, -3}, {80, -5}, {100, -5}, {100, -3}}, false);
        made.getWallCompOverrideAt(0)->setEditedAtStart(true);
    });
    scene.erase(atStart);
    scene.database()->beginUndoStep();
    KalWallModifierUtils::removeWcosWithoutWallJointConditionAfterCommandEnded(scene.database());
    scene.database()->endUndoStep();

    const auto tidied = scene.scene().read<KalDbWall>(wall);
    ASSERT_EQ(tidied->wallCompOverrideCount(), 1);
    const KalWallCompOverride* kept = tidied->getWallCompOverrideAt(0);
    EXPECT_FALSE(kept->isEditedAtStart());
    EXPECT_TRUE(kept->isEditedAtEnd());
    const std::unique_ptr<KalGePolyline2d> outline = kept->getPline(tidied.object(), 0);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->count(), 4);
    EXPECT_NEAR(outline->startPoint().distanceTo(ZyGePoint2d(20, -3)), 0.0, KalCornerWindowScene::kTolerance);
    EXPECT_NEAR(outline->endPoint().distanceTo(ZyGePoint2d(100, -3)), 0.0, KalCornerWindowScene::kTolerance);
}
