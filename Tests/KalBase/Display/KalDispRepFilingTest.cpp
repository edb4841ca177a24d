// What a representation stores of its own: its default properties and its default visibility, in the current
// record and in the older one that had no visibility.
#include "Display/KalDbDispRepMaskBlockRef.h"
#include "Display/KalDbDispRepMvBlockRef.h"

#include "ZyDbPmfFiler.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int16_t kRecordBeforeVisibility = 70;

TEST(KalDispRepFiling, TheDefaultVisibilityIsStored)
{
    KalDbDispRepMvBlockRef hidden;
    EXPECT_TRUE(hidden.defaultVisibility());
    hidden.setDefaultVisibility(false);
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    ASSERT_EQ(hidden.pmfOutFields(&filer), Hosk::eOk);
    filer.rewind();
    KalDbDispRepMvBlockRef read;
    ASSERT_EQ(read.pmfInFields(&filer), Hosk::eOk);
    EXPECT_FALSE(read.defaultVisibility());
}

TEST(KalDispRepFiling, AnOlderRecordKeepsTheVisibilityTheClassIsMadeWith)
{
    // The older record: the object's fields, the representation's version and default properties, then the
    // derived class's version.
    const auto olderRecord = [](ZyDbPmfFiler& filer) {
        const KalDbDispRepMaskBlockRef written;
        ASSERT_EQ(written.KalDbObject::pmfOutFields(&filer), Hosk::eOk);
        filer.writeInt16(kRecordBeforeVisibility);
        filer.writeSoftPointerId(ZyDbObjectId::kNull);
        filer.writeInt16(KalVersion::kCurrent);
        filer.rewind();
    };
    for (const bool madeVisible : {true, false}) {
        SCOPED_TRACE(madeVisible);
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        olderRecord(filer);
        KalDbDispRepMaskBlockRef read;
        read.setDefaultVisibility(madeVisible);
        ASSERT_EQ(read.pmfInFields(&filer), Hosk::eOk);
        EXPECT_EQ(read.defaultVisibility(), madeVisible);
        EXPECT_TRUE(read.defaultDisplayProps().isNull());
    }
}

TEST(KalDispRepFiling, BlockReferenceRepresentationsHaveNoReliableMarkers)
{
    EXPECT_TRUE(KalDbDispRep().hasReliableGsMarkers());
    EXPECT_FALSE(KalDbDispRepMaskBlockRef().hasReliableGsMarkers());
    EXPECT_FALSE(KalDbDispRepMvBlockRef().hasReliableGsMarkers());
    EXPECT_TRUE(KalDbDispRepMvBlockRef::desc()->isDerivedFrom(KalDbDispRep::desc()));
}

} // namespace
