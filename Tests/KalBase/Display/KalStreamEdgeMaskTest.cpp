// The edge and face mask: discarded faces lose the edges they have alone, keep those they share with a shown
// face, and still cover in the picture; collected bodies are untouched.
#include "Display/KalStreamCollectBodies.h"
#include "Display/KalStreamCurves.h"
#include "Display/KalStreamZyGi.h"

#include "ZyDbDatabase.h"
#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"

#include "Moldex/Body.h"
#include "Moldex/Face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

namespace {

constexpr double kTight = 1e-9;
constexpr std::size_t kCubeEdges = 12;
constexpr std::size_t kCubeFaces = 6;
constexpr std::size_t kSquareSides = 4;

enum class Mark { kHidden, kMitre };

// A unit cube whose top (+Z) and front (−Y) faces are marked: they share one edge, and each borders three
// shown faces.
Moldex::Body markedCube(Mark mark)
{
    Moldex::Body cube = Moldex::Body::box({0, 0, 0}, {1, 1, 1});
    for (Moldex::Face* face = cube.faceList(); face != nullptr; face = face->next()) {
        const Moldex::Vector3d& normal = face->plane().normal;
        if (normal.z < 0.5 && normal.y > -0.5)
            continue;
        if (mark == Mark::kHidden)
            face->setHidden(true);
        else
            face->setMaterialMark(face->materialMark() | Moldex::kMarkMitre);
    }
    return cube;
}

std::size_t linesDrawn(const Moldex::Body& body, std::uint32_t mask)
{
    KalStreamCurves stream;
    stream.setDiscardedEdgeFaceMask(mask);
    stream.stream(body);
    return stream.curves().size();
}

TEST(KalStreamEdgeMask, ADiscardedFaceKeepsOnlyTheEdgesItSharesWithAShownFace)
{
    struct Case {
        Mark mark;
        std::uint32_t mask;
        std::size_t lines;
    };
    // Only the edge between the top and the front borders no shown face.
    const Case cases[] = {
        {Mark::kHidden, 0, kCubeEdges},
        {Mark::kHidden, KalStreamHosk::kDiscardHiddenFaces, kCubeEdges - 1},
        {Mark::kHidden, KalStreamHosk::kDiscardMitreFaces, kCubeEdges},
        {Mark::kMitre, KalStreamHosk::kDiscardHiddenFaces, kCubeEdges},
        {Mark::kMitre, KalStreamHosk::kDiscardMitreFaces, kCubeEdges - 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "mark " << static_cast<int>(test.mark) << ", mask " << test.mask);
        const std::size_t drawn = linesDrawn(markedCube(test.mark), test.mask);
        EXPECT_EQ(drawn, test.lines);
    }
}

TEST(KalStreamEdgeMask, APictureKeepsTheDiscardedFacesAsCoversWithoutTheirOwnEdges)
{
    ZyDbDatabase drawing;
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, drawing.currentViewport());
    KalStreamZyGi stream(context, &drawing);
    stream.setDiscardedEdgeFaceMask(KalStreamHosk::kDiscardHiddenFaces);
    stream.stream(markedCube(Mark::kHidden));
    stream.setDiscardedEdgeFaceMask(0);
    stream.stream(markedCube(Mark::kHidden));

    ASSERT_EQ(sink.size(), 2u);
    const auto visibleSides = [](const ZyGiShell& shell) {
        return std::count(shell.edgeVisibility.begin(), shell.edgeVisibility.end(), kZyGiVisible);
    };
    const auto& masked = std::get<ZyGiShell>(sink.records()[0].shape);
    const auto& plain = std::get<ZyGiShell>(sink.records()[1].shape);
    EXPECT_EQ(masked.faceSizes.size(), kCubeFaces);
    // Each shown face draws its four sides; the two marked faces draw none of theirs.
    EXPECT_EQ(visibleSides(masked), static_cast<std::ptrdiff_t>((kCubeFaces - 2) * kSquareSides));
    EXPECT_EQ(visibleSides(plain), static_cast<std::ptrdiff_t>(kCubeFaces * kSquareSides));
}

TEST(KalStreamEdgeMask, CollectedBodiesIgnoreTheMask)
{
    KalStreamCollectBodies stream;
    stream.setDiscardedEdgeFaceMask(KalStreamHosk::kDiscardHiddenFaces | KalStreamHosk::kDiscardMitreFaces);
    stream.stream(markedCube(Mark::kHidden));
    Moldex::Body collected;
    ASSERT_TRUE(stream.getBody(collected));
    EXPECT_NEAR(collected.volume(), 1.0, kTight);
    int faces = 0;
    for (const Moldex::Face* face = collected.faceList(); face != nullptr; face = face->next())
        ++faces;
    EXPECT_EQ(faces, static_cast<int>(kCubeFaces));
}

} // namespace
