// The audit of a stored reference to a style record, said once for the styles, overrides, modifiers and objects
// that refer to one.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <functional>
#include <string>

class ZyDbAuditInfo;
class ZyDbObject;
class ZyRxClass;

namespace Kal {

// Checks that the reference names a living record of the class. A broken one prints an audit error with the
// label, the status and the standard value that would replace it, and counts one error; when the audit fixes
// errors, `repair` is given the drawing's standard record (from `standard`) and one fixed error counts when it
// succeeds. With allowNull a null reference passes. Answers the check's status.
Hosk::ErrorStatus auditStyleReference(ZyDbAuditInfo* info, const std::wstring& label, ZyDbObjectId reference,
                                      const ZyRxClass* recordClass, const std::function<ZyDbObjectId()>& standard,
                                      const std::function<Hosk::ErrorStatus(ZyDbObjectId)>& repair,
                                      bool allowNull = false);

// The same for the style of an object, which must be set: the audit line names the referring object and the
// record class, and counting and repair are as above.
Hosk::ErrorStatus auditStyleReference(ZyDbAuditInfo* info, const ZyDbObject* referrer, ZyDbObjectId reference,
                                      const ZyRxClass* recordClass, const std::function<ZyDbObjectId()>& standard,
                                      const std::function<Hosk::ErrorStatus(ZyDbObjectId)>& repair);

} // namespace Kal
