// What a wall's plan at a cut shows, measured: its area, the area of the union of several walls' plans in the
// world, and the length of its visible edges. The plan is asked uncached, with endcaps and colinear segments
// joined, as the plan display asks for it.
#pragma once

#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallPlan/KalGeCompPline.h"
#include "KalWallPlan/KalWallPlanSection.h"

#include "Profiles/KalGeProfile.h"

#include <gtest/gtest.h>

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
