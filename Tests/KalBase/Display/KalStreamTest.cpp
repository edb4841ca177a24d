// The base stream: transforms in push order, arcs that stay arcs, bodies that stay outward, and what the
// stream kinds keep.
#include "Display/KalStreamCollectBodies.h"
#include "Display/KalStreamCurves.h"
#include "Display/KalStreamExtent.h"
#include "Display/KalStreamZyGi.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeCompositeCurve2d.h"
#include "ZyGeCompositeCurve3d.h"
#include "ZyGeEllipArc2d.h"
#include "ZyGeEllipArc3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"

#include "ZyDbDatabase.h"

#include "Moldex/Body.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTight = 1e-9;

// Only radius and sweep are set, so the tests rely on the defaults of ZyGiArc for the rest: centre
// at the origin, start along +X, normal +Z. A sweep of kPi / 2 thus runs from (1, 0) to (0, 1).
ZyGiArc unitArc(double sweep)
{
    ZyGiArc arc;
    arc.radius = 1.0;
    arc.sweep = sweep;
    return arc;
}

// z defaults to 0, so a check given only x and y also proves that the point stayed in the XY
// plane.
void expectPoint(const ZyGePoint3d& actual, double x, double y, double z = 0.0)
{
    EXPECT_NEAR(actual.x, x, kTight);
    EXPECT_NEAR(actual.y, y, kTight);
    EXPECT_NEAR(actual.z, z, kTight);
}

TEST(KalStream, ALaterPushActsFirst)
{
    KalStreamCurves stream;
    stream.pushXform(ZyGeMatrix3d::translation({10, 0, 0}));
    stream.pushXform(ZyGeMatrix3d::rotation(kPi / 2, {0, 0, 1}));
    // The end (1, 0, 0) is first rotated to (0, 1, 0), then translated to (10, 1, 0). In the
    // opposite order it would land at (0, 11, 0), so the end point tells the two orders apart.
    stream.stream(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
    ASSERT_EQ(stream.curves().size(), 1u);
    const auto& line = std::get<KalStreamCurves::Line>(stream.curves()[0]);
    expectPoint(line.start, 10, 0);
    expectPoint(line.end, 10, 1);
    // The inverse undoes the product; pops come back to the identity and no further.
    expectPoint(ZyGePoint3d(10, 1, 0).transformBy(stream.inverseXform()), 1, 0);
    EXPECT_TRUE(stream.popXform());
    EXPECT_TRUE(stream.popXform());
    EXPECT_FALSE(stream.popXform());
}

TEST(KalStream, AMirroredArcArrivesAsAnArcAndAMirroredCubeStaysOutward)
{
    KalStreamCurves curves;
    curves.pushXform(ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d(1, 0, 0))));
    // A quarter from (1, 0) to (0, 1), mirrored in x = 0: from (−1, 0) to (0, 1), turning clockwise seen from +Z.
    curves.stream(unitArc(kPi / 2));
    ASSERT_EQ(curves.curves().size(), 1u);
    const auto& arc = std::get<ZyGiArc>(curves.curves()[0]);
    expectPoint(arc.startPoint(), -1, 0);
    expectPoint(arc.endPoint(), 0, 1);
    // The middle of the sweep is checked as well as the ends, because two arcs can share their
    // ends and bulge to different sides. With the normal left at +Z, a quarter turn from (-1, 0)
    // would end at (0, -1).
    expectPoint(arc.pointAt(kPi / 4), -std::sqrt(0.5), std::sqrt(0.5));
    EXPECT_NEAR(arc.normal.z, -1.0, kTight);

    KalStreamCollectBodies bodies;
    bodies.pushXform(ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d(1, 0, 0))));
    // A reflection reverses the winding of the faces. Unless the stream turns them back, the cube
    // would arrive inside out.
    bodies.stream(Moldex::Body::box({0, 0, 0}, {1, 1, 1}));
    Moldex::Body united;
    ASSERT_TRUE(bodies.getBody(united));
    EXPECT_NEAR(united.volume(), 1.0, kTight);
}

TEST(KalStream, AnUnevenScaleTessellatesWithinTheDeviation)
{
    KalStreamExtent extents;
    // The identity below the stretch leaves the product unchanged, so both streams draw under the
    // same transform.
    extents.pushXform(ZyGeMatrix3d::kIdentity);
    ZyGeMatrix3d stretch;
    // The x axis has length 2 and the others 1, so the unit circle becomes an ellipse with half
    // axes 2 and 1, which a circular arc cannot represent.
    stretch.setCoordSystem(ZyGePoint3d::kOrigin, {2, 0, 0}, {0, 1, 0}, {0, 0, 1});
    extents.pushXform(stretch);
    KalStreamCurves curves;
    curves.pushXform(stretch);
    // The casts give both list elements one pointer type; without them the type of the braced list
    // could not be deduced.
    for (KalStreamHosk* stream : {static_cast<KalStreamHosk*>(&extents), static_cast<KalStreamHosk*>(&curves)})
        stream->stream(ZyGePoint3d::kOrigin, ZyGeVector3d(0, 0, 1), 1.0);
    const double deviation = extents.deviationForFacets();
    EXPECT_NEAR(extents.maxPoint().x, 2.0, deviation);
    EXPECT_NEAR(extents.minPoint().x, -2.0, deviation);
    EXPECT_NEAR(extents.maxPoint().y, 1.0, deviation);
    EXPECT_NEAR(extents.minPoint().y, -1.0, deviation);
    // The chords' corners lie on the ellipse, so the extents may fall short by the deviation but
    // may exceed 2 only by rounding.
    EXPECT_LE(extents.maxPoint().x, 2.0 + kTight);
    EXPECT_GT(curves.curves().size(), 8u);
    for (const auto& curve : curves.curves())
        EXPECT_TRUE(std::holds_alternative<KalStreamCurves::Line>(curve));
}

TEST(KalStream, ExtentsOfArcsAreExactAndEmptyExtentsAreInverted)
{
    KalStreamExtent extents;
    EXPECT_TRUE(extents.isEmpty());
    EXPECT_GT(extents.minPoint().x, extents.maxPoint().x);
    // From 45° to 135° about (5, 0): the top of the circle lies inside the sweep.
    ZyGiArc arc;
    arc.center = {5, 0, 0};
    arc.radius = 2.0;
    arc.startVector = ZyGeVector3d(1, 1, 0).normal();
    arc.sweep = kPi / 2;
    extents.stream(arc);
    // Both ends lie at y = √2, about 1.414, and give the minimum and the x range. The maximum y of
    // 2 comes from the point at 90°, which extents taken from the ends alone would miss.
    expectPoint(extents.minPoint(), 5 - std::sqrt(2.0), std::sqrt(2.0));
    expectPoint(extents.maxPoint(), 5 + std::sqrt(2.0), 2.0);
}

TEST(KalStream, CollectedBodiesUniteAndTheOutermostViewSetEmptiesThem)
{
    KalStreamCollectBodies stream;
    stream.stream(Moldex::Body::box({0, 0, 0}, {2, 1, 1}));
    // The second argument of box is a size, not a corner: this box spans x 1 to 3 and overlaps the
    // first by 1. United they measure 3, and the separate box adds 1; merely summed, the volumes
    // would give 5.
    stream.stream(Moldex::Body::box({1, 0, 0}, {2, 1, 1}));
    stream.stream(Moldex::Body::box({10, 0, 0}, {1, 1, 1}));
    // A line has no volume and must leave the collected bodies as they are.
    stream.stream(ZyGePoint3d(0, 0, 0), ZyGePoint3d(5, 5, 5));
    Moldex::Body united;
    ASSERT_TRUE(stream.getBody(united, true));
    EXPECT_NEAR(united.volume(), 3.0 + 1.0, kTight);

    stream.pushViewSet(std::vector<ZyDbObjectId>{});
    stream.stream(Moldex::Body::box({0, 0, 0}, {1, 1, 1}));
    // This set is nested in the first and must keep the unit box drawn between them. Had the first
    // set not emptied the stream, the box would vanish inside the earlier bodies and the volume
    // would still be 4.
    stream.pushViewSet(std::vector<ZyDbObjectId>{});
    ASSERT_TRUE(stream.getBody(united));
    EXPECT_NEAR(united.volume(), 1.0, kTight);
}

TEST(KalStream, CurvesGoAsLinesAndTrueArcsAndOthersAsChordsWithinTheDeviation)
{
    constexpr double kPi = std::numbers::pi;
    KalStreamCurves stream;
    stream.pushXform(ZyGeMatrix3d::translation({10, 0, 0}));
    // A chain of a line and a quarter circle, then a half circle in the plane.
    ZyGeCompositeCurve3d::CurveList pieces;
    pieces.push_back(std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(3, 4, 0)));
    // Measured from the Y axis, the arc starts at (3, 4), where the line ends, so the chain is
    // connected.
    pieces.push_back(std::make_unique<ZyGeCircArc3d>(ZyGePoint3d(3, 3, 0), ZyGeVector3d::kZAxis, ZyGeVector3d::kYAxis,
                                                     1.0, 0.0, kPi / 2.0));
    stream.stream(ZyGeCompositeCurve3d(std::move(pieces)));
    stream.stream(ZyGeCircArc2d(ZyGePoint2d(0, 0), 2.0, 0.0, kPi));
    ASSERT_EQ(stream.curves().size(), 3u);
    const auto& line = std::get<KalStreamCurves::Line>(stream.curves()[0]);
    EXPECT_TRUE(line.end.isEqualTo(ZyGePoint3d(13, 4, 0)));
    EXPECT_NEAR(std::get<ZyGiArc>(stream.curves()[1]).sweep, kPi / 2.0, 1e-12);
    EXPECT_TRUE(std::get<ZyGiArc>(stream.curves()[2]).center.isEqualTo(ZyGePoint3d(10, 0, 0)));
    // The line from (0, 0) to (3, 4) measures 5, the quarter of radius 1 π/2 and the half of
    // radius 2 2π. The translation changes none of them.
    EXPECT_NEAR(stream.length(), 5.0 + kPi / 2.0 + 2.0 * kPi, 1e-9);

    // A circle drawn as an ellipse of equal radii: chords no further than the deviation from it.
    KalStreamCurves chords;
    chords.stream(ZyGeEllipArc3d(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis, ZyGeVector3d::kYAxis, 10.0, 10.0));
    EXPECT_GT(chords.curves().size(), 8u);
    const double perimeter = 2.0 * kPi * 10.0;
    EXPECT_LT(chords.length(), perimeter);
    // A chord spanning a half angle a leaves the circle by about r·a²/2 and is shorter than its
    // arc by a share of about a²/6, a third of deviation / r. The factor 2 therefore leaves ample
    // room.
    EXPECT_GT(chords.length(), perimeter * (1.0 - 2.0 * chords.deviationForFacets() / 10.0));
}

TEST(KalStream, PlaneCurvesGoLikeTheirSpaceCounterparts)
{
    // A chain of a line and a half circle, then a circle drawn as an ellipse of equal radii, in the plane.
    KalStreamCurves stream;
    ZyGeCompositeCurve2d::CurveList pieces;
    pieces.push_back(std::make_unique<ZyGeLineSeg2d>(ZyGePoint2d(-2, -3), ZyGePoint2d(-2, 0)));
    // From π to 2π the half circle starts at (-2, 0), where the line ends, and runs through (0,
    // -2) to (2, 0).
    pieces.push_back(std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(0, 0), 2.0, kPi, 2.0 * kPi));
    stream.stream(ZyGeCompositeCurve2d(std::move(pieces)));
    ASSERT_EQ(stream.curves().size(), 2u);
    EXPECT_TRUE(std::get<KalStreamCurves::Line>(stream.curves()[0]).start.isEqualTo(ZyGePoint3d(-2, -3, 0)));
    EXPECT_NEAR(std::get<ZyGiArc>(stream.curves()[1]).sweep, kPi, kTight);
    EXPECT_NEAR(stream.length(), 3.0 + 2.0 * kPi, kTight);

    KalStreamCurves chords;
    chords.stream(ZyGeEllipArc2d(ZyGePoint2d(5, 0), ZyGeVector2d(1, 0), ZyGeVector2d(0, 1), 10.0, 10.0));
    EXPECT_GT(chords.curves().size(), 8u);
    const double perimeter = 2.0 * kPi * 10.0;
    EXPECT_LT(chords.length(), perimeter);
    EXPECT_GT(chords.length(), perimeter * (1.0 - 2.0 * chords.deviationForFacets() / 10.0));
    const auto& first = std::get<KalStreamCurves::Line>(chords.curves()[0]);
    // The first chord starts at angle 0: centre x 5 plus radius 10 along the major axis gives 15.
    EXPECT_TRUE(first.start.isEqualTo(ZyGePoint3d(15, 0, 0)));
}

TEST(KalStream, RegenerationTypesAreTheStandardDisplayUnlessSetOrTakenFromTheContext)
{
    KalStreamCurves curves;
    EXPECT_EQ(curves.regenType(), 2);
    EXPECT_EQ(curves.viewportRegenType(), 2);
    curves.setViewportRegenType(9);
    EXPECT_EQ(curves.viewportRegenType(), 9);
    // The two types are held apart: setting the viewport's leaves the other at 2.
    EXPECT_EQ(curves.regenType(), 2);

    ZyDbDatabase drawing;
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, drawing.currentViewport());
    EXPECT_EQ(KalStreamZyGi(context, &drawing).viewportRegenType(), 2);
    // The type is set before the next stream is built on the context, and that stream then reports
    // 4 for both types.
    context.setRegenType(4);
    const KalStreamZyGi stream(context, &drawing);
    EXPECT_EQ(stream.regenType(), 4);
    EXPECT_EQ(stream.viewportRegenType(), 4);
}

} // namespace
