/*
 * Checks the geometry value types on small inputs whose answers can be worked out by hand. Values
 * that pass through rounding are compared within kClose, while values that must come back
 * unchanged are compared with EXPECT_EQ. The tests build their own objects and can run in any
 * order, provided the one that changes the shared ZyGeContext::gTol puts it back. Many cases sit
 * just to one side of a tolerance or at the end of the double range, so changing a number there
 * can change what is tested.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "ZyGeContext.h"
#include "ZyGeInterval.h"
#include "ZyGeMatrix2d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGeScale2d.h"
#include "ZyGeScale3d.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kClose = 1e-12;

void expectNear(const ZyGePoint3d& actual, const ZyGePoint3d& expected, double tolerance = kClose)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Adding both vectors to the origin lets the point overload do the comparison.
void expectNear(const ZyGeVector3d& actual, const ZyGeVector3d& expected, double tolerance = kClose)
{
    expectNear(ZyGePoint3d::kOrigin + actual, ZyGePoint3d::kOrigin + expected, tolerance);
}

TEST(GeTolerance, PointValueFollowsTheGlobalWhileAssigned)
{
    const ZyGePoint2d a(0.0, 0.0);
    // The distance 1e-7 lies between the default point tolerance 1e-8 and the 1e-6 assigned below,
    // so the answer flips with the global.
    const ZyGePoint2d b(1e-7, 0.0);
    EXPECT_FALSE(a.isEqualTo(b));
    const ZyGeTol saved = ZyGeContext::gTol;
    ZyGeContext::gTol.setEqualPoint(1e-6);
    EXPECT_TRUE(a.isEqualTo(b));
    EXPECT_TRUE(ZyGePoint3d(0, 0, 0).isEqualTo(ZyGePoint3d(0, 0, 1e-7)));
    // The global outlives this test, so it must be restored. EXPECT checks carry on after a
    // failure and this line is still reached; an ASSERT above it could return first and leave 1e-6
    // for later tests.
    ZyGeContext::gTol = saved;
    EXPECT_FALSE(a.isEqualTo(b));
    EXPECT_EQ(ZyGeContext::gTol, ZyGeTol(1e-8, 1e-8));
}

TEST(GeVector, PerpVectorAndAxesOfANormal)
{
    const struct {
        ZyGeVector3d direction;
        ZyGeVector3d perpendicular;
    } cases[] = {
        {ZyGeVector3d(5, 0, 0), ZyGeVector3d::kYAxis},    {ZyGeVector3d(3, 0, 4), ZyGeVector3d::kYAxis},
        {ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis},     {-ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis},
        {ZyGeVector3d(1e-9, 0, 1), ZyGeVector3d::kXAxis},
    };
    for (const auto& c : cases) {
        const ZyGeVector3d perpendicular = c.direction.perpVector();
        // The last direction needs the loose 1e-8. The exact X axis would have a dot product of
        // 1e-9 with it, above kClose, so the result has to tilt to about (1, 0, -1e-9).
        expectNear(perpendicular, c.perpendicular, 1e-8);
        EXPECT_NEAR(perpendicular.length(), 1.0, kClose);
        EXPECT_NEAR(perpendicular.dotProduct(c.direction), 0.0, kClose);
    }
    // In 2D the vector is turned a quarter counter-clockwise and keeps its length of 5; the 3D
    // results above are unit vectors.
    EXPECT_EQ(ZyGeVector2d(3, 4).perpVector(), ZyGeVector2d(-4, 3));

    // With normal -Z the plane's first axis is X and its second is -Z x X = -Y, so y = 2 reads as
    // -2.
    const ZyGePlane downward(ZyGePoint3d::kOrigin, -ZyGeVector3d::kZAxis);
    const ZyGePoint2d converted = ZyGePoint3d(1, 2, 0).convert2d(downward);
    EXPECT_NEAR(converted.x, 1.0, kClose);
    EXPECT_NEAR(converted.y, -2.0, kClose);
}

TEST(GeVector, AnglesTellSmallValuesApart)
{
    // The cosine of 1e-9 rounds to 1 in a double, so an angle taken from the dot product alone
    // would be 0 here.
    EXPECT_NEAR(ZyGeVector3d::kXAxis.angleTo({1, 1e-9, 0}), 1e-9, 1e-15);
    EXPECT_NE(ZyGeVector3d::kXAxis.angleTo({1, 1e-9, 0}), ZyGeVector3d::kXAxis.angleTo({1, 1e-7, 0}));
    // With a reference axis the angle runs counter-clockwise about it through the full turn: X to
    // -Y about Z is 270 degrees, not 90.
    EXPECT_NEAR(ZyGeVector3d::kXAxis.angleTo(-ZyGeVector3d::kYAxis, ZyGeVector3d::kZAxis), 1.5 * kPi, kClose);
    EXPECT_EQ(ZyGeVector3d::kXAxis.angleTo(ZyGeVector3d::kXAxis), 0.0);
    EXPECT_EQ(ZyGeVector3d::kXAxis.angleTo(ZyGeVector3d::kYAxis), kPi / 2);
    // An axis parallel to the vectors does not fail.
    EXPECT_NEAR(ZyGeVector3d::kXAxis.angleTo(ZyGeVector3d::kYAxis, ZyGeVector3d::kXAxis), kPi / 2, kClose);
    EXPECT_NEAR(ZyGeVector2d(0, -1).angle(), 1.5 * kPi, kClose);
    EXPECT_NEAR(ZyGeVector2d(1, 0).angleTo({-1, -1e-12}), kPi, 1e-11);
    // The angle is a tiny negative number, and adding a full turn to it rounds to exactly 2 pi.
    // The result must still stay in the half-open range from 0 to 2 pi.
    EXPECT_GE(ZyGeVector2d(1, -1e-300).angle(), 0.0);
    EXPECT_LT(ZyGeVector2d(1, -1e-300).angle(), 2 * kPi);
}

TEST(GeVector, DirectionTestsUseTheVectorTolerance)
{
    const ZyGeVector3d x(2, 0, 0);
    // The sideways part is measured against the length: 1e-9 is within the default 1e-8, and the
    // 1e-7 three lines on is not.
    EXPECT_TRUE(x.isParallelTo({-1, 1e-9, 0}));
    EXPECT_FALSE(x.isCodirectionalTo({-1, 0, 0}));
    EXPECT_TRUE(x.isCodirectionalTo({1, 1e-9, 0}));
    EXPECT_FALSE(x.isParallelTo({1, 1e-7, 0}));
    EXPECT_TRUE(x.isPerpendicularTo({1e-9, 3, 0}));
    // A zero vector has no direction and so is parallel to nothing.
    EXPECT_FALSE(x.isParallelTo(ZyGeVector3d::kIdentity));

    // Normalizing a zero vector leaves it zero instead of dividing by its length.
    ZyGeVector3d zero;
    zero.normalize();
    EXPECT_EQ(zero, ZyGeVector3d::kIdentity);
    ZyGeVector2d zero2d;
    EXPECT_EQ(zero2d.normal(), ZyGeVector2d::kIdentity);
}

TEST(GeVector, ZeroLengthIsDecidedByTheLengthNearTheTolerance)
{
    // Coordinates between the tolerance and twice it, where the length alone can tell.
    const ZyGeTol tol(1e-6, 1e-6);
    // The length decides, not the coordinates: (0.7e-6, 0.7e-6) is 0.99e-6 long and zero,
    // (0.71e-6, 0.71e-6) is 1.004e-6 long and not, though both coordinates are below 1e-6. A
    // length equal to the tolerance still counts as zero.
    const struct {
        double x, y;
        bool zero;
    } cases[] = {{1e-6, 0, true},           {0, -1e-6, true},    {0.7e-6, 0.7e-6, true}, {-0.6e-6, 0.8e-6, true},
                 {0.71e-6, 0.71e-6, false}, {1.5e-6, 0, false},  {-1.9e-6, 1e-7, false}, {2.5e-6, 0, false},
                 {std::nan(""), 0, false},  {INFINITY, 0, false}};
    for (const auto& c : cases) {
        const ZyGeVector2d v(c.x, c.y);
        EXPECT_EQ(v.isZeroLength(tol), c.zero) << c.x << ", " << c.y;
        if (std::isfinite(c.x)) {
            // Parallel to X means not zero and |y| at most 1e-6 of the length. For (-1.9e-6, 1e-7)
            // the limit is about 1.9e-12, so it is not parallel.
            EXPECT_EQ(v.isParallelTo(ZyGeVector2d::kXAxis, tol), !c.zero && std::fabs(c.y) <= 1e-6 * v.length())
                << c.x << ", " << c.y;
        }
    }
    EXPECT_TRUE(ZyGeVector2d(0, 0).isZeroLength(ZyGeTol(0, 0)));
    // This is the smallest positive double. Its square underflows to 0, so a test on squared
    // length alone would call it zero.
    EXPECT_FALSE(ZyGeVector2d(5e-324, 0).isZeroLength(ZyGeTol(0, 0)));
    // The second vector is shorter than the tolerance and counts as zero, so it is not
    // perpendicular even though the dot product is 0.
    EXPECT_FALSE(ZyGeVector2d(0, 3).isPerpendicularTo(ZyGeVector2d(1e-7, 0), tol));
    EXPECT_TRUE(ZyGeVector2d(0, 3).isPerpendicularTo(ZyGeVector2d(1, 1e-7), tol));
}

TEST(GeMatrix3d, ProductAppliesTheRightFactorFirst)
{
    const ZyGeMatrix3d move = ZyGeMatrix3d::translation({10, 0, 0});
    const ZyGeMatrix3d turn = ZyGeMatrix3d::rotation(kPi / 2, ZyGeVector3d::kZAxis);
    ZyGePoint3d p(1, 0, 0);
    // The turn takes (1, 0, 0) to (0, 1, 0) and the move then gives (10, 1, 0). The other order
    // would give (0, 11, 0).
    p.transformBy(move * turn);
    expectNear(p, {10, 1, 0});
    ZyGeMatrix3d pre = turn;
    pre.preMultBy(move);
    EXPECT_TRUE(pre.isEqualTo(move * turn));
    ZyGeMatrix3d post = move;
    post.postMultBy(turn);
    EXPECT_TRUE(post.isEqualTo(move * turn));
    EXPECT_EQ(move.translation(), ZyGeVector3d(10, 0, 0));
    EXPECT_EQ((move * turn).entry[0][3], 10.0);
}

TEST(GeMatrix3d, GeneralInverseOfScaledShearedAndLeftHandedFrames)
{
    ZyGeMatrix3d frame;
    // The axes are neither unit length nor perpendicular, and the negative Z makes the frame
    // left-handed. They must come back below exactly as given.
    frame.setCoordSystem({5, -3, 2}, {2, 0, 0}, {1, 3, 0}, {0, 0, -0.5});
    EXPECT_LT(frame.det(), 0.0);
    EXPECT_NEAR(frame.det(), 2 * 3 * -0.5, kClose);
    EXPECT_TRUE((frame * frame.inverse()).isIdentity());
    ZyGePoint3d origin;
    ZyGeVector3d x, y, z;
    frame.getCoordSystem(origin, x, y, z);
    EXPECT_EQ(y, ZyGeVector3d(1, 3, 0));
    EXPECT_EQ(z, ZyGeVector3d(0, 0, -0.5));

    ZyGeMatrix3d singular = frame;
    // This zeroes the whole Z axis, so the determinant is 0 and invert() reports failure.
    singular.entry[2][2] = 0.0;
    EXPECT_TRUE(singular.isSingular());
    EXPECT_FALSE(singular.invert());
}

TEST(GeMatrix3d, MirrorsAndScale)
{
    const ZyGePlane yzPlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis);
    const ZyGeMatrix3d mirror = ZyGeMatrix3d::mirroring(yzPlane);
    EXPECT_NEAR(mirror.det(), -1.0, kClose);
    const ZyGeScale3d scale = ZyGeScale3d::fromMatrix(mirror);
    // The mirror flips X, yet the negative sign is reported on Z. The factors therefore don't tell
    // which world axis was mirrored.
    EXPECT_EQ(scale, ZyGeScale3d(1, 1, -1));
    ZyGePlane xy;
    xy.transformBy(mirror);
    // The normal is carried as a direction. Recomputing it from the mirrored X and Y axes would
    // give -Z.
    expectNear(xy.normal(), ZyGeVector3d::kZAxis);

    const ZyGeMatrix3d stretch = ZyGeScale3d(2, 3, 4);
    EXPECT_EQ(stretch.scale(), 4.0);
    EXPECT_FALSE(stretch.isScaledOrtho());
    EXPECT_TRUE(ZyGeMatrix3d::scaling(3, {1, 2, 3}).isScaledOrtho());
    ZyGeMatrix3d shear;
    shear.entry[0][1] = 0.5;
    EXPECT_FALSE(shear.isScaledOrtho());
}

TEST(GeMatrix3d, AlignCoordSysCarriesFrames)
{
    // A left-handed target frame gives a mirror.
    const ZyGeMatrix3d align =
        ZyGeMatrix3d::alignCoordSys({1, 1, 0}, ZyGeVector3d::kXAxis, ZyGeVector3d::kYAxis, ZyGeVector3d::kZAxis,
                                    {0, 0, 5}, ZyGeVector3d::kYAxis, ZyGeVector3d::kXAxis, ZyGeVector3d::kZAxis);
    EXPECT_NEAR(align.det(), -1.0, kClose);
    ZyGePoint3d p(2, 1, 0);
    p.transformBy(align);
    // The point lies 1 along the source X axis, which maps to the target Y axis: (0, 0, 5) + (0,
    // 1, 0).
    expectNear(p, {0, 1, 5});

    const ZyGePlane tilted({1, 2, 3}, ZyGeVector3d(0, -1, 1));
    ZyGePoint3d onPlane = tilted.evalPoint({2, 5});
    onPlane.transformBy(ZyGeMatrix3d::worldToPlane(tilted));
    expectNear(onPlane, {2, 5, 0});
}

TEST(GeMatrix3d, ProjectionAlongADirection)
{
    const ZyGeMatrix3d down = ZyGeMatrix3d::projection(ZyGePlane({0, 0, 2}, ZyGeVector3d::kZAxis), {1, 0, -1});
    ZyGePoint3d p(0, 0, 5);
    p.transformBy(down);
    // From z = 5 the point travels 3 times (1, 0, -1) to reach z = 2, which also moves it 3 in X.
    expectNear(p, {3, 0, 2});
}

TEST(GeMatrix2d, DecomposesIntoScaleRotationMirrorAndTranslation)
{
    // T * M * R * S with the reflection (x, y) -> (-x, y).
    ZyGeMatrix2d reflection;
    reflection.entry[0][0] = -1.0;
    const ZyGeMatrix2d placement =
        ZyGeMatrix2d::translation({4, -2}) * reflection * ZyGeMatrix2d::rotation(0.3) * ZyGeMatrix2d::scaling(2.5);
    double scale = 0, angle = 0;
    bool isMirror = false;
    ZyGeVector2d translation;
    // The values below mean something only if the decomposition succeeded, hence ASSERT. The angle
    // depends on the reflection being in x: with (x, y) -> (x, -y) the same matrix would read as
    // 0.3 + pi.
    ASSERT_TRUE(placement.isConformal(scale, angle, isMirror, translation));
    EXPECT_NEAR(scale, 2.5, kClose);
    EXPECT_NEAR(angle, 0.3, kClose);
    EXPECT_TRUE(isMirror);
    EXPECT_EQ(translation, ZyGeVector2d(4, -2));

    ZyGeMatrix2d shear;
    shear.entry[0][1] = 1.0;
    EXPECT_FALSE(shear.isConformal(scale, angle, isMirror, translation));
    EXPECT_EQ(ZyGeScale2d().extractScale(reflection), ZyGeScale2d(1, -1));
}

TEST(GeMatrix2d, RotationAboutAPointAndAlignment)
{
    ZyGePoint2d p(2, 1);
    p.transformBy(ZyGeMatrix2d::rotation(kPi / 2, {1, 1}));
    EXPECT_NEAR(p.x, 1.0, kClose);
    EXPECT_NEAR(p.y, 2.0, kClose);
    const ZyGeMatrix2d align = ZyGeMatrix2d::alignCoordSys({3, 4}, {0, 1}, {-1, 0}, ZyGePoint2d::kOrigin,
                                                           ZyGeVector2d::kXAxis, ZyGeVector2d::kYAxis);
    // The offset from (3, 4) is (0, 2), which is 2 along the source x axis (0, 1), so the result
    // is (2, 0).
    ZyGePoint2d q(3, 6);
    q.transformBy(align);
    EXPECT_NEAR(q.x, 2.0, kClose);
    EXPECT_NEAR(q.y, 0.0, kClose);
}

TEST(GeInterval, StoresWhatItIsGiven)
{
    const double largest = std::numeric_limits<double>::max();
    // The length of this interval overflows to infinity, so containment can't rest on upper minus
    // lower.
    const ZyGeInterval wide(-largest, largest);
    EXPECT_EQ(wide.lowerBound(), -largest);
    EXPECT_TRUE(wide.contains(1e300));
    // Reversed bounds are kept as given, not swapped.
    const ZyGeInterval reversed(3.0, 1.0);
    EXPECT_EQ(reversed.lowerBound(), 3.0);
    EXPECT_EQ(reversed.tolerance(), 1e-12);

    ZyGeInterval common;
    ASSERT_TRUE(ZyGeInterval(0, 10).intersectWith(ZyGeInterval(5, 20), common));
    EXPECT_EQ(common.lowerBound(), 5.0);
    EXPECT_EQ(common.upperBound(), 10.0);
    EXPECT_FALSE(ZyGeInterval(0, 1).intersectWith(ZyGeInterval(2, 3), common));
    // The gap of 1e-13 is within the interval tolerance of 1e-12, so the two still meet.
    EXPECT_TRUE(ZyGeInterval(0, 1).intersectWith(ZyGeInterval(1 + 1e-13, 3), common));
    EXPECT_TRUE(ZyGeInterval::boundedBelow(2.0).contains(1e308));
    EXPECT_FALSE(ZyGeInterval::boundedBelow(2.0).isBoundedAbove());
    EXPECT_TRUE(ZyGeInterval(2.0, 2.0).isSingleton());
    EXPECT_FALSE(ZyGeInterval(0, 1).contains(std::nan("")));
}

TEST(GePlane, KeepsItsFrameAndCoefficients)
{
    const ZyGePlane axes({1, 1, 1}, ZyGeVector3d(2, 0, 0), ZyGeVector3d(0, 0, 3));
    expectNear(axes.normal(), -ZyGeVector3d::kYAxis);
    ZyGePoint3d origin;
    ZyGeVector3d u, v;
    axes.getCoordSystem(origin, u, v);
    EXPECT_EQ(u, ZyGeVector3d(2, 0, 0));
    // The axes keep their lengths as units: (1, 1, 1) + (2, 0, 0) + (0, 0, 3).
    EXPECT_EQ(axes.evalPoint({1, 1}), ZyGePoint3d(3, 1, 4));

    double a, b, c, d;
    const ZyGePlane fromCoefficients(0, 0, -2, 4); // z = 2, normal -Z
    fromCoefficients.getCoefficients(a, b, c, d);
    // The coefficients are divided by the normal's length of 2, so (0, 0, -2, 4) becomes (0, 0,
    // -1, 2).
    EXPECT_EQ(c, -1.0);
    EXPECT_EQ(d, 2.0);
    EXPECT_EQ(fromCoefficients.signedDistanceTo({0, 0, 0}), 2.0);
    // Coplanarity ignores which way the normals point: one is -Z, the other +Z.
    EXPECT_TRUE(fromCoefficients.isCoplanarTo(ZyGePlane({5, 5, 2}, ZyGeVector3d::kZAxis)));
    EXPECT_TRUE(fromCoefficients.isOn({7, 8, 2}));
}

} // namespace
