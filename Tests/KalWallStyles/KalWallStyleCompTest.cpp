// Wall style components, their positions and instance-based values: values by operator, descriptions,
// existence at an elevation, the name and priority rules, scaling and the older stored forms.
#include "KalScene.h"

#include "App/QuintorApp.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalInstanceBasedValue.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleStrings.h"

#include "Materials/KalDbMaterialDef.h"
#include "Materials/KalDictMaterialDef.h"
#include "Objects/KalImpArray.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalScaleInfo.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbPrintSink.h"

#include <cmath>
#include <limits>

namespace {

using Op = KalInstanceBasedValue::OperatorType;

// Checks the values a wall style component is made of, from the bottom up: a value that may follow
// the wall's width, an elevation, the position that joins both, and the component that adds name,
// priority and material. Plain objects and hand-written records serve for the arithmetic and the
// older versions; a scene is used where materials, saving or auditing need a database. Expected
// wording is fetched here from the same resources the code uses, so the tests hold whatever the
// resource text says. A printing counter catches warnings.
std::wstring text(int number)
{
    return QuintorApp::sStringFromResource(number, 0).str();
}

// Counts what the text window is given while it lives.
class PrintCounter {
public:
    // The installed function captures this object's address, so the counter must stay where it is
    // for as long as it lives.
    PrintCounter()
        : m_previous(ZyDbPrintSink::replace([this](ZyDbPrintSink::Channel, const std::wstring&) { ++m_count; }))
    {
    }
    // Puts the previous sink back; otherwise later output would call into a destroyed counter.
    ~PrintCounter() { ZyDbPrintSink::replace(m_previous); }
    int count() const { return m_count; }

private:
    // Must stay declared before the sink below: members are initialised in this order, and
    // initialising the next one already installs the function that counts here.
    int m_count = 0;
    ZyDbPrintSink::Sink m_previous;
};

// A wall 120 high from its base to its top, with nothing above or below.
constexpr KalWallHeights kWall{120.0, 0.0, 120.0};

} // namespace

TEST(KalInstanceBasedValue, CombinesTheWallWidthByItsOperator)
{
    struct Case {
        const char* what;
        KalInstanceBasedValue value;
        double expected;
    };
    const double width = 6.0;
    // The members are base, operand, operator and whether the wall is followed. The base is always
    // added last: a third of 6 is 2, plus 0.5 gives 2.5. When the wall is not followed, operand
    // and operator have no effect and the base 4 is the result.
    const Case cases[] = {
        {"the wall's own width", {0.0, 0.0, Op::kAdd, true}, 6.0},
        {"minus half the wall", {0.0, -0.5, Op::kMultiply, true}, -3.0},
        {"base plus width minus operand", {1.0, 2.0, Op::kSubtract, true}, 5.0},
        {"base plus width plus operand", {1.0, 2.0, Op::kAdd, true}, 9.0},
        {"a third of the wall", {0.5, 3.0, Op::kDivide, true}, 2.5},
        {"not following the wall", {4.0, 3.0, Op::kMultiply, false}, 4.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.value.calcActualValue(width), c.expected) << c.what;
    }
}

TEST(KalInstanceBasedValue, DividingByNothingWarnsAndGivesTheBase)
{
    const KalInstanceBasedValue value(2.0, 0.0, Op::kDivide, true);
    PrintCounter printed;
    // The quotient is dropped and not made infinite, so the base of 2 remains as a usable width.
    EXPECT_DOUBLE_EQ(value.calcActualValue(6.0), 2.0);
    EXPECT_EQ(printed.count(), 1);
    EXPECT_DOUBLE_EQ(value.calcActualValue(6.0), 2.0);
    // The warning comes with every calculation, not just the first, so frequent callers print it
    // repeatedly.
    EXPECT_EQ(printed.count(), 2);

    KalInstanceBasedValue refused;
    // The cast makes a value just past the known operators; the setter refuses it and keeps the
    // old one.
    EXPECT_EQ(refused.setOperatorType(static_cast<Op>(4)), Hosk::eInvalidInput);
    EXPECT_EQ(refused.operatorType(), Op::kAdd);
}

TEST(KalInstanceBasedValue, DescribesItselfInTheWallsTerms)
{
    struct Case {
        KalInstanceBasedValue value;
        std::wstring expected;
    };
    // Parts that add nothing are left out: an operand of 0 when adding or subtracting, and a base
    // of 0 before a bracket. Multiplying by 0 removes the wall altogether, so just the base is
    // written, even when it is 0.
    const Case cases[] = {
        {{2.5, 0.0, Op::kAdd, false}, L"2.5"},
        {{0.0, 0.0, Op::kAdd, true}, text(kWallWidthOnly)},
        {{2.0, 0.0, Op::kSubtract, true}, L"2" + text(kBasePlusWallWidth)},
        {{0.0, 0.0, Op::kMultiply, true}, L"0"},
        {{0.0, 0.5, Op::kMultiply, true}, L"(wall width * 0.5)"},
        {{2.0, 3.0, Op::kDivide, true}, L"2 + (wall width / 3)"},
    };
    for (const Case& c : cases) {
        std::wstring description;
        c.value.getDescription(description);
        EXPECT_EQ(description, c.expected);
    }
}

TEST(KalInstanceBasedValue, NormalizingFoldsOnlyAddedOperands)
{
    KalInstanceBasedValue added(2.0, 3.0, Op::kAdd, true);
    // 2 + width + 3 equals 5 + width, so the operand moves into the base and becomes 0.
    EXPECT_TRUE(added.normalize());
    EXPECT_DOUBLE_EQ(added.baseValue(), 5.0);
    EXPECT_DOUBLE_EQ(added.operand(), 0.0);
    // With the operand already 0 there is nothing left to fold, which is reported as false.
    EXPECT_FALSE(added.normalize());

    KalInstanceBasedValue subtracted(2.0, 3.0, Op::kSubtract, true);
    EXPECT_TRUE(subtracted.normalize());
    // A subtracted operand is folded with its sign: 2 - 3 = -1.
    EXPECT_DOUBLE_EQ(subtracted.baseValue(), -1.0);

    KalInstanceBasedValue multiplied(2.0, 3.0, Op::kMultiply, true);
    // A factor cannot be moved into the base without knowing the width, so the value stays as it
    // was; the result is true all the same and does not mean that something changed.
    EXPECT_TRUE(multiplied.normalize());
    EXPECT_TRUE(multiplied == KalInstanceBasedValue(2.0, 3.0, Op::kMultiply, true));

    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const KalInstanceBasedValue undefined(notANumber, 0.0, Op::kAdd, false);
    // Not-a-number differs from everything, itself included, and the comparison of values keeps to
    // that.
    EXPECT_FALSE(undefined == undefined);
}

TEST(KalWallStyleCompPos, ACutAtTheBottomMeetsAComponentAndOneAtTheTopDoesNot)
{
    KalWallStyleCompPos position;
    ASSERT_EQ(position.bottomElevation().setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
    position.bottomElevation().setElevationOffset(30.0);
    ASSERT_EQ(position.topElevation().setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
    position.topElevation().setElevationOffset(60.0);
    // The range includes its bottom and excludes its top, so of two components stacked at 60 only
    // the upper one is met by a cut at 60.
    EXPECT_FALSE(position.existsAtHeight(29.9, kWall));
    EXPECT_TRUE(position.existsAtHeight(30.0, kWall));
    EXPECT_TRUE(position.existsAtHeight(59.9, kWall));
    EXPECT_FALSE(position.existsAtHeight(60.0, kWall));

    // The standard range runs from the wall's bottom to its top.
    const KalWallStyleCompPos whole;
    EXPECT_TRUE(whole.existsAtHeight(0.0, kWall));
    // A cut exactly at the wall's top, 120, therefore meets nothing.
    EXPECT_FALSE(whole.existsAtHeight(120.0, kWall));
}

TEST(KalWallStyleComp, RefusesNamesAndPrioritiesThatCannotBeStored)
{
    KalWallStyleComp component;
    EXPECT_EQ(component.name(), text(kUnnamedComponent).c_str());
    EXPECT_EQ(component.setName(nullptr), Hosk::eInvalidInput);
    // 255 characters is the longest name taken. The next line tries one more, which is refused
    // whole and not shortened, so the earlier name remains.
    EXPECT_EQ(component.setName(std::wstring(255, L'a').c_str()), Hosk::eOk);
    EXPECT_EQ(component.setName(std::wstring(256, L'b').c_str()), Hosk::eTextTooLong);
    EXPECT_EQ(component.name().GetLength(), 255);

    EXPECT_EQ(component.setPriority(-1), Hosk::eInvalidInput);
    // 40000 lies above the highest priority of 32767. Both refusals leave the initial priority of
    // 1.
    EXPECT_EQ(component.setPriority(40000), Hosk::eInvalidInput);
    EXPECT_EQ(component.priority(), 1);
    EXPECT_EQ(component.setMaterialId(ZyDbObjectId::kNull), Hosk::eInvalidInput);
}

TEST(KalWallStyleComp, TheHighestPrioritySurvivesSaving)
{
    KalScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbWallStyle>([](KalDbWallStyle& style) {
        auto component = std::make_unique<KalWallStyleComp>();
        EXPECT_EQ(component->setPriority(KalWallStyleComp::kMaxPriority), Hosk::eOk);
        EXPECT_EQ(style.addComponent(component), Hosk::eOk);
    });
    scene.saveAndReopen();
    // This is the largest signed 16-bit number, the size in which a priority is stored, so any
    // higher one could not be read back.
    EXPECT_EQ(scene.read<KalDbWallStyle>(id)->getComponentAt(0)->priority(), 32767);
}

TEST(KalWallStyleComp, ScalesItsPositionAcrossAndUpTheWall)
{
    KalWallStyleComp component;
    component.position()->setEdgeOffset(1.0);
    // Adding is chosen because its operand is a length and has to be scaled with the base.
    component.position()->setWidth(KalInstanceBasedValue(0.5, 2.0, Op::kAdd, true));
    component.position()->topElevation().setElevationOffset(-10.0);
    const std::optional<KalScaleInfo> conversion = KalScaleInfo::fromUnits(KalUnit::kInches, KalUnit::kMillimeters);
    ASSERT_TRUE(conversion.has_value());
    ASSERT_EQ(component.scaleBy(*conversion), Hosk::eOk);
    EXPECT_DOUBLE_EQ(component.position()->edgeOffset(0.0), 25.4);
    // Base and added operand are lengths; the wall's width comes from the wall.
    EXPECT_DOUBLE_EQ(component.position()->width(100.0), 12.7 + 100.0 + 50.8);
    EXPECT_DOUBLE_EQ(component.position()->topElevation().elevationOffset(), -254.0);
}

TEST(KalWallStyleComp, OlderComponentsTakeTheirIdentifierFromTheArrayThatReadsThem)
{
    // A version-30 component: its version, name, priority and position, and nothing after.
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    // The order must match what pmfInFields expects of this version.
    filer.writeInt16(30);
    filer.writeString(std::wstring(L"Brick"));
    filer.writeInt16(4);
    const KalWallStyleCompPos position;
    ASSERT_EQ(Kal::writeObject(&filer, &position), Hosk::eOk);
    filer.rewind();

    KalImpArray array;
    // Two components are put in first so that the identifier given to the old one depends on what
    // the array already holds.
    for (int existing = 0; existing < 2; ++existing) {
        std::unique_ptr<KalImpObj> component = std::make_unique<KalWallStyleComp>();
        ASSERT_EQ(array.append(component), Hosk::eOk);
    }
    KalWallStyleComp old;
    // The parent has to be set before reading, because that is where the reader gets the
    // identifier the record lacks.
    old.setParent(&array);
    ASSERT_EQ(old.pmfInFields(&filer), Hosk::eOk);
    // The next identifier after the two components in the array.
    EXPECT_EQ(old.id(), 102);
    EXPECT_EQ(old.name(), L"Brick");
    EXPECT_EQ(old.priority(), 4);
    // Items that came with later versions take their defaults.
    EXPECT_EQ(old.componentType(), KalWallStyleComp::kUntypedComponent);
    EXPECT_EQ(old.dimCharacteristic(), 0);
}

TEST(KalWallStyleComp, InADrawingAComponentIsOfTheStandardMaterialUnlessItNamesOne)
{
    KalScene scene;
    const ZyDbObjectId standard = KalDictMaterialDef::getStandardMaterialDef(scene.database());
    const ZyDbObjectId brick = scene.add<KalDbMaterialDef>();
    const ZyDbObjectId styleId = scene.add<KalDbWallStyle>();
    // A component of a version before materials, read into a style of the drawing.
    ZyDbPmfFiler filer(ZyDb::kFileFiler, scene.database());
    filer.writeInt16(30);
    filer.writeString(std::wstring(L"Brick"));
    filer.writeInt16(4);
    const KalWallStyleCompPos position;
    ASSERT_EQ(Kal::writeObject(&filer, &position), Hosk::eOk);
    filer.rewind();
    auto style = scene.read<KalDbWallStyle>(styleId);
    KalWallStyleComp old;
    // The cast picks the base class through which a database object acts as a parent.
    old.setParent(static_cast<KalDbServices*>(style.object()));
    ASSERT_EQ(old.pmfInFields(&filer), Hosk::eOk);
    EXPECT_EQ(old.materialId(), standard);

    KalWallStyleComp fresh;
    // A component without a material is given the standard one by this call, while one that
    // already names a material, as below, keeps it.
    ASSERT_EQ(fresh.subSetDatabaseDefaults(scene.database()), Hosk::eOk);
    EXPECT_EQ(fresh.materialId(), standard);
    KalWallStyleComp named;
    ASSERT_EQ(named.setMaterialId(brick), Hosk::eOk);
    ASSERT_EQ(named.subSetDatabaseDefaults(scene.database()), Hosk::eOk);
    EXPECT_EQ(named.materialId(), brick);
}

TEST(KalWallStyleComp, AuditGivesAComponentWhoseMaterialIsGoneTheStandardOne)
{
    KalScene scene;
    const ZyDbObjectId brick = scene.add<KalDbMaterialDef>();
    const ZyDbObjectId styleId = KalDictWallStyle::getStandardWallStyle(scene.database());
    // The standard style's component is pointed at a material that is then erased, which leaves an
    // id to an object that is gone.
    scene.edit<KalDbWallStyle>(
        styleId, [&](KalDbWallStyle& style) { EXPECT_EQ(style.getComponentAt(0)->setMaterialId(brick), Hosk::eOk); });
    scene.edit<KalDbMaterialDef>(brick, [](KalDbMaterialDef& material) { EXPECT_EQ(material.erase(), Hosk::eOk); });
    // False means report only: the audit returns the error and counts it, but the component keeps
    // the erased material's id.
    ZyDbAuditInfo check(false);
    scene.edit<KalDbWallStyle>(styleId,
                               [&](KalDbWallStyle& style) { EXPECT_EQ(style.audit(&check), Hosk::eWasErased); });
    EXPECT_EQ(check.numErrors(), 1);
    EXPECT_EQ(scene.read<KalDbWallStyle>(styleId)->getComponentAt(0)->materialId(), brick);

    // With true the same audit repairs the component and counts one fix. The returned status is
    // dropped on purpose, as the checks below look at the outcome.
    ZyDbAuditInfo fix(true);
    scene.edit<KalDbWallStyle>(styleId, [&](KalDbWallStyle& style) { static_cast<void>(style.audit(&fix)); });
    EXPECT_EQ(fix.numFixes(), 1);
    EXPECT_EQ(scene.read<KalDbWallStyle>(styleId)->getComponentAt(0)->materialId(),
              KalDictMaterialDef::getStandardMaterialDef(scene.database()));
}

TEST(KalWallElev, GivesAHeightWithinTheWallFromWhatItIsMeasuredFrom)
{
    // A wall whose base height is 100, whose floor line dips to -10 and whose roof line rises to 120.
    const KalWallHeights wall{100.0, -10.0, 120.0};
    struct Case {
        KalWallElev::ElevationType type;
        double offset;
        double expected;
    };
    // The offset is added to its reference and the sum held between -10 and 120: 10 above the top
    // would be 130 and becomes 120, while 4 above the bottom is -6. An unknown type gives 0 and
    // ignores the offset.
    const Case cases[] = {
        {KalWallElev::kAbsolute, 30.0, 30.0},
        {KalWallElev::kAbsolute, 500.0, 120.0},
        {KalWallElev::kFromBaseHeight, -5.0, 95.0},
        {KalWallElev::kFromTop, 10.0, 120.0},
        {KalWallElev::kFromTop, -10.0, 110.0},
        {KalWallElev::kFromBottom, 4.0, -6.0},
        {static_cast<KalWallElev::ElevationType>(9), 50.0, 0.0},
    };
    for (const Case& c : cases) {
        const KalWallElev elevation(c.type, c.offset);
        EXPECT_DOUBLE_EQ(elevation.actualHeight(wall), c.expected) << c.type << " " << c.offset;
    }

    KalWallElev elevation;
    EXPECT_EQ(elevation.setElevationType(static_cast<KalWallElev::ElevationType>(4)), Hosk::eInvalidInput);
    // The refused type leaves the elevation measured from the bottom, which the description below
    // also relies on.
    EXPECT_EQ(elevation.elevationType(), KalWallElev::kFromBottom);
    elevation.setElevationOffset(12.5);
    std::wstring description;
    elevation.getDescription(description);
    EXPECT_EQ(description, L"12.5 from " + text(kElevationFromBottom));
}
