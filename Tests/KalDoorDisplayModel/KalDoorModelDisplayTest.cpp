// Doors drawn in model and elevation views through the module's representations: the bodies of frame, stop,
// leaves and glass with their volumes and places in door coordinates, the body cache, the elevation symbols,
// dragging and snap points. Unless a test says otherwise the door is rectangular, 36 x 84 nominal, with a frame
// 2 wide and 5 deep, a panel 2 thick and a stop 0.5 wide and 1.5 deep (the drawing's standard style), standing
// free at the origin so that the drawing's coordinates are the door's.
#include "../App/QuintorModule.h"
#include "KalLogicalSnaps.h"
#include "KalScene.h"
#include "KalSceneRecords.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoor/KalDictDoorStyle.h"
#include "KalDoor/KalDoorStrings.h"
#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDbDispPropsDoorNominal.h"
#include "KalDoorDisplay/KalDbDispRepDoorElev.h"
#include "KalDoorDisplay/KalDbDispRepDoorModel.h"
#include "KalDoorDisplay/KalDbDispRepDoorNominal.h"
#include "KalDoorDisplay/KalDbDispRepDoorPlan.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"
#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalOpeningStrings.h"
#include "KalOpeningDisplay/KalCustomOpeningBlock.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "App/QuintorApp.h"
#include "Display/KalDispMaterialInfo.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalGiSharable.h"
#include "Display/KalGsMarkerScopes.h"
#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Registry/KalRegistryInfo.h"

#include "KalRmCString.h"
#include "Materials/KalDbMaterialDef.h"
#include "Moldex/Body.h"
#include "Overrides/KalOverride.h"
#include "Profiles/KalDbProfileDef.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbSymbolTable.h"
#include "ZyGiColorTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// One tolerance serves lengths and volumes alike. Doors near the origin have sizes that work out
// to short decimals, so a tight bound holds; the test far from the origin scales it by the volume.
constexpr double kNear = 1e-6;
// The right leaf of the uneven types.
constexpr double kLeafWidth = 12.0;

// What a draw gave: every body and line, with the component name current when it was drawn.
struct Drawing {
    // A body is kept as its measures rather than its geometry: volume and box are enough to tell
    // whether a piece has the right size and stands in the right place.
    struct Solid {
        std::string component;
        double volume;
        Moldex::Interval3d box;
        std::string style;
        // The marker tags in force when the body was drawn, copied because the stream's own list
        // changes as drawing goes on.
        std::vector<ZyGiMarkerTag> tags;
        ZyGiColor color;
    };
    struct Line {
        std::string component;
        ZyGePoint3d start;
        ZyGePoint3d end;
        std::vector<ZyGiMarkerTag> tags;
    };
    // Returns copies in drawing order, and an empty list when the component drew no body, so a
    // test should assert the count before it indexes the result.
    std::vector<Solid> of(const std::string& component) const
    {
        std::vector<Solid> found;
        for (const Solid& solid : solids)
            if (solid.component == component)
                found.push_back(solid);
        return found;
    }
    // Whether a line joins the two points, drawn either way.
    bool hasLine(const ZyGePoint3d& from, const ZyGePoint3d& to) const
    {
        for (const Line& line : lines)
            if ((line.start.isEqualTo(from) && line.end.isEqualTo(to)) ||
                (line.start.isEqualTo(to) && line.end.isEqualTo(from)))
                return true;
        return false;
    }
    // Both lists keep the order of drawing; several tests compare two drawings or a table of cases
    // entry by entry.
    std::vector<Solid> solids;
    std::vector<Line> lines;
};

// Takes the place of a screen: the representations stream into it, and it notes each body and line
// with the name, style, colour and tags current at that moment. The flags it answers with, for
// dragging and editor symbols, steer what the representations choose to draw.
class KalDoorRecorder : public KalStreamHosk {
public:
    explicit KalDoorRecorder(ZyDbDatabase* database, bool dragging = false)
        : KalStreamHosk(database), m_dragging(dragging)
    {
    }
    void streamWcs(const Moldex::Body& body) override
    {
        // Empty bodies are dropped, so the number of solids is the number of pieces that really
        // have a volume.
        if (!body.isEmpty())
            drawing.solids.push_back({componentName(), body.volume(), body.interval(), properties().styleName,
                                      gsMarkerTags(), properties().color});
    }
    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override
    {
        drawing.lines.push_back({componentName(), start, end, gsMarkerTags()});
    }
    using KalStreamHosk::streamWcs;
    // Without this the stream does not keep a style name, as the plain KalStreamHosk in the style
    // name test shows, and the bodies would arrive unnamed.
    bool streamAcceptsComponentAndStyleInfo() const override { return true; }
    bool isDragging() const override { return m_dragging; }
    bool streamEditorSymbolsAndMarkers() const override { return editorSymbols; }

    Drawing drawing;
    // Off by default, so ordinary draws show what a door gives without editing aids; a test sets
    // it before drawing.
    bool editorSymbols = false;

private:
    bool m_dragging;
};

struct ModuleLoaded {
    ModuleLoaded() { EXPECT_EQ(QuintorModule::loaded(), Hosk::eOk); }
};

// Bases are constructed in the order they are listed, so the module is loaded before KalScene is
// set up. Keep ModuleLoaded first.
struct DoorScene : ModuleLoaded, KalScene {
    ZyDbObjectId standardStyle() { return KalDictDoorStyle::getStandardDoorStyle(database()); }
    // Changes the drawing's standard style itself and returns its id. All doors of that style in
    // the scene take the new type, which is why tests that go through several types make a new
    // scene for each.
    ZyDbObjectId styleOf(KalArch::DoorType type)
    {
        const ZyDbObjectId style = standardStyle();
        edit<KalDbDoorStyle>(style, [&](KalDbDoorStyle& made) { EXPECT_EQ(made.setDoorType(type), Hosk::eOk); });
        return style;
    }
    // The width and height are nominal unless the door is later told that it stores rough sizes.
    // The leaf width is set whatever the type, so that the uneven types find a right leaf of 12
    // without extra steps.
    ZyDbObjectId door(ZyDbObjectId style, double percent, double width = 36.0, double height = 84.0)
    {
        return addWith<KalDbDoor>([&](KalDbDoor& made) {
            EXPECT_EQ(made.setStyleId(style), Hosk::eOk);
            EXPECT_EQ(made.setWidth(width), Hosk::eOk);
            EXPECT_EQ(made.setHeight(height), Hosk::eOk);
            EXPECT_EQ(made.setOpenPercent(percent), Hosk::eOk);
            EXPECT_EQ(made.setLeafWidth(kLeafWidth), Hosk::eOk);
        });
    }
    ZyDbObjectId representation(const ZyRxClass* cls) const
    {
        return KalDispRepMgr::instance().getViewId(database(), cls);
    }
    // The view set holds just the one representation, so nothing from the door's other displays
    // gets into the recording. It is popped again so that the stream can be reused.
    void draw(ZyDbObjectId id, const ZyRxClass* representationClass, KalStreamHosk& stream)
    {
        stream.pushViewSet(std::vector<ZyDbObjectId>{representation(representationClass)});
        const auto entity = read<KalDbDoor>(id);
        stream.stream(entity.object(), true);
        stream.popViewSet();
    }
    // Each call records into a new stream, so no line, name or tag carries over from an earlier
    // draw.
    Drawing drawn(ZyDbObjectId id, const ZyRxClass* representationClass, bool dragging = false)
    {
        KalDoorRecorder recorder(database(), dragging);
        draw(id, representationClass, recorder);
        return recorder.drawing;
    }
    Drawing model(ZyDbObjectId id) { return drawn(id, KalDbDispRepDoorModel::desc()); }

    // The standard style with a custom shape 36 x 84 and the given holes (left, bottom, right, top in the
    // shape's own coordinates), glazed with glass 0.25 thick.
    struct Hole {
        double left, bottom, right, top;
    };
    // Builds the profile, stores it as a definition and makes the standard style use it as custom
    // shape, together with the door type. Like styleOf, it changes the shared standard style.
    ZyDbObjectId glazedStyle(const std::vector<Hole>& holes, KalArch::DoorType type = KalArch::kDoorSingle)
    {
        KalGeProfile outline;
        // Centring the rectangle at (18, 42) puts its lower left corner at (0, 0), so hole
        // positions count from the corner of the leaf. In the door they appear shifted by the
        // frame's width: a hole from x 12 lies at 14.
        outline.createRectangle(36.0, 84.0, 0.0, ZyGePoint2d(18.0, 42.0));
        outline.ringAt(0)->calculateSegmentPositions(KalGeProfileEnum::kExtrudeX);
        for (const Hole& hole : holes) {
            KalGeProfile rectangle;
            // The hole {12, 30, 24, 54} becomes a rectangle 12 by 24 centred at (18, 42).
            rectangle.createRectangle(hole.right - hole.left, hole.top - hole.bottom, 0.0,
                                      ZyGePoint2d((hole.left + hole.right) / 2, (hole.bottom + hole.top) / 2));
            std::unique_ptr<KalGeRing> lite = rectangle.ringAt(0)->cloneRing();
            // A hole's ring has to run against the outline around it. Both rectangles are made the
            // same way round, so the copy is reversed before it is added.
            lite->reverse();
            EXPECT_EQ(outline.addRing(std::move(lite)), Hosk::eOk);
        }
        const ZyDbObjectId definition = addWith<KalDbProfileDef>([&](KalDbProfileDef& made) {
            made.setProfile(outline);
            EXPECT_EQ(made.setExtrusionDirection(KalGeProfileEnum::kExtrudeX), Hosk::eOk);
        });
        const ZyDbObjectId style = standardStyle();
        edit<KalDbDoorStyle>(style, [&](KalDbDoorStyle& made) {
            EXPECT_EQ(made.setCustomShapeId(definition), Hosk::eOk);
            EXPECT_EQ(made.setGlassThickness(0.25), Hosk::eOk);
            EXPECT_EQ(made.setDoorType(type), Hosk::eOk);
        });
        return style;
    }
    // Edits the default properties of the representation.
    template <class Edit>
    void editDefaults(const ZyRxClass* representationClass, Edit&& change)
    {
        // Changes the properties that belong to the representation, not to one door, so doors
        // drawn through it afterwards follow unless they have their own. They are opened as
        // KalDbDispPropsDoor; the nominal display's test opens its properties by their own class
        // instead.
        const ZyDbObjectId properties = read<KalDbDispRep>(representation(representationClass))->defaultDisplayProps();
        edit<KalDbDispPropsDoor>(properties, change);
    }
};

// The bounds come in pairs, lower then upper, for x (along the width), y (through the frame) and z
// (height).
void expectBox(const Moldex::Interval3d& box, double minX, double maxX, double minY, double maxY, double minZ,
               double maxZ)
{
    EXPECT_NEAR(box.lower.x, minX, kNear);
    EXPECT_NEAR(box.upper.x, maxX, kNear);
    EXPECT_NEAR(box.lower.y, minY, kNear);
    EXPECT_NEAR(box.upper.y, maxY, kNear);
    EXPECT_NEAR(box.lower.z, minZ, kNear);
    EXPECT_NEAR(box.upper.z, maxZ, kNear);
}

// The component names that the model display gives its bodies, as the module's texts word them.
std::string componentText(int number)
{
    // Narrows the text one character at a time, which keeps it intact only while the component
    // names are plain ASCII.
    const std::wstring text = KalRmCString(GetQuintorAppName(), number).str();
    return std::string(text.begin(), text.end());
}
// These constants are worked out during static initialization, before the first test loads the
// module, so the texts have to be readable without it.
const std::string kFrame = componentText(kFrameComponentName);
const std::string kStop = componentText(kStopComponentName);
const std::string kPanel = componentText(kPanelName);
const std::string kGlass = componentText(kGlassComponentName);

} // namespace

// The reference case whose numbers many later tests reuse. At 50 percent a hinged leaf stands at
// 90 degrees.
TEST(KalDoorModelDisplay, ASingleDoorHalfOpenHasItsFrameStopAndLeaf)
{
    DoorScene scene;
    const ZyDbObjectId id = scene.door(scene.standardStyle(), 50.0);
    const Drawing drawn = scene.model(id);
    const auto frames = drawn.of(kFrame);
    ASSERT_EQ(frames.size(), 1u);
    // The frame's face is 40 x 86 less the opening of 36 x 84, that is 3440 - 3024 = 416, and 5
    // deep gives 2080. It has two jambs and a head but no sill, hence 86 and not 88.
    EXPECT_NEAR(frames[0].volume, 2080.0, kNear);
    expectBox(frames[0].box, 0, 40, 0, 5, 0, 86);
    const auto stops = drawn.of(kStop);
    ASSERT_EQ(stops.size(), 1u);
    // A band 0.5 wide along both sides and the head covers 3024 - 35 x 83.5 = 101.5, and 1.5 deep
    // gives 152.25. It ends at y 3, where the back of the closed panel comes to rest.
    EXPECT_NEAR(stops[0].volume, 152.25, kNear);
    expectBox(stops[0].box, 2, 38, 1.5, 3, 0, 84);
    const auto panels = drawn.of(kPanel);
    ASSERT_EQ(panels.size(), 1u);
    // 36 x 84 x 2 = 6048. The leaf turns about the corner (2, 5), so its width now runs along y
    // from 5 to 41 and its thickness along x from 2 to 4.
    EXPECT_NEAR(panels[0].volume, 6048.0, kNear);
    expectBox(panels[0].box, 2, 4, 5, 41, 0, 84);
    // The model's default properties hide the swing.
    EXPECT_TRUE(drawn.lines.empty());
}

// Both panel and frame are drawn by material, but only the panel's material is replaced on the
// door. The frame therefore shows that the replacement stays with its component.
TEST(KalDoorModelDisplay, ADoorsOwnPanelMaterialColoursItsPanelDrawnByMaterial)
{
    DoorScene scene;
    constexpr std::int16_t kGreen = 3;
    const ZyDbObjectId oak = scene.addWith<KalDbMaterialDef>([](KalDbMaterialDef& material) {
        EXPECT_EQ(material.modelBodyPropsForWrite()->setIsInherited(false), Hosk::eOk);
        EXPECT_EQ(material.modelBodyPropsForWrite()->setColorIndex(kGreen), Hosk::eOk);
    });
    const ZyDbObjectId id = scene.door(scene.standardStyle(), 50.0);
    scene.edit<KalDbDoor>(id, [&](KalDbDoor& door) {
        auto assignment = std::make_unique<KalOverrideMaterialAssignment>();
        assignment->setComponent(KalImpDoorStyle::kPanelMaterial);
        assignment->setMaterial(oak);
        // The override is handed over through a variable that owns it as the base class, so the
        // finished assignment is moved into one first.
        std::unique_ptr<KalOverride> override = std::move(assignment);
        EXPECT_EQ(door.appendOverride(override), Hosk::eOk);
    });
    scene.editDefaults(KalDbDispRepDoorModel::desc(), [](KalDbDispPropsDoor& properties) {
        for (KalDispCompEnt* component : {properties.doorProps(), properties.frameProps()}) {
            EXPECT_EQ(component->setByMaterial(true), Hosk::eOk);
            EXPECT_EQ(component->setByMaterialDisplay(true), Hosk::eOk);
        }
    });
    const Drawing drawn = scene.model(id);
    const auto panels = drawn.of(kPanel);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].color, ZyGiColorTable::color(kGreen));
    // The panel's marker tag says the door put its own material there.
    ASSERT_FALSE(panels[0].tags.empty());
    EXPECT_TRUE(panels[0].tags.back().flag);
    // The frame is of the style's standard material, which leaves it its own appearance.
    const auto frames = drawn.of(kFrame);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_NE(frames[0].color, ZyGiColorTable::color(kGreen));
}

TEST(KalDoorModelDisplay, ItsBodiesCarryTheNameOfTheDoorsStyle)
{
    DoorScene scene;
    const Drawing drawn = scene.model(scene.door(scene.standardStyle(), 50.0));
    // Frame, stop and panel. With the count asserted, the loop cannot pass merely because nothing
    // was drawn.
    ASSERT_EQ(drawn.solids.size(), 3U);
    for (const Drawing::Solid& solid : drawn.solids)
        EXPECT_EQ(solid.style, "Standard") << solid.component;

    // The name goes with the entity drawn, and only a stream that takes style information keeps it.
    KalDoorRecorder recorder(scene.database());
    // No entity is on the stream yet and the call does not ask for an override, so the name is not
    // kept.
    recorder.setStyleName(L"Standard", false);
    EXPECT_TRUE(recorder.styleName().empty());
    recorder.pushEnt(nullptr);
    recorder.setStyleName(L"Standard", true);
    EXPECT_EQ(recorder.styleName(), L"Standard");
    EXPECT_TRUE(recorder.isStyleNameOverridden());
    // Popping the entity also drops its style name; otherwise the next thing drawn would carry the
    // name of the last one.
    EXPECT_TRUE(recorder.popEnt());
    EXPECT_TRUE(recorder.styleName().empty());
    // The same calls on a stream that does not take style information leave the name empty, even
    // inside an entity.
    KalStreamHosk plain(scene.database());
    plain.pushEnt(nullptr);
    plain.setStyleName(L"Standard", true);
    EXPECT_TRUE(plain.styleName().empty());
}

TEST(KalDoorModelDisplay, FoldingLiftedAndRevolvingLeavesStandWhereTheirTypePutsThem)
{
    struct Panel {
        double minX, maxX, minY, maxY, minZ, maxZ;
    };
    struct Case {
        const char* what;
        KalArch::DoorType type;
        double percent;
        double volume;
        std::vector<Panel> panels;
    };
    // Each moving leaf here has half the area of a full one: 18 x 84 x 2 or 36 x 42 x 2, both
    // 3024. The folded leaves lie side by side at the left jamb. The revolving door turns about
    // (20, 2.5), so its cross wings reach 18 to either side, from y -15.5 to 20.5.
    const std::vector<Case> cases = {
        {"bifold folded flat", KalArch::kDoorBifold, 100.0, 3024.0, {{2, 4, 5, 23, 0, 84}, {4, 6, 5, 23, 0, 84}}},
        {"overhead half up", KalArch::kDoorOverhead, 50.0, 3024.0, {{2, 38, 1.5, 3.5, 42, 84}}},
        {"overhead all the way up", KalArch::kDoorOverhead, 100.0, 0.0, {}},
        {"revolving",
         KalArch::kDoorRevolving,
         0.0,
         3024.0,
         {{2, 20, 1.5, 3.5, 0, 84},
          {20, 38, 1.5, 3.5, 0, 84},
          {19, 21, -15.5, 2.5, 0, 84},
          {19, 21, 2.5, 20.5, 0, 84}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, because styleOf changes the standard style and a later type
        // would otherwise also change the doors made before.
        DoorScene scene;
        const ZyDbObjectId id = scene.door(scene.styleOf(c.type), c.percent);
        const Drawing drawn = scene.model(id);
        EXPECT_EQ(drawn.of(kFrame).size(), 1u);
        const auto panels = drawn.of(kPanel);
        // Guards the indexing of the expected panels below. For the overhead door fully up it also
        // states the result, namely no panel body, since the loop then does not run.
        ASSERT_EQ(panels.size(), c.panels.size());
        for (std::size_t index = 0; index < panels.size(); ++index) {
            EXPECT_NEAR(panels[index].volume, c.volume, kNear);
            const Panel& p = c.panels[index];
            expectBox(panels[index].box, p.minX, p.maxX, p.minY, p.maxY, p.minZ, p.maxZ);
        }
    }
}

TEST(KalDoorModelDisplay, AGlazedCustomShapeHasItsGlassInTheMiddleOfThePanel)
{
    DoorScene scene;
    const ZyDbObjectId style = scene.glazedStyle({{12, 30, 24, 54}});
    const Drawing drawn = scene.model(scene.door(style, 0.0));
    const auto panels = drawn.of(kPanel);
    ASSERT_EQ(panels.size(), 1u);
    // The hole takes 12 x 24 = 288 from the face of 3024, and 2736 x 2 = 5472.
    EXPECT_NEAR(panels[0].volume, 5472.0, kNear);
    expectBox(panels[0].box, 2, 38, 3, 5, 0, 84);
    const auto glass = drawn.of(kGlass);
    ASSERT_EQ(glass.size(), 1u);
    // The glass fills the hole: 288 x 0.25 = 72. The closed panel lies from y 3 to 5, so its
    // middle is 4 and the pane reaches 0.125 to either side.
    EXPECT_NEAR(glass[0].volume, 72.0, kNear);
    expectBox(glass[0].box, 14, 26, 3.875, 4.125, 30, 54);
    const auto frames = drawn.of(kFrame);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_NEAR(frames[0].volume, 2080.0, kNear);
}

// 40 x 86 read as rough sizes less the frame, 2 at each side and 2 at the head, leaves the nominal
// 36 x 84.
TEST(KalDoorModelDisplay, RoughSizesDrawTheSameDoorAsNominalOnes)
{
    DoorScene scene;
    const ZyDbObjectId style = scene.standardStyle();
    const ZyDbObjectId nominal = scene.door(style, 50.0);
    const ZyDbObjectId rough = scene.door(style, 50.0, 40.0, 86.0);
    // The switch changes only how the stored numbers are read. Until it is set, 40 x 86 would mean
    // a larger door.
    scene.edit<KalDbDoor>(rough, [](KalDbDoor& door) { EXPECT_EQ(door.setStoringRoughDimensions(true), Hosk::eOk); });
    const Drawing expected = scene.model(nominal);
    const Drawing drawn = scene.model(rough);
    // Bodies are matched by position, so both doors have to draw the same pieces in the same
    // order.
    ASSERT_EQ(drawn.solids.size(), expected.solids.size());
    for (std::size_t index = 0; index < expected.solids.size(); ++index) {
        SCOPED_TRACE(expected.solids[index].component);
        EXPECT_EQ(drawn.solids[index].component, expected.solids[index].component);
        EXPECT_NEAR(drawn.solids[index].volume, expected.solids[index].volume, kNear);
        const Moldex::Interval3d& box = expected.solids[index].box;
        expectBox(drawn.solids[index].box, box.lower.x, box.upper.x, box.lower.y, box.upper.y, box.lower.z,
                  box.upper.z);
    }
}

TEST(KalDoorModelDisplay, TheFrameFollowsAWidenedWallWithoutAFlush)
{
    DoorScene scene;
    const ZyDbObjectId wallStyle = KalDictWallStyle::getStandardWallStyle(scene.database());
    const ZyDbObjectId wall = scene.addWith<KalDbWall>([&](KalDbWall& made) {
        EXPECT_EQ(made.wallImp()->setStyleId(wallStyle), Hosk::eOk);
        EXPECT_EQ(made.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(120, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(made.setBaseHeight(96.0), Hosk::eOk);
        EXPECT_EQ(made.setInstanceWidth(6.0), Hosk::eOk);
    });
    const ZyDbObjectId style = scene.standardStyle();
    // The frame takes its depth from the wall, so the style's own depth of 5 no longer matters.
    scene.edit<KalDbDoorStyle>(style, [](KalDbDoorStyle& made) { EXPECT_EQ(made.setUseDepthOfWall(true), Hosk::eOk); });
    const ZyDbObjectId door = scene.addWith<KalDbDoor>([&](KalDbDoor& made) {
        EXPECT_EQ(made.setStyleId(style), Hosk::eOk);
        EXPECT_EQ(made.setWidth(36.0), Hosk::eOk);
        EXPECT_EQ(made.setHeight(84.0), Hosk::eOk);
        // The anchor is owned through its base class, as setAnchor takes it, and reached through a
        // cast to set the wall and the distance. The door follows the wall only once
        // updateFromAnchor has run.
        std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
        auto* toWall = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
        toWall->setCurveId(wall);
        toWall->anchorX().setDistance(24.0);
        EXPECT_EQ(made.setAnchor(anchor), Hosk::eOk);
        EXPECT_EQ(made.updateFromAnchor(), Hosk::eOk);
    });
    // Gives 0 unless there is exactly one frame, so a missing or doubled frame fails the
    // comparison of volumes.
    const auto frameVolume = [&] {
        const auto frames = scene.model(door).of(kFrame);
        return frames.size() == 1 ? frames[0].volume : 0.0;
    };
    // The frame's face of 416 times the wall's width of 6 is 2496.
    EXPECT_NEAR(frameVolume(), 2496.0, kNear);
    // Drawn again from the door's cache.
    EXPECT_FALSE(scene.read<KalDbDoor>(door)->doorImp()->body(KalArch::kDoorFrameBody).isEmpty());
    EXPECT_NEAR(frameVolume(), 2496.0, kNear);
    // The door itself is not edited, yet the body kept from the draws before must not be used
    // again: 416 x 8 = 3328, where a stale body would still give 2496.
    scene.edit<KalDbWall>(wall, [](KalDbWall& host) { EXPECT_EQ(host.setInstanceWidth(8.0), Hosk::eOk); });
    EXPECT_NEAR(frameVolume(), 3328.0, kNear);
}

// The door lives on the stack and belongs to no database. It must still draw completely, but its
// frame body stays empty afterwards, unlike that of the door in the wall, which is filled by
// drawing.
TEST(KalDoorModelDisplay, ADoorInNoDrawingNeitherUsesNorFillsTheCache)
{
    DoorScene scene;
    KalDbDoor loose;
    ASSERT_EQ(loose.setStyleId(scene.standardStyle()), Hosk::eOk);
    ASSERT_EQ(loose.setWidth(36.0), Hosk::eOk);
    ASSERT_EQ(loose.setHeight(84.0), Hosk::eOk);
    KalDoorRecorder recorder(scene.database());
    recorder.pushViewSet(std::vector<ZyDbObjectId>{scene.representation(KalDbDispRepDoorModel::desc())});
    recorder.stream(&loose, true);
    recorder.popViewSet();
    const Drawing& drawn = recorder.drawing;
    ASSERT_EQ(drawn.of(kFrame).size(), 1u);
    EXPECT_NEAR(drawn.of(kFrame)[0].volume, 2080.0, kNear);
    EXPECT_TRUE(loose.doorImp()->body(KalArch::kDoorFrameBody).isEmpty());
}

// While dragging, the representation replaces the bodies by the twelve edges of the frame's box,
// 40 x 5 x 86. The leaf, though half open, does not appear.
TEST(KalDoorModelDisplay, ADraggedDoorIsItsFrameBox)
{
    DoorScene scene;
    const ZyDbObjectId id = scene.door(scene.standardStyle(), 50.0);
    const Drawing dragged = scene.drawn(id, KalDbDispRepDoorModel::desc(), true);
    EXPECT_TRUE(dragged.solids.empty());
    ASSERT_EQ(dragged.lines.size(), 12u);
    double length = 0.0;
    for (const auto& line : dragged.lines)
        length += line.start.distanceTo(line.end);
    // Two rectangles of 40 by 5 and four edges 86 high.
    EXPECT_NEAR(length, 2 * 2 * (40 + 5) + 4 * 86, kNear);
}

// The box whose points are offered depends on the sizes the door stores. With nominal sizes it is
// the opening, x 2 to 38 and 84 high; with rough sizes it begins at 0 and ends at 40.
TEST(KalDoorModelDisplay, NodeSnapsAreTheCornersOfTheFrameBox)
{
    DoorScene scene;
    const ZyDbObjectId style = scene.standardStyle();
    const ZyDbObjectId nominal = scene.door(style, 50.0);
    const ZyDbObjectId rough = scene.door(style, 50.0, 40.0, 86.0);
    scene.edit<KalDbDoor>(rough, [](KalDbDoor& door) { EXPECT_EQ(door.setStoringRoughDimensions(true), Hosk::eOk); });
    const auto model = scene.read<KalDbDispRep>(scene.representation(KalDbDispRepDoorModel::desc()));
    const auto snaps = [&](ZyDbObjectId id, ZyDb::OsnapMode mode) {
        return kalLogicalSnaps(*model.object(), scene.read<KalDbDoor>(id).object(), mode);
    };
    // Only the node mode gives points; the end mode gives none.
    EXPECT_TRUE(snaps(nominal, ZyDb::kOsModeEnd).empty());
    const std::vector<ZyGePoint3d> atFrame = snaps(nominal, ZyDb::kOsModeNode);
    ASSERT_EQ(atFrame.size(), 9u);
    EXPECT_TRUE(atFrame[0].isEqualTo(ZyGePoint3d(2, 0, 0)));
    EXPECT_TRUE(atFrame[1].isEqualTo(ZyGePoint3d(38, 5, 0)));
    // The fifth point is the middle of the bottom rectangle, at (2 + 38) / 2 and 5 / 2. The last
    // one is a corner at the top.
    EXPECT_TRUE(atFrame[4].isEqualTo(ZyGePoint3d(20, 2.5, 0)));
    EXPECT_TRUE(atFrame[8].isEqualTo(ZyGePoint3d(38, 0, 84)));
    const std::vector<ZyGePoint3d> atRough = snaps(rough, ZyDb::kOsModeNode);
    ASSERT_EQ(atRough.size(), 9u);
    EXPECT_TRUE(atRough[0].isEqualTo(ZyGePoint3d(0, 0, 0)));
    EXPECT_TRUE(atRough[1].isEqualTo(ZyGePoint3d(40, 5, 0)));
    // Something that is no door.
    const auto wallStyle = KalDictWallStyle::getStandardWallStyle(scene.database());
    const ZyDbObjectId wall = scene.addWith<KalDbWall>([&](KalDbWall& made) {
        EXPECT_EQ(made.wallImp()->setStyleId(wallStyle), Hosk::eOk);
        EXPECT_EQ(made.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(120, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
    });
    // The representation answers an entity of another class with an error status and no points.
    EXPECT_TRUE(
        kalLogicalSnaps(*model.object(), scene.read<KalDbWall>(wall).object(), ZyDb::kOsModeNode, Hosk::eInvalidInput)
            .empty());
}

// The door is 50 percent open, but the elevation ignores that: the panel lies in the frame at y 3
// to 5. Each face carries two lines from the corners on the right edge to one apex halfway up the
// left edge.
TEST(KalDoorModelDisplay, AnElevationShowsTheDoorClosedWithItsChevrons)
{
    DoorScene scene;
    const ZyDbObjectId id = scene.door(scene.standardStyle(), 50.0);
    const Drawing drawn = scene.drawn(id, KalDbDispRepDoorElev::desc());
    const auto panels = drawn.of(kPanel);
    ASSERT_EQ(panels.size(), 1u);
    expectBox(panels[0].box, 2, 38, 3, 5, 0, 84);
    ASSERT_EQ(drawn.lines.size(), 4u);
    for (const double y : {3.0, 5.0}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(drawn.hasLine(ZyGePoint3d(38, y, 0), ZyGePoint3d(2, y, 42)));
        EXPECT_TRUE(drawn.hasLine(ZyGePoint3d(2, y, 42), ZyGePoint3d(38, y, 84)));
    }
}

TEST(KalDoorModelDisplay, ElevationLeavesCarryChevronsArrowsOrNothingByType)
{
    // Lines per door, closed: two per chevron and three per arrow on each face; an overhead door shows the
    // joints of its five sections on both faces instead.
    struct Case {
        KalArch::DoorType type;
        std::size_t lines;
    };
    // A count is leaves with a symbol times lines times two faces: a single door has one chevron,
    // 1 x 2 x 2 = 4, a double door two, which makes 8. A bifold has one arrow, 1 x 3 x 2 = 6, and
    // its double form two, which makes 12.
    const Case cases[] = {
        {KalArch::kDoorSingle, 4},         {KalArch::kDoorDouble, 8},        {KalArch::kDoorUneven, 8},
        {KalArch::kDoorBifold, 6},         {KalArch::kDoorBifoldDouble, 12}, {KalArch::kDoorPocket, 6},
        {KalArch::kDoorSlidingTriple, 12}, {KalArch::kDoorAccordion, 12},    {KalArch::kDoorRevolving, 0},
        {KalArch::kDoorOverhead, 10},      {KalArch::kDoorPassThrough, 0},   {KalArch::kDoorCommunicating, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each type gets its own scene because the type is set on the standard style.
        DoorScene scene;
        const ZyDbObjectId id = scene.door(scene.styleOf(c.type), 50.0);
        EXPECT_EQ(scene.drawn(id, KalDbDispRepDoorElev::desc()).lines.size(), c.lines);
        // A model view draws no symbol, and its default properties hide the swing component, under which plan
        // swings and an overhead door's joints are drawn.
        EXPECT_TRUE(scene.model(id).lines.empty());
    }
}

TEST(KalDoorModelDisplay, SwingsChevronsAndJointsAreNamedForTheSwingWhateverWasDrawnBefore)
{
    // Each kind of line is drawn after a body named for its piece (the stop, the panel), and the stream keeps
    // the last name it was given.
    struct Case {
        KalArch::DoorType type;
        const ZyRxClass* representation;
        double openPercent;
    };
    // Each case names a body that is drawn just before the lines. If the swing's name were not set
    // again before the lines, they would be recorded under that body's name.
    const Case cases[] = {
        {KalArch::kDoorSingle, KalDbDispRepDoorElev::desc(), 50.0},  // chevrons after the panel
        {KalArch::kDoorSingle, KalDbDispRepDoorModel::desc(), 50.0}, // plan swing after the stop
        {KalArch::kDoorOverhead, KalDbDispRepDoorElev::desc(), 0.0}, // section joints after the stop
    };
    const std::wstring swing = KalDbDispPropsDoor::swingDispCompName();
    for (const Case& each : cases) {
        // The type times 1000, plus 1 for the model view, keeps the traces of the two single doors
        // apart.
        SCOPED_TRACE(static_cast<int>(each.type) * 1000 +
                     static_cast<int>(each.representation == KalDbDispRepDoorModel::desc()));
        DoorScene scene;
        // The swing is hidden in the model by default and would leave that case without lines. The
        // elevation has its own properties and needs no edit.
        scene.editDefaults(KalDbDispRepDoorModel::desc(), [](KalDbDispPropsDoor& properties) {
            ASSERT_EQ(properties.swingProps()->setIsVisible(true), Hosk::eOk);
        });
        const Drawing drawn = scene.drawn(scene.door(scene.styleOf(each.type), each.openPercent), each.representation);
        // Without this check an empty drawing would let the loop below pass.
        ASSERT_FALSE(drawn.lines.empty());
        for (const Drawing::Line& line : drawn.lines)
            EXPECT_EQ(line.component, std::string(swing.begin(), swing.end()));
    }
}

TEST(KalDoorModelDisplay, AnArrowPointsAlongItsLeafOnBothFaces)
{
    DoorScene scene;
    const ZyDbObjectId id = scene.door(scene.styleOf(KalArch::kDoorBifold), 50.0);
    const Drawing drawn = scene.drawn(id, KalDbDispRepDoorElev::desc());
    ASSERT_EQ(drawn.lines.size(), 6u);
    // The right leaf (x 20 to 38, closed) from its right edge half its width to the left, at mid height, with
    // barbs a third of that long; on the front face (y 5) and the back face (y 3).
    for (const double y : {5.0, 3.0}) {
        SCOPED_TRACE(y);
        // The shaft is half of 18, so it runs from 38 to 29. The barbs go back a third of 9, to x
        // 32, and as far down and up, to z 39 and 45.
        EXPECT_TRUE(drawn.hasLine(ZyGePoint3d(38, y, 42), ZyGePoint3d(29, y, 42)));
        EXPECT_TRUE(drawn.hasLine(ZyGePoint3d(29, y, 42), ZyGePoint3d(32, y, 39)));
        EXPECT_TRUE(drawn.hasLine(ZyGePoint3d(29, y, 42), ZyGePoint3d(32, y, 45)));
    }
}

TEST(KalDoorModelDisplay, ChevronsTurnAroundAndStayBelowACurvedHead)
{
    // Keeps the lines of one face, y 3, as a flat list of start and end points. The drawing order
    // is preserved, and the checks below depend on it: corner, apex, apex, corner.
    const auto chevronPoints = [](const Drawing& drawn) {
        std::vector<ZyGePoint3d> front;
        for (const auto& line : drawn.lines)
            if (std::fabs(line.start.y - 3.0) < kNear) {
                front.push_back(line.start);
                front.push_back(line.end);
            }
        return front;
    };
    {
        // Reversed: the corners on the hinge edge, the apex in the middle of the opposite edge.
        DoorScene scene;
        const ZyDbObjectId id = scene.door(scene.standardStyle(), 0.0);
        // The properties are opened for the elevation alone, so the switch reaches that display
        // and the model keeps its own.
        const ZyDbObjectId properties =
            scene.read<KalDbDispRep>(scene.representation(KalDbDispRepDoorElev::desc()))->defaultDisplayProps();
        scene.edit<KalDbDispPropsDoor>(
            properties, [](KalDbDispPropsDoor& made) { EXPECT_EQ(made.setReverseChevrons(true), Hosk::eOk); });
        const std::vector<ZyGePoint3d> points = chevronPoints(scene.drawn(id, KalDbDispRepDoorElev::desc()));
        ASSERT_EQ(points.size(), 4u);
        EXPECT_TRUE(points[0].isEqualTo(ZyGePoint3d(2, 3, 0)));
        EXPECT_TRUE(points[1].isEqualTo(ZyGePoint3d(38, 3, 42)));
        // The apex appears twice, as the end of the first line and the start of the second.
        EXPECT_TRUE(points[2].isEqualTo(ZyGePoint3d(38, 3, 42)));
        EXPECT_TRUE(points[3].isEqualTo(ZyGePoint3d(2, 3, 84)));
        // The model display does not take the switch: it draws no chevron at all.
        EXPECT_TRUE(scene.model(id).lines.empty());
    }
    {
        // A half-round head: the top corner half the door's width below the top.
        DoorScene scene;
        const ZyDbObjectId style = scene.standardStyle();
        scene.edit<KalDbDoorStyle>(
            style, [](KalDbDoorStyle& made) { EXPECT_EQ(made.setDoorShape(KalOpenShape::kHalfRound), Hosk::eOk); });
        const std::vector<ZyGePoint3d> points =
            chevronPoints(scene.drawn(scene.door(style, 0.0), KalDbDispRepDoorElev::desc()));
        ASSERT_EQ(points.size(), 4u);
        // The curve begins 36 / 2 = 18 below the top, so the upper corner drops from 84 to 66 on
        // the jamb side.
        EXPECT_TRUE(points[3].isEqualTo(ZyGePoint3d(38, 3, 66))) << points[3].x << " " << points[3].z;
    }
}

TEST(KalDoorModelDisplay, MuntinsLieOnBothFacesOfTheGlass)
{
    DoorScene scene;
    const ZyDbObjectId style = scene.glazedStyle({{12, 30, 24, 54}});
    scene.editDefaults(KalDbDispRepDoorModel::desc(), [](KalDbDispPropsDoor& properties) {
        auto block = std::make_unique<KalMuntinsBlock>();
        EXPECT_EQ(block->setBlockName(L"Cross"), Hosk::eOk);
        // Two rows and two columns need one bar each way, which makes the cross.
        EXPECT_EQ(block->setNumLiteRows(2), Hosk::eOk);
        EXPECT_EQ(block->setNumLiteColumns(2), Hosk::eOk);
        EXPECT_EQ(block->setMuntinWidth(1.0), Hosk::eOk);
        EXPECT_EQ(properties.addMuntinsBlock(block), Hosk::eOk);
    });
    const Drawing drawn = scene.model(scene.door(style, 0.0));
    const auto muntins = drawn.of(componentText(kMuntinsComponentName));
    // A cross of bars 1 wide over the 12 x 24 pane, 0.5 deep, in front of the glass and behind it.
    ASSERT_EQ(muntins.size(), 2u);
    for (const auto& layer : muntins) {
        // The two bars are one body, so the 1 x 1 square where they meet counts once: 12 + 24 - 1
        // = 35, times 0.5 deep is 17.5.
        EXPECT_NEAR(layer.volume, (12.0 + 24.0 - 1.0) * 0.5, kNear);
        EXPECT_NEAR(layer.box.lower.x, 14.0, kNear);
        EXPECT_NEAR(layer.box.upper.x, 26.0, kNear);
        EXPECT_NEAR(layer.box.lower.z, 30.0, kNear);
        EXPECT_NEAR(layer.box.upper.z, 54.0, kNear);
    }
    // Taking the outermost bounds of both layers makes the check independent of which is drawn
    // first. The glass ends at y 3.875 and 4.125, and 0.5 of bar on each side gives 3.375 and
    // 4.625.
    const double front = std::max(muntins[0].box.upper.y, muntins[1].box.upper.y);
    const double back = std::min(muntins[0].box.lower.y, muntins[1].box.lower.y);
    EXPECT_NEAR(front, 4.625, kNear);
    EXPECT_NEAR(back, 3.375, kNear);
}

TEST(KalDoorModelDisplay, BlocksFitTheirLeafOrTheirNumberedGlassOpening)
{
    DoorScene scene;
    // Two openings in each leaf of a double door: the second leaf's are the third and fourth.
    const ZyDbObjectId style =
        scene.glazedStyle({{4, 10, 14, 30}, {4, 50, 14, 70}, {22, 10, 32, 30}, {22, 50, 32, 70}}, KalArch::kDoorDouble);
    // The bar is 100 long, much longer than any leaf. The lengths found below can therefore come
    // only from fitting in x.
    const ZyDbObjectId bar = KalSceneRecords::addLineBlock(scene.database(), L"Bar", {0, 0, 0}, {100, 0, 0});
    // The index counts from 1 where it picks a leaf or an opening: 2 is the second leaf and 3 the
    // third opening. The block goes into the model's default properties, so the door made below
    // needs no edit.
    const auto addBlock = [&](KalCustomDoorBlock::ScaleToOption option, std::uint8_t index) {
        scene.editDefaults(KalDbDispRepDoorModel::desc(), [&](KalDbDispPropsDoor& properties) {
            auto block = std::make_unique<KalCustomDoorBlock>();
            EXPECT_EQ(block->setBlockId(bar), Hosk::eOk);
            block->setScaleToFitX(true);
            block->setScaleToOption(option);
            block->setComponentIndex(index);
            std::unique_ptr<KalCustomOpeningBlock> added = std::move(block);
            EXPECT_EQ(properties.addCustomBlock(added), Hosk::eOk);
        });
    };
    const ZyDbObjectId door = scene.door(style, 0.0);
    // Reduces each line to its extent in x, smaller end first, and sorts the list, so neither the
    // line's direction nor the order of leaves matters. The model hides the swing, which leaves
    // only the lines of blocks.
    const auto blockLines = [&] {
        std::vector<std::pair<double, double>> spans;
        for (const auto& line : scene.model(door).lines)
            spans.push_back({std::min(line.start.x, line.end.x), std::max(line.start.x, line.end.x)});
        std::sort(spans.begin(), spans.end());
        return spans;
    };
    // Fitted to every leaf, 18 wide each.
    addBlock(KalCustomDoorBlock::kScaleToLeaf, 0);
    EXPECT_EQ(blockLines(), (std::vector<std::pair<double, double>>{{2, 20}, {20, 38}}));
    // The block added before has to go first, or its lines would be counted together with those of
    // the next one.
    scene.editDefaults(KalDbDispRepDoorModel::desc(),
                       [](KalDbDispPropsDoor& properties) { EXPECT_EQ(properties.removeCustomBlockAt(0), Hosk::eOk); });
    // Only on the second leaf.
    addBlock(KalCustomDoorBlock::kScaleToLeafFull, 2);
    EXPECT_EQ(blockLines(), (std::vector<std::pair<double, double>>{{20, 38}}));
    scene.editDefaults(KalDbDispRepDoorModel::desc(),
                       [](KalDbDispPropsDoor& properties) { EXPECT_EQ(properties.removeCustomBlockAt(0), Hosk::eOk); });
    // Only in the third glass opening, the second leaf's first: 10 wide, in the right half.
    addBlock(KalCustomDoorBlock::kScaleToGlassFull, 3);
    const auto spans = blockLines();
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_NEAR(spans[0].second - spans[0].first, 10.0, kNear);
    // The third opening begins at x 22 in the shape and the frame adds 2, so it starts at 24.
    EXPECT_NEAR(spans[0].first, 24.0, kNear);
}

TEST(KalDoorModelDisplay, EachBodyIsTaggedWithItsMaterialAndEachCustomBlockAsOne)
{
    DoorScene scene;
    // The glass is needed so that all four materials, frame, stop, panel and glass, have a body to
    // carry their tag.
    const ZyDbObjectId style = scene.glazedStyle({{4, 10, 32, 70}});
    const ZyDbObjectId bar = KalSceneRecords::addLineBlock(scene.database(), L"Bar", {0, 0, 0}, {100, 0, 0});
    // One block fitted to the frame, drawn by the base, and one fitted to the leaf, drawn with the leaf.
    scene.editDefaults(KalDbDispRepDoorModel::desc(), [&](KalDbDispPropsDoor& properties) {
        for (const auto option : {KalCustomDoorBlock::kScaleToFrame, KalCustomDoorBlock::kScaleToLeaf}) {
            auto block = std::make_unique<KalCustomDoorBlock>();
            EXPECT_EQ(block->setBlockId(bar), Hosk::eOk);
            block->setScaleToOption(option);
            std::unique_ptr<KalCustomOpeningBlock> added = std::move(block);
            EXPECT_EQ(properties.addCustomBlock(added), Hosk::eOk);
        }
    });
    const Drawing drawn = scene.model(scene.door(style, 0.0));
    // Pairs the name a body is drawn under with the material number that its tag must carry.
    const std::pair<std::string, KalDbDispRepDoor::MaterialKind> pieces[] = {
        {kFrame, KalDbDispRepDoor::kFrameMaterial},
        {kStop, KalDbDispRepDoor::kStopMaterial},
        {kPanel, KalDbDispRepDoor::kPanelMaterial},
        {kGlass, KalDbDispRepDoor::kGlassMaterial}};
    const ZyDbObjectId representation = scene.representation(KalDbDispRepDoorModel::desc());
    for (const auto& [component, kind] : pieces) {
        const auto solids = drawn.of(component);
        ASSERT_EQ(solids.size(), 1u) << component;
        // Exactly one tag: each body's tag must be taken off again before the next body is drawn,
        // or later pieces would collect those of earlier ones.
        ASSERT_EQ(solids[0].tags.size(), 1u) << component;
        const ZyGiMarkerTag& tag = solids[0].tags.front();
        EXPECT_EQ(tag.kind, static_cast<std::int32_t>(KalGsMarkerTagKind::kMaterialComponent));
        EXPECT_EQ(tag.object, representation.asRaw());
        // The materials come from the style, so the tag names the style and the flag is off.
        // Compare the test with the door's own panel material, where the flag is on.
        EXPECT_EQ(tag.style, style.asRaw());
        EXPECT_EQ(tag.location, KalDispMaterialInfo::kStyleLocation);
        EXPECT_EQ(tag.component, kind) << component;
        EXPECT_FALSE(tag.flag);
    }
    // The model hides the swing, so the lines are the two blocks'.
    ASSERT_EQ(drawn.lines.size(), 2u);
    for (const Drawing::Line& line : drawn.lines) {
        // One tag per line, though the two blocks are drawn from different places: neither a
        // material tag nor the other block's tag may still be in force.
        ASSERT_EQ(line.tags.size(), 1u);
        EXPECT_EQ(line.tags.front().kind, static_cast<std::int32_t>(KalGsMarkerTagKind::kCustomBlock));
        EXPECT_FALSE(line.tags.front().flag);
    }
}

// The setting is read when the representation is constructed, so the order here matters: write
// false, construct, write true again. The object keeps what it read.
TEST(KalDoorModelDisplay, WithTheMachineSettingOffTheBodiesAreBuiltAtEveryDraw)
{
    DoorScene scene;
    const KalRegistryInfo machine =
        KalRegistryInfo::forApplication(QuintorApp::getApp(), KalRegistryInfo::Root::kMachine);
    machine.writeRegistryBool(KalDbDispRepDoorModel::kPreferencesSection,
                              KalDbDispRepDoorModel::kCacheDoorBodiesSetting, false);
    auto uncached = std::make_unique<KalDbDispRepDoorModel>();
    // Written back before the first check, so the setting is on again for the rest of the test and
    // for later ones even if something below fails.
    machine.writeRegistryBool(KalDbDispRepDoorModel::kPreferencesSection,
                              KalDbDispRepDoorModel::kCacheDoorBodiesSetting, true);
    EXPECT_FALSE(uncached->cacheDoorBodies());
    EXPECT_TRUE(KalDbDispRepDoorModel().cacheDoorBodies());
    // A representation made by hand has no default properties yet; it borrows those of the scene's
    // own model display, so both draw with the same settings.
    uncached->setDefaultDisplayProps(
        scene.read<KalDbDispRep>(scene.representation(KalDbDispRepDoorModel::desc()))->defaultDisplayProps());
    ZyDbObjectId representation;
    {
        std::unique_ptr<ZyDbObject> added = std::move(uncached);
        // The raw pointer is taken before ownership passes to the database, because the object
        // must still be closed afterwards. The id is then used to put it into a view set.
        ZyDbObject* raw = added.get();
        ASSERT_EQ(scene.database()->addZyDbObject(representation, added), Hosk::eOk);
        ASSERT_EQ(raw->close(), Hosk::eOk);
    }
    const ZyDbObjectId door = scene.door(scene.standardStyle(), 50.0);
    // Two draws show that the first leaves nothing behind: after each one the door's stored frame
    // body is still empty, yet the frame is complete both times.
    for (int draw = 0; draw < 2; ++draw) {
        KalDoorRecorder recorder(scene.database());
        recorder.pushViewSet(std::vector<ZyDbObjectId>{representation});
        recorder.stream(scene.read<KalDbDoor>(door).object(), true);
        recorder.popViewSet();
        ASSERT_EQ(recorder.drawing.of(kFrame).size(), 1u);
        EXPECT_NEAR(recorder.drawing.of(kFrame)[0].volume, 2080.0, kNear);
        EXPECT_TRUE(scene.read<KalDbDoor>(door)->doorImp()->body(KalArch::kDoorFrameBody).isEmpty());
    }
}

TEST(KalDoorModelDisplay, DisplayComponentsNameTheMaterialsTheyShow)
{
    DoorScene scene;
    const ZyDbObjectId model = scene.representation(KalDbDispRepDoorModel::desc());
    const ZyDbObjectId plan = scene.representation(KalDbDispRepDoorPlan::desc());
    const ZyDbObjectId modelProperties = scene.read<KalDbDispRep>(model)->defaultDisplayProps();
    scene.editDefaults(KalDbDispRepDoorModel::desc(), [](KalDbDispPropsDoor& properties) {
        auto block = std::make_unique<KalMuntinsBlock>();
        EXPECT_EQ(block->setBlockName(L"Grille"), Hosk::eOk);
        EXPECT_EQ(properties.addMuntinsBlock(block), Hosk::eOk);
    });
    const ZyDbObjectId door = scene.door(scene.standardStyle(), 50.0);
    // A marker value: when there is no material to name, the call must leave the caller's text as
    // it was.
    const std::wstring untouched = L"untouched";
    struct Case {
        ZyDbObjectId representation;
        std::wstring component;
        Hosk::ErrorStatus status;
        std::wstring material;
    };
    // Panel names differ between displays: the plan's component has the same text as the material,
    // while the model's goes by panelDispCompName. Both must lead to the same material.
    const std::wstring panelMaterial = KalRmCString(GetQuintorAppName(), kPanelComponentName).str();
    // The muntins block is stored as "Grille" and asked for as "grille", so block names are
    // matched without regard to case. The last case passes a door where a representation is
    // expected and gets a status of its own.
    const std::vector<Case> cases = {
        {model, KalDbDispPropsDoor::panelDispCompName(), Hosk::eOk, panelMaterial},
        {plan, panelMaterial, Hosk::eOk, panelMaterial},
        {plan, KalDbDispPropsDoor::frameDispCompName(), Hosk::eOk, KalDbDispPropsDoor::frameDispCompName()},
        {model, KalDbDispPropsDoor::stopDispCompName(), Hosk::eOk, KalDbDispPropsDoor::stopDispCompName()},
        {model, KalDbDispPropsDoor::glassDispCompName(), Hosk::eOk, KalDbDispPropsDoor::glassDispCompName()},
        {plan, KalDbDispPropsDoor::glassDispCompName(), Hosk::eNotApplicable, untouched},
        {model, L"grille", Hosk::eOk, KalRmCString(GetQuintorAppName(), kMuntinsComponentName).str()},
        // The swing shows no material, in the model as in plan.
        {model, KalDbDispPropsDoor::swingDispCompName(), Hosk::eNotApplicable, untouched},
        {plan, KalDbDispPropsDoor::swingDispCompName(), Hosk::eNotApplicable, untouched},
        {door, KalDbDispPropsDoor::frameDispCompName(), Hosk::eWrongClass, untouched},
    };
    const auto opened = scene.read<KalDbDoor>(door);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.component.begin(), c.component.end()));
        KalRmCString material(untouched);
        EXPECT_EQ(opened->getObjectMaterialComponentNameForDisplayComp(modelProperties, c.representation,
                                                                       KalRmCString(c.component), material),
                  c.status);
        EXPECT_EQ(material.str(), c.material);
    }
}

TEST(KalDoorModelDisplay, SharedPiecesListEveryValueTheirGraphicsDependOn)
{
    DoorScene scene;
    const ZyDbObjectId style = scene.standardStyle();
    const ZyDbObjectId low = scene.door(style, 50.0);
    const ZyDbObjectId high = scene.door(style, 50.0, 36.0, 96.0);
    const ZyDbObjectId twin = scene.door(style, 50.0);
    // Draws with sharing on and returns the recorded pieces, each with the values it depends on.
    // The frame's volume comes back too, to tie equal or unequal values to what was really drawn.
    const auto shared = [&](ZyDbObjectId id, double& frameVolume) {
        KalDoorRecorder recorder(scene.database());
        recorder.setGeometryShareEnabled(true);
        scene.draw(id, KalDbDispRepDoorModel::desc(), recorder);
        const auto frames = recorder.drawing.of(kFrame);
        frameVolume = frames.size() == 1 ? frames[0].volume : 0.0;
        return recorder.sharedPieces();
    };
    double lowFrame = 0.0;
    double highFrame = 0.0;
    double twinFrame = 0.0;
    const auto lowPieces = shared(low, lowFrame);
    const auto highPieces = shared(high, highFrame);
    const auto twinPieces = shared(twin, twinFrame);
    EXPECT_NEAR(lowFrame, 2080.0, kNear);
    // At 96 high the frame's face is 40 x 98 - 36 x 96 = 464, times 5 is 2320.
    EXPECT_NEAR(highFrame, 2320.0, kNear);
    // The representation, then the frame and the stop; panels and swings differ from leaf to leaf and are not
    // shared.
    const std::vector<std::wstring> names = {KalDbDispRepDoorModel::desc()->name(),
                                             KalDbDispPropsDoor::frameDispCompName(),
                                             KalDbDispPropsDoor::stopDispCompName()};
    for (const auto* pieces : {&lowPieces, &highPieces, &twinPieces}) {
        // Asserted for all three doors, because the loops below index their pieces by the length
        // of the list of names.
        ASSERT_EQ(pieces->size(), names.size());
        for (std::size_t index = 0; index < names.size(); ++index)
            EXPECT_EQ((*pieces)[index].name, names[index]);
    }
    // A door of the same sizes shares every piece; a higher one shares none.
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Equal values mean that the graphics may be used again. A size missing from a piece's
        // list would make the two heights look alike and hand one door the other's frame.
        EXPECT_TRUE(lowPieces[index].variables == twinPieces[index].variables);
        EXPECT_FALSE(lowPieces[index].variables == highPieces[index].variables);
    }
    // Piece 1 is the frame. Its list holds the nominal height of 84, not the 86 of its outer edge.
    const auto* height = lowPieces[1].variables.find(L"height");
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(std::get<double>(*height), 84.0);

    // Without sharing nothing is recorded; an unknown name lists nothing.
    KalDoorRecorder plain(scene.database());
    scene.draw(low, KalDbDispRepDoorModel::desc(), plain);
    EXPECT_TRUE(plain.sharedPieces().empty());
    KalGiSharableVarCollection none;
    // A name that is no piece of the model display must leave the collection empty rather than
    // fail.
    KalDispRepTDataDoorModel().getSharableVariables(KalRmCString(L"Threshold"), none);
    EXPECT_TRUE(none.isEmpty());
}

// The only difference between the styles is a stop 2 deep instead of 1.5. The frame does not
// depend on it and stays shared, while the stop and the representation as a whole do not.
TEST(KalDoorModelDisplay, AStopOfAnotherDepthSharesTheFrameButNotTheStop)
{
    DoorScene scene;
    const ZyDbObjectId shallow = scene.standardStyle();
    // A copy of the standard style rather than a change to it, so both depths exist in the same
    // scene.
    const ZyDbObjectId deep = scene.addWith<KalDbDoorStyle>([&](KalDbDoorStyle& made) {
        const auto source = scene.read<KalDbDoorStyle>(shallow);
        EXPECT_EQ(made.copyFrom(source.object()), Hosk::eOk);
        EXPECT_EQ(made.setStopDepth(2.0), Hosk::eOk);
    });
    const auto pieces = [&](ZyDbObjectId style) {
        KalDoorRecorder recorder(scene.database());
        recorder.setGeometryShareEnabled(true);
        scene.draw(scene.door(style, 50.0), KalDbDispRepDoorModel::desc(), recorder);
        return recorder.sharedPieces();
    };
    const auto first = pieces(shallow);
    const auto second = pieces(deep);
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_FALSE(first[0].variables == second[0].variables);
    EXPECT_TRUE(first[1].variables == second[1].variables);
    EXPECT_FALSE(first[2].variables == second[2].variables);
}

TEST(KalDoorModelDisplay, TheNominalDisplayDrawsThePlanSymbolWithoutStopOrPanelThickness)
{
    DoorScene scene;
    const ZyDbObjectId id = scene.door(scene.standardStyle(), 50.0);
    const auto leafAndSwing = [&] {
        KalDoorRecorder recorder(scene.database());
        scene.draw(id, KalDbDispRepDoorNominal::desc(), recorder);
        return recorder.drawing;
    };
    const Drawing drawn = leafAndSwing();
    // The leaf is one line standing at 90 degrees from the left jamb on the frame's face; no line lies at the
    // stop's depth.
    bool leaf = false;
    for (const auto& line : drawn.lines) {
        // Accepts the line in either direction. It is 36 long, the leaf's full width from the
        // hinge corner (2, 5).
        leaf = leaf || (line.start.isEqualTo(ZyGePoint3d(2, 5, 0)) && line.end.isEqualTo(ZyGePoint3d(2, 41, 0))) ||
               (line.end.isEqualTo(ZyGePoint3d(2, 5, 0)) && line.start.isEqualTo(ZyGePoint3d(2, 41, 0)));
        // A stop would leave lines along y 1.5, its back edge in the standard door.
        EXPECT_FALSE(std::fabs(line.start.y - 1.5) < kNear && std::fabs(line.end.y - 1.5) < kNear);
    }
    EXPECT_TRUE(leaf);
    const std::size_t withSwing = drawn.lines.size();
    // The nominal properties' own opening percent: closed, so no swing.
    const ZyDbObjectId properties =
        scene.read<KalDbDispRep>(scene.representation(KalDbDispRepDoorNominal::desc()))->defaultDisplayProps();
    // Two settings are needed: the percent takes effect only through the override switch. The door
    // itself still says 50.
    scene.edit<KalDbDispPropsDoorNominal>(properties, [](KalDbDispPropsDoorNominal& made) {
        EXPECT_EQ(made.setOverrideOpeningPercent(true), Hosk::eOk);
        EXPECT_EQ(made.setOpeningPctOverride(0.0), Hosk::eOk);
    });
    const Drawing closed = leafAndSwing();
    // Closing removes the swing, so fewer lines remain. The exact number is left open because it
    // depends on how the swing is divided into lines.
    EXPECT_LT(closed.lines.size(), withSwing);
    bool closedLeaf = false;
    for (const auto& line : closed.lines)
        closedLeaf = closedLeaf || (std::fabs(line.start.y - 5) < kNear && std::fabs(line.end.y - 5) < kNear &&
                                    std::fabs(std::fabs(line.end.x - line.start.x) - 36.0) < kNear);
    EXPECT_TRUE(closedLeaf);
    // It belongs to no standard set.
    const auto representation = scene.read<KalDbDispRep>(scene.representation(KalDbDispRepDoorNominal::desc()));
    EXPECT_EQ(representation->displayPropsClass(), KalDbDispPropsDoorNominal::desc());
}

TEST(KalDoorModelDisplay, ACustomOutlineClipsItsChevron)
{
    DoorScene scene;
    // A pentagon: the rectangle 36 x 84 with its top corners cut from 60 up to a peak at the middle.
    KalGeProfile rectangle;
    rectangle.createRectangle(36.0, 84.0, 0.0, ZyGePoint2d(18.0, 42.0));
    // Each split cuts along a line given by a point and a direction, and the part it returns is
    // the one kept. The first goes from (36, 60) up to the peak at (18, 84), the second from the
    // peak down to (0, 60).
    const std::unique_ptr<KalGeProfile> right = rectangle.split(ZyGePoint2d(36, 60), ZyGeVector2d(-18, 24));
    ASSERT_NE(right, nullptr);
    const std::unique_ptr<KalGeProfile> pentagon = right->split(ZyGePoint2d(18, 84), ZyGeVector2d(-18, -24));
    ASSERT_NE(pentagon, nullptr);
    // The positions are worked out for the new ring, as glazedStyle does for its rectangle, before
    // the profile is stored.
    pentagon->ringAt(0)->calculateSegmentPositions(KalGeProfileEnum::kExtrudeX);
    const ZyDbObjectId definition = scene.addWith<KalDbProfileDef>([&](KalDbProfileDef& made) {
        made.setProfile(*pentagon);
        EXPECT_EQ(made.setExtrusionDirection(KalGeProfileEnum::kExtrudeX), Hosk::eOk);
    });
    const ZyDbObjectId style = scene.standardStyle();
    scene.edit<KalDbDoorStyle>(style,
                               [&](KalDbDoorStyle& made) { EXPECT_EQ(made.setCustomShapeId(definition), Hosk::eOk); });
    const Drawing drawn = scene.drawn(scene.door(style, 0.0), KalDbDispRepDoorElev::desc());
    ASSERT_EQ(drawn.lines.size(), 4u);
    for (const double y : {3.0, 5.0}) {
        SCOPED_TRACE(y);
        // The lower line runs inside the outline as it is; the upper one starts where it enters the sloped
        // head, 4/15 of the way from the corner of the box.
        EXPECT_TRUE(drawn.hasLine(ZyGePoint3d(38, y, 0), ZyGePoint3d(2, y, 42)));
        // In the door the right slope runs from (38, 60) to (20, 84). A share t along the line
        // from (38, 84) to (2, 42) the height is 84 - 42t, and the slope there is at 60 + 48t.
        // They meet at t = 24 / 90 = 4/15, which is x 28.4 and z 72.8.
        EXPECT_TRUE(drawn.hasLine(ZyGePoint3d(28.4, y, 72.8), ZyGePoint3d(2, y, 42)));
    }
}

TEST(KalDoorModelDisplay, FramesAndStopsOfNoSizeAreLeftOut)
{
    struct Case {
        const char* what;
        KalArch::DoorType type;
        double frameWidth;
        double stopWidth;
        double stopDepth;
        std::size_t frames;
        std::size_t stops;
        // The stop's box, when it is checked.
        std::optional<Moldex::Interval3d> stop;
    };
    // A zero in the frame's width, the stop's width or the stop's depth removes that piece alone;
    // without a frame the stop is still drawn. For the communicating door the depth only decides
    // whether there is a stop: its real depth is the gap between the leaves, 5 - 2 - 2 = 1, and
    // not 1.5.
    const std::vector<Case> cases = {
        {"no frame", KalArch::kDoorSingle, 0.0, 0.5, 1.5, 0, 1, std::nullopt},
        {"no stop width", KalArch::kDoorSingle, 2.0, 0.0, 1.5, 1, 0, std::nullopt},
        {"no stop depth", KalArch::kDoorSingle, 2.0, 0.5, 0.0, 1, 0, std::nullopt},
        {"communicating without stop", KalArch::kDoorCommunicating, 2.0, 0.5, 0.0, 1, 0, std::nullopt},
        // Between its leaves, one thickness from each face of the frame.
        {"communicating", KalArch::kDoorCommunicating, 2.0, 0.5, 1.5, 1, 1,
         Moldex::Interval3d(Moldex::Point3d(2, 2, 0), Moldex::Point3d(38, 3, 84))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DoorScene scene;
        const ZyDbObjectId style = scene.styleOf(c.type);
        scene.edit<KalDbDoorStyle>(style, [&](KalDbDoorStyle& made) {
            EXPECT_EQ(made.setFrameWidth(c.frameWidth), Hosk::eOk);
            EXPECT_EQ(made.setStopWidth(c.stopWidth), Hosk::eOk);
            EXPECT_EQ(made.setStopDepth(c.stopDepth), Hosk::eOk);
        });
        const Drawing drawn = scene.model(scene.door(style, 50.0));
        EXPECT_EQ(drawn.of(kFrame).size(), c.frames);
        const auto stops = drawn.of(kStop);
        ASSERT_EQ(stops.size(), c.stops);
        // Only the communicating case gives a box. Its stops list was asserted to hold one entry,
        // so the first can be read.
        if (c.stop) {
            const Moldex::Interval3d& box = *c.stop;
            expectBox(stops[0].box, box.lower.x, box.upper.x, box.lower.y, box.upper.y, box.lower.z, box.upper.z);
            // The band 0.5 wide inside the frame, 1 deep.
            EXPECT_NEAR(stops[0].volume, 101.5, kNear);
        }
    }
}

TEST(KalDoorModelDisplay, ClosedLeavesOfEveryTypeFillTheOpeningOnce)
{
    // Closed, the leaves of a type cover the opening 36 x 84 once, with a panel 2 thick: the revolving door's
    // two panels and the communicating door's two leaves twice, the pass-through door not at all.
    for (int type = 0; type <= KalArch::kLastDoorType; ++type) {
        SCOPED_TRACE(type);
        DoorScene scene;
        const Drawing drawn = scene.model(scene.door(scene.styleOf(static_cast<KalArch::DoorType>(type)), 0.0));
        const double layers = type == KalArch::kDoorPassThrough                                        ? 0.0
                              : type == KalArch::kDoorRevolving || type == KalArch::kDoorCommunicating ? 2.0
                                                                                                       : 1.0;
        // Volumes are summed rather than compared leaf by leaf, because the number and width of
        // leaves differ by type. One layer is 6048; the four wings of a revolving door make 4 x
        // 3024, which is two.
        double volume = 0.0;
        for (const auto& panel : drawn.of(kPanel)) {
            volume += panel.volume;
            EXPECT_GE(panel.box.lower.z, -kNear);
            EXPECT_LE(panel.box.upper.z, 84.0 + kNear);
            // Inside the opening, or at a right angle to it within the frame's depth for the revolving door.
            if (type != KalArch::kDoorRevolving) {
                EXPECT_GE(panel.box.lower.x, 2.0 - kNear);
                EXPECT_LE(panel.box.upper.x, 38.0 + kNear);
            }
        }
        EXPECT_NEAR(volume, layers * 36.0 * 84.0 * 2.0, kNear);
        EXPECT_EQ(drawn.of(kFrame).size(), 1u);
    }
}

TEST(KalDoorModelDisplay, ADoorTurnedFarFromTheOriginDrawsTheSameBodies)
{
    DoorScene scene;
    const ZyDbObjectId style = scene.styleOf(KalArch::kDoorBifoldDouble);
    const ZyDbObjectId near = scene.door(style, 30.0);
    const ZyDbObjectId far = scene.door(style, 30.0);
    scene.edit<KalDbDoor>(far, [](KalDbDoor& door) {
        // The right factor applies first: the door is turned about the origin and then moved, so
        // the rotation does not swing it away from the given place.
        EXPECT_EQ(door.transformBy(ZyGeMatrix3d::translation(ZyGeVector3d(5.0e5, -3.0e5, 120.0)) *
                                   ZyGeMatrix3d::rotation(0.7, ZyGeVector3d::kZAxis)),
                  Hosk::eOk);
    });
    const Drawing expected = scene.model(near);
    const Drawing moved = scene.model(far);
    ASSERT_EQ(moved.solids.size(), expected.solids.size());
    for (std::size_t index = 0; index < expected.solids.size(); ++index) {
        EXPECT_EQ(moved.solids[index].component, expected.solids[index].component);
        // Coordinates of several hundred thousand leave fewer digits for the sizes, so the
        // tolerance grows with the volume. Boxes are not compared, since turning the door changes
        // them.
        EXPECT_NEAR(moved.solids[index].volume, expected.solids[index].volume, 1e-6 * expected.solids[index].volume);
    }
}

TEST(KalDoorModelDisplay, ADoorWithoutItsStyleDrawsNoBodies)
{
    DoorScene scene;
    // A copy of the standard style is made to be erased, so the drawing's own standard stays.
    const ZyDbObjectId doomed = scene.addWith<KalDbDoorStyle>([&](KalDbDoorStyle& made) {
        const auto source = scene.read<KalDbDoorStyle>(scene.standardStyle());
        EXPECT_EQ(made.copyFrom(source.object()), Hosk::eOk);
    });
    const ZyDbObjectId door = scene.door(doomed, 50.0);
    // Drawing once before the erasure matters: bodies kept from this draw must not be shown after
    // the style is gone.
    EXPECT_FALSE(scene.model(door).solids.empty());
    scene.edit<KalDbDoorStyle>(doomed, [](KalDbDoorStyle& style) { EXPECT_EQ(style.erase(), Hosk::eOk); });
    const Drawing drawn = scene.model(door);
    EXPECT_TRUE(drawn.solids.empty());
    EXPECT_TRUE(drawn.lines.empty());
}

TEST(KalDoorModelDisplay, AShapeThatItsSizesMakeInvalidDrawsTheBrokenSymbol)
{
    // An arched door without rise has no outline that holds together: no frame, no leaves and no chevrons,
    // but the sign of a door that cannot be drawn.
    DoorScene scene;
    const ZyDbObjectId style = scene.styleOf(KalArch::kDoorDouble);
    scene.edit<KalDbDoorStyle>(
        style, [](KalDbDoorStyle& made) { EXPECT_EQ(made.setDoorShape(KalOpenShape::kArched), Hosk::eOk); });
    const ZyDbObjectId door = scene.door(style, 0.0);
    // States the precondition: the invalid outline comes from a rise of 0, which the door has
    // unless it is set.
    ASSERT_EQ(scene.read<KalDbDoor>(door)->rise(), 0.0);
    for (const ZyRxClass* representation : {KalDbDispRepDoorElev::desc(), KalDbDispRepDoorModel::desc()}) {
        const Drawing drawn = scene.drawn(door, representation);
        EXPECT_TRUE(drawn.solids.empty());
        EXPECT_TRUE(drawn.lines.empty());
        // Where editor symbols show: the closed leaf as one line along the width, and the standard sign, a
        // square and its diagonals.
        KalDoorRecorder editor(scene.database());
        editor.editorSymbols = true;
        scene.draw(door, representation, editor);
        EXPECT_TRUE(editor.drawing.solids.empty());
        // One line for the leaf, four for the square and two for its diagonals, although the door
        // has two leaves.
        EXPECT_EQ(editor.drawing.lines.size(), 7u);
    }
    scene.edit<KalDbDoor>(door, [](KalDbDoor& made) { EXPECT_EQ(made.setRise(12.0), Hosk::eOk); });
    // A rise makes the same door drawable again, with nothing left over from the failed draws: two
    // leaves with a chevron on both faces give 8 lines.
    EXPECT_EQ(scene.drawn(door, KalDbDispRepDoorElev::desc()).lines.size(), 8u);
    // A trapezoid without rise is not valid either, but its outline is the rectangle, which is drawn.
    scene.edit<KalDbDoorStyle>(
        style, [](KalDbDoorStyle& made) { EXPECT_EQ(made.setDoorShape(KalOpenShape::kTrapezoid), Hosk::eOk); });
    // A new door is needed because the first one now has a rise of 12.
    const ZyDbObjectId trapezoid = scene.door(style, 0.0);
    ASSERT_EQ(scene.read<KalDbDoor>(trapezoid)->rise(), 0.0);
    EXPECT_EQ(scene.model(trapezoid).of(kPanel).size(), 2u);
}

TEST(KalDoorModelDisplay, TheDisplaysNameTheirViewsAndMaterialAppearance)
{
    DoorScene scene;
    struct Case {
        const ZyRxClass* representation;
        int view;
        int materials;
    };
    const Case cases[] = {{KalDbDispRepDoorModel::desc(), 2, 2},
                          {KalDbDispRepDoorElev::desc(), 5, 2},
                          {KalDbDispRepDoorNominal::desc(), 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        const auto representation = scene.read<KalDbDispRep>(scene.representation(c.representation));
        KalRmCString name;
        representation->viewTypeDisplayName(name);
        KalRmCString standard;
        KalDbDispRep::standardRepTypeName(c.view, standard);
        // Checked first, since two empty names would also compare equal.
        EXPECT_FALSE(standard.str().empty());
        EXPECT_EQ(name.str(), standard.str());
        EXPECT_EQ(representation->materialGraphicsType(), c.materials);
    }
}
