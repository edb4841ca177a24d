/*
 * Builds the two registry readers of a drawing and nests the user's read around the machine's.
 * With a built-in 5, a machine value of 8 and no user value, integer gives 8.
 */
#include "KalDbVars/KalVarsRegistry.h"

#include "App/QuintorApp.h"

namespace {

constexpr const wchar_t* kPreferences = L"Preferences";

} // namespace

namespace KalVarsRegistry {

KalRegDefs machineSection(const ZyDbDatabase* drawing)
{
    return KalRegDefs(drawing, QuintorApp::getApp(), kPreferences, {}, true);
}

KalRegDefsUser userSection(const ZyDbDatabase* drawing)
{
    const QuintorApp* application = QuintorApp::getApp();
    // Without an application the name stays empty, since there is no object to ask for it.
    return KalRegDefsUser(drawing, application, kPreferences,
                          application != nullptr ? application->appName() : std::wstring());
}

StandardReader::StandardReader(const ZyDbDatabase* drawing)
    : m_machine(machineSection(drawing)), m_user(userSection(drawing))
{
}

bool StandardReader::boolean(const KalRmCString& name, bool builtIn) const
{
    return m_user.getBool(name, m_machine.getBool(name, builtIn));
}

std::int32_t StandardReader::integer(const KalRmCString& name, std::int32_t builtIn) const
{
    return m_user.getInt(name, m_machine.getInt(name, builtIn));
}

double StandardReader::real(const KalRmCString& name, double builtIn) const
{
    return m_user.getDouble(name, m_machine.getDouble(name, builtIn));
}

double StandardReader::length(const KalRmCString& name, BuiltInLength builtIn) const
{
    // The built-in figure is chosen before either read and then travels like a machine value. The
    // last arguments must stay false and true: converting in both reads would apply the unit
    // factor twice.
    const double standard = m_machine.isImperial() ? builtIn.imperial : builtIn.metric;
    return m_user.getUnitDependentDouble(name, m_machine.getUnitDependentDouble(name, standard, false), true);
}

KalRmCString StandardReader::text(const KalRmCString& name, const KalRmCString& builtIn) const
{
    return KalRmCString(m_user.getString(name, m_machine.getString(name, builtIn)));
}

} // namespace KalVarsRegistry
