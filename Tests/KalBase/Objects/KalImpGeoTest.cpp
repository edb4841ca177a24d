// The coordinate system of placed entities: kept as given, moved by the rigid part of a transform, scaled
// along its own axes.
#include "Objects/KalImpGeo.h"
#include "Objects/KalScaleInfo.h"

#include "ZyGePlane.h"

#include <numbers>

namespace {

// Records the scale it is handed.
class KalTestScaledGeo : public KalImpGeo {
public:
    Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override
    {
        scales.push_back(scale);
        return Hosk::eOk;
    }
    std::vector<KalScaleInfo> scales;
};

void expectVector(const ZyGeVector3d& actual, const ZyGeVector3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

} // namespace

TEST(KalImpGeo, AMirrorLeavesALeftHandedSystem)
{
    KalImpGeo geo;
    geo.setLocation({1500.0, 0.0, 0.0});
    ASSERT_EQ(geo.transformBy(ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis))),
              Hosk::eOk);
    EXPECT_DOUBLE_EQ(geo.location().x, -1500.0);
    expectVector(geo.xDir(), {-1.0, 0.0, 0.0});
    expectVector(geo.yDir(), {0.0, 1.0, 0.0});
    expectVector(geo.zDir(), {0.0, 0.0, 1.0});
    EXPECT_LT(geo.ecs().det(), 0.0);
}

TEST(KalImpGeo, ScaleGoesToScaleByAlongTheOwnAxes)
{
    KalTestScaledGeo geo;
    // Turned a quarter about z: the own x axis is the world y axis.
    ZyGeMatrix3d turned;
    turned.setCoordSystem({10.0, 0.0, 0.0}, ZyGeVector3d::kYAxis, -ZyGeVector3d::kXAxis, ZyGeVector3d::kZAxis);
    ASSERT_EQ(geo.setEcs(turned), Hosk::eOk);
    EXPECT_NEAR(geo.rotation(), std::numbers::pi / 2.0, 1e-12);

    // Stretch the world y axis by 3: that is the entity's own x axis.
    ZyGeMatrix3d stretch;
    stretch.entry[1][1] = 3.0;
    ASSERT_EQ(geo.transformBy(stretch), Hosk::eOk);
    ASSERT_EQ(geo.scales.size(), 1u);
    EXPECT_DOUBLE_EQ(geo.scales[0].xFactor(), 3.0);
    EXPECT_DOUBLE_EQ(geo.scales[0].yFactor(), 1.0);
    expectVector(geo.xDir(), ZyGeVector3d::kYAxis);

    // A rigid move scales nothing.
    ASSERT_EQ(geo.transformBy(ZyGeMatrix3d::translation({5.0, 5.0, 0.0})), Hosk::eOk);
    EXPECT_EQ(geo.scales.size(), 1u);
    EXPECT_DOUBLE_EQ(geo.location().x, 15.0);
}

TEST(KalImpGeo, TheSystemIsTakenAsGivenAndCopiedWithStyleAndAnchor)
{
    KalImpGeo geo;
    ZyGeMatrix3d upsideDown;
    upsideDown.setCoordSystem(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis * 2.0, ZyGeVector3d::kYAxis,
                              -ZyGeVector3d::kZAxis);
    ASSERT_EQ(geo.setEcs(upsideDown), Hosk::eOk);
    expectVector(geo.xDir(), ZyGeVector3d::kXAxis);
    expectVector(geo.zDir(), -ZyGeVector3d::kZAxis);
    ZyGeMatrix3d flat;
    flat.setCoordSystem(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis, ZyGeVector3d::kYAxis, ZyGeVector3d::kIdentity);
    EXPECT_EQ(geo.setEcs(flat), Hosk::eInvalidInput);

    EXPECT_EQ(geo.setStyleId(ZyDbObjectId::makeStandIn(1)), Hosk::eOk);
    geo.setAnchorId(ZyDbObjectId::makeStandIn(2));
    KalImpGeo copy;
    ASSERT_EQ(copy.copyFrom(&geo), Hosk::eOk);
    expectVector(copy.zDir(), -ZyGeVector3d::kZAxis);
    EXPECT_EQ(copy.styleId(), ZyDbObjectId::makeStandIn(1));
    EXPECT_EQ(copy.anchorId(), ZyDbObjectId::makeStandIn(2));
}
