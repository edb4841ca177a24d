// What a wall's plan at a cut shows, measured: its area, the area of the union of several walls' plans in the
// world, the length of its visible edges, and the strip a wall covers. The plan is asked uncached, with endcaps and
// colinear segments joined, as the plan display asks for it.
#pragma once

#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallDisplay/KalWallPlanDrawSwitches.h"
#include "KalWallPlan/KalGeCompPline.h"
#include "KalWallPlan/KalWallPlanSection.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace KalWallPlanMeasures {

// The plan cut of the checks.
inline constexpr double kCutElevation = 42.0;
inline constexpr double kUnionTolerance = 1e-6;

inline std::unique_ptr<KalWallPlanSection> plan(KalScene& scene, ZyDbObjectId id, double elevation = kCutElevation)
{
    auto section = std::make_unique<KalWallPlanSection>();
    KalWallPlanSwitches switches;
    switches.displayEndcaps = true;
    switches.joinColinearSegments = true;
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        EXPECT_EQ(wall.wallImp()->getWallPlanView(*section, elevation, elevation, switches, nullptr, nullptr),
                  Hosk::eOk);
    });
    return section;
}

inline double area(const KalWallPlanSection& section)
{
    double total = 0.0;
    for (int index = 0; index < section.componentProfileCount(); ++index) {
        int component = -1;
        total += section.getProfileAt(index, component)->area();
    }
    return total;
}

// Shared corners count once.
inline double unitedArea(KalScene& scene, const std::vector<ZyDbObjectId>& ids, double elevation = kCutElevation)
{
    auto united = std::make_unique<KalGeProfile>();
    for (const ZyDbObjectId id : ids) {
        const std::unique_ptr<KalWallPlanSection> section = plan(scene, id, elevation);
        ZyGeMatrix3d ecs;
        scene.read<KalDbWall>(id)->wallImp()->getEcs(ecs);
        for (int index = 0; index < section->componentProfileCount(); ++index) {
            int component = -1;
            KalGeProfile placed(*section->getProfileAt(index, component));
            placed.transformBy(ecs);
            Hosk::ErrorStatus status = Hosk::eOk;
            std::unique_ptr<KalGeProfile> next = united->unionWith(placed, kUnionTolerance, &status);
            EXPECT_EQ(status, Hosk::eOk);
            if (next != nullptr) {
                united = std::move(next);
            }
        }
    }
    return united->area();
}

// The strip that a wall covers between its ends, from low to high across it (left positive).
inline KalGeProfile strip(const ZyGePoint3d& start, const ZyGePoint3d& end, double low, double high)
{
    const ZyGeVector3d along = (end - start).normal();
    const ZyGeVector3d left(-along.y, along.x, 0.0);
    ZyGePoint2dArray points;
    for (const ZyGePoint3d& p :
         {start + left * low, end + left * low, end + left * high, start + left * high, start + left * low}) {
        points.append(ZyGePoint2d(p.x, p.y));
    }
    auto ring = std::make_unique<KalGeRing>();
    EXPECT_EQ(ring->addSegmentsFrom(points), Hosk::eOk);
    KalGeProfile profile;
    EXPECT_EQ(profile.addRing(std::move(ring)), Hosk::eOk);
    return profile;
}

// The layers of the walls' plans in the world, wall after wall; every ring of each must be valid once its
// needless vertices are gone.
inline std::vector<KalGeProfile> layersInWorld(KalScene& scene, const std::vector<ZyDbObjectId>& ids,
                                               double elevation = kCutElevation)
{
    std::vector<KalGeProfile> layers;
    for (const ZyDbObjectId id : ids) {
        const std::unique_ptr<KalWallPlanSection> section = plan(scene, id, elevation);
        ZyGeMatrix3d ecs;
        scene.read<KalDbWall>(id)->wallImp()->getEcs(ecs);
        for (int index = 0; index < section->componentProfileCount(); ++index) {
            int component = -1;
            KalGeProfile placed(*section->getProfileAt(index, component));
            placed.transformBy(ecs);
            KalGeProfile cleaned(placed);
            cleaned.cleanupVertices();
            for (const auto& ring : cleaned.rings()) {
                EXPECT_TRUE(ring->isValidRing()) << "layer " << layers.size();
            }
            layers.push_back(std::move(placed));
        }
    }
    return layers;
}

// Adds other to the union in into, which starts empty.
inline void unite(std::unique_ptr<KalGeProfile>& into, const KalGeProfile& other)
{
    if (into == nullptr) {
        into = std::make_unique<KalGeProfile>(other);
        return;
    }
    Hosk::ErrorStatus status = Hosk::eOk;
    std::unique_ptr<KalGeProfile> next = into->unionWith(other, kUnionTolerance, &status);
    ASSERT_EQ(status, Hosk::eOk);
    into = std::move(next);
}

// The area where the wall's outline, as the plan display asks for it, and the union of its own drawn layers
// differ, either way: the outline drawn round a wall goes round what its layers draw and nothing else.
inline double outlineOffLayers(KalScene& scene, ZyDbObjectId id, double elevation = kCutElevation)
{
    KalGeProfile outline;
    {
        auto wall = scene.read<KalDbWall>(id);
        EXPECT_EQ(wall->wallImp()->getWallShrinkWrap(outline, elevation,
                                                     KalWallPlanDrawSwitches::of(nullptr).shrinkWrap(true)),
                  Hosk::eOk);
        ZyGeMatrix3d ecs;
        wall->wallImp()->getEcs(ecs);
        outline.transformBy(ecs);
    }
    std::unique_ptr<KalGeProfile> layers;
    for (const KalGeProfile& layer : layersInWorld(scene, {id}, elevation)) {
        unite(layers, layer);
    }
    if (layers == nullptr) {
        return std::fabs(outline.area());
    }
    double off = 0.0;
    for (const auto& [from, taken] : {std::pair{&outline, layers.get()}, std::pair{layers.get(), &outline}}) {
        Hosk::ErrorStatus status = Hosk::eOk;
        const std::unique_ptr<KalGeProfile> rest = from->subtractProfile(*taken, kUnionTolerance, &status);
        EXPECT_EQ(status, Hosk::eOk);
        off += rest != nullptr ? rest->area() : 0.0;
    }
    return off;
}

inline double visibleLength(KalScene& scene, ZyDbObjectId id, double elevation = kCutElevation)
{
    const std::unique_ptr<KalWallPlanSection> section = plan(scene, id, elevation);
    double length = 0.0;
    for (int index = 0; index < section->componentProfileCount(); ++index) {
        int component = -1;
        for (const auto& ring : section->getProfileAt(index, component)->rings()) {
            for (int segment = 0; segment < ring->count(); ++segment) {
                if (ring->segmentAt(segment)->isVisible()) {
                    length += ring->segmentAt(segment)->length();
                }
            }
        }
    }
    return length;
}

} // namespace KalWallPlanMeasures
