// Walls on a square grid of rooms 4000 mm wide, turned by 0.6 rad, one wall per room side, 3000 high, of three
// components (12.5, 175 and 12.5 wide; the core wins its joints): creating them, each closed into the drawing's
// wall system as it is made; opening the saved drawing until every wall is cleaned up; moving one wall in the
// middle by 100 in a command and drawing in plan what that asks to be drawn again; and drawing them the first
// time in plan and in model, into a stream that only counts. N = 2 n (n + 1) walls for n rooms a side.
#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalWallGraphicsCacheData.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"
#include "KalWallSystem/KalWsm.h"

#include "Dictionaries/KalDbDictRecord.h"
#include "Display/KalDictDispRepSet.h"
#include "Display/KalStreamHosk.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbEditor.h"
#include "ZyDbOpen.h"
#include "ZyDbRegenQueue.h"
#include "ZyRxDynamicLinker.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr double kRoomWidth = 4000.0;
constexpr double kTurn = 0.6;
constexpr double kWallHeight = 3000.0;
constexpr double kFinishWidth = 12.5;
constexpr double kCoreWidth = 175.0;
// The lower number is the stronger one: the core at 100 wins over the finishes at 500.
constexpr std::int32_t kCorePriority = 100;
constexpr std::int32_t kFinishPriority = 500;
constexpr double kMove = 100.0;

// The module, loaded once from the program's own folder as the host loads it.
bool moduleLoaded()
{
    static const bool loaded = [] {
        const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const Hosk::ErrorStatus status = zyrxDynamicLinker()->loadModule(folder / "KalQuintor.mvk");
        // A module that is already in the process serves as well as one loaded here, so
        // eAlreadyExists counts as success.
        return status == Hosk::eOk || status == Hosk::eAlreadyExists;
    }();
    return loaded;
}

// The layer runs from edge by width, and a negative width lays it out on the other side of that
// edge.
std::unique_ptr<KalWallStyleComp> component(double edge, double width, std::int32_t priority)
{
    auto made = std::make_unique<KalWallStyleComp>();
    made->position()->setEdgeOffset(edge);
    made->position()->setWidth(width);
    static_cast<void>(made->setPriority(priority));
    return made;
}

// Answers the new style's id, or a default-made id when the dictionary does not take the record.
ZyDbObjectId layeredStyle(ZyDbDatabase* database)
{
    KalDictWallStyle styles(database);
    std::unique_ptr<KalDbDictRecord> record = styles.newEntry();
    auto* style = static_cast<KalDbWallStyle*>(record.get());
    ZyDbObjectId id;
    if (styles.addNewRecord(L"Layered", record, id) != Hosk::eOk) {
        return ZyDbObjectId();
    }
    // With half at 87.5 the core spans -87.5 to 87.5, one finish 87.5 to 100 and the other, with
    // its negative width, -87.5 to -100. The layers therefore touch without overlapping and the
    // wall is 200 wide.
    const double half = kCoreWidth / 2.0;
    std::unique_ptr<KalWallStyleComp> layers[] = {component(-half, kCoreWidth, kCorePriority),
                                                  component(half, kFinishWidth, kFinishPriority),
                                                  component(-half, -kFinishWidth, kFinishPriority)};
    for (auto& layer : layers) {
        static_cast<void>(style->addComponent(layer));
    }
    static_cast<void>(style->close());
    return id;
}

// Rotates a point about the origin by kTurn, so walls keep their length and right angles but lie
// along neither axis. For example (4000, 0) becomes about (3301.3, 2258.6).
ZyGePoint3d turned(double x, double y)
{
    return {x * std::cos(kTurn) - y * std::sin(kTurn), x * std::sin(kTurn) + y * std::cos(kTurn), 0.0};
}

// Makes the grid's walls in model space, each closed as it is made; answers the middle wall.
ZyDbObjectId makeGrid(ZyDbDatabase* database, int rooms)
{
    database->setMeasurement(ZyDb::kMetric);
    database->setInsunits(ZyDb::kUnitsMillimeters);
    const ZyDbObjectId style = layeredStyle(database);
    ZyDbObjectId middle;
    const auto add = [&](const ZyGePoint3d& start, const ZyGePoint3d& end) {
        auto made = std::make_unique<KalDbWall>();
        // The plain pointer is taken before made is passed to appendObject, because the wall is
        // still filled in and closed after that call.
        KalDbWall* wall = made.get();
        ZyDbObjectId id;
        {
            // The inner block ends the write open of model space as soon as the wall is appended,
            // so the block is not held open while the wall is set up and closed.
            ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(database->modelSpaceId(), ZyDb::kForWrite);
            static_cast<void>(modelSpace->appendObject(id, made));
        }
        static_cast<void>(wall->set(start, end, ZyGeVector3d::kZAxis));
        static_cast<void>(wall->wallImp()->setStyleId(style));
        static_cast<void>(wall->setBaseHeight(kWallHeight));
        static_cast<void>(wall->close());
        return id;
    };
    // Each pass adds one wall along a row line and one along a column line, for which row serves
    // as the x position. With rooms + 1 lines each way and rooms walls on each line, that makes 2
    // * rooms * (rooms + 1) walls; one room gives 4.
    for (int row = 0; row <= rooms; ++row) {
        for (int column = 0; column < rooms; ++column) {
            const ZyDbObjectId id =
                add(turned(column * kRoomWidth, row * kRoomWidth), turned((column + 1) * kRoomWidth, row * kRoomWidth));
            // Both halves are rounded down, and rooms / 2 is below rooms for one room or more, so
            // the test is met exactly once. For 10 rooms it picks the wall from (20000, 20000) to
            // (24000, 20000) before the turn.
            if (row == rooms / 2 && column == rooms / 2) {
                middle = id;
            }
            static_cast<void>(add(turned(row * kRoomWidth, column * kRoomWidth),
                                  turned(row * kRoomWidth, (column + 1) * kRoomWidth)));
        }
    }
    return middle;
}

// Whether the drawing's wall system joined the grid: one joint at every grid node.
bool joinedAsAGrid(const ZyDbDatabase* database, int rooms)
{
    const KalWsm* manager = QuintorServices::wsm(database);
    int joints = 0;
    // Joints are summed over all graphs of the drawing. Without a manager the sum stays 0, which
    // can never equal the expected number, so that case answers false. Ten rooms a side need 11 *
    // 11 = 121 joints.
    for (int index = 0; manager != nullptr && index < manager->graphCount(); ++index) {
        joints += manager->graphAt(index)->jointCount();
    }
    return joints == (rooms + 1) * (rooms + 1);
}

// Finds the smallest grid with at least the asked number of walls, and never less than one room.
// The registered sizes are met exactly: 220 gives 10 rooms, 2112 gives 32 and 20200 gives 100.
int roomsFor(std::int64_t walls)
{
    int rooms = 1;
    while (2 * rooms * (rooms + 1) < walls) {
        ++rooms;
    }
    return rooms;
}

void wallsCreate(benchmark::State& state)
{
    if (!moduleLoaded()) {
        state.SkipWithError("the module does not load");
        return;
    }
    const int rooms = roomsFor(state.range(0));
    for (auto _ : state) {
        // The timed part covers the new database and the style as well as the walls.
        auto database = std::make_unique<ZyDbDatabase>();
        benchmark::DoNotOptimize(makeGrid(database.get(), rooms));
        state.PauseTiming();
        if (!joinedAsAGrid(database.get(), rooms)) {
            state.SkipWithError("the walls did not join");
        }
        // The database is destroyed while the clock is stopped; left to the end of the scope, its
        // destruction would be timed.
        database.reset();
        state.ResumeTiming();
    }
    // Reports the walls really made, which can be more than the argument when that number fits no
    // full grid.
    state.counters["walls"] = 2.0 * rooms * (rooms + 1);
}

void wallsOpen(benchmark::State& state)
{
    if (!moduleLoaded()) {
        state.SkipWithError("the module does not load");
        return;
    }
    // The drawing is made and saved once, ahead of the loop, and the database that wrote it is
    // gone before timing starts. Every iteration then reads the same bytes into a new database.
    std::vector<std::uint8_t> bytes;
    {
        auto database = std::make_unique<ZyDbDatabase>();
        makeGrid(database.get(), roomsFor(state.range(0)));
        static_cast<void>(database->writeToBytes(bytes));
    }
    for (auto _ : state) {
        auto database = std::make_unique<ZyDbDatabase>(false);
        benchmark::DoNotOptimize(database->readFromBytes(bytes, L"walls.pmf"));
        state.PauseTiming();
        // Checked with the clock stopped, so that a drawing whose walls did not come back joined
        // is reported as an error and not as a time.
        if (!joinedAsAGrid(database.get(), roomsFor(state.range(0)))) {
            state.SkipWithError("the walls did not join");
        }
        database.reset();
        state.ResumeTiming();
    }
}

// Counts what is drawn, and keeps nothing.
class KalCountingStream : public KalStreamHosk {
public:
    using KalStreamHosk::KalStreamHosk;
    // An arc, a body or a hatch counts as one primitive, just as a line does. Overriding these
    // overloads hides the remaining ones of the base class, which is why the using-declaration
    // below brings them back.
    void streamWcs(const ZyGePoint3d&, const ZyGePoint3d&) override { ++primitives; }
    void streamWcs(const ZyGiArc&) override { ++primitives; }
    void streamWcs(const Moldex::Body&) override { ++primitives; }
    void streamWcs(const ZyGiHatch&) override { ++primitives; }
    using KalStreamHosk::streamWcs;
    std::int64_t primitives = 0;
};

// Hears which walls a cleanup pass touched.
class KalTouchedWalls : public KalWallCleanupReactor {
public:
    // The reactor list is given this object's own address, so the destructor must take it out
    // again. Copying is deleted because a copy would never have been added, yet its destructor
    // would ask for a removal.
    KalTouchedWalls() { KalWsm::addWallCleanupEventReactor(this); }
    ~KalTouchedWalls() override { KalWsm::removeWallCleanupEventReactor(this); }
    KalTouchedWalls(const KalTouchedWalls&) = delete;
    KalTouchedWalls& operator=(const KalTouchedWalls&) = delete;
    void wallsCleanuped(const ZyDbDatabase*, const std::vector<ZyDbObjectId>& walls) override
    {
        // The set keeps a wall once even when several cleanup passes report it.
        touched.insert(walls.begin(), walls.end());
    }
    std::set<ZyDbObjectId> touched;
};

// Moves the middle wall by 100 in a command and draws in plan what the move asked to be drawn again: the walls
// that its cleanup touched and whatever was queued for regeneration.
void wallsMoveOne(benchmark::State& state)
{
    if (!moduleLoaded()) {
        state.SkipWithError("the module does not load");
        return;
    }
    auto database = std::make_unique<ZyDbDatabase>();
    const ZyDbObjectId middle = makeGrid(database.get(), roomsFor(state.range(0)));
    const ZyDbObjectId plan = KalDictDispRepSet(database.get()).getStandardViewSet(KalDictDispRepSet::kPlanName);
    // Drops what making the grid queued, so that the first iteration draws only what its own move
    // caused.
    ZyDbRegenQueue::clear(database.get());
    double offset = kMove;
    std::int64_t redrawn = 0;
    for (auto _ : state) {
        // Lives for one iteration, so it hears only this move's cleanup and starts empty each
        // time.
        KalTouchedWalls touched;
        static_cast<void>(ZyDbEditor::instance().runCommand(L"MOVE", {middle}, database.get(), [&] {
            // The wall is open only inside the lambda and is released before runCommand gets
            // control back. The status of transformBy is handed on as the command's result.
            ZyDbObjectPointer<KalDbWall> wall(middle, ZyDb::kForWrite);
            return wall->transformBy(ZyGeMatrix3d::translation(ZyGeVector3d(0.0, offset, 0.0)));
        }));
        // Three sources are merged into one set, so a wall that was both touched and queued is
        // drawn once.
        std::set<ZyDbObjectId> redraw = std::move(touched.touched);
        // Added by hand so that the moved wall is drawn even if the cleanup did not report it.
        redraw.insert(middle);
        for (const ZyDbObjectId id : ZyDbRegenQueue::queued(database.get())) {
            redraw.insert(id);
        }
        // Emptied only after its ids have been copied; otherwise the next iteration would draw
        // this one's entries again.
        ZyDbRegenQueue::clear(database.get());
        KalCountingStream stream(database.get());
        stream.pushViewSet(plan);
        for (const ZyDbObjectId id : redraw) {
            ZyDbObjectPointer<ZyDbEntity> entity(id, ZyDb::kForRead);
            // A queued id may not open as an entity for reading; such ids are passed over.
            if (entity.openStatus() == Hosk::eOk) {
                stream.stream(entity.object(), true);
            }
        }
        // Overwritten on each iteration, so the counter shows the size of the last redraw and not
        // a total.
        redrawn = static_cast<std::int64_t>(redraw.size());
        // The wall goes 100 one way and 100 back in turn, so it is never more than 100 from its
        // place however many iterations run.
        offset = -offset;
    }
    state.counters["redrawn"] = static_cast<double>(redrawn);
}

// Draws every wall of model space with the standard display set of the name, each from empty caches.
void wallsDraw(benchmark::State& state, const wchar_t* setName)
{
    if (!moduleLoaded()) {
        state.SkipWithError("the module does not load");
        return;
    }
    auto database = std::make_unique<ZyDbDatabase>();
    makeGrid(database.get(), roomsFor(state.range(0)));
    const ZyDbObjectId set = KalDictDispRepSet(database.get()).getStandardViewSet(setName);
    std::vector<ZyDbObjectId> walls;
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(database->modelSpaceId(), ZyDb::kForRead);
        // The ids are copied out so that model space is no longer open when the walls are drawn.
        walls = modelSpace->entityIds();
    }
    // Opens one wall at a time for reading and skips ids that do not open as a wall.
    const auto forEachWall = [&](auto&& act) {
        for (const ZyDbObjectId id : walls) {
            ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
            if (wall.openStatus() == Hosk::eOk)
                act(*wall.object());
        }
    };
    std::int64_t primitives = 0;
    for (auto _ : state) {
        // Caches are emptied with the clock stopped before every pass. Without this, only the
        // first iteration would measure a first drawing, and the later ones could reuse what it
        // had cached.
        state.PauseTiming();
        forEachWall([](KalDbWall& wall) {
            if (const auto& cache = wall.wallImp()->graphicsCache())
                cache->resetCachedData();
        });
        KalCountingStream stream(database.get());
        stream.pushViewSet(set);
        state.ResumeTiming();
        forEachWall([&](KalDbWall& wall) { stream.stream(&wall, true); });
        primitives = stream.primitives;
    }
    // The count of the last pass alone, since every pass has a new stream that starts at 0.
    state.counters["primitives"] = static_cast<double>(primitives);
}

void wallsDrawPlan(benchmark::State& state)
{
    wallsDraw(state, KalDictDispRepSet::kPlanName);
}

void wallsDrawModel(benchmark::State& state)
{
    wallsDraw(state, KalDictDispRepSet::standardModelName());
}

} // namespace

// The arguments are wall counts that fill a square grid exactly, for 10, 32 and 100 rooms a side.
BENCHMARK(wallsDrawPlan)->Name("Walls/DrawPlan")->Arg(220)->Arg(2112)->Arg(20200)->Unit(benchmark::kMillisecond);
BENCHMARK(wallsDrawModel)->Name("Walls/DrawModel")->Arg(220)->Arg(2112)->Arg(20200)->Unit(benchmark::kMillisecond);
BENCHMARK(wallsCreate)->Name("Walls/Create")->Arg(220)->Arg(2112)->Arg(20200)->Unit(benchmark::kMillisecond);
BENCHMARK(wallsOpen)->Name("Walls/Open")->Arg(220)->Arg(2112)->Arg(20200)->Unit(benchmark::kMillisecond);
BENCHMARK(wallsMoveOne)->Name("Walls/MoveOne")->Arg(220)->Arg(2112)->Arg(20200)->Unit(benchmark::kMillisecond);
