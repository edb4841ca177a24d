#include "HoskRegistry.h"

#include "HoskUtf.h"

#include <charconv>
#include <cmath>

namespace Hosk {

namespace {

wchar_t foldAscii(wchar_t ch)
{
    return (ch >= L'A' && ch <= L'Z') ? static_cast<wchar_t>(ch - L'A' + L'a') : ch;
}

// The first name of a path and the rest after the backslash.
std::pair<std::wstring_view, std::wstring_view> splitPath(std::wstring_view path)
{
    const std::size_t separator = path.find(L'\\');
    if (separator == std::wstring_view::npos)
        return {path, {}};
    return {path.substr(0, separator), path.substr(separator + 1)};
}

std::string trimmedUtf8(std::wstring_view text)
{
    std::string bytes = toUtf8(text);
    const std::size_t first = bytes.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const std::size_t last = bytes.find_last_not_of(" \t");
    return bytes.substr(first, last - first + 1);
}

} // namespace

bool RegistryNameLess::operator()(std::wstring_view left, std::wstring_view right) const
{
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        const wchar_t a = foldAscii(left[i]);
        const wchar_t b = foldAscii(right[i]);
        if (a != b)
            return a < b;
    }
    return left.size() < right.size();
}

RegistryKey* RegistryKey::subKey(std::wstring_view path)
{
    return const_cast<RegistryKey*>(std::as_const(*this).subKey(path));
}

const RegistryKey* RegistryKey::subKey(std::wstring_view path) const
{
    const RegistryKey* key = this;
    while (key != nullptr && !path.empty()) {
        const auto [first, rest] = splitPath(path);
        path = rest;
        if (first.empty())
            continue;
        auto found = key->m_subKeys.find(first);
        key = found == key->m_subKeys.end() ? nullptr : found->second.get();
    }
    return key;
}

RegistryKey& RegistryKey::createSubKey(std::wstring_view path)
{
    RegistryKey* key = this;
    while (!path.empty()) {
        const auto [first, rest] = splitPath(path);
        path = rest;
        if (first.empty())
            continue;
        auto found = key->m_subKeys.find(first);
        if (found == key->m_subKeys.end())
            found =
                key->m_subKeys.emplace(std::wstring(first), std::make_unique<RegistryKey>(std::wstring(first))).first;
        key = found->second.get();
    }
    return *key;
}

bool RegistryKey::deleteSubKey(std::wstring_view name)
{
    auto found = m_subKeys.find(name);
    if (found == m_subKeys.end())
        return false;
    m_subKeys.erase(found);
    return true;
}

std::vector<std::wstring> RegistryKey::subKeyNames() const
{
    std::vector<std::wstring> names;
    names.reserve(m_subKeys.size());
    for (const auto& [name, key] : m_subKeys)
        names.push_back(name);
    return names;
}

std::optional<std::wstring> RegistryKey::value(std::wstring_view name) const
{
    auto found = m_values.find(name);
    if (found == m_values.end())
        return std::nullopt;
    return found->second;
}

void RegistryKey::setValue(std::wstring_view name, std::wstring text)
{
    auto found = m_values.find(name);
    if (found == m_values.end())
        m_values.emplace(std::wstring(name), std::move(text));
    else
        found->second = std::move(text);
}

bool RegistryKey::deleteValue(std::wstring_view name)
{
    auto found = m_values.find(name);
    if (found == m_values.end())
        return false;
    m_values.erase(found);
    return true;
}

std::vector<std::pair<std::wstring, std::wstring>> RegistryKey::values() const
{
    return {m_values.begin(), m_values.end()};
}

std::optional<std::int32_t> RegistryKey::intValue(std::wstring_view name) const
{
    const std::optional<std::wstring> text = value(name);
    if (!text)
        return std::nullopt;
    const std::string bytes = trimmedUtf8(*text);
    std::int32_t result = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), result);
    if (error != std::errc() || end != bytes.data() + bytes.size() || bytes.empty())
        return std::nullopt;
    return result;
}

std::optional<double> RegistryKey::doubleValue(std::wstring_view name) const
{
    const std::optional<std::wstring> text = value(name);
    if (!text)
        return std::nullopt;
    const std::string bytes = trimmedUtf8(*text);
    double result = 0.0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), result);
    if (error != std::errc() || end != bytes.data() + bytes.size() || bytes.empty())
        return std::nullopt;
    return result;
}

std::optional<bool> RegistryKey::boolValue(std::wstring_view name) const
{
    const std::optional<std::wstring> text = value(name);
    if (!text)
        return std::nullopt;
    std::wstring folded;
    for (char ch : trimmedUtf8(*text))
        folded += foldAscii(static_cast<wchar_t>(static_cast<unsigned char>(ch)));
    if (folded == L"true")
        return true;
    if (folded == L"false")
        return false;
    if (const std::optional<std::int32_t> number = intValue(name))
        return *number != 0;
    return std::nullopt;
}

void RegistryKey::setInt(std::wstring_view name, std::int32_t value)
{
    setValue(name, std::to_wstring(value));
}

void RegistryKey::setDouble(std::wstring_view name, double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    setValue(name, fromUtf8(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer))));
}

void RegistryKey::setBool(std::wstring_view name, bool value)
{
    setValue(name, value ? L"1" : L"0");
}

void RegistryKey::clear()
{
    m_values.clear();
    m_subKeys.clear();
}

Registry::Registry()
    : m_machine(std::make_unique<RegistryKey>(L"Machine")), m_users(std::make_unique<RegistryKey>(L"Users"))
{
}

Registry& Registry::instance()
{
    static Registry registry;
    return registry;
}

RegistryKey& Registry::user(std::wstring_view profile)
{
    return m_users->createSubKey(profile.empty() ? kDefaultProfile : profile);
}

const RegistryKey* Registry::findUser(std::wstring_view profile) const
{
    return std::as_const(*m_users).subKey(profile.empty() ? kDefaultProfile : profile);
}

std::vector<std::wstring> Registry::profiles() const
{
    return m_users->subKeyNames();
}

void Registry::clear()
{
    m_machine->clear();
    m_users->clear();
    m_currentProfile = kDefaultProfile;
}

void Registry::swapRoots(Registry& other) noexcept
{
    std::swap(m_machine, other.m_machine);
    std::swap(m_users, other.m_users);
}

} // namespace Hosk
