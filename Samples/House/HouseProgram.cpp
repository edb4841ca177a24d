// What the sample programs share around their drawings: the module loaded from beside the program, as the
// host loads it, and hosk run on the drawing saved.
#include "House.h"

#include "ZyRxClassRecord.h"
#include "ZyRxDynamicLinker.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Where Linux shows the running program's own file.
constexpr const char* kOwnExecutable = "/proc/self/exe";

std::filesystem::path programFolder()
{
    return std::filesystem::read_symlink(kOwnExecutable).parent_path();
}

std::string quoted(const std::filesystem::path& path)
{
    std::string text = "'";
    for (const char c : path.string())
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

int runHosk(const std::string& arguments)
{
    const std::string command = quoted(programFolder() / "hosk") + " " + arguments;
    std::printf("%s\n", command.c_str());
    std::fflush(stdout);
    return std::system(command.c_str()) == 0 ? 0 : 1;
}

} // namespace

bool loadModuleBesideProgram(const char* program)
{
    // Before any drawing is made, so that drawings get the module's display representations.
    zyrxRunClassRecords();
    if (zyrxDynamicLinker()->loadModule(programFolder() / L"KalQuintor.mvk") == Hosk::eOk)
        return true;
    std::fprintf(stderr, "%s: cannot load the module from %s\n", program, programFolder().string().c_str());
    return false;
}

int auditAndDraw(const std::filesystem::path& drawing, const std::string& stem)
{
    int failures = runHosk("audit " + quoted(drawing));
    for (const char* view : {"plan", "elevation", "model"}) {
        const std::filesystem::path picture = drawing.parent_path() / (stem + "-" + view + ".svg");
        failures += runHosk("draw " + quoted(drawing) + " --view " + view + " -o " + quoted(picture));
    }
    return failures == 0 ? 0 : 1;
}
