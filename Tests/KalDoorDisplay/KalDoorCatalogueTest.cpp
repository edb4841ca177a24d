// All door types side by side, each in a wall of its own: each draws in plan within its wall's depth, and the
// drawing survives being saved and read. When QUINTOR_PICTURES names a folder the drawing is also written
// there as doors.pmf, for drawing it with hosk and looking at it.
#include "KalDoorPlanFixture.h"

#include "KalTempFolder.h"

#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDbDispRepDoorPlan.h"

#include <cstdlib>
#include <filesystem>

using namespace KalDoorPlanTest;

namespace {

constexpr double kWallLength = 72.0;
constexpr double kRowSpacing = 120.0;
constexpr double kColumnSpacing = 100.0;
constexpr int kColumns = 7;
constexpr double kDoorAlong = 18.0;

ZyGePoint3d wallStart(int type)
{
    return {kColumnSpacing * (type % kColumns), -kRowSpacing * (type / kColumns), 0.0};
}

TEST(KalDoorCatalogue, EveryTypeDrawsInItsWall)
{
    DoorScene scene;
    scene.inModelSpace = true;
    std::vector<ZyDbObjectId> doors;
    for (int type = KalArch::kDoorCustom; type <= KalArch::kLastDoorType; ++type) {
        const ZyGePoint3d start = wallStart(type);
        const ZyDbObjectId wallId = scene.wall(start, start + ZyGeVector3d(kWallLength, 0, 0));
        const ZyDbObjectId style = scene.style(static_cast<KalArch::DoorType>(type));
        doors.push_back(scene.anchoredDoor(wallId, style, kDoorAlong));
    }
    scene.saveAndReopen();
    for (std::size_t index = 0; index < doors.size(); ++index) {
        KalRecording stream(scene.database());
        scene.draw(doors[index], KalDbDispRepDoorPlan::desc(), stream);
        ASSERT_FALSE(stream.lines.empty()) << index;
        // The frame stands in the wall, on its base plane, around the nominal opening that the anchor places.
        const KalRecording::Box frame = stream.boxOf(KalDbDispPropsDoor::frameDispCompName());
        const ZyGePoint3d start = wallStart(static_cast<int>(index));
        EXPECT_NEAR(frame.minX, start.x + kDoorAlong - 2.0, 1e-9) << index;
        EXPECT_NEAR(frame.maxX, start.x + kDoorAlong + 38.0, 1e-9) << index;
        EXPECT_GE(frame.minY, start.y - 3.0 - 1e-9) << index;
        EXPECT_LE(frame.maxY, start.y + 3.0 + 1e-9) << index;
        for (const KalRecording::Line& line : stream.lines) {
            EXPECT_NEAR(line.start.z, 0.0, 1e-9) << index;
        }
    }
    if (const char* folder = std::getenv("QUINTOR_PICTURES")) {
        EXPECT_EQ(scene.database()->saveAs(std::filesystem::path(folder) / "doors.pmf"), Hosk::eOk);
    } else {
        const KalTempFolder temporary;
        EXPECT_EQ(scene.database()->saveAs(temporary / "doors.pmf"), Hosk::eOk);
    }
}

} // namespace
