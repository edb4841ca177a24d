// The plan Booleans of the project's yardstick: eight doors cut one at a time out of a flush wall, and a
// grid of 220 walls united one at a time, all turned by 0.6 rad far from the origin. They run through the
// profile objects, as the module calls them, and build the operands inside the timed loop; a run whose area
// or perimeter is off fails.
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeSegment2d.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double kTurn = 0.6;
constexpr double kFarX = 12345.6;
constexpr double kFarY = -7890.1;
constexpr double kTolerance = 1e-8;
constexpr double kRelativeMatch = 1e-6;

struct Rectangle {
    double x, y, width, height;
};

struct Workload {
    bool unite;
    std::vector<Rectangle> rectangles; // the first is the start, the others are applied one at a time
    double area;
    double perimeter;
};

Workload flushDoors()
{
    Workload workload{false, {{0, 0, 12000, 200}}, 960000.0, 13200.0};
    for (int door = 0; door < 8; ++door)
        workload.rectangles.push_back({500.0 + 1400.0 * door, 0, 900, 200});
    return workload;
}

Workload wallGrid()
{
    Workload workload{true, {}, 172040000.0, 1680800.0};
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j < 10; ++j) {
            workload.rectangles.push_back({4000.0 * j - 100, 4000.0 * i - 100, 4200, 200});
            workload.rectangles.push_back({4000.0 * i - 100, 4000.0 * j - 100, 200, 4200});
        }
    return workload;
}

ZyGePoint2d placed(double x, double y)
{
    const double c = std::cos(kTurn);
    const double s = std::sin(kTurn);
    return {x * c - y * s + kFarX, x * s + y * c + kFarY};
}

std::unique_ptr<KalGeProfile> placedRectangle(const Rectangle& r)
{
    const ZyGePoint2d corners[] = {placed(r.x, r.y), placed(r.x + r.width, r.y), placed(r.x + r.width, r.y + r.height),
                                   placed(r.x, r.y + r.height)};
    auto ring = std::make_unique<KalGeRing>();
    for (int i = 0; i < 4; ++i)
        ring->insertSegmentAt(i, std::make_unique<KalGeCompSegment>(corners[i], corners[(i + 1) % 4]));
    auto profile = std::make_unique<KalGeProfile>();
    static_cast<void>(profile->addRing(ring));
    return profile;
}

void runWorkload(benchmark::State& state, const Workload& workload)
{
    std::unique_ptr<KalGeProfile> shape;
    for (auto _ : state) {
        shape = placedRectangle(workload.rectangles.front());
        for (std::size_t i = 1; i < workload.rectangles.size(); ++i) {
            const std::unique_ptr<KalGeProfile> tool = placedRectangle(workload.rectangles[i]);
            Hosk::ErrorStatus status = Hosk::eOk;
            shape = workload.unite ? shape->unionWith(*tool, kTolerance, &status)
                                   : shape->subtractProfile(*tool, kTolerance, &status);
            if (status != Hosk::eOk || shape == nullptr) {
                state.SkipWithError("a Boolean failed");
                return;
            }
        }
        benchmark::DoNotOptimize(shape.get());
    }
    if (shape == nullptr || std::abs(shape->area() / workload.area - 1.0) > kRelativeMatch ||
        std::abs(shape->perimeter() / workload.perimeter - 1.0) > kRelativeMatch)
        state.SkipWithError("area or perimeter differs from the workload's");
}

void flushDoorsBenchmark(benchmark::State& state)
{
    runWorkload(state, flushDoors());
}
void wallGridBenchmark(benchmark::State& state)
{
    runWorkload(state, wallGrid());
}

} // namespace

BENCHMARK(flushDoorsBenchmark)->Name("Profile/FlushDoors")->Unit(benchmark::kMicrosecond);
BENCHMARK(wallGridBenchmark)->Name("Profile/WallGrid")->Unit(benchmark::kMicrosecond);
