// The per-drawing store of endcap results: keys, the watch on the styles they depend on, and the drawing's end.
#include "KalScene.h"

#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOesBodyCache.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include <cmath>

namespace {

// The shift of 5 along X is handed to the constructor apart from the bodies, so a test that reads
// a component back at x = 5 shows that the value applied the matrix.
KalRefPtr<KalOesBodyCacheValue> cubeValue()
{
    KalOesBodyCacheValue::Components rings;
    rings[0] = std::make_shared<Moldex::Body>(Moldex::Body::box({0, 0, 0}, {1, 1, 1}));
    const Moldex::Body clearance = Moldex::Body::box({0, 0, 0}, {2, 1, 1});
    return std::make_shared<KalOesBodyCacheValue>(rings, &clearance, ZyGeMatrix3d::translation({5, 0, 0}));
}

} // namespace

TEST(KalOesBodyCache, KeysDifferInTheLastBitAndAnEqualKeyIsRefused)
{
    KalOesBodyCacheKey key;
    KalOesBodyCacheKey next = key;
    // This is the smallest double above zero. A comparison with a tolerance would take the two
    // keys for equal and mix up their results.
    next.shapeParameters[4] = std::nextafter(0.0, 1.0);
    EXPECT_TRUE(key.less(next));
    EXPECT_FALSE(next.less(key));
    // A key must not sort before itself, or an ordered lookup could not recognise an equal key.
    EXPECT_FALSE(key.less(key));

    KalScene scene;
    KalOesBodyCache& cache = KalOesBodyCache::instance(scene.database());
    key.openingEndcapStyleId = scene.add<KalDbOpeningEndcapStyle>();
    key.wallStyleId = KalDictWallStyle::getStandardWallStyle(scene.database());
    ASSERT_EQ(cache.insert(key, cubeValue()), Hosk::eOk);
    EXPECT_EQ(cache.insert(key, cubeValue()), Hosk::eDuplicateKey);
    const KalRefPtr<KalOesBodyCacheValue> stored = cache.value(key);
    ASSERT_NE(stored, nullptr);
    // The cube was built from x = 0 to 1, so its lower corner stands at 0 + 5 after the shift.
    EXPECT_NEAR(stored->components().at(0)->interval().lower.x, 5.0, 1e-12);
    Moldex::Body clearance;
    stored->getNegModifierRingCopy(clearance);
    // 2 x 1 x 1 gives 2, which the shift leaves as it is. The cube's volume of 1 would show that
    // the wrong body came back.
    EXPECT_NEAR(clearance.volume(), 2.0, 1e-12);
    cache.erase(key);
    EXPECT_EQ(cache.value(key), nullptr);
}

TEST(KalOesBodyCache, AChangeOfAStyleDropsEveryEntryThatDependsOnIt)
{
    KalScene scene;
    const ZyDbObjectId style = scene.add<KalDbOpeningEndcapStyle>();
    const ZyDbObjectId endcap = scene.add<KalDbEndcapStyle>();
    KalOesBodyCache& cache = KalOesBodyCache::instance(scene.database());
    // Counts are compared with this starting value, so entries that were there before do not
    // disturb the test.
    const std::size_t before = cache.sizeOfCache();
    KalOesBodyCacheKey first;
    first.openingEndcapStyleId = style;
    first.wallStyleId = KalDictWallStyle::getStandardWallStyle(scene.database());
    KalOesBodyCacheKey second = first;
    // Only the flip differs, which gives two separate entries that depend on the same style.
    second.flipX = true;
    ASSERT_EQ(cache.insert(first, cubeValue()), Hosk::eOk);
    ASSERT_EQ(cache.insert(second, cubeValue()), Hosk::eOk);
    EXPECT_EQ(cache.sizeOfCache(), before + 2);
    scene.edit<KalDbOpeningEndcapStyle>(
        style, [&](KalDbOpeningEndcapStyle& changed) { EXPECT_EQ(changed.setHeadEndcapId(endcap), Hosk::eOk); });
    // The key holds the style's id and not its content, so it is the same before and after the
    // edit. An entry left in place would answer with bodies made for the old head endcap.
    EXPECT_EQ(KalOesBodyCache::instance(scene.database()).value(first), nullptr);
    EXPECT_EQ(KalOesBodyCache::instance(scene.database()).value(second), nullptr);
}

TEST(KalOesBodyCache, ADrawingThatGoesAwayTakesItsEntriesWithIt)
{
    std::size_t before = 0;
    {
        // The inner block ends the scene, and its drawing with it, before the last count is taken.
        KalScene scene;
        KalOesBodyCache& cache = KalOesBodyCache::instance(scene.database());
        before = cache.sizeOfCache();
        KalOesBodyCacheKey key;
        key.openingEndcapStyleId = scene.add<KalDbOpeningEndcapStyle>();
        ASSERT_EQ(cache.insert(key, cubeValue()), Hosk::eOk);
        EXPECT_EQ(cache.sizeOfCache(), before + 1);
    }
    // The drawing is gone by now, so the count is asked for without one.
    EXPECT_EQ(KalOesBodyCache::instance(nullptr).sizeOfCache(), before);
}
