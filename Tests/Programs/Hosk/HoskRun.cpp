#include "HoskRun.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

std::filesystem::path HoskRunner::binFolder()
{
    const char* folder = std::getenv("QUINTOR_MODULE_DIR");
    // Run by hand, the tests lie beside the program.
    return folder != nullptr ? std::filesystem::path(folder)
                             : std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path HoskRunner::testModule()
{
    return binFolder() / "HoskTestModule.mvk";
}

namespace {

// Removes this process's scratch folders when the test program ends.
struct ScratchFolders {
    std::vector<std::filesystem::path> folders;
    ~ScratchFolders()
    {
        std::error_code ignored;
        for (const std::filesystem::path& folder : folders)
            std::filesystem::remove_all(folder, ignored);
    }
};

ScratchFolders& scratchFolders()
{
    static ScratchFolders folders;
    return folders;
}

} // namespace

std::filesystem::path HoskRunner::scratchFolder(const std::string& name)
{
    // The process id keeps apart test programs that run at the same time, from other build trees too.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("test_Hosk_" + std::to_string(getpid()) + "_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    scratchFolders().folders.push_back(folder);
    return folder;
}

std::string HoskRunner::quoted(const std::filesystem::path& path)
{
    std::string text = "'";
    for (const char c : path.string())
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

namespace {

std::string contents(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::stringstream buffer;
    buffer << stream.rdbuf();
    return buffer.str();
}

} // namespace

HoskRun HoskRunner::run(const std::string& arguments, const std::string& extraEnvironment)
{
    const std::filesystem::path folder = scratchFolder("output");
    const std::filesystem::path out = folder / "out.txt";
    const std::filesystem::path err = folder / "err.txt";
    // Unless a test names its own, hosk keeps its settings in the scratch folder, never in the user's.
    const std::string settings = extraEnvironment.find("QUINTOR_REGISTRY=") == std::string::npos
                                     ? "QUINTOR_REGISTRY=" + quoted(folder / "registry.ini") + " "
                                     : std::string();
    const std::string command = settings + extraEnvironment + " " + quoted(binFolder() / "hosk") + " " + arguments +
                                " >" + quoted(out) + " 2>" + quoted(err) + " </dev/null";
    const int raw = std::system(command.c_str());
    HoskRun result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = contents(out);
    result.err = contents(err);
    return result;
}
