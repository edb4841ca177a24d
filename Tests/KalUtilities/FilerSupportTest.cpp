// String and id vectors through the drawing filer, including records whose stored count is damaged.
#include "KalUtilities/KalMvkEquipment.h"
#include "KalUtilities/ZyDbFilerSupport.h"

#include "KalScene.h"

#include "KalRmCString.h"
#include "ZyDbLine.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbTqfFiler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Writes vectors and strings to a filer, reopens what was written as a new filer and reads it back
// in the same order. Damaged records are made by writing a huge count by hand before a few real
// items. Further tests cover the exchange form, where an item's code and not a count ends a
// vector, and what becomes of erased ids under different filer types. The last test concerns text
// replacement and needs no filer.
const ZyDbObjectId kFirst = ZyDbObjectId::fromRaw(21);
const ZyDbObjectId kSecond = ZyDbObjectId::fromRaw(22);

// Ids are kept apart from the bytes, so both have to be handed over for the new filer to read
// pointers.
ZyDbPmfFiler reopen(const ZyDbPmfFiler& written)
{
    return ZyDbPmfFiler(ZyDb::kCopyFiler, nullptr, written.bytes(), written.ids());
}

TEST(FilerSupport, StringVectorsRoundTripInBothForms)
{
    ZyDbPmfFiler output(ZyDb::kCopyFiler);
    EXPECT_EQ(ZyDbFilerSupport::pmfWriteVector(&output, std::vector<std::wstring>{L"Brick", L"", L"Stud"}), Hosk::eOk);
    EXPECT_EQ(ZyDbFilerSupport::pmfWriteVector(&output, std::vector<KalRmCString>{KalRmCString(L"Core")}), Hosk::eOk);
    EXPECT_EQ(ZyDbFilerSupport::pmfWriteStdString(&output, L"Finish"), Hosk::eOk);

    // One filer reads all three records, so each read must stop exactly where the next record
    // begins.
    ZyDbPmfFiler input = reopen(output);
    // The old content must vanish, as reading replaces the vector.
    std::vector<std::wstring> strings{L"stale"};
    EXPECT_EQ(ZyDbFilerSupport::pmfReadVector(&input, strings), Hosk::eOk);
    EXPECT_EQ(strings, (std::vector<std::wstring>{L"Brick", L"", L"Stud"}));
    std::vector<KalRmCString> names;
    EXPECT_EQ(ZyDbFilerSupport::pmfReadVector(&input, names), Hosk::eOk);
    ASSERT_EQ(names.size(), 1U);
    EXPECT_EQ(names[0], L"Core");
    std::wstring single;
    EXPECT_EQ(ZyDbFilerSupport::pmfReadStdString(&input, single), Hosk::eOk);
    EXPECT_EQ(single, L"Finish");
    // A null filer is accepted and reports success.
    EXPECT_EQ(ZyDbFilerSupport::pmfReadStdString(nullptr, single), Hosk::eOk);
}

TEST(FilerSupport, AnOverlongStringCountStopsAtOnce)
{
    // The count 4294967295, then two real strings of one character each: "A" and "B".
    ZyDbPmfFiler output(ZyDb::kCopyFiler);
    output.writeUInt32(UINT32_MAX);
    output.writeString(L"A");
    output.writeString(L"B");
    ZyDbPmfFiler input = reopen(output);
    std::vector<std::wstring> strings{L"stale"};
    // The read ends with the filer's error instead of looping or reserving for four thousand
    // million strings, and the vector comes back empty although two strings could be read.
    EXPECT_NE(ZyDbFilerSupport::pmfReadVector(&input, strings), Hosk::eOk);
    EXPECT_NE(input.filerStatus(), Hosk::eOk);
    EXPECT_TRUE(strings.empty());
}

TEST(FilerSupport, IdVectorsSkipNullOnRequestAndStopAtTheFirstMissingId)
{
    ZyDbPmfFiler output(ZyDb::kCopyFiler);
    // The null id is written as well, which makes three hard ids here and, with the soft one
    // below, four in all.
    EXPECT_EQ(ZyDbFilerSupport::pmfWriteHardPointerVector(&output, {kFirst, ZyDbObjectId(), kSecond}), Hosk::eOk);
    EXPECT_EQ(ZyDbFilerSupport::pmfWriteSoftPointerVector(&output, {kSecond}), Hosk::eOk);
    ASSERT_EQ(output.ids().size(), 4U);
    EXPECT_EQ(output.ids()[0].kind, ZyDb::kHardPointerRef);
    EXPECT_EQ(output.ids()[3].kind, ZyDb::kSoftPointerRef);

    ZyDbPmfFiler input = reopen(output);
    std::vector<ZyDbObjectId> ids;
    // With true, null ids are read but not kept. All three are still consumed, or the soft vector
    // after them would start at the wrong place.
    EXPECT_EQ(ZyDbFilerSupport::pmfReadHardPointerVector(&input, ids, true), Hosk::eOk);
    EXPECT_EQ(ids, (std::vector<ZyDbObjectId>{kFirst, kSecond}));
    EXPECT_EQ(ZyDbFilerSupport::pmfReadSoftPointerVector(&input, ids, false), Hosk::eOk);
    EXPECT_EQ(ids, (std::vector<ZyDbObjectId>{kSecond}));

    // A count far above the ids that follow: the reader keeps the one there is and reports the filer's error.
    ZyDbPmfFiler damaged(ZyDb::kCopyFiler);
    damaged.writeUInt32(UINT32_MAX);
    damaged.writeHardPointerId(kFirst);
    ZyDbPmfFiler damagedInput = reopen(damaged);
    // Unlike the string reader, which returns an empty vector on a damaged count, this one keeps
    // the ids read before the error, so callers have to look at the status and not at the vector.
    EXPECT_NE(ZyDbFilerSupport::pmfReadHardPointerVector(&damagedInput, ids, false), Hosk::eOk);
    EXPECT_EQ(ids, (std::vector<ZyDbObjectId>{kFirst}));
}

TEST(FilerSupport, ExchangeIdVectorsEndAtTheFirstItemOfAnotherCode)
{
    constexpr std::int16_t kIdCode = 330;
    constexpr int kNextCode = 40;
    ZyDbTqfFiler output;
    // The null id is dropped on writing, so two ids reach the filer, followed by one string from
    // each of the next two calls: four items.
    EXPECT_EQ(
        ZyDbFilerSupport::tqfWriteVector(&output, std::vector<ZyDbObjectId>{kFirst, ZyDbObjectId(), kSecond}, kIdCode),
        Hosk::eOk);
    EXPECT_EQ(ZyDbFilerSupport::tqfWriteVector(&output, std::vector<std::wstring>{L"Brick"}, kNextCode), Hosk::eOk);
    EXPECT_EQ(ZyDbFilerSupport::tqfWriteVector(&output, std::vector<KalRmCString>{KalRmCString(L"Stud")}, kNextCode),
              Hosk::eOk);
    // The null id never reaches the filer.
    ASSERT_EQ(output.items().size(), 4U);

    ZyDbTqfFiler input(output.items());
    std::vector<ZyDbObjectId> ids{kSecond};
    // The vector ends when an item of code 40 turns up. That item must remain unread, and the next
    // readItem shows this by returning Brick.
    EXPECT_EQ(ZyDbFilerSupport::tqfReadVector(&input, ids, kIdCode, false), Hosk::eOk);
    EXPECT_EQ(ids, (std::vector<ZyDbObjectId>{kFirst, kSecond}));
    ZyDbTqfFiler::Value next;
    EXPECT_EQ(input.readItem(kNextCode, next), Hosk::eOk);
    EXPECT_EQ(std::get<std::wstring>(next), L"Brick");
    EXPECT_EQ(input.readItem(kNextCode, next), Hosk::eOk);
    EXPECT_EQ(std::get<std::wstring>(next), L"Stud");

    // Past the last item the read fails with its status.
    EXPECT_EQ(ZyDbFilerSupport::tqfReadVector(&input, ids, kIdCode, false), Hosk::eEndOfExchangeData);
}

TEST(FilerSupport, AnErasedIdIsWrittenNullOnlyByTheReferenceAndOtherDrawingCloneFilers)
{
    KalScene scene;
    const ZyDbObjectId kept = scene.add<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 0, 0});
    const ZyDbObjectId erased = scene.add<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{0, 1, 0});
    // Erasing leaves the id itself non-null, so only the writer's own check can turn it into a
    // null one.
    scene.edit<ZyDbLine>(erased, [](ZyDbLine& line) { ASSERT_EQ(line.erase(), Hosk::eOk); });
    struct Case {
        ZyDb::FilerType type;
        bool nulled;
    };
    // The same two ids go through each filer type; nulled tells whether the erased one should come
    // out null.
    const Case cases[] = {
        {ZyDb::kCopyFiler, false}, {ZyDb::kIdXlateFiler, false},    {ZyDb::kDeepCloneFiler, false},
        {ZyDb::kIdFiler, true},    {ZyDb::kWblockCloneFiler, true},
    };
    for (const Case& test : cases) {
        ZyDbPmfFiler output(test.type);
        EXPECT_EQ(ZyDbFilerSupport::pmfWriteSoftPointerVector(&output, {erased, kept}), Hosk::eOk);
        // The count stays 2 whatever the filer.
        ZyDbPmfFiler input = reopen(output);
        // The count is read directly, because the vector reader would not show how many ids the
        // record claims.
        std::uint32_t count = 0;
        EXPECT_EQ(input.readUInt32(&count), Hosk::eOk);
        EXPECT_EQ(count, 2U) << test.type;
        ASSERT_EQ(output.ids().size(), 2U) << test.type;
        // A nulled id keeps its place, so the count still agrees with the ids written and the kept
        // line stays second.
        EXPECT_EQ(output.ids()[0].id, test.nulled ? ZyDbObjectId() : erased) << test.type;
        EXPECT_EQ(output.ids()[1].id, kept) << test.type;
    }
}

TEST(MultipleSubst, ReplacesEveryOccurrenceAndLeavesAnEmptySearchAlone)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* search;
        const wchar_t* replacement;
        const wchar_t* expected;
    };
    // In the second case the search goes on after each replacement, so three letters become six
    // and the loop ends even though the replacement contains the search text. In the third, aaaa
    // holds two separate matches of aa, not three overlapping ones.
    const Case cases[] = {
        {L"wall-wall-door", L"wall", L"slab", L"slab-slab-door"},
        {L"aaa", L"a", L"aa", L"aaaaaa"}, // never inside a replacement
        {L"aaaa", L"aa", L"b", L"bb"},
        {L"STANDARD", L"", L"x", L"STANDARD"},
        {L"", L"a", L"b", L""},
        {L"keep", L"x", L"y", L"keep"},
    };
    for (const Case& test : cases) {
        std::wstring text = test.text;
        KalMvkEquipment::multipleSubst(text, test.search, test.replacement);
        // The message copies the wide text into a narrow string one character at a time, which is
        // enough for the plain ASCII used in these cases.
        EXPECT_EQ(text, test.expected) << std::string(test.text, test.text + std::wcslen(test.text));
    }
}

} // namespace
