// The hatch entity: what it draws, its extents over bulged edges, and a move, turn and mirror carrying its
// loops and pattern together.
#include "ZyDbExtents.h"
#include "ZyDbHatch.h"
#include "ZyDbPmfFiler.h"

#include "ZyGePlane.h"
#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"
#include "ZyGiViewport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <variant>

namespace {

constexpr double kTight = 1e-12;
constexpr double kPi = std::numbers::pi;

// A 2 x 1 rectangle whose top edge bulges up into a half circle of radius 1, hatched with lines at 30 degrees
// 0.5 apart, dashed 0.25 on 0.1 off.
ZyDbHatch dome()
{
    ZyGiHatch hatch;
    hatch.patternOrigin = ZyGePoint3d(1, 0, 0);
    hatch.pattern = ZyGiHatchPattern::lines(kPi / 6, 0.5, false);
    hatch.pattern.lineFamilies[0].basePoint = ZyGePoint2d(0.5, 0);
    hatch.pattern.lineFamilies[0].dashes = {0.25, -0.1};
    hatch.loops.push_back({{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, {0.0, 0.0, 1.0, 0.0}});
    // A loop of two vertices bounds nothing and is left out.
    hatch.loops.push_back({{{0, 0, 0}, {1, 0, 0}}, {}});
    return ZyDbHatch(hatch);
}

TEST(Hatch, DrawsItsRegionWithItsPatternAndBoundsItsBulgedEdges)
{
    const ZyDbHatch hatch = dome();
    ASSERT_EQ(hatch.loops().size(), 1u);
    ZyGiRecordingSink sink;
    ZyGiViewport viewport;
    ZyGiDrawContext context(sink, viewport);
    hatch.draw(context);
    ASSERT_EQ(sink.size(), 1u);
    EXPECT_EQ(std::get<ZyGiHatch>(sink.records()[0].shape), hatch.hatch());

    ZyDbExtents extents;
    ASSERT_EQ(hatch.getGeomExtents(extents), Hosk::eOk);
    EXPECT_NEAR(extents.maxPoint().y, 2.0, kTight);
    EXPECT_NEAR(extents.minPoint().x, 0.0, kTight);
    EXPECT_NEAR(extents.maxPoint().x, 2.0, kTight);

    ZyGiHatchLoop tooShort;
    tooShort.vertices = {{0, 0, 0}, {1, 0, 0}};
    ZyDbHatch target;
    EXPECT_EQ(target.appendLoop(tooShort), Hosk::eInvalidInput);
    EXPECT_EQ(ZyDbHatch().getGeomExtents(extents), Hosk::eNoExtents);
}

TEST(Hatch, ATurnAndAMirrorCarryThePatternWithTheLoops)
{
    struct Case {
        const char* name;
        ZyGeMatrix3d transform;
        double angle;
        ZyGePoint2d basePoint;
        double across;
        double bulge;
    };
    const ZyGeMatrix3d turn =
        ZyGeMatrix3d::translation(ZyGeVector3d(10, 0, 0)) * ZyGeMatrix3d::rotation(kPi / 2, ZyGeVector3d(0, 0, 1));
    const ZyGeMatrix3d mirror = ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d(1, 0, 0)));
    const Case cases[] = {
        // Turned a quarter and doubled, the lines run at 120 degrees and lie twice as far apart.
        {"turn and scale", ZyGeMatrix3d::scaling(2.0) * turn, kPi / 6 + kPi / 2, ZyGePoint2d(0, 1), 1.0, 1.0},
        // Mirrored in x = 0, lines at 30 degrees run at 150, the next line lies on the other side, and the
        // bulge turns clockwise.
        {"mirror", mirror, kPi - kPi / 6, ZyGePoint2d(-0.5, 0), -0.5, -1.0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ZyDbHatch hatch = dome();
        ASSERT_EQ(hatch.transformBy(test.transform), Hosk::eOk);
        const ZyGiHatchLineFamily& family = hatch.pattern().lineFamilies[0];
        EXPECT_NEAR(std::remainder(family.angle - test.angle, 2 * kPi), 0.0, kTight);
        EXPECT_NEAR(family.basePoint.x, test.basePoint.x, kTight);
        EXPECT_NEAR(family.basePoint.y, test.basePoint.y, kTight);
        EXPECT_NEAR(family.offset.y, test.across, kTight);
        EXPECT_NEAR(hatch.loops()[0].bulges[2], test.bulge, kTight);
        ZyGePoint3d origin = ZyGePoint3d(1, 0, 0);
        EXPECT_NEAR(hatch.patternOrigin().distanceTo(origin.transformBy(test.transform)), 0.0, kTight);
    }
    // The scale also stretches the dashes.
    ZyDbHatch doubled = dome();
    ASSERT_EQ(doubled.transformBy(ZyGeMatrix3d::scaling(2.0)), Hosk::eOk);
    EXPECT_EQ(doubled.pattern().lineFamilies[0].dashes, (std::vector<double>{0.5, -0.2}));

    ZyDbHatch sheared = dome();
    ZyGeMatrix3d uneven = ZyGeMatrix3d::kIdentity;
    uneven.entry[0][0] = 2.0;
    EXPECT_EQ(sheared.transformBy(uneven), Hosk::eInvalidInput);
    EXPECT_EQ(sheared.hatch(), dome().hatch());
}

TEST(Hatch, ADamagedCountEndsAtTheEndOfTheRecordAndLeavesTheHatchAsItWas)
{
    // One loop of three vertices and no bulges ends the record: loop count, vertex count, the vertices and the
    // bulge count.
    ZyGiHatch region;
    region.loops.push_back({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}});
    ZyDbPmfFiler writer(ZyDb::kFileFiler);
    ASSERT_EQ(ZyDbHatch(region).pmfOutFields(&writer), Hosk::eOk);
    const std::size_t tail = 3 * sizeof(std::int32_t) + 3 * 3 * sizeof(double);
    ASSERT_GT(writer.bytes().size(), tail);
    for (const std::size_t countAt :
         {writer.bytes().size() - tail, writer.bytes().size() - tail + sizeof(std::int32_t)}) {
        std::vector<std::uint8_t> bytes = writer.bytes();
        const std::int32_t huge = std::numeric_limits<std::int32_t>::max();
        std::memcpy(bytes.data() + countAt, &huge, sizeof huge);
        ZyDbHatch read = dome();
        ZyDbPmfFiler reader(ZyDb::kFileFiler, nullptr, bytes, writer.ids());
        EXPECT_EQ(read.pmfInFields(&reader), Hosk::eEndOfData);
        EXPECT_EQ(read.hatch(), dome().hatch());
    }
}

} // namespace
