#include "Utils/KalAuditReport.h"

#include "Utils/KalClassDisplayName.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbHandle.h"
#include "ZyDbObject.h"

namespace Kal {

void printAuditError(ZyDbAuditInfo* info, const ZyDbObject* referrer, const std::wstring& name,
                     const std::wstring& value, const std::wstring& validation, const std::wstring& defaultValue)
{
    if (info == nullptr) {
        return;
    }
    std::wstring checked = name;
    if (referrer != nullptr && referrer->database() != nullptr) {
        checked = classTypeToDisplayName(referrer->isA()) + L" " + referrer->handle().toText() + L": " + name;
    }
    info->printError(checked, value, validation, defaultValue);
}

} // namespace Kal
