/*
 * Three independent triggers, each an armed number with its own running count: arming restarts
 * only its own count, while countBoolean advances all three, throws for the first and leaves the
 * other two to be polled.
 */
#include "Moldex/BooleanFaults.h"

#include "Moldex/ErrorCode.h"

#include <atomic>

namespace Moldex {

namespace {

std::atomic<long> gArmedAt{0};
std::atomic<long> gCounted{0};
std::atomic<long> gWeldArmedAt{0};
std::atomic<long> gWeldCounted{0};
std::atomic<long> gFirstArmedAt{0};
std::atomic<long> gFirstCounted{0};

} // namespace

void armBooleanFault(long n)
{
    gArmedAt = n > 0 ? n : 0;
    gCounted = 0;
}

void armWeldedAttemptFault(long n)
{
    gWeldArmedAt = n > 0 ? n : 0;
    gWeldCounted = 0;
}

void armFirstToleranceFault(long n)
{
    gFirstArmedAt = n > 0 ? n : 0;
    gFirstCounted = 0;
}

long booleansSinceArmed()
{
    return gCounted;
}

void detail::countBoolean()
{
    ++gWeldCounted;
    ++gFirstCounted;
    // Counting comes before the test, so with 1 armed the very next call throws, and later calls
    // run past the number.
    const long number = ++gCounted;
    if (gArmedAt != 0 && number == gArmedAt)
        throw ErrorCode(ErrorCode::kBooleanFailed);
}

bool detail::weldedAttemptFails()
{
    // Holds until the next countBoolean, so repeated attempts within one Boolean get the same
    // answer.
    return gWeldArmedAt != 0 && gWeldCounted == gWeldArmedAt;
}

bool detail::firstToleranceFails()
{
    return gFirstArmedAt != 0 && gFirstCounted == gFirstArmedAt;
}

} // namespace Moldex
