// house FOLDER: builds one storey of a house through the module, saves it as house.pmf in the folder, and has
// hosk audit it and draw it in plan, elevation and model as house-plan.svg, house-elevation.svg and
// house-model.svg.
#include "House.h"

#include "ZyRxClassRecord.h"
#include "ZyRxDynamicLinker.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string quoted(const std::filesystem::path& path)
{
    std::string text = "'";
    for (const char c : path.string())
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

int runHosk(const std::filesystem::path& hosk, const std::string& arguments)
{
    const std::string command = quoted(hosk) + " " + arguments;
    std::printf("%s\n", command.c_str());
    std::fflush(stdout);
    return std::system(command.c_str()) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: house FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The module is loaded as the host loads it, before the drawing is made, so that the drawing gets the
    // module's display representations.
    zyrxRunClassRecords();
    if (zyrxDynamicLinker()->loadModule(programs / L"KalQuintor.mvk") != Hosk::eOk) {
        std::fprintf(stderr, "house: cannot load the module from %s\n", programs.string().c_str());
        return 1;
    }
    const std::filesystem::path drawing = folder / "house.pmf";
    {
        House house;
        makeHouse(house);
        if (house.failed)
            return 1;
        if (house.database.saveAs(drawing) != Hosk::eOk) {
            std::fprintf(stderr, "house: %s: cannot write the drawing\n", drawing.string().c_str());
            return 1;
        }
    }
    const std::filesystem::path hosk = programs / "hosk";
    int failures = runHosk(hosk, "audit " + quoted(drawing));
    for (const char* view : {"plan", "elevation", "model"}) {
        const std::filesystem::path picture = folder / ("house-" + std::string(view) + ".svg");
        failures += runHosk(hosk, "draw " + quoted(drawing) + " --view " + view + " -o " + quoted(picture));
    }
    return failures == 0 ? 0 : 1;
}
