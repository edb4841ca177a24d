// The texts of the door displays: class names, display component names and audit messages.
#pragma once

#include "KalRmStringTable.h"

// One row per text: the constant's name, its resource number and the text. The list is expanded
// twice, into the enum below and into the string table in the source file, so a new row here
// reaches both. Numbers must stay unique, but they need not ascend: 15641 is followed by 15330.
// Each row except the last ends in a backslash; without it the list stops there. A line comment
// between the rows would swallow those after it, because lines are joined before comments are
// removed. Names and texts can differ, as with kPanelName, which reads "Door Leaf".
#define KAL_DOOR_DISPLAY_STRINGS(ROW)                                                                                  \
    ROW(kDispPropsDoorNominalName, 14648, L"Door Nominal Display Properties")                                          \
    ROW(kDispPropsDoorThresholdPlanName, 14649, L"Door Threshold Plan Display Properties")                             \
    ROW(kDispPropsDoorName, 14650, L"Door Display Properties")                                                         \
    ROW(kDispRepDoorElevName, 14688, L"Door Elevation")                                                                \
    ROW(kDispRepDoorNominalName, 14690, L"Door Nominal")                                                               \
    ROW(kDispRepDoorPlanName, 14691, L"Door Plan")                                                                     \
    ROW(kDispRepDoorRcpName, 14692, L"Door Reflected Ceiling")                                                         \
    ROW(kDispRepDoorThresholdPlanName, 14693, L"Door Threshold Plan")                                                  \
    ROW(kDispRepDoorName, 14694, L"Door Display Base")                                                                 \
    ROW(kPanelAboveCutPlaneName, 14831, L"Panel Above Cut Plane")                                                      \
    ROW(kPanelBelowCutPlaneName, 14832, L"Panel Below Cut Plane")                                                      \
    ROW(kStopAboveCutPlaneName, 14833, L"Stop Above Cut Plane")                                                        \
    ROW(kStopBelowCutPlaneName, 14834, L"Stop Below Cut Plane")                                                        \
    ROW(kSwingAboveCutPlaneName, 14835, L"Swing Above Cut Plane")                                                      \
    ROW(kSwingBelowCutPlaneName, 14836, L"Swing Below Cut Plane")                                                      \
    ROW(kThresholdAAboveCutPlaneName, 14837, L"Threshold A Above Cut Plane")                                           \
    ROW(kThresholdABelowCutPlaneName, 14838, L"Threshold A Below Cut Plane")                                           \
    ROW(kThresholdBAboveCutPlaneName, 14839, L"Threshold B Above Cut Plane")                                           \
    ROW(kThresholdBBelowCutPlaneName, 14840, L"Threshold B Below Cut Plane")                                           \
    ROW(kThresholdAName, 14896, L"Threshold A")                                                                        \
    ROW(kThresholdBName, 14897, L"Threshold B")                                                                        \
    ROW(kDirectionName, 14898, L"Direction")                                                                           \
    ROW(kPanelName, 14899, L"Door Leaf")                                                                               \
    ROW(kSwingName, 14903, L"Swing")                                                                                   \
    ROW(kArrowHeadAuditLabel, 15640, L"Arrow head size of the door display properties")                                \
    ROW(kNominalArrowHeadAuditLabel, 15641, L"Arrow head size of the nominal door display properties")                 \
    ROW(kDoorMuntinsSummaryPaneIndex, 15330, L"Index of the pane with muntins")                                        \
    ROW(kDoorMuntinsSummaryShape, 15331, L"Shape of the glass with muntins")                                           \
    ROW(kDoorMuntinsSummaryAttach, 15332, L"Door panes with muntins")                                                  \
    ROW(kDoorMuntinsSummaryHubCenter, 15339, L"Centre of the muntins hub")                                             \
    ROW(kThresholdPlanViewName, 15362, L"Threshold Plan")

// The enum is unscoped with int beneath it, so a constant can be passed straight to text(int)
// without a cast: text(kThresholdPlanViewName) looks up the row numbered 15362, "Threshold Plan".
// It also stands outside the namespace, which puts the constants among the global names of every
// file that includes this header, so a new row needs a name that clashes with none of them. The
// parameter of text is a plain int, and the compiler therefore does not check that a number passed
// to it belongs to this list.
enum KalDoorDisplayString : int { KAL_DOOR_DISPLAY_STRINGS(KAL_RM_ENUMERATOR) };

namespace KalDoorDisplay {

// The text of the string in the module's resources.
std::wstring text(int string);

} // namespace KalDoorDisplay
