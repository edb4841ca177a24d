/*
 * Reads and writes an on/off switch for wall cleanup, kept as an integer in the extended data of a
 * block reference. The switch counts as on unless a stored zero says otherwise, and the setter
 * relies on that reading to avoid needless writes.
 */
#include "KalUtilities/KalArch.h"

#include "App/QuintorApp.h"

#include "Utils/KalAppXdata.h"
#include "ZyDbBlockReference.h"
#include "ZyDbOpen.h"

namespace {

// The item of the module's extended data on a reference's block reference that holds the switch.
constexpr std::int16_t kXrefWallCleanupTag = 100;
constexpr std::int32_t kCleanupOn = 1;
constexpr std::int32_t kCleanupOff = 0;

} // namespace

bool KalArch::getXrefWallCleanupEnable(ZyDbObjectId blockReference)
{
    if (blockReference.isNull() || !blockReference.isValid()) {
        return true;
    }
    ZyDbObjectPointer<ZyDbBlockReference> reference(blockReference, ZyDb::kForRead);
    if (reference.openStatus() != Hosk::eOk || reference->database() == nullptr) {
        return true;
    }
    KalAppXdata xdata(GetQuintorAppName(), reference->database());
    xdata.getXdata(reference.object());
    std::int32_t on = kCleanupOn;
    // No data, no integer under the tag, or a nonzero value such as 5 all mean on.
    return xdata.isEmpty() || !xdata.getInteger(kXrefWallCleanupTag, on) || on != kCleanupOff;
}

void KalArch::setXrefWallCleanupEnable(ZyDbObjectId blockReference, bool on)
{
    // Comparing first spares opening the reference for writing. Switching on a reference that has
    // no stored value thus writes nothing, because it already reads as on.
    if (blockReference.isNull() || !blockReference.isValid() || getXrefWallCleanupEnable(blockReference) == on) {
        return;
    }
    ZyDbObjectPointer<ZyDbBlockReference> reference(blockReference, ZyDb::kForWrite);
    if (reference.openStatus() != Hosk::eOk || reference->database() == nullptr) {
        return;
    }
    // What else the module keeps on the reference stays as it is.
    KalAppXdata xdata(GetQuintorAppName(), reference->database(), true);
    // The existing items are loaded before the switch is set, so that writing back carries them
    // along.
    xdata.getXdata(reference.object());
    xdata.setInteger(kXrefWallCleanupTag, on ? kCleanupOn : kCleanupOff);
    static_cast<void>(xdata.setXdata(reference.object()));
}
