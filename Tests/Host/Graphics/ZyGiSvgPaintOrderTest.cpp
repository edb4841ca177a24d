// The painter's order of the faces of a view that hides lines, and the test of overlap on the page that it
// rests on.
#include "GraphicsFixtures.h"

#include "ZyGiSvgHalfSpace.h"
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

// The faces as painted: each whole or as the part that a split kept.
std::vector<std::vector<ZyGePoint3d>> painted(const std::vector<std::vector<ZyGePoint3d>>& faces,
                                              const std::vector<ZyGiSvgPaintOrder::Painting>& order)
{
    std::vector<std::vector<ZyGePoint3d>> result;
    for (const ZyGiSvgPaintOrder::Painting& paint : order) {
        std::vector<ZyGePoint3d> part =
            paint.keep.empty() ? faces[paint.item] : ZyGiSvgClip::polygon(faces[paint.item], paint.keep);
        if (part.size() >= 3)
            result.push_back(std::move(part));
    }
    return result;
}

// Orders the faces, farthest first by the depth of their middles, and checks that no face is painted over
// one that it lies wholly behind, where the two overlap on the page; overlap is sampled on a grid of the
// page. Answers how many faces were painted.
std::size_t expectNothingPaintedOverWhatHidesIt(std::vector<std::vector<ZyGePoint3d>> faces, const ZyGeVector3d& view)
{
    const ZyGiSvgProjection projection(view);
    const auto middleDepth = [&](const std::vector<ZyGePoint3d>& face) {
        ZyGeVector3d sum;
        for (const ZyGePoint3d& p : face)
            sum += p.asVector();
        return sum.dotProduct(projection.viewDirection()) / static_cast<double>(face.size());
    };
    std::stable_sort(faces.begin(), faces.end(),
                     [&](const auto& a, const auto& b) { return middleDepth(a) < middleDepth(b); });
    std::vector<ZyGiSvgPaintOrder::Item> items;
    for (const std::vector<ZyGePoint3d>& face : faces)
        items.push_back({middleDepth(face), &face, nullptr});
    const std::vector<std::vector<ZyGePoint3d>> parts = painted(faces, ZyGiSvgPaintOrder::order(items, projection));
    std::vector<Outline> outlines;
    ZyGiSvgBounds page;
    for (const std::vector<ZyGePoint3d>& part : parts) {
        outlines.emplace_back();
        for (const ZyGePoint3d& p : part) {
            outlines.back().push_back(projection.point(p));
            page.add(outlines.back().back());
        }
    }
    constexpr int kSamples = 400;
    const double step = std::max(page.maxX - page.minX, page.maxY - page.minY) / kSamples;
    for (std::size_t earlier = 0; earlier < parts.size(); ++earlier) {
        for (std::size_t later = earlier + 1; later < parts.size(); ++later) {
            if (!whollyBehind(parts[later], planeOf(parts[earlier], view)) ||
                whollyBehind(parts[earlier], planeOf(parts[later], view)))
                continue;
            bool overlaps = false;
            for (double u = page.minX; u <= page.maxX && !overlaps; u += step)
                for (double v = page.minY; v <= page.maxY && !overlaps; v += step)
                    overlaps = inside({u, v}, outlines[earlier]) && inside({u, v}, outlines[later]);
            EXPECT_FALSE(overlaps) << "painted " << later << " over " << earlier << ", which hides it";
        }
    }
    return parts.size();
}

// The faces of boxes that look at the viewer.
std::vector<std::vector<ZyGePoint3d>> facesOfBoxes(const std::vector<std::pair<ZyGePoint3d, ZyGePoint3d>>& boxes,
                                                   const ZyGeVector3d& view)
{
    std::vector<std::vector<ZyGePoint3d>> faces;
    for (const auto& [low, high] : boxes)
        for (const ZyGiSvgShellPiece& piece :
             ZyGiSvgShell::layOut(box(low, high), ZyGiSvgProjection(view), ZyGiSvgNumber(3), true))
            faces.push_back(piece.face);
    return faces;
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
    // Boxes apart from each other, seen from the south-west above. First a long thin wall along X and, behind
    // it, a short lower one near its west end: the long wall's front face has its middle far to the east,
    // farther from the viewer than the middle of the short wall's front face, which it hides. Then three scenes
    // of three boxes where faces whose boxes on the page overlap, but not their outlines, closed cycles with
    // the orders that matter, and a cycle was broken by painting a face before one that it hides.
    using Box = std::pair<ZyGePoint3d, ZyGePoint3d>;
    const std::vector<std::vector<Box>> scenes = {
        {{{0, -0.5, 0}, {10, 0, 3}}, {{1.5, 1, 0}, {3.5, 1.2, 2}}},
        {{{1, 0, 3}, {7, 2, 4}}, {{2, 3, 0}, {6, 9, 5}}, {{1, 4, 6}, {5, 5, 10}}},
        {{{0, 5, 4}, {2, 6, 5}}, {{4, 4, 1}, {7, 8, 4}}, {{5, 1, 6}, {10, 6, 8}}},
        {{{5, 3, 0}, {11, 8, 3}}, {{0, 1, 0}, {4, 7, 3}}, {{2, 4, 6}, {8, 5, 12}}},
    };
    const ZyGeVector3d southWest = ZyGeVector3d(-1.0, -1.0, 1.0).normal();
    for (std::size_t scene = 0; scene < scenes.size(); ++scene) {
        SCOPED_TRACE(scene);
        const std::vector<std::vector<ZyGePoint3d>> faces = facesOfBoxes(scenes[scene], southWest);
        // Nothing here cycles, so nothing is split.
        EXPECT_EQ(expectNothingPaintedOverWhatHidesIt(faces, southWest), faces.size());
    }
}

TEST(SvgPaintOrder, FacesThatHideEachOtherInACycleAreSplit)
{
    // The east jamb of a door in a cavity wall, seen from the south-west above: the frame's jamb face, which
    // fills the wall's depth; the stop in front of it; the reveal of the wall's insulation, set back behind the
    // frame and taller; and the face of the wall's block behind the insulation, with the door's notch. The
    // frame hides the reveal, the reveal the block's face, the block's face the top of the stop, and the stop
    // the frame: no order of the whole faces is right, and the block's face must be split.
    const std::vector<std::vector<ZyGePoint3d>> faces = {
        {{1385, -85, 0}, {1385, -85, 2085}, {1385, -45, 2085}, {1385, -45, 0}},
        {{1400, -315, 0}, {1400, -315, 2100}, {1400, 0, 2100}, {1400, 0, 0}},
        {{1450, -212.5, 0}, {1450, -212.5, 2150}, {1450, -112.5, 2150}, {1450, -112.5, 0}},
        {{0, -112.5, 0},
         {350, -112.5, 0},
         {350, -112.5, 2150},
         {1450, -112.5, 2150},
         {1450, -112.5, 0},
         {2112.5, -112.5, 0},
         {2112.5, -112.5, 2700},
         {0, -112.5, 2700}},
    };
    const ZyGeVector3d southWest = ZyGeVector3d(-1.0, -1.0, 1.0).normal();
    EXPECT_GT(expectNothingPaintedOverWhatHidesIt(faces, southWest), faces.size());
}

TEST(SvgShell, APartOfAFaceDrawsItsOwnEdgesButNotTheCut)
{
    // The unit square in the plane z = 0 with its edges shown but the left one, cut at x = 0.5.
    ZyGiSvgShellPiece piece{ZyGiSvgPath(ZyGiSvgNumber(3)), ZyGiSvgPath(ZyGiSvgNumber(3)), 0.0, {}, {}};
    piece.face = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    piece.shownEdges = {true, true, true, false};
    const ZyGiSvgProjection plan(ZyGeVector3d(0, 0, 1));
    const ZyGiSvgHalfSpace right[] = {{ZyGeVector3d(1, 0, 0), 0.5}};
    const ZyGiSvgShellPiece part = ZyGiSvgShell::clip(piece, right, plan, ZyGiSvgNumber(3));
    ASSERT_EQ(part.face.size(), 4u);
    EXPECT_EQ(part.cover.data(), "M0.5 0 L1 0 L1 -1 L0.5 -1 Z");
    EXPECT_EQ(part.edges.data(), "M0.5 0 L1 0 M1 0 L1 -1 M1 -1 L0.5 -1");
    // The other side keeps only the shown halves of the bottom and top.
    const ZyGiSvgHalfSpace left[] = {right[0].opposite()};
    EXPECT_EQ(ZyGiSvgShell::clip(piece, left, plan, ZyGiSvgNumber(3)).edges.data(), "M0 0 L0.5 0 M0.5 -1 L0 -1");
    // Nothing is left of a face wholly on the far side.
    const ZyGiSvgHalfSpace beyond[] = {{ZyGeVector3d(1, 0, 0), 2.0}};
    EXPECT_TRUE(ZyGiSvgShell::clip(piece, beyond, plan, ZyGiSvgNumber(3)).face.empty());
}
