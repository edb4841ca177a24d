// The door-type classification manager: one object, its translator, and the classification it finds for a
// door type by the type's name.
#include "KalScene.h"

#include "App/QuintorApp.h"
#include "KalDoor/KalDbDoor.h"
#include "KalDoorDisplay/KalClassificationManagerDoorStyle.h"

// Two calls to manager() must hand out the same object, which the comparison of addresses shows;
// equal contents in two objects would not be enough.
TEST(DoorClassification, OneManagerBoundToTheDoorWithItsTranslator)
{
    KalClassificationManagerDoorStyle& manager = KalClassificationManagerDoorStyle::manager();
    EXPECT_EQ(&manager, &KalClassificationManagerDoorStyle::manager());
    EXPECT_EQ(manager.appliesToClass(), KalDbDoor::desc());
    EXPECT_EQ(manager.title(), L"Door Type (NON-PROD)");

    // Asserted, because the next line goes through the pointer.
    ASSERT_NE(manager.translator(), nullptr);
    const auto& entries = manager.translator()->entries();
    // The title comes first and the types follow by number, so a type's entry stands at its number
    // plus one: custom, type 0, at 1 and Single-Dhung, type 3, at 4.
    ASSERT_EQ(entries.size(), 22U);
    using Entry = KalNameTranslatorDictRecordName::Entry;
    EXPECT_EQ(entries.front(), (Entry{L"Door Type (NON-PROD)", L"LOCAL: Door Type (NON-PROD)"}));
    EXPECT_EQ(entries[1], (Entry{L"Custom Door Type", L"LOCAL: Custom Door"}));
    EXPECT_EQ(entries[4], (Entry{L"Single-Dhung", L"LOCAL: Single Double-Acting"}));
    EXPECT_EQ(entries.back(), (Entry{L"Communicating", L"LOCAL: Communicating"}));
}

TEST(DoorClassification, FindsTheTypeByItsName)
{
    KalScene scene;
    KalClassificationManagerDoorStyle& manager = KalClassificationManagerDoorStyle::manager();
    ZyDbObjectId id;
    // A search by type makes no classification: in a new drawing it finds nothing and the id stays
    // null.
    EXPECT_EQ(manager.getClassification(scene.database(), id, KalArch::kDoorDouble), Hosk::eKeyNotFound);
    EXPECT_TRUE(id.isNull());

    // The drawing's classification of double doors, under the name of resource 14848.
    const KalRmCString doubleName = QuintorApp::sStringFromResource(14848, 0);
    ASSERT_EQ(doubleName, L"Double");
    ZyDbObjectId doubleDoors;
    // The qualified call reaches the base class's search, which takes a name instead of a type.
    // After it the drawing holds the record that the search by type must find.
    ASSERT_EQ(manager.KalClassificationManager::getClassification(scene.database(), doubleName.str(), doubleDoors,
                                                                  false, true),
              Hosk::eOk);
    ASSERT_EQ(manager.getClassification(scene.database(), id, KalArch::kDoorDouble), Hosk::eOk);
    EXPECT_EQ(id, doubleDoors);

    // The id still holds the double doors here, so the null check shows that a failed search
    // clears it.
    EXPECT_EQ(manager.getClassification(scene.database(), id, KalArch::kDoorSingle), Hosk::eKeyNotFound);
    EXPECT_TRUE(id.isNull());
    // One past the last type, which is number 20.
    EXPECT_EQ(manager.getClassification(scene.database(), id, static_cast<KalArch::DoorType>(21)), Hosk::eKeyNotFound);
}
