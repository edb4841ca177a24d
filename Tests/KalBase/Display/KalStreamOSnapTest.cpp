// Snap and intersection streams keep the curves of their marker, or all of them for marker 0 or unreliable
// markers.
#include "Display/KalStreamOSnap.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Draws a line under marker 1 and a half circle under marker 2.
void drawMarked(KalStreamHosk& stream)
{
    stream.pushGsMarker(1);
    stream.stream(ZyGePoint3d(0, 0, 0), ZyGePoint3d(4, 0, 0));
    static_cast<void>(stream.popGsMarker());
    stream.pushGsMarker(2);
    ZyGiArc half;
    half.center = {10, 0, 0};
    half.radius = 1.0;
    half.sweep = std::numbers::pi;
    stream.stream(half);
    static_cast<void>(stream.popGsMarker());
}

TEST(KalStreamOSnap, OnlyTheCurvesOfTheMarkerAreSnappedTo)
{
    struct Case {
        std::int64_t marker;
        bool reliable;
        std::size_t curves;
    };
    for (const Case& test : {Case{1, true, 1}, Case{2, true, 1}, Case{0, true, 2}, Case{1, false, 2}}) {
        KalStreamOSnap snap(nullptr, test.marker);
        snap.setHasReliableGsMarkers(test.reliable);
        drawMarked(snap);
        EXPECT_EQ(snap.curves().size(), test.curves) << test.marker;
    }
    KalStreamOSnap arcOnly(nullptr, 2);
    drawMarked(arcOnly);
    ASSERT_EQ(arcOnly.midPoints().size(), 1u);
    EXPECT_NEAR(arcOnly.midPoints()[0].y, 1.0, 1e-12);
    EXPECT_EQ(arcOnly.centers(), std::vector<ZyGePoint3d>{ZyGePoint3d(10, 0, 0)});
    KalStreamIntersect lineOnly(nullptr, 1);
    drawMarked(lineOnly);
    EXPECT_NEAR(lineOnly.length(), 4.0, 1e-12);
}

} // namespace
