/*
 * Both overloads end in the narrow one, which flushes stderr first because std::abort need not
 * flush open streams.
 */
#include "ZyRxAbort.h"

#include "HoskUtf.h"

#include <cstdio>
#include <cstdlib>
#include <string>

void zyrx_abort(std::string_view message)
{
    std::fprintf(stderr, "zyrx_abort: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

void zyrx_abort(std::wstring_view message)
{
    zyrx_abort(std::string_view(Hosk::toUtf8(message)));
}
