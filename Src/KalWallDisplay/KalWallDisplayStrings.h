// The names of the wall's display components, as the display-properties editor lists them.
#pragma once

#include "KalRmStringTable.h"

// The single list of wall display strings: the enumeration below and the table definition in the
// source file both expand it, so a new row reaches both together. A row holds the constant's name,
// its number and its text. The numbers are written out because they do not run on: 14939 is
// followed by 14941, and 14942 by 15373. Texts with %d or %s are patterns that the caller fills
// in, number first and then name, since text() takes nothing but the string's number. Rows must
// not carry // comments, because the continued lines are joined first and the comment would
// swallow the rows after it.
#define KAL_WALL_DISPLAY_STRINGS(ROW)                                                                                  \
    ROW(kWallDispGraphEdge, 14929, L"Graph Edges")                                                                     \
    ROW(kWallDispGraphRadius, 14930, L"Cleanup Radius")                                                                \
    ROW(kWallDispLinesAboveCutPlane, 14931, L"Wall Lines Above Cut Plane")                                             \
    ROW(kWallDispLinesBelowCutPlane, 14932, L"Wall Lines Below Cut Plane")                                             \
    ROW(kWallDispHatchNumbered, 14933, L"Hatch of Component %d")                                                       \
    ROW(kWallDispShrinkWrap, 14934, L"Shrink-Wrap Outline")                                                            \
    ROW(kWallDispShrinkWrapHatch, 14935, L"Shrink-Wrap Hatch")                                                         \
    ROW(kWallDispSchemBaseline, 14936, L"Wall Baseline")                                                               \
    ROW(kWallDispSchemMarker, 14937, L"Direction Marker")                                                              \
    ROW(kWallDispBoundaryNumbered, 14938, L"Boundary of Component %d")                                                 \
    ROW(kWallDispBoundaryNamed, 14939, L"Boundary %d (%s)")                                                            \
    ROW(kWallDispHatchNamed, 14941, L"Hatch %d (%s)")                                                                  \
    ROW(kWallDispShrinkWrapBody, 14942, L"Shrink-Wrap Body")                                                           \
    ROW(kWallDispSchemCenterLine, 15373, L"Center Line")                                                               \
    ROW(kWallDispDefectWarning, 16017, L"Defect Warning")                                                              \
    ROW(kWallDispAllSectionsBadTitle, 16046, L"Wall cleanup failed everywhere")                                        \
    ROW(kWallDispAllSectionsBadText, 16047,                                                                            \
        L"No part of this wall could be cleaned up with the walls it meets. Look for walls that overlap or are "       \
        L"very short near its ends.")                                                                                  \
    ROW(kWallDispGraphOverrideMarker, 17044, L"Cleanup Override Markers")

// The enumeration is unscoped and based on int, so its constants pass to text() without a cast.
// They also land in the global namespace, so new names must not clash with others there.
enum KalWallDisplayString : int { KAL_WALL_DISPLAY_STRINGS(KAL_RM_ENUMERATOR) };

namespace KalWallDisplay {

// The text of the number from the module's resources.
std::wstring text(int number);

} // namespace KalWallDisplay
