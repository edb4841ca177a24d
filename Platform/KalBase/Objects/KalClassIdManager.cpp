#include "Objects/KalClassIdManager.h"

KalClassIdManager& KalClassIdManager::instance()
{
    // Built on first use: classes register from static initialisers of any library, in any order.
    static KalClassIdManager manager;
    return manager;
}

Hosk::ErrorStatus KalClassIdManager::append(const ZyRxClass* cls, ClassId id)
{
    if (cls == nullptr || id == kNullClassId || id == kClassNameFollows) {
        return Hosk::eInvalidInput;
    }
    const auto byClass = m_idByClass.find(cls);
    const auto byId = m_classById.find(id);
    if (byClass != m_idByClass.end() || byId != m_classById.end()) {
        const bool sameEntry = byClass != m_idByClass.end() && byClass->second == id;
        return sameEntry ? Hosk::eOk : Hosk::eDuplicateKey;
    }
    m_idByClass.emplace(cls, id);
    m_classById.emplace(id, cls);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalClassIdManager::remove(const ZyRxClass* cls)
{
    const auto entry = m_idByClass.find(cls);
    if (entry == m_idByClass.end()) {
        return Hosk::eKeyNotFound;
    }
    m_classById.erase(entry->second);
    m_idByClass.erase(entry);
    return Hosk::eOk;
}

KalClassIdManager::ClassId KalClassIdManager::classId(const ZyRxClass* cls) const
{
    const auto entry = m_idByClass.find(cls);
    return entry != m_idByClass.end() ? entry->second : kClassNameFollows;
}

const ZyRxClass* KalClassIdManager::classOf(ClassId id) const
{
    const auto entry = m_classById.find(id);
    return entry != m_classById.end() ? entry->second : nullptr;
}
