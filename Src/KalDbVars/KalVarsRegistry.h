// The registry sections of the module's settings, said once for all its records.
//
// A standard value is the built-in imperial or metric value, overridden by the machine's value in the section
// "Preferences", overridden by the user's value in "Preferences\<application name>" below the current profile.
// Lengths are kept in the registry in inches or millimetres; the machine read passes its value on as it is, so
// that the user read converts it into the drawing's units exactly once.
#pragma once

#include "KalRmCString.h"
#include "Registry/KalRegDefs.h"

#include <cstdint>

class ZyDbDatabase;

namespace KalVarsRegistry {

// The machine's and the user's section of the module's application for the drawing.
KalRegDefs machineSection(const ZyDbDatabase* drawing);
KalRegDefsUser userSection(const ZyDbDatabase* drawing);

// A length of a built-in table, in inches and in millimetres.
struct BuiltInLength {
    double imperial;
    double metric;
};

// Reads each setting from the machine, then from the user, the machine's answer being the user's default.
class StandardReader {
public:
    explicit StandardReader(const ZyDbDatabase* drawing);

    bool boolean(const KalRmCString& name, bool builtIn) const;
    std::int32_t integer(const KalRmCString& name, std::int32_t builtIn) const;
    double real(const KalRmCString& name, double builtIn) const;
    // In the drawing's units.
    double length(const KalRmCString& name, BuiltInLength builtIn) const;
    KalRmCString text(const KalRmCString& name, const KalRmCString& builtIn) const;

private:
    KalRegDefs m_machine;
    KalRegDefsUser m_user;
};

} // namespace KalVarsRegistry
