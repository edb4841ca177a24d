// The solid model of a wall: one body per style component, cut by roof and floor lines, reshaped by custom
// geometry, cut by merged walls and interfering entities, cached, and united into the shrink-wrap body.
#include "../App/QuintorModule.h"
#include "KalWallBodiesFixture.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalImpWallArc.h"
#include "KalWall/KalWallCutLine.h"
#include "KalWall/KalWallCutLineAnchor.h"
#include "KalWall/KalWallGraphicsCacheData.h"
#include "KalWallCustomGeometry/KalWallCustomGeometry.h"
#include "KalWallCustomGeometry/KalWallInterference.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalWallElev.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Moldex/Body.h"
#include "Moldex/Edge.h"
#include "Moldex/Face.h"
#include "Profiles/KalGeFacets.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Vars/KalDbVarsPmfSetup.h"
#include "ZyDb3dSolid.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg2d.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

namespace {

// The volumes hold within the modeler's facetting of flat faces: exactly, up to rounding.
constexpr double kVolumeTolerance = 1e-6;

ZyDbObjectId straightWall(KalScene& scene, double length, ZyDbObjectId style = ZyDbObjectId())
{
    if (style.isNull()) {
        style = KalDictWallStyle::getStandardWallStyle(scene.database());
    }
    return scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(length, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
    });
}

KalWallBodySwitches modelSwitches()
{
    KalWallBodySwitches switches;
    switches.useCache = true;
    switches.subtractMerges = true;
    switches.cutOpenings = true;
    switches.subtractInterference = true;
    switches.applyBodyModifiers = true;
    switches.applyOpeningEndcaps = true;
    return switches;
}

// The volumes of the component bodies, 0 for a component without a body.
std::vector<double> volumes(KalDbWall& wall, const KalWallBodySwitches& switches = modelSwitches(),
                            Hosk::ErrorStatus expected = Hosk::eOk)
{
    std::vector<std::unique_ptr<Moldex::Body>> bodies;
    EXPECT_EQ(wall.wallImp()->getComponentBodies(bodies, switches), expected);
    std::vector<double> result;
    for (const auto& body : bodies) {
        result.push_back(body != nullptr ? body->volume() : 0.0);
    }
    return result;
}

TEST(KalWallBodies, AFreeWallIsOneSolidOfItsLengthWidthAndHeight)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId id = straightWall(scene, 120.0);
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        const std::vector<double> result = volumes(wall);
        ASSERT_EQ(result.size(), 1U);
        EXPECT_NEAR(result[0], 120.0 * 6.0 * 120.0, kVolumeTolerance);
        KalWallBodySwitches single = modelSwitches();
        single.singleBody = true;
        const std::vector<double> whole = volumes(wall, single);
        ASSERT_EQ(whole.size(), 1U);
        EXPECT_NEAR(whole[0], 86400.0, kVolumeTolerance);
    });
}

void setRoofLine(KalDbWall& wall, std::initializer_list<ZyGePoint2d> points)
{
    setCutLine(wall, KalWallCutLine::kRoofLine, points);
}

// Sets the drawing's facets: the largest distance of a chord from its arc, and the most facets of a circle.
void setFacets(KalScene& scene, double deviation, std::int32_t maxFacets)
{
    KalDbVarsPmfSetup* setup = KalDbVarsPmfSetup::get(scene.database(), ZyDb::kForWrite);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->setFacetDeviation(deviation), Hosk::eOk);
    EXPECT_EQ(setup->setMaxFacets(maxFacets), Hosk::eOk);
    EXPECT_EQ(setup->close(), Hosk::eOk);
}

TEST(KalWallBodies, AQuarterArcFollowsItsFallingRoofLine)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    // The ring between the radii 97 and 103 over a quarter turn has the area 600 x pi / 2: through the
    // height 120 it holds 113097.3, and under a roof falling evenly from 120 to 60 along the arc, of mean
    // height 90, 84823.0. At the standard facets the arcs' chords cut off what lies outside them; with fine
    // facets the bodies come within a few units of the true volumes.
    constexpr double kRing = 600.0 * std::numbers::pi / 2.0;
    constexpr double kLength = 100.0 * std::numbers::pi / 2.0;
    struct Facets {
        double deviation;
        std::int32_t maxFacets;
        double tolerance;
    };
    for (const Facets facets : {Facets{0.5, 128, 700.0}, Facets{0.001, 4096, 5.0}}) {
        KalScene scene;
        setFacets(scene, facets.deviation, facets.maxFacets);
        const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
        for (const ZyGeVector3d normal : {ZyGeVector3d::kZAxis, -ZyGeVector3d::kZAxis}) {
            const ZyGeCircArc3d quarter(ZyGePoint3d::kOrigin, normal, ZyGeVector3d::kXAxis, 100.0, 0.0,
                                        std::numbers::pi / 2.0);
            const ZyDbObjectId id = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
                EXPECT_EQ(wall.set(quarter, ZyGeVector3d::kZAxis), Hosk::eOk);
                EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
            });
            scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
                const std::vector<double> result = volumes(wall);
                ASSERT_EQ(result.size(), 1U);
                // Chords lie inside the arcs they stand for: never more than the true volume.
                EXPECT_LT(result[0], kRing * 120.0 + kVolumeTolerance);
                EXPECT_NEAR(result[0], kRing * 120.0, facets.tolerance);
                setRoofLine(wall, {ZyGePoint2d(0, 120), ZyGePoint2d(kLength, 60)});
            });
            scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
                const std::vector<double> result = volumes(wall);
                ASSERT_EQ(result.size(), 1U);
                EXPECT_NEAR(result[0], kRing * 90.0, facets.tolerance);
            });
        }
    }
}

TEST(KalWallBodies, FlatLinesClipACurvedWallWithOneBoxEach)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId styleId = KalDictWallStyle::getStandardWallStyle(scene.database());
    const ZyGeCircArc3d quarter(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, 0.0,
                                std::numbers::pi / 2.0);
    const ZyDbObjectId id = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(quarter, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(styleId), Hosk::eOk);
    });
    // The facet deviation 0.1 divides the circle of radius 100 into 71 facets, below the most of 128: the
    // clip faces stand four deviations outside the faces at 3 and -3, at 3.4 and -3.4. A flat box is the
    // square of twice 103.4 about the origin, from the line up or down.
    constexpr double kDeviation = 0.1;
    constexpr double kHalfSize = 2.0 * 103.4;
    constexpr double kGeometryTolerance = 1e-6;
    struct Case {
        bool roof;
        double height;
        // The box's lower and upper elevation.
        double bottom;
        double top;
    };
    const Case cases[] = {
        // 1000 x (60 + 120) above a roof at 60.
        {true, 60.0, 60.0, 60.0 + 180000.0},
        // 1000 x (120 - 20) + 1000 below a floor at 20, counted from the wall's height without a roof line.
        {false, 20.0, 20.0 - 101000.0, 20.0},
    };
    for (const Case& test : cases) {
        scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
            auto line =
                std::make_unique<KalWallCutLine>(test.roof ? KalWallCutLine::kRoofLine : KalWallCutLine::kFloorLine);
            while (line->numAnchors() > 0) {
                ASSERT_EQ(line->removeAnchorAt(0), Hosk::eOk);
            }
            for (const double distance : {0.0, 100.0}) {
                auto anchor = std::make_unique<KalWallCutLineAnchor>(distance, KalWallCutLineAnchor::kFromStart,
                                                                     test.height, KalWallCutLineAnchor::kFromBottom);
                ASSERT_EQ(line->addAnchor(anchor), Hosk::eOk);
            }
            std::unique_ptr<KalWallCutLine> none;
            ASSERT_EQ(test.roof ? wall.wallImp()->setRoofLine(line) : wall.wallImp()->setFloorLine(line), Hosk::eOk);
            ASSERT_EQ(test.roof ? wall.wallImp()->setFloorLine(none) : wall.wallImp()->setRoofLine(none), Hosk::eOk);
            const ZyDbObjectPointer<KalDbWallStyle> style(styleId, ZyDb::kForRead);
            Moldex::Body upper;
            Moldex::Body lower;
            const auto* curved = KalImpWallArc::cast(wall.wallImp());
            ASSERT_NE(curved, nullptr);
            curved->getUpperAndLowerClipBodies(upper, lower, *style.object(), kDeviation, 128);
            const Moldex::Body& clip = test.roof ? upper : lower;
            EXPECT_TRUE((test.roof ? lower : upper).isEmpty());
            ASSERT_EQ(clip.faceCount(), 6);
            const Moldex::Interval3d box = clip.interval();
            EXPECT_NEAR(box.lower.x, -kHalfSize, kGeometryTolerance);
            EXPECT_NEAR(box.upper.y, kHalfSize, kGeometryTolerance);
            EXPECT_NEAR(box.lower.z, test.bottom, kGeometryTolerance);
            EXPECT_NEAR(box.upper.z, test.top, kGeometryTolerance);
        });
    }
}

TEST(KalWallBodies, ARoofLineCutsTheBodiesToItsGable)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId id = straightWall(scene, 200.0);
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        setRoofLine(wall, {ZyGePoint2d(0, 100), ZyGePoint2d(100, 150), ZyGePoint2d(200, 100)});
    });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        const std::vector<double> result = volumes(wall);
        ASSERT_EQ(result.size(), 1U);
        // 200 x 100 below the eaves and a gable of 200 x 50 / 2, across 6.
        EXPECT_NEAR(result[0], 150000.0, kVolumeTolerance);
    });
}

TEST(KalWallBodies, AFloorLineThatRisesAlongTheWallTrimsOnlyWhatLiesBelowIt)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId id = straightWall(scene, 100.0);
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        setCutLine(wall, KalWallCutLine::kFloorLine, {ZyGePoint2d(0, 0), ZyGePoint2d(100, 60)});
    });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        const std::vector<double> result = volumes(wall);
        ASSERT_EQ(result.size(), 1U);
        // The side view is 100 x 120 less the triangle of 100 x 60 / 2 under the floor line, across 6.
        EXPECT_NEAR(result[0], 6.0 * (100.0 * 120.0 - 100.0 * 60.0 / 2.0), kVolumeTolerance);
    });
}

// The volume of the part of the body inside the box.
double volumeInside(const Moldex::Body& body, Moldex::Point3d corner, Moldex::Vector3d size)
{
    Moldex::Body part = body;
    part *= Moldex::Body::box(corner, size);
    return part.volume();
}

TEST(KalWallBodies, EachCleanupSectionGivesTheBandsOfItsOwnJoints)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    // An L whose second wall is only 60 high: below 60 the first wall is mitred to the corner of the outer
    // faces at (103, -3), above it ends square at 100.
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    const ZyDbObjectId first = straightWall(scene, 100.0);
    const ZyDbObjectId second = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 80, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setBaseHeight(60.0), Hosk::eOk);
    });
    scene.edit<KalDbWall>(first, [](KalDbWall& wall) {
        std::vector<std::unique_ptr<Moldex::Body>> bodies;
        ASSERT_EQ(wall.wallImp()->getComponentBodies(bodies, modelSwitches()), Hosk::eOk);
        ASSERT_EQ(bodies.size(), 1U);
        ASSERT_NE(bodies[0], nullptr);
        // 600 in plan at every height.
        EXPECT_NEAR(bodies[0]->volume(), 600.0 * 120.0, kVolumeTolerance);
        // Past x = 100 only the mitre's triangle (100,-3), (103,-3), (100,0), and only below 60.
        EXPECT_NEAR(volumeInside(*bodies[0], {100, -10, 0}, {10, 20, 60}), 4.5 * 60.0, kVolumeTolerance);
        EXPECT_NEAR(volumeInside(*bodies[0], {100, -10, 60}, {10, 20, 60}), 0.0, kVolumeTolerance);
    });
    scene.edit<KalDbWall>(second, [](KalDbWall& wall) {
        const std::vector<double> result = volumes(wall);
        ASSERT_EQ(result.size(), 1U);
        EXPECT_NEAR(result[0], 480.0 * 60.0, kVolumeTolerance);
    });
}

TEST(KalWallBodies, AWallOutsideEveryGraphIsBuiltInAGraphOfItsOwnThatLeavesNoTrace)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    KalDbWall loose;
    ASSERT_EQ(loose.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(120, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
    ASSERT_EQ(loose.wallImp()->setStyleId(style), Hosk::eOk);
    // A wall of the drawing that is kept out of the cleanup, lying across the end of another.
    const ZyDbObjectId bar = straightWall(scene, 200.0);
    const ZyDbObjectId apart = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 80, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setDontCleanup(true), Hosk::eOk);
    });
    const std::vector<double> looseVolumes = volumes(loose);
    ASSERT_EQ(looseVolumes.size(), 1U);
    EXPECT_NEAR(looseVolumes[0], 120.0 * 6.0 * 120.0, kVolumeTolerance);
    EXPECT_TRUE(loose.wallImp()->sectionList().empty());
    scene.edit<KalDbWall>(apart, [](KalDbWall& wall) {
        const std::size_t sectionsBefore = wall.wallImp()->sectionList().size();
        const std::vector<double> result = volumes(wall);
        ASSERT_EQ(result.size(), 1U);
        // Free at both ends, with square caps.
        EXPECT_NEAR(result[0], 80.0 * 6.0 * 120.0, kVolumeTolerance);
        EXPECT_EQ(wall.wallImp()->sectionList().size(), sectionsBefore);
    });
    scene.edit<KalDbWall>(bar, [](KalDbWall& wall) {
        const std::vector<double> result = volumes(wall);
        ASSERT_EQ(result.size(), 1U);
        EXPECT_NEAR(result[0], 200.0 * 6.0 * 120.0, kVolumeTolerance);
    });
}

TEST(KalWallBodies, EachComponentHasItsBodyAndTheShrinkWrapBodyUnitesThem)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId id = twoComponentWall(scene);
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        const std::vector<double> result = volumes(wall);
        ASSERT_EQ(result.size(), 2U);
        EXPECT_NEAR(result[0], 36000.0, kVolumeTolerance);
        EXPECT_NEAR(result[1], 18000.0, kVolumeTolerance);
        Moldex::Body shrinkWrap;
        KalWallShrinkWrapBodySwitches switches;
        switches.applyBodyModifiers = true;
        ASSERT_EQ(wall.getShrinkWrapBody(shrinkWrap, switches), Hosk::eOk);
        EXPECT_NEAR(shrinkWrap.volume(), 54000.0, kVolumeTolerance);
    });
}

TEST(KalWallBodies, CachedBodiesAnswerOnlyTheRequestTheyWereBuiltFor)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId id = twoComponentWall(scene);
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        KalImpWall& imp = *wall.wallImp();
        imp.graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
        KalWallShrinkWrapBodySwitches shrinkSwitches;
        shrinkSwitches.useCache = true;
        Moldex::Body shrinkWrap;
        ASSERT_EQ(imp.getShrinkWrapBody(shrinkWrap, shrinkSwitches), Hosk::eOk);
        EXPECT_NEAR(shrinkWrap.volume(), 54000.0, kVolumeTolerance);

        // The component bodies that the shrink-wrap body was made of are served, without the shrink-wrap body.
        KalWallBodySwitches plain;
        plain.applyOpeningEndcaps = true;
        EXPECT_EQ(volumes(wall, plain).size(), 2U);
        EXPECT_TRUE(wall.warningCacheFlag());
        // Bodies of the merging mode are another result, and so are the model display's.
        KalWallBodySwitches merging = plain;
        merging.mergeComponents = true;
        const std::vector<double> merged = volumes(wall, merging);
        EXPECT_FALSE(wall.warningCacheFlag());
        ASSERT_EQ(merged.size(), 2U);
        EXPECT_NEAR(merged[0] + merged[1], 54000.0, kVolumeTolerance);
        EXPECT_EQ(volumes(wall).size(), 2U);
        EXPECT_FALSE(wall.warningCacheFlag());
        Moldex::Body again;
        ASSERT_EQ(imp.getShrinkWrapBody(again, shrinkSwitches), Hosk::eOk);
        EXPECT_NEAR(again.volume(), 54000.0, kVolumeTolerance);
    });
}

TEST(KalWallBodies, CustomGeometryReplacesAddsAndSubtractsInItsOrder)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId id = twoComponentWall(scene);
    std::vector<std::uint16_t> ids;
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        const KalDbWallStyle* style = wall.openWallStyle();
        for (int index = 0; index < style->numComponents(); ++index) {
            ids.push_back(style->getComponentAt(index)->id());
        }
        wall.closeWallStyle();
        using Op = KalWallCustomGeometry::OperationType;
        const auto add = [&](std::uint16_t component, Op operation, Moldex::Point3d corner, Moldex::Vector3d size) {
            std::unique_ptr<KalWallCustomGeometry> record =
                std::make_unique<BoxRecord>(component, operation, corner, size);
            ASSERT_EQ(wall.addCustomGeometryComponent(record), Hosk::eOk);
        };
        // The upper component gets a block of 10 x 3 x 10 on top; a notch of 10 x 3 x 10 leaves the lower one;
        // the second component gives way to a plain box.
        add(ids[0], KalWallCustomGeometry::kAdditive, {0, -3, 120}, {10, 3, 10});
        add(ids[0], KalWallCustomGeometry::kSubtractive, {50, -3, 0}, {10, 3, 10});
        add(ids[1], KalWallCustomGeometry::kReplace, {0, 0, 0}, {100, 3, 10});
    });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        const std::vector<double> result = volumes(wall);
        ASSERT_EQ(result.size(), 2U);
        EXPECT_NEAR(result[0], 36000.0 + 300.0 - 300.0, kVolumeTolerance);
        EXPECT_NEAR(result[1], 3000.0, kVolumeTolerance);
        KalWallBodySwitches without = modelSwitches();
        without.applyBodyModifiers = false;
        const std::vector<double> plain = volumes(wall, without);
        ASSERT_EQ(plain.size(), 2U);
        EXPECT_NEAR(plain[1], 0.0, kVolumeTolerance);
    });
}

TEST(KalWallBodies, AnInterferingSolidIsCutOutOfEveryComponent)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId box = scene.add<ZyDb3dSolid>(Moldex::Body::box({44.0, -6.0, 0.0}, {12.0, 12.0, 60.0}));
    const ZyDbObjectId id = twoComponentWall(scene);
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        auto record = std::make_unique<KalWallInterference>();
        ASSERT_EQ(record->setEntityId(box, {}, scene.database()), Hosk::eOk);
        ASSERT_EQ(wall.addInterferingEntity(record), Hosk::eOk);
    });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        const std::vector<double> result = volumes(wall);
        ASSERT_EQ(result.size(), 2U);
        EXPECT_NEAR(result[0], 36000.0 - 12.0 * 3.0 * 60.0, kVolumeTolerance);
        EXPECT_NEAR(result[1], 18000.0 - 12.0 * 3.0 * 60.0, kVolumeTolerance);
    });
}

} // namespace

TEST(KalWallBodies, EdgesTakeTheMarkersOfThePlanSegmentsTheyStandOn)
{
    // The ring of the square 10 x 10 with a marker per side, from 1001 along y = 0 counter-clockwise; the body
    // reaches 2 beyond its side y = 10.
    KalGeRing ring;
    const ZyGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int side = 0; side < 4; ++side) {
        std::unique_ptr<KalGeSegment2d> segment =
            std::make_unique<KalGeCompSegment>(std::make_unique<ZyGeLineSeg2d>(corners[side], corners[(side + 1) % 4]));
        static_cast<KalGeCompSegment&>(*segment).setGsMarker(1001 + side);
        ASSERT_EQ(ring.addSegment(segment, true), Hosk::eOk);
    }
    Moldex::Body body = Moldex::Body::box({0, 0, 0}, {10, 12, 5});
    // An edge that already has a colour keeps it.
    Moldex::Edge* coloured = body.faceList()->edgeLoop();
    coloured->setColor(7, false);
    const Moldex::Point3d colouredStart = coloured->startPoint();
    const Moldex::Point3d colouredEnd = coloured->endPoint();
    KalImpWall::setGsMarkersOnBody(ring, body);
    const auto markerOf = [&](Moldex::Point3d from, Moldex::Point3d to) {
        for (const Moldex::Face* face = body.faceList(); face != nullptr; face = face->next()) {
            const Moldex::Edge* edge = face->edgeLoop();
            for (int index = 0; index < face->edgeCount(); ++index, edge = edge->next()) {
                if (edge->startPoint().isEqual(from) && edge->endPoint().isEqual(to) &&
                    !(from.isEqual(colouredStart) && to.isEqual(colouredEnd))) {
                    return edge->color();
                }
            }
        }
        return -1;
    };
    const auto either = [&](Moldex::Point3d a, Moldex::Point3d b) {
        const std::int32_t forward = markerOf(a, b);
        return forward != -1 ? forward : markerOf(b, a);
    };
    EXPECT_EQ(either({0, 0, 0}, {10, 0, 0}), 1001);
    // Vertical edges take the first side in ring order through their foot.
    EXPECT_EQ(either({0, 0, 0}, {0, 0, 5}), 1001);
    EXPECT_EQ(either({10, 0, 0}, {10, 0, 5}), 1001);
    // The body's side at y = 12 and the corner edges there lie on no side of the ring.
    EXPECT_EQ(either({0, 12, 0}, {10, 12, 0}), 0);
    EXPECT_EQ(either({10, 12, 0}, {10, 12, 5}), 0);
    // The side x = 10 of the body runs past the ring's corner, so it lies on no single side either.
    EXPECT_EQ(either({10, 0, 0}, {10, 12, 0}), 0);
    EXPECT_EQ(coloured->color(), 7);
}

TEST(KalWallBodies, AFaceThatRunsOnAcrossAJointIsOneFace)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    // The bar of a T is two sections, but its face away from the stem is one plane from end to end.
    const ZyDbObjectId bar = straightWall(scene, 200.0);
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, -60, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
    });
    scene.edit<KalDbWall>(bar, [](KalDbWall& wall) {
        std::vector<std::unique_ptr<Moldex::Body>> bodies;
        ASSERT_EQ(wall.wallImp()->getComponentBodies(bodies, modelSwitches()), Hosk::eOk);
        ASSERT_EQ(bodies.size(), 1U);
        ASSERT_NE(bodies[0], nullptr);
        int facesAlongPlusY = 0;
        for (const Moldex::Face* face = bodies[0]->faceList(); face != nullptr; face = face->next()) {
            if (face->plane().normal.isEqual(Moldex::Vector3d(0.0, 1.0, 0.0))) {
                ++facesAlongPlusY;
            }
        }
        EXPECT_EQ(facesAlongPlusY, 1);
    });
}
