// The endcap editor, played by a test that stands for the user: start an edit at a wall's end, reshape the
// component's outline, see the temporary style follow, then save or discard; undo and reopening after a save.
#include "KalEndcapEditor/KalDbWallEndcapEditor.h"
#include "KalEndcapEditor/KalWallEndcapEditorComponent.h"
#include "KalEndcapEditor/KalWallEndcapEditorParams.h"

#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalWallElev.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditor.h"
#include "Profiles/KalGePolyline2d.h"

#include "KalEndcapRings.h"
#include "KalPolylineThrough.h"

#include "ZyDbDatabase.h"
#include "ZyDbPolyline.h"

#include <gtest/gtest.h>

namespace {

// The wall runs along x from 0 to 5000 and is 3000 high. With the 200 width that the helpers give
// it, its plan without caps covers 5000 * 200 = 1,000,000, the base figure from which the expected
// areas below are built.
constexpr double kWallLength = 5000.0;
constexpr double kWallHeight = 3000.0;
// The default elevation for cutting the plan and for editing. It lies at half height, inside the
// full-height components, so the plan measured by planArea is taken in the plane where startEdit
// places the edit.
constexpr double kCut = 1500.0;

// Components of the wall's style: their bottom and top elevations above the wall's location.
ZyDbObjectId wallOf(KalScene& scene, const std::vector<std::pair<double, double>>& components)
{
    // The standard endcap style becomes the style's default for wall ends, so both ends of the
    // wall resolve to the same endcap style. Tests that save without parameters depend on this:
    // writing that one style changes the start as well as the end.
    const ZyDbObjectId standardEndcaps = KalDictEndcapStyle::getStandardEndcapStyle(scene.database());
    const ZyDbObjectId style = scene.addWith<KalDbWallStyle>([&](KalDbWallStyle& wallStyle) {
        ASSERT_EQ(wallStyle.setDefaultWallEndcapStyle(standardEndcaps), Hosk::eOk);
        // A new style may already hold components. They are removed from the front until none is
        // left, so component indices in the tests match the order of the list passed in.
        while (wallStyle.numComponents() > 0) {
            ASSERT_EQ(wallStyle.removeComponentAt(0), Hosk::eOk);
        }
        for (const auto& [bottom, top] : components) {
            auto component = std::make_unique<KalWallStyleComp>();
            // The edge offset of -100 and the width of 200 centre the component on the wall's
            // line, so in plan it covers y -100 to 100. The drawn polylines and expected outlines
            // below use these two face positions.
            component->position()->setEdgeOffset(-100.0);
            component->position()->setWidth(200.0);
            // Both elevations are set by one loop: each pair holds a pointer to the component's
            // own elevation object, so the writes land in the component and not in a copy, beside
            // the height it should get.
            for (auto [elevation, offset] : {std::pair{&component->position()->bottomElevation(), bottom},
                                             std::pair{&component->position()->topElevation(), top}}) {
                ASSERT_EQ(elevation->setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
                elevation->setElevationOffset(offset);
            }
            // An ASSERT that fails in this lambda leaves the lambda alone, not wallOf. The failure
            // is recorded, and the helper still goes on to make the wall and return its id.
            ASSERT_EQ(wallStyle.addComponent(component), Hosk::eOk);
        }
    });
    return scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        // The wall starts at the origin and runs along +x, so plan coordinates can be read
        // directly: x is the distance along the wall, y = -100 its right face and y = 100 its left
        // face.
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(kWallLength, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
        EXPECT_EQ(wall.setBaseHeight(kWallHeight), Hosk::eOk);
    });
}

// A wall whose two full-height components, 100 wide each, lie side by side: the first on the wall's right, the
// second on its left.
ZyDbObjectId sideBySideWall(KalScene& scene)
{
    const ZyDbObjectId standardEndcaps = KalDictEndcapStyle::getStandardEndcapStyle(scene.database());
    const ZyDbObjectId style = scene.addWith<KalDbWallStyle>([&](KalDbWallStyle& wallStyle) {
        ASSERT_EQ(wallStyle.setDefaultWallEndcapStyle(standardEndcaps), Hosk::eOk);
        while (wallStyle.numComponents() > 0) {
            ASSERT_EQ(wallStyle.removeComponentAt(0), Hosk::eOk);
        }
        // The edge offsets of -100 and 0 with a width of 100 give the bands y -100 to 0 and y 0 to
        // 100. They meet at y = 0 without overlapping, and the component on the right gets index
        // 0.
        for (const double edge : {-100.0, 0.0}) {
            auto component = std::make_unique<KalWallStyleComp>();
            component->position()->setEdgeOffset(edge);
            component->position()->setWidth(100.0);
            // Both components get the same bottom and top, 0 and 3000, so one horizontal cut meets
            // both of them and an endcap of one can reach into the other at any height.
            for (auto [elevation, offset] : {std::pair{&component->position()->bottomElevation(), 0.0},
                                             std::pair{&component->position()->topElevation(), kWallHeight}}) {
                ASSERT_EQ(elevation->setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
                elevation->setElevationOffset(offset);
            }
            ASSERT_EQ(wallStyle.addComponent(component), Hosk::eOk);
        }
    });
    return scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(kWallLength, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
        EXPECT_EQ(wall.setBaseHeight(kWallHeight), Hosk::eOk);
    });
}

ZyDbObjectId simpleWall(KalScene& scene)
{
    // One component over the full height, with index 0, gives the 1,000,000 plan area that most
    // expectations start from.
    return wallOf(scene, {{0.0, kWallHeight}});
}

// The area of the wall's plan at the elevation.
double planArea(KalScene& scene, ZyDbObjectId wallId, double elevation = kCut)
{
    // The total stays 0 if the plan view cannot be made, because the ASSERT below leaves the
    // lambda early. The caller's area comparison then fails too, besides the recorded error.
    double area = 0.0;
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
        KalWallPlanSection section;
        KalWallPlanSwitches switches;
        // Endcaps are switched on because the tests detect a cap by the area it adds: a tab 50
        // deep and 100 wide at one end raises 1,000,000 to 1,005,000.
        switches.displayEndcaps = true;
        ASSERT_EQ(wall.getWallPlanView(section, elevation, elevation, switches, nullptr), Hosk::eOk);
        for (int index = 0; index < section.componentProfileCount(); ++index) {
            int component = -1;
            // The component index is an output that this sum has no use for. A null profile is
            // skipped, so the result is the total over the profiles that exist, whichever
            // component they belong to.
            if (const KalGeProfile* profile = section.getProfileAt(index, component)) {
                area += profile->area();
            }
        }
    });
    return area;
}

ZyDbObjectId startEdit(KalScene& scene, ZyDbObjectId wallId, KalEndcapLocations::EndcapLocation location,
                       double elevation = kCut)
{
    auto editor = std::make_unique<KalDbWallEndcapEditor>();
    editor->setEndcapLocation(location);
    editor->setCutElevation(elevation);
    // Both indices are named so that the helper serves walls of one component and of two. For a
    // wall with a single component, index 1 simply matches nothing.
    editor->setVisibleComponent({0, 1});
    // The start call takes a reference to a pointer to the base class, which a pointer to the
    // derived editor cannot bind to. Ownership is therefore moved into a base pointer first.
    std::unique_ptr<KalDbInplaceEditor> owned = std::move(editor);
    ZyDbObjectId editorId;
    // The start gets an undo step of its own. A later save opens another, so undoing once after a
    // save goes back to the running edit and not to the wall before it.
    scene.database()->beginUndoStep();
    EXPECT_EQ(KalInplaceEditor::start(owned, scene.current(wallId), editorId), Hosk::eOk);
    scene.database()->endUndoStep();
    // The id is still null if the start did not set it, which is why callers check it with isNull
    // before they open the editor.
    return editorId;
}

int wallOverrides(KalScene& scene, ZyDbObjectId wallId)
{
    // The tests compare this count with the one taken before the edit. It rises by one while an
    // end without an override of its own shows the temporary style, and stays equal where an
    // existing override is pointed at that style.
    return scene.read<KalDbWall>(wallId)->wallStyleOverrideCount();
}

// Returns the outline held by the edit entity at a position in the editor, not at a wall component
// index. The pointer belongs to the entity that is opened into the last parameter, so the caller
// must keep that object alive as long as it uses the profile. A position without a component gives
// null and leaves the parameter untouched.
const KalGeProfile* editProfile(KalScene& scene, ZyDbObjectId editorId, int position,
                                std::unique_ptr<KalScene::Opened<KalDbEditInPlaceProfile>>& entity)
{
    const auto editor = scene.read<KalDbWallEndcapEditor>(editorId);
    const KalWallEndcapEditorComponent* component = editor->wallEndcapEditorImp()->endcapComponentAt(position);
    if (component == nullptr) {
        return nullptr;
    }
    entity = std::make_unique<KalScene::Opened<KalDbEditInPlaceProfile>>(component->inplaceEditEntityId());
    return entity->object()->baseProfilePtr();
}

} // namespace

// Follows one edit from start to reopening: a tab merged at the end must appear in the edit
// outline, in the temporary style and, after the save, in the edited style. Area and cap points
// are checked at each stage because they come from different objects, which the editor has to keep
// in step.
TEST(WallEndcapEditor, MergingAtTheWallsEndReshapesTheTemporaryCap)
{
    KalScene scene;
    const ZyDbObjectId wallId = simpleWall(scene);
    ASSERT_NEAR(planArea(scene, wallId), kWallLength * 200.0, 1e-6);
    const int overridesBefore = wallOverrides(scene, wallId);
    const ZyDbObjectId editorId = startEdit(scene, wallId, KalEndcapLocations::kWallEnd);
    ASSERT_FALSE(editorId.isNull());
    ZyDbObjectId temporary;
    {
        // The braces end the read access to the editor before scene.edit opens the same object for
        // the merge. The id of the temporary style is copied out for use after that.
        const auto editor = scene.read<KalDbWallEndcapEditor>(editorId);
        ASSERT_EQ(editor->wallEndcapEditorImp()->inplaceEditorComponentCount(), 1);
        temporary = editor->newEndcapStyleId();
        ASSERT_FALSE(temporary.isNull());
        EXPECT_NE(temporary, editor->oldEndcapStyleId());
    }
    // The wall shows the temporary style at its end while it is edited.
    EXPECT_EQ(wallOverrides(scene, wallId), overridesBefore + 1);

    // The rectangle overlaps the wall by 10 and sticks out by 50, so the merge has common area to
    // join on and only the part beyond x = 5000 counts: 50 * 100 = 5000. The first point is
    // repeated at the end to close the polyline.
    const auto rectangle = polylineThrough({{4990, -50}, {5050, -50}, {5050, 50}, {4990, 50}, {4990, -50}});
    scene.edit<KalDbWallEndcapEditor>(editorId, [&](KalDbWallEndcapEditor& editor) {
        EXPECT_EQ(editor.wallEndcapEditorImp()->mergeEndcapComponentAt(0, *rectangle), Hosk::eOk);
    });
    {
        std::unique_ptr<KalScene::Opened<KalDbEditInPlaceProfile>> entity;
        const KalGeProfile* outline = editProfile(scene, editorId, 0, entity);
        ASSERT_NE(outline, nullptr);
        EXPECT_NEAR(outline->area(), kWallLength * 200.0 + 5000.0, 1e-6);
        // Every segment beyond the old end carries the endcap marker.
        for (const KalGeSegment2d* segment : outline->ringAt(0)->segments()) {
            const auto* marked = KalGeCompSegment::cast(segment);
            ASSERT_NE(marked, nullptr);
            // Both ends are tested so that the long faces, which merely touch x = 5000 at one end,
            // are left out. The small allowance keeps the two pieces of the old end beside the
            // tab, at x = 5000 itself, among those checked.
            if (segment->startPoint().x > kWallLength - 1e-6 && segment->endPoint().x > kWallLength - 1e-6) {
                EXPECT_NE(marked->gsMarker(), 0);
            }
        }
    }
    {
        const auto style = scene.read<KalDbEndcapStyle>(temporary);
        int capIndex = -1;
        ASSERT_TRUE(style->findCapIndexForComponent(0, capIndex));
        const KalGePolyline2d* cap = style->getCapAt(capIndex);
        ASSERT_NE(cap, nullptr);
        // Cap points are measured from the lower corner of the old end: x is the depth beyond x =
        // 5000 and y the distance from the face at y = -100. The tab corner (5050, -50) thus
        // becomes (50, 50), and the upper corner (5000, 100) becomes (0, 200).
        const std::vector<ZyGePoint2d> expected{{0, 0}, {0, 50}, {50, 50}, {50, 150}, {0, 150}, {0, 200}};
        // A cap is an open chain, so it has one point more than it has segments: five segments for
        // these six points.
        ASSERT_EQ(cap->count() + 1, static_cast<int>(expected.size()));
        for (int index = 0; index < cap->count(); ++index) {
            EXPECT_NEAR(cap->segmentAt(index)->startPoint().x, expected[index].x, 1e-9) << index;
            EXPECT_NEAR(cap->segmentAt(index)->startPoint().y, expected[index].y, 1e-9) << index;
        }
        // The return offset is negative by the greatest depth of the cap, here the 50 by which the
        // tab passes the old end.
        EXPECT_NEAR(style->returnOffset(), -50.0, 1e-9);
    }

    // Saving writes the cap into the edited style; the temporary style and the override go.
    ZyDbObjectId oldStyle;
    {
        const auto editor = scene.read<KalDbWallEndcapEditor>(editorId);
        oldStyle = editor->oldEndcapStyleId();
    }
    scene.database()->beginUndoStep();
    // Without parameters the save goes to the style that was being edited. That style is the wall
    // style's default here, so the cap reaches the start of the wall too, although only the end
    // was edited.
    ASSERT_EQ(KalInplaceEditor::save(scene.database()), Hosk::eOk);
    scene.database()->endUndoStep();
    EXPECT_EQ(wallOverrides(scene, wallId), overridesBefore);
    {
        const auto style = scene.read<KalDbEndcapStyle>(oldStyle);
        int capIndex = -1;
        EXPECT_TRUE(style->findCapIndexForComponent(0, capIndex));
        EXPECT_NEAR(style->returnOffset(), -50.0, 1e-9);
        EXPECT_TRUE(scene.read<KalDbEndcapStyle>(temporary)->isErased());
    }
    // The wall's style takes the edited style at both ends, so both ends now carry the cap.
    const double savedArea = planArea(scene, wallId);
    // One tab of 5000 at each end: 1,000,000 + 10,000 = 1,010,000.
    EXPECT_NEAR(savedArea, kWallLength * 200.0 + 2 * 5000.0, 1e-6);
    // The undo takes back the save but not the merge, so the wall shows the temporary style at its
    // end again and the area is that of a single tab, 1,005,000.
    scene.undo();
    EXPECT_NEAR(planArea(scene, wallId), kWallLength * 200.0 + 5000.0, 1e-6);
    scene.redo();
    // The redo comes first so that the saved state, and not the running edit, is written to the
    // file and compared after reading it back.
    scene.saveAndReopen();
    EXPECT_NEAR(planArea(scene, wallId), savedArea, 1e-6);
}

// Edits the start of the wall with a cut instead of a merge, then discards. The wall, the edited
// style and the set of live objects are each compared with values noted before the edit, since a
// wall that looks right could still leave temporary objects behind in the drawing.
TEST(WallEndcapEditor, DiscardLeavesTheWallAsItWas)
{
    KalScene scene;
    const ZyDbObjectId wallId = simpleWall(scene);
    const double areaBefore = planArea(scene, wallId);
    const int overridesBefore = wallOverrides(scene, wallId);
    // New objects get handles from this value upwards, so the range from here to the next handle
    // at the end of the test covers what the edit has added in between.
    const std::uint64_t handlesBefore = scene.database()->nextHandle().value();
    const ZyDbObjectId editorId = startEdit(scene, wallId, KalEndcapLocations::kWallStart);
    ASSERT_FALSE(editorId.isNull());
    ZyDbObjectId oldStyle;
    {
        const auto editor = scene.read<KalDbWallEndcapEditor>(editorId);
        oldStyle = editor->oldEndcapStyleId();
        EXPECT_TRUE(editor->editingStartingEndCap());
    }
    const double returnOffsetBefore = scene.read<KalDbEndcapStyle>(oldStyle)->returnOffset();
    const int capsBefore = scene.read<KalDbEndcapStyle>(oldStyle)->numCaps();
    // The bite begins 10 outside the wall and reaches 40 into it. Only the inner part removes
    // anything, so the outline loses 40 * 100 = 4000 and not 50 * 100.
    const auto bite = polylineThrough({{-10, -50}, {40, -50}, {40, 50}, {-10, 50}, {-10, -50}});
    scene.edit<KalDbWallEndcapEditor>(editorId, [&](KalDbWallEndcapEditor& editor) {
        EXPECT_EQ(editor.wallEndcapEditorImp()->subtractEndcapComponentAt(0, *bite), Hosk::eOk);
    });
    {
        std::unique_ptr<KalScene::Opened<KalDbEditInPlaceProfile>> entity;
        const KalGeProfile* outline = editProfile(scene, editorId, 0, entity);
        ASSERT_NE(outline, nullptr);
        EXPECT_NEAR(outline->area(), kWallLength * 200.0 - 40.0 * 100.0, 1e-6);
    }
    scene.database()->beginUndoStep();
    ASSERT_EQ(KalInplaceEditor::discard(scene.database()), Hosk::eOk);
    scene.database()->endUndoStep();
    EXPECT_NEAR(planArea(scene, wallId), areaBefore, 1e-6);
    EXPECT_EQ(wallOverrides(scene, wallId), overridesBefore);
    const auto style = scene.read<KalDbEndcapStyle>(oldStyle);
    EXPECT_EQ(style->numCaps(), capsBefore);
    // Compared exactly, without a tolerance: the edit works on the temporary style, so a discard
    // has no reason to have written this number at all.
    EXPECT_EQ(style->returnOffset(), returnOffsetBefore);
    // Every object the edit made is erased again.
    for (std::uint64_t handle = handlesBefore; handle < scene.database()->nextHandle().value(); ++handle) {
        ZyDbObjectId id;
        // A handle in the range need not lead to an object, so a failed lookup is passed over. The
        // open below asks for erased objects as well; otherwise an erased one could not be told
        // apart from one that fails to open for another reason.
        if (scene.database()->getZyDbObjectId(id, ZyDbHandle(handle)) == Hosk::eOk) {
            ZyDbObjectPointer<ZyDbObject> object(id, ZyDb::kForRead, true);
            EXPECT_TRUE(object.openStatus() != Hosk::eOk || object->isErased()) << handle;
        }
    }
}

TEST(WallEndcapEditor, EveryComponentGetsAnEditorComponentFromEitherElevation)
{
    // The components lie one above the other, 0 to 100 and 100 to 300. The cut at 50 meets only
    // the lower one and the cut at 200 only the upper one, yet each edit must offer both.
    for (const double elevation : {50.0, 200.0}) {
        SCOPED_TRACE(elevation);
        KalScene scene;
        const ZyDbObjectId wallId = wallOf(scene, {{0.0, 100.0}, {100.0, 300.0}});
        const ZyDbObjectId editorId = startEdit(scene, wallId, KalEndcapLocations::kWallEnd, elevation);
        ASSERT_FALSE(editorId.isNull());
        const auto editor = scene.read<KalDbWallEndcapEditor>(editorId);
        const KalImpWallEndcapEditor* imp = editor->wallEndcapEditorImp();
        ASSERT_EQ(imp->inplaceEditorComponentCount(), 2);
        // The indices are gathered in a set because the test requires that components 0 and 1 both
        // occur, not that they come in a particular order of positions.
        std::set<int> components;
        for (int position = 0; position < 2; ++position) {
            components.insert(imp->endcapComponentAt(position)->componentIndex());
        }
        EXPECT_EQ(components, (std::set<int>{0, 1}));
    }
}

// Separates what an editor keeps in the drawing file from what lasts only for the session. The
// erase flag is set to true and the pick point to a value of its own before saving, so the
// reopened editor shows which of the two was written.
TEST(WallEndcapEditor, StoredFormsKeepTheEraseStateOutOfFiles)
{
    KalScene scene;
    const ZyDbObjectId wallId = simpleWall(scene);
    const ZyDbObjectId editorId = startEdit(scene, wallId, KalEndcapLocations::kWallEnd);
    ASSERT_FALSE(editorId.isNull());
    scene.edit<KalDbWallEndcapEditor>(editorId, [](KalDbWallEndcapEditor& editor) {
        editor.wallEndcapEditorImp()->setEraseEntityCancelled(true);
        editor.setPickPoint(ZyGePoint3d(4990, 10, 0));
    });
    scene.saveAndReopen();
    const auto editor = scene.read<KalDbWallEndcapEditor>(editorId);
    EXPECT_EQ(editor->endcapLocation(), KalEndcapLocations::kWallEnd);
    EXPECT_EQ(editor->pickPoint(), ZyGePoint3d(4990, 10, 0));
    EXPECT_DOUBLE_EQ(editor->cutElevation(), kCut);
    // The flag was true when the file was saved; reading false proves that it was not carried
    // through the file.
    EXPECT_FALSE(editor->wallEndcapEditorImp()->eraseEntityCancelled());
    EXPECT_FALSE(editor->newEndcapStyleId().isNull());
    EXPECT_EQ(editor->wallEndcapEditorImp()->oldEndCapOverride(), nullptr);
    const auto* component = editor->wallEndcapEditorImp()->endcapComponentAt(0);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->componentIndex(), 0);
    EXPECT_FALSE(component->isStartingEndcap());
    // The edit plane's height is the cut elevation that startEdit gave the editor, and it is kept
    // with the component as well as with the editor.
    EXPECT_DOUBLE_EQ(component->editPlaneHeight(), kCut);
}

namespace {

// The cap of component 0 in the style, as its vertices.
std::vector<ZyGePoint2d> capOf(KalScene& scene, ZyDbObjectId styleId)
{
    std::vector<ZyGePoint2d> points;
    const auto style = scene.read<KalDbEndcapStyle>(styleId);
    int capIndex = -1;
    // No cap for component 0 gives an empty list. Since expectPoints compares the sizes first, a
    // missing cap shows up as a size mismatch and not as a crash.
    if (!style->findCapIndexForComponent(0, capIndex) || style->getCapAt(capIndex) == nullptr) {
        return points;
    }
    const KalGePolyline2d* cap = style->getCapAt(capIndex);
    for (const KalGeSegment2d* segment : cap->segments()) {
        points.push_back(segment->startPoint());
    }
    // The segments give their start points only, so the end of the last one is added to complete
    // the open chain: two segments yield three points.
    points.push_back(cap->endPoint());
    return points;
}

void expectPoints(const std::vector<ZyGePoint2d>& actual, const std::vector<ZyGePoint2d>& expected)
{
    // The size check has to end the function, because the loop indexes both lists by the length of
    // the first. It ends this helper only; the calling test goes on. Points must also match in
    // order, so a reversed cap fails.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t index = 0; index < actual.size(); ++index) {
        EXPECT_NEAR(actual[index].x, expected[index].x, 1e-6) << index;
        EXPECT_NEAR(actual[index].y, expected[index].y, 1e-6) << index;
    }
}

} // namespace

// Takes one edit through three changes in a row: a drawn cap replaces the end, removing it makes
// the end square, and an unsuitable drawing is refused. Each step starts from the result of the
// one before, so the order of the blocks matters.
TEST(WallEndcapEditor, DrawnCapReplacesTheEndcapAndRemovingSquaresItAgain)
{
    KalScene scene;
    const ZyDbObjectId wallId = simpleWall(scene);
    const ZyDbObjectId editorId = startEdit(scene, wallId, KalEndcapLocations::kWallEnd);
    ASSERT_FALSE(editorId.isNull());
    const ZyDbObjectId temporary = scene.read<KalDbWallEndcapEditor>(editorId)->newEndcapStyleId();
    const double returnOffsetBefore = scene.read<KalDbEndcapStyle>(temporary)->returnOffset();
    // A pointed cap drawn from face to face, 100 beyond the wall's end.
    const ZyDbObjectId drawn = scene.addWith<ZyDbPolyline>([](ZyDbPolyline& polyline) {
        for (const ZyGePoint2d& point : {ZyGePoint2d(5000, -100), ZyGePoint2d(5100, 0), ZyGePoint2d(5000, 100)}) {
            ASSERT_EQ(polyline.addVertexAt(polyline.numVerts(), point), Hosk::eOk);
        }
        // The polyline is drawn at the elevation of the edit, where a user working in the edit
        // plane would draw it.
        ASSERT_EQ(polyline.setElevation(kCut), Hosk::eOk);
    });
    scene.edit<KalDbWallEndcapEditor>(editorId, [&](KalDbWallEndcapEditor& editor) {
        EXPECT_EQ(editor.wallEndcapEditorImp()->replaceEndcapComponentAt(0, drawn), Hosk::eOk);
    });
    {
        std::unique_ptr<KalScene::Opened<KalDbEditInPlaceProfile>> entity;
        const KalGeProfile* outline = editProfile(scene, editorId, 0, entity);
        ASSERT_NE(outline, nullptr);
        // The pointed cap is a triangle on the wall's full width of 200 with a height of 100,
        // which adds 10,000 to the outline.
        EXPECT_NEAR(outline->area(), kWallLength * 200.0 + 0.5 * 200.0 * 100.0, 1e-6);
    }
    expectPoints(capOf(scene, temporary), {{0, 0}, {100, 100}, {0, 200}});
    // The tip lies 100 beyond the end, so the offset drops by 100 from the value noted before.
    // Comparing with that value keeps the test independent of the offset the standard style starts
    // with.
    EXPECT_NEAR(scene.read<KalDbEndcapStyle>(temporary)->returnOffset(), returnOffsetBefore - 100.0, 1e-9);

    scene.edit<KalDbWallEndcapEditor>(editorId, [&](KalDbWallEndcapEditor& editor) {
        EXPECT_EQ(editor.wallEndcapEditorImp()->removeEndcapComponentAt(0), Hosk::eOk);
    });
    {
        std::unique_ptr<KalScene::Opened<KalDbEditInPlaceProfile>> entity;
        const KalGeProfile* outline = editProfile(scene, editorId, 0, entity);
        ASSERT_NE(outline, nullptr);
        EXPECT_NEAR(outline->area(), kWallLength * 200.0, 1e-6);
    }
    expectPoints(capOf(scene, temporary), {{0, 0}, {0, 200}});
    // The deepest point stays where it was: the square cap has no depth.
    EXPECT_NEAR(scene.read<KalDbEndcapStyle>(temporary)->returnOffset(), returnOffsetBefore, 1e-9);

    // A drawn polyline that stays on one face is refused and changes nothing.
    const ZyDbObjectId oneFace = scene.addWith<ZyDbPolyline>([](ZyDbPolyline& polyline) {
        // Both ends, (5000, -100) and (5100, -100), lie on the line of the lower face, y = -100.
        // Nothing reaches the upper face at y = 100, so the polyline cannot close off the body.
        for (const ZyGePoint2d& point : {ZyGePoint2d(5000, -100), ZyGePoint2d(5050, -150), ZyGePoint2d(5100, -100)}) {
            ASSERT_EQ(polyline.addVertexAt(polyline.numVerts(), point), Hosk::eOk);
        }
    });
    scene.edit<KalDbWallEndcapEditor>(editorId, [&](KalDbWallEndcapEditor& editor) {
        EXPECT_EQ(editor.wallEndcapEditorImp()->replaceEndcapComponentAt(0, oneFace), Hosk::eInvalidInput);
    });
    expectPoints(capOf(scene, temporary), {{0, 0}, {0, 200}});
}

// Covers a cap whose ends do not lie opposite each other: the lower end stays at x = 5000 while
// the upper one moves back to 4950. It also shows who owns the polyline afterwards, in the
// accepted and in the refused case.
TEST(WallEndcapEditor, AReplacedEndThatMovedAlongAFaceCutsTheBodyThere)
{
    KalScene scene;
    const ZyDbObjectId wallId = simpleWall(scene);
    const ZyDbObjectId editorId = startEdit(scene, wallId, KalEndcapLocations::kWallEnd);
    ASSERT_FALSE(editorId.isNull());
    // From the cap's start (5000, -100) out to (5050, 0) and back to the upper face 50 short of the end: the body
    // is cut across at x = 4950 and the cap starts there on the lower face.
    auto cap = polylineThrough({{5000, -100}, {5050, 0}, {4950, 100}});
    scene.edit<KalDbWallEndcapEditor>(editorId, [&](KalDbWallEndcapEditor& editor) {
        EXPECT_EQ(editor.wallEndcapEditorImp()->replaceEndcapComponentAt(0, cap), Hosk::eOk);
    });
    // An accepted cap is taken over by the call, which leaves the caller's pointer empty. This is
    // why the variable is not const.
    EXPECT_EQ(cap, nullptr);
    std::unique_ptr<KalScene::Opened<KalDbEditInPlaceProfile>> entity;
    const KalGeProfile* outline = editProfile(scene, editorId, 0, entity);
    ASSERT_NE(outline, nullptr);
    // The body up to the cut gives 4950 * 200 = 990,000. The cap beyond it has the corners (0, 0),
    // (50, 0), (100, 100) and (0, 200) measured from the cut, an area of 12,500.
    EXPECT_NEAR(outline->area(), 4950.0 * 200.0 + 12500.0, 1e-6);
    const ZyDbObjectId temporary = scene.read<KalDbWallEndcapEditor>(editorId)->newEndcapStyleId();
    // The cap's origin moved back to x = 4950 with the cut, so the old start at x = 5000 is now
    // the second point, 50 out along the lower face, and the tip at 5050 has a depth of 100.
    expectPoints(capOf(scene, temporary), {{0, 0}, {50, 0}, {100, 100}, {0, 200}});

    // A closed polyline is no cap: its ends do not leave the outline closed.
    auto loop = polylineThrough({{5000, -100}, {5050, 0}, {5000, -100}});
    scene.edit<KalDbWallEndcapEditor>(editorId, [&](KalDbWallEndcapEditor& editor) {
        EXPECT_NE(editor.wallEndcapEditorImp()->replaceEndcapComponentAt(0, loop), Hosk::eOk);
    });
    // A refused polyline stays with the caller, who may use it again, and the outline keeps the
    // area of the cap accepted before.
    EXPECT_NE(loop, nullptr);
    EXPECT_NEAR(outline->area(), 4950.0 * 200.0 + 12500.0, 1e-6);
}

namespace {

// A second endcap style, a copy of the standard one, named by an override at the wall's end.
ZyDbObjectId endOverride(KalScene& scene, ZyDbObjectId wallId)
{
    const ZyDbObjectId standard = KalDictEndcapStyle::getStandardEndcapStyle(scene.database());
    const ZyDbObjectId own = scene.addWith<KalDbEndcapStyle>([&](KalDbEndcapStyle& style) {
        // The copy begins with the same shape as the standard style but is an object of its own,
        // so a test can tell by the id, and by which caps change, which of the two styles an edit
        // works on.
        EXPECT_EQ(style.copyFrom(scene.read<KalDbEndcapStyle>(standard).object()), Hosk::eOk);
    });
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
        auto endcap = std::make_unique<KalWallStyleEndcapOverride>();
        ASSERT_EQ(endcap->setEndcapLocation(KalWallStyleOverride::kEnd), Hosk::eOk);
        ASSERT_EQ(endcap->setEndcapStyleId(own), Hosk::eOk);
        // The override is completed through its own type first and only then moved into a base
        // pointer, because addWallStyleOverride takes a reference to a pointer of the base type.
        std::unique_ptr<KalWallStyleOverride> added = std::move(endcap);
        ASSERT_EQ(wall.addWallStyleOverride(added), Hosk::eOk);
    });
    return own;
}

// The endcap style that the wall's override at its end names, or null.
ZyDbObjectId endOverrideStyle(KalScene& scene, ZyDbObjectId wallId)
{
    const auto wall = scene.read<KalDbWall>(wallId);
    for (int index = 0; index < wall->wallStyleOverrideCount(); ++index) {
        // The list can hold other kinds of override, for which the cast gives null. The first
        // endcap override at the end decides the result.
        const auto* endcap = KalWallStyleEndcapOverride::cast(wall->getWallStyleOverrideAt(index));
        if (endcap != nullptr && endcap->endcapLocation() == KalWallStyleOverride::kEnd) {
            return endcap->endcapStyleId();
        }
    }
    return ZyDbObjectId::kNull;
}

} // namespace

// A start that finds no outline to edit, above the wall's top, fails and leaves the wall's own override at the
// edited end in place.
TEST(WallEndcapEditor, AStartThatFailsKeepsTheWallsOverrideAtTheEditedEnd)
{
    KalScene scene;
    const ZyDbObjectId wallId = simpleWall(scene);
    const ZyDbObjectId own = endOverride(scene, wallId);
    const int overridesBefore = wallOverrides(scene, wallId);
    // The editor is built here and not by startEdit, because that helper expects the start to
    // succeed. The cut at 4000 passes over the wall, whose top is at 3000.
    auto editor = std::make_unique<KalDbWallEndcapEditor>();
    editor->setEndcapLocation(KalEndcapLocations::kWallEnd);
    editor->setCutElevation(kWallHeight + 1000.0);
    std::unique_ptr<KalDbInplaceEditor> owned = std::move(editor);
    ZyDbObjectId editorId;
    scene.database()->beginUndoStep();
    EXPECT_NE(KalInplaceEditor::start(owned, wallId, editorId), Hosk::eOk);
    scene.database()->endUndoStep();
    EXPECT_TRUE(editorId.isNull());
    EXPECT_EQ(wallOverrides(scene, wallId), overridesBefore);
    // The count alone would not show an override that was left pointing at a temporary style, so
    // the style it names is checked as well.
    EXPECT_EQ(endOverrideStyle(scene, wallId), own);
}

// Saving into another endcap style as an override at the edited end: that style takes the cap and the return
// offset, the wall names it at that end only, and the edited style, shared by both ends, stays as it was.
TEST(WallEndcapEditor, SavingIntoAnotherStyleAsAnOverrideChangesOnlyTheEditedEnd)
{
    KalScene scene;
    const ZyDbObjectId wallId = simpleWall(scene);
    const ZyDbObjectId standard = KalDictEndcapStyle::getStandardEndcapStyle(scene.database());
    const std::vector<ZyGePoint2d> standardCap = capOf(scene, standard);
    const double standardOffset = scene.read<KalDbEndcapStyle>(standard)->returnOffset();
    const int overridesBefore = wallOverrides(scene, wallId);
    // The target starts as an empty new style, so the cap and offset found in it later can only
    // have come from the save.
    const ZyDbObjectId target = scene.addWith<KalDbEndcapStyle>([](KalDbEndcapStyle&) {});
    const ZyDbObjectId editorId = startEdit(scene, wallId, KalEndcapLocations::kWallEnd);
    ASSERT_FALSE(editorId.isNull());
    const auto rectangle = polylineThrough({{4990, -50}, {5050, -50}, {5050, 50}, {4990, 50}, {4990, -50}});
    scene.edit<KalDbWallEndcapEditor>(editorId, [&](KalDbWallEndcapEditor& editor) {
        EXPECT_EQ(editor.wallEndcapEditorImp()->mergeEndcapComponentAt(0, *rectangle), Hosk::eOk);
    });
    KalWallEndcapEditorParams params;
    // These two settings direct the save away from the edited style: the first names the style to
    // write, the second makes the wall refer to it by an override at the edited end instead of
    // through its wall style.
    params.targetId = target;
    params.asOverride = true;
    scene.database()->beginUndoStep();
    ASSERT_EQ(KalInplaceEditor::save(scene.database(), &params), Hosk::eOk);
    scene.database()->endUndoStep();

    expectPoints(capOf(scene, target), {{0, 0}, {0, 50}, {50, 50}, {50, 150}, {0, 150}, {0, 200}});
    EXPECT_NEAR(scene.read<KalDbEndcapStyle>(target)->returnOffset(), -50.0, 1e-9);
    expectPoints(capOf(scene, standard), standardCap);
    EXPECT_EQ(scene.read<KalDbEndcapStyle>(standard)->returnOffset(), standardOffset);
    EXPECT_EQ(wallOverrides(scene, wallId), overridesBefore + 1);
    // The override that served the temporary style during the edit must not remain beside the new
    // one. The count above allows for just one more than before, and this line checks that it
    // names the target.
    EXPECT_EQ(endOverrideStyle(scene, wallId), target);
    // Only the end carries the tab.
    EXPECT_NEAR(planArea(scene, wallId), kWallLength * 200.0 + 5000.0, 1e-6);
    // Undoing the save returns to the edit, where the end shows the temporary style.
    const ZyDbObjectId temporary = scene.read<KalDbWallEndcapEditor>(editorId)->newEndcapStyleId();
    scene.undo();
    // The state before the save is the running edit, whose cap has the same shape as the saved
    // one. The area is therefore the same on both sides of the undo, and only the style named at
    // the end tells the two states apart.
    EXPECT_EQ(endOverrideStyle(scene, wallId), temporary);
    EXPECT_NEAR(planArea(scene, wallId), kWallLength * 200.0 + 5000.0, 1e-6);
    scene.redo();
    scene.saveAndReopen();
    // Compared by handle because handles are stored with the drawing, while object ids belong to
    // the session in which the drawing is open.
    EXPECT_EQ(endOverrideStyle(scene, wallId).handle(), target.handle());
    EXPECT_NEAR(planArea(scene, wallId), kWallLength * 200.0 + 5000.0, 1e-6);
}

// A wall whose edited end has an override of its own keeps it through the edit: the edit shows the temporary style
// there, and the save writes the cap into the style the override names, which the override still names; the wall
// style's default endcap style and the other end stay as they were.
TEST(WallEndcapEditor, AnEditAtAnEndWithItsOwnOverrideSavesIntoThatOverridesStyle)
{
    KalScene scene;
    const ZyDbObjectId wallId = simpleWall(scene);
    const ZyDbObjectId own = endOverride(scene, wallId);
    const ZyDbObjectId standard = KalDictEndcapStyle::getStandardEndcapStyle(scene.database());
    const std::vector<ZyGePoint2d> standardCap = capOf(scene, standard);
    const int overridesBefore = wallOverrides(scene, wallId);
    const ZyDbObjectId editorId = startEdit(scene, wallId, KalEndcapLocations::kWallEnd);
    ASSERT_FALSE(editorId.isNull());
    const ZyDbObjectId temporary = scene.read<KalDbWallEndcapEditor>(editorId)->newEndcapStyleId();
    // An override at an end takes precedence over the wall style's default, so the style being
    // edited is the override's and not the standard one.
    EXPECT_EQ(scene.read<KalDbWallEndcapEditor>(editorId)->oldEndcapStyleId(), own);
    EXPECT_EQ(endOverrideStyle(scene, wallId), temporary);
    // The wall's own override is pointed at the temporary style instead of gaining a second one
    // beside it, so the count does not rise here as it does for an end without an override.
    EXPECT_EQ(wallOverrides(scene, wallId), overridesBefore);
    const auto rectangle = polylineThrough({{4990, -50}, {5050, -50}, {5050, 50}, {4990, 50}, {4990, -50}});
    scene.edit<KalDbWallEndcapEditor>(editorId, [&](KalDbWallEndcapEditor& editor) {
        EXPECT_EQ(editor.wallEndcapEditorImp()->mergeEndcapComponentAt(0, *rectangle), Hosk::eOk);
    });
    scene.database()->beginUndoStep();
    ASSERT_EQ(KalInplaceEditor::save(scene.database()), Hosk::eOk);
    scene.database()->endUndoStep();
    EXPECT_EQ(wallOverrides(scene, wallId), overridesBefore);
    EXPECT_EQ(endOverrideStyle(scene, wallId), own);
    expectPoints(capOf(scene, own), {{0, 0}, {0, 50}, {50, 50}, {50, 150}, {0, 150}, {0, 200}});
    expectPoints(capOf(scene, standard), standardCap);
    const ZyDbObjectId styleId = scene.read<KalDbWall>(wallId)->wallImp()->styleId();
    EXPECT_EQ(scene.read<KalDbWallStyle>(styleId)->defaultWallEndcapStyle(), standard);
    // The start still takes its cap from the untouched standard style, so a single tab of 5000 is
    // added, where the same save without an override adds two.
    EXPECT_NEAR(planArea(scene, wallId), kWallLength * 200.0 + 5000.0, 1e-6);
}

// The user reshapes the edit entity itself, as a grip edit does: its end becomes a point 100 beyond the wall's end.
// The temporary style takes the pointed cap and the wall shows it at once; a discard brings the square end back.
TEST(WallEndcapEditor, ReshapingTheEditEntityReshapesTheWallsEnd)
{
    KalScene scene;
    const ZyDbObjectId wallId = simpleWall(scene);
    const ZyDbObjectId editorId = startEdit(scene, wallId, KalEndcapLocations::kWallEnd);
    ASSERT_FALSE(editorId.isNull());
    const ZyDbObjectId temporary = scene.read<KalDbWallEndcapEditor>(editorId)->newEndcapStyleId();
    const double returnOffsetBefore = scene.read<KalDbEndcapStyle>(temporary)->returnOffset();
    const ZyDbObjectId entityId =
        scene.read<KalDbWallEndcapEditor>(editorId)->wallEndcapEditorImp()->endcapComponentAt(0)->inplaceEditEntityId();
    scene.edit<KalDbEditInPlaceProfile>(entityId, [](KalDbEditInPlaceProfile& entity) {
        // The entity's profile can only be read through this pointer, so the change is made on a
        // copy that is handed back in one piece at the end. The entity never holds a ring that is
        // half rebuilt.
        KalGeProfile profile(*entity.baseProfilePtr());
        KalGeRing* ring = profile.ringAt(0);
        ASSERT_NE(ring, nullptr);
        for (int index = 0; index < ring->count(); ++index) {
            // Marker and position are both needed: the other end of the wall may carry a cap
            // marker too, and the upper face may start at x = 5000 but carries none.
            const auto* end = KalGeCompSegment::cast(ring->segmentAt(index));
            if (end == nullptr || end->gsMarker() == 0 || end->startPoint().x < kWallLength - 1e-6) {
                continue;
            }
            // The end runs across the wall at x = 5000; its middle moves out to x = 5100.
            const ZyGePoint2d from = end->startPoint();
            const ZyGePoint2d to = end->endPoint();
            const ZyGePoint2d tip(kWallLength + 100.0, 0.5 * (from.y + to.y));
            // The marker and the points are copied first, because the segment they come from is
            // destroyed when it is replaced below. Both halves get the same marker so that they
            // still count as the endcap.
            const std::int32_t marker = end->gsMarker();
            auto first = std::make_unique<KalGeCompSegment>(from, tip);
            first->setGsMarker(marker);
            auto second = std::make_unique<KalGeCompSegment>(tip, to);
            second->setGsMarker(marker);
            static_cast<void>(ring->replaceSegmentAt(index, std::move(first)));
            // The second half goes directly behind the first, so the ring stays closed in its old
            // direction: from, tip, to. The loop must stop here, since the new halves would
            // otherwise be met as ends again.
            ring->insertSegmentAt(index + 1, std::move(second));
            break;
        }
        // One of the four sides was replaced by two. A ring that still has four segments means
        // that no end was found.
        ASSERT_EQ(ring->count(), 5);
        entity.setBaseProfile(profile);
    });
    // No editor method was called for this change. The style and the wall followed from the edit
    // entity being altered, which is what a grip edit depends on.
    expectPoints(capOf(scene, temporary), {{0, 0}, {100, 100}, {0, 200}});
    EXPECT_NEAR(scene.read<KalDbEndcapStyle>(temporary)->returnOffset(), returnOffsetBefore - 100.0, 1e-9);
    EXPECT_NEAR(planArea(scene, wallId), kWallLength * 200.0 + 0.5 * 200.0 * 100.0, 1e-6);

    scene.database()->beginUndoStep();
    ASSERT_EQ(KalInplaceEditor::discard(scene.database()), Hosk::eOk);
    scene.database()->endUndoStep();
    EXPECT_NEAR(planArea(scene, wallId), kWallLength * 200.0, 1e-6);
}

// A new endcap whose two ends stayed on the old control line keeps that line; one whose start moved off it puts
// the line through the new start, along the old direction.
TEST(WallEndcapEditor, TheControlLineStaysWhereBothEndsOfTheEndcapStayed)
{
    KalScene scene;
    const ZyDbObjectId wallId = simpleWall(scene);
    const ZyDbObjectId editorId = startEdit(scene, wallId, KalEndcapLocations::kWallEnd);
    ASSERT_FALSE(editorId.isNull());
    // The component's outline with its square end at x = 5000 as the endcap, and two reshaped ones.
    const auto outline = [](std::initializer_list<ZyGePoint2d> points, std::initializer_list<std::int32_t> markers) {
        auto ring = std::make_unique<KalGeRing>();
        auto marker = markers.begin();
        for (auto point = points.begin(); point != points.end(); ++point, ++marker) {
            // The last point is joined to the first, so the ring is closed and has as many
            // segments as points. The marker moves on together with the point, which requires both
            // lists to have the same length.
            const auto next = std::next(point) == points.end() ? points.begin() : std::next(point);
            auto segment = std::make_unique<KalGeCompSegment>(*point, *next);
            segment->setGsMarker(*marker);
            ring->insertSegmentAt(ring->count(), std::move(segment));
        }
        KalGeProfile profile;
        EXPECT_EQ(profile.addRing(std::move(ring)), Hosk::eOk);
        return profile;
    };
    constexpr std::int32_t kEnd = 1100;
    const KalGeProfile square = outline({{0, -100}, {5000, -100}, {5000, 100}, {0, 100}}, {0, kEnd, 0, 0});
    const KalGeProfile pointed =
        outline({{0, -100}, {5000, -100}, {5100, 0}, {5000, 100}, {0, 100}}, {0, kEnd, kEnd, 0, 0});
    // The start of this cap moved back from x = 5000 to 4900 while its end stayed at 5000; in the
    // pointed outline both ends are still at 5000 and only the tip between them lies further out.
    const KalGeProfile shortened =
        outline({{0, -100}, {4900, -100}, {5100, 0}, {5000, 100}, {0, 100}}, {0, kEnd, kEnd, 0, 0});
    scene.edit<KalDbWallEndcapEditor>(editorId, [&](KalDbWallEndcapEditor& editor) {
        KalImpWallEndcapEditor* imp = editor.wallEndcapEditorImp();
        ASSERT_EQ(imp->computeNewCtrlLine(0, square, pointed, ZyDbObjectId::kNull), Hosk::eOk);
        // Two points at different y are tested because one would fix only the position of the
        // line. Together they show that it runs across the wall at x = 5000.
        EXPECT_TRUE(imp->newControlLine().isOn(ZyGePoint2d(5000, 0)));
        EXPECT_TRUE(imp->newControlLine().isOn(ZyGePoint2d(5000, 50)));
        ASSERT_EQ(imp->computeNewCtrlLine(0, square, shortened, ZyDbObjectId::kNull), Hosk::eOk);
        // The line passes through the new start at x = 4900 and keeps its direction across the
        // wall. It does not lean over to the cap's other end, which is still at x = 5000.
        EXPECT_TRUE(imp->newControlLine().isOn(ZyGePoint2d(4900, 0)));
        EXPECT_TRUE(imp->newControlLine().isOn(ZyGePoint2d(4900, 50)));
    });
}

// A drag update of the first component's endcap that reaches over the end of its neighbour, of the same height,
// cuts the neighbour's edit profile back. The editor gets drag updates without the wall held open.
TEST(WallEndcapEditor, ADraggedEndcapCutsBackTheNeighbourItOverlaps)
{
    KalScene scene;
    const ZyDbObjectId wallId = sideBySideWall(scene);
    const ZyDbObjectId editorId = startEdit(scene, wallId, KalEndcapLocations::kWallEnd);
    ASSERT_FALSE(editorId.isNull());
    std::unique_ptr<KalGeProfile> before;
    {
        ASSERT_EQ(scene.read<KalDbWallEndcapEditor>(editorId)->wallEndcapEditorImp()->inplaceEditorComponentCount(), 2);
        std::unique_ptr<KalScene::Opened<KalDbEditInPlaceProfile>> entity;
        const KalGeProfile* active = editProfile(scene, editorId, 0, entity);
        ASSERT_NE(active, nullptr);
        // The profile is cloned because the entity that owns it closes at the end of this block.
        // The drag update needs the old outline later, beside the dragged one.
        before = active->cloneProfile();
    }
    // The first component (y -100..0) now also covers the last 50 of the second (y 0..100) at the end.
    const std::unique_ptr<KalGeProfile> dragged =
        profileOf(markedRing({{0, -100}, {kWallLength, -100}, {kWallLength, 100}, {4950, 100}, {4950, 0}, {0, 0}},
                             {kFace, kEndCap, kEndCap, kEndCap, kEndCap, kFace}));
    scene.edit<KalDbWallEndcapEditor>(editorId, [&](KalDbWallEndcapEditor& editor) {
        EXPECT_EQ(editor.wallEndcapEditorImp()->updateActiveCompDragGrip(0, *dragged, *before), Hosk::eOk);
    });
    std::unique_ptr<KalScene::Opened<KalDbEditInPlaceProfile>> entity;
    const KalGeProfile* neighbour = editProfile(scene, editorId, 1, entity);
    ASSERT_NE(neighbour, nullptr);
    // The neighbour loses the overlap of 50 along the wall over its full width of 100: 500,000 -
    // 5000 = 495,000. The absolute value makes the check independent of the direction in which the
    // ring runs.
    EXPECT_NEAR(std::fabs(neighbour->area()), kWallLength * 100.0 - 50.0 * 100.0, 1e-6);
    EXPECT_NEAR(neighbour->right(), 4950.0, 1e-9);
}

// A merge whose outline starts deeper in the wall than half the component's length behind the endcap is refused
// without a fault: nothing changes.
TEST(WallEndcapEditor, AMergeReachingPastHalfTheComponentChangesNothing)
{
    KalScene scene;
    const ZyDbObjectId wallId = simpleWall(scene);
    const ZyDbObjectId editorId = startEdit(scene, wallId, KalEndcapLocations::kWallEnd);
    ASSERT_FALSE(editorId.isNull());
    const double areaBefore = planArea(scene, wallId);
    // Its ends at x 2000 lie 3000 behind the end of a component 5000 long.
    const auto deep = polylineThrough({{2000, -50}, {5050, -50}, {5050, 50}, {2000, 50}, {2000, -50}});
    scene.edit<KalDbWallEndcapEditor>(editorId, [&](KalDbWallEndcapEditor& editor) {
        // The call reports success even though it leaves the endcap alone, so the status cannot
        // show the refusal. Only the unchanged areas of the plan and of the edit outline below do.
        // The limit is 2500 behind the end, and this outline starts 3000 behind it.
        EXPECT_EQ(editor.wallEndcapEditorImp()->mergeEndcapComponentAt(0, *deep), Hosk::eOk);
    });
    EXPECT_NEAR(planArea(scene, wallId), areaBefore, 1e-6);
    std::unique_ptr<KalScene::Opened<KalDbEditInPlaceProfile>> entity;
    const KalGeProfile* profile = editProfile(scene, editorId, 0, entity);
    ASSERT_NE(profile, nullptr);
    EXPECT_NEAR(std::fabs(profile->area()), kWallLength * 200.0, 1e-6);
}

// A drag of several grips that is discarded gives every edit entity the profile it had when the drag began;
// without a snapshot there is nothing to go back to.
TEST(WallEndcapEditor, ADiscardedMultiGripDragRestoresTheEditProfiles)
{
    KalScene scene;
    const ZyDbObjectId wallId = simpleWall(scene);
    const ZyDbObjectId editorId = startEdit(scene, wallId, KalEndcapLocations::kWallEnd);
    ASSERT_FALSE(editorId.isNull());
    ZyDbObjectId entityId;
    {
        const auto editor = scene.read<KalDbWallEndcapEditor>(editorId);
        entityId = editor->wallEndcapEditorImp()->endcapComponentAt(0)->inplaceEditEntityId();
    }
    scene.edit<KalDbWallEndcapEditor>(editorId, [&](KalDbWallEndcapEditor& editor) {
        // This call has to come before the check for a multiple drag, while no profile has been
        // recorded. The check then runs before the outline is altered, so the later discard has
        // the 5000 long outline to return to.
        EXPECT_EQ(editor.wallEndcapEditorImp()->discardChangesForMultiDrag(entityId), Hosk::eNotApplicable);
        EXPECT_TRUE(editor.wallEndcapEditorImp()->checkForMultiDrag(entityId));
    });
    // The drag moves the end out by 100.
    const auto moved =
        profileOf(markedRing({{0, -100}, {5100, -100}, {5100, 100}, {0, 100}}, {kFace, kEndCap, kFace, kStartCap}));
    scene.edit<KalDbEditInPlaceProfile>(entityId, [&](KalDbEditInPlaceProfile& edit) { edit.setBaseProfile(*moved); });
    {
        const auto edit = scene.read<KalDbEditInPlaceProfile>(entityId);
        // Confirms that the drag did reach the entity, 5100 * 200 = 1,020,000. Without this, the
        // restored area at the end would prove nothing.
        ASSERT_NEAR(std::fabs(edit->baseProfilePtr()->area()), 5100.0 * 200.0, 1e-6);
    }
    scene.edit<KalDbWallEndcapEditor>(editorId, [&](KalDbWallEndcapEditor& editor) {
        // A grip is recorded for component 0 so that the count has something to lose: the discard
        // must clear the recorded grips as well as put the profile back.
        editor.wallEndcapEditorImp()->recordGripEditComponent(0);
        EXPECT_EQ(editor.wallEndcapEditorImp()->discardChangesForMultiDrag(entityId), Hosk::eOk);
        EXPECT_EQ(editor.wallEndcapEditorImp()->editingCompGripCount(0), 0);
    });
    const auto edit = scene.read<KalDbEditInPlaceProfile>(entityId);
    EXPECT_NEAR(std::fabs(edit->baseProfilePtr()->area()), kWallLength * 200.0, 1e-6);
    // The right edge is checked besides the area, to show that the end itself went back from x =
    // 5100 to 5000.
    EXPECT_NEAR(edit->baseProfilePtr()->right(), kWallLength, 1e-9);
}
