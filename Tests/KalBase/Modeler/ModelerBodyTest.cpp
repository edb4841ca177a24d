// The body holders and filers of the base library: sharing and copying, the three filed forms, and sheets
// stitched and measured.
#include "Modeler/KalBodyFiler.h"
#include "Modeler/KalBrepFacets.h"
#include "Modeler/KalModelerBody.h"
#include "Modeler/KalSolidModeler.h"
#include "Modeler/KalStorageBody.h"

#include "Moldex/Body.h"
#include "Moldex/Edge.h"

#include "ZyDbPmfFiler.h"
#include "ZyGePoint3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A box whose faces carry marks, colours and ids, and one coloured and flagged edge.
Moldex::Body markedBox()
{
    Moldex::Body body = Moldex::Body::box({0, 0, 0}, {2, 3, 4});
    int index = 0;
    for (Moldex::Face* face = body.faceList(); face; face = face->next(), ++index) {
        face->setMaterialMark(1u << index);
        face->setColor(static_cast<std::int16_t>(-index));
        face->setData(static_cast<std::uintptr_t>(100 + index), Moldex::kDataPlainId);
    }
    body.faceList()->edgeLoop()->setColor(3002);
    body.faceList()->edgeLoop()->setFlags(Moldex::PICKEF);
    return body;
}

} // namespace

TEST(KalModelerBody, CopiesShareUntilOneChanges)
{
    auto shared = std::make_shared<Moldex::Body>(markedBox());
    KalModelerBody holder(shared);
    const KalModelerBody copy(holder);
    EXPECT_TRUE(holder.isShared());
    EXPECT_EQ(&copy.getSolidBody(), shared.get());
    holder.solidBodyForWrite().translate({10, 0, 0});
    // The change went to a body of the holder's own; the others keep theirs.
    EXPECT_EQ(shared->interval().lower.x, 0);
    EXPECT_EQ(copy.getSolidBody().interval().lower.x, 0);
    EXPECT_EQ(holder.getSolidBody().interval().lower.x, 10);
    const std::unique_ptr<KalModelerBody> deep = copy.copy();
    EXPECT_FALSE(deep->isShared());
    EXPECT_EQ(deep->getSolidBody().toBytes(), shared->toBytes());
}

TEST(KalModelerBody, FiledFormsKeepWhatEachHolds)
{
    const Moldex::Body body = markedBox();
    {
        // The current form: the modeler's own bytes.
        const KalModelerBody holder(std::make_unique<Moldex::Body>(body));
        ZyDbPmfFiler writer(ZyDb::kFileFiler);
        ASSERT_EQ(holder.pmfOutFields(&writer), Hosk::eOk);
        KalModelerBody read;
        ZyDbPmfFiler reader(ZyDb::kFileFiler, nullptr, writer.bytes(), writer.ids());
        ASSERT_EQ(read.pmfInFields(&reader), Hosk::eOk);
        EXPECT_EQ(read.getSolidBody().toBytes(), body.toBytes());
    }
    {
        // The older body form keeps faces, their attributes other than the slot, and edge flags and colours.
        ZyDbPmfFiler writer(ZyDb::kFileFiler);
        ASSERT_EQ(KalBodyFiler::pmfOutFields(&writer, body), Hosk::eOk);
        Moldex::Body read;
        ZyDbPmfFiler reader(ZyDb::kFileFiler, nullptr, writer.bytes(), writer.ids());
        ASSERT_EQ(KalBodyFiler::pmfInFields(&reader, read), Hosk::eOk);
        EXPECT_TRUE(read.isValid(-1));
        ASSERT_EQ(read.faceCount(), 6);
        const Moldex::Face* face = read.faceList();
        EXPECT_EQ(face->next()->materialMark(), 2u);
        EXPECT_EQ(face->next()->color(), -1);
        EXPECT_EQ(face->data(), 0u);
        EXPECT_EQ(face->edgeLoop()->color(), 3002);
        EXPECT_EQ(face->edgeLoop()->flags(), static_cast<std::uint32_t>(Moldex::PICKEF));
        // Cut off, the record is refused and the body keeps what it held.
        std::vector<std::uint8_t> cut = writer.bytes();
        cut.resize(cut.size() / 2);
        Moldex::Body kept = Moldex::Body::box({0, 0, 0}, {1, 1, 1});
        ZyDbPmfFiler cutReader(ZyDb::kFileFiler, nullptr, cut, {});
        EXPECT_EQ(KalBodyFiler::pmfInFields(&cutReader, kept), Hosk::eEndOfData);
        EXPECT_NEAR(kept.volume(), 1.0, 1e-12);
    }
    {
        // The oldest form: loose facets with marks and colours, stitched into a closed body again.
        const KalBrepFacets facets(body);
        ZyDbPmfFiler writer(ZyDb::kFileFiler);
        ASSERT_EQ(facets.pmfOutFields(&writer), Hosk::eOk);
        KalBrepFacets read;
        ZyDbPmfFiler reader(ZyDb::kFileFiler, nullptr, writer.bytes(), writer.ids());
        ASSERT_EQ(read.pmfInFields(&reader), Hosk::eOk);
        const Moldex::Body& stitched = read.getBody();
        EXPECT_TRUE(stitched.isValid(-1));
        EXPECT_EQ(stitched.vertexCount(), 8);
        EXPECT_NEAR(stitched.volume(), 24.0, 1e-12);
        EXPECT_EQ(stitched.faceList()->next()->next()->materialMark(), 4u);
        EXPECT_EQ(stitched.faceList()->next()->next()->color(), -2);
    }
}

TEST(KalModelerBody, AddUnitesSolidsAndStitchesSheets)
{
    KalModelerBody solid(std::make_unique<Moldex::Body>(Moldex::Body::box({0, 0, 0}, {1, 1, 1})));
    ASSERT_EQ(solid.add(KalModelerBody(std::make_unique<Moldex::Body>(Moldex::Body::box({1, 0, 0}, {1, 1, 1}))), true),
              Hosk::eOk);
    EXPECT_EQ(solid.getSolidBody().faceCount(), 6);
    EXPECT_NEAR(solid.getSolidBody().volume(), 2.0, 1e-12);

    // Two roof planes meeting at a ridge, the second's lower edge matching only half of the first's: stitched
    // along the common part, the perimeter leaves out only the shared length, 10.
    const std::vector<ZyGePoint3d> south = {{0, 0, 0}, {20, 0, 0}, {20, 5, 3}, {0, 5, 3}};
    const std::vector<ZyGePoint3d> north = {{10, 5, 3}, {20, 5, 3}, {20, 10, 0}, {10, 10, 0}};
    KalModelerBody roof;
    for (const auto& plane : {south, north}) {
        std::unique_ptr<Moldex::Body> sheet = KalSolidModeler::Create::createPlanarSheet(plane, true);
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(roof.add(KalModelerBody(std::move(sheet)), true), Hosk::eOk);
    }
    const double slope = std::hypot(5.0, 3.0);
    const double perimeter = (20 + 2 * slope + 20) + (10 + 2 * slope + 10) - 2 * 10;
    EXPECT_NEAR(KalSolidModeler::getPerimeterFromSheetBody(roof.copy()->getSolidBody()), perimeter, 1e-9);
}

TEST(KalSolidModeler, PlanarSheetsDropRepeatsAndRefuseBadPointsWhenValidating)
{
    const std::vector<ZyGePoint3d> square = {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    const std::unique_ptr<Moldex::Body> sheet = KalSolidModeler::Create::createPlanarSheet(square, true);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->faceList()->edgeCount(), 4);
    EXPECT_NEAR(KalSolidModeler::getPerimeterFromSheetBody(*sheet), 16.0, 1e-12);
    const std::vector<ZyGePoint3d> warped = {{0, 0, 0}, {4, 0, 0}, {4, 4, 1}, {0, 4, 0}};
    const std::vector<ZyGePoint3d> collinear = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    EXPECT_EQ(KalSolidModeler::Create::createPlanarSheet(warped, true), nullptr);
    EXPECT_NE(KalSolidModeler::Create::createPlanarSheet(warped, false), nullptr);
    EXPECT_EQ(KalSolidModeler::Create::createPlanarSheet(collinear, true), nullptr);
    EXPECT_TRUE(KalSolidModeler::nullBody().isEmpty());
    EXPECT_EQ(&KalSolidModeler::nullBody(), &KalSolidModeler::nullBody());
}

TEST(KalStorageBody, OwnsItsBodyAndHandsItOver)
{
    KalStorageBody storage(markedBox());
    const KalStorageBody copy(storage);
    std::unique_ptr<Moldex::Body> released = storage.releaseBody();
    EXPECT_TRUE(storage.isEmpty());
    EXPECT_FALSE(copy.isEmpty());
    EXPECT_EQ(released->toBytes(), copy.body().toBytes());
}

TEST(KalBodyFiler, OlderFormsRefuseFacesOfTooFewCornersAndPointsThatAreNotNumbers)
{
    // The older body form spelt out: a triangle, or a face of two corners, or one with a point of no value.
    struct Case {
        int corners;
        double firstX;
        bool accepted;
    };
    const Case cases[] = {{3, 0.0, true}, {2, 0.0, false}, {3, NAN, false}, {3, INFINITY, false}};
    for (const Case& c : cases) {
        ZyDbPmfFiler writer(ZyDb::kFileFiler);
        writer.writeUInt32(3);
        for (const ZyGePoint3d& point : {ZyGePoint3d(c.firstX, 0, 0), ZyGePoint3d(1, 0, 0), ZyGePoint3d(0, 1, 0)}) {
            writer.writeDouble(point.x);
            writer.writeDouble(point.y);
            writer.writeDouble(point.z);
        }
        writer.writeUInt32(1);
        writer.writeUInt32(static_cast<std::uint32_t>(c.corners));
        writer.writeUInt32(0);
        writer.writeUInt32(0);
        writer.writeInt16(0);
        writer.writeBool(false);
        for (std::uint32_t corner = 0; corner < static_cast<std::uint32_t>(c.corners); ++corner) {
            writer.writeUInt32(corner);
            writer.writeUInt32(0);
            writer.writeInt32(0);
        }
        Moldex::Body kept = Moldex::Body::box({0, 0, 0}, {1, 1, 1});
        ZyDbPmfFiler reader(ZyDb::kFileFiler, nullptr, writer.bytes(), writer.ids());
        const Hosk::ErrorStatus status = KalBodyFiler::pmfInFields(&reader, kept);
        EXPECT_EQ(status == Hosk::eOk, c.accepted) << c.corners << " " << c.firstX;
        EXPECT_EQ(kept.faceCount(), c.accepted ? 1 : 6) << c.corners << " " << c.firstX;
    }

    // The oldest form, from a triangle's record: one corner fewer, or a point of no value, is refused and the
    // facets read before stay.
    const Moldex::Point3d triangle[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    ZyDbPmfFiler emptyWriter(ZyDb::kFileFiler);
    ASSERT_EQ(KalBrepFacets().pmfOutFields(&emptyWriter), Hosk::eOk);
    ZyDbPmfFiler writer(ZyDb::kFileFiler);
    ASSERT_EQ(KalBrepFacets(Moldex::Body::face(triangle, 3)).pmfOutFields(&writer), Hosk::eOk);
    // The record's fields before the facet count, then per facet its corner count, mark and colour.
    const std::size_t cornersAt = emptyWriter.bytes().size();
    const std::size_t firstPointAt = cornersAt + 2 * sizeof(std::uint32_t) + sizeof(std::int16_t);
    ASSERT_EQ(writer.bytes().size(), firstPointAt + 3 * 3 * sizeof(double));
    std::vector<std::uint8_t> twoCorners = writer.bytes();
    twoCorners[cornersAt] = 2;
    twoCorners.resize(twoCorners.size() - 3 * sizeof(double));
    std::vector<std::uint8_t> notANumber = writer.bytes();
    const double nan = NAN;
    std::memcpy(notANumber.data() + firstPointAt, &nan, sizeof(nan));
    for (const std::vector<std::uint8_t>& bytes : {twoCorners, notANumber}) {
        KalBrepFacets read(Moldex::Body::box({0, 0, 0}, {1, 1, 1}));
        ZyDbPmfFiler reader(ZyDb::kFileFiler, nullptr, bytes, {});
        EXPECT_NE(read.pmfInFields(&reader), Hosk::eOk);
        EXPECT_EQ(read.getBody().faceCount(), 6);
    }
    KalBrepFacets read;
    ZyDbPmfFiler reader(ZyDb::kFileFiler, nullptr, writer.bytes(), {});
    ASSERT_EQ(read.pmfInFields(&reader), Hosk::eOk);
    EXPECT_EQ(read.getBody().faceCount(), 1);
}
