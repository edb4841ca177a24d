// One object per class, made on first request, walked in the order of the class names.
#include "KalServices/KalSingletonFactory.h"

#include "App/KalDatabaseData.h"
#include "KalServices/KalDatabaseDataQuintor.h"

#include "ZyRxClass.h"
#include "ZyRxClassRecord.h"
#include "ZyRxService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SingletonFactory, MakesOneObjectPerClassAndForgetsItOnRemove)
{
    zyrxRunClassRecords();
    KalSingletonFactory factory;
    const ZyRxClass* packetClass = KalDatabaseDataQuintor::desc();
    ASSERT_NE(packetClass, nullptr);
    EXPECT_EQ(factory.instance(nullptr), nullptr);
    // A class without a pseudo-constructor makes no object and leaves nothing behind.
    EXPECT_EQ(factory.instance(ZyRxService::desc()), nullptr);

    ZyRxObject* first = factory.instance(packetClass);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->isA(), packetClass);
    EXPECT_EQ(factory.instance(packetClass), first);

    std::vector<std::wstring> walked;
    factory.dump([&walked](const ZyRxClass* cls, ZyRxObject*) { walked.emplace_back(cls->name()); });
    EXPECT_EQ(walked, (std::vector<std::wstring>{L"KalDatabaseDataQuintor"}));

    EXPECT_TRUE(factory.remove(packetClass));
    EXPECT_FALSE(factory.remove(packetClass));
    EXPECT_FALSE(factory.remove(nullptr));
}

} // namespace
