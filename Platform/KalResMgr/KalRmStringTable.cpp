#include "KalRmStringTable.h"

#include "ZyRxAbort.h"

#include <map>

namespace {

using ModuleTexts = std::map<int, const wchar_t*>;

// Made on first use and never destroyed: tables of other modules register and leave from static objects.
std::map<std::wstring, ModuleTexts, std::less<>>& modules()
{
    static auto* const registered = new std::map<std::wstring, ModuleTexts, std::less<>>;
    return *registered;
}

} // namespace

KalRmStringTable::KalRmStringTable(std::wstring_view module, std::span<const KalRmStringRow> rows)
    : m_module(module), m_rows(rows)
{
    ModuleTexts& texts = modules()[m_module];
    for (const KalRmStringRow& row : rows) {
        if (!texts.emplace(row.number, row.text).second)
            zyrx_abort(L"Resource text " + std::to_wstring(row.number) + L" of " + m_module + L" is given twice");
    }
}

KalRmStringTable::~KalRmStringTable()
{
    auto found = modules().find(m_module);
    if (found == modules().end())
        return;
    for (const KalRmStringRow& row : m_rows) {
        auto text = found->second.find(row.number);
        if (text != found->second.end() && text->second == row.text)
            found->second.erase(text);
    }
    if (found->second.empty())
        modules().erase(found);
}

namespace KalRm {

const wchar_t* findText(std::wstring_view module, int number)
{
    auto found = modules().find(module);
    if (found == modules().end())
        return nullptr;
    auto text = found->second.find(number);
    return text == found->second.end() ? nullptr : text->second;
}

std::wstring missingText(std::wstring_view module, int number)
{
    return L"[" + std::wstring(module) + L" text " + std::to_wstring(number) + L"]";
}

std::vector<int> numbers(std::wstring_view module)
{
    std::vector<int> result;
    auto found = modules().find(module);
    if (found != modules().end()) {
        for (const auto& [number, text] : found->second)
            result.push_back(number);
    }
    return result;
}

} // namespace KalRm
