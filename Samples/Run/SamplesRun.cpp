// samples-run FOLDER: writes a sample drawing, sample.pmf, into the folder and has hosk audit it and draw it in
// plan and model views, as sample-plan.svg and sample-model.svg. Until building objects exist, the drawing
// holds host entities and a solid: the walls of a small room as one solid with a doorway, a door with its
// swing, a table with rounded corners, a column block inserted twice and a label.

#include "ZyDb3dSolid.h"
#include "ZyDbArc.h"
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbCircle.h"
#include "ZyDbDatabase.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbMText.h"
#include "ZyDbPolyline.h"
#include "ZyDbSymbolTable.h"

#include "Moldex/Body.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

namespace {

// Millimetres: a room 4000 by 3000 inside walls 150 thick and 2700 high, with a door 900 wide.
constexpr double kRoomLength = 4000.0;
constexpr double kRoomDepth = 3000.0;
constexpr double kWallThickness = 150.0;
constexpr double kWallHeight = 2700.0;
constexpr double kDoorStart = 600.0;
constexpr double kDoorWidth = 900.0;
constexpr double kColumnRadius = 150.0;
// The columns stand on a line 2400 into the room.
constexpr double kColumnLine = kWallThickness + 2400.0;
constexpr double kLabelHeight = 200.0;
constexpr double kTableLength = 1600.0;
constexpr double kTableWidth = 900.0;
constexpr double kTableRadius = 150.0;
constexpr double kTableOffset = 900.0;
constexpr std::int16_t kWallColor = 7;
constexpr std::int16_t kDoorColor = 5;
constexpr std::int16_t kColumnColor = 1;
constexpr std::int16_t kFurnitureColor = 3;

struct Sample {
    ZyDbDatabase database;
    ZyDbObjectId space = database.modelSpaceId();
    bool failed = false;

    void check(Hosk::ErrorStatus status) { failed = failed || status != Hosk::eOk; }

    template <class T>
    void append(ZyDbObjectId blockId, std::unique_ptr<T> entity, ZyDbObjectId layer = {})
    {
        if (!layer.isNull())
            check(entity->setLayer(layer));
        ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForWrite);
        ZyDbObjectId id;
        check(block.openStatus());
        if (block)
            check(block->appendObject(id, entity));
    }

    ZyDbObjectId layer(const wchar_t* name, std::int16_t colorIndex)
    {
        ZyDbObjectPointer<ZyDbSymbolTable> layers(database.layerTableId(), ZyDb::kForWrite);
        auto record = std::make_unique<ZyDbLayerTableRecord>();
        check(record->setName(name));
        record->setColorIndex(colorIndex);
        ZyDbObjectId id;
        check(layers->add(id, record));
        return id;
    }

    ZyDbObjectId block(const wchar_t* name)
    {
        ZyDbObjectPointer<ZyDbSymbolTable> blocks(database.blockTableId(), ZyDb::kForWrite);
        auto record = std::make_unique<ZyDbBlockTableRecord>();
        check(record->setName(name));
        ZyDbObjectId id;
        check(blocks->add(id, record));
        return id;
    }
};

void build(Sample& sample)
{
    sample.database.setMeasurement(ZyDb::kMetric);
    sample.database.setInsunits(ZyDb::kUnitsMillimeters);
    const ZyDbObjectId walls = sample.layer(L"Walls", kWallColor);
    const ZyDbObjectId doors = sample.layer(L"Doors", kDoorColor);
    const ZyDbObjectId columns = sample.layer(L"Columns", kColumnColor);
    const ZyDbObjectId furniture = sample.layer(L"Furniture", kFurnitureColor);

    // The walls as one solid, the front wall cut by the door.
    const double outerLength = kRoomLength + 2.0 * kWallThickness;
    const double outerDepth = kRoomDepth + 2.0 * kWallThickness;
    const double doorLeft = kWallThickness + kDoorStart;
    const Moldex::Body outside = Moldex::Body::box({0, 0, 0}, {outerLength, outerDepth, kWallHeight});
    const Moldex::Body room =
        Moldex::Body::box({kWallThickness, kWallThickness, -1.0}, {kRoomLength, kRoomDepth, kWallHeight + 2.0});
    const Moldex::Body doorway =
        Moldex::Body::box({doorLeft, -1.0, -1.0}, {kDoorWidth, kWallThickness + 2.0, kWallHeight + 2.0});
    sample.append(sample.space, std::make_unique<ZyDb3dSolid>(outside - room - doorway), walls);

    // A table with rounded corners, as a closed polyline whose corner arcs are bulges of a quarter turn.
    auto table = std::make_unique<ZyDbPolyline>();
    const double cornerBulge = std::tan(std::numbers::pi / 8.0);
    const ZyGePoint2d tableCorner(outerLength / 2.0 - kTableLength / 2.0, kWallThickness + kTableOffset);
    const ZyGePoint2d corners[] = {
        {tableCorner.x + kTableRadius, tableCorner.y},
        {tableCorner.x + kTableLength - kTableRadius, tableCorner.y},
        {tableCorner.x + kTableLength, tableCorner.y + kTableRadius},
        {tableCorner.x + kTableLength, tableCorner.y + kTableWidth - kTableRadius},
        {tableCorner.x + kTableLength - kTableRadius, tableCorner.y + kTableWidth},
        {tableCorner.x + kTableRadius, tableCorner.y + kTableWidth},
        {tableCorner.x, tableCorner.y + kTableWidth - kTableRadius},
        {tableCorner.x, tableCorner.y + kTableRadius},
    };
    for (int vertex = 0; vertex < 8; ++vertex)
        sample.check(table->addVertexAt(vertex, corners[vertex], vertex % 2 == 1 ? cornerBulge : 0.0));
    sample.check(table->setClosed(true));
    sample.append(sample.space, std::move(table), furniture);

    // The door: its leaf standing open and its swing.
    const ZyGePoint3d hinge(doorLeft, kWallThickness, 0.0);
    sample.append(sample.space, std::make_unique<ZyDbLine>(hinge, hinge + ZyGeVector3d(0.0, kDoorWidth, 0.0)), doors);
    sample.append(sample.space, std::make_unique<ZyDbArc>(hinge, kDoorWidth, 0.0, std::numbers::pi / 2.0), doors);

    // A column, drawn once in its block and inserted twice.
    const ZyDbObjectId column = sample.block(L"Column");
    sample.append(column, std::make_unique<ZyDbCircle>(ZyGePoint3d::kOrigin, ZyGeVector3d(0, 0, 1), kColumnRadius),
                  columns);
    sample.append(sample.space,
                  std::make_unique<ZyDbBlockReference>(ZyGePoint3d(outerLength / 3.0, kColumnLine, 0.0), column));
    sample.append(sample.space,
                  std::make_unique<ZyDbBlockReference>(ZyGePoint3d(2.0 * outerLength / 3.0, kColumnLine, 0.0), column));

    auto label = std::make_unique<ZyDbMText>();
    // The title stands below the plan, its top a label height clear of the front wall.
    sample.check(label->setLocation(ZyGePoint3d(0.0, -kLabelHeight, 0.0)));
    sample.check(label->setTextHeight(kLabelHeight));
    sample.check(label->setContents(L"Room 1 & hall <sample>, 1:50"));
    sample.append(sample.space, std::move(label));
}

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
    const int status = std::system(command.c_str());
    return status == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: samples-run FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path drawing = folder / "sample.pmf";
    {
        Sample sample;
        build(sample);
        if (sample.failed || sample.database.saveAs(drawing) != Hosk::eOk) {
            std::fprintf(stderr, "samples-run: %s: cannot write the sample drawing\n", drawing.string().c_str());
            return 2;
        }
    }
    std::printf("Wrote %s\n", drawing.string().c_str());
    const std::filesystem::path hosk = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hosk";
    int failures = runHosk(hosk, "audit " + quoted(drawing));
    failures += runHosk(hosk, "draw " + quoted(drawing) + " -o " + quoted(folder / "sample-plan.svg"));
    failures += runHosk(hosk, "draw " + quoted(drawing) + " --view model -o " + quoted(folder / "sample-model.svg"));
    return failures == 0 ? 0 : 1;
}
