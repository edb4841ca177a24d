// The solid entity files its body as the modeler's own bytes, and still reads the itemised form of version 1.
#include "ZyDb3dSolid.h"
#include "ZyDbPmfFiler.h"

#include "Moldex/Edge.h"
#include "Moldex/PolygonVertexData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The entity's record: its bytes, and the ids that its own fields write beside them.
struct Record {
    std::vector<std::uint8_t> bytes;
    std::vector<ZyDbPmfFiler::IdItem> ids;
};

Record filed(const ZyDb3dSolid& solid)
{
    ZyDbPmfFiler filer(ZyDb::kFileFiler);
    EXPECT_EQ(solid.pmfOutFields(&filer), Hosk::eOk);
    return {filer.bytes(), filer.ids()};
}

Hosk::ErrorStatus readInto(ZyDb3dSolid& solid, const Record& record)
{
    ZyDbPmfFiler filer(ZyDb::kFileFiler, nullptr, record.bytes, record.ids);
    return solid.pmfInFields(&filer);
}

template <class T>
void append(std::vector<std::uint8_t>& bytes, T value)
{
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof(T));
}

} // namespace

TEST(SolidFiling, BodyBytesKeepWhatTheItemisedFormLost)
{
    // Half a cylinder: its facets share one surface and meet at AEF edges; one edge carries a colour.
    const Moldex::Point3d ends[] = {{10, 0, 0}, {-10, 0, 0}};
    Moldex::PolygonVertexData arc;
    arc.kind = Moldex::PolygonVertexData::kBulge;
    arc.bulge = 1;
    arc.facetCount = 16;
    const Moldex::PolygonVertexData* data[] = {&arc, nullptr};
    Moldex::Body body = Moldex::Body::extrusion(ends, data, 2, {0, 0, 1}, {0, 0, 5});
    body.faceList()->edgeLoop()->setColor(4001);
    const std::vector<std::uint8_t> expected = body.toBytes();
    for (ZyDb::FilerType type : {ZyDb::kFileFiler, ZyDb::kUndoFiler, ZyDb::kCopyFiler}) {
        ZyDb3dSolid solid(body);
        ZyDbPmfFiler filer(type);
        ASSERT_EQ(solid.pmfOutFields(&filer), Hosk::eOk);
        ZyDb3dSolid read;
        ZyDbPmfFiler reader(type, nullptr, filer.bytes(), filer.ids());
        ASSERT_EQ(read.pmfInFields(&reader), Hosk::eOk) << type;
        EXPECT_EQ(read.body().toBytes(), expected) << type;
        EXPECT_EQ(read.body().surfaceCount(), 1);
        EXPECT_EQ(read.body().faceList()->edgeLoop()->color(), 4001);
    }
    // A record cut off inside the body's bytes is refused and leaves the solid as it was.
    Record cut = filed(ZyDb3dSolid(body));
    cut.bytes.resize(cut.bytes.size() - 5);
    ZyDb3dSolid untouched(Moldex::Body::box({0, 0, 0}, {1, 1, 1}));
    EXPECT_EQ(readInto(untouched, cut), Hosk::eEndOfData);
    EXPECT_NEAR(untouched.volume(), 1.0, 1e-12);
}

TEST(SolidFiling, VersionOneBytesReadAsTheyWereWritten)
{
    // The entity's own fields come first; an empty solid of the current version shows where they end.
    Record record = filed(ZyDb3dSolid());
    const std::size_t emptyBody = Moldex::Body().toBytes().size();
    record.bytes.resize(record.bytes.size() - sizeof(std::int16_t) - sizeof(std::uint32_t) - emptyBody);
    std::vector<std::uint8_t>& bytes = record.bytes;
    append<std::int16_t>(bytes, 1);
    // A unit cube: eight corners, then six faces as (corner count, mark, flags, colour, hidden, corners).
    const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    append<std::uint32_t>(bytes, 8);
    for (const auto& corner : corners)
        for (double coordinate : corner)
            append(bytes, coordinate);
    const std::uint32_t cycles[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                        {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    append<std::uint32_t>(bytes, 6);
    for (int face = 0; face < 6; ++face) {
        append<std::uint32_t>(bytes, 4);
        append<std::uint32_t>(bytes, face == 1 ? Moldex::kMarkTop : Moldex::kMarkNone);
        append<std::uint32_t>(bytes, 0);
        append<std::int16_t>(bytes, static_cast<std::int16_t>(face == 2 ? -1 : 0));
        append<std::uint8_t>(bytes, face == 5 ? 1 : 0);
        for (std::uint32_t corner : cycles[face])
            append(bytes, corner);
    }
    ZyDb3dSolid solid;
    ASSERT_EQ(readInto(solid, record), Hosk::eOk);
    const Moldex::Body& body = solid.body();
    EXPECT_TRUE(body.isValid(-1));
    EXPECT_NEAR(body.volume(), 1.0, 1e-12);
    const Moldex::Face* face = body.faceList();
    EXPECT_EQ(face->next()->materialMark(), Moldex::kMarkTop);
    EXPECT_EQ(face->next()->next()->color(), -1);
    EXPECT_TRUE(face->next()->next()->next()->next()->next()->isHidden());
    // A corner number beyond the corners is a damaged record.
    bytes[bytes.size() - 1] = 9;
    EXPECT_EQ(readInto(solid, record), Hosk::eEndOfData);
}
