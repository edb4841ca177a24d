#include "ZyDbPrintSink.h"

#include "HoskUtf.h"

#include <cstdio>

namespace {

void toStandardError(ZyDbPrintSink::Channel, const std::wstring& text)
{
    const std::string bytes = Hosk::toUtf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
}

ZyDbPrintSink::Sink& currentSink()
{
    static ZyDbPrintSink::Sink sink = &toStandardError;
    return sink;
}

} // namespace

namespace ZyDbPrintSink {

Sink replace(Sink sink)
{
    Sink previous = currentSink();
    currentSink() = sink ? std::move(sink) : Sink(&toStandardError);
    return previous;
}

void print(const std::wstring& text)
{
    currentSink()(Channel::kText, text);
}

void alert(const std::wstring& text)
{
    currentSink()(Channel::kAlert, text);
}

} // namespace ZyDbPrintSink

void zyutPrintText(const std::wstring& text)
{
    ZyDbPrintSink::print(text);
}
