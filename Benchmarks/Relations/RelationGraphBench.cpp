// The relation graph at scale: moving one anchored door costs the same in small and large drawings, and the
// graph of a reopened drawing is built in time linear in its objects. Each wall carries one door.
#include "Anchors/KalDbAnchor.h"
#include "Objects/KalDbGeo.h"
#include "Objects/KalFiling.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbDatabase.h"
#include "ZyDbExtents.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyGeLineSeg3d.h"
#include "ZyRxClassRecord.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Builds a drawing in which each door is anchored to its own wall by the wall's id and a distance
// along its base curve. One benchmark keeps that drawing open and shifts its middle door again and
// again. The other turns it into bytes once, then reads them into a new database in each iteration
// and asks that database's relation graph for the doors. The two small classes supply only what
// this needs: a base curve for the wall, extents for the door.
constexpr double kWallLength = 5000.0;
constexpr double kWallSpacing = 1000.0;
constexpr double kDoorOffset = 1500.0;

// A straight wall along x whose only state is its y; wall 3 runs from (0, 3000) to (5000, 3000).
class BenchWall : public KalDbGeo {
public:
    KAL_DECLARE_DB_MEMBERS(BenchWall);
    double y = 0.0;
    std::unique_ptr<ZyGeCurve3d> getBaseCurve() const override
    {
        return std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d{0.0, y, 0.0}, ZyGePoint3d{kWallLength, y, 0.0});
    }
    // Has to match pmfInFields field for field. If y were not filed, every wall of a reopened
    // drawing would lie at y = 0.
    Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override
    {
        return Kal::writeFields<KalDbGeo>(this, filer, [&] { filer->writeDouble(y); });
    }
    Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override
    {
        return Kal::readFields<KalDbGeo>(this, filer, [&](std::int16_t) { filer->readDouble(&y); });
    }
};

// A box of fixed size with no fields of its own, so it does not override the filing methods.
class BenchDoor : public KalDbGeo {
public:
    KAL_DECLARE_DB_MEMBERS(BenchDoor);
    Hosk::ErrorStatus getLocalExtents(ZyDbExtents& extents) const override
    {
        extents = ZyDbExtents({0.0, 0.0, 0.0}, {1000.0, 100.0, 2000.0});
        return Hosk::eOk;
    }
};

constexpr auto kBenchSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_BENCH_PLACED", L"")
                                .withConstructor()
                                .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);

} // namespace

KAL_DEFINE_MEMBERS(BenchWall, KalDbGeo, kBenchSpec);
KAL_DEFINE_MEMBERS(BenchDoor, KalDbGeo, kBenchSpec);

namespace {

struct Drawing {
    std::unique_ptr<ZyDbDatabase> database;
    std::vector<ZyDbObjectId> doors;
};

// Walls and doors are added in pairs, so doors[i] belongs to wall i. Every object is closed before
// the next pair is made.
Drawing buildDrawing(int wallCount)
{
    zyrxRunClassRecords();
    Drawing drawing{std::make_unique<ZyDbDatabase>(), {}};
    ZyDbDatabase* database = drawing.database.get();
    // Stays off for the life of the database, so the moves timed in moveOneDoor are not recorded
    // for undo either.
    database->disableUndoRecording(true);
    for (int index = 0; index < wallCount; ++index) {
        auto wall = std::make_unique<BenchWall>();
        wall->y = index * kWallSpacing;
        BenchWall* rawWall = wall.get();
        ZyDbObjectId wallId;
        static_cast<void>(database->addZyDbObject(wallId, wall));
        static_cast<void>(rawWall->close());

        auto door = std::make_unique<BenchDoor>();
        BenchDoor* rawDoor = door.get();
        ZyDbObjectId doorId;
        static_cast<void>(database->addZyDbObject(doorId, door));
        auto anchor = std::make_unique<KalDbAnchorEntToCurve>();
        // Needs the wall's id, which is why the wall is added before its door.
        anchor->setCurveId(wallId);
        anchor->anchorX().setDistance(kDoorOffset);
        // The anchor is set up through its own type first, because the move leaves `anchor` empty.
        std::unique_ptr<KalDbAnchor> base = std::move(anchor);
        static_cast<void>(rawDoor->setAnchor(base));
        static_cast<void>(rawDoor->updateFromAnchor());
        static_cast<void>(rawDoor->close());
        drawing.doors.push_back(doorId);
    }
    return drawing;
}

void moveOneDoor(benchmark::State& state)
{
    const Drawing drawing = buildDrawing(static_cast<int>(state.range(0)));
    // With 200 walls this is door 100, which has neighbours on both sides.
    const ZyDbObjectId door = drawing.doors[drawing.doors.size() / 2];
    double offset = 0.0;
    for (auto _ : state) {
        ZyDbObjectPointer<BenchDoor> opened(door, ZyDb::kForWrite);
        // Cycles through 1, 2 and 0, so the door goes to 1501, 1502 and 1500 and every iteration
        // sets a location different from the last.
        offset = offset > 1.0 ? 0.0 : offset + 1.0;
        static_cast<void>(opened->setLocation({kDoorOffset + offset, 0.0, 0.0}));
    }
}

void buildGraphAfterLoad(benchmark::State& state)
{
    Drawing drawing = buildDrawing(static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> bytes;
    // All iterations read this one copy; the source drawing is then freed, so it takes up no
    // memory during the loop.
    static_cast<void>(drawing.database->writeToBytes(bytes));
    drawing.database.reset();
    for (auto _ : state) {
        // Creating the empty database and destroying the full one are not timed; reading the bytes
        // and getting the graph are.
        state.PauseTiming();
        auto reopened = std::make_unique<ZyDbDatabase>(false);
        state.ResumeTiming();
        static_cast<void>(reopened->readFromBytes(bytes, L"bench.pmf"));
        KalObjRelGraph* graph = KalObjRelGraph::forDatabase(reopened.get());
        benchmark::DoNotOptimize(graph->getObjectsOfType(BenchDoor::desc()).size());
        state.PauseTiming();
        reopened.reset();
        state.ResumeTiming();
    }
    // An item is a wall together with its door, so the time per item covers two objects.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(moveOneDoor)->Name("Relations/MoveOneDoor")->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(buildGraphAfterLoad)
    ->Name("Relations/BuildGraphAfterLoad")
    ->Arg(200)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
