// Profile definitions: the outline, insertion point and extrusion axis that they keep, through a drawing's save
// and undo.
#include "KalScene.h"

#include "Profiles/KalDbProfileDef.h"

TEST(KalDbProfileDef, KeepsItsOutlineThroughSaveAndUndo)
{
    KalScene scene;
    KalGeProfile outline;
    // A 4 by 2 rectangle centred on (2, 1) spans (0, 0) to (4, 2), so its lower left corner lies
    // on the origin.
    outline.createRectangle(4.0, 2.0, 0.0, ZyGePoint2d(2.0, 1.0));
    const ZyDbObjectId id = scene.addWith<KalDbProfileDef>([&](KalDbProfileDef& definition) {
        definition.setProfile(outline);
        definition.setInsertionPoint(ZyGePoint2d(1.0, 0.5));
        EXPECT_EQ(definition.setExtrusionDirection(KalGeProfileEnum::kExtrudeZ), Hosk::eOk);
        // A value outside the accepted directions is refused, and the direction set just before
        // stays in force, as the read after reopening shows.
        EXPECT_EQ(definition.setExtrusionDirection(static_cast<KalGeProfileEnum::ExtrusionDir>(3)),
                  Hosk::eInvalidInput);
    });
    scene.saveAndReopen();
    {
        const auto definition = scene.read<KalDbProfileDef>(id);
        EXPECT_NEAR(definition->profile().area(), 8.0, 1e-9);
        EXPECT_TRUE(definition->insertionPoint().isEqualTo({1.0, 0.5}));
        EXPECT_EQ(definition->extrusionDirection(), KalGeProfileEnum::kExtrudeZ);
    }
    // The scaling works about the origin and takes the insertion point along: the corner (4, 2)
    // goes to (8, 6) and the point (1, 0.5) to (2, 1.5).
    scene.edit<KalDbProfileDef>(id, [](KalDbProfileDef& definition) { definition.scale(2.0, 3.0); });
    ZyGePoint2d minimum;
    ZyGePoint2d maximum;
    ASSERT_TRUE(scene.read<KalDbProfileDef>(id)->getExtents(minimum, maximum));
    EXPECT_TRUE(maximum.isEqualTo({8.0, 6.0}));
    EXPECT_TRUE(scene.read<KalDbProfileDef>(id)->insertionPoint().isEqualTo({2.0, 1.5}));
    // The whole scaling is one step for undo, and the outline returns to its old corner (4, 2).
    scene.undo();
    ASSERT_TRUE(scene.read<KalDbProfileDef>(id)->getExtents(minimum, maximum));
    EXPECT_TRUE(maximum.isEqualTo({4.0, 2.0}));
    // A new definition has no outline.
    EXPECT_FALSE(KalDbProfileDef().getExtents(minimum, maximum));
}
