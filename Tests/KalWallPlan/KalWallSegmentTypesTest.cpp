// The segment types of wall outline markers: what each type writes, what each marker reads back as.
#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGePolyline2d.h"

#include <gtest/gtest.h>

namespace {

using Utils = KalWallModifierUtils;

} // namespace

// A positive marker is (component + 1) * 1000 plus a sub-code, and the sub-code alone selects the
// type. 4102 splits into component 3 and sub-code 102, a free end edge.
TEST(KalWallSegmentTypes, DecodesMarkersIntoTypeComponentAndNumber)
{
    struct Case {
        std::int32_t marker;
        int type;
        int component;
        int number;
    };
    // Numbers count from a different base per type: modifiers from 201 or 301 (2304 gives 304 -
    // 301 = 3), overrides from 500 or 600 (3601 gives 1), kCode15 from 100 (1450 gives 350). A
    // sub-code of no known type comes back whole as the number, as 700 does.
    const Case cases[] = {
        {0, Utils::kNotWallSegment, -1, 0},
        {-1, Utils::kUninitialised, -1, -1},
        {1000, Utils::kStartClosingEdge, 0, 0},
        {4102, Utils::kEndFreeEdge, 3, 0},
        {2101, Utils::kEndCleanupEndcap, 1, 0},
        {1300, Utils::kLeftFaceEdge, 0, 0},
        {1200, Utils::kRightFaceEdge, 0, 0},
        {1301, Utils::kLeftModifier, 0, 0},
        {2304, Utils::kLeftModifier, 1, 3},
        {1250, Utils::kRightModifier, 0, 49},
        // 251 to 299 are not modifier codes when read back.
        {2251, Utils::kNotWallSegment, 1, 251},
        {3601, Utils::kLeftCompOverride, 2, 1},
        {1599, Utils::kRightCompOverride, 0, 99},
        {1450, Utils::kCode15, 0, 350},
        {1700, Utils::kNotWallSegment, 0, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        // No case expects component 99, so a decoder that returned without setting the component
        // would fail here, even for markers that are not wall segments.
        int component = 99;
        int number = 99;
        EXPECT_EQ(Utils::getWallSegType(c.marker, component, number), c.type);
        EXPECT_EQ(component, c.component);
        EXPECT_EQ(number, c.number);
    }
}

TEST(KalWallSegmentTypes, WritesTheMarkerOfEachTypeAndTestsSegments)
{
    // Written override numbers start at sub-code 601 or 501, one above the base used for reading,
    // so number 0 written here reads back as 1.
    EXPECT_EQ(Utils::wallSegMarker(Utils::kLeftCompOverride, 0, 0), 1601);
    // The uninitialised type ignores component and number, and an unknown type such as 17 yields
    // the empty marker 0.
    EXPECT_EQ(Utils::wallSegMarker(Utils::kUninitialised, 5, 7), -1);
    EXPECT_EQ(Utils::wallSegMarker(17, 2, 0), 0);
    EXPECT_EQ(Utils::wallSegMarker(Utils::kCode15, 0, 300), 1400);
    EXPECT_EQ(Utils::wallSegMarker(Utils::kEndClosingEdge, 3, 0), 4100);

    KalGeCompSegment segment({0, 0}, {1, 0});
    EXPECT_EQ(Utils::setWallSegType(&segment, Utils::kRightCompOverride, 1, 2), Hosk::eOk);
    // Component 1 gives 2000, and the right override adds 501 + 2.
    EXPECT_EQ(segment.gsMarker(), 2503);
    EXPECT_TRUE(Utils::isWallCleanupOverrideSegment(&segment));
    EXPECT_FALSE(Utils::isWallPlanModifierSegment(&segment));
    // The position follows the override side held in the marker, so the marker must be set first:
    // right gives plus X, left gives minus X.
    Utils::setSegPositionForWCOSegment(&segment);
    EXPECT_EQ(segment.position(), KalGeSegment2d::kPositionPlusX);
    EXPECT_EQ(Utils::setWallSegType(&segment, Utils::kLeftCompOverride, 1, 2), Hosk::eOk);
    Utils::setSegPositionForWCOSegment(&segment);
    EXPECT_EQ(segment.position(), KalGeSegment2d::kPositionMinusX);
    EXPECT_EQ(Utils::setWallSegType(&segment, Utils::kStartCleanupEndcap, 0, 0), Hosk::eOk);
    EXPECT_TRUE(Utils::isWallCleanupEndcapSegment(&segment));

    // A plain segment cannot take a wall type: setting one is refused, as for null, and reading
    // gives kNotWallSegment.
    KalGeSegment2d plain({0, 0}, {1, 0});
    EXPECT_EQ(Utils::setWallSegType(&plain, Utils::kLeftFaceEdge, 0, 0), Hosk::eInvalidInput);
    EXPECT_EQ(Utils::getWallSegType(&plain), Utils::kNotWallSegment);
    EXPECT_EQ(Utils::setWallSegType(nullptr, Utils::kLeftFaceEdge, 0, 0), Hosk::eInvalidInput);

    KalGePolyline2d polyline;
    auto first = std::make_unique<KalGeCompSegment>(ZyGePoint2d(0, 0), ZyGePoint2d(1, 0));
    first->setGsMarker(1300);
    // addSegment is handed a named base-class pointer, so the marker is set through the derived
    // pointer before the move empties it.
    std::unique_ptr<KalGeSegment2d> owned = std::move(first);
    ASSERT_EQ(polyline.addSegment(owned), Hosk::eOk);
    EXPECT_FALSE(Utils::isCompCurveHasWcoSegment(&polyline));
    auto second = std::make_unique<KalGeCompSegment>(ZyGePoint2d(1, 0), ZyGePoint2d(2, 1));
    // One override edge among ordinary face edges is enough to turn the answer for the whole
    // polyline.
    second->setGsMarker(1602);
    owned = std::move(second);
    ASSERT_EQ(polyline.addSegment(owned), Hosk::eOk);
    EXPECT_TRUE(Utils::hasWallCleanupOverrideSegment(&polyline));
}

TEST(KalWallSegmentTypes, TellsOverrideEdgesAsTheirDecodedTypeDoes)
{
    // Every sub-code of a few components, the uninitialised and the empty marker, and negative ones.
    KalGeCompSegment segment({0, 0}, {1, 0});
    // The sweep covers components 0 to 2 completely and the start of component 3, holding the
    // predicate to the decoder at each range boundary.
    for (std::int32_t marker = -2100; marker <= 4100; ++marker) {
        segment.setGsMarker(marker);
        const int type = Utils::getWallSegType(&segment);
        EXPECT_EQ(Utils::isWallCleanupOverrideSegment(&segment),
                  type == Utils::kLeftCompOverride || type == Utils::kRightCompOverride)
            << marker;
    }
    KalGeSegment2d plain({0, 0}, {1, 0});
    EXPECT_FALSE(Utils::isWallCleanupOverrideSegment(&plain));
    EXPECT_FALSE(Utils::isWallCleanupOverrideSegment(nullptr));
}
