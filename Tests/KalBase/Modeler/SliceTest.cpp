#include "Modeler/KalModelerUtils.h"
#include "Profiles/KalGeProfile.h"

#include "Moldex/Body.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <gtest/gtest.h>

namespace {

constexpr double kAreaTolerance = 1e-9;

// A block 10 × 10 × 5 carrying a block 4 × 4 × 5 on its middle.
Moldex::Body steppedBlock()
{
    Moldex::Body body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(10, 10, 5));
    body += Moldex::Body::box(Moldex::Point3d(3, 3, 5), Moldex::Vector3d(4, 4, 5));
    return body;
}

} // namespace

TEST(KalModelerUtilsSlice, HorizontalSlicesGiveTheOutlinesAtCapsAndNullAbove)
{
    const Moldex::Body body = steppedBlock();
    struct Case {
        double z;
        double area; // 0 means null
        int segments;
    };
    // At z = 5 the plane lies in the lower block's top face: the slice is the closed solid's, the full 10 × 10.
    const Case cases[] = {{0.0, 100.0, 4}, {2.5, 100.0, 4}, {5.0, 100.0, 4},
                          {7.5, 16.0, 4},  {10.0, 16.0, 4}, {10.001, 0.0, 0}};
    for (const Case& c : cases) {
        const ZyGePlane plane(ZyGePoint3d(0, 0, c.z), ZyGeVector3d(0, 0, 1));
        const auto slice = KalModelerUtils::getBodySlice(body, plane, ZyGeMatrix3d::kIdentity);
        if (c.area == 0.0) {
            EXPECT_EQ(slice, nullptr) << c.z;
            continue;
        }
        ASSERT_NE(slice, nullptr) << c.z;
        EXPECT_NEAR(slice->area(), c.area, kAreaTolerance) << c.z;
        ASSERT_EQ(slice->count(), 1) << c.z;
        EXPECT_EQ(slice->ringAt(0)->count(), c.segments) << c.z;
    }
}

TEST(KalModelerUtilsSlice, MatrixIsAppliedAsGivenAndOuterRingsStayCounterClockwise)
{
    // A box 10 × 10 × 10 with a through hole 2 × 2, sliced by x = 4 seen from -X: the plane's system has its
    // z along -X, so its inverse maps the normal to +Z; a mirror of the result keeps the outer ring counter-clockwise
    // too.
    Moldex::Body body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(10, 10, 10));
    body -= Moldex::Body::box(Moldex::Point3d(-1, 4, 4), Moldex::Vector3d(12, 2, 2));
    const ZyGePlane plane(ZyGePoint3d(4, 0, 0), ZyGeVector3d(-1, 0, 0));
    ZyGeMatrix3d system;
    system.setCoordSystem(ZyGePoint3d(4, 0, 0), ZyGeVector3d(0, -1, 0), ZyGeVector3d(0, 0, 1), ZyGeVector3d(-1, 0, 0));
    // The plane's x runs along world -Y, so world y = 10 maps to x = -10; the mirror in x = 0 maps it to 10.
    struct Case {
        ZyGeMatrix3d matrix;
        double left;
    };
    const ZyGePlane yz(ZyGePoint3d(0, 0, 0), ZyGeVector3d(1, 0, 0));
    const Case cases[] = {{system.inverse(), -10.0}, {ZyGeMatrix3d::mirroring(yz) * system.inverse(), 0.0}};
    for (const auto& [matrix, left] : cases) {
        const auto slice = KalModelerUtils::getBodySlice(body, plane, matrix);
        ASSERT_NE(slice, nullptr);
        ASSERT_EQ(slice->count(), 2);
        EXPECT_NEAR(slice->area(), 100.0 - 4.0, kAreaTolerance);
        EXPECT_NEAR(slice->ringAt(0)->area(), 100.0, kAreaTolerance);
        EXPECT_NEAR(slice->ringAt(1)->area(), -4.0, kAreaTolerance);
        EXPECT_NEAR(slice->left(), left, kAreaTolerance);
    }
}
