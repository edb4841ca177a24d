// The entries of a standard-size list, in list order: added at the end, at a position or at their sorted
// place (by width, then height, rise and leaf), found exactly or nearest in one size, and repaired for a style's
// shape. Sizes match when they differ by no more than the global point tolerance.
#pragma once

#include "KalStdSizes/KalStdSizeOpening.h"

#include "KalOpeningShapes/KalOpenShape.h"

#include "Dictionaries/KalImpDictRecord.h"
#include "Objects/KalImpArray.h"

#include <memory>
#include <optional>

class KalImpStdSizeOpeningList : public KalImpDictRecord {
public:
    KAL_DECLARE_MEMBERS(KalImpStdSizeOpeningList);

    // The list's only parameter: its entries.
    static constexpr std::int32_t kEntriesParam = 0;
    // Lists older than this version may hold impossible sizes, which reading drops.
    static constexpr std::int16_t kCheckedSizesVersion = 40;
    static constexpr double kLargestSize = 1e9;

    KalImpStdSizeOpeningList();
    KalImpStdSizeOpeningList(const KalImpStdSizeOpeningList& other);
    KalImpStdSizeOpeningList& operator=(const KalImpStdSizeOpeningList&) = delete;
    ~KalImpStdSizeOpeningList() override;

    int stdSizeCount() const { return m_entries.count(); }
    // Null outside 0 .. count - 1.
    KalStdSizeOpening* getStdSizeAt(int index) const;
    // The list takes the entry; a refused one stays with the caller.
    [[nodiscard]] Hosk::ErrorStatus appendStdSize(std::unique_ptr<KalStdSizeOpening>& entry);
    [[nodiscard]] Hosk::ErrorStatus insertStdSizeAt(int index, std::unique_ptr<KalStdSizeOpening>& entry);
    [[nodiscard]] Hosk::ErrorStatus deleteStdSizeAt(int index);
    // eDuplicateKey for a null entry or one equal to an entry of the list.
    [[nodiscard]] Hosk::ErrorStatus insertBySize(std::unique_ptr<KalStdSizeOpening>& entry);

    // The position of that very entry.
    bool findStdSize(const KalStdSizeOpening* entry, int& index) const;
    // The first entry of equal width and height, and rise and leaf as asked.
    bool findStdSize(const KalStdSizeOpening* size, bool useRise, bool useLeaf, bool useBottomSash, int& index) const;
    // Among the entries that match the size in the other fields named, the one nearest in the searched size;
    // the earlier of equally near ones. The index is -1 when none matches; a search that the style cannot use
    // (no rise, no leaf, no bottom sash) refuses and leaves the index alone.
    bool findNearestStdWidth(const KalStdSizeOpening* size, bool useRise, bool useLeaf, int& index) const;
    bool findNearestStdHeight(const KalStdSizeOpening* size, bool useRise, bool useLeaf, int& index) const;
    bool findNearestStdRise(const KalStdSizeOpening* size, bool hasRise, bool useLeaf, int& index) const;
    bool findNearestStdLeaf(const KalStdSizeOpening* size, bool useRise, bool hasLeaf, int& index) const;
    bool findNearestStdBottomSashHeight(const KalStdSizeOpening* size, bool useRise, bool hasBottomSash,
                                        int& index) const;

    // Puts the entries in size order; equal entries after the first are deleted.
    void sortBySize();
    // Repairs the entries that the shape cannot take, and leaves no wider than its entry; not re-sorted.
    void validateSizes(KalOpenShape::ShapeType shape, bool& changed);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    // A change of an entry, or of the database object's own parameter 0, is a change of the list.
    void parameterChanged(KalParamContainer& records) override;

private:
    // The sorted position of the size among the entries; none for a null size or a duplicate.
    std::optional<int> indexToInsertAt(const KalStdSizeOpening* size) const;
    void recordEntriesChanged();
    // Drops the entries with impossible sizes, from the last to the first.
    void dropImpossibleSizes();

    KalImpArray m_entries{L"KAL_STDSIZE_OPENINGS"};
};
