// Walls drawn in 3D views through the model representation: which bodies are streamed, in which order and
// under which display components, what a drag and an extents query get, and what the model display
// properties store.
#include "KalLogicalSnaps.h"
#include "KalWallDisplayScene.h"

#include "KalWallDisplay/KalDbDispPropsWallModel.h"
#include "KalWallDisplay/KalDbDispRepWallModel.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Display/KalDictDispRepSet.h"
#include "Display/KalDispMaterialInfo.h"
#include "Display/KalGsMarkerScopes.h"
#include "Display/KalStreamExplode.h"
#include "Display/KalStreamExtent.h"

#include "Materials/KalDictMaterialDef.h"
#include "Overrides/KalOverride.h"

#include "Moldex/Body.h"
#include "ZyDbLine.h"
#include "ZyDbPmfFiler.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// Flat faces give exact volumes, up to rounding.
constexpr double kVolumeTolerance = 1e-6;

// Records the volume of every body and the length of every line streamed, and can pose as a drag.
class KalBodyVolumes : public KalStreamHosk {
public:
    explicit KalBodyVolumes(ZyDbDatabase* database, bool dragging = false)
        : KalStreamHosk(database), m_dragging(dragging)
    {
    }
    // Volumes and tags grow together, so the same index in both belongs to the same body. The tags
    // have to be taken here, while the markers around the body are still open.
    void streamWcs(const Moldex::Body& body) override
    {
        volumes.push_back(body.volume());
        tags.push_back(gsMarkerTags());
    }
    // Adds up over all lines, so a test sees the total length drawn and not how many lines made it
    // up.
    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override { lineLength += start.distanceTo(end); }
    using KalStreamHosk::streamWcs;
    // The stream itself tells the representation whether a drag is going on; this answer is all
    // that sets a dragging stream apart from a plain one here.
    bool isDragging() const override { return m_dragging; }

    std::vector<double> volumes;
    // The marker tags open around each body.
    std::vector<std::vector<ZyGiMarkerTag>> tags;
    double lineLength = 0.0;

private:
    bool m_dragging;
};

// A style of three components 1, 2 and 3 wide side by side, with the priorities given.
ZyDbObjectId threeComponentStyle(KalScene& scene, std::int32_t first, std::int32_t second, std::int32_t third)
{
    return scene.addWith<KalDbWallStyle>([&](KalDbWallStyle& style) {
        while (style.numComponents() > 0)
            ASSERT_EQ(style.removeComponentAt(0), Hosk::eOk);
        // Each row starts where the one before ends: -3 + 1 = -2, -2 + 2 = 0, 0 + 3 = 3. Together
        // they fill the 6 from -3 to 3 without gap or overlap, and the different widths let a test
        // tell the components apart by volume.
        const std::tuple<double, double, std::int32_t> rows[] = {
            {-3.0, 1.0, first}, {-2.0, 2.0, second}, {0.0, 3.0, third}};
        for (const auto& [edge, width, priority] : rows) {
            auto component = std::make_unique<KalWallStyleComp>();
            component->position()->setEdgeOffset(edge);
            component->position()->setWidth(width);
            ASSERT_EQ(component->setPriority(priority), Hosk::eOk);
            ASSERT_EQ(style.addComponent(component), Hosk::eOk);
        }
    });
}

void expectVolumes(const std::vector<double>& actual, const std::vector<double>& expected)
{
    // The sizes are compared first so that the loop cannot index past the end of the shorter list.
    // A failure returns from this helper only; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_NEAR(actual[index], expected[index], kVolumeTolerance) << "body " << index;
}

} // namespace

TEST(KalWallModelDisplay, AFreeWallStreamsItsBodyInTheStandardModelSet)
{
    KalWallDisplayScene scene;
    const ZyDbObjectId id = scene.wall({0, 0, 0}, {120, 0, 0});
    const ZyDbObjectId modelSet = KalDictDispRepSet(scene.database()).getStandardViewSet(L"Model");
    ASSERT_FALSE(modelSet.isNull());
    KalBodyVolumes stream(scene.database());
    // The whole standard set is pushed here, where scene.draw would push a single representation,
    // so this also shows that the set leads to exactly one body for the wall.
    stream.pushViewSet(modelSet);
    {
        const auto wall = scene.read<KalDbWall>(id);
        stream.stream(wall.object(), true);
    }
    // 120 long, 6 wide and 120 high.
    expectVolumes(stream.volumes, {86400.0});
}

TEST(KalWallModelDisplay, ComponentsGoLastFirstAndToABodyFilterByRisingPriority)
{
    KalWallDisplayScene scene;
    // The first and third components share the priority 300, so the order among equals is tested
    // as well.
    const ZyDbObjectId id = scene.wall({0, 0, 0}, {100, 0, 0}, threeComponentStyle(scene, 300, 200, 300));
    // Each component is 100 long and 120 high: 12000 per unit of width.
    KalBodyVolumes plain(scene.database());
    scene.draw(id, KalDbDispRepWallModel::desc(), plain);
    expectVolumes(plain.volumes, {36000.0, 24000.0, 12000.0});

    std::vector<double> filtered;
    KalStreamBodyFilter filter([&](const Moldex::Body& body) { filtered.push_back(body.volume()); }, scene.database());
    scene.draw(id, KalDbDispRepWallModel::desc(), filter);
    // The middle component has the lowest priority, 200, and comes first with 2 x 12000 = 24000.
    // The two of priority 300 follow in the style's order, 12000 before 36000, not in the reversed
    // order of a plain stream.
    expectVolumes(filtered, {24000.0, 12000.0, 36000.0});
}

TEST(KalWallModelDisplay, EachBodyIsTaggedWithWhereItsMaterialComesFrom)
{
    KalWallDisplayScene scene;
    const ZyDbObjectId styleId = threeComponentStyle(scene, 1, 2, 3);
    const ZyDbObjectId id = scene.wall({0, 0, 0}, {100, 0, 0}, styleId);
    // The identifiers are copied out within a scope of their own, so the style is no longer held
    // open when the wall is edited and drawn.
    std::vector<std::int32_t> componentIds;
    {
        const auto style = scene.read<KalDbWallStyle>(styleId);
        for (int index = 0; index < style->numComponents(); ++index)
            componentIds.push_back(style->getComponentAt(index)->id());
    }
    // The wall assigns its own material to the middle component and to the shrink-wrap body (identifier 1).
    constexpr std::int32_t kShrinkWrapId = 1;
    const ZyDbObjectId material = KalDictMaterialDef::getStandardMaterialDef(scene.database());
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        for (const std::int32_t component : {componentIds[1], kShrinkWrapId}) {
            auto assignment = std::make_unique<KalOverrideMaterialAssignment>();
            assignment->setComponent(component);
            assignment->setMaterial(material);
            std::unique_ptr<KalOverride> added = std::move(assignment);
            ASSERT_EQ(wall.appendOverride(added), Hosk::eOk);
        }
    });
    // The shrink-wrap body is not shown by default; without this edit only the three components
    // would be streamed.
    scene.editDefaults<KalDbDispPropsWallModel>(KalDbDispRepWallModel::desc(), [](KalDbDispPropsWallModel& props) {
        ASSERT_EQ(props.shrinkWrapBodyProps()->setIsVisible(true), Hosk::eOk);
    });
    KalBodyVolumes stream(scene.database());
    scene.draw(id, KalDbDispRepWallModel::desc(), stream);
    const ZyDbObjectId representation = scene.representation(KalDbDispRepWallModel::desc());
    // The components last first, then the shrink-wrap body.
    const std::tuple<std::int32_t, bool> expected[] = {
        {componentIds[2], false}, {componentIds[1], true}, {componentIds[0], false}, {kShrinkWrapId, true}};
    // The loop below indexes the expected rows by body, so the counts must agree before it starts.
    ASSERT_EQ(stream.tags.size(), std::size(expected));
    for (std::size_t body = 0; body < stream.tags.size(); ++body) {
        const auto& [component, overridden] = expected[body];
        // Exactly one tag may be open around a body; this also makes front() valid.
        ASSERT_EQ(stream.tags[body].size(), 1u) << body;
        const ZyGiMarkerTag& tag = stream.tags[body].front();
        EXPECT_EQ(tag.kind, static_cast<std::int32_t>(KalGsMarkerTagKind::kMaterialComponent));
        EXPECT_EQ(tag.object, representation.asRaw());
        EXPECT_EQ(tag.style, styleId.asRaw());
        // The location names the style even for a body whose material the wall assigns. The flag
        // alone tells the two apart: true for the middle component and the shrink-wrap body, false
        // for the others.
        EXPECT_EQ(tag.location, KalDispMaterialInfo::kStyleLocation);
        EXPECT_EQ(tag.component, component) << body;
        EXPECT_EQ(tag.flag, overridden) << body;
    }

    // A body filter gets the components' bodies without tags; the shrink-wrap body keeps its tag.
    std::vector<std::size_t> tagCounts;
    // The callback needs the filter that is being built around it, so it goes through a pointer
    // that is set right after construction. It is first called during the draw, when the pointer
    // is in place.
    const KalStreamHosk* filtering = nullptr;
    KalStreamBodyFilter filter([&](const Moldex::Body&) { tagCounts.push_back(filtering->gsMarkerTags().size()); },
                               scene.database());
    filtering = &filter;
    scene.draw(id, KalDbDispRepWallModel::desc(), filter);
    EXPECT_EQ(tagCounts, (std::vector<std::size_t>{0, 0, 0, 1}));
}

TEST(KalWallModelDisplay, HiddenBoundariesLeaveOnlyAShownShrinkWrapBody)
{
    KalWallDisplayScene scene;
    const ZyDbObjectId id = scene.wall({0, 0, 0}, {100, 0, 0}, threeComponentStyle(scene, 1, 2, 3));
    // Each call draws into a fresh stream, so the volumes of one step do not add to those of the
    // next. The edits to the default properties do stay, and each step below builds on the ones
    // before.
    const auto volumesDrawn = [&] {
        KalBodyVolumes stream(scene.database());
        scene.draw(id, KalDbDispRepWallModel::desc(), stream);
        return stream.volumes;
    };
    scene.editDefaults<KalDbDispPropsWallModel>(KalDbDispRepWallModel::desc(), [](KalDbDispPropsWallModel& props) {
        ASSERT_EQ(props.componentBoundaryPropsAt(1)->setIsVisible(false), Hosk::eOk);
    });
    // Index 1 is the component 2 wide, so its 24000 drops out and the others keep their last-first
    // order.
    expectVolumes(volumesDrawn(), {36000.0, 12000.0});

    scene.editDefaults<KalDbDispPropsWallModel>(KalDbDispRepWallModel::desc(), [](KalDbDispPropsWallModel& props) {
        for (const int component : {0, 2})
            ASSERT_EQ(props.componentBoundaryPropsAt(component)->setIsVisible(false), Hosk::eOk);
    });
    EXPECT_TRUE(volumesDrawn().empty());

    // The component boundaries remain hidden, so the body that appears now can only be the
    // shrink-wrap one.
    scene.editDefaults<KalDbDispPropsWallModel>(KalDbDispRepWallModel::desc(), [](KalDbDispPropsWallModel& props) {
        ASSERT_EQ(props.shrinkWrapBodyProps()->setIsVisible(true), Hosk::eOk);
    });
    // The three components united: 100 long, 6 wide, 120 high.
    expectVolumes(volumesDrawn(), {72000.0});
}

TEST(KalWallModelDisplay, ADragDrawsOneQuickBodyAndTheBaseline)
{
    KalWallDisplayScene scene;
    const ZyDbObjectId id = scene.wall({0, 0, 0}, {100, 0, 0}, threeComponentStyle(scene, 1, 2, 3));
    KalBodyVolumes dragging(scene.database(), true);
    scene.draw(id, KalDbDispRepWallModel::desc(), dragging);
    // One body of the full 6 width, 100 x 6 x 120 = 72000, takes the place of the three that an
    // ordinary draw streams for this style.
    expectVolumes(dragging.volumes, {72000.0});
    EXPECT_NEAR(dragging.lineLength, 100.0, 1e-9);
}

TEST(KalWallModelDisplay, ExtentsAreTheWallsBox)
{
    KalWallDisplayScene scene;
    const ZyDbObjectId id = scene.wall({10, 20, 5}, {110, 20, 5});
    KalStreamExtent extents(scene.database());
    scene.draw(id, KalDbDispRepWallModel::desc(), extents);
    ASSERT_FALSE(extents.isEmpty());
    // The wall is 6 wide about its baseline at y = 20, which gives 17 to 23, and rises 120 from z
    // = 5 to 125.
    EXPECT_TRUE(extents.minPoint().isEqualTo(ZyGePoint3d(10, 17, 5))) << extents.minPoint().x;
    EXPECT_TRUE(extents.maxPoint().isEqualTo(ZyGePoint3d(110, 23, 125))) << extents.maxPoint().x;
}

TEST(KalWallModelDisplay, ModelPropertiesCountBoundariesOverTheStyleAndReadTheirLegacyItem)
{
    KalWallDisplayScene scene;
    const ZyDbObjectId styleId = threeComponentStyle(scene, 1, 2, 3);
    const auto style = scene.read<KalDbWallStyle>(styleId);
    const KalDbDispPropsWallModel properties;
    // Position 0 is the shrink-wrap body; the boundaries repeat over the three components.
    const std::tuple<int, int> positions[] = {{0, -1}, {1, 0}, {3, 2}, {4, 0}};
    // Position 4 is one past the three boundaries and wraps round to component 0: (4 - 1) mod 3 =
    // 0. The shrink-wrap body belongs to no component and gives -1.
    for (const auto& [position, component] : positions)
        EXPECT_EQ(properties.findTheBoundaryIndex(position, style.object(), false), component) << position;
    // Without a style there is no component count to repeat over, so even a position that is
    // otherwise valid gives -1.
    EXPECT_EQ(properties.findTheBoundaryIndex(1, nullptr, false), -1);

    // A record of version 25 carries one legacy item before the switch.
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    // The qualified call writes the base class's fields only. The model's own part is then written
    // by hand in the order pmfInFields reads it: version, legacy item, switch.
    ASSERT_EQ(properties.KalDbDispPropsWall::pmfOutFields(&filer), Hosk::eOk);
    filer.writeInt16(25);
    // The two values differ on purpose: if the legacy item were not skipped, its true would be
    // read as the opening endcaps switch and the check below would fail.
    filer.writeBoolean(true);
    filer.writeBoolean(false);
    // Writing leaves the filer at its end; reading has to start again from the first field.
    filer.rewind();
    KalDbDispPropsWallModel read;
    ASSERT_EQ(read.pmfInFields(&filer), Hosk::eOk);
    EXPECT_FALSE(read.doOpeningEndcaps());
    EXPECT_EQ(read.readVersion(), 25);
}

TEST(KalWallModelDisplay, NodeSnapsAreTheBaselinePointsAndTheSameAtTheTop)
{
    KalWallDisplayScene scene;
    const ZyDbObjectId id = scene.wall({0, 0, 5}, {120, 0, 5});
    const auto wall = scene.read<KalDbWall>(id);
    const auto snaps = [&](const ZyRxClass* representationClass, const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                           Hosk::ErrorStatus expected) {
        return kalLogicalSnaps(*scene.read<KalDbDispRepWall>(scene.representation(representationClass)).object(),
                               entity, mode, expected);
    };
    // The ends of the baseline and its midpoint, 120 / 2 = 60, at the wall's own elevation of 5.
    const std::vector<ZyGePoint3d> base = {{0, 0, 5}, {60, 0, 5}, {120, 0, 5}};
    EXPECT_EQ(snaps(KalDbDispRepWallPlan::desc(), wall.object(), ZyDb::kOsModeNode, Hosk::eOk), base);
    std::vector<ZyGePoint3d> model = base;
    // Walks base rather than model, since push_back may move the storage of the list being filled.
    // The vectors are compared in order: the three base points first, then the same three at z = 5
    // + 120 = 125.
    for (const ZyGePoint3d& point : base)
        model.push_back(point + ZyGeVector3d(0, 0, 120));
    EXPECT_EQ(snaps(KalDbDispRepWallModel::desc(), wall.object(), ZyDb::kOsModeNode, Hosk::eOk), model);
    // A snap mode without points is still a success with an empty list, whereas an entity that is
    // not a wall is refused with eInvalidInput.
    EXPECT_TRUE(snaps(KalDbDispRepWallModel::desc(), wall.object(), ZyDb::kOsModeEnd, Hosk::eOk).empty());
    const ZyDbLine line(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
    EXPECT_TRUE(snaps(KalDbDispRepWallModel::desc(), &line, ZyDb::kOsModeNode, Hosk::eInvalidInput).empty());
}
