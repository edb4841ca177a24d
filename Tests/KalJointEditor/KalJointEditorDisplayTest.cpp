// What the joint cleanup editor shows: its edit profiles with the switches of their invisible edges and hatch,
// and the graph display's marker at a joint whose walls carry component overrides.
#include "KalJointEditorScene.h"

#include "KalWallDisplay/KalDbDispPropsWallGraph.h"
#include "KalWallDisplay/KalDbDispRepWallGraph.h"
#include "KalWallPlan/KalWallModifierUtils.h"

#include "Display/KalDbDispPropsEnt.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalStreamZyGi.h"
#include "InPlaceEdit/KalDbDispPropsEditInPlaceProfile.h"
#include "InPlaceEdit/KalDbDispRepEditInPlaceProfile.h"

#include "HoskUtf.h"
#include "ZyGiColorTable.h"
#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"
#include "ZyGiSvgWriter.h"

#include <cmath>
#include <string>

namespace {

constexpr double kTolerance = 1e-6;

// Draws the entity through the one representation class into a recording.
ZyGiRecordingSink drawWith(LScene& scene, ZyDbObjectId entityId, const ZyRxClass* representation)
{
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, scene.database()->currentViewport());
    KalStreamZyGi stream(context, scene.database());
    stream.pushViewSet(
        std::vector<ZyDbObjectId>{KalDispRepMgr::instance().getViewId(scene.database(), representation)});
    const auto entity = scene.scene().read<ZyDbEntity>(entityId);
    stream.stream(entity.object(), true);
    return sink;
}

const std::string kOutline = Hosk::toUtf8(KalDbDispPropsEnt::kComponentName);
const std::string kInvisibleEdges = Hosk::toUtf8(KalDbDispPropsEditInPlaceProfile::kInvisibleEdgesName);
const std::string kHatch = Hosk::toUtf8(KalDbDispPropsEditInPlaceProfile::kHatchName);

} // namespace

// The first wall's outline at the joint runs (0, -3), (103, -3), (97, 3), (0, 3) in the wall's coordinates,
// which are the world's here, at the edit height. Its mitre is the cleanup endcap, which the editing commands
// hide while the outline is not selected.
TEST(KalJointEditorDisplay, AnEditProfileShowsItsOutlineAndTheSwitchesAddItsInvisibleEdgesAndHatch)
{
    LScene scene;
    ASSERT_EQ(scene.start(), Hosk::eOk);
    const ZyDbObjectId profile = scene.editEntity(0);
    const double mitre = 6.0 * std::sqrt(2.0);
    ZyGiRecordingSink shown = drawWith(scene, profile, KalDbDispRepEditInPlaceProfile::desc());
    EXPECT_NEAR(shown.length(kOutline), 206.0 + mitre, kTolerance);
    const std::unique_ptr<KalGeProfile> unselected =
        KalWallModifierUtils::getNewProfileAfterWCOEIPProfileUnselected(profile);
    ASSERT_NE(unselected, nullptr);
    scene.scene().edit<KalDbEditInPlaceProfile>(
        profile, [&](KalDbEditInPlaceProfile& entity) { entity.setBaseProfile(*unselected); });

    shown = drawWith(scene, profile, KalDbDispRepEditInPlaceProfile::desc());
    EXPECT_NEAR(shown.length(kOutline), 103.0 + 97.0 + 6.0, kTolerance);
    EXPECT_EQ(shown.length(kInvisibleEdges), 0.0);
    EXPECT_EQ(shown.area(kHatch), 0.0);
    // The outline lies on the wall's, in a colour of its own so that it can be told from it.
    for (const ZyGiRecord* curve : shown.curves(kOutline)) {
        const auto& line = std::get<ZyGiLine>(curve->shape);
        EXPECT_NEAR(line.start.z, KalWallPlanMeasures::kCutElevation, kTolerance);
        EXPECT_EQ(curve->properties.color,
                  ZyGiColorTable::color(KalDbDispPropsEditInPlaceProfile::kStandardOutlineColor));
    }
    EXPECT_FALSE(KalWallModifierUtils::isEIPProfileInvisibleEdgesVisible());
    EXPECT_FALSE(KalWallModifierUtils::isEIPProfileHatchVisible());

    KalWallModifierUtils::showEIPProfileInvisibleEdges(true);
    EXPECT_TRUE(KalWallModifierUtils::isEIPProfileInvisibleEdgesVisible());
    EXPECT_FALSE(KalWallModifierUtils::isEIPProfileHatchVisible());
    shown = drawWith(scene, profile, KalDbDispRepEditInPlaceProfile::desc());
    EXPECT_NEAR(shown.length(kInvisibleEdges), mitre, kTolerance);
    EXPECT_EQ(shown.area(kHatch), 0.0);

    KalWallModifierUtils::showEIPProfileHatch(true);
    EXPECT_TRUE(KalWallModifierUtils::isEIPProfileHatchVisible());
    shown = drawWith(scene, profile, KalDbDispRepEditInPlaceProfile::desc());
    EXPECT_NEAR(shown.area(kHatch), 600.0, kTolerance);

    // Both switches off again; the outline stays throughout.
    KalWallModifierUtils::showEIPProfileInvisibleEdges(false);
    KalWallModifierUtils::showEIPProfileHatch(false);
    EXPECT_FALSE(KalWallModifierUtils::isEIPProfileInvisibleEdgesVisible());
    EXPECT_FALSE(KalWallModifierUtils::isEIPProfileHatchVisible());
    shown = drawWith(scene, profile, KalDbDispRepEditInPlaceProfile::desc());
    EXPECT_NEAR(shown.length(kOutline), 206.0, kTolerance);
    EXPECT_EQ(shown.length(kInvisibleEdges), 0.0);
    EXPECT_EQ(shown.area(kHatch), 0.0);
}

// The marker is a square of 48 around the joint at (100, 0), in the joint colour, on walls that carry
// overrides at a joint that is not being edited.
TEST(KalJointEditorDisplay, TheGraphShowsTheOverrideMarkerOnceAnEditOfTheJointIsSaved)
{
    LScene scene;
    const std::string marker = Hosk::toUtf8(KalDbDispPropsWallGraph::wcoDispCompName());
    const auto markerLength = [&] {
        return drawWith(scene, scene.first, KalDbDispRepWallGraph::desc()).length(marker);
    };
    EXPECT_EQ(markerLength(), 0.0);
    ASSERT_EQ(scene.start(), Hosk::eOk);
    scene.dragVertex(0, ZyGePoint2d(97, 3), ZyGePoint2d(103, 3));
    // While the joint is edited its marker would stand over the outlines.
    EXPECT_EQ(markerLength(), 0.0);
    scene.database()->beginUndoStep();
    ASSERT_EQ(KalInplaceEditor::save(scene.database()), Hosk::eOk);
    scene.database()->endUndoStep();

    const ZyGiRecordingSink drawn = drawWith(scene, scene.first, KalDbDispRepWallGraph::desc());
    const double half = KalDbDispRepWallGraph::kOverrideMarkerHalfSide;
    EXPECT_NEAR(drawn.length(marker), 8.0 * half, kTolerance);
    const std::vector<const ZyGiRecord*> sides = drawn.curves(marker);
    ASSERT_EQ(sides.size(), 4U);
    for (const ZyGiRecord* side : sides) {
        const auto& line = std::get<ZyGiLine>(side->shape);
        for (const ZyGePoint3d& corner : {line.start, line.end}) {
            EXPECT_NEAR(std::abs(corner.x - 100.0), half, kTolerance);
            EXPECT_NEAR(std::abs(corner.y), half, kTolerance);
        }
    }
    // In the picture, whose page runs with the world's X and against its Y.
    const std::string svg = ZyGiSvgWriter::write(drawn.records());
    for (const char* side : {"M76 -24 L124 -24", "M124 -24 L124 24", "M124 24 L76 24", "M76 24 L76 -24"}) {
        EXPECT_NE(svg.find(side), std::string::npos) << side << '\n' << svg;
    }
}
