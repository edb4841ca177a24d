// Component overrides at joints: the user's outline of one face of a component, and what the cleanup of the
// joints makes of it. Standard walls are 6 wide, centred on their baselines: the right face of a wall along
// +X lies at y = -3, the left one at y = 3.
#include "KalCleanupScene.h"

#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallStyles/KalWallCompOverride.h"

#include "Profiles/KalGePolyline2d.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct Outline {
    std::vector<ZyGePoint2d> points;
    bool editedAtEnd = true;
    std::int32_t priority = 0;
    bool hasPriority = false;
};

// The shape of a wall that gives its only component's right face the outline, in wall coordinates.
std::function<void(KalDbWall&)> withOverride(const Outline& outline)
{
    return [outline](KalDbWall& wall) {
        KalDbWallStyle* style = wall.openWallStyle();
        ASSERT_NE(style, nullptr);
        auto compOverride = std::make_unique<KalWallCompOverride>();
        compOverride->setComponentId(style->getComponentAt(0)->id());
        wall.closeWallStyle();
        ASSERT_EQ(compOverride->setAppliesToFaces(KalWallCompOverride::kRightFace), Hosk::eOk);
        if (outline.editedAtEnd) {
            compOverride->setEditedAtEnd(true);
        } else {
            compOverride->setEditedAtStart(true);
        }
        if (outline.hasPriority) {
            compOverride->setOverridePriority(outline.priority, !outline.editedAtEnd);
        }
        compOverride->endElevation()->setElevationOffset(KalImpWall::kDefaultBaseHeight);
        auto polyline = std::make_unique<KalGePolyline2d>();
        ZyGePoint2dArray points;
        for (const ZyGePoint2d& point : outline.points) {
            points.append(point);
        }
        ASSERT_EQ(polyline->addSegmentsFrom(points), Hosk::eOk);
        compOverride->setPline(&wall, std::move(polyline));
        ASSERT_EQ(wall.addWallCompOverride(compOverride), Hosk::eOk);
    };
}

ZyDbObjectId standardStyle(KalCleanupScene& cleanup)
{
    return KalDictWallStyle::getStandardWallStyle(cleanup.scene().database());
}

std::vector<KalWallSection*> sectionsOf(KalCleanupScene& cleanup, ZyDbObjectId wall)
{
    std::vector<KalWallSection*> sections;
    EXPECT_EQ(cleanup.scene().read<KalDbWall>(wall)->wallImp()->getWallSections(sections), Hosk::eOk);
    return sections;
}

// The face of the section's first set that is the component's right or left face.
KalWallSectionComp* faceOf(const KalWallSection& section, bool right)
{
    const KalSectionCompSet* set = section.componentSet(0);
    for (int index = 0; index < set->componentCount(); ++index) {
        if (set->component(index)->isRightPart() == right) {
            return set->component(index);
        }
    }
    return nullptr;
}

} // namespace

TEST(KalCompOverrideCleanup, AnOverrideEditedAtAJointGivesItsFaceItsPriorityThere)
{
    // An L whose first wall has a notch 2 deep in its outer (right) face from x = 80 to its end, edited at
    // the end with the override priority -5.
    KalCleanupScene cleanup;
    const ZyDbObjectId first =
        cleanup.wall(standardStyle(cleanup), {0, 0, 0}, {100, 0, 0}, 0.0, KalImpWall::kDefaultBaseHeight,
                     withOverride({{{80, -3}, {80, -5}, {100, -5}, {100, -3}}, true, -5, true}));
    const ZyDbObjectId second = cleanup.wall({100, 0, 0}, {100, 80, 0});
    cleanup.cleanup();

    const std::vector<KalWallSection*> sections = sectionsOf(cleanup, first);
    ASSERT_EQ(sections.size(), 1u);
    const KalWallSection& section = *sections.front();
    KalWallSectionComp* right = faceOf(section, true);
    KalWallSectionComp* left = faceOf(section, false);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(right->hasCompOverride());
    ASSERT_EQ(right->cachedOverrideCount(), 1);
    EXPECT_EQ(right->cachedOverrideWallIndex(0), 0);
    EXPECT_EQ(left->cachedOverrideCount(), 0);

    int leftIndex = -1;
    int rightIndex = -1;
    EXPECT_TRUE(right->hasCompOverride(false, leftIndex, rightIndex));
    EXPECT_EQ(leftIndex, -1);
    EXPECT_EQ(rightIndex, 0);
    EXPECT_FALSE(right->hasCompOverride(true, leftIndex, rightIndex));
    // The negative override priority orders the face in plan at its end only.
    EXPECT_EQ(right->displayOrderPriority(false), -5);
    EXPECT_EQ(right->displayOrderPriority(true), 1);
    EXPECT_EQ(left->displayOrderPriority(false), 1);

    std::vector<int> indices;
    section.getWallCompOverrides(false, indices);
    EXPECT_EQ(indices, std::vector<int>{0});
    indices.clear();
    section.getWallCompOverrides(true, indices);
    EXPECT_TRUE(indices.empty());
    EXPECT_TRUE(section.hasWallCompOverrides(false));
    EXPECT_FALSE(section.hasWallCompOverrides(true));
    EXPECT_TRUE(section.endJoint()->hasWallCleanupOverrides());
    EXPECT_FALSE(section.startJoint()->hasWallCleanupOverrides());

    // The notch adds 20 x 2 to the first wall; the corner still meets the second wall's outer face at
    // (103, -3), and the two neither overlap nor leave a gap.
    EXPECT_NEAR(cleanup.planArea(first), 600.0 + 40.0, 1e-6);
    EXPECT_NEAR(cleanup.planArea(second), 480.0, 1e-6);
    EXPECT_NEAR(cleanup.unitedArea({first, second}), 1120.0, 1e-6);
}

TEST(KalCompOverrideCleanup, AnOutlineThatClosesAComponentCutsItsTwoFacesAgainstEachOther)
{
    // The right face leaves its line at x = 80 and crosses the left face at (87.5, 3) on its way to y = 5:
    // the component ends there in a point, 80 x 6 and the triangle (80, -3), (87.5, 3), (80, 3).
    KalCleanupScene cleanup;
    const ZyDbObjectId wall =
        cleanup.wall(standardStyle(cleanup), {0, 0, 0}, {100, 0, 0}, 0.0, KalImpWall::kDefaultBaseHeight,
                     withOverride({{{80, -3}, {90, 5}, {100, 5}}}));
    cleanup.cleanup();

    const std::vector<KalWallSection*> sections = sectionsOf(cleanup, wall);
    ASSERT_EQ(sections.size(), 1u);
    KalWallSectionComp* right = faceOf(*sections.front(), true);
    KalWallSectionComp* left = faceOf(*sections.front(), false);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    const double elevation = KalCleanupScene::kCutElevation;
    const KalCompSolution* rightEnd = right->getCompSolutionAt(false, elevation);
    const KalCompSolution* leftEnd = left->getCompSolutionAt(false, elevation);
    ASSERT_NE(rightEnd, nullptr);
    ASSERT_NE(leftEnd, nullptr);
    EXPECT_EQ(rightEnd->partner, left);
    EXPECT_EQ(leftEnd->partner, right);
    EXPECT_TRUE(right->getPointAtSolution(*rightEnd, false).isEqualTo(ZyGePoint2d(87.5, 3.0)));
    // The outline closes the component at the end it was drawn at; the start stays a capped free end.
    EXPECT_TRUE(right->isEndcapUsed(true, elevation));
    EXPECT_TRUE(left->isEndcapUsed(true, elevation));
    EXPECT_NEAR(cleanup.planArea(wall), 480.0 + 22.5, 1e-6);
}

TEST(KalCompOverrideCleanup, AnOverrideBelongsToTheSectionThatHoldsItsStretch)
{
    // The bar of a T has two sections, split at x = 100; a notch from x = 150 to 170 lies in the second.
    KalCleanupScene cleanup;
    const ZyDbObjectId bar =
        cleanup.wall(standardStyle(cleanup), {0, 0, 0}, {200, 0, 0}, 0.0, KalImpWall::kDefaultBaseHeight,
                     withOverride({{{150, -3}, {150, -5}, {170, -5}, {170, -3}}}));
    cleanup.wall({100, 0, 0}, {100, 80, 0});
    cleanup.cleanup();
    EXPECT_NEAR(cleanup.planArea(bar), 1200.0 - 4.5 + 40.0, 1e-6);

    const auto wall = cleanup.scene().read<KalDbWall>(bar);
    const KalWallCompOverride* compOverride = wall->wallImp()->getWallCompOverrideAt(0);
    ASSERT_NE(compOverride, nullptr);
    const std::vector<KalWallSection*> sections = sectionsOf(cleanup, bar);
    ASSERT_EQ(sections.size(), 2u);
    for (const KalWallSection* section : sections) {
        const bool holds = section->startPoint().x > 50.0 || section->endPoint().x > 150.0;
        EXPECT_EQ(compOverride->isInWallSection(wall.object(), section), holds);
        // Only the faces of that section cache the override.
        EXPECT_EQ(faceOf(*section, true)->cachedOverrideCount(), holds ? 1 : 0);
    }
    EXPECT_FALSE(compOverride->isInWallSection(wall.object(), nullptr));
}

TEST(KalCompOverrideCleanup, AnOverrideAcrossATeeJoinsTheBarsSectionsWhereItBegins)
{
    // A notch 2 deep in the bar's right face from x = 90 to 120 spans the joint at x = 100. It belongs to the
    // second section, which holds two thirds of it; the first section's face stops where the notch
    // begins, and the two meet there instead of simply running on through the joint.
    KalCleanupScene cleanup;
    const ZyDbObjectId bar =
        cleanup.wall(standardStyle(cleanup), {0, 0, 0}, {200, 0, 0}, 0.0, KalImpWall::kDefaultBaseHeight,
                     withOverride({{{90, -3}, {90, -5}, {120, -5}, {120, -3}}}));
    const ZyDbObjectId stem = cleanup.wall({100, 0, 0}, {100, 80, 0});
    cleanup.cleanup();

    std::vector<KalWallSection*> sections = sectionsOf(cleanup, bar);
    ASSERT_EQ(sections.size(), 2u);
    if (sections[0]->startPoint().x > sections[1]->startPoint().x) {
        std::swap(sections[0], sections[1]);
    }
    KalWallSectionComp* west = faceOf(*sections[0], true);
    KalWallSectionComp* east = faceOf(*sections[1], true);
    const double elevation = KalCleanupScene::kCutElevation;
    const KalCompSolution* westEnd = west->getCompSolutionAt(false, elevation);
    const KalCompSolution* eastStart = east->getCompSolutionAt(true, elevation);
    ASSERT_NE(westEnd, nullptr);
    ASSERT_NE(eastStart, nullptr);
    EXPECT_EQ(westEnd->partner, east);
    EXPECT_EQ(eastStart->partner, west);
    EXPECT_FALSE(westEnd->endcapRequired());
    EXPECT_TRUE(west->getPointAtSolution(*westEnd, false).isEqualTo(ZyGePoint2d(90.0, -3.0)));
    EXPECT_TRUE(east->getPointAtSolution(*eastStart, true).isEqualTo(ZyGePoint2d(90.0, -3.0)));
    EXPECT_EQ(west->cachedOverrideCount(), 0);
    EXPECT_EQ(east->cachedOverrideCount(), 1);

    // The bar gains the notch, 30 x 2, and gives the stem the triangle under its mitres, 4.5.
    EXPECT_NEAR(cleanup.planArea(bar), 1200.0 + 60.0 - 4.5, 1e-6);
    EXPECT_NEAR(cleanup.unitedArea({bar, stem}), cleanup.planArea(bar) + cleanup.planArea(stem), 1e-6);
}

TEST(KalCompOverrideCleanup, OfTheCutsAlongAnOverrideTheOneFarthestFromTheBodysEndIsKept)
{
    // The L's first wall with its notch from x = 80 to its end. Of the candidate cuts (80, -4) on the notch's
    // first side, (90, -5) on its bottom and (80, -3), where the notch begins and nothing of the face would be
    // left beyond it, the last serves no face; of the other two the one farther along the face from its body's
    // end at (100, -3) stays: (80, -4), 23 away against 12.
    KalCleanupScene cleanup;
    const ZyDbObjectId first =
        cleanup.wall(standardStyle(cleanup), {0, 0, 0}, {100, 0, 0}, 0.0, KalImpWall::kDefaultBaseHeight,
                     withOverride({{{80, -3}, {80, -5}, {100, -5}, {100, -3}}}));
    const ZyDbObjectId second = cleanup.wall({100, 0, 0}, {100, 80, 0});
    cleanup.cleanup();
    const KalWallSectionComp* notched = faceOf(*sectionsOf(cleanup, first).front(), true);
    const KalWallSectionComp* outer = faceOf(*sectionsOf(cleanup, second).front(), true);
    ASSERT_NE(notched, nullptr);
    ASSERT_NE(outer, nullptr);

    ZyGePoint2dArray points;
    std::vector<KalWallSectionComp::Position> onNotched;
    std::vector<KalWallSectionComp::Position> onOuter;
    for (const ZyGePoint2d point : {ZyGePoint2d(80, -3), ZyGePoint2d(90, -5), ZyGePoint2d(80, -4)}) {
        points.append(point);
        onNotched.push_back(KalWallSectionComp::locateOnPolyline(*notched->polyline(), point));
        onOuter.push_back(KalWallSectionComp::locateOnPolyline(*outer->polyline(), point));
    }
    notched->keepIntersectPointsForModifierAndOverrides(*outer, false, true, *notched->polyline(), *outer->polyline(),
                                                        points, onNotched, onOuter);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(ZyGePoint2d(80, -4)));
    ASSERT_EQ(onNotched.size(), 1u);
    EXPECT_TRUE(notched->polyline()->pointAtParam(onNotched[0].index, onNotched[0].param).isEqualTo(points[0]));
}
