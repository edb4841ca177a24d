// The pictures must be files that an SVG renderer reads: every kind of primitive, in a plan and in a view that
// hides lines, is rendered by rsvg-convert, which the project's packages include.
#include "GraphicsFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

#include <unistd.h>

using namespace GraphicsFixtures;

namespace {

// The shell's "command -v" exits with 0 only when it finds the program, so the status alone
// answers and the output is thrown away.
bool hasRenderer()
{
    return std::system("command -v rsvg-convert >/dev/null 2>&1") == 0;
}

// Each primitive gets an entity number of its own, and the one recording serves all the views.
ZyGiRecordingSink everything()
{
    ZyGiRecordingSink recording;
    ZyGiProperties dashed = entity(1, "ZyDbLine");
    // Positive lengths are dashes, negative ones gaps and zero a dot: dash 2, gap 1, dot, gap 1.
    dashed.lineType.dashes = {2.0, -1.0, 0.0, -1.0};
    recording.line({0, 0, 0}, {100, 0, 0}, dashed);
    recording.arc(planArc({50, 0, 0}, 50.0, 0.0, std::numbers::pi), entity(2, "ZyDbArc"));
    recording.arc(planArc({20, 20, 0}, 5.0, 0.0, 2.0 * std::numbers::pi), entity(3, "ZyDbCircle"));
    ZyGiHatch hatch;
    // The second square, 5 to 10 by -25 to -20, lies within the first, so the even-odd rule makes
    // it a hole.
    hatch.loops = {square(0, -30, 20), square(5, -25, 5)};
    hatch.pattern = ZyGiHatchPattern::lines(0.5, 1.0, true);
    hatch.pattern.lineFamilies[0].dashes = {1.0, -0.5};
    recording.hatch(hatch, entity(4, "ZyDbHatch"));
    hatch.pattern = ZyGiHatchPattern::solid();
    // Two corners with a bulge of 1 each are two half circles, together a disc of radius 10 about
    // (50, -30).
    hatch.loops = {{{{40, -30, 0}, {60, -30, 0}}, {1.0, 1.0}}};
    recording.hatch(hatch, entity(5, "ZyDbHatch"));
    ZyGiText text;
    text.position = ZyGePoint3d(0, 60, 0);
    text.height = 5.0;
    // Markup characters, a two-byte UTF-8 letter and a control character that XML 1.0 forbids:
    // written unescaped, they would make the file unreadable.
    text.text = "<Wall & \"door\"> \xC3\x98 \x01";
    recording.text(text, entity(6, "ZyDbMText"));
    recording.shell(box({70, -40, 0}, {90, -20, 30}), entity(7, "ZyDb3dSolid"));
    const std::vector<ZyGePoint3d> filled = {{70, 30, 0}, {90, 30, 0}, {80, 45, 0}};
    ZyGiProperties fill = entity(8, "ZyDbSolid");
    fill.fillType = kZyGiFillAlways;
    recording.polygon(filled, fill);
    return recording;
}

} // namespace

TEST(SvgRender, EveryPrimitiveRendersInEveryKindOfView)
{
    // The set-up scripts install the renderer, so its absence is a fault of the machine, not a pass.
    ASSERT_TRUE(hasRenderer()) << "rsvg-convert is not installed";
    const ZyGiRecordingSink recording = everything();
    // The process id keeps test runs at the same time out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("test_HostGraphics_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const ZyGeVector3d& view : {ZyGeVector3d(0, 0, 1), ZyGeVector3d(0, -1, 0), ZyGeVector3d(-1, -1, 1)}) {
        const std::filesystem::path svg = folder / "picture.svg";
        // The unnamed stream closes at the end of this statement, so the picture is wholly on disk
        // before the renderer opens it.
        std::ofstream(svg) << svgOf(recording, view);
        const std::string command = "rsvg-convert -o '" + (folder / "picture.png").string() + "' '" + svg.string() +
                                    "' 2>'" + (folder / "errors.txt").string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << "view (" << view.x << ", " << view.y << ", " << view.z << ")";
        EXPECT_GT(std::filesystem::file_size(folder / "picture.png"), 0u);
    }
    std::filesystem::remove_all(folder);
}
