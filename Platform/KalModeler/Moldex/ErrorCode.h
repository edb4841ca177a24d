// The exception that every failed modeler operation throws. An operation that throws has left its operands
// as they were. The modeler counts what it throws, so that a caller can tell whether any operation failed
// while it built something, also where a caller in between caught the failure and went on.
#pragma once

#include <exception>

namespace Moldex {

class ErrorCode : public std::exception {
public:
    enum Code {
        kInvalidInput = 1, // non-finite or degenerate points, mismatched sections
        kOpenBody = 2,     // a Boolean operand is not closed
        kBooleanFailed = 3 // no tolerance gave a consistent result
    };

    // Counts the failure as raised.
    explicit ErrorCode(Code code);
    Code code() const { return code_; }
    const char* what() const noexcept override;

    // How many failures of the kind the modeler has raised in this process so far.
    static long raisedCount(Code code);

private:
    Code code_;
};

} // namespace Moldex
