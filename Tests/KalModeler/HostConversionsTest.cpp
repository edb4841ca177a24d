// The host conversions carry values unchanged both ways.
#include "Moldex/HostConversions.h"

#include "ZyGeBoundBlock3d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGePoint3d.h"

#include <gtest/gtest.h>

using namespace Moldex;

// Converts each value to its host type and back, comparing exactly except for the plane, which
// gets a small tolerance. A transposition made in both directions would cancel out, so one host
// matrix entry is also read directly.
TEST(HostConversions, RoundTrips)
{
    const Point3d point(1.5, -2.25, 1e8);
    EXPECT_EQ(toMoldex(toHost(point)), point);
    const Vector3d vector(0, -3, 4);
    EXPECT_EQ(toMoldex(toHost(vector)), vector);

    const Transf3d matrix = Transf3d::translation({10, 20, 30}) * Transf3d::rotation(0.3, {1, 2, 3});
    EXPECT_EQ(toMoldex(toHost(matrix)), matrix);
    EXPECT_EQ(toHost(matrix)(0, 3), 10); // the translation sits in the last column

    const Plane plane(Point3d(0, 0, 5), Vector3d(0, 0, 1));
    const Plane back = toMoldex(toHost(plane));
    EXPECT_NEAR(back.normal.z, 1, 1e-15);
    // Points p on the plane satisfy normal · p + d = 0, so height 5 along +z gives d = -5.
    EXPECT_NEAR(back.d, -5, 1e-12);

    const Interval3d box({-1, -2, -3}, {4, 5, 6});
    const Interval3d boxBack = toMoldex(toHost(box));
    EXPECT_EQ(boxBack.lower, box.lower);
    EXPECT_EQ(boxBack.upper, box.upper);
}
