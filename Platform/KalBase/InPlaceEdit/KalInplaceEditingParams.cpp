/*
 * Registers the base request class with the runtime, with a constructor.
 */
#include "InPlaceEdit/KalInplaceEditingParams.h"

ZYRX_DEFINE_MEMBERS(KalInplaceEditingParams, ZyRxObject, ZyRxClassSpec::shortForm(0).withConstructor());
