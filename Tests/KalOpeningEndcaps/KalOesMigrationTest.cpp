// The migration of older drawings' endcap pairs into opening endcap styles on their wall styles and anchors.
#include "../KalOpening/KalOpeningFixture.h"

#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOesMigration.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"

#include <algorithm>

using namespace KalOpeningTest;

namespace {

// The ids a test needs to hand over old pairs and to check the result: three endcap styles to form
// pairs from, the wall style, and its anchors in the order they were made.
struct LegacyDrawing {
    ZyDbObjectId a;
    ZyDbObjectId b;
    ZyDbObjectId c;
    ZyDbObjectId style;
    std::vector<ZyDbObjectId> anchors;
};

// A wall style that held (A, A), and the anchors of three openings in a wall of it, to be given pairs.
LegacyDrawing legacyDrawing(KalScene& scene)
{
    LegacyDrawing drawing;
    drawing.a = scene.add<KalDbEndcapStyle>();
    drawing.b = scene.add<KalDbEndcapStyle>();
    drawing.c = scene.add<KalDbEndcapStyle>();
    drawing.style = scene.add<KalDbWallStyle>();
    const ZyDbObjectId wallId = standardWall(scene);
    // The wall gets the new style before the openings are made, so all three anchors stand in a
    // wall whose style can supply a missing side.
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) { EXPECT_EQ(wall.setStyleId(drawing.style), Hosk::eOk); });
    for (const double along : {10.0, 50.0, 90.0}) {
        drawing.anchors.push_back(anchorOf(scene, anchoredOpening(scene, wallId, along, 0.0, 10.0, 20.0)));
    }
    return drawing;
}

// The id is null as long as the anchor has not been given a style, which is how a test sees that
// an owner was left out.
ZyDbObjectId styleOf(KalScene& scene, ZyDbObjectId anchor)
{
    return scene.read<KalDbAnchorOpeningBaseToWall>(anchor)->openingEndcapStyleId();
}

std::pair<ZyDbObjectId, ZyDbObjectId> jambsOf(KalScene& scene, ZyDbObjectId style)
{
    auto opened = scene.read<KalDbOpeningEndcapStyle>(style);
    return {opened->startingEndcapId(), opened->endingEndcapId()};
}

} // namespace

TEST(KalOesMigration, EveryDistinctPairBecomesOneStyleOnAllItsOwners)
{
    KalScene scene;
    const LegacyDrawing drawing = legacyDrawing(scene);
    // The value belongs to the shared cache, and postProcess removes that cache, so this reference
    // must not be used after it.
    KalOesMigrationValue& value = KalOesMigrationCache::instance().pmfValue(scene.database());
    value.insert(*scene.read<KalDbWallStyle>(drawing.style).object(), drawing.a, drawing.a);
    value.insert(*scene.read<KalDbAnchorOpeningBaseToWall>(drawing.anchors[0]).object(), drawing.b, drawing.c);
    value.insert(*scene.read<KalDbAnchorOpeningBaseToWall>(drawing.anchors[1]).object(), drawing.b, drawing.c);
    // The start side is missing. It is filled from the wall style's pair (A, A), so this anchor
    // ends with (A, C).
    value.insert(*scene.read<KalDbAnchorOpeningBaseToWall>(drawing.anchors[2]).object(), ZyDbObjectId(), drawing.c);
    // A second pair for the same wall style with both sides null must not wipe out the first, and
    // (A, A) is still expected below.
    value.insert(*scene.read<KalDbWallStyle>(drawing.style).object(), ZyDbObjectId(), ZyDbObjectId());
    const std::size_t steps = scene.database()->numUndoSteps();

    KalOesMigrationCache::postProcess(scene.database(), false);
    EXPECT_FALSE(KalOesMigrationCache::exists());
    // The migration changes the drawing but leaves the number of undo steps as it was.
    EXPECT_EQ(scene.database()->numUndoSteps(), steps);

    const ZyDbObjectId shared = styleOf(scene, drawing.anchors[0]);
    // Two anchors with the equal pair (B, C) get the same style id and not two styles alike.
    EXPECT_EQ(styleOf(scene, drawing.anchors[1]), shared);
    EXPECT_EQ(jambsOf(scene, shared), std::pair(drawing.b, drawing.c));
    EXPECT_EQ(jambsOf(scene, styleOf(scene, drawing.anchors[2])), std::pair(drawing.a, drawing.c));
    auto style = scene.read<KalDbWallStyle>(drawing.style);
    const ZyDbObjectId defaults = style->defaultDoorOpeningEndcapStyle();
    EXPECT_EQ(jambsOf(scene, defaults), std::pair(drawing.a, drawing.a));
    // The wall style had one pair for all kinds of openings, so its four defaults all point to the
    // one style made from (A, A).
    for (const ZyDbObjectId& id : {style->defaultOpeningOpeningEndcapStyle(), style->defaultWindowOpeningEndcapStyle(),
                                   style->defaultWinAssemblyOpeningEndcapStyle()}) {
        EXPECT_EQ(id, defaults);
    }
}

TEST(KalOesMigration, AnOwnerThatCannotBeCompletedHoldsUpOnlyItself)
{
    KalScene scene;
    const LegacyDrawing drawing = legacyDrawing(scene);
    // The cache is shared by the whole process, so pairs left by another test are cleared first.
    KalOesMigrationCache::deleteInstance();
    KalOesMigrationValue& value = KalOesMigrationCache::instance().pmfValue(scene.database());
    // The wall style handed over nothing, so the anchor with a side missing cannot be completed.
    value.insert(*scene.read<KalDbAnchorOpeningBaseToWall>(drawing.anchors[0]).object(), ZyDbObjectId(), drawing.c);
    value.insert(*scene.read<KalDbAnchorOpeningBaseToWall>(drawing.anchors[1]).object(), drawing.b, drawing.c);
    // The failure is reported only as the result. The run still goes on to the other owners, so
    // the second anchor has its style although the first one failed.
    EXPECT_EQ(value.migrate(scene.database()), Hosk::eKeyNotFound);
    EXPECT_EQ(jambsOf(scene, styleOf(scene, drawing.anchors[1])), std::pair(drawing.b, drawing.c));
    EXPECT_TRUE(styleOf(scene, drawing.anchors[0]).isNull());
    // The pair that could not be completed stays in the value, and the next run meets it again.
    EXPECT_FALSE(value.empty());
    // A second run makes nothing twice.
    const ZyDbObjectId made = styleOf(scene, drawing.anchors[1]);
    EXPECT_EQ(value.migrate(scene.database()), Hosk::eKeyNotFound);
    // The same id after another run shows that a finished owner is not given a second style.
    EXPECT_EQ(styleOf(scene, drawing.anchors[1]), made);
    KalOesMigrationCache::deleteInstance();
}

TEST(KalOesMigration, AReferenceDrawingKeepsItsPairsAndAnswersGhostStyles)
{
    KalScene scene;
    const LegacyDrawing drawing = legacyDrawing(scene);
    KalOesMigrationCache::deleteInstance();
    KalOesMigrationValue& value = KalOesMigrationCache::instance().pmfValue(scene.database());
    value.insert(*scene.read<KalDbWallStyle>(drawing.style).object(), drawing.a, drawing.a);
    value.insert(*scene.read<KalDbAnchorOpeningBaseToWall>(drawing.anchors[0]).object(), drawing.b, drawing.c);
    auto style = scene.read<KalDbWallStyle>(drawing.style);
    auto anchor = scene.read<KalDbAnchorOpeningBaseToWall>(drawing.anchors[0]);
    // The drawing is not a reference yet, so its pairs are left to the migration and no ghost is
    // made.
    EXPECT_EQ(KalOesMigrationCache::instance().ghostStyle(*style.object(), anchor.object()), nullptr);

    // Seen as a reference drawing, the anchor's own pair comes first in pair order only when it sorts first.
    scene.database()->setXrefBlockId(ZyDbObjectId::makeStandIn(1));
    const std::unique_ptr<KalDbOpeningEndcapStyle> ghost =
        KalOesMigrationCache::instance().ghostStyle(*style.object(), anchor.object());
    ASSERT_NE(ghost, nullptr);
    // The expected pair is worked out from the ids, because their order is not fixed by the test.
    // If A sorts before B, the wall style's (A, A) wins over the anchor's (B, C).
    const auto expected = std::min(std::pair(drawing.a, drawing.a), std::pair(drawing.b, drawing.c));
    EXPECT_EQ(std::pair(ghost->startingEndcapId(), ghost->endingEndcapId()), expected);
    // An old pair knows only the two jambs, so the sill takes the drawing's standard endcap.
    EXPECT_EQ(ghost->sillEndcapId(), KalDictEndcapStyle::getStandardEndcapStyle(scene.database()));
    // The ghost is held by the caller and is not part of the drawing, so it has no id by which
    // other objects could refer to it.
    EXPECT_TRUE(ghost->objectId().isNull());
    // Turns the drawing back into an ordinary one before the scene ends.
    scene.database()->setXrefBlockId(ZyDbObjectId());
    KalOesMigrationCache::deleteInstance();
}
