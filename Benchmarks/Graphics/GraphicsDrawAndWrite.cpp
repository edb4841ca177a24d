// Drawing many separate walls, each a box body with its plan outline and hatch, through the draw context into
// a recording, and writing the recording as SVG. Both must grow linearly with the number of walls.

#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"
#include "ZyGiSvgWriter.h"
#include "ZyGiViewport.h"

#include "ZyGeMatrix3d.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

// A wall 120 long, 6 thick and 120 high, like the base library's default in inches, on a grid with room to
// spare between walls.
constexpr double kWallLength = 120.0;
constexpr double kWallThickness = 6.0;
constexpr double kWallHeight = 120.0;
constexpr double kGridStep = 200.0;
constexpr int kWallsPerRow = 100;
constexpr double kHatchSpacing = 2.0;
constexpr double kHatchAngle = 0.785398163397448; // 45 degrees

// A closed box with one corner at the origin. The three bits of a corner's number choose its x, y
// and z: corner 5, binary 101, is (120, 0, 120).
ZyGiShell wallBody()
{
    ZyGiShell shell;
    for (int corner = 0; corner < 8; ++corner)
        shell.vertices.emplace_back((corner & 1) ? kWallLength : 0.0, (corner & 2) ? kWallThickness : 0.0,
                                    (corner & 4) ? kWallHeight : 0.0);
    // Each size takes the next four indices below. The corners of every face run counterclockwise
    // seen from outside, so reordering them would turn a face's normal inwards.
    shell.faceSizes = {4, 4, 4, 4, 4, 4};
    shell.faceVertices = {0, 2, 3, 1, 4, 5, 7, 6, 0, 1, 5, 4, 2, 6, 7, 3, 0, 4, 6, 2, 1, 3, 7, 5};
    return shell;
}

// Body and hatch are built once in the wall's own coordinates; the model transform puts them in
// place, so the loop does not rebuild geometry.
void drawWalls(ZyGiDrawContext& context, std::int64_t count)
{
    const ZyGiShell body = wallBody();
    ZyGiHatch hatch;
    // The loop follows the wall's footprint, 120 by 6.
    hatch.loops = {{{{0, 0, 0}, {kWallLength, 0, 0}, {kWallLength, kWallThickness, 0}, {0, kWallThickness, 0}}, {}}};
    hatch.pattern = ZyGiHatchPattern::lines(kHatchAngle, kHatchSpacing, false);
    for (std::int64_t wall = 0; wall < count; ++wall) {
        ZyGiProperties properties;
        // Ids start at 1, so each wall has its own and none is zero.
        properties.entity = {static_cast<ZyGiObjectId>(wall + 1), "KalDbWall", static_cast<std::uint64_t>(wall + 1)};
        context.pushProperties(properties);
        // Wall 1999 is column 99 of row 19, at (19800, 3800).
        const double x = kGridStep * static_cast<double>(wall % kWallsPerRow);
        const double y = kGridStep * static_cast<double>(wall / kWallsPerRow);
        context.pushModelTransform(ZyGeMatrix3d::translation({x, y, 0.0}));
        context.line({0, 0, 0}, {kWallLength, 0, 0});
        context.line({0, kWallThickness, 0}, {kWallLength, kWallThickness, 0});
        context.hatch(hatch);
        context.shell(body);
        // Popped in the reverse order of the pushes, so both stacks are as deep after a wall as
        // before it and do not grow with the count.
        static_cast<void>(context.popModelTransform());
        static_cast<void>(context.popProperties());
    }
}

void GraphicsDrawWalls(benchmark::State& state)
{
    for (auto _ : state) {
        // Sink, viewport and context are new in each iteration, so their construction is timed
        // along with the drawing.
        ZyGiRecordingSink recording;
        ZyGiViewport viewport;
        ZyGiDrawContext context(recording, viewport);
        drawWalls(context, state.range(0));
        benchmark::DoNotOptimize(recording.size());
    }
    state.SetComplexityN(state.range(0));
}

void GraphicsWriteSvg(benchmark::State& state)
{
    // Recorded once before the loop, so only the writer is timed; every iteration reads the same
    // records.
    ZyGiRecordingSink recording;
    ZyGiViewport viewport;
    ZyGiDrawContext context(recording, viewport);
    drawWalls(context, state.range(0));
    ZyGiSvgOptions options;
    // All three components are nonzero, so no face of the box is seen edge on, as its sides would
    // be from straight above.
    options.viewDirection = ZyGeVector3d(-1.0, -1.0, 1.0);
    for (auto _ : state) {
        const std::string svg = ZyGiSvgWriter::write(recording.records(), options);
        benchmark::DoNotOptimize(svg.size());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// oN fits a linear curve to both sizes; the reported RMS shows how far the times stray from it.
BENCHMARK(GraphicsDrawWalls)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(GraphicsWriteSvg)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
