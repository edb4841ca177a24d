/*
 * Registers the run-time classes of the in-place edit states, all directly under one base and with
 * identical settings.
 */
#include "InPlaceEdit/KalEditStatesInPlaceEdit.h"

#include "Objects/KalRegistration.h"

// Takes just the class name, so parent, version and constructor stay the same for all; a state
// needing another parent cannot use it.
#define KAL_DEFINE_IN_PLACE_EDIT_STATE(CLASS)                                                                          \
    ZYRX_DEFINE_MEMBERS(CLASS, KalEditStateInPlaceEdit,                                                                \
                        ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor())

KAL_DEFINE_IN_PLACE_EDIT_STATE(KalEditStateInPlaceEditWallCutLine);
KAL_DEFINE_IN_PLACE_EDIT_STATE(KalEditStateInPlaceEditWallEndcap);
KAL_DEFINE_IN_PLACE_EDIT_STATE(KalEditStateInPlaceEditWallModifier);
KAL_DEFINE_IN_PLACE_EDIT_STATE(KalEditStateInPlaceEditWallCleanup);
KAL_DEFINE_IN_PLACE_EDIT_STATE(KalEditStateInPlaceEditStairEdge);
