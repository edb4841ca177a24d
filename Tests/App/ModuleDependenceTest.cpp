// Other modules calling into this one by method name, through the service that start-up leaves with the base
// library's module-dependence manager.
#include "QuintorModule.h"

#include "App/QuintorApp.h"
#include "KalServices/KalQuintorDependence.h"
#include "KalUtilities/KalArch.h"

#include "App/KalBaseServices.h"
#include "App/KalModuleDependenceMgr.h"

#include "KalScene.h"
#include "KalSceneRecords.h"

#include <gtest/gtest.h>

namespace {

// Calls the module by method name: arguments are queued one at a time, and invokeMethod tells
// whether the call was carried out. The queue outlives a call, so what a refused call leaves
// behind counts towards the next one. A wrong count or an unknown name leaves the arguments
// queued, while a right count with wrong types or a null id uses them up without effect.
KalModuleDependenceService* quintorDependence()
{
    return KalBaseServices::moduleDependenceMgr()->moduleDependence(QuintorApp::kAppName);
}

TEST(ModuleDependence, SwitchesWallCleanupAcrossAReferenceByName)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalModuleDependenceService* dependence = quintorDependence();
    ASSERT_NE(dependence, nullptr);
    KalScene scene;
    ZyDbObjectId reference = KalSceneRecords::addBlockReference(scene.database());

    // The method expects a pointer to the id first and the switch second.
    dependence->addArgument(&reference);
    dependence->addArgument(false);
    EXPECT_TRUE(dependence->invokeMethod(L"setXrefWallCleanupEnable"));
    EXPECT_TRUE(dependence->arguments().empty());
    EXPECT_FALSE(KalArch::getXrefWallCleanupEnable(reference));

    // Too few arguments stay in the list; arguments of other types are taken and change nothing.
    dependence->addArgument(&reference);
    EXPECT_FALSE(dependence->invokeMethod(L"setXrefWallCleanupEnable"));
    EXPECT_EQ(dependence->arguments().size(), 1U);
    // Joins the reference still queued, so the count is right but an integer stands where a bool
    // is needed.
    dependence->addArgument(1);
    EXPECT_FALSE(dependence->invokeMethod(L"setXrefWallCleanupEnable"));
    EXPECT_TRUE(dependence->arguments().empty());
    dependence->addArgument(static_cast<ZyDbObjectId*>(nullptr));
    dependence->addArgument(true);
    EXPECT_FALSE(dependence->invokeMethod(L"setXrefWallCleanupEnable"));
    // Still off from the first call, although the refused one had asked for on.
    EXPECT_FALSE(KalArch::getXrefWallCleanupEnable(reference));

    // Names are compared exactly, and an unknown one leaves the arguments alone.
    dependence->addArgument(&reference);
    dependence->addArgument(true);
    EXPECT_FALSE(dependence->invokeMethod(L"SetXrefWallCleanupEnable"));
    EXPECT_EQ(dependence->arguments().size(), 2U);
    // No argument is added here: the two left by the misspelt name serve this call.
    EXPECT_TRUE(dependence->invokeMethod(L"setXrefWallCleanupEnable"));
    EXPECT_TRUE(KalArch::getXrefWallCleanupEnable(reference));
}

// Both notices follow the same rule, exactly one argument and that a drawing, so one loop covers
// them.
TEST(ModuleDependence, AcceptsTheDelayedAppendNoticesForADrawing)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalModuleDependenceService* dependence = quintorDependence();
    ASSERT_NE(dependence, nullptr);
    KalScene scene;
    for (const wchar_t* method : {KalQuintorDependence::kBeginDelayedObjectAppendedNotify,
                                  KalQuintorDependence::kEndDelayedObjectAppendedNotify}) {
        dependence->addArgument(scene.database());
        EXPECT_TRUE(dependence->invokeMethod(method));
        EXPECT_TRUE(dependence->arguments().empty());
        // The call before used up the drawing, so this one has no argument and fails.
        EXPECT_FALSE(dependence->invokeMethod(method));
        dependence->addArgument(scene.database());
        dependence->addArgument(scene.database());
        EXPECT_FALSE(dependence->invokeMethod(method));
        EXPECT_EQ(dependence->arguments().size(), 2U);
        // Two arguments are too many and stay queued, so they are cleared by hand before the next
        // case.
        dependence->clearArguments();
        dependence->addArgument(std::wstring(L"drawing"));
        EXPECT_FALSE(dependence->invokeMethod(method));
        EXPECT_TRUE(dependence->arguments().empty());
    }
}

} // namespace
