// Body cache slots: equal keys share one stored body, a slot without a key stores nothing, and a body goes with
// the last slot that shares it.
#include "Modeler/KalBodyCache.h"
#include "Modeler/KalStorageBody.h"

#include "Moldex/Body.h"
#include "ZyRxObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

KalBodyCacheComplexKey keyOf(double width, ZyDbObjectId style)
{
    KalBodyCacheComplexKey key(ZyRxObject::desc());
    key.append(width);
    key.append(style);
    return key;
}

std::unique_ptr<KalStorageBody> cube(double edge)
{
    return std::make_unique<KalStorageBody>(
        Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(edge, edge, edge)));
}

} // namespace

TEST(KalBodyCache, SlotsOfEqualKeysShareOneBodyUntilTheLastLetsGo)
{
    const ZyDbObjectId style = ZyDbObjectId::makeStandIn(7);
    KalBodyCachePtr first;
    KalBodyCachePtr second;
    KalBodyCachePtr other;
    EXPECT_EQ(first.status(), KalBodyCachePtr::kNeedsKey);
    EXPECT_FALSE(first.setValue(cube(1.0)));

    first.setKey(keyOf(36.0, style));
    second.setKey(keyOf(36.0, style));
    other.setKey(keyOf(36.0, ZyDbObjectId::makeStandIn(8)));
    EXPECT_EQ(first.status(), KalBodyCachePtr::kCurrent);
    ASSERT_TRUE(first.setValue(cube(2.0)));
    ASSERT_NE(second.value(), nullptr);
    EXPECT_DOUBLE_EQ(second.value()->body().volume(), 8.0);
    EXPECT_EQ(other.value(), nullptr);

    // One slot lets go: the other keeps the body.
    first.release();
    EXPECT_EQ(first.status(), KalBodyCachePtr::kNeedsKey);
    EXPECT_EQ(first.value(), nullptr);
    ASSERT_NE(second.value(), nullptr);
    // The last one lets go: a new slot of the same key finds nothing stale.
    second.release();
    KalBodyCachePtr later;
    later.setKey(keyOf(36.0, style));
    EXPECT_EQ(later.value(), nullptr);
}

TEST(KalBodyCache, KeysCompareValueByValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ZyDbObjectId style = ZyDbObjectId::makeStandIn(1);
    EXPECT_EQ(keyOf(36.0, style), keyOf(36.0, style));
    EXPECT_FALSE(keyOf(36.0, style) == keyOf(36.5, style));
    // NaN equals itself, so a slot of a NaN size still finds its body.
    EXPECT_EQ(keyOf(nan, style), keyOf(nan, style));
    // A double and an integer of the same number are different values.
    KalBodyCacheComplexKey asDouble(ZyRxObject::desc());
    asDouble.append(1.0);
    KalBodyCacheComplexKey asInteger(ZyRxObject::desc());
    asInteger.append(std::int64_t{1});
    EXPECT_FALSE(asDouble == asInteger);
    // A longer key follows its prefix.
    KalBodyCacheComplexKey longer = keyOf(36.0, style);
    longer.append(2.0);
    EXPECT_TRUE(keyOf(36.0, style) < longer);
}
