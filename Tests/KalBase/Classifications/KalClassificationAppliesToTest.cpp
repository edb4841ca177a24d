// The classes that classifications apply to: registered once, counted with their subclasses, taken back.
#include "Classifications/KalClassificationAppliesToManager.h"

#include "ZyDbArc.h"
#include "ZyDbCurve.h"
#include "ZyDbEntity.h"
#include "ZyDbLine.h"

#include <gtest/gtest.h>

TEST(KalClassificationAppliesToManager, AppliesToRegisteredClassesAndTheirSubclassesUntilTakenBack)
{
    KalClassificationAppliesToManager* manager = KalClassificationAppliesToManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->registerClass(ZyDbCurve::desc()));
    EXPECT_FALSE(manager->registerClass(ZyDbCurve::desc()));
    EXPECT_FALSE(manager->registerClass(nullptr));
    // The arc class was never registered itself and counts through its base class, the curve. The
    // rule runs downwards only: the entity class, a base of the curve, stays out.
    EXPECT_TRUE(manager->appliesTo(ZyDbArc::desc()));
    EXPECT_TRUE(manager->appliesTo(ZyDbCurve::desc()));
    EXPECT_FALSE(manager->appliesTo(ZyDbEntity::desc()));
    EXPECT_FALSE(manager->appliesTo(nullptr));
    // Also leaves the shared manager without this class for whatever runs next. One removal is
    // enough because the refused second registration added nothing.
    EXPECT_TRUE(manager->unregisterClass(ZyDbCurve::desc()));
    EXPECT_FALSE(manager->unregisterClass(ZyDbCurve::desc()));
    EXPECT_FALSE(manager->appliesTo(ZyDbLine::desc()));
}
