// The bodies of walls that meet where one wall's outline follows an arc of another's face: together they fill
// the plan without sharing volume, whichever way the curved wall turns and whatever it meets.
#include "../App/QuintorModule.h"

#include "KalLayeredStyle.h"
#include "KalScene.h"
#include "KalWallPlanMeasures.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Moldex/Body.h"
#include "Moldex/HostConversions.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using Layer = KalStyleLayer;

// A cavity wall of plaster, block, cavity and brick, the block strongest; a stud partition boarded both sides.
const std::vector<Layer> kCavityWall = {
    {-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}};
const std::vector<Layer> kStudPartition = {{37.5, 12.5, 1200}, {-37.5, 75.0, 500}, {-50.0, 12.5, 1200}};

constexpr double kHeight = 2700.0;
// Volumes shared or missing, in mm3: rounding of bodies about 4e9 mm3 large.
constexpr double kVolumeTolerance = 1.0;

// A wall from start to end, curved through the middle point when there is one.
struct WallSpec {
    const std::vector<Layer>* layers;
    ZyGePoint3d start;
    ZyGePoint3d end;
    std::optional<ZyGePoint3d> through;
    double height = kHeight;
};

ZyDbObjectId addWall(KalScene& scene, const WallSpec& spec)
{
    const ZyDbObjectId style = addLayeredStyle(scene, *spec.layers);
    return scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        if (spec.through) {
            EXPECT_EQ(wall.set(ZyGeCircArc3d(spec.start, *spec.through, spec.end), ZyGeVector3d::kZAxis), Hosk::eOk);
        } else {
            EXPECT_EQ(wall.set(spec.start, spec.end, ZyGeVector3d::kZAxis), Hosk::eOk);
        }
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
        EXPECT_EQ(wall.setBaseHeight(spec.height), Hosk::eOk);
    });
}

// The wall's component bodies in the world.
std::vector<Moldex::Body> worldBodies(KalScene& scene, ZyDbObjectId id)
{
    std::vector<Moldex::Body> result;
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        std::vector<std::unique_ptr<Moldex::Body>> bodies;
        EXPECT_EQ(wall.wallImp()->getComponentBodies(bodies, KalWallBodySwitches()), Hosk::eOk);
        ZyGeMatrix3d ecs;
        wall.wallImp()->getEcs(ecs);
        for (const auto& body : bodies) {
            ASSERT_NE(body, nullptr);
            Moldex::Body placed = *body;
            placed.transform(Moldex::toMoldex(ecs));
            result.push_back(std::move(placed));
        }
    });
    return result;
}

// The arcs of the wall's plan, in the world, that lie on circles about the centre.
std::vector<ZyGeCircArc2d> planArcsAbout(KalScene& scene, ZyDbObjectId id, const ZyGePoint2d& centre, double elevation)
{
    std::vector<ZyGeCircArc2d> arcs;
    const std::unique_ptr<KalWallPlanSection> plan = KalWallPlanMeasures::plan(scene, id, elevation);
    ZyGeMatrix3d ecs;
    scene.read<KalDbWall>(id)->wallImp()->getEcs(ecs);
    for (int index = 0; index < plan->componentProfileCount(); ++index) {
        int component = -1;
        KalGeProfile placed(*plan->getProfileAt(index, component));
        placed.transformBy(ecs);
        for (const KalGeRing* ring : placed.rings()) {
            for (int segment = 0; segment < ring->count(); ++segment) {
                const KalGeSegment2d* piece = ring->segmentAt(segment);
                if (piece->isArc()) {
                    const auto* arc = static_cast<const ZyGeCircArc2d*>(piece->curvePtr());
                    if (arc->center().distanceTo(centre) < 1e-6) {
                        arcs.push_back(*arc);
                    }
                }
            }
        }
    }
    return arcs;
}

// A thin band across the arc up to the height, between radii 1.5 below and above it, from 3 past its start to 3
// before its end: both sides of an arc where two walls meet lie in the plan, so the bodies must fill it whole.
Moldex::Body bandAcross(const ZyGeCircArc2d& arc, double height)
{
    constexpr double kHalfWidth = 1.5, kShortening = 3.0;
    constexpr int kSteps = 64;
    const ZyGePoint2d centre = arc.center();
    const auto angleOf = [&](const ZyGePoint2d& point) { return std::atan2(point.y - centre.y, point.x - centre.x); };
    const double first = angleOf(arc.startPoint());
    double sweep = angleOf(arc.endPoint()) - first;
    sweep = std::remainder(sweep, 2.0 * std::numbers::pi);
    const double cut = kShortening / arc.radius() * (sweep > 0 ? 1.0 : -1.0);
    std::vector<Moldex::Point3d> points;
    for (const double radius : {arc.radius() + kHalfWidth, arc.radius() - kHalfWidth}) {
        for (int step = 0; step <= kSteps; ++step) {
            const double t = radius > arc.radius() ? step : kSteps - step;
            const double angle = first + cut + (sweep - 2.0 * cut) * t / kSteps;
            points.emplace_back(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), 0.0);
        }
    }
    const Moldex::Vector3d normal(0.0, 0.0, sweep > 0 ? 1.0 : -1.0);
    return Moldex::Body::extrusion(points.data(), static_cast<int>(points.size()), normal, {0.0, 0.0, height});
}

ZyGePoint2d centreOf(const WallSpec& spec)
{
    const ZyGePoint3d centre = ZyGeCircArc3d(spec.start, *spec.through, spec.end).center();
    return {centre.x, centre.y};
}

struct Joint {
    std::string name;
    WallSpec curved;
    WallSpec other;
    // Whether an outline of one wall follows an arc of the other's.
    bool alongAnArc = true;
};

} // namespace

TEST(KalWallCurvedJointBodies, WallsMeetingAlongAnArcShareNoVolumeAndLeaveNoGap)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    const WallSpec turningLeft{&kCavityWall, {3000, 0, 0}, {3000, 3000, 0}, ZyGePoint3d(3600, 1500, 0)};
    const Joint joints[] = {
        {"turning left onto a partition", turningLeft, {&kStudPartition, {3000, 3000, 0}, {0, 3000, 0}, {}}},
        {"turning left onto a lower partition",
         turningLeft,
         {&kStudPartition, {3000, 3000, 0}, {0, 3000, 0}, {}, 2000.0}},
        {"its mirror, turning right",
         {&kCavityWall, {0, 0, 0}, {0, 3000, 0}, ZyGePoint3d(-600, 1500, 0)},
         {&kStudPartition, {0, 3000, 0}, {3000, 3000, 0}, {}}},
        {"turning left, drawn the other way",
         {&kCavityWall, {0, 3000, 0}, {0, 0, 0}, ZyGePoint3d(-600, 1500, 0)},
         {&kStudPartition, {0, 0, 0}, {3000, 0, 0}, {}}},
        {"onto a curved partition",
         turningLeft,
         {&kStudPartition, {3000, 3000, 0}, {0, 3000, 0}, ZyGePoint3d(1500, 3400, 0)}},
        {"in an L with a straight cavity wall", turningLeft, {&kCavityWall, {3000, 3000, 0}, {0, 3000, 0}, {}}, false},
        {"with a straight cavity wall ending on its plaster",
         turningLeft,
         {&kCavityWall, {3600, 1500, 0}, {1500, 1500, 0}, {}}},
        {"with a straight cavity wall ending on its brick",
         turningLeft,
         {&kCavityWall, {3600, 1500, 0}, {5000, 1500, 0}, {}}},
        {"with a stud partition ending on its plaster",
         turningLeft,
         {&kStudPartition, {3600, 1500, 0}, {1500, 1500, 0}, {}}},
    };
    for (const Joint& joint : joints) {
        SCOPED_TRACE(joint.name);
        KalScene scene;
        const ZyDbObjectId curved = addWall(scene, joint.curved);
        const ZyDbObjectId other = addWall(scene, joint.other);
        std::vector<Moldex::Body> bodies = worldBodies(scene, curved);
        for (Moldex::Body& body : worldBodies(scene, other)) {
            bodies.push_back(std::move(body));
        }
        ASSERT_EQ(bodies.size(), joint.curved.layers->size() + joint.other.layers->size());

        double sum = 0.0;
        Moldex::Body united;
        for (std::size_t first = 0; first < bodies.size(); ++first) {
            sum += bodies[first].volume();
            united += bodies[first];
            for (std::size_t second = first + 1; second < bodies.size(); ++second) {
                EXPECT_NEAR((bodies[first] * bodies[second]).volume(), 0.0, kVolumeTolerance)
                    << "bodies " << first << " and " << second;
            }
        }
        EXPECT_NEAR(united.volume(), sum, kVolumeTolerance);

        // Where the other wall follows an arc of the curved one, or the curved one an arc of the other, the
        // chords of the two sides coincide: nothing open, nothing shared.
        int shared = 0;
        const double lower = std::min(joint.curved.height, joint.other.height);
        const auto fillsBandsAcross = [&](ZyDbObjectId id, const ZyGePoint2d& centre) {
            for (const ZyGeCircArc2d& arc : planArcsAbout(scene, id, centre, lower / 2.0)) {
                const Moldex::Body band = bandAcross(arc, lower);
                EXPECT_NEAR((united * band).volume(), band.volume(), kVolumeTolerance)
                    << "across the arc of radius " << arc.radius();
                ++shared;
            }
        };
        fillsBandsAcross(other, centreOf(joint.curved));
        if (joint.other.through) {
            fillsBandsAcross(curved, centreOf(joint.other));
        }
        EXPECT_EQ(shared > 0, joint.alongAnArc);

        // Facets leave out or add at most two thirds of their sagitta, under 0.65 mm at these radii with the
        // drawing's deviation of 0.5 and 128 facets a circle, along each mm of curved face, and these walls
        // have under 15 m of it: the whole is measured to that, the joints themselves above to 1 mm3.
        const double upper = std::max(joint.curved.height, joint.other.height);
        const double planVolume =
            KalWallPlanMeasures::unitedArea(scene, {curved, other}, lower / 2.0) * lower +
            KalWallPlanMeasures::unitedArea(scene, {curved, other}, (lower + upper) / 2.0) * (upper - lower);
        const double chordLoss = 0.65 * 15000.0 * upper;
        EXPECT_NEAR(sum, planVolume, chordLoss);
    }
}

TEST(KalWallCurvedJointBodies, AWideCurvedWallMetAtAShallowAngleKeepsItsBodies)
{
    // A half circle of a cavity wall through (0,R) and a cavity wall ending there a few degrees off its tangent. The
    // curved wall's brick there has, beside its main ring, a hairline ring between a closing line 6.6 long and the arc
    // it cuts off, 0.002 mm2, far thinner than the drawing's facet deviation: faceted it encloses nothing, and extruded
    // with the rest it would leave the layer, and so the wall, without bodies. It is left out of the body as the
    // faceting leaves it out, and the bodies hold the plan's volume.
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    struct Scene {
        double radius;
        bool layersInside;
        double degrees; // the straight wall's direction, from +x
    };
    const Scene scenes[] = {{10000.0, true, 165.0}, {15000.0, true, 168.0}, {20000.0, false, 5.0}};
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(testing::Message() << "radius " << scene.radius
                                        << (scene.layersInside ? ", layers inside, " : ", layers outside, ")
                                        << scene.degrees << " degrees");
        const double r = scene.radius;
        const double side = scene.layersInside ? -1.0 : 1.0;
        KalScene kalScene;
        const ZyGePoint3d top(0, r, 0);
        const ZyDbObjectId curved =
            addWall(kalScene, {&kCavityWall, {side * r, 0, 0}, {-side * r, 0, 0}, ZyGePoint3d(0, r, 0)});
        const double radians = scene.degrees * std::numbers::pi / 180.0;
        addWall(kalScene,
                {&kCavityWall, top, top + ZyGeVector3d(std::cos(radians), std::sin(radians), 0.0) * 3000.0, {}});
        const std::vector<Moldex::Body> bodies = worldBodies(kalScene, curved);
        ASSERT_EQ(bodies.size(), kCavityWall.size());
        double sum = 0.0;
        for (const Moldex::Body& body : bodies) {
            sum += body.volume();
        }
        // Facets leave out or add at most 0.65 mm along each mm of curved face; the wall has four faces of
        // about pi R.
        const double planVolume = KalWallPlanMeasures::unitedArea(kalScene, {curved}, kHeight / 2.0) * kHeight;
        EXPECT_NEAR(sum, planVolume, 0.65 * 4.0 * std::numbers::pi * (r + 315.0) * kHeight);
    }
}
