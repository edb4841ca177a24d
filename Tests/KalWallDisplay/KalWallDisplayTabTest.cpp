// The module's reactor for the editing of display properties, on walls: component names go between the
// drawing's generic names and those the wall's style gives, boundaries first, and a hatch finds its outline.
#include "KalWallDisplayScene.h"

#include "KalDisplayTab/KalDbDisplayTabReactorQuintor.h"
#include "KalWallDisplay/KalDbDispPropsWallModel.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallModel.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "Display/KalDbDisplayTabNotification.h"

#include "KalRmCString.h"
#include "ZyDbLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A wall whose style has the components "Brick" and "Block".
struct DisplayTabScene : KalWallDisplayScene {
    DisplayTabScene()
    {
        const ZyDbObjectId style = addWith<KalDbWallStyle>([](KalDbWallStyle& made) {
            // Whatever components a new style comes with are removed first, so that "Brick" and
            // "Block" take the indexes 0 and 1. Display names count from 1: component 1 is Brick
            // and component 2 is Block.
            while (made.numComponents() > 0)
                ASSERT_EQ(made.removeComponentAt(0), Hosk::eOk);
            // An ASSERT that fails in here returns from the lambda only; the constructor goes on
            // and still makes the wall, so later failures may just follow from this one.
            for (const wchar_t* name : {L"Brick", L"Block"}) {
                auto component = std::make_unique<KalWallStyleComp>();
                ASSERT_EQ(component->setName(name), Hosk::eOk);
                ASSERT_EQ(made.addComponent(component), Hosk::eOk);
            }
        });
        // The style has to be in the drawing by now: a null id would make wall() fall back to the
        // standard style.
        wallId = wall({0, 0, 0}, {100, 0, 0}, style);
    }
    ZyDbObjectId defaults(const ZyRxClass* representationClass) const
    {
        return read<KalDbDispRep>(representation(representationClass))->defaultDisplayProps();
    }
    // The name after a conversion, and whether the reactor handled the entity.
    std::pair<bool, std::wstring> converted(const ZyDbEntity* entity, ZyDbObjectId properties, const wchar_t* name,
                                            bool toOverride) const
    {
        const KalDbDisplayTabNotificationManager& manager = KalDbDisplayTabNotificationManager::instance();
        // The manager rewrites this string in place, so a name it leaves alone comes back just as
        // it was given. That is why the cases can check for "unchanged" by expecting the input
        // itself.
        KalRmCString text(name);
        const bool handled = toOverride ? manager.convertDisplayComponentNameFromDrawingDefaultToOverride(
                                              entity, ZyDbObjectId::kNull, properties, text)
                                        : manager.convertDisplayComponentNameFromOverrideToDrawingDefault(
                                              entity, ZyDbObjectId::kNull, properties, text);
        return {handled, text.str()};
    }
    ZyDbObjectId wallId;
};

constexpr bool kToOverride = true;
constexpr bool kToDefault = false;

TEST(KalWallDisplayTab, NamesGoBetweenTheDrawingsFormAndTheStylesBoundariesFirst)
{
    // The scene comes first: its KalModuleLoaded base loads the module, and the reactor is looked
    // up only after that.
    DisplayTabScene scene;
    ASSERT_NE(KalDbDisplayTabReactorQuintor::registered(), nullptr);
    const auto wall = scene.read<KalDbWall>(scene.wallId);
    const ZyDbObjectId plan = scene.defaults(KalDbDispRepWallPlan::desc());
    const ZyDbObjectId model = scene.defaults(KalDbDispRepWallModel::desc());
    using Result = std::pair<bool, std::wstring>;
    struct Case {
        ZyDbObjectId properties;
        const wchar_t* name;
        bool toOverride;
        Result expected;
    };
    // Each expected result holds the handled flag and the name. "Boundary of Component 2" turns
    // into "Boundary 2 (Block)" because Block is the second component; the lower-case row shows
    // that case does not matter on the way in and that the drawing's own spelling comes out.
    const Case cases[] = {
        {plan, L"Boundary of Component 2", kToOverride, {true, L"Boundary 2 (Block)"}},
        {plan, L"boundary 2 (block)", kToDefault, {true, L"Boundary of Component 2"}},
        {plan, L"Hatch of Component 1", kToOverride, {true, L"Hatch 1 (Brick)"}},
        {plan, L"Hatch 1 (Brick)", kToDefault, {true, L"Hatch of Component 1"}},
        // A name of no component, or of a component the style lacks, stays as it is.
        {plan, L"Boundary of Component 3", kToOverride, {true, L"Boundary of Component 3"}},
        // Model properties have no hatches.
        {model, L"Boundary of Component 1", kToOverride, {true, L"Boundary 1 (Brick)"}},
        {model, L"Hatch of Component 1", kToOverride, {true, L"Hatch of Component 1"}},
        // Without display properties nothing changes, but the wall is handled.
        {ZyDbObjectId::kNull, L"Boundary of Component 1", kToOverride, {true, L"Boundary of Component 1"}},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(scene.converted(wall.object(), testCase.properties, testCase.name, testCase.toOverride),
                  testCase.expected)
            << std::string(testCase.name, testCase.name + std::wcslen(testCase.name));

    // Nothing but walls is handled.
    const ZyDbLine line(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
    // The plan properties are the ones that work for the wall, so it is the line itself that is
    // refused, and its name has to come back untouched along with the false.
    EXPECT_EQ(scene.converted(&line, plan, L"Boundary of Component 1", kToOverride),
              (Result{false, L"Boundary of Component 1"}));
}

TEST(KalWallDisplayTab, AHatchFindsTheBoundaryOfItsComponentInPlanOnly)
{
    DisplayTabScene scene;
    const auto wall = scene.read<KalDbWall>(scene.wallId);
    const ZyDbObjectId planRep = scene.representation(KalDbDispRepWallPlan::desc());
    const ZyDbObjectId planProps = scene.defaults(KalDbDispRepWallPlan::desc());
    // Pairs the answer with the name found; a refusal must also leave nothing in the string.
    const auto outline = [&](ZyDbObjectId representation, ZyDbObjectId properties, const wchar_t* hatch) {
        KalRmCString found;
        const bool answered = KalDbDisplayTabNotificationManager::instance().getOutlineDispCompForHatchComp(
            wall.object(), representation, properties, KalRmCString(hatch), found);
        return std::make_pair(answered, found.str());
    };
    using Result = std::pair<bool, std::wstring>;
    // The boundary is named in the form the hatch was asked in: drawing form for drawing form,
    // style form for style form, the latter with the style's own capitals even when asked in lower
    // case.
    EXPECT_EQ(outline(planRep, planProps, L"Hatch of Component 1"), (Result{true, L"Boundary of Component 1"}));
    EXPECT_EQ(outline(planRep, planProps, L"hatch 2 (block)"), (Result{true, L"Boundary 2 (Block)"}));
    // The style has two components, so a third hatch has no outline. Unlike the name conversion,
    // which reports true and keeps the name, this query answers false.
    EXPECT_EQ(outline(planRep, planProps, L"Hatch of Component 3"), (Result{false, L""}));
    // The model representation and its properties have no hatches.
    EXPECT_EQ(outline(scene.representation(KalDbDispRepWallModel::desc()), planProps, L"Hatch of Component 1"),
              (Result{false, L""}));
    // The call before pairs the model representation with plan properties, this one the plan
    // representation with model properties: either one alone is enough for a refusal.
    EXPECT_EQ(outline(planRep, scene.defaults(KalDbDispRepWallModel::desc()), L"Hatch of Component 1"),
              (Result{false, L""}));
}

} // namespace
