// Two walls of different layers meeting in an L: a cavity wall and a stud partition. The layers that find no
// partner of their priority in the other wall end at the joint or run on to a stronger layer, and the corner
// between the two walls' strips, up to the mitre of their outer faces, must still be covered once: no layer
// overlaps another, no hole is left between them, and the two walls cover their strips and the corner.
#include "KalCleanupScene.h"
#include "KalProfilePictures.h"

#include "Profiles/KalGeRing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Plaster, block, insulation and brick, 315 in all: on the right of the baseline, and centred on it.
const std::vector<KalCleanupScene::Layer> kCavityLayers = {
    {-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}};
const std::vector<KalCleanupScene::Layer> kCentredCavityLayers = {
    {145.0, 12.5, 1200}, {45.0, 100.0, 300}, {-55.0, 100.0, 800}, {-157.5, 102.5, 700}};
// Boards on a stud, centred on the baseline, 100 in all.
const std::vector<KalCleanupScene::Layer> kStudLayers = {{37.5, 12.5, 1200}, {-37.5, 75.0, 500}, {-50.0, 12.5, 1200}};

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

} // namespace

TEST(KalLayeredCorner, ACavityWallAndAStudPartitionCoverTheirCornerOnce)
{
    // The cavity wall leaves the joint westwards, its plaster on the south side when centred; the partition
    // turns off it at the angle between the two, either wall made first. The block, the strongest layer, has no
    // partner in the partition and ends at the cavity wall's end; the plaster and the outer board are mitred
    // round the corner. The stud, stronger than insulation and brick, runs on to the block, round its end and
    // up to the plaster: stepped back to the partition's baseline it left the corner between the block's end,
    // the plaster and the board to neither wall, 37.5 x 145 at a right angle.
    struct Corner {
        const char* name;
        const std::vector<KalCleanupScene::Layer>* cavityLayers;
        double degrees;
    };
    const Corner corners[] = {
        {"centred cavity wall at 90 degrees", &kCentredCavityLayers, 90.0},
        {"centred cavity wall at 45 degrees", &kCentredCavityLayers, 45.0},
        {"centred cavity wall at 135 degrees", &kCentredCavityLayers, 135.0},
        {"one-sided cavity wall at 90 degrees", &kCavityLayers, 90.0},
    };
    const ZyGePoint2d joint(3000.0, 0.0);
    for (const Corner& corner : corners) {
        for (const bool partitionFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << corner.name << (partitionFirst ? ", partition first" : ""));
            const Line cavityLine{joint, {0.0, 0.0}};
            const Line studLine{joint, polar(joint, 180.0 - corner.degrees, 3000.0)};
            KalCleanupScene cleanup;
            const ZyDbObjectId cavity = cleanup.layeredStyle(*corner.cavityLayers);
            const ZyDbObjectId partition = cleanup.layeredStyle(kStudLayers);
            const auto at = [](const ZyGePoint2d& p) { return ZyGePoint3d(p.x, p.y, 0.0); };
            std::vector<ZyDbObjectId> walls;
            if (partitionFirst) {
                walls.push_back(cleanup.wall(partition, at(studLine.start), at(studLine.end)));
            }
            walls.push_back(cleanup.wall(cavity, at(cavityLine.start), at(cavityLine.end)));
            if (!partitionFirst) {
                walls.push_back(cleanup.wall(partition, at(studLine.start), at(studLine.end)));
            }
            cleanup.cleanup();

            const std::vector<KalGeProfile> layers = KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls);
            KalShapeTest::writePicture(std::string("layered-corner-") + corner.name + (partitionFirst ? "-b" : ""),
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
                mitredStrips(joint, cavityLine, spanOf(*corner.cavityLayers), studLine, spanOf(kStudLayers));
            // One ring, so no hole between the layers, and nothing drawn twice.
            EXPECT_EQ(united->rings().size(), 1u);
            EXPECT_NEAR(sum, united->area(), kAreaTolerance);
            // The strips and the corner up to the mitre are covered. At a right angle the layers' own mitres
            // lie on that one; at other angles they part from it, and the plan reaches a little beyond it.
            const std::unique_ptr<KalGeProfile> lost =
                expected.subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance);
            EXPECT_NEAR(lost != nullptr ? lost->area() : 0.0, 0.0, kAreaTolerance);
            if (corner.degrees == 90.0) {
                EXPECT_NEAR(united->area(), std::fabs(expected.area()), kAreaTolerance);
            }
        }
    }
}
