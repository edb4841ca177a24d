/*
 * Checks the helpers for points, planes, axes and boxes in space against values worked out by
 * hand. Each call stands alone and shares no state with the others.
 */
#include "Profiles/KalGePointArrays.h"
#include "Profiles/KalGeSpaceFunctions.h"

#include "ZyGeBoundBlock3d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"

#include <gtest/gtest.h>

TEST(KalSpaceFunctions, SidesHandednessPointMapsAndBoxSizes)
{
    // The plane z = 2 facing down: above it means below z = 2.
    const ZyGePlane plane(ZyGePoint3d(0, 0, 2), ZyGeVector3d(0, 0, -1));
    EXPECT_TRUE(Kal::pointAbovePlane(ZyGePoint3d(5, 5, 1), plane));
    EXPECT_FALSE(Kal::pointAbovePlane(ZyGePoint3d(5, 5, 3), plane));
    // A point on the plane itself does not count as above it.
    EXPECT_FALSE(Kal::pointAbovePlane(ZyGePoint3d(5, 5, 2), plane));

    EXPECT_FALSE(Kal::isLeftHanded(ZyGeVector3d::kXAxis, ZyGeVector3d::kYAxis, ZyGeVector3d::kZAxis));
    // Turning round one axis of a right-handed frame makes it left-handed.
    EXPECT_TRUE(Kal::isLeftHanded(ZyGeVector3d::kXAxis, -ZyGeVector3d::kYAxis, ZyGeVector3d::kZAxis));

    ZyGePoint3dArray points;
    points.append(ZyGePoint3d(1, 2, 3));
    points.append(ZyGePoint3d(-1, 0, 0));
    // The array is changed in place: (1, 2, 3) moved by (10, 0, -3) becomes (11, 2, 0).
    Kal::ptArrayMultMatrix(points, ZyGeMatrix3d::translation(ZyGeVector3d(10, 0, -3)));
    EXPECT_TRUE(points[0].isEqualTo(ZyGePoint3d(11, 2, 0)));
    EXPECT_TRUE(points[1].isEqualTo(ZyGePoint3d(9, 0, -3)));

    ZyGeBoundBlock3d box;
    box.setCorners(ZyGePoint3d(-1, 2, 0), ZyGePoint3d(3, 7, 0.5));
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    Kal::boundBlockToDims(box, x, y, z);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_DOUBLE_EQ(y, 5.0);
    EXPECT_DOUBLE_EQ(z, 0.5);

    // The host's frame of -Z is (X, -Y, -Z): the plane point (1, 2) lands at (11, 18, 30) about (10, 20, 30).
    const ZyGeMatrix3d ecs = Kal::getEcsMatrixFromVectorAndPoint(ZyGeVector3d(0, 0, -5), ZyGePoint3d(10, 20, 30));
    // The normal given has length 5 and the result is not scaled by it: 10 + 1, 20 - 2 and 30.
    EXPECT_TRUE(ZyGePoint3d(1, 2, 0).transformBy(ecs).isEqualTo(ZyGePoint3d(11, 18, 30)));
}
