// How corner windows live with their walls: samples outside any wall, the frame widths at the corner, the
// corner windows a wall lists, placement during commands, regeneration and removal, and the copy check of the
// wall system.
#include "KalCornerWindowScene.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWallSystem/KalWallCleanupReactorUpdateCornerWindowOnWall.h"
#include "KalWallUtils/KalWallUtils.h"
#include "KalWindow/KalWindowUtils.h"

#include "App/KalAppEditorServices.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyGeCircArc3d.h"

#include <algorithm>
#include <numbers>

namespace {

// Walls (0, 0)-(100, 0) and (100, 0)-(100, 100) with a corner window placed on their corner.
struct LScene : KalCornerWindowScene {
    // The base scene is built before these initialisers run, so wallOf is usable here. The two
    // walls share the end (100, 0), which is the corner the window turns.
    ZyDbObjectId first = wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    ZyDbObjectId second = wallOf(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 100, 0));

    // The window is created on the first wall and then regenerated, which puts it on the corner.
    // Windows made with cornerWindow alone stay where they were put, and some tests below rely on
    // that difference.
    ZyDbObjectId placedCornerWindow()
    {
        const ZyDbObjectId id = cornerWindow(first, 60.0, 20.0, false);
        scene().edit<KalDbWindow>(id, [](KalDbWindow& made) { EXPECT_TRUE(made.regenerateCornerWindow()); });
        return id;
    }
    // Makes the wall an arc between its ends through the point.
    void bend(ZyDbObjectId wallId, const ZyGePoint3d& through)
    {
        // The arc keeps the wall's present ends and only replaces the line between them, so joints
        // with neighbouring walls stay in place. The three points must not lie in one line, or
        // they define no arc.
        scene().edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
            const ZyGeCircArc3d arc(wall.startPoint(), through, wall.endPoint());
            EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
        });
    }
    // True only for exactly one occurrence: an id that is listed twice fails just as a missing one
    // does.
    bool has(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId id) const
    {
        return std::count(ids.begin(), ids.end(), id) == 1;
    }
};

// The working drawing for the scope.
class Working {
public:
    // The working database is process-wide. The destructor sets it to null instead of restoring an
    // earlier one, so two of these must not be nested.
    explicit Working(ZyDbDatabase* database) { zydbHostApplicationServices()->setWorkingDatabase(database); }
    ~Working() { zydbHostApplicationServices()->setWorkingDatabase(nullptr); }
    // A copy's destructor would clear the working database while the first object is still in use.
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;
};

} // namespace

TEST(KalCornerWindowLife, ASampleTakesLegsHeightAndWallWidthsOfTheDrawingsUnits)
{
    struct Case {
        bool metric;
        double leg;
        double height;
        double wallWidth;
        double halfFrameDepth;
    };
    // Each case carries its expected sizes in drawing units. Half the frame depth is the extension
    // of one leg, so the widths checked below are 2 x (36 + 2.5) = 77 and 2 x (900 + 60) = 1920.
    for (const Case& check : {Case{false, 36.0, 48.0, 6.0, 2.5}, Case{true, 900.0, 1200.0, 150.0, 60.0}}) {
        SCOPED_TRACE(check.metric ? "metric" : "imperial");
        KalScene scene;
        // The units are set before the window is added, because the callback that turns it into a
        // sample takes its sizes from them. The imperial case runs on the scene's own defaults.
        if (check.metric) {
            scene.database()->setMeasurement(ZyDb::kMetric);
            scene.database()->setInsunits(ZyDb::kUnitsMillimeters);
        }
        const ZyDbObjectId id = scene.addWith<KalDbWindow>([&](KalDbWindow& window) {
            EXPECT_EQ(window.subSetDatabaseDefaults(scene.database()), Hosk::eOk);
            window.setToCornerWindowSample(true);
        });
        const auto window = scene.read<KalDbWindow>(id);
        double leg1 = 0.0;
        double leg2 = 0.0;
        // The leg widths come back as given, without the corner extension; only width() includes
        // it.
        window->getCornerWindowLegWidths(leg1, leg2);
        EXPECT_EQ(leg1, check.leg);
        EXPECT_EQ(leg2, check.leg);
        EXPECT_TRUE(window->getCornerWindowFlag());
        EXPECT_EQ(window->height(), check.height);
        // The legs grow by the corner extension of walls as deep as the frame.
        EXPECT_NEAR(window->width(), 2.0 * (check.leg + check.halfFrameDepth), 1e-9);
        double wall1 = 0.0;
        double wall2 = 0.0;
        window->getSampleWallWidthsForCornerWindow(wall1, wall2);
        EXPECT_EQ(wall1, check.wallWidth);
        EXPECT_EQ(wall2, check.wallWidth);
        const KalWindowWallCornerInfo* info = nullptr;
        ASSERT_TRUE(window->isCornerWindow(info));
        // The corner lies one frame width beyond the extended leg: 38.5 plus the frame width in
        // the imperial case, 960 plus the frame width in the metric one.
        EXPECT_NEAR(info->cornerPoint.x, check.leg + check.halfFrameDepth + window->frameWidth(), 1e-9);
        EXPECT_NEAR(info->cornerAngle, std::numbers::pi / 2.0, 1e-12);
    }
}

TEST(KalCornerWindowLife, TheOutsideCornerFrameIsTheCornerFrameWithTheExtensionOnEitherSide)
{
    LScene scene;
    const ZyDbObjectId window = scene.placedCornerWindow();
    // This window turns no corner but shares the style edited below, which is why changing that
    // style alters its answer too.
    const ZyDbObjectId plain = scene.window(scene.first, 10.0, 24.0);
    const ZyDbObjectId style = scene.scene().read<KalDbWindow>(window)->styleId();
    scene.scene().edit<KalDbWindowStyle>(style, [](KalDbWindowStyle& made) {
        // Butt glazing has to be off for the corner frame width to count; with it on, both widths
        // come out as zero, as the end of the test shows.
        EXPECT_EQ(made.setButtGlazingAtCorner(false), Hosk::eOk);
        EXPECT_EQ(made.setCornerFrameWidth(1.5), Hosk::eOk);
    });
    double current = 0.0;
    double connected = 0.0;
    // Each side is the corner frame plus the extension twice: 1.5 + 2.5 + 2.5 = 6.5.
    ASSERT_TRUE(scene.scene().read<KalDbWindow>(window)->getOutsideCornerFrameWidth(current, connected));
    // The frame is 5 deep: it runs 2.5 past the corner on either wall.
    EXPECT_NEAR(current, 6.5, 1e-9);
    EXPECT_NEAR(connected, 6.5, 1e-9);
    EXPECT_FALSE(scene.scene().read<KalDbWindow>(plain)->getOutsideCornerFrameWidth(current, connected));

    scene.scene().edit<KalDbWindowStyle>(
        style, [](KalDbWindowStyle& made) { EXPECT_EQ(made.setButtGlazingAtCorner(true), Hosk::eOk); });
    // The same call failed for this window a moment ago. With butt glazing on it succeeds with
    // zero widths, even for a window that is not at a corner.
    ASSERT_TRUE(scene.scene().read<KalDbWindow>(plain)->getOutsideCornerFrameWidth(current, connected));
    EXPECT_EQ(current, 0.0);
    EXPECT_EQ(connected, 0.0);
}

TEST(KalCornerWindowLife, EachWallListsTheCornerWindowsThatTurnOntoIt)
{
    LScene scene;
    const ZyDbObjectId window = scene.placedCornerWindow();
    // This one is a corner window by its flag only: it sits within the first wall and is never
    // regenerated, so it reaches no other wall.
    const ZyDbObjectId flagged = scene.cornerWindow(scene.first, 10.0, 20.0, false);
    auto first = scene.scene().read<KalDbWall>(scene.first);
    auto second = scene.scene().read<KalDbWall>(scene.second);

    std::vector<ZyDbObjectId> openings;
    second->getOpeningsFor(openings, true);
    // Comparing the whole list also proves that the merely flagged window is absent from the
    // second wall.
    EXPECT_EQ(openings, std::vector<ZyDbObjectId>{window});
    // Asked again with the window listed, it is not added twice.
    KalWallUtils::getConnectedCornerWindows(second.object(), openings);
    EXPECT_EQ(openings.size(), 1u);

    std::vector<ZyDbObjectId> own;
    first->getOpeningsFor(own, true);
    EXPECT_TRUE(scene.has(own, window));
    // The list starts with the window already in it. Unlike getConnectedCornerWindows, this lookup
    // appends without looking for duplicates, so the count becomes 2. Callers that need unique ids
    // must start from a list without them.
    std::vector<ZyDbObjectId> anchored{window};
    EXPECT_TRUE(KalWallUtils::getAnchoredCornerWindows(first.object(), anchored));
    EXPECT_EQ(std::count(anchored.begin(), anchored.end(), window), 2);
    EXPECT_FALSE(scene.has(anchored, flagged));
    std::vector<ZyDbObjectId> withFlag;
    // This lookup goes by the flag alone, so it finds both windows, including the one that turns
    // no corner.
    EXPECT_TRUE(KalWallUtils::getWindowsWithCornerWindowFlag(first.object(), withFlag));
    EXPECT_TRUE(scene.has(withFlag, window));
    EXPECT_TRUE(scene.has(withFlag, flagged));
    EXPECT_FALSE(KalWallUtils::getWindowsWithCornerWindowFlag(nullptr, withFlag));
}

TEST(KalCornerWindowLife, TheCornerTypesOfAWallsEnds)
{
    LScene scene;
    // This wall ends where the first one starts, and bending it gives the first wall a curved
    // neighbour at its start and a straight one at its end.
    const ZyDbObjectId before = scene.wallOf(ZyGePoint3d(0, 100, 0), ZyGePoint3d(0, 0, 0));
    scene.bend(before, ZyGePoint3d(-20, 50, 0));
    auto first = scene.scene().read<KalDbWall>(scene.first);
    KalWallUtils::CornerType start = KalWallUtils::kNoCorner;
    KalWallUtils::CornerType end = KalWallUtils::kNoCorner;
    // The two ends differ, and the returned type is that of the straight one; the curved end shows
    // only in the start argument.
    EXPECT_EQ(KalWallUtils::getValidWallCorner(first.object(), start, end), KalWallUtils::kStraightWallCorner);
    EXPECT_EQ(start, KalWallUtils::kArcWallCorner);
    EXPECT_EQ(end, KalWallUtils::kStraightWallCorner);

    const auto atEnd = KalWallUtils::getWallCornerInfoWcs(first.object(), false);
    ASSERT_NE(atEnd, nullptr);
    EXPECT_NEAR(atEnd->cornerPoint.x, 100.0, 1e-9);
    // The angle runs counter-clockwise from the direction leaving the corner along this wall to
    // the one leaving along the connected wall. Here that is from -X (180 degrees) round to +Y
    // (450 degrees), so 270 degrees.
    EXPECT_NEAR(atEnd->cornerAngle, 3.0 * std::numbers::pi / 2.0, 1e-9);
    EXPECT_EQ(atEnd->connectedWallId, scene.second);
    // A straight wall meeting a curved one makes no corner.
    EXPECT_EQ(KalWallUtils::getWallCornerInfoWcs(first.object(), true), nullptr);
}

TEST(KalCornerWindowLife, WallsInOneLineMeetAtTheirJoint)
{
    KalCornerWindowScene scene;
    const ZyDbObjectId first = scene.wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    const ZyDbObjectId next = scene.wallOf(ZyGePoint3d(100, 0, 0), ZyGePoint3d(150, 0, 0));
    const auto a = scene.scene().read<KalDbWall>(first);
    const auto b = scene.scene().read<KalDbWall>(next);
    ZyGePoint3d point;
    // Centre lines that lie in one line have no single crossing point, so the joint has to come
    // from the end the walls share, (100, 0).
    ASSERT_TRUE(KalWallUtils::getConnectedWallCenterCurveJointPoint(a.object(), b.object(), false, point));
    EXPECT_NEAR(point.x, 100.0, 1e-9);
    EXPECT_NEAR(point.y, 0.0, 1e-9);
}

TEST(KalCornerWindowLife, OnlyACopyOrAMovePutsTheCornerAtTheNearerWallEnd)
{
    LScene scene;
    const ZyDbObjectId windowId = scene.placedCornerWindow();
    KalAppEditorServices& editor = KalAppEditorServices::instance();
    ZyGePoint3d location(10, 0, 24);
    scene.scene().edit<KalDbWindow>(windowId, [&](KalDbWindow& window) {
        // No command is running here, so the call is refused and leaves both the location and the
        // corner's end untouched.
        EXPECT_FALSE(KalWindowUtils::updateCornerWindowAfterRelocation(&window, scene.first, location));
        EXPECT_FALSE(window.isCornerAtWallStart());
    });
    EXPECT_EQ(location.x, 10.0);
    ASSERT_EQ(
        editor.runCommand(
            L"Move", {windowId}, scene.database(),
            [&] {
                // The window is opened inside the command callback, so both relocations below
                // happen while the move is running.
                ZyDbObjectPointer<KalDbWindow> window(windowId, ZyDb::kForWrite);
                // Nearer the start, where no wall joins: the corner goes there, and no place is found for it.
                EXPECT_FALSE(KalWindowUtils::updateCornerWindowAfterRelocation(window.object(), scene.first, location));
                // The end is switched even though the call returned false, so a failed relocation
                // does not mean an unchanged window.
                EXPECT_TRUE(window->isCornerAtWallStart());
                // At 90 the location is 10 from the wall's end and 90 from its start, so the
                // corner switches back to the end, where the second wall joins.
                ZyGePoint3d nearEnd(90, 0, 24);
                EXPECT_TRUE(KalWindowUtils::updateCornerWindowAfterRelocation(window.object(), scene.first, nearEnd));
                EXPECT_FALSE(window->isCornerAtWallStart());
                // The location is an in-out argument: 90 is replaced by 79, which is 21 short of
                // the corner, half the 42 width that such a window has after regeneration.
                EXPECT_NEAR(nearEnd.x, 79.0, 1e-9);
                return Hosk::eOk;
            }),
        Hosk::eOk);
}

TEST(KalCornerWindowLife, RegenerationRemovesTheCornerWindowsThatCannotTurnTheirCorner)
{
    LScene scene;
    const ZyDbObjectId kept = scene.placedCornerWindow();
    const ZyDbObjectId later = scene.wallOf(ZyGePoint3d(0, -100, 0), ZyGePoint3d(0, 0, 0));
    const ZyDbObjectId lost = scene.cornerWindow(scene.first, -10.0, 20.0, true);
    // The wall before the first bends, so the corner at the first wall's start turns onto a curved wall.
    scene.bend(later, ZyGePoint3d(-20, -50, 0));
    scene.database()->beginUndoStep();
    // The same wall is passed twice on purpose of the check: the window that stays must still have
    // its width of 42 afterwards, so a repeated id must not extend it again.
    KalWindowUtils::regenCornerWindows({scene.first, scene.first});
    scene.database()->endUndoStep();
    EXPECT_FALSE(scene.scene().read<KalDbWindow>(kept)->isErased());
    EXPECT_NEAR(scene.scene().read<KalDbWindow>(kept)->width(), 42.0, 1e-9);
    EXPECT_TRUE(scene.scene().read<KalDbWindow>(lost)->isErased());
}

TEST(KalCornerWindowLife, AWindowListedAsAnInvalidCornerWindowGoesAtItsNextChange)
{
    LScene scene;
    const ZyDbObjectId window = scene.placedCornerWindow();
    // Declared after the scene, so it is destroyed first and the working database is cleared
    // before the scene goes away.
    const Working working(scene.database());
    KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(scene.database());
    ASSERT_NE(data, nullptr);
    // The first cleanup runs while the window is unlisted and must leave it alone; the identical
    // call after the listing erases it. The list alone decides.
    scene.scene().edit<KalDbWindow>(window,
                                    [](KalDbWindow& made) { KalWindowUtils::cleanupInvalidCornerWindow(&made); });
    EXPECT_FALSE(scene.scene().read<KalDbWindow>(window)->isErased());
    data->recordInvalidCornerWindowForCleanupUpdate(window);
    scene.scene().edit<KalDbWindow>(window,
                                    [](KalDbWindow& made) { KalWindowUtils::cleanupInvalidCornerWindow(&made); });
    EXPECT_TRUE(scene.scene().read<KalDbWindow>(window)->isErased());
    // Erasing the window also takes its id off the list, so no stale entry remains.
    EXPECT_FALSE(data->isInvalidCornerWindow(window));
}

TEST(KalCornerWindowLife, ACopyThatLeftTheOriginalsCornerBehindIsListedAsInvalid)
{
    LScene scene;
    const ZyDbObjectId original = scene.placedCornerWindow();
    // The copy: corner-flagged, within the first wall, so it turns no corner.
    const ZyDbObjectId copy = scene.cornerWindow(scene.first, 10.0, 20.0, false);
    const Working working(scene.database());
    KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(scene.database());
    ASSERT_NE(data, nullptr);
    // The pair tells the reactor which window the copy came from. It is inserted once and has to
    // serve all four runs below.
    data->insertWindowCopyPair(original, copy);
    KalWallCleanupReactorUpdateCornerWindowOnWall reactor;
    KalAppEditorServices& editor = KalAppEditorServices::instance();
    // Runs the wall cleanup inside the named command with the given selection and returns whether
    // the copy was listed. The entry is removed afterwards, so that each run starts with the copy
    // unlisted.
    const auto cleanupDuring = [&](const std::wstring& command, const std::vector<ZyDbObjectId>& objects) {
        EXPECT_EQ(editor.runCommand(command, objects, scene.database(),
                                    [&] {
                                        reactor.wallsCleanuped(scene.database(), {scene.first});
                                        return Hosk::eOk;
                                    }),
                  Hosk::eOk);
        const bool listed = data->isInvalidCornerWindow(copy);
        data->removeInvalidCornerWindow(copy);
        return listed;
    };
    // Only a copy command can list the window. Copying both walls takes the corner along, so
    // nothing is listed; copying the first wall alone leaves the second behind, and the copy is
    // listed. The last run shows that the case of the command name does not matter.
    EXPECT_FALSE(cleanupDuring(L"MOVE", {scene.first}));
    EXPECT_FALSE(cleanupDuring(L"COPY", {scene.first, scene.second}));
    EXPECT_TRUE(cleanupDuring(L"COPY", {scene.first}));
    EXPECT_TRUE(cleanupDuring(L"copy", {scene.first}));
}
