// A wall of a reference drawing shown through two inserts is drawn at each with the cleanup of that
// placement: where the insert puts it against a wall of the host it forms a T, where it stands alone it is
// free.
#include "../KalWallSystem/KalWallSystemScene.h"
#include "KalTempFolder.h"

#include "ZyDbBlockReference.h"
#include "ZyDbDrawEntity.h"
#include "ZyDbXref.h"
#include "ZyGiDrawContext.h"
#include "ZyGiMeasure.h"
#include "ZyGiRecordingSink.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr double kLengthTolerance = 1e-6;

// The visible lines that each insert shows of the reference's wall, by the insert that shows them.
std::map<ZyGiObjectId, double> lengthsByInsert(ZyDbDatabase& host)
{
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, host.currentViewport());
    zydbDrawBlockContents(host.modelSpaceId(), context);
    std::map<ZyGiObjectId, double> lengths;
    for (const ZyGiRecord& record : sink.records()) {
        const auto* line = std::get_if<ZyGiLine>(&record.shape);
        if (line != nullptr && !record.properties.blockPath.empty()) {
            lengths[record.properties.blockPath.front()] += line->start.distanceTo(line->end);
        }
    }
    return lengths;
}

} // namespace

// The host's bar (0,0)-(200,0) and a reference holding the stem (0,0)-(0,80), inserted at (100,0) and at
// (500,0). At the first insert the stem meets the bar: its faces run 77 from the bar's face and its far end
// closes them, 160; at the second it is free, 80 + 80 + 6 + 6 = 172. Either insert drawn first.
TEST(KalWallReferencePlacement, EachInsertDrawsTheWallWithItsOwnCleanup)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalTempFolder folder;
    constexpr const wchar_t* kGroupName = L"Crossing";
    {
        KalScene reference;
        const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(reference, kGroupName, true);
        KalWallSystemScene::wallIn(reference, {0, 0, 0}, {0, 80, 0}, 0.0, group);
        ASSERT_EQ(reference.database()->saveAs(folder / "stem.pmf"), Hosk::eOk);
    }
    ZyDbObjectId nearInsert;
    ZyDbObjectId farInsert;
    {
        KalScene host;
        const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(host, kGroupName, false);
        KalWallSystemScene::wallIn(host, {0, 0, 0}, {200, 0, 0}, 0.0, group);
        ASSERT_EQ(host.database()->saveAs(folder / "host.pmf"), Hosk::eOk);
        ZyDbObjectId block;
        ASSERT_EQ(ZyDbXref::attach(*host.database(), "stem.pmf", L"Stem", {100, 0, 0}, block, nearInsert), Hosk::eOk);
        auto second = std::make_unique<ZyDbBlockReference>(ZyGePoint3d(500, 0, 0), block);
        ZyDbBlockReference* placed = second.get();
        {
            ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(host.database()->modelSpaceId(), ZyDb::kForWrite);
            ASSERT_EQ(modelSpace->appendObject(farInsert, second), Hosk::eOk);
        }
        ASSERT_EQ(placed->close(), Hosk::eOk);
        ASSERT_EQ(host.database()->saveAs(folder / "host.pmf"), Hosk::eOk);
    }
    auto host = std::make_unique<ZyDbDatabase>(false);
    ASSERT_EQ(host->readPmfFile(folder / "host.pmf"), Hosk::eOk);
    const auto current = [&](ZyDbObjectId id) {
        ZyDbObjectId found;
        EXPECT_EQ(host->getZyDbObjectId(found, id.handle()), Hosk::eOk);
        return found.asRaw();
    };
    for (int pass = 0; pass < 2; ++pass) {
        const std::map<ZyGiObjectId, double> lengths = lengthsByInsert(*host);
        ASSERT_EQ(lengths.size(), 2u);
        EXPECT_NEAR(lengths.at(current(nearInsert)), 160.0, kLengthTolerance) << "pass " << pass;
        EXPECT_NEAR(lengths.at(current(farInsert)), 172.0, kLengthTolerance) << "pass " << pass;
    }
}
