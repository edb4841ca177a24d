// Body clip volumes: sections and intersections trim a body, and copied volumes share their operations.
#include "KalOpeningEndcaps/KalBodyClipVolume.h"

#include <gtest/gtest.h>

TEST(KalBodyClipVolume, SectionsKeepTheSideAwayFromTheNormalAndIntersectionsKeepTheOverlap)
{
    const Moldex::Body cube = Moldex::Body::box({0, 0, 0}, {10, 10, 10});
    Moldex::Body cut = cube;
    // The plane satisfies z - 4 = 0, so the part below z = 4 stays: 10 x 10 x 4 = 400, where the
    // other side would give 600.
    KalBodyClipOperationFactory::create(Moldex::Plane({0, 0, 1}, -4.0))->clip(cut);
    EXPECT_NEAR(cut.volume(), 400.0, 1e-9);

    Moldex::Body overlap = cube;
    // The two boxes share 5 to 10 on each axis, hence 5 x 5 x 5 = 125.
    KalBodyClipOperationFactory::create(Moldex::Body::box({5, 5, 5}, {10, 10, 10}))->clip(overlap);
    EXPECT_NEAR(overlap.volume(), 125.0, 1e-9);
}

TEST(KalBodyClipVolume, ACopySharesTheOperationsItHadAndKeepsItsOwnList)
{
    KalBodyClipVolume volume;
    volume.addOperation(KalBodyClipOperationFactory::create(Moldex::Plane({1, 0, 0}, 0.0)));
    KalBodyClipVolume copy = volume;
    copy.addOperation(KalBodyClipOperationFactory::create(Moldex::Plane({0, 1, 0}, 0.0)));
    ASSERT_EQ(volume.operations().size(), 1u);
    ASSERT_EQ(copy.operations().size(), 2u);
    EXPECT_EQ(copy.operations()[0].get(), volume.operations()[0].get());

    // A weak pointer watches the shared operation without owning it; a shared pointer here would
    // keep it alive and the last check would fail.
    const std::weak_ptr<KalBodyClipOperation> shared = volume.operations()[0];
    volume = KalBodyClipVolume();
    EXPECT_FALSE(shared.expired());
    // The copy holds the last reference, so replacing it frees the operation.
    copy = KalBodyClipVolume();
    EXPECT_TRUE(shared.expired());
}
