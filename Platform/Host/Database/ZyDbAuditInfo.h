// What an audit of a drawing found and mended. Objects report each error through errorsFound and, when
// fixErrors is on and they repaired it, errorsFixed; printError keeps a line for the report.
#pragma once

#include <string>
#include <vector>

class ZyDbAuditInfo {
public:
    explicit ZyDbAuditInfo(bool fixErrors = false) : m_fixErrors(fixErrors) {}

    bool fixErrors() const { return m_fixErrors; }
    void setFixErrors(bool fix) { m_fixErrors = fix; }

    int numErrors() const { return m_errors; }
    int numFixes() const { return m_fixes; }
    void errorsFound(int count) { m_errors += count; }
    void errorsFixed(int count) { m_fixes += count; }

    // One line per error: what was checked, its value, what it should be and what was done.
    void printError(const std::wstring& name, const std::wstring& value, const std::wstring& validation,
                    const std::wstring& defaultValue);
    const std::vector<std::wstring>& lines() const { return m_lines; }

private:
    bool m_fixErrors;
    int m_errors = 0;
    int m_fixes = 0;
    std::vector<std::wstring> m_lines;
};
