// The texts of door styles and doors: class names, component names, summary labels and audit messages.
#pragma once

#include "KalRmStringTable.h"

// One list feeds both the string table and the enum: each row holds a name, a number and a text,
// and the macro passed as ROW decides what is made of them. A row added here therefore reaches
// both without another edit. The numbers are distinct and rise with gaps, so a new row needs one
// that is not taken. Each row but the last ends in a backslash, which has to be the last character
// of its line, or the macro ends early and the remaining rows are read as plain code.
#define KAL_DOOR_STRINGS(ROW)                                                                                          \
    ROW(kDoorStyleDictName, 14504, L"Door Styles")                                                                     \
    ROW(kDoorDescription, 14524, L"A door hosted in a wall, drawn from its door style")                                \
    ROW(kDoorStyleDescription, 14544, L"The kind, shape, frame, stop and panel sizes shared by doors")                 \
    ROW(kDoorStyleAuditCustomShape, 14593, L"Custom shape of the door style")                                          \
    ROW(kDoorStyleAuditCustomShapeFix, 14594, L"Rectangular door shape")                                               \
    ROW(kDoorStyleName, 14744, L"Door Style")                                                                          \
    ROW(kDoorName, 14745, L"Door")                                                                                     \
    ROW(kDoorAuditPanelMaterial, 14841, L"Panel material of the door style")                                           \
    ROW(kDoorAuditGlassMaterial, 14842, L"Glass material of the door style")                                           \
    ROW(kFrameComponentName, 14900, L"Frame")                                                                          \
    ROW(kGlassComponentName, 14901, L"Glass")                                                                          \
    ROW(kStopComponentName, 14902, L"Stop")                                                                            \
    ROW(kPanelComponentName, 14974, L"Door Panel")                                                                     \
    ROW(kDoorThicknessLabel, 15034, L"Door thickness")                                                                 \
    ROW(kDoorShapeLabel, 15037, L"Door shape")                                                                         \
    ROW(kStopDepthLabel, 15041, L"Stop depth")                                                                         \
    ROW(kStopWidthLabel, 15042, L"Stop width")                                                                         \
    ROW(kDoorTypeLabel, 15043, L"Door type")                                                                           \
    ROW(kDoorStyleLabel, 15044, L"Style of the door")

// Unscoped, so the names convert to integers without a cast, as where styleSummaryLabel() returns
// kDoorStyleLabel. They also land in the enclosing scope, where each has to be unique.
enum KalDoorString : int { KAL_DOOR_STRINGS(KAL_RM_ENUMERATOR) };
