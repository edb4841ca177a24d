// Openings drawn in plan and model through the module's representations, their position against the cut
// plane, the placement of custom blocks, and the custom blocks and display properties themselves.
#include "../App/QuintorModule.h"
#include "KalLogicalSnaps.h"
#include "KalScene.h"
#include "KalSceneRecords.h"

#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"
#include "KalOpeningDisplay/KalDbDispPropsOpening.h"
#include "KalOpeningDisplay/KalDbDispRepOpening.h"
#include "KalOpeningDisplay/KalDbDispRepOpeningModel.h"
#include "KalWall/KalDbWall.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Display/KalDispCompHatch.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalGsMarkerScopes.h"
#include "Display/KalStreamHosk.h"
#include "Display/KalStreamOSnap.h"

#include "HoskString.h"
#include "ZyDbAuditInfo.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbPmfReader.h"
#include "ZyDbPoint.h"
#include "ZyDbSymbolTable.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

// Draws openings through their plan and model representations into streams that record what
// arrives, then checks the lines, marker tags, hatches and snaps. A scene loads the module, builds
// walls, openings and blocks, and edits the default display properties, which the next draw picks
// up. Further tests take the custom blocks and the display properties by themselves: where a block
// lands, how ranges and audits behave, and how older records read. The last one patches the bytes
// of a saved drawing to get a record of the oldest birth version.
constexpr double kTight = 1e-9;

// Records every world line.
class KalLines : public KalStreamHosk {
public:
    explicit KalLines(ZyDbDatabase* database) : KalStreamHosk(database) {}
    // Points, which blocks use as markers, come as lines of no length and are left out.
    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override
    {
        if (!start.isEqualTo(end)) {
            // Line and tags are added together, so an index into one list serves the other; the
            // custom block test walks them in step.
            lines.push_back({start, end});
            tags.push_back(gsMarkerTags());
        }
    }
    void streamWcs(const ZyGiHatch&) override { ++hatches; }
    using KalStreamHosk::streamWcs;

    // A line drawn twice counts twice here, so the total catches doubled or surplus lines that
    // hasLine would not notice.
    double length() const
    {
        double total = 0.0;
        for (const auto& [start, end] : lines)
            total += start.distanceTo(end);
        return total;
    }
    // Takes a line in either direction, so a test does not depend on which end is drawn first.
    bool hasLine(const ZyGePoint3d& from, const ZyGePoint3d& to) const
    {
        for (const auto& [start, end] : lines)
            if ((start.isEqualTo(from) && end.isEqualTo(to)) || (start.isEqualTo(to) && end.isEqualTo(from)))
                return true;
        return false;
    }

    std::vector<std::pair<ZyGePoint3d, ZyGePoint3d>> lines;
    // The marker tags open around each line.
    std::vector<std::vector<ZyGiMarkerTag>> tags;
    // Hatches are counted and their areas are not looked at.
    int hatches = 0;
};

struct ModuleLoaded {
    ModuleLoaded() { EXPECT_EQ(QuintorModule::loaded(), Hosk::eOk); }
};

// Bases are constructed in the order listed, so the module is loaded before the scene is built.
// Swapping them would set up the scene first.
struct DisplayScene : ModuleLoaded, KalScene {
    // Sets a style and a height but no width, so a test that needs the width has to ask the wall
    // for it through wallWidth.
    ZyDbObjectId wall(const ZyGePoint3d& start, const ZyGePoint3d& end)
    {
        const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(database());
        return addWith<KalDbWall>([&](KalDbWall& made) {
            EXPECT_EQ(made.set(start, end, ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(made.wallImp()->setStyleId(style), Hosk::eOk);
            EXPECT_EQ(made.setBaseHeight(96.0), Hosk::eOk);
        });
    }
    // With a null wall id the opening stays unanchored at its default location, and along and sill
    // are not used.
    ZyDbObjectId opening(ZyDbObjectId wallId, double along, double sill, double width, double height)
    {
        return addWith<KalDbOpening>([&](KalDbOpening& made) {
            EXPECT_EQ(made.setWidth(width), Hosk::eOk);
            EXPECT_EQ(made.setHeight(height), Hosk::eOk);
            if (wallId.isNull())
                return;
            std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
            auto* toWall = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
            toWall->setCurveId(wallId);
            toWall->anchorX().setDistance(along);
            toWall->anchorZ().setDistance(sill);
            EXPECT_EQ(made.setAnchor(anchor), Hosk::eOk);
            // The curve and both distances must be on the anchor by now, because this call works
            // out the opening's location from them.
            EXPECT_EQ(made.updateFromAnchor(), Hosk::eOk);
        });
    }
    double wallWidth(ZyDbObjectId id) { return read<KalDbWall>(id)->width(); }
    ZyDbObjectId representation(const ZyRxClass* cls) const
    {
        return KalDispRepMgr::instance().getViewId(database(), cls);
    }
    template <class Properties, class Edit>
    void editDefaults(const ZyRxClass* representationClass, Edit&& edit)
    {
        const ZyDbObjectId properties = read<KalDbDispRep>(representation(representationClass))->defaultDisplayProps();
        // The parameter named edit hides the scene's method of that name, so the method is reached
        // through this.
        this->edit<Properties>(properties, edit);
    }
    // Limits the stream to the one representation by pushing a view set and takes it off again, so
    // the stream can be used for another draw. The opening is held open for reading until the draw
    // is over.
    void draw(ZyDbObjectId id, const ZyRxClass* representationClass, KalStreamHosk& stream)
    {
        stream.pushViewSet(std::vector<ZyDbObjectId>{representation(representationClass)});
        const auto entity = read<KalDbOpening>(id);
        stream.stream(entity.object(), true);
        stream.popViewSet();
    }
    ZyDbObjectId block(const wchar_t* name, const std::vector<ZyGePoint3d>& markers)
    {
        if (!markers.empty()) {
            ZyDbObjectPointer<ZyDbSymbolTable> layers(database()->layerTableId(), ZyDb::kForWrite);
            ZyDbObjectId existing;
            // A block made earlier in the same database may have added the layer already, so it is
            // added just when the lookup fails.
            if (layers->getAt(L"defpoints", existing) != Hosk::eOk) {
                auto layer = std::make_unique<ZyDbLayerTableRecord>();
                EXPECT_EQ(layer->setName(L"defpoints"), Hosk::eOk);
                // The owning pointer is handed to the table, so a plain pointer is kept to close
                // the new layer afterwards.
                ZyDbLayerTableRecord* added = layer.get();
                ZyDbObjectId layerId;
                EXPECT_EQ(layers->add(layerId, layer), Hosk::eOk);
                EXPECT_EQ(added->close(), Hosk::eOk);
            }
        }
        const ZyDbObjectId blockId = KalSceneRecords::addBlock(database(), name);
        ZyDbObjectPointer<ZyDbBlockTableRecord> record(blockId, ZyDb::kForWrite);
        // Takes an entity of any type, appends it and closes it. A null layer name leaves the
        // entity on the layer it has.
        const auto append = [&](auto entity, const wchar_t* layer) {
            auto* appended = entity.get();
            ZyDbObjectId id;
            EXPECT_EQ(record->appendObject(id, entity), Hosk::eOk);
            if (layer != nullptr) {
                EXPECT_EQ(appended->setLayer(layer), Hosk::eOk);
            }
            EXPECT_EQ(appended->close(), Hosk::eOk);
        };
        append(std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0)), nullptr);
        for (const ZyGePoint3d& marker : markers)
            append(std::make_unique<ZyDbPoint>(marker), L"defpoints");
        return blockId;
    }
};

// The opening runs from 42 to 78 along the wall and its sill is at 30, yet the plan lines are
// expected at z 0, on the wall's base.
TEST(KalOpeningPlan, InAWallTheOpeningIsItsRectangleLaidOntoTheWallsBase)
{
    DisplayScene scene;
    const ZyDbObjectId wallId = scene.wall({0, 0, 0}, {120, 0, 0});
    const double depth = scene.wallWidth(wallId);
    const double half = depth / 2.0;
    const ZyDbObjectId id = scene.opening(wallId, 42.0, 30.0, 36.0, 48.0);
    KalLines stream(scene.database());
    scene.draw(id, KalDbDispRepOpening::desc(), stream);
    // Length lines and width lines; the diagonals are off by default.
    EXPECT_NEAR(stream.length(), 2 * 36.0 + 2 * depth, 1e-9);
    EXPECT_TRUE(stream.hasLine({42, half, 0}, {78, half, 0}));
    EXPECT_TRUE(stream.hasLine({42, -half, 0}, {78, -half, 0}));
    EXPECT_TRUE(stream.hasLine({42, half, 0}, {42, -half, 0}));
    EXPECT_EQ(stream.hatches, 0);

    // With the diagonals on and a hatch of one half, the falling diagonal goes under the hatch.
    scene.editDefaults<KalDbDispPropsOpening>(KalDbDispRepOpening::desc(), [](KalDbDispPropsOpening& properties) {
        ASSERT_EQ(properties.crossLineIncr()->setIsVisible(true), Hosk::eOk);
        ASSERT_EQ(properties.crossLineDecr()->setIsVisible(true), Hosk::eOk);
        ASSERT_EQ(properties.hatch()->setIsVisible(true), Hosk::eOk);
        ASSERT_EQ(properties.setHatchType(KalDbDispPropsOpening::kHatchBelowDiagonal), Hosk::eOk);
    });
    // A new stream, so that neither the lines nor the hatch count of the first draw mix with
    // these. The rising diagonal goes from the lower left, at 42, to the upper right, at 78.
    KalLines hatched(scene.database());
    scene.draw(id, KalDbDispRepOpening::desc(), hatched);
    EXPECT_TRUE(hatched.hasLine({42, -half, 0}, {78, half, 0}));
    EXPECT_FALSE(hatched.hasLine({42, half, 0}, {78, -half, 0}));
    EXPECT_EQ(hatched.hatches, 2);
}

// A loose opening has a depth of 0, so the two long sides and the short ends of the rectangle come
// down to a single line of its width.
TEST(KalOpeningPlan, OutsideAWallTheOpeningIsOneLine)
{
    DisplayScene scene;
    const ZyDbObjectId id = scene.opening(ZyDbObjectId::kNull, 0.0, 0.0, 36.0, 48.0);
    KalLines stream(scene.database());
    scene.draw(id, KalDbDispRepOpening::desc(), stream);
    ASSERT_EQ(stream.lines.size(), 1U);
    EXPECT_NEAR(stream.length(), 36.0, kTight);
}

TEST(KalOpeningPlan, PositionAgainstTheWallsOwnCutPlane)
{
    DisplayScene scene;
    const ZyDbObjectId wallId = scene.wall({0, 0, 0}, {120, 0, 0});
    scene.editDefaults<KalDbDispPropsWallPlan>(KalDbDispRepWallPlan::desc(), [](KalDbDispPropsWallPlan& properties) {
        // The configuration's cut plane has to be switched off for the wall's own elevation of 42
        // to count.
        ASSERT_EQ(properties.setUseConfigCutPlane(false), Hosk::eOk);
        ASSERT_EQ(properties.setCutPlaneElevation(42.0), Hosk::eOk);
    });
    // One opening by its sill and height, with the position expected while automatic cut planes
    // are allowed and the one expected once they are disabled.
    struct Case {
        double sill;
        double height;
        Kal::EntityPositionWithRespectToCutPlane automatic;
        Kal::EntityPositionWithRespectToCutPlane withoutAutomatic;
    };
    // The plane is at 42. The first opening spans 36 to 84 and is cut; the second starts at 60,
    // above it; the third ends at 30, below it. The last spans 42 to 52: a sill exactly on the
    // plane still counts as cut.
    const Case cases[] = {
        {36.0, 48.0, Kal::kPositionCut, Kal::kPositionCut},
        {60.0, 30.0, Kal::kPositionAbove, Kal::kPositionHidden},
        {0.0, 30.0, Kal::kPositionBelow, Kal::kPositionHidden},
        {42.0, 10.0, Kal::kPositionCut, Kal::kPositionCut},
    };
    std::vector<ZyDbObjectId> openings;
    for (const Case& testCase : cases)
        openings.push_back(scene.opening(wallId, 10.0, testCase.sill, 20.0, testCase.height));
    const auto positions = [&](bool useAutomatic) {
        std::vector<Kal::EntityPositionWithRespectToCutPlane> found;
        KalLines stream(scene.database());
        // The wall's plan representation is the one pushed, because the cut plane comes from the
        // wall's properties and not from the opening's.
        stream.pushViewSet(std::vector<ZyDbObjectId>{scene.representation(KalDbDispRepWallPlan::desc())});
        for (std::size_t index = 0; index < openings.size(); ++index) {
            const auto opening = scene.read<KalDbOpening>(openings[index]);
            found.push_back(KalDbDispRepOpeningBase::getOpeningPositionWithRespectToCutPlane(*opening.object(), stream,
                                                                                             cases[index].height));
        }
        (void)useAutomatic;
        return found;
    };
    // This pass must come before the edit below, which changes the defaults that both passes read.
    // Once automatic planes are disabled, an opening above or below the plane is hidden, while a
    // cut one stays cut.
    const std::vector<Kal::EntityPositionWithRespectToCutPlane> automatic = positions(true);
    scene.editDefaults<KalDbDispPropsWallPlan>(KalDbDispRepWallPlan::desc(), [](KalDbDispPropsWallPlan& properties) {
        ASSERT_EQ(properties.setDisableAutomaticCutplanes(true), Hosk::eOk);
    });
    const std::vector<Kal::EntityPositionWithRespectToCutPlane> fixed = positions(false);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(automatic[index], cases[index].automatic) << index;
        EXPECT_EQ(fixed[index], cases[index].withoutAutomatic) << index;
    }
}

TEST(KalOpeningModel, TheOutlineStandsInTheOpeningsPlane)
{
    DisplayScene scene;
    const ZyDbObjectId id = scene.opening(ZyDbObjectId::kNull, 0.0, 0.0, 900.0, 2000.0);
    KalLines stream(scene.database());
    scene.draw(id, KalDbDispRepOpeningModel::desc(), stream);
    // The width runs along X and the height along Z, with y at 0, so the outline is 1800 + 4000 =
    // 5800 long. The tolerance is wider than elsewhere because the lengths are larger.
    EXPECT_NEAR(stream.length(), 2 * 900.0 + 2 * 2000.0, 1e-6);
    EXPECT_TRUE(stream.hasLine({0, 0, 0}, {900, 0, 0}));
    EXPECT_TRUE(stream.hasLine({900, 0, 0}, {900, 0, 2000}));
    EXPECT_TRUE(stream.hasLine({900, 0, 2000}, {0, 0, 2000}));
    EXPECT_TRUE(stream.hasLine({0, 0, 2000}, {0, 0, 0}));
}

TEST(KalOpeningDisplay, CustomBlocksAreDrawnInsideOneCustomBlockScopeInPlanAndModel)
{
    DisplayScene scene;
    const ZyDbObjectId wallId = scene.wall({0, 0, 0}, {3000, 0, 0});
    const ZyDbObjectId id = scene.opening(wallId, 1000.0, 0.0, 900.0, 2000.0);
    const ZyDbObjectId bar = scene.block(L"Bar", {});
    for (const ZyRxClass* representation : {KalDbDispRepOpening::desc(), KalDbDispRepOpeningModel::desc()}) {
        // Plan and model have default properties of their own, so each round adds two blocks to
        // its own representation and expects two block lines.
        scene.editDefaults<KalDbDispPropsOpening>(representation, [&](KalDbDispPropsOpening& properties) {
            for (int copy = 0; copy < 2; ++copy) {
                auto block = std::make_unique<KalCustomOpeningBlock>();
                EXPECT_EQ(block->setBlockId(bar), Hosk::eOk);
                std::unique_ptr<KalCustomOpeningBlock> added = std::move(block);
                EXPECT_EQ(properties.addCustomBlock(added), Hosk::eOk);
            }
        });
        KalLines stream(scene.database());
        scene.draw(id, representation, stream);
        // The two blocks' lines, each 100 long, carry one custom-block tag; the opening's own lines none.
        int blockLines = 0;
        for (std::size_t line = 0; line < stream.lines.size(); ++line) {
            const std::vector<ZyGiMarkerTag>& tags = stream.tags[line];
            if (tags.empty())
                continue;
            ++blockLines;
            // One tag and no more: if the scope of the first block were still open when the second
            // is drawn, the lines of the second would carry two.
            ASSERT_EQ(tags.size(), 1u);
            EXPECT_EQ(tags.front().kind, static_cast<std::int32_t>(KalGsMarkerTagKind::kCustomBlock));
            EXPECT_FALSE(tags.front().flag);
            // The length of 100 shows that the tagged line is the block's line and not a side of
            // the opening, whose sides are 900 and 2000 long in the model.
            EXPECT_NEAR(stream.lines[line].first.distanceTo(stream.lines[line].second), 100.0, kTight);
        }
        EXPECT_EQ(blockLines, 2) << representation->name();
        // The blocks are added to the opening's own graphics and do not replace them, so there
        // must be more than the two block lines.
        EXPECT_GT(stream.lines.size(), 2u) << representation->name();
    }
}

TEST(KalOpeningDisplay, SnapsTakeEveryCurveOfAnOpeningWhateverTheMarker)
{
    DisplayScene scene;
    const ZyDbObjectId id = scene.opening(ZyDbObjectId::kNull, 0.0, 0.0, 900.0, 2000.0);
    // No piece of an opening is drawn under a marker of its own, so a snap under any marker sees its outline.
    constexpr std::int64_t kSomeMarker = 7;
    // The marker's number is arbitrary. The snap must still collect the four sides of the outline,
    // which a filter by marker would have dropped.
    KalStreamOSnap snap(scene.database(), kSomeMarker);
    scene.draw(id, KalDbDispRepOpeningModel::desc(), snap);
    EXPECT_EQ(snap.curves().size(), 4u);
    EXPECT_FALSE(scene.read<KalDbDispRep>(scene.representation(KalDbDispRepOpening::desc()))->hasReliableGsMarkers());
}

TEST(KalOpeningDisplay, NodeSnapsAreTheEndsAndMiddleInPlanAndTheCornersInTheModel)
{
    DisplayScene scene;
    const ZyDbObjectId id = scene.opening(ZyDbObjectId::kNull, 0.0, 0.0, 900.0, 2000.0);
    const auto opening = scene.read<KalDbOpening>(id);
    // The status is expected inside the helper, so that one call checks both the points and the
    // way the representation answered.
    const auto snaps = [&](const ZyRxClass* representationClass, const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                           Hosk::ErrorStatus expected) {
        return kalLogicalSnaps(*scene.read<KalDbDispRep>(scene.representation(representationClass)).object(), entity,
                               mode, expected);
    };
    // The points are compared as a list, so their order counts: start, end, then the middle at 900
    // / 2 = 450. The model gives the two bottom corners first and then the two top ones.
    EXPECT_EQ(snaps(KalDbDispRepOpening::desc(), opening.object(), ZyDb::kOsModeNode, Hosk::eOk),
              (std::vector<ZyGePoint3d>{{0, 0, 0}, {900, 0, 0}, {450, 0, 0}}));
    EXPECT_EQ(snaps(KalDbDispRepOpeningModel::desc(), opening.object(), ZyDb::kOsModeNode, Hosk::eOk),
              (std::vector<ZyGePoint3d>{{0, 0, 0}, {900, 0, 0}, {0, 0, 2000}, {900, 0, 2000}}));
    const ZyDbObjectId wallId = scene.wall({0, 0, 0}, {3000, 0, 0});
    const auto wall = scene.read<KalDbWall>(wallId);
    for (const ZyRxClass* representation : {KalDbDispRepOpening::desc(), KalDbDispRepOpeningModel::desc()}) {
        // Another snap mode is no error; it succeeds and gives no points. An entity that is not an
        // opening, such as the wall below, is refused as invalid input.
        EXPECT_TRUE(snaps(representation, opening.object(), ZyDb::kOsModeEnd, Hosk::eOk).empty());
        EXPECT_TRUE(snaps(representation, wall.object(), ZyDb::kOsModeNode, Hosk::eInvalidInput).empty());
    }
}

TEST(KalCustomBlockPlacement, InsertionOffsetScaleAndMirror)
{
    DisplayScene scene;
    const ZyDbObjectId plain = scene.block(L"Plain", {});
    // The markers span 450 in X and 10 in Y, while the block's line is 100 long. A fit that
    // measured the line instead of the markers would scale by 9 and not by 2.
    const ZyDbObjectId marked = scene.block(L"Marked", {{0, 0, 0}, {450, 10, 0}});
    KalDbDispRepOpeningBase base;
    // A block, the options to set on it, and where the two ends of its line from 0 to 100 on the X
    // axis must land.
    struct Case {
        ZyDbObjectId block;
        std::function<void(KalCustomOpeningBlock&)> setup;
        ZyGePoint3d start;
        ZyGePoint3d end;
    };
    // All cases use a box 900 wide, 100 high and 0 deep. Right and top plus the offset give 900 +
    // 10 = 910 and 100. Fitting gives 900 / 450 = 2, so the line ends at 200, or 900 / 100 = 9
    // without markers. Mirroring turns x into 900 - x, so 0 goes to 900 and 100 to 800.
    const Case cases[] = {
        // Right end and top, with an offset: translated by (910, 100, 0).
        {plain,
         [](KalCustomOpeningBlock& block) {
             block.setXInsertionPoint(KalCustomOpeningBlock::kRight);
             block.setYInsertionPoint(KalCustomOpeningBlock::kTop);
             block.setOffsetVector(ZyGeVector3d(10, 0, 0));
         },
         {910, 100, 0},
         {1010, 100, 0}},
        // Fitted to the width by the 450 that its markers span, with the ratio kept: twice as large.
        {marked,
         [](KalCustomOpeningBlock& block) {
             block.setScaleToFitX(true);
             block.setLockXYRatio(true);
         },
         {0, 0, 0},
         {200, 0, 0}},
        // Without markers the block's drawing (100 long) is fitted to 900.
        {plain, [](KalCustomOpeningBlock& block) { block.setScaleToFitX(true); }, {0, 0, 0}, {900, 0, 0}},
        // Mirrored in X about the box; an axis of no size is not mirrored.
        {plain,
         [](KalCustomOpeningBlock& block) {
             block.setFlipX(true);
             block.setFlipZ(true);
         },
         {900, 0, 0},
         {800, 0, 0}},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        KalCustomOpeningBlock block;
        ASSERT_EQ(block.setBlockId(cases[index].block), Hosk::eOk);
        cases[index].setup(block);
        KalLines stream(scene.database());
        base.drawCustomBlockGraphics(stream, block, 900.0, 100.0, 0.0, nullptr);
        // Guards the reads of the first line below and shows that the block is drawn once.
        ASSERT_EQ(stream.lines.size(), 1U) << index;
        EXPECT_TRUE(stream.lines[0].first.isEqualTo(cases[index].start)) << index;
        EXPECT_TRUE(stream.lines[0].second.isEqualTo(cases[index].end)) << index;
        // A new stream gives the depth of the transform stack at rest. The placement must pop what
        // it pushed, or whatever is drawn next on the stream would be moved as well.
        EXPECT_EQ(stream.depths().transforms, KalLines(scene.database()).depths().transforms) << index;
    }
}

TEST(KalCustomBlock, InsertionPointsAndOptionsReadAsStored)
{
    KalCustomOpeningBlock block;
    EXPECT_EQ(block.xInsertionPoint(), KalCustomOpeningBlock::kLeft);
    EXPECT_EQ(block.yInsertionPoint(), KalCustomOpeningBlock::kBottom);
    EXPECT_EQ(block.zInsertionPoint(), KalCustomOpeningBlock::kZBottom);
    // Going to the centre and back must give flags of 0 again, so the setter has to clear the bits
    // of the former choice and not merely add new ones.
    block.setXInsertionPoint(KalCustomOpeningBlock::kCenter);
    block.setXInsertionPoint(KalCustomOpeningBlock::kLeft);
    EXPECT_EQ(block.flags(), 0);
    // This value belongs to the Z points. The X setter must not let it into the flags, where it
    // could disturb the bits of another axis.
    block.setXInsertionPoint(KalCustomOpeningBlock::kZTop);
    EXPECT_EQ(block.flags(), 0);
    // A display option out of range is refused with a status and the old one stays.
    EXPECT_EQ(block.setDisplayOption(static_cast<Kal::DisplayOptionWithRespectToCutPlane>(4)), Hosk::eInvalidInput);
    EXPECT_EQ(block.displayOption(), Kal::kDisplayAlways);

    KalCustomOpenFillerBlock filler;
    filler.setScaleToOption(KalCustomOpenFillerBlock::kScaleToOpening);
    EXPECT_EQ(filler.scaleToOption(), KalCustomOpenFillerBlock::kScaleToOpening);
    // This setter returns nothing to check, so an option out of range is seen by its result: the
    // three low bits, which hold the choice, are 0.
    filler.setScaleToOption(static_cast<KalCustomOpenFillerBlock::ScaleToOption>(5));
    EXPECT_EQ(filler.options() & 0x07, 0);

    // Display options against the position.
    for (const auto option :
         {Kal::kDisplayAlways, Kal::kDisplayWhenCut, Kal::kDisplayWhenAbove, Kal::kDisplayWhenBelow}) {
        ASSERT_EQ(block.setDisplayOption(option), Hosk::eOk);
        for (const auto position : {Kal::kPositionCut, Kal::kPositionAbove, Kal::kPositionBelow}) {
            // The comparison relies on the options and the positions sharing their numbers: the
            // option for above equals the position above. A block shown when above is thus drawn
            // for that position and for neither of the other two.
            const bool expected =
                option == Kal::kDisplayAlways || static_cast<int>(option) == static_cast<int>(position);
            EXPECT_EQ(KalDbDispRepOpeningBase::displayCustomBlock(block, position), expected) << option << position;
        }
    }
}

// A custom block with no block is sound; one whose block record was erased is one error, mended by leaving the
// block unset, after which the audit finds nothing.
TEST(KalCustomBlock, AuditUnsetsAnErasedBlockAndTakesAnUnsetOneAsSound)
{
    DisplayScene scene;
    const ZyDbObjectId record = scene.block(L"Doomed", {});
    const ZyDbObjectId id = scene.addWith<KalDbDispPropsOpening>([&](KalDbDispPropsOpening& properties) {
        auto unset = std::make_unique<KalCustomOpeningBlock>();
        EXPECT_EQ(properties.addCustomBlock(unset), Hosk::eOk);
        auto pointing = std::make_unique<KalCustomOpeningBlock>();
        EXPECT_EQ(pointing->setBlockId(record), Hosk::eOk);
        EXPECT_EQ(properties.addCustomBlock(pointing), Hosk::eOk);
    });
    // The record is erased after the properties took its id, so the second block is left with an
    // id that is not null but leads to an erased record.
    scene.edit<ZyDbBlockTableRecord>(record, [](ZyDbBlockTableRecord& block) { EXPECT_EQ(block.erase(), Hosk::eOk); });

    // Runs one audit and returns its errors and fixes as a pair. Each run has a new info object,
    // so the counts do not add up over the three runs.
    const auto audit = [&](bool fix) {
        ZyDbAuditInfo info(fix);
        scene.edit<KalDbDispPropsOpening>(
            id, [&](KalDbDispPropsOpening& properties) { EXPECT_EQ(properties.audit(&info), Hosk::eOk); });
        return std::pair(info.numErrors(), info.numFixes());
    };
    // The first run only reports, which gives one error and no fix. The second finds the same
    // error, so the first changed nothing, and mends it. The third finds nothing left.
    EXPECT_EQ(audit(false), std::pair(1, 0));
    EXPECT_EQ(audit(true), std::pair(1, 1));
    EXPECT_EQ(audit(true), std::pair(0, 0));
    const auto properties = scene.read<KalDbDispPropsOpening>(id);
    // Mending leaves the block in the list and clears its id, so the count stays 2 and the indexes
    // of the blocks do not shift.
    ASSERT_EQ(properties->customBlockCount(), 2);
    EXPECT_TRUE(properties->customBlockAt(1)->blockId().isNull());
}

TEST(KalCustomBlock, OlderRecordsReadWithoutWhatTheyLacked)
{
    // A door block of version 40 scales its depth to the panel; one of 41 keeps its stored bit.
    for (const std::int16_t version : {std::int16_t{40}, std::int16_t{41}}) {
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        const KalCustomOpeningBlock parent;
        ASSERT_EQ(parent.pmfOutFields(&filer), Hosk::eOk);
        filer.writeInt16(version);
        // Both versions get the same option byte, which picks scaling to the leaf and leaves the
        // depth bit clear. The true read from version 40 therefore comes from the version and not
        // from the byte.
        filer.writeUInt8(0x02);
        filer.writeUInt8(3);
        filer.rewind();
        KalCustomDoorBlock door;
        ASSERT_EQ(door.pmfInFields(&filer), Hosk::eOk);
        EXPECT_EQ(door.scaleDepthToPanelThickness(), version == 40) << version;
        EXPECT_EQ(door.scaleToOption(), KalCustomDoorBlock::kScaleToLeaf);
        EXPECT_EQ(door.componentIndex(), 3);
    }
}

TEST(KalDispPropsOpening, ListsKeepTheirRangesAndNames)
{
    DisplayScene scene;
    const ZyDbObjectId id = scene.add<KalDbDispPropsOpening>();
    scene.edit<KalDbDispPropsOpening>(id, [](KalDbDispPropsOpening& properties) {
        // A new set of properties follows its container's cut plane, draws custom blocks and has
        // muntins blocks disabled.
        EXPECT_TRUE(properties.respectContainerCutPlane());
        EXPECT_FALSE(properties.disableCustomBlocks());
        EXPECT_TRUE(properties.disableMuntinsBlocks());
        // The list is still empty, so even index 0 is out of range, as is a negative one.
        EXPECT_EQ(properties.removeCustomBlockAt(0), Hosk::eInvalidInput);
        EXPECT_EQ(properties.removeMuntinsBlockAt(-1), Hosk::eInvalidInput);
        // A door block is added through a pointer to its parent class. After the reopen it must
        // come back as a door block, so filing has to keep the real class.
        std::unique_ptr<KalCustomOpeningBlock> block = std::make_unique<KalCustomDoorBlock>();
        EXPECT_EQ(properties.addCustomBlock(block), Hosk::eOk);
        EXPECT_EQ(properties.customBlockCount(), 1);
        std::unique_ptr<KalMuntinsBlock> muntins = std::make_unique<KalMuntinsBlock>();
        EXPECT_EQ(muntins->setBlockName(L"Colonial"), Hosk::eOk);
        EXPECT_EQ(properties.addMuntinsBlock(muntins), Hosk::eOk);
        int index = -1;
        // Names are matched with their case: the lower-case spelling finds nothing and leaves the
        // index at -1, the exact one finds index 0.
        EXPECT_EQ(properties.getMuntinsBlock(KalRmCString(L"colonial"), index), nullptr);
        EXPECT_EQ(index, -1);
        EXPECT_NE(properties.getMuntinsBlock(KalRmCString(L"Colonial"), index), nullptr);
        EXPECT_EQ(index, 0);
        // A hatch type out of range is not refused: the call succeeds and the type reads as 0.
        EXPECT_EQ(properties.setHatchType(20), Hosk::eOk);
        EXPECT_EQ(properties.hatchType(), 0);
    });
    scene.saveAndReopen();
    const auto properties = scene.read<KalDbDispPropsOpening>(id);
    ASSERT_EQ(properties->customBlockCount(), 1);
    EXPECT_NE(KalCustomDoorBlock::cast(properties->customBlockAt(0)), nullptr);
    // An index equal to the count gives null and no error, so a caller has to test the pointer.
    EXPECT_EQ(properties->customBlockAt(1), nullptr);
}

} // namespace

namespace {

TEST(KalDispPropsOpening, CustomBlocksAreComponentsOnlyWhileAMarkerMapIsBuilt)
{
    DisplayScene scene;
    const ZyDbObjectId bar = scene.block(L"Bar", {});
    const ZyDbObjectId id = scene.add<KalDbDispPropsOpening>();
    scene.edit<KalDbDispPropsOpening>(id, [&](KalDbDispPropsOpening& properties) {
        // One block names a block record, one names none.
        for (const bool named : {true, false}) {
            auto custom = std::make_unique<KalCustomOpeningBlock>();
            if (named) {
                EXPECT_EQ(custom->setBlockId(bar), Hosk::eOk);
            }
            std::unique_ptr<KalCustomOpeningBlock> added = std::move(custom);
            EXPECT_EQ(properties.addCustomBlock(added), Hosk::eOk);
        }
    });
    const auto properties = scene.read<KalDbDispPropsOpening>(id);
    // Collects the names and the objects in two lists that run in step, so an index found in one
    // can be used in the other.
    const auto components = [&] {
        std::vector<std::wstring> names;
        std::vector<const KalImpObj*> found;
        properties->getDisplayComponents(names, found);
        EXPECT_EQ(names.size(), found.size());
        return std::make_pair(names, found);
    };
    const auto [plainNames, plain] = components();
    // The switch is static and so shared by all properties. It is turned off straight after the
    // one call that needs it and before any assertion could leave the test, so that later tests do
    // not collect blocks too.
    KalGsMarkerInfoMap::setCollectCustomBlockComponents(true);
    const auto [names, collected] = components();
    KalGsMarkerInfoMap::setCollectCustomBlockComponents(false);
    // The blocks follow the opening's own components (the properties hold no muntins blocks).
    const std::size_t own = plain.size();
    ASSERT_EQ(collected.size(), own + 2);
    // The opening's own components must keep their places, so that an index taken without the
    // blocks stays valid with them.
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), collected.begin()));
    EXPECT_TRUE(std::equal(plainNames.begin(), plainNames.end(), names.begin()));
    EXPECT_EQ(names[own], L"Bar");
    // A block without a record still gets an entry, under the general name for none, which keeps
    // names and objects in step.
    EXPECT_EQ(names[own + 1], std::wstring(HoskString::none));
    // The list holds pointers to the blocks inside the properties and not copies, so the
    // properties must stay open as long as the pointers are in use.
    EXPECT_EQ(collected[own], properties->customBlockAt(0));
    EXPECT_EQ(collected[own + 1], properties->customBlockAt(1));
}

TEST(KalDispPropsOpening, TheUpgradeGivesPlanPropertiesTheirComponentsAndTheModelsNone)
{
    DisplayScene scene;
    const auto componentNames = [&](const ZyRxClass* representationClass) {
        std::vector<std::wstring> names;
        // The names are gathered inside the edit, right after the components were added, from the
        // default properties of the given representation.
        scene.editDefaults<KalDbDispPropsOpening>(representationClass, [&](KalDbDispPropsOpening& properties) {
            properties.addDetailDisplayComponents();
            std::vector<const KalImpObj*> components;
            properties.getDisplayComponents(names, components);
        });
        return names;
    };
    const std::vector<std::wstring> plan = componentNames(KalDbDispRepOpening::desc());
    // The lists are compared whole, so the order counts too: length lines, width lines, the two
    // diagonals, then the hatch.
    const std::vector<std::wstring> expectedPlan = {
        KalDbDispPropsOpening::lengthLineDispCompName(), KalDbDispPropsOpening::widthLineDispCompName(),
        KalDbDispPropsOpening::crossLineIncrDispCompName(), KalDbDispPropsOpening::crossLineDecrDispCompName(),
        KalDbDispPropsOpening::hatchDispCompName()};
    EXPECT_EQ(plan, expectedPlan);
    const std::vector<std::wstring> model = componentNames(KalDbDispRepOpeningModel::desc());
    // The model's properties end up with the one component of the opening itself, and none of
    // those that belong to a plan.
    EXPECT_EQ(model, std::vector<std::wstring>{KalDbDispPropsOpening::openingDispCompName()});
}

} // namespace

namespace {

// The drawing's bytes with one record's birth version, fields and ids replaced, and the frame made right.
std::vector<std::uint8_t> withRecordReplaced(std::vector<std::uint8_t> file, ZyDbObjectId id, const ZyRxClass* cls,
                                             std::int16_t birthVersion, const ZyDbPmfFiler& fields)
{
    // Appends the bytes of the value as they lie in memory. The type of the argument decides how
    // many are written, which is why counts and kinds are cast to their width in the file first.
    const auto put = [](std::vector<std::uint8_t>& bytes, const auto& value) {
        const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);
        bytes.insert(bytes.end(), raw, raw + sizeof value);
    };
    // Reads a number of up to eight bytes. The value starts at 0 and the bytes go to its front, so
    // a shorter field gives the right number where the low byte comes first.
    const auto take = [&file](std::size_t at, std::size_t count) {
        std::uint64_t value = 0;
        std::memcpy(&value, file.data() + at, count);
        return value;
    };
    // A record starts with its handle and its class name.
    std::vector<std::uint8_t> start;
    // The handle alone could turn up elsewhere, for instance where another record refers to this
    // object. With the length and text of the class name behind it, the pattern picks out the
    // start of the record.
    put(start, id.handle().value());
    const std::wstring name = cls->name();
    put(start, static_cast<std::uint32_t>(name.size()));
    const auto* characters = reinterpret_cast<const std::uint8_t*>(name.data());
    start.insert(start.end(), characters, characters + name.size() * sizeof(wchar_t));
    // The search begins after the header, since records are in the payload.
    const auto found = std::search(file.begin() + ZyDbPmfFormat::kHeaderBytes, file.end(), start.begin(), start.end());
    EXPECT_NE(found, file.end());
    // The failure is already reported above. Returning the bytes unchanged avoids working out
    // offsets from the end of the file.
    if (found == file.end())
        return file;
    const std::size_t birthAt = static_cast<std::size_t>(found - file.begin()) + start.size();
    // The new birth version is as long as the old one, so it is written in place and no offset
    // moves.
    std::memcpy(file.data() + birthAt, &birthVersion, sizeof birthVersion);
    // Then its owner, its extension dictionary and its extended data, of which it has none.
    const std::size_t xdataAt = birthAt + sizeof birthVersion + 2 * sizeof(std::uint64_t);
    // The offsets below assume that no extended data follows its count. If there were any, the
    // fields would start further on and the wrong bytes would be cut out.
    EXPECT_EQ(take(xdataAt, sizeof(std::uint32_t)), 0u);
    const std::size_t fieldsAt = xdataAt + sizeof(std::uint32_t);
    // The fields are a four-byte length and then that many bytes; the ids are a four-byte count
    // and then a fixed number of bytes for each. With 100 bytes of fields, the ids start 104 after
    // the start of the fields.
    const std::size_t idsAt = fieldsAt + sizeof(std::uint32_t) + take(fieldsAt, sizeof(std::uint32_t));
    const std::size_t endAt =
        idsAt + sizeof(std::uint32_t) + take(idsAt, sizeof(std::uint32_t)) * ZyDbPmfFormat::kBytesPerId;
    // The new part is laid out as the one it replaces: length, field bytes, id count, then a
    // one-byte kind and the handle for each id.
    std::vector<std::uint8_t> record;
    put(record, static_cast<std::uint32_t>(fields.bytes().size()));
    record.insert(record.end(), fields.bytes().begin(), fields.bytes().end());
    put(record, static_cast<std::uint32_t>(fields.ids().size()));
    for (const ZyDbPmfFiler::IdItem& item : fields.ids()) {
        put(record, static_cast<std::uint8_t>(item.kind));
        put(record, item.id.handle().value());
    }
    // The old part is removed and the new one put in at the same offset. The position is worked
    // out again for the insertion because the erase makes earlier iterators invalid.
    file.erase(file.begin() + static_cast<std::ptrdiff_t>(fieldsAt), file.begin() + static_cast<std::ptrdiff_t>(endAt));
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(fieldsAt), record.begin(), record.end());
    // The frame: the payload's length, then its checksum.
    constexpr std::size_t kLengthAt = 8;
    constexpr std::size_t kChecksumAt = 16;
    // Both frame values have to be taken after the exchange, since the new part may differ in
    // length. They cover the payload without the header, so writing them into the header does not
    // alter what they describe.
    const std::uint64_t length = file.size() - ZyDbPmfFormat::kHeaderBytes;
    std::memcpy(file.data() + kLengthAt, &length, sizeof length);
    const auto checksum = static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), file.data() + ZyDbPmfFormat::kHeaderBytes, static_cast<uInt>(length)));
    std::memcpy(file.data() + kChecksumAt, &checksum, sizeof checksum);
    // The function works on its own copy of the bytes, so the test can use the same saved drawing
    // for a second birth version.
    return file;
}

} // namespace

// Opening properties born in the oldest release, whose display properties were stored at version 19 or before,
// were written before the opening level existed: they read with its defaults and go straight on to their own
// level. The record is the one the properties write, with the display properties' version set to 2 and the
// opening level taken out. Born in the current release the same bytes do not read.
TEST(KalDispPropsOpening, PropertiesBornBeforeTheOpeningLevelHoldNothingOfIt)
{
    DisplayScene scene;
    constexpr std::uint8_t kHatchType = 5;
    const ZyDbObjectId id = scene.add<KalDbDispPropsOpening>();
    scene.edit<KalDbDispPropsOpening>(id, [&](KalDbDispPropsOpening& properties) {
        // False is not the default, so reading true later shows that the value came from the
        // defaults and not from the file. The hatch type belongs to the properties' own level and
        // must survive.
        EXPECT_EQ(properties.setRespectContainerCutPlane(false), Hosk::eOk);
        EXPECT_EQ(properties.setHatchType(kHatchType), Hosk::eOk);
    });
    std::vector<std::uint8_t> file;
    ASSERT_EQ(scene.database()->writeToBytes(file), Hosk::eOk);

    // The levels as the properties write them: the object's, the display properties', the opening's and their own.
    ZyDbPmfFiler objectLevel(ZyDb::kFileFiler, scene.database());
    ZyDbPmfFiler upToDisplayProps(ZyDb::kFileFiler, scene.database());
    ZyDbPmfFiler upToOpening(ZyDb::kFileFiler, scene.database());
    ZyDbPmfFiler whole(ZyDb::kFileFiler, scene.database());
    {
        const auto properties = scene.read<KalDbDispPropsOpening>(id);
        // Naming the class in the call writes the levels up to that class and no further. Each
        // filer therefore holds the start of what the next one holds, and its size tells where the
        // next level begins.
        ASSERT_EQ(properties->KalDbObject::pmfOutFields(&objectLevel), Hosk::eOk);
        ASSERT_EQ(properties->KalDbDispProps::pmfOutFields(&upToDisplayProps), Hosk::eOk);
        ASSERT_EQ(properties->KalDbDispPropsOpeningBase::pmfOutFields(&upToOpening), Hosk::eOk);
        ASSERT_EQ(properties->pmfOutFields(&whole), Hosk::eOk);
    }
    ZyDbPmfFiler older(ZyDb::kFileFiler, scene.database());
    std::vector<std::uint8_t> bytes = upToDisplayProps.bytes();
    constexpr std::int16_t kOldDisplayPropsVersion = 2;
    // The version of the display properties is the first thing they write, so it stands right
    // behind the object's level.
    std::memcpy(bytes.data() + objectLevel.bytes().size(), &kOldDisplayPropsVersion, sizeof kOldDisplayPropsVersion);
    // Everything up to the opening level's end is skipped. If the display properties end at 60,
    // the opening level at 90 and the whole at 130, the record keeps 0 to 60 and 90 to 130.
    bytes.insert(bytes.end(), whole.bytes().begin() + static_cast<std::ptrdiff_t>(upToOpening.bytes().size()),
                 whole.bytes().end());
    older.writeBytes(bytes.data(), bytes.size());
    older.ids() = upToDisplayProps.ids();
    // Ids are kept apart from the bytes, so the opening level has to be cut out of them in the
    // same way, or the reader would take an id of that level for one of the next.
    older.ids().insert(older.ids().end(), whole.ids().begin() + static_cast<std::ptrdiff_t>(upToOpening.ids().size()),
                       whole.ids().end());

    ZyDbDatabase oldest(false);
    ASSERT_EQ(oldest.readFromBytes(
                  withRecordReplaced(file, id, KalDbDispPropsOpening::desc(), ZyDb::kDwgVersion21, older), L"oldest"),
              Hosk::eOk);
    ZyDbObjectId found;
    // The drawing is read into another database, where the old id does not apply; the handle is
    // what the two have in common.
    ASSERT_EQ(oldest.getZyDbObjectId(found, id.handle()), Hosk::eOk);
    {
        ZyDbObjectPointer<KalDbDispPropsOpening> properties(found, ZyDb::kForRead);
        ASSERT_EQ(properties.openStatus(), Hosk::eOk);
        EXPECT_EQ(properties->objectBirthVersion(), ZyDb::kDwgVersion21);
        EXPECT_TRUE(properties->respectContainerCutPlane());
        EXPECT_EQ(properties->customBlockCount(), 0);
        // The hatch type comes after the missing level, so its right value shows that the reader
        // went on at the proper place and took no byte for the opening level.
        EXPECT_EQ(properties->hatchType(), kHatchType);
    }

    ZyDbDatabase current(false);
    // The drawing itself still reads with status eOk. The mismatch shows when the object is
    // opened, so that is where the failure is expected.
    ASSERT_EQ(
        current.readFromBytes(
            withRecordReplaced(file, id, KalDbDispPropsOpening::desc(), ZyDb::kDwgVersionCurrent, older), L"current"),
        Hosk::eOk);
    ZyDbObjectId again;
    ASSERT_EQ(current.getZyDbObjectId(again, id.handle()), Hosk::eOk);
    EXPECT_NE(ZyDbObjectPointer<KalDbDispPropsOpening>(again, ZyDb::kForRead).openStatus(), Hosk::eOk);
}
