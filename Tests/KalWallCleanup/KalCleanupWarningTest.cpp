// Why a component's outline could not be closed: the warning a wall gets for an outline that crosses itself,
// told by where the crossing lies. The outlines are drawn by hand, a bow tie whose two long sides cross, laid
// on the cleanup faces of real walls.
#include "KalCleanupScene.h"
#include "KalCrossingWarnings.h"
#include "KalPolylineThrough.h"

#include "KalWallCleanup/KalWallSection.h"
#include "KalWallPlan/KalWallPlanStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A ring from (from, -3) to (to, 3) and back across: its sides cross once, halfway between from and to on y = 0.
std::unique_ptr<KalGeRing> bowTie(double from, double to)
{
    return ringThrough({ZyGePoint2d(from, -3.0), ZyGePoint2d(to, 3.0), ZyGePoint2d(to, -3.0), ZyGePoint2d(from, 3.0),
                        ZyGePoint2d(from, -3.0)});
}

// The titles of the wall's warnings after its first section's component was told to have the crossing.
std::vector<std::wstring> warnedFor(KalCleanupScene& cleanup, ZyDbObjectId id, const KalCrossing& crossing)
{
    const KalWallSection* section = nullptr;
    for (int index = 0; index < cleanup.graph().sectionCount() && section == nullptr; ++index) {
        if (cleanup.graph().section(index)->wallId == id)
            section = cleanup.graph().section(index);
    }
    EXPECT_NE(section, nullptr);
    if (section == nullptr)
        return {};
    // Walls along the x axis from the origin: graph, world and wall coordinates are one.
    return warnedForCrossing(*cleanup.scene().read<KalDbWall>(id).object(), *section, crossing,
                             KalCleanupScene::kCutElevation);
}

} // namespace

TEST(KalCleanupWarning, ACrossingIsToldByWhereItLies)
{
    // At a free start, where the cap runs through the crossing (5, 0) and no face has a partner.
    {
        KalCleanupScene cleanup;
        const ZyDbObjectId wall = cleanup.wall({0, 0, 0}, {100, 0, 0});
        cleanup.cleanup();
        const KalCrossing crossing{bowTie(0.0, 10.0), polylineThrough({{0, -3}, {5, 0}, {0, 3}}), nullptr};
        EXPECT_EQ(warnedFor(cleanup, wall, crossing), std::vector<std::wstring>{warningTitle(kCrossingAtFreeEndTitle)});
    }
    // Next to the joint where the wall runs on into another in a line: told once, and nothing else is left.
    {
        KalCleanupScene cleanup;
        const ZyDbObjectId wall = cleanup.wall({0, 0, 0}, {100, 0, 0});
        cleanup.wall({100, 0, 0}, {200, 0, 0});
        cleanup.cleanup();
        const KalCrossing crossing{bowTie(90.0, 100.0), nullptr, polylineThrough({{100, -3}, {95, 0}, {100, 3}})};
        EXPECT_EQ(warnedFor(cleanup, wall, crossing),
                  std::vector<std::wstring>{warningTitle(kCrossingAtStraightJointTitle)});
    }
    // At the corner of an L, against a wall that the first overlaps there: the component is not closed.
    {
        KalCleanupScene cleanup;
        const ZyDbObjectId wall = cleanup.wall({0, 0, 0}, {100, 0, 0});
        cleanup.wall({100, 0, 0}, {100, 80, 0});
        cleanup.cleanup();
        const KalCrossing crossing{bowTie(90.0, 100.0), nullptr, polylineThrough({{100, -3}, {95, 0}, {100, 3}})};
        EXPECT_EQ(warnedFor(cleanup, wall, crossing),
                  std::vector<std::wstring>{warningTitle(kComponentNotClosedTitle)});
    }
    // Against a wall of one component too that the first does not overlap, joined across the gap by its
    // cleanup radius: the two single-component walls do not meet.
    {
        KalCleanupScene cleanup;
        const ZyDbObjectId wall = cleanup.wall({0, 0, 0}, {100, 0, 0});
        cleanup.wall({100, 10, 0}, {100, 80, 0}, 12.0);
        cleanup.cleanup();
        const KalCrossing crossing{bowTie(90.0, 100.0), nullptr, polylineThrough({{100, -3}, {95, 0}, {100, 3}})};
        EXPECT_EQ(warnedFor(cleanup, wall, crossing),
                  std::vector<std::wstring>{warningTitle(kSingleComponentWallsCrossTitle)});
    }
}
