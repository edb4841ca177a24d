// Chains of curves and their offsets, plane intersections, bound blocks and the growable array.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "ZyArray.h"
#include "ZyGeBoundBlock2d.h"
#include "ZyGeBoundBlock3d.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCompositeCurve2d.h"
#include "ZyGeCompositeCurve3d.h"
#include "ZyGeLine3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kClose = 1e-9;

// Joins neighbouring points with segments, so n points give n - 1 pieces; to close a chain the
// caller repeats the first point at the end.
ZyGeCompositeCurve2d polyline(std::initializer_list<ZyGePoint2d> points)
{
    ZyGeCurve2d::CurveList pieces;
    const std::vector<ZyGePoint2d> list(points);
    // Written as index + 1 < size because size() - 1 would wrap round to a huge unsigned number
    // for an empty list.
    for (size_t index = 0; index + 1 < list.size(); ++index)
        pieces.push_back(std::make_unique<ZyGeLineSeg2d>(list[index], list[index + 1]));
    return ZyGeCompositeCurve2d(std::move(pieces));
}

// Corner points of an offset chain: each piece's start, then the last end.
std::vector<ZyGePoint2d> corners(const ZyGeCurve2d& offset)
{
    // The cast is unchecked, so the caller must pass a composite curve. That holds for the chain
    // offsets below but not for the offset of a lone segment or arc.
    const auto& chain = static_cast<const ZyGeCompositeCurve2d&>(offset);
    std::vector<ZyGePoint2d> result;
    for (int index = 0; index < chain.numCurves(); ++index) {
        ZyGePoint2d start;
        EXPECT_TRUE(chain.curveAt(index).hasStartPoint(start));
        result.push_back(start);
    }
    ZyGePoint2d end;
    EXPECT_TRUE(chain.hasEndPoint(end));
    result.push_back(end);
    return result;
}

TEST(GeCompositeCurve, ParametersRunPieceByPiece)
{
    const ZyGeCompositeCurve2d chain = polyline({{0, 0}, {10, 0}, {10, 5}});
    EXPECT_EQ(chain.numCurves(), 2);
    // Each piece takes one unit of parameter whatever its length: the piece of length 10 covers 0
    // to 1 and the piece of length 5 covers 1 to 2.
    EXPECT_EQ(chain.interval(), ZyGeInterval(0.0, 2.0));
    EXPECT_EQ(chain.evalPoint(1.5), ZyGePoint2d(10, 2.5));
    EXPECT_EQ(chain.length(), 15.0);
    // Length 12 uses up the first piece's 10 and leaves 2 of the second piece's 5, hence 1 + 2/5 =
    // 1.4.
    EXPECT_NEAR(chain.paramAtLength(0.0, 12.0), 1.4, kClose);
    // The nearest chain point to (12, 4) is (10, 4), four fifths along the second piece, hence 1 +
    // 4/5 = 1.8.
    EXPECT_NEAR(chain.paramOf({12, 4}), 1.8, kClose);
    // Beyond the ends the end pieces' carriers continue.
    EXPECT_EQ(chain.evalPoint(-0.5), ZyGePoint2d(-5, 0));
    EXPECT_EQ(chain.evalPoint(2.5), ZyGePoint2d(10, 7.5));
    EXPECT_TRUE(chain.isOn({10, 3}));
    EXPECT_FALSE(chain.isOn({5, 1}));

    ZyGeCompositeCurve2d reversed = chain;
    reversed.reverseParam();
    EXPECT_EQ(reversed.evalPoint(0.0), ZyGePoint2d(10, 5));
    EXPECT_EQ(reversed.evalPoint(0.5), chain.evalPoint(1.5));
    // A trimmed chain keeps its interval when reversed.
    ZyGeCompositeCurve2d trimmed = chain;
    // The interval cuts both pieces, so it holds 0.5 * 10 + 0.4 * 5 = 7 units of length. Reversing
    // must map t to 0.5 + 1.4 - t = 1.9 - t, which puts the corner at 0.9 instead of 1.
    ASSERT_TRUE(trimmed.setInterval(ZyGeInterval(0.5, 1.4)));
    trimmed.reverseParam();
    EXPECT_EQ(trimmed.interval(), ZyGeInterval(0.5, 1.4));
    for (double t : {0.5, 0.8, 1.1, 1.4})
        EXPECT_LT(trimmed.evalPoint(t).distanceTo(chain.evalPoint(1.9 - t)), kClose) << t;
    EXPECT_NEAR(trimmed.length(), chain.length(0.5, 1.4), kClose);

    ZyGePoint2dArray points;
    ZyGeDoubleArray params, otherParams;
    // The segment lies on y = x - 6, so it crosses the first piece at (6, 0) and the second at
    // (10, 4), whose chain parameter is 1.8.
    ASSERT_TRUE(
        chain.intersectWith(ZyGeLineSeg2d(ZyGePoint2d(5, -1), ZyGePoint2d(12, 6)), points, params, otherParams));
    ASSERT_EQ(points.length(), 2);
    EXPECT_NEAR(points[0].x, 6.0, kClose);
    EXPECT_NEAR(params[1], 1.8, kClose);
    // A point shared by two pieces comes once.
    points.removeAll();
    // This segment lies on y = x - 10 and passes through the corner (10, 0), which is both the end
    // of the first piece and the start of the second.
    ASSERT_TRUE(
        chain.intersectWith(ZyGeLineSeg2d(ZyGePoint2d(8, -2), ZyGePoint2d(12, 2)), points, params, otherParams));
    EXPECT_EQ(points.length(), 1);
}

TEST(GeCompositeCurve, OffsetExtendsAndTrimsNeighbours)
{
    // A counter-clockwise square offset to the left (inwards) and to the right (outwards).
    const ZyGeCompositeCurve2d square = polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    ZyGeCurve2d::CurveList offsets;
    square.getTrimmedOffset(1.0, offsets, ZyGe::kExtend);
    // The count is asserted, not just expected, because the next step reads offsets[0].
    ASSERT_EQ(offsets.size(), 1u);
    const std::vector<ZyGePoint2d> inner = corners(*offsets[0]);
    // The start is (1, 1) and not (0, 1): in a closed chain the last piece and the first are
    // neighbours too and are trimmed against each other.
    const ZyGePoint2d expectedInner[] = {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}};
    ASSERT_EQ(inner.size(), 5u);
    for (size_t index = 0; index < inner.size(); ++index)
        EXPECT_LT(inner[index].distanceTo(expectedInner[index]), kClose) << index;

    offsets.clear();
    square.getTrimmedOffset(-1.0, offsets, ZyGe::kExtend);
    const std::vector<ZyGePoint2d> outer = corners(*offsets[0]);
    ASSERT_EQ(outer.size(), 5u);
    EXPECT_LT(outer[0].distanceTo({-1, -1}), kClose);
    EXPECT_LT(outer[2].distanceTo({11, 11}), kClose);
    // Each side grows by 1 at both ends, from 10 to 12, and 4 * 12 = 48.
    EXPECT_NEAR(offsets[0]->length(), 48.0, kClose);

    // With fillets the convex corners become arcs of the offset distance.
    offsets.clear();
    square.getTrimmedOffset(-1.0, offsets, ZyGe::kFillet);
    const auto& rounded = static_cast<const ZyGeCompositeCurve2d&>(*offsets[0]);
    // Four sides and four corner arcs. The sides keep their length of 10, and the quarter circles
    // of radius 1 add up to one full turn, 2 * pi.
    EXPECT_EQ(rounded.numCurves(), 8);
    EXPECT_NEAR(rounded.length(), 40.0 + 2 * kPi, kClose);
    EXPECT_TRUE(rounded.isClosed());
}

TEST(GeCompositeCurve, OffsetOfLinesAndArcsMeetsAtTangentsAndCorners)
{
    // A line running into a tangent counter-clockwise half circle, then a line back.
    ZyGeCurve2d::CurveList pieces;
    pieces.push_back(std::make_unique<ZyGeLineSeg2d>(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0)));
    // The three points give a half circle about (10, 2) of radius 2, which leaves (10, 0) in the
    // direction of the first line.
    pieces.push_back(std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(10, 0), ZyGePoint2d(12, 2), ZyGePoint2d(10, 4)));
    pieces.push_back(std::make_unique<ZyGeLineSeg2d>(ZyGePoint2d(10, 4), ZyGePoint2d(0, 4)));
    const ZyGeCompositeCurve2d hairpin(std::move(pieces));
    ZyGeCurve2d::CurveList offsets;
    hairpin.getTrimmedOffset(1.0, offsets);
    const auto& inner = static_cast<const ZyGeCompositeCurve2d&>(*offsets[0]);
    ASSERT_EQ(inner.numCurves(), 3);
    // Left of a counter-clockwise arc is towards its centre, so the radius falls from 2 to 1 and
    // the arc's length to pi. The lines keep their 10 each because the joins are tangent.
    EXPECT_EQ(static_cast<const ZyGeCircArc2d&>(inner.curveAt(1)).radius(), 1.0);
    EXPECT_NEAR(inner.length(), 20.0 + kPi, kClose);
    // An arc that would vanish drops out; its parallel neighbours cannot meet and are joined by a line.
    offsets.clear();
    // The distance 2.5 exceeds the arc's radius of 2. The lower line moves up to y = 2.5 and the
    // upper one down to y = 4 - 2.5 = 1.5, so they have passed each other and the bridge runs
    // downwards.
    hairpin.getTrimmedOffset(2.5, offsets);
    const auto& collapsed = static_cast<const ZyGeCompositeCurve2d&>(*offsets[0]);
    ASSERT_EQ(collapsed.numCurves(), 3);
    // The type is asserted before the cast below, which would otherwise treat an arc as a segment.
    ASSERT_EQ(collapsed.curveAt(1).type(), ZyGe::kLineSeg2d);
    const auto& bridge = static_cast<const ZyGeLineSeg2d&>(collapsed.curveAt(1));
    EXPECT_LT(bridge.startPoint().distanceTo({10, 2.5}), kClose);
    EXPECT_LT(bridge.endPoint().distanceTo({10, 1.5}), kClose);
}

TEST(GeCompositeCurve, OffsetInSpaceFollowsThePlaneNormal)
{
    ZyGeCurve3d::CurveList pieces;
    pieces.push_back(std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(0, 0, 5), ZyGePoint3d(10, 0, 5)));
    pieces.push_back(std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(10, 0, 5), ZyGePoint3d(10, 10, 5)));
    const ZyGeCompositeCurve3d corner(std::move(pieces));
    ZyGeCurve3d::CurveList offsets;
    // Left of travel is the normal crossed with the direction: z cross x is +y for the first
    // piece, and z cross y is -x for the second. The pieces move to y = 1 and x = 9 and meet at
    // (9, 1, 5), still at parameter 1.
    corner.getTrimmedOffset(1.0, ZyGeVector3d::kZAxis, offsets, ZyGe::kExtend);
    ASSERT_EQ(offsets.size(), 1u);
    ZyGePoint3d start, end;
    ASSERT_TRUE(offsets[0]->hasStartPoint(start) && offsets[0]->hasEndPoint(end));
    EXPECT_LT(start.distanceTo({0, 1, 5}), kClose);
    EXPECT_LT(end.distanceTo({9, 10, 5}), kClose);
    EXPECT_LT(offsets[0]->evalPoint(1.0).distanceTo({9, 1, 5}), kClose);
}

TEST(GePlane, IntersectsPlanesAndLines)
{
    const ZyGePlane floor(ZyGePoint3d(0, 0, 2), ZyGeVector3d::kZAxis);
    const ZyGePlane wall(ZyGePoint3d(3, 0, 0), ZyGeVector3d::kXAxis);
    ZyGeLine3d line;
    // The planes z = 2 and x = 3 share the line through (3, 0, 2) along y. Which point of it is
    // returned is left open, so the test asks only that the point lies on both planes.
    ASSERT_TRUE(floor.intersectWith(wall, line));
    EXPECT_TRUE(floor.isOn(line.pointOnLine()));
    EXPECT_TRUE(wall.isOn(line.pointOnLine()));
    EXPECT_TRUE(line.direction().isParallelTo(ZyGeVector3d::kYAxis));
    // The plane z = 9 is parallel to the floor although its normal points the other way, so there
    // is no common line.
    EXPECT_FALSE(floor.intersectWith(ZyGePlane(ZyGePoint3d(0, 0, 9), -ZyGeVector3d::kZAxis), line));

    ZyGePoint3d point;
    ASSERT_TRUE(floor.intersectWith(ZyGeLineSeg3d(ZyGePoint3d(1, 1, 0), ZyGePoint3d(1, 1, 4)), point));
    EXPECT_EQ(point, ZyGePoint3d(1, 1, 2));
    // The segment stops at z = 1. Its carrier would reach the plane at z = 2, but points beyond
    // the ends do not count.
    EXPECT_FALSE(floor.intersectWith(ZyGeLineSeg3d(ZyGePoint3d(1, 1, 0), ZyGePoint3d(1, 1, 1)), point));
}

TEST(GeBoundBlock, OrientedBlocksKeepTheirEdges)
{
    // The second edge is zero, so the block is a flat rectangle at y = 1, with x from 1 to 3 and z
    // from 1 to 4. It still contains points in its own plane.
    ZyGeBoundBlock3d block(ZyGePoint3d(1, 1, 1), ZyGeVector3d(2, 0, 0), ZyGeVector3d(0, 0, 0), ZyGeVector3d(0, 0, 3));
    EXPECT_TRUE(block.contains({2, 1, 2}));
    EXPECT_FALSE(block.contains({2, 1.5, 2}));
    // A quarter turn about z takes (x, y) to (-y, x): the base goes to (-1, 1, 1) and the first
    // edge from x to y. The zero edge must stay zero and not pick up a direction.
    block.transformBy(ZyGeMatrix3d::rotation(kPi / 2, ZyGeVector3d::kZAxis));
    ZyGePoint3d base;
    ZyGeVector3d first, second, third;
    block.get(base, first, second, third);
    EXPECT_LT((first - ZyGeVector3d(0, 2, 0)).length(), kClose);
    EXPECT_EQ(second, ZyGeVector3d(0, 0, 0));
    EXPECT_LT(block.getMinPoint().distanceTo({-1, 1, 1}), kClose);

    ZyGeBoundBlock2d box(ZyGePoint2d(0, 0), ZyGePoint2d(2, 1));
    box.extend({5, -1});
    EXPECT_EQ(box.getMinPoint(), ZyGePoint2d(0, -1));
    EXPECT_EQ(box.getMaxPoint(), ZyGePoint2d(5, 1));
    // Swelling moves all four sides out by 1, from (0, -1) and (5, 1) to (-1, -2) and (6, 2).
    box.swell(1.0);
    EXPECT_EQ(box.getMinPoint(), ZyGePoint2d(-1, -2));
    EXPECT_TRUE(box.isDisjoint(ZyGeBoundBlock2d(ZyGePoint2d(7, 0), ZyGePoint2d(8, 1))));
    // This box begins at x = 6, just where the other ends. Touching boxes are not disjoint, while
    // the one starting at 7 is.
    EXPECT_FALSE(box.isDisjoint(ZyGeBoundBlock2d(ZyGePoint2d(6, 0), ZyGePoint2d(8, 1))));

    // Arcs get tight boxes.
    const ZyGeBoundBlock2d arcBox = ZyGeCircArc2d(ZyGePoint2d(0, 0), 2.0, kPi / 4, 3 * kPi / 4).orthoBoundBlock();
    EXPECT_NEAR(arcBox.getMaxPoint().y, 2.0, kClose);
    EXPECT_NEAR(arcBox.getMinPoint().y, std::sqrt(2.0), kClose);
}

TEST(GeTolerance, CurveTestsRaiseThePointToleranceFarFromTheOrigin)
{
    // 1e-10 is below the rounding of coordinates near 1e8; the test must still find the point on the line.
    const ZyGeTol tight(1e-10, 1e-10);
    // Doubles near 1e8 are about 1.5e-8 apart, so an evaluated point can miss the line by more
    // than 1e-10 through rounding alone.
    const ZyGePoint2d far(1e8 + 0.1, 3e7 + 0.3);
    const ZyGeLineSeg2d segment(far, far + ZyGeVector2d(3, 7));
    const ZyGePoint2d middle = segment.evalPoint(1.0 / 3.0);
    EXPECT_TRUE(segment.isOn(middle, tight));
    // The raised tolerance must stay small: this shift puts the point about 9e-6 off the line, and
    // that has to count as a miss.
    EXPECT_FALSE(segment.isOn(middle + ZyGeVector2d(1e-5, 0), tight));
}

TEST(ZyArrayTest, GrowsGeometricallyWhateverTheStep)
{
    // A grow length of 1 taken literally would reallocate on nearly every append. Doubling reaches
    // 10000 in about 14 steps, so the limit of 40 leaves room for a smaller factor.
    ZyArray<int> values(0, 1);
    int reallocations = 0;
    int capacity = values.physicalLength();
    for (int value = 0; value < 10000; ++value) {
        values.append(value);
        if (values.physicalLength() != capacity) {
            ++reallocations;
            capacity = values.physicalLength();
        }
    }
    EXPECT_LT(reallocations, 40);
    EXPECT_EQ(values.growLength(), 1);
    EXPECT_EQ(values.length(), 10000);
    EXPECT_EQ(values.findFrom(9999), 9999);
    // The search starts at index 6, past the value 5 at index 5, so it finds nothing and gives -1.
    EXPECT_EQ(values.findFrom(5, 6), -1);
    // removeAt takes an index while remove, below, takes a value. The front goes from 0 to -1 and
    // then to 1, so the values left are 1 to 9999.
    values.removeAt(0).insertAt(0, -1);
    EXPECT_EQ(values.first(), -1);
    EXPECT_TRUE(values.remove(-1));
    EXPECT_EQ(values.first(), 1);
    values.setLogicalLength(3);
    EXPECT_EQ(values, (ZyArray<int>{1, 2, 3}));
    values.reverse();
    EXPECT_EQ(values.last(), 1);
    // Both arguments are indices and the last is included: of 3, 2, 1 the first two go and one is
    // left.
    values.removeSubArray(0, 1);
    EXPECT_EQ(values.length(), 1);
}

} // namespace
