#include "Modeler/KalMaterialUtils.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/Face.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

// An octagon whose eight sides get positions 0 to 7 in order.
KalGeProfile octagonWithAllPositions()
{
    const std::vector<ZyGePoint2d> corners = {{1, 0}, {2, 0}, {3, 1}, {3, 2}, {2, 3}, {1, 3}, {0, 2}, {0, 1}};
    auto ring = std::make_unique<KalGeRing>();
    for (int index = 0; index < 8; ++index) {
        ring->insertSegmentAt(index,
                              std::make_unique<KalGeCompSegment>(corners[static_cast<std::size_t>(index)],
                                                                 corners[static_cast<std::size_t>((index + 1) % 8)]));
        ring->segmentAt(index)->setPosition(index);
    }
    KalGeProfile profile;
    EXPECT_EQ(profile.addRing(std::move(ring)), Hosk::eOk);
    return profile;
}

// Marks of side faces by source segment; caps under -1 (top) and -2 (bottom) by their normal.
std::map<int, std::uint32_t> marksBySource(const Moldex::Body& body)
{
    std::map<int, std::uint32_t> marks;
    for (const Moldex::Face* face = body.faceList(); face; face = face->next()) {
        const int segment = face->attributes().sourceSegment;
        const int key = segment >= 0 ? segment : (face->plane().normal.z > 0 ? -1 : -2);
        marks[key] = face->materialMark();
    }
    return marks;
}

} // namespace

TEST(KalMaterialUtils, ExtrusionSidesFollowSegmentPositionsAndCapsTheVector)
{
    KalGeProfile profile = octagonWithAllPositions();
    const ZyGeVector3d down(0, 0, -4);
    Moldex::Body body;
    ASSERT_EQ(profile.getExtrusion(body, down), Hosk::eOk);
    struct Case {
        int direction;
        std::uint32_t upCap, downCap; // the cap facing along -Z faces along the vector
    };
    const Case cases[] = {{0, 16, 32}, {1, 4, 8}, {2, 2, 1}};
    for (const Case& c : cases) {
        KalMaterialUtils::markExtrusionFacesForMaterials(profile, down, c.direction, body);
        const std::map<int, std::uint32_t> expected = {{-1, c.upCap}, {-2, c.downCap}, {0, 16}, {1, 128}, {2, 4},
                                                       {3, 8},        {4, 16},         {5, 32}, {6, 1},   {7, 2}};
        EXPECT_EQ(marksBySource(body), expected) << c.direction;
    }
    // Positions are read when marking, so a profile retagged after the extrusion marks by its new positions.
    profile.ringAt(0)->segmentAt(0)->setPosition(KalGeSegment2d::kPositionTop);
    KalMaterialUtils::markExtrusionFacesForMaterials(profile, down, 2, body);
    EXPECT_EQ(marksBySource(body).at(0), 1u);
}

TEST(KalMaterialUtils, TopBottomAndOtherFollowTheNormalsUpwardComponent)
{
    // A wedge: the sloped top still faces up.
    const Moldex::Point3d profile[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 1}, {0, 0, 3}};
    Moldex::Body body = Moldex::Body::extrusion(profile, 4, Moldex::Vector3d(0, 2, 0));
    KalMaterialUtils::markTopBottomAndOtherFacesForMaterials(body);
    int tops = 0, bottoms = 0, others = 0;
    for (const Moldex::Face* face = body.faceList(); face; face = face->next()) {
        const double up = face->plane().normal.z;
        const std::uint32_t expected = up > 0.5 ? 1u : up < -0.5 ? 2u : 16u;
        EXPECT_EQ(face->materialMark(), expected);
        tops += expected == 1u;
        bottoms += expected == 2u;
        others += expected == 16u;
    }
    EXPECT_EQ(tops, 1);
    EXPECT_EQ(bottoms, 1);
    EXPECT_EQ(others, 4);
}

namespace {

// The mark of the face of the body whose normal is nearest the direction.
std::uint32_t markFacing(const Moldex::Body& body, const Moldex::Vector3d& direction)
{
    const Moldex::Face* best = body.faceList();
    for (const Moldex::Face* face = body.faceList(); face; face = face->next())
        if (face->plane().normal % direction > best->plane().normal % direction)
            best = face;
    return best->materialMark();
}

} // namespace

TEST(KalMaterialUtils, MarksAlongAVectorTakeTheCapsOfTheDirection)
{
    // A member along world x, marked along its extrusion vector as the object's X (direction 0).
    Moldex::Body body = Moldex::Body::box({0, 0, 0}, {10, 1, 1});
    KalMaterialUtils::markTopBottomAndOtherFacesForMaterials(body, ZyGeVector3d(5, 0, 0), 0);
    EXPECT_EQ(markFacing(body, {1, 0, 0}), Moldex::kMarkPlusX);
    EXPECT_EQ(markFacing(body, {-1, 0, 0}), Moldex::kMarkMinusX);
    EXPECT_EQ(markFacing(body, {0, 0, 1}), Moldex::kMarkMinusX);
    KalMaterialUtils::markTopBottomAndOtherFacesForMaterials(body, ZyGeVector3d::kZAxis, 2);
    EXPECT_EQ(markFacing(body, {0, 0, 1}), Moldex::kMarkTop);
    EXPECT_EQ(markFacing(body, {0, 0, -1}), Moldex::kMarkBottom);
    EXPECT_EQ(markFacing(body, {0, 1, 0}), Moldex::kMarkMinusX);
}

TEST(KalMaterialUtils, BRepMarksFollowTheMappedNormalAndCanSpareMarkedFaces)
{
    Moldex::Body body = Moldex::Body::box({0, 0, 0}, {1, 1, 1});
    KalMaterialUtils::markBRepTopBottomAndOtherFacesForMaterials(body, ZyGeMatrix3d::kIdentity, false);
    EXPECT_EQ(markFacing(body, {0, 0, 1}), Moldex::kMarkTop);
    EXPECT_EQ(markFacing(body, {0, 0, -1}), Moldex::kMarkBottom);
    EXPECT_EQ(markFacing(body, {1, 0, 0}), Moldex::kMarkMinusX);
    // A quarter turn about x maps the +Y face up; the mirror in z maps the top down.
    ZyGeMatrix3d turn;
    turn.setToRotation(M_PI / 2, ZyGeVector3d::kXAxis);
    KalMaterialUtils::markBRepTopBottomAndOtherFacesForMaterials(body, turn, false);
    EXPECT_EQ(markFacing(body, {0, 1, 0}), Moldex::kMarkTop);
    EXPECT_EQ(markFacing(body, {0, -1, 0}), Moldex::kMarkBottom);
    EXPECT_EQ(markFacing(body, {0, 0, 1}), Moldex::kMarkMinusX);
    ZyGeMatrix3d mirror;
    mirror.setToMirroring(ZyGePlane(ZyGePoint3d(0, 0, 0), ZyGeVector3d::kZAxis));
    KalMaterialUtils::markBRepTopBottomAndOtherFacesForMaterials(body, mirror, false);
    EXPECT_EQ(markFacing(body, {0, 0, 1}), Moldex::kMarkBottom);
    // Sparing marked faces: only the face cleared beforehand is marked anew.
    for (Moldex::Face* face = body.faceList(); face; face = face->next())
        face->setMaterialMark(face->plane().normal.z > 0.5 ? Moldex::kMarkNone : Moldex::kMarkMitre);
    KalMaterialUtils::markBRepTopBottomAndOtherFacesForMaterials(body, ZyGeMatrix3d::kIdentity, true);
    EXPECT_EQ(markFacing(body, {0, 0, 1}), Moldex::kMarkTop);
    EXPECT_EQ(markFacing(body, {0, 0, -1}), Moldex::kMarkMitre);
}

TEST(KalMaterialUtils, BoxMarksTakeTheNearestAxisOfTheFrame)
{
    // A wedge whose sloped face leans nearer +Z than +X.
    const Moldex::Point3d wedge[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 1}, {0, 0, 3}};
    Moldex::Body body = Moldex::Body::extrusion(wedge, 4, Moldex::Vector3d(0, 2, 0));
    KalMaterialUtils::markBoxFacesForMaterials(body, ZyGeVector3d::kXAxis, ZyGeVector3d::kYAxis, ZyGeVector3d::kZAxis);
    EXPECT_EQ(markFacing(body, {0.5, 0, 1}), Moldex::kMarkTop);
    EXPECT_EQ(markFacing(body, {0, 0, -1}), Moldex::kMarkBottom);
    EXPECT_EQ(markFacing(body, {1, 0, 0}), Moldex::kMarkPlusX);
    EXPECT_EQ(markFacing(body, {-1, 0, 0}), Moldex::kMarkMinusX);
    EXPECT_EQ(markFacing(body, {0, 1, 0}), Moldex::kMarkPlusY);
    EXPECT_EQ(markFacing(body, {0, -1, 0}), Moldex::kMarkMinusY);
    // In a frame turned a quarter about z, world +Y is the frame's +X, and world +X its -Y.
    ZyGeMatrix3d frame;
    frame.setToRotation(M_PI / 2, ZyGeVector3d::kZAxis);
    KalMaterialUtils::markBrepBodyForMaterials(body, frame);
    EXPECT_EQ(markFacing(body, {0, 1, 0}), Moldex::kMarkPlusX);
    EXPECT_EQ(markFacing(body, {1, 0, 0}), Moldex::kMarkMinusY);
    EXPECT_EQ(markFacing(body, {0, 0, -1}), Moldex::kMarkBottom);
}
