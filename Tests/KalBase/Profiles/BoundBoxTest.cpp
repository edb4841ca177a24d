// Boxes along the axes: empty until extended, grown, tested and carried through transforms.
#include "Profiles/KalGeBoundBox.h"

#include "ZyGeMatrix2d.h"
#include "ZyGeMatrix3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// Checks box limits in 2D and 3D. The first test drives one box through successive states, so its
// later expectations depend on the earlier extend and swell calls; the second compares transformed
// boxes with corners worked out by hand.
TEST(KalGeBoundBox, EmptyUntilExtendedThenGrowsAndTests)
{
    KalGeBoundBox2d box;
    EXPECT_TRUE(box.isEmpty());
    EXPECT_GT(box.minPoint().x, box.maxPoint().x);
    EXPECT_EQ(box.width(), 0.0);
    EXPECT_FALSE(box.contains(ZyGePoint2d(0, 0)));
    EXPECT_TRUE(box.isDisjoint(KalGeBoundBox2d(ZyGePoint2d(-1e9, -1e9), ZyGePoint2d(1e9, 1e9))));

    box.extend(ZyGePoint2d(3, -1));
    EXPECT_TRUE(box.isValid());
    EXPECT_EQ(box.width(), 0.0); // a single point
    // Extending by an empty box must leave the limits alone.
    box.extend(ZyGePoint2d(-2, 4)).extend(KalGeBoundBox2d());
    EXPECT_TRUE(box.minPoint().isEqualTo(ZyGePoint2d(-2, -1)));
    EXPECT_TRUE(box.maxPoint().isEqualTo(ZyGePoint2d(3, 4)));
    EXPECT_EQ(box.width(), 5.0);
    EXPECT_EQ(box.height(), 5.0);
    EXPECT_TRUE(box.center().isEqualTo(ZyGePoint2d(0.5, 1.5)));

    EXPECT_TRUE(box.contains(ZyGePoint2d(3, 4)));
    EXPECT_FALSE(box.contains(ZyGePoint2d(3.1, 4)));
    // The tolerance is inclusive: 3 + 0.1 rounds to the same double as 3.1, while 3.1 - 3 comes
    // out slightly above 0.1.
    EXPECT_TRUE(box.contains(ZyGePoint2d(3.1, 4), 0.1));
    const KalGeBoundBox2d touching(ZyGePoint2d(3, 0), ZyGePoint2d(6, 1));
    EXPECT_FALSE(box.isDisjoint(touching));
    EXPECT_TRUE(box.isDisjoint(KalGeBoundBox2d(ZyGePoint2d(3.5, 0), ZyGePoint2d(6, 1))));
    EXPECT_FALSE(box.contains(touching));
    box.swell(3.0);
    EXPECT_TRUE(box.contains(touching));
    // The box now spans -5 to 6 in x; moving each side in by 10 gives 5 and -4, which cross.
    box.swell(-10.0);
    EXPECT_TRUE(box.isEmpty());
}

TEST(KalGeBoundBox, TransformsBoxTheImageOfEveryCorner)
{
    // The square [0, 2]^2 turned by 45 degrees about the origin spans sqrt 2 to either side in x and 2 sqrt 2
    // in y.
    KalGeBoundBox2d square(ZyGePoint2d(0, 0), ZyGePoint2d(2, 2));
    // Mapping only the minimum and maximum corners would give a box of no width, since both land
    // on x = 0.
    square.transformBy(ZyGeMatrix2d::rotation(std::numbers::pi / 4));
    EXPECT_NEAR(square.minPoint().x, -std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(square.maxPoint().x, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(square.minPoint().y, 0.0, 1e-12);
    EXPECT_NEAR(square.maxPoint().y, 2 * std::sqrt(2.0), 1e-12);

    // Opposite corners may come in either order.
    KalGeBoundBox3d block(ZyGePoint3d(1, 2, 3), ZyGePoint3d(0, 0, 0));
    EXPECT_EQ(block.depth(), 3.0);
    // A negative factor swaps the limits, so (1, 2, 3) becomes the minimum corner.
    block.transformBy(ZyGeMatrix3d::scaling(-2.0));
    EXPECT_TRUE(block.minPoint().isEqualTo(ZyGePoint3d(-2, -4, -6)));
    EXPECT_TRUE(block.maxPoint().isEqualTo(ZyGePoint3d(0, 0, 0)));
    KalGeBoundBox3d empty;
    empty.transformBy(ZyGeMatrix3d::scaling(2.0));
    EXPECT_TRUE(empty.isEmpty());
}
