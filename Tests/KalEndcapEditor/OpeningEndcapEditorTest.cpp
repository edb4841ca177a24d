// The endcap editor at an opening's jamb, edited in the plan: the opening's anchor names a temporary opening
// endcap style while the edit runs; a discard names what it named before, a save assigns the edited endcap
// to an opening endcap style of the name asked for.
#include "KalEndcapEditor/KalDbWallEndcapEditor.h"
#include "KalEndcapEditor/KalWallEndcapEditorParams.h"

#include "../KalOpening/KalOpeningFixture.h"

#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalDictOpeningEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditor.h"
#include "KalEndcapEditor/KalWallEndcapEditorComponent.h"

#include <gtest/gtest.h>

using namespace KalOpeningTest;

namespace {

struct OpeningEdit {
    OpeningEdit()
    {
        wallId = standardWall(scene);
        const ZyDbObjectId wallStyle = KalDictWallStyle::getStandardWallStyle(scene.database());
        const ZyDbObjectId standardOes = KalDictOpeningEndcapStyle::getStandardOes(scene.database());
        scene.edit<KalDbWallStyle>(wallStyle, [&](KalDbWallStyle& style) {
            EXPECT_EQ(style.setDefaultOpeningOpeningEndcapStyle(standardOes), Hosk::eOk);
        });
        scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) { EXPECT_EQ(wall.setStyleId(wallStyle), Hosk::eOk); });
        openingId = anchoredOpening(scene, wallId, 42.0, 24.0, 36.0, 48.0);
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
