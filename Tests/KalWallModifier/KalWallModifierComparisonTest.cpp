// Comparing plan modifiers and sizing a modifier style to a modifier, as the plan modifier editor does.
#include "KalScene.h"

#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallModStyle.h"
#include "KalWallStyles/KalDictWallModStyle.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeContext.h"

#include <functional>

namespace {

constexpr double kTolerance = 1e-9;

// The box of the style's outline: its width and depth.
std::pair<double, double> sizeOf(KalScene& scene, ZyDbObjectId styleId)
{
    const auto style = scene.read<KalDbWallModStyle>(styleId);
    ZyGePoint2d lower;
    ZyGePoint2d upper;
    style->componentModDef()->extent(lower, upper);
    return {upper.x - lower.x, upper.y - lower.y};
}

} // namespace

TEST(KalWallModifierComparison, SameModifiersAgreeInPlaceStyleFacesMirrorsAndElevations)
{
    KalScene scene;
    KalWallModifier base;
    EXPECT_EQ(base.setModifierStyleId(KalDictWallModStyle::getStandardWallModStyle(scene.database())), Hosk::eOk);
    EXPECT_EQ(base.setWidth(24.0), Hosk::eOk);
    const double slightly = ZyGeContext::gTol.equalPoint() / 2.0;
    const double clearly = ZyGeContext::gTol.equalPoint() * 4.0;
    struct Case {
        const char* change;
        std::function<void(KalWallModifier&)> apply;
        bool same;
    };
    const Case cases[] = {
        {"nothing", [](KalWallModifier&) {}, true},
        {"width", [](KalWallModifier& m) { EXPECT_EQ(m.setWidth(30.0), Hosk::eOk); }, true},
        {"to end of wall", [](KalWallModifier& m) { m.setToEndOfWall(true); }, true},
        {"component", [](KalWallModifier& m) { m.setComponentId(7); }, false},
        {"faces", [](KalWallModifier& m) { EXPECT_EQ(m.setAppliesToFaces(KalWallModifier::kBothFaces), Hosk::eOk); },
         false},
        {"mirror in x", [](KalWallModifier& m) { m.setMirroredX(true); }, false},
        {"mirror in y", [](KalWallModifier& m) { m.setMirroredY(true); }, false},
        {"place within tolerance",
         [&](KalWallModifier& m) { m.xPosition()->setDistance(m.xPosition()->distance() + slightly); }, true},
        {"place", [&](KalWallModifier& m) { m.xPosition()->setDistance(m.xPosition()->distance() + clearly); }, false},
        {"start elevation",
         [&](KalWallModifier& m) { m.startElevation()->setElevationOffset(m.startElevation()->elevationOffset() + 1); },
         false},
        {"end elevation",
         [&](KalWallModifier& m) { m.endElevation()->setElevationOffset(m.endElevation()->elevationOffset() + 1); },
         false},
    };
    for (const Case& test : cases) {
        KalWallModifier changed(base);
        test.apply(changed);
        EXPECT_EQ(KalWallModifierUtils::sameWallModifiers(&base, &changed), test.same) << test.change;
    }
    EXPECT_FALSE(KalWallModifierUtils::sameWallModifiers(&base, nullptr));
}

TEST(KalWallModifierComparison, AStyleIsScaledToTheModifierWheneverEitherSizeDiffers)
{
    // The standard style's outline is the unit box below the baseline.
    struct Case {
        double width;
        double depth;
        double scaledWidth;
        double scaledDepth;
    };
    const Case cases[] = {
        {500.0, 150.0, 500.0, 150.0},
        {500.0, 1.0, 500.0, 1.0},
        {1.0, 150.0, 1.0, 150.0},
        {1.0, 1.0, 1.0, 1.0},
    };
    for (const Case& test : cases) {
        KalScene scene;
        const ZyDbObjectId style = KalDictWallModStyle::getStandardWallModStyle(scene.database());
        KalWallModifier modifier;
        EXPECT_EQ(modifier.setModifierStyleId(style), Hosk::eOk);
        EXPECT_EQ(modifier.setWidth(test.width), Hosk::eOk);
        EXPECT_EQ(modifier.setDepth(test.depth), Hosk::eOk);
        EXPECT_EQ(KalWallModifierUtils::scaleModifier(&modifier, scene.current(style)), Hosk::eOk);
        const auto [width, depth] = sizeOf(scene, style);
        EXPECT_NEAR(width, test.scaledWidth, kTolerance) << test.width << " " << test.depth;
        EXPECT_NEAR(depth, test.scaledDepth, kTolerance) << test.width << " " << test.depth;
    }
    KalWallModifier orphan;
    EXPECT_EQ(KalWallModifierUtils::scaleModifier(&orphan, ZyDbObjectId::kNull), Hosk::eNullObjectId);
}

TEST(KalWallModifierComparison, ExtentsAreMeasuredAlongTheChord)
{
    // A bump standing up from (10, 10) to (10, 30), 5 out to the left of its chord.
    KalGePolyline2d polyline;
    const ZyGePoint2d corners[] = {{10, 10}, {5, 10}, {5, 30}, {10, 30}};
    for (int index = 0; index < 3; ++index) {
        std::unique_ptr<KalGeSegment2d> segment = std::make_unique<KalGeSegment2d>(corners[index], corners[index + 1]);
        EXPECT_EQ(polyline.addSegment(segment, true), Hosk::eOk);
    }
    double width = 0.0;
    double depth = 0.0;
    EXPECT_FALSE(KalWallModifierUtils::modifyExtents(&polyline, 20.0, 5.0, width, depth));
    EXPECT_NEAR(width, 20.0, kTolerance);
    EXPECT_NEAR(depth, 5.0, kTolerance);
    EXPECT_NEAR(polyline.startPoint().x, 0.0, kTolerance);
    EXPECT_NEAR(polyline.endPoint().x, 20.0, kTolerance);
    EXPECT_NEAR(polyline.endPoint().y, 0.0, kTolerance);
    EXPECT_TRUE(KalWallModifierUtils::modifyExtents(&polyline, 20.0, 6.0, width, depth));
}
