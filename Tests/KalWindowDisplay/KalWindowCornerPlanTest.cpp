// Corner windows in plan: a window that turns the corner of two walls draws one leg on each wall, the frame
// post at the corner, and no jamb there; with butt glazing the glass of the legs meets at the corner instead.
#include "../KalWindowCorner/KalCornerWindowScene.h"
#include "KalWindowDisplayScene.h"

#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalDbDispPropsWindowSillPlan.h"
#include "KalWindowDisplay/KalDbDispRepWindowPlan.h"
#include "KalWindowDisplay/KalDbDispRepWindowSillPlan.h"

#include <cstdlib>

namespace {

constexpr double kHalfWall = 3.0;
constexpr double kTolerance = 1e-6;

// Centre-justified walls (0, 0)-(100, 0) and (100, 0)-(100, 100), 6 wide and 96 high, and a picture window
// that turns their corner with legs of 18 as given.
struct CornerPlanScene : KalCornerWindowScene {
    CornerPlanScene(bool buttGlazed = false)
    {
        const ZyDbObjectId style = KalDictWindowStyle::getStandardWindowStyle(database());
        scene().edit<KalDbWindowStyle>(style, [&](KalDbWindowStyle& made) {
            EXPECT_EQ(made.setCornerFrameWidth(2.0), Hosk::eOk);
            EXPECT_EQ(made.setButtGlazingAtCorner(buttGlazed), Hosk::eOk);
        });
        window = cornerWindow(first, 60.0, 20.0, false, KalImpWindow::kMeasureAsGiven);
        scene().edit<KalDbWindow>(window, [](KalDbWindow& made) { EXPECT_TRUE(made.regenerateCornerWindow()); });
    }
    KalDrawnLines draw(const ZyRxClass* representation)
    {
        KalComponentLines stream(database());
        stream.pushViewSet(std::vector<ZyDbObjectId>{KalDispRepMgr::instance().getViewId(database(), representation)});
        const auto entity = scene().read<KalDbWindow>(window);
        stream.stream(entity.object(), true);
        stream.popViewSet();
        return stream.drawn();
    }

    ZyDbObjectId first = wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    ZyDbObjectId second = wallOf(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 100, 0));
    ZyDbObjectId window;
};

bool inFirstWall(const ZyGePoint3d& point)
{
    return point.x <= 100 + kHalfWall + kTolerance && std::fabs(point.y) <= kHalfWall + kTolerance;
}
bool inSecondWall(const ZyGePoint3d& point)
{
    return std::fabs(point.x - 100) <= kHalfWall + kTolerance && point.y >= -kHalfWall - kTolerance;
}

TEST(KalWindowCornerPlan, EachLegLiesInItsWallAndTheCornerHasAFramePostButNoJamb)
{
    CornerPlanScene scene;
    const KalDrawnLines drawn = scene.draw(KalDbDispRepWindowPlan::desc());
    if (const char* folder = std::getenv("QUINTOR_PICTURES"))
        writeSvg(drawn, std::string(folder) + "/corner-plan.svg");
    ASSERT_FALSE(drawn.lines.empty());
    for (const auto& line : drawn.lines) {
        EXPECT_TRUE((inFirstWall(line.start) && inFirstWall(line.end)) ||
                    (inSecondWall(line.start) && inSecondWall(line.end)))
            << line.start.x << "," << line.start.y << " " << line.end.x << "," << line.end.y;
        EXPECT_NEAR(line.start.z, 0.0, kTolerance);
    }
    // Sashes on both walls: some along the first wall short of the corner, some up the second.
    const auto sashes = drawn.of(KalDbDispPropsWindow::sashDispCompName());
    const auto along = [&](auto&& test) {
        return std::count_if(sashes.begin(), sashes.end(), [&](const auto& line) { return test(line); });
    };
    EXPECT_GT(along([](const auto& line) { return line.start.x < 100 - kHalfWall && line.end.x < 100 - kHalfWall; }),
              0);
    EXPECT_GT(along([](const auto& line) { return line.start.y > kHalfWall && line.end.y > kHalfWall; }), 0);
    // The corner frame post turns the outer corner of the frame bands, each 2.5 off its wall's centre line; the
    // jamb of each leg stands only at its far end.
    const auto frame = drawn.of(KalDbDispPropsWindow::frameDispCompName());
    const auto hasCorner = [&](const ZyGePoint3d& corner) {
        return std::any_of(frame.begin(), frame.end(), [&](const auto& line) {
            return line.start.isEqualTo(corner, ZyGeTol(kTolerance, kTolerance)) ||
                   line.end.isEqualTo(corner, ZyGeTol(kTolerance, kTolerance));
        });
    };
    EXPECT_TRUE(hasCorner({102.5, -2.5, 0}));
    EXPECT_TRUE(hasCorner({82, -2.5, 0}));
    EXPECT_TRUE(hasCorner({102.5, 18, 0}));
}

TEST(KalWindowCornerPlan, ACornerWindowSharesNoGraphics)
{
    CornerPlanScene scene;
    KalComponentLines stream(scene.database());
    stream.setGeometryShareEnabled(true);
    stream.pushViewSet(std::vector<ZyDbObjectId>{
        KalDispRepMgr::instance().getViewId(scene.database(), KalDbDispRepWindowPlan::desc())});
    const auto entity = scene.scene().read<KalDbWindow>(scene.window);
    stream.stream(entity.object(), true);
    stream.popViewSet();
    EXPECT_FALSE(stream.lines.empty());
    EXPECT_TRUE(stream.sharedPieces().empty());
}

TEST(KalWindowCornerPlan, ButtGlazedLegsMeetAtTheCornerWithoutAFramePost)
{
    CornerPlanScene scene(true);
    const KalDrawnLines drawn = scene.draw(KalDbDispRepWindowPlan::desc());
    if (const char* folder = std::getenv("QUINTOR_PICTURES"))
        writeSvg(drawn, std::string(folder) + "/corner-butt-plan.svg");
    // No corner post: the frame's only lines are the two jambs at the far ends.
    EXPECT_EQ(drawn.of(KalDbDispPropsWindow::frameDispCompName()).size(), 8U);
    // The glass of each leg reaches into the corner square.
    const auto glass = drawn.of(KalDbDispPropsWindow::glassDispCompName(nullptr));
    EXPECT_TRUE(std::any_of(glass.begin(), glass.end(), [](const auto& line) {
        return (inFirstWall(line.start) && inSecondWall(line.start)) ||
               (inFirstWall(line.end) && inSecondWall(line.end));
    }));
}

TEST(KalWindowCornerPlan, TheSillsOfACornerWindowFollowBothWalls)
{
    CornerPlanScene scene;
    scene.scene().edit<KalDbDispPropsWindowSillPlan>(
        scene.scene()
            .read<KalDbDispRep>(
                KalDispRepMgr::instance().getViewId(scene.database(), KalDbDispRepWindowSillPlan::desc()))
            ->defaultDisplayProps(),
        [](KalDbDispPropsWindowSillPlan& properties) { ASSERT_EQ(properties.setSillDepthB(1.0), Hosk::eOk); });
    const KalDrawnLines drawn = scene.draw(KalDbDispRepWindowSillPlan::desc());
    ASSERT_FALSE(drawn.lines.empty());
    // Sill B stands out 1 from the outer faces of both walls.
    const auto outside = [&](auto&& test) {
        return std::any_of(drawn.lines.begin(), drawn.lines.end(), [&](const auto& line) { return test(line); });
    };
    EXPECT_TRUE(outside([](const auto& line) {
        return std::fabs(line.start.y + kHalfWall + 1.0) < kTolerance &&
               std::fabs(line.end.y + kHalfWall + 1.0) < kTolerance;
    }));
    EXPECT_TRUE(outside([](const auto& line) {
        return std::fabs(line.start.x - 100 - kHalfWall - 1.0) < kTolerance &&
               std::fabs(line.end.x - 100 - kHalfWall - 1.0) < kTolerance;
    }));
}

} // namespace
