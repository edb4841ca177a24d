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

    // Registers the switch with its default; a second registration keeps the present value, and a callback or
    // a description given replaces the one before. The description says in a line what the switch turns on.
    static bool registerQAFlag(const std::wstring& name, bool defaultValue, ChangeCallback onChange = nullptr,
                               const std::wstring& description = {});
    static bool getQAFlag(const std::wstring& name);
    // Empty for a switch registered without one, or not registered.
    static std::wstring getQAFlagDescription(const std::wstring& name);
    static void setQAFlag(const std::wstring& name, bool value);
    // For a library that goes before the switch does.
    static void removeChangeCallback(const std::wstring& name);
};
