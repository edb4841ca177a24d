// The frame and stop bodies that a door keeps for its model display: shared between equal doors, refused
// twice, and let go by every change of the door, its style or its wall.
#include "KalDoorFixture.h"

#include "Modeler/KalStorageBody.h"

#include "Moldex/Body.h"

using namespace KalDoorTest;

namespace {

// A box standing for a built body, its volume the given edge cubed.
std::unique_ptr<KalStorageBody> storedBox(double edge)
{
    Moldex::Body box = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(edge, edge, edge));
    return std::make_unique<KalStorageBody>(box);
}

double cachedVolume(KalScene& scene, ZyDbObjectId doorId, KalArch::DoorBodyType type)
{
    const auto door = scene.read<KalDbDoor>(doorId);
    const Moldex::Body& body = door->doorImp()->body(type);
    return body.isEmpty() ? 0.0 : body.volume();
}

void store(KalScene& scene, ZyDbObjectId doorId, KalArch::DoorBodyType type, double edge)
{
    const auto door = scene.read<KalDbDoor>(doorId);
    static_cast<void>(door->doorImp()->body(type));
    EXPECT_EQ(door->doorImp()->setBody(type, storedBox(edge)), Hosk::eOk);
}

} // namespace

TEST(KalDoorBodyCache, EqualDoorsShareTheirFrameAndASecondStoreIsRefused)
{
    KalScene scene;
    const ZyDbObjectId styleId = standardStyle(scene);
    const ZyDbObjectId wallId = wall(scene);
    const ZyDbObjectId first = anchoredDoor(scene, wallId, styleId, 10.0);
    const ZyDbObjectId second = anchoredDoor(scene, wallId, styleId, 70.0);
    EXPECT_EQ(cachedVolume(scene, first, KalArch::kDoorFrameBody), 0.0);
    store(scene, first, KalArch::kDoorFrameBody, 2.0);
    // Same sizes and style: the same key, wherever the door stands.
    EXPECT_EQ(cachedVolume(scene, second, KalArch::kDoorFrameBody), 8.0);
    // The stop has a key of its own.
    EXPECT_EQ(cachedVolume(scene, second, KalArch::kDoorStopBody), 0.0);
    {
        const auto door = scene.read<KalDbDoor>(second);
        EXPECT_EQ(door->doorImp()->setBody(KalArch::kDoorFrameBody, storedBox(3.0)), Hosk::eBodyCacheRefuses);
        door->doorImp()->setBodyDirty(KalArch::kDoorFrameBody);
    }
    // Let go by one door, the body stays with the other, and the first store after that is taken.
    EXPECT_EQ(cachedVolume(scene, first, KalArch::kDoorFrameBody), 8.0);
    {
        const auto door = scene.read<KalDbDoor>(first);
        door->doorImp()->setAllBodiesDirty();
    }
    store(scene, first, KalArch::kDoorFrameBody, 3.0);
    EXPECT_EQ(cachedVolume(scene, first, KalArch::kDoorFrameBody), 27.0);

    // No other body type has a cache.
    const auto door = scene.read<KalDbDoor>(first);
    const auto other = static_cast<KalArch::DoorBodyType>(2);
    EXPECT_TRUE(door->doorImp()->body(other).isEmpty());
    EXPECT_EQ(door->doorImp()->setBody(other, storedBox(1.0)), Hosk::eBodyCacheRefuses);
}

TEST(KalDoorBodyCache, ChangesOfTheDoorItsStyleOrItsWallLetTheBodiesGo)
{
    KalScene scene;
    const ZyDbObjectId styleId = standardStyle(scene);
    const ZyDbObjectId wallId = wall(scene);
    const ZyDbObjectId doorId = anchoredDoor(scene, wallId, styleId);

    store(scene, doorId, KalArch::kDoorFrameBody, 2.0);
    scene.edit<KalDbDoor>(doorId, [](KalDbDoor& door) { EXPECT_EQ(door.setHeight(96.0), Hosk::eOk); });
    EXPECT_EQ(cachedVolume(scene, doorId, KalArch::kDoorFrameBody), 0.0);

    store(scene, doorId, KalArch::kDoorStopBody, 2.0);
    scene.edit<KalDbDoorStyle>(styleId, [](KalDbDoorStyle& style) { EXPECT_EQ(style.setStopDepth(2.0), Hosk::eOk); });
    EXPECT_EQ(cachedVolume(scene, doorId, KalArch::kDoorStopBody), 0.0);

    scene.edit<KalDbDoorStyle>(styleId,
                               [](KalDbDoorStyle& style) { EXPECT_EQ(style.setUseDepthOfWall(true), Hosk::eOk); });
    store(scene, doorId, KalArch::kDoorFrameBody, 2.0);
    scene.edit<KalDbWall>(wallId, [](KalDbWall& host) { EXPECT_EQ(host.setInstanceWidth(8.0), Hosk::eOk); });
    EXPECT_EQ(cachedVolume(scene, doorId, KalArch::kDoorFrameBody), 0.0);

    // Undo brings the old door back, but not its old bodies.
    store(scene, doorId, KalArch::kDoorFrameBody, 2.0);
    scene.undo();
    EXPECT_EQ(cachedVolume(scene, doorId, KalArch::kDoorFrameBody), 0.0);
}
