// The endcap editor at an opening's jamb, edited in the plan: the opening's anchor names a temporary opening
// endcap style while the edit runs; a discard names what it named before, a save assigns the edited endcap
// to an opening endcap style of the name asked for.
#include "KalEndcapEditor/KalDbWallEndcapEditor.h"
#include "KalEndcapEditor/KalWallEndcapEditorParams.h"

#include "../KalOpening/KalOpeningFixture.h"

#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalDictOpeningEndcapStyle.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditor.h"
#include "KalEndcapEditor/KalWallEndcapEditorComponent.h"

#include "Vars/KalDbVarsPmfSetup.h"

#include "KalPolylineThrough.h"

#include "Moldex/Body.h"

#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg3d.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace KalOpeningTest;

namespace {

struct OpeningEdit {
    // The wall runs from the origin to `wallEnd`; the opening, 36 wide and 48 high, starts 42 along it at the sill
    // height 24.
    explicit OpeningEdit(const ZyGePoint3d& wallEnd = ZyGePoint3d(kWallLength, 0, 0),
                         KalOpenShape::ShapeType shape = KalOpenShape::kRect)
    {
        wallId = wall(scene, ZyGePoint3d(0, 0, 0), wallEnd);
        const ZyDbObjectId wallStyle = KalDictWallStyle::getStandardWallStyle(scene.database());
        const ZyDbObjectId standardOes = KalDictOpeningEndcapStyle::getStandardOes(scene.database());
        scene.edit<KalDbWallStyle>(wallStyle, [&](KalDbWallStyle& style) {
            EXPECT_EQ(style.setDefaultOpeningOpeningEndcapStyle(standardOes), Hosk::eOk);
        });
        scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) { EXPECT_EQ(wall.setStyleId(wallStyle), Hosk::eOk); });
        openingId = anchoredOpening(scene, wallId, 42.0, 24.0, 36.0, 48.0);
        scene.edit<KalDbOpening>(openingId, [&](KalDbOpening& opening) {
            EXPECT_EQ(opening.setShapeType(shape), Hosk::eOk);
            EXPECT_EQ(opening.updateFromAnchor(), Hosk::eOk);
        });
        anchorId = anchorOf(scene, openingId);
        oesBefore = scene.read<KalDbAnchorOpeningBaseToWall>(anchorId)->openingEndcapStyleId();
    }

    Hosk::ErrorStatus start(KalEndcapLocations::EndcapLocation location = KalEndcapLocations::kOpeningStart,
                            const ZyGePoint3d& pick = ZyGePoint3d(42.0, 0.0, 42.0), bool planView = true)
    {
        auto editor = std::make_unique<KalDbWallEndcapEditor>();
        editor->setEndcapLocation(location);
        editor->setOpeningId(openingId);
        editor->setPickPoint(pick);
        editor->setCutElevation(42.0);
        editor->wallEndcapEditorImp()->setPlanView(planView);
        editor->setVisibleComponent({0});
        std::unique_ptr<KalDbInplaceEditor> owned = std::move(editor);
        scene.database()->beginUndoStep();
        const Hosk::ErrorStatus status = KalInplaceEditor::start(owned, wallId, editorId);
        scene.database()->endUndoStep();
        return status;
    }

    ZyDbObjectId anchoredOes() { return scene.read<KalDbAnchorOpeningBaseToWall>(anchorId)->openingEndcapStyleId(); }

    KalScene scene;
    ZyDbObjectId wallId;
    ZyDbObjectId openingId;
    ZyDbObjectId anchorId;
    ZyDbObjectId oesBefore;
    ZyDbObjectId editorId;
};

} // namespace

TEST(OpeningEndcapEditor, DiscardNamesTheAnchorsStyleAgain)
{
    OpeningEdit edit;
    ASSERT_EQ(edit.start(), Hosk::eOk);
    const ZyDbObjectId temporary = edit.anchoredOes();
    EXPECT_NE(temporary, edit.oesBefore);
    ZyDbObjectId temporaryEndcap;
    {
        const auto editor = edit.scene.read<KalDbWallEndcapEditor>(edit.editorId);
        EXPECT_GE(editor->wallEndcapEditorImp()->inplaceEditorComponentCount(), 1);
        temporaryEndcap = editor->newEndcapStyleId();
        EXPECT_FALSE(editor->oldEndcapStyleId().isNull());
    }
    // The temporary opening endcap style takes the temporary endcap style at the edited jamb.
    EXPECT_EQ(edit.scene.read<KalDbOpeningEndcapStyle>(temporary)->startingEndcapId(), temporaryEndcap);
    edit.scene.database()->beginUndoStep();
    ASSERT_EQ(KalInplaceEditor::discard(edit.scene.database()), Hosk::eOk);
    edit.scene.database()->endUndoStep();
    EXPECT_EQ(edit.anchoredOes(), edit.oesBefore);
    EXPECT_TRUE(edit.scene.read<KalDbOpeningEndcapStyle>(temporary)->isErased());
}

TEST(OpeningEndcapEditor, SavingUnderANewNameMakesItTheWallStylesDefault)
{
    OpeningEdit edit;
    ASSERT_EQ(edit.start(), Hosk::eOk);
    ZyDbObjectId oldEndcap;
    {
        const auto editor = edit.scene.read<KalDbWallEndcapEditor>(edit.editorId);
        oldEndcap = editor->oldEndcapStyleId();
    }
    KalWallEndcapEditorParams params;
    params.styleName = KalRmCString(L"Edited jambs");
    params.locations = {KalEndcapLocations::kOpeningStart};
    edit.scene.database()->beginUndoStep();
    ASSERT_EQ(KalInplaceEditor::save(edit.scene.database(), &params), Hosk::eOk);
    edit.scene.database()->endUndoStep();
    EXPECT_EQ(edit.anchoredOes(), edit.oesBefore);
    const ZyDbObjectId styleId = edit.scene.read<KalDbWall>(edit.wallId)->wallImp()->styleId();
    const ZyDbObjectId saved = edit.scene.read<KalDbWallStyle>(styleId)->defaultOpeningOpeningEndcapStyle();
    ASSERT_FALSE(saved.isNull());
    const auto style = edit.scene.read<KalDbOpeningEndcapStyle>(saved);
    EXPECT_EQ(style->getName(), L"Edited jambs");
    EXPECT_EQ(style->startingEndcapId(), oldEndcap);
}

TEST(OpeningEndcapEditor, TheSillIsEditedOnASectionAcrossIt)
{
    OpeningEdit edit;
    ASSERT_EQ(edit.start(KalEndcapLocations::kOpeningSill, ZyGePoint3d(60.0, 0.0, 24.0), false), Hosk::eOk);
    const auto editor = edit.scene.read<KalDbWallEndcapEditor>(edit.editorId);
    const KalImpWallEndcapEditor* imp = editor->wallEndcapEditorImp();
    ASSERT_GE(imp->inplaceEditorComponentCount(), 1);
    // The section of the single component across the sill: the wall's 6 wide and the 24 below the sill, with
    // its top edge at the sill editable.
    const auto* component = imp->endcapComponentAt(0);
    ASSERT_NE(component, nullptr);
    const auto entity = edit.scene.read<KalDbEditInPlaceProfile>(component->inplaceEditEntityId());
    const KalGeProfile* profile = entity->baseProfilePtr();
    ASSERT_EQ(profile->count(), 1);
    EXPECT_NEAR(std::fabs(profile->area()), 6.0 * 24.0, 1e-6);
    int editable = 0;
    for (const KalGeSegment2d* segment : profile->ringAt(0)->segments()) {
        const auto* marked = KalGeCompSegment::cast(segment);
        editable += marked != nullptr && marked->gsMarker() == 2 ? 1 : 0;
    }
    EXPECT_GE(editable, 1);
}

// The reach by which a section of the faceted head may miss the true arch is the sagitta of one facet, whichever
// way the wall runs: the arch is measured in its own plane.
TEST(OpeningEndcapEditor, AnArchedHeadsToleranceIsOneFacetsSagittaInAWallAlongAnyDirection)
{
    constexpr double radius = 18.0;
    const KalDbWallEndcapEditor editor;
    const auto toleranceOf = [&](const ZyGeVector3d& along) {
        // A half-round head over an opening 36 wide, in the vertical plane of a wall running along `along`.
        const ZyGeCircArc3d head(ZyGePoint3d(0, 0, 54), along.crossProduct(ZyGeVector3d::kZAxis), along, radius, 0.0,
                                 std::numbers::pi);
        double tolerance = -1.0;
        EXPECT_EQ(editor.wallEndcapEditorImp()->caculateOpeningSegmentTolerance(head, tolerance), Hosk::eOk);
        return tolerance;
    };
    const double alongX = toleranceOf(ZyGeVector3d::kXAxis);
    // A facet's sagitta lies above the exact equal-point tolerance and within the drawing's facet deviation.
    EXPECT_GT(alongX, 10.0 * ZyGeContext::gTol.equalPoint());
    EXPECT_LE(alongX, KalDbVarsPmfSetup::kStandardFacetDeviation);
    EXPECT_NEAR(toleranceOf(ZyGeVector3d::kYAxis), alongX, 1e-9);
    EXPECT_NEAR(toleranceOf(ZyGeVector3d(1, 1, 0).normal()), alongX, 1e-9);
    // A straight head needs no more than the equal-point tolerance.
    double straight = -1.0;
    EXPECT_EQ(editor.wallEndcapEditorImp()->caculateOpeningSegmentTolerance(
                  ZyGeLineSeg3d(ZyGePoint3d(0, 0, 72), ZyGePoint3d(0, 36, 72)), straight),
              Hosk::eOk);
    EXPECT_EQ(straight, ZyGeContext::gTol.equalPoint());
}

// In a wall along Y, the head of a half-round opening, picked between two of its facets, is edited on a section
// across the wall: the wall above the head, 6 wide, with the head's edge editable.
TEST(OpeningEndcapEditor, TheArchedHeadOfAnOpeningInAWallAlongYIsEditedOnASection)
{
    OpeningEdit edit(ZyGePoint3d(0, kWallLength, 0), KalOpenShape::kHalfRound);
    // 40 degrees round the arch from its springing at the far jamb: the arch's centre is 60 along, 54 high.
    const double angle = 40.0 * std::numbers::pi / 180.0;
    const ZyGePoint3d pick(60.0 + 18.0 * std::cos(angle), 0.0, 54.0 + 18.0 * std::sin(angle));
    ASSERT_EQ(edit.start(KalEndcapLocations::kOpeningHead, pick, false), Hosk::eOk);
    const auto editor = edit.scene.read<KalDbWallEndcapEditor>(edit.editorId);
    const KalImpWallEndcapEditor* imp = editor->wallEndcapEditorImp();
    ASSERT_EQ(imp->inplaceEditorComponentCount(), 1);
    const auto entity = edit.scene.read<KalDbEditInPlaceProfile>(imp->endcapComponentAt(0)->inplaceEditEntityId());
    const KalGeProfile* profile = entity->baseProfilePtr();
    ASSERT_EQ(profile->count(), 1);
    EXPECT_NEAR(profile->right() - profile->left(), kWallWidth, 1e-6);
    int editable = 0;
    for (const KalGeSegment2d* segment : profile->ringAt(0)->segments()) {
        const auto* marked = KalGeCompSegment::cast(segment);
        if (marked != nullptr && marked->gsMarker() == 2) {
            ++editable;
            EXPECT_NEAR(segment->length(), kWallWidth, 1e-6);
        }
    }
    EXPECT_EQ(editable, 1);
}

namespace {

// The sum of the volumes of the wall's component bodies, its openings cut with their endcaps.
double wallVolume(KalScene& scene, ZyDbObjectId wallId)
{
    double total = 0.0;
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
        KalWallBodySwitches switches;
        switches.cutOpenings = true;
        switches.applyOpeningEndcaps = true;
        std::vector<std::unique_ptr<Moldex::Body>> bodies;
        EXPECT_EQ(wall.getComponentBodies(bodies, switches), Hosk::eOk);
        for (const auto& body : bodies) {
            total += body != nullptr ? body->volume() : 0.0;
        }
    });
    return total;
}

} // namespace

// A drip merged into the arched head of an opening in a wall along Y: the wall follows while the edit runs; a
// discard leaves the wall, the anchor and the drawing's objects as they were, and a save keeps the drip, also
// after reopening.
TEST(OpeningEndcapEditor, AnEditedArchedHeadIsKeptBySaveAndDroppedByDiscard)
{
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "discard");
        OpeningEdit edit(ZyGePoint3d(0, kWallLength, 0), KalOpenShape::kHalfRound);
        const double volumeBefore = wallVolume(edit.scene, edit.wallId);
        const int objectsBefore = edit.scene.liveObjectCount();
        ASSERT_EQ(edit.start(KalEndcapLocations::kOpeningHead, ZyGePoint3d(60.0, 0.0, 72.0), false), Hosk::eOk);
        // In the section, x runs across the wall from -6 to 0 and y up from the head at 0: a drip 2 wide and 2 deep.
        const auto drip = polylineThrough({{-4, -2}, {-2, -2}, {-2, 1}, {-4, 1}, {-4, -2}});
        edit.scene.edit<KalDbWallEndcapEditor>(edit.editorId, [&](KalDbWallEndcapEditor& editor) {
            EXPECT_EQ(editor.wallEndcapEditorImp()->mergeEndcapComponentAt(0, *drip), Hosk::eOk);
        });
        const double volumeEdited = wallVolume(edit.scene, edit.wallId);
        // The drip's section of 4, its centre 17 from the arch's centre, swept through the half turn of the head
        // (Pappus), within the faceting of the arch.
        EXPECT_NEAR(volumeEdited - volumeBefore, 4.0 * std::numbers::pi * 17.0, 1.0);
        edit.scene.database()->beginUndoStep();
        if (save) {
            KalWallEndcapEditorParams params;
            params.styleName = KalRmCString(L"Heads with a drip");
            params.locations = {KalEndcapLocations::kOpeningHead};
            ASSERT_EQ(KalInplaceEditor::save(edit.scene.database(), &params), Hosk::eOk);
        } else {
            ASSERT_EQ(KalInplaceEditor::discard(edit.scene.database()), Hosk::eOk);
        }
        edit.scene.database()->endUndoStep();
        if (save) {
            // The saved endcap style is the one edited, which the opening's other edges also take.
            EXPECT_GE(wallVolume(edit.scene, edit.wallId), volumeEdited - 1e-6);
            const double saved = wallVolume(edit.scene, edit.wallId);
            edit.scene.saveAndReopen();
            EXPECT_NEAR(wallVolume(edit.scene, edit.wallId), saved, 1e-6);
        } else {
            EXPECT_NEAR(wallVolume(edit.scene, edit.wallId), volumeBefore, 1e-6);
            EXPECT_EQ(edit.scene.liveObjectCount(), objectsBefore);
            EXPECT_EQ(edit.anchoredOes(), edit.oesBefore);
        }
    }
}
