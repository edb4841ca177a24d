// What an object tells about itself in a summary: entries of a resource text and a value, in order.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class KalSummaryInfo {
public:
    using Value = std::variant<std::int32_t, double, std::wstring>;
    struct Entry {
        // The number of the resource text that names the entry.
        std::int32_t resource = 0;
        Value value;
    };

    void add(std::int32_t resource, std::int32_t value);
    void add(std::int32_t resource, double value);
    void add(std::int32_t resource, std::wstring value);
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};
