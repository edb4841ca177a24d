#include "KalEndcapEditor/KalDbEndcapUtils.h"

#include "KalWall/KalDbWall.h"
#include "KalWallPlan/KalWallPlanSection.h"

#include "KalEndcapRings.h"

#include <gtest/gtest.h>

namespace {

// A component 10 long and 2 wide, closed by its starting cap at x = 0 and its ending cap at x = 10.
std::unique_ptr<KalGeRing> componentRing(double from = 0, double to = 10, std::int32_t component = 0)
{
    const std::int32_t offset = component * KalDbEndcapUtils::kMarkerComponentStep;
    return markedRing({{from, 0}, {to, 0}, {to, 2}, {from, 2}},
                      {kFace + offset, kEndCap + offset, kFace + offset, kStartCap + offset});
}

} // namespace

TEST(EndcapSegments, EndcapTestByKindOrByAnyMarker)
{
    struct Case {
        std::int32_t marker;
        bool byKind;
        bool byMarker;
    };
    for (const Case& c : {Case{0, true, false}, Case{kStartCap, true, true}, Case{kEndCap, true, true},
                          Case{kOpeningEndCap, true, true}, Case{kFace, false, true}, Case{-1201, true, true},
                          Case{2300, false, true}}) {
        KalGeCompSegment segment;
        segment.setGsMarker(c.marker);
        EXPECT_EQ(KalDbEndcapUtils::isEndcapSegment(segment, false), c.byKind) << c.marker;
        EXPECT_EQ(KalDbEndcapUtils::isEndcapSegment(segment, true), c.byMarker) << c.marker;
    }
}

TEST(EndcapSegments, FirstSegmentOfAnEndcapRun)
{
    // Segment 0 is the second of a run that wraps: the run starts at the last index.
    const auto wrapping = markedRing({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, {kEndCap, kFace, kFace, kFace, kEndCap});
    EXPECT_EQ(KalDbEndcapUtils::getFirstEndcapSeg(wrapping.get(), false), 4);
    // A body segment at 0: the walk forward finds the run.
    EXPECT_EQ(KalDbEndcapUtils::getFirstEndcapSeg(componentRing().get(), false), 1);
    const auto bodyOnly = markedRing({{0, 0}, {1, 0}, {1, 1}}, {kFace, kFace, kFace});
    EXPECT_EQ(KalDbEndcapUtils::getFirstEndcapSeg(bodyOnly.get(), false), -1);
    EXPECT_EQ(KalDbEndcapUtils::getFirstEndcapSeg(nullptr, false), -1);
}

TEST(EndcapSegments, WhichEndAnEndcapCloses)
{
    // Kind 1 is neither end and is passed over; the ending opening cap decides.
    auto profile = profileOf(markedRing({{0, 0}, {1, 0}, {1, 1}}, {1001, kOpeningEndCap, kStartCap}));
    bool isStart = true;
    EXPECT_TRUE(KalDbEndcapUtils::isStartingEndcap(profile.get(), isStart));
    EXPECT_FALSE(isStart);
    // A plain segment ends the search.
    KalGeProfile plain;
    plain.createRectangle(1, 1);
    isStart = false;
    EXPECT_FALSE(KalDbEndcapUtils::isStartingEndcap(&plain, isStart));
    EXPECT_FALSE(KalDbEndcapUtils::isStartingEndcap(nullptr, isStart));
}

TEST(EndcapSegments, ChainsSegmentsWithoutReversingThem)
{
    const KalGeSegment2d third({2, 0}, {3, 0});
    const KalGeSegment2d second({1, 0}, {2, 0});
    const KalGeSegment2d first({0, 0}, {1, 0});
    const KalGeSegment2d backwards({4, 0}, {3, 0});
    std::vector<const KalGeSegment2d*> segments{&third, &second, &backwards, &first};
    const std::unique_ptr<KalGePolyline2d> chain = KalDbEndcapUtils::groupPlineSegments(segments);
    ASSERT_NE(chain, nullptr);
    expectVertices(*chain, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_TRUE(segments.empty());
    EXPECT_EQ(KalDbEndcapUtils::groupPlineSegments(segments), nullptr);
}

TEST(EndcapSegments, EndcapPolylineOfAProfile)
{
    auto profile =
        profileOf(markedRing({{0, 0}, {10, 0}, {10, 1}, {10, 2}, {0, 2}}, {kFace, kEndCap, kOpeningEndCap, kFace, 0}));
    const auto wallOnly = KalDbEndcapUtils::getEndcapPolyline(profile.get(), false);
    ASSERT_NE(wallOnly, nullptr);
    expectVertices(*wallOnly, {{10, 0}, {10, 1}});
    const auto withOpening = KalDbEndcapUtils::getEndcapPolyline(profile.get(), true);
    ASSERT_NE(withOpening, nullptr);
    expectVertices(*withOpening, {{10, 0}, {10, 1}, {10, 2}});
    EXPECT_EQ(KalDbEndcapUtils::getEndcapPolyline(nullptr, true), nullptr);
}

TEST(EndcapSegments, WallEndcapsOfAPlan)
{
    // Component 0 is split into two rings by an opening; both carry a piece of its ending cap. Component 1 is
    // whole.
    KalWallPlanSection section;
    auto split = profileOf(componentRing(0, 4));
    EXPECT_EQ(split->addRing(componentRing(6, 10)), Hosk::eOk);
    section.appendProfile(std::move(split), 0);
    auto whole = profileOf(componentRing(0, 10, 1));
    section.appendProfile(std::move(whole), 1);

    KalDbEndcapUtils::Polylines polylines;
    std::vector<int> components;
    KalDbEndcapUtils::getWallEndcapPolylines(&section, false, polylines, components);
    ASSERT_EQ(polylines.size(), 3U);
    EXPECT_EQ(components, (std::vector<int>{0, 0, 1}));
    expectVertices(*polylines[1], {{10, 0}, {10, 2}});

    // Without the wall, the first ring of each component; the other segments lose their markers.
    KalDbEndcapUtils::Profiles profiles;
    components.clear();
    KalDbEndcapUtils::getWallEndcapProfiles(&section, false, profiles, components);
    ASSERT_EQ(profiles.size(), 2U);
    EXPECT_NEAR(profiles[0]->right(), 4, 1e-9);
    const auto* capOfCopy = static_cast<KalGeCompSegment*>(profiles[0]->ringAt(0)->segmentAt(1));
    EXPECT_EQ(capOfCopy->gsMarker(), kEndCap);
    EXPECT_EQ(static_cast<KalGeCompSegment*>(profiles[0]->ringAt(0)->segmentAt(3))->gsMarker(), 0);

    // With the wall, the ring nearer the wall's end.
    KalDbWall wall;
    ASSERT_EQ(wall.set(ZyGePoint3d(0, 1, 0), ZyGePoint3d(10, 1, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
    profiles.clear();
    components.clear();
    KalDbEndcapUtils::getWallEndcapProfiles(&section, wall, false, profiles, components);
    ASSERT_EQ(profiles.size(), 2U);
    EXPECT_NEAR(profiles[0]->left(), 6, 1e-9);
    EXPECT_EQ(components, (std::vector<int>{0, 1}));
    profiles.clear();
    components.clear();
    KalDbEndcapUtils::getWallEndcapProfiles(&section, wall, true, profiles, components);
    ASSERT_EQ(profiles.size(), 2U);
    EXPECT_NEAR(profiles[0]->left(), 0, 1e-9);
    EXPECT_EQ(static_cast<KalGeCompSegment*>(profiles[0]->ringAt(0)->segmentAt(3))->gsMarker(), kStartCap);
    EXPECT_EQ(static_cast<KalGeCompSegment*>(profiles[0]->ringAt(0)->segmentAt(1))->gsMarker(), 0);
}

TEST(EndcapSegments, OpeningEndcapKindCarriesOverComponents)
{
    // Two components meet an opening between x = 4 and x = 6: each has a piece ending at 4 (kind 102) and one
    // starting at 6 (kind 2). The second component holds a kind-2 cap nearer the pick point.
    const auto pieceBeforeOpening = [](double width, std::int32_t component) {
        const std::int32_t offset = component * KalDbEndcapUtils::kMarkerComponentStep;
        return markedRing({{0, 0}, {4, 0}, {4, width}, {0, width}},
                          {kFace + offset, kOpeningEndCap + offset, kFace + offset, kStartCap + offset});
    };
    const auto pieceAfterOpening = [](double from, double width, std::int32_t component) {
        const std::int32_t offset = component * KalDbEndcapUtils::kMarkerComponentStep;
        return markedRing({{from, 0}, {10, 0}, {10, width}, {from, width}},
                          {kFace + offset, kEndCap + offset, kFace + offset, kOpeningStartCap + offset});
    };
    KalWallPlanSection section;
    auto first = profileOf(pieceBeforeOpening(2, 0));
    EXPECT_EQ(first->addRing(pieceAfterOpening(6, 2, 0)), Hosk::eOk);
    section.appendProfile(std::move(first), 0);
    auto second = profileOf(pieceBeforeOpening(4, 1));
    EXPECT_EQ(second->addRing(pieceAfterOpening(4.5, 4, 1)), Hosk::eOk);
    section.appendProfile(std::move(second), 1);

    KalDbEndcapUtils::Polylines polylines;
    std::vector<int> components;
    KalDbEndcapUtils::getOpeningEndcapPolylines(&section, polylines, components, ZyGePoint2d(4.2, 1));
    ASSERT_EQ(polylines.size(), 2U);
    expectVertices(*polylines[0], {{4, 0}, {4, 2}});
    // Component 0's kind-102 cap lies 0.2 from the pick; component 1's kind-2 cap at x = 4.5 lies 0.3 away and
    // does not take over.
    expectVertices(*polylines[1], {{4, 0}, {4, 4}});

    polylines.clear();
    components.clear();
    KalDbEndcapUtils::getOpeningEndcapPolylines(&section, polylines, components, ZyGePoint2d(4.4, 3));
    ASSERT_EQ(polylines.size(), 2U);
    // Component 0 chooses kind 102 (about 1.08 away against 1.89 for kind 2); component 1's kind-2 cap at
    // x = 4.5 lies 0.1 away, nearer, so it takes over.
    expectVertices(*polylines[0], {{4, 0}, {4, 2}});
    expectVertices(*polylines[1], {{4.5, 4}, {4.5, 0}});

    KalDbEndcapUtils::Profiles profiles;
    components.clear();
    KalDbEndcapUtils::getOpeningEndcapProfiles(&section, profiles, components, ZyGePoint2d(4.4, 3));
    ASSERT_EQ(profiles.size(), 2U);
    EXPECT_NEAR(profiles[1]->left(), 4.5, 1e-9);
    EXPECT_EQ(static_cast<KalGeCompSegment*>(profiles[1]->ringAt(0)->segmentAt(3))->gsMarker(), 2002);
    EXPECT_EQ(static_cast<KalGeCompSegment*>(profiles[1]->ringAt(0)->segmentAt(1))->gsMarker(), 0);
}

TEST(EndcapSegments, IsolatedEndcapRingsAreRemoved)
{
    // In marker mode every marked segment is an endcap segment, so body segments carry 0.
    KalGeProfile profile;
    // Kept: one run of endcap segments wrapping over the ring's first segment.
    EXPECT_EQ(profile.addRing(markedRing({{0, 0}, {0, -1}, {5, -1}, {5, 1}, {0, 1}}, {kStartCap, 0, 0, 0, kStartCap})),
              Hosk::eOk);
    // Removed: only endcap segments; one body segment; two separate runs.
    EXPECT_EQ(profile.addRing(markedRing({{0, 0}, {1, 0}, {1, 1}}, {kEndCap, kEndCap, kEndCap})), Hosk::eOk);
    EXPECT_EQ(profile.addRing(markedRing({{0, 0}, {1, 0}, {1, 1}}, {0, kEndCap, kEndCap})), Hosk::eOk);
    EXPECT_EQ(profile.addRing(markedRing({{0, 0}, {4, 0}, {4, 1}, {0, 1}}, {kEndCap, 0, kEndCap, 0})), Hosk::eOk);
    // Kept: no endcap at all.
    EXPECT_EQ(profile.addRing(markedRing({{0, 0}, {4, 0}, {4, 1}}, {0, 0, 0})), Hosk::eOk);
    KalDbEndcapUtils::filterOutIsolateEndcapRings(profile, true);
    ASSERT_EQ(profile.count(), 2);
    EXPECT_EQ(profile.ringAt(0)->count(), 5);
    EXPECT_EQ(profile.ringAt(1)->count(), 3);
}

TEST(EndcapSegments, JointAndConnectionPoints)
{
    // The ending cap alone keeps its marker, as the editor's profiles have it.
    const auto ring = markedRing({{0, 0}, {10, 0}, {10, 2}, {0, 2}}, {0, kEndCap, 0, 0});
    ZyGePoint2dArray joints;
    KalDbEndcapUtils::collectJointPoints(*ring, joints, true);
    ASSERT_EQ(joints.length(), 2);
    EXPECT_EQ(joints[0], ZyGePoint2d(10, 0));
    EXPECT_EQ(joints[1], ZyGePoint2d(10, 2));

    int startIndex = 0;
    int endIndex = 0;
    double startDistance = 0;
    double endDistance = 0;
    KalDbEndcapUtils::findConnectionPoints(joints, {10, 0.1}, {10, 1.9}, startIndex, startDistance, endIndex,
                                           endDistance);
    EXPECT_EQ(startIndex, 0);
    EXPECT_EQ(endIndex, 1);
    EXPECT_NEAR(endDistance, 0.1, 1e-12);
    // In endcap coordinates the run lies at one depth: when both ends pick one point, the end takes the other.
    const ZyGePoint2dArray atOneDepth{{0, 0}, {0, 2}};
    KalDbEndcapUtils::findConnectionPoints(atOneDepth, {1, -1}, {1, -0.5}, startIndex, startDistance, endIndex,
                                           endDistance);
    EXPECT_EQ(startIndex, 0);
    EXPECT_EQ(endIndex, 1);
    EXPECT_NEAR(endDistance, std::hypot(1, 2.5), 1e-12);
    KalDbEndcapUtils::findConnectionPoints(ZyGePoint2dArray(), {1, -1}, {1, -0.5}, startIndex, startDistance, endIndex,
                                           endDistance);
    EXPECT_EQ(startIndex, -1);
    EXPECT_EQ(endDistance, -1.0);
}

TEST(EndcapSegments, NearestBodySegmentAndOrientation)
{
    auto profile = profileOf(componentRing());
    double distance = 0;
    int ring = -1;
    ASSERT_TRUE(KalDbEndcapUtils::getMinDistanceFromProfile(profile.get(), {5, 3}, distance, ring));
    EXPECT_NEAR(distance, 1, 1e-12);
    EXPECT_EQ(ring, 0);
    // The endcap segment at x = 10 is not a body segment, so a point beside it measures to the faces.
    ASSERT_TRUE(KalDbEndcapUtils::getMinDistanceFromProfile(profile.get(), {11, 1}, distance, ring));
    EXPECT_NEAR(distance, std::hypot(1, 1), 1e-12);
    auto endcapsOnly = profileOf(markedRing({{0, 0}, {1, 0}, {1, 1}}, {kEndCap, kEndCap, kEndCap}));
    EXPECT_FALSE(KalDbEndcapUtils::getMinDistanceFromProfile(endcapsOnly.get(), {5, 3}, distance, ring));

    bool result = false;
    KalDbEndcapUtils::getEndcapPlineOrientation(profile.get(), {10, 0}, {10, 2}, {10, 0.5}, {10, 1.5}, result);
    EXPECT_TRUE(result);
    KalDbEndcapUtils::getEndcapPlineOrientation(profile.get(), {10, 0}, {10, 2}, {10, 1.5}, {10, 0.5}, result);
    EXPECT_FALSE(result);
}
