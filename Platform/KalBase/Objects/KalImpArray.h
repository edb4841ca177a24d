// An owning array of sub-objects, filed and copied with its owner.
//
// The array is itself a link of the parent chain: its elements' parent is the array, whose parent is the
// owner, so an element reaches the owner's database object through it and the array adds no change records
// of its own. Slots may be null. What the array takes it re-parents; what it refuses stays with the caller;
// removeAt hands an element back, deleteAt destroys it. The control string names the array in the exchange
// format ("KAL_WALL_MODIFIERS").
#pragma once

#include "Objects/KalImpObj.h"
#include "ZyGeBlockCache.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

template <class T>
class KalImpArrayRange;

class KalImpArray : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalImpArray);

    KalImpArray() = default;
    explicit KalImpArray(std::wstring controlString) : m_ownControlString(std::move(controlString)) {}
    // A name that lives as long as the program. Arrays made and copied by the thousand, such as the segments of
    // a chain and the rings of a profile, refer to it rather than keep a copy each.
    struct FixedControlString {
        const std::wstring& name;
    };
    explicit KalImpArray(FixedControlString controlString) : m_fixedControlString(&controlString.name) {}
    // A deep copy: the elements are cloned, the parent is not copied.
    KalImpArray(const KalImpArray& other);
    KalImpArray& operator=(const KalImpArray& other);
    ~KalImpArray() override;

    const std::wstring& controlString() const
    {
        return m_fixedControlString != nullptr ? *m_fixedControlString : m_ownControlString;
    }
    void setControlString(std::wstring controlString)
    {
        m_ownControlString = std::move(controlString);
        m_fixedControlString = nullptr;
    }

    int count() const { return static_cast<int>(m_elements.size()); }
    void reserve(int capacity) { m_elements.reserve(static_cast<std::size_t>(capacity > 0 ? capacity : 0)); }
    bool isEmpty() const { return m_elements.empty(); }
    // The element at the index; null for an empty slot or an index out of range.
    KalImpObj* at(int index) const;
    template <class T>
    T* atAs(int index) const
    {
        return T::cast(at(index));
    }
    // The position of the element, or -1.
    int find(const KalImpObj* element) const;
    // The slots in order as elements of class T: null for an empty slot or an element of another class.
    template <class T>
    KalImpArrayRange<T> as() const;

    // Takes the element and gives it this array as parent; a null element makes an empty slot. On a refusal
    // (an index out of range: eBadIndex) the element stays with the caller.
    [[nodiscard]] Hosk::ErrorStatus append(std::unique_ptr<KalImpObj>& element);
    [[nodiscard]] Hosk::ErrorStatus insertAt(int index, std::unique_ptr<KalImpObj>& element);
    // Puts the element in the slot and hands back the one that was there.
    [[nodiscard]] Hosk::ErrorStatus replaceAt(int index, std::unique_ptr<KalImpObj>& element);
    [[nodiscard]] Hosk::ErrorStatus swap(int first, int second);
    // Detaches the element and hands it to the caller, without a parent; null for an index out of range.
    std::unique_ptr<KalImpObj> removeAt(int index);
    // Destroys the element and closes its slot.
    [[nodiscard]] Hosk::ErrorStatus deleteAt(int index);
    void deleteAll();

    // A deep copy of the other array's elements; eInvalidInput when the source is not an array.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // The slots alone, for owners that file their elements as their own field: the count, then each element
    // embedded with its class, an empty slot as a stored null. Reading replaces the slots, except that
    // identifier translation reads into the live elements; with an element class, an element of another
    // class is refused with eWrongClass, set on the filer too.
    [[nodiscard]] Hosk::ErrorStatus writeElements(ZyDbPmfFiler* filer) const;
    [[nodiscard]] Hosk::ErrorStatus readElements(ZyDbPmfFiler* filer, const ZyRxClass* elementClass = nullptr);

    // Passed on to every element.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus initializeStandardsAndDefaults(ZyDbDatabase* database) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus verifyReferences(bool fixErrors) override;
    void enhancedReferenceMessage(int kind, ZyDbObjectId id) override;

private:
    void adopt(KalImpObj* element);

    // The name is the fixed one where there is one, else the array's own.
    std::wstring m_ownControlString;
    const std::wstring* m_fixedControlString = nullptr;
    // The slots come from the block cache: chains and rings are made and dropped by the thousand.
    using Slots = std::vector<std::unique_ptr<KalImpObj>, ZyGeCachedAllocator<std::unique_ptr<KalImpObj>>>;
    Slots m_elements;
};

// A view of an array's slots as pointers to T, for range loops; it follows the array's edits.
template <class T>
class KalImpArrayRange {
public:
    class iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;

        iterator() = default;
        iterator(const KalImpArray* array, int index) : m_array(array), m_index(index) {}
        T* operator*() const { return m_array->atAs<T>(m_index); }
        iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++m_index;
            return before;
        }
        iterator& operator--()
        {
            --m_index;
            return *this;
        }
        iterator operator--(int)
        {
            iterator after = *this;
            --m_index;
            return after;
        }
        bool operator==(const iterator& other) const = default;

    private:
        const KalImpArray* m_array = nullptr;
        int m_index = 0;
    };

    explicit KalImpArrayRange(const KalImpArray& array) : m_array(&array) {}
    iterator begin() const { return {m_array, 0}; }
    iterator end() const { return {m_array, m_array->count()}; }
    std::reverse_iterator<iterator> rbegin() const { return std::reverse_iterator<iterator>(end()); }
    std::reverse_iterator<iterator> rend() const { return std::reverse_iterator<iterator>(begin()); }
    int size() const { return m_array->count(); }
    bool empty() const { return m_array->isEmpty(); }
    T* operator[](int index) const { return m_array->atAs<T>(index); }
    // Null for an empty array, as for an empty slot.
    T* front() const { return (*this)[0]; }
    T* back() const { return (*this)[size() - 1]; }

private:
    const KalImpArray* m_array;
};

template <class T>
KalImpArrayRange<T> KalImpArray::as() const
{
    return KalImpArrayRange<T>(*this);
}
