// The data of an opening endcap style: the four wall endcap styles that wrap a wall's components around the
// start jamb, the end jamb, the sill and the head of an opening. The four are always given and taken in that
// order; a null id is "not set".
#pragma once

#include "Dictionaries/KalImpDictRecord.h"

#include "ZyDbObjectId.h"

#include <array>
#include <cstdint>

class ZyDbTqfFiler;

class KalImpOpeningEndcapStyle : public KalImpDictRecord {
public:
    KAL_DECLARE_MEMBERS(KalImpOpeningEndcapStyle);

    // The edges, in their stored order; also the parameter numbers that the single setters record.
    enum Edge : std::int32_t {
        kStartJamb = 0,
        kEndJamb = 1,
        kSill = 2,
        kHead = 3,
    };
    static constexpr int kEdgeCount = 4;

    const ZyDbObjectId& startingEndcapId() const { return m_endcaps[kStartJamb]; }
    const ZyDbObjectId& endingEndcapId() const { return m_endcaps[kEndJamb]; }
    const ZyDbObjectId& sillEndcapId() const { return m_endcaps[kSill]; }
    const ZyDbObjectId& headEndcapId() const { return m_endcaps[kHead]; }
    const ZyDbObjectId& endcapId(Edge edge) const { return m_endcaps[edge]; }

    // eNullObjectId for a null id; an unchanged id does nothing.
    [[nodiscard]] Hosk::ErrorStatus setStartingEndcapId(ZyDbObjectId id) { return setEndcapId(kStartJamb, id); }
    [[nodiscard]] Hosk::ErrorStatus setEndingEndcapId(ZyDbObjectId id) { return setEndcapId(kEndJamb, id); }
    [[nodiscard]] Hosk::ErrorStatus setSillEndcapId(ZyDbObjectId id) { return setEndcapId(kSill, id); }
    [[nodiscard]] Hosk::ErrorStatus setHeadEndcapId(ZyDbObjectId id) { return setEndcapId(kHead, id); }
    [[nodiscard]] Hosk::ErrorStatus setEndcapId(Edge edge, ZyDbObjectId id);

    // All four at once; eInvalidInput and no change when any is null. Records no parameter change.
    [[nodiscard]] Hosk::ErrorStatus setAllEndcaps(ZyDbObjectId start, ZyDbObjectId end, ZyDbObjectId sill,
                                                  ZyDbObjectId head);
    void getAllEndcaps(ZyDbObjectId& start, ZyDbObjectId& end, ZyDbObjectId& sill, ZyDbObjectId& head) const;

    // The highest component index that a cap of the four endcap styles names, at least 1.
    std::uint32_t capCount() const;

    // Readers of the form that the release before these records wrote: the four ids without a version, and
    // the exchange items 341 to 344. Kept for converters of such drawings.
    [[nodiscard]] Hosk::ErrorStatus pmfInVandry(ZyDbPmfFiler* filer);
    [[nodiscard]] Hosk::ErrorStatus tqfInVandry(ZyDbTqfFiler* filer);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    // All four edges get the drawing's standard endcap style.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;

private:
    std::array<ZyDbObjectId, kEdgeCount> m_endcaps{};
};
