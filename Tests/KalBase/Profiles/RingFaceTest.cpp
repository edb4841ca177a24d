// A ring as one planar face without a solid around it, arcs divided as extrusions divide them.
#include "Profiles/KalGeRing.h"

#include "Moldex/Body.h"
#include "Moldex/Face.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeLineSeg2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

TEST(KalGeRingFace, ASheetOfOneFaceWithTheArcsInChords)
{
    constexpr double kPi = std::numbers::pi;
    // A 10 x 5 rectangle whose top is a half circle of radius 5 about (5, 5), counter-clockwise.
    const ZyGeLineSeg2d bottom(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    const ZyGeLineSeg2d right(ZyGePoint2d(10, 0), ZyGePoint2d(10, 5));
    const ZyGeCircArc2d top(ZyGePoint2d(5, 5), 5.0, 0.0, kPi);
    const ZyGeLineSeg2d left(ZyGePoint2d(0, 5), ZyGePoint2d(0, 0));
    KalGeRing ring;
    ASSERT_EQ(ring.addSegmentsFrom(std::vector<const ZyGeCurve2d*>{&bottom, &right, &top, &left}), Hosk::eOk);

    // 16 facets a turn give 8 chords on the half circle: 3 + 8 edges.
    Moldex::Body face;
    ASSERT_TRUE(ring.getFace(face, 0.0, 16));
    ASSERT_EQ(face.faceCount(), 1);
    const Moldex::Face& only = *face.faceList();
    EXPECT_EQ(only.edgeCount(), 11);
    // Under 8 chords the half disc becomes 8 triangles of r^2 sin(pi / 8) / 2 each.
    const double halfPolygon = 0.5 * 8 * 25.0 * std::sin(kPi / 8);
    EXPECT_NEAR(only.area(), 50.0 + halfPolygon, 1e-9);
    EXPECT_GT(only.areaVector().z, 0.0);

    // Clockwise the face turns over; a ring that is not valid gives none.
    ring.reverse();
    ASSERT_TRUE(ring.getFace(face, 0.0, 16));
    EXPECT_LT(face.faceList()->areaVector().z, 0.0);
    KalGeRing open;
    ASSERT_EQ(open.addSegmentsFrom(std::vector<const ZyGeCurve2d*>{&bottom}), Hosk::eOk);
    EXPECT_FALSE(open.getFace(face));
    EXPECT_TRUE(face.isEmpty());
}
