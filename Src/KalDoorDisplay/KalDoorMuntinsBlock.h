// The muntins block of doors: the common muntin layout over a door's glass, filed with every setting of the
// common block, reset to the doors' standard (applying to every pane) and summarised with the lines that
// doors add.
#pragma once

#include "KalMuntins/KalMuntinsBlock.h"

class KalDoorMuntinsBlock : public KalMuntinsBlock {
public:
    KAL_DECLARE_MEMBERS(KalDoorMuntinsBlock);

    // Bits of the stored flag word that hold the pane the block applies to.
    static constexpr std::uint16_t kAttachBits = 0x0007;

    // The common standard, then applying to every pane.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    // eInvalidInput, after the common part is copied, from a block that is no door block.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
