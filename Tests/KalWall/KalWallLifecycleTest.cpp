// The wall in the drawing's life: what its closes drop and keep, and how the messages of its style and the
// requests to draw it again mark it.
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallGraphicsCacheData.h"

#include "KalWall/KalWallCutLine.h"

#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "App/KalAppEditorServices.h"
#include "App/KalBaseServices.h"
#include "App/KalDatabaseDataKalBase.h"
#include "Objects/KalParamInfo.h"

#include "ZyGePlane.h"

#include "ZyDbEditor.h"
#include "ZyDbRegenQueue.h"

#include <gtest/gtest.h>

#include <functional>

TEST(KalWallLifecycle, AModifiedWallDropsItsCachesOnCloseUnlessToldToKeepThem)
{
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbWall>();
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        // An empty cache is enough, since the test looks at whether the pointer is still set and
        // not at what it holds. The height change after it marks the wall as modified, which is
        // what makes the close drop the cache.
        wall.wallImp()->graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
        ASSERT_EQ(wall.setBaseHeight(100.0), Hosk::eOk);
    });
    EXPECT_EQ(scene.read<KalDbWall>(id)->wallImp()->graphicsCache(), nullptr);

    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        // The close of the first edit dropped the cache, so a new one has to be put in before the
        // exception can be shown.
        wall.wallImp()->graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
        // The mark is set in the same open as the change, because it acts on the close that
        // follows.
        wall.setOneTimeNoWsmUpdate(true);
        ASSERT_EQ(wall.setBaseHeight(90.0), Hosk::eOk);
    });
    const auto wall = scene.read<KalDbWall>(id);
    EXPECT_NE(wall->wallImp()->graphicsCache(), nullptr);
    // The marks hold for one close only.
    EXPECT_FALSE(wall->wallImp()->oneTimeNoWsmUpdate());
    EXPECT_FALSE(wall->wallImp()->keepCaches());
}

TEST(KalWallLifecycle, AChangeOfTheStyleIsValidatedAtTheNextClose)
{
    KalScene scene;
    const ZyDbObjectId style = scene.add<KalDbWallStyle>();
    const ZyDbObjectId id =
        scene.addWith<KalDbWall>([&](KalDbWall& wall) { ASSERT_EQ(wall.setStyleId(style), Hosk::eOk); });
    // The mark is cleared by hand and read back as false, so that a true seen later can come from
    // the style's change alone.
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) { wall.wallImp()->setStyleDataToValidate(false); });
    EXPECT_FALSE(scene.read<KalDbWall>(id)->wallImp()->styleDataToValidate());
    // While the editor holds wall updates back, the wall's closes leave the mark for a later close.
    bool& holdBack = KalAppEditorServices::instance().settings().holdBackWallUpdates;
    holdBack = true;
    // Editing the style reaches the wall through a message. The wall takes the mark but, being
    // held back, does not act on it when it closes.
    scene.edit<KalDbWallStyle>(style,
                               [](KalDbWallStyle& record) { ASSERT_EQ(record.setDefaultBaseHeight(99.0), Hosk::eOk); });
    EXPECT_TRUE(scene.read<KalDbWall>(id)->wallImp()->styleDataToValidate());
    holdBack = false;
    // The height itself does not matter here. The edit gives the wall another close, this time
    // with nothing holding it back, and that close does the validation and clears the mark.
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) { ASSERT_EQ(wall.setBaseHeight(100.0), Hosk::eOk); });
    EXPECT_FALSE(scene.read<KalDbWall>(id)->wallImp()->styleDataToValidate());
}

// A suspension state of the drawing holds the wall's hand-off back as the editor does; suspended messages do
// not reach the wall at all.
TEST(KalWallLifecycle, TheDrawingsSuspensionsHoldTheWallBack)
{
    KalScene scene;
    const ZyDbObjectId style = scene.add<KalDbWallStyle>();
    const ZyDbObjectId id =
        scene.addWith<KalDbWall>([&](KalDbWall& wall) { ASSERT_EQ(wall.setStyleId(style), Hosk::eOk); });
    KalDatabaseDataKalBase* base = KalBaseServices::getDatabaseData(scene.database());
    ASSERT_NE(base, nullptr);
    double height = 90.0;
    const auto changeStyle = [&] {
        // Each call sets a height not used before, 91, 92 and then 93, so that each one is a real
        // change of the style.
        height += 1.0;
        scene.edit<KalDbWallStyle>(
            style, [&](KalDbWallStyle& record) { ASSERT_EQ(record.setDefaultBaseHeight(height), Hosk::eOk); });
    };
    const auto validated = [&] {
        scene.edit<KalDbWall>(id, [](KalDbWall& wall) { wall.wallImp()->setStyleDataToValidate(false); });
    };

    validated();
    base->setSuspensionState(KalDatabaseDataKalBase::kSuspensionState2);
    changeStyle();
    EXPECT_TRUE(scene.read<KalDbWall>(id)->wallImp()->styleDataToValidate()) << "state 2 holds the hand-off back";
    // Going from state 2 to an ended state 1 lifts the hold, but the waiting mark is cleared by
    // the wall's next close, which the edit below provides.
    base->setSuspensionState(KalDatabaseDataKalBase::kSuspensionState1);
    base->markSuspensionStateEnded();
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) { ASSERT_EQ(wall.setBaseHeight(100.0), Hosk::eOk); });
    EXPECT_FALSE(scene.read<KalDbWall>(id)->wallImp()->styleDataToValidate()) << "an ended state 1 lets it go";

    // Held back, a heard change leaves the mark; with messages suspended too, the change goes unheard.
    base->setSuspensionState(KalDatabaseDataKalBase::kSuspensionState3);
    base->setSuspended(KalDatabaseDataKalBase::kMessages, true);
    changeStyle();
    EXPECT_FALSE(scene.read<KalDbWall>(id)->wallImp()->styleDataToValidate()) << "the style's change went unheard";
    base->setSuspended(KalDatabaseDataKalBase::kMessages, false);
    // The state is the same and only the messages are let through again, so the mark seen now
    // shows that the earlier silence came from their suspension.
    changeStyle();
    EXPECT_TRUE(scene.read<KalDbWall>(id)->wallImp()->styleDataToValidate()) << "heard and held back";
    base->setSuspensionState(KalDatabaseDataKalBase::kNoSuspensionState);
}

TEST(KalWallLifecycle, ADrawOnlyRequestQueuesTheWallWithoutModifyingIt)
{
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbWall>();
    {
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        // Setting the mark works on a wall open for reading and does not count as a modification,
        // and neither does the request to draw it again.
        wall->setOneTimeNoWsmUpdate(true);
        wall->recordForRegen();
        EXPECT_FALSE(wall->isModified());
        EXPECT_TRUE(wall->wallImp()->oneTimeNoWsmUpdate());
    }
    {
        // The mark is still there within the open that set it. After a second open and another
        // request it is gone, so it does not linger on a wall that was never modified.
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        wall->recordForRegen();
        EXPECT_FALSE(wall->wallImp()->oneTimeNoWsmUpdate());
    }
}

TEST(KalWallLifecycle, ChangesOfOwnedRecordsAreChangesOfTheWall)
{
    KalScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbWall>([](KalDbWall& wall) {
        auto radius = std::make_unique<KalWallCleanupRadiusOverride>();
        // The wall takes a reference to a pointer of the base class, and a pointer of the derived
        // class cannot bind to that, so ownership is moved into a base pointer first.
        std::unique_ptr<KalWallStyleOverride> added = std::move(radius);
        ASSERT_EQ(wall.addWallStyleOverride(added), Hosk::eOk);
        auto roof = std::make_unique<KalWallCutLine>(KalWallCutLine::kRoofLine);
        ASSERT_EQ(wall.setRoofLine(roof), Hosk::eOk);
    });
    // A case pairs an edit of a record that the wall owns with the wall parameter under which the
    // change has to be reported. The edits call no setter of the wall itself.
    struct Case {
        const char* what;
        std::function<void(KalDbWall&)> edit;
        KalImpWall::Parameter parameter;
    };
    const Case cases[] = {
        {"an anchor of the roof line",
         [](KalDbWall& wall) {
             ASSERT_EQ(wall.roofLine()->getAnchorAt(0)->set(1.0, KalWallCutLineAnchor::kFromStart, 0.0,
                                                            KalWallCutLineAnchor::kFromTop),
                       Hosk::eOk);
         },
         KalImpWall::kCutLineParam},
        {"a cleanup radius override",
         [](KalDbWall& wall) {
             auto* radius = KalWallCleanupRadiusOverride::cast(wall.getWallStyleOverrideAt(0));
             ASSERT_EQ(radius->setCleanupRadius(3.0), Hosk::eOk);
         },
         KalImpWall::kStyleOverridesParam},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The wall is opened anew for each case and examined while still open for writing, since
        // the changes are read before its close deals with them.
        ZyDbObjectPointer<KalDbWall> wall(scene.current(id), ZyDb::kForWrite);
        c.edit(*wall.object());
        bool found = false;
        // The last record of a container names what changed in the end. It is null for an empty
        // container, and it has to match both the wall's class and the parameter, so a change
        // reported on the owned record alone would not count.
        for (const KalParamContainer& records : wall->parameterChanges()) {
            const KalParamInfo* last = records.last();
            found = found || (last != nullptr && last->is(KalDbWall::desc(), c.parameter));
        }
        EXPECT_TRUE(found);
    }
}

TEST(KalWallLifecycle, MirroringTurnsWhatIsTiedToTheEnds)
{
    KalDbWall wall;
    ASSERT_EQ(wall.set(ZyGePoint3d::kOrigin, ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis), Hosk::eOk);
    auto atStart = std::make_unique<KalWallStyleEndcapOverride>();
    ASSERT_EQ(atStart->setEndcapLocation(KalWallStyleOverride::kStart), Hosk::eOk);
    std::unique_ptr<KalWallStyleOverride> endcap = std::move(atStart);
    ASSERT_EQ(wall.addWallStyleOverride(endcap), Hosk::eOk);
    const ZyGeMatrix3d mirror = ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis));
    // Mirroring swaps the wall's ends, so the point at the origin, once the start, is now the end.
    // The override goes from start to end with it and the endcap stays at the same place on the
    // wall. Left at the start, it would move to (-100, 0, 0).
    ASSERT_EQ(wall.wallImp()->transformBy(mirror), Hosk::eOk);
    const auto* moved = KalWallStyleEndcapOverride::cast(wall.getWallStyleOverrideAt(0));
    EXPECT_EQ(moved->endcapLocation(), KalWallStyleOverride::kEnd);
    EXPECT_TRUE(wall.startPoint().isEqualTo(ZyGePoint3d(-100.0, 0.0, 0.0)));
}
