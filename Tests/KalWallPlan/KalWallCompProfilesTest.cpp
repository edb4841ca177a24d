// Cleaning and testing edited component outlines: joins, fold-backs, endcap runs, markers of unmarked runs,
// the override outline test, touching intersections and profile equality.
#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"

#include "ZyGeContext.h"

#include <gtest/gtest.h>

namespace {

using Utils = KalWallModifierUtils;

// A profile of one ring through the points; markers[i] marks the segment that starts at point i (-1 leaves it
// unmarked).
std::unique_ptr<KalGeProfile> ringProfile(std::vector<ZyGePoint2d> points, std::vector<std::int32_t> markers)
{
    auto ring = std::make_unique<KalGeRing>();
    for (std::size_t index = 0; index < points.size(); ++index) {
        // The modulo joins the last point back to the first, so the ring closes by itself. There
        // are as many segments as points, and the marker list must be at least that long.
        auto segment = std::make_unique<KalGeCompSegment>(points[index], points[(index + 1) % points.size()]);
        segment->setGsMarker(markers[index]);
        ring->insertSegmentAt(ring->count(), std::move(segment));
    }
    auto profile = std::make_unique<KalGeProfile>();
    EXPECT_EQ(profile->addRing(ring), Hosk::eOk);
    return profile;
}

std::int32_t markerAt(const KalGeProfile& profile, int index)
{
    // Looks at the first ring only, and needs segments of type KalGeCompSegment, as ringProfile
    // makes them.
    return KalGeCompSegment::cast(profile.ringAt(0)->segmentAt(index))->gsMarker();
}

KalGePolyline2d polyline(std::initializer_list<ZyGePoint2d> points)
{
    KalGePolyline2d result;
    ZyGePoint2dArray vertices;
    for (const ZyGePoint2d& point : points) {
        vertices.append(point);
    }
    EXPECT_EQ(result.addSegmentsFrom(vertices), Hosk::eOk);
    return result;
}

} // namespace

TEST(KalWallCompProfiles, JoinsCollinearNeighboursOfOneMarkerOnly)
{
    // The point (2, 0) lies in the middle of the bottom edge, so the first two segments are the
    // only collinear neighbours.
    const std::vector<ZyGePoint2d> square = {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}};
    struct Case {
        std::int32_t secondMarker;
        int segments;
    };
    // Two 1200 segments join, taking the count from 5 to 4. A 1200 beside a 1300 stays apart, and
    // so do two 1501 segments: equal markers are not enough for overrides.
    for (const Case& c : {Case{1200, 4}, Case{1300, 5}, Case{1501, 5}}) {
        // The first marker follows the second in the 1501 case, so that this pair is alike and
        // still must not join.
        auto profile = ringProfile(square, {c.secondMarker == 1501 ? 1501 : 1200, c.secondMarker, 1300, 1300, 1300});
        Utils::joinColinearSegmentsInWallCompProfile(profile.get());
        EXPECT_EQ(profile->ringAt(0)->count(), c.segments) << c.secondMarker;
        EXPECT_NEAR(profile->area(), 16.0, 1e-12);
    }
}

TEST(KalWallCompProfiles, RemovesPiecesThatFoldBack)
{
    // Out to x = 6 and back to 4: the longer piece keeps what the shorter one does not cancel.
    auto shorter = ringProfile({{0, 0}, {6, 0}, {4, 0}, {4, 4}, {0, 4}}, {1200, 1200, 1200, 1200, 1200});
    // The first segment is 6 long and the second runs 2 back over it, which leaves one segment of
    // 4 and four in the ring.
    Utils::joinOverlappingSegmentsInWallCompProfile(shorter.get());
    EXPECT_EQ(shorter->ringAt(0)->count(), 4);
    EXPECT_TRUE(shorter->ringAt(0)->segmentAt(0)->endPoint().isEqualTo(ZyGePoint2d(4, 0)));
    // A spike out and back by the same length vanishes entirely.
    auto spike = ringProfile({{0, 0}, {4, 0}, {6, 0}, {4, 0}, {4, 4}, {0, 4}}, {1200, 1200, 1200, 1200, 1200, 1200});
    // The segments from 4 to 6 and back cancel, so six segments become four and the area is that
    // of the plain square.
    Utils::joinOverlappingSegmentsInWallCompProfile(spike.get());
    EXPECT_EQ(spike->ringAt(0)->count(), 4);
    EXPECT_NEAR(spike->area(), 16.0, 1e-12);
}

TEST(KalWallCompProfiles, MergesRunsOfCleanupEndcapSegmentsEvenAroundACorner)
{
    auto profile = ringProfile({{0, 0}, {4, 0}, {4, 2}, {4, 4}, {0, 4}}, {1200, 1001, 2001, 1300, 1300});
    Utils::joinContinuousCleanupEndcapSegmentsInWallCompProfile(profile.get());
    ASSERT_EQ(profile->ringAt(0)->count(), 4);
    // Markers of different components do not stop the merge; of 1001 and 2001 the joined segment
    // carries 2001.
    EXPECT_EQ(markerAt(*profile, 1), 2001);
    // The cornered pair becomes one straight segment.
    auto cornered = ringProfile({{0, 0}, {4, 0}, {5, 2}, {4, 4}, {0, 4}}, {1200, 1101, 1101, 1300, 1300});
    // The points (4, 0), (5, 2), (4, 4) enclose a triangle of area 2 outside the square. Replacing
    // the pair by a straight segment brings the area from 18 down to 16.
    Utils::joinContinuousCleanupEndcapSegmentsInWallCompProfile(cornered.get());
    ASSERT_EQ(cornered->ringAt(0)->count(), 4);
    EXPECT_TRUE(cornered->ringAt(0)->segmentAt(1)->isLine());
    EXPECT_NEAR(cornered->area(), 16.0, 1e-12);
}

TEST(KalWallCompProfiles, MarksRunsOfUnmarkedSegmentsFromTheirNeighboursOrTheReference)
{
    // The unmarked segment has 1300 on both sides, so its marker is settled without a reference
    // profile.
    auto between = ringProfile({{0, 0}, {4, 0}, {4, 2}, {4, 4}, {0, 4}}, {1200, 1300, -1, 1300, 1000});
    EXPECT_TRUE(Utils::setGSMarkerForUninitializedSegmentsInWallCompProfile(between.get(), nullptr));
    EXPECT_EQ(markerAt(*between, 2), 1300);

    // Between a plain and a start endcap segment the reference's left override marker is taken.
    const auto reference = ringProfile({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {1200, 1603, 1300, 1000});
    // Here the neighbours are 0 and 1001, which do not settle the marker, so it comes from the
    // reference: 1603.
    auto plainToCap = ringProfile({{0, 0}, {4, 0}, {4, 2}, {4, 4}, {0, 4}}, {0, -1, 1001, 1300, 1300});
    EXPECT_TRUE(Utils::setGSMarkerForUninitializedSegmentsInWallCompProfile(plainToCap.get(), reference.get()));
    EXPECT_EQ(markerAt(*plainToCap, 1), 1603);
    // The same ring without a reference cannot be resolved, and the call reports false.
    auto noReference = ringProfile({{0, 0}, {4, 0}, {4, 2}, {4, 4}, {0, 4}}, {0, -1, 1001, 1300, 1300});
    EXPECT_FALSE(Utils::setGSMarkerForUninitializedSegmentsInWallCompProfile(noReference.get(), nullptr));

    // The first ring alone could be filled in, with 1300 on both sides of the gap. The second ring
    // is what makes the call refuse the profile.
    auto twoRings = ringProfile({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {1200, 1300, -1, 1300});
    twoRings->addRingsFrom(*ringProfile({{10, 0}, {14, 0}, {14, 4}}, {1200, 1200, 1200}));
    EXPECT_FALSE(Utils::setGSMarkerForUninitializedSegmentsInWallCompProfile(twoRings.get(), nullptr));
}

TEST(KalWallCompProfiles, AcceptsOnlyCounterClockwiseMarkedRingsWithAChangeOfMarker)
{
    // The accepted ring runs counter-clockwise, has a marker on all four segments and changes
    // marker along the way. The cases below break these conditions: one marker throughout, zeros
    // throughout, clockwise order, and one unmarked segment.
    EXPECT_TRUE(Utils::isValidComponentOverrideProfile(
        ringProfile({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {1200, 1601, 1300, 1000}).get()));
    EXPECT_FALSE(Utils::isValidComponentOverrideProfile(
        ringProfile({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {1200, 1200, 1200, 1200}).get()));
    EXPECT_FALSE(
        Utils::isValidComponentOverrideProfile(ringProfile({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {0, 0, 0, 0}).get()));
    EXPECT_FALSE(Utils::isValidComponentOverrideProfile(
        ringProfile({{0, 0}, {0, 4}, {4, 4}, {4, 0}}, {1200, 1601, 1300, 1000}).get()));
    EXPECT_FALSE(Utils::isValidComponentOverrideProfile(
        ringProfile({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {1200, 1601, 1300, -1}).get()));

    // Plain segments become marked copies, still unmarked.
    auto plain = std::make_unique<KalGeProfile>();
    plain->createRectangle(2.0, 2.0);
    ASSERT_EQ(Utils::convertKalGeSegment2dToKalGeCompSegInProfile(plain.get()), Hosk::eOk);
    const auto* converted = KalGeCompSegment::cast(plain->ringAt(0)->segmentAt(0));
    // Stops the test before the marker is read through a null pointer, should the segment not have
    // been converted.
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->gsMarker(), KalGeCompSegment::kNoMarker);
    EXPECT_NEAR(plain->area(), 4.0, 1e-12);
}

TEST(KalWallCompProfiles, FindsTouchingEndsOnceAndTellsCrossingsFromTouches)
{
    // The corner (2, 0) belongs to both segments of the hook, so a search segment by segment meets
    // it twice.
    const KalGePolyline2d hook = polyline({{0, 0}, {2, 0}, {2, 2}});
    const KalGePolyline2d touching = polyline({{2, 0}, {4, 0}});
    ZyGePoint2dArray points;
    std::vector<int> firstSegments;
    std::vector<int> secondSegments;
    ZyGeDoubleArray firstParams;
    ZyGeDoubleArray secondParams;
    // The output arrays run in parallel: one index gives the point, the segment on both curves and
    // the parameter on both.
    ASSERT_TRUE(
        Utils::intersectCompCurves(&hook, &touching, points, firstSegments, firstParams, secondSegments, secondParams));
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(ZyGePoint2d(2, 0)));
    EXPECT_EQ(secondSegments[0], 0);

    const KalGePolyline2d line = polyline({{0, 0}, {10, 0}});
    const KalGePolyline2d across = polyline({{5, -5}, {5, 5}});
    const KalGePolyline2d endingOn = polyline({{5, -5}, {5, 0}});
    // The second curve passes from y = -5 to y = 5 and so changes sides at the point. The one that
    // stops at y = 0 only touches the line.
    EXPECT_TRUE(Utils::isCrossIntersectionPoint(ZyGePoint2d(5, 0), &line, &across));
    EXPECT_FALSE(Utils::isCrossIntersectionPoint(ZyGePoint2d(5, 0), &line, &endingOn));
    // This point is 5e-5 from the start of the line and almost 5 away from the other curve, so it
    // is no crossing.
    EXPECT_FALSE(Utils::isCrossIntersectionPoint(ZyGePoint2d(5e-5, 0), &line, &across));
}

TEST(KalWallCompProfiles, ComparesProfilesWhereverTheirRingsStart)
{
    const auto square = ringProfile({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {1200, 1100, 1300, 1000});
    // The same ring begun at its third corner, with the markers moved along with their segments.
    const auto turned = ringProfile({{4, 4}, {0, 4}, {0, 0}, {4, 0}}, {1300, 1000, 1200, 1100});
    // Differs from the turned ring in the last marker alone, 1101 instead of 1100, so matching
    // points do not suffice.
    const auto remarked = ringProfile({{4, 4}, {0, 4}, {0, 0}, {4, 0}}, {1300, 1000, 1200, 1101});
    EXPECT_TRUE(Utils::isTwoProfilesEqual(square.get(), turned.get()));
    EXPECT_FALSE(Utils::isTwoProfilesEqual(square.get(), remarked.get()));
    EXPECT_FALSE(Utils::isTwoProfilesEqual(square.get(), nullptr));
}
