/*
 * Checks how a door gets its sizes, frame, opening shape and materials from its style, from its
 * own overrides and from the wall it is anchored in. Each test builds its own KalScene, adds
 * objects to it, changes them in edit callbacks and reads the results back by object id. An edit
 * to the style or the wall must show in the next read of the door although the door itself was not
 * touched. Setters report a status, and the tests compare refusals as well as successes. The last
 * two tests put walls and windows through the same material calls as doors.
 */
#include "KalDoorFixture.h"

#include "KalOpeningShapes/KalOpenShapes.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDictWindowStyle.h"
#include "KalWindow/KalImpWindowStyle.h"

#include "Materials/KalDbMaterialDef.h"
#include "Materials/KalDictMaterialDef.h"
#include "Overrides/KalOverride.h"

#include "ZyDbAuditInfo.h"

using namespace KalDoorTest;

TEST(KalDoor, ANewDoorInADrawingGetsTheStandardStyleAndDefaults)
{
    KalScene scene;
    const ZyDbObjectId doorId = scene.addWith<KalDbDoor>([&](KalDbDoor& door) {
        EXPECT_EQ(door.setToStandard(scene.database()), Hosk::eOk);
        EXPECT_EQ(door.subSetDatabaseDefaults(scene.database()), Hosk::eOk);
    });
    // The door is read back by id, so the values checked are those the drawing holds after both
    // calls. They are whole numbers that a double stores exactly, which is why plain equality is
    // enough.
    const auto door = scene.read<KalDbDoor>(doorId);
    EXPECT_EQ(door->styleId(), standardStyle(scene));
    EXPECT_EQ(door->width(), 36.0);
    EXPECT_EQ(door->height(), 84.0);
    EXPECT_EQ(door->rise(), 24.0);
    EXPECT_EQ(door->leafWidth(), 12.0);
    EXPECT_EQ(door->openPercent(), 50.0);
    std::wstring key;
    EXPECT_EQ(std::wstring(door->getLayerKey(key)), L"DOOR");
}

TEST(KalDoor, FrameAndRoughSizesComeFromTheStyle)
{
    KalScene scene;
    const ZyDbObjectId styleId = standardStyle(scene);
    const ZyDbObjectId doorId = scene.addWith<KalDbDoor>([&](KalDbDoor& door) {
        EXPECT_EQ(door.setStyleId(styleId), Hosk::eOk);
        EXPECT_EQ(door.setWidth(36.0), Hosk::eOk);
        EXPECT_EQ(door.setHeight(80.0), Hosk::eOk);
    });
    {
        // The block ends this reader before the style and later the door are opened for editing.
        const auto door = scene.read<KalDbDoor>(doorId);
        EXPECT_EQ(door->frameWidth(), 2.0);
        EXPECT_EQ(door->frameDepth(), 5.0);
        // A head frame but no sill frame.
        EXPECT_EQ(door->roughHeight(), 82.0);
        // The frame stands on both sides but only once in the height: 36 + 2 * 2 = 40 across,
        // against 80 + 2 = 82 up.
        EXPECT_EQ(door->roughWidth(), 40.0);
        EXPECT_EQ(door->innerHeight(), 80.0);
    }
    // A negative frame width is accepted and counts as no frame: the rough height below falls back
    // to 80, not to 79.
    scene.edit<KalDbDoorStyle>(styleId, [](KalDbDoorStyle& style) { EXPECT_EQ(style.setFrameWidth(-1.0), Hosk::eOk); });
    EXPECT_EQ(scene.read<KalDbDoor>(doorId)->roughHeight(), 80.0);
    scene.edit<KalDbDoorStyle>(styleId, [](KalDbDoorStyle& style) { EXPECT_EQ(style.setFrameWidth(2.0), Hosk::eOk); });
    // The switch changes the meaning of the stored sizes, not their values. The same 36 by 80 is
    // now the rough opening, so the frame is taken off instead of added: 80 - 2 = 78 and 36 - 2 *
    // 2 = 32.
    scene.edit<KalDbDoor>(doorId, [](KalDbDoor& door) { EXPECT_EQ(door.setStoringRoughDimensions(true), Hosk::eOk); });
    const auto rough = scene.read<KalDbDoor>(doorId);
    EXPECT_EQ(rough->roughHeight(), 80.0);
    EXPECT_EQ(rough->innerHeight(), 78.0);
    EXPECT_EQ(rough->innerWidth(), 32.0);
}

TEST(KalDoor, TheFrameDepthFollowsTheWallWhenTheStyleSaysSo)
{
    KalScene scene;
    const ZyDbObjectId styleId = standardStyle(scene);
    const ZyDbObjectId wallId = wall(scene);
    const ZyDbObjectId doorId = anchoredDoor(scene, wallId, styleId);
    // The door is already anchored here, yet the depth is still the style's 5.0; the wall counts
    // only once the style's switch is on.
    EXPECT_EQ(scene.read<KalDbDoor>(doorId)->frameDepth(), 5.0);
    scene.edit<KalDbDoorStyle>(styleId,
                               [](KalDbDoorStyle& style) { EXPECT_EQ(style.setUseDepthOfWall(true), Hosk::eOk); });
    EXPECT_EQ(scene.read<KalDbDoor>(doorId)->frameDepth(), kWallWidth);
    // Widening the wall must reach the door at its next read, so the depth cannot be a copy taken
    // when the switch was set.
    scene.edit<KalDbWall>(wallId, [](KalDbWall& host) { EXPECT_EQ(host.setInstanceWidth(8.0), Hosk::eOk); });
    EXPECT_EQ(scene.read<KalDbDoor>(doorId)->frameDepth(), 8.0);
    scene.saveAndReopen();
    const auto door = scene.read<KalDbDoor>(doorId);
    // Reopening gives objects new ids, so the style id from before is translated by current()
    // before it is compared, while read() is given the old door id as it is.
    EXPECT_EQ(door->styleId(), scene.current(styleId));
    EXPECT_EQ(door->frameDepth(), 8.0);
    EXPECT_EQ(door->width(), 36.0);
}

TEST(KalDoor, ADoorWhoseStyleIsGoneFallsBackAndIsRepairedByTheAudit)
{
    KalScene scene;
    const ZyDbObjectId standard = standardStyle(scene);
    const ZyDbObjectId doomed = scene.add<KalDbDoorStyle>();
    const ZyDbObjectId doorId =
        scene.addWith<KalDbDoor>([&](KalDbDoor& door) { EXPECT_EQ(door.setStyleId(doomed), Hosk::eOk); });
    scene.edit<KalDbDoorStyle>(doomed, [](KalDbDoorStyle& style) { EXPECT_EQ(style.erase(), Hosk::eOk); });
    {
        const auto door = scene.read<KalDbDoor>(doorId);
        // With its style erased the door still answers with a frame of 2.0 by 3.0. The depth shows
        // that these are fallback values and not the standard style's, whose depth is 5.0.
        EXPECT_EQ(door->frameWidth(), 2.0);
        EXPECT_EQ(door->frameDepth(), 3.0);
    }
    scene.edit<KalDbDoor>(doorId, [&](KalDbDoor& door) {
        // The argument true asks the audit to repair as well as report, hence one error and one
        // fix. The door is open for editing because the repair writes the standard style into it.
        ZyDbAuditInfo fixing(true);
        EXPECT_EQ(door.doorImp()->audit(&fixing), Hosk::eOk);
        EXPECT_EQ(fixing.numErrors(), 1);
        EXPECT_EQ(fixing.numFixes(), 1);
        EXPECT_EQ(door.styleId(), standard);
    });
}

TEST(KalDoor, TheRiseIsCheckedAgainstTheStyleShape)
{
    KalScene scene;
    const ZyDbObjectId styleId = standardStyle(scene);
    scene.edit<KalDbDoorStyle>(
        styleId, [](KalDbDoorStyle& style) { EXPECT_EQ(style.setDoorShape(KalOpenShape::kArched), Hosk::eOk); });
    scene.addWith<KalDbDoor>([&](KalDbDoor& door) {
        // The style has to be set before the rise, because setRise checks against the shape the
        // style names.
        EXPECT_EQ(door.setStyleId(styleId), Hosk::eOk);
        EXPECT_EQ(door.setWidth(36.0), Hosk::eOk);
        EXPECT_EQ(door.setHeight(84.0), Hosk::eOk);
        // An arched head rises no more than half the width.
        EXPECT_EQ(door.setRise(12.0), Hosk::eOk);
        // Half of 36 is 18, so 12 passes and 20 is refused. A refused rise leaves the earlier
        // value in place.
        EXPECT_EQ(door.setRise(20.0), Hosk::eInvalidInput);
        EXPECT_EQ(door.rise(), 12.0);
        const std::unique_ptr<KalOpenShape> shape = door.openShape();
        // A failed ASSERT returns from this lambda only; the checks after addWith would still run.
        ASSERT_NE(shape, nullptr);
        EXPECT_NE(KalOpenArched::cast(shape.get()), nullptr);
        EXPECT_EQ(shape->frameWidth(), 2.0);
        EXPECT_EQ(shape->isDoor(), 1);
    });
    // Without a style any rise that the opening accepts is taken.
    KalDbDoor styleless;
    EXPECT_EQ(styleless.setRise(120.0), Hosk::eOk);
    // A negative rise is refused even where no style limits it.
    EXPECT_EQ(styleless.setRise(-1.0), Hosk::eInvalidInput);
}

TEST(KalDoor, CopiesAndSamplesKeepTheStyle)
{
    KalScene scene;
    const ZyDbObjectId styleId = standardStyle(scene);
    // The sample is a separate object held by the unique_ptr, so it outlives the temporary reader
    // of the style.
    std::unique_ptr<KalDbDoor> sample = scene.read<KalDbDoorStyle>(styleId)->getSample();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->styleId(), styleId);
    KalDbDoor copy;
    EXPECT_EQ(copy.doorImp()->copyFrom(sample->doorImp()), Hosk::eOk);
    EXPECT_EQ(copy.styleId(), styleId);
    EXPECT_EQ(copy.width(), sample->width());
    KalImpOpenFiller other;
    // The class of the source is checked at run time: an object that is not a door's is refused
    // with a status.
    EXPECT_EQ(copy.doorImp()->copyFrom(&other), Hosk::eInvalidInput);
    // A null id is refused, so this setter cannot be used to take a door's style away.
    EXPECT_EQ(copy.setStyleId(ZyDbObjectId::kNull), Hosk::eNullObjectId);
}

// An object's own material assignment for a component replaces its style's material of that component only.
TEST(KalDoor, WallsDoorsAndWindowsTakeTheirOwnMaterialAssignments)
{
    KalScene scene;
    const ZyDbObjectId standard = KalDictMaterialDef::getStandardMaterialDef(scene.database());
    const ZyDbObjectId oak = scene.add<KalDbMaterialDef>();
    const auto assign = [&](KalDbGeo& entity, std::int32_t component) {
        auto assignment = std::make_unique<KalOverrideMaterialAssignment>();
        assignment->setComponent(component);
        assignment->setMaterial(oak);
        // appendOverride takes a reference to a pointer to the base class, which a pointer to the
        // derived class cannot bind to, so ownership is moved into one of the right type first.
        std::unique_ptr<KalOverride> override = std::move(assignment);
        EXPECT_EQ(entity.appendOverride(override), Hosk::eOk);
    };
    constexpr std::int32_t kShrinkWrap = 1;
    constexpr std::int32_t kCore = 100;
    constexpr std::int32_t kComponentMaterials = 2;
    const ZyDbObjectId wallId = wall(scene);
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) { assign(wall, kCore); });
    const ZyDbObjectId doorId = anchoredDoor(scene, wallId, standardStyle(scene));
    scene.edit<KalDbDoor>(doorId, [&](KalDbDoor& door) { assign(door, KalImpDoorStyle::kGlassMaterial); });
    const ZyDbObjectId windowId = scene.addWith<KalDbWindow>([&](KalDbWindow& window) {
        EXPECT_EQ(window.setStyleId(KalDictWindowStyle::getStandardWindowStyle(scene.database())), Hosk::eOk);
        assign(window, KalImpWindowStyle::kFrameMaterial);
    });

    const auto wall = scene.read<KalDbWall>(wallId);
    // Only the core was assigned oak, so another component of the same wall must still give the
    // standard material.
    EXPECT_EQ(wall->wallImp()->getMaterialId(kShrinkWrap), standard);
    std::vector<std::uint16_t> components;
    std::vector<ZyDbObjectId> materials;
    wall->wallImp()->getMaterialIds(kComponentMaterials, components, materials);
    // The two lists run in parallel: entry 0 pairs component 100 with oak.
    EXPECT_EQ(components, std::vector<std::uint16_t>{kCore});
    EXPECT_EQ(materials, std::vector<ZyDbObjectId>{oak});
    const auto door = scene.read<KalDbDoor>(doorId);
    EXPECT_EQ(door->getMaterialId(KalImpDoorStyle::kGlassMaterial), oak);
    // Oak was assigned to the glass alone, so the frame keeps the material of the style.
    EXPECT_EQ(door->getMaterialId(KalImpDoorStyle::kFrameMaterial), standard);
    const auto window = scene.read<KalDbWindow>(windowId);
    EXPECT_EQ(window->getMaterialId(KalImpWindowStyle::kFrameMaterial), oak);
    EXPECT_EQ(window->getMaterialId(KalImpWindowStyle::kSashMaterial), standard);
}

// Walls, doors and windows find their materials in their styles; a door or window without a style says so.
TEST(KalDoor, MaterialsAreLookedUpInTheStyleOfWallsDoorsAndWindows)
{
    KalScene scene;
    const ZyDbObjectId wallId = wall(scene);
    const ZyDbObjectId doorStyle = standardStyle(scene);
    const ZyDbObjectId windowStyle = KalDictWindowStyle::getStandardWindowStyle(scene.database());
    const ZyDbObjectId doorId = anchoredDoor(scene, wallId, doorStyle);
    const ZyDbObjectId windowId =
        scene.addWith<KalDbWindow>([&](KalDbWindow& window) { EXPECT_EQ(window.setStyleId(windowStyle), Hosk::eOk); });
    const ZyDbObjectId wallStyle = scene.read<KalDbWall>(wallId)->styleId();
    const struct {
        ZyDbObjectId entity;
        ZyDbObjectId style;
    } rows[] = {{wallId, wallStyle}, {doorId, doorStyle}, {windowId, windowStyle}};
    for (const auto& row : rows) {
        // Both lists start with one entry, so a call that cleared or overwrote them would fail the
        // comparison; the style must come second in each.
        std::vector<std::int32_t> locations{7};
        std::vector<ZyDbObjectId> ids{ZyDbObjectId::kNull};
        EXPECT_EQ(scene.read<KalDbGeo>(row.entity)->getMaterialLocations(locations, ids), Hosk::eOk);
        EXPECT_EQ(locations, (std::vector<std::int32_t>{7, KalMaterialLocation::kStyle})); // appended
        EXPECT_EQ(ids, (std::vector<ZyDbObjectId>{ZyDbObjectId::kNull, row.style}));
    }
    const KalDbDoor doorWithoutStyle;
    const KalDbWindow windowWithoutStyle;
    // The casts give both addresses one type, without which the braced list could not be deduced.
    for (const KalDbGeo* entity :
         {static_cast<const KalDbGeo*>(&doorWithoutStyle), static_cast<const KalDbGeo*>(&windowWithoutStyle)}) {
        std::vector<std::int32_t> locations;
        std::vector<ZyDbObjectId> ids;
        EXPECT_EQ(entity->getMaterialLocations(locations, ids), Hosk::eInvalidInput);
        // A refused call must add nothing, not even a null id, so that the two lists stay in step.
        EXPECT_TRUE(locations.empty());
        EXPECT_TRUE(ids.empty());
    }
}
