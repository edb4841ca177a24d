// The body modifier editor, played by a test: start on a wall with body modifiers, which leave the wall and show
// as mass elements; move or erase those, then save or discard. A discard leaves the wall and the drawing as
// they were; a save can be undone and survives reopening.
#include "KalWallEditorsFixture.h"

#include "KalWallCustomGeometry/KalWallCustomGeometryBody.h"
#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"
#include "KalWallEditors/KalWallBodyModifierEditor.h"
#include "KalWallEditors/KalWallBodyModifierEditorComponent.h"

#include "KalWallPlan/KalWallPlanSection.h"

#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "MassElements/KalDbMassElem.h"
#include "Profiles/KalGeProfile.h"

#include "Display/KalDispRepMgr.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDrawEntity.h"
#include "ZyDbLine.h"
#include "ZyGeMatrix3d.h"
#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"

#include <numbers>

namespace {

constexpr double kTolerance = 1e-6;
constexpr double kVolumeTolerance = 1e-3;
// The plain wall: 5000 long, 200 wide and 3000 high.
constexpr double kPlainVolume = KalEditedWall::kLength * KalEditedWall::kWidth * KalEditedWall::kHeight;
// An addition on the wall's left face, x 2000..3000, y 100..200, z 1000..1500.
constexpr double kAddedVolume = 1000.0 * 100.0 * 500.0;
// A cut through the whole wall, x 500..1000, z 0..1000.
constexpr double kCutVolume = 500.0 * 200.0 * 1000.0;
constexpr double kModifiedVolume = kPlainVolume + kAddedVolume - kCutVolume;

Moldex::Body addedBox()
{
    return Moldex::Body::box({2000.0, 100.0, 1000.0}, {1000.0, 100.0, 500.0});
}

Moldex::Body cutBox()
{
    return Moldex::Body::box({500.0, -100.0, 0.0}, {500.0, 200.0, 1000.0});
}

struct BodyModifiedWall : KalEditedWall {
    // The wall with the addition, then the cut.
    BodyModifiedWall()
    {
        addBody(addedBox(), KalWallCustomGeometry::kAdditive);
        addBody(cutBox(), KalWallCustomGeometry::kSubtractive);
    }

    std::uint16_t componentId() { return scene.read<KalDbWallStyle>(style)->getComponentAt(0)->id(); }

    // A body modifier of the first component; without a body it holds no solid at all.
    void addBody(const Moldex::Body* body, KalWallCustomGeometry::OperationType operation)
    {
        const std::uint16_t component = componentId();
        scene.edit<KalDbWall>(wall, [&](KalDbWall& edited) {
            auto record = std::make_unique<KalWallCustomGeometryBody>();
            record->setComponentId(component);
            record->setOperationType(operation);
            if (body != nullptr) {
                ASSERT_EQ(record->setBody(*body, true), Hosk::eOk);
            }
            std::unique_ptr<KalWallCustomGeometry> added = std::move(record);
            ASSERT_EQ(edited.addCustomGeometryComponent(added), Hosk::eOk);
        });
    }
    void addBody(const Moldex::Body& body, KalWallCustomGeometry::OperationType operation)
    {
        addBody(&body, operation);
    }

    Hosk::ErrorStatus startEditor() { return start<KalDbWallBodyModifierEditor>(); }

    int recordCount() { return scene.read<KalDbWall>(wall)->customGeometryCount(); }

    const KalWallCustomGeometryBody* record(int index)
    {
        return KalWallCustomGeometryBody::cast(scene.read<KalDbWall>(wall)->getCustomGeometryComponent(index));
    }

    // The solid of the wall's body modifier at the index, in the wall's coordinates.
    Moldex::Interval3d storedBox(int index, double& volume)
    {
        Moldex::Body body;
        const KalWallCustomGeometryBody* found = record(index);
        EXPECT_NE(found, nullptr);
        if (found != nullptr) {
            EXPECT_EQ(found->getBody(body), Hosk::eOk);
        }
        volume = body.volume();
        return body.interval();
    }

    int componentCount()
    {
        return scene.read<KalDbInplaceEditor>(editorId)->inplaceEditorImp()->inplaceEditorComponentCount();
    }

    const KalWallBodyModifierEditorComponent* component(int index)
    {
        const auto editor = scene.read<KalDbInplaceEditor>(editorId);
        return KalWallBodyModifierEditorComponent::cast(editor->inplaceEditorImp()->getInplaceEditorComponentAt(index));
    }

    // The solid of the modifier that the component keeps, in the wall's coordinates.
    Moldex::Interval3d keptBox(int index)
    {
        Moldex::Body body;
        EXPECT_EQ(component(index)->oldWallCustomGeometryBody()->getBody(body), Hosk::eOk);
        return body.interval();
    }

    // The solid of the component's mass element, where it stands in the drawing.
    Moldex::Interval3d shownBox(int index)
    {
        Moldex::Body body;
        EXPECT_EQ(scene.read<KalDbMassElem>(editEntity(index))->getBody(body), Hosk::eOk);
        return body.interval();
    }

    void moveShown(int index, const ZyGeVector3d& offset)
    {
        scene.edit<KalDbMassElem>(editEntity(index), [&](KalDbMassElem& element) {
            EXPECT_EQ(element.transformBy(ZyGeMatrix3d::translation(offset)), Hosk::eOk);
        });
    }

    void eraseShown(int index)
    {
        scene.edit<KalDbMassElem>(editEntity(index),
                                  [](KalDbMassElem& element) { EXPECT_EQ(element.erase(), Hosk::eOk); });
    }

    bool editing() { return !KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(scene.database()).isNull(); }

    // The area of the wall's plan at the elevation, every component summed.
    double planArea(double elevation)
    {
        double total = 0.0;
        scene.edit<KalDbWall>(wall, [&](KalDbWall& edited) {
            KalWallPlanSection section;
            EXPECT_EQ(edited.getWallPlanView(section, elevation, elevation, KalWallPlanSwitches(), nullptr), Hosk::eOk);
            for (int index = 0; index < section.componentProfileCount(); ++index) {
                int component = -1;
                if (const KalGeProfile* profile = section.getProfileAt(index, component)) {
                    total += profile->area();
                }
            }
        });
        return total;
    }
};

void expectBox(const Moldex::Interval3d& actual, const ZyGePoint3d& lower, const ZyGePoint3d& upper, const char* what)
{
    EXPECT_NEAR(actual.lower.x, lower.x, kTolerance) << what;
    EXPECT_NEAR(actual.lower.y, lower.y, kTolerance) << what;
    EXPECT_NEAR(actual.lower.z, lower.z, kTolerance) << what;
    EXPECT_NEAR(actual.upper.x, upper.x, kTolerance) << what;
    EXPECT_NEAR(actual.upper.y, upper.y, kTolerance) << what;
    EXPECT_NEAR(actual.upper.z, upper.z, kTolerance) << what;
}

} // namespace

TEST(KalBodyModifierEditor, OnATurnedWallAMovedMassElementMovesItsModifierAlongTheWall)
{
    BodyModifiedWall edited;
    // A quarter turn about the origin: the wall runs up world Y, its left face towards world -X.
    edited.scene.edit<KalDbWall>(edited.wall, [](KalDbWall& wall) {
        EXPECT_EQ(wall.transformBy(ZyGeMatrix3d::rotation(std::numbers::pi / 2.0, ZyGeVector3d::kZAxis)), Hosk::eOk);
    });
    EXPECT_NEAR(edited.volume(), kModifiedVolume, kVolumeTolerance);
    const int objects = edited.liveObjects();

    ASSERT_EQ(edited.startEditor(), Hosk::eOk);
    ASSERT_EQ(edited.componentCount(), 2);
    // The modifiers left the wall for the components, in their order.
    EXPECT_EQ(edited.recordCount(), 0);
    EXPECT_NEAR(edited.volume(), kPlainVolume, kVolumeTolerance);
    EXPECT_EQ(edited.component(0)->oldWallCustomGeometryBody()->operationType(), KalWallCustomGeometry::kAdditive);
    EXPECT_EQ(edited.component(1)->oldWallCustomGeometryBody()->operationType(), KalWallCustomGeometry::kSubtractive);
    // Each shows as a mass element where the wall stands: the addition at world x -200..-100, y 2000..3000.
    expectBox(edited.shownBox(0), {-200, 2000, 1000}, {-100, 3000, 1500}, "shown addition");
    expectBox(edited.shownBox(1), {-100, 500, 0}, {100, 1000, 1000}, "shown cut");

    // 100 along the wall, which is world Y now.
    edited.moveShown(0, ZyGeVector3d(0, 100, 0));
    ASSERT_EQ(edited.save(), Hosk::eOk);
    const auto checkSaved = [&] {
        EXPECT_FALSE(edited.editing());
        ASSERT_EQ(edited.recordCount(), 2);
        double volume = 0.0;
        expectBox(edited.storedBox(0, volume), {2100, 100, 1000}, {3100, 200, 1500}, "moved addition");
        EXPECT_NEAR(volume, kAddedVolume, kVolumeTolerance);
        expectBox(edited.storedBox(1, volume), {500, -100, 0}, {1000, 100, 1000}, "cut");
        EXPECT_EQ(edited.record(0)->operationType(), KalWallCustomGeometry::kAdditive);
        EXPECT_EQ(edited.record(1)->operationType(), KalWallCustomGeometry::kSubtractive);
        EXPECT_EQ(edited.record(0)->componentId(), edited.componentId());
        EXPECT_NEAR(edited.volume(), kModifiedVolume, kVolumeTolerance);
    };
    checkSaved();
    // The mass elements and the editor are gone again.
    EXPECT_EQ(edited.liveObjects(), objects);
    edited.scene.saveAndReopen();
    checkSaved();
}

// The user edits the modifiers by the mass elements, so these show where the modifiers stand in the views that
// show solids: here the two boxes, seen from the front above and from straight ahead.
TEST(KalBodyModifierEditor, TheMassElementsShowInTheModelAndElevationViews)
{
    BodyModifiedWall edited;
    ASSERT_EQ(KalDispRepMgr::instance().ensureDrawingRecords(edited.scene.database()), Hosk::eOk);
    ASSERT_EQ(edited.startEditor(), Hosk::eOk);
    for (const ZyGeVector3d& view : {ZyGeVector3d(-1, -1, 1), ZyGeVector3d(0, -1, 0)}) {
        ZyGiRecordingSink drawn;
        static_cast<void>(edited.scene.database()->currentViewport().setViewDirection(view));
        {
            ZyGiDrawContext context(drawn, edited.scene.database()->currentViewport());
            zydbDrawBlockContents(edited.scene.database()->modelSpaceId(), context);
        }
        // The box that each mass element's faces span, in the order of the components.
        std::vector<Moldex::Interval3d> boxes;
        for (const ZyGiRecord& record : drawn.records()) {
            const auto* shell = std::get_if<ZyGiShell>(&record.shape);
            if (shell == nullptr || record.properties.entity.className != "KalDbMassElem") {
                continue;
            }
            Moldex::Interval3d box;
            for (const ZyGePoint3d& vertex : shell->vertices) {
                box += Moldex::Point3d{vertex.x, vertex.y, vertex.z};
            }
            boxes.push_back(box);
        }
        ASSERT_EQ(boxes.size(), 2U);
        expectBox(boxes[0], {2000, 100, 1000}, {3000, 200, 1500}, "addition");
        expectBox(boxes[1], {500, -100, 0}, {1000, 100, 1000}, "cut");
    }
}

TEST(KalBodyModifierEditor, UndoTakesBackTheSaveTheMoveAndTheStart)
{
    BodyModifiedWall edited;
    ASSERT_EQ(edited.startEditor(), Hosk::eOk);
    edited.moveShown(0, ZyGeVector3d(100, 0, 0));
    ASSERT_EQ(edited.save(), Hosk::eOk);
    double volume = 0.0;
    expectBox(edited.storedBox(0, volume), {2100, 100, 1000}, {3100, 200, 1500}, "saved");

    edited.scene.undo();
    EXPECT_TRUE(edited.editing());
    EXPECT_EQ(edited.recordCount(), 0);
    expectBox(edited.shownBox(0), {2100, 100, 1000}, {3100, 200, 1500}, "moved");
    edited.scene.undo();
    expectBox(edited.shownBox(0), {2000, 100, 1000}, {3000, 200, 1500}, "as started");
    edited.scene.undo();
    EXPECT_FALSE(edited.editing());
    ASSERT_EQ(edited.recordCount(), 2);
    expectBox(edited.storedBox(0, volume), {2000, 100, 1000}, {3000, 200, 1500}, "before the start");
    EXPECT_NEAR(edited.volume(), kModifiedVolume, kVolumeTolerance);
}

TEST(KalBodyModifierEditor, ADiscardPutsBackEveryModifierAsItWasAlsoAfterReopeningAndErasing)
{
    BodyModifiedWall edited;
    EXPECT_NEAR(edited.volume(), kModifiedVolume, kVolumeTolerance);
    // In plan the cut takes 500 x 200 out at 500, the addition adds 1000 x 100 at 1250.
    const double planArea = KalEditedWall::kLength * KalEditedWall::kWidth;
    EXPECT_NEAR(edited.planArea(500.0), planArea - 500.0 * 200.0, kTolerance);
    EXPECT_NEAR(edited.planArea(1250.0), planArea + 1000.0 * 100.0, kTolerance);
    const int objects = edited.liveObjects();
    ASSERT_EQ(edited.startEditor(), Hosk::eOk);
    edited.moveShown(0, ZyGeVector3d(500, 0, 0));
    // Reopened in the middle of the edit, the components still hold the modifiers as they were.
    edited.scene.saveAndReopen();
    ASSERT_EQ(edited.componentCount(), 2);
    expectBox(edited.keptBox(1), {500, -100, 0}, {1000, 100, 1000}, "kept cut");
    edited.eraseShown(1);
    EXPECT_FALSE(edited.component(1)->isActiveComponent());
    EXPECT_FALSE(edited.component(1)->considerAfterErasingInPlaceEditEntity());
    ASSERT_EQ(edited.discard(), Hosk::eOk);
    EXPECT_FALSE(edited.editing());
    ASSERT_EQ(edited.recordCount(), 2);
    double volume = 0.0;
    expectBox(edited.storedBox(0, volume), {2000, 100, 1000}, {3000, 200, 1500}, "addition");
    expectBox(edited.storedBox(1, volume), {500, -100, 0}, {1000, 100, 1000}, "cut");
    EXPECT_EQ(edited.record(1)->operationType(), KalWallCustomGeometry::kSubtractive);
    EXPECT_NEAR(edited.volume(), kModifiedVolume, kVolumeTolerance);
    EXPECT_NEAR(edited.planArea(500.0), planArea - 500.0 * 200.0, kTolerance);
    EXPECT_NEAR(edited.planArea(1250.0), planArea + 1000.0 * 100.0, kTolerance);
    EXPECT_EQ(edited.liveObjects(), objects);
}

TEST(KalBodyModifierEditor, AnErasedMassElementTakesItsModifierOffTheWallOnSave)
{
    BodyModifiedWall edited;
    ASSERT_EQ(edited.startEditor(), Hosk::eOk);
    edited.eraseShown(1);
    EXPECT_EQ(
        edited.scene.read<KalDbInplaceEditor>(edited.editorId)->inplaceEditorImp()->activeInplaceEditorComponentCount(),
        1);
    ASSERT_EQ(edited.save(), Hosk::eOk);
    ASSERT_EQ(edited.recordCount(), 1);
    EXPECT_EQ(edited.record(0)->operationType(), KalWallCustomGeometry::kAdditive);
    EXPECT_NEAR(edited.volume(), kPlainVolume + kAddedVolume, kVolumeTolerance);
}

TEST(KalBodyModifierEditor, SweepsStayOnTheWallAndTheSavedModifiersFollowThem)
{
    BodyModifiedWall edited;
    const std::uint16_t component = edited.componentId();
    // A sweep between the two modifiers; it needs no definition to stand in the wall's list.
    edited.scene.edit<KalDbWall>(edited.wall, [&](KalDbWall& wall) {
        auto sweep = std::make_unique<KalWallCustomGeometrySweep>();
        sweep->setComponentId(component);
        std::unique_ptr<KalWallCustomGeometry> added = std::move(sweep);
        ASSERT_EQ(wall.addCustomGeometryComponent(added), Hosk::eOk);
        std::unique_ptr<KalWallCustomGeometry> moved;
        // The cut goes last again, behind the sweep.
        auto* cut = KalWallCustomGeometryBody::cast(wall.getCustomGeometryComponent(1));
        ASSERT_NE(cut, nullptr);
        moved = std::make_unique<KalWallCustomGeometryBody>(*cut);
        ASSERT_EQ(wall.removeCustomGeometryComponentAt(1), Hosk::eOk);
        ASSERT_EQ(wall.addCustomGeometryComponent(moved), Hosk::eOk);
    });
    ASSERT_EQ(edited.recordCount(), 3);
    ASSERT_EQ(edited.startEditor(), Hosk::eOk);
    EXPECT_EQ(edited.componentCount(), 2);
    ASSERT_EQ(edited.recordCount(), 1);
    EXPECT_NE(
        KalWallCustomGeometrySweep::cast(edited.scene.read<KalDbWall>(edited.wall)->getCustomGeometryComponent(0)),
        nullptr);
    ASSERT_EQ(edited.save(), Hosk::eOk);
    ASSERT_EQ(edited.recordCount(), 3);
    EXPECT_NE(
        KalWallCustomGeometrySweep::cast(edited.scene.read<KalDbWall>(edited.wall)->getCustomGeometryComponent(0)),
        nullptr);
    EXPECT_EQ(edited.record(1)->operationType(), KalWallCustomGeometry::kAdditive);
    EXPECT_EQ(edited.record(2)->operationType(), KalWallCustomGeometry::kSubtractive);
}

TEST(KalBodyModifierEditor, AModifierWithoutASolidIsShownByNothingAndKeptBySave)
{
    // A record that holds no solid (as an older drawing's record without facets reads) has no mass element to
    // show; saving puts it back instead of dropping it.
    BodyModifiedWall edited;
    edited.addBody(nullptr, KalWallCustomGeometry::kAdditiveCutByOpenings);
    ASSERT_EQ(edited.recordCount(), 3);
    ASSERT_EQ(edited.startEditor(), Hosk::eOk);
    ASSERT_EQ(edited.componentCount(), 3);
    EXPECT_TRUE(edited.editEntity(2).isNull());
    ASSERT_EQ(edited.save(), Hosk::eOk);
    ASSERT_EQ(edited.recordCount(), 3);
    EXPECT_EQ(edited.record(2)->operationType(), KalWallCustomGeometry::kAdditiveCutByOpenings);
    EXPECT_EQ(edited.record(2)->massElement(), nullptr);
}

TEST(KalBodyModifierEditor, AModifierWhoseEditEntityDoesNotOpenAsAMassElementIsKeptBySave)
{
    BodyModifiedWall edited;
    ASSERT_EQ(edited.startEditor(), Hosk::eOk);
    // The cut's component points at an entity that is no mass element.
    const ZyDbObjectId line = edited.scene.add<ZyDbLine>();
    edited.scene.edit<KalDbInplaceEditor>(edited.editorId, [&](KalDbInplaceEditor& editor) {
        editor.inplaceEditorImp()->getInplaceEditorComponentAt(1)->setInplaceEditEntityId(line);
    });
    ASSERT_EQ(edited.save(), Hosk::eOk);
    ASSERT_EQ(edited.recordCount(), 2);
    double volume = 0.0;
    expectBox(edited.storedBox(1, volume), {500, -100, 0}, {1000, 100, 1000}, "kept cut");
    EXPECT_EQ(edited.record(1)->operationType(), KalWallCustomGeometry::kSubtractive);
    EXPECT_NEAR(edited.volume(), kModifiedVolume, kVolumeTolerance);
}

TEST(KalBodyModifierEditor, TurningAndScalingAreRefusedWhileTheEditRuns)
{
    BodyModifiedWall edited;
    EXPECT_FALSE(KalInplaceEditor::isCommandRefused(edited.scene.database(), KalRmCString(L"ROTATE")));
    ASSERT_EQ(edited.startEditor(), Hosk::eOk);
    const struct {
        const wchar_t* command;
        bool refused;
    } rows[] = {{L"ROTATE", true},  {L"SCALE", true}, {L"GRIP_ROTATE", true}, {L"GRIP_SCALE", true},
                {L"rotate", false}, {L"MOVE", false}, {L"STRETCH", false}};
    for (const auto& row : rows) {
        EXPECT_EQ(KalInplaceEditor::isCommandRefused(edited.scene.database(), KalRmCString(row.command)), row.refused)
            << static_cast<int>(&row - rows);
    }
}

TEST(KalBodyModifierEditor, AnEntityThatIsNoWallDoesNotStart)
{
    BodyModifiedWall edited;
    const ZyDbObjectId element = edited.scene.addWith<KalDbMassElem>([](KalDbMassElem&) {});
    const int objects = edited.liveObjects();
    const Hosk::ErrorStatus status = edited.command([&] {
        std::unique_ptr<KalDbInplaceEditor> editor = std::make_unique<KalDbWallBodyModifierEditor>();
        return KalInplaceEditor::start(editor, element, edited.editorId);
    });
    EXPECT_EQ(status, Hosk::eInvalidInput);
    EXPECT_FALSE(edited.editing());
    EXPECT_EQ(edited.recordCount(), 2);
    EXPECT_EQ(edited.liveObjects(), objects);
}
