// Which display components of the wall displays apply to a wall, and which style component a display
// component takes its material from.
#include "../App/QuintorModule.h"
#include "KalScene.h"

#include "App/QuintorApp.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallDisplay/KalDbDispPropsWall.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallModel.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Display/KalDbDispProps.h"
#include "Display/KalDbDispRep.h"
#include "Display/KalDispRepMgr.h"

#include "ZyDbOpen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The module is loaded before the drawing is made, so that the drawing gets the wall representations.
struct ModuleLoaded {
    ModuleLoaded() { EXPECT_EQ(QuintorModule::loaded(), Hosk::eOk); }
};

struct ComponentsScene : ModuleLoaded, KalScene {
    // A wall of a style of the named components, each 1 wide.
    ZyDbObjectId wallOf(const std::vector<std::wstring>& names)
    {
        const ZyDbObjectId style = addWith<KalDbWallStyle>([&](KalDbWallStyle& made) {
            while (made.numComponents() > 0) {
                ASSERT_EQ(made.removeComponentAt(0), Hosk::eOk);
            }
            double offset = 0.0;
            for (const std::wstring& name : names) {
                auto component = std::make_unique<KalWallStyleComp>();
                ASSERT_EQ(component->setName(name.c_str()), Hosk::eOk);
                component->position()->setEdgeOffset(offset);
                component->position()->setWidth(1.0);
                offset += 1.0;
                ASSERT_EQ(made.addComponent(component), Hosk::eOk);
            }
        });
        return addWith<KalDbWall>([&](KalDbWall& made) {
            EXPECT_EQ(made.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(made.setStyleId(style), Hosk::eOk);
        });
    }
    ZyDbObjectId representation(const ZyRxClass* cls) const
    {
        return KalDispRepMgr::instance().getViewId(database(), cls);
    }
    ZyDbObjectId defaultsOf(ZyDbObjectId representationId) const
    {
        return read<KalDbDispRep>(representationId)->defaultDisplayProps();
    }
};

std::vector<std::wstring> applicableNames(ComponentsScene& scene, ZyDbObjectId wallId, ZyDbObjectId representation)
{
    const auto properties = scene.read<KalDbDispProps>(scene.defaultsOf(representation));
    std::vector<const KalImpObj*> components;
    std::vector<std::wstring> names;
    scene.read<KalDbWall>(wallId)->wallImp()->getApplicableDisplayComponents(representation, properties.object(),
                                                                             components, names);
    EXPECT_EQ(components.size(), names.size());
    return names;
}

} // namespace

// The default plan properties list 4 fixed components, 20 boundaries and 20 hatches: a wall of 3 components
// takes the fixed ones, its 3 boundaries and its 3 hatches, one of 25 the first 20 of each.
TEST(KalWallDisplayComponents, TheDefaultPlanPropertiesApplyWithTheWallsOwnComponents)
{
    ComponentsScene scene;
    const ZyDbObjectId plan = scene.representation(KalDbDispRepWallPlan::desc());
    const ZyDbObjectId three = scene.wallOf({L"Brick", L"Block", L"Plaster"});
    const std::vector<std::wstring> names = applicableNames(scene, three, plan);
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[0], KalDbDispPropsWallPlan::belowCutPlaneDispCompName());
    EXPECT_EQ(names[3], KalDbDispPropsWallPlan::shrinkwrapHatchDispCompName());
    EXPECT_EQ(names[4], KalDbDispPropsWall::boundaryDisplayComponentNameAt(nullptr, 0));
    EXPECT_EQ(names[6], KalDbDispPropsWall::boundaryDisplayComponentNameAt(nullptr, 2));
    EXPECT_EQ(names[7], KalDbDispPropsWallPlan::hatchDisplayComponentNameAt(nullptr, 0));
    EXPECT_EQ(names[9], KalDbDispPropsWallPlan::hatchDisplayComponentNameAt(nullptr, 2));

    const ZyDbObjectId many = scene.wallOf(std::vector<std::wstring>(25, L"Layer"));
    EXPECT_EQ(applicableNames(scene, many, plan).size(), 44u);
    // The model properties: the shrink-wrap body and the boundaries of the wall's components.
    EXPECT_EQ(applicableNames(scene, three, scene.representation(KalDbDispRepWallModel::desc())).size(), 4u);
}

// A display component's material component: the shrink-wrap components stand for the wall as a whole, the
// boundaries and hatches for their style component, the warning for none.
TEST(KalWallDisplayComponents, ADisplayComponentTakesTheMaterialOfItsStyleComponent)
{
    ComponentsScene scene;
    const ZyDbObjectId plan = scene.representation(KalDbDispRepWallPlan::desc());
    const ZyDbObjectId defaults = scene.defaultsOf(plan);
    // The first component has no name, which must not make it answer for every display component.
    const ZyDbObjectId id = scene.wallOf({L"", L"Block", L"Plaster"});
    const auto wall = scene.read<KalDbWall>(id);
    const auto style = scene.read<KalDbWallStyle>(wall->styleId());
    const KalImpWall& implementation = *wall->wallImp();

    std::wstring name;
    EXPECT_EQ(implementation.getObjectMaterialComponentNameForDisplayComp(
                  plan, defaults, KalDbDispPropsWallPlan::shrinkwrapHatchDispCompName(), name),
              Hosk::eOk);
    EXPECT_EQ(name, QuintorApp::sStringFromResource(15369, 0).str());
    EXPECT_EQ(implementation.getObjectMaterialComponentNameForDisplayComp(
                  plan, defaults, KalDbDispPropsWall::defectWarningDisplayCompName(), name),
              Hosk::eNotApplicable);
    EXPECT_EQ(implementation.getObjectMaterialComponentNameForDisplayComp(
                  plan, defaults, KalDbDispPropsWallPlan::hatchDisplayComponentNameAt(nullptr, 2), name),
              Hosk::eOk);
    EXPECT_EQ(name, L"Plaster");

    std::uint16_t componentId = 0;
    EXPECT_EQ(implementation.getObjectMaterialComponentIdForDisplayComp(
                  plan, defaults, KalDbDispPropsWall::boundaryDisplayComponentNameAt(nullptr, 1), componentId),
              Hosk::eOk);
    EXPECT_EQ(componentId, style->getComponentAt(1)->id());
    EXPECT_EQ(implementation.getObjectMaterialComponentIdForDisplayComp(
                  plan, defaults, KalDbDispPropsWallPlan::aboveCutPlaneDispCompName(), componentId),
              Hosk::eNotApplicable);
    // No component is named after the shrink wrap, and the unnamed one does not stand in for it.
    EXPECT_EQ(implementation.getObjectMaterialComponentIdForDisplayComp(
                  plan, defaults, KalDbDispPropsWallPlan::shrinkwrapDispCompName(), componentId),
              Hosk::eNotApplicable);
    EXPECT_EQ(
        implementation.getObjectMaterialComponentIdForDisplayComp(plan, defaults, L"No such component", componentId),
        Hosk::eNotApplicable);
}
