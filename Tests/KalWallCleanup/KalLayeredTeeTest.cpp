// Layered walls meeting in a T, where the layers of the two walls have different priorities: a stud
// partition against the inside face of a cavity wall.
#include "KalCleanupScene.h"

#include "KalWall/KalWallGeometrySwitches.h"
#include "KalWallStyles/KalDictEndcapStyle.h"

#include "Moldex/Body.h"
#include "Moldex/HostConversions.h"

#include "ZyGeCircArc3d.h"
#include "ZyGeContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Plaster, block, insulation and brick on the right of the baseline, 315 in all.
const std::vector<KalCleanupScene::Layer> kCavityLayers = {
    {-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}};
// The same cavity wall with its baseline in the middle of its block and insulation.
const std::vector<KalCleanupScene::Layer> kCentredCavityLayers = {
    {145.0, 12.5, 1200}, {45.0, 100.0, 300}, {-55.0, 100.0, 800}, {-157.5, 102.5, 700}};
// A bar whose baseline runs through its block, 45 below its plaster: plaster 45 to 57.5, block -55 to 45, and the
// insulation and the brick below.
const std::vector<KalCleanupScene::Layer> kBlockCentredLayers = {
    {45.0, 12.5, 1200}, {-55.0, 100.0, 300}, {-155.0, 100.0, 800}, {-257.5, 102.5, 700}};
// A stud 75 wide between two boards 12.5 wide, centred: 100 in all.
const std::vector<KalCleanupScene::Layer> kStudLayers = {{37.5, 12.5, 1200}, {-37.5, 75.0, 500}, {-50.0, 12.5, 1200}};
// A block plastered on both faces, centred on the baseline, 225 in all.
const std::vector<KalCleanupScene::Layer> kPlasteredBlockLayers = {
    {100.0, 12.5, 1200}, {-100.0, 200.0, 300}, {-112.5, 12.5, 1200}};

// A block plastered on both faces, 225 in all, and the cavity wall, each on the right of a baseline along a face: the
// block's plaster, the cavity wall's brick.
const std::vector<KalCleanupScene::Layer> kBlockOnItsFaceLayers = {
    {-12.5, 12.5, 1200}, {-212.5, 200.0, 300}, {-225.0, 12.5, 1200}};
const std::vector<KalCleanupScene::Layer> kCavityOnItsBrickLayers = {
    {-102.5, 102.5, 700}, {-202.5, 100.0, 800}, {-302.5, 100.0, 300}, {-315.0, 12.5, 1200}};
// A block 100 wide plastered on one face, on the right of a baseline along the plaster.
const std::vector<KalCleanupScene::Layer> kBlockPlasteredOnOneFaceLayers = {{-12.5, 12.5, 1200}, {-112.5, 100.0, 300}};
// The stud partition on the right of a baseline along its top board's face, along the stud under that board, and
// half a millimetre inside that face.
const std::vector<KalCleanupScene::Layer> kStudOnItsBoardLayers = {
    {-12.5, 12.5, 1200}, {-87.5, 75.0, 500}, {-100.0, 12.5, 1200}};
const std::vector<KalCleanupScene::Layer> kStudUnderItsBoardLayers = {
    {0.0, 12.5, 1200}, {-75.0, 75.0, 500}, {-87.5, 12.5, 1200}};
const std::vector<KalCleanupScene::Layer> kStudJustInsideItsFaceLayers = {
    {-12.0, 12.5, 1200}, {-87.0, 75.0, 500}, {-99.5, 12.5, 1200}};
// A partition of a 200 stud between two boards, on the right of a baseline along the stud under its top board.
const std::vector<KalCleanupScene::Layer> kWideStudUnderItsBoardLayers = {
    {0.0, 12.5, 1200}, {-200.0, 200.0, 500}, {-212.5, 12.5, 1200}};
// The block plastered on both faces with its baseline half a millimetre inside its top face, and along the block
// under its top plaster.
const std::vector<KalCleanupScene::Layer> kBlockJustInsideItsFaceLayers = {
    {-12.0, 12.5, 1200}, {-212.0, 200.0, 300}, {-224.5, 12.5, 1200}};
const std::vector<KalCleanupScene::Layer> kBlockUnderItsPlasterLayers = {
    {0.0, 12.5, 1200}, {-200.0, 200.0, 300}, {-212.5, 12.5, 1200}};
// The cavity wall with its baseline 50 mm inside its brick, and a block plastered on one face with its baseline along
// the middle of the block, the plaster below.
const std::vector<KalCleanupScene::Layer> kCavityWellInsideItsBrickLayers = {
    {-52.5, 102.5, 700}, {-152.5, 100.0, 800}, {-252.5, 100.0, 300}, {-265.0, 12.5, 1200}};
const std::vector<KalCleanupScene::Layer> kBlockAlongItsMiddleLayers = {{-100.0, 200.0, 300}, {-112.5, 12.5, 1200}};
// The cavity wall with its baseline half a millimetre inside its plaster's face, and on its brick half a millimetre
// inside the brick's face.
const std::vector<KalCleanupScene::Layer> kCavityJustInsideItsFaceLayers = {
    {-12.0, 12.5, 1200}, {-112.0, 100.0, 300}, {-212.0, 100.0, 800}, {-314.5, 102.5, 700}};
const std::vector<KalCleanupScene::Layer> kCavityJustInsideItsBrickLayers = {
    {-102.0, 102.5, 700}, {-202.0, 100.0, 800}, {-302.0, 100.0, 300}, {-314.5, 12.5, 1200}};
// The cavity wall with its baseline a tenth of a millimetre inside its block, under the plaster.
const std::vector<KalCleanupScene::Layer> kCavityJustInsideItsBlockLayers = {
    {0.1, 12.5, 1200}, {-99.9, 100.0, 300}, {-199.9, 100.0, 800}, {-302.4, 102.5, 700}};
// A brick leaf on the right of a baseline along its face.
const std::vector<KalCleanupScene::Layer> kBrickLeafLayers = {{-102.5, 102.5, 700}};

// The wall's component bodies in world coordinates, in style order; a component without solid is empty.
std::vector<Moldex::Body> bodiesInWorld(KalCleanupScene& cleanup, ZyDbObjectId id)
{
    auto wall = cleanup.scene().read<KalDbWall>(id);
    std::vector<std::unique_ptr<Moldex::Body>> bodies;
    EXPECT_EQ(wall->wallImp()->getComponentBodies(bodies, KalWallBodySwitches()), Hosk::eOk);
    ZyGeMatrix3d ecs;
    wall->wallImp()->getEcs(ecs);
    std::vector<Moldex::Body> placed;
    for (const auto& body : bodies) {
        placed.push_back(body != nullptr ? *body : Moldex::Body());
        placed.back().transform(Moldex::toMoldex(ecs));
    }
    return placed;
}

// A wall at a joint seen from there: its way out, and its layers' extent across it, left positive; its length
// where it is not that of the others.
struct WayOut {
    ZyGeVector2d along;
    double low;
    double high;
    double length = 0.0;
};

KalGeProfile polygon(std::vector<ZyGePoint2d> corners)
{
    double twice = 0.0;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const ZyGePoint2d& p = corners[index];
        const ZyGePoint2d& q = corners[(index + 1) % corners.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    if (twice < 0.0) {
        std::reverse(corners.begin(), corners.end());
    }
    ZyGePoint2dArray points;
    for (const ZyGePoint2d& corner : corners) {
        points.append(corner);
    }
    points.append(corners.front());
    auto ring = std::make_unique<KalGeRing>();
    EXPECT_EQ(ring->addSegmentsFrom(points), Hosk::eOk);
    KalGeProfile profile;
    EXPECT_EQ(profile.addRing(std::move(ring)), Hosk::eOk);
    return profile;
}

// The far face of a straight bar that the walls at a joint end on: a point of it, and its direction with those
// walls on its right; the bar's width from it to its near face.
struct FarFace {
    ZyGePoint2d point;
    ZyGeVector2d along;
    double width;
};

// The area of the plan that lies outside every wall at a joint at the origin: outside each wall's strip of the
// given length, and outside the corner that two neighbouring walls' faces close in the space between them when
// mitred. Measured against the strips alone, the corner that a mitre closes would count as outside. Where the walls
// end on a bar, nothing beyond its far face counts as inside but the strip of a wall that never comes clear of its
// near face, which lies along the bar and is left as drawn: the strip of a wall ending askew crosses the bar and
// reaches beyond that face, where the wall may not stand.
double outsideEveryWall(const KalGeProfile& plan, std::vector<WayOut> ways, double length,
                        const std::optional<FarFace>& farFace = std::nullopt)
{
    std::sort(ways.begin(), ways.end(), [](const WayOut& first, const WayOut& second) {
        return std::atan2(first.along.y, first.along.x) < std::atan2(second.along.y, second.along.x);
    });
    const ZyGePoint2d joint = ZyGePoint2d::kOrigin;
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    // How far a point lies from the far face on the walls' side.
    const auto fromFarFace = [&](const ZyGePoint2d& point) { return cross(point - farFace->point, farFace->along); };
    std::unique_ptr<KalGeProfile> walls;
    std::unique_ptr<KalGeProfile> alongTheBar;
    for (const WayOut& way : ways) {
        const ZyGeVector2d left(-way.along.y, way.along.x);
        const ZyGePoint2d farEnd = joint + way.along * (way.length > 0.0 ? way.length : length);
        const bool clear = !farFace.has_value() || (fromFarFace(farEnd + left * way.low) > farFace->width &&
                                                    fromFarFace(farEnd + left * way.high) > farFace->width);
        KalWallPlanMeasures::unite(clear ? walls : alongTheBar,
                                   polygon({joint + left * way.low, farEnd + left * way.low, farEnd + left * way.high,
                                            joint + left * way.high}));
    }
    // Whether the segments pq and rs cross inside both.
    const auto crossing = [&](const ZyGePoint2d& p, const ZyGePoint2d& q, const ZyGePoint2d& r, const ZyGePoint2d& s) {
        constexpr double kApart = 1e-9;
        return cross(q - p, r - p) * cross(q - p, s - p) < -kApart &&
               cross(s - r, p - r) * cross(s - r, q - r) < -kApart;
    };
    for (std::size_t index = 0; index < ways.size(); ++index) {
        const WayOut& one = ways[index];
        const WayOut& next = ways[(index + 1) % ways.size()];
        const double turn = cross(one.along, next.along);
        if (std::fabs(turn) <= ZyGeContext::gTol.equalVector()) {
            continue;
        }
        // The faces that look into the space between the two: the left one of the first, the right one of the next.
        const ZyGePoint2d ownEnd = joint + ZyGeVector2d(-one.along.y, one.along.x) * one.high;
        const ZyGePoint2d nextEnd = joint + ZyGeVector2d(-next.along.y, next.along.x) * next.low;
        const double reach = cross(nextEnd - ownEnd, next.along) / turn;
        if (std::fabs(reach) > length) {
            continue;
        }
        const ZyGePoint2d corner = ownEnd + one.along * reach;
        // Where the joint lies within a wall's strip, as on a centred bar, the corner's outline crosses itself: the
        // first wall's end crosses the other's face, or the other's end the first one's face. It is then the two
        // triangles on either side of the crossing.
        const auto meeting = [&](const ZyGePoint2d& p, const ZyGePoint2d& q, const ZyGePoint2d& r,
                                 const ZyGePoint2d& s) {
            return p + (q - p) * (cross(r - p, s - r) / cross(q - p, s - r));
        };
        if (crossing(joint, ownEnd, corner, nextEnd)) {
            const ZyGePoint2d x = meeting(joint, ownEnd, corner, nextEnd);
            KalWallPlanMeasures::unite(walls, polygon({x, ownEnd, corner}));
            KalWallPlanMeasures::unite(walls, polygon({x, nextEnd, joint}));
            continue;
        }
        if (crossing(ownEnd, corner, nextEnd, joint)) {
            const ZyGePoint2d x = meeting(ownEnd, corner, nextEnd, joint);
            KalWallPlanMeasures::unite(walls, polygon({x, corner, nextEnd}));
            KalWallPlanMeasures::unite(walls, polygon({x, joint, ownEnd}));
            continue;
        }
        std::vector<ZyGePoint2d> points;
        for (const ZyGePoint2d& point : {joint, ownEnd, corner, nextEnd}) {
            if (points.empty() || !points.back().isEqualTo(point)) {
                points.push_back(point);
            }
        }
        if (points.size() > 2 && points.front().isEqualTo(points.back())) {
            points.pop_back();
        }
        double twice = 0.0;
        for (std::size_t at = 0; at < points.size(); ++at) {
            twice += cross(points[at].asVector(), points[(at + 1) % points.size()].asVector());
        }
        constexpr double kNoArea = 1e-3;
        if (points.size() > 2 && std::fabs(twice) > kNoArea) {
            KalWallPlanMeasures::unite(walls, polygon(points));
        }
    }
    if (farFace.has_value() && walls != nullptr) {
        walls = walls->split(farFace->point, -farFace->along);
    }
    if (alongTheBar != nullptr) {
        KalWallPlanMeasures::unite(walls, *alongTheBar);
    }
    if (walls == nullptr) {
        return plan.area();
    }
    Hosk::ErrorStatus status = Hosk::eOk;
    const std::unique_ptr<KalGeProfile> outside =
        plan.subtractProfile(*walls, KalWallPlanMeasures::kUnionTolerance, &status);
    EXPECT_EQ(status, Hosk::eOk);
    return outside != nullptr ? outside->area() : 0.0;
}

// The cavity bar from (-3000,0) to (3000,0), made first or last, and walls leaving (0,0) to the given ends, each of
// its style; the joint cleaned up. The walls, in the order made.
std::vector<ZyDbObjectId> barAndStems(KalCleanupScene& cleanup, ZyDbObjectId bar, bool barFirst,
                                      const std::vector<std::pair<ZyDbObjectId, ZyGePoint3d>>& stems)
{
    std::vector<ZyDbObjectId> walls;
    if (barFirst) {
        walls.push_back(cleanup.wall(bar, {-3000, 0, 0}, {3000, 0, 0}));
    }
    for (const auto& [style, end] : stems) {
        walls.push_back(cleanup.wall(style, {0, 0, 0}, end));
    }
    if (!barFirst) {
        walls.push_back(cleanup.wall(bar, {-3000, 0, 0}, {3000, 0, 0}));
    }
    cleanup.cleanup();
    return walls;
}

// The bar and a wall, each made by its own maker, the bar first or last; the joint cleaned up. The two, in the order
// made.
std::vector<ZyDbObjectId> barAndWall(KalCleanupScene& cleanup, bool barFirst, const std::function<ZyDbObjectId()>& bar,
                                     const std::function<ZyDbObjectId()>& wall)
{
    std::vector<ZyDbObjectId> walls;
    walls.push_back(barFirst ? bar() : wall());
    walls.push_back(barFirst ? wall() : bar());
    cleanup.cleanup();
    return walls;
}

// What a cavity bar along y = 0, its layers below, draws of its brick: the layers lying wholly below its insulation.
double cavityBarsBrick(KalCleanupScene& cleanup, ZyDbObjectId bar)
{
    double brick = 0.0;
    for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {bar})) {
        if (layer.top() < -212.5 + 1e-6) {
            brick += layer.area();
        }
    }
    return brick;
}

// The cavity bar from (-3000,0) to (barEnd,0) and the cavity wall on its brick drawn out of (0,0) to far, the bar
// first or last; the joint cleaned up.
struct CavityBarAndStem {
    std::vector<ZyDbObjectId> walls; // in the order made
    ZyDbObjectId run;
    ZyDbObjectId stem;
};
CavityBarAndStem cavityWallOnItsBrickOverACavityBar(KalCleanupScene& cleanup, bool barFirst, const ZyGePoint3d& far,
                                                    double barEnd = 3000.0)
{
    const ZyDbObjectId bar = cleanup.layeredStyle(kCavityLayers);
    const ZyDbObjectId wall = cleanup.layeredStyle(kCavityOnItsBrickLayers);
    CavityBarAndStem made;
    made.walls = barAndWall(
        cleanup, barFirst,
        [&] {
            return made.run = cleanup.wall(bar, {-3000, 0, 0}, {barEnd, 0, 0});
        },
        [&] {
            return made.stem = cleanup.wall(wall, {0, 0, 0}, far);
        });
    return made;
}

// The bar and two walls, each made by its own maker, the bar first or last and either wall before the other; the
// joint cleaned up. The walls, in the order made.
std::vector<ZyDbObjectId> barAndTwoWalls(KalCleanupScene& cleanup, bool barFirst, bool firstMadeFirst,
                                         const std::function<ZyDbObjectId()>& bar,
                                         const std::function<ZyDbObjectId()>& first,
                                         const std::function<ZyDbObjectId()>& second)
{
    std::vector<ZyDbObjectId> walls;
    if (barFirst) {
        walls.push_back(bar());
    }
    walls.push_back(firstMadeFirst ? first() : second());
    walls.push_back(firstMadeFirst ? second() : first());
    if (!barFirst) {
        walls.push_back(bar());
    }
    cleanup.cleanup();
    return walls;
}

// A bar of the given layers 3 m, or the given length, either side of the joint and two cavity walls, or walls of the
// given layers, as long, leaving it at the given angles in degrees, the first drawn into the joint and the second out
// of it, or the other way about; made and cleaned up as barAndTwoWalls does. The walls, in the order made.
std::vector<ZyDbObjectId> cavityWallsOnABar(KalCleanupScene& cleanup,
                                            const std::vector<KalCleanupScene::Layer>& barLayers, bool barFirst,
                                            bool firstMadeFirst, double first, double second, bool firstIntoTheJoint,
                                            const std::vector<KalCleanupScene::Layer>& wallLayers = kCavityLayers,
                                            double length = 3000.0)
{
    const auto towards = [length](double angle) {
        const double radians = angle * std::numbers::pi / 180.0;
        return ZyGePoint3d(length * std::cos(radians), length * std::sin(radians), 0);
    };
    const ZyDbObjectId cavity = cleanup.layeredStyle(wallLayers);
    const ZyDbObjectId barStyle = cleanup.layeredStyle(barLayers);
    const auto wall = [&](double angle, bool intoTheJoint) {
        return intoTheJoint ? cleanup.wall(cavity, towards(angle), {0, 0, 0})
                            : cleanup.wall(cavity, {0, 0, 0}, towards(angle));
    };
    return barAndTwoWalls(
        cleanup, barFirst, firstMadeFirst,
        [&] {
            return cleanup.wall(barStyle, {-length, 0, 0}, {length, 0, 0});
        },
        [&] { return wall(first, firstIntoTheJoint); }, [&] { return wall(second, !firstIntoTheJoint); });
}

// The walls' layers united, each checked to be drawn once: the union's area is the sum of theirs.
std::unique_ptr<KalGeProfile> unitedOnce(KalCleanupScene& cleanup, const std::vector<ZyDbObjectId>& walls)
{
    double sum = 0.0;
    std::unique_ptr<KalGeProfile> united;
    for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls)) {
        sum += layer.area();
        KalWallPlanMeasures::unite(united, layer);
    }
    if (united != nullptr) {
        EXPECT_NEAR(sum, united->area(), 1.0);
    }
    return united;
}

// The walls' layers united, where some may be drawn twice.
std::unique_ptr<KalGeProfile> unitedLayers(KalCleanupScene& cleanup, const std::vector<ZyDbObjectId>& walls)
{
    std::unique_ptr<KalGeProfile> united;
    for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls)) {
        KalWallPlanMeasures::unite(united, layer);
    }
    return united;
}

// How a bar of a layered tee is named in a case's trace: a cavity bar by nothing.
const char* barName(const std::vector<KalCleanupScene::Layer>* layers)
{
    return layers == &kStudLayers             ? "partition, "
           : layers == &kPlasteredBlockLayers ? "block, "
           : layers == &kCentredCavityLayers  ? "centred cavity, "
                                              : "";
}

// How a case of two walls ending on a bar is traced: the layout named, the walls' angles and the order of making.
std::string twoWallsOnABar(const char* layout, double first, double second, bool barFirst, bool firstMadeFirst)
{
    std::ostringstream name;
    name << layout << first << " and " << second << (barFirst ? "" : ", bar last")
         << (firstMadeFirst ? "" : ", second made first");
    return name.str();
}

// Every ring of the profile runs anticlockwise: it has no hole.
void expectNoHole(const KalGeProfile& profile)
{
    for (const auto& ring : profile.rings()) {
        EXPECT_TRUE(ring->isCounterClockwise()) << "a hole of " << std::fabs(ring->area());
    }
}

} // namespace

TEST(KalLayeredTee, AStudRunsOnThroughThePlasterToTheBlock)
{
    // The bar runs along y = 0 with its plaster from y = 0 to -12.5 and its block below. The boards meet the
    // plaster (both 1200): their outer faces its inside face, their inner faces its back face at y = -12.5.
    // The stud (500) has no partner in the bar; stopped on the bar's baseline it would leave a notch 75 x 12.5
    // between itself and the block. It runs on to the block's face, which outranks it, and is capped there.
    KalCleanupScene cleanup;
    const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
    const ZyDbObjectId partition = cleanup.layeredStyle(kStudLayers);
    const ZyDbObjectId bar = cleanup.wall(cavity, {0, 0, 0}, {10000, 0, 0});
    const ZyDbObjectId stem = cleanup.wall(partition, {4000, 0, 0}, {4000, 7000, 0});
    cleanup.cleanup();

    // 315 x 10000 and 100 x 7000, neither overlapping nor leaving a gap.
    constexpr double kWhole = 3150000.0 + 700000.0;
    EXPECT_NEAR(cleanup.unitedArea({bar, stem}), kWhole, 1e-3);
    EXPECT_NEAR(cleanup.planArea(bar) + cleanup.planArea(stem), kWhole, 1e-3);
    // The bar gives up its plaster between the boards' outer faces, 100 x 12.5, but for the two triangles
    // outside the boards' mitres, 12.5 x 12.5 / 2 each; the stem takes the rest: the boards' own triangles
    // and the stud's run 75 x 12.5.
    EXPECT_NEAR(cleanup.planArea(bar), 3150000.0 - 1250.0 + 156.25, 1e-3);
    EXPECT_NEAR(cleanup.planArea(stem), 700000.0 + 1250.0 - 156.25, 1e-3);
}

TEST(KalLayeredTee, AtTheEndOfACavityWallItsLayersRunOnToThePartitionsOuterFaceAndTheStudToTheBlock)
{
    // The same partition at the end of the cavity wall, which it overhangs by 50. The west board and the plaster mitre
    // inside the corner; outside it the brick and the east board are of different priorities, so neither pair reaches
    // round the corner. The cavity wall runs its unpaired layers (block, insulation, brick) on to the partition's outer
    // face at x = 10050, as a wall running past another's end is drawn, so that the corner beyond both ends, 50 x 315,
    // is covered; the stud and the east board then run on to the block's face at y = -12.5 across the plaster's depth.
    KalCleanupScene cleanup;
    const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
    const ZyDbObjectId partition = cleanup.layeredStyle(kStudLayers);
    // Both styles close their ends with the standard endcap style, whose cap would be drawn across the stud's
    // end in place of the run-on.
    for (const ZyDbObjectId style : {cavity, partition}) {
        cleanup.scene().edit<KalDbWallStyle>(style, [&](KalDbWallStyle& wallStyle) {
            EXPECT_EQ(wallStyle.setDefaultWallEndcapStyle(
                          KalDictEndcapStyle::getStandardEndcapStyle(cleanup.scene().database())),
                      Hosk::eOk);
        });
    }
    constexpr double kHeight = 2700.0;
    const ZyDbObjectId bar = cleanup.wall(cavity, {0, 0, 0}, {10000, 0, 0}, 0.0, kHeight);
    const ZyDbObjectId stem = cleanup.wall(partition, {10000, 0, 0}, {10000, 7000, 0}, 0.0, kHeight);
    cleanup.cleanup();

    constexpr double kMitreTriangle = 12.5 * 12.5 / 2.0;
    constexpr double kRunOn = 75.0 * 12.5;
    constexpr double kBoardRunOn = 12.5 * 12.5;
    constexpr double kCorner = 50.0 * (315.0 - 12.5);
    EXPECT_NEAR(cleanup.planArea(stem), 700000.0 + kMitreTriangle + kRunOn + kBoardRunOn, 1e-3);
    EXPECT_NEAR(cleanup.planArea(bar), 3150000.0 - 50.0 * 12.5 + kMitreTriangle + kCorner, 1e-3);
    // The cavity wall's outer corner and the board's on the block.
    EXPECT_TRUE(cleanup.planHasVertexAt(bar, {10050.0, -315.0}));
    EXPECT_TRUE(cleanup.planHasVertexAt(stem, {10050.0, -12.5}));
    // The two walls' own strips, 315 x 10000 and 100 x 7000, and the corner beyond their ends, covered once.
    const double covered = 3150000.0 + 700000.0 + 50.0 * 315.0;
    EXPECT_NEAR(cleanup.unitedArea({bar, stem}), covered, 1e-3);
    EXPECT_NEAR(cleanup.planArea(bar) + cleanup.planArea(stem), covered, 1e-3);

    // The bodies agree: the stud fills the run-on over the whole height and shares nothing with the bar.
    const std::vector<Moldex::Body> stemBodies = bodiesInWorld(cleanup, stem);
    const std::vector<Moldex::Body> barBodies = bodiesInWorld(cleanup, bar);
    ASSERT_EQ(stemBodies.size(), kStudLayers.size());
    constexpr std::size_t kStud = 1;
    EXPECT_NEAR(stemBodies[kStud].volume(), (7000.0 * 75.0 + kRunOn) * kHeight, 1e-2);
    Moldex::Body runOn = Moldex::Body::box({9962.5, -12.5, 0.0}, {75.0, 12.5, kHeight});
    runOn *= stemBodies[kStud];
    EXPECT_NEAR(runOn.volume(), kRunOn * kHeight, 1e-2);
    for (const Moldex::Body& own : stemBodies) {
        for (const Moldex::Body& other : barBodies) {
            Moldex::Body shared = own;
            shared *= other;
            EXPECT_NEAR(shared.volume(), 0.0, 1e-2);
        }
    }
}

TEST(KalLayeredTee, AStudRunningIntoTheInsideCornerOfTwoCavityWallsFillsThePlasterUpToTheBlocksCorner)
{
    // Two cavity walls turn a corner with their baselines, the plaster's inside face, meeting at the origin; their
    // blocks meet at (12.5, -12.5). A partition runs out of that corner at 45 degrees into the room. Its stud's faces
    // are cut by the two blocks, and the plaster that the stud outranks gives up the triangle (-12.5, -12.5), (12.5,
    // -12.5), (12.5, 12.5); a square end through the origin would stop short of the blocks' corner, so the stud's end
    // runs through the blocks' corner and fills that triangle.
    KalCleanupScene cleanup;
    const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
    const ZyDbObjectId partition = cleanup.layeredStyle(kStudLayers);
    constexpr double kHeight = 2700.0;
    const ZyDbObjectId south = cleanup.wall(cavity, {-3000, 0, 0}, {0, 0, 0}, 0.0, kHeight);
    const ZyDbObjectId east = cleanup.wall(cavity, {0, 0, 0}, {0, 3000, 0}, 0.0, kHeight);
    const ZyDbObjectId stem = cleanup.wall(partition, {0, 0, 0}, {-3000, 3000, 0}, 0.0, kHeight);
    cleanup.cleanup();

    // The corner: two strips 3000 x 315 with their mitre triangles. The partition, 100 wide, inside the room:
    // where it leaves the corner it is as wide as twice its distance from it, then whole.
    const double corner = 2.0 * (3000.0 * 315.0 + 315.0 * 315.0 / 2.0);
    const double room = 50.0 * 50.0 + 100.0 * (3000.0 * std::sqrt(2.0) - 50.0);
    EXPECT_NEAR(cleanup.unitedArea({south, east, stem}), corner + room, 1e-3);
    EXPECT_NEAR(cleanup.planArea(south) + cleanup.planArea(east) + cleanup.planArea(stem), corner + room, 1e-3);
    EXPECT_TRUE(cleanup.planHasVertexAt(stem, {12.5, -12.5}));

    // The stud's body fills the square between the plaster's faces round the corner, over the whole height,
    // and shares nothing with the cavity walls.
    const std::vector<Moldex::Body> stemBodies = bodiesInWorld(cleanup, stem);
    ASSERT_EQ(stemBodies.size(), kStudLayers.size());
    constexpr std::size_t kStud = 1;
    Moldex::Body square = Moldex::Body::box({-12.5, -12.5, 0.0}, {25.0, 25.0, kHeight});
    square *= stemBodies[kStud];
    EXPECT_NEAR(square.volume(), 25.0 * 25.0 * kHeight, 1e-2);
    for (const ZyDbObjectId wall : {south, east}) {
        for (const Moldex::Body& other : bodiesInWorld(cleanup, wall)) {
            for (const Moldex::Body& own : stemBodies) {
                Moldex::Body shared = own;
                shared *= other;
                EXPECT_NEAR(shared.volume(), 0.0, 1e-2);
            }
        }
    }
}

TEST(KalLayeredTee, AStudRunningIntoTheInsideCornerNearlyAlongOneWallFillsThePlasterUpToTheBlocksCorner)
{
    // The same corner with the partition leaving it close to one wall: at 100 degrees the stud's east face ends inside
    // the east block while its west face runs on through the plaster to the south block, and at 165 degrees the other
    // way round. The stud must cover the triangle of plaster beside the blocks' corner that a straight closing from the
    // run-on to the other face's end would leave to neither wall.
    for (const double degrees : {100.0, 165.0}) {
        SCOPED_TRACE(degrees);
        KalCleanupScene cleanup;
        const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
        const ZyDbObjectId partition = cleanup.layeredStyle(kStudLayers);
        constexpr double kHeight = 2700.0;
        const double radians = degrees * std::numbers::pi / 180.0;
        const ZyDbObjectId south = cleanup.wall(cavity, {-3000, 0, 0}, {0, 0, 0}, 0.0, kHeight);
        const ZyDbObjectId east = cleanup.wall(cavity, {0, 0, 0}, {0, 3000, 0}, 0.0, kHeight);
        const ZyDbObjectId stem = cleanup.wall(
            partition, {0, 0, 0}, {3000.0 * std::cos(radians), 3000.0 * std::sin(radians), 0}, 0.0, kHeight);
        cleanup.cleanup();

        EXPECT_NEAR(cleanup.unitedArea({south, east, stem}),
                    cleanup.planArea(south) + cleanup.planArea(east) + cleanup.planArea(stem), 1e-3);
        EXPECT_TRUE(cleanup.planHasVertexAt(stem, {12.5, -12.5}));
        // The plaster's depth along the south wall, beside the corner, lies within the stud's width and is
        // stud over the whole height.
        Moldex::Body strip = Moldex::Body::box({-12.5, -12.5, 0.0}, {25.0, 12.5, kHeight});
        strip *= bodiesInWorld(cleanup, stem)[1];
        EXPECT_NEAR(strip.volume(), 25.0 * 12.5 * kHeight, 1e-2);
    }
}

TEST(KalLayeredTee, AWallWhoseLayersFaceEndsAHairBesideTheJointLeavesNoHoleWhereverThePlanLies)
{
    // A wall ending alone at (0,0) on a stud partition on its board from (-3000,0) to (3000,0), the face between two
    // of its layers a hair beside its line, so that it meets the bar's face a hair beside the joint's point. The
    // bar's board on that side runs on over that hair along its extendor, and the face of the wall's block that meets
    // it there closes its end against the bar's stud, whose face it judged lying on the line of that short piece or
    // not: turned and moved away from the origin, the short piece's line tilted by its rounding, the stud's face a few
    // metres along lay off it, the block took its end for one inside the board, and its layer was closed askew from
    // its other face's cut back to that face's end, round a hole.
    const std::vector<KalCleanupScene::Layer> studOnItsBoard = {
        {-12.5, 12.5, 1200}, {-87.5, 75.0, 500}, {-100.0, 12.5, 1200}};
    struct Row {
        const char* name;
        const std::vector<KalCleanupScene::Layer>* wall;
        double shift; // of the layers to the left of the wall's line
        double degrees;
    };
    const Row table[] = {
        {"a plastered block, its block a tenth of a millimetre right of its line", &kBlockOnItsFaceLayers, 12.4, 90.0},
        {"a plastered block, its block a ten-thousandth of a millimetre right of its line", &kBlockOnItsFaceLayers,
         12.4999, 90.0},
    };
    struct Placement {
        double turn;
        ZyGeVector2d shift;
    };
    const Placement placements[] = {{0.0, ZyGeVector2d(0.0, 0.0)}, {0.6, ZyGeVector2d(1.0e5, -3.0e4)}};
    for (const Row& row : table) {
        std::vector<KalCleanupScene::Layer> wallLayers = *row.wall;
        for (KalCleanupScene::Layer& layer : wallLayers) {
            layer.edgeOffset += row.shift;
        }
        const double radians = row.degrees * std::numbers::pi / 180.0;
        for (const Placement& placement : placements) {
            const auto placed = [&](double x, double y) {
                const double cosine = std::cos(placement.turn);
                const double sine = std::sin(placement.turn);
                return ZyGePoint3d(placement.shift.x + x * cosine - y * sine, placement.shift.y + x * sine + y * cosine,
                                   0.0);
            };
            for (const bool barFirst : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << row.name << " at " << row.degrees << " degrees, turned " << placement.turn
                             << (barFirst ? ", bar made first" : ", wall made first"));
                KalCleanupScene cleanup;
                const std::vector<ZyDbObjectId> walls = barAndWall(
                    cleanup, barFirst,
                    [&] {
                        return cleanup.wall(cleanup.layeredStyle(studOnItsBoard), placed(-3000, 0), placed(3000, 0));
                    },
                    [&] {
                        return cleanup.wall(cleanup.layeredStyle(wallLayers), placed(0, 0),
                                            placed(3000 * std::cos(radians), 3000 * std::sin(radians)));
                    });
                const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
            }
        }
    }
}

TEST(KalLayeredTee, AStudMeetingACurvedCavityWallFollowsTheBlocksArc)
{
    // A curved cavity wall bows out to the south, its baseline the plaster's inside face on a circle of radius 2175
    // about (1500, 1575); a partition leaves its middle northwards. The T splits the curved wall there, and the stud's
    // faces run on through the plaster to the block halves' arcs. The stud reaches the arcs, not only the chords from
    // each face's cut to where the halves meet, so that no sliver between chord and arc is left to neither wall over
    // the whole height.
    KalCleanupScene cleanup;
    const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
    const ZyDbObjectId partition = cleanup.layeredStyle(kStudLayers);
    const ZyDbObjectId curved = cleanup.wall(cavity, {0, 0, 0}, {3000, 0, 0}, 0.0, 2700.0, [](KalDbWall& wall) {
        const ZyGeCircArc3d arc(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1500, -600, 0), ZyGePoint3d(3000, 0, 0));
        EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
    });
    const ZyDbObjectId stem = cleanup.wall(partition, {1500, -600, 0}, {1500, 2000, 0}, 0.0, 2700.0);
    cleanup.cleanup();

    // The curved wall's ring sector, and the partition's strip from the baseline's arc to its far end.
    constexpr double kRadius = 2175.0;
    const double halfSweep = std::asin(1500.0 / kRadius);
    const double ring = halfSweep * ((kRadius + 315.0) * (kRadius + 315.0) - kRadius * kRadius);
    const double underArc =
        50.0 * std::sqrt(kRadius * kRadius - 50.0 * 50.0) + kRadius * kRadius * std::asin(50.0 / kRadius);
    const double strip = 100.0 * (2000.0 - 1575.0) + underArc;
    EXPECT_NEAR(cleanup.unitedArea({curved, stem}), ring + strip, 1e-3);
    EXPECT_NEAR(cleanup.planArea(curved) + cleanup.planArea(stem), ring + strip, 1e-3);
}

TEST(KalLayeredTee, ALayerWhoseEndLeavesItsWidthGivesWayToTheStrongerLayersOfItsWall)
{
    // Where the layers of a T meet in a point that lies outside one of them, that layer's end runs over the
    // next layer of its own wall: the plaster of a centred cavity wall whose two pieces meet below the stud's
    // run-on, or a layer of a stem that lies to one side of its baseline. The layer of lower priority gives
    // way there, so that the two walls cover their strips once and leave no gap.
    const std::vector<KalCleanupScene::Layer> centredCavity = {
        {145.0, 12.5, 1200}, {45.0, 100.0, 300}, {-55.0, 100.0, 800}, {-157.5, 102.5, 700}};
    const std::vector<KalCleanupScene::Layer> twoLayers = {{-150.0, 50.0, 300}, {-100.0, 250.0, 800}};
    struct Tee {
        const char* name;
        const std::vector<KalCleanupScene::Layer>* barLayers;
        ZyGePoint3d barStart;
        ZyGePoint3d barEnd;
        const std::vector<KalCleanupScene::Layer>* stemLayers;
        ZyGePoint3d stemEnd;
        // The bar's strip and the stem's, less where the stem's lies within the bar.
        double whole;
    };
    const Tee tees[] = {
        {"a stud partition on a centred cavity wall",
         &centredCavity,
         {6000, 0, 0},
         {0, 0, 0},
         &kStudLayers,
         {3000, 3000, 0},
         315.0 * 6000.0 + 100.0 * 3000.0 - 100.0 * 157.5},
        {"a stem of two layers on a cavity wall",
         &kCavityLayers,
         {0, 0, 0},
         {6000, 0, 0},
         &twoLayers,
         {3000, 3000, 0},
         315.0 * 6000.0 + 300.0 * 3000.0},
    };
    for (const Tee& tee : tees) {
        SCOPED_TRACE(tee.name);
        KalCleanupScene cleanup;
        const ZyDbObjectId bar = cleanup.wall(cleanup.layeredStyle(*tee.barLayers), tee.barStart, tee.barEnd);
        const ZyDbObjectId stem = cleanup.wall(cleanup.layeredStyle(*tee.stemLayers), {3000, 0, 0}, tee.stemEnd);
        cleanup.cleanup();
        EXPECT_NEAR(cleanup.unitedArea({bar, stem}), tee.whole, 1e-3);
        EXPECT_NEAR(cleanup.planArea(bar) + cleanup.planArea(stem), tee.whole, 1e-3);
    }
}

TEST(KalLayeredTee, TwoCavityWallsEndingAtOnePointOfACavityBarDrawEachLayerOnceInSimpleRings)
{
    // A cavity bar from (-3000,0) to (3000,0), its layers below the baseline, and two cavity walls leaving the point
    // (0,0) of it, upwards or downwards across the bar's layers. Each face of a wall ending there is mitred with the
    // next wall on its side, here the other wall that ends, so the layers of both reach on into the bar's: 3 degrees
    // apart they cut each other far up, and the bar's block and insulation close up into them; with one at 10 degrees
    // to the bar, the other's layers run across the bar to meet its faces. Each layer is drawn once all the same. The
    // bar's block closes at the joint on a way that runs a little along its own upper face and back: the block's rings
    // stay simple as drawn, not only once such spikes are taken out. No layer stands outside every wall, as the brick
    // of a wall at 170 degrees, mitred with the brick of one at 90 degrees on one face and running on with the other to
    // the bar's brick far beyond, might where it closes towards the far cuts through the other wall.
    struct Stems {
        double first;
        double second;
    };
    const Stems table[] = {{90.0, 87.0}, {-90.0, -87.0}, {-170.0, -90.0}, {-170.0, -100.0}, {175.0, 5.0},
                           {40.0, 75.0}, {170.0, 90.0},  {170.0, 40.0},   {165.0, 75.0},    {170.0, 120.0}};
    for (const Stems& stems : table) {
        SCOPED_TRACE(testing::Message() << stems.first << " and " << stems.second);
        KalCleanupScene cleanup;
        const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
        const auto towards = [](double angle) {
            const double radians = angle * std::numbers::pi / 180.0;
            return ZyGePoint3d(3000.0 * std::cos(radians), 3000.0 * std::sin(radians), 0.0);
        };
        const std::vector<ZyDbObjectId> walls = {cleanup.wall(cavity, {-3000, 0, 0}, {3000, 0, 0}),
                                                 cleanup.wall(cavity, {0, 0, 0}, towards(stems.first)),
                                                 cleanup.wall(cavity, {0, 0, 0}, towards(stems.second))};
        cleanup.cleanup();
        const std::vector<KalGeProfile> layers = KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls);
        double sum = 0.0;
        std::unique_ptr<KalGeProfile> united;
        for (std::size_t index = 0; index < layers.size(); ++index) {
            sum += layers[index].area();
            KalWallPlanMeasures::unite(united, layers[index]);
            for (const auto& ring : layers[index].rings()) {
                EXPECT_TRUE(ring->isValidRing()) << "layer " << index;
            }
        }
        ASSERT_NE(united, nullptr);
        EXPECT_NEAR(sum, united->area(), 1.0);
        // Nothing stands outside the walls, where the corners that mitres close between them count as inside.
        const auto way = [](double angle) {
            const double radians = angle * std::numbers::pi / 180.0;
            return WayOut{ZyGeVector2d(std::cos(radians), std::sin(radians)), -315.0, 0.0};
        };
        const double outside = outsideEveryWall(
            *united,
            {{ZyGeVector2d(1, 0), -315.0, 0.0}, {ZyGeVector2d(-1, 0), 0.0, 315.0}, way(stems.first), way(stems.second)},
            3000.0);
        EXPECT_NEAR(outside, 0.0, 1.0);
    }
}

TEST(KalLayeredTee, TwoCavityWallsEndingAtOnePointOfACavityBarOnItsLayersSideLeaveNoHoleAndStayWithinTheWalls)
{
    // The bar from (-3000,0) to (3000,0) with its layers below the baseline, and two cavity walls leaving (0,0)
    // downwards, into its layers. The bar's pieces are matched with each other there and the two walls with each other,
    // rather than each wall with the bar's piece on its own side, which would close the bar's layers away under them
    // and leave holes where one lies along the bar. Where those meet beyond the joint past both their ends, as with one
    // at 10 degrees to the bar and the other at 90, they are cut back to the bar's upper face, or to their own ends
    // where these lie above it, so that they do not stand out of the bar; walls 3 degrees apart, which overlap below
    // the bar, meet there and are cleaned as without the bar kept whole. A wall that comes clear of the bar's lower
    // face stands nowhere above the bar, as it would not alone: walls at 30 and 150 degrees, mitred with each other
    // above it, stand out of it in no spike, and one at 20 degrees does not run its layers on to its own end above it.
    // One lying along the bar, at 10 degrees, is left as drawn, and the other is then left whole beside it.
    struct Stems {
        double first;
        double second;
    };
    const Stems table[] = {{-170.0, -80.0}, {-150.0, -60.0},  {-150.0, -30.0}, {-130.0, -20.0},
                           {-120.0, -10.0}, {-90.0, -87.0},   {-170.0, -90.0}, {-150.0, -90.0},
                           {-160.0, -90.0}, {-165.0, -100.0}, {-125.0, -40.0}, {-170.0, -120.0},
                           {-135.0, -85.0}, {-135.0, -45.0},  {-80.0, -70.0},  {-70.0, -60.0}};
    const auto towards = [](double angle) {
        const double radians = angle * std::numbers::pi / 180.0;
        return ZyGePoint3d(3000.0 * std::cos(radians), 3000.0 * std::sin(radians), 0.0);
    };
    const auto way = [](double angle, double low, double high) {
        const double radians = angle * std::numbers::pi / 180.0;
        return WayOut{ZyGeVector2d(std::cos(radians), std::sin(radians)), low, high};
    };
    for (const Stems& stems : table) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << stems.first << " and " << stems.second << (barFirst ? "" : ", bar last"));
            KalCleanupScene cleanup;
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            const std::vector<ZyDbObjectId> walls = barAndStems(
                cleanup, cavity, barFirst, {{cavity, towards(stems.first)}, {cavity, towards(stems.second)}});
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            const double outside = outsideEveryWall(*united,
                                                    {way(0.0, -315.0, 0.0), way(180.0, 0.0, 315.0),
                                                     way(stems.first, -315.0, 0.0), way(stems.second, -315.0, 0.0)},
                                                    3000.0, FarFace{ZyGePoint2d::kOrigin, ZyGeVector2d(1, 0), 315.0});
            EXPECT_NEAR(outside, 0.0, 1.0);
        }
    }
}

TEST(KalLayeredTee, ACavityCornerBesideAStudBentOffOneWallsLineMitresAndTheStudEndsOnItsOuterFaces)
{
    // Cavity walls drawn out along 0 and into the joint from -90 degrees, their layers inside the corner of the two,
    // and a stud partition 1500 mm long, drawn either way, 15 to 30 degrees off the first wall's line on past the
    // joint, on the side away from the second. Cut on the line halving it and the partition, the first wall's brick
    // stood out past the second's outer face, outside every wall, by 6,361 mm2 at 165 degrees and 12,862 at 150.1. The
    // two cavity walls are mitred as at a corner of the two alone, and the partition ends on their outer faces.
    const auto point = [](double angle, double length) {
        const double radians = angle * std::numbers::pi / 180.0;
        return ZyGePoint3d(length * std::cos(radians), length * std::sin(radians), 0.0);
    };
    const auto way = [](double angle, double low, double high) {
        const double radians = angle * std::numbers::pi / 180.0;
        return WayOut{ZyGeVector2d(std::cos(radians), std::sin(radians)), low, high};
    };
    constexpr double kLength = 1500.0;
    for (const double angle : {165.0, 160.0, 150.1}) {
        for (const bool studIn : {true, false}) {
            std::vector<int> order = {0, 1, 2};
            do {
                SCOPED_TRACE(testing::Message() << "stud at " << angle << (studIn ? " drawn in" : " drawn out")
                                                << ", made " << order[0] << order[1] << order[2]);
                KalCleanupScene cleanup;
                const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
                const ZyDbObjectId stud = cleanup.layeredStyle(kStudLayers);
                const ZyGePoint3d joint = point(0.0, 0.0);
                std::vector<ZyDbObjectId> walls(3);
                for (const int index : order) {
                    walls[static_cast<std::size_t>(index)] =
                        index == 0   ? cleanup.wall(cavity, joint, point(0.0, kLength))
                        : index == 2 ? cleanup.wall(cavity, point(-90.0, kLength), joint)
                        : studIn     ? cleanup.wall(stud, point(angle, kLength), joint)
                                     : cleanup.wall(stud, joint, point(angle, kLength));
                }
                cleanup.cleanup();
                const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
                EXPECT_NEAR(outsideEveryWall(*united,
                                             {way(0.0, -315.0, 0.0), way(angle, -50.0, 50.0), way(-90.0, 0.0, 315.0)},
                                             kLength),
                            0.0, 1.0);
            } while (std::next_permutation(order.begin(), order.end()));
        }
    }
}

TEST(KalLayeredTee, APlasteredBlockMeetingABarBeyondItsStrongerLayersLeavesTheBarsPlasterWhole)
{
    // The bar from (-3000,0) to (3000,0) with its layers below the baseline, its plaster along y = 0, and a block
    // plastered on both faces leaving (0,0) downwards, so that it stands on the bar's far side from its plaster, behind
    // the bar's stronger block. The wall's two plasters would each take the plaster of one piece of the bar as its
    // partner across that block; cut against them, the bar's plaster opened under the block as wide as the wall and the
    // wall's plasters filled only their own width of it, round a lens of 521 mm² at a right angle and 1,676 mm² at 12
    // degrees. The bar's plaster runs on whole and the wall's plasters end on the bar's layers nearer them.
    struct Row {
        const char* name;
        const std::vector<KalCleanupScene::Layer>* bar;
        double barWidth;
        const std::vector<KalCleanupScene::Layer>* wall;
        double low;
        double high;
    };
    const Row rows[] = {
        {"cavity bar, centred block", &kCavityLayers, 315.0, &kPlasteredBlockLayers, -112.5, 112.5},
        {"cavity bar, block on its face", &kCavityLayers, 315.0, &kBlockOnItsFaceLayers, -225.0, 0.0},
        {"block bar, centred block", &kBlockPlasteredOnOneFaceLayers, 112.5, &kPlasteredBlockLayers, -112.5, 112.5}};
    const auto towards = [](double angle) {
        const double radians = angle * std::numbers::pi / 180.0;
        return ZyGePoint3d(3000.0 * std::cos(radians), 3000.0 * std::sin(radians), 0.0);
    };
    const auto way = [](double angle, double low, double high) {
        const double radians = angle * std::numbers::pi / 180.0;
        return WayOut{ZyGeVector2d(std::cos(radians), std::sin(radians)), low, high};
    };
    for (const Row& row : rows) {
        for (const double angle : {-90.0, -30.0, -150.0, -12.0}) {
            for (const bool barFirst : {true, false}) {
                SCOPED_TRACE(testing::Message() << row.name << " at " << angle << (barFirst ? "" : ", bar last"));
                KalCleanupScene cleanup;
                const ZyDbObjectId bar = cleanup.layeredStyle(*row.bar);
                const ZyDbObjectId stem = cleanup.layeredStyle(*row.wall);
                const std::vector<ZyDbObjectId> walls = barAndStems(cleanup, bar, barFirst, {{stem, towards(angle)}});
                const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
                const double outside = outsideEveryWall(
                    *united,
                    {way(0.0, -row.barWidth, 0.0), way(180.0, 0.0, row.barWidth), way(angle, row.low, row.high)},
                    3000.0, FarFace{ZyGePoint2d::kOrigin, ZyGeVector2d(1, 0), row.barWidth});
                EXPECT_NEAR(outside, 0.0, 1.0);
            }
        }
    }
}

TEST(KalLayeredTee, APlasteredBlockMeetingABarDrawnThroughItsBlockLeavesTheBarsPlasterWhole)
{
    // The cavity wall from (-3000,0) to (3000,0) drawn through its block, 45 below its plaster, the plaster above and
    // the brick below, and a block plastered on both faces on one plaster's face rising to (0,0) from below, drawn out
    // at -120 degrees or in from -60. The wall's end lies in the bar's block, which no layer of the wall outranks;
    // each of the wall's plasters took the plaster of one piece of the bar across that block, which opened the bar's
    // plaster and left a lens of 372 mm² under it. The bar's plaster runs on whole, as on a bar drawn along its far
    // face. So too where the bar is drawn along its block's face under the plaster, or through the plaster 5 below
    // its face, and the wall's end lies in the plaster: lenses of 116 to 312 mm² under a block plastered on both faces
    // centred or on one plaster's face; and where the bar is drawn a little beyond its plaster's face, 0.1 or 1 off
    // it, and the wall's end lies just clear of the bar: lenses of 349 to 1,755 mm².
    const std::vector<KalCleanupScene::Layer> throughItsBlock = {
        {45.0, 12.5, 1200}, {-55.0, 100.0, 300}, {-155.0, 100.0, 800}, {-257.5, 102.5, 700}};
    const std::vector<KalCleanupScene::Layer> alongItsBlocksFace = {
        {0.0, 12.5, 1200}, {-100.0, 100.0, 300}, {-200.0, 100.0, 800}, {-302.5, 102.5, 700}};
    const std::vector<KalCleanupScene::Layer> throughItsPlaster = {
        {-5.0, 12.5, 1200}, {-105.0, 100.0, 300}, {-205.0, 100.0, 800}, {-307.5, 102.5, 700}};
    const std::vector<KalCleanupScene::Layer> justBeyondItsPlaster = {
        {-12.6, 12.5, 1200}, {-112.6, 100.0, 300}, {-212.6, 100.0, 800}, {-315.1, 102.5, 700}};
    const std::vector<KalCleanupScene::Layer> beyondItsPlaster = {
        {-13.5, 12.5, 1200}, {-113.5, 100.0, 300}, {-213.5, 100.0, 800}, {-316.0, 102.5, 700}};
    const auto at = [](double angle) {
        const double radians = angle * std::numbers::pi / 180.0;
        return ZyGePoint3d(3000.0 * std::cos(radians), 3000.0 * std::sin(radians), 0.0);
    };
    struct Row {
        const std::vector<KalCleanupScene::Layer>* bar;
        const std::vector<KalCleanupScene::Layer>* wall;
        bool out;
        double angle;
    };
    const Row rows[] = {{&throughItsBlock, &kBlockOnItsFaceLayers, true, -120.0},
                        {&throughItsBlock, &kBlockOnItsFaceLayers, false, -60.0},
                        {&alongItsBlocksFace, &kPlasteredBlockLayers, true, -120.0},
                        {&throughItsPlaster, &kPlasteredBlockLayers, false, -60.0},
                        {&throughItsPlaster, &kBlockOnItsFaceLayers, true, -90.0},
                        {&justBeyondItsPlaster, &kPlasteredBlockLayers, true, -60.0},
                        {&justBeyondItsPlaster, &kBlockOnItsFaceLayers, true, -90.0},
                        {&beyondItsPlaster, &kPlasteredBlockLayers, false, -12.0}};
    for (const Row& row : rows) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << "row " << (&row - rows) << (barFirst ? "" : ", bar last"));
            KalCleanupScene cleanup;
            const ZyDbObjectId bar = cleanup.layeredStyle(*row.bar);
            const ZyDbObjectId block = cleanup.layeredStyle(*row.wall);
            const std::vector<ZyDbObjectId> walls = barAndWall(
                cleanup, barFirst,
                [&] {
                    return cleanup.wall(bar, {-3000, 0, 0}, {3000, 0, 0});
                },
                [&] {
                    return row.out ? cleanup.wall(block, {0, 0, 0}, at(row.angle))
                                   : cleanup.wall(block, at(row.angle), {0, 0, 0});
                });
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
        }
    }
}

TEST(KalLayeredTee, ACavityWallOnItsBrickLyingOverACavityBarDrawsNoBrickBehindTheJoint)
{
    // The cavity bar from (-3000,0) to (3000,0) with its plaster along y = 0 and its layers below, and the cavity wall
    // on its brick drawn out of (0,0) at a shallow angle, its layers over the bar. The wall's brick took the bar's
    // brick for its partner, beyond the bar's block and insulation: the two met far behind the joint, and the wall's
    // brick was drawn through the bar's insulation from there, a piece apart from the rest of the wall, up to 1 m
    // behind the joint (x = -999 at 12 degrees). The bar's brick runs on whole and the wall's brick ends on the
    // bar's block, also where the wall is drawn along a line inside its brick's face: 1 mm inside (x = -717 at 16.5
    // degrees), or 40 or 100, more than a tenth of the wall's width, where it still reached x = -858 at 16.5 degrees
    // and -1,481 at 12. The brick's outer face, that far above the wall's line, meets the bar's plaster that far over
    // the angle's sine behind the joint, and no layer reaches farther back.
    struct Row {
        double angle;
        double length;
        double inside;
    };
    const Row rows[] = {
        {12.0, 400.0, 0.0}, {16.5, 900.0, 0.0}, {16.5, 900.0, 1.0}, {16.5, 900.0, 40.0}, {12.0, 900.0, 100.0}};
    for (const Row& row : rows) {
        std::vector<KalCleanupScene::Layer> layers = kCavityOnItsBrickLayers;
        for (KalCleanupScene::Layer& layer : layers) {
            layer.edgeOffset += row.inside;
        }
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << row.angle << ", " << row.inside << " inside its brick" << (barFirst ? "" : ", bar last"));
            const double radians = row.angle * std::numbers::pi / 180.0;
            const ZyGePoint3d far(row.length * std::cos(radians), row.length * std::sin(radians), 0.0);
            KalCleanupScene cleanup;
            const ZyDbObjectId bar = cleanup.layeredStyle(kCavityLayers);
            const ZyDbObjectId wall = cleanup.layeredStyle(layers);
            ZyDbObjectId stem;
            const std::vector<ZyDbObjectId> walls = barAndWall(
                cleanup, barFirst,
                [&] {
                    return cleanup.wall(bar, {-3000, 0, 0}, {3000, 0, 0});
                },
                [&] {
                    return stem = cleanup.wall(wall, {0, 0, 0}, far);
                });
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {stem})) {
                EXPECT_GT(layer.left(), -row.inside / std::sin(radians) - 100.0);
            }
        }
    }
}

TEST(KalLayeredTee, ACavityWallOnItsBrickLyingOverACavityBarKeepsItsBlockOutOfTheBarsInsulation)
{
    // The cavity bar from (-3000,0) to (3000,0) with its plaster along y = 0 and its layers below, and the cavity wall
    // on its brick drawn out of (0,0) at 16.5 degrees, its layers over the bar. The wall's block meets the bar's
    // block, but its outer face stays in the bar to the wall's far end (it would reach the block's face at x =
    // 1,023) and ended square at the joint, (86,-290) in the bar's brick: the block closed from there across the
    // bar's insulation and brick, a wedge of the wall's block down to y = -290, apart from the rest of the wall, with
    // the bar's insulation and brick cut round it. The face now ends where it comes out through the bar's block, at
    // (685,-112.5); the wall's block is drawn only above the bar's block and the bar's brick runs on whole.
    struct Case {
        double angle;
        double length;
        const char* what;
    };
    // The length at which the block's outer face, 302.5 off the wall's line, ends on the bar's block's far face.
    const auto endingOnTheBlocksFarFace = [](double angle) {
        const double radians = angle * std::numbers::pi / 180.0;
        return (302.5 * std::cos(radians) - 112.5) / std::sin(radians);
    };
    const Case cases[] = {
        {16.5, 900.0, "the block's inner face comes out through the bar's block at x = 671"},
        // Shorter, the inner face too ends square, in the bar's insulation at (57.5,-194.2): it reaches the bar's
        // block's face only at x = 671, past its far end at 662; it ends where it comes out through the block's far
        // face, at (333.2,-112.5), and the block closes along that face.
        {16.5, 630.0, "neither face of the block comes out to the bar's block's near face within the wall"},
        // Shorter still, the outer face stays beyond the bar's block to its far end, (680.4,-113.9), and the block was
        // left a wedge from (85.9,-290) in the bar's brick to (333.2,-112.5) and (680.0,-112.5): the block now closes
        // along the bar's block's far face out to its far end, which it crosses at (680.0,-112.5).
        {16.5, 620.0, "the block's outer face stays beyond the bar's block to the wall's far end"},
        {12.0, 650.0, "at 12 degrees, the outer face ending at (698.7,-160.7) in the bar's insulation"},
        // Nearly along the bar, the block's inner face finds no partner at all and ends at its body's end, (31.7,-200):
        // the block was drawn from there and (47.3,-298.8) out to (837.5,-173.6), below the bar's block.
        {9.0, 800.0, "at 9 degrees, the inner face without a partner"},
        // At 625.1, between 620 and 630, the outer face ends on the bar's block's far face, at (685.3,-112.5), and has
        // no cut there: the block kept its wedge from (85.9,-290). It now closes along that face as on either side.
        {16.5, endingOnTheBlocksFarFace(16.5), "the block's outer face ending on the bar's block's far face"},
        // Longer, nearly along the bar, the inner face without a partner does come out through the bar's block's near
        // face within the wall, at (1366.1,-12.5), and the outer face through its far face, at (1373.1,-112.5): both
        // ended square at the joint, and the block was drawn from (28.2,-200.5) and (42.1,-299.6) below the bar's
        // block. It now closes across the bar's block between those two points, as a mitred inner face would.
        {8.0, 1500.0, "at 8 degrees, the inner face without a partner coming out through the bar's block"},
        // The same at 4 degrees, the inner face coming out at (2724.2,-12.5) and the wall's far end 7 to 14 past the
        // bar's end, where the block runs on whole.
        {4.0, 3000.0, "at 4 degrees, the wall's far end past the bar's end"},
        // A few millionths longer, the outer face comes out through the far face nearer its end than its end can be
        // told apart from a cut there: it was cut there, left no length, and the whole wall went undrawn.
        {16.5, endingOnTheBlocksFarFace(16.5) + 1e-6, "the outer face coming out a millionth short of its end"},
        {12.0, endingOnTheBlocksFarFace(12.0) + 5e-6, "at 12 degrees, the outer face coming out just short of its end"},
    };
    for (const Case& c : cases) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (barFirst ? ", bar first" : ", bar last"));
            const double radians = c.angle * std::numbers::pi / 180.0;
            const ZyGePoint3d far(c.length * std::cos(radians), c.length * std::sin(radians), 0.0);
            KalCleanupScene cleanup;
            const auto [walls, run, stem] = cavityWallOnItsBrickOverACavityBar(cleanup, barFirst, far);
            // The deepest the wall reaches into the bar is its insulation meeting the bar's, about 31 below the
            // block.
            const std::vector<KalGeProfile> layers = KalWallPlanMeasures::layersInWorld(cleanup.scene(), {stem});
            EXPECT_FALSE(layers.empty());
            for (const KalGeProfile& layer : layers) {
                EXPECT_GT(layer.bottom(), -150.0);
            }
            EXPECT_NEAR(cavityBarsBrick(cleanup, run), 6000.0 * 102.5, 1.0);
        }
    }
}

TEST(KalLayeredTee, ACavityWallOnItsBrickLyingOverACavityBarEndingShortOfItDrawsItsLayersWholePastTheBarsEnd)
{
    // The cavity bar from (-3000,0) to a short end, its plaster along y = 0, and the cavity wall on its brick drawn out
    // of (0,0), its layers over the bar, its far end past the bar's end. Its block was closed along the line of the
    // bar's block's far face, y = -112.5, as on a longer bar, where past the bar's end nothing hides what that leaves
    // out: open ground was left between the wall's block and its plaster. The wall's layers are now drawn whole past
    // the bar's end.
    // The block now closes along the bar's block's far face as far as the bar's end and keeps what lies past it, out
    // of the bar's insulation as on a longer bar.
    struct Case {
        double barEnd;
        double angle;
        double length;
        const char* what;
        // The deepest the wall's insulation reaches into the bar's meeting it at the joint.
        double deepest = -150.0;
    };
    const Case cases[] = {
        // The block's outer face stays beyond the bar's block to its far end, (680.4,-113.9): 2,707 mm2 were left
        // undrawn below y = -112.5 past x = 550.
        {550.0, 16.5, 620.0, "the block's outer face ending 130 past the bar's end"},
        // Its far end (918.8,-114) 18.8 past the bar's end: 65 mm2 left undrawn.
        {900.0, 12.0, 875.0, "at 12 degrees, the block's outer face ending 18.8 past the bar's end"},
        // Nearly along the bar, the block's inner face without a partner comes out through the bar's block's far face
        // at (584.2,-112.5), and both faces' far ends, (1002.1,-46.3) and (1017.7,-145.1), lie just past the bar's
        // end, though the baseline ends short of it: the block was left a wedge from (31.7,-200) and (47.3,-298.8) in
        // the bar's insulation and brick.
        {1000.0, 9.0, 982.5, "at 9 degrees, the block's far ends just past the bar's end"},
        // On a bar ending at x = 300 the block's inner face too comes out through the bar's block's far face only
        // past the bar's end, at (444.7,-112.5), and was cut there: the block closed along y = -112.5 out to the
        // wall's far end, and 39,431 mm2 past the bar's end were left undrawn. It now closes across the bar's end,
        // from (300,-143.3) to (300,-245.5).
        {300.0, 12.0, 875.0, "at 12 degrees, both faces of the block coming out past the bar's end", -160.0},
        // At 16 degrees, 650 long, the block's inner face comes out through the bar's block's far face at
        // (342.3,-112.5) and its outer face at (705.1,-112.5): on a bar ending between the two the block closed along
        // y = -112.5 from one to the other, and 18,749 mm2 past the bar's end at x = 343.5 were left undrawn (6,032
        // past x = 500). It now closes along the bar's end from the outer face up to y = -112.5 and along that to the
        // inner face's crossing.
        {343.5, 16.0, 650.0, "at 16 degrees, the block's faces coming out either side of the bar's end"},
        {500.0, 16.0, 650.0, "at 16 degrees, the block's inner face coming out well short of the bar's end"},
    };
    for (const Case& c : cases) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (barFirst ? ", bar first" : ", bar last"));
            const double radians = c.angle * std::numbers::pi / 180.0;
            const ZyGePoint3d far(c.length * std::cos(radians), c.length * std::sin(radians), 0.0);
            KalCleanupScene cleanup;
            const auto [walls, run, stem] = cavityWallOnItsBrickOverACavityBar(cleanup, barFirst, far, c.barEnd);
            const std::unique_ptr<KalGeProfile> united = unitedLayers(cleanup, walls);
            ASSERT_NE(united, nullptr);
            Hosk::ErrorStatus status = Hosk::eOk;
            const std::unique_ptr<KalGeProfile> pastBar =
                KalWallPlanMeasures::strip({0, 0, 0}, far, -315.0, 0.0)
                    .intersectWith(polygon({{c.barEnd, -1000}, {2000, -1000}, {2000, 1000}, {c.barEnd, 1000}}),
                                   KalWallPlanMeasures::kUnionTolerance, &status);
            ASSERT_NE(pastBar, nullptr);
            const std::unique_ptr<KalGeProfile> undrawn =
                pastBar->subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance, &status);
            EXPECT_NEAR(undrawn != nullptr ? undrawn->area() : 0.0, 0.0, 1.0);
            // The deepest the wall reaches into the bar short of its end is its insulation meeting the bar's.
            const KalGeProfile insulation =
                polygon({{-1000, -315}, {c.barEnd, -315}, {c.barEnd, c.deepest}, {-1000, c.deepest}});
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {stem})) {
                const std::unique_ptr<KalGeProfile> in =
                    layer.intersectWith(insulation, KalWallPlanMeasures::kUnionTolerance, &status);
                EXPECT_NEAR(in != nullptr ? in->area() : 0.0, 0.0, 1.0);
            }
        }
    }
}

TEST(KalLayeredTee, ACavityWallOnItsBrickLyingWhollyInACavityBarsInsulationAndBrickDrawsNoBlockThere)
{
    // The cavity bar from (-3000,0) to (3000,0) with its plaster along y = 0 and its layers below, and a short cavity
    // wall on its brick drawn out of (0,0), its layers over the bar. Both faces of its block stay below the bar's
    // block, in the bar's insulation and brick, from the joint to the wall's far end: the block met nothing of its own
    // priority, and was drawn as a wedge apart from the rest of the wall, the bar's insulation and brick cut round it.
    // It now gives way to the bar there.
    struct Case {
        double angle;
        double length;
        const char* what;
    };
    const Case cases[] = {
        // The block from (62.9,-295.9) and (42.1,-198.1) to (454.2,-212.7) and (433.4,-114.9).
        {12.0, 400.0, "at 12 degrees, both faces square on the bar's block"},
        {16.5, 250.0, "at 16.5 degrees"},
        // The block's inner face without a partner, from (31.7,-200) to (525.5,-121.8).
        {9.0, 500.0, "at 9 degrees, the inner face without a partner"},
    };
    for (const Case& c : cases) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (barFirst ? ", bar first" : ", bar last"));
            const double radians = c.angle * std::numbers::pi / 180.0;
            const ZyGePoint3d far(c.length * std::cos(radians), c.length * std::sin(radians), 0.0);
            KalCleanupScene cleanup;
            const auto [walls, run, stem] = cavityWallOnItsBrickOverACavityBar(cleanup, barFirst, far);
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {stem})) {
                EXPECT_GT(layer.bottom(), -212.5);
            }
            EXPECT_NEAR(cavityBarsBrick(cleanup, run), 6000.0 * 102.5, 1.0);
        }
    }
}

TEST(KalLayeredTee, ACavityWallOnItsBrickLyingOverACavityBarBesideASecondWallKeepsItsBlockOutOfTheBarsInsulation)
{
    // The cavity bar from (-2600,0) to (2600,0) with its plaster along y = 0 and its layers below; a cavity wall on its
    // brick 2500 long drawn into (0,0) at 7.5 degrees, its layers away from the bar, and beside it a second one drawn
    // out of (0,0) at 13.5 degrees, 800 long, its layers over the bar. The second wall's block meets the bar's block
    // as a lone wall's does: its inner face comes out through the bar's block, its outer face stays in the bar to the
    // wall's far end and ended square at the joint in the bar's brick. Beside the first wall it kept that wedge of its
    // block in the bar's insulation and brick, apart from the rest of the wall; now the face ends where it comes out
    // through the bar's block, as alone, and the bar's brick runs on whole.
    const auto at = [](double angle, double length) {
        const double radians = angle * std::numbers::pi / 180.0;
        return ZyGePoint3d(length * std::cos(radians), length * std::sin(radians), 0.0);
    };
    for (const bool barFirst : {true, false}) {
        SCOPED_TRACE(barFirst ? "bar first" : "bar last");
        KalCleanupScene cleanup;
        const ZyDbObjectId bar = cleanup.layeredStyle(kCavityLayers);
        const ZyDbObjectId wall = cleanup.layeredStyle(kCavityOnItsBrickLayers);
        ZyDbObjectId run;
        if (barFirst) {
            run = cleanup.wall(bar, {-2600, 0, 0}, {2600, 0, 0});
        }
        static_cast<void>(cleanup.wall(wall, at(7.5, 2500.0), {0, 0, 0}));
        const ZyDbObjectId second = cleanup.wall(wall, {0, 0, 0}, at(13.5, 800.0));
        if (!barFirst) {
            run = cleanup.wall(bar, {-2600, 0, 0}, {2600, 0, 0});
        }
        cleanup.cleanup();
        // Nothing of the second wall is drawn below the bar's block.
        for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {second})) {
            EXPECT_GT(layer.bottom(), -112.5);
        }
        EXPECT_NEAR(cavityBarsBrick(cleanup, run), 5200.0 * 102.5, 1.0);
    }
}

TEST(KalLayeredTee, ACavityWallOnItsBrickNearlyAlongACavityBarBesideASecondWallKeepsItsBlockOutOfItInEveryOrder)
{
    // The cavity bar with its plaster along y = 0 and its layers below; a cavity wall on its brick drawn out of (0,0),
    // its layers over the bar, its block in the bar's insulation and brick near the joint; and beside it a second wall
    // drawn into (0,0), its layers away from the bar. Lying so nearly along the bar, the first wall's block ends
    // square at the joint with one face or both without a partner, as the order of making decides; the other face may
    // have found the bar's block on the piece behind the joint, through the block's face at y = -112.5. The block was
    // then left a wedge below the bar's block, apart from the rest of the wall, as it is not on the bar alone. In every
    // order it now closes along the bar's block.
    struct Row {
        const char* name;
        double barHalf;
        double angle;
        double length;
        const std::vector<KalCleanupScene::Layer>* beside;
        double besideAngle;
        double besideLength;
    };
    const Row rows[] = {
        // Made after the second wall, it kept a wedge of 256,688 mm2 reaching down to (15.8,-302.1).
        {"back to back with a cavity wall on its brick", 6000.0, 3.0, 3000.0, &kCavityOnItsBrickLayers, 4.5, 3000.0},
        // In every order a wedge of 102,213 mm2.
        {"beside a cavity wall on a short bar", 2000.0, 6.5, 1400.0, &kCavityLayers, 4.0, 1400.0},
    };
    const auto at = [](double angle, double length) {
        const double radians = angle * std::numbers::pi / 180.0;
        return ZyGePoint3d(length * std::cos(radians), length * std::sin(radians), 0.0);
    };
    for (const Row& row : rows) {
        std::vector<int> order = {0, 1, 2};
        do {
            SCOPED_TRACE(testing::Message() << row.name << ", made " << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            const ZyDbObjectId bar = cleanup.layeredStyle(kCavityLayers);
            const ZyDbObjectId wall = cleanup.layeredStyle(kCavityOnItsBrickLayers);
            const ZyDbObjectId beside = cleanup.layeredStyle(*row.beside);
            std::vector<ZyDbObjectId> walls(3);
            for (const int index : order) {
                walls[static_cast<std::size_t>(index)] =
                    index == 0   ? cleanup.wall(bar, {-row.barHalf, 0, 0}, {row.barHalf, 0, 0})
                    : index == 1 ? cleanup.wall(wall, {0, 0, 0}, at(row.angle, row.length))
                                 : cleanup.wall(beside, at(row.besideAngle, row.besideLength), {0, 0, 0});
            }
            cleanup.cleanup();
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {walls[1]})) {
                EXPECT_GT(layer.bottom(), -112.5 - 1e-6);
            }
            double brick = 0.0;
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {walls[0]})) {
                if (layer.top() < -212.5 + 1e-6) {
                    brick += layer.area();
                }
            }
            EXPECT_NEAR(brick, 2.0 * row.barHalf * 102.5, 1.0);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(KalLayeredTee, ACavityWallOnItsBrickEndingSquareInTheBarsInsulationClosesWithIt)
{
    // The cavity bar from (-3000,0) to (3000,0) with its plaster along y = 0 and its layers below, and the cavity wall
    // on its brick drawn out of (0,0) at 12 degrees, 400 long, its layers over the bar. The wall's insulation meets
    // the bar's: its inner face is mitred with the insulation's face at (-36.3,-112.5), but its outer face reaches
    // that face only past the wall's end and ends square at (42.1,-198.1), inside the bar's insulation. The bar's
    // insulation behind the joint closes through the joint's point of the layer, (3.1,-158.4), and the wall's closed
    // straight from its square end to its mitre, 3 mm short of that point: the sliver between the two closings, 57
    // mm², was drawn by neither. The wall's insulation now closes through the same point, along the bar's closing,
    // which the bar does not draw: nor does the wall, where it drew a line across the insulation.
    for (const bool barFirst : {true, false}) {
        SCOPED_TRACE(barFirst ? "bar first" : "bar last");
        const double radians = 12.0 * std::numbers::pi / 180.0;
        KalCleanupScene cleanup;
        const ZyDbObjectId bar = cleanup.layeredStyle(kCavityLayers);
        const ZyDbObjectId wall = cleanup.layeredStyle(kCavityOnItsBrickLayers);
        ZyDbObjectId stem;
        const std::vector<ZyDbObjectId> walls = barAndWall(
            cleanup, barFirst,
            [&] {
                return cleanup.wall(bar, {-3000, 0, 0}, {3000, 0, 0});
            },
            [&] {
                return stem =
                           cleanup.wall(wall, {0, 0, 0}, {400.0 * std::cos(radians), 400.0 * std::sin(radians), 0.0});
            });
        const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
        ASSERT_NE(united, nullptr);
        expectNoHole(*united);
        // The wall's drawn edges inside the bar's insulation near the joint, off its faces at y = -112.5 and -212.5
        // (its block, whole in the bar's insulation farther out, is drawn there by priority).
        double inInsulation = 0.0;
        for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {stem})) {
            for (const auto& ring : layer.rings()) {
                for (int index = 0; index < ring->count(); ++index) {
                    const KalGeSegment2d& segment = *ring->segmentAt(index);
                    const double middle = (segment.startPoint().y + segment.endPoint().y) / 2.0;
                    const bool nearJoint = segment.startPoint().distanceTo(ZyGePoint2d(0, 0)) < 200.0 &&
                                           segment.endPoint().distanceTo(ZyGePoint2d(0, 0)) < 200.0;
                    if (segment.isVisible() && nearJoint && middle < -112.5 - 1.0 && middle > -212.5 + 1.0) {
                        inInsulation += segment.length();
                    }
                }
            }
        }
        EXPECT_NEAR(inInsulation, 0.0, 1e-6);
    }
}

TEST(KalLayeredTee, ACavityWallOnItsBrickEndingSquareInTheBarsInsulationClosesWithItWhenCleanedUpAgain)
{
    // The wall of the case above, drawn 400 long and cleaned up, then drawn 3,000 long, where its insulation's outer
    // face comes out to the bar's insulation within its length and is mitred there, and back to 400: each cleanup
    // works out the joint anew, and the wall's insulation closes through the joint's point again, leaving no hole.
    for (const bool barFirst : {true, false}) {
        SCOPED_TRACE(barFirst ? "bar first" : "bar last");
        const double radians = 12.0 * std::numbers::pi / 180.0;
        const auto farEnd = [&](double length) {
            return ZyGePoint3d(length * std::cos(radians), length * std::sin(radians), 0.0);
        };
        KalCleanupScene cleanup;
        const ZyDbObjectId bar = cleanup.layeredStyle(kCavityLayers);
        const ZyDbObjectId wall = cleanup.layeredStyle(kCavityOnItsBrickLayers);
        ZyDbObjectId stem;
        const std::vector<ZyDbObjectId> walls = barAndWall(
            cleanup, barFirst,
            [&] {
                return cleanup.wall(bar, {-3000, 0, 0}, {3000, 0, 0});
            },
            [&] {
                return stem = cleanup.wall(wall, {0, 0, 0}, farEnd(400.0));
            });
        for (const double length : {400.0, 3000.0, 400.0}) {
            SCOPED_TRACE(length);
            cleanup.remove(stem);
            cleanup.scene().edit<KalDbWall>(stem, [&](KalDbWall& edited) {
                EXPECT_EQ(edited.set({0, 0, 0}, farEnd(length), ZyGeVector3d::kZAxis), Hosk::eOk);
            });
            cleanup.add(stem);
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
        }
    }
}

TEST(KalLayeredTee, ABoardCappedAtAWallRisingAskewFromItRunsOnToTheBrickDrawnDownToTheStud)
{
    // The stud partition from (-3000,0) to (3000,0) with its layers below the baseline, its board along y = 0, and the
    // cavity wall on its brick drawn from 400 out along the angle into (0,0), its brick face on the joint and its
    // layers on the side of the piece of the bar behind it. The wall's plaster takes that piece's board, the board of
    // the piece ahead is capped at the joint and the wall's brick runs on to the stud; the board's face along y = 0
    // meets the brick's face at the joint but its face on the stud stopped at its cap, short of where the brick now
    // ends, and the wedge between left a hole of 12.5² / (2 tan) mm²: 368 at 12 degrees, 135 at 30, 45 at 60. So too
    // with the partition's baseline half a millimetre inside its board and the brick's face half a millimetre or two
    // clear of the wall's baseline, where the board's face runs on a fraction of a millimetre to the brick rather
    // than meeting it: 368 at 12 degrees, 49 at 60, 24 at 90.
    const std::vector<KalCleanupScene::Layer> brickClearOfItsBaseline = {
        {-103.0, 102.5, 700}, {-203.0, 100.0, 800}, {-303.0, 100.0, 300}, {-315.5, 12.5, 1200}};
    const std::vector<KalCleanupScene::Layer> brickTwoClearOfItsBaseline = {
        {-104.5, 102.5, 700}, {-204.5, 100.0, 800}, {-304.5, 100.0, 300}, {-317.0, 12.5, 1200}};
    struct Row {
        const std::vector<KalCleanupScene::Layer>* bar;
        const std::vector<KalCleanupScene::Layer>* wall;
        double angle;
    };
    const Row rows[] = {{&kStudOnItsBoardLayers, &kCavityOnItsBrickLayers, 12.0},
                        {&kStudOnItsBoardLayers, &kCavityOnItsBrickLayers, 30.0},
                        {&kStudOnItsBoardLayers, &kCavityOnItsBrickLayers, 60.0},
                        {&kStudJustInsideItsFaceLayers, &brickClearOfItsBaseline, 12.0},
                        {&kStudJustInsideItsFaceLayers, &brickClearOfItsBaseline, 60.0},
                        {&kStudJustInsideItsFaceLayers, &brickTwoClearOfItsBaseline, 90.0}};
    for (const Row& row : rows) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << "row " << (&row - rows) << (barFirst ? "" : ", bar last"));
            const double radians = row.angle * std::numbers::pi / 180.0;
            const ZyGePoint3d from(400.0 * std::cos(radians), 400.0 * std::sin(radians), 0.0);
            KalCleanupScene cleanup;
            const ZyDbObjectId stud = cleanup.layeredStyle(*row.bar);
            const ZyDbObjectId cavity = cleanup.layeredStyle(*row.wall);
            const std::vector<ZyDbObjectId> walls = barAndWall(
                cleanup, barFirst,
                [&] {
                    return cleanup.wall(stud, {-3000, 0, 0}, {3000, 0, 0});
                },
                [&] {
                    return cleanup.wall(cavity, from, {0, 0, 0});
                });
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
        }
    }
}

TEST(KalLayeredTee, ACavityWallNearlyAlongAPlasteredBlockLeavesNoWedgeOfPlasterToNobody)
{
    // The block plastered on both faces from (-3000,0) to (3000,0) on its plaster along y = 0, its layers below, and
    // the cavity wall leaving (0,0) 400 long nearly along it, its layers over the bar: drawn out to the right, or in
    // from the left. The wall's block face, unmitred against the bar's block, makes the wall give way to every layer
    // of its priority at its end; the bar's plaster ahead, capped at the joint, gave way to the wall's plaster in
    // turn, and the wedge of plaster both cover between y = 0 and the wall's plaster face was left to neither: a
    // hole of 12.5² / (2 tan) mm², 2,237 at 2 degrees, 893 at 5, 368 at 12.
    struct Row {
        double angle;
        bool out;
    };
    const Row rows[] = {{2.0, true}, {5.0, true}, {12.0, true}, {175.0, false}, {168.0, false}};
    for (const Row& row : rows) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << row.angle << (barFirst ? "" : ", bar last"));
            const double radians = row.angle * std::numbers::pi / 180.0;
            const ZyGePoint3d far(400.0 * std::cos(radians), 400.0 * std::sin(radians), 0.0);
            KalCleanupScene cleanup;
            const ZyDbObjectId block = cleanup.layeredStyle(kBlockOnItsFaceLayers);
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            const std::vector<ZyDbObjectId> walls = barAndWall(
                cleanup, barFirst,
                [&] {
                    return cleanup.wall(block, {-3000, 0, 0}, {3000, 0, 0});
                },
                [&] {
                    return row.out ? cleanup.wall(cavity, {0, 0, 0}, far) : cleanup.wall(cavity, far, {0, 0, 0});
                });
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
        }
    }
}

TEST(KalLayeredTee, CavityWallsEndingAtOnePointOfACavityBarOnItsPlasterSideEndEachOnTheNextTowardsTheBarsEnd)
{
    // The bar with its layers below the baseline, and two or three cavity walls leaving (0,0) upwards, away from its
    // layers, each with its layers on its right, so that between two neighbours the first wall's plaster faces the
    // next one's brick. As at an L, each wall ends all its layers on the one before it, and the first runs all its
    // layers down to the bar as a wall alone does; with three walls every pair is settled before any layer is cut.
    // The plan has no hole, the first wall's block, insulation and brick are drawn just above the bar, and nothing
    // stands outside every wall.
    const std::vector<std::vector<double>> table = {{90.0, 150.0},         {120.0, 160.0},     {60.0, 150.0},
                                                    {150.0, 170.0},        {100.0, 150.0},     {110.0, 130.0, 170.0},
                                                    {120.0, 130.0, 170.0}, {70.0, 80.0, 150.0}};
    const auto way = [](double angle) {
        const double radians = angle * std::numbers::pi / 180.0;
        return WayOut{ZyGeVector2d(std::cos(radians), std::sin(radians)), -315.0, 0.0};
    };
    for (const std::vector<double>& angles : table) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << angles.front() << " to " << angles.back() << " in " << angles.size()
                                            << (barFirst ? "" : ", bar last"));
            KalCleanupScene cleanup;
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            std::vector<WayOut> ways = {{ZyGeVector2d(1, 0), -315.0, 0.0}, {ZyGeVector2d(-1, 0), 0.0, 315.0}};
            std::vector<std::pair<ZyDbObjectId, ZyGePoint3d>> ends;
            for (const double angle : angles) {
                ways.push_back(way(angle));
                ends.push_back({cavity, {3000 * ways.back().along.x, 3000 * ways.back().along.y, 0}});
            }
            const std::vector<ZyDbObjectId> walls = barAndStems(cleanup, cavity, barFirst, ends);
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            // 10 above the bar, in the middle of each of the first wall's block, insulation and brick.
            const WayOut& first = ways[2];
            const ZyGeVector2d right(first.along.y, -first.along.x);
            for (const double across : {62.5, 162.5, 263.75}) {
                const double along = (10.0 - right.y * across) / first.along.y;
                const ZyGePoint2d point = ZyGePoint2d::kOrigin + first.along * along + right * across;
                EXPECT_EQ(united->pointInProfile(point), 0) << "at " << across << " across";
            }
            EXPECT_NEAR(
                outsideEveryWall(*united, ways, 3000.0, FarFace{ZyGePoint2d(0, -315), ZyGeVector2d(-1, 0), 315.0}), 0.0,
                1.0);
        }
    }
}

TEST(KalLayeredTee, CavityWallsEndingAtOnePointOfAStudPartitionEndEachOnTheNextAndLeaveNoHole)
{
    // A stud partition along y = 0, and two or three cavity walls leaving (0,0) upwards, each with its layers on its
    // right. Their plasters are mitred with the partition's board before the walls meet one another; counting the
    // cut plaster as the wall's outermost layer, each wall ends on the one before it, as on a cavity bar's plaster
    // side. Three walls with their layers on both sides of their baselines are not ended so but left to the ordinary
    // cleanup. Either way the plan has no hole and nothing stands outside every wall.
    struct Row {
        const std::vector<KalCleanupScene::Layer>* layers;
        std::vector<double> angles;
    };
    const Row table[] = {{&kCavityLayers, {70.0, 100.0, 150.0}},
                         {&kCavityLayers, {130.0, 140.0, 150.0}},
                         {&kCavityLayers, {10.0, 130.0, 160.0}},
                         {&kCavityLayers, {150.0, 160.0}},
                         {&kCavityLayers, {130.0, 150.0}},
                         {&kCavityLayers, {160.0, 170.0}},
                         {&kCavityLayers, {10.0, 175.0}},
                         {&kCentredCavityLayers, {30.0, 90.0, 150.0}},
                         {&kCentredCavityLayers, {10.0, 100.0, 170.0}}};
    for (const auto& [layers, angles] : table) {
        SCOPED_TRACE(testing::Message() << (layers == &kCavityLayers ? "" : "centred, ") << angles.front() << " to "
                                        << angles.back() << " in " << angles.size());
        KalCleanupScene cleanup;
        const ZyDbObjectId cavity = cleanup.layeredStyle(*layers);
        std::vector<ZyDbObjectId> walls = {
            cleanup.wall(cleanup.layeredStyle(kStudLayers), {-3000, 0, 0}, {3000, 0, 0})};
        for (const double angle : angles) {
            const double radians = angle * std::numbers::pi / 180.0;
            walls.push_back(cleanup.wall(cavity, {0, 0, 0}, {3000 * std::cos(radians), 3000 * std::sin(radians), 0}));
        }
        cleanup.cleanup();
        const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
        ASSERT_NE(united, nullptr);
        expectNoHole(*united);
        // The joint lies within the partition's strip, so that each corner between the partition and a wall crosses
        // itself.
        const double high = layers == &kCavityLayers ? 0.0 : 157.5;
        std::vector<WayOut> ways = {{ZyGeVector2d(1, 0), -50.0, 50.0}, {ZyGeVector2d(-1, 0), -50.0, 50.0}};
        for (const double angle : angles) {
            const double radians = angle * std::numbers::pi / 180.0;
            ways.push_back({ZyGeVector2d(std::cos(radians), std::sin(radians)), high - 315.0, high});
        }
        EXPECT_NEAR(outsideEveryWall(*united, ways, 3000.0, FarFace{ZyGePoint2d(0, -50), ZyGeVector2d(-1, 0), 100.0}),
                    0.0, 1.0);
    }
}

TEST(KalLayeredTee, TwoWallsWhoseLayersLieTowardsEachOtherAcrossABarsSideEachMeetTheBarWhole)
{
    // A cavity bar with its layers below the baseline, or a stud partition, and two cavity walls leaving (0,0)
    // upwards 5 or 10 degrees apart, their layers lying towards each other: the first wall, drawn towards the joint,
    // has them on its left as seen from the joint, the second on its right. Their faces that look at each other meet
    // only beyond the walls' far ends, so that no mitre closes their corner: square at the joint, each wall's end
    // reaches across the other's outer face, and each crosses the other's strip further up. Each wall
    // is drawn along its whole strip down to the bar, where the two overlap the later one gives way, and the plan
    // has no hole and draws nothing twice, whichever wall is made first and whether the bar comes first or last.
    // Below the cavity bar, into its layers, the bar is kept whole: both walls end on its lower face and its own
    // layers draw its strip whole, none of the walls' running on through it. On a partition or a plastered block
    // wall the earlier wall's layers run on past the later one's square end to the bar, as they would with the later
    // one not there, also at 30 and 50 degrees, where they reach the bar far back along it. At a shallow angle to
    // the bar, at 10 or 30 degrees above it or at 150, only one of the two would reach far back along the bar's face
    // if it ended square on it: that one does not give way, whichever was made first, also where the bar and the
    // walls are 1.5 m long and that one's faces would meet the bar's only past the bar's far end.
    struct Row {
        const std::vector<KalCleanupScene::Layer>* bar;
        double first;
        double second;
        double length = 3000.0;
    };
    const Row table[] = {{&kCavityLayers, 90.0, 100.0},        {&kCavityLayers, 90.0, 95.0},
                         {&kCavityLayers, 60.0, 70.0},         {&kCavityLayers, 120.0, 130.0},
                         {&kStudLayers, 90.0, 95.0},           {&kStudLayers, 60.0, 70.0},
                         {&kStudLayers, 110.0, 120.0},         {&kCavityLayers, -100.0, -90.0},
                         {&kCavityLayers, -95.0, -90.0},       {&kCavityLayers, -60.0, -50.0},
                         {&kCavityLayers, -120.0, -110.0},     {&kCavityLayers, -40.0, -30.0},
                         {&kCavityLayers, -15.0, -10.0},       {&kStudLayers, 30.0, 35.0},
                         {&kStudLayers, 50.0, 55.0},           {&kPlasteredBlockLayers, 30.0, 35.0},
                         {&kPlasteredBlockLayers, 50.0, 55.0}, {&kCavityLayers, 10.0, 15.0},
                         {&kCavityLayers, 30.0, 35.0},         {&kCavityLayers, 150.0, 155.0},
                         {&kStudLayers, 10.0, 15.0},           {&kPlasteredBlockLayers, 10.0, 20.0},
                         {&kCavityLayers, 10.0, 20.0, 1500.0}, {&kCavityLayers, 150.0, 170.0, 1500.0},
                         {&kStudLayers, 10.0, 20.0, 1500.0}};
    for (const auto& [barLayers, first, second, length] : table) {
        const auto towards = [length](double angle) {
            const double radians = angle * std::numbers::pi / 180.0;
            return ZyGePoint3d(length * std::cos(radians), length * std::sin(radians), 0);
        };
        const bool below = first < 0.0;
        for (const bool barFirst : {true, false}) {
            for (const bool firstMadeFirst : {true, false}) {
                SCOPED_TRACE(twoWallsOnABar(barName(barLayers), first, second, barFirst, firstMadeFirst));
                SCOPED_TRACE(length);
                KalCleanupScene cleanup;
                const std::vector<ZyDbObjectId> walls = cavityWallsOnABar(cleanup, *barLayers, barFirst, firstMadeFirst,
                                                                          first, second, true, kCavityLayers, length);
                // The partition's near board overlaps itself at the joint by some 80 to 130 mm2 whatever the walls'
                // cleanup, and the joint on the block wall draws some 30 to 60 mm2 twice, so only the walls on the
                // cavity bar are checked to be drawn once.
                std::unique_ptr<KalGeProfile> united;
                if (barLayers == &kCavityLayers) {
                    united = unitedOnce(cleanup, walls);
                } else {
                    united = unitedLayers(cleanup, walls);
                }
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
                // Each wall's strip is drawn whole on the walls' side of the bar's far face.
                const double farFace = below                                 ? 0.0
                                       : barLayers == &kStudLayers           ? -50.0
                                       : barLayers == &kPlasteredBlockLayers ? -112.5
                                                                             : -315.0;
                const double beyond = below ? -4000.0 : 4000.0;
                const KalGeProfile wallsSide =
                    polygon({{-4000, farFace}, {4000, farFace}, {4000, beyond}, {-4000, beyond}});
                for (const KalGeProfile& strip :
                     {KalWallPlanMeasures::strip(towards(first), {0, 0, 0}, -315.0, 0.0),
                      KalWallPlanMeasures::strip({0, 0, 0}, towards(second), -315.0, 0.0)}) {
                    Hosk::ErrorStatus status = Hosk::eOk;
                    const std::unique_ptr<KalGeProfile> within =
                        strip.intersectWith(wallsSide, KalWallPlanMeasures::kUnionTolerance, &status);
                    ASSERT_NE(within, nullptr);
                    const std::unique_ptr<KalGeProfile> undrawn =
                        within->subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance, &status);
                    EXPECT_NEAR(undrawn != nullptr ? undrawn->area() : 0.0, 0.0, 1.0);
                }
                if (below) {
                    std::unique_ptr<KalGeProfile> bar;
                    for (const KalGeProfile& layer :
                         KalWallPlanMeasures::layersInWorld(cleanup.scene(), {walls[barFirst ? 0 : 2]})) {
                        KalWallPlanMeasures::unite(bar, layer);
                    }
                    ASSERT_NE(bar, nullptr);
                    Hosk::ErrorStatus status = Hosk::eOk;
                    const std::unique_ptr<KalGeProfile> notBar =
                        KalWallPlanMeasures::strip({-3000, 0, 0}, {3000, 0, 0}, -315.0, 0.0)
                            .subtractProfile(*bar, KalWallPlanMeasures::kUnionTolerance, &status);
                    EXPECT_NEAR(notBar != nullptr ? notBar->area() : 0.0, 0.0, 1.0);
                }
            }
        }
    }
}

TEST(KalLayeredTee, OfTwoShallowWallsLyingAcrossOneAnotherOnABlockWallTheOneThatStaysEndsSquareAsAlone)
{
    // A plastered block wall as the bar and two cavity walls leaving (0,0) upwards at a shallow angle, their layers
    // lying towards each other, the first, at 10 degrees, drawn towards the joint. The second gives way and ends on
    // the bar's face; the first, which a wall alone at 10 degrees off a block wall would end square on it, ends
    // square there too rather than run its layers back along the bar past its end: the plan has no hole and stands
    // nowhere outside the walls, whichever wall is made first and whether the bar comes first or last.
    const std::pair<double, double> table[] = {{10.0, 15.0}, {10.0, 20.0}};
    const auto way = [](double angle, double low, double high) {
        const double radians = angle * std::numbers::pi / 180.0;
        return WayOut{ZyGeVector2d(std::cos(radians), std::sin(radians)), low, high};
    };
    for (const auto& [first, second] : table) {
        for (const bool barFirst : {true, false}) {
            for (const bool firstMadeFirst : {true, false}) {
                SCOPED_TRACE(twoWallsOnABar("block, ", first, second, barFirst, firstMadeFirst));
                KalCleanupScene cleanup;
                const std::vector<ZyDbObjectId> walls =
                    cavityWallsOnABar(cleanup, kPlasteredBlockLayers, barFirst, firstMadeFirst, first, second, true);
                const std::unique_ptr<KalGeProfile> united = unitedLayers(cleanup, walls);
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
                EXPECT_NEAR(outsideEveryWall(*united,
                                             {way(0.0, -112.5, 112.5), way(180.0, -112.5, 112.5),
                                              way(first, 0.0, 315.0), way(second, -315.0, 0.0)},
                                             3000.0, FarFace{ZyGePoint2d(0, -112.5), ZyGeVector2d(-1, 0), 225.0}),
                            0.0, 1.0);
            }
        }
    }
}

TEST(KalLayeredTee, OfTwoShallowWallsLyingAcrossOneAnotherTheShortOneThatGivesWayStandsNothingBeyondTheBar)
{
    // A bar from (-3000,0) to (3000,0), a wall 3 m long drawn into (0,0) and a block plastered on both faces drawn
    // along a face, 1 m long, out of (0,0) a few degrees on, its layers towards the other wall's: on a stud partition
    // a cavity wall drawn along its brick from 10 degrees, its layers away from the partition, and the block at 15;
    // below a cavity bar, on its layers' side, another such block from -155 degrees and the block at -150. The short
    // block gives way and ends on the bar's near face, but its far plaster reaches that face only past the wall's far
    // end: of that layer only the corner at the far end comes out before the bar, and nothing of the short block
    // stands beyond the bar's far face, whichever wall is made first and whether the bar comes first or last.
    struct Row {
        const std::vector<KalCleanupScene::Layer>* bar;
        // The bar's far face and the side beyond it.
        double farFace;
        double beyond;
        const std::vector<KalCleanupScene::Layer>* staying;
        double stayingAngle;
        double givingAngle;
    };
    const Row table[] = {{&kStudLayers, -50.0, -4000.0, &kCavityOnItsBrickLayers, 10.0, 15.0},
                         {&kCavityLayers, 0.0, 4000.0, &kBlockOnItsFaceLayers, -155.0, -150.0}};
    const auto towards = [](double angle, double length) {
        const double radians = angle * std::numbers::pi / 180.0;
        return ZyGePoint3d(length * std::cos(radians), length * std::sin(radians), 0);
    };
    for (const Row& row : table) {
        const KalGeProfile beyondFarFace =
            polygon({{-4000, row.farFace}, {4000, row.farFace}, {4000, row.beyond}, {-4000, row.beyond}});
        for (const bool barFirst : {true, false}) {
            for (const bool firstMadeFirst : {true, false}) {
                SCOPED_TRACE(
                    twoWallsOnABar(barName(row.bar), row.stayingAngle, row.givingAngle, barFirst, firstMadeFirst));
                KalCleanupScene cleanup;
                const ZyDbObjectId bar = cleanup.layeredStyle(*row.bar);
                const ZyDbObjectId staying = cleanup.layeredStyle(*row.staying);
                const ZyDbObjectId block = cleanup.layeredStyle(kBlockOnItsFaceLayers);
                const std::vector<ZyDbObjectId> walls = barAndTwoWalls(
                    cleanup, barFirst, firstMadeFirst,
                    [&] {
                        return cleanup.wall(bar, {-3000, 0, 0}, {3000, 0, 0});
                    },
                    [&] {
                        return cleanup.wall(staying, towards(row.stayingAngle, 3000.0), {0, 0, 0});
                    },
                    [&] {
                        return cleanup.wall(block, {0, 0, 0}, towards(row.givingAngle, 1000.0));
                    });
                const std::unique_ptr<KalGeProfile> united = unitedLayers(cleanup, walls);
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
                const ZyDbObjectId shortWall = walls[(barFirst ? 1 : 0) + (firstMadeFirst ? 1 : 0)];
                std::unique_ptr<KalGeProfile> shortLayers;
                for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {shortWall})) {
                    KalWallPlanMeasures::unite(shortLayers, layer);
                }
                ASSERT_NE(shortLayers, nullptr);
                Hosk::ErrorStatus status = Hosk::eOk;
                const std::unique_ptr<KalGeProfile> beyond =
                    shortLayers->intersectWith(beyondFarFace, KalWallPlanMeasures::kUnionTolerance, &status);
                EXPECT_NEAR(beyond != nullptr ? beyond->area() : 0.0, 0.0, 1.0);
            }
        }
    }
}

namespace {

// A bar from (barFrom,0) to (-barFrom,0) and two walls at (0,0), each drawn into the joint or out of it at its angle,
// made in every order: each plan has no hole and nothing outside every wall, the bar's far face being its face away
// from the walls, and every order draws the same area; where asked, the first wall draws as many layers, and as much,
// as it draws on the bar alone.
struct BackToBackOnABar {
    const std::vector<KalCleanupScene::Layer>* bar;
    double barFrom;
    const std::vector<KalCleanupScene::Layer>* firstLayers;
    double firstAngle;
    double firstLength;
    bool firstInto;
    const std::vector<KalCleanupScene::Layer>* secondLayers;
    double secondAngle;
    double secondLength;
    bool secondInto;
    bool firstAsAlone = false;
};

ZyGePoint3d towardsAngle(double angle, double length)
{
    const double radians = angle * std::numbers::pi / 180.0;
    return ZyGePoint3d(length * std::cos(radians), length * std::sin(radians), 0);
}

// The row's bar and two walls, made in the given order of bar, first and second wall; the walls come back in that
// same order of roles, whatever the order of making.
std::array<ZyDbObjectId, 3> makeBackToBackOnABar(KalCleanupScene& cleanup, const BackToBackOnABar& row,
                                                 const std::array<std::size_t, 3>& order)
{
    const ZyDbObjectId bar = cleanup.layeredStyle(*row.bar);
    const ZyDbObjectId firstStyle = cleanup.layeredStyle(*row.firstLayers);
    const ZyDbObjectId secondStyle = cleanup.layeredStyle(*row.secondLayers);
    const auto wall = [&](ZyDbObjectId style, double angle, double length, bool into) {
        const ZyGePoint3d far = towardsAngle(angle, length);
        return into ? cleanup.wall(style, far, {0, 0, 0}) : cleanup.wall(style, {0, 0, 0}, far);
    };
    const std::array<std::function<ZyDbObjectId()>, 3> make{
        [&] {
            return cleanup.wall(bar, {row.barFrom, 0, 0}, {-row.barFrom, 0, 0});
        },
        [&] { return wall(firstStyle, row.firstAngle, row.firstLength, row.firstInto); },
        [&] { return wall(secondStyle, row.secondAngle, row.secondLength, row.secondInto); }};
    std::array<ZyDbObjectId, 3> walls;
    for (const std::size_t index : order) {
        walls[index] = make[index]();
    }
    return walls;
}

// Makes the row's bar and two walls in every order of making, cleans their joint up and hands each cleaned scene to
// check, with the walls in the order of their roles.
void inEveryOrderOfMaking(const BackToBackOnABar& row,
                          const std::function<void(KalCleanupScene&, const std::array<ZyDbObjectId, 3>&)>& check)
{
    std::array<std::size_t, 3> order{0, 1, 2};
    do {
        SCOPED_TRACE(testing::Message() << "bar " << -row.barFrom << " either side, walls at " << row.firstAngle
                                        << " and " << row.secondAngle << ", made in the order " << order[0] << order[1]
                                        << order[2]);
        KalCleanupScene cleanup;
        const std::array<ZyDbObjectId, 3> walls = makeBackToBackOnABar(cleanup, row, order);
        cleanup.cleanup();
        check(cleanup, walls);
    } while (std::next_permutation(order.begin(), order.end()));
}

// The layers a wall draws with any area, and their area.
std::pair<std::size_t, double> drawnLayers(KalCleanupScene& cleanup, ZyDbObjectId wall)
{
    std::size_t count = 0;
    double area = 0.0;
    for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall})) {
        constexpr double kSomeArea = 1.0;
        count += layer.area() > kSomeArea ? 1 : 0;
        area += layer.area();
    }
    return {count, area};
}

// The layers the row's first (index 0) or second (index 1) wall draws on the row's bar alone, and their area.
std::pair<std::size_t, double> drawnOnTheBarAlone(const BackToBackOnABar& row, std::size_t index)
{
    const bool first = index == 0;
    KalCleanupScene cleanup;
    static_cast<void>(cleanup.wall(cleanup.layeredStyle(*row.bar), {row.barFrom, 0, 0}, {-row.barFrom, 0, 0}));
    const ZyDbObjectId style = cleanup.layeredStyle(first ? *row.firstLayers : *row.secondLayers);
    const ZyGePoint3d far =
        first ? towardsAngle(row.firstAngle, row.firstLength) : towardsAngle(row.secondAngle, row.secondLength);
    const bool into = first ? row.firstInto : row.secondInto;
    const ZyDbObjectId wall = into ? cleanup.wall(style, far, {0, 0, 0}) : cleanup.wall(style, {0, 0, 0}, far);
    cleanup.cleanup();
    return drawnLayers(cleanup, wall);
}

// In every order of making, the row's joint leaves no hole, and each of its first `wallsAsAlone` walls draws the
// layers it draws on the bar alone, and as much.
void expectBackToBackOnABarAsAloneInEveryOrder(const BackToBackOnABar& row, std::size_t wallsAsAlone)
{
    std::vector<std::pair<std::size_t, double>> lone;
    for (std::size_t index = 0; index < wallsAsAlone; ++index) {
        lone.push_back(drawnOnTheBarAlone(row, index));
    }
    inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
        const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
        ASSERT_NE(united, nullptr);
        expectNoHole(*united);
        for (std::size_t index = 0; index < lone.size(); ++index) {
            SCOPED_TRACE(testing::Message() << "wall " << index + 1);
            const auto [count, area] = drawnLayers(cleanup, walls[index + 1]);
            EXPECT_EQ(count, lone[index].first);
            EXPECT_NEAR(area, lone[index].second, 1.0);
        }
    });
}

void expectBackToBackOnABarWithinTheWallsInEveryOrder(std::span<const BackToBackOnABar> table)
{
    for (const BackToBackOnABar& row : table) {
        std::optional<std::pair<std::size_t, double>> firstAlone;
        if (row.firstAsAlone) {
            firstAlone = drawnOnTheBarAlone(row, 0);
        }
        std::optional<double> first;
        std::array<std::size_t, 3> order{0, 1, 2};
        do {
            SCOPED_TRACE(testing::Message()
                         << barName(row.bar) << "bar from " << row.barFrom << ", " << row.firstAngle << " and "
                         << row.secondAngle << ", " << row.firstLength << " and " << row.secondLength
                         << " long, made in the order " << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            const std::array<ZyDbObjectId, 3> walls = makeBackToBackOnABar(cleanup, row, order);
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            {
                // Each layout's extent across its baseline, and across its way out of the joint, left positive.
                const auto across = [](const std::vector<KalCleanupScene::Layer>& layers) {
                    double low = std::numeric_limits<double>::max();
                    double high = -low;
                    for (const KalCleanupScene::Layer& layer : layers) {
                        low = std::min(low, layer.edgeOffset);
                        high = std::max(high, layer.edgeOffset + layer.width);
                    }
                    return std::pair{low, high};
                };
                const auto way = [&](const std::vector<KalCleanupScene::Layer>& layers, double angle, double length,
                                     bool into) {
                    const auto [low, high] = across(layers);
                    const ZyGePoint3d far = towardsAngle(angle, length);
                    const ZyGeVector2d along = ZyGeVector2d(far.x, far.y).normal();
                    return into ? WayOut{along, -high, -low, length} : WayOut{along, low, high, length};
                };
                // The bar drawn towards -x has its layers' left on -y.
                const auto [barLow, barHigh] = across(*row.bar);
                const double bottom = row.barFrom < 0.0 ? barLow : -barHigh;
                const double barAlong = std::fabs(row.barFrom);
                const std::vector<WayOut> ways = {
                    {ZyGeVector2d(1, 0), bottom, bottom + barHigh - barLow, barAlong},
                    {ZyGeVector2d(-1, 0), -bottom - (barHigh - barLow), -bottom, barAlong},
                    way(*row.firstLayers, row.firstAngle, row.firstLength, row.firstInto),
                    way(*row.secondLayers, row.secondAngle, row.secondLength, row.secondInto)};
                const double length = std::max({barAlong, row.firstLength, row.secondLength});
                EXPECT_NEAR(outsideEveryWall(*united, ways, length,
                                             FarFace{ZyGePoint2d(0, bottom), ZyGeVector2d(-1, 0), barHigh - barLow}),
                            0.0, 1.0);
            }
            if (firstAlone.has_value()) {
                const auto [count, area] = drawnLayers(cleanup, walls[1]);
                EXPECT_GE(count, firstAlone->first);
                EXPECT_GE(area, firstAlone->second - 1.0);
            }
            if (!first.has_value()) {
                first = united->area();
            }
            EXPECT_NEAR(united->area(), *first, 1.0);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

} // namespace

TEST(KalLayeredTee, TwoBlocksBackToBackNearlyAlongACentredCavityBarDrawNothingOutsideEveryWall)
{
    // A block plastered on both faces drawn out of (0,0) nearly along a centred cavity bar, never clear of it, and a
    // block drawn into (0,0) beside it: the first block's far plaster lies beyond the bar's far face near the joint and
    // comes back within the bar before its far end, and the other face of that layer reaches the bar's layers only
    // farther behind the joint than the block is wide. Each block ends on the bar and nothing of that plaster runs
    // back past the block's end under the other block, outside every wall. At 5 beside 35 degrees on a bar 1.5 m
    // either side, at 3 beside 28 on one 2 m either side, and at 140 beside 179 on one 6 m either side.
    const BackToBackOnABar table[] = {{&kCentredCavityLayers, 1500.0, &kBlockOnItsFaceLayers, 5.0, 1000.0, false,
                                       &kBlockOnItsFaceLayers, 35.0, 6000.0, true},
                                      {&kCentredCavityLayers, 2000.0, &kBlockOnItsFaceLayers, 3.0, 1500.0, false,
                                       &kBlockOnItsFaceLayers, 28.0, 1500.0, true},
                                      {&kCentredCavityLayers, 6000.0, &kBlockOnItsFaceLayers, 140.0, 1000.0, false,
                                       &kBlockOnItsFaceLayers, 179.0, 6000.0, true}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, OfTwoWallsBackToBackOnABarTheOneLyingAcrossItToItsFarEndMeetsItAsAlone)
{
    // A cavity wall 1 m long drawn out of (0,0) at 20 degrees, whose layers lie across a plastered block bar as far
    // as the wall's far end and so reach the bar's upper face only past that end, and a cavity wall on its brick, 6 m
    // long, drawn into (0,0) from 23 degrees, back to back with it: the second wall ends on the bar's face and the
    // first meets the bar as it does alone, drawing every layer it draws there alone, with no hole and nothing outside
    // every wall in any order, on a bar 1.5 m either side drawn either way and on one 6 m either side. So too on a
    // stud partition 1.5 m either side, drawn either way, with a cavity wall 0.8 m long at 16 degrees and a cavity
    // wall on its brick, 3 m long, drawn in from 17.5, which ends on the partition's face more than twice its width
    // behind the joint, as it does there alone. So too on a stud partition 0.6 m either side, drawn either way, with
    // the cavity wall at 25 degrees ending 599.4 along it, where the partition's piece beyond the joint lies wholly
    // within the two walls; drawn from (-600,0), the partition was met as if by the walls mitred with each other.
    const double longerAtTwentyFive = 1.0 / std::cos(25.0 * std::numbers::pi / 180.0);
    const BackToBackOnABar table[] = {
        {&kPlasteredBlockLayers, -1500.0, &kCavityLayers, 20.0, 1000.0, false, &kCavityOnItsBrickLayers, 23.0, 6000.0,
         true, true},
        {&kPlasteredBlockLayers, 1500.0, &kCavityLayers, 20.0, 1000.0, false, &kCavityOnItsBrickLayers, 23.0, 6000.0,
         true, true},
        {&kPlasteredBlockLayers, -6000.0, &kCavityLayers, 20.0, 1000.0, false, &kCavityOnItsBrickLayers, 23.0, 6000.0,
         true, true},
        {&kStudLayers, -1500.0, &kCavityLayers, 16.0, 800.0, false, &kCavityOnItsBrickLayers, 17.5, 3000.0, true, true},
        {&kStudLayers, 1500.0, &kCavityLayers, 16.0, 800.0, false, &kCavityOnItsBrickLayers, 17.5, 3000.0, true, true},
        {&kStudLayers, -600.0, &kCavityLayers, 25.0, 599.4 * longerAtTwentyFive, false, &kCavityOnItsBrickLayers, 28.0,
         6000.0, true},
        {&kStudLayers, 600.0, &kCavityLayers, 25.0, 599.4 * longerAtTwentyFive, false, &kCavityOnItsBrickLayers, 28.0,
         6000.0, true}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, TwoWallsBackToBackNearlyAlongAShortPartitionOneLyingAcrossItEndSquare)
{
    // A cavity wall 3 m long drawn out of (0,0) at 5 degrees, its layers lying across a stud partition 1.5 m either
    // side as far as its far end, and a cavity wall 3 m long drawn into (0,0) from 10 or 10.5 degrees back to back
    // with it: the second wall's faces would reach the partition's faces only past the partition's end, or run its
    // layers back along it far behind the joint. Both end square at the joint, the first drawing every layer it draws
    // on the partition alone, with no hole and nothing outside every wall in any order, the partition drawn either way.
    // So too a cavity wall on its brick at 5 degrees beside a cavity wall drawn in from 8.
    const BackToBackOnABar table[] = {
        {&kStudLayers, -1500.0, &kCavityLayers, 5.0, 3000.0, false, &kCavityLayers, 10.0, 3000.0, true, true},
        {&kStudLayers, 1500.0, &kCavityLayers, 5.0, 3000.0, false, &kCavityLayers, 10.0, 3000.0, true, true},
        {&kStudLayers, -1500.0, &kCavityLayers, 5.0, 3000.0, false, &kCavityLayers, 10.5, 3000.0, true, true},
        {&kStudLayers, 1500.0, &kCavityLayers, 5.0, 3000.0, false, &kCavityLayers, 10.5, 3000.0, true, true},
        {&kStudLayers, -1500.0, &kCavityOnItsBrickLayers, 5.0, 3000.0, false, &kCavityLayers, 8.0, 3000.0, true, true}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, TwoWallsBackToBackNearlyInLineRisingFromAPartitionEachMeetItAsAlone)
{
    // A cavity wall on its brick, 0.8 m long, drawn out of (0,0) at 12 or 20 degrees, its layers lying across a stud
    // partition 2.6 m either side as far as its far end, and a cavity wall on its brick, 2.5 m long, drawn into (0,0)
    // from 1.5 degrees steeper, back to back with it: both rise from the partition by more than one in five. The
    // first ends square as it does on the partition alone and the second ends on the partition's face, each drawing
    // every layer it draws there alone, and as much, with no hole, in every order of making. Cut face by face
    // instead, the second wall was cut across against the first while its outer plaster ran on back along the
    // partition's face round a wedge 145,080 mm2 large. So too on a stud on its board, whose layers all lie on the
    // far side of its baseline from the walls, with the long wall drawn out at 168.3 degrees and the short one
    // drawn in from 169.8; there the two leave a sliver of a few hundred mm2 open at the joint, as they do each
    // alone. So too where the second wall is only 0.7 m long, a little shorter than the first: refused for that, the
    // two were cut face by face round the same wedge.
    struct Row {
        BackToBackOnABar walls;
        bool noHole;
    };
    const Row table[] = {{{&kStudLayers, -2600.0, &kCavityOnItsBrickLayers, 12.0, 800.0, false,
                           &kCavityOnItsBrickLayers, 13.5, 2500.0, true},
                          true},
                         {{&kStudLayers, -2600.0, &kCavityOnItsBrickLayers, 20.0, 800.0, false,
                           &kCavityOnItsBrickLayers, 21.5, 2500.0, true},
                          true},
                         {{&kStudLayers, -2600.0, &kCavityOnItsBrickLayers, 12.0, 800.0, false,
                           &kCavityOnItsBrickLayers, 13.5, 700.0, true},
                          true},
                         {{&kStudOnItsBoardLayers, -2600.0, &kCavityOnItsBrickLayers, 168.3, 2500.0, false,
                           &kCavityOnItsBrickLayers, 169.8, 800.0, true},
                          false}};
    for (const auto& [row, noHole] : table) {
        const std::pair<std::size_t, double> lone[] = {drawnOnTheBarAlone(row, 0), drawnOnTheBarAlone(row, 1)};
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            if (noHole) {
                const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
            }
            for (std::size_t index = 0; index < std::size(lone); ++index) {
                SCOPED_TRACE(testing::Message() << "wall " << index + 1);
                const auto [count, area] = drawnLayers(cleanup, walls[index + 1]);
                EXPECT_EQ(count, lone[index].first);
                EXPECT_NEAR(area, lone[index].second, 1.0);
            }
        });
    }
}

TEST(KalLayeredTee, TwoWallsBackToBackOnTheLayersSideOfAShortPartitionOnItsBoardEndOnItsFace)
{
    // A stud partition on its board 0.6 m either side, drawn from (600,0) so that its layers lie above its baseline,
    // and two walls back to back rising from (0,0) on that side, each with its layers away from the other: a cavity
    // wall 0.64 m long drawn out at 20 degrees, reaching just past the partition's end, beside a cavity wall on its
    // brick 6 m long drawn in from 25. Each wall ends on the partition's face and the partition runs on whole under
    // the wedge between them, with no hole and nothing outside every wall in any order. Cut face by face, the two left
    // the partition's piece beyond the joint to nobody, a 17,587 mm2 hole. So too on a partition 0.45 m either side
    // with the short wall 0.4 m long at 12 degrees and the long one drawn in from 15 (9,027 mm2 of holes, 6,388 outside
    // every wall), and on one 0.3 m either side with the short wall 0.17 m long at 30 and the long one from 33 (2,636
    // mm2 of holes).
    const BackToBackOnABar table[] = {{&kStudOnItsBoardLayers, 600.0, &kCavityLayers, 20.0, 639.04, false,
                                       &kCavityOnItsBrickLayers, 25.0, 6000.0, true},
                                      {&kStudOnItsBoardLayers, 450.0, &kCavityLayers, 12.0, 398.71, false,
                                       &kCavityOnItsBrickLayers, 15.0, 6000.0, true},
                                      {&kStudOnItsBoardLayers, 300.0, &kCavityLayers, 30.0, 173.21, false,
                                       &kCavityOnItsBrickLayers, 33.0, 6000.0, true}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, AWallNeverClearOfAOneSidedBarBackToBackOnItsLayersSideKeepsItsLayersPastTheFarFace)
{
    // A stud partition on its board 1.5 m either side, drawn from (1500,0) so that its layers lie above its baseline,
    // a block plastered on both faces drawn out of (0,0) at 12 degrees, 1535.04 long, and a cavity wall on its brick
    // 6 m long drawn into (0,0) from 15. The block's layers lie below the partition near the joint and come out from
    // under it about 1 m along, and the block never comes clear of the partition's upper face: it draws every layer
    // and all the ground it draws on the partition alone, with no hole and nothing outside every wall in any order.
    // Ended on the partition's face only ahead of the joint, the block left 106,222 mm2 of its strip below the
    // partition undrawn, where alone it draws it. So too a stud partition on its board 1 m long drawn out at 14 degrees
    // from a cavity bar 1.2 m either side drawn from (1200,0), beside another drawn in from 17 (15,040 mm2 undrawn).
    const BackToBackOnABar table[] = {{&kStudOnItsBoardLayers, 1500.0, &kBlockOnItsFaceLayers, 12.0, 1535.04, false,
                                       &kCavityOnItsBrickLayers, 15.0, 6000.0, true, true},
                                      {&kCavityLayers, 1200.0, &kStudOnItsBoardLayers, 14.0, 1000.0, false,
                                       &kStudOnItsBoardLayers, 17.0, 6000.0, true, true}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, BesideAWallEndingOnAShortBlocksFaceOneLyingSteeplyAcrossItMeetsItAsAlone)
{
    // A block plastered on both faces, drawn half a millimetre inside its top face from (600,0) to (-600,0), a cavity
    // wall drawn out of (0,0) at 30 degrees to 450 along the block, its layers lying across the block's piece beyond
    // the joint as far as the block's end, and a cavity wall on its brick, 6 m long, drawn into (0,0) from 33 degrees:
    // the second wall ends on the block's face and the first meets the block face by face, as it does there alone,
    // with no hole and nothing outside every wall in any order. Refused for not ending square as alone, the two were
    // cut face by face and mitred with each other, both running their layers some 4 m back through the joint, round a
    // hole of 312,327 mm2 with 661,391 mm2 outside every wall. So too on the block 0.3 m either side with the first
    // wall at 45 degrees to 240 along it beside the second from 48 (294,342 mm2 of holes), and with two cavity walls
    // at 30 and 33 degrees (301,545 mm2 outside every wall).
    const auto longerAt = [](double angle) { return 1.0 / std::cos(angle * std::numbers::pi / 180.0); };
    const BackToBackOnABar table[] = {{&kBlockJustInsideItsFaceLayers, 600.0, &kCavityLayers, 30.0,
                                       450.0 * longerAt(30.0), false, &kCavityOnItsBrickLayers, 33.0, 6000.0, true},
                                      {&kBlockJustInsideItsFaceLayers, 300.0, &kCavityLayers, 45.0,
                                       240.0 * longerAt(45.0), false, &kCavityOnItsBrickLayers, 48.0, 6000.0, true},
                                      {&kBlockJustInsideItsFaceLayers, 600.0, &kCavityLayers, 30.0,
                                       450.0 * longerAt(30.0), false, &kCavityLayers, 33.0, 6000.0, true}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

namespace {

// In every order of making, the row's joint of two cavity walls leaves no hole, and each wall draws the layers it
// draws on the bar alone and no more than its own strip: squared at the joint, a steep wall stands beyond a short
// bar's far face near the joint, which the measure of what lies outside every wall would count.
void expectSquaredBackToBackOnABarInEveryOrder(std::span<const BackToBackOnABar> table)
{
    constexpr double kCavityWidth = 315.0;
    for (const BackToBackOnABar& row : table) {
        const std::size_t lone[] = {drawnOnTheBarAlone(row, 0).first, drawnOnTheBarAlone(row, 1).first};
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            for (std::size_t index = 0; index < std::size(lone); ++index) {
                SCOPED_TRACE(testing::Message() << "wall " << index + 1);
                const auto [count, area] = drawnLayers(cleanup, walls[index + 1]);
                EXPECT_EQ(count, lone[index]);
                EXPECT_LE(area, (index == 0 ? row.firstLength : row.secondLength) * kCavityWidth + 1.0);
            }
        });
    }
}

} // namespace

TEST(KalLayeredTee, TwoWallsLyingAcrossAShortBlockOneEndingWithinItEndSquare)
{
    // A block plastered on both faces, drawn half a millimetre inside its top face from (600,0) to (-600,0), a cavity
    // wall 6 m long drawn out of (0,0) at 30 degrees, whose layers reach the block's faces only past its end, and a
    // cavity wall drawn into (0,0) from 33 degrees from 300 along the block, whose far end stays within the block:
    // both lie across the block and end square at the joint, each drawing the layers it draws on the block alone and
    // no more than its own strip, with no hole, in any order. Cut face by face, the two were mitred with each other
    // nearly in line, both running their layers some 4 m back through the joint round a hole of 484,323 mm2. So too
    // on a partition of a 200 stud along the stud under its board 0.45 m either side, with a cavity wall on its brick
    // drawn in from 33 degrees from 150 along it (851,791 mm2 outside every wall).
    const auto longerAt = [](double angle) { return 1.0 / std::cos(angle * std::numbers::pi / 180.0); };
    const BackToBackOnABar table[] = {{&kBlockJustInsideItsFaceLayers, 600.0, &kCavityLayers, 30.0, 6000.0, false,
                                       &kCavityLayers, 33.0, 300.0 * longerAt(33.0), true},
                                      {&kWideStudUnderItsBoardLayers, 450.0, &kCavityLayers, 30.0, 6000.0, false,
                                       &kCavityOnItsBrickLayers, 33.0, 150.0 * longerAt(33.0), true}};
    expectSquaredBackToBackOnABarInEveryOrder(table);
}

TEST(KalLayeredTee, AShortWallLyingAcrossAShortBlockToPastItsFaceEndsSquareBesideALongOne)
{
    // A block plastered on both faces, drawn half a millimetre inside its top face from (600,0) to (-600,0), a cavity
    // wall drawn out of (0,0) at 24 degrees, 600 long, its far end just clear of the block's top face short of the
    // block's end, and a cavity wall 6 m long drawn into (0,0) from 30 degrees: both end square at the joint, each
    // drawing the layers it draws on the block alone and no more than its own strip, with no hole, in any order.
    // The short wall had one face mitred with the block's near the joint and another meeting it only beyond an end,
    // and was refused: both walls were cut face by face and ran their layers some 4 m back through the joint round a
    // hole of 259,065 mm2. So too at 26 and 32 degrees (775,001 mm2 outside every wall), and on a partition of a 200
    // stud along the stud under its board at 24 and 30 degrees, where no face of the short wall met the partition's
    // but near the joint (hole 85,672 mm2).
    const BackToBackOnABar table[] = {
        {&kBlockJustInsideItsFaceLayers, 600.0, &kCavityLayers, 24.0, 600.0, false, &kCavityLayers, 30.0, 6000.0, true},
        {&kBlockJustInsideItsFaceLayers, 600.0, &kCavityLayers, 26.0, 600.0, false, &kCavityLayers, 32.0, 6000.0, true},
        {&kWideStudUnderItsBoardLayers, 600.0, &kCavityLayers, 24.0, 600.0, false, &kCavityLayers, 30.0, 6000.0, true}};
    expectSquaredBackToBackOnABarInEveryOrder(table);
}

TEST(KalLayeredTee, TwoBlocksNearlyInLineOnALongCentredCavityBarDrawNoMoreWithinItThanAlone)
{
    // On a centred cavity bar from (-1500,0) to (1500,0), a block on its face drawn 3 m out of (0,0) at 14 degrees
    // and another drawn 3 m into (0,0) from 15.5, back to back: neither draws more within the bar, below its upper
    // face, than it does on the bar alone, in every order of making. The bar is long for the blocks, whose faces find
    // the bar's short of its ends, yet the joint squared them as on a short bar, though the two lie
    // nearly in line: the first then ran its block down across the bar's insulation and brick to its lower face,
    // drawing 133,192 mm2 within the bar against 23,010 alone.
    const BackToBackOnABar row{&kCentredCavityLayers,
                               -1500.0,
                               &kBlockOnItsFaceLayers,
                               14.0,
                               3000.0,
                               false,
                               &kBlockOnItsFaceLayers,
                               15.5,
                               3000.0,
                               true};
    double barHigh = -std::numeric_limits<double>::max();
    for (const KalCleanupScene::Layer& layer : *row.bar) {
        barHigh = std::max(barHigh, layer.edgeOffset + layer.width);
    }
    const auto withinBar = [&](KalCleanupScene& cleanup, ZyDbObjectId wall) {
        std::unique_ptr<KalGeProfile> within;
        for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall})) {
            if (std::unique_ptr<KalGeProfile> part = layer.split(ZyGePoint2d(0, barHigh), ZyGeVector2d(-1, 0))) {
                KalWallPlanMeasures::unite(within, *part);
            }
        }
        return within != nullptr ? within->area() : 0.0;
    };
    // What each block draws within the bar on the bar alone.
    const auto alone = [&](double angle, bool into) {
        KalCleanupScene cleanup;
        static_cast<void>(cleanup.wall(cleanup.layeredStyle(*row.bar), {row.barFrom, 0, 0}, {-row.barFrom, 0, 0}));
        const ZyDbObjectId style = cleanup.layeredStyle(kBlockOnItsFaceLayers);
        const ZyGePoint3d far = towardsAngle(angle, 3000.0);
        const ZyDbObjectId wall = into ? cleanup.wall(style, far, {0, 0, 0}) : cleanup.wall(style, {0, 0, 0}, far);
        cleanup.cleanup();
        return withinBar(cleanup, wall);
    };
    const double firstAlone = alone(row.firstAngle, row.firstInto);
    const double secondAlone = alone(row.secondAngle, row.secondInto);
    inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
        EXPECT_LE(withinBar(cleanup, walls[1]), firstAlone + 1.0) << "the first block within the bar";
        EXPECT_LE(withinBar(cleanup, walls[2]), secondAlone + 1.0) << "the second block within the bar";
    });
}

TEST(KalLayeredTee, ACavityWallBesideAStudNearlyInLineOnALongOffsetCavityBarMeetsTheBarAsAlone)
{
    // On an offset centred cavity bar from (1500,0) to (-1500,0), its layers from 57.5 below its line to 257.5 above,
    // a cavity wall drawn 3 m out of (0,0) at 20 degrees and a stud partition on its board drawn 3 m into (0,0) from
    // 24.25, back to back: the cavity wall draws the layers it draws on the bar alone, and as much within 200 mm2, in
    // every order of making. The two find each other's faces just behind the joint, within the bar's run, and the
    // cavity wall's faces leave the bar's only past its end; yet the joint squared the cavity wall because it left
    // the joint more than four degrees from the stud, and its layers then ran down across the bar to its far face,
    // drawing 7,923 mm2 more than alone. So too at 14 and 18.5 degrees (539 mm2 less).
    const BackToBackOnABar table[] = {{&kBlockCentredLayers, 1500.0, &kCavityLayers, 20.0, 3000.0, false,
                                       &kStudOnItsBoardLayers, 24.25, 3000.0, true},
                                      {&kBlockCentredLayers, 1500.0, &kCavityLayers, 14.0, 3000.0, false,
                                       &kStudOnItsBoardLayers, 18.5, 3000.0, true}};
    for (const BackToBackOnABar& row : table) {
        const auto [aloneCount, aloneArea] = drawnOnTheBarAlone(row, 0);
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            const auto [count, area] = drawnLayers(cleanup, walls[1]);
            EXPECT_EQ(count, aloneCount);
            EXPECT_NEAR(area, aloneArea, 200.0);
        });
    }
}

TEST(KalLayeredTee, AShortBlockBesideAStudNearlyInLineThatNeverClearsAnOffsetCavityBarEndsSquareAsAlone)
{
    // On an offset centred cavity bar from (1500,0) to (-1500,0), a block on its face drawn out of (0,0) at 14 degrees
    // for 1 m, whose far end still lies over the bar's upper face, and a stud partition on its board drawn 6 m into
    // (0,0) from 18 degrees, back to back: both draw as on the bar alone, with no hole, in every order of making. The
    // two leave the joint only four degrees apart, and the block was cut face by face: it drew three layers where it
    // draws two alone, 21,754 mm2 less than alone, and left 20,099 mm2 of its own strip undrawn.
    const BackToBackOnABar row{&kBlockCentredLayers,
                               1500.0,
                               &kBlockOnItsFaceLayers,
                               14.0,
                               1000.0,
                               false,
                               &kStudOnItsBoardLayers,
                               18.0,
                               6000.0,
                               true};
    expectBackToBackOnABarAsAloneInEveryOrder(row, 2);
}

TEST(KalLayeredTee, ACavityWallOnItsBrickMeetingAThirdBeyondABlockBarEndsSquareWithinTheBar)
{
    // On a block bar from (-L,0) to (L,0), a cavity wall on its brick drawn into (0,0) from 2.2 m out at -12 degrees
    // and a cavity wall drawn into (0,0) from 0.9 m out at -14. Cut face by face, a face of the first meets the
    // second's about 2.5 m behind the joint, beyond the bar's far face, and the first runs its layers back across the
    // bar to it: at L = 2000, where that meeting lies past the bar's end, it drew 576,215 mm2 where it draws 328,802
    // alone, 6,241 of it outside every wall; on the longer bars, where the meeting lies within the bar's run, 573,564
    // against 328,969, some 137,000 to 140,500 past the bar's far face. Squared, it draws no more than alone, with no
    // hole, in every order of making, however long the bar.
    for (const double barHalf : {2000.0, 2100.0, 3000.0}) {
        SCOPED_TRACE(barHalf);
        const BackToBackOnABar row{&kPlasteredBlockLayers,
                                   -barHalf,
                                   &kCavityOnItsBrickLayers,
                                   -12.0,
                                   2200.0,
                                   true,
                                   &kCavityLayers,
                                   -14.0,
                                   900.0,
                                   true};
        const double aloneArea = drawnOnTheBarAlone(row, 0).second;
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            EXPECT_LE(drawnLayers(cleanup, walls[1]).second, aloneArea + 1.0);
        });
    }
}

TEST(KalLayeredTee, AWallMitredFarBehindWithALongBarsFaceBesideAThirdEndsSquareAsAlone)
{
    // Beside a third wall on its side of the bar that cuts the bar's layers, a wall whose faces, cut face by face, are
    // mitred with the bar's far behind the joint ran its layers back across the whole bar and out beyond its far face:
    // - a cavity wall on its brick drawn into (0,0) from 1.5 m out at -12 degrees on a plastered block bar from
    //   (-3000,0) to (3000,0), beside a cavity wall drawn out of (0,0) at -19.5 for 1.5 m: 574,042 mm2 against 216,097
    //   alone, 353,444 past the bar's far face;
    // - a cavity wall on its brick drawn out of (0,0) at -179 degrees for 1.5 m on a stud partition from (-2000,0) to
    //   (2000,0), beside a cavity wall drawn into (0,0) from 1.5 m out at -171.5: 765,286 against 396,604 alone,
    //   354,028 past the far face in all.
    // Squared, each draws no more than alone, with no hole, in every order of making.
    const std::vector<BackToBackOnABar> rows{
        {&kPlasteredBlockLayers, -3000.0, &kCavityOnItsBrickLayers, -12.0, 1500.0, true, &kCavityLayers, -19.5, 1500.0,
         false},
        {&kStudLayers, -2000.0, &kCavityOnItsBrickLayers, -179.0, 1500.0, false, &kCavityLayers, -171.5, 1500.0, true}};
    for (const BackToBackOnABar& row : rows) {
        SCOPED_TRACE(row.firstAngle);
        const double aloneArea = drawnOnTheBarAlone(row, 0).second;
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            EXPECT_LE(drawnLayers(cleanup, walls[1]).second, aloneArea + 1.0);
        });
    }
}

TEST(KalLayeredTee, AWallMeetingNoneOfABarsFacesBesideAThirdStandsBeyondTheBarsFarFaceOnlyWithinItsOwnStrip)
{
    // Walls drawn below a bar running from (L,0) to (-L,0), whose far face is then its face at the top. Cut face by
    // face, every face of the first wall found the third's or none, none the bar's, and ran back from the wall's end
    // across the whole bar and out beyond its far face:
    // - on a centred cavity bar 3 m either side, a cavity wall on its brick drawn into (0,0) from 2.2 m out at -12
    //   degrees beside a cavity wall drawn out of (0,0) at -19.5 for 0.9 m: 362,627 mm2 drawn outside every wall,
    //   the first wall drawing 803,261;
    // - on one 2 m either side, the same walls at -16 and -22 degrees, both 1.5 m long: 422,281 outside;
    // - on a cavity bar 3 m either side, its layers above its baseline, a cavity wall drawn into (0,0) from 2.2 m out
    //   at -160 degrees beside a cavity wall on its brick drawn out of (0,0) at -166 for 0.9 m: 348,729 outside.
    // Squared across the bar, such a wall lies within its own strip, whose corner by the joint stands out beyond the
    // far face: that corner is drawn (55,774 mm2 of the first row), and nothing of any wall stands beyond the far face
    // outside the walls' strips, with no hole, in every order.
    const BackToBackOnABar table[] = {
        {&kCentredCavityLayers, 3000.0, &kCavityOnItsBrickLayers, -12.0, 2200.0, true, &kCavityLayers, -19.5, 900.0,
         false},
        {&kCentredCavityLayers, 2000.0, &kCavityOnItsBrickLayers, -16.0, 1500.0, true, &kCavityLayers, -22.0, 1500.0,
         false},
        {&kCavityLayers, 3000.0, &kCavityLayers, -160.0, 2200.0, true, &kCavityOnItsBrickLayers, -166.0, 900.0, false}};
    // The strip a wall of the given layers covers, drawn into or out of (0,0) from its far end.
    const auto stripOf = [](const std::vector<KalCleanupScene::Layer>& layers, double angle, double length, bool into) {
        double low = std::numeric_limits<double>::max();
        double high = std::numeric_limits<double>::lowest();
        for (const KalCleanupScene::Layer& layer : layers) {
            low = std::min(low, layer.edgeOffset);
            high = std::max(high, layer.edgeOffset + layer.width);
        }
        const ZyGePoint3d far = towardsAngle(angle, length);
        return into ? KalWallPlanMeasures::strip(far, {0, 0, 0}, low, high)
                    : KalWallPlanMeasures::strip({0, 0, 0}, far, low, high);
    };
    for (const BackToBackOnABar& row : table) {
        // Drawn towards -x, the bar has its layers' left on -y.
        double farFace = -std::numeric_limits<double>::max();
        for (const KalCleanupScene::Layer& layer : *row.bar) {
            farFace = std::max(farFace, -layer.edgeOffset);
        }
        std::unique_ptr<KalGeProfile> strips;
        const std::array<KalGeProfile, 2> own = {
            stripOf(*row.firstLayers, row.firstAngle, row.firstLength, row.firstInto),
            stripOf(*row.secondLayers, row.secondAngle, row.secondLength, row.secondInto)};
        for (const KalGeProfile& strip : own) {
            KalWallPlanMeasures::unite(strips, strip);
        }
        const KalGeProfile beyondFarFace =
            polygon({{-4000, farFace}, {4000, farFace}, {4000, farFace + 4000}, {-4000, farFace + 4000}});
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            Hosk::ErrorStatus status = Hosk::eOk;
            const std::unique_ptr<KalGeProfile> beyond =
                united->intersectWith(beyondFarFace, KalWallPlanMeasures::kUnionTolerance, &status);
            const std::unique_ptr<KalGeProfile> outsideStrips =
                beyond != nullptr ? beyond->subtractProfile(*strips, KalWallPlanMeasures::kUnionTolerance, &status)
                                  : nullptr;
            EXPECT_NEAR(outsideStrips != nullptr ? outsideStrips->area() : 0.0, 0.0, 1.0);
            for (const KalGeProfile& strip : own) {
                const std::unique_ptr<KalGeProfile> standingOut =
                    strip.intersectWith(beyondFarFace, KalWallPlanMeasures::kUnionTolerance, &status);
                const std::unique_ptr<KalGeProfile> undrawn =
                    standingOut != nullptr
                        ? standingOut->subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance, &status)
                        : nullptr;
                EXPECT_NEAR(undrawn != nullptr ? undrawn->area() : 0.0, 0.0, 1.0);
            }
            EXPECT_EQ(status, Hosk::eOk);
        });
    }
}

TEST(KalLayeredTee, AWallBesideAThirdLyingAlongAStudBarTheOtherWayEndsOnTheBarAsAlone)
{
    // On a stud partition from (-3000,0) to (3000,0), a block on its face drawn into (0,0) from 2.2 m out at -171.5
    // degrees, its layers below its line, beside a cavity wall drawn out of (0,0) at -179 for 0.9 m, lying along the
    // partition and across it with its layers above its line. Cut face by face, the block was mitred with the
    // partition's boards some 1.2 m behind its end, and a face of it met the cavity wall's about 2.5 m behind, beyond
    // the partition's far face: it ran its layers back across the partition, drawing 772,561 mm2 where it draws
    // 491,294 alone, and 171,375 of the plan lay outside every wall. Now it ends on the partition as alone, with no
    // hole, in every order of making; and with the two walls drawn the other way above the partition, nothing lies
    // outside every wall.
    expectBackToBackOnABarAsAloneInEveryOrder(
        {&kStudLayers, -3000.0, &kBlockOnItsFaceLayers, -171.5, 2200.0, true, &kCavityLayers, -179.0, 900.0, false}, 1);
    const BackToBackOnABar above[] = {
        {&kStudLayers, -3000.0, &kBlockOnItsFaceLayers, 171.5, 2200.0, false, &kCavityLayers, 179.0, 900.0, true}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(above);
}

TEST(KalLayeredTee, AWallRisingSteeplyFromAStudBarBesideAThirdAlongItEndsOnTheBarsFaceAsAlone)
{
    // On a stud partition from (-3000,0) to (3000,0), a cavity wall on its brick drawn into (0,0) from 3 m out at
    // -150 degrees, beside another drawn out of (0,0) at -190 that lies along the partition on its other side. The
    // first wall rises 30 degrees from the partition: alone it ends on the partition's face, each layer cut along it,
    // some 1,007,000 mm2 of its 315 mm strip (its baseline 2.9 m long to the face, its other face 3.45 m). Ended
    // square at the joint instead, its end touched the partition at one corner only, leaving a wedge of 57,318 open
    // between them, and it drew 943,376.
    expectBackToBackOnABarAsAloneInEveryOrder({&kStudLayers, -3000.0, &kCavityOnItsBrickLayers, -150.0, 3000.0, true,
                                               &kCavityOnItsBrickLayers, -190.0, 3000.0, false},
                                              1);
}

TEST(KalLayeredTee, ABlockOnItsFaceBackToBackWithAStudOnALongCentredCavityBarStaysOutOfTheBar)
{
    // On a centred cavity bar from (-6000,0) to (6000,0), a block on its face drawn out of (0,0) at 14 degrees for 6 m
    // and a stud on its board drawn into (0,0) from 1 m out at 15.5. Cut face by face, only the inner face of each
    // wall's plaster meets the other's beyond the bar's far face, and the ground there takes that sliver: the block
    // ends on the bar's face, drawing 1,113,297 mm2 against 1,125,086 alone. Squared, it was drawn through the bar,
    // 1,234,723 of it, cutting 124,504 of the bar's layers away from the rest.
    const BackToBackOnABar row{&kCentredCavityLayers,
                               -6000.0,
                               &kBlockOnItsFaceLayers,
                               14.0,
                               6000.0,
                               false,
                               &kStudOnItsBoardLayers,
                               15.5,
                               1000.0,
                               true};
    const double aloneArea = drawnOnTheBarAlone(row, 0).second;
    inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
        EXPECT_LE(drawnLayers(cleanup, walls[1]).second, aloneArea + 1.0);
    });
}

TEST(KalLayeredTee, ABlockStrongerThanAStudBarBesideACavityWallNearlyInLineEndsSquareWithoutAHole)
{
    // On a stud partition from (-1300,0) to (1300,0), a block on its face drawn into (0,0) from 1.5 m out at -12
    // degrees and a cavity wall drawn out of (0,0) at -16.5 for 1.5 m: the block's strongest layer beats every layer of
    // the partition. Cut face by face, the block drew 176,954 mm2 where it draws 258,825 alone and left a hole of 595
    // mm2 at the joint; squared, it draws within 2,000 mm2 of alone, with no hole, in every order of making.
    const BackToBackOnABar row{
        &kStudLayers, -1300.0, &kBlockOnItsFaceLayers, -12.0, 1500.0, true, &kCavityLayers, -16.5, 1500.0, false};
    const double aloneArea = drawnOnTheBarAlone(row, 0).second;
    inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
        const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
        ASSERT_NE(united, nullptr);
        expectNoHole(*united);
        EXPECT_NEAR(drawnLayers(cleanup, walls[1]).second, aloneArea, 2000.0);
    });
}

TEST(KalLayeredTee, BesideAWallEndingFarBehindOneLyingSteeplyAcrossAShortPartitionEndSquare)
{
    // A stud partition drawn half a millimetre inside its top face from (600,0) to (-600,0), a cavity wall drawn out
    // of (0,0) at 15 degrees to 450 along it, whose layers lie across the partition as far as the wall's far end,
    // which stands clear of the partition's face short of its end, and a cavity wall on its brick, 6 m long, drawn
    // into (0,0) from 18 degrees, whose faces would reach the partition's faces only past the partition's far end:
    // both end square at the joint, each drawing the layers it draws on the partition alone and no more than its own
    // strip, with no hole, in any order. Cut face by face, the two were mitred with each other nearly in line, both
    // running their layers some 4 m back through the joint round a hole of 473,548 mm2. So too at 12 and 15 degrees to
    // 500 along the partition (463,862 mm2), and on a partition along its stud under its board 0.45 m either side at
    // 15 and 18 degrees to 350 along it (449,199 mm2). So too where the long wall, at 21 degrees, would end on the
    // partition's face more than its width behind the joint within the partition, running its layers back along it:
    // beside a cavity wall at 18 degrees to 450 along the partition (483,469 mm2 of holes, 796,859 outside every
    // wall), and on a stud partition on its board beside one at 20 degrees to 300 along it, with the long wall from 23
    // (a hole of 5,125 mm2, its plaster run back under the partition's board).
    const auto longerAt = [](double angle) { return 1.0 / std::cos(angle * std::numbers::pi / 180.0); };
    const BackToBackOnABar table[] = {{&kStudJustInsideItsFaceLayers, 600.0, &kCavityLayers, 15.0,
                                       450.0 * longerAt(15.0), false, &kCavityOnItsBrickLayers, 18.0, 6000.0, true},
                                      {&kStudJustInsideItsFaceLayers, 600.0, &kCavityLayers, 12.0,
                                       500.0 * longerAt(12.0), false, &kCavityOnItsBrickLayers, 15.0, 6000.0, true},
                                      {&kStudUnderItsBoardLayers, 450.0, &kCavityLayers, 15.0, 350.0 * longerAt(15.0),
                                       false, &kCavityOnItsBrickLayers, 18.0, 6000.0, true},
                                      {&kStudJustInsideItsFaceLayers, 600.0, &kCavityLayers, 18.0,
                                       450.0 * longerAt(18.0), false, &kCavityOnItsBrickLayers, 21.0, 6000.0, true},
                                      {&kStudOnItsBoardLayers, 600.0, &kCavityLayers, 20.0, 300.0 * longerAt(20.0),
                                       false, &kCavityOnItsBrickLayers, 23.0, 6000.0, true}};
    expectSquaredBackToBackOnABarInEveryOrder(table);
}

// A row's bar and two walls with a fourth wall drawn out of the joint, and where given a fifth.
struct WithAFourthWall {
    BackToBackOnABar row;
    const std::vector<KalCleanupScene::Layer>* fourthLayers;
    double fourthAngle;
    double fourthLength;
    const std::vector<KalCleanupScene::Layer>* fifthLayers = nullptr;
    double fifthAngle = 0.0;
    double fifthLength = 0.0;
};

// In every order of making the bar and the two walls, with the fourth wall, and the fifth, made first or last, the
// joint leaves no hole, and each of the two walls draws the layers it draws on the bar alone, and no more than its
// own strip.
void expectTwoWallsAsWithoutTheFourthInEveryOrder(std::span<const WithAFourthWall> table)
{
    constexpr double kCavityWidth = 315.0;
    for (const WithAFourthWall& fourth : table) {
        const BackToBackOnABar& row = fourth.row;
        const std::size_t lone[] = {drawnOnTheBarAlone(row, 0).first, drawnOnTheBarAlone(row, 1).first};
        std::array<std::size_t, 3> order{0, 1, 2};
        do {
            for (const bool fourthFirst : {true, false}) {
                SCOPED_TRACE(testing::Message() << "walls at " << row.firstAngle << " and " << row.secondAngle
                                                << ", the fourth at " << fourth.fourthAngle << ", the fifth at "
                                                << fourth.fifthAngle << (fourthFirst ? ", made first" : ", made last")
                                                << ", the others in the order " << order[0] << order[1] << order[2]);
                KalCleanupScene cleanup;
                const auto makeFourth = [&] {
                    return cleanup.wall(cleanup.layeredStyle(*fourth.fourthLayers), {0, 0, 0},
                                        towardsAngle(fourth.fourthAngle, fourth.fourthLength));
                };
                const auto makeFifth = [&] {
                    return fourth.fifthLayers == nullptr
                               ? ZyDbObjectId()
                               : cleanup.wall(cleanup.layeredStyle(*fourth.fifthLayers), {0, 0, 0},
                                              towardsAngle(fourth.fifthAngle, fourth.fifthLength));
                };
                const ZyDbObjectId first = fourthFirst ? makeFourth() : ZyDbObjectId();
                const ZyDbObjectId firstFifth = fourthFirst ? makeFifth() : ZyDbObjectId();
                const std::array<ZyDbObjectId, 3> walls = makeBackToBackOnABar(cleanup, row, order);
                const ZyDbObjectId fourthWall = fourthFirst ? first : makeFourth();
                const ZyDbObjectId fifthWall = fourthFirst ? firstFifth : makeFifth();
                cleanup.cleanup();
                std::vector<ZyDbObjectId> all{walls.begin(), walls.end()};
                all.push_back(fourthWall);
                if (!fifthWall.isNull()) {
                    all.push_back(fifthWall);
                }
                const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, all);
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
                for (std::size_t index = 0; index < std::size(lone); ++index) {
                    SCOPED_TRACE(testing::Message() << "wall " << index + 1);
                    const auto [count, area] = drawnLayers(cleanup, walls[index + 1]);
                    EXPECT_EQ(count, lone[index]);
                    EXPECT_LE(area, (index == 0 ? row.firstLength : row.secondLength) * kCavityWidth + 1.0);
                }
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(KalLayeredTee, AWallEndingAloneOnAShortPartitionsOtherFaceLeavesTwoWallsAsWithoutIt)
{
    // The joint of a cavity wall drawn out of (0,0) at 15 degrees to 450 along a stud partition drawn half a
    // millimetre inside its top face from (600,0) to (-600,0), and a cavity wall on its brick, 6 m long, drawn into
    // (0,0) from 18 degrees, with a stud partition 1.5 m long drawn out of (0,0) downwards, square to the first, or at
    // -120 degrees: the partition lies between the two walls and the one below, and the two end square at the joint
    // as they do without it, with no hole, whether the wall below is made first or last, while it meets the partition
    // as a tee. With the wall below counted among them, no rule took the two walls, which were mitred with each other
    // nearly in line and ran their layers some 4 m back through the joint round a hole of 421,601 mm2.
    // Nor does the wall below take its partners in the walls across so short a partition, which meets it as a tee: a
    // short cavity wall on its brick drawn out of (0,0) at 11 degrees to 500 along a stud partition on its board from
    // (600,0) to (-600,0), beside a long one drawn into (0,0) from 13 degrees, with a stud partition on its board
    // drawn out of (0,0) at -120 degrees, had the short wall's brick mitred back across the partition to the wall
    // below round a hole of 45,058 mm2, the partition running on whole between them. The bar lies between the wall
    // below and the walls across it however long it is: on such a partition 1 m either side the short wall's layers
    // stopped short of the joint round a hole of 97,979 mm2. So too on a cavity wall from (3000,0) to (-3000,0), with
    // a cavity wall on its brick 1 m long drawn into (0,0) from 150 degrees, a stud partition on its board 3 m long
    // drawn out of (0,0) at 145 degrees and a stud partition 3 m long drawn out of (0,0) at -45 degrees: the short
    // wall's brick was drawn as a thin line from the cavity wall's face across it to the partition below, round a hole
    // of 208,092 mm2; and so with the partition below drawn at -80 degrees, whose strip the short wall's strip,
    // hanging over the cavity wall's face by the joint, overlaps only at a corner by the joint's point, where the
    // brick's line ran to the partition round a hole of 103,296 mm2. Nor does the wall below give way to a wall
    // across whose layers hang over the partition's face into its corner: on a stud partition on its board from
    // (300,0) to (-300,0), with a cavity wall drawn out of (0,0) at 45 degrees to 300.5 along it, a cavity wall on its
    // brick drawn into (0,0) from 48 degrees and a plastered block drawn out of (0,0) at -90 degrees, the block made
    // after the long wall stopped on the long wall's end and the long wall on the block's face, round a hole of
    // 4,504 mm2. Yet the wall below counts where the partition is
    // short for the walls: on a stud partition from (1200,0) to (-1200,0), with cavity walls drawn out of (0,0) at 25
    // and 33 degrees, 2500 and 1200 long, and a cavity wall drawn out of (0,0) at -8 degrees, 2500 long, only the wall
    // below leaves the partition so shallowly that its faces find the partition's past its end. Left out of that count,
    // the two walls were not squared, and ran their layers some 1.5 m back through the joint and the partition, 89,533
    // to 128,683 mm2 past its far face, round a hole of 2,413 mm2.
    const auto longerAt = [](double angle) { return 1.0 / std::cos(angle * std::numbers::pi / 180.0); };
    const BackToBackOnABar onAPartition{
        &kStudJustInsideItsFaceLayers, 600.0, &kCavityLayers, 15.0, 450.0 * longerAt(15.0), false,
        &kCavityOnItsBrickLayers,      18.0,  6000.0,         true};
    const WithAFourthWall table[] = {
        {onAPartition, &kStudLayers, -90.0, 1500.0},
        {onAPartition, &kStudLayers, -120.0, 1500.0},
        {{&kStudOnItsBoardLayers, 600.0, &kCavityOnItsBrickLayers, 11.0, 500.0 * longerAt(11.0), false,
          &kCavityOnItsBrickLayers, 13.0, 6000.0, true},
         &kStudOnItsBoardLayers,
         -120.0,
         1500.0},
        {{&kStudOnItsBoardLayers, 1000.0, &kCavityOnItsBrickLayers, 11.0, 500.0 * longerAt(11.0), false,
          &kCavityOnItsBrickLayers, 13.0, 6000.0, true},
         &kStudOnItsBoardLayers,
         -120.0,
         1500.0},
        {{&kCavityLayers, 3000.0, &kCavityOnItsBrickLayers, 150.0, 1000.0, true, &kStudOnItsBoardLayers, 145.0, 3000.0,
          false},
         &kStudLayers,
         -45.0,
         3000.0},
        {{&kCavityLayers, 3000.0, &kCavityOnItsBrickLayers, 150.0, 1000.0, true, &kStudOnItsBoardLayers, 145.0, 3000.0,
          false},
         &kStudLayers,
         -80.0,
         3000.0},
        {{&kStudOnItsBoardLayers, 300.0, &kCavityLayers, 45.0, 300.5 * longerAt(45.0), false, &kCavityOnItsBrickLayers,
          48.0, 6000.0, true},
         &kPlasteredBlockLayers,
         -90.0,
         1500.0},
        {{&kStudLayers, 1200.0, &kCavityLayers, 25.0, 2500.0, false, &kCavityLayers, 33.0, 1200.0, false},
         &kCavityLayers,
         -8.0,
         2500.0}};
    expectTwoWallsAsWithoutTheFourthInEveryOrder(table);
}

TEST(KalLayeredTee, AWallRisingFromAShortPartitionBesideTwoAlongItLeavesThemAsWithoutIt)
{
    // The joint of a cavity wall drawn out of (0,0) at 15 degrees to 450 along a stud partition drawn half a
    // millimetre inside its top face from (600,0) to (-600,0), and a cavity wall on its brick, 6 m long, drawn into
    // (0,0) from 18 degrees, with a stud partition 1.5 m long drawn out of (0,0) on the same face at 90 to 160
    // degrees, or a plastered block or a cavity wall at 120: the two end square at the joint as they do without it,
    // with no hole, whether the fourth is made first or last, while the fourth meets the partition as a tee. With
    // the fourth counted among them no rule squared the two, which were mitred with each other nearly in line and ran
    // their layers some 4 m back through the joint round a hole of 473,449 mm2 (415,469 beside the block, 10,836
    // beside the cavity wall). Where the fourth lies over a squared wall's layers, the squared wall gives way to the
    // fourth's layers of its own priority and the fourth not to its: a cavity wall at 120 degrees beside cavity walls
    // at 12 and 15 degrees on a stud partition on its board 450 either side, the one drawn out of (0,0) to 450 along
    // it, the other 6 m long drawn into (0,0), left holes of 31,031 mm2 where each gave way to the other.
    const auto longerAt = [](double angle) { return 1.0 / std::cos(angle * std::numbers::pi / 180.0); };
    const BackToBackOnABar onAPartition{
        &kStudJustInsideItsFaceLayers, 600.0, &kCavityLayers, 15.0, 450.0 * longerAt(15.0), false,
        &kCavityOnItsBrickLayers,      18.0,  6000.0,         true};
    const WithAFourthWall table[] = {{onAPartition, &kStudLayers, 90.0, 1500.0},
                                     {onAPartition, &kStudLayers, 120.0, 1500.0},
                                     {onAPartition, &kStudLayers, 160.0, 1500.0},
                                     {onAPartition, &kPlasteredBlockLayers, 120.0, 1500.0},
                                     {onAPartition, &kCavityLayers, 120.0, 1500.0},
                                     {{&kStudOnItsBoardLayers, 450.0, &kCavityLayers, 12.0, 450.0 * longerAt(12.0),
                                       false, &kCavityLayers, 15.0, 6000.0, true},
                                      &kCavityLayers,
                                      120.0,
                                      1500.0}};
    expectTwoWallsAsWithoutTheFourthInEveryOrder(table);
}

TEST(KalLayeredTee, TwoWallsRisingFromAShortPartitionBesideTwoAlongItLeaveThemAsWithoutThem)
{
    // The joint of the partition and the two walls along it above, with the stud partition 1.5 m long drawn out of
    // (0,0) at 120 degrees and a fifth stud partition as long drawn out of (0,0) at 90 or 150 degrees on the same face,
    // or at -90 or -120 on the other: the two end square at the joint as they do without them, with no hole. On the
    // same face, only the steepest of the two was cleaned with the partition as at a tee, and the joint of the rest
    // squared none of the three; on the other face, the fifth was the steepest, which meets the partition alone beyond
    // it and was passed over. Either way the two walls along the partition were mitred with each other nearly in
    // line and ran their layers some 4 m back through the joint round a hole of 421,502 to 473,440 mm2.
    const auto longerAt = [](double angle) { return 1.0 / std::cos(angle * std::numbers::pi / 180.0); };
    const BackToBackOnABar onAPartition{
        &kStudJustInsideItsFaceLayers, 600.0, &kCavityLayers, 15.0, 450.0 * longerAt(15.0), false,
        &kCavityOnItsBrickLayers,      18.0,  6000.0,         true};
    const WithAFourthWall table[] = {{onAPartition, &kStudLayers, 120.0, 1500.0, &kStudLayers, 90.0, 1500.0},
                                     {onAPartition, &kStudLayers, 120.0, 1500.0, &kStudLayers, 150.0, 1500.0},
                                     {onAPartition, &kStudLayers, 120.0, 1500.0, &kStudLayers, -90.0, 1500.0},
                                     {onAPartition, &kStudLayers, 120.0, 1500.0, &kStudLayers, -120.0, 1500.0}};
    expectTwoWallsAsWithoutTheFourthInEveryOrder(table);
}

TEST(KalLayeredTee, EightWallsRisingAlikeFromAPartitionAreCleanedUpPromptly)
{
    // A stud partition from (3000,0) to (-3000,0), with eight walls 3 m long drawn out of (0,0), each two of them a
    // few thousandths of a degree apart, as a wall drawn again over itself may leave them, all rising alike from the
    // partition: stud partitions at 10, 170, -10 and -170 degrees and again 0.003 degrees nearer the partition, or
    // cavity walls at 90 and -90 degrees and 0.005 and 0.01 degrees either side of 90 and 0.005 either side of -90.
    // Every wall was tried in turn as meeting the partition as at a tee, and beside each, the rest the same way in
    // turn, some twenty thousand cleanups of the joint: 7.9 and 6.2 seconds for the one joint, now some 0.02.
    const std::vector<std::pair<const std::vector<KalCleanupScene::Layer>*, std::vector<double>>> table{
        {&kStudLayers, {10, 170, -10, -170, 10.003, 169.997, -10.003, -169.997}},
        {&kCavityLayers, {90, 89.995, 90.005, 89.99, 90.01, -90, -89.995, -90.005}}};
    for (const auto& [layers, angles] : table) {
        SCOPED_TRACE(testing::Message() << "walls from " << angles.front() << " degrees");
        KalCleanupScene cleanup;
        std::vector<ZyDbObjectId> ids{cleanup.wall(cleanup.layeredStyle(kStudLayers), {3000, 0, 0}, {-3000, 0, 0})};
        const ZyDbObjectId style = cleanup.layeredStyle(*layers);
        for (const double angle : angles) {
            ids.push_back(cleanup.wall(style, {0, 0, 0}, towardsAngle(angle, 3000.0)));
        }
        const auto start = std::chrono::steady_clock::now();
        cleanup.cleanup();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        constexpr double kPromptly = 2.0;
        EXPECT_LT(taken.count(), kPromptly);
    }
}

TEST(KalLayeredTee, AWallAloneNearlyAlongAPartitionsOtherFaceBesideTwoSquaredOnItMeetsItAsAlone)
{
    // A cavity wall from (3000,0) to (-3000,0), with stud partitions drawn into (0,0) from 135 and 138 degrees, 2500
    // and 1200 long, and a cavity wall on its brick drawn into (0,0) from -177 degrees, 2500 long, on the other face:
    // the partitions end square on the wall's face, and the lone wall ends as it does on the wall alone, drawing the
    // layers it draws there and as much, with no hole, in every order of making. Left out of the rules that square
    // walls on a bar, it was cut face by face beside the squared partitions, and its brick found only the bar's face
    // some 1.9 m along it: 887,032 mm2 drawn where it draws 787,500 alone, 100,236 outside every wall.
    KalCleanupScene alone;
    const ZyDbObjectId cavity = alone.layeredStyle(kCavityLayers);
    static_cast<void>(alone.wall(cavity, {3000, 0, 0}, {-3000, 0, 0}));
    const ZyDbObjectId onItsBrick = alone.layeredStyle(kCavityOnItsBrickLayers);
    const ZyDbObjectId lone = alone.wall(onItsBrick, towardsAngle(-177.0, 2500.0), {0, 0, 0});
    alone.cleanup();
    const auto [aloneCount, aloneArea] = drawnLayers(alone, lone);
    std::array<std::size_t, 4> order{0, 1, 2, 3};
    do {
        SCOPED_TRACE(testing::Message() << "made in the order " << order[0] << order[1] << order[2] << order[3]);
        KalCleanupScene cleanup;
        const ZyDbObjectId bar = cleanup.layeredStyle(kCavityLayers);
        const ZyDbObjectId stud = cleanup.layeredStyle(kStudLayers);
        const ZyDbObjectId brick = cleanup.layeredStyle(kCavityOnItsBrickLayers);
        const std::array<std::function<ZyDbObjectId()>, 4> make{
            [&] {
                return cleanup.wall(bar, {3000, 0, 0}, {-3000, 0, 0});
            },
            [&] {
                return cleanup.wall(stud, towardsAngle(135.0, 2500.0), {0, 0, 0});
            },
            [&] {
                return cleanup.wall(stud, towardsAngle(138.0, 1200.0), {0, 0, 0});
            },
            [&] {
                return cleanup.wall(brick, towardsAngle(-177.0, 2500.0), {0, 0, 0});
            }};
        std::array<ZyDbObjectId, 4> walls;
        for (const std::size_t index : order) {
            walls[index] = make[index]();
        }
        cleanup.cleanup();
        const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
        ASSERT_NE(united, nullptr);
        expectNoHole(*united);
        const auto [count, area] = drawnLayers(cleanup, walls[3]);
        EXPECT_EQ(count, aloneCount);
        EXPECT_NEAR(area, aloneArea, 1.0);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(KalLayeredTee, AShortWallEndingWithinAPartitionItsLayersTowardsTheFarFaceEndsSquareBesideALongOne)
{
    // A stud partition drawn half a millimetre inside its top face from (600,0) to (-600,0), a cavity wall drawn out of
    // (0,0) at 12 degrees to 450 along the partition, its far end within the partition and its layers hanging towards
    // the partition's far face, and a cavity wall on its brick, 6 m long, drawn into (0,0) from 15 degrees: both end
    // square at the joint, each drawing what it draws on the partition alone and no more than its own strip, with no
    // hole, in any order. Cut face by face, the two were mitred with each other nearly in line, both running their
    // layers some 4 m back through the joint round a hole of 463,862 mm2. So too with the long wall from 16 degrees
    // beside the short one to 400 long (536,353 mm2 outside every wall), and on a partition along its stud under its
    // board with the walls at 15 and 18 degrees to 300 along it (a hole of 466,401 mm2).
    const auto longerAt = [](double angle) { return 1.0 / std::cos(angle * std::numbers::pi / 180.0); };
    const BackToBackOnABar table[] = {{&kStudJustInsideItsFaceLayers, 600.0, &kCavityLayers, 12.0,
                                       450.0 * longerAt(12.0), false, &kCavityOnItsBrickLayers, 15.0, 6000.0, true},
                                      {&kStudJustInsideItsFaceLayers, 600.0, &kCavityLayers, 12.0, 400.0, false,
                                       &kCavityOnItsBrickLayers, 16.0, 6000.0, true},
                                      {&kStudUnderItsBoardLayers, 600.0, &kCavityLayers, 15.0, 300.0 * longerAt(15.0),
                                       false, &kCavityOnItsBrickLayers, 18.0, 6000.0, true}};
    expectSquaredBackToBackOnABarInEveryOrder(table);
}

TEST(KalLayeredTee, AShortWallSquaredBesideALongOneBackToBackAlongAPartitionStandsOnItsOwnStrip)
{
    // A cavity wall 1 m long drawn into (0,0) from 4.5 or 4 degrees, back to back with a cavity wall on its brick 6 m
    // long drawn out of (0,0) at 3 degrees, on a stud partition 6 m either side drawn just inside its face: the joint
    // squares both walls, and the short one ends square as it does on the partition alone, drawing every layer it
    // draws there and as much, with no hole, in every order of making. Ended on the partition's face first, it ran its
    // layers 3.6 m back along the partition, drawing 991,573 mm2 on its 315,000 mm2 strip.
    const BackToBackOnABar table[] = {{&kStudJustInsideItsFaceLayers, -6000.0, &kCavityLayers, 4.5, 1000.0, true,
                                       &kCavityOnItsBrickLayers, 3.0, 6000.0, false},
                                      {&kStudJustInsideItsFaceLayers, -6000.0, &kCavityLayers, 4.0, 1000.0, true,
                                       &kCavityOnItsBrickLayers, 3.0, 6000.0, false}};
    for (const BackToBackOnABar& row : table) {
        expectBackToBackOnABarAsAloneInEveryOrder(row, 1);
    }
}

TEST(KalLayeredTee, OfTwoWallsBackToBackOnAShortPartitionTheOneLyingAcrossItPastItsEndMeetsItAsAlone)
{
    // A cavity wall on its brick, 6 m long, drawn out of (0,0) at 3 degrees, whose layers lie across a stud partition
    // 1.5 or 2.5 m either side and reach its faces only past the partition's end, short of the wall's own, and a
    // cavity wall 1 m long drawn into (0,0) from 6 degrees back to back with it: each ends square at the joint as it
    // does on the partition alone, drawing every layer it draws there and as much, with no hole, in every order of
    // making. Cut face by face, the two were mitred with each other far behind the joint, beyond the partition's end,
    // round a hole of 409,041 mm2. On a stud along its top board under the board, where the long wall alone runs its
    // layers beneath the partition, the short wall still ends square as alone, with no hole.
    for (const double barFrom : {-1500.0, -2500.0}) {
        expectBackToBackOnABarAsAloneInEveryOrder({&kStudOnItsBoardLayers, barFrom, &kCavityOnItsBrickLayers, 3.0,
                                                   6000.0, false, &kCavityLayers, 6.0, 1000.0, true},
                                                  2);
    }
    for (const double barFrom : {-1500.0, -2500.0}) {
        expectBackToBackOnABarAsAloneInEveryOrder({&kStudUnderItsBoardLayers, barFrom, &kCavityLayers, 6.0, 1000.0,
                                                   true, &kCavityOnItsBrickLayers, 3.0, 6000.0, false},
                                                  1);
    }
}

TEST(KalLayeredTee, AWallLyingAcrossAPartitionDrawnInsideItsFaceKeepsItsLayersBeneathItBesideAnotherSquared)
{
    // The same two walls on a stud partition drawn along the stud under its top board or half a millimetre inside
    // that board's face, or on a block drawn under its plaster, 1.5 or 2.5 m either side: both end square at the
    // joint, and the long wall keeps the layers it hangs beneath the partition from the joint to the partition's end,
    // as it does on the partition alone. It lost them there, 280,540 mm2 on the stud under its board 1.5 m either side,
    // taken for a wall standing out of the partition beside the short one.
    for (const std::vector<KalCleanupScene::Layer>* bar :
         {&kStudUnderItsBoardLayers, &kStudJustInsideItsFaceLayers, &kBlockUnderItsPlasterLayers}) {
        for (const double barFrom : {-1500.0, -2500.0}) {
            expectBackToBackOnABarAsAloneInEveryOrder(
                {bar, barFrom, &kCavityOnItsBrickLayers, 3.0, 6000.0, false, &kCavityLayers, 6.0, 1000.0, true}, 2);
        }
    }
}

TEST(KalLayeredTee, AShortWallLyingAcrossAShorterPartitionPastItsEndMeetsItAsAlone)
{
    // A stud partition drawn half a millimetre inside its face from (600,0) to (-600,0), a cavity wall 1 m long drawn
    // out of (0,0) at 5 degrees, whose layers lie across the partition and past its end without coming clear of its
    // face, and a cavity wall on its brick 6 m long drawn into (0,0) from 8 degrees: the two end on the partition with
    // no hole and nothing outside every wall. Cut face by face, the two were mitred with each other some 4 m behind
    // the joint round a hole of 422,883 mm2. So too where the short wall passes the partition's end by less than it
    // is wide, as 0.8 m long, or on a partition along its stud under its board, 0.3 m either side, 0.45 m long; and
    // where the other wall is short too, passing the partition's end without coming clear of its face either: 0.7 m
    // long beside the first, or 0.4 m long from 4 degrees beside a wall 1 m long at 1 degree on the partition along
    // its stud. So too where the short wall ends exactly at the partition's end, at (600,0) along it, or just short of
    // it, at 599.9 along it, or 299 along the partition 0.3 m either side, whose piece beyond the joint then lies
    // wholly within the two walls. So too where the wall's baseline ends short of the partition's end but the corner
    // of its end on its layers' side comes out past it: a cavity wall at 1 degree to x = 599 beside a cavity wall 6 m
    // long drawn in from 4 degrees, on a partition of a 200 stud along the stud under its board from (-600,0) to
    // (600,0). Refused there, both walls ran their layers back along the partition, 564,115 mm2 outside every wall.
    // A wall at 5 degrees to the partition is this much longer than its run along it.
    const double longerAtFive = 1.0 / std::cos(5.0 * std::numbers::pi / 180.0);
    const BackToBackOnABar table[] = {{&kStudJustInsideItsFaceLayers, 600.0, &kCavityLayers, 5.0, 1000.0, false,
                                       &kCavityOnItsBrickLayers, 8.0, 6000.0, true},
                                      {&kStudJustInsideItsFaceLayers, 600.0, &kCavityLayers, 5.0, 800.0, false,
                                       &kCavityOnItsBrickLayers, 8.0, 6000.0, true},
                                      {&kStudUnderItsBoardLayers, 300.0, &kCavityLayers, 4.0, 450.0, false,
                                       &kCavityOnItsBrickLayers, 7.0, 6000.0, true},
                                      {&kStudJustInsideItsFaceLayers, 600.0, &kCavityLayers, 5.0, 1000.0, false,
                                       &kCavityOnItsBrickLayers, 8.0, 700.0, true},
                                      {&kStudUnderItsBoardLayers, 300.0, &kCavityLayers, 1.0, 1000.0, false,
                                       &kCavityOnItsBrickLayers, 4.0, 400.0, true},
                                      {&kStudJustInsideItsFaceLayers, 600.0, &kCavityLayers, 5.0, 600.0 * longerAtFive,
                                       false, &kCavityOnItsBrickLayers, 8.0, 6000.0, true},
                                      {&kStudJustInsideItsFaceLayers, 600.0, &kCavityLayers, 5.0, 599.9 * longerAtFive,
                                       false, &kCavityOnItsBrickLayers, 8.0, 6000.0, true},
                                      {&kStudJustInsideItsFaceLayers, 300.0, &kCavityLayers, 5.0, 299.0 * longerAtFive,
                                       false, &kCavityOnItsBrickLayers, 8.0, 6000.0, true},
                                      {&kWideStudUnderItsBoardLayers, -600.0, &kCavityLayers, 1.0,
                                       599.0 / std::cos(std::numbers::pi / 180.0), false, &kCavityLayers, 4.0, 6000.0,
                                       true}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, TwoWallsBackToBackRisingSteeplyAtAShortPartitionsEndEndSquare)
{
    // A stud partition 0.6 m either side, a cavity wall drawn out of (0,0) at 10 or 20 degrees to 599.4 along it, its
    // layers lying across the partition's piece beyond the joint as far as the partition's end, and a cavity wall on
    // its brick, 6 m long, drawn into (0,0) from 3 degrees steeper, whose faces would reach the partition's face only
    // past its far end, behind the joint: both end square at the joint, the first drawing every layer it draws on the
    // partition alone, with no hole and nothing outside every wall in any order, the partition drawn either way. Cut
    // face by face, the two were mitred with each other some 4 m behind the joint round a hole of 421,117 mm2 at 10
    // degrees.
    const auto longerAt = [](double angle) { return 1.0 / std::cos(angle * std::numbers::pi / 180.0); };
    const BackToBackOnABar table[] = {{&kStudLayers, -600.0, &kCavityLayers, 10.0, 599.4 * longerAt(10.0), false,
                                       &kCavityOnItsBrickLayers, 13.0, 6000.0, true, true},
                                      {&kStudLayers, 600.0, &kCavityLayers, 10.0, 599.4 * longerAt(10.0), false,
                                       &kCavityOnItsBrickLayers, 13.0, 6000.0, true, true},
                                      {&kStudLayers, -600.0, &kCavityLayers, 20.0, 599.4 * longerAt(20.0), false,
                                       &kCavityOnItsBrickLayers, 23.0, 6000.0, true, true},
                                      {&kStudLayers, 600.0, &kCavityLayers, 20.0, 599.4 * longerAt(20.0), false,
                                       &kCavityOnItsBrickLayers, 23.0, 6000.0, true, true}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
    // So too two cavity walls 6 m long at 20 and 23 degrees, both passing the partition's end, and on a stud on its
    // board 0.3 m either side, a cavity wall 6 m long at 20 degrees beside a cavity wall drawn in from 23 degrees to
    // 200 along the partition: each ends square at the joint, drawing every layer and no more than its own strip,
    // with no hole. Mitred with each other, the two ran their layers metres back through the joint, the first
    // drawing 2,343,516 mm2 on its 1,890,000 mm2 strip, round a hole of 3,527 mm2 on the longer partition.
    const BackToBackOnABar squared[] = {
        {&kStudLayers, -600.0, &kCavityLayers, 20.0, 6000.0, false, &kCavityLayers, 23.0, 6000.0, true},
        {&kStudOnItsBoardLayers, -300.0, &kCavityLayers, 20.0, 6000.0, false, &kCavityLayers, 23.0,
         200.0 * longerAt(23.0), true}};
    constexpr double kCavityWidth = 315.0;
    for (const BackToBackOnABar& row : squared) {
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            for (const auto& [wall, length] :
                 {std::pair{walls[1], row.firstLength}, std::pair{walls[2], row.secondLength}}) {
                const auto [count, area] = drawnLayers(cleanup, wall);
                EXPECT_EQ(count, kCavityLayers.size());
                EXPECT_LE(area, length * kCavityWidth + 1.0);
            }
        });
    }
}

TEST(KalLayeredTee, APartitionsShortPieceBeyondTheJointIsDrawnWhereTheWallsOverItLeaveAGap)
{
    // A block plastered on both faces drawn half a millimetre inside its face from (600,0) to (-600,0), a cavity wall
    // on its brick 1 m long drawn out of (0,0) at 2 degrees, and another 6 m long drawn into (0,0) from 7 degrees:
    // every corner and side's middle of the block's piece beyond the joint lies in one of the two walls, but the
    // wedge between them does not, so that piece is drawn where they leave it open, and each wall draws exactly what
    // it draws on the block alone, with no hole, in every order of making. Left out of the plan, the piece was drawn
    // by nobody there: 15,872 mm2 of the strips undrawn, a 56 mm2 hole, and the long wall drew 1,887,944 mm2 against
    // 1,782,737 alone. So too a stud partition on its board from (600,0) to (-600,0), a cavity wall 6 m long drawn out
    // of (0,0) at 5 degrees and another 1 m long drawn into (0,0) from 8 degrees: the long wall draws as alone, with
    // no hole, where the partition's piece left out gave a hole of 432,885 mm2. But on the block, beside a cavity wall
    // 1 m long drawn out at 25 degrees and one on its brick 6 m long drawn in from 28 degrees, the piece stays left
    // out, with no hole: the block's other piece runs on over the wedge between them, and drawn, the piece would have
    // both walls run back through the block round a hole.
    expectBackToBackOnABarAsAloneInEveryOrder({&kBlockJustInsideItsFaceLayers, 600.0, &kCavityOnItsBrickLayers, 2.0,
                                               1000.0, false, &kCavityOnItsBrickLayers, 7.0, 6000.0, true},
                                              2);
    expectBackToBackOnABarAsAloneInEveryOrder(
        {&kStudOnItsBoardLayers, 600.0, &kCavityLayers, 5.0, 6000.0, false, &kCavityLayers, 8.0, 1000.0, true}, 1);
    expectBackToBackOnABarAsAloneInEveryOrder({&kBlockJustInsideItsFaceLayers, 600.0, &kCavityLayers, 25.0, 1000.0,
                                               false, &kCavityOnItsBrickLayers, 28.0, 6000.0, true},
                                              0);
}

TEST(KalLayeredTee, BesideAWallLyingAcrossAPartitionToItsEndASteeperOneEndsOnItsFaceAsAlone)
{
    // A stud partition 1.5 m either side, a cavity wall drawn out of (0,0) at 13 degrees to 1498.5 along it, its
    // layers lying across the partition's piece beyond the joint as far as the partition's end, and a cavity wall on
    // its brick, 6 m long, drawn into (0,0) from 16 degrees: the second wall rises from the partition by more than one
    // in five and ends on its face, its outer layer running back along it as it does on the partition alone, and the
    // first draws every layer it draws there alone, with no hole and nothing outside every wall in any order, the
    // partition drawn either way. Refused for the outer layer's run back, the two were cut face by face round holes
    // of 13,702 mm2.
    const double longerAtThirteen = 1.0 / std::cos(13.0 * std::numbers::pi / 180.0);
    const BackToBackOnABar table[] = {{&kStudLayers, -1500.0, &kCavityLayers, 13.0, 1498.5 * longerAtThirteen, false,
                                       &kCavityOnItsBrickLayers, 16.0, 6000.0, true, true},
                                      {&kStudLayers, 1500.0, &kCavityLayers, 13.0, 1498.5 * longerAtThirteen, false,
                                       &kCavityOnItsBrickLayers, 16.0, 6000.0, true, true}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
    // Beside a wall lying nearly along the bar, the steeper one is still left to the face-by-face cut: a cavity wall
    // 3 m long at 3 degrees on a cavity bar 1.5 m either side, and a stud on its board drawn in from 13 degrees, leave
    // no hole. Ended on the bar's face, the stud left the bar's plaster open beneath its board, 338 mm2.
    expectBackToBackOnABarAsAloneInEveryOrder(
        {&kCavityLayers, -1500.0, &kCavityLayers, 3.0, 3000.0, false, &kStudOnItsBoardLayers, 13.0, 3000.0, true}, 0);
}

TEST(KalLayeredTee, APartitionsShortPieceBeyondTheJointIsDrawnWhereOnlyItsOwnGroundIsLeftOpen)
{
    // A stud partition on its board from (-300,0) to (300,0), its layers below y = 0, a cavity wall 1 m long drawn out
    // of (0,0) at 5 degrees, lying across it, and another 1 m long drawn into (0,0) from 8 degrees. Left out, the
    // partition's piece beyond the joint drew nothing, and a wedge of 437 mm2 of its own ground, between its board's
    // face and the first wall's plaster, was drawn by nobody. Its being left out changed nothing else, so that
    // measuring its joint's plans without it and with it told them apart only by that ground: it is drawn now, and
    // nothing of the partition's strip is left undrawn, with no hole, in every order of making.
    const BackToBackOnABar row{&kStudOnItsBoardLayers, -300.0, &kCavityLayers, 5.0, 1000.0, false,
                               &kCavityLayers,         8.0,    1000.0,         true};
    inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
        const std::unique_ptr<KalGeProfile> united = unitedLayers(cleanup, {walls.begin(), walls.end()});
        ASSERT_NE(united, nullptr);
        expectNoHole(*united);
        Hosk::ErrorStatus status = Hosk::eOk;
        const std::unique_ptr<KalGeProfile> undrawn =
            KalWallPlanMeasures::strip({-300, 0, 0}, {300, 0, 0}, -100.0, 0.0)
                .subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance, &status);
        ASSERT_EQ(status, Hosk::eOk);
        EXPECT_NEAR(undrawn != nullptr ? undrawn->area() : 0.0, 0.0, 1.0) << "of the partition undrawn";
    });
}

TEST(KalLayeredTee, TwoWallsBackToBackNearlyAlongAPartitionOneLyingAcrossItEndSquareAsEachDoesAlone)
{
    // A cavity wall 3 m long drawn out of (0,0) at 5 degrees, its layers lying across a stud partition as far as its
    // far end, and a cavity wall on its brick, 3 m long, drawn into (0,0) from 8 degrees back to back with it, a face
    // of which would end on the partition's face far behind the joint: both lie nearly along the partition, and each
    // ends square at the joint as it does on the partition alone, drawing every layer it draws there alone and as
    // much, with no hole, in every order of making, on a partition 3 m either side drawn either way. So too a block
    // plastered on both faces, on the right of a baseline along its plaster, in the second wall's place beside the
    // cavity wall on a partition 1.5 m either side. Beside such a block drawn in from 15 degrees, ten off the cavity
    // wall, on a partition 3 m either side drawn either way, the cavity wall still ends square as alone, and the block
    // ends on the partition's face.
    struct Row {
        BackToBackOnABar walls;
        bool bothAsAlone;
    };
    const Row table[] = {
        {{&kStudLayers, -3000.0, &kCavityLayers, 5.0, 3000.0, false, &kCavityOnItsBrickLayers, 8.0, 3000.0, true},
         true},
        {{&kStudLayers, 3000.0, &kCavityLayers, 5.0, 3000.0, false, &kCavityOnItsBrickLayers, 8.0, 3000.0, true}, true},
        {{&kStudLayers, -1500.0, &kCavityLayers, 5.0, 3000.0, false, &kBlockOnItsFaceLayers, 8.0, 3000.0, true}, true},
        {{&kStudLayers, -3000.0, &kCavityLayers, 5.0, 3000.0, false, &kBlockOnItsFaceLayers, 15.0, 3000.0, true},
         false},
        {{&kStudLayers, 3000.0, &kCavityLayers, 5.0, 3000.0, false, &kBlockOnItsFaceLayers, 15.0, 3000.0, true},
         false}};
    for (const auto& [row, bothAsAlone] : table) {
        expectBackToBackOnABarAsAloneInEveryOrder(row, bothAsAlone ? 2 : 1);
    }
}

TEST(KalLayeredTee, TwoWallsBackToBackNearlyAlongABarBothEndingSquareThereKeepApart)
{
    // A cavity wall on its brick, 3 m long, drawn out of (0,0) at 5 degrees, its layers lying across the bar as far as
    // its far end, and a cavity wall 3 m long drawn into (0,0) from 10 degrees back to back with it: both end square
    // at the joint, and the first is not ended on the second as at an L, which would run its layers back along the
    // bar far behind the joint, outside every wall. It draws every layer it draws on the bar alone, with no hole and
    // nothing outside every wall, in every order of making, on a stud partition 3 m either side drawn either way and
    // on a plastered block 1.5 m either side.
    const BackToBackOnABar table[] = {
        {&kStudLayers, -3000.0, &kCavityOnItsBrickLayers, 5.0, 3000.0, false, &kCavityLayers, 10.0, 3000.0, true, true},
        {&kStudLayers, 3000.0, &kCavityOnItsBrickLayers, 5.0, 3000.0, false, &kCavityLayers, 10.0, 3000.0, true, true},
        {&kPlasteredBlockLayers, -1500.0, &kCavityOnItsBrickLayers, 5.0, 3000.0, false, &kCavityLayers, 10.0, 3000.0,
         true, true}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, TwoWallsBackToBackNearlyAlongABarEachWithItsLayersAwayFromTheOtherEndSquareAsAlone)
{
    // Two cavity walls on their brick, 1.4 m long, one drawn out of (0,0) at 4 degrees and one drawn into (0,0) from
    // 6.5 or 10, on a centred cavity bar 1 m either side, drawn either way: each has all its layers on the side of its
    // line away from the other, so the two never lie on one another, and each ends square at the joint as it does on
    // the bar alone, drawing the same layers and as much, with no hole, in every order of making. Cut face by face,
    // their insulations would meet 4.7 m behind the joint, past the bar's end, round a hole. So too, on a stud
    // partition 2 m either side, a cavity wall 2.5 m long drawn out at 4 degrees, none of whose faces meets the
    // partition's, and a block on its face 0.8 m long drawn in from 6.5, whose plaster would run back along the
    // partition round a hole. So too a cavity wall on its brick drawn 1.4 m into (0,0) from 178 degrees, lying over
    // the centred cavity bar from (1000,0), none of whose faces meets either wall's, beside a cavity wall drawn out at
    // 172, whose layers would run on past the joint far beyond the bar's other end.
    const BackToBackOnABar table[] = {
        {&kCentredCavityLayers, -1000.0, &kCavityOnItsBrickLayers, 4.0, 1400.0, false, &kCavityOnItsBrickLayers, 6.5,
         1400.0, true},
        {&kCentredCavityLayers, 1000.0, &kCavityOnItsBrickLayers, 4.0, 1400.0, false, &kCavityOnItsBrickLayers, 6.5,
         1400.0, true},
        {&kCentredCavityLayers, -1000.0, &kCavityOnItsBrickLayers, 4.0, 1400.0, false, &kCavityOnItsBrickLayers, 10.0,
         1400.0, true},
        {&kStudLayers, -2000.0, &kCavityLayers, 4.0, 2500.0, false, &kBlockOnItsFaceLayers, 6.5, 800.0, true},
        {&kCentredCavityLayers, 1000.0, &kCavityLayers, 172.0, 1400.0, false, &kCavityOnItsBrickLayers, 178.0, 1400.0,
         true}};
    for (const BackToBackOnABar& row : table) {
        expectBackToBackOnABarAsAloneInEveryOrder(row, 2);
    }
}

TEST(KalLayeredTee, TwoWallsBackToBackNearlyAlongABarWithTheirLayersTowardsEachOtherLeaveNoHole)
{
    // Two walls back to back nearly along a bar, each keeping its layers on the side of its line towards the other, so
    // that near the joint they lie on one another. Cut face by face, the layers of one that found a partner in the
    // other ended near the joint while its layers without one ran back along the bar's face, over an open wedge. Each
    // ends square at the joint as it does on the bar alone instead, with no hole and nothing outside every wall, the
    // same in every order of making. A block on its face 2.5 m long drawn into (0,0) from 4 degrees beside a cavity
    // wall 0.8 m long drawn out at 6.5, on a plastered block from (-2600,0) and on a centred cavity bar from (-2600,0),
    // the block drawing what it draws on the bar alone, and on the centred cavity bar from (2600,0); the same block
    // from 3 degrees beside the cavity wall out at 9 on the plastered block from (2600,0); and, below a stud partition
    // from (-2000,0), a cavity wall 1.4 m long drawn into (0,0) from 172 degrees beside a block on its face drawn out
    // at 174.5.
    const BackToBackOnABar table[] = {
        {&kPlasteredBlockLayers, -2600.0, &kBlockOnItsFaceLayers, 4.0, 2500.0, true, &kCavityLayers, 6.5, 800.0, false,
         true},
        {&kCentredCavityLayers, -2600.0, &kBlockOnItsFaceLayers, 4.0, 2500.0, true, &kCavityLayers, 6.5, 800.0, false,
         true},
        {&kCentredCavityLayers, 2600.0, &kBlockOnItsFaceLayers, 4.0, 2500.0, true, &kCavityLayers, 6.5, 800.0, false},
        {&kPlasteredBlockLayers, 2600.0, &kBlockOnItsFaceLayers, 3.0, 2500.0, true, &kCavityLayers, 9.0, 800.0, false},
        {&kStudLayers, -2000.0, &kCavityLayers, 172.0, 1400.0, true, &kBlockOnItsFaceLayers, 174.5, 1400.0, false}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, TwoWallsBackToBackOnABarDrawnJustInsideItsFaceMeetItAsOnOneDrawnAlongIt)
{
    // A bar drawn half a millimetre inside its top face, or along its core under the plaster, holds its layers on one
    // side of its baseline, as the same bar drawn along that face does, and walls ending within the plaster meet it
    // as they meet that face: beside the same two walls, back to back nearly along it, it leaves no hole, and the
    // plan covers what it covers beside the bar drawn along its face, to within what the shift moves along the bar's
    // faces. A block on its face 2.5 m long drawn into (0,0) from 5.5 degrees beside a cavity wall 0.8 m long drawn
    // out at 8, on a plastered block from (-2600,0); and a block on its face 3 m long drawn into (0,0) from 4 degrees
    // beside a cavity wall 3 m long drawn out at 14, on a stud partition from (-3000,0) along the stud under its top
    // board, where the block's outer plaster ran back along the board, outside every wall, for more than a metre.
    struct Row {
        BackToBackOnABar walls;
        const std::vector<KalCleanupScene::Layer>* alongItsFace;
        double shift;
    };
    const Row table[] = {{{&kBlockJustInsideItsFaceLayers, -2600.0, &kBlockOnItsFaceLayers, 5.5, 2500.0, true,
                           &kCavityLayers, 8.0, 800.0, false},
                          &kBlockOnItsFaceLayers,
                          0.5},
                         {{&kBlockUnderItsPlasterLayers, -2600.0, &kBlockOnItsFaceLayers, 5.5, 2500.0, true,
                           &kCavityLayers, 8.0, 800.0, false},
                          &kBlockOnItsFaceLayers,
                          12.5},
                         {{&kStudUnderItsBoardLayers, -3000.0, &kBlockOnItsFaceLayers, 4.0, 3000.0, true,
                           &kCavityLayers, 14.0, 3000.0, false},
                          &kStudOnItsBoardLayers,
                          12.5}};
    for (const auto& [row, alongItsFace, shift] : table) {
        BackToBackOnABar twin = row;
        twin.bar = alongItsFace;
        double coveredBesideTwin = 0.0;
        {
            KalCleanupScene cleanup;
            const std::array<ZyDbObjectId, 3> walls = makeBackToBackOnABar(cleanup, twin, {0, 1, 2});
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            coveredBesideTwin = united->area();
        }
        // The shift along both faces of the bar, either side of the joint.
        const double shiftMoves = shift * 4.0 * std::fabs(row.barFrom);
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            EXPECT_NEAR(united->area(), coveredBesideTwin, shiftMoves);
        });
    }
}

TEST(KalLayeredTee, AWallDrawnJustInsideItsFaceBesideAnotherOnABarIsCleanedUpAsWhenDrawnAlongIt)
{
    // A cavity wall drawn 3 m into (0,0) from 10 degrees, its layers above its line, and a cavity wall drawn 3 m out
    // of (0,0) at 15, its layers below its line, so that the two lie across one another, on a cavity wall or a brick
    // leaf from (-3000,0) along its face. The first wall is drawn half a millimetre inside its plaster's face, or a
    // tenth of a millimetre inside its block under the plaster: its layers still lie on one side of its line but for
    // the little reaching across it, and it is cleaned up as the same wall drawn along that face is. Taken for a wall
    // with layers on both sides, its faces were matched one by one with the other wall's, which left most of its
    // strip undrawn and a hole of up to 0.4 m2 between it and the bar. There is no hole and nothing outside every
    // wall, in every order of making, and the plan covers what it covers with the wall drawn along its face less the
    // band the shift takes off the first wall's brick face along its length, the rest of its ground lying within the
    // second wall's strip or the bar's.
    struct Row {
        BackToBackOnABar walls;
        double shift;
    };
    const Row table[] = {{{&kCavityLayers, -3000.0, &kCavityJustInsideItsFaceLayers, 10.0, 3000.0, true, &kCavityLayers,
                           15.0, 3000.0, false},
                          0.5},
                         {{&kCavityLayers, -3000.0, &kCavityJustInsideItsBlockLayers, 10.0, 3000.0, true,
                           &kCavityLayers, 15.0, 3000.0, false},
                          12.6},
                         {{&kBrickLeafLayers, -3000.0, &kCavityJustInsideItsFaceLayers, 10.0, 3000.0, true,
                           &kCavityLayers, 15.0, 3000.0, false},
                          0.5},
                         {{&kBrickLeafLayers, -3000.0, &kCavityJustInsideItsBlockLayers, 10.0, 3000.0, true,
                           &kCavityLayers, 15.0, 3000.0, false},
                          12.6}};
    for (const auto& [row, shift] : table) {
        SCOPED_TRACE(testing::Message() << (row.bar == &kBrickLeafLayers ? "brick leaf" : "cavity wall")
                                        << " as the bar, the first wall " << shift << " inside its face");
        expectBackToBackOnABarWithinTheWallsInEveryOrder(std::span(&row, 1));
        BackToBackOnABar alongItsFace = row;
        alongItsFace.firstLayers = &kCavityLayers;
        const auto covered = [](const BackToBackOnABar& walls) {
            KalCleanupScene cleanup;
            const std::array<ZyDbObjectId, 3> made = makeBackToBackOnABar(cleanup, walls, {0, 1, 2});
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {made.begin(), made.end()});
            return united != nullptr ? united->area() : 0.0;
        };
        EXPECT_NEAR(covered(row), covered(alongItsFace) - shift * row.firstLength, 1.0);
    }
}

TEST(KalLayeredTee, AWallStayingBesideOneGivingWayAtACornerWithAPartitionEndsSquareOnIt)
{
    // On a partition from (-3000,0) to (3000,0), a cavity wall drawn 3 m into (0,0) from 2 to 8 degrees, its layers
    // above its line, and a cavity wall drawn 3 m out at 9.5 to 11, its layers below its line, so that the two lie
    // across one another and the second gives way. The second wall rises from the partition by less than one in five,
    // yet its plaster meets the partition's board nearer the joint than the wall is wide, as at a corner: the first
    // wall was neither squared as beside a steeper wall nor with the second as two walls nearly along the partition,
    // and cut face by face it ran its block and insulation back along the partition past the joint, 188,530 to
    // 333,379 mm2 outside every wall. So too with the second wall drawn out at 9 degrees 2 mm inside its plaster's
    // face. The first wall ends square on the partition in every order, as it does beside a steeper wall.
    const std::vector<KalCleanupScene::Layer> cavityInsideItsFace = {
        {-10.5, 12.5, 1200}, {-110.5, 100.0, 300}, {-210.5, 100.0, 800}, {-313.0, 102.5, 700}};
    const BackToBackOnABar table[] = {
        {&kStudLayers, -3000.0, &kCavityLayers, 4.0, 3000.0, true, &kCavityLayers, 10.0, 3000.0, false},
        {&kStudLayers, -3000.0, &kCavityLayers, 2.0, 3000.0, true, &kCavityLayers, 9.5, 3000.0, false},
        {&kStudLayers, -3000.0, &kCavityLayers, 6.0, 3000.0, true, &kCavityLayers, 11.0, 3000.0, false},
        {&kStudLayers, -3000.0, &kCavityLayers, 8.0, 3000.0, true, &kCavityLayers, 11.0, 3000.0, false},
        {&kStudLayers, -3000.0, &kCavityLayers, 4.0, 3000.0, true, &cavityInsideItsFace, 9.0, 3000.0, false}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, AWallAlongAShortPartitionBesideOneDrawnJustInsideItsFaceEndsSquareAsBesideItOnItsFace)
{
    // On a partition from (1000,0) to (-1000,0), a cavity wall drawn 2.5 m out of (0,0) at 3 degrees, its layers below
    // its line, beside a cavity wall drawn 0.8 m into (0,0) from 12, its layers above its line, drawn half a
    // millimetre inside its plaster's face, a tenth of a millimetre inside its block or 50 mm inside it. Beside the
    // second wall drawn along its face, the first ends square on the partition as it does alone. Drawn inside its
    // face, the second wall was taken to hold layers on the first wall's side of its line, the first kept the
    // face-by-face cut and ran its layers back along the partition past the joint, 0.57 to 0.70 m2 outside
    // every wall. It ends square beside all three, in every order of making.
    const std::vector<KalCleanupScene::Layer> cavity50InsideItsFace = {
        {37.5, 12.5, 1200}, {-62.5, 100.0, 300}, {-162.5, 100.0, 800}, {-265.0, 102.5, 700}};
    const BackToBackOnABar table[] = {
        {&kStudLayers, 1000.0, &kCavityLayers, 3.0, 2500.0, false, &kCavityJustInsideItsFaceLayers, 12.0, 800.0, true},
        {&kStudLayers, 1000.0, &kCavityLayers, 3.0, 2500.0, false, &kCavityJustInsideItsBlockLayers, 12.0, 800.0, true},
        {&kStudLayers, 1000.0, &kCavityLayers, 3.0, 2500.0, false, &cavity50InsideItsFace, 12.0, 800.0, true}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, AWallAlongAShortPartitionEndsSquareBesideOneDrawnFarInsideItsFace)
{
    // The same joint with the second wall drawn 100 mm inside its plaster's face, along its middle or 15 mm inside
    // its brick's: its layers reach across its line towards the first wall by a third of its width or more. The first
    // wall kept the face-by-face cut and ran its layers back along the partition past the joint, 90,886 to 439,248
    // mm2 outside every wall and up to 294,171 past the partition's far face. It ends square beside all three.
    const std::vector<KalCleanupScene::Layer> cavity100InsideItsFace = {
        {87.5, 12.5, 1200}, {-12.5, 100.0, 300}, {-112.5, 100.0, 800}, {-215.0, 102.5, 700}};
    const std::vector<KalCleanupScene::Layer> cavityAlongItsMiddle = {
        {145.0, 12.5, 1200}, {45.0, 100.0, 300}, {-55.0, 100.0, 800}, {-157.5, 102.5, 700}};
    const std::vector<KalCleanupScene::Layer> cavityJustInsideItsBrick = {
        {287.5, 12.5, 1200}, {187.5, 100.0, 300}, {87.5, 100.0, 800}, {-15.0, 102.5, 700}};
    const BackToBackOnABar table[] = {
        {&kStudLayers, 1000.0, &kCavityLayers, 3.0, 2500.0, false, &cavity100InsideItsFace, 12.0, 800.0, true},
        {&kStudLayers, 1000.0, &kCavityLayers, 3.0, 2500.0, false, &cavityAlongItsMiddle, 12.0, 800.0, true},
        {&kStudLayers, 1000.0, &kCavityLayers, 3.0, 2500.0, false, &cavityJustInsideItsBrick, 12.0, 800.0, true}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, AWallStayingBesideOneGivingWayNearlyAlongABarEndsSquareWhereALayerOfItEndsAtTheJoint)
{
    // A block on its face 2.5 m long drawn into (0,0) from 7.5 or 10 degrees beside a cavity wall 0.8 m long drawn
    // out at 2.5 degrees more, or from 12 degrees, rising more than one in five, beside one out at 13.5, on a
    // plastered block from (-2600,0) along its top face. The cavity wall gives way; the block's plaster on the bar's
    // side is mitred with the bar's plaster near the joint, and its block meets the cavity wall's only beyond an end
    // and so ends at the joint, while its outer plaster, finding no partner, ran back along the bar's face for metres
    // round an open wedge. The block ends square on the bar instead: no hole, and it draws every layer it draws on
    // the bar alone, in every order of making.
    const BackToBackOnABar table[] = {{&kBlockOnItsFaceLayers, -2600.0, &kBlockOnItsFaceLayers, 7.5, 2500.0, true,
                                       &kCavityLayers, 10.0, 800.0, false},
                                      {&kBlockOnItsFaceLayers, -2600.0, &kBlockOnItsFaceLayers, 10.0, 2500.0, true,
                                       &kCavityLayers, 12.5, 800.0, false},
                                      {&kBlockOnItsFaceLayers, -2600.0, &kBlockOnItsFaceLayers, 12.0, 2500.0, true,
                                       &kCavityLayers, 13.5, 800.0, false}};
    for (const BackToBackOnABar& row : table) {
        const std::size_t layersAlone = drawnOnTheBarAlone(row, 0).first;
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            EXPECT_EQ(drawnLayers(cleanup, walls[1]).first, layersAlone);
        });
    }
}

TEST(KalLayeredTee, TwoWallsLyingAcrossOneAnotherNearlyAlongAPartitionOnItsBoardEndSquareOnItsLayersSide)
{
    // A stud partition on its board from (2600,0) to (-2600,0), its layers above its line, and two walls 1.4 m long
    // leaving (0,0) above it nearly along it, lying across one another: a block on its face drawn into (0,0) from 4
    // degrees, its layers above its line, beside a cavity wall drawn out at 6.5, its layers below; a cavity wall drawn
    // in from 7.5 beside the block drawn out at 10; and the block drawn in from 172 beside the cavity wall drawn out
    // at 174.5. A face of one of them would meet the partition's upper face only far behind the joint or past the
    // partition's end, so neither wall ends on that face; mitred only with each other, their cuts crossed and left
    // wedges open beside the partition (112,671 mm2 of hole in the first, 173,636 and 238,248 mm2 outside every wall
    // in the others). Each ends square at the joint, in every order of making.
    const BackToBackOnABar table[] = {
        {&kStudOnItsBoardLayers, 2600.0, &kBlockOnItsFaceLayers, 4.0, 1400.0, true, &kCavityLayers, 6.5, 1400.0, false},
        {&kStudOnItsBoardLayers, 2600.0, &kCavityLayers, 7.5, 1400.0, true, &kBlockOnItsFaceLayers, 10.0, 1400.0,
         false},
        {&kStudOnItsBoardLayers, 2600.0, &kBlockOnItsFaceLayers, 172.0, 1400.0, true, &kCavityLayers, 174.5, 1400.0,
         false}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, AWallsPlasterTakesNoPartnerInTheBarsFaceFarBehindItsEnd)
{
    // A stud partition from (2600,0) to (-2600,0) drawn half a millimetre inside its upper board's face, or along the
    // stud under that board, and two cavity walls on their brick 1.4 m long leaving (0,0) above it: one drawn in from
    // 12 degrees with its layers above its line, the other out at 14.5 with its layers below, lying across the first
    // and the partition. The first wall's plaster took the partition's upper face for a partner, which its line meets
    // about a metre behind the joint, and ran back along it round an open wedge: 94,825 and 106,767 mm2 of hole. It
    // ends at the joint with the rest of its wall instead, as on the partition drawn along its face, in every order
    // of making.
    const BackToBackOnABar table[] = {{&kStudJustInsideItsFaceLayers, 2600.0, &kCavityOnItsBrickLayers, 12.0, 1400.0,
                                       true, &kCavityOnItsBrickLayers, 14.5, 1400.0, false},
                                      {&kStudUnderItsBoardLayers, 2600.0, &kCavityOnItsBrickLayers, 12.0, 1400.0, true,
                                       &kCavityOnItsBrickLayers, 14.5, 1400.0, false},
                                      {&kStudLayers, -1300.0, &kCavityOnItsBrickLayers, 12.0, 800.0, true,
                                       &kCavityOnItsBrickLayers, 21.0, 2500.0, false}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, AWallsPlasterRunsBackToTheBarWithTheRestOfItsWall)
{
    // The same stud partition, drawn half a millimetre inside its upper board's face or along the stud under that
    // board, and the same cavity walls on their brick, steeper: one drawn in from 14, 20 or 30 degrees, the other out
    // at 2.5 more. The first wall's layers all run back along the partition to its upper face behind the joint, and
    // its plaster ran with them; it had stopped at the joint, leaving the block bare behind it for 0.3 to 0.9 m. The
    // plaster reaches at least as far back along the wall as the block beside it, in every order of making.
    const BackToBackOnABar table[] = {{&kStudJustInsideItsFaceLayers, 2600.0, &kCavityOnItsBrickLayers, 14.0, 1400.0,
                                       true, &kCavityOnItsBrickLayers, 16.5, 1400.0, false},
                                      {&kStudUnderItsBoardLayers, 2600.0, &kCavityOnItsBrickLayers, 20.0, 1400.0, true,
                                       &kCavityOnItsBrickLayers, 22.5, 1400.0, false},
                                      {&kStudJustInsideItsFaceLayers, 2600.0, &kCavityOnItsBrickLayers, 30.0, 1400.0,
                                       true, &kCavityOnItsBrickLayers, 32.5, 1400.0, false}};
    constexpr int kBlock = 2;
    constexpr int kPlaster = 3;
    for (const BackToBackOnABar& row : table) {
        const ZyGeVector2d along = ZyGeVector2d(std::cos(row.firstAngle * std::numbers::pi / 180.0),
                                                std::sin(row.firstAngle * std::numbers::pi / 180.0));
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            // How far along the first wall's way out of the joint each of its layers begins.
            std::map<int, double> from;
            const std::unique_ptr<KalWallPlanSection> plan = cleanup.plan(walls[1]);
            ZyGeMatrix3d ecs;
            cleanup.scene().read<KalDbWall>(walls[1])->wallImp()->getEcs(ecs);
            for (int profile = 0; profile < plan->componentProfileCount(); ++profile) {
                int component = -1;
                KalGeProfile placed(*plan->getProfileAt(profile, component));
                placed.transformBy(ecs);
                ZyGePoint2dArray vertices;
                placed.getVertices(vertices);
                for (int vertex = 0; vertex < vertices.length(); ++vertex) {
                    const double at = (vertices[vertex] - ZyGePoint2d(0, 0)).dotProduct(along);
                    from[component] = from.contains(component) ? std::min(from[component], at) : at;
                }
            }
            ASSERT_TRUE(from.contains(kBlock) && from.contains(kPlaster));
            EXPECT_LE(from[kPlaster], from[kBlock] + 1.0);
        });
    }
}

TEST(KalLayeredTee, TwoWallsBackToBackOnABarDrawnDeepInsideItsOuterLayerStayWithinTheirStrips)
{
    // Two walls back to back nearly along a bar drawn deeper inside the outer layer of its top face than its thinnest
    // layer is wide: neither wall draws more than its own strip, as by running back through the bar or along its face,
    // and they leave no hole. On a cavity wall drawn 50 mm inside its brick, a block on its face drawn into (0,0) from
    // 3 degrees beside a stud partition on its board drawn out at 5.5; on a block drawn along its middle, plastered
    // below, a cavity wall on its brick drawn in from 3 beside a block on its face drawn out at 9; on the cavity wall
    // drawn 50 or 13 mm inside its brick, a cavity wall drawn in from 7.5 beside a cavity wall on its brick drawn out
    // at 10, both walls holding a brick as the bar's layer on their side does; on the cavity wall drawn 40 mm inside
    // its brick, a cavity wall on its brick drawn in from 3 beside a block plastered on its baseline's face and faced
    // with a 10 mm brick slip on the other, drawn out at 5.5, which holds a layer of the brick's priority but none of
    // the insulation's. All 1.4 m long, on bars from (-2600,0).
    const std::vector<KalCleanupScene::Layer> cavity13InsideItsBrick = {
        {-89.5, 102.5, 700}, {-189.5, 100.0, 800}, {-289.5, 100.0, 300}, {-302.0, 12.5, 1200}};
    const std::vector<KalCleanupScene::Layer> cavity40InsideItsBrick = {
        {-62.5, 102.5, 700}, {-162.5, 100.0, 800}, {-262.5, 100.0, 300}, {-275.0, 12.5, 1200}};
    const std::vector<KalCleanupScene::Layer> blockFacedWithBrickSlip = {
        {-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-122.5, 10.0, 700}};
    const BackToBackOnABar table[] = {
        {&kCavityWellInsideItsBrickLayers, -2600.0, &kBlockOnItsFaceLayers, 3.0, 1400.0, true, &kStudOnItsBoardLayers,
         5.5, 1400.0, false},
        {&kBlockAlongItsMiddleLayers, -2600.0, &kCavityOnItsBrickLayers, 3.0, 1400.0, true, &kBlockOnItsFaceLayers, 9.0,
         1400.0, false},
        {&kCavityWellInsideItsBrickLayers, -2600.0, &kCavityLayers, 7.5, 1400.0, true, &kCavityOnItsBrickLayers, 10.0,
         1400.0, false},
        {&cavity13InsideItsBrick, -2600.0, &kCavityLayers, 7.5, 1400.0, true, &kCavityOnItsBrickLayers, 10.0, 1400.0,
         false},
        {&cavity40InsideItsBrick, -2600.0, &kCavityOnItsBrickLayers, 3.0, 1400.0, true, &blockFacedWithBrickSlip, 5.5,
         1400.0, false},
    };
    const auto width = [](const std::vector<KalCleanupScene::Layer>& layers) {
        double total = 0.0;
        for (const KalCleanupScene::Layer& layer : layers) {
            total += layer.width;
        }
        return total;
    };
    for (const BackToBackOnABar& row : table) {
        const double strips[] = {row.firstLength * width(*row.firstLayers),
                                 row.secondLength * width(*row.secondLayers)};
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            for (std::size_t index = 0; index < 2; ++index) {
                SCOPED_TRACE(testing::Message() << "wall " << index + 1);
                EXPECT_LE(drawnLayers(cleanup, walls[index + 1]).second, strips[index] + 1.0);
            }
        });
    }
}

TEST(KalLayeredTee, AWallGivingWayWhoseBrickNeverReachesTheBarsFaceEndsOnTheBarInEveryOrder)
{
    // A plastered block wall from (1300,0) to (-1300,0), a cavity wall 2.2 m long drawn into (0,0) from 7.5 degrees
    // and one 0.9 m long drawn out of (0,0) at 24.5, their layers towards each other. The short wall gives way and
    // ends on the block wall's upper face, but its brick's outer face lies beyond that face as far as the wall's far
    // end: the brick ends across from the cut of its inner face, as the wall's brick ends alone there, and no layer is
    // drawn twice, there is no hole and nothing outside every wall, in every order of making. Below a block wall from
    // (3000,0) to (-3000,0), a cavity wall 2.2 m long drawn out of (0,0) at -171.5 degrees, nearly along the bar, whose
    // brick's outer face lies within the bar as far as its far end, gives way beside one 0.9 m long drawn in from -179,
    // and ends square as it does alone, its layers whole across the bar.
    const BackToBackOnABar table[] = {
        {&kPlasteredBlockLayers, 1300.0, &kCavityLayers, 7.5, 2200.0, true, &kCavityLayers, 24.5, 900.0, false},
        {&kPlasteredBlockLayers, 3000.0, &kCavityLayers, -171.5, 2200.0, false, &kCavityLayers, -179.0, 900.0, true}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, AWallStayingBesideOneGivingWayOnAPartitionEndsSquareAsItDoesAlone)
{
    // A partition from (-2000,0) to (2000,0), a plastered block on the right of a baseline along its plaster drawn
    // 0.8 m into (0,0) from 164 degrees, and a cavity wall on the right of a baseline along its brick drawn 2.5 m out
    // of (0,0) at 170 degrees, nearly along the partition, the two back to back. The block gives way and ends on the
    // partition's face, each of its layers across the wall on one line; the cavity wall ends square as it does on the
    // partition alone, rather than run its layers on past the block's end back along the partition's face beyond the
    // joint, outside every wall. The same with the partition drawn the other way.
    const BackToBackOnABar table[] = {{&kStudLayers, -2000.0, &kBlockOnItsFaceLayers, 164.0, 800.0, true,
                                       &kCavityOnItsBrickLayers, 170.0, 2500.0, false},
                                      {&kStudLayers, 2000.0, &kBlockOnItsFaceLayers, 164.0, 800.0, true,
                                       &kCavityOnItsBrickLayers, 170.0, 2500.0, false}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, AWallGivingWayOnAPartitionDrawsNoMorePastItsFarFaceThanAlone)
{
    // A wall giving way on a partition 100 wide beside a wall squared on it, whose block, stronger than the stud,
    // cuts through the partition alone and ends on its far face: faces of its layers that never reach the
    // partition's upper face but cross its lower face end there, and neither wall draws more below the partition
    // than alone, in every order of making. A block on its face drawn 0.8 m into (0,0) from 164 degrees beside a cavity
    // wall on its brick drawn 2.5 m out at 170, on a partition 2 m either side drawn either way; the block drawn 0.8 m
    // out at 13.5 beside the cavity wall drawn 2.5 m in from 7.5, on one 1.3 m either side; and the cavity wall drawn
    // 1.4 m out at 13.5 beside the block drawn 1.4 m in from 7.5, on one 2 m either side. So too a short cavity wall
    // that does not come clear of the partition beside a cavity wall on its brick rising from it more gently and
    // squared at the joint: drawn 0.8 m out at 14.5 degrees beside that wall drawn 2.5 m in from 12, on a partition
    // 1.3 m either side, where the short wall's outer face would reach the upper face only past the partition's end,
    // and on one 2 m either side; both walls 1.4 m long on one 1.3 m either side; a cavity wall drawn 0.9 m out at
    // 12 degrees beside a cavity wall drawn 2.2 m in from 7.5, on one 2 m either side; and a cavity wall drawn 1 m out
    // at 10 degrees beside one drawn 3 m out at 15, on one 3 m either side, where the longer wall, its layers cut
    // against the short one's, runs them on below the partition unless the short wall stands nowhere there. Nor do
    // two walls whose outer faces are mitred with each other far back past the partition's end, out there beyond its
    // far face: a cavity wall drawn 1.4 m out at 12 degrees beside one drawn 1.4 m in from 25, on a partition 1.3 m
    // either side, or in from 18 on one 1 m either side drawn the other way, and a cavity wall drawn 3 m out at 10
    // degrees beside a cavity wall on its brick drawn 1 m out at 15, on one 3 m either side.
    const BackToBackOnABar table[] = {
        {&kStudLayers, -2000.0, &kBlockOnItsFaceLayers, 164.0, 800.0, true, &kCavityOnItsBrickLayers, 170.0, 2500.0,
         false},
        {&kStudLayers, 2000.0, &kBlockOnItsFaceLayers, 164.0, 800.0, true, &kCavityOnItsBrickLayers, 170.0, 2500.0,
         false},
        {&kStudLayers, -1300.0, &kBlockOnItsFaceLayers, 13.5, 800.0, false, &kCavityOnItsBrickLayers, 7.5, 2500.0,
         true},
        {&kStudLayers, -2000.0, &kCavityOnItsBrickLayers, 13.5, 1400.0, false, &kBlockOnItsFaceLayers, 7.5, 1400.0,
         true},
        {&kStudLayers, -1300.0, &kCavityLayers, 14.5, 800.0, false, &kCavityOnItsBrickLayers, 12.0, 2500.0, true},
        {&kStudLayers, -2000.0, &kCavityLayers, 14.5, 800.0, false, &kCavityOnItsBrickLayers, 12.0, 2500.0, true},
        {&kStudLayers, -1300.0, &kCavityLayers, 14.5, 1400.0, false, &kCavityOnItsBrickLayers, 12.0, 1400.0, true},
        {&kStudLayers, -2000.0, &kCavityLayers, 12.0, 900.0, false, &kCavityLayers, 7.5, 2200.0, true},
        {&kStudLayers, -3000.0, &kCavityLayers, 10.0, 1000.0, false, &kCavityLayers, 15.0, 3000.0, false},
        {&kStudLayers, -1300.0, &kCavityLayers, 12.0, 1400.0, false, &kCavityLayers, 25.0, 1400.0, true},
        {&kStudLayers, 1000.0, &kCavityLayers, 12.0, 1400.0, false, &kCavityLayers, 18.0, 1400.0, true},
        {&kStudLayers, -3000.0, &kCavityLayers, 10.0, 3000.0, false, &kCavityOnItsBrickLayers, 15.0, 1000.0, false}};
    // The area of the wall's layers below the partition's lower face.
    const auto belowPartition = [](KalCleanupScene& cleanup, ZyDbObjectId wall) {
        std::unique_ptr<KalGeProfile> below;
        for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall})) {
            if (std::unique_ptr<KalGeProfile> part = layer.split(ZyGePoint2d(0, -50), ZyGeVector2d(-1, 0))) {
                KalWallPlanMeasures::unite(below, *part);
            }
        }
        return below != nullptr ? below->area() : 0.0;
    };
    for (const BackToBackOnABar& row : table) {
        // What each wall draws below the partition on it alone.
        const auto belowAlone = [&](const std::vector<KalCleanupScene::Layer>& layers, double angle, double length,
                                    bool into) {
            KalCleanupScene alone;
            static_cast<void>(alone.wall(alone.layeredStyle(*row.bar), {row.barFrom, 0, 0}, {-row.barFrom, 0, 0}));
            const ZyGePoint3d far = towardsAngle(angle, length);
            const ZyDbObjectId style = alone.layeredStyle(layers);
            const ZyDbObjectId wall = into ? alone.wall(style, far, {0, 0, 0}) : alone.wall(style, {0, 0, 0}, far);
            alone.cleanup();
            return belowPartition(alone, wall);
        };
        const double firstAlone = belowAlone(*row.firstLayers, row.firstAngle, row.firstLength, row.firstInto);
        const double secondAlone = belowAlone(*row.secondLayers, row.secondAngle, row.secondLength, row.secondInto);
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            EXPECT_LE(belowPartition(cleanup, walls[1]), firstAlone + 1.0)
                << "below the partition, alone " << firstAlone;
            EXPECT_LE(belowPartition(cleanup, walls[2]), secondAlone + 1.0)
                << "the other wall below the partition, alone " << secondAlone;
        });
    }
}

TEST(KalLayeredTee, AWallSquaredBesideAWallLyingAlongABarDrawsNoMoreBeyondItsFarFaceThanAlone)
{
    // On a centred cavity bar from (-6000,0) to (6000,0), a block on its face drawn 6 m out of (0,0) at 5 degrees,
    // its lower plaster hanging below the bar's far face near the joint, beside a cavity wall on its brick drawn 1 m
    // into (0,0) from 8, which lies along the bar: squared at the joint, the block draws nothing below the bar, as on
    // the bar alone, in every order of making; nor does the cavity wall. So too a block 3 m long at 8 degrees beside
    // a cavity wall 0.6 m long from 9.5.
    const BackToBackOnABar table[] = {{&kCentredCavityLayers, -6000.0, &kBlockOnItsFaceLayers, 5.0, 6000.0, false,
                                       &kCavityOnItsBrickLayers, 8.0, 1000.0, true},
                                      {&kCentredCavityLayers, -6000.0, &kBlockOnItsFaceLayers, 8.0, 3000.0, false,
                                       &kCavityOnItsBrickLayers, 9.5, 600.0, true}};
    for (const BackToBackOnABar& row : table) {
        double barLow = std::numeric_limits<double>::max();
        for (const KalCleanupScene::Layer& layer : *row.bar) {
            barLow = std::min(barLow, layer.edgeOffset);
        }
        const auto beyondFarFace = [&](KalCleanupScene& cleanup, ZyDbObjectId wall) {
            std::unique_ptr<KalGeProfile> beyond;
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall})) {
                if (std::unique_ptr<KalGeProfile> part = layer.split(ZyGePoint2d(0, barLow), ZyGeVector2d(-1, 0))) {
                    KalWallPlanMeasures::unite(beyond, *part);
                }
            }
            return beyond != nullptr ? beyond->area() : 0.0;
        };
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            EXPECT_NEAR(beyondFarFace(cleanup, walls[1]), 0.0, 1.0) << "the block below the bar";
            EXPECT_NEAR(beyondFarFace(cleanup, walls[2]), 0.0, 1.0) << "the cavity wall below the bar";
        });
    }
}

TEST(KalLayeredTee, AWallGivingWayAcrossAWholePartitionAtItsFarEndKeepsItsLayersTogether)
{
    // A block on its face 0.8 m long giving way on a partition 100 wide beside a wall squared on it, rising so gently
    // that its far end lies across the whole partition, its outer plaster's end below the partition's lower face.
    // Alone such a block draws its layers on past the lower face, so its faces are not ended there: ended on it, the
    // block would stop at the partition while its plaster stood on below it, apart from the rest of the wall. The
    // block drawn out at 12 degrees beside a cavity wall drawn 2.5 m into (0,0) from 3, on a partition 2.6 m either
    // side drawn either way, and the block drawn into (0,0) from 168 beside a cavity wall on its brick drawn out at
    // 177: the block's layers make one piece, but for specks of no more than a square millimetre, in every order of
    // making.
    const BackToBackOnABar table[] = {
        {&kStudLayers, -2600.0, &kBlockOnItsFaceLayers, 12.0, 800.0, false, &kCavityLayers, 3.0, 2500.0, true},
        {&kStudLayers, 2600.0, &kBlockOnItsFaceLayers, 12.0, 800.0, false, &kCavityLayers, 3.0, 2500.0, true},
        {&kStudLayers, -2600.0, &kBlockOnItsFaceLayers, 168.0, 800.0, true, &kCavityOnItsBrickLayers, 177.0, 2500.0,
         false}};
    for (const BackToBackOnABar& row : table) {
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            std::unique_ptr<KalGeProfile> united;
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {walls[1]})) {
                KalWallPlanMeasures::unite(united, layer);
            }
            ASSERT_NE(united, nullptr);
            constexpr double kSomeArea = 1.0;
            const auto pieces = std::count_if(united->rings().begin(), united->rings().end(),
                                              [&](const auto& ring) { return ring->area() > kSomeArea; });
            EXPECT_EQ(pieces, 1);
        });
    }
}

TEST(KalLayeredTee, AWallGivingWayOnAPartitionItRisesFromGentlyRunsOnPastItsFarFaceAsAlone)
{
    // A block on its face 0.9 m long giving way on a partition 100 wide beside a wall squared on it, rising so gently
    // that, one wall's width out from the joint, its line has not risen by half the partition's width: alone such a
    // block runs its layers on past the partition's lower face and draws its whole strip there. Its far end lies
    // within the partition, but its faces are not ended on the lower face, where it would draw nothing below the
    // partition: cut across beside the squared wall, it keeps below the partition the part of its strip the other
    // wall leaves it, some two fifths of what it draws there alone, in every order of making. The block drawn out at
    // 12 degrees beside a cavity wall drawn 2.5 m into (0,0) from 3, on a partition 2.6 m either side drawn either
    // way, and the block drawn into (0,0) from 168 beside a cavity wall on its brick drawn out at 177.
    const BackToBackOnABar table[] = {
        {&kStudLayers, -2600.0, &kBlockOnItsFaceLayers, 12.0, 900.0, false, &kCavityLayers, 3.0, 2500.0, true},
        {&kStudLayers, 2600.0, &kBlockOnItsFaceLayers, 12.0, 900.0, false, &kCavityLayers, 3.0, 2500.0, true},
        {&kStudLayers, -2600.0, &kBlockOnItsFaceLayers, 168.0, 900.0, true, &kCavityOnItsBrickLayers, 177.0, 2500.0,
         false}};
    // The area of the wall's layers below the partition's lower face.
    const auto belowPartition = [](KalCleanupScene& cleanup, ZyDbObjectId wall) {
        std::unique_ptr<KalGeProfile> below;
        for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall})) {
            if (std::unique_ptr<KalGeProfile> part = layer.split(ZyGePoint2d(0, -50), ZyGeVector2d(-1, 0))) {
                KalWallPlanMeasures::unite(below, *part);
            }
        }
        return below != nullptr ? below->area() : 0.0;
    };
    for (const BackToBackOnABar& row : table) {
        KalCleanupScene alone;
        static_cast<void>(alone.wall(alone.layeredStyle(*row.bar), {row.barFrom, 0, 0}, {-row.barFrom, 0, 0}));
        const ZyGePoint3d far = towardsAngle(row.firstAngle, row.firstLength);
        const ZyDbObjectId style = alone.layeredStyle(*row.firstLayers);
        const ZyDbObjectId wall = row.firstInto ? alone.wall(style, far, {0, 0, 0}) : alone.wall(style, {0, 0, 0}, far);
        alone.cleanup();
        const double belowAlone = belowPartition(alone, wall);
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            EXPECT_GT(belowPartition(cleanup, walls[1]), belowAlone / 3.0)
                << "below the partition, alone " << belowAlone;
        });
    }
}

TEST(KalLayeredTee, AWallGivingWayOnABarAsStrongAsItDrawsEveryLayerItDrawsThereAlone)
{
    // A cavity wall on its brick drawn 1.4 m out of (0,0) gives way beside a wall drawn 1.4 m into (0,0) that ends
    // square on the bar; its plaster and block lie beyond the bar's face nearest the walls as far as the wall's far
    // end. No layer of it is stronger than every layer of the bar, so it runs its layers on into the bar as it does
    // alone and draws every layer it draws there alone, in every order of making: at 13.5 degrees beside a plastered
    // block drawn in from 7.5 on a block bar 2 m either side, and at 17 degrees beside a cavity wall on its brick
    // drawn in from 4 on a centred cavity bar 2 m either side, each bar drawn either way.
    const BackToBackOnABar table[] = {{&kPlasteredBlockLayers, -2000.0, &kCavityOnItsBrickLayers, 13.5, 1400.0, false,
                                       &kBlockOnItsFaceLayers, 7.5, 1400.0, true},
                                      {&kPlasteredBlockLayers, 2000.0, &kCavityOnItsBrickLayers, 13.5, 1400.0, false,
                                       &kBlockOnItsFaceLayers, 7.5, 1400.0, true},
                                      {&kCentredCavityLayers, -2000.0, &kCavityOnItsBrickLayers, 17.0, 1400.0, false,
                                       &kCavityOnItsBrickLayers, 4.0, 1400.0, true},
                                      {&kCentredCavityLayers, 2000.0, &kCavityOnItsBrickLayers, 17.0, 1400.0, false,
                                       &kCavityOnItsBrickLayers, 4.0, 1400.0, true}};
    for (const BackToBackOnABar& row : table) {
        KalCleanupScene alone;
        static_cast<void>(alone.wall(alone.layeredStyle(*row.bar), {row.barFrom, 0, 0}, {-row.barFrom, 0, 0}));
        const ZyDbObjectId wall =
            alone.wall(alone.layeredStyle(*row.firstLayers), {0, 0, 0}, towardsAngle(row.firstAngle, row.firstLength));
        alone.cleanup();
        const std::size_t layersAlone = drawnLayers(alone, wall).first;
        ASSERT_EQ(layersAlone, row.firstLayers->size());
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            EXPECT_EQ(drawnLayers(cleanup, walls[1]).first, layersAlone);
        });
    }
}

TEST(KalLayeredTee, AWallRisingFromAPartitionOverAnotherWallsEndEndsSquareWithItsPlaster)
{
    // A partition from (-1300,0) to (1300,0), a cavity wall on the right of a baseline along its brick drawn 2.5 m into
    // (0,0) from 12 degrees, and a cavity wall 0.8 m long drawn out of (0,0) at 18 degrees, their layers towards each
    // other, so that the short wall's end lies across the long one's. The long wall's plaster, mitred with the
    // partition's board more than the wall is wide behind the joint, must not run back along the partition over
    // the wedge that its other layers, ended square against the short wall, leave: the wall ends square there with
    // every layer, leaving no hole, in every order of making. The same with the partition drawn the other way, with
    // both walls 1.4 m long, the short one at 14.5 degrees, and with the long wall at 11.3 degrees, rising from the
    // partition by just under one in five, beside the short one at 13.8.
    const BackToBackOnABar table[] = {
        {&kStudLayers, -1300.0, &kCavityOnItsBrickLayers, 12.0, 2500.0, true, &kCavityLayers, 18.0, 800.0, false},
        {&kStudLayers, 1300.0, &kCavityOnItsBrickLayers, 12.0, 2500.0, true, &kCavityLayers, 18.0, 800.0, false},
        {&kStudLayers, -1300.0, &kCavityOnItsBrickLayers, 12.0, 1400.0, true, &kCavityLayers, 14.5, 1400.0, false},
        {&kStudLayers, 1300.0, &kCavityOnItsBrickLayers, 11.3, 2500.0, true, &kCavityLayers, 13.8, 800.0, false}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, AWallNearlyAlongAPartitionOverASteeperWallsEndEndsSquareWithEveryLayer)
{
    // A wall nearly along a partition beside a wall rising from it by more than one in five, their layers towards
    // each other, so that near the joint the first lies over the other. Cut face by face, the first wall's layers
    // that found a partner in the other ended on its faces while the rest ran back along the partition, over the
    // wedge the cut layers left open, whatever the first wall's faces met of the partition's. The first wall ends
    // square at the joint with every layer, leaving no hole and nothing outside every wall, in every order of making:
    // a cavity wall drawn 2.5 m into (0,0) from 10 degrees beside a block on its face drawn 0.8 m out at 16, on a
    // partition from (-2600,0) and from (2600,0); the block drawn 1.4 m into (0,0) from 10 degrees beside a cavity wall
    // drawn 1.4 m out at 12.5, on one from (-1300,0); and a cavity wall drawn 2.5 m out at 170 beside the block drawn
    // 0.8 m into (0,0) from 164, on one from (2000,0).
    const BackToBackOnABar table[] = {
        {&kStudLayers, -2600.0, &kCavityLayers, 10.0, 2500.0, true, &kBlockOnItsFaceLayers, 16.0, 800.0, false},
        {&kStudLayers, 2600.0, &kCavityLayers, 10.0, 2500.0, true, &kBlockOnItsFaceLayers, 16.0, 800.0, false},
        {&kStudLayers, -1300.0, &kBlockOnItsFaceLayers, 10.0, 1400.0, true, &kCavityLayers, 12.5, 1400.0, false},
        {&kStudLayers, 2000.0, &kBlockOnItsFaceLayers, 164.0, 800.0, true, &kCavityLayers, 170.0, 2500.0, false}};
    expectBackToBackOnABarWithinTheWallsInEveryOrder(table);
}

TEST(KalLayeredTee, TwoWallsBackToBackOnACavityBarsPlasterSideEndOnTheBarsLayersAndLeaveTheBarWhole)
{
    // A cavity bar with its layers below the baseline, and two cavity walls leaving (0,0) upwards back to back: the
    // first, the nearer the bar's right-hand piece, has its layers on its right as seen from the joint, the second on
    // its left, so that their plasters look at each other across the wedge between them and each wall's layers lie
    // over the bar's piece on their side. Each wall's layers end on the bar's layer of their own priority, as a wall
    // ending there alone meets them, and the bar runs on whole below the wedge: the plan has no hole, draws nothing
    // twice, draws the bar's strip whole and stands nowhere outside the walls, whichever wall is made first, each
    // drawn from the joint or towards it, and the bar first or last. A wall at 20 degrees to the bar runs its brick
    // back along the bar's cavity past the joint to the bar's brick, as it does alone. On a bar and walls 1.5 m long,
    // a wall at 15 degrees, whose brick would reach the bar's only past the bar's far end, ends its layers on the
    // bar's plaster instead, as it does alone there.
    const std::vector<KalCleanupScene::Layer> mirrored = {
        {0.0, 12.5, 1200}, {12.5, 100.0, 300}, {112.5, 100.0, 800}, {212.5, 102.5, 700}};
    struct Row {
        double first;
        double second;
        double length = 3000.0;
    };
    const Row table[] = {{60.0, 120.0}, {40.0, 80.0},   {90.0, 100.0},  {30.0, 50.0},         {20.0, 40.0},
                         {10.0, 20.0},  {100.0, 170.0}, {140.0, 160.0}, {10.0, 15.0, 1500.0}, {165.0, 170.0, 1500.0}};
    const auto way = [](double angle, double low, double high) {
        const double radians = angle * std::numbers::pi / 180.0;
        return WayOut{ZyGeVector2d(std::cos(radians), std::sin(radians)), low, high};
    };
    for (const auto& [first, second, length] : table) {
        const auto towards = [length](double angle) {
            const double radians = angle * std::numbers::pi / 180.0;
            return ZyGePoint3d(length * std::cos(radians), length * std::sin(radians), 0);
        };
        for (int variant = 0; variant < 8; ++variant) {
            const bool barFirst = (variant & 1) == 0;
            const bool firstMadeFirst = (variant & 2) == 0;
            const bool fromTheJoint = (variant & 4) == 0;
            SCOPED_TRACE(testing::Message() << first << " and " << second << (barFirst ? "" : ", bar last")
                                            << (firstMadeFirst ? "" : ", second made first")
                                            << (fromTheJoint ? "" : ", drawn the other way") << ", " << length);
            KalCleanupScene cleanup;
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            const ZyDbObjectId otherWay = cleanup.layeredStyle(mirrored);
            const std::vector<ZyDbObjectId> walls = barAndTwoWalls(
                cleanup, barFirst, firstMadeFirst,
                [&] {
                    return cleanup.wall(cavity, {-length, 0, 0}, {length, 0, 0});
                },
                [&] {
                    return fromTheJoint ? cleanup.wall(cavity, {0, 0, 0}, towards(first))
                                        : cleanup.wall(otherWay, towards(first), {0, 0, 0});
                },
                [&] {
                    return fromTheJoint ? cleanup.wall(otherWay, {0, 0, 0}, towards(second))
                                        : cleanup.wall(cavity, towards(second), {0, 0, 0});
                });
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            Hosk::ErrorStatus status = Hosk::eOk;
            const std::unique_ptr<KalGeProfile> barUndrawn =
                KalWallPlanMeasures::strip({-length, 0, 0}, {length, 0, 0}, -315.0, 0.0)
                    .subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance, &status);
            EXPECT_NEAR(barUndrawn != nullptr ? barUndrawn->area() : 0.0, 0.0, 1.0);
            EXPECT_NEAR(outsideEveryWall(*united,
                                         {way(0.0, -315.0, 0.0), way(180.0, 0.0, 315.0), way(first, -315.0, 0.0),
                                          way(second, 0.0, 315.0)},
                                         length, FarFace{ZyGePoint2d(0, -315), ZyGeVector2d(-1, 0), 315.0}),
                        0.0, 1.0);
        }
    }
}

TEST(KalLayeredTee, TwoShallowWallsOnACavityBarsPlasterSideDrawBehindTheJointWhatEachDrawsThereAlone)
{
    // A cavity bar from (-3000,0) to (3000,0) and two cavity walls at a shallow angle to it on its plaster side, one
    // drawn out of (0,0) and the other into it: back to back, 3 m long at 5 and 8 degrees, and lying across one
    // another, 0.9 m long at 176 beside 2.2 m long from 171.5. Alone with the bar, each of these walls ends square on
    // it, or on the bar's layers in front of its end, and draws nothing behind the joint farther than half as much
    // again as it is wide: beside the other it draws there what it draws alone, in every order of making, and the
    // plan has no hole and draws nothing twice.
    struct Row {
        double barLength;
        const std::vector<KalCleanupScene::Layer>* outLayers;
        double outAngle;
        double outLength;
        double inAngle;
        double inLength;
    };
    const Row table[] = {{3000.0, &kCavityLayers, 5.0, 3000.0, 8.0, 3000.0},
                         {3000.0, &kCavityLayers, 176.0, 900.0, 171.5, 2200.0}};
    const auto towards = [](double angle, double length) {
        const double radians = angle * std::numbers::pi / 180.0;
        return ZyGePoint3d(length * std::cos(radians), length * std::sin(radians), 0);
    };
    // The wall's layers lying farther behind the joint along it than half as much again as it is wide.
    const auto behind = [](KalCleanupScene& cleanup, ZyDbObjectId wall, double angle) {
        const double radians = angle * std::numbers::pi / 180.0;
        const auto back = [radians](double by) {
            return ZyGePoint3d(-by * std::cos(radians), -by * std::sin(radians), 0.0);
        };
        constexpr double kFar = 20000.0;
        const KalGeProfile region = KalWallPlanMeasures::strip(back(1.5 * 315.0), back(kFar), -kFar, kFar);
        double area = 0.0;
        for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall})) {
            Hosk::ErrorStatus status = Hosk::eOk;
            const std::unique_ptr<KalGeProfile> part =
                layer.intersectWith(region, KalWallPlanMeasures::kUnionTolerance, &status);
            area += part != nullptr ? part->area() : 0.0;
        }
        return area;
    };
    for (const Row& row : table) {
        const auto makers = [&](KalCleanupScene& cleanup) {
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            const ZyDbObjectId outStyle = cleanup.layeredStyle(*row.outLayers);
            return std::array<std::function<ZyDbObjectId()>, 3>{
                [&cleanup, &row, cavity] {
                    return cleanup.wall(cavity, {-row.barLength, 0, 0}, {row.barLength, 0, 0});
                },
                [&cleanup, &row, &towards, outStyle] {
                    return cleanup.wall(outStyle, {0, 0, 0}, towards(row.outAngle, row.outLength));
                },
                [&cleanup, &row, &towards, cavity] {
                    return cleanup.wall(cavity, towards(row.inAngle, row.inLength), {0, 0, 0});
                }};
        };
        std::array<double, 3> alone{0.0, 0.0, 0.0};
        for (const std::size_t wall : {1U, 2U}) {
            KalCleanupScene cleanup;
            const auto make = makers(cleanup);
            make[0]();
            const ZyDbObjectId own = make[wall]();
            cleanup.cleanup();
            alone[wall] = behind(cleanup, own, wall == 1 ? row.outAngle : row.inAngle);
        }
        std::array<std::size_t, 3> order{0, 1, 2};
        do {
            SCOPED_TRACE(testing::Message() << row.outAngle << " out and " << row.inAngle << " in, made in the order "
                                            << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            const auto make = makers(cleanup);
            std::array<ZyDbObjectId, 3> walls;
            for (const std::size_t index : order) {
                walls[index] = make[index]();
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            EXPECT_NEAR(behind(cleanup, walls[1], row.outAngle), alone[1], 1.0);
            EXPECT_NEAR(behind(cleanup, walls[2], row.inAngle), alone[2], 1.0);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(KalLayeredTee, AWallBackToBackOnABarEndsSquareOnlyWhereTheOtherStillEndsOnTheBarBesideIt)
{
    // A centred cavity bar from (barLength,0) to (-barLength,0) and two blocks, one plastered on one face and one on
    // both, one drawn out of (0,0) and the other into it at a shallow angle to the bar, back to back, their plasters
    // mitred across the wedge. Squared at the joint, either would leave the other's plaster to meet the bar alone,
    // where it reaches the bar's faces only past an end: each keeps its cut, and the bar's layers under the walls
    // are drawn, in every order of making, with the same plan.
    struct Row {
        double barLength;
        const std::vector<KalCleanupScene::Layer>* outLayers;
        double outAngle;
        double outLength;
        const std::vector<KalCleanupScene::Layer>* inLayers;
        double inAngle;
        double inLength;
    };
    const Row table[] = {
        {1500.0, &kBlockPlasteredOnOneFaceLayers, 5.0, 3000.0, &kBlockOnItsFaceLayers, 8.0, 3000.0},
        {1500.0, &kBlockPlasteredOnOneFaceLayers, 5.0, 6000.0, &kBlockOnItsFaceLayers, 8.0, 1000.0},
        {2000.0, &kBlockPlasteredOnOneFaceLayers, 2.0, 6000.0, &kBlockOnItsFaceLayers, 9.0, 1000.0},
        {1000.0, &kBlockOnItsFaceLayers, 172.0, 1000.0, &kBlockPlasteredOnOneFaceLayers, 174.0, 6000.0}};
    const auto towards = [](double angle, double length) {
        const double radians = angle * std::numbers::pi / 180.0;
        return ZyGePoint3d(length * std::cos(radians), length * std::sin(radians), 0);
    };
    for (const Row& row : table) {
        std::optional<double> first;
        std::array<std::size_t, 3> order{0, 1, 2};
        do {
            SCOPED_TRACE(testing::Message()
                         << row.outAngle << " out and " << row.inAngle << " in, " << row.outLength << " and "
                         << row.inLength << " long, made in the order " << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            const ZyDbObjectId bar = cleanup.layeredStyle(kCentredCavityLayers);
            const ZyDbObjectId outStyle = cleanup.layeredStyle(*row.outLayers);
            const ZyDbObjectId inStyle = cleanup.layeredStyle(*row.inLayers);
            const std::array<std::function<ZyDbObjectId()>, 3> make{
                [&] {
                    return cleanup.wall(bar, {row.barLength, 0, 0}, {-row.barLength, 0, 0});
                },
                [&] {
                    return cleanup.wall(outStyle, {0, 0, 0}, towards(row.outAngle, row.outLength));
                },
                [&] {
                    return cleanup.wall(inStyle, towards(row.inAngle, row.inLength), {0, 0, 0});
                }};
            std::array<ZyDbObjectId, 3> walls;
            for (const std::size_t index : order) {
                walls[index] = make[index]();
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            if (!first.has_value()) {
                first = united->area();
            }
            EXPECT_NEAR(united->area(), *first, 1.0);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(KalLayeredTee, AWallNearlyAlongABarEndsItsLayerOnTheBarsFaceWithoutASliverOfTheBarUnderIt)
{
    // A cavity bar from (-3000,0) to (3000,0), its layers below the baseline, and two walls with their layers on their
    // right leaving (0,0) upwards a few degrees off the bar, the first 3 m long and the second, 1 m long, 10 degrees
    // further on. The first wall's block ends on the bar's block with its lower face far out along the bar, while
    // its upper face, which meets the other wall's only behind the joint, ends square at the wall's end, a few
    // hundredths of a millimetre above the bar's block in the bar's plaster. The block closes along the bar's block
    // all the same, and no layer keeps a piece thinner than a tenth of a millimetre along it; beyond the joint the
    // bar's strip is drawn whole, its block up to the face on which the first wall's block lies, in any order of
    // making.
    struct Row {
        const std::vector<KalCleanupScene::Layer>* firstLayers;
        double firstAngle;
        const std::vector<KalCleanupScene::Layer>* secondLayers;
        double secondAngle;
    };
    const Row table[] = {{&kCavityLayers, 5.0, &kBlockOnItsFaceLayers, 15.0},
                         {&kCavityLayers, 4.0, &kCavityOnItsBrickLayers, 14.0}};
    const auto towards = [](double angle, double length) {
        const double radians = angle * std::numbers::pi / 180.0;
        return ZyGePoint3d(length * std::cos(radians), length * std::sin(radians), 0);
    };
    for (const Row& row : table) {
        std::array<std::size_t, 3> order{0, 1, 2};
        do {
            SCOPED_TRACE(testing::Message() << row.firstAngle << " and " << row.secondAngle << ", made in the order "
                                            << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            const ZyDbObjectId bar = cleanup.layeredStyle(kCavityLayers);
            const ZyDbObjectId firstStyle = cleanup.layeredStyle(*row.firstLayers);
            const ZyDbObjectId secondStyle = cleanup.layeredStyle(*row.secondLayers);
            const std::array<std::function<ZyDbObjectId()>, 3> make{
                [&] {
                    return cleanup.wall(bar, {-3000, 0, 0}, {3000, 0, 0});
                },
                [&] {
                    return cleanup.wall(firstStyle, {0, 0, 0}, towards(row.firstAngle, 3000.0));
                },
                [&] {
                    return cleanup.wall(secondStyle, {0, 0, 0}, towards(row.secondAngle, 1000.0));
                }};
            std::array<ZyDbObjectId, 3> walls;
            for (const std::size_t index : order) {
                walls[index] = make[index]();
            }
            cleanup.cleanup();
            // A piece is as wide as twice its area over its perimeter, near enough for a thin one.
            for (const KalGeProfile& layer :
                 KalWallPlanMeasures::layersInWorld(cleanup.scene(), {walls.begin(), walls.end()})) {
                for (const auto& ring : layer.rings()) {
                    const double length = ring->length() / 2.0;
                    EXPECT_FALSE(length > 10.0 && std::fabs(ring->area()) / length < 0.1)
                        << "a piece " << length << " long of " << std::fabs(ring->area()) << " mm2";
                }
            }
            const std::unique_ptr<KalGeProfile> united = unitedLayers(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            Hosk::ErrorStatus status = Hosk::eOk;
            const std::unique_ptr<KalGeProfile> undrawn =
                KalWallPlanMeasures::strip({10, 0, 0}, {3000, 0, 0}, -315.0, 0.0)
                    .subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance, &status);
            EXPECT_NEAR(undrawn != nullptr ? undrawn->area() : 0.0, 0.0, 1.0) << "of the bar beyond the joint undrawn";
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

namespace {

// Two walls back to back at one point of a short bar, where the joint's point lies outside the bar's block: on such
// a bar from (-1300,0) to (1300,0), a cavity wall drawn into (0,0) from 2.5 m out at 4 degrees with its layers on
// its right, and a cavity wall drawn along its brick out of (0,0) at 17 degrees for 0.8 m, where the point lies 9 mm
// below the block; and a
// centred cavity bar from (-1000,0) to (1000,0) with two walls drawn along their brick, out of (0,0) at 4 degrees
// and into it from 10, both 1.4 m long, mitred with each other far beyond the bar's end, where the point, the mean
// of cuts along the bar and of that mitre, lies 1175 to the left of the joint and below the block.
const BackToBackOnABar kJointPointOutsideTheBlock[] = {
    {&kBlockCentredLayers, -1300.0, &kCavityLayers, 4.0, 2500.0, true, &kCavityOnItsBrickLayers, 17.0, 800.0, false},
    {&kCentredCavityLayers, -1000.0, &kCavityOnItsBrickLayers, 4.0, 1400.0, false, &kCavityOnItsBrickLayers, 10.0,
     1400.0, true}};

} // namespace

TEST(KalLayeredTee, ABarsLayerClosedThroughAJointPointOutsideItIsDrawnAsSimpleRings)
{
    // Every ring of every layer is simple, in every order of making; the first plan, which draws each layer's loops
    // as the crossing outline covered them, has no hole and draws nothing twice.
    for (const BackToBackOnABar& row : kJointPointOutsideTheBlock) {
        inEveryOrderOfMaking(row, [&row](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            for (const KalGeProfile& layer :
                 KalWallPlanMeasures::layersInWorld(cleanup.scene(), {walls.begin(), walls.end()})) {
                for (const auto& ring : layer.rings()) {
                    EXPECT_FALSE(ring->isSelfIntersecting()) << "a ring of " << std::fabs(ring->area()) << " mm2";
                }
            }
            if (row.bar == &kBlockCentredLayers) {
                const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
            }
        });
    }
}

TEST(KalLayeredTee, ALayerWhosePiecesOverlapIsDrawnOnceOverTheirUnion)
{
    // The plan hatches each layer as one region by the even-odd rule, which leaves blank where two of its rings
    // overlap, though the layer covers that ground and its body fills it: the centred cavity bar of the walls
    // mitred far beyond its end, whose block's pieces on either side of the joint both close through the point 1175
    // to the left of the joint and cover 33,585 mm2 below the block each; and a cavity bar from (-3000,0) to
    // (3000,0) with a cavity wall leaving (0,0) at -30 degrees and a cavity wall drawn along its brick leaving it at
    // -35, both 3 m long, whose brick's pieces cover 4,773 mm2 between the two walls each. No two rings of a layer
    // overlap, in every order of making.
    const BackToBackOnABar table[] = {kJointPointOutsideTheBlock[1],
                                      {&kCavityLayers, -3000.0, &kCavityLayers, -30.0, 3000.0, false,
                                       &kCavityOnItsBrickLayers, -35.0, 3000.0, false}};
    for (const BackToBackOnABar& row : table) {
        inEveryOrderOfMaking(row, [](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            for (const KalGeProfile& layer :
                 KalWallPlanMeasures::layersInWorld(cleanup.scene(), {walls.begin(), walls.end()})) {
                Hosk::ErrorStatus status = Hosk::eOk;
                const std::unique_ptr<KalGeProfile> covered =
                    layer.unionWith(layer, KalWallPlanMeasures::kUnionTolerance, &status);
                ASSERT_EQ(status, Hosk::eOk);
                EXPECT_NEAR(layer.area(), covered != nullptr ? covered->area() : 0.0, 1.0)
                    << "of a layer's rings overlap";
            }
        });
    }
}

namespace {

// A bar of the given layers from (-3000,0) to (3000,0), and two walls of the given layers leaving (0,0) upwards at
// each row's angles, the first drawn out of the joint and the second into it, made with the bar first or last and
// either wall first: the plan has no hole, draws the bar's strip whole and stands nowhere outside the walls, whose
// strips lie across their lines between the given offsets, or beyond the bar's far face; where drawnOnce, no layer
// is drawn twice.
struct TwoOnABar {
    const std::vector<KalCleanupScene::Layer>* bar;
    double first;
    double second;
};

void expectTwoWallsOnABarLeaveItWhole(std::span<const TwoOnABar> table,
                                      const std::vector<KalCleanupScene::Layer>& wallLayers,
                                      std::array<double, 2> firstStrip, std::array<double, 2> secondStrip,
                                      bool drawnOnce)
{
    const auto way = [](double angle, double low, double high) {
        const double radians = angle * std::numbers::pi / 180.0;
        return WayOut{ZyGeVector2d(std::cos(radians), std::sin(radians)), low, high};
    };
    for (const auto& [barLayers, first, second] : table) {
        double low = 0.0;
        double high = 0.0;
        for (const KalCleanupScene::Layer& layer : *barLayers) {
            low = std::min(low, layer.edgeOffset);
            high = std::max(high, layer.edgeOffset + layer.width);
        }
        for (const bool barFirst : {true, false}) {
            for (const bool firstMadeFirst : {true, false}) {
                SCOPED_TRACE(twoWallsOnABar(barName(barLayers), first, second, barFirst, firstMadeFirst));
                KalCleanupScene cleanup;
                const std::vector<ZyDbObjectId> walls =
                    cavityWallsOnABar(cleanup, *barLayers, barFirst, firstMadeFirst, first, second, false, wallLayers);
                const std::unique_ptr<KalGeProfile> united =
                    drawnOnce ? unitedOnce(cleanup, walls) : unitedLayers(cleanup, walls);
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
                Hosk::ErrorStatus status = Hosk::eOk;
                const std::unique_ptr<KalGeProfile> barUndrawn =
                    KalWallPlanMeasures::strip({-3000, 0, 0}, {3000, 0, 0}, low, high)
                        .subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance, &status);
                EXPECT_NEAR(barUndrawn != nullptr ? barUndrawn->area() : 0.0, 0.0, 1.0);
                EXPECT_NEAR(outsideEveryWall(*united,
                                             {way(0.0, low, high), way(180.0, -high, -low),
                                              way(first, firstStrip[0], firstStrip[1]),
                                              way(second, secondStrip[0], secondStrip[1])},
                                             3000.0, FarFace{ZyGePoint2d(0, low), ZyGeVector2d(-1, 0), high - low}),
                            0.0, 1.0);
            }
        }
    }
}

} // namespace

TEST(KalLayeredTee, TwoWallsBackToBackOnABarWithLayersOnBothSidesEndOnItsNearFaceAndLeaveItWhole)
{
    // A stud partition, a plastered block wall or a centred cavity wall as the bar, and two cavity walls leaving
    // (0,0) upwards back to back, the first with its layers on its right as seen from the joint, the second on its
    // left. Each wall's layers end on the bar's layer of their own priority nearest them, or on its near face where
    // it has none, as at a cavity bar's plaster side: none runs on through the bar to stand beyond its far face, and
    // the bar's layers below the wedge between the two are drawn, whichever wall is made first and whether the bar
    // comes first or last.
    const TwoOnABar table[] = {{&kStudLayers, 90.0, 100.0},          {&kStudLayers, 50.0, 70.0},
                               {&kPlasteredBlockLayers, 50.0, 60.0}, {&kPlasteredBlockLayers, 30.0, 35.0},
                               {&kCentredCavityLayers, 90.0, 95.0},  {&kCentredCavityLayers, 50.0, 65.0}};
    expectTwoWallsOnABarLeaveItWhole(table, kCavityLayers, {-315.0, 0.0}, {0.0, 315.0}, false);
}

TEST(KalLayeredTee, TwoCentredCavityWallsWhosePlastersFaceEachOtherEndOnTheBarsLayersAndLeaveTheBarWhole)
{
    // A centred cavity wall or a cavity wall as the bar, and two centred cavity walls leaving (0,0) upwards, the
    // first drawn out of the joint and the second into it, so that their plasters look at each other across the
    // wedge and their bricks lie away from it. The layers on the far side of each wall's baseline end on the bar's
    // layers of their priority, as a wall ending there alone meets them, and those that look at the other wall
    // meet it: the plan has no hole, draws nothing twice, draws the bar's strip whole and stands nowhere outside
    // the walls, whichever wall is made first and whether the bar comes first or last.
    const TwoOnABar table[] = {{&kCentredCavityLayers, 90.0, 110.0},
                               {&kCentredCavityLayers, 30.0, 40.0},
                               {&kCentredCavityLayers, 130.0, 145.0},
                               {&kCavityLayers, 70.0, 85.0},
                               {&kCavityLayers, 110.0, 120.0}};
    expectTwoWallsOnABarLeaveItWhole(table, kCentredCavityLayers, {-157.5, 157.5}, {-157.5, 157.5}, true);
}

TEST(KalLayeredTee, TwoWallsBackToBackWhoseOuterLayersMeetAPartitionsBoardEndOnTheStudBeneathIt)
{
    // A stud partition as the bar, and two walls leaving (0,0) upwards back to back whose outermost layer is a plaster,
    // of the partition's boards' priority: a block plastered on both faces, or a cavity wall, each drawn along its
    // face, the cavity wall along its brick. The partition's near board meets each wall's outer plaster as at an L
    // and stops there, so that a layer the partition has nothing to match, the block, ends on the stud beneath the
    // board, as the walls' other layers do: the plan has no hole under it and stands nowhere outside the walls or
    // beyond the partition's far face, whichever wall is made first and whether the bar comes first or last.
    struct Row {
        const std::vector<KalCleanupScene::Layer>* walls;
        double width;
        double first;
        double second;
    };
    const Row table[] = {{&kBlockOnItsFaceLayers, 225.0, 10.0, 20.0},
                         {&kBlockOnItsFaceLayers, 225.0, 110.0, 150.0},
                         {&kCavityOnItsBrickLayers, 315.0, 90.0, 100.0},
                         {&kCavityOnItsBrickLayers, 315.0, 150.0, 170.0}};
    const auto way = [](double angle, double low, double high) {
        const double radians = angle * std::numbers::pi / 180.0;
        return WayOut{ZyGeVector2d(std::cos(radians), std::sin(radians)), low, high};
    };
    for (const auto& [wallLayers, width, first, second] : table) {
        for (const bool barFirst : {true, false}) {
            for (const bool firstMadeFirst : {true, false}) {
                SCOPED_TRACE(twoWallsOnABar(wallLayers == &kBlockOnItsFaceLayers ? "block, " : "cavity, ", first,
                                            second, barFirst, firstMadeFirst));
                KalCleanupScene cleanup;
                const std::vector<ZyDbObjectId> walls = cavityWallsOnABar(
                    cleanup, kStudLayers, barFirst, firstMadeFirst, first, second, false, *wallLayers);
                const std::unique_ptr<KalGeProfile> united = unitedLayers(cleanup, walls);
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
                EXPECT_NEAR(outsideEveryWall(*united,
                                             {way(0.0, -50.0, 50.0), way(180.0, -50.0, 50.0), way(first, -width, 0.0),
                                              way(second, 0.0, width)},
                                             3000.0, FarFace{ZyGePoint2d(0, -50.0), ZyGeVector2d(-1, 0), 100.0}),
                            0.0, 1.0);
            }
        }
    }
}

TEST(KalLayeredTee, TwoWallsBackToBackWhoseLayersCrossWithinTheBarDrawWhatBothCover)
{
    // A centred cavity wall as the bar, and two walls leaving (0,0) upwards back to back whose layers of one priority
    // run on into the bar to its layer of that priority and cross each other on the way: cavity walls at 10 and 25
    // degrees on the bar's brick side, their blocks, and cavity walls drawn along their brick at 110 and 150 degrees
    // on its plaster side, their bricks, and blocks plastered on both faces drawn along a face at 10 and 50 degrees on
    // its brick side, their blocks, whose plasters meet across the wedge between them. Each layer ends on the bar's
    // face without a partner, or on the other wall's plaster, and gives way to the other wall's of its priority; the
    // earlier keeps where the two cross, so that the plan has no hole there and draws nothing twice, whichever wall is
    // made first and whether the bar comes first or last.
    struct Row {
        const std::vector<KalCleanupScene::Layer>* walls;
        bool barReversed; // drawn from (3000,0) to (-3000,0), its brick above
        double first;
        double second;
    };
    const Row table[] = {{&kCavityLayers, true, 10.0, 25.0},
                         {&kCavityOnItsBrickLayers, false, 110.0, 150.0},
                         {&kBlockOnItsFaceLayers, true, 10.0, 50.0}};
    const auto towards = [](double angle) {
        const double radians = angle * std::numbers::pi / 180.0;
        return ZyGePoint3d(3000 * std::cos(radians), 3000 * std::sin(radians), 0);
    };
    for (const auto& [wallLayers, barReversed, first, second] : table) {
        for (const bool barFirst : {true, false}) {
            for (const bool firstMadeFirst : {true, false}) {
                SCOPED_TRACE(testing::Message() << first << " and " << second << (barFirst ? "" : ", bar last")
                                                << (firstMadeFirst ? "" : ", second made first"));
                KalCleanupScene cleanup;
                const ZyDbObjectId barStyle = cleanup.layeredStyle(kCentredCavityLayers);
                const ZyDbObjectId wallStyle = cleanup.layeredStyle(*wallLayers);
                const std::vector<ZyDbObjectId> walls = barAndTwoWalls(
                    cleanup, barFirst, firstMadeFirst,
                    [&] {
                        return barReversed ? cleanup.wall(barStyle, {3000, 0, 0}, {-3000, 0, 0})
                                           : cleanup.wall(barStyle, {-3000, 0, 0}, {3000, 0, 0});
                    },
                    [&] {
                        return cleanup.wall(wallStyle, {0, 0, 0}, towards(first));
                    },
                    [&] {
                        return cleanup.wall(wallStyle, towards(second), {0, 0, 0});
                    });
                const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
            }
        }
    }
}

TEST(KalLayeredTee, TwoWallsBackToBackOneFacedWithBrickRunThePlasterOfTheOtherThroughTheBarsPlasterCutAtTheJoint)
{
    // A cavity bar with its layers below the baseline, or a centred cavity wall, and two walls leaving (0,0) upwards
    // back to back, one drawn along its brick, the other a block plastered on both faces drawn along a face. The
    // brick runs on through the bar's plaster to the bar's brick and cuts the bar's plaster at the joint, so that
    // the plaster of the other wall, ended on the bar's plaster, would leave the bar's plaster beneath it to nobody:
    // it runs on to the bar's block, and the plan has no hole and draws nothing twice, whichever wall is made first
    // and whether the bar comes first or last.
    struct Row {
        const std::vector<KalCleanupScene::Layer>* bar;
        const std::vector<KalCleanupScene::Layer>* first;
        const std::vector<KalCleanupScene::Layer>* second;
        double firstAngle;
        double secondAngle;
    };
    const Row table[] = {{&kCavityLayers, &kCavityOnItsBrickLayers, &kBlockOnItsFaceLayers, 80.0, 90.0},
                         {&kCavityLayers, &kBlockOnItsFaceLayers, &kCavityOnItsBrickLayers, 110.0, 120.0},
                         {&kCentredCavityLayers, &kCavityOnItsBrickLayers, &kBlockOnItsFaceLayers, 70.0, 90.0}};
    const auto towards = [](double angle) {
        const double radians = angle * std::numbers::pi / 180.0;
        return ZyGePoint3d(3000 * std::cos(radians), 3000 * std::sin(radians), 0);
    };
    for (const auto& [barLayers, firstLayers, secondLayers, first, second] : table) {
        for (const bool barFirst : {true, false}) {
            for (const bool firstMadeFirst : {true, false}) {
                SCOPED_TRACE(twoWallsOnABar(barName(barLayers), first, second, barFirst, firstMadeFirst));
                KalCleanupScene cleanup;
                const ZyDbObjectId barStyle = cleanup.layeredStyle(*barLayers);
                const ZyDbObjectId firstStyle = cleanup.layeredStyle(*firstLayers);
                const ZyDbObjectId secondStyle = cleanup.layeredStyle(*secondLayers);
                const std::vector<ZyDbObjectId> walls = barAndTwoWalls(
                    cleanup, barFirst, firstMadeFirst,
                    [&] {
                        return cleanup.wall(barStyle, {-3000, 0, 0}, {3000, 0, 0});
                    },
                    [&] {
                        return cleanup.wall(firstStyle, {0, 0, 0}, towards(first));
                    },
                    [&] {
                        return cleanup.wall(secondStyle, towards(second), {0, 0, 0});
                    });
                const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
            }
        }
    }
}

TEST(KalLayeredTee, TwoWallsWhoseLayersLieTowardsEachOtherEndingOnEitherSideOfACentredBarStayOnTheirOwnSide)
{
    // A stud partition or a plastered block wall, its layers on both sides of its baseline, and two cavity walls
    // leaving (0,0) at the given angle above and below it, their layers lying towards each other. The walls do not
    // cross each other's strip but meet within the bar: neither draws its layers through the bar to the other side,
    // whichever wall is made first and whether the bar comes first or last.
    struct Row {
        const std::vector<KalCleanupScene::Layer>* bar;
        double degrees;
    };
    const Row table[] = {
        {&kStudLayers, 10.0}, {&kStudLayers, 30.0}, {&kPlasteredBlockLayers, 20.0}, {&kPlasteredBlockLayers, 40.0}};
    for (const auto& [barLayers, degrees] : table) {
        for (const bool barFirst : {true, false}) {
            for (const bool lowerMadeFirst : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << (barLayers == &kStudLayers ? "partition, " : "block, ") << degrees
                             << (barFirst ? "" : ", bar last") << (lowerMadeFirst ? "" : ", upper made first"));
                KalCleanupScene cleanup;
                const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
                const ZyDbObjectId barStyle = cleanup.layeredStyle(*barLayers);
                const double radians = degrees * std::numbers::pi / 180.0;
                const ZyGePoint3d upper(3000 * std::cos(radians), 3000 * std::sin(radians), 0);
                const ZyGePoint3d lower(upper.x, -upper.y, 0);
                const std::vector<ZyDbObjectId> walls = barAndTwoWalls(
                    cleanup, barFirst, lowerMadeFirst,
                    [&] {
                        return cleanup.wall(barStyle, {-3000, 0, 0}, {3000, 0, 0});
                    },
                    [&] {
                        return cleanup.wall(cavity, lower, {0, 0, 0});
                    },
                    [&] {
                        return cleanup.wall(cavity, {0, 0, 0}, upper);
                    });
                const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
                ASSERT_NE(united, nullptr);
                // Beyond the bar on each wall's side, nothing lies past that wall's outer face, its baseline.
                const double halfWidth = barLayers == &kStudLayers ? 50.0 : 112.5;
                for (const double side : {1.0, -1.0}) {
                    const double along = 2000.0;
                    const KalGeProfile beyond = polygon({{-4000, side * halfWidth},
                                                         {halfWidth / std::tan(radians), side * halfWidth},
                                                         {along * std::cos(radians), side * along * std::sin(radians)},
                                                         {along * std::cos(radians), side * 4000},
                                                         {-4000, side * 4000}});
                    Hosk::ErrorStatus status = Hosk::eOk;
                    const std::unique_ptr<KalGeProfile> drawn =
                        united->intersectWith(beyond, KalWallPlanMeasures::kUnionTolerance, &status);
                    EXPECT_NEAR(drawn != nullptr ? drawn->area() : 0.0, 0.0, 1.0);
                }
            }
        }
    }
}

TEST(KalLayeredTee, TwoCavityWallsCloseTogetherOnAStudPartitionDrawNeitherPlasterOverTheOther)
{
    // Two cavity walls leaving (0,0) of a stud partition 10 degrees apart, each with its layers on its right. The
    // second ends on the first, and its plaster, mitred with the partition's board before the walls meet, ends where
    // it crosses the first wall's plaster, so that no part of the plan is drawn twice.
    const std::vector<std::pair<double, double>> table = {{90.0, 100.0}, {110.0, 120.0}, {60.0, 70.0}};
    for (const auto& [first, second] : table) {
        SCOPED_TRACE(testing::Message() << first << " and " << second);
        KalCleanupScene cleanup;
        const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
        const auto towards = [](double angle) {
            const double radians = angle * std::numbers::pi / 180.0;
            return ZyGePoint3d(3000 * std::cos(radians), 3000 * std::sin(radians), 0);
        };
        cleanup.wall(cleanup.layeredStyle(kStudLayers), {-3000, 0, 0}, {3000, 0, 0});
        const std::vector<ZyDbObjectId> walls = {cleanup.wall(cavity, {0, 0, 0}, towards(first)),
                                                 cleanup.wall(cavity, {0, 0, 0}, towards(second))};
        cleanup.cleanup();
        EXPECT_NE(unitedOnce(cleanup, walls), nullptr);
    }
}

TEST(KalLayeredTee, TwoCavityWallsNearlyInLineOnACavityBarsPlasterSideReachNoFartherThanTheirEnds)
{
    // Two cavity walls leaving (0,0) upwards, away from the bar's layers, almost along the bar the one way and the
    // other, 169 to 176 degrees apart, 3 m or 1.5 m long. The layers of one cross the other's faces only past its far
    // end, so neither ends on the other as at an L and each face keeps its own partner. Nothing of the plan reaches
    // past the far ends of the walls: the bar's, or a wall's far corner on the side of its layers.
    struct NearlyInLine {
        double first;
        double second;
        double length;
    };
    const NearlyInLine table[] = {
        {3.0, 177.0, 3000.0}, {1.0, 175.0, 3000.0}, {3.0, 179.0, 3000.0}, {10.0, 179.0, 1500.0}, {5.0, 175.0, 1500.0}};
    for (const NearlyInLine& walls : table) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << walls.first << " and " << walls.second << ", " << walls.length << " long"
                                            << (barFirst ? "" : ", bar last"));
            KalCleanupScene cleanup;
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            const auto towards = [&](double angle) {
                const double radians = angle * std::numbers::pi / 180.0;
                return ZyGePoint3d(walls.length * std::cos(radians), walls.length * std::sin(radians), 0.0);
            };
            std::vector<ZyDbObjectId> ids;
            const auto bar = [&]() {
                ids.push_back(cleanup.wall(cavity, {-walls.length, 0, 0}, {walls.length, 0, 0}));
            };
            if (barFirst) {
                bar();
            }
            ids.push_back(cleanup.wall(cavity, {0, 0, 0}, towards(walls.first)));
            ids.push_back(cleanup.wall(cavity, {0, 0, 0}, towards(walls.second)));
            if (!barFirst) {
                bar();
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, ids);
            ASSERT_NE(united, nullptr);
            double farthest = 0.0;
            for (const auto& ring : united->rings()) {
                for (int index = 0; index < ring->count(); ++index) {
                    farthest = std::max(farthest, std::fabs(ring->segmentAt(index)->startPoint().x));
                }
            }
            double reach = walls.length;
            for (const double angle : {walls.first, 180.0 - walls.second}) {
                const double radians = angle * std::numbers::pi / 180.0;
                reach = std::max(reach, walls.length * std::cos(radians) + 315.0 * std::sin(radians));
            }
            EXPECT_LE(farthest, reach + 1.0);
        }
    }
}

TEST(KalLayeredTee, TwoCavityWallsEndingOnACavityBarsLayersSideDrawAlikeHoweverThePlanIsTurned)
{
    // A wall leaving the bar square starts on its far face, so the cut back to that face falls on the point
    // where the wall's extension ends and its body begins; a cut within the tolerance of the body's end is taken as
    // that end, so that beside it a wall lying along the bar at 5 to 10 degrees ends its layers the same way however
    // the plan is turned.
    // Two walls 5 degrees apart lie on one another all along, and the later one's plaster gives way to the
    // earlier one's brick, whose ring runs back along its own face where its closing meets that face. Such a
    // ring is not trusted to empty a layer, so the layer is cut by it before the other neighbours, and the mirrored
    // plan, where the neighbours come round the joint the other way, draws nothing twice.
    struct Stems {
        double first;
        double second;
    };
    struct Placement {
        double turn;
        ZyGeVector2d shift;
        bool mirrored;
    };
    const auto layerAreas = [](const Stems& stems, const Placement& placement) {
        const auto placed = [&](double x, double y) {
            const double across = placement.mirrored ? -y : y;
            return ZyGePoint3d(x * std::cos(placement.turn) - across * std::sin(placement.turn) + placement.shift.x,
                               x * std::sin(placement.turn) + across * std::cos(placement.turn) + placement.shift.y,
                               0.0);
        };
        const auto towards = [&](double angle) {
            const double radians = angle * std::numbers::pi / 180.0;
            return placed(3000.0 * std::cos(radians), 3000.0 * std::sin(radians));
        };
        // Mirrored, the layers change sides with the walls, so that the plan is the same plan reflected.
        std::vector<KalCleanupScene::Layer> layers = kCavityLayers;
        if (placement.mirrored) {
            for (KalCleanupScene::Layer& layer : layers) {
                layer.edgeOffset = -(layer.edgeOffset + layer.width);
            }
        }
        KalCleanupScene cleanup;
        const ZyDbObjectId cavity = cleanup.layeredStyle(layers);
        const std::vector<ZyDbObjectId> walls = {cleanup.wall(cavity, placed(-3000, 0), placed(3000, 0)),
                                                 cleanup.wall(cavity, placed(0, 0), towards(stems.first)),
                                                 cleanup.wall(cavity, placed(0, 0), towards(stems.second))};
        cleanup.cleanup();
        // Each wall's layers by their place in the style, which the mirrored style keeps.
        std::vector<double> areas;
        for (const ZyDbObjectId id : walls) {
            const std::unique_ptr<KalWallPlanSection> section = cleanup.plan(id);
            std::vector<double> byLayer(layers.size(), 0.0);
            for (int index = 0; index < section->componentProfileCount(); ++index) {
                int component = -1;
                const double area = std::fabs(section->getProfileAt(index, component)->area());
                if (component >= 0 && component < static_cast<int>(byLayer.size())) {
                    byLayer[static_cast<std::size_t>(component)] += area;
                }
            }
            areas.insert(areas.end(), byLayer.begin(), byLayer.end());
        }
        return areas;
    };
    const Placement placements[] = {
        {0.2, ZyGeVector2d(1.0e5, -3.0e4), false}, {0.3, ZyGeVector2d(1.0e5, -3.0e4), false},
        {0.6, ZyGeVector2d(1.0e5, -3.0e4), false}, {2.0, ZyGeVector2d(1.0e5, -3.0e4), false},
        {4.0, ZyGeVector2d(1.0e5, -3.0e4), false}, {0.0, ZyGeVector2d(0, 0), true},
        {2.3, ZyGeVector2d(-4.0e4, 7.0e4), true}};
    const Stems table[] = {{-170.0, -90.0},  {-172.0, -90.0},  {-175.0, -90.0},
                           {-100.0, -105.0}, {-120.0, -125.0}, {-145.0, -150.0}};
    for (const Stems& stems : table) {
        const std::vector<double> asDrawn = layerAreas(stems, {0.0, ZyGeVector2d(0, 0), false});
        for (const Placement& placement : placements) {
            SCOPED_TRACE(testing::Message() << stems.first << " and " << stems.second << ", turned " << placement.turn
                                            << (placement.mirrored ? ", mirrored" : ""));
            const std::vector<double> other = layerAreas(stems, placement);
            ASSERT_EQ(other.size(), asDrawn.size());
            for (std::size_t layer = 0; layer < other.size(); ++layer) {
                EXPECT_NEAR(other[layer], asDrawn[layer], 1.0) << "layer " << layer;
            }
        }
    }
}

TEST(KalLayeredTee, AWallEndingNearlyAlongABarIsOutlinedRoundWhatItsLayersDraw)
{
    // Leaving the bar's face at a shallow angle, a layer of the stem is cut by the bar's layers, one of whose rings
    // crosses itself; the layers take that ring first where it would empty what the others leave, and the outline round
    // the wall takes it in the same order, so that it outlines nothing beyond the layers, in the plan as drawn or in
    // the mirrored one.
    struct Tee {
        const std::vector<KalCleanupScene::Layer>* bar;
        const std::vector<KalCleanupScene::Layer>* stem;
        double degrees;
        double length;
        bool arrives;
    };
    const Tee table[] = {{&kCentredCavityLayers, &kCavityLayers, 5.0, 1000.0, false},
                         {&kCentredCavityLayers, &kCavityLayers, 10.0, 300.0, false},
                         {&kCavityLayers, &kCentredCavityLayers, 25.0, 300.0, true},
                         {&kCentredCavityLayers, &kCentredCavityLayers, 35.0, 300.0, true}};
    for (const Tee& tee : table) {
        SCOPED_TRACE(testing::Message() << tee.degrees << " degrees, " << tee.length
                                        << (tee.arrives ? ", arriving" : ""));
        const double radians = -(180.0 - tee.degrees) * std::numbers::pi / 180.0;
        ZyGePoint3d from(3000.0, 0.0, 0.0);
        ZyGePoint3d to(3000.0 + tee.length * std::cos(radians), tee.length * std::sin(radians), 0.0);
        if (tee.arrives) {
            std::swap(from, to);
        }
        KalCleanupScene cleanup;
        const std::vector<ZyDbObjectId> walls = {
            cleanup.wall(cleanup.layeredStyle(*tee.bar), ZyGePoint3d(6000, 0, 0), ZyGePoint3d(0, 0, 0)),
            cleanup.wall(cleanup.layeredStyle(*tee.stem), from, to)};
        cleanup.cleanup();
        for (const ZyDbObjectId id : walls) {
            EXPECT_NEAR(KalWallPlanMeasures::outlineOffLayers(cleanup.scene(), id), 0.0, 1.0);
        }
    }
}

TEST(KalLayeredTee, AStudPartitionAndACavityWallEndingOnACavityBarsLayersSideStayWithinTheWalls)
{
    // The same bar, with a stud partition and, farther round, a cavity wall leaving (0,0) below it. The cavity wall's
    // layers find no partner in the partition's, and where the two do not meet past their ends the faces left without
    // one would run on through the whole bar; they are cut back to the bar's upper face, as where the walls meet past
    // their ends.
    struct Stems {
        double stud;
        double cavity;
    };
    const Stems table[] = {{-90.0, -110.0}, {-10.0, -120.0}, {-60.0, -90.0}};
    const auto way = [](double angle, double low, double high) {
        const double radians = angle * std::numbers::pi / 180.0;
        return WayOut{ZyGeVector2d(std::cos(radians), std::sin(radians)), low, high};
    };
    for (const Stems& stems : table) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << stems.stud << " and " << stems.cavity << (barFirst ? "" : ", bar last"));
            KalCleanupScene cleanup;
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            const ZyDbObjectId stud = cleanup.layeredStyle(kStudLayers);
            const WayOut studWay = way(stems.stud, -50.0, 50.0);
            const WayOut cavityWay = way(stems.cavity, -315.0, 0.0);
            const std::vector<ZyDbObjectId> walls =
                barAndStems(cleanup, cavity, barFirst,
                            {{stud, {3000 * studWay.along.x, 3000 * studWay.along.y, 0}},
                             {cavity, {3000 * cavityWay.along.x, 3000 * cavityWay.along.y, 0}}});
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            const double outside =
                outsideEveryWall(*united, {way(0.0, -315.0, 0.0), way(180.0, 0.0, 315.0), studWay, cavityWay}, 3000.0);
            EXPECT_NEAR(outside, 0.0, 1.0);
        }
    }
}

TEST(KalLayeredTee, TwoCavityWallsMeetingPastTheirEndsOnACavityBarsLayersSideRunTheirLayersToTheirOwnEndsAboveIt)
{
    // The same bar, and a wall leaving (0,0) 10 degrees below it, lying along it, whose layers rise above the bar near
    // the joint, with another farther round. Cut back to the bar's upper face, the other wall's faces end there, and
    // the faces of the first mitred with them, cut on their bodies above the bar, run on to the first wall's own end:
    // its brick and insulation reach it rather than stopping short on their mitres, so no notch is left. (A wall that
    // comes clear of the bar stands nowhere above it; the table before checks those.)
    struct Stems {
        double shallow;
        double other;
    };
    const Stems table[] = {{-170.0, -90.0}};
    for (const Stems& stems : table) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << stems.shallow << " and " << stems.other << (barFirst ? "" : ", bar last"));
            const auto towards = [](double angle, double length) {
                const double radians = angle * std::numbers::pi / 180.0;
                return ZyGeVector2d(length * std::cos(radians), length * std::sin(radians));
            };
            KalCleanupScene cleanup;
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            std::vector<ZyDbObjectId> walls;
            const auto stem = [&](double angle) {
                const ZyGeVector2d end = towards(angle, 3000.0);
                walls.push_back(cleanup.wall(cavity, {0, 0, 0}, {end.x, end.y, 0}));
            };
            if (barFirst) {
                walls.push_back(cleanup.wall(cavity, {-3000, 0, 0}, {3000, 0, 0}));
            }
            stem(stems.shallow);
            stem(stems.other);
            if (!barFirst) {
                walls.push_back(cleanup.wall(cavity, {-3000, 0, 0}, {3000, 0, 0}));
            }
            cleanup.cleanup();
            std::unique_ptr<KalGeProfile> united;
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls)) {
                KalWallPlanMeasures::unite(united, layer);
            }
            ASSERT_NE(united, nullptr);
            // 5 along the wall from its end, in the middle of its brick and of its insulation, on its right.
            const ZyGeVector2d along = towards(stems.shallow, 1.0);
            const ZyGeVector2d right(along.y, -along.x);
            for (const double across : {263.75, 162.5}) {
                const ZyGePoint2d point = ZyGePoint2d::kOrigin + along * 5.0 + right * across;
                ASSERT_GT(point.y, 0.0);
                EXPECT_EQ(united->pointInProfile(point), 0) << "at " << across << " across";
            }
        }
    }
}

TEST(KalLayeredTee, ThreeCavityWallsEndingOnACavityBarsLayersSideRunOnAboveItOnlyWhereNoOtherWallLiesThere)
{
    // Three walls leave (0,0) below the bar at 90, 140 and 170 degrees; the two shallower ones both rise above the bar
    // near the joint, and the steepest is cut back to the bar's upper face. A face mitred with it runs on to its own
    // end above the bar only where no third wall lies there: the middle wall's end lies within the shallowest wall, and
    // its brick's inner face, run on to it, would draw the brick across the steepest wall's brick.
    for (const bool barFirst : {true, false}) {
        SCOPED_TRACE(barFirst ? "bar first" : "bar last");
        KalCleanupScene cleanup;
        const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
        std::vector<std::pair<ZyDbObjectId, ZyGePoint3d>> stems;
        for (const double angle : {-90.0, -140.0, -170.0}) {
            const double radians = angle * std::numbers::pi / 180.0;
            stems.push_back({cavity, {3000 * std::cos(radians), 3000 * std::sin(radians), 0}});
        }
        const std::vector<ZyDbObjectId> walls = barAndStems(cleanup, cavity, barFirst, stems);
        ASSERT_NE(unitedOnce(cleanup, walls), nullptr);
    }
}

TEST(KalLayeredTee, ThreeWallsEndingOnACavityBarsLayersSideBesideOneLyingAlongItLeaveNoHole)
{
    // Three walls leave (0,0) below the bar, 1.5 to 3 m long, one lying nearly along it: the last cavity wall, or a
    // stud partition first. Where two close neighbours lie beside a third the bar is kept whole, however long the
    // walls. A stud partition lying along the bar takes away the plan's ground beyond the bar's far face, so a layer
    // kept mitred whole with the next wall's is clipped at the far face itself: it ends along that face, also where
    // both corners of its end lie beyond it, and down the line through both corners of the mitre, which the other
    // wall's layer shares, so that no wedge is left between them. The other layers of those walls, whose faces meet
    // on their bodies beyond the far face, are cut back to it. The plan has no hole and nothing stands outside every
    // wall.
    struct Stems {
        double first;
        double second;
        double third;
        // Which of the three is a stud partition, if any.
        int stud;
        double length;
    };
    constexpr int kNoStud = -1;
    const Stems table[] = {{-90.0, -120.0, -170.0, kNoStud, 3000.0},  {-80.0, -90.0, -160.0, kNoStud, 3000.0},
                           {-90.0, -100.0, -170.0, 1, 3000.0},        {-60.0, -70.0, -170.0, kNoStud, 3000.0},
                           {-90.0, -100.0, -160.0, kNoStud, 1500.0},  {-80.0, -150.0, -160.0, kNoStud, 1500.0},
                           {-110.0, -120.0, -170.0, kNoStud, 1500.0}, {-10.0, -60.0, -90.0, 0, 1500.0},
                           {-10.0, -70.0, -80.0, 0, 1500.0},          {-10.0, -140.0, -150.0, 0, 1500.0},
                           {-5.0, -105.0, -155.0, 0, 2000.0},         {-5.0, -125.0, -155.0, 0, 3000.0},
                           {-5.0, -105.0, -145.0, 0, 1500.0}};
    const auto way = [](double angle, double low, double high) {
        const double radians = angle * std::numbers::pi / 180.0;
        return WayOut{ZyGeVector2d(std::cos(radians), std::sin(radians)), low, high};
    };
    for (const Stems& stems : table) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << stems.first << ", " << stems.second << " and " << stems.third << ", stud " << stems.stud
                         << ", " << stems.length << " long" << (barFirst ? "" : ", bar last"));
            KalCleanupScene cleanup;
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            const ZyDbObjectId stud = cleanup.layeredStyle(kStudLayers);
            std::vector<std::pair<ZyDbObjectId, ZyGePoint3d>> ends;
            std::vector<WayOut> ways = {way(0.0, -315.0, 0.0), way(180.0, 0.0, 315.0)};
            for (WayOut& bar : ways) {
                bar.length = 3000.0;
            }
            const double angles[] = {stems.first, stems.second, stems.third};
            for (std::size_t index = 0; index < std::size(angles); ++index) {
                const double angle = angles[index];
                const bool isStud = static_cast<int>(index) == stems.stud;
                ways.push_back(isStud ? way(angle, -50.0, 50.0) : way(angle, -315.0, 0.0));
                ends.push_back({isStud ? stud : cavity,
                                {stems.length * ways.back().along.x, stems.length * ways.back().along.y, 0}});
            }
            const std::vector<ZyDbObjectId> walls = barAndStems(cleanup, cavity, barFirst, ends);
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            EXPECT_NEAR(
                outsideEveryWall(*united, ways, stems.length, FarFace{ZyGePoint2d::kOrigin, ZyGeVector2d(1, 0), 315.0}),
                0.0, 1.0);
        }
    }
}

TEST(KalLayeredTee, ThreeCavityWallsComingClearOfACavityBarOnItsLayersSideStandNowhereBeyondItsFarFace)
{
    // Three walls leave (0,0) below the bar, each coming clear of its lower face. Their neighbours' faces cross
    // beyond the bar's upper face, so each is cut there, as the stem of a T is. Three walls 10 or 20 degrees apart lie
    // on one another far beyond the bar; they are cleaned as without the bar kept whole, as two walls lying on one
    // another all along are, and the middle one's layers fill the space between the others' below the bar. The plan
    // has no hole and nothing stands beyond the bar's far face.
    struct Stems {
        double first;
        double second;
        double third;
    };
    const Stems table[] = {{-150.0, -90.0, -30.0}, {-160.0, -120.0, -60.0}, {-70.0, -60.0, -50.0},
                           {-60.0, -50.0, -40.0},  {-100.0, -90.0, -80.0},  {-70.0, -60.0, -40.0}};
    const auto way = [](double angle) {
        const double radians = angle * std::numbers::pi / 180.0;
        return WayOut{ZyGeVector2d(std::cos(radians), std::sin(radians)), -315.0, 0.0};
    };
    for (const Stems& stems : table) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << stems.first << ", " << stems.second << " and " << stems.third
                                            << (barFirst ? "" : ", bar last"));
            KalCleanupScene cleanup;
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            std::vector<std::pair<ZyDbObjectId, ZyGePoint3d>> ends;
            std::vector<WayOut> ways = {way(0.0), {ZyGeVector2d(-1, 0), 0.0, 315.0}};
            for (const double angle : {stems.first, stems.second, stems.third}) {
                ways.push_back(way(angle));
                ends.push_back({cavity, {3000 * ways.back().along.x, 3000 * ways.back().along.y, 0}});
            }
            const std::vector<ZyDbObjectId> walls = barAndStems(cleanup, cavity, barFirst, ends);
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            EXPECT_NEAR(
                outsideEveryWall(*united, ways, 3000.0, FarFace{ZyGePoint2d::kOrigin, ZyGeVector2d(1, 0), 315.0}), 0.0,
                1.0);
        }
    }
}

TEST(KalLayeredTee, AWallEndingOnABarItLiesAlongEndsSquareWithEveryLayer)
{
    // A bar from (-L,0) to (L,0) and a wall of length L ending at (0,0) a few degrees off the bar, lying along it.
    // Its faces meet one piece's faces within that piece's length and the other piece's only beyond its far end;
    // in the seventh row every face meets the bar's only beyond an end. Every face of the wall ends square, the bar's
    // layers run on through the joint whole, and the plan has no hole, draws nothing twice and stands nowhere
    // outside the two walls.
    struct Tee {
        const std::vector<KalCleanupScene::Layer>* bar;
        const std::vector<KalCleanupScene::Layer>* wall;
        double degrees;
        double length;
        bool towards; // the wall is drawn towards the joint
        bool barLast;
    };
    const Tee table[] = {
        {&kCavityLayers, &kCentredCavityLayers, 3.0, 3000.0, false, false},
        {&kCentredCavityLayers, &kCavityLayers, -3.0, 3000.0, false, false},
        {&kPlasteredBlockLayers, &kCentredCavityLayers, -1.0, 3000.0, true, false},
        {&kPlasteredBlockLayers, &kCentredCavityLayers, -178.0, 1500.0, false, false},
        // The bar's plaster runs on past the wall's square end, which lies within it.
        {&kPlasteredBlockLayers, &kCavityLayers, 3.0, 3000.0, false, true},
        {&kPlasteredBlockLayers, &kCavityLayers, -178.0, 6000.0, false, true},
        {&kCentredCavityLayers, &kCavityLayers, 3.0, 3000.0, false, false},
        // Faces of the wall would mitre with the piece it leaves only far back along that piece, within its
        // length, the wall's layers running back over the bar past the joint.
        {&kCavityLayers, &kPlasteredBlockLayers, 2.0, 6000.0, false, false},
        {&kCavityLayers, &kPlasteredBlockLayers, 177.5, 3000.0, true, true},
        {&kPlasteredBlockLayers, &kCentredCavityLayers, 1.0, 6000.0, false, false},
        {&kStudLayers, &kCentredCavityLayers, 1.5, 6000.0, false, true},
        // Some faces of the wall would mitre with a piece far back along it, within its length, and others meet
        // that piece only beyond its far end.
        {&kCavityLayers, &kCentredCavityLayers, 6.0, 1500.0, false, false},
        {&kCavityLayers, &kCentredCavityLayers, 177.5, 1500.0, true},
        {&kCentredCavityLayers, &kCavityLayers, -1.0, 6000.0, false, true},
        // A face of the wall mitres with a piece near the joint, past the wall's end or along the wall, and others
        // meet that piece only beyond an end.
        {&kCentredCavityLayers, &kCavityLayers, -4.0, 1500.0, true, false},
        {&kCentredCavityLayers, &kCavityLayers, -2.0, 3000.0, true, false},
        {&kCentredCavityLayers, &kCavityLayers, -1.0, 6000.0, true},
        {&kCavityLayers, &kCavityLayers, 3.0, 6000.0, true, false},
        {&kCavityLayers, &kCavityLayers, 174.0, 3000.0, false, true},
        {&kCavityLayers, &kCentredCavityLayers, 174.0, 1500.0, false, false},
        // Faces of the wall would mitre with the piece it lies over only far out along the wall, the bar's layers
        // running on under it past the joint.
        {&kPlasteredBlockLayers, &kCavityLayers, 2.5, 6000.0, false, false},
        {&kPlasteredBlockLayers, &kCavityLayers, -177.5, 6000.0, false, true},
        {&kPlasteredBlockLayers, &kCavityLayers, 5.0, 1500.0, true, false},
        {&kStudLayers, &kCavityLayers, 4.0, 3000.0, true, false},
        // Faces of the wall would mitre with the piece it lies beside more than its width out along it but within
        // twice that.
        {&kStudLayers, &kCavityLayers, 5.0, 3000.0, true, false},
        {&kStudLayers, &kCavityLayers, -173.0, 1500.0, true},
        // The wall's inner face mitres with the piece it lies over far out along the wall, and its outer face
        // would meet that piece's only beyond both walls' ends.
        {&kCavityLayers, &kPlasteredBlockLayers, 4.0, 1500.0, false, false},
        {&kCavityLayers, &kPlasteredBlockLayers, 176.0, 1500.0, true},
    };
    for (const Tee& tee : table) {
        SCOPED_TRACE(testing::Message() << tee.degrees << " degrees, " << tee.length << " long"
                                        << (tee.towards ? ", drawn towards the joint" : "")
                                        << (tee.barLast ? ", bar last" : ""));
        KalCleanupScene cleanup;
        const ZyDbObjectId barStyle = cleanup.layeredStyle(*tee.bar);
        const ZyDbObjectId wallStyle = cleanup.layeredStyle(*tee.wall);
        const double radians = tee.degrees * std::numbers::pi / 180.0;
        const ZyGePoint3d end(tee.length * std::cos(radians), tee.length * std::sin(radians), 0.0);
        std::vector<ZyDbObjectId> walls;
        const auto bar = [&]() { walls.push_back(cleanup.wall(barStyle, {-tee.length, 0, 0}, {tee.length, 0, 0})); };
        if (!tee.barLast) {
            bar();
        }
        walls.push_back(tee.towards ? cleanup.wall(wallStyle, end, ZyGePoint3d::kOrigin)
                                    : cleanup.wall(wallStyle, ZyGePoint3d::kOrigin, end));
        if (tee.barLast) {
            bar();
        }
        cleanup.cleanup();
        const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
        ASSERT_NE(united, nullptr);
        expectNoHole(*united);
        // Nor does any layer of the wall run on past its square end, along the bar beside the joint.
        const auto across = [](const std::vector<KalCleanupScene::Layer>& layers) {
            double low = 0.0;
            double high = 0.0;
            for (const KalCleanupScene::Layer& layer : layers) {
                low = std::min(low, layer.edgeOffset);
                high = std::max(high, layer.edgeOffset + layer.width);
            }
            return std::pair{low, high};
        };
        const auto [barLow, barHigh] = across(*tee.bar);
        const auto [wallLow, wallHigh] = across(*tee.wall);
        const ZyGeVector2d along(std::cos(radians), std::sin(radians));
        const WayOut wallWay = tee.towards ? WayOut{along, -wallHigh, -wallLow} : WayOut{along, wallLow, wallHigh};
        const bool above = along.y > 0.0;
        const FarFace farFace{ZyGePoint2d(0.0, above ? barLow : barHigh), ZyGeVector2d(above ? -1.0 : 1.0, 0.0),
                              barHigh - barLow};
        EXPECT_NEAR(outsideEveryWall(*united,
                                     {WayOut{ZyGeVector2d(1, 0), barLow, barHigh},
                                      WayOut{ZyGeVector2d(-1, 0), -barHigh, -barLow}, wallWay},
                                     tee.length, farFace),
                    0.0, 1.0);
    }
}

TEST(KalLayeredTee, AWallLyingAlongABarBesideAThirdWallKeepsTheBarClosed)
{
    // A stud partition drawn from (L,0) to (-L,0), a second one drawn towards (0,0) from 1 degree off the bar, lying
    // along it, and a third leaving (0,0) at -120 degrees, whose faces cut the bar's faces on the far side of the
    // joint. The walls are made in either order and built where drawn and moved and turned away from the origin.
    // The bar's layers are not left open along the wall lying on it.
    const std::vector<KalCleanupScene::Layer> reversed = {{-50.0, 12.5, 1200}, {-37.5, 75.0, 500}, {37.5, 12.5, 1200}};
    struct Place {
        double turn;
        ZyGePoint2d shift;
    };
    const Place places[] = {{0.0, ZyGePoint2d(0, 0)}, {0.6, ZyGePoint2d(1.0e6, -3.0e5)}};
    for (const Place& place : places) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << "turned " << place.turn << (barFirst ? "" : ", bar last"));
            const auto placed = [&](double x, double y) {
                return ZyGePoint3d(x * std::cos(place.turn) - y * std::sin(place.turn) + place.shift.x,
                                   x * std::sin(place.turn) + y * std::cos(place.turn) + place.shift.y, 0.0);
            };
            KalCleanupScene cleanup;
            const ZyDbObjectId bar = cleanup.layeredStyle(reversed);
            const ZyDbObjectId partition = cleanup.layeredStyle(kStudLayers);
            const double along = std::numbers::pi / 180.0;
            const double third = -120.0 * std::numbers::pi / 180.0;
            std::vector<ZyDbObjectId> walls;
            const auto add = [&](int index) {
                if (index == 0) {
                    walls.push_back(cleanup.wall(bar, placed(3000, 0), placed(-3000, 0)));
                } else if (index == 1) {
                    walls.push_back(
                        cleanup.wall(partition, placed(3000 * std::cos(along), 3000 * std::sin(along)), placed(0, 0)));
                } else {
                    walls.push_back(
                        cleanup.wall(partition, placed(0, 0), placed(3000 * std::cos(third), 3000 * std::sin(third))));
                }
            };
            for (int index = 0; index < 3; ++index) {
                add(barFirst ? index : 2 - index);
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            double holes = 0.0;
            for (const auto& ring : united->rings()) {
                holes += ring->isCounterClockwise() ? 0.0 : std::fabs(ring->area());
            }
            EXPECT_LT(holes, 100.0);
        }
    }
}

TEST(KalLayeredTee, AWallLyingAcrossABarTowardsAWallOnItsOtherSideLeavesNoHole)
{
    // A cavity bar drawn from (L,0) to (-L,0), its layers above it; a cavity wall drawn towards (0,0) from 170 to
    // 175 degrees, which leaves the joint below the bar and crosses it along the piece at 180 degrees; and a cavity
    // wall leaving (0,0) at -120 or -150 degrees, its layers towards the first, all 3 or 6 m long. The two ending
    // walls' layers lie towards each other with that piece of the bar between them. Made in any order, built where
    // drawn and moved and turned away from the origin, the plan has no hole, draws nothing twice and stands nowhere
    // outside the walls.
    struct Place {
        double turn;
        ZyGePoint2d shift;
    };
    const Place places[] = {{0.0, ZyGePoint2d(0, 0)}, {0.6, ZyGePoint2d(1.0e6, -3.0e5)}};
    const auto way = [](double degrees) {
        const double radians = degrees * std::numbers::pi / 180.0;
        return ZyGeVector2d(std::cos(radians), std::sin(radians));
    };
    struct Tee {
        double acrossAt;
        double thirdAt;
        double length;
    };
    const Tee tees[] = {
        {170.0, -120.0, 3000.0}, {172.0, -150.0, 3000.0}, {175.0, -120.0, 6000.0}, {174.0, -150.0, 6000.0}};
    for (const auto& [acrossAt, thirdAt, length] : tees) {
        const ZyGeVector2d along = way(acrossAt);
        const ZyGeVector2d third = way(thirdAt);
        const std::vector<WayOut> ways = {WayOut{ZyGeVector2d(-1, 0), -315.0, 0.0},
                                          WayOut{ZyGeVector2d(1, 0), 0.0, 315.0}, WayOut{along, 0.0, 315.0},
                                          WayOut{third, -315.0, 0.0}};
        for (const Place& place : places) {
            for (const std::array<int, 3>& order : {std::array{0, 1, 2}, std::array{0, 2, 1}, std::array{1, 0, 2},
                                                    std::array{1, 2, 0}, std::array{2, 0, 1}, std::array{2, 1, 0}}) {
                SCOPED_TRACE(testing::Message()
                             << acrossAt << " and " << thirdAt << " degrees, " << length << " long, made " << order[0]
                             << order[1] << order[2] << ", turned " << place.turn);
                const auto placed = [&](const ZyGePoint2d& p) {
                    return ZyGePoint3d(p.x * std::cos(place.turn) - p.y * std::sin(place.turn) + place.shift.x,
                                       p.x * std::sin(place.turn) + p.y * std::cos(place.turn) + place.shift.y, 0.0);
                };
                KalCleanupScene cleanup;
                const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
                const ZyGePoint2d joint = ZyGePoint2d::kOrigin;
                std::vector<ZyDbObjectId> walls;
                for (const int index : order) {
                    if (index == 0) {
                        walls.push_back(
                            cleanup.wall(cavity, placed(ZyGePoint2d(length, 0)), placed(ZyGePoint2d(-length, 0))));
                    } else if (index == 1) {
                        walls.push_back(cleanup.wall(cavity, placed(joint + along * length), placed(joint)));
                    } else {
                        walls.push_back(cleanup.wall(cavity, placed(joint), placed(joint + third * length)));
                    }
                }
                cleanup.cleanup();
                const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
                KalGeProfile plan(*united);
                plan.transformBy((ZyGeMatrix3d::translation(ZyGeVector3d(place.shift.x, place.shift.y, 0.0)) *
                                  ZyGeMatrix3d::rotation(place.turn, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin))
                                     .inverse());
                EXPECT_NEAR(outsideEveryWall(plan, ways, length), 0.0, 1.0) << "outside every wall";
            }
        }
    }
}

TEST(KalLayeredTee, AWallLyingNearlyAlongABarBesideAThirdWallLeavesNoHoleInAnyOrder)
{
    // A bar drawn from (L,0) to (-L,0), a wall leaving (0,0) or drawn into it a few degrees off the bar, lying over
    // it, and a third wall at the joint. Where the wall lying along the bar overlaps the bar's layer of its own
    // priority beside the joint, one of the two draws what both cover, whichever of the three was made first: a stud
    // bar with a cavity wall at 3 degrees and a cavity wall drawn in from -120 degrees, a centred cavity bar with a
    // centred cavity wall drawn in from -1 degree and a stud partition at -120 degrees, and a plastered block bar
    // with a stud partition at -3 degrees and a cavity wall at 90 degrees. Nor is what a third wall, rising through
    // the bar from its other side, draws past the bar's far face taken away where that closes the wall along the
    // bar: a plastered block wall at 170 degrees over a plastered block bar, with a cavity wall at -120 degrees whose
    // end reaches in below it, and a cavity wall at -3 degrees on a cavity bar's plaster with a stud partition at 120
    // degrees, which the bar's block cuts through, leaving a tip of it beyond between the bar and the wall; nor where
    // it closes the corner with the wall along the bar's far face, as a cavity wall drawn in from -120 degrees does
    // with one drawn in from 7 degrees over a stud partition.
    struct Wall {
        const std::vector<KalCleanupScene::Layer>* layers;
        double degrees;
        bool intoJoint;
    };
    struct Case {
        const std::vector<KalCleanupScene::Layer>* bar;
        Wall along;
        Wall third;
    };
    const Case cases[] = {
        {&kStudLayers, {&kCavityLayers, 3.0, false}, {&kCavityLayers, -120.0, true}},
        {&kCentredCavityLayers, {&kCentredCavityLayers, -1.0, true}, {&kStudLayers, -120.0, false}},
        {&kPlasteredBlockLayers, {&kStudLayers, -3.0, false}, {&kCavityLayers, 90.0, false}},
        {&kPlasteredBlockLayers, {&kPlasteredBlockLayers, 170.0, false}, {&kCavityLayers, -120.0, false}},
        {&kCavityLayers, {&kCavityLayers, -3.0, false}, {&kStudLayers, 120.0, false}},
        {&kStudLayers, {&kCavityLayers, 7.0, true}, {&kCavityLayers, -120.0, true}},
    };
    constexpr double kLength = 3000.0;
    for (const Case& row : cases) {
        for (const std::array<int, 3>& order : {std::array{0, 1, 2}, std::array{0, 2, 1}, std::array{1, 0, 2},
                                                std::array{1, 2, 0}, std::array{2, 0, 1}, std::array{2, 1, 0}}) {
            SCOPED_TRACE(testing::Message() << "along at " << row.along.degrees << ", third at " << row.third.degrees
                                            << ", made " << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            const auto make = [&](const Wall& wall) {
                const double radians = wall.degrees * std::numbers::pi / 180.0;
                const ZyGePoint3d far(kLength * std::cos(radians), kLength * std::sin(radians), 0.0);
                const ZyDbObjectId style = cleanup.layeredStyle(*wall.layers);
                return wall.intoJoint ? cleanup.wall(style, far, ZyGePoint3d::kOrigin)
                                      : cleanup.wall(style, ZyGePoint3d::kOrigin, far);
            };
            std::vector<ZyDbObjectId> walls;
            for (const int index : order) {
                walls.push_back(index == 0
                                    ? cleanup.wall(cleanup.layeredStyle(*row.bar), {kLength, 0, 0}, {-kLength, 0, 0})
                                : index == 1 ? make(row.along)
                                             : make(row.third));
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
        }
    }
}

TEST(KalLayeredTee, AWallLyingAlongABarBesideAThirdWallEndsSquareWhereTheBarRunsOnWhole)
{
    // A bar from (-L,0) to (L,0), a wall ending at (0,0) a few degrees off one of its pieces, lying along it, and a
    // third wall at the joint that cuts no layer of the bar that the wall meets, the bar having a layer of every
    // priority of the two walls, or that meets the bar as though it ended on it alone, beside a wall whose layers,
    // cut face by face, would run on past its end to the third wall's. The wall ends square and the bar's layers
    // run on through the joint whole. The walls are made in every order, each drawn leaving the joint or running
    // into it as given, and built where drawn and moved and turned away from the origin: the plan has no hole and
    // stands nowhere outside the walls.
    struct Wall {
        const std::vector<KalCleanupScene::Layer>* layers;
        double degrees;
        bool towards;        // drawn into the joint
        double length = 0.0; // L where none is given
    };
    struct Row {
        const std::vector<KalCleanupScene::Layer>* bar;
        bool barReversed; // drawn from (L,0) to (-L,0)
        Wall along;
        Wall third;
    };
    const Row rows[] = {
        // Cut face by face, the bar's layers were left open along the wall.
        {&kCavityLayers, false, {&kCentredCavityLayers, 3.0, false}, {&kCavityLayers, 90.0, false}},
        {&kCavityLayers, false, {&kCentredCavityLayers, 176.0, true}, {&kCavityLayers, 90.0, true}},
        // Both below a bar drawn the other way, on its layers' side, each drawn into the joint.
        {&kCavityLayers, true, {&kCentredCavityLayers, -2.0, true}, {&kCavityLayers, -120.0, true}},
        // A partition without the cavity walls' layers: below it, a cavity wall with its layers over the partition
        // and one drawn into the joint, mitred with each other out beyond the partition's far face.
        {&kStudLayers, false, {&kCavityLayers, -174.0, false}, {&kCavityLayers, -120.0, true}},
        // The same beside plastered blocks and a centred cavity wall, drawn either way, whose layers the third wall
        // cuts as it would alone: each of the bar's faces and the third wall's takes the partner it would take
        // were the squared wall not there.
        {&kPlasteredBlockLayers, false, {&kCavityLayers, -174.0, false}, {&kCavityLayers, -120.0, true}},
        {&kPlasteredBlockLayers, true, {&kCavityLayers, -174.0, false}, {&kCavityLayers, -120.0, true}},
        {&kCentredCavityLayers, true, {&kCavityLayers, -176.0, false}, {&kCavityLayers, -120.0, true}},
        // Above the blocks, a cavity wall with its layers away from them beside one drawn in from across them.
        {&kPlasteredBlockLayers, false, {&kCavityLayers, 6.0, false}, {&kCavityLayers, 90.0, true}},
        // Above a cavity bar, a cavity wall drawn in with its layers away from it beside one leaving below it: cut
        // face by face, its brick ran on back over the bar past the joint.
        {&kCavityLayers, false, {&kCavityLayers, 3.0, true}, {&kCavityLayers, -90.0, false}},
        // Above the blocks, two cavity walls on their bricks back to back, the third 10 degrees further: the bar's
        // block faces on their side are the third wall's, and the squared wall takes neither.
        {&kPlasteredBlockLayers, false, {&kCavityOnItsBrickLayers, 5.0, false}, {&kCavityOnItsBrickLayers, 15.0, true}},
        {&kPlasteredBlockLayers,
         false,
         {&kCavityOnItsBrickLayers, 10.0, false, 1000.0},
         {&kCavityOnItsBrickLayers, 20.0, true}},
        // On blocks drawn along the block under their top plaster, or half a millimetre inside it, as on those drawn
        // along that face: a centred block drawn in from 178 degrees beside a cavity wall below, whose top plaster,
        // cut face by face, ran on over the bar past the joint above a hole; below the blocks drawn the other way, a
        // cavity wall leaving at -3 beside one drawn in from 90 above, which stood outside every wall.
        {&kBlockUnderItsPlasterLayers, false, {&kPlasteredBlockLayers, 178.0, true}, {&kCavityLayers, -130.0, true}},
        {&kBlockJustInsideItsFaceLayers, true, {&kCavityLayers, -3.0, false}, {&kCavityLayers, 90.0, true}},
    };
    constexpr double kLength = 3000.0;
    struct Place {
        double turn;
        ZyGePoint2d shift;
    };
    const Place places[] = {{0.0, ZyGePoint2d(0, 0)}, {0.6, ZyGePoint2d(1.0e6, -3.0e5)}};
    const auto extentOf = [](const std::vector<KalCleanupScene::Layer>& layers) {
        std::pair<double, double> extent{0.0, 0.0};
        for (const KalCleanupScene::Layer& layer : layers) {
            extent = {std::min(extent.first, layer.edgeOffset),
                      std::max(extent.second, layer.edgeOffset + layer.width)};
        }
        return extent;
    };
    for (const Row& row : rows) {
        for (const Place& place : places) {
            std::array<int, 3> order{0, 1, 2};
            do {
                SCOPED_TRACE(testing::Message()
                             << "along at " << row.along.degrees << ", third at " << row.third.degrees << ", turned "
                             << place.turn << ", made " << order[0] << order[1] << order[2]);
                const auto placed = [&](const ZyGePoint2d& p) {
                    return ZyGePoint3d(p.x * std::cos(place.turn) - p.y * std::sin(place.turn) + place.shift.x,
                                       p.x * std::sin(place.turn) + p.y * std::cos(place.turn) + place.shift.y, 0.0);
                };
                KalCleanupScene cleanup;
                const auto [low, high] = extentOf(*row.bar);
                const double barLow = row.barReversed ? -high : low;
                const double barHigh = row.barReversed ? -low : high;
                std::vector<WayOut> ways = {{ZyGeVector2d(1, 0), barLow, barHigh},
                                            {ZyGeVector2d(-1, 0), -barHigh, -barLow}};
                std::vector<ZyDbObjectId> walls;
                for (const int index : order) {
                    if (index == 0) {
                        const ZyGePoint2d west(-kLength, 0);
                        const ZyGePoint2d east(kLength, 0);
                        walls.push_back(cleanup.wall(cleanup.layeredStyle(*row.bar),
                                                     placed(row.barReversed ? east : west),
                                                     placed(row.barReversed ? west : east)));
                        continue;
                    }
                    const Wall& wall = index == 1 ? row.along : row.third;
                    const double radians = wall.degrees * std::numbers::pi / 180.0;
                    const ZyGeVector2d way(std::cos(radians), std::sin(radians));
                    const ZyDbObjectId style = cleanup.layeredStyle(*wall.layers);
                    const double length = wall.length > 0.0 ? wall.length : kLength;
                    const ZyGePoint3d end = placed(ZyGePoint2d::kOrigin + way * length);
                    walls.push_back(wall.towards ? cleanup.wall(style, end, placed(ZyGePoint2d::kOrigin))
                                                 : cleanup.wall(style, placed(ZyGePoint2d::kOrigin), end));
                    const auto [wallLow, wallHigh] = extentOf(*wall.layers);
                    ways.push_back(wall.towards ? WayOut{way, -wallHigh, -wallLow, length}
                                                : WayOut{way, wallLow, wallHigh, length});
                }
                cleanup.cleanup();
                const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
                const ZyGeMatrix3d toWorld =
                    ZyGeMatrix3d::translation(ZyGeVector3d(place.shift.x, place.shift.y, 0.0)) *
                    ZyGeMatrix3d::rotation(place.turn, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin);
                KalGeProfile plan(*united);
                plan.transformBy(toWorld.inverse());
                EXPECT_NEAR(outsideEveryWall(plan, ways, kLength), 0.0, 1.0) << "outside every wall";
            } while (std::next_permutation(order.begin(), order.end()));
        }
    }
}

TEST(KalLayeredTee, AThirdWallBesideAWallLyingAlongABarWithoutItsLayersStandsNowhereBeyondTheBar)
{
    // A bar from (-L,0) to (L,0), a wall leaving (0,0) a few degrees off it and a third wall leaving at -120 degrees,
    // where the bar has no layer of some priority of the two: a cavity wall's block on a stud partition, a stud on a
    // cavity wall. The third wall's layers run into the bar no farther than its far face, y = the bar's top, in every
    // order of making. Where the wall along the bar meets none of the third wall's layers, as a stud partition or a
    // plastered block wall lying on the bar's far half, the third wall's block, as strong as any layer of the bar,
    // runs on through it and is cut at that face as though it ended on the bar alone; so too where a cavity wall
    // below the bar, lying along it with its layers over the bar, was mitred with the third wall drawn into the joint
    // out beyond the far face, outside both walls' strips.
    struct Row {
        const std::vector<KalCleanupScene::Layer>* bar;
        const std::vector<KalCleanupScene::Layer>* along;
        double degrees;
        const std::vector<KalCleanupScene::Layer>* third;
        double barTop;
        bool thirdIntoJoint = false;
    };
    const Row rows[] = {{&kStudLayers, &kCavityLayers, 1.0, &kCavityLayers, 50.0},
                        {&kCavityLayers, &kPlasteredBlockLayers, 4.0, &kStudLayers, 0.0},
                        {&kStudLayers, &kStudLayers, 1.0, &kCavityLayers, 50.0},
                        {&kPlasteredBlockLayers, &kStudLayers, 1.0, &kCavityLayers, 112.5},
                        {&kPlasteredBlockLayers, &kPlasteredBlockLayers, 1.0, &kCavityLayers, 112.5},
                        {&kStudLayers, &kCavityLayers, -174.0, &kCavityLayers, 50.0, true},
                        {&kPlasteredBlockLayers, &kCavityLayers, -173.0, &kCavityLayers, 112.5, true}};
    constexpr double kLength = 3000.0;
    for (const Row& row : rows) {
        std::array<int, 3> order{0, 1, 2};
        do {
            SCOPED_TRACE(testing::Message()
                         << "along at " << row.degrees << ", made " << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            const double along = row.degrees * std::numbers::pi / 180.0;
            const double third = -120.0 * std::numbers::pi / 180.0;
            ZyDbObjectId thirdWall;
            std::vector<ZyDbObjectId> walls;
            for (const int index : order) {
                if (index == 0) {
                    walls.push_back(cleanup.wall(cleanup.layeredStyle(*row.bar), {-kLength, 0, 0}, {kLength, 0, 0}));
                } else if (index == 1) {
                    walls.push_back(cleanup.wall(cleanup.layeredStyle(*row.along), {0, 0, 0},
                                                 {kLength * std::cos(along), kLength * std::sin(along), 0}));
                } else {
                    const ZyGePoint3d far(kLength * std::cos(third), kLength * std::sin(third), 0);
                    const ZyDbObjectId style = cleanup.layeredStyle(*row.third);
                    thirdWall =
                        row.thirdIntoJoint ? cleanup.wall(style, far, {0, 0, 0}) : cleanup.wall(style, {0, 0, 0}, far);
                    walls.push_back(thirdWall);
                }
            }
            cleanup.cleanup();
            ASSERT_NE(unitedOnce(cleanup, walls), nullptr);
            std::unique_ptr<KalGeProfile> beyond;
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {thirdWall})) {
                std::unique_ptr<KalGeProfile> part = layer.split(ZyGePoint2d(0.0, row.barTop), ZyGeVector2d(1, 0));
                if (part != nullptr) {
                    KalWallPlanMeasures::unite(beyond, *part);
                }
            }
            EXPECT_NEAR(beyond != nullptr ? beyond->area() : 0.0, 0.0, 1.0) << "beyond the bar's far face";
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(KalLayeredTee, TwoWallsMitredWithEachOtherFarBeyondABarStandNowhereBeyondItsFarFace)
{
    // A bar from (-L,0) to (L,0) with layers on both sides of its baseline, and two walls leaving it below, the first
    // drawn into the joint and the second out of it, their layers' outer faces meeting well over a metre beyond the
    // bar: a centred cavity wall at -90 degrees and a cavity wall at -100 on a stud partition or a plastered block
    // wall, and a cavity wall at -60 with a centred cavity wall at -90 on a stud partition. Neither wall's layers
    // reach beyond the bar's far face, y = its top, in any order of making, and the plan has no hole.
    struct Wall {
        const std::vector<KalCleanupScene::Layer>* layers;
        double degrees;
    };
    struct Row {
        const std::vector<KalCleanupScene::Layer>* bar;
        double barTop;
        Wall into;
        Wall leaving;
    };
    const Row rows[] = {{&kStudLayers, 50.0, {&kCentredCavityLayers, -90.0}, {&kCavityLayers, -100.0}},
                        {&kPlasteredBlockLayers, 112.5, {&kCentredCavityLayers, -90.0}, {&kCavityLayers, -100.0}},
                        {&kStudLayers, 50.0, {&kCavityLayers, -60.0}, {&kCentredCavityLayers, -90.0}}};
    constexpr double kLength = 3000.0;
    for (const Row& row : rows) {
        std::array<int, 3> order{0, 1, 2};
        do {
            SCOPED_TRACE(testing::Message() << "bar top " << row.barTop << ", walls at " << row.into.degrees << " and "
                                            << row.leaving.degrees << ", made " << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            const auto far = [&](const Wall& wall) {
                const double radians = wall.degrees * std::numbers::pi / 180.0;
                return ZyGePoint3d(kLength * std::cos(radians), kLength * std::sin(radians), 0.0);
            };
            std::vector<ZyDbObjectId> walls;
            std::vector<ZyDbObjectId> stems;
            for (const int index : order) {
                if (index == 0) {
                    walls.push_back(cleanup.wall(cleanup.layeredStyle(*row.bar), {-kLength, 0, 0}, {kLength, 0, 0}));
                    continue;
                }
                const Wall& wall = index == 1 ? row.into : row.leaving;
                const ZyDbObjectId style = cleanup.layeredStyle(*wall.layers);
                walls.push_back(index == 1 ? cleanup.wall(style, far(wall), {0, 0, 0})
                                           : cleanup.wall(style, {0, 0, 0}, far(wall)));
                stems.push_back(walls.back());
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            std::unique_ptr<KalGeProfile> beyond;
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), stems)) {
                std::unique_ptr<KalGeProfile> part = layer.split(ZyGePoint2d(0.0, row.barTop), ZyGeVector2d(1, 0));
                if (part != nullptr) {
                    KalWallPlanMeasures::unite(beyond, *part);
                }
            }
            EXPECT_NEAR(beyond != nullptr ? beyond->area() : 0.0, 0.0, 1.0) << "beyond the bar's far face";
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(KalLayeredTee, AWallLyingAlongABarWithItsLayersHangingOverItKeepsThemBesideAThirdWallOnTheOtherSide)
{
    // A plastered block wall from (-L,0) to (L,0), a cavity wall leaving (0,0) at 9 degrees with its layers on its
    // right, hanging down over the bar and past its lower face for over a metre, and a stud partition leaving (0,0)
    // at -120 degrees on the other side. The cavity wall comes clear of the bar at its far end but lies along it,
    // so that nothing of it is taken beyond the bar's lower face: every wall's strip is drawn whole, in every order.
    constexpr double kLength = 3000.0;
    const double along = 9.0 * std::numbers::pi / 180.0;
    const double third = -120.0 * std::numbers::pi / 180.0;
    const ZyGePoint3d alongEnd(kLength * std::cos(along), kLength * std::sin(along), 0);
    const ZyGePoint3d thirdEnd(kLength * std::cos(third), kLength * std::sin(third), 0);
    std::array<int, 3> order{0, 1, 2};
    do {
        SCOPED_TRACE(testing::Message() << "made " << order[0] << order[1] << order[2]);
        KalCleanupScene cleanup;
        std::vector<ZyDbObjectId> walls;
        for (const int index : order) {
            walls.push_back(index == 0   ? cleanup.wall(cleanup.layeredStyle(kPlasteredBlockLayers), {-kLength, 0, 0},
                                                        {kLength, 0, 0})
                            : index == 1 ? cleanup.wall(cleanup.layeredStyle(kCavityLayers), {0, 0, 0}, alongEnd)
                                         : cleanup.wall(cleanup.layeredStyle(kStudLayers), {0, 0, 0}, thirdEnd));
        }
        cleanup.cleanup();
        const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
        ASSERT_NE(united, nullptr);
        for (const KalGeProfile& strip : {KalWallPlanMeasures::strip({-kLength, 0, 0}, {kLength, 0, 0}, -112.5, 112.5),
                                          KalWallPlanMeasures::strip({0, 0, 0}, alongEnd, -315.0, 0.0),
                                          KalWallPlanMeasures::strip({0, 0, 0}, thirdEnd, -50.0, 50.0)}) {
            Hosk::ErrorStatus status = Hosk::eOk;
            const std::unique_ptr<KalGeProfile> undrawn =
                strip.subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance, &status);
            EXPECT_NEAR(undrawn != nullptr ? undrawn->area() : 0.0, 0.0, 1.0) << "of a strip undrawn";
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

namespace {

// A wall leaving (0,0) in a tee on a straight bar: its layers and its direction in degrees.
struct TeeWall {
    const std::vector<KalCleanupScene::Layer>* layers;
    double degrees;
};

// A bar of the given layers from (-L,0) to (L,0) and two walls leaving (0,0), made in every order: the plan has no
// hole, and the layers of the first wall, which rises through the bar, reach nowhere beyond the bar's far face,
// the line through `farFace` along `alongFarFace`, on whose right the bar lies.
void checkRisingWallStopsAtFarFace(const std::vector<KalCleanupScene::Layer>& barLayers, const TeeWall& rising,
                                   const TeeWall& other, const ZyGePoint2d& farFace, const ZyGeVector2d& alongFarFace)
{
    constexpr double kLength = 3000.0;
    const auto far = [&](double degrees) {
        const double radians = degrees * std::numbers::pi / 180.0;
        return ZyGePoint3d(kLength * std::cos(radians), kLength * std::sin(radians), 0.0);
    };
    std::array<int, 3> order{0, 1, 2};
    do {
        SCOPED_TRACE(testing::Message() << "rising at " << rising.degrees << ", the other at " << other.degrees
                                        << ", made " << order[0] << order[1] << order[2]);
        KalCleanupScene cleanup;
        ZyDbObjectId risingWall;
        std::vector<ZyDbObjectId> walls;
        for (const int index : order) {
            if (index == 0) {
                walls.push_back(cleanup.wall(cleanup.layeredStyle(barLayers), {-kLength, 0, 0}, {kLength, 0, 0}));
            } else if (index == 1) {
                risingWall = cleanup.wall(cleanup.layeredStyle(*rising.layers), {0, 0, 0}, far(rising.degrees));
                walls.push_back(risingWall);
            } else {
                walls.push_back(cleanup.wall(cleanup.layeredStyle(*other.layers), {0, 0, 0}, far(other.degrees)));
            }
        }
        cleanup.cleanup();
        const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
        ASSERT_NE(united, nullptr);
        expectNoHole(*united);
        std::unique_ptr<KalGeProfile> beyond;
        for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {risingWall})) {
            std::unique_ptr<KalGeProfile> part = layer.split(farFace, alongFarFace);
            if (part != nullptr) {
                KalWallPlanMeasures::unite(beyond, *part);
            }
        }
        EXPECT_NEAR(beyond != nullptr ? beyond->area() : 0.0, 0.0, 1.0) << "beyond the bar's far face";
    } while (std::next_permutation(order.begin(), order.end()));
}

} // namespace

TEST(KalLayeredTee, AWallRisingFromABarBesideAWallOnItsOtherSideStandsNowhereBeyondItsFarFace)
{
    // A plastered block wall from (-L,0) to (L,0), a centred cavity wall leaving (0,0) above it at a shallow angle
    // that still rises by more than one in five, and a stud partition leaving (0,0) below it, its strip passing
    // close by the centred cavity wall's corner beyond the bar. The centred cavity wall's layers reach no farther
    // than the bar's lower face, y = -112.5, and the plan has no hole, in every order of making.
    struct Row {
        double rising;
        double below;
    };
    const Row rows[] = {{12.0, -105.0}, {20.0, -95.0}};
    for (const Row& row : rows) {
        checkRisingWallStopsAtFarFace(kPlasteredBlockLayers, {&kCentredCavityLayers, row.rising},
                                      {&kStudLayers, row.below}, ZyGePoint2d(0.0, -112.5), ZyGeVector2d(-1, 0));
    }
}

TEST(KalLayeredTee, AWallRisingFromABarBesideAWallLyingAlongItsOtherSideStopsAtTheBar)
{
    // A bar from (-L,0) to (L,0), or the other way, a wall leaving (0,0) nearly along it on one side, standing out
    // beyond the bar's face there, and a wall leaving (0,0) on the other side, each drawn out of the joint or into
    // it. The two walls' strips meet nowhere beyond the bar and their faces would meet only across it, so each meets
    // the bar as it does alone, in every order of making: the plan has no hole, the wall along the bar ends square
    // at (0,0), drawing nothing behind the line across its end there rather than running its layers back along the
    // bar's face, and the rising wall draws nothing beyond the bar's far face, the line through `farFace` along
    // `alongFarFace`. A cavity wall rising towards a cavity wall along a plastered block bar stops at the block, whose
    // priority it shares; a stud partition rising towards a wall along a cavity bar stops at the block and draws the
    // tip of its stud within the plaster beyond it, also where the tip would reach on into the wall along the bar, as
    // into the centred cavity wall at 170 degrees, whose layers stand into the bar's plaster and block there. A stud
    // partition rising only 15 degrees off a cavity bar stops at the bar's far face beside the squared end too, as
    // it does alone, rather than drawing a wedge of its board over the bar there.
    using Layers = std::vector<KalCleanupScene::Layer>;
    struct Row {
        const Layers* bar;
        bool barForward;
        const Layers* lying;
        double along;
        bool alongDrawnIn;
        const Layers* risingLayers;
        double rising;
        bool risingDrawnIn;
        ZyGePoint2d farFace;
        ZyGeVector2d alongFarFace;
    };
    const Row rows[] = {
        {&kCavityLayers, false, &kStudLayers, -2.0, false, &kStudLayers, 90.0, false, ZyGePoint2d(0, 0), {-1, 0}},
        {&kCavityLayers, true, &kStudLayers, 2.0, false, &kStudLayers, -120.0, false, ZyGePoint2d(0, 0), {1, 0}},
        {&kCavityLayers, true, &kStudLayers, 178.0, false, &kStudLayers, -120.0, false, ZyGePoint2d(0, 0), {1, 0}},
        {&kCavityLayers,
         true,
         &kCentredCavityLayers,
         170.0,
         true,
         &kStudLayers,
         -120.0,
         true,
         ZyGePoint2d(0, 0),
         {1, 0}},
        {&kPlasteredBlockLayers,
         true,
         &kCavityLayers,
         10.0,
         true,
         &kCavityLayers,
         -120.0,
         true,
         ZyGePoint2d(0, 112.5),
         {1, 0}},
        {&kPlasteredBlockLayers,
         true,
         &kCavityLayers,
         6.0,
         true,
         &kCavityLayers,
         -150.0,
         true,
         ZyGePoint2d(0, 112.5),
         {1, 0}},
        {&kCavityLayers, true, &kCavityLayers, 170.0, false, &kStudLayers, -15.0, false, ZyGePoint2d(0, 0), {1, 0}},
    };
    constexpr double kLength = 3000.0;
    const auto far = [&](double degrees) {
        const double radians = degrees * std::numbers::pi / 180.0;
        return ZyGePoint3d(kLength * std::cos(radians), kLength * std::sin(radians), 0.0);
    };
    for (const Row& row : rows) {
        std::array<int, 3> order{0, 1, 2};
        do {
            SCOPED_TRACE(testing::Message()
                         << (row.barForward ? "" : "bar drawn back, ") << "along at " << row.along
                         << (row.alongDrawnIn ? " drawn in" : "") << ", rising at " << row.rising
                         << (row.risingDrawnIn ? " drawn in" : "") << ", made " << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            const ZyDbObjectId barStyle = cleanup.layeredStyle(*row.bar);
            const ZyDbObjectId lyingStyle = cleanup.layeredStyle(*row.lying);
            const ZyDbObjectId risingStyle = cleanup.layeredStyle(*row.risingLayers);
            const auto stem = [&](ZyDbObjectId style, double degrees, bool drawnIn) {
                return drawnIn ? cleanup.wall(style, far(degrees), {0, 0, 0})
                               : cleanup.wall(style, {0, 0, 0}, far(degrees));
            };
            ZyDbObjectId lying;
            ZyDbObjectId rising;
            std::vector<ZyDbObjectId> walls;
            for (const int index : order) {
                if (index == 0) {
                    walls.push_back(row.barForward ? cleanup.wall(barStyle, {-kLength, 0, 0}, {kLength, 0, 0})
                                                   : cleanup.wall(barStyle, {kLength, 0, 0}, {-kLength, 0, 0}));
                } else if (index == 1) {
                    lying = stem(lyingStyle, row.along, row.alongDrawnIn);
                    walls.push_back(lying);
                } else {
                    rising = stem(risingStyle, row.rising, row.risingDrawnIn);
                    walls.push_back(rising);
                }
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            // The area of the wall's layers on the left of the line through the point along the direction.
            const auto areaLeftOf = [&](ZyDbObjectId wall, const ZyGePoint2d& point, const ZyGeVector2d& direction) {
                std::unique_ptr<KalGeProfile> part;
                for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall})) {
                    if (std::unique_ptr<KalGeProfile> left = layer.split(point, direction)) {
                        KalWallPlanMeasures::unite(part, *left);
                    }
                }
                return part != nullptr ? part->area() : 0.0;
            };
            EXPECT_NEAR(areaLeftOf(rising, row.farFace, row.alongFarFace), 0.0, 1.0) << "beyond the bar's far face";
            // Behind the lying wall's end is the left of the line across it through (0,0), turned a quarter
            // anticlockwise from the wall's way out of the joint.
            const double radians = row.along * std::numbers::pi / 180.0;
            EXPECT_NEAR(areaLeftOf(lying, ZyGePoint2d(0, 0), ZyGeVector2d(-std::sin(radians), std::cos(radians))), 0.0,
                        1.0)
                << "behind the end of the wall along the bar";
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(KalLayeredTee, TwoWallsRisingOffLineFromEitherSideOfABarEachEndOnTheBar)
{
    // The bar whose baseline runs through its block, turned over: its plaster below, its brick above.
    const std::vector<KalCleanupScene::Layer> kBlockCentredOnItsOtherSideLayers = {
        {-57.5, 12.5, 1200}, {-45.0, 100.0, 300}, {55.0, 100.0, 800}, {155.0, 102.5, 700}};
    // A cavity wall of two brick leaves, plastered on its inner leaf: two layers of one priority either side of its
    // insulation.
    const std::vector<KalCleanupScene::Layer> kBrickCavityLayers = {
        {-12.5, 12.5, 1200}, {-112.5, 100.0, 700}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}};
    // A bar from (-3000,0) to (3000,0) and two walls ending at (0,0), one on each side, rising steeply and some degrees
    // off line with each other (up to 60), each drawn out of the joint or into it. Where their layers do not line up as
    // one wall bent at the joint, each ends on the bar as it does alone rather than taking partners in the other's
    // faces across the bar, whose faces would meet far beyond the bar: the plan has no hole and nothing outside every
    // wall, and neither wall draws more beyond the bar's far face than it does on the bar alone, in every order of
    // making. So also where a wall's layers lie across the bar at the joint, on the side of its line towards the bar,
    // as a cavity wall drawn out of (0,0) at 20, 30 or 45 degrees, or one drawn into it from -150: beside the other
    // wall, what such a wall's layers reach past the far face is cut away as it is alone, rather than left standing
    // there, over the ground of the other wall or outside every wall, and the other wall's layers run on to the bar as
    // they do alone, not to the faces of that wall's layers cut away, which would leave a hole between them and the
    // bar. Where like layers of both walls reach into the bar side by side, as the insulation and brick of a cavity
    // wall drawn out at 60 degrees and of one drawn into (0,0) from -95 whose baseline runs through its block, only
    // one of them gives way to the other there, so that the bar holds no hole between them, also beside a wall of two
    // brick leaves of which only one gives way. Walls whose layers line up, as a cavity wall drawn into (0,0) from 35
    // degrees and one drawn out to -150, still meet as one wall bent at the joint.
    using Layers = std::vector<KalCleanupScene::Layer>;
    struct Stem {
        const Layers* layers;
        double degrees;
        bool drawnIn;
    };
    struct Row {
        const Layers* bar;
        Stem first;
        Stem second;
        bool bent = false;
    };
    const Row rows[] = {
        {&kStudLayers, {&kCentredCavityLayers, 30.0, true}, {&kCavityLayers, -130.0, true}},
        {&kStudLayers, {&kCentredCavityLayers, 30.0, true}, {&kCavityLayers, -130.0, false}},
        {&kPlasteredBlockLayers, {&kCentredCavityLayers, 35.0, false}, {&kCavityLayers, -140.0, true}},
        {&kStudLayers, {&kCavityLayers, 30.0, false}, {&kCentredCavityLayers, -155.0, true}},
        {&kStudLayers, {&kCavityLayers, 45.0, false}, {&kCavityOnItsBrickLayers, -143.0, false}},
        {&kStudLayers, {&kCavityLayers, 20.0, false}, {&kCentredCavityLayers, -150.0, false}},
        {&kPlasteredBlockLayers, {&kCentredCavityLayers, 15.0, true}, {&kCavityLayers, -150.0, false}},
        {&kPlasteredBlockLayers, {&kCavityLayers, 30.0, false}, {&kCavityOnItsBrickLayers, -120.0, false}},
        {&kPlasteredBlockLayers, {&kCavityLayers, 20.0, true}, {&kCavityLayers, -130.0, true}},
        {&kStudLayers, {&kCentredCavityLayers, 40.0, true}, {&kCavityLayers, -100.0, true}},
        {&kStudLayers, {&kCavityLayers, 40.0, false}, {&kCavityOnItsBrickLayers, -95.0, false}},
        {&kStudLayers, {&kCavityLayers, 30.0, false}, {&kCavityLayers, -95.0, false}},
        {&kStudLayers, {&kCavityLayers, 60.0, false}, {&kBlockCentredLayers, -95.0, true}},
        {&kStudLayers, {&kBlockCentredLayers, 60.0, false}, {&kCavityLayers, -65.0, true}},
        {&kStudLayers, {&kCavityLayers, 60.0, false}, {&kBrickCavityLayers, -95.0, true}},
        {&kBlockCentredOnItsOtherSideLayers,
         {&kCentredCavityLayers, 60.0, true},
         {&kPlasteredBlockLayers, -62.0, true}},
        {&kStudLayers, {&kCavityLayers, 35.0, true}, {&kCavityLayers, -150.0, false}, true},
    };
    constexpr double kLength = 3000.0;
    const auto along = [](double degrees) {
        const double radians = degrees * std::numbers::pi / 180.0;
        return ZyGeVector2d(std::cos(radians), std::sin(radians));
    };
    const auto extent = [](const Layers& layers) {
        double low = std::numeric_limits<double>::max();
        double high = std::numeric_limits<double>::lowest();
        for (const KalCleanupScene::Layer& layer : layers) {
            low = std::min(low, layer.edgeOffset);
            high = std::max(high, layer.edgeOffset + layer.width);
        }
        return std::pair{low, high};
    };
    // The strip of the layers across the way out of the joint, on its left.
    const auto way = [&](const Layers& layers, double degrees, bool drawnIn) {
        const auto [low, high] = extent(layers);
        return drawnIn ? WayOut{along(degrees), -high, -low} : WayOut{along(degrees), low, high};
    };
    const auto makeStem = [&](KalCleanupScene& cleanup, const Stem& stem) {
        const ZyDbObjectId style = cleanup.layeredStyle(*stem.layers);
        const ZyGeVector2d out = along(stem.degrees) * kLength;
        const ZyGePoint3d far(out.x, out.y, 0.0);
        return stem.drawnIn ? cleanup.wall(style, far, {0, 0, 0}) : cleanup.wall(style, {0, 0, 0}, far);
    };
    for (const Row& row : rows) {
        const auto [barLow, barHigh] = extent(*row.bar);
        // The area of the wall's layers beyond the bar's face away from the side the wall leaves it on.
        const auto beyondFarFace = [&](KalCleanupScene& cleanup, ZyDbObjectId wall, const Stem& stem) {
            const bool above = stem.degrees > 0.0;
            std::unique_ptr<KalGeProfile> beyond;
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall})) {
                if (std::unique_ptr<KalGeProfile> part =
                        above ? layer.split({0, barLow}, {-1, 0}) : layer.split({0, barHigh}, {1, 0})) {
                    KalWallPlanMeasures::unite(beyond, *part);
                }
            }
            return beyond != nullptr ? beyond->area() : 0.0;
        };
        const auto beyondAlone = [&](const Stem& stem) {
            KalCleanupScene alone;
            static_cast<void>(alone.wall(alone.layeredStyle(*row.bar), {-kLength, 0, 0}, {kLength, 0, 0}));
            const ZyDbObjectId wall = makeStem(alone, stem);
            alone.cleanup();
            return beyondFarFace(alone, wall, stem);
        };
        const double firstAlone = beyondAlone(row.first);
        const double secondAlone = beyondAlone(row.second);
        std::array<int, 3> order{0, 1, 2};
        do {
            SCOPED_TRACE(testing::Message()
                         << row.first.degrees << (row.first.drawnIn ? " drawn in" : "") << " and " << row.second.degrees
                         << (row.second.drawnIn ? " drawn in" : "") << ", made " << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            const ZyDbObjectId barStyle = cleanup.layeredStyle(*row.bar);
            std::vector<ZyDbObjectId> walls;
            ZyDbObjectId stems[2];
            for (const int index : order) {
                if (index == 0) {
                    walls.push_back(cleanup.wall(barStyle, {-kLength, 0, 0}, {kLength, 0, 0}));
                    continue;
                }
                stems[index - 1] = makeStem(cleanup, index == 1 ? row.first : row.second);
                walls.push_back(stems[index - 1]);
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            double layers = 0.0;
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), walls)) {
                layers += layer.area();
            }
            EXPECT_NEAR(layers, united->area(), 1.0) << "drawn twice";
            EXPECT_NEAR(outsideEveryWall(*united,
                                         {way(*row.bar, 0.0, false), way(*row.bar, 180.0, true),
                                          way(*row.first.layers, row.first.degrees, row.first.drawnIn),
                                          way(*row.second.layers, row.second.degrees, row.second.drawnIn)},
                                         kLength),
                        0.0, 1.0);
            if (!row.bent) {
                EXPECT_LE(beyondFarFace(cleanup, stems[0], row.first), firstAlone + 1.0)
                    << "beyond the far face, alone " << firstAlone;
                EXPECT_LE(beyondFarFace(cleanup, stems[1], row.second), secondAlone + 1.0)
                    << "the other wall beyond the far face, alone " << secondAlone;
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(KalLayeredTee, AWallAlongAPartitionBesideAWallRisingThroughItEndsSquareAsAlone)
{
    // A stud partition from (-L,0) to (L,0), a plastered block wall leaving (0,0) at a shallow angle and standing out
    // on both sides of the partition, and a cavity wall, whose block is stronger than any layer of the partition,
    // leaving (0,0) below and rising through it. The block wall ends square as it does on the partition alone, every
    // layer of it on the line across its end at (0,0), so that no plaster of it runs on past its end over the
    // partition with a wedge under it closed all round; the plan has no hole, the plaster on the block wall's left is
    // one piece and the cavity wall reaches nowhere beyond the partition's top face, y = 50, in every order of making.
    // A block wall rising from the partition by one in five or more, as at 12 to 20 degrees, where its plaster would
    // be mitred with the partition's face rather than far behind its end, ends square too, and like a wall ending on
    // the partition alone draws nothing beyond the partition's bottom face, y = -50. The same holds where the cavity
    // wall is drawn into (0,0), its layers on the block wall's side, under the part of the block wall that stands out
    // beyond the bottom face, also where the cavity wall leans so far that its layers run on past the square end of its
    // strip to the partition's face, as at -118 to -150, and where it leaves the joint the same way along the partition
    // as the block wall, as at -89.9 or -30. On a cavity bar in place of the partition, its layers below y = 0, beside
    // a cavity wall only as strong as the bar whose layers lie away from the block wall, the block wall standing out
    // above the bar ends square too, and the cavity wall reaches nowhere above y = 0, also where the cavity wall leaves
    // the joint the block wall's way along the bar, a little or far, as at -89.9 and -75, or from -120 drawn into
    // (0,0) beside the block wall at 177 degrees or from -100 beside it at 172, whichever of the three was made first,
    // and where the cavity wall's layers lie the other way round, its brick on the block wall's side, as at -120 and
    // -140.
    struct Row {
        double along;
        double rising;
        bool risingDrawnIn = false;
        bool onCavityBar = false;
        const std::vector<KalCleanupScene::Layer>* risingLayers = &kCavityLayers;
    };
    const Row rows[] = {{6.0, -105.0},
                        {2.0, -110.0},
                        {7.0, -103.0},
                        {2.0, -108.0},
                        {6.0, -100.0},
                        {15.0, -120.0},
                        {12.0, -105.0},
                        {20.0, -95.0},
                        {12.0, -135.0},
                        {15.0, -135.0},
                        {6.0, -110.0, true},
                        {12.0, -95.0, true},
                        {20.0, -95.0, true},
                        {20.0, -118.0, true},
                        {17.0, -125.0, true},
                        {12.0, -150.0, true},
                        {3.0, -120.0, false, true},
                        {3.0, -89.9, false, true},
                        {3.0, -75.0, false, true},
                        {177.0, -120.0, true, true},
                        {172.0, -100.0, true, true},
                        {3.0, -120.0, false, true, &kCavityOnItsBrickLayers},
                        {8.0, -140.0, false, true, &kCavityOnItsBrickLayers},
                        {5.0, -89.9, true},
                        {12.0, -30.0, true}};
    constexpr double kLength = 3000.0;
    const auto unitAt = [](double degrees) {
        const double radians = degrees * std::numbers::pi / 180.0;
        return ZyGeVector2d(std::cos(radians), std::sin(radians));
    };
    const auto far = [&](double degrees) {
        const ZyGeVector2d unit = unitAt(degrees);
        return ZyGePoint3d(kLength * unit.x, kLength * unit.y, 0.0);
    };
    // What the layers draw on the left of the line through the point along the direction.
    const auto leftOf = [](const std::vector<KalGeProfile>& layers, const ZyGePoint2d& point,
                           const ZyGeVector2d& direction) {
        std::unique_ptr<KalGeProfile> left;
        for (const KalGeProfile& layer : layers) {
            std::unique_ptr<KalGeProfile> part = layer.split(point, direction);
            if (part != nullptr) {
                KalWallPlanMeasures::unite(left, *part);
            }
        }
        return left != nullptr ? left->area() : 0.0;
    };
    for (const Row& row : rows) {
        std::array<int, 3> order{0, 1, 2};
        do {
            SCOPED_TRACE(testing::Message()
                         << "along at " << row.along << ", rising at " << row.rising
                         << (row.risingDrawnIn ? " drawn in" : "") << (row.onCavityBar ? " on a cavity bar" : "")
                         << (row.risingLayers != &kCavityLayers ? " faced with brick" : "") << ", made " << order[0]
                         << order[1] << order[2]);
            const double top = row.onCavityBar ? 0.0 : 50.0;
            const double bottom = row.onCavityBar ? -315.0 : -50.0;
            KalCleanupScene cleanup;
            ZyDbObjectId along;
            ZyDbObjectId rising;
            std::vector<ZyDbObjectId> walls;
            for (const int index : order) {
                if (index == 0) {
                    walls.push_back(cleanup.wall(cleanup.layeredStyle(row.onCavityBar ? kCavityLayers : kStudLayers),
                                                 {-kLength, 0, 0}, {kLength, 0, 0}));
                } else if (index == 1) {
                    along = cleanup.wall(cleanup.layeredStyle(kPlasteredBlockLayers), {0, 0, 0}, far(row.along));
                    walls.push_back(along);
                } else {
                    const ZyDbObjectId risingStyle = cleanup.layeredStyle(*row.risingLayers);
                    rising = row.risingDrawnIn ? cleanup.wall(risingStyle, far(row.rising), {0, 0, 0})
                                               : cleanup.wall(risingStyle, {0, 0, 0}, far(row.rising));
                    walls.push_back(rising);
                }
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            const std::vector<KalGeProfile> layers = KalWallPlanMeasures::layersInWorld(cleanup.scene(), {along});
            ASSERT_EQ(layers.size(), 3U);
            EXPECT_EQ(layers[2].rings().size(), 1U) << "pieces of the plaster on the block wall's left";
            EXPECT_NEAR(leftOf(layers, ZyGePoint2d(0.0, 0.0), unitAt(row.along + 90.0)), 0.0, 1.0)
                << "behind the block wall's end";
            EXPECT_NEAR(leftOf(KalWallPlanMeasures::layersInWorld(cleanup.scene(), {rising}), ZyGePoint2d(0.0, top),
                               ZyGeVector2d(1, 0)),
                        0.0, 1.0)
                << "beyond the bar's top face";
            if (std::sin(row.along * std::numbers::pi / 180.0) >= 0.2) {
                EXPECT_NEAR(leftOf(layers, ZyGePoint2d(0.0, bottom), ZyGeVector2d(-1, 0)), 0.0, 1.0)
                    << "beyond the bar's bottom face";
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(KalLayeredTee, AWallAlongAPartitionStandingOutOnItsOtherSideBesideAWallRisingThroughItEndsSquareAsAlone)
{
    // A stud partition from (-L,0) to (L,0), a centred cavity wall leaving (0,0) at a shallow angle, standing out on
    // both sides of the partition with only its insulation and brick on the other side, and a wall on that other side
    // whose block, stronger than any layer of the partition, rises through it; each wall drawn into (0,0) or out of
    // it. The centred cavity wall ends square as it does on the partition alone, drawing nothing behind the line
    // across its end at (0,0) rather than running its plaster on along the partition over a hole, and the rising wall
    // meets the partition as it does alone, drawing nothing beyond its far face, in every order of making; the plan
    // has no hole. Where the centred cavity wall rises by one in five or more it draws nothing beyond the partition's
    // face on the rising wall's side either, and where the rising wall's layers lie towards the partition and hang
    // over it, as a cavity wall drawn out at 20 degrees, what they draw beyond its far face is taken away as alone.
    // Of two cavity walls drawn into (0,0) at one angle either side of the partition, the one at 20 degrees, whose
    // layers stand out away from the other, ends square so however the rounding of their angles falls.
    // The rising wall may leave the joint the same way along the partition as the centred cavity wall, as a cavity
    // wall drawn out to -120 beside one drawn in from 177 degrees: its block then cuts through what stands out of the
    // centred cavity wall under the partition. A rising wall drawn along an arc, as a cavity wall drawn into (0,0)
    // from -50 degrees and bowed a tenth of its chord to its right, draws nothing beyond the far face either.
    // However little it rises, the centred cavity wall draws no more beyond the partition's face on the rising wall's
    // side than it draws there on the partition alone: drawn out at 175 degrees beside a cavity wall drawn out to
    // -120, its layers hang over that face along a wedge, which alone it leaves undrawn.
    using Layers = std::vector<KalCleanupScene::Layer>;
    struct Wall {
        const Layers* layers;
        double degrees;
        bool intoTheJoint;
        // How far the wall's middle lies to the left of its chord as drawn, as a share of the chord: 0 for a
        // straight wall.
        double bow = 0.0;
    };
    struct Row {
        Wall lying;
        Wall rising;
    };
    const Row rows[] = {{{&kCentredCavityLayers, 170.0, true}, {&kCentredCavityLayers, -50.0, true}},
                        {{&kCentredCavityLayers, 160.0, true}, {&kCentredCavityLayers, -50.0, true}},
                        {{&kCentredCavityLayers, 170.0, true}, {&kCavityLayers, -50.0, false}},
                        {{&kCentredCavityLayers, -170.0, true}, {&kCavityLayers, 20.0, false}},
                        {{&kCavityLayers, 20.0, true}, {&kCavityLayers, -20.0, true}},
                        {{&kCentredCavityLayers, 177.0, true}, {&kCavityLayers, -120.0, false}},
                        {{&kCentredCavityLayers, 170.0, false}, {&kCavityLayers, -50.0, true, -0.1}},
                        {{&kCentredCavityLayers, 175.0, false}, {&kCavityLayers, -120.0, false}}};
    constexpr double kLength = 3000.0;
    const auto unitAt = [](double degrees) {
        const double radians = degrees * std::numbers::pi / 180.0;
        return ZyGeVector2d(std::cos(radians), std::sin(radians));
    };
    const auto make = [&](KalCleanupScene& cleanup, const Wall& wall) {
        const ZyGeVector2d unit = unitAt(wall.degrees);
        const ZyGePoint3d joint(0, 0, 0);
        const ZyGePoint3d far(kLength * unit.x, kLength * unit.y, 0.0);
        const ZyDbObjectId style = cleanup.layeredStyle(*wall.layers);
        const ZyGePoint3d& from = wall.intoTheJoint ? far : joint;
        const ZyGePoint3d& to = wall.intoTheJoint ? joint : far;
        const ZyGeVector3d chord = to - from;
        const ZyGePoint3d middle = from + chord * 0.5 + ZyGeVector3d(-chord.y, chord.x, 0.0) * wall.bow;
        return cleanup.wall(style, from, to, 0.0, KalImpWall::kDefaultBaseHeight, [&](KalDbWall& drawn) {
            if (wall.bow != 0.0) {
                EXPECT_EQ(drawn.set(ZyGeCircArc3d(from, middle, to), ZyGeVector3d::kZAxis), Hosk::eOk);
            }
        });
    };
    // What the wall's layers draw on the left of the line through the point along the direction.
    const auto leftOf = [](KalCleanupScene& cleanup, ZyDbObjectId wall, const ZyGePoint2d& point,
                           const ZyGeVector2d& direction) {
        std::unique_ptr<KalGeProfile> left;
        for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall})) {
            if (std::unique_ptr<KalGeProfile> part = layer.split(point, direction)) {
                KalWallPlanMeasures::unite(left, *part);
            }
        }
        return left != nullptr ? left->area() : 0.0;
    };
    for (const Row& row : rows) {
        // Beyond the partition's face on the rising wall's side: below y = -50 where it rises from below.
        const bool risingBelow = std::sin(row.rising.degrees * std::numbers::pi / 180.0) < 0.0;
        const ZyGePoint2d risingSideFace(0.0, risingBelow ? -50.0 : 50.0);
        const ZyGeVector2d beyondRisingSide(risingBelow ? -1.0 : 1.0, 0.0);
        double aloneBeyond = 0.0;
        {
            KalCleanupScene alone;
            alone.wall(alone.layeredStyle(kStudLayers), {-kLength, 0, 0}, {kLength, 0, 0});
            const ZyDbObjectId wall = make(alone, row.lying);
            alone.cleanup();
            aloneBeyond = leftOf(alone, wall, risingSideFace, beyondRisingSide);
        }
        std::array<int, 3> order{0, 1, 2};
        do {
            SCOPED_TRACE(testing::Message() << "along at " << row.lying.degrees << ", rising at " << row.rising.degrees
                                            << ", made " << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            ZyDbObjectId lying;
            ZyDbObjectId rising;
            std::vector<ZyDbObjectId> walls;
            for (const int index : order) {
                walls.push_back(index == 0
                                    ? cleanup.wall(cleanup.layeredStyle(kStudLayers), {-kLength, 0, 0}, {kLength, 0, 0})
                                : index == 1 ? (lying = make(cleanup, row.lying))
                                             : (rising = make(cleanup, row.rising)));
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            EXPECT_NEAR(leftOf(cleanup, lying, ZyGePoint2d(0.0, 0.0), unitAt(row.lying.degrees + 90.0)), 0.0, 1.0)
                << "behind the end of the wall along the partition";
            EXPECT_NEAR(leftOf(cleanup, rising, ZyGePoint2d(-risingSideFace.x, -risingSideFace.y), -beyondRisingSide),
                        0.0, 1.0)
                << "of the rising wall beyond the partition's far face";
            const double beyond = leftOf(cleanup, lying, risingSideFace, beyondRisingSide);
            EXPECT_LE(beyond, aloneBeyond + 1.0)
                << "of the wall along the partition beyond its face on the rising wall's side, more than alone";
            if (std::fabs(std::sin(row.lying.degrees * std::numbers::pi / 180.0)) >= 0.2) {
                EXPECT_NEAR(beyond, 0.0, 1.0)
                    << "of the wall along the partition beyond its face on the rising wall's side";
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(KalLayeredTee, AWallAlongAPartitionEndingOnAWallOnItsOwnSideDrawsBeyondThePartitionWhatItDrawsAlone)
{
    // A stud partition from (-L,0) to (L,0), a wall lying a degree or two off it below, standing out above its top
    // face, and a cavity wall drawn into (0,0) from -120 degrees, on the same side, which the lying wall ends on or is
    // mitred with below the partition. Above the partition nothing stands against the lying wall: it draws nothing
    // there behind the line across its end at (0,0), outside every wall, and just what it draws there on the
    // partition alone, in every order of making; the plan has no hole.
    using Layers = std::vector<KalCleanupScene::Layer>;
    struct Wall {
        const char* name;
        const Layers* layers;
        double degrees;
        bool intoTheJoint;
    };
    const Wall lyingWalls[] = {{"plastered block", &kPlasteredBlockLayers, -179.0, false},
                               {"centred cavity", &kCentredCavityLayers, -179.0, false},
                               {"centred cavity", &kCentredCavityLayers, -178.0, true}};
    const Wall third{"cavity", &kCavityLayers, -120.0, true};
    constexpr double kLength = 3000.0;
    const auto unitAt = [](double degrees) {
        const double radians = degrees * std::numbers::pi / 180.0;
        return ZyGeVector2d(std::cos(radians), std::sin(radians));
    };
    const auto make = [&](KalCleanupScene& cleanup, const Wall& wall) {
        const ZyGeVector2d unit = unitAt(wall.degrees);
        const ZyGePoint3d far(kLength * unit.x, kLength * unit.y, 0.0);
        const ZyDbObjectId style = cleanup.layeredStyle(*wall.layers);
        return wall.intoTheJoint ? cleanup.wall(style, far, ZyGePoint3d::kOrigin)
                                 : cleanup.wall(style, ZyGePoint3d::kOrigin, far);
    };
    const ZyGePoint2d topFace(0.0, 50.0);
    const ZyGeVector2d aboveIt(1.0, 0.0);
    // What the wall's layers draw above the partition's top face, and of that on the left of the line through the
    // joint along the direction, if one is given.
    const auto above = [&](KalCleanupScene& cleanup, ZyDbObjectId wall, const ZyGeVector2d* direction) {
        std::unique_ptr<KalGeProfile> drawn;
        for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall})) {
            std::unique_ptr<KalGeProfile> part = layer.split(topFace, aboveIt);
            if (part != nullptr && direction != nullptr) {
                part = part->split(ZyGePoint2d(0.0, 0.0), *direction);
            }
            if (part != nullptr) {
                KalWallPlanMeasures::unite(drawn, *part);
            }
        }
        return drawn != nullptr ? drawn->area() : 0.0;
    };
    for (const Wall& lying : lyingWalls) {
        const ZyGeVector2d across = unitAt(lying.degrees + 90.0);
        double aloneAbove = 0.0;
        {
            KalCleanupScene alone;
            alone.wall(alone.layeredStyle(kStudLayers), {-kLength, 0, 0}, {kLength, 0, 0});
            const ZyDbObjectId wall = make(alone, lying);
            alone.cleanup();
            aloneAbove = above(alone, wall, nullptr);
        }
        ASSERT_GT(aloneAbove, 0.0);
        std::array<int, 3> order{0, 1, 2};
        do {
            SCOPED_TRACE(testing::Message()
                         << lying.name << " lying at " << lying.degrees << (lying.intoTheJoint ? " drawn in" : "")
                         << ", made " << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            ZyDbObjectId wall;
            std::vector<ZyDbObjectId> walls;
            for (const int index : order) {
                walls.push_back(index == 0
                                    ? cleanup.wall(cleanup.layeredStyle(kStudLayers), {-kLength, 0, 0}, {kLength, 0, 0})
                                : index == 1 ? (wall = make(cleanup, lying))
                                             : make(cleanup, third));
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            EXPECT_NEAR(above(cleanup, wall, &across), 0.0, 1.0) << "above the partition behind the lying wall's end";
            EXPECT_NEAR(above(cleanup, wall, nullptr), aloneAbove, 1.0) << "above the partition, against alone";
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(KalLayeredTee, AWallLyingAlongABarDrawnAlongOneFaceDrawsItsWholeStrip)
{
    // A bar from (-L,0) to (L,0) with its layers below a baseline along its top face, or just inside it, and a wall
    // ending at (0,0) a few degrees off it above, its layers hanging down over the bar and past its lower face for
    // metres. Its line leaves the bar's top face at once, or within a plaster's thickness, but the wall lies along the
    // bar as along a centred one: each wall's strip is drawn whole, with no hole, in either order.
    using Layers = std::vector<KalCleanupScene::Layer>;
    // A block plastered on one face with its baseline along the block under the plaster; a block plastered on both
    // faces with its baseline half a millimetre inside its top face; and the stud partition under its board.
    const Layers blockUnderItsPlaster = {{0.0, 12.5, 1200}, {-100.0, 100.0, 300}};
    struct Row {
        const char* name;
        const Layers* bar;
        double barLow;
        double barHigh;
        const Layers* wall;
        double low;
        double high;
        double degrees;
        bool intoTheJoint;
    };
    const Row rows[] = {
        {"centred cavity wall at 2 on a block plastered on one face", &kBlockPlasteredOnOneFaceLayers, -112.5, 0.0,
         &kCentredCavityLayers, -157.5, 157.5, 2.0, false},
        {"cavity wall on its brick drawn in from 178 on a block plastered on one face", &kBlockPlasteredOnOneFaceLayers,
         -112.5, 0.0, &kCavityOnItsBrickLayers, -315.0, 0.0, 178.0, true},
        {"cavity wall on its brick drawn in from 178 on a block on its face", &kBlockOnItsFaceLayers, -225.0, 0.0,
         &kCavityOnItsBrickLayers, -315.0, 0.0, 178.0, true},
        {"cavity wall on its brick drawn in from 177 on a block under its plaster", &blockUnderItsPlaster, -100.0, 12.5,
         &kCavityOnItsBrickLayers, -315.0, 0.0, 177.0, true},
        {"cavity wall on its brick drawn in from 178 on a block just inside its face", &kBlockJustInsideItsFaceLayers,
         -224.5, 0.5, &kCavityOnItsBrickLayers, -315.0, 0.0, 178.0, true},
        {"cavity wall at 3 on a stud partition under its board", &kStudUnderItsBoardLayers, -87.5, 12.5, &kCavityLayers,
         -315.0, 0.0, 3.0, false},
    };
    constexpr double kLength = 3000.0;
    for (const Row& row : rows) {
        const double radians = row.degrees * std::numbers::pi / 180.0;
        const ZyGePoint3d far(kLength * std::cos(radians), kLength * std::sin(radians), 0.0);
        const ZyGePoint3d start = row.intoTheJoint ? far : ZyGePoint3d::kOrigin;
        const ZyGePoint3d end = row.intoTheJoint ? ZyGePoint3d::kOrigin : far;
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << row.name << (barFirst ? ", bar made first" : ", wall made first"));
            KalCleanupScene cleanup;
            const auto makeBar = [&] {
                return cleanup.wall(cleanup.layeredStyle(*row.bar), {-kLength, 0, 0}, {kLength, 0, 0});
            };
            const auto makeWall = [&] { return cleanup.wall(cleanup.layeredStyle(*row.wall), start, end); };
            const std::vector<ZyDbObjectId> walls = barAndWall(cleanup, barFirst, makeBar, makeWall);
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            for (const KalGeProfile& strip :
                 {KalWallPlanMeasures::strip({-kLength, 0, 0}, {kLength, 0, 0}, row.barLow, row.barHigh),
                  KalWallPlanMeasures::strip(start, end, row.low, row.high)}) {
                Hosk::ErrorStatus status = Hosk::eOk;
                const std::unique_ptr<KalGeProfile> undrawn =
                    strip.subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance, &status);
                EXPECT_NEAR(undrawn != nullptr ? undrawn->area() : 0.0, 0.0, 1.0) << "of a strip undrawn";
            }
        }
    }
}

TEST(KalLayeredTee, AWallLyingAlongAPartitionDrawnInsideItsFaceBesideAWallUnderItDrawsItsWholeStrip)
{
    // A stud partition from (-2600,0) to (2600,0) drawn along its stud under its top board, or half a millimetre
    // inside its top face; a cavity wall drawn 0.8 m into (0,0) from 3 degrees, its layers above its line, and a
    // cavity wall on its brick drawn 2.5 m out of (0,0) at 5.5 degrees, its layers hanging down over the first wall,
    // the partition and past the partition's lower face. The faces bounding the two walls both run through the
    // joint's point, or with either wall drawn half a millimetre inside its face, a hair off it, so the longer wall
    // lies along the partition as it does there alone: each wall's strip is drawn whole, with no hole, and the longer
    // wall draws every layer it draws alone, in every order of making.
    const BackToBackOnABar table[] = {{&kStudUnderItsBoardLayers, -2600.0, &kCavityLayers, 3.0, 800.0, true,
                                       &kCavityOnItsBrickLayers, 5.5, 2500.0, false},
                                      {&kStudJustInsideItsFaceLayers, -2600.0, &kCavityLayers, 3.0, 800.0, true,
                                       &kCavityOnItsBrickLayers, 5.5, 2500.0, false},
                                      {&kStudUnderItsBoardLayers, -2600.0, &kCavityJustInsideItsFaceLayers, 3.0, 800.0,
                                       true, &kCavityOnItsBrickLayers, 5.5, 2500.0, false},
                                      {&kStudJustInsideItsFaceLayers, -2600.0, &kCavityLayers, 3.0, 800.0, true,
                                       &kCavityJustInsideItsBrickLayers, 5.5, 2500.0, false}};
    // The band a layout's layers span across its baseline.
    const auto across = [](const std::vector<KalCleanupScene::Layer>& layers) {
        double low = layers.front().edgeOffset;
        double high = low;
        for (const KalCleanupScene::Layer& layer : layers) {
            low = std::min(low, layer.edgeOffset);
            high = std::max(high, layer.edgeOffset + layer.width);
        }
        return std::pair{low, high};
    };
    for (const BackToBackOnABar& row : table) {
        const std::size_t layersAlone = drawnOnTheBarAlone(row, 1).first;
        const ZyGePoint3d firstFar = towardsAngle(row.firstAngle, row.firstLength);
        const ZyGePoint3d secondFar = towardsAngle(row.secondAngle, row.secondLength);
        const auto [firstLow, firstHigh] = across(*row.firstLayers);
        const auto [secondLow, secondHigh] = across(*row.secondLayers);
        const KalGeProfile strips[] = {
            KalWallPlanMeasures::strip(firstFar, ZyGePoint3d::kOrigin, firstLow, firstHigh),
            KalWallPlanMeasures::strip(ZyGePoint3d::kOrigin, secondFar, secondLow, secondHigh)};
        inEveryOrderOfMaking(row, [&](KalCleanupScene& cleanup, const std::array<ZyDbObjectId, 3>& walls) {
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            for (const KalGeProfile& strip : strips) {
                Hosk::ErrorStatus status = Hosk::eOk;
                const std::unique_ptr<KalGeProfile> undrawn =
                    strip.subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance, &status);
                EXPECT_NEAR(undrawn != nullptr ? undrawn->area() : 0.0, 0.0, 1.0) << "of a strip undrawn";
            }
            EXPECT_EQ(drawnLayers(cleanup, walls[2]).first, layersAlone);
        });
    }
}

TEST(KalLayeredTee, AShortWallOverABarDrawnAlongOneFaceStandsBeyondItNoFartherThanItsEnd)
{
    // A block plastered on both faces from (-3000,0) to (3000,0), its layers below a baseline along its top face, and
    // a cavity wall 400 long ending at (0,0) at 20 degrees off it above, its layers on the bar's side: its brick
    // reaches past the bar's lower face at the wall's end, while the brick's inner face runs on within the bar to the
    // block. Beyond that face the wall draws its strip and nothing past its end, in either order.
    constexpr double kLength = 3000.0;
    constexpr double kShort = 400.0;
    for (const double degrees : {20.0, 160.0}) {
        const double radians = degrees * std::numbers::pi / 180.0;
        const ZyGeVector2d along(std::cos(radians), std::sin(radians));
        const ZyGePoint3d far(kShort * along.x, kShort * along.y, 0.0);
        // Drawn out of the joint at 20 degrees and into it from 160, so that its layers lie on the bar's side.
        const bool intoTheJoint = degrees > 90.0;
        const ZyGePoint3d start = intoTheJoint ? far : ZyGePoint3d::kOrigin;
        const ZyGePoint3d end = intoTheJoint ? ZyGePoint3d::kOrigin : far;
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << degrees << (barFirst ? ", bar made first" : ", wall made first"));
            KalCleanupScene cleanup;
            const auto makeBar = [&] {
                return cleanup.wall(cleanup.layeredStyle(kBlockOnItsFaceLayers), {-kLength, 0, 0}, {kLength, 0, 0});
            };
            const auto makeWall = [&] { return cleanup.wall(cleanup.layeredStyle(kCavityLayers), start, end); };
            const std::vector<ZyDbObjectId> walls = barAndWall(cleanup, barFirst, makeBar, makeWall);
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            const WayOut wall = intoTheJoint ? WayOut{along, 0.0, 315.0, kShort} : WayOut{along, -315.0, 0.0, kShort};
            EXPECT_NEAR(outsideEveryWall(*united,
                                         {{ZyGeVector2d(1, 0), -225.0, 0.0}, {ZyGeVector2d(-1, 0), 0.0, 225.0}, wall},
                                         kLength, FarFace{ZyGePoint2d(0, -225), ZyGeVector2d(-1, 0), 225.0}),
                        0.0, 1.0);
            Hosk::ErrorStatus status = Hosk::eOk;
            const std::unique_ptr<KalGeProfile> undrawn =
                KalWallPlanMeasures::strip(start, end, -315.0, 0.0)
                    .subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance, &status);
            EXPECT_NEAR(undrawn != nullptr ? undrawn->area() : 0.0, 0.0, 1.0) << "of the wall's strip undrawn";
        }
    }
}
TEST(KalLayeredTee, AShortCurvedWallOverABarDrawnAlongOneFaceDrawsNothingBeyondItBehindItsEnd)
{
    // The same bar and a cavity wall whose chord runs 400 long from (0,0) at 20 degrees, or into (0,0) from 160,
    // bowed a hundredth of its chord to either side or a twentieth away from the bar: its end at the joint lies along
    // its radius there, and beyond the bar's lower face it draws nothing behind that line, in either order.
    constexpr double kLength = 3000.0;
    constexpr double kChord = 400.0;
    const std::pair<double, double> rows[] = {{20.0, -0.01}, {20.0, 0.01},   {20.0, 0.05},
                                              {160.0, 0.01}, {160.0, -0.01}, {160.0, -0.05}};
    for (const auto& [degrees, sag] : rows) {
        const double radians = degrees * std::numbers::pi / 180.0;
        const ZyGeVector2d along(std::cos(radians), std::sin(radians));
        const ZyGePoint2d far = ZyGePoint2d::kOrigin + along * kChord;
        const ZyGePoint2d middle = ZyGePoint2d::kOrigin + along * (kChord / 2.0) + along.perpVector() * (sag * kChord);
        // Drawn out of the joint at 20 degrees and into it from 160, so that its layers lie on the bar's side.
        const bool intoTheJoint = degrees > 90.0;
        const ZyGePoint2d start = intoTheJoint ? far : ZyGePoint2d::kOrigin;
        const ZyGePoint2d end = intoTheJoint ? ZyGePoint2d::kOrigin : far;
        // Leaving the joint, a wall bowed to its left turns to the left of its chord by twice the angle the sag
        // subtends at the chord's end.
        const double turn = 2.0 * std::atan(2.0 * sag);
        const ZyGeVector2d tangent(std::cos(radians + turn), std::sin(radians + turn));
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << degrees << ", bowed " << sag << (barFirst ? ", bar made first" : ", wall made first"));
            KalCleanupScene cleanup;
            const auto makeBar = [&] {
                return cleanup.wall(cleanup.layeredStyle(kBlockOnItsFaceLayers), {-kLength, 0, 0}, {kLength, 0, 0});
            };
            const auto makeWall = [&] {
                const ZyGeCircArc3d arc({start.x, start.y, 0}, {middle.x, middle.y, 0}, {end.x, end.y, 0});
                return cleanup.wall(cleanup.layeredStyle(kCavityLayers), arc.startPoint(), arc.endPoint(), 0.0,
                                    KalImpWall::kDefaultBaseHeight, [&](KalDbWall& wall) {
                                        EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
                                    });
            };
            const ZyDbObjectId bar = barFirst ? makeBar() : ZyDbObjectId();
            const ZyDbObjectId wall = makeWall();
            const std::vector<ZyDbObjectId> walls = {barFirst ? bar : makeBar(), wall};
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            // Behind the wall's end line, on the side away from the wall, and below the bar's lower face.
            double behind = 0.0;
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall})) {
                if (std::unique_ptr<KalGeProfile> back = layer.split(ZyGePoint2d::kOrigin, tangent.perpVector())) {
                    if (std::unique_ptr<KalGeProfile> part = back->split(ZyGePoint2d(0, -225), ZyGeVector2d(-1, 0))) {
                        behind += part->area();
                    }
                }
            }
            EXPECT_NEAR(behind, 0.0, 1.0) << "of the wall beyond the bar behind its end";
        }
    }
}

TEST(KalLayeredTee, AWallRisingThroughAPartitionBesideAWallEndingSquareOnItsOtherSideDrawsAsAlone)
{
    // A stud partition from (-L,0) to (L,0), a wall leaving (0,0) on one side of it that ends square there, and a
    // wall on the other side whose block, stronger than any layer of the partition, rises through it: a centred
    // cavity wall at 165 degrees beside a cavity wall drawn in from -130, and a cavity wall at -40 beside a centred
    // cavity wall at 50. The squared wall closes its own end with its caps, so the rising wall's block, finding no
    // stronger layer ahead, closes its end against the partition's layers as it does on the partition alone, and
    // leaves no wedge between its end, the partition's face and its next layer closed all round: the plan has no
    // hole and the rising wall's block draws what it draws on the partition alone, in every order of making (to
    // within 100 mm2: made before the rising wall, the squared wall keeps the tip of its plaster's square end in the
    // partition's board over the block's corner, 76 mm2 at 165 degrees). Nor
    // does the rising wall close anything against the squared end, so the corner of that end standing beyond the
    // partition's far face over the rising wall's strip is taken away, as of the squared wall alone on the partition.
    struct Wall {
        const std::vector<KalCleanupScene::Layer>* layers;
        double degrees;
        bool intoTheJoint;
    };
    struct Row {
        Wall squared;
        Wall rising;
    };
    const Row rows[] = {{{&kCentredCavityLayers, 165.0, false}, {&kCavityLayers, -130.0, true}},
                        {{&kCavityLayers, -40.0, false}, {&kCentredCavityLayers, 50.0, false}}};
    constexpr double kLength = 3000.0;
    // The plan gives a wall's layers from its last to its first: the block, second in both layouts, comes third.
    constexpr std::size_t kBlock = 2;
    constexpr double kBlockTolerance = 100.0;
    const auto make = [&](KalCleanupScene& cleanup, const Wall& wall) {
        const double radians = wall.degrees * std::numbers::pi / 180.0;
        const ZyGePoint3d joint(0, 0, 0);
        const ZyGePoint3d far(kLength * std::cos(radians), kLength * std::sin(radians), 0.0);
        const ZyDbObjectId style = cleanup.layeredStyle(*wall.layers);
        return wall.intoTheJoint ? cleanup.wall(style, far, joint) : cleanup.wall(style, joint, far);
    };
    const auto partition = [&](KalCleanupScene& cleanup) {
        return cleanup.wall(cleanup.layeredStyle(kStudLayers), {-kLength, 0, 0}, {kLength, 0, 0});
    };
    for (const Row& row : rows) {
        std::vector<double> alone;
        {
            KalCleanupScene cleanup;
            static_cast<void>(partition(cleanup));
            const ZyDbObjectId rising = make(cleanup, row.rising);
            cleanup.cleanup();
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {rising})) {
                alone.push_back(layer.area());
            }
        }
        std::array<int, 3> order{0, 1, 2};
        do {
            SCOPED_TRACE(testing::Message() << "squared at " << row.squared.degrees << ", rising at "
                                            << row.rising.degrees << ", made " << order[0] << order[1] << order[2]);
            KalCleanupScene cleanup;
            ZyDbObjectId squared;
            ZyDbObjectId rising;
            std::vector<ZyDbObjectId> walls;
            for (const int index : order) {
                walls.push_back(index == 0   ? partition(cleanup)
                                : index == 1 ? (squared = make(cleanup, row.squared))
                                             : (rising = make(cleanup, row.rising)));
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            const std::vector<KalGeProfile> layers = KalWallPlanMeasures::layersInWorld(cleanup.scene(), {rising});
            ASSERT_EQ(layers.size(), alone.size());
            EXPECT_NEAR(layers[kBlock].area(), alone[kBlock], kBlockTolerance) << "the rising wall's block";
            // Beyond the partition's face on the rising wall's side: below y = -50 or above y = 50.
            const bool squaredAbove = std::sin(row.squared.degrees * std::numbers::pi / 180.0) > 0.0;
            const ZyGePoint2d onFarFace(0.0, squaredAbove ? -50.0 : 50.0);
            const ZyGeVector2d alongFarFace(squaredAbove ? -1.0 : 1.0, 0.0);
            double beyond = 0.0;
            for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {squared})) {
                if (const std::unique_ptr<KalGeProfile> part = layer.split(onFarFace, alongFarFace)) {
                    beyond += part->area();
                }
            }
            EXPECT_NEAR(beyond, 0.0, 1.0) << "of the squared wall beyond the partition's far face";
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(KalLayeredTee, AWallEndingOnABarWhoseOuterLayerCannotReachItsFaceEndsSquareWithEveryLayer)
{
    // A wall ending alone at (0,0) on a bar from (-L,0) to (L,0), its layers above its line, away from the bar, whose
    // outer face would meet the bar's top face only past the bar's end. Nearly along the bar, cut face by face, its
    // inner layers ran back along the bar's face while the outer one ended at the joint, outside every wall, and
    // rising more steeply so too, or its layers left holes between them. It ends square with every layer and draws its
    // strip and nothing else, in either order.
    const std::vector<KalCleanupScene::Layer> studOnItsBoard = {
        {-12.5, 12.5, 1200}, {-87.5, 75.0, 500}, {-100.0, 12.5, 1200}};
    const std::vector<KalCleanupScene::Layer> brickOnItsFace = {{-102.5, 102.5, 700}};
    struct Row {
        const std::vector<KalCleanupScene::Layer>* bar;
        double barWidth;
        double barLength;
        const std::vector<KalCleanupScene::Layer>* wall;
        // The wall's layers across its baseline, left positive.
        double low;
        double high;
        double degrees;
        double length;
    };
    const Row table[] = {
        // A cavity wall on a stud partition on its board, 5 degrees off it: its brick would meet the board 3.6 m back.
        {&studOnItsBoard, 100.0, 3000.0, &kCavityLayers, -315.0, 0.0, 5.0, 3000.0},
        // The same, short, on a short partition, left the other way along it.
        {&studOnItsBoard, 100.0, 1500.0, &kCavityLayers, -315.0, 0.0, 175.0, 400.0},
        // A block plastered on both faces, centred, 2 degrees off a brick leaf on its face.
        {&brickOnItsFace, 102.5, 3000.0, &kPlasteredBlockLayers, -112.5, 112.5, 2.0, 3000.0},
        // Cavity walls 12 degrees off cavity bars 1.5 m either side, whose plaster or brick would meet the bar's face
        // 1.52 m back: cut face by face, that layer ran on along the bar's face while the one beneath ended short,
        // round a hole, and a layer of the wall ran back through the bar to its end.
        {&kCavityLayers, 315.0, 1500.0, &kCavityOnItsBrickLayers, -315.0, 0.0, 12.0, 3000.0},
        {&kCavityLayers, 315.0, 1500.0, &kCavityOnItsBrickLayers, -315.0, 0.0, 12.0, 400.0},
        {&kCavityOnItsBrickLayers, 315.0, 1500.0, &kCavityLayers, -315.0, 0.0, 12.0, 3000.0},
        // The same with the wall's baseline half a millimetre inside its brick or its plaster, its nearest layer
        // reaching that far across its line towards the bar.
        {&kCavityLayers, 315.0, 1500.0, &kCavityJustInsideItsBrickLayers, -314.5, 0.5, 12.0, 3000.0},
        {&kCavityOnItsBrickLayers, 315.0, 1500.0, &kCavityJustInsideItsFaceLayers, -314.5, 0.5, 12.0, 3000.0},
        // Cavity walls 400 mm long 12 degrees off bars 1.5 m either side, whose brick would meet the bar's face only
        // past its end: cut face by face, the layers beneath ran back along the bar's face past the capped brick.
        {&kBlockOnItsFaceLayers, 225.0, 1500.0, &kCavityLayers, -315.0, 0.0, 12.0, 400.0},
        {&studOnItsBoard, 100.0, 1500.0, &kCavityLayers, -315.0, 0.0, 12.0, 400.0},
        {&brickOnItsFace, 102.5, 1500.0, &kCavityOnItsBrickLayers, -315.0, 0.0, 12.0, 400.0},
        // The same with the wall's baseline half a millimetre inside its brick or its plaster.
        {&brickOnItsFace, 102.5, 1500.0, &kCavityJustInsideItsBrickLayers, -314.5, 0.5, 12.0, 400.0},
        {&studOnItsBoard, 100.0, 1500.0, &kCavityJustInsideItsFaceLayers, -314.5, 0.5, 12.0, 400.0},
    };
    for (const Row& row : table) {
        const double radians = row.degrees * std::numbers::pi / 180.0;
        const ZyGeVector2d along(std::cos(radians), std::sin(radians));
        const ZyGePoint3d far(row.length * along.x, row.length * along.y, 0.0);
        // Its layers lie on the right of the way it is drawn: drawn into the joint when it leaves it to the right.
        const bool intoTheJoint = along.x > 0.0;
        const ZyGePoint3d start = intoTheJoint ? far : ZyGePoint3d::kOrigin;
        const ZyGePoint3d end = intoTheJoint ? ZyGePoint3d::kOrigin : far;
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << row.degrees << " degrees, bar " << row.barLength
                                            << (barFirst ? ", bar made first" : ", wall made first"));
            KalCleanupScene cleanup;
            const std::vector<ZyDbObjectId> walls = barAndWall(
                cleanup, barFirst,
                [&] {
                    return cleanup.wall(cleanup.layeredStyle(*row.bar), {-row.barLength, 0, 0}, {row.barLength, 0, 0});
                },
                [&] { return cleanup.wall(cleanup.layeredStyle(*row.wall), start, end); });
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            const double width = row.barWidth;
            EXPECT_NEAR(outsideEveryWall(*united,
                                         {{ZyGeVector2d(1, 0), -width, 0.0, row.barLength},
                                          {ZyGeVector2d(-1, 0), 0.0, width, row.barLength},
                                          intoTheJoint ? WayOut{along, -row.high, -row.low, row.length}
                                                       : WayOut{along, row.low, row.high, row.length}},
                                         row.barLength, FarFace{ZyGePoint2d(0, -width), ZyGeVector2d(-1, 0), width}),
                        0.0, 1.0);
            Hosk::ErrorStatus status = Hosk::eOk;
            const std::unique_ptr<KalGeProfile> undrawn =
                KalWallPlanMeasures::strip(start, end, row.low, row.high)
                    .subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance, &status);
            EXPECT_NEAR(undrawn != nullptr ? undrawn->area() : 0.0, 0.0, 1.0) << "of the wall's strip undrawn";
            // Behind the line across the wall through the joint: on the left of that line run along the wall's left.
            double behind = 0.0;
            for (const KalGeProfile& layer :
                 KalWallPlanMeasures::layersInWorld(cleanup.scene(), {walls[barFirst ? 1 : 0]})) {
                if (const std::unique_ptr<KalGeProfile> part =
                        layer.split(ZyGePoint2d::kOrigin, ZyGeVector2d(-along.y, along.x))) {
                    behind += part->area();
                }
            }
            EXPECT_NEAR(behind, 0.0, 1.0) << "of the wall behind the joint";
        }
    }
}

TEST(KalLayeredTee, AWallLyingOverAShortPieceOfABarLeavesNoneOfThePieceUndrawn)
{
    // A cavity wall drawn 800 mm out of (0,0) nearly along a stud partition from (600,0) to (-600,0), its layers
    // below its line, over the partition's piece ahead of the joint, which it covers but for a wedge between its
    // plaster and the partition's top face by the joint: that piece is left out of the plan as lying within the
    // walls it meets. Squared at the joint, the wall left the wedge to nobody; the partition's other piece runs on
    // over it to the wall's face. Both strips are drawn whole, with no hole, in either order.
    constexpr double kBarLength = 600.0;
    constexpr double kLength = 800.0;
    for (const double degrees : {10.0, 11.0}) {
        const double radians = degrees * std::numbers::pi / 180.0;
        const ZyGePoint3d far(kLength * std::cos(radians), kLength * std::sin(radians), 0.0);
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << degrees << " degrees" << (barFirst ? ", bar made first" : ", wall made first"));
            KalCleanupScene cleanup;
            const std::vector<ZyDbObjectId> walls = barAndWall(
                cleanup, barFirst,
                [&] {
                    return cleanup.wall(cleanup.layeredStyle(kStudLayers), {kBarLength, 0, 0}, {-kBarLength, 0, 0});
                },
                [&] { return cleanup.wall(cleanup.layeredStyle(kCavityLayers), ZyGePoint3d::kOrigin, far); });
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            const std::pair<KalGeProfile, const char*> strips[] = {
                {KalWallPlanMeasures::strip({kBarLength, 0, 0}, {-kBarLength, 0, 0}, -50.0, 50.0), "of the partition"},
                {KalWallPlanMeasures::strip(ZyGePoint3d::kOrigin, far, -315.0, 0.0), "of the wall"}};
            for (const auto& [strip, whose] : strips) {
                Hosk::ErrorStatus status = Hosk::eOk;
                const std::unique_ptr<KalGeProfile> undrawn =
                    strip.subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance, &status);
                EXPECT_NEAR(undrawn != nullptr ? undrawn->area() : 0.0, 0.0, 1.0) << whose << " strip undrawn";
            }
        }
    }
}

TEST(KalLayeredTee, AWallRisingFromABarMitredWithItsLayersKeepsItsMitre)
{
    // A wall drawn into (0,0) from 12 degrees, its layers above its line, away from a bar from (L,0) to (-L,0) whose
    // layers lie above its line. Cut face by face, its faces end along one slant, the farther from the bar the farther
    // back, but for a face cut against the bar's layers deeper within it or crossing the bar ahead of the joint: it is
    // not stepped, and keeps its layers behind the joint, in either order.
    struct Row {
        const char* name;
        const std::vector<KalCleanupScene::Layer>* bar;
        double barLength;
        const std::vector<KalCleanupScene::Layer>* wall;
        double length;
    };
    const Row table[] = {
        // Its plaster ends near the joint while its block runs back 1.2 m, down through the bar's brick and
        // insulation, to join the bar's block.
        {"a plastered block on a centred cavity wall", &kCentredCavityLayers, 2600.0, &kBlockOnItsFaceLayers, 2500.0},
        // Its plaster crosses the bar's block and meets the bar's face ahead of the joint, while its brick runs back
        // 1 m along that face.
        {"a cavity wall on a block plastered on one face", &kBlockPlasteredOnOneFaceLayers, 1500.0, &kCavityLayers,
         3000.0},
    };
    const double radians = 12.0 * std::numbers::pi / 180.0;
    const ZyGeVector2d along(std::cos(radians), std::sin(radians));
    for (const Row& row : table) {
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << row.name << (barFirst ? ", bar made first" : ", wall made first"));
            KalCleanupScene cleanup;
            const std::vector<ZyDbObjectId> walls = barAndWall(
                cleanup, barFirst,
                [&] {
                    return cleanup.wall(cleanup.layeredStyle(*row.bar), {row.barLength, 0, 0}, {-row.barLength, 0, 0});
                },
                [&] {
                    return cleanup.wall(cleanup.layeredStyle(*row.wall),
                                        {row.length * along.x, row.length * along.y, 0.0}, ZyGePoint3d::kOrigin);
                });
            // Behind the line across the wall through the joint: squared at the joint, the wall leaves nothing there.
            double behind = 0.0;
            for (const KalGeProfile& layer :
                 KalWallPlanMeasures::layersInWorld(cleanup.scene(), {walls[barFirst ? 1 : 0]})) {
                if (const std::unique_ptr<KalGeProfile> part =
                        layer.split(ZyGePoint2d::kOrigin, ZyGeVector2d(-along.y, along.x))) {
                    behind += part->area();
                }
            }
            EXPECT_GT(behind, 50000.0) << "of the wall behind the joint";
        }
    }
}

TEST(KalLayeredTee, AWallSquaredOnAShortPieceOfABarBesideACornerLeavesNoHole)
{
    // A stud partition from (0,0) down to (0,-3000) and one from (0,0) out to (800,0) make a corner; a stud
    // partition on its board, its layers below its line, ends on the first a few millimetres below the corner,
    // nearly square to it, so that the piece of the first above it is shorter than the walls are wide. Squared on
    // the bar, its stud reaches the line across its end before the bar's stud takes it back to the bar's face; made
    // before the corner's walls, the partition along 0 gave way to that reach where the partition squared there
    // draws nothing, and left a hole at the corner. Nothing is enclosed between the layers and none is drawn over
    // another, in every order of making, as built and turned and moved far away.
    const std::vector<KalCleanupScene::Layer> studOnItsBoard = {
        {-12.5, 12.5, 1200}, {-87.5, 75.0, 500}, {-100.0, 12.5, 1200}};
    struct Row {
        double degrees;
        double below;
    };
    const Row table[] = {{174.0, 4.0}, {168.0, 8.0}};
    struct Placement {
        double turn;
        ZyGeVector2d shift;
    };
    const Placement placements[] = {{0.0, ZyGeVector2d(0.0, 0.0)}, {0.6, ZyGeVector2d(1.0e6, -3.0e5)}};
    for (const Row& row : table) {
        for (const Placement& placement : placements) {
            const auto placed = [&](double x, double y) {
                const double cosine = std::cos(placement.turn);
                const double sine = std::sin(placement.turn);
                return ZyGePoint3d(placement.shift.x + x * cosine - y * sine, placement.shift.y + x * sine + y * cosine,
                                   0.0);
            };
            const double radians = row.degrees * std::numbers::pi / 180.0;
            std::array<int, 3> order{0, 1, 2};
            do {
                SCOPED_TRACE(testing::Message() << row.degrees << " degrees, " << row.below << " mm below, turned "
                                                << placement.turn << ", made " << order[0] << order[1] << order[2]);
                KalCleanupScene cleanup;
                const ZyDbObjectId stud = cleanup.layeredStyle(kStudLayers);
                std::vector<ZyDbObjectId> walls;
                for (const int index : order) {
                    walls.push_back(index == 0   ? cleanup.wall(stud, placed(0, 0), placed(800, 0))
                                    : index == 1 ? cleanup.wall(cleanup.layeredStyle(studOnItsBoard),
                                                                placed(3000 * std::cos(radians),
                                                                       3000 * std::sin(radians) - row.below),
                                                                placed(0, -row.below))
                                                 : cleanup.wall(stud, placed(0, 0), placed(0, -3000)));
                }
                cleanup.cleanup();
                const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
                ASSERT_NE(united, nullptr);
                expectNoHole(*united);
            } while (std::next_permutation(order.begin(), order.end()));
        }
    }
}

TEST(KalLayeredTee, AWallDrawnAlongTheFaceBetweenTwoOfItsLayersLeavesNoHoleAtTheBar)
{
    // A wall ending alone at (0,0) on a bar from (-3000,0) to (3000,0) whose layers lie below its line, the wall's
    // line along the face between its plaster, on the bar's side, and the block: that face meets the bar's top face
    // at the joint's point itself. Its block, which no layer of the bar outranks, closed its end against the bar's
    // face only where its faces' ends lay off that face, and so was capped on the line across the wall at the joint,
    // round a hole, where drawn a tenth of a millimetre either way it runs on to the bar's face. In either order. So
    // too with the face a tolerance and a half off the line, within the point tolerance of the line along its normal
    // but not along the wall's end, which crosses the line askew.
    const std::vector<KalCleanupScene::Layer> studOnItsBoard = {
        {-12.5, 12.5, 1200}, {-87.5, 75.0, 500}, {-100.0, 12.5, 1200}};
    const std::vector<KalCleanupScene::Layer> brickOnItsFace = {{-102.5, 102.5, 700}};
    const std::vector<KalCleanupScene::Layer> cavityUnderItsPlaster = {
        {0.0, 12.5, 1200}, {-100.0, 100.0, 300}, {-200.0, 100.0, 800}, {-302.5, 102.5, 700}};
    const std::vector<KalCleanupScene::Layer> studUnderItsBoard = {
        {0.0, 12.5, 1200}, {-75.0, 75.0, 500}, {-87.5, 12.5, 1200}};
    const double tolerance = ZyGeContext::gTol.equalPoint();
    struct Row {
        const char* name;
        const std::vector<KalCleanupScene::Layer>* bar;
        const std::vector<KalCleanupScene::Layer>* wall;
        double degrees;
        double shift; // of the layers to the left of the wall's line
    };
    const Row table[] = {
        {"a cavity wall at 60 degrees on a stud partition on its board", &studOnItsBoard, &cavityUnderItsPlaster, 60.0,
         0.0},
        {"a cavity wall at 20 degrees on a stud partition on its board", &studOnItsBoard, &cavityUnderItsPlaster, 20.0,
         0.0},
        {"a plastered block at 175 degrees on a brick leaf on its face", &brickOnItsFace, &kBlockUnderItsPlasterLayers,
         175.0, 0.0},
        {"that cavity wall at 60 degrees, its layers a tolerance and a half below its line", &studOnItsBoard,
         &cavityUnderItsPlaster, 60.0, -1.5 * tolerance},
        {"a stud partition at 120 degrees on a brick leaf, its layers a tolerance and a half below its line",
         &brickOnItsFace, &studUnderItsBoard, 120.0, -1.5 * tolerance},
    };
    constexpr double kBarLength = 3000.0;
    constexpr double kLength = 3000.0;
    for (const Row& row : table) {
        const double radians = row.degrees * std::numbers::pi / 180.0;
        const ZyGePoint3d far(kLength * std::cos(radians), kLength * std::sin(radians), 0.0);
        // Its layers lie on the right of the way it is drawn: drawn into the joint when it leaves it to the right.
        const bool intoTheJoint = far.x > 0.0;
        std::vector<KalCleanupScene::Layer> wallLayers = *row.wall;
        for (KalCleanupScene::Layer& layer : wallLayers) {
            layer.edgeOffset += row.shift;
        }
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << row.name << (barFirst ? ", bar made first" : ", wall made first"));
            KalCleanupScene cleanup;
            const std::vector<ZyDbObjectId> walls = barAndWall(
                cleanup, barFirst,
                [&] {
                    return cleanup.wall(cleanup.layeredStyle(*row.bar), {-kBarLength, 0, 0}, {kBarLength, 0, 0});
                },
                [&] {
                    return intoTheJoint ? cleanup.wall(cleanup.layeredStyle(wallLayers), far, ZyGePoint3d::kOrigin)
                                        : cleanup.wall(cleanup.layeredStyle(wallLayers), ZyGePoint3d::kOrigin, far);
                });
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, walls);
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
        }
    }
}

TEST(KalLayeredTee, ACavityWallLeavingACentredCavityBarAt30DegreesKeepsItsLayersTogetherWhereverThePlanLies)
{
    // The cavity wall drawn 3 m out of (0,0) 30 degrees below a centred cavity bar 1.5 m either side, and its mirror,
    // the bar drawn the other way, 1.5 or 3 m either side, and the wall at 150 degrees; the plan turned and moved away
    // from the origin, the layers united where the bar runs along the x axis. A sliver of one of the wall's layers
    // between the bar's face and the next layer's side, 30 degrees at its tip, had the tip moved 2 millionths of a
    // millimetre along the bar's face onto a point a tolerance off that side, and the wall's layers, united, kept the
    // 2,490 mm² sliver apart. The sliver now joins the rest, in either order of making. Made 1e6 mm or more from the
    // origin, the layers brought back keep the rounding of where they were made: the point lies up to 0.0036
    // tolerances nearer or farther than a tolerance off the side, far more than the rounding of coordinates near the
    // origin.
    struct Row {
        double degrees;
        double barLength;
        bool barReversed;
        double turn;
        double x;
        double y;
    };
    const Row rows[] = {{-30.0, 1500.0, false, 0.6, 1.0e5, -3.0e4}, {150.0, 1500.0, true, 0.6, 1.0e5, -3.0e4},
                        {150.0, 3000.0, true, 0.6, 1.0e5, -3.0e4},  {150.0, 3000.0, true, 0.6, 1.0e6, 1.0e6},
                        {-30.0, 1500.0, false, 1.3, 3.0e6, 0.0},    {150.0, 1500.0, true, -0.7, 1.0e7, -1.0e7}};
    for (const Row& row : rows) {
        const double c = std::cos(row.turn);
        const double s = std::sin(row.turn);
        const auto placed = [&](double x, double y) {
            return ZyGePoint3d(x * c - y * s + row.x, x * s + y * c + row.y, 0.0);
        };
        // The plan's layers are united where the bar runs along the x axis from (0,0).
        ZyGeMatrix2d back;
        back.setToIdentity();
        back.entry[0][0] = c;
        back.entry[0][1] = s;
        back.entry[1][0] = -s;
        back.entry[1][1] = c;
        back.entry[0][2] = -(c * row.x + s * row.y);
        back.entry[1][2] = -(-s * row.x + c * row.y);
        const double radians = row.degrees * std::numbers::pi / 180.0;
        const double bar = row.barReversed ? -row.barLength : row.barLength;
        for (const bool barFirst : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << row.degrees << " degrees, bar " << row.barLength << ", plan at (" << row.x << ", " << row.y
                         << ") turned by " << row.turn << (barFirst ? ", bar made first" : ", wall made first"));
            KalCleanupScene cleanup;
            ZyDbObjectId stem;
            barAndWall(
                cleanup, barFirst,
                [&] {
                    return cleanup.wall(cleanup.layeredStyle(kCentredCavityLayers), placed(-bar, 0.0),
                                        placed(bar, 0.0));
                },
                [&] {
                    return stem = cleanup.wall(cleanup.layeredStyle(kCavityLayers), placed(0.0, 0.0),
                                               placed(3000.0 * std::cos(radians), 3000.0 * std::sin(radians)));
                });
            std::unique_ptr<KalGeProfile> united;
            for (KalGeProfile layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {stem})) {
                layer.transformBy(back);
                KalWallPlanMeasures::unite(united, layer);
            }
            ASSERT_NE(united, nullptr);
            double total = 0.0;
            double largest = 0.0;
            for (const auto& ring : united->rings()) {
                if (ring->isCounterClockwise()) {
                    total += ring->area();
                    largest = std::max(largest, ring->area());
                }
            }
            // A 46 mm² wedge of the wall's plaster, carried across the bar into its far plaster, stands apart too.
            EXPECT_LT(total - largest, 100.0);
        }
    }
}

TEST(KalLayeredTee, WallsRisingEquallySteeplyFromAPartitionMeetItAlikeInEveryOrder)
{
    // A stud partition from (-3000,0) to (3000,0) and three cavity walls 3 m long drawn out of (0,0) at 10 and 170
    // degrees and at -10 on its other face, all three rising equally steeply: in every order of making, each draws
    // the layers it draws on the partition alone and no more, with no hole. The first of them made was taken to meet
    // the partition as at a tee; made first, the wall at 170 or at -10 left the others cut face by face, and the wall
    // at 10 ran its layers back through the joint, 795,339 mm2 drawn where it draws 655,521 alone and 143,349 past the
    // partition's far face.
    // The same with the wall at 170 turned 0.8e-8 rad and the wall at -10 1.6e-8 rad more steeply, each within the
    // tolerance of the next but the first and last not: only the two steepest were taken as tied, neither split left
    // the others square, and the wall at 10 drew 795,339 in every order. So it did with any of the three nudged by a
    // thousandth of a degree: the wall nudged steeper was taken alone as the tee, or, with the two across the
    // partition no longer quite in line, one of them ended square and the other as alone.
    constexpr double kNudge = 0.8e-8 * 180.0 / std::numbers::pi;
    const std::array<double, 3> rows[] = {{10.0, 170.0, -10.0},
                                          {10.0, 170.0 - kNudge, -10.0 - 2.0 * kNudge},
                                          {10.0, 169.999, -10.0},
                                          {10.0, 170.001, -10.0},
                                          {10.0, 170.0, -10.001}};
    for (const std::array<double, 3>& angles : rows) {
        SCOPED_TRACE(testing::Message() << std::setprecision(12) << "walls at " << angles[0] << ", " << angles[1]
                                        << " and " << angles[2]);
        std::array<std::pair<std::size_t, double>, 3> alone;
        for (std::size_t index = 0; index < alone.size(); ++index) {
            KalCleanupScene cleanup;
            static_cast<void>(cleanup.wall(cleanup.layeredStyle(kStudLayers), {-3000, 0, 0}, {3000, 0, 0}));
            const ZyDbObjectId wall =
                cleanup.wall(cleanup.layeredStyle(kCavityLayers), {0, 0, 0}, towardsAngle(angles[index], 3000.0));
            cleanup.cleanup();
            alone[index] = drawnLayers(cleanup, wall);
        }
        std::array<std::size_t, 4> order{0, 1, 2, 3};
        do {
            SCOPED_TRACE(testing::Message() << "made in the order " << order[0] << order[1] << order[2] << order[3]);
            KalCleanupScene cleanup;
            const ZyDbObjectId stud = cleanup.layeredStyle(kStudLayers);
            const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
            std::array<ZyDbObjectId, 4> walls;
            for (const std::size_t index : order) {
                walls[index] = index == 0 ? cleanup.wall(stud, {-3000, 0, 0}, {3000, 0, 0})
                                          : cleanup.wall(cavity, {0, 0, 0}, towardsAngle(angles[index - 1], 3000.0));
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedOnce(cleanup, {walls.begin(), walls.end()});
            ASSERT_NE(united, nullptr);
            expectNoHole(*united);
            for (std::size_t index = 0; index < alone.size(); ++index) {
                SCOPED_TRACE(testing::Message() << "the wall at " << angles[index]);
                const auto [count, area] = drawnLayers(cleanup, walls[index + 1]);
                EXPECT_EQ(count, alone[index].first);
                EXPECT_LE(area, alone[index].second + 1.0);
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}
