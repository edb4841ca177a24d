#include "Modeler/KalMaterialUtils.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/Face.h"

#include "ZyGeVector3d.h"

#include <gtest/gtest.h>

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
