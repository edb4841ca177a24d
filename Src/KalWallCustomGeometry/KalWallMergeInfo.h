// Another wall that was merged into the owning wall. The wall keeps these records in its array
// "KAL_WALL_MERGERS" and subtracts the merged walls' components from its own; the record only names the wall.
#pragma once

#include "Objects/KalImpObj.h"

#include "ZyDbObjectId.h"

#include <cstdint>

class KalWallMergeInfo : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalWallMergeInfo);

    enum Parameter : std::int32_t {
        kWallIdParam = 0,
    };

    KalWallMergeInfo() = default;
    explicit KalWallMergeInfo(ZyDbObjectId wallId) : m_wallId(wallId) {}

    ZyDbObjectId wallId() const { return m_wallId; }
    // eNullObjectId for a null id. A new id records the change and that the owner's references changed.
    [[nodiscard]] Hosk::ErrorStatus setWallId(ZyDbObjectId wallId);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // Always eOk. A wall id that no longer names a living entity is reported and, when fixing, cleared.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    // The merged wall, as a merge reference.
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    // eBadReferenceOrBlock when the owner is no entity or the wall id names no living entity.
    [[nodiscard]] Hosk::ErrorStatus verifyReferences(bool fixErrors) override;

private:
    ZyDbObjectId m_wallId;
};
