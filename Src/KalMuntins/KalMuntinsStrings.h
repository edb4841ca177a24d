// The texts of muntins: the names of their patterns, hub positions and styles and attach options, and the
// labels of a block's summary.
#pragma once

#include "KalRmStringTable.h"

#define KAL_MUNTINS_STRINGS(ROW)                                                                                       \
    ROW(kMuntinsHubBottomCenter, 14619, L"Bottom Center")                                                              \
    ROW(kMuntinsHubBottomLeft, 14620, L"Bottom Left")                                                                  \
    ROW(kMuntinsHubBottomRight, 14621, L"Bottom Right")                                                                \
    ROW(kMuntinsHubSolid, 14625, L"Solid Hub")                                                                         \
    ROW(kMuntinsPatternPrairie12, 14961, L"Prairie - 12 Lites")                                                        \
    ROW(kMuntinsPatternPrairie9, 14962, L"Prairie - 9 Lites")                                                          \
    ROW(kMuntinsHubOpen, 14967, L"Open Hub")                                                                           \
    ROW(kMuntinsSummaryEdgeXOffset, 15337, L"Edge offset along the width")                                             \
    ROW(kMuntinsSummaryEdgeYOffset, 15338, L"Edge offset along the height")                                            \
    ROW(kMuntinsSummaryAttach, 15344, L"Muntins apply to")                                                             \
    ROW(kMuntinsSummaryCleanUpJoints, 15345, L"Clean up muntin joints")                                                \
    ROW(kMuntinsSummaryConvertToBody, 15346, L"Convert muntins to bodies")                                             \
    ROW(kMuntinsSummaryDepth, 15347, L"Muntin depth")                                                                  \
    ROW(kMuntinsSummaryRows, 15350, L"Number of lite rows")                                                            \
    ROW(kMuntinsSummaryColumns, 15351, L"Number of lite columns")                                                      \
    ROW(kMuntinsSummaryName, 15352, L"Muntins block name")                                                             \
    ROW(kMuntinsSummaryLitesPattern, 15354, L"Lites pattern")                                                          \
    ROW(kMuntinsSummaryWidth, 15356, L"Muntin width")                                                                  \
    ROW(kMuntinsHubTopCenter, 15358, L"Top Center")                                                                    \
    ROW(kMuntinsHubTopLeft, 15359, L"Top Left")                                                                        \
    ROW(kMuntinsHubTopRight, 15360, L"Top Right")                                                                      \
    ROW(kMuntinsPatternDiamond, 15403, L"Diamond")                                                                     \
    ROW(kMuntinsPatternGothic, 15404, L"Gothic Tracery")                                                               \
    ROW(kMuntinsPatternRectangular, 15405, L"Rectangular Grid")                                                        \
    ROW(kMuntinsPatternRadial, 15406, L"Radial")                                                                       \
    ROW(kMuntinsPatternRadialHub, 15407, L"Radial with Hub")                                                           \
    ROW(kMuntinsAttachAll, 15408, L"All Panes")                                                                        \
    ROW(kMuntinsAttachIndexed, 15409, L"One Pane by Index")                                                            \
    ROW(kMuntinsAttachTopPane, 15410, L"Top Pane Only")

enum KalMuntinsString : int { KAL_MUNTINS_STRINGS(KAL_RM_ENUMERATOR) };
