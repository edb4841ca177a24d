// Windows: the standard window, the style and the sizes taken from it, the corner data and its checks, the
// stored forms by version, the corner data of older drawings, mirroring and scaling, and the audit.
#include "KalScene.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalWall/KalDbWall.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalDictWindowStyle.h"

#include "Objects/KalScaleInfo.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbDictionary.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbResbuf.h"
#include "ZyDbXrecord.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kWallWidth = 6.0;

// Adds a window with the drawing's standard sizes and standard style, and gives its id. It has no
// anchor and so belongs to no wall.
ZyDbObjectId standardWindow(KalScene& scene)
{
    return scene.addWith<KalDbWindow>([&](KalDbWindow& window) {
        EXPECT_EQ(window.setToStandard(scene.database()), Hosk::eOk);
        EXPECT_EQ(window.subSetDatabaseDefaults(scene.database()), Hosk::eOk);
    });
}

// A standard window 30 along a wall 120 long, 96 high and 6 wide, at sill 24.
ZyDbObjectId windowInWall(KalScene& scene)
{
    // The wall must be in the drawing first, because the anchor refers to it by id.
    const ZyDbObjectId wall = scene.addWith<KalDbWall>([](KalDbWall& created) {
        EXPECT_EQ(created.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(120, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(created.setBaseHeight(96.0), Hosk::eOk);
        EXPECT_EQ(created.setInstanceWidth(kWallWidth), Hosk::eOk);
    });
    return scene.addWith<KalDbWindow>([&](KalDbWindow& window) {
        EXPECT_EQ(window.setToStandard(scene.database()), Hosk::eOk);
        EXPECT_EQ(window.subSetDatabaseDefaults(scene.database()), Hosk::eOk);
        // The pointer is of the base type that setAnchor takes. The cast below gives access to the
        // wall's own settings while the anchor is still held here, so all of them are made before
        // it is handed over.
        std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
        auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
        wallAnchor->setCurveId(wall);
        wallAnchor->anchorX().setDistance(30.0);
        wallAnchor->anchorZ().setDistance(24.0);
        EXPECT_EQ(window.setAnchor(anchor), Hosk::eOk);
        // Setting the anchor doesn't replace this step, which works out the window's place from
        // the anchor's distances.
        EXPECT_EQ(window.updateFromAnchor(), Hosk::eOk);
    });
}

// The sizes come from two sources: width, height, rise and leaf width are the window's own, while
// frame width and depth are those of the standard style. The metric values are again round ones:
// 36 inches would be 914.4 mm, but 1000 is expected.
TEST(KalWindow, TheStandardWindowTakesTheDefaultsOfTheDrawingsUnitsAndTheStandardStyle)
{
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        KalScene scene;
        if (metric) {
            // Set before the window is made, since both its sizes and those of its style depend on
            // the units.
            scene.database()->setMeasurement(ZyDb::kMetric);
            scene.database()->setInsunits(ZyDb::kUnitsMillimeters);
        }
        const auto window = scene.read<KalDbWindow>(standardWindow(scene));
        EXPECT_EQ(window->width(), metric ? 1000.0 : 36.0);
        EXPECT_EQ(window->height(), metric ? 1500.0 : 60.0);
        EXPECT_EQ(window->rise(), metric ? 300.0 : 12.0);
        EXPECT_EQ(window->leafWidth(), metric ? 300.0 : 12.0);
        EXPECT_EQ(window->openPercent(), 0.0);
        EXPECT_EQ(window->styleId(), KalDictWindowStyle::getStandardWindowStyle(scene.database()));
        EXPECT_EQ(window->frameWidth(), metric ? 50.0 : 2.0);
        EXPECT_EQ(window->frameDepth(), metric ? 120.0 : 5.0);
        std::wstring layerKey;
        EXPECT_EQ(std::wstring(window->getLayerKey(layerKey)), L"WIND");
    }
}

TEST(KalWindow, ACornerWindowSampleIgnoresTheStandards)
{
    KalScene scene;
    KalDbWindow window;
    // The flag must be set before setToStandard, which then succeeds but leaves the height and the
    // opening at the class defaults.
    window.setToCornerWindowSample(true);
    ASSERT_EQ(window.setToStandard(scene.database()), Hosk::eOk);
    EXPECT_EQ(window.height(), KalImpOpeningBase::kDefaultHeight);
    EXPECT_EQ(window.openPercent(), KalImpOpenFiller::kDefaultOpenPercent);
}

// The standard window is 60 high with a frame 2 wide. If its size is stored without the frame, the
// rough height is 60 + 2 + 2 = 64. If the stored size is already the rough one, it stays at 60.
TEST(KalWindow, TheRoughHeightAddsTheFrameAboveAndBelow)
{
    KalScene scene;
    const ZyDbObjectId id = standardWindow(scene);
    scene.edit<KalDbWindow>(id, [](KalDbWindow& window) {
        EXPECT_EQ(window.windowImp()->setStoringRoughDimensions(false), Hosk::eOk);
        EXPECT_EQ(window.roughHeight(), 64.0);
        EXPECT_EQ(window.windowImp()->setStoringRoughDimensions(true), Hosk::eOk);
        EXPECT_EQ(window.roughHeight(), 60.0);
    });
    // A window without a style has no frame sizes to take over, so the fallback constants are
    // returned.
    KalDbWindow styleless;
    EXPECT_EQ(styleless.frameWidth(), KalImpWindow::kFallbackFrameWidth);
    EXPECT_EQ(styleless.frameDepth(), KalImpWindow::kFallbackFrameDepth);
}

// The window itself isn't edited between the two reads. Its frame depth is worked out from style
// and wall when asked for, so a change to the style shows at once: 5 from the style, then 6 from
// the wall.
TEST(KalWindow, TheFrameDepthFollowsTheWallWhenTheStyleSaysSo)
{
    KalScene scene;
    const ZyDbObjectId id = windowInWall(scene);
    EXPECT_EQ(scene.read<KalDbWindow>(id)->frameDepth(), 5.0);
    scene.edit<KalDbWindowStyle>(KalDictWindowStyle::getStandardWindowStyle(scene.database()),
                                 [](KalDbWindowStyle& style) { EXPECT_EQ(style.setUseDepthOfWall(true), Hosk::eOk); });
    EXPECT_EQ(scene.read<KalDbWindow>(id)->frameDepth(), kWallWidth);
}

// A new window is no corner window, yet it already has usable corner data: two legs of 18 and a
// right angle in radians.
TEST(KalWindow, CornerDataIsCheckedWhereItMustBe)
{
    KalDbWindow window;
    double width1 = 0.0;
    double width2 = 0.0;
    double angle = 0.0;
    window.getCornerWindowLegWidths(width1, width2);
    window.getCornerWindowAngle(angle);
    EXPECT_EQ(width1, 18.0);
    EXPECT_EQ(width2, 18.0);
    EXPECT_EQ(angle, std::numbers::pi / 2.0);
    EXPECT_FALSE(window.getCornerWindowFlag());
    EXPECT_TRUE(window.isCornerAtWallStart());
    EXPECT_EQ(window.setCornerWindowAngle(0.0), Hosk::eInvalidInput);
    EXPECT_EQ(window.setCornerWindowAngle(-1.0), Hosk::eInvalidInput);
    // One bad leg is enough to refuse the pair. The other leg, 10 in both calls, isn't taken
    // either, so both are still 18 afterwards.
    EXPECT_EQ(window.setCornerWindowLegWidths(0.0, 10.0), Hosk::eInvalidInput);
    EXPECT_EQ(window.setCornerWindowLegWidths(10.0, -1.0), Hosk::eInvalidInput);
    window.getCornerWindowLegWidths(width1, width2);
    EXPECT_EQ(width1, 18.0);
    EXPECT_EQ(width2, 18.0);
    // The legs may differ, and each must come back in its own place.
    EXPECT_EQ(window.setCornerWindowLegWidths(30.0, 12.0), Hosk::eOk);
    EXPECT_EQ(window.setCornerWindowAngle(2.0), Hosk::eOk);
    window.getCornerWindowLegWidths(width1, width2);
    window.getCornerWindowAngle(angle);
    EXPECT_EQ(width1, 30.0);
    EXPECT_EQ(width2, 12.0);
    EXPECT_EQ(angle, 2.0);
}

TEST(KalWindow, TheStyleAndTheCornerDataSurviveSavingAndReopening)
{
    KalScene scene;
    const ZyDbObjectId id = standardWindow(scene);
    scene.edit<KalDbWindow>(id, [](KalDbWindow& window) {
        // A sample takes legs of its own, so the flag comes first.
        window.setToCornerWindowSample(true);
        window.setCornerWindowFlag(true);
        window.setCornerWindowWidthMeasureType(KalImpWindow::kMeasureSubtractExtension);
        EXPECT_EQ(window.setCornerWindowLegWidths(24.0, 30.0), Hosk::eOk);
        EXPECT_EQ(window.setCornerWindowAngle(1.25), Hosk::eOk);
        window.setIsCornerAtWallStart(false);
    });
    // Everything below is read from the saved drawing, so it shows what the window's record holds.
    scene.saveAndReopen();
    const auto window = scene.read<KalDbWindow>(id);
    EXPECT_EQ(window->styleId(), KalDictWindowStyle::getStandardWindowStyle(scene.database()));
    EXPECT_TRUE(window->getCornerWindowFlag());
    EXPECT_EQ(window->cornerWindowWidthMeasureType(), KalImpWindow::kMeasureSubtractExtension);
    double width1 = 0.0;
    double width2 = 0.0;
    double angle = 0.0;
    window->getCornerWindowLegWidths(width1, width2);
    window->getCornerWindowAngle(angle);
    EXPECT_EQ(width1, 24.0);
    EXPECT_EQ(width2, 30.0);
    EXPECT_EQ(angle, 1.25);
    EXPECT_FALSE(window->isCornerAtWallStart());
    // The mark of a sample is not stored, unlike the corner flag: it was set before saving and is
    // gone afterwards.
    EXPECT_FALSE(window->isCornerWindowSample());
}

// The bytes of a window record of the given version after its base's: the style, then from version 70 the
// corner data (a corner window, measure type 1, legs 20 and 22, angle 1.5, corner at the wall's end).
ZyDbPmfFiler storedWindow(std::int16_t version)
{
    // As with the style's record, the order of writing must match the order in which pmfInFields
    // reads.
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    // The window's record begins with the fields of its base, KalImpOpenFiller. A default object
    // provides them.
    const KalImpOpenFiller base;
    EXPECT_EQ(base.pmfOutFields(&filer), Hosk::eOk);
    filer.writeInt16(version);
    // Versions 20 to 29 have one more flag after the version number, which the reader must step
    // over to find the style.
    if (version >= 20 && version <= 29) {
        filer.writeBool(true);
    }
    // A null style is enough here, as the test looks at the corner data alone.
    filer.writeHardPointerId(ZyDbObjectId::kNull);
    if (version >= 70) {
        filer.writeBool(true);
        filer.writeInt16(KalImpWindow::kMeasureAsGiven);
        filer.writeDouble(20.0);
        filer.writeDouble(22.0);
        filer.writeDouble(1.5);
        filer.writeBool(false);
    }
    filer.rewind();
    return filer;
}

// Corner data came with version 70. Up to 69 the reader must leave the values of a new window
// alone: no corner, legs of 18, a right angle and the corner at the wall's start. The stored
// values differ from all of these, so each check tells the two cases apart.
TEST(KalWindow, OlderRecordsKeepTheNewWindowsCornerDataAndNewerOnesAreRefused)
{
    for (const std::int16_t version : {std::int16_t{25}, std::int16_t{69}, std::int16_t{70}}) {
        SCOPED_TRACE(version);
        ZyDbPmfFiler filer = storedWindow(version);
        KalImpWindow window;
        ASSERT_EQ(window.pmfInFields(&filer), Hosk::eOk);
        // Shows that each layout is read to its last byte, including the extra flag of version 25.
        EXPECT_TRUE(filer.atEnd());
        const bool stored = version >= 70;
        EXPECT_EQ(window.getCornerWindowFlag(), stored);
        EXPECT_EQ(window.cornerWindowWidthMeasureType(), stored ? 1 : 0);
        double width1 = 0.0;
        double width2 = 0.0;
        double angle = 0.0;
        window.getCornerWindowLegWidths(width1, width2);
        window.getCornerWindowAngle(angle);
        EXPECT_EQ(width1, stored ? 20.0 : 18.0);
        EXPECT_EQ(width2, stored ? 22.0 : 18.0);
        EXPECT_EQ(angle, stored ? 1.5 : std::numbers::pi / 2.0);
        EXPECT_EQ(window.isCornerAtWallStart(), !stored);
    }
    // The layout is that of version 70, so the higher number by itself leads to the refusal.
    ZyDbPmfFiler newer = storedWindow(71);
    KalImpWindow window;
    EXPECT_EQ(window.pmfInFields(&newer), Hosk::eVersionTooNew);
}

// Group codes of the legacy entries' items: a text, a 16-bit flag or integer, and a real.
constexpr int kTextCode = 1;
constexpr int kFlagCode = 290;
constexpr int kRealCode = 40;

// Puts the items as an xrecord into the window's extension dictionary, which is created at the
// first entry and used again for later ones.
void addEntry(KalScene& scene, ZyDbObjectId windowId, const wchar_t* key, resbuf* items)
{
    // Takes hold of the chain at once, so the caller needn't keep the list it built.
    const ZyDbResbuf::ChainPtr chain(items);
    scene.edit<KalDbWindow>(windowId, [&](KalDbWindow& window) {
        if (window.extensionDictionary().isNull()) {
            ASSERT_EQ(window.createExtensionDictionary(), Hosk::eOk);
        }
        ZyDbObjectPointer<ZyDbDictionary> dictionary(window.extensionDictionary(), ZyDb::kForWrite);
        ASSERT_EQ(dictionary.openStatus(), Hosk::eOk);
        auto record = std::make_unique<ZyDbXrecord>();
        ASSERT_EQ(record->setFromRbChain(chain.get()), Hosk::eOk);
        ZyDbObjectId recordId;
        ASSERT_EQ(dictionary->setAt(key, record, recordId), Hosk::eOk);
    });
}

// Also false when the window has no extension dictionary that can be opened, so a removed
// dictionary counts as a removed entry.
bool hasEntry(KalScene& scene, ZyDbObjectId windowId, const wchar_t* key)
{
    const auto window = scene.read<KalDbWindow>(windowId);
    ZyDbObjectPointer<ZyDbDictionary> dictionary(window->extensionDictionary(), ZyDb::kForRead);
    return dictionary.openStatus() == Hosk::eOk && dictionary->has(key);
}

// Each value has an entry of its own, held as text, and they are taken over one by one. There is
// no entry for the second leg, so it keeps its 18 while the first becomes 30.
TEST(KalWindow, TheOldestCornerEntriesBecomeTheCornerDataAndAreTakenOut)
{
    KalScene scene;
    const ZyDbObjectId id = standardWindow(scene);
    addEntry(scene, id, KalImpWindow::kLegacyCornerFlagKey, zyutBuildList(kTextCode, L"1", 0));
    addEntry(scene, id, KalImpWindow::kLegacyWidth1Key, zyutBuildList(kTextCode, L"30", 0));
    addEntry(scene, id, KalImpWindow::kLegacyCornerAngleKey, zyutBuildList(kTextCode, L"2.0", 0));
    scene.saveAndReopen();
    {
        // The block ends the reading of the window before its dictionary is looked at again.
        const auto window = scene.read<KalDbWindow>(id);
        EXPECT_TRUE(window->getCornerWindowFlag());
        double width1 = 0.0;
        double width2 = 0.0;
        double angle = 0.0;
        window->getCornerWindowLegWidths(width1, width2);
        window->getCornerWindowAngle(angle);
        EXPECT_EQ(width1, 30.0);
        EXPECT_EQ(width2, 18.0);
        EXPECT_EQ(angle, 2.0);
    }
    for (const wchar_t* key :
         {KalImpWindow::kLegacyCornerFlagKey, KalImpWindow::kLegacyWidth1Key, KalImpWindow::kLegacyCornerAngleKey}) {
        EXPECT_FALSE(hasEntry(scene, id, key));
    }
}

// The newer xrecord holds six items: corner flag, measure type, two legs, angle and the flag for
// the wall's start. If it is there, the older text entry, which says no corner, is not used.
TEST(KalWindow, TheCornerXrecordHoldsOverTheOldestEntriesAndAShortOneChangesNothing)
{
    KalScene scene;
    const ZyDbObjectId whole = standardWindow(scene);
    addEntry(scene, whole, KalImpWindow::kLegacyCornerFlagKey, zyutBuildList(kTextCode, L"0", 0));
    addEntry(
        scene, whole, KalImpWindow::kCornerXrecordKey,
        zyutBuildList(kFlagCode, 1, kFlagCode, 2, kRealCode, 10.0, kRealCode, 12.0, kRealCode, 1.0, kFlagCode, 0, 0));
    const ZyDbObjectId shortened = standardWindow(scene);
    // This record stops after the first leg. Although its flag is 1 and its leg 10, the window
    // must stay a plain one with legs of 18: a short record is not used in part.
    addEntry(scene, shortened, KalImpWindow::kCornerXrecordKey,
             zyutBuildList(kFlagCode, 1, kFlagCode, 2, kRealCode, 10.0, 0));
    scene.saveAndReopen();
    {
        const auto window = scene.read<KalDbWindow>(whole);
        EXPECT_TRUE(window->getCornerWindowFlag());
        EXPECT_EQ(window->cornerWindowWidthMeasureType(), 2);
        double width1 = 0.0;
        double width2 = 0.0;
        window->getCornerWindowLegWidths(width1, width2);
        EXPECT_EQ(width1, 10.0);
        EXPECT_EQ(width2, 12.0);
        EXPECT_FALSE(window->isCornerAtWallStart());
        const auto untouched = scene.read<KalDbWindow>(shortened);
        EXPECT_FALSE(untouched->getCornerWindowFlag());
        untouched->getCornerWindowLegWidths(width1, width2);
        EXPECT_EQ(width1, 18.0);
    }
    // The older entry stays where it is when the xrecord takes precedence, while the xrecord is
    // removed in both windows, whether or not it could be used.
    EXPECT_TRUE(hasEntry(scene, whole, KalImpWindow::kLegacyCornerFlagKey));
    EXPECT_FALSE(hasEntry(scene, whole, KalImpWindow::kCornerXrecordKey));
    EXPECT_FALSE(hasEntry(scene, shortened, KalImpWindow::kCornerXrecordKey));
}

// A mirror image swaps the two ends of the wall, so the corner changes from the start to the end.
// A rotation keeps them in order. For a window without the corner flag the setting stays as it
// was, even when mirrored.
TEST(KalWindow, MirroringMovesTheCornerToTheOtherEndOfTheWallOnlyForCornerWindows)
{
    struct Case {
        const char* what;
        bool corner;
        ZyGeMatrix3d transform;
        bool atStartAfter;
    };
    const Case cases[] = {
        {"mirrored corner window", true, ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis)),
         false},
        {"turned corner window", true, ZyGeMatrix3d::rotation(1.0, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin), true},
        {"mirrored plain window", false, ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis)),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KalImpWindow window;
        // A new window has its corner at the wall's start, so false after the transformation means
        // that the end was swapped.
        window.setCornerWindowFlag(c.corner);
        ASSERT_EQ(window.transformBy(c.transform), Hosk::eOk);
        EXPECT_EQ(window.isCornerAtWallStart(), c.atStartAfter);
    }
}

// Both legs are multiplied by the size of the first factor: 18 x 2 = 36. The minus sign is
// dropped, and the factor 3 across the wall has no effect on them.
TEST(KalWindow, ScalingScalesTheLegsAlong)
{
    KalImpWindow window;
    ZyGeMatrix3d stretch;
    stretch(0, 0) = -2.0;
    stretch(1, 1) = 3.0;
    ASSERT_EQ(window.scaleBy(KalScaleInfo(stretch)), Hosk::eOk);
    double width1 = 0.0;
    double width2 = 0.0;
    window.getCornerWindowLegWidths(width1, width2);
    EXPECT_EQ(width1, 36.0);
    EXPECT_EQ(width2, 36.0);
}

// Two separate errors are set up, and each must be counted and mended once: the style becomes the
// standard one and the measure type kMeasureAddExtension.
TEST(KalWindow, AuditMendsAMissingStyleAndAnUnknownMeasureType)
{
    KalScene scene;
    const ZyDbObjectId id = standardWindow(scene);
    const ZyDbObjectId missing = scene.add<KalDbWindowStyle>();
    scene.edit<KalDbWindow>(id, [&](KalDbWindow& window) {
        EXPECT_EQ(window.windowImp()->setStyleId(missing), Hosk::eOk);
        // The setter takes the unknown type 5 without checking it, so it falls to the audit to
        // find it.
        window.setCornerWindowWidthMeasureType(5);
    });
    // Erased once the window refers to it, and before the audit runs, so the window's style id
    // leads to an erased object.
    scene.edit<KalDbWindowStyle>(missing, [](KalDbWindowStyle& style) { EXPECT_EQ(style.erase(), Hosk::eOk); });
    scene.edit<KalDbWindow>(id, [&](KalDbWindow& window) {
        ZyDbAuditInfo audit(true);
        EXPECT_EQ(window.windowImp()->audit(&audit), Hosk::eOk);
        EXPECT_EQ(audit.numErrors(), 2);
        EXPECT_EQ(audit.numFixes(), 2);
        EXPECT_EQ(window.styleId(), KalDictWindowStyle::getStandardWindowStyle(scene.database()));
        EXPECT_EQ(window.cornerWindowWidthMeasureType(), KalImpWindow::kMeasureAddExtension);
    });
}

} // namespace

namespace {

TEST(KalWindow, AStylesSampleIsANewWindowOfThatStyleOutsideTheDrawing)
{
    KalScene scene;
    const ZyDbObjectId styleId = KalDictWindowStyle::getStandardWindowStyle(scene.database());
    // The mark is set on the style, and the sample made from it must carry the mark too, as the
    // last check shows.
    scene.edit<KalDbWindowStyle>(styleId, [](KalDbWindowStyle& style) { style.setToCornerWindowSample(true); });
    const auto style = scene.read<KalDbWindowStyle>(styleId);
    // The caller owns the sample. Its null object id shows that it was not added to the drawing,
    // though its style id refers to the style there.
    const std::unique_ptr<KalDbWindow> sample = style->getSample();
    ASSERT_NE(sample, nullptr);
    EXPECT_TRUE(sample->objectId().isNull());
    EXPECT_EQ(sample->styleId(), styleId);
    // A corner sample of an inch drawing: legs 36, each grown by the half frame depth 2.5 that the frame
    // runs past the corner, and 48 high.
    EXPECT_EQ(sample->width(), 77.0);
    // The height of 48 is the sample's own, not the 60 of a standard window in an inch drawing.
    EXPECT_EQ(sample->height(), 48.0);
    EXPECT_TRUE(sample->isCornerWindowSample());
}

} // namespace
