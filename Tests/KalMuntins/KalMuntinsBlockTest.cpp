// The settings of a muntins block: what its setters accept and refuse, the attach option packed into the
// flags, its standard values from the registry, scaling, copying and the display names.
#include "KalScene.h"

#include "KalMuntins/KalMuntinsBlock.h"

#include "Objects/KalScaleInfo.h"

#include "ZyDbDatabase.h"
#include "ZyGeContext.h"
#include "ZyGeMatrix3d.h"

#include <string>

TEST(KalMuntinsBlock, SizesMustBePositiveAndEnumerationsInRange)
{
    KalMuntinsBlock block;
    // Zero is refused like a negative size, and a refused value leaves the stored one as it was.
    EXPECT_EQ(block.setMuntinWidth(0.0), Hosk::eInvalidInput);
    EXPECT_EQ(block.setMuntinWidth(-1.0), Hosk::eInvalidInput);
    EXPECT_DOUBLE_EQ(block.muntinWidth(), 0.75);
    // A change within the point tolerance is none.
    EXPECT_EQ(block.setMuntinWidth(0.75 + ZyGeContext::gTol.equalPoint() / 2.0), Hosk::eOk);
    // The setter reports success but keeps the exact old value, so eOk alone does not prove that
    // anything was stored.
    EXPECT_DOUBLE_EQ(block.muntinWidth(), 0.75);
    EXPECT_EQ(block.setHubRadius(-2.0), Hosk::eInvalidInput);
    EXPECT_EQ(block.setEdgeYOffset(0.0), Hosk::eInvalidInput);

    // The casts below make values that are no enumerators; these setters refuse them instead of
    // storing them.
    EXPECT_EQ(block.setLitesPattern(static_cast<KalMuntinsBlock::LitesPattern>(7)), Hosk::eInvalidInput);
    EXPECT_EQ(block.setLitesPattern(KalMuntinsBlock::kPrairie12Lites), Hosk::eOk);
    EXPECT_EQ(block.litesPattern(), KalMuntinsBlock::kPrairie12Lites);
    EXPECT_EQ(block.setComponentShape(static_cast<KalMuntinsBlock::ComponentShape>(5)), Hosk::eInvalidInput);
    EXPECT_EQ(block.setHubCenter(static_cast<KalMuntinsBlock::HubCenter>(6)), Hosk::eInvalidInput);
    EXPECT_EQ(block.setHubStyle(static_cast<KalMuntinsBlock::HubStyle>(2)), Hosk::eInvalidInput);
    // 255 is the most an unsigned 8-bit count can hold, and the setter sets no lower limit of its
    // own.
    EXPECT_EQ(block.setNumLiteRows(255), Hosk::eOk);
    EXPECT_EQ(block.numLiteRows(), 255);
}

TEST(KalMuntinsBlock, TheAttachOptionKeepsTheOtherFlags)
{
    KalMuntinsBlock block;
    EXPECT_EQ(block.attachToComponent(), KalMuntinsBlock::kTopPaneOnly);
    EXPECT_EQ(block.setAttachToComponent(KalMuntinsBlock::kIndexedComponent), Hosk::eOk);
    EXPECT_EQ(block.attachToComponent(), KalMuntinsBlock::kIndexedComponent);
    // The whole flags word is compared, not just the option: in a new block the indexed component
    // is the value 2 and nothing else is set.
    EXPECT_EQ(block.flags(), 2);
    // Unlike the enumeration setters that refuse a bad value, this one answers eOk to an unknown
    // option and falls back to the top pane only, which clears the flags to 0.
    EXPECT_EQ(block.setAttachToComponent(static_cast<KalMuntinsBlock::AttachToComponent>(5)), Hosk::eOk);
    EXPECT_EQ(block.attachToComponent(), KalMuntinsBlock::kTopPaneOnly);
    EXPECT_EQ(block.flags(), 0);
}

TEST(KalMuntinsBlock, ANameIsShorterThan256Characters)
{
    KalMuntinsBlock block;
    EXPECT_EQ(block.setBlockName(nullptr), Hosk::eInvalidInput);
    // 255 characters are the longest name that passes, one below the limit.
    const std::wstring longest(255, L'm');
    EXPECT_EQ(block.setBlockName(longest.c_str()), Hosk::eOk);
    EXPECT_EQ(block.blockName().str(), longest);
    const std::wstring tooLong(256, L'm');
    // A name that is too long is refused whole, not cut to fit, and the previous name survives.
    EXPECT_EQ(block.setBlockName(tooLong.c_str()), Hosk::eTextTooLong);
    EXPECT_EQ(block.blockName().str(), longest);
}

TEST(KalMuntinsBlock, ScalesItsSizesByTheAbsoluteFactors)
{
    KalMuntinsBlock block;
    // A different factor on each axis shows which axis a size follows: width, hub radius and X
    // offset take the 2 of x, the Y offset the 3 of y and the depth the 4 of z. So 0.75 becomes
    // 1.5 and an offset of 6 becomes 12 in X but 18 in Y.
    ZyGeMatrix3d stretch;
    stretch(0, 0) = 2.0;
    stretch(1, 1) = 3.0;
    stretch(2, 2) = 4.0;
    const KalScaleInfo scale(stretch);
    ASSERT_EQ(block.scaleBy(scale), Hosk::eOk);
    EXPECT_DOUBLE_EQ(block.muntinWidth(), 1.5);
    EXPECT_DOUBLE_EQ(block.muntinDepth(), 2.0);
    EXPECT_DOUBLE_EQ(block.hubRadius(), 12.0);
    EXPECT_DOUBLE_EQ(block.edgeXOffset(), 12.0);
    EXPECT_DOUBLE_EQ(block.edgeYOffset(), 18.0);
}

TEST(KalMuntinsBlock, TheStandardOfAMetricDrawingComesInMillimetres)
{
    KalScene scene;
    scene.database()->setMeasurement(ZyDb::kMetric);
    scene.database()->setInsunits(ZyDb::kUnitsMillimeters);
    KalMuntinsBlock block;
    // Settings are moved off their standard first; otherwise a reset that did nothing could not be
    // told from one that worked.
    ASSERT_EQ(block.setHubStyle(KalMuntinsBlock::kOpenHub), Hosk::eOk);
    ASSERT_EQ(block.setNumSpokes(5), Hosk::eOk);
    ASSERT_EQ(block.setComponentShape(KalMuntinsBlock::kGothicShape), Hosk::eOk);
    ASSERT_EQ(block.setToStandard(scene.database()), Hosk::eOk);
    // The metric standard counts 25 millimetres to the inch, not 25.4: 0.75 · 25 = 18.75, 0.5 · 25
    // = 12.5 and 6 · 25 = 150.
    EXPECT_DOUBLE_EQ(block.muntinWidth(), 18.75);
    EXPECT_DOUBLE_EQ(block.muntinDepth(), 12.5);
    EXPECT_DOUBLE_EQ(block.hubRadius(), 150.0);
    EXPECT_DOUBLE_EQ(block.edgeXOffset(), 150.0);
    EXPECT_DOUBLE_EQ(block.edgeYOffset(), 150.0);
    EXPECT_EQ(block.numLiteRows(), 1);
    EXPECT_EQ(block.numLiteColumns(), 1);
    // The 5 spokes set above are gone, as is the Gothic shape checked further down.
    EXPECT_EQ(block.numSpokes(), 0);
    EXPECT_EQ(block.litesPattern(), KalMuntinsBlock::kRectangular);
    EXPECT_EQ(block.componentIndex(), 1);
    EXPECT_EQ(block.componentShape(), KalMuntinsBlock::kCustomShape);
    EXPECT_EQ(block.hubCenter(), KalMuntinsBlock::kBottomLeft);
    EXPECT_TRUE(block.convertToBody());
    EXPECT_TRUE(block.cleanUpJoints());
    // The hub style is not part of the standard.
    EXPECT_EQ(block.hubStyle(), KalMuntinsBlock::kOpenHub);
}

TEST(KalMuntinsBlock, CopiesEverySettingAndRefusesOtherComponents)
{
    KalMuntinsBlock source;
    // The source gets values that differ from those of a new block, so that a setting the copy
    // missed would show.
    ASSERT_EQ(source.setBlockName(L"Upper sash"), Hosk::eOk);
    ASSERT_EQ(source.setLitesPattern(KalMuntinsBlock::kRadialWithHub), Hosk::eOk);
    ASSERT_EQ(source.setMuntinDepth(0.25), Hosk::eOk);
    ASSERT_EQ(source.setAttachToComponent(KalMuntinsBlock::kIndexedComponent), Hosk::eOk);
    ASSERT_EQ(source.setIsVisible(false), Hosk::eOk);
    KalMuntinsBlock copy;
    ASSERT_EQ(copy.copyFrom(&source), Hosk::eOk);
    EXPECT_EQ(copy.blockName(), L"Upper sash");
    EXPECT_EQ(copy.litesPattern(), KalMuntinsBlock::kRadialWithHub);
    EXPECT_DOUBLE_EQ(copy.muntinDepth(), 0.25);
    EXPECT_EQ(copy.attachToComponent(), KalMuntinsBlock::kIndexedComponent);
    EXPECT_FALSE(copy.isVisible());
    const std::unique_ptr<ZyRxObject> clone = source.clone();
    // The clone comes back as the general object type; the cast proves that it is still a muntins
    // block, and the test must stop here on null because the next line dereferences the result.
    ASSERT_NE(KalMuntinsBlock::cast(clone.get()), nullptr);
    EXPECT_EQ(KalMuntinsBlock::cast(clone.get())->blockName(), L"Upper sash");

    KalDispCompEnt component;
    ASSERT_EQ(component.setColorIndex(3), Hosk::eOk);
    // A refused copy is not a copy undone: a caller that gets eInvalidInput has to reckon with a
    // target that is already partly changed.
    EXPECT_EQ(copy.copyFrom(&component), Hosk::eInvalidInput);
    // The component's own part is copied before the refusal.
    EXPECT_EQ(copy.colorIndex(), 3);
}

TEST(KalMuntinsBlock, NamesItsValuesAndLeavesUnknownOnesAlone)
{
    // The text is filled beforehand because these functions report no error: an unknown value
    // shows only by the string staying as it was.
    KalRmCString name(L"unchanged");
    KalMuntinsBlock::litesPatternToStr(static_cast<KalMuntinsBlock::LitesPattern>(9), name);
    EXPECT_EQ(name, L"unchanged");
    KalMuntinsBlock::litesPatternToStr(KalMuntinsBlock::kDiamond, name);
    EXPECT_EQ(name, L"Diamond");
    KalMuntinsBlock::componentShapeToStr(KalMuntinsBlock::kHalfRoundShape, name);
    EXPECT_EQ(name, L"Half Round");
    KalMuntinsBlock::hubCenterToStr(KalMuntinsBlock::kTopRight, name);
    EXPECT_EQ(name, L"Top Right");
    KalMuntinsBlock::attachToComponentToStr(static_cast<KalMuntinsBlock::AttachToComponent>(3), name);
    // The text is the one hubCenterToStr left just before; the unknown attach option 3 wrote
    // nothing, so this check depends on the order of the calls.
    EXPECT_EQ(name, L"Top Right");
}
