#include "Registry/KalRegistryInfo.h"

#include "HoskRegistry.h"

namespace {

std::wstring sectionPath(const std::wstring& productKey, std::wstring_view section)
{
    if (section.empty())
        return productKey;
    return productKey + L"\\" + std::wstring(section);
}

} // namespace

KalRegistryInfo::KalRegistryInfo(std::wstring productKey, Root root) : m_productKey(std::move(productKey)), m_root(root)
{
}

Hosk::RegistryKey& KalRegistryInfo::rootKey() const
{
    Hosk::Registry& registry = Hosk::Registry::instance();
    if (m_root == Root::kMachine)
        return registry.machine();
    return m_useCurrentProfile ? registry.currentUser() : registry.user(Hosk::Registry::kDefaultProfile);
}

const Hosk::RegistryKey* KalRegistryInfo::findKey(std::wstring_view section) const
{
    return std::as_const(rootKey()).subKey(sectionPath(m_productKey, section));
}

Hosk::RegistryKey& KalRegistryInfo::createKey(std::wstring_view section) const
{
    return rootKey().createSubKey(sectionPath(m_productKey, section));
}

bool KalRegistryInfo::getRegistryBool(std::wstring_view section, std::wstring_view name, bool defaultValue) const
{
    const Hosk::RegistryKey* key = findKey(section);
    return key == nullptr ? defaultValue : key->boolValue(name).value_or(defaultValue);
}

std::int32_t KalRegistryInfo::getRegistryInt(std::wstring_view section, std::wstring_view name,
                                             std::int32_t defaultValue) const
{
    const Hosk::RegistryKey* key = findKey(section);
    return key == nullptr ? defaultValue : key->intValue(name).value_or(defaultValue);
}

double KalRegistryInfo::getRegistryDouble(std::wstring_view section, std::wstring_view name, double defaultValue) const
{
    const Hosk::RegistryKey* key = findKey(section);
    return key == nullptr ? defaultValue : key->doubleValue(name).value_or(defaultValue);
}

std::wstring KalRegistryInfo::getRegistryString(std::wstring_view section, std::wstring_view name,
                                                std::wstring_view defaultValue) const
{
    const Hosk::RegistryKey* key = findKey(section);
    if (key == nullptr)
        return std::wstring(defaultValue);
    return key->value(name).value_or(std::wstring(defaultValue));
}

void KalRegistryInfo::setRegistryBool(std::wstring_view section, std::wstring_view name, bool value) const
{
    createKey(section).setBool(name, value);
}

void KalRegistryInfo::setRegistryInt(std::wstring_view section, std::wstring_view name, std::int32_t value) const
{
    createKey(section).setInt(name, value);
}

void KalRegistryInfo::setRegistryDouble(std::wstring_view section, std::wstring_view name, double value) const
{
    createKey(section).setDouble(name, value);
}

void KalRegistryInfo::setRegistryString(std::wstring_view section, std::wstring_view name,
                                        std::wstring_view value) const
{
    createKey(section).setValue(name, std::wstring(value));
}
