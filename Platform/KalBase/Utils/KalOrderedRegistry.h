// Pointers that libraries register while loaded, each once, in the order registered. The registry does not own
// them: whoever registers one takes it back before deleting it.
#pragma once

#include <algorithm>
#include <vector>

template <class T>
class KalOrderedRegistry {
public:
    // False for null or one already registered.
    bool add(T* item)
    {
        if (item == nullptr || contains(item)) {
            return false;
        }
        m_items.push_back(item);
        return true;
    }
    // False when it was not registered.
    bool remove(T* item) { return std::erase(m_items, item) > 0; }
    bool contains(const T* item) const { return std::find(m_items.begin(), m_items.end(), item) != m_items.end(); }
    const std::vector<T*>& items() const { return m_items; }

private:
    std::vector<T*> m_items;
};
