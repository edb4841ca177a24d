// Derivatives, and sample points at the drawing's facet deviation.
#include "KalScene.h"

#include "Profiles/KalGeCurveSamples.h"
#include "Vars/KalDbVarsPmfSetup.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"

#include <numbers>

TEST(KalCurveSamples, DerivativesRunForwardByTheCurvesOwnParameter)
{
    // A segment from two points runs 0..1, so its derivative is the whole chord.
    EXPECT_TRUE(
        KalGe::getDerivation(ZyGeLineSeg2d(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0)), 0.3).isEqualTo(ZyGeVector2d(10, 0)));
    const ZyGeCircArc2d counterClockwise(ZyGePoint2d(0, 0), 2.0, 0.0, std::numbers::pi);
    EXPECT_TRUE(KalGe::getDerivation(counterClockwise, 0.0).isEqualTo(ZyGeVector2d(0, 2)));
    const ZyGeCircArc2d clockwise(ZyGePoint2d(0, 0), 2.0, 0.0, std::numbers::pi, ZyGeVector2d::kXAxis, true);
    EXPECT_TRUE(KalGe::getDerivation(clockwise, 0.0).isEqualTo(ZyGeVector2d(0, -2)));
    const ZyGeCircArc3d upright(ZyGePoint3d(0, 0, 0), ZyGeVector3d::kXAxis, ZyGeVector3d::kYAxis, 3.0, 0.0,
                                std::numbers::pi);
    EXPECT_TRUE(KalGe::getDerivation(upright, 0.0).isEqualTo(ZyGeVector3d(0, 0, 3)));
}

TEST(KalCurveSamples, SamplePointsFollowTheDrawingsDeviation)
{
    KalScene scene;
    // A quarter of radius 10: a chord over the angle a strays 10 (1 - cos(a / 2)). At the standard 0.5 the
    // widest chord spans 0.635 rad, so 3 chords; at 0.01 it spans 0.0894 rad, so 18.
    const ZyGeCircArc2d quarter(ZyGePoint2d(0, 0), 10.0, 0.0, std::numbers::pi / 2);
    ZyGePoint2dArray points;
    KalGe::getSamplePoints(quarter, points, scene.database());
    ASSERT_EQ(points.length(), 4);
    EXPECT_TRUE(points[0].isEqualTo(ZyGePoint2d(10, 0)));
    EXPECT_TRUE(points[3].isEqualTo(ZyGePoint2d(0, 10)));

    scene.database()->beginUndoStep();
    KalDbVarsPmfSetup* setup = KalDbVarsPmfSetup::get(scene.database(), ZyDb::kForWrite);
    ASSERT_NE(setup, nullptr);
    ASSERT_EQ(setup->setFacetDeviation(0.01), Hosk::eOk);
    ASSERT_EQ(setup->close(), Hosk::eOk);
    scene.database()->endUndoStep();
    // The points are appended; through the working drawing when none is named.
    zydbHostApplicationServices()->setWorkingDatabase(scene.database());
    KalGe::getSamplePoints(quarter, points);
    zydbHostApplicationServices()->setWorkingDatabase(nullptr);
    ASSERT_EQ(points.length(), 4 + 19);
    EXPECT_TRUE(points[4].isEqualTo(ZyGePoint2d(10, 0)));

    // A line needs only its ends, from start to end.
    ZyGePoint3dArray linePoints;
    KalGe::getSamplePoints(ZyGeLineSeg3d(ZyGePoint3d(1, 2, 3), ZyGePoint3d(4, 5, 6)), linePoints, scene.database());
    ASSERT_EQ(linePoints.length(), 2);
    EXPECT_TRUE(linePoints[1].isEqualTo(ZyGePoint3d(4, 5, 6)));
}
