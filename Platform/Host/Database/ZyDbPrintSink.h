// Where the host's text window output and alerts go: a replaceable sink that never blocks. Without a sink of
// its own the text goes to the standard error stream.
#pragma once

#include "HoskFormat.h"

#include <functional>
#include <string>
#include <string_view>

namespace ZyDbPrintSink {

enum class Channel { kText, kAlert };

using Sink = std::function<void(Channel, const std::wstring&)>;

// Replaces the sink and hands back the one before, so that a scope can restore it; null restores the default.
Sink replace(Sink sink);
void print(const std::wstring& text);
void alert(const std::wstring& text);

} // namespace ZyDbPrintSink

// The text window of the host; the text is printed as it is given.
void zyutPrintText(const std::wstring& text);

// The text window with a printf-style format, "%s" being a wide string; the arguments carry their types.
template <class... Args>
void zyutPrintf(std::wstring_view format, const Args&... args)
{
    ZyDbPrintSink::print(Hosk::format(format, args...));
}
