// The painter's order of the faces of a view that hides lines, and the test of overlap on the page that it
// rests on.
#include "GraphicsFixtures.h"

#include "ZyGiSvgPageOverlap.h"
#include "ZyGiSvgPaintOrder.h"
#include "ZyGiSvgShell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace GraphicsFixtures;

namespace {

using Outline = std::vector<ZyGePoint2d>;

constexpr double kTolerance = 1e-9;

Outline pageSquare(double minX, double minY, double side)
{
    return {{minX, minY}, {minX + side, minY}, {minX + side, minY + side}, {minX, minY + side}};
}

bool overlap(const Outline& first, const Outline& second)
{
    return ZyGiSvgPageOverlap::outlinesOverlap(first, ZyGiSvgPageOverlap::innerPoint(first, kTolerance), second,
                                               ZyGiSvgPageOverlap::innerPoint(second, kTolerance), kTolerance);
}

// The even-odd rule on its own, for a check that does not lean on the code it checks.
bool inside(const ZyGePoint2d& p, const std::vector<ZyGePoint2d>& outline)
{
    bool in = false;
    for (std::size_t k = 0, count = outline.size(); k < count; ++k) {
        const ZyGePoint2d& a = outline[k];
        const ZyGePoint2d& b = outline[(k + 1) % count];
        if ((a.y > p.y) != (b.y > p.y) && a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y) > p.x)
            in = !in;
    }
    return in;
}

// Signed distances of the face's corners from the plane of the other, positive towards the viewer.
struct Plane {
    ZyGeVector3d normal;
    double offset;
};

Plane planeOf(const std::vector<ZyGePoint3d>& face, const ZyGeVector3d& view)
{
    const ZyGeVector3d normal = (face[1] - face[0]).crossProduct(face[2] - face[1]).normal();
    const ZyGeVector3d towards = normal.dotProduct(view) < 0.0 ? -normal : normal;
    return {towards, face[0].asVector().dotProduct(towards)};
}

bool whollyBehind(const std::vector<ZyGePoint3d>& face, const Plane& plane)
{
    return std::all_of(face.begin(), face.end(), [&](const ZyGePoint3d& p) {
        return p.asVector().dotProduct(plane.normal) - plane.offset < 1e-9;
    });
}

} // namespace

TEST(SvgPageOverlap, OutlinesOverlapOnlyWhereTheyShareArea)
{
    // A frame: the square 0..10 with the hole 3..7, as one loop with a slit along y = 5.
    const Outline frame = {{0, 0}, {10, 0}, {10, 5}, {7, 5},  {7, 3},   {3, 3},
                           {3, 7}, {7, 7},  {7, 5},  {10, 5}, {10, 10}, {0, 10}};
    struct Case {
        const char* what;
        Outline first;
        Outline second;
        bool overlaps;
    };
    const Case cases[] = {
        {"apart", pageSquare(0, 0, 1), pageSquare(2, 0, 1), false},
        {"sharing an edge", pageSquare(0, 0, 1), pageSquare(1, 0, 1), false},
        {"sharing an edge a rounding error over it", pageSquare(0, 0, 1), pageSquare(1.0 - 1e-12, 0, 1), false},
        {"crossing", pageSquare(0, 0, 2), pageSquare(1, 1, 2), true},
        {"one within the other", pageSquare(0, 0, 10), pageSquare(4, 4, 1), true},
        {"the same", pageSquare(0, 0, 1), pageSquare(0, 0, 1), true},
        {"in the frame's hole", frame, pageSquare(4, 4, 2), false},
        {"on the frame", frame, pageSquare(1, 1, 1), true},
        {"across the frame's hole", frame, {{2, 4.5}, {8, 4.5}, {8, 5.5}, {2, 5.5}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(overlap(c.first, c.second), c.overlaps) << c.what;
        EXPECT_EQ(overlap(c.second, c.first), c.overlaps) << c.what << ", the other way";
    }
    EXPECT_FALSE(ZyGiSvgPageOverlap::innerPoint({{0, 0}, {1, 0}, {2, 0}}, kTolerance).has_value());
}

TEST(SvgPageOverlap, APathEntersAnOutlineWhereItRunsInside)
{
    const Outline unit = pageSquare(0, 0, 1);
    struct Case {
        const char* what;
        Outline path;
        bool enters;
    };
    const Case cases[] = {
        {"outside", {{2, 0}, {3, 1}}, false},
        {"along an edge", {{0, 0}, {1, 0}}, false},
        {"from corner to corner", {{0, 0}, {1, 1}}, true},
        {"across", {{-1, 0.5}, {2, 0.5}}, true},
        {"ending inside", {{-1, 0.5}, {0.5, 0.5}}, true},
        {"a point inside", {{0.5, 0.5}}, true},
        {"a point on the edge", {{0, 0.5}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZyGiSvgPageOverlap::pathEnters(c.path, unit, kTolerance), c.enters) << c.what;
}

TEST(SvgPaintOrder, FacesThatOverlapOnThePageGoInTheOrderOfTheirPlanes)
{
    // Boxes apart from each other, seen from the south-west above. Every pair of faces that overlaps on the
    // page, one wholly behind the other's plane, must be painted in that order.
    //
    // First a long thin wall along X and, behind it, a short lower one near its west end: the long wall's front
    // face has its middle far to the east, farther from the viewer than the middle of the short wall's front
    // face, which it hides. Then three scenes of three boxes where faces whose boxes on the page overlap, but
    // not their outlines, closed cycles with the orders that matter, and a cycle was broken by painting a face
    // before one that it hides.
    using Box = std::pair<ZyGePoint3d, ZyGePoint3d>;
    const std::vector<std::vector<Box>> scenes = {
        {{{0, -0.5, 0}, {10, 0, 3}}, {{1.5, 1, 0}, {3.5, 1.2, 2}}},
        {{{1, 0, 3}, {7, 2, 4}}, {{2, 3, 0}, {6, 9, 5}}, {{1, 4, 6}, {5, 5, 10}}},
        {{{0, 5, 4}, {2, 6, 5}}, {{4, 4, 1}, {7, 8, 4}}, {{5, 1, 6}, {10, 6, 8}}},
        {{{5, 3, 0}, {11, 8, 3}}, {{0, 1, 0}, {4, 7, 3}}, {{2, 4, 6}, {8, 5, 12}}},
    };
    const ZyGeVector3d view = ZyGeVector3d(-1.0, -1.0, 1.0).normal();
    const ZyGiSvgProjection projection(view);
    for (std::size_t scene = 0; scene < scenes.size(); ++scene) {
        SCOPED_TRACE(scene);
        std::vector<ZyGiSvgShellPiece> pieces;
        for (const Box& b : scenes[scene])
            for (ZyGiSvgShellPiece& piece :
                 ZyGiSvgShell::layOut(box(b.first, b.second), projection, ZyGiSvgNumber(3), true))
                pieces.push_back(std::move(piece));
        std::stable_sort(pieces.begin(), pieces.end(),
                         [](const ZyGiSvgShellPiece& a, const ZyGiSvgShellPiece& b) { return a.depth < b.depth; });
        std::vector<ZyGiSvgPaintOrder::Item> items;
        for (const ZyGiSvgShellPiece& piece : pieces)
            items.push_back({piece.depth, &piece.face, nullptr});
        const std::vector<std::size_t> order = ZyGiSvgPaintOrder::order(items, projection);
        ASSERT_EQ(order.size(), pieces.size());
        std::vector<std::size_t> position(order.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            position[order[k]] = k;
        std::vector<Outline> outlines;
        for (const ZyGiSvgShellPiece& piece : pieces) {
            outlines.emplace_back();
            for (const ZyGePoint3d& p : piece.face)
                outlines.back().push_back(projection.point(p));
        }
        for (std::size_t behind = 0; behind < pieces.size(); ++behind) {
            for (std::size_t front = 0; front < pieces.size(); ++front) {
                const std::vector<ZyGePoint3d>& back = pieces[behind].face;
                const std::vector<ZyGePoint3d>& near = pieces[front].face;
                if (behind == front || !whollyBehind(back, planeOf(near, view)) ||
                    whollyBehind(near, planeOf(back, view)))
                    continue;
                // Overlap, sampled on a grid of the page.
                bool overlaps = false;
                for (double u = -20.0; u <= 20.0 && !overlaps; u += 0.05)
                    for (double v = -20.0; v <= 5.0 && !overlaps; v += 0.05)
                        overlaps = inside({u, v}, outlines[behind]) && inside({u, v}, outlines[front]);
                if (overlaps) {
                    EXPECT_LT(position[behind], position[front]) << "faces " << behind << " and " << front;
                }
            }
        }
    }
}
