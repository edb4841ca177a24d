// How two walls overlap: by their baselines, by the share of their envelopes, and by one lying on the other.
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "ZyGeCircArc3d.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Builds a straight wall in the standard style and returns its id. The width goes on the instance,
// so walls sharing the style can differ: 6 on a baseline along y = 0 covers y from -3 to 3.
ZyDbObjectId wall(KalScene& scene, ZyGePoint3d start, ZyGePoint3d end, double width)
{
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    return scene.addWith<KalDbWall>([&](KalDbWall& added) {
        EXPECT_EQ(added.set(start, end, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(added.wallImp()->setStyleId(style), Hosk::eOk);
        EXPECT_EQ(added.wallImp()->setInstanceWidth(width), Hosk::eOk);
    });
}

// Every arc wall lies on the one circle of radius 100 about the origin, so two of them differ only
// in their span. Angles are radians from +x, and no width is set here.
ZyDbObjectId arcWall(KalScene& scene, double startAngle, double endAngle)
{
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    return scene.addWith<KalDbWall>([&](KalDbWall& added) {
        const ZyGeCircArc3d arc(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, startAngle,
                                endAngle);
        EXPECT_EQ(added.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(added.wallImp()->setStyleId(style), Hosk::eOk);
    });
}

// Both walls stay open for read until the result is returned. The same id may be passed twice, as
// the self-comparison below does.
std::int32_t relationship(KalScene& scene, ZyDbObjectId first, ZyDbObjectId second)
{
    const auto one = scene.read<KalDbWall>(first);
    const auto other = scene.read<KalDbWall>(second);
    return one->getOverlapRelationship(other.object());
}

} // namespace

TEST(KalWallOverlap, ClassifiesPairsOfWalls)
{
    KalScene scene;
    const ZyDbObjectId bar = wall(scene, {0, 0, 0}, {100, 0, 0}, 6.0);
    struct Case {
        const char* name;
        ZyGePoint3d start;
        ZyGePoint3d end;
        double width;
        std::int32_t expected;
    };
    // Against the bar's 600, the second case shares 50 x 6 = 300 and has a collinear baseline; the
    // crossing shares only 6 x 6 = 36; the last, at y from -2 to 4, shares 80 x 5 = 400 of its own
    // 480.
    const Case cases[] = {
        {"far apart", {0, 500, 0}, {100, 500, 0}, 6.0, KalImpWall::kNoOverlap},
        {"on the same line, another width", {50, 0, 0}, {150, 0, 0}, 10.0, KalImpWall::kLargeOverlap},
        {"crossing", {50, -50, 0}, {50, 50, 0}, 6.0, KalImpWall::kPartialOverlap},
        {"mostly covered", {10, 1, 0}, {90, 1, 0}, 6.0, KalImpWall::kLargeOverlap},
    };
    for (const Case& c : cases) {
        // Walls of earlier cases stay in the scene, so the expected value must depend on the pair
        // alone.
        const ZyDbObjectId other = wall(scene, c.start, c.end, c.width);
        EXPECT_EQ(relationship(scene, bar, other), c.expected) << c.name;
    }
    EXPECT_EQ(relationship(scene, bar, bar), KalImpWall::kOverlapNotApplicable);
    // Called directly, since the helper takes ids and cannot pass a null wall.
    EXPECT_EQ(scene.read<KalDbWall>(bar)->getOverlapRelationship(nullptr), KalImpWall::kOverlapNotApplicable);
}

TEST(KalWallOverlap, AWallLyingOnAThickerOneOverlapsItLargely)
{
    KalScene scene;
    // The thick wall covers y from -10 to 10; the wide short one shares only 400 of its 1000 and of the thick
    // wall's 2000, but its ends and middle lie within 10 of the thick wall's centre line.
    const ZyDbObjectId thick = wall(scene, {0, 0, 0}, {100, 0, 0}, 20.0);
    const ZyDbObjectId wide = wall(scene, {40, 2, 0}, {60, 2, 0}, 50.0);
    EXPECT_EQ(relationship(scene, thick, wide), KalImpWall::kLargeOverlap);
    // Asked the other way round, the thick wall's ends at x = 0 and 100 lie well outside the wide
    // wall, yet the answer must be the same.
    EXPECT_EQ(relationship(scene, wide, thick), KalImpWall::kLargeOverlap);
}

TEST(KalWallOverlap, ConcentricArcsOfOneRadiusOverlapWhereTheirSpansMeet)
{
    KalScene scene;
    const ZyDbObjectId first = arcWall(scene, 0.0, std::numbers::pi / 2.0);
    // Spans 45 to 135 degrees, sharing 45 to 90 with the first, half of each.
    const ZyDbObjectId overlapping = arcWall(scene, std::numbers::pi / 4.0, 3.0 * std::numbers::pi / 4.0);
    // Spans 180 to 270 degrees: the same circle with no shared angle, so an equal centre and
    // radius must not count as overlap.
    const ZyDbObjectId opposite = arcWall(scene, std::numbers::pi, 1.5 * std::numbers::pi);
    EXPECT_EQ(relationship(scene, first, overlapping), KalImpWall::kLargeOverlap);
    EXPECT_EQ(relationship(scene, first, opposite), KalImpWall::kNoOverlap);
}
