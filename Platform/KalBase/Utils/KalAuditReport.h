// The line that an object's audit prints for each error it finds. The caller counts the error itself
// (errorsFound, and errorsFixed once it mended it), because one check may print several lines.
#pragma once

#include <string>

class ZyDbAuditInfo;
class ZyDbObject;

namespace Kal {

// Prints what was checked (`name`), the value found, the rule it breaks and the value that replaces it when
// errors are mended. When the referring object is given and lies in a drawing, the line starts with its
// display name and handle, so that a check that an object makes for another is told under the one that refers.
// Nothing without audit information.
void printAuditError(ZyDbAuditInfo* info, const ZyDbObject* referrer, const std::wstring& name,
                     const std::wstring& value, const std::wstring& validation, const std::wstring& defaultValue);

} // namespace Kal
