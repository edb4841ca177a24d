// Walls of an external reference whose cleanup group crosses reference boundaries clean up with the host's
// walls of the same group name, once for every insert of the reference, and follow the inserts as they move.
#include "KalCrossingWarnings.h"
#include "KalLayeredStyle.h"
#include "KalPolylineThrough.h"
#include "KalShownPlan.h"
#include "KalTempFolder.h"
#include "KalWallSystemScene.h"

#include "KalDoor/KalDbDoor.h"
#include "KalUtilities/KalArch.h"
#include "KalWall/KalWallCutLine.h"
#include "KalWall/KalWallCutLineAnchor.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallPlan/KalWallPlanStrings.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "ZyDbBlockReference.h"
#include "ZyDbEditor.h"
#include "ZyDbXref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const wchar_t* kGroupName = L"Crossing";

// A host drawing read from its file, with the bar (0,0)-(200,0) and two inserts of a reference that holds the
// wall (0,0)-(0,80), at (100,0) and at (500,0).
class ReferencedStems {
public:
    explicit ReferencedStems(const wchar_t* hostGroupName = kGroupName)
    {
        {
            KalScene reference;
            const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(reference, kGroupName, true);
            KalWallSystemScene::wallIn(reference, {0, 0, 0}, {0, 80, 0}, 0.0, group);
            EXPECT_EQ(reference.database()->saveAs(m_folder / "stem.pmf"), Hosk::eOk);
        }
        {
            KalScene host;
            const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(host, hostGroupName, false);
            bar = KalWallSystemScene::wallIn(host, {0, 0, 0}, {200, 0, 0}, 0.0, group);
            EXPECT_EQ(host.database()->saveAs(m_folder / "host.pmf"), Hosk::eOk);
            ZyDbObjectId block;
            EXPECT_EQ(ZyDbXref::attach(*host.database(), "stem.pmf", L"Stem", {100, 0, 0}, block, near), Hosk::eOk);
            auto second = std::make_unique<ZyDbBlockReference>(ZyGePoint3d(500, 0, 0), block);
            ZyDbBlockReference* placed = second.get();
            {
                ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(host.database()->modelSpaceId(), ZyDb::kForWrite);
                EXPECT_EQ(modelSpace->appendObject(far, second), Hosk::eOk);
            }
            EXPECT_EQ(placed->close(), Hosk::eOk);
            EXPECT_EQ(host.database()->saveAs(m_folder / "host.pmf"), Hosk::eOk);
        }
        m_host = std::make_unique<ZyDbDatabase>(false);
        EXPECT_EQ(m_host->readPmfFile(m_folder / "host.pmf"), Hosk::eOk);
        bar = current(bar);
        near = current(near);
        far = current(far);
    }

    ZyDbDatabase* host() const { return m_host.get(); }
    KalWsm* wsm() const { return QuintorServices::wsm(m_host.get()); }
    ZyDbObjectId current(ZyDbObjectId id) const
    {
        ZyDbObjectId found;
        EXPECT_EQ(m_host->getZyDbObjectId(found, id.handle()), Hosk::eOk);
        return found;
    }
    // The sections of the host's graph that holds the bar.
    int barGraphSections() const
    {
        const ZyDbObjectPointer<KalDbWall> wall(bar, ZyDb::kForRead);
        const KalWallSystemGraph* graph = wall->wallSystemGraph();
        return graph != nullptr ? graph->sectionCount() : 0;
    }
    int barSections() const
    {
        const ZyDbObjectPointer<KalDbWall> wall(bar, ZyDb::kForRead);
        std::vector<KalWallSection*> sections;
        wall->wallSystemGraph()->getWallSections(*wall.object(), sections);
        return static_cast<int>(sections.size());
    }
    void moveInsert(ZyDbObjectId insert, const ZyGePoint3d& to)
    {
        m_host->beginUndoStep();
        {
            ZyDbObjectPointer<ZyDbBlockReference> reference(insert, ZyDb::kForWrite);
            EXPECT_EQ(reference->setPosition(to), Hosk::eOk);
        }
        m_host->endUndoStep();
    }

    ZyDbObjectId bar;
    ZyDbObjectId near;
    ZyDbObjectId far;

private:
    KalTempFolder m_folder;
    std::unique_ptr<ZyDbDatabase> m_host;
};

TEST(WallSystemReference, EachInsertPlacesTheReferencesWallOnceAndOnlyTheNearOneMeetsTheBar)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    ReferencedStems drawing;
    ASSERT_NE(drawing.wsm(), nullptr);
    // The bar split at the near stem, the near stem, and the far stem on its own.
    EXPECT_EQ(drawing.barSections(), 2);
    EXPECT_EQ(drawing.barGraphSections(), 4);

    drawing.moveInsert(drawing.near, {300, 0, 0});
    EXPECT_EQ(drawing.barSections(), 1);
    EXPECT_EQ(drawing.barGraphSections(), 3);
    ASSERT_EQ(drawing.host()->undo(), Hosk::eOk);
    EXPECT_EQ(drawing.barSections(), 2);
    EXPECT_EQ(drawing.barGraphSections(), 4);
}

TEST(WallSystemReference, AnUndoByTheEditorRebuildsThePlacementsOnceItEnds)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    ReferencedStems drawing;
    ZyDbEditor& editor = ZyDbEditor::instance();
    ASSERT_EQ(editor.runCommand(L"MOVE", {drawing.near}, drawing.host(),
                                [&] {
                                    ZyDbObjectPointer<ZyDbBlockReference> reference(drawing.near, ZyDb::kForWrite);
                                    return reference->setPosition({300, 0, 0});
                                }),
              Hosk::eOk);
    EXPECT_EQ(drawing.barSections(), 1);
    // The messages of the undo wait for its end, which the reference event reports.
    ASSERT_EQ(editor.undo(drawing.host()), Hosk::eOk);
    EXPECT_EQ(drawing.barSections(), 2);
    EXPECT_EQ(drawing.barGraphSections(), 4);
    ASSERT_EQ(editor.redo(drawing.host()), Hosk::eOk);
    EXPECT_EQ(drawing.barSections(), 1);
}

TEST(WallSystemReference, CleanupGroupsCrossOnlyToTheSameNameInTheSameCase)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    ReferencedStems drawing(L"crossing");
    EXPECT_EQ(drawing.barSections(), 1);
    EXPECT_EQ(drawing.barGraphSections(), 1);
}

TEST(WallSystemReference, AnInsertWithoutCrossReferenceCleanupKeepsItsWallsApart)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    ReferencedStems drawing;
    KalArch::setXrefWallCleanupEnable(drawing.near, false);
    drawing.moveInsert(drawing.near, {100, 0, 0});
    EXPECT_EQ(drawing.barSections(), 1);
    EXPECT_EQ(drawing.barGraphSections(), 2);
}

TEST(WallSystemReference, AWallOfANestedReferenceIsPlacedThroughBothInserts)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalTempFolder folder;
    {
        KalScene inner;
        const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(inner, kGroupName, true);
        KalWallSystemScene::wallIn(inner, {0, 0, 0}, {0, 80, 0}, 0.0, group);
        ASSERT_EQ(inner.database()->saveAs(folder / "inner.pmf"), Hosk::eOk);
    }
    ZyDbObjectId block;
    ZyDbObjectId insert;
    {
        KalScene outer;
        ASSERT_EQ(outer.database()->saveAs(folder / "outer.pmf"), Hosk::eOk);
        ASSERT_EQ(ZyDbXref::attach(*outer.database(), "inner.pmf", L"Inner", {50, 0, 0}, block, insert), Hosk::eOk);
        ASSERT_EQ(outer.database()->saveAs(folder / "outer.pmf"), Hosk::eOk);
    }
    ZyDbObjectId bar;
    {
        KalScene host;
        const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(host, kGroupName, false);
        bar = KalWallSystemScene::wallIn(host, {0, 0, 0}, {200, 0, 0}, 0.0, group);
        ASSERT_EQ(host.database()->saveAs(folder / "host.pmf"), Hosk::eOk);
        ASSERT_EQ(ZyDbXref::attach(*host.database(), "outer.pmf", L"Outer", {50, 0, 0}, block, insert), Hosk::eOk);
        ASSERT_EQ(host.database()->saveAs(folder / "host.pmf"), Hosk::eOk);
    }
    ZyDbDatabase host(false);
    ASSERT_EQ(host.readPmfFile(folder / "host.pmf"), Hosk::eOk);
    ZyDbObjectId reopened;
    ASSERT_EQ(host.getZyDbObjectId(reopened, bar.handle()), Hosk::eOk);
    const ZyDbObjectPointer<KalDbWall> wall(reopened, ZyDb::kForRead);
    const KalWallSystemGraph* graph = wall->wallSystemGraph();
    ASSERT_NE(graph, nullptr);
    // The inner wall stands at x = 100, through a path of two inserts, outermost first, and splits the bar there.
    const KalWallSection* placed = nullptr;
    for (int index = 0; index < graph->sectionCount(); ++index) {
        if (graph->section(index)->referencePath.size() == 2) {
            placed = graph->section(index);
        }
    }
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->referencePath.front().database(), &host);
    ZyGePoint3d origin = ZyGePoint3d::kOrigin;
    EXPECT_TRUE(origin.transformBy(placed->blockTransform).isEqualTo(ZyGePoint3d(100, 0, 0)));
    std::vector<KalWallSection*> barSections;
    graph->getWallSections(*wall.object(), barSections);
    EXPECT_EQ(barSections.size(), 2U);
}

// A wall of four layers on the right of its baseline, or centred on it, 315 in all, in the cleanup group, closed
// as one edit.
ZyDbObjectId cavityWallIn(KalScene& scene, ZyDbObjectId group, const ZyGePoint3d& start, const ZyGePoint3d& end,
                          double cleanupRadius = 0.0, bool centred = false)
{
    struct Layer {
        double edgeOffset;
        double width;
        int priority;
    };
    constexpr Layer kLayers[] = {{-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}};
    const ZyDbObjectId style = scene.addWith<KalDbWallStyle>([&](KalDbWallStyle& wallStyle) {
        while (wallStyle.numComponents() > 0) {
            ASSERT_EQ(wallStyle.removeComponentAt(0), Hosk::eOk);
        }
        for (const Layer& layer : kLayers) {
            auto component = std::make_unique<KalWallStyleComp>();
            component->position()->setEdgeOffset(layer.edgeOffset + (centred ? 157.5 : 0.0));
            component->position()->setWidth(layer.width);
            ASSERT_EQ(component->setPriority(layer.priority), Hosk::eOk);
            ASSERT_EQ(wallStyle.addComponent(component), Hosk::eOk);
        }
    });
    const ZyDbObjectId wall = KalWallSystemScene::wallIn(scene, start, end, cleanupRadius, group);
    scene.database()->beginUndoStep();
    {
        ZyDbObjectPointer<KalDbWall> open(wall, ZyDb::kForWrite);
        EXPECT_EQ(open->wallImp()->setStyleId(style), Hosk::eOk);
    }
    scene.database()->endUndoStep();
    return wall;
}

TEST(WallSystemReference, OfTwoLayeredWallsThatCannotBeMitredOneGivesWayAlsoWhereTheirHandlesAreEqual)
{
    // A host wall and a reference's wall made alike in fresh drawings get the same handle. Where they meet in
    // an L at 1 degree, one with its layers inside the corner and one outside, their layers cannot be mitred
    // and the later wall gives way to the earlier: the order must still tell one from the other, by the path
    // the reference's wall is seen through, or neither gives way and both draw the layers they share.
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalTempFolder folder;
    const double radians = std::numbers::pi / 180.0;
    ZyDbObjectId stem;
    {
        KalScene reference;
        const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(reference, kGroupName, true);
        stem = cavityWallIn(reference, group, {0, 0, 0}, {4000 * std::cos(radians), 4000 * std::sin(radians), 0});
        ASSERT_EQ(reference.database()->saveAs(folder / "corner.pmf"), Hosk::eOk);
    }
    ZyDbObjectId own;
    {
        KalScene host;
        const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(host, kGroupName, false);
        own = cavityWallIn(host, group, {0, 0, 0}, {3000, 0, 0});
        ASSERT_EQ(host.database()->saveAs(folder / "host.pmf"), Hosk::eOk);
        ZyDbObjectId block;
        ZyDbObjectId insert;
        ASSERT_EQ(ZyDbXref::attach(*host.database(), "corner.pmf", L"Corner", {0, 0, 0}, block, insert), Hosk::eOk);
        ASSERT_EQ(host.database()->saveAs(folder / "host.pmf"), Hosk::eOk);
    }
    ASSERT_EQ(stem.handle().value(), own.handle().value()) << "the case needs walls of one handle";
    ZyDbDatabase host(false);
    ASSERT_EQ(host.readPmfFile(folder / "host.pmf"), Hosk::eOk);
    ZyDbObjectId reopened;
    ASSERT_EQ(host.getZyDbObjectId(reopened, own.handle()), Hosk::eOk);
    const ZyDbObjectPointer<KalDbWall> wall(reopened, ZyDb::kForRead);
    const KalWallSystemGraph* graph = wall->wallSystemGraph();
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->sectionCount(), 2);
    int yielding = 0;
    for (int index = 0; index < graph->sectionCount(); ++index) {
        const KalWallSection* section = graph->section(index);
        const KalSectionCompSet* set = section->componentSetAt(KalWallPlanMeasures::kCutElevation);
        ASSERT_NE(set, nullptr);
        yielding += set->yieldsWhereUnmitred(true, KalWallPlanMeasures::kCutElevation) ? 1 : 0;
    }
    EXPECT_EQ(yielding, 1);
}

// A host drawing of the cleanup group, saved in the folder as host.pmf, that places the reference wall.pmf there
// at `first` and again at `second`, turned by `radians` and mirrored across its own line if asked; or, for the
// second placement, its copy copy.pmf. The host's file read back.
std::unique_ptr<ZyDbDatabase> hostPlacingTwice(const KalTempFolder& folder, const ZyGePoint3d& first,
                                               const ZyGePoint3d& second, double radians, bool mirrored, bool ofACopy)
{
    {
        KalScene host;
        KalWallSystemScene::cleanupGroupIn(host, kGroupName, false);
        EXPECT_EQ(host.database()->saveAs(folder / "host.pmf"), Hosk::eOk);
        ZyDbObjectId block;
        ZyDbObjectId firstInsert;
        EXPECT_EQ(ZyDbXref::attach(*host.database(), "wall.pmf", L"Wall", first, block, firstInsert), Hosk::eOk);
        ZyDbObjectId secondInsert;
        if (ofACopy) {
            ZyDbObjectId copy;
            EXPECT_EQ(ZyDbXref::attach(*host.database(), "copy.pmf", L"Copy", second, copy, secondInsert), Hosk::eOk);
        } else {
            auto made = std::make_unique<ZyDbBlockReference>(second, block);
            ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(host.database()->modelSpaceId(), ZyDb::kForWrite);
            EXPECT_EQ(modelSpace->appendObject(secondInsert, made), Hosk::eOk);
        }
        {
            ZyDbObjectPointer<ZyDbBlockReference> placed(secondInsert, ZyDb::kForWrite);
            EXPECT_EQ(placed->setRotation(radians), Hosk::eOk);
            if (mirrored) {
                EXPECT_EQ(placed->setScaleFactors(ZyGeScale3d(1.0, -1.0, 1.0)), Hosk::eOk);
            }
        }
        EXPECT_EQ(host.database()->saveAs(folder / "host.pmf"), Hosk::eOk);
    }
    auto host = std::make_unique<ZyDbDatabase>(false);
    EXPECT_EQ(host->readPmfFile(folder / "host.pmf"), Hosk::eOk);
    return host;
}

// A reference holding one cavity wall 6000 long, placed twice in a host drawing read from its file: the first
// placement along x from (firstBack,0), the second turned `degrees` about the origin and starting `back` along
// itself from there, mirrored across its own line if asked. The wall's roof may fall from 3000 at its start to 20
// at its end, below the plan's cut, it may join what lies within a cleanup radius of its ends, and its layers may
// be centred on its baseline. Or, for comparison, the second placement is of a copy of the reference: two walls
// alike.
class TwoPlacements {
public:
    TwoPlacements(double degrees, double back, double firstBack, bool ofACopy, bool mirrored, bool roofed,
                  double cleanupRadius, bool centred)
    {
        const double radians = degrees * std::numbers::pi / 180.0;
        {
            KalScene reference;
            const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(reference, kGroupName, true);
            const ZyDbObjectId made = cavityWallIn(reference, group, {0, 0, 0}, {6000, 0, 0}, cleanupRadius, centred);
            if (roofed) {
                ZyDbObjectPointer<KalDbWall> wall(made, ZyDb::kForWrite);
                auto roof = std::make_unique<KalWallCutLine>(KalWallCutLine::kRoofLine);
                while (roof->numAnchors() > 0) {
                    EXPECT_EQ(roof->removeAnchorAt(0), Hosk::eOk);
                }
                for (const ZyGePoint2d vertex : {ZyGePoint2d(0, 3000), ZyGePoint2d(6000, 20)}) {
                    auto anchor = std::make_unique<KalWallCutLineAnchor>(vertex.x, KalWallCutLineAnchor::kFromStart,
                                                                         vertex.y, KalWallCutLineAnchor::kFromBottom);
                    EXPECT_EQ(roof->addAnchor(anchor), Hosk::eOk);
                }
                EXPECT_EQ(wall->wallImp()->setRoofLine(roof), Hosk::eOk);
            }
            EXPECT_EQ(reference.database()->saveAs(m_folder / "wall.pmf"), Hosk::eOk);
            EXPECT_EQ(reference.database()->saveAs(m_folder / "copy.pmf"), Hosk::eOk);
        }
        m_host = hostPlacingTwice(m_folder, {firstBack, 0, 0}, {back * std::cos(radians), back * std::sin(radians), 0},
                                  radians, mirrored, ofACopy);
    }

    // The layers each placement draws, in the world, placement after placement.
    std::vector<KalGeProfile> layers() const
    {
        std::vector<KalGeProfile> drawn;
        const KalWsm* manager = QuintorServices::wsm(m_host.get());
        const KalWallSystemGraph* walls = nullptr;
        for (int index = 0; manager != nullptr && index < manager->graphCount(); ++index) {
            if (manager->graphAt(index)->sectionCount() > 0) {
                walls = manager->graphAt(index);
            }
        }
        if (walls == nullptr) {
            ADD_FAILURE() << "no graph";
            return drawn;
        }
        std::vector<std::vector<ZyDbObjectId>> paths;
        for (int index = 0; index < walls->sectionCount(); ++index) {
            const KalWallSection* section = walls->section(index);
            if (std::find(paths.begin(), paths.end(), section->referencePath) != paths.end()) {
                continue;
            }
            paths.push_back(section->referencePath);
            const ZyDbObjectPointer<KalDbWall> wall(section->wallId, ZyDb::kForRead);
            if (wall.object() == nullptr) {
                ADD_FAILURE() << "the placed wall does not open";
                continue;
            }
            // The wall draws the placement that it takes the section's data from, as a draw through that
            // insert does.
            KalImpWall* imp = const_cast<KalDbWall*>(wall.object())->wallImp();
            EXPECT_EQ(imp->copyXrefDataFromSectionToWall(*section), Hosk::eOk);
            KalWallPlanSection plan;
            KalWallPlanSwitches switches;
            switches.displayEndcaps = true;
            switches.joinColinearSegments = true;
            EXPECT_EQ(imp->getWallPlanView(plan, KalWallPlanMeasures::kCutElevation, KalWallPlanMeasures::kCutElevation,
                                           switches, nullptr, nullptr),
                      Hosk::eOk);
            ZyGeMatrix3d ecs;
            imp->getEcs(ecs);
            for (int profile = 0; profile < plan.componentProfileCount(); ++profile) {
                int component = -1;
                KalGeProfile placed(*plan.getProfileAt(profile, component));
                placed.transformBy(section->blockTransform * ecs);
                drawn.push_back(std::move(placed));
            }
        }
        EXPECT_EQ(paths.size(), 2U);
        return drawn;
    }

private:
    KalTempFolder m_folder;
    std::unique_ptr<ZyDbDatabase> m_host;
};

// What the layers draw in all and what of it they draw more than once. A mirrored placement's rings run the other
// way round.
std::pair<double, double> areaAndOverlap(const std::vector<KalGeProfile>& layers)
{
    double sum = 0.0;
    std::unique_ptr<KalGeProfile> united;
    for (const KalGeProfile& layer : layers) {
        KalGeProfile oriented(layer);
        oriented.orientProfile();
        sum += oriented.area();
        KalWallPlanMeasures::unite(united, oriented);
    }
    const double area = united != nullptr ? united->area() : 0.0;
    return {area, sum - area};
}

TEST(WallSystemReference, TwoPlacementsOfOneWallMeetingAtAJointCleanUpAsTwoWalls)
{
    // Both placements are the one wall of the reference, seen through different inserts: at the joint each is another
    // wall to the other, not a piece of its own, and they clean up as two walls alike do, each layer drawing what it
    // draws there. At a degree, a piece of one must not take the other's face for its own wall's: it is cut past its
    // end against it, and the layers they share are drawn once. In an L, a mirrored placement is cut by the other's
    // stronger layers, not taken for the other's own piece running on. Where its roof cuts one away at the joint, it
    // gives way to the other placement's priorities as to another wall's. A cleanup radius joins one placement to the
    // other as to another wall. Folded back nearly onto the first, where the faces' extensions are turned to meet, the
    // earlier placement's is turned first, as the earlier's is of two walls alike.
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    struct Layout {
        double back;
        double firstBack;
        bool mirrored;
        bool roofed;
        double cleanupRadius;
        bool centred = false;
    };
    // A T with the stem leaving the joint, an X, a T with the stem coming in, and an L; an L whose second
    // placement is mirrored, so that its layers lie the other way round and meet the first's unlike ones; and an
    // L and a T with the stem coming in whose roof cuts the end at the joint away, so that it gives way there;
    // a stem starting 100 off the bar, which a cleanup radius of 200 joins to it; and an L of walls with their
    // layers centred.
    for (const Layout layout :
         {Layout{0, -3000, false, false, 0}, Layout{-3000, -3000, false, false, 0},
          Layout{-6000, -3000, false, false, 0}, Layout{0, -6000, false, false, 0}, Layout{0, -6000, true, false, 0},
          Layout{0, -6000, false, true, 0}, Layout{-6000, -3000, false, true, 0}, Layout{100, -3000, false, false, 200},
          Layout{0, -6000, false, false, 0, true}}) {
        for (const double degrees : {1.0, 6.0, 90.0, 135.0, -6.0, -90.0, -178.5}) {
            SCOPED_TRACE(testing::Message()
                         << degrees << " degrees, back " << layout.back << ", first from " << layout.firstBack
                         << (layout.mirrored ? ", mirrored" : "") << (layout.roofed ? ", roofed" : "")
                         << ", cleanup radius " << layout.cleanupRadius << (layout.centred ? ", centred" : ""));
            const auto layers = [&](bool ofACopy) {
                return TwoPlacements(degrees, layout.back, layout.firstBack, ofACopy, layout.mirrored, layout.roofed,
                                     layout.cleanupRadius, layout.centred)
                    .layers();
            };
            const std::vector<KalGeProfile> placed = layers(false);
            const std::vector<KalGeProfile> alike = layers(true);
            ASSERT_EQ(placed.size(), alike.size());
            for (std::size_t layer = 0; layer < placed.size(); ++layer) {
                EXPECT_NEAR(std::abs(placed[layer].area()), std::abs(alike[layer].area()), 1.0) << "layer " << layer;
            }
            const auto [area, overlap] = areaAndOverlap(placed);
            const auto [alikeArea, alikeOverlap] = areaAndOverlap(alike);
            EXPECT_NEAR(area, alikeArea, 1.0);
            EXPECT_NEAR(overlap, alikeOverlap, 1.0);
            // Where they cross at a degree, the later placement gives way to the earlier, told apart by their
            // inserts, but for a sliver at the joint that two walls leave as well.
            const bool sliver = layout.back == -3000.0 && degrees == 1.0;
            EXPECT_LE(overlap, sliver ? 100.0 : 1.0);
        }
    }
}

// A reference holding one wall of one layer, 6 wide, from the origin to (100,0), which joins what lies within 12
// of its ends, placed twice in a host drawing read from its file: the first placement as drawn, the second turned
// a right angle about (100,0) and starting `gap` along itself from there, an L. Or the second placement is of a
// copy of the reference: two walls alike. The titles of the warnings the first placement gets where its layer is
// told that its outline crosses itself next to the corner.
std::vector<std::wstring> warnedAtTheCorner(double gap, bool ofACopy)
{
    KalTempFolder folder;
    {
        KalScene reference;
        const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(reference, kGroupName, true);
        KalWallSystemScene::wallIn(reference, {0, 0, 0}, {100, 0, 0}, 12.0, group);
        EXPECT_EQ(reference.database()->saveAs(folder / "wall.pmf"), Hosk::eOk);
        EXPECT_EQ(reference.database()->saveAs(folder / "copy.pmf"), Hosk::eOk);
    }
    const std::unique_ptr<ZyDbDatabase> host =
        hostPlacingTwice(folder, {0, 0, 0}, {100, gap, 0}, std::numbers::pi / 2.0, false, ofACopy);
    const KalWsm* manager = QuintorServices::wsm(host.get());
    const KalWallSection* corner = nullptr;
    for (int graph = 0; manager != nullptr && graph < manager->graphCount(); ++graph) {
        const KalWallSystemGraph* walls = manager->graphAt(graph);
        for (int index = 0; index < walls->sectionCount(); ++index) {
            const KalWallSection* section = walls->section(index);
            if (section->pointAt(false).distanceTo(ZyGePoint2d(100, 0)) < 1e-6 && section->endJoint() != nullptr &&
                section->endJoint()->connectionCount() == 2) {
                corner = section;
            }
        }
    }
    if (corner == nullptr) {
        ADD_FAILURE() << "the first placement meets no other at its end";
        return {};
    }
    const ZyDbObjectPointer<KalDbWall> wall(corner->wallId, ZyDb::kForRead);
    if (wall.object() == nullptr) {
        ADD_FAILURE() << "the placed wall does not open";
        return {};
    }
    // The wall takes the first placement's data, as a draw through that insert does; that placement lies as
    // drawn, so that graph and wall coordinates are one.
    EXPECT_EQ(const_cast<KalDbWall*>(wall.object())->wallImp()->copyXrefDataFromSectionToWall(*corner), Hosk::eOk);
    const KalCrossing crossing{ringThrough({{90, -3}, {100, 3}, {100, -3}, {90, 3}, {90, -3}}), nullptr,
                               polylineThrough({{100, -3}, {95, 0}, {100, 3}})};
    return warnedForCrossing(*wall.object(), *corner, crossing, KalWallPlanMeasures::kCutElevation);
}

TEST(WallSystemReference, TwoPlacementsOfOneWallAreToldOfACrossingAtTheirCornerAsTwoWalls)
{
    // The other placement is another wall at the corner: its layers are counted, and how it overlaps the first
    // is measured where it is placed, so that each is told what two single-layer walls are told: that its layer is
    // not closed where they do not meet, and of the crossing where they overlap at the corner.
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    // Apart, joined across the gap by the cleanup radius; meeting at the corner, where their strips overlap.
    for (const double gap : {10.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << "gap " << gap);
        const std::vector<std::wstring> alike = warnedAtTheCorner(gap, true);
        EXPECT_EQ(alike, std::vector<std::wstring>{
                             warningTitle(gap > 0.0 ? kSingleComponentWallsCrossTitle : kComponentNotClosedTitle)});
        EXPECT_EQ(warnedAtTheCorner(gap, false), alike);
    }
}

// A reference bar.pmf holding a cavity bar from (-3000,0) to (3000,0) with a door 80 high 3100 along it, of the
// width given when the file is written, and a host drawing host.pmf of a cavity wall on the bar's brick leaving
// (0,0) at 12 degrees, 1500 long, with the reference attached at the origin, or nested in a reference outer.pmf
// that holds nothing else and is attached there; the host read back from its file.
class StemBesideAReferencedDoor {
public:
    explicit StemBesideAReferencedDoor(bool nested = false)
    {
        writeReference(300.0);
        if (nested) {
            KalScene outer;
            EXPECT_EQ(outer.database()->saveAs(m_folder / "outer.pmf"), Hosk::eOk);
            ZyDbObjectId block;
            ZyDbObjectId insert;
            EXPECT_EQ(ZyDbXref::attach(*outer.database(), "bar.pmf", L"Bar", {0, 0, 0}, block, insert), Hosk::eOk);
            EXPECT_EQ(outer.database()->saveAs(m_folder / "outer.pmf"), Hosk::eOk);
        }
        KalScene host;
        const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(host, kGroupName, false);
        const double radians = 12.0 * std::numbers::pi / 180.0;
        m_stem = KalWallSystemScene::wallIn(host, {0, 0, 0}, {1500 * std::cos(radians), 1500 * std::sin(radians), 0},
                                            0.0, group);
        const ZyDbObjectId reversed = addLayeredStyle(
            host, {{-102.5, 102.5, 700}, {-202.5, 100.0, 800}, {-302.5, 100.0, 300}, {-315.0, 12.5, 1200}});
        host.edit<KalDbWall>(m_stem,
                             [&](KalDbWall& wall) { EXPECT_EQ(wall.wallImp()->setStyleId(reversed), Hosk::eOk); });
        EXPECT_EQ(host.database()->saveAs(m_folder / "host.pmf"), Hosk::eOk);
        ZyDbObjectId insert;
        EXPECT_EQ(ZyDbXref::attach(*host.database(), nested ? "outer.pmf" : "bar.pmf", nested ? L"Outer" : L"Bar",
                                   {0, 0, 0}, m_block, insert),
                  Hosk::eOk);
        EXPECT_EQ(host.database()->saveAs(m_folder / "host.pmf"), Hosk::eOk);
        m_host = opened();
    }

    // Writes the reference anew with a door of the width, the bar cleaning up with the host's walls or not; its
    // objects keep their handles.
    void writeReference(double doorWidth, bool crossing = true)
    {
        KalScene reference;
        const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(reference, kGroupName, crossing);
        const ZyDbObjectId bar = cavityWallIn(reference, group, {-3000, 0, 0}, {3000, 0, 0});
        KalWallSystemScene::doorIn(reference, bar, doorWidth, 80.0, 3100.0);
        EXPECT_EQ(reference.database()->saveAs(m_folder / "bar.pmf"), Hosk::eOk);
    }
    // The host and its reference as they are on file, read afresh.
    std::unique_ptr<ZyDbDatabase> opened() const
    {
        auto host = std::make_unique<ZyDbDatabase>(false);
        EXPECT_EQ(host->readPmfFile(m_folder / "host.pmf"), Hosk::eOk);
        return host;
    }
    ZyDbObjectId blockIn(const ZyDbDatabase& host) const { return idIn(host, m_block); }
    // The stem's plan as the host shows it, which keeps it, and as it draws afresh.
    std::pair<double, double> stemIn(const ZyDbDatabase& host) const
    {
        ZyDbObjectPointer<KalDbWall> wall(idIn(host, m_stem), ZyDb::kForRead);
        EXPECT_EQ(wall.openStatus(), Hosk::eOk);
        if (wall.object() == nullptr) {
            return {};
        }
        const double shown = KalShownPlan::shown(*wall.object());
        return {shown, KalShownPlan::fresh(*wall.object())};
    }
    ZyDbDatabase& host() const { return *m_host; }
    // The paths through which the host's graphs place walls of a reference, and the placements whose wall no
    // longer opens: walls of a drawing that a reload or an unload let go.
    std::pair<std::size_t, int> placementsIn(const ZyDbDatabase& host) const
    {
        std::vector<std::vector<ZyDbObjectId>> paths;
        int gone = 0;
        const KalWsm* manager = QuintorServices::wsm(&host);
        for (int index = 0; manager != nullptr && index < manager->graphCount(); ++index) {
            const KalWallSystemGraph* graph = manager->graphAt(index);
            for (int placed = 0; placed < graph->sectionCount(); ++placed) {
                const KalWallSection* section = graph->section(placed);
                if (section->referencePath.empty()) {
                    continue;
                }
                if (ZyDbObjectPointer<KalDbWall>(section->wallId, ZyDb::kForRead).openStatus() != Hosk::eOk) {
                    ++gone;
                } else if (std::find(paths.begin(), paths.end(), section->referencePath) == paths.end()) {
                    paths.push_back(section->referencePath);
                }
            }
        }
        return {paths.size(), gone};
    }

private:
    static ZyDbObjectId idIn(const ZyDbDatabase& host, ZyDbObjectId id)
    {
        ZyDbObjectId found;
        EXPECT_EQ(host.getZyDbObjectId(found, id.handle()), Hosk::eOk);
        return found;
    }

    KalTempFolder m_folder;
    ZyDbObjectId m_stem;
    ZyDbObjectId m_block;
    std::unique_ptr<ZyDbDatabase> m_host;
};

TEST(WallSystemReference, AReloadedReferencePlacesItsWallsAgainAndTheHostsWallBesideDrawsAfresh)
{
    // Reloading the reference makes a new drawing of it, whose walls the host must place again through the insert:
    // the host's stem then draws beside the reloaded bar as it does in the host opened afresh, and drops what it
    // kept beside the bar before. Left out, the bar was gone from the joint, which stayed uncleaned, and the stem
    // still showed its old plan. Unloaded, the stem stands alone at the cut: 1500 x 315, and so it does when the
    // bar is reloaded no longer crossing into the host: the joint it leaves is cleaned all the same. The bar is
    // placed once through the insert, and nothing is left of the drawing that the reload let go. The same holds
    // where the bar's reference is nested in the one the host reloads or unloads: the bar of the drawing let go
    // leaves the host's graphs with it.
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "nested" : "attached");
        StemBesideAReferencedDoor drawing(nested);
        const double opened = drawing.stemIn(*drawing.opened()).second;
        drawing.writeReference(600.0);
        const double wideOpened = drawing.stemIn(*drawing.opened()).second;
        ASSERT_GT(std::fabs(wideOpened - opened), 1000.0) << "the door changes nothing beside it";
        drawing.writeReference(300.0);
        constexpr double kAlone = 1500.0 * 315.0;
        struct Step {
            const char* name;
            double doorWidth;
            bool crossing;
            bool unload;
            double expected;
        };
        EXPECT_NEAR(drawing.stemIn(drawing.host()).first, opened, 1.0);
        for (const Step step :
             {Step{"reloaded as it was", 300.0, true, false, opened},
              Step{"door widened", 600.0, true, false, wideOpened}, Step{"unloaded", 600.0, true, true, kAlone},
              Step{"reloaded after unloading", 600.0, true, false, wideOpened},
              Step{"bar kept apart from the host's walls", 600.0, false, false, kAlone},
              Step{"door narrowed and the bar joining again", 300.0, true, false, opened}}) {
            SCOPED_TRACE(step.name);
            drawing.writeReference(step.doorWidth, step.crossing);
            const ZyDbObjectId block = drawing.blockIn(drawing.host());
            ASSERT_EQ(step.unload ? ZyDbXref::unload(block) : ZyDbXref::reload(block), Hosk::eOk);
            const auto [shown, fresh] = drawing.stemIn(drawing.host());
            EXPECT_NEAR(fresh, step.expected, 1.0);
            EXPECT_NEAR(shown, step.expected, 1.0);
            const auto [paths, gone] = drawing.placementsIn(drawing.host());
            EXPECT_EQ(paths, step.unload || !step.crossing ? 0U : 1U) << "placed through more or fewer inserts";
            EXPECT_EQ(gone, 0) << "placements left of a drawing let go";
        }
    }
}

// The plan of a reference's wall through its one placement in the host, as the display draws it there: the wall
// takes the placement's data and cache, and hands the cache back to the placement once drawn. Shown from that
// cache, which keeps it, or drawn afresh.
double throughPlacement(const ZyDbDatabase& host, ZyDbObjectId referenceWall, bool shown)
{
    const KalWsm* manager = QuintorServices::wsm(&host);
    for (int index = 0; manager != nullptr && index < manager->graphCount(); ++index) {
        const KalWallSystemGraph* graph = manager->graphAt(index);
        for (int placed = 0; placed < graph->sectionCount(); ++placed) {
            const KalWallSection* section = graph->section(placed);
            if (section->wallId != referenceWall || section->referencePath.empty()) {
                continue;
            }
            ZyDbObjectPointer<KalDbWall> wall(referenceWall, ZyDb::kForRead);
            if (wall.object() == nullptr) {
                break;
            }
            KalImpWall* imp = wall->wallImp();
            EXPECT_EQ(imp->copyXrefDataFromSectionToWall(*section), Hosk::eOk);
            const double area = shown ? KalShownPlan::shown(*wall.object()) : KalShownPlan::fresh(*wall.object());
            imp->handGraphicsCacheToSections();
            return area;
        }
    }
    ADD_FAILURE() << "the reference's wall is placed nowhere";
    return 0.0;
}

// A reference stem.pmf of a cavity wall leaving (0,0) at 12 degrees, 1500 long, attached at the origin of a host
// host.pmf holding a cavity bar from (-3000,0) to (3000,0) with a door 300 wide and 80 high 3100 along it; the host
// read back from its file.
class ReferencedStemBesideAHostsDoor {
public:
    ReferencedStemBesideAHostsDoor()
    {
        const double radians = 12.0 * std::numbers::pi / 180.0;
        {
            KalScene reference;
            const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(reference, kGroupName, true);
            const ZyDbObjectId stem = KalWallSystemScene::wallIn(
                reference, {0, 0, 0}, {1500 * std::cos(radians), 1500 * std::sin(radians), 0}, 0.0, group);
            const ZyDbObjectId reversed = addLayeredStyle(
                reference, {{-102.5, 102.5, 700}, {-202.5, 100.0, 800}, {-302.5, 100.0, 300}, {-315.0, 12.5, 1200}});
            reference.edit<KalDbWall>(
                stem, [&](KalDbWall& wall) { EXPECT_EQ(wall.wallImp()->setStyleId(reversed), Hosk::eOk); });
            EXPECT_EQ(reference.database()->saveAs(m_folder / "stem.pmf"), Hosk::eOk);
        }
        {
            KalScene host;
            const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(host, kGroupName, false);
            const ZyDbObjectId bar = cavityWallIn(host, group, {-3000, 0, 0}, {3000, 0, 0});
            door = KalWallSystemScene::doorIn(host, bar, 300.0, 80.0, 3100.0);
            EXPECT_EQ(host.database()->saveAs(m_folder / "host.pmf"), Hosk::eOk);
            ZyDbObjectId insert;
            EXPECT_EQ(ZyDbXref::attach(*host.database(), "stem.pmf", L"Stem", {0, 0, 0}, block, insert), Hosk::eOk);
            EXPECT_EQ(host.database()->saveAs(m_folder / "host.pmf"), Hosk::eOk);
        }
        EXPECT_EQ(host.readPmfFile(m_folder / "host.pmf"), Hosk::eOk);
        EXPECT_EQ(host.getZyDbObjectId(door, door.handle()), Hosk::eOk);
        EXPECT_EQ(host.getZyDbObjectId(block, block.handle()), Hosk::eOk);
    }

    // The reference's wall that the host places, of the reference's drawing as it is loaded now.
    ZyDbObjectId stem() const
    {
        ZyDbObjectId placedWall;
        const KalWsm* manager = QuintorServices::wsm(&host);
        for (int index = 0; manager != nullptr && index < manager->graphCount(); ++index) {
            for (int placed = 0; placed < manager->graphAt(index)->sectionCount(); ++placed) {
                if (!manager->graphAt(index)->section(placed)->referencePath.empty()) {
                    placedWall = manager->graphAt(index)->section(placed)->wallId;
                }
            }
        }
        EXPECT_FALSE(placedWall.isNull()) << "the reference's wall is placed nowhere";
        return placedWall;
    }
    double stemShown() const { return throughPlacement(host, stem(), true); }
    double stemFresh() const { return throughPlacement(host, stem(), false); }
    // The door made of the width in a command of the editor, as a user makes it.
    void doorTo(double width)
    {
        EXPECT_EQ(ZyDbEditor::instance().runCommand(L"PROPERTIES", {door}, &host,
                                                    [&] {
                                                        ZyDbObjectPointer<KalDbDoor> edited(door, ZyDb::kForWrite);
                                                        return edited->setWidth(width);
                                                    }),
                  Hosk::eOk);
    }
    double doorWidth() const { return ZyDbObjectPointer<KalDbDoor>(door, ZyDb::kForRead)->width(); }

private:
    KalTempFolder m_folder;

public:
    ZyDbDatabase host{false};
    ZyDbObjectId door;
    ZyDbObjectId block;
};

TEST(WallSystemReference, AReferencesWallBesideAHostsDoorDropsThePlanItsPlacementKept)
{
    // The stem of the reference, seen through its insert, keeps its plan with that placement. A change of the door
    // in the host's bar beside it, its undo and its redo must each drop that plan: the stem shows what it draws
    // afresh, and after the undo what it showed before.
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    ReferencedStemBesideAHostsDoor drawing;
    const double before = drawing.stemShown();
    drawing.doorTo(600.0);
    const double widened = drawing.stemFresh();
    ASSERT_GT(std::fabs(widened - before), 1000.0) << "the door changes nothing beside it";
    EXPECT_NEAR(drawing.stemShown(), widened, 1.0);
    ZyDbEditor& editor = ZyDbEditor::instance();
    ASSERT_EQ(editor.undo(&drawing.host), Hosk::eOk);
    EXPECT_NEAR(drawing.stemShown(), before, 1.0) << "undone";
    ASSERT_EQ(editor.redo(&drawing.host), Hosk::eOk);
    EXPECT_NEAR(drawing.stemShown(), widened, 1.0) << "redone";
}

TEST(WallSystemReference, AnUndoAfterAReloadTakesBackTheChangeBeforeIt)
{
    // A reload is no step of the host's undo: what placing the reloaded walls writes in the host's walls and doors
    // must not make one, or the user's undo after the reload takes back nothing that shows and leaves the door
    // widened. The undo takes back the widening, and the stem, reloaded, shows the doorway of each step.
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    ReferencedStemBesideAHostsDoor drawing;
    const double before = drawing.stemShown();
    drawing.doorTo(600.0);
    const double widened = drawing.stemFresh();
    ASSERT_GT(std::fabs(widened - before), 1000.0) << "the door changes nothing beside it";
    ASSERT_EQ(ZyDbXref::reload(drawing.block), Hosk::eOk);
    EXPECT_NEAR(drawing.stemShown(), widened, 1.0) << "reloaded";
    ZyDbEditor& editor = ZyDbEditor::instance();
    ASSERT_EQ(editor.undo(&drawing.host), Hosk::eOk);
    EXPECT_DOUBLE_EQ(drawing.doorWidth(), 300.0) << "undone";
    EXPECT_NEAR(drawing.stemShown(), before, 1.0) << "undone";
    ASSERT_EQ(editor.redo(&drawing.host), Hosk::eOk);
    EXPECT_DOUBLE_EQ(drawing.doorWidth(), 600.0) << "redone";
    EXPECT_NEAR(drawing.stemShown(), widened, 1.0) << "redone";
}

} // namespace
