// The shrink-wrap outline of a wall: its components merged into one region at a cut elevation, cached so that
// no order of requests changes an answer.
#include "../App/QuintorModule.h"
#include "KalWallBodiesFixture.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalWallGraphicsCacheData.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallElev.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Moldex/Body.h"
#include "Profiles/KalGeProfile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr double kAreaTolerance = 1e-6;

KalWallShrinkWrapSwitches outlineSwitches(bool joinColinear)
{
    KalWallShrinkWrapSwitches switches;
    switches.displayEndcaps = true;
    switches.joinColinearSegments = joinColinear;
    switches.collectNeighbours = true;
    return switches;
}

// What one request answers: ring count and area of the outline, or the plan area, or the body volume.
struct Answer {
    int rings = 0;
    double measure = 0.0;
};

Answer outline(KalImpWall& wall, double elevation, bool joinColinear)
{
    KalGeProfile profile;
    EXPECT_EQ(wall.getWallShrinkWrap(profile, elevation, outlineSwitches(joinColinear)), Hosk::eOk);
    return {profile.count(), profile.area()};
}

Answer plan(KalImpWall& wall, double elevation)
{
    KalWallPlanSwitches switches;
    switches.displayEndcaps = true;
    switches.cacheResult = true;
    switches.joinColinearSegments = true;
    KalWallPlanSection section;
    EXPECT_EQ(wall.getWallPlanView(section, elevation, elevation, switches, nullptr, nullptr), Hosk::eOk);
    Answer answer;
    for (int index = 0; index < section.componentProfileCount(); ++index) {
        int component = -1;
        const KalGeProfile* profile = section.getProfileAt(index, component);
        answer.rings += profile->count();
        answer.measure += profile->area();
    }
    return answer;
}

Answer bodies(KalImpWall& wall)
{
    KalWallBodySwitches switches;
    switches.useCache = true;
    switches.applyBodyModifiers = true;
    switches.applyOpeningEndcaps = true;
    std::vector<std::unique_ptr<Moldex::Body>> result;
    EXPECT_EQ(wall.getComponentBodies(result, switches), Hosk::eOk);
    Answer answer;
    for (const auto& body : result) {
        answer.rings += body != nullptr ? 1 : 0;
        answer.measure += body != nullptr ? body->volume() : 0.0;
    }
    return answer;
}

TEST(KalWallShrinkWrap, TheComponentsMergeIntoOneRingAtEachHeight)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId id = twoComponentWall(scene);
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        KalImpWall& imp = *wall.wallImp();
        const Answer low = outline(imp, 30.0, true);
        EXPECT_EQ(low.rings, 1);
        EXPECT_NEAR(low.measure, 600.0, kAreaTolerance);
        const Answer high = outline(imp, 90.0, true);
        EXPECT_EQ(high.rings, 1);
        EXPECT_NEAR(high.measure, 300.0, kAreaTolerance);
        // Without joining, the touching outlines stay two rings.
        EXPECT_EQ(outline(imp, 30.0, false).rings, 2);
        // Above the wall nothing is added to what the caller passed.
        KalGeProfile given;
        given.createRectangle(1.0, 1.0, 0.0, ZyGePoint2d(500, 500));
        ASSERT_EQ(imp.getWallShrinkWrap(given, 120.5, outlineSwitches(true)), Hosk::eOk);
        EXPECT_EQ(given.count(), 1);
        // With a cache the outline is added to the caller's rings whether it is computed or served, and the
        // caller's rings are never served to anyone else.
        imp.graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
        for (int request = 0; request < 2; ++request) {
            KalGeProfile withRing;
            withRing.createRectangle(1.0, 1.0, 0.0, ZyGePoint2d(500, 500));
            ASSERT_EQ(imp.getWallShrinkWrap(withRing, 30.0, outlineSwitches(true)), Hosk::eOk);
            EXPECT_EQ(withRing.count(), 2);
            EXPECT_NEAR(withRing.area(), 601.0, kAreaTolerance);
        }
        EXPECT_EQ(imp.graphicsCache()->shrinkWrapProfiles().size(), 1U);
    });
}

TEST(KalWallShrinkWrap, AnyOrderOfRequestsGivesTheAnswersOfAFreshWall)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    using Request = std::function<Answer(KalImpWall&)>;
    const std::vector<Request> requests = {
        [](KalImpWall& wall) { return outline(wall, 30.0, true); },
        [](KalImpWall& wall) { return outline(wall, 90.0, true); },
        [](KalImpWall& wall) { return outline(wall, 30.0, false); },
        [](KalImpWall& wall) { return plan(wall, 30.0); },
        [](KalImpWall& wall) { return plan(wall, 90.0); },
        [](KalImpWall& wall) { return bodies(wall); },
    };
    // The answers of a wall without a cache, one request each.
    std::vector<Answer> fresh;
    {
        KalScene scene;
        const ZyDbObjectId id = twoComponentWall(scene);
        for (const Request& request : requests) {
            scene.edit<KalDbWall>(id, [&](KalDbWall& wall) { fresh.push_back(request(*wall.wallImp())); });
        }
    }
    // Every request first, then all of them, forwards and backwards, on one cached wall.
    for (std::size_t first = 0; first < requests.size(); ++first) {
        SCOPED_TRACE(first);
        KalScene scene;
        const ZyDbObjectId id = twoComponentWall(scene);
        scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
            KalImpWall& imp = *wall.wallImp();
            imp.graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
            static_cast<void>(requests[first](imp));
            for (int pass = 0; pass < 2; ++pass) {
                for (std::size_t step = 0; step < requests.size(); ++step) {
                    const std::size_t index = pass == 0 ? step : requests.size() - 1 - step;
                    const Answer answer = requests[index](imp);
                    EXPECT_EQ(answer.rings, fresh[index].rings) << index;
                    EXPECT_NEAR(answer.measure, fresh[index].measure, kAreaTolerance) << index;
                }
            }
        });
    }
}

} // namespace
