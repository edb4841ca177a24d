// Windows drawn in plan: the jambs, sashes and glass line of each window type at its opening percent, the
// components chosen by the window's position against the cut plane, and the sizes that draw nothing.
#include "KalLogicalSnaps.h"
#include "KalWindowDisplayScene.h"

#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalDbDispPropsWindowNominal.h"
#include "KalWindowDisplay/KalDbDispRepWindowElev.h"
#include "KalWindowDisplay/KalDbDispRepWindowModel.h"
#include "KalWindowDisplay/KalDbDispRepWindowNominal.h"
#include "KalWindowDisplay/KalDbDispRepWindowPlan.h"
#include "KalWindowDisplay/KalDbDispRepWindowRcp.h"

#include "Display/KalDispComp.h"
#include "Display/KalDispMaterialInfo.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalGsMarkerScopes.h"

namespace {

constexpr double kTight = 1e-9;

const std::wstring& frameName()
{
    static const std::wstring name = KalDbDispPropsWindow::frameDispCompName();
    return name;
}
const std::wstring& sashName()
{
    static const std::wstring name = KalDbDispPropsWindow::sashDispCompName();
    return name;
}
const std::wstring& glassName()
{
    static const std::wstring name = KalDbDispPropsWindow::glassDispCompName(nullptr);
    return name;
}

// Draws one window of the type, 36 x 60 with the frame, sash and glass, in no wall.
KalDrawnLines drawType(KalWindowDisplayScene& scene, KalArch::WindowType type, double percent,
                       KalWindowStyleSizes sizes = {})
{
    sizes.type = type;
    const ZyDbObjectId style = scene.style(sizes, L"Under test");
    const ZyDbObjectId id = scene.window(style, percent);
    KalComponentLines stream(scene.database());
    scene.draw(id, KalDbDispRepWindowPlan::desc(), stream);
    return stream.drawn();
}

void expectBox(const KalBox2d& box, double minX, double maxX, double minY, double maxY)
{
    EXPECT_NEAR(box.minX, minX, kTight);
    EXPECT_NEAR(box.maxX, maxX, kTight);
    EXPECT_NEAR(box.minY, minY, kTight);
    EXPECT_NEAR(box.maxY, maxY, kTight);
}

TEST(KalWindowPlan, APictureWindowHasTwoJambsOneSashAndTheGlassLineInTheMiddleOfTheFrame)
{
    KalWindowDisplayScene scene;
    const KalDrawnLines stream = drawType(scene, KalArch::kWindowPicture, 0.0);
    ASSERT_EQ(stream.of(frameName()).size(), 8U);
    EXPECT_TRUE(stream.hasLine({0, 0, 0}, {0, 5, 0}));
    EXPECT_TRUE(stream.hasLine({2, 5, 0}, {2, 0, 0}));
    EXPECT_TRUE(stream.hasLine({38, 0, 0}, {38, 5, 0}));
    EXPECT_TRUE(stream.hasLine({40, 0, 0}, {40, 5, 0}));
    // The sash, 1.5 deep, is centred in the frame's depth; its stiles lie 0.5 inside its ends.
    ASSERT_EQ(stream.of(sashName()).size(), 6U);
    expectBox(KalBox2d::around(stream.of(sashName())), 2, 38, 1.75, 3.25);
    EXPECT_TRUE(stream.hasLine({2.5, 3.25, 0}, {2.5, 1.75, 0}));
    EXPECT_TRUE(stream.hasLine({37.5, 3.25, 0}, {37.5, 1.75, 0}));
    ASSERT_EQ(stream.of(glassName()).size(), 1U);
    EXPECT_TRUE(stream.hasLine({2.5, 2.5, 0}, {37.5, 2.5, 0}));
}

TEST(KalWindowPlan, HungAndSlidingWindowsStackTheirSashesAcrossTheFrame)
{
    // Each sash's box (x, then y) in the order drawn.
    struct Case {
        KalArch::WindowType type;
        double percent;
        std::vector<std::array<double, 4>> sashes;
    };
    const Case cases[] = {
        {KalArch::kWindowDoubleHung, 0.0, {{2, 38, 1, 2.5}, {2, 38, 2.5, 4}}},
        {KalArch::kWindowUnevenSingleHung, 50.0, {{2, 38, 1, 2.5}, {2, 38, 2.5, 4}}},
        {KalArch::kWindowAwning, 50.0, {{2, 38, 1.75, 3.25}}},
        // Closed, the second glider sash overlaps the first by one stile; fully open it lies over it.
        {KalArch::kWindowGlider, 0.0, {{2, 20.25, 1, 2.5}, {19.75, 38, 2.5, 4}}},
        {KalArch::kWindowGlider, 100.0, {{2, 20.25, 1, 2.5}, {2, 20.25, 2.5, 4}}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.type);
        KalWindowDisplayScene scene;
        const KalDrawnLines stream = drawType(scene, testCase.type, testCase.percent);
        const std::vector<KalDrawnLines::Line> sashes = stream.of(sashName());
        ASSERT_EQ(sashes.size(), 6U * testCase.sashes.size());
        for (std::size_t index = 0; index < testCase.sashes.size(); ++index) {
            const std::vector<KalDrawnLines::Line> one(sashes.begin() + 6 * index, sashes.begin() + 6 * (index + 1));
            const auto& [minX, maxX, minY, maxY] = testCase.sashes[index];
            expectBox(KalBox2d::around(one), minX, maxX, minY, maxY);
        }
        EXPECT_EQ(stream.of(frameName()).size(), 8U);
    }
}

TEST(KalWindowPlan, HingedAndPivotingSashesTurnByTheOpeningPercent)
{
    struct Case {
        KalArch::WindowType type;
        double percent;
        std::vector<std::array<double, 4>> leaves;
    };
    const Case cases[] = {
        // Closed casement leaves lie along the wall; fully open they stand square to it, hinged at the jambs.
        {KalArch::kWindowCasement, 0.0, {{2, 20, 1.75, 3.25}, {20, 38, 1.75, 3.25}}},
        {KalArch::kWindowCasement, 100.0, {{2, 3.5, 3.25, 21.25}, {36.5, 38, 3.25, 21.25}}},
        // The single casement is hinged at the far jamb and turns the other way.
        {KalArch::kWindowSingleCasement, 100.0, {{36.5, 38, 3.25, 39.25}}},
        // The vertical pivot turns about the middle of the sash, which ends up half each side of (20, 2.5).
        {KalArch::kWindowVerticalPivot, 100.0, {{19.25, 20.75, -15.5, 20.5}}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.type);
        SCOPED_TRACE(testCase.percent);
        KalWindowDisplayScene scene;
        const KalDrawnLines stream = drawType(scene, testCase.type, testCase.percent);
        const std::vector<KalDrawnLines::Line> sashes = stream.of(sashName());
        ASSERT_EQ(sashes.size(), 6U * testCase.leaves.size());
        for (std::size_t index = 0; index < testCase.leaves.size(); ++index) {
            const std::vector<KalDrawnLines::Line> one(sashes.begin() + 6 * index, sashes.begin() + 6 * (index + 1));
            const auto& [minX, maxX, minY, maxY] = testCase.leaves[index];
            expectBox(KalBox2d::around(one), minX, maxX, minY, maxY);
        }
    }
}

TEST(KalWindowPlan, SizesWithinToleranceLeaveTheirPiecesOut)
{
    {
        // A pass-through window is its frame alone.
        KalWindowDisplayScene scene;
        const KalDrawnLines stream = drawType(scene, KalArch::kWindowPassThrough, 0.0);
        EXPECT_EQ(stream.of(frameName()).size(), 8U);
        EXPECT_EQ(stream.lines.size(), 8U);
    }
    {
        // No sash width: no sash outline, but the glass line runs from frame to frame.
        KalWindowDisplayScene scene;
        KalWindowStyleSizes sizes;
        sizes.sashWidth = 0.0;
        const KalDrawnLines stream = drawType(scene, KalArch::kWindowPicture, 0.0, sizes);
        EXPECT_TRUE(stream.of(sashName()).empty());
        EXPECT_TRUE(stream.hasLine({2, 2.5, 0}, {38, 2.5, 0}));
    }
    {
        // No frame: no jambs, and the sash starts at the window's start.
        KalWindowDisplayScene scene;
        KalWindowStyleSizes sizes;
        sizes.frameWidth = 0.0;
        const KalDrawnLines stream = drawType(scene, KalArch::kWindowPicture, 0.0, sizes);
        EXPECT_TRUE(stream.of(frameName()).empty());
        expectBox(KalBox2d::around(stream.of(sashName())), 0, 36, 1.75, 3.25);
    }
    {
        KalWindowDisplayScene scene;
        const ZyDbObjectId style = scene.style({}, L"Picture");
        const ZyDbObjectId id = scene.window(style, 0.0, 0.5e-4, 60.0);
        KalComponentLines stream(scene.database());
        scene.draw(id, KalDbDispRepWindowPlan::desc(), stream);
        EXPECT_TRUE(stream.lines.empty());
    }
}

TEST(KalWindowPlan, AWindowAboveTheWallsCutPlaneIsDrawnWithTheComponentsAboveIt)
{
    KalWindowDisplayScene scene;
    const ZyDbObjectId wallId = scene.wall({0, 0, 0}, {120, 0, 0});
    scene.edit<KalDbDispPropsWallPlan>(scene.defaults(KalDbDispRepWallPlan::desc()),
                                       [](KalDbDispPropsWallPlan& properties) {
                                           ASSERT_EQ(properties.setUseConfigCutPlane(false), Hosk::eOk);
                                           ASSERT_EQ(properties.setCutPlaneElevation(42.0), Hosk::eOk);
                                       });
    // Above the cut plane the sash is switched off, so that only the frame and glass show there.
    scene.edit<KalDbDispPropsWindow>(scene.defaults(KalDbDispRepWindowPlan::desc()),
                                     [](KalDbDispPropsWindow& properties) {
                                         ASSERT_EQ(properties.sashPropsAboveCutPlane()->setIsVisible(false), Hosk::eOk);
                                     });
    const ZyDbObjectId style = scene.style({}, L"Picture");
    const ZyDbObjectId cut = scene.window(style);
    const ZyDbObjectId above = scene.window(style);
    scene.anchor(cut, wallId, 10.0, 30.0);
    scene.anchor(above, wallId, 60.0, 60.0);
    const std::vector<const ZyRxClass*> wallPlan = {KalDbDispRepWallPlan::desc()};

    KalComponentLines cutStream(scene.database());
    scene.draw(cut, KalDbDispRepWindowPlan::desc(), cutStream, wallPlan);
    EXPECT_EQ(cutStream.of(frameName()).size(), 8U);
    EXPECT_EQ(cutStream.of(sashName()).size(), 6U);
    // The window lies on the wall's base plane.
    for (const auto& line : cutStream.lines) {
        EXPECT_NEAR(line.start.z, 0.0, kTight);
        EXPECT_NEAR(line.end.z, 0.0, kTight);
    }
    // Cut, each piece is tagged with the style's material component it shows: 1 frame, 2 sash, 3 glass.
    const std::pair<std::wstring, std::int32_t> materials[] = {{frameName(), 1}, {sashName(), 2}, {glassName(), 3}};
    for (const auto& [component, material] : materials) {
        for (const auto& line : cutStream.of(component)) {
            ASSERT_EQ(line.tags.size(), 1U);
            EXPECT_EQ(line.tags[0].kind, static_cast<std::int32_t>(KalGsMarkerTagKind::kMaterialComponent));
            EXPECT_EQ(line.tags[0].style, style.asRaw());
            EXPECT_EQ(line.tags[0].component, material);
            EXPECT_EQ(line.tags[0].location, KalDispMaterialInfo::kStyleLocation);
        }
    }

    KalComponentLines aboveStream(scene.database());
    scene.draw(above, KalDbDispRepWindowPlan::desc(), aboveStream, wallPlan);
    EXPECT_TRUE(aboveStream.of(frameName()).empty());
    EXPECT_EQ(aboveStream.of(KalDbDispPropsWindow::frameAboveCutPlaneDispCompName()).size(), 8U);
    EXPECT_TRUE(aboveStream.of(KalDbDispPropsWindow::sashAboveCutPlaneDispCompName()).empty());
    EXPECT_EQ(aboveStream.of(KalDbDispPropsWindow::glassAboveCutPlaneDispCompName(nullptr)).size(), 1U);
    // Above the cut plane the pieces show no material, so they carry no tag.
    for (const auto& line : aboveStream.lines)
        EXPECT_TRUE(line.tags.empty());
}

TEST(KalWindowPlan, NodeSnapsAreTheCornersOfTheFrameBoxAndItsMiddle)
{
    KalWindowDisplayScene scene;
    const ZyDbObjectId id = scene.window(scene.style({}, L"Picture"));
    const auto window = scene.read<KalDbWindow>(id);
    const auto representation =
        scene.read<KalDbDispRep>(KalDispRepMgr::instance().getViewId(scene.database(), KalDbDispRepWindowPlan::desc()));
    // 36 wide inside frames 2 wide and 5 deep: 40 rough, the box inside the jambs.
    EXPECT_EQ(kalLogicalSnaps(*representation.object(), window.object(), ZyDb::kOsModeNode),
              (std::vector<ZyGePoint3d>{{2, 0, 0}, {38, 5, 0}, {2, 5, 0}, {38, 0, 0}, {20, 2.5, 0}}));
}

TEST(KalWindowPlan, TheReflectedCeilingDisplayShowsOnlyTheFrameByDefault)
{
    KalWindowDisplayScene scene;
    const ZyDbObjectId style = scene.style({}, L"Casement");
    const ZyDbObjectId id = scene.window(style);
    KalComponentLines stream(scene.database());
    scene.draw(id, KalDbDispRepWindowRcp::desc(), stream);
    EXPECT_EQ(stream.of(frameName()).size(), 8U);
    EXPECT_EQ(stream.lines.size(), 8U);
}

TEST(KalWindowPlan, TheReflectedCeilingDisplayShowsOnlyTheFrameAboveAndBelowTheCutPlaneToo)
{
    KalWindowDisplayScene scene;
    const ZyDbObjectId wallId = scene.wall({0, 0, 0}, {120, 0, 0});
    scene.edit<KalDbDispPropsWallPlan>(scene.defaults(KalDbDispRepWallPlan::desc()),
                                       [](KalDbDispPropsWallPlan& properties) {
                                           ASSERT_EQ(properties.setUseConfigCutPlane(false), Hosk::eOk);
                                           ASSERT_EQ(properties.setCutPlaneElevation(42.0), Hosk::eOk);
                                       });
    const ZyDbObjectId style = scene.style({}, L"Casement");
    struct Case {
        double sill;
        std::wstring frame;
    };
    const Case cases[] = {{30.0, frameName()},
                          {60.0, KalDbDispPropsWindow::frameAboveCutPlaneDispCompName()},
                          {-70.0, KalDbDispPropsWindow::frameBelowCutPlaneDispCompName()}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.sill);
        const ZyDbObjectId id = scene.window(style);
        scene.anchor(id, wallId, 10.0, each.sill);
        KalComponentLines stream(scene.database());
        scene.draw(id, KalDbDispRepWindowRcp::desc(), stream, {KalDbDispRepWallPlan::desc()});
        EXPECT_EQ(stream.of(each.frame).size(), 8U);
        EXPECT_EQ(stream.lines.size(), 8U);
    }
}

TEST(KalWindowPlan, TheNominalDisplayDrawsOneLineForEachSashBetweenTheJambs)
{
    KalWindowDisplayScene scene;
    KalWindowStyleSizes sizes;
    sizes.type = KalArch::kWindowCasement;
    const ZyDbObjectId style = scene.style(sizes, L"Casement");
    const ZyDbObjectId id = scene.window(style, 0.0);
    // With the override on, the nominal display shows the casement fully open whatever the window says.
    scene.edit<KalDbDispPropsWindowNominal>(scene.defaults(KalDbDispRepWindowNominal::desc()),
                                            [](KalDbDispPropsWindowNominal& properties) {
                                                ASSERT_EQ(properties.setOverrideOpeningPercent(true), Hosk::eOk);
                                                ASSERT_EQ(properties.setOpeningPctOverride(100.0), Hosk::eOk);
                                            });
    KalComponentLines stream(scene.database());
    scene.draw(id, KalDbDispRepWindowNominal::desc(), stream);
    // The frame keeps the window frame's name; only the glass line takes the nominal window's.
    EXPECT_EQ(stream.of(frameName()).size(), 8U);
    // Each leaf is one line, 18 long, standing square to the wall at its jamb; no sash outline.
    const std::vector<KalDrawnLines::Line> leaves = stream.of(KalDbDispPropsWindowNominal::windowDispCompName());
    ASSERT_EQ(leaves.size(), 2U);
    EXPECT_TRUE(stream.hasLine({2.75, 3.25, 0}, {2.75, 21.25, 0}));
    EXPECT_TRUE(stream.hasLine({37.25, 3.25, 0}, {37.25, 21.25, 0}));
    EXPECT_EQ(stream.lines.size(), 10U);
}

TEST(KalWindowPlan, ACornerWindowWithoutItsCornerDrawsNothing)
{
    KalWindowDisplayScene scene;
    const ZyDbObjectId style = scene.style({}, L"Picture");
    const ZyDbObjectId id = scene.window(style);
    scene.edit<KalDbWindow>(id, [](KalDbWindow& window) { window.setCornerWindowFlag(true); });
    KalComponentLines stream(scene.database());
    scene.draw(id, KalDbDispRepWindowPlan::desc(), stream);
    EXPECT_TRUE(stream.lines.empty());
}

} // namespace

namespace {

// The variables that a draw of the window with the plan display records for the piece of the name.
std::vector<KalGiSharableVarCollection> sharedVariables(KalWindowDisplayScene& scene, ZyDbObjectId id,
                                                        const std::wstring& piece)
{
    KalComponentLines stream(scene.database());
    stream.setGeometryShareEnabled(true);
    scene.draw(id, KalDbDispRepWindowPlan::desc(), stream);
    std::vector<KalGiSharableVarCollection> found;
    for (const auto& shared : stream.sharedPieces())
        if (shared.name == piece)
            found.push_back(shared.variables);
    return found;
}

TEST(KalWindowPlan, SharedPiecesNameEveryValueTheirGraphicsDependOn)
{
    KalWindowDisplayScene scene;
    KalWindowStyleSizes deeper;
    deeper.sashDepth = 2.0;
    const ZyDbObjectId plain = scene.window(scene.style({}, L"Plain"));
    const ZyDbObjectId deepSash = scene.window(scene.style(deeper, L"Deeper sash"));
    const ZyDbObjectId taller = scene.window(scene.style({}, L"Same"), 0.0, 36.0, 72.0);

    const auto representation = [&](ZyDbObjectId id) {
        return sharedVariables(scene, id, KalDbDispRepWindowPlan::desc()->name());
    };
    ASSERT_EQ(representation(plain).size(), 1U);
    EXPECT_NE(representation(plain), representation(taller));
    // The glass line lies in the middle of the sash's depth, so a deeper sash gives other glass variables.
    const auto glass = [&](ZyDbObjectId id) { return sharedVariables(scene, id, glassName()); };
    ASSERT_EQ(glass(plain).size(), 1U);
    EXPECT_NE(glass(plain), glass(deepSash));
    EXPECT_NE(sharedVariables(scene, plain, sashName()), sharedVariables(scene, deepSash, sashName()));
    // The frame's plan does not depend on the height.
    EXPECT_EQ(sharedVariables(scene, plain, frameName()), sharedVariables(scene, taller, frameName()));
    EXPECT_EQ(sharedVariables(scene, plain, frameName()).size(), 1U);
}

} // namespace

namespace {

TEST(KalWindowPlan, EachDisplayNamesItsViewAndHowItTakesMaterials)
{
    KalWindowDisplayScene scene;
    struct Case {
        const ZyRxClass* representation;
        int standardView;
        int materialGraphics;
    };
    const Case cases[] = {
        {KalDbDispRepWindowPlan::desc(), 1, 1},
        {KalDbDispRepWindowRcp::desc(), 4, 1},
        {KalDbDispRepWindowNominal::desc(), 10, 0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.standardView);
        const auto representation = scene.read<KalDbDispRep>(scene.representation(testCase.representation));
        KalRmCString name;
        representation->viewTypeDisplayName(name);
        KalRmCString standard;
        KalDbDispRep::standardRepTypeName(testCase.standardView, standard);
        EXPECT_FALSE(standard.str().empty());
        EXPECT_EQ(name.str(), standard.str());
        EXPECT_EQ(representation->materialGraphicsType(), testCase.materialGraphics);
    }
}

} // namespace

namespace {

// A stream that shows the symbols an editor shows, the broken symbol among them.
class KalEditorLines : public KalComponentLines {
public:
    using KalComponentLines::KalComponentLines;
    bool streamEditorSymbolsAndMarkers() const override { return true; }
};

TEST(KalWindowPlan, AWindowWhoseStyleIsGoneDrawsItsBrokenSymbolAndNothingElse)
{
    KalWindowDisplayScene scene;
    const ZyDbObjectId style = scene.style({}, L"Doomed");
    const ZyDbObjectId id = scene.window(style);
    scene.edit<KalDbWindowStyle>(style, [](KalDbWindowStyle& doomed) { ASSERT_EQ(doomed.erase(), Hosk::eOk); });
    KalComponentLines plain(scene.database());
    scene.draw(id, KalDbDispRepWindowPlan::desc(), plain);
    EXPECT_TRUE(plain.lines.empty());
    KalEditorLines editing(scene.database());
    scene.draw(id, KalDbDispRepWindowPlan::desc(), editing);
    // The window's width along x with a tick at each end, then the standard sign; no frame.
    EXPECT_TRUE(editing.hasLine({0, 0, 0}, {36, 0, 0}));
    EXPECT_TRUE(editing.hasLine({0, -3, 0}, {0, 3, 0}));
    EXPECT_TRUE(editing.hasLine({36, -3, 0}, {36, 3, 0}));
    EXPECT_TRUE(editing.of(frameName()).empty());
}

TEST(KalWindowPlan, AWindowWhoseRoughSizeLeavesNoOpeningShowsOnlyItsBrokenSymbol)
{
    KalWindowDisplayScene scene;
    const ZyDbObjectId style = scene.style({}, L"Picture");
    // 3 wide outside a frame 2 wide on each side: nothing is left between the jambs.
    const ZyDbObjectId id = scene.window(style, 0.0, 3.0, 64.0);
    scene.edit<KalDbWindow>(id,
                            [](KalDbWindow& window) { ASSERT_EQ(window.setStoringRoughDimensions(true), Hosk::eOk); });
    for (const ZyRxClass* view :
         {KalDbDispRepWindowPlan::desc(), KalDbDispRepWindowModel::desc(), KalDbDispRepWindowElev::desc()}) {
        const std::wstring name = view->name();
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        KalComponentLines plain(scene.database());
        scene.draw(id, view, plain);
        EXPECT_TRUE(plain.lines.empty());
        KalEditorLines editing(scene.database());
        scene.draw(id, view, editing);
        EXPECT_TRUE(editing.hasLine({0, 0, 0}, {3, 0, 0}));
        EXPECT_TRUE(editing.of(frameName()).empty());
    }
}

} // namespace
