// The registry: an in-memory tree of keys that hold named text values, with one machine root and one user root
// per profile. Key and value names compare without case, and keep the case they were first given in; walks go in
// that folded order, so they are the same on every run.
//
// Values are kept as text, which is what an ini file holds; the typed accessors convert. A double is written in
// its shortest exact form and reads back to the same bits; a Boolean is "1" or "0" and reads "true" and "false"
// too. A value that does not convert reads as missing, so the caller's default applies.
//
// The tree can be written to an ini file and read back (HoskRegistryIni.h), so that user defaults last.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Hosk {

// Orders names as the registry compares them, with ASCII letters folded to small ones: "Wall" and "WALL" are one
// name.
struct RegistryNameLess {
    using is_transparent = void;
    bool operator()(std::wstring_view left, std::wstring_view right) const;
};

class RegistryKey {
public:
    explicit RegistryKey(std::wstring name) : m_name(std::move(name)) {}
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    const std::wstring& name() const { return m_name; }

    // A key below this one; the path may cross several levels, separated by backslashes ("Software\\App").
    // Null when a key on the way is missing. An empty path is this key.
    RegistryKey* subKey(std::wstring_view path);
    const RegistryKey* subKey(std::wstring_view path) const;
    // The key of that path, made with every missing key on the way.
    RegistryKey& createSubKey(std::wstring_view path);
    // Deletes the direct sub-key of that name with everything below it; false when there is none.
    bool deleteSubKey(std::wstring_view name);
    std::vector<std::wstring> subKeyNames() const;

    std::optional<std::wstring> value(std::wstring_view name) const;
    void setValue(std::wstring_view name, std::wstring text);
    bool deleteValue(std::wstring_view name);
    // The values in name order, as (name, text).
    std::vector<std::pair<std::wstring, std::wstring>> values() const;

    std::optional<std::int32_t> intValue(std::wstring_view name) const;
    std::optional<double> doubleValue(std::wstring_view name) const;
    std::optional<bool> boolValue(std::wstring_view name) const;
    void setInt(std::wstring_view name, std::int32_t value);
    void setDouble(std::wstring_view name, double value);
    void setBool(std::wstring_view name, bool value);

    bool isEmpty() const { return m_values.empty() && m_subKeys.empty(); }
    void clear();

private:
    std::wstring m_name;
    std::map<std::wstring, std::unique_ptr<RegistryKey>, RegistryNameLess> m_subKeys;
    // Each name is kept as first given.
    std::map<std::wstring, std::wstring, RegistryNameLess> m_values;
};

class Registry {
public:
    Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // The registry of the process.
    static Registry& instance();

    RegistryKey& machine() { return *m_machine; }
    const RegistryKey& machine() const { return *m_machine; }
    // The user root of a profile, made when first asked for.
    RegistryKey& user(std::wstring_view profile);
    const RegistryKey* findUser(std::wstring_view profile) const;
    RegistryKey& currentUser() { return user(m_currentProfile); }
    std::vector<std::wstring> profiles() const;

    const std::wstring& currentProfile() const { return m_currentProfile; }
    void setCurrentProfile(std::wstring profile) { m_currentProfile = std::move(profile); }

    // Empties every root and makes the default profile current again.
    void clear();

    // Exchanges the roots with those of the other registry; the current profile stays.
    void swapRoots(Registry& other) noexcept;

    static constexpr std::wstring_view kDefaultProfile = L"Default";

private:
    std::unique_ptr<RegistryKey> m_machine;
    std::unique_ptr<RegistryKey> m_users;
    std::wstring m_currentProfile{kDefaultProfile};
};

} // namespace Hosk
