// The owned arrays of rings and segments as callers see them: edited directly, holding empty slots, moved
// between owners and read back into the live objects.
#include "ProfileFixtures.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbPmfFiler.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<KalImpObj> asElement(std::unique_ptr<KalGeRing> ring)
{
    return std::unique_ptr<KalImpObj>(ring.release());
}

// The square [0, 10]² whose ring holds an empty segment slot after its second edge, followed by an empty
// ring slot.
KalGeProfile squareWithEmptySlots()
{
    KalGeProfile profile = ProfileFixtures::rectangle(0, 0, 10, 10);
    std::unique_ptr<KalImpObj> empty;
    EXPECT_EQ(profile.ringAt(0)->segmentArray().insertAt(2, empty), Hosk::eOk);
    EXPECT_EQ(profile.ringArray().append(empty), Hosk::eOk);
    return profile;
}

} // namespace

TEST(KalGeProfileSlots, CallersEditTheArraysAndElementsKeepTheirAddresses)
{
    KalGeProfile profile = ProfileFixtures::rectangle(0, 0, 10, 10);
    KalGeRing* outer = profile.ringAt(0);
    KalGeSegment2d* bottom = outer->firstSegment();
    // The arrays are the links of the parent chain.
    EXPECT_EQ(bottom->impParent(), &outer->segmentArray());
    EXPECT_EQ(outer->segmentArray().impParent(), outer);
    EXPECT_EQ(outer->impParent(), &profile.ringArray());
    EXPECT_EQ(profile.ringArray().impParent(), &profile);

    std::unique_ptr<KalGeRing> hole = ProfileFixtures::rectangleRing(4, 4, 6, 6);
    hole->reverse();
    std::unique_ptr<KalImpObj> element = asElement(std::move(hole));
    ASSERT_EQ(profile.ringArray().append(element), Hosk::eOk);
    EXPECT_DOUBLE_EQ(profile.area(), 96.0);
    EXPECT_EQ(profile.pointInProfile(ZyGePoint2d(5, 5)), KalGeProfile::kOutside);

    // Moved to another profile, the rings and segments are the same objects.
    KalGeProfile other;
    other.transferRingsFrom(profile);
    EXPECT_TRUE(profile.isEmpty());
    ASSERT_EQ(other.count(), 2);
    EXPECT_EQ(other.ringAt(0), outer);
    EXPECT_EQ(other.ringAt(0)->firstSegment(), bottom);
    EXPECT_EQ(outer->impParent(), &other.ringArray());

    // Removed through the array, a segment leaves the chain, which then no longer closes.
    std::unique_ptr<KalImpObj> removed = outer->segmentArray().removeAt(0);
    EXPECT_EQ(removed.get(), bottom);
    EXPECT_EQ(bottom->impParent(), nullptr);
    EXPECT_DOUBLE_EQ(outer->length(), 30.0);
    EXPECT_FALSE(outer->isClosed());
}

TEST(KalGeProfileSlots, EmptySlotsArePassedOverKeptByCopiesAndRemovedByAudit)
{
    KalGeProfile profile = squareWithEmptySlots();
    ASSERT_EQ(profile.count(), 2);
    ASSERT_EQ(profile.ringAt(0)->count(), 5);
    EXPECT_EQ(profile.ringAt(1), nullptr);
    EXPECT_EQ(profile.ringAt(0)->segmentAt(2), nullptr);

    // Measures pass over the empty slots.
    EXPECT_DOUBLE_EQ(profile.area(), 100.0);
    EXPECT_DOUBLE_EQ(profile.perimeter(), 40.0);
    EXPECT_DOUBLE_EQ(profile.right(), 10.0);
    ZyGePoint2dArray vertices;
    profile.getVertices(vertices);
    EXPECT_EQ(vertices.length(), 4);

    // What walks from segment to segment refuses a ring with a gap in its slots, rather than guess.
    Hosk::ErrorStatus status = Hosk::eOk;
    EXPECT_EQ(profile.unionWith(ProfileFixtures::rectangle(5, 0, 15, 10), -1.0, &status), nullptr);
    EXPECT_EQ(status, Hosk::eInvalidInput);
    int index = 0;
    double param = 0.0;
    EXPECT_FALSE(profile.ringAt(0)->getParamAtLength(5.0, index, param));
    EXPECT_FALSE(profile.ringAt(0)->isContinuous());

    // Copies and filing keep every slot.
    const KalGeProfile copy(profile);
    ASSERT_EQ(copy.count(), 2);
    EXPECT_EQ(copy.ringAt(1), nullptr);
    EXPECT_EQ(copy.ringAt(0)->count(), 5);
    EXPECT_EQ(copy.ringAt(0)->segmentAt(2), nullptr);
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    ASSERT_EQ(profile.pmfOutFields(&filer), Hosk::eOk);
    filer.rewind();
    KalGeProfile read;
    ASSERT_EQ(read.pmfInFields(&filer), Hosk::eOk);
    EXPECT_TRUE(read.isEqualTo(profile));
    EXPECT_EQ(read.ringAt(0)->segmentAt(2), nullptr);

    // An audit reports both slots; fixing removes them, and the square works again.
    ZyDbAuditInfo report;
    ASSERT_EQ(profile.audit(&report), Hosk::eOk);
    EXPECT_EQ(report.numErrors(), 2);
    EXPECT_EQ(report.numFixes(), 0);
    EXPECT_EQ(profile.count(), 2);
    ZyDbAuditInfo fix(true);
    ASSERT_EQ(profile.audit(&fix), Hosk::eOk);
    EXPECT_EQ(fix.numErrors(), 2);
    EXPECT_EQ(fix.numFixes(), 2);
    ASSERT_EQ(profile.count(), 1);
    EXPECT_EQ(profile.ringAt(0)->count(), 4);
    const std::unique_ptr<KalGeProfile> united = profile.unionWith(ProfileFixtures::rectangle(5, 0, 15, 10));
    ASSERT_NE(united, nullptr);
    EXPECT_DOUBLE_EQ(united->area(), 150.0);
}

TEST(KalGeProfileSlots, AuditRemovesSegmentsThatAreNotFiniteAndKeepsLegalOddities)
{
    KalGeProfile profile = ProfileFixtures::rectangle(0, 0, 10, 10);
    // An open ring and a segment without a curve are legal contents.
    auto open = std::make_unique<KalGeRing>();
    open->insertSegmentAt(0, std::make_unique<KalGeSegment2d>(ZyGePoint2d(20, 0), ZyGePoint2d(30, 0)));
    open->insertSegmentAt(1, std::make_unique<KalGeSegment2d>(std::unique_ptr<ZyGeCurve2d>()));
    ASSERT_EQ(profile.addRing(std::move(open)), Hosk::eOk);
    const double infinity = std::numeric_limits<double>::infinity();
    ASSERT_EQ(profile.ringAt(0)->segmentAt(1)->setEndPoint(ZyGePoint2d(infinity, 0.0)), Hosk::eOk);

    ZyDbAuditInfo fix(true);
    ASSERT_EQ(profile.audit(&fix), Hosk::eOk);
    EXPECT_EQ(fix.numErrors(), 1);
    EXPECT_EQ(fix.numFixes(), 1);
    ASSERT_EQ(profile.count(), 2);
    EXPECT_EQ(profile.ringAt(0)->count(), 3);
    EXPECT_EQ(profile.ringAt(1)->count(), 2);
}

TEST(KalGeProfileSlots, IdentifierTranslationReadsIntoTheLiveObjects)
{
    KalGeProfile profile = ProfileFixtures::rectangle(0, 0, 10, 10);
    const KalGeRing* ring = profile.ringAt(0);
    const KalGeSegment2d* bottom = ring->firstSegment();
    ZyDbPmfFiler filer(ZyDb::kIdXlateFiler);
    ASSERT_EQ(profile.pmfOutFields(&filer), Hosk::eOk);
    filer.rewind();
    ASSERT_EQ(profile.pmfInFields(&filer), Hosk::eOk);
    EXPECT_EQ(profile.ringAt(0), ring);
    EXPECT_EQ(profile.ringAt(0)->firstSegment(), bottom);
    EXPECT_DOUBLE_EQ(profile.area(), 100.0);
}
