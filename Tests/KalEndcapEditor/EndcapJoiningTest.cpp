#include "KalEndcapEditor/KalDbEndcapUtils.h"

#include "KalEndcapRings.h"
#include "KalPolylineThrough.h"

#include "ZyGeCircArc2d.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(EndcapJoining, JoinRunsAlongTheFirstToItsCrossingThenAlongTheSecond)
{
    // The neighbour's cap runs (0, 0) to (4, 0) and is walked from (4, 0); the new outline crosses it at (3, 0).
    auto before = polylineThrough({{0, 0}, {4, 0}});
    auto outline = polylineThrough({{3, -1}, {3, 1}, {5, 1}});
    ASSERT_EQ(KalDbEndcapUtils::jointPolylines(*before, *outline, true), Hosk::eOk);
    expectVertices(*outline, {{4, 0}, {3, 0}, {3, 1}, {5, 1}});

    // The same meeting seen from the other side: both are mirrored to work and the result turned back.
    auto after = polylineThrough({{4, 0}, {0, 0}});
    outline = polylineThrough({{5, -1}, {3, -1}, {3, 1}});
    ASSERT_EQ(KalDbEndcapUtils::jointPolylines(*after, *outline, false), Hosk::eOk);
    expectVertices(*outline, {{5, -1}, {3, -1}, {3, 0}, {4, 0}});

    // Without a crossing the result is the first alone, in working orientation.
    before = polylineThrough({{5, 5}, {6, 5}});
    outline = polylineThrough({{0, 0}, {0, 1}, {1, 3}});
    ASSERT_EQ(KalDbEndcapUtils::jointPolylines(*before, *outline, true), Hosk::eOk);
    expectVertices(*outline, {{6, 5}, {5, 5}});

    // A crossing at the start of the walked segment puts that segment back whole: the result is the second's
    // part after the point.
    before = polylineThrough({{4, 0}, {0, 0}});
    outline = polylineThrough({{-1, -1}, {1, 1}, {3, 1}});
    ASSERT_EQ(KalDbEndcapUtils::jointPolylines(*before, *outline, true), Hosk::eOk);
    expectVertices(*outline, {{0, 0}, {1, 1}, {3, 1}});

    // A closed first polyline is refused.
    auto closed = polylineThrough({{0, 0}, {1, 0}, {1, 1}, {0, 0}});
    outline = polylineThrough({{3, -1}, {3, 1}});
    EXPECT_EQ(KalDbEndcapUtils::jointPolylines(*closed, *outline, true), Hosk::eInvalidInput);
    expectVertices(*outline, {{3, -1}, {3, 1}});
}

TEST(EndcapJoining, ComplementSegmentExtendsOrTrims)
{
    auto polyline = polylineThrough({{0, 0}, {1, 0}, {2, 0}});
    KalDbEndcapUtils::addComplementSegment({-0.5, 0}, *polyline, true, true);
    expectVertices(*polyline, {{-0.5, 0}, {0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(polyline->firstSegment()->isMarked2());
    EXPECT_NEAR(polyline->firstSegment()->length(), 0.5, 1e-12);

    KalDbEndcapUtils::addComplementSegment({1.5, 0}, *polyline, true, true);
    expectVertices(*polyline, {{1.5, 0}, {2, 0}});
    KalDbEndcapUtils::addComplementSegment({2, 0.5}, *polyline, false, false);
    expectVertices(*polyline, {{1.5, 0}, {2, 0}, {2, 0.5}});
    EXPECT_FALSE(polyline->lastSegment()->isMarked2());
    // A point on the polyline's end trims nothing away.
    KalDbEndcapUtils::addComplementSegment({2, 0.5}, *polyline, false, true);
    expectVertices(*polyline, {{1.5, 0}, {2, 0}, {2, 0.5}});
}

TEST(EndcapJoining, PolylineMadeToStartAtAPoint)
{
    auto polyline = polylineThrough({{0, 0}, {1, 0}, {2, 0}});
    KalDbEndcapUtils::adjustThePolyline({1, 0}, *polyline);
    expectVertices(*polyline, {{1, 0}, {2, 0}});

    // A point on a later segment: the polyline is turned round and cut there.
    polyline = polylineThrough({{0, 0}, {1, 0}, {2, 0}});
    KalDbEndcapUtils::adjustThePolyline({1.5, 0}, *polyline);
    expectVertices(*polyline, {{1.5, 0}, {1, 0}, {0, 0}});

    // One segment ending at the point runs the other way.
    polyline = polylineThrough({{0, 0}, {3, 0}});
    KalDbEndcapUtils::adjustThePolyline({3, 0}, *polyline);
    expectVertices(*polyline, {{3, 0}, {0, 0}});

    // A point on a middle segment of an open chain is at neither end: the chain stays as it was.
    polyline = polylineThrough({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    KalDbEndcapUtils::adjustThePolyline({2.5, 0}, *polyline);
    expectVertices(*polyline, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
}

TEST(EndcapJoining, TurningInside)
{
    const KalGeSegment2d east({0, 0}, {1, 0});
    bool tangent = true;
    EXPECT_TRUE(KalDbEndcapUtils::isGoingInside(east, KalGeSegment2d({1, 0}, {1, 1}), {1, 0}, tangent));
    EXPECT_FALSE(tangent);
    EXPECT_FALSE(KalDbEndcapUtils::isGoingInside(east, KalGeSegment2d({1, 0}, {1, -1}), {1, 0}, tangent));
    EXPECT_FALSE(KalDbEndcapUtils::isGoingInside(east, KalGeSegment2d({1, 0}, {2, 0}), {1, 0}, tangent));
    EXPECT_TRUE(tangent);
    // A counter-clockwise arc leaving the line's end along it curves more than the line.
    const KalGeSegment2d arc(std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(1, 1), 1, -std::numbers::pi / 2, 0.0));
    EXPECT_TRUE(KalDbEndcapUtils::isGoingInside(east, arc, {1, 0}, tangent));
    EXPECT_FALSE(tangent);
}

TEST(EndcapJoining, AdjacentCapsOfOtherComponents)
{
    // Three components side by side across the wall's end at x = 10; the middle one's cap runs (10, 2)-(10, 4).
    const auto component = [](double from, double to) {
        return profileOf(markedRing({{0, from}, {10, from}, {10, to}, {0, to}}, {0, kEndCap, 0, 0}));
    };
    const auto lower = component(0, 2);
    const auto upper = component(4, 6);
    const auto apart = component(8, 9);
    const auto outline = polylineThrough({{10, 2}, {11, 3}, {10, 4}});
    KalGePolyline2d before;
    KalGePolyline2d after;
    before.insertSegmentAt(0, std::make_unique<KalGeSegment2d>(ZyGePoint2d(7, 7), ZyGePoint2d(8, 8)));
    KalDbEndcapUtils::getAdjacentPlines({upper.get(), apart.get(), nullptr, lower.get()}, *outline, false, true, before,
                                        after);
    expectVertices(before, {{10, 0}, {10, 2}});
    expectVertices(after, {{10, 4}, {10, 6}});
}
