// The segment types of a joint cleanup outline, on a component outside any editor: how a fresh outline is
// labelled, which part of it lies at the joint, and how its endcap points move. The outline is a wall's
// component 200 long and 6 wide, edited at its start joint (x = 0): its left face y = 3 is the override run A
// (type 13), its end at the joint the cleanup endcap E (type 3), its right face y = -3 the run B (type 14).
#include "KalJointEditor/KalWallCleanupEditorComponent.h"
#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyRxClassRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Utils = KalWallModifierUtils;

struct Side {
    ZyGePoint2d from;
    ZyGePoint2d to;
    int type;
};

std::unique_ptr<KalGeProfile> outline(const std::vector<Side>& sides)
{
    auto ring = std::make_unique<KalGeRing>();
    for (const Side& side : sides) {
        std::unique_ptr<KalGeSegment2d> segment = std::make_unique<KalGeCompSegment>(side.from, side.to);
        EXPECT_EQ(Utils::setWallSegType(segment.get(), side.type, 0, 0), Hosk::eOk);
        EXPECT_EQ(ring->addSegment(segment), Hosk::eOk);
    }
    auto profile = std::make_unique<KalGeProfile>();
    EXPECT_EQ(profile->addRing(std::move(ring)), Hosk::eOk);
    return profile;
}

// The edited outline at a start joint.
std::unique_ptr<KalGeProfile> editedOutline()
{
    return outline({{{200, 3}, {0, 3}, Utils::kLeftCompOverride},
                    {{0, 3}, {0, -3}, Utils::kStartCleanupEndcap},
                    {{0, -3}, {200, -3}, Utils::kRightCompOverride},
                    {{200, -3}, {200, 3}, Utils::kNotWallSegment}});
}

std::vector<int> typesOf(const KalGeProfile& profile)
{
    std::vector<int> types;
    for (const KalGeSegment2d* segment : profile.ringAt(0)->segments()) {
        types.push_back(Utils::getWallSegType(segment));
    }
    return types;
}

class JointOutline : public ::testing::Test {
protected:
    void SetUp() override { zyrxRunClassRecords(); }
    KalWallCleanupEditorComponent component;
};

} // namespace

TEST_F(JointOutline, AFreshOutlineIsLabelledForTheJointItIsEditedAt)
{
    // In a ring of one segment per row, the type before and the types after labelling at a start joint and at
    // an end joint. Without neighbours a cleanup endcap at the edited joint stays one.
    struct Row {
        int before;
        int atStart;
        int atEnd;
    };
    const std::vector<Row> rows = {
        {Utils::kStartClosingEdge, Utils::kRightCompOverride, Utils::kNotWallSegment},
        {Utils::kEndClosingEdge, Utils::kNotWallSegment, Utils::kLeftCompOverride},
        {Utils::kStartCleanupEndcap, Utils::kStartCleanupEndcap, Utils::kNotWallSegment},
        {Utils::kEndCleanupEndcap, Utils::kNotWallSegment, Utils::kEndCleanupEndcap},
        {Utils::kLeftFaceEdge, Utils::kLeftCompOverride, Utils::kLeftCompOverride},
        {Utils::kRightFaceEdge, Utils::kRightCompOverride, Utils::kRightCompOverride},
        {Utils::kLeftModifier, Utils::kNotWallSegment, Utils::kNotWallSegment},
    };
    for (const bool atStart : {true, false}) {
        component.setIsEditingStartJoint(atStart);
        std::vector<Side> sides;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const double x = static_cast<double>(index);
            sides.push_back({{x, 0}, {x + 1, 0}, rows[index].before});
        }
        sides.push_back({{static_cast<double>(rows.size()), 0}, {0, 0}, Utils::kNotWallSegment});
        std::unique_ptr<KalGeProfile> profile = outline(sides);
        component.setProfileGsMarkers(profile.get(), false);
        const std::vector<int> types = typesOf(*profile);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            EXPECT_EQ(types[index], atStart ? rows[index].atStart : rows[index].atEnd) << index << " " << atStart;
        }
        // The endcaps take the visibility asked for.
        EXPECT_FALSE(profile->ringAt(0)->segmentAt(2)->isVisible());
        EXPECT_TRUE(profile->ringAt(0)->segmentAt(4)->isVisible());
    }
    // The bare marker 100, the wall's ending endcap seen at a start joint, becomes a left override segment.
    component.setIsEditingStartJoint(true);
    std::unique_ptr<KalGeProfile> bare = outline({{{0, 0}, {1, 0}, 0}, {{1, 0}, {0, 1}, 0}, {{0, 1}, {0, 0}, 0}});
    KalGeCompSegment::cast(bare->ringAt(0)->segmentAt(0))->setGsMarker(100);
    component.setProfileGsMarkers(bare.get(), true);
    EXPECT_EQ(typesOf(*bare).front(), Utils::kLeftCompOverride);
}

TEST_F(JointOutline, TheCleanupPolylineRunsFromTheStartOfAThroughTheEndcapToTheEndOfB)
{
    component.setIsEditingStartJoint(true);
    component.setCleanupProfile(editedOutline());
    const std::unique_ptr<KalGePolyline2d> polyline = component.getCleanupPolyline();
    ASSERT_NE(polyline, nullptr);
    ASSERT_EQ(polyline->count(), 3);
    EXPECT_TRUE(polyline->startPoint().isEqualTo({200, 3}));
    EXPECT_TRUE(polyline->endPoint().isEqualTo({200, -3}));
    EXPECT_TRUE(component.getCleanupEndcapStartPoint().isEqualTo({0, 3}));
    EXPECT_TRUE(component.getCleanupEndcapEndPoint().isEqualTo({0, -3}));

    // Without override runs there is no part at the joint.
    component.setCleanupProfile(outline({{{0, 0}, {1, 0}, 0}, {{1, 0}, {0, 1}, 0}, {{0, 1}, {0, 0}, 0}}));
    const std::unique_ptr<KalGePolyline2d> none = component.getCleanupPolyline();
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isEmpty());
}

TEST_F(JointOutline, MovingTheEndcapStartSplitsItsSegmentAndRetypesTheSegmentsBetween)
{
    component.setIsEditingStartJoint(true);
    // Into the endcap: the endcap's part before the point joins A.
    component.setCleanupProfile(editedOutline());
    component.setCleanupEndcapStartPoint({0, 0});
    EXPECT_EQ(typesOf(component.cleanupProfile()),
              (std::vector<int>{Utils::kLeftCompOverride, Utils::kLeftCompOverride, Utils::kStartCleanupEndcap,
                                Utils::kRightCompOverride, Utils::kNotWallSegment}));
    EXPECT_TRUE(component.getCleanupEndcapStartPoint().isEqualTo({0, 0}));
    EXPECT_TRUE(component.cleanupProfile().ringAt(0)->segmentAt(1)->isVisible());

    // Into A: the rest of A after the point becomes invisible endcap.
    component.setCleanupProfile(editedOutline());
    component.setCleanupEndcapStartPoint({50, 3});
    EXPECT_EQ(typesOf(component.cleanupProfile()),
              (std::vector<int>{Utils::kLeftCompOverride, Utils::kStartCleanupEndcap, Utils::kStartCleanupEndcap,
                                Utils::kRightCompOverride, Utils::kNotWallSegment}));
    EXPECT_FALSE(component.cleanupProfile().ringAt(0)->segmentAt(1)->isVisible());
    EXPECT_TRUE(component.getCleanupEndcapStartPoint().isEqualTo({50, 3}));

    // The end point into B: B's part before the point becomes endcap.
    component.setCleanupProfile(editedOutline());
    component.setCleanupEndcapEndPoint({20, -3});
    EXPECT_TRUE(component.getCleanupEndcapEndPoint().isEqualTo({20, -3}));

    // Turning the endcap into A leaves one run of A before B.
    component.convertCleanupEndcapToOverride(true);
    const std::vector<int> types = typesOf(component.cleanupProfile());
    EXPECT_EQ(std::count(types.begin(), types.end(), Utils::kStartCleanupEndcap), 0);
    EXPECT_TRUE(component.getCleanupEndcapStartPoint().isEqualTo({20, -3}));
}
