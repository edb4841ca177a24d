// Two walls of different layers meeting in an L: a cavity wall and a stud partition, and other pairs. The layers
// that find no partner of their priority in the other wall end at the joint or run on, and the corner between
// the two walls' strips, up to the mitre of their outer faces, must still be covered once: no layer overlaps
// another, no hole is left between them, and the two walls cover their strips and the corner.
#include "KalCleanupScene.h"
#include "KalProfilePictures.h"

#include "Profiles/KalGeRing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Plaster, block, insulation and brick, 315 in all: on the right of the baseline, and centred on it.
const std::vector<KalCleanupScene::Layer> kCavityLayers = {
    {-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}};
const std::vector<KalCleanupScene::Layer> kCentredCavityLayers = {
    {145.0, 12.5, 1200}, {45.0, 100.0, 300}, {-55.0, 100.0, 800}, {-157.5, 102.5, 700}};
// Boards on a stud, centred on the baseline, 100 in all.
const std::vector<KalCleanupScene::Layer> kStudLayers = {{37.5, 12.5, 1200}, {-37.5, 75.0, 500}, {-50.0, 12.5, 1200}};
// A strong layer on the right of the baseline and a weaker, narrower one on its left.
const std::vector<KalCleanupScene::Layer> kTwoLayers = {{-150.0, 150.0, 300}, {0.0, 50.0, 800}};
// One layer 200 wide, of the block's priority.
const std::vector<KalCleanupScene::Layer> kOneLayer = {{-100.0, 200.0, 300}};
// Two layers of one priority either side of the baseline, 200 in all.
const std::vector<KalCleanupScene::Layer> kEqualLayers = {{-100.0, 100.0, 500}, {0.0, 100.0, 500}};
// The cavity wall's layers on the left of the baseline, in the same order from it.
const std::vector<KalCleanupScene::Layer> kLeftCavityLayers = {
    {0.0, 12.5, 1200}, {12.5, 100.0, 300}, {112.5, 100.0, 800}, {212.5, 102.5, 700}};
// Plaster on both faces of a block and insulation, on the right of the baseline, 225 in all.
const std::vector<KalCleanupScene::Layer> kPlasteredLayers = {
    {-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-225.0, 12.5, 1200}};
// A block plastered on both faces, centred on the baseline, 225 in all.
const std::vector<KalCleanupScene::Layer> kPlasteredBlockLayers = {
    {100.0, 12.5, 1200}, {-100.0, 200.0, 300}, {-112.5, 12.5, 1200}};
// The same block and boards on a stud, each on the right of a baseline along a face.
const std::vector<KalCleanupScene::Layer> kBlockOnItsFaceLayers = {
    {-12.5, 12.5, 1200}, {-212.5, 200.0, 300}, {-225.0, 12.5, 1200}};
const std::vector<KalCleanupScene::Layer> kStudOnABoardLayers = {
    {-12.5, 12.5, 1200}, {-87.5, 75.0, 500}, {-100.0, 12.5, 1200}};
// The cavity wall on the right of a baseline along its brick face.
const std::vector<KalCleanupScene::Layer> kCavityOnItsBrickLayers = {
    {-102.5, 102.5, 700}, {-202.5, 100.0, 800}, {-302.5, 100.0, 300}, {-315.0, 12.5, 1200}};

constexpr double kAreaTolerance = 1e-2;

struct Line {
    ZyGePoint2d start;
    ZyGePoint2d end;
};

// The offsets of a wall's outer faces from its baseline, left positive.
struct Span {
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
};
Span spanOf(const std::vector<KalCleanupScene::Layer>& layers)
{
    Span span;
    for (const auto& layer : layers) {
        span.low = std::min(span.low, layer.edgeOffset);
        span.high = std::max(span.high, layer.edgeOffset + layer.width);
    }
    return span;
}

ZyGePoint2d crossing(const ZyGePoint2d& p, const ZyGeVector2d& u, const ZyGePoint2d& q, const ZyGeVector2d& v)
{
    const double denominator = u.x * v.y - u.y * v.x;
    const ZyGeVector2d offset = q - p;
    return p + u * ((offset.x * v.y - offset.y * v.x) / denominator);
}

// The two walls' strips as an architect draws them: each from its far end to the joint, its outer faces
// meeting the other wall's, the corner closed by the mitre between the outer and the inner corner.
KalGeProfile mitredStrips(const ZyGePoint2d& joint, Line first, Span firstSpan, Line second, Span secondSpan)
{
    // Seen from the joint: a wall drawn towards it has its sides exchanged.
    const auto outwards = [&](Line& line, Span& span) {
        if (line.end.distanceTo(joint) < line.start.distanceTo(joint)) {
            std::swap(line.start, line.end);
            span = {-span.high, -span.low};
        }
    };
    outwards(first, firstSpan);
    outwards(second, secondSpan);
    ZyGeVector2d u = (first.end - first.start).normal();
    ZyGeVector2d v = (second.end - second.start).normal();
    // The first wall has the inside of the corner on its left.
    if (u.x * v.y - u.y * v.x < 0.0) {
        std::swap(first, second);
        std::swap(firstSpan, secondSpan);
        std::swap(u, v);
    }
    const ZyGeVector2d nu(-u.y, u.x);
    const ZyGeVector2d nv(-v.y, v.x);
    const ZyGePoint2d inner = crossing(joint + nu * firstSpan.high, u, joint + nv * secondSpan.low, v);
    const ZyGePoint2d outer = crossing(joint + nu * firstSpan.low, u, joint + nv * secondSpan.high, v);
    ZyGePoint2dArray points;
    for (const ZyGePoint2d& p : {outer, second.end + nv * secondSpan.high, second.end + nv * secondSpan.low, inner,
                                 first.end + nu * firstSpan.high, first.end + nu * firstSpan.low, outer}) {
        points.append(p);
    }
    auto ring = std::make_unique<KalGeRing>();
    EXPECT_EQ(ring->addSegmentsFrom(points), Hosk::eOk);
    KalGeProfile profile;
    EXPECT_EQ(profile.addRing(std::move(ring)), Hosk::eOk);
    return profile;
}

ZyGePoint2d polar(const ZyGePoint2d& from, double degrees, double length)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return from + ZyGeVector2d(std::cos(radians), std::sin(radians)) * length;
}

// The two walls of a corner along the lines, the second made first where asked, and cleaned up: their ids in the
// order they were made.
std::vector<ZyDbObjectId> cornerWalls(KalCleanupScene& cleanup, const std::vector<KalCleanupScene::Layer>& firstLayers,
                                      const Line& firstLine, const std::vector<KalCleanupScene::Layer>& secondLayers,
                                      const Line& secondLine, bool secondFirst)
{
    const ZyDbObjectId firstStyle = cleanup.layeredStyle(firstLayers);
    const ZyDbObjectId secondStyle = cleanup.layeredStyle(secondLayers);
    const auto at = [](const ZyGePoint2d& p) { return ZyGePoint3d(p.x, p.y, 0.0); };
    std::vector<ZyDbObjectId> walls;
    if (secondFirst) {
        walls.push_back(cleanup.wall(secondStyle, at(secondLine.start), at(secondLine.end)));
    }
    walls.push_back(cleanup.wall(firstStyle, at(firstLine.start), at(firstLine.end)));
    if (!secondFirst) {
        walls.push_back(cleanup.wall(secondStyle, at(secondLine.start), at(secondLine.end)));
    }
    cleanup.cleanup();
    return walls;
}

// Two walls at the joint (3000, 0), the first along the x axis to the west and the second turned `degrees` from
// it, both leaving the joint or both running into it, the second made first where asked: their lines, their ids
// in the order they were made, and their layers in the world united, with the sum of the layers' areas.
struct TwoWalls {
    Line firstLine;
    Line secondLine;
    std::vector<ZyDbObjectId> walls;
    std::unique_ptr<KalGeProfile> united;
    double sum = 0.0;
};
TwoWalls twoWallsAtTheJoint(KalCleanupScene& cleanup, const std::vector<KalCleanupScene::Layer>& firstLayers,
                            const std::vector<KalCleanupScene::Layer>& secondLayers, double degrees, bool arriving,
                            bool secondFirst, double secondLength = 3000.0)
{
    const ZyGePoint2d joint(3000.0, 0.0);
    TwoWalls corner{{joint, {0.0, 0.0}}, {joint, polar(joint, 180.0 - degrees, secondLength)}};
    if (arriving) {
        std::swap(corner.firstLine.start, corner.firstLine.end);
        std::swap(corner.secondLine.start, corner.secondLine.end);
    }
    corner.walls = cornerWalls(cleanup, firstLayers, corner.firstLine, secondLayers, corner.secondLine, secondFirst);
    for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), corner.walls)) {
        corner.sum += layer.area();
        KalWallPlanMeasures::unite(corner.united, layer);
    }
    return corner;
}

} // namespace

TEST(KalLayeredCorner, DifferentlyLayeredWallsCoverTheirCornerOnce)
{
    // The first wall leaves the joint westwards, or runs into it from the west; the second turns off it to the
    // north at the angle between the two, leaving the joint or running into it, and either wall is made first.
    // Layers that find no partner of their priority in the other wall end at the joint or run on: to a stronger
    // layer, round a stronger layer's end up to layers mitred round the corner beyond it, or, where the two
    // walls' outermost layers are not partners, the wall whose outermost layer is unpaired or stronger runs its
    // unpaired layers on to the other wall's outer face. So the corner is covered up to the mitre of the outer
    // faces. The pairs include a stud partition on either side of a cavity wall, where it passes a block's end
    // or turns across the end of a stronger layer that reaches no stronger face; walls whose layers cross, one
    // inside the corner and one outside, as two walls of one cavity style that both leave the joint or both run
    // into it; walls plastered on both faces, together or beside a cavity wall, up to a slight kink at 172 to 175
    // degrees where their layers change sides; and a plastered block beside a stud partition or beside a wall
    // whose insulation lies outside its block. A layer whose end stands past the other wall's outer face is cut
    // back to that face. A weaker pair mitred across a stronger one is refused, and the wall whose outermost
    // layer is the stronger runs its layers on to the other wall's outer face, the other's ending on its nearest
    // layer at least as strong; between mitred plasters or boards the layers within do the same within the outer
    // one, as a plastered block does up to the other wall's outer board or plaster.
    enum Direction : unsigned { kBothLeave = 1u, kFirstArrives = 2u, kSecondArrives = 4u, kBothArrive = 8u };
    constexpr unsigned kAny = kBothLeave | kFirstArrives | kSecondArrives | kBothArrive;
    // Per angle, the directions in which the corner is covered up to the mitre, and those in which the layers
    // are only sound (no hole, nothing twice) but leave some of the outer corner beyond the mitre uncovered.
    struct Angle {
        double degrees;
        unsigned covered;
        unsigned soundOnly = 0;
    };
    struct Pair {
        const char* name;
        const std::vector<KalCleanupScene::Layer>* first;
        const std::vector<KalCleanupScene::Layer>* second;
        std::vector<Angle> angles;
    };
    const Pair pairs[] = {
        {"centred cavity wall and stud partition",
         &kCentredCavityLayers,
         &kStudLayers,
         {{20.0, kAny},
          {30.0, kAny},
          {45.0, kAny},
          {60.0, kAny},
          {90.0, kAny},
          {110.0, kAny},
          {120.0, kAny},
          {135.0, kAny},
          {150.0, kAny},
          {160.0, kAny},
          {170.0, kAny}}},
        {"one-sided cavity wall and stud partition",
         &kCavityLayers,
         &kStudLayers,
         {{20.0, kAny},
          {30.0, kAny},
          {45.0, kAny},
          {60.0, kAny},
          {90.0, kAny},
          {100.0, kAny},
          {120.0, kAny},
          {135.0, kAny},
          {150.0, kAny}}},
        {"two layers off the baseline and stud partition",
         &kTwoLayers,
         &kStudLayers,
         {{20.0, kAny},
          {30.0, kAny},
          {45.0, kAny},
          {60.0, kAny},
          {90.0, kAny},
          {120.0, kAny},
          {135.0, kAny},
          {150.0, kAny}}},
        {"one layer and centred cavity wall",
         &kOneLayer,
         &kCentredCavityLayers,
         {{20.0, kAny},
          {30.0, kAny},
          {45.0, kAny},
          {60.0, kAny},
          {90.0, kAny},
          {120.0, kAny},
          {135.0, kAny},
          {140.0, kAny},
          {150.0, kAny},
          {160.0, kAny},
          {170.0, kAny}}},
        {"stud partition and one-sided cavity wall",
         &kStudLayers,
         &kCavityLayers,
         {{20.0, kAny}, {45.0, kAny}, {105.0, kAny}, {150.0, kAny}}},
        {"one layer and stud partition",
         &kOneLayer,
         &kStudLayers,
         {{20.0, kAny}, {45.0, kAny}, {60.0, kAny}, {150.0, kAny}}},
        {"one-sided cavity wall and two layers off the baseline",
         &kCavityLayers,
         &kTwoLayers,
         {{20.0, kAny}, {45.0, kAny}, {80.0, kAny}, {90.0, kAny}, {135.0, kAny}, {170.0, kAny}}},
        {"cavity wall with its layers on the left and one layer",
         &kLeftCavityLayers,
         &kOneLayer,
         {{20.0, kAny}, {45.0, kAny}, {90.0, kAny}, {135.0, kAny}, {170.0, kAny}}},
        {"two one-sided cavity walls of one style",
         &kCavityLayers,
         &kCavityLayers,
         {{20.0, kAny}, {45.0, kAny}, {90.0, kAny}, {135.0, kAny}, {170.0, kAny}}},
        {"two centred cavity walls of one style",
         &kCentredCavityLayers,
         &kCentredCavityLayers,
         {{20.0, kAny}, {45.0, kAny}, {90.0, kAny}, {135.0, kAny}, {170.0, kAny}}},
        {"two walls of one style plastered on both faces",
         &kPlasteredLayers,
         &kPlasteredLayers,
         {{20.0, kAny}, {45.0, kAny}, {90.0, kAny}, {135.0, kAny}, {170.0, kAny}, {172.0, kAny}, {175.0, kAny}}},
        {"a wall plastered on both faces and a one-sided cavity wall",
         &kPlasteredLayers,
         &kCavityLayers,
         {{20.0, kAny}, {45.0, kAny}, {90.0, kAny}, {135.0, kAny}, {160.0, kAny}, {170.0, kAny}, {173.0, kAny}}},
        {"plastered block wall and stud partition",
         &kPlasteredBlockLayers,
         &kStudLayers,
         {{5.0, 0, kAny},
          {15.0, kAny},
          {30.0, kAny},
          {45.0, kAny},
          {60.0, kAny},
          {90.0, kAny},
          {120.0, kAny},
          {150.0, kAny},
          {175.0, kAny}}},
        {"plastered block wall and a wall plastered on both faces",
         &kPlasteredBlockLayers,
         &kPlasteredLayers,
         {{15.0, kAny}, {30.0, kAny}, {60.0, kAny}, {90.0, kAny}, {120.0, kAny}, {145.0, kAny}, {170.0, kAny}}},
        {"two layers of one priority and centred cavity wall",
         &kEqualLayers,
         &kCentredCavityLayers,
         {{20.0, kAny},
          {30.0, kAny},
          {45.0, kAny},
          {60.0, kAny},
          {90.0, kAny},
          {120.0, kAny},
          {135.0, kAny},
          {150.0, kAny}}},
    };
    const ZyGePoint2d joint(3000.0, 0.0);
    for (const Pair& pair : pairs) {
        for (const Angle& angle : pair.angles) {
            const double degrees = angle.degrees;
            for (const Direction direction : {kBothLeave, kFirstArrives, kSecondArrives, kBothArrive}) {
                if (((angle.covered | angle.soundOnly) & direction) == 0) {
                    continue;
                }
                for (const bool secondFirst : {false, true}) {
                    SCOPED_TRACE(testing::Message() << pair.name << " at " << degrees << " degrees, directions "
                                                    << direction << (secondFirst ? ", second made first" : ""));
                    Line firstLine{joint, {0.0, 0.0}};
                    Line secondLine{joint, polar(joint, 180.0 - degrees, 3000.0)};
                    if ((direction & (kFirstArrives | kBothArrive)) != 0) {
                        std::swap(firstLine.start, firstLine.end);
                    }
                    if ((direction & (kSecondArrives | kBothArrive)) != 0) {
                        std::swap(secondLine.start, secondLine.end);
                    }
                    KalCleanupScene cleanup;
                    const std::vector<ZyDbObjectId> walls =
                        cornerWalls(cleanup, *pair.first, firstLine, *pair.second, secondLine, secondFirst);

                    const std::vector<KalGeProfile> layers = KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls);
                    KalShapeTest::writePicture(std::string("layered-corner-") + pair.name + "-" +
                                                   std::to_string(int(degrees)) + "-" + std::to_string(direction) +
                                                   (secondFirst ? "-b" : ""),
                                               [&](KalStreamHosk& stream) {
                                                   const ZyGiColor colours[] = {{200, 0, 0}, {0, 150, 0}, {0, 0, 220}};
                                                   for (std::size_t index = 0; index < layers.size(); ++index) {
                                                       stream.pushColor(colours[index % std::size(colours)]);
                                                       layers[index].streamAsCurves(stream);
                                                       static_cast<void>(stream.popProperties());
                                                   }
                                               });

                    double sum = 0.0;
                    std::unique_ptr<KalGeProfile> united;
                    for (const KalGeProfile& layer : layers) {
                        sum += layer.area();
                        KalWallPlanMeasures::unite(united, layer);
                    }
                    ASSERT_NE(united, nullptr);
                    const KalGeProfile expected =
                        mitredStrips(joint, firstLine, spanOf(*pair.first), secondLine, spanOf(*pair.second));
                    // One ring, so no hole between the layers, and nothing drawn twice.
                    EXPECT_EQ(united->rings().size(), 1u);
                    EXPECT_NEAR(sum, united->area(), kAreaTolerance);
                    // Nothing stands outside the outline: no layer's end past the other wall's outer face.
                    const std::unique_ptr<KalGeProfile> outside =
                        united->subtractProfile(expected, KalWallPlanMeasures::kUnionTolerance);
                    EXPECT_NEAR(outside != nullptr ? outside->area() : 0.0, 0.0, kAreaTolerance);
                    // The strips and the corner up to the mitre are covered. At a right angle the layers' own
                    // mitres lie on that one; at other angles they part from it, and the plan may reach a little
                    // beyond it where a layer's end stands past the other wall's outer face.
                    if ((angle.covered & direction) == 0) {
                        continue;
                    }
                    const std::unique_ptr<KalGeProfile> lost =
                        expected.subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance);
                    EXPECT_NEAR(lost != nullptr ? lost->area() : 0.0, 0.0, kAreaTolerance);
                    if (degrees == 90.0) {
                        EXPECT_NEAR(united->area(), std::fabs(expected.area()), kAreaTolerance);
                    }
                }
            }
        }
    }
}

namespace {

// A wall ending on another of different layers that runs through the joint, at the angle between the stem and
// the bar's west half, on either side and in either direction: the layers make one ring, none is drawn twice,
// nothing stands beyond the bar's far face, where the stem's strip may reach when it crosses the bar askew, the
// bar's strip is drawn whole, and the outline drawn round each wall goes round its layers alone.
void checkTeeCoveredOnce(const std::vector<KalCleanupScene::Layer>& barLayers,
                         const std::vector<KalCleanupScene::Layer>& stemLayers,
                         const std::vector<double>& angles = {10.0, 20.0, 30.0, 45.0, 60.0, 90.0, 120.0, 135.0, 150.0,
                                                              160.0, 170.0},
                         double stemLength = 3000.0)
{
    const ZyGePoint2d joint(3000.0, 0.0);
    const Span barSpan = spanOf(barLayers);
    for (const double degrees : angles) {
        for (const double side : {1.0, -1.0}) {
            for (const bool barEastwards : {false, true}) {
                for (const bool stemArrives : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << degrees << " degrees, side " << side << (barEastwards ? ", bar east" : "")
                                 << (stemArrives ? ", stem arrives" : ""));
                    Line bar{{6000.0, 0.0}, {0.0, 0.0}};
                    Line stem{joint, polar(joint, side * (180.0 - degrees), stemLength)};
                    if (barEastwards) {
                        std::swap(bar.start, bar.end);
                    }
                    if (stemArrives) {
                        std::swap(stem.start, stem.end);
                    }
                    KalCleanupScene cleanup;
                    const ZyDbObjectId barStyle = cleanup.layeredStyle(barLayers);
                    const ZyDbObjectId stemStyle = cleanup.layeredStyle(stemLayers);
                    const auto at = [](const ZyGePoint2d& p) { return ZyGePoint3d(p.x, p.y, 0.0); };
                    const std::vector<ZyDbObjectId> walls = {cleanup.wall(barStyle, at(bar.start), at(bar.end)),
                                                             cleanup.wall(stemStyle, at(stem.start), at(stem.end))};
                    cleanup.cleanup();

                    const std::vector<KalGeProfile> layers = KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls);
                    double sum = 0.0;
                    std::unique_ptr<KalGeProfile> united;
                    for (const KalGeProfile& layer : layers) {
                        sum += layer.area();
                        KalWallPlanMeasures::unite(united, layer);
                    }
                    ASSERT_NE(united, nullptr);
                    EXPECT_EQ(united->rings().size(), 1u);
                    EXPECT_NEAR(sum, united->area(), kAreaTolerance);
                    // The bar's faces in the world: drawn westwards, its left lies south.
                    const double south = barEastwards ? barSpan.low : -barSpan.high;
                    const double north = barEastwards ? barSpan.high : -barSpan.low;
                    const KalGeProfile beyond =
                        side > 0.0
                            ? KalWallPlanMeasures::strip({0.0, 0.0, 0.0}, {6000.0, 0.0, 0.0}, south - 6000.0, south)
                            : KalWallPlanMeasures::strip({0.0, 0.0, 0.0}, {6000.0, 0.0, 0.0}, north, north + 6000.0);
                    const std::unique_ptr<KalGeProfile> out =
                        united->intersectWith(beyond, KalWallPlanMeasures::kUnionTolerance);
                    EXPECT_NEAR(out != nullptr ? out->area() : 0.0, 0.0, kAreaTolerance) << "beyond the bar's far face";
                    const std::unique_ptr<KalGeProfile> undrawn =
                        KalWallPlanMeasures::strip(at(bar.start), at(bar.end), barSpan.low, barSpan.high)
                            .subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance);
                    EXPECT_NEAR(undrawn != nullptr ? undrawn->area() : 0.0, 0.0, kAreaTolerance)
                        << "the bar's strip left undrawn";
                    for (const ZyDbObjectId wall : walls) {
                        EXPECT_NEAR(KalWallPlanMeasures::outlineOffLayers(cleanup.scene(), wall), 0.0, kAreaTolerance)
                            << (wall == walls.front() ? "the bar's" : "the stem's") << " outline off its layers";
                    }
                }
            }
        }
    }
}

} // namespace

TEST(KalLayeredCorner, WallsMeetingAtAVeryAcuteAngleWithTheirLayersCrossedLeaveNoHole)
{
    // Two walls a few degrees apart whose layers cross, either made first: a wall plastered on both faces and a
    // one-sided cavity wall both running into the joint, the plastered wall's layers outside the corner and the
    // cavity wall's inside, and a one-sided and a centred cavity wall both leaving it. The plasters, or the
    // outermost layers, are mitred round the outer corner, a spike reaching far past the joint, and one wall runs
    // its layers on within them, the other's layers ending on its nearest layer at least as strong. Where that
    // layer's face crosses them only past their own wall's far end, as the brick does the plastered wall's inner
    // plaster, such a layer ends on the next one it reaches, where that one's face is drawn. Two centred cavity
    // walls leaving the joint 4 and 5 degrees apart, the second 600 or 1,500 mm long, have the shorter wall run
    // on, and the other's middle layer would end past its far end, so no layer ends on one of its layers farther
    // off; a cavity wall only 1 mm shorter than the plastered wall reaches as far as every layer ends, and the
    // layers do. A stud partition beside a shorter plastered block wall, 600 or 1,000 mm long, has the block run on
    // within the mitred boards and the stud end on it, but past the block's far end the stud keeps its strip, ending
    // square across the block wall's end there. The layers must leave no hole, draw nothing twice and cover at
    // least one wall's strip.
    struct Row {
        const std::vector<KalCleanupScene::Layer>* first;
        const std::vector<KalCleanupScene::Layer>* second;
        bool arriving;
        std::vector<double> angles;
        double secondLength = 3000.0;
    };
    const Row rows[] = {{&kPlasteredLayers, &kCavityLayers, true, {3.0, 4.0, 5.0, 6.0}},
                        {&kPlasteredLayers, &kCavityLayers, true, {3.0, 4.0, 5.0, 6.0}, 2999.0},
                        {&kCavityLayers, &kCentredCavityLayers, false, {4.0}},
                        {&kCentredCavityLayers, &kCentredCavityLayers, false, {4.0, 5.0}, 600.0},
                        {&kCentredCavityLayers, &kCentredCavityLayers, false, {4.0, 5.0}, 1500.0},
                        {&kStudLayers, &kPlasteredBlockLayers, false, {4.0, 5.0}, 1000.0},
                        {&kStudLayers, &kPlasteredBlockLayers, true, {6.0, 10.0}, 600.0}};
    for (const Row& row : rows) {
        for (const double degrees : row.angles) {
            for (const bool secondFirst : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << degrees << " degrees, arriving " << row.arriving << ", second " << row.secondLength
                             << " long" << (secondFirst ? ", second made first" : ""));
                KalCleanupScene cleanup;
                const TwoWalls corner = twoWallsAtTheJoint(cleanup, *row.first, *row.second, degrees, row.arriving,
                                                           secondFirst, row.secondLength);
                ASSERT_NE(corner.united, nullptr);
                const std::unique_ptr<KalGeProfile>& united = corner.united;
                EXPECT_EQ(united->rings().size(), 1u) << "a hole between the layers";
                EXPECT_NEAR(corner.sum, united->area(), kAreaTolerance);
                const Span span = spanOf(*row.first);
                EXPECT_GE(united->area(), 3000.0 * (span.high - span.low)) << "less drawn than one wall's strip";
            }
        }
    }
}

TEST(KalLayeredCorner, WallsChangingSidesAtASlightKinkStepAsWallsInLineDo)
{
    // Two walls a few degrees off one line whose layers change sides there, both leaving the joint or both running
    // into it, either made first. Their outer layers could be mitred only beyond a far end and end square at the
    // joint, as do two such walls in line, while a pair of layers within them meets within reach. Two plastered
    // walls must each keep to its own strip and draw it whole. A two-layer or a plastered wall and a cavity wall,
    // whose outer layers find no partner and are capped alone, and a short second wall, 400 mm long at 160
    // degrees or 1,500 at 172, that puts the outer layers' mitre past its far end, must leave no hole and draw
    // nothing twice, though some layers may run a little way past the end of their strip.
    struct Row {
        const std::vector<KalCleanupScene::Layer>* first;
        const std::vector<KalCleanupScene::Layer>* second;
        double degrees;
        bool ownStrips;
        double secondLength = 3000.0;
    };
    const Row rows[] = {{&kPlasteredLayers, &kPlasteredLayers, 176.0, true},
                        {&kPlasteredLayers, &kPlasteredLayers, 177.0, true},
                        {&kTwoLayers, &kCavityLayers, 177.0, false},
                        {&kPlasteredLayers, &kCavityLayers, 176.0, false},
                        {&kPlasteredLayers, &kCavityLayers, 177.0, false},
                        {&kPlasteredLayers, &kPlasteredLayers, 160.0, false, 400.0},
                        {&kPlasteredLayers, &kPlasteredLayers, 172.0, false, 1500.0}};
    for (const Row& row : rows) {
        for (const bool arriving : {false, true}) {
            for (const bool secondFirst : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << row.degrees << " degrees, the second wall " << row.secondLength << " long, arriving "
                             << arriving << (secondFirst ? ", second made first" : ""));
                KalCleanupScene cleanup;
                const TwoWalls corner = twoWallsAtTheJoint(cleanup, *row.first, *row.second, row.degrees, arriving,
                                                           secondFirst, row.secondLength);
                ASSERT_NE(corner.united, nullptr);
                for (const auto& ring : corner.united->rings()) {
                    EXPECT_TRUE(ring->isCounterClockwise()) << "a hole of " << -ring->area() << " mm2";
                }
                EXPECT_NEAR(corner.sum, corner.united->area(), kAreaTolerance);
                const std::vector<ZyDbObjectId>& walls = corner.walls;
                const Line& firstLine = corner.firstLine;
                const Line& secondLine = corner.secondLine;
                // The first wall is the second made where it was made first.
                const ZyDbObjectId firstWall = walls[secondFirst ? 1 : 0];
                const ZyDbObjectId secondWall = walls[secondFirst ? 0 : 1];
                if (!row.ownStrips) {
                    continue;
                }
                for (const auto& [wall, line, layers] :
                     {std::tuple{firstWall, firstLine, row.first}, std::tuple{secondWall, secondLine, row.second}}) {
                    const Span span = spanOf(*layers);
                    const KalGeProfile strip = KalWallPlanMeasures::strip(
                        {line.start.x, line.start.y, 0.0}, {line.end.x, line.end.y, 0.0}, span.low, span.high);
                    std::unique_ptr<KalGeProfile> own;
                    for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall})) {
                        KalWallPlanMeasures::unite(own, layer);
                    }
                    ASSERT_NE(own, nullptr);
                    const std::unique_ptr<KalGeProfile> outside =
                        own->subtractProfile(strip, KalWallPlanMeasures::kUnionTolerance);
                    EXPECT_LE(outside != nullptr ? outside->area() : 0.0, kAreaTolerance) << "drawn off its strip";
                    EXPECT_NEAR(own->area(), std::fabs(strip.area()), kAreaTolerance) << "its strip not drawn whole";
                }
            }
        }
    }
}

TEST(KalLayeredCorner, ACentredCavityWallAndAStudPartitionAtASlightKinkDrawTheBlockUpToTheBoard)
{
    // A centred cavity wall and a stud partition 176 degrees apart, both leaving the joint, only the partition
    // running into it, or both running into it, either made first. The cavity wall's plaster and the partition's board
    // are mitred, and the block and the stud within find no partner. The board ends square at the joint, so the block,
    // though the stronger, does not run on to the board's face behind that end, where the 12.5 mm of the board's line
    // between them would be left to neither wall over 1.5 m: it ends on the board where the board is drawn. Of the
    // mitred outline only the pinhole where the board's notch meets the insulation at the joint, about 22 mm2, may be
    // left undrawn, and nothing is drawn twice.
    const ZyGePoint2d joint(3000.0, 0.0);
    constexpr double kPinhole = 25.0;
    for (const auto& [cavityArriving, partitionArriving] : {std::pair{false, false}, {false, true}, {true, true}}) {
        for (const bool secondFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << "cavity wall arriving " << cavityArriving << ", partition arriving "
                                            << partitionArriving << (secondFirst ? ", second made first" : ""));
            KalCleanupScene cleanup;
            TwoWalls corner{{joint, {0.0, 0.0}}, {joint, polar(joint, 180.0 - 176.0, 3000.0)}};
            if (cavityArriving) {
                std::swap(corner.firstLine.start, corner.firstLine.end);
            }
            if (partitionArriving) {
                std::swap(corner.secondLine.start, corner.secondLine.end);
            }
            corner.walls = cornerWalls(cleanup, kCentredCavityLayers, corner.firstLine, kStudLayers, corner.secondLine,
                                       secondFirst);
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), corner.walls)) {
                corner.sum += layer.area();
                KalWallPlanMeasures::unite(corner.united, layer);
            }
            ASSERT_NE(corner.united, nullptr);
            EXPECT_NEAR(corner.sum, corner.united->area(), kAreaTolerance);
            const KalGeProfile expected = mitredStrips(joint, corner.firstLine, spanOf(kCentredCavityLayers),
                                                       corner.secondLine, spanOf(kStudLayers));
            const std::unique_ptr<KalGeProfile> lost =
                expected.subtractProfile(*corner.united, KalWallPlanMeasures::kUnionTolerance);
            EXPECT_LE(lost != nullptr ? lost->area() : 0.0, kPinhole) << "the mitred outline left undrawn";
        }
    }
}

TEST(KalLayeredCorner, AStudBarAndACavityStemCoverTheirJointOnce)
{
    // A cavity wall ends on a stud partition running through the joint. The block, stronger than every layer of the
    // bar, ends square at the bar's baseline; where the stem leaves it askew, the block runs on to the stud's face and
    // steps back along it to its end, so that no triangle between the block's end, the stem's plaster and the bar's
    // board is left to neither wall. Askew, the cavity wall's end stops at the partition's far face. At 10 degrees, the
    // one-sided wall's layers inside the acute angle, the bar's board facing it is drawn from the joint's line to where
    // it meets the plaster: of the bar's two pieces and the plaster, none may give way to another that gives way to it
    // there.
    {
        SCOPED_TRACE("centred");
        checkTeeCoveredOnce(kStudLayers, kCentredCavityLayers);
    }
    {
        SCOPED_TRACE("one-sided");
        checkTeeCoveredOnce(kStudLayers, kCavityLayers);
    }
}

TEST(KalLayeredCorner, AShortCavityStemAtAnAcuteAngleToAStudBarStopsAtItsFarFace)
{
    // A cavity wall a metre or less long leaving a stud partition at 10 to 30 degrees, its layers in the acute angle,
    // crosses the partition and never comes clear of it where it ends, as a longer one does. Its own line leaves the
    // partition within a wall's width of the joint, so it is no wall lying along the partition: it is cut at the
    // partition's far face as a stem.
    for (const double length : {400.0, 1000.0}) {
        SCOPED_TRACE(testing::Message() << length << " long");
        {
            SCOPED_TRACE("one-sided");
            checkTeeCoveredOnce(kStudLayers, kCavityLayers, {10.0, 15.0, 20.0, 30.0, 150.0, 170.0}, length);
        }
        {
            SCOPED_TRACE("centred");
            checkTeeCoveredOnce(kStudLayers, kCentredCavityLayers, {10.0, 20.0, 160.0, 170.0}, length);
        }
    }
}

TEST(KalLayeredCorner, AShortStemJustReachingACentredBarsNearFaceStopsAtItsFarFace)
{
    // A cavity wall 315 wide leaving a centred cavity wall of the same width at 30 degrees reaches the bar's near face
    // exactly one wall's width out from the joint. It must be taken for a stem whatever the rounding, so that a short
    // one stops at the far face in every way it is drawn, here and with the plan turned and moved far off.
    for (const double length : {150.0, 600.0}) {
        SCOPED_TRACE(testing::Message() << length << " long");
        checkTeeCoveredOnce(kCentredCavityLayers, kCavityLayers, {30.0, 150.0}, length);
    }
}

TEST(KalLayeredCorner, ACavityBarAndAStudStemCoverTheirJointOnce)
{
    // A stud partition ends on a cavity wall running through the joint, coming in across its block and brick to its
    // plaster. The plaster's face against the block is matched with the stem's outer board there, and the plaster
    // closed through the joint's point, which lies within the stud; the board, its inner face unmatched, is closed
    // straight across the block. So the plaster runs along its own face to where the way from the board's end to the
    // joint's point crosses it, and on through the stud to that point, leaving no sliver beyond the stud's end to
    // neither wall. Askew, the stud's square end stops at the plaster's face.
    {
        SCOPED_TRACE("centred");
        checkTeeCoveredOnce(kCentredCavityLayers, kStudLayers);
    }
    {
        SCOPED_TRACE("one-sided");
        checkTeeCoveredOnce(kCavityLayers, kStudLayers);
    }
}

TEST(KalLayeredCorner, AWallLyingAlongAThinBarKeepsItsLayersBeyondIt)
{
    // A cavity wall leaving a stud partition's joint a few degrees off it, its layers towards the partition, lies along
    // the partition and across it for metres and never comes clear of it on its own side: it is no stem standing out of
    // the partition, and its layers beyond the partition's far face stay as drawn rather than being cut there as a
    // stem's are.
    for (const double degrees : {5.0, 175.0}) {
        SCOPED_TRACE(testing::Message() << degrees << " degrees");
        KalCleanupScene cleanup;
        static_cast<void>(cleanup.wall(cleanup.layeredStyle(kStudLayers), {3000.0, 0.0, 0.0}, {-3000.0, 0.0, 0.0}));
        const ZyGePoint2d far = polar({0.0, 0.0}, 180.0 - degrees, 3000.0);
        const ZyGePoint3d start = degrees < 90.0 ? ZyGePoint3d(far.x, far.y, 0.0) : ZyGePoint3d::kOrigin;
        const ZyGePoint3d end = degrees < 90.0 ? ZyGePoint3d::kOrigin : ZyGePoint3d(far.x, far.y, 0.0);
        const ZyDbObjectId wall = cleanup.wall(cleanup.layeredStyle(kCavityLayers), start, end);
        cleanup.cleanup();
        const KalGeProfile beyond =
            KalWallPlanMeasures::strip({-3000.0, 0.0, 0.0}, {3000.0, 0.0, 0.0}, -3000.0, -spanOf(kStudLayers).high);
        const Span span = spanOf(kCavityLayers);
        const std::unique_ptr<KalGeProfile> own = KalWallPlanMeasures::strip(start, end, span.low, span.high)
                                                      .intersectWith(beyond, KalWallPlanMeasures::kUnionTolerance);
        ASSERT_NE(own, nullptr);
        double drawn = 0.0;
        for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall})) {
            const std::unique_ptr<KalGeProfile> part =
                layer.intersectWith(beyond, KalWallPlanMeasures::kUnionTolerance);
            drawn += part != nullptr ? part->area() : 0.0;
        }
        EXPECT_GT(own->area(), 300000.0);
        EXPECT_NEAR(drawn, own->area(), 1.0);
    }
}

TEST(KalLayeredCorner, AStudPartitionLyingAlongACentredCavityWallIsOutlinedRoundTheLayersOfBoth)
{
    // A stud partition leaving a centred cavity wall's joint at 3 or 5 degrees lies along the cavity wall's plaster and
    // insulation. The outline drawn round the cavity wall gives way, as its plan does, to the plaster of the cavity
    // wall's piece that runs on past the joint over the other; that plaster's ring crosses itself, and the outline must
    // keep the other piece's plaster as the plan does. At 3 degrees the edges run nearly along one another, and the
    // merge that takes the stud from the insulation in the outline must keep each of its pieces.
    for (const double degrees : {3.0, 5.0, 175.0, 177.0}) {
        for (const bool barEastwards : {false, true}) {
            SCOPED_TRACE(testing::Message() << degrees << " degrees" << (barEastwards ? ", bar east" : ""));
            KalCleanupScene cleanup;
            const ZyGePoint3d west(0.0, 0.0, 0.0);
            const ZyGePoint3d east(6000.0, 0.0, 0.0);
            const ZyGePoint2d far = polar({3000.0, 0.0}, 180.0 - degrees, 3000.0);
            const std::vector<ZyDbObjectId> walls = {
                cleanup.wall(cleanup.layeredStyle(kCentredCavityLayers), barEastwards ? west : east,
                             barEastwards ? east : west),
                cleanup.wall(cleanup.layeredStyle(kStudLayers), {3000.0, 0.0, 0.0}, {far.x, far.y, 0.0})};
            cleanup.cleanup();
            for (const ZyDbObjectId wall : walls) {
                EXPECT_NEAR(KalWallPlanMeasures::outlineOffLayers(cleanup.scene(), wall), 0.0, kAreaTolerance)
                    << (wall == walls.front() ? "the bar's" : "the stem's") << " outline off its layers";
            }
        }
    }
}

TEST(KalLayeredCorner, AStemRisingAboveTheBarKeepsItsEndThere)
{
    // A cavity wall ending askew on a stud partition stops at the partition's far face; above the partition's
    // top it ends as a free wall does, its layers square to its end.
    const ZyGePoint3d joint(0.0, 0.0, 0.0);
    const ZyGePoint2d far = polar({0.0, 0.0}, -150.0, 3000.0);
    constexpr double kAbove = 2000.0;
    double free = 0.0;
    {
        KalCleanupScene alone;
        const ZyDbObjectId stem =
            alone.wall(alone.layeredStyle(kCavityLayers), joint, {far.x, far.y, 0.0}, 0.0, 3000.0);
        alone.cleanup();
        free = KalCleanupScene::area(*alone.plan(stem, kAbove));
    }
    KalCleanupScene cleanup;
    static_cast<void>(
        cleanup.wall(cleanup.layeredStyle(kStudLayers), {3000.0, 0.0, 0.0}, {-3000.0, 0.0, 0.0}, 0.0, 1000.0));
    const ZyDbObjectId stem =
        cleanup.wall(cleanup.layeredStyle(kCavityLayers), joint, {far.x, far.y, 0.0}, 0.0, 3000.0);
    cleanup.cleanup();
    EXPECT_NEAR(KalCleanupScene::area(*cleanup.plan(stem, kAbove)), free, kAreaTolerance);
    EXPECT_LT(cleanup.planArea(stem), free - 1000.0);
}

TEST(KalLayeredCorner, ABlockMeetingTheLineWhereAStudAndItsBoardTouchCleansUpAlikeAtEveryRounding)
{
    // A one-sided cavity wall arrives askew at the end of a stud partition; both faces of its block meet the line where
    // the stud and its board touch, from inside the stud. Which of the two faces on that line the block's faces meet
    // first must not be left to rounding: a wall turned into this place draws the same layers as the same walls read
    // from its file. The wall's end is moved by a billionth of a millimetre, as the rounding of a turn leaves it.
    struct Nudge {
        double endX;
        double endY;
        double startX;
    };
    const Nudge nudges[] = {{0.0, 0.0, 0.0},    {1e-9, 0.0, 0.0},    {-1e-9, 0.0, 0.0},   {0.0, 1e-9, 0.0},
                            {0.0, -1e-9, 1e-9}, {-1e-9, -1e-9, 0.0}, {1e-9, 1e-9, -1e-9}, {0.0, 0.0, -1e-9}};
    std::vector<double> exact;
    for (const Nudge& nudge : nudges) {
        SCOPED_TRACE(testing::Message() << "end moved by (" << nudge.endX << ", " << nudge.endY << "), start by "
                                        << nudge.startX);
        KalCleanupScene cleanup;
        const ZyDbObjectId partition = cleanup.layeredStyle(kStudLayers);
        const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
        const std::vector<ZyDbObjectId> walls = {
            cleanup.wall(cavity, ZyGePoint3d(3000.0 + nudge.startX, 4000.0, 0.0),
                         ZyGePoint3d(1000.0 + nudge.endX, 1000.0 + nudge.endY, 0.0)),
            cleanup.wall(partition, ZyGePoint3d(0.0, 2000.0, 0.0), ZyGePoint3d(1000.0, 1000.0, 0.0))};
        cleanup.cleanup();

        const std::vector<KalGeProfile> layers = KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls);
        ASSERT_EQ(layers.size(), kCavityLayers.size() + kStudLayers.size());
        double sum = 0.0;
        std::unique_ptr<KalGeProfile> united;
        std::vector<double> areas;
        for (const KalGeProfile& layer : layers) {
            sum += layer.area();
            areas.push_back(layer.area());
            KalWallPlanMeasures::unite(united, layer);
        }
        ASSERT_NE(united, nullptr);
        EXPECT_EQ(united->rings().size(), 1u);
        EXPECT_NEAR(sum, united->area(), kAreaTolerance);
        if (exact.empty()) {
            exact = areas;
            continue;
        }
        for (std::size_t index = 0; index < areas.size(); ++index) {
            EXPECT_NEAR(areas[index], exact[index], kAreaTolerance) << "layer " << index;
        }
    }
}

TEST(KalLayeredCorner, AStemAcrossAThinnerBarPastASecondJointDrawsEachLayerOnce)
{
    // A stem ends on a bar of other layers at 20 or 30 degrees, lying on the bar's layers, and a second wall of the
    // stem's layers ends square on the bar's far side a little way along it. The stem's layers reach past the second
    // joint, across the bar's piece beyond it and the second wall's layers in the bar, with neither of which it shares
    // a joint: each is cut by the other, in either order of making them, so that nothing is drawn twice. At its own
    // joint a stud stem on the cavity bar's layers leaves no hole either, where the bar's plaster runs on along its
    // face through the stud. Nor does the stem stand out of the bar's far face beyond the second joint. The outline
    // drawn round each wall is cut by the sections it crosses, as its layers are, and matches them.
    for (const bool studBar : {true, false}) {
        for (const double degrees : {20.0, 30.0}) {
            for (const double along : {500.0, 600.0, 700.0, 800.0}) {
                for (const bool stemLast : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << (studBar ? "stud bar" : "cavity bar") << " at " << degrees << " degrees, " << along
                                 << " along" << (stemLast ? ", stem made last" : ""));
                    KalCleanupScene cleanup;
                    const ZyDbObjectId stud = cleanup.layeredStyle(kStudLayers);
                    const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
                    const ZyDbObjectId barStyle = studBar ? stud : cavity;
                    const ZyDbObjectId otherStyle = studBar ? cavity : stud;
                    const ZyGePoint2d stemStart = polar({0.0, 0.0}, -degrees, 2500.0);
                    std::vector<ZyDbObjectId> walls;
                    walls.push_back(cleanup.wall(barStyle, {-3000, 0, 0}, {3000, 0, 0}));
                    ZyDbObjectId stem;
                    const auto addStem = [&] {
                        stem = cleanup.wall(otherStyle, {stemStart.x, stemStart.y, 0}, {0, 0, 0});
                        walls.push_back(stem);
                    };
                    if (!stemLast) {
                        addStem();
                    }
                    walls.push_back(cleanup.wall(otherStyle, {along, 2500, 0}, {along, 0, 0}));
                    if (stemLast) {
                        addStem();
                    }
                    cleanup.cleanup();

                    double sum = 0.0;
                    std::unique_ptr<KalGeProfile> united;
                    for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls)) {
                        sum += layer.area();
                        KalWallPlanMeasures::unite(united, layer);
                    }
                    ASSERT_NE(united, nullptr);
                    EXPECT_NEAR(sum, united->area(), kAreaTolerance);
                    EXPECT_EQ(united->rings().size(), 1u);
                    const double farFace = spanOf(studBar ? kStudLayers : kCavityLayers).high;
                    const KalGeProfile beyond =
                        KalWallPlanMeasures::strip({-3000.0, 0.0, 0.0}, {3000.0, 0.0, 0.0}, farFace, farFace + 3000.0);
                    double out = 0.0;
                    for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {stem})) {
                        const std::unique_ptr<KalGeProfile> part =
                            layer.intersectWith(beyond, KalWallPlanMeasures::kUnionTolerance);
                        out += part != nullptr ? part->area() : 0.0;
                    }
                    EXPECT_NEAR(out, 0.0, kAreaTolerance) << "the stem beyond the bar's far face";
                    for (const ZyDbObjectId wall : walls) {
                        EXPECT_NEAR(KalWallPlanMeasures::outlineOffLayers(cleanup.scene(), wall), 0.0, kAreaTolerance)
                            << "the outline off the layers";
                    }
                }
            }
        }
    }
}

// Joints of walls leaving a point, placed far from the origin and turned: the union of one wall's layers for its
// outline keeps every ring of them where a corner of a plaster or a block lies level with a corner of another layer
// whose sides miss each other by rounding, and no layer stands out of the outline.
TEST(KalLayeredCorner, JointsFarFromTheOriginKeepEveryLayerInsideTheOutline)
{
    struct Wall {
        double degrees;
        bool towardsTheJoint;
        const std::vector<KalCleanupScene::Layer>* layers;
    };
    const struct {
        const char* what;
        double turn;
        ZyGeVector2d shift;
        std::vector<Wall> walls;
    } cases[] = {
        {"cavity L at 90 degrees",
         5.7798,
         {516680.943, -566671.472},
         {{0.0, false, &kCavityLayers}, {90.0, false, &kCavityLayers}}},
        {"cavity L at 60 degrees",
         0.5620,
         {-556498.033, 84916.617},
         {{0.0, false, &kCavityLayers}, {60.0, false, &kCavityLayers}}},
        {"cavity wall arriving and a stud partition leaving at 45 degrees",
         0.0,
         {630358.714, -623662.928},
         {{0.0, true, &kCavityLayers}, {45.0, false, &kStudLayers}}},
        {"cavity Y at 0, 135 and 225 degrees",
         0.0,
         {983426.866, 271005.317},
         {{0.0, false, &kCavityLayers}, {135.0, false, &kCavityLayers}, {225.0, false, &kCavityLayers}}},
    };
    for (const auto& c : cases) {
        const auto placed = [&](double degrees, double length) {
            const double radians = degrees * std::numbers::pi / 180.0;
            const double x = std::cos(radians) * length;
            const double y = std::sin(radians) * length;
            const ZyGePoint2d p =
                ZyGePoint2d(x * std::cos(c.turn) - y * std::sin(c.turn), x * std::sin(c.turn) + y * std::cos(c.turn)) +
                c.shift;
            return ZyGePoint3d(p.x, p.y, 0.0);
        };
        KalCleanupScene cleanup;
        std::vector<ZyDbObjectId> walls;
        for (const Wall& wall : c.walls) {
            ZyGePoint3d start = placed(wall.degrees, 0.0);
            ZyGePoint3d end = placed(wall.degrees, 3000.0);
            if (wall.towardsTheJoint) {
                std::swap(start, end);
            }
            walls.push_back(cleanup.wall(cleanup.layeredStyle(*wall.layers), start, end));
        }
        cleanup.cleanup();
        for (std::size_t w = 0; w < walls.size(); ++w) {
            EXPECT_NEAR(KalWallPlanMeasures::outlineOffLayers(cleanup.scene(), walls[w]), 0.0, kAreaTolerance)
                << c.what << ", wall " << w;
        }
    }
}

TEST(KalLayeredCorner, TwoCentredCavityWallsInLineDrawnOppositeWaysBesideAThirdLeaveNoHole)
{
    // Two centred cavity walls in line, both leaving the joint or both running into it, so that their layers lie
    // in reverse order across the line, and a third centred cavity wall at 90 or 165 degrees to the first, drawn
    // the same way, made first or last. Alone the two meet square at the joint; beside the third, their layers on
    // the side of the line away from it end square there too, and nothing is left between them.
    for (const double degrees : {90.0, 165.0}) {
        for (const bool arriving : {false, true}) {
            for (const bool thirdFirst : {false, true}) {
                SCOPED_TRACE(testing::Message() << degrees << " degrees, arriving " << arriving
                                                << (thirdFirst ? ", third made first" : ""));
                KalCleanupScene cleanup;
                const ZyDbObjectId style = cleanup.layeredStyle(kCentredCavityLayers);
                const double radians = degrees * std::numbers::pi / 180.0;
                const ZyGePoint3d joint = ZyGePoint3d::kOrigin;
                const ZyGePoint3d ends[] = {{3000, 0, 0}, {-3000, 0, 0}};
                const auto drawn = [&](const ZyGePoint3d& end) {
                    return arriving ? cleanup.wall(style, end, joint) : cleanup.wall(style, joint, end);
                };
                const ZyGePoint3d far(3000 * std::cos(radians), 3000 * std::sin(radians), 0);
                const auto third = [&] { return drawn(far); };
                std::vector<ZyDbObjectId> walls;
                if (thirdFirst) {
                    walls.push_back(third());
                }
                walls.push_back(drawn(ends[0]));
                walls.push_back(drawn(ends[1]));
                if (!thirdFirst) {
                    walls.push_back(third());
                }
                cleanup.cleanup();
                double sum = 0.0;
                std::unique_ptr<KalGeProfile> united;
                for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls)) {
                    sum += layer.area();
                    KalWallPlanMeasures::unite(united, layer);
                }
                ASSERT_NE(united, nullptr);
                EXPECT_EQ(united->rings().size(), 1u) << "a hole between the layers";
                EXPECT_NEAR(sum, united->area(), kAreaTolerance);
            }
        }
    }
}

namespace {

// One of three walls leaving a joint: its direction from the joint and whether it is drawn into the joint.
struct FanWall {
    double degrees;
    bool reversed;
    double length = 3000.0;
    // Where set, a fourth wall of the layout leaves this wall's far end, turned from it by these degrees, 1 m long,
    // made after the three.
    std::optional<double> turnBeyond = std::nullopt;
    // Where set, the wall's own layout rather than the fan's.
    const std::vector<KalCleanupScene::Layer>* layers = nullptr;
};

// Three walls of one layout leaving one joint: their layers leave nothing enclosed between them and none is drawn
// over another, in every order of making, as built and turned and moved far away. Where asked, they also leave
// none of the walls' strips undrawn, each wall draws as much in every order and placement, and each wall's layers
// lie in one piece. They fall into the pieces given, more than one where a wall meets the others at the joint's
// point alone.
void checkFanClosedOnce(const std::vector<KalCleanupScene::Layer>& layers, const std::array<FanWall, 3>& fan,
                        bool stripsDrawn = false, std::size_t pieces = 1, bool sameEverywhere = false,
                        bool eachWallWhole = false)
{
    std::optional<std::array<double, 3>> firstAreas;
    struct Placement {
        double turn;
        ZyGePoint2d shift;
    };
    const Placement placements[] = {{0.0, ZyGePoint2d(0.0, 0.0)}, {0.6, ZyGePoint2d(1.0e6, -3.0e5)}};
    for (const Placement& placement : placements) {
        std::vector<int> order = {0, 1, 2};
        do {
            testing::Message walls;
            for (const FanWall& wall : fan) {
                walls << wall.degrees << (wall.reversed ? " (drawn in) " : " ");
                if (wall.turnBeyond) {
                    walls << "(a wall turned " << *wall.turnBeyond << " at its end) ";
                }
            }
            SCOPED_TRACE(testing::Message() << "walls at " << walls << "degrees, turned " << placement.turn << ", made "
                                            << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            const ZyDbObjectId style = cleanup.layeredStyle(layers);
            const auto placed = [&](double degrees, double length) {
                const double radians = degrees * std::numbers::pi / 180.0 + placement.turn;
                return ZyGePoint3d(placement.shift.x + length * std::cos(radians),
                                   placement.shift.y + length * std::sin(radians), 0.0);
            };
            std::vector<ZyDbObjectId> made;
            std::unique_ptr<KalGeProfile> strips;
            const Span span = spanOf(layers);
            for (const int index : order) {
                const FanWall& wall = fan[static_cast<std::size_t>(index)];
                const ZyGePoint3d joint = placed(0.0, 0.0);
                const ZyGePoint3d far = placed(wall.degrees, wall.length);
                const ZyDbObjectId own = wall.layers != nullptr ? cleanup.layeredStyle(*wall.layers) : style;
                const Span ownSpan = wall.layers != nullptr ? spanOf(*wall.layers) : span;
                made.push_back(wall.reversed ? cleanup.wall(own, far, joint) : cleanup.wall(own, joint, far));
                KalWallPlanMeasures::unite(
                    strips, wall.reversed ? KalWallPlanMeasures::strip(far, joint, ownSpan.low, ownSpan.high)
                                          : KalWallPlanMeasures::strip(joint, far, ownSpan.low, ownSpan.high));
            }
            for (const FanWall& wall : fan) {
                if (wall.turnBeyond) {
                    const ZyGePoint3d from = placed(wall.degrees, wall.length);
                    const ZyGePoint3d to = from + (placed(wall.degrees + *wall.turnBeyond, 1000.0) - placed(0.0, 0.0));
                    made.push_back(cleanup.wall(style, from, to));
                    KalWallPlanMeasures::unite(strips, KalWallPlanMeasures::strip(from, to, span.low, span.high));
                }
            }
            cleanup.cleanup();
            double sum = 0.0;
            std::unique_ptr<KalGeProfile> united;
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), made)) {
                sum += layer.area();
                KalWallPlanMeasures::unite(united, layer);
            }
            ASSERT_NE(united, nullptr);
            EXPECT_EQ(united->rings().size(), pieces) << "a hole between the layers or a piece apart";
            for (const auto& ring : united->rings()) {
                EXPECT_TRUE(ring->isCounterClockwise()) << "a hole of " << -ring->area() << " mm2";
            }
            EXPECT_NEAR(sum, united->area(), 1.0) << "layers drawn over one another";
            if (stripsDrawn) {
                const std::unique_ptr<KalGeProfile> undrawn =
                    strips->subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance);
                EXPECT_NEAR(undrawn != nullptr ? undrawn->area() : 0.0, 0.0, 1.0) << "strips left undrawn";
            }
            for (std::size_t madeIndex = 0; eachWallWhole && madeIndex < order.size(); ++madeIndex) {
                std::unique_ptr<KalGeProfile> own;
                for (const KalGeProfile& layer :
                     KalWallPlanMeasures::layersInWorld(cleanup.scene(), {made[madeIndex]})) {
                    KalWallPlanMeasures::unite(own, layer);
                }
                ASSERT_NE(own, nullptr);
                EXPECT_EQ(std::count_if(own->rings().begin(), own->rings().end(),
                                        [](const auto& ring) { return ring->isCounterClockwise(); }),
                          1)
                    << "the wall at " << fan[static_cast<std::size_t>(order[madeIndex])].degrees << " in pieces";
            }
            if (sameEverywhere) {
                std::array<double, 3> areas{};
                for (std::size_t madeIndex = 0; madeIndex < order.size(); ++madeIndex) {
                    for (const KalGeProfile& layer :
                         KalWallPlanMeasures::layersInWorld(cleanup.scene(), {made[madeIndex]})) {
                        areas[static_cast<std::size_t>(order[madeIndex])] += layer.area();
                    }
                }
                if (!firstAreas) {
                    firstAreas = areas;
                }
                for (std::size_t wall = 0; wall < areas.size(); ++wall) {
                    EXPECT_NEAR(areas[wall], (*firstAreas)[wall], 1.0) << "the wall at " << fan[wall].degrees;
                }
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// Three walls of a fan with the layout of all three.
struct LayeredFan {
    std::array<FanWall, 3> walls;
    const std::vector<KalCleanupScene::Layer>* layers;
};

// Each fan as checkFanClosedOnce checks it.
void checkFansClosedOnce(std::initializer_list<LayeredFan> fans, bool stripsDrawn = false, std::size_t pieces = 1,
                         bool sameEverywhere = false, bool eachWallWhole = false)
{
    for (const LayeredFan& fan : fans) {
        checkFanClosedOnce(*fan.layers, fan.walls, stripsDrawn, pieces, sameEverywhere, eachWallWhole);
    }
}

} // namespace

TEST(KalLayeredCorner, ThreeCentredCavityWallsWithinHalfATurnOneAtTheEdgeDrawnTheOtherWayLeaveNoHole)
{
    // Three centred cavity walls at one joint, all within half a turn, the one at one edge of the fan drawn the
    // other way from the two others, so that its layers face the other edge wall's in reverse order: the bricks
    // of the two edge walls meet across the open side of the joint, and the middle wall's brick runs on into one
    // of them. The two bricks close as at a corner of two walls and the middle one ends on the first.
    struct Fan {
        double middle;
        double edge;
        bool firstReversed;
    };
    const Fan fans[] = {
        {90.0, 135.0, false}, {60.0, 120.0, false}, {30.0, 45.0, false}, {135.0, 150.0, false}, {45.0, 135.0, true}};
    for (const Fan& fan : fans) {
        checkFanClosedOnce(kCentredCavityLayers,
                           {{{0.0, fan.firstReversed}, {fan.middle, false}, {fan.edge, !fan.firstReversed}}});
    }
}

TEST(KalLayeredCorner, ThreeOneSidedCavityWallsWithinHalfATurnOneAtTheEdgeDrawnTheOtherWayLeaveNoHole)
{
    // Three cavity walls with their layers on one side at one joint, all within half a turn, the one at one edge
    // of the fan drawn the other way from the two others: the two edge walls' layers lie outside the fan and meet
    // across its open side, and the middle wall's layers run on into the first edge wall's. The edge walls close
    // as at a corner of two walls and the middle wall's layers end on the first's.
    // The last fan is the first mirrored: its layers lie on the left of the walls' baselines.
    struct Fan {
        double middle;
        double edge;
        const std::vector<KalCleanupScene::Layer>* layers;
    };
    const Fan fans[] = {{30.0, 60.0, &kCavityLayers},
                        {45.0, 90.0, &kCavityLayers},
                        {90.0, 150.0, &kCavityLayers},
                        {120.0, 135.0, &kCavityLayers},
                        {-30.0, -60.0, &kLeftCavityLayers}};
    for (const Fan& fan : fans) {
        checkFanClosedOnce(*fan.layers, {{{0.0, false}, {fan.middle, false}, {fan.edge, true}}});
    }
}

TEST(KalLayeredCorner, ThirdWallEndsOnTheWallBetweenTwoCavityWallsLyingOverOneAnother)
{
    // Three cavity walls with their layers on one side at one joint, where two neighbours' layers lie towards
    // each other, over one another, and the third wall's layers lie towards the baseline of one of the two. The
    // two meet as at a corner of the two alone and the third ends on that baseline, at an acute and an obtuse
    // angle, and in the fourth fan beyond the joint, where the third's outer faces were mitred far out along their
    // extensions. The last fan is the first mirrored, with its layers on the left.
    checkFansClosedOnce({{{{{0.0, true}, {30.0, false}, {75.0, false}}}, &kCavityLayers},
                         {{{{0.0, true}, {30.0, false}, {135.0, false}}}, &kCavityLayers},
                         {{{{0.0, true}, {105.0, true}, {120.0, false}}}, &kCavityLayers},
                         {{{{0.0, true}, {150.0, true}, {165.0, false}}}, &kCavityLayers},
                         {{{{0.0, true}, {-30.0, false}, {-75.0, false}}}, &kLeftCavityLayers}});
    // A third of another layout in line with the wall over the other, or nearly: stud walls on one board drawn into
    // the joint along 0 and out at 5 beside a cavity wall drawn out at 180.5, cavity walls along 0 and at 14.99 beside
    // one on its brick drawn in from 180, blocks on one plaster face along 0 and at 10 beside a cavity wall drawn out
    // at 194.99. Left to the rule for walls nearly in line, which finds no like of the third's faces in the other
    // wall, the three were matched by priority: the third ran on past the joint round a hole. It ends square at the
    // joint, its layers meeting the two others' at the joint's point alone.
    const auto thirdOf = [](double degrees, bool reversed, const std::vector<KalCleanupScene::Layer>* layers) {
        return FanWall{degrees, reversed, 3000.0, std::nullopt, layers};
    };
    checkFansClosedOnce(
        {{{{{0.0, true}, {5.0, false}, thirdOf(180.5, false, &kCavityLayers)}}, &kStudOnABoardLayers},
         {{{{0.0, true}, {14.99, false}, thirdOf(180.0, true, &kCavityOnItsBrickLayers)}}, &kCavityLayers},
         {{{{0.0, true}, {10.0, false}, thirdOf(194.99, false, &kCavityLayers)}}, &kBlockOnItsFaceLayers}},
        false, 2);
}

TEST(KalLayeredCorner, ThirdWallEndsOnTheEndOfAShortWallBetweenTwoWallsLyingOverOneAnother)
{
    // As above, with the wall between shorter than the reach of the third wall's outer faces along its baseline:
    // past the wall between's end those faces end on the line across that end, and the layer with one face on
    // either side of it turns round the baseline's end, so that the third wall's ground beyond is drawn. The
    // third wall meets the wall between at 22 or 33 degrees, the wall between 600 or 400 long; the last fan is
    // the first mirrored.
    checkFansClosedOnce({{{{{0.0, true}, {22.0, true, 600.0}, {127.0, false}}}, &kCavityLayers},
                         {{{{0.0, true, 5000.0}, {127.0, false, 1200.0}, {22.0, true, 400.0}}}, &kCavityLayers},
                         {{{{0.0, false, 5000.0}, {203.0, true, 1200.0}, {236.0, true, 400.0}}}, &kCavityLayers},
                         {{{{0.0, false}, {22.0, false, 600.0}, {127.0, true}}}, &kLeftCavityLayers}},
                        true);
    // A wall between shorter than it is wide, 250 long at 124 degrees to the third wall, whose faces past its end
    // meet the line across that end on the third wall's side of the baseline: they stay on the baseline.
    checkFanClosedOnce(kCavityLayers, {{{0.0, true, 250.0}, {127.0, false}, {236.0, true}}});
}

TEST(KalLayeredCorner, ThirdWallEndsSquareBesideTwoCavityWallsLyingOverOneAnotherAcrossMoreThanHalfATurn)
{
    // Three cavity walls with their layers on one side at one joint, all within half a turn, the middle one drawn
    // the other way from the edge walls: its layers and those of one edge wall lie towards each other, over one
    // another, and the other edge wall's layers lie outside the fan, facing the baseline of the first across the
    // wide sector. The two meet as at a corner of the two alone and the third, which meets them at the joint's
    // point alone, ends square there, with the other edge wall at an acute and an obtuse angle to it, at either
    // edge of the fan, and the last fan is the first mirrored, with its layers on the left.
    checkFansClosedOnce({{{{{0.0, false}, {90.0, true}, {135.0, false}}}, &kCavityLayers},
                         {{{{0.0, false}, {150.0, true}, {165.0, false}}}, &kCavityLayers},
                         {{{{0.0, true}, {60.0, false}, {135.0, true}}}, &kCavityLayers},
                         {{{{0.0, true}, {30.0, false}, {45.0, true}}}, &kCavityLayers},
                         {{{{0.0, false}, {-90.0, true}, {-135.0, false}}}, &kLeftCavityLayers}},
                        false, 2);
}

TEST(KalLayeredCorner, ThirdWallInLineWithTheWallBetweenTwoCavityWallsLyingOverOneAnotherEndsSquare)
{
    // As above, with the third wall in line with the wall between and its layers on the other side of that line:
    // they face the baseline across exactly half a turn and never meet it. The two meet as at a corner of the two
    // alone and the third ends square at the joint, at a right, a sharp and a wide angle between the two, with the
    // wall between along 0 degrees or the other, and the last fan is the first mirrored.
    checkFansClosedOnce({{{{{0.0, true}, {90.0, false}, {180.0, true}}}, &kCavityLayers},
                         {{{{0.0, false}, {165.0, true}, {180.0, false}}}, &kCavityLayers},
                         {{{{0.0, true}, {30.0, false}, {210.0, false}}}, &kCavityLayers},
                         {{{{0.0, true}, {-90.0, false}, {180.0, true}}}, &kLeftCavityLayers}},
                        false, 2);
    // Half a degree and five degrees off in line, where the third wall's layers face the baseline across a little
    // less than half a turn, its faces meet the baseline's line only behind the joint and beyond the wall
    // between's end: it ends square there too.
    checkFansClosedOnce({{{{{0.0, true}, {90.0, false}, {180.5, true}}}, &kCavityLayers},
                         {{{{0.0, false}, {150.0, true}, {185.0, false}}}, &kCavityLayers},
                         {{{{0.0, true}, {165.0, false}, {185.0, true}}}, &kCavityLayers},
                         {{{{0.0, true}, {-90.0, false}, {179.5, true}}}, &kLeftCavityLayers}},
                        false, 2);
    // The same with a fourth wall at the far end of the wall over the one between or of the third, 3 m from the
    // joint, which stands nowhere near the ground behind it.
    checkFansClosedOnce({{{{{0.0, true}, {90.0, false, 3000.0, -90.0}, {180.5, true}}}, &kCavityLayers},
                         {{{{0.0, true}, {90.0, false}, {180.5, true, 3000.0, -90.0}}}, &kCavityLayers},
                         {{{{0.0, false, 3000.0, -90.0}, {150.0, true}, {185.0, false}}}, &kCavityLayers},
                         {{{{0.0, false}, {150.0, true, 3000.0, -90.0}, {185.0, false}}}, &kCavityLayers},
                         {{{{0.0, true}, {165.0, false, 3000.0, -90.0}, {185.0, true}}}, &kCavityLayers},
                         {{{{0.0, true}, {165.0, false}, {185.0, true, 3000.0, 90.0}}}, &kCavityLayers}},
                        false, 2);
    // A third wall 250 mm long, 4 degrees off in line, with a fourth wall turned square at its far end, which
    // stands as near the joint as the layers there reach: ended square at the joint, the third would leave a hole
    // between its end, the fourth wall and the wall between; it keeps its cut on the baseline.
    checkFansClosedOnce({{{{{0.0, true}, {98.0, false}, {274.0, false, 250.0, -90.0}}}, &kCavityLayers}});
}

TEST(KalLayeredCorner, APairJustBeyondTheInLineBoundBesideAThirdOverOneMeetsAsTheNextPair)
{
    // Centred cavity walls drawn out along 0 and, 800 mm long, at 183.01 to 184.5 degrees, just beyond the bound within
    // which faces meeting far beyond the walls' ends close through the joint, beside a cavity wall drawn in from 5
    // degrees off the short wall's line past the joint, lying over the first. The pair nearest in line is refused, a
    // face of the third meeting the pair's face behind the joint, and the short wall and the third, 5 degrees off in
    // line, were left to the matching, which ran the first wall's layers on through the short one round a hole of
    // 131,028 mm2 at 183.01. The short wall and the third meet as a pair, as where they lie as near in line as the
    // first two, and the first wall ends on their faces.
    const std::vector<KalCleanupScene::Layer>* cavity = &kCavityLayers;
    checkFansClosedOnce(
        {{{{{0.0, false}, {183.01, false, 800.0}, {8.01, true, 3000.0, std::nullopt, cavity}}}, &kCentredCavityLayers},
         {{{{0.0, false}, {184.0, false, 800.0}, {9.0, true, 3000.0, std::nullopt, cavity}}}, &kCentredCavityLayers},
         {{{{0.0, false}, {184.5, false, 800.0}, {9.5, true, 3000.0, std::nullopt, cavity}}}, &kCentredCavityLayers}});
}

TEST(KalLayeredCorner, AThirdOfAnotherLayoutBesideTwoWallsExactlyInLineMeetsTheWallItNearlyContinues)
{
    // Two cavity walls exactly in line, both drawn into the joint, beside a centred cavity wall 1 to 5 degrees off the
    // line of one of them past the joint, lying over the other. The straight pair is left to the matching, and the
    // third and the wall it nearly continues were too, which ran the third's plaster back across the straight pair
    // round a hole of 316,859 mm2 at 2 degrees, where 0.001 degrees off in line they meet as a pair and close. They
    // meet as a pair exactly in line too.
    const std::vector<KalCleanupScene::Layer>* centred = &kCentredCavityLayers;
    checkFansClosedOnce(
        {{{{{0.0, true}, {180.0, true}, {1.0, false, 3000.0, std::nullopt, centred}}}, &kCavityLayers},
         {{{{0.0, true}, {180.0, true}, {2.0, false, 3000.0, std::nullopt, centred}}}, &kCavityLayers},
         {{{{0.0, true}, {180.0, true}, {5.0, true, 3000.0, std::nullopt, centred}}}, &kCavityLayers},
         {{{{0.0, false}, {180.0, false}, {-2.0, true, 3000.0, std::nullopt, centred}}}, &kCavityLayers}});
}

TEST(KalLayeredCorner, AStraightPairWithACentredWallBesideAThirdLyingOverItMeetsAsAHairOffInLine)
{
    // A centred plastered block drawn into the joint along 0 and a cavity wall on its brick drawn in from 180, exactly
    // in line, beside a cavity wall or a block on one plaster face drawn in from 2 degrees, lying over the block.
    // Left to the matching, the block was cut back along the third's faces round a hole of 135,707 mm2 (111,473
    // beside the block on its face), its strip left undrawn beside it, where 0.001 degrees off in line the three meet
    // cleanly. They meet so exactly in line too: the pair butts at the joint and the third ends on the block.
    checkFansClosedOnce({{{{{0.0, true},
                            {180.0, true, 3000.0, std::nullopt, &kCavityOnItsBrickLayers},
                            {2.0, true, 3000.0, std::nullopt, &kCavityLayers}}},
                          &kPlasteredBlockLayers},
                         {{{{0.0, true},
                            {180.0, true, 3000.0, std::nullopt, &kCavityOnItsBrickLayers},
                            {2.0, true, 3000.0, std::nullopt, &kBlockOnItsFaceLayers}}},
                          &kPlasteredBlockLayers}},
                        true);
}

TEST(KalLayeredCorner, AStraightPairOfTwoLayoutsBesideAThirdAnywhereButtsAtTheJoint)
{
    // Two walls of layouts with no face alike exactly in line, beside a third well off either: a stud partition
    // drawn out of the joint along 0 and a cavity wall on its brick out along 180, beside a centred cavity wall drawn
    // in from 90; a centred cavity wall drawn in along 0, the cavity wall on its brick out along 180 and the partition
    // out at 40; the cavity wall on its brick out along 0, the partition in from 180 and a plastered block in from
    // 196, 16 degrees off the partition. Left to the matching, they met round holes of 23,000, 35,074 and 128,912
    // mm2, where 0.001 degrees off in line the pair butts at the joint and the third ends on it. They meet so exactly
    // in line too.
    const std::vector<KalCleanupScene::Layer>* brick = &kCavityOnItsBrickLayers;
    const std::vector<KalCleanupScene::Layer>* centred = &kCentredCavityLayers;
    const std::vector<KalCleanupScene::Layer>* stud = &kStudLayers;
    checkFansClosedOnce(
        {{{{{0.0, false}, {180.0, false, 3000.0, std::nullopt, brick}, {90.0, true, 3000.0, std::nullopt, centred}}},
          &kStudLayers},
         {{{{0.0, true}, {180.0, false, 3000.0, std::nullopt, brick}, {40.0, false, 3000.0, std::nullopt, stud}}},
          &kCentredCavityLayers},
         {{{{0.0, false},
            {180.0, true, 3000.0, std::nullopt, stud},
            {196.0, true, 3000.0, std::nullopt, &kPlasteredBlockLayers}}},
          &kCavityOnItsBrickLayers}});
}

TEST(KalLayeredCorner, OneSidedWallsInLineInReverseOrderEndSquareBesideAThirdWellOff)
{
    // Two walls of layers on one side exactly in line, their layers in reverse order so that they lie on either side
    // of the line, beside a third well off either: two cavity walls on their brick drawn out of the joint along 0 and
    // 180, a stud partition out at 20; the same two drawn into the joint, a cavity wall drawn out along 90. Left to
    // the matching, their faces ran on to mitres far out over one another's ground, round holes of 180,099 and 16,130
    // mm2, where 0.001 degrees off in line each ends square at the joint and the third ends on them. They meet so
    // exactly in line too. The third along 90 lies on the side of one of them alone, and the other meets the two at
    // the joint's point alone, a piece of its own.
    const std::vector<KalCleanupScene::Layer>* brick = &kCavityOnItsBrickLayers;
    checkFansClosedOnce({{{{{0.0, false}, {180.0, false}, {20.0, false, 3000.0, std::nullopt, &kStudLayers}}}, brick}});
    checkFansClosedOnce({{{{{0.0, true}, {180.0, true}, {90.0, false, 3000.0, std::nullopt, &kCavityLayers}}}, brick}},
                        false, 2);
}

TEST(KalLayeredCorner, CentredWallsInLineInReverseOrderButtBesideAThirdOnTheirHalvingLine)
{
    // Two walls of one layout centred off the middle of their width, exactly in line, drawn out of the joint along 0
    // and 180 so that their layers lie in reverse order and their strips do not line up, beside a cavity wall on its
    // brick drawn in from 90, its brick face on the halving line: the offset centred cavity walls and the centred
    // ones. Left to the matching, faces ran on to their likes across the step between the two strips, round a hole
    // of 4,346 mm2 or over the third's ground, parting walls in pieces, where 0.001 degrees off in line the pair
    // butts on the halving line and the third ends on the outer face it meets first. They meet so exactly in line too.
    const std::vector<KalCleanupScene::Layer> offsetCentred = {
        {45.0, 12.5, 1200}, {-55.0, 100.0, 300}, {-155.0, 100.0, 800}, {-257.5, 102.5, 700}};
    for (const std::vector<KalCleanupScene::Layer>* layers : {&offsetCentred, &kCentredCavityLayers}) {
        checkFansClosedOnce(
            {{{{{0.0, false}, {180.0, false}, {90.0, true, 3000.0, std::nullopt, &kCavityOnItsBrickLayers}}}, layers}},
            false, 1, false, true);
    }
}

TEST(KalLayeredCorner, OneSidedWallsOfTwoLayoutsOnEitherSideOfTheLineEndSquareAtTheJoint)
{
    // Two walls of layers on one side, of two layouts, exactly in line, drawn into the joint along 0 and 180 so that
    // their layers lie on either side of the line, beside a third: a cavity wall on its brick and a brick leaf on its
    // face, a plastered block on its face drawn in from 90; a cavity wall and a block plastered on one face, on that
    // plaster, the plastered block drawn out along -90. Left to the matching, the third's block ran on to the cavity
    // wall's block and its plaster to the brick leaf round a hole of 43,031 mm2, or the cavity wall's brick and
    // insulation ran on past the joint, 45,884 mm2 outside the walls' strips. Each wall of the pair ends square at
    // the joint, as two such walls of one layout do, and the third ends on them. The third along -90 lies on the side
    // of one of them alone, and the other meets the two at the joint's point alone.
    const std::vector<KalCleanupScene::Layer> brickLeaf = {{-102.5, 102.5, 700}};
    const std::vector<KalCleanupScene::Layer> plasteredOnOneFace = {{-12.5, 12.5, 1200}, {-112.5, 100.0, 300}};
    const std::vector<KalCleanupScene::Layer>* block = &kBlockOnItsFaceLayers;
    checkFansClosedOnce(
        {{{{{0.0, true}, {180.0, true, 3000.0, std::nullopt, &brickLeaf}, {90.0, true, 3000.0, std::nullopt, block}}},
          &kCavityOnItsBrickLayers}});
    checkFansClosedOnce({{{{{0.0, true},
                            {180.0, true, 3000.0, std::nullopt, &plasteredOnOneFace},
                            {-90.0, false, 3000.0, std::nullopt, block}}},
                          &kCavityLayers}},
                        false, 2);
}

TEST(KalLayeredCorner, OneSidedWallsOfTwoLayoutsOnEitherSideOfTheLineEndSquareAFewDegreesOffInLine)
{
    // The two pairs above with the second wall 0.001 degrees either side of in line and 3 degrees off, the bound.
    // Left to the matching, the third's block ran on to the cavity wall's block round a hole of 43,031 mm2 or left
    // that much of the brick leaf's strip undrawn, or the cavity wall's brick ran on past the joint, 2,853 mm2
    // outside the walls' strips; 3 degrees off, faces ran on to mitres far out over the walls' ground, 164,420 and
    // 120,748 mm2 outside. Each wall of the pair ends square at the joint, as exactly in line, and the third ends on
    // them. The plastered block at 183 degrees bends away from the third, which ends askew on its face and leaves the
    // sliver of its strip beyond that face undrawn, as a wall ending askew on a face does.
    const std::vector<KalCleanupScene::Layer> brickLeaf = {{-102.5, 102.5, 700}};
    const std::vector<KalCleanupScene::Layer> plasteredOnOneFace = {{-12.5, 12.5, 1200}, {-112.5, 100.0, 300}};
    const std::vector<KalCleanupScene::Layer>* block = &kBlockOnItsFaceLayers;
    for (const double second : {179.999, 180.001, 177.0, 183.0}) {
        checkFansClosedOnce({{{{{0.0, true},
                                {second, true, 3000.0, std::nullopt, &brickLeaf},
                                {90.0, true, 3000.0, std::nullopt, block}}},
                              &kCavityOnItsBrickLayers}},
                            true);
        checkFansClosedOnce({{{{{0.0, true},
                                {second, true, 3000.0, std::nullopt, &plasteredOnOneFace},
                                {-90.0, false, 3000.0, std::nullopt, block}}},
                              &kCavityLayers}},
                            second != 183.0, 2);
    }
}

TEST(KalLayeredCorner, APairExactlyAtTheInLineBoundBesideAThirdDrawsAlikeHoweverThePlanIsTurned)
{
    // Two centred cavity walls 3 degrees off in line, the bound within which faces that meet only far beyond the
    // walls' ends close through the joint, beside a cavity wall a few degrees off one of them. Whether the pair
    // counted as within the bound hung on the rounding of their directions, so what each wall drew hung on the
    // placement. Made in any order, each draws as much turned and moved far away as drawn.
    struct Wall {
        double degrees;
        double length;
        bool drawnIn;
        const std::vector<KalCleanupScene::Layer>* layers;
    };
    const std::vector<std::array<Wall, 3>> fans = {
        {{{0.0, 3000.0, false, &kCentredCavityLayers},
          {183.0, 800.0, false, &kCentredCavityLayers},
          {8.0, 3000.0, true, &kCavityLayers}}},
        {{{0.0, 3000.0, true, &kCentredCavityLayers},
          {177.0, 800.0, true, &kCentredCavityLayers},
          {2.0, 3000.0, true, &kCavityLayers}}},
    };
    struct Placement {
        double turn;
        ZyGePoint2d shift;
    };
    const Placement placements[] = {
        {0.0, ZyGePoint2d(0.0, 0.0)}, {0.6, ZyGePoint2d(1.0e5, -3.0e4)}, {0.6, ZyGePoint2d(1.0e6, -3.0e5)}};
    for (const std::array<Wall, 3>& fan : fans) {
        std::map<std::vector<int>, std::array<double, 3>> asDrawn;
        for (const Placement& placement : placements) {
            std::vector<int> order = {0, 1, 2};
            do {
                SCOPED_TRACE(testing::Message()
                             << "pair at " << fan[1].degrees << " degrees, turned " << placement.turn << " moved "
                             << placement.shift.x << ", made " << order[0] << order[1] << order[2]);
                KalCleanupScene cleanup;
                const auto placed = [&](double degrees, double length) {
                    const double radians = degrees * std::numbers::pi / 180.0 + placement.turn;
                    return ZyGePoint3d(placement.shift.x + length * std::cos(radians),
                                       placement.shift.y + length * std::sin(radians), 0.0);
                };
                std::array<ZyDbObjectId, 3> made;
                for (const int index : order) {
                    const Wall& wall = fan[static_cast<std::size_t>(index)];
                    const ZyDbObjectId style = cleanup.layeredStyle(*wall.layers);
                    const ZyGePoint3d joint = placed(0.0, 0.0);
                    const ZyGePoint3d far = placed(wall.degrees, wall.length);
                    made[static_cast<std::size_t>(index)] =
                        wall.drawnIn ? cleanup.wall(style, far, joint) : cleanup.wall(style, joint, far);
                }
                cleanup.cleanup();
                std::array<double, 3> areas{};
                for (std::size_t wall = 0; wall < made.size(); ++wall) {
                    for (const KalGeProfile& layer :
                         KalWallPlanMeasures::layersInWorld(cleanup.scene(), {made[wall]})) {
                        areas[wall] += layer.area();
                    }
                }
                const std::array<double, 3>& first = asDrawn.try_emplace(order, areas).first->second;
                for (std::size_t wall = 0; wall < areas.size(); ++wall) {
                    EXPECT_NEAR(areas[wall], first[wall], 1.0) << "the wall at " << fan[wall].degrees;
                }
            } while (std::next_permutation(order.begin(), order.end()));
        }
    }
}

TEST(KalLayeredCorner, TwoCentredCavityWallsNearlyInLineWithTheirLayersReversedMeetOnTheHalvingLineBesideAThird)
{
    // Two centred cavity walls 6 to 13 degrees off in line, both leaving the joint or both running into it, so
    // that their layers lie in reverse order across the line and each face's like crosses it only far along the
    // other wall, with a third wall of studs, of plastered block or of the pair's layout. Each layer of the two
    // ends on the line halving their angle and the third ends on the pair's face on its side, also where that
    // face steps at the halving line inside the third wall's strip, as the stud wall at 270 degrees meets it:
    // nothing is enclosed between them, drawn twice or left undrawn.
    const std::vector<KalCleanupScene::Layer>* stud = &kStudLayers;
    const std::vector<KalCleanupScene::Layer>* block = &kPlasteredBlockLayers;
    checkFansClosedOnce(
        {{{{{0.0, false}, {174.0, false}, {330.0, false, 3000.0, std::nullopt, stud}}}, &kCentredCavityLayers},
         {{{{0.0, false}, {167.0, false}, {270.0, true, 3000.0, std::nullopt, stud}}}, &kCentredCavityLayers},
         {{{{0.0, true}, {193.0, true}, {90.0, true, 3000.0, std::nullopt, block}}}, &kCentredCavityLayers},
         {{{{0.0, false}, {174.0, false}, {30.0, false}}}, &kCentredCavityLayers}},
        true);
}

TEST(KalLayeredCorner, TwoCentredCavityWallsNearlyInLineDrawnOppositeWaysMeetOnTheHalvingLineBesideAThird)
{
    // Two centred cavity walls 8 to 13 degrees off in line, one drawn into the joint and the other out of it, so
    // that their layers lie in one order and each face's like crosses it on the line halving their angle, with a
    // third wall of studs or of plastered block. The two meet on the halving line and the third ends on the pair's
    // face on its side: nothing is enclosed between them, drawn twice or left undrawn.
    const std::vector<KalCleanupScene::Layer>* stud = &kStudLayers;
    const std::vector<KalCleanupScene::Layer>* block = &kPlasteredBlockLayers;
    checkFansClosedOnce(
        {{{{{0.0, false}, {193.0, true}, {30.0, false, 3000.0, std::nullopt, stud}}}, &kCentredCavityLayers},
         {{{{0.0, true}, {167.0, false}, {150.0, true, 3000.0, std::nullopt, block}}}, &kCentredCavityLayers}},
        true);
    // A third of the pair's layout, 43 degrees from the wall it meets, where the joint closes a layer of each of the
    // three round a corner before it looks for such a pair: the pair meets on the halving line all the same and the
    // third ends on its face, none of its layers running on into the pair's.
    checkFansClosedOnce({{{{{0.0, true}, {189.0, false}, {232.0, true}}}, &kCentredCavityLayers}}, true, 1, false,
                        true);
}

TEST(KalLayeredCorner, ACentredCavityWallAndAStudWallNearlyInLineButtOnTheHalvingLineBesideAThird)
{
    // A stud wall and a centred cavity wall 10 degrees off in line, whose layers have nothing alike, beside a second
    // stud wall 4 degrees off in line with the first, all drawn into the joint: the first stud wall and the cavity
    // wall butt on the line halving their angle, each layer capped there, and the second stud wall ends on the
    // cavity wall's face, rather than the cavity wall on the face of the two stud walls met as one, wherever the
    // joint lies and in whatever order the walls were made: nothing is enclosed between them or drawn twice, and
    // each wall lies in one piece.
    checkFansClosedOnce(
        {{{{{0.0, true}, {190.0, true, 3000.0, std::nullopt, &kCentredCavityLayers}, {184.0, true}}}, &kStudLayers}},
        false, 1, true, true);
}

TEST(KalLayeredCorner, AOneSidedAndACentredCavityWallNearlyInLineButtOnTheHalvingLineBesideAThird)
{
    // A cavity wall and a centred cavity wall 2 degrees off in line, 6 m long, whose layers have nothing alike, beside
    // a stud or cavity wall square to the first: matched by priority, the cavity wall's layers ran on past the joint
    // over the other's strip to where like layers cross, far out. The two butt on the line halving their angle, each
    // layer capped there, and the third ends on their faces on its side, also where the cavity wall's baseline rises
    // a little behind the joint across the third's way out: nothing is enclosed between them or drawn twice, and each
    // wall lies in one piece, wherever the joint lies and in whatever order the walls were made.
    const std::vector<KalCleanupScene::Layer>* centred = &kCentredCavityLayers;
    checkFansClosedOnce(
        {{{{{0.0, true, 6000.0},
            {178.0, false, 6000.0, std::nullopt, centred},
            {270.0, false, 3000.0, std::nullopt, &kStudLayers}}},
          &kCavityLayers},
         {{{{0.0, true, 6000.0}, {182.0, false, 6000.0, std::nullopt, centred}, {270.0, false}}}, &kCavityLayers},
         {{{{0.0, true, 6000.0, std::nullopt, centred},
            {178.0, false, 6000.0},
            {270.0, false, 3000.0, std::nullopt, &kStudLayers}}},
          &kCavityLayers}},
        false, 1, true, true);
}

TEST(KalLayeredCorner, TwoCentredCavityWallsNearlyInLineMeetAsOneWallBesideAStudWallNearerInLineWithOne)
{
    // Two centred cavity walls 8 or 13 degrees off in line beside a stud wall lying nearer in line with one of
    // them, 3 or 2.2 degrees: the two cavity walls meet on their halving line as one wall bent at the joint and the
    // stud wall ends on their face, rather than one of them butting against the stud wall and the other ending on
    // the stud wall's face with its strip beyond that face left undrawn. The first fan's stud wall lies between the
    // cavity wall it lies beside and the line of the other on past the joint, within the two walls' strips there,
    // and leaves them through the face of the wall it lies beside; drawn either way, the first cavity wall 800 mm
    // long. Nothing is enclosed, drawn twice or left undrawn, each wall lies in one piece and draws the same wherever
    // the joint lies and in whatever order the walls were made.
    const std::vector<KalCleanupScene::Layer>* stud = &kStudLayers;
    checkFansClosedOnce(
        {{{{{0.0, true, 800.0}, {183.0, true, 3000.0, std::nullopt, stud}, {188.0, false}}}, &kCentredCavityLayers},
         {{{{0.0, false, 800.0}, {183.0, false, 3000.0, std::nullopt, stud}, {188.0, true}}}, &kCentredCavityLayers},
         {{{{0.0, false, 1500.0}, {167.0, false, 1500.0}, {344.8, false, 3000.0, std::nullopt, stud}}},
          &kCentredCavityLayers}},
        true, 1, true, true);
}

TEST(KalLayeredCorner, AThirdInLineWithOneOfAPairNearlyInLineEndsOnThePairWhereverTheJointLies)
{
    // Cavity walls drawn into the joint along 0 and, 800 mm long, from 185 or 188 degrees, 5 or 8 degrees off in
    // line, beside a centred cavity wall drawn in from 180, in line with the first: the two cavity walls meet as one
    // wall bent at the joint and the centred wall ends on their face, lying along the line of the first on past the
    // joint and so across neither wall's line, as built and turned and moved far away. Nothing is enclosed, drawn
    // twice or left undrawn, and each wall lies in one piece and draws the same wherever the joint lies and in
    // whatever order the walls were made.
    const std::vector<KalCleanupScene::Layer>* centred = &kCentredCavityLayers;
    checkFansClosedOnce(
        {{{{{0.0, true}, {180.0, true, 3000.0, std::nullopt, centred}, {185.0, true, 800.0}}}, &kCavityLayers},
         {{{{0.0, true}, {180.0, true, 3000.0, std::nullopt, centred}, {188.0, true, 800.0}}}, &kCavityLayers}},
        true, 1, true, true);
}

TEST(KalLayeredCorner, AThirdJustOffTheLineOfOneOfAPairNearlyInLineEndsOnThePairAsOnTheLine)
{
    // Cavity walls drawn into the joint along 0 and, 800 mm long, from 185 degrees, beside a centred cavity wall a
    // little off the line of the first on past the joint: drawn in from 181, 180.1 or 180.001, or drawn out at 180.1
    // or, beside a pair wall 3 m long, at 180.001. Its faces meet the first wall's only far beyond that wall's ends, on
    // one side or the other by the least turn, so it ends on the pair's face as it does along that line, drawing
    // nothing twice, enclosing nothing and leaving nothing undrawn, each wall in one piece and the same in every
    // order and placement.
    const std::vector<KalCleanupScene::Layer>* centred = &kCentredCavityLayers;
    checkFansClosedOnce(
        {{{{{0.0, true}, {181.0, true, 3000.0, std::nullopt, centred}, {185.0, true, 800.0}}}, &kCavityLayers},
         {{{{0.0, true}, {180.1, true, 3000.0, std::nullopt, centred}, {185.0, true, 800.0}}}, &kCavityLayers},
         {{{{0.0, true}, {180.001, true, 3000.0, std::nullopt, centred}, {185.0, true, 800.0}}}, &kCavityLayers},
         {{{{0.0, true}, {180.1, false, 3000.0, std::nullopt, centred}, {185.0, true, 800.0}}}, &kCavityLayers},
         {{{{0.0, true}, {180.001, false, 3000.0, std::nullopt, centred}, {185.0, true}}}, &kCavityLayers}},
        true, 1, true, true);
}

TEST(KalLayeredCorner, AThirdAFewDegreesOffTheLineOfOneOfAPairNearlyInLineClosesRoundTheShortWallsFarCorner)
{
    // Cavity walls drawn into the joint along 0 and, 800 mm long, from 185 degrees, beside a centred cavity wall
    // drawn in from 181.1 or 183 or out at 182: the centred wall's faces nearest the short wall meet its face only
    // beyond its far end and end on the line across that end, while their twins end on the step between the pair's
    // faces. Each such layer closes round the short wall's far corner and back along its face to the step, so that
    // nothing is enclosed, drawn twice or left undrawn, each wall whole and the same in every order and placement.
    const std::vector<KalCleanupScene::Layer>* centred = &kCentredCavityLayers;
    checkFansClosedOnce(
        {{{{{0.0, true}, {181.1, true, 3000.0, std::nullopt, centred}, {185.0, true, 800.0}}}, &kCavityLayers},
         {{{{0.0, true}, {183.0, true, 3000.0, std::nullopt, centred}, {185.0, true, 800.0}}}, &kCavityLayers},
         {{{{0.0, true}, {182.0, false, 3000.0, std::nullopt, centred}, {185.0, true, 800.0}}}, &kCavityLayers}},
        true, 1, true, true);
}

TEST(KalLayeredCorner, AThirdLyingOverAWallOfAPairNearlyInLineEndsSquareAtTheJoint)
{
    // Cavity walls drawn out of the joint along 0 and at 170 degrees beside a cavity wall drawn in from 165, its
    // layers towards those of the wall at 170, and centred cavity walls drawn out along 0 and at 178 and 182: the
    // third lies over a wall of the pair along that wall's whole length, their faces meeting only far beyond both.
    // It ends square at the joint and the walls over one another share their ground, so that nothing is enclosed,
    // drawn twice or left undrawn. The cavity wall along 0 meets the other two at the joint's point alone, its
    // layers on the other side of the line.
    checkFansClosedOnce({{{{{0.0, false}, {170.0, false}, {165.0, true}}}, &kCavityLayers}}, true, 2);
    checkFansClosedOnce({{{{{0.0, false}, {178.0, false}, {182.0, false}}}, &kCentredCavityLayers}}, true);
    // Cavity walls drawn out at 174 and 177 degrees beside one drawn 800 mm out along 0: the wall at 174, the third,
    // lies over the one at 177, while its faces meet the short wall's face only beyond that wall's far end. It ends
    // square at the joint all the same.
    checkFansClosedOnce({{{{{0.0, false, 800.0}, {174.0, false}, {177.0, false}}}, &kCavityLayers}}, true, 2);
    // Centred cavity walls so laid out, the wall at 177 6 m long, drawn out of the joint or into it: the third's faces
    // meet that wall's face only beyond the third's own far end, where no cut on the third reaches, and it ends square
    // at the joint all the same.
    checkFansClosedOnce({{{{{0.0, false, 800.0}, {174.0, false}, {177.0, false, 6000.0}}}, &kCentredCavityLayers},
                         {{{{0.0, true, 800.0}, {174.0, true}, {177.0, true, 6000.0}}}, &kCentredCavityLayers}},
                        true);
    // Two cavity walls 10 or 5 degrees off in line drawn the same way through the joint, so that their layers lie on
    // one side of the bend, beside a third lying over one of them: a cavity wall drawn in from 165 or out at 180, or a
    // centred one drawn in from 180. The pair meets as one wall bent at the joint, mitred on the line halving the bend,
    // where the third took partners among both walls' faces far along them and left the mitre open; the third ends
    // square at the joint. Where the third lies exactly in line with the first wall, that pair is not bent and the
    // other is taken.
    checkFansClosedOnce(
        {{{{{0.0, true}, {170.0, false}, {165.0, true}}}, &kCavityLayers},
         {{{{0.0, false}, {170.0, true}, {180.0, false}}}, &kCavityLayers},
         {{{{0.0, false}, {175.0, true}, {180.0, true, 3000.0, std::nullopt, &kCentredCavityLayers}}}, &kCavityLayers}},
        true);
    // Stud walls on one board, or blocks on one plaster face, drawn into the joint along 0 and on out of it at 180.5,
    // 178 or 180, so that the two run on as one wall a little bent or straight, beside a third drawn in from 170 or 172
    // lying over the second. Taken for two walls over one another mitred as at a corner, the second and the third
    // parted the run in two, the first running on between them, and left the third's ground beside it undrawn, in some
    // orders of making or in all; the run is mitred through the joint and the third ends square there.
    checkFansClosedOnce({{{{{0.0, true}, {170.0, true}, {180.5, false}}}, &kStudOnABoardLayers},
                         {{{{0.0, true}, {172.0, true}, {178.0, false}}}, &kStudOnABoardLayers},
                         {{{{0.0, true}, {170.0, true}, {180.5, false}}}, &kBlockOnItsFaceLayers},
                         {{{{0.0, true}, {170.0, true}, {180.0, false}}}, &kBlockOnItsFaceLayers}},
                        true);
}

TEST(KalLayeredCorner, AStraightRunBesideAThirdLyingOverItRunsOnThroughTheJoint)
{
    // Cavity walls drawn out along 0 and into the joint from 180, one straight run through it, beside a cavity wall
    // drawn in from 175 lying over the second. Left to the matching for lying exactly in line, the run was parted:
    // the second ended square and the first was mitred with the third, its layers running on past the joint over the
    // second's ground. The run is joined straight through the joint, the third ending square there, so that the
    // first draws its own strip and no more, and nothing is enclosed, drawn twice or left undrawn.
    checkFansClosedOnce({{{{{0.0, false}, {175.0, true}, {180.0, true}}}, &kCavityLayers}}, true);
    // Cavity walls on their brick so laid out, the third drawn out at 175, its layers on the far side of its line from
    // the run's, so that it meets the run at the joint's point alone: the run was parted round a hole.
    checkFansClosedOnce({{{{{0.0, false}, {175.0, false}, {180.0, true}}}, &kCavityOnItsBrickLayers}}, true, 2);
    const Span span = spanOf(kCavityLayers);
    const ZyGePoint3d joint(0.0, 0.0, 0.0);
    const ZyGePoint3d east(3000.0, 0.0, 0.0);
    const ZyGePoint3d west(-3000.0, 0.0, 0.0);
    const double radians = 175.0 * std::numbers::pi / 180.0;
    const ZyGePoint3d bent(3000.0 * std::cos(radians), 3000.0 * std::sin(radians), 0.0);
    std::vector<int> order = {0, 1, 2};
    do {
        SCOPED_TRACE(testing::Message() << "made " << order[0] << order[1] << order[2]);
        KalCleanupScene cleanup;
        const ZyDbObjectId style = cleanup.layeredStyle(kCavityLayers);
        std::array<ZyDbObjectId, 3> made;
        for (const int index : order) {
            made[static_cast<std::size_t>(index)] = index == 0   ? cleanup.wall(style, joint, east)
                                                    : index == 1 ? cleanup.wall(style, bent, joint)
                                                                 : cleanup.wall(style, west, joint);
        }
        cleanup.cleanup();
        std::unique_ptr<KalGeProfile> first;
        for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {made[0]})) {
            KalWallPlanMeasures::unite(first, layer);
        }
        ASSERT_NE(first, nullptr);
        const std::unique_ptr<KalGeProfile> past = first->subtractProfile(
            KalWallPlanMeasures::strip(joint, east, span.low, span.high), KalWallPlanMeasures::kUnionTolerance);
        EXPECT_NEAR(past != nullptr ? past->area() : 0.0, 0.0, 1.0) << "the first wall drawn past its strip";
        EXPECT_NEAR(first->area(), 3000.0 * (span.high - span.low), 1.0) << "the first wall's strip left undrawn";
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(KalLayeredCorner, APairNearlyInLineWhoseFacesTheMatchingTurnedMeetsAsOneWallBent)
{
    // Centred cavity walls drawn into the joint along 0 and, 800 mm long, from 183 degrees, beside a cavity wall drawn
    // in from 3 or 2 degrees, in line with the short wall or a degree off that line, lying over the first. Matched by
    // priority, the pair's faces were turned out of line towards the third's, and the pair's cuts on the line halving
    // them were looked for along those turned ends, where none lies: the rule was refused and the layers ran out round
    // a hole. Each face of the pair now ends on that line straight on along its body.
    const std::vector<KalCleanupScene::Layer>* cavity = &kCavityLayers;
    checkFansClosedOnce(
        {{{{{0.0, true}, {183.0, true, 800.0}, {3.0, true, 3000.0, std::nullopt, cavity}}}, &kCentredCavityLayers},
         {{{{0.0, true}, {183.0, true, 800.0}, {2.0, true, 3000.0, std::nullopt, cavity}}}, &kCentredCavityLayers}},
        true);
}

TEST(KalLayeredCorner, AWallLyingWithinTheStripOfOneOfAPairNearlyInLineEntersItAcrossItsFarEnd)
{
    // A stud wall drawn out at 183 degrees beside centred cavity walls drawn out along 0 and, 800 mm long, at 188:
    // the stud wall's faces that end on the pair's face meet it only beyond the short wall's far end, within whose
    // strip they run from that end to the joint. Those faces end on the line across that end, where they enter the
    // strip, each layer closing round the face's far corner, and the layers lie over no other layer, enclose nothing
    // and leave nothing undrawn, each wall whole and drawing the same wherever the joint lies and in whatever order
    // the walls were made.
    checkFansClosedOnce({{{{{0.0, false}, {183.0, false, 3000.0, std::nullopt, &kStudLayers}, {188.0, false, 800.0}}},
                          &kCentredCavityLayers}},
                        true, 1, true, true);
}

TEST(KalLayeredCorner, TwoOneSidedWallsNearlyInLineWithTheirLayersReversedEndSquareBesideAThird)
{
    // Two walls of layers on one side 4 to 6 degrees off in line, both leaving the joint or both running into it,
    // so that their layers lie on either side of the line and meet only at the joint's point, with a third wall of
    // studs or of the pair's layout on either side of the line. Each of the two ends square at the joint, as two
    // such walls in line do, and the third ends on the pair's face on its side, each of its faces on the face it
    // meets first, or on the step between the two square ends where it passes between them: nothing is enclosed
    // between them, drawn twice or left undrawn.
    const std::vector<KalCleanupScene::Layer>* stud = &kStudLayers;
    checkFansClosedOnce({{{{{0.0, false}, {174.0, false}, {240.0, false, 3000.0, std::nullopt, stud}}}, &kCavityLayers},
                         {{{{0.0, true}, {270.0, true}, {185.0, true}}}, &kBlockOnItsFaceLayers}},
                        true);
    // Where the third wall's faces all cross the face of the wall whose layers lie towards it, it ends on that
    // wall alone, which the other meets at the joint's point alone. The stud wall's faces cross that face before
    // they reach the other's square end, and it leaves open the corner of its strip past that end.
    checkFansClosedOnce({{{{{0.0, true}, {165.0, true}, {185.0, true}}}, &kCavityLayers}}, true, 2);
    // A third lying 10 degrees from one of the pair, on that wall's side away from its layers, ends on that wall's
    // baseline far out along it, as a wall ending on a bar at such an angle does.
    checkFansClosedOnce({{{{{0.0, false}, {185.0, false}, {195.0, false}}}, &kCavityLayers},
                         {{{{0.0, true}, {175.0, true}, {165.0, true}}}, &kCavityLayers}},
                        true, 2);
    checkFansClosedOnce({{{{{0.0, true}, {176.0, true}, {240.0, false, 3000.0, std::nullopt, stud}}}, &kCavityLayers}},
                        false, 2);
    // A third square to the first wall, on the side of its layers: the second's baseline turns back across the
    // third's way out by the bend, so that the third's face on that side meets it a little behind the joint, and
    // the third ends there as it does at 240 degrees.
    const std::vector<KalCleanupScene::Layer>* block = &kPlasteredBlockLayers;
    const std::vector<KalCleanupScene::Layer>* centred = &kCentredCavityLayers;
    checkFansClosedOnce(
        {{{{{0.0, false}, {174.0, false}, {270.0, false, 3000.0, std::nullopt, stud}}}, &kCavityLayers},
         {{{{0.0, false, 1500.0}, {176.0, false, 1500.0}, {270.0, false, 3000.0, std::nullopt, centred}}},
          &kCavityLayers},
         {{{{0.0, false}, {178.0, false}, {270.0, false, 3000.0, std::nullopt, block}}}, &kCavityLayers}},
        true);
    // A third of the pair's layout leaning off square towards the first wall, by a degree or by 15: its face on the
    // second's side meets the second's face behind the line across it through the joint's point by the lean alone,
    // and it ends there as the square third does, where the second wall's layers ran on over the first's.
    checkFansClosedOnce({{{{{0.0, false}, {174.0, false}, {271.0, false}}}, &kCavityLayers},
                         {{{{0.0, false}, {176.0, false}, {285.0, false}}}, &kCavityLayers}},
                        true);
}

TEST(KalLayeredCorner, TwoWallsBentBeyondNearlyInLineBesideAThirdSquareToOneLeaveNoWedge)
{
    // Two walls bent at the joint by 15 to 25 degrees, more than walls nearly in line, with a third leaving square to
    // the first, or exactly 60 degrees off it. Matched by priority, the faces of the two ran on past the joint to
    // mitres far out, or cut one wall's layers back along the other's face, and left a wedge open between them or a
    // layer's piece apart. They meet as one wall bent there, and the third ends on them.
    const std::vector<KalCleanupScene::Layer>* stud = &kStudLayers;
    const std::vector<KalCleanupScene::Layer>* centred = &kCentredCavityLayers;
    checkFansClosedOnce(
        {{{{{0.0, false}, {165.0, false}, {270.0, false, 3000.0, std::nullopt, stud}}}, &kCavityLayers},
         {{{{0.0, false}, {164.0, false}, {270.0, false, 3000.0, std::nullopt, stud}}}, &kCavityLayers},
         {{{{0.0, false, 1500.0}, {160.0, false, 1500.0}, {270.0, false, 1500.0, std::nullopt, stud}}}, &kCavityLayers},
         {{{{0.0, false}, {165.0, false}, {270.0, false}}}, &kCentredCavityLayers},
         {{{{0.0, true, 3000.0, std::nullopt, stud}, {165.0, true}, {270.0, false}}}, centred},
         {{{{0.0, false, 3000.0, std::nullopt, stud}, {155.0, true}, {270.0, false}}}, centred},
         {{{{0.0, false}, {160.0, false}, {60.0, false, 3000.0, std::nullopt, stud}}}, centred}});
}

TEST(KalLayeredCorner, OneSidedWallsBentBeyondNearlyInLineWithTheirLayersReversedEndSquareBesideAThirdNearOne)
{
    // Cavity walls on their brick drawn out along 0 and at 195.01 to 205 degrees, their layers on either side of the
    // line, and a stud partition on its board drawn out 10 degrees off the second's line past the joint, 25 to 35
    // degrees off the first. The partition lying nearer in line with the second than the two with each other, the
    // pair was left to the matching once bent beyond 15 degrees, whose faces ran on round a hole of 569,930 mm2 at
    // 195.01. The two end square at the joint as just inside 15 degrees, meeting at its point alone, and the partition
    // ends on their faces. So too with the partition further off the second's line, up to where it stands 60 degrees
    // off the first: 35 degrees off the second's line it was drawn round a hole of 360,381 mm2 at 195.01.
    const std::vector<KalCleanupScene::Layer>* stud = &kStudOnABoardLayers;
    checkFansClosedOnce(
        {{{{{0.0, false}, {195.01, false}, {25.01, false, 3000.0, std::nullopt, stud}}}, &kCavityOnItsBrickLayers},
         {{{{0.0, false}, {200.0, false}, {30.0, false, 3000.0, std::nullopt, stud}}}, &kCavityOnItsBrickLayers},
         {{{{0.0, false}, {205.0, false}, {35.0, false, 3000.0, std::nullopt, stud}}}, &kCavityOnItsBrickLayers},
         {{{{0.0, false}, {195.01, false}, {50.01, false, 3000.0, std::nullopt, stud}}}, &kCavityOnItsBrickLayers},
         {{{{0.0, false}, {205.0, false}, {59.0, false, 3000.0, std::nullopt, stud}}}, &kCavityOnItsBrickLayers}},
        true, 2);
}

TEST(KalLayeredCorner, OneSidedWallsBentBeyondNearlyInLineWithTheirLayersReversedEndSquareBesideAThirdInsideTheBend)
{
    // Cavity walls along 0 and at 195.01 degrees, their layers on either side of the line, and a third inside the
    // bend on the baseline side of the wall it lies nearer, within 60 degrees of it: a stud partition on its board or
    // a plastered block. The pair was left to the matching there, which ran the second wall's layers on along the
    // first's ground, left the first's strip undrawn (316,123 mm2 beside a partition at -59.9 degrees, 318,968 beside
    // one at 210.1) and drew round a hole of 9,118 beside the block. The pair end square at the joint, meeting at its
    // point alone, and the third ends on the nearer wall's baseline as on a bar, as it does further off.
    const std::vector<KalCleanupScene::Layer>* stud = &kStudOnABoardLayers;
    const std::vector<KalCleanupScene::Layer>* block = &kPlasteredBlockLayers;
    checkFansClosedOnce({{{{{0.0, true}, {195.01, true}, {-59.9, true, 3000.0, std::nullopt, stud}}}, &kCavityLayers},
                         {{{{0.0, true}, {200.0, true}, {-30.0, true, 3000.0, std::nullopt, stud}}}, &kCavityLayers},
                         {{{{0.0, false}, {195.01, false}, {210.1, true, 3000.0, std::nullopt, stud}}}, &kCavityLayers},
                         {{{{0.0, false}, {205.0, false}, {240.0, true, 3000.0, std::nullopt, stud}}}, &kCavityLayers}},
                        true, 2);
    checkFansClosedOnce({{{{{0.0, true}, {195.01, true}, {-59.9, true, 3000.0, std::nullopt, block}}}, &kCavityLayers}},
                        true, 1);
}

TEST(KalLayeredCorner, OneSidedWallsBentShortOfARightAngleWithTheirLayersReversedEndSquareBesideAThirdInLineWithOne)
{
    // Cavity walls on their brick drawn out along 0 and at 210.01 to 265 degrees, their layers on either side of the
    // line, and a stud partition on its board drawn out 10 degrees off the second's line past the joint. The partition
    // and the second wall, of two layouts, do not meet as one wall, and the pair was left to the matching once bent 30
    // degrees or more, whose faces ran the second wall's plaster on to the partition's board round a hole of 421,801
    // mm2 at 210.01 and 343,303 at 240. The two end square at the joint, meeting at its point alone as they do bent
    // less, and the partition ends on their faces. So too three cavity walls drawn into the joint at 0, -20 and 150
    // degrees, the pair at 0 and 150 bent 30 degrees, whose third at -20 ran its layers back past the joint and left
    // 51,151 mm2 of the walls' strips undrawn.
    const std::vector<KalCleanupScene::Layer>* stud = &kStudOnABoardLayers;
    checkFansClosedOnce(
        {{{{{0.0, false}, {210.01, false}, {40.01, false, 3000.0, std::nullopt, stud}}}, &kCavityOnItsBrickLayers},
         {{{{0.0, false}, {240.0, false}, {70.0, false, 3000.0, std::nullopt, stud}}}, &kCavityOnItsBrickLayers},
         {{{{0.0, false}, {265.0, false}, {95.0, false, 3000.0, std::nullopt, stud}}}, &kCavityOnItsBrickLayers},
         {{{{0.0, true}, {-20.0, true}, {150.0, true}}}, &kCavityLayers}},
        true, 2);
}

TEST(KalLayeredCorner, AThirdAHairOffInLineWithABentPairsWallRunsOnWithItWhereverTheJointLies)
{
    // Walls of one layout on one side drawn out along 0 and bent 30 degrees or more, and a third drawn into the joint
    // a thousandth of a degree off the second's line past the joint: stud partitions on a board with the second at
    // 210.001 degrees, cavity walls with a short second at 220. The third and the second run on through the joint as
    // one wall and the first ends on their face, as they do a hundredth of a degree off. Where the joint lay at the
    // origin, the rule for walls meeting so found the two faces' crossings a hair apart along the nearly parallel faces
    // and did not hold, and the first two walls ended square at the joint's point instead, leaving a wedge of the
    // first wall's strip undrawn between its end and the run's face: 8,660 mm2 beside the partitions, 59,126 beside
    // the cavity walls. So too cavity walls along 0 and at 210 with the third a millionth of a degree off, along 0 and
    // at 150 with the third at 180.00001, and the partitions along 0 and at 225 with the third at 45.001, where the
    // crossing of two faces so nearly in line lay a hair behind a face's end and was not taken for that end; and
    // cavity walls along 0 and at 149.999 with the third at 180.0001, where a face and its like, each cut at its own
    // crossing, ended a hair apart round a hole far from the origin.
    checkFansClosedOnce({{{{{0.0, false}, {210.001, false}, {30.002, true}}}, &kStudOnABoardLayers},
                         {{{{0.0, false}, {220.0, false, 800.0}, {40.001, true}}}, &kCavityLayers},
                         {{{{0.0, false}, {210.0, false}, {30.000001, true}}}, &kCavityLayers},
                         {{{{0.0, false}, {150.0, false}, {180.00001, true}}}, &kCavityLayers},
                         {{{{0.0, false}, {225.0, false}, {45.001, true}}}, &kStudOnABoardLayers},
                         {{{{0.0, false}, {149.999, false}, {180.0001, true}}}, &kCavityLayers}},
                        true, 1, true);
}

TEST(KalLayeredCorner, OneSidedWallsOfTwoPairsAsNearlyInLineMeetAsOnePairWhereverTheJointLies)
{
    // Cavity walls drawn out of the joint along 0 and at 170 degrees, and one at 190 drawn out or in, the first
    // lying 10 degrees off in line with each of the others. The walls at 0 and 170, their layers on either side of
    // the line, end square at the joint, meeting at its point alone, and the one at 190 ends on their face, wherever
    // the joint lies and whichever of the two pairs the rounding of the walls' directions finds nearer in line.
    checkFansClosedOnce({{{{{0.0, false}, {170.0, false}, {190.0, false}}}, &kCavityLayers},
                         {{{{0.0, false}, {170.0, false}, {190.0, true}}}, &kCavityLayers}},
                        true, 2);
}

TEST(KalLayeredCorner, CentredWallsOfTwoPairsAsNearlyInLineMeetAsTheSamePairWhereverTheJointLies)
{
    // Centred cavity walls along 0, 170 and 190 degrees, the first lying 10 degrees off in line with each of the
    // others and the two pairs meeting on their halving lines alike: the pair whose other wall lies nearer
    // anticlockwise of the first meets so, the same pair wherever the joint lies and in whatever order the walls
    // were made, so that each wall draws the same. Drawn out of the joint, or the one at 170 into it.
    checkFansClosedOnce({{{{{0.0, false}, {170.0, false}, {190.0, false}}}, &kCentredCavityLayers},
                         {{{{0.0, false}, {170.0, true}, {190.0, false}}}, &kCentredCavityLayers},
                         {{{{0.0, true}, {170.0, false}, {190.0, true}}}, &kCentredCavityLayers}},
                        true, 1, true);
}

TEST(KalLayeredCorner, ThreeOneSidedWallsWhoseFirstEdgeWallsPlasterEndsOnTheMiddleWallsFarPlasterLeaveNoHole)
{
    // Blocks plastered on both faces and stud partitions, each drawn along a face, at 0 and 30 degrees drawn into
    // the joint and at -90 drawn out of it: the edge walls' layers lie outside the fan, and the 30 degree wall's
    // plaster along its baseline runs on to the middle wall's plaster on its far side, of the same priority, so that
    // the middle wall's block or stud stands over it near the joint and keeps its ground there.
    for (const std::vector<KalCleanupScene::Layer>* layers : {&kBlockOnItsFaceLayers, &kStudOnABoardLayers}) {
        checkFanClosedOnce(*layers, {{{0.0, true}, {30.0, true}, {-90.0, false}}});
    }
}

TEST(KalLayeredCorner, AThickerWallNearlyInLineWithAThinnerOneEndsTheLayersBeyondItAtTheJoint)
{
    // Blocks on one plaster face drawn into the joint along 0 and out of it at 210 degrees, and a cavity wall drawn
    // into it from a hair off the line of the one at 210, either way: the cavity wall's plaster, block and insulation
    // lie over the block wall's layers as in a run, its brick beyond them. From below 30 degrees the block wall's face
    // under the insulation starts a few thousandths of a millimetre ahead of the cavity wall's end, its line passing
    // the end's a hair across; from above, it starts as far behind the end, and the insulation's face crosses it that
    // flatly just short of its end. Where the insulation's face was not taken to meet that face, the brick ran back
    // along the block wall's outer plaster to the line of the wall along 0, 3 m outside every wall; it ends at the
    // joint.
    for (const double third : {29.999, 29.99, 29.9, 30.001, 30.01, 30.1}) {
        for (const double turn : {0.0, 0.6}) {
            SCOPED_TRACE(testing::Message() << "the cavity wall at " << third << " degrees, turned " << turn);
            KalCleanupScene cleanup;
            const ZyDbObjectId block = cleanup.layeredStyle(kBlockOnItsFaceLayers);
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            const ZyGePoint2d shift = turn == 0.0 ? ZyGePoint2d(0.0, 0.0) : ZyGePoint2d(1.0e6, -3.0e5);
            const auto placed = [&](double degrees, double length) {
                const double radians = degrees * std::numbers::pi / 180.0 + turn;
                return ZyGePoint3d(shift.x + length * std::cos(radians), shift.y + length * std::sin(radians), 0.0);
            };
            const ZyGePoint3d joint = placed(0.0, 0.0);
            const std::vector<ZyDbObjectId> made = {cleanup.wall(block, placed(0.0, 3000.0), joint),
                                                    cleanup.wall(block, joint, placed(210.0, 3000.0)),
                                                    cleanup.wall(cavity, placed(third, 3000.0), joint)};
            cleanup.cleanup();
            const Span blockSpan = spanOf(kBlockOnItsFaceLayers);
            const Span cavitySpan = spanOf(kCavityLayers);
            std::unique_ptr<KalGeProfile> strips;
            KalWallPlanMeasures::unite(
                strips, KalWallPlanMeasures::strip(placed(0.0, 3000.0), joint, blockSpan.low, blockSpan.high));
            KalWallPlanMeasures::unite(
                strips, KalWallPlanMeasures::strip(joint, placed(210.0, 3000.0), blockSpan.low, blockSpan.high));
            KalWallPlanMeasures::unite(
                strips, KalWallPlanMeasures::strip(placed(third, 3000.0), joint, cavitySpan.low, cavitySpan.high));
            std::unique_ptr<KalGeProfile> united;
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), made)) {
                KalWallPlanMeasures::unite(united, layer);
            }
            ASSERT_NE(united, nullptr);
            const std::unique_ptr<KalGeProfile> outside =
                united->subtractProfile(*strips, KalWallPlanMeasures::kUnionTolerance);
            // The sliver between the two walls' square ends, on the outer side of their bend, is their corner,
            // closed as when mitred: no wider than the cavity wall is, at the angle of the bend.
            const double bend = std::fabs(30.0 - third) * std::numbers::pi / 180.0;
            const double corner = 0.5 * (cavitySpan.high - cavitySpan.low) * (cavitySpan.high - cavitySpan.low) * bend;
            EXPECT_LE(outside != nullptr ? outside->area() : 0.0, corner + 1.0) << "drawn outside every wall";
        }
    }
}

TEST(KalLayeredCorner, AWallPieceShorterThanTheClosingThatReachesIntoItDrawsEachLayerInSimpleRings)
{
    // Three cavity walls at a corner: one out of (0,0) along x, a second into (0,0) from below, or out of it 120
    // degrees round, and a third leaving 10 or 15 degrees off in line with the first from (0,-12), on the second's
    // line 12 short of its end. Where the second is made before the first, the 12 between the two joints is a
    // piece of its own, shorter than the closing of its layers at (0,-12) reaches into it, so that its two closings
    // cross: its block was drawn as one ring crossing itself, round the closing's overlap past the wall's end.
    struct Case {
        double angle;
        double third;
        bool into;
    };
    for (const Case& fixture : {Case{170.0, -90.0, true}, Case{165.0, -90.0, true}, Case{170.0, -120.0, false}}) {
        const ZyGePoint3d far(3000.0 * std::cos(fixture.third * std::numbers::pi / 180.0),
                              3000.0 * std::sin(fixture.third * std::numbers::pi / 180.0), 0.0);
        const std::array<std::pair<ZyGePoint3d, ZyGePoint3d>, 3> lines = {
            std::pair{ZyGePoint3d(0, 0, 0), ZyGePoint3d(3000, 0, 0)},
            std::pair{ZyGePoint3d(0, -12, 0),
                      ZyGePoint3d(3000.0 * std::cos(fixture.angle * std::numbers::pi / 180.0),
                                  -12.0 + 3000.0 * std::sin(fixture.angle * std::numbers::pi / 180.0), 0.0)},
            fixture.into ? std::pair{far, ZyGePoint3d(0, 0, 0)} : std::pair{ZyGePoint3d(0, 0, 0), far}};
        for (const std::array<int, 3>& order : {std::array{2, 0, 1}, std::array{2, 1, 0}, std::array{1, 2, 0}}) {
            SCOPED_TRACE(testing::Message() << "at " << fixture.angle << " beside " << fixture.third << ", made "
                                            << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            const ZyDbObjectId style = cleanup.layeredStyle(kCavityLayers);
            std::vector<ZyDbObjectId> walls;
            for (const int index : order) {
                const auto& [start, end] = lines[static_cast<std::size_t>(index)];
                walls.push_back(cleanup.wall(style, start, end));
            }
            cleanup.cleanup();
            // Every ring of every layer is valid, as the layers are read.
            EXPECT_EQ(KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls).size(), 12u);
        }
    }
}

TEST(KalLayeredCorner, AWallRunsOnPastOneEndingCloseToItsCornerAndLeavesNoHole)
{
    // Cavity walls: a along x from (0,0), c down from (0,0) along -y, and b leaving (0,`off`) on c's line, a few mm
    // short of c's corner with a, at `degrees`. c's faces between b and the corner meet b's only past the short piece
    // of c, which ends in the corner: where some of b's faces were also cut against c's near the joint, the joint kept
    // that cut face by face, and c's layers, left to end on b's at the joint line, stood out in spikes round holes
    // between b and c (4,330 mm2 at 150 degrees and 14 mm). c runs on through the joint there, and b ends on it.
    struct Row {
        double degrees;
        double off;
        bool into; // a and c drawn into the corner
    };
    const Row rows[] = {{150.0, -14.0, false}, {165.0, -12.0, false}, {170.0, -5.0, false}, {165.0, -5.0, true}};
    const ZyGeMatrix3d turned = ZyGeMatrix3d::rotation(0.6, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin);
    const std::pair<const char*, ZyGeMatrix3d> placements[] = {
        {"as drawn", ZyGeMatrix3d()}, {"moved", ZyGeMatrix3d::translation(ZyGeVector3d(1.0e5, -3.0e4, 0.0)) * turned}};
    for (const Row& row : rows) {
        const double radians = row.degrees * std::numbers::pi / 180.0;
        const ZyGePoint3d bStart(0.0, row.off, 0.0);
        const ZyGePoint3d bEnd(3000.0 * std::cos(radians), row.off + 3000.0 * std::sin(radians), 0.0);
        const auto line = [&](const ZyGePoint3d& far) {
            return row.into ? std::pair{far, ZyGePoint3d::kOrigin} : std::pair{ZyGePoint3d::kOrigin, far};
        };
        const std::array<std::pair<ZyGePoint3d, ZyGePoint3d>, 3> lines = {line({3000, 0, 0}), std::pair{bStart, bEnd},
                                                                          line({0, -3000, 0})};
        for (const auto& [where, placement] : placements) {
            std::array<int, 3> order = {0, 1, 2};
            do {
                SCOPED_TRACE(testing::Message()
                             << row.degrees << " degrees, off " << row.off << (row.into ? ", a and c drawn in, " : ", ")
                             << where << ", made " << order[0] << order[1] << order[2]);
                KalCleanupScene cleanup;
                const ZyDbObjectId style = cleanup.layeredStyle(kCavityLayers);
                std::vector<ZyDbObjectId> walls;
                for (const int index : order) {
                    auto [start, end] = lines[static_cast<std::size_t>(index)];
                    walls.push_back(cleanup.wall(style, start.transformBy(placement), end.transformBy(placement)));
                }
                cleanup.cleanup();
                double sum = 0.0;
                std::unique_ptr<KalGeProfile> united;
                for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls)) {
                    sum += layer.area();
                    KalWallPlanMeasures::unite(united, layer);
                }
                ASSERT_NE(united, nullptr);
                double enclosed = 0.0;
                for (const auto& ring : united->rings()) {
                    if (!ring->isCounterClockwise()) {
                        enclosed -= ring->area();
                    }
                }
                EXPECT_LE(enclosed, 1.0) << "a hole between the walls";
                EXPECT_NEAR(sum, united->area(), 1.0) << "drawn twice";
            } while (std::next_permutation(order.begin(), order.end()));
        }
    }
}
