// The data of a cleanup group definition: walls clean up with each other only inside one group.
//
// Two switches live in one stored flags word: whether walls of the group clean up across the boundaries of
// reference drawings, and whether objects anchored to walls of other groups may attach to walls of this one.
// Bits without a meaning are filed and copied as they stand.
#pragma once

#include "Dictionaries/KalImpDictRecord.h"

#include <cstdint>

class KalImpCleanupGroupDef : public KalImpDictRecord {
public:
    KAL_DECLARE_MEMBERS(KalImpCleanupGroupDef);

    // Bits of the flags word; stored.
    enum Flag : std::uint16_t {
        kCrossXrefBoundaries = 1,
        kAllowForeignAnchoredObjects = 2,
    };
    // The parameter numbers that the setters record.
    enum Parameter : std::int32_t {
        kCrossXrefBoundariesParam = 0,
        kAllowForeignAnchoredObjectsParam = 1,
    };

    bool crossXrefBoundaries() const { return (m_flags & kCrossXrefBoundaries) != 0; }
    [[nodiscard]] Hosk::ErrorStatus setCrossXrefBoundaries(bool cross);
    bool allowForeignAnchoredObjectsToEnter() const { return (m_flags & kAllowForeignAnchoredObjects) != 0; }
    [[nodiscard]] Hosk::ErrorStatus setAllowForeignAnchoredObjectsToEnter(bool allow);
    std::uint16_t flags() const { return m_flags; }

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;

private:
    // The flags are stored from this version on; older records keep the flags of a new definition.
    static constexpr std::int16_t kFlagsVersion = 31;
    static constexpr std::uint16_t kNewFlags = kAllowForeignAnchoredObjects;

    [[nodiscard]] Hosk::ErrorStatus setFlag(Flag flag, bool on, Parameter parameter);

    std::uint16_t m_flags = kNewFlags;
};
