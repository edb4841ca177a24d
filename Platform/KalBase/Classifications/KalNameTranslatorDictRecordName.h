// Translates the names of dictionary records between the English names a module knows them by and the local
// names a drawing shows. Entries keep the order they were added in; the first entry for a name wins.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class KalNameTranslatorDictRecordName {
public:
    // English name, local name.
    using Entry = std::pair<std::wstring, std::wstring>;

    void add(std::wstring englishName, std::wstring localName);

    const std::vector<Entry>& entries() const { return m_entries; }
    std::size_t count() const { return m_entries.size(); }

    // The local name of an English name, or the name itself when it has none.
    std::wstring toLocal(const std::wstring& englishName) const;
    // The English name of a local name, or the name itself when it has none.
    std::wstring toEnglish(const std::wstring& localName) const;

private:
    std::vector<Entry> m_entries;
};
