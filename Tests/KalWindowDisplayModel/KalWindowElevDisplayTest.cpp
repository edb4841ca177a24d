// Windows drawn in elevation views: each operable sash in its own plane with its swing lines or arrow, the
// properties that show windows closed, and where the elevation places panes otherwise than the model display.
// Unless a test says otherwise the window is rectangular, 36 x 60 nominal, with a frame 2 wide and 5 deep, a sash
// 0.5 wide and 1.5 deep and glass 0.25 thick, standing free at the origin: x 0..40 along it, y 0..5 through its
// frame, z 0..64 up. The inside of the frame is x 2..38, z 2..62; a pane's glass lies half the sash width inside
// its sash.
#include "KalWindowModelScene.h"

#include "KalWindow/KalWindowStrings.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"

#include "Display/KalDispComp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

struct ElevationScene : ModelScene {
    ZyDbObjectId properties() { return defaults(KalDbDispRepWindowElev::desc()); }
    void editProperties(const std::function<void(KalDbDispPropsWindow&)>& change)
    {
        edit<KalDbDispPropsWindow>(properties(), change);
    }
    // Windows drawn at their own opening percent.
    void drawOpened()
    {
        editProperties([](KalDbDispPropsWindow& made) { EXPECT_EQ(made.setOverrideOpeningPercent(false), Hosk::eOk); });
    }
    // A window of a new style of the type.
    ZyDbObjectId windowOf(KalArch::WindowType type, double percent = 0.0)
    {
        ++m_styles;
        return window(typed(type, (L"Style " + std::to_wstring(m_styles)).c_str()), percent);
    }

private:
    int m_styles = 0;
};

// Both faces of an operable sash carry the same indication: at y 3.25 and 1.75 for a hinged or pivoting sash
// centred in the frame.
constexpr double kCentredNearFace = 3.25;
constexpr double kCentredFarFace = 1.75;

} // namespace

TEST(KalWindowElevation, ASingleCasementIsDrawnClosedWithItsSwingLines)
{
    ElevationScene scene;
    const ZyDbObjectId window = scene.windowOf(KalArch::kWindowSingleCasement, 50.0);
    const auto drawn = scene.elevation(window);
    // Closed: the sash stands in the frame's inside, centred in its depth.
    const auto sashes = drawn->of(kWindowSashComponentName);
    ASSERT_EQ(sashes.size(), 1u);
    expectSpan(sashes[0]->body, kX, 2.0, 38.0);
    expectSpan(sashes[0]->body, kY, kCentredFarFace, kCentredNearFace);
    // Hinged on the right: the lines meet at the middle of the right side of the glass, x 2.5..37.5, z 2.5..61.5.
    ASSERT_EQ(drawn->lines.size(), 4u);
    // They are the swing's, whatever piece was drawn before them.
    const std::wstring swing = KalDbDispPropsWindow::swingDispCompName();
    for (const auto& line : drawn->lines)
        EXPECT_EQ(line.component, std::string(swing.begin(), swing.end()));
    for (const double y : {kCentredNearFace, kCentredFarFace}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(drawn->hasLine(ZyGePoint3d(2.5, y, 2.5), ZyGePoint3d(37.5, y, 32.0)));
        EXPECT_TRUE(drawn->hasLine(ZyGePoint3d(2.5, y, 61.5), ZyGePoint3d(37.5, y, 32.0)));
    }
    EXPECT_TRUE(scene.model(window)->lines.empty());
}

TEST(KalWindowElevation, ItsPropertiesShowWindowsClosedWithTheirSwings)
{
    ElevationScene scene;
    {
        const auto elevation = scene.read<KalDbDispPropsWindow>(scene.properties());
        EXPECT_TRUE(elevation->overrideOpeningPercent());
        EXPECT_EQ(elevation->openingPctOverride(), 0.0);
        ASSERT_NE(elevation->swingProps(), nullptr);
        EXPECT_TRUE(elevation->swingProps()->isApplicable());
        // The model display's own properties show no swing and keep the window's percent.
        const auto model = scene.read<KalDbDispPropsWindow>(scene.defaults(KalDbDispRepWindowModel::desc()));
        EXPECT_FALSE(model->overrideOpeningPercent());
        EXPECT_FALSE(model->swingProps()->isApplicable());
    }
    // Properties that an older release made take the same defaults; other properties are left alone.
    KalDbDispPropsWindow older;
    const auto representation =
        scene.read<KalDbDispRepWindowElev>(scene.representation(KalDbDispRepWindowElev::desc()));
    representation->setR15DispPropDefaults(&older);
    EXPECT_TRUE(older.overrideOpeningPercent());
    EXPECT_EQ(older.openingPctOverride(), 0.0);
    representation->setR15DispPropDefaults(nullptr);
    representation->setOverriddenDispPropsDefaults(nullptr);
    representation->setEnforcedOverridenDispPropsValues(nullptr);
}

TEST(KalWindowElevation, EveryOperableSashCarriesItsIndication)
{
    // Lines of a closed window on both faces: two per swing, four per pivot cross, three per arrow.
    struct Case {
        KalArch::WindowType type;
        std::size_t panes;
        std::size_t lines;
    };
    const Case cases[] = {
        {KalArch::kWindowCustom, 1, 0},           {KalArch::kWindowPicture, 1, 0},
        {KalArch::kWindowSingleHung, 2, 6},       {KalArch::kWindowDoubleHung, 2, 12},
        {KalArch::kWindowAwning, 2, 4},           {KalArch::kWindowCasement, 2, 8},
        {KalArch::kWindowGlider, 2, 6},           {KalArch::kWindowTransom, 2, 4},
        {KalArch::kWindowPassThrough, 0, 0},      {KalArch::kWindowSingleCasement, 1, 4},
        {KalArch::kWindowSingleHopper, 1, 4},     {KalArch::kWindowSingleAwning, 1, 4},
        {KalArch::kWindowVerticalPivot, 1, 8},    {KalArch::kWindowHorizontalPivot, 1, 8},
        {KalArch::kWindowUnevenSingleHung, 2, 6}, {KalArch::kWindowUnevenDoubleHung, 2, 12},
    };
    ElevationScene scene;
    for (const Case& check : cases) {
        SCOPED_TRACE(check.type);
        const auto drawn = scene.elevation(scene.windowOf(check.type, 50.0));
        const auto frames = drawn->of(kWindowFrameComponentName);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_NEAR(frames[0]->body.volume(), 2000.0, kNear);
        EXPECT_EQ(drawn->of(kWindowSashComponentName).size(), check.panes);
        EXPECT_EQ(drawn->of(kWindowGlassComponentName).size(), check.panes);
        EXPECT_EQ(drawn->lines.size(), check.lines);
    }
}

TEST(KalWindowElevation, AnArrowRisesFromTheFootOfASingleHungLowerSashAndRisesWithIt)
{
    // The lower sash is the inside below the meeting rail's top at 32.25 (the straight part's middle, 32, plus
    // half the sash width); its glass is z 2.5..31.75, so the arrow runs up from (20, 2.5) half that height, with
    // barbs a third as long. The sash slides behind the fixed one: its faces at y 4 and 2.5.
    for (const double percent : {0.0, 50.0}) {
        SCOPED_TRACE(percent);
        ElevationScene scene;
        scene.drawOpened();
        const auto drawn = scene.elevation(scene.windowOf(KalArch::kWindowSingleHung, percent));
        // It rises by the percent of the glass's top below the rail, 31.75.
        const double lift = 31.75 * percent / 100.0;
        ASSERT_EQ(drawn->lines.size(), 6u);
        for (const double y : {4.0, 2.5}) {
            SCOPED_TRACE(y);
            EXPECT_TRUE(drawn->hasLine(ZyGePoint3d(20, y, 2.5 + lift), ZyGePoint3d(20, y, 17.125 + lift)));
            EXPECT_TRUE(drawn->hasLine(ZyGePoint3d(20, y, 17.125 + lift), ZyGePoint3d(15.125, y, 12.25 + lift)));
            EXPECT_TRUE(drawn->hasLine(ZyGePoint3d(20, y, 17.125 + lift), ZyGePoint3d(24.875, y, 12.25 + lift)));
        }
    }
}

TEST(KalWindowElevation, ReversedChevronsTurnSwingsAroundAndLeaveArrowsAlone)
{
    ElevationScene scene;
    scene.editProperties([](KalDbDispPropsWindow& made) { EXPECT_EQ(made.setReverseChevrons(true), Hosk::eOk); });
    // The single casement's apex moves to the middle of the left side, its ends to the right corners.
    const auto casement = scene.elevation(scene.windowOf(KalArch::kWindowSingleCasement));
    ASSERT_EQ(casement->lines.size(), 4u);
    for (const double y : {kCentredNearFace, kCentredFarFace}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(casement->hasLine(ZyGePoint3d(37.5, y, 2.5), ZyGePoint3d(2.5, y, 32.0)));
        EXPECT_TRUE(casement->hasLine(ZyGePoint3d(37.5, y, 61.5), ZyGePoint3d(2.5, y, 32.0)));
    }
    const auto hung = scene.elevation(scene.windowOf(KalArch::kWindowSingleHung));
    EXPECT_TRUE(hung->hasLine(ZyGePoint3d(20, 4.0, 2.5), ZyGePoint3d(20, 4.0, 17.125)));
}

TEST(KalWindowElevation, ACasementsSwingLinesStopBelowItsCurvedHead)
{
    // A half-round head: the straight jambs of the glass reach z 44, the arc 61.5. The lines start half the
    // inside width, 18, below the top of the glass and so stay on the jamb.
    ElevationScene scene;
    const ZyDbObjectId style = scene.typed(KalArch::kWindowSingleCasement, L"Half round");
    scene.edit<KalDbWindowStyle>(
        style, [](KalDbWindowStyle& made) { EXPECT_EQ(made.setWindowShape(KalOpenShape::kHalfRound), Hosk::eOk); });
    const auto drawn = scene.elevation(scene.window(style));
    ASSERT_EQ(drawn->lines.size(), 4u);
    for (const double y : {kCentredNearFace, kCentredFarFace}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(drawn->hasLine(ZyGePoint3d(2.5, y, 43.5), ZyGePoint3d(37.5, y, 23.0)));
        EXPECT_TRUE(drawn->hasLine(ZyGePoint3d(2.5, y, 2.5), ZyGePoint3d(37.5, y, 23.0)));
    }
}

TEST(KalWindowElevation, TransomAndHorizontalPivotKeepTheirOwnCutAndAxis)
{
    // Each window is drawn in elevation and then in model: the second draw must not take the first one's panes
    // from the window's body cache.
    ElevationScene scene;
    scene.drawOpened();
    {
        // The transom is cut at the middle of the straight part measured from the frame, 30 + 2; the model
        // display cuts a window of nominal sizes at 30.
        const ZyDbObjectId transom = scene.windowOf(KalArch::kWindowTransom);
        const auto elevationDrawn = scene.elevation(transom);
        const auto modelDrawn = scene.model(transom);
        const auto elevation = elevationDrawn->of(kWindowSashComponentName);
        const auto model = modelDrawn->of(kWindowSashComponentName);
        ASSERT_EQ(elevation.size(), 2u);
        ASSERT_EQ(model.size(), 2u);
        expectSpan(elevation[1]->body, kZ, 2.0, 32.0);
        expectSpan(model[1]->body, kZ, 2.0, 30.0);
    }
    {
        // Fully open, the pivoting sash lies flat at its axis: half the inside height above the frame, z 32, in
        // elevation; at half the straight part's top plus the frame, 33, in model.
        const ZyDbObjectId pivot = scene.windowOf(KalArch::kWindowHorizontalPivot, 100.0);
        const auto elevationDrawn = scene.elevation(pivot);
        const auto modelDrawn = scene.model(pivot);
        const auto elevation = elevationDrawn->of(kWindowSashComponentName);
        const auto model = modelDrawn->of(kWindowSashComponentName);
        ASSERT_EQ(elevation.size(), 1u);
        ASSERT_EQ(model.size(), 1u);
        expectSpan(elevation[0]->body, kZ, 31.25, 32.75);
        expectSpan(model[0]->body, kZ, 32.25, 33.75);
    }
}

TEST(KalWindowElevation, ACornerWindowShowsBothLegs)
{
    CornerScene scene;
    const auto drawn = scene.elevation(scene.corner);
    EXPECT_EQ(drawn->of(kWindowFrameComponentName).size(), 1u);
    EXPECT_EQ(drawn->of(kWindowSashComponentName).size(), 2u);
    EXPECT_EQ(drawn->of(kWindowGlassComponentName).size(), 2u);
    EXPECT_TRUE(drawn->lines.empty());
}

TEST(KalWindowElevation, EveryTypeStandsInItsWallForLooking)
{
    ElevationScene scene;
    scene.inModelSpace = true;
    constexpr double kSpacing = 60.0;
    for (int type = KalArch::kWindowCustom; type <= KalArch::kLastWindowType; ++type) {
        const ZyGePoint3d start(kSpacing * type, 0.0, 0.0);
        const ZyDbObjectId wallId = scene.wall(start, start + ZyGeVector3d(kSpacing, 0, 0), 96.0);
        KalWindowStyleSizes sizes;
        sizes.type = static_cast<KalArch::WindowType>(type);
        sizes.frameDepth = 6.0;
        sizes.frameWidth = 1.5;
        sizes.sashWidth = 1.5;
        sizes.sashDepth = 1.5;
        const ZyDbObjectId window = scene.window(scene.style(sizes, (L"Type " + std::to_wstring(type)).c_str()), 0.0);
        scene.anchor(window, wallId, 12.0, 24.0);
        EXPECT_FALSE(scene.elevation(window)->of(kWindowFrameComponentName).empty());
    }
    const std::filesystem::path folder = std::getenv("QUINTOR_PICTURES") != nullptr
                                             ? std::filesystem::path(std::getenv("QUINTOR_PICTURES"))
                                             : std::filesystem::temp_directory_path();
    EXPECT_EQ(scene.database()->saveAs(folder / "windows-elevation.pmf"), Hosk::eOk);
}
