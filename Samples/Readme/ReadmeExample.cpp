// Runs the example of README.md in the folder it is given, with the module loaded as the host loads it, and
// checks that the drawing it saved holds the walls and the door it made, the door in its wall.
#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDictDoorStyle.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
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
#include <vector>

namespace {

void check(Hosk::ErrorStatus status)
{
    if (status != Hosk::eOk)
        throw std::runtime_error("status " + std::to_string(static_cast<int>(status)));
}

void example()
{
#include "ReadmeExample.inc"
}

// The walls and doors in the drawing's model space, and whether each door is listed by a wall as its opening.
struct Contents {
    std::size_t walls = 0;
    std::size_t wallsAsTold = 0; // 150 wide and 2700 high
    std::size_t doors = 0;
    std::size_t doorsAsTold = 0; // 900 wide and 2100 high
    std::size_t doorsInWalls = 0;
};

Contents contentsOf(const std::filesystem::path& file)
{
    ZyDbDatabase drawing(false);
    check(drawing.readPmfFile(file));
    ZyDbObjectPointer<ZyDbBlockTableRecord> space(drawing.modelSpaceId(), ZyDb::kForRead);
    Contents contents;
    for (const ZyDbObjectId id : space->entityIds()) {
        if (id.objectClass() == KalDbDoor::desc()) {
            ++contents.doors;
            ZyDbObjectPointer<KalDbDoor> door(id, ZyDb::kForRead);
            contents.doorsAsTold += door->width() == 900.0 && door->height() == 2100.0 ? 1 : 0;
        }
        if (id.objectClass() != KalDbWall::desc())
            continue;
        ++contents.walls;
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        contents.wallsAsTold += wall->width() == 150.0 && wall->baseHeight() == 2700.0 ? 1 : 0;
        std::vector<ZyDbObjectId> openings;
        wall->getOpeningsFor(openings, true);
        for (const ZyDbObjectId opening : openings)
            contents.doorsInWalls += opening.objectClass() == KalDbDoor::desc() ? 1 : 0;
    }
    return contents;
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
        const Contents contents = contentsOf("walls.pmf");
        if (contents.walls != 2 || contents.wallsAsTold != 2 || contents.doors != 1 || contents.doorsAsTold != 1 ||
            contents.doorsInWalls != 1) {
            std::fprintf(
                stderr,
                "readme-example: the saved drawing holds %zu walls, %zu of them 150 wide and 2700 high, and "
                "%zu doors, %zu of them 900 by 2100, %zu in walls, not two such walls and such a door in one\n",
                contents.walls, contents.wallsAsTold, contents.doors, contents.doorsAsTold, contents.doorsInWalls);
            return 1;
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "readme-example: %s\n", failure.what());
        return 1;
    }
    return 0;
}
