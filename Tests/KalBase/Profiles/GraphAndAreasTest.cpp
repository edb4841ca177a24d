/*
 * Drives the planar segment graph, the area search and the profile helpers with small figures
 * whose counts, areas and joints can be worked out by hand. The graph takes ownership of the
 * segments added and splits them where they meet, so its count is one of pieces, not of segments
 * added. Indices into it hold only until pieces are removed. The first helper runs a whole
 * subtraction through the graph: add, drop overlaps, find faces, judge them. The later tests check
 * single steps, then the search that turns loose segments into profiles, and last the nesting,
 * inner point and comparison of profiles.
 */
#include "ProfileFixtures.h"

#include "Profiles/KalAttribute.h"
#include "Profiles/KalGeProfileInfo.h"
#include "Profiles/KalGeProfileUtils.h"
#include "Profiles/KalGeSegment2dGraph.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

using namespace ProfileFixtures;

namespace {

// The subtractive merge of wall outlines, done on the graph as the module does it: A's segments and B's
// reversed, marked copies; overlaps of A with B removed; A's segments inside B removed; the faces found and
// judged by where they lie.
std::vector<std::unique_ptr<KalGeRing>> subtractOnGraph(const KalGeProfile& a, const KalGeProfile& b)
{
    KalGeSegment2dGraph graph;
    for (const auto& ring : a.rings()) {
        for (KalGeSegmentIterator iterator(*ring); !iterator.done(); iterator.next()) {
            std::unique_ptr<KalGeSegment2d> copy = iterator.item()->cloneSegment();
            // The result is dropped on purpose: a duplicate is refused and stays with the local
            // pointer, which then frees it.
            static_cast<void>(graph.addUniqueSegment(copy));
        }
    }
    for (const auto& ring : b.rings()) {
        for (KalGeSegmentIterator iterator(*ring); !iterator.done(); iterator.next()) {
            std::unique_ptr<KalGeSegment2d> copy = iterator.item()->cloneSegment();
            // The mark records that a piece comes from B, and the steps below rely on the pieces
            // still carrying it after the split. Reversing puts B's region on the other side of
            // its outline, so a face to the left of these pieces lies outside B. Both must be done
            // before the move gives the segment away.
            copy->setMarked(true);
            copy->reverse();
            EXPECT_EQ(graph.addSegmentToGraph(std::move(copy)), Hosk::eOk);
        }
    }
    // Runs from the back, so a removal does not disturb the indices still to be visited.
    for (int unmarked = graph.count() - 1; unmarked >= 0; --unmarked) {
        const KalGeSegment2d& segment = *graph.segmentAt(unmarked);
        if (segment.isMarked()) {
            continue;
        }
        for (int marked = 0; marked < graph.count(); ++marked) {
            const KalGeSegment2d& other = *graph.segmentAt(marked);
            // Equal midpoints and equal starts mean the same piece run in the same direction. B's
            // copies are reversed, so this finds edges where A and B touch from opposite sides;
            // B's piece stays and closes the face in place of A's. An edge that both run in the
            // same sense has its starts swapped here and is not matched.
            if (other.isMarked() && other.midPoint().isEqualTo(segment.midPoint()) &&
                other.startPoint().isEqualTo(segment.startPoint())) {
                static_cast<void>(graph.removeSegmentFromGraph(unmarked));
                // The reference to the segment must not be used after the removal, so the inner
                // loop ends at once.
                break;
            }
        }
    }
    graph.deleteUnmarkedSegsIn(b);
    std::vector<std::unique_ptr<KalGeRing>> rings;
    EXPECT_EQ(graph.findRings(KalGeSegment2dGraph::kFacesOnLeft, rings), Hosk::eOk);
    // Pieces lying on each other in opposite directions can enclose a face without area, which is
    // no part of the result.
    KalGeRing::deleteZeroAreaRings(rings);
    for (int index = static_cast<int>(rings.size()) - 1; index >= 0; --index) {
        const KalGeRing& ring = *rings[static_cast<std::size_t>(index)];
        // The number of B's pieces in the ring decides which test applies to it.
        int marked = 0;
        for (KalGeSegmentIterator iterator(ring); !iterator.done(); iterator.next()) {
            marked += iterator.item()->isMarked() ? 1 : 0;
        }
        const int inA = a.ringInProfile(ring);
        // A face made of A's pieces alone goes when no part of it is outside B. One made of B's
        // pieces alone goes when any part of it is outside A. A mixed face goes only when it is
        // partly outside A. With B from x = 8 to 12, the face of 8 by 2 that is left has pieces of
        // both and stays.
        const bool drop = marked == 0 ? b.ringInProfile(ring) == KalGeProfile::kNoPartOutside
                          : marked == ring.count()
                              ? inA == KalGeProfile::kWhollyOutside || inA == KalGeProfile::kPartlyOutside
                              : inA == KalGeProfile::kPartlyOutside;
        if (drop) {
            rings.erase(rings.begin() + index);
        }
    }
    return rings;
}

double areaOf(const std::vector<std::unique_ptr<KalGeRing>>& rings)
{
    double total = 0.0;
    for (const auto& ring : rings) {
        total += ring->area();
    }
    return total;
}

} // namespace

TEST(KalGeSegment2dGraph, SubtractiveMergeStepsLeaveAMinusB)
{
    const KalGeProfile a = rectangle(0.0, 0.0, 10.0, 2.0);
    struct Case {
        KalGeProfile b;
        double area;
    };
    // B first reaches over A's right end and takes 2 by 2 off the area of 20. Then it takes the
    // same piece with its edges flush on A's. Last it only touches A along x = 10 and takes
    // nothing.
    Case cases[] = {
        {rectangle(8.0, -1.0, 12.0, 3.0), 16.0},
        {rectangle(8.0, 0.0, 10.0, 2.0), 16.0},
        {rectangle(10.0, 0.0, 12.0, 2.0), 20.0},
    };
    for (Case& test : cases) {
        const std::vector<std::unique_ptr<KalGeRing>> rings = subtractOnGraph(a, test.b);
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_NEAR(areaOf(rings), test.area, 1e-12);
    }
    // Taking A from itself must leave no ring at all, not one of zero area.
    EXPECT_TRUE(subtractOnGraph(a, a).empty());
}

// A line whose end the split merges with the start of an arc half a tolerance from it, the line's end winning: the
// arc keeps its exact circle and starts on it, and the line's piece ends exactly where the arc's starts, as in the
// rings that pieces make, at every placement.
TEST(KalGeSegment2dGraph, ALinesPieceEndsWhereTheArcsPieceStarts)
{
    // Read from the context, so that the gap of half a tolerance below follows whatever tolerance
    // is in force.
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (const auto& [angle, shift] :
         {std::pair{0.0, ZyGeVector2d(0.0, 0.0)}, std::pair{1.234, ZyGeVector2d(1e6, -1e6)}}) {
        SCOPED_TRACE(angle);
        const ZyGeMatrix2d transform = ProfileFixtures::placement(angle, shift);
        KalGeSegment2dGraph graph;
        auto line = std::make_unique<KalGeSegment2d>(ZyGePoint2d(-5.0, 3.0), ZyGePoint2d(1.0, 0.5 * tolerance));
        auto arc = std::make_unique<KalGeSegment2d>(
            std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(0.0, 0.0), 1.0, 0.0, std::numbers::pi / 2));
        // Both get the same placement, so the gap between them stays the same apart from rounding.
        // Near 1e6 neighbouring doubles are about 1.2e-10 apart, which is why the far placement is
        // tried too.
        line->transformBy(transform);
        arc->transformBy(transform);
        ASSERT_EQ(graph.addSegmentToGraph(std::move(line)), Hosk::eOk);
        ASSERT_EQ(graph.addSegmentToGraph(std::move(arc)), Hosk::eOk);
        // They meet only at their ends, so nothing is cut and the indices 0 and 1 are still the
        // line and the arc.
        ASSERT_EQ(graph.count(), 2);
        EXPECT_EQ(graph.segmentAt(0)->endPoint(), graph.segmentAt(1)->startPoint());
    }
}

// A segment and an arc of radius 3.125e9 over it, sagitta 0.001 on a chord of 5000, crossed by a line: the split
// works at the tolerance raised to the rounding of that radius, and the pieces of lines end exactly where the
// arc's pieces beside them start or end, turned and far away.
TEST(KalGeSegment2dGraph, PiecesOfALineMeetAnArcOfAGreatRadius)
{
    for (const auto& [angle, shift] :
         {std::pair{0.0, ZyGeVector2d(0.0, 0.0)}, std::pair{1.234, ZyGeVector2d(1e6, -1e6)}}) {
        SCOPED_TRACE(angle);
        const ZyGeMatrix2d transform = ProfileFixtures::placement(angle, shift);
        KalGeSegment2dGraph graph;
        // The radius follows from chord and sagitta: 5000 * 5000 / (8 * 0.001) = 3.125e9. At x =
        // 1234.5 the arc stands about 0.00074 above the chord, so the crossing line is cut twice,
        // with a very short piece between.
        std::unique_ptr<KalGeSegment2d> segments[] = {
            std::make_unique<KalGeSegment2d>(ZyGePoint2d(0.0, 0.0), ZyGePoint2d(5000.0, 0.0)),
            std::make_unique<KalGeSegment2d>(std::make_unique<ZyGeCircArc2d>(
                ZyGePoint2d(5000.0, 0.0), ZyGePoint2d(2500.0, 0.001), ZyGePoint2d(0.0, 0.0))),
            std::make_unique<KalGeSegment2d>(ZyGePoint2d(1234.5, -1.0), ZyGePoint2d(1234.5, 1.0))};
        for (auto& segment : segments) {
            segment->transformBy(transform);
            ASSERT_EQ(graph.addSegmentToGraph(std::move(segment)), Hosk::eOk);
        }
        // Split, the line among them in three pieces (the chord and the arc also where they run within the
        // tolerance of each other at the tips).
        ASSERT_GT(graph.count(), 7);
        // Counted so that the test cannot pass by finding no pair to compare.
        int meetings = 0;
        for (int line = 0; line < graph.count(); ++line) {
            for (int arc = 0; arc < graph.count(); ++arc) {
                const KalGeSegment2d* lineSegment = graph.segmentAt(line);
                const KalGeSegment2d* arcSegment = graph.segmentAt(arc);
                if (lineSegment->isArc() || !arcSegment->isArc()) {
                    continue;
                }
                for (const ZyGePoint2d& end : {lineSegment->startPoint(), lineSegment->endPoint()}) {
                    for (const ZyGePoint2d& arcEnd : {arcSegment->startPoint(), arcSegment->endPoint()}) {
                        // The wide 1e-4 only picks the ends that ought to meet. It stays below the
                        // 0.00074 between chord and arc at the crossing line, so the two cuts
                        // there are not taken for one.
                        if (end.distanceTo(arcEnd) < 1e-4) {
                            EXPECT_EQ(end, arcEnd);
                            ++meetings;
                        }
                    }
                }
            }
        }
        EXPECT_GT(meetings, 0);
    }
}

TEST(KalGeSegment2dGraph, SplitsInOneBatchAndFindsTheLeftmostSegment)
{
    KalGeSegment2dGraph graph;
    ASSERT_EQ(graph.addSegmentToGraph(std::make_unique<KalGeSegment2d>(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0))),
              Hosk::eOk);
    ASSERT_EQ(graph.addSegmentToGraph(std::make_unique<KalGeSegment2d>(ZyGePoint2d(5, -5), ZyGePoint2d(5, 5))),
              Hosk::eOk);
    // Overlapping, opposite: split at the other's ends and kept as separate directed pieces.
    ASSERT_EQ(graph.addSegmentToGraph(std::make_unique<KalGeSegment2d>(ZyGePoint2d(8, 0), ZyGePoint2d(2, 0))),
              Hosk::eOk);
    // The first line is cut at 2, 5 and 8, the others at 5.
    EXPECT_EQ(graph.count(), 4 + 2 + 2);
    // Piece 1 runs from (2, 0) to (5, 0). All three lines pass through that point and are cut
    // there, so each gives two ends to the joint, 6 in all.
    const KalGeSegment2dJoint centre = graph.getEndJointOf(1);
    EXPECT_TRUE(centre.point().isEqualTo(ZyGePoint2d(5, 0)));
    EXPECT_EQ(centre.count(), 6);

    // Piece 0 starts at x = 0, the smallest of all. Marked segments are passed over, so once all
    // are marked there is none left and -1 comes back.
    EXPECT_EQ(graph.getXMinSegment(), 0);
    for (int index = 0; index < graph.count(); ++index) {
        graph.segmentAt(index)->setMarked(true);
    }
    EXPECT_EQ(graph.getXMinSegment(), -1);

    // The backward line's two pieces lie on the pieces 2 to 5 and 5 to 8 of the first line. One of
    // each pair goes, direction aside, and 8 become 6.
    graph.cleanupCoincidentSegments();
    EXPECT_EQ(graph.count(), 6);
    // What is left is a cross without any closed loop, so it goes entirely.
    graph.deleteDanglingSegments();
    EXPECT_EQ(graph.count(), 0);

    std::unique_ptr<KalGeSegment2d> twice = std::make_unique<KalGeSegment2d>(ZyGePoint2d(0, 0), ZyGePoint2d(1, 0));
    ASSERT_EQ(graph.addUniqueSegment(twice), Hosk::eOk);
    // A segment that is refused stays with the caller, as the last check shows, so the pointer is
    // taken by reference and not moved in.
    twice = std::make_unique<KalGeSegment2d>(ZyGePoint2d(0, 0), ZyGePoint2d(1, 0));
    EXPECT_EQ(graph.addUniqueSegment(twice), Hosk::eDuplicateEntry);
    EXPECT_NE(twice, nullptr);
}

TEST(KalGeSegment2dGraph, DanglingTailsAndCoincidentCopiesGoAndTheRestKeepsItsOrder)
{
    KalGeSegment2dGraph graph;
    // A failed ASSERT inside the lambda leaves only the lambda, not the test; the counts checked
    // later stop the test itself.
    const auto add = [&](std::unique_ptr<KalGeSegment2d> segment) {
        ASSERT_EQ(graph.addSegmentToGraph(std::move(segment)), Hosk::eOk);
    };
    const ZyGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int index = 0; index < 4; ++index) {
        add(std::make_unique<KalGeSegment2d>(corners[index], corners[(index + 1) % 4]));
    }
    // A tail from a corner that forks; a full circle apart, whose ends meet each other.
    add(std::make_unique<KalGeSegment2d>(ZyGePoint2d(10, 0), ZyGePoint2d(15, 0)));
    add(std::make_unique<KalGeSegment2d>(ZyGePoint2d(15, 0), ZyGePoint2d(15, 5)));
    add(std::make_unique<KalGeSegment2d>(ZyGePoint2d(15, 0), ZyGePoint2d(20, -3)));
    add(std::make_unique<KalGeSegment2d>(std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(30, 0), 2.0)));
    // Copies of the bottom edge, one run backwards.
    add(std::make_unique<KalGeSegment2d>(ZyGePoint2d(10, 0), ZyGePoint2d(0, 0)));
    add(std::make_unique<KalGeSegment2d>(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0)));
    // The 4 sides, 3 tail pieces, 1 circle and 2 copies touch only at ends or coincide, so nothing
    // is split.
    ASSERT_EQ(graph.count(), 10);

    graph.cleanupCoincidentSegments();
    ASSERT_EQ(graph.count(), 8);
    // The two outer branches have free ends and go first. Only then is the end at (15, 0) free, so
    // the piece from the corner follows and 8 become 5.
    graph.deleteDanglingSegments();
    ASSERT_EQ(graph.count(), 5);
    // Had the backward copy been kept for the bottom edge, index 0 would start at (10, 0).
    for (int index = 0; index < 4; ++index) {
        EXPECT_TRUE(graph.segmentAt(index)->startPoint().isEqualTo(corners[index])) << index;
    }
    EXPECT_TRUE(graph.segmentAt(4)->isArc());

    // A long chain hanging off the square goes as a whole, piece by piece from its free end.
    constexpr int kChain = 2000;
    for (int link = 0; link < kChain; ++link) {
        add(std::make_unique<KalGeSegment2d>(ZyGePoint2d(0, -link), ZyGePoint2d(0, -link - 1)));
    }
    // Only the last link has a free end at first, and each removal frees the next one, so this
    // single call has to carry on through 2000 removals.
    graph.deleteDanglingSegments();
    EXPECT_EQ(graph.count(), 5);
}

TEST(KalGeProfileAreas, FacesOfASquareCutByALineWithAnIsland)
{
    std::vector<std::unique_ptr<KalGeSegment2d>> segments;
    const auto addRing = [&](const KalGeProfile& profile, std::uint32_t object) {
        for (KalGeSegmentIterator iterator(*profile.ringAt(0)); !iterator.done(); iterator.next()) {
            std::unique_ptr<KalGeSegment2d> segment = iterator.item()->cloneSegment();
            // The attribute names the object the segment came from, and is set on the clone so
            // that the profile's own segments stay untouched.
            segment->setAttribute(std::make_unique<KalAttributeUInt32>(object));
            segments.push_back(std::move(segment));
        }
    };
    addRing(rectangle(0, 0, 10, 10), 1);
    // The cut runs 1 past the square at both ends; these overhangs bound no area.
    segments.push_back(std::make_unique<KalGeSegment2d>(ZyGePoint2d(4, -1), ZyGePoint2d(4, 11)));
    segments.back()->setAttribute(std::make_unique<KalAttributeUInt32>(2));
    addRing(rectangle(6, 6, 7, 7), 3);

    std::vector<std::unique_ptr<KalGeProfile>> areas;
    ASSERT_EQ(KalGeProfile::findAllAreas(segments, 0.0, 0.0, 1e-8, areas), Hosk::eOk);
    // The search empties the vector it is given, so a caller that needs the segments again must
    // build them anew.
    EXPECT_TRUE(segments.empty());
    ASSERT_EQ(areas.size(), 4u);
    // The whole outline of 10 by 10 comes first, then the faces: 4 by 10 left of the cut, 6 by 10
    // less the island on the right, and the island itself.
    const double expected[] = {100.0, 40.0, 59.0, 1.0};
    for (std::size_t index = 0; index < areas.size(); ++index) {
        EXPECT_NEAR(areas[index]->area(), expected[index], 1e-9);
        // Pieces made by the split must carry an attribute too, or an area's edges could not be
        // traced back to their objects.
        for (const auto& ring : areas[index]->rings()) {
            for (KalGeSegmentIterator iterator(*ring); !iterator.done(); iterator.next()) {
                EXPECT_NE(KalAttributeUInt32::cast(iterator.item()->attribute()), nullptr);
            }
        }
    }
}

TEST(KalGeProfileAreas, GapsAndCancelling)
{
    const auto openSquare = [] {
        std::vector<std::unique_ptr<KalGeSegment2d>> segments;
        // Six points make five segments, and the bottom side is left open by 0.5, from 4.75 to
        // 5.25.
        const ZyGePoint2d corners[] = {{5.25, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {4.75, 0}};
        for (int index = 0; index + 1 < 6; ++index) {
            segments.push_back(std::make_unique<KalGeSegment2d>(corners[index], corners[index + 1]));
        }
        return segments;
    };
    std::vector<std::unique_ptr<KalGeSegment2d>> segments = openSquare();
    std::vector<std::unique_ptr<KalGeProfile>> areas;
    ASSERT_EQ(KalGeProfile::findAllAreas(segments, 0.0, 0.0, 1e-8, areas), Hosk::eOk);
    EXPECT_TRUE(areas.empty());
    segments = openSquare();
    // A third argument of 1.0 is wider than the gap of 0.5 and lets the square close; with 0.0
    // above nothing was found.
    ASSERT_EQ(KalGeProfile::findAllAreas(segments, 0.0, 1.0, 1e-8, areas), Hosk::eOk);
    EXPECT_EQ(areas.size(), 2u);

    segments = openSquare();
    areas.clear();
    int context = 0;
    // Returning false asks the search to stop. The counter arrives through the context pointer, so
    // a value above zero also proves that the pointer was passed on.
    const auto cancel = [](double, void* seen) {
        ++*static_cast<int*>(seen);
        return false;
    };
    EXPECT_EQ(KalGeProfile::findAllAreas(segments, 0.0, 1.0, 1e-8, areas, cancel, &context, 0.0, 1.0),
              Hosk::eCancelled);
    EXPECT_GT(context, 0);
}

TEST(KalGeProfileInfo, NestingTreeAndAPointInside)
{
    KalGeProfile profile = rectangle(0, 0, 10, 10);
    std::unique_ptr<KalGeRing> hole = rectangleRing(2, 2, 8, 8);
    static_cast<void>(profile.addRing(hole));
    static_cast<void>(profile.addRing(rectangleRing(4, 4, 6, 6)));
    const KalGeProfileInfo info(profile);
    // The three squares lie one inside the other, so there is one root and each ring has the next
    // as its only child. The expected sense alternates with the depth.
    ASSERT_EQ(info.roots(), std::vector<int>{0});
    EXPECT_EQ(info.nodes()[0].children, std::vector<int>{1});
    EXPECT_EQ(info.nodes()[1].children, std::vector<int>{2});
    EXPECT_FALSE(info.nodes()[1].counterClockwise);
    EXPECT_TRUE(info.nodes()[2].counterClockwise);
    EXPECT_EQ(info.groups()[1], (std::vector<int>{1, 2}));

    // A ring-shaped region: its centroid lies in the hole, so a point inside near it is found instead.
    KalGeProfile frame = rectangle(0, 0, 10, 10);
    std::unique_ptr<KalGeRing> opening = rectangleRing(2, 2, 8, 8);
    opening->reverse();
    static_cast<void>(frame.addRing(opening));
    ZyGePoint2d inside;
    ASSERT_TRUE(KalGeProfileUtils::getPointInsideProfileAndClosestToCentroid(frame, inside));
    EXPECT_EQ(frame.pointInProfile(inside), KalGeProfile::kInside);
    // The band is 2 wide, so its middle runs 1 inside the outer edge, and the nearest such point
    // to (5, 5) is 4 away, as (1, 5) is.
    EXPECT_NEAR(inside.distanceTo(ZyGePoint2d(5, 5)), 4.0, 1e-9);
    // Without a hole the centroid is itself inside and is returned as it is.
    ZyGePoint2d centre;
    ASSERT_TRUE(KalGeProfileUtils::getPointInsideProfileAndClosestToCentroid(rectangle(0, 0, 2, 2), centre));
    EXPECT_TRUE(centre.isEqualTo(ZyGePoint2d(1, 1)));

    std::vector<int> offsets;
    KalGeProfile turned = rectangle(0, 0, 10, 10);
    // The ring now starts at the corner opposite its first one, two segments on, which is the
    // offset reported for it. The profile compared last has three rings against one and cannot
    // match.
    turned.ringAt(0)->orientAboutPoint(ZyGePoint2d(10, 10));
    EXPECT_TRUE(turned.isTopoEquivalent(rectangle(0, 0, 10, 10), &offsets));
    EXPECT_EQ(offsets, std::vector<int>{2});
    EXPECT_FALSE(turned.isTopoEquivalent(profile));
}
