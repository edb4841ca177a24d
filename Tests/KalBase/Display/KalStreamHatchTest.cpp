// Hatches: points with bulges take the entity's own coordinates, profiles only the stack, and a by-material
// hatch of a hidden component draws nothing.
#include "KalDisplayTestObjects.h"

#include "Display/KalDispComp.h"
#include "Display/KalStreamExtent.h"
#include "Display/KalStreamHosk.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include "ZyGeArrays.h"
#include "ZyGePlane.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

KalGeProfile triangle()
{
    ZyGePoint2dArray points;
    points.append(ZyGePoint2d(0, 0));
    points.append(ZyGePoint2d(1, 0));
    points.append(ZyGePoint2d(0, 1));
    auto ring = std::make_unique<KalGeRing>();
    EXPECT_EQ(ring->addSegmentsFrom(points), Hosk::eOk);
    KalGeProfile profile;
    EXPECT_EQ(profile.addRing(std::move(ring)), Hosk::eOk);
    return profile;
}

TEST(KalStreamHatch, PointsTakeTheEntitysCoordinatesAndProfilesTheStackAlone)
{
    const KalDbTestBox box(ZyGePoint3d(100, 0, 0), ZyGeVector3d(10, 10, 10));
    const ZyGePoint3d points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const double bulges[] = {0.0, 0.0, 0.0};
    const ZyGiHatchPattern solid = ZyGiHatchPattern::solid();

    KalStreamExtent asPoints;
    asPoints.pushEnt(&box);
    asPoints.streamHatch(points, bulges, solid);
    EXPECT_EQ(asPoints.minPoint().x, 100.0);
    EXPECT_EQ(asPoints.maxPoint().x, 101.0);

    KalStreamExtent asProfile;
    asProfile.pushEnt(&box);
    asProfile.streamHatch(triangle(), solid);
    EXPECT_EQ(asProfile.minPoint().x, 0.0);
    EXPECT_EQ(asProfile.maxPoint().x, 1.0);
    EXPECT_EQ(asProfile.depths().transforms, 1u);

    KalDispCompEnt hidden;
    ASSERT_EQ(hidden.setIsVisible(false), Hosk::eOk);
    KalStreamExtent byMaterial;
    byMaterial.streamByMaterialHatch(&hidden, triangle(), solid);
    EXPECT_TRUE(byMaterial.isEmpty());
    const KalDispCompEnt shown;
    byMaterial.streamByMaterialHatch(&shown, triangle(), solid);
    EXPECT_FALSE(byMaterial.isEmpty());
    EXPECT_EQ(byMaterial.depths().properties, 1u);
}

} // namespace

namespace {

class HatchRecorder : public KalStreamHosk {
public:
    void streamWcs(const ZyGiHatch& hatch) override { hatches.push_back(hatch); }
    std::vector<ZyGiHatch> hatches;
};

} // namespace

TEST(KalStreamHatch, APiecesCoordinateSystemPlacesThePatternWhereItWasPushedAndMovesNoLoop)
{
    HatchRecorder stream;
    // The piece's system stands at (1, 2) of an entity placed at x = 10, its x axis along the entity's y.
    stream.pushXform(ZyGeMatrix3d::translation(ZyGeVector3d(10, 0, 0)));
    ZyGeMatrix3d piece;
    piece.setCoordSystem(ZyGePoint3d(1, 2, 0), ZyGeVector3d(0, 1, 0), ZyGeVector3d(-1, 0, 0), ZyGeVector3d(0, 0, 1));
    stream.pushSubObjectCoordSystem(piece);
    ASSERT_TRUE(stream.popXform());
    const ZyGiHatchPattern lines = ZyGiHatchPattern::lines(0.0, 1.0, false);
    stream.streamHatch(triangle(), lines, ZyGePoint3d(1, 0, 0));
    ASSERT_TRUE(stream.popSubObjectCoordSystem());
    stream.streamHatch(triangle(), lines, ZyGePoint3d(1, 0, 0));

    ASSERT_EQ(stream.hatches.size(), 2u);
    const ZyGiHatch& placed = stream.hatches[0];
    EXPECT_NEAR(placed.patternOrigin.distanceTo(ZyGePoint3d(11, 3, 0)), 0.0, 1e-12);
    ASSERT_EQ(placed.pattern.lineFamilies.size(), 1u);
    EXPECT_NEAR(placed.pattern.lineFamilies[0].angle, std::numbers::pi / 2.0, 1e-12);
    EXPECT_EQ(placed.loops[0].vertices[1].distanceTo(ZyGePoint3d(1, 0, 0)), 0.0);
    const ZyGiHatch& plain = stream.hatches[1];
    EXPECT_EQ(plain.patternOrigin.distanceTo(ZyGePoint3d(1, 0, 0)), 0.0);
    EXPECT_EQ(plain.pattern.lineFamilies[0].angle, 0.0);

    // An entity draw takes back what it leaves pushed, and a pop below it is refused.
    const KalStreamHosk::Depths depths = stream.depths();
    stream.pushSubObjectCoordSystem(ZyGeMatrix3d::kIdentity);
    stream.restoreDepths(depths);
    EXPECT_FALSE(stream.subObjectCoordSystem().has_value());
    EXPECT_FALSE(stream.popSubObjectCoordSystem());
}

TEST(KalStreamHatch, AMirroredPiecesCoordinateSystemReflectsThePattern)
{
    // Lines at 30 degrees, 1 apart, their base half a unit up, in a piece mirrored in x = 0: they run at 150
    // degrees, the base stays half a unit up, and the next line lies on the other side.
    ZyGiHatchPattern lines = ZyGiHatchPattern::lines(std::numbers::pi / 6.0, 1.0, false);
    lines.lineFamilies[0].basePoint = ZyGePoint2d(0.0, 0.5);
    const ZyGeMatrix3d mirror = ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d(1, 0, 0)));
    ZyGeMatrix3d mirroredSystem;
    mirroredSystem.setCoordSystem(ZyGePoint3d::kOrigin, ZyGeVector3d(-1, 0, 0), ZyGeVector3d(0, 1, 0),
                                  ZyGeVector3d(0, 0, -1));
    struct Case {
        const char* name;
        ZyGeMatrix3d transform;
        ZyGeMatrix3d system;
    };
    const Case cases[] = {
        {"mirrored entity", mirror, ZyGeMatrix3d::kIdentity},
        {"mirrored system", ZyGeMatrix3d::kIdentity, mirroredSystem},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        HatchRecorder stream;
        stream.pushXform(test.transform);
        stream.pushSubObjectCoordSystem(test.system);
        stream.streamHatch(triangle(), lines, ZyGePoint3d::kOrigin);
        ASSERT_EQ(stream.hatches.size(), 1u);
        const ZyGiHatchLineFamily& family = stream.hatches[0].pattern.lineFamilies.at(0);
        // The plane's first axis for the normal (0, 0, 1) is x.
        EXPECT_NEAR(std::remainder(family.angle - 5.0 * std::numbers::pi / 6.0, 2.0 * std::numbers::pi), 0.0, 1e-12);
        EXPECT_NEAR(family.basePoint.x, 0.0, 1e-12);
        EXPECT_NEAR(family.basePoint.y, 0.5, 1e-12);
        EXPECT_NEAR(family.offset.y, -1.0, 1e-12);
    }
}
