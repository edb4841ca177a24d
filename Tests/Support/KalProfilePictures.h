// What the tests of outlines share: the module's classes registered, measures of profiles, and pictures of
// profiles and streams written as SVG into the folder that QUINTOR_SHAPE_PICTURES names.
#pragma once

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Display/KalStreamZyGi.h"
#include "ZyDbDatabase.h"
#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"
#include "ZyGiSvgWriter.h"
#include "ZyRxClassRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace KalShapeTest {

inline void registerClasses()
{
    zyrxRunClassRecords();
}

// The segment positions of every ring, ring after ring.
inline std::vector<std::int32_t> positions(const KalGeProfile& profile)
{
    std::vector<std::int32_t> result;
    for (const auto& ring : profile.rings()) {
        for (int index = 0; index < ring->count(); ++index) {
            result.push_back(ring->segmentAt(index)->position());
        }
    }
    return result;
}

struct Box {
    double left;
    double bottom;
    double right;
    double top;
};

inline Box box(const KalGeProfile& profile)
{
    return {profile.left(), profile.bottom(), profile.right(), profile.top()};
}

inline void expectBox(const KalGeProfile& profile, const Box& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(profile.left(), expected.left, tolerance);
    EXPECT_NEAR(profile.bottom(), expected.bottom, tolerance);
    EXPECT_NEAR(profile.right(), expected.right, tolerance);
    EXPECT_NEAR(profile.top(), expected.top, tolerance);
}

// The folder for pictures, or empty when none is asked for.
inline std::filesystem::path pictureFolder()
{
    const char* chosen = std::getenv("QUINTOR_SHAPE_PICTURES");
    if (chosen == nullptr) {
        return {};
    }
    std::filesystem::path folder(chosen);
    std::filesystem::create_directories(folder);
    return folder;
}

// Writes what the drawing function streams, seen from above, into name.svg of the picture folder.
inline void writePicture(const std::string& name, const std::function<void(KalStreamHosk&)>& draw)
{
    const std::filesystem::path folder = pictureFolder();
    if (folder.empty()) {
        return;
    }
    ZyDbDatabase database;
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, database.currentViewport());
    KalStreamZyGi stream(context, &database);
    draw(stream);
    std::ofstream(folder / (name + ".svg")) << ZyGiSvgWriter::write(sink.records());
}

inline void writePicture(const std::string& name, const std::vector<const KalGeProfile*>& profiles)
{
    writePicture(name, [&](KalStreamHosk& stream) {
        for (const KalGeProfile* profile : profiles) {
            profile->streamAsCurves(stream);
        }
    });
}

} // namespace KalShapeTest
