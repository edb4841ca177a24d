// The sweep profile editor, played by a test: start on a wall with sweeps, reshape the profile shown across a
// sweep, see the wall follow, then save, save as new or discard. A discard leaves the wall, its definitions
// and the drawing as they were; a save can be undone and survives reopening.
#include "KalWallEditorsFixture.h"

#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"
#include "KalWallEditors/KalWallSweepModifierEditorComponent.h"
#include "KalWallEditors/KalWallSweepModifierProfileEditor.h"

#include "Dictionaries/KalDict.h"
#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "InPlaceEdit/KalProfileDefEditorParams.h"
#include "Profiles/KalDbProfileDef.h"
#include "Profiles/KalGeProfile.h"

#include "ZyGeCircArc3d.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kTolerance = 1e-6;
// Volumes here reach 3e8, where neighbouring doubles lie about 6e-8 apart, so some seventeen
// rounding steps would already use up 1e-6. Lengths and areas, at most 60000 here, keep the
// tighter tolerance.
constexpr double kVolumeTolerance = 1e-3;
constexpr const wchar_t* kProfileDictionary = L"KAL_PROFILE_DEFS";
constexpr const wchar_t* kProfileName = L"Cornice";
// The swept rectangle, 200 across and 300 up, with its insertion point at its lower left corner: over the
// wall's 5000 it takes the place of the component with 3e8.
constexpr double kProfileWidth = 200.0;
constexpr double kProfileHeight = 300.0;
// Later volumes are fractions of this one, because a sweep's volume is outline area times length.
// With the width kept, half the height gives 200 * 150 * 5000 = 1.5e8 and a quarter gives 7.5e7.
constexpr double kSweptVolume = kProfileWidth * kProfileHeight * KalEditedWall::kLength;

KalGeProfile rectangle(double width, double height)
{
    KalGeProfile outline;
    // The rectangle is placed by its centre, so half the size puts its lower left corner at (0, 0)
    // whatever the size. At 200 by 150 the centre is (100, 75) and the corner has not moved, which
    // keeps it on the insertion point when a test reshapes the profile.
    outline.createRectangle(width, height, 0.0, ZyGePoint2d(width / 2.0, height / 2.0));
    return outline;
}

// The callers build this object anew from the scene's current database, so no dictionary object is
// carried across a reopen.
KalDict profileDictionary(ZyDbDatabase* database)
{
    return KalDict(kProfileDictionary, KalDbProfileDef::desc(), nullptr, true, database);
}

// A definition of the rectangle in the drawing's profile definitions.
ZyDbObjectId addProfile(KalScene& scene, const std::wstring& name)
{
    KalDict dictionary = profileDictionary(scene.database());
    auto definition = std::make_unique<KalDbProfileDef>();
    definition->setProfile(rectangle(kProfileWidth, kProfileHeight));
    definition->setInsertionPoint(ZyGePoint2d(0.0, 0.0));
    std::unique_ptr<KalDbDictRecord> record = std::move(definition);
    // The plain pointer is taken before the record is handed over by reference, because the
    // definition still has to be closed through it once the dictionary has taken it in.
    KalDbDictRecord* raw = record.get();
    ZyDbObjectId id;
    EXPECT_EQ(dictionary.addNewRecord(name, record, id), Hosk::eOk);
    static_cast<void>(raw->close());
    return id;
}

// Counts the temporary copies of a running edit as well, so a test can tell how many copies a
// start made and whether they are gone after a save or discard.
int profileCount(KalScene& scene)
{
    return static_cast<int>(profileDictionary(scene.database()).getRecordList().size());
}

double profileArea(KalScene& scene, ZyDbObjectId id)
{
    return scene.read<KalDbProfileDef>(id)->profile().area();
}

// The fixture's wall with one sweep on its first component. That sweep sits at custom geometry
// index 0 and its definition is kept in profile, which the tests compare with the temporary copy
// during an edit.
struct SweptWall : KalEditedWall {
    SweptWall()
    {
        // The definition has to exist first, since the sweep refers to it by id.
        profile = addProfile(scene, kProfileName);
        addSweep(0, profile);
    }

    // A sweep names its component by id, not by its place in the style, so the index is translated
    // here.
    std::uint16_t componentId(int index) { return scene.read<KalDbWallStyle>(style)->getComponentAt(index)->id(); }

    // The angles are in radians and belong to the wall's two ends; zero leaves an end square. A
    // component index beyond the first needs that component in the style beforehand.
    void addSweep(int component, ZyDbObjectId definition, double startAngle = 0.0, double endAngle = 0.0)
    {
        // Read before the wall is opened for editing, so that the style lookup does not run inside
        // the edit.
        const std::uint16_t id = componentId(component);
        scene.edit<KalDbWall>(wall, [&](KalDbWall& edited) {
            auto sweep = std::make_unique<KalWallCustomGeometrySweep>();
            sweep->setComponentId(id);
            EXPECT_EQ(sweep->setProfileId(definition), Hosk::eOk);
            sweep->setStartAngle(startAngle);
            sweep->setEndAngle(endAngle);
            std::unique_ptr<KalWallCustomGeometry> record = std::move(sweep);
            EXPECT_EQ(edited.addCustomGeometryComponent(record), Hosk::eOk);
        });
    }

    // Starts the editor as a user who picked the point.
    Hosk::ErrorStatus startAt(const ZyGePoint3d& pick)
    {
        return command([&] {
            auto editor = std::make_unique<KalDbWallSweepModifierProfileEditor>();
            // The pick has to be set while the editor still has its own type and before the start,
            // which places the profile at that station. After the move below the pointer is of the
            // base type that start takes.
            editor->wallSweepModifierProfileEditorImp()->setPlacementLocation(pick);
            std::unique_ptr<KalDbInplaceEditor> started = std::move(editor);
            return KalInplaceEditor::start(started, scene.current(wall), editorId);
        });
    }

    // Replaces the outline of the shown profile entity, not of a definition. The wall and the
    // temporary definition are expected to follow from this edit by themselves, and it counts as
    // one undo step.
    void reshape(int component, const KalGeProfile& shape)
    {
        scene.edit<KalDbEditInPlaceProfile>(editEntity(component),
                                            [&](KalDbEditInPlaceProfile& edit) { edit.setBaseProfile(shape); });
    }

    // The index counts the wall's custom geometry, not the editor's components. The two can
    // differ, because a sweep whose definition is gone gets no component. A record that is no
    // sweep gives a null id.
    ZyDbObjectId sweepProfile(int index = 0)
    {
        const auto edited = scene.read<KalDbWall>(wall);
        const auto* sweep = KalWallCustomGeometrySweep::cast(edited->getCustomGeometryComponent(index));
        return sweep != nullptr ? sweep->profileId() : ZyDbObjectId::kNull;
    }

    int sweepCount() { return scene.read<KalDbWall>(wall)->customGeometryCount(); }

    const KalWallSweepModifierEditorComponent* component(int index)
    {
        const auto editor = scene.read<KalDbInplaceEditor>(editorId);
        return KalWallSweepModifierEditorComponent::cast(
            editor->inplaceEditorImp()->getInplaceEditorComponentAt(index));
    }

    int componentCount()
    {
        return scene.read<KalDbInplaceEditor>(editorId)->inplaceEditorImp()->inplaceEditorComponentCount();
    }

    // The origin and axes of the edit profile of the component.
    void editFrame(int index, ZyGePoint3d& origin, ZyGeVector3d& xAxis, ZyGeVector3d& yAxis, ZyGeVector3d& zAxis)
    {
        ZyGeMatrix3d ecs;
        scene.read<KalDbEditInPlaceProfile>(editEntity(index))->getEcs(ecs);
        ecs.getCoordSystem(origin, xAxis, yAxis, zAxis);
    }

    ZyDbObjectId profile;
};

void expectPoint(const ZyGePoint3d& actual, const ZyGePoint3d& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

void expectVector(const ZyGeVector3d& actual, const ZyGeVector3d& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

TEST(KalSweepProfileEditor, TheWallFollowsTheReshapedProfileAndTheSaveKeepsIt)
{
    SweptWall edited;
    EXPECT_NEAR(edited.volume(), kSweptVolume, kVolumeTolerance);
    // Taken before the start, so the same count after the save shows that the editor, the shown
    // profile and the temporary definition have all left the drawing.
    const int objects = edited.liveObjects();
    const int profiles = profileCount(edited.scene);
    // The pick lies 500 to the side of the wall's line. Its x of 2000 sets the station, while its
    // y has no influence on where the profile stands.
    ASSERT_EQ(edited.startAt(ZyGePoint3d(2000, 500, 0)), Hosk::eOk);
    ASSERT_EQ(edited.componentCount(), 1);
    // The sweep runs a temporary copy of its definition, which the component edits.
    const ZyDbObjectId temporary = edited.sweepProfile();
    EXPECT_NE(temporary, edited.profile);
    EXPECT_EQ(edited.component(0)->oldProfileId(), edited.profile);
    EXPECT_EQ(edited.component(0)->newProfileId(), temporary);
    // A result of 0 means that the name begins with the prefix that marks temporary records.
    EXPECT_EQ(edited.scene.read<KalDbProfileDef>(temporary)->getName().rfind(KalInplaceEditorUtils::kTemporaryPrefix),
              0U);
    {
        // Across the sweep at the pick's station, its insertion point on the component's face at y = 100.
        ZyGePoint3d origin;
        ZyGeVector3d xAxis, yAxis, zAxis;
        edited.editFrame(0, origin, xAxis, yAxis, zAxis);
        expectPoint(origin, ZyGePoint3d(2000, 100, 0), "origin");
        expectVector(xAxis, -ZyGeVector3d::kYAxis, "x");
        expectVector(yAxis, ZyGeVector3d::kZAxis, "y");
        // The z axis follows the run of the wall and is not the cross product of the other two: -Y
        // cross Z would point along -X, but +X is expected.
        expectVector(zAxis, ZyGeVector3d::kXAxis, "z");
        const auto shown = edited.scene.read<KalDbEditInPlaceProfile>(edited.editEntity());
        EXPECT_TRUE(shown->usesInsertionPoint());
        EXPECT_NEAR(shown->baseProfilePtr()->area(), kProfileWidth * kProfileHeight, kTolerance);
    }

    // Half as high: the wall follows at once, the old definition waits for the save.
    edited.reshape(0, rectangle(kProfileWidth, kProfileHeight / 2.0));
    EXPECT_NEAR(edited.volume(), kSweptVolume / 2.0, kVolumeTolerance);
    EXPECT_NEAR(profileArea(edited.scene, temporary), kProfileWidth * kProfileHeight / 2.0, kTolerance);
    EXPECT_NEAR(profileArea(edited.scene, edited.profile), kProfileWidth * kProfileHeight, kTolerance);

    ASSERT_EQ(edited.save(), Hosk::eOk);
    // Runs before and after the reopen, so the definition's id goes through current to be valid in
    // both drawings.
    const auto checkSaved = [&] {
        EXPECT_EQ(edited.sweepProfile(), edited.scene.current(edited.profile));
        EXPECT_NEAR(profileArea(edited.scene, edited.scene.current(edited.profile)),
                    kProfileWidth * kProfileHeight / 2.0, kTolerance);
        EXPECT_NEAR(edited.volume(), kSweptVolume / 2.0, kVolumeTolerance);
        EXPECT_EQ(profileCount(edited.scene), profiles);
        EXPECT_TRUE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()).isNull());
    };
    checkSaved();
    EXPECT_EQ(edited.liveObjects(), objects);
    // Has to come before the reopen, because this id belongs to the drawing as it is now and is
    // not mapped to the reopened one.
    EXPECT_TRUE(edited.scene.read<KalDbProfileDef>(temporary)->isErased());
    edited.scene.saveAndReopen();
    checkSaved();
}

// Start, reshape and save are one undo step each, so three undos walk back through the states in
// reverse order.
TEST(KalSweepProfileEditor, UndoTakesBackTheSaveTheChangeAndTheStart)
{
    SweptWall edited;
    ASSERT_EQ(edited.startAt(ZyGePoint3d(2000, 0, 0)), Hosk::eOk);
    const ZyDbObjectId temporary = edited.sweepProfile();
    edited.reshape(0, rectangle(kProfileWidth, kProfileHeight / 2.0));
    ASSERT_EQ(edited.save(), Hosk::eOk);
    // Takes back the save: the edit is running again, the sweep is on its temporary copy, and the
    // old definition has its full 60000 again.
    edited.scene.undo();
    EXPECT_FALSE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()).isNull());
    EXPECT_EQ(edited.sweepProfile(), temporary);
    EXPECT_NEAR(profileArea(edited.scene, edited.profile), kProfileWidth * kProfileHeight, kTolerance);
    // Takes back the reshape: the temporary copy returns from 30000 to 60000 while the edit is
    // still open.
    edited.scene.undo();
    EXPECT_NEAR(profileArea(edited.scene, temporary), kProfileWidth * kProfileHeight, kTolerance);
    // Takes back the start: no editor is left in edit mode and the sweep refers to its own
    // definition again.
    edited.scene.undo();
    EXPECT_TRUE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()).isNull());
    EXPECT_EQ(edited.sweepProfile(), edited.profile);
    EXPECT_NEAR(edited.volume(), kSweptVolume, kVolumeTolerance);
}

TEST(KalSweepProfileEditor, ADiscardLeavesTheWallTheDefinitionsAndTheDrawingAsTheyWere)
{
    SweptWall edited;
    EXPECT_NEAR(edited.volume(), kSweptVolume, kVolumeTolerance);
    const int objects = edited.liveObjects();
    const int profiles = profileCount(edited.scene);
    ASSERT_EQ(edited.startAt(ZyGePoint3d(2000, 0, 0)), Hosk::eOk);
    // Half the width this time, 100 * 300 * 5000 = 1.5e8, so the wall is shown to follow the
    // outline across as well as up.
    edited.reshape(0, rectangle(kProfileWidth / 2.0, kProfileHeight));
    EXPECT_NEAR(edited.volume(), kSweptVolume / 2.0, kVolumeTolerance);
    // Reopened in the middle of the edit, the edit goes on.
    edited.scene.saveAndReopen();
    // The reopened editor must still drive the wall: 200 * 75 * 5000 gives 7.5e7. Without this
    // step the discard below would only show that stored data can be put back.
    edited.reshape(0, rectangle(kProfileWidth, kProfileHeight / 4.0));
    EXPECT_NEAR(edited.volume(), kSweptVolume / 4.0, kVolumeTolerance);
    ASSERT_EQ(edited.discard(), Hosk::eOk);
    EXPECT_EQ(edited.sweepProfile(), edited.scene.current(edited.profile));
    EXPECT_NEAR(profileArea(edited.scene, edited.scene.current(edited.profile)), kProfileWidth * kProfileHeight,
                kTolerance);
    EXPECT_NEAR(edited.volume(), kSweptVolume, kVolumeTolerance);
    EXPECT_EQ(profileCount(edited.scene), profiles);
    EXPECT_EQ(edited.liveObjects(), objects);
    EXPECT_TRUE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()).isNull());
}

TEST(KalSweepProfileEditor, ASaveAsNewLeavesTheOldDefinitionAlone)
{
    SweptWall edited;
    const int profiles = profileCount(edited.scene);
    ASSERT_EQ(edited.startAt(ZyGePoint3d(2000, 0, 0)), Hosk::eOk);
    edited.reshape(0, rectangle(kProfileWidth, kProfileHeight / 2.0));
    // No name is filled in, so the new definition gets one derived from the old: Cornice is taken
    // and Cornice (2) follows.
    KalProfileDefEditorParams request;
    ASSERT_EQ(edited.command([&] { return KalInplaceEditor::saveAsNew(edited.scene.database(), 0, &request); }),
              Hosk::eOk);
    // Read while the edit is still running, since it is the component that knows the id and the
    // save ends the edit.
    const ZyDbObjectId savedAs = edited.component(0)->saveAsNewProfileId();
    ASSERT_FALSE(savedAs.isNull());
    EXPECT_EQ(edited.scene.read<KalDbProfileDef>(savedAs)->getName(), std::wstring(kProfileName) + L" (2)");
    // The edit goes on, into the saved-as definition.
    edited.reshape(0, rectangle(kProfileWidth, kProfileHeight / 4.0));
    ASSERT_EQ(edited.save(), Hosk::eOk);
    EXPECT_EQ(edited.sweepProfile(), savedAs);
    // The later reshape ends up in the new definition, 200 * 75 = 15000, while the old one keeps
    // 60000 although the first reshape was made before the save as new.
    EXPECT_NEAR(profileArea(edited.scene, savedAs), kProfileWidth * kProfileHeight / 4.0, kTolerance);
    EXPECT_NEAR(profileArea(edited.scene, edited.profile), kProfileWidth * kProfileHeight, kTolerance);
    EXPECT_NEAR(edited.volume(), kSweptVolume / 4.0, kVolumeTolerance);
    // One more than before: the new definition stays and the temporary copy is gone.
    EXPECT_EQ(profileCount(edited.scene), profiles + 1);
}

TEST(KalSweepProfileEditor, SweepsOfOneDefinitionShareOneCopyAndFollowEachOther)
{
    SweptWall edited;
    // A second component beside the first, 100 wide from 100 to 200, swept with the same definition.
    edited.scene.edit<KalDbWallStyle>(edited.style, [](KalDbWallStyle& style) {
        auto second = std::make_unique<KalWallStyleComp>();
        // With a wall width of 200 both values are 100, so the component reaches from 100 to 200
        // and its upper face is at y = 200.
        second->position()->setEdgeOffset(KalEditedWall::kWidth / 2.0);
        second->position()->setWidth(KalEditedWall::kWidth / 2.0);
        ASSERT_EQ(style.addComponent(second), Hosk::eOk);
    });
    edited.addSweep(1, edited.profile);
    // Counted after the second sweep is added and before the start, so that one more during the
    // edit proves a single shared copy; a copy for each sweep would give two more.
    const int profiles = profileCount(edited.scene);
    ASSERT_EQ(edited.startAt(ZyGePoint3d(1000, 0, 0)), Hosk::eOk);
    ASSERT_EQ(edited.componentCount(), 2);
    EXPECT_EQ(edited.component(0)->newProfileId(), edited.component(1)->newProfileId());
    EXPECT_EQ(edited.sweepProfile(0), edited.sweepProfile(1));
    EXPECT_EQ(profileCount(edited.scene), profiles + 1);
    {
        // The second sweep's profile stands on that component's face at y = 200.
        ZyGePoint3d origin;
        ZyGeVector3d xAxis, yAxis, zAxis;
        edited.editFrame(1, origin, xAxis, yAxis, zAxis);
        expectPoint(origin, ZyGePoint3d(1000, 200, 0), "second origin");
    }
    // Only the first component's profile is edited. The second one's shown profile must take over
    // the 30000 through the shared copy.
    edited.reshape(0, rectangle(kProfileWidth, kProfileHeight / 2.0));
    EXPECT_NEAR(edited.scene.read<KalDbEditInPlaceProfile>(edited.editEntity(1))->baseProfilePtr()->area(),
                kProfileWidth * kProfileHeight / 2.0, kTolerance);
    ASSERT_EQ(edited.save(), Hosk::eOk);
    EXPECT_EQ(edited.sweepProfile(0), edited.profile);
    EXPECT_EQ(edited.sweepProfile(1), edited.profile);
    EXPECT_NEAR(profileArea(edited.scene, edited.profile), kProfileWidth * kProfileHeight / 2.0, kTolerance);
    EXPECT_EQ(profileCount(edited.scene), profiles);
}

// Erasing the shown profile removes the sweep from the wall at once, but its component stays in
// the editor as inactive, and that is what lets the discard bring the sweep back.
TEST(KalSweepProfileEditor, AnErasedProfileTakesItsSweepOutUntilTheDiscard)
{
    SweptWall edited;
    ASSERT_EQ(edited.startAt(ZyGePoint3d(2000, 0, 0)), Hosk::eOk);
    edited.scene.edit<KalDbEditInPlaceProfile>(
        edited.editEntity(), [](KalDbEditInPlaceProfile& shown) { EXPECT_EQ(shown.erase(), Hosk::eOk); });
    EXPECT_EQ(edited.sweepCount(), 0);
    EXPECT_FALSE(edited.component(0)->isActiveComponent());
    EXPECT_FALSE(edited.component(0)->considerAfterErasingInPlaceEditEntity());
    ASSERT_EQ(edited.discard(), Hosk::eOk);
    // Stops the test if the sweep has not returned, because the next check reads the record at
    // index 0.
    ASSERT_EQ(edited.sweepCount(), 1);
    EXPECT_EQ(edited.sweepProfile(), edited.profile);
    EXPECT_NEAR(edited.volume(), kSweptVolume, kVolumeTolerance);
}

TEST(KalSweepProfileEditor, TheProfileShowsAtThePickWithinTheMitredEnds)
{
    // At 45 degrees both ends run on by 100: the component's upper edge at 100 against the profile's near
    // side at 0 (the larger of (-100 - 200) and (100 - 0), times tan 45).
    struct Case {
        ZyGePoint3d pick;
        double startAngle;
        double endAngle;
        double stationX;
    };
    const double kQuarterPi = std::numbers::pi / 4.0;
    // The station is the pick's x held between the ends as mitred: 9000 becomes 5100 or 5000, and
    // -1000 becomes -100 or 0. An angle extends its own end alone, so the fourth case stops at 0
    // despite its mitred far end. The last pick, -50, lies inside the extension and is kept.
    const Case cases[] = {
        {ZyGePoint3d(9000, 300, 0), kQuarterPi, kQuarterPi, 5100.0},
        {ZyGePoint3d(9000, 300, 0), 0.0, 0.0, 5000.0},
        {ZyGePoint3d(-1000, -300, 0), kQuarterPi, 0.0, -100.0},
        {ZyGePoint3d(-1000, -300, 0), 0.0, kQuarterPi, 0.0},
        {ZyGePoint3d(-50, 0, 0), kQuarterPi, 0.0, -50.0},
    };
    for (const Case& test : cases) {
        // A new wall and drawing for each case, because the edit started in a case is neither
        // saved nor discarded.
        SweptWall edited;
        edited.scene.edit<KalDbWall>(edited.wall, [&](KalDbWall& wall) {
            auto* sweep = KalWallCustomGeometrySweep::cast(wall.getCustomGeometryComponent(0));
            sweep->setStartAngle(test.startAngle);
            sweep->setEndAngle(test.endAngle);
        });
        ASSERT_EQ(edited.startAt(test.pick), Hosk::eOk);
        ZyGePoint3d origin;
        ZyGeVector3d xAxis, yAxis, zAxis;
        edited.editFrame(0, origin, xAxis, yAxis, zAxis);
        expectPoint(origin, ZyGePoint3d(test.stationX, 100, 0), "station");
        // Starts at a value that differs from the expected 0, so the check fails if the call
        // reports success without writing a distance.
        double distance = -1.0;
        EXPECT_TRUE(edited.component(0)->getLocationDistance(distance));
        EXPECT_EQ(distance, 0.0);
    }
}

TEST(KalSweepProfileEditor, OnACurvedWallTheProfileStandsAcrossThePathAtThePick)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    SweptWall edited;
    // A quarter turn of radius 5000 about the origin, to the left: the component's upper edge, at offset 100,
    // runs at radius 4900.
    const double radius = 5000.0;
    const ZyGeCircArc3d quarter(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, radius, 0.0,
                                std::numbers::pi / 2.0);
    edited.scene.edit<KalDbWall>(
        edited.wall, [&](KalDbWall& wall) { EXPECT_EQ(wall.set(quarter, ZyGeVector3d::kZAxis), Hosk::eOk); });
    // Both the sine and the cosine of 45 degrees, so the pick lies halfway along the quarter turn
    // at radius 6000. It is brought in to radius 4900 on the same ray, about (3464.8, 3464.8).
    const double diagonal = std::sqrt(0.5);
    ASSERT_EQ(edited.startAt(ZyGePoint3d(6000 * diagonal, 6000 * diagonal, 0)), Hosk::eOk);
    ZyGePoint3d origin;
    ZyGeVector3d xAxis, yAxis, zAxis;
    edited.editFrame(0, origin, xAxis, yAxis, zAxis);
    expectPoint(origin, ZyGePoint3d(4900 * diagonal, 4900 * diagonal, 0), "origin");
    // Its x away from the centre, towards smaller offsets, its y up, its z along the travel.
    expectVector(xAxis, ZyGeVector3d(diagonal, diagonal, 0), "x");
    expectVector(yAxis, ZyGeVector3d::kZAxis, "y");
    // The arc runs anticlockwise, so the travel at 45 degrees points to smaller x and larger y.
    expectVector(zAxis, ZyGeVector3d(-diagonal, diagonal, 0), "z");
}

TEST(KalSweepProfileEditor, SweepsWithoutACopyableDefinitionGetNoComponent)
{
    SweptWall edited;
    // A second sweep whose definition is gone.
    const ZyDbObjectId gone = addProfile(edited.scene, L"Gone");
    edited.addSweep(0, gone);
    // Erased only after the sweep was given it, which leaves the sweep holding the id of an erased
    // definition.
    edited.scene.edit<KalDbProfileDef>(gone,
                                       [](KalDbProfileDef& definition) { EXPECT_EQ(definition.erase(), Hosk::eOk); });
    ASSERT_EQ(edited.startAt(ZyGePoint3d(2000, 0, 0)), Hosk::eOk);
    ASSERT_EQ(edited.componentCount(), 1);
    // The start passed this sweep by: it still refers to the erased definition and not to a
    // temporary copy.
    EXPECT_EQ(edited.sweepProfile(1), gone);
    ASSERT_EQ(edited.discard(), Hosk::eOk);

    // A wall without sweeps starts with nothing to edit; an entity that is no wall does not start.
    KalEditedWall plain;
    ASSERT_EQ(plain.start<KalDbWallSweepModifierProfileEditor>(), Hosk::eOk);
    EXPECT_EQ(plain.scene.read<KalDbInplaceEditor>(plain.editorId)->inplaceEditorImp()->inplaceEditorComponentCount(),
              0);
    // Ends the empty edit, so that the last check, that nothing is in edit mode, speaks about the
    // refused start alone.
    ASSERT_EQ(plain.save(), Hosk::eOk);
    // Counted before the stand-alone profile entity is made. That entity accounts for the one
    // object more at the end, so the refused start has left nothing of its own behind.
    const int objects = plain.liveObjects();
    ZyDbObjectId notAWall;
    ASSERT_EQ(KalEditInPlaceProfile::convertGeProfileToEditInPlaceProfile(rectangle(1, 1), plain.scene.database(),
                                                                          ZyGeMatrix3d::kIdentity, notAWall),
              Hosk::eOk);
    const Hosk::ErrorStatus status = plain.command([&] {
        std::unique_ptr<KalDbInplaceEditor> editor = std::make_unique<KalDbWallSweepModifierProfileEditor>();
        return KalInplaceEditor::start(editor, notAWall, plain.editorId);
    });
    EXPECT_EQ(status, Hosk::eInvalidInput);
    EXPECT_EQ(plain.liveObjects(), objects + 1);
    EXPECT_TRUE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(plain.scene.database()).isNull());
}

} // namespace
