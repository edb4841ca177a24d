// The texts of the warnings that a wall's plan view gives.
#pragma once

#include "KalRmStringTable.h"

#define KAL_WALL_PLAN_STRINGS(ROW)                                                                                     \
    ROW(kEndcapsDoNotFitTitle, 15963, L"Endcaps do not fit")                                                           \
    ROW(kEndcapsDoNotFitText, 15964,                                                                                   \
        L"The endcaps of both ends are longer than this part of the wall, so its ends are drawn square.")              \
    ROW(kComponentNotClosedTitle, 15965, L"Wall component not closed")                                                 \
    ROW(kComponentNotClosedText, 15966,                                                                                \
        L"A component of this wall has lost one of its faces, or its outline crosses itself, and is not drawn.")       \
    ROW(kComponentsDoNotMeetTitle, 15967, L"Components do not meet")                                                   \
    ROW(kComponentsDoNotMeetText, 15968,                                                                               \
        L"Two components of this wall could be joined only by turning their ends, and their outline is not drawn.")    \
    ROW(kNoCleanupSectionTitle, 16011, L"Wall not cleaned up")                                                         \
    ROW(kNoCleanupSectionText, 16012,                                                                                  \
        L"This wall has no part that its cleanup could use, and its plan is incomplete.")                              \
    ROW(kSingleComponentWallsCrossTitle, 16038, L"Single-layer walls do not meet")                                     \
    ROW(kSingleComponentWallsCrossText, 16039,                                                                         \
        L"This wall and the wall it meets have one layer each, and their cleanup makes the layer cross itself.")       \
    ROW(kCrossingAtFreeEndTitle, 16058, L"Component crosses itself at a free end")                                     \
    ROW(kCrossingAtFreeEndText, 16059,                                                                                 \
        L"A component of this wall crosses itself at an end that meets no other wall, and is not drawn.")              \
    ROW(kCrossingAtStraightJointTitle, 17041, L"Component crosses itself where walls continue")                        \
    ROW(kCrossingAtStraightJointText, 17042,                                                                           \
        L"Where this wall runs on into another in a straight line, a component's outline crosses itself.")

enum KalWallPlanString : int { KAL_WALL_PLAN_STRINGS(KAL_RM_ENUMERATOR) };

// The help topic of the wall's cleanup warnings.
inline constexpr const wchar_t* kWallCleanupWarningHelpId = L"KALID_KalWallWarningCleanupError";
