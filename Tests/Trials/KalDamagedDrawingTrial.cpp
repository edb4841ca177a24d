// Damaged drawings: bytes inside the records of the house, or of the catalogue, are altered, with the frame's
// checksum made right so that the readers are reached, and each such file is opened, audited and drawn as hosk
// would. The result must be a drawing or an error: never a crash, a hang, a leak or an allocation out of all
// proportion to the file.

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

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <vector>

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

    const std::uint64_t seed = trialSeed(20261228);
    const int files = trialLength(GetParam().briefRounds);
    std::mt19937_64 random(seed);
    const std::filesystem::path damaged = folder / "damaged.pmf";
    const std::filesystem::path picture = folder / "damaged.svg";
    int opened = 0;
    for (int n = 0; n < files; ++n) {
        std::vector<std::uint8_t> bytes = sound;
        damage(bytes, random);
        fixChecksum(bytes);
        writeFile(damaged, bytes);
        SCOPED_TRACE("file " + std::to_string(n) + " of seed " + std::to_string(seed));
        // A hang ends the trial with the alarm's signal, which names no file; the trace above does when the
        // run is repeated with the same seed under a debugger.
        ::alarm(kSecondsPerFile);
        opened += openAuditAndDraw(damaged, picture) ? 1 : 0;
        ::alarm(0);
        const int tried = n + 1;
        if (tried % kFilesPerCount == 0 || tried == files) {
            // What share of the damage the readers notice is told, not asserted: both answers are sound.
            std::printf("%s, seed %llu: %d damaged drawings tried, %d opened, audited and drawn, %d refused\n",
                        GetParam().name, static_cast<unsigned long long>(seed), tried, opened, tried - opened);
            std::fflush(stdout);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, DamagedDrawingTrial,
                         testing::Values(TrialSample{"house", makeHouse, 24},
                                         TrialSample{"catalogue", makeCatalogue, 6}),
                         trialSampleName);

} // namespace
