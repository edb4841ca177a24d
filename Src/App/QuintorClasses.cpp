/*
 * Registers the module's runtime classes from a single ordered list and lets other code read that
 * list. registerQuintorClasses calls the rxInit functions from top to bottom and gives up at the
 * first that yields no class. quintorClasses hands out the same rows as a read-only view, so a
 * caller sees exactly the order in which registration runs. The list is constant data, and no
 * record is kept of how far a registration got. Position carries meaning: a row may move only if
 * its class still follows its parent.
 */
#include "App/QuintorClasses.h"

#include "App/QuintorApp.h"
#include "App/QuintorDatabaseReactor.h"
#include "App/QuintorEventReactor.h"

#include "InPlaceEdit/KalEditStatesInPlaceEdit.h"
#include "KalDbVars/KalDbVarsBorvik.h"
#include "KalDbVars/KalDbVarsQuintor.h"
#include "KalDbVars/KalVOLNDbVarsUtil.h"
#include "KalDbVars/KalsDbVarsStructureBase.h"
#include "KalDisplayTab/KalDbDisplayTabReactorQuintor.h"
#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoor/KalDictDoorStyle.h"
#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDbDispPropsDoorNominal.h"
#include "KalDoorDisplay/KalDbDispPropsDoorThresholdPlan.h"
#include "KalDoorDisplay/KalDbDispRepDoor.h"
#include "KalDoorDisplay/KalDbDispRepDoorElev.h"
#include "KalDoorDisplay/KalDbDispRepDoorModel.h"
#include "KalDoorDisplay/KalDbDispRepDoorNominal.h"
#include "KalDoorDisplay/KalDbDispRepDoorPlan.h"
#include "KalDoorDisplay/KalDbDispRepDoorRcp.h"
#include "KalDoorDisplay/KalDbDispRepDoorThresholdPlan.h"
#include "KalDoorDisplay/KalDoorModelSharables.h"
#include "KalDoorDisplay/KalDoorMuntinsBlock.h"
#include "KalDoorDisplay/KalDoorPlanSharables.h"
#include "KalEndcapEditor/KalDbWallEndcapEditor.h"
#include "KalEndcapEditor/KalWallEndcapEditorComponent.h"
#include "KalEndcapEditor/KalWallEndcapEditorParams.h"
#include "KalJointEditor/KalDbWallCleanupEditor.h"
#include "KalJointEditor/KalWallCleanupEditorComponent.h"
#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpenFiller.h"
#include "KalOpening/KalDbOpening.h"
#include "KalOpening/KalOpeningShapeProfileEditor.h"
#include "KalOpening/KalOpeningShapeProfileEditorComponent.h"
#include "KalOpening/KalWallPlanIndex.h"
#include "KalOpeningDisplay/KalCustomOpeningBlock.h"
#include "KalOpeningDisplay/KalDbDispPropsOpening.h"
#include "KalOpeningDisplay/KalDbDispRepOpeningModel.h"
#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalDictOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalImpOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOesBodyCache.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalOpeningShapes/KalOpenShapes.h"
#include "KalQjContent/KalContentBlock.h"
#include "KalQjContent/KalDbQjContent.h"
#include "KalQjContent/KalDictQjContent.h"
#include "KalQjContent/KalImpQjContent.h"
#include "KalRcpDisplay/KalDbDispRepMaskBlockRefRcp.h"
#include "KalRcpDisplay/KalDbDispRepMassElemRcp.h"
#include "KalRcpDisplay/KalDbDispRepMvBlockRefRcp.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/KalMvkServicesQuintor.h"
#include "KalServices/KalStructureBaseServices.h"
#include "KalServices/QuintorServices.h"
#include "KalStdSizes/KalDbStdSizeOpeningList.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalImpWallArc.h"
#include "KalWall/KalImpWallLinear.h"
#include "KalWall/KalStreamCurvesFiltered.h"
#include "KalWall/KalWallCutLine.h"
#include "KalWall/KalWallCutLineAnchor.h"
#include "KalWall/KalWallOSnapSettings.h"
#include "KalWallDisplay/KalDbDispPropsWall.h"
#include "KalWallDisplay/KalDbDispPropsWallGraph.h"
#include "KalWallDisplay/KalDbDispPropsWallModel.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispPropsWallSchem.h"
#include "KalWallDisplay/KalDbDispRepWall.h"
#include "KalWallDisplay/KalDbDispRepWallGraph.h"
#include "KalWallDisplay/KalDbDispRepWallModel.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallRcp.h"
#include "KalWallDisplay/KalDbDispRepWallSchem.h"
#include "KalWallDisplay/KalDispRepTDataWall.h"
#include "KalWallEditors/KalCutLineEditor.h"
#include "KalWallEditors/KalCutLineEditorComponent.h"
#include "KalWallEditors/KalWallBodyModifierEditor.h"
#include "KalWallEditors/KalWallBodyModifierEditorComponent.h"
#include "KalWallEditors/KalWallModifierEditor.h"
#include "KalWallEditors/KalWallModifierEditorComponent.h"
#include "KalWallEditors/KalWallModifierEditorParams.h"
#include "KalWallEditors/KalWallModifierEditorSubComponent.h"
#include "KalWallEditors/KalWallSweepModifierEditorComponent.h"
#include "KalWallEditors/KalWallSweepModifierProfileEditor.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalGeCompPline.h"
#include "KalWallStyles/KalDbCleanupGroupDef.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallModStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictCleanupGroupDef.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalDictWallModStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalImpCleanupGroupDef.h"
#include "KalWallStyles/KalImpEndcapStyle.h"
#include "KalWallStyles/KalImpWallModStyle.h"
#include "KalWallStyles/KalImpWallStyle.h"
#include "KalWallStyles/KalInstanceBasedValue.h"
#include "KalWallStyles/KalWallCompOverride.h"
#include "KalWallStyles/KalWallElev.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"
#include "KalWallStyles/KalWallStyleOverride.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalDictWindowStyle.h"
#include "KalWindow/KalImpWindow.h"
#include "KalWindow/KalImpWindowStyle.h"
#include "KalWindow/KalWindowProtocolExtensions.h"
#include "KalWindowDisplay/KalCustomWindowBlock.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalDbDispPropsWindowNominal.h"
#include "KalWindowDisplay/KalDbDispPropsWindowSillPlan.h"
#include "KalWindowDisplay/KalDbDispRepWindowElev.h"
#include "KalWindowDisplay/KalDbDispRepWindowModel.h"
#include "KalWindowDisplay/KalDbDispRepWindowNominal.h"
#include "KalWindowDisplay/KalDbDispRepWindowPlan.h"
#include "KalWindowDisplay/KalDbDispRepWindowRcp.h"
#include "KalWindowDisplay/KalDbDispRepWindowSillPlan.h"
#include "KalWindowDisplay/KalWindowModelSharables.h"
#include "KalWindowDisplay/KalWindowMuntinsBlock.h"
#include "KalWindowDisplay/KalWindowPlanSharables.h"

namespace {

// Each element is the address of a static rxInit, so building the array registers nothing and
// depends on no initialisation order between source files. A function with another signature fails
// to compile as a row. The array takes its length from its rows, so no count has to change with
// them. Where a name has an Imp, a Db and a Dict class, they come in that order, as
// KalImpDoorStyle, KalDbDoorStyle and KalDictDoorStyle do. The rule of parents first holds across
// the headed groups too, so look for parents in other groups before moving a whole group.
constexpr QuintorClassInit kClasses[] = {
    // The application object.
    &QuintorApp::rxInit,
    // Services and the drawings' packets.
    &QuintorServices::rxInit,
    &KalDatabaseDataQuintor::rxInit,
    &KalStructureBaseServices::rxInit,
    &QuintorEventReactor::rxInit,
    &QuintorDatabaseReactor::rxInit,
    &KalMvkServicesQuintor::rxInit,
    // The drawing's settings records.
    &KalDbVarsQuintor::rxInit,
    &KalDbVarsBorvik::rxInit,
    &KalsDbVarsStructureBase::rxInit,
    &KalVOLNDbVarsUtil::rxInit,
    // Wall styles and their dictionaries.
    &KalImpEndcapStyle::rxInit,
    &KalDbEndcapStyle::rxInit,
    &KalDictEndcapStyle::rxInit,
    &KalImpCleanupGroupDef::rxInit,
    &KalDbCleanupGroupDef::rxInit,
    &KalDictCleanupGroupDef::rxInit,
    &KalImpWallModStyle::rxInit,
    &KalDbWallModStyle::rxInit,
    &KalDictWallModStyle::rxInit,
    &KalInstanceBasedValue::rxInit,
    &KalWallElev::rxInit,
    &KalWallStyleCompPos::rxInit,
    &KalWallStyleComp::rxInit,
    &KalImpWallStyle::rxInit,
    &KalDbWallStyle::rxInit,
    &KalDictWallStyle::rxInit,
    // Opening endcap styles and their dictionary.
    &KalImpOpeningEndcapStyle::rxInit,
    &KalDbOpeningEndcapStyle::rxInit,
    &KalDictOpeningEndcapStyle::rxInit,
    &KalOesBodyCacheDatabaseCallback::rxInit,
    // The endcap editor.
    &KalWallEndcapEditorParams::rxInit,
    &KalWallEndcapEditorComponent::rxInit,
    &KalImpWallEndcapEditor::rxInit,
    &KalDbWallEndcapEditor::rxInit,
    // The joint cleanup editor.
    &KalWallCleanupEditorComponent::rxInit,
    &KalImpWallCleanupEditor::rxInit,
    &KalDbWallCleanupEditor::rxInit,
    // Per-wall overrides of the style, and the wall's plan modifiers.
    &KalWallStyleOverride::rxInit,
    &KalWallStylePriorityOverride::rxInit,
    &KalWallStyleEndcapOverride::rxInit,
    &KalWallCleanupRadiusOverride::rxInit,
    &KalWallCompOverride::rxInit,
    &KalWallModifier::rxInit,
    // Walls, their roof and floor lines.
    &KalWallCutLineAnchor::rxInit,
    &KalWallCutLine::rxInit,
    &KalImpWall::rxInit,
    &KalImpWallLinear::rxInit,
    &KalImpWallArc::rxInit,
    &KalDbWall::rxInit,
    &KalWallOSnapSettings::rxInit,
    &KalStreamCurvesFiltered::rxInit,
    // Wall plan results.
    &KalGeCompPline::rxInit,
    &KalGeCompRing::rxInit,
    // The wall's display representations, their draw data and their display properties.
    &KalDispRepTDataWall::rxInit,
    &KalDispRepTDataWallPlan::rxInit,
    &KalDbDispPropsWall::rxInit,
    &KalDbDispPropsWallPlan::rxInit,
    &KalDbDispPropsWallModel::rxInit,
    &KalDbDispPropsWallSchem::rxInit,
    &KalDbDispPropsWallGraph::rxInit,
    &KalDbDispRepWall::rxInit,
    &KalDbDispRepWallPlan::rxInit,
    &KalDbDispRepWallModel::rxInit,
    &KalDbDispRepWallRcp::rxInit,
    &KalDbDispRepWallSchem::rxInit,
    &KalDbDispRepWallGraph::rxInit,
    // Content records and their dictionary.
    &KalContentBlock::rxInit,
    &KalImpQjContent::rxInit,
    &KalDbQjContent::rxInit,
    &KalDictQjContent::rxInit,
    // The kinds of in-place edit.
    &KalEditStateInPlaceEditWallCutLine::rxInit,
    &KalEditStateInPlaceEditWallEndcap::rxInit,
    &KalEditStateInPlaceEditWallModifier::rxInit,
    &KalEditStateInPlaceEditWallCleanup::rxInit,
    &KalEditStateInPlaceEditStairEdge::rxInit,
    // The wall's in-place editors and their components.
    &KalCutLineEditorComponent::rxInit,
    &KalImpCutLineEditor::rxInit,
    &KalDbCutLineEditor::rxInit,
    &KalWallSweepModifierEditorComponent::rxInit,
    &KalImpWallSweepModifierProfileEditor::rxInit,
    &KalDbWallSweepModifierProfileEditor::rxInit,
    &KalWallBodyModifierEditorComponent::rxInit,
    &KalImpWallBodyModifierEditor::rxInit,
    &KalDbWallBodyModifierEditor::rxInit,
    &KalWallModifierEditorParams::rxInit,
    &KalWallModifierEditorSubComponent::rxInit,
    &KalWallModifierEditorComponent::rxInit,
    &KalImpWallModifierEditor::rxInit,
    &KalDbWallModifierEditor::rxInit,
    &KalOpeningShapeProfileEditorComponent::rxInit,
    &KalImpOpeningShapeProfileEditor::rxInit,
    &KalDbOpeningShapeProfileEditor::rxInit,
    // Opening shapes, the base before the 15 shapes in the order of their types.
    &KalOpenShape::rxInit,
    &KalOpenRect::rxInit,
    &KalOpenRound::rxInit,
    &KalOpenHalfRound::rxInit,
    &KalOpenQuarterRound::rxInit,
    &KalOpenOval::rxInit,
    &KalOpenArched::rxInit,
    &KalOpenTrapezoid::rxInit,
    &KalOpenGothic::rxInit,
    &KalOpenIsocTriangle::rxInit,
    &KalOpenRightTriangle::rxInit,
    &KalOpenPeakPentagon::rxInit,
    &KalOpenOctagon::rxInit,
    &KalOpenHexagon::rxInit,
    &KalOpenCustom::rxInit,
    &KalOpenCircle::rxInit,
    // Muntins.
    &KalMuntinsBlock::rxInit,
    // Standard sizes of door, window and opening styles.
    &KalStdSizeOpening::rxInit,
    &KalImpStdSizeOpeningList::rxInit,
    &KalDbStdSizeOpeningList::rxInit,
    // Openings and the anchors that hold entities in walls.
    &KalImpOpeningBase::rxInit,
    &KalDbOpeningBase::rxInit,
    &KalImpOpenFiller::rxInit,
    &KalDbOpenFiller::rxInit,
    &KalImpOpening::rxInit,
    &KalDbOpening::rxInit,
    &KalImpAnchorEntToWall::rxInit,
    &KalDbAnchorEntToWall::rxInit,
    &KalImpAnchorOpeningBaseToWall::rxInit,
    &KalDbAnchorOpeningBaseToWall::rxInit,
    &KalImpAnchorWinAssemblyToWall::rxInit,
    &KalDbAnchorWinAssemblyToWall::rxInit,
    &KalWallPlanIndex::rxInit,
    // The displays of openings, their custom blocks, draw data and display properties.
    &KalCustomOpeningBlock::rxInit,
    &KalCustomOpenFillerBlock::rxInit,
    &KalCustomDoorBlock::rxInit,
    &KalDbDispPropsOpeningBase::rxInit,
    &KalDbDispPropsOpening::rxInit,
    &KalDispRepTDataOpening::rxInit,
    &KalDbDispRepOpeningBase::rxInit,
    &KalDbDispRepOpening::rxInit,
    &KalDbDispRepOpeningModel::rxInit,
    // Door styles, their dictionary and doors.
    &KalImpDoorStyle::rxInit,
    &KalDbDoorStyle::rxInit,
    &KalDictDoorStyle::rxInit,
    &KalImpDoor::rxInit,
    &KalDbDoor::rxInit,
    // The displays of doors, their draw data and display properties.
    &KalDbDispPropsDoor::rxInit,
    &KalDispRepTDataDoor::rxInit,
    &KalDispRepTDataDoorPlan::rxInit,
    &KalDbDispRepDoor::rxInit,
    &KalDbDispRepDoorPlan::rxInit,
    &KalDbDispRepDoorRcp::rxInit,
    &KalDbDispPropsDoorNominal::rxInit,
    &KalDbDispPropsDoorThresholdPlan::rxInit,
    &KalDispRepTDataDoorThresholdPlan::rxInit,
    &KalDbDispRepDoorThresholdPlan::rxInit,
    &KalDoorMuntinsBlock::rxInit,
    &KalGiDispRepDoorPlanSharable::rxInit,
    &KalGiDispCompDoorPlanFrameSharable::rxInit,
    &KalGiDispCompDoorPlanStopSharable::rxInit,
    &KalGiDispCompDoorPlanPanelSharable::rxInit,
    &KalGiDispCompDoorPlanSwingSharable::rxInit,
    &KalDispRepTDataDoorModel::rxInit,
    &KalDbDispRepDoorModel::rxInit,
    &KalDbDispRepDoorElev::rxInit,
    &KalDbDispRepDoorNominal::rxInit,
    &KalGiDispRepDoorModelSharable::rxInit,
    &KalGiDispCompDoorModelFrameSharable::rxInit,
    &KalGiDispCompDoorModelStopSharable::rxInit,
    &KalGiDispCompDoorModelPanelSharable::rxInit,
    &KalGiDispCompDoorModelSwingSharable::rxInit,
    // Window styles and windows.
    &KalImpWindowStyle::rxInit,
    &KalDbWindowStyle::rxInit,
    &KalDictWindowStyle::rxInit,
    &KalImpWindow::rxInit,
    &KalDbWindow::rxInit,
    &KalWindowFactoryBySubTypePE::rxInit,
    &KalAnchorWindowPE::rxInit,
    // Window displays: their blocks and properties, the display base and the displays on it.
    &KalCustomWindowBlock::rxInit,
    &KalWindowMuntinsBlock::rxInit,
    &KalDbDispPropsWindow::rxInit,
    &KalDbDispPropsWindowNominal::rxInit,
    &KalDispRepTDataWindow::rxInit,
    &KalDispRepTDataWindowPlan::rxInit,
    &KalDbDispRepWindow::rxInit,
    &KalGiDispRepWindowPlanSharable::rxInit,
    &KalGiDispCompWindowPlanFrameSharable::rxInit,
    &KalGiDispCompWindowPlanSashSharable::rxInit,
    &KalGiDispCompWindowPlanGlassSharable::rxInit,
    &KalDbDispRepWindowPlan::rxInit,
    &KalDispRepTDataWindowModel::rxInit,
    &KalGiDispRepWindowModelSharable::rxInit,
    &KalGiDispCompWindowModelFrameSharable::rxInit,
    &KalGiDispCompWindowModelSashSharable::rxInit,
    &KalGiDispCompWindowModelGlassSharable::rxInit,
    &KalDbDispRepWindowModel::rxInit,
    &KalDbDispRepWindowElev::rxInit,
    &KalDbDispRepWindowRcp::rxInit,
    &KalDbDispRepWindowNominal::rxInit,
    &KalDbDispPropsWindowSillPlan::rxInit,
    &KalDispRepTDataWindowSillPlan::rxInit,
    &KalDbDispRepWindowSillPlan::rxInit,
    // The reactor for the editing of display properties.
    &KalDbDisplayTabReactorQuintor::rxInit,
    // Reflected-ceiling views of the base libraries' objects.
    &KalDbDispRepMaskBlockRefRcp::rxInit,
    &KalDbDispRepMassElemRcp::rxInit,
    &KalDbDispRepMvBlockRefRcp::rxInit,
};

} // namespace

// Runs none of the functions it lists, so it gives the same result before, during and after
// registration. The elements are const: a caller can call an rxInit through the view but cannot
// replace or reorder one. A walk that must meet children before their parents can go through the
// view backwards; it then starts at KalDbDispRepMvBlockRefRcp and ends at QuintorApp.
std::span<const QuintorClassInit> quintorClasses()
{
    // The array converts to a span that carries its address and length and copies no row. The
    // array has static storage, so a caller may keep the view after this returns, but not beyond
    // the unloading of the module, when the rows and the functions they point to go away together.
    return kClasses;
}

// Keeps no flag of an earlier run: a second call starts again at QuintorApp and relies on each
// rxInit to return the class it already has. After a failure a leading part of the list is
// registered, since nothing here takes the earlier rows back. If KalImpWallLinear::rxInit gave
// null, KalImpWall and the rows above it would stay registered, while KalImpWallArc, KalDbWall and
// all that follows would not have been tried.
Hosk::ErrorStatus registerQuintorClasses()
{
    // The loop takes the rows strictly in array order, and that alone puts parents ahead of
    // children; sorting the rows or sharing them among threads would lose it. The local is a copy
    // of the row's pointer, named after the static functions it stands for. It needs no null test
    // before the call, because the array holds only addresses of functions.
    for (const QuintorClassInit rxInit : kClasses) {
        // Null is the only sign of failure a row can give. A class that was registered before
        // still comes back as a non-null pointer, so a repeated run is not taken for a failure.
        // The pointer is not kept: code that needs the class later asks for it through the class's
        // own desc(), as the table of identifiers does.
        if (rxInit() == nullptr) {
            // Stopping at once, rather than going on and reporting at the end, keeps the children
            // of the failed class from being registered without their parent. The status does not
            // say which class failed. To find it, call the rows of quintorClasses() one by one and
            // look for the first null; the rows that succeeded simply return their class again.
            return Hosk::eNoObjectCreated;
        }
    }
    // Reached only when each row has given a class, so eOk stands for the complete list and never
    // for a part of it.
    return Hosk::eOk;
}
