// The in-place editing framework, played by a test that stands for the user: start an edit of a shape, change
// the edit profile and see the shape follow, then save, discard or erase the profile; undo, reopening and a
// failed start. The shape takes its outline from a profile definition, which the editor copies while it runs.
#include "KalScene.h"
#include "KalTestEditor.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditor.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"

#include "Profiles/KalDbProfileDef.h"
#include "Profiles/KalGeProfile.h"

#include "ZyDbDatabase.h"
#include "ZyGeMatrix3d.h"

#include <gtest/gtest.h>

namespace {

// Areas and coordinates come out of floating-point arithmetic and are compared within this slack;
// ids, counts and statuses are compared exactly.
constexpr double kTolerance = 1e-9;

// The point passed is the middle of a box with one corner at the origin: for 10 by 5 it is (5,
// 2.5).
KalGeProfile rectangle(double width, double height)
{
    KalGeProfile profile;
    profile.createRectangle(width, height, 0.0, ZyGePoint2d(width / 2.0, height / 2.0));
    return profile;
}

// The objects of the drawing that are not erased.
int liveObjects(const KalScene& scene)
{
    return scene.liveObjectCount();
}

// A scene with one shape and its 10 by 5 definition, and the steps a user takes on them. The ids
// are kept as they were before any reopening, so code that hands them on directly maps them
// through scene.current() first.
struct EditedShape {
    EditedShape()
    {
        // The definition has to exist before the shape, which is given its id below.
        definition = scene.addWith<KalDbProfileDef>(
            [](KalDbProfileDef& profileDef) { profileDef.setProfile(rectangle(10.0, 5.0)); });
        shape = scene.addWith<KalDbTestShape>([&](KalDbTestShape& entity) {
            ZyGeMatrix3d ecs;
            ecs.setToTranslation(ZyGeVector3d(100.0, 0.0, 0.0));
            EXPECT_EQ(entity.setEcs(ecs), Hosk::eOk);
            entity.setShapeId(definition);
        });
        // Counted after both objects are added, so a finished edit must come back to exactly this
        // number: the editor, the edit profile and the temporary copy have to be gone.
        objectsBefore = liveObjects(scene);
    }

    // Runs one command.
    template <class Command>
    Hosk::ErrorStatus command(Command run)
    {
        // Everything run() does falls into one undo step, so a single scene.undo() takes the whole
        // command back.
        scene.database()->beginUndoStep();
        const Hosk::ErrorStatus status = run();
        scene.database()->endUndoStep();
        return status;
    }

    Hosk::ErrorStatus start()
    {
        return command([&] {
            // The pointer is declared with the base type because start() takes it by reference.
            // After a refused start the caller still owns the editor.
            std::unique_ptr<KalDbInplaceEditor> editor = std::make_unique<KalDbTestEditor>();
            return KalInplaceEditor::start(editor, scene.current(shape), editorId);
        });
    }

    const KalTestEditorComponent* component() const
    {
        // Index 0 is enough, since KalImpTestEditor appends a single component. The result is null
        // when the editor cannot be opened.
        ZyDbObjectPointer<KalDbInplaceEditor> editor(scene.current(editorId), ZyDb::kForRead);
        return editor.openStatus() == Hosk::eOk
                   ? KalTestEditorComponent::cast(editor->inplaceEditorImp()->getInplaceEditorComponentAt(0))
                   : nullptr;
    }

    // Call this only while an edit runs, because the component is used without a null check.
    ZyDbObjectId editEntity() const { return component()->inplaceEditEntityId(); }

    // The user drags the edit profile to the given size.
    void reshape(double width, double height)
    {
        // Only the edit profile is written here. The temporary definition follows by itself,
        // through the message the shape receives and the component's
        // saveInplaceEditingDataDuringEditing().
        scene.edit<KalDbEditInPlaceProfile>(
            editEntity(), [&](KalDbEditInPlaceProfile& profile) { profile.setBaseProfile(rectangle(width, height)); });
    }

    // Gives the width only for profiles of height 5, which all tests here use: an area of 100
    // gives 100 / 5 = 20.
    double widthOf(ZyDbObjectId definitionId) const
    {
        const auto profileDef = scene.read<KalDbProfileDef>(definitionId);
        return profileDef->profile().area() / 5.0;
    }

    ZyDbObjectId shapeDefinition() const { return scene.read<KalDbTestShape>(shape)->shapeId(); }

    // Declared first so that it exists before the constructor body fills it and outlives the other
    // members.
    KalScene scene;
    ZyDbObjectId definition;
    ZyDbObjectId shape;
    // Filled by start(); it stays null when the start fails.
    ZyDbObjectId editorId;
    int objectsBefore = 0;
};

TEST(KalInplaceEditor, ShapeFollowsTheEditAndTheSaveWritesTheDefinition)
{
    EditedShape edited;
    ASSERT_EQ(edited.start(), Hosk::eOk);
    ASSERT_FALSE(edited.editorId.isNull());
    // The running editor can be found from the database and from the edited shape, and both ways
    // must give the same id.
    EXPECT_EQ(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()), edited.editorId);
    EXPECT_EQ(KalInplaceEditor::editorOf(edited.shape), edited.editorId);

    // The shape shows a temporary copy, and the edit profile lies where the shape does.
    const ZyDbObjectId temporary = edited.component()->newShapeId();
    EXPECT_EQ(edited.shapeDefinition(), temporary);
    EXPECT_NE(temporary, edited.definition);
    {
        const auto profile = edited.scene.read<KalDbEditInPlaceProfile>(edited.editEntity());
        // 50 is the 10 by 5 area of the untouched copy, and 100 is the translation given to the
        // shape's coordinate system in the constructor.
        EXPECT_NEAR(profile->baseProfilePtr()->area(), 50.0, kTolerance);
        EXPECT_NEAR(profile->location().x, 100.0, kTolerance);
    }

    // The counter is static and keeps its value between tests, so it is cleared right before the
    // one change that is to be counted.
    KalDbTestShape::changesTaken() = 0;
    edited.reshape(20.0, 5.0);
    EXPECT_EQ(KalDbTestShape::changesTaken(), 1);
    // Until the save, the new width lives in the copy alone: 20 there, still 10 in the definition.
    EXPECT_NEAR(edited.widthOf(temporary), 20.0, kTolerance);
    EXPECT_NEAR(edited.widthOf(edited.definition), 10.0, kTolerance);

    ASSERT_EQ(edited.command([&] { return KalInplaceEditor::save(edited.scene.database()); }), Hosk::eOk);
    EXPECT_EQ(edited.shapeDefinition(), edited.definition);
    EXPECT_NEAR(edited.widthOf(edited.definition), 20.0, kTolerance);
    EXPECT_TRUE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()).isNull());
    EXPECT_EQ(liveObjects(edited.scene), edited.objectsBefore);

    // The save survives reopening.
    edited.scene.saveAndReopen();
    EXPECT_NEAR(edited.widthOf(edited.definition), 20.0, kTolerance);
    // Reopening gives the objects new ids, so the stored id is mapped before it is compared with
    // the one the shape holds now.
    EXPECT_EQ(edited.shapeDefinition(), edited.scene.current(edited.definition));
}

// Start, reshape and save are three undo steps, so three undos walk back through them in reverse
// order.
TEST(KalInplaceEditor, UndoTakesBackTheSaveTheChangeAndTheStart)
{
    EditedShape edited;
    ASSERT_EQ(edited.start(), Hosk::eOk);
    // Kept now, because after the save there is no running editor to ask for it.
    const ZyDbObjectId temporary = edited.component()->newShapeId();
    edited.reshape(20.0, 5.0);
    ASSERT_EQ(edited.command([&] { return KalInplaceEditor::save(edited.scene.database()); }), Hosk::eOk);

    // Takes back the save alone: the editor is registered again, the shape shows the copy again,
    // and the copy still has the reshaped width of 20.
    edited.scene.undo();
    EXPECT_EQ(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()), edited.editorId);
    EXPECT_EQ(edited.shapeDefinition(), temporary);
    EXPECT_NEAR(edited.widthOf(edited.definition), 10.0, kTolerance);
    EXPECT_NEAR(edited.widthOf(temporary), 20.0, kTolerance);
    // Takes back the reshape, so the copy returns to 50 / 5 = 10 while the edit goes on.
    edited.scene.undo();
    EXPECT_NEAR(edited.widthOf(temporary), 10.0, kTolerance);
    edited.scene.undo();
    EXPECT_TRUE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()).isNull());
    EXPECT_EQ(edited.shapeDefinition(), edited.definition);
    EXPECT_EQ(liveObjects(edited.scene), edited.objectsBefore);
}

TEST(KalInplaceEditor, DiscardPutsEverythingBack)
{
    EditedShape edited;
    ASSERT_EQ(edited.start(), Hosk::eOk);
    edited.reshape(20.0, 5.0);
    ASSERT_EQ(edited.command([&] { return KalInplaceEditor::discard(edited.scene.database()); }), Hosk::eOk);
    EXPECT_EQ(edited.shapeDefinition(), edited.definition);
    EXPECT_NEAR(edited.widthOf(edited.definition), 10.0, kTolerance);
    EXPECT_TRUE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()).isNull());
    EXPECT_EQ(liveObjects(edited.scene), edited.objectsBefore);
    // With no edit running, a further discard or save reports a missing key instead of passing as
    // a success.
    EXPECT_EQ(KalInplaceEditor::discard(edited.scene.database()), Hosk::eKeyNotFound);
    EXPECT_EQ(KalInplaceEditor::save(edited.scene.database()), Hosk::eKeyNotFound);
}

TEST(KalInplaceEditor, AFailedStartLeavesTheDrawingAsItWas)
{
    EditedShape edited;
    // The switch is static, so it is cleared straight after the start. The check between is an
    // EXPECT, which lets the clearing run even when the comparison fails.
    KalTestEditorComponent::failSetUp() = true;
    EXPECT_EQ(edited.start(), Hosk::eGeometryFailed);
    KalTestEditorComponent::failSetUp() = false;
    EXPECT_TRUE(edited.editorId.isNull());
    EXPECT_TRUE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()).isNull());
    // The set-up had already pointed the shape at its copy when it failed, so this holds only if
    // the start rolled that back.
    EXPECT_EQ(edited.shapeDefinition(), edited.definition);
    EXPECT_EQ(liveObjects(edited.scene), edited.objectsBefore);
    // A start on nothing changes nothing either.
    std::unique_ptr<KalDbInplaceEditor> editor = std::make_unique<KalDbTestEditor>();
    ZyDbObjectId editorId;
    EXPECT_EQ(KalInplaceEditor::start(editor, ZyDbObjectId::kNull, editorId), Hosk::eNullObjectId);
    EXPECT_NE(editor, nullptr);
}

TEST(KalInplaceEditor, ASecondStartIsRefusedAndHarmless)
{
    EditedShape edited;
    ASSERT_EQ(edited.start(), Hosk::eOk);
    // Counted during the edit and not taken from objectsBefore, since the running edit has added
    // objects of its own.
    const int objects = liveObjects(edited.scene);
    std::unique_ptr<KalDbInplaceEditor> second = std::make_unique<KalDbTestEditor>();
    ZyDbObjectId secondId;
    EXPECT_EQ(KalInplaceEditor::start(second, edited.shape, secondId), Hosk::eAlreadyExists);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(liveObjects(edited.scene), objects);
    EXPECT_EQ(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()), edited.editorId);
    // KalImpTestEditor refuses ROTATE by name and lets other commands through.
    EXPECT_TRUE(KalInplaceEditor::isCommandRefused(edited.scene.database(), L"ROTATE"));
    EXPECT_FALSE(KalInplaceEditor::isCommandRefused(edited.scene.database(), L"MOVE"));
}

TEST(KalInplaceEditor, AnErasedEditProfileMakesItsComponentInactive)
{
    EditedShape edited;
    ASSERT_EQ(edited.start(), Hosk::eOk);
    edited.reshape(20.0, 5.0);
    edited.scene.edit<KalDbEditInPlaceProfile>(
        edited.editEntity(), [](KalDbEditInPlaceProfile& profile) { EXPECT_EQ(profile.erase(), Hosk::eOk); });
    EXPECT_FALSE(edited.component()->isActiveComponent());
    // The shape is put back as soon as the profile is erased, before any save or discard.
    EXPECT_EQ(edited.shapeDefinition(), edited.definition);
    // An inactive component saves nothing.
    ASSERT_EQ(edited.command([&] { return KalInplaceEditor::save(edited.scene.database()); }), Hosk::eOk);
    // The copy had reached 20, yet the definition keeps 10, although the save itself succeeds.
    EXPECT_NEAR(edited.widthOf(edited.definition), 10.0, kTolerance);
    EXPECT_EQ(liveObjects(edited.scene), edited.objectsBefore);
}

TEST(KalInplaceEditor, AnEditGoesOnAfterReopening)
{
    EditedShape edited;
    ASSERT_EQ(edited.start(), Hosk::eOk);
    edited.scene.saveAndReopen();
    ASSERT_EQ(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()),
              edited.scene.current(edited.editorId));
    // Works only if the component's two definition ids and its edit entity were filed and read
    // back with the drawing.
    edited.reshape(30.0, 5.0);
    EXPECT_NEAR(edited.widthOf(edited.component()->newShapeId()), 30.0, kTolerance);
    ASSERT_EQ(edited.command([&] { return KalInplaceEditor::save(edited.scene.database()); }), Hosk::eOk);
    EXPECT_NEAR(edited.widthOf(edited.definition), 30.0, kTolerance);
    EXPECT_EQ(liveObjects(edited.scene), edited.objectsBefore);
}

} // namespace
