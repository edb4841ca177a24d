// Openings in a wall's plan: where they cut it, how their jambs are closed, and the plan of straight and
// curved walls cut through them.
#include "../KalOpening/KalOpeningFixture.h"
#include "../KalWallCleanup/KalCleanupScene.h"
#include "KalPolylineThrough.h"

#include "App/QuintorApp.h"
#include "Display/KalDbEntityWarningData.h"
#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDictDoorStyle.h"
#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalImpWallArc.h"
#include "KalWall/KalWallGraphicsCacheData.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallPlan/KalWallPlanStrings.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDictWindowStyle.h"

#include "Profiles/KalDbProfileDef.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyGeCircArc3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

using namespace KalOpeningTest;

namespace {

constexpr double kAreaTolerance = 1e-6;

// The switches of the plan display at its cut plane.
KalWallPlanSwitches displaySwitches(bool endcaps = true)
{
    KalWallPlanSwitches switches;
    switches.cutOpenings = true;
    switches.applyInterference = true;
    switches.displayEndcaps = endcaps;
    switches.cutDoorFrames = true;
    switches.cutWindowFrames = true;
    switches.applyMerges = true;
    switches.joinColinearSegments = true;
    return switches;
}

std::unique_ptr<KalWallPlanSection> planAt(KalScene& scene, ZyDbObjectId wallId, double elevation,
                                           const KalWallPlanSwitches& switches = displaySwitches())
{
    auto section = std::make_unique<KalWallPlanSection>();
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
        EXPECT_EQ(wall.wallImp()->getWallPlanView(*section, elevation, elevation, switches, nullptr, nullptr),
                  Hosk::eOk);
    });
    return section;
}

struct RingMeasure {
    double area;
    double left;
    double right;
};

// Every ring of the plan, by its left edge.
std::vector<RingMeasure> rings(const KalWallPlanSection& section)
{
    std::vector<RingMeasure> measures;
    for (int index = 0; index < section.componentProfileCount(); ++index) {
        int component = -1;
        for (const KalGeRing* ring : section.getProfileAt(index, component)->rings()) {
            KalGeProfile single;
            static_cast<void>(single.addRing(ring->cloneRing()));
            measures.push_back({single.area(), single.left(), single.right()});
        }
    }
    std::sort(measures.begin(), measures.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
    return measures;
}

double totalArea(const KalWallPlanSection& section)
{
    double total = 0.0;
    for (const RingMeasure& ring : rings(section)) {
        total += ring.area;
    }
    return total;
}

ZyDbObjectId styledWall(KalScene& scene, const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    const ZyDbObjectId wallId = wall(scene, start, end);
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& created) {
        EXPECT_EQ(created.setStyleId(KalDictWallStyle::getStandardWallStyle(scene.database())), Hosk::eOk);
    });
    return wallId;
}

// Jambs taking the cap (0,0)-(3,3)-(0,6), the others and the sill and head the standard straight cap.
ZyDbObjectId pointedJambsStyle(KalScene& scene, double returnOffset, bool startJamb, bool endJamb)
{
    const ZyDbObjectId pointed = scene.addWith<KalDbEndcapStyle>([&](KalDbEndcapStyle& style) {
        std::unique_ptr<KalGePolyline2d> cap = polylineThrough({{0, 0}, {3, 3}, {0, 6}});
        EXPECT_EQ(style.addCap(cap, 0), Hosk::eOk);
        style.setReturnOffset(returnOffset);
    });
    const ZyDbObjectId straight = KalDictEndcapStyle::getStandardEndcapStyle(scene.database());
    return scene.addWith<KalDbOpeningEndcapStyle>([&](KalDbOpeningEndcapStyle& style) {
        EXPECT_EQ(style.setAllEndcaps(startJamb ? pointed : straight, endJamb ? pointed : straight, straight, straight),
                  Hosk::eOk);
    });
}

ZyDbObjectId pointedStartJambStyle(KalScene& scene, double returnOffset = 0.0)
{
    return pointedJambsStyle(scene, returnOffset, true, false);
}

// A door or window of the style, 36 wide and 80 high, anchored in the wall 42 along it on the floor.
void placeFiller(KalDbOpeningBase& filler, ZyDbObjectId style, ZyDbObjectId wallId)
{
    EXPECT_EQ(filler.setStyleId(style), Hosk::eOk);
    EXPECT_EQ(filler.setWidth(36.0), Hosk::eOk);
    EXPECT_EQ(filler.setHeight(80.0), Hosk::eOk);
    std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
    auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
    wallAnchor->setCurveId(wallId);
    wallAnchor->anchorX().setDistance(42.0);
    EXPECT_EQ(filler.setAnchor(anchor), Hosk::eOk);
    EXPECT_EQ(filler.updateFromAnchor(), Hosk::eOk);
}

std::vector<KalWallSection*> sectionsOf(KalCleanupScene& cleanup, ZyDbObjectId wall)
{
    std::vector<KalWallSection*> sections;
    cleanup.graph().getWallSections(*cleanup.scene().read<KalDbWall>(wall).object(), sections);
    return sections;
}

// The layers of the walls' plans as the display draws them, in the world.
std::vector<KalGeProfile> drawnLayers(KalScene& scene, const std::vector<ZyDbObjectId>& ids)
{
    std::vector<KalGeProfile> layers;
    for (const ZyDbObjectId id : ids) {
        const std::unique_ptr<KalWallPlanSection> section = planAt(scene, id, 42.0);
        ZyGeMatrix3d ecs;
        scene.read<KalDbWall>(id)->wallImp()->getEcs(ecs);
        for (int index = 0; index < section->componentProfileCount(); ++index) {
            int component = -1;
            KalGeProfile layer(*section->getProfileAt(index, component));
            layer.transformBy(ecs);
            layers.push_back(std::move(layer));
        }
    }
    return layers;
}

// What the layers draw within the region.
double drawnWithin(const std::vector<KalGeProfile>& layers, const KalGeProfile& region)
{
    double drawn = 0.0;
    for (const KalGeProfile& layer : layers) {
        Hosk::ErrorStatus status = Hosk::eOk;
        const std::unique_ptr<KalGeProfile> within = layer.intersectWith(region, 1e-6, &status);
        EXPECT_EQ(status, Hosk::eOk);
        drawn += within != nullptr ? within->area() : 0.0;
    }
    return drawn;
}

// The walls' layers united, as the display draws them, in the world.
std::unique_ptr<KalGeProfile> unitedLayers(KalScene& scene, const std::vector<ZyDbObjectId>& ids)
{
    std::unique_ptr<KalGeProfile> united;
    for (const KalGeProfile& layer : drawnLayers(scene, ids)) {
        KalWallPlanMeasures::unite(united, layer);
    }
    return united;
}

// What the walls' layers draw over one another.
double drawnTwice(KalScene& scene, const std::vector<ZyDbObjectId>& ids)
{
    double drawn = 0.0;
    for (const KalGeProfile& layer : drawnLayers(scene, ids)) {
        drawn += layer.area();
    }
    const std::unique_ptr<KalGeProfile> united = unitedLayers(scene, ids);
    return drawn - (united != nullptr ? united->area() : 0.0);
}

// The area of the holes that the walls' layers, united, enclose.
double enclosedHoles(KalScene& scene, const std::vector<ZyDbObjectId>& ids)
{
    const std::unique_ptr<KalGeProfile> united = unitedLayers(scene, ids);
    double holes = 0.0;
    if (united != nullptr) {
        for (const KalGeRing* ring : united->rings()) {
            holes += ring->isCounterClockwise() ? 0.0 : std::fabs(ring->area());
        }
    }
    return holes;
}

// A door of the given width in the wall, its near jamb the distance along it, and the wall put back into the
// graph with it, as the drawing does.
void addDoor(KalCleanupScene& cleanup, ZyDbObjectId wallId, double along, double width, double height = 80.0)
{
    cleanup.scene().addWith<KalDbDoor>([&](KalDbDoor& door) {
        EXPECT_EQ(door.setStyleId(KalDictDoorStyle::getStandardDoorStyle(cleanup.scene().database())), Hosk::eOk);
        EXPECT_EQ(door.setWidth(width), Hosk::eOk);
        EXPECT_EQ(door.setHeight(height), Hosk::eOk);
        std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
        auto* inWall = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
        inWall->setCurveId(wallId);
        inWall->anchorX().setDistance(along);
        EXPECT_EQ(door.setAnchor(anchor), Hosk::eOk);
        EXPECT_EQ(door.updateFromAnchor(), Hosk::eOk);
    });
    cleanup.remove(wallId);
    cleanup.add(wallId);
    cleanup.cleanup();
}

// A cavity bar from (-barHalf, 0) to (barHalf, 0), its plaster along y = 0 and its layers below, and a cavity
// wall on its brick leaving (0,0) at a shallow angle for the length, its layers over the bar: straight, or an
// arc whose middle lies sag to the left of its chord. A curved bar runs through (0, barSag) instead, and the
// wall leaves it there.
struct ShallowStem {
    KalCleanupScene cleanup;
    ZyDbObjectId bar;
    ZyDbObjectId stem;
    ShallowStem(double angle, double length, double sag, double barHalf, double barSag = 0.0)
    {
        const ZyDbObjectId cavity = cleanup.layeredStyle(
            {{-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}});
        const ZyDbObjectId rcavity = cleanup.layeredStyle(
            {{-102.5, 102.5, 700}, {-202.5, 100.0, 800}, {-302.5, 100.0, 300}, {-315.0, 12.5, 1200}});
        const ZyGeCircArc3d barArc(ZyGePoint3d(-barHalf, 0, 0), ZyGePoint3d(0, barSag, 0), ZyGePoint3d(barHalf, 0, 0));
        bar = cleanup.wall(cavity, {-barHalf, 0, 0}, {barHalf, 0, 0}, 0.0, KalImpWall::kDefaultBaseHeight,
                           [&](KalDbWall& wall) {
                               if (barSag != 0.0) {
                                   EXPECT_EQ(wall.set(barArc, ZyGeVector3d::kZAxis), Hosk::eOk);
                               }
                           });
        const double radians = angle * std::numbers::pi / 180.0;
        const ZyGeVector3d along(std::cos(radians), std::sin(radians), 0.0);
        const ZyGeVector3d left(-along.y, along.x, 0.0);
        const ZyGePoint3d start(0.0, barSag, 0.0);
        const ZyGePoint3d end = start + along * length;
        const ZyGeCircArc3d arc(start, start + along * (length / 2.0) + left * sag, end);
        stem = cleanup.wall(rcavity, start, end, 0.0, KalImpWall::kDefaultBaseHeight, [&](KalDbWall& wall) {
            if (sag != 0.0) {
                EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
            }
        });
        cleanup.cleanup();
    }
};
} // namespace

// A wall 120 long with an opening 36 wide and 80 high at x = 42 on the floor: cut at 42 the plan is two
// rings, 42 and 42 long, 6 wide; above the opening the wall is whole again.
TEST(KalWallPlanOpenings, AnOpeningSplitsTheStraightWallsPlanWhereTheCutPassesThroughIt)
{
    for (const bool endcaps : {true, false}) {
        KalScene scene;
        const ZyDbObjectId wallId = styledWall(scene, ZyGePoint3d(0, 0, 0), ZyGePoint3d(120, 0, 0));
        anchoredOpening(scene, wallId, 42.0, 0.0, 36.0, 80.0);

        const std::vector<RingMeasure> cut = rings(*planAt(scene, wallId, 42.0, displaySwitches(endcaps)));
        ASSERT_EQ(cut.size(), 2u) << "endcaps " << endcaps;
        EXPECT_NEAR(cut[0].area, 252.0, kAreaTolerance);
        EXPECT_NEAR(cut[0].left, 0.0, kAreaTolerance);
        EXPECT_NEAR(cut[0].right, 42.0, kAreaTolerance);
        EXPECT_NEAR(cut[1].area, 252.0, kAreaTolerance);
        EXPECT_NEAR(cut[1].left, 78.0, kAreaTolerance);
        EXPECT_NEAR(cut[1].right, 120.0, kAreaTolerance);

        EXPECT_NEAR(totalArea(*planAt(scene, wallId, 90.0, displaySwitches(endcaps))), 720.0, kAreaTolerance);
        KalWallPlanSwitches uncut = displaySwitches(endcaps);
        uncut.cutOpenings = false;
        EXPECT_NEAR(totalArea(*planAt(scene, wallId, 42.0, uncut)), 720.0, kAreaTolerance);
    }
}

// The jamb at the opening's start takes the cap (0,0)-(3,3)-(0,6) of its endcap style: the piece before the
// opening is shortened by the cap's depth and closed by its point, 3 x 6 - 9 = 9 less.
TEST(KalWallPlanOpenings, TheJambsTakeTheShapeOfTheOpeningsEndcapStyle)
{
    KalScene scene;
    const ZyDbObjectId wallId = styledWall(scene, ZyGePoint3d(0, 0, 0), ZyGePoint3d(120, 0, 0));
    const ZyDbObjectId opening = anchoredOpening(scene, wallId, 42.0, 24.0, 36.0, 48.0);
    scene.edit<KalDbAnchorOpeningBaseToWall>(anchorOf(scene, opening), [&](KalDbAnchorOpeningBaseToWall& anchor) {
        EXPECT_EQ(anchor.setOpeningEndcapStyleId(pointedStartJambStyle(scene)), Hosk::eOk);
    });

    const std::vector<RingMeasure> cut = rings(*planAt(scene, wallId, 42.0));
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_NEAR(cut[0].area, 252.0 - 9.0, kAreaTolerance);
    EXPECT_NEAR(cut[0].right, 42.0, kAreaTolerance);
    EXPECT_NEAR(cut[1].area, 252.0, kAreaTolerance);

    // Without endcaps the jambs are square.
    EXPECT_NEAR(totalArea(*planAt(scene, wallId, 42.0, displaySwitches(false))), 504.0, kAreaTolerance);
}

// Without a style of its own an opening's jambs take the wall style's default for its kind: a door the door
// default, a window the window default, a bare opening the opening default, and none of them another kind's.
TEST(KalWallPlanOpenings, AnOpeningWithoutItsOwnStyleTakesTheWallStylesDefaultForItsKind)
{
    enum class Kind { kOpening, kDoor, kWindow };
    using Setter = Hosk::ErrorStatus (KalDbWallStyle::*)(ZyDbObjectId);
    const std::pair<Kind, Setter> defaults[] = {
        {Kind::kOpening, &KalDbWallStyle::setDefaultOpeningOpeningEndcapStyle},
        {Kind::kDoor, &KalDbWallStyle::setDefaultDoorOpeningEndcapStyle},
        {Kind::kWindow, &KalDbWallStyle::setDefaultWindowOpeningEndcapStyle},
    };
    for (const Kind kind : {Kind::kOpening, Kind::kDoor, Kind::kWindow}) {
        for (const auto& [defaultKind, setter] : defaults) {
            SCOPED_TRACE(testing::Message() << "opening kind " << static_cast<int>(kind) << ", default for kind "
                                            << static_cast<int>(defaultKind));
            KalScene scene;
            const ZyDbObjectId wallId = styledWall(scene, ZyGePoint3d(0, 0, 0), ZyGePoint3d(120, 0, 0));
            ZyDbObjectId openingId;
            if (kind == Kind::kOpening) {
                openingId = anchoredOpening(scene, wallId, 42.0, 0.0, 36.0, 80.0);
            } else if (kind == Kind::kDoor) {
                openingId = scene.addWith<KalDbDoor>([&](KalDbDoor& door) {
                    placeFiller(door, KalDictDoorStyle::getStandardDoorStyle(scene.database()), wallId);
                });
            } else {
                openingId = scene.addWith<KalDbWindow>([&](KalDbWindow& window) {
                    placeFiller(window, KalDictWindowStyle::getStandardWindowStyle(scene.database()), wallId);
                });
            }
            ASSERT_FALSE(openingId.isNull());
            const std::vector<RingMeasure> square = rings(*planAt(scene, wallId, 42.0));
            ASSERT_EQ(square.size(), 2u);

            const ZyDbObjectId pointed = pointedStartJambStyle(scene);
            scene.edit<KalDbWallStyle>(KalDictWallStyle::getStandardWallStyle(scene.database()),
                                       [&](KalDbWallStyle& style) { EXPECT_EQ((style.*setter)(pointed), Hosk::eOk); });
            const std::vector<RingMeasure> cut = rings(*planAt(scene, wallId, 42.0));
            ASSERT_EQ(cut.size(), 2u);
            const double pointTakesOut = kind == defaultKind ? 9.0 : 0.0;
            EXPECT_NEAR(cut[0].area, square[0].area - pointTakesOut, kAreaTolerance);
            EXPECT_NEAR(cut[1].area, square[1].area, kAreaTolerance);
        }
    }
}

// A quarter arc of radius 100, 6 wide about its baseline, with an opening 36 wide from 40 along it. The opening
// stands on the tangent at its middle, 58 along, so its jambs run parallel to the radius there, 18 to either
// side, and cut from the annulus of radii 97 and 103 the area
// 2 x integral over x in [0, 18] of sqrt(103^2 - x^2) - sqrt(97^2 - x^2), which is 217.18485.
TEST(KalWallPlanOpenings, AnOpeningCutsTheCurvedWallAlongItsJambsInEitherDirection)
{
    const double quarter = std::numbers::pi / 2.0;
    const ZyGeCircArc3d arcs[] = {
        ZyGeCircArc3d(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, 0.0, quarter),
        ZyGeCircArc3d(ZyGePoint3d::kOrigin, -ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, 0.0, quarter),
    };
    for (const ZyGeCircArc3d& arc : arcs) {
        KalScene scene;
        const ZyDbObjectId wallId = scene.addWith<KalDbWall>([&](KalDbWall& created) {
            EXPECT_EQ(created.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(created.setBaseHeight(kWallHeight), Hosk::eOk);
            EXPECT_EQ(created.setStyleId(KalDictWallStyle::getStandardWallStyle(scene.database())), Hosk::eOk);
        });
        anchoredOpening(scene, wallId, 40.0, 0.0, 36.0, 80.0);

        const std::unique_ptr<KalWallPlanSection> cut = planAt(scene, wallId, 42.0);
        EXPECT_EQ(rings(*cut).size(), 2u);
        EXPECT_NEAR(totalArea(*cut), 942.47780 - 217.18485, 1e-4);
        EXPECT_NEAR(totalArea(*planAt(scene, wallId, 90.0)), 942.47780, 1e-4);
    }
}

// Overlapping openings cut one interval; a wall's openings give their spans along the baseline as fractions
// of its length.
TEST(KalWallPlanOpenings, OverlappingOpeningsCutOneIntervalAndEachKnowsItsSpan)
{
    KalScene scene;
    const ZyDbObjectId wallId = styledWall(scene, ZyGePoint3d(0, 0, 0), ZyGePoint3d(120, 0, 0));
    const ZyDbObjectId first = anchoredOpening(scene, wallId, 42.0, 0.0, 36.0, 80.0);
    anchoredOpening(scene, wallId, 60.0, 0.0, 36.0, 80.0);
    const auto wall = scene.read<KalDbWall>(wallId);
    const auto style = scene.read<KalDbWallStyle>(wall->styleId());
    ZyGeDoubleArray params;
    std::vector<ZyGeVector2d> vectors;
    std::vector<ZyDbObjectId> endcapIds;
    wall->wallImp()->getOpeningCutParams(params, vectors, endcapIds, 42.0, *style.object(),
                                         wall->wallImp()->getEcsInverse(), false, true, true, false, false, 42.0);
    ASSERT_EQ(params.length(), 2);
    EXPECT_NEAR(params[0], 42.0, kAreaTolerance);
    EXPECT_NEAR(params[1], 96.0, kAreaTolerance);
    EXPECT_EQ(endcapIds.size(), 2u);
    EXPECT_TRUE(vectors.empty());

    double start = 0.0;
    double end = 0.0;
    wall->wallImp()->getParamsForOpening(first, *style.object(), true, start, end);
    EXPECT_NEAR(start, 42.0 / 120.0, kAreaTolerance);
    EXPECT_NEAR(end, 78.0 / 120.0, kAreaTolerance);
}

// In the L of (0,0)-(100,0) and (100,0)-(100,80), mitred from (97,3) to (103,-3), an opening whose jamb lies
// within the mitre cuts from that jamb: the corner beyond it stays, a triangle of 8 at either wall's joint end,
// closed along the jamb. An opening lying wholly within the mitre leaves the wall beyond its far jamb closed along
// that jamb up to the mitre and on along the mitre, as it was: closed straight from the one face's cut at the jamb
// to where the other face starts on the mitre, it left out a triangle of 2.5 between the jamb and the mitre.
TEST(KalWallPlanOpenings, AnOpeningByAMitredCornerLeavesTheCornerBeyondItsJamb)
{
    struct Case {
        const char* what;
        bool inSecondWall;
        double along;
        double width;
        double area;
    };
    const Case cases[] = {
        // 600 less the full width from 60 to 97 and the mitre's part from 97 to 99.
        {"ending within the mitre at the first wall's end", false, 60.0, 39.0, 600.0 - 222.0 - 10.0},
        // 480 less the mitre's part from 1 to 3 and the full width from 3 to 31.
        {"starting within the mitre at the second wall's start", true, 1.0, 30.0, 480.0 - 10.0 - 168.0},
        {"clear of the mitre", false, 30.0, 36.0, 600.0 - 216.0},
        // 480 less the mitre's part from 0.5 to 2: 1.5 wide from the outer face to the mitre at 0.5, then the
        // triangle of 1.125 between the jamb at 2 and the mitre.
        {"lying within the mitre at the second wall's start", true, 0.5, 1.5, 480.0 - 5.25 - 1.125},
        {"lying within the mitre at the first wall's end", false, 98.0, 1.5, 600.0 - 5.25 - 1.125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KalCleanupScene cleanup;
        const ZyDbObjectId first = cleanup.wall({0, 0, 0}, {100, 0, 0});
        const ZyDbObjectId second = cleanup.wall({100, 0, 0}, {100, 80, 0});
        cleanup.cleanup();
        const ZyDbObjectId cut = c.inSecondWall ? second : first;
        anchoredOpening(cleanup.scene(), cut, c.along, 0.0, c.width, 80.0);
        EXPECT_NEAR(totalArea(*planAt(cleanup.scene(), cut, 42.0)), c.area, kAreaTolerance);
    }
}

// Walls whose faces are cut back at one end to a short piece, or end there in a mitre's tip, while the rest run
// the wall's length: a cavity wall on its brick drawn out of a long cavity bar's plaster at a shallow angle, its
// layers over the bar, and two cavity walls 3000 long from one joint at 11.95 degrees, their layers inside the
// corner. A door or a window along such a wall was left out of its plan, the wall drawn whole across it: the
// opening lay short of where that piece starts and was taken as lying off the wall. Each cuts every layer of the
// wall between its jambs.
TEST(KalWallPlanOpenings, AnOpeningShortOfAFacesPieceAtTheWallsEndCutsIt)
{
    struct Case {
        const char* what;
        double angle;  // of the wall, or of the second wall from the first
        double length; // of the wall on the bar; 0 for the two walls from one joint
        double along;  // of the opening's near jamb from the joint
        double width;
    };
    const Case cases[] = {
        {"on the bar at 12 degrees, 620 long", 12.0, 620.0, 248.0, 124.0},
        {"on the bar at 16.5 degrees, 400 long", 16.5, 400.0, 160.0, 80.0},
        {"on the bar at 16.5 degrees, 875 long", 16.5, 875.0, 350.0, 175.0},
        {"on the bar at 20 degrees, 620 long", 20.0, 620.0, 248.0, 124.0},
        {"from one joint at 11.95 degrees, near the joint", 11.95, 0.0, 300.0, 200.0},
        {"from one joint at 11.95 degrees, near the far end", 11.95, 0.0, 2700.0, 200.0},
        {"from one joint at -11.95 degrees", -11.95, 0.0, 1200.0, 200.0},
    };
    for (const Case& c : cases) {
        for (const bool door : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (door ? ", a door" : ", a window"));
            KalCleanupScene cleanup;
            const ZyDbObjectId cavity = cleanup.layeredStyle(
                {{-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}});
            const double radians = c.angle * std::numbers::pi / 180.0;
            ZyGePoint3d end(3000.0 * std::cos(radians), 3000.0 * std::sin(radians), 0);
            ZyDbObjectId wallId;
            if (c.length > 0.0) {
                const ZyDbObjectId rcavity = cleanup.layeredStyle(
                    {{-102.5, 102.5, 700}, {-202.5, 100.0, 800}, {-302.5, 100.0, 300}, {-315.0, 12.5, 1200}});
                cleanup.wall(cavity, {-3000, 0, 0}, {3000, 0, 0});
                end = {c.length * std::cos(radians), c.length * std::sin(radians), 0};
                wallId = cleanup.wall(rcavity, {0, 0, 0}, end);
            } else if (c.angle > 0.0) {
                // The wall on the right of the other runs into the joint, so that both have their layers inside.
                cleanup.wall(cavity, {3000, 0, 0}, {0, 0, 0});
                wallId = cleanup.wall(cavity, {0, 0, 0}, end);
            } else {
                wallId = cleanup.wall(cavity, {0, 0, 0}, {3000, 0, 0});
                cleanup.wall(cavity, end, {0, 0, 0});
                end = {3000, 0, 0};
            }
            cleanup.cleanup();
            // What the wall draws between its jambs, less a margin for the frame.
            const ZyGeVector3d way = end.asVector().normal();
            const KalGeProfile span =
                KalWallPlanMeasures::strip(ZyGePoint3d::kOrigin + way * (c.along + 1.0),
                                           ZyGePoint3d::kOrigin + way * (c.along + c.width - 1.0), -600.0, 600.0);
            const auto drawnInSpan = [&] {
                const std::unique_ptr<KalWallPlanSection> section = planAt(cleanup.scene(), wallId, 42.0);
                ZyGeMatrix3d ecs;
                cleanup.scene().read<KalDbWall>(wallId)->wallImp()->getEcs(ecs);
                double drawn = 0.0;
                for (int index = 0; index < section->componentProfileCount(); ++index) {
                    int component = -1;
                    KalGeProfile layer(*section->getProfileAt(index, component));
                    layer.transformBy(ecs);
                    Hosk::ErrorStatus status = Hosk::eOk;
                    const std::unique_ptr<KalGeProfile> within = layer.intersectWith(span, 1e-6, &status);
                    EXPECT_EQ(status, Hosk::eOk);
                    drawn += within != nullptr ? within->area() : 0.0;
                }
                return drawn;
            };
            EXPECT_GT(drawnInSpan(), 1000.0) << "nothing of the wall to cut";
            const auto place = [&](KalDbOpeningBase& filler) {
                EXPECT_EQ(filler.setWidth(c.width), Hosk::eOk);
                EXPECT_EQ(filler.setHeight(80.0), Hosk::eOk);
                std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
                auto* inWall = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
                inWall->setCurveId(wallId);
                inWall->anchorX().setDistance(c.along);
                EXPECT_EQ(filler.setAnchor(anchor), Hosk::eOk);
                EXPECT_EQ(filler.updateFromAnchor(), Hosk::eOk);
            };
            ZyDbDatabase* database = cleanup.scene().database();
            if (door) {
                cleanup.scene().addWith<KalDbDoor>([&](KalDbDoor& filler) {
                    EXPECT_EQ(filler.setStyleId(KalDictDoorStyle::getStandardDoorStyle(database)), Hosk::eOk);
                    place(filler);
                });
            } else {
                cleanup.scene().addWith<KalDbWindow>([&](KalDbWindow& filler) {
                    EXPECT_EQ(filler.setStyleId(KalDictWindowStyle::getStandardWindowStyle(database)), Hosk::eOk);
                    place(filler);
                });
            }
            cleanup.remove(wallId);
            cleanup.add(wallId);
            cleanup.cleanup();
            EXPECT_NEAR(drawnInSpan(), 0.0, 1e-6);
        }
    }
}

// An L of a cavity wall and a window by the corner: nothing is drawn twice. With a stud partition at 135 degrees
// and the window flush with the corner, its frame reaching past it, the block and plaster, cut short there by the
// partition, draw nothing of themselves inside the window. At a sharp corner the other wall runs across this one's
// layers beyond the window or before it, far from the corner's own piece, and still cuts them there: a partition
// at 30 degrees crossing the brick before the window, and a second cavity wall at 20 degrees, whose layers lie
// within the corner, crossing the plaster and block beyond it.
TEST(KalWallPlanOpenings, LayersByAnOpeningAtACornerAreDrawnOnce)
{
    struct Case {
        const char* what;
        double angle;
        bool cavityAlong; // the other wall is a cavity wall too, not a partition
        bool drawnIn;     // the cavity wall runs into the corner
        double along;
        double width;
    };
    const Case cases[] = {
        {"flush with the corner, a partition at 135 degrees", 135.0, false, true, 1800.0, 1200.0},
        {"50 from the corner, a partition at 30 degrees", 30.0, false, true, 2550.0, 400.0},
        {"50 from the corner, a cavity wall at 20 degrees", 20.0, true, false, 50.0, 400.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KalCleanupScene cleanup;
        const ZyDbObjectId cavity = cleanup.layeredStyle(
            {{-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}});
        const ZyDbObjectId stud = cleanup.layeredStyle({{37.5, 12.5, 1200}, {-37.5, 75.0, 500}, {-50.0, 12.5, 1200}});
        const double radians = c.angle * std::numbers::pi / 180.0;
        const ZyDbObjectId wall =
            c.drawnIn ? cleanup.wall(cavity, {3000, 0, 0}, {0, 0, 0}) : cleanup.wall(cavity, {0, 0, 0}, {3000, 0, 0});
        const ZyDbObjectId partition = cleanup.wall(c.cavityAlong ? cavity : stud, {0, 0, 0},
                                                    {3000.0 * std::cos(radians), 3000.0 * std::sin(radians), 0});
        cleanup.cleanup();
        cleanup.scene().addWith<KalDbWindow>([&](KalDbWindow& window) {
            EXPECT_EQ(window.setStyleId(KalDictWindowStyle::getStandardWindowStyle(cleanup.scene().database())),
                      Hosk::eOk);
            EXPECT_EQ(window.setWidth(c.width), Hosk::eOk);
            EXPECT_EQ(window.setHeight(80.0), Hosk::eOk);
            std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
            auto* inWall = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
            inWall->setCurveId(wall);
            inWall->anchorX().setDistance(c.along);
            EXPECT_EQ(window.setAnchor(anchor), Hosk::eOk);
            EXPECT_EQ(window.updateFromAnchor(), Hosk::eOk);
        });

        double sum = 0.0;
        std::unique_ptr<KalGeProfile> united;
        for (const ZyDbObjectId id : {wall, partition}) {
            const std::unique_ptr<KalWallPlanSection> section = planAt(cleanup.scene(), id, 42.0);
            ZyGeMatrix3d ecs;
            cleanup.scene().read<KalDbWall>(id)->wallImp()->getEcs(ecs);
            for (int index = 0; index < section->componentProfileCount(); ++index) {
                int component = -1;
                KalGeProfile placed(*section->getProfileAt(index, component));
                placed.transformBy(ecs);
                sum += placed.area();
                KalWallPlanMeasures::unite(united, placed);
            }
        }
        ASSERT_NE(united, nullptr);
        EXPECT_NEAR(united->area(), sum, 1.0);
    }
}

// A stud partition teeing into a cavity wall, with a door in the partition whose frame reaches the cavity
// wall's near face. Without the door the stud runs on into the cavity wall's insulation, which gives it way;
// with the door the partition gives way at the tee, so that the cavity wall runs on whole past the door and
// nothing of the stud is left inside it for the door to cut out. The cases take a centred cavity wall and one
// with the stud on its brick side, the partition at 90 and 60 degrees and the door at the tee or along from it;
// each requires the cavity wall whole and the two walls' plans apart, with no hole between them.
TEST(KalWallPlanOpenings, ADoorInAStemByATeeLeavesTheBarWhole)
{
    struct Case {
        const char* what;
        bool centred; // the cavity wall's layers lie either side of its baseline, else all on its right
        double angle; // of the partition, from the joint
        double along; // the door's near edge from the joint
    };
    const Case cases[] = {
        {"centred, 90 degrees, at the tee", true, 90.0, 0.0},
        {"centred, 90 degrees, 60 along", true, 90.0, 60.0},
        {"centred, 60 degrees, at the tee", true, 60.0, 0.0},
        {"centred, 60 degrees, 60 along", true, 60.0, 60.0},
        {"centred, 60 degrees, 120 along", true, 60.0, 120.0},
        {"on the brick side, 90 degrees, 60 along", false, 90.0, 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KalCleanupScene cleanup;
        const ZyDbObjectId cavity =
            c.centred ? cleanup.layeredStyle(
                            {{145.0, 12.5, 1200}, {45.0, 100.0, 300}, {-55.0, 100.0, 800}, {-157.5, 102.5, 700}})
                      : cleanup.layeredStyle(
                            {{-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}});
        const ZyDbObjectId stud = cleanup.layeredStyle({{37.5, 12.5, 1200}, {-37.5, 75.0, 500}, {-50.0, 12.5, 1200}});
        const double radians = c.angle * std::numbers::pi / 180.0;
        // Drawn from +x to -x, a cavity wall's layers lie towards the partition.
        const ZyDbObjectId bar = c.centred ? cleanup.wall(cavity, {-3000, 0, 0}, {3000, 0, 0})
                                           : cleanup.wall(cavity, {3000, 0, 0}, {-3000, 0, 0});
        const ZyDbObjectId stem =
            cleanup.wall(stud, {0, 0, 0}, {3000.0 * std::cos(radians), 3000.0 * std::sin(radians), 0});
        cleanup.cleanup();
        cleanup.scene().addWith<KalDbDoor>([&](KalDbDoor& door) {
            EXPECT_EQ(door.setStyleId(KalDictDoorStyle::getStandardDoorStyle(cleanup.scene().database())), Hosk::eOk);
            EXPECT_EQ(door.setWidth(900.0), Hosk::eOk);
            EXPECT_EQ(door.setHeight(80.0), Hosk::eOk);
            std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
            auto* inWall = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
            inWall->setCurveId(stem);
            inWall->anchorX().setDistance(c.along);
            EXPECT_EQ(door.setAnchor(anchor), Hosk::eOk);
            EXPECT_EQ(door.updateFromAnchor(), Hosk::eOk);
        });
        cleanup.remove(stem);
        cleanup.add(stem);
        cleanup.cleanup();

        EXPECT_NEAR(cleanup.planArea(bar), 6000.0 * 315.0, 1.0);
        EXPECT_NEAR(cleanup.unitedArea({bar, stem}), cleanup.planArea(bar) + cleanup.planArea(stem), 1.0);
    }
}

// A cavity wall with a window ending 100 behind a stud partition that meets it at a sharp angle, leaning away
// from the window, at 20 and 30 degrees: the cavity wall gives way for its window only with the faces the
// partition matches, not with all its layers, so that the layers of the two walls together enclose no hole.
TEST(KalWallPlanOpenings, AWindowInABarBehindASharpStemLeavesNoHole)
{
    for (const double angle : {20.0, 30.0}) {
        SCOPED_TRACE(testing::Message() << angle << " degrees");
        KalCleanupScene cleanup;
        const ZyDbObjectId cavity = cleanup.layeredStyle(
            {{-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}});
        const ZyDbObjectId stud = cleanup.layeredStyle({{37.5, 12.5, 1200}, {-37.5, 75.0, 500}, {-50.0, 12.5, 1200}});
        const double radians = angle * std::numbers::pi / 180.0;
        const ZyDbObjectId bar = cleanup.wall(cavity, {-3000, 0, 0}, {3000, 0, 0});
        const ZyDbObjectId stem =
            cleanup.wall(stud, {0, 0, 0}, {3000.0 * std::cos(radians), 3000.0 * std::sin(radians), 0});
        cleanup.cleanup();
        cleanup.scene().addWith<KalDbWindow>([&](KalDbWindow& window) {
            EXPECT_EQ(window.setStyleId(KalDictWindowStyle::getStandardWindowStyle(cleanup.scene().database())),
                      Hosk::eOk);
            EXPECT_EQ(window.setWidth(900.0), Hosk::eOk);
            EXPECT_EQ(window.setHeight(80.0), Hosk::eOk);
            std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
            auto* inWall = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
            inWall->setCurveId(bar);
            inWall->anchorX().setDistance(2000.0);
            EXPECT_EQ(window.setAnchor(anchor), Hosk::eOk);
            EXPECT_EQ(window.updateFromAnchor(), Hosk::eOk);
        });
        cleanup.remove(bar);
        cleanup.add(bar);
        cleanup.cleanup();

        std::unique_ptr<KalGeProfile> united;
        for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {bar, stem})) {
            KalWallPlanMeasures::unite(united, layer);
        }
        ASSERT_NE(united, nullptr);
        for (const KalGeRing* ring : united->rings()) {
            EXPECT_TRUE(ring->isCounterClockwise()) << "a hole of " << -ring->area() << " mm2";
        }
    }
}

// A stem whose opening, 8 wide from its start, reaches past the bar's face at y = 3: its sections record the
// opening as a tenth of their base curve, the stem gives way at the T, and, once the graph favours its
// openings, its component sets break at the opening's head, 80 up.
TEST(KalWallPlanOpenings, ASectionRecordsItsOpeningsAndBreaksAtTheirHeightsNearItsJoints)
{
    KalCleanupScene cleanup;
    const ZyDbObjectId bar = cleanup.wall({0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId stem = cleanup.wall({100, 0, 0}, {100, 80, 0});
    anchoredOpening(cleanup.scene(), stem, 0.0, 0.0, 8.0, 80.0);
    cleanup.remove(stem);
    cleanup.add(stem);
    cleanup.cleanup();

    const std::vector<KalWallSection*> sections = sectionsOf(cleanup, stem);
    ASSERT_EQ(sections.size(), 1U);
    const KalSectionCompSet* set = sections.front()->componentSetAt(KalCleanupScene::kCutElevation);
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->openingParams().length(), 2);
    EXPECT_NEAR(set->openingParams()[0], 0.0, 1e-9);
    EXPECT_NEAR(set->openingParams()[1], 0.1, 1e-9);
    EXPECT_TRUE(set->openingInJointAtStart);
    EXPECT_NEAR(cleanup.planArea(bar), 1200.0, 1e-6);
    EXPECT_NEAR(cleanup.planArea(stem), 462.0, 1e-6);
    EXPECT_EQ(sections.front()->componentSetCount(), 1);

    {
        auto stemWall = cleanup.scene().read<KalDbWall>(stem);
        const auto style = cleanup.scene().read<KalDbWallStyle>(stemWall->wallImp()->styleId());
        cleanup.graph().updateWallForOpeningCleanup(*stemWall.object(), *style.object());
    }
    cleanup.cleanup();
    const std::vector<KalWallSection*> rebuilt = sectionsOf(cleanup, stem);
    ASSERT_EQ(rebuilt.size(), 1U);
    ASSERT_EQ(rebuilt.front()->componentSetCount(), 2);
    EXPECT_NEAR(rebuilt.front()->componentSet(0)->top(), 80.0, 1e-9);
    EXPECT_NEAR(cleanup.planArea(stem), 462.0, 1e-6);
}

// An anchor given to an opening, door or window that is in no drawing yet ties it to the wall when it is
// appended, as the README's example makes its door: the wall lists it, cuts it and moves it, also after a save
// and reopen, and also when the filler is still open, as the append leaves it, when the drawing is saved.
TEST(KalWallPlanOpenings, AnAnchorGivenBeforeTheAppendTiesTheOpeningWhenItJoinsTheDrawing)
{
    enum class Kind { kOpening, kDoor, kWindow };
    for (const Kind kind : {Kind::kOpening, Kind::kDoor, Kind::kWindow}) {
        for (const bool closed : {true, false}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << (closed ? " closed" : " left open"));
            KalScene scene;
            const ZyDbObjectId wallId = styledWall(scene, ZyGePoint3d(0, 0, 0), ZyGePoint3d(120, 0, 0));
            std::unique_ptr<KalDbOpeningBase> opening;
            if (kind == Kind::kDoor) {
                auto door = std::make_unique<KalDbDoor>();
                EXPECT_EQ(door->setStyleId(KalDictDoorStyle::getStandardDoorStyle(scene.database())), Hosk::eOk);
                opening = std::move(door);
            } else if (kind == Kind::kWindow) {
                auto window = std::make_unique<KalDbWindow>();
                EXPECT_EQ(window->setStyleId(KalDictWindowStyle::getStandardWindowStyle(scene.database())), Hosk::eOk);
                opening = std::move(window);
            } else {
                opening = std::make_unique<KalDbOpening>();
            }
            EXPECT_EQ(opening->setWidth(36.0), Hosk::eOk);
            EXPECT_EQ(opening->setHeight(80.0), Hosk::eOk);
            std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
            auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
            wallAnchor->setCurveId(wallId);
            wallAnchor->anchorX().setDistance(42.0);
            EXPECT_EQ(opening->setAnchor(anchor), Hosk::eOk);
            EXPECT_EQ(opening->updateFromAnchor(), Hosk::eOk);
            KalDbOpeningBase* raw = opening.get();
            ZyDbObjectId id;
            {
                ZyDbObjectPointer<ZyDbBlockTableRecord> space(scene.database()->modelSpaceId(), ZyDb::kForWrite);
                EXPECT_EQ(space->appendObject(id, opening), Hosk::eOk);
            }
            EXPECT_FALSE(raw->anchorId().isNull());
            const double placedAt = raw->location().y;
            if (closed) {
                EXPECT_EQ(raw->close(), Hosk::eOk);
                std::vector<ZyDbObjectId> ids;
                scene.read<KalDbWall>(wallId)->getOpeningsFor(ids, true);
                EXPECT_EQ(ids.size(), 1u);
                EXPECT_EQ(rings(*planAt(scene, wallId, 42.0)).size(), 2u);
                // Moved with its wall, its frame keeping its place across the wall.
                scene.edit<KalDbWall>(wallId, [](KalDbWall& wall) {
                    EXPECT_EQ(wall.set(ZyGePoint3d(0, 50, 0), ZyGePoint3d(120, 50, 0), ZyGeVector3d::kZAxis),
                              Hosk::eOk);
                });
                EXPECT_NEAR(scene.read<KalDbOpeningBase>(id)->location().y - placedAt, 50.0, 1e-9);
            }
            scene.saveAndReopen();
            std::vector<ZyDbObjectId> ids;
            scene.read<KalDbWall>(wallId)->getOpeningsFor(ids, true);
            EXPECT_EQ(ids.size(), 1u);
            EXPECT_EQ(rings(*planAt(scene, wallId, 42.0)).size(), 2u);
            scene.edit<KalDbWall>(wallId, [](KalDbWall& wall) {
                EXPECT_EQ(wall.set(ZyGePoint3d(0, 80, 0), ZyGePoint3d(120, 80, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
            });
            EXPECT_NEAR(scene.read<KalDbOpeningBase>(id)->location().y - placedAt, 80.0, 1e-9);
        }
    }
}

// A component that a sweep replaces has no sections to split: the opening cuts it as interference does. The
// sweep of a profile 2 wide and 4 high runs the whole 120 of the wall, and an opening 36 wide takes 36 x 2 out
// of its strip at 2 up.
TEST(KalWallPlanOpenings, AnOpeningCutsAComponentThatASweepReplaces)
{
    KalScene scene;
    const ZyDbObjectId wallId = styledWall(scene, ZyGePoint3d(0, 0, 0), ZyGePoint3d(120, 0, 0));
    const ZyDbObjectId profile = scene.addWith<KalDbProfileDef>([](KalDbProfileDef& definition) {
        KalGeProfile outline;
        outline.createRectangle(2.0, 4.0, 0.0, ZyGePoint2d(1.0, 2.0));
        definition.setProfile(outline);
        definition.setInsertionPoint(ZyGePoint2d(0.0, 0.0));
    });
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
        const ZyDbObjectPointer<KalDbWallStyle> style(wall.styleId(), ZyDb::kForRead);
        std::unique_ptr<KalWallCustomGeometry> sweep = std::make_unique<KalWallCustomGeometrySweep>();
        sweep->setComponentId(style->getComponentAt(0)->id());
        EXPECT_EQ(KalWallCustomGeometrySweep::cast(sweep.get())->setProfileId(profile), Hosk::eOk);
        sweep->setOperationType(KalWallCustomGeometry::kReplace);
        ASSERT_EQ(wall.wallImp()->addCustomGeometryComponent(sweep), Hosk::eOk);
    });
    EXPECT_NEAR(totalArea(*planAt(scene, wallId, 2.0)), 240.0, kAreaTolerance);
    anchoredOpening(scene, wallId, 42.0, 0.0, 36.0, 80.0);
    const std::vector<RingMeasure> cut = rings(*planAt(scene, wallId, 2.0));
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_NEAR(cut[0].area, 84.0, kAreaTolerance);
    EXPECT_NEAR(cut[1].area, 84.0, kAreaTolerance);
}

// A door in a wall drawn out of a cavity bar at a shallow angle, its layers lying over the bar's: the bar gives
// way to the wall's stronger layers there, and the door then took them away, leaving the bar's ground in the
// doorway to neither wall, a hole closed all round (8,400 mm2 in the straight wall on a short bar, 6,786 to
// 12,801 in the curved ones). The bar keeps its layers where the door leaves the wall undrawn.
TEST(KalWallPlanOpenings, ADoorInAWallLyingOverABarsLayersLeavesThemWhole)
{
    struct Case {
        double angle;
        double length;
        double sag; // of a curved wall's middle to the left of its chord
        double barHalf;
    };
    const Case cases[] = {
        {12.0, 400.0, 0.0, 300.0},
        {12.0, 620.0, -20.0, 3000.0},
        {16.5, 620.0, 20.0, 3000.0},
        {20.0, 400.0, 20.0, 3000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees, " << c.length << " long, sag " << c.sag);
        ShallowStem tee(c.angle, c.length, c.sag, c.barHalf);
        addDoor(tee.cleanup, tee.stem, 0.4 * c.length, 0.2 * c.length);
        EXPECT_LT(enclosedHoles(tee.cleanup.scene(), {tee.bar, tee.stem}), 1.0);
    }
}

// Beside a door in a cavity wall drawn out of a cavity bar at a shallow angle, the wall's insulation, its lower face
// cut back to a piece at the wall's far end, closes at the joint through a corner of the bar's layers. The pieces
// beside the door's jambs closed it on the straight way between the two faces' ends instead, so that the door took
// more from the wall than the wall draws between its jambs (1,276 mm2 at 12 degrees, 1,013 at 16.5). Each piece
// keeps the layer's own closing up to the jamb.
TEST(KalWallPlanOpenings, ADoorTakesFromAWallWhatItDrawsBetweenTheJambs)
{
    struct Case {
        double angle;
        double length;
        double along;
        double width;
    };
    const Case cases[] = {
        {12.0, 620.0, 248.0, 124.0},
        {16.5, 400.0, 160.0, 80.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees");
        const double radians = c.angle * std::numbers::pi / 180.0;
        const ZyGeVector3d way(std::cos(radians), std::sin(radians), 0.0);
        ShallowStem tee(c.angle, c.length, 0.0, 3000.0);
        KalCleanupScene& cleanup = tee.cleanup;
        const std::vector<KalGeProfile> whole = drawnLayers(cleanup.scene(), {tee.stem});
        double drawn = 0.0;
        for (const KalGeProfile& layer : whole) {
            drawn += layer.area();
        }
        addDoor(cleanup, tee.stem, c.along, c.width);
        // The door's cut, its frame with it, along the wall.
        ZyGeDoubleArray jambs;
        {
            std::vector<ZyGeVector2d> vectors;
            std::vector<ZyDbObjectId> endcapIds;
            const auto wall = cleanup.scene().read<KalDbWall>(tee.stem);
            const auto style = cleanup.scene().read<KalDbWallStyle>(wall->styleId());
            wall->wallImp()->getOpeningCutParams(jambs, vectors, endcapIds, 42.0, *style.object(),
                                                 wall->wallImp()->getEcsInverse(), false, true, true, false, false,
                                                 42.0);
        }
        ASSERT_EQ(jambs.length(), 2);
        const double between =
            drawnWithin(whole, KalWallPlanMeasures::strip(ZyGePoint3d::kOrigin + way * jambs[0],
                                                          ZyGePoint3d::kOrigin + way * jambs[1], -600.0, 600.0));
        double left = 0.0;
        for (const KalGeProfile& layer : drawnLayers(cleanup.scene(), {tee.stem})) {
            left += layer.area();
        }
        EXPECT_GT(between, 1000.0);
        EXPECT_NEAR(drawn - left, between, 1.0);
    }
}

// A door in a curved wall drawn out of a cavity bar at a shallow angle, the arc's middle 5 to 20 mm off its chord,
// whose layers are cut back at the wall's far end to pieces that start past the door: the door lay short of the
// latest of the outlines' starts and was taken as lying off the wall, so the plan was the same with it and without
// it. It cuts the wall between its jambs, which stand across the wall at the door's middle: of what the wall drew
// there, less than a tenth is left. Beside the jambs each layer keeps its own closing, and the bar's layers fill
// the doorway where they run into it, so that no hole is left.
TEST(KalWallPlanOpenings, ADoorAmongACurvedWallsStaggeredFaceEndsCutsIt)
{
    struct Case {
        double angle;
        double length;
        double sag;
    };
    const Case cases[] = {
        {16.5, 400.0, 5.0},  {16.5, 400.0, -5.0}, {12.0, 620.0, 5.0},
        {16.5, 875.0, 20.0}, {20.0, 620.0, 5.0},  {20.0, 875.0, -5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees, " << c.length << " long, sag " << c.sag);
        ShallowStem tee(c.angle, c.length, c.sag, 3000.0);
        const double along = 0.4 * c.length;
        const double width = 0.2 * c.length;
        // The door's middle on the arc, and the arc's tangent there.
        const double radians = c.angle * std::numbers::pi / 180.0;
        const ZyGeVector3d chord(std::cos(radians), std::sin(radians), 0.0);
        const ZyGeVector3d left(-chord.y, chord.x, 0.0);
        const ZyGeCircArc3d arc(ZyGePoint3d::kOrigin, ZyGePoint3d::kOrigin + chord * (c.length / 2.0) + left * c.sag,
                                ZyGePoint3d::kOrigin + chord * c.length);
        const double turn = (arc.normal().z > 0.0 ? 1.0 : -1.0) * (along + width / 2.0) / arc.radius();
        ZyGeVector3d radial = ZyGePoint3d::kOrigin - arc.center();
        radial.rotateBy(turn, ZyGeVector3d::kZAxis);
        const ZyGePoint3d middle = arc.center() + radial;
        const ZyGeVector3d tangent =
            ZyGeVector3d::kZAxis.crossProduct(radial).normal() * (arc.normal().z > 0.0 ? 1.0 : -1.0);
        const auto between = [&](double margin) {
            return drawnWithin(drawnLayers(tee.cleanup.scene(), {tee.stem}),
                               KalWallPlanMeasures::strip(middle - tangent * (width / 2.0 - margin),
                                                          middle + tangent * (width / 2.0 - margin), -600.0, 600.0));
        };
        const double drawn = between(1.0);
        EXPECT_GT(drawn, 1000.0) << "nothing of the wall to cut";
        addDoor(tee.cleanup, tee.stem, along, width);
        EXPECT_LT(between(1.0), 0.1 * drawn);
        EXPECT_LT(enclosedHoles(tee.cleanup.scene(), {tee.bar, tee.stem}), 1.0);
    }
}

// Beside a door in a cavity wall drawn out of a cavity bar at a shallow angle, the wall's block, its faces cut back
// at the joint to start past the door, closes there through a corner of the bar's layers. The piece beyond the door
// closed the block straight between the two faces' starts instead, so that the wedge between that line and the
// block's own closing, which the bar leaves to the wall, was drawn by neither wall: 7,614 mm2 on the straight wall,
// 8,000 and more on the curved ones, whose middle lies 20 mm off the chord. Beyond the door's far jamb the wall
// draws with the door what it draws without it, whether its closing stays clear of the jamb or runs out across it
// (the plaster's closing at the wall's far end, with a corner of its own, is kept too).
TEST(KalWallPlanOpenings, BeyondADoorAWallKeepsItsClosingAtTheJoint)
{
    struct Case {
        double angle;
        double length;
        double sag; // of a curved wall's middle to the left of its chord
        double along;
        double width;
    };
    const Case cases[] = {
        {12.0, 1500.0, 0.0, 600.0, 150.0}, // the block's closing clear of the far jamb
        {12.0, 1500.0, 0.0, 620.0, 150.0}, // the far jamb across it
        {12.0, 1500.0, 20.0, 560.0, 150.0},
        {12.0, 1500.0, 20.0, 600.0, 150.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees, sag " << c.sag << ", door at " << c.along);
        ShallowStem tee(c.angle, c.length, c.sag, 3000.0);
        KalCleanupScene& cleanup = tee.cleanup;
        const std::vector<KalGeProfile> whole = drawnLayers(cleanup.scene(), {tee.stem});
        addDoor(cleanup, tee.stem, c.along, c.width);
        // The far jamb of the door's cut, its frame with it, and the ground beyond it, in the world: on a
        // curved wall the jamb is a cut along its vector through the circle at its angle.
        ZyGeDoubleArray jambs;
        std::vector<ZyGeVector2d> vectors;
        ZyGeMatrix3d ecs;
        double radius = 0.0;
        {
            std::vector<ZyDbObjectId> endcapIds;
            const auto wall = cleanup.scene().read<KalDbWall>(tee.stem);
            const auto style = cleanup.scene().read<KalDbWallStyle>(wall->styleId());
            wall->wallImp()->getOpeningCutParams(jambs, vectors, endcapIds, 42.0, *style.object(),
                                                 wall->wallImp()->getEcsInverse(), false, true, true, false, false,
                                                 42.0);
            wall->wallImp()->getEcs(ecs);
            if (const auto* arc = dynamic_cast<const KalImpWallArc*>(wall->wallImp())) {
                radius = arc->radius();
            }
        }
        ASSERT_EQ(jambs.length(), 2);
        const auto onWall = [&](double at) {
            const ZyGePoint2d local = radius > 0.0 ? ZyGePoint2d(radius * std::sin(at), radius - radius * std::cos(at))
                                                   : ZyGePoint2d(at, 0.0);
            return ZyGePoint3d(local.x, local.y, 0.0).transformBy(ecs);
        };
        const int far = onWall(jambs[1]).asVector().length() > onWall(jambs[0]).asVector().length() ? 1 : 0;
        const ZyGeVector2d across2d = radius > 0.0 ? vectors.at(static_cast<std::size_t>(far)) : ZyGeVector2d(0.0, 1.0);
        const ZyGeVector3d across = ZyGeVector3d(across2d.x, across2d.y, 0.0).transformBy(ecs).normal();
        const ZyGePoint3d jamb = onWall(jambs[far]);
        ZyGeVector3d onwards(across.y, -across.x, 0.0);
        if (onwards.dotProduct(onWall((jambs[0] + jambs[1]) / 2.0) - jamb) > 0.0) {
            onwards = -onwards;
        }
        const KalGeProfile beyond =
            KalWallPlanMeasures::strip(jamb + onwards * 1.0, jamb + onwards * 3000.0, -3000.0, 3000.0);
        EXPECT_NEAR(drawnWithin(drawnLayers(cleanup.scene(), {tee.stem}), beyond), drawnWithin(whole, beyond), 1.0);
    }
}

// The same wall with a second door beyond the first, 20 degrees, 1500 long, doors at 75 and 600, 150 wide: the
// insulation's closing at the joint, its faces both starting past the first door, runs out across the second door's
// near jamb. The piece between the doors closed it straight, leaving a hole of 2,029 mm2 in the bar's layers that the
// second door alone does not leave. Between the doors the wall draws with both what it draws with the second alone.
TEST(KalWallPlanOpenings, BetweenTwoDoorsAWallKeepsItsClosingAtTheJoint)
{
    const double radians = 20.0 * std::numbers::pi / 180.0;
    const ZyGeVector3d way(std::cos(radians), std::sin(radians), 0.0);
    ShallowStem second(20.0, 1500.0, 0.0, 3000.0);
    addDoor(second.cleanup, second.stem, 600.0, 150.0);
    ShallowStem both(20.0, 1500.0, 0.0, 3000.0);
    addDoor(both.cleanup, both.stem, 75.0, 150.0);
    addDoor(both.cleanup, both.stem, 600.0, 150.0);
    // The far jamb of the first door's cut, its frame with it.
    ZyGeDoubleArray jambs;
    {
        std::vector<ZyGeVector2d> vectors;
        std::vector<ZyDbObjectId> endcapIds;
        const auto wall = both.cleanup.scene().read<KalDbWall>(both.stem);
        const auto style = both.cleanup.scene().read<KalDbWallStyle>(wall->styleId());
        wall->wallImp()->getOpeningCutParams(jambs, vectors, endcapIds, 42.0, *style.object(),
                                             wall->wallImp()->getEcsInverse(), false, true, true, false, false, 42.0);
    }
    ASSERT_EQ(jambs.length(), 4);
    const KalGeProfile beyondFirst = KalWallPlanMeasures::strip(ZyGePoint3d::kOrigin + way * (jambs[1] + 1.0),
                                                                ZyGePoint3d::kOrigin + way * 3000.0, -3000.0, 3000.0);
    EXPECT_NEAR(drawnWithin(drawnLayers(both.cleanup.scene(), {both.stem}), beyondFirst),
                drawnWithin(drawnLayers(second.cleanup.scene(), {second.stem}), beyondFirst), 1.0);
}

// A curved wall, 16.5 degrees, 875 long, its middle 20 mm left of its chord, with doors at 43.75 and 350, 87.5
// wide: its block's lower face is cut back far from the joint, and the block's closing there runs through the
// piece between the doors and out across both its jambs. The face was stood in for at one point on the first
// door's jamb, so that the piece closed the block straight from there to the second jamb and left a sliver of
// 1,797 mm2 drawn by neither wall. The piece closes it along the closing: the second door adds no hole to the
// first's.
TEST(KalWallPlanOpenings, BetweenTwoDoorsACurvedWallKeepsAClosingThatRunsThrough)
{
    ShallowStem first(16.5, 875.0, 20.0, 3000.0);
    addDoor(first.cleanup, first.stem, 43.75, 87.5);
    ShallowStem both(16.5, 875.0, 20.0, 3000.0);
    addDoor(both.cleanup, both.stem, 43.75, 87.5);
    addDoor(both.cleanup, both.stem, 350.0, 87.5);
    EXPECT_NEAR(enclosedHoles(both.cleanup.scene(), {both.bar, both.stem}),
                enclosedHoles(first.cleanup.scene(), {first.bar, first.stem}), 1.0);
}

namespace {

// With a door added, the walls draw less than they drew without it, and nothing where they drew nothing.
void expectTheDoorCutsButDrawsNothingNew(KalScene& scene, const std::vector<ZyDbObjectId>& walls,
                                         const KalGeProfile& without)
{
    const std::unique_ptr<KalGeProfile> with = unitedLayers(scene, walls);
    ASSERT_NE(with, nullptr);
    EXPECT_LT(with->area(), without.area() - 100.0) << "the door cuts nothing";
    Hosk::ErrorStatus status = Hosk::eOk;
    const std::unique_ptr<KalGeProfile> beyond = with->subtractProfile(without, 1e-6, &status);
    EXPECT_EQ(status, Hosk::eOk);
    EXPECT_LT(beyond != nullptr ? beyond->area() : 0.0, 1.0);
}

} // namespace

// A door in one wall of a joint of two where the other's layers run on into it, as in a bar beside a wall leaving it
// at a shallow angle, or in that wall where it lies over the bar's layers. The wall with the door draws nothing
// between its jambs, and the other's layers, cut back at the joint against it, left the doorway enclosed: 30,400
// mm2 with a door 300 wide 100 from the joint in a curved bar whose middle lies 100 off its chord, 23,723 in a
// straight bar; in the wall over the bar, where the bar's insulation is cut back along the wall's block, 6,064 in a
// door 262.5 wide and 462 in one 20 wide. The other wall's layers fill the doorway, each along its own strip, within
// the ground the two walls draw without the door and off the wall's other layers: no hole is left, nothing is drawn
// beyond that ground, and nothing twice (the wall's block, its closing at the joint running over the insulation's
// strip, was drawn under the insulation's fill too: 1,277 mm2 at 20 degrees by a door 300 wide in the curved bar).
TEST(KalWallPlanOpenings, TheOtherWallsLayersFillADoorwayTheyRunInto)
{
    struct Case {
        double angle;
        double length;
        double sag;    // of a curved wall's middle to the left of its chord
        double barSag; // of a curved bar's middle
        bool inBar;    // the door stands in the bar, else in the wall leaving it
        double along;
        double width;
    };
    const Case cases[] = {
        {12.0, 1500.0, 0.0, 100.0, true, 3100.0, 300.0}, {12.0, 1500.0, 0.0, -100.0, true, 3300.0, 300.0},
        {12.0, 1500.0, 0.0, 0.0, true, 3100.0, 300.0},   {20.0, 1500.0, 0.0, 0.0, true, 3300.0, 300.0},
        {20.0, 1500.0, 0.0, 100.0, true, 3300.0, 300.0}, {12.0, 875.0, 0.0, 0.0, false, 43.75, 262.5},
        {16.5, 400.0, 0.0, 0.0, false, 10.0, 20.0},      {16.5, 1500.0, -150.0, 0.0, false, 600.0, 450.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees, sag " << c.sag << ", bar's sag " << c.barSag
                                        << ", door at " << c.along << (c.inBar ? " in the bar" : " in the wall"));
        ShallowStem tee(c.angle, c.length, c.sag, 3000.0, c.barSag);
        KalScene& scene = tee.cleanup.scene();
        const std::unique_ptr<KalGeProfile> without = unitedLayers(scene, {tee.bar, tee.stem});
        ASSERT_NE(without, nullptr);
        const double twice = drawnTwice(scene, {tee.bar, tee.stem});
        addDoor(tee.cleanup, c.inBar ? tee.bar : tee.stem, c.along, c.width);
        EXPECT_LT(enclosedHoles(scene, {tee.bar, tee.stem}), 1.0);
        EXPECT_LT(drawnTwice(scene, {tee.bar, tee.stem}), twice + 1.0);
        expectTheDoorCutsButDrawsNothingNew(scene, {tee.bar, tee.stem}, *without);
    }
}

// The same beside a third wall, or a third and a fourth, leaving the joint of the bar and the wall at a shallow angle:
// the joint was left out, and the doorway enclosed. With a stud partition leaving the bar's other face at -90
// degrees and a door 300 wide 100 from the joint in the straight bar, 30,400 mm2 (the same with a block at -135
// and a stud at 150 degrees beside it; 53,152 with the stud at -60 and the wall at 20 degrees, where both could
// fill the doorway's corner by the joint); with a plastered block at -90 degrees 39,389, its layers reaching the
// doorway beside the wall's; 32,155 in the bar curved 100 off its chord, the wall at 20 degrees, a cavity at -60
// beside it; with the door 300 wide 50 along the wall instead, 9,472 beside a cavity at -60 and 6,354 beside a block
// at 150 degrees in the curved bar. The walls that could fill the doorway do, within the bar's thickness, where they
// ran on into it without the door: where two of them could fill the same ground, the one whose end at the joint
// points more nearly towards it takes it, and neither fills what the other's layers draw. So no hole is left beyond
// the slivers the joint has without the door, nothing is drawn beyond what the walls draw without it, and nothing
// twice: a block at 150 degrees whose layers reach the doorway from the bar's face, or a cavity at -135 degrees
// whose layers run on there beyond the bar's thickness, as the joint is cleaned with the door. Where a second wall
// at the joint has a door too, the joint is cleaned round both, and the walls' layers there no longer tell what
// they would draw without them: the doorway is left as it is (filled, a stud at -135 degrees with a door 400 along
// it closed the bar's doorway, door 300 wide 200 before the joint, round a hole of 11,343 mm2).
TEST(KalWallPlanOpenings, BesideAThirdWallTheWallsFillADoorwayTheyRunInto)
{
    using Layers = std::vector<KalCleanupScene::Layer>;
    const Layers cavity = {{-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}};
    const Layers block = {{100.0, 12.5, 1200}, {-100.0, 200.0, 300}, {-112.5, 12.5, 1200}};
    const Layers stud = {{37.5, 12.5, 1200}, {-37.5, 75.0, 500}, {-50.0, 12.5, 1200}};
    struct Beside {
        const Layers* layers;
        double angle;
    };
    struct Case {
        double angle;
        double barSag;
        std::vector<Beside> others;
        bool inBar;
        double along;
        double besideAlong = 0.0; // of a door in the first wall beside too, when not 0
    };
    const Case cases[] = {
        {12.0, 0.0, {{&stud, -90.0}}, true, 3100.0},
        {20.0, 0.0, {{&stud, -60.0}}, true, 3100.0},
        {12.0, 0.0, {{&block, -135.0}, {&stud, 150.0}}, true, 3100.0},
        {12.0, 0.0, {{&block, -90.0}}, true, 3100.0},
        {20.0, 100.0, {{&cavity, -60.0}}, true, 3100.0},
        {12.0, 0.0, {{&cavity, -60.0}}, false, 50.0},
        {12.0, 100.0, {{&block, 150.0}}, false, 50.0},
        {12.0, 0.0, {{&block, 150.0}}, true, 3000.0},
        {12.0, 0.0, {{&cavity, -135.0}}, true, 2800.0},
        {12.0, 0.0, {{&stud, -135.0}}, true, 2800.0, 400.0},
    };
    const double width = 300.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees, bar's sag " << c.barSag << ", " << c.others.size() + 2
                                        << " walls, the first beside at " << c.others.front().angle << ", door at "
                                        << c.along << (c.inBar ? " in the bar" : " in the wall") << ", one at "
                                        << c.besideAlong << " beside");
        ShallowStem tee(c.angle, 1500.0, 0.0, 3000.0, c.barSag);
        std::vector<ZyDbObjectId> walls = {tee.bar, tee.stem};
        for (const Beside& other : c.others) {
            const double radians = other.angle * std::numbers::pi / 180.0;
            const ZyGePoint3d start(0.0, c.barSag, 0.0);
            walls.push_back(tee.cleanup.wall(tee.cleanup.layeredStyle(*other.layers), start,
                                             start + ZyGeVector3d(std::cos(radians), std::sin(radians), 0.0) * 1500.0));
        }
        tee.cleanup.cleanup();
        KalScene& scene = tee.cleanup.scene();
        const std::unique_ptr<KalGeProfile> without = unitedLayers(scene, walls);
        ASSERT_NE(without, nullptr);
        const double holes = enclosedHoles(scene, walls);
        const double twice = drawnTwice(scene, walls);
        addDoor(tee.cleanup, c.inBar ? tee.bar : tee.stem, c.along, width);
        if (c.besideAlong != 0.0) {
            addDoor(tee.cleanup, walls[2], c.besideAlong, width);
        }
        EXPECT_LT(enclosedHoles(scene, walls), holes + 1.0);
        EXPECT_LT(drawnTwice(scene, walls), twice + 1.0);
        expectTheDoorCutsButDrawsNothingNew(scene, walls, *without);
    }
}

// A wall with a door of its own by a joint of two, where the other wall has a door over the joint that this wall's
// layers fill. The plan is asked with the wall open for write, as an edit asks it: the wall's own openings were
// then read by opening it again, which fails, so the fill ran through its own doorway too (89,996 mm2 of a
// perpendicular wall's layers between its jambs 100 to 400 from the joint, a bar's door 0 to 300 from it; 89,851
// with the wall at 12 degrees and its door 10 to 310 from the joint, the bar's 50 to 350). The fill stays out of
// the wall's own doorway.
TEST(KalWallPlanOpenings, AWallsOwnDoorwayStaysOpenWhereItFillsTheOthers)
{
    struct Case {
        double angle;
        double along; // of the wall's own door
        double barAlong;
    };
    const Case cases[] = {{90.0, 100.0, 3000.0}, {12.0, 10.0, 3050.0}, {20.0, 100.0, 3100.0}};
    const double width = 300.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees, its door at " << c.along);
        ShallowStem tee(c.angle, 1500.0, 0.0, 3000.0);
        addDoor(tee.cleanup, tee.bar, c.barAlong, width);
        addDoor(tee.cleanup, tee.stem, c.along, width);
        const double radians = c.angle * std::numbers::pi / 180.0;
        const ZyGeVector3d way(std::cos(radians), std::sin(radians), 0.0);
        const KalGeProfile jambs =
            KalWallPlanMeasures::strip(ZyGePoint3d::kOrigin + way * (c.along + 1.0),
                                       ZyGePoint3d::kOrigin + way * (c.along + width - 1.0), -600.0, 600.0);
        EXPECT_LT(drawnWithin(drawnLayers(tee.cleanup.scene(), {tee.stem}), jambs), 1.0);
        EXPECT_LT(enclosedHoles(tee.cleanup.scene(), {tee.bar, tee.stem}), 1.0);
    }
}

// A door lower than half the wall's height, which the plan at 42 cuts but the graph, taking a wall's openings at the
// middle of its height, does not record. The other wall's layers took no notice of it and left the doorway
// enclosed, as before they filled doorways at all: 30,400 mm2 with a door 50 high, 300 wide, 100 from the joint in
// a bar beside a wall leaving it at 12 degrees, straight or curved 100 off its chord; 5,948 with one 450 wide, 75
// from the joint, in the wall. Such a door is filled like any other.
TEST(KalWallPlanOpenings, ADoorwayLowerThanHalfTheWallIsFilledToo)
{
    struct Case {
        double barSag;
        bool inBar;
        double along;
        double width;
    };
    const Case cases[] = {{0.0, true, 3100.0, 300.0}, {100.0, true, 3100.0, 300.0}, {0.0, false, 75.0, 450.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bar's sag " << c.barSag << ", door at " << c.along
                                        << (c.inBar ? " in the bar" : " in the wall"));
        ShallowStem tee(12.0, 1500.0, 0.0, 3000.0, c.barSag);
        KalScene& scene = tee.cleanup.scene();
        const std::unique_ptr<KalGeProfile> without = unitedLayers(scene, {tee.bar, tee.stem});
        ASSERT_NE(without, nullptr);
        addDoor(tee.cleanup, c.inBar ? tee.bar : tee.stem, c.along, c.width, 50.0);
        EXPECT_LT(enclosedHoles(scene, {tee.bar, tee.stem}), 1.0);
        expectTheDoorCutsButDrawsNothingNew(scene, {tee.bar, tee.stem}, *without);
    }
}

// The same low door changes what the wall beside it draws at the heights that cut it, so a plan kept from one
// height answers for no other: a plan of the wall kept at 80, where the door is not cut, was shown again at 42 with
// the doorway enclosed, and one kept at 42 was shown at 80 with the fill.
TEST(KalWallPlanOpenings, APlanKeptBesideALowDoorHoldsOnlyAtItsOwnHeight)
{
    struct Case {
        bool inBar;
        double along;
        double width;
    };
    const Case cases[] = {{true, 3100.0, 300.0}, {false, 75.0, 450.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "door at " << c.along << (c.inBar ? " in the bar" : " in the wall"));
        ShallowStem tee(12.0, 1500.0, 0.0, 3000.0);
        addDoor(tee.cleanup, c.inBar ? tee.bar : tee.stem, c.along, c.width, 50.0);
        const ZyDbObjectId beside = c.inBar ? tee.stem : tee.bar;
        KalWallPlanSwitches kept = displaySwitches();
        kept.cacheResult = true;
        tee.cleanup.scene().edit<KalDbWall>(beside, [&](KalDbWall& wall) {
            KalImpWall& imp = *wall.wallImp();
            const auto area = [&](double elevation) {
                KalWallPlanSection plan;
                EXPECT_EQ(imp.getWallPlanView(plan, elevation, elevation, kept, nullptr, nullptr), Hosk::eOk);
                return totalArea(plan);
            };
            const double cut = area(42.0);
            const double whole = area(80.0);
            ASSERT_GT(std::fabs(cut - whole), 100.0) << "the door changes nothing beside it";
            for (const double first : {42.0, 80.0}) {
                imp.graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
                static_cast<void>(area(first));
                EXPECT_NEAR(area(42.0), cut, 1.0) << "after a plan at " << first;
                EXPECT_NEAR(area(80.0), whole, 1.0) << "after a plan at " << first;
            }
        });
    }
}

// The wall with the door may be open for write elsewhere, as it is while it is edited, when the wall beside it is
// drawn. Its openings were read by opening it again for read, which fails, and the wall beside drew as though there
// were none: 72,019 mm2 less where a door 300 wide, 80 high, 100 from the joint in the bar left the wall beside at
// 12 degrees its fill, 11,749 where one 450 wide, 50 high, 75 along that wall did the bar's.
TEST(KalWallPlanOpenings, AWallBesideADoorDrawsTheSameWhileTheDoorsWallIsHeldForWrite)
{
    struct Case {
        bool inBar;
        double along;
        double width;
        double height;
    };
    const Case cases[] = {{true, 3100.0, 300.0, 80.0}, {false, 75.0, 450.0, 50.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "door at " << c.along << (c.inBar ? " in the bar" : " in the wall"));
        ShallowStem tee(12.0, 1500.0, 0.0, 3000.0);
        const ZyDbObjectId holder = c.inBar ? tee.bar : tee.stem;
        const ZyDbObjectId beside = c.inBar ? tee.stem : tee.bar;
        addDoor(tee.cleanup, holder, c.along, c.width, c.height);
        const double closed = totalArea(*planAt(tee.cleanup.scene(), beside, 42.0));
        const ZyDbObjectPointer<KalDbWall> held(holder, ZyDb::kForWrite);
        ASSERT_EQ(held.openStatus(), Hosk::eOk);
        EXPECT_NEAR(totalArea(*planAt(tee.cleanup.scene(), beside, 42.0)), closed, 1.0);
    }
}

// At an acute corner of a straight cavity wall and a curved one drawn into the corner on its other face, each layer
// meets its like in a tip of its own, and the ground between the tips is drawn by neither wall. A door in the
// straight wall 200 to 600 from the corner, all of it under the curved wall's strip, leaves the curved wall's layers
// filling the doorway only where the corner is drawn without the door: filled along their whole strips, they would
// draw 62,306 mm2 between the tips.
TEST(KalWallPlanOpenings, ADoorByAnAcuteCornerIsFilledOnlyWhereTheCornerIsDrawn)
{
    KalCleanupScene cleanup;
    const ZyDbObjectId cavity =
        cleanup.layeredStyle({{-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}});
    const ZyDbObjectId mirrored =
        cleanup.layeredStyle({{0.0, 102.5, 700}, {102.5, 100.0, 800}, {202.5, 100.0, 300}, {302.5, 12.5, 1200}});
    const ZyDbObjectId straight = cleanup.wall(cavity, {1500, 0, 0}, {0, 0, 0});
    const double radians = 30.0 * std::numbers::pi / 180.0;
    const ZyGeVector3d along(std::cos(radians), std::sin(radians), 0.0);
    const ZyGeVector3d left(-along.y, along.x, 0.0);
    const ZyGePoint3d far = ZyGePoint3d::kOrigin + along * 1500.0;
    const ZyGeCircArc3d arc(far, ZyGePoint3d::kOrigin + along * 750.0 - left * 30.0, ZyGePoint3d::kOrigin);
    const ZyDbObjectId curved =
        cleanup.wall(mirrored, far, ZyGePoint3d::kOrigin, 0.0, KalImpWall::kDefaultBaseHeight,
                     [&](KalDbWall& wall) { EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk); });
    cleanup.cleanup();
    const std::unique_ptr<KalGeProfile> without = unitedLayers(cleanup.scene(), {straight, curved});
    ASSERT_NE(without, nullptr);
    addDoor(cleanup, straight, 900.0, 400.0);
    const std::unique_ptr<KalGeProfile> with = unitedLayers(cleanup.scene(), {straight, curved});
    ASSERT_NE(with, nullptr);
    Hosk::ErrorStatus status = Hosk::eOk;
    const std::unique_ptr<KalGeProfile> beyond = with->subtractProfile(*without, 1e-6, &status);
    EXPECT_EQ(status, Hosk::eOk);
    EXPECT_LT(beyond != nullptr ? beyond->area() : 0.0, 1.0);
    EXPECT_LT(enclosedHoles(cleanup.scene(), {straight, curved}), 1.0);
}

namespace {

// What a curved wall's layers draw in its own doorways: between the jambs of each interval its openings cut, which
// stand along the cut vectors through the circle at their angles, a mm inside each.
double drawnInOwnDoorways(KalScene& scene, ZyDbObjectId curved)
{
    ZyGeDoubleArray jambs;
    std::vector<ZyGeVector2d> vectors;
    ZyGeMatrix3d ecs;
    double radius = 0.0;
    {
        std::vector<ZyDbObjectId> endcapIds;
        const auto wall = scene.read<KalDbWall>(curved);
        const auto style = scene.read<KalDbWallStyle>(wall->styleId());
        wall->wallImp()->getOpeningCutParams(jambs, vectors, endcapIds, 42.0, *style.object(),
                                             wall->wallImp()->getEcsInverse(), false, true, true, false, false, 42.0);
        wall->wallImp()->getEcs(ecs);
        radius = dynamic_cast<const KalImpWallArc&>(*wall->wallImp()).radius();
    }
    EXPECT_GE(jambs.length(), 2) << "no opening cuts the wall";
    const auto onWall = [&](double at) {
        return ZyGePoint3d(radius * std::sin(at), radius - radius * std::cos(at), 0.0).transformBy(ecs);
    };
    const std::vector<KalGeProfile> layers = drawnLayers(scene, {curved});
    double drawn = 0.0;
    for (int index = 0; index + 1 < jambs.length(); index += 2) {
        const ZyGeVector2d& vector = vectors.at(static_cast<std::size_t>(index));
        const ZyGeVector3d along = ZyGeVector3d(vector.x, vector.y, 0.0).transformBy(ecs).normal();
        ZyGeVector3d across(-along.y, along.x, 0.0);
        const ZyGePoint3d first = onWall(jambs[index]);
        const double span = across.dotProduct(onWall(jambs[index + 1]) - first);
        EXPECT_GT(std::fabs(span), 50.0);
        if (span < 0.0) {
            across = -across;
        }
        drawn +=
            drawnWithin(layers, KalWallPlanMeasures::strip(first + across * 1.0,
                                                           first + across * (std::fabs(span) - 1.0), -600.0, 600.0));
    }
    return drawn;
}

} // namespace

// A door in a curved cavity wall drawn out of the corner of an L with a straight cavity wall, near the corner. Its
// jambs stand along the door, and beside one of them a layer's outer face, cut back at the corner, starts beyond
// the jamb, in the doorway. That face met no jamb's cut and was split where it came closest to it, so the piece
// kept a sliver of it and ran the layer past the jamb into its own doorway: at 90 degrees, the arc's middle 200 off
// its chord, a door 400 wide 200 along it, the brick ran 1,740 mm2 into the doorway, 1,582 of them under the
// straight wall's fill; at 160 degrees, drawn into the corner, a door at the corner, 3,419 beside both jambs. Each
// piece closes on its jamb, and the wall draws nothing in its doorway.
TEST(KalWallPlanOpenings, ACurvedWallsFaceCutBackPastAJambLeavesTheDoorway)
{
    struct Case {
        double angle;
        bool drawnIn; // into the corner, on its other face
        double along;
    };
    const Case cases[] = {{90.0, false, 200.0}, {160.0, true, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees" << (c.drawnIn ? ", drawn in" : ""));
        KalCleanupScene cleanup;
        const ZyDbObjectId cavity = cleanup.layeredStyle(
            {{-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}});
        const ZyDbObjectId mirrored =
            cleanup.layeredStyle({{0.0, 102.5, 700}, {102.5, 100.0, 800}, {202.5, 100.0, 300}, {302.5, 12.5, 1200}});
        const ZyDbObjectId straight = cleanup.wall(cavity, {1500, 0, 0}, {0, 0, 0});
        const double radians = c.angle * std::numbers::pi / 180.0;
        const ZyGeVector3d way(std::cos(radians), std::sin(radians), 0.0);
        const ZyGeVector3d left(-way.y, way.x, 0.0);
        const ZyGePoint3d far = ZyGePoint3d::kOrigin + way * 1500.0;
        const ZyGePoint3d middle = ZyGePoint3d::kOrigin + way * 750.0 + left * 200.0;
        const ZyGeCircArc3d arc = c.drawnIn ? ZyGeCircArc3d(far, middle, ZyGePoint3d::kOrigin)
                                            : ZyGeCircArc3d(ZyGePoint3d::kOrigin, middle, far);
        const ZyDbObjectId curved =
            cleanup.wall(c.drawnIn ? mirrored : cavity, c.drawnIn ? far : ZyGePoint3d::kOrigin,
                         c.drawnIn ? ZyGePoint3d::kOrigin : far, 0.0, KalImpWall::kDefaultBaseHeight,
                         [&](KalDbWall& wall) { EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk); });
        cleanup.cleanup();
        addDoor(cleanup, curved, c.along, 400.0);
        EXPECT_LT(drawnInOwnDoorways(cleanup.scene(), curved), 1.0);
        EXPECT_LT(drawnTwice(cleanup.scene(), {straight, curved}), 1.0);
    }
}

// Two doors in a curved cavity wall drawn out of a cavity bar at a shallow angle, its middle 20 mm off its chord:
// the block's closing at the joint, followed from the face that ends between the doors, runs back out across the
// near door's far jamb round a corner of the bar's layers before it crosses the far door's jamb. The piece between
// the doors followed it round that corner, into the near doorway, where the bar's layers fill it: 403 mm2 drawn
// twice at 12 degrees, 1500 long, doors at 600 and 825, 150 wide; 482 at 20 degrees, 875 long, doors at 350 and
// 481.25, 87.5 wide. The piece follows the jamb between the closing's crossings.
TEST(KalWallPlanOpenings, BetweenTwoDoorsACurvedWallsClosingKeepsOutOfTheNearDoorway)
{
    struct Case {
        double angle;
        double length;
        double first;
        double second;
        double width;
    };
    const Case cases[] = {{12.0, 1500.0, 600.0, 825.0, 150.0}, {20.0, 875.0, 350.0, 481.25, 87.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees, " << c.length << " long");
        ShallowStem tee(c.angle, c.length, 20.0, 3000.0);
        const double holes = enclosedHoles(tee.cleanup.scene(), {tee.bar, tee.stem});
        addDoor(tee.cleanup, tee.stem, c.first, c.width);
        addDoor(tee.cleanup, tee.stem, c.second, c.width);
        EXPECT_LT(drawnInOwnDoorways(tee.cleanup.scene(), tee.stem), 1.0);
        EXPECT_LT(drawnTwice(tee.cleanup.scene(), {tee.bar, tee.stem}), 1.0);
        EXPECT_LT(enclosedHoles(tee.cleanup.scene(), {tee.bar, tee.stem}), holes + 1.0);
    }
}

// A door in a curved cavity wall that leaves a cavity bar into the bar's layers, at 20 degrees, 1500 long, its middle
// 150 mm right of its chord, the door 300 along it. The wall is cleaned up in two sections, and the block's closing
// at the joint between them runs out across the door's near jamb to a corner at (519.8,-122.2) in the doorway and
// back. The piece beside the jamb drew that closing whole: 7,249 mm2 in the doorway with a door 450 wide, drawn again
// by the bar's fill; and where the bar is made before the wall, the piece before it, cut back along the same closing,
// left a hole of 3,592 in the bar's brick (3,159 with a door 150 wide; none the other way round). The closing follows
// the jamb between its crossings.
TEST(KalWallPlanOpenings, AClosingAtAJointRunningOutAcrossAJambFollowsIt)
{
    for (const double width : {450.0, 150.0}) {
        SCOPED_TRACE(testing::Message() << "a door " << width << " wide");
        ShallowStem tee(20.0, 1500.0, -150.0, 3000.0);
        const double holes = enclosedHoles(tee.cleanup.scene(), {tee.bar, tee.stem});
        addDoor(tee.cleanup, tee.stem, 300.0, width);
        EXPECT_LT(drawnInOwnDoorways(tee.cleanup.scene(), tee.stem), 1.0);
        EXPECT_LT(drawnTwice(tee.cleanup.scene(), {tee.bar, tee.stem}), 1.0);
        EXPECT_LT(enclosedHoles(tee.cleanup.scene(), {tee.bar, tee.stem}), holes + 1.0);
    }
}

// A jamb's cap (0,0)-(3,3)-(0,6) with a return offset of -3 reaches 3 past the jamb: the piece before the opening
// keeps its length and the cap's point, 9, stands in the opening. So in a straight wall and in a quarter arc drawn
// either way; in the arcs the jamb's cut had flattened the point to a square end.
TEST(KalWallPlanOpenings, AJambsCapReachingIntoTheOpeningKeepsItsPoint)
{
    const double quarter = std::numbers::pi / 2.0;
    const ZyGeCircArc3d arcs[] = {
        ZyGeCircArc3d(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, 0.0, quarter),
        ZyGeCircArc3d(ZyGePoint3d::kOrigin, -ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, 0.0, quarter),
    };
    for (int shape = 0; shape < 3; ++shape) {
        SCOPED_TRACE(testing::Message() << (shape == 0 ? "straight" : shape == 1 ? "anticlockwise" : "clockwise"));
        KalScene scene;
        const ZyDbObjectId wallId =
            shape == 0 ? styledWall(scene, ZyGePoint3d(0, 0, 0), ZyGePoint3d(120, 0, 0))
                       : scene.addWith<KalDbWall>([&](KalDbWall& created) {
                             EXPECT_EQ(created.set(arcs[shape - 1], ZyGeVector3d::kZAxis), Hosk::eOk);
                             EXPECT_EQ(created.setBaseHeight(kWallHeight), Hosk::eOk);
                             EXPECT_EQ(created.setStyleId(KalDictWallStyle::getStandardWallStyle(scene.database())),
                                       Hosk::eOk);
                         });
        const ZyDbObjectId opening = anchoredOpening(scene, wallId, 42.0, 24.0, 36.0, 48.0);
        scene.edit<KalDbAnchorOpeningBaseToWall>(anchorOf(scene, opening), [&](KalDbAnchorOpeningBaseToWall& anchor) {
            EXPECT_EQ(anchor.setOpeningEndcapStyleId(pointedStartJambStyle(scene, -3.0)), Hosk::eOk);
        });
        const double square = totalArea(*planAt(scene, wallId, 42.0, displaySwitches(false)));
        EXPECT_NEAR(totalArea(*planAt(scene, wallId, 42.0)) - square, 9.0, 0.5);
    }
}

namespace {

struct CurvedL {
    ZyDbObjectId curved;
    ZyDbObjectId straight;
};

// A quarter arc of radius 100 from (100,0) to (0,100), of the standard style, out of the end of a straight wall 100
// long of the same style leaving the corner at (100,0) the given degrees from the arc, and an opening 36 wide the given
// distance along the arc taking the opening endcap style made by capStyle. The arc is taken out and put back, so that
// the joint is cleaned with the opening in place.
CurvedL curvedLWithOpening(KalCleanupScene& cleanup, double corner, double along,
                           const std::function<ZyDbObjectId(KalScene&)>& capStyle)
{
    const ZyDbObjectId standard = KalDictWallStyle::getStandardWallStyle(cleanup.scene().database());
    const ZyGeCircArc3d arc(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, 0.0,
                            std::numbers::pi / 2.0);
    const ZyDbObjectId curved =
        cleanup.wall(standard, {100, 0, 0}, {0, 100, 0}, 0.0, kWallHeight,
                     [&](KalDbWall& wall) { EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk); });
    // Out of the corner at (100,0), where the arc runs along +y.
    const double away = (90.0 - corner) * std::numbers::pi / 180.0;
    const ZyDbObjectId straight = cleanup.wall(standard, {100.0 + 100.0 * std::cos(away), 100.0 * std::sin(away), 0},
                                               {100, 0, 0}, 0.0, kWallHeight);
    cleanup.cleanup();
    const ZyDbObjectId opening = anchoredOpening(cleanup.scene(), curved, along, 0.0, 36.0, 80.0);
    cleanup.scene().edit<KalDbAnchorOpeningBaseToWall>(
        anchorOf(cleanup.scene(), opening), [&](KalDbAnchorOpeningBaseToWall& anchor) {
            EXPECT_EQ(anchor.setOpeningEndcapStyleId(capStyle(cleanup.scene())), Hosk::eOk);
        });
    cleanup.remove(curved);
    cleanup.add(curved);
    cleanup.cleanup();
    return {curved, straight};
}

} // namespace

// A quarter arc of radius 100 from (100,0), of the standard style, drawn out of the end of a straight wall from
// (200,0) in an L, an opening 36 wide 2 or 2.5 along it, its start jamb taking the cap (0,0)-(3,3)-(0,6). The arc's
// inner face, cut back at the corner, ends short of the jamb, so the cap was laid askew between the two faces' ends,
// out into the opening and over the straight wall's end: 0.27 and 0.52 mm2 drawn twice. Laid askew, the cap is kept
// to the piece's side of the jamb, as the straight wall's is, and nothing is drawn twice.
TEST(KalWallPlanOpenings, AJambsCapLaidAskewByACornerKeepsToItsJamb)
{
    for (const double along : {2.0, 2.5}) {
        SCOPED_TRACE(testing::Message() << "the opening " << along << " along");
        KalCleanupScene cleanup;
        const auto [curved, straight] =
            curvedLWithOpening(cleanup, 90.0, along, [](KalScene& scene) { return pointedStartJambStyle(scene); });
        EXPECT_LT(drawnTwice(cleanup.scene(), {straight, curved}), 0.01);
    }
}

// The same quarter arc out of a straight wall's end, the straight wall leaving the corner at 90 or 120 degrees to the
// arc, an opening 36 wide just by the corner, its start jamb taking the cap (0,0)-(3,3)-(0,6) with a return offset of
// 0 or 2. The arc's inner face, cut back at the corner, runs less than the cap's 3 (or 5 with the return) along to the
// jamb, so the cap does not fit the piece, and the piece closes as with endcaps off, as a straight wall's does there.
// The piece was measured along its baseline instead, so the cap was laid askew between the faces' ends: at 90 degrees
// 2 along, -1.90 mm2 against the plain closing (with the return, 7.45, reaching into the opening unclipped, 1.72 drawn
// twice with the straight wall); at 120 degrees 0.5 along, 4.1 and 0.15 drawn twice.
TEST(KalWallPlanOpenings, AJambsCapThatDoesNotFitAPieceCutBackByACornerIsLeftOut)
{
    struct Row {
        double corner; // degrees between the walls
        double returnOffset;
        double along;
    };
    for (const Row& row : {Row{90.0, 0.0, 2.0}, Row{90.0, 2.0, 2.0}, Row{120.0, 0.0, 0.5}}) {
        SCOPED_TRACE(testing::Message() << "at " << row.corner << " degrees, return " << row.returnOffset
                                        << ", the opening " << row.along << " along");
        KalCleanupScene cleanup;
        const auto [curved, straight] = curvedLWithOpening(cleanup, row.corner, row.along, [&](KalScene& scene) {
            return pointedStartJambStyle(scene, row.returnOffset);
        });
        const double plain = totalArea(*planAt(cleanup.scene(), curved, 42.0, displaySwitches(false)));
        EXPECT_NEAR(totalArea(*planAt(cleanup.scene(), curved, 42.0)), plain, 0.01);
        EXPECT_LT(drawnTwice(cleanup.scene(), {straight, curved}), 0.01);
        // The inner face leaves the cap no room at all, and a cap left out for that is not told, as a straight leg's
        // is not, though the piece runs on along the baseline.
        const std::wstring doNotFit = QuintorApp::sStringFromResource(kEndcapsDoNotFitTitle, 0).c_str();
        const std::vector<const KalDbEntityWarningData*> warnings = cleanup.scene().read<KalDbWall>(curved)->warnings();
        EXPECT_TRUE(std::none_of(warnings.begin(), warnings.end(), [&](const KalDbEntityWarningData* warning) {
            return warning->texts.front() == doNotFit;
        }));
    }
}

// The same L at 90 degrees, the opening 36 wide 5.4, 5.6 or 6 along the arc. The opening stands on the tangent at its
// middle, so its jambs run parallel to the radius there, and the start jamb's line crosses the faces 6.10 apart: the
// cap, scaled to that, reaches 3.05 square to the jamb. The arc's inner face, of radius 103, starts at the corner on
// the straight wall's face, (102.96, 3), which lies 2.95, 3.16 and 3.56 from the jamb's line: at 5.6 and 6 the cap
// fits and takes out of the piece what it takes at the opening's end jamb, its mirror image, as a straight leg's cap
// does from 6 along. The piece was measured along the baseline from the inner face's start to the jamb, less than
// 3.05 at both, so the cap was left out.
TEST(KalWallPlanOpenings, AJambsCapByACornerIsDrawnWhereItFitsSquareToItsJamb)
{
    const auto capTakesOut = [](double along, bool startJamb, bool endJamb) {
        KalCleanupScene cleanup;
        const auto [curved, straight] = curvedLWithOpening(
            cleanup, 90.0, along, [&](KalScene& scene) { return pointedJambsStyle(scene, 0.0, startJamb, endJamb); });
        EXPECT_LT(drawnTwice(cleanup.scene(), {straight, curved}), 0.01);
        EXPECT_LT(enclosedHoles(cleanup.scene(), {straight, curved}), 0.01);
        return totalArea(*planAt(cleanup.scene(), curved, 42.0, displaySwitches(false))) -
               totalArea(*planAt(cleanup.scene(), curved, 42.0));
    };
    for (const auto& [along, fits] : {std::pair{5.4, false}, std::pair{5.6, true}, std::pair{6.0, true}}) {
        SCOPED_TRACE(testing::Message() << "the opening " << along << " along");
        const double atEndJamb = capTakesOut(along, false, true);
        EXPECT_GT(atEndJamb, 9.0);
        EXPECT_NEAR(capTakesOut(along, true, false), fits ? atEndJamb : 0.0, 0.01);
    }
}

// A lone arc of radius 30, 90 long from (30,0), of the standard style, an opening 36 wide from 40 along it, its end
// jamb taking the cap (0,0)-(3,3)-(0,6) with a return offset of 2. The jamb's line, parallel to the radius at the
// opening's middle, crosses the faces 7.53 apart, so the cap with its return reaches (3 + 2) * 7.53 / 6 = 6.28 square
// to it; the arc's inner face, of radius 27, turns away and its end at the wall's end lies only 5.64 from the jamb's
// line. The cap does not fit the piece, which closes plainly, as without endcaps. Measured along the baseline, 14
// long, the piece had room, and the cap was laid askew between the faces' ends, its point off the jamb: 14.0 mm2 less
// than the plain closing. Without the return the cap reaches 3.77 and still fits.
TEST(KalWallPlanOpenings, AJambsCapLongerThanATightlyCurvedPieceReachesIsLeftOut)
{
    for (const double returnOffset : {2.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << "return " << returnOffset);
        KalScene scene;
        const double turn = 3.0;
        const ZyGeCircArc3d arc(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 30.0, 0.0, turn);
        const ZyDbObjectId wallId = scene.addWith<KalDbWall>([&](KalDbWall& created) {
            EXPECT_EQ(created.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(created.setBaseHeight(kWallHeight), Hosk::eOk);
            EXPECT_EQ(created.setStyleId(KalDictWallStyle::getStandardWallStyle(scene.database())), Hosk::eOk);
        });
        const ZyDbObjectId opening = anchoredOpening(scene, wallId, 40.0, 0.0, 36.0, 80.0);
        scene.edit<KalDbAnchorOpeningBaseToWall>(anchorOf(scene, opening), [&](KalDbAnchorOpeningBaseToWall& anchor) {
            EXPECT_EQ(anchor.setOpeningEndcapStyleId(pointedJambsStyle(scene, returnOffset, false, true)), Hosk::eOk);
        });
        const double plain = totalArea(*planAt(scene, wallId, 42.0, displaySwitches(false)));
        const double capped = totalArea(*planAt(scene, wallId, 42.0));
        if (returnOffset > 0.0) {
            EXPECT_NEAR(capped, plain, 0.01);
        } else {
            EXPECT_GT(plain - capped, 9.0);
        }
    }
}
