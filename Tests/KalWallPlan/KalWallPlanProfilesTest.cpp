// The rules that reshape component outlines: merges by priority, subtraction of higher priorities, cuts that
// attribute edges, the opening cut rule, and closing a component's outline.
#include "KalWallPlan/KalWallPlanProfiles.h"
#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeMatrix3d.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>

namespace {

namespace Plan = KalWallPlanProfiles;

// Handed to the plan functions as their working tolerance. The expected areas are checked to 1e-9,
// much finer than this, so a result that is merely within tolerance of the right corner would
// still fail.
const KalGeTol kPlanTolerance(1e-6, 1e-6);

// A counter-clockwise rectangle whose edges all carry the marker.
std::unique_ptr<KalGeProfile> rectangle(double left, double bottom, double right, double top, std::int32_t marker)
{
    // The corners run bottom left, bottom right, top right, top left, and the index taken modulo 4
    // leads the last edge from the fourth corner back to the first, which closes the ring.
    auto ring = std::make_unique<KalGeRing>();
    const ZyGePoint2d corners[] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    for (int index = 0; index < 4; ++index) {
        KalWallModifierUtils::addLineSegToPolyline(ring.get(), corners[index], corners[(index + 1) % 4], marker, true);
    }
    auto profile = std::make_unique<KalGeProfile>();
    // EXPECT is used because this helper returns a value: gtest's ASSERT macros leave the function
    // with a plain return and compile only where the return type is void.
    EXPECT_EQ(profile->addRing(ring), Hosk::eOk);
    return profile;
}

// A list with a single partner. A smaller number ranks higher: in the tests below an outline of
// priority 5 gives way to a partner of 3 or 2 but not to one of 7, 8 or 9.
KalPlanProfileList partnerList(std::unique_ptr<KalGeProfile> partner, int priority)
{
    KalPlanProfileList list;
    list.append(std::move(partner), priority);
    return list;
}

// The segments of the outline whose midpoint lies on the vertical line x.
std::vector<const KalGeCompSegment*> segmentsAtX(const KalGeProfile& outline, double x)
{
    // The pointers are borrowed from the rings of the outline, so they hold only as long as the
    // profile passed in lives and its rings stay unchanged.
    std::vector<const KalGeCompSegment*> found;
    for (const auto& ring : outline.rings()) {
        for (int index = 0; index < ring->count(); ++index) {
            const auto* segment = KalGeCompSegment::cast(ring->segmentAt(index));
            // Both end points must lie on x to within 1e-9, so a segment that merely crosses the
            // line is not found. Segments that are not of the class KalGeCompSegment are skipped,
            // since the tests need the markers and flags of that class.
            if (segment != nullptr && std::fabs(segment->startPoint().x - x) < 1e-9 &&
                std::fabs(segment->endPoint().x - x) < 1e-9) {
                found.push_back(segment);
            }
        }
    }
    return found;
}

// A polyline of one segment that runs from the first point to the second. The direction matters to
// the tests that chain caps and faces or trim a line from its start.
KalGePolyline2d line(ZyGePoint2d from, ZyGePoint2d to, std::int32_t marker)
{
    KalGePolyline2d polyline;
    KalWallModifierUtils::addLineSegToPolyline(&polyline, from, to, marker, true);
    return polyline;
}

} // namespace

TEST(KalWallPlanProfiles, SubtractiveMergeCutsWithThePartnersEdges)
{
    const auto outline = rectangle(0, 0, 10, 4, 1000);
    // The partner covers x = 6 to 10 of the outline and overhangs it by 1 above and below, so the
    // two share no horizontal edge. It takes 4 x 4 = 16 from the outline's 40 and leaves 24.
    const auto partner = rectangle(6, -1, 14, 5, 100);
    const auto rest = Plan::subtractiveMerge(outline.get(), *partner, kPlanTolerance);
    ASSERT_NE(rest, nullptr);
    EXPECT_NEAR(rest->area(), 24.0, 1e-9);
    // The new edge is the partner's left side clipped to the outline's height. It keeps the
    // partner's marker 100 instead of taking the outline's 1000, and its marked flag must be
    // clear.
    const auto seam = segmentsAtX(*rest, 6.0);
    ASSERT_EQ(seam.size(), 1u);
    EXPECT_EQ(seam[0]->gsMarker(), 100);
    EXPECT_FALSE(seam[0]->isMarked());

    // Apart, the outline comes back as a copy; wholly covered, nothing is left.
    const auto far = rectangle(50, 50, 60, 60, 100);
    EXPECT_NEAR(Plan::subtractiveMerge(outline.get(), *far, kPlanTolerance)->area(), 40.0, 1e-9);
    const auto cover = rectangle(-1, -1, 11, 5, 100);
    // An empty result is a null pointer here, so callers must test for it before use;
    // applySubtractiveProfiles below hands back an empty profile instead.
    EXPECT_EQ(Plan::subtractiveMerge(outline.get(), *cover, kPlanTolerance), nullptr);
}

TEST(KalWallPlanProfiles, IntersectionMergeHidesTheEdgesWithinAndAlongThePartner)
{
    const auto outline = rectangle(0, 0, 10, 4, 1000);
    // The partner touches the outline along the whole edge x = 10 and overlaps it nowhere.
    const auto beside = rectangle(10, 0, 20, 4, 100);
    const auto joined = Plan::intersectionMerge(outline.get(), *beside, kPlanTolerance);
    ASSERT_NE(joined, nullptr);
    // The area stays that of the outline alone, 10 x 4: the partner's region is not added, and the
    // merge shows in the visibility of the edges.
    EXPECT_NEAR(joined->area(), 40.0, 1e-9);
    const auto seam = segmentsAtX(*joined, 10.0);
    ASSERT_EQ(seam.size(), 1u);
    EXPECT_FALSE(seam[0]->isVisible());

    // This partner reaches through the edge x = 10 between y = 1 and y = 3, so that a part of one
    // and the same edge has to be hidden.
    const auto overlapping = rectangle(6, 1, 14, 3, 100);
    const auto covered = Plan::intersectionMerge(outline.get(), *overlapping, kPlanTolerance);
    ASSERT_NE(covered, nullptr);
    EXPECT_NEAR(covered->area(), 40.0, 1e-9);
    for (const auto* segment : segmentsAtX(*covered, 10.0)) {
        // The midpoint tells which part of the edge a segment is. Split at y = 1 and 3, the parts
        // have their middles at 0.5, 2 and 3.5, which must come out visible, hidden and visible.
        const double middle = 0.5 * (segment->startPoint().y + segment->endPoint().y);
        EXPECT_EQ(segment->isVisible(), middle < 1.0 || middle > 3.0) << middle;
        // The position goes with the visibility: a hidden part counts as inner, while a part still
        // showing keeps its place on the plus x side.
        EXPECT_EQ(segment->position(),
                  segment->isVisible() ? KalGeSegment2d::kPositionPlusX : KalGeSegment2d::kPositionInner);
    }
}

TEST(KalWallPlanProfiles, MergesByThePriorityRuleOfEachType)
{
    // One row for each rule: the type and the partner's priority go in, while the area, the
    // visibility of the seam at x = 6 and whether a merge took place are expected. The name
    // appears in the message of a failing row.
    struct Case {
        const char* name;
        Plan::MergeType type;
        int partnerPriority;
        double area;
        bool seamVisible;
        bool merged;
    };
    // The outline has priority 5; the partner overlaps it from x = 6 to 14.
    const Case cases[] = {
        {"equal, merging walls: seams vanish", Plan::kMergingWallsNormal, 5, 40.0, false, true},
        {"higher partner wins and keeps its seam", Plan::kMergingWallsNormal, 3, 24.0, true, true},
        {"lower partner, normal mode: nothing", Plan::kMergedWallsNormal, 8, 40.0, true, false},
        {"equal, merged walls: subtracted, seam hidden", Plan::kMergedWallsNormal, 5, 24.0, false, true},
        {"merging mode hides every seam", Plan::kMergeMergingWalls, 3, 24.0, false, true},
        {"neighbours of equal priority: nothing", Plan::kMergeNeighbours, 5, 40.0, true, false},
        {"a pushed neighbour is ignored", Plan::kMergeNeighbours, Plan::kLowestPushedPriority, 40.0, true, false},
    };
    // The area separates the outcomes: 24 means that the partner's 4 x 4 overlap was taken away,
    // and 40 that the outline kept its region, either because the rule did nothing or because
    // equal partners just lose their seams.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KalPlanProfileList partners = partnerList(rectangle(6, -1, 14, 5, 100), c.partnerPriority);
        // Starts as true, so a row that expects a merge passes only if the call clears it.
        bool noMergeApplied = true;
        // The outline is handed over by value and the result is a profile of its own, so a new
        // rectangle is built for each row.
        const auto result =
            Plan::mergeProfiles(rectangle(0, 0, 10, 4, 1000), 5, partners, c.type, kPlanTolerance, noMergeApplied);
        ASSERT_NE(result, nullptr);
        EXPECT_NEAR(result->area(), c.area, 1e-9);
        EXPECT_EQ(noMergeApplied, !c.merged);
        // An outline left whole has no edge at x = 6, and the loop then finds nothing to check.
        // After a subtraction the seam carries the common marker for merged edges and not the
        // partner's 100, unlike after the bare subtractiveMerge.
        for (const auto* segment : segmentsAtX(*result, 6.0)) {
            EXPECT_EQ(segment->gsMarker(), Plan::kMergedEdgeMarker);
            EXPECT_EQ(segment->isVisible(), c.seamVisible);
        }
    }
    // A merge that empties a plain outline removes it.
    bool noMergeApplied = true;
    // Priority 1 outranks the outline's 5, and the rectangle overhangs the outline by 1 on every
    // side, so nothing remains and the result is null.
    const KalPlanProfileList cover = partnerList(rectangle(-1, -1, 11, 5, 100), 1);
    EXPECT_EQ(Plan::mergeProfiles(rectangle(0, 0, 10, 4, 1000), 5, cover, Plan::kMergedWallsNormal, kPlanTolerance,
                                  noMergeApplied),
              nullptr);
}

TEST(KalWallPlanProfiles, SubtractsOnlyHigherPrioritiesAndTrustsNoCrossingPartner)
{
    // The partner has the same shape here as in the next step, where it cuts. Just the priority
    // differs, so the area kept, 40 against 24, can be put down to the ranking alone.
    const KalPlanProfileList lower = partnerList(rectangle(6, -1, 14, 5, 100), 7);
    EXPECT_NEAR(Plan::subtractHigherPriorityProfiles(rectangle(0, 0, 10, 4, 1000), 5, lower, kPlanTolerance)->area(),
                40.0, 1e-9);
    const KalPlanProfileList higher = partnerList(rectangle(6, -1, 14, 5, 100), 2);
    EXPECT_NEAR(Plan::subtractHigherPriorityProfiles(rectangle(0, 0, 10, 4, 1000), 5, higher, kPlanTolerance)->area(),
                24.0, 1e-9);
    const KalPlanProfileList cover = partnerList(rectangle(-1, -1, 11, 5, 100), 2);
    EXPECT_EQ(Plan::subtractHigherPriorityProfiles(rectangle(0, 0, 10, 4, 1000), 5, cover, kPlanTolerance), nullptr);

    // A bow tie over the whole outline crosses itself and empties nothing.
    auto bowTie = std::make_unique<KalGeProfile>();
    auto ring = std::make_unique<KalGeRing>();
    // Joined in this order, the corners give two diagonals, y = x and x + y = 10, that cross at
    // (5, 5). They span -20 to 30 both ways, well around the 10 x 4 outline.
    const ZyGePoint2d corners[] = {{-20, -20}, {30, 30}, {30, -20}, {-20, 30}};
    for (int index = 0; index < 4; ++index) {
        KalWallModifierUtils::addLineSegToPolyline(ring.get(), corners[index], corners[(index + 1) % 4], 100, true);
    }
    ASSERT_EQ(bowTie->addRing(ring), Hosk::eOk);
    // Confirms that the ring really crosses itself, without which the area below would prove
    // nothing. It has to stand before the profile is moved into the list.
    ASSERT_TRUE(bowTie->ringAt(0)->isSelfIntersecting());
    const KalPlanProfileList crossing = partnerList(std::move(bowTie), 2);
    const auto kept = Plan::subtractHigherPriorityProfiles(rectangle(0, 0, 10, 4, 1000), 5, crossing, kPlanTolerance);
    ASSERT_NE(kept, nullptr);
    // Priority 2 would normally cut an outline of 5, as shown above, yet a partner that crosses
    // itself leaves the full 40.
    EXPECT_NEAR(kept->area(), 40.0, 1e-9);
}

TEST(KalWallPlanProfiles, TrimsASingleLineAtTheFarthestCrossing)
{
    const KalGePolyline2d centre = line({0, 0}, {10, 0}, 1300);
    // The rectangle straddles the line, which enters it at x = 2 and leaves it at x = 4.
    const KalPlanProfileList partners = partnerList(rectangle(2, -1, 4, 1, 100), 1);
    // With true the line is trimmed at its start: everything up to the crossing farthest from the
    // start, x = 4, goes, and 4 to 10 remains. Stopping at the nearer crossing would leave the
    // stretch inside the partner.
    const auto fromStart = Plan::subtractHigherPriorityProfiles(&centre, 5, partners, true, kPlanTolerance);
    EXPECT_DOUBLE_EQ(fromStart->length(), 6.0);
    EXPECT_DOUBLE_EQ(fromStart->startPoint().x, 4.0);
    // With false the end is trimmed. Seen from x = 10 the farthest crossing is x = 2, so 0 to 2
    // remains.
    const auto fromEnd = Plan::subtractHigherPriorityProfiles(&centre, 5, partners, false, kPlanTolerance);
    EXPECT_DOUBLE_EQ(fromEnd->length(), 2.0);
    // Priority 9 ranks below the line's 5, so the same rectangle leaves the full length of 10.
    const KalPlanProfileList lower = partnerList(rectangle(2, -1, 4, 1, 100), 9);
    EXPECT_DOUBLE_EQ(Plan::subtractHigherPriorityProfiles(&centre, 5, lower, true, kPlanTolerance)->length(), 10.0);
}

TEST(KalWallPlanProfiles, CutsAttributeThePartnerEdgesToTheComponent)
{
    KalPlanProfileList openings;
    openings.append(rectangle(4, -1, 6, 5, 103), 0);
    const auto cut = Plan::applySubtractiveProfiles(1, rectangle(0, 0, 10, 4, 2000), openings, kPlanTolerance);
    ASSERT_NE(cut, nullptr);
    // The opening runs right through the outline and parts it into two rings, x = 0 to 4 and x = 6
    // to 10, each 4 x 4 = 16.
    EXPECT_EQ(cut->count(), 2);
    EXPECT_NEAR(cut->area(), 32.0, 1e-9);
    // 103 + 1000 x 1 + 1300.
    ASSERT_EQ(segmentsAtX(*cut, 4.0).size(), 1u);
    // The sum above takes the opening's own marker 103 and the component index 1 given as the
    // first argument, so the edge can be traced back to its component.
    EXPECT_EQ(segmentsAtX(*cut, 4.0)[0]->gsMarker(), 2403);
    KalPlanProfileList whole;
    whole.append(rectangle(-1, -1, 11, 5, 100), 0);
    const auto emptied = Plan::applySubtractiveProfiles(0, rectangle(0, 0, 10, 4, 1000), whole, kPlanTolerance);
    ASSERT_NE(emptied, nullptr);
    // A profile without rings, not a null pointer, stands for an outline that was cut away
    // altogether.
    EXPECT_TRUE(emptied->isEmpty());

    // An additive modifier on a component without outline becomes its outline; a subtractive one cuts.
    KalPlanProfileList modifiers;
    // In a list of modifiers the number beside each profile says whether it is added or
    // subtracted; it is no priority. The band added is 10 x 2 = 20, and the second rectangle takes
    // 2 x 2 = 4 from it, leaving 16.
    modifiers.append(rectangle(0, 4, 10, 6, 150), Plan::kUnitedModifier);
    modifiers.append(rectangle(0, 0, 2, 6, 0), Plan::kSubtractedModifier);
    const auto modified = Plan::applyBodyModifiersToProfile(2, nullptr, modifiers, {2, 2}, kPlanTolerance);
    ASSERT_NE(modified, nullptr);
    EXPECT_NEAR(modified->area(), 16.0, 1e-9);
    // The additive profile has been taken out of the list to become the outline, which leaves a
    // null entry behind. The list cannot simply be used again after the call.
    EXPECT_EQ(modifiers.profiles[0], nullptr);
    const auto top = segmentsAtX(*modified, 10.0);
    ASSERT_FALSE(top.empty());
    // The modifier's marker 150 is gone. The edge has 3000, which lies in the thousands of
    // component 2, as 1000 does for component 0 and 2000 for component 1 in the rectangles above.
    EXPECT_EQ(top[0]->gsMarker(), 3000);

    KalPlanProfileList gables;
    gables.append(rectangle(8, -5, 20, 5, 120), 0);
    const auto outline = rectangle(0, 0, 10, 4, 1000);
    // The result is the part that outline and gable share: x = 8 to 10 over the height of 4, an
    // area of 8. The outline is passed as a plain pointer and stays with the caller, who uses it
    // again below.
    const auto steps = Plan::getRoofFloorGableStepLineProfiles(0, outline.get(), gables, kPlanTolerance);
    ASSERT_NE(steps, nullptr);
    EXPECT_NEAR(steps->area(), 8.0, 1e-9);
    EXPECT_EQ(Plan::getRoofFloorGableStepLineProfiles(0, outline.get(), KalPlanProfileList(), kPlanTolerance), nullptr);
}

TEST(KalWallPlanProfiles, CutsOpeningsByWhereThePlanLiesAgainstTheCutPlane)
{
    // The heights bottom and top are those of the opening, and elevation is that of the plan. The
    // flags below and above let an opening cut although the plan does not pass through it.
    struct Case {
        const char* name;
        double bottom;
        double top;
        bool below;
        bool above;
        double elevation;
        bool cut;
    };
    const double cutPlane = 42.0;
    const Case cases[] = {
        {"spans the plan", 0.0, 80.0, false, false, cutPlane, true},
        {"wholly above, at the cut", 60.0, 100.0, false, false, cutPlane, false},
        {"wholly above, at the cut, cut above", 60.0, 100.0, false, true, cutPlane, true},
        {"spans the cut, plan below", 30.0, 80.0, false, false, 10.0, false},
        {"spans the cut, plan below, cut below", 30.0, 80.0, true, false, 10.0, true},
        {"above the cut, plan below, cut above", 60.0, 100.0, false, true, 10.0, true},
        {"plan above the cut", 60.0, 70.0, true, true, 90.0, false},
    };
    // Take the opening from 30 to 80 with the plan at 10: the plan misses it, but the cut plane at
    // 42 lies inside it, so it cuts when the flag below is set. With the plan at 90, over the cut
    // plane, the opening from 60 to 70 does not cut even with both flags set.
    for (const Case& c : cases) {
        EXPECT_EQ(Plan::includeOpeningCut(c.bottom, c.top, c.below, c.above, c.elevation, cutPlane), c.cut) << c.name;
    }
}

TEST(KalWallPlanProfiles, ClosesAComponentFromItsEndsAndFaces)
{
    const KalGePolyline2d startCap = line({0, -3}, {0, 3}, 1000);
    const KalGePolyline2d endCap = line({100, -3}, {100, 3}, 1100);
    const KalGePolyline2d right = line({0, -3}, {100, -3}, 1200);
    const KalGePolyline2d left = line({0, 3}, {100, 3}, 1300);
    // Both caps run upwards and both faces run towards x = 100, so they do not chain as given.
    // Going round counter-clockwise takes the right face and the end cap forwards, then the left
    // face and the start cap backwards.
    const auto ring = Plan::combineIntoRing(&startCap, &endCap, &right, &left, false, ZyGeMatrix3d(), nullptr);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->count(), 4);
    EXPECT_NEAR(ring->area(), 600.0, 1e-9);
    EXPECT_TRUE(ring->isValidRing());
    // The edges carry 1000 to 1300, the markers of component 0, so the ring is accepted for index
    // 0 and refused for index 1.
    EXPECT_TRUE(Plan::ringOfComponent(*ring, 0));
    EXPECT_FALSE(Plan::ringOfComponent(*ring, 1));

    // Caps and faces that run round clockwise (a mirrored wall) still make a counter-clockwise ring.
    const KalGePolyline2d startBack = line({0, 3}, {0, -3}, 1000);
    const KalGePolyline2d endBack = line({100, 3}, {100, -3}, 1100);
    const auto swapped = Plan::combineIntoRing(&startBack, &endBack, &left, &right, true,
                                               ZyGeMatrix3d::translation(ZyGeVector3d(5, 0, 0)), nullptr);
    ASSERT_NE(swapped, nullptr);
    EXPECT_NEAR(swapped->area(), 600.0, 1e-9);
    // The start cap's x = 0 has moved by the translation of 5, which shows that the matrix was
    // applied to the ring.
    EXPECT_NEAR(swapped->startPoint().x, 5.0, 1e-12);
    // A ring cannot be closed without its end cap: a missing cap gives null.
    EXPECT_EQ(Plan::combineIntoRing(&startCap, nullptr, &right, &left, false, ZyGeMatrix3d(), nullptr), nullptr);

    // A collapsed face is left out: a triangle of caps and one face.
    const KalGePolyline2d tipCap = line({0, 0}, {0, 3}, 1000);
    const KalGePolyline2d slant = line({0, 0}, {100, 3}, 1200);
    KalGePolyline2d collapsed = line({100, 3}, {101, 3}, 1300);
    // This flag marks the face as one to leave out.
    collapsed.setFlags(KalGeCompCurve2d::kFlagCollapsed);
    // The end cap has shrunk to the tip at (100, 3), a segment without length.
    const KalGePolyline2d point = line({100, 3}, {100, 3}, 1100);
    const auto triangle = Plan::combineIntoRing(&tipCap, &point, &slant, &collapsed, false, ZyGeMatrix3d(), nullptr);
    ASSERT_NE(triangle, nullptr);
    // With the left face out, the ring runs from (0, 0) to the tip (100, 3), straight on to (0, 3)
    // and back: 100 x 3 / 2 = 150.
    EXPECT_NEAR(triangle->area(), 150.0, 1e-9);
}

// The crossing answer handed back is the returned ring's own, and is withheld once the ring was turned round.
TEST(KalWallPlanProfiles, HandsBackTheCrossingTestOfTheRingAsReturned)
{
    const KalGePolyline2d startCap = line({0, -3}, {0, 3}, 1000);
    const KalGePolyline2d endCap = line({100, -3}, {100, 3}, 1100);
    const KalGePolyline2d right = line({0, -3}, {100, -3}, 1200);
    const KalGePolyline2d left = line({0, 3}, {100, 3}, 1300);
    // Faces that swap sides on the way make a bow tie.
    const KalGePolyline2d crossingEndCap = line({100, 3}, {100, -3}, 1100);
    const KalGePolyline2d rising = line({0, -3}, {100, 3}, 1200);
    const KalGePolyline2d falling = line({0, 3}, {100, -3}, 1300);
    const KalGePolyline2d startBack = line({0, 3}, {0, -3}, 1000);
    const KalGePolyline2d endBack = line({100, 3}, {100, -3}, 1100);
    // The field known says whether an answer is to be handed back at all, and crosses what the
    // ring is really like. Both are needed, as the ring that was turned round is sound but comes
    // without an answer.
    struct Case {
        const char* name;
        const KalGePolyline2d* start;
        const KalGePolyline2d* end;
        const KalGePolyline2d* faceA;
        const KalGePolyline2d* faceB;
        bool known;
        bool crosses;
    };
    const Case cases[] = {
        {"plain", &startCap, &endCap, &right, &left, true, false},
        {"bow tie", &startCap, &crossingEndCap, &rising, &falling, true, true},
        {"turned round", &startBack, &endBack, &left, &right, false, false},
    };
    for (const Case& c : cases) {
        // Rings found to cross are reported into this profile. It is new for each row, so that its
        // count speaks for one call.
        KalGeProfile crossings;
        // An empty optional means not tested, which differs from tested and found sound.
        std::optional<bool> known;
        const auto ring =
            Plan::combineIntoRing(c.start, c.end, c.faceA, c.faceB, false, ZyGeMatrix3d(), &crossings, &known);
        ASSERT_NE(ring, nullptr) << c.name;
        ASSERT_EQ(known.has_value(), c.known) << c.name;
        EXPECT_EQ(ring->isSelfIntersecting(), c.crosses) << c.name;
        if (c.known) {
            // The value may be read because the assertion above has already matched its presence
            // with the row.
            EXPECT_EQ(*known, c.crosses) << c.name;
        }
        // One ring is reported for the bow tie and none for the others.
        EXPECT_EQ(crossings.count(), c.crosses ? 1 : 0) << c.name;
    }
    // Without a profile to report to, and without overrides, no test is made.
    std::optional<bool> untested;
    // The bow tie is used again although it would be reported if it were tested: the ring still
    // comes back and the answer stays empty.
    ASSERT_NE(
        Plan::combineIntoRing(&startCap, &crossingEndCap, &rising, &falling, false, ZyGeMatrix3d(), nullptr, &untested),
        nullptr);
    EXPECT_FALSE(untested.has_value());
}

// Inside a scope that keeps the answers, rings that differ in one end of one face still get their own answer,
// and a crossing ring tested again is reported again.
TEST(KalWallPlanProfiles, KeptCrossingAnswersServeOnlyTheSameRing)
{
    const KalGePolyline2d startCap = line({0, -3}, {0, 3}, 1000);
    const KalGePolyline2d endCap = line({100, -3}, {100, 3}, 1100);
    const KalGePolyline2d right = line({0, -3}, {100, -3}, 1200);
    // Its end above the left face's makes a bow tie with the end cap.
    const KalGePolyline2d rightUp = line({0, -3}, {100, 4}, 1200);
    const KalGePolyline2d left = line({0, 3}, {100, 3}, 1300);
    const KalGePolyline2d endUp = line({100, 4}, {100, 3}, 1100);
    // The answers are kept while this object lives, so it has to stay in scope over both rounds.
    const Plan::CrossingTestScope scope;
    // The first round meets both rings for the first time, and the second meets them again while
    // the scope is still open.
    for (int round = 0; round < 2; ++round) {
        for (const bool crossing : {false, true}) {
            KalGeProfile crossings;
            const auto ring =
                Plan::combineIntoRing(&startCap, crossing ? &endUp : &endCap, crossing ? &rightUp : &right, &left,
                                      false, ZyGeMatrix3d(), &crossings);
            ASSERT_NE(ring, nullptr);
            ASSERT_EQ(ring->isSelfIntersecting(), crossing);
            // The profile is new on each pass, so the second round succeeds only if a crossing
            // ring already known is put into it once more.
            EXPECT_EQ(crossings.count(), crossing ? 1 : 0) << round;
        }
    }
}

TEST(KalWallPlanProfiles, RemovesTinySegmentsAndBridgesTheGap)
{
    KalGeRing ring;
    const ZyGePoint2d corners[] = {{0, 0}, {4, 0}, {4, 1e-7}, {4, 4}, {0, 4}};
    const std::int32_t markers[] = {1200, 1100, 1300, 1300, 1000};
    // The second segment, from (4, 0) to (4, 1e-7), is 1e-7 long and falls below the limit of 1e-6
    // given below. It carries 1100, a marker no other segment has.
    for (int index = 0; index < 5; ++index) {
        KalWallModifierUtils::addLineSegToPolyline(&ring, corners[index], corners[(index + 1) % 5], markers[index],
                                                   true);
    }
    Plan::removeUntoleratedSegments(ring, 1e-6);
    // One segment is removed and one put in its place, so the count is still 5.
    ASSERT_EQ(ring.count(), 5);
    const auto* bridge = KalGeCompSegment::cast(ring.segmentAt(1));
    // The bridge takes the marker of the segment before the gap, 1200, and not the 1100 of the one
    // removed. It spans the same two points, so the neighbours need not move.
    EXPECT_EQ(bridge->gsMarker(), 1200);
    EXPECT_TRUE(bridge->startPoint().isEqualTo(ZyGePoint2d(4, 0)));
    EXPECT_TRUE(bridge->endPoint().isEqualTo(ZyGePoint2d(4, 1e-7)));
    // The steps of 3 across and 4 up give a length of 5.
    EXPECT_NEAR(Plan::calcModifierLength(line({1, 1}, {4, 5}, 0)), 5.0, 1e-12);
}

TEST(KalWallPlanProfiles, CutsOvershootingCapsOfACurvedComponentBackToTheirInnerCrossings)
{
    // A quarter of the ring between radii 97 and 103 about the origin, its caps the lines y = 1 and x = 1,
    // which run past both faces. The region is the ring's quarter beyond both lines:
    // A(R) = [x sqrt(R^2 - x^2) / 2 + R^2 asin(x / R) / 2] from 1 to sqrt(R^2 - 1), less sqrt(R^2 - 1) - 1,
    // and A(103) - A(97) = 930.4776.
    const auto arcFace = [](double radius, std::int32_t marker) {
        // Both faces start on the x axis and end on the y axis, so the start cap along y = 1 and
        // the end cap along x = 1 each cut off a short piece of both arcs.
        KalGePolyline2d face;
        const ZyGeCircArc2d arc(ZyGePoint2d::kOrigin, radius, 0.0, std::numbers::pi / 2.0);
        KalWallModifierUtils::addArcSegToPolyline(&face, &arc, 0.0, std::numbers::pi / 2.0, marker, true);
        return face;
    };
    const KalGePolyline2d inner = arcFace(97.0, 1200);
    const KalGePolyline2d outer = arcFace(103.0, 1300);
    const KalGePolyline2d start = line({94, 1}, {106, 1}, 1000);
    const KalGePolyline2d end = line({1, 94}, {1, 106}, 1100);
    const auto ring = Plan::reviseSelfIntersectRingInArcWall(ZyGeMatrix3d(), start, end, inner, outer);
    ASSERT_NE(ring, nullptr);
    // The whole quarter ring has 942.4778. The two strips cut off, each about 6 long and 1 wide,
    // take 12.0002 of it.
    EXPECT_NEAR(ring->area(), 930.4776, 1e-3);
    EXPECT_TRUE(ring->isValidRing());
    EXPECT_TRUE(Plan::ringOfComponent(*ring, 0));
    // Caps that miss a face give nothing.
    const KalGePolyline2d shortCap = line({94, 1}, {100, 1}, 1000);
    EXPECT_EQ(Plan::reviseSelfIntersectRingInArcWall(ZyGeMatrix3d(), shortCap, end, inner, outer), nullptr);
}
