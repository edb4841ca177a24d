// What a wall's opening cutter reads of a door: the shape of the door's style.
#include "KalDoorPlanFixture.h"

#include "KalOpeningEndcaps/KalOesFaceData.h"
#include "KalOpeningShapes/KalOpenShape.h"

using namespace KalDoorPlanTest;

namespace {

// Only the style is given the arched shape and the door is told nothing of it, so an arched face
// can have come only through the style.
TEST(KalDoorInWall, TheCutterTakesTheDoorsShapeFromItsStyle)
{
    DoorScene scene;
    const ZyDbObjectId wallId = scene.wall({0, 0, 0}, {120, 0, 0});
    const ZyDbObjectId style = scene.style(KalArch::kDoorSingle);
    scene.editStyle<KalDbDoorStyle>(
        style, [](KalDbDoorStyle& edited) { ASSERT_EQ(edited.setDoorShape(KalOpenShape::kArched), Hosk::eOk); });
    const ZyDbObjectId door = scene.anchoredDoor(wallId, style, 40.0);
    const auto wall = scene.read<KalDbWall>(wallId);
    const auto opened = scene.read<KalDbDoor>(door);
    // The face data takes both objects by reference, so the wall and the door are held open for
    // reading while it is built.
    const KalOesFaceData face(*opened.object(), *wall.object(), true);
    EXPECT_EQ(face.shapeType, KalOpenShape::kArched);
    EXPECT_EQ(face.styleId, style);
}

} // namespace
