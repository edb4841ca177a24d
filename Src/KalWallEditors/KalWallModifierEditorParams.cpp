/*
 * Registers the save request's run-time class under KalInplaceEditingParams, with a constructor.
 */
#include "KalWallEditors/KalWallModifierEditorParams.h"

ZYRX_DEFINE_MEMBERS(KalWallModifierEditorParams, KalInplaceEditingParams,
                    ZyRxClassSpec::shortForm(0).withConstructor());
