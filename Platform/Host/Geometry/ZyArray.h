#pragma once

#include "ZyGeBlockCache.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <utility>
#include <vector>

// Tags naming how an array moves its elements when it grows. They are kept for the callers' spelling only:
// every array copies or moves its elements as the standard library does.
template <class T>
struct ZyArrayMemCopyReallocator {
};
template <class T>
struct ZyArrayObjectCopyReallocator {
};

// A growable array indexed by int. The grow length that callers name is remembered but does not decide the
// growth: capacity always grows geometrically, so appending is constant time on average whatever step was
// asked for. An index outside the logical length is an error caught by an assertion.
template <class T, class R = ZyArrayObjectCopyReallocator<T>>
class ZyArray {
public:
    static constexpr int kDefaultGrowLength = 8;

    explicit ZyArray(int physicalLength = 0, int growLength = kDefaultGrowLength) : mGrowLength(growLength)
    {
        if (physicalLength > 0)
            mItems.reserve(static_cast<size_t>(physicalLength));
    }
    ZyArray(std::initializer_list<T> items) : mItems(items) {}

    bool operator==(const ZyArray& other) const { return mItems == other.mItems; }

    T& operator[](int index) { return mItems[checked(index)]; }
    const T& operator[](int index) const { return mItems[checked(index)]; }
    T& at(int index) { return mItems[checked(index)]; }
    const T& at(int index) const { return mItems[checked(index)]; }
    ZyArray& setAt(int index, const T& value)
    {
        mItems[checked(index)] = value;
        return *this;
    }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    T& last() { return at(length() - 1); }
    const T& last() const { return at(length() - 1); }

    // Returns the index of the new element.
    int append(const T& value)
    {
        mItems.push_back(value);
        return length() - 1;
    }
    int append(T&& value)
    {
        mItems.push_back(std::move(value));
        return length() - 1;
    }
    ZyArray& append(const ZyArray& other)
    {
        mItems.insert(mItems.end(), other.mItems.begin(), other.mItems.end());
        return *this;
    }
    // An index equal to the length appends.
    ZyArray& insertAt(int index, const T& value)
    {
        assert(index >= 0 && index <= length());
        mItems.insert(mItems.begin() + index, value);
        return *this;
    }
    ZyArray& removeAt(int index)
    {
        mItems.erase(mItems.begin() + checked(index));
        return *this;
    }
    // Removes the first element equal to the value from the start index on; false when there is none.
    bool remove(const T& value, int start = 0)
    {
        const int index = findFrom(value, start);
        if (index < 0)
            return false;
        removeAt(index);
        return true;
    }
    ZyArray& removeFirst() { return removeAt(0); }
    ZyArray& removeLast() { return removeAt(length() - 1); }
    ZyArray& removeAll()
    {
        mItems.clear();
        return *this;
    }
    // Removes the elements from start to end, both included.
    ZyArray& removeSubArray(int start, int end)
    {
        assert(start >= 0 && start <= end && end < length());
        mItems.erase(mItems.begin() + start, mItems.begin() + end + 1);
        return *this;
    }

    bool contains(const T& value, int start = 0) const { return findFrom(value, start) >= 0; }
    bool find(const T& value, int& index, int start = 0) const
    {
        const int found = findFrom(value, start);
        if (found < 0)
            return false;
        index = found;
        return true;
    }
    // The index of the first element equal to the value from the start index on, or -1.
    int findFrom(const T& value, int start = 0) const
    {
        for (int index = std::max(start, 0); index < length(); ++index)
            if (mItems[static_cast<size_t>(index)] == value)
                return index;
        return -1;
    }

    int length() const { return static_cast<int>(mItems.size()); }
    int logicalLength() const { return length(); }
    // New elements are value-initialised.
    ZyArray& setLogicalLength(int newLength)
    {
        assert(newLength >= 0);
        mItems.resize(static_cast<size_t>(newLength));
        return *this;
    }
    int physicalLength() const { return static_cast<int>(mItems.capacity()); }
    // Never drops elements: a physical length below the logical one only releases spare room.
    ZyArray& setPhysicalLength(int newLength)
    {
        if (newLength > physicalLength())
            mItems.reserve(static_cast<size_t>(newLength));
        else
            mItems.shrink_to_fit();
        return *this;
    }
    int growLength() const { return mGrowLength; }
    ZyArray& setGrowLength(int growLength)
    {
        mGrowLength = growLength;
        return *this;
    }
    bool isEmpty() const { return mItems.empty(); }

    ZyArray& reverse()
    {
        std::reverse(mItems.begin(), mItems.end());
        return *this;
    }
    ZyArray& swap(int first, int second)
    {
        std::swap(mItems[checked(first)], mItems[checked(second)]);
        return *this;
    }

    T* asArrayPtr() { return mItems.data(); }
    const T* asArrayPtr() const { return mItems.data(); }
    auto begin() { return mItems.begin(); }
    auto end() { return mItems.end(); }
    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

private:
    size_t checked(int index) const
    {
        assert(index >= 0 && index < length());
        return static_cast<size_t>(index);
    }

    // Geometry fills and drops small arrays by the thousand (the crossings of two curves, the parameters of a
    // chain), so their storage comes from the block cache.
    std::vector<T, ZyGeCachedAllocator<T>> mItems;
    int mGrowLength = kDefaultGrowLength;
};
