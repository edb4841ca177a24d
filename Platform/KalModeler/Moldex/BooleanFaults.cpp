#include "Moldex/BooleanFaults.h"

#include "Moldex/ErrorCode.h"

#include <atomic>

namespace Moldex {

namespace {

std::atomic<long> gArmedAt{0};
std::atomic<long> gCounted{0};

} // namespace

void armBooleanFault(long n)
{
    gArmedAt = n > 0 ? n : 0;
    gCounted = 0;
}

long booleansSinceArmed()
{
    return gCounted;
}

void detail::countBoolean()
{
    const long number = ++gCounted;
    if (gArmedAt != 0 && number == gArmedAt)
        throw ErrorCode(ErrorCode::kBooleanFailed);
}

} // namespace Moldex
