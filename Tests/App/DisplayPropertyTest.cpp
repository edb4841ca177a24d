// The display properties that a drawing's representation applies to an object, as the module's equipment
// hands them to display code.
#include "QuintorModule.h"

#include "KalUtilities/KalMvkEquipment.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Display/KalDbDispProps.h"
#include "Display/KalDbDispRep.h"
#include "Display/KalDispRepMgr.h"

#include "KalScene.h"

#include "ZyDbLine.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleEquipment, AnObjectWithoutOverridesGetsTheRepresentationsDefaults)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId wallId = scene.addWith<KalDbWall>([&](KalDbWall& made) {
        // The wall needs a style because the loop below passes that style as the second object.
        EXPECT_EQ(made.wallImp()->setStyleId(KalDictWallStyle::getStandardWallStyle(scene.database())), Hosk::eOk);
    });
    const ZyDbObjectId plan = KalDispRepMgr::instance().getViewId(scene.database(), KalDbDispRepWallPlan::desc());
    ASSERT_FALSE(plan.isNull());
    // The expected answer is read from the representation itself, so the test depends on no fixed
    // id.
    const ZyDbObjectId defaults = scene.read<KalDbDispRep>(plan)->defaultDisplayProps();
    ASSERT_FALSE(defaults.isNull());

    auto wall = scene.read<KalDbWall>(wallId);
    auto style = scene.read<KalDbWallStyle>(wall->styleId());
    // Runs once without a second object and once with the wall's style. Neither has been given an
    // override, so both passes must end at the same default properties.
    for (const ZyDbObject* second :
         {static_cast<const ZyDbObject*>(nullptr), static_cast<const ZyDbObject*>(style.object())}) {
        KalDbDispProps* properties =
            KalMvkEquipment::getDisplayProperty(wall.object(), KalDbDispRepWallPlan::desc(), second);
        // Fatal on null, because the next lines use the pointer.
        ASSERT_NE(properties, nullptr);
        EXPECT_EQ(properties->objectId(), defaults);
        // The properties come back open, so each pass closes them before the next one asks for the
        // same object.
        EXPECT_EQ(properties->close(), Hosk::eOk);
    }
    // A missing object or a missing class gives null, with nothing to close.
    EXPECT_EQ(KalMvkEquipment::getDisplayProperty(nullptr, KalDbDispRepWallPlan::desc(), nullptr), nullptr);
    EXPECT_EQ(KalMvkEquipment::getDisplayProperty(wall.object(), nullptr, nullptr), nullptr);
    // A class that the drawing has no representation of.
    EXPECT_EQ(KalMvkEquipment::getDisplayProperty(wall.object(), ZyDbLine::desc(), nullptr), nullptr);
}

} // namespace
