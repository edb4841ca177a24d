// The search for all enclosed areas on a grid of lines that cross, as walls of a large floor do: the cost
// should grow with the number of cells and little more (a grid of 100 × 100 about four times 50 × 50).
#include "KalGeAreaFinder.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace KalGeKernel;

constexpr double kCellSize = 1000.0;

void gridAreas(benchmark::State& state)
{
    const auto cells = static_cast<int>(state.range(0));
    KalGeKernel::Vector<AreaSegment> segments;
    const double size = cells * kCellSize;
    for (int i = 0; i <= cells; ++i) {
        segments.push_back({Curve::line({0.0, i * kCellSize}, {size, i * kCellSize}), i});
        segments.push_back({Curve::line({i * kCellSize, 0.0}, {i * kCellSize, size}), cells + 1 + i});
    }
    KalGeKernel::Vector<Region> areas;
    for (auto _ : state) {
        if (findAllAreas(segments, AreaSearch{}, areas) != Hosk::eOk) {
            state.SkipWithError("the search failed");
            return;
        }
        benchmark::DoNotOptimize(areas);
    }
    if (areas.size() != static_cast<std::size_t>(cells * cells + 1))
        state.SkipWithError("wrong number of areas");
}

} // namespace

BENCHMARK(gridAreas)->Name("Profile/FindAllAreas")->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
