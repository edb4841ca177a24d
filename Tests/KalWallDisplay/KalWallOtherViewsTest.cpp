// The reflected-ceiling, schematic and graph views of walls, and the warning of a wall none of whose sections
// cleaned up.
#include "KalWallDisplayScene.h"
#include "KalWorkingDrawing.h"

#include "../KalWallCleanup/KalCleanupScene.h"

#include "KalServices/KalAppEditorServicesArch.h"
#include "KalServices/QuintorServices.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallDisplay/KalDbDispPropsWallGraph.h"
#include "KalWallDisplay/KalDbDispPropsWallModel.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispPropsWallSchem.h"
#include "KalWallDisplay/KalDbDispRepWallGraph.h"
#include "KalWallDisplay/KalDbDispRepWallModel.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallRcp.h"
#include "KalWallDisplay/KalDbDispRepWallSchem.h"
#include "KalWallDisplay/KalWallDisplayStrings.h"

#include "Display/KalDbEntityWarningData.h"
#include "Display/KalStreamOSnap.h"

#include "ZyDbPmfFiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Draws walls through one display representation at a time into recording streams and compares
// what arrives with geometry worked out by hand. This recorder only sums line lengths, while a
// second one further down also keeps circles. Edits to display properties go to a representation's
// defaults, so they add up over the draws of one test. The wall warning and graph tests run the
// cleanup before they draw. Two other tests write an older record field by field into a memory
// filer and read it back, which fixes how a missing third component is filled in.
class KalLineLengths : public KalStreamHosk {
public:
    using KalStreamHosk::KalStreamHosk;
    // Lengths add up without regard to overlap, so a line drawn twice counts twice. Overriding one
    // overload hides the others of the base class, which the using declaration below brings back.
    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override { length += start.distanceTo(end); }
    using KalStreamHosk::streamWcs;
    double length = 0.0;
};

} // namespace

TEST(KalWallReflectedDisplay, TheReflectedAndGraphViewsAreHiddenByDefaultAlsoInAReopenedDrawing)
{
    KalWallDisplayScene scene;
    // The second pass saves and reopens first, so the default visibility must survive storage and
    // not just creation.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened);
        if (reopened)
            scene.saveAndReopen();
        // The representation is looked up on each call, so the second pass reads it from the
        // reopened drawing.
        const auto visible = [&](const ZyRxClass* representationClass) {
            return scene.read<KalDbDispRep>(scene.representation(representationClass))->defaultVisibility();
        };
        EXPECT_FALSE(visible(KalDbDispRepWallRcp::desc()));
        EXPECT_FALSE(visible(KalDbDispRepWallGraph::desc()));
        // The plan view is the counterexample: it shows that the lookup does not simply report
        // everything as hidden.
        EXPECT_TRUE(visible(KalDbDispRepWallPlan::desc()));
    }
}

TEST(KalWallReflectedDisplay, NewPropertiesShowTheLinesAboveACeilingHighCut)
{
    KalWallDisplayScene scene;
    // Set before the defaults are applied, because the elevation expected below is the metric one.
    scene.database()->setMeasurement(ZyDb::kMetric);
    // The registry defaults are read for the working drawing.
    const KalWorkingDrawing working(scene.database());
    const auto representation = scene.read<KalDbDispRepWallRcp>(scene.representation(KalDbDispRepWallRcp::desc()));
    std::unique_ptr<KalDbDispProps> made;
    ASSERT_EQ(representation->createNewDispProps(made), Hosk::eOk);
    representation->setOverriddenDispPropsDefaults(made.get());
    // The reflected view has to make properties of the plan class, or the cast yields null and the
    // test stops here.
    const auto* properties = KalDbDispPropsWallPlan::cast(made.get());
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->cutPlaneElevation(), KalDbDispRepWallRcp::kMetricCutElevation);
    EXPECT_FALSE(properties->belowCutPlaneProps()->isVisible());
    EXPECT_TRUE(properties->aboveCutPlaneProps()->isVisible());

    // Properties of another class keep every component as it was.
    KalDbDispPropsWallModel other;
    // Takes the visibility of each component by index, so that the states before and after can be
    // compared as a whole.
    const auto visibility = [&] {
        std::vector<bool> shown;
        for (int index = 0; index < other.components().count(); ++index)
            shown.push_back(other.components().atAs<KalDispCompEnt>(index)->isVisible());
        return shown;
    };
    const std::vector<bool> before = visibility();
    representation->setOverriddenDispPropsDefaults(&other);
    EXPECT_EQ(visibility(), before);
}

TEST(KalWallSchematicDisplay, BaselineMarkAndCenterLineEachFollowTheirComponent)
{
    KalWallDisplayScene scene;
    const ZyDbObjectId id = scene.wall({0, 0, 0}, {120, 0, 0});
    // Each call draws into a new stream, so the sum starts from zero and reflects the defaults as
    // they are at that moment.
    const auto drawnLength = [&] {
        KalLineLengths stream(scene.database());
        scene.draw(id, KalDbDispRepWallSchem::desc(), stream);
        return stream.length;
    };
    // The mark of a wall 6 wide is a right triangle with legs 4.5 and 6.75 beside the left face.
    const double mark = 4.5 + 6.75 + std::hypot(4.5, 6.75);
    // The mark measures 4.5 + 6.75 + about 8.11, or 19.36, which makes about 259.36 with the two
    // long lines. As both of those are 120, this sum alone cannot tell the baseline from the
    // center line; the next step does.
    EXPECT_NEAR(drawnLength(), 120.0 + mark + 120.0, 1e-9);
    scene.editDefaults<KalDbDispPropsWallSchem>(KalDbDispRepWallSchem::desc(), [](KalDbDispPropsWallSchem& props) {
        ASSERT_EQ(props.baselineProps()->setIsVisible(false), Hosk::eOk);
    });
    // About 139.36 remains: the mark and the center line.
    EXPECT_NEAR(drawnLength(), mark + 120.0, 1e-9);
    // The baseline is still hidden by the previous edit, so hiding these two leaves nothing to
    // draw.
    scene.editDefaults<KalDbDispPropsWallSchem>(KalDbDispRepWallSchem::desc(), [](KalDbDispPropsWallSchem& props) {
        ASSERT_EQ(props.markerProps()->setIsVisible(false), Hosk::eOk);
        ASSERT_EQ(props.centerLineProps()->setIsVisible(false), Hosk::eOk);
    });
    // An exact comparison works here, since a sum to which no line was added is still its initial
    // zero.
    EXPECT_EQ(drawnLength(), 0.0);
}

TEST(KalWallSchematicDisplay, AnOlderRecordGetsAHiddenCenterLine)
{
    // A record as version 35 wrote it: two components.
    const KalDbDispPropsWallSchem written;
    ZyDbPmfFiler older(ZyDb::kCopyFiler);
    // The qualified call writes only the part of KalDbDispProps. The version number and the
    // component array follow by hand, in the order in which they are read back.
    ASSERT_EQ(written.KalDbDispProps::pmfOutFields(&older), Hosk::eOk);
    older.writeInt16(35);
    KalImpArray pair(L"KAL_DISPLAY_COMPONENTS");
    for (int index = 0; index < 2; ++index) {
        std::unique_ptr<KalImpObj> component = std::make_unique<KalDispCompEnt>();
        ASSERT_EQ(pair.append(component), Hosk::eOk);
    }
    ASSERT_EQ(pair.pmfOutFields(&older), Hosk::eOk);
    older.rewind();
    KalDbDispPropsWallSchem read;
    ASSERT_EQ(read.pmfInFields(&older), Hosk::eOk);
    // Two components were written and three come back, so reading itself must supply the center
    // line. It arrives hidden, while the baseline keeps the visibility of the stored component.
    ASSERT_EQ(read.components().count(), 3);
    EXPECT_TRUE(read.baselineProps()->isVisible());
    EXPECT_FALSE(read.centerLineProps()->isVisible());
}

TEST(KalWallDisplayWarnings, AWallWhoseSectionsAllFailedToCleanUpIsWarnedAbout)
{
    // Declared ahead of the scene so that it is constructed first and destroyed last.
    const KalModuleLoaded module;
    KalCleanupScene cleanup;
    const ZyDbObjectId id = cleanup.wall({0, 0, 0}, {100, 0, 0});
    cleanup.cleanup();
    const auto warningsAfterDraw = [&] {
        KalLineLengths stream(cleanup.scene().database());
        stream.pushViewSet(std::vector<ZyDbObjectId>{
            KalDispRepMgr::instance().getViewId(cleanup.scene().database(), KalDbDispRepWallModel::desc())});
        const auto wall = cleanup.scene().read<KalDbWall>(id);
        // Warnings left by an earlier draw are dropped, so the result holds only what this draw
        // raised.
        wall->clearWarnings();
        stream.stream(wall.object(), true);
        return wall->warnings();
    };
    // The untouched wall must draw without a warning; otherwise the one found later would prove
    // nothing about the bad ranges.
    EXPECT_TRUE(warningsAfterDraw().empty());

    // Declared outside the block because the pointers are used after the wall is closed, and
    // before the next draw opens it again.
    std::vector<KalWallSection*> sections;
    {
        const auto wall = cleanup.scene().read<KalDbWall>(id);
        ASSERT_EQ(wall->getWallSections(sections), Hosk::eOk);
    }
    ASSERT_FALSE(sections.empty());
    // Every section is marked, because the warning is meant for a wall with no good section left.
    for (KalWallSection* section : sections)
        section->badHeightRanges.emplace_back(0.0, 120.0);
    const std::vector<const KalDbEntityWarningData*> warnings = warningsAfterDraw();
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings.front()->texts.front(), KalWallDisplay::text(kWallDispAllSectionsBadTitle));
    // At the wall's midpoint, in its own coordinates.
    EXPECT_TRUE(warnings.front()->point.isEqualTo(ZyGePoint3d(50, 0, 0)));
}

namespace {

// Kept apart from the stream so that a draw can return its results by value after the stream is
// gone.
struct CirclesAndLines {
    // Center and radius of each circle, in drawing order; the graph test relies on that order for
    // the free start.
    std::vector<std::pair<ZyGePoint3d, double>> circles;
    double length = 0.0;
};

// Records the circles and the length of the lines drawn.
class KalCirclesAndLines : public KalStreamHosk {
public:
    using KalStreamHosk::KalStreamHosk;
    // Only center and radius are kept, so a partial arc would be recorded just like a full circle.
    void streamWcs(const ZyGiArc& arc) override { drawn.circles.push_back({arc.center, arc.radius}); }
    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override { drawn.length += start.distanceTo(end); }
    using KalStreamHosk::streamWcs;

    CirclesAndLines drawn;
};

} // namespace

TEST(KalWallGraphDisplay, EachSectionEndAtAJointShowsItsCleanupRadius)
{
    const KalModuleLoaded module;
    KalCleanupScene cleanup;
    // The last argument, 6 here and 4 for the next wall, comes back below as the radius of the
    // circles.
    const ZyDbObjectId first = cleanup.wall({0, 0, 0}, {100, 0, 0}, 6.0);
    cleanup.wall({100, 0, 0}, {100, 80, 0}, 4.0);
    // Added through the scene directly and placed at y = 200, well away from the corner at (100,
    // 0), so that it shares no joint with the other two.
    const ZyDbObjectId free = cleanup.scene().addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 200, 0), ZyGePoint3d(50, 200, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(KalDictWallStyle::getStandardWallStyle(cleanup.scene().database())),
                  Hosk::eOk);
        // Kept out of the drawing's wall system as well.
        wall.setOneTimeNoWsmUpdate(true);
    });
    cleanup.cleanup();
    const auto drawGraph = [&](ZyDbObjectId id) {
        KalCirclesAndLines stream(cleanup.scene().database());
        stream.pushViewSet(std::vector<ZyDbObjectId>{
            KalDispRepMgr::instance().getViewId(cleanup.scene().database(), KalDbDispRepWallGraph::desc())});
        const auto wall = cleanup.scene().read<KalDbWall>(id);
        stream.stream(wall.object(), true);
        return stream.drawn;
    };
    const CirclesAndLines drawn = drawGraph(first);
    // Its free start, then both walls' ends at the corner.
    ASSERT_EQ(drawn.circles.size(), 3U);
    EXPECT_TRUE(drawn.circles[0].first.isEqualTo(ZyGePoint3d(0, 0, 0)));
    EXPECT_EQ(drawn.circles[0].second, 6.0);
    // Which wall's circle comes first at the corner is left open: sorting lets both 6, 4 and 4, 6
    // pass.
    std::vector<double> corner = {drawn.circles[1].second, drawn.circles[2].second};
    std::sort(corner.begin(), corner.end());
    EXPECT_EQ(corner, (std::vector<double>{4.0, 6.0}));
    EXPECT_TRUE(drawn.circles[1].first.isEqualTo(ZyGePoint3d(100, 0, 0)));
    // Only the first wall's own 100 is drawn as a line; the 80 of the second wall does not appear,
    // although its circle does.
    EXPECT_NEAR(drawn.length, 100.0, 1e-9);
    // A wall that no graph holds draws nothing.
    const CirclesAndLines none = drawGraph(free);
    EXPECT_TRUE(none.circles.empty());
    EXPECT_EQ(none.length, 0.0);
}

TEST(KalWallGraphDisplay, AnOlderRecordGetsAnOverrideMarkerLikeTheEdges)
{
    KalWallDisplayScene scene;
    const KalWorkingDrawing working(scene.database());
    const KalDbDispPropsWallGraph written;
    ZyDbPmfFiler older(ZyDb::kCopyFiler);
    ASSERT_EQ(written.KalDbDispProps::pmfOutFields(&older), Hosk::eOk);
    older.writeInt16(30);
    KalImpArray pair(L"KAL_DISPLAY_COMPONENTS");
    // The two old components differ in color but share a line weight. The checks below thus show
    // that the added third one takes its weight from them and its color from a constant.
    for (const std::int16_t color : {3, 5}) {
        auto component = std::make_unique<KalDispCompEnt>();
        ASSERT_EQ(component->setColorIndex(color), Hosk::eOk);
        ASSERT_EQ(component->setLineWeight(ZyDb::kLnWt050), Hosk::eOk);
        // Color and line weight are set before this move, as the element is reachable only as a
        // KalImpObj afterwards.
        std::unique_ptr<KalImpObj> element = std::move(component);
        ASSERT_EQ(pair.append(element), Hosk::eOk);
    }
    ASSERT_EQ(pair.pmfOutFields(&older), Hosk::eOk);
    older.rewind();
    KalDbDispPropsWallGraph read;
    ASSERT_EQ(read.pmfInFields(&older), Hosk::eOk);
    ASSERT_EQ(read.components().count(), 3);
    EXPECT_EQ(read.wcoProps()->colorIndex(), KalDbDispPropsWallGraph::kOverrideMarkerColor);
    EXPECT_EQ(read.wcoProps()->lineWeight(), ZyDb::kLnWt050);
}

TEST(KalWallSnaps, ASnapFindsTheJustificationLineWhenWallsSnapToIt)
{
    class KalJustificationSnapping : public KalAppEditorServicesArch {
    public:
        // The name must match the base class's spelling exactly, or the override does not compile.
        bool snapToWallJustificaitonLine() const override { return true; }
    };
    KalWallDisplayScene scene;
    const ZyDbObjectId id = scene.wall({0, 0, 0}, {120, 0, 0});
    // The two calls differ only in the editor services installed at the time, so any difference in
    // points comes from those.
    const auto endPoints = [&] {
        KalStreamOSnap stream(scene.database(), 0);
        scene.draw(id, KalDbDispRepWallPlan::desc(), stream);
        return stream.endPoints();
    };
    const std::vector<ZyGePoint3d> outline = endPoints();
    const auto hasPoint = [](const std::vector<ZyGePoint3d>& points, const ZyGePoint3d& point) {
        return std::any_of(points.begin(), points.end(),
                           [&](const ZyGePoint3d& each) { return each.isEqualTo(point); });
    };
    // The line's start is no end point of the plain outline, so finding it later can only be due
    // to the snapping.
    EXPECT_FALSE(hasPoint(outline, ZyGePoint3d(0, 0, 0)));
    std::vector<ZyGePoint3d> withLine;
    {
        // Declared before the guard, so it is destroyed after it: the services let go of the
        // pointer while the object still exists.
        KalJustificationSnapping snapping;
        // Installed for the scope only: the services must not keep it once it is gone.
        struct Installed {
            explicit Installed(KalAppEditorServicesArch* editor)
            {
                EXPECT_EQ(QuintorServices::service()->setEditorServicesArch(editor), Hosk::eOk);
            }
            // Puts back null rather than an earlier editor; a destructor has no way to return the
            // status, so it is discarded.
            ~Installed() { static_cast<void>(QuintorServices::service()->setEditorServicesArch(nullptr)); }
        } installed(&snapping);
        withLine = endPoints();
    }
    // The line adds exactly its two ends, and the outline's own points stay.
    EXPECT_EQ(withLine.size(), outline.size() + 2);
    EXPECT_TRUE(hasPoint(withLine, ZyGePoint3d(0, 0, 0)));
    EXPECT_TRUE(hasPoint(withLine, ZyGePoint3d(120, 0, 0)));
}
