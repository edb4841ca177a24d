// The anchors of openings in walls: re-hosting on the nearest suitable wall, what keeps an opening on its wall,
// undo, and the wall's list of its openings.
#include "KalOpeningFixture.h"

#include "KalOpening/KalImpAnchorEntToWall.h"
#include "KalWallStyles/KalDbCleanupGroupDef.h"

#include "Objects/KalScaleInfo.h"
#include "Overrides/KalOverride.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbSymbolTable.h"
#include "ZyGePlane.h"

#include <algorithm>

using namespace KalOpeningTest;

namespace {

// Absolute tolerance for coordinates the code works out by placement. Ids, flips and wall lists
// are compared exactly instead.
constexpr double kTight = 1e-9;

// Goes through the opening's anchor, since the anchor holds the id of the host wall. The tests use
// this to see whether an opening changed walls.
ZyDbObjectId curveOf(KalScene& scene, ZyDbObjectId openingId)
{
    return scene.read<KalDbAnchorOpeningBaseToWall>(anchorOf(scene, openingId))->curveId();
}

// The link read from the other end, wall to openings. Tests compare the whole vector, so a stale
// or doubled entry fails as surely as a missing one.
std::vector<ZyDbObjectId> openingsOf(KalScene& scene, ZyDbObjectId wallId)
{
    std::vector<ZyDbObjectId> ids;
    scene.read<KalDbWall>(wallId)->getOpeningsFor(ids, false);
    return ids;
}

// Only sets the location; no wall is named, so any change of host comes from the opening's own
// reaction to the move. The call has to return eOk even where the opening then stays in its old
// wall.
void moveTo(KalScene& scene, ZyDbObjectId openingId, const ZyGePoint3d& point)
{
    scene.edit<KalDbOpening>(openingId,
                             [&](KalDbOpening& opening) { EXPECT_EQ(opening.setLocation(point), Hosk::eOk); });
}

// The layer name is fixed, so call this once per scene. The id is filled in by add, and the layer
// table stays open for write until the function returns.
ZyDbObjectId frozenLayer(KalScene& scene)
{
    ZyDbObjectPointer<ZyDbSymbolTable> layers(scene.database()->layerTableId(), ZyDb::kForWrite);
    auto layer = std::make_unique<ZyDbLayerTableRecord>();
    EXPECT_EQ(layer->setName(L"Hidden walls"), Hosk::eOk);
    layer->setIsFrozen(true);
    ZyDbObjectId id;
    EXPECT_EQ(layers->add(id, layer), Hosk::eOk);
    return id;
}

TEST(KalOpeningAnchor, MovedOntoAWallRunningTheOtherWayItChangesWallsAndTurnsRound)
{
    KalScene scene;
    const ZyDbObjectId first = standardWall(scene);
    // Runs from x = 120 down to x = 0, so its direction is -X. That reversal is what the flips
    // below answer to.
    const ZyDbObjectId second = wall(scene, ZyGePoint3d(120, 100, 0), ZyGePoint3d(0, 100, 0));
    const ZyDbObjectId opening = anchoredOpening(scene, first, 42.0, 0.0);
    EXPECT_EQ(openingsOf(scene, first), std::vector<ZyDbObjectId>{opening});

    // The point lies on the second wall's line, halfway along it, so that wall is at distance
    // zero.
    moveTo(scene, opening, ZyGePoint3d(60, 100, 0));
    EXPECT_EQ(curveOf(scene, opening), second);
    {
        const auto anchor = scene.read<KalDbAnchorOpeningBaseToWall>(anchorOf(scene, opening));
        // Both flips together make a half turn, which cancels the reversed direction of the new
        // wall.
        EXPECT_TRUE(anchor->flipX());
        EXPECT_TRUE(anchor->flipY());
    }
    // Re-hosting has to update both walls' lists: the old one loses the entry and the new one
    // gains it.
    EXPECT_TRUE(openingsOf(scene, first).empty());
    EXPECT_EQ(openingsOf(scene, second), std::vector<ZyDbObjectId>{opening});
    // The opening lies on the second wall, wholly within it.
    const ZyGePoint3d location = scene.read<KalDbOpening>(opening)->location();
    EXPECT_NEAR(location.y, 100.0, kTight);

    // A single undo must bring back the host, both flips and the first wall's list together, so
    // all of them have to belong to the same undo step as the move.
    scene.undo();
    EXPECT_EQ(curveOf(scene, opening), first);
    const auto anchor = scene.read<KalDbAnchorOpeningBaseToWall>(anchorOf(scene, opening));
    EXPECT_FALSE(anchor->flipX());
    EXPECT_FALSE(anchor->flipY());
    EXPECT_EQ(openingsOf(scene, first), std::vector<ZyDbObjectId>{opening});
}

TEST(KalOpeningAnchor, WallsThatCannotTakeTheOpeningAreNeverChosen)
{
    // Each case makes the second wall unsuitable in one way; the opening stays in the first.
    const std::vector<std::function<void(KalScene&, ZyDbObjectId)>> unsuitable = {
        [](KalScene& scene, ZyDbObjectId second) {
            const ZyDbObjectId layer = frozenLayer(scene);
            scene.edit<KalDbWall>(second, [&](KalDbWall& wall) { EXPECT_EQ(wall.setLayer(layer), Hosk::eOk); });
        },
        [](KalScene& scene, ZyDbObjectId second) {
            // Foreign openings are refused by the group, and the opening comes from a wall that
            // was not put in it. The definition has to exist before the wall can refer to it.
            const ZyDbObjectId group = scene.addWith<KalDbCleanupGroupDef>([](KalDbCleanupGroupDef& definition) {
                EXPECT_EQ(definition.setAllowForeignAnchoredObjectsToEnter(false), Hosk::eOk);
            });
            scene.edit<KalDbWall>(second, [&](KalDbWall& wall) {
                EXPECT_EQ(wall.wallImp()->setCleanupGroupDefId(group, true), Hosk::eOk);
            });
        },
        [](KalScene& scene, ZyDbObjectId second) {
            // High above the point: the point's height lies outside its range.
            scene.edit<KalDbWall>(second, [&](KalDbWall& wall) {
                // Start and end keep their x and y and only z rises to 500. In plan the wall still
                // passes through the target point, so height alone rules it out.
                EXPECT_EQ(wall.set(ZyGePoint3d(120, 100, 500), ZyGePoint3d(0, 100, 500), ZyGeVector3d::kZAxis),
                          Hosk::eOk);
            });
        },
    };
    // Each case gets a fresh scene, so one unsuitable wall cannot affect the next case. The index
    // in the failure message tells which case broke: 0 frozen layer, 1 cleanup group, 2 height.
    for (std::size_t index = 0; index < unsuitable.size(); ++index) {
        KalScene scene;
        const ZyDbObjectId first = standardWall(scene);
        const ZyDbObjectId second = wall(scene, ZyGePoint3d(120, 100, 0), ZyGePoint3d(0, 100, 0));
        const ZyDbObjectId opening = anchoredOpening(scene, first, 42.0, 0.0);
        unsuitable[index](scene, second);
        // The same move lands on the second wall in the test above, so staying in the first is due
        // to the change just made. That change must come before the move, because the host is
        // chosen when the location is set.
        moveTo(scene, opening, ZyGePoint3d(60, 100, 0));
        EXPECT_EQ(curveOf(scene, opening), first) << index;
    }
}

TEST(KalOpeningAnchor, AGroupThatAdmitsForeignOpeningsTakesThem)
{
    KalScene scene;
    const ZyDbObjectId first = standardWall(scene);
    const ZyDbObjectId second = wall(scene, ZyGePoint3d(120, 100, 0), ZyGePoint3d(0, 100, 0));
    // The definition is used with its defaults, so this also pins that a new group admits foreign
    // openings unless told otherwise.
    const ZyDbObjectId group = scene.add<KalDbCleanupGroupDef>();
    scene.edit<KalDbWall>(
        second, [&](KalDbWall& wall) { EXPECT_EQ(wall.wallImp()->setCleanupGroupDefId(group, true), Hosk::eOk); });
    const ZyDbObjectId opening = anchoredOpening(scene, first, 42.0, 0.0);
    moveTo(scene, opening, ZyGePoint3d(60, 100, 0));
    EXPECT_EQ(curveOf(scene, opening), second);
}

TEST(KalOpeningAnchor, APointWithinTheWallKeepsItsWallEvenWhenAnotherIsNearer)
{
    KalScene scene;
    const ZyDbObjectId first = standardWall(scene);
    wall(scene, ZyGePoint3d(0, 3.5, 0), ZyGePoint3d(120, 3.5, 0));
    const ZyDbObjectId opening = anchoredOpening(scene, first, 42.0, 0.0);
    // The point is 1.5 from the second wall's line at y = 3.5. With the first wall's line on y = 0
    // it is 2 from that one, yet still inside its thickness, and that outweighs the shorter
    // distance.
    moveTo(scene, opening, ZyGePoint3d(60, 2, 0));
    EXPECT_EQ(curveOf(scene, opening), first);
}

TEST(KalOpeningAnchor, AWallAtRightAnglesTakesTheOpeningWithoutTurningIt)
{
    KalScene scene;
    const ZyDbObjectId first = standardWall(scene);
    // Runs along +Y, at exactly a right angle to a wall along X. This is the border between same
    // and opposite direction, and it must count as not opposite.
    const ZyDbObjectId across = wall(scene, ZyGePoint3d(200, -60, 0), ZyGePoint3d(200, 60, 0));
    const ZyDbObjectId opening = anchoredOpening(scene, first, 42.0, 0.0);
    moveTo(scene, opening, ZyGePoint3d(200, 0, 0));
    EXPECT_EQ(curveOf(scene, opening), across);
    const auto anchor = scene.read<KalDbAnchorOpeningBaseToWall>(anchorOf(scene, opening));
    EXPECT_FALSE(anchor->flipX());
    EXPECT_FALSE(anchor->flipY());
}

TEST(KalOpeningAnchor, OfTwoWallsAtOneDistanceTheFirstInTheDrawingWins)
{
    // Both creation orders are tried, so a search that merely preferred the lower or the higher
    // wall would fail one of them.
    for (const bool upperFirst : {true, false}) {
        KalScene scene;
        const ZyDbObjectId current = standardWall(scene);
        const double firstY = upperFirst ? 60.0 : 40.0;
        const double secondY = upperFirst ? 40.0 : 60.0;
        const ZyDbObjectId firstMade = wall(scene, ZyGePoint3d(0, firstY, 0), ZyGePoint3d(120, firstY, 0));
        wall(scene, ZyGePoint3d(0, secondY, 0), ZyGePoint3d(120, secondY, 0));
        // The point at y = 50 is exactly 10 from the walls at y = 40 and y = 60, so only their
        // order can decide. The search is called directly and needs no opening.
        EXPECT_EQ(KalImpAnchorEntToWall::findNearestWall(ZyGePoint3d(60, 50, 0), scene.database(), ZyDbObjectId::kNull,
                                                         ZyDbObjectId::kNull, current),
                  firstMade)
            << upperFirst;
    }
}

TEST(KalOpeningAnchor, TheSearchFollowsWallsThatMoveAppearAndGo)
{
    KalScene scene;
    const ZyDbObjectId current = standardWall(scene);
    const ZyDbObjectId far = wall(scene, ZyGePoint3d(0, 300, 0), ZyGePoint3d(120, 300, 0));
    // The same point is asked for every time, so a different answer can only come from a change in
    // the walls. Any record the search keeps between calls must follow edits, additions, erasures
    // and undo.
    const auto nearest = [&](const ZyGePoint3d& point) {
        return KalImpAnchorEntToWall::findNearestWall(point, scene.database(), ZyDbObjectId::kNull, ZyDbObjectId::kNull,
                                                      current);
    };
    EXPECT_EQ(nearest(ZyGePoint3d(60, 100, 0)), current);
    // Moves the wall from 200 away to 10 away from the point, near enough to beat the current
    // wall.
    scene.edit<KalDbWall>(far, [](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 110, 0), ZyGePoint3d(120, 110, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
    });
    EXPECT_EQ(nearest(ZyGePoint3d(60, 100, 0)), far);
    // At y = 101 the new wall is 1 away and beats the one at 10.
    const ZyDbObjectId added = wall(scene, ZyGePoint3d(0, 101, 0), ZyGePoint3d(120, 101, 0));
    EXPECT_EQ(nearest(ZyGePoint3d(60, 100, 0)), added);
    scene.edit<KalDbWall>(added, [](KalDbWall& wall) { EXPECT_EQ(wall.erase(), Hosk::eOk); });
    EXPECT_EQ(nearest(ZyGePoint3d(60, 100, 0)), far);
    // Takes back just the erasure, so the wall at distance 1 is found again.
    scene.undo();
    EXPECT_EQ(nearest(ZyGePoint3d(60, 100, 0)), added);
}

TEST(KalOpeningAnchor, UndoingAChangeOfTheAnchorPlacesTheOpeningBack)
{
    KalScene scene;
    const ZyDbObjectId first = standardWall(scene);
    const ZyDbObjectId opening = anchoredOpening(scene, first, 42.0, 0.0);
    // Only the anchor is edited, never the opening. The opening must follow by itself, both here
    // and when the undo restores the distance from 10 to 42.
    scene.edit<KalDbAnchorOpeningBaseToWall>(
        anchorOf(scene, opening), [](KalDbAnchorOpeningBaseToWall& anchor) { anchor.anchorX().setDistance(10.0); });
    EXPECT_NEAR(scene.read<KalDbOpening>(opening)->location().x, 10.0, kTight);
    scene.undo();
    EXPECT_NEAR(scene.read<KalDbOpening>(opening)->location().x, 42.0, kTight);
}

TEST(KalOpeningAnchor, EndcapStyleIdIsStoredAndChangedOnce)
{
    KalScene scene;
    const ZyDbObjectId first = standardWall(scene);
    const ZyDbObjectId opening = anchoredOpening(scene, first, 42.0, 0.0);
    const ZyDbObjectId anchorId = anchorOf(scene, opening);
    // Any id is taken; here one of an object that is no endcap style.
    scene.edit<KalDbAnchorOpeningBaseToWall>(anchorId, [&](KalDbAnchorOpeningBaseToWall& anchor) {
        EXPECT_EQ(anchor.setOpeningEndcapStyleId(first), Hosk::eOk);
        // Setting the id it already has must also succeed.
        EXPECT_EQ(anchor.setOpeningEndcapStyleId(first), Hosk::eOk);
    });
    scene.saveAndReopen();
    // The id was taken before the drawing was reopened, so the expected value goes through
    // scene.current.
    EXPECT_EQ(scene.read<KalDbAnchorOpeningBaseToWall>(anchorId)->openingEndcapStyleId(), scene.current(first));
    EXPECT_EQ(scene.read<KalDbAnchorOpeningBaseToWall>(anchorId)->startingEndcapStyle(), ZyDbObjectId::kNull);
    scene.edit<KalDbAnchorOpeningBaseToWall>(anchorId, [](KalDbAnchorOpeningBaseToWall& anchor) {
        // An audit that does not fix: it counts one error, because the id points to a wall, and
        // leaves the id in place.
        ZyDbAuditInfo report(false);
        EXPECT_EQ(anchor.anchorImp()->audit(&report), Hosk::eWrongClass);
        EXPECT_EQ(report.numErrors(), 1);
        EXPECT_EQ(anchor.openingEndcapStyleId().isNull(), false);
        ZyDbAuditInfo fixing(true);
        // The result is left unchecked on purpose; the fix count and the cleared id show what the
        // audit did.
        static_cast<void>(anchor.anchorImp()->audit(&fixing));
        EXPECT_EQ(fixing.numFixes(), 1);
        EXPECT_TRUE(anchor.openingEndcapStyleId().isNull());
    });
}

} // namespace

namespace {

TEST(KalOpeningAnchor, MirroredAloneItMovesToTheWallNearestItsImageAndKeepsItsFacing)
{
    KalScene scene;
    const ZyDbObjectId first = standardWall(scene);
    const ZyDbObjectId second = wall(scene, ZyGePoint3d(120, 100, 0), ZyGePoint3d(0, 100, 0));
    const ZyDbObjectId opening = anchoredOpening(scene, first, 42.0, 0.0);
    // Mirrors across the plane y = 50, so y becomes 100 - y: an opening at y = 0 lands at y = 100,
    // on the second wall's line, with x unchanged.
    const ZyGeMatrix3d mirror = ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d(0, 50, 0), ZyGeVector3d::kYAxis));
    scene.edit<KalDbOpening>(opening, [&](KalDbOpening& edited) { EXPECT_EQ(edited.transformBy(mirror), Hosk::eOk); });
    EXPECT_EQ(curveOf(scene, opening), second);
    const auto anchor = scene.read<KalDbAnchorOpeningBaseToWall>(anchorOf(scene, opening));
    // The second wall runs the other way: the opening turns along it and keeps the side it faced after the
    // mirror, the side towards the first wall.
    EXPECT_TRUE(anchor->flipX());
    // A plain move to this wall sets both flips. Here the mirror has already reversed the facing,
    // which cancels the second wall's reversed side.
    EXPECT_FALSE(anchor->flipY());
    EXPECT_NEAR(scene.read<KalDbOpening>(opening)->location().y, 100.0, 1e-9);
}

TEST(KalOpeningAnchor, ScalingTakesTheSizesByTheAbsoluteFactors)
{
    // Lives outside any drawing and has no anchor, so scaling acts on the opening alone.
    KalDbOpening opening;
    ASSERT_EQ(opening.setShapeType(KalOpenShape::kArched), Hosk::eOk);
    ASSERT_EQ(opening.setRise(4.0), Hosk::eOk);
    KalScaleInfo scale(ZyGeMatrix3d::kIdentity);
    ZyGeMatrix3d stretch = ZyGeMatrix3d::kIdentity;
    // Factors are -2 in x, 1 in y and 3 in z. The negative one shows whether a size would wrongly
    // come out below zero.
    stretch(0, 0) = -2.0;
    stretch(2, 2) = 3.0;
    // Where the schedule data shows follows the signed factors.
    auto dataLocation = std::make_unique<KalOverrideScheduleDataLocation>();
    ASSERT_EQ(dataLocation->setLocation(ZyGePoint3d(5, 6, 7)), Hosk::eOk);
    std::unique_ptr<KalOverride> added = std::move(dataLocation);
    ASSERT_EQ(opening.appendOverride(added), Hosk::eOk);
    ASSERT_EQ(opening.scaleBy(KalScaleInfo(stretch)), Hosk::eOk);
    KalOverrideScheduleDataLocation* moved = nullptr;
    ASSERT_EQ(KalOverrideScheduleDataLocation::getDataLocationOverride(&opening, moved), Hosk::eOk);
    // Must stop the test on failure, since the pointer is dereferenced next.
    ASSERT_NE(moved, nullptr);
    // (5 * -2, 6 * 1, 7 * 3) gives (-10, 6, 21).
    EXPECT_TRUE(moved->location().isEqualTo(ZyGePoint3d(-10, 6, 21)));
    // Width takes the x factor as 2, while height and rise take the z factor 3: the rise of 4
    // becomes 12. Width and height start from the opening's defaults, 36 and 48, so changing those
    // defaults breaks these numbers.
    EXPECT_EQ(opening.width(), 72.0);
    EXPECT_EQ(opening.height(), 144.0);
    EXPECT_EQ(opening.rise(), 12.0);
}

} // namespace
