// Coordinates that are not numbers or are infinite give no intersection and never hang or crash.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ZyGeCircArc2d.h"
#include "ZyGeCompositeCurve2d.h"
#include "ZyGeLineSeg2d.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

TEST(GeBadInput, NonNumbersMeetNothing)
{
    // A NaN makes comparisons false while an infinity still orders normally, so the two get past
    // different range checks. That is why all three values run through the same calls.
    for (double bad : {kNaN, kInfinity, -kInfinity}) {
        const ZyGeLineSeg2d good(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
        // Only the end's x is bad. The start (5, -1) and y = 1 are ordinary, so the failure must
        // come from the computed direction.
        const ZyGeLineSeg2d broken(ZyGePoint2d(5, -1), ZyGePoint2d(bad, 1));
        ZyGePoint2d point;
        EXPECT_FALSE(good.intersectWith(broken, point));
        const ZyGeCircArc2d circle(ZyGePoint2d(bad, 0), 1.0);
        int count = 0;
        ZyGePoint2d first, second;
        EXPECT_FALSE(circle.intersectWith(good, count, first, second));
        EXPECT_FALSE(ZyGeCircArc2d(ZyGePoint2d(0, 0), 1.0).intersectWith(circle, count, first, second));
        ZyGePoint2dArray points;
        ZyGeDoubleArray params, otherParams;
        EXPECT_FALSE(good.intersectWith(circle, points, params, otherParams));

        ZyGeCurve2d::CurveList pieces;
        pieces.push_back(std::make_unique<ZyGeLineSeg2d>(good));
        pieces.push_back(std::make_unique<ZyGeLineSeg2d>(broken));
        // The chain owns one good and one broken piece. The calls on it that follow carry no
        // expectation: returning at all is the test.
        const ZyGeCompositeCurve2d chain(std::move(pieces));
        (void)chain.paramAtLength(bad, 3.0);
        (void)chain.evalPoint(bad);
        (void)chain.length();
        ZyGeCurve2d::CurveList offsets;
        chain.getTrimmedOffset(1.0, offsets);
        ZyGePoint2dArray samples;
        chain.getSamplePoints(0.0, 2.0, 0.1, samples, params);
        // Here the end angle and the upper sampling bound are bad, so a step count derived from
        // them would have no finite value.
        ZyGeCircArc2d(ZyGePoint2d(0, 0), 1.0, 0.0, bad).getSamplePoints(0.0, bad, 0.01, samples, params);
    }
}

} // namespace
