/*
 * Checks the KalDbEndcapUtils functions that place an endcap's coordinate system, judge whether an
 * edited outline may replace a cap, and measure caps. The tests build small rings and polylines
 * with round coordinates, so the expected frames and distances can be worked out by hand. Most of
 * the validation cases share a component 10 long and 2 wide and the system at its ending cap,
 * where negative x means depth into the wall. Each test makes its own objects, so they can run in
 * any order.
 */
#include "KalEndcapEditor/KalDbEndcapUtils.h"

#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "KalEndcapRings.h"
#include "KalPolylineThrough.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeMatrix3d.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

void expectFrame(const ZyGeMatrix2d& ecs, const ZyGePoint2d& origin, const ZyGeVector2d& xAxis,
                 const ZyGeVector2d& yAxis)
{
    // Origin and both axes are compared, so a mirrored frame fails as well as a shifted or turned
    // one. EXPECT rather than ASSERT lets one run report every coordinate that is off.
    ZyGePoint2d actualOrigin;
    ZyGeVector2d actualX;
    ZyGeVector2d actualY;
    ecs.getCoordSystem(actualOrigin, actualX, actualY);
    EXPECT_NEAR(actualOrigin.x, origin.x, 1e-9);
    EXPECT_NEAR(actualOrigin.y, origin.y, 1e-9);
    EXPECT_NEAR(actualX.x, xAxis.x, 1e-9);
    EXPECT_NEAR(actualX.y, xAxis.y, 1e-9);
    EXPECT_NEAR(actualY.x, yAxis.x, 1e-9);
    EXPECT_NEAR(actualY.y, yAxis.y, 1e-9);
}

// The editor's profile of a component 10 long and 2 wide: only its ending cap at x = 10 keeps its marker.
std::unique_ptr<KalGeProfile> editedComponent()
{
    // The faces and the far end carry 0 because in marker mode a nonzero marker makes a segment
    // count as endcap. A face marker here would add joint points away from x = 10.
    return profileOf(markedRing({{0, 0}, {10, 0}, {10, 2}, {0, 2}}, {0, kEndCap, 0, 0}));
}

// The endcap system at that end of a wall running along +X through y = 1.
ZyGeMatrix2d endEcs()
{
    ZyGeMatrix2d ecs;
    // With this origin a plan point (9, 0) has x = 9 - 10 = -1, one unit inside the wall, and (11,
    // 1) has x = 1, one unit outside.
    ecs.setCoordSystem({10, 1}, ZyGeVector2d::kXAxis, ZyGeVector2d::kYAxis);
    return ecs;
}

} // namespace

TEST(EndcapValidation, SystemOfAnOutlineSitsOnItsChord)
{
    const auto cap = polylineThrough({{2, 0}, {3, 1.5}, {2, 3}});
    ZyGeMatrix2d ecs;
    ASSERT_EQ(KalDbEndcapUtils::calculateEndcapEcs(1.0, *cap, ecs), Hosk::eOk);
    // Y along the chord, X on its right, and the start at x = 1.
    expectFrame(ecs, {1, 0}, {1, 0}, {0, 1});
    // Start and end coincide, so there is no chord to take a direction from. The call must fail
    // and leave the frame of the previous call in place, which the last check confirms.
    const auto closed = polylineThrough({{2, 0}, {3, 1.5}, {2, 0}});
    EXPECT_EQ(KalDbEndcapUtils::calculateEndcapEcs(1.0, *closed, ecs), Hosk::eInvalidInput);
    expectFrame(ecs, {1, 0}, {1, 0}, {0, 1});
}

TEST(EndcapValidation, SystemsAtTheEndsOfAWall)
{
    KalDbWall straight;
    ASSERT_EQ(straight.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(10, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
    ZyGeMatrix2d ecs;
    ASSERT_EQ(KalDbEndcapUtils::computeEndcapEcs(straight, ZyDbObjectId(), KalEndcapLocations::kWallStart, ecs),
              Hosk::eOk);
    // Both axes are turned by half a turn compared with the wall's end. X therefore points out of
    // the wall at either end, and the frame stays right-handed.
    expectFrame(ecs, {0, 0}, {-1, 0}, {0, -1});
    ASSERT_EQ(KalDbEndcapUtils::computeEndcapEcs(straight, ZyDbObjectId(), KalEndcapLocations::kWallEnd, ecs),
              Hosk::eOk);
    expectFrame(ecs, {10, 0}, {1, 0}, {0, 1});
    EXPECT_EQ(KalDbEndcapUtils::computeEndcapEcs(straight, ZyDbObjectId(), KalEndcapLocations::kOpeningSill, ecs),
              Hosk::eInvalidInput);
    EXPECT_EQ(KalDbEndcapUtils::computeEndcapEcs(ZyDbObjectId(), ZyDbObjectId(), KalEndcapLocations::kWallEnd, ecs),
              Hosk::eNullObjectId);
    // The wall goes on past an opening's end, so the cap there starts a piece of wall; the cap at
    // the opening's start ends one.
    EXPECT_TRUE(KalDbEndcapUtils::isAtStartEnd(KalEndcapLocations::kOpeningEnd));
    EXPECT_FALSE(KalDbEndcapUtils::isAtStartEnd(KalEndcapLocations::kOpeningStart));

    // On a counter-clockwise curved wall the Y axis at the end points to the centre.
    KalDbWall curved;
    const ZyGeCircArc3d arc(ZyGePoint3d(10, 0, 0), ZyGePoint3d(10 * std::sqrt(0.5), 10 * std::sqrt(0.5), 0),
                            ZyGePoint3d(0, 10, 0));
    ASSERT_EQ(curved.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
    ASSERT_TRUE(curved.isArcWall());
    ASSERT_EQ(KalDbEndcapUtils::computeEndcapEcs(curved, ZyDbObjectId(), KalEndcapLocations::kWallEnd, ecs), Hosk::eOk);
    ZyGePoint2d origin;
    ZyGeVector2d xAxis;
    ZyGeVector2d yAxis;
    ecs.getCoordSystem(origin, xAxis, yAxis);
    ZyGePoint3d centre(0, 0, 0);
    // The frame is given in the wall's own coordinates, so the centre has to be brought there from
    // world coordinates before the two can be compared.
    centre.transformBy(curved.getEcsInverse());
    const ZyGeVector2d towardsCentre = (ZyGePoint2d(centre.x, centre.y) - origin).normal();
    EXPECT_NEAR(yAxis.dotProduct(towardsCentre), 1.0, 1e-9);
    EXPECT_NEAR(xAxis.crossProduct(yAxis), 1.0, 1e-9);

    // Along the arc's travel: on a clockwise arc Y points away from the centre.
    ZyGeVector2d travel;
    ZyGeVector2d left;
    ASSERT_EQ(KalDbEndcapUtils::computeAxisOnArc(ZyGeCircArc2d({0, 0}, 10), {10, 0}, travel, left), Hosk::eOk);
    EXPECT_NEAR(travel.y, 1, 1e-12);
    EXPECT_NEAR(left.x, -1, 1e-12);
    // Passing from (0, 10) through (10, 0) to (0, -10) runs clockwise about the origin. At (10, 0)
    // travel is thus (0, -1) and its left is (1, 0), away from the centre.
    const ZyGeCircArc2d clockwise(ZyGePoint2d(0, 10), ZyGePoint2d(10, 0), ZyGePoint2d(0, -10));
    ASSERT_EQ(KalDbEndcapUtils::computeAxisOnArc(clockwise, {10, 0}, travel, left), Hosk::eOk);
    EXPECT_NEAR(travel.y, -1, 1e-12);
    EXPECT_NEAR(left.x, 1, 1e-12);
    // The centre has no radius direction, so no tangent can be derived from it.
    EXPECT_EQ(KalDbEndcapUtils::computeAxisOnArc(clockwise, {0, 0}, travel, left), Hosk::eInvalidInput);
}

TEST(EndcapValidation, OutlinesThatMayReplaceTheEndcap)
{
    const auto component = editedComponent();
    // The vector holds plain pointers, so the component must outlive it. The position in the
    // vector is the index passed to isValidPolyline.
    const std::vector<const KalGeProfile*> profiles{component.get()};
    struct Case {
        const char* shape;
        // An initializer_list only refers to its elements, which live as long as the cases array.
        // A row copied out to outlive that array would dangle.
        std::initializer_list<ZyGePoint2d> points;
        bool arcWall;
        bool valid;
        bool reachesIn;
    };
    const Case cases[] = {
        {"a pointed cap from face to face", {{10, 0}, {11, 1}, {10, 2}}, false, true, false},
        {"a cap whose ends meet neither face nor endcap", {{12, 0.5}, {12, 1.5}}, false, false, false},
        {"a cap staying on one face", {{10, 0}, {11, -1}, {12, 0}}, false, false, false},
        {"a cap reaching into the wall", {{9, 0}, {11, 1}, {10, 2}}, false, true, true},
        {"the same on a curved wall", {{9, 0}, {11, 1}, {10, 2}}, true, false, true},
        {"a cap reaching past half the component", {{4, 0}, {11, 1}, {10, 2}}, false, false, true},
        {"a closed outline", {{10, 0}, {11, 1}, {10, 0}}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const auto outline = polylineThrough(c.points);
        bool reachesIn = false;
        bool startOnNeighbour = true;
        bool endOnNeighbour = true;
        EXPECT_EQ(KalDbEndcapUtils::isValidPolyline(profiles, *outline, endEcs(), 0, c.arcWall, true, reachesIn,
                                                    startOnNeighbour, endOnNeighbour),
                  c.valid);
        // The flag is reported for refused outlines too. Starting at (4, 0) is 6 deep, past half
        // of the length of 10, so that outline is invalid yet still reaches in; on a curved wall
        // even a depth of 1 is refused.
        EXPECT_EQ(reachesIn, c.reachesIn);
    }
    // This outline was accepted above, so the refusals below can only come from the index past the
    // single profile and from the ring without an endcap.
    const auto outline = polylineThrough({{10, 0}, {11, 1}, {10, 2}});
    bool reachesIn = false;
    bool startOnNeighbour = false;
    bool endOnNeighbour = false;
    EXPECT_FALSE(KalDbEndcapUtils::isValidPolyline(profiles, *outline, endEcs(), 1, false, true, reachesIn,
                                                   startOnNeighbour, endOnNeighbour));
    // A ring without a joint point gives no testing lines: not valid, rather than a guess.
    const auto noEndcap = profileOf(markedRing({{0, 0}, {10, 0}, {10, 2}, {0, 2}}, {0, 0, 0, 0}));
    EXPECT_FALSE(KalDbEndcapUtils::isValidPolyline({noEndcap.get()}, *outline, endEcs(), 0, false, true, reachesIn,
                                                   startOnNeighbour, endOnNeighbour));
}

TEST(EndcapValidation, ClosestRingAndDepthBehindTheEndcap)
{
    auto profile = editedComponent();
    EXPECT_EQ(profile->addRing(markedRing({{0, 3}, {10, 3}, {10, 5}, {0, 5}}, {0, kEndCap, 0, 0})), Hosk::eOk);
    double startDistance = -1;
    double endDistance = -1;
    int ring = -1;
    const KalGeCompSegment* startSegment = nullptr;
    const KalGeCompSegment* endSegment = nullptr;
    // The end touches a face of the second ring, which ends the search.
    KalDbEndcapUtils::findClosestRing(*profile, {12, 2.5}, {5, 3}, startDistance, endDistance, ring, startSegment,
                                      endSegment, true);
    // The start point is equally far from both rings, hypot(2, 0.5) from corner (10, 2) and from
    // corner (10, 3), so only the end point decides between them.
    EXPECT_EQ(ring, 1);
    EXPECT_EQ(endDistance, 0.0);
    EXPECT_NEAR(startDistance, std::hypot(2, 0.5), 1e-12);
    ASSERT_NE(endSegment, nullptr);
    EXPECT_EQ(endSegment->startPoint(), ZyGePoint2d(0, 3));

    // The component reaches 10 behind its endcap: 4 deep is within half of it, 6 deep beyond.
    EXPECT_TRUE(KalDbEndcapUtils::isOverHalfLengthIn(*editedComponent(), endEcs(), {4, 1}));
    // The points are plan positions, not depths: (4, 1) lies 10 - 4 = 6 behind the endcap, more
    // than half of 10, and gives true, while (6, 1) lies only 4 behind.
    EXPECT_FALSE(KalDbEndcapUtils::isOverHalfLengthIn(*editedComponent(), endEcs(), {6, 1}));
}

TEST(EndcapValidation, ControlLineMovesWithTheEndcapEnds)
{
    const auto before = editedComponent();
    const auto same = profileOf(markedRing({{0, 0}, {10, 0}, {11, 1}, {10, 2}, {0, 2}}, {0, kEndCap, kEndCap, 0, 0}));
    const auto moved = profileOf(markedRing({{0, 0}, {11, 0}, {11, 2}, {0, 2}}, {0, kEndCap, 0, 0}));
    // Only the ends of the endcap run count. The added vertex (11, 1) leaves them at (10, 0) and
    // (10, 2), whereas the moved ring has them at x = 11.
    EXPECT_FALSE(KalDbEndcapUtils::isControlLineMoved(*before, *same, false));
    EXPECT_TRUE(KalDbEndcapUtils::isControlLineMoved(*before, *moved, false));
    const auto noEndcap = profileOf(markedRing({{0, 0}, {10, 0}, {10, 2}, {0, 2}}, {0, 0, 0, 0}));
    // With no endcap on one side there are no ends to compare, and the answer is "not moved".
    EXPECT_FALSE(KalDbEndcapUtils::isControlLineMoved(*before, *noEndcap, false));
}

TEST(EndcapValidation, EndcapLengthScalesEachCapToItsComponent)
{
    KalDbWallStyle wallStyle;
    auto component = std::make_unique<KalWallStyleComp>();
    ASSERT_NE(component->position(), nullptr);
    // The negative width shows that its size alone enters the scale: 3 / 2 = 1.5, and 4 * 1.5 = 6
    // comes out positive.
    component->position()->setWidth(-3.0);
    ASSERT_EQ(wallStyle.addComponent(component), Hosk::eOk);
    KalDbEndcapStyle endcapStyle;
    // Length 4 and width 2 on a component 3 wide: 6. A cap of a component the style lacks does not count.
    auto cap = polylineThrough({{0, 0}, {4, 1}, {0, 2}});
    ASSERT_EQ(endcapStyle.addCap(cap, 0), Hosk::eOk);
    auto stray = polylineThrough({{0, 0}, {40, 1}, {0, 2}});
    ASSERT_EQ(endcapStyle.addCap(stray, 5), Hosk::eOk);
    // Had the stray cap been counted, its length of 40 would dominate the result.
    EXPECT_NEAR(KalDbEndcapUtils::endcapLength(10.0, wallStyle, endcapStyle), 6.0, 1e-12);
    // A wall style without components matches no cap, which gives 0 rather than an error.
    EXPECT_EQ(KalDbEndcapUtils::endcapLength(10.0, KalDbWallStyle(), endcapStyle), 0.0);
}
