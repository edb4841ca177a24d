// The standard sizes of a door, window or opening style: a record in the style's extension dictionary, in the
// sub-dictionary "KAL_APP_EXTENSIONS" under the key "KAL_STDSIZE_OPENINGS". Its implementation keeps the entries;
// this object forwards to it, the changing operations asserting write.
#pragma once

#include "KalStdSizes/KalImpStdSizeOpeningList.h"

#include "Dictionaries/KalDbDictRecord.h"

#include <memory>

class ZyDbObject;

class KalDbStdSizeOpeningList : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbStdSizeOpeningList);

    static constexpr const wchar_t* kExtensionsDictionary = L"KAL_APP_EXTENSIONS";
    static constexpr const wchar_t* kKey = L"KAL_STDSIZE_OPENINGS";

    KalDbStdSizeOpeningList();
    explicit KalDbStdSizeOpeningList(bool noImplementation) : KalDbDictRecord(noImplementation) {}

    int stdSizeCount() const { return list()->stdSizeCount(); }
    KalStdSizeOpening* getStdSizeAt(int index) const { return list()->getStdSizeAt(index); }
    [[nodiscard]] Hosk::ErrorStatus appendStdSize(std::unique_ptr<KalStdSizeOpening>& entry)
    {
        return list()->appendStdSize(entry);
    }
    [[nodiscard]] Hosk::ErrorStatus insertStdSizeAt(int index, std::unique_ptr<KalStdSizeOpening>& entry)
    {
        return list()->insertStdSizeAt(index, entry);
    }
    [[nodiscard]] Hosk::ErrorStatus deleteStdSizeAt(int index) { return list()->deleteStdSizeAt(index); }
    [[nodiscard]] Hosk::ErrorStatus insertBySize(std::unique_ptr<KalStdSizeOpening>& entry)
    {
        return list()->insertBySize(entry);
    }
    bool findStdSize(const KalStdSizeOpening* entry, int& index) const { return list()->findStdSize(entry, index); }
    bool findStdSize(const KalStdSizeOpening* size, bool useRise, bool useLeaf, bool useBottomSash, int& index) const
    {
        return list()->findStdSize(size, useRise, useLeaf, useBottomSash, index);
    }
    bool findNearestStdWidth(const KalStdSizeOpening* size, bool useRise, bool useLeaf, int& index) const
    {
        return list()->findNearestStdWidth(size, useRise, useLeaf, index);
    }
    bool findNearestStdHeight(const KalStdSizeOpening* size, bool useRise, bool useLeaf, int& index) const
    {
        return list()->findNearestStdHeight(size, useRise, useLeaf, index);
    }
    bool findNearestStdRise(const KalStdSizeOpening* size, bool hasRise, bool useLeaf, int& index) const
    {
        return list()->findNearestStdRise(size, hasRise, useLeaf, index);
    }
    bool findNearestStdLeaf(const KalStdSizeOpening* size, bool useRise, bool hasLeaf, int& index) const
    {
        return list()->findNearestStdLeaf(size, useRise, hasLeaf, index);
    }
    bool findNearestStdBottomSashHeight(const KalStdSizeOpening* size, bool useRise, bool hasBottomSash,
                                        int& index) const
    {
        return list()->findNearestStdBottomSashHeight(size, useRise, hasBottomSash, index);
    }
    void sortBySize() { list()->sortBySize(); }
    void validateSizes(KalOpenShape::ShapeType shape, bool& changed) { list()->validateSizes(shape, changed); }

    // The owner's list: eKeyNotFound when the owner has no "KAL_APP_EXTENSIONS", else the look-up's status.
    [[nodiscard]] static Hosk::ErrorStatus getFromObject(ZyDbObject* owner, ZyDbObjectId& listId);
    // Stores the new list for the owner, which must be open for write, making the sub-dictionary when missing
    // (eInvalidInput when that fails). On success the list is closed, or handed to the running transaction; on
    // failure it is deleted and the failure shown.
    [[nodiscard]] static Hosk::ErrorStatus
    addToExtDictAndClose(ZyDbObject* owner, std::unique_ptr<KalDbStdSizeOpeningList>& list, ZyDbObjectId& listId);
    // Appends the summary of the owner's list, an entry per standard size; an owner without a list that opens
    // adds nothing, as an empty list would.
    static void appendSummaryOf(ZyDbObject* owner, KalSummaryInfo& summary);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalImpStdSizeOpeningList* list() { return impAs<KalImpStdSizeOpeningList>(); }
    const KalImpStdSizeOpeningList* list() const { return impAs<KalImpStdSizeOpeningList>(); }
};
