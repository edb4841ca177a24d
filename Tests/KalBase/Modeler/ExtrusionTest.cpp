/*
 * Extrudes flat profiles into Moldex bodies and checks the result by volume, validity, face counts
 * and the source attributes left on the faces. Corner lists become rings of line segments through
 * polygonRing, profileOf gathers the rings into a profile, and getExtrusion sweeps that along a
 * vector, replacing whatever the body held. Curved segments turn into flat facets, so expected
 * volumes come from inscribed polygons and not from true circles.
 */
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/Edge.h"
#include "Moldex/Face.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeVector3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

namespace {

constexpr double kVolumeTolerance = 1e-6; // relative

// A closed ring through the points, one line segment per side.
std::unique_ptr<KalGeRing> polygonRing(const std::vector<ZyGePoint2d>& corners)
{
    auto ring = std::make_unique<KalGeRing>();
    const int count = static_cast<int>(corners.size());
    // The modulo leads the last side back to the first corner: with four corners, side 3 runs from
    // corner 3 to corner 0.
    for (int index = 0; index < count; ++index)
        ring->insertSegmentAt(
            index, std::make_unique<KalGeCompSegment>(corners[static_cast<std::size_t>(index)],
                                                      corners[static_cast<std::size_t>((index + 1) % count)]));
    return ring;
}

// Takes the rings by value because each is moved on into the profile. Their order matters: the
// position in the vector becomes the ring index that faces report as sourceRing.
KalGeProfile profileOf(std::vector<std::unique_ptr<KalGeRing>> rings)
{
    KalGeProfile profile;
    for (auto& ring : rings)
        EXPECT_EQ(profile.addRing(std::move(ring)), Hosk::eOk);
    return profile;
}

// The area of a regular n-gon inscribed in a circle of the radius.
double inscribedArea(double radius, int facets)
{
    // The polygon is n triangles with two sides of length r and the angle 2π/n between them, each
    // of area r² sin(2π/n) / 2. For r = 100 and n = 32 that gives about 31214.45, against 31415.93
    // for the full circle.
    return 0.5 * facets * radius * radius * std::sin(2.0 * std::numbers::pi / facets);
}

void expectVolume(const Moldex::Body& body, double expected)
{
    // The margin grows with the expected value: 50000 allows 0.05. The sign counts as well, so a
    // body turned inside out, with a negative volume, fails.
    EXPECT_NEAR(body.volume(), expected, std::abs(expected) * kVolumeTolerance);
    EXPECT_TRUE(body.isValid(-1));
}

} // namespace

TEST(KalGeProfileExtrusion, RectangleGivesSixFacesWithRingAndSegmentSources)
{
    std::vector<std::unique_ptr<KalGeRing>> rings;
    rings.push_back(polygonRing({{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
    const KalGeProfile profile = profileOf(std::move(rings));
    Moldex::Body body;
    ASSERT_EQ(profile.getExtrusion(body, ZyGeVector3d(0, 0, 10)), Hosk::eOk);
    expectVolume(body, 100.0 * 50.0 * 10.0);
    ASSERT_EQ(body.faceCount(), 6);
    std::vector<int> segments;
    for (const Moldex::Face* face = body.faceList(); face; face = face->next()) {
        EXPECT_EQ(face->attributes().sourceRing, 0);
        segments.push_back(face->attributes().sourceSegment);
        EXPECT_FALSE(face->isHidden());
    }
    // Faces come in a fixed order, the sides by segment and then the two caps, which have a ring
    // but no segment and so carry -1.
    EXPECT_EQ(segments, (std::vector<int>{0, 1, 2, 3, -1, -1}));
}

TEST(KalGeProfileExtrusion, CircleDownwardsHasPositiveVolumeOnOneCylinder)
{
    KalGeProfile profile;
    profile.createCircle(100.0);
    Moldex::Body body;
    ASSERT_EQ(profile.getExtrusion(body, ZyGeVector3d(0, 0, -10), 0.0, 32), Hosk::eOk);
    // 16 · 100² · sin(π/16) · 10.
    expectVolume(body, 312144.5161);
    // 32 facets and two caps. The facets share one surface record, while the caps have none, which
    // is how the loop below passes over them.
    ASSERT_EQ(body.faceCount(), 34);
    ASSERT_EQ(body.surfaceCount(), 1);
    int facets = 0;
    for (const Moldex::Face* face = body.faceList(); face; face = face->next()) {
        if (!face->surface())
            continue;
        ++facets;
        EXPECT_EQ(face->surface(), body.surfaces().front().get());
        // Each facet's two vertical edges join it to its neighbours on the same cylinder.
        int smooth = 0;
        const Moldex::Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
            smooth += edge->isApprox() ? 1 : 0;
        // A facet has four edges; the two it shares with the caps are real corners and are not
        // marked as approximations.
        EXPECT_EQ(smooth, 2);
    }
    EXPECT_EQ(facets, 32);
}

TEST(KalGeProfileExtrusion, AnArcRunningOnIntoALineStaysSmoothThere)
{
    // A half circle of radius 10 over the X axis, running on 20 down both of its end tangents and closed
    // across: each tangent side is as smooth as the facets' own edges, the closing corners are not. Counted
    // in half-edges, between the four sides' faces that are not the arc's.
    auto ring = std::make_unique<KalGeRing>();
    ring->insertSegmentAt(0, std::make_unique<KalGeCompSegment>(std::make_unique<ZyGeCircArc2d>(
                                 ZyGePoint2d(10, 0), ZyGePoint2d(0, 10), ZyGePoint2d(-10, 0))));
    const std::vector<ZyGePoint2d> straight = {{-10, 0}, {-10, -20}, {10, -20}, {10, 0}};
    // Four points give three lines, at ring positions 1 to 3. The last ends at (10, 0), where the
    // arc began, and so closes the ring.
    for (std::size_t index = 0; index + 1 < straight.size(); ++index)
        ring->insertSegmentAt(static_cast<int>(index) + 1,
                              std::make_unique<KalGeCompSegment>(straight[index], straight[index + 1]));
    std::vector<std::unique_ptr<KalGeRing>> rings;
    rings.push_back(std::move(ring));
    const KalGeProfile profile = profileOf(std::move(rings));
    Moldex::Body body;
    ASSERT_EQ(profile.getExtrusion(body, ZyGeVector3d(0, 0, 10), 0.0, 32), Hosk::eOk);
    int smooth = 0;
    for (const Moldex::Face* face = body.faceList(); face; face = face->next()) {
        // Skips the arc's own facets, leaving three flat sides and two caps.
        if (face->surface() != nullptr)
            continue;
        const Moldex::Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
            smooth += edge->isApprox() ? 1 : 0;
    }
    // One half-edge comes from the side at x = -10 and one from the side at x = 10, where each
    // meets the arc; their partners lie on skipped facets.
    EXPECT_EQ(smooth, 2);
}

TEST(KalGeProfileExtrusion, DeviationAndMaximumChooseTheFacetCount)
{
    // A sagitta of r (1 - cos(π/n)) ≤ 2 on r = 100 needs n ≥ π / acos(0.98) = 15.7, so 16 facets. The counts
    // are even, so that the two half circles of the ring end on facet points.
    struct Case {
        double deviation;
        int maximum;
        int facets;
    };
    // A deviation of zero or below falls back to 32 facets, and a maximum of 0 sets no limit. A
    // maximum of 12 wins over the 16 that the deviation asks for, and a deviation larger than the
    // circle still leaves 8.
    const Case cases[] = {{0.0, 0, 32}, {-5.0, 0, 32}, {2.0, 0, 16}, {2.0, 12, 12}, {500.0, 0, 8}};
    for (const Case& c : cases) {
        KalGeProfile profile;
        profile.createCircle(100.0);
        Moldex::Body body;
        // With a height of 1 the volume equals the area of the polygon.
        ASSERT_EQ(profile.getExtrusion(body, ZyGeVector3d(0, 0, 1), c.deviation, c.maximum), Hosk::eOk);
        EXPECT_EQ(body.faceCount(), c.facets + 2) << c.deviation << " " << c.maximum;
        expectVolume(body, inscribedArea(100.0, c.facets));
    }
}

TEST(KalGeProfileExtrusion, ClockwiseRingIsAHoleAndCounterClockwiseIslandInsideItIsFilled)
{
    KalGeProfile profile;
    static_cast<void>(profile.addRing(polygonRing({{0, 0}, {300, 0}, {300, 300}, {0, 300}})));
    // The last argument makes the circle run clockwise. It becomes ring 1 and lies wholly inside
    // the square, from 50 to 250 in both directions.
    profile.createCircle(100.0, ZyGePoint2d(150, 150), true);
    Moldex::Body body;
    ASSERT_EQ(profile.getExtrusion(body, ZyGeVector3d(0, 0, 10)), Hosk::eOk);
    expectVolume(body, (300.0 * 300.0 - inscribedArea(100.0, 32)) * 10.0);
    // The hole's facets keep their ring.
    std::set<int> rings;
    for (const Moldex::Face* face = body.faceList(); face; face = face->next())
        if (face->surface())
            rings.insert(face->attributes().sourceRing);
    EXPECT_EQ(rings, (std::set<int>{1}));

    static_cast<void>(profile.addRing(polygonRing({{140, 140}, {160, 140}, {160, 160}, {140, 160}})));
    // The body still holds the previous extrusion; the expected volume shows that it is replaced,
    // not added to. The island gives back 20 × 20 = 400 of the area the hole took.
    ASSERT_EQ(profile.getExtrusion(body, ZyGeVector3d(0, 0, 10)), Hosk::eOk);
    expectVolume(body, (300.0 * 300.0 - inscribedArea(100.0, 32) + 400.0) * 10.0);
}

TEST(KalGeProfileExtrusion, CollinearSegmentEndsStayAndInvisibleSidesAreHidden)
{
    auto ring = polygonRing({{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}});
    // Segment 1 runs from (50, 0) to (100, 0), the second half of the straight lower side.
    ring->segmentAt(1)->setVisible(false);
    Moldex::Body body;
    ASSERT_TRUE(ring->getExtrusion(body, ZyGeVector3d(0, 0, 20)));
    expectVolume(body, 100.0 * 100.0 * 20.0);
    // Five sides and two caps, with five corners at each end. Joining the two collinear sides
    // would give six faces and leave no separate face to hide.
    ASSERT_EQ(body.faceCount(), 7);
    EXPECT_EQ(body.vertexCount(), 10);
    for (const Moldex::Face* face = body.faceList(); face; face = face->next())
        EXPECT_EQ(face->isHidden(), face->attributes().sourceSegment == 1);
}

TEST(KalGeProfileExtrusion, TouchingRingsUniteAndObliqueVectorsKeepTheVolume)
{
    std::vector<std::unique_ptr<KalGeRing>> rings;
    rings.push_back(polygonRing({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    // Shares the whole side x = 10 with the first square, whereas the next one meets this square
    // only at the point (20, 10).
    rings.push_back(polygonRing({{10, 0}, {20, 0}, {20, 10}, {10, 10}}));
    rings.push_back(polygonRing({{20, 10}, {30, 10}, {30, 20}, {20, 20}})); // corner contact only
    const KalGeProfile profile = profileOf(std::move(rings));
    Moldex::Body body;
    ASSERT_EQ(profile.getExtrusion(body, ZyGeVector3d(0, 0, 5)), Hosk::eOk);
    expectVolume(body, 3 * 100.0 * 5.0);
    // Only the part of the vector across the profile plane counts: 300 × |-5| = 1500, whatever the
    // sideways shift of (3, -4).
    ASSERT_EQ(profile.getExtrusion(body, ZyGeVector3d(3, -4, -5)), Hosk::eOk);
    expectVolume(body, 3 * 100.0 * 5.0);
}

TEST(KalGeProfileExtrusion, EmptySelfCrossingOrNullVectorGiveAnEmptyBodyAndAStatus)
{
    // Starts with a solid in the body, so that finding it empty afterwards proves that a failed
    // extrusion clears it. The box is put back before most of the later attempts for the same
    // reason.
    Moldex::Body body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(1, 1, 1));
    KalGeProfile empty;
    EXPECT_NE(empty.getExtrusion(body, ZyGeVector3d(0, 0, 1)), Hosk::eOk);
    EXPECT_TRUE(body.isEmpty());

    std::vector<std::unique_ptr<KalGeRing>> rings;
    // The sides cross at (5, 5), and the two halves wind in opposite directions, so their signed
    // areas cancel to zero.
    rings.push_back(polygonRing({{0, 0}, {10, 10}, {10, 0}, {0, 10}})); // a bow tie
    const KalGeProfile bowTie = profileOf(std::move(rings));
    body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(1, 1, 1));
    EXPECT_NE(bowTie.getExtrusion(body, ZyGeVector3d(0, 0, 1)), Hosk::eOk);
    EXPECT_TRUE(body.isEmpty());
    // The ring's own getExtrusion reports failure as false, where the profile returns a status.
    EXPECT_FALSE(bowTie.ringAt(0)->getExtrusion(body, ZyGeVector3d(0, 0, 1)));

    // A ring that runs out and back along one line encloses nothing.
    std::vector<std::unique_ptr<KalGeRing>> flatRings;
    flatRings.push_back(polygonRing({{0, 0}, {5, 0}, {10, 0}}));
    const KalGeProfile flat = profileOf(std::move(flatRings));
    body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(1, 1, 1));
    EXPECT_NE(flat.getExtrusion(body, ZyGeVector3d(0, 0, 1)), Hosk::eOk);
    EXPECT_TRUE(body.isEmpty());

    KalGeProfile square;
    static_cast<void>(square.addRing(polygonRing({{0, 0}, {1, 0}, {1, 1}, {0, 1}})));
    body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(1, 1, 1));
    EXPECT_NE(square.getExtrusion(body, ZyGeVector3d(0, 0, 0)), Hosk::eOk);
    EXPECT_TRUE(body.isEmpty());
    // NaN compares false with every number, so a test for a length below some tolerance would not
    // catch it.
    EXPECT_NE(square.getExtrusion(body, ZyGeVector3d(0, 0, NAN)), Hosk::eOk);
    EXPECT_TRUE(body.isEmpty());
}
