// Finding the enclosed areas of loose segments, with gap bridging.
#include "KalGeAreaFinder.h"
#include "KernelFixtures.h"

#include <gtest/gtest.h>

using namespace KernelFixtures;

namespace {

// Feeds loose curves to findAllAreas and compares the regions it returns with areas worked out by
// hand. Rings become a flat list of segments, in which the curves of one ring share an object
// number and a piece's source is its index in that list. The cases cover nested faces, gaps inside
// one object and between two, and cancelling. The expected lists also fix the order of the
// results: the outline first, then the faces within it.
KalGeKernel::Vector<AreaSegment> segmentsOf(const KalGeKernel::Vector<Ring>& rings, int firstObject = 0)
{
    KalGeKernel::Vector<AreaSegment> segments;
    int object = firstObject;
    for (const Ring& ring : rings) {
        for (const Curve& curve : ring)
            segments.push_back({curve, object});
        ++object;
    }
    return segments;
}

// Rounds to six decimals so that a turned and moved placement can still be compared by exact
// equality; the order of the entries is kept.
KalGeKernel::Vector<double> areasOf(const KalGeKernel::Vector<Region>& entries)
{
    KalGeKernel::Vector<double> areas;
    for (const Region& entry : entries)
        areas.push_back(std::round(area(entry) * 1e6) / 1e6);
    return areas;
}

TEST(AreaFinderChecks, SquareCutByALineWithAnIsland)
{
    for (const Placement& placement : {Placement{}, Placement{0.6, {12345.6, -7890.1}}}) {
        KalGeKernel::Vector<AreaSegment> segments = segmentsOf({placement.apply(box(0, 0, 10, 10))});
        // The line overshoots the square by 1 at both ends, and these tails add to no area. It
        // becomes segment 4, after the square's 0 to 3.
        segments.push_back({placement.apply(Curve::line({4, -1}, {4, 11})), 1});
        for (const AreaSegment& segment : segmentsOf({placement.apply(box(6, 6, 7, 7))}, 2))
            segments.push_back(segment);
        KalGeKernel::Vector<Region> entries;
        ASSERT_EQ(findAllAreas(segments, AreaSearch{}, entries), Hosk::eOk);
        // The outline is 100; the line at x = 4 leaves 40 on its left and 60 on its right, less 1
        // for the island, which is listed itself.
        EXPECT_EQ(areasOf(entries), (KalGeKernel::Vector<double>{100, 40, 59, 1}));
        // The left face: the square's bottom, the line, the square's top and left, all with their sources.
        KalGeKernel::Vector<int> leftSources;
        for (const Piece& piece : entries[1].rings[0])
            leftSources.push_back(piece.source.segment);
        EXPECT_EQ(leftSources, (KalGeKernel::Vector<int>{0, 4, 2, 3}));
        ASSERT_EQ(entries[2].rings.size(), 2u); // the right face has the island as its hole
        for (const Region& entry : entries)
            for (const PieceRing& ring : entry.rings)
                for (const Piece& piece : ring)
                    EXPECT_TRUE(piece.source.isValid());
    }
}

TEST(AreaFinderChecks, GapsCloseBetweenTheGapLimits)
{
    // The square's bottom has a gap of 0.5 in the middle.
    Ring open = box(0, 0, 10, 10);
    open[0] = Curve::line({0, 0}, {4.75, 0});
    open.push_back(Curve::line({5.25, 0}, {10, 0}));
    KalGeKernel::Vector<Region> entries;
    AreaSearch search;
    ASSERT_EQ(findAllAreas(segmentsOf({open}), search, entries), Hosk::eOk);
    EXPECT_TRUE(entries.empty());
    // The 0.5 gap now lies within the limit, so the outline and the single face both measure 100.
    search.maximumGap = 1.0;
    ASSERT_EQ(findAllAreas(segmentsOf({open}), search, entries), Hosk::eOk);
    EXPECT_EQ(areasOf(entries), (KalGeKernel::Vector<double>{100, 100}));
    // maximumGap is still 1.0, but 0.5 falls below the new minimum. The empty result also shows
    // that the call discards the two earlier entries.
    search.minimumGap = 0.6;
    ASSERT_EQ(findAllAreas(segmentsOf({open}), search, entries), Hosk::eOk);
    EXPECT_TRUE(entries.empty());
}

TEST(AreaFinderChecks, ObjectsApartAreBridgedAtBothEndsOfFacingEdges)
{
    // Two walls 0.2 apart, closed at both ends by segments of a third object that stop short of the second.
    KalGeKernel::Vector<AreaSegment> segments{{Curve::line({0, 0}, {10, 0}), 0},
                                              {Curve::line({10, 0.2}, {0, 0.2}), 1},
                                              {Curve::line({0, 0}, {0, 0.1}), 0},
                                              {Curve::line({10, 0}, {10, 0.1}), 0}};
    AreaSearch search;
    search.maximumGap = 0.5;
    KalGeKernel::Vector<Region> entries;
    ASSERT_EQ(findAllAreas(segments, search, entries), Hosk::eOk);
    ASSERT_EQ(entries.size(), 2u);
    // The face between the walls is 10 by 0.2; the end segments leave gaps of 0.1, under the 0.5
    // limit.
    EXPECT_NEAR(area(entries[1]), 2.0, 1e-9);
}

TEST(AreaFinderChecks, CancelStops)
{
    AreaSearch search;
    // Returning false asks the search to stop, here from half way on.
    search.step = [](double progress) { return progress < 0.5; };
    KalGeKernel::Vector<Region> entries;
    EXPECT_EQ(findAllAreas(segmentsOf({box(0, 0, 1, 1)}), search, entries), Hosk::eCancelled);
    EXPECT_TRUE(entries.empty());
}

} // namespace
