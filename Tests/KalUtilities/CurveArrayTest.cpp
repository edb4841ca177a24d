// Finding points by length along a chain of curves, trimming and extending its ends, and copying it.
#include "KalUtilities/KalsGeCurve3dArray.h"

#include "ZyGeLineSeg3d.h"
#include "ZyGePlane.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks curve chains built mostly from elbow, a two-segment path of total length 7 whose corner
// lies at length 3 from the start and 4 from the end. Lengths are looked up from either end, the
// ends are moved, and copies are made into a chain that already holds curves. Results are compared
// as points, within this tolerance.
constexpr double kTol = 1e-9;

// (0,0,0) to (3,0,0), then up to (3,4,0): lengths 3 and 4.
KalsGeCurve3dArray elbow()
{
    KalsGeCurve3dArray curves;
    curves.append(std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(3, 0, 0)));
    curves.append(std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(3, 0, 0), ZyGePoint3d(3, 4, 0)));
    return curves;
}

void expectPoint(const ZyGePoint3d& actual, const ZyGePoint3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
    EXPECT_NEAR(actual.z, expected.z, kTol);
}

TEST(CurveArray, FindsTheCurveAndParameterAtALength)
{
    const KalsGeCurve3dArray curves = elbow();
    // A length that falls exactly on the corner belongs to both segments, and preferLater picks
    // between them. Later means later in the chain even when measuring from the end: length 4 from
    // the end with preferLater gives index 1 at parameter 0, without it index 0 at parameter 1.
    const struct {
        double length;
        bool preferLater;
        bool fromStart;
        int index;
        ZyGePoint3d point;
        double param; // on the segment's own 0..1 scale
    } cases[] = {
        {3.0, false, true, 0, {3, 0, 0}, 1.0},       {3.0, true, true, 1, {3, 0, 0}, 0.0},
        {5.0, false, true, 1, {3, 2, 0}, 0.5},       {0.0, false, true, 0, {0, 0, 0}, 0.0},
        {4.0, true, false, 1, {3, 0, 0}, 0.0},       {4.0, false, false, 0, {3, 0, 0}, 1.0},
        {5.0, true, false, 0, {2, 0, 0}, 2.0 / 3.0}, {0.0, true, false, 1, {3, 4, 0}, 1.0},
        {7.0, true, true, 1, {3, 4, 0}, 1.0},        {7.0, true, false, 0, {0, 0, 0}, 0.0},
    };
    // Length 5 from the end uses up the second segment's 4 and leaves 1 on the first. That is the
    // point (2, 0, 0), whose parameter still counts from the segment's own start: 2 / 3.
    for (const auto& row : cases) {
        // Neither starting value is a valid answer, so a call that left them unset would be
        // noticed.
        int index = -2;
        double param = -1.0;
        ASSERT_TRUE(
            KalsGeCurve3dArray::getParamAtLength(curves, row.length, index, param, row.preferLater, row.fromStart))
            << row.length;
        EXPECT_EQ(index, row.index) << row.length << " from start " << row.fromStart;
        EXPECT_NEAR(param, row.param, kTol) << row.length << " from start " << row.fromStart;
        expectPoint(curves.at(static_cast<std::size_t>(index))->evalPoint(param), row.point);
    }
}

TEST(CurveArray, RefusesLengthsOutsideTheChain)
{
    const KalsGeCurve3dArray curves = elbow();
    // The chain is 7 long, so 8 lies past it from either end, as does any negative length.
    for (const double length : {8.0, -0.5}) {
        for (const bool fromStart : {true, false}) {
            int index = 5;
            double param = 0.0;
            EXPECT_FALSE(KalsGeCurve3dArray::getParamAtLength(curves, length, index, param, true, fromStart));
            EXPECT_EQ(index, -1);
        }
    }
    int index = 5;
    double param = 0.0;
    // An empty chain has no curve to answer with, not even for length 0.
    EXPECT_FALSE(KalsGeCurve3dArray::getParamAtLength(KalsGeCurve3dArray(), 0.0, index, param, true, true));
    EXPECT_EQ(index, -1);
}

TEST(CurveArray, AdjustsBothEndsOfTheChain)
{
    KalsGeCurve3dArray curves = elbow();
    // Each change is a distance along the chain's direction. At the start -1 lengthens the chain,
    // and at the end +2 does, taking the last segment from 4 to 6; the corner stays where it was.
    ASSERT_EQ(KalsGeCurve3dArray::adjustEnds(curves, -1.0, 2.0), Hosk::eOk);
    expectPoint(static_cast<const ZyGeLineSeg3d*>(curves.at(0))->startPoint(), {-1, 0, 0});
    expectPoint(static_cast<const ZyGeLineSeg3d*>(curves.at(0))->endPoint(), {3, 0, 0});
    expectPoint(static_cast<const ZyGeLineSeg3d*>(curves.at(1))->startPoint(), {3, 0, 0});
    expectPoint(static_cast<const ZyGeLineSeg3d*>(curves.at(1))->endPoint(), {3, 6, 0});

    // One curve takes both changes, the end measured on what the start change left.
    KalsGeCurve3dArray single;
    single.append(std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(10, 0, 0)));
    // The start moves from 0 to 2, leaving a length of 8, and the end then moves back by 3, from
    // 10 to 7.
    ASSERT_EQ(KalsGeCurve3dArray::adjustEnds(single, 2.0, -3.0), Hosk::eOk);
    expectPoint(static_cast<const ZyGeLineSeg3d*>(single.at(0))->startPoint(), {2, 0, 0});
    expectPoint(static_cast<const ZyGeLineSeg3d*>(single.at(0))->endPoint(), {7, 0, 0});

    KalsGeCurve3dArray empty;
    EXPECT_EQ(KalsGeCurve3dArray::adjustEnds(empty, 1.0, 1.0), Hosk::eInvalidInput);
}

// A curve whose copy is not a curve, as a foreign entity might answer.
class PlaneCopyingSegment : public ZyGeLineSeg3d {
public:
    using ZyGeLineSeg3d::ZyGeLineSeg3d;
    // A plane is a valid entity but no curve, so a chain cannot take it as the copy of its
    // segment.
    std::unique_ptr<ZyGeEntity3d> copy() const override
    {
        return std::make_unique<ZyGePlane>(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis);
    }
};

TEST(CurveArray, CopiesAllCurvesOrNone)
{
    KalsGeCurve3dArray target;
    // This earlier curve must be gone after the copy, since copying replaces and does not append.
    target.append(std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(9, 9, 9), ZyGePoint3d(9, 9, 10)));
    const KalsGeCurve3dArray source = elbow();
    ASSERT_TRUE(target.copyFrom(source));
    ASSERT_EQ(target.length(), 2U);
    // Different pointers show that the target owns curves of its own.
    EXPECT_NE(target.at(1), source.at(1));
    expectPoint(static_cast<const ZyGeLineSeg3d*>(target.at(1))->endPoint(), {3, 4, 0});

    KalsGeCurve3dArray bad = elbow();
    // The bad curve comes last, after two that copy well, so the refusal shows that no partial
    // result is kept.
    bad.append(std::make_unique<PlaneCopyingSegment>(ZyGePoint3d(3, 4, 0), ZyGePoint3d(0, 4, 0)));
    EXPECT_FALSE(target.copyFrom(bad));
    ASSERT_EQ(target.length(), 2U);
    expectPoint(static_cast<const ZyGeLineSeg3d*>(target.at(0))->startPoint(), {0, 0, 0});

    // Copying an empty chain succeeds and empties the target.
    EXPECT_TRUE(target.copyFrom(KalsGeCurve3dArray()));
    EXPECT_TRUE(target.isEmpty());
    target = elbow();
    KalsGeCurve3dArray::cleanCurvesOut(target);
    EXPECT_TRUE(target.isEmpty());
}

} // namespace
