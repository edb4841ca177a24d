// house FOLDER: builds one storey of a house through the module, saves it as house.pmf in the folder, and has
// hosk audit it and draw it in plan, elevation and model as house-plan.svg, house-elevation.svg and
// house-model.svg.
#include "House.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: house FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!loadModuleBesideProgram("house"))
        return 1;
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
    return auditAndDraw(drawing, "house");
}
