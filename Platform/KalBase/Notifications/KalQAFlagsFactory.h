// Named on/off switches of the base library ("TurnOnWallConstraint", "delayUpdateStructureMemberUpdate"). They
// are registered with their defaults from static initialisers of any library, so the table is made on first
// use. A switch that nobody registered is off.
#pragma once

#include <functional>
#include <string>

class KalQAFlagsFactory {
public:
    // Called after the switch's value changed.
    using ChangeCallback = std::function<void()>;

    // Registers the switch with its default; a second registration keeps the present value, and a callback
    // given replaces the one before.
    static bool registerQAFlag(const std::wstring& name, bool defaultValue, ChangeCallback onChange = nullptr);
    static bool getQAFlag(const std::wstring& name);
    static void setQAFlag(const std::wstring& name, bool value);
    // For a library that goes before the switch does.
    static void removeChangeCallback(const std::wstring& name);
};
