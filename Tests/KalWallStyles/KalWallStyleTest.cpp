// Wall styles: the standard style of a drawing, component identifiers, faces and widths by instance width and
// by elevation, change records, and the stored form.
#include "KalScene.h"

#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictCleanupGroupDef.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "Objects/KalScaleInfo.h"

namespace {

// A component whose edge lies at the given fraction of the wall's instance width and whose signed width is
// the whole instance width (wallWidth) or fixed.
std::unique_ptr<KalWallStyleComp> component(double edgeFraction, double fixedWidth, bool wallWidth = false)
{
    auto made = std::make_unique<KalWallStyleComp>();
    made->position()->setEdgeOffset(KalInstanceBasedValue(0.0, edgeFraction, KalInstanceBasedValue::kMultiply, true));
    made->position()->setWidth(KalInstanceBasedValue(fixedWidth, 0.0, KalInstanceBasedValue::kAdd, wallWidth));
    return made;
}

// The layered style of the checks: a core as wide as the wall, centred on the baseline, and two finishes of 0.5.
void addCoreAndFinishes(KalImpWallStyle& style)
{
    std::unique_ptr<KalWallStyleComp> core = component(-0.5, 0.0, true);
    std::unique_ptr<KalWallStyleComp> left = component(0.5, 0.5);
    std::unique_ptr<KalWallStyleComp> right = component(-0.5, -0.5);
    ASSERT_EQ(style.addComponent(core), Hosk::eOk);
    ASSERT_EQ(style.addComponent(left), Hosk::eOk);
    ASSERT_EQ(style.addComponent(right), Hosk::eOk);
}

} // namespace

TEST(KalWallStyle, LayersAddUpToTheFacesAndSurviveSaving)
{
    KalScene scene;
    const ZyDbObjectId id =
        scene.addWith<KalDbWallStyle>([](KalDbWallStyle& style) { addCoreAndFinishes(*style.wallStyleImp()); });
    scene.saveAndReopen();
    auto style = scene.read<KalDbWallStyle>(id);
    ASSERT_EQ(style->numComponents(), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(style->getComponentAt(index)->id(), 100 + index);
    }
    EXPECT_DOUBLE_EQ(style->rightFaceOffset(8.0), -4.5);
    EXPECT_DOUBLE_EQ(style->leftFaceOffset(8.0), 4.5);
    EXPECT_DOUBLE_EQ(style->width(8.0), 9.0);
}

TEST(KalWallStyle, ADrawingGivesItsWallsAStandardStyleCentredOnTheBaseline)
{
    KalScene scene;
    const ZyDbObjectId standard = KalDictWallStyle::getStandardWallStyle(scene.database());
    ASSERT_FALSE(standard.isNull());
    EXPECT_EQ(KalDictWallStyle::getStandardWallStyle(scene.database()), standard);
    auto style = scene.read<KalDbWallStyle>(standard);
    ASSERT_EQ(style->numComponents(), 1);
    const KalWallStyleComp* core = style->getComponentAt(0);
    EXPECT_EQ(core->id(), 100);
    EXPECT_EQ(core->dimCharacteristic(), 0x05);
    EXPECT_DOUBLE_EQ(style->rightFaceOffset(6.0), -3.0);
    EXPECT_DOUBLE_EQ(style->leftFaceOffset(6.0), 3.0);
    EXPECT_DOUBLE_EQ(style->width(10.0), 10.0);
    EXPECT_TRUE(style->hasInstanceWidth());
    EXPECT_EQ(style->defaultJustificationType(), KalArch::kJustifyBaseline);
    EXPECT_TRUE(style->defaultCleanupEnabled());
    EXPECT_DOUBLE_EQ(style->defaultBaseHeight(), 96.0);
    EXPECT_DOUBLE_EQ(style->defaultWidth(), 6.0);
    EXPECT_EQ(style->defaultWallEndcapStyle(), KalDictEndcapStyle::getStandardEndcapStyle(scene.database()));
    EXPECT_EQ(style->defaultCleanupGroupDefId(), KalDictCleanupGroupDef::getStandardCleanupGroupDef(scene.database()));
}

TEST(KalWallStyle, UnitConversionScalesFixedLayersButNotTheWallWidth)
{
    KalImpWallStyle style;
    addCoreAndFinishes(style);
    const std::optional<KalScaleInfo> inchesToMillimetres =
        KalScaleInfo::fromUnits(KalUnit::kInches, KalUnit::kMillimeters);
    ASSERT_TRUE(inchesToMillimetres.has_value());
    ASSERT_EQ(style.scaleBy(*inchesToMillimetres), Hosk::eOk);
    EXPECT_NEAR(style.width(203.2), 228.6, 1e-9);
}
