// Windows drawn in model views: the bodies of frame, sashes and glass with their volumes and places in window
// coordinates, every type's panes, the body cache, and a corner window's two legs. Unless a test says otherwise
// the window is rectangular, 36 x 60 nominal, with a frame 2 wide and 5 deep, a sash 0.5 wide and 1.5 deep and
// glass 0.25 thick, standing free at the origin so that the drawing's coordinates are the window's. With geometry
// sharing on, the pieces that the draw lists must tell apart every two windows whose graphics differ.
#include "KalWindowModelScene.h"

#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpening/KalOpeningStrings.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalImpWindowStyle.h"
#include "KalWindow/KalWindowStrings.h"
#include "KalWindowDisplay/KalCustomWindowBlock.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalDbDispRepWindowModel.h"
#include "KalWindowDisplay/KalDbDispRepWindowPlan.h"
#include "KalWindowDisplay/KalWindowMuntinsBlock.h"

#include "App/QuintorApp.h"

#include "Display/KalDispRepMgr.h"
#include "Display/KalGiSharable.h"
#include "Display/KalGsMarkerScopes.h"
#include "Materials/KalDbMaterialDef.h"
#include "Overrides/KalOverride.h"

#include "KalRmCString.h"
#include "Moldex/Body.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbSymbolTable.h"
#include "ZyGiColorTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// An override on the window itself, not on its style, swaps the material of one component. The
// window has to be edited before the draw, since the recorder keeps what was drawn at that moment.
TEST(KalWindowModel, AWindowsOwnGlassMaterialColoursItsGlass)
{
    ModelScene scene;
    constexpr std::int16_t kCyan = 4;
    const ZyDbObjectId tinted = scene.addWith<KalDbMaterialDef>([](KalDbMaterialDef& material) {
        // Inheritance is switched off along with setting the colour, so that the body colour set
        // here is the material's own and can be told apart in the drawing.
        EXPECT_EQ(material.modelBodyPropsForWrite()->setIsInherited(false), Hosk::eOk);
        EXPECT_EQ(material.modelBodyPropsForWrite()->setColorIndex(kCyan), Hosk::eOk);
    });
    const ZyDbObjectId window = scene.window(scene.typed(KalArch::kWindowPicture, L"Picture"));
    scene.edit<KalDbWindow>(window, [&](KalDbWindow& edited) {
        auto assignment = std::make_unique<KalOverrideMaterialAssignment>();
        assignment->setComponent(KalImpWindowStyle::kGlassMaterial);
        assignment->setMaterial(tinted);
        // appendOverride is handed a pointer to the base class by reference, and a pointer to the
        // derived class would not bind to it. The assignment is therefore filled in first and
        // moved to a base pointer last.
        std::unique_ptr<KalOverride> override = std::move(assignment);
        EXPECT_EQ(edited.appendOverride(override), Hosk::eOk);
    });
    // Frame, sash and glass are drawn by material from the start.
    const auto drawn = scene.model(window);
    const auto glasses = drawn->of(kWindowGlassComponentName);
    const auto sashes = drawn->of(kWindowSashComponentName);
    // A fatal check, because the first element is read below and an empty list would make that
    // read invalid.
    ASSERT_EQ(glasses.size(), 1u);
    ASSERT_EQ(sashes.size(), 1u);
    EXPECT_EQ(glasses[0]->color, ZyGiColorTable::color(kCyan));
    // The sash is the counter-example: an override that reached every component would turn it cyan
    // too.
    EXPECT_NE(sashes[0]->color, ZyGiColorTable::color(kCyan));
    ASSERT_FALSE(glasses[0]->tags.empty());
    // The flag on the innermost tag is set for glass whose material comes from the window's
    // override. The same flag is expected false for the plain window in
    // EachBodyIsTaggedWithItsMaterialAndEachCustomBlockAsOne.
    EXPECT_TRUE(glasses[0]->tags.back().flag);
}

TEST(KalWindowModel, APictureWindowHasItsFrameSashAndGlassInPlace)
{
    ModelScene scene;
    const ZyDbObjectId window = scene.window(scene.typed(KalArch::kWindowPicture, L"Picture"));
    const auto drawn = scene.model(window);
    const auto frames = drawn->of(kWindowFrameComponentName);
    const auto sashes = drawn->of(kWindowSashComponentName);
    const auto glasses = drawn->of(kWindowGlassComponentName);
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(sashes.size(), 1u);
    ASSERT_EQ(glasses.size(), 1u);
    // The frame: 40 x 64 outside, 36 x 60 inside, 5 deep.
    EXPECT_NEAR(frames[0]->body.volume(), 2000.0, kNear);
    // The sash: 36 x 60 less 35 x 59, 1.5 deep, centred in the frame.
    EXPECT_NEAR(sashes[0]->body.volume(), 142.5, kNear);
    // Centred in a frame 5 deep, a sash 1.5 deep starts at (5 - 1.5) / 2 = 1.75. In x and z the
    // origin is the frame's outer corner, so the sash begins after the frame's width of 2.
    expectSpan(sashes[0]->body, kY, 1.75, 3.25);
    expectSpan(sashes[0]->body, kX, 2.0, 38.0);
    expectSpan(sashes[0]->body, kZ, 2.0, 62.0);
    // The glass: 35 x 59 x 0.25 in the middle of the sash.
    EXPECT_NEAR(glasses[0]->body.volume(), 516.25, kNear);
    // The glass is centred in the same way: (5 - 0.25) / 2 = 2.375, and 0.25 further on is 2.625.
    expectSpan(glasses[0]->body, kY, 2.375, 2.625);
}

TEST(KalWindowModel, EachBodyIsTaggedWithItsMaterialAndEachCustomBlockAsOne)
{
    ModelScene scene;
    const ZyDbObjectId style = scene.typed(KalArch::kWindowPicture, L"Picture");
    // A block of one line, fitted once to the frame (drawn apart from the panes) and once to the glass.
    ZyDbObjectId bar;
    {
        // The block table is held for write inside this scope alone, so it is released before the
        // display properties are edited and the window is drawn.
        ZyDbObjectPointer<ZyDbSymbolTable> blocks(scene.database()->blockTableId(), ZyDb::kForWrite);
        auto record = std::make_unique<ZyDbBlockTableRecord>();
        EXPECT_EQ(record->setName(L"Bar"), Hosk::eOk);
        // The raw pointer is taken before add, which receives the owning pointer by reference. The
        // record is still needed afterwards, to append the line and to be closed.
        ZyDbBlockTableRecord* added = record.get();
        EXPECT_EQ(blocks->add(bar, record), Hosk::eOk);
        std::unique_ptr<ZyDbEntity> line = std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(10, 0, 0));
        ZyDbEntity* appended = line.get();
        ZyDbObjectId lineId;
        EXPECT_EQ(added->appendObject(lineId, line), Hosk::eOk);
        // Line and record are closed by hand, the entity before the block that holds it, so that
        // both are free to be opened when the window is drawn.
        EXPECT_EQ(appended->close(), Hosk::eOk);
        EXPECT_EQ(added->close(), Hosk::eOk);
    }
    scene.edit<KalDbDispPropsWindow>(
        scene.defaults(KalDbDispRepWindowModel::desc()), [&](KalDbDispPropsWindow& properties) {
            // The same block is added twice with different fitting. Each pass yields one drawn
            // line, which is why two lines are expected further down.
            for (const auto option : {KalCustomWindowBlock::kScaleToFrame, KalCustomWindowBlock::kScaleToGlass}) {
                auto block = std::make_unique<KalCustomWindowBlock>();
                EXPECT_EQ(block->setBlockId(bar), Hosk::eOk);
                EXPECT_EQ(block->setScaleToOption(option), Hosk::eOk);
                std::unique_ptr<KalCustomOpeningBlock> custom = std::move(block);
                EXPECT_EQ(properties.addCustomBlock(custom), Hosk::eOk);
            }
        });
    const auto drawn = scene.model(scene.window(style));
    // The tags on the solids name the display representation as their object, not the window, so
    // its id is looked up for the comparison.
    const ZyDbObjectId representation =
        KalDispRepMgr::instance().getViewId(scene.database(), KalDbDispRepWindowModel::desc());
    // Each display component is paired with the material component number its tag must carry. The
    // two numberings are separate, so a change in either has to be followed here.
    const std::pair<int, std::int32_t> pieces[] = {
        {kWindowFrameComponentName, 1}, {kWindowSashComponentName, 2}, {kWindowGlassComponentName, 3}};
    for (const auto& [name, material] : pieces) {
        const auto solids = drawn->of(name);
        ASSERT_EQ(solids.size(), 1u) << name;
        // Exactly one tag means that the solid lies in a single marker scope; a nested scope would
        // add a second entry.
        ASSERT_EQ(solids[0]->tags.size(), 1u) << name;
        const ZyGiMarkerTag& tag = solids[0]->tags[0];
        EXPECT_EQ(tag.kind, static_cast<std::int32_t>(KalGsMarkerTagKind::kMaterialComponent));
        EXPECT_EQ(tag.object, representation.asRaw());
        EXPECT_EQ(tag.style, style.asRaw());
        EXPECT_EQ(tag.component, material) << name;
        EXPECT_FALSE(tag.flag);
    }
    // One line for the block fitted to the frame and one for the block fitted to the glass.
    ASSERT_EQ(drawn->lines.size(), 2u);
    for (const KalDrawnLines::Line& line : drawn->lines) {
        // A custom block is marked as a whole, so its line carries the block's tag and no material
        // tag around or inside it.
        ASSERT_EQ(line.tags.size(), 1u);
        EXPECT_EQ(line.tags[0].kind, static_cast<std::int32_t>(KalGsMarkerTagKind::kCustomBlock));
    }
}

TEST(KalWindowModel, TheSashesOfADoubleHungWindowSlideAlongEachOtherByTheOpeningPercent)
{
    ModelScene scene;
    const ZyDbObjectId style = scene.typed(KalArch::kWindowDoubleHung, L"Double hung");
    // The closed position fixes the starting places and the half-open one the direction and the
    // rate of travel; the lower sash must rise while the upper one sinks.
    for (const double percent : {0.0, 50.0}) {
        SCOPED_TRACE(percent);
        const auto drawn = scene.model(scene.window(style, percent));
        const auto sashes = drawn->of(kWindowSashComponentName);
        // The order of the list matters below: index 0 is the upper sash and index 1 the lower.
        ASSERT_EQ(sashes.size(), 2u);
        // Pane 1 (the lower sash) is drawn after pane 2 (the upper one). Both travel (32 - 0.75) x percent.
        const double travel = 31.25 * percent / 100.0;
        // Each sash is 30.25 high, so the closed pair overlaps by 0.5, the width of a sash: 31.75
        // to 32.25. At 50 percent the travel is 15.625 and the lower sash spans 17.625 to 47.875.
        expectSpan(sashes[1]->body, kZ, 2.0 + travel, 32.25 + travel);
        // The sashes lie on either side of the frame's mid-depth, 2.5 to 4.0 and 1.0 to 2.5. They
        // meet in that plane and can pass each other without sharing volume.
        expectSpan(sashes[1]->body, kY, 2.5, 4.0);
        expectSpan(sashes[0]->body, kZ, 31.75 - travel, 62.0 - travel);
        expectSpan(sashes[0]->body, kY, 1.0, 2.5);
    }
}

// The table is written out by hand, so a type added to the enumeration is not covered until it
// gets a row with its pane count. A pass-through has a frame but neither sash nor glass.
TEST(KalWindowModel, EveryTypeDrawsItsFrameAndItsOwnPanes)
{
    struct Case {
        KalArch::WindowType type;
        const wchar_t* name;
        std::size_t panes;
    };
    const Case cases[] = {
        {KalArch::kWindowCustom, L"Custom", 1},
        {KalArch::kWindowPicture, L"Picture", 1},
        {KalArch::kWindowSingleHung, L"Single hung", 2},
        {KalArch::kWindowDoubleHung, L"Double hung", 2},
        {KalArch::kWindowAwning, L"Awning", 2},
        {KalArch::kWindowCasement, L"Casement", 2},
        {KalArch::kWindowGlider, L"Glider", 2},
        {KalArch::kWindowTransom, L"Transom", 2},
        {KalArch::kWindowPassThrough, L"Pass through", 0},
        {KalArch::kWindowSingleCasement, L"Single casement", 1},
        {KalArch::kWindowSingleHopper, L"Single hopper", 1},
        {KalArch::kWindowSingleAwning, L"Single awning", 1},
        {KalArch::kWindowVerticalPivot, L"Vertical pivot", 1},
        {KalArch::kWindowHorizontalPivot, L"Horizontal pivot", 1},
        {KalArch::kWindowUnevenSingleHung, L"Uneven single hung", 2},
        {KalArch::kWindowUnevenDoubleHung, L"Uneven double hung", 2},
    };
    ModelScene scene;
    for (const Case& check : cases) {
        SCOPED_TRACE(check.type);
        // The windows are drawn half open to show that opening changes neither the number of panes
        // nor the frame.
        const auto drawn = scene.model(scene.window(scene.typed(check.type, check.name), 50.0));
        const auto frames = drawn->of(kWindowFrameComponentName);
        ASSERT_EQ(frames.size(), 1u);
        // The frame's volume is the same for every row, (40 x 64 - 36 x 60) x 5 = 2000, whatever
        // panes it holds.
        EXPECT_NEAR(frames[0]->body.volume(), 2000.0, kNear);
        EXPECT_EQ(drawn->of(kWindowSashComponentName).size(), check.panes);
        EXPECT_EQ(drawn->of(kWindowGlassComponentName).size(), check.panes);
    }
}

TEST(KalWindowModel, ACasementAtFullOpeningStandsItsSashesAtRightAnglesToTheWall)
{
    ModelScene scene;
    const auto drawn = scene.model(scene.window(scene.typed(KalArch::kWindowCasement, L"Casement"), 100.0));
    const auto sashes = drawn->of(kWindowSashComponentName);
    ASSERT_EQ(sashes.size(), 2u);
    // Each leaf, 18 wide and 1.5 deep, turns about its outer stile at x 2 or 38 and reaches 18 out of the wall.
    expectSpan(sashes[0]->body, kX, 2.0, 3.5);
    expectSpan(sashes[1]->body, kX, 36.5, 38.0);
    for (const Solid* sash : sashes) {
        const Moldex::Interval3d box = sash->body.interval();
        // The extent in y is measured rather than its two ends, so the check holds for either side
        // of the wall. A closed leaf would measure 1.5 here, its depth.
        EXPECT_NEAR(box.upper[kY] - box.lower[kY], 18.0, kNear);
    }
}

TEST(KalWindowModel, TheWindowKeepsItsBodiesBetweenDrawsUntilItChanges)
{
    ModelScene scene;
    const ZyDbObjectId window = scene.window(scene.typed(KalArch::kWindowPicture, L"Picture"));
    // Asking for a body does not build it: before the first draw the window returns an empty one.
    EXPECT_TRUE(scene.read<KalDbWindow>(window)->body(KalArch::kWindowFrameBody, 0).isEmpty());
    // The recorded drawing is thrown away; the draw is wanted for its side effect of filling the
    // window's body cache.
    scene.model(window);
    {
        // The window stays open for read until this scope ends, which has to come before the edit
        // below opens it for write.
        const auto made = scene.read<KalDbWindow>(window);
        EXPECT_NEAR(made->body(KalArch::kWindowFrameBody, 0).volume(), 2000.0, kNear);
        // A picture window's single pane is kept under the lower or left index, so that is the one
        // to ask for.
        EXPECT_NEAR(made->body(KalArch::kWindowSashBody, KalDbDispRepWindowModel::kLowerOrLeftPane).volume(), 142.5,
                    kNear);
    }
    // Changing a size must drop the kept bodies. Were the old frame reused, the next draw would
    // still give 2000 instead of 2240.
    scene.edit<KalDbWindow>(window, [](KalDbWindow& made) { EXPECT_EQ(made.setHeight(72.0), Hosk::eOk); });
    const auto drawn = scene.model(window);
    // 40 x 76 less 36 x 72, 5 deep.
    EXPECT_NEAR(drawn->of(kWindowFrameComponentName)[0]->body.volume(), 2240.0, kNear);
}

TEST(KalWindowModel, WhileDraggedAWindowIsItsBox)
{
    ModelScene scene;
    // The last argument draws the window as it appears during a drag, when no solids are to be
    // made.
    const auto drawn = scene.model(scene.window(scene.typed(KalArch::kWindowPicture, L"Picture")), true);
    EXPECT_TRUE(drawn->solids.empty());
    // Two rectangles of four sides and four posts.
    EXPECT_EQ(drawn->lines.size(), 12u);
}

TEST(KalWindowModel, TheLegsOfAButtGlazedCornerWindowShareNoVolume)
{
    CornerScene scene;
    ASSERT_TRUE(scene.read<KalDbWindow>(scene.corner)->isCornerWindow());
    const auto drawn = scene.model(scene.corner);
    // Sashes and glasses go into one list so that every pair is compared, also a sash of one leg
    // with the glass of the other. Two legs with one sash and one glass each give four bodies and
    // six pairs.
    std::vector<const Solid*> panes = drawn->of(kWindowSashComponentName);
    const auto glasses = drawn->of(kWindowGlassComponentName);
    panes.insert(panes.end(), glasses.begin(), glasses.end());
    ASSERT_EQ(panes.size(), 4u);
    for (std::size_t a = 0; a < panes.size(); ++a) {
        for (std::size_t b = a + 1; b < panes.size(); ++b) {
            // Intersecting changes the left-hand body in place, so a copy is used and the recorded
            // pane stays whole for the later pairs.
            Moldex::Body common(panes[a]->body);
            common *= panes[b]->body;
            EXPECT_NEAR(common.volume(), 0.0, kNear) << a << " " << b;
        }
    }
    // Both legs stand: one along the first wall, the other up the second.
    const auto frames = drawn->of(kWindowFrameComponentName);
    // Both legs' frames come out as one body, not as one per leg.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_GT(frames[0]->body.volume(), 0.0);
}

TEST(KalWindowModel, EveryTypeAndACornerWindowStandInTheirWallsForLooking)
{
    CornerScene scene;
    constexpr double kSpacing = 100.0;
    constexpr int kColumns = 4;
    // The loop runs over the enumeration's values, so a type added before the last one is picked
    // up without a change here.
    for (int type = KalArch::kWindowCustom; type <= KalArch::kLastWindowType; ++type) {
        // Windows stand in rows of four, 100 apart, starting at x 200 to keep clear of the corner
        // window. A type numbered 5 goes to x 300, y -100; walls 72 long leave gaps of 28.
        const ZyGePoint3d start(kSpacing * (type % kColumns) + 200.0, -kSpacing * (type / kColumns), 0.0);
        const ZyDbObjectId wallId = scene.wall(start, start + ZyGeVector3d(72.0, 0, 0), 96.0);
        KalWindowStyleSizes sizes;
        sizes.type = static_cast<KalArch::WindowType>(type);
        sizes.frameDepth = 6.0;
        const ZyDbObjectId window = scene.window(scene.style(sizes, (L"Type " + std::to_wstring(type)).c_str()), 50.0);
        scene.anchor(window, wallId, 16.0, 24.0);
        // Little is checked beyond a frame being drawn and the file being saved; the rest is
        // judged by eye in the saved drawing.
        EXPECT_FALSE(scene.model(window)->of(kWindowFrameComponentName).empty());
    }
    // QUINTOR_PICTURES names the folder for the drawing; without it the file goes to the system's
    // temporary folder.
    const std::filesystem::path folder = std::getenv("QUINTOR_PICTURES") != nullptr
                                             ? std::filesystem::path(std::getenv("QUINTOR_PICTURES"))
                                             : std::filesystem::temp_directory_path();
    EXPECT_EQ(scene.database()->saveAs(folder / "windows-model.pmf"), Hosk::eOk);
}

namespace {

// The pieces a window's model draw lists for sharing, and its frame's volume.
struct SharedDraw {
    std::vector<KalStreamHosk::SharedPiece> pieces;
    double frameVolume = 0.0;

    // The pointers lead into this object's own list and keep its order. They hold as long as the
    // SharedDraw lives and its pieces are not changed, so call it on a named object, not on a
    // temporary.
    std::vector<const KalStreamHosk::SharedPiece*> named(const std::wstring& name) const
    {
        std::vector<const KalStreamHosk::SharedPiece*> found;
        for (const auto& piece : pieces)
            if (piece.name == name)
                found.push_back(&piece);
        return found;
    }
};

SharedDraw drawShared(ModelScene& scene, ZyDbObjectId window, const ZyRxClass* representation)
{
    KalSolidRecorder recorder(scene.database());
    // Sharing must be on before the draw, since the pieces are listed while the window is being
    // drawn.
    recorder.setGeometryShareEnabled(true);
    scene.draw(window, representation, recorder);
    SharedDraw drawn{recorder.sharedPieces()};
    const auto frames = recorder.of(kWindowFrameComponentName);
    // Zero stands for a draw that did not give exactly one frame, so a comparison with a real
    // volume fails instead of reading a missing element.
    drawn.frameVolume = frames.size() == 1 ? frames[0]->body.volume() : 0.0;
    return drawn;
}

} // namespace

TEST(KalWindowModel, SharedPiecesListEveryValueTheirGraphicsDependOn)
{
    ModelScene scene;
    const ZyDbObjectId style = scene.typed(KalArch::kWindowDoubleHung, L"Double hung");
    const SharedDraw low = drawShared(scene, scene.window(style), KalDbDispRepWindowModel::desc());
    const SharedDraw twin = drawShared(scene, scene.window(style), KalDbDispRepWindowModel::desc());
    // Opening percent, width and height: the height alone differs from the other two windows.
    const SharedDraw high = drawShared(scene, scene.window(style, 0.0, 36.0, 72.0), KalDbDispRepWindowModel::desc());
    // The figures: 40 x 64 less 36 x 60, and 40 x 76 less 36 x 72, both 5 deep.
    EXPECT_NEAR(low.frameVolume, 2000.0, kNear);
    EXPECT_NEAR(high.frameVolume, 2240.0, kNear);
    // The representation, the frame, and a sash and a glass for each of the two panes.
    const std::wstring sash = KalDbDispPropsWindow::sashDispCompName();
    const std::wstring glass = KalDbDispPropsWindow::glassDispCompName(nullptr);
    for (const SharedDraw* drawn : {&low, &twin, &high}) {
        // One representation, one frame, two sashes and two glasses make six. The fixed count also
        // lets the loop below index all three lists alike.
        ASSERT_EQ(drawn->pieces.size(), 6u);
        EXPECT_EQ(drawn->pieces[0].name, std::wstring(KalDbDispRepWindowModel::desc()->name()));
        EXPECT_EQ(drawn->named(KalDbDispPropsWindow::frameDispCompName()).size(), 1u);
        ASSERT_EQ(drawn->named(sash).size(), 2u);
        ASSERT_EQ(drawn->named(glass).size(), 2u);
    }
    // A window of the same sizes could share every piece, one of another height none; the two panes of one
    // window never share theirs.
    for (std::size_t index = 0; index < low.pieces.size(); ++index) {
        SCOPED_TRACE(index);
        // Pieces are compared by position, which relies on equal windows listing theirs in the
        // same order.
        EXPECT_TRUE(low.pieces[index].variables == twin.pieces[index].variables);
        EXPECT_FALSE(low.pieces[index].variables == high.pieces[index].variables);
    }
    // Both panes list their pieces under the same component name, so the variables alone must keep
    // the lower sash from being drawn in place of the upper.
    EXPECT_FALSE(low.named(sash)[0]->variables == low.named(sash)[1]->variables);
    EXPECT_FALSE(low.named(glass)[0]->variables == low.named(glass)[1]->variables);

    // The elevation cuts some panes otherwise, so its panes do not pass for the model's; the frame is the same.
    const ZyDbObjectId window = scene.window(style);
    // One window is drawn through both representations, so a difference between the lists can come
    // from the representation alone.
    const SharedDraw model = drawShared(scene, window, KalDbDispRepWindowModel::desc());
    const SharedDraw elevation = drawShared(scene, window, KalDbDispRepWindowElev::desc());
    ASSERT_EQ(elevation.pieces.size(), model.pieces.size());
    EXPECT_TRUE(elevation.named(KalDbDispPropsWindow::frameDispCompName())[0]->variables ==
                model.named(KalDbDispPropsWindow::frameDispCompName())[0]->variables);
    EXPECT_FALSE(elevation.named(sash)[0]->variables == model.named(sash)[0]->variables);
}

TEST(KalWindowModel, NothingIsSharedForACornerWindowOrWithoutSharing)
{
    CornerScene scene;
    // Sharing is switched on here, and the corner window still lists nothing, not even the
    // representation's own piece.
    EXPECT_TRUE(drawShared(scene, scene.corner, KalDbDispRepWindowModel::desc()).pieces.empty());
    const auto plain = scene.model(scene.window(scene.typed(KalArch::kWindowPicture, L"Picture")));
    EXPECT_TRUE(plain->sharedPieces().empty());
    KalGiSharableVarCollection none;
    // Asked directly about a component that is not shared, the model's data must leave the
    // collection as it came, which is empty.
    KalDispRepTDataWindowModel().getSharableVariables(KalRmCString(L"Swing"), none);
    EXPECT_TRUE(none.isEmpty());
}

namespace {

// Muntins of rows and columns, bars 0.75 wide and 0.5 deep drawn as bodies, in the model display's properties.
void addMuntins(ModelScene& scene, KalMuntinsBlock::AttachToComponent attach)
{
    // The block goes into the drawing's default properties for the model, so it applies to the
    // windows drawn with them and not to one window. Each call adds another block.
    scene.edit<KalDbDispPropsWindow>(
        scene.defaults(KalDbDispRepWindowModel::desc()), [&](KalDbDispPropsWindow& properties) {
            std::unique_ptr<KalMuntinsBlock> block = std::make_unique<KalWindowMuntinsBlock>();
            EXPECT_EQ(block->setBlockName(L"Bars"), Hosk::eOk);
            // Rows and columns count the lites, not the bars: three rows need two bars across and
            // two columns one bar up.
            EXPECT_EQ(block->setNumLiteRows(3), Hosk::eOk);
            EXPECT_EQ(block->setNumLiteColumns(2), Hosk::eOk);
            EXPECT_EQ(block->setMuntinWidth(0.75), Hosk::eOk);
            EXPECT_EQ(block->setMuntinDepth(0.5), Hosk::eOk);
            EXPECT_EQ(block->setConvertToBody(true), Hosk::eOk);
            EXPECT_EQ(block->setAttachToComponent(attach), Hosk::eOk);
            EXPECT_EQ(properties.addMuntinsBlock(block), Hosk::eOk);
        });
}

} // namespace

TEST(KalWindowModel, MuntinsLieInTwoLayersAgainstTheGlass)
{
    ModelScene scene;
    addMuntins(scene, KalMuntinsBlock::kAllComponents);
    const auto drawn = scene.model(scene.window(scene.typed(KalArch::kWindowPicture, L"Picture")));
    const auto muntins = drawn->of(kMuntinsComponentName);
    // Over the glass, 35 x 59: two bars across and one up, 0.75 wide, less the two crossings, 0.5 deep; on each
    // face of the glass, y 2.375..2.625.
    ASSERT_EQ(muntins.size(), 2u);
    // (70 + 59 - 1.5) x 0.75 x 0.5 = 47.8125. Each crossing is counted in both bars, so one width
    // of 0.75 is taken off for each of the two.
    const double volume = (2 * 35.0 + 59.0 - 2 * 0.75) * 0.75 * 0.5;
    EXPECT_NEAR(volume, 47.8125, kNear);
    EXPECT_NEAR(muntins[0]->body.volume(), volume, kNear);
    EXPECT_NEAR(muntins[1]->body.volume(), volume, kNear);
    // Which layer comes first is left open by taking the extremes of both. The bars are 0.5 deep
    // outside the glass: 2.375 - 0.5 = 1.875 and 2.625 + 0.5 = 3.125.
    const double near = std::min(muntins[0]->body.interval().lower[kY], muntins[1]->body.interval().lower[kY]);
    const double far = std::max(muntins[0]->body.interval().upper[kY], muntins[1]->body.interval().upper[kY]);
    EXPECT_NEAR(near, 1.875, kNear);
    EXPECT_NEAR(far, 3.125, kNear);
}

TEST(KalWindowModel, TopPaneMuntinsFindTheTopPaneOfTheirType)
{
    // Two layers for each pane that takes the block.
    struct Case {
        KalArch::WindowType type;
        KalOpenShape::ShapeType shape;
        std::size_t layers;
    };
    // A double-hung window has a top pane, and an arched head takes that place when there is one.
    // A casement's two leaves stand side by side and a pass-through has none, so neither gets
    // bars.
    const Case cases[] = {
        {KalArch::kWindowDoubleHung, KalOpenShape::kRect, 2},
        {KalArch::kWindowDoubleHung, KalOpenShape::kHalfRound, 2},
        {KalArch::kWindowCasement, KalOpenShape::kRect, 0},
        {KalArch::kWindowPassThrough, KalOpenShape::kRect, 0},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.type * 100 + check.shape);
        // A new scene for each case, because addMuntins adds to the default properties and the
        // blocks would pile up from one case to the next.
        ModelScene scene;
        addMuntins(scene, KalMuntinsBlock::kTopPaneOnly);
        const ZyDbObjectId style = scene.typed(check.type, L"Top");
        scene.edit<KalDbWindowStyle>(
            style, [&](KalDbWindowStyle& made) { EXPECT_EQ(made.setWindowShape(check.shape), Hosk::eOk); });
        const auto drawn = scene.model(scene.window(style));
        const auto muntins = drawn->of(kMuntinsComponentName);
        ASSERT_EQ(muntins.size(), check.layers);
        if (check.layers == 0)
            continue;
        // The rectangular window's top pane is its upper sash, reaching to the glass top at 61.5; the arched one's
        // is its head above the straight part, which ends at 44.
        const double low = muntins[0]->body.interval().lower[kZ];
        // The lower limits are the bottom of the closed upper sash, 31.75, and the spring line of
        // the half round: its radius is 18, half the width, and 62 - 18 = 44.
        EXPECT_GE(low, check.shape == KalOpenShape::kRect ? 31.75 : 44.0);
    }
}

TEST(KalWindowModel, EachDisplayComponentShowsTheMaterialOfItsPart)
{
    ModelScene scene;
    addMuntins(scene, KalMuntinsBlock::kAllComponents);
    const ZyDbObjectId model = scene.representation(KalDbDispRepWindowModel::desc());
    const ZyDbObjectId plan = scene.representation(KalDbDispRepWindowPlan::desc());
    const ZyDbObjectId modelProperties = scene.defaults(KalDbDispRepWindowModel::desc());
    const ZyDbObjectId window = scene.window(scene.typed(KalArch::kWindowPicture, L"Picture"));
    // A marker value put in before each call; finding it again shows that a refused request leaves
    // the output alone.
    const std::wstring untouched = L"untouched";
    struct Case {
        ZyDbObjectId representation;
        std::wstring component;
        Hosk::ErrorStatus status;
        std::wstring material;
    };
    const std::wstring sash = KalDbDispPropsWindow::sashDispCompName();
    const std::wstring frame = KalDbDispPropsWindow::frameDispCompName();
    const std::wstring glass = KalDbDispPropsWindow::glassDispCompName(nullptr);
    // The block is named Bars but asked for as bars, so the name is matched without regard to
    // case. The answer is the common muntins component, not the block's own name.
    const std::vector<Case> cases = {
        {model, sash, Hosk::eOk, sash},
        {plan, frame, Hosk::eOk, frame},
        {model, glass, Hosk::eOk, glass},
        {model, L"bars", Hosk::eOk, KalRmCString(GetQuintorAppName(), kMuntinsComponentName).str()},
        {plan, L"Bars", Hosk::eNotApplicable, untouched},
        // The swing shows no material, in the model as in plan.
        {model, KalDbDispPropsWindow::swingDispCompName(), Hosk::eNotApplicable, untouched},
        {plan, KalDbDispPropsWindow::swingDispCompName(), Hosk::eNotApplicable, untouched},
        {window, frame, Hosk::eWrongClass, untouched},
    };
    const auto opened = scene.read<KalDbWindow>(window);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.component.begin(), c.component.end()));
        KalRmCString material(untouched);
        // The model's properties are passed in every case, so plan refuses the bars because of the
        // representation and not for want of a block. The window's id in the representation's
        // place gives the wrong class.
        EXPECT_EQ(opened->getObjectMaterialComponentNameForDisplayComp(modelProperties, c.representation,
                                                                       KalRmCString(c.component), material),
                  c.status);
        EXPECT_EQ(material.str(), c.material);
    }
}

namespace {

// A recorder that shows the symbols an editor shows, the broken symbol among them.
class KalEditorSolids : public KalSolidRecorder {
public:
    using KalSolidRecorder::KalSolidRecorder;
    // Drawing code asks the recorder whether editor symbols are wanted; answering yes lets the
    // broken symbol through to the recorded lines.
    bool streamEditorSymbolsAndMarkers() const override { return true; }
};

} // namespace

TEST(KalWindowModel, AnArchWithoutRiseShowsOnlyItsBrokenSymbol)
{
    ModelScene scene;
    const ZyDbObjectId style = scene.typed(KalArch::kWindowCasement, L"Arched later");
    // The rise is given while the style is rectangular; the style then turns to an arch, which needs one.
    const ZyDbObjectId id = scene.window(style);
    scene.edit<KalDbWindow>(id, [](KalDbWindow& window) { ASSERT_EQ(window.setRise(0.0), Hosk::eOk); });
    scene.edit<KalDbWindowStyle>(
        style, [](KalDbWindowStyle& arched) { ASSERT_EQ(arched.setWindowShape(KalOpenShape::kArched), Hosk::eOk); });
    // Model and elevation must both give up on the window in the same way, without leaving a
    // half-built solid behind.
    for (const ZyRxClass* view : {KalDbDispRepWindowModel::desc(), KalDbDispRepWindowElev::desc()}) {
        const std::wstring name = view->name();
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        EXPECT_TRUE(scene.drawn(id, view)->solids.empty());
        KalEditorSolids editing(scene.database());
        scene.draw(id, view, editing);
        EXPECT_TRUE(editing.solids.empty());
        // One line of the symbol is looked for: it runs from the window's origin along its nominal
        // width of 36.
        EXPECT_TRUE(editing.hasLine({0, 0, 0}, {36, 0, 0}));
    }
}
