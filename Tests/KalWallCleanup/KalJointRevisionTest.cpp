// What the cleanup pass does after cleaning the joints: sections that came out broken are left out of the plan
// where they are bad, and faces consumed by the cleanups at both of their ends give way to their neighbours.
// Standard walls are 6 wide, centred on their baselines, 120 high.
#include "KalCleanupScene.h"
// The drawing's wall system, for what the cleanup does through walls that it holds.
#include "../KalWallSystem/KalWallSystemScene.h"

#include "KalWall/KalWallCutLine.h"
#include "KalWall/KalWallCutLineAnchor.h"
#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"

#include "Profiles/KalGePolyline2d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::vector<KalWallSection*> sectionsOf(KalCleanupScene& cleanup, ZyDbObjectId wall)
{
    std::vector<KalWallSection*> sections;
    cleanup.graph().getWallSections(*cleanup.scene().read<KalDbWall>(wall).object(), sections);
    return sections;
}

// The face on the left of the section's base curve at the elevation.
KalWallSectionComp* leftFace(const KalWallSection& section, double elevation)
{
    const KalSectionCompSet* set = section.componentSetAt(elevation);
    for (int index = 0; set != nullptr && index < set->componentCount(); ++index) {
        if (!set->component(index)->isRightPart()) {
            return set->component(index);
        }
    }
    return nullptr;
}

} // namespace

TEST(KalJointRevision, AShortStemInsideTheWallItMeetsIsLeftOut)
{
    struct Case {
        double stemEnd;
        bool bad;
        double united;
    };
    // A stem 2 long ends inside the bar, which is 3 deep on its side, and shows nothing; one 80 long cleans up
    // as a T.
    for (const Case& example : {Case{2.0, true, 1200.0}, Case{80.0, false, 1662.0}}) {
        KalCleanupScene cleanup;
        const ZyDbObjectId bar = cleanup.wall({0, 0, 0}, {200, 0, 0});
        const ZyDbObjectId stem = cleanup.wall({100, 0, 0}, {100, example.stemEnd, 0});
        cleanup.cleanup();
        const std::vector<KalWallSection*> stemSections = sectionsOf(cleanup, stem);
        ASSERT_EQ(stemSections.size(), 1U) << example.stemEnd;
        KalWallSection& stemSection = *stemSections.front();
        ASSERT_EQ(stemSection.badHeightRanges.size(), example.bad ? 1U : 0U) << example.stemEnd;
        if (example.bad) {
            // Bad over the whole height of the short stem.
            EXPECT_NEAR(stemSection.badHeightRanges.front().lowerBound(), 0.0, 1e-9);
            EXPECT_NEAR(stemSection.badHeightRanges.front().upperBound(), 120.0, 1e-9);
        }
        EXPECT_EQ(cleanup.plan(stem)->componentProfileCount() == 0, example.bad) << example.stemEnd;
        // The bar is drawn whole beside a short stem: the short stem takes no part in the cleanup of its joint.
        EXPECT_NEAR(cleanup.unitedArea({bar, stem}), example.united, 1e-6) << example.stemEnd;

        // Judged on its outline alone, the short stem lies inside the bar's two sections, the long stem does not.
        stemSection.badHeightRanges.clear();
        EXPECT_EQ(stemSection.startJoint()->SectionIsEmbedded(stemSection, 60.0), example.bad) << example.stemEnd;
    }
}

TEST(KalJointRevision, AFaceConsumedAtBothEndsGivesWayToItsNeighbours)
{
    // A short wall 4 long turns from the first wall into a third that runs back at an angle: the left faces of
    // the first wall (y = 3) and of the third would cut the short wall's left face (x = 97) at y = 3 and lower
    // down, so that face is consumed and the two cut each other instead.
    KalCleanupScene cleanup;
    const ZyDbObjectId first = cleanup.wall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId shortWall = cleanup.wall({100, 0, 0}, {100, 4, 0});
    const ZyDbObjectId third = cleanup.wall({100, 4, 0}, {0, 60, 0});
    cleanup.cleanup();
    constexpr double kElevation = KalCleanupScene::kCutElevation;

    // The third wall's left face: its start (100, 4) moved 3 to the left of its direction (-100, 56), met by
    // the line y = 3.
    const double length = std::hypot(100.0, 56.0);
    const double startX = 100.0 - 3.0 * 56.0 / length;
    const double startY = 4.0 - 3.0 * 100.0 / length;
    const double along = (3.0 - startY) / (56.0 / length);
    const ZyGePoint2d meeting(startX - along * 100.0 / length, 3.0);

    const std::vector<KalWallSection*> shortSections = sectionsOf(cleanup, shortWall);
    ASSERT_EQ(shortSections.size(), 1U);
    const KalWallSectionComp* consumed = leftFace(*shortSections.front(), kElevation);
    ASSERT_NE(consumed, nullptr);
    EXPECT_TRUE(consumed->isCleanupResultInvalid(kElevation));
    for (const bool atStart : {true, false}) {
        const KalCompSolution* solution = consumed->getCompSolutionAt(atStart, kElevation);
        ASSERT_NE(solution, nullptr);
        EXPECT_TRUE(solution->isRevised()) << atStart;
    }

    const auto cutOf = [&](ZyDbObjectId wall, bool atStart) {
        const std::vector<KalWallSection*> sections = sectionsOf(cleanup, wall);
        EXPECT_EQ(sections.size(), 1U);
        const KalWallSectionComp* face = leftFace(*sections.front(), kElevation);
        const KalCompSolution* solution = face->getCompSolutionAt(atStart, kElevation);
        EXPECT_NE(solution, nullptr);
        return solution != nullptr ? face->getPointAtSolution(*solution, atStart) : ZyGePoint2d::kOrigin;
    };
    for (const ZyGePoint2d& cut : {cutOf(first, false), cutOf(third, true)}) {
        EXPECT_NEAR(cut.x, meeting.x, 1e-6);
        EXPECT_NEAR(cut.y, meeting.y, 1e-6);
    }
}

TEST(KalJointRevision, AWallItsRoofCutsAwayAtAJointTakesNoPartThere)
{
    // The first wall's roof falls from 120 at its start to 20 at its end, so that the cleanup looks at
    // x = 97 (the corner less the other wall's half width) and finds it cut away above 23. Over the joint's
    // range from 20 to 120 (judged at its middle, 70) the second wall ends capped; below 20 they mitre.
    KalCleanupScene cleanup;
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(cleanup.scene().database());
    const ZyDbObjectId first =
        cleanup.wall(style, {0, 0, 0}, {100, 0, 0}, 0.0, KalImpWall::kDefaultBaseHeight, [](KalDbWall& wall) {
            auto roof = std::make_unique<KalWallCutLine>(KalWallCutLine::kRoofLine);
            while (roof->numAnchors() > 0) {
                ASSERT_EQ(roof->removeAnchorAt(0), Hosk::eOk);
            }
            for (const ZyGePoint2d vertex : {ZyGePoint2d(0, 120), ZyGePoint2d(100, 20)}) {
                auto anchor = std::make_unique<KalWallCutLineAnchor>(vertex.x, KalWallCutLineAnchor::kFromStart,
                                                                     vertex.y, KalWallCutLineAnchor::kFromBottom);
                ASSERT_EQ(roof->addAnchor(anchor), Hosk::eOk);
            }
            ASSERT_EQ(wall.wallImp()->setRoofLine(roof), Hosk::eOk);
        });
    const ZyDbObjectId second = cleanup.wall({100, 0, 0}, {100, 80, 0});
    cleanup.cleanup();
    const std::vector<KalWallSection*> sections = sectionsOf(cleanup, first);
    ASSERT_EQ(sections.size(), 1U);
    EXPECT_FALSE(sections.front()->componentSetAt(10.0)->trimmedByFloorRoofLineAtEnd);
    EXPECT_TRUE(sections.front()->componentSetAt(42.0)->trimmedByFloorRoofLineAtEnd);
    // Mitred: the faces 83 and 77 and the far end; capped: both faces 80 and both ends.
    EXPECT_NEAR(cleanup.visibleLength(second, 10.0), 166.0, 1e-6);
    EXPECT_NEAR(cleanup.visibleLength(second, 42.0), 172.0, 1e-6);
}

TEST(KalJointRevision, AStemWhoseOpeningReachesIntoATeeGivesWay)
{
    // An opening in the stem from its start up to y = 8 (a tenth of its base curve) reaches past the bar's
    // face at y = 3: the stem gives way at the T, which then cleans up as if the bar won, and its end is
    // capped below the bar's face.
    KalCleanupScene cleanup;
    const ZyDbObjectId bar = cleanup.wall({0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId stem = cleanup.wall({100, 0, 0}, {100, 80, 0});
    constexpr double kOpeningEnd = 0.1;
    const std::vector<KalWallSection*> stemSections = sectionsOf(cleanup, stem);
    ASSERT_EQ(stemSections.size(), 1U);
    KalWallSection& stemSection = *stemSections.front();
    for (int index = 0; index < stemSection.componentSetCount(); ++index) {
        ASSERT_TRUE(stemSection.componentSet(index)->addOpeningParams(0.0, kOpeningEnd));
    }
    cleanup.cleanup();
    const KalSectionCompSet* set = stemSection.componentSetAt(KalCleanupScene::kCutElevation);
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->openingInJointAtStart);
    EXPECT_EQ(set->lowestPriority(true), KalWallSectionComp::kLowestPriority);
    EXPECT_NEAR(cleanup.planArea(bar), 1200.0, 1e-6);
    EXPECT_NEAR(cleanup.planArea(stem), 462.0, 1e-6);

    // Cleaned again, the stem gets its priority back first and gives way anew.
    stemSection.startJoint()->setDirty();
    cleanup.cleanup();
    EXPECT_TRUE(set->openingInJointAtStart);
    EXPECT_NEAR(cleanup.planArea(stem), 462.0, 1e-6);

    // Only the stem is rebuilt for its openings; the bar, which has none in a joint, keeps its sections.
    EXPECT_TRUE(cleanup.scene().read<KalDbWall>(stem)->wallImp()->hasOpeningsInJoint());
    EXPECT_FALSE(cleanup.scene().read<KalDbWall>(bar)->wallImp()->hasOpeningsInJoint());
    const std::vector<KalWallSection*> barSections = sectionsOf(cleanup, bar);
    {
        auto barWall = cleanup.scene().read<KalDbWall>(bar);
        const auto style = cleanup.scene().read<KalDbWallStyle>(barWall->wallImp()->styleId());
        cleanup.graph().updateWallForOpeningCleanup(*barWall.object(), *style.object());
    }
    EXPECT_EQ(sectionsOf(cleanup, bar), barSections);
}

TEST(KalJointRevision, AStemThatGaveWayForItsOpeningStartsAtTheCentreOfTheBar)
{
    // The bar runs from (200,0) to (0,0) with its left face on the baseline, so it covers y 0 to 6 and its
    // centre lies 3 up the stem. The stem gives way for its opening and is capped at y = 0; its faces then
    // start at the bar's centre, 3 along.
    KalCleanupScene cleanup;
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(cleanup.scene().database());
    cleanup.wall(style, {200, 0, 0}, {0, 0, 0}, 0.0, KalImpWall::kDefaultBaseHeight, [](KalDbWall& wall) {
        ASSERT_EQ(wall.setJustificationType(KalImpWall::kLeftFaceOnBaseline), Hosk::eOk);
    });
    const ZyDbObjectId stem = cleanup.wall({100, 0, 0}, {100, 80, 0});
    const std::vector<KalWallSection*> stemSections = sectionsOf(cleanup, stem);
    ASSERT_EQ(stemSections.size(), 1U);
    KalWallSection& stemSection = *stemSections.front();
    for (int index = 0; index < stemSection.componentSetCount(); ++index) {
        ASSERT_TRUE(stemSection.componentSet(index)->addOpeningParams(0.0, 0.1));
    }
    cleanup.cleanup();
    constexpr double kElevation = KalCleanupScene::kCutElevation;
    const KalSectionCompSet* set = stemSection.componentSetAt(kElevation);
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(set->openingInJointAtStart);
    EXPECT_NEAR(set->getOffsetForOpeningInJoint(true), 3.0, 1e-9);
    EXPECT_NEAR(set->getOffsetForOpeningInJoint(false), 0.0, 1e-9);
    std::vector<std::unique_ptr<KalGePolyline2d>> polylines;
    set->getComponentPlinesAt(polylines, ZyGeMatrix3d(), kElevation);
    ASSERT_EQ(polylines.size(), 2U);
    for (const auto& polyline : polylines) {
        ASSERT_NE(polyline, nullptr);
        EXPECT_NEAR(polyline->length(), 77.0, 1e-6);
        EXPECT_NEAR(std::min(polyline->startPoint().y, polyline->endPoint().y), 3.0, 1e-6);
    }
}

TEST(KalJointRevision, AChainOfWallsIsTurnedToRunOneWay)
{
    // Three walls end to end, the middle one drawn the other way, held by the drawing's wall system.
    KalWallSystemScene system;
    const ZyDbObjectId first = system.wall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId middle = system.wall({200, 0, 0}, {100, 0, 0});
    const ZyDbObjectId last = system.wall({200, 0, 0}, {300, 0, 0});
    ASSERT_NE(system.wsm(), nullptr);
    ASSERT_EQ(system.wsm()->graphCount(), 1);
    system.wsm()->graphAt(0)->reviseWallsDirection({first, middle, last});
    const auto runs = [&](ZyDbObjectId id, double fromX, double toX) {
        const auto read = system.scene().read<KalDbWall>(id);
        EXPECT_NEAR(read->startPoint().x, fromX, 1e-9);
        EXPECT_NEAR(read->endPoint().x, toX, 1e-9);
    };
    runs(first, 0.0, 100.0);
    runs(middle, 100.0, 200.0);
    runs(last, 200.0, 300.0);
}
