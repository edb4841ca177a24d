#include "Profiles/KalGeCylindricalSurf.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeRay3d.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(KalGeCylindricalSurf, RaysMeetTheSheetsNearestFirst)
{
    // The half circle of radius 5 about the origin, on the side of +y.
    const KalGeCylindricalSurf wall(ZyGeCircArc2d(ZyGePoint2d(0, 0), 5.0, 0.0, std::numbers::pi));
    ZyGePoint3d first;
    ZyGePoint3d second;
    EXPECT_EQ(wall.intersectWith(ZyGeRay3d(ZyGePoint3d(-10, 3, 2), ZyGeVector3d(1, 0, 0.5)), first, second), 2);
    EXPECT_TRUE(first.isEqualTo(ZyGePoint3d(-4, 3, 5)));
    EXPECT_TRUE(second.isEqualTo(ZyGePoint3d(4, 3, 9)));
    // Below the arc's chord the ray meets nothing; a vertical ray runs along the surface or misses it.
    EXPECT_EQ(wall.intersectWith(ZyGeRay3d(ZyGePoint3d(-10, -3, 0), ZyGeVector3d(1, 0, 0)), first, second), 0);
    EXPECT_EQ(wall.intersectWith(ZyGeRay3d(ZyGePoint3d(0, 5, 0), ZyGeVector3d(0, 0, 1)), first, second), 0);
    // From inside only the sheet ahead.
    EXPECT_EQ(wall.intersectWith(ZyGeRay3d(ZyGePoint3d(0, 3, 0), ZyGeVector3d(1, 0, 0)), first, second), 1);
    EXPECT_TRUE(first.isEqualTo(ZyGePoint3d(4, 3, 0)));
}

TEST(KalGeCylindricalSurf, AHorizontalEdgeProjectsToAnArc)
{
    const KalGeCylindricalSurf wall(ZyGeCircArc2d(ZyGePoint2d(0, 0), 5.0, 0.0, std::numbers::pi));
    const ZyGeLineSeg3d edge(ZyGePoint3d(-3, 10, 2), ZyGePoint3d(3, 10, 2));
    std::unique_ptr<ZyGeCurve3d> image = wall.project(edge, ZyGeVector3d(0, -1, 0));
    ASSERT_NE(image, nullptr);
    const auto* arc = dynamic_cast<const ZyGeCircArc3d*>(image.get());
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->radius(), 5.0, 1e-9);
    EXPECT_TRUE(arc->center().isEqualTo(ZyGePoint3d(0, 0, 2), ZyGeTol(1e-9, 1e-9)));
    EXPECT_TRUE(arc->startPoint().isEqualTo(ZyGePoint3d(-3, 4, 2), ZyGeTol(1e-9, 1e-9)));

    // Onto a straight wall the image is a line.
    const KalGeCylindricalSurf straight(ZyGeLineSeg2d(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0)));
    std::unique_ptr<ZyGeCurve3d> line =
        straight.project(ZyGeLineSeg3d(ZyGePoint3d(1, 5, 0), ZyGePoint3d(4, 2, 3)), ZyGeVector3d(0, 1, 0));
    ASSERT_NE(dynamic_cast<const ZyGeLineSeg3d*>(line.get()), nullptr);
    EXPECT_TRUE(static_cast<const ZyGeLineSeg3d&>(*line).endPoint().isEqualTo(ZyGePoint3d(4, 0, 3)));
}
