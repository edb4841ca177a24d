// A segment class of the module's kind, with data of its own, carried through every operation.
#include "ProfileFixtures.h"

#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Profiles/KalAttribute.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeLine2d.h"

#include <gtest/gtest.h>

namespace {

// Adds one field to the composite segment and overrides the three places where a field can be
// lost: copying, writing and reading.
class KalTestEdgeSegment : public KalGeCompSegment {
public:
    KAL_DECLARE_MEMBERS(KalTestEdgeSegment);
    using KalGeCompSegment::KalGeCompSegment;

    // Starts at 0, so a code lost on the way shows up: 0 + 90 matches none of the attributes 100
    // to 103.
    int edgeCode = 0;

    Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override
    {
        // The base part is copied first, and its status decides whether the code is taken as well.
        const Hosk::ErrorStatus status = KalGeCompSegment::copyFrom(source);
        // A source that is not an edge, such as a plain segment, is still a valid source: the
        // geometry is copied and the code stays as it was.
        if (const auto* edge = KalTestEdgeSegment::cast(source); status == Hosk::eOk && edge != nullptr) {
            edgeCode = edge->edgeCode;
        }
        return status;
    }
    Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override
    {
        return Kal::writeFields<KalGeCompSegment>(this, filer, [&] { filer->writeInt32(edgeCode); });
    }
    Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override
    {
        // Has to read just what pmfOutFields writes, one 32-bit integer, or whatever follows in
        // the filer is read from the wrong place.
        return Kal::readFields<KalGeCompSegment>(this, filer, [&](std::int16_t) { filer->readInt32(&edgeCode); });
    }
};

KAL_DEFINE_MEMBERS(
    KalTestEdgeSegment, KalGeCompSegment,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1));

// A counter-clockwise square whose edges have codes 10 to 13 and attributes 100 to 103. The fixed
// difference of 90 lets a check find data that was dropped or swapped between edges, without
// knowing the order of the edges.
KalGeProfile edgeSquare()
{
    KalGeProfile profile;
    auto ring = std::make_unique<KalGeRing>();
    const ZyGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int index = 0; index < 4; ++index) {
        // The remainder leads the fourth edge back to the first corner, so the ring closes.
        auto edge = std::make_unique<KalTestEdgeSegment>(corners[index], corners[(index + 1) % 4]);
        edge->edgeCode = 10 + index;
        edge->setAttribute(std::make_unique<KalAttributeUInt32>(static_cast<std::uint32_t>(100 + index)));
        ring->insertSegmentAt(index, std::move(edge));
    }
    static_cast<void>(profile.addRing(ring));
    return profile;
}

// Every segment is an edge whose code and attribute still agree with each other.
void expectEdgesKeepTheirData(const KalGeProfile& profile)
{
    for (const auto& ring : profile.rings()) {
        for (KalGeSegmentIterator iterator(*ring); !iterator.done(); iterator.next()) {
            const auto* edge = KalTestEdgeSegment::cast(iterator.item());
            // A failed assertion returns from this helper only; the calling test goes on.
            ASSERT_NE(edge, nullptr);
            const auto* attribute = KalAttributeUInt32::cast(edge->attribute());
            ASSERT_NE(attribute, nullptr);
            EXPECT_EQ(attribute->value(), static_cast<std::uint32_t>(edge->edgeCode + 90));
            // A cloned attribute must point to the new edge, not to the one it was cloned from.
            EXPECT_EQ(attribute->impParent(), edge);
        }
    }
}

} // namespace

TEST(KalGeProfileSubclass, SegmentsKeepClassAndDataThroughEveryOperation)
{
    const KalGeProfile square = edgeSquare();
    expectEdgesKeepTheirData(square);

    std::unique_ptr<KalGeProfile> copy = square.cloneProfile();
    ASSERT_NE(copy, nullptr);
    expectEdgesKeepTheirData(*copy);

    copy->transformBy(ZyGeMatrix2d::mirroring(ZyGeLine2d(ZyGePoint2d(0, 0), ZyGeVector2d(0, 1))));
    // Mirroring turns the ring clockwise, so the signed area becomes -100 until the ring is
    // reversed.
    EXPECT_NEAR(copy->area(), -100.0, 1e-12);
    expectEdgesKeepTheirData(*copy);
    copy->ringAt(0)->reverse();
    EXPECT_NEAR(copy->area(), 100.0, 1e-12);
    expectEdgesKeepTheirData(*copy);

    // The cutter's edge pieces are new segments of the cutter; those of the receiver keep their data.
    KalGeProfile cutter = edgeSquare();
    cutter.translateBy(ZyGeVector2d(5, 5));
    std::unique_ptr<KalGeProfile> cut = square.subtractProfile(cutter);
    ASSERT_NE(cut, nullptr);
    // The cutter covers 5 to 15 both ways and overlaps the square in 5 by 5, so 100 - 25 is left.
    EXPECT_NEAR(cut->area(), 75.0, 1e-12);
    expectEdgesKeepTheirData(*cut);

    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    // The cut profile is filed rather than the plain square, because it holds split edges and
    // pieces of both operands.
    ASSERT_EQ(Kal::writeObject(&filer, cut.get()), Hosk::eOk);
    filer.rewind();
    std::unique_ptr<KalImpObj> read;
    ASSERT_EQ(Kal::readObject(&filer, read, KalOwner()), Hosk::eOk);
    const auto* reread = KalGeProfile::cast(read.get());
    ASSERT_NE(reread, nullptr);
    EXPECT_TRUE(reread->isEqualTo(*cut));
    expectEdgesKeepTheirData(*reread);
}
