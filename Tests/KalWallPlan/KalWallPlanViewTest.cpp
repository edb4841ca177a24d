// The plan view of a wall: a free wall cut at an elevation, with its endcaps, its cache and its bands.
#include "KalScene.h"

#include "../KalWallBodies/KalWallBodiesFixture.h"

#include "Anchors/KalAnchorToCurveAxes.h"
#include "App/QuintorApp.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalWallCutLine.h"
#include "KalWall/KalWallCutLineAnchor.h"
#include "KalWall/KalWallGraphicsCacheData.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalGeCompPline.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallPlan/KalWallPlanStrings.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalDictWallModStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalWallCompOverride.h"
#include "KalWallStyles/KalWallElev.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"

#include "ZyGeCircArc3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace {

// The switches of the plan display at its cut plane, with standard display properties.
KalWallPlanSwitches displaySwitches()
{
    // The tests start from this set and change single switches on a copy. The switch trueBodyCut
    // is not set here and keeps its default.
    KalWallPlanSwitches switches;
    switches.cutOpenings = true;
    switches.applyInterference = true;
    switches.displayEndcaps = true;
    switches.cutDoorFrames = true;
    switches.cutWindowFrames = true;
    switches.applyMerges = true;
    switches.cacheResult = true;
    switches.joinColinearSegments = true;
    return switches;
}

ZyDbObjectId straightWall(KalScene& scene, ZyGePoint3d start, ZyGePoint3d end)
{
    // The expected areas rest on this style having one component 6 wide with its faces at y = -3
    // and y = 3, so that a wall 100 long covers 600.
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    return scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(start, end, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
    });
}

// The visible edges of the plan: their total length and the markers they carry.
struct Edges {
    double length = 0.0;
    // Counts the visible edges for each marker, so a test can see both which markers occur and how
    // often.
    std::map<std::int32_t, int> markers;
};

Edges visibleEdges(const KalWallPlanSection& section)
{
    Edges edges;
    for (int index = 0; index < section.componentProfileCount(); ++index) {
        // Receives the component index of the entry, which is of no use here. Each entry must hold
        // a profile, since the pointer is used without a check.
        int component = -1;
        const KalGeProfile* profile = section.getProfileAt(index, component);
        for (const auto& ring : profile->rings()) {
            for (int segment = 0; segment < ring->count(); ++segment) {
                const auto* marked = KalGeCompSegment::cast(ring->segmentAt(segment));
                // Hidden edges, such as the seams of a merge, still belong to the ring but are not
                // drawn, so they count neither for the length nor for the markers.
                if (marked != nullptr && marked->isVisible()) {
                    edges.length += marked->length();
                    ++edges.markers[marked->gsMarker()];
                }
            }
        }
    }
    return edges;
}

// Adds up the outlines one by one, so a region covered by two components counts twice. The test
// with overlapping components therefore reads each area by itself.
double planArea(const KalWallPlanSection& section)
{
    double area = 0.0;
    for (int index = 0; index < section.componentProfileCount(); ++index) {
        int component = -1;
        area += section.getProfileAt(index, component)->area();
    }
    return area;
}

} // namespace

TEST(KalWallPlanView, AFreeStraightWallIsOneCappedRectangle)
{
    KalScene scene;
    const ZyDbObjectId id = straightWall(scene, {0, 0, 0}, {120, 0, 0});
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        KalWallPlanSection section;
        ASSERT_EQ(wall.wallImp()->getWallPlanView(section, 42.0, 42.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        ASSERT_EQ(section.componentProfileCount(), 1);
        // A length of 120 by a width of 6 gives 720, and the visible edges below make up the whole
        // perimeter, 2 x (120 + 6) = 252.
        EXPECT_NEAR(planArea(section), 720.0, 1e-9);
        const Edges edges = visibleEdges(section);
        EXPECT_NEAR(edges.length, 252.0, 1e-9);
        // One edge each for the start cap, the end cap, the right face and the left face, in this
        // order of markers. A face broken into several pieces would raise its count.
        const std::map<std::int32_t, int> expected = {{1000, 1}, {1100, 1}, {1200, 1}, {1300, 1}};
        EXPECT_EQ(edges.markers, expected);
    });
}

TEST(KalWallPlanView, OutsideTheWallsHeightsNothingIsMade)
{
    KalScene scene;
    const ZyDbObjectId id = straightWall(scene, {0, 0, 0}, {100, 0, 0});
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        // Brings the wall's height limits up to date before the plan is asked for right at them,
        // at 0 and at 120.
        wall.wallImp()->updateMinMaxHeight();
        // The bottom is inside the wall; the top too, but a component holds up to, not including, its top.
        KalWallPlanSection bottom;
        ASSERT_EQ(wall.wallImp()->getWallPlanView(bottom, 0.0, 0.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        EXPECT_NEAR(planArea(bottom), 600.0, 1e-9);
        KalWallPlanSection top;
        // The height 120 still counts as within the wall, so the section is filled in and gets its
        // cut elevation, but the single component ends there and gives no outline.
        ASSERT_EQ(wall.wallImp()->getWallPlanView(top, 120.0, 120.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        EXPECT_DOUBLE_EQ(top.cutElevation(), 120.0);
        EXPECT_EQ(top.componentProfileCount(), 0);
        KalWallPlanSection above;
        // A value that the call would overwrite if it filled in the section. The returned status
        // is of no interest and is dropped on purpose.
        static_cast<void>(above.setCutElevation(-5.0));
        // Half a unit above the top the call still reports success but leaves the section as it
        // was, with the cut at -5. A caller has to look at the section, not at the status, to
        // learn that nothing was made.
        ASSERT_EQ(wall.wallImp()->getWallPlanView(above, 120.5, 120.5, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        EXPECT_EQ(above.componentProfileCount(), 0);
        EXPECT_DOUBLE_EQ(above.cutElevation(), -5.0);
    });
}

TEST(KalWallPlanView, TheCacheServesTheSameSwitchesWithinTheBand)
{
    KalScene scene;
    const ZyDbObjectId id = straightWall(scene, {0, 0, 0}, {100, 0, 0});
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        KalImpWall& imp = *wall.wallImp();
        // A new cache of the test's own, so that the entries counted below stem from the calls
        // made here.
        imp.graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
        KalWallPlanSection first;
        ASSERT_EQ(imp.getWallPlanView(first, 42.0, 42.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        // The flag tells how the last plan came about: false when it was made anew, true when it
        // was taken from the cache.
        EXPECT_FALSE(wall.warningCacheFlag());
        ASSERT_EQ(imp.graphicsCache()->planSections().size(), 1u);
        KalWallPlanSection again;
        // The height 80 differs from the 42 of the first call, but both lie in the same band, so
        // the stored section serves again.
        ASSERT_EQ(imp.getWallPlanView(again, 80.0, 80.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        EXPECT_TRUE(wall.warningCacheFlag());
        EXPECT_NEAR(planArea(again), 600.0, 1e-9);
        // The section comes back as it was stored, with the cut elevation 42 of the call that made
        // it and not the 80 asked for here.
        EXPECT_DOUBLE_EQ(again.cutElevation(), 42.0);

        // Other switches miss the entry: interference off, collinear joining off, the true body cut.
        KalWallPlanSwitches other = displaySwitches();
        other.applyInterference = false;
        KalWallPlanSwitches notJoined = displaySwitches();
        notJoined.joinColinearSegments = false;
        KalWallPlanSwitches trueCut = displaySwitches();
        trueCut.trueBodyCut = true;
        for (const KalWallPlanSwitches& switches : {other, notJoined, trueCut}) {
            KalWallPlanSection missed;
            ASSERT_EQ(imp.getWallPlanView(missed, 42.0, 42.0, switches, nullptr, nullptr), Hosk::eOk);
            EXPECT_FALSE(wall.warningCacheFlag());
        }
        // One entry before the loop and three misses in it leave three entries in all, so a miss
        // does not always add one to the cache.
        EXPECT_EQ(imp.graphicsCache()->planSections().size(), 3u);
    });
}

TEST(KalWallPlanView, TheEndcapStyleShapesTheFreeEndsOrStepsBackWhenItDoesNotFit)
{
    KalScene scene;
    const ZyDbObjectId longWall = straightWall(scene, {0, 0, 0}, {100, 0, 0});
    // Only 5 long and set off to y = 50, away from the other wall. It uses the same styles, so one
    // change of the endcap style reaches both.
    const ZyDbObjectId shortWall = straightWall(scene, {0, 50, 0}, {5, 50, 0});
    const ZyDbObjectId endcaps = KalDictEndcapStyle::getStandardEndcapStyle(scene.database());
    scene.edit<KalDbEndcapStyle>(endcaps, [](KalDbEndcapStyle& style) {
        ASSERT_EQ(style.removeCapAt(0), Hosk::eOk);
        // The cap is drawn over a width of 1 with its tip 0.5 out in the middle. On a wall 6 wide
        // it grows to a tip 3 deep.
        auto pointed = std::make_unique<KalGePolyline2d>();
        ZyGePoint2dArray points;
        points.append(ZyGePoint2d(0, 0));
        points.append(ZyGePoint2d(0.5, 0.5));
        points.append(ZyGePoint2d(0, 1));
        ASSERT_EQ(pointed->addSegmentsFrom(points), Hosk::eOk);
        ASSERT_EQ(style.addCap(pointed, 0), Hosk::eOk);
    });
    scene.edit<KalDbWall>(longWall, [](KalDbWall& wall) {
        KalWallPlanSection section;
        ASSERT_EQ(wall.wallImp()->getWallPlanView(section, 42.0, 42.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        // The tips stay at the wall's ends and the corners fall back by 3. Each end then loses 3 x
        // 6 less the triangle 6 x 3 / 2, that is 9, and 600 - 18 = 582.
        EXPECT_NEAR(planArea(section), 582.0, 1e-9);
        int component = -1;
        const KalGeProfile* profile = section.getProfileAt(0, component);
        // The bounds show that the caps are cut into the wall's length and do not lengthen it.
        EXPECT_NEAR(profile->left(), 0.0, 1e-9);
        EXPECT_NEAR(profile->right(), 100.0, 1e-9);
        // Without endcaps the ends are square again.
        KalWallPlanSwitches square = displaySwitches();
        square.displayEndcaps = false;
        KalWallPlanSection plain;
        ASSERT_EQ(wall.wallImp()->getWallPlanView(plain, 42.0, 42.0, square, nullptr, nullptr), Hosk::eOk);
        EXPECT_NEAR(planArea(plain), 600.0, 1e-9);
    });
    scene.edit<KalDbWall>(shortWall, [](KalDbWall& wall) {
        KalWallPlanSection section;
        ASSERT_EQ(wall.wallImp()->getWallPlanView(section, 42.0, 42.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        // Two tips 3 deep need a length of 6 and the wall has 5. The ends fall back to square,
        // which gives the full 5 x 6 = 30, and the wall carries one warning.
        EXPECT_NEAR(planArea(section), 30.0, 1e-9);
        const auto warnings = wall.warnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0]->texts.front(), QuintorApp::sStringFromResource(kEndcapsDoNotFitTitle, 0).c_str());
        // The point is given in the wall's own coordinates: the middle of its length of 5 on the
        // base line, without the y = 50 at which the wall stands.
        EXPECT_TRUE(warnings[0]->point.isEqualTo(ZyGePoint3d(2.5, 0, 0)));
    });
}

TEST(KalWallPlanView, AQuarterArcWallIsBoundedByTwoTrueArcsInEitherDirection)
{
    KalScene scene;
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    // Counter-clockwise and clockwise quarters of the circle of radius 100 about the origin.
    const ZyGeCircArc3d arcs[] = {
        ZyGeCircArc3d(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, 0.0,
                      std::numbers::pi / 2.0),
        ZyGeCircArc3d(ZyGePoint3d::kOrigin, -ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, 0.0,
                      std::numbers::pi / 2.0),
    };
    for (const ZyGeCircArc3d& arc : arcs) {
        const ZyDbObjectId id = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
            EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
        });
        scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
            // A quarter of the circle of radius 100, 100 x pi / 2. The length is the same for both
            // directions.
            EXPECT_NEAR(wall.wallImp()->length(), 157.0796, 1e-4);
            KalWallPlanSection section;
            ASSERT_EQ(wall.wallImp()->getWallPlanView(section, 42.0, 42.0, displaySwitches(), nullptr, nullptr),
                      Hosk::eOk);
            ASSERT_EQ(section.componentProfileCount(), 1);
            // (103^2 - 97^2) x pi / 4.
            EXPECT_NEAR(planArea(section), 942.4778, 1e-4);
            int component = -1;
            // A reference into the section, good for as long as the section lives and is not
            // filled again.
            const KalGeRing& ring = *section.getProfileAt(0, component)->ringAt(0);
            int arcCount = 0;
            for (int index = 0; index < ring.count(); ++index) {
                // Counts the segments that are arcs. The faces must stay true arcs; chords in
                // their place would give a count of 0 and a slightly different area.
                arcCount += ring.segmentAt(index)->isArc() ? 1 : 0;
            }
            EXPECT_EQ(arcCount, 2);
            // The two caps and the two faces each show a marker of their own, whichever way the
            // arc runs.
            EXPECT_EQ(visibleEdges(section).markers.size(), 4u);
        });
    }
}

TEST(KalWallPlanView, APlanHoldsForTheBandOfHeightsOfItsComponents)
{
    KalScene scene;
    // Two adjacent components 3 wide; the left one stops at the absolute height 60.
    const ZyDbObjectId id = twoComponentWall(scene);
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        KalImpWall& imp = *wall.wallImp();
        ZyGeDoubleArray heights;
        // The heights at which the make-up of the wall changes: its bottom, the top of the shorter
        // component and its own top. They bound the bands within which one plan holds.
        wall.getActualHeightVariations(heights);
        ASSERT_EQ(heights.length(), 3);
        EXPECT_DOUBLE_EQ(heights[0], 0.0);
        EXPECT_DOUBLE_EQ(heights[1], 60.0);
        EXPECT_DOUBLE_EQ(heights[2], 120.0);
        imp.graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
        KalWallPlanSection low;
        ASSERT_EQ(imp.getWallPlanView(low, 30.0, 30.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        EXPECT_EQ(low.componentProfileCount(), 2);
        // Both components are there, each 100 x 3 = 300.
        EXPECT_NEAR(planArea(low), 600.0, 1e-9);
        // The plan made at 30 holds from 0 to 60, the stretch over which the same two components
        // are present.
        EXPECT_DOUBLE_EQ(low.validHeightRange().lowerBound(), 0.0);
        EXPECT_DOUBLE_EQ(low.validHeightRange().upperBound(), 60.0);
        KalWallPlanSection sameBand;
        // The height 59 lies within that range, so the stored plan is used.
        ASSERT_EQ(imp.getWallPlanView(sameBand, 59.0, 59.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        EXPECT_TRUE(wall.warningCacheFlag());
        KalWallPlanSection high;
        // The upper bound does not belong to the range, so at exactly 60 the stored plan no longer
        // serves and a new one is made, without the left component.
        ASSERT_EQ(imp.getWallPlanView(high, 60.0, 60.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        EXPECT_FALSE(wall.warningCacheFlag());
        ASSERT_EQ(high.componentProfileCount(), 1);
        EXPECT_NEAR(planArea(high), 300.0, 1e-9);
        int component = -1;
        // Called just for the component index it hands back. The index 0 shows that an outline
        // keeps the number of its component in the style although the other one is missing.
        static_cast<void>(high.getProfileAt(0, component));
        EXPECT_EQ(component, 0);
    });
}

TEST(KalWallPlanView, APlanModifierReshapesItsFaceWithinItsHeights)
{
    KalScene scene;
    const ZyDbObjectId id = straightWall(scene, {0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId modifierStyle = KalDictWallModStyle::getStandardWallModStyle(scene.database());
    // One row for each face, with the lowest and highest y that the outline must reach. The wall's
    // own faces lie at -3 and 3, so the modifier moves one bound by 2 and leaves the other.
    struct Case {
        KalWallModifier::FaceType face;
        double left;
        double right;
    };
    // 20 along the wall from x = 30 and 2 deep, on the right face (y from -5 to -3) or the left one.
    for (const Case& c : {Case{KalWallModifier::kRightFace, -5.0, 3.0}, Case{KalWallModifier::kLeftFace, -3.0, 5.0}}) {
        scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
            // Both rounds work on the same wall, so the modifier of the round before has to go
            // first. Removing at index 0 until none is left avoids counting through a list that
            // shrinks.
            while (wall.wallImp()->wallModifierCount() > 0) {
                ASSERT_EQ(wall.wallImp()->removeWallModifierAt(0), Hosk::eOk);
            }
            KalDbWallStyle* style = wall.openWallStyle();
            ASSERT_NE(style, nullptr);
            auto modifier = std::make_unique<KalWallModifier>();
            // The modifier refers to its component by id. The id is read while the style is open,
            // and the style is closed before the modifier is added to the wall.
            modifier->setComponentId(style->getComponentAt(0)->id());
            wall.closeWallStyle();
            ASSERT_EQ(modifier->setModifierStyleId(modifierStyle), Hosk::eOk);
            ASSERT_EQ(modifier->setWidth(20.0), Hosk::eOk);
            ASSERT_EQ(modifier->setDepth(2.0), Hosk::eOk);
            ASSERT_EQ(modifier->setAppliesToFaces(c.face), Hosk::eOk);
            modifier->xPosition()->setDistance(30.0);
            // The modifier reaches from 10 to 60 in height. The plan at 42 below meets it, and the
            // one at 80 passes over it.
            modifier->startElevation()->setElevationOffset(10.0);
            modifier->endElevation()->setElevationOffset(60.0);
            ASSERT_EQ(wall.addWallModifier(modifier), Hosk::eOk);
        });
        scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
            KalWallPlanSection within;
            ASSERT_EQ(wall.wallImp()->getWallPlanView(within, 42.0, 42.0, displaySwitches(), nullptr, nullptr),
                      Hosk::eOk);
            // The wall's 600 and the 20 x 2 of the modifier.
            EXPECT_NEAR(planArea(within), 640.0, 1e-9);
            int component = -1;
            const KalGeProfile* outline = within.getProfileAt(0, component);
            EXPECT_NEAR(outline->bottom(), c.left, 1e-9);
            EXPECT_NEAR(outline->top(), c.right, 1e-9);
            // Modifier edges carry the first modifier's code on their side.
            const Edges edges = visibleEdges(within);
            // The code is the side's own marker plus 1: 1201 on the right and 1301 on the left.
            // The count of a map says whether the key is there, not how many edges carry it.
            EXPECT_EQ(edges.markers.count(c.face == KalWallModifier::kRightFace ? 1201 : 1301), 1u);
            KalWallPlanSection above;
            ASSERT_EQ(wall.wallImp()->getWallPlanView(above, 80.0, 80.0, displaySwitches(), nullptr, nullptr),
                      Hosk::eOk);
            // Above the modifier's upper end the face is plain again.
            EXPECT_NEAR(planArea(above), 600.0, 1e-9);
        });
    }
}

TEST(KalWallPlanView, AComponentWithoutWidthComesOutAsALine)
{
    KalScene scene;
    const ZyDbObjectId style = scene.addWith<KalDbWallStyle>([](KalDbWallStyle& wallStyle) {
        // The new style is emptied first, so that the indices 0 and 1 belong to the two components
        // added below.
        while (wallStyle.numComponents() > 0) {
            ASSERT_EQ(wallStyle.removeComponentAt(0), Hosk::eOk);
        }
        for (const double width : {6.0, 0.0}) {
            auto component = std::make_unique<KalWallStyleComp>();
            // With the offset -3 and the width 6 the first component has its faces at y = -3 and y
            // = 3. The second has no width and lies at y = 1, inside the first.
            component->position()->setEdgeOffset(width > 0.0 ? -3.0 : 1.0);
            component->position()->setWidth(width);
            ASSERT_EQ(wallStyle.addComponent(component), Hosk::eOk);
        }
    });
    const ZyDbObjectId id = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
    });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        KalWallPlanSection section;
        ASSERT_EQ(wall.wallImp()->getWallPlanView(section, 42.0, 42.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        // A component without width has no region to outline. It appears as a polyline instead of
        // a profile, so the section has one of each.
        EXPECT_EQ(section.componentProfileCount(), 1);
        EXPECT_NEAR(planArea(section), 600.0, 1e-9);
        ASSERT_EQ(section.componentPlineCount(), 1);
        const KalGeCompPline* line = section.getComponentPlineAt(0);
        // The index is that of the component within the style, although the line is the first
        // among the polylines.
        EXPECT_EQ(line->componentIndex(), 1);
        EXPECT_NEAR(line->length(), 100.0, 1e-9);
        // The line runs at the component's offset, y = 1, over the full length of the wall.
        EXPECT_NEAR(line->startPoint().y, 1.0, 1e-9);
    });
}

TEST(KalWallPlanView, OnlyComponentsWithModifiersAreCutAgainstHigherPriorities)
{
    KalScene scene;
    // A core 6 wide of priority 10 and, inside it, a layer 2 wide of priority 5.
    const ZyDbObjectId style = scene.addWith<KalDbWallStyle>([](KalDbWallStyle& wallStyle) {
        while (wallStyle.numComponents() > 0) {
            ASSERT_EQ(wallStyle.removeComponentAt(0), Hosk::eOk);
        }
        // The layer lies from y = -1 to y = 1, wholly inside the core's -3 to 3, and its 5
        // outranks the core's 10. The two overlap from the outset.
        for (const auto& [edge, width, priority] : {std::tuple{-3.0, 6.0, 10}, std::tuple{-1.0, 2.0, 5}}) {
            auto component = std::make_unique<KalWallStyleComp>();
            component->position()->setEdgeOffset(edge);
            component->position()->setWidth(width);
            ASSERT_EQ(component->setPriority(priority), Hosk::eOk);
            ASSERT_EQ(wallStyle.addComponent(component), Hosk::eOk);
        }
    });
    const ZyDbObjectId modifierStyle = KalDictWallModStyle::getStandardWallModStyle(scene.database());
    const ZyDbObjectId id = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
    });
    KalWallPlanSwitches plain = displaySwitches();
    // With endcaps off both components end square, so their areas are plain products.
    plain.displayEndcaps = false;
    // An outline that is absent counts as 0, so a component that vanished shows as a wrong area
    // and not as a crash.
    const auto componentArea = [](const KalWallPlanSection& section, int wanted) {
        const KalGeProfile* profile = section.getProfile(wanted);
        return profile != nullptr ? profile->area() : 0.0;
    };
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        KalWallPlanSection section;
        ASSERT_EQ(wall.wallImp()->getWallPlanView(section, 42.0, 42.0, plain, nullptr, nullptr), Hosk::eOk);
        // The layer outranks the core and lies inside it, yet the core keeps its full 600 as long
        // as neither has a modifier. The overlap alone does not cause a cut.
        EXPECT_NEAR(componentArea(section, 0), 600.0, 1e-9);
        EXPECT_NEAR(componentArea(section, 1), 200.0, 1e-9);

        // The layer's right face bulges 2 further for 20 from x = 30: the core loses all the layer covers.
        KalDbWallStyle* wallStyle = wall.openWallStyle();
        auto modifier = std::make_unique<KalWallModifier>();
        // Index 1 is the layer, the second component added to the style. The modifier sits on it
        // and not on the core.
        modifier->setComponentId(wallStyle->getComponentAt(1)->id());
        wall.closeWallStyle();
        ASSERT_EQ(modifier->setModifierStyleId(modifierStyle), Hosk::eOk);
        ASSERT_EQ(modifier->setWidth(20.0), Hosk::eOk);
        ASSERT_EQ(modifier->setDepth(2.0), Hosk::eOk);
        ASSERT_EQ(modifier->setAppliesToFaces(KalWallModifier::kRightFace), Hosk::eOk);
        modifier->xPosition()->setDistance(30.0);
        // The modifier has to reach up past the height 42 at which the plan is taken; 120 is the
        // wall's full height.
        modifier->endElevation()->setElevationOffset(120.0);
        ASSERT_EQ(wall.addWallModifier(modifier), Hosk::eOk);
    });
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        KalWallPlanSection section;
        ASSERT_EQ(wall.wallImp()->getWallPlanView(section, 42.0, 42.0, plain, nullptr, nullptr), Hosk::eOk);
        // The layer has its own 200 and the bulge of 20 x 2.
        EXPECT_NEAR(componentArea(section, 1), 240.0, 1e-9);
        // The bulge reaches from y = -1 to y = -3, still inside the core, so the core loses the
        // layer's whole new area: 600 - 240 = 360. It loses the original 200 as well, not just the
        // bulge.
        EXPECT_NEAR(componentArea(section, 0), 360.0, 1e-9);
    });
}

TEST(KalWallPlanView, ARoofLineCutsThePlanAndHoldsOnlyAtItsElevation)
{
    KalScene scene;
    const ZyDbObjectId id = straightWall(scene, {0, 0, 0}, {200, 0, 0});
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        // A new line runs along the wall's top; its anchors make way for the roof's three.
        auto roof = std::make_unique<KalWallCutLine>(KalWallCutLine::kRoofLine);
        // A new line comes with anchors of its own, which would otherwise stay in the line next to
        // the three added below.
        while (roof->numAnchors() > 0) {
            ASSERT_EQ(roof->removeAnchorAt(0), Hosk::eOk);
        }
        for (const ZyGePoint2d vertex : {ZyGePoint2d(0, 100), ZyGePoint2d(100, 150), ZyGePoint2d(200, 100)}) {
            // Each anchor is placed by its distance from the wall's start and its height over the
            // wall's bottom. The three form a gable that rises from 100 to 150 at mid length and
            // falls back to 100.
            auto anchor = std::make_unique<KalWallCutLineAnchor>(vertex.x, KalWallCutLineAnchor::kFromStart, vertex.y,
                                                                 KalWallCutLineAnchor::kFromBottom);
            ASSERT_EQ(roof->addAnchor(anchor), Hosk::eOk);
        }
        ASSERT_EQ(wall.wallImp()->setRoofLine(roof), Hosk::eOk);
        // The roof lifts the wall to 150. The height limits have to follow, as the plan below is
        // taken at 125, above the 120 of a wall without a roof line.
        wall.wallImp()->updateMinMaxHeight();
    });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        KalImpWall& imp = *wall.wallImp();
        imp.graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
        KalWallPlanSection section;
        ASSERT_EQ(imp.getWallPlanView(section, 125.0, 125.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        // The roof climbs 50 over a length of 100, so it passes 125 at x = 50 and again at x =
        // 150. Between them the wall is 100 x 6 = 600.
        EXPECT_NEAR(planArea(section), 600.0, 1e-6);
        int component = -1;
        EXPECT_NEAR(section.getProfileAt(0, component)->left(), 50.0, 1e-6);
        EXPECT_NEAR(section.getProfileAt(0, component)->right(), 150.0, 1e-6);
        // Under a sloping roof the outline changes with every height, so the section must not
        // serve for a band but for its own cut alone.
        EXPECT_TRUE(section.cacheOnlyAtCutElevation());
        // Below the roof's low points the whole wall shows, and is made anew, not taken from the cache.
        KalWallPlanSection lower;
        ASSERT_EQ(imp.getWallPlanView(lower, 42.0, 42.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        EXPECT_FALSE(wall.warningCacheFlag());
        // At 42 the roof cuts nothing off and the whole 200 x 6 = 1200 shows.
        EXPECT_NEAR(planArea(lower), 1200.0, 1e-6);
    });
}

TEST(KalWallPlanView, AFallingRoofLineLeavesTheStartOfAHalfCircle)
{
    KalScene scene;
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    const ZyGeCircArc3d half(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, 0.0,
                             std::numbers::pi);
    const ZyDbObjectId id = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(half, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
        auto roof = std::make_unique<KalWallCutLine>(KalWallCutLine::kRoofLine);
        // The anchors the new line brings with it are removed, so that the two below define the
        // roof by themselves.
        while (roof->numAnchors() > 0) {
            ASSERT_EQ(roof->removeAnchorAt(0), Hosk::eOk);
        }
        // One anchor is measured from the start and the other from the end, each at distance 0.
        // The roof thus spans the whole length without the test having to work out the half
        // circle's length.
        auto start = std::make_unique<KalWallCutLineAnchor>(0.0, KalWallCutLineAnchor::kFromStart, 120.0,
                                                            KalWallCutLineAnchor::kFromBottom);
        auto end = std::make_unique<KalWallCutLineAnchor>(0.0, KalWallCutLineAnchor::kFromEnd, 60.0,
                                                          KalWallCutLineAnchor::kFromBottom);
        ASSERT_EQ(roof->addAnchor(start), Hosk::eOk);
        ASSERT_EQ(roof->addAnchor(end), Hosk::eOk);
        ASSERT_EQ(wall.wallImp()->setRoofLine(roof), Hosk::eOk);
        // The height limits have to take in the new roof before a plan is asked for.
        wall.wallImp()->updateMinMaxHeight();
    });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        // The roof passes 90 halfway along: the quarter at the start, (103^2 - 97^2) x pi / 4.
        KalWallPlanSection section;
        ASSERT_EQ(wall.wallImp()->getWallPlanView(section, 90.0, 90.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        // The roof falls evenly along the arc from 120 to 60 and is at 90 after half its length.
        // What lies above the cut is therefore the first quarter of the circle, with the same area
        // as the quarter arc wall.
        EXPECT_NEAR(planArea(section), 942.4778, 1e-3);
    });
}

TEST(KalWallPlanView, APlanModifierOnACurvedWallSpansItsChord)
{
    KalScene scene;
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    const ZyDbObjectId modifierStyle = KalDictWallModStyle::getStandardWallModStyle(scene.database());
    const ZyGeCircArc3d quarter(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, 0.0,
                                std::numbers::pi / 2.0);
    const ZyDbObjectId id = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(quarter, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
        KalDbWallStyle* wallStyle = wall.openWallStyle();
        ASSERT_NE(wallStyle, nullptr);
        auto modifier = std::make_unique<KalWallModifier>();
        modifier->setComponentId(wallStyle->getComponentAt(0)->id());
        wall.closeWallStyle();
        ASSERT_EQ(modifier->setModifierStyleId(modifierStyle), Hosk::eOk);
        ASSERT_EQ(modifier->setWidth(20.0), Hosk::eOk);
        ASSERT_EQ(modifier->setDepth(2.0), Hosk::eOk);
        // The wall runs counter-clockwise about the origin, so its right side faces outwards and
        // the modifier sits on the larger radius.
        ASSERT_EQ(modifier->setAppliesToFaces(KalWallModifier::kRightFace), Hosk::eOk);
        // The width of 20 set above is taken straight across as a chord, not along the arc, which
        // is why the segment between chord and face enters the expected area below.
        modifier->xPosition()->setDistance(30.0);
        modifier->endElevation()->setElevationOffset(120.0);
        ASSERT_EQ(wall.addWallModifier(modifier), Hosk::eOk);
    });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        // The outer face, of radius 103, gives way over a chord of 20 to a rectangle 2 deep outside it: the
        // quarter ring gains 40 less the circular segment of that chord, 103^2 / 2 (t - sin t) with
        // t = 2 asin(10 / 103), that is 6.49089.
        KalWallPlanSection section;
        ASSERT_EQ(wall.wallImp()->getWallPlanView(section, 42.0, 42.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        // The quarter ring's 942.4778 and 40 - 6.49089 = 33.50911 give 975.98691.
        EXPECT_NEAR(planArea(section), 975.98691, 1e-3);
    });
}

TEST(KalWallPlanView, AComponentOverrideReplacesAStretchOfItsFace)
{
    KalScene scene;
    const ZyDbObjectId id = straightWall(scene, {0, 0, 0}, {100, 0, 0});
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        KalDbWallStyle* wallStyle = wall.openWallStyle();
        ASSERT_NE(wallStyle, nullptr);
        auto compOverride = std::make_unique<KalWallCompOverride>();
        // Like a modifier, an override names its component by id, which is read before the style
        // is closed.
        compOverride->setComponentId(wallStyle->getComponentAt(0)->id());
        wall.closeWallStyle();
        ASSERT_EQ(compOverride->setAppliesToFaces(KalWallCompOverride::kRightFace), Hosk::eOk);
        compOverride->setEditedAtStart(true);
        // Carries the override up to the wall's full height, so that the plan at 42 meets it.
        compOverride->endElevation()->setElevationOffset(120.0);
        // A notch 2 deep out of the right face, from x = 30 to 50.
        auto notch = std::make_unique<KalGePolyline2d>();
        // The points are in the wall's coordinates. The first and the last lie on the right face
        // at y = -3, where the stretch leaves the face and returns to it; the middle two lie at y
        // = -5, outside the wall.
        ZyGePoint2dArray points;
        for (const ZyGePoint2d point :
             {ZyGePoint2d(30, -3), ZyGePoint2d(30, -5), ZyGePoint2d(50, -5), ZyGePoint2d(50, -3)}) {
            points.append(point);
        }
        ASSERT_EQ(notch->addSegmentsFrom(points), Hosk::eOk);
        // The polyline is moved into the override together with the wall it refers to, and must
        // not be used here afterwards.
        compOverride->setPline(&wall, std::move(notch));
        ASSERT_EQ(wall.addWallCompOverride(compOverride), Hosk::eOk);
        // The first override of a wall gets the id 1 when it is added; the test has not set one.
        EXPECT_EQ(wall.wallImp()->getWallCompOverrideAt(0)->wcoId(), 1);
    });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        KalWallPlanSection section;
        ASSERT_EQ(wall.wallImp()->getWallPlanView(section, 42.0, 42.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        // The stretch runs outside the face, so the wall gains 20 x 2 = 40 on top of its 600.
        EXPECT_NEAR(planArea(section), 640.0, 1e-6);
        const Edges edges = visibleEdges(section);
        // The replaced stretch shows under a marker of its own, 1501, while the rest of the right
        // face keeps 1200. Both keys must be there.
        EXPECT_EQ(edges.markers.count(1501), 1u);
        EXPECT_EQ(edges.markers.count(1200), 1u);
    });
}

TEST(KalWallPlanView, AComponentOverrideOnACurvedWallFollowsItsFace)
{
    KalScene scene;
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    const ZyGeCircArc3d quarter(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, 0.0,
                                std::numbers::pi / 2.0);
    const ZyDbObjectId id = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(quarter, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
    });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        KalDbWallStyle* wallStyle = wall.openWallStyle();
        ASSERT_NE(wallStyle, nullptr);
        auto compOverride = std::make_unique<KalWallCompOverride>();
        compOverride->setComponentId(wallStyle->getComponentAt(0)->id());
        wall.closeWallStyle();
        ASSERT_EQ(compOverride->setAppliesToFaces(KalWallCompOverride::kRightFace), Hosk::eOk);
        compOverride->setEditedAtEnd(true);
        compOverride->endElevation()->setElevationOffset(120.0);
        // In wall coordinates the centre lies at (0, 100) and angle a at radius r at (r sin a, 100 - r cos a):
        // out from the outer face at 0.3 rad to radius 105, across to 0.4 rad and back.
        const auto at = [](double angle, double radius) {
            // At angle 0 and radius 103 this gives (0, -3), the start of the right face, just as
            // on a straight wall. Growing angles move along the wall, and growing radii move out
            // of the right face.
            return ZyGePoint2d(radius * std::sin(angle), 100.0 - radius * std::cos(angle));
        };
        auto notch = std::make_unique<KalGePolyline2d>();
        ZyGePoint2dArray points;
        // The first and last points lie on the face at radius 103. The side at radius 105 is a
        // straight line between its two points and not an arc, so it falls slightly inside that
        // radius.
        for (const ZyGePoint2d point : {at(0.3, 103.0), at(0.3, 105.0), at(0.4, 105.0), at(0.4, 103.0)}) {
            points.append(point);
        }
        ASSERT_EQ(notch->addSegmentsFrom(points), Hosk::eOk);
        compOverride->setPline(&wall, std::move(notch));
        ASSERT_EQ(wall.addWallCompOverride(compOverride), Hosk::eOk);
    });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        // The quarter ring gains the ring sector between 103 and 105 over 0.1 rad less the circular segment of
        // its straight outer side: (105^2 - 103^2) x 0.05 - 105^2 (0.1 - sin 0.1) / 2 = 19.88171.
        KalWallPlanSection section;
        ASSERT_EQ(wall.wallImp()->getWallPlanView(section, 42.0, 42.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        // The quarter ring's 942.4778 and the gain of 19.88171 give 962.3595.
        EXPECT_NEAR(planArea(section), 962.3595, 1e-3);
    });
}

TEST(KalWallPlanView, ComponentOverridesAreCutBackWhenTheWallsEndMoves)
{
    KalScene scene;
    const ZyDbObjectId id = straightWall(scene, {0, 0, 0}, {100, 0, 0});
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        KalDbWallStyle* wallStyle = wall.openWallStyle();
        ASSERT_NE(wallStyle, nullptr);
        auto compOverride = std::make_unique<KalWallCompOverride>();
        compOverride->setComponentId(wallStyle->getComponentAt(0)->id());
        wall.closeWallStyle();
        ASSERT_EQ(compOverride->setAppliesToFaces(KalWallCompOverride::kRightFace), Hosk::eOk);
        // The stretch is set up as on the straight wall above, from x = 30 to 50 and 2 out of the
        // right face, but with the flag for the end in place of the one for the start.
        compOverride->setEditedAtEnd(true);
        compOverride->endElevation()->setElevationOffset(120.0);
        auto notch = std::make_unique<KalGePolyline2d>();
        ZyGePoint2dArray points;
        for (const ZyGePoint2d point :
             {ZyGePoint2d(30, -3), ZyGePoint2d(30, -5), ZyGePoint2d(50, -5), ZyGePoint2d(50, -3)}) {
            points.append(point);
        }
        ASSERT_EQ(notch->addSegmentsFrom(points), Hosk::eOk);
        compOverride->setPline(&wall, std::move(notch));
        ASSERT_EQ(wall.addWallCompOverride(compOverride), Hosk::eOk);
    });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        // A free-standing wall with the old base line, which tells the update where the end was.
        // It is given the old ends explicitly, since the real wall is changed in the next step.
        KalDbWall before;
        ASSERT_EQ(before.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        ASSERT_EQ(wall.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(40, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        // The update needs both states, so it comes after the wall has been given its new end at x
        // = 40. That end falls in the middle of the stretch from 30 to 50.
        wall.wallImp()->updateWallComponentOverrides(&before);
    });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        // The notch now runs out of the face at x = 30 and on to the new end at 40: 40 x 6 + 10 x 2.
        KalWallPlanSection section;
        ASSERT_EQ(wall.wallImp()->getWallPlanView(section, 42.0, 42.0, displaySwitches(), nullptr, nullptr), Hosk::eOk);
        EXPECT_NEAR(planArea(section), 260.0, 1e-6);
    });
}

TEST(KalWallPlanView, NewOverridesTakeTheSmallestFreeIdAndTheirPlaceAlongTheWall)
{
    KalScene scene;
    const ZyDbObjectId id = straightWall(scene, {0, 0, 0}, {100, 0, 0});
    // Adds a stretch 5 long and 1 out of the right face, starting at the given x. The id is left
    // to the wall, which is what the test looks at.
    const auto addNotch = [](KalDbWall& wall, double from) {
        KalDbWallStyle* wallStyle = wall.openWallStyle();
        ASSERT_NE(wallStyle, nullptr);
        auto compOverride = std::make_unique<KalWallCompOverride>();
        compOverride->setComponentId(wallStyle->getComponentAt(0)->id());
        wall.closeWallStyle();
        auto notch = std::make_unique<KalGePolyline2d>();
        ZyGePoint2dArray points;
        for (const ZyGePoint2d point :
             {ZyGePoint2d(from, -3), ZyGePoint2d(from, -4), ZyGePoint2d(from + 5, -4), ZyGePoint2d(from + 5, -3)}) {
            points.append(point);
        }
        ASSERT_EQ(notch->addSegmentsFrom(points), Hosk::eOk);
        ASSERT_EQ(compOverride->setAppliesToFaces(KalWallCompOverride::kRightFace), Hosk::eOk);
        compOverride->setPline(&wall, std::move(notch));
        ASSERT_EQ(wall.addWallCompOverride(compOverride), Hosk::eOk);
    };
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        // The ids are given in order of adding, so 50 gets 1, 10 gets 2 and 30 gets 3, while the
        // list is ordered along the wall as 10, 30, 50.
        addNotch(wall, 50.0);
        addNotch(wall, 10.0);
        addNotch(wall, 30.0);
        // Index 1 is the place along the wall and not an id: the override at x = 30 goes, and with
        // it the id 3.
        ASSERT_EQ(wall.wallImp()->removeWallCompOverrideAt(1), Hosk::eOk);
        // The ids 1 and 2 are taken, so the new override gets 3 again. Starting at x = 5, it goes
        // to the front of the list although it was added last.
        addNotch(wall, 5.0);
        // Ordered by where they start: 5 (id 3, the one freed), 10 (id 2), 50 (id 1).
        const std::int32_t expected[] = {3, 2, 1};
        ASSERT_EQ(wall.wallImp()->wallCompOverrideCount(), 3);
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ(wall.wallImp()->getWallCompOverrideAt(index)->wcoId(), expected[index]) << index;
        }
    });
}
