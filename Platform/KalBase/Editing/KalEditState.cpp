/*
 * Registers the three edit state classes and gives their defaults: cleanUp does nothing, and an
 * in-place edit refuses cleanup whatever the object or grip status.
 */
#include "Editing/KalEditState.h"

ZYRX_DEFINE_MEMBERS(KalEditState, ZyRxObject, ZyRxClassSpec::shortForm(0));
ZYRX_DEFINE_MEMBERS(KalEditStateGrip, KalEditState, ZyRxClassSpec::shortForm(0));
ZYRX_DEFINE_MEMBERS(KalEditStateInPlaceEdit, KalEditStateGrip, ZyRxClassSpec::shortForm(0));

void KalEditState::cleanUp(ZyDbObjectId /*object*/) {}

bool KalEditStateInPlaceEdit::allowsCleanup(ZyDbObjectId /*object*/, int /*gripStatus*/) const
{
    return false;
}
