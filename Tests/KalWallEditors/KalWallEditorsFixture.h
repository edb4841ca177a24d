// What the tests of the wall's in-place editors share: the wall of the checks, (0, 0) to (5000, 0), 3000 high,
// of one component 200 wide about the baseline, its volume, and the commands that a user runs.
#pragma once

#include "../App/QuintorModule.h"
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "InPlaceEdit/KalDbInplaceEditor.h"
#include "InPlaceEdit/KalInplaceEditor.h"

#include "Moldex/Body.h"
#include "ZyDbDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Builds a scene holding one wall style and one wall that uses it, then drives an in-place edit of
// that wall through start, save and discard. Each of these runs inside its own undo step, so a
// test can undo and redo them one at a time. The wall and editor ids are kept as members and go
// through scene.current before the editor calls use them. start comes first, because editEntity
// looks up the editor by the id that start receives.
struct KalEditedWall {
    static constexpr double kLength = 5000.0;
    static constexpr double kHeight = 3000.0;
    static constexpr double kWidth = 200.0;

    KalEditedWall()
    {
        EXPECT_EQ(QuintorModule::loaded(), Hosk::eOk);
        style = scene.addWith<KalDbWallStyle>([](KalDbWallStyle& wallStyle) {
            // Empties the style first, so the component added below is its only one. A failed
            // removal returns from the lambda, which keeps the loop from running forever.
            while (wallStyle.numComponents() > 0) {
                ASSERT_EQ(wallStyle.removeComponentAt(0), Hosk::eOk);
            }
            auto component = std::make_unique<KalWallStyleComp>();
            // The offset is the component's lower edge: -200 / 2 = -100, so with its width of 200
            // it spans y = -100 to 100.
            component->position()->setEdgeOffset(-kWidth / 2.0);
            component->position()->setWidth(kWidth);
            ASSERT_EQ(wallStyle.addComponent(component), Hosk::eOk);
        });
        wall = scene.addWith<KalDbWall>([&](KalDbWall& edited) {
            EXPECT_EQ(edited.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(kLength, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(edited.wallImp()->setStyleId(style), Hosk::eOk);
            EXPECT_EQ(edited.setBaseHeight(kHeight), Hosk::eOk);
        });
    }

    // One command, as the user runs it.
    template <class Command>
    Hosk::ErrorStatus command(Command run)
    {
        // The step is closed whatever status run returns, but not if run throws.
        scene.database()->beginUndoStep();
        const Hosk::ErrorStatus status = run();
        scene.database()->endUndoStep();
        return status;
    }

    template <class Editor>
    Hosk::ErrorStatus start()
    {
        return command([&] {
            std::unique_ptr<KalDbInplaceEditor> editor = std::make_unique<Editor>();
            return KalInplaceEditor::start(editor, scene.current(wall), editorId);
        });
    }
    Hosk::ErrorStatus save()
    {
        return command([&] { return KalInplaceEditor::save(scene.database()); });
    }
    Hosk::ErrorStatus discard()
    {
        return command([&] { return KalInplaceEditor::discard(scene.database()); });
    }

    // The sum of the component bodies' volumes.
    double volume()
    {
        double total = 0.0;
        scene.edit<KalDbWall>(wall, [&](KalDbWall& edited) {
            // Modifiers and openings both count in the result. Computing the bodies can leave a
            // cache in the drawing, so call this before taking a liveObjects count to compare
            // against.
            KalWallBodySwitches switches;
            switches.applyBodyModifiers = true;
            switches.cutOpenings = true;
            std::vector<std::unique_ptr<Moldex::Body>> bodies;
            EXPECT_EQ(edited.wallImp()->getComponentBodies(bodies, switches), Hosk::eOk);
            for (const auto& body : bodies) {
                // A null body adds nothing to the sum.
                total += body != nullptr ? body->volume() : 0.0;
            }
        });
        return total;
    }

    // The objects of the drawing that are not erased.
    int liveObjects() const { return scene.liveObjectCount(); }

    // The edit entity of the editor's component at the index.
    ZyDbObjectId editEntity(int index = 0) const
    {
        ZyDbObjectPointer<KalDbInplaceEditor> editor(scene.current(editorId), ZyDb::kForRead);
        EXPECT_EQ(editor.openStatus(), Hosk::eOk);
        const KalInplaceEditorComponent* component =
            editor ? editor->inplaceEditorImp()->getInplaceEditorComponentAt(index) : nullptr;
        // A missing component yields the null id without failing the test, whereas an editor that
        // cannot be opened also records a failure above.
        return component != nullptr ? component->inplaceEditEntityId() : ZyDbObjectId::kNull;
    }

    KalScene scene;
    ZyDbObjectId style;
    ZyDbObjectId wall;
    // Handed to KalInplaceEditor::start, which sets it.
    ZyDbObjectId editorId;
};
