// The plan Booleans of the project's yardstick: eight doors cut one at a time out of a flush wall, and a
// grid of 220 walls united one at a time, all turned by 0.6 rad far from the origin. The operands are built
// inside the timed loop; a run whose area or perimeter is off fails.
//
// These run through the kernel's profile API until the profile classes wrap it.
#include "KalGeBoolean.h"
#include "KalGeCurveMath.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace KalGeKernel;

constexpr double kTurn = 0.6;
constexpr Vec2 kFarAway{12345.6, -7890.1};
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

Vec2 placed(double x, double y)
{
    const double c = std::cos(kTurn);
    const double s = std::sin(kTurn);
    return Vec2{x * c - y * s, x * s + y * c} + kFarAway;
}

Profile placedRectangle(const Rectangle& r)
{
    const Vec2 corners[] = {placed(r.x, r.y), placed(r.x + r.width, r.y), placed(r.x + r.width, r.y + r.height),
                            placed(r.x, r.y + r.height)};
    Ring ring;
    for (int i = 0; i < 4; ++i)
        ring.push_back(Curve::line(corners[i], corners[(i + 1) % 4]));
    return {ring};
}

Profile asProfile(const Region& region)
{
    Profile profile;
    for (const PieceRing& pieces : region.rings) {
        Ring ring;
        for (const Piece& piece : pieces)
            ring.push_back(piece.curve);
        profile.push_back(std::move(ring));
    }
    return profile;
}

void runWorkload(benchmark::State& state, const Workload& workload)
{
    Region result;
    for (auto _ : state) {
        Profile shape = placedRectangle(workload.rectangles.front());
        for (std::size_t i = 1; i < workload.rectangles.size(); ++i) {
            const Profile tool = placedRectangle(workload.rectangles[i]);
            const auto operation = workload.unite ? BooleanOperation::unite : BooleanOperation::subtract;
            if (booleanOf(operation, shape, tool, kTolerance, result) != Hosk::eOk) {
                state.SkipWithError("a Boolean failed");
                return;
            }
            shape = asProfile(result);
        }
        benchmark::DoNotOptimize(shape);
    }
    double twiceArea = 0.0;
    double perimeter = 0.0;
    for (const PieceRing& ring : result.rings)
        for (const Piece& piece : ring) {
            twiceArea += doubleAreaTerm(piece.curve, kFarAway);
            perimeter += lengthOf(piece.curve);
        }
    if (std::abs(twiceArea * 0.5 / workload.area - 1.0) > kRelativeMatch ||
        std::abs(perimeter / workload.perimeter - 1.0) > kRelativeMatch)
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
