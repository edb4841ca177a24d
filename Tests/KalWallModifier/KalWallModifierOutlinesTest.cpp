// Finding a plan modifier in a component outline as the modifier editor sees it: its markers, its polyline,
// its ends along its face, the centre of its box, and whether an edit lost or gained a modifier.
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr double kTolerance = 1e-9;
// Markers of component 0: 1000 plus the sub-code.
constexpr std::int32_t kPlain = 0;
constexpr std::int32_t kRight0 = 1201;
constexpr std::int32_t kLeft0 = 1301;
constexpr std::int32_t kUnread = 1251;

struct Corner {
    ZyGePoint2d point;
    std::int32_t marker;
};

// One ring through the corners, each edge carrying the marker given with its start.
KalGeProfile ringThrough(const std::vector<Corner>& corners)
{
    auto ring = std::make_unique<KalGeRing>();
    for (std::size_t index = 0; index < corners.size(); ++index) {
        auto segment =
            std::make_unique<KalGeCompSegment>(corners[index].point, corners[(index + 1) % corners.size()].point);
        segment->setGsMarker(corners[index].marker);
        std::unique_ptr<KalGeSegment2d> edge = std::move(segment);
        EXPECT_EQ(ring->addSegment(edge, true), Hosk::eOk);
    }
    KalGeProfile profile;
    EXPECT_EQ(profile.addRing(ring), Hosk::eOk);
    return profile;
}

// A component 1000 long and 200 wide, as the editor normalises it: plain edges, a bump 300 wide and 50 deep
// on the right face from x = 300 (segments 1 to 3) and one on the left face from x = 700 back to 400
// (segments 7 to 9), the ring running counter-clockwise.
std::vector<Corner> componentCorners(std::int32_t leftMarker = kLeft0)
{
    return {
        {ZyGePoint2d(0, 0), kPlain},         {ZyGePoint2d(300, 0), kRight0},      {ZyGePoint2d(300, -50), kRight0},
        {ZyGePoint2d(600, -50), kRight0},    {ZyGePoint2d(600, 0), kPlain},       {ZyGePoint2d(1000, 0), kPlain},
        {ZyGePoint2d(1000, 200), kPlain},    {ZyGePoint2d(700, 200), leftMarker}, {ZyGePoint2d(700, 250), leftMarker},
        {ZyGePoint2d(400, 250), leftMarker}, {ZyGePoint2d(400, 200), kPlain},     {ZyGePoint2d(0, 200), kPlain}};
}

KalWallModifier modifierOn(KalWallModifier::FaceType faces)
{
    KalWallModifier modifier;
    EXPECT_EQ(modifier.setAppliesToFaces(faces), Hosk::eOk);
    return modifier;
}

void expectPoint(const ZyGePoint2d& actual, const ZyGePoint2d& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

TEST(KalWallModifierOutlines, AModifierMarksItsFacesByItsNumber)
{
    struct Case {
        KalWallModifier::FaceType faces;
        int number;
        std::vector<int> markers;
    };
    const Case cases[] = {
        {KalWallModifier::kLeftFace, 2, {303}},
        {KalWallModifier::kRightFace, 2, {203}},
        {KalWallModifier::kBothFaces, 0, {301, 201}},
    };
    for (const Case& test : cases) {
        const KalWallModifier modifier = modifierOn(test.faces);
        std::vector<int> markers;
        KalWallModifierUtils::getGsMarkersForWallModifier(test.number, &modifier, markers);
        EXPECT_EQ(markers, test.markers) << test.faces;
    }
    std::vector<int> none;
    KalWallModifierUtils::getGsMarkersForWallModifier(0, nullptr, none);
    EXPECT_TRUE(none.empty());
}

TEST(KalWallModifierOutlines, FindsTheModifierItsEndsAndItsBox)
{
    const KalGeProfile profile = ringThrough(componentCorners());
    struct Case {
        KalWallModifier::FaceType faces;
        // Along the face: where the modifier leaves the plain edge and where it rejoins it, with the index of
        // its first segment and of the segment after its last. The left face runs against the ring.
        ZyGePoint2d start;
        int startIndex;
        ZyGePoint2d end;
        int endIndex;
        ZyGePoint2d center;
    };
    const Case cases[] = {
        {KalWallModifier::kRightFace, ZyGePoint2d(300, 0), 1, ZyGePoint2d(600, 0), 4, ZyGePoint2d(450, -25)},
        {KalWallModifier::kLeftFace, ZyGePoint2d(400, 200), 10, ZyGePoint2d(700, 200), 7, ZyGePoint2d(550, 225)},
        // Both faces are looked up by the left face's code alone.
        {KalWallModifier::kBothFaces, ZyGePoint2d(400, 200), 10, ZyGePoint2d(700, 200), 7, ZyGePoint2d(550, 225)},
    };
    for (const Case& test : cases) {
        const KalWallModifier modifier = modifierOn(test.faces);
        const std::unique_ptr<KalGePolyline2d> polyline =
            KalWallModifierUtils::getWallModifierPolyline(&profile, 0, &modifier);
        ASSERT_NE(polyline, nullptr) << test.faces;
        EXPECT_EQ(polyline->count(), 3);
        EXPECT_NEAR(polyline->length(), 400.0, kTolerance);
        ZyGePoint2d start;
        ZyGePoint2d end;
        int startIndex = -1;
        int endIndex = -1;
        ASSERT_TRUE(KalWallModifierUtils::getWallModifierStartAndEndPoint(&profile, 0, &modifier, start, startIndex,
                                                                          end, endIndex));
        expectPoint(start, test.start, "start");
        expectPoint(end, test.end, "end");
        EXPECT_EQ(startIndex, test.startIndex);
        EXPECT_EQ(endIndex, test.endIndex);
        ZyGePoint2d center;
        ASSERT_TRUE(KalWallModifierUtils::getWallModifierBoundingBoxCenter(&profile, 0, &modifier, center));
        expectPoint(center, test.center, "center");
    }
    // The component's second modifier on the right face, and a profile that is missing, have nothing.
    const KalWallModifier right = modifierOn(KalWallModifier::kRightFace);
    ZyGePoint2d point;
    int index = 0;
    EXPECT_EQ(KalWallModifierUtils::getWallModifierPolyline(&profile, 1, &right), nullptr);
    EXPECT_FALSE(
        KalWallModifierUtils::getWallModifierStartAndEndPoint(&profile, 1, &right, point, index, point, index));
    EXPECT_FALSE(KalWallModifierUtils::getWallModifierBoundingBoxCenter(&profile, 1, &right, point));
    EXPECT_FALSE(KalWallModifierUtils::getWallModifierBoundingBoxCenter(nullptr, 0, &right, point));
}

TEST(KalWallModifierOutlines, AnEditMissesAModifierOnlyWhenTheCountOfItsCodesChanges)
{
    const KalGeProfile before = ringThrough(componentCorners());
    // The left bump flattened away: three segments fewer, one code fewer.
    std::vector<Corner> flattened = componentCorners();
    flattened.erase(flattened.begin() + 7, flattened.begin() + 10);
    // A vertex added on the first plain edge: one segment more, the same codes.
    std::vector<Corner> split = componentCorners();
    split.insert(split.begin() + 1, Corner{ZyGePoint2d(150, 0), kPlain});
    // The left bump's code is one the outline never reads back, yet it still counts as a modifier's, and the
    // bump lost a segment.
    std::vector<Corner> unread = componentCorners(kUnread);
    unread.erase(unread.begin() + 8);
    struct Case {
        const char* what;
        std::vector<Corner> after;
        bool missed;
    };
    const Case cases[] = {
        {"same", componentCorners(), false},
        {"flattened", flattened, true},
        {"split", split, false},
        {"unread code", unread, false},
    };
    for (const Case& test : cases) {
        const KalGeProfile after = ringThrough(test.after);
        EXPECT_EQ(KalWallModifierUtils::missedModifier(&before, &after), test.missed) << test.what;
    }
    EXPECT_TRUE(KalWallModifierUtils::missedModifier(&before, nullptr));
    EXPECT_TRUE(KalWallModifierUtils::missedModifier(nullptr, &before));
}

} // namespace
