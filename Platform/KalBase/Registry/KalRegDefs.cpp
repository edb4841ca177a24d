#include "Registry/KalRegDefs.h"

#include "HoskRegistry.h"
#include "ZyDb.h"
#include "ZyDbDatabase.h"

namespace {

// Millimetres per unit of each length unit a drawing can be in.
constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerFoot = 304.8;
constexpr double kMillimetresPerCentimetre = 10.0;
constexpr double kMillimetresPerMetre = 1000.0;

// Zero for units that are no length, which are then taken as the stored unit itself.
double millimetresPerUnit(ZyDb::UnitsValue units)
{
    switch (units) {
    case ZyDb::kUnitsInches:
        return kMillimetresPerInch;
    case ZyDb::kUnitsFeet:
        return kMillimetresPerFoot;
    case ZyDb::kUnitsMillimeters:
        return 1.0;
    case ZyDb::kUnitsCentimeters:
        return kMillimetresPerCentimetre;
    case ZyDb::kUnitsMeters:
        return kMillimetresPerMetre;
    default:
        return 0.0;
    }
}

std::wstring sectionName(std::wstring_view section, std::wstring_view appName)
{
    std::wstring name(section);
    if (!appName.empty())
        name += L"\\" + std::wstring(appName);
    return name;
}

KalRegistryInfo locationAt(const KalRegistryInfo& application, KalRegistryInfo::Root root)
{
    KalRegistryInfo location(application.productKey(), root);
    location.setUseHoskCurrentProfileKey(true);
    return location;
}

} // namespace

KalRegDefs::KalRegDefs(const ZyDbDatabase* drawing, const KalRegistryInfo& application, std::wstring_view section,
                       std::wstring_view appName, bool machine)
    : m_drawing(drawing),
      m_location(locationAt(application, machine ? KalRegistryInfo::Root::kMachine : KalRegistryInfo::Root::kUser)),
      m_section(sectionName(section, appName))
{
}

KalRegDefs::KalRegDefs(const ZyDbDatabase* drawing, const KalAppMvk* application, std::wstring_view section,
                       std::wstring_view appName, bool machine)
    : KalRegDefs(drawing, KalRegistryInfo::forApplication(application), section, appName, machine)
{
}

bool KalRegDefs::isImperial() const
{
    return m_drawing == nullptr || m_drawing->measurement() == ZyDb::kEnglish;
}

double KalRegDefs::unitFactor() const
{
    if (m_drawing == nullptr)
        return 1.0;
    const double target = millimetresPerUnit(m_drawing->insunits());
    if (target == 0.0)
        return 1.0;
    const double source = isImperial() ? kMillimetresPerInch : 1.0;
    return source / target;
}

const KalRegistryInfo& KalRegDefs::readLocation(std::wstring_view) const
{
    return m_location;
}

bool KalRegDefs::getBool(std::wstring_view name, bool defaultValue) const
{
    return readLocation(name).getRegistryBool(m_section, name, defaultValue);
}

std::int32_t KalRegDefs::getInt(std::wstring_view name, std::int32_t defaultValue) const
{
    return readLocation(name).getRegistryInt(m_section, name, defaultValue);
}

double KalRegDefs::getDouble(std::wstring_view name, double defaultValue) const
{
    return readLocation(name).getRegistryDouble(m_section, name, defaultValue);
}

std::wstring KalRegDefs::getString(std::wstring_view name, std::wstring_view defaultValue) const
{
    return readLocation(name).getRegistryString(m_section, name, defaultValue);
}

double KalRegDefs::getUnitDependentDouble(std::wstring_view name, double defaultValue, bool convertUnits) const
{
    const double stored = getDouble(name, defaultValue);
    return convertUnits ? stored * unitFactor() : stored;
}

void KalRegDefs::writeBool(std::wstring_view name, bool value) const
{
    m_location.writeRegistryBool(m_section, name, value);
}

void KalRegDefs::writeInt(std::wstring_view name, std::int32_t value) const
{
    m_location.writeRegistryInt(m_section, name, value);
}

void KalRegDefs::writeDouble(std::wstring_view name, double value) const
{
    m_location.writeRegistryDouble(m_section, name, value);
}

void KalRegDefs::writeString(std::wstring_view name, std::wstring_view value) const
{
    m_location.writeRegistryString(m_section, name, value);
}

void KalRegDefs::writeUnitDependentDouble(std::wstring_view name, double value, bool convertUnits) const
{
    writeDouble(name, convertUnits ? value / unitFactor() : value);
}

KalRegDefsUser::KalRegDefsUser(const ZyDbDatabase* drawing, const KalRegistryInfo& application,
                               std::wstring_view section, std::wstring_view appName)
    : KalRegDefs(drawing, application, section, appName, false)
{
}

KalRegDefsUser::KalRegDefsUser(const ZyDbDatabase* drawing, const KalAppMvk* application, std::wstring_view section,
                               std::wstring_view appName)
    : KalRegDefsUser(drawing, KalRegistryInfo::forApplication(application), section, appName)
{
}

KalRegDefsStandardObj::KalRegDefsStandardObj(const ZyDbDatabase* drawing, const KalAppMvk* application,
                                             std::wstring_view section, bool userValues)
    : KalRegDefsStandardObj(drawing, KalRegistryInfo::forApplication(application), section, userValues)
{
}

KalRegDefsStandardObj::KalRegDefsStandardObj(const ZyDbDatabase* drawing, const KalRegistryInfo& application,
                                             std::wstring_view section, bool userValues)
    : KalRegDefs(drawing, application, section, {}, false),
      m_machine(locationAt(application, KalRegistryInfo::Root::kMachine)), m_userValues(userValues)
{
}

const KalRegistryInfo& KalRegDefsStandardObj::readLocation(std::wstring_view name) const
{
    if (m_userValues) {
        const Hosk::RegistryKey* user = location().findKey(section());
        if (user != nullptr && user->value(name).has_value())
            return location();
    }
    return m_machine;
}
