#include "Classifications/KalNameTranslatorDictRecordName.h"

#include <algorithm>

void KalNameTranslatorDictRecordName::add(std::wstring englishName, std::wstring localName)
{
    m_entries.emplace_back(std::move(englishName), std::move(localName));
}

std::wstring KalNameTranslatorDictRecordName::toLocal(const std::wstring& englishName) const
{
    const auto found = std::ranges::find(m_entries, englishName, &Entry::first);
    return found != m_entries.end() ? found->second : englishName;
}

std::wstring KalNameTranslatorDictRecordName::toEnglish(const std::wstring& localName) const
{
    const auto found = std::ranges::find(m_entries, localName, &Entry::second);
    return found != m_entries.end() ? found->first : localName;
}
