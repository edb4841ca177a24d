/*
 * Ties the shared Registry instance to a file for this object's lifetime: the constructor fills it
 * and the destructor writes out whatever it holds by then. m_file carries the decision between the
 * two, and an empty one turns saving off. Trouble with the file is reported as a warning, and the
 * run goes on.
 */
#include "HoskUserRegistry.h"

#include "HoskRegistry.h"
#include "HoskRegistryIni.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace {

std::optional<std::filesystem::path> fromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so an empty XDG_CONFIG_HOME falls through to
    // HOME.
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::filesystem::path(value);
}

} // namespace

std::optional<std::filesystem::path> HoskUserRegistry::location()
{
    if (std::optional<std::filesystem::path> file = fromEnvironment("QUINTOR_REGISTRY"))
        return file;
    std::optional<std::filesystem::path> folder = fromEnvironment("XDG_CONFIG_HOME");
    if (!folder) {
        const std::optional<std::filesystem::path> home = fromEnvironment("HOME");
        if (!home)
            return std::nullopt;
        folder = *home / ".config";
    }
    return *folder / "quintor" / "registry.ini";
}

HoskUserRegistry::HoskUserRegistry(std::ostream& warnings) : m_warnings(warnings), m_file(location())
{
    if (!m_file)
        return;
    std::error_code code;
    // The path is kept here, so the destructor still saves to it after a first run.
    if (!std::filesystem::exists(*m_file, code))
        return;
    std::string error;
    if (!Hosk::readRegistryIni(Hosk::Registry::instance(), *m_file, error)) {
        m_warnings << "hosk: warning: the settings in " << m_file->string() << " were not read (" << error
                   << "); they are left as they are\n";
        // Forgetting the path keeps the destructor from writing over settings that could not be
        // read.
        m_file.reset();
    }
}

HoskUserRegistry::~HoskUserRegistry()
{
    if (!m_file)
        return;
    std::error_code code;
    std::filesystem::create_directories(m_file->parent_path(), code);
    std::string error;
    if (!Hosk::writeRegistryIni(Hosk::Registry::instance(), *m_file, error))
        m_warnings << "hosk: warning: the settings were not saved to " << m_file->string() << " (" << error << ")\n";
}
