// The texts of the opening objects and their anchors: class names, summary labels and audit messages, and the
// labels that door and window styles share.
#pragma once

#include "KalRmStringTable.h"

// One list serves two expansions: the enum below and the table in KalOpeningStrings.cpp each pass
// their own macro as ROW, so a text added here reaches both and the two can't drift apart. A row
// holds the enumerator's name, its number and the wide text. The rows aren't sorted by number
// (14525 follows 14749), so look through the whole list before taking a new one; no number occurs
// twice now. Each row but the last needs its closing backslash, and a // comment inside the list
// would swallow the rows after it, because lines are joined before comments are removed.
#define KAL_OPENING_STRINGS(ROW)                                                                                       \
    ROW(kEndcapStyleAuditLabel, 14591, L"Opening endcap style of the anchor")                                          \
    ROW(kCustomShapeAuditLabel, 14599, L"Custom shape of the opening")                                                 \
    ROW(kCustomShapeAuditDefault, 14600, L"Rectangular shape")                                                         \
    ROW(kEntToWallAnchorName, 14634, L"Anchor to Wall")                                                                \
    ROW(kOpeningToWallAnchorName, 14636, L"Opening Anchor to Wall")                                                    \
    ROW(kOpenFillerName, 14747, L"Door or Window")                                                                     \
    ROW(kOpeningBaseName, 14748, L"Opening Base")                                                                      \
    ROW(kOpeningName, 14749, L"Opening")                                                                               \
    ROW(kOpeningDescription, 14525, L"A hole in a wall without a frame or leaves")                                     \
    ROW(kStyleFrameMaterialLabel, 14874, L"Frame material")                                                            \
    ROW(kStyleThirdMaterialLabel, 14956, L"Stop or glass material")                                                    \
    ROW(kMuntinsComponentName, 14964, L"Muntins")                                                                      \
    ROW(kStyleMuntinsMaterialLabel, 14965, L"Muntins material")                                                        \
    ROW(kStyleFrameDepthFollowsWall, 15033, L"Frame depth follows the wall's width")                                   \
    ROW(kStyleFrameDepthLabel, 15035, L"Frame depth")                                                                  \
    ROW(kStyleFrameWidthLabel, 15036, L"Frame width")                                                                  \
    ROW(kStyleGlassThicknessLabel, 15306, L"Glass thickness")                                                          \
    ROW(kStyleCustomShapeLabel, 15341, L"Custom shape profile")                                                        \
    ROW(kLeafWidthLabel, 15051, L"Leaf width")                                                                         \
    ROW(kSizesShownLabel, 15052, L"Sizes stored")                                                                      \
    ROW(kNominalSizes, 15053, L"Nominal")                                                                              \
    ROW(kOpenPercentLabel, 15054, L"Open percent")                                                                     \
    ROW(kRoughSizes, 15055, L"Rough")                                                                                  \
    ROW(kHeightLabel, 15056, L"Height")                                                                                \
    ROW(kRiseLabel, 15057, L"Rise")                                                                                    \
    ROW(kWidthLabel, 15058, L"Width")                                                                                  \
    ROW(kCustomShapeLabel, 15059, L"Custom shape")                                                                     \
    ROW(kShapeLabel, 15060, L"Shape")                                                                                  \
    ROW(kWinAssemblyToWallAnchorName, 15654, L"Window Assembly Anchor to Wall")

// Passes the rows to KAL_RM_ENUMERATOR, so an entry is added or removed in the list above and not
// here. The enum is unscoped: its names, such as kWidthLabel or kOpeningName, land directly in the
// scope of whatever includes this header, and a second enumerator or constant of the same name
// there won't compile. The fixed underlying type int lets an enumerator convert to a plain int
// without a cast, while the way back from int needs one.
enum KalOpeningString : int { KAL_OPENING_STRINGS(KAL_RM_ENUMERATOR) };
