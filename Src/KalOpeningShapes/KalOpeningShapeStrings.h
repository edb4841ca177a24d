// The texts of the opening shapes: the name of each shape type and the messages of failed frame offsets.
#pragma once

#include "KalRmStringTable.h"

#define KAL_OPENING_SHAPE_STRINGS(ROW)                                                                                 \
    ROW(kFrameOffsetFailed, 14875, L"The frame outline of the opening could not be offset.")                           \
    ROW(kStopOffsetFailed, 14878, L"The stop outline of the opening could not be offset.")                             \
    ROW(kShapeNameArched, 14978, L"Arch")                                                                              \
    ROW(kShapeNameCircle, 14979, L"Circle")                                                                            \
    ROW(kShapeNameCustom, 14980, L"Custom")                                                                            \
    ROW(kShapeNameGothic, 14981, L"Gothic")                                                                            \
    ROW(kShapeNameHalfRound, 14982, L"Half Round")                                                                     \
    ROW(kShapeNameHexagon, 14983, L"Hexagon")                                                                          \
    ROW(kShapeNameIsocTriangle, 14984, L"Isosceles Triangle")                                                          \
    ROW(kShapeNameOctagon, 14985, L"Octagon")                                                                          \
    ROW(kShapeNameOval, 14986, L"Oval")                                                                                \
    ROW(kShapeNamePeakPentagon, 14987, L"Peak Pentagon")                                                               \
    ROW(kShapeNameQuarterRound, 14988, L"Quarter Round")                                                               \
    ROW(kShapeNameRect, 14989, L"Rectangular")                                                                         \
    ROW(kShapeNameRightTriangle, 14990, L"Right Triangle")                                                             \
    ROW(kShapeNameRound, 14991, L"Round")                                                                              \
    ROW(kShapeNameTrapezoid, 14992, L"Trapezoid")

enum KalOpeningShapeString : int { KAL_OPENING_SHAPE_STRINGS(KAL_RM_ENUMERATOR) };
