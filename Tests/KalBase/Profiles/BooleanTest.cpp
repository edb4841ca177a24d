#include "ProfileFixtures.h"

#include "Profiles/KalGeKernelBridge.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeTol.h"

#include "KalGeBoolean.h"

#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

using namespace ProfileFixtures;

namespace {

// Relative to the figures of buildings: areas of 1e6 and perimeters of 1e4 far from the origin.
constexpr double kAreaTolerance = 1e-3;
constexpr double kLengthTolerance = 1e-6;

struct Placement {
    double angle;
    ZyGeVector2d shift;
};

const Placement kPlacements[] = {
    {0.0, {0.0, 0.0}}, {0.6, {0.0, 0.0}}, {std::numbers::pi / 2, {0.0, 0.0}}, {1.234, {1e6, -1e6}}, {-2.5, {1e6, 1e6}},
};

} // namespace

TEST(KalGeProfileBoolean, FlushCutterLeavesTwoRingsWithHiddenMarkedJambsAtAnyPlacement)
{
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.angle);
        const ZyGeMatrix2d transform = ProfileFixtures::placement(placement.angle, placement.shift);
        KalGeProfile wall = rectangle(0.0, 0.0, 5000.0, 200.0);
        KalGeProfile cutter = rectangle(1000.0, 0.0, 1900.0, 200.0);
        for (KalGeSegmentIterator iterator(*cutter.ringAt(0)); !iterator.done(); iterator.next()) {
            iterator.item()->setVisible(false);
            KalGeCompSegment::cast(iterator.item())->setGsMarker(100);
        }
        wall.transformBy(transform);
        cutter.transformBy(transform);

        Hosk::ErrorStatus status = Hosk::eNotImplemented;
        std::unique_ptr<KalGeProfile> result = wall.subtractProfile(cutter, -1.0, &status);
        ASSERT_EQ(status, Hosk::eOk);
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->count(), 2);
        EXPECT_NEAR(result->area(), 820000.0, kAreaTolerance);
        EXPECT_NEAR(result->perimeter(), 9000.0, kLengthTolerance * 1e3);
        int hidden = 0;
        for (const auto& ring : result->rings()) {
            ASSERT_EQ(ring->count(), 4);
            for (KalGeSegmentIterator iterator(*ring); !iterator.done(); iterator.next()) {
                const auto* segment = KalGeCompSegment::cast(iterator.item());
                ASSERT_NE(segment, nullptr);
                EXPECT_EQ(segment->isVisible(), segment->gsMarker() != 100);
                if (!segment->isVisible()) {
                    ++hidden;
                    EXPECT_NEAR(segment->length(), 200.0, kLengthTolerance);
                }
            }
        }
        EXPECT_EQ(hidden, 2);
        // The order of the segments does not depend on the placement: the first ring is the left part, and
        // each ring starts with its first source segment, the bottom edge.
        ZyGeMatrix2d back = transform;
        back.invert();
        result->transformBy(back);
        EXPECT_NEAR(result->ringAt(0)->area(), 200000.0, kAreaTolerance);
        EXPECT_TRUE(
            result->ringAt(0)->firstSegment()->startPoint().isEqualTo(ZyGePoint2d(0.0, 0.0), ZyGeTol(1e-6, 1e-6)));
        EXPECT_FALSE(result->ringAt(0)->segmentAt(1)->isVisible());
    }
}

TEST(KalGeProfileBoolean, SquaresSharingAnEdge)
{
    const KalGeProfile left = rectangle(0.0, 0.0, 1.0, 1.0);
    const KalGeProfile right = rectangle(1.0, 0.0, 2.0, 1.0);

    Hosk::ErrorStatus status = Hosk::eNotImplemented;
    EXPECT_EQ(left.intersectWith(right, -1.0, &status), nullptr);
    EXPECT_EQ(status, Hosk::eOk);

    std::unique_ptr<KalGeProfile> united = left.unionWith(right);
    ASSERT_NE(united, nullptr);
    ASSERT_EQ(united->count(), 1);
    EXPECT_EQ(united->ringAt(0)->count(), 6);
    EXPECT_NEAR(united->area(), 2.0, 1e-12);
    std::unique_ptr<KalGeProfile> joined = united->cloneProfile();
    joined->joinColinearSegments();
    EXPECT_EQ(joined->ringAt(0)->count(), 4);
    joined->joinColinearSegments();
    EXPECT_EQ(joined->ringAt(0)->count(), 4);

    // A hidden bottom edge keeps its neighbour apart.
    for (KalGeSegmentIterator iterator(*united->ringAt(0)); !iterator.done(); iterator.next()) {
        KalGeSegment2d& segment = *iterator.item();
        if (segment.startPoint().isEqualTo(ZyGePoint2d(0.0, 0.0))) {
            segment.setVisible(false);
        }
    }
    united->joinColinearSegments();
    EXPECT_EQ(united->ringAt(0)->count(), 5);

    status = Hosk::eNotImplemented;
    EXPECT_EQ(left.subtractProfile(left, -1.0, &status), nullptr);
    EXPECT_EQ(status, Hosk::eOk);
}

TEST(KalGeProfileBoolean, ThinStripOfADiscKeepsTheExactCircle)
{
    const ZyGePoint2d center(0.0, 0.0);
    const KalGeProfile circle = disc(center, 10.0);
    const KalGeProfile strip = rectangle(-20.0, 0.0, 20.0, 0.001);
    std::unique_ptr<KalGeProfile> result = circle.intersectWith(strip);
    ASSERT_NE(result, nullptr);
    // The strip of height h across the disc: 2 * integral of sqrt(100 - y^2) from 0 to h, nearly 20 h.
    EXPECT_NEAR(result->area(), 0.02, 1e-8);
    int arcs = 0;
    for (const auto& ring : result->rings()) {
        for (KalGeSegmentIterator iterator(*ring); !iterator.done(); iterator.next()) {
            if (const auto* arc = dynamic_cast<const ZyGeCircArc2d*>(iterator.item()->curvePtr())) {
                ++arcs;
                EXPECT_EQ(arc->center(), center);
                EXPECT_EQ(arc->radius(), 10.0);
            }
        }
    }
    EXPECT_EQ(arcs, 2);
}

TEST(KalGeProfileBoolean, MarkedCutterKeepsItsMarkOnlyWhereItBounds)
{
    const KalGeProfile square = rectangle(0.0, 0.0, 10.0, 10.0);
    KalGeProfile cutter = rectangle(0.0, 0.0, 4.0, 10.0);
    for (KalGeSegmentIterator iterator(*cutter.ringAt(0)); !iterator.done(); iterator.next()) {
        iterator.item()->setMarked(true);
    }
    std::unique_ptr<KalGeProfile> result = square.intersectWith(cutter);
    ASSERT_NE(result, nullptr);
    int marked = 0;
    for (KalGeSegmentIterator iterator(*result->ringAt(0)); !iterator.done(); iterator.next()) {
        if (iterator.item()->isMarked()) {
            ++marked;
            EXPECT_NEAR(iterator.item()->startPoint().x, 4.0, 1e-12);
            EXPECT_NEAR(iterator.item()->endPoint().x, 4.0, 1e-12);
        }
    }
    EXPECT_EQ(marked, 1);
}

TEST(KalGeProfileBoolean, SplitKeepsTheLeftOfTheDirectedLine)
{
    const KalGeProfile square = rectangle(0.0, 0.0, 10.0, 10.0);
    std::unique_ptr<KalGeProfile> upper = square.split(ZyGePoint2d(0.0, 4.0), ZyGeVector2d(1.0, 0.0));
    ASSERT_NE(upper, nullptr);
    EXPECT_NEAR(upper->area(), 60.0, 1e-12);
    int cutEdges = 0;
    for (KalGeSegmentIterator iterator(*upper->ringAt(0)); !iterator.done(); iterator.next()) {
        if (std::abs(iterator.item()->startPoint().y - 4.0) < 1e-12 &&
            std::abs(iterator.item()->endPoint().y - 4.0) < 1e-12) {
            ++cutEdges;
            EXPECT_EQ(iterator.item()->position(), KalGeSegment2d::kPositionNone);
        }
    }
    EXPECT_EQ(cutEdges, 1);

    // Along the bottom edge running -x, the whole square lies on the right.
    Hosk::ErrorStatus status = Hosk::eNotImplemented;
    EXPECT_EQ(square.split(ZyGePoint2d(0.0, 0.0), ZyGeVector2d(-1.0, 0.0), &status), nullptr);
    EXPECT_EQ(status, Hosk::eOk);
    std::unique_ptr<KalGeProfile> whole = square.split(ZyGePoint2d(0.0, 0.0), ZyGeVector2d(1.0, 0.0));
    ASSERT_NE(whole, nullptr);
    EXPECT_NEAR(whole->area(), 100.0, 1e-12);
}

TEST(KalGeProfileBoolean, EmptyOperandsAndDisjointParts)
{
    const KalGeProfile empty;
    const KalGeProfile square = rectangle(0.0, 0.0, 1.0, 1.0);
    std::unique_ptr<KalGeProfile> united = empty.unionWith(square);
    ASSERT_NE(united, nullptr);
    EXPECT_NEAR(united->area(), 1.0, 1e-12);
    EXPECT_EQ(empty.intersectWith(square), nullptr);

    std::unique_ptr<KalGeProfile> apart = square.unionWith(rectangle(3.0, 0.0, 4.0, 1.0));
    ASSERT_NE(apart, nullptr);
    EXPECT_EQ(apart->count(), 2);

    // A ring that does not close is refused as invalid input.
    KalGeProfile open;
    auto ring = std::make_unique<KalGeRing>();
    ring->insertSegmentAt(0, std::make_unique<KalGeSegment2d>(ZyGePoint2d(0.0, 0.0), ZyGePoint2d(1.0, 0.0)));
    ring->insertSegmentAt(1, std::make_unique<KalGeSegment2d>(ZyGePoint2d(1.0, 0.0), ZyGePoint2d(1.0, 1.0)));
    static_cast<void>(open.addRing(ring));
    Hosk::ErrorStatus status = Hosk::eOk;
    EXPECT_EQ(open.unionWith(square, -1.0, &status), nullptr);
    EXPECT_EQ(status, Hosk::eInvalidInput);
}

namespace {

// The shortcut's verdict: a subtraction of the partner would give the profile back as it is.
bool judgedUnchangedBySubtraction(const KalGeProfile& profile, const KalGeProfile& partner)
{
    KalGeKernel::Profile rings;
    KalGeKernel::Profile partnerRings;
    if (KalGeKernelBridge::toKernelRings(profile, rings) != Hosk::eOk ||
        KalGeKernelBridge::toKernelRings(partner, partnerRings) != Hosk::eOk) {
        return false;
    }
    const KalGeKernel::OperandExtent extent = KalGeKernel::operandExtentOf(rings);
    const KalGeKernel::OperandExtent partnerExtent = KalGeKernel::operandExtentOf(partnerRings);
    const double used = KalGeKernel::effectiveTolerance(extent, partnerExtent, ZyGeContext::gTol.equalPoint());
    return KalGeKernel::keepClear(extent, partnerExtent, used) && KalGeKernel::subtractionKeepsRingWhole(rings, used) &&
           KalGeKernelBridge::isAsRebuilt(profile, rings);
}

bool sameBits(double first, double second)
{
    return std::bit_cast<std::uint64_t>(first) == std::bit_cast<std::uint64_t>(second);
}

// Whether two profiles hold the same lines, bit for bit, with the same carriers, intervals and rings' flags.
bool sameLinesBitForBit(const KalGeProfile& first, const KalGeProfile& second)
{
    if (first.count() != second.count()) {
        return false;
    }
    for (int r = 0; r < first.count(); ++r) {
        const KalGeRing& a = *first.ringAt(r);
        const KalGeRing& b = *second.ringAt(r);
        if (a.count() != b.count() || a.flags() != b.flags()) {
            return false;
        }
        for (int s = 0; s < a.count(); ++s) {
            const auto* lineA = dynamic_cast<const ZyGeLineSeg2d*>(a.segmentAt(s)->curvePtr());
            const auto* lineB = dynamic_cast<const ZyGeLineSeg2d*>(b.segmentAt(s)->curvePtr());
            if (lineA == nullptr || lineB == nullptr) {
                return false;
            }
            ZyGeInterval intervalA;
            ZyGeInterval intervalB;
            lineA->getInterval(intervalA);
            lineB->getInterval(intervalB);
            if (!sameBits(lineA->pointOnLine().x, lineB->pointOnLine().x) ||
                !sameBits(lineA->pointOnLine().y, lineB->pointOnLine().y) ||
                !sameBits(lineA->vector().x, lineB->vector().x) || !sameBits(lineA->vector().y, lineB->vector().y) ||
                !sameBits(intervalA.lowerBound(), intervalB.lowerBound()) ||
                !sameBits(intervalA.upperBound(), intervalB.upperBound())) {
                return false;
            }
        }
    }
    return true;
}

ZyGeLineSeg2d& lineOf(KalGeProfile& profile, int segment)
{
    return static_cast<ZyGeLineSeg2d&>(*profile.ringAt(0)->segmentAt(segment)->curvePtr());
}

struct KeptWholeCase {
    const char* name;
    void (*change)(KalGeProfile& profile);
    bool partnerTouches;
    bool judgedUnchanged;
    // Whether the subtraction does change the profile where it is judged not to; -1 where it may or may not.
    int subtractionChanges;
};

const KeptWholeCase kKeptWholeCases[] = {
    {"lines as a Boolean makes them", [](KalGeProfile&) {}, false, true, 0},
    {"partner within twice the tolerance", [](KalGeProfile&) {}, true, false, -1},
    {"clockwise ring",
     [](KalGeProfile& profile) {
         // The corners in the other order, each line made from its two ends.
         const ZyGePoint2d corners[] = {{0.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}, {1.0, 0.0}};
         for (int index = 0; index < 4; ++index) {
             lineOf(profile, index).set(corners[index], corners[(index + 1) % 4]);
         }
     },
     false, false, 1},
    {"vector that is not end minus start",
     [](KalGeProfile& profile) {
         ZyGeLineSeg2d& line = lineOf(profile, 0);
         line.set(ZyGePoint2d(0.1, 0.0), ZyGeVector2d(0.2, 0.0));
         lineOf(profile, 3).set(ZyGePoint2d(0.0, 1.0), ZyGePoint2d(0.1, 0.0));
         lineOf(profile, 1).set(line.endPoint(), ZyGePoint2d(1.0, 1.0));
     },
     false, false, 1},
    {"line on 0..2",
     [](KalGeProfile& profile) {
         ZyGeLineSeg2d& line = lineOf(profile, 0);
         line.set(ZyGePoint2d(0.0, 0.0), ZyGeVector2d(0.5, 0.0));
         static_cast<void>(line.setInterval(ZyGeInterval(0.0, 2.0)));
     },
     false, false, 1},
    {"ends apart by rounding only",
     [](KalGeProfile& profile) { lineOf(profile, 1).set(ZyGePoint2d(1.0 + 1e-14, 0.0), ZyGePoint2d(1.0, 1.0)); }, false,
     false, 1},
    {"flagged ring", [](KalGeProfile& profile) { profile.ringAt(0)->setFlags(KalGeCompCurve2d::kFlagCollapsed); },
     false, false, 1},
    {"ring that touches itself",
     [](KalGeProfile& profile) {
         // The top edge dips to the bottom edge's middle and rises again.
         KalGeRing& ring = *profile.ringAt(0);
         lineOf(profile, 2).set(ZyGePoint2d(1.0, 1.0), ZyGePoint2d(0.5, 0.0));
         ring.insertSegmentAt(3, std::make_unique<KalGeCompSegment>(ZyGePoint2d(0.5, 0.0), ZyGePoint2d(0.0, 1.0)));
     },
     false, false, -1},
};

} // namespace

// The subtraction of an outline's far neighbours is skipped where it would give the outline back unchanged;
// the verdict must agree with what the Boolean really returns.
TEST(KalGeProfileBoolean, AFarPartnerLeavesAnOutlineUnchangedExactlyWhereItIsJudgedSo)
{
    for (const KeptWholeCase& testCase : kKeptWholeCases) {
        SCOPED_TRACE(testCase.name);
        KalGeProfile profile;
        auto ring = std::make_unique<KalGeRing>();
        const ZyGePoint2d corners[] = {{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}};
        for (int index = 0; index < 4; ++index) {
            ring->insertSegmentAt(index, std::make_unique<KalGeCompSegment>(corners[index], corners[(index + 1) % 4]));
        }
        static_cast<void>(profile.addRing(std::move(ring)));
        testCase.change(profile);
        const double gap = testCase.partnerTouches ? 1.5 * ZyGeContext::gTol.equalPoint() : 1.0;
        const KalGeProfile partner = rectangle(1.0 + gap, 0.0, 2.0 + gap, 1.0);

        const bool judged = judgedUnchangedBySubtraction(profile, partner);
        EXPECT_EQ(judged, testCase.judgedUnchanged);
        Hosk::ErrorStatus status = Hosk::eNotImplemented;
        const std::unique_ptr<KalGeProfile> rest = profile.subtractProfile(partner, -1.0, &status);
        ASSERT_EQ(status, Hosk::eOk);
        ASSERT_NE(rest, nullptr);
        const bool unchanged = sameLinesBitForBit(*rest, profile);
        if (judged) {
            EXPECT_TRUE(unchanged);
        }
        if (testCase.subtractionChanges >= 0) {
            EXPECT_EQ(unchanged, testCase.subtractionChanges == 0);
        }
    }
}

namespace {

// A segment of a ring by its ends and its bulge (0 for a line).
struct SegmentRow {
    double startX, startY, endX, endY, bulge;
};

KalGeProfile profileOfRows(std::initializer_list<std::initializer_list<SegmentRow>> rings)
{
    KalGeProfile profile;
    for (const auto& rows : rings) {
        auto ring = std::make_unique<KalGeRing>();
        for (const SegmentRow& row : rows) {
            const ZyGePoint2d start(row.startX, row.startY);
            const ZyGePoint2d end(row.endX, row.endY);
            if (row.bulge == 0.0) {
                ring->insertSegmentAt(ring->count(), std::make_unique<KalGeCompSegment>(start, end));
            } else {
                ring->insertSegmentAt(ring->count(), std::make_unique<KalGeCompSegment>(std::make_unique<ZyGeCircArc2d>(
                                                         start, end, row.bulge, false)));
            }
        }
        static_cast<void>(profile.addRing(std::move(ring)));
    }
    return profile;
}

struct SharedVertexCase {
    const char* name;
    KalGeProfile outline;
    KalGeProfile cutter;
};

} // namespace

// A wall's brick band on a very flat arc beside a thin sliver of itself whose corner lies 1e-7 from the band's
// corner: the Boolean joins the two corners into one vertex off the band's circle, where the band's arc, kept on
// its circle, cannot end. Every ring it gives back must still close, with each line beside an arc ending exactly
// where the arc ends, whether the cutter crosses the band or keeps clear of it, at every placement and with
// either operand first.
TEST(KalGeProfileBoolean, ASegmentBesideAnArcEndsWhereTheArcEndsWhenTheirVertexLiesOffTheCircle)
{
    const SharedVertexCase cases[] = {
        {"cutter clear of the band",
         profileOfRows(
             {{{1995.6169526596302, 232.45683475885016, 1948.4312442345858, 231.52415749506557, 0},
               {1948.4312442345952, 231.52415749506326, 1995.6169526596302, 232.45683475885016, 0.0001182385716625881}},
              {{1948.4312441482195, 231.52415749335844, 1993.5670893235665, 334.93633544215118, 0},
               {1993.5670893235665, 334.93633544215118, 6.1240596671638909e-13, 315, -0.0050000416670917562},
               {6.1240596671638909e-13, 315, 2.0081506162378786e-13, 212.5, 0},
               {2.0081506162378786e-13, 212.5, 1948.4312441482205, 231.52415749337524, 0.004881800209098658}}}),
         profileOfRows(
             {{{3998.4335519861111, 92.47933523543179, 3994.4346185674481, 192.3993459015619, 0},
               {3994.4346185674481, 192.3993459015619, 1997.6168193289627, 132.47683409218735, -0.0050000416670862224},
               {1997.6168193289629, 132.47683409217279, 1906.1724265183211, 130.68958418515103,
                -0.00022891218003988822},
               {1906.1724265183211, 130.68958418515103, 1888.1464515119906, 103.82770917475409, 0},
               {1888.1464515119906, 103.82770917475409, 1999.6166859982939, 32.496833425524528, 0},
               {1999.6166859982939, 32.496833425524528, 3998.4335519861102, 92.479335235446342,
                0.0050000416670870872}}})},
        {"cutter across the band",
         profileOfRows(
             {{{1997.6168192181863, 132.47683408997634, 1974.1924206850726, 132.01103188215083, 0},
               {1974.1924206850736, 132.01103188213892, 1997.6168192181863, 132.4768340899609, 5.8638542046337113e-05}},
              {{1974.1924205854343, 132.0110318801695, 1995.6169526615167, 232.45683475889382, 0},
               {1995.6169526615167, 232.45683475889382, 1006.4336924478849, 217.57545803618268, -0.0024785200292597506},
               {1006.4336924478849, 217.57545803618268, 1027.6912970599183, 117.78683445214008, 0},
               {1027.6912970599133, 117.78683445212664, 1974.1924205854405, 132.01103188017441,
                0.0023691986306363429}}}),
         profileOfRows(
             {{{3990.4356851487855, 292.3193565676338, 3986.3367783946592, 394.73736750039097, 0},
               {3986.3367783946592, 394.73736750039097, 1993.5670893254476, 334.93633544219483, -0.0050000416670798542},
               {1993.5670893254476, 334.93633544219483, 1946.2382334317808, 122.53699303366739, 0},
               {1946.2382334317808, 122.53699303366739, 1995.6169526615129, 232.45683475886472, 0},
               {1995.6169526615129, 232.45683475886472, 3990.4356851487855, 292.3193565676338,
                0.0050000416670900579}}})},
    };
    for (const SharedVertexCase& testCase : cases) {
        for (const Placement& placement : kPlacements) {
            const ZyGeMatrix2d transform = ProfileFixtures::placement(placement.angle, placement.shift);
            KalGeProfile outline(testCase.outline);
            KalGeProfile cutter(testCase.cutter);
            outline.transformBy(transform);
            cutter.transformBy(transform);
            for (const bool cutterFirst : {false, true}) {
                SCOPED_TRACE(::testing::Message() << testCase.name << ", turned " << placement.angle
                                                  << (cutterFirst ? ", cutter first" : ""));
                const KalGeProfile& receiver = cutterFirst ? cutter : outline;
                const KalGeProfile& other = cutterFirst ? outline : cutter;
                Hosk::ErrorStatus status = Hosk::eNotImplemented;
                const std::unique_ptr<KalGeProfile> rest = receiver.subtractProfile(other, 1e-6, &status);
                ASSERT_EQ(status, Hosk::eOk);
                ASSERT_NE(rest, nullptr);
                for (const auto& ring : rest->rings()) {
                    EXPECT_TRUE(ring->isValidRing());
                    for (int index = 0; index < ring->count(); ++index) {
                        const KalGeSegment2d* next = ring->segmentAt((index + 1) % ring->count());
                        if (ring->segmentAt(index)->isArc() != next->isArc()) {
                            EXPECT_EQ(ring->segmentAt(index)->endPoint(), next->startPoint()) << index;
                        }
                    }
                }
            }
        }
    }
}

// A half disc whose closing line starts at a vertex beside the arc's end, out from its circle by the given number
// of tolerances: as a ring, and as the pieces of a split. Up to the reach of a vertex off its curve the line is
// moved to start exactly where the arc ends; beyond it the pieces do not meet, and no ring is made of them.
TEST(KalGeProfileBoolean, ALineIsMovedToTheArcsEndOnlyWithinTheReachOfAVertexOffItsCurve)
{
    const struct {
        const char* name;
        double gap;
        bool meets;
    } cases[] = {
        {"by rounding", 1e-4, true},           {"by a tolerance", 1.0, true},
        {"just within the reach", 2.9, true},  {"just beyond the reach", 3.1, false},
        {"far beyond the reach", 50.0, false},
    };
    const double tolerance = 1e-6;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        KalGeKernel::Piece arc;
        arc.curve = KalGeKernel::Curve::arc({0.0, 0.0}, 1.0, 0.0, std::numbers::pi);
        arc.curve.end = {-1.0 - testCase.gap * tolerance, 0.0};
        KalGeKernel::Piece line;
        line.curve = KalGeKernel::Curve::line(arc.curve.end, arc.curve.start);
        const KalGeKernel::PieceRing pieces{arc, line};
        KalGeKernelBridge::PieceRules rules;
        rules.tolerance = tolerance;

        const std::unique_ptr<KalGeRing> ring = KalGeKernelBridge::ringOfPieces(pieces, rules);
        EXPECT_EQ(ring != nullptr, testCase.meets);
        if (ring != nullptr) {
            EXPECT_TRUE(ring->isValidRing());
            EXPECT_EQ(ring->segmentAt(1)->startPoint(), ring->segmentAt(0)->endPoint());
        }

        std::vector<std::unique_ptr<KalGeSegment2d>> segments;
        for (const KalGeKernel::Piece& piece : pieces) {
            segments.push_back(KalGeKernelBridge::segmentOfPiece(piece, rules));
        }
        EXPECT_EQ(KalGeKernelBridge::meetArcEndsOfPieces(pieces, {segments[0].get(), segments[1].get()}, rules),
                  testCase.meets);
        EXPECT_EQ(segments[1]->startPoint() == segments[0]->endPoint(), testCase.meets);
    }
}

// A segment closed by an arc of radius 3.125e9 over it, sagitta 0.001 on a chord of 5000: the kernel works it at a
// tolerance raised to the rounding of the arc's radius, and its vertices lie within the reach of that tolerance
// off the arc. Split across, repaired with a box over it and offset by 0, turned and far away, each gives rings in
// which a line beside an arc meets it exactly.
TEST(KalGeProfileBoolean, ALineMeetsAnArcOfAGreatRadiusWithinTheReachOfTheToleranceItWasCutWith)
{
    // The lens's tips are thinner than the point tolerance, so its rings are closed but not valid ones.
    const auto meetsItsArcs = [](const KalGeProfile& profile) {
        for (const auto& ring : profile.rings()) {
            ASSERT_TRUE(ring->isContinuous());
            for (int index = 0; index < ring->count(); ++index) {
                const KalGeSegment2d* next = ring->segmentAt((index + 1) % ring->count());
                if (ring->segmentAt(index)->isArc() != next->isArc()) {
                    EXPECT_EQ(ring->segmentAt(index)->endPoint(), next->startPoint()) << index;
                }
            }
        }
    };
    for (const Placement& placement : {kPlacements[0], kPlacements[3]}) {
        SCOPED_TRACE(placement.angle);
        const ZyGeMatrix2d transform = ProfileFixtures::placement(placement.angle, placement.shift);
        KalGeProfile profile;
        auto ring = std::make_unique<KalGeRing>();
        ring->insertSegmentAt(0, std::make_unique<KalGeCompSegment>(ZyGePoint2d(0.0, 0.0), ZyGePoint2d(5000.0, 0.0)));
        ring->insertSegmentAt(1, std::make_unique<KalGeCompSegment>(std::make_unique<ZyGeCircArc2d>(
                                     ZyGePoint2d(5000.0, 0.0), ZyGePoint2d(2500.0, 0.001), ZyGePoint2d(0.0, 0.0))));
        static_cast<void>(profile.addRing(std::move(ring)));
        profile.transformBy(transform);
        for (const double x : {7.0, 1234.5, 4321.0}) {
            SCOPED_TRACE(x);
            ZyGePoint2d point(x, 0.0);
            // Downwards, so that the part on the left runs on to the chord's far end.
            ZyGeVector2d direction(0.0, -1.0);
            point.transformBy(transform);
            direction.transformBy(transform);
            Hosk::ErrorStatus status = Hosk::eNotImplemented;
            const std::unique_ptr<KalGeProfile> left = profile.split(point, direction, &status);
            ASSERT_EQ(status, Hosk::eOk);
            ASSERT_NE(left, nullptr);
            meetsItsArcs(*left);

            KalGeProfile repaired = profile;
            std::unique_ptr<KalGeRing> box = rectangleRing(x, -1.0, x + 13.7, 1.0);
            box->transformBy(transform);
            static_cast<void>(repaired.addRing(std::move(box)));
            ASSERT_EQ(repaired.removeRingOverlaps(), Hosk::eOk);
            meetsItsArcs(repaired);
        }
        Hosk::ErrorStatus status = Hosk::eNotImplemented;
        const std::unique_ptr<KalGeProfile> copy = profile.offsetUniform(0.0, false, &status);
        ASSERT_EQ(status, Hosk::eOk);
        ASSERT_NE(copy, nullptr);
        meetsItsArcs(*copy);
    }
}
