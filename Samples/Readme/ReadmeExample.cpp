// Runs the example of README.md in the folder it is given, with the module loaded as the host loads it, and
// checks that the drawing it saved holds the walls it made.
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbOpen.h"
#include "ZyRxClassRecord.h"
#include "ZyRxDynamicLinker.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

void check(Hosk::ErrorStatus status)
{
    if (status != Hosk::eOk)
        throw std::runtime_error("status " + std::to_string(static_cast<int>(status)));
}

void example(){
#include "ReadmeExample.inc"
}

std::size_t wallsIn(const std::filesystem::path& file)
{
    ZyDbDatabase drawing(false);
    check(drawing.readPmfFile(file));
    ZyDbObjectPointer<ZyDbBlockTableRecord> space(drawing.modelSpaceId(), ZyDb::kForRead);
    std::size_t walls = 0;
    for (const ZyDbObjectId id : space->entityIds())
        walls += id.objectClass() == KalDbWall::desc() ? 1 : 0;
    return walls;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: readme-example FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    zyrxRunClassRecords();
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    try {
        check(zyrxDynamicLinker()->loadModule(programs / L"KalQuintor.mvk"));
        example();
        if (wallsIn("walls.pmf") != 2) {
            std::fprintf(stderr, "readme-example: the saved drawing does not hold the two walls\n");
            return 1;
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "readme-example: %s\n", failure.what());
        return 1;
    }
    return 0;
}
