// The module's reactor on a drawing: one per drawing, and what a change of an object sets off through it.
#include "../KalWindowCorner/KalCornerWindowScene.h"

#include "App/QuintorDatabaseReactor.h"
#include "KalServices/KalDatabaseDataQuintor.h"

#include "ZyDbHostApplicationServices.h"

namespace {

// The working drawing for the scope: the invalid corner windows are those of the working drawing's packet.
class Working {
public:
    explicit Working(ZyDbDatabase* database) { zydbHostApplicationServices()->setWorkingDatabase(database); }
    ~Working() { zydbHostApplicationServices()->setWorkingDatabase(nullptr); }
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;
};

struct WindowScene : KalCornerWindowScene {
    ZyDbObjectId host = wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    ZyDbObjectId listed = window(host, 20.0, kSill);
    ZyDbObjectId kept = window(host, 70.0, kSill);
};

} // namespace

TEST(QuintorDatabaseReactor, EachDrawingGetsItsOwnReactorOnItsPacket)
{
    WindowScene first;
    WindowScene second;
    const KalDatabaseDataQuintor* firstData = KalDatabaseDataQuintor::instance(first.database());
    const KalDatabaseDataQuintor* secondData = KalDatabaseDataQuintor::instance(second.database());
    ASSERT_NE(firstData, nullptr);
    ASSERT_NE(secondData, nullptr);
    ASSERT_NE(firstData->databaseReactor(), nullptr);
    EXPECT_EQ(firstData->databaseReactor()->database(), first.database());
    EXPECT_EQ(secondData->databaseReactor()->database(), second.database());
    EXPECT_NE(firstData->databaseReactor(), secondData->databaseReactor());
}

TEST(QuintorDatabaseReactor, AChangedWindowListedAsAnInvalidCornerWindowIsErasedOthersStay)
{
    WindowScene scene;
    const Working working(scene.database());
    KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(scene.database());
    ASSERT_NE(data, nullptr);
    data->recordInvalidCornerWindowForCleanupUpdate(scene.listed);

    // Listing alone changes nothing; the next change of the window does.
    EXPECT_FALSE(scene.scene().read<KalDbWindow>(scene.listed)->isErased());
    for (const ZyDbObjectId id : {scene.listed, scene.kept}) {
        scene.scene().edit<KalDbWindow>(id, [](KalDbWindow& made) { EXPECT_EQ(made.setWidth(30.0), Hosk::eOk); });
    }
    EXPECT_TRUE(scene.scene().read<KalDbWindow>(scene.listed)->isErased());
    EXPECT_FALSE(data->isInvalidCornerWindow(scene.listed));
    EXPECT_FALSE(scene.scene().read<KalDbWindow>(scene.kept)->isErased());
    EXPECT_NEAR(scene.scene().read<KalDbWindow>(scene.kept)->width(), 30.0, 1e-9);
}
