// Where an application keeps its settings in the registry: a product key ("Software\\Kal\\KalQuintor70") under
// the machine root or under a user root. A user location either follows the host's current profile, looked up at
// every call, or stays with the default profile.
//
// Nothing is cached: every read and write goes to the registry tree, so a change made by anyone is seen at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class KalAppMvk;

namespace Hosk {
class RegistryKey;
}

class KalRegistryInfo {
public:
    enum class Root { kMachine, kUser };

    // An empty product key is no location: reads give their defaults and writes are dropped.
    explicit KalRegistryInfo(std::wstring productKey, Root root = Root::kMachine);

    // The location of an application's settings, "Software\<application name>"; no location for null.
    static KalRegistryInfo forApplication(const KalAppMvk* application, Root root = Root::kMachine);

    bool isValid() const { return !m_productKey.empty(); }

    const std::wstring& productKey() const { return m_productKey; }
    Root root() const { return m_root; }

    // For a user location: true follows the host's current profile, false keeps the default profile.
    void setUseHoskCurrentProfileKey(bool useCurrentProfile) { m_useCurrentProfile = useCurrentProfile; }
    bool useHoskCurrentProfileKey() const { return m_useCurrentProfile; }

    // The key of a section below the product key ("Preferences", "Preferences\\KalQuintor70"); null when it does
    // not exist. An empty section is the product key itself.
    const Hosk::RegistryKey* findKey(std::wstring_view section) const;
    // The same, made when missing; null for no location.
    Hosk::RegistryKey* createKey(std::wstring_view section) const;

    // A missing section or value, or one that does not convert, yields the default.
    bool getRegistryBool(std::wstring_view section, std::wstring_view name, bool defaultValue) const;
    std::int32_t getRegistryInt(std::wstring_view section, std::wstring_view name, std::int32_t defaultValue) const;
    double getRegistryDouble(std::wstring_view section, std::wstring_view name, double defaultValue) const;
    std::wstring getRegistryString(std::wstring_view section, std::wstring_view name,
                                   std::wstring_view defaultValue) const;

    void writeRegistryBool(std::wstring_view section, std::wstring_view name, bool value) const;
    void writeRegistryInt(std::wstring_view section, std::wstring_view name, std::int32_t value) const;
    void writeRegistryDouble(std::wstring_view section, std::wstring_view name, double value) const;
    void writeRegistryString(std::wstring_view section, std::wstring_view name, std::wstring_view value) const;

private:
    Hosk::RegistryKey& rootKey() const;

    std::wstring m_productKey;
    Root m_root;
    bool m_useCurrentProfile = true;
};
