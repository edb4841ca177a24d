// The wall modifier: its scaled outline, its vertical range, its placement along the baseline, reversal,
// scaling and its stored forms.
#include "KalScene.h"

#include "KalWallModifier/KalWallModifier.h"
#include "KalWallStyles/KalDbWallModStyle.h"
#include "KalWallStyles/KalDictWallModStyle.h"

#include "Objects/KalObjectFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeLineSeg2d.h"

namespace {

constexpr double kTolerance = 1e-9;
constexpr KalWallHeights kWall{120.0, 0.0, 120.0};

// The vertices of an outline, start to end.
std::vector<ZyGePoint2d> pointsOf(const KalGePolyline2d& polyline)
{
    std::vector<ZyGePoint2d> points;
    for (int index = 0; index < polyline.count(); ++index) {
        points.push_back(polyline.segmentAt(index)->startPoint());
    }
    points.push_back(polyline.endPoint());
    return points;
}

void expectPoints(const KalGePolyline2d& polyline, const std::vector<ZyGePoint2d>& expected)
{
    const std::vector<ZyGePoint2d> points = pointsOf(polyline);
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        EXPECT_NEAR(points[index].x, expected[index].x, kTolerance) << index;
        EXPECT_NEAR(points[index].y, expected[index].y, kTolerance) << index;
    }
}

// A modifier 24 wide and 6 deep on the drawing's standard modifier style.
KalWallModifier standardModifier(KalScene& scene)
{
    KalWallModifier modifier;
    EXPECT_EQ(modifier.setModifierStyleId(KalDictWallModStyle::getStandardWallModStyle(scene.database())), Hosk::eOk);
    EXPECT_EQ(modifier.setWidth(24.0), Hosk::eOk);
    EXPECT_EQ(modifier.setDepth(6.0), Hosk::eOk);
    return modifier;
}

} // namespace

TEST(KalWallModifier, ScalesTheStylesBoxToItsWidthAndDepthOnItsOwnSide)
{
    KalScene scene;
    KalWallModifier modifier = standardModifier(scene);
    std::unique_ptr<KalGePolyline2d> outline = modifier.getScaledPline(KalWallModifier::kRightFace, false, false, 1201);
    ASSERT_NE(outline, nullptr);
    expectPoints(*outline, {{0, 0}, {0, -6}, {24, -6}, {24, 0}});
    EXPECT_EQ(KalGeCompSegment::cast(outline->segmentAt(1))->gsMarker(), 1201);

    // Mirrored in Y, for the left face: above the baseline.
    outline = modifier.getScaledPline(KalWallModifier::kLeftFace, false, true, 1301);
    expectPoints(*outline, {{0, 0}, {0, 6}, {24, 6}, {24, 0}});

    modifier.setUseActualSize(true);
    expectPoints(*modifier.getScaledPline(KalWallModifier::kRightFace, false, false, 0),
                 {{0, 0}, {0, -1}, {1, -1}, {1, 0}});
    modifier.setUseActualSize(false);
    modifier.setToEndOfWall(true);
    expectPoints(*modifier.getScaledPline(KalWallModifier::kRightFace, false, false, 0),
                 {{0, 0}, {0, -6}, {1, -6}, {1, 0}});

    KalWallModifier orphan;
    EXPECT_EQ(orphan.getScaledPline(KalWallModifier::kRightFace, false, false, 0), nullptr);
}

TEST(KalWallModifier, MirroringInXKeepsAProfileWithinItsSpan)
{
    KalScene scene;
    ZyDbObjectId ramp;
    ramp = scene.addWith<KalDbWallModStyle>([](KalDbWallModStyle& style) {
        auto profile = std::make_unique<KalGePolyline2d>();
        ZyGePoint2dArray points;
        for (const ZyGePoint2d& point : {ZyGePoint2d(0, 0), ZyGePoint2d(1, -2), ZyGePoint2d(4, 0)}) {
            points.append(point);
        }
        ASSERT_EQ(profile->addSegmentsFrom(points), Hosk::eOk);
        ASSERT_EQ(style.setComponentModDef(profile), Hosk::eOk);
    });
    KalWallModifier modifier;
    ASSERT_EQ(modifier.setModifierStyleId(ramp), Hosk::eOk);
    modifier.setUseActualSize(true);
    expectPoints(*modifier.getScaledPline(KalWallModifier::kRightFace, true, false, 0), {{0, 0}, {3, -2}, {4, 0}});
}

TEST(KalWallModifier, ExistsFromItsStartUpToItsEnd)
{
    KalWallModifier modifier;
    EXPECT_FALSE(modifier.existsAtElevation(kWall, 0.0));
    ASSERT_EQ(modifier.startElevation()->setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
    modifier.startElevation()->setElevationOffset(10.0);
    ASSERT_EQ(modifier.endElevation()->setElevationType(KalWallElev::kFromTop), Hosk::eOk);
    EXPECT_FALSE(modifier.existsAtElevation(kWall, 9.0));
    EXPECT_TRUE(modifier.existsAtElevation(kWall, 10.0));
    EXPECT_TRUE(modifier.existsAtElevation(kWall, 119.0));
    EXPECT_FALSE(modifier.existsAtElevation(kWall, 120.0));
}

TEST(KalWallModifier, IsPlacedAlongTheBaselineFromItsDatum)
{
    KalScene scene;
    const ZyGeLineSeg2d baseline(ZyGePoint2d(0, 0), ZyGePoint2d(100, 0));
    struct Case {
        std::int32_t offsetType;
        std::int32_t measureTo;
        double distance;
        double start;
        double end;
    };
    // Distances along a baseline of length 100, whose parameter runs from 0 to 1; the modifier is 24 long.
    const Case cases[] = {
        {KalCurveAnchor::kXFromStart, KalCurveAnchor::kMeasureToMinimum, 10.0, 10.0, 34.0},
        {KalCurveAnchor::kXFromStart, KalCurveAnchor::kMeasureToCentre, 10.0, -2.0, 22.0},
        {KalCurveAnchor::kXFromEnd, KalCurveAnchor::kMeasureToMinimum, 10.0, 86.0, 110.0},
        {KalCurveAnchor::kXFromMiddle, KalCurveAnchor::kMeasureToCentre, 0.0, 38.0, 62.0},
    };
    for (const Case& c : cases) {
        KalWallModifier modifier = standardModifier(scene);
        modifier.xPosition()->setOffsetType(c.offsetType);
        modifier.xPosition()->setMeasureTo(c.measureTo);
        modifier.xPosition()->setDistance(c.distance);
        double start = -1.0;
        double end = -1.0;
        modifier.getBaselineParams(&baseline, start, end);
        EXPECT_NEAR(start * baseline.length(), c.start, kTolerance) << c.offsetType << " " << c.measureTo;
        EXPECT_NEAR(end * baseline.length(), c.end, kTolerance) << c.offsetType << " " << c.measureTo;
    }
    KalWallModifier unknown = standardModifier(scene);
    unknown.xPosition()->setOffsetType(7);
    double start = -1.0;
    double end = -1.0;
    unknown.getBaselineParams(&baseline, start, end);
    EXPECT_EQ(start, -1.0);
    EXPECT_EQ(end, -1.0);
}

TEST(KalWallModifier, RefusesSizesOfNothingAndUnknownFaces)
{
    KalWallModifier modifier;
    ASSERT_EQ(modifier.setWidth(24.0), Hosk::eOk);
    EXPECT_EQ(modifier.setWidth(0.0), Hosk::eInvalidInput);
    EXPECT_EQ(modifier.setDepth(1e-7), Hosk::eInvalidInput);
    EXPECT_DOUBLE_EQ(modifier.width(), 24.0);
    EXPECT_EQ(modifier.setAppliesToFaces(static_cast<KalWallModifier::FaceType>(3)), Hosk::eInvalidInput);
    EXPECT_EQ(modifier.setAppliesToFaces(static_cast<KalWallModifier::FaceType>(-1)), Hosk::eInvalidInput);
    EXPECT_EQ(modifier.setModifierStyleId(ZyDbObjectId::kNull), Hosk::eNullObjectId);
    EXPECT_EQ(modifier.setCompName(std::wstring(256, L'x').c_str()), Hosk::eTextTooLong);
}

TEST(KalWallModifier, ReversingTwiceRestoresItsMirrorAndFaces)
{
    KalWallModifier modifier;
    ASSERT_EQ(modifier.setAppliesToFaces(KalWallModifier::kLeftFace), Hosk::eOk);
    modifier.xPosition()->setDistance(10.0);
    modifier.reverseParams(true);
    EXPECT_TRUE(modifier.isMirroredX());
    EXPECT_EQ(modifier.appliesToFaces(), KalWallModifier::kRightFace);
    EXPECT_EQ(modifier.xPosition()->offsetType(), KalCurveAnchor::kXFromEnd);
    modifier.reverseParams(true);
    EXPECT_FALSE(modifier.isMirroredX());
    EXPECT_EQ(modifier.appliesToFaces(), KalWallModifier::kLeftFace);
    EXPECT_EQ(modifier.xPosition()->offsetType(), KalCurveAnchor::kXFromStart);
    EXPECT_DOUBLE_EQ(modifier.xPosition()->distance(), 10.0);
    modifier.reverseParams(false);
    EXPECT_EQ(modifier.appliesToFaces(), KalWallModifier::kLeftFace);
}

TEST(KalWallModifier, AStandardModifierSpansBothFacesOverTheWholeHeight)
{
    KalScene scene;
    KalWallModifier modifier;
    ASSERT_EQ(modifier.setToStandard(scene.database()), Hosk::eOk);
    ASSERT_EQ(modifier.subSetDatabaseDefaults(scene.database()), Hosk::eOk);
    EXPECT_EQ(modifier.appliesToFaces(), KalWallModifier::kBothFaces);
    EXPECT_DOUBLE_EQ(modifier.width(), 24.0);
    EXPECT_DOUBLE_EQ(modifier.depth(), 6.0);
    EXPECT_EQ(modifier.xPosition()->measureTo(), KalCurveAnchor::kMeasureToMinimum);
    EXPECT_TRUE(modifier.existsAtElevation(kWall, 0.0));
    EXPECT_TRUE(modifier.existsAtElevation(kWall, 119.0));
    EXPECT_EQ(modifier.modifierStyleId(), KalDictWallModStyle::getStandardWallModStyle(scene.database()));

    const std::optional<KalScaleInfo> conversion = KalScaleInfo::fromUnits(KalUnit::kInches, KalUnit::kMillimeters);
    ASSERT_TRUE(conversion.has_value());
    ASSERT_EQ(modifier.scaleBy(*conversion), Hosk::eOk);
    EXPECT_NEAR(modifier.width(), 609.6, kTolerance);
    EXPECT_NEAR(modifier.depth(), 152.4, kTolerance);
}

TEST(KalWallModifier, AnOlderModifierNamesItsComponentAndWritingKeepsSixteenBits)
{
    // A version-35 modifier: the name instead of the identifier, then the fields, and three null parts.
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    filer.writeInt16(35);
    filer.writeString(std::wstring(L"Brick"));
    filer.writeHardPointerId(ZyDbObjectId::kNull);
    filer.writeDouble(24.0);
    filer.writeDouble(6.0);
    filer.writeUInt16(2);
    filer.writeUInt16(0x0005);
    for (int part = 0; part < 3; ++part) {
        const KalWallElev elevation;
        ASSERT_EQ(Kal::writeObject(&filer, part == 0 ? static_cast<const KalImpObj*>(nullptr) : &elevation), Hosk::eOk);
    }
    filer.rewind();
    KalWallModifier modifier;
    ASSERT_EQ(modifier.pmfInFields(&filer), Hosk::eOk);
    EXPECT_EQ(modifier.compName(), L"Brick");
    EXPECT_EQ(modifier.componentId(), 0);
    EXPECT_EQ(modifier.appliesToFaces(), KalWallModifier::kBothFaces);
    EXPECT_TRUE(modifier.toEndOfWall());
    EXPECT_TRUE(modifier.isMirroredX());
    EXPECT_NE(modifier.xPosition(), nullptr);
}
