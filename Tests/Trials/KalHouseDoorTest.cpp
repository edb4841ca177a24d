// The house's front door, whose frame follows its cavity wall: the wall's baseline is its inner face, and the
// frame must fill the wall's depth there, y -315 to 0, rather than stand as deep as its style says about some
// other line.

#include "House.h"
#include "KalEveryClass.h"
#include "KalTempFolder.h"

#include "HoskCommands.h"
#include "HoskDrawing.h"
#include "HoskRequest.h"

#include "ZyGiRecordingSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <variant>

namespace {

constexpr double kWallDepth = 315.0;
constexpr double kFrontDoorFrom = 8350.0; // the rough opening, frames included
constexpr double kFrontDoorTo = 9450.0;

TEST(HouseDoor, TheFrontDoorsFrameFillsItsWallsDepth)
{
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    KalTempFolder folder;
    const std::filesystem::path file = folder / "house.pmf";
    {
        House house;
        makeHouse(house);
        ASSERT_FALSE(house.failed);
        ASSERT_EQ(house.database.saveAs(file), Hosk::eOk);
    }
    HoskDrawing drawing(file);
    HoskRequest request;
    request.drawing = file;
    request.view = HoskView::kPlan;
    std::ostringstream warnings;
    hoskSetUpView(request, drawing.database(), warnings);
    ZyGiRecordingSink recording;
    hoskRecordModelSpace(drawing.database(), recording);

    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const ZyGiRecord& record : recording.records()) {
        const auto* line = std::get_if<ZyGiLine>(&record.shape);
        if (line == nullptr || record.properties.entity.className != "KalDbDoor" ||
            record.properties.componentName != "Frame")
            continue;
        for (const ZyGePoint3d& point : {line->start, line->end}) {
            if (point.x < kFrontDoorFrom - 1.0 || point.x > kFrontDoorTo + 1.0 || point.y > 1.0e3 || point.y < -1.0e3)
                continue;
            low = std::min(low, point.y);
            high = std::max(high, point.y);
        }
    }
    EXPECT_NEAR(low, -kWallDepth, 1e-6);
    EXPECT_NEAR(high, 0.0, 1e-6);
}

} // namespace
