// The exception that every failed modeler operation throws. An operation that throws has left its operands
// as they were.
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

    explicit ErrorCode(Code code) : code_(code) {}
    Code code() const { return code_; }
    const char* what() const noexcept override;

private:
    Code code_;
};

} // namespace Moldex
