#include "Moldex/ErrorCode.h"

namespace Moldex {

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
    return "solid-modeler failure";
}

} // namespace Moldex
