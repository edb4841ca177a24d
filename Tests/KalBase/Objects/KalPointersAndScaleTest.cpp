// The scope pointers against the open table, and the scale information of transforms and unit changes.
#include "KalScene.h"
#include "KalTestClasses.h"

#include "Objects/KalDbObjectPointer.h"
#include "Objects/KalScaleInfo.h"

TEST(KalDbObjectPointer, FollowsTheOpenTableAndTheSmartOneAttaches)
{
    KalScene scene;
    const ZyDbObjectId wallId = scene.add<KalDbTestWall>();
    const ZyDbObjectId styleId = scene.add<KalDbTestStyle>();
    EXPECT_EQ(KalDbObjectPointer<KalDbTestWall>(ZyDbObjectId::kNull, ZyDb::kForRead).openStatus(), Hosk::eNullObjectId);
    EXPECT_EQ(KalDbObjectPointer<KalDbTestWall>(styleId, ZyDb::kForRead).openStatus(), Hosk::eWrongClass);
    EXPECT_EQ(KalDbSmartObjectPointer<KalDbTestWall>(styleId, ZyDb::kForRead).openStatus(), Hosk::eWrongClass);

    // Held open for write through the next checks: a plain pointer is then refused even for read,
    // while the smart one shares this open.
    KalDbObjectPointer<KalDbTestWall> writer(wallId, ZyDb::kForWrite);
    ASSERT_EQ(writer.openStatus(), Hosk::eOk);
    EXPECT_EQ(KalDbObjectPointer<KalDbTestWall>(wallId, ZyDb::kForRead).openStatus(), Hosk::eWasOpenForWrite);
    {
        KalDbSmartObjectPointer<KalDbTestWall> borrowed(wallId, ZyDb::kForWrite);
        ASSERT_EQ(borrowed.openStatus(), Hosk::eOk);
        EXPECT_EQ(borrowed.object(), writer.object());
    }
    // The borrowed pointer's scope has ended, and the object must still be open for write: only
    // the pointer that opened it may close it.
    EXPECT_TRUE(writer->isWriteEnabled());
    // Closed by hand because the writer lives to the end of the test, and the reader below could
    // not open the wall while it is open for write.
    ASSERT_EQ(writer.close(), Hosk::eOk);

    // On an object open for read the smart pointer upgrades for its scope and gives the read open back.
    KalDbObjectPointer<KalDbTestWall> reader(wallId, ZyDb::kForRead);
    {
        KalDbSmartObjectPointer<KalDbTestWall> upgraded(wallId, ZyDb::kForWrite);
        ASSERT_EQ(upgraded.openStatus(), Hosk::eOk);
        EXPECT_TRUE(upgraded->isWriteEnabled());
    }
    EXPECT_FALSE(reader->isWriteEnabled());
    EXPECT_TRUE(reader->isReadEnabled());
    {
        // Does the same upgrade starting from an object already in hand instead of an id, and also
        // falls back to read at the end of its scope.
        KalReadToWrite raised(reader.object());
        ASSERT_EQ(raised.status(), Hosk::eOk);
        EXPECT_TRUE(reader->isWriteEnabled());
    }
    EXPECT_FALSE(reader->isWriteEnabled());
}

TEST(KalObjRefPtr, DeletesAnObjectInNoDrawing)
{
    KalScene scene;
    const ZyDbObjectId wallId = scene.add<KalDbTestWall>();
    KalDbTestWall* resident = nullptr;
    ASSERT_EQ(KalDbTestWall::open(resident, wallId, ZyDb::kForRead), Hosk::eOk);
    {
        // One class, two endings: the wall that lives in the drawing is closed, the one made with
        // new and never added is deleted. Locals die in reverse order, so the deletion comes
        // first.
        KalObjRefPtr<KalDbTestWall> closes(resident);
        KalObjRefPtr<KalDbTestWall> deletes(new KalDbTestWall());
    }
    // Closing leaves the drawing's object in memory, so the raw pointer can still be asked for its
    // open state.
    EXPECT_FALSE(resident->isReadEnabled());
}

TEST(KalScaleInfo, ComesFromTransformsAndUnitChanges)
{
    // Mirroring at a point turns all three axes round, giving a determinant of -8 with the scaling
    // by 2. The sign is reported on x alone, and the length factor stays positive.
    const KalScaleInfo mirrored(ZyGeMatrix3d::scaling(2.0) * ZyGeMatrix3d::mirroring(ZyGePoint3d::kOrigin));
    EXPECT_DOUBLE_EQ(mirrored.xFactor(), -2.0);
    EXPECT_DOUBLE_EQ(mirrored.yFactor(), 2.0);
    EXPECT_DOUBLE_EQ(mirrored.lengthFactor(), 2.0);
    EXPECT_FALSE(mirrored.isUnitConversion());

    struct Case {
        std::int32_t from;
        std::int32_t to;
        double factor;
    };
    // The factor is the number of target units in one source unit: a mile has 5280 feet, and 5280
    // / 3 = 1760 yards.
    const Case cases[] = {{KalUnit::kInches, KalUnit::kMillimeters, 25.4},
                          {KalUnit::kMeters, KalUnit::kCentimeters, 100.0},
                          {KalUnit::kFeet, KalUnit::kInches, 12.0},
                          {KalUnit::kMiles, KalUnit::kYards, 1760.0},
                          {KalUnit::kKilometers, KalUnit::kMeters, 1000.0}};
    for (const Case& c : cases) {
        const std::optional<KalScaleInfo> info = KalScaleInfo::fromUnits(c.from, c.to);
        ASSERT_TRUE(info.has_value());
        // The tolerance grows with the factor: about 2.5e-8 for 25.4 and 1.8e-6 for 1760.
        EXPECT_NEAR(info->lengthFactor(), c.factor, 1e-9 * c.factor);
        EXPECT_TRUE(info->isUnitConversion());
    }
    EXPECT_FALSE(KalScaleInfo::fromUnits(KalUnit::kMeters, 0).has_value());
}
