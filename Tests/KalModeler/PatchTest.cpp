// Booleans in place: only the faces near the other operand change, the rest of the body keeps its entities and
// its order, and bodies large enough for a face box tree give the same results as small ones.
#include "Moldex/Body.h"
#include "Moldex/Edge.h"
#include "Moldex/ErrorCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

using namespace Moldex;

namespace {

Body idBox(const Point3d& corner, const Vector3d& size, std::uintptr_t id)
{
    Body body = Body::box(corner, size);
    for (Face* face = body.faceList(); face; face = face->next())
        face->setData(id, kDataPlainId);
    return body;
}

// A row of abutting unit boxes along x, each with its own id.
Body boxRow(int count)
{
    Body row;
    for (int i = 0; i < count; ++i)
        row += idBox({static_cast<double>(i), 0, 0}, {1, 1, 1}, static_cast<std::uintptr_t>(i + 1));
    return row;
}

std::vector<const Face*> faceList(const Body& body)
{
    std::vector<const Face*> faces;
    for (const Face* face = body.faceList(); face; face = face->next())
        faces.push_back(face);
    return faces;
}

int listedVertices(const Body& body)
{
    int count = 0;
    for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
        ++count;
    return count;
}

} // namespace

TEST(Patch, RowOfBoxesWithOwnIdsKeepsEveryBoxFaces)
{
    // Past the size at which the body keeps a face box tree: the inner end faces cancel, four sides per box
    // and the two ends remain, and the list holds only the vertices that faces use.
    constexpr int kBoxes = 3 * Body::kFaceTreeSize;
    const Body row = boxRow(kBoxes);
    EXPECT_TRUE(row.isValid(-1));
    EXPECT_EQ(row.faceCount(), 4 * kBoxes + 2);
    EXPECT_EQ(row.vertexCount(), 4 * (kBoxes + 1));
    EXPECT_EQ(listedVertices(row), row.vertexCount());
    EXPECT_NEAR(row.volume(), kBoxes, 1e-9);
    EXPECT_NEAR(row.surfaceArea(), 4.0 * kBoxes + 2, 1e-9);
    const Interval3d box = row.interval();
    EXPECT_EQ(box.lower, Point3d(0, 0, 0));
    EXPECT_EQ(box.upper, Point3d(kBoxes, 1, 1));
}

TEST(Patch, TheBoxFollowsFacesThatComeAndGo)
{
    // The box of the vertices that the remaining faces use, worked out afresh.
    auto boxOfFaces = [](const Body& body) {
        Interval3d box;
        for (const Face* face = body.faceList(); face; face = face->next()) {
            const Edge* edge = face->edgeLoop();
            for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
                box += edge->startPoint();
        }
        return box;
    };
    Body row = boxRow(4);
    // A notch out of the second box's top: that top goes, the other tops still hold the box's upper z.
    row -= Body::box({1.25, 0.25, 0.5}, {0.5, 0.5, 1});
    EXPECT_EQ(row.interval().upper, Point3d(4, 1, 1));
    // Cutting the last box away leaves nothing at x = 4: the row ends at 3.
    row -= Body::box({3, -1, -1}, {2, 3, 3});
    EXPECT_EQ(row.interval().lower, Point3d(0, 0, 0));
    EXPECT_EQ(row.interval().upper, Point3d(3, 1, 1));
    // Faces deleted one at a time, each reaching some sides and not others.
    while (row.faceList() != nullptr) {
        row.deleteFace(row.faceList());
        const Interval3d expected = boxOfFaces(row);
        const Interval3d kept = row.interval();
        ASSERT_EQ(kept.isEmpty(), expected.isEmpty());
        if (!expected.isEmpty()) {
            EXPECT_EQ(kept.lower, expected.lower);
            EXPECT_EQ(kept.upper, expected.upper);
        }
    }
}

TEST(Patch, FacesAwayFromTheCutterStayWhereTheyAre)
{
    Body row = boxRow(2 * Body::kFaceTreeSize);
    const std::vector<const Face*> before = faceList(row);
    // A notch out of the top of the third box touches only its faces and those of its neighbours.
    row -= Body::box({2.25, 0.25, 0.5}, {0.5, 0.5, 1});
    EXPECT_TRUE(row.isValid(-1));
    EXPECT_NEAR(row.volume(), 2 * Body::kFaceTreeSize - 0.125, 1e-9);
    const std::vector<const Face*> after = faceList(row);
    const std::set<const Face*> kept(after.begin(), after.end());
    int stayed = 0;
    for (const Face* face : before)
        if (kept.count(face))
            ++stayed;
    // Only the third box's top is near the notch; its four sides and its neighbours' faces do not reach it.
    EXPECT_EQ(stayed, static_cast<int>(before.size()) - 1);
    // The top's pieces take its place in the face order: the first box's faces still come first, and the
    // faces of the notch, which come from the cutter, come last.
    EXPECT_EQ(after.front(), before.front());
    EXPECT_EQ(after.back()->data(), 0u);
}

TEST(Patch, AnExpiringBodyIsCutInPlace)
{
    const Body notch = Body::box({2.25, 0.25, 0.5}, {0.5, 0.5, 1});
    Body row = boxRow(8);
    const Face* first = row.faceList();
    const Body kept = row;
    // The result takes over the expiring body: its first face, far from the notch, is the same entity.
    const Body cut = std::move(row) - notch;
    EXPECT_EQ(cut.faceList(), first);
    EXPECT_NEAR(cut.volume(), 8 - 0.125, 1e-9);
    // Cutting a body with itself reads it whole first.
    Body whole = kept;
    EXPECT_TRUE(std::move(whole).boolOper(whole, kBoolOperSubtract).isEmpty());
    // A failure leaves the expiring body as it was.
    Body open = Body::face(std::vector<Point3d>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}.data(), 3);
    Body target = kept;
    EXPECT_THROW((void)(std::move(target) + open), ErrorCode);
    EXPECT_EQ(target.faceCount(), kept.faceCount());
    EXPECT_NEAR(target.volume(), 8, 1e-9);
}

TEST(Patch, FailureLeavesTheLargeBodyAsItWas)
{
    Body row = boxRow(2 * Body::kFaceTreeSize);
    const std::vector<std::uint8_t> bytes = row.toBytes();
    Body open = Body::box({3, 0.5, 0.5}, {1, 1, 1});
    open.deleteFace(open.faceList());
    EXPECT_THROW(row += open, ErrorCode);
    EXPECT_EQ(row.toBytes(), bytes);
    // The right operand may be the body itself.
    row += row;
    EXPECT_NEAR(row.volume(), 2 * Body::kFaceTreeSize, 1e-9);
    EXPECT_TRUE(row.isValid(-1));
}

TEST(Patch, MovedVerticesAreFoundAgain)
{
    Body row = boxRow(2 * Body::kFaceTreeSize);
    row.translate({0, 0, 10});
    // The tree that was built before the move must not answer: the box below the row no longer touches it.
    EXPECT_EQ(row.interfere(Body::box({0, 0, -1}, {1, 1, 1})), 0);
    EXPECT_EQ(row.interfere(Body::box({0, 0, 9}, {1, 1, 1})), 1);
    Body lifted = row;
    lifted.vertexList()->setPoint({-1, 0, 10}); // a caller's own edit moves the first corner outward
    EXPECT_NEAR(lifted.interval().lower.x, -1, 0);
}

TEST(Patch, ManyBodiesInAnyOrderUniteAlike)
{
    // A grid of 8 x 8 touching boxes in two orders: the same faces, the same volume.
    constexpr int kSide = 8;
    std::vector<Body> boxes;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j)
            boxes.push_back(Body::box({static_cast<double>(i), static_cast<double>(j), 0}, {1, 1, 1}));
    Body forward, backward;
    for (const Body& box : boxes)
        forward += box;
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        backward += *it;
    for (const Body* united : {&forward, &backward}) {
        EXPECT_TRUE(united->isValid(-1));
        EXPECT_EQ(united->faceCount(), 6);
        EXPECT_EQ(united->vertexCount(), 8);
        EXPECT_NEAR(united->volume(), kSide * kSide, 1e-9);
    }
}

TEST(Patch, PointAndRayQueriesOfALargeBodyFindTheirFaces)
{
    // The row turned and moved, so that no box of the tree lines up with an axis.
    Body row = boxRow(3 * Body::kFaceTreeSize);
    const Transf3d placement = Transf3d::translation({1e5, -2e5, 30}) * Transf3d::rotation(0.6, {0, 0, 1});
    row.transform(placement);
    auto at = [&](double x, double y, double z) { return placement * Point3d(x, y, z); };
    struct Case {
        Point3d point;
        int where;
    };
    const Case cases[] = {
        {at(50.5, 0.5, 0.5), 4}, {at(70.5, 0.5, 1), 3}, {at(70.5, 0, 1), 2}, {at(0, 0, 0), 1}, {at(50.5, 1.5, 0.5), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(row.contains(c.point), c.where) << c.where;
    double parameter = 0;
    const Vector3d down = placement * Vector3d(0, 0, -1);
    EXPECT_EQ(row.rayIntersection(at(30.5, 0.5, 5), down, parameter), 3);
    EXPECT_NEAR(parameter, 4, 1e-9);
    // Along the top front edge from beyond the row's end: the first hit is the end's corner.
    const Vector3d back = placement * Vector3d(-1, 0, 0);
    Edge* edge = nullptr;
    const double length = 3 * Body::kFaceTreeSize;
    EXPECT_EQ(row.rayIntersection(at(length + 2, 0, 1), back, parameter, &edge), 1);
    EXPECT_NEAR(parameter, 2, 1e-9);
    ASSERT_NE(edge, nullptr);
    EXPECT_NEAR(edge->startPoint().distanceTo(at(length, 0, 1)), 0, 1e-9);
}
