// Plan section records: where a section holds, how it keeps one outline per component, its copies, and the
// stored form of the component polylines and rings.
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallPlan/KalGeCompPline.h"

#include "Profiles/KalGeProfile.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeContext.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The area is the square of the size, which lets the tests recognise an outline by its area: 4 is
// the one made with 2.
std::unique_ptr<KalGeProfile> square(double size)
{
    auto profile = std::make_unique<KalGeProfile>();
    profile->createRectangle(size, size);
    return profile;
}

std::unique_ptr<KalGeCompSegment> markedLine(ZyGePoint2d from, ZyGePoint2d to, std::int32_t marker)
{
    auto segment = std::make_unique<KalGeCompSegment>(from, to);
    segment->setGsMarker(marker);
    return segment;
}

} // namespace

TEST(KalWallPlanSection, HoldsOverItsRangeButNotAtItsUpperBound)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    KalWallPlanSection fresh;
    EXPECT_TRUE(fresh.existsAtElevation(-1e300));
    EXPECT_TRUE(fresh.existsAtElevation(42.0));
    // The upper bound is left out even when the range is as wide as a double allows.
    EXPECT_FALSE(fresh.existsAtElevation(std::numeric_limits<double>::max()));

    KalWallPlanSection band;
    band.intersectWith(ZyGeInterval(10.0, 20.0));
    EXPECT_TRUE(band.existsAtElevation(10.0));
    EXPECT_TRUE(band.existsAtElevation(19.9999));
    // A height within the tolerance of the upper bound counts as the bound itself and is refused
    // as well.
    EXPECT_FALSE(band.existsAtElevation(20.0 - tolerance / 2.0));
    EXPECT_FALSE(band.existsAtElevation(20.5));
    EXPECT_FALSE(band.existsAtElevation(9.5));
    // The ranges 10 to 20 and 30 to 40 have nothing in common. The section then holds nowhere, not
    // even inside the range given last.
    band.intersectWith(ZyGeInterval(30.0, 40.0));
    EXPECT_FALSE(band.existsAtElevation(10.0));
    EXPECT_FALSE(band.existsAtElevation(35.0));

    KalWallPlanSection atCut;
    // Once limited to its cut elevation, the section ignores its wide range. A new section has its
    // cut at 0, so half a tolerance still matches and 1.0 does not until the cut is moved there.
    atCut.setCacheOnlyAtCutElev(true);
    EXPECT_TRUE(atCut.existsAtElevation(tolerance / 2.0));
    EXPECT_FALSE(atCut.existsAtElevation(1.0));
    EXPECT_EQ(atCut.setCutElevation(1.0), Hosk::eOk);
    EXPECT_TRUE(atCut.existsAtElevation(1.0));
}

TEST(KalWallPlanSection, KeepsOutlinesByComponentAndCopiesThemInOrder)
{
    KalWallPlanSection section;
    // Component 2 is entered twice, with an empty entry for component 0 between. A lookup by
    // component gives the first match, the one of area 4.
    section.appendProfile(square(2.0), 2);
    section.appendProfile(nullptr, 0);
    section.appendProfile(square(5.0), 2);
    EXPECT_DOUBLE_EQ(section.getProfile(2)->area(), 4.0);
    EXPECT_EQ(section.getProfile(1), nullptr);

    std::unique_ptr<KalGeProfile> absent = square(1.0);
    // An outline can be set just for a component that already has an entry. On failure the pointer
    // stays with the caller and no entry is added.
    EXPECT_EQ(section.setProfile(absent, 7), Hosk::eInvalidInput);
    EXPECT_NE(absent, nullptr);
    EXPECT_EQ(section.componentProfileCount(), 3);

    std::unique_ptr<KalGeProfile> first = square(3.0);
    // Fills the empty entry made above, so the order and the count stay as they were.
    EXPECT_EQ(section.setProfile(first, 0), Hosk::eOk);
    EXPECT_DOUBLE_EQ(section.getProfile(0)->area(), 9.0);
    // Setting the stored outline again keeps it alive.
    KalGeProfile* stored = section.getProfile(0);
    // For a moment both the section and this pointer own the same profile. The call must notice
    // that, keep the profile and clear the pointer; otherwise it would be deleted twice.
    std::unique_ptr<KalGeProfile> same(stored);
    EXPECT_EQ(section.setProfile(same, 0), Hosk::eOk);
    EXPECT_EQ(same, nullptr);
    EXPECT_DOUBLE_EQ(section.getProfile(0)->area(), 9.0);

    auto pline = std::make_unique<KalGeCompPline>();
    std::unique_ptr<KalGeSegment2d> segment = markedLine({0, 0}, {4, 0}, 1200);
    ASSERT_EQ(pline->addSegment(segment), Hosk::eOk);
    ASSERT_EQ(pline->setComponentIndex(1), Hosk::eOk);
    section.appendPline(std::move(pline));
    section.setCacheOnlyAtCutElev(true);
    EXPECT_EQ(section.setCutElevation(42.0), Hosk::eOk);
    section.intersectWith(ZyGeInterval(0.0, 60.0));

    KalWallPlanSection copy;
    // An entry from before the copy, which must be gone afterwards: the count is 3 and not 4.
    copy.appendProfile(square(9.0), 4);
    ASSERT_EQ(copy.copyFrom(section), Hosk::eOk);
    ASSERT_EQ(copy.componentProfileCount(), 3);
    int component = -1;
    // The order is that of appending, with both entries of component 2 kept. The areas are those
    // of the sizes 2, 3 and 5.
    const int expectedOrder[] = {2, 0, 2};
    const double expectedArea[] = {4.0, 9.0, 25.0};
    for (int index = 0; index < 3; ++index) {
        KalGeProfile* copied = copy.getProfileAt(index, component);
        EXPECT_EQ(component, expectedOrder[index]);
        ASSERT_NE(copied, nullptr);
        // The pointers differ while the areas agree, so the copy has profiles of its own.
        EXPECT_NE(copied, section.getProfileAt(index, component));
        EXPECT_DOUBLE_EQ(copied->area(), expectedArea[index]);
    }
    ASSERT_EQ(copy.componentPlineCount(), 1);
    EXPECT_NE(copy.getComponentPlineAt(0), section.getComponentPlineAt(0));
    EXPECT_EQ(copy.getComponentPlineAt(0)->componentIndex(), 1);
    EXPECT_DOUBLE_EQ(copy.getComponentPlineAt(0)->length(), 4.0);
    EXPECT_TRUE(copy.cacheOnlyAtCutElevation());
    EXPECT_DOUBLE_EQ(copy.cutElevation(), 42.0);
    EXPECT_DOUBLE_EQ(copy.validHeightRange().upperBound(), 60.0);
}

TEST(KalGeCompPline, StoresItsComponentIndexUnsignedAndDropsTheLegacyItem)
{
    KalGeCompPline written;
    std::unique_ptr<KalGeSegment2d> segment = markedLine({0, 0}, {3, 4}, 2300);
    ASSERT_EQ(written.addSegment(segment), Hosk::eOk);
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    ASSERT_EQ(written.pmfOutFields(&filer), Hosk::eOk);
    // The filer stands at its end after writing and has to go back to the start before it is read.
    filer.rewind();
    KalGeCompPline read;
    ASSERT_EQ(read.pmfInFields(&filer), Hosk::eOk);
    // No index was set before writing. It comes back as 65535, the largest unsigned 16-bit number.
    EXPECT_EQ(read.componentIndex(), 65535);
    EXPECT_DOUBLE_EQ(read.length(), 5.0);

    // The chain's own fields, then the class version, the legacy Boolean of versions 20 to 29 and the index.
    const auto stored = [](std::int16_t version) {
        ZyDbPmfFiler bytes(ZyDb::kCopyFiler);
        EXPECT_EQ(KalGeRing().pmfOutFields(&bytes), Hosk::eOk);
        bytes.writeInt16(version);
        if (version >= 20 && version <= 29) {
            bytes.writeBoolean(false);
        }
        bytes.writeUInt16(3);
        bytes.rewind();
        return bytes;
    };
    // One version before the span that holds the Boolean, one inside it and one after it. Reaching
    // the end of the bytes shows that the extra item is read exactly when it is there.
    for (const std::int16_t version : {std::int16_t{1}, std::int16_t{25}, std::int16_t{70}}) {
        ZyDbPmfFiler bytes = stored(version);
        KalGeCompRing ring;
        EXPECT_EQ(ring.pmfInFields(&bytes), Hosk::eOk) << version;
        EXPECT_EQ(ring.componentIndex(), 3) << version;
        EXPECT_EQ(ring.readVersion(), version);
        EXPECT_TRUE(bytes.atEnd()) << version;
    }
    ZyDbPmfFiler newer = stored(71);
    KalGeCompRing ring;
    // Version 71 is refused, and the index 3 stored behind it is not taken over.
    EXPECT_EQ(ring.pmfInFields(&newer), Hosk::eVersionTooNew);
    EXPECT_EQ(ring.componentIndex(), KalGeCompRing::kNoComponent);
}

TEST(KalGeCompPline, CopiesOnlyFromItsOwnClassAndJoinsKeepingTheLargerMarker)
{
    KalGeCompRing ring;
    ASSERT_EQ(ring.setComponentIndex(4), Hosk::eOk);
    KalGeCompRing copy;
    ASSERT_EQ(copy.copyFrom(&ring), Hosk::eOk);
    EXPECT_EQ(copy.componentIndex(), 4);
    KalGeCompPline pline;
    EXPECT_EQ(pline.copyFrom(&ring), Hosk::eInvalidInput);
    // The open part of a polyline of the class is of the class, also when asked through the base library.
    const KalGeCompCurve2d& asBase = pline;
    // The call goes through a reference to the base class, so the result is of the derived class
    // only because the method is overridden there.
    const std::unique_ptr<KalGeCompCurve2d> open = asBase.getNewOpenCompCurve();
    ASSERT_NE(KalGeCompPline::cast(open.get()), nullptr);
    EXPECT_EQ(KalGeCompPline::cast(open.get())->componentIndex(), KalGeCompPline::kNoComponent);

    std::unique_ptr<KalGeSegment2d> first = markedLine({0, 0}, {1, 0}, 1001);
    std::unique_ptr<KalGeSegment2d> second = markedLine({1, 0}, {2, 0}, 2001);
    ASSERT_EQ(pline.addSegment(first), Hosk::eOk);
    ASSERT_EQ(pline.addSegment(second), Hosk::eOk);
    // Two unit lines along the x axis become one that keeps 2001, the larger of 1001 and 2001.
    pline.joinColinearSegments();
    ASSERT_EQ(pline.count(), 1);
    EXPECT_EQ(KalGeCompSegment::cast(pline.segmentAt(0))->gsMarker(), 2001);
}
