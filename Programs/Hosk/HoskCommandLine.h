// The command line of hosk, read with CLI11.
//
//     hosk draw FILE [--view plan|reflected|elevation|model] [--cut HEIGHT] -o OUT.svg
//     hosk audit FILE [--fix]
//     --module PATH with either; --help explains both.
#pragma once

#include "HoskRequest.h"

#include <optional>
#include <ostream>

namespace HoskCommandLine {

// Fills the request and returns no value when hosk should go on; otherwise the exit status, after printing the
// help (status 0) or one line naming the mistake (status 2).
std::optional<int> parse(int argc, const char* const* argv, HoskRequest& request, std::ostream& out, std::ostream& err);

} // namespace HoskCommandLine
