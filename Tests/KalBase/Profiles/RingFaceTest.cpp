// A ring as one planar face of its own, arcs divided as extrusions divide them.
#include "Profiles/KalGeRing.h"

#include "Moldex/Face.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeLineSeg2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

TEST(KalGeRingFace, AFaceWithoutABodyWithTheArcsInChords)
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
    std::unique_ptr<Moldex::Face> face = ring.getFace(0.0, 16);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->body(), nullptr);
    EXPECT_EQ(face->edgeCount(), 11);
    // Under 8 chords the half disc becomes 8 triangles of r^2 sin(pi / 8) / 2 each.
    EXPECT_NEAR(face->area(), 50.0 + 4 * 25.0 * std::sin(kPi / 8), 1e-9);
    EXPECT_GT(face->areaVector().z, 0.0);

    // Clockwise the face turns over; a ring that is not valid gives none.
    ring.reverse();
    face = ring.getFace(0.0, 16);
    ASSERT_NE(face, nullptr);
    EXPECT_LT(face->areaVector().z, 0.0);
    KalGeRing open;
    ASSERT_EQ(open.addSegmentsFrom(std::vector<const ZyGeCurve2d*>{&bottom}), Hosk::eOk);
    EXPECT_EQ(open.getFace(), nullptr);
}
