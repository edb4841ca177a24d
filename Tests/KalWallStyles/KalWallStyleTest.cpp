// Wall styles: the standard style of a drawing, component identifiers, faces and widths by instance width and
// by elevation, change records, and the stored form.
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallCutLine.h"
#include "KalWall/KalWallCutLineAnchor.h"
#include "KalWallStyles/KalDbCleanupGroupDef.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallModStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictCleanupGroupDef.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "Materials/KalDictMaterialDef.h"

#include "Objects/KalScaleInfo.h"

#include "ZyDbLayerTableRecord.h"
#include "ZyDbSymbolTable.h"

#include <algorithm>
#include <vector>

namespace {

// A component whose edge lies at the given fraction of the wall's instance width and whose signed width is
// the whole instance width (wallWidth) or fixed.
std::unique_ptr<KalWallStyleComp> component(double edgeFraction, double fixedWidth, bool wallWidth = false)
{
    // The edge is the instance width multiplied by the fraction: a fraction of -0.5 on a wall 8
    // wide puts it at -4. The width is a fixed amount to which the instance width is added only
    // when wallWidth is set, so 0.0 gives 8 with it and 0.5 stays 0.5 without it.
    auto made = std::make_unique<KalWallStyleComp>();
    made->position()->setEdgeOffset(KalInstanceBasedValue(0.0, edgeFraction, KalInstanceBasedValue::kMultiply, true));
    made->position()->setWidth(KalInstanceBasedValue(fixedWidth, 0.0, KalInstanceBasedValue::kAdd, wallWidth));
    return made;
}

// The layered style of the checks: a core as wide as the wall, centred on the baseline, and two finishes of 0.5.
void addCoreAndFinishes(KalImpWallStyle& style)
{
    // On a wall 8 wide the core runs from -4 to 4, the left finish from 4 to 4.5 and the right
    // one, with its negative width, from -4 to -4.5. Together they cover 9.
    std::unique_ptr<KalWallStyleComp> core = component(-0.5, 0.0, true);
    std::unique_ptr<KalWallStyleComp> left = component(0.5, 0.5);
    std::unique_ptr<KalWallStyleComp> right = component(-0.5, -0.5);
    // The order settles both the indices and the identifiers: core 0 and 100, left finish 1 and
    // 101, right finish 2 and 102. The tests below address the layers by these numbers. A failed
    // ASSERT leaves only this helper, not the test that called it.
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
    // The style is read back from storage before anything is measured, so the offsets below also
    // show that the values tied to the instance width kept their operators and factors.
    scene.saveAndReopen();
    auto style = scene.read<KalDbWallStyle>(id);
    ASSERT_EQ(style->numComponents(), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(style->getComponentAt(index)->id(), 100 + index);
    }
    // The 8.0 is the instance width that a wall would supply, as the style itself has no single
    // width. The faces lie half of it plus one finish from the baseline: 4 + 0.5 = 4.5 on either
    // side.
    EXPECT_DOUBLE_EQ(style->rightFaceOffset(8.0), -4.5);
    EXPECT_DOUBLE_EQ(style->leftFaceOffset(8.0), 4.5);
    EXPECT_DOUBLE_EQ(style->width(8.0), 9.0);
}

TEST(KalWallStyle, ADrawingGivesItsWallsAStandardStyleCentredOnTheBaseline)
{
    KalScene scene;
    const ZyDbObjectId standard = KalDictWallStyle::getStandardWallStyle(scene.database());
    ASSERT_FALSE(standard.isNull());
    // The number of objects is taken after the first request. If it stays the same, a second
    // request found the existing records and made no new ones.
    const std::size_t objects = scene.database()->objectCount();
    EXPECT_EQ(KalDictWallStyle::getStandardWallStyle(scene.database()), standard);
    EXPECT_EQ(scene.database()->objectCount(), objects);
    auto style = scene.read<KalDbWallStyle>(standard);
    ASSERT_EQ(style->numComponents(), 1);
    const KalWallStyleComp* core = style->getComponentAt(0);
    // The standard material came with the style, once, for its component and its shrink-wrap.
    const ZyDbObjectId material = KalDictMaterialDef::getStandardMaterialDef(scene.database());
    EXPECT_EQ(scene.database()->objectCount(), objects);
    EXPECT_FALSE(material.isNull());
    EXPECT_EQ(core->materialId(), material);
    EXPECT_EQ(style->shrinkwrapBodyMaterialId(), material);
    EXPECT_EQ(core->id(), 100);
    EXPECT_EQ(core->dimCharacteristic(), 0x05);
    // The component is as wide as the wall and centred, so a width of 6 gives faces at -3 and 3,
    // and a width of 10 is returned unchanged.
    EXPECT_DOUBLE_EQ(style->rightFaceOffset(6.0), -3.0);
    EXPECT_DOUBLE_EQ(style->leftFaceOffset(6.0), 3.0);
    EXPECT_DOUBLE_EQ(style->width(10.0), 10.0);
    // The style follows the instance width, which is why width(10.0) above answers 10.0 and not
    // the default of 6.0.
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
    // The wall's own width arrives already converted: 8 inches are 203.2 millimetres. Only the two
    // finishes are scaled in the style, each to 12.7, and 203.2 + 25.4 = 228.6. Scaling the
    // factors of the core as well would count the conversion twice.
    EXPECT_NEAR(style.width(203.2), 228.6, 1e-9);
}

namespace {

// A wall 120 high from its base to its top.
constexpr KalWallHeights kWall{120.0, 0.0, 120.0};

// Edge and width are plain numbers here, so the instance width passed to a query has no effect on
// such a component.
std::unique_ptr<KalWallStyleComp> fixedComponent(double edgeOffset, double width)
{
    auto made = std::make_unique<KalWallStyleComp>();
    made->position()->setEdgeOffset(edgeOffset);
    made->position()->setWidth(width);
    return made;
}

// The identifiers come in the order of the components, so one comparison checks both who is there
// and in which place.
std::vector<std::uint16_t> idsOf(const KalImpWallStyle& style)
{
    std::vector<std::uint16_t> ids;
    for (int index = 0; index < style.numComponents(); ++index) {
        ids.push_back(style.getComponentAt(index)->id());
    }
    return ids;
}

} // namespace

TEST(KalWallStyle, GivesEachComponentAnIdentifierNoOtherCarries)
{
    KalImpWallStyle style;
    for (int count = 0; count < 3; ++count) {
        std::unique_ptr<KalWallStyleComp> added = fixedComponent(0.0, 1.0);
        ASSERT_EQ(style.addComponent(added), Hosk::eOk);
    }
    // Numbering starts at 100, and each new component takes the next number although all three
    // were made alike.
    EXPECT_EQ(idsOf(style), (std::vector<std::uint16_t>{100, 101, 102}));

    // A copy of a component of the style carries an identifier the style has: it gets the next free one.
    std::unique_ptr<KalWallStyleComp> copy = std::make_unique<KalWallStyleComp>(*style.getComponentAt(1));
    // Inserting at 0 moves the others back by one. Identifiers stay with their components and do
    // not follow the position, which is what lets overrides keep hold of a component by its
    // identifier.
    ASSERT_EQ(style.insertComponentAt(0, copy), Hosk::eOk);
    EXPECT_EQ(idsOf(style), (std::vector<std::uint16_t>{103, 100, 101, 102}));

    // One from another style keeps an identifier that no component here carries.
    KalImpWallStyle other;
    // Eight components carry 100 to 107, so the last of them, at index 7, brings an identifier
    // that is still free in the first style.
    for (int count = 0; count < 8; ++count) {
        std::unique_ptr<KalWallStyleComp> added = fixedComponent(0.0, 1.0);
        ASSERT_EQ(other.addComponent(added), Hosk::eOk);
    }
    std::unique_ptr<KalWallStyleComp> foreign = std::make_unique<KalWallStyleComp>(*other.getComponentAt(7));
    ASSERT_EQ(style.addComponent(foreign), Hosk::eOk);
    // The four components 103, 100, 101 and 102 take the indices 0 to 3, so the added one stands
    // at 4.
    EXPECT_EQ(style.getComponentAt(4)->id(), 107);

    int index = -1;
    EXPECT_TRUE(style.findComponent(std::uint16_t{101}, index));
    // The component 101 was second until the copy 103 was put in front of it.
    EXPECT_EQ(index, 2);
    EXPECT_EQ(style.getComponent(std::uint16_t{99}), nullptr);
    std::unique_ptr<KalWallStyleComp> beyond = fixedComponent(0.0, 1.0);
    // The style has five components, so 9 is no valid place. The pointer is passed by reference
    // and still holds its component after the refusal, so ownership stays with the caller.
    EXPECT_EQ(style.insertComponentAt(9, beyond), Hosk::eBadIndex);
    EXPECT_NE(beyond, nullptr);
}

TEST(KalWallStyle, FindsComponentsByNameWhateverTheCase)
{
    KalImpWallStyle style;
    for (const wchar_t* name : {L"Stud", L"Brick", L"brick"}) {
        std::unique_ptr<KalWallStyleComp> added = fixedComponent(0.0, 1.0);
        ASSERT_EQ(added->setName(name), Hosk::eOk);
        ASSERT_EQ(style.addComponent(added), Hosk::eOk);
    }
    int index = -1;
    EXPECT_TRUE(style.findComponent(L"BRICK", index));
    // Both the second and the third name match without regard to case, and the first match wins.
    EXPECT_EQ(index, 1);
    index = -1;
    EXPECT_FALSE(style.findComponent(L"Glass", index));
    EXPECT_FALSE(style.findComponent(static_cast<const wchar_t*>(nullptr), index));
    // Neither the unknown name nor the null one touches the index, so its value means something
    // only after a true result.
    EXPECT_EQ(index, -1);
    // With three components the last index is 2, so 3 is refused. The call after it goes by
    // identifier instead, and none of the components carries 150.
    EXPECT_EQ(style.setComponentTypeAt(3, KalWallStyleComp::kUntypedComponent), Hosk::eInvalidInput);
    EXPECT_EQ(style.setComponentDimCharacteristic(std::uint16_t{150}, 1), Hosk::eInvalidInput);
    ASSERT_EQ(style.setComponentDimCharacteristic(std::uint16_t{101}, 0x03), Hosk::eOk);
    EXPECT_EQ(style.getComponentAt(1)->dimCharacteristic(), 0x03);
}

TEST(KalWallStyle, FacesFollowTheSignedSpansOfTheComponents)
{
    KalImpWallStyle empty;
    EXPECT_DOUBLE_EQ(empty.width(6.0), 0.0);
    EXPECT_DOUBLE_EQ(empty.rightFaceOffset(6.0), 0.0);
    // The starting value of 7 shows that the call writes to both results even for an empty style.
    // The 0 it gives is no valid component there, so callers have to check the count first.
    int right = 7;
    int left = 7;
    empty.getOutermostComponents(right, left, 10.0, 6.0, kWall, false);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(left, 0);

    // A negative width runs to the right of its edge.
    KalImpWallStyle reversed;
    // The component starts at 2 and runs 4 to the right, down to -2. The faces are the lower and
    // the higher end of the span whatever the sign, and the width is their distance, not the
    // signed -4.
    std::unique_ptr<KalWallStyleComp> only = fixedComponent(2.0, -4.0);
    ASSERT_EQ(reversed.addComponent(only), Hosk::eOk);
    EXPECT_DOUBLE_EQ(reversed.rightFaceOffset(6.0), -2.0);
    EXPECT_DOUBLE_EQ(reversed.leftFaceOffset(6.0), 2.0);
    EXPECT_DOUBLE_EQ(reversed.width(6.0), 4.0);
    EXPECT_FALSE(reversed.hasInstanceWidth());
}

TEST(KalWallStyle, MeasuresOnlyTheComponentsOfAPriority)
{
    KalImpWallStyle style;
    addCoreAndFinishes(style);
    // A priority of its own for the core separates it from the two finishes, so that each query
    // below can pick one group.
    ASSERT_EQ(style.getComponentAt(0)->setPriority(300), Hosk::eOk);
    EXPECT_DOUBLE_EQ(style.rightFaceOffset(300, 8.0), -4.0);
    EXPECT_DOUBLE_EQ(style.leftFaceOffset(300, 8.0), 4.0);
    EXPECT_DOUBLE_EQ(style.width(300, 8.0), 8.0);
    // Both finishes keep the new component's priority 1.
    EXPECT_DOUBLE_EQ(style.width(1, 8.0), 9.0);
    // No component has priority 7, which gives a width of zero just as an empty style does.
    EXPECT_DOUBLE_EQ(style.width(7, 8.0), 0.0);
}

TEST(KalWallStyle, AtAnElevationOnlyTheComponentsThatReachItCount)
{
    KalImpWallStyle style;
    addCoreAndFinishes(style);
    // The reference leads to the elevation inside the component, so the two calls below change the
    // style itself and not a copy.
    KalWallElev& leftTop = style.getComponentAt(1)->position()->topElevation();
    ASSERT_EQ(leftTop.setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
    leftTop.setElevationOffset(48.0);
    // The top of a component does not belong to it. At 47.9 the left finish still counts, 8 + 0.5
    // + 0.5 = 9, and at 48.0 it is gone, which leaves 8.5.
    EXPECT_DOUBLE_EQ(style.widthAtElevation(8.0, kWall, 47.9), 9.0);
    EXPECT_DOUBLE_EQ(style.widthAtElevation(8.0, kWall, 48.0), 8.5);
    EXPECT_DOUBLE_EQ(style.leftFaceOffsetAtElevation(8.0, kWall, 48.0), 4.0);
    EXPECT_DOUBLE_EQ(style.rightFaceOffsetAtElevation(8.0, kWall, 48.0), -4.5);

    int right = -1;
    int left = -1;
    // With true only components that reach the elevation compete. At 60 the left finish has ended
    // at 48, so the core, index 0, is outermost on the left, while the right finish, index 2,
    // still is on its side.
    style.getOutermostComponents(right, left, 60.0, 8.0, kWall, true);
    EXPECT_EQ(right, 2);
    EXPECT_EQ(left, 0);
    // With false the elevation is not taken into account, and the left finish is outermost again.
    style.getOutermostComponents(right, left, 60.0, 8.0, kWall, false);
    EXPECT_EQ(left, 1);

    // With the core starting above the cut, the faces are the remaining finishes', not the baseline's.
    KalWallElev& coreBottom = style.getComponentAt(0)->position()->bottomElevation();
    ASSERT_EQ(coreBottom.setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
    coreBottom.setElevationOffset(30.0);
    EXPECT_DOUBLE_EQ(style.leftFaceOffsetAtElevation(8.0, kWall, 10.0), 4.5);
    EXPECT_DOUBLE_EQ(style.rightFaceOffsetAtElevation(8.0, kWall, 10.0), -4.5);
    // 130 lies above the top of this wall, so none of the components reaches it and the width is
    // zero.
    EXPECT_DOUBLE_EQ(style.widthAtElevation(8.0, kWall, 130.0), 0.0);
}

TEST(KalWallStyle, AChangeInsideAComponentIsAChangeOfTheStyleAndUndoes)
{
    KalScene scene;
    const ZyDbObjectId standard = KalDictWallStyle::getStandardWallStyle(scene.database());
    scene.edit<KalDbWallStyle>(standard, [](KalDbWallStyle& style) {
        // The change goes through the component's position and not through a setter of the style.
        // The style still has to record it, or neither its dependants nor undo would learn of it.
        style.getComponentAt(0)->position()->setWidth(10.0);
        ASSERT_FALSE(style.parameterChanges().empty());
        // The last link of the most recent change record is the one that names the style's
        // components as the parameter concerned.
        const KalParamInfo* last = style.parameterChanges().back().last();
        EXPECT_TRUE(last->is(KalDbWallStyle::desc(), KalImpWallStyle::kComponentsParam));
        // The fixed width of 10 replaced the one tied to the wall, so a wall width of 6 no longer
        // matters. Undo has to bring back that tie, which is why 6.0 comes out again afterwards.
        EXPECT_DOUBLE_EQ(style.width(6.0), 10.0);
    });
    scene.undo();
    EXPECT_DOUBLE_EQ(scene.read<KalDbWallStyle>(standard)->width(6.0), 6.0);
}

TEST(KalWallStyle, SwapsAndRemovesOnlyComponentsItHas)
{
    KalImpWallStyle style;
    addCoreAndFinishes(style);
    EXPECT_EQ(style.swapComponentsAt(0, 3), Hosk::eInvalidInput);
    EXPECT_EQ(style.swapComponentsAt(-1, 0), Hosk::eInvalidInput);
    // A swap with one good and one bad index changes nothing, so no component is lost or moved
    // halfway.
    EXPECT_EQ(idsOf(style), (std::vector<std::uint16_t>{100, 101, 102}));
    ASSERT_EQ(style.swapComponentsAt(0, 2), Hosk::eOk);
    EXPECT_EQ(idsOf(style), (std::vector<std::uint16_t>{102, 101, 100}));
    // Swapping a component with itself is allowed and has no effect, so the removal below takes
    // 101 out of 102, 101, 100.
    ASSERT_EQ(style.swapComponentsAt(1, 1), Hosk::eOk);
    // An index outside the list gives eBadIndex when removing but eInvalidInput when swapping, so
    // callers cannot test both for the same status.
    EXPECT_EQ(style.removeComponentAt(3), Hosk::eBadIndex);
    ASSERT_EQ(style.removeComponentAt(1), Hosk::eOk);
    EXPECT_EQ(idsOf(style), (std::vector<std::uint16_t>{102, 100}));
}

TEST(KalWallStyle, RefusesNegativeSizesAndNullReferences)
{
    KalImpWallStyle style;
    EXPECT_EQ(style.setDefaultBaseHeight(-5.0), Hosk::eInvalidInput);
    EXPECT_EQ(style.setDefaultWidth(-1.0), Hosk::eInvalidInput);
    EXPECT_EQ(style.setDefaultCleanupRadius(-0.5), Hosk::eInvalidInput);
    // The refused height leaves the old value in place.
    EXPECT_DOUBLE_EQ(style.defaultBaseHeight(), 96.0);
    // Offsets are signed and may be negative, unlike the height, the width and the radius above.
    EXPECT_EQ(style.setDefaultRooflineOffset(-5.0), Hosk::eOk);
    EXPECT_DOUBLE_EQ(style.defaultRooflineOffset(), -5.0);
    EXPECT_EQ(style.setDefaultWallEndcapStyle(ZyDbObjectId::kNull), Hosk::eNullObjectId);
    EXPECT_EQ(style.setShrinkwrapBodyMaterialId(ZyDbObjectId::kNull), Hosk::eNullObjectId);
    // Of the three references only the cleanup group may be null. The endcap style and the
    // shrink-wrap material always need a record to point to.
    EXPECT_EQ(style.setDefaultCleanupGroupDefId(ZyDbObjectId::kNull), Hosk::eOk);
}

TEST(KalWallStyle, AWallGivesItsOwnWidthAndHeightsToTheQueriesAtAnElevation)
{
    KalScene scene;
    const ZyDbObjectId style = scene.addWith<KalDbWallStyle>([](KalDbWallStyle& record) {
        addCoreAndFinishes(*record.wallStyleImp());
        KalWallElev& leftTop = record.getComponentAt(1)->position()->topElevation();
        ASSERT_EQ(leftTop.setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
        leftTop.setElevationOffset(48.0);
    });
    const ZyDbObjectId wall = scene.addWith<KalDbWall>([&](KalDbWall& made) {
        ASSERT_EQ(made.setStyleId(style), Hosk::eOk);
        ASSERT_EQ(made.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        // The width of 8 and the height of 120 are the same figures that the tests without a wall
        // pass by hand. The results can therefore be compared one to one, and a query that ignored
        // the wall would give itself away.
        ASSERT_EQ(made.setInstanceWidth(8.0), Hosk::eOk);
        ASSERT_EQ(made.setBaseHeight(120.0), Hosk::eOk);
    });
    const auto opened = scene.read<KalDbWall>(wall);
    const auto styled = scene.read<KalDbWallStyle>(style);
    EXPECT_DOUBLE_EQ(styled->widthAtElevation(opened.object(), 47.9), 9.0);
    EXPECT_DOUBLE_EQ(styled->widthAtElevation(opened.object(), 48.0), 8.5);
    EXPECT_DOUBLE_EQ(styled->leftFaceOffsetAtElevation(opened.object(), 48.0), 4.0);
    EXPECT_DOUBLE_EQ(styled->rightFaceOffsetAtElevation(opened.object(), 48.0), -4.5);
    // The component answers for itself by the same rule as the style: its top at 48 is already
    // outside.
    EXPECT_TRUE(styled->getComponentAt(1)->position()->existsAtHeight(47.9, opened.object()));
    EXPECT_FALSE(styled->getComponentAt(1)->position()->existsAtHeight(48.0, opened.object()));
    int right = -1;
    int left = -1;
    styled->getOutermostComponents(right, left, 60.0, opened.object(), true);
    EXPECT_EQ(right, 2);
    EXPECT_EQ(left, 0);
}

TEST(KalWallStyle, ASampleWallShowsEveryComponentsFullHeight)
{
    KalScene scene;
    const ZyDbObjectId style = scene.addWith<KalDbWallStyle>([](KalDbWallStyle& record) {
        addCoreAndFinishes(*record.wallStyleImp());
        // The left finish reaches 200 above the wall's location, the right one starts 50 below it.
        KalWallElev& leftTop = record.getComponentAt(1)->position()->topElevation();
        ASSERT_EQ(leftTop.setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
        leftTop.setElevationOffset(200.0);
        KalWallElev& rightBottom = record.getComponentAt(2)->position()->bottomElevation();
        ASSERT_EQ(rightBottom.setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
        rightBottom.setElevationOffset(-50.0);
    });
    // The caller owns the sample wall. The style is named by its id, so the sample refers to the
    // stored record and not to a copy of it.
    const std::unique_ptr<KalDbWall> sample = scene.read<KalDbWallStyle>(style)->getSample();
    ASSERT_NE(sample, nullptr);
    const double height = sample->baseHeight();
    ASSERT_GT(height, 0.0);
    EXPECT_EQ(sample->wallImp()->styleId(), style);
    EXPECT_NEAR(sample->length(), 2.0 * height, 1e-9);
    // The quarter margin above the base height grows by what the left finish reaches beyond it; below, the
    // margin reaches the right finish.
    const KalWallCutLine* roof = sample->wallImp()->roofLine();
    const KalWallCutLine* floor = sample->wallImp()->floorLine();
    ASSERT_NE(roof, nullptr);
    ASSERT_NE(floor, nullptr);
    const double margin = 0.25 * height;
    // For a height of 96 the margin is 24 and the finish at 200 goes beyond 96 + 24 = 120, so the
    // roof is raised by 24 + (200 - 96) = 128. For a height of 240 the finish would stay below 300
    // and the plain margin of 60 would do.
    const double extra = 200.0 >= margin + height ? margin + (200.0 - height) : margin;
    // Both anchors of a line carry the same offset, so roof and floor run level along the whole
    // sample.
    for (int anchor = 0; anchor < 2; ++anchor) {
        EXPECT_DOUBLE_EQ(roof->getAnchorAt(anchor)->heightOffset(), extra);
        EXPECT_EQ(roof->getAnchorAt(anchor)->heightOffsetType(), KalWallCutLineAnchor::kFromTop);
        // Downwards the lower of the two values wins. With a height of 96 these are -24 and -50,
        // so the floor goes down to -50 and just takes in the right finish, with no further margin
        // below it.
        EXPECT_DOUBLE_EQ(floor->getAnchorAt(anchor)->heightOffset(), std::min(-0.25 * height, -50.0));
        EXPECT_EQ(floor->getAnchorAt(anchor)->heightOffsetType(), KalWallCutLineAnchor::kFromBottom);
    }
    // The second anchor is measured from the end of the wall, so it stays there whatever length
    // the sample gets.
    EXPECT_EQ(roof->getAnchorAt(1)->distOffsetType(), KalWallCutLineAnchor::kFromEnd);
}

TEST(KalWallStyle, ASampleWallLiesOnTheLayerOfTheWallsKeyWhereTheDrawingHasOne)
{
    KalScene scene;
    const ZyDbObjectId style = scene.add<KalDbWallStyle>();
    // The layer is noted before the drawing has one named WALL. Comparing it at the end shows that
    // the new layer made the difference.
    const ZyDbObjectId before = scene.read<KalDbWallStyle>(style)->getSample()->layerId();

    ZyDbObjectId walls;
    {
        // The inner block closes the layer table before the sample is asked for, so that the
        // search for the layer does not meet a table still open for writing.
        ZyDbObjectPointer<ZyDbSymbolTable> layers(scene.database()->layerTableId(), ZyDb::kForWrite);
        auto layer = std::make_unique<ZyDbLayerTableRecord>();
        ASSERT_EQ(layer->setName(L"WALL"), Hosk::eOk);
        // Adding hands the record over to the table, so the plain pointer is kept beforehand in
        // order to close the record afterwards.
        ZyDbLayerTableRecord* raw = layer.get();
        ASSERT_EQ(layers->add(walls, layer), Hosk::eOk);
        ASSERT_EQ(raw->close(), Hosk::eOk);
    }
    const std::unique_ptr<KalDbWall> sample = scene.read<KalDbWallStyle>(style)->getSample();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->layerId(), walls);
    EXPECT_NE(before, walls);
}

// Each record class answers the identifier of its own name in the object form, the same on every call.
TEST(KalWallStyle, TheStyleRecordsAnswerTheClassIdentifiersOfTheirNames)
{
    const std::unique_ptr<KalDbDictRecord> records[] = {
        std::make_unique<KalDbWallStyle>(), std::make_unique<KalDbEndcapStyle>(), std::make_unique<KalDbWallModStyle>(),
        std::make_unique<KalDbCleanupGroupDef>()};
    const wchar_t* names[] = {L"KalWallStyle", L"KalEndcapStyle", L"KalWallModifierStyle", L"KalCleanupGroup"};
    std::vector<KalClassGuid> answered;
    for (std::size_t index = 0; index < std::size(records); ++index) {
        KalClassGuid expected{};
        // The expected identifier is worked out from the name alone, independently of the record.
        // The names do not always match the class: KalDbWallModStyle answers under
        // KalWallModifierStyle.
        ASSERT_EQ(Kal::getObjectClassIdFromString(Kal::constructClassID(names[index]), expected), Hosk::eOk);
        KalClassGuid first{};
        KalClassGuid again{};
        ASSERT_EQ(records[index]->subGetClassID(first), Hosk::eOk);
        // The second call fills a variable that starts out as zeros, so a record that answered
        // only once would be noticed.
        ASSERT_EQ(records[index]->subGetClassID(again), Hosk::eOk);
        EXPECT_EQ(first, expected) << names[index];
        EXPECT_EQ(again, expected) << names[index];
        answered.push_back(first);
    }
    // Sorting brings equal identifiers next to each other, so finding no equal neighbours proves
    // that the four classes answer four different ones.
    std::sort(answered.begin(), answered.end());
    EXPECT_EQ(std::adjacent_find(answered.begin(), answered.end()), answered.end());
}

TEST(KalWallStyle, ScalesItsDefaultsAlongTheAxesTheyMeasure)
{
    KalImpWallStyle style;
    ASSERT_EQ(style.setDefaultBaseHeight(100.0), Hosk::eOk);
    ASSERT_EQ(style.setDefaultWidth(10.0), Hosk::eOk);
    ASSERT_EQ(style.setDefaultCleanupRadius(2.0), Hosk::eOk);
    ASSERT_EQ(style.setDefaultRooflineOffset(-4.0), Hosk::eOk);
    ASSERT_EQ(style.setDefaultFloorlineOffset(3.0), Hosk::eOk);
    // Heights by z, the width across by y and the radius by x, whatever the signs.
    ZyGeMatrix3d transform;
    // The three factors differ, so a default scaled along the wrong axis shows up. The radius
    // takes the size of the factor and not its sign: 2.0 * 2 = 4.0, and it does not turn negative.
    transform.entry[0][0] = -2.0;
    transform.entry[1][1] = 3.0;
    transform.entry[2][2] = 0.5;
    ASSERT_EQ(style.scaleBy(KalScaleInfo(transform)), Hosk::eOk);
    EXPECT_DOUBLE_EQ(style.defaultBaseHeight(), 50.0);
    EXPECT_DOUBLE_EQ(style.defaultWidth(), 30.0);
    EXPECT_DOUBLE_EQ(style.defaultCleanupRadius(), 4.0);
    // The offset keeps its own sign under scaling: -4.0 * 0.5 = -2.0.
    EXPECT_DOUBLE_EQ(style.defaultRooflineOffset(), -2.0);
    EXPECT_DOUBLE_EQ(style.defaultFloorlineOffset(), 1.5);
}
