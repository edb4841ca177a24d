// Diagnostics of the opening endcap engine. They are off in this system: a failed body operation is only
// reported to the user.
#pragma once

#include <string>

namespace Moldex {
class Body;
class ErrorCode;
} // namespace Moldex

class KalOesDbg {
public:
    static bool debugIsDefined() { return false; }
    // Reports the modeler's failure; the text and the bodies would serve a diagnostic dump.
    static void handleFailedBodyOperation(const Moldex::ErrorCode& error, const std::wstring& text,
                                          const Moldex::Body* first, const Moldex::Body* second);
};
