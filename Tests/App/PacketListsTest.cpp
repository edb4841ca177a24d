// The packet's lists of marked objects: which keep duplicates, which refuse them, and how they hand over.
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/KalObjectIdList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Works on the id list and the packet as plain objects, with neither a loaded module nor a
// drawing. The ids are made from raw numbers and are only stored and compared; no object is opened
// through them. The packet keeps several such lists, each with its own rule for repeated ids, and
// a transfer carries ids from one to another.
const ZyDbObjectId kWallA = ZyDbObjectId::fromRaw(11);
const ZyDbObjectId kWallB = ZyDbObjectId::fromRaw(12);
const ZyDbObjectId kWallC = ZyDbObjectId::fromRaw(13);

TEST(ObjectIdList, KeepsOrderAndDuplicatesAndRemovesTheFirstOccurrence)
{
    KalObjectIdList list;
    list.append(kWallA);
    list.append(kWallB);
    list.append(kWallA);
    // Plain append adds an id unchecked, while appendUnique refuses one that is present and says
    // so by returning false.
    EXPECT_FALSE(list.appendUnique(kWallB));
    EXPECT_TRUE(list.appendUnique(kWallC));
    EXPECT_EQ(list.ids(), (std::vector<ZyDbObjectId>{kWallA, kWallB, kWallA, kWallC}));

    // Takes out one occurrence at a time: A, B, A, C becomes B, A, C, then B, C, and a third
    // attempt finds nothing.
    EXPECT_TRUE(list.remove(kWallA));
    EXPECT_EQ(list.ids(), (std::vector<ZyDbObjectId>{kWallB, kWallA, kWallC}));
    EXPECT_TRUE(list.contains(kWallA));
    EXPECT_TRUE(list.remove(kWallA));
    EXPECT_FALSE(list.contains(kWallA));
    EXPECT_FALSE(list.remove(kWallA));

    list.removeIf([](ZyDbObjectId id) { return id == kWallC; });
    EXPECT_EQ(list.ids(), (std::vector<ZyDbObjectId>{kWallB}));
    EXPECT_FALSE(list.contains(kWallC));
    // Accepted again, so removeIf has also cleared whatever the uniqueness check relies on.
    EXPECT_TRUE(list.appendUnique(kWallC));
}

TEST(PacketLists, DeprecationWallsJoinTheReadInWallsWithTheirDuplicates)
{
    KalDatabaseDataQuintor packet;
    packet.appendReadInWalls(kWallA);
    packet.appendReadInWalls(kWallA);
    packet.appendToWallsCreatedFromDeprecation(kWallA);
    packet.appendToWallsCreatedFromDeprecation(kWallB);
    packet.appendToWallsCreatedFromDeprecation(kWallB);
    EXPECT_TRUE(packet.containsInWallsCreatedFromDeprecation(kWallB));

    packet.transferWallsCreatedFromDeprecationToReadInWalls();
    // Read-in A, A and deprecation A, B, B give A, A, B. Repeats already in the read-in list stay,
    // but the transfer adds neither another A nor a second B.
    EXPECT_EQ(packet.readInWalls().ids(), (std::vector<ZyDbObjectId>{kWallA, kWallA, kWallB}));
    EXPECT_FALSE(packet.containsInWallsCreatedFromDeprecation(kWallB));
    EXPECT_TRUE(packet.removeFromReadInWalls(kWallA));
    EXPECT_TRUE(packet.containsInReadInWalls(kWallA));
}

TEST(PacketLists, SpaceBoundariesAndCornerWindowsKeepDuplicatesOthersDoNot)
{
    KalDatabaseDataQuintor packet;
    // Every id is recorded twice, so a size of 2 marks a list that keeps repeats and a size of 1
    // one that does not.
    for (int repeat = 0; repeat < 2; ++repeat) {
        packet.appendV4SpaceBoundaryUpdateRequired(kWallA);
        packet.recordInvalidCornerWindowForCleanupUpdate(kWallB);
        packet.appendV4WallUpdateRequired(kWallA);
        packet.appendV4DoorDispPropsUpdateRequired(kWallA);
        packet.appendV4WindowDispPropsUpdateRequired(kWallA);
        packet.appendV4OpeningDispPropsUpdateRequired(kWallA);
    }
    EXPECT_EQ(packet.v4SpaceBoundaryUpdateRequired().size(), 2U);
    std::vector<ZyDbObjectId> windows;
    packet.getInvalidCornerWindowForCleanupUpdate(windows);
    EXPECT_EQ(windows.size(), 2U);
    EXPECT_EQ(packet.v4WallUpdateRequired().size(), 1U);
    EXPECT_EQ(packet.v4DoorDispPropsUpdateRequired().size(), 1U);
    EXPECT_EQ(packet.v4WindowDispPropsUpdateRequired().size(), 1U);
    // A single removal empties the list, which shows that the id was held once.
    EXPECT_TRUE(packet.removeV4OpeningDispPropsUpdateRequired(kWallA));
    EXPECT_TRUE(packet.v4OpeningDispPropsUpdateRequired().empty());
}

TEST(PacketLists, SmallMapsAnswerTheirDefaults)
{
    KalDatabaseDataQuintor packet;
    constexpr std::int32_t kKey = 7;
    // A key that was never set answers true; the form with a second argument stores a value for
    // it.
    EXPECT_TRUE(packet.dynPropEnableValue(kKey));
    packet.dynPropEnableValue(kKey, false);
    EXPECT_FALSE(packet.dynPropEnableValue(kKey));
    // Ids of no drawing are not valid, so no window pair is kept for them.
    packet.insertWindowCopyPair(kWallA, kWallB);
    EXPECT_TRUE(packet.getWindowCopySourceId(kWallB).isNull());
}

} // namespace
