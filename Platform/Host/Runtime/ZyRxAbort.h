// Stops the host on a broken invariant of the runtime (a class name claimed twice, for instance): the message
// goes to the standard error stream and the process aborts. It never returns.
#pragma once

#include <string_view>

[[noreturn]] void zyrx_abort(std::wstring_view message);
[[noreturn]] void zyrx_abort(std::string_view message);
