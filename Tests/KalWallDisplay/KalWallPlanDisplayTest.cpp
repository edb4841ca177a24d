// Walls drawn in plan through the module's representations: what the cut plane shows, under which markers,
// at which elevation, and what the plan display properties store.
#include "../App/QuintorModule.h"
#include "KalScene.h"

#include "../KalWallBodies/KalWallBodiesFixture.h"

#include "KalWall/KalDbWall.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Display/KalDbDispRepConfig.h"
#include "Display/KalDispCompHatch.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalStreamHosk.h"
#include "Materials/KalDbMaterialDef.h"
#include "Objects/KalScaleInfo.h"
#include "Overrides/KalOverride.h"
#include "Utils/KalClassDisplayName.h"

#include "ZyDbLayerTableRecord.h"
#include "ZyDbOpen.h"
#include "ZyDbSymbolTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

constexpr double kTight = 1e-9;

// Records every world line with the marker it was drawn under.
class KalMarkedLines : public KalStreamHosk {
public:
    struct Line {
        ZyGePoint3d start;
        ZyGePoint3d end;
        std::int64_t marker = 0;
    };
    explicit KalMarkedLines(ZyDbDatabase* database) : KalStreamHosk(database) {}
    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override
    {
        lines.push_back({start, end, gsMarker()});
    }
    void streamWcs(const ZyGiHatch&) override { ++hatches; }
    using KalStreamHosk::streamWcs;

    double length() const
    {
        double total = 0.0;
        for (const Line& line : lines)
            total += line.start.distanceTo(line.end);
        return total;
    }
    std::map<std::int64_t, int> markers() const
    {
        std::map<std::int64_t, int> counts;
        for (const Line& line : lines)
            ++counts[line.marker];
        return counts;
    }
    // Whether two lines cover the same ends, in either direction.
    bool anyTwice() const
    {
        for (std::size_t first = 0; first < lines.size(); ++first) {
            for (std::size_t second = first + 1; second < lines.size(); ++second) {
                const Line& a = lines[first];
                const Line& b = lines[second];
                if ((a.start.isEqualTo(b.start) && a.end.isEqualTo(b.end)) ||
                    (a.start.isEqualTo(b.end) && a.end.isEqualTo(b.start)))
                    return true;
            }
        }
        return false;
    }

    std::vector<Line> lines;
    int hatches = 0;
};

// The module is loaded before the drawing is made, so that the drawing gets the module's representations.
struct ModuleLoaded {
    ModuleLoaded() { EXPECT_EQ(QuintorModule::loaded(), Hosk::eOk); }
};

struct PlanScene : ModuleLoaded, KalScene {

    ZyDbObjectId wall(ZyGePoint3d start, ZyGePoint3d end)
    {
        const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(database());
        return addWith<KalDbWall>([&](KalDbWall& made) {
            EXPECT_EQ(made.set(start, end, ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(made.wallImp()->setStyleId(style), Hosk::eOk);
        });
    }
    ZyDbObjectId planRep() const
    {
        return KalDispRepMgr::instance().getViewId(database(), KalDbDispRepWallPlan::desc());
    }
    // The plan representation's default properties, for an edit.
    template <class Edit>
    void editPlanProps(Edit&& edit)
    {
        const ZyDbObjectId properties = read<KalDbDispRepWallPlan>(planRep())->defaultDisplayProps();
        this->edit<KalDbDispPropsWallPlan>(properties, edit);
    }
    // Draws the wall with the plan representation alone.
    void drawPlan(ZyDbObjectId id, KalMarkedLines& stream, ZyDbObjectId configuration = ZyDbObjectId::kNull)
    {
        stream.pushViewSet(std::vector<ZyDbObjectId>{planRep()});
        if (!configuration.isNull())
            stream.pushViewConfig(configuration);
        const KalStreamHosk::Depths before = stream.depths();
        {
            const auto entity = read<KalDbWall>(id);
            stream.stream(entity.object(), true);
        }
        const KalStreamHosk::Depths after = stream.depths();
        EXPECT_EQ(std::tie(before.transforms, before.properties, before.markers, before.entities),
                  std::tie(after.transforms, after.properties, after.markers, after.entities));
    }
};

} // namespace

TEST(KalWallPlanDisplay, AFreeWallShowsItsFourEdgesOnceUnderTheirMarkers)
{
    PlanScene scene;
    const ZyDbObjectId id = scene.wall({0, 0, 0}, {120, 0, 0});
    for (const bool reopened : {false, true}) {
        if (reopened)
            scene.saveAndReopen();
        KalMarkedLines stream(scene.database());
        scene.drawPlan(scene.current(id), stream);
        if (reopened && stream.lines.size() == 1) {
            // A wall read from a file shows its baseline until the drawing's first cleanup.
            EXPECT_NEAR(stream.length(), 120.0, kTight);
            continue;
        }
        EXPECT_NEAR(stream.length(), 2 * 120.0 + 2 * 6.0, kTight);
        EXPECT_FALSE(stream.anyTwice());
        const std::map<std::int64_t, int> expected = {{1000, 1}, {1100, 1}, {1200, 1}, {1300, 1}};
        EXPECT_EQ(stream.markers(), expected);
    }
}

TEST(KalWallPlanDisplay, TheCutPlaneComesFromThePropertiesOrTheConfiguration)
{
    PlanScene scene;
    const ZyDbObjectId id = scene.wall({0, 0, 100}, {120, 0, 100});
    const ZyDbObjectId configuration = KalDispRepMgr::instance().defaultViewConfigId(scene.database());
    ASSERT_FALSE(configuration.isNull());
    const auto linesAt = [&](double configurationPlane, bool useConfiguration, double ownElevation) {
        scene.edit<KalDbDispRepConfig>(configuration, [&](KalDbDispRepConfig& config) {
            config.setCutPlaneOffsetFromWcsZero(configurationPlane);
            config.setCutPlaneAboveRange(configurationPlane + 50.0);
            config.setCutPlaneBelowRange(0.0);
        });
        scene.editPlanProps([&](KalDbDispPropsWallPlan& properties) {
            // Only what the cut plane meets: a wall below the cut would show its lines below it.
            ASSERT_EQ(properties.belowCutPlaneProps()->setIsVisible(false), Hosk::eOk);
            ASSERT_EQ(properties.setUseConfigCutPlane(useConfiguration), Hosk::eOk);
            ASSERT_EQ(properties.setCutPlaneElevation(ownElevation), Hosk::eOk);
        });
        KalMarkedLines stream(scene.database());
        scene.drawPlan(id, stream, configuration);
        return stream.lines.size();
    };
    // The configuration's plane at 142 lies 42 above the wall's base at z = 100: the wall is cut.
    EXPECT_EQ(linesAt(142.0, true, 500.0), 4U);
    // At 250 it lies above the wall's top (100 + 120): nothing at the cut plane.
    EXPECT_EQ(linesAt(250.0, true, 42.0), 0U);
    // Without the switch the properties' own elevation counts from the wall's base.
    EXPECT_EQ(linesAt(250.0, false, 42.0), 4U);
    EXPECT_EQ(linesAt(142.0, false, 130.0), 0U);
}

TEST(KalWallPlanDisplay, AHiddenBoundaryDrawsNoLines)
{
    PlanScene scene;
    const ZyDbObjectId id = scene.wall({0, 0, 0}, {120, 0, 0});
    scene.editPlanProps([](KalDbDispPropsWallPlan& properties) {
        ASSERT_EQ(properties.componentBoundaryPropsAt(0)->setIsVisible(false), Hosk::eOk);
    });
    KalMarkedLines hidden(scene.database());
    scene.drawPlan(id, hidden);
    EXPECT_TRUE(hidden.lines.empty());
}

TEST(KalWallPlanDisplay, AShownShrinkWrapHatchFillsTheWallAndLeavesItsOutlines)
{
    PlanScene scene;
    const ZyDbObjectId id = scene.wall({0, 0, 0}, {120, 0, 0});
    KalMarkedLines standard(scene.database());
    scene.drawPlan(id, standard);
    EXPECT_EQ(standard.hatches, 0);
    scene.editPlanProps([](KalDbDispPropsWallPlan& properties) {
        ASSERT_EQ(properties.shrinkWrapHatchProps()->setIsVisible(true), Hosk::eOk);
    });
    KalMarkedLines hatched(scene.database());
    scene.drawPlan(id, hatched);
    EXPECT_EQ(hatched.hatches, 1);
    EXPECT_NEAR(hatched.length(), 252.0, kTight);
}

TEST(KalWallPlanDisplay, AShrinkWrapOnAFrozenLayerLeavesTheComponentOutlinesWhole)
{
    PlanScene scene;
    const ZyDbObjectId id = scene.wall({0, 0, 0}, {120, 0, 0});
    ZyDbObjectId frozen;
    {
        ZyDbObjectPointer<ZyDbSymbolTable> layers(scene.database()->layerTableId(), ZyDb::kForWrite);
        auto layer = std::make_unique<ZyDbLayerTableRecord>();
        ASSERT_EQ(layer->setName(L"Frozen"), Hosk::eOk);
        layer->setIsFrozen(true);
        ASSERT_EQ(layers->add(frozen, layer), Hosk::eOk);
    }
    scene.editPlanProps([&](KalDbDispPropsWallPlan& properties) {
        ASSERT_EQ(properties.shrinkWrapProps()->setIsVisible(true), Hosk::eOk);
        ASSERT_EQ(properties.shrinkWrapProps()->setLayer(frozen), Hosk::eOk);
    });
    KalMarkedLines stream(scene.database());
    scene.drawPlan(id, stream);
    EXPECT_NEAR(stream.length(), 2 * 120.0 + 2 * 6.0, kTight);
}

TEST(KalWallPlanDisplay, DisplayPropertiesMayLiveOnTheWallThenOnItsStyle)
{
    PlanScene scene;
    const ZyDbObjectId id = scene.wall({0, 0, 0}, {120, 0, 0});
    const auto representation = scene.read<KalDbDispRepWallPlan>(scene.planRep());
    const KalDbDispRep& plan = *representation.object();
    const std::wstring wallName = Kal::classTypeToDisplayName(KalDbWall::desc());
    const std::wstring styleName = Kal::classTypeToDisplayName(KalDbWallStyle::desc());
    std::vector<ZyDbObjectId> ids;
    std::vector<std::wstring> names;
    ZyDbObjectId style;
    {
        const auto wall = scene.read<KalDbWall>(id);
        style = wall->styleId();
        plan.displayPropsLocations(wall.object(), ids, names);
    }
    EXPECT_EQ(ids, (std::vector<ZyDbObjectId>{id, style}));
    EXPECT_EQ(names, (std::vector<std::wstring>{wallName, styleName}));
    ids.clear();
    names.clear();
    plan.displayPropsLocations(scene.read<KalDbWallStyle>(style).object(), ids, names);
    plan.displayPropsLocations(&plan, ids, names);
    EXPECT_EQ(ids, std::vector<ZyDbObjectId>{style});
    EXPECT_EQ(names, std::vector<std::wstring>{styleName});
}

TEST(KalWallPlanDisplay, PlanPropertiesTakeTheirStandardsAndRoundTrip)
{
    PlanScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbDispPropsWallPlan>([&](KalDbDispPropsWallPlan& properties) {
        // A new object: 42, no switch on; the standards turn on cutting below openings.
        EXPECT_DOUBLE_EQ(properties.cutPlaneElevation(), 42.0);
        EXPECT_EQ(properties.flags(), 0);
        ASSERT_EQ(properties.setToStandard(scene.database()), Hosk::eOk);
        EXPECT_EQ(properties.flags(), KalDbDispPropsWallPlan::kAlwaysCutBelowOpenings);
        EXPECT_DOUBLE_EQ(properties.cutPlaneElevation(), 42.0);
        EXPECT_EQ(properties.setMitreComponentJointAt(20, true), Hosk::eInvalidInput);
        EXPECT_EQ(properties.setMitreComponentJointAt(3, true), Hosk::eOk);
        EXPECT_FALSE(properties.mitreComponentJointAt(-1));
        ASSERT_EQ(properties.setEnableAdditionalCutPlanes(true), Hosk::eOk);
        ASSERT_EQ(properties.setAdditionalCutPlaneArray({10.0, 90.0}), Hosk::eOk);
        ASSERT_EQ(properties.setCutPlaneElevation(36.0), Hosk::eOk);
        ASSERT_EQ(properties.componentHatchPropsAt(2)->setPatternName("BRICK"), Hosk::eOk);
    });
    scene.saveAndReopen();
    const auto properties = scene.read<KalDbDispPropsWallPlan>(id);
    EXPECT_DOUBLE_EQ(properties->cutPlaneElevation(), 36.0);
    EXPECT_TRUE(properties->mitreComponentJointAt(3));
    EXPECT_FALSE(properties->mitreComponentJointAt(2));
    EXPECT_EQ(properties->additionalCutPlaneArray(), (ZyArray<double>{10.0, 90.0}));
    EXPECT_EQ(properties->componentHatchPropsAt(2)->patternName(), "BRICK");
    EXPECT_EQ(properties->componentHatchPropsAt(20), nullptr);
    EXPECT_NE(properties->shrinkWrapHatchProps(), nullptr);
    EXPECT_EQ(properties->components().count(), KalDbDispPropsWall::kComponentCount);
    EXPECT_EQ(properties->componentBoundaryPropsAt(20), nullptr);
    EXPECT_EQ(properties->componentBoundaryPropsAt(-1), nullptr);
}

TEST(KalWallPlanDisplay, ScalingTakesTheAdditionalCutPlanesAlongWithTheCutPlane)
{
    PlanScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbDispPropsWallPlan>([&](KalDbDispPropsWallPlan& properties) {
        ASSERT_EQ(properties.setEnableAdditionalCutPlanes(true), Hosk::eOk);
        ASSERT_EQ(properties.setAdditionalCutPlaneArray({10.0, 90.0}), Hosk::eOk);
    });
    scene.edit<KalDbDispPropsWallPlan>(id, [](KalDbDispPropsWallPlan& properties) {
        const std::optional<KalScaleInfo> toMillimetres =
            KalScaleInfo::fromUnits(KalUnit::kInches, KalUnit::kMillimeters);
        ASSERT_TRUE(toMillimetres.has_value());
        ASSERT_EQ(properties.scaleBy(*toMillimetres), Hosk::eOk);
        EXPECT_NEAR(properties.cutPlaneElevation(), 42.0 * 25.4, kTight);
        ASSERT_EQ(properties.additionalCutPlaneArray().length(), 2);
        EXPECT_NEAR(properties.additionalCutPlaneArray()[0], 254.0, kTight);
        EXPECT_NEAR(properties.additionalCutPlaneArray()[1], 2286.0, kTight);
    });
}

TEST(KalWallPlanDisplay, TheListedComponentsMapBackToStyleComponents)
{
    PlanScene scene;
    const ZyDbObjectId id = scene.add<KalDbDispPropsWallPlan>();
    const auto properties = scene.read<KalDbDispPropsWallPlan>(id);
    std::vector<std::wstring> names;
    std::vector<const KalImpObj*> components;
    properties->getDisplayComponents(names, components);
    // Properties of no style: four fixed entries, twenty boundaries, twenty hatches, all named differently.
    ASSERT_EQ(names.size(), 44U);
    std::vector<std::wstring> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(components[0], properties->belowCutPlaneProps());
    EXPECT_EQ(components[3], properties->shrinkWrapHatchProps());
    EXPECT_EQ(components[4], properties->componentBoundaryPropsAt(0));
    EXPECT_EQ(components[24], properties->componentHatchPropsAt(0));

    const auto style = scene.read<KalDbWallStyle>(KalDictWallStyle::getStandardWallStyle(scene.database()));
    const int count = style->numComponents();
    ASSERT_GT(count, 0);
    for (int position = 0; position < 4; ++position)
        EXPECT_EQ(properties->findTheBoundaryIndex(position, style.object(), false), -1);
    EXPECT_EQ(properties->findTheBoundaryIndex(4 + count, style.object(), false), 0);
}

namespace {

// Records where the pattern of each hatch starts, in world coordinates.
class KalHatchOrigins : public KalStreamHosk {
public:
    using KalStreamHosk::KalStreamHosk;
    void streamWcs(const ZyGiHatch& hatch) override
    {
        origins.push_back(hatch.patternOrigin);
        patterns.push_back(hatch.pattern.name);
    }
    using KalStreamHosk::streamWcs;
    std::vector<ZyGePoint3d> origins;
    std::vector<std::string> patterns;
};

// A material whose plan hatch is the named pattern.
ZyDbObjectId hatchedMaterial(KalScene& scene, const char* pattern)
{
    return scene.addWith<KalDbMaterialDef>([&](KalDbMaterialDef& material) {
        EXPECT_EQ(material.planHatchPropsForWrite()->setIsInherited(false), Hosk::eOk);
        EXPECT_EQ(material.planHatchPropsForWrite()->setPatternName(pattern), Hosk::eOk);
    });
}

} // namespace

TEST(KalWallPlanDisplay, AByMaterialHatchStartsAtItsComponentsEdge)
{
    PlanScene scene;
    // Components 3 wide at y -3..0 and 0..3, hatched by their materials.
    const ZyDbObjectId id = twoComponentWall(scene);
    const auto origins = [&] {
        KalHatchOrigins stream(scene.database());
        stream.pushViewSet(std::vector<ZyDbObjectId>{scene.planRep()});
        const auto wall = scene.read<KalDbWall>(id);
        stream.stream(wall.object(), true);
        return stream.origins;
    };
    scene.editPlanProps([](KalDbDispPropsWallPlan& properties) {
        for (const int component : {0, 1})
            ASSERT_EQ(properties.componentHatchPropsAt(component)->setIsVisible(true), Hosk::eOk);
    });
    EXPECT_EQ(origins(), (std::vector<ZyGePoint3d>{{0, -3, 0}, {0, 0, 0}}));
    // A hatch of its own pattern starts at the wall's origin.
    scene.editPlanProps([](KalDbDispPropsWallPlan& properties) {
        ASSERT_EQ(properties.componentHatchPropsAt(0)->setByMaterial(false), Hosk::eOk);
    });
    EXPECT_EQ(origins(), (std::vector<ZyGePoint3d>{{0, 0, 0}, {0, 0, 0}}));
}

TEST(KalWallPlanDisplay, AByMaterialPatternRunsOnAcrossWallsOfOtherDirections)
{
    PlanScene scene;
    // The two components, 3 wide with edges at -3 and 0, hatched by material with diagonal lines 5 apart: 45°
    // lines, which the hatch keeps in the world's directions.
    const ZyDbObjectId first = twoComponentWall(scene);
    scene.editPlanProps([](KalDbDispPropsWallPlan& properties) {
        for (const int component : {0, 1}) {
            KalDispCompHatch* hatch = properties.componentHatchPropsAt(component);
            ASSERT_EQ(hatch->setIsVisible(true), Hosk::eOk);
            ASSERT_EQ(hatch->setPatternName("ANSI31"), Hosk::eOk);
            ASSERT_EQ(hatch->setPatternScale(40.0), Hosk::eOk);
        }
    });
    ZyDbObjectId style;
    {
        const auto wall = scene.read<KalDbWall>(first);
        style = wall->wallImp()->styleId();
    }
    // One wall of that style from the first one's start at an angle that the lines cross, one along the lines.
    const auto wallTo = [&](ZyGePoint3d end) {
        return scene.addWith<KalDbWall>([&](KalDbWall& made) {
            EXPECT_EQ(made.set(ZyGePoint3d(0, 0, 0), end, ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(made.wallImp()->setStyleId(style), Hosk::eOk);
        });
    };
    const ZyDbObjectId crossing = wallTo(ZyGePoint3d(-40, 90, 0));
    const ZyDbObjectId alongLines = wallTo(ZyGePoint3d(-50, -50, 0));
    const auto origins = [&](ZyDbObjectId id) {
        KalHatchOrigins stream(scene.database());
        stream.pushViewSet(std::vector<ZyDbObjectId>{scene.planRep()});
        const auto wall = scene.read<KalDbWall>(id);
        stream.stream(wall.object(), true);
        return stream.origins;
    };
    // Lines at 45° through a start lie at its distance across them, along (-1, 1) / √2, from the world's origin.
    constexpr double kSpacing = 5.0;
    const auto across = [](const ZyGePoint3d& start) { return (start.y - start.x) / std::sqrt(2.0); };
    const auto sameLines = [&](const ZyGePoint3d& a, const ZyGePoint3d& b) {
        return std::abs(std::remainder(across(a) - across(b), kSpacing)) < kTight;
    };
    const std::vector<ZyGePoint3d> firstStarts = origins(first);
    const std::vector<ZyGePoint3d> crossingStarts = origins(crossing);
    ASSERT_EQ(firstStarts.size(), 2U);
    ASSERT_EQ(crossingStarts.size(), 2U);
    for (std::size_t component = 0; component < 2; ++component) {
        // Each start lies on its component's edge, and the same layer of both walls gives the same lines.
        EXPECT_NEAR(firstStarts[component].y, component == 0 ? -3.0 : 0.0, kTight);
        EXPECT_TRUE(sameLines(firstStarts[component], crossingStarts[component])) << "component " << component;
    }
    // The two layers of one wall, 3 apart, keep patterns of their own.
    EXPECT_FALSE(sameLines(firstStarts[0], firstStarts[1]));
    // A wall along the lines continues them too. Its start moves across the edge from the wall's origin, and
    // stays on the edge where the edge is one of the lines: the edge through the wall's origin is, while the
    // edge at -3 lies 3 across the lines the other way from the first wall's and would have been out of step.
    const std::vector<ZyGePoint3d> alongStarts = origins(alongLines);
    ASSERT_EQ(alongStarts.size(), 2U);
    for (std::size_t component = 0; component < 2; ++component) {
        EXPECT_TRUE(sameLines(firstStarts[component], alongStarts[component])) << "component " << component;
        EXPECT_NEAR(alongStarts[component].x + alongStarts[component].y, 0.0, kTight);
    }
    EXPECT_TRUE(alongStarts[1].isEqualTo(ZyGePoint3d::kOrigin));
}

TEST(KalWallPlanDisplay, AByMaterialHatchTakesThePatternOfItsComponentsMaterialOrTheWallsOwn)
{
    PlanScene scene;
    const ZyDbObjectId id = twoComponentWall(scene);
    const auto patterns = [&] {
        KalHatchOrigins stream(scene.database());
        stream.pushViewSet(std::vector<ZyDbObjectId>{scene.planRep()});
        const auto wall = scene.read<KalDbWall>(id);
        stream.stream(wall.object(), true);
        return stream.patterns;
    };
    scene.editPlanProps([](KalDbDispPropsWallPlan& properties) {
        for (const int component : {0, 1})
            ASSERT_EQ(properties.componentHatchPropsAt(component)->setIsVisible(true), Hosk::eOk);
    });
    const std::vector<std::string> own = patterns();
    ASSERT_EQ(own.size(), 2u);
    const ZyDbObjectId brick = hatchedMaterial(scene, "ANSI31");
    const ZyDbObjectId render = hatchedMaterial(scene, "ANSI37");
    const ZyDbObjectId styleId = scene.read<KalDbWall>(id)->styleId();
    scene.edit<KalDbWallStyle>(
        styleId, [&](KalDbWallStyle& style) { EXPECT_EQ(style.getComponentAt(0)->setMaterialId(brick), Hosk::eOk); });
    EXPECT_EQ(patterns(), (std::vector<std::string>{"ANSI31", own[1]}));
    // The wall's own material for its second component.
    const std::int32_t second = scene.read<KalDbWallStyle>(styleId)->getComponentAt(1)->id();
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        auto assignment = std::make_unique<KalOverrideMaterialAssignment>();
        assignment->setComponent(second);
        assignment->setMaterial(render);
        std::unique_ptr<KalOverride> override = std::move(assignment);
        EXPECT_EQ(wall.appendOverride(override), Hosk::eOk);
    });
    EXPECT_EQ(patterns(), (std::vector<std::string>{"ANSI31", "ANSI37"}));
}

TEST(KalWallPlanDisplay, ADraggedWallShowsEachComponentsOutlineOnceBesideItsBaseline)
{
    class KalDraggingLines : public KalMarkedLines {
    public:
        using KalMarkedLines::KalMarkedLines;
        bool isDragging() const override { return true; }
    };
    PlanScene scene;
    const ZyDbObjectId single = scene.wall({0, 0, 0}, {120, 0, 0});
    KalDraggingLines singleLines(scene.database());
    scene.drawPlan(single, singleLines);
    // The outline 120 by 6, then the baseline along its middle.
    EXPECT_NEAR(singleLines.length(), 252.0 + 120.0, kTight);
    EXPECT_FALSE(singleLines.anyTwice());

    // Two components 3 wide on either side of the baseline: their shared edge lies on it and is left to it.
    const ZyDbObjectId layered = twoComponentWall(scene);
    KalDraggingLines layeredLines(scene.database());
    scene.drawPlan(layered, layeredLines);
    EXPECT_NEAR(layeredLines.length(), 2 * (100.0 + 3.0 + 3.0) + 100.0, kTight);
    EXPECT_FALSE(layeredLines.anyTwice());
}
