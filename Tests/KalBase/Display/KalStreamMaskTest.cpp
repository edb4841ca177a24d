// Masks clip what a stream draws: fixed where they were pushed, inverted or not, arcs in their rings, pieces on
// the boundary, and bodies cut by a mask body.
#include "Display/KalImpMaskProfile.h"
#include "Display/KalStreamCollectBodies.h"
#include "Display/KalStreamCurves.h"

#include "ZyGeMatrix3d.h"

#include "Moldex/Body.h"

#include <gtest/gtest.h>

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

} // namespace
