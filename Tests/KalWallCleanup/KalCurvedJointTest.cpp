// A curved wall meeting straight walls: where the layers of a cavity wall meet at the corners and where a wall
// ends on a curved one or a curved one on a straight one, and that the walls' outlines neither overlap nor
// leave a gap there.
#include "KalCleanupScene.h"
#include "KalCrossingWarnings.h"
#include "KalProfilePictures.h"

#include "Display/KalDbEntityWarningData.h"
#include "KalWallCustomGeometry/KalWallMergeInfo.h"
#include "KalWallPlan/KalWallPlanStrings.h"
#include "Profiles/KalGeRing.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Four layers on the right of the baseline: plaster, block, insulation and brick, 315 in all.
const std::vector<KalCleanupScene::Layer> kCavityLayers = {
    {-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}};

// The same layers on the other side of the baseline, as a wall drawn from its other end has them where they stay.
std::vector<KalCleanupScene::Layer> theOtherWayRound(const std::vector<KalCleanupScene::Layer>& layers)
{
    std::vector<KalCleanupScene::Layer> turned;
    for (const KalCleanupScene::Layer& layer : layers) {
        turned.push_back({-(layer.edgeOffset + layer.width), layer.width, layer.priority});
    }
    return turned;
}

} // namespace

TEST(KalCurvedJoint, ABayMeetsStraightWallsOnTheTangentsOfItsFaces)
{
    // The bay runs anticlockwise from (0,7000) through (-1200,3500) to (0,0): centre (4504.1667, 3500), radius
    // 5704.1667; its layers lie outside the arc. Each face of the bay goes on beyond its ends along its
    // tangent, and meets the straight wall's face of the same offset w, at y = 7000 + w in the north and
    // y = -w in the south. The north tangent at offset w starts at the centre + (R + w) * (-4504.1667, 3500) / R
    // and runs along (3500, 4504.1667) / R; the south corners are its mirror image in y = 3500.
    KalCleanupScene cleanup;
    const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
    const ZyDbObjectId south = cleanup.wall(cavity, {0, 0, 0}, {10000, 0, 0});
    const ZyDbObjectId north = cleanup.wall(cavity, {10000, 7000, 0}, {0, 7000, 0});
    const ZyDbObjectId bay =
        cleanup.wall(cavity, {0, 7000, 0}, {0, 0, 0}, 0.0, KalImpWall::kDefaultBaseHeight, [](KalDbWall& wall) {
            const ZyGeCircArc3d arc(ZyGePoint3d(0, 7000, 0), ZyGePoint3d(-1200, 3500, 0), ZyGePoint3d(0, 0, 0));
            EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
        });
    cleanup.cleanup();

    struct Corner {
        double offset;
        double x;
    };
    const Corner corners[] = {{12.5, -6.1170}, {112.5, -55.0532}, {212.5, -103.9894}, {315.0, -154.1489}};
    for (const Corner& corner : corners) {
        for (const auto& [straight, y] : {std::pair{north, 7000.0 + corner.offset}, std::pair{south, -corner.offset}}) {
            const ZyGePoint2d point(corner.x, y);
            EXPECT_TRUE(cleanup.planHasVertexAt(straight, point)) << corner.offset << " at " << y;
            EXPECT_TRUE(cleanup.planHasVertexAt(bay, point)) << corner.offset << " at " << y;
        }
    }
    // The three walls' layers neither overlap nor leave anything out at the corners.
    const double sum = cleanup.planArea(south) + cleanup.planArea(north) + cleanup.planArea(bay);
    EXPECT_NEAR(cleanup.unitedArea({south, north, bay}), sum, 1e-3);
}

namespace {

// Boards on a stud, centred on the baseline, 100 in all.
const std::vector<KalCleanupScene::Layer> kStudLayers = {{37.5, 12.5, 1200}, {-37.5, 75.0, 500}, {-50.0, 12.5, 1200}};

// The curved wall runs anticlockwise through these points about (1425, 1500), radius 2175, its layers outside
// the arc: the plaster on the concave side, the brick on the convex side.
const ZyGePoint3d kArcStart(3000, 0, 0);
const ZyGePoint3d kArcMiddle(3600, 1500, 0);
const ZyGePoint3d kArcEnd(3000, 3000, 0);

ZyGePoint3d polar(const ZyGePoint3d& from, double degrees, double length)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return from + ZyGeVector3d(std::cos(radians), std::sin(radians), 0.0) * length;
}

struct WallLine {
    const std::vector<KalCleanupScene::Layer>* layers;
    ZyGePoint3d start;
    ZyGePoint3d end;
    bool curved = false;
};

struct Tee {
    const char* name;
    WallLine bar;
    WallLine stem;
};

// The layers united, with the sum of their areas: the two agree where no layer overlaps another.
std::pair<double, std::unique_ptr<KalGeProfile>> unitedLayers(const std::vector<KalGeProfile>& layers)
{
    double sum = 0.0;
    std::unique_ptr<KalGeProfile> united;
    for (const KalGeProfile& layer : layers) {
        sum += layer.area();
        KalWallPlanMeasures::unite(united, layer);
    }
    return {sum, std::move(united)};
}

// A corner of cavity walls made in the given order and placed: a from (0,0) to (3000,0) (0 in the order), b from
// bStart to bEnd, ending on c close to the corner (1), the curved c, given already placed (2), and, where given, d
// going on from c's far end (3). The ids come back in the order of making, and c's apart.
struct CurvedCorner {
    ZyGePoint3d bStart;
    ZyGePoint3d bEnd;
    ZyGeCircArc3d placedC;
    std::optional<std::pair<ZyGePoint3d, ZyGePoint3d>> d;
};
struct CurvedCornerWalls {
    std::vector<ZyDbObjectId> walls;
    ZyDbObjectId c;
};
CurvedCornerWalls makeCurvedCorner(KalCleanupScene& cleanup, ZyDbObjectId style, const CurvedCorner& corner,
                                   const std::vector<int>& order, const ZyGeMatrix3d& placement)
{
    const auto at = [&](ZyGePoint3d point) { return point.transformBy(placement); };
    CurvedCornerWalls made;
    for (const int wall : order) {
        if (wall == 0) {
            made.walls.push_back(cleanup.wall(style, at({0, 0, 0}), at({3000, 0, 0})));
        } else if (wall == 1) {
            made.walls.push_back(cleanup.wall(style, at(corner.bStart), at(corner.bEnd)));
        } else if (wall == 2) {
            const ZyGeCircArc3d& arc = corner.placedC;
            made.c = cleanup.wall(style, arc.startPoint(), arc.endPoint(), 0.0, KalImpWall::kDefaultBaseHeight,
                                  [&](KalDbWall& wall) { EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk); });
            made.walls.push_back(made.c);
        } else {
            made.walls.push_back(cleanup.wall(style, at(corner.d->first), at(corner.d->second)));
        }
    }
    return made;
}

// What the united layers leave enclosed.
double enclosedArea(const KalGeProfile& united)
{
    double enclosed = 0.0;
    for (const auto& ring : united.rings()) {
        if (!ring->isCounterClockwise()) {
            enclosed -= ring->area();
        }
    }
    return enclosed;
}

// After the cleanup, c draws all four of its layers and no more than alone, and the walls together draw nothing twice
// and enclose no hole.
void expectCurvedWallWholeAmongTheOthers(KalCleanupScene& cleanup, const std::vector<ZyDbObjectId>& walls,
                                         ZyDbObjectId c, double alone)
{
    const std::vector<KalGeProfile> layers = KalWallPlanMeasures::layersInWorld(cleanup.scene(), {c});
    const auto drawn =
        std::count_if(layers.begin(), layers.end(), [](const KalGeProfile& layer) { return layer.area() > 1.0; });
    EXPECT_EQ(drawn, 4);
    const auto [own, ownUnited] = unitedLayers(layers);
    EXPECT_LE(own, alone + 1.0);
    const auto [sum, united] = unitedLayers(KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls));
    ASSERT_NE(united, nullptr);
    EXPECT_NEAR(united->area(), sum, 1.0) << "drawn twice";
    EXPECT_LE(enclosedArea(*united), 1.0);
}
} // namespace

TEST(KalCurvedJoint, AWallEndingOnACurvedWallMeetsItsLayersWithoutOverlapOrGap)
{
    // Each layer of the stem runs to the face of the bar that it meets: where the bar is curved, to that face's
    // arc, beyond the piece of the bar that it was cut against, and not to the arc's tangent there. Where
    // layers of the two walls meet in a point off the stem's layer, the stem's layers of lower priority give
    // way to it. Each layer stays a simple ring, no two overlap, and the two walls close up without a hole.
    const WallLine arc{&kCavityLayers, kArcStart, kArcEnd, true};
    // Drawn clockwise, with its layers inside the arc: the plaster on the convex side.
    const WallLine reversed{&kCavityLayers, kArcEnd, kArcStart, true};
    const Tee tees[] = {
        {"cavity wall on the brick side", arc, {&kCavityLayers, kArcMiddle, {5000, 1500, 0}}},
        {"cavity wall on the plaster side", arc, {&kCavityLayers, kArcMiddle, {1500, 1500, 0}}},
        {"cavity wall at 60 degrees on the brick side", arc, {&kCavityLayers, kArcMiddle, polar(kArcMiddle, 30, 1400)}},
        {"cavity wall at 60 degrees on the plaster side",
         arc,
         {&kCavityLayers, kArcMiddle, polar(kArcMiddle, 150, 1400)}},
        {"stud partition on the brick side", arc, {&kStudLayers, kArcMiddle, {5000, 1500, 0}}},
        {"stud partition on the plaster side", arc, {&kStudLayers, kArcMiddle, {1500, 1500, 0}}},
        {"curved wall on a straight wall's plaster", {&kCavityLayers, {6000, 3000, 0}, {0, 3000, 0}}, arc},
        {"curved wall through a straight wall's layers", {&kCavityLayers, {0, 3000, 0}, {6000, 3000, 0}}, arc},
        {"cavity wall on the brick side, drawn towards it", arc, {&kCavityLayers, {5000, 1500, 0}, kArcMiddle}},
        {"cavity wall on the plaster side of the curved wall drawn the other way",
         reversed,
         {&kCavityLayers, kArcMiddle, {5000, 1500, 0}}},
        {"cavity wall on the brick side of the curved wall drawn the other way",
         reversed,
         {&kCavityLayers, kArcMiddle, {1500, 1500, 0}}},
        {"straight cavity wall through a straight wall's layers",
         {&kCavityLayers, {3600, 0, 0}, {3600, 3000, 0}},
         {&kCavityLayers, kArcMiddle, {5000, 1500, 0}}},
    };
    for (const Tee& tee : tees) {
        SCOPED_TRACE(tee.name);
        KalCleanupScene cleanup;
        std::vector<ZyDbObjectId> walls;
        for (const WallLine* line : {&tee.bar, &tee.stem}) {
            const ZyDbObjectId style = cleanup.layeredStyle(*line->layers);
            walls.push_back(
                cleanup.wall(style, line->start, line->end, 0.0, KalImpWall::kDefaultBaseHeight, [&](KalDbWall& wall) {
                    if (line->curved) {
                        const ZyGeCircArc3d bent(line->start, kArcMiddle, line->end);
                        EXPECT_EQ(wall.set(bent, ZyGeVector3d::kZAxis), Hosk::eOk);
                    }
                }));
        }
        cleanup.cleanup();

        std::vector<KalGeProfile> layers = KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls);
        KalShapeTest::writePicture(std::string("curved-tee-") + tee.name, [&](KalStreamHosk& stream) {
            // Each wall's layers in red, green, blue and black, in the order of their outlines.
            const ZyGiColor colours[] = {{200, 0, 0}, {0, 150, 0}, {0, 0, 220}, {0, 0, 0}};
            for (std::size_t index = 0; index < layers.size(); ++index) {
                stream.pushColor(colours[index % std::size(colours)]);
                layers[index].streamAsCurves(stream);
                static_cast<void>(stream.popProperties());
            }
        });

        double sum = 0.0;
        auto united = std::make_unique<KalGeProfile>();
        for (std::size_t first = 0; first < layers.size(); ++first) {
            sum += layers[first].area();
            Hosk::ErrorStatus status = Hosk::eOk;
            united = united->unionWith(layers[first], KalWallPlanMeasures::kUnionTolerance, &status);
            ASSERT_EQ(status, Hosk::eOk);
            for (std::size_t second = first + 1; second < layers.size(); ++second) {
                const std::unique_ptr<KalGeProfile> shared =
                    layers[first].intersectWith(layers[second], KalWallPlanMeasures::kUnionTolerance, &status);
                ASSERT_EQ(status, Hosk::eOk);
                EXPECT_NEAR(shared == nullptr ? 0.0 : shared->area(), 0.0,
                            1e-6 * std::min(layers[first].area(), layers[second].area()))
                    << "layers " << first << " and " << second;
            }
        }
        EXPECT_NEAR(united->area(), sum, 1e-6 * sum);
        // One outline round both walls, with no hole between them.
        EXPECT_EQ(united->rings().size(), 1u);
    }
}

TEST(KalCurvedJoint, AWallMeetingATightCurvedWallWithItsLayersInsideTheArcSharesNoLayerWithIt)
{
    // A half circle of a cavity wall drawn clockwise from (-R,0) through (0,R) to (R,0), its layers inside the
    // arc, so that its brick's inner face has radius R - 315. A cavity wall ending at (0,R) and running down
    // into the circle is as wide as that, so its brick, on its far side, reaches the curved wall's brick where
    // that face curves away steeply; the group's common point of the bricks then lies beside the stem's brick.
    // Each layer stays a simple ring, no two layers overlap, and the two walls close up without a hole.
    // Where the bricks' common point lies off the curved wall's circle, its piece beyond the joint, running on
    // along that circle past its end, gives way to the piece closed on the straight way to that point. Below a radius
    // of 600 the curved brick's inner face is tighter than the straight wall is wide: the straight wall's outer brick
    // face passes it by and runs on across the curved wall's layers beside the joint, and the straight wall, ending
    // there or made later, gives way to the curved wall's layers. At 250 the curved brick's inner face lies past the
    // circle's centre. Such a straight wall's faces end where they leave the curved wall's outer face, not on
    // the tangent at the joint beyond it.
    struct Scene {
        const char* name;
        double radius;
        bool through;       // the straight wall crosses the curved one instead of ending on it
        bool outwards;      // the straight wall ends on the curved wall's outer face
        bool straightFirst; // the straight wall is made before the curved one
    };
    const Scene scenes[] = {
        {"T from inside at 850", 850.0, false, false, false},
        {"T from inside at 700", 700.0, false, false, false},
        {"T from inside at 650", 650.0, false, false, false},
        {"T from inside at 600", 600.0, false, false, false},
        {"T from inside at 400", 400.0, false, false, false},
        {"T from inside at 400, the straight wall made first", 400.0, false, false, true},
        {"X at 700", 700.0, true, false, false},
        {"X at 600", 600.0, true, false, false},
        {"X at 400, the straight wall made first", 400.0, true, false, true},
        {"T from outside at 500", 500.0, false, true, false},
        {"T from outside at 400", 400.0, false, true, false},
        {"T from outside at 250", 250.0, false, true, false},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        const double r = scene.radius;
        KalCleanupScene cleanup;
        const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
        std::vector<ZyDbObjectId> walls;
        const auto addCurved = [&]() {
            walls.push_back(
                cleanup.wall(cavity, {-r, 0, 0}, {r, 0, 0}, 0.0, KalImpWall::kDefaultBaseHeight, [&](KalDbWall& wall) {
                    const ZyGeCircArc3d arc(ZyGePoint3d(-r, 0, 0), ZyGePoint3d(0, r, 0), ZyGePoint3d(r, 0, 0));
                    EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
                }));
        };
        if (!scene.straightFirst) {
            addCurved();
        }
        const ZyGePoint3d top(0, r, 0);
        if (scene.through) {
            walls.push_back(cleanup.wall(cavity, {0, -2000, 0}, {0, r + 2000, 0}));
        } else {
            walls.push_back(cleanup.wall(cavity, top, {0, scene.outwards ? r + 2000 : -2000, 0}));
        }
        if (scene.straightFirst) {
            addCurved();
        }
        cleanup.cleanup();

        const std::vector<KalGeProfile> layers = KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls);
        KalShapeTest::writePicture(std::string("tight-curve-") + scene.name, [&](KalStreamHosk& stream) {
            const ZyGiColor colours[] = {{200, 0, 0}, {0, 150, 0}, {0, 0, 220}, {0, 0, 0}};
            for (std::size_t index = 0; index < layers.size(); ++index) {
                stream.pushColor(colours[index % std::size(colours)]);
                layers[index].streamAsCurves(stream);
                static_cast<void>(stream.popProperties());
            }
        });
        // The pieces of one wall's layer on either side of the joint do not overlap either.
        double sum = 0.0;
        std::unique_ptr<KalGeProfile> united;
        for (std::size_t first = 0; first < layers.size(); ++first) {
            sum += layers[first].area();
            KalWallPlanMeasures::unite(united, layers[first]);
            for (std::size_t second = first + 1; second < layers.size(); ++second) {
                Hosk::ErrorStatus status = Hosk::eOk;
                const std::unique_ptr<KalGeProfile> shared =
                    layers[first].intersectWith(layers[second], KalWallPlanMeasures::kUnionTolerance, &status);
                ASSERT_EQ(status, Hosk::eOk);
                EXPECT_NEAR(shared == nullptr ? 0.0 : shared->area(), 0.0,
                            1e-6 * std::min(layers[first].area(), layers[second].area()))
                    << "layers " << first << " and " << second;
            }
        }
        ASSERT_NE(united, nullptr);
        EXPECT_NEAR(united->area(), sum, 1e-6 * sum);
        ASSERT_EQ(united->rings().size(), 1u);
        EXPECT_TRUE(united->rings().front()->isCounterClockwise());
        // A straight wall ending inside the circle stays within the curved wall's outer face.
        if (!scene.through && !scene.outwards) {
            const std::size_t first = scene.straightFirst ? 0 : kCavityLayers.size();
            for (std::size_t index = first; index < first + kCavityLayers.size(); ++index) {
                for (const auto& ring : layers[index].rings()) {
                    for (int segment = 0; segment < ring->count(); ++segment) {
                        const ZyGePoint2d point = ring->segmentAt(segment)->startPoint();
                        EXPECT_TRUE(point.y <= 1e-9 || point.asVector().length() <= r + 1e-6)
                            << "layer " << index << " at " << point.x << ", " << point.y;
                    }
                }
            }
        }
    }
}

TEST(KalCurvedJoint, APartitionLeavingACurvedWallAtAFewDegreesGivesWayWhereItRunsBackIntoIt)
{
    // The curved cavity wall of radius 2175 runs from (0,0) through (1500,-600) to (3000,0), its plaster on the
    // concave side. A stud partition leaves it from the point nearest (1000,-500) across the circle: at 150
    // degrees its board on the curved wall's side runs at about 5 degrees to the curved wall's plaster, leaves
    // the circle and comes back to it 1034 along, short of the curved wall's free end at (0,0), and runs on
    // across the plaster there; the partition's baseline leaves the circle only beyond that end, so no joint
    // lies there. The partition gives way to the curved wall's layers of its own priority where they overlap.
    // The lens of room between the board and the plaster stays open. At 160 degrees the partition crosses
    // the curved wall. The outline drawn round the partition does not give way where its layers do.
    for (const double degrees : {150.0, 160.0}) {
        SCOPED_TRACE(degrees);
        KalCleanupScene cleanup;
        const ZyGeCircArc3d arc(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1500, -600, 0), ZyGePoint3d(3000, 0, 0));
        const ZyDbObjectId curved = cleanup.wall(
            cleanup.layeredStyle(kCavityLayers), {0, 0, 0}, {3000, 0, 0}, 0.0, KalImpWall::kDefaultBaseHeight,
            [&](KalDbWall& wall) { EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk); });
        const ZyGePoint3d start = arc.evalPoint(arc.paramOf(ZyGePoint3d(1000, -500, 0)));
        const ZyDbObjectId partition =
            cleanup.wall(cleanup.layeredStyle(kStudLayers), start, polar(start, degrees, 2000));
        cleanup.cleanup();

        const std::vector<KalGeProfile> layers =
            KalWallPlanMeasures::layersInWorld(cleanup.scene(), {curved, partition});
        const auto [sum, united] = unitedLayers(layers);
        ASSERT_NE(united, nullptr);
        EXPECT_NEAR(united->area(), sum, 1e-6 * sum);
        EXPECT_NEAR(KalWallPlanMeasures::outlineOffLayers(cleanup.scene(), partition), 0.0, 1e-2);
    }
}

TEST(KalCurvedJoint, AWallLeavingAWideCurvedWallAtAShallowAngleAwayFromItsLayersLeavesNoHole)
{
    // A half circle of a cavity wall through (0,R), and a cavity wall leaving it there a few degrees off its tangent.
    // Drawn anticlockwise from (R,0) to (-R,0), the curved wall has its layers outside the arc; drawn clockwise,
    // inside. Leaving into the circle with the layers outside, the straight wall's outer brick face meets the curved
    // wall's inner face only behind the joint, farther than either face's extension reaches, so that no search cuts the
    // two; they still meet, and the straight wall's layers close through the joint as usual, on the curved wall's inner
    // face, with no hole beside them. Leaving it outwards, the straight wall's faces meet the curved wall's faces on
    // the other side of the joint only farther round the circle than their extensions follow it: such faces are cut
    // there, so that the curved wall's brick and insulation end at the joint along one slant and leave no wedge between
    // them. The curved wall's layers are then closed through the cuts near the joint, not through points pulled out
    // round the circle, whose ways would run across the layers beside them; where such a point lies just beyond a
    // layer's face, the layer closes where the way to it crosses that face. A straight wall leaving into the circle is
    // too short to reach it again. The half circle may also be drawn from its other end, its layers the other way round
    // so that they lie where they did, and the wall leaving it may be curved: a curved wall leaving it so, on the side
    // of its layers, pulls a layer's point out round the circle as a straight one does.
    struct Scene {
        double radius;
        bool layersInside;
        double degrees; // the leaving wall's direction at the joint, from the tangent there towards (R,0)
        double length;
        double leavingRadius = 0.0; // of a curved leaving wall, turning anticlockwise where positive
        bool drawnBack = false;
    };
    const Scene scenes[] = {{5000.0, false, -20.0, 1500.0}, {5000.0, false, -10.0, 1500.0},
                            {10000.0, false, -5.0, 1500.0}, {10000.0, false, 10.0, 3000.0},
                            {10000.0, false, 15.0, 3000.0}, {20000.0, false, 5.0, 3000.0},
                            {10000.0, true, 160.0, 3000.0}, {10000.0, true, 165.0, 3000.0},
                            {15000.0, true, 168.0, 3000.0}, {3000.0, true, 155.0, 3000.0},
                            {5000.0, true, 160.0, 3000.0},  {4000.0, true, 160.0, 3000.0},
                            {5000.0, true, 162.0, 3000.0},  {7000.0, true, 165.0, 3000.0},
                            {15000.0, true, 165.0, 3000.0}, {5000.0, false, 10.0, 2792.5, -8000.0, true}};
    const std::vector<KalCleanupScene::Layer> otherWayRound = theOtherWayRound(kCavityLayers);
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(testing::Message() << "radius " << scene.radius
                                        << (scene.layersInside ? ", layers inside, " : ", layers outside, ")
                                        << scene.degrees << " degrees, leaving radius " << scene.leavingRadius
                                        << (scene.drawnBack ? ", drawn back" : ""));
        const double r = scene.radius;
        const double side = scene.layersInside ? -1.0 : 1.0;
        const double from = scene.drawnBack ? -side : side;
        KalCleanupScene cleanup;
        const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
        const ZyDbObjectId curvedStyle = scene.drawnBack ? cleanup.layeredStyle(otherWayRound) : cavity;
        const auto arcWall = [&](ZyDbObjectId style, const ZyGeCircArc3d& arc) {
            return cleanup.wall(style, arc.startPoint(), arc.endPoint(), 0.0, KalImpWall::kDefaultBaseHeight,
                                [&](KalDbWall& wall) { EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk); });
        };
        const ZyDbObjectId curved =
            arcWall(curvedStyle,
                    ZyGeCircArc3d(ZyGePoint3d(from * r, 0, 0), ZyGePoint3d(0, r, 0), ZyGePoint3d(-from * r, 0, 0)));
        const ZyGePoint3d top(0, r, 0);
        ZyDbObjectId leaving;
        if (scene.leavingRadius == 0.0) {
            leaving = cleanup.wall(cavity, top, polar(top, scene.degrees, scene.length));
        } else {
            const double turn = scene.leavingRadius > 0.0 ? 1.0 : -1.0;
            const double radius = std::fabs(scene.leavingRadius);
            const ZyGePoint3d centre = polar(top, scene.degrees + 90.0 * turn, radius);
            const double start = scene.degrees - 90.0 * turn;
            const double sweep = scene.length / radius * 180.0 / std::numbers::pi * turn;
            leaving = arcWall(cavity, ZyGeCircArc3d(top, polar(centre, start + sweep / 2.0, radius),
                                                    polar(centre, start + sweep, radius)));
        }
        cleanup.cleanup();

        const std::vector<KalGeProfile> layers = KalWallPlanMeasures::layersInWorld(cleanup.scene(), {curved, leaving});
        const auto [sum, united] = unitedLayers(layers);
        ASSERT_NE(united, nullptr);
        EXPECT_NEAR(united->area(), sum, 1e-6 * sum);
        // One outline round both walls, with no hole between them.
        EXPECT_EQ(united->rings().size(), 1u);
    }
}

TEST(KalCurvedJoint, AWallAtAFewDegreesToACurvedWallLeavesEachLayerSimple)
{
    // A half circle of a cavity wall from (-R,0) through (0,R) to (R,0), and a cavity wall meeting it at (0,R) a
    // few degrees off its tangent: ending there and running into the circle, or crossing it there and again
    // farther round. Drawn clockwise, the curved wall has its layers inside the arc; where the straight wall's
    // layers cross its block so nearly along it, the way from the block's inner face to the joint crosses the
    // block's own outer face before that face ends, and the block's piece closes there, touching its own face:
    // the block keeps both loops as rings of their own. Drawn anticlockwise, its layers outside the arc, the
    // block's closing runs on past its inner face's end and back, and the sliver between runs the other way
    // round; the block takes it as the region its ring winds about. Each layer's rings stay simple, nothing is
    // drawn twice and nothing goes missing; with the layers outside, the straight wall, running on across the
    // circle, encloses a lens of room between itself and the curved wall.
    struct Scene {
        double radius;
        bool layersInside;
        bool through;   // the straight wall crosses the curved one instead of ending on it
        double degrees; // the straight wall's direction, from the tangent at the joint
        std::size_t rings;
    };
    const Scene scenes[] = {
        {2000.0, true, false, 190.0, 1},  {2000.0, true, false, 200.0, 1}, {5000.0, true, false, 185.0, 1},
        {2000.0, true, true, 165.0, 1},   {5000.0, true, true, 170.0, 1},  {10000.0, true, true, 175.0, 1},
        {7000.0, true, true, 175.0, 1},   {7000.0, true, false, 185.0, 1}, {2000.0, false, false, 340.0, 2},
        {3000.0, false, false, 350.0, 2}, {5000.0, false, false, 355.0, 2}};
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(testing::Message() << "radius " << scene.radius
                                        << (scene.layersInside ? ", layers inside" : ", layers outside")
                                        << (scene.through ? ", crossing at " : ", at ") << scene.degrees << " degrees");
        const double r = scene.radius;
        const double side = scene.layersInside ? -1.0 : 1.0;
        KalCleanupScene cleanup;
        const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
        const ZyDbObjectId curved = cleanup.wall(
            cavity, {side * r, 0, 0}, {-side * r, 0, 0}, 0.0, KalImpWall::kDefaultBaseHeight, [&](KalDbWall& wall) {
                const ZyGeCircArc3d arc(ZyGePoint3d(side * r, 0, 0), ZyGePoint3d(0, r, 0),
                                        ZyGePoint3d(-side * r, 0, 0));
                EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
            });
        const ZyGePoint3d top(0, r, 0);
        const ZyDbObjectId straight = scene.through ? cleanup.wall(cavity, polar(top, scene.degrees + 180.0, 3000),
                                                                   polar(top, scene.degrees, 3000))
                                                    : cleanup.wall(cavity, top, polar(top, scene.degrees, 1500));
        cleanup.cleanup();

        // Each layer's rings are checked simple as they are placed.
        const std::vector<KalGeProfile> layers =
            KalWallPlanMeasures::layersInWorld(cleanup.scene(), {curved, straight});
        const auto [sum, united] = unitedLayers(layers);
        ASSERT_NE(united, nullptr);
        EXPECT_NEAR(united->area(), sum, 1e-3);
        EXPECT_EQ(united->rings().size(), scene.rings);
    }
}

TEST(KalCurvedJoint, ACurvedWallDrawnFromItsOtherEndGivesTheSamePlan)
{
    // A half circle of a cavity wall through (0,R) and a cavity wall crossing it there, or ending there, a few degrees
    // off its tangent, or a curved wall leaving it there. The half circle is drawn anticlockwise with the layers on one
    // side, and then clockwise with its layers the other way round, so that every layer lies where it lay: the same
    // walls, and each layer's plan must be the same, with nothing drawn twice. A curved wall's widths to the left and
    // right of its way keep their signs whichever way it runs, so that a cut on a face's extension counts as past its
    // end alike both ways round, and a crossing wall lying over a short piece of it between two crossings gives way to
    // it both ways round. At R 3,000 a straight wall at 12 degrees to the tangent crosses the circle again 1,247 along,
    // and its piece between the two crossings must not be drawn over the curved wall's.
    struct Scene {
        double radius;
        bool layersInside;
        int kind; // 0: a straight wall crossing; 1: a straight wall ending, into the circle; 2: a curved wall ending
        double degrees;             // the other wall's direction at (0,R), from the tangent there towards (-R,0)
        double leavingRadius = 0.0; // of a curved wall ending there, turning anticlockwise where positive
    };
    const Scene scenes[] = {{3000.0, false, 0, 168.0},         {3000.0, false, 0, 165.0},
                            {5000.0, false, 0, 162.0},         {3000.0, true, 1, 168.0},
                            {15000.0, true, 0, 5.0},           {10000.0, true, 2, 5.0, -3000.0},
                            {20000.0, false, 2, 175.0, 8000.0}};
    const std::vector<KalCleanupScene::Layer> otherWayRound = theOtherWayRound(kCavityLayers);
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(testing::Message() << "radius " << scene.radius
                                        << (scene.layersInside ? ", layers inside, " : ", layers outside, ")
                                        << (scene.kind == 0   ? "crossing"
                                            : scene.kind == 1 ? "ending"
                                                              : "curved")
                                        << " at " << scene.degrees << " degrees");
        const double r = scene.radius;
        const double side = scene.layersInside ? -1.0 : 1.0;
        std::vector<std::vector<KalGeProfile>> plans;
        for (const bool clockwise : {false, true}) {
            KalCleanupScene cleanup;
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            const auto arcWall = [&](ZyDbObjectId style, const ZyGeCircArc3d& arc) {
                return cleanup.wall(
                    style, arc.startPoint(), arc.endPoint(), 0.0, KalImpWall::kDefaultBaseHeight,
                    [&](KalDbWall& wall) { EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk); });
            };
            // Drawn anticlockwise from (R,0), the layers lie outside the arc; from (-R,0), inside.
            const double from = clockwise ? -side : side;
            const ZyDbObjectId curved =
                arcWall(clockwise ? cleanup.layeredStyle(otherWayRound) : cavity,
                        ZyGeCircArc3d(ZyGePoint3d(from * r, 0, 0), ZyGePoint3d(0, r, 0), ZyGePoint3d(-from * r, 0, 0)));
            const ZyGePoint3d top(0, r, 0);
            ZyDbObjectId other;
            if (scene.kind == 0) {
                other = cleanup.wall(cavity, polar(top, scene.degrees + 180.0, 3000), polar(top, scene.degrees, 3000));
            } else if (scene.kind == 1) {
                other = cleanup.wall(cavity, top, polar(top, scene.degrees + 180.0, 1500));
            } else {
                // Turning by 20 degrees over its length.
                const double turn = scene.leavingRadius > 0.0 ? 1.0 : -1.0;
                const double radius = std::fabs(scene.leavingRadius);
                const ZyGePoint3d centre = polar(top, scene.degrees + 90.0 * turn, radius);
                const double start = scene.degrees - 90.0 * turn;
                other = arcWall(cavity, ZyGeCircArc3d(top, polar(centre, start + 10.0 * turn, radius),
                                                      polar(centre, start + 20.0 * turn, radius)));
            }
            cleanup.cleanup();
            plans.push_back(KalWallPlanMeasures::layersInWorld(cleanup.scene(), {curved, other}));
            const auto [sum, united] = unitedLayers(plans.back());
            ASSERT_NE(united, nullptr);
            EXPECT_NEAR(united->area(), sum, 1e-6 * sum) << (clockwise ? "clockwise" : "anticlockwise");
        }
        // The plan gives a wall's layers in the order of their offsets across it, so the curved wall's come the other
        // way round when it is drawn clockwise.
        const std::size_t curvedLayers = kCavityLayers.size();
        ASSERT_EQ(plans[0].size(), plans[1].size());
        for (std::size_t index = 0; index < plans[0].size(); ++index) {
            const std::size_t twin = index < curvedLayers ? curvedLayers - 1 - index : index;
            const std::unique_ptr<KalGeProfile> lost =
                plans[0][index].subtractProfile(plans[1][twin], KalWallPlanMeasures::kUnionTolerance);
            const std::unique_ptr<KalGeProfile> gained =
                plans[1][twin].subtractProfile(plans[0][index], KalWallPlanMeasures::kUnionTolerance);
            const double differs = (lost != nullptr ? lost->area() : 0.0) + (gained != nullptr ? gained->area() : 0.0);
            EXPECT_NEAR(differs, 0.0, 1e-6 * plans[0][index].area()) << "layer " << index;
        }
    }
}

TEST(KalCurvedJoint, AWallAtAFewDegreesToACurvedWallWarnsOfNoComponentWhereEachIsDrawn)
{
    // A cavity wall of radius R, its layers outside the arc, runs anticlockwise over the joint with its tangent along x
    // there; a straight cavity wall leaves the joint outside the circle or into it. A layer of the curved wall's piece
    // may close into a ring that crosses itself; where the ring is mended along its two arcs, or the neighbours' cuts
    // take the stray loop away, every layer is drawn once and the wall is not told that a component is not closed. The
    // warning is told only for an outline that is still broken when drawn. The outline drawn round the wall, and the
    // wall's own plan without its neighbours that the lines below the cut are judged by, are not cut as the layers are,
    // and a stray loop that stays in them must not tell the wall of a broken component either, also with the straight
    // wall inside the circle. The outline takes the stronger neighbours from the layers and must keep whole the pieces
    // of the curved wall's layers where their arcs run nearly along the neighbour's faces, as at R 10,000 and -10
    // degrees.
    const std::vector<KalCleanupScene::Layer> centred = {
        {145.0, 12.5, 1200}, {45.0, 100.0, 300}, {-55.0, 100.0, 800}, {-157.5, 102.5, 700}};
    struct Scene {
        const std::vector<KalCleanupScene::Layer>* layers;
        double radius;
        double degrees; // the straight wall's direction, anticlockwise from the tangent
        // Both walls drawn the other way: the curved wall clockwise, the straight wall into the joint.
        bool drawnBack = false;
    };
    const Scene scenes[] = {
        {&kCavityLayers, 600.0, 10.0},    {&kCavityLayers, 3000.0, 10.0}, {&kCavityLayers, 10000.0, 10.0},
        {&kCavityLayers, 600.0, -10.0},   {&kCavityLayers, 600.0, -45.0}, {&kCavityLayers, 3000.0, -10.0},
        {&kCavityLayers, 10000.0, -10.0}, {&centred, 600.0, 90.0},        {&centred, 600.0, -90.0},
        {&centred, 600.0, -10.0, true},   {&centred, 3000.0, 10.0},       {&centred, 3000.0, -45.0}};
    const std::wstring notClosed = warningTitle(kComponentNotClosedTitle);
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(testing::Message() << (scene.layers == &centred ? "centred" : "one-sided") << " cavity, radius "
                                        << scene.radius << ", at " << scene.degrees << " degrees"
                                        << (scene.drawnBack ? ", drawn back" : ""));
        const double r = scene.radius;
        const double span = std::min(1.4, 3000.0 / r);
        const ZyGePoint3d centre(0.0, -r, 0.0);
        const auto onArc = [&](double radians) { return polar(centre, 90.0 + radians * 180.0 / std::numbers::pi, r); };
        KalCleanupScene cleanup;
        const ZyDbObjectId style = cleanup.layeredStyle(*scene.layers);
        const ZyGePoint3d from = onArc(scene.drawnBack ? span : -span);
        const ZyGePoint3d to = onArc(scene.drawnBack ? -span : span);
        const ZyDbObjectId curved =
            cleanup.wall(style, from, to, 0.0, KalImpWall::kDefaultBaseHeight, [&](KalDbWall& wall) {
                EXPECT_EQ(wall.set(ZyGeCircArc3d(from, onArc(0.0), to), ZyGeVector3d::kZAxis), Hosk::eOk);
            });
        const double length = scene.degrees > 0.0 ? 3000.0 : std::min(3000.0, 0.9 * r);
        const ZyGePoint3d far = polar({0, 0, 0}, scene.degrees, length);
        const ZyDbObjectId straight =
            scene.drawnBack ? cleanup.wall(style, far, {0, 0, 0}) : cleanup.wall(style, {0, 0, 0}, far);
        cleanup.cleanup();

        const auto [sum, united] =
            unitedLayers(KalWallPlanMeasures::layersInWorld(cleanup.scene(), {curved, straight}));
        ASSERT_NE(united, nullptr);
        EXPECT_NEAR(united->area(), sum, 1e-3);
        // Each wall's outline as the plan display asks for it, which goes round its layers, and its own plan
        // without its neighbours.
        for (const ZyDbObjectId id : {curved, straight}) {
            EXPECT_NEAR(KalWallPlanMeasures::outlineOffLayers(cleanup.scene(), id), 0.0, 1e-2)
                << (id == curved ? "curved wall" : "straight wall");
            auto wall = cleanup.scene().read<KalDbWall>(id);
            KalWallPlanSection own;
            static_cast<void>(wall->wallImp()->getShrinkWrapOwnPlan(own, KalCleanupScene::kCutElevation,
                                                                    KalWallShrinkWrapSwitches()));
            for (const KalDbEntityWarningData* warning : wall->warnings()) {
                EXPECT_NE(warning->texts.front(), notClosed) << (id == curved ? "curved wall" : "straight wall");
            }
        }
    }
}

TEST(KalCurvedJoint, ACurvedTwoLayerWallRunningIntoAnLWithACavityWallLeavesNoHole)
{
    // A straight cavity wall leaves the corner of an L that a two-layer wall, bowed 400 off its chord, runs into, its
    // weak layer outside its strong one. The weak layer runs round the corner to the cavity wall's plaster, and the
    // cavity wall's insulation, of its priority and left at its end line, would lie across the weak layer's curved
    // strip; so the insulation ends where it enters that strip, and no hole is left between them. What stays open is
    // the sliver between the arc and the straight closing of the insulation's end.
    const std::vector<KalCleanupScene::Layer> twoLayers = {{-150.0, 150.0, 300}, {0.0, 50.0, 800}};
    struct Row {
        double degrees;
        double bow;
        double open; // mm2
    };
    const ZyGePoint3d joint(3000, 0, 0);
    for (const Row row : {Row{20.0, -1.0, 1.0}, Row{45.0, -1.0, 1.0}, Row{45.0, 1.0, 402.0}, Row{90.0, 1.0, 39.0}}) {
        for (const bool curvedFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << row.degrees << " degrees, bowed " << row.bow
                                            << (curvedFirst ? ", the curved wall made first" : ""));
            KalCleanupScene cleanup;
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            const ZyDbObjectId two = cleanup.layeredStyle(twoLayers);
            const ZyGePoint3d far = polar(joint, 180.0 - row.degrees, 3000.0);
            const ZyGeVector3d chord = joint - far;
            const ZyGePoint3d middle =
                far + chord * 0.5 + ZyGeVector3d(chord.y, -chord.x, 0.0).normal() * (400.0 * row.bow);
            std::vector<ZyDbObjectId> walls;
            const auto addCurved = [&] {
                walls.push_back(
                    cleanup.wall(two, far, joint, 0.0, KalImpWall::kDefaultBaseHeight, [&](KalDbWall& wall) {
                        EXPECT_EQ(wall.set(ZyGeCircArc3d(far, middle, joint), ZyGeVector3d::kZAxis), Hosk::eOk);
                    }));
            };
            if (curvedFirst) {
                addCurved();
            }
            walls.push_back(cleanup.wall(cavity, joint, {0, 0, 0}));
            if (!curvedFirst) {
                addCurved();
            }
            cleanup.cleanup();
            const auto [sum, united] = unitedLayers(KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls));
            ASSERT_NE(united, nullptr);
            EXPECT_NEAR(united->area(), sum, 1e-3);
            double open = 0.0;
            for (const auto& ring : united->rings()) {
                open += ring->isCounterClockwise() ? 0.0 : std::fabs(ring->area());
            }
            EXPECT_LT(open, row.open);
        }
    }
}

TEST(KalCurvedJoint, ACurvedWallTwistedBetweenTwoJointsIsToldItsComponentIsNotClosed)
{
    // A niche 300 wide, narrower than the cavity walls are deep: two straight walls rise 2,000 from the ends of a
    // curved wall bowed 90 into the niche or out of it. The curved wall's layers on the niche's side are wider than
    // its piece is long: one's two faces cross each other, or its two ends cross. However the neighbours cut such a
    // layer, it is broken, and the wall is told so.
    struct Scene {
        double bow;
        bool drawnBack; // the walls drawn the other way round, which turns their layers into the niche
    };
    for (const Scene scene : {Scene{90.0, false}, Scene{-90.0, true}}) {
        SCOPED_TRACE(testing::Message() << "bowed " << scene.bow << (scene.drawnBack ? ", drawn back" : ""));
        KalCleanupScene cleanup;
        const ZyDbObjectId style = cleanup.layeredStyle(kCavityLayers);
        const ZyGePoint3d left(0, 0, 0);
        const ZyGePoint3d right(300, 0, 0);
        const ZyGePoint3d middle(150, scene.bow, 0);
        const ZyGePoint3d from = scene.drawnBack ? right : left;
        const ZyGePoint3d to = scene.drawnBack ? left : right;
        const ZyGeVector3d up(0, 2000, 0);
        cleanup.wall(style, from + up, from);
        const ZyDbObjectId curved =
            cleanup.wall(style, from, to, 0.0, KalImpWall::kDefaultBaseHeight, [&](KalDbWall& wall) {
                EXPECT_EQ(wall.set(ZyGeCircArc3d(from, middle, to), ZyGeVector3d::kZAxis), Hosk::eOk);
            });
        cleanup.wall(style, to, to + up);
        cleanup.cleanup();
        static_cast<void>(KalWallPlanMeasures::plan(cleanup.scene(), curved));
        const std::vector<const KalDbEntityWarningData*> warnings = cleanup.scene().read<KalDbWall>(curved)->warnings();
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const KalDbEntityWarningData* warning) {
            return warning->texts.front() == warningTitle(kComponentNotClosedTitle);
        }));
    }
}

TEST(KalCurvedJoint, ANicheWhoseLayersCloseAmongCloseCrossingsIsToldNothing)
{
    // A niche 60 wide, the curved wall bowed 90 out of it: its layers are wider than it is long, but among the close
    // crossings of its neighbours each closes into a simple ring, and nothing is drawn twice. The wall's own plan
    // without its neighbours, which the lines below the cut are judged by, closes them with what the neighbours cut, so
    // its faces are not found crossing and the wall is told nothing.
    KalCleanupScene cleanup;
    const ZyDbObjectId style = cleanup.layeredStyle(kCavityLayers);
    const ZyGePoint3d left(0, 0, 0);
    const ZyGePoint3d right(60, 0, 0);
    const ZyGeVector3d up(0, 2000, 0);
    const std::vector<ZyDbObjectId> walls = {
        cleanup.wall(style, left, right, 0.0, KalImpWall::kDefaultBaseHeight,
                     [&](KalDbWall& wall) {
                         EXPECT_EQ(wall.set(ZyGeCircArc3d(left, ZyGePoint3d(30, 90, 0), right), ZyGeVector3d::kZAxis),
                                   Hosk::eOk);
                     }),
        cleanup.wall(style, left + up, left), cleanup.wall(style, right, right + up)};
    cleanup.cleanup();
    const auto [sum, united] = unitedLayers(KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls));
    ASSERT_NE(united, nullptr);
    EXPECT_NEAR(united->area(), sum, 1e-3);
    for (const ZyDbObjectId id : walls) {
        auto wall = cleanup.scene().read<KalDbWall>(id);
        KalWallPlanSection own;
        static_cast<void>(
            wall->wallImp()->getShrinkWrapOwnPlan(own, KalCleanupScene::kCutElevation, KalWallShrinkWrapSwitches()));
        for (const KalDbEntityWarningData* warning : wall->warnings()) {
            EXPECT_NE(warning->texts.front(), warningTitle(kComponentNotClosedTitle));
        }
    }
}

TEST(KalCurvedJoint, AWallEndingAskewOnAThinCurvedWallStopsAtItsFarFace)
{
    // A straight cavity wall, one-sided or centred, ends on a curved stud partition of radius R running on through the
    // joint, outside the circle or inside it, askew: its strip crosses the partition, and its layers that find no
    // partner there stop at the partition's far face, and nothing is drawn twice. The wall's block, which the
    // partition's boards and stud give way to, runs on to the partition's arc across its end, as it runs on to a
    // straight partition's face, leaving no hole between its end and the arc. Where one of its faces ends inside the
    // circle and the other outside, the face from inside meets the arc only where it leaves the circle again; a layer
    // must not run along the arc to there beside its strip, but ends square at its body end.
    const std::vector<KalCleanupScene::Layer> centred = {
        {145.0, 12.5, 1200}, {45.0, 100.0, 300}, {-55.0, 100.0, 800}, {-157.5, 102.5, 700}};
    constexpr double kHalfPartition = 50.0;
    for (const auto* layers : {&kCavityLayers, &centred}) {
        for (const double r : {1500.0, 3000.0, 10000.0}) {
            for (const double side : {1.0, -1.0}) {
                for (const double degrees : {20.0, 30.0, 150.0, 160.0}) {
                    // Inside, a wall so near the circle's tangent that the circle leaves it no room to come clear
                    // of the partition lies along the partition rather than ending on it, and is left as drawn.
                    const double radians = degrees * std::numbers::pi / 180.0;
                    if (side < 0.0 && r * (1.0 - std::fabs(std::cos(radians))) < 400.0) {
                        continue;
                    }
                    SCOPED_TRACE(testing::Message()
                                 << (layers == &centred ? "centred" : "one-sided") << ", radius " << r
                                 << (side > 0.0 ? " outside" : " inside") << ", at " << degrees << " degrees");
                    // The circle passes through the joint with its tangent along x, its centre below.
                    const double span = std::min(1.4, 3000.0 / r);
                    const ZyGePoint3d centre(0.0, -r, 0.0);
                    const auto onArc = [&](double radians) {
                        return polar(centre, 90.0 + radians * 180.0 / std::numbers::pi, r);
                    };
                    KalCleanupScene cleanup;
                    const ZyDbObjectId curved =
                        cleanup.wall(cleanup.layeredStyle(kStudLayers), onArc(-span), onArc(span), 0.0,
                                     KalImpWall::kDefaultBaseHeight, [&](KalDbWall& wall) {
                                         EXPECT_EQ(wall.set(ZyGeCircArc3d(onArc(-span), onArc(0.0), onArc(span)),
                                                            ZyGeVector3d::kZAxis),
                                                   Hosk::eOk);
                                     });
                    // Inside, past the chord's middle and short of where it would meet the circle again.
                    const double length = side > 0.0 ? 3000.0 : std::min(3000.0, 1.6 * r * std::sin(radians));
                    const ZyDbObjectId stem = cleanup.wall(cleanup.layeredStyle(*layers), {0, 0, 0},
                                                           polar({0, 0, 0}, side * degrees, length));
                    cleanup.cleanup();

                    const auto [sum, united] =
                        unitedLayers(KalWallPlanMeasures::layersInWorld(cleanup.scene(), {curved, stem}));
                    ASSERT_NE(united, nullptr);
                    EXPECT_NEAR(united->area(), sum, 1e-3);
                    // No hole at the joint. (Inside a circle of 3,000 at 150 degrees the one-sided wall's brick
                    // runs on to the partition again near its far end, where no joint cleans the two up.)
                    constexpr double kNearTheJoint = 1000.0;
                    for (const auto& ring : united->rings()) {
                        EXPECT_TRUE(ring->isCounterClockwise() ||
                                    ring->segmentAt(0)->startPoint().distanceTo(ZyGePoint2d::kOrigin) > kNearTheJoint)
                            << "a hole of " << std::fabs(ring->area());
                    }
                    // Beyond the far face: within its circle, or outside it, as far as the stem reaches.
                    const auto disc = [&](double radius) {
                        const ZyGePoint2d middle(centre.x, centre.y);
                        const ZyGeCircArc2d upper(middle + ZyGeVector2d(radius, 0.0),
                                                  middle + ZyGeVector2d(0.0, radius),
                                                  middle - ZyGeVector2d(radius, 0.0));
                        const ZyGeCircArc2d lower(middle - ZyGeVector2d(radius, 0.0),
                                                  middle - ZyGeVector2d(0.0, radius),
                                                  middle + ZyGeVector2d(radius, 0.0));
                        auto ring = std::make_unique<KalGeRing>();
                        EXPECT_EQ(ring->addSegmentsFrom(std::vector<const ZyGeCurve2d*>{&upper, &lower}), Hosk::eOk);
                        KalGeProfile profile;
                        EXPECT_EQ(profile.addRing(std::move(ring)), Hosk::eOk);
                        return profile;
                    };
                    const KalGeProfile face = disc(side > 0.0 ? r - kHalfPartition : r + kHalfPartition);
                    double beyond = 0.0;
                    for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {stem})) {
                        const std::unique_ptr<KalGeProfile> part =
                            side > 0.0 ? layer.intersectWith(face, KalWallPlanMeasures::kUnionTolerance)
                                       : layer.subtractProfile(face, KalWallPlanMeasures::kUnionTolerance);
                        beyond += part != nullptr ? std::fabs(part->area()) : 0.0;
                    }
                    EXPECT_NEAR(beyond, 0.0, 1e-2);
                    // Nothing of the wall beside its own strip, run back across the partition: its layers run on
                    // to the arc along their own faces, and none along the arc.
                    const ZyGePoint3d far = polar({0, 0, 0}, side * degrees, length);
                    const ZyGePoint3d back = polar({0, 0, 0}, side * degrees, -1000.0);
                    double low = 0.0;
                    double high = 0.0;
                    for (const auto& layer : *layers) {
                        low = std::min(low, layer.edgeOffset);
                        high = std::max(high, layer.edgeOffset + layer.width);
                    }
                    const KalGeProfile ownStrip = KalWallPlanMeasures::strip(back, far, low, high);
                    double aside = 0.0;
                    for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {stem})) {
                        const std::unique_ptr<KalGeProfile> part =
                            layer.subtractProfile(ownStrip, KalWallPlanMeasures::kUnionTolerance);
                        aside += part != nullptr ? std::fabs(part->area()) : 0.0;
                    }
                    EXPECT_NEAR(aside, 0.0, 1e-2) << "beside the wall's strip";
                }
            }
        }
    }
}

namespace {

// Three one-sided cavity walls ending at one joint: two a few degrees apart, so that they lie on one another and the
// layers close through the joint itself, and a third, straight or curved, leaving the joint at `third` degrees and
// bending with `radius` (towards its left where positive). Made first to last or last to first; each layer in the
// world, with the area of each wall. The first wall leaves the joint at `turn` degrees. `curvedWall` says which wall
// bends with `radius`, the others being straight: the third by default.
struct ThreeAtAJoint {
    std::vector<KalGeProfile> layers;
    // How many of the layers each wall draws, in order.
    std::vector<std::size_t> layerCounts;
    std::vector<double> wallAreas;
};

// Each wall is drawn towards the joint, but those whose bit is set in fromJoint (1 for the first wall); all have the
// cavity wall's layers unless others are given, and the second is 4,000 long and the others 3,000 unless another
// length is given for the second.
ThreeAtAJoint threeAtAJoint(double third, double angle, int sense, double radius, bool lastFirst,
                            const ZyGePoint3d& joint = ZyGePoint3d(-2000, 3000, 0), double turn = -18.43,
                            int curvedWall = 2, unsigned fromJoint = 0,
                            const std::vector<KalCleanupScene::Layer>& layers = kCavityLayers,
                            double secondLength = 4000.0)
{
    const double kTurn = turn;
    KalCleanupScene cleanup;
    const ZyDbObjectId style = cleanup.layeredStyle(layers);
    bool outwards = false;
    const auto straight = [&](double degrees, double length) {
        const ZyGePoint3d far = polar(joint, kTurn + degrees, length);
        return outwards ? cleanup.wall(style, joint, far) : cleanup.wall(style, far, joint);
    };
    const auto curved = [&](double degrees, double length) {
        // Leaving the joint along `degrees` and bending round a centre on its left or right, `length` along its arc.
        const double leaving = kTurn + degrees;
        const double turn = radius > 0.0 ? 1.0 : -1.0;
        const double r = std::fabs(radius);
        const ZyGePoint3d centre = polar(joint, leaving + 90.0 * turn, r);
        const double from = leaving - 90.0 * turn;
        const double sweep = length / r * 180.0 / std::numbers::pi * turn;
        const ZyGePoint3d far = polar(centre, from + sweep, r);
        const ZyGePoint3d middle = polar(centre, from + sweep / 2.0, r);
        const ZyGeCircArc3d arc = outwards ? ZyGeCircArc3d(joint, middle, far) : ZyGeCircArc3d(far, middle, joint);
        return cleanup.wall(style, outwards ? joint : arc.startPoint(), outwards ? arc.endPoint() : joint, 0.0,
                            KalImpWall::kDefaultBaseHeight,
                            [&](KalDbWall& wall) { EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk); });
    };
    std::vector<ZyDbObjectId> walls(3);
    for (int step = 0; step < 3; ++step) {
        const int index = lastFirst ? 2 - step : step;
        outwards = ((fromJoint >> index) & 1U) != 0;
        const double degrees = index == 0 ? 0.0 : index == 1 ? sense * angle : third;
        const double length = index == 1 ? secondLength : 3000.0;
        walls[static_cast<std::size_t>(index)] =
            radius != 0.0 && index == curvedWall ? curved(degrees, length) : straight(degrees, length);
    }
    cleanup.cleanup();
    ThreeAtAJoint made;
    for (const ZyDbObjectId wall : walls) {
        std::vector<KalGeProfile> layers = KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall});
        made.layerCounts.push_back(layers.size());
        std::move(layers.begin(), layers.end(), std::back_inserter(made.layers));
        made.wallAreas.push_back(cleanup.planArea(wall));
    }
    return made;
}

// The first two walls of a joint of three draw no layer over one another's, and all the layers together leave
// nothing enclosed.
void expectFirstTwoApartAndNothingEnclosed(const ThreeAtAJoint& made)
{
    const auto first = made.layers.begin() + static_cast<std::ptrdiff_t>(made.layerCounts[0]);
    const auto second = first + static_cast<std::ptrdiff_t>(made.layerCounts[1]);
    const std::unique_ptr<KalGeProfile> firstWall = unitedLayers({made.layers.begin(), first}).second;
    const std::unique_ptr<KalGeProfile> secondWall = unitedLayers({first, second}).second;
    ASSERT_NE(firstWall, nullptr);
    ASSERT_NE(secondWall, nullptr);
    Hosk::ErrorStatus status = Hosk::eOk;
    const std::unique_ptr<KalGeProfile> both =
        firstWall->intersectWith(*secondWall, KalWallPlanMeasures::kUnionTolerance, &status);
    ASSERT_EQ(status, Hosk::eOk);
    EXPECT_LE(both != nullptr ? both->area() : 0.0, 1.0) << "drawn by both walls";
    const std::unique_ptr<KalGeProfile> united = unitedLayers(made.layers).second;
    ASSERT_NE(united, nullptr);
    EXPECT_LE(enclosedArea(*united), 1.0);
}

} // namespace

TEST(KalCurvedJoint, ACurvedWallEndingWithTwoOthersWhereTheirLayersCloseThroughTheJointRunsOnAlongItsArc)
{
    // Where the layers of three one-sided walls close through the joint itself, a face cut back along its body runs on
    // to the body's end before its layer closes; a curved wall's face runs on along its arc, rather than closing from
    // its far cut straight to the joint across the wall's own width, so that a nearly straight curved third wall draws
    // as the straight wall does. Where both faces run on, the layer closes along the wall's end, not out to the joint
    // and back, so that its ring does not fold onto itself. A wall bending away from its layers curls into the layers
    // of the wall beyond its baseline as they go on past the joint, and its faces cut against that wall do not run on;
    // the space between the two, outside both walls, must not be left enclosed. A run of 0.22 mm at R 1,000,000, at 251
    // degrees, bends off its chord by less than the tolerance and is drawn as that chord, not as an arc through its
    // three points, so that the layer's ring stays simple and the layers can be united. Where the gap beside the curved
    // wall is more than half a turn, it runs its layers on along their arcs round the gap's corner to the other wall's
    // outer face, and the layers of its neighbour end on its arcs' circles, as at the straight wall, so that its end
    // does not stand outside the walls' outline. Each layer ending so closes straight across the arc's bend, which
    // leaves a sliver. A curved wall leaving along the line of another, or a straight one a fraction of a degree off
    // that line, closes through the joint with it as two walls exactly in line do, leaving nothing enclosed between
    // them and the wall beside, as at 180 degrees with walls 10 degrees apart. Where a straight third at 150 degrees
    // and the wall along 0, bent 30 degrees, end square meeting at the joint's point alone, which only straight walls
    // do, the curved third is checked to leave nothing enclosed.
    struct Row {
        double third;
        double angle;
        int sense;
        double radius;
        // Compared with the same joint with a straight third wall, or else checked to leave no more than this
        // enclosed.
        bool asStraight;
        double enclosed = 1.0;
        // What it may leave enclosed beyond the straight wall: the sliver between a straight layer's end and the
        // arc it ends on, where a layer ends on the curved wall's face.
        double sliver = 1.0;
    };
    // A wall's plan may differ from the straight wall's by what the arc itself moves: at R 100,000, 3,172 mm2.
    constexpr double kArcDifference = 5000.0;
    const Row rows[] = {{150.0, 20.0, -1, 100000.0, false},
                        {150.0, 45.0, 1, 100000.0, true},
                        {150.0, 3.0, 1, 100000.0, true},
                        {150.0, 10.0, -1, 100000.0, true, 1.0, 7.0},
                        {150.0, 10.0, -1, -100000.0, true},
                        {150.0, 20.0, 1, -100000.0, true},
                        {150.0, 45.0, 1, 20000.0, false},
                        {180.0, 10.0, -1, -20000.0, false},
                        {150.0, 1.0, 1, 5000.0, false, 1800.0},
                        {251.0, 20.0, -1, 1000000.0, true},
                        {180.0, 10.0, -1, 5000.0, false},
                        {180.0, 6.0, -1, 100000.0, false},
                        {180.0, 20.0, -1, 20000.0, false},
                        {180.1, 10.0, -1, 0.0, false},
                        {179.9, 6.0, -1, 0.0, false}};
    for (const Row& row : rows) {
        for (const bool lastFirst : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "third at " << row.third << " degrees, radius " << row.radius << ", " << row.angle
                         << " degrees, sense " << row.sense << ", last first " << lastFirst);
            const ThreeAtAJoint curved = threeAtAJoint(row.third, row.angle, row.sense, row.radius, lastFirst);
            const auto [sum, united] = unitedLayers(curved.layers);
            ASSERT_NE(united, nullptr);
            EXPECT_NEAR(united->area(), sum, 1.0) << "drawn twice";
            if (!row.asStraight) {
                EXPECT_LE(enclosedArea(*united), row.enclosed);
                continue;
            }
            const ThreeAtAJoint straight = threeAtAJoint(row.third, row.angle, row.sense, 0.0, lastFirst);
            const auto [straightSum, straightUnited] = unitedLayers(straight.layers);
            ASSERT_NE(straightUnited, nullptr);
            EXPECT_LE(enclosedArea(*united), enclosedArea(*straightUnited) + row.sliver);
            EXPECT_NEAR(united->area(), straightUnited->area(), kArcDifference);
            for (std::size_t wall = 0; wall < curved.wallAreas.size(); ++wall) {
                EXPECT_NEAR(curved.wallAreas[wall], straight.wallAreas[wall], kArcDifference) << "wall " << wall;
            }
        }
    }
}

TEST(KalCurvedJoint, ThreeWallsEndingWithTwoAtARightAngleDrawAlikeHoweverThePlanIsTurned)
{
    // Of three cavity walls ending at one joint, the first and the third leave it along one line with their layers
    // on opposite sides, and the second leaves it square to them; the third may be curved. A face of the first or
    // the third is cut against the second's outer face exactly one wall's width from its end, where a face cut
    // farther counts as lying on the other wall. Walls of one width at a right angle lie against each other along
    // a whole width; their layers close through the joint as those of walls lying on one another do, and each wall
    // must draw alike in every placement, along the axes, turned or moved far from the origin.
    struct Placement {
        ZyGePoint3d joint;
        double turn;
    };
    const Placement placements[] = {
        {{-2000, 3000, 0}, 0.0}, {{-2000, 3000, 0}, -18.43}, {{1.0e6, 1.0e6, 0}, -18.43}, {{1.0e5, -7.0e4, 0}, 34.38}};
    for (const double radius : {0.0, 20000.0, -100000.0}) {
        for (const bool lastFirst : {false, true}) {
            std::vector<double> asDrawn;
            for (const Placement& placement : placements) {
                SCOPED_TRACE(testing::Message() << "radius " << radius << ", last first " << lastFirst << ", at "
                                                << placement.joint.x << ", turned " << placement.turn);
                const ThreeAtAJoint made =
                    threeAtAJoint(180.0, 90.0, -1, radius, lastFirst, placement.joint, placement.turn);
                const auto [sum, united] = unitedLayers(made.layers);
                ASSERT_NE(united, nullptr);
                EXPECT_NEAR(united->area(), sum, 1.0) << "drawn twice";
                EXPECT_LE(enclosedArea(*united), 1.0);
                std::vector<double> areas;
                for (const KalGeProfile& layer : made.layers) {
                    areas.push_back(layer.area());
                }
                if (asDrawn.empty()) {
                    asDrawn = areas;
                    continue;
                }
                ASSERT_EQ(areas.size(), asDrawn.size());
                for (std::size_t layer = 0; layer < areas.size(); ++layer) {
                    EXPECT_NEAR(areas[layer], asDrawn[layer], 1.0) << "layer " << layer;
                }
            }
        }
    }
}

TEST(KalCurvedJoint, AWallEndingSquareBesideACurvedWallItLiesOnClosesAlongThatWallsArc)
{
    // The first of three cavity walls is curved, bending towards the second a few degrees off it, and the third
    // leaves the joint along the first's line. The second wall's brick ends square where the wall ends, and its
    // inner face is mitred with the curved wall's outer face where it crosses that arc a second time; the curved
    // wall's face runs on along its arc from there to its body's end. From the square end to the mitre the brick
    // follows the arc, so that the lens between a straight closing and the arc is covered, at R 20,000 with the
    // walls 6 degrees apart and at R 100,000 and 3 degrees.
    struct Row {
        double angle;
        double radius;
    };
    const Row rows[] = {{6.0, 20000.0}, {3.0, 100000.0}};
    const std::pair<ZyGePoint3d, double> placements[] = {{{-2000, 3000, 0}, -18.43}, {{1.0e6, 1.0e6, 0}, 34.38}};
    for (const Row& row : rows) {
        for (const bool lastFirst : {false, true}) {
            for (const auto& [joint, turn] : placements) {
                SCOPED_TRACE(testing::Message() << "radius " << row.radius << ", " << row.angle
                                                << " degrees, last first " << lastFirst << ", at " << joint.x);
                const ThreeAtAJoint made = threeAtAJoint(180.0, row.angle, 1, row.radius, lastFirst, joint, turn, 0);
                const auto [sum, united] = unitedLayers(made.layers);
                ASSERT_NE(united, nullptr);
                EXPECT_NEAR(united->area(), sum, 1.0) << "drawn twice";
                EXPECT_LE(enclosedArea(*united), 1.0);
            }
        }
    }
}

TEST(KalCurvedJoint, AFaceAtAYDoesNotReachRoundTheJointToWhereACurvedWallBendsBack)
{
    // Of three cavity walls ending at one joint, one is curved, leaving the joint a few degrees off the line of a
    // straight wall's extension and bending back across it a few metres along. The straight wall's faces meet the
    // curved wall's there only once the search for a cut has lengthened their extensions the most, reaching round
    // the joint and along the curved wall; they are not mitred there. Nothing is left enclosed between the walls
    // or drawn twice: the middle wall curved away from the first at R 3,000 and 5,000, where the straight walls
    // draw as they do beside the same wall barely curved, and at R 1,000 and 1,200, where its 4,000 mm arc sweeps
    // more than half a turn, so that its far end lies behind its start; and the first wall curved towards the second
    // with the third leaving along its line.
    struct Row {
        int curvedWall;
        double third;
        double angle;
        int sense;
        double radius;
        bool asBarelyCurved;
    };
    const Row rows[] = {{1, 150.0, 20.0, -1, -5000.0, true},  {1, 150.0, 20.0, -1, -3000.0, true},
                        {1, 150.0, 10.0, -1, -1000.0, false}, {1, 150.0, 20.0, -1, -1200.0, false},
                        {0, 180.0, 3.0, 1, -5000.0, false},   {0, 180.0, 6.0, 1, -3000.0, false},
                        {0, 180.0, 10.0, 1, -5000.0, false}};
    // What the straight walls may draw differently beside a wall at R 100,000, where their layers end on its arcs.
    constexpr double kArcDifference = 10000.0;
    const std::pair<ZyGePoint3d, double> placements[] = {{{-2000, 3000, 0}, -18.43}, {{1.0e6, 1.0e6, 0}, 34.38}};
    for (const Row& row : rows) {
        for (const bool lastFirst : {false, true}) {
            for (const auto& [joint, turn] : placements) {
                SCOPED_TRACE(testing::Message() << "wall " << row.curvedWall << " curved at R " << row.radius
                                                << ", third at " << row.third << ", " << row.angle << " degrees, sense "
                                                << row.sense << ", last first " << lastFirst << ", at " << joint.x);
                const ThreeAtAJoint made =
                    threeAtAJoint(row.third, row.angle, row.sense, row.radius, lastFirst, joint, turn, row.curvedWall);
                const auto [sum, united] = unitedLayers(made.layers);
                ASSERT_NE(united, nullptr);
                EXPECT_NEAR(united->area(), sum, 1.0) << "drawn twice";
                EXPECT_LE(enclosedArea(*united), 1.0);
                if (!row.asBarelyCurved) {
                    continue;
                }
                const ThreeAtAJoint barely =
                    threeAtAJoint(row.third, row.angle, row.sense, std::copysign(100000.0, row.radius), lastFirst,
                                  joint, turn, row.curvedWall);
                for (std::size_t wall = 0; wall < made.wallAreas.size(); ++wall) {
                    if (static_cast<int>(wall) != row.curvedWall) {
                        EXPECT_NEAR(made.wallAreas[wall], barely.wallAreas[wall], kArcDifference) << "wall " << wall;
                    }
                }
            }
        }
    }
}

TEST(KalCurvedJoint, ACurvedWallCrossingAStraightOneAgainBesideAYLeavesTheLaterToGiveWay)
{
    // Of three cavity walls ending at one joint, the first is curved at R 50,000, leaving along 0 degrees and bending
    // towards the second, straight at 1 degree, whose baseline it crosses again about 1,745 mm out; the third leaves
    // at -120 degrees. Both are split at the crossing, and their pieces lie on one another between the two joints
    // and on beyond the crossing, each face mitred with the other wall's near both joints, so that no face is left
    // unmitred to tell which gives way. The later wall gives way to the earlier along both pieces, as beside a
    // straight wall at 1 degree: neither draws a layer over the other's, and nothing is left enclosed. Mirrored as
    // well, bending the other way towards a wall at -1 degree.
    const std::pair<double, int> rows[] = {{50000.0, 1}, {-50000.0, -1}};
    const std::pair<ZyGePoint3d, double> placements[] = {{{-2000, 3000, 0}, -18.43}, {{1.0e6, 1.0e6, 0}, 34.38}};
    // The first two walls drawn from the joint, the third towards it.
    constexpr unsigned kFirstTwoFromJoint = 3;
    for (const auto& [radius, sense] : rows) {
        for (const bool lastFirst : {false, true}) {
            for (const auto& [joint, turn] : placements) {
                SCOPED_TRACE(testing::Message()
                             << "radius " << radius << ", last first " << lastFirst << ", at " << joint.x);
                const ThreeAtAJoint made =
                    threeAtAJoint(-120.0, 1.0, sense, radius, lastFirst, joint, turn, 0, kFirstTwoFromJoint);
                expectFirstTwoApartAndNothingEnclosed(made);
            }
        }
    }
}

TEST(KalCurvedJoint, TheShorterOfTwoPiecesLyingAlongOneAnotherBeyondACrossingGivesWay)
{
    // Of three walls of centred layers ending at one joint, one is curved at R 10,000 and the other straight, 1,500
    // long, a few degrees off it, and the third leaves at -120 degrees. The curved wall bends back across the
    // straight one's baseline about 700 mm out, and beyond that crossing the shorter of the two pieces lies wholly
    // along the longer, while the longer's middle lies beyond the shorter's end. The later of the two gives way there
    // as between the joints, so that neither draws a layer over the other's, in either order and mirrored.
    const std::vector<KalCleanupScene::Layer> plasteredBlock = {
        {100.0, 12.5, 1200}, {-100.0, 200.0, 300}, {-112.5, 12.5, 1200}};
    struct Row {
        const char* name;
        const std::vector<KalCleanupScene::Layer>* layers;
        int curvedWall;
        double radius;
        double angle;
        int sense;
    };
    const Row rows[] = {
        {"stud, the first wall curved", &kStudLayers, 0, 10000.0, 3.0, 1},
        {"stud, the first wall curved, mirrored", &kStudLayers, 0, -10000.0, 3.0, -1},
        {"stud, the second wall curved", &kStudLayers, 1, 10000.0, 3.0, -1},
        {"plastered block, the first wall curved", &plasteredBlock, 0, 10000.0, 2.0, 1},
        {"plastered block, the second wall curved", &plasteredBlock, 1, -10000.0, 2.0, 1},
    };
    for (const Row& row : rows) {
        for (const bool lastFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << row.name << ", last first " << lastFirst);
            const ThreeAtAJoint made =
                threeAtAJoint(-120.0, row.angle, row.sense, row.radius, lastFirst, ZyGePoint3d(-2000, 3000, 0), -18.43,
                              row.curvedWall, 0, *row.layers, 1500.0);
            expectFirstTwoApartAndNothingEnclosed(made);
        }
    }
}

TEST(KalCurvedJoint, ALayerClosingThroughTheJointAlongItsSquareEndGivesWayWholly)
{
    // Of three cavity walls drawn towards one joint, a curved one leaves it a few degrees off a straight one and
    // gives way to it, and the third leaves at -120 degrees. The straight wall's layers close through the joint's
    // point, which lies on the line of their square end beyond the inner face's end: closed out to the point and
    // back, a layer's ring would fold onto itself, and such an outline is not trusted to take away all of the curved
    // wall's layer that it covers, which was then drawn whole over it. Nothing is drawn twice, at R 50,000 and 2
    // degrees and at R 10,000 and 5, where the walls cross again 1.75 m out, and with the second wall curved.
    struct Row {
        int curvedWall;
        double radius;
        double angle;
        int sense;
    };
    const Row rows[] = {{0, 50000.0, 2.0, 1}, {0, 10000.0, 5.0, 1}, {1, 10000.0, 5.0, -1}};
    const std::pair<ZyGePoint3d, double> placements[] = {{{-2000, 3000, 0}, -18.43}, {{1.0e6, 1.0e6, 0}, 34.38}};
    for (const Row& row : rows) {
        for (const bool lastFirst : {false, true}) {
            for (const auto& [joint, turn] : placements) {
                SCOPED_TRACE(testing::Message()
                             << "wall " << row.curvedWall << " curved at R " << row.radius << ", " << row.angle
                             << " degrees, last first " << lastFirst << ", at " << joint.x);
                const ThreeAtAJoint made =
                    threeAtAJoint(-120.0, row.angle, row.sense, row.radius, lastFirst, joint, turn, row.curvedWall);
                const auto [sum, united] = unitedLayers(made.layers);
                ASSERT_NE(united, nullptr);
                EXPECT_NEAR(united->area(), sum, 1.0) << "drawn twice";
                EXPECT_LE(enclosedArea(*united), 1.0);
            }
        }
    }
}

TEST(KalCurvedJoint, AWallLyingAlongACurvedOneAtAYGivesWayToALayerWhoseRingFoldsBackOnItself)
{
    // Three walls with their layers on both sides of the baseline end at one joint: the first drawn towards it
    // along 0 degrees, the second curved at R 50,000 leaving it 3 degrees off the first and bending towards it, and
    // the third at -120 degrees, the two drawn from it. The first two lie along one another, and the first gives
    // way to the second's brick, whose ring runs out along the first wall's face beyond the joint and back along
    // the same line: it crosses itself only there, bounding nothing, and takes away all of the first wall's plaster
    // that lies under it. Nothing is drawn twice, in either order.
    const std::vector<KalCleanupScene::Layer> centred = {
        {145.0, 12.5, 1200}, {45.0, 100.0, 300}, {-55.0, 100.0, 800}, {-157.5, 102.5, 700}};
    // The second and third walls drawn from the joint.
    constexpr unsigned kLastTwoFromJoint = 6;
    const std::pair<ZyGePoint3d, double> placements[] = {{{-2000, 3000, 0}, -18.43}, {{1.0e6, 1.0e6, 0}, 34.38}};
    for (const bool lastFirst : {false, true}) {
        for (const auto& [joint, turn] : placements) {
            SCOPED_TRACE(testing::Message() << "last first " << lastFirst << ", at " << joint.x);
            const ThreeAtAJoint made =
                threeAtAJoint(-120.0, 3.0, -1, 50000.0, lastFirst, joint, turn, 1, kLastTwoFromJoint, centred);
            const auto [sum, united] = unitedLayers(made.layers);
            ASSERT_NE(united, nullptr);
            EXPECT_NEAR(united->area(), sum, 1.0) << "drawn twice";
            EXPECT_LE(enclosedArea(*united), 1.0);
        }
    }
}

TEST(KalCurvedJoint, AWallEndingAFewDegreesOffACurvedBarItLiesAlongMeetsItWhereTheBarComesBack)
{
    // A cavity bar curving to its right runs on through the joint, and a straight cavity wall ends there 3 degrees
    // off the line of the bar behind the joint, lying along the bar as the bar bends away beneath it. The wall's
    // faces reach the bar's only where the bar comes back across their lines, once the search for a cut has
    // lengthened their extensions the most; the wall ends there as at a corner of two walls, whichever is made
    // first and wherever the plan lies. Nothing is drawn twice, and what stays enclosed is a sliver of at most a
    // few thousand mm2 along the shallow meeting of the faces, where a wall stopping short of the bar leaves tens
    // of thousands.
    struct Row {
        double barRadius;
        double stemDegrees;
    };
    const Row rows[] = {{3000.0, -177.0}, {5000.0, -177.0}, {20000.0, -177.0}};
    constexpr double kSliver = 5000.0;
    const std::pair<ZyGePoint3d, double> placements[] = {{{-2000, 3000, 0}, 0.0}, {{1.0e6, 1.0e6, 0}, 34.38}};
    for (const Row& row : rows) {
        for (const bool stemFirst : {false, true}) {
            for (const auto& [joint, turn] : placements) {
                SCOPED_TRACE(testing::Message() << "bar at R " << row.barRadius << ", wall at " << row.stemDegrees
                                                << " degrees, wall made first " << stemFirst << ", at " << joint.x);
                // The bar leaves the joint along `turn` about a centre on its right, 2,000 along its arc either way.
                const ZyGePoint3d centre = polar(joint, turn - 90.0, row.barRadius);
                const auto at = [&](double along) {
                    return polar(centre, turn + 90.0 - along / row.barRadius * 180.0 / std::numbers::pi, row.barRadius);
                };
                const ZyGeCircArc3d bar(at(2000.0), joint, at(-2000.0));
                KalCleanupScene cleanup;
                const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
                std::vector<ZyDbObjectId> walls;
                const auto addBar = [&] {
                    walls.push_back(cleanup.wall(
                        cavity, bar.startPoint(), bar.endPoint(), 0.0, KalImpWall::kDefaultBaseHeight,
                        [&](KalDbWall& wall) { EXPECT_EQ(wall.set(bar, ZyGeVector3d::kZAxis), Hosk::eOk); }));
                };
                if (!stemFirst) {
                    addBar();
                }
                walls.push_back(cleanup.wall(cavity, polar(joint, turn + row.stemDegrees, 2000.0), joint));
                if (stemFirst) {
                    addBar();
                }
                cleanup.cleanup();
                const auto [sum, united] = unitedLayers(KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls));
                ASSERT_NE(united, nullptr);
                EXPECT_NEAR(united->area(), sum, 1.0) << "drawn twice";
                EXPECT_LE(enclosedArea(*united), kSliver);
            }
        }
    }
}

TEST(KalCurvedJoint, ACurvedStemCrossingItsBarAgainBesideTheJointDrawsAlikeWhicheverWallIsMadeFirst)
{
    // A curved cavity wall ends on a cavity bar and bends back across it close to the joint, so that the two also
    // cross a little way off, where both run on. The stem gives way at the joint to the pieces of the bar running
    // on through it, whichever was made first: always where the bar is curved, and where it is straight when a
    // third wall ends there too. At the crossing, what both cover is drawn once, with the stem made first as with
    // the bar made first: both at R 3,000, the stem at R 1,000, and a straight bar with the stem at R 1,000 and a
    // third wall at 30 degrees.
    const ZyGePoint3d joint(-2000, 3000, 0);
    // An arc through the joint, leaving it along `degrees` and bending to its left, `length` along itself; `back`
    // along the circle behind the joint as well, drawn towards the joint.
    const auto arcThrough = [&](double degrees, double radius, double length, double back) {
        const ZyGePoint3d centre = polar(joint, degrees + 90.0, radius);
        const auto at = [&](double along) {
            return polar(centre, degrees - 90.0 + along / radius * 180.0 / std::numbers::pi, radius);
        };
        return back > 0.0 ? ZyGeCircArc3d(at(length), joint, at(-back))
                          : ZyGeCircArc3d(at(length), at(length / 2.0), joint);
    };
    struct Row {
        double barRadius; // 0 for a straight bar
        double stemRadius;
        double stemDegrees;
        double thirdDegrees; // a straight wall ending at the joint too, or 0 for none
    };
    const Row rows[] = {{3000.0, 3000.0, 150.0, 0.0},
                        {3000.0, 1000.0, 150.0, 0.0},
                        {0.0, 1000.0, 160.0, 30.0},
                        {0.0, 1500.0, 160.0, 60.0}};
    for (const Row& row : rows) {
        std::vector<double> drawn;
        for (const bool stemFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << "bar at R " << row.barRadius << ", stem at R " << row.stemRadius
                                            << " and " << row.stemDegrees << " degrees, third wall at "
                                            << row.thirdDegrees << ", stem made first " << stemFirst);
            KalCleanupScene cleanup;
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            const ZyGeCircArc3d stem = arcThrough(row.stemDegrees, row.stemRadius, 2000.0, 0.0);
            std::vector<ZyDbObjectId> walls;
            const auto addStem = [&] {
                walls.push_back(
                    cleanup.wall(cavity, stem.startPoint(), stem.endPoint(), 0.0, KalImpWall::kDefaultBaseHeight,
                                 [&](KalDbWall& wall) { EXPECT_EQ(wall.set(stem, ZyGeVector3d::kZAxis), Hosk::eOk); }));
            };
            const auto addBar = [&] {
                if (row.barRadius == 0.0) {
                    walls.push_back(cleanup.wall(cavity, polar(joint, 180.0, 3000.0), polar(joint, 0.0, 3000.0)));
                    return;
                }
                const ZyGeCircArc3d bar = arcThrough(0.0, row.barRadius, 2000.0, 2000.0);
                walls.push_back(
                    cleanup.wall(cavity, bar.startPoint(), bar.endPoint(), 0.0, KalImpWall::kDefaultBaseHeight,
                                 [&](KalDbWall& wall) { EXPECT_EQ(wall.set(bar, ZyGeVector3d::kZAxis), Hosk::eOk); }));
            };
            if (stemFirst) {
                addStem();
                addBar();
            } else {
                addBar();
                addStem();
            }
            if (row.thirdDegrees > 0.0) {
                walls.push_back(cleanup.wall(cavity, polar(joint, row.thirdDegrees, 2000.0), joint));
            }
            cleanup.cleanup();
            const auto [sum, united] = unitedLayers(KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls));
            ASSERT_NE(united, nullptr);
            EXPECT_NEAR(united->area(), sum, 1.0) << "drawn twice";
            EXPECT_LE(enclosedArea(*united), 1.0);
            drawn.push_back(united->area());
        }
        EXPECT_NEAR(drawn[0], drawn[1], 1.0);
    }
}

TEST(KalCurvedJoint, ACurvedWallEndingOnAStraightOneAndCrossingItAgainDrawsWhereTheyLieOnOneAnotherOnce)
{
    // A straight wall runs from (-3000,0) to (3000,0), and a curved wall leaves it at the origin, bending back across
    // it `chord` along and running 800 on beyond. Between the two joints the pieces of the two walls lie on one
    // another. The curved wall ends at the first joint, where the straight one runs on through, and gives way there
    // to the straight wall's piece; that piece keeps what both cover at the crossing too, whichever wall was made
    // first. Made the other way round, each gave way to the other and a lens between them was left undrawn: 2,951
    // mm2 at R 30,000 crossing 500 on. The plan is the same in both orders and wherever it lies.
    struct Row {
        const char* name;
        bool layered; // a cavity wall on a stud partition; else both of the standard style
        double radius;
        double chord;
        bool towardsJoint;
    };
    const Row rows[] = {
        {"R 30,000, crossing 500 on", false, 30000.0, 500.0, false},
        {"R 30,000, crossing 10 on", false, 30000.0, 10.0, false},
        {"R 3,000, crossing 10 on", false, 3000.0, 10.0, false},
        {"R 300,000, crossing 500 on, drawn into the joint", false, 300000.0, 500.0, true},
        {"a cavity wall on a stud partition, R 1,000, crossing 500 on, drawn into the joint", true, 1000.0, 500.0,
         true},
        {"a cavity wall on a stud partition, R 3,000, crossing 1,000 on", true, 3000.0, 1000.0, false},
    };
    const ZyGeMatrix3d turned = ZyGeMatrix3d::rotation(0.6, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin);
    const std::pair<const char*, ZyGeMatrix3d> placements[] = {
        {"as drawn", ZyGeMatrix3d()},
        {"turned", turned},
        {"turned the other way and moved far",
         ZyGeMatrix3d::translation(ZyGeVector3d(-2.0e6, 7.0e5, 0.0)) *
             ZyGeMatrix3d::rotation(2.1, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin)}};
    for (const Row& row : rows) {
        // The arc leaves the origin above the bar at half the angle its chord subtends, about a centre below.
        const double half = std::asin(row.chord / (2.0 * row.radius));
        const double sweep = 2.0 * half + 800.0 / row.radius;
        const ZyGePoint3d centre(row.radius * std::sin(half), -row.radius * std::cos(half), 0.0);
        const auto at = [&](double turn) {
            const double angle = std::numbers::pi / 2.0 + half - turn;
            return centre + ZyGeVector3d(std::cos(angle), std::sin(angle), 0.0) * row.radius;
        };
        std::vector<double> drawn;
        for (const bool curvedFirst : {false, true}) {
            for (const auto& [where, placement] : placements) {
                SCOPED_TRACE(testing::Message()
                             << row.name << ", curved wall made first " << curvedFirst << ", " << where);
                KalCleanupScene cleanup;
                const ZyDbObjectId standard = KalDictWallStyle::getStandardWallStyle(cleanup.scene().database());
                const ZyDbObjectId barStyle = row.layered ? cleanup.layeredStyle(kStudLayers) : standard;
                const ZyDbObjectId curvedStyle = row.layered ? cleanup.layeredStyle(kCavityLayers) : standard;
                ZyGePoint3d start = at(0.0);
                ZyGePoint3d middle = at(sweep / 2.0);
                ZyGePoint3d end = at(sweep);
                if (row.towardsJoint) {
                    std::swap(start, end);
                }
                for (ZyGePoint3d* point : {&start, &middle, &end}) {
                    point->transformBy(placement);
                }
                const ZyGeCircArc3d arc(start, middle, end);
                std::vector<ZyDbObjectId> walls;
                const auto addBar = [&] {
                    walls.push_back(cleanup.wall(barStyle, ZyGePoint3d(-3000, 0, 0).transformBy(placement),
                                                 ZyGePoint3d(3000, 0, 0).transformBy(placement)));
                };
                if (!curvedFirst) {
                    addBar();
                }
                walls.push_back(
                    cleanup.wall(curvedStyle, start, end, 0.0, KalImpWall::kDefaultBaseHeight,
                                 [&](KalDbWall& wall) { EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk); }));
                if (curvedFirst) {
                    addBar();
                }
                cleanup.cleanup();
                const auto [sum, united] = unitedLayers(KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls));
                ASSERT_NE(united, nullptr);
                EXPECT_NEAR(united->area(), sum, 1.0) << "drawn twice";
                EXPECT_LE(enclosedArea(*united), 1.0);
                drawn.push_back(united->area());
            }
        }
        for (const double area : drawn) {
            EXPECT_NEAR(area, drawn.front(), 1.0) << row.name;
        }
    }
}

TEST(KalCurvedJoint, ACurvedWallMeetingAStraightOneAtACornerAndCrossingItAgainDrawsAlikeWhicheverIsMadeFirst)
{
    // A straight wall from (-3000,0) into (0,0), and a curved wall out of (0,0) at an L, leaving a few tens of degrees
    // below the straight wall's line back along it, bending up clockwise across it about 1,000 along and running on
    // above: a stud partition curved across a cavity wall, and a cavity wall curved across a stud partition. The
    // pieces of the two between the corner and the crossing lie on one another. Made with the partition first, the
    // later wall's layer gave way at the crossing to the partition's of the same priority, a plaster to a board, which
    // had already given way to it at the corner, and a sliver of it was left undrawn: 577 mm2 at R 1,000 leaving at
    // 210 degrees, 1,024 at R 1,500 leaving at 200, 588 with the cavity wall curved.
    struct Row {
        const char* name;
        bool cavityCurved;
        double degrees;
        double radius;
    };
    const Row rows[] = {{"a stud partition at R 1,000 from 210 degrees", false, 210.0, 1000.0},
                        {"a stud partition at R 1,500 from 200 degrees", false, 200.0, 1500.0},
                        {"a cavity wall at R 1,000 from 210 degrees", true, 210.0, 1000.0}};
    for (const Row& row : rows) {
        // The centre lies on the right of the way out of (0,0); the arc turns clockwise through two radians.
        const ZyGePoint3d centre = polar(ZyGePoint3d(0, 0, 0), row.degrees - 90.0, row.radius);
        const double from = row.degrees + 90.0;
        const ZyGeCircArc3d arc(polar(centre, from, row.radius),
                                polar(centre, from - 180.0 / std::numbers::pi, row.radius),
                                polar(centre, from - 360.0 / std::numbers::pi, row.radius));
        std::vector<double> drawn;
        for (const bool curvedFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << row.name << (curvedFirst ? ", made first" : ", made second"));
            KalCleanupScene cleanup;
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            const ZyDbObjectId stud = cleanup.layeredStyle(kStudLayers);
            std::vector<ZyDbObjectId> walls;
            const auto addStraight = [&] {
                walls.push_back(cleanup.wall(row.cavityCurved ? stud : cavity, {-3000, 0, 0}, {0, 0, 0}));
            };
            if (!curvedFirst) {
                addStraight();
            }
            walls.push_back(cleanup.wall(
                row.cavityCurved ? cavity : stud, arc.startPoint(), arc.endPoint(), 0.0, KalImpWall::kDefaultBaseHeight,
                [&](KalDbWall& wall) { EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk); }));
            if (curvedFirst) {
                addStraight();
            }
            cleanup.cleanup();
            const auto [sum, united] = unitedLayers(KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls));
            ASSERT_NE(united, nullptr);
            EXPECT_NEAR(united->area(), sum, 1.0) << "drawn twice";
            EXPECT_LE(enclosedArea(*united), 1.0);
            drawn.push_back(united->area());
        }
        EXPECT_NEAR(drawn[0], drawn[1], 1.0);
    }
}

TEST(KalCurvedJoint, ACurvedWallThatMergesWithAnotherDrawsWhereItLiesOnAWallItEndsOnAndCrossesOnce)
{
    // A curved wall on R 30,000 leaves a straight one (-3000,0)-(3000,0) at the origin, crosses it again at (500,0)
    // and runs 800 on, and it names a wall far off in its merge records. A merging wall takes every outline at its
    // ends as it is, so at the origin it keeps its layers over the lens the two share: the straight wall's piece
    // gives way to it at the crossing as to any earlier wall there, and the lens is drawn once in either order.
    // (The merging wall keeps a corner of 1.4 mm2 at the origin that the straight wall draws too, in both orders.)
    constexpr double kRadius = 30000.0;
    const double half = std::asin(500.0 / (2.0 * kRadius));
    const double sweep = 2.0 * half + 800.0 / kRadius;
    const ZyGePoint3d centre(kRadius * std::sin(half), -kRadius * std::cos(half), 0.0);
    const auto at = [&](double turn) {
        const double angle = std::numbers::pi / 2.0 + half - turn;
        return centre + ZyGeVector3d(std::cos(angle), std::sin(angle), 0.0) * kRadius;
    };
    const ZyGeMatrix3d placements[] = {ZyGeMatrix3d(),
                                       ZyGeMatrix3d::translation(ZyGeVector3d(-2.0e6, 7.0e5, 0.0)) *
                                           ZyGeMatrix3d::rotation(2.1, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin)};
    std::vector<double> drawn;
    for (const bool curvedFirst : {false, true}) {
        for (const ZyGeMatrix3d& placement : placements) {
            SCOPED_TRACE(testing::Message() << "curved wall made first " << curvedFirst);
            KalCleanupScene cleanup;
            const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(cleanup.scene().database());
            const ZyDbObjectId merged = cleanup.wall(style, ZyGePoint3d(0, 5000, 0).transformBy(placement),
                                                     ZyGePoint3d(1000, 5000, 0).transformBy(placement));
            std::vector<ZyDbObjectId> walls = {merged};
            const auto addBar = [&] {
                walls.push_back(cleanup.wall(style, ZyGePoint3d(-3000, 0, 0).transformBy(placement),
                                             ZyGePoint3d(3000, 0, 0).transformBy(placement)));
            };
            if (!curvedFirst) {
                addBar();
            }
            const ZyGeCircArc3d arc(at(0.0).transformBy(placement), at(sweep / 2.0).transformBy(placement),
                                    at(sweep).transformBy(placement));
            walls.push_back(cleanup.wall(style, arc.startPoint(), arc.endPoint(), 0.0, KalImpWall::kDefaultBaseHeight,
                                         [&](KalDbWall& wall) {
                                             EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
                                             auto merge = std::make_unique<KalWallMergeInfo>(merged);
                                             EXPECT_EQ(wall.wallImp()->addMergedWall(merge), Hosk::eOk);
                                         }));
            if (curvedFirst) {
                addBar();
            }
            cleanup.cleanup();
            const auto [sum, united] = unitedLayers(KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls));
            ASSERT_NE(united, nullptr);
            EXPECT_NEAR(united->area(), sum, 2.0) << "drawn twice";
            EXPECT_LE(enclosedArea(*united), 1.0);
            drawn.push_back(united->area());
        }
    }
    for (const double area : drawn) {
        EXPECT_NEAR(area, drawn.front(), 1.0);
    }
}

TEST(KalCurvedJoint, AWallEndingAFewDegreesOffABarItLiesAlongEndsSquareWhereOneOfThemIsCurved)
{
    // A bar through the joint at the origin along x, 3,000 either way, and a wall leaving the joint a few degrees off
    // it, 3,000 along; one of the two is curved, the bar about a centre below the joint, the wall bending away from
    // the bar, so that the two meet nowhere else. The wall lies along the bar as a straight one does: every face of
    // it ends square, the bar's layers run on through the joint, and the plan has no hole and draws nothing twice,
    // whichever way either wall is drawn and whichever is made first.
    const std::vector<KalCleanupScene::Layer> centred = {
        {145.0, 12.5, 1200}, {45.0, 100.0, 300}, {-55.0, 100.0, 800}, {-157.5, 102.5, 700}};
    const std::vector<KalCleanupScene::Layer> plasteredBlock = {
        {100.0, 12.5, 1200}, {-100.0, 200.0, 300}, {-112.5, 12.5, 1200}};
    struct Row {
        const std::vector<KalCleanupScene::Layer>* bar;
        const std::vector<KalCleanupScene::Layer>* wall;
        double degrees;
        double barRadius;  // 0 for a straight bar
        double wallRadius; // 0 for a straight wall
    };
    const Row rows[] = {
        // The bar bends off the wall by 90 over the wall's length.
        {&centred, &plasteredBlock, 3.0, 50000.0, 0.0},
        {&kCavityLayers, &centred, 3.0, 0.0, 3000.0},
        {&kCavityLayers, &kCavityLayers, 1.0, 0.0, 10000.0},
        {&plasteredBlock, &centred, 3.0, 0.0, 50000.0},
        // A face of the wall would mitre with the bar's far back along the bar, or far out along the wall.
        {&kCavityLayers, &plasteredBlock, 3.0, 0.0, 50000.0},
        {&kCavityLayers, &plasteredBlock, 6.0, 50000.0, 0.0},
        // A tight arc, which has turned by a tenth of a radian 150 along, where its direction at the joint is taken.
        {&kCavityLayers, &plasteredBlock, 6.0, 0.0, 1500.0},
        // An arc whose face nearest the bar bends off the bar's face within the wall's width of the joint, while
        // the tangents its other faces leave the joint along meet the bar's faces far back along it.
        {&kStudLayers, &kCavityLayers, 6.0, 0.0, 1500.0},
        {&plasteredBlock, &centred, 10.0, 0.0, 3000.0},
    };
    constexpr double kLength = 3000.0;
    constexpr double kWidest = 315.0;
    for (const Row& row : rows) {
        for (const bool barBack : {false, true}) {
            for (const bool towards : {false, true}) {
                for (const bool wallFirst : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << row.degrees << " degrees, bar at R " << row.barRadius << ", wall at R "
                                 << row.wallRadius << (barBack ? ", bar drawn back" : "")
                                 << (towards ? ", wall drawn towards the joint" : "")
                                 << (wallFirst ? ", wall made first" : ""));
                    KalCleanupScene cleanup;
                    const ZyDbObjectId barStyle = cleanup.layeredStyle(*row.bar);
                    const ZyDbObjectId wallStyle = cleanup.layeredStyle(*row.wall);
                    const auto addWall = [&](ZyDbObjectId style, const ZyGePoint3d& from, const ZyGePoint3d& middle,
                                             const ZyGePoint3d& to, bool curved) {
                        return cleanup.wall(style, from, to, 0.0, KalImpWall::kDefaultBaseHeight, [&](KalDbWall& wall) {
                            if (curved) {
                                EXPECT_EQ(wall.set(ZyGeCircArc3d(from, middle, to), ZyGeVector3d::kZAxis), Hosk::eOk);
                            }
                        });
                    };
                    const auto addBar = [&] {
                        const double r = row.barRadius;
                        const double from = barBack ? kLength : -kLength;
                        if (r == 0.0) {
                            return addWall(barStyle, {from, 0, 0}, {0, 0, 0}, {-from, 0, 0}, false);
                        }
                        const auto at = [&](double along) {
                            return ZyGePoint3d(r * std::sin(along / r), r * std::cos(along / r) - r, 0.0);
                        };
                        return addWall(barStyle, at(from), at(0.0), at(-from), true);
                    };
                    const auto addLeaving = [&] {
                        const ZyGePoint3d joint(0, 0, 0);
                        ZyGePoint3d middle = polar(joint, row.degrees, kLength / 2.0);
                        ZyGePoint3d far = polar(joint, row.degrees, kLength);
                        if (row.wallRadius != 0.0) {
                            // Bending to its left, away from the bar.
                            const ZyGePoint3d centre = polar(joint, row.degrees + 90.0, row.wallRadius);
                            const double sweep = kLength / row.wallRadius * 180.0 / std::numbers::pi;
                            middle = polar(centre, row.degrees - 90.0 + sweep / 2.0, row.wallRadius);
                            far = polar(centre, row.degrees - 90.0 + sweep, row.wallRadius);
                        }
                        const bool curved = row.wallRadius != 0.0;
                        return towards ? addWall(wallStyle, far, middle, joint, curved)
                                       : addWall(wallStyle, joint, middle, far, curved);
                    };
                    std::vector<ZyDbObjectId> walls;
                    if (wallFirst) {
                        walls.push_back(addLeaving());
                        walls.push_back(addBar());
                    } else {
                        walls.push_back(addBar());
                        walls.push_back(addLeaving());
                    }
                    cleanup.cleanup();
                    const auto [sum, united] = unitedLayers(KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls));
                    ASSERT_NE(united, nullptr);
                    EXPECT_NEAR(united->area(), sum, 1.0) << "drawn twice";
                    EXPECT_LE(enclosedArea(*united), 1.0);
                    // The wall's layers reach back behind the joint no farther than the wall is wide.
                    const ZyDbObjectId leaving = wallFirst ? walls.front() : walls.back();
                    for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {leaving})) {
                        ZyGePoint2d upperLeft;
                        ZyGePoint2d lowerRight;
                        layer.extent(upperLeft, lowerRight);
                        EXPECT_GE(upperLeft.x, -kWidest) << "a layer of the wall runs back along the bar";
                    }
                }
            }
        }
    }
}

TEST(KalCurvedJoint, BigCurvedCavityWallsCrossingTwiceDrawTheSamePlanFarFromTheOrigin)
{
    // Cavity walls on R 3,000 through (-2500,0) and (2500,0), running 50 on past both: one bulging up and one down,
    // and one bulging up across a straight cavity wall from (-3000,0) to (3000,0), running 800 on, drawn from its
    // right. Moved 2,000 km out and turned, the pieces of a face met again with circles agreeing only to the
    // tolerance, and their join bent the face's arc onto another circle: a layer's ring crossed itself, one wall
    // came out at -2,304,327 mm2 and the bar and arc united to 8.76 M mm2 against 4.16 M.
    const double radius = 3000.0;
    const double half = std::asin(2500.0 / radius);
    const auto onArc = [&](int bulge, double past, bool fromRight) {
        // About a centre below for an arc bulging up, above for one bulging down.
        const ZyGePoint3d centre(0.0, -bulge * radius * std::cos(half), 0.0);
        const double reach = half + past / radius;
        const auto at = [&](double turn) {
            const double angle = bulge * std::numbers::pi / 2.0 + turn;
            return centre + ZyGeVector3d(std::cos(angle), std::sin(angle), 0.0) * radius;
        };
        const ZyGePoint3d left = at(bulge * reach);
        const ZyGePoint3d right = at(-bulge * reach);
        return fromRight ? std::array<ZyGePoint3d, 3>{right, at(0.0), left}
                         : std::array<ZyGePoint3d, 3>{left, at(0.0), right};
    };
    const std::pair<const char*, ZyGeMatrix3d> placements[] = {
        {"as drawn", ZyGeMatrix3d()},
        {"turned and moved far", ZyGeMatrix3d::translation(ZyGeVector3d(-2.0e6, 7.0e5, 0.0)) *
                                     ZyGeMatrix3d::rotation(2.1, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin)}};
    for (const bool acrossABar : {false, true}) {
        std::vector<double> asDrawn;
        for (const auto& [where, placement] : placements) {
            SCOPED_TRACE(testing::Message() << (acrossABar ? "across a bar, " : "two arcs, ") << where);
            KalCleanupScene cleanup;
            const ZyDbObjectId style = cleanup.layeredStyle(kCavityLayers);
            std::vector<ZyDbObjectId> walls;
            const auto addArc = [&](std::array<ZyGePoint3d, 3> points) {
                for (ZyGePoint3d& point : points) {
                    point.transformBy(placement);
                }
                const ZyGeCircArc3d arc(points[0], points[1], points[2]);
                walls.push_back(
                    cleanup.wall(style, points[0], points[2], 0.0, KalImpWall::kDefaultBaseHeight,
                                 [&](KalDbWall& wall) { EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk); }));
            };
            if (acrossABar) {
                walls.push_back(cleanup.wall(style, ZyGePoint3d(-3000, 0, 0).transformBy(placement),
                                             ZyGePoint3d(3000, 0, 0).transformBy(placement)));
                addArc(onArc(1, 800.0, true));
            } else {
                addArc(onArc(1, 50.0, false));
                addArc(onArc(-1, 50.0, false));
            }
            cleanup.cleanup();
            std::vector<double> areas;
            for (const ZyDbObjectId wall : walls) {
                areas.push_back(cleanup.planArea(wall));
            }
            // Every ring of every layer is valid, as the layers are read.
            const auto [sum, united] = unitedLayers(KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls));
            ASSERT_NE(united, nullptr);
            areas.push_back(united->area());
            if (asDrawn.empty()) {
                asDrawn = areas;
                continue;
            }
            for (std::size_t index = 0; index < areas.size(); ++index) {
                EXPECT_NEAR(areas[index], asDrawn[index], 1.0) << (index + 1 < areas.size() ? "a wall" : "united");
            }
        }
    }
}

TEST(KalCurvedJoint, LayersMeetingWhereTheirCirclesCrossAtAShallowAngleCloseEachRing)
{
    // Cavity walls whose faces cross at a shallow angle, each wall crossing the other twice: an arc at R 30,000
    // bulging down through (-2500,0) and (2500,0) across a straight wall from (-3000,0) to (3000,0); and on a bar
    // curved at R 30,000 about (0,-30000) through (0,0), a straight wall and an arc at R 3,000 bulging to its
    // right, each from (0,0) through the bar's point `chord` along, running 800 on, drawn into (0,0). Where two
    // arcs of a layer's ring meet, each was made on its own circle and they missed each other by up to 6.7e-7:
    // where the ring closed there, it was not valid.
    const double barRadius = 30000.0;
    const double barHalf = std::asin(3000.0 / barRadius);
    const auto onBar = [&](double chord) {
        const double angle = 2.0 * std::asin(chord / (2.0 * barRadius));
        return ZyGePoint3d(barRadius * std::sin(angle), barRadius * (std::cos(angle) - 1.0), 0.0);
    };
    // The arc of the given radius from p through q, its centre on the left of p to q, run `before` back beyond p
    // and `after` on beyond q, drawn from its far end.
    const auto arcInto = [](const ZyGePoint3d& p, const ZyGePoint3d& q, double radius, double before, double after) {
        const ZyGeVector3d along = (q - p).normal();
        const double half = p.distanceTo(q) / 2.0;
        const ZyGePoint3d centre =
            p + along * half + ZyGeVector3d(-along.y, along.x, 0.0) * std::sqrt(radius * radius - half * half);
        const double from = std::atan2(p.y - centre.y, p.x - centre.x);
        const double sweep = 2.0 * std::asin(half / radius);
        const auto at = [&](double length) {
            const double angle = from + length / radius;
            return centre + ZyGeVector3d(std::cos(angle), std::sin(angle), 0.0) * radius;
        };
        const double to = sweep * radius + after;
        return std::array<ZyGePoint3d, 3>{at(to), at((to - before) / 2.0), at(-before)};
    };
    struct Row {
        const char* name;
        std::array<ZyGePoint3d, 3> bar; // a straight bar's middle point lies on its line
        std::array<ZyGePoint3d, 3> wall;
    };
    const ZyGePoint3d origin(0, 0, 0);
    const std::array<ZyGePoint3d, 3> curvedBar = {ZyGePoint3d(-3000.0, barRadius * (std::cos(barHalf) - 1.0), 0.0),
                                                  origin,
                                                  ZyGePoint3d(3000.0, barRadius * (std::cos(barHalf) - 1.0), 0.0)};
    const ZyGePoint3d straightFar = onBar(2000.0) + (onBar(2000.0) - origin).normal() * 800.0;
    const Row rows[] = {
        {"an arc across a straight bar",
         {ZyGePoint3d(-3000, 0, 0), origin, ZyGePoint3d(3000, 0, 0)},
         arcInto(ZyGePoint3d(-2500, 0, 0), ZyGePoint3d(2500, 0, 0), 30000.0, 50.0, 50.0)},
        {"a straight wall on a curved bar",
         curvedBar,
         {straightFar, straightFar + (origin - straightFar) / 2.0, origin}},
        {"an arc on a curved bar", curvedBar, arcInto(origin, onBar(500.0), 3000.0, 0.0, 800.0)},
    };
    const ZyGeMatrix3d turned = ZyGeMatrix3d::rotation(0.6, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin);
    const std::pair<const char*, ZyGeMatrix3d> placements[] = {
        {"as drawn", ZyGeMatrix3d()},
        {"turned", turned},
        {"moved", ZyGeMatrix3d::translation(ZyGeVector3d(1.0e5, -3.0e4, 0.0)) * turned},
        {"moved far", ZyGeMatrix3d::translation(ZyGeVector3d(-2.0e6, 7.0e5, 0.0)) *
                          ZyGeMatrix3d::rotation(2.1, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin)}};
    for (const Row& row : rows) {
        for (const auto& [where, placement] : placements) {
            for (const bool wallFirst : {false, true}) {
                SCOPED_TRACE(testing::Message() << row.name << ", " << where << (wallFirst ? ", wall first" : ""));
                KalCleanupScene cleanup;
                const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
                std::vector<ZyDbObjectId> walls;
                const auto add = [&](std::array<ZyGePoint3d, 3> points) {
                    for (ZyGePoint3d& point : points) {
                        point.transformBy(placement);
                    }
                    const bool straight = (points[1] - points[0]).isParallelTo(points[2] - points[1]);
                    walls.push_back(cleanup.wall(cavity, points[0], points[2], 0.0, KalImpWall::kDefaultBaseHeight,
                                                 [&](KalDbWall& wall) {
                                                     if (!straight) {
                                                         const ZyGeCircArc3d arc(points[0], points[1], points[2]);
                                                         EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
                                                     }
                                                 }));
                };
                add(wallFirst ? row.wall : row.bar);
                add(wallFirst ? row.bar : row.wall);
                cleanup.cleanup();
                // Every ring of every layer is valid, as the layers are read.
                EXPECT_EQ(KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls).size(), 8u);
            }
        }
    }
}

TEST(KalCurvedJoint, AWallEndingOnACurvedWallCloseToItsCornerStopsAtTheCurvedWallsFace)
{
    // Cavity walls: a from (0,0) to (3000,0), its layers below; c curved at R 100,000, 3,000 long, drawn into (0,0)
    // arriving along +y, bending either way, its layers on a's side; and b, from c's point `off` back along it,
    // leaving at `degrees` on c's other side, 3,000 long. b's layers ran on past the
    // short piece of c between b and the corner, out to mitres with c's faces carried round their circles beyond
    // that piece and above a's line, and left a hole under them: 8,336 mm2 at 14 mm and 170 degrees, 16,487 at 20
    // and 150, 8,946 at 50 and 190. With c straight, b's layers stop at c's face there.
    struct Row {
        double off;
        double degrees;
    };
    const Row rows[] = {{14.0, 170.0}, {20.0, 150.0}, {50.0, 190.0}};
    constexpr double kRadius = 100000.0;
    const ZyGeMatrix3d turned = ZyGeMatrix3d::rotation(0.6, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin);
    const std::pair<const char*, ZyGeMatrix3d> placements[] = {
        {"as drawn", ZyGeMatrix3d()}, {"moved", ZyGeMatrix3d::translation(ZyGeVector3d(1.0e5, -3.0e4, 0.0)) * turned}};
    for (const Row& row : rows) {
        for (const double bend : {1.0, -1.0}) {
            // The point of c that lies `along` from (0,0).
            const auto onC = [&](double along) {
                const double angle = (bend > 0.0 ? std::numbers::pi : 0.0) + bend * along / kRadius;
                return ZyGePoint3d(bend * kRadius + kRadius * std::cos(angle), kRadius * std::sin(angle), 0.0);
            };
            const ZyGePoint3d bStart = onC(row.off);
            const ZyGePoint3d bEnd = polar(bStart, row.degrees, 3000.0);
            for (const auto& [where, placement] : placements) {
                const auto at = [&](ZyGePoint3d point) { return point.transformBy(placement); };
                const CurvedCorner corner{bStart, bEnd, ZyGeCircArc3d(at(onC(3000.0)), at(onC(1500.0)), at({0, 0, 0})),
                                          std::nullopt};
                std::vector<int> order = {0, 1, 2};
                do {
                    SCOPED_TRACE(testing::Message() << "off " << row.off << ", " << row.degrees << " degrees, bending "
                                                    << (bend > 0.0 ? "under a" : "away from a") << ", " << where
                                                    << ", made " << order[0] << order[1] << order[2]);
                    KalCleanupScene cleanup;
                    const std::vector<ZyDbObjectId> walls =
                        makeCurvedCorner(cleanup, cleanup.layeredStyle(kCavityLayers), corner, order, placement).walls;
                    cleanup.cleanup();
                    const auto [sum, united] = unitedLayers(KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls));
                    ASSERT_NE(united, nullptr);
                    EXPECT_NEAR(united->area(), sum, 1.0) << "drawn twice";
                    EXPECT_LE(enclosedArea(*united), 1.0);
                } while (std::next_permutation(order.begin(), order.end()));
            }
        }
    }
}

TEST(KalCurvedJoint, ATightCurvedWallOutOfACornerStopsAtItsOwnEndWhereAWallEndsOnItsLayers)
{
    // Cavity walls: a from (0,0) to (3000,0), its layers below; c curved at R 3,000 about (3000,0), 3,000 long,
    // drawn out of (0,0) leaving along -y, its layers outside its circle; and b, from c's point `off` along it,
    // leaving at 120 degrees across c's layers. The brick face of c's short piece between the corner and b was
    // mitred with b's brick face 4.1 m round its circle, past c's free far end, and c drew its brick as a lens out
    // to there, over its own long piece, and lost two layers: 2,577,636 mm2 against 994,612 alone, in every order.
    constexpr double kRadius = 3000.0;
    const auto onC = [&](double along) {
        const double angle = along / kRadius;
        return ZyGePoint3d(kRadius - kRadius * std::cos(angle), -kRadius * std::sin(angle), 0.0);
    };
    const ZyGeMatrix3d turned = ZyGeMatrix3d::rotation(0.6, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin);
    const std::pair<const char*, ZyGeMatrix3d> placements[] = {
        {"as drawn", ZyGeMatrix3d()}, {"moved", ZyGeMatrix3d::translation(ZyGeVector3d(1.0e5, -3.0e4, 0.0)) * turned}};
    for (const double off : {12.0, 14.0, 20.0}) {
        const ZyGePoint3d bStart = onC(off);
        const ZyGePoint3d bEnd = polar(bStart, 120.0, 3000.0);
        for (const auto& [where, placement] : placements) {
            ZyGeCircArc3d placedC(ZyGePoint3d::kOrigin, onC(1500.0), onC(3000.0));
            placedC.transformBy(placement);
            const CurvedCorner corner{bStart, bEnd, placedC, std::nullopt};
            double alone = 0.0;
            {
                KalCleanupScene cleanup;
                const ZyDbObjectId c =
                    makeCurvedCorner(cleanup, cleanup.layeredStyle(kCavityLayers), corner, {2}, placement).c;
                cleanup.cleanup();
                for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {c})) {
                    alone += layer.area();
                }
            }
            std::vector<int> order = {0, 1, 2};
            do {
                SCOPED_TRACE(testing::Message()
                             << "off " << off << ", " << where << ", made " << order[0] << order[1] << order[2]);
                KalCleanupScene cleanup;
                const auto [walls, c] =
                    makeCurvedCorner(cleanup, cleanup.layeredStyle(kCavityLayers), corner, order, placement);
                cleanup.cleanup();
                expectCurvedWallWholeAmongTheOthers(cleanup, walls, c, alone);
            } while (std::next_permutation(order.begin(), order.end()));
        }
    }
}

TEST(KalCurvedJoint, ACurvedWallRunsOnPastAWallEndingCloseToItsCornerOnItsPlainSide)
{
    // Cavity walls: a from (0,0) to (3000,0), its layers below; c curved, 3,000 long, drawn into (0,0) arriving along
    // +y, its layers on a's side; and b, from c's point `off` back along it, leaving at `degrees` on c's plain side.
    // c's faces between b and the corner meet b's only past the short piece of c, which ends in the corner: where some
    // of b's faces were also cut against c's near the joint, the joint kept that cut face by face, and c's layers of
    // the long piece, left to end on b's at the joint line, stood out in spikes above a's line beyond b's strip
    // (5,094 mm2 at R 3,000, 12 mm and 170 degrees). c runs on through the joint there, and b ends on it.
    struct Row {
        double radius;
        double bend;
        double off;
        double degrees;
    };
    const Row rows[] = {{100000.0, 1.0, 12.0, 170.0},
                        {100000.0, -1.0, 12.0, 190.0},
                        {3000.0, 1.0, 12.0, 170.0},
                        {3000.0, 1.0, 14.0, 150.0}};
    const ZyGeMatrix3d turned = ZyGeMatrix3d::rotation(0.6, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin);
    const std::pair<const char*, ZyGeMatrix3d> placements[] = {
        {"as drawn", ZyGeMatrix3d()}, {"moved", ZyGeMatrix3d::translation(ZyGeVector3d(1.0e5, -3.0e4, 0.0)) * turned}};
    for (const Row& row : rows) {
        const auto onC = [&](double along) {
            const double angle = (row.bend > 0.0 ? std::numbers::pi : 0.0) + row.bend * along / row.radius;
            return ZyGePoint3d(row.bend * row.radius + row.radius * std::cos(angle), row.radius * std::sin(angle), 0.0);
        };
        const ZyGePoint3d bStart = onC(row.off);
        const ZyGePoint3d bEnd = polar(bStart, row.degrees, 3000.0);
        // The ground above a's line beyond b's strip, where no wall stands.
        const double clearOfB = row.degrees < 160.0 ? 170.0 : 70.0;
        for (const auto& [where, placement] : placements) {
            KalGeProfile aboveA = KalWallPlanMeasures::strip({clearOfB, 0, 0}, {3000, 0, 0}, 0.5, 3000.0);
            aboveA.transformBy(placement);
            const auto at = [&](ZyGePoint3d point) { return point.transformBy(placement); };
            const CurvedCorner corner{bStart, bEnd, ZyGeCircArc3d(at(onC(3000.0)), at(onC(1500.0)), at({0, 0, 0})),
                                      std::nullopt};
            std::vector<int> order = {0, 1, 2};
            do {
                SCOPED_TRACE(testing::Message() << "R " << row.radius << (row.bend > 0.0 ? " under a" : " away from a")
                                                << ", off " << row.off << ", " << row.degrees << " degrees, " << where
                                                << ", made " << order[0] << order[1] << order[2]);
                KalCleanupScene cleanup;
                const std::vector<ZyDbObjectId> walls =
                    makeCurvedCorner(cleanup, cleanup.layeredStyle(kCavityLayers), corner, order, placement).walls;
                cleanup.cleanup();
                const auto [sum, united] = unitedLayers(KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls));
                ASSERT_NE(united, nullptr);
                const std::unique_ptr<KalGeProfile> outside =
                    united->intersectWith(aboveA, KalWallPlanMeasures::kUnionTolerance);
                EXPECT_LE(outside != nullptr ? outside->area() : 0.0, 1.0);
                EXPECT_NEAR(united->area(), sum, 1.0) << "drawn twice";
                EXPECT_LE(enclosedArea(*united), 1.0);
            } while (std::next_permutation(order.begin(), order.end()));
        }
    }
}

TEST(KalCurvedJoint, ATightCurvedWallOutOfACornerKeepsItsLayersWithinItselfWhereAWallEndsOnThem)
{
    // Cavity walls: a from (0,0) to (3000,0); c curved about (radius,0), drawn out of (0,0) leaving along -y, its
    // layers outside its circle; b from c's point 12 mm along it, leaving at 120 degrees across c's layers; and, in
    // one row, d going on from c's far end along it. The brick face of c's short piece between the corner and b was
    // mitred with b's brick face far round its circle, over c's long piece, and c drew its brick as a lens across its
    // curve: within that piece on the tighter circles, past its end at the joint with d on the other.
    struct Row {
        double radius;
        double length;
        bool goesOn;
        const char* name;
    };
    const Row rows[] = {{2000.0, 3000.0, false, "R 2,000"},
                        {1500.0, 2500.0, false, "R 1,500"},
                        {3000.0, 3000.0, true, "R 3,000 with a wall going on from its far end"}};
    const ZyGeMatrix3d turned = ZyGeMatrix3d::rotation(0.6, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin);
    const std::pair<const char*, ZyGeMatrix3d> placements[] = {
        {"as drawn", ZyGeMatrix3d()}, {"moved", ZyGeMatrix3d::translation(ZyGeVector3d(1.0e5, -3.0e4, 0.0)) * turned}};
    for (const Row& row : rows) {
        const auto onC = [&](double along) {
            const double angle = along / row.radius;
            return ZyGePoint3d(row.radius - row.radius * std::cos(angle), -row.radius * std::sin(angle), 0.0);
        };
        const ZyGePoint3d bStart = onC(12.0);
        const ZyGePoint3d bEnd = polar(bStart, 120.0, 3000.0);
        const ZyGePoint3d cEnd = onC(row.length);
        const double turnedBy = row.length / row.radius * 180.0 / std::numbers::pi;
        const ZyGePoint3d dEnd = polar(cEnd, -90.0 + turnedBy, 2000.0);
        for (const auto& [where, placement] : placements) {
            ZyGeCircArc3d placedC(ZyGePoint3d::kOrigin, onC(row.length / 2.0), onC(row.length));
            placedC.transformBy(placement);
            const CurvedCorner corner{bStart, bEnd, placedC, std::pair{cEnd, dEnd}};
            double alone = 0.0;
            {
                KalCleanupScene cleanup;
                const ZyDbObjectId c =
                    makeCurvedCorner(cleanup, cleanup.layeredStyle(kCavityLayers), corner, {2}, placement).c;
                cleanup.cleanup();
                for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {c})) {
                    alone += layer.area();
                }
            }
            std::vector<int> order = {0, 1, 2};
            if (row.goesOn) {
                order.push_back(3);
            }
            do {
                SCOPED_TRACE(testing::Message() << row.name << ", " << where << ", made " << order[0] << order[1]
                                                << order[2] << (row.goesOn ? order[3] : 9));
                KalCleanupScene cleanup;
                const auto [walls, c] =
                    makeCurvedCorner(cleanup, cleanup.layeredStyle(kCavityLayers), corner, order, placement);
                cleanup.cleanup();
                expectCurvedWallWholeAmongTheOthers(cleanup, walls, c, alone);
            } while (std::next_permutation(order.begin(), order.end()));
        }
    }
}
