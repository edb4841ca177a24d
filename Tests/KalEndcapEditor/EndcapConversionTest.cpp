#include "KalEndcapEditor/KalDbEndcapUtils.h"

#include "KalEndcapRings.h"
#include "KalPolylineThrough.h"

#include "ZyDbPolyline.h"
#include "ZyGeMatrix3d.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<ZyDbPolyline> drawn(std::initializer_list<ZyGePoint2d> points, bool closed = false)
{
    auto polyline = std::make_unique<ZyDbPolyline>();
    for (const ZyGePoint2d& point : points) {
        EXPECT_EQ(polyline->addVertexAt(polyline->numVerts(), point), Hosk::eOk);
    }
    EXPECT_EQ(polyline->setClosed(closed), Hosk::eOk);
    return polyline;
}

} // namespace

TEST(EndcapConversion, DrawnPolylineBecomesAnOutline)
{
    // The closing segment of a closed polyline is dropped; a segment drawn with a width is invisible.
    auto closed = drawn({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true);
    ASSERT_EQ(closed->setWidthsAt(2, 0.0, 0.5), Hosk::eOk);
    const auto outline = KalDbEndcapUtils::convertDbPlineToEndcapGePline(closed.get(), ZyGeMatrix3d::kIdentity);
    ASSERT_NE(outline, nullptr);
    expectVertices(*outline, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_TRUE(outline->segmentAt(0)->isVisible());
    EXPECT_FALSE(outline->segmentAt(2)->isVisible());
    // In the transform's plane.
    const auto moved = KalDbEndcapUtils::convertDbPlineToEndcapGePline(
        closed.get(), ZyGeMatrix3d::translation(ZyGeVector3d(10, 0, 0)));
    EXPECT_EQ(moved->startPoint(), ZyGePoint2d(10, 0));
    EXPECT_EQ(KalDbEndcapUtils::convertDbPlineToEndcapGePline(drawn({}).get(), ZyGeMatrix3d::kIdentity), nullptr);
}

TEST(EndcapConversion, ReturnOffsetCountsTheOuterSideOnly)
{
    // The base runs up the Y axis, so its outer side is +X.
    const KalGeSegment2d base({0, 0}, {0, 2});
    double offset = -1.0;
    KalDbEndcapUtils::calculateReturnOffset(&base, polylineThrough({{0, 0}, {3, 0}, {3, 2}, {0, 2}}).get(), offset);
    EXPECT_NEAR(offset, 3.0, 1e-12);
    KalDbEndcapUtils::calculateReturnOffset(&base, polylineThrough({{0, 0}, {-1, 1}, {0, 2}}).get(), offset);
    EXPECT_EQ(offset, 0.0);
}

TEST(EndcapConversion, CapsInDefinitionPosition)
{
    double offset = -1.0;
    // Without a base segment the bulge decides: a cap to the right of its chord is already in place.
    const auto cap = drawn({{0, 0}, {1, 0.5}, {0, 2}});
    const auto plain =
        KalDbEndcapUtils::convertDbPlineToEndcapDefPline(nullptr, 0, cap.get(), ZyGeMatrix3d::kIdentity, false, offset);
    ASSERT_NE(plain, nullptr);
    expectVertices(*plain, {{0, 0}, {1, 0.5}, {0, 2}});
    EXPECT_EQ(offset, -1.0);
    const auto flipped =
        KalDbEndcapUtils::convertDbPlineToEndcapDefPline(nullptr, 0, cap.get(), ZyGeMatrix3d::kIdentity, true, offset);
    expectVertices(*flipped, {{0, 0}, {1, 1.5}, {0, 2}});

    // With a base segment: the end cap of a component 2 wide at x = 10. A cap drawn from its end back to its
    // start comes out as the same cap drawn the other way.
    const auto component = profileOf(markedRing({{0, 0}, {10, 0}, {10, 2}, {0, 2}}, {kFace, kEndCap, kFace, 0}));
    const auto forward = KalDbEndcapUtils::convertDbPlineToEndcapDefPline(
        component.get(), 0, drawn({{10, 0}, {11, 1}, {10, 2}}).get(), ZyGeMatrix3d::kIdentity, false, offset);
    EXPECT_NEAR(offset, 1.0, 1e-12);
    const auto backward = KalDbEndcapUtils::convertDbPlineToEndcapDefPline(
        component.get(), 0, drawn({{10, 2}, {11, 1}, {10, 0}}).get(), ZyGeMatrix3d::kIdentity, false, offset);
    ASSERT_NE(forward, nullptr);
    ASSERT_NE(backward, nullptr);
    expectVertices(*forward, {{0, 0}, {1, 1}, {0, 2}});
    expectVertices(*backward, {{0, 0}, {1, 1}, {0, 2}});
}

TEST(EndcapConversion, FittedCapsMeetTheComponentsFaces)
{
    // A component whose end cap at x = 10 is its only endcap, and the system at that end.
    const auto component = profileOf(markedRing({{0, 0}, {10, 0}, {10, 2}, {0, 2}}, {kFace, kEndCap, kFace, kFace}));
    ZyGeMatrix2d ecs;
    ecs.setCoordSystem({10, 1}, ZyGeVector2d::kXAxis, ZyGeVector2d::kYAxis);
    bool behind = true;
    ZyGeLineSeg2d controlLine;
    // Short of both faces by 0.1: two connectors.
    const auto shortCap = KalDbEndcapUtils::convertDbPlineToEndcapDefPline(
        component.get(), 0, drawn({{10, 0.1}, {11, 1}, {10, 1.9}}).get(), ZyGeMatrix3d::kIdentity, false, false, behind,
        controlLine, ecs);
    ASSERT_NE(shortCap, nullptr);
    EXPECT_FALSE(behind);
    expectVertices(*shortCap, {{0, 0}, {0, 0.1}, {1, 1}, {0, 1.9}, {0, 2}});
    EXPECT_TRUE(shortCap->firstSegment()->isMarked2());
    EXPECT_TRUE(shortCap->lastSegment()->isMarked2());
    EXPECT_EQ(controlLine.startPoint(), ZyGePoint2d(10, 0));
    EXPECT_EQ(controlLine.endPoint(), ZyGePoint2d(10, 2));
    // Running across both faces: cut back to them.
    const auto longCap = KalDbEndcapUtils::convertDbPlineToEndcapDefPline(
        component.get(), 0, drawn({{10, -1}, {10, 0.5}, {11, 1}, {10, 1.5}, {10, 3}}).get(), ZyGeMatrix3d::kIdentity,
        false, false, behind, controlLine, ecs);
    ASSERT_NE(longCap, nullptr);
    expectVertices(*longCap, {{0, 0}, {0, 0.5}, {1, 1}, {0, 1.5}, {0, 2}});

    // Starting 5 behind the joint point: refused with the message, or fitted at the new insertion line.
    EXPECT_EQ(KalDbEndcapUtils::convertDbPlineToEndcapDefPline(
                  component.get(), 0, drawn({{5, 0}, {11, 1}, {10, 2}}).get(), ZyGeMatrix3d::kIdentity, false, true,
                  behind, controlLine, ecs),
              nullptr);
    EXPECT_TRUE(behind);
    const auto deeper = KalDbEndcapUtils::convertDbPlineToEndcapDefPline(
        component.get(), 0, drawn({{5, 0}, {11, 1}, {5, 2}}).get(), ZyGeMatrix3d::kIdentity, false, false, behind,
        controlLine, ecs);
    ASSERT_NE(deeper, nullptr);
    EXPECT_TRUE(behind);
    EXPECT_EQ(controlLine.startPoint(), ZyGePoint2d(5, 0));
    EXPECT_EQ(controlLine.endPoint(), ZyGePoint2d(5, 2));
}
