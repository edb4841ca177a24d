// An owning array of sub-objects, filed and copied with its owner.
//
// The array is itself a link of the parent chain: its elements' parent is the array, whose parent is the
// owner, so an element reaches the owner's database object through it and the array adds no change records
// of its own. Slots may be null. What the array takes it re-parents; what it refuses stays with the caller;
// removeAt hands an element back, deleteAt destroys it. The control string names the array in the exchange
// format ("KAL_WALL_MODIFIERS").
#pragma once

#include "Objects/KalImpObj.h"

#include <memory>
#include <string>
#include <vector>

class KalImpArray : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalImpArray);

    KalImpArray() = default;
    explicit KalImpArray(std::wstring controlString) : m_controlString(std::move(controlString)) {}
    // A deep copy: the elements are cloned, the parent is not copied.
    KalImpArray(const KalImpArray& other);
    KalImpArray& operator=(const KalImpArray& other);
    ~KalImpArray() override;

    const std::wstring& controlString() const { return m_controlString; }
    void setControlString(std::wstring controlString) { m_controlString = std::move(controlString); }

    int count() const { return static_cast<int>(m_elements.size()); }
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

    std::wstring m_controlString;
    std::vector<std::unique_ptr<KalImpObj>> m_elements;
};
