// Clipped wall sections: where the endcaps of a piece fit, how they shorten the faces, and the closing edges
// at free ends, at joints and through joints.
#include "KalPlanFacesFixture.h"
#include "KalScene.h"

#include "KalWallPlan/KalClippedWallSection.h"
#include "KalWallPlan/KalWallPlanProfiles.h"
#include "KalWallStyles/KalDbEndcapStyle.h"

#include "Profiles/KalGeProfile.h"

#include "ZyGeMatrix3d.h"

#include <gtest/gtest.h>

namespace {

// An endcap style whose cap for component 0 runs through the points.
ZyDbObjectId capStyle(KalScene& scene, std::initializer_list<ZyGePoint2d> points, double returnOffset = 0.0)
{
    return scene.addWith<KalDbEndcapStyle>([&](KalDbEndcapStyle& style) {
        auto cap = std::make_unique<KalGePolyline2d>();
        ZyGePoint2dArray vertices;
        for (const ZyGePoint2d& point : points) {
            vertices.append(point);
        }
        EXPECT_EQ(cap->addSegmentsFrom(vertices), Hosk::eOk);
        EXPECT_EQ(style.addCap(cap, 0), Hosk::eOk);
        style.setReturnOffset(returnOffset);
    });
}

// A piece of one component 6 wide along x from 0 to the length, both ends at joints without cleanup (the
// ends of a free wall), filled and evaluated.
struct Piece {
    KalPlanFacesFixture faces;
    KalClippedWallSection section;

    Piece(double length, ZyDbObjectId style, bool atJoints = true)
    {
        faces.addComponent(0, 0.0, length, -3.0, 3.0);
        section.setComponentSetPtr(&faces);
        section.setLength(length);
        section.setStartAtJoint(atJoints);
        section.setEndAtJoint(atJoints);
        for (int face = 0; face < faces.faceCount(); ++face) {
            section.setComponentPline(face, faces.clippedPolyline(face, 0.0));
        }
        section.setStartEndcapStyle(style);
        section.setEndingEndcapStyle(style);
        section.evaluateEndcaps();
    }

    std::unique_ptr<KalGeRing> ring() const
    {
        bool crossed = false;
        const auto start = section.startingEndcapPline(0, 1, true, crossed);
        const auto end = section.endingEndcapPline(0, 1, true, crossed);
        return KalWallPlanProfiles::combineIntoRing(start.get(), end.get(), section.componentPline(0),
                                                    section.componentPline(1), false, ZyGeMatrix3d(), nullptr);
    }
};

std::int32_t marker(const KalGeCompCurve2d& curve, int index)
{
    return KalGeCompSegment::cast(curve.segmentAt(index))->gsMarker();
}

} // namespace

TEST(KalClippedWallSection, APointedCapShortensTheFacesSoThatItFitsWithinTheWall)
{
    KalScene scene;
    const ZyDbObjectId pointed = capStyle(scene, {{0, 0}, {0.5, 0.5}, {0, 1}});
    Piece piece(100.0, pointed);
    EXPECT_FALSE(piece.section.endcapsOverlap());
    EXPECT_DOUBLE_EQ(piece.section.endcapScale(0), 6.0);
    EXPECT_DOUBLE_EQ(piece.section.componentPline(0)->startPoint().x, 3.0);
    EXPECT_DOUBLE_EQ(piece.section.componentPline(1)->endPoint().x, 97.0);

    bool crossed = true;
    const auto start = piece.section.startingEndcapPline(0, 1, true, crossed);
    EXPECT_FALSE(crossed);
    ASSERT_EQ(start->count(), 2);
    EXPECT_TRUE(start->segmentAt(0)->endPoint().isEqualTo(ZyGePoint2d(0, 0)));
    EXPECT_EQ(marker(*start, 0), 1000);
    EXPECT_EQ(start->segmentAt(0)->position(), KalGeSegment2d::kPositionMinusX);
    const auto end = piece.section.endingEndcapPline(0, 1, true, crossed);
    EXPECT_TRUE(end->segmentAt(0)->endPoint().isEqualTo(ZyGePoint2d(100, 0)));
    EXPECT_EQ(marker(*end, 1), 1100);

    const auto ring = piece.ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_NEAR(ring->area(), 582.0, 1e-9);
    EXPECT_TRUE(ring->isValidRing());
}

TEST(KalClippedWallSection, CapsLongerThanThePieceAreLeftOutAndTheEndsStaySquare)
{
    KalScene scene;
    const ZyDbObjectId pointed = capStyle(scene, {{0, 0}, {0.5, 0.5}, {0, 1}});
    Piece piece(5.0, pointed);
    EXPECT_TRUE(piece.section.endcapsOverlap());
    EXPECT_DOUBLE_EQ(piece.section.componentPline(0)->length(), 5.0);
    bool crossed = false;
    EXPECT_EQ(piece.section.startingEndcapPline(0, 1, true, crossed)->count(), 1);
    EXPECT_NEAR(piece.ring()->area(), 30.0, 1e-9);

    // The return offset counts towards the extent: 3 + 1.5 x 6 at each end overlaps in 20.
    const ZyDbObjectId returned = capStyle(scene, {{0, 0}, {0.5, 0.5}, {0, 1}}, 1.5);
    EXPECT_TRUE(Piece(20.0, returned).section.endcapsOverlap());
    EXPECT_FALSE(Piece(30.0, returned).section.endcapsOverlap());
}

TEST(KalClippedWallSection, AStraightCapIsAPlainEdgeAndFreeEndsAwayFromJointsAreMarkedSo)
{
    KalScene scene;
    const ZyDbObjectId square = capStyle(scene, {{0, 0}, {0, 1}});
    Piece piece(100.0, square);
    EXPECT_DOUBLE_EQ(piece.section.componentPline(0)->length(), 100.0);
    EXPECT_NEAR(piece.ring()->area(), 600.0, 1e-9);

    Piece jamb(100.0, square, false);
    bool crossed = false;
    const auto start = jamb.section.startingEndcapPline(0, 1, true, crossed);
    ASSERT_EQ(start->count(), 1);
    EXPECT_EQ(marker(*start, 0), 1002);
    EXPECT_EQ(marker(*jamb.section.endingEndcapPline(0, 1, true, crossed), 0), 1102);

    // Without any endcap style a free end closes with a plain edge all the same.
    Piece bare(100.0, ZyDbObjectId());
    EXPECT_EQ(marker(*bare.section.startingEndcapPline(0, 1, true, crossed), 0), 1000);
    EXPECT_NEAR(bare.ring()->area(), 600.0, 1e-9);
}

TEST(KalClippedWallSection, AtAJointTheCleanupDecidesTheClosingEdge)
{
    KalScene scene;
    const ZyDbObjectId pointed = capStyle(scene, {{0, 0}, {0.5, 0.5}, {0, 1}});
    const int sectionA = 0;
    const int sectionB = 0;
    KalWallPlanFaces::Solution toA;
    toA.cleanedUpToOther = true;
    toA.partnerSection = &sectionA;
    KalWallPlanFaces::Solution toB = toA;
    toB.partnerSection = &sectionB;

    // Both faces cleaned up to different sections: the edge runs, hidden, through the joint, and the style
    // that the start would have had is dropped.
    KalPlanFacesFixture faces;
    faces.addComponent(0, 0.0, 100.0, -3.0, 3.0);
    faces.setSolution(0, true, toA);
    faces.setSolution(1, true, toB);
    faces.setJoint(true, ZyGePoint2d(-3.0, 0.0));
    KalClippedWallSection section;
    section.setComponentSetPtr(&faces);
    section.setLength(100.0);
    section.setStartAtJoint(true);
    section.setEndAtJoint(true);
    section.setComponentPline(0, faces.clippedPolyline(0, 0.0));
    section.setComponentPline(1, faces.clippedPolyline(1, 0.0));
    section.setStartEndcapStyle(pointed);
    section.setEndingEndcapStyle(pointed);
    EXPECT_TRUE(section.startEndcapStyleId().isNull());
    EXPECT_EQ(section.endEndcapStyleId(), pointed);
    section.evaluateEndcaps();
    bool crossed = true;
    const auto start = section.startingEndcapPline(0, 1, true, crossed);
    EXPECT_FALSE(crossed);
    ASSERT_EQ(start->count(), 2);
    EXPECT_TRUE(start->segmentAt(0)->endPoint().isEqualTo(ZyGePoint2d(-3, 0)));
    EXPECT_FALSE(start->segmentAt(0)->isVisible());
    EXPECT_EQ(marker(*start, 0), 1001);
    EXPECT_EQ(start->segmentAt(1)->position(), KalGeSegment2d::kPositionInner);

    // Both to the same section: a straight hidden seam.
    faces.setSolution(1, true, toA);
    const auto seam = section.startingEndcapPline(0, 1, true, crossed);
    ASSERT_EQ(seam->count(), 1);
    EXPECT_FALSE(seam->segmentAt(0)->isVisible());
    EXPECT_EQ(seam->segmentAt(0)->position(), KalGeSegment2d::kPositionInner);

    // One half cleaned up to itself: unpaired, a plain edge placed on the face side.
    KalWallPlanFaces::Solution toSelf;
    faces.setSolution(1, true, toSelf);
    const auto unpaired = section.startingEndcapPline(0, 1, true, crossed);
    ASSERT_EQ(unpaired->count(), 1);
    EXPECT_EQ(unpaired->segmentAt(0)->position(), KalGeSegment2d::kPositionMinusY);
}
