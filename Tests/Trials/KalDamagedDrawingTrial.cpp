// Damaged drawings: bytes inside the records of the house, or of the catalogue, are altered, with the frame's
// checksum made right so that the readers are reached, and each such file is opened, audited and drawn as hosk
// would. The result must be a drawing or an error: never a crash, a hang, a leak or an allocation out of all
// proportion to the file.

#include "KalAddressSpaceCap.h"
#include "KalEveryClass.h"
#include "KalTempFolder.h"
#include "KalTrialLength.h"
#include "KalTrialSamples.h"

#include "HoskCommands.h"
#include "HoskError.h"
#include "HoskRequest.h"
#include "ZyDbPmfReader.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <random>
#include <sstream>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The frame of a drawing file ends in the checksum of the data that follows it.
constexpr std::size_t kHeaderBytes = ZyDbPmfFormat::kHeaderBytes;
constexpr std::size_t kChecksumAt = kHeaderBytes - sizeof(std::uint32_t);

// A file that takes longer than this to open, audit and draw counts as a hang.
constexpr unsigned kSecondsPerFile = 60;
constexpr int kMostBytesAltered = 8;
// A long run tells its count this often, so that one stopped early still counts what it did.
constexpr int kFilesPerCount = 100;
// The drawings are below two hundred kilobytes and the whole process holds a few tens of megabytes: reaching for
// more address space than this is an allocation out of all proportion to the file.
constexpr rlim_t kMostAddressSpaceGrown = rlim_t{1} << 30;
// Every file's drawings are gone once it is drawn, so the heap grows only where a cache fills, in jumps that
// come ever more seldom, and by the freed blocks that the allocator keeps for reuse: some hundreds of kilobytes
// in all. Growth beyond that of more than a few hundred bytes for each file is a leak, which only a long run
// can tell from them.
constexpr std::size_t kHeapSlack = std::size_t{1} << 20;
constexpr std::size_t kMostHeapKeptPerFile = 256;
constexpr int kFilesBeforeHeapIsJudged = 1000;

#if !defined(__SANITIZE_ADDRESS__)
// The bytes the heap holds for the process now.
std::size_t heapInUse()
{
    const struct mallinfo2 heap = ::mallinfo2();
    return heap.uordblks + heap.hblkhd;
}
#endif

std::vector<std::uint8_t> readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void fixChecksum(std::vector<std::uint8_t>& bytes)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, bytes.data() + kHeaderBytes, static_cast<uInt>(bytes.size() - kHeaderBytes));
    const auto value = static_cast<std::uint32_t>(crc);
    std::memcpy(bytes.data() + kChecksumAt, &value, sizeof value);
}

// Alters one to a few bytes of the data: a flipped bit, a byte set to a random value, to zero or to all ones,
// as damage on a disk or in a transfer would.
void damage(std::vector<std::uint8_t>& bytes, std::mt19937_64& random)
{
    std::uniform_int_distribution<std::size_t> place(kHeaderBytes, bytes.size() - 1);
    std::uniform_int_distribution<int> count(1, kMostBytesAltered);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> bit(0, 7);
    std::uniform_int_distribution<int> value(0, 255);
    for (int n = count(random); n > 0; --n) {
        std::uint8_t& byte = bytes[place(random)];
        switch (kind(random)) {
        case 0:
            byte = static_cast<std::uint8_t>(byte ^ (1U << bit(random)));
            break;
        case 1:
            byte = static_cast<std::uint8_t>(value(random));
            break;
        case 2:
            byte = 0;
            break;
        default:
            byte = 0xFF;
            break;
        }
    }
}

// Opens, audits and draws the file as hosk would; false when it cannot be read, which is an answer too.
bool openAuditAndDraw(const std::filesystem::path& file, const std::filesystem::path& picture)
{
    std::ostringstream ignored;
    HoskRequest audit;
    audit.command = HoskCommand::kAudit;
    audit.drawing = file;
    try {
        static_cast<void>(hoskAudit(audit, ignored));
    } catch (const HoskError&) {
        return false;
    }
    for (const HoskView view : {HoskView::kPlan, HoskView::kModel}) {
        HoskRequest draw;
        draw.command = HoskCommand::kDraw;
        draw.drawing = file;
        draw.view = view;
        draw.output = picture;
        try {
            static_cast<void>(hoskDraw(draw, ignored));
        } catch (const HoskError&) {
            return false;
        }
    }
    return true;
}

class DamagedDrawingTrial : public testing::TestWithParam<TrialSample> {};

TEST_P(DamagedDrawingTrial, EveryDamagedDrawingOpensOrIsRefused)
{
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    KalTempFolder folder;
    const std::filesystem::path original = folder / "sound.pmf";
    {
        House sample;
        GetParam().make(sample);
        ASSERT_FALSE(sample.failed);
        ASSERT_EQ(sample.database.saveAs(original), Hosk::eOk);
    }
    const std::vector<std::uint8_t> sound = readFile(original);
    ASSERT_GT(sound.size(), kHeaderBytes);
    // Unless the trial's checksum is the writer's, every damaged file is refused by its frame and no reader of
    // a record is ever reached.
    std::vector<std::uint8_t> checksummed = sound;
    fixChecksum(checksummed);
    ASSERT_EQ(checksummed, sound) << "the trial does not make the checksum as the writer does";

    const std::uint64_t seed = trialSeed(20261228);
    const int files = trialLength(GetParam().briefRounds);
    std::mt19937_64 random(seed);
    const std::filesystem::path damaged = folder / "damaged.pmf";
    const std::filesystem::path picture = folder / "damaged.svg";
    int opened = 0;
#if !defined(__SANITIZE_ADDRESS__)
    const KalAddressSpaceCap cap(kMostAddressSpaceGrown);
    ASSERT_TRUE(cap.isSet());
    // Measured from the first count on, as the first files fill the caches the most.
    std::size_t heapAtFirstCount = 0;
#endif
    for (int n = 0; n < files; ++n) {
        std::vector<std::uint8_t> bytes = sound;
        damage(bytes, random);
        fixChecksum(bytes);
        writeFile(damaged, bytes);
        SCOPED_TRACE("file " + std::to_string(n) + " of seed " + std::to_string(seed));
        // A hang ends the trial with the alarm's signal, which names no file; the trace above does when the
        // run is repeated with the same seed under a debugger.
        ::alarm(kSecondsPerFile);
        try {
            opened += openAuditAndDraw(damaged, picture) ? 1 : 0;
        } catch (const std::bad_alloc&) {
            ::alarm(0);
            FAIL() << "the file asked for more memory than the trial allows";
        }
        ::alarm(0);
        const int tried = n + 1;
        if (tried % kFilesPerCount == 0 || tried == files) {
            // What share of the damage the readers notice is told, not asserted: both answers are sound.
            std::printf("%s, seed %llu: %d damaged drawings tried, %d opened, audited and drawn, %d refused\n",
                        GetParam().name, static_cast<unsigned long long>(seed), tried, opened, tried - opened);
            std::fflush(stdout);
        }
#if !defined(__SANITIZE_ADDRESS__)
        if (tried == kFilesPerCount)
            heapAtFirstCount = heapInUse();
#endif
    }
    EXPECT_GT(opened, 0) << "no damaged drawing got past the frame, so no reader was reached";
#if !defined(__SANITIZE_ADDRESS__)
    // Under the address sanitizer, its leak check looks at what is left when the process ends instead.
    if (files >= kFilesBeforeHeapIsJudged) {
        const std::size_t heapNow = heapInUse();
        const std::size_t grown = heapNow > heapAtFirstCount ? heapNow - heapAtFirstCount : 0;
        EXPECT_LE(grown, kHeapSlack + kMostHeapKeptPerFile * static_cast<std::size_t>(files - kFilesPerCount))
            << "the heap grew with the files: a leak";
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(Samples, DamagedDrawingTrial,
                         testing::Values(TrialSample{"house", makeHouse, 24},
                                         TrialSample{"catalogue", makeCatalogue, 6}),
                         trialSampleName);

} // namespace
