// The texts of the opening displays: class names, display component names and audit messages, with the
// component names that door and window displays share.
#pragma once

#include "KalRmStringTable.h"

// One list, expanded more than once: each row gives an enumerator, a resource number and a text,
// and both the enum below and the resource table in the source file come from it. A new text
// therefore needs only a new row here, and the two cannot drift apart. The rows ascend by number.
// Every row but the last ends in a backslash with nothing after it; a line comment inside the list
// would swallow the rows that follow it. The custom block row holds a %s, which text() does not
// fill, so whoever uses that string has to format it.
#define KAL_OPENING_DISPLAY_STRINGS(ROW)                                                                               \
    ROW(kCustomBlockAuditLabel, 14588, L"Block of the custom opening block")                                           \
    ROW(kDispPropsOpeningBaseName, 14651, L"Opening Display Properties Base")                                          \
    ROW(kDispRepOpeningBaseName, 14699, L"Opening Display Base")                                                       \
    ROW(kDispRepOpeningModelName, 14700, L"Opening Model")                                                             \
    ROW(kDispRepOpeningName, 14701, L"Opening Plan")                                                                   \
    ROW(kFrameAboveCutPlaneName, 14789, L"Frame Above Cut Plane")                                                      \
    ROW(kFrameBelowCutPlaneName, 14790, L"Frame Below Cut Plane")                                                      \
    ROW(kHatchTypeAuditLabel, 14890, L"Hatch type of the opening")                                                     \
    ROW(kCrossLineIncrName, 14917, L"Cross Line Increasing")                                                           \
    ROW(kCrossLineDecrName, 14918, L"Cross Line Decreasing")                                                           \
    ROW(kHatchName, 14919, L"Hatch")                                                                                   \
    ROW(kLengthLinesName, 14920, L"Length Lines")                                                                      \
    ROW(kOpeningOutlineName, 14921, L"Opening Outline")                                                                \
    ROW(kDispPropsOpeningName, 14922, L"Opening Display Properties")                                                   \
    ROW(kWidthLinesName, 14923, L"Width Lines")                                                                        \
    ROW(kValueOutOfRange, 15639, L"Outside the range of allowed values")                                               \
    ROW(kCustomBlockComponentFormat, 15662, L"Custom Block %s")

// Unscoped and based on int, so that an enumerator converts without a cast where a resource number
// is wanted, as in text().
enum KalOpeningDisplayString : int { KAL_OPENING_DISPLAY_STRINGS(KAL_RM_ENUMERATOR) };

namespace KalOpeningDisplay {

// The text of the string in the module's resources.
std::wstring text(KalOpeningDisplayString string);

} // namespace KalOpeningDisplay
