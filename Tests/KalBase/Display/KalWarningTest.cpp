// Warnings: equal ones merge however often the entity is drawn, their signs show only where editor symbols
// do, and drawing neither makes an undo step nor queues a redraw.
#include "KalDisplayTestObjects.h"
#include "KalScene.h"

#include "Display/KalStreamExtent.h"
#include "Display/KalStreamZyGi.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbRegenQueue.h"

#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"

#include <gtest/gtest.h>

namespace {

TEST(KalWarnings, ThreeDrawsLeaveOneWarningWhoseSignWidensNoExtents)
{
    KalScene scene;
    const ZyDbObjectId faulty = scene.add<KalDbTestFaultyRep>();
    ZyDbObjectId wallId;
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(scene.database()->modelSpaceId(), ZyDb::kForWrite);
        std::unique_ptr<ZyDbEntity> wall =
            std::make_unique<KalDbTestFaultyWall>(ZyGePoint3d(0, 0, 0), ZyGeVector3d(120, 6, 120));
        ASSERT_EQ(space->appendObject(wallId, wall), Hosk::eOk);
    }
    const bool hadUndo = scene.database()->hasUndo();
    ZyDbObjectPointer<KalDbTestFaultyWall> wall(wallId, ZyDb::kForRead);
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, scene.database()->currentViewport());
    for (int draw = 0; draw < 3; ++draw) {
        KalStreamZyGi stream(context, scene.database());
        stream.pushViewSet(std::vector<ZyDbObjectId>{faulty});
        stream.stream(wall.object(), true);
    }
    EXPECT_EQ(wall->warnings().size(), 1u);
    // Each draw gave the footprint's four sides and the sign's five lines.
    EXPECT_EQ(sink.size(), 3u * (4u + 5u));

    KalStreamExtent extents(scene.database());
    extents.pushViewSet(std::vector<ZyDbObjectId>{faulty});
    extents.stream(wall.object(), true);
    EXPECT_EQ(extents.minPoint(), ZyGePoint3d(0, 0, 0));
    EXPECT_EQ(extents.maxPoint(), ZyGePoint3d(120, 6, 0));

    EXPECT_EQ(scene.database()->hasUndo(), hadUndo);
    EXPECT_TRUE(ZyDbRegenQueue::queued(scene.database()).empty());
    wall->clearWarnings();
    EXPECT_TRUE(wall->warnings().empty());
}

} // namespace
