// catalogue FOLDER: the catalogue saved as catalogue.pmf in the folder, audited by hosk and drawn in plan,
// elevation and model as catalogue-plan.svg, catalogue-elevation.svg and catalogue-model.svg.
#include "Catalogue.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: catalogue FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!loadModuleBesideProgram("catalogue"))
        return 1;
    const std::filesystem::path drawing = folder / "catalogue.pmf";
    {
        House house;
        makeCatalogue(house);
        if (house.failed)
            return 1;
        if (house.database.saveAs(drawing) != Hosk::eOk) {
            std::fprintf(stderr, "catalogue: %s: cannot write the drawing\n", drawing.string().c_str());
            return 1;
        }
    }
    return auditAndDraw(drawing, "catalogue");
}
