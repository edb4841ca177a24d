// Listeners to parameter changes: the classes they watch, counted with their subclasses unless kept out, the
// parameters they care for, and the manager that keeps them while they are registered.
#include "Notifications/KalListener.h"
#include "App/KalBaseServices.h"
#include "Notifications/KalParamChangeListenerMgr.h"

#include "ZyDbArc.h"
#include "ZyDbCurve.h"
#include "ZyDbEntity.h"
#include "ZyDbLine.h"
#include "ZyDbObject.h"

#include <gtest/gtest.h>

#include <vector>

// A listed class covers its subclasses, and a kept-out class is exempt from that even though its
// base is listed.
TEST(KalListener, WatchesSubclassesOfItsClassesExceptThoseKeptOut)
{
    KalListener listener;
    EXPECT_TRUE(listener.addClassToNotify(ZyDbCurve::desc()));
    // Both a repeated class and a null class are refused with false and leave the list alone, so
    // it holds ZyDbCurve once when it is read back below.
    EXPECT_FALSE(listener.addClassToNotify(ZyDbCurve::desc()));
    EXPECT_FALSE(listener.addClassToNotify(nullptr));
    EXPECT_TRUE(listener.addClassNotToNotify(ZyDbArc::desc()));
    EXPECT_EQ(listener.classesToNotify(), std::vector<const ZyRxClass*>{ZyDbCurve::desc()});

    struct Case {
        const ZyRxClass* cls;
        bool notified;
    };
    // The match runs from a class up to its bases. ZyDbLine passes through ZyDbCurve, ZyDbArc
    // would too but is kept out, and ZyDbEntity, a base of the curve, is not covered.
    const Case cases[] = {{ZyDbCurve::desc(), true},
                          {ZyDbLine::desc(), true},
                          {ZyDbArc::desc(), false},
                          {ZyDbEntity::desc(), false},
                          {nullptr, false}};
    for (const Case& entry : cases) {
        // The name is read only from a class that exists, since the last case has none.
        EXPECT_EQ(listener.isClassToNotify(entry.cls), entry.notified)
            << (entry.cls != nullptr ? entry.cls->name() : L"null");
    }
    EXPECT_TRUE(listener.removeClassToNotify(ZyDbCurve::desc()));
    EXPECT_FALSE(listener.removeClassToNotify(ZyDbCurve::desc()));
    // The line was watched only through the curve, so it goes when the curve does.
    EXPECT_FALSE(listener.isClassToNotify(ZyDbLine::desc()));
}

TEST(KalListener, KeepsEachClassParameterOnceInTheOrderGiven)
{
    KalListener listener;
    // The second 9 is ignored: 9, 11, 10, 9 leaves 9, 11, 10, neither sorted nor with 9 moved to
    // the end.
    for (const int parameter : {9, 11, 10, 9}) {
        static_cast<void>(listener.addClassParam(ZyDbEntity::desc(), parameter));
    }
    EXPECT_TRUE(listener.addClassParam(ZyDbLine::desc(), 2));
    EXPECT_EQ(listener.classParams(ZyDbEntity::desc()), (std::vector<int>{9, 11, 10}));
    // A subclass answers to its bases' parameters, a base not to its subclass's.
    EXPECT_TRUE(listener.isClassParam(ZyDbLine::desc(), 11));
    EXPECT_TRUE(listener.isClassParam(ZyDbLine::desc(), 2));
    EXPECT_FALSE(listener.isClassParam(ZyDbEntity::desc(), 2));
    EXPECT_FALSE(listener.isClassParam(ZyDbObject::desc(), 9));
}

TEST(KalParamChangeListenerMgr, FindsARegisteredListenerUntilItIsUnregistered)
{
    KalParamChangeListenerMgr* manager = KalBaseServices::paramChangeListenerMgr();
    ASSERT_NE(manager, nullptr);
    // The base library's own listener is there from its first use.
    EXPECT_TRUE(manager->isRegistered(KalBaseServices::geometryPropertiesListener()));

    // The manager outlives this test and keeps the bare address, so the listener must be
    // unregistered before it goes out of scope.
    KalListener listener;
    EXPECT_FALSE(manager->isRegistered(&listener));
    EXPECT_TRUE(manager->registerListener(&listener));
    EXPECT_FALSE(manager->registerListener(&listener));
    EXPECT_FALSE(manager->registerListener(nullptr));
    EXPECT_TRUE(manager->isRegistered(&listener));
    // A new listener joins at the end of the list.
    EXPECT_EQ(manager->registered().back(), &listener);
    EXPECT_TRUE(manager->unregisterListener(&listener));
    EXPECT_FALSE(manager->isRegistered(&listener));
    EXPECT_FALSE(manager->unregisterListener(&listener));
}
