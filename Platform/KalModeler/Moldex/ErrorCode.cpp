/*
 * Counts a failure when its exception is constructed from a code, in one process-wide atomic slot
 * per code; copying an exception goes through the implicit copy constructor and adds nothing.
 */
#include "Moldex/ErrorCode.h"

#include <array>
#include <atomic>

namespace Moldex {

namespace {

// Per code, indexed by its value; an unknown code counts in slot 0.
std::array<std::atomic<long>, ErrorCode::kBooleanFailed + 1> gRaised{};

std::atomic<long>& counterOf(ErrorCode::Code code)
{
    // The array has four slots, so a value of 7 or -1 falls back to 0 rather than indexing outside
    // it.
    const int index = static_cast<int>(code);
    return gRaised[index > 0 && index < static_cast<int>(gRaised.size()) ? index : 0];
}

} // namespace

ErrorCode::ErrorCode(Code code) : code_(code)
{
    ++counterOf(code);
}

long ErrorCode::raisedCount(Code code)
{
    return counterOf(code).load();
}

const char* ErrorCode::what() const noexcept
{
    switch (code_) {
    case kInvalidInput:
        return "invalid input to a solid-modeler operation";
    case kOpenBody:
        return "a Boolean operand is not a closed body";
    case kBooleanFailed:
        return "the Boolean operation found no consistent result";
    }
    // Reached only by a value outside the enumerators, as each named code returns above.
    return "solid-modeler failure";
}

} // namespace Moldex
