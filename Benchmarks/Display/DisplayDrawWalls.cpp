// Drawing many separate walls through their representations, as the host draws a drawing: each wall is a base
// library entity whose plan representation streams its outline into the viewport's draw context. The time
// must grow linearly with the number of walls.

#include "Display/KalDbDispRep.h"
#include "Display/KalStreamZyGi.h"
#include "Objects/KalDbEntity.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbOpen.h"
#include "ZyRxClassRecord.h"

#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"

#include <benchmark/benchmark.h>

namespace {

// Fills model space with a grid of walls, adds one plan representation to the same drawing, and
// times streaming all the walls into a recording. The representation's id, kept from the setup,
// goes into the stream's view set and so ties the two together. Each iteration fetches the entity
// ids, opens the walls one by one for reading and hands them to the stream.
constexpr double kWallLength = 120.0;
constexpr double kWallThickness = 6.0;
constexpr double kGridStep = 200.0;
constexpr std::int64_t kWallsPerRow = 100;

// Holds only its position; length and thickness are the constants above, the same for every wall.
class KalDbBenchWall : public KalDbEntity {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbBenchWall);
    KalDbBenchWall() : KalDbEntity(true) {}
    ZyGePoint3d location;
};

class KalDbBenchWallPlan : public KalDbDispRep {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbBenchWallPlan);
    const ZyRxClass* worksWith() const override { return KalDbBenchWall::desc(); }
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData*) const override
    {
        // The cast's result is dereferenced directly, so the entity has to be of the class that
        // worksWith names.
        const ZyGePoint3d& at = KalDbBenchWall::cast(entity)->location;
        // The location is a corner, not the centre. A wall at (200, 0) gets (200, 0), (320, 0),
        // (320, 6) and (200, 6), counterclockwise seen from above.
        const ZyGePoint3d corners[] = {at, at + ZyGeVector3d(kWallLength, 0, 0),
                                       at + ZyGeVector3d(kWallLength, kWallThickness, 0),
                                       at + ZyGeVector3d(0, kWallThickness, 0)};
        stream.stream(corners, true, KalPointListType::kOutline);
        return true;
    }
};

constexpr auto kSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_BENCH_DISPLAY", L"")
                           .withConstructor()
                           .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);

} // namespace

KAL_DEFINE_MEMBERS(KalDbBenchWall, KalDbEntity, kSpec);
KAL_DEFINE_MEMBERS(KalDbBenchWallPlan, KalDbDispRep, kSpec);

namespace {

void BM_DrawSeparateWalls(benchmark::State& state)
{
    // Runs before the first object of the two classes above is made.
    zyrxRunClassRecords();
    ZyDbDatabase drawing;
    ZyDbObjectId plan;
    {
        auto representation = std::make_unique<KalDbBenchWallPlan>();
        KalDbBenchWallPlan* raw = representation.get();
        if (drawing.addZyDbObject(plan, representation) != Hosk::eOk)
            state.SkipWithError("the representation could not be added");
        static_cast<void>(raw->close());
    }
    {
        // The enclosing scope ends the write access before the timed loop opens model space for
        // reading.
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(drawing.modelSpaceId(), ZyDb::kForWrite);
        for (std::int64_t index = 0; index < state.range(0); ++index) {
            auto wall = std::make_unique<KalDbBenchWall>();
            // Fills row by row: index 250 is column 50 of row 2, at (10000, 400).
            wall->location = ZyGePoint3d(static_cast<double>(index % kWallsPerRow) * kGridStep,
                                         static_cast<double>(index / kWallsPerRow) * kGridStep, 0.0);
            // Has to be read before the move below, which leaves `wall` empty.
            KalDbBenchWall* raw = wall.get();
            std::unique_ptr<ZyDbEntity> entity = std::move(wall);
            ZyDbObjectId id;
            static_cast<void>(space->appendObject(id, entity));
            static_cast<void>(raw->close());
        }
    }
    for (auto _ : state) {
        // A new sink for each iteration, so that the recording does not grow from one to the next.
        ZyGiRecordingSink sink;
        ZyGiDrawContext context(sink, drawing.currentViewport());
        std::vector<ZyDbObjectId> ids;
        {
            // Model space is closed again before the walls are opened, since the ids are kept
            // outside this scope.
            ZyDbObjectPointer<ZyDbBlockTableRecord> space(drawing.modelSpaceId(), ZyDb::kForRead);
            ids = space->entityIds();
        }
        KalStreamZyGi stream(context, &drawing);
        stream.pushViewSet(std::vector<ZyDbObjectId>{plan});
        for (const ZyDbObjectId id : ids) {
            // Opening and closing each wall is part of the measured time.
            ZyDbObjectPointer<ZyDbEntity> entity(id, ZyDb::kForRead);
            stream.stream(entity.object(), true);
        }
        benchmark::DoNotOptimize(sink.size());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// Without an argument, Complexity picks the curve that fits the measured times best instead of
// assuming a linear one.
BENCHMARK(BM_DrawSeparateWalls)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
