// The planes that close a wall at its ends, and how the wall data trims an endcap body to a curved wall: only
// what lies beyond both end planes at once goes, except where the wall's own body runs on there; and should the
// modeler fail on that trim, what lies beyond both planes goes whole, as at free ends.
#include "../KalOpening/KalOpeningFixture.h"

#include "KalOpeningEndcaps/KalOesWallData.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalWallGeometrySwitches.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Moldex/Body.h"
#include "Moldex/BooleanFaults.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/HostConversions.h"

#include "ZyGeCircArc3d.h"

#include <cmath>
#include <optional>

using namespace KalOpeningTest;

namespace {

constexpr double kVolumeTolerance = 1e-6;

// Three quarters of a circle of radius 100 about the origin, from +X round to -Y: its end planes are y = 0 and
// x = 0, and the quarter x > 0, y < 0 lies beyond both.
ZyDbObjectId threeQuarterWall(KalScene& scene)
{
    return scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        const ZyGeCircArc3d arc(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, 0.0,
                                3.0 * M_PI / 2.0);
        EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.setBaseHeight(kWallHeight), Hosk::eOk);
        EXPECT_EQ(wall.setInstanceWidth(kWallWidth), Hosk::eOk);
        EXPECT_EQ(wall.setStyleId(KalDictWallStyle::getStandardWallStyle(scene.database())), Hosk::eOk);
    });
}

// A box given in world coordinates, in the wall's own.
Moldex::Body boxInWall(const KalDbWall& wall, const ZyGePoint3d& low, const ZyGePoint3d& high)
{
    ZyGeMatrix3d ecs;
    wall.getEcs(ecs);
    Moldex::Body box = Moldex::Body::box(Moldex::toMoldex(low), Moldex::toMoldex(high) - Moldex::toMoldex(low));
    box.transform(Moldex::toMoldex(ecs.inverse()));
    return box;
}

} // namespace

// The wall's body is given as one box that runs on into the quarter beyond both end planes, as far as x 60 and
// y -60. An endcap body 10 high over x -20..80 and y -80..-20 keeps its 20 short of the end plane x = 0, and
// beyond both planes only what lies in the wall's body: 20 x 60 + 60 x 40, times 10. When the modeler fails on
// any Boolean of that trim, the endcap body keeps its 20 x 60 alone, as it would beside free ends; a failure in
// the plain cut at the end planes is the caller's to handle.
TEST(KalOesWallData, ACurvedWallsEndcapBodyKeepsWhatLiesInTheWallBeyondItsEndsAndFallsBackToThePlaneCut)
{
    KalScene scene;
    const ZyDbObjectId wallId = threeQuarterWall(scene);
    constexpr double kKeptBeside = 20.0 * 60.0 * 10.0;
    constexpr double kKeptBeyond = 60.0 * 40.0 * 10.0;
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
        ASSERT_EQ(wall.wallType(), KalImpWall::kCurvedWall);
        const Moldex::Body endcap = boxInWall(wall, {-20.0, -80.0, 40.0}, {80.0, -20.0, 50.0});
        // The clip with the n-th of its Booleans failing (0 fails none): the volume kept, none when the clip
        // threw, and how many Booleans it asked for.
        struct Clip {
            std::optional<double> volume;
            long booleans = 0;
        };
        const auto clip = [&](bool bodyPastEnds, long failing) {
            KalOesWallData::ComponentBodies bodies;
            const double reach = bodyPastEnds ? 60.0 : -1.0;
            bodies.push_back(
                std::make_unique<Moldex::Body>(boxInWall(wall, {-10.0, -60.0, 0.0}, {reach, 10.0, kWallHeight})));
            const KalOesWallData data(bodies, true, &wall, nullptr, nullptr, nullptr, true);
            Moldex::Body body = endcap;
            Clip result;
            Moldex::armBooleanFault(failing);
            try {
                data.clipBody(body);
                result.volume = body.volume();
            } catch (const Moldex::ErrorCode&) {
            }
            result.booleans = Moldex::booleansSinceArmed();
            Moldex::armBooleanFault(0);
            return result;
        };

        const Clip free = clip(false, 0);
        ASSERT_TRUE(free.volume.has_value());
        EXPECT_NEAR(*free.volume, kKeptBeside, kVolumeTolerance);
        const Clip trimmed = clip(true, 0);
        ASSERT_TRUE(trimmed.volume.has_value());
        EXPECT_NEAR(*trimmed.volume, kKeptBeside + kKeptBeyond, kVolumeTolerance);
        ASSERT_GT(trimmed.booleans, free.booleans);

        // Every Boolean of the plain cut may throw; none of the trim's may.
        long thrown = 0;
        for (long failing = 1; failing <= trimmed.booleans; ++failing) {
            SCOPED_TRACE(failing);
            const Clip failed = clip(true, failing);
            if (!failed.volume) {
                ++thrown;
            } else {
                EXPECT_NEAR(*failed.volume, kKeptBeside, kVolumeTolerance);
            }
        }
        EXPECT_EQ(thrown, free.booleans);
    });
}

// The return offset of the endcap style that closes the wall's ends moves the planes that close it outward by
// its size, whichever its sign; without one they pass through the ends of the centre line.
TEST(KalOesWallData, TheEndPlanesLieTheReturnOffsetBeyondTheWallsEnds)
{
    for (const double returnOffset : {0.0, 10.0, -10.0}) {
        SCOPED_TRACE(returnOffset);
        KalScene scene;
        const ZyDbObjectId wallId = standardWall(scene);
        const ZyDbObjectId endcapId = KalDictEndcapStyle::getStandardEndcapStyle(scene.database());
        scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
            EXPECT_EQ(wall.setStyleId(KalDictWallStyle::getStandardWallStyle(scene.database())), Hosk::eOk);
        });
        scene.edit<KalDbEndcapStyle>(endcapId, [&](KalDbEndcapStyle& style) { style.setReturnOffset(returnOffset); });
        scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
            KalOesWallData::ComponentBodies bodies;
            ASSERT_EQ(wall.wallImp()->getComponentBodies(bodies, KalWallBodySwitches()), Hosk::eOk);
            const KalOesWallData data(bodies, true, &wall, nullptr, nullptr, nullptr, false);
            ASSERT_TRUE(data.startClipPlane().has_value());
            ASSERT_TRUE(data.endClipPlane().has_value());
            ZyGeMatrix3d ecs;
            wall.getEcs(ecs);
            const auto inWall = [&](double x) {
                return Moldex::toMoldex(ZyGePoint3d(x, 0.0, 0.0).transformBy(ecs.inverse()));
            };
            const double beyond = std::fabs(returnOffset);
            EXPECT_NEAR(data.startClipPlane()->distance(inWall(-beyond)), 0.0, 1e-9);
            EXPECT_NEAR(data.endClipPlane()->distance(inWall(kWallLength + beyond)), 0.0, 1e-9);
            // Both keep the wall.
            EXPECT_LT(data.startClipPlane()->distance(inWall(kWallLength / 2.0)), 0.0);
            EXPECT_LT(data.endClipPlane()->distance(inWall(kWallLength / 2.0)), 0.0);
        });
    }
}
