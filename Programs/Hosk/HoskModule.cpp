#include "HoskModule.h"

#include "HoskError.h"

#include "HoskErrorStatus.h"
#include "HoskUtf.h"
#include "ZyRxDynamicLinker.h"

#include <system_error>

namespace {

// Where Linux shows the running program's own file.
constexpr const char* kOwnExecutable = "/proc/self/exe";

} // namespace

std::filesystem::path HoskModule::locate(const std::optional<std::filesystem::path>& requested)
{
    if (requested)
        return *requested;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink(kOwnExecutable, error);
    if (error)
        return kModuleFileName;
    return program.parent_path() / kModuleFileName;
}

HoskModule::HoskModule(const std::filesystem::path& file) : m_file(file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw HoskError(file, "cannot load the module: no such file");
    // The system's loader searches its library path for a bare file name; the user means the file named.
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error)
        absolute = file;
    ZyRxDynamicLinker* linker = zyrxDynamicLinker();
    switch (linker->loadModule(absolute)) {
    case Hosk::eOk:
        return;
    case Hosk::eGeneralFailure:
        throw HoskError(file, "cannot load the module: it refused to initialise");
    default:
        throw HoskError(file, "cannot load the module: " + linker->lastError());
    }
}

HoskModule::~HoskModule()
{
    // A module that refuses to unload stays mapped until the process ends, which is moments away.
    static_cast<void>(zyrxDynamicLinker()->unloadModule(Hosk::fromUtf8(m_file.filename().string())));
}
