/*
 * Finds names not yet taken by numbering a base name. resetNames collects the names in use from
 * the drawing's objects, and addName adds further ones. The two getters strip a number from the
 * wanted name and let forEachFreeName walk the candidates. They do not record what they return, so
 * the same name comes back until addName is called with it.
 */
#include "KalUtilities/KalIncrementalNameFinder.h"

#include "App/KalBaseServices.h"
#include "Relations/KalObjRelGraph.h"
#include "Utils/KalIncrementingString.h"

#include <limits>

namespace {

// The numbering of the forms: "Base", then "Base (2)" up to the largest 32-bit count.
constexpr std::uint32_t kFirstCount = 2;
constexpr std::uint32_t kLastCount = std::numeric_limits<std::uint32_t>::max();

constexpr wchar_t kOpening = L'(';
constexpr wchar_t kClosing = L')';
constexpr wchar_t kBlank = L' ';

} // namespace

void KalIncrementalNameFinder::resetNames(const ZyDbDatabase* database, const ZyRxClass* cls,
                                          const NameCallback& nameOf)
{
    m_names.clear();
    m_takenPrefix.clear();
    KalObjRelGraph* graph = KalBaseServices::objRelGraph(database);
    // Both sets are already empty here, so every name then counts as free.
    if (graph == nullptr || cls == nullptr) {
        return;
    }
    // One string serves every call, as the callback may leave it as it found it.
    KalRmCString name;
    for (const ZyDbObjectId id : graph->getObjectsOfType(cls, false, false)) {
        // Only eWrongClass leaves an object out; after any other status the string is inserted as
        // it stands.
        if (nameOf(id, name) == Hosk::eWrongClass) {
            continue;
        }
        m_names.insert(name);
    }
}

void KalIncrementalNameFinder::addName(const KalRmCString& name)
{
    m_names.insert(name);
}

bool KalIncrementalNameFinder::contains(const KalRmCString& name) const
{
    return m_names.contains(name);
}

KalRmCString KalIncrementalNameFinder::getBaseName(const KalRmCString& name)
{
    const std::wstring& text = name.str();
    const std::size_t opening = text.rfind(kOpening);
    const std::size_t closing = text.rfind(kClosing);
    // "Wall (12)" gives "Wall", and "Wall (2) (3)" gives "Wall (2)", as one number is stripped.
    // "Wall(2)" and "Wall ()" come back whole.
    if (opening == std::wstring::npos || closing == std::wstring::npos || closing + 1 != text.size() || opening == 0 ||
        closing <= opening + 1 || text[opening - 1] != kBlank) {
        return name;
    }
    for (std::size_t i = opening + 1; i < closing; ++i) {
        if (text[i] < L'0' || text[i] > L'9') {
            return name;
        }
    }
    return KalRmCString(text.substr(0, opening - 1));
}

template <class Visitor>
void KalIncrementalNameFinder::forEachFreeName(const KalRmCString& baseName, Visitor visitor) const
{
    KalIncrementingString candidate(baseName, KalIncrementingString::kBlankBracketed, kFirstCount, kLastCount);
    // The number of leading candidates known to be taken, kept between calls so that they are not
    // tried again. It stays true because names are only added until resetNames clears both sets.
    std::uint64_t& takenPrefix = m_takenPrefix[baseName];
    candidate.advance(takenPrefix);
    bool prefixTaken = true;
    while (true) {
        if (m_names.contains(candidate.current())) {
            // With "Wall" and "Wall (2)" taken this reaches 2, and the next search starts at "Wall
            // (3)". After the first free name it stops growing, so a gap is found again.
            if (prefixTaken) {
                takenPrefix = candidate.position() + 1;
            }
        } else {
            prefixTaken = false;
            if (!visitor(candidate.current())) {
                return;
            }
        }
        if (!candidate.canAdvance()) {
            return;
        }
        ++candidate;
    }
}

KalRmCString KalIncrementalNameFinder::getIncrementalName(const KalRmCString& name) const
{
    // Stays empty if every candidate is taken. The base itself is tried first, so "Wall (5)" gives
    // "Wall" when that is free.
    KalRmCString found;
    forEachFreeName(getBaseName(name), [&found](const KalRmCString& free) {
        found = free;
        return false;
    });
    return found;
}

void KalIncrementalNameFinder::getIncrementalNames(const KalRmCString& name, int count,
                                                   std::vector<KalRmCString>& names) const
{
    names.clear();
    // The visitor adds a name before it compares, so a count of 0 would otherwise give one.
    if (count <= 0) {
        return;
    }
    forEachFreeName(getBaseName(name), [&names, count](const KalRmCString& free) {
        names.push_back(free);
        return static_cast<int>(names.size()) < count;
    });
}
