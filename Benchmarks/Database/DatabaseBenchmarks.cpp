// Saving, opening and undoing drawings of lines. Each reports the time per line through items processed,
// so that the sizes can be compared: the cost per object must not grow with the drawing.
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbLine.h"
#include "ZyDbOpen.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

// Fills an in-memory drawing with parallel lines, then times one operation on it: writing it to a
// temporary file, reading that file into a new database, or undoing and redoing the append. The
// drawing is built before the timed loop starts, and the temporary files are removed after it. A
// status other than eOk ends the run through SkipWithError.
constexpr int kSmallDrawing = 1'000;
constexpr int kLargeDrawing = 100'000;
constexpr double kLineSpacing = 10.0; // millimetres between neighbouring lines

// A drawing with `count` lines appended to model space in one command.
std::unique_ptr<ZyDbDatabase> drawingOfLines(int count)
{
    auto database = std::make_unique<ZyDbDatabase>();
    // Must enclose every append: undoDrawing calls undo() once per iteration and expects that to
    // cover all the lines.
    database->beginUndoStep();
    ZyDbObjectPointer<ZyDbBlockTableRecord> space(database->modelSpaceId(), ZyDb::kForWrite);
    for (int i = 0; i < count; ++i) {
        const double y = i * kLineSpacing;
        auto line = std::make_unique<ZyDbLine>(ZyGePoint3d(0, y, 0), ZyGePoint3d(1000, y, 0));
        // Taken before the append, which is handed the unique_ptr itself; the line is closed
        // through this pointer only if the append succeeds.
        ZyDbLine* raw = line.get();
        ZyDbObjectId id;
        if (space->appendObject(id, line) == Hosk::eOk) {
            static_cast<void>(raw->close());
        }
    }
    // Closed by hand, because the pointer's scope lasts until the return and would otherwise
    // outlive endUndoStep.
    static_cast<void>(space.close());
    database->endUndoStep();
    return database;
}

std::filesystem::path benchmarkFile(const char* name)
{
    // The process id keeps benchmarks running at the same time apart: "save" in process 812 ends
    // in "-812-save.pmf".
    return std::filesystem::temp_directory_path() /
           (std::string("quintor-bench-") + std::to_string(::getpid()) + "-" + name + ".pmf");
}

void saveDrawing(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::unique_ptr<ZyDbDatabase> database = drawingOfLines(count);
    const std::filesystem::path path = benchmarkFile("save");
    for (auto _ : state) {
        if (database->saveAs(path) != Hosk::eOk) {
            state.SkipWithError("the drawing was not saved");
            break;
        }
    }
    // Reached after the break as well, so a failed save leaves no partial file behind.
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * count);
}

void openDrawing(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::filesystem::path path = benchmarkFile("open");
    // The drawing is a temporary that dies with this condition, so only its file is left when the
    // loop starts.
    if (drawingOfLines(count)->saveAs(path) != Hosk::eOk) {
        state.SkipWithError("the drawing was not saved");
        return;
    }
    for (auto _ : state) {
        // Constructing the database counts towards the time; destroying it below does not.
        auto database = std::make_unique<ZyDbDatabase>(false);
        if (database->readPmfFile(path) != Hosk::eOk) {
            state.SkipWithError("the drawing was not opened");
            break;
        }
        state.PauseTiming();
        database.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * count);
}

// One undo and one redo of the command that appended every line.
void undoDrawing(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::unique_ptr<ZyDbDatabase> database = drawingOfLines(count);
    for (auto _ : state) {
        // The redo brings the lines back, so each iteration starts from the same full drawing. If
        // undo fails, redo is not tried.
        if (database->undo() != Hosk::eOk || database->redo() != Hosk::eOk) {
            state.SkipWithError("undo or redo failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(saveDrawing)->Name("Database/Save")->Arg(kSmallDrawing)->Arg(kLargeDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(openDrawing)->Name("Database/Open")->Arg(kSmallDrawing)->Arg(kLargeDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(undoDrawing)->Name("Database/Undo")->Arg(kSmallDrawing)->Arg(kLargeDrawing)->Unit(benchmark::kMillisecond);
