// What a wall lists in its summary: its data in a fixed order, each interfering entity after their count and
// each merged wall after the count of component overrides.
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCustomGeometry/KalWallInterference.h"
#include "KalWallCustomGeometry/KalWallMergeInfo.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Moldex/Body.h"
#include "Objects/KalSummaryInfo.h"

#include "ZyDb3dSolid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace {

// Gives one wall two interfering solids and a merged wall, then checks where their entries stand
// in the wall's summary. The other objects are stored first, because the wall's records refer to
// them by id and the summary is expected to show their handles. Positions are found by label, and
// the values are then read from the entries at those positions.
ZyDbObjectId straightWall(KalScene& scene, const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    return scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(start, end, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.setStyleId(KalDictWallStyle::getStandardWallStyle(scene.database())), Hosk::eOk);
    });
}

} // namespace

TEST(KalWallSummary, ListsEachInterferingEntityAndEachMergedWall)
{
    KalScene scene;
    // Both boxes straddle the baseline, from y -6 to 6, at x 10 to 14 and 60 to 64.
    const ZyDbObjectId first = scene.add<ZyDb3dSolid>(Moldex::Body::box({10.0, -6.0, 0.0}, {4.0, 12.0, 50.0}));
    const ZyDbObjectId second = scene.add<ZyDb3dSolid>(Moldex::Body::box({60.0, -6.0, 0.0}, {4.0, 12.0, 50.0}));
    const ZyDbObjectId merged = straightWall(scene, ZyGePoint3d(0, 50, 0), ZyGePoint3d(100, 50, 0));
    const ZyDbObjectId id = straightWall(scene, ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        // The summary is expected to list the entities in the order they are added here.
        for (const ZyDbObjectId entity : {first, second}) {
            auto record = std::make_unique<KalWallInterference>();
            ASSERT_EQ(record->setEntityId(entity, {}, scene.database()), Hosk::eOk);
            ASSERT_EQ(wall.wallImp()->addInterferingEntity(record), Hosk::eOk);
        }
        auto mergeRecord = std::make_unique<KalWallMergeInfo>(merged);
        ASSERT_EQ(wall.wallImp()->addMergedWall(mergeRecord), Hosk::eOk);
    });

    KalSummaryInfo summary;
    ASSERT_EQ(scene.read<KalDbWall>(id)->wallImp()->summaryInfo(summary), Hosk::eOk);
    // One label for each entry in the same order, so an index found here is also valid in the
    // entries.
    std::vector<std::int32_t> labels;
    for (const KalSummaryInfo::Entry& entry : summary.entries()) {
        labels.push_back(entry.resource);
    }
    const auto at = [&](std::int32_t label) { return std::find(labels.begin(), labels.end(), label) - labels.begin(); };
    // The interference count, then its two entities; the component overrides, then the merged wall.
    const auto interference = at(15335);
    // A label that is not found gives the list's size, which fails here before any entry is read
    // past the end.
    ASSERT_LT(interference + 2, static_cast<std::ptrdiff_t>(labels.size()));
    // std::get throws if the entry holds another type, so the kind of value is checked as well.
    EXPECT_EQ(std::get<std::int32_t>(summary.entries()[interference].value), 2);
    EXPECT_EQ(labels[interference + 1], 15289);
    EXPECT_EQ(labels[interference + 2], 15289);
    EXPECT_EQ(std::get<std::wstring>(summary.entries()[interference + 1].value), first.handle().toText());
    EXPECT_EQ(std::get<std::wstring>(summary.entries()[interference + 2].value), second.handle().toText());
    const auto overrides = at(17039);
    ASSERT_LT(overrides + 1, static_cast<std::ptrdiff_t>(labels.size()));
    EXPECT_EQ(labels[overrides + 1], 15297);
    EXPECT_EQ(std::get<std::wstring>(summary.entries()[overrides + 1].value), merged.handle().toText());
    // Counted over the whole list, so a second entry for the merged wall elsewhere would fail.
    EXPECT_EQ(std::count(labels.begin(), labels.end(), 15297), 1);
}
