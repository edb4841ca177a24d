/*
 * Exercises profiles, which are sets of closed rings, through offsets, point and nesting queries,
 * builders and the repair of self-crossing rings. Most checks compare signed areas worked out by
 * hand, where counter-clockwise rings count as positive and holes as negative, so one number
 * covers both size and direction. Because the order of rings and segments in a result is not taken
 * for granted after offsets and assembly, those tests sort or search before comparing. The later
 * tests look at the arcs themselves and require that a changed arc keeps the centre, reference
 * direction and angles of its source.
 */
#include "ProfileFixtures.h"

#include "Profiles/KalGePolyline2d.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeLineSeg2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numbers>
#include <random>

using namespace ProfileFixtures;

TEST(KalGeProfileOffset, UniformAndNonuniformOffsetsOfASquare)
{
    KalGeProfile square = rectangle(0.0, 0.0, 10.0, 10.0);
    // A positive distance grows the shape by 1 on each side, and the corners stay sharp: 12 * 12 =
    // 144. Rounded corners would give less.
    std::unique_ptr<KalGeProfile> grown = square.offsetUniform(1.0);
    ASSERT_NE(grown, nullptr);
    EXPECT_NEAR(grown->area(), 144.0, 1e-9);
    Hosk::ErrorStatus status = Hosk::eNotImplemented;
    // Shrinking a square of 10 by 5 leaves nothing. That is a null result with status eOk, so null
    // alone does not mean failure. The status starts at another value to prove that the call
    // writes it.
    EXPECT_EQ(square.offsetUniform(-5.0, false, &status), nullptr);
    EXPECT_EQ(status, Hosk::eOk);
    std::unique_ptr<KalGeProfile> repaired = square.offsetUniform(0.0);
    ASSERT_NE(repaired, nullptr);
    EXPECT_NEAR(repaired->area(), 100.0, 1e-12);

    // Listed in the segment order of the fixture's rectangle: bottom, right, top, left.
    const std::int32_t positions[] = {KalGeSegment2d::kPositionBottom, KalGeSegment2d::kPositionPlusX,
                                      KalGeSegment2d::kPositionTop, KalGeSegment2d::kPositionMinusX};
    KalGeRing& ring = *square.ringAt(0);
    for (int index = 0; index < 4; ++index) {
        ring.segmentAt(index)->setPosition(positions[index]);
    }
    std::vector<std::unique_ptr<KalGeRing>> rings;
    // One distance for each segment, in ring order. The bottom stays and the other three sides
    // move in by 1, which leaves 8 wide and 9 high, an area of 72.
    ASSERT_EQ(ring.offsetNonuniform({0.0, -1.0, -1.0, -1.0}, rings), Hosk::eOk);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_NEAR(rings[0]->area(), 72.0, 1e-9);
    ASSERT_EQ(rings[0]->count(), 4);
    // The new ring may start at another edge, so the positions are compared as sorted lists. Each
    // must still occur exactly once.
    std::vector<std::int32_t> found;
    for (KalGeSegmentIterator iterator(*rings[0]); !iterator.done(); iterator.next()) {
        found.push_back(iterator.item()->position());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::int32_t> expected(std::begin(positions), std::end(positions));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

TEST(KalGeProfileOffset, ANarrowNeckParts)
{
    // Two squares of 10 joined by a neck 1 wide and 2 long: shrinking by 1 closes the neck.
    KalGeProfile shape;
    auto ring = std::make_unique<KalGeRing>();
    // Counter-clockwise, with the neck between y = 4.5 and 5.5. The last point does not repeat the
    // first; the closing edge is added, which gives twelve segments for twelve points.
    ZyGePoint2dArray points{{0, 0},   {10, 0},  {10, 4.5}, {12, 4.5}, {12, 0},  {22, 0},
                            {22, 10}, {12, 10}, {12, 5.5}, {10, 5.5}, {10, 10}, {0, 10}};
    ASSERT_EQ(ring->addSegmentsFrom(points), Hosk::eOk);
    ASSERT_EQ(ring->count(), 12);
    static_cast<void>(shape.addRing(ring));
    std::unique_ptr<KalGeProfile> shrunk = shape.offsetUniform(-1.0);
    ASSERT_NE(shrunk, nullptr);
    // The neck has vanished and the ring has split into two squares of 8 by 8.
    EXPECT_EQ(shrunk->count(), 2);
    EXPECT_NEAR(shrunk->area(), 2 * 64.0, 1e-9);
}

TEST(KalGeProfileQuery, PointCodesOfAProfileAndOfItsRings)
{
    KalGeProfile square = rectangle(0.0, 0.0, 10.0, 10.0);
    std::unique_ptr<KalGeRing> hole = rectangleRing(4.0, 4.0, 6.0, 6.0);
    // The fixture builds rings counter-clockwise, so the hole is reversed to make its area count
    // as negative: 100 - 4 = 96.
    hole->reverse();
    static_cast<void>(square.addRing(hole));
    EXPECT_NEAR(square.area(), 96.0, 1e-12);

    struct Case {
        ZyGePoint2d point;
        int code;
    };
    // Code 0 is within the material and 1 is outside it, including inside the hole. A point on an
    // edge gives 2 plus the index of its ring: (0, 5) lies on ring 0 and gives 2, (4, 5) on ring 1
    // and gives 3.
    const Case cases[] = {{{1, 1}, 0}, {{5, 5}, 1}, {{0, 5}, 2}, {{4, 5}, 3}, {{20, 5}, 1}};
    for (const Case& test : cases) {
        EXPECT_EQ(square.pointInProfile(test.point), test.code) << test.point.x << ", " << test.point.y;
    }
    // A ring is judged on its own and regardless of its direction: (5, 5) is inside the clockwise
    // hole ring although it is outside the profile.
    EXPECT_EQ(square.ringAt(1)->pointInRing(ZyGePoint2d(5.0, 5.0)), KalGeRing::kInside);
    EXPECT_EQ(square.ringAt(1)->pointInRing(ZyGePoint2d(1.0, 1.0)), KalGeRing::kOutside);
    EXPECT_EQ(KalGeProfile().pointInProfile(ZyGePoint2d(0.0, 0.0)), KalGeProfile::kOutside);

    // One entry for each ring, holding the index of the ring directly around it, or -1 for an
    // outermost ring.
    EXPECT_EQ(square.getRingNestingHierarchy(), (std::vector<int>{-1, 0}));
    EXPECT_TRUE(square.isValidProfile());
    EXPECT_TRUE(square.ringAt(1)->isContainedBy(*square.ringAt(0)));
    // The centroid of the square with its centred hole is the centre.
    EXPECT_TRUE(square.centroid().isEqualTo(ZyGePoint2d(5.0, 5.0), ZyGeTol(1e-9, 1e-9)));
}

// The points tested share the height of both seams. A count of boundary crossings along that
// height would give the wrong answer if a seam counted twice or not at all, for instance because
// the two computed ends differ in their last digits.
TEST(KalGeProfileQuery, APointLevelWithTheSeamsOfACircularHoleIsJudgedRight)
{
    // The hole's two half arcs meet at (8, 5) and (12, 5), each end computed from its own angle.
    KalGeProfile holed;
    // Centred on (10, 5), the rectangle spans (0, 0) to (20, 10), so (-2.5, 5) lies left of it and
    // (5, 5) between its edge and the hole.
    holed.createRectangle(20.0, 10.0, 0.0, ZyGePoint2d(10.0, 5.0));
    holed.createCircle(2.0, ZyGePoint2d(10.0, 5.0), true);
    EXPECT_EQ(holed.pointInProfile(ZyGePoint2d(10.0, 5.0)), KalGeProfile::kOutside);
    EXPECT_EQ(holed.pointInProfile(ZyGePoint2d(-2.5, 5.0)), KalGeProfile::kOutside);
    EXPECT_EQ(holed.pointInProfile(ZyGePoint2d(5.0, 5.0)), KalGeProfile::kInside);
    KalGeProfile disc;
    // The same circle, now counter-clockwise and alone, holds material, so its centre changes from
    // outside to inside.
    disc.createCircle(2.0, ZyGePoint2d(10.0, 5.0));
    EXPECT_EQ(disc.pointInProfile(ZyGePoint2d(10.0, 5.0)), KalGeProfile::kInside);
}

TEST(KalGeProfileQuery, ValidProfilesLetRingsTouchButNotCrossOrOverlap)
{
    // A second ring next to [0, 10]^2, which is counter-clockwise; the direction of the second does not matter.
    struct Case {
        const char* name;
        double xmin, ymin, xmax, ymax;
        bool valid;
    };
    const Case cases[] = {
        {"hole inside", 4, 4, 6, 6, true},
        {"hole touching the outer ring along an edge", 0, 4, 6, 6, true},
        {"apart", 20, 0, 30, 10, true},
        {"sharing an edge from outside", 10, 0, 20, 10, true},
        {"touching at a corner", 10, 10, 20, 20, true},
        // Each corner of the crossing ring lies on or outside the square, and so do its edges' middles.
        {"crossing at two corners", 5, 5, 15, 15, false},
        {"overlapping along part of an edge", 5, 0, 15, 10, false},
        {"containing the square", -5, -5, 15, 15, true},
    };
    for (const Case& test : cases) {
        // Both directions are tried, since validity must depend on where the rings lie and not on
        // how they run.
        for (const bool reversed : {false, true}) {
            KalGeProfile profile = rectangle(0, 0, 10, 10);
            std::unique_ptr<KalGeRing> ring = rectangleRing(test.xmin, test.ymin, test.xmax, test.ymax);
            if (reversed) {
                ring->reverse();
            }
            static_cast<void>(profile.addRing(ring));
            EXPECT_EQ(profile.isValidProfile(), test.valid) << test.name << (reversed ? ", reversed" : "");
        }
    }

    // Discs tangent from outside touch at one point; a smaller disc crossing the circle does not just touch.
    KalGeProfile tangent = disc(ZyGePoint2d(0, 0), 1.0);
    // The centres are 2 apart, the sum of the radii, so the circles meet only at (1, 0).
    tangent.createCircle(1.0, ZyGePoint2d(2.0, 0.0));
    EXPECT_TRUE(tangent.isValidProfile());
    KalGeProfile crossing = disc(ZyGePoint2d(0, 0), 1.0);
    // The centres are 1 apart, between the difference 0.5 and the sum 1.5 of the radii, so the
    // circles cross at two points.
    crossing.createCircle(0.5, ZyGePoint2d(1.0, 0.0));
    EXPECT_FALSE(crossing.isValidProfile());
    EXPECT_FALSE(KalGeProfile().isValidProfile());
}

TEST(KalGeProfileQuery, NestingOrientsEvenDepthsCounterClockwise)
{
    // Three nested squares, all clockwise, in shuffled order.
    KalGeProfile profile;
    // Ring 0 is the middle square, ring 1 the outermost and ring 2 the innermost.
    for (double half : {2.0, 5.0, 1.0}) {
        std::unique_ptr<KalGeRing> ring = rectangleRing(-half, -half, half, half);
        ring->reverse();
        static_cast<void>(profile.addRing(ring));
    }
    EXPECT_EQ(profile.getRingNestingHierarchy(), (std::vector<int>{1, -1, 0}));
    // Only direct children are listed: ring 2 is also inside ring 1, but belongs to ring 0.
    EXPECT_EQ(profile.getImmediateChildrenRings(1), (std::vector<int>{0}));
    // Ring 1 at depth 0 and ring 2 at depth 2 become counter-clockwise, ring 0 at depth 1
    // clockwise. The signed areas then add up to the material: 100 - 16 + 4 = 88.
    profile.consistentlyOrientRings();
    EXPECT_GT(profile.ringAt(1)->area(), 0.0);
    EXPECT_LT(profile.ringAt(0)->area(), 0.0);
    EXPECT_GT(profile.ringAt(2)->area(), 0.0);
    EXPECT_NEAR(profile.area(), 100.0 - 16.0 + 4.0, 1e-12);
}

TEST(KalGeProfileMakers, CreateFromCurvesAdoptsShuffledAndReversedCurves)
{
    std::vector<std::unique_ptr<ZyGeCurve2d>> curves;
    const ZyGePoint2d outer[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const ZyGePoint2d inner[] = {{3, 3}, {3, 6}, {6, 6}, {6, 3}};
    for (int index = 0; index < 4; ++index) {
        curves.push_back(std::make_unique<ZyGeLineSeg2d>(outer[index], outer[(index + 1) % 4]));
        // Every other edge of the hole runs backwards.
        const bool backwards = index % 2 == 1;
        curves.push_back(std::make_unique<ZyGeLineSeg2d>(backwards ? inner[(index + 1) % 4] : inner[index],
                                                         backwards ? inner[index] : inner[(index + 1) % 4]));
    }
    // The fixed seed gives the generator the same sequence on each run, so a failure can be
    // repeated.
    std::mt19937 shuffle(7);
    std::shuffle(curves.begin(), curves.end(), shuffle);
    // The addresses are noted before the call, because the vector is emptied when the profile
    // takes the curves over.
    std::vector<const ZyGeCurve2d*> given;
    for (const auto& curve : curves) {
        given.push_back(curve.get());
    }

    std::unique_ptr<KalGeProfile> profile = KalGeProfile::createFromCurves(curves);
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(curves.empty());
    ASSERT_EQ(profile->count(), 2);
    // Which ring comes first is left open. Sorted, the clockwise hole of 3 by 3 comes first with
    // -9.
    std::vector<double> areas{profile->ringAt(0)->area(), profile->ringAt(1)->area()};
    std::sort(areas.begin(), areas.end());
    EXPECT_NEAR(areas[0], -9.0, 1e-12);
    EXPECT_NEAR(areas[1], 100.0, 1e-12);
    std::vector<const ZyGeCurve2d*> adopted;
    for (const auto& ring : profile->rings()) {
        EXPECT_TRUE(ring->isContinuous());
        for (KalGeSegmentIterator iterator(*ring); !iterator.done(); iterator.next()) {
            adopted.push_back(iterator.item()->curvePtr());
        }
    }
    // Equal sorted addresses prove that the curve objects themselves were taken over, including
    // those that ran backwards, and that none was copied, lost or used twice.
    std::sort(given.begin(), given.end());
    std::sort(adopted.begin(), adopted.end());
    EXPECT_EQ(adopted, given);

    // An open set is refused and stays with the caller.
    std::vector<std::unique_ptr<ZyGeCurve2d>> open;
    open.push_back(std::make_unique<ZyGeLineSeg2d>(ZyGePoint2d(0, 0), ZyGePoint2d(1, 0)));
    open.push_back(std::make_unique<ZyGeLineSeg2d>(ZyGePoint2d(1, 0), ZyGePoint2d(1, 1)));
    EXPECT_EQ(KalGeProfile::createFromCurves(open), nullptr);
    // On refusal the vector keeps both entries, and the first still owns its curve, so the caller
    // can go on using them.
    ASSERT_EQ(open.size(), 2u);
    EXPECT_NE(open[0], nullptr);
}

TEST(KalGeProfileMakers, StandardShapesAreCounterClockwiseWithTheirAreas)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*make)(KalGeProfile&);
        double area;
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {
        {"rectangle", [](KalGeProfile& p) { p.createRectangle(4.0, 2.0, 0.3, ZyGePoint2d(1.0, 1.0)); }, 8.0},
        {"circle", [](KalGeProfile& p) { p.createCircle(2.0); }, 4.0 * pi},
        {"semicircle", [](KalGeProfile& p) { p.createSemiCircle(2.0, 0.5); }, 2.0 * pi},
        {"quarter", [](KalGeProfile& p) { p.createQuarterCircle(2.0, 1.0); }, pi},
        {"semicircular ring", [](KalGeProfile& p) { p.createSemiCircularRing(3.0, 2.0); }, (16.0 - 4.0) * pi / 2.0},
        {"quarter ring", [](KalGeProfile& p) { p.createQuarterCircularRing(3.0, 2.0, 2.0); }, (16.0 - 4.0) * pi / 4.0},
    };
    // The expected areas of the ring shapes show that the first two arguments are the mean radius
    // and the width: 3 and 2 give the radii 4 and 2, hence 16 - 4 in the table.
    for (const Case& test : cases) {
        KalGeProfile profile;
        test.make(profile);
        ASSERT_EQ(profile.count(), 1) << test.name;
        EXPECT_NEAR(profile.area(), test.area, 1e-12) << test.name;
        EXPECT_TRUE(profile.ringAt(0)->isContinuous()) << test.name;
        EXPECT_TRUE(profile.isValidProfile()) << test.name;
    }
    KalGeProfile clockwise;
    clockwise.createCircle(1.0, ZyGePoint2d::kOrigin, true);
    EXPECT_NEAR(clockwise.area(), -pi, 1e-12);
    // A circle is stored as two half arcs, not as one closed segment.
    EXPECT_EQ(clockwise.ringAt(0)->count(), 2);
}

TEST(KalGeProfileMakers, SetExtentMeetsTheBoxUnderUnequalFactors)
{
    // A circle stretched into ellipses of every shape: the box is met within a thousandth of the larger size,
    // and so is the ellipse itself between the probes.
    struct Case {
        double width;
        double height;
    };
    for (const Case c : {Case{4.0, 1.0}, Case{100.0, 1.0}, Case{1.0, 50.0}}) {
        KalGeProfile profile;
        profile.createCircle(1.0, ZyGePoint2d(5.0, 5.0));
        // The circle starts about (5, 5), but the result is expected with its lower left corner at
        // the origin, so the call also moves the profile.
        ASSERT_EQ(profile.setExtent(c.width, c.height), Hosk::eOk);
        const double width = c.width;
        // The tolerance follows the larger side: for 100 by 1 it is 0.1, for 4 by 1 it is 0.004.
        const double tolerance = 1e-3 * std::max(width, c.height);
        EXPECT_NEAR(profile.left(), 0.0, tolerance) << c.width;
        EXPECT_NEAR(profile.bottom(), 0.0, tolerance) << c.width;
        EXPECT_NEAR(profile.right(), width, tolerance) << c.width;
        EXPECT_NEAR(profile.top(), c.height, tolerance) << c.width;
        // Semi-axes a and b about (a, b): every sampled point lies on the ellipse, judged along its normal.
        const double a = width / 2;
        const double b = c.height / 2;
        EXPECT_NEAR(profile.area(), std::numbers::pi * a * b, 4 * tolerance * std::max(a, b)) << c.width;
        for (KalGeSegmentIterator iterator(*profile.ringAt(0)); !iterator.done(); iterator.next()) {
            ZyGePoint2dArray points;
            iterator.item()->curvePtr()->getSamplePoints(9, points);
            for (int index = 0; index < points.length(); ++index) {
                const double u = (points[index].x - a) / a;
                const double v = (points[index].y - b) / b;
                // Half the length of the gradient of u * u + v * v. Dividing the error of the
                // ellipse equation by the full gradient gives the distance to the curve to first
                // order. With a = 2 and b = 0.5, the point (4.01, 0.5) has u = 1.005 and v = 0:
                // the error 0.010025 over 2 * 0.5025 is about 0.01, the true distance.
                const double gradient = std::hypot(u / a, v / b);
                EXPECT_LE(std::abs(u * u + v * v - 1.0) / (2 * gradient), tolerance) << c.width << " " << index;
            }
        }
    }
    // A size that is not positive is refused, and the profile stays.
    KalGeProfile circle;
    circle.createCircle(1.0, ZyGePoint2d(5.0, 5.0));
    // Infinity is refused as well, and each bad value is tried as width and as height, so both
    // arguments are checked.
    for (const double bad : {0.0, -3.0, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(circle.setExtent(bad, 2.0), Hosk::eInvalidInput);
        EXPECT_EQ(circle.setExtent(2.0, bad), Hosk::eInvalidInput);
    }
    // The left side is still 5 - 1 = 4: no refused call moved or scaled the circle.
    EXPECT_DOUBLE_EQ(circle.left(), 4.0);
}

TEST(KalGeProfileMakers, SegmentPositionsConvertBetweenDirectionsAndMirror)
{
    KalGeProfile profile = rectangle(0.0, 0.0, 2.0, 1.0);
    profile.ringAt(0)->calculateSegmentPositions(KalGeProfileEnum::kExtrudeX);
    // Bottom, right, top, left edges in ring order.
    const std::int32_t forX[] = {7, 3, 6, 2};
    const std::int32_t forZ[] = {2, 5, 3, 4};
    const std::int32_t mirrored[] = {3, 4, 2, 5};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(profile.ringAt(0)->segmentAt(index)->position(), forX[index]);
    }
    // Each edge keeps its place and only its number is translated: the bottom goes from 7 to 2,
    // the right from 3 to 5, the top from 6 to 3 and the left from 2 to 4.
    profile.modifySegmentPositions(KalGeProfileEnum::kExtrudeX, KalGeProfileEnum::kExtrudeZ);
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(profile.ringAt(0)->segmentAt(index)->position(), forZ[index]);
    }
    // Mirroring swaps 2 with 3 and 4 with 5, so each edge now carries the number that the opposite
    // edge had.
    profile.mirrorSegmentPositions();
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(profile.ringAt(0)->segmentAt(index)->position(), mirrored[index]);
    }
}

namespace {

// The arc segments of a profile, in ring order.
std::vector<const ZyGeCircArc2d*> arcsOf(const KalGeCompCurve2d& ring)
{
    std::vector<const ZyGeCircArc2d*> arcs;
    for (KalGeSegmentIterator iterator(ring); !iterator.done(); iterator.next()) {
        if (iterator.item()->isArc()) {
            // The cast relies on the isArc check above. The pointers still belong to the ring and
            // are valid only while it lives unchanged.
            arcs.push_back(static_cast<const ZyGeCircArc2d*>(iterator.item()->curvePtr()));
        }
    }
    return arcs;
}

// Passes when the arc differs from its source in nothing but the given radius: same centre,
// direction of travel, reference direction and angles.
void expectOnSourceCarrier(const ZyGeCircArc2d& arc, const ZyGeCircArc2d& source, double radius)
{
    // With a zero tolerance the centre has to be carried over exactly; one recomputed from points
    // on the arc could be off in the last digits.
    EXPECT_TRUE(arc.center().isEqualTo(source.center(), ZyGeTol(0.0, 0.0)));
    EXPECT_DOUBLE_EQ(arc.radius(), radius);
    EXPECT_EQ(arc.isClockWise(), source.isClockWise());
    // A cross product near 0 also allows the opposite direction, so the dot product below has to
    // be positive. Only the direction is compared, not the length of the vector.
    EXPECT_NEAR(arc.refVec().normal().crossProduct(source.refVec().normal()), 0.0, 1e-15);
    EXPECT_GT(arc.refVec().dotProduct(source.refVec()), 0.0);
    EXPECT_NEAR(arc.startAng(), source.startAng(), 1e-12);
    EXPECT_NEAR(arc.endAng(), source.endAng(), 1e-12);
}

} // namespace

TEST(KalGeProfileOffset, OffsetsAndRepairsKeepTheSourceArcsCarrier)
{
    constexpr double kPi = std::numbers::pi;
    // A stadium whose end arcs carry unusual reference vectors and parameters: tangent to the sides, so that
    // offsets meet without trimming and each arc keeps its whole stretch.
    const ZyGeCircArc2d right(ZyGePoint2d(10, 5), 5.0, -kPi / 2, kPi / 2, ZyGeVector2d(3, 0));
    // Angle 0 points up here, so the arc runs from (0, 10) through (-5, 5) to (0, 0). Angles
    // rebuilt from the x axis would start at pi / 2 and fail the comparison.
    const ZyGeCircArc2d left(ZyGePoint2d(0, 5), 5.0, 0.0, kPi, ZyGeVector2d(0, 0.5));
    const ZyGeLineSeg2d bottom(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    const ZyGeLineSeg2d top(ZyGePoint2d(10, 10), ZyGePoint2d(0, 10));
    KalGeProfile stadium;
    auto ring = std::make_unique<KalGeRing>();
    ASSERT_EQ(ring->addSegmentsFrom(std::vector<const ZyGeCurve2d*>{&bottom, &right, &top, &left}), Hosk::eOk);
    static_cast<void>(stadium.addRing(ring));

    std::unique_ptr<KalGeProfile> grown = stadium.offsetUniform(1.0);
    ASSERT_NE(grown, nullptr);
    ASSERT_EQ(grown->count(), 1);
    std::vector<const ZyGeCircArc2d*> arcs = arcsOf(*grown->ringAt(0));
    ASSERT_EQ(arcs.size(), 2u);
    // The offset ring may start at any segment, so the right arc is recognised by its centre and
    // the other one is taken as the left.
    const ZyGeCircArc2d& grownRight = arcs[0]->center().isEqualTo(right.center()) ? *arcs[0] : *arcs[1];
    const ZyGeCircArc2d& grownLeft = &grownRight == arcs[0] ? *arcs[1] : *arcs[0];
    expectOnSourceCarrier(grownRight, right, 6.0);
    expectOnSourceCarrier(grownLeft, left, 6.0);

    std::vector<std::unique_ptr<KalGeRing>> rings;
    // The sides move in by 1 and the arcs by 2, which leaves arcs of radius 3. They end at y = 2
    // and y = 8 while the sides lie at y = 1 and y = 9, so the ends no longer meet, and the arcs
    // must still keep their angles.
    ASSERT_EQ(stadium.ringAt(0)->offsetNonuniform({-1.0, -2.0, -1.0, -2.0}, rings), Hosk::eOk);
    ASSERT_EQ(rings.size(), 1u);
    arcs = arcsOf(*rings[0]);
    ASSERT_EQ(arcs.size(), 2u);
    for (const ZyGeCircArc2d* arc : arcs) {
        expectOnSourceCarrier(*arc, arc->center().isEqualTo(right.center()) ? right : left, 3.0);
    }
}

TEST(KalGeRing, RemovingSelfIntersectionKeepsTheSourceArcsCarrier)
{
    constexpr double kPi = std::numbers::pi;
    // The figure eight that crosses itself at (1.5, 1.5), its right side a clockwise half circle about (6, 3)
    // from (6, 6) through (9, 3) to (6, 0), measured from the reference vector (0, 2).
    const ZyGeLineSeg2d diagonal(ZyGePoint2d(0, 0), ZyGePoint2d(6, 6));
    const ZyGeCircArc2d bulge(ZyGePoint2d(6, 3), 3.0, 0.0, kPi, ZyGeVector2d(0, 2), true);
    const ZyGeLineSeg2d back(ZyGePoint2d(6, 0), ZyGePoint2d(0, 2));
    const ZyGeLineSeg2d down(ZyGePoint2d(0, 2), ZyGePoint2d(0, 0));
    KalGeRing figureEight;
    // The order is that of travel: up the diagonal, round the arc, back across the diagonal and
    // down to the start.
    ASSERT_EQ(figureEight.addSegmentsFrom(std::vector<const ZyGeCurve2d*>{&diagonal, &bulge, &back, &down}), Hosk::eOk);
    // The crossing cuts off a small triangle (0, 0), (1.5, 1.5), (0, 2) with an area of 1.5. It is
    // dropped and the larger loop stays.
    ASSERT_EQ(figureEight.removeSelfIntersectSegments(), Hosk::eOk);
    EXPECT_FALSE(figureEight.isSelfIntersecting());
    // The large loop: 13.5 and the half disc of radius 3, clockwise.
    EXPECT_NEAR(figureEight.area(), -(13.5 + 4.5 * kPi), 1e-9);
    const std::vector<const ZyGeCircArc2d*> arcs = arcsOf(figureEight);
    ASSERT_EQ(arcs.size(), 1u);
    // The crossing lies on the two straight lines, so the arc is not trimmed and has to keep its
    // radius of 3 and its full half turn.
    expectOnSourceCarrier(*arcs[0], bulge, 3.0);
}
