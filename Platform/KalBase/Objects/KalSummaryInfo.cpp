#include "Objects/KalSummaryInfo.h"

void KalSummaryInfo::add(std::int32_t resource, std::int32_t value)
{
    Entry& entry = m_entries.emplace_back();
    entry.resource = resource;
    entry.value = value;
}

void KalSummaryInfo::add(std::int32_t resource, double value)
{
    Entry& entry = m_entries.emplace_back();
    entry.resource = resource;
    entry.value = value;
}

void KalSummaryInfo::add(std::int32_t resource, std::wstring value)
{
    Entry& entry = m_entries.emplace_back();
    entry.resource = resource;
    entry.value = std::move(value);
}
