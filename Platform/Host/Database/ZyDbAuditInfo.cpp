/*
 * Builds one report line per audit error, such as "Radius: -1 (> 0), set to 1"; the error counters
 * are not touched here.
 */
#include "ZyDbAuditInfo.h"

void ZyDbAuditInfo::printError(const std::wstring& name, const std::wstring& value, const std::wstring& validation,
                               const std::wstring& defaultValue)
{
    std::wstring line = name + L": " + value + L" (" + validation + L")";
    if (!defaultValue.empty()) {
        line += (m_fixErrors ? L", set to " : L", would be set to ") + defaultValue;
    }
    m_lines.push_back(std::move(line));
}
