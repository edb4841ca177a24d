// The texts of the window displays: class names and display component names.
#pragma once

#include "KalRmStringTable.h"

// One row for each text: the enumerator, its resource number and the English text. ROW is a macro
// that the user passes in, so the enumeration below and the table in the source file expand from
// the same rows, and a number cannot drift from its text. The row of kWindowSillAName, for
// instance, ties that name to 14947 and "Sill A". Numbers must stay unique, since a lookup tells
// the texts apart by number alone; gaps between them do no harm. Each row but the last ends in a
// backslash, and a line comment between rows would swallow those after it.
#define KAL_WINDOW_DISPLAY_STRINGS(ROW)                                                                                \
    ROW(kDispPropsWindowNominalName, 14674, L"Window Nominal Display Properties")                                      \
    ROW(kDispPropsWindowSillPlanName, 14675, L"Window Sill Plan Display Properties")                                   \
    ROW(kDispPropsWindowName, 14676, L"Window Display Properties")                                                     \
    ROW(kDispRepWindowNominalName, 14739, L"Window Nominal")                                                           \
    ROW(kDispRepWindowPlanName, 14740, L"Window Plan")                                                                 \
    ROW(kDispRepWindowRcpName, 14741, L"Window Reflected")                                                             \
    ROW(kDispRepWindowSillPlanName, 14742, L"Window Sill Plan")                                                        \
    ROW(kDispRepWindowName, 14743, L"Window Display Base")                                                             \
    ROW(kWindowNominalFrameName, 14945, L"Nominal Frame")                                                              \
    ROW(kWindowNominalLineName, 14946, L"Nominal Window Line")                                                         \
    ROW(kWindowSillAName, 14947, L"Sill A")                                                                            \
    ROW(kWindowSillBName, 14948, L"Sill B")                                                                            \
    ROW(kWindowSwingName, 14952, L"Window Swing")                                                                      \
    ROW(kWindowMuntinsSummaryHubRadius, 15348, L"Hub radius")                                                          \
    ROW(kWindowMuntinsSummaryHubStyle, 15349, L"Hub style")                                                            \
    ROW(kWindowMuntinsSummaryPaneNumber, 15353, L"Pane number")                                                        \
    ROW(kWindowMuntinsSummarySpokes, 15355, L"Number of spokes")                                                       \
    ROW(kWindowSillPlanViewName, 15368, L"Sill Plan")                                                                  \
    ROW(kWindowGlassAboveCutPlaneName, 15375, L"Glass Above Cut Plane")                                                \
    ROW(kWindowGlassBelowCutPlaneName, 15376, L"Glass Below Cut Plane")                                                \
    ROW(kWindowSashAboveCutPlaneName, 15377, L"Sash Above Cut Plane")                                                  \
    ROW(kWindowSashBelowCutPlaneName, 15378, L"Sash Below Cut Plane")                                                  \
    ROW(kWindowNominalLineAboveCutPlaneName, 15379, L"Nominal Window Line Above Cut Plane")                            \
    ROW(kWindowNominalLineBelowCutPlaneName, 15380, L"Nominal Window Line Below Cut Plane")                            \
    ROW(kWindowSillAAboveCutPlaneName, 15381, L"Sill A Above Cut Plane")                                               \
    ROW(kWindowSillABelowCutPlaneName, 15382, L"Sill A Below Cut Plane")                                               \
    ROW(kWindowSillBAboveCutPlaneName, 15383, L"Sill B Above Cut Plane")                                               \
    ROW(kWindowSillBBelowCutPlaneName, 15384, L"Sill B Below Cut Plane")

// The enumeration is unscoped, so its names land in the global scope and a new one must not clash
// with a name in any source that includes this header. Being unscoped also lets a value pass as a
// plain int where a resource number is wanted, while text() still refuses a bare int, because C++
// has no implicit conversion back. The fixed int type keeps the size of the enumeration the same
// whatever numbers are added.
enum KalWindowDisplayString : int { KAL_WINDOW_DISPLAY_STRINGS(KAL_RM_ENUMERATOR) };

namespace KalWindowDisplay {

// The text of the string in the module's resources.
std::wstring text(KalWindowDisplayString string);

} // namespace KalWindowDisplay
