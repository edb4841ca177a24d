// Every window type side by side, each in a wall of its own: each draws in plan within its wall, on the wall's
// base plane, and the drawing survives being saved and read. When QUINTOR_PICTURES names a folder the drawing
// is also written there as windows.pmf, for drawing it with hosk and looking at it.
#include "KalWindowDisplayScene.h"

#include "KalTempFolder.h"

#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalDbDispRepWindowPlan.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr double kWallLength = 72.0;
constexpr double kRowSpacing = 60.0;
constexpr double kColumnSpacing = 100.0;
constexpr int kColumns = 4;
constexpr double kWindowAlong = 16.0;
constexpr double kSill = 24.0;
constexpr double kHalfWall = 3.0;
// The windows stand half open, so that hinged and sliding sashes show how they move.
constexpr double kOpenPercent = 50.0;

ZyGePoint3d wallStart(int type)
{
    return {kColumnSpacing * (type % kColumns), -kRowSpacing * (type / kColumns), 0.0};
}

TEST(KalWindowCatalogue, EveryTypeDrawsInItsWall)
{
    KalWindowDisplayScene scene;
    scene.inModelSpace = true;
    std::vector<ZyDbObjectId> windows;
    for (int type = KalArch::kWindowCustom; type <= KalArch::kLastWindowType; ++type) {
        const ZyGePoint3d start = wallStart(type);
        const ZyDbObjectId wallId = scene.wall(start, start + ZyGeVector3d(kWallLength, 0, 0), 96.0);
        KalWindowStyleSizes sizes;
        sizes.type = static_cast<KalArch::WindowType>(type);
        sizes.frameDepth = 2 * kHalfWall;
        const ZyDbObjectId style = scene.style(sizes, (L"Type " + std::to_wstring(type)).c_str());
        const ZyDbObjectId window = scene.window(style, kOpenPercent);
        scene.anchor(window, wallId, kWindowAlong, kSill);
        windows.push_back(window);
    }
    scene.saveAndReopen();
    for (std::size_t index = 0; index < windows.size(); ++index) {
        SCOPED_TRACE(index);
        KalComponentLines stream(scene.database());
        scene.draw(windows[index], KalDbDispRepWindowPlan::desc(), stream);
        const KalBox2d frame = KalBox2d::around(stream.of(KalDbDispPropsWindow::frameDispCompName()));
        const ZyGePoint3d start = wallStart(static_cast<int>(index));
        // The frame, as deep as the wall, fills the rough opening that the anchor places.
        EXPECT_NEAR(frame.minX, start.x + kWindowAlong - 2.0, 1e-9);
        EXPECT_NEAR(frame.maxX, start.x + kWindowAlong + 38.0, 1e-9);
        EXPECT_NEAR(frame.minY, start.y - kHalfWall, 1e-9);
        EXPECT_NEAR(frame.maxY, start.y + kHalfWall, 1e-9);
        for (const auto& line : stream.lines) {
            EXPECT_NEAR(line.start.z, 0.0, 1e-9);
            EXPECT_NEAR(line.end.z, 0.0, 1e-9);
        }
    }
    if (const char* folder = std::getenv("QUINTOR_PICTURES")) {
        EXPECT_EQ(scene.database()->saveAs(std::filesystem::path(folder) / "windows.pmf"), Hosk::eOk);
    } else {
        const KalTempFolder temporary;
        EXPECT_EQ(scene.database()->saveAs(temporary / "windows.pmf"), Hosk::eOk);
    }
}

} // namespace
