// The plan modifier editor, played by a test: start on a wall with plan modifiers, reshape a component's
// outline, see the wall follow, then save, save as a new modifier style, or discard. A discard leaves the
// wall, its styles and the drawing as they were; a save can be undone and survives reopening.
#include "KalModifiedWallFixture.h"

#include "KalWallEditors/KalWallModifierEditor.h"
#include "KalWallEditors/KalWallModifierEditorComponent.h"
#include "KalWallEditors/KalWallModifierEditorParams.h"
#include "KalWallEditors/KalWallModifierEditorSubComponent.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

constexpr double kTolerance = 1e-6;
constexpr double kWallArea = KalEditedWall::kLength * KalEditedWall::kWidth;
// The modifier of the checks, 500 by 150 on face 1 from x = 1000, over the elevations 500 to 2000; the editor
// cuts the wall in the middle of that range.
constexpr double kModifierArea = 500.0 * 150.0;
constexpr double kEditElevation = 1250.0;
constexpr double kCut = 1000.0;
// A box 200 wide and 100 deep, out of the face.
constexpr std::array<ZyGePoint2d, 4> kBox = {ZyGePoint2d(0, 0), ZyGePoint2d(0, -100), ZyGePoint2d(200, -100),
                                             ZyGePoint2d(200, 0)};

// The edit profile's outline with every vertex on the line y = from moved to y = to.
KalGeProfile movedAcross(const KalGeProfile& profile, double from, double to)
{
    KalGeProfile moved(profile);
    KalGeRing* ring = moved.ringAt(0);
    for (int index = 0; index < ring->count(); ++index) {
        KalGeSegment2d* segment = ring->segmentAt(index);
        const ZyGePoint2d start = segment->startPoint();
        const ZyGePoint2d end = segment->endPoint();
        if (std::fabs(start.y - from) <= kTolerance) {
            EXPECT_EQ(segment->setStartPoint(ZyGePoint2d(start.x, to)), Hosk::eOk);
        }
        if (std::fabs(end.y - from) <= kTolerance) {
            EXPECT_EQ(segment->setEndPoint(ZyGePoint2d(end.x, to)), Hosk::eOk);
        }
    }
    return moved;
}

struct ModifierEdit : KalModifiedWall {
    Hosk::ErrorStatus start() { return KalEditedWall::start<KalDbWallModifierEditor>(); }

    // The user drags the outline's vertices on y = from to y = to.
    void drag(int component, double from, double to)
    {
        const KalGeProfile shown = *scene.read<KalDbEditInPlaceProfile>(editEntity(component))->baseProfilePtr();
        const KalGeProfile moved = movedAcross(shown, from, to);
        scene.edit<KalDbEditInPlaceProfile>(editEntity(component),
                                            [&](KalDbEditInPlaceProfile& edit) { edit.setBaseProfile(moved); });
    }

    const KalWallModifierEditorComponent* component(int index)
    {
        const auto editor = scene.read<KalDbInplaceEditor>(editorId);
        return KalWallModifierEditorComponent::cast(editor->inplaceEditorImp()->getInplaceEditorComponentAt(index));
    }
    int componentCount()
    {
        return scene.read<KalDbInplaceEditor>(editorId)->inplaceEditorImp()->inplaceEditorComponentCount();
    }
    const KalWallModifierEditorSubComponent* subComponent(int componentIndex, int index = 0)
    {
        return component(componentIndex)->getInplaceEditorSubComponentAt(index);
    }

    const KalWallModifier* wallModifier(int index = 0) { return scene.read<KalDbWall>(wall)->getWallModifierAt(index); }
    ZyDbObjectId modifierStyle(int index = 0) { return wallModifier(index)->modifierStyleId(); }
    std::wstring styleName(ZyDbObjectId id) { return scene.read<KalDbWallModStyle>(id)->getName(); }
    const KalGePolyline2d* definition(ZyDbObjectId id) { return scene.read<KalDbWallModStyle>(id)->componentModDef(); }
    int styleCount() { return static_cast<int>(KalDictWallModStyle(scene.database()).getRecordList().size()); }
    bool editing() { return !KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(scene.database()).isNull(); }

    // A style of the box outline, which modifiers at the placements use at its actual size, added to the wall in
    // that order.
    ZyDbObjectId addActualSizeModifiers(std::initializer_list<KalModifierPlacement> placements)
    {
        const ZyDbObjectId box = scene.addWith<KalDbWallModStyle>([](KalDbWallModStyle& style) {
            auto profile = std::make_unique<KalGePolyline2d>();
            ZyGePoint2dArray points;
            for (const ZyGePoint2d& point : kBox) {
                points.append(point);
            }
            ASSERT_EQ(profile->addSegmentsFrom(points), Hosk::eOk);
            ASSERT_EQ(style.setComponentModDef(profile), Hosk::eOk);
        });
        for (const KalModifierPlacement& placement : placements) {
            std::unique_ptr<KalWallModifier> made = modifier(placement, box);
            made->setUseActualSize(true);
            scene.edit<KalDbWall>(wall, [&](KalDbWall& edited) { ASSERT_EQ(edited.addWallModifier(made), Hosk::eOk); });
        }
        return box;
    }

    // The first modifier of the first component takes the outline through the vertices, as a caller of the
    // editor asks it; whether it was taken.
    bool replaceOutline(const std::vector<ZyGePoint2d>& vertices)
    {
        KalGePolyline2d polyline;
        ZyGePoint2dArray points;
        for (const ZyGePoint2d& point : vertices) {
            points.append(point);
        }
        EXPECT_EQ(polyline.addSegmentsFrom(points), Hosk::eOk);
        bool taken = false;
        scene.edit<KalDbWallModifierEditor>(
            editorId, [&](KalDbWallModifierEditor& editor) { taken = editor.replaceModifierPolyline(0, 0, polyline); });
        return taken;
    }
};

bool isTemporary(const std::wstring& name)
{
    return name.rfind(KalInplaceEditorUtils::kTemporaryPrefix, 0) == 0;
}

} // namespace

TEST(KalWallModifierEditor, TheWallFollowsTheReshapedOutlineAndTheSaveKeepsIt)
{
    ModifierEdit edited;
    edited.addModifier({});
    const ZyDbObjectId standard = edited.standardStyle();
    const int objects = edited.liveObjects();
    const int styles = edited.styleCount();
    EXPECT_NEAR(edited.planArea(kCut), kWallArea + kModifierArea, kTolerance);

    ASSERT_EQ(edited.start(), Hosk::eOk);
    ASSERT_EQ(edited.componentCount(), 1);
    EXPECT_EQ(edited.component(0)->inplaceEditorSubComponentCount(), 1);
    EXPECT_NEAR(edited.component(0)->editPlaneHeight(), kEditElevation, kTolerance);
    {
        // The outline stands in the wall's plane raised to the editing elevation.
        ZyGeMatrix3d ecs;
        edited.scene.read<KalDbEditInPlaceProfile>(edited.editEntity())->getEcs(ecs);
        EXPECT_NEAR(ecs.translation().z, kEditElevation, kTolerance);
        EXPECT_NEAR(edited.scene.read<KalDbEditInPlaceProfile>(edited.editEntity())->baseProfilePtr()->area(),
                    kWallArea + kModifierArea, kTolerance);
    }
    // The modifier shows a temporary copy of its style, scaled to its size and used at that size: the plan is
    // as it was.
    const ZyDbObjectId temporary = edited.modifierStyle();
    EXPECT_TRUE(isTemporary(edited.styleName(temporary)));
    EXPECT_TRUE(edited.wallModifier()->useActualSize());
    EXPECT_TRUE(edited.subComponent(0)->isScaled());
    expectVertices(edited.definition(temporary), {{0, 0}, {0, -150}, {500, -150}, {500, 0}});
    EXPECT_NEAR(edited.planArea(kCut), kWallArea + kModifierArea, kTolerance);

    // 50 deeper: the wall follows at once, the standard style waits for the save.
    edited.drag(0, -250.0, -300.0);
    EXPECT_NEAR(edited.planArea(kCut), kWallArea + 500.0 * 200.0, kTolerance);
    expectVertices(edited.definition(temporary), {{0, 0}, {0, -200}, {500, -200}, {500, 0}});
    expectVertices(edited.definition(standard), {{0, 0}, {0, -1}, {1, -1}, {1, 0}});

    ASSERT_EQ(edited.save(), Hosk::eOk);
    const auto checkSaved = [&] {
        EXPECT_FALSE(edited.editing());
        // A scaled modifier takes its shape into a style of its own: others of the standard style keep theirs.
        const ZyDbObjectId saved = edited.modifierStyle();
        EXPECT_NE(saved, edited.scene.current(standard));
        EXPECT_FALSE(isTemporary(edited.styleName(saved)));
        expectVertices(edited.definition(saved), {{0, 0}, {0, -200}, {500, -200}, {500, 0}});
        expectVertices(edited.definition(edited.scene.current(standard)), {{0, 0}, {0, -1}, {1, -1}, {1, 0}});
        EXPECT_NEAR(edited.planArea(kCut), kWallArea + 500.0 * 200.0, kTolerance);
        EXPECT_EQ(edited.styleCount(), styles + 1);
    };
    checkSaved();
    EXPECT_EQ(edited.liveObjects(), objects + 1);

    // Undone command by command: the save, the drag, the start; and done again.
    edited.scene.undo();
    EXPECT_TRUE(edited.editing());
    EXPECT_NEAR(edited.planArea(kCut), kWallArea + 500.0 * 200.0, kTolerance);
    edited.scene.undo();
    EXPECT_NEAR(edited.planArea(kCut), kWallArea + kModifierArea, kTolerance);
    edited.scene.undo();
    EXPECT_FALSE(edited.editing());
    EXPECT_EQ(edited.modifierStyle(), standard);
    EXPECT_FALSE(edited.wallModifier()->useActualSize());
    EXPECT_NEAR(edited.planArea(kCut), kWallArea + kModifierArea, kTolerance);
    EXPECT_EQ(edited.styleCount(), styles);
    EXPECT_EQ(edited.liveObjects(), objects);
    for (int step = 0; step < 3; ++step) {
        edited.scene.redo();
    }
    checkSaved();

    edited.scene.saveAndReopen();
    checkSaved();
}

TEST(KalWallModifierEditor, ADiscardLeavesTheWallItsStylesAndTheDrawingAsTheyWere)
{
    ModifierEdit edited;
    edited.addModifier({});
    edited.addModifier({.distance = 3000.0});
    // The bodies first: the drawing keeps the cache that they leave.
    const double volume = edited.volume();
    const int objects = edited.liveObjects();
    const int styles = edited.styleCount();
    ASSERT_EQ(edited.start(), Hosk::eOk);
    // Both modifiers lie on one component at one elevation: one outline, two sub-components, and two scaled
    // copies of the one style.
    ASSERT_EQ(edited.componentCount(), 1);
    ASSERT_EQ(edited.component(0)->inplaceEditorSubComponentCount(), 2);
    EXPECT_NE(edited.modifierStyle(0), edited.modifierStyle(1));
    EXPECT_EQ(edited.styleCount(), styles + 2);
    edited.drag(0, -250.0, -300.0);
    EXPECT_NEAR(edited.planArea(kCut), kWallArea + 2.0 * 500.0 * 200.0, kTolerance);
    // The edit survives a save in its middle.
    edited.scene.saveAndReopen();
    ASSERT_EQ(edited.discard(), Hosk::eOk);

    EXPECT_FALSE(edited.editing());
    EXPECT_NEAR(edited.planArea(kCut), kWallArea + 2.0 * kModifierArea, kTolerance);
    ASSERT_EQ(edited.modifierCount(), 2);
    for (int index = 0; index < 2; ++index) {
        EXPECT_EQ(edited.modifierStyle(index), edited.standardStyle());
        EXPECT_FALSE(edited.wallModifier(index)->useActualSize());
        EXPECT_DOUBLE_EQ(edited.wallModifier(index)->depth(), 150.0);
    }
    EXPECT_NEAR(edited.wallModifier(1)->xPosition()->distance(), 3000.0, kTolerance);
    EXPECT_EQ(edited.styleCount(), styles);
    EXPECT_EQ(edited.liveObjects(), objects);
    EXPECT_NEAR(edited.volume(), volume, 1e-3);
}

TEST(KalWallModifierEditor, SaveAsNewPutsTheShapeIntoTheChosenStyleAndTheEditGoesOn)
{
    ModifierEdit edited;
    edited.addModifier({});
    const ZyDbObjectId standard = edited.standardStyle();
    ASSERT_EQ(edited.start(), Hosk::eOk);
    edited.drag(0, -250.0, -300.0);
    const ZyDbObjectId firstTemporary = edited.modifierStyle();

    // The user names a new style and saves the modifier into it.
    ZyDbObjectId chosen;
    ASSERT_EQ(edited.command([&] {
        KalDictWallModStyle dictionary(edited.scene.database());
        return KalInplaceEditorUtils::createNewDictEntryFromOldDictEntry(standard, dictionary, chosen);
    }),
              Hosk::eOk);
    KalWallModifierEditorParams request;
    request.setTargetStyleId(chosen);
    request.setEditedStyleId(firstTemporary);
    request.setWallModifierIndex(0);
    ASSERT_EQ(edited.command([&] { return KalInplaceEditor::saveAsNew(edited.scene.database(), 0, &request); }),
              Hosk::eOk);
    expectVertices(edited.definition(chosen), {{0, 0}, {0, -200}, {500, -200}, {500, 0}});
    // The edit goes on in a fresh temporary copy of the chosen style.
    const ZyDbObjectId secondTemporary = edited.modifierStyle();
    EXPECT_NE(secondTemporary, firstTemporary);
    EXPECT_TRUE(isTemporary(edited.styleName(secondTemporary)));
    EXPECT_EQ(edited.subComponent(0)->userDefinedWallModifierStyleId(), chosen);
    std::vector<ZyDbObjectId> temporaries;
    edited.subComponent(0)->getTemporaryStyleIds(temporaries);
    EXPECT_EQ(temporaries, (std::vector<ZyDbObjectId>{secondTemporary, firstTemporary}));

    edited.drag(0, -300.0, -350.0);
    EXPECT_NEAR(edited.planArea(kCut), kWallArea + 500.0 * 250.0, kTolerance);
    ASSERT_EQ(edited.save(), Hosk::eOk);
    EXPECT_EQ(edited.modifierStyle(), chosen);
    expectVertices(edited.definition(chosen), {{0, 0}, {0, -250}, {500, -250}, {500, 0}});
    expectVertices(edited.definition(standard), {{0, 0}, {0, -1}, {1, -1}, {1, 0}});
    for (const ZyDbObjectId id : {firstTemporary, secondTemporary}) {
        ZyDbObjectPointer<ZyDbObject> gone(id, ZyDb::kForRead, true);
        EXPECT_TRUE(gone.openStatus() != Hosk::eOk || gone->isErased());
    }
}

TEST(KalWallModifierEditor, ADiscardAfterASaveAsTakesOutOnlyTheEditedModifier)
{
    ModifierEdit edited;
    edited.addModifier({});
    const ZyDbObjectId standard = edited.standardStyle();
    ASSERT_EQ(edited.start(), Hosk::eOk);
    edited.drag(0, -250.0, -300.0);
    ZyDbObjectId chosen;
    ASSERT_EQ(edited.command([&] {
        KalDictWallModStyle dictionary(edited.scene.database());
        return KalInplaceEditorUtils::createNewDictEntryFromOldDictEntry(standard, dictionary, chosen);
    }),
              Hosk::eOk);
    KalWallModifierEditorParams request;
    request.setTargetStyleId(chosen);
    request.setEditedStyleId(edited.modifierStyle());
    request.setWallModifierIndex(0);
    ASSERT_EQ(edited.command([&] { return KalInplaceEditor::saveAsNew(edited.scene.database(), 0, &request); }),
              Hosk::eOk);
    // Meanwhile the user adds a modifier of the chosen style nearer the wall's start, which the wall puts first.
    edited.addModifier({.distance = 200.0}, chosen);
    ASSERT_EQ(edited.modifierStyle(0), chosen);

    ASSERT_EQ(edited.discard(), Hosk::eOk);
    ASSERT_EQ(edited.scene.read<KalDbWall>(edited.wall)->wallModifierCount(), 2);
    EXPECT_EQ(edited.modifierStyle(0), chosen);
    EXPECT_NEAR(edited.wallModifier(0)->xPosition()->distance(), 200.0, kTolerance);
    EXPECT_EQ(edited.modifierStyle(1), standard);
    EXPECT_NEAR(edited.wallModifier(1)->xPosition()->distance(), 1000.0, kTolerance);
}

TEST(KalWallModifierEditor, ModifiersOfTwoComponentsKeepTheirOutlinesAndOnlyTheReshapedOneChanges)
{
    ModifierEdit edited;
    edited.addComponentOnTheLeft(100.0);
    // A modifier only 500 wide and 1 deep, of the unit square: scaled in its width alone.
    edited.addModifier({.depth = 1.0});
    edited.addModifier({.distance = 3000.0, .face = KalWallModifier::kLeftFace, .component = 1});
    // Component 0 with its strip of 500 by 1; component 1, 100 wide, with its box of 500 by 150.
    const double before = kWallArea + 500.0 + 500000.0 + kModifierArea;
    EXPECT_NEAR(edited.planArea(kCut), before, kTolerance);
    ASSERT_EQ(edited.start(), Hosk::eOk);
    ASSERT_EQ(edited.componentCount(), 2);
    EXPECT_NEAR(edited.planArea(kCut), before, kTolerance);
    expectVertices(edited.definition(edited.modifierStyle(0)), {{0, 0}, {0, -1}, {500, -1}, {500, 0}});

    // The box on the left face of component 1, from y = 200 out to 350, goes out to 400.
    edited.drag(1, 350.0, 400.0);
    ASSERT_EQ(edited.save(), Hosk::eOk);
    EXPECT_NEAR(edited.planArea(kCut), before + 500.0 * 50.0, kTolerance);
    expectVertices(edited.definition(edited.modifierStyle(0)), {{0, 0}, {0, -1}, {500, -1}, {500, 0}});
    expectVertices(edited.definition(edited.modifierStyle(1)), {{0, 0}, {0, -200}, {500, -200}, {500, 0}});
    expectVertices(edited.definition(edited.standardStyle()), {{0, 0}, {0, -1}, {1, -1}, {1, 0}});
}

TEST(KalWallModifierEditor, ModifiersAtElevationsApartGetComponentsAtEachAndActualSizeSharesACopy)
{
    ModifierEdit edited;
    // The box style used at its actual size by two modifiers low down and one high up.
    const ZyDbObjectId box = edited.addActualSizeModifiers({{.distance = 500.0, .bottom = 0.0, .top = 1000.0},
                                                            {.distance = 1500.0, .bottom = 0.0, .top = 1000.0},
                                                            {.distance = 3000.0, .bottom = 2000.0, .top = 2500.0}});
    ASSERT_EQ(edited.start(), Hosk::eOk);
    ASSERT_EQ(edited.componentCount(), 2);
    EXPECT_NEAR(edited.component(0)->editPlaneHeight(), 500.0, kTolerance);
    EXPECT_NEAR(edited.component(1)->editPlaneHeight(), 2250.0, kTolerance);
    EXPECT_EQ(edited.component(0)->inplaceEditorSubComponentCount(), 2);
    EXPECT_EQ(edited.component(1)->inplaceEditorSubComponentCount(), 1);
    // One temporary copy of the style for all three.
    EXPECT_EQ(edited.modifierStyle(0), edited.modifierStyle(1));
    EXPECT_EQ(edited.modifierStyle(0), edited.modifierStyle(2));
    EXPECT_FALSE(edited.subComponent(0)->isScaled());

    // Reshaping the low outline shows in the high one too, which shares the copy.
    edited.drag(0, -200.0, -250.0);
    const KalGeProfile* high = edited.scene.read<KalDbEditInPlaceProfile>(edited.editEntity(1))->baseProfilePtr();
    EXPECT_NEAR(high->area(), kWallArea + 200.0 * 150.0, kTolerance);
    ASSERT_EQ(edited.discard(), Hosk::eOk);
    EXPECT_EQ(edited.modifierStyle(2), box);
    expectVertices(edited.definition(box), {{0, 0}, {0, -100}, {200, -100}, {200, 0}});
}

TEST(KalWallModifierEditor, ErasingTheOutlineTakesItsModifiersOutUntilADiscard)
{
    ModifierEdit edited;
    edited.addModifier({});
    ASSERT_EQ(edited.start(), Hosk::eOk);
    edited.scene.edit<KalDbEditInPlaceProfile>(
        edited.editEntity(), [](KalDbEditInPlaceProfile& edit) { ASSERT_EQ(edit.erase(), Hosk::eOk); });
    EXPECT_EQ(edited.modifierCount(), 0);
    EXPECT_FALSE(edited.component(0)->isActiveComponent());
    ASSERT_EQ(edited.discard(), Hosk::eOk);
    ASSERT_EQ(edited.modifierCount(), 1);
    EXPECT_EQ(edited.modifierStyle(), edited.standardStyle());
    EXPECT_NEAR(edited.planArea(kCut), kWallArea + kModifierArea, kTolerance);
}

TEST(KalWallModifierEditor, AReplacedOutlineIsTakenOnlyWhenTheComponentStaysSound)
{
    ModifierEdit edited;
    edited.addModifier({});
    ASSERT_EQ(edited.start(), Hosk::eOk);
    const auto replace = [&](const std::vector<ZyGePoint2d>& vertices) { return edited.replaceOutline(vertices); };
    EXPECT_TRUE(replace({{0, 0}, {0, -100}, {500, -100}, {500, 0}}));
    EXPECT_NEAR(edited.planArea(kCut), kWallArea + 500.0 * 100.0, kTolerance);
    EXPECT_NEAR(edited.scene.read<KalDbEditInPlaceProfile>(edited.editEntity())->baseProfilePtr()->area(),
                kWallArea + 500.0 * 100.0, kTolerance);
    // Into the wall and out through its other face: the modifier would cut its component in two.
    EXPECT_FALSE(replace({{0, 0}, {0, 400}, {500, 400}, {500, 0}}));
    expectVertices(edited.definition(edited.modifierStyle()), {{0, 0}, {0, -100}, {500, -100}, {500, 0}});
    EXPECT_NEAR(edited.planArea(kCut), kWallArea + 500.0 * 100.0, kTolerance);
}

// A sub-component whose final save fails, standing in for one whose style could not take the shape.
class RefusingSubComponent : public KalWallModifierEditorSubComponent {
public:
    static constexpr Hosk::ErrorStatus kRefusal = Hosk::eNotApplicable;
    Hosk::ErrorStatus saveFinalInplaceEditingData(KalInplaceEditingParams* /*params*/) override { return kRefusal; }
};

// A save asked for one modifier answers for that modifier: its failure is not hidden behind the success of
// the sub-components saved after it.
TEST(KalWallModifierEditor, ASaveForOneModifierAnswersWithThatModifiersStatus)
{
    ModifierEdit edited;
    edited.addModifier({});
    edited.addModifier({.distance = 3000.0});
    ASSERT_EQ(edited.start(), Hosk::eOk);
    ASSERT_EQ(edited.componentCount(), 1);
    ASSERT_EQ(edited.component(0)->inplaceEditorSubComponentCount(), 2);
    edited.scene.edit<KalDbWallModifierEditor>(edited.editorId, [&](KalDbWallModifierEditor& editor) {
        auto* component =
            KalWallModifierEditorComponent::cast(editor.wallModifierEditorImp()->getInplaceEditorComponentAt(0));
        ASSERT_NE(component, nullptr);
        auto refusing = std::make_unique<RefusingSubComponent>();
        ASSERT_EQ(refusing->copyFrom(component->getInplaceEditorSubComponentAt(0)), Hosk::eOk);
        std::unique_ptr<KalWallModifierEditorSubComponent> replacement = std::move(refusing);
        static_cast<void>(component->removeInplaceEditorSubComponentAt(0));
        ASSERT_EQ(component->insertInplaceEditorSubComponentAt(0, replacement), Hosk::eOk);
    });
    KalWallModifierEditorParams request;
    request.setWallModifierIndex(0);
    edited.scene.database()->beginUndoStep();
    EXPECT_EQ(KalInplaceEditor::save(edited.scene.database(), &request), RefusingSubComponent::kRefusal);
    edited.scene.database()->endUndoStep();
}

TEST(KalWallModifierEditor, AWallWithoutModifiersRefusesTheStartAndKeepsNothingOfIt)
{
    ModifierEdit edited;
    const int objects = edited.liveObjects();
    EXPECT_EQ(edited.start(), Hosk::eInvalidInput);
    EXPECT_FALSE(edited.editing());
    EXPECT_EQ(edited.liveObjects(), objects);
}

// A style shared at actual size by modifiers of two components of different widths: a notch that is sound in
// the wider one, low down, would cut through the narrower one high up. The outline shown and the style stay.
TEST(KalWallModifierEditor, AShapeThatWouldBreakAnotherComponentHigherUpIsRefusedAndTheOutlineShownStays)
{
    ModifierEdit edited;
    edited.addComponentOnTheLeft(100.0);
    static_cast<void>(edited.addActualSizeModifiers(
        {{.distance = 1000.0, .bottom = 0.0, .top = 1000.0},
         {.distance = 3000.0, .bottom = 2000.0, .top = 2500.0, .face = KalWallModifier::kLeftFace, .component = 1}}));
    const std::vector<ZyGePoint2d> bump(kBox.begin(), kBox.end());
    ASSERT_EQ(edited.start(), Hosk::eOk);
    ASSERT_EQ(edited.componentCount(), 2);
    ASSERT_EQ(edited.modifierStyle(0), edited.modifierStyle(1));
    const auto shownArea = [&] {
        return edited.scene.read<KalDbEditInPlaceProfile>(edited.editEntity(0))->baseProfilePtr()->area();
    };
    // Component 0 with its bump low down, component 1 (100 wide) with its bump high up.
    const double lowArea = kWallArea + 200.0 * 100.0;
    const double highArea = kWallArea + KalEditedWall::kLength * 100.0 + 200.0 * 100.0;
    EXPECT_NEAR(shownArea(), lowArea, kTolerance);
    const auto replace = [&](double depth) {
        return edited.replaceOutline({{0, 0}, {0, depth}, {200, depth}, {200, 0}});
    };
    // 150 into the walls: through component 1 at 2250.
    EXPECT_FALSE(replace(150.0));
    expectVertices(edited.definition(edited.modifierStyle(0)), bump);
    EXPECT_NEAR(shownArea(), lowArea, kTolerance);
    EXPECT_NEAR(edited.planArea(2250.0), highArea, kTolerance);
    edited.scene.edit<KalDbWall>(edited.wall, [](KalDbWall& wall) {
        EXPECT_TRUE(KalWallModifierUtils::validComponentProfiles(&wall, std::vector<double>{500.0, 2250.0}));
    });
    // 50 into them is sound in both, and taken at both elevations.
    EXPECT_TRUE(replace(50.0));
    EXPECT_NEAR(shownArea(), kWallArea - 200.0 * 50.0, kTolerance);
    EXPECT_NEAR(edited.planArea(2250.0), kWallArea + KalEditedWall::kLength * 100.0 - 200.0 * 50.0, kTolerance);
}
