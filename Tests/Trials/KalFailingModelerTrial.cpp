// A failing modeler: the n-th Boolean of a model draw of the house, or of the catalogue, throws, for each n in
// turn. The draw must end, leave no object open and the modeler's tolerance as it was, and keep nothing wrong:
// the next draw pictures the drawing exactly as a draw that never failed.

#include "KalEveryClass.h"
#include "KalTempFolder.h"
#include "KalTrialLength.h"
#include "KalTrialSamples.h"

#include "HoskCommands.h"
#include "HoskDrawing.h"
#include "HoskRequest.h"

#include "Moldex/BooleanFaults.h"
#include "Moldex/Tolerance.h"
#include "ZyDbDatabase.h"
#include "ZyDbObject.h"
#include "ZyDbOpen.h"
#include "ZyGiRecordingSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a picture is compared by: per entity and display component, how many primitives it drew.
using Picture = std::map<std::string, std::size_t>;

Picture pictureOf(const ZyGiRecordingSink& recording)
{
    Picture picture;
    for (const ZyGiRecord& record : recording.records())
        ++picture[record.properties.entity.className + " " + std::to_string(record.properties.entity.handle) + " " +
                  record.properties.componentName];
    return picture;
}

// Opens the drawing as hosk would, in the model view, so that every draw starts with empty caches.
struct OpenDrawing {
    explicit OpenDrawing(const std::filesystem::path& file) : drawing(file)
    {
        HoskRequest request;
        request.drawing = file;
        request.view = HoskView::kModel;
        std::ostringstream warnings;
        hoskSetUpView(request, drawing.database(), warnings);
    }
    Picture draw() const
    {
        ZyGiRecordingSink recording;
        hoskRecordModelSpace(drawing.database(), recording);
        return pictureOf(recording);
    }
    // The handles of the drawing's objects that are still open, for read, write or notify.
    std::vector<std::uint64_t> openObjects() const
    {
        std::vector<std::uint64_t> open;
        for (const ZyDbObjectId id : drawing.database().objectIds()) {
            const ZyDbObject* object = ZyDbOpenDetail::residentObject(id);
            if (object != nullptr && (object->isReadEnabled() || object->isWriteEnabled() || object->isNotifyEnabled()))
                open.push_back(id.handle().value());
        }
        return open;
    }
    HoskDrawing drawing;
};

// The entries of two pictures that differ, as "name: drawn / expected".
std::vector<std::string> differences(const Picture& picture, const Picture& reference)
{
    std::vector<std::string> lines;
    std::map<std::string, std::pair<std::size_t, std::size_t>> both;
    for (const auto& [name, count] : picture)
        both[name].first = count;
    for (const auto& [name, count] : reference)
        both[name].second = count;
    for (const auto& [name, counts] : both)
        if (counts.first != counts.second)
            lines.push_back(name + ": " + std::to_string(counts.first) + " / " + std::to_string(counts.second));
    return lines;
}

class FailingModelerTrial : public testing::TestWithParam<TrialSample> {};

TEST_P(FailingModelerTrial, EveryFailedBooleanOfAModelDrawLeavesNothingBehind)
{
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    KalTempFolder folder;
    const std::filesystem::path file = folder / "sample.pmf";
    {
        House sample;
        GetParam().make(sample);
        ASSERT_FALSE(sample.failed);
        ASSERT_EQ(sample.database.saveAs(file), Hosk::eOk);
    }
    const double tolerance = Moldex::gEpsAbs;
    Picture reference;
    long booleans = 0;
    {
        const OpenDrawing drawing(file);
        Moldex::armBooleanFault(0);
        reference = drawing.draw();
        booleans = Moldex::booleansSinceArmed();
    }
    ASSERT_FALSE(reference.empty());
    ASSERT_GT(booleans, 0);

    // A brief run fails Booleans spread over the whole draw; a long one fails every one of them.
    const long wanted = std::min<long>(booleans, trialLength(GetParam().briefRounds));
    for (long k = 0; k < wanted; ++k) {
        const long n = 1 + k * booleans / wanted;
        const OpenDrawing drawing(file);
        Moldex::armBooleanFault(n);
        static_cast<void>(drawing.draw());
        Moldex::armBooleanFault(0);
        EXPECT_EQ(drawing.openObjects(), std::vector<std::uint64_t>()) << "after Boolean " << n << " failed";
        EXPECT_EQ(Moldex::gEpsAbs, tolerance) << "after Boolean " << n << " failed";
        EXPECT_EQ(differences(drawing.draw(), reference), std::vector<std::string>())
            << "after Boolean " << n << " failed";
    }
    std::printf("%ld Booleans in a model draw of the %s; failed %ld of them in turn\n", booleans, GetParam().name,
                wanted);
}

INSTANTIATE_TEST_SUITE_P(Samples, FailingModelerTrial,
                         testing::Values(TrialSample{"house", makeHouse, 6},
                                         TrialSample{"catalogue", makeCatalogue, 4}),
                         trialSampleName);

} // namespace
