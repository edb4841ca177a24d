// The bare opening's shape, depth and defaults, the door-and-window base's sizes and its older records, and
// the older records of the opening anchor.
#include "KalOpeningFixture.h"

#include "KalOpening/KalDbOpenFiller.h"
#include "KalOpening/KalImpOpenFiller.h"
#include "KalOpeningShapes/KalOpenShapes.h"

#include "Overrides/KalOverride.h"
#include "Profiles/KalDbProfileDef.h"

#include "Moldex/Body.h"
#include "ZyDbAuditInfo.h"
#include "ZyDbExtents.h"
#include "ZyDbPmfFiler.h"

using namespace KalOpeningTest;

namespace {

// Checks the rules of the bare opening, of the door-and-window base and of the records both they
// and the opening anchor read. Openings that need a wall, an undoable edit or an audit live in a
// scene, while the size and range tests work on objects outside a database. The record tests write
// a parent level with its own filing method, append the next level by hand in the order the reader
// takes it, and read the result back for two neighbouring versions.
constexpr double kTight = 1e-9;

// A door-and-window base with a frame of a given width, as doors and windows give one.
class KalFramedFiller : public KalImpOpenFiller {
public:
    // The frame width is passed on unchecked, so a test can hand over a negative one and see how
    // the base treats it.
    explicit KalFramedFiller(double frame, bool frameBelow = true) : m_frame(frame), m_frameBelow(frameBelow) {}
    double frameWidth() const override { return m_frame; }
    // Tells the base whether the frame takes height once, at the top, or twice, at the top and the
    // bottom.
    bool hasFrameOnBottom() const override { return m_frameBelow; }

private:
    double m_frame;
    bool m_frameBelow;
};

TEST(KalBareOpening, OnlyThePlainShapesCanBeChosenAndACustomProfileMakesItCustom)
{
    KalScene scene;
    const ZyDbObjectId profile = scene.add<KalDbProfileDef>();
    const ZyDbObjectId id = scene.add<KalDbOpening>();
    scene.edit<KalDbOpening>(id, [&](KalDbOpening& opening) {
        EXPECT_EQ(opening.setShapeType(KalOpenShape::kCircle), Hosk::eInvalidInput);
        // The custom shape cannot be chosen by type because it needs a profile: it comes about
        // through setCustomShapeId. The cast of -1 tries a value below the enumeration.
        EXPECT_EQ(opening.setShapeType(KalOpenShape::kCustom), Hosk::eInvalidInput);
        EXPECT_EQ(opening.setShapeType(static_cast<KalOpenShape::ShapeType>(-1)), Hosk::eInvalidInput);
        EXPECT_EQ(opening.setCustomShapeId(ZyDbObjectId::kNull), Hosk::eNullObjectId);
        EXPECT_EQ(opening.setCustomShapeId(profile), Hosk::eOk);
        EXPECT_EQ(opening.shapeType(), KalOpenShape::kCustom);
        EXPECT_NE(KalOpenCustom::cast(opening.openShape().get()), nullptr);
    });
    scene.edit<KalDbOpening>(id, [&](KalDbOpening& opening) {
        // Going back to a plain shape must also drop the profile's id, or the opening would keep a
        // reference that its shape no longer uses.
        EXPECT_EQ(opening.setShapeType(KalOpenShape::kRect), Hosk::eOk);
        EXPECT_TRUE(opening.customShapeId().isNull());
    });
}

TEST(KalBareOpening, ARiseTheShapeCannotTakeIsRefused)
{
    KalDbOpening opening;
    // A new opening is 36 wide, so its arch may rise up to 18: 10 is taken, 30 is refused and 10
    // stays.
    ASSERT_EQ(opening.setShapeType(KalOpenShape::kArched), Hosk::eOk);
    ASSERT_EQ(opening.setRise(10.0), Hosk::eOk);
    // An arch rises at most half its width.
    EXPECT_EQ(opening.setRise(30.0), Hosk::eInvalidInput);
    EXPECT_EQ(opening.rise(), 10.0);
}

TEST(KalBareOpening, DepthIsTheWallsWidthAndNoneWithoutAWall)
{
    KalScene scene;
    const ZyDbObjectId wallId = standardWall(scene);
    const ZyDbObjectId anchored = anchoredOpening(scene, wallId, 10.0, 0.0);
    const ZyDbObjectId loose = scene.add<KalDbOpening>();
    // Both start with values the first call has to overwrite. After it they hold 6 and true, so
    // the second call must write 0 and false itself for the loose opening.
    double depth = -1.0;
    bool inWall = false;
    scene.read<KalDbOpening>(anchored)->depth(depth, inWall);
    EXPECT_TRUE(inWall);
    EXPECT_NEAR(depth, kWallWidth, kTight);
    ZyDbExtents box;
    ASSERT_EQ(scene.read<KalDbOpening>(anchored)->getLocalExtents(box), Hosk::eOk);
    // The box is centred on the wall's base line, so a wall 6 wide gives 3 to either side.
    EXPECT_NEAR(box.minPoint().y, -3.0, kTight);
    EXPECT_NEAR(box.maxPoint().y, 3.0, kTight);

    scene.read<KalDbOpening>(loose)->depth(depth, inWall);
    EXPECT_FALSE(inWall);
    EXPECT_EQ(depth, 0.0);
}

TEST(KalBareOpening, CutBodyReachesThroughTheWallCentredOnIt)
{
    KalScene scene;
    const ZyDbObjectId wallId = standardWall(scene);
    const ZyDbObjectId id = anchoredOpening(scene, wallId, 42.0, 0.0, 36.0, 84.0);
    Moldex::Body body;
    ASSERT_EQ(scene.read<KalDbOpening>(id)->getCutBody(body, kWallWidth, true, ZyDbObjectId::kNull), Hosk::eOk);
    // 8 wall widths and a quarter of the width deep: 57.
    EXPECT_NEAR(body.volume(), 36.0 * 84.0 * 57.0, 1e-6);
    const Moldex::Interval3d box = body.interval();
    EXPECT_NEAR(box.lower.x, 42.0, 1e-9);
    EXPECT_NEAR(box.upper.x, 78.0, 1e-9);
    // The depth is 8 * 6 + 36 / 4 = 57, and half of it, 28.5, lies on either side of the base
    // line.
    EXPECT_NEAR(box.lower.y, -28.5, 1e-9);
    EXPECT_NEAR(box.upper.y, 28.5, 1e-9);
    EXPECT_NEAR(box.upper.z, 84.0, 1e-9);
}

TEST(KalBareOpening, BoundsSpacesByItsOwnOverrideAndAuditsItsCustomProfile)
{
    KalScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbOpening>([&](KalDbOpening& opening) {
        EXPECT_EQ(opening.openingImp()->subSetDatabaseDefaults(scene.database()), Hosk::eOk);
        // The opening's own id is not null, so the setter takes it, but it does not name a
        // profile. That gives the audit below its one error.
        EXPECT_EQ(opening.setCustomShapeId(opening.objectId()), Hosk::eOk);
    });
    {
        const auto opening = scene.read<KalDbOpening>(id);
        const int index = KalOverrideCanBoundSpaces::overrideIndex(opening.object());
        // Stops the test here if the override is absent, before a negative index is used to fetch
        // it.
        ASSERT_GE(index, 0);
        EXPECT_EQ(KalOverrideCanBoundSpaces::cast(opening->getOverrideAt(index))->value(),
                  KalOverrideCanBoundSpaces::kBoundsSpaces);
    }
    scene.edit<KalDbOpening>(id, [](KalDbOpening& edited) {
        // With fixing on, the audit counts the bad profile as one error and one fix and returns
        // the shape to the rectangle.
        ZyDbAuditInfo fixing(true);
        EXPECT_EQ(edited.openingImp()->audit(&fixing), Hosk::eOk);
        EXPECT_EQ(fixing.numErrors(), 1);
        EXPECT_EQ(fixing.numFixes(), 1);
        EXPECT_EQ(edited.shapeType(), KalOpenShape::kRect);
    });
}

TEST(KalOpenFiller, RoughAndInnerSizesCountTheFrame)
{
    struct Case {
        // Tells whether the stored 36 by 84 is the rough size, outside the frame, or the inner
        // size.
        bool rough;
        bool frameBelow;
        double roughWidth, roughHeight, innerWidth, innerHeight;
    };
    // The frame is 2 wide. Stored as inner size, 36 grows to 36 + 2 * 2 = 40, and 84 grows to 88,
    // or to 86 without a bottom frame. Stored as rough size, 36 shrinks to 32, and 84 to 80 or 82.
    const Case cases[] = {
        {false, true, 40.0, 88.0, 36.0, 84.0},
        {false, false, 40.0, 86.0, 36.0, 84.0},
        {true, true, 36.0, 84.0, 32.0, 80.0},
        {true, false, 36.0, 84.0, 32.0, 82.0},
    };
    for (const Case& testCase : cases) {
        KalFramedFiller filler(2.0, testCase.frameBelow);
        ASSERT_EQ(filler.setWidth(36.0), Hosk::eOk);
        ASSERT_EQ(filler.setHeight(84.0), Hosk::eOk);
        // The switch comes after the sizes and must not convert them: it only changes which of the
        // two sizes the stored numbers mean.
        ASSERT_EQ(filler.setStoringRoughDimensions(testCase.rough), Hosk::eOk);
        EXPECT_EQ(filler.roughWidth(), testCase.roughWidth);
        EXPECT_EQ(filler.roughHeight(), testCase.roughHeight);
        EXPECT_EQ(filler.innerWidth(), testCase.innerWidth);
        EXPECT_EQ(filler.innerHeight(), testCase.innerHeight);
    }
    // A negative frame counts as none.
    KalFramedFiller negative(-2.0);
    EXPECT_EQ(negative.roughWidth(), negative.width());
    const std::unique_ptr<KalGeProfile> strip = negative.getCutProfile(6.0, false, false, ZyDbObjectId::kNull);
    EXPECT_NEAR(strip->left(), 0.0, kTight);
    // The strip runs between the frame's inner faces unless the whole rough opening is asked for.
    KalFramedFiller framed(2.0);
    // Local X counts from the outer edge of the frame: an inner width of 36 in a frame of 2 lies
    // between 2 and 38, and the rough opening ends at 40.
    EXPECT_NEAR(framed.getCutProfile(6.0, false, false, ZyDbObjectId::kNull)->left(), 2.0, kTight);
    EXPECT_NEAR(framed.getCutProfile(6.0, false, false, ZyDbObjectId::kNull)->right(), 38.0, kTight);
    EXPECT_NEAR(framed.getCutProfile(6.0, false, true, ZyDbObjectId::kNull)->right(), 40.0, kTight);
}

TEST(KalOpenFiller, SettersKeepTheirRanges)
{
    KalImpOpenFiller filler;
    EXPECT_EQ(filler.openPercent(), 50.0);
    // Both ends of the range, 0 and 100, are allowed. The refused 100.5 leaves the 0 set just
    // before it.
    EXPECT_EQ(filler.setOpenPercent(100.0), Hosk::eOk);
    EXPECT_EQ(filler.setOpenPercent(0.0), Hosk::eOk);
    EXPECT_EQ(filler.setOpenPercent(100.5), Hosk::eInvalidInput);
    EXPECT_EQ(filler.setLeafWidth(-1.0), Hosk::eInvalidInput);
    EXPECT_EQ(filler.openPercent(), 0.0);
    EXPECT_EQ(filler.setStyleId(ZyDbObjectId::kNull), Hosk::eNotImplemented);
}

TEST(KalOpenFiller, ARecordOfVersion40StoresTheOpenPercentAsAWholeNumber)
{
    for (const std::int16_t version : {std::int16_t{40}, std::int16_t{41}}) {
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        const KalImpOpeningBase sizes;
        // The parent level is written by its own method; the version, percent, leaf width and
        // flags must then follow in this order.
        ASSERT_EQ(sizes.pmfOutFields(&filer), Hosk::eOk);
        filer.writeInt16(version);
        if (version == 40) {
            // Version 40 holds the percent in two bytes and version 41 in a double. A reader that
            // took the wrong one would misread the leaf width and the flags and not stop at the
            // end.
            filer.writeUInt16(90);
        } else {
            filer.writeDouble(90.5);
        }
        filer.writeDouble(12.0);
        filer.writeUInt16(0x8001);
        filer.rewind();
        KalImpOpenFiller filler;
        ASSERT_EQ(filler.pmfInFields(&filer), Hosk::eOk);
        EXPECT_TRUE(filer.atEnd());
        EXPECT_EQ(filler.openPercent(), version == 40 ? 90.0 : 90.5);
        EXPECT_EQ(filler.leafWidth(), 12.0);
        EXPECT_TRUE(filler.storingRoughDimensions());
        EXPECT_EQ(filler.flags(), 0x8001);
    }
}

TEST(KalOpeningAnchorFiling, ARecordOfVersion30KeepsTheJambStylesForTheMigration)
{
    KalScene scene;
    const ZyDbObjectId start = scene.add<KalDbOpening>();
    const ZyDbObjectId end = scene.add<KalDbOpening>();
    for (const std::int16_t version : {std::int16_t{30}, std::int16_t{31}}) {
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        const KalImpAnchorEntToWall placement;
        ASSERT_EQ(placement.pmfOutFields(&filer), Hosk::eOk);
        filer.writeInt16(version);
        filer.writeHardPointerId(start);
        // Version 30 has a start and an end style, version 31 a single one, so the same first
        // pointer means different things by version.
        if (version == 30) {
            filer.writeHardPointerId(end);
        }
        // The filer keeps ids apart from the bytes, so the reader is given both.
        ZyDbPmfFiler reader(ZyDb::kCopyFiler, nullptr, filer.bytes(), filer.ids());
        KalImpAnchorOpeningBaseToWall anchor;
        ASSERT_EQ(anchor.pmfInFields(&reader), Hosk::eOk);
        EXPECT_TRUE(reader.atEnd());
        if (version == 30) {
            // The two old styles need not agree, so they are held in the legacy fields and the
            // single style stays null.
            EXPECT_TRUE(anchor.openingEndcapStyleId().isNull());
            EXPECT_EQ(anchor.legacyStartEndcapStyleId(), start);
            EXPECT_EQ(anchor.legacyEndEndcapStyleId(), end);
        } else {
            EXPECT_EQ(anchor.openingEndcapStyleId(), start);
            EXPECT_TRUE(anchor.legacyStartEndcapStyleId().isNull());
        }
    }
}

} // namespace

namespace {

TEST(KalBareOpening, StandardsComeByTheDrawingsUnits)
{
    for (const bool metric : {true, false}) {
        KalScene scene;
        if (metric) {
            scene.database()->setMeasurement(ZyDb::kMetric);
            scene.database()->setInsunits(ZyDb::kUnitsMillimeters);
        }
        KalDbOpening opening;
        ASSERT_EQ(opening.setToStandard(scene.database()), Hosk::eOk);
        EXPECT_EQ(opening.shapeType(), KalOpenShape::kRect);
        // The two sets are standards of their own and not conversions: width and height are both
        // 1000 in metric but 36 and 84 otherwise, so no one factor links them. The rise is set
        // although the shape is a rectangle.
        EXPECT_EQ(opening.width(), metric ? 1000.0 : 36.0);
        EXPECT_EQ(opening.height(), metric ? 1000.0 : 84.0);
        EXPECT_EQ(opening.rise(), metric ? 300.0 : 12.0);
    }
}

} // namespace
