// Preview walls that lie in no drawing: cleaned up with each other in a graph of their own that leaves no trace.
#include "KalWallUtilsScene.h"

#include "KalWallUtils/KalWallUtils.h"

#include "Profiles/KalGeProfile.h"

#include "ZyDbHostApplicationServices.h"

#include <gtest/gtest.h>

namespace {

// Counts the reports of cleaned-up walls.
class CountingReactor : public KalWallCleanupReactor {
public:
    // Counts calls and not walls, so even a report with an empty list would show.
    void wallsCleanuped(const ZyDbDatabase*, const std::vector<ZyDbObjectId>&) override { ++reports; }
    int reports = 0;
};

} // namespace

TEST(KalWallTempWalls, PreviewsOfAnLAreMitredInAGraphThatIsGoneAfterwards)
{
    KalWallUtilsScene scene;
    zydbHostApplicationServices()->setWorkingDatabase(scene.database());
    // The drawing's walls lie elsewhere; the previews stand for them.
    const ZyDbObjectId first = scene.wall({0, 500, 0}, {100, 500, 0});
    const ZyDbObjectId second = scene.wall({500, 500, 0}, {500, 580, 0});
    // Taken after the drawing's own walls are added, so a different count later can come only from
    // the previews.
    const int graphsBefore = scene.wsm()->graphCount();
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    const auto preview = [&](const ZyGePoint3d& start, const ZyGePoint3d& end, ZyDbObjectId standsFor) {
        auto wall = std::make_unique<KalDbWall>();
        EXPECT_EQ(wall->set(start, end, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall->wallImp()->setStyleId(style), Hosk::eOk);
        EXPECT_EQ(wall->wallImp()->setCleanupRadius(0.0), Hosk::eOk);
        // The preview has no id of its own in the drawing; this one ties it to the wall it stands
        // for, in the same order as the ids passed below.
        wall->setNonResidentId(standsFor);
        return wall;
    };
    std::unique_ptr<KalDbWall> firstPreview = preview({0, 0, 0}, {100, 0, 0}, first);
    std::unique_ptr<KalDbWall> secondPreview = preview({100, 0, 0}, {100, 80, 0}, second);

    CountingReactor reactor;
    KalWsm::addWallCleanupEventReactor(&reactor);
    std::vector<std::unique_ptr<KalGeProfile>> outlines;
    KalWallUtils::getTempWallsCleanupProfiles({firstPreview.get(), secondPreview.get()}, {first, second}, 42.0,
                                              outlines);
    // The reactor is a local object and must be removed before it goes out of scope. This happens
    // ahead of the ASSERT, which would leave the test early on failure.
    KalWsm::removeWallCleanupEventReactor(&reactor);

    ASSERT_EQ(outlines.size(), 2U);
    // The mitre takes as much from the inner face as it adds to the outer: (97 + 103) / 2 * 6 =
    // 600 for the first wall, (77 + 83) / 2 * 6 = 480 for the second.
    EXPECT_NEAR(outlines[0]->area(), 600.0, 1e-6);
    EXPECT_NEAR(outlines[1]->area(), 480.0, 1e-6);
    EXPECT_EQ(scene.wsm()->graphCount(), graphsBefore);
    EXPECT_EQ(firstPreview->wallSystemGraph(), nullptr);
    EXPECT_EQ(secondPreview->wallSystemGraph(), nullptr);
    EXPECT_EQ(reactor.reports, 0);
    zydbHostApplicationServices()->setWorkingDatabase(nullptr);
}

TEST(KalWallTempWalls, TheCleanupWarningsAreListedOnce)
{
    const KalRmCStringArray messages = KalWallUtils::getCleanupWarningMessages();
    EXPECT_EQ(messages.size(), 6);
    // The second call shows that the list does not grow with repeated calls.
    EXPECT_EQ(KalWallUtils::getCleanupWarningMessages().size(), 6);
}
