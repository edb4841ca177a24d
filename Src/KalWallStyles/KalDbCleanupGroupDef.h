// A cleanup group definition: a named record of the drawing's "KAL_CLEANUP_GROUP_DEFS" dictionary that
// partitions walls for their cleanup. Every wall names one; a new wall takes the drawing's standard one.
#pragma once

#include "KalWallStyles/KalImpCleanupGroupDef.h"

#include "Dictionaries/KalDbDictRecord.h"

class KalDbCleanupGroupDef : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbCleanupGroupDef);

    KalDbCleanupGroupDef();
    explicit KalDbCleanupGroupDef(bool noImplementation) : KalDbDictRecord(noImplementation) {}

    KalImpCleanupGroupDef* cleanupGroupDefImp() { return impAs<KalImpCleanupGroupDef>(); }
    const KalImpCleanupGroupDef* cleanupGroupDefImp() const { return impAs<KalImpCleanupGroupDef>(); }

    bool crossXrefBoundaries() const { return cleanupGroupDefImp()->crossXrefBoundaries(); }
    [[nodiscard]] Hosk::ErrorStatus setCrossXrefBoundaries(bool cross)
    {
        return cleanupGroupDefImp()->setCrossXrefBoundaries(cross);
    }
    bool allowForeignAnchoredObjectsToEnter() const
    {
        return cleanupGroupDefImp()->allowForeignAnchoredObjectsToEnter();
    }
    [[nodiscard]] Hosk::ErrorStatus setAllowForeignAnchoredObjectsToEnter(bool allow)
    {
        return cleanupGroupDefImp()->setAllowForeignAnchoredObjectsToEnter(allow);
    }

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
