#include "KalWallStyles/KalStyleAudit.h"

#include "Utils/KalEntityUtils.h"
#include "Utils/KalStatusReport.h"

#include "HoskString.h"
#include "ZyDbAuditInfo.h"

Hosk::ErrorStatus Kal::auditStyleReference(ZyDbAuditInfo* info, const std::wstring& label, ZyDbObjectId reference,
                                           const ZyRxClass* recordClass, const std::function<ZyDbObjectId()>& standard,
                                           const std::function<Hosk::ErrorStatus(ZyDbObjectId)>& repair, bool allowNull)
{
    const Hosk::ErrorStatus status = Kal::verifySymbolReference(reference, recordClass, allowNull, false);
    if (status == Hosk::eOk || info == nullptr) {
        return status;
    }
    info->printError(label, Kal::rxErrorStr(status), L"", HoskString::standard);
    info->errorsFound(1);
    if (info->fixErrors() && repair(standard()) == Hosk::eOk) {
        info->errorsFixed(1);
    }
    return status;
}
