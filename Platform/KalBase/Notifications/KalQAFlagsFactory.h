// Named on/off switches of the base library ("TurnOnWallConstraint", "delayUpdateStructureMemberUpdate"). They
// are registered with their defaults from static initialisers of any library, so the table is made on first
// use. A switch that nobody registered is off.
#pragma once

#include <string>

class KalQAFlagsFactory {
public:
    // Registers the switch with its default; a second registration keeps the present value.
    static bool registerQAFlag(const std::wstring& name, bool defaultValue);
    static bool getQAFlag(const std::wstring& name);
    static void setQAFlag(const std::wstring& name, bool value);
};
