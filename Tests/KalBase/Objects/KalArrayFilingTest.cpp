// Arrays of 16-bit integers and of ids in a record, including ones whose stored count is damaged.
#include "Objects/KalArrayFiling.h"

#include "ZyDbPmfFiler.h"

#include <gtest/gtest.h>

#include <limits>

TEST(KalArrayFiling, Int16ArraysRoundTripAndADamagedCountLeavesTheTargetAlone)
{
    ZyArray<std::int16_t> values;
    // The lowest 16-bit value tests the sign, and 255 would come back as -1 if only a signed byte
    // were kept.
    for (const std::int16_t value : {std::int16_t{-32768}, std::int16_t{0}, std::int16_t{255}}) {
        values.append(value);
    }
    ZyDbPmfFiler output(ZyDb::kCopyFiler);
    ASSERT_EQ(Kal::pmfWriteInt16Array(&output, values), Hosk::eOk);
    // Writing and reading share one position, so the filer must go back to its start before
    // anything can be read.
    output.rewind();
    ZyArray<std::int16_t> read;
    // Reading replaces the contents: if it appended, the length below would be 4 and not 3.
    read.append(7);
    ASSERT_EQ(Kal::pmfReadInt16Array(&output, read), Hosk::eOk);
    ASSERT_EQ(read.length(), 3);
    EXPECT_EQ(read[0], -32768);
    EXPECT_EQ(read[2], 255);
    EXPECT_TRUE(output.atEnd());

    ZyDbPmfFiler damaged(ZyDb::kCopyFiler);
    // The count promises the largest 32-bit number of values and two follow, so the read must end
    // in an error and not trust the count.
    damaged.writeUInt32(std::numeric_limits<std::uint32_t>::max());
    damaged.writeInt16(1);
    damaged.writeInt16(2);
    damaged.rewind();
    EXPECT_EQ(Kal::pmfReadInt16Array(&damaged, read), Hosk::eEndOfData);
    // Still the three values of the good read; the two that could be read from the damaged record
    // do not get through.
    EXPECT_EQ(read.length(), 3);
}

TEST(KalArrayFiling, HardPointerArraysKeepTheirOrderAndNullsAndACountBeyondTheIdsIsRefused)
{
    // The higher id stands first and a null lies between, so sorting the ids or dropping the null
    // would fail the comparison.
    const std::vector<ZyDbObjectId> ids{ZyDbObjectId::fromRaw(0x10002), ZyDbObjectId::kNull,
                                        ZyDbObjectId::fromRaw(0x10001)};
    ZyDbPmfFiler output(ZyDb::kCopyFiler);
    ASSERT_EQ(Kal::pmfWriteHardPointers(&output, ids), Hosk::eOk);
    output.rewind();
    std::vector<ZyDbObjectId> read{ZyDbObjectId::fromRaw(0x10009)};
    ASSERT_EQ(Kal::pmfReadHardPointers(&output, read), Hosk::eOk);
    EXPECT_EQ(read, ids);
    EXPECT_TRUE(output.atEnd());

    // Two ids promised, one stored.
    ZyDbPmfFiler damaged(ZyDb::kCopyFiler);
    damaged.writeUInt32(2);
    damaged.writeHardPointerId(ZyDbObjectId::fromRaw(0x10001));
    damaged.rewind();
    EXPECT_EQ(Kal::pmfReadHardPointers(&damaged, read), Hosk::eEndOfData);
    EXPECT_EQ(read, ids);
}

TEST(KalArrayFiling, ItemsRoundTripAndACutOffItemLeavesTheTargetAlone)
{
    const std::vector<double> planes{12.5, -0.0, 1e300};
    ZyDbPmfFiler output(ZyDb::kCopyFiler);
    // The type of the argument selects the kind of item, hence the explicit std::wstring around
    // the literal. The reads below must follow the same order: string, Boolean, doubles.
    ASSERT_EQ(Kal::pmfWriteItem(&output, std::wstring(L"Muntins ä")), Hosk::eOk);
    ASSERT_EQ(Kal::pmfWriteItem(&output, true), Hosk::eOk);
    ASSERT_EQ(Kal::pmfWriteItem(&output, planes), Hosk::eOk);
    output.rewind();
    std::wstring name;
    bool flag = false;
    std::vector<double> read{4.0};
    ASSERT_EQ(Kal::pmfReadItem(&output, name), Hosk::eOk);
    ASSERT_EQ(Kal::pmfReadItem(&output, flag), Hosk::eOk);
    ASSERT_EQ(Kal::pmfReadItem(&output, read), Hosk::eOk);
    EXPECT_EQ(name, L"Muntins ä");
    EXPECT_TRUE(flag);
    EXPECT_EQ(read, planes);
    EXPECT_TRUE(output.atEnd());

    // Three doubles promised, one stored; then nothing for the string and the Boolean.
    ZyDbPmfFiler damaged(ZyDb::kCopyFiler);
    damaged.writeUInt32(3);
    damaged.writeDouble(1.0);
    damaged.rewind();
    // All three targets still hold the values of the round trip above, so each check after a
    // failed read shows that its target was left alone.
    EXPECT_EQ(Kal::pmfReadItem(&damaged, read), Hosk::eEndOfData);
    EXPECT_EQ(read, planes);
    EXPECT_EQ(Kal::pmfReadItem(&damaged, name), Hosk::eEndOfData);
    EXPECT_EQ(name, L"Muntins ä");
    EXPECT_EQ(Kal::pmfReadItem(&damaged, flag), Hosk::eEndOfData);
    EXPECT_TRUE(flag);
}
