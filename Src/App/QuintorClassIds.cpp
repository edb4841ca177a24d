/*
 * Files the module's sub-object classes under fixed numbers with KalClassIdManager, and takes them
 * out again. One constant table pairs each number with the function that yields its class.
 * registerClassIds walks the table to append the pairs and unregisterClassIds walks the same table
 * to remove them, so a new row is served by both. The pairs in force live in the shared manager
 * that instance() returns, not here. Both functions drop the manager's answer, so neither tells
 * its caller of a failure.
 */
#include "App/QuintorClassIds.h"

#include "KalDoor/KalImpDoor.h"
#include "KalDoor/KalImpDoorStyle.h"
#include "KalDoorDisplay/KalDoorMuntinsBlock.h"
#include "KalEndcapEditor/KalImpWallEndcapEditor.h"
#include "KalEndcapEditor/KalWallEndcapEditorComponent.h"
#include "KalJointEditor/KalImpWallCleanupEditor.h"
#include "KalJointEditor/KalWallCleanupEditorComponent.h"
#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpening/KalImpAnchorEntToWall.h"
#include "KalOpening/KalImpAnchorOpeningBaseToWall.h"
#include "KalOpening/KalImpOpenFiller.h"
#include "KalOpening/KalImpOpening.h"
#include "KalOpening/KalImpOpeningBase.h"
#include "KalOpening/KalOpeningShapeProfileEditor.h"
#include "KalOpening/KalOpeningShapeProfileEditorComponent.h"
#include "KalOpeningDisplay/KalCustomOpeningBlock.h"
#include "KalOpeningEndcaps/KalImpOpeningEndcapStyle.h"
#include "KalQjContent/KalContentBlock.h"
#include "KalQjContent/KalImpQjContent.h"
#include "KalStdSizes/KalImpStdSizeOpeningList.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalImpWallArc.h"
#include "KalWall/KalImpWallLinear.h"
#include "KalWall/KalWallCutLine.h"
#include "KalWall/KalWallCutLineAnchor.h"
#include "KalWallCustomGeometry/KalWallCustomGeometry.h"
#include "KalWallCustomGeometry/KalWallCustomGeometryBody.h"
#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"
#include "KalWallCustomGeometry/KalWallInterference.h"
#include "KalWallCustomGeometry/KalWallMergeInfo.h"
#include "KalWallEditors/KalCutLineEditor.h"
#include "KalWallEditors/KalCutLineEditorComponent.h"
#include "KalWallEditors/KalWallBodyModifierEditor.h"
#include "KalWallEditors/KalWallBodyModifierEditorComponent.h"
#include "KalWallEditors/KalWallModifierEditor.h"
#include "KalWallEditors/KalWallModifierEditorComponent.h"
#include "KalWallEditors/KalWallModifierEditorSubComponent.h"
#include "KalWallEditors/KalWallSweepModifierEditorComponent.h"
#include "KalWallEditors/KalWallSweepModifierProfileEditor.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalGeCompPline.h"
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
#include "KalWindow/KalImpWindow.h"
#include "KalWindow/KalImpWindowStyle.h"
#include "KalWindowDisplay/KalCustomWindowBlock.h"
#include "KalWindowDisplay/KalWindowMuntinsBlock.h"

#include "Objects/KalClassIdManager.h"

namespace {

// One pair of the table. desc holds the address of the class's static function, not its result, so
// the table can be a compile-time constant and no class is asked for until a loop calls
// row.desc(). The number is not an index: 505 is followed directly by 511. Closing such a gap by
// renumbering would file classes under numbers that existing drawings do not use for them. Rows
// ascend from 500 to 718 without a repeat, which makes a clash easy to see when one is added.
struct ClassIdRow {
    KalClassIdManager::ClassId id;
    ZyRxClass* (*desc)();
};

// By identifier. Building objects take 500 to 726, dimensions and annotation 5000 to 5021, structural members
// 20003 to 20030; within those blocks 510, 522, 564, 612, 613, 618, 619, 622, 623, 719, 20008 and 20010 are
// never given.
constexpr ClassIdRow kClassIds[] = {
    {500, &KalCustomOpeningBlock::desc},
    {501, &KalCustomOpenFillerBlock::desc},
    {502, &KalCustomDoorBlock::desc},
    {503, &KalCustomWindowBlock::desc},
    {504, &KalWindowMuntinsBlock::desc},
    {505, &KalContentBlock::desc},
    {511, &KalGeCompPline::desc},
    {512, &KalGeCompRing::desc},
    {527, &KalImpAnchorEntToWall::desc},
    {528, &KalImpAnchorOpeningBaseToWall::desc},
    {529, &KalImpAnchorWinAssemblyToWall::desc},
    {536, &KalImpCleanupGroupDef::desc},
    {537, &KalImpDoorStyle::desc},
    {538, &KalImpEndcapStyle::desc},
    {545, &KalImpStdSizeOpeningList::desc},
    {546, &KalImpWallModStyle::desc},
    {547, &KalImpWallStyle::desc},
    {548, &KalImpWindowStyle::desc},
    {549, &KalImpQjContent::desc},
    {556, &KalImpOpeningBase::desc},
    {557, &KalImpOpenFiller::desc},
    {558, &KalImpDoor::desc},
    {559, &KalImpWindow::desc},
    {560, &KalImpOpening::desc},
    {567, &KalImpWall::desc},
    {568, &KalImpWallArc::desc},
    {569, &KalImpWallLinear::desc},
    {581, &KalInstanceBasedValue::desc},
    {642, &KalStdSizeOpening::desc},
    {643, &KalWallCustomGeometry::desc},
    {644, &KalWallCustomGeometryBody::desc},
    {645, &KalWallCustomGeometrySweep::desc},
    {646, &KalWallCutLine::desc},
    {647, &KalWallCutLineAnchor::desc},
    {648, &KalWallElev::desc},
    {649, &KalWallMergeInfo::desc},
    {650, &KalWallInterference::desc},
    {651, &KalWallModifier::desc},
    {652, &KalWallStyleComp::desc},
    {653, &KalWallStyleCompPos::desc},
    {654, &KalWallStyleOverride::desc},
    {655, &KalWallStyleEndcapOverride::desc},
    {656, &KalWallStylePriorityOverride::desc},
    {657, &KalWallCleanupRadiusOverride::desc},
    {663, &KalMuntinsBlock::desc},
    {664, &KalDoorMuntinsBlock::desc},
    {667, &KalCutLineEditorComponent::desc},
    {672, &KalImpCutLineEditor::desc},
    {674, &KalImpOpeningEndcapStyle::desc},
    {675, &KalImpOpeningShapeProfileEditor::desc},
    {679, &KalImpWallBodyModifierEditor::desc},
    {680, &KalImpWallEndcapEditor::desc},
    {681, &KalImpWallModifierEditor::desc},
    {682, &KalImpWallSweepModifierProfileEditor::desc},
    {683, &KalOpeningShapeProfileEditorComponent::desc},
    {691, &KalWallBodyModifierEditorComponent::desc},
    {692, &KalWallEndcapEditorComponent::desc},
    {693, &KalWallModifierEditorComponent::desc},
    {694, &KalWallModifierEditorSubComponent::desc},
    {695, &KalWallSweepModifierEditorComponent::desc},
    {716, &KalWallCompOverride::desc},
    {717, &KalImpWallCleanupEditor::desc},
    {718, &KalWallCleanupEditorComponent::desc},
};

} // namespace

// Goes on through the whole table after a refusal, so one refused pair costs only its own class
// the number and the rows below still get theirs.
void registerClassIds()
{
    // A refused pair leaves its class filed by name, which every reader still understands.
    for (const ClassIdRow& row : kClassIds) {
        // append takes the class first and the number second, the reverse of a row. The last row
        // becomes append(KalWallCleanupEditorComponent::desc(), 718). The cast marks the answer as
        // dropped on purpose.
        static_cast<void>(KalClassIdManager::instance().append(row.desc(), row.id));
    }
}

// Takes the rows in the same forward order as the registration, not backwards, so no pair may come
// to depend on another. Refusals are not remembered, so removal is also asked for classes whose
// pair was never taken.
void unregisterClassIds()
{
    for (const ClassIdRow& row : kClassIds) {
        // The class alone is the key here; the number is not passed. desc() is asked again rather
        // than kept from start-up, so it must still yield the class that was appended for the pair
        // to be found.
        static_cast<void>(KalClassIdManager::instance().remove(row.desc()));
    }
}
