// What a wall reads from its style: its width and faces for each justification, the curves and boxes that
// follow from them, its profile bodies, the endcap styles and cleanup radii of its ends, and its defaults.
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWallArc.h"
#include "KalWall/KalImpWallLinear.h"

#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "Profiles/KalGeFacets.h"

#include "Moldex/Body.h"

#include "ZyDbExtents.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGePlane.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Stores walls of a single 6-wide component in a drawing, reads them back and compares what they
// report with values worked out by hand. Each test starts from its own StyledScene and adds its
// walls through wall(), which gives them the style before the test's setup runs. The style keeps
// the component between -3 and 3 throughout, so where the faces end up depends on the
// justification set on the wall. On straight walls an offset is a local y, negative to the right;
// on curved walls it is a change of radius.
constexpr double kPi = std::numbers::pi;

// A drawing with a style of one component 6 wide, centred on the baseline.
struct StyledScene {
    StyledScene()
    {
        // ASSERT_EQ returns from the function it stands in, which a constructor does not allow, so
        // the checks sit in a lambda that returns nothing. A failed check leaves only the lambda;
        // the constructor goes on.
        style = scene.addWith<KalDbWallStyle>([](KalDbWallStyle& record) {
            auto component = std::make_unique<KalWallStyleComp>();
            component->position()->setEdgeOffset(-3.0);
            component->position()->setWidth(6.0);
            ASSERT_EQ(record.addComponent(component), Hosk::eOk);
        });
    }

    // A wall of the style, set up by the function.
    template <class Setup>
    ZyDbObjectId wall(Setup setup)
    {
        // The style comes first, so the setup works on a wall that already has its width.
        return scene.addWith<KalDbWall>([&](KalDbWall& wall) {
            ASSERT_EQ(wall.setStyleId(style), Hosk::eOk);
            setup(wall);
        });
    }

    KalScene scene;
    ZyDbObjectId style;
};

// The centre lies at (0, radius) and angles count from -Y, so the arc starts at the origin heading
// along +X and turns counter-clockwise. With radius 100 it ends at (100, 100).
ZyGeCircArc3d quarterArc(double radius)
{
    return ZyGeCircArc3d(ZyGePoint3d(0.0, radius, 0.0), ZyGeVector3d::kZAxis, -ZyGeVector3d::kYAxis, radius, 0.0,
                         kPi / 2.0);
}

} // namespace

// With the left face on the baseline, the component's -3 to 3 moves by -3 to become -6 to 0. The
// extents, the centre line and the component offset all have to show this same shift.
TEST(KalWallStyleQueries, TheFacesFollowTheJustification)
{
    StyledScene styled;
    const ZyDbObjectId id = styled.wall([](KalDbWall& wall) {
        ASSERT_EQ(wall.set(ZyGePoint3d::kOrigin, ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis), Hosk::eOk);
        ASSERT_EQ(wall.setJustificationType(KalImpWall::kLeftFaceOnBaseline), Hosk::eOk);
    });
    const auto wall = styled.scene.read<KalDbWall>(id);
    EXPECT_DOUBLE_EQ(wall->width(), 6.0);
    ZyDbExtents extents;
    ASSERT_EQ(wall->getLocalExtents(extents), Hosk::eOk);
    EXPECT_TRUE(extents.minPoint().isEqualTo(ZyGePoint3d(0.0, -6.0, 0.0)));
    // The test sets no height: 120 is what the wall comes with, and the volumes expected of the
    // profile bodies rest on it too.
    EXPECT_TRUE(extents.maxPoint().isEqualTo(ZyGePoint3d(100.0, 0.0, 120.0)));
    // The centre line lies 3 to the right of the baseline.
    const auto center = wall->centerCurve(nullptr);
    EXPECT_TRUE(center->evalPoint(0.0).isEqualTo(ZyGePoint3d(0.0, -3.0, 0.0)));

    const auto style = styled.scene.read<KalDbWallStyle>(styled.style);
    ZyGeDoubleArray offsets;
    wall->wallImp()->getComponentYOffsets(*style.object(), offsets);
    ASSERT_EQ(offsets.length(), 1);
    // The offset is that of the component's right edge: -3 from the style and -3 from the
    // justification.
    EXPECT_DOUBLE_EQ(offsets[0], -6.0);
}

// The mirror takes the ends (0, 0) and (100, 0) to (0, 0) and (-100, 0). Run in that direction
// with the normal still +Z, the wall would have its local y reversed and its body on the other
// side of the baseline. So the ends are expected to change places, which keeps the direction +X.
TEST(KalWallStyleQueries, AMirroredWallCoversTheSameSide)
{
    StyledScene styled;
    const ZyDbObjectId id = styled.wall([](KalDbWall& wall) {
        ASSERT_EQ(wall.set(ZyGePoint3d::kOrigin, ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis), Hosk::eOk);
        ASSERT_EQ(wall.setJustificationType(KalImpWall::kLeftFaceOnBaseline), Hosk::eOk);
    });
    styled.scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        ASSERT_EQ(wall.transformBy(ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis))),
                  Hosk::eOk);
    });
    const auto wall = styled.scene.read<KalDbWall>(id);
    EXPECT_TRUE(wall->startPoint().isEqualTo(ZyGePoint3d(-100.0, 0.0, 0.0)));
    EXPECT_TRUE(wall->endPoint().isEqualTo(ZyGePoint3d::kOrigin));
    EXPECT_TRUE(wall->normal().isEqualTo(ZyGeVector3d::kZAxis));
    // Local y from -6 to 0 along world +X: world y from -6 to 0, as before the mirror.
    ZyDbExtents extents;
    ASSERT_EQ(wall->getLocalExtents(extents), Hosk::eOk);
    EXPECT_DOUBLE_EQ(extents.minPoint().y, -6.0);
    EXPECT_DOUBLE_EQ(extents.maxPoint().y, 0.0);
    // Local and world y agree only because this direction is unchanged; without it the local
    // extents would say nothing about the side covered in the world.
    EXPECT_TRUE(wall->yDir().isEqualTo(ZyGeVector3d::kYAxis));
}

// An offset here is added to the arc's radius. Seen along a counter-clockwise arc the right side
// is the outer one, so a centred wall has right +3 and left -3; with the normal turned to -Z the
// sides change places and the signs with them.
TEST(KalWallStyleQueries, ACurvedWallsFacesAreRadiusChanges)
{
    StyledScene styled;
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        const ZyDbObjectId id = styled.wall([&](KalDbWall& wall) {
            ZyGeCircArc3d arc = quarterArc(100.0);
            ASSERT_EQ(wall.set(arc, reversed ? -ZyGeVector3d::kZAxis : ZyGeVector3d::kZAxis), Hosk::eOk);
            ASSERT_EQ(wall.setJustificationType(KalImpWall::kCentered), Hosk::eOk);
        });
        const auto wall = styled.scene.read<KalDbWall>(id);
        const auto style = styled.scene.read<KalDbWallStyle>(styled.style);
        double right = 0.0;
        double left = 0.0;
        wall->calculateRightAndLeftOffsets(*style.object(), right, left);
        EXPECT_DOUBLE_EQ(right, reversed ? -3.0 : 3.0);
        EXPECT_DOUBLE_EQ(left, reversed ? 3.0 : -3.0);
    }
    // The left face is the inner one and stays at radius 100, the right face lies at 106, and the
    // centre curve halfway between them at 103.
    const ZyDbObjectId leftJustified = styled.wall([](KalDbWall& wall) {
        ASSERT_EQ(wall.set(quarterArc(100.0), ZyGeVector3d::kZAxis), Hosk::eOk);
        ASSERT_EQ(wall.setJustificationType(KalImpWall::kLeftFaceOnBaseline), Hosk::eOk);
    });
    const auto wall = styled.scene.read<KalDbWall>(leftJustified);
    const auto style = styled.scene.read<KalDbWallStyle>(styled.style);
    const auto center = wall->ecsCenterCurve(*style.object());
    // The cast is unchecked and holds only because the wall was set from an arc.
    EXPECT_DOUBLE_EQ(static_cast<const ZyGeCircArc2d&>(*center).radius(), 103.0);
}

TEST(KalWallStyleQueries, ProfileBodiesHoldTheWallsVolume)
{
    StyledScene styled;
    const ZyDbObjectId straightId = styled.wall([](KalDbWall& wall) {
        // No justification is set, so the box from -3 to 3 checked below is the default placement.
        ASSERT_EQ(wall.set(ZyGePoint3d::kOrigin, ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis), Hosk::eOk);
    });
    const ZyDbObjectId curvedId = styled.wall([](KalDbWall& wall) {
        ASSERT_EQ(wall.set(quarterArc(100.0), ZyGeVector3d::kZAxis), Hosk::eOk);
        ASSERT_EQ(wall.setJustificationType(KalImpWall::kCentered), Hosk::eOk);
    });
    const auto style = styled.scene.read<KalDbWallStyle>(styled.style);
    {
        const auto straight = styled.scene.read<KalDbWall>(straightId);
        Moldex::Body exact;
        straight->wallImp()->getWallProfileBody(exact, false, *style.object(), 0.0);
        EXPECT_NEAR(exact.volume(), 100.0 * 6.0 * 120.0, 1e-6);
        const Moldex::Interval3d box = exact.interval();
        EXPECT_NEAR(box.lower.y, -3.0, 1e-9);
        EXPECT_NEAR(box.upper.y, 3.0, 1e-9);
        // The clip body reaches five widths beyond each end and five depths to either side.
        Moldex::Body extended;
        // The last argument is the depth that the reach to either side is counted in. Five widths
        // of 6 at both ends add 60 to the length, and five depths of 3 to both sides make 30
        // across.
        straight->wallImp()->getWallProfileBody(extended, true, *style.object(), 3.0);
        EXPECT_NEAR(extended.volume(), (100.0 + 60.0) * 120.0 * 30.0, 1e-6);
    }
    const auto curved = styled.scene.read<KalDbWall>(curvedId);
    Moldex::Body exact;
    curved->wallImp()->getWallProfileBody(exact, false, *style.object(), 0.0);
    // The quarter ring between radii 97 and 103, within the facet error: the chords of either arc stray from
    // it by at most the drawing's facet deviation.
    const double deviation = Kal::facetDeviation(styled.scene.database());
    // The ring's area is (103 * 103 - 97 * 97) * pi / 4 = 300 pi, or 942.478. The tolerance is a
    // strip as deep as the deviation along both arcs, over the full height.
    EXPECT_NEAR(exact.volume(), 942.478 * 120.0, deviation * (103.0 + 97.0) * kPi / 2.0 * 120.0);
    Moldex::Body extended;
    // The quarter turn stays in the expected volume: unlike the straight clip body, this one grows
    // across the wall but not past its ends.
    curved->wallImp()->getWallProfileBody(extended, true, *style.object(), 0.0);
    // A wall width to each side of the centre line: the ring between radii 94 and 106.
    EXPECT_NEAR(extended.volume(), (106.0 * 106.0 - 94.0 * 94.0) * kPi / 4.0 * 120.0,
                deviation * (106.0 + 94.0) * kPi / 2.0 * 120.0);
}

TEST(KalWallStyleQueries, EndsTakeTheirOverridesFirst)
{
    StyledScene styled;
    // Only the id of this object matters, as the test compares nothing else of it.
    const ZyDbObjectId endcap = styled.scene.add<KalDbWallStyle>();
    const ZyDbObjectId id = styled.wall([&](KalDbWall& wall) {
        // The wall's own radius, which an end without an override falls back to.
        ASSERT_EQ(wall.setCleanupRadius(4.0), Hosk::eOk);
        auto atEnd = std::make_unique<KalWallCleanupRadiusOverride>();
        ASSERT_EQ(atEnd->setJointLocation(KalWallStyleOverride::kEnd), Hosk::eOk);
        ASSERT_EQ(atEnd->setCleanupRadius(9.0), Hosk::eOk);
        // The call takes a reference to a pointer of the base type, which a pointer to the derived
        // type cannot bind to, hence the move into a second variable.
        std::unique_ptr<KalWallStyleOverride> added = std::move(atEnd);
        ASSERT_EQ(wall.addWallStyleOverride(added), Hosk::eOk);
        // A second one for the same end changes the first and goes.
        auto again = std::make_unique<KalWallCleanupRadiusOverride>();
        ASSERT_EQ(again->setJointLocation(KalWallStyleOverride::kEnd), Hosk::eOk);
        ASSERT_EQ(again->setCleanupRadius(7.0), Hosk::eOk);
        std::unique_ptr<KalWallStyleOverride> second = std::move(again);
        ASSERT_EQ(wall.addWallStyleOverride(second), Hosk::eOk);
        // The pointer is emptied even though no override was added to the list, so a caller must
        // not use it after the call.
        EXPECT_EQ(second, nullptr);
        auto cap = std::make_unique<KalWallStyleEndcapOverride>();
        ASSERT_EQ(cap->setEndcapLocation(KalWallStyleOverride::kStart), Hosk::eOk);
        ASSERT_EQ(cap->setEndcapStyleId(endcap), Hosk::eOk);
        std::unique_ptr<KalWallStyleOverride> capOverride = std::move(cap);
        ASSERT_EQ(wall.addWallStyleOverride(capOverride), Hosk::eOk);
    });
    const auto wall = styled.scene.read<KalDbWall>(id);
    // Three overrides were passed in and two remain: the radius at the end, now 7, and the endcap
    // at the start.
    EXPECT_EQ(wall->wallStyleOverrideCount(), 2);
    EXPECT_DOUBLE_EQ(wall->startCleanupRadius(), 4.0);
    EXPECT_DOUBLE_EQ(wall->endCleanupRadius(), 7.0);
    EXPECT_EQ(wall->startingEndcapStyleId(nullptr), endcap);
    const auto style = styled.scene.read<KalDbWallStyle>(styled.style);
    // The endcap override names the start only, so the end takes the style's default.
    EXPECT_EQ(wall->endingEndcapStyleId(nullptr), style->defaultWallEndcapStyle());
}
