// The geometry of a corner on its own: mitre points, how far the wall faces run past the corner, leg widths
// under the measure types, the bisector, and the outlines and masks of a corner window in an L of walls.
#include "KalCornerWindowScene.h"

#include "KalWindow/KalWindowUtils.h"

#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeProfile.h"

#include "ZyGeLineSeg2d.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTolerance = 1e-9;
const ZyGePoint3d kCorner(10, 20, 0);

// The directions leaving a corner of the given angle between the walls (from the current to the connected).
ZyGeVector3d turned(double angle)
{
    ZyGeVector3d direction = -ZyGeVector3d::kXAxis;
    direction.rotateBy(angle, ZyGeVector3d::kZAxis);
    return direction;
}

} // namespace

TEST(KalCornerGeometry, TheMitreOfARightCornerRunsFromTheOuterToTheInnerCorner)
{
    ZyGePoint3d outer;
    ZyGePoint3d inner;
    ASSERT_TRUE(KalWindowUtils::getSplitPointsOfCornerWindow(kCorner, -ZyGeVector3d::kXAxis, ZyGeVector3d::kYAxis, 6.0,
                                                             4.0, outer, inner));
    EXPECT_NEAR(outer.x, 12.0, kTolerance);
    EXPECT_NEAR(outer.y, 17.0, kTolerance);
    EXPECT_NEAR(inner.x, 8.0, kTolerance);
    EXPECT_NEAR(inner.y, 23.0, kTolerance);
}

TEST(KalCornerGeometry, WallsInOneLineAreSplitStraightAcrossWithoutExtension)
{
    ZyGePoint3d splitA;
    ZyGePoint3d splitB;
    ASSERT_TRUE(KalWindowUtils::getSplitPointsOfCornerWindow(kCorner, -ZyGeVector3d::kXAxis, ZyGeVector3d::kXAxis, 6.0,
                                                             6.0, splitA, splitB));
    EXPECT_NEAR(splitA.x, 10.0, kTolerance);
    EXPECT_NEAR(splitB.x, 10.0, kTolerance);
    EXPECT_NEAR(std::fabs(splitA.y - splitB.y), 6.0, kTolerance);
    double current = -1.0;
    double connected = -1.0;
    ASSERT_TRUE(KalWindowUtils::getWallCornerExtendedLength(kCorner, -ZyGeVector3d::kXAxis, ZyGeVector3d::kXAxis, 6.0,
                                                            6.0, current, connected));
    EXPECT_EQ(current, 0.0);
    EXPECT_EQ(connected, 0.0);
}

TEST(KalCornerGeometry, TheFacesRunPastTheCornerByHalfTheDepthOverTheTangentOfTheMitre)
{
    // Equal depths: the mitre halves the corner, so each face runs d / 2 / tan(angle / 2) past it.
    struct Case {
        double angle;
        double expected;
    };
    const Case cases[] = {{std::numbers::pi / 2.0, 3.0},
                          {3.0 * std::numbers::pi / 2.0, 3.0},
                          {2.0 * std::numbers::pi / 3.0, 3.0 / std::tan(std::numbers::pi / 3.0)},
                          {std::numbers::pi / 3.0, 3.0 / std::tan(std::numbers::pi / 6.0)}};
    for (const Case& check : cases) {
        SCOPED_TRACE(check.angle);
        double current = 0.0;
        double connected = 0.0;
        ASSERT_TRUE(KalWindowUtils::getWallCornerExtendedLength(kCorner, -ZyGeVector3d::kXAxis, turned(check.angle),
                                                                6.0, 6.0, current, connected));
        EXPECT_NEAR(current, check.expected, 1e-9);
        EXPECT_NEAR(connected, check.expected, 1e-9);
    }
}

TEST(KalCornerGeometry, TheMeasureTypesAddKeepOrTakeOffTheCornerExtension)
{
    const std::int32_t types[] = {KalImpWindow::kMeasureAddExtension, KalImpWindow::kMeasureAsGiven,
                                  KalImpWindow::kMeasureSubtractExtension};
    const double expected[] = {21.0, 18.0, 15.0};
    for (int index = 0; index < 3; ++index) {
        double current = 0.0;
        double connected = 0.0;
        ASSERT_TRUE(KalWindowUtils::getCornerWindowPhysicalLegWidths(
            -ZyGeVector3d::kXAxis, ZyGeVector3d::kYAxis, types[index], 6.0, 6.0, 18.0, 18.0, current, connected));
        EXPECT_NEAR(current, expected[index], kTolerance);
        EXPECT_NEAR(connected, expected[index], kTolerance);
    }
}

TEST(KalCornerGeometry, CentreAndLegWidthsConvertBothWays)
{
    KalWindowWallCornerInfo info;
    info.currentWallDirection = -ZyGeVector3d::kXAxis;
    info.connectedWallDirection = ZyGeVector3d::kYAxis;
    info.currentWallWidth = 6.0;
    info.connectedWallWidth = 10.0;
    double currentCentre = 0.0;
    double connectedCentre = 0.0;
    ASSERT_TRUE(KalWindowUtils::getCornerWindowCenterWidthsFromLegWidths(info, true, 20.0, 30.0, currentCentre,
                                                                         connectedCentre));
    // The current wall's faces run half the connected wall's width past the corner, and the other way round.
    EXPECT_NEAR(currentCentre, 25.0, kTolerance);
    EXPECT_NEAR(connectedCentre, 33.0, kTolerance);
    double currentLeg = 0.0;
    double connectedLeg = 0.0;
    ASSERT_TRUE(KalWindowUtils::getCornerWindowLegWidthsFromCenterWidths(info, true, currentCentre, connectedCentre,
                                                                         currentLeg, connectedLeg, true, 0.0));
    EXPECT_NEAR(currentLeg, 20.0, kTolerance);
    EXPECT_NEAR(connectedLeg, 30.0, kTolerance);
}

TEST(KalCornerGeometry, AButtGlazedSashOnTheWiderWallGrowsWithItsWidth)
{
    double current = 0.0;
    double connected = 0.0;
    ASSERT_TRUE(KalWindowUtils::getExtendedSashWidthForButtGlazing(kCorner, -ZyGeVector3d::kXAxis, ZyGeVector3d::kYAxis,
                                                                   6.0, 12.0, 1.0, current, connected));
    // Depths 1 on the thinner wall and 2 on the wider one: each runs past by half the other's depth.
    EXPECT_NEAR(current, 1.0, kTolerance);
    EXPECT_NEAR(connected, 0.5, kTolerance);
}

TEST(KalCornerGeometry, TheSplitLineKeepsTheLegOfItsWallOnItsLeft)
{
    KalWindowWallCornerInfo info;
    info.cornerPoint = ZyGePoint3d(20, 0, 0);
    info.cornerAngle = 3.0 * std::numbers::pi / 2.0;
    const auto leftOf = [](const ZyGeLineSeg2d& line, const ZyGePoint2d& point) {
        return (line.endPoint() - line.startPoint()).crossProduct(point - line.startPoint()) > 0.0;
    };
    const auto current = KalWindowUtils::getSplitLineOfCornerWindow(info, true, false);
    EXPECT_TRUE(leftOf(*current, ZyGePoint2d(10, 0)));
    EXPECT_FALSE(leftOf(*current, ZyGePoint2d(30, 0)));
    const auto reversed = KalWindowUtils::getSplitLineOfCornerWindow(info, true, true);
    EXPECT_TRUE(leftOf(*reversed, ZyGePoint2d(30, 0)));
}

TEST(KalCornerGeometry, TheCutProfileIsThreeWidthsLongAndTenDepthsAcross)
{
    const auto profile = KalWindowUtils::getExtendedWindowCutProfile(10.0, 2.0);
    ASSERT_NE(profile, nullptr);
    EXPECT_NEAR(profile->area(), 30.0 * 20.0, kTolerance);
}

TEST(KalCornerGeometry, TheMasksAndTheCornerFrameOfAWindowInAnL)
{
    KalCornerWindowScene scene;
    const ZyDbObjectId first = scene.wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    scene.wallOf(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 100, 0));
    const ZyDbObjectId windowId = scene.cornerWindow(first, 80.0, 36.0, false);
    const auto window = scene.scene().read<KalDbWindow>(windowId);
    const KalWindowWallCornerInfo* info = nullptr;
    ASSERT_TRUE(window->isCornerWindow(info));

    // The mask of the current leg is the cut profile (108 x 50) beyond the bisector through (20, 2.5).
    const auto mask = KalWindowUtils::getCornerWindowMaskProfile(window.object(), *info, true, false);
    ASSERT_NE(mask, nullptr);
    const auto cut = KalWindowUtils::getExtendedWindowCutProfile(36.0, 5.0);
    EXPECT_GT(mask->area(), 0.0);
    EXPECT_LT(mask->area(), cut->area());
    EXPECT_EQ(mask->pointInProfile(ZyGePoint2d(30, 2.5)), KalGeProfile::kInside);
    EXPECT_EQ(mask->pointInProfile(ZyGePoint2d(10, 2.5)), KalGeProfile::kOutside);

    Moldex::Body body;
    ASSERT_TRUE(KalWindowUtils::getTrimMaskBodyForCornerWindow(window.object(), *info, true, false, body));
    const auto box = KalCornerWindowScene::boxOf(body);
    // The window's frame height is 60 + 2 x 2: the mask reaches one below it and two above.
    EXPECT_NEAR(box.minimum.z, -64.0, kTolerance);
    EXPECT_NEAR(box.maximum.z, 128.0, kTolerance);

    // Without a corner frame the corner frame is the square where the two frame bands of depth 5 overlap; a
    // corner frame 2 wide adds 2 x 5 on either side of it.
    for (const double cornerFrame : {0.0, 2.0}) {
        const auto frame = KalWindowUtils::getCornerFrameProfile(window.object(), *info, cornerFrame, false);
        ASSERT_NE(frame, nullptr);
        EXPECT_NEAR(frame->area(), 25.0 + 2.0 * 5.0 * cornerFrame, 1e-6);
    }

    // The frame band along both walls: 80..102.5 across the first wall, and up the second to 16.
    const auto band = KalWindowUtils::getCornerWindowProfileOnWall(window.object());
    ASSERT_NE(band, nullptr);
    EXPECT_NEAR(std::fabs(band->area()), 22.5 * 5.0 + 5.0 * 13.5, 1e-6);

    ZyGePoint3d start;
    ZyGePoint3d end;
    ASSERT_EQ(KalWindowUtils::getWindowStartEnd(window.object(), first, start, end), Hosk::eOk);
    EXPECT_NEAR(start.x, 80.0, 1e-6);
    EXPECT_NEAR(end.x, 100.0, 1e-6);
}

TEST(KalCornerGeometry, NoMaskIsPushedForAStreamThatDrawsNoWindow)
{
    KalWindowWallCornerInfo info;
    info.cornerAngle = std::numbers::pi / 2.0;
    KalStreamHosk stream;
    EXPECT_FALSE(KalWindowUtils::pushTrimMaskBodyForCornerWindow(stream, info, true, false));
    EXPECT_FALSE(KalWindowUtils::pushTrimMaskProfileForCornerWindow(stream, info, true, false));
    EXPECT_FALSE(stream.hasMasks());
}
