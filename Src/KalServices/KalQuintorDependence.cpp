#include "KalServices/KalQuintorDependence.h"

#include "KalUtilities/KalArch.h"

#include "ZyDbObjectId.h"

class ZyDbDatabase;

namespace {

constexpr std::size_t kXrefWallCleanupArguments = 2;
constexpr std::size_t kDelayedNotifyArguments = 1;

} // namespace

bool KalQuintorDependence::invokeMethod(const std::wstring& method)
{
    if (method == kSetXrefWallCleanupEnable) {
        return setXrefWallCleanupEnable();
    }
    if (method == kBeginDelayedObjectAppendedNotify || method == kEndDelayedObjectAppendedNotify) {
        return delayedObjectAppendedNotify();
    }
    return false;
}

bool KalQuintorDependence::setXrefWallCleanupEnable()
{
    if (arguments().size() != kXrefWallCleanupArguments) {
        return false;
    }
    const boost::any reference = takeArgument();
    const boost::any on = takeArgument();
    ZyDbObjectId* const* id = boost::any_cast<ZyDbObjectId*>(&reference);
    const bool* enable = boost::any_cast<bool>(&on);
    if (id == nullptr || *id == nullptr || enable == nullptr) {
        return false;
    }
    KalArch::setXrefWallCleanupEnable(**id, *enable);
    return true;
}

bool KalQuintorDependence::delayedObjectAppendedNotify()
{
    if (arguments().size() != kDelayedNotifyArguments) {
        return false;
    }
    const boost::any drawing = takeArgument();
    return boost::any_cast<ZyDbDatabase*>(&drawing) != nullptr;
}
