// Walls on a square grid of rooms 200 wide, one wall per room side, 96 high in the standard style, with a bare
// opening 36 x 84 in the middle of every second wall: drawing the grid in plan and in model through the module's
// representations, and moving one opening onto the nearest wall across a room, which searches the drawing's
// walls. N = 2 n (n + 1) walls for n rooms a side; the time per wall should stay about the same as N grows, and
// the move should not grow with N.
#include "Support/BenchModule.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"
#include "KalOpeningDisplay/KalDbDispRepOpeningModel.h"
#include "KalWall/KalDbWall.h"
#include "KalWallDisplay/KalDbDispRepWallModel.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Display/KalDispRepMgr.h"
#include "Display/KalStreamHosk.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbOpen.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr double kRoomWidth = 200.0;
constexpr double kWallHeight = 96.0;
constexpr double kOpeningWidth = 36.0;
constexpr double kOpeningHeight = 84.0;
constexpr int kOpeningEvery = 2;

// Counts what is drawn, so that the draw itself is measured.
class KalCountingStream : public KalStreamHosk {
public:
    explicit KalCountingStream(ZyDbDatabase* database) : KalStreamHosk(database) {}
    void streamWcs(const ZyGePoint3d&, const ZyGePoint3d&) override { ++count; }
    void streamWcs(const Moldex::Body&) override { ++count; }
    using KalStreamHosk::streamWcs;
    std::int64_t count = 0;
};

struct Grid {
    std::unique_ptr<ZyDbDatabase> database = std::make_unique<ZyDbDatabase>();
    std::vector<ZyDbObjectId> entities;
    ZyDbObjectId middleOpening;
    ZyGePoint3d acrossTheRoom;
};

// Leaves the entity open for write, as the block does.
ZyDbObjectId appendToModelSpace(ZyDbDatabase& database, std::unique_ptr<ZyDbEntity> entity)
{
    ZyDbObjectId id;
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(database.modelSpaceId(), ZyDb::kForWrite);
        static_cast<void>(modelSpace->appendObject(id, entity));
    }
    return id;
}

// The grid; every second wall holds an opening in its middle.
std::unique_ptr<Grid> makeGrid(int rooms)
{
    auto grid = std::make_unique<Grid>();
    ZyDbDatabase& database = *grid->database;
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(&database);
    int made = 0;
    const auto add = [&](const ZyGePoint3d& start, const ZyGePoint3d& end, bool middle) {
        auto wall = std::make_unique<KalDbWall>();
        KalDbWall* raw = wall.get();
        const ZyDbObjectId wallId = appendToModelSpace(database, std::move(wall));
        static_cast<void>(raw->set(start, end, ZyGeVector3d::kZAxis));
        static_cast<void>(raw->wallImp()->setStyleId(style));
        static_cast<void>(raw->setBaseHeight(kWallHeight));
        static_cast<void>(raw->close());
        grid->entities.push_back(wallId);
        if (made++ % kOpeningEvery != 0) {
            return;
        }
        auto opening = std::make_unique<KalDbOpening>();
        KalDbOpening* placed = opening.get();
        const ZyDbObjectId openingId = appendToModelSpace(database, std::move(opening));
        static_cast<void>(placed->setWidth(kOpeningWidth));
        static_cast<void>(placed->setHeight(kOpeningHeight));
        std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
        auto* toWall = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
        toWall->setCurveId(wallId);
        toWall->anchorX().setDistance((kRoomWidth - kOpeningWidth) / 2.0);
        static_cast<void>(placed->setAnchor(anchor));
        static_cast<void>(placed->updateFromAnchor());
        static_cast<void>(placed->close());
        grid->entities.push_back(openingId);
        if (middle) {
            grid->middleOpening = openingId;
            grid->acrossTheRoom = start + ZyGeVector3d(kRoomWidth / 2.0, kRoomWidth, 0.0);
        }
    };
    for (int row = 0; row <= rooms; ++row) {
        for (int column = 0; column < rooms; ++column) {
            const bool middle = row == rooms / 2 && column == rooms / 2;
            add(ZyGePoint3d(column * kRoomWidth, row * kRoomWidth, 0),
                ZyGePoint3d((column + 1) * kRoomWidth, row * kRoomWidth, 0), middle);
            add(ZyGePoint3d(row * kRoomWidth, column * kRoomWidth, 0),
                ZyGePoint3d(row * kRoomWidth, (column + 1) * kRoomWidth, 0), false);
        }
    }
    return grid;
}

int roomsFor(std::int64_t walls)
{
    int rooms = 1;
    while (2 * rooms * (rooms + 1) < walls) {
        ++rooms;
    }
    return rooms;
}

void drawGrid(benchmark::State& state, const ZyRxClass* wallView, const ZyRxClass* openingView)
{
    if (!BenchModule::loaded()) {
        state.SkipWithError("the module does not load");
        return;
    }
    const std::unique_ptr<Grid> grid = makeGrid(roomsFor(state.range(0)));
    ZyDbDatabase* database = grid->database.get();
    const std::vector<ZyDbObjectId> views = {KalDispRepMgr::instance().getViewId(database, wallView),
                                             KalDispRepMgr::instance().getViewId(database, openingView)};
    // The first draw fills the walls' caches, as the first regeneration on screen does.
    const auto drawAll = [&]() {
        KalCountingStream stream(database);
        stream.pushViewSet(views);
        for (const ZyDbObjectId id : grid->entities) {
            ZyDbObjectPointer<ZyDbEntity> entity(id, ZyDb::kForRead);
            stream.stream(entity.object(), true);
        }
        return stream.count;
    };
    benchmark::DoNotOptimize(drawAll());
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawAll());
    }
    state.counters["walls"] = static_cast<double>(state.range(0));
    state.counters["perWall"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void openingsDrawPlan(benchmark::State& state)
{
    drawGrid(state, KalDbDispRepWallPlan::desc(), KalDbDispRepOpening::desc());
}

void openingsDrawModel(benchmark::State& state)
{
    drawGrid(state, KalDbDispRepWallModel::desc(), KalDbDispRepOpeningModel::desc());
}

// Moves the middle opening onto the wall across its room and back.
void openingsMoveToNearestWall(benchmark::State& state)
{
    if (!BenchModule::loaded()) {
        state.SkipWithError("the module does not load");
        return;
    }
    const std::unique_ptr<Grid> grid = makeGrid(roomsFor(state.range(0)));
    ZyGePoint3d home;
    {
        ZyDbObjectPointer<KalDbOpening> opening(grid->middleOpening, ZyDb::kForRead);
        home = opening->location() + ZyGeVector3d(kOpeningWidth / 2.0, 0.0, 0.0);
    }
    bool across = false;
    for (auto _ : state) {
        ZyDbObjectPointer<KalDbOpening> opening(grid->middleOpening, ZyDb::kForWrite);
        across = !across;
        benchmark::DoNotOptimize(opening->setLocation(across ? grid->acrossTheRoom : home));
    }
}

} // namespace

BENCHMARK(openingsDrawPlan)->Name("Openings/DrawPlan")->Arg(220)->Arg(20200)->Unit(benchmark::kMillisecond);
BENCHMARK(openingsDrawModel)->Name("Openings/DrawModel")->Arg(220)->Arg(20200)->Unit(benchmark::kMillisecond);
BENCHMARK(openingsMoveToNearestWall)
    ->Name("Openings/MoveToNearestWall")
    ->Arg(220)
    ->Arg(20200)
    ->Unit(benchmark::kMicrosecond);
