// What the door display properties share in handling their component lists.
#pragma once

#include "Objects/KalImpArray.h"

#include "HoskErrorStatus.h"

class ZyDbDatabase;

namespace KalDoorDisplay {

// Appends to the list a new component set to the drawing's standard and defaults, visible or not.
void appendStandardComponent(KalImpArray& list, ZyDbDatabase* database, bool visible);

// The first status that is a failure.
inline Hosk::ErrorStatus firstFailure(Hosk::ErrorStatus first, Hosk::ErrorStatus second)
{
    return first != Hosk::eOk ? first : second;
}

} // namespace KalDoorDisplay
