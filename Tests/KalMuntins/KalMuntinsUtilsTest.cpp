// The muntin geometry of one block in one pane: the bars of every pattern, where they lie and how they are
// clipped, merged and drawn, with their areas and volumes worked by hand.
#include "KalProfilePictures.h"

#include "KalMuntins/KalMuntinsUtils.h"

#include "Display/KalStreamCollectBodies.h"
#include "Display/KalStreamCurves.h"

#include "Moldex/Body.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTight = 1e-6;
constexpr double kPi = std::numbers::pi;
// The two muntin layers: 0 to 0.5 in front of the glass, 0.75 to 1.25 behind it.
constexpr double kLevels[] = {0.0, 0.5, 0.75, 1.25};

using Profiles = KalMuntinsUtils::Profiles;

KalGeProfile rectanglePane(double width, double height, double left = 0.0, double bottom = 0.0)
{
    KalGeProfile pane;
    pane.createRectangle(width, height, 0.0, ZyGePoint2d(left + width / 2.0, bottom + height / 2.0));
    return pane;
}

KalGeProfile roundPane(double radius)
{
    KalGeProfile pane;
    pane.createCircle(radius, ZyGePoint2d(radius, radius));
    return pane;
}

// A half-round top pane: a semicircle of the radius standing on y = 0.
KalGeProfile halfRoundPane(double radius)
{
    KalGeProfile pane;
    pane.createSemiCircle(radius, 0.0, ZyGePoint2d(radius, 0.0));
    return pane;
}

struct Pattern {
    int rows = 1;
    int columns = 1;
    int spokes = 0;
    double width = 1.0;
    KalMuntinsBlock::HubStyle hub = KalMuntinsBlock::kSolidHub;
    double hubRadius = 6.0;
    double edgeOffset = 6.0;
};

KalMuntinsBlock block(const Pattern& pattern)
{
    KalMuntinsBlock result;
    EXPECT_EQ(result.setNumLiteRows(static_cast<std::uint8_t>(pattern.rows)), Hosk::eOk);
    EXPECT_EQ(result.setNumLiteColumns(static_cast<std::uint8_t>(pattern.columns)), Hosk::eOk);
    EXPECT_EQ(result.setNumSpokes(static_cast<std::uint8_t>(pattern.spokes)), Hosk::eOk);
    EXPECT_EQ(result.setMuntinWidth(pattern.width), Hosk::eOk);
    EXPECT_EQ(result.setHubStyle(pattern.hub), Hosk::eOk);
    EXPECT_EQ(result.setHubRadius(pattern.hubRadius), Hosk::eOk);
    EXPECT_EQ(result.setEdgeXOffset(pattern.edgeOffset), Hosk::eOk);
    EXPECT_EQ(result.setEdgeYOffset(pattern.edgeOffset), Hosk::eOk);
    return result;
}

ZyGePoint2d centerOf(const KalGeProfile& profile)
{
    return {(profile.left() + profile.right()) / 2.0, (profile.bottom() + profile.top()) / 2.0};
}

// The direction of a spoke bar: the angle of its long side, in degrees from 0 to 180.
double spokeAngle(const KalGeProfile& spoke)
{
    const KalGeSegment2d* longest = nullptr;
    for (int index = 0; index < spoke.ringAt(0)->count(); ++index) {
        const KalGeSegment2d* segment = spoke.ringAt(0)->segmentAt(index);
        if (longest == nullptr || segment->length() > longest->length()) {
            longest = segment;
        }
    }
    const double degrees = (longest->endPoint() - longest->startPoint()).angle() * 180.0 / kPi;
    return std::fmod(degrees, 180.0);
}

class KalMuntinsUtilsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { KalShapeTest::registerClasses(); }
};

} // namespace

TEST_F(KalMuntinsUtilsTest, ARectangularGridDividesThePaneIntoEqualLites)
{
    const KalGeProfile pane = rectanglePane(30.0, 41.0);
    // One row and one column are a pane without bars.
    const KalMuntinsBlock single = block({});
    Profiles none;
    KalMuntinsUtils(&single, &pane, nullptr).getRectangularPatternMuntinProfiles(true, none);
    EXPECT_TRUE(none.empty());

    // Three rows: two bars 13 apart centred 27.5 and 13.5 high, top first.
    const KalMuntinsBlock rows = block({.rows = 3, .columns = 1});
    Profiles rowBars;
    KalMuntinsUtils(&rows, &pane, nullptr).getRectangularPatternMuntinProfiles(true, rowBars);
    ASSERT_EQ(rowBars.size(), 2u);
    EXPECT_NEAR(centerOf(*rowBars[0]).y, 27.5, kTight);
    EXPECT_NEAR(centerOf(*rowBars[1]).y, 13.5, kTight);
    EXPECT_NEAR(rowBars[0]->area(), 30.0, kTight);

    const KalMuntinsBlock columns = block({.rows = 0, .columns = 3});
    Profiles columnBars;
    KalMuntinsUtils(&columns, &pane, nullptr).getRectangularPatternMuntinProfiles(false, columnBars);
    ASSERT_EQ(columnBars.size(), 2u);
    // (30 - 2) / 3 wide lites: the bars' middles at 28/3 + 0.5 and 56/3 + 1.5.
    EXPECT_NEAR(centerOf(*columnBars[0]).x, 28.0 / 3.0 + 0.5, kTight);
    EXPECT_NEAR(centerOf(*columnBars[1]).x, 56.0 / 3.0 + 1.5, kTight);
}

TEST_F(KalMuntinsUtilsTest, MergedBarsDrawAsOneOutlineOrAsTwoSolids)
{
    // Three rows and two columns of bars 1 wide over a pane 30 x 41: 41 + 2 x 30 less the two crossings.
    const KalGeProfile pane = rectanglePane(30.0, 41.0, 5.0, 7.0);
    const KalMuntinsBlock grid = block({.rows = 3, .columns = 2});
    const KalMuntinsUtils utils(&grid, &pane, nullptr);
    Profiles bars;
    utils.getRectangularPatternMuntinProfiles(true, bars);
    ASSERT_EQ(bars.size(), 3u);
    Profiles merged;
    utils.cleanUpMuntinJoints(bars, merged);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_NEAR(merged[0]->area(), 99.0, kTight);

    KalStreamCollectBodies bodies;
    utils.drawMuntinBlockFull(&bodies, false, true, bars, kLevels);
    ASSERT_EQ(bodies.bodies().size(), 2u);
    for (const Moldex::Body& body : bodies.bodies()) {
        EXPECT_NEAR(body.volume(), 49.5, kTight);
    }
    EXPECT_NEAR(bodies.bodies()[1].interval().lower.z, 0.75, kTight);

    // Outlines of the merged bars on the outer face of each layer; unmerged, every bar's own outline.
    KalStreamCurves mergedCurves;
    utils.drawMuntinBlockFull(&mergedCurves, true, false, bars, kLevels);
    KalStreamCurves separateCurves;
    utils.drawMuntinBlockFull(&separateCurves, false, false, bars, kLevels);
    EXPECT_GT(separateCurves.length(), mergedCurves.length());
    EXPECT_NEAR(separateCurves.length(), 2.0 * (2.0 * 42.0 + 2.0 * 2.0 * 31.0), kTight);

    KalStreamCurves nothing;
    utils.drawMuntinBlockFull(&nothing, true, true, Profiles{}, kLevels);
    EXPECT_TRUE(nothing.curves().empty());
}

TEST_F(KalMuntinsUtilsTest, ClippingCutsBarsToARoundPane)
{
    const KalGeProfile pane = roundPane(10.0);
    const KalMuntinsBlock grid = block({.rows = 2, .columns = 2});
    const KalMuntinsUtils utils(&grid, &pane, nullptr);
    Profiles loose;
    utils.getRectangularPatternMuntinProfiles(false, loose);
    Profiles cut;
    utils.getRectangularPatternMuntinProfiles(true, cut);
    ASSERT_EQ(loose.size(), 2u);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_NEAR(loose[0]->area(), 20.0, kTight);
    // The bar through the middle loses the corners of its box outside the circle.
    EXPECT_LT(cut[0]->area(), loose[0]->area());
    EXPECT_GT(cut[0]->area(), 19.0);
}

TEST_F(KalMuntinsUtilsTest, ADiamondLatticeNeedsRowsAndColumns)
{
    const KalGeProfile pane = rectanglePane(20.0, 20.0);
    for (const auto& [rows, columns] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{0, 0}}) {
        const KalMuntinsBlock missing = block({.rows = rows, .columns = columns});
        Profiles bars;
        KalMuntinsUtils(&missing, &pane, nullptr).getDiamondPatternMuntinProfiles(bars);
        EXPECT_TRUE(bars.empty()) << rows << " x " << columns;
    }
    // Two by two: three falling and three rising diagonals; the outer ones only clip the corners.
    const KalMuntinsBlock lattice = block({.rows = 2, .columns = 2});
    Profiles bars;
    KalMuntinsUtils(&lattice, &pane, nullptr).getDiamondPatternMuntinProfiles(bars);
    ASSERT_EQ(bars.size(), 6u);
    // The falling diagonal through (10, 0) and (0, 10), a bar 1 wide: its middle crosses the pane over 10 sqrt 2.
    EXPECT_NEAR(bars[0]->area(), 10.0 * std::sqrt(2.0), 0.6);
    for (const auto& bar : bars) {
        EXPECT_GE(bar->left(), -kTight);
        EXPECT_LE(bar->right(), 20.0 + kTight);
    }
}

TEST_F(KalMuntinsUtilsTest, PrairieBarsKeepTheirDistanceFromTheEdges)
{
    const KalGeProfile pane = rectanglePane(30.0, 40.0);
    const KalMuntinsBlock prairie = block({.width = 1.0, .edgeOffset = 6.0});
    Profiles nine;
    KalMuntinsUtils(&prairie, &pane, nullptr).getPrairieMuntinsProfilesFor9Lites(nine);
    ASSERT_EQ(nine.size(), 4u);
    EXPECT_NEAR(centerOf(*nine[0]).x, 6.5, kTight);
    EXPECT_NEAR(centerOf(*nine[1]).x, 23.5, kTight);
    EXPECT_NEAR(centerOf(*nine[2]).y, 33.5, kTight);
    EXPECT_NEAR(centerOf(*nine[3]).y, 6.5, kTight);
    Profiles twelve;
    KalMuntinsUtils(&prairie, &pane, nullptr).getPrairieMuntinsProfilesFor12Lites(twelve);
    ASSERT_EQ(twelve.size(), 6u);
    // The cross spans the centre lite between the pairs: 30 - 14 across and 40 - 14 up.
    EXPECT_NEAR(twelve[4]->area(), 16.0, kTight);
    EXPECT_NEAR(twelve[5]->area(), 26.0, kTight);

    // Too narrow for the vertical pair: the horizontal pair, and the cross on it, remain.
    const KalGeProfile narrow = rectanglePane(12.0, 40.0);
    Profiles narrowBars;
    KalMuntinsUtils(&prairie, &narrow, nullptr).getPrairieMuntinsProfilesFor12Lites(narrowBars);
    EXPECT_EQ(narrowBars.size(), 3u);
    const KalGeProfile small = rectanglePane(12.0, 12.0);
    Profiles smallBars;
    KalMuntinsUtils(&prairie, &small, nullptr).getPrairieMuntinsProfilesFor12Lites(smallBars);
    EXPECT_TRUE(smallBars.empty());
}

TEST_F(KalMuntinsUtilsTest, OnlyTheOuterRingCutsALine)
{
    KalGeProfile pane = rectanglePane(20.0, 10.0);
    pane.createCircle(2.0, ZyGePoint2d(10.0, 5.0), true);
    std::vector<ZyGeLineSeg2d> pieces;
    // Across the hole, whose edge does not cut it: one piece from the pane's edge to the line's end.
    EXPECT_TRUE(KalMuntinsUtils::clipMuntinLineSegment(ZyGeLineSeg2d(ZyGePoint2d(-5.0, 4.0), ZyGePoint2d(15.0, 4.0)),
                                                       &pane, pieces));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(pieces[0].startPoint().isEqualTo({0.0, 4.0}));
    EXPECT_TRUE(pieces[0].endPoint().isEqualTo({15.0, 4.0}));
    // Through the hole's middle the piece's middle lies outside, so it is dropped.
    pieces.clear();
    EXPECT_FALSE(KalMuntinsUtils::clipMuntinLineSegment(ZyGeLineSeg2d(ZyGePoint2d(-5.0, 5.0), ZyGePoint2d(25.0, 5.0)),
                                                        &pane, pieces));
    EXPECT_FALSE(
        KalMuntinsUtils::clipMuntinLineSegment(ZyGeLineSeg2d(ZyGePoint2d(0, 0), ZyGePoint2d(1, 1)), nullptr, pieces));
}

TEST_F(KalMuntinsUtilsTest, TheQuickGridDrawsTheLongEdgesOfEveryBar)
{
    const KalGeProfile pane = rectanglePane(30.0, 41.0);
    const KalMuntinsBlock grid = block({.rows = 3, .columns = 2});
    KalStreamCurves curves;
    KalMuntinsUtils(&grid, &pane, nullptr).drawRectangularPatternMuntinsQuick(&curves, true, kLevels);
    // Two edges of the column and four of the rows, on two faces.
    EXPECT_EQ(curves.curves().size(), 12u);
    EXPECT_NEAR(curves.length(), 2.0 * (2.0 * 41.0 + 4.0 * 30.0), kTight);
    const auto& first = std::get<KalStreamCurves::Line>(curves.curves()[0]);
    EXPECT_NEAR(first.start.x, 14.5, kTight);
    EXPECT_NEAR(first.start.z, 0.0, kTight);
    const auto& back = std::get<KalStreamCurves::Line>(curves.curves()[1]);
    EXPECT_NEAR(back.start.z, 1.25, kTight);
}

TEST_F(KalMuntinsUtilsTest, AHalfFanWithOneLiteHasOnlyItsHubRowsAndSpokes)
{
    // A pane 40 wide and 50 high: a fan of radius 20 over a straight part 30 high, hub at the bottom centre.
    const KalGeProfile pane = rectanglePane(40.0, 50.0);
    const KalMuntinsBlock radial = block({.rows = 1, .columns = 1, .spokes = 3, .hubRadius = 5.0});
    Profiles parts;
    KalMuntinsUtils(&radial, &pane, nullptr)
        .getRadialPatternMuntinProfsWithExRectPattern(false, false, true, KalMuntinsBlock::kBottomCenter, parts);
    ASSERT_EQ(parts.size(), 3u);
    // The hub band: a solid half disc of radius 5 on the spring line, on legs 30 long and 1 wide down to y = 0.
    EXPECT_NEAR(parts[0]->area(), kPi * 25.0 / 2.0 + 2.0 * 30.0, 1e-3);
    // The row bar lies against the spring line.
    EXPECT_NEAR(centerOf(*parts[1]).y, 29.5, kTight);
    // The spokes fan out of the hub up to the pane's top and sides.
    EXPECT_NEAR(parts[2]->bottom(), 30.0, 1e-3);
    EXPECT_NEAR(parts[2]->top(), 50.0, 1e-3);
}

TEST_F(KalMuntinsUtilsTest, SpokesDivideTheFanEvenly)
{
    // The half fan's hub lies on the spring line at (20, 30), the quarter fan's in the corner at (0, 10).
    const KalGeProfile pane = rectanglePane(40.0, 50.0);
    struct Case {
        bool half;
        KalMuntinsBlock::HubCenter center;
        int spokes;
        ZyGePoint2d hub;
        std::vector<double> on;
        std::vector<double> between;
    };
    const Case cases[] = {
        {true, KalMuntinsBlock::kBottomCenter, 1, {20.0, 30.0}, {90.0}, {45.0, 135.0}},
        {true, KalMuntinsBlock::kBottomCenter, 3, {20.0, 30.0}, {45.0, 90.0, 135.0}, {67.5, 112.5, 20.0}},
        {false, KalMuntinsBlock::kBottomLeft, 2, {0.0, 10.0}, {30.0, 60.0}, {15.0, 45.0, 75.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.half ? "half, " : "quarter, ") << c.spokes);
        const KalMuntinsBlock radial = block({.rows = 0, .columns = 1, .spokes = c.spokes, .width = 0.5});
        Profiles parts;
        KalMuntinsUtils(&radial, &pane, nullptr)
            .getRadialPatternMuntinProfsWithExRectPattern(false, true, c.half, c.center, parts);
        ASSERT_EQ(parts.size(), 1u);
        const auto at = [&](double degrees) {
            const double radians = degrees * kPi / 180.0;
            return c.hub + ZyGeVector2d(std::cos(radians), std::sin(radians)) * 12.0;
        };
        for (const double degrees : c.on) {
            EXPECT_EQ(parts[0]->pointInProfile(at(degrees)), KalGeProfile::kInside) << degrees;
        }
        for (const double degrees : c.between) {
            EXPECT_EQ(parts[0]->pointInProfile(at(degrees)), KalGeProfile::kOutside) << degrees;
        }
        // Nothing of the spokes lies behind the hub.
        EXPECT_GE(parts[0]->bottom(), c.hub.y - 0.5);
    }
    const KalMuntinsBlock single = block({.rows = 0, .columns = 1, .spokes = 1, .width = 0.5});
    Profiles vertical;
    KalMuntinsUtils(&single, &pane, nullptr)
        .getRadialPatternMuntinProfsWithExRectPattern(false, true, true, KalMuntinsBlock::kBottomCenter, vertical);
    ASSERT_EQ(vertical.size(), 1u);
    EXPECT_NEAR(spokeAngle(*vertical[0]), 90.0, 1e-6);
}

TEST_F(KalMuntinsUtilsTest, ConcentricBandsShareTheirCentreOnTheSpringLine)
{
    const KalGeProfile pane = rectanglePane(40.0, 50.0);
    // Two lites across a fan of radius 20: one band whose outer radius is (20 - 1) / 2 + 1 = 10.5.
    const KalMuntinsBlock radial = block({.rows = 0, .columns = 2, .spokes = 0});
    Profiles parts;
    KalMuntinsUtils(&radial, &pane, nullptr)
        .getRadialPatternMuntinProfsWithExRectPattern(false, true, true, KalMuntinsBlock::kBottomCenter, parts);
    ASSERT_EQ(parts.size(), 1u);
    const KalGeProfile& band = *parts[0];
    EXPECT_NEAR(band.left(), 20.0 - 10.5, kTight);
    EXPECT_NEAR(band.right(), 20.0 + 10.5, kTight);
    EXPECT_NEAR(band.top(), 30.0 + 10.5, kTight);
    EXPECT_NEAR(band.bottom(), 0.0, kTight);
    // Legs 30 long and a half ring between the radii 9.5 and 10.5.
    EXPECT_NEAR(band.area(), 2.0 * 30.0 + kPi * (10.5 * 10.5 - 9.5 * 9.5) / 2.0, 1e-6);
}

TEST_F(KalMuntinsUtilsTest, ARoundTopPaneGetsRingsSpokesAndItsHub)
{
    const KalGeProfile pane = halfRoundPane(20.0);
    // Without spokes a solid hub is the half disc itself.
    const KalMuntinsBlock solid = block({.rows = 0, .columns = 1, .spokes = 0, .hubRadius = 4.0});
    Profiles hubOnly;
    KalMuntinsUtils(&solid, &pane, nullptr)
        .getRadialPatternMuntinProfilesForRoundTop(false, true, KalArch::kWindowCasement, hubOnly);
    ASSERT_EQ(hubOnly.size(), 1u);
    EXPECT_NEAR(hubOnly[0]->area(), kPi * 16.0 / 2.0, 1e-6);
    // An open hub is a half ring 1 wide.
    const KalMuntinsBlock open =
        block({.rows = 0, .columns = 1, .spokes = 0, .hub = KalMuntinsBlock::kOpenHub, .hubRadius = 4.0});
    Profiles ringOnly;
    KalMuntinsUtils(&open, &pane, nullptr)
        .getRadialPatternMuntinProfilesForRoundTop(false, true, KalArch::kWindowCasement, ringOnly);
    ASSERT_EQ(ringOnly.size(), 1u);
    EXPECT_NEAR(ringOnly[0]->area(), kPi * (16.0 - 9.0) / 2.0, 1e-6);

    // Plain, three lites: two rings; a picture window adds the bar along the spring line.
    const KalMuntinsBlock plain = block({.rows = 0, .columns = 3, .spokes = 2});
    Profiles parts;
    KalMuntinsUtils(&plain, &pane, nullptr)
        .getRadialPatternMuntinProfilesForRoundTop(true, true, KalArch::kWindowPicture, parts);
    ASSERT_EQ(parts.size(), 4u);
    // Lites (20 - 2) / 3 = 6 wide: rings centred on the radii 6.5 and 13.5.
    EXPECT_NEAR(parts[1]->area(), kPi * 6.5, 1e-6);
    EXPECT_NEAR(parts[2]->area(), kPi * 13.5, 1e-6);
    EXPECT_NEAR(parts[3]->top(), 1.5, kTight);
}

TEST_F(KalMuntinsUtilsTest, GothicTraceryRepeatsTheBandOnEveryColumnLine)
{
    const KalGeProfile pane = rectanglePane(30.0, 40.0);
    // One column: only the rows of the straight part.
    const KalMuntinsBlock single = block({.rows = 2, .columns = 1});
    Profiles rowsOnly;
    KalMuntinsUtils(&single, &pane, nullptr).getGothicPatternMuntinProfiles(true, true, true, 20.0, rowsOnly);
    ASSERT_EQ(rowsOnly.size(), 2u);
    // Pitch (20 - 2) / 2 + 1 = 10: the bars lie 9.5 and 19.5 up, the upper one against the straight part's top.
    EXPECT_NEAR(centerOf(*rowsOnly[0]).y, 9.5, kTight);
    EXPECT_NEAR(centerOf(*rowsOnly[1]).y, 19.5, kTight);

    const KalMuntinsBlock three = block({.rows = 0, .columns = 3});
    Profiles tracery;
    KalMuntinsUtils(&three, &pane, nullptr).getGothicPatternMuntinProfiles(true, false, false, 0.0, tracery);
    EXPECT_EQ(tracery.size(), 4u);
    for (const auto& part : tracery) {
        EXPECT_GE(part->left(), -kTight);
        EXPECT_LE(part->right(), 30.0 + kTight);
    }

    // A round pane has no straight bottom edge to keep: its whole rim is the band.
    const KalGeProfile circle = roundPane(10.0);
    Profiles rim;
    KalMuntinsUtils(&three, &circle, nullptr).getGothicPatternMuntinProfiles(false, true, true, 5.0, rim);
    EXPECT_EQ(rim.size(), 4u);
}

TEST_F(KalMuntinsUtilsTest, PicturesOfEveryPattern)
{
    const KalGeProfile pane = rectanglePane(40.0, 60.0);
    const KalGeProfile top = halfRoundPane(20.0);
    struct Drawing {
        const char* name;
        Pattern pattern;
        std::function<void(const KalMuntinsUtils&, Profiles&)> make;
        const KalGeProfile* pane;
    };
    const Drawing drawings[] = {
        {"muntins-rectangular",
         {.rows = 4, .columns = 3},
         [](const KalMuntinsUtils& u, Profiles& p) { u.getRectangularPatternMuntinProfiles(true, p); },
         &pane},
        {"muntins-diamond",
         {.rows = 4, .columns = 3},
         [](const KalMuntinsUtils& u, Profiles& p) { u.getDiamondPatternMuntinProfiles(p); },
         &pane},
        {"muntins-prairie9",
         {},
         [](const KalMuntinsUtils& u, Profiles& p) { u.getPrairieMuntinsProfilesFor9Lites(p); },
         &pane},
        {"muntins-prairie12",
         {},
         [](const KalMuntinsUtils& u, Profiles& p) { u.getPrairieMuntinsProfilesFor12Lites(p); },
         &pane},
        {"muntins-radial",
         {.rows = 2, .columns = 3, .spokes = 3},
         [](const KalMuntinsUtils& u, Profiles& p) {
             u.getRadialPatternMuntinProfsWithExRectPattern(true, true, true, KalMuntinsBlock::kBottomCenter, p);
         },
         &pane},
        {"muntins-radial-hub",
         {.rows = 2, .columns = 3, .spokes = 3, .hub = KalMuntinsBlock::kOpenHub},
         [](const KalMuntinsUtils& u, Profiles& p) {
             u.getRadialPatternMuntinProfsWithExRectPattern(true, false, true, KalMuntinsBlock::kBottomCenter, p);
         },
         &pane},
        {"muntins-radial-quarter",
         {.rows = 2, .columns = 3, .spokes = 2},
         [](const KalMuntinsUtils& u, Profiles& p) {
             u.getRadialPatternMuntinProfsWithExRectPattern(true, false, false, KalMuntinsBlock::kBottomLeft, p);
         },
         &pane},
        {"muntins-roundtop",
         {.rows = 0, .columns = 3, .spokes = 3, .hub = KalMuntinsBlock::kOpenHub, .hubRadius = 4},
         [](const KalMuntinsUtils& u, Profiles& p) {
             u.getRadialPatternMuntinProfilesForRoundTop(false, true, KalArch::kWindowPicture, p);
         },
         &top},
        {"muntins-gothic",
         {.rows = 2, .columns = 3},
         [](const KalMuntinsUtils& u, Profiles& p) { u.getGothicPatternMuntinProfiles(true, true, true, 30.0, p); },
         &pane},
        {"muntins-gothic-rim",
         {.rows = 2, .columns = 3},
         [](const KalMuntinsUtils& u, Profiles& p) { u.getGothicPatternMuntinProfiles(false, true, true, 30.0, p); },
         &pane},
    };
    for (const Drawing& drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        const KalMuntinsBlock muntins = block(drawing.pattern);
        const KalMuntinsUtils utils(&muntins, drawing.pane, nullptr);
        Profiles parts;
        drawing.make(utils, parts);
        EXPECT_FALSE(parts.empty());
        KalShapeTest::writePicture(drawing.name, [&](KalStreamHosk& stream) {
            drawing.pane->streamAsCurves(stream);
            utils.drawMuntinBlockFull(&stream, true, false, parts, kLevels);
        });
    }
    // Every hub position that fits a pane: half fans on the middle of the bottom or top edge, quarter fans in the
    // corners.
    struct Fan {
        const char* name;
        bool half;
        KalMuntinsBlock::HubCenter center;
    };
    const Fan fans[] = {{"half-bottom", true, KalMuntinsBlock::kBottomCenter},
                        {"half-top", true, KalMuntinsBlock::kTopCenter},
                        {"quarter-bottom-left", false, KalMuntinsBlock::kBottomLeft},
                        {"quarter-top-left", false, KalMuntinsBlock::kTopLeft},
                        {"quarter-top-right", false, KalMuntinsBlock::kTopRight},
                        {"quarter-bottom-right", false, KalMuntinsBlock::kBottomRight}};
    for (const Fan& fanCase : fans) {
        SCOPED_TRACE(fanCase.name);
        const KalMuntinsBlock muntins = block({.rows = 2, .columns = 3, .spokes = 2, .hub = KalMuntinsBlock::kOpenHub});
        const KalMuntinsUtils utils(&muntins, &pane, nullptr);
        Profiles parts;
        utils.getRadialPatternMuntinProfsWithExRectPattern(true, false, fanCase.half, fanCase.center, parts);
        ASSERT_FALSE(parts.empty());
        for (const auto& part : parts) {
            // Every band runs counter-clockwise, mirrored or not.
            EXPECT_GT(part->area(), 0.0);
        }
        KalShapeTest::writePicture(std::string("muntins-fan-") + fanCase.name, [&](KalStreamHosk& stream) {
            pane.streamAsCurves(stream);
            utils.drawMuntinBlockFull(&stream, true, false, parts, kLevels);
        });
    }
    const KalMuntinsBlock quick = block({.rows = 0, .columns = 3, .spokes = 3, .hubRadius = 4});
    const KalMuntinsUtils quickUtils(&quick, &top, nullptr);
    KalShapeTest::writePicture("muntins-roundtop-quick", [&](KalStreamHosk& stream) {
        top.streamAsCurves(stream);
        quickUtils.drawWindowTopPaneRadialPatternMuntinsQuick(&stream, false, KalOpenShape::kHalfRound,
                                                              KalArch::kWindowPicture, kLevels);
    });
}
