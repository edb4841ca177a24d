// Seeded random intersections on a coarse grid, where touching and tangency are the rule, turned to random
// angles far from the origin, against exact integer oracles worked on the grid.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "ZyGeCircArc2d.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"

namespace {

// Compares the number of intersections found between segments, lines, circles and arcs with
// answers worked out on a small integer grid. Each trial draws a Placement and some GridPoints,
// decides the expected result from the grid values, then maps the same shapes into the plane and
// intersects them there. The placement only turns, shifts and scales evenly, so contacts and
// tangencies survive it and the grid answer still applies. Each test but the plain segment one
// counts tangencies or end contacts, while that one counts meetings, and a final minimum proves
// the interesting cases really came up.
constexpr unsigned kSeed = 7;
constexpr int kCases = 4000;
constexpr int kGrid = 4;

// Whole coordinates keep the sign tests exact. With values from 0 to 4 the products stay in the
// hundreds at most, far from overflow.
struct GridPoint {
    std::int64_t x;
    std::int64_t y;
};

// Twice the signed area of the triangle o, a, b: positive when b lies left of the way from o to a,
// zero when the three are in line. For (0,0), (4,0), (0,4) it gives 16.
std::int64_t cross(GridPoint o, GridPoint a, GridPoint b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool onSegment(GridPoint a, GridPoint b, GridPoint p)
{
    // Being in line is not enough: (3,3) is in line with (0,0) and (2,2) but beyond the end, and
    // the range test rejects it. Both axes are tested because on an upright or level segment one
    // of them says nothing.
    return cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Whether two non-parallel segments share a point, by orientation signs.
bool segmentsMeet(GridPoint a, GridPoint b, GridPoint c, GridPoint d)
{
    // The first pair tells on which sides of c-d the points a and b lie, the second pair the
    // reverse. For a (0,0), b (4,4), c (0,4), d (4,0) they are -16, 16, 16 and -16: opposite signs
    // in both pairs, a proper crossing.
    const std::int64_t d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // A zero sign means an end lies on the other line, which the strict test above leaves out.
    // Contacts at an end are found here.
    return onSegment(c, d, a) || onSegment(c, d, b) || onSegment(a, b, c) || onSegment(a, b, d);
}

// Carries grid points into the plane by one fixed random map. It contains no mirror, and the arc
// test depends on that: a mirror would make the placed arc sweep the opposite way from the
// quarters the oracle counts.
class Placement {
public:
    explicit Placement(std::mt19937& random)
    {
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        mMap = ZyGeMatrix2d::translation(ZyGeVector2d(1e6 * (unit(random) - 0.5), 1e6 * (unit(random) - 0.5))) *
               ZyGeMatrix2d::rotation(2 * std::numbers::pi * unit(random)) * ZyGeMatrix2d::scaling(250.0);
    }
    ZyGePoint2d operator()(GridPoint p) const
    {
        ZyGePoint2d result(static_cast<double>(p.x), static_cast<double>(p.y));
        return result.transformBy(mMap);
    }
    // Radii must be multiplied by this, since only points go through the map.
    double scale() const { return mMap.scale(); }

private:
    ZyGeMatrix2d mMap;
};

GridPoint randomPoint(std::mt19937& random)
{
    // Both limits are included, so there are just 25 possible points, and shared ends, points in
    // line and tangencies come up often.
    std::uniform_int_distribution<int> coordinate(0, kGrid);
    return {coordinate(random), coordinate(random)};
}

TEST(GeIntersectFuzz, SegmentsMeetExactlyWhenTheGridSaysSo)
{
    std::mt19937 random(kSeed);
    int meetings = 0;
    for (int trial = 0; trial < kCases; ++trial) {
        const Placement place(random);
        const GridPoint a = randomPoint(random), b = randomPoint(random), c = randomPoint(random),
                        d = randomPoint(random);
        // Coinciding ends give no direction, and the orientation signs would all be zero for that
        // segment.
        if ((a.x == b.x && a.y == b.y) || (c.x == d.x && c.y == d.y))
            continue;
        // Parallel segments are expected not to meet even when they overlap: (0,0)-(2,0) and
        // (1,0)-(3,0) share a stretch but no single point. This also keeps the precondition of
        // segmentsMeet.
        const bool parallel = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x) == 0;
        const bool expected = !parallel && segmentsMeet(a, b, c, d);
        ZyGePoint2d point;
        const bool found = ZyGeLineSeg2d(place(a), place(b)).intersectWith(ZyGeLineSeg2d(place(c), place(d)), point);
        ASSERT_EQ(found, expected) << trial;
        if (found) {
            ++meetings;
            EXPECT_LT(ZyGeLineSeg2d(place(a), place(b)).distanceTo(point), 1e-7) << trial;
            EXPECT_LT(ZyGeLineSeg2d(place(c), place(d)).distanceTo(point), 1e-7) << trial;
        }
    }
    // Without this minimum of 400 the test could pass while hardly ever comparing a real meeting.
    EXPECT_GT(meetings, kCases / 10);
}

TEST(GeIntersectFuzz, LinesMeetCirclesAsOftenAsTheGridSays)
{
    std::mt19937 random(kSeed + 1);
    std::uniform_int_distribution<int> radiusPick(1, 2);
    int tangents = 0;
    for (int trial = 0; trial < kCases; ++trial) {
        const Placement place(random);
        const GridPoint centre = randomPoint(random);
        const GridPoint a = randomPoint(random), b = randomPoint(random);
        if (a.x == b.x && a.y == b.y)
            continue;
        const std::int64_t radius = radiusPick(random);
        // Distance from the centre to the line squared is cross^2 / length^2; compare with radius^2.
        const std::int64_t side = cross(a, b, centre);
        const std::int64_t lengthSquared = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
        const std::int64_t lhs = side * side;
        const std::int64_t rhs = radius * radius * lengthSquared;
        // Multiplying by the squared length avoids a division and keeps equality exact. With
        // centre (2,1) and the line from (0,0) to (4,0), side is 4 and lhs 16; radius 1 gives rhs
        // 16, a tangent, and radius 2 gives 64, two crossings.
        const int expected = lhs > rhs ? 0 : (lhs == rhs ? 1 : 2);
        tangents += expected == 1;
        const ZyGeCircArc2d circle(place(centre), radius * place.scale());
        int count = 0;
        ZyGePoint2d first, second;
        circle.intersectWith(ZyGeLine2d(place(a), place(b)), count, first, second);
        ASSERT_EQ(count, expected) << trial;
        // In order along the line.
        if (count == 2) {
            const ZyGeLine2d line(place(a), place(b));
            EXPECT_LT(line.paramOf(first), line.paramOf(second));
        }
    }
    EXPECT_GT(tangents, kCases / 50);
}

TEST(GeIntersectFuzz, CirclesMeetAsOftenAsTheGridSays)
{
    std::mt19937 random(kSeed + 2);
    std::uniform_int_distribution<int> radiusPick(1, 3);
    int tangents = 0;
    for (int trial = 0; trial < kCases; ++trial) {
        const Placement place(random);
        const GridPoint first = randomPoint(random), second = randomPoint(random);
        const std::int64_t r1 = radiusPick(random), r2 = radiusPick(random);
        const std::int64_t dx = second.x - first.x, dy = second.y - first.y;
        const std::int64_t distanceSquared = dx * dx + dy * dy;
        // Squared centre distances at which the circles touch from outside and from inside. Radii
        // 3 and 1 give 16 and 4, so centres 4 or 2 apart touch once and centres 3 apart cross
        // twice.
        const std::int64_t outer = (r1 + r2) * (r1 + r2), inner = (r1 - r2) * (r1 - r2);
        int expected = 2;
        // Shared centres must be caught first. With equal radii the inner limit is 0, and
        // coinciding circles would otherwise count as touching once.
        if (distanceSquared == 0 || distanceSquared > outer || distanceSquared < inner)
            expected = 0;
        else if (distanceSquared == outer || distanceSquared == inner)
            expected = 1;
        tangents += expected == 1;
        const ZyGeCircArc2d a(place(first), r1 * place.scale());
        const ZyGeCircArc2d b(place(second), r2 * place.scale());
        int count = 0;
        ZyGePoint2d p, q;
        a.intersectWith(b, count, p, q);
        ASSERT_EQ(count, expected) << trial;
    }
    EXPECT_GT(tangents, kCases / 50);
}

// The points where a segment meets a quarter-aligned arc, worked in grid coordinates: the crossings of the
// full circle (tangency decided exactly in integers), kept when they lie within both bounds. Crossings at a
// bound are grid points, every other one lies well clear of it, so a small slack decides exactly.
int arcSegmentOracle(GridPoint centre, std::int64_t radius, int startQuarter, int quarters, GridPoint a, GridPoint b)
{
    constexpr double kSlack = 1e-9;
    const std::int64_t side = cross(a, b, centre);
    const std::int64_t lengthSquared = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    const std::int64_t lhs = side * side, rhs = radius * radius * lengthSquared;
    if (lhs > rhs)
        return 0;
    const double length = std::sqrt(static_cast<double>(lengthSquared));
    const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    const double along = ((centre.x - a.x) * ux + (centre.y - a.y) * uy);
    // Half the chord cut from the line. For centre (2,1), radius 2 and the segment (0,0)-(4,0) it
    // is sqrt(48) / 4, about 1.732, so the crossings lie at 0.268 and 3.732 along the segment.
    const double half = lhs == rhs ? 0.0 : std::sqrt(static_cast<double>(rhs - lhs)) / length;
    int count = 0;
    // A tangent yields one candidate; two equal ones would count the same contact twice.
    for (double t : lhs == rhs ? std::vector<double>{along} : std::vector<double>{along - half, along + half}) {
        if (t < -kSlack || t > length + kSlack)
            continue;
        const double x = a.x + ux * t - centre.x, y = a.y + uy * t - centre.y;
        double angle = std::atan2(y, x);
        const double start = startQuarter * std::numbers::pi / 2;
        // atan2 answers from -pi to pi, so the angle is raised by whole turns until it reaches the
        // start. The slack keeps a crossing at the start, rounded a hair below it, from being
        // pushed a full turn too far and lost.
        while (angle < start - kSlack)
            angle += 2 * std::numbers::pi;
        if (angle <= start + quarters * std::numbers::pi / 2 + kSlack)
            ++count;
    }
    return count;
}

TEST(GeIntersectFuzz, SegmentsMeetArcsWithTheirEndContacts)
{
    std::mt19937 random(kSeed + 3);
    // Spans stop at three quarters, so an arc never closes and its two ends are distinct. With
    // whole radii and quarter angles both ends have whole grid coordinates, which makes segments
    // through them common.
    std::uniform_int_distribution<int> radiusPick(1, 2), quarterPick(0, 3), spanPick(1, 3);
    int endContacts = 0;
    for (int trial = 0; trial < kCases; ++trial) {
        const Placement place(random);
        const GridPoint centre = randomPoint(random), a = randomPoint(random), b = randomPoint(random);
        if (a.x == b.x && a.y == b.y)
            continue;
        const std::int64_t radius = radiusPick(random);
        const int startQuarter = quarterPick(random), quarters = spanPick(random);
        const int expected = arcSegmentOracle(centre, radius, startQuarter, quarters, a, b);
        // The arc in placed coordinates: the placement turns by some angle, which the reference vector carries.
        const ZyGePoint2d placedCentre = place(centre);
        // The image of one grid step along +x. Measuring the arc's angles from it lets the quarter
        // angles stay as they were on the grid.
        const ZyGeVector2d reference = place({centre.x + 1, centre.y}) - placedCentre;
        const ZyGeCircArc2d arc(placedCentre, radius * place.scale(), startQuarter * std::numbers::pi / 2,
                                (startQuarter + quarters) * std::numbers::pi / 2, reference);
        int count = 0;
        ZyGePoint2d first, second;
        arc.intersectWith(ZyGeLineSeg2d(place(a), place(b)), count, first, second);
        ASSERT_EQ(count, expected) << trial;
        for (int index = 0; index < count; ++index) {
            // With a count of 1 only the first point is looked at.
            const ZyGePoint2d& point = index == 0 ? first : second;
            endContacts += point.distanceTo(arc.startPoint()) < 1e-6 || point.distanceTo(arc.endPoint()) < 1e-6;
        }
    }
    EXPECT_GT(endContacts, kCases / 100);
}

} // namespace
