#include "Modeler/KalBodyBoost.h"

#include "Moldex/Body.h"

#include <gtest/gtest.h>

TEST(KalBodyBoost, CubesTouchingAlongAnEdgeSplitIntoTwoCubes)
{
    // Unit cubes meeting only along the edge x = 1, y = 1; a third one apart.
    Moldex::Body body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(1, 1, 1));
    body += Moldex::Body::box(Moldex::Point3d(1, 1, 0), Moldex::Vector3d(1, 1, 1));
    ASSERT_TRUE(body.isValid());
    ASSERT_DOUBLE_EQ(body.volume(), 2.0);
    const auto twins = KalBodyBoost::splitSiameseTwins(body);
    ASSERT_EQ(twins.size(), 2u);
    for (const auto& twin : twins) {
        EXPECT_EQ(twin->faceCount(), 6);
        EXPECT_EQ(twin->vertexCount(), 8);
        EXPECT_DOUBLE_EQ(twin->volume(), 1.0);
        EXPECT_TRUE(twin->isValid(-1));
    }
    EXPECT_LT(twins[0]->interval().lower.x, twins[1]->interval().lower.x);

    body += Moldex::Body::box(Moldex::Point3d(5, 0, 0), Moldex::Vector3d(1, 2, 1));
    EXPECT_EQ(KalBodyBoost::splitSiameseTwins(body).size(), 3u);
    EXPECT_EQ(KalBodyBoost::splitSiameseTwins(Moldex::Body()).size(), 0u);
}
