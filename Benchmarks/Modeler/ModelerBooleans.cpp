// The modeler's Boolean workloads: a wall with eight flush doors, a curved wall with four windows and a flight
// of sixteen stacked steps, all turned by 0.6 rad about a point far from the origin. Each run builds the
// prisms and applies one Boolean at a time; a run whose volume or area is off fails.
#include "Moldex/Body.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using Moldex::Body;
using Moldex::Point3d;

struct Prism {
    std::vector<Point3d> base; // at height zero
    double bottom, top;
};

struct Workload {
    bool unite;
    std::vector<Prism> prisms; // the first is the start, the others are applied in turn
    double volume, area;       // the expected result
};

// The turn of every workload and the point it is moved to.
constexpr double kTurn = 0.6;
constexpr double kOffsetX = 12345.6;
constexpr double kOffsetY = -7890.1;
// Relative error allowed in the result's measures.
constexpr double kMeasureTolerance = 1e-6;

Prism box(double x, double y, double z, double dx, double dy, double dz)
{
    return {{{x, y, 0}, {x + dx, y, 0}, {x + dx, y + dy, 0}, {x, y + dy, 0}}, z, z + dz};
}

Workload placed(Workload workload)
{
    for (Prism& prism : workload.prisms)
        for (Point3d& p : prism.base)
            p = {kOffsetX + p.x * std::cos(kTurn) - p.y * std::sin(kTurn),
                 kOffsetY + p.x * std::sin(kTurn) + p.y * std::cos(kTurn), 0};
    return workload;
}

Workload flushDoors()
{
    Workload doors{false, {box(0, 0, 0, 12000, 200, 3000)}, 4.176e9, 54480000};
    constexpr int kDoors = 8;
    for (int i = 0; i < kDoors; ++i)
        doors.prisms.push_back(box(500 + 1400 * i, 0, 0, 900, 200, 2100));
    return placed(doors);
}

Workload curvedWall()
{
    constexpr int kSegments = 32;
    constexpr double kOuterRadius = 5200, kInnerRadius = 5000;
    Prism wall{{}, 0, 3000};
    for (int i = 0; i <= kSegments; ++i)
        wall.base.push_back(
            {kOuterRadius * std::cos(M_PI * i / kSegments), kOuterRadius * std::sin(M_PI * i / kSegments), 0});
    for (int i = kSegments; i >= 0; --i)
        wall.base.push_back(
            {kInnerRadius * std::cos(M_PI * i / kSegments), kInnerRadius * std::sin(M_PI * i / kSegments), 0});
    Workload curved{false, {wall}, 8.51054275e9, 96813388.2};
    constexpr int kWindows = 4;
    for (int i = 0; i < kWindows; ++i)
        curved.prisms.push_back(box(-3500 + 2000 * i, 2000, 900, 1000, 4000, 1200));
    return placed(curved);
}

Workload steps()
{
    Workload flight{true, {}, 1.568e9, 18256000};
    constexpr int kSteps = 16;
    for (int i = 0; i < kSteps; ++i)
        flight.prisms.push_back(box(280 * i, 0, 175 * i, 560, 1000, 175));
    return placed(flight);
}

Body extruded(const Prism& prism)
{
    std::vector<Point3d> base;
    for (const Point3d& p : prism.base)
        base.push_back({p.x, p.y, prism.bottom});
    return Body::extrusion(base.data(), static_cast<int>(base.size()), {0, 0, prism.top - prism.bottom});
}

void run(benchmark::State& state, const Workload& workload)
{
    for (auto _ : state) {
        Body result = extruded(workload.prisms.front());
        for (std::size_t i = 1; i < workload.prisms.size(); ++i) {
            const Body operand = extruded(workload.prisms[i]);
            if (workload.unite)
                result += operand;
            else
                result -= operand;
        }
        const double volume = result.volume(), area = result.surfaceArea();
        if (std::fabs(volume / workload.volume - 1) > kMeasureTolerance ||
            std::fabs(area / workload.area - 1) > kMeasureTolerance || !result.isValid()) {
            state.SkipWithError("the result's volume or area is wrong");
            break;
        }
        benchmark::DoNotOptimize(volume);
    }
}

void modelerFlushDoors(benchmark::State& state)
{
    run(state, flushDoors());
}
void modelerCurvedWall(benchmark::State& state)
{
    run(state, curvedWall());
}
void modelerSteps(benchmark::State& state)
{
    run(state, steps());
}

BENCHMARK(modelerFlushDoors)->Name("Modeler/FlushDoors")->Unit(benchmark::kMicrosecond);
BENCHMARK(modelerCurvedWall)->Name("Modeler/CurvedWall")->Unit(benchmark::kMicrosecond);
BENCHMARK(modelerSteps)->Name("Modeler/Steps")->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// A row of abutting unit boxes, each with an id of its own, united one at a time into one body: the cost of a
// union should follow what it touches, not the size of the body grown so far.
void modelerBoxRow(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Body row;
        for (int i = 0; i < count; ++i) {
            Body box = Body::box({static_cast<double>(i), 0, 0}, {1, 1, 1});
            for (Moldex::Face* face = box.faceList(); face; face = face->next())
                face->setData(static_cast<std::uintptr_t>(i + 1), Moldex::kDataPlainId);
            row += box;
        }
        if (row.faceCount() != 4 * count + 2 || std::fabs(row.volume() - count) > kMeasureTolerance * count) {
            state.SkipWithError("the row's faces or volume are wrong");
            break;
        }
        benchmark::DoNotOptimize(row.faceCount());
    }
}

BENCHMARK(modelerBoxRow)
    ->Name("Modeler/BoxRow")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// A slab cut through by a row of boxes, one at a time: its top and bottom faces gain a hole with every cut, and
// each Boolean rebuilds their bridges, so the cost of a cut should grow with the holes only as far as that work
// does.
void modelerSlabHoles(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Body slab = Body::box({0, 0, 0}, {20.0 * count, 40, 10});
        for (int i = 0; i < count; ++i)
            slab -= Body::box({20.0 * i + 5, 5, -1}, {10, 10, 12});
        const double volume = 20.0 * count * 40 * 10 - 100.0 * 10 * count;
        if (slab.faceCount() != 6 + 4 * count || std::fabs(slab.volume() / volume - 1) > kMeasureTolerance) {
            state.SkipWithError("the slab's faces or volume are wrong");
            break;
        }
        benchmark::DoNotOptimize(slab.faceCount());
    }
}

BENCHMARK(modelerSlabHoles)->Name("Modeler/SlabHoles")->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
