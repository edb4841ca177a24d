// The transient warnings of the base library's entities.
#include "Objects/KalDbEntity.h"

#include "Display/KalDbEntityWarningData.h"

#include <algorithm>

// The kept records are moved, not copied, so pointers to them stay valid; a later duplicate is
// destroyed when the old list is replaced. A, B, A becomes A, B.
void KalDbEntity::mergeWarnings() const
{
    // Keep the first of equal records, in the order they were added.
    std::vector<std::unique_ptr<KalDbEntityWarningData>> kept;
    for (auto& warning : m_warnings) {
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const auto& other) { return *other == *warning; });
        if (!seen)
            kept.push_back(std::move(warning));
    }
    m_warnings = std::move(kept);
}

KalDbEntityWarningData* KalDbEntity::addWarningData(const std::vector<std::wstring>& texts,
                                                    const ZyGePoint3d& point) const
{
    // Merging comes before the append, so the new record is still separate when the caller gets
    // it. Its block path is empty here and can be filled in through the returned pointer, which a
    // later merge invalidates if the record equals an earlier one.
    mergeWarnings();
    auto warning = std::make_unique<KalDbEntityWarningData>();
    warning->texts = texts;
    warning->point = point;
    m_warnings.push_back(std::move(warning));
    return m_warnings.back().get();
}

std::vector<const KalDbEntityWarningData*> KalDbEntity::warnings() const
{
    mergeWarnings();
    std::vector<const KalDbEntityWarningData*> list;
    for (const auto& warning : m_warnings)
        list.push_back(warning.get());
    return list;
}

void KalDbEntity::clearWarnings() const
{
    m_warnings.clear();
}

void KalDbEntity::removeWarnings(const std::function<bool(const std::vector<std::wstring>& texts)>& picks) const
{
    // Only the texts reach the predicate; point and block path play no part.
    std::erase_if(m_warnings,
                  [&](const std::unique_ptr<KalDbEntityWarningData>& warning) { return picks(warning->texts); });
}
