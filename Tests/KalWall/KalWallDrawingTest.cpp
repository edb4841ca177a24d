// A wall in a drawing: how it opens, the defaults it takes from the registry and the drawing, and what a read
// from a drawing file marks on it, with the module loaded as the host loads it.
#include "../App/QuintorModule.h"
#include "KalScene.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictCleanupGroupDef.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "App/KalBaseServices.h"
#include "App/KalDatabaseDataKalBase.h"
#include "Overrides/KalOverride.h"

#include "ZyDbTransactionManager.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(KalWallDrawing, OpensOnlyWalls)
{
    KalScene scene;
    const ZyDbObjectId wall = scene.add<KalDbWall>();
    const ZyDbObjectId style = scene.add<KalDbWallStyle>();
    KalDbWall* opened = nullptr;
    EXPECT_EQ(KalDbWall::open(opened, ZyDbObjectId::kNull, ZyDb::kForRead), Hosk::eNullObjectId);
    EXPECT_EQ(KalDbWall::open(opened, style, ZyDb::kForRead), Hosk::eWrongClass);
    EXPECT_EQ(opened, nullptr);
    ASSERT_EQ(KalDbWall::open(opened, wall, ZyDb::kForRead), Hosk::eOk);
    EXPECT_EQ(opened->close(), Hosk::eOk);
}

TEST(KalWallDrawing, TakesTheRegistryStandardsAndTheDrawingsDefaults)
{
    KalScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        // Without registry values: the imperial standards, and no cleanup radius.
        ASSERT_EQ(wall.wallImp()->setToStandard(scene.database()), Hosk::eOk);
        ASSERT_EQ(wall.wallImp()->subSetDatabaseDefaults(scene.database()), Hosk::eOk);
        ASSERT_EQ(wall.wallImp()->subSetDatabaseDefaults(scene.database()), Hosk::eOk);
    });
    const auto wall = scene.read<KalDbWall>(id);
    EXPECT_DOUBLE_EQ(wall->baseHeight(), 120.0);
    EXPECT_DOUBLE_EQ(wall->instanceWidth(), 6.0);
    EXPECT_DOUBLE_EQ(wall->cleanupRadius(), 0.0);
    EXPECT_EQ(wall->justificationType(), KalImpWall::kStyleFaceOffsets);
    EXPECT_EQ(wall->styleId(), KalDictWallStyle::getStandardWallStyle(scene.database()));
    EXPECT_EQ(wall->cleanupGroupDefId(), KalDictCleanupGroupDef::getStandardCleanupGroupDef(scene.database()));
    // One override of whether the wall bounds spaces, however often the defaults are set.
    int bounds = 0;
    for (int index = 0; index < wall->overrideCount(); ++index) {
        bounds += KalOverrideCanBoundSpaces::cast(wall->getOverrideAt(index)) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(bounds, 1);
}

// While the drawing's suspension state holds, the drawing's defaults leave a wall without a cleanup group; an
// ended first state lets the standard one through again.
TEST(KalWallDrawing, ASuspensionStateKeepsTheStandardCleanupGroupFromAWall)
{
    KalScene scene;
    KalDatabaseDataKalBase* base = KalBaseServices::getDatabaseData(scene.database());
    ASSERT_NE(base, nullptr);
    const auto defaults = [&](KalDbWall& wall) {
        ASSERT_EQ(wall.wallImp()->subSetDatabaseDefaults(scene.database()), Hosk::eOk);
    };
    base->setSuspensionState(KalDatabaseDataKalBase::kSuspensionState2);
    const ZyDbObjectId id = scene.addWith<KalDbWall>(defaults);
    EXPECT_TRUE(scene.read<KalDbWall>(id)->cleanupGroupDefId().isNull());
    EXPECT_EQ(scene.read<KalDbWall>(id)->styleId(), KalDictWallStyle::getStandardWallStyle(scene.database()));

    base->setSuspensionState(KalDatabaseDataKalBase::kSuspensionState1);
    base->markSuspensionStateEnded();
    scene.edit<KalDbWall>(id, defaults);
    EXPECT_EQ(scene.read<KalDbWall>(id)->cleanupGroupDefId(),
              KalDictCleanupGroupDef::getStandardCleanupGroupDef(scene.database()));
    base->setSuspensionState(KalDatabaseDataKalBase::kNoSuspensionState);
}

TEST(KalWallDrawing, AWallReadFromAFileIsTakenInByTheCleanupAfterOpen)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbWall>();
    {
        const auto wall = scene.read<KalDbWall>(id);
        EXPECT_FALSE(wall->wallImp()->requiresInitialProcessing());
    }
    scene.saveAndReopen();
    const KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(scene.database());
    ASSERT_NE(data, nullptr);
    const ZyDbObjectId reopened = scene.current(id);
    // The reader listed and marked the wall; the cleanup after open has taken it in since.
    EXPECT_FALSE(data->containsInReadInWalls(reopened));
    {
        const auto wall = scene.read<KalDbWall>(id);
        EXPECT_FALSE(wall->wallImp()->requiresInitialProcessing());
        EXPECT_EQ(wall->wallSystemManager(), data->wsm());
        // The file's wall bounds spaces as its style says.
        EXPECT_TRUE(KalOverrideCanBoundSpaces::overrideExists(wall.object()));
    }

    // Reads by undo list nothing.
    KalDatabaseDataQuintor* packet = KalDatabaseDataQuintor::instance(scene.database());
    const auto listed = [&] {
        const std::vector<ZyDbObjectId>& ids = packet->readInWalls().ids();
        return std::count(ids.begin(), ids.end(), reopened);
    };
    const auto before = listed();
    scene.edit<KalDbWall>(id, [](KalDbWall& edited) { ASSERT_EQ(edited.setBaseHeight(50.0), Hosk::eOk); });
    scene.undo();
    EXPECT_EQ(listed(), before);
}

TEST(KalWallDrawing, OpensInATransactionAsWell)
{
    KalScene scene;
    const ZyDbObjectId wall = scene.add<KalDbWall>();
    const ZyDbObjectId style = scene.add<KalDbWallStyle>();
    ZyDbTransactionManager& transactions = scene.database()->transactionManager();
    ASSERT_NE(transactions.startTransaction(), nullptr);
    KalDbWall* opened = nullptr;
    EXPECT_EQ(KalDbWall::openTrans(opened, ZyDbObjectId::kNull, ZyDb::kForRead), Hosk::eNullObjectId);
    EXPECT_EQ(KalDbWall::openTrans(opened, style, ZyDb::kForRead), Hosk::eWrongClass);
    ASSERT_EQ(KalDbWall::openTrans(opened, wall, ZyDb::kForRead), Hosk::eOk);
    EXPECT_DOUBLE_EQ(opened->length(), 1.0);
    EXPECT_EQ(transactions.endTransaction(), Hosk::eOk);
}
