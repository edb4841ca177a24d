// The module's answers to the base library, installed while the module is loaded.
#include "KalScene.h"
#include "QuintorModule.h"

#include "KalDbVars/KalDbVarsBorvik.h"
#include "KalServices/KalMvkServicesQuintor.h"
#include "KalServices/QuintorServices.h"

#include "App/QuintorApp.h"

#include "App/KalBaseServices.h"
#include "ZyDbXrecord.h"

#include <gtest/gtest.h>

namespace {

TEST(MvkServices, TellWhichDimensionStylesTheDrawingScales)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    const KalMvkServicesArch* services = KalBaseServices::mvkServicesArch();
    ASSERT_NE(KalMvkServicesQuintor::cast(services), nullptr);
    // A registration that leaves the service alive leaves its answers installed.
    ASSERT_EQ(QuintorServices::registerService(GetQuintorApp()), Hosk::eOk);
    QuintorServices::unRegisterService(GetQuintorApp());
    EXPECT_EQ(KalBaseServices::mvkServicesArch(), services);

    KalScene scene;
    const ZyDbObjectId scaled = scene.add<ZyDbXrecord>();
    const ZyDbObjectId other = scene.add<ZyDbXrecord>();
    // Without settings no style is scaled, and asking makes none.
    EXPECT_FALSE(services->dimStyleHasBeenScaled(scaled));
    EXPECT_TRUE(KalDbVarsBorvik::find(scene.database()).isNull());
    EXPECT_FALSE(services->dimStyleHasBeenScaled(ZyDbObjectId()));

    KalDbVarsBorvik* settings = KalDbVarsBorvik::get(ZyDb::kForWrite, scene.database());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->addDimStyleToScale(scaled), Hosk::eOk);
    EXPECT_EQ(settings->close(), Hosk::eOk);
    EXPECT_TRUE(services->dimStyleHasBeenScaled(scaled));
    EXPECT_FALSE(services->dimStyleHasBeenScaled(other));
}

} // namespace
