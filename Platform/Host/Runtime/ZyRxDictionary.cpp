/*
 * An owning map from names to objects, which also serves as the class dictionary. Objects go in
 * through atPut and come out as unique_ptr from atPut, remove and removeObject, so a caller that
 * drops the result destroys the object. A null object is not stored, so null from at means that
 * the name is absent.
 */
#include "ZyRxDictionary.h"

#include "ZyRxRegistration.h"

ZyRxClass* ZyRxDictionary::gpDesc = nullptr;

ZyRxClass* ZyRxDictionary::desc()
{
    return gpDesc != nullptr ? gpDesc : ZyRx::lookUpClass(L"ZyRxDictionary", &gpDesc);
}

// Only looks the class up; registerSystemClasses enters it.
ZyRxClass* ZyRxDictionary::rxInit()
{
    return desc();
}

ZyRxDictionary* ZyRxDictionary::cast(ZyRxObject* object)
{
    return ZyRx::castTo<ZyRxDictionary>(object);
}

const ZyRxDictionary* ZyRxDictionary::cast(const ZyRxObject* object)
{
    return ZyRx::castTo<const ZyRxDictionary>(object);
}

ZyRxClass* ZyRxDictionary::isA() const
{
    return desc();
}

ZyRxDictionary::~ZyRxDictionary()
{
    // Entries go in the reverse order of their names, one by one, so that an entry's destructor that looks into
    // this dictionary still finds the others.
    while (!m_entries.empty()) {
        auto last = std::prev(m_entries.end());
        std::unique_ptr<ZyRxObject> entry = std::move(last->second);
        // Erased before the reset below, so the dying entry is no longer found while its
        // destructor runs.
        m_entries.erase(last);
        entry.reset();
    }
}

ZyRxObject* ZyRxDictionary::at(std::wstring_view name) const
{
    auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr : found->second.get();
}

// Putting null under an existing name removes the entry; under a new name it does nothing.
std::unique_ptr<ZyRxObject> ZyRxDictionary::atPut(std::wstring_view name, std::unique_ptr<ZyRxObject> object)
{
    auto found = m_entries.find(name);
    if (found == m_entries.end()) {
        if (object != nullptr)
            m_entries.emplace(std::wstring(name), std::move(object));
        return nullptr;
    }
    // The old object is moved out rather than overwritten, so it dies with the caller's result,
    // after the map is up to date.
    std::unique_ptr<ZyRxObject> previous = std::move(found->second);
    if (object != nullptr)
        found->second = std::move(object);
    else
        m_entries.erase(found);
    return previous;
}

std::unique_ptr<ZyRxObject> ZyRxDictionary::remove(std::wstring_view name)
{
    auto found = m_entries.find(name);
    if (found == m_entries.end())
        return nullptr;
    std::unique_ptr<ZyRxObject> entry = std::move(found->second);
    m_entries.erase(found);
    return entry;
}

// Compares addresses only and does not dereference the argument, so deleteZyRxClass can pass a
// pointer to a class already deleted. The search is linear because the map is keyed by name.
std::unique_ptr<ZyRxObject> ZyRxDictionary::removeObject(const ZyRxObject* object)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->second.get() == object) {
            std::unique_ptr<ZyRxObject> entry = std::move(it->second);
            m_entries.erase(it);
            return entry;
        }
    }
    return nullptr;
}

// The names are copies but the objects stay owned here; a pointer in the result dangles once its
// entry is destroyed.
std::vector<std::pair<std::wstring, ZyRxObject*>> ZyRxDictionary::entries() const
{
    std::vector<std::pair<std::wstring, ZyRxObject*>> result;
    result.reserve(m_entries.size());
    for (const auto& [name, object] : m_entries)
        result.emplace_back(name, object.get());
    return result;
}
