// The joint cleanup editor, played as a user would: start editing the cleanup at a joint, reshape a
// component's outline there, end the edit, and save or discard.
#include "KalJointEditorScene.h"

#include "KalJointEditor/KalDbWallCleanupEditor.h"
#include "KalJointEditor/KalWallCleanupEditorComponent.h"
#include "KalServices/KalAppEditorServicesArch.h"
#include "KalServices/QuintorServices.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallCompOverride.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "App/KalAppEditorServices.h"
#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditor.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "ZyDbHostApplicationServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr double kTolerance = 1e-6;
constexpr double kCut = KalWallPlanMeasures::kCutElevation;

} // namespace

TEST(KalJointEditor, StartingShowsOneOutlineOfEachWallAtTheJointFirstSelectedFirst)
{
    LScene scene;
    ASSERT_EQ(scene.start(), Hosk::eOk);
    const auto editor = scene.scene().read<KalDbWallCleanupEditor>(scene.editorId);
    const KalImpWallCleanupEditor* imp = editor->wallCleanupEditorImp();
    ASSERT_EQ(imp->inplaceEditorComponentCount(), 2);
    EXPECT_EQ(imp->cleanupComponentAt(0)->wallId(), scene.first);
    EXPECT_EQ(imp->cleanupComponentAt(1)->wallId(), scene.second);
    EXPECT_FALSE(imp->cleanupComponentAt(0)->isEditingStartJoint());
    EXPECT_TRUE(imp->cleanupComponentAt(1)->isEditingStartJoint());
    EXPECT_NE(editor->wallJoint(), nullptr);
    EXPECT_TRUE(KalWallModifierUtils::isInWallCleanupInPlaceEdit());
    EXPECT_TRUE(KalWallModifierUtils::isActiveWallJointInCleanupEIP(editor->wallJoint()));
    // The mitred outline of the first wall: 6 wide, 103 along its outer face and 97 along its inner one.
    EXPECT_NEAR(imp->cleanupComponentAt(0)->cleanupProfile().area(), 600.0, kTolerance);
}

TEST(KalJointEditor, StartingAwayFromAnyJointIsRefusedAndChangesNothing)
{
    LScene scene;
    EXPECT_NE(scene.start(ZyGePoint2d(50, 50)), Hosk::eOk);
    EXPECT_TRUE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(scene.database()).isNull());
    EXPECT_EQ(scene.overrideCount(scene.first), 0);
}

TEST(KalJointEditor, AnOutlineTakingTheWholeCornerMakesTheOtherWallGiveWayAndIsSaved)
{
    LScene scene;
    const double before = scene.unitedArea({scene.first, scene.second});
    ASSERT_EQ(scene.start(), Hosk::eOk);
    // The first wall's inner mitre point moves out to the outer face of the second: it ends square at x = 103.
    scene.dragVertex(0, ZyGePoint2d(97, 3), ZyGePoint2d(103, 3));
    EXPECT_GT(scene.overrideCount(scene.first), 0);
    EXPECT_NEAR(scene.planArea(scene.first), 618.0, kTolerance);
    EXPECT_NEAR(scene.planArea(scene.second), 582.0, kTolerance);
    EXPECT_NEAR(scene.unitedArea({scene.first, scene.second}), before, kTolerance);

    scene.database()->beginUndoStep();
    EXPECT_EQ(KalInplaceEditor::save(scene.database()), Hosk::eOk);
    scene.database()->endUndoStep();
    EXPECT_TRUE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(scene.database()).isNull());
    EXPECT_NEAR(scene.planArea(scene.first), 618.0, kTolerance);

    scene.scene().saveAndReopen();
    EXPECT_NEAR(scene.planArea(scene.first), 618.0, kTolerance);
    EXPECT_NEAR(scene.planArea(scene.second), 582.0, kTolerance);
}

// The edited wall is open for write when its change cleans the joint up; its overrides must still reach the
// faces, so that the joint reports them.
TEST(KalJointEditor, TheJointReportsTheOverridesOfAnEditOnceItIsSavedAndAfterReopening)
{
    LScene scene;
    EXPECT_FALSE(scene.jointHasOverrides());
    ASSERT_EQ(scene.start(), Hosk::eOk);
    scene.dragVertex(0, ZyGePoint2d(97, 3), ZyGePoint2d(103, 3));
    scene.database()->beginUndoStep();
    EXPECT_EQ(KalInplaceEditor::save(scene.database()), Hosk::eOk);
    scene.database()->endUndoStep();
    EXPECT_TRUE(scene.jointHasOverrides());
    scene.scene().saveAndReopen();
    EXPECT_TRUE(scene.jointHasOverrides());
}

TEST(KalJointEditor, ADiscardedEditLeavesTheWallsAsTheyWere)
{
    LScene scene;
    const double firstArea = scene.planArea(scene.first);
    const double secondArea = scene.planArea(scene.second);
    const double firstVolume = scene.volume(scene.first);
    const double secondVolume = scene.volume(scene.second);
    const int objects = static_cast<int>(scene.database()->objectIds().size());
    ASSERT_EQ(scene.start(), Hosk::eOk);
    scene.dragVertex(0, ZyGePoint2d(97, 3), ZyGePoint2d(103, 3));
    scene.database()->beginUndoStep();
    EXPECT_EQ(KalInplaceEditor::discard(scene.database()), Hosk::eOk);
    scene.database()->endUndoStep();
    EXPECT_EQ(scene.overrideCount(scene.first), 0);
    EXPECT_EQ(scene.overrideCount(scene.second), 0);
    EXPECT_NEAR(scene.planArea(scene.first), firstArea, kTolerance);
    EXPECT_NEAR(scene.planArea(scene.second), secondArea, kTolerance);
    EXPECT_NEAR(scene.volume(scene.first), firstVolume, kTolerance);
    EXPECT_NEAR(scene.volume(scene.second), secondVolume, kTolerance);
    int live = 0;
    for (const ZyDbObjectId id : scene.database()->objectIds()) {
        ZyDbObjectPointer<ZyDbObject> object(id, ZyDb::kForRead);
        live += object.openStatus() == Hosk::eOk ? 1 : 0;
    }
    EXPECT_EQ(live, objects);
}

TEST(KalJointEditor, NestedEditsOfAComponentEndWithTheLastOfThem)
{
    LScene scene;
    ASSERT_EQ(scene.start(), Hosk::eOk);
    scene.withEditor([](KalDbWallCleanupEditor& editor) {
        editor.recordComponentEditing(1);
        editor.recordComponentEditing(1);
        EXPECT_FALSE(editor.cleanup(1));
        EXPECT_TRUE(editor.isEditingRecorded(1));
        EXPECT_TRUE(editor.cleanup(1));
        EXPECT_FALSE(editor.isEditingRecorded(1));
        // A component out of range records nothing, and an edit of another component waits for it.
        editor.recordComponentEditing(7);
        EXPECT_FALSE(editor.isEditingRecorded(7));
        editor.recordComponentEditing(0);
        editor.recordComponentEditing(1);
        EXPECT_FALSE(editor.cleanup(0));
        EXPECT_TRUE(editor.cleanup(1));
    });
    EXPECT_EQ(scene.overrideCount(scene.first), 0);
}

TEST(KalJointEditor, ASavedEditIsUndoneStepByStepToTheWallsBeforeIt)
{
    LScene scene;
    ASSERT_EQ(scene.start(), Hosk::eOk);
    scene.dragVertex(0, ZyGePoint2d(97, 3), ZyGePoint2d(103, 3));
    scene.database()->beginUndoStep();
    EXPECT_EQ(KalInplaceEditor::save(scene.database()), Hosk::eOk);
    scene.database()->endUndoStep();
    // The save, the end of the edit, the drag, its recording and the start.
    for (int step = 0; step < 5; ++step) {
        scene.scene().undo();
    }
    EXPECT_EQ(scene.overrideCount(scene.first), 0);
    EXPECT_EQ(scene.overrideCount(scene.second), 0);
    EXPECT_NEAR(scene.planArea(scene.first), 600.0, kTolerance);
    EXPECT_NEAR(scene.planArea(scene.second), 600.0, kTolerance);
    EXPECT_TRUE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(scene.database()).isNull());
}

TEST(KalJointEditor, EditingAgainReplacesTheOverridesItMadeInsteadOfAddingMore)
{
    LScene scene;
    const double before = scene.unitedArea({scene.first, scene.second});
    ASSERT_EQ(scene.start(), Hosk::eOk);
    scene.dragVertex(0, ZyGePoint2d(97, 3), ZyGePoint2d(103, 3));
    const int firstCount = scene.overrideCount(scene.first);
    const int secondCount = scene.overrideCount(scene.second);
    scene.dragVertex(0, ZyGePoint2d(103, 3), ZyGePoint2d(101, 3));
    EXPECT_EQ(scene.overrideCount(scene.first), firstCount);
    EXPECT_EQ(scene.overrideCount(scene.second), secondCount);
    EXPECT_NEAR(scene.unitedArea({scene.first, scene.second}), before, kTolerance);
}

TEST(KalJointEditor, AtATTheStemAndBothPartsOfTheBarAreEditedTheStemFirst)
{
    // A bar from (0, 0) to (200, 0) and a stem from (100, 0) up to (100, 100), which butts against the bar's
    // face y = 3. The stem is selected first; its outline, in its own coordinates (x up the stem, y towards -X),
    // runs from x = 3.
    KalWallSystemScene scene;
    const Working working(scene.database());
    const ZyDbObjectId bar = scene.wall(ZyGePoint3d(0, 0, 0), ZyGePoint3d(200, 0, 0));
    const ZyDbObjectId stem = scene.wall(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 100, 0));
    const double before = scene.unitedArea({bar, stem});
    const double stemArea = scene.planArea(stem);

    auto editor = std::make_unique<KalDbWallCleanupEditor>();
    editor->setWallGraph(scene.scene().read<KalDbWall>(stem)->wallSystemGraph());
    editor->setWallJointLocation(ZyGePoint2d(100, 0));
    editor->setCutElevation(kCut);
    editor->setFirstSelectedWallId(stem);
    std::unique_ptr<KalDbInplaceEditor> base(editor.release());
    ZyDbObjectId editorId;
    scene.database()->beginUndoStep();
    ASSERT_EQ(KalInplaceEditor::start(base, stem, editorId), Hosk::eOk);
    scene.database()->endUndoStep();
    {
        const auto started = scene.scene().read<KalDbWallCleanupEditor>(editorId);
        const KalImpWallCleanupEditor* imp = started->wallCleanupEditorImp();
        // The stem, then the bar's two sections on either side of the joint.
        ASSERT_EQ(imp->inplaceEditorComponentCount(), 3);
        EXPECT_EQ(imp->cleanupComponentAt(0)->wallId(), stem);
        EXPECT_EQ(imp->cleanupComponentAt(1)->wallId(), bar);
        EXPECT_EQ(imp->cleanupComponentAt(2)->wallId(), bar);
    }
    EXPECT_NEAR(scene.unitedArea({bar, stem}), before, kTolerance);
    scene.database()->beginUndoStep();
    EXPECT_EQ(KalInplaceEditor::discard(scene.database()), Hosk::eOk);
    scene.database()->endUndoStep();
    EXPECT_NEAR(scene.planArea(stem), stemArea, kTolerance);
    EXPECT_EQ(scene.scene().read<KalDbWall>(bar)->wallCompOverrideCount(), 0);
}

namespace {

// A style of one component 6 wide, centred, of the cleanup priority.
ZyDbObjectId styleOfPriority(KalScene& scene, int priority)
{
    return scene.addWith<KalDbWallStyle>([&](KalDbWallStyle& style) {
        while (style.numComponents() > 0) {
            ASSERT_EQ(style.removeComponentAt(0), Hosk::eOk);
        }
        auto component = std::make_unique<KalWallStyleComp>();
        component->position()->setEdgeOffset(-3.0);
        component->position()->setWidth(6.0);
        ASSERT_EQ(component->setPriority(priority), Hosk::eOk);
        ASSERT_EQ(style.addComponent(component), Hosk::eOk);
    });
}

// The first wall takes a style whose component is of priority 500, the second one of priority 100, which
// outranks it.
void giveTheSecondWallTheStrongerComponent(LScene& scene)
{
    const ZyDbObjectId weak = styleOfPriority(scene.scene(), 500);
    const ZyDbObjectId strong = styleOfPriority(scene.scene(), 100);
    scene.scene().edit<KalDbWall>(scene.first,
                                  [&](KalDbWall& wall) { EXPECT_EQ(wall.wallImp()->setStyleId(weak), Hosk::eOk); });
    scene.scene().edit<KalDbWall>(scene.second,
                                  [&](KalDbWall& wall) { EXPECT_EQ(wall.wallImp()->setStyleId(strong), Hosk::eOk); });
}

// The override priorities at the end of the wall's overrides that have one there.
std::vector<std::int32_t> endPriorities(LScene& scene, ZyDbObjectId wallId)
{
    std::vector<std::int32_t> priorities;
    const auto wall = scene.scene().read<KalDbWall>(wallId);
    for (int index = 0; index < wall->wallCompOverrideCount(); ++index) {
        std::int32_t priority = 0;
        if (wall->getWallCompOverrideAt(index)->getOverridePriority(priority, false) == Hosk::eOk) {
            priorities.push_back(priority);
        }
    }
    return priorities;
}

} // namespace

TEST(KalJointEditor, AnEditReachingIntoAComponentOfHigherPrecedenceGetsAPriorityOverrideAndAShrinkingOneNone)
{
    // The second wall's component outranks the first's (priority 100 against 500). The first wall's outline at
    // the joint, whole, runs to its baseline's end at x = 100.
    LScene scene;
    giveTheSecondWallTheStrongerComponent(scene);
    ASSERT_EQ(scene.start(), Hosk::eOk);

    // Shrinking the first wall by 10 overlaps nothing: its overrides carry no priority.
    scene.dragVertices(0, {{ZyGePoint2d(100, -3), ZyGePoint2d(90, -3)}, {ZyGePoint2d(100, 3), ZyGePoint2d(90, 3)}});
    EXPECT_GT(scene.overrideCount(scene.first), 0);
    EXPECT_TRUE(endPriorities(scene, scene.first).empty());

    // Reaching through the corner overlaps the stronger wall: with nothing else to renumber, the edited
    // component's overrides get the priority -10 at the joint.
    scene.dragVertices(0, {{ZyGePoint2d(90, -3), ZyGePoint2d(103, -3)}, {ZyGePoint2d(90, 3), ZyGePoint2d(103, 3)}});
    const std::vector<std::int32_t> priorities = endPriorities(scene, scene.first);
    ASSERT_FALSE(priorities.empty());
    for (const std::int32_t priority : priorities) {
        EXPECT_EQ(priority, -10);
    }
}

TEST(KalJointEditor, WhileGripsAreStretchedEachChangeOfAnOutlineIsCleanedUpAtOnce)
{
    LScene scene;
    ASSERT_EQ(scene.start(), Hosk::eOk);
    const ZyDbObjectId entityId = scene.editEntity(0);
    // The grip edit begins, and then the entity changes in the command, whose name counts in any letter case.
    scene.withEditor([](KalDbWallCleanupEditor& editor) { editor.recordComponentEditing(0); });
    EXPECT_EQ(KalAppEditorServices::instance().runCommand(
                  L"Stretch", {entityId}, scene.database(),
                  [&] {
                      KalDbSmartObjectPointer<KalDbEditInPlaceProfile> entity(entityId, ZyDb::kForWrite);
                      if (entity.openStatus() != Hosk::eOk) {
                          return entity.openStatus();
                      }
                      KalGeProfile profile(*entity->baseProfilePtr());
                      for (KalGeSegment2d* segment : profile.ringAt(0)->segments()) {
                          if (segment->startPoint().isEqualTo({97, 3})) {
                              static_cast<void>(segment->setStartPoint({103, 3}));
                          }
                          if (segment->endPoint().isEqualTo({97, 3})) {
                              static_cast<void>(segment->setEndPoint({103, 3}));
                          }
                      }
                      entity->setBaseProfile(profile);
                      return Hosk::eOk;
                  }),
              Hosk::eOk);
    EXPECT_GT(scene.overrideCount(scene.first), 0);
    EXPECT_NEAR(scene.planArea(scene.first), 618.0, kTolerance);
    EXPECT_FALSE(scene.scene().read<KalDbWallCleanupEditor>(scene.editorId)->isEditingRecorded(0));
}

namespace {

// The faces of the wall's overrides that exist at the height above the wall's base, in ascending order.
std::vector<int> overrideFacesAt(LScene& scene, ZyDbObjectId wallId, double height)
{
    std::vector<int> faces;
    const auto wall = scene.scene().read<KalDbWall>(wallId);
    for (int index = 0; index < wall->wallCompOverrideCount(); ++index) {
        const KalWallCompOverride* wco = wall->getWallCompOverrideAt(index);
        if (wco->existsAtElevation(wall.object(), height)) {
            faces.push_back(static_cast<int>(wco->appliesToFaces()));
        }
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}

} // namespace

TEST(KalJointEditor, OverridesReachingBeyondTheEditedHeightsAreSplitThereAndADiscardKeepsEveryPart)
{
    // A saved edit gives the first wall an override on each face over its whole height, 120. The second wall
    // is then lowered to 80, so the joint's heights are 0, 80 and 120 and an edit at the cut (42) works on the
    // band 0 to 80: each override is split at 80 when the edit starts.
    LScene scene;
    ASSERT_EQ(scene.start(), Hosk::eOk);
    scene.dragVertex(0, ZyGePoint2d(97, 3), ZyGePoint2d(103, 3));
    scene.database()->beginUndoStep();
    ASSERT_EQ(KalInplaceEditor::save(scene.database()), Hosk::eOk);
    scene.database()->endUndoStep();
    const std::vector<int> bothFaces{KalWallCompOverride::kLeftFace, KalWallCompOverride::kRightFace};
    ASSERT_EQ(scene.overrideCount(scene.first), 2);
    scene.scene().edit<KalDbWall>(scene.second,
                                  [](KalDbWall& wall) { EXPECT_EQ(wall.setBaseHeight(80.0), Hosk::eOk); });

    ASSERT_EQ(scene.start(), Hosk::eOk);
    EXPECT_EQ(scene.overrideCount(scene.first), 4);
    EXPECT_EQ(overrideFacesAt(scene, scene.first, kCut), bothFaces);
    EXPECT_EQ(overrideFacesAt(scene, scene.first, 100.0), bothFaces);

    scene.database()->beginUndoStep();
    EXPECT_EQ(KalInplaceEditor::discard(scene.database()), Hosk::eOk);
    scene.database()->endUndoStep();
    EXPECT_EQ(overrideFacesAt(scene, scene.first, kCut), bothFaces);
    EXPECT_EQ(overrideFacesAt(scene, scene.first, 100.0), bothFaces);

    // An edit in the band and its save leave the parts above the band in place.
    ASSERT_EQ(scene.start(), Hosk::eOk);
    scene.dragVertex(0, ZyGePoint2d(103, 3), ZyGePoint2d(101, 3));
    scene.database()->beginUndoStep();
    ASSERT_EQ(KalInplaceEditor::save(scene.database()), Hosk::eOk);
    scene.database()->endUndoStep();
    EXPECT_EQ(overrideFacesAt(scene, scene.first, kCut), bothFaces);
    EXPECT_EQ(overrideFacesAt(scene, scene.first, 100.0), bothFaces);
}

namespace {

// Editor services of a user-interface module whose user takes back an edit that would need priority overrides.
class TakingBack : public KalAppEditorServicesArch {
public:
    TakingBack() { EXPECT_EQ(QuintorServices::service()->setEditorServicesArch(this), Hosk::eOk); }
    ~TakingBack() override { static_cast<void>(QuintorServices::service()->setEditorServicesArch(nullptr)); }
    TakingBack(const TakingBack&) = delete;
    TakingBack& operator=(const TakingBack&) = delete;

    bool isWCOPriorityOverrideUsed(bool& revert) const override
    {
        revert = true;
        return false;
    }
};

} // namespace

TEST(KalJointEditor, AnEditTakenBackByTheUserRestoresItsOutlineAndMakesNoOverrides)
{
    LScene scene;
    giveTheSecondWallTheStrongerComponent(scene);
    const double firstArea = scene.planArea(scene.first);
    const double secondArea = scene.planArea(scene.second);
    ASSERT_EQ(scene.start(), Hosk::eOk);
    const double shownArea = scene.scene().read<KalDbEditInPlaceProfile>(scene.editEntity(0))->baseProfilePtr()->area();

    // Reaching through the corner into the stronger wall would need a priority override; the user says no.
    const TakingBack services;
    scene.dragVertices(0, {{ZyGePoint2d(100, -3), ZyGePoint2d(103, -3)}, {ZyGePoint2d(100, 3), ZyGePoint2d(103, 3)}});
    EXPECT_NEAR(scene.scene().read<KalDbEditInPlaceProfile>(scene.editEntity(0))->baseProfilePtr()->area(), shownArea,
                kTolerance);
    EXPECT_EQ(scene.overrideCount(scene.first), 0);
    EXPECT_EQ(scene.overrideCount(scene.second), 0);
    EXPECT_NEAR(scene.planArea(scene.first), firstArea, kTolerance);
    EXPECT_NEAR(scene.planArea(scene.second), secondArea, kTolerance);
}

TEST(KalJointEditor, ASecondEditIntoAnOverriddenComponentGetsAPriorityBelowTheRenumberedOnes)
{
    // As above, the first wall's edit through the corner gives its overrides the priority -10 at the joint.
    LScene scene;
    giveTheSecondWallTheStrongerComponent(scene);
    ASSERT_EQ(scene.start(), Hosk::eOk);
    scene.dragVertices(0, {{ZyGePoint2d(100, -3), ZyGePoint2d(103, -3)}, {ZyGePoint2d(100, 3), ZyGePoint2d(103, 3)}});
    ASSERT_FALSE(endPriorities(scene, scene.first).empty());

    // The second wall, whose start is at the joint, closes the corner's outside up to the first wall's outer
    // face, 3 before its start; it now widens by 6 into the first wall, which holds -10 there. The first wall's
    // -10 is renumbered to itself (the only key, 10, gets 10), and the edit gets the priority below it, -10
    // times the number of keys plus one.
    scene.dragVertices(1, {{ZyGePoint2d(-3, 3), ZyGePoint2d(-3, 9)}, {ZyGePoint2d(100, 3), ZyGePoint2d(100, 9)}});
    for (const std::int32_t priority : endPriorities(scene, scene.first)) {
        EXPECT_EQ(priority, -10);
    }
    std::vector<std::int32_t> startPriorities;
    {
        const auto wall = scene.scene().read<KalDbWall>(scene.second);
        for (int index = 0; index < wall->wallCompOverrideCount(); ++index) {
            std::int32_t priority = 0;
            if (wall->getWallCompOverrideAt(index)->getOverridePriority(priority, true) == Hosk::eOk) {
                startPriorities.push_back(priority);
            }
        }
    }
    ASSERT_FALSE(startPriorities.empty());
    for (const std::int32_t priority : startPriorities) {
        EXPECT_EQ(priority, -20);
    }
}
