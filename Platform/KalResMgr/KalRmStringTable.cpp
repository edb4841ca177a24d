/*
 * Keeps one process-wide registry from module name to number to text, which table objects fill
 * when built and empty when destroyed, and which the lookup functions read. It holds the rows'
 * text pointers, not copies, so the rows must outlive their table. Lookups see only the tables
 * registered at that moment.
 */
#include "KalRmStringTable.h"

#include "KalRmCString.h"
#include "ZyRxAbort.h"

#include <algorithm>
#include <map>

namespace {

using ModuleTexts = std::map<int, const wchar_t*>;

// Made on first use and never destroyed: tables of other modules register and leave from static objects.
std::map<std::wstring, ModuleTexts, std::less<>>& registeredModules()
{
    static auto* const registered = new std::map<std::wstring, ModuleTexts, std::less<>>;
    return *registered;
}

} // namespace

KalRmStringTable::KalRmStringTable(std::wstring_view module, std::span<const KalRmStringRow> rows)
    : m_module(module), m_rows(rows)
{
    // Creates the module's entry if needed, so even a table without rows makes the module appear
    // in modules().
    ModuleTexts& texts = registeredModules()[m_module];
    // All tables of a module share one map. emplace refuses a number already there, even when its
    // text is the same.
    for (const KalRmStringRow& row : rows) {
        if (!texts.emplace(row.number, row.text).second)
            zyrx_abort(L"Resource text " + std::to_wstring(row.number) + L" of " + m_module + L" is given twice");
    }
}

KalRmStringTable::~KalRmStringTable()
{
    auto found = registeredModules().find(m_module);
    if (found == registeredModules().end())
        return;
    for (const KalRmStringRow& row : m_rows) {
        auto text = found->second.find(row.number);
        // Pointers are compared, not wording, so the table removes just the entries that still
        // point to its own rows.
        if (text != found->second.end() && text->second == row.text)
            found->second.erase(text);
    }
    // Once its last text is gone the module is dropped, and modules() no longer names it.
    if (found->second.empty())
        registeredModules().erase(found);
}

namespace KalRm {

const wchar_t* findText(std::wstring_view module, int number)
{
    auto found = registeredModules().find(module);
    if (found == registeredModules().end())
        return nullptr;
    auto text = found->second.find(number);
    return text == found->second.end() ? nullptr : text->second;
}

// For example "[KalQuintor70 text 16057]".
std::wstring missingText(std::wstring_view module, int number)
{
    return L"[" + std::wstring(module) + L" text " + std::to_wstring(number) + L"]";
}

std::vector<int> numbers(std::wstring_view module)
{
    std::vector<int> result;
    auto found = registeredModules().find(module);
    if (found != registeredModules().end()) {
        for (const auto& [number, text] : found->second)
            result.push_back(number);
    }
    return result;
}

std::vector<std::wstring> modules()
{
    std::vector<std::wstring> names;
    for (const auto& [name, texts] : registeredModules())
        names.push_back(name);
    return names;
}

std::vector<std::pair<int, int>> repeatedTexts(std::wstring_view module)
{
    std::vector<std::pair<int, int>> repeats;
    auto found = registeredModules().find(module);
    if (found == registeredModules().end())
        return repeats;
    // Sorted by folded text, equal texts lie side by side; the first number of each run is the one repeated.
    std::vector<std::pair<std::wstring, int>> folded;
    for (const auto& [number, text] : found->second) {
        std::wstring key(text);
        for (wchar_t& ch : key)
            ch = foldCase(ch);
        folded.emplace_back(std::move(key), number);
    }
    // Pairs with equal text sort by number, so each run starts with its lowest number.
    std::sort(folded.begin(), folded.end());
    for (std::size_t i = 1; i < folded.size(); ++i) {
        std::size_t first = i - 1;
        // Steps back to the start of the run: if 3, 7 and 9 fold to the same text, the result is
        // (3, 7) and (3, 9), not (7, 9).
        while (first > 0 && folded[first - 1].first == folded[i].first)
            --first;
        if (folded[i].first == folded[i - 1].first)
            repeats.emplace_back(folded[first].second, folded[i].second);
    }
    return repeats;
}

} // namespace KalRm
