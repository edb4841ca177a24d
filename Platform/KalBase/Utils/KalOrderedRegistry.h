// A registry of pointers that libraries hand in while they are loaded: each kept once, in the order given, and
// not owned, since whoever registers one takes it back before deleting it. Each registry of the base library
// is one of these and only gives the calls the names its callers know.
#pragma once

#include <algorithm>
#include <vector>

template <class T>
class KalOrderedRegistry {
public:
    KalOrderedRegistry(const KalOrderedRegistry&) = delete;
    KalOrderedRegistry& operator=(const KalOrderedRegistry&) = delete;

    bool isRegistered(const T* item) const { return std::find(m_items.begin(), m_items.end(), item) != m_items.end(); }
    // In the order registered.
    const std::vector<T*>& registered() const { return m_items; }

protected:
    KalOrderedRegistry() = default;
    ~KalOrderedRegistry() = default;

    // False for null or one already registered.
    bool add(T* item)
    {
        if (item == nullptr || isRegistered(item)) {
            return false;
        }
        m_items.push_back(item);
        return true;
    }
    // False when it was not registered.
    bool remove(const T* item) { return std::erase(m_items, item) > 0; }

private:
    std::vector<T*> m_items;
};
