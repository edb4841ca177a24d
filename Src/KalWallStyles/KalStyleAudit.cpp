#include "KalWallStyles/KalStyleAudit.h"

#include "KalUtilities/KalAuditUtilities.h"

#include "Utils/KalAuditReport.h"
#include "Utils/KalEntityUtils.h"
#include "Utils/KalStatusReport.h"

#include "HoskString.h"
#include "ZyDbAuditInfo.h"

namespace {

// A failed check counts one error, and one fixed error when the audit mends and the standard record is taken.
void countAndRepair(ZyDbAuditInfo& info, const std::function<ZyDbObjectId()>& standard,
                    const std::function<Hosk::ErrorStatus(ZyDbObjectId)>& repair)
{
    info.errorsFound(1);
    if (info.fixErrors() && repair(standard()) == Hosk::eOk) {
        info.errorsFixed(1);
    }
}

} // namespace

Hosk::ErrorStatus Kal::auditStyleReference(ZyDbAuditInfo* info, const std::wstring& label, ZyDbObjectId reference,
                                           const ZyRxClass* recordClass, const std::function<ZyDbObjectId()>& standard,
                                           const std::function<Hosk::ErrorStatus(ZyDbObjectId)>& repair, bool allowNull)
{
    const Hosk::ErrorStatus status = Kal::verifySymbolReference(reference, recordClass, allowNull, false);
    if (status == Hosk::eOk || info == nullptr) {
        return status;
    }
    Kal::printAuditError(info, nullptr, label, Kal::rxErrorStr(status), L"", HoskString::standard);
    countAndRepair(*info, standard, repair);
    return status;
}

Hosk::ErrorStatus Kal::auditStyleReference(ZyDbAuditInfo* info, const ZyDbObject* referrer, ZyDbObjectId reference,
                                           const ZyRxClass* recordClass, const std::function<ZyDbObjectId()>& standard,
                                           const std::function<Hosk::ErrorStatus(ZyDbObjectId)>& repair)
{
    const Hosk::ErrorStatus status =
        KalAuditUtilities::verifySymbolReferenceAndPrintAuditError(info, referrer, reference, recordClass);
    if (status != Hosk::eOk && info != nullptr) {
        countAndRepair(*info, standard, repair);
    }
    return status;
}
