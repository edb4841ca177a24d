// Corner windows in an L of two walls: the corner a window turns, its placement on the corner of the walls,
// the cut each wall receives, and the window kept through saving and reopening.
#include "KalCornerWindowScene.h"

#include "KalWallUtils/KalWallUtils.h"
#include "KalWindow/KalWindowUtils.h"

#include "ZyGeContext.h"

#include <numbers>

namespace {

// The standard window style's frame is 5 deep and centred across the wall.
constexpr double kHalfFrameDepth = 2.5;

// Centre-justified walls (0, 0)-(100, 0) and (100, 0)-(100, 100), 6 wide and 96 high.
struct LScene : KalCornerWindowScene {
    // The base scene is complete before these initialisers run, so they can call wallOf. The walls
    // meet where the first one ends and the second one starts, at (100, 0).
    ZyDbObjectId first = wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    ZyDbObjectId second = wallOf(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 100, 0));
};

void expectPoint(const ZyGePoint3d& actual, const ZyGePoint3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, KalCornerWindowScene::kTolerance);
    EXPECT_NEAR(actual.y, expected.y, KalCornerWindowScene::kTolerance);
    EXPECT_NEAR(actual.z, expected.z, KalCornerWindowScene::kTolerance);
}

// Compares length as well as direction: a vector that points the right way but is not of unit
// length fails against the unit vectors expected below.
void expectVector(const ZyGeVector3d& actual, const ZyGeVector3d& expected)
{
    expectPoint(ZyGePoint3d::kOrigin + actual, ZyGePoint3d::kOrigin + expected);
}

} // namespace

// The window covers 80 to 116 along a wall that ends at 100, so 20 stay on the first wall and 16
// pass its end. The corner point, both leg lengths and both transforms follow from that split.
TEST(KalCornerWindow, AWindowRunningPastTheWallEndTurnsTheCornerOfTheWallJoinedThere)
{
    LScene scene;
    // The last argument names the wall's start, yet the corner is found at the end: just one end
    // is overrun, so the flag has nothing to choose between.
    const ZyDbObjectId window = scene.cornerWindow(scene.first, 80.0, 36.0, true);
    const auto info = scene.corner(window);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->cornerAtWallStart);
    EXPECT_FALSE(info->cornerAtWindowStart);
    // Both directions point away from the corner, back along the first wall and up the second.
    // Counterclockwise from the one to the other is 270 degrees, hence 3 pi / 2 below.
    expectVector(info->currentWallDirection, ZyGeVector3d(-1, 0, 0));
    expectVector(info->connectedWallDirection, ZyGeVector3d(0, 1, 0));
    EXPECT_NEAR(info->cornerAngle, 3.0 * std::numbers::pi / 2.0, 1e-9);
    // The window's origin lies on the frame's face, half the frame depth off the centre line.
    expectPoint(info->cornerPoint, ZyGePoint3d(20, kHalfFrameDepth, 0));
    EXPECT_NEAR(info->currentLegLength, 20.0, KalCornerWindowScene::kTolerance);
    EXPECT_NEAR(info->connectedLegLength, 16.0, KalCornerWindowScene::kTolerance);
    EXPECT_EQ(info->currentWallId, scene.first);
    EXPECT_EQ(info->connectedWallId, scene.second);
    EXPECT_NEAR(info->currentWallWidth, 6.0, KalCornerWindowScene::kTolerance);
    EXPECT_NEAR(info->connectedWallWidth, 6.0, KalCornerWindowScene::kTolerance);
    // In window coordinates the far end is 16 past the corner along x; turned about the corner it
    // is 16 past it along y, on top of the corner's own y of 2.5.
    expectPoint(ZyGePoint3d(36, kHalfFrameDepth, 0).transformBy(info->connectedWallTransform),
                ZyGePoint3d(20, 16 + kHalfFrameDepth, 0));
    // In the world the window's far end lands 16 up the second wall, at the window's sill.
    expectPoint(ZyGePoint3d(116, 0, 24).transformBy(info->connectedWallTransformWcs), ZyGePoint3d(100, 16, 24));
}

// The window covers -16 to 20 and its wall starts at 0, so the corner is 16 from the window's
// start. The current leg remains the 20 on the window's own wall, although it now comes second
// along the window.
TEST(KalCornerWindow, AWindowRunningPastTheWallStartHasItsCornerAtTheWindowStart)
{
    KalCornerWindowScene scene;
    const ZyDbObjectId first = scene.wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    scene.wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(0, 100, 0));
    const auto info = scene.corner(scene.cornerWindow(first, -16.0, 36.0, false));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->cornerAtWallStart);
    EXPECT_TRUE(info->cornerAtWindowStart);
    EXPECT_NEAR(info->cornerAngle, std::numbers::pi / 2.0, 1e-9);
    expectPoint(info->cornerPoint, ZyGePoint3d(16, kHalfFrameDepth, 0));
    EXPECT_NEAR(info->currentLegLength, 20.0, KalCornerWindowScene::kTolerance);
    EXPECT_NEAR(info->connectedLegLength, 16.0, KalCornerWindowScene::kTolerance);
}

TEST(KalCornerWindow, OnlyAFlaggedWindowPastAWallEndWithOneWallJoinedThereTurnsACorner)
{
    LScene scene;
    // Within the wall.
    EXPECT_EQ(scene.corner(scene.cornerWindow(scene.first, 30.0, 36.0, false)), nullptr);
    // Past the free start of the first wall.
    EXPECT_EQ(scene.corner(scene.cornerWindow(scene.first, -10.0, 36.0, true)), nullptr);
    // Unflagged.
    const ZyDbObjectId plain = scene.window(scene.first, 80.0, 24.0);
    EXPECT_EQ(scene.corner(plain), nullptr);
    // Past an end where two walls join.
    scene.wallOf(ZyGePoint3d(100, 0, 0), ZyGePoint3d(200, 0, 0));
    // A window placed like this turns the corner in the first test. The added wall makes two
    // candidates at (100, 0), and the result is no corner rather than a pick between them. The
    // check comes last because the extra wall changes the joint for the whole scene.
    EXPECT_EQ(scene.corner(scene.cornerWindow(scene.first, 80.0, 36.0, false)), nullptr);
}

// The window covers -10 to 30 on a wall from 0 to 20. It overruns both ends and finds one wall
// joined at each, so here the flag decides.
TEST(KalCornerWindow, AWindowLongerThanItsWallTakesTheCornerAtTheEndItWasGiven)
{
    KalCornerWindowScene scene;
    const ZyDbObjectId first = scene.wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(20, 0, 0));
    scene.wallOf(ZyGePoint3d(20, 0, 0), ZyGePoint3d(20, 100, 0));
    scene.wallOf(ZyGePoint3d(0, -100, 0), ZyGePoint3d(0, 0, 0));
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "start" : "end");
        const auto info = scene.corner(scene.cornerWindow(first, -10.0, 40.0, atStart));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->cornerAtWallStart, atStart);
        // Measured from the window's origin at -10, the wall's start at 0 is 10 along the window
        // and its end at 20 is 30 along.
        expectPoint(info->cornerPoint, ZyGePoint3d(atStart ? 10 : 30, kHalfFrameDepth, 0));
    }
}

TEST(KalCornerWindow, RegenerationPutsTheLegsOnTheCornerAndBothWallsLoseTheirShare)
{
    // Each measure type: the width, and what the two walls lose together (width x 60 x 6).
    struct Case {
        std::int32_t measureType;
        double width;
        double lost;
    };
    // The two legs of 18 make 36. The extension adds or takes 3 per leg, as much as half the
    // wall's width, which gives 42 or 30.
    const Case cases[] = {{KalImpWindow::kMeasureAddExtension, 42.0, 15120.0},
                          {KalImpWindow::kMeasureAsGiven, 36.0, 12960.0},
                          {KalImpWindow::kMeasureSubtractExtension, 30.0, 10800.0}};
    for (const Case& check : cases) {
        SCOPED_TRACE(check.measureType);
        LScene scene;
        // Taken before the window exists, so that the difference below is the cut alone; a new
        // scene per case keeps an earlier window's cut out of it.
        const double whole = scene.wallVolume(scene.first) + scene.wallVolume(scene.second);
        // Covering 60 to 80, the window does not reach the corner yet. Regeneration has to replace
        // the width of 20 by the legs and move the window to the end that the flag names.
        const ZyDbObjectId window = scene.cornerWindow(scene.first, 60.0, 20.0, false, check.measureType);
        scene.scene().edit<KalDbWindow>(window, [](KalDbWindow& made) { EXPECT_TRUE(made.regenerateCornerWindow()); });
        {
            const auto made = scene.scene().read<KalDbWindow>(window);
            EXPECT_NEAR(made->width(), check.width, KalCornerWindowScene::kTolerance);
            // Half the width lies on each side of the corner at x = 100. For 42 the origin is at
            // 79, and the leg measures 21 on the centre line but 18 along the inner face, which
            // ends at 97.
            expectPoint(made->location(), ZyGePoint3d(100.0 - check.width / 2.0, -kHalfFrameDepth, 24));
            double angle = 0.0;
            made->getCornerWindowAngle(angle);
            EXPECT_NEAR(angle, 3.0 * std::numbers::pi / 2.0, 1e-9);
        }
        const double firstVolume = scene.wallVolume(scene.first);
        const double secondVolume = scene.wallVolume(scene.second);
        EXPECT_NEAR(whole - firstVolume - secondVolume, check.lost, 1e-6);
        // The walls have equal sizes, so half of the whole stands for one uncut wall. With the
        // total checked above, this also fixes the first wall's share: 7560 each for the width of
        // 42.
        EXPECT_NEAR(whole / 2.0 - secondVolume, check.lost / 2.0, 1e-6);
    }
}

TEST(KalCornerWindow, TheCornerWindowStaysACornerWindowOfItsWidthThroughSavingAndReopening)
{
    LScene scene;
    const ZyDbObjectId window = scene.cornerWindow(scene.first, 60.0, 20.0, false);
    scene.scene().edit<KalDbWindow>(window, [](KalDbWindow& made) { EXPECT_TRUE(made.regenerateCornerWindow()); });
    scene.scene().saveAndReopen();
    // Adding the extension once more on reading would give 48.
    EXPECT_NEAR(scene.scene().read<KalDbWindow>(window)->width(), 42.0, KalCornerWindowScene::kTolerance);
    const auto info = scene.corner(window);
    ASSERT_NE(info, nullptr);
    // The corner info holds an id of the reopened drawing, so the id kept from before saving must
    // go through current() to be comparable.
    EXPECT_EQ(info->connectedWallId, scene.scene().current(scene.second));
}

TEST(KalCornerWindow, OnlyTheConnectedWallGetsTheCutFoldedAboutTheCorner)
{
    LScene scene;
    // Joined to neither wall of the L, this one shows what a wall that is not the connected one
    // receives.
    const ZyDbObjectId third = scene.wallOf(ZyGePoint3d(0, 50, 0), ZyGePoint3d(50, 50, 0));
    const ZyDbObjectId window = scene.cornerWindow(scene.first, 80.0, 36.0, false);
    const auto made = scene.scene().read<KalDbWindow>(window);
    const auto extents = [&](ZyDbObjectId wallId) {
        Moldex::Body body;
        EXPECT_EQ(made->getCutBody(body, 6.0, true, wallId), Hosk::eOk);
        return KalCornerWindowScene::boxOf(body);
    };
    const auto plain = extents(third);
    EXPECT_NEAR(plain.minimum.x, 80.0, KalCornerWindowScene::kTolerance);
    EXPECT_NEAR(plain.maximum.x, 116.0, KalCornerWindowScene::kTolerance);
    const auto folded = extents(scene.second);
    // The whole length is turned about the corner, not just the leg past it: the 20 before the
    // corner become y = -20 to 0 and the 16 after it y = 0 to 16.
    EXPECT_NEAR(folded.minimum.y, -20.0, KalCornerWindowScene::kTolerance);
    EXPECT_NEAR(folded.maximum.y, 16.0, KalCornerWindowScene::kTolerance);
}

// A preview is a copy in no drawing: it turns the corner of the window it was copied from, and so does a copy
// of the preview.
TEST(KalCornerWindow, APreviewOfACornerWindowTurnsTheCornerOfItsSource)
{
    LScene scene;
    const ZyDbObjectId window = scene.cornerWindow(scene.first, 80.0, 36.0, true);
    const auto source = scene.scene().read<KalDbWindow>(window);
    const std::unique_ptr<ZyRxObject> preview = source->clone();
    const KalDbWindow* copy = KalDbWindow::cast(preview.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->copySourceId(), window);
    const std::unique_ptr<ZyRxObject> previewOfPreview = copy->clone();
    const KalDbWindow* second = KalDbWindow::cast(previewOfPreview.get());
    ASSERT_NE(second, nullptr);
    // The second copy names the window in the drawing, not the preview it was cloned from, so the
    // source can still be found through a chain of copies.
    EXPECT_EQ(second->copySourceId(), window);
    for (const KalDbWindow* shown : {copy, second}) {
        const KalWindowWallCornerInfo* info = nullptr;
        ASSERT_TRUE(shown->getSampleCornerInfo(info));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->connectedWallId, scene.second);
        EXPECT_NEAR(info->connectedLegLength, 16.0, KalCornerWindowScene::kTolerance);
    }
}
