// Endcap styles: the cap rule, one cap per component, the measures of caps, the return offset, the standard
// style and the stored forms by version.
#include "KalPolylineThrough.h"
#include "KalScene.h"

#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalImpEndcapStyle.h"

#include "Display/KalStreamCurves.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Profiles/KalGePolyline2d.h"

#include "ZyDbPmfFiler.h"

// Checks endcap styles from a single cap up to a saved drawing. A cap is an outline from the
// origin to a point on the positive y axis; its width is the height of that end point and its
// length is how far it reaches along x. Caps are added with the index of the wall component they
// close, and a style passes the cap rule and the one-cap-per-component rule before it takes
// ownership. The later tests follow the same caps and the return offset through change recording,
// saving, scaling and sample drawing.
TEST(KalEndcapStyle, AcceptsOnlyOutlinesFromTheOriginToThePositiveYAxis)
{
    struct Case {
        const char* shape;
        std::initializer_list<ZyGePoint2d> points;
        Hosk::ErrorStatus expected;
    };
    // Each refused outline breaks one part of the rule: the last point must have x = 0 and y above
    // 0, and the first must be the origin. For example, (0.5, 2) is high enough but off the axis.
    const Case cases[] = {
        {"back to the origin", {{0, 0}, {1, 1}, {0, 0}}, Hosk::eInvalidInput},
        {"below the x axis", {{0, 0}, {1, 0}, {0, -1}}, Hosk::eInvalidInput},
        {"off the y axis", {{0, 0}, {1, 1}, {0.5, 2}}, Hosk::eInvalidInput},
        {"not from the origin", {{0.5, 0}, {1, 1}, {0, 2}}, Hosk::eInvalidInput},
        {"a pointed cap", {{0, 0}, {1.5, 1.25}, {0, 2.5}}, Hosk::eOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        KalImpEndcapStyle style;
        std::unique_ptr<KalGePolyline2d> cap = polylineThrough(c.points);
        EXPECT_EQ(style.addCap(cap, 0), c.expected);
        // The pointer is emptied only on success; after a refusal the caller still owns the
        // outline and may use it again.
        EXPECT_EQ(cap == nullptr, c.expected == Hosk::eOk);
    }
    KalImpEndcapStyle style;
    std::unique_ptr<KalGePolyline2d> pointed = polylineThrough({{0, 0}, {1.5, 1.25}, {0, 2.5}});
    ASSERT_EQ(style.addCap(pointed, 3), Hosk::eOk);
    // The outline ends at (0, 2.5), which gives the width, and its tip at x = 1.5 gives the
    // length.
    EXPECT_DOUBLE_EQ(style.capWidthAt(0), 2.5);
    EXPECT_DOUBLE_EQ(style.capLengthAt(0), 1.5);
}

TEST(KalEndcapStyle, AComponentHasOneCapAndMissingCapsMeasureOne)
{
    KalImpEndcapStyle style;
    std::unique_ptr<KalGePolyline2d> first = polylineThrough({{0, 0}, {0, 1}});
    std::unique_ptr<KalGePolyline2d> second = polylineThrough({{0, 0}, {0.5, 0.5}, {0, 1}});
    ASSERT_EQ(style.addCap(first, 2), Hosk::eOk);
    // Component 2 already has a cap, so the insertion fails and the outline stays with the caller,
    // which is why it can be inserted again on the next line for component 5.
    EXPECT_EQ(style.insertCapAt(0, second, 2), Hosk::eInvalidInput);
    ASSERT_EQ(style.insertCapAt(0, second, 5), Hosk::eOk);
    EXPECT_EQ(style.componentIndex(0), 5);
    // Inserting at 0 moves the first cap to position 1, and its component index has to move with
    // it.
    EXPECT_EQ(style.componentIndex(1), 2);

    int position = 42;
    EXPECT_FALSE(style.findCapIndexForComponent(7, position));
    // A failed search leaves the output argument as it was, so callers must look at the result and
    // not at the position.
    EXPECT_EQ(position, 42);
    EXPECT_TRUE(style.findCapIndexForComponent(2, position));
    EXPECT_EQ(position, 1);
    // With two caps the positions tried are -1 and 2, one step outside either end. Measures fall
    // back to the fixed missing size there, while the cap itself comes back as null.
    for (const int outside : {-1, style.numCaps()}) {
        EXPECT_DOUBLE_EQ(style.capLengthAt(outside), KalImpEndcapStyle::kMissingCapSize);
        EXPECT_DOUBLE_EQ(style.capWidthAt(outside), KalImpEndcapStyle::kMissingCapSize);
        EXPECT_EQ(style.getCapAt(outside), nullptr);
    }
    ASSERT_EQ(style.removeCapAt(0), Hosk::eOk);
    EXPECT_EQ(style.numCaps(), 1);
    // Caps and component indices are parallel; removing one position must close the gap in both,
    // leaving component 2 at position 0.
    EXPECT_EQ(style.componentIndex(0), 2);
}

TEST(KalEndcapStyle, AReturnOffsetWithinTheToleranceIsNoChange)
{
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbEndcapStyle>();
    scene.edit<KalDbEndcapStyle>(id, [](KalDbEndcapStyle& style) {
        // A difference this small counts as equal, so the stored offset stays exactly 0 and
        // nothing is recorded for undo.
        style.setReturnOffset(1e-12);
        EXPECT_TRUE(style.parameterChanges().empty());
        EXPECT_DOUBLE_EQ(style.returnOffset(), 0.0);
        style.setReturnOffset(25.0);
        // Still one change after two calls, which confirms that the first left no trace.
        ASSERT_EQ(style.parameterChanges().size(), 1u);
        EXPECT_TRUE(
            style.parameterChanges()[0].last()->is(KalImpEndcapStyle::desc(), KalImpEndcapStyle::kReturnOffsetParam));
    });
    scene.saveAndReopen();
    EXPECT_DOUBLE_EQ(scene.read<KalDbEndcapStyle>(id)->returnOffset(), 25.0);
}

TEST(KalEndcapStyle, TheStandardStyleHasASquareEndForTheFirstComponent)
{
    KalScene scene;
    const ZyDbObjectId standard = KalDictEndcapStyle::getStandardEndcapStyle(scene.database());
    ASSERT_FALSE(standard.isNull());
    // Asking again must return the existing style and not make a second one.
    EXPECT_EQ(KalDictEndcapStyle::getStandardEndcapStyle(scene.database()), standard);
    auto style = scene.read<KalDbEndcapStyle>(standard);
    ASSERT_EQ(style->numCaps(), 1);
    EXPECT_EQ(style->componentIndex(0), 0);
    // Width 1 with length 0 describes a flat end: the cap runs straight up the y axis without
    // reaching out along x.
    EXPECT_DOUBLE_EQ(style->capWidthAt(0), 1.0);
    EXPECT_DOUBLE_EQ(style->capLengthAt(0), 0.0);
    EXPECT_DOUBLE_EQ(style->returnOffset(), 0.0);
}

TEST(KalEndcapStyle, CapsSurviveSavingAndAreSummarisedByComponentNumber)
{
    KalScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbEndcapStyle>([](KalDbEndcapStyle& style) {
        std::unique_ptr<KalGePolyline2d> pointed = polylineThrough({{0, 0}, {1.5, 1.25}, {0, 2.5}});
        std::unique_ptr<KalGePolyline2d> square = polylineThrough({{0, 0}, {0, 1}});
        // Component 2 is added before component 0 on purpose: positions follow the order of
        // adding, not the component number, and must still do so after reopening.
        ASSERT_EQ(style.addCap(pointed, 2), Hosk::eOk);
        ASSERT_EQ(style.addCap(square, 0), Hosk::eOk);
        style.setReturnOffset(40.0);
    });
    scene.saveAndReopen();
    auto style = scene.read<KalDbEndcapStyle>(id);
    ASSERT_EQ(style->numCaps(), 2);
    EXPECT_DOUBLE_EQ(style->capLengthAt(0), 1.5);
    EXPECT_DOUBLE_EQ(style->capWidthAt(0), 2.5);
    EXPECT_EQ(style->componentIndex(1), 0);
    // Caps read from the file must be attached to the reopened style, not left without a parent.
    EXPECT_EQ(style->getCapAt(0)->dbParent(), style.object());

    KalSummaryInfo summary;
    ASSERT_EQ(style->summaryInfo(summary), Hosk::eOk);
    // One entry for each of the two caps, then one for the return offset.
    ASSERT_EQ(summary.entries().size(), 3u);
    EXPECT_EQ(summary.entries()[0].resource, 15045);
    // Components are numbered from 1 in the summary, so index 2 appears as 3 and index 0 as 1.
    EXPECT_EQ(std::get<std::int32_t>(summary.entries()[0].value), 3);
    EXPECT_EQ(std::get<std::int32_t>(summary.entries()[1].value), 1);
    EXPECT_EQ(summary.entries()[2].resource, 15046);
    EXPECT_DOUBLE_EQ(std::get<double>(summary.entries()[2].value), 40.0);
}

TEST(KalEndcapStyle, OlderRecordsDropTheirLegacyItemAndNewerOnesAreRefused)
{
    // The record base's version, the style's version, the legacy Boolean of versions 20 to 29, the return
    // offset, the cap array (its version and no caps) and the component indices (none).
    const auto stored = [](std::int16_t version) {
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        filer.writeInt16(70);
        filer.writeInt16(version);
        // True is written so that an unread Boolean would be in the way of the return offset that
        // follows.
        if (version >= 20 && version <= 29) {
            filer.writeBoolean(true);
        }
        filer.writeDouble(12.5);
        filer.writeInt16(70);
        filer.writeUInt32(0);
        filer.writeUInt32(0);
        filer.rewind();
        return filer;
    };
    // One version before the range with the legacy Boolean, one inside it and one after it.
    for (const std::int16_t version : {std::int16_t{1}, std::int16_t{25}, std::int16_t{70}}) {
        ZyDbPmfFiler filer = stored(version);
        KalImpEndcapStyle style;
        EXPECT_EQ(style.pmfInFields(&filer), Hosk::eOk) << version;
        // The offset follows directly after the optional item, so it only comes out as 12.5 if
        // that item was taken exactly when present.
        EXPECT_DOUBLE_EQ(style.returnOffset(), 12.5) << version;
        EXPECT_TRUE(filer.atEnd()) << version;
    }
    ZyDbPmfFiler newer = stored(71);
    KalImpEndcapStyle style;
    EXPECT_EQ(style.pmfInFields(&newer), Hosk::eVersionTooNew);
}

TEST(KalEndcapStyle, ScalingScalesTheCapsAndTheReturnOffset)
{
    KalImpEndcapStyle style;
    std::unique_ptr<KalGePolyline2d> pointed = polylineThrough({{0, 0}, {1.5, 1.25}, {0, 2.5}});
    ASSERT_EQ(style.addCap(pointed, 0), Hosk::eOk);
    style.setReturnOffset(4.0);
    const std::optional<KalScaleInfo> inchesToMillimetres =
        KalScaleInfo::fromUnits(KalUnit::kInches, KalUnit::kMillimeters);
    ASSERT_TRUE(inchesToMillimetres.has_value());
    ASSERT_EQ(style.scaleBy(*inchesToMillimetres), Hosk::eOk);
    // One inch is 25.4 millimetres: 1.5 becomes 38.1, 2.5 becomes 63.5, and the return offset 4
    // becomes 101.6.
    EXPECT_NEAR(style.capLengthAt(0), 38.1, 1e-9);
    EXPECT_NEAR(style.capWidthAt(0), 63.5, 1e-9);
    EXPECT_NEAR(style.returnOffset(), 101.6, 1e-9);
}

TEST(KalEndcapStyle, TheSampleStacksTheCapsDownwardsFromTheTop)
{
    KalImpEndcapStyle style;
    std::unique_ptr<KalGePolyline2d> tall = polylineThrough({{0, 0}, {0, 3}});
    std::unique_ptr<KalGePolyline2d> pointed = polylineThrough({{0, 0}, {1, 1}, {0, 2}});
    ASSERT_EQ(style.addCap(tall, 0), Hosk::eOk);
    ASSERT_EQ(style.addCap(pointed, 1), Hosk::eOk);

    KalStreamCurves nothing;
    // With true as the second argument nothing is drawn, yet the call still reports success.
    EXPECT_TRUE(style.drawSample(nothing, true));
    EXPECT_TRUE(nothing.curves().empty());

    KalStreamCurves stream;
    EXPECT_TRUE(style.drawSample(stream, false));
    // The straight cap gives one line and the pointed one two, so index 0 is the first cap and
    // indices 1 and 2 are the second.
    ASSERT_EQ(stream.curves().size(), 3u);
    const auto yRange = [&](std::size_t first, std::size_t last) {
        // The starting bounds lie far outside the sample, so the first line replaces both. The
        // indices first and last are both included.
        double low = 1e9;
        double high = -1e9;
        for (std::size_t index = first; index <= last; ++index) {
            const auto& line = std::get<KalStreamCurves::Line>(stream.curves()[index]);
            low = std::min({low, line.start.y, line.end.y});
            high = std::max({high, line.start.y, line.end.y});
        }
        return std::pair{low, high};
    };
    // The cap of width 3 fills 0 down to -3, and the one of width 2 continues from there to -5.
    EXPECT_EQ(yRange(0, 0), (std::pair{-3.0, 0.0}));
    EXPECT_EQ(yRange(1, 2), (std::pair{-5.0, -3.0}));
    // Every transform pushed for the sample is taken off again.
    stream.streamWcs(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
    // A shift left behind would move this line, drawn at y = 0, down with the caps.
    EXPECT_EQ(yRange(3, 3), (std::pair{0.0, 0.0}));
}
