// Masks clip what a stream draws: fixed where they were pushed, inverted or not, arcs in their rings, pieces on
// the boundary, bodies cut by a mask body, hatches cut in their planes and text hidden by its insertion point.
#include "Display/KalImpMaskProfile.h"
#include "Display/KalStreamCollectBodies.h"
#include "Display/KalStreamCurves.h"
#include "Display/KalStreamHosk.h"

#include "ZyGeMatrix3d.h"
#include "ZyGiMeasure.h"

#include "Moldex/Body.h"
#include "Moldex/BooleanFaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double kTight = 1e-9;

using Spans = std::vector<std::pair<double, double>>;

// The x ranges of the lines the stream kept, in order.
Spans spansOf(const KalStreamCurves& stream)
{
    Spans spans;
    for (const auto& curve : stream.curves()) {
        const auto& line = std::get<KalStreamCurves::Line>(curve);
        spans.emplace_back(std::min(line.start.x, line.end.x), std::max(line.start.x, line.end.x));
    }
    return spans;
}

void expectSpans(const Spans& actual, const Spans& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_NEAR(actual[index].first, expected[index].first, kTight) << index;
        EXPECT_NEAR(actual[index].second, expected[index].second, kTight) << index;
    }
}

KalImpMaskProfile square()
{
    KalImpMaskProfile mask;
    mask.createRectangle(10, 10, 0.0, ZyGePoint2d(5, 5));
    return mask;
}

TEST(KalStreamMask, AMaskStaysWhereItWasPushedAndHidesItsInsideOrOutside)
{
    struct Case {
        bool inverted;
        Spans expected;
    };
    for (const Case& test : {Case{false, {{-5, 0}, {10, 15}}}, Case{true, {{0, 10}}}}) {
        KalImpMaskProfile mask = square();
        mask.setInverted(test.inverted);
        KalStreamCurves stream;
        stream.pushMaskProfile(mask);
        stream.pushXform(ZyGeMatrix3d::translation({5, 0, 0}));
        stream.stream(ZyGePoint3d(-10, 5, 0), ZyGePoint3d(10, 5, 0));
        expectSpans(spansOf(stream), test.expected);
        // Popped before the transform: the stream draws unclipped again.
        EXPECT_TRUE(stream.popMaskProfile());
        EXPECT_FALSE(stream.hasMasks());
    }
}

TEST(KalStreamMask, PiecesOnTheBoundaryStayUnlessAskedAndArcRingsClip)
{
    for (const bool hideOnEdge : {false, true}) {
        KalImpMaskProfile mask = square();
        mask.setHideSegmentsOnEdge(hideOnEdge);
        KalStreamCurves stream;
        stream.pushMaskProfile(mask);
        stream.stream(ZyGePoint3d(-5, 0, 0), ZyGePoint3d(15, 0, 0));
        expectSpans(spansOf(stream), hideOnEdge ? Spans{{-5, 0}, {10, 15}} : Spans{{-5, 15}});
    }
    KalImpMaskProfile disc;
    disc.createCircle(5.0);
    KalStreamCurves stream;
    stream.pushMaskProfile(disc);
    stream.stream(ZyGePoint3d(-10, 0, 0), ZyGePoint3d(10, 0, 0));
    stream.stream(ZyGePoint3d(-10, 7, 0), ZyGePoint3d(10, 7, 0));
    expectSpans(spansOf(stream), {{-10, -5}, {5, 10}, {-10, 10}});
}

TEST(KalStreamMask, AMaskBodyCutsBodiesAndClipsCurves)
{
    const Moldex::Body beyondSix = Moldex::Body::box({6, -100, -100}, {100, 200, 200});
    KalStreamCollectBodies bodies;
    bodies.pushMaskBody(beyondSix);
    bodies.stream(Moldex::Body::box({0, 0, 0}, {10, 10, 10}));
    Moldex::Body kept;
    ASSERT_TRUE(bodies.getBody(kept));
    EXPECT_NEAR(kept.volume(), 600.0, 1e-6);

    KalStreamCurves curves;
    curves.pushMaskBody(beyondSix);
    curves.stream(ZyGePoint3d(0, 5, 5), ZyGePoint3d(10, 5, 5));
    expectSpans(spansOf(curves), {{0, 6}});
}

TEST(KalStreamMask, ABodyThatAMaskCannotCutGoesOutAsItsEdgesCutByTheMask)
{
    // The cube 10 wide, where the modeler fails to take away the mask beyond x = 6: its four edges along x
    // stop at the mask, the four on x = 0 stay, and the four on x = 10 lie wholly within it.
    KalStreamCurves curves;
    curves.pushMaskBody(Moldex::Body::box({6, -100, -100}, {100, 200, 200}));
    Moldex::armBooleanFault(1);
    EXPECT_NO_THROW(curves.stream(Moldex::Body::box({0, 0, 0}, {10, 10, 10})));
    Moldex::armBooleanFault(0);
    Spans spans = spansOf(curves);
    std::sort(spans.begin(), spans.end());
    expectSpans(spans, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 6}, {0, 6}, {0, 6}, {0, 6}});
}

// Keeps the world hatches and texts it is given.
class RegionStream : public KalStreamHosk {
public:
    void streamWcs(const ZyGiHatch& hatch) override { hatches.push_back(hatch); }
    void streamWcs(const ZyGiText& text) override { texts.push_back(text); }

    double area() const
    {
        double total = 0.0;
        for (const ZyGiHatch& hatch : hatches)
            total += ZyGiMeasure::hatchArea(hatch);
        return total;
    }
    std::pair<double, double> xRange() const
    {
        std::pair<double, double> range{1e300, -1e300};
        for (const ZyGiHatch& hatch : hatches)
            for (const ZyGiHatchLoop& loop : hatch.loops)
                for (const ZyGePoint3d& p : loop.vertices)
                    range = {std::min(range.first, p.x), std::max(range.second, p.x)};
        return range;
    }

    std::vector<ZyGiHatch> hatches;
    std::vector<ZyGiText> texts;
};

ZyGiHatch rectangle(double minX, double minY, double maxX, double maxY, double z = 0.0)
{
    ZyGiHatch hatch;
    hatch.pattern = ZyGiHatchPattern::named("ANSI31", 0.0, 1.0);
    hatch.loops.push_back({{{minX, minY, z}, {maxX, minY, z}, {maxX, maxY, z}, {minX, maxY, z}}, {}});
    return hatch;
}

TEST(KalStreamMask, HatchesAreCutInTheirPlanesAndKeepTheirPattern)
{
    // The band x -10 to 10, y 2 to 8, drawn under a translation by (5, 0, 0) pushed after the square mask
    // (0, 0) to (10, 10): x -5 to 0 and 10 to 15 stay, or 0 to 10 when inverted, 60 either way.
    struct Case {
        bool inverted;
        std::pair<double, double> xRange;
    };
    for (const Case& test : {Case{false, {-5, 15}}, Case{true, {0, 10}}}) {
        KalImpMaskProfile mask = square();
        mask.setInverted(test.inverted);
        RegionStream stream;
        stream.pushMaskProfile(mask);
        stream.pushXform(ZyGeMatrix3d::translation({5, 0, 0}));
        stream.streamHatch(rectangle(-10, 2, 10, 8));
        ASSERT_EQ(stream.hatches.size(), 1u);
        EXPECT_NEAR(stream.area(), 60.0, kTight);
        EXPECT_NEAR(stream.xRange().first, test.xRange.first, kTight);
        EXPECT_NEAR(stream.xRange().second, test.xRange.second, kTight);
        EXPECT_EQ(stream.hatches.front().pattern.name, "ANSI31");
    }
    // Wholly hidden: nothing is drawn.
    RegionStream hidden;
    hidden.pushMaskProfile(square());
    hidden.streamHatch(rectangle(2, 2, 8, 8));
    EXPECT_TRUE(hidden.hatches.empty());
    // A disc of radius 5 takes its area, within the chords' deviation, out of the square -10 to 10.
    KalImpMaskProfile disc;
    disc.createCircle(5.0);
    RegionStream holed;
    holed.pushMaskProfile(disc);
    holed.streamHatch(rectangle(-10, -10, 10, 10));
    EXPECT_NEAR(holed.area(), 400.0 - 25.0 * std::numbers::pi, 0.5);
    // A mask body takes its section by the hatch's plane.
    RegionStream cut;
    cut.pushMaskBody(Moldex::Body::box({6, -100, -100}, {100, 200, 200}));
    cut.streamHatch(rectangle(0, 0, 10, 10, 5.0));
    EXPECT_NEAR(cut.area(), 60.0, 1e-6);
    EXPECT_NEAR(cut.xRange().second, 6.0, 1e-9);
    // Where the modeler fails that section, the mask cannot tell and the hatch stays whole.
    RegionStream uncut;
    uncut.pushMaskBody(Moldex::Body::box({6, -100, -100}, {100, 200, 200}));
    Moldex::armBooleanFault(1);
    EXPECT_NO_THROW(uncut.streamHatch(rectangle(0, 0, 10, 10, 5.0)));
    Moldex::armBooleanFault(0);
    EXPECT_NEAR(uncut.area(), 100.0, 1e-6);
}

TEST(KalStreamMask, ATextIsLeftOutWhereAMaskHidesItsInsertionPoint)
{
    RegionStream stream;
    stream.pushMaskProfile(square());
    for (const double x : {5.0, 20.0}) {
        ZyGiText text;
        text.position = ZyGePoint3d(x, 5, 0);
        text.text = "Hall";
        stream.streamText(text);
    }
    ASSERT_EQ(stream.texts.size(), 1u);
    EXPECT_EQ(stream.texts.front().position.x, 20.0);
}

} // namespace
