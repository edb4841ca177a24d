// The regional library's array: a growable vector of values whose append answers the new entry's index.
#pragma once

#include <cstddef>
#include <vector>

template <class T>
class YwArray {
public:
    int append(const T& value)
    {
        m_items.push_back(value);
        // The index is the new size less one, so the first append answers 0.
        return static_cast<int>(m_items.size()) - 1;
    }
    void clear() { m_items.clear(); }
    bool isEmpty() const { return m_items.empty(); }
    int length() const { return static_cast<int>(m_items.size()); }
    // A negative index turns into a huge size_t, so it throws std::out_of_range just like one past
    // the end.
    const T& at(int index) const { return m_items.at(static_cast<std::size_t>(index)); }
    T& at(int index) { return m_items.at(static_cast<std::size_t>(index)); }
    // Undefined on an empty array; ask isEmpty first.
    const T& last() const { return m_items.back(); }
    typename std::vector<T>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<T>::const_iterator end() const { return m_items.end(); }

    friend bool operator==(const YwArray& left, const YwArray& right) { return left.m_items == right.m_items; }

private:
    std::vector<T> m_items;
};
