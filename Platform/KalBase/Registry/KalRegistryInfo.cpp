#include "Registry/KalRegistryInfo.h"

#include "App/KalAppMvk.h"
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

KalRegistryInfo KalRegistryInfo::forApplication(const KalAppMvk* application, Root root)
{
    return KalRegistryInfo(application == nullptr ? std::wstring() : L"Software\\" + application->appName(), root);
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
    if (!isValid())
        return nullptr;
    return std::as_const(rootKey()).subKey(sectionPath(m_productKey, section));
}

Hosk::RegistryKey* KalRegistryInfo::createKey(std::wstring_view section) const
{
    if (!isValid())
        return nullptr;
    return &rootKey().createSubKey(sectionPath(m_productKey, section));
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

void KalRegistryInfo::writeRegistryBool(std::wstring_view section, std::wstring_view name, bool value) const
{
    if (Hosk::RegistryKey* key = createKey(section))
        key->setBool(name, value);
}

void KalRegistryInfo::writeRegistryInt(std::wstring_view section, std::wstring_view name, std::int32_t value) const
{
    if (Hosk::RegistryKey* key = createKey(section))
        key->setInt(name, value);
}

void KalRegistryInfo::writeRegistryDouble(std::wstring_view section, std::wstring_view name, double value) const
{
    if (Hosk::RegistryKey* key = createKey(section))
        key->setDouble(name, value);
}

void KalRegistryInfo::writeRegistryString(std::wstring_view section, std::wstring_view name,
                                          std::wstring_view value) const
{
    if (Hosk::RegistryKey* key = createKey(section))
        key->setValue(name, std::wstring(value));
}
