// Invariants over every kind of curve: a transformed curve at t is the transformed point at t, for turns,
// mirrors and uniform scales far from the origin, inside and outside the interval.

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeCompositeCurve2d.h"
#include "ZyGeCompositeCurve3d.h"
#include "ZyGeEllipArc2d.h"
#include "ZyGeEllipArc3d.h"
#include "ZyGeLine2d.h"
#include "ZyGeLine3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeRay2d.h"
#include "ZyGeRay3d.h"

namespace {

// Builds one set of sample curves in the plane and one in space, and checks identities that should
// hold whatever the curve's kind. Each test asks everyKind2d or everyKind3d for a fresh set, takes
// parameters from probeParams, and compares points on a changed copy with points worked out from
// the untouched original. The transform tests also draw their maps from a seeded generator, so the
// sequence of draws decides which maps are tried. The other tests work on the plane curves alone
// and use no random numbers.
constexpr double kPi = std::numbers::pi;
constexpr unsigned kSeed = 20261228;
// With 8 plane curves and 5 probes each, 40 maps give 1600 point comparisons in 2D; the 7 space
// curves give 1400.
constexpr int kTrials = 40;

// The caller owns the curves, and each call builds new ones, so a test may change them without
// touching another trial. A kind added here is picked up by all the 2D tests, which also means it
// must satisfy the sampling and box checks if its interval is bounded.
std::vector<std::unique_ptr<ZyGeCurve2d>> everyKind2d()
{
    std::vector<std::unique_ptr<ZyGeCurve2d>> curves;
    curves.push_back(std::make_unique<ZyGeLineSeg2d>(ZyGePoint2d(1, 2), ZyGePoint2d(7, -3)));
    curves.push_back(std::make_unique<ZyGeLine2d>(ZyGePoint2d(-2, 1), ZyGeVector2d(3, 4)));
    curves.push_back(std::make_unique<ZyGeRay2d>(ZyGePoint2d(0, 5), ZyGePoint2d(2, 6)));
    // The reference vector has length 3, not 1, so a radius wrongly scaled by it would show.
    curves.push_back(std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(3, 1), 2.5, -0.4, 2.0, ZyGeVector2d(0, 3)));
    curves.push_back(std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(-1, 4), 1.5, 0.3, 4.0, ZyGeVector2d(1, 1), true));
    curves.push_back(std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(-3, -2), 4.0));
    curves.push_back(std::make_unique<ZyGeEllipArc2d>(ZyGePoint2d(2, 2), ZyGeVector2d(1, 1), ZyGeVector2d(-1, 1), 3.0,
                                                      1.0, 0.5, 3.5));
    ZyGeCurve2d::CurveList pieces;
    pieces.push_back(std::make_unique<ZyGeLineSeg2d>(ZyGePoint2d(0, 0), ZyGePoint2d(4, 0)));
    // The three points lie on the circle of radius 1 about (4, 1). The first is the end of the
    // segment before it, which keeps the chain connected.
    pieces.push_back(std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(4, 0), ZyGePoint2d(5, 1), ZyGePoint2d(4, 2)));
    curves.push_back(std::make_unique<ZyGeCompositeCurve2d>(std::move(pieces)));
    return curves;
}

std::vector<std::unique_ptr<ZyGeCurve3d>> everyKind3d()
{
    std::vector<std::unique_ptr<ZyGeCurve3d>> curves;
    curves.push_back(std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(1, 2, 3), ZyGePoint3d(7, -3, 0)));
    curves.push_back(std::make_unique<ZyGeLine3d>(ZyGePoint3d(-2, 1, 0), ZyGeVector3d(3, 4, 5)));
    curves.push_back(std::make_unique<ZyGeRay3d>(ZyGePoint3d(0, 5, 1), ZyGePoint3d(2, 6, 1)));
    // The two vectors are not perpendicular, their dot product being 1, so the reference cannot
    // serve unchanged as an axis in the plane of the circle.
    curves.push_back(std::make_unique<ZyGeCircArc3d>(ZyGePoint3d(3, 1, 2), ZyGeVector3d(1, 1, 1), ZyGeVector3d(1, 0, 0),
                                                     2.5, -0.4, 2.0));
    curves.push_back(std::make_unique<ZyGeCircArc3d>(ZyGePoint3d(1, 2, 3), ZyGeVector3d(0, 1, 1), 2.0));
    curves.push_back(std::make_unique<ZyGeEllipArc3d>(ZyGePoint3d(2, 2, 0), ZyGeVector3d(1, 1, 0),
                                                      ZyGeVector3d(0, 0, 1), 3.0, 1.0, 0.5, 3.5));
    ZyGeCurve3d::CurveList pieces;
    pieces.push_back(std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(0, 0, 1), ZyGePoint3d(4, 0, 1)));
    pieces.push_back(std::make_unique<ZyGeCircArc3d>(ZyGePoint3d(4, 0, 1), ZyGePoint3d(5, 1, 1), ZyGePoint3d(4, 2, 1)));
    curves.push_back(std::make_unique<ZyGeCompositeCurve3d>(std::move(pieces)));
    return curves;
}

// Parameters inside, at and beyond both ends of a bounded interval, or around 0 for an unbounded one.
std::vector<double> probeParams(const ZyGeInterval& range)
{
    // A bound is read only where the interval has one. With neither, the range becomes -1 to 1 and
    // the probes are -1.6, -1, -0.26, 1 and 1.4.
    const double lower = range.isBoundedBelow() ? range.lowerBound() : -1.0;
    const double upper = range.isBoundedAbove() ? range.upperBound() : lower + 2.0;
    const double span = upper - lower;
    // For the interval 0.5 to 3.5 the span is 3 and the probes are -0.4, 0.5, 1.61, 3.5 and 4.1.
    // The first and last fall outside, so curves are also evaluated past their ends.
    return {lower - 0.3 * span, lower, lower + 0.37 * span, upper, upper + 0.2 * span};
}

// A random map: a turn, optionally a mirror and a uniform scale, about a point far from the origin.
ZyGeMatrix2d randomMap2d(std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Each coordinate lies within half a million of zero, where neighbouring doubles are up to
    // about 6e-11 apart. That spacing limits how tight the comparisons can be.
    const ZyGePoint2d far(1e6 * (unit(random) - 0.5), 1e6 * (unit(random) - 0.5));
    ZyGeMatrix2d map = ZyGeMatrix2d::rotation(2 * kPi * unit(random), far);
    if (unit(random) < 0.5)
        map.preMultBy(ZyGeMatrix2d::mirroring(ZyGeLine2d(far, ZyGeVector2d(unit(random) - 0.5, 1.0))));
    map.preMultBy(ZyGeMatrix2d::scaling(0.25 + 3 * unit(random), far));
    // The turn, the mirror and the scale all leave this point fixed, so the shift is the step that
    // moves it.
    map.preMultBy(ZyGeMatrix2d::translation(far.asVector()));
    return map;
}

ZyGeMatrix3d randomMap3d(std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const ZyGePoint3d far(1e6 * (unit(random) - 0.5), 1e6 * (unit(random) - 0.5), 1e5 * unit(random));
    const ZyGeVector3d axis(unit(random) - 0.5, unit(random) - 0.5, unit(random) - 0.5);
    ZyGeMatrix3d map = ZyGeMatrix3d::rotation(2 * kPi * unit(random), axis, far);
    // A single draw picks one of three cases: a mirror in a plane, which reverses handedness, a
    // mirror in a line, which is a half turn and keeps it, or no mirror at all.
    const double kind = unit(random);
    if (kind < 0.33)
        map.preMultBy(ZyGeMatrix3d::mirroring(ZyGePlane(far, ZyGeVector3d(unit(random), 1.0, unit(random)))));
    else if (kind < 0.66)
        map.preMultBy(ZyGeMatrix3d::mirroring(ZyGeLine3d(far, ZyGeVector3d(1.0, unit(random), 0.0))));
    map.preMultBy(ZyGeMatrix3d::scaling(0.25 + 3 * unit(random), far));
    map.preMultBy(ZyGeMatrix3d::translation(far.asVector()));
    return map;
}

TEST(GeCurveInvariants, TransformedCurveAtTIsTheImageOfThePointAtT2d)
{
    std::mt19937 random(kSeed);
    for (int trial = 0; trial < kTrials; ++trial) {
        const ZyGeMatrix2d map = randomMap2d(random);
        for (const auto& curve : everyKind2d()) {
            // transformBy changes the curve in place, so the copy takes the map and the original
            // stays available for the expected points.
            std::unique_ptr<ZyGeCurve2d> image = curve->copyCurve();
            image->transformBy(map);
            // The comparison below uses one t on both curves, which means something only while the
            // intervals agree; a mismatch therefore ends the test.
            ASSERT_EQ(image->interval(), curve->interval());
            for (double t : probeParams(curve->interval())) {
                ZyGePoint2d expected = curve->evalPoint(t);
                expected.transformBy(map);
                // The allowance grows with the scale because the map enlarges errors too: a scale
                // of 3 allows 4e-8.
                EXPECT_LT(image->evalPoint(t).distanceTo(expected), 1e-8 * (1.0 + map.scale()))
                    << "kind " << curve->type() << " trial " << trial << " t " << t;
            }
            // Length scales with the map, and the ends stay on the image.
            EXPECT_NEAR(image->length(), curve->length() * map.scale(), 1e-7 * (1.0 + curve->length()));
            ZyGePoint2d start;
            // A curve without a start point answers false and skips this check.
            if (image->hasStartPoint(start)) {
                EXPECT_TRUE(image->isOn(start)) << "kind " << curve->type();
            }
        }
    }
}

// Same idea as in the plane, but only points are compared here, not intervals or lengths. The seed
// differs by one, so the draws are not those of the 2D test.
TEST(GeCurveInvariants, TransformedCurveAtTIsTheImageOfThePointAtT3d)
{
    std::mt19937 random(kSeed + 1);
    for (int trial = 0; trial < kTrials; ++trial) {
        const ZyGeMatrix3d map = randomMap3d(random);
        for (const auto& curve : everyKind3d()) {
            std::unique_ptr<ZyGeCurve3d> image = curve->copyCurve();
            image->transformBy(map);
            for (double t : probeParams(curve->interval())) {
                ZyGePoint3d expected = curve->evalPoint(t);
                expected.transformBy(map);
                EXPECT_LT(image->evalPoint(t).distanceTo(expected), 1e-8 * (1.0 + map.scale()))
                    << "kind " << curve->type() << " trial " << trial << " t " << t;
            }
        }
    }
}

TEST(GeCurveInvariants, ReversalKeepsTheIntervalAndSwapsTheEnds)
{
    for (const auto& curve : everyKind2d()) {
        const ZyGeInterval range = curve->interval();
        // The identity below needs both bounds, since it reflects t about the middle of the
        // interval.
        if (!range.isBounded())
            continue;
        std::unique_ptr<ZyGeCurve2d> reversed = curve->copyCurve();
        reversed->reverseParam();
        EXPECT_EQ(reversed->interval(), range);
        // On the interval 0.5 to 3.5 the bounds add up to 4, so the reversed curve at 1.61 must
        // match the original at 2.39, and at -0.4 it must match 4.4. The outer probes extend the
        // check past the ends.
        for (double t : probeParams(range))
            EXPECT_LT(reversed->evalPoint(t).distanceTo(curve->evalPoint(range.lowerBound() + range.upperBound() - t)),
                      1e-12)
                << "kind " << curve->type();
    }
}

TEST(GeCurveInvariants, ParamOfFindsEveryPointOfTheCurve)
{
    for (const auto& curve : everyKind2d()) {
        const ZyGeInterval range = curve->interval();
        for (double t : probeParams(range)) {
            // Only parameters on the curve itself are kept, so a bounded interval leaves its two
            // ends and one point between them.
            if (!range.contains(t))
                continue;
            const ZyGePoint2d point = curve->evalPoint(t);
            // Points are compared rather than parameters, because on a closed curve the start and
            // the end are one point with two parameters, and either is a right answer.
            EXPECT_LT(curve->evalPoint(curve->paramOf(point)).distanceTo(point), 1e-9) << "kind " << curve->type();
            EXPECT_TRUE(curve->isOn(point)) << "kind " << curve->type();
            EXPECT_LT(curve->closestPointTo(point).distanceTo(point), 1e-9) << "kind " << curve->type();
        }
    }
}

TEST(GeCurveInvariants, SamplesAndBoxes)
{
    for (const auto& curve : everyKind2d()) {
        if (!curve->interval().isBounded())
            continue;
        ZyGePoint2dArray points;
        curve->getSamplePoints(7, points);
        ASSERT_EQ(points.length(), 7);
        ZyGePoint2d start, end;
        // Both calls also fill the points compared below, so a false from either must stop the
        // test.
        ASSERT_TRUE(curve->hasStartPoint(start) && curve->hasEndPoint(end));
        EXPECT_EQ(points.first(), start);
        EXPECT_EQ(points.last(), end);

        ZyGePoint2dArray fine;
        ZyGeDoubleArray params;
        const ZyGeInterval range = curve->interval();
        // This overload picks the number of points itself from the allowed deviation, and returns
        // the parameter of each point in step with it.
        curve->getSamplePoints(range.lowerBound(), range.upperBound(), 1e-3, fine, params);
        ASSERT_EQ(fine.length(), params.length());
        EXPECT_EQ(params.first(), range.lowerBound());
        EXPECT_EQ(params.last(), range.upperBound());
        // Every chord's middle stays within the deviation of the curve.
        for (int index = 0; index + 1 < fine.length(); ++index) {
            // On a circular arc the chord is farthest from the curve at its middle. For radius 4
            // and a deviation of 1e-3 that permits steps of about 0.045 radians.
            const ZyGePoint2d middle = fine[index] + (fine[index + 1] - fine[index]) * 0.5;
            EXPECT_LT(curve->distanceTo(middle), 1e-3 + 1e-9) << "kind " << curve->type();
        }
        // The box holds every sample and touches the curve on each side.
        const ZyGeBoundBlock2d box = curve->orthoBoundBlock();
        const ZyGePoint2d low = box.getMinPoint();
        const ZyGePoint2d high = box.getMaxPoint();
        // Smallest gaps between the samples and the left, bottom, right and top sides. Starting
        // from infinity lets the first sample replace them, and a gap never updated would fail the
        // check at the end.
        double reach[4] = {HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL};
        for (const ZyGePoint2d& point : fine) {
            EXPECT_TRUE(box.contains(point));
            reach[0] = std::fmin(reach[0], point.x - low.x);
            reach[1] = std::fmin(reach[1], point.y - low.y);
            reach[2] = std::fmin(reach[2], high.x - point.x);
            reach[3] = std::fmin(reach[3], high.y - point.y);
        }
        // The samples may straddle an extreme of the curve instead of hitting it. On a circular
        // arc the nearer one then falls short by no more than the chord deviation, so 2e-3 leaves
        // room while still catching a loose box.
        for (double gap : reach)
            EXPECT_LT(gap, 2e-3) << "kind " << curve->type();
    }
}

} // namespace
