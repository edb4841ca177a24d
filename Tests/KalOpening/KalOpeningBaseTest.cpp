// The opening base through the bare opening: sizes and their setters, the cut profile and the base curve, and
// the filing of the sizes.
#include "KalOpeningFixture.h"

#include "KalOpening/KalDbOpenFiller.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include <cmath>

using namespace KalOpeningTest;

namespace {

// Checks a bare opening's sizes, cut strip, base curve and filing. An opening is added to a scene,
// changed inside an edit and read back through a new read, so the expectations see the stored
// object. The geometry tests anchor it in the standard wall, which starts at the origin and runs
// along world X, so a distance along the wall is also a world X. Sizes that were set are compared
// exactly, and results of geometry within this tolerance.
constexpr double kTight = 1e-9;

TEST(KalOpeningBase, NewOpeningHasStandardSizesAndSettersRefuseWhatCannotBe)
{
    KalDbOpening opening;
    EXPECT_EQ(opening.width(), 36.0);
    EXPECT_EQ(opening.height(), 48.0);
    EXPECT_EQ(opening.rise(), 0.0);
    // Zero is refused for a width but accepted for the rise below. The sizes are read again at the
    // end because a refused call must leave the old value.
    EXPECT_EQ(opening.setWidth(0.0), Hosk::eInvalidInput);
    EXPECT_EQ(opening.setHeight(-1.0), Hosk::eInvalidInput);
    EXPECT_EQ(opening.setRise(-0.5), Hosk::eInvalidInput);
    EXPECT_EQ(opening.setRise(0.0), Hosk::eOk);
    EXPECT_EQ(opening.width(), 36.0);
    EXPECT_EQ(opening.height(), 48.0);
}

TEST(KalOpeningBase, ChangeWithinToleranceRecordsNothing)
{
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbOpening>();
    scene.edit<KalDbOpening>(id, [](KalDbOpening& opening) {
        // Half the tolerance away counts as the same width: the call succeeds but leaves the
        // opening unmodified. The step to 40 is the one that undo takes back.
        EXPECT_EQ(opening.setWidth(36.0 + ZyGeContext::gTol.equalPoint() / 2.0), Hosk::eOk);
        EXPECT_FALSE(opening.isModified());
        EXPECT_EQ(opening.setWidth(40.0), Hosk::eOk);
        EXPECT_TRUE(opening.isModified());
    });
    scene.undo();
    EXPECT_EQ(scene.read<KalDbOpening>(id)->width(), 36.0);
}

TEST(KalOpeningBase, CutProfileIsTheCounterClockwiseStripOfTheWallInWorld)
{
    KalScene scene;
    const ZyDbObjectId wallId = standardWall(scene);
    const ZyDbObjectId id = anchoredOpening(scene, wallId, 42.0, 0.0, 36.0, 84.0);
    const auto opening = scene.read<KalDbOpening>(id);
    const std::unique_ptr<KalGeProfile> local = opening->getCutProfile(kWallWidth, false, false, wallId);
    ASSERT_NE(local, nullptr);
    // The strip is 36 long and 24 deep, from -12 to 12 for a wall 6 wide, hence 864.
    EXPECT_NEAR(local->area(), 864.0, kTight);
    EXPECT_NEAR(local->left(), 0.0, kTight);
    EXPECT_NEAR(local->right(), 36.0, kTight);
    EXPECT_NEAR(local->bottom(), -12.0, kTight);
    EXPECT_NEAR(local->top(), 12.0, kTight);

    const std::unique_ptr<KalGeProfile> world = opening->getCutProfile(kWallWidth, true, false, wallId);
    ASSERT_NE(world, nullptr);
    EXPECT_NEAR(world->area(), 864.0, kTight);
    // The opening starts 42 along the wall, so it ends at 42 + 36 = 78.
    EXPECT_NEAR(world->left(), 42.0, kTight);
    EXPECT_NEAR(world->right(), 78.0, kTight);
}

TEST(KalOpeningBase, CutProfileStaysCounterClockwiseWhenTheOpeningIsFlipped)
{
    KalScene scene;
    const ZyDbObjectId wallId = standardWall(scene);
    // Each combination gets a new opening, so no flip carries over to the next. Area and ends must
    // equal those of the unflipped strip.
    for (const auto& [flipX, flipY] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        const ZyDbObjectId id = anchoredOpening(scene, wallId, 42.0, 0.0, 36.0, 84.0);
        scene.edit<KalDbAnchorOpeningBaseToWall>(anchorOf(scene, id), [&](KalDbAnchorOpeningBaseToWall& anchor) {
            anchor.setFlipX(flipX);
            anchor.setFlipY(flipY);
        });
        const auto opening = scene.read<KalDbOpening>(id);
        const std::unique_ptr<KalGeProfile> world = opening->getCutProfile(kWallWidth, true, false, wallId);
        ASSERT_NE(world, nullptr);
        EXPECT_NEAR(world->area(), 864.0, kTight) << flipX << flipY;
        EXPECT_NEAR(world->left(), 42.0, kTight) << flipX << flipY;
        EXPECT_NEAR(world->right(), 78.0, kTight) << flipX << flipY;
    }
}

TEST(KalOpeningBase, BaseCurveRunsAlongTheRoughWidthAtTheBottom)
{
    KalScene scene;
    const ZyDbObjectId wallId = standardWall(scene);
    const ZyDbObjectId id = anchoredOpening(scene, wallId, 10.0, 30.0, 36.0, 48.0);
    const std::unique_ptr<ZyGeCurve3d> base = scene.read<KalDbOpening>(id)->getBaseCurve();
    ASSERT_NE(base, nullptr);
    EXPECT_NEAR(base->length(), 36.0, kTight);
    // The curve lies at the sill height of 30 and runs from 10 to 10 + 36 = 46.
    EXPECT_TRUE(base->isOn(ZyGePoint3d(10.0, 0.0, 30.0)));
    EXPECT_TRUE(base->isOn(ZyGePoint3d(46.0, 0.0, 30.0)));
}

TEST(KalOpeningBase, SizesSurviveSaveAndReopen)
{
    KalScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbOpening>([](KalDbOpening& opening) {
        EXPECT_EQ(opening.setWidth(30.0), Hosk::eOk);
        EXPECT_EQ(opening.setHeight(70.0), Hosk::eOk);
        EXPECT_EQ(opening.setShapeType(KalOpenShape::kArched), Hosk::eOk);
        // The rise comes after the width and the arched shape that limit it: 10 is below half of
        // 30.
        EXPECT_EQ(opening.setRise(10.0), Hosk::eOk);
    });
    scene.saveAndReopen();
    const auto opening = scene.read<KalDbOpening>(id);
    EXPECT_EQ(opening->width(), 30.0);
    EXPECT_EQ(opening->height(), 70.0);
    EXPECT_EQ(opening->rise(), 10.0);
    EXPECT_EQ(opening->shapeType(), KalOpenShape::kArched);
}

} // namespace
