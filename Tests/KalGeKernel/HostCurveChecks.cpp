// Converting the host's lines and arcs into the kernel's values and back to host parameters.
#include "KalGeHostCurves.h"
#include "KernelFixtures.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeLineSeg2d.h"

#include <gtest/gtest.h>

using namespace KernelFixtures;

namespace {

TEST(HostCurveChecks, ClockwiseArcWithAReferenceVector)
{
    // Clockwise about the origin, radius 2, from 0 to π/2 measured clockwise from (5, 0): it ends at (0, −2).
    const ZyGeCircArc2d arc(ZyGePoint2d(0, 0), 2, 0, kPi / 2, ZyGeVector2d(5, 0), true);
    const Curve curve = curveOf(arc);
    EXPECT_NEAR(curve.sweep, -kPi / 2, 1e-15);
    EXPECT_NEAR(curve.end.x, 0.0, 1e-12);
    EXPECT_NEAR(curve.end.y, -2.0, 1e-12);
    EXPECT_NEAR(distance(pointAtOffset(curve, kPi / 4), Vec2{std::sqrt(2.0), -std::sqrt(2.0)}), 0.0, 1e-12);
    // A quarter of the way along in the kernel's measure is the host's parameter π/8 on this arc.
    EXPECT_NEAR(hostParameter(arc, kPi / 8), kPi / 8, 1e-15);
}

TEST(HostCurveChecks, LineParametersFollowTheInterval)
{
    ZyGeLineSeg2d line(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    EXPECT_EQ(curveOf(line).end, (Vec2{10, 0}));
    EXPECT_DOUBLE_EQ(hostParameter(line, 0.25), 0.25);
    line.setInterval(ZyGeInterval(-0.5, 1.5));
    EXPECT_EQ(curveOf(line).start, (Vec2{-5, 0}));
    EXPECT_DOUBLE_EQ(hostParameter(line, 0.25), 0.0);
}

} // namespace
