// The kinds of in-place edit that the module's editors run: the class of the state is all it says. The roof
// and floor line, endcap, modifier and cleanup editors of walls name theirs; stair edges are edited under the
// last.
#pragma once

#include "Editing/KalEditState.h"

class KalEditStateInPlaceEditWallCutLine : public KalEditStateInPlaceEdit {
public:
    ZYRX_DECLARE_MEMBERS(KalEditStateInPlaceEditWallCutLine);
};

class KalEditStateInPlaceEditWallEndcap : public KalEditStateInPlaceEdit {
public:
    ZYRX_DECLARE_MEMBERS(KalEditStateInPlaceEditWallEndcap);
};

class KalEditStateInPlaceEditWallModifier : public KalEditStateInPlaceEdit {
public:
    ZYRX_DECLARE_MEMBERS(KalEditStateInPlaceEditWallModifier);
};

class KalEditStateInPlaceEditWallCleanup : public KalEditStateInPlaceEdit {
public:
    ZYRX_DECLARE_MEMBERS(KalEditStateInPlaceEditWallCleanup);
};

class KalEditStateInPlaceEditStairEdge : public KalEditStateInPlaceEdit {
public:
    ZYRX_DECLARE_MEMBERS(KalEditStateInPlaceEditStairEdge);
};
