// What the display properties of doors and windows share in handling their component lists.
#pragma once

#include "Objects/KalImpArray.h"

#include "HoskErrorStatus.h"

class ZyDbDatabase;

namespace KalOpeningDisplay {

// Appends to the list a new component set to the drawing's standard and defaults, visible or not; the working
// drawing stands in when none is given.
void appendStandardComponent(KalImpArray& list, ZyDbDatabase* database, bool visible = true);

// The first status that is a failure.
inline Hosk::ErrorStatus firstFailure(Hosk::ErrorStatus first, Hosk::ErrorStatus second)
{
    return first != Hosk::eOk ? first : second;
}

} // namespace KalOpeningDisplay
