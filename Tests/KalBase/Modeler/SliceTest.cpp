#include "Modeler/KalModelerUtils.h"
#include "Profiles/KalAttribute.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/BooleanFaults.h"
#include "Moldex/Edge.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/Face.h"
#include "Moldex/Vertex.h"

#include "ZyDbPrintSink.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

constexpr double kAreaTolerance = 1e-9;

// A block 10 × 10 × 5 carrying a block 4 × 4 × 5 on its middle.
Moldex::Body steppedBlock()
{
    Moldex::Body body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(10, 10, 5));
    body += Moldex::Body::box(Moldex::Point3d(3, 3, 5), Moldex::Vector3d(4, 4, 5));
    return body;
}

} // namespace

TEST(KalModelerUtilsSlice, HorizontalSlicesGiveTheOutlinesAtCapsAndNullAbove)
{
    const Moldex::Body body = steppedBlock();
    struct Case {
        double z;
        double area; // 0 means null
        int segments;
    };
    // At z = 5 the plane lies in the lower block's top face: the slice is the closed solid's, the full 10 × 10.
    const Case cases[] = {{0.0, 100.0, 4}, {2.5, 100.0, 4}, {5.0, 100.0, 4},
                          {7.5, 16.0, 4},  {10.0, 16.0, 4}, {10.001, 0.0, 0}};
    for (const Case& c : cases) {
        const ZyGePlane plane(ZyGePoint3d(0, 0, c.z), ZyGeVector3d(0, 0, 1));
        const auto slice = KalModelerUtils::getBodySlice(body, plane, ZyGeMatrix3d::kIdentity);
        if (c.area == 0.0) {
            EXPECT_EQ(slice, nullptr) << c.z;
            continue;
        }
        ASSERT_NE(slice, nullptr) << c.z;
        EXPECT_NEAR(slice->area(), c.area, kAreaTolerance) << c.z;
        ASSERT_EQ(slice->count(), 1) << c.z;
        EXPECT_EQ(slice->ringAt(0)->count(), c.segments) << c.z;
    }
}

TEST(KalModelerUtilsSlice, EachSegmentLiesInOneFace)
{
    // Two boxes side by side along x with different ids, so that their front and back faces stay apart: the
    // slice has a segment per face cut, six, though front and back run straight across both boxes.
    Moldex::Body body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(10, 10, 10));
    for (Moldex::Face* face = body.faceList(); face; face = face->next())
        face->setData(1, Moldex::kDataPlainId);
    Moldex::Body second = Moldex::Body::box(Moldex::Point3d(10, 0, 0), Moldex::Vector3d(10, 10, 10));
    for (Moldex::Face* face = second.faceList(); face; face = face->next())
        face->setData(2, Moldex::kDataPlainId);
    body += second;
    const ZyGePlane plane(ZyGePoint3d(0, 0, 5), ZyGeVector3d(0, 0, 1));
    const auto slice = KalModelerUtils::getBodySlice(body, plane, ZyGeMatrix3d::kIdentity);
    ASSERT_NE(slice, nullptr);
    ASSERT_EQ(slice->count(), 1);
    EXPECT_EQ(slice->ringAt(0)->count(), 6);
    EXPECT_NEAR(slice->area(), 200.0, kAreaTolerance);
}

TEST(KalModelerUtilsSlice, MatrixIsAppliedAsGivenAndOuterRingsStayCounterClockwise)
{
    // A box 10 × 10 × 10 with a through hole 2 × 2, sliced by x = 4 seen from -X: the plane's system has its
    // z along -X, so its inverse maps the normal to +Z; a mirror of the result keeps the outer ring counter-clockwise
    // too.
    Moldex::Body body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(10, 10, 10));
    body -= Moldex::Body::box(Moldex::Point3d(-1, 4, 4), Moldex::Vector3d(12, 2, 2));
    const ZyGePlane plane(ZyGePoint3d(4, 0, 0), ZyGeVector3d(-1, 0, 0));
    ZyGeMatrix3d system;
    system.setCoordSystem(ZyGePoint3d(4, 0, 0), ZyGeVector3d(0, -1, 0), ZyGeVector3d(0, 0, 1), ZyGeVector3d(-1, 0, 0));
    // The plane's x runs along world -Y, so world y = 10 maps to x = -10; the mirror in x = 0 maps it to 10.
    struct Case {
        ZyGeMatrix3d matrix;
        double left;
    };
    const ZyGePlane yz(ZyGePoint3d(0, 0, 0), ZyGeVector3d(1, 0, 0));
    const Case cases[] = {{system.inverse(), -10.0}, {ZyGeMatrix3d::mirroring(yz) * system.inverse(), 0.0}};
    for (const auto& [matrix, left] : cases) {
        const auto slice = KalModelerUtils::getBodySlice(body, plane, matrix);
        ASSERT_NE(slice, nullptr);
        ASSERT_EQ(slice->count(), 2);
        EXPECT_NEAR(slice->area(), 100.0 - 4.0, kAreaTolerance);
        EXPECT_NEAR(slice->ringAt(0)->area(), 100.0, kAreaTolerance);
        EXPECT_NEAR(slice->ringAt(1)->area(), -4.0, kAreaTolerance);
        EXPECT_NEAR(slice->left(), left, kAreaTolerance);
    }
}

TEST(KalModelerUtilsFaces, FaceWithAHoleGivesOuterRingThenHoleAndEdgeOnFacesGiveNoArea)
{
    // The front face (y = 0) of a box 10 × 10 × 10 with a through hole 2 × 2 along Y.
    Moldex::Body body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(10, 10, 10));
    body -= Moldex::Body::box(Moldex::Point3d(4, -1, 4), Moldex::Vector3d(2, 12, 2));
    const Moldex::Face* front = nullptr;
    for (const Moldex::Face* face = body.faceList(); face; face = face->next())
        if (face->plane().normal.y < -0.5)
            front = face;
    ASSERT_NE(front, nullptr);
    // Seen from the world's top the face is edge-on: two rings of no area.
    const auto edgeOn = KalModelerUtils::faceToProfile(*front);
    ASSERT_NE(edgeOn, nullptr);
    ASSERT_EQ(edgeOn->count(), 2);
    EXPECT_EQ(edgeOn->ringAt(0)->count(), 4);
    EXPECT_EQ(edgeOn->ringAt(1)->count(), 4);
    EXPECT_NEAR(edgeOn->area(), 0.0, kAreaTolerance);
    // Turned so that the face lies in XY: the loops keep their areas, the hole running against the outer loop.
    ZyGeMatrix3d toXY;
    toXY.setCoordSystem(ZyGePoint3d::kOrigin, ZyGeVector3d(1, 0, 0), ZyGeVector3d(0, 0, -1), ZyGeVector3d(0, 1, 0));
    const auto flat = KalModelerUtils::faceToProfile(*front, &toXY);
    ASSERT_NE(flat, nullptr);
    ASSERT_EQ(flat->count(), 2);
    EXPECT_NEAR(std::abs(flat->ringAt(0)->area()), 100.0, kAreaTolerance);
    EXPECT_NEAR(std::abs(flat->ringAt(1)->area()), 4.0, kAreaTolerance);
    EXPECT_LT(flat->ringAt(0)->area() * flat->ringAt(1)->area(), 0.0);
}

// A face 10 x 10 in XY with a hole 2 x 2 joined to its outline by a bridge from (0, 0) to (4, 4), and a fin of two
// faces standing on that bridge's edge, so that four half-edges share it; as the fin's faces come, the first
// partner of one of the bridge's halves is the fin's. The face's outline and its bottom-left corner stay within the
// face.
TEST(KalModelerUtilsFaces, ABridgeAlongAnEdgeThatAFinSharesLeadsBackIntoItsOwnFace)
{
    for (const bool fromTheHoleFirst : {false, true}) {
        SCOPED_TRACE(fromTheHoleFirst ? "the fin's face from the hole first" : "the fin's face from the corner first");
        Moldex::Body body;
        std::map<std::pair<int, int>, Moldex::Vertex*> flat;
        const auto at = [&](int x, int y) {
            Moldex::Vertex*& vertex = flat[{x, y}];
            if (vertex == nullptr)
                vertex = body.addVertex(Moldex::Point3d(x, y, 0));
            return vertex;
        };
        Moldex::Vertex* tip = body.addVertex(Moldex::Point3d(2, 2, 5));
        const Moldex::Face* face = body.addFace(
            {at(0, 0), at(4, 4), at(4, 6), at(6, 6), at(6, 4), at(4, 4), at(0, 0), at(10, 0), at(10, 10), at(0, 10)});
        const std::vector<Moldex::Vertex*> up{at(0, 0), at(4, 4), tip}, down{at(4, 4), at(0, 0), tip};
        body.addFace(fromTheHoleFirst ? down : up);
        body.addFace(fromTheHoleFirst ? up : down);
        body.linkPartners();
        body.setAEFAndBEFFlags();
        const auto profile = KalModelerUtils::faceToProfile(*face);
        ASSERT_NE(profile, nullptr);
        ASSERT_EQ(profile->count(), 2);
        EXPECT_EQ(profile->ringAt(0)->count(), 4);
        EXPECT_EQ(profile->ringAt(1)->count(), 4);
        const double first = std::abs(profile->ringAt(0)->area()), second = std::abs(profile->ringAt(1)->area());
        EXPECT_NEAR(std::max(first, second), 100.0, kAreaTolerance);
        EXPECT_NEAR(std::min(first, second), 4.0, kAreaTolerance);
        const Moldex::Edge* corner = KalModelerUtils::bottomLeftMostEdge(*face);
        ASSERT_NE(corner, nullptr);
        EXPECT_EQ(corner->face(), face);
        EXPECT_EQ(corner->startPoint().x, 0.0);
        EXPECT_EQ(corner->startPoint().y, 0.0);
        EXPECT_EQ(corner->endPoint().x, 10.0);
    }
}

TEST(KalModelerUtilsFaces, BodiesEqualIgnoresFaceOrderAndStartButNotMovesBeyondTheTolerance)
{
    const Moldex::Body a = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(10, 5, 2));
    const Moldex::Body b = Moldex::Body::box(Moldex::Point3d(10, 5, 2), Moldex::Vector3d(-10, -5, -2));
    EXPECT_TRUE(KalModelerUtils::bodiesEqual(a, b));
    Moldex::Body moved = a;
    moved.translate(Moldex::Vector3d(1e-3, 0, 0));
    EXPECT_FALSE(KalModelerUtils::bodiesEqual(a, moved));
    EXPECT_FALSE(KalModelerUtils::bodiesEqual(a, Moldex::Body()));
    EXPECT_TRUE(KalModelerUtils::bodiesEqual(Moldex::Body(), Moldex::Body()));
}

TEST(KalModelerUtilsFaces, BottomLeftMostEdgeLiesOnTheOuterLoop)
{
    // The top face of a plate 10 × 10 × 1 with a hole 2 × 2 through it, turned so that the plate's corner
    // (0, 0) lies lowest in y.
    Moldex::Body body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(10, 10, 1));
    body -= Moldex::Body::box(Moldex::Point3d(1, 1, -1), Moldex::Vector3d(2, 2, 3));
    body.rotate(0.3, Moldex::Vector3d(0, 0, 1));
    for (const Moldex::Face* face = body.faceList(); face; face = face->next()) {
        if (face->plane().normal.z < 0.5)
            continue;
        const Moldex::Edge* edge = KalModelerUtils::bottomLeftMostEdge(*face);
        ASSERT_NE(edge, nullptr);
        EXPECT_FALSE(edge->isBridge());
        EXPECT_NEAR(edge->startPoint().x, 0.0, 1e-12);
        EXPECT_NEAR(edge->startPoint().y, 0.0, 1e-12);
    }
}

TEST(KalModelerUtilsSlice, SliceBodyKeepsTheLayerBetweenTwoHeights)
{
    const Moldex::Body body = steppedBlock();
    struct Case {
        double bottom, top;
        double volume; // 0 means nothing kept
    };
    const Case cases[] = {{2, 7, 10 * 10 * 3 + 4 * 4 * 2}, {-5, 100, 500 + 80}, {5, 10, 80}, {10, 30, 0}, {7, 2, 0}};
    for (const Case& c : cases) {
        Moldex::Body layer = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(1, 1, 1));
        const bool kept = KalModelerUtils::sliceBody(body, c.bottom, c.top, layer);
        EXPECT_EQ(kept, c.volume > 0) << c.bottom << " " << c.top;
        EXPECT_NEAR(layer.volume(), c.volume, 1e-9) << c.bottom << " " << c.top;
        if (kept) {
            EXPECT_TRUE(layer.isValid(-1));
        }
    }
}

namespace {

Moldex::Body boxWithId(const Moldex::Point3d& corner, const Moldex::Vector3d& size, std::uintptr_t id)
{
    Moldex::Body body = Moldex::Body::box(corner, size);
    for (Moldex::Face* face = body.faceList(); face; face = face->next())
        face->setData(id, Moldex::kDataPlainId);
    return body;
}

// The ids on the segments of the slice's first ring with their lengths, summed per id.
std::map<std::uint32_t, double> lengthById(const KalGeProfile& slice)
{
    std::map<std::uint32_t, double> lengths;
    const KalGeRing* ring = slice.ringAt(0);
    for (int i = 0; i < ring->count(); ++i) {
        const auto* id = dynamic_cast<const KalAttributeUInt32*>(ring->segmentAt(i)->attribute());
        EXPECT_NE(id, nullptr);
        if (id)
            lengths[id->value()] += ring->segmentAt(i)->length();
    }
    return lengths;
}

} // namespace

TEST(KalModelerUtilsSlice, SliceAtAHeightTagsEachSegmentWithItsFace)
{
    // Two boxes of different ids side by side: the union's long sides run straight across both, yet each
    // segment of the tagged slice lies in one box's face.
    Moldex::Body body = boxWithId({0, 0, 0}, {4, 2, 3}, 7);
    body += boxWithId({4, 0, 0}, {6, 2, 3}, 9);
    ASSERT_EQ(body.faceCount(), 10);
    for (double z : {1.5, 0.0, 3.0}) {
        const auto tagged = KalModelerUtils::getBodySlice(body, z, true);
        ASSERT_NE(tagged, nullptr) << z;
        EXPECT_NEAR(tagged->area(), 20.0, kAreaTolerance) << z;
        EXPECT_EQ(tagged->ringAt(0)->count(), 6) << z;
        const std::map<std::uint32_t, double> expected = {{7, 4 + 2 + 4}, {9, 6 + 2 + 6}};
        const std::map<std::uint32_t, double> lengths = lengthById(*tagged);
        ASSERT_EQ(lengths.size(), expected.size()) << z;
        for (const auto& [id, length] : expected)
            EXPECT_NEAR(lengths.at(id), length, kAreaTolerance) << z << " " << id;
    }
    // Untagged, the same slice keeps its straight sides whole and carries no attributes.
    const auto plain = KalModelerUtils::getBodySlice(body, 1.5, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->ringAt(0)->count(), 4);
    EXPECT_EQ(plain->ringAt(0)->segmentAt(0)->attribute(), nullptr);
    EXPECT_EQ(KalModelerUtils::getBodySlice(body, 3.5, true), nullptr);
}

TEST(KalModelerUtils, FailedBodyMessageGoesToTheTextWindow)
{
    std::wstring printed;
    ZyDbPrintSink::Sink before =
        ZyDbPrintSink::replace([&](ZyDbPrintSink::Channel, const std::wstring& text) { printed += text; });
    KalModelerUtils::displayFailedBodyMsg(Moldex::ErrorCode(Moldex::ErrorCode::kOpenBody));
    ZyDbPrintSink::replace(before);
    EXPECT_NE(printed.find(L"not a closed body"), std::wstring::npos);
}

// A slice that the modeler fails is told in the text window and gives no profile, as the caller goes on
// without it; the next slice cuts again.
TEST(KalModelerUtilsSlice, AFailedSliceIsReportedAndGivesNoProfile)
{
    const Moldex::Body body = steppedBlock();
    const ZyGePlane plane({0, 0, 2}, {0, 0, 1});
    std::wstring printed;
    ZyDbPrintSink::Sink before =
        ZyDbPrintSink::replace([&](ZyDbPrintSink::Channel, const std::wstring& text) { printed += text; });
    Moldex::armBooleanFault(1);
    EXPECT_EQ(KalModelerUtils::getBodySlice(body, plane, ZyGeMatrix3d::kIdentity), nullptr);
    const bool reported = !printed.empty();
    printed.clear();
    Moldex::armBooleanFault(1);
    EXPECT_EQ(KalModelerUtils::getBodySlice(body, 2.0, true), nullptr);
    Moldex::armBooleanFault(0);
    ZyDbPrintSink::replace(before);
    EXPECT_TRUE(reported);
    EXPECT_FALSE(printed.empty());
    EXPECT_NE(KalModelerUtils::getBodySlice(body, plane, ZyGeMatrix3d::kIdentity), nullptr);
}
