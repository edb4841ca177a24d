/*
 * Checks ids against an expected class through the Kal reference checks and, in the printing
 * variants, turns a failed check into one audit line. Those variants hand the status to the local
 * report, which returns it unchanged, so the caller still learns the result. They accept neither
 * null nor erased references, whereas verifyEntityReference and verifySymbolReferences leave both
 * choices to the caller and print nothing.
 */
#include "KalUtilities/KalAuditUtilities.h"

#include "Utils/KalAuditReport.h"
#include "Utils/KalClassDisplayName.h"
#include "Utils/KalEntityUtils.h"
#include "Utils/KalStatusReport.h"

#include "HoskString.h"
#include "ZyDbEntity.h"

#include <algorithm>

namespace {

// Named so that the calls read as words: a negated constant, such as !kAllowNull, passes false for
// that parameter.
constexpr bool kAllowNull = true;
constexpr bool kAllowErased = true;
constexpr bool kSameDrawing = true;

// The audit line of a failed check; a sound reference prints nothing.
Hosk::ErrorStatus report(ZyDbAuditInfo* info, const ZyDbObject* referrer, const ZyRxClass* cls,
                         Hosk::ErrorStatus status)
{
    if (status != Hosk::eOk) {
        Kal::printAuditError(info, referrer, Kal::classTypeToDisplayName(cls), Kal::rxErrorStr(status), L"",
                             HoskString::standard);
    }
    return status;
}

} // namespace

Hosk::ErrorStatus KalAuditUtilities::verifySymbolReferenceAndPrintAuditError(ZyDbAuditInfo* info,
                                                                             const ZyDbObject* referrer,
                                                                             ZyDbObjectId id, const ZyRxClass* cls)
{
    return report(info, referrer, cls, Kal::verifySymbolReference(id, cls, !kAllowNull, !kAllowErased));
}

Hosk::ErrorStatus KalAuditUtilities::verifyEntityReferenceAndPrintAuditError(ZyDbAuditInfo* info,
                                                                             const ZyDbEntity* referrer,
                                                                             ZyDbObjectId id, const ZyRxClass* cls)
{
    return report(info, referrer, cls,
                  Kal::verifyEntityReference(referrer, id, cls, !kAllowNull, !kAllowErased, kSameDrawing));
}

Hosk::ErrorStatus KalAuditUtilities::verifyEntityReferenceAndPrintAuditError(ZyDbAuditInfo* info,
                                                                             ZyDbDatabase* database, ZyDbObjectId id,
                                                                             const ZyRxClass* cls)
{
    // The database goes no further than verifyEntityReference, which does not use it; the audit
    // line is printed with a null referrer.
    return report(info, nullptr, cls, verifyEntityReference(database, id, cls, !kAllowNull, !kAllowErased));
}

Hosk::ErrorStatus KalAuditUtilities::verifyEntityReference(ZyDbDatabase* /*database*/, ZyDbObjectId id,
                                                           const ZyRxClass* cls, bool allowNull, bool allowErased)
{
    // The drawing names where the reference is kept; no object refers, so there is no drawing to keep to.
    return Kal::verifyEntityReference(nullptr, id, cls, allowNull, allowErased, !kSameDrawing);
}

int KalAuditUtilities::verifySymbolReferences(const ZyDbObject* /*referrer*/, std::vector<ZyDbObjectId>& ids,
                                              const ZyRxClass* cls, bool allowNull, bool allowErased, bool remove)
{
    const auto isBad = [&](ZyDbObjectId id) {
        return Kal::verifySymbolReference(id, cls, allowNull, allowErased) != Hosk::eOk;
    };
    const int bad = static_cast<int>(std::ranges::count_if(ids, isBad));
    // The count comes first because the failing ids are gone after the erase. With five ids of
    // which two fail, the result is 2 and, with remove, three ids stay. When nothing failed, the
    // second round of checks is skipped.
    if (bad > 0 && remove) {
        std::erase_if(ids, isBad);
    }
    return bad;
}
