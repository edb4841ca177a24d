// The resource texts of a module: each module registers one table of rows, and a text is looked up by the
// module's name and its number.
//
// A table is written once, as a list of rows (constant, number, English wording), from which both the constants
// and the table are made:
/*
    #define KAL_WALL_STRINGS(ROW)                                                        \
        ROW(kWallEndcapNotMoved, 16057, L"The endcap cannot be moved to that position.") \
        ROW(kWallNotDisplayed, 17038, L"The wall cannot be displayed.")

    enum KalWallString : int { KAL_WALL_STRINGS(KAL_RM_ENUMERATOR) };   // in the header
    KAL_RM_DEFINE_TABLE(L"KalQuintor70", KAL_WALL_STRINGS);            // in one source file
*/
// A module may register several tables; a number given twice for one module stops the program when the second
// table registers, since one of the two texts would be lost without a word.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct KalRmStringRow {
    int number;
    const wchar_t* text;
};

// Registers its rows for the module while it lives; built as a static object beside the rows.
class KalRmStringTable {
public:
    KalRmStringTable(std::wstring_view module, std::span<const KalRmStringRow> rows);
    KalRmStringTable(const KalRmStringTable&) = delete;
    KalRmStringTable& operator=(const KalRmStringTable&) = delete;
    ~KalRmStringTable();

private:
    std::wstring m_module;
    std::span<const KalRmStringRow> m_rows;
};

namespace KalRm {

// The registered text, or null when the module has none of that number.
const wchar_t* findText(std::wstring_view module, int number);

// The text that stands for a missing entry: distinct for every module and number, and the same on every run.
std::wstring missingText(std::wstring_view module, int number);

// The numbers that the module has texts for, in rising order.
std::vector<int> numbers(std::wstring_view module);

// The modules that have registered tables, in name order.
std::vector<std::wstring> modules();

// Pairs (first, repeat) of numbers whose texts are the same ignoring case, which a module's test can require to be
// empty: texts serve as keys and names, so two equal ones would stand for one thing.
std::vector<std::pair<int, int>> repeatedTexts(std::wstring_view module);

} // namespace KalRm

#define KAL_RM_ENUMERATOR(NAME, NUMBER, TEXT) NAME = NUMBER,
#define KAL_RM_ROW(NAME, NUMBER, TEXT) KalRmStringRow{NUMBER, TEXT},
#define KAL_RM_CONCAT_INNER(a, b) a##b
#define KAL_RM_CONCAT(a, b) KAL_RM_CONCAT_INNER(a, b)
#define KAL_RM_DEFINE_TABLE(MODULE, ROWS)                                                                              \
    namespace {                                                                                                        \
    constexpr KalRmStringRow KAL_RM_CONCAT(kalRmRows, __LINE__)[] = {ROWS(KAL_RM_ROW)};                                \
    const KalRmStringTable KAL_RM_CONCAT(kalRmTable, __LINE__){MODULE, KAL_RM_CONCAT(kalRmRows, __LINE__)};            \
    }                                                                                                                  \
    static_assert(true, "")
