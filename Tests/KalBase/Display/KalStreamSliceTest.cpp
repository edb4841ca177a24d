// Slicing bodies: the section's area at the bottom face, inside and at the top face, a miss, and the plane's own
// coordinates.
#include "Display/KalStreamSlice.h"

#include "Modeler/KalModelerUtils.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/BooleanFaults.h"
#include "Moldex/Face.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeMatrix3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double kTight = 1e-9;

std::unique_ptr<KalGeProfile> sliceBox(const ZyGePlane& plane)
{
    KalStreamSlice stream(nullptr, plane);
    stream.stream(Moldex::Body::box({0, 0, 0}, {10, 20, 30}));
    std::unique_ptr<KalGeProfile> profile;
    EXPECT_TRUE(stream.getProfile(profile));
    return profile;
}

// A slice that the modeler fails is a failure of the stream, not a plane that cuts nothing.
TEST(KalStreamSlice, AFailedSliceFailsTheStream)
{
    KalStreamSlice stream(nullptr, ZyGePlane({0, 0, 15}, {0, 0, 1}));
    stream.stream(Moldex::Body::box({0, 0, 0}, {10, 20, 30}));
    std::unique_ptr<KalGeProfile> profile;
    Moldex::armBooleanFault(1);
    EXPECT_FALSE(stream.getProfile(profile));
    Moldex::armBooleanFault(0);
    EXPECT_EQ(profile, nullptr);
}

TEST(KalStreamSlice, TheBoxIsCutAtItsFacesAndBetweenAndAMissGivesNoRing)
{
    for (const double height : {0.0, 15.0, 30.0}) {
        const std::unique_ptr<KalGeProfile> profile = sliceBox(ZyGePlane({0, 0, height}, {0, 0, 1}));
        ASSERT_NE(profile, nullptr) << height;
        EXPECT_NEAR(profile->area(), 200.0, kTight) << height;
    }
    EXPECT_EQ(sliceBox(ZyGePlane({0, 0, 31}, {0, 0, 1})), nullptr);
}

TEST(KalStreamSlice, TheProfileLiesInThePlanesOwnOriginAndAxes)
{
    const std::unique_ptr<KalGeProfile> profile = sliceBox(ZyGePlane({5, 5, 15}, {0, 0, 1}));
    ASSERT_NE(profile, nullptr);
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (const auto& ring : profile->rings()) {
        for (int index = 0; index < ring->count(); ++index) {
            const ZyGePoint2d point = ring->segmentAt(index)->startPoint();
            minX = std::min(minX, point.x);
            minY = std::min(minY, point.y);
            maxX = std::max(maxX, point.x);
            maxY = std::max(maxY, point.y);
        }
    }
    EXPECT_NEAR(minX, -5, kTight);
    EXPECT_NEAR(minY, -5, kTight);
    EXPECT_NEAR(maxX, 5, kTight);
    EXPECT_NEAR(maxY, 15, kTight);
}

// A slice ring's segments in order: radius 0 for a line, else the arc's radius; with their visibility.
struct SegmentShape {
    double radius;
    bool visible;
};

std::vector<SegmentShape> shapesOf(const KalGeRing& ring)
{
    std::vector<SegmentShape> shapes;
    for (int index = 0; index < ring.count(); ++index) {
        const KalGeSegment2d* segment = ring.segmentAt(index);
        const double radius = segment->isArc() ? static_cast<const ZyGeCircArc2d*>(segment->curvePtr())->radius() : 0;
        shapes.push_back({radius, segment->isVisible()});
    }
    return shapes;
}

std::unique_ptr<KalGeProfile> sliceAt(const Moldex::Body& body, double height)
{
    KalStreamSlice stream(nullptr, ZyGePlane({0, 0, height}, {0, 0, 1}));
    stream.stream(body);
    std::unique_ptr<KalGeProfile> profile;
    EXPECT_TRUE(stream.getProfile(profile));
    return profile;
}

// A disc of radius 100 on 32 facets, 10 deep below z = 0, its top trimmed off by a box.
Moldex::Body trimmedDisc()
{
    KalGeProfile circle;
    circle.createCircle(100.0);
    Moldex::Body disc;
    EXPECT_EQ(circle.getExtrusion(disc, ZyGeVector3d(0, 0, -10), 0.0, 32), Hosk::eOk);
    disc -= Moldex::Body::box({-200, -200, -2}, {400, 400, 10});
    return disc;
}

TEST(KalStreamSlice, CylinderFacetsComeBackAsArcsAndTheModelersSliceStaysStraight)
{
    const Moldex::Body disc = trimmedDisc();
    const auto straight =
        KalModelerUtils::getBodySlice(disc, ZyGePlane({0, 0, -5}, {0, 0, 1}), ZyGeMatrix3d::kIdentity);
    ASSERT_NE(straight, nullptr);
    ASSERT_EQ(straight->count(), 1);
    EXPECT_EQ(straight->ringAt(0)->count(), 32);
    for (const SegmentShape& shape : shapesOf(*straight->ringAt(0)))
        EXPECT_EQ(shape.radius, 0.0);

    // A full circle comes back as two halves of radius 100.
    const auto circle = sliceAt(disc, -5);
    ASSERT_NE(circle, nullptr);
    ASSERT_EQ(circle->count(), 1);
    const std::vector<SegmentShape> halves = shapesOf(*circle->ringAt(0));
    ASSERT_EQ(halves.size(), 2u);
    for (const SegmentShape& shape : halves) {
        EXPECT_NEAR(shape.radius, 100.0, kTight);
        EXPECT_TRUE(shape.visible);
    }
    EXPECT_GT(circle->area(), 0.0);
    EXPECT_NEAR(circle->area(), std::numbers::pi * 100.0 * 100.0, 1e-6);

    // Cut in half across the facets at x = 10: one arc over the remaining facets (both ends on a facet cut part
    // way stay straight) and the straight cut.
    Moldex::Body part = disc;
    part -= Moldex::Body::box({-200, -200, -20}, {210, 400, 40});
    const auto piece = sliceAt(part, -5);
    ASSERT_NE(piece, nullptr);
    ASSERT_EQ(piece->count(), 1);
    int arcs = 0;
    int lines = 0;
    for (const SegmentShape& shape : shapesOf(*piece->ringAt(0))) {
        if (shape.radius == 0.0)
            ++lines;
        else
            ++arcs;
    }
    EXPECT_EQ(arcs, 1);
    EXPECT_EQ(lines, 3);
}

TEST(KalStreamSlice, HiddenFacesGiveInvisibleSegmentsNeverJoinedToVisibleOnes)
{
    // Two boxes side by side along x, of different ids so that their front faces stay apart; the second's front
    // face is hidden.
    Moldex::Body body = Moldex::Body::box({0, 0, 0}, {10, 10, 10});
    for (Moldex::Face* face = body.faceList(); face; face = face->next())
        face->setData(1, 0);
    Moldex::Body second = Moldex::Body::box({10, 0, 0}, {10, 10, 10});
    for (Moldex::Face* face = second.faceList(); face; face = face->next()) {
        face->setData(2, 0);
        face->setHidden(face->plane().normal.y < -0.5);
    }
    body += second;
    const auto profile = sliceAt(body, 5);
    ASSERT_NE(profile, nullptr);
    ASSERT_EQ(profile->count(), 1);
    const KalGeRing& ring = *profile->ringAt(0);
    int hidden = 0;
    double hiddenLength = 0;
    for (int index = 0; index < ring.count(); ++index)
        if (!ring.segmentAt(index)->isVisible()) {
            ++hidden;
            hiddenLength += ring.segmentAt(index)->length();
        }
    EXPECT_EQ(hidden, 1);
    EXPECT_NEAR(hiddenLength, 10.0, kTight);
    // The visible front half and the back, whose faces are parted only by their ids, stay one segment each.
    EXPECT_EQ(ring.count(), 5);
    EXPECT_NEAR(profile->area(), 200.0, kTight);
}

} // namespace
