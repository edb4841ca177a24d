// The in-memory filer, the exchange filer and the filing of geometry values.
#include "ZyDbPmfFiler.h"
#include "ZyDbTqfFiler.h"
#include "ZyDbUnits.h"
#include "ZyGePmfIO.h"

#include "ZyRxObject.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGePoint3d.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

namespace {

using Hosk::eOk;

// The values are read back in the order they were written, since a read names a type but no
// position. An id sits in a list of its own beside the bytes, so its order matters only among ids.
TEST(PmfFiler, ItemsRoundTripExactly)
{
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    // A NaN is unequal even to itself, so it is compared by its bits below. The low bits 1234 show
    // that the filer does not replace it by a standard NaN.
    const double nanWithPayload = std::bit_cast<double>(std::uint64_t{0x7FF8000000001234});
    filer.writeInt8(-5);
    filer.writeUInt16(65535);
    filer.writeInt32(-123456);
    filer.writeBool(true);
    filer.writeBoolean(false);
    filer.writeDouble(nanWithPayload);
    filer.writeDouble(-0.0);
    filer.writeString(L"Wand \u00e4\u20ac");
    filer.writeHardPointerId(ZyDbObjectId::makeStandIn(3));
    filer.writeSoftPointerId(ZyDbObjectId::kNull);
    ASSERT_EQ(filer.filerStatus(), eOk);
    // The string takes a count of 4 bytes and 4 more for each of its 7 characters. The two ids add
    // nothing, which gives 57 bytes in all.
    EXPECT_EQ(filer.bytes().size(), 1U + 2 + 4 + 1 + 1 + 8 + 8 + 4 + 7 * 4); // Bool and Boolean are one byte

    filer.rewind();
    std::uint8_t asUnsigned = 0;
    std::int16_t asSigned = 0;
    std::int32_t int32 = 0;
    // The starting values of flag, other and kind are the opposite of what is expected, so a read
    // that did nothing would be noticed.
    bool flag = false;
    bool other = true;
    double nan = 0.0;
    double negativeZero = 0.0;
    std::wstring text;
    ZyDbObjectId hard;
    ZyDbObjectId soft;
    ZyDb::ReferenceKind kind = ZyDb::kSoftPointerRef;
    filer.readUInt8(&asUnsigned); // signed and unsigned of one width are interchangeable
    filer.readInt16(&asSigned);
    filer.readInt32(&int32);
    filer.readBool(&flag);
    filer.readBoolean(&other);
    filer.readDouble(&nan);
    filer.readDouble(&negativeZero);
    filer.readString(&text);
    filer.readId(&hard, &kind);
    filer.readHardPointerId(&soft); // a soft pointer may be read as a hard one
    ASSERT_EQ(filer.filerStatus(), eOk);
    // The byte of -5 read as unsigned is 256 - 5 = 251, and 65535 read as a signed 16-bit number
    // is -1.
    EXPECT_EQ(asUnsigned, 251);
    EXPECT_EQ(asSigned, -1);
    EXPECT_EQ(int32, -123456);
    EXPECT_TRUE(flag);
    EXPECT_FALSE(other);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(nan), std::bit_cast<std::uint64_t>(nanWithPayload));
    // -0.0 equals 0.0 in a comparison, so only the sign bit shows that it was kept.
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_EQ(text, L"Wand \u00e4\u20ac");
    EXPECT_EQ(hard, ZyDbObjectId::makeStandIn(3));
    EXPECT_EQ(kind, ZyDb::kHardPointerRef);
    EXPECT_TRUE(soft.isNull());
    EXPECT_TRUE(filer.atEnd());
}

TEST(PmfFiler, StatusIsStickyAndCountsAreChecked)
{
    ZyDbPmfFiler filer(ZyDb::kFileFiler);
    filer.writeUInt32(1'000'000'000); // a count that promises far more than follows
    filer.writeInt32(7);
    filer.rewind();
    std::uint32_t count = 1;
    // The count asks for 1,000,000,000 items of 4 bytes while 4 bytes follow. It is refused and
    // set to 0, so a caller cannot size an array by it.
    EXPECT_EQ(filer.readCount(&count, sizeof(std::int32_t)), Hosk::eEndOfData);
    EXPECT_EQ(count, 0U);
    std::int32_t value = 1;
    // The four bytes of the 7 are still there, so this read fails only because of the earlier
    // error. A failed read also clears its target, here from 1 to 0.
    EXPECT_EQ(filer.readInt32(&value), Hosk::eEndOfData); // sticky: nothing more reads
    EXPECT_EQ(value, 0);
    std::wstring text = L"x";
    EXPECT_EQ(filer.readString(&text), Hosk::eEndOfData);
    EXPECT_TRUE(text.empty());

    ZyDbPmfFiler empty(ZyDb::kFileFiler);
    ZyDbObjectId id;
    EXPECT_EQ(empty.readId(&id), Hosk::eEndOfData);
    ZyDbPmfFiler file(ZyDb::kFileFiler);
    EXPECT_EQ(file.writeAddress(&value), Hosk::eWrongFilerType); // a file keeps no addresses
}

TEST(PmfFiler, GeometryIsFiledExactly)
{
    ZyDbPmfFiler filer(ZyDb::kFileFiler);
    // One third has no exact binary form, so the equality checks below pass only if the bits of
    // each coordinate are kept. The axes have length 1 (0.36 + 0.64) and are at right angles.
    const ZyGePlane plane(ZyGePoint3d(1.0 / 3.0, 2, 3), ZyGeVector3d(0, 0.6, 0.8), ZyGeVector3d(1, 0, 0));
    ZyGeMatrix3d matrix;
    matrix.entry[0][1] = 0.1;
    matrix.entry[2][3] = -7.25;
    ZyArray<std::int32_t> integers{3, -1, 2};
    ZyArray<ZyGePoint3d> points{ZyGePoint3d(0.1, 0.2, 0.3), ZyGePoint3d(1e300, -1e-300, 0)};
    ZyGePmfIO::outFields(&filer, plane);
    ZyGePmfIO::outFields(&filer, matrix);
    ZyGePmfIO::outFields(&filer, integers);
    ZyGePmfIO::outFields(&filer, points);
    filer.rewind();
    ZyGePlane readPlane;
    ZyGeMatrix3d readMatrix;
    ZyArray<std::int32_t> readIntegers;
    ZyArray<ZyGePoint3d> readPoints;
    // Read in the order of writing, because the filed bytes do not say which kind of value comes
    // next.
    ASSERT_EQ(ZyGePmfIO::inFields(&filer, readPlane), eOk);
    ASSERT_EQ(ZyGePmfIO::inFields(&filer, readMatrix), eOk);
    ASSERT_EQ(ZyGePmfIO::inFields(&filer, readIntegers), eOk);
    ASSERT_EQ(ZyGePmfIO::inFields(&filer, readPoints), eOk);
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    readPlane.getCoordSystem(origin, xAxis, yAxis);
    EXPECT_EQ(origin, ZyGePoint3d(1.0 / 3.0, 2, 3));
    EXPECT_EQ(xAxis, ZyGeVector3d(0, 0.6, 0.8));
    EXPECT_EQ(yAxis, ZyGeVector3d(1, 0, 0));
    EXPECT_EQ(readMatrix.entry[0][1], 0.1);
    EXPECT_EQ(readMatrix.entry[2][3], -7.25);
    ASSERT_EQ(readIntegers.length(), 3);
    EXPECT_EQ(readIntegers[1], -1);
    ASSERT_EQ(readPoints.length(), 2);
    EXPECT_EQ(readPoints[1], ZyGePoint3d(1e300, -1e-300, 0));

    // A cut-off array leaves the target as it was.
    ZyDbPmfFiler cut(ZyDb::kFileFiler);
    // Promises two doubles, 16 bytes, and supplies one. Unlike a failed read of a single number,
    // which clears its target, a failed array read keeps the old contents.
    cut.writeUInt32(2);
    cut.writeDouble(1.0);
    cut.rewind();
    ZyArray<double> kept{5.0};
    EXPECT_EQ(ZyGePmfIO::inFields(&cut, kept), Hosk::eEndOfData);
    ASSERT_EQ(kept.length(), 1);
    EXPECT_EQ(kept[0], 5.0);
}

TEST(TqfFiler, ItemsMarkersPushBackAndEnd)
{
    ZyDbTqfFiler filer;
    filer.writeSubclassMarker(L"KalDbThing");
    filer.writeItem(70, std::int32_t{70});
    filer.writeItem(40, 2.5);
    filer.rewind();
    // A marker that does not match stays in place, so the right name still finds it on the next
    // line. A match uses it up, and the next item read is the one with code 70.
    EXPECT_FALSE(filer.atSubclassData(L"Other"));
    EXPECT_TRUE(filer.atSubclassData(L"KalDbThing"));
    ZyDbTqfFiler::Value value;
    // On a wrong code the item goes back, which lets a reader try one code after another without
    // losing data.
    EXPECT_EQ(filer.readItem(40, value), Hosk::eWrongGroupCode); // pushed back
    EXPECT_EQ(filer.readItem(70, value), eOk);
    EXPECT_EQ(std::get<std::int32_t>(value), 70);
    ZyDbTqfFiler::Item item;
    EXPECT_EQ(filer.readItem(item), eOk);
    EXPECT_EQ(filer.pushBackItem(), eOk);
    // The item with code 40 already waits to be read again, and there is room for just one. The
    // refusal does not disturb it, as the next read shows.
    EXPECT_EQ(filer.pushBackItem(), Hosk::eInvalidInput); // only one
    EXPECT_EQ(filer.readItem(item), eOk);
    EXPECT_EQ(item.code, 40);
    // The end of exchange data has its own status, distinct from the eEndOfData of the binary
    // filer.
    EXPECT_EQ(filer.readItem(item), Hosk::eEndOfExchangeData);

    EXPECT_TRUE(filer.acceptsClass(ZyRxObject::desc()));
    EXPECT_FALSE(ZyDbTqfFiler(true).acceptsClass(ZyRxObject::desc())); // a file takes none
}

TEST(Units, MillimetreDefaultsInAMetreDrawing)
{
    // The default 3000 (millimetres) reads as 3.0 in a drawing in metres.
    EXPECT_DOUBLE_EQ(3000.0 * ZyDbUnits::conversionFactor(ZyDb::kUnitsMillimeters, ZyDb::kUnitsMeters), 3.0);
    EXPECT_DOUBLE_EQ(ZyDbUnits::conversionFactor(ZyDb::kUnitsFeet, ZyDb::kUnitsInches), 12.0);
    EXPECT_DOUBLE_EQ(ZyDbUnits::conversionFactor(ZyDb::kUnitsInches, ZyDb::kUnitsCentimeters), 2.54);
    // An undefined unit on one side gives the factor 1, so the value passes through unscaled and
    // no error is raised.
    EXPECT_DOUBLE_EQ(ZyDbUnits::conversionFactor(ZyDb::kUnitsUndefined, ZyDb::kUnitsMeters), 1.0);
}

} // namespace
