// Hatches: points with bulges take the entity's own coordinates, profiles only the stack, and a by-material
// hatch of a hidden component draws nothing.
#include "KalDisplayTestObjects.h"

#include "Display/KalDispComp.h"
#include "Display/KalStreamExtent.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include "ZyGeArrays.h"

#include <gtest/gtest.h>

namespace {

KalGeProfile triangle()
{
    ZyGePoint2dArray points;
    points.append(ZyGePoint2d(0, 0));
    points.append(ZyGePoint2d(1, 0));
    points.append(ZyGePoint2d(0, 1));
    auto ring = std::make_unique<KalGeRing>();
    EXPECT_EQ(ring->addSegmentsFrom(points), Hosk::eOk);
    KalGeProfile profile;
    EXPECT_EQ(profile.addRing(std::move(ring)), Hosk::eOk);
    return profile;
}

TEST(KalStreamHatch, PointsTakeTheEntitysCoordinatesAndProfilesTheStackAlone)
{
    const KalDbTestBox box(ZyGePoint3d(100, 0, 0), ZyGeVector3d(10, 10, 10));
    const ZyGePoint3d points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const double bulges[] = {0.0, 0.0, 0.0};
    const ZyGiHatchPattern solid = ZyGiHatchPattern::solid();

    KalStreamExtent asPoints;
    asPoints.pushEnt(&box);
    asPoints.streamHatch(points, bulges, solid);
    EXPECT_EQ(asPoints.minPoint().x, 100.0);
    EXPECT_EQ(asPoints.maxPoint().x, 101.0);

    KalStreamExtent asProfile;
    asProfile.pushEnt(&box);
    asProfile.streamHatch(triangle(), solid);
    EXPECT_EQ(asProfile.minPoint().x, 0.0);
    EXPECT_EQ(asProfile.maxPoint().x, 1.0);
    EXPECT_EQ(asProfile.depths().transforms, 1u);

    KalDispCompEnt hidden;
    ASSERT_EQ(hidden.setIsVisible(false), Hosk::eOk);
    KalStreamExtent byMaterial;
    byMaterial.streamByMaterialHatch(&hidden, triangle(), solid);
    EXPECT_TRUE(byMaterial.isEmpty());
    const KalDispCompEnt shown;
    byMaterial.streamByMaterialHatch(&shown, triangle(), solid);
    EXPECT_FALSE(byMaterial.isEmpty());
    EXPECT_EQ(byMaterial.depths().properties, 1u);
}

} // namespace
