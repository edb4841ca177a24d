// The window muntins block: its stored form in every version, the top pane's pattern and the summary.
#include "KalWindowDisplayScene.h"

#include "KalWindowDisplay/KalWindowMuntinsBlock.h"

#include "Objects/KalSummaryInfo.h"

#include "ZyDbPmfFiler.h"

namespace {

// A block's record of the version: the display component's fields, then every setting with edge offsets of
// 4 and 5 from version 40.
ZyDbPmfFiler storedBlock(std::int16_t version, std::uint8_t topPanePattern)
{
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    // A record starts with the fields of the parent class, ahead of the block's own version
    // number. A default component supplies them.
    const KalDispCompEnt base;
    EXPECT_EQ(base.pmfOutFields(&filer), Hosk::eOk);
    filer.writeInt16(version);
    if (version >= 20 && version <= 29) {
        filer.writeBool(false);
    }
    filer.writeString(L"Lites");
    // Neighbouring settings get different values, here and in the bytes 2, 3, 4 and 5 below, so
    // that a reader that swaps or skips a field shows up as a wrong value.
    filer.writeDouble(1.0);
    filer.writeDouble(0.75);
    filer.writeDouble(3.0);
    filer.writeBool(false);
    filer.writeBool(true);
    filer.writeUInt16(KalMuntinsBlock::kIndexedComponent);
    filer.writeUInt8(2);
    filer.writeUInt8(3);
    filer.writeUInt8(4);
    filer.writeUInt8(5);
    filer.writeUInt8(topPanePattern);
    filer.writeUInt8(KalMuntinsBlock::kPrairie9Lites);
    filer.writeUInt8(KalMuntinsBlock::kOpenHub);
    // The offsets stand at the very end, so a record of version 39 is the same layout cut short by
    // two doubles.
    if (version >= 40) {
        filer.writeDouble(4.0);
        filer.writeDouble(5.0);
    }
    // Back to the first byte, since the caller reads from the same filer that was written here.
    filer.rewind();
    return filer;
}

TEST(KalWindowMuntinsBlock, EveryVersionReadsTheSettingsAndOnlyLaterOnesTheEdgeOffsets)
{
    // 39 and 40 lie on either side of the change in layout, and 70 is the newest version accepted,
    // as the refusal of 71 below shows.
    for (const std::int16_t version : {std::int16_t{30}, std::int16_t{39}, std::int16_t{40}, std::int16_t{70}}) {
        SCOPED_TRACE(version);
        ZyDbPmfFiler filer = storedBlock(version, KalWindowMuntinsBlock::kTopPaneGothic);
        KalWindowMuntinsBlock block;
        ASSERT_EQ(block.pmfInFields(&filer), Hosk::eOk);
        // Reading must use up the record exactly. If the offsets of version 40 were ignored, two
        // doubles would be left over and this would fail.
        EXPECT_TRUE(filer.atEnd());
        EXPECT_EQ(block.blockName().str(), L"Lites");
        EXPECT_EQ(block.muntinWidth(), 1.0);
        EXPECT_EQ(block.hubRadius(), 3.0);
        EXPECT_FALSE(block.convertToBody());
        EXPECT_EQ(block.attachToComponent(), KalMuntinsBlock::kIndexedComponent);
        EXPECT_EQ(block.componentIndex(), 2);
        EXPECT_EQ(block.numSpokes(), 5);
        EXPECT_EQ(block.windowTopPaneLitesPattern(), KalWindowMuntinsBlock::kTopPaneGothic);
        EXPECT_EQ(block.litesPattern(), KalMuntinsBlock::kPrairie9Lites);
        EXPECT_EQ(block.hubStyle(), KalMuntinsBlock::kOpenHub);
        // Older records keep the offsets the block had.
        const KalWindowMuntinsBlock fresh;
        EXPECT_EQ(block.edgeXOffset(), version >= 40 ? 4.0 : fresh.edgeXOffset());
        EXPECT_EQ(block.edgeYOffset(), version >= 40 ? 5.0 : fresh.edgeYOffset());
    }
    // Apart from its number this record has the layout of version 70, so the number alone is the
    // reason for the refusal.
    ZyDbPmfFiler newer = storedBlock(71, 0);
    KalWindowMuntinsBlock block;
    EXPECT_EQ(block.pmfInFields(&newer), Hosk::eVersionTooNew);
}

TEST(KalWindowMuntinsBlock, TheHubCentreAndComponentShapeAreNotStored)
{
    KalWindowMuntinsBlock block;
    // The comparisons with a fresh block below tell something only while these two values differ
    // from its defaults. The pattern set after them is the counterpart that does survive storing.
    ASSERT_EQ(block.setHubCenter(KalMuntinsBlock::kTopRight), Hosk::eOk);
    ASSERT_EQ(block.setComponentShape(KalMuntinsBlock::kGothicShape), Hosk::eOk);
    ASSERT_EQ(block.setWindowTopPaneLitesPattern(KalWindowMuntinsBlock::kTopPaneDiamond), Hosk::eOk);
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    ASSERT_EQ(block.pmfOutFields(&filer), Hosk::eOk);
    filer.rewind();
    KalWindowMuntinsBlock read;
    ASSERT_EQ(read.pmfInFields(&filer), Hosk::eOk);
    const KalWindowMuntinsBlock fresh;
    EXPECT_EQ(read.hubCenter(), fresh.hubCenter());
    EXPECT_EQ(read.componentShape(), fresh.componentShape());
    EXPECT_EQ(read.windowTopPaneLitesPattern(), KalWindowMuntinsBlock::kTopPaneDiamond);

    // The cast forces in a value that the setter must refuse. The check after it shows that the
    // refused call left the earlier pattern in place.
    EXPECT_EQ(read.setWindowTopPaneLitesPattern(static_cast<KalWindowMuntinsBlock::WindowTopPaneLitesPattern>(7)),
              Hosk::eInvalidInput);
    EXPECT_EQ(read.windowTopPaneLitesPattern(), KalWindowMuntinsBlock::kTopPaneDiamond);
    // The source must be a window muntins block as well; one of the general kind is answered with
    // an error.
    KalMuntinsBlock plain;
    EXPECT_EQ(read.copyFrom(&plain), Hosk::eInvalidInput);
}

TEST(KalWindowMuntinsBlock, ATopPaneBlockWithAHubEndsItsSummaryWithTheHub)
{
    KalWindowMuntinsBlock block;
    // The hub entries checked below depend on this pair of settings: the block sits in the top
    // pane only, and its pattern has a hub.
    ASSERT_EQ(block.setAttachToComponent(KalMuntinsBlock::kTopPaneOnly), Hosk::eOk);
    ASSERT_EQ(block.setWindowTopPaneLitesPattern(KalWindowMuntinsBlock::kTopPaneRadialWithHub), Hosk::eOk);
    ASSERT_EQ(block.setHubRadius(2.5), Hosk::eOk);
    ASSERT_EQ(block.setHubStyle(KalMuntinsBlock::kOpenHub), Hosk::eOk);
    ASSERT_EQ(block.setNumSpokes(6), Hosk::eOk);
    KalSummaryInfo summary;
    ASSERT_EQ(block.summaryInfo(summary), Hosk::eOk);
    const auto& entries = summary.entries();
    // An assertion that stops the test, because stepping back five from the end of a shorter list
    // would be undefined.
    ASSERT_GE(entries.size(), 5U);
    // Only the tail is fixed, so entries may be added earlier in the summary. With 12 entries,
    // last[0] would be entry 7 counted from zero.
    const auto last = entries.end() - 5;
    EXPECT_EQ(last[0].resource, 15344);
    EXPECT_EQ(last[1].resource, 15354);
    EXPECT_EQ(last[2].resource, 15348);
    // std::get throws if the entry holds another type, so this checks the kind of value as well as
    // the number.
    EXPECT_EQ(std::get<double>(last[2].value), 2.5);
    EXPECT_EQ(last[3].resource, 15349);
    KalRmCString openHub;
    // The expected text comes from the block's own conversion, so the test does not depend on the
    // wording of the resource.
    KalMuntinsBlock::hubStyleToStr(KalMuntinsBlock::kOpenHub, openHub);
    EXPECT_EQ(std::get<std::wstring>(last[3].value), openHub.str());
    EXPECT_EQ(last[4].resource, 15355);
    EXPECT_EQ(std::get<std::int32_t>(last[4].value), 6);
}

} // namespace
