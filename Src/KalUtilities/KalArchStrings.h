// The texts of the module's shared utilities: door, window and wall type names, the by-style endcap names and
// the texts of standard sizes in size pickers.
#pragma once

#include "KalRmStringTable.h"

// Each ROW holds an enumerator, a string number and its text, and the one list feeds both the enum
// below and the string table, so the two can't drift apart. Numbers must stay distinct because
// texts are fetched by number; they need not ascend, as 15402 is followed by 15370. A trailing
// backslash joins each row to the next, so a // comment among them would swallow the rows after
// it. In the formats, %1!s! takes a string and %1!d! an integer, and the arguments passed by the
// code must agree with that in order and kind.
#define KAL_ARCH_STRINGS(ROW)                                                                                          \
    ROW(kDoorAccordionName, 14843, L"Accordion")                                                                       \
    ROW(kDoorBifoldName, 14844, L"Bifold")                                                                             \
    ROW(kDoorBifoldDoubleName, 14845, L"Double Bifold")                                                                \
    ROW(kDoorCommunicatingName, 14846, L"Communicating")                                                               \
    ROW(kDoorCustomName, 14847, L"Custom Door")                                                                        \
    ROW(kDoorDoubleName, 14848, L"Double")                                                                             \
    ROW(kDoorDoubleDhungName, 14849, L"Double Double-Acting")                                                          \
    ROW(kDoorDoubleOpposingName, 14850, L"Double Opposing")                                                            \
    ROW(kDoorDoublePocketName, 14851, L"Double Pocket")                                                                \
    ROW(kDoorOverheadName, 14852, L"Overhead")                                                                         \
    ROW(kDoorPanelName, 14853, L"Panel")                                                                               \
    ROW(kDoorPassThroughName, 14854, L"Pass-Through Door")                                                             \
    ROW(kDoorPocketName, 14855, L"Pocket")                                                                             \
    ROW(kDoorRevolvingName, 14856, L"Revolving")                                                                       \
    ROW(kDoorSingleName, 14857, L"Single")                                                                             \
    ROW(kDoorSingleDhungName, 14858, L"Single Double-Acting")                                                          \
    ROW(kDoorSlidingDoubleName, 14859, L"Double Sliding")                                                              \
    ROW(kDoorSlidingTripleName, 14860, L"Triple Sliding")                                                              \
    ROW(kDoorUnevenName, 14861, L"Uneven")                                                                             \
    ROW(kDoorUnevenDhungName, 14862, L"Uneven Double-Acting")                                                          \
    ROW(kDoorUnevenOpposingName, 14863, L"Uneven Opposing")                                                            \
    ROW(kDoorTypeUnknownFormat, 14864, L"Door type %1!d!")                                                             \
    ROW(kWindowAwningName, 15386, L"Awning")                                                                           \
    ROW(kWindowCasementName, 15387, L"Casement")                                                                       \
    ROW(kWindowCustomName, 15388, L"Custom Window")                                                                    \
    ROW(kWindowDoubleHungName, 15389, L"Double Hung")                                                                  \
    ROW(kWindowGliderName, 15390, L"Glider")                                                                           \
    ROW(kWindowHorizontalPivotName, 15391, L"Horizontal Pivot")                                                        \
    ROW(kWindowPassThroughName, 15392, L"Pass-Through Window")                                                         \
    ROW(kWindowPictureName, 15393, L"Picture")                                                                         \
    ROW(kWindowSingleAwningName, 15394, L"Single Awning")                                                              \
    ROW(kWindowSingleCasementName, 15395, L"Single Casement")                                                          \
    ROW(kWindowSingleHopperName, 15396, L"Single Hopper")                                                              \
    ROW(kWindowSingleHungName, 15397, L"Single Hung")                                                                  \
    ROW(kWindowTransomName, 15398, L"Transom")                                                                         \
    ROW(kWindowUnevenDoubleHungName, 15399, L"Uneven Double Hung")                                                     \
    ROW(kWindowUnevenSingleHungName, 15400, L"Uneven Single Hung")                                                     \
    ROW(kWindowTypeUnknownFormat, 15401, L"Window type %1!d!")                                                         \
    ROW(kWindowVerticalPivotName, 15402, L"Vertical Pivot")                                                            \
    ROW(kWallCurvedName, 15370, L"Curved")                                                                             \
    ROW(kWallStraightName, 15371, L"Straight")                                                                         \
    ROW(kWallTypeUnknownFormat, 15372, L"Wall type %1!d!")                                                             \
    ROW(kEndcapByWallStyleText, 14622, L"By Style")                                                                    \
    ROW(kEndcapByOpeningStyleText, 17043, L"By Opening Endcap Style")                                                  \
    ROW(kStdSizeWidthHeightFormat, 15629, L"%1!s! x %2!s!")                                                            \
    ROW(kStdSizeRiseFormat, 15630, L", rise %1!s!")                                                                    \
    ROW(kStdSizeLeafFormat, 15631, L", leaf %1!s!")                                                                    \
    ROW(kStdSizeBottomSashFormat, 15632, L", bottom sash %1!s!")                                                       \
    ROW(kStdSizeNotStandardText, 15634, L" (not a standard size)")                                                     \
    ROW(kCornerWindowSizeFormat, 17065, L"%1!s! + %2!s! x %3!s!")

// The enumerators serve as the numbers handed to sStringFromResource, and the fixed int type lets
// them be stored in plain int arrays. They are string numbers, not door, window or wall types: the
// rows of the doors run by name, so kDoorAccordionName comes first here, while the arrays in
// KalArchTypeNames.cpp put the names in type order. A new row therefore has no effect on the type
// names until its enumerator is also placed in one of those arrays. The size suffixes start with a
// comma or a space because they are appended to a finished width and height text.
enum KalArchString : int { KAL_ARCH_STRINGS(KAL_RM_ENUMERATOR) };
