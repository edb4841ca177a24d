// The audit of a stored reference to a style record, said once for wall styles, overrides and modifiers.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <functional>
#include <string>

class ZyDbAuditInfo;
class ZyRxClass;

namespace Kal {

// Checks that the reference names a living record of the class. A broken one prints an audit error with the
// label and counts one error; when the audit fixes errors, `repair` is given the drawing's standard record
// (from `standard`) and one fixed error counts when it succeeds. With allowNull a null reference passes.
// Answers the check's status.
Hosk::ErrorStatus auditStyleReference(ZyDbAuditInfo* info, const std::wstring& label, ZyDbObjectId reference,
                                      const ZyRxClass* recordClass, const std::function<ZyDbObjectId()>& standard,
                                      const std::function<Hosk::ErrorStatus(ZyDbObjectId)>& repair,
                                      bool allowNull = false);

} // namespace Kal
