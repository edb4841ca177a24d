// Hidden lines of views that are not plans: every edge that a face hides is left out and every edge that is
// seen is drawn, checked piece by piece by its coordinates, in scenes whose answers are worked out by hand.
#include "GraphicsFixtures.h"

#include "ZyGiSvgHiddenLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace GraphicsFixtures;

namespace {

using Segment = ZyGiSvgHiddenLines::Segment;

// A segment with its ends in a fixed order and rounded, so that pieces compare whichever way they run.
using Key = std::tuple<double, double, double, double, double, double>;

double rounded(double value)
{
    constexpr double kGrid = 1e-6;
    const double result = std::round(value / kGrid) * kGrid;
    return result == 0.0 ? 0.0 : result;
}

Key keyOf(const Segment& segment)
{
    auto [a, b] = segment;
    const auto point = [](const ZyGePoint3d& p) { return std::tuple(rounded(p.x), rounded(p.y), rounded(p.z)); };
    auto first = point(a);
    auto second = point(b);
    if (second < first)
        std::swap(first, second);
    return std::tuple_cat(first, second);
}

std::vector<Key> keysOf(const std::vector<Segment>& segments)
{
    std::vector<Key> keys;
    for (const Segment& segment : segments)
        keys.push_back(keyOf(segment));
    std::sort(keys.begin(), keys.end());
    return keys;
}

void expectPieces(const std::vector<Segment>& drawn, const std::vector<Segment>& expected, const char* what)
{
    EXPECT_EQ(keysOf(drawn), keysOf(expected)) << what;
}

// A sheet of one face through the corners, every edge shown.
ZyGiShell sheet(std::vector<ZyGePoint3d> corners)
{
    ZyGiShell shell;
    shell.vertices = std::move(corners);
    shell.faceSizes = {static_cast<std::uint32_t>(shell.vertices.size())};
    for (std::uint32_t k = 0; k < shell.faceSizes[0]; ++k)
        shell.faceVertices.push_back(k);
    return shell;
}

// Seen from the front, the viewer at -Y.
const ZyGeVector3d kFront(0.0, -1.0, 0.0);

} // namespace

TEST(SvgHiddenLines, ABoxBehindAnotherShowsOnlyWhatTheNearOneLeavesOpen)
{
    // From the front the near box shows the outline of its front face; its back face's edges lie behind that
    // outline and its other edges are seen end-on. The far box, higher and to the right, shows the part of its
    // front outline outside the near box's square.
    const ZyGiShell near = box({0, 0, 0}, {2, 1, 2});
    const ZyGiShell far = box({1, 5, 1}, {3, 6, 3});
    const ZyGiShell* shells[] = {&near, &far};
    const ZyGiSvgHiddenLines hiddenLines(shells, kFront);
    expectPieces(hiddenLines.visibleEdges(0),
                 {{{0, 0, 0}, {2, 0, 0}}, {{2, 0, 0}, {2, 0, 2}}, {{2, 0, 2}, {0, 0, 2}}, {{0, 0, 2}, {0, 0, 0}}},
                 "near box");
    expectPieces(hiddenLines.visibleEdges(1),
                 {{{2, 5, 1}, {3, 5, 1}}, {{3, 5, 1}, {3, 5, 3}}, {{3, 5, 3}, {1, 5, 3}}, {{1, 5, 3}, {1, 5, 2}}},
                 "far box");
    // The same boxes in the other order hide alike: what a box hides does not depend on the order drawn.
    const ZyGiShell* reversed[] = {&far, &near};
    const ZyGiSvgHiddenLines reversedLines(reversed, kFront);
    EXPECT_EQ(keysOf(reversedLines.visibleEdges(0)), keysOf(hiddenLines.visibleEdges(1)));
}

TEST(SvgHiddenLines, ABarThroughABoxShowsOnlyWhereItComesOut)
{
    // A bar along X pierces the box; from the front its edges inside the box are hidden by the box's front
    // face, those outside show. The box's front outline shows whole, being in front of the bar.
    const ZyGiShell block = box({0, 0, 0}, {4, 4, 4});
    const ZyGiShell bar = box({-2, 1, 1}, {6, 3, 3});
    const ZyGiShell* shells[] = {&block, &bar};
    const ZyGiSvgHiddenLines hiddenLines(shells, kFront);
    expectPieces(hiddenLines.visibleEdges(0),
                 {{{0, 0, 0}, {4, 0, 0}}, {{4, 0, 0}, {4, 0, 4}}, {{4, 0, 4}, {0, 0, 4}}, {{0, 0, 4}, {0, 0, 0}}},
                 "box");
    expectPieces(hiddenLines.visibleEdges(1),
                 {{{-2, 1, 1}, {0, 1, 1}},
                  {{4, 1, 1}, {6, 1, 1}},
                  {{-2, 1, 3}, {0, 1, 3}},
                  {{4, 1, 3}, {6, 1, 3}},
                  {{-2, 1, 1}, {-2, 1, 3}},
                  {{6, 1, 1}, {6, 1, 3}}},
                 "bar");
}

TEST(SvgHiddenLines, WhereABarEntersABoxItsFacesCrossTheBoxsFace)
{
    // Seen from the south-west above, the same bar comes out of the box's west face, which looks at the
    // viewer, through a square y 1 to 3, z 1 to 3. Its front and top sides are seen where they cross that
    // face; the back and bottom sides cross it behind the bar's own end. The crossings on the east face, which
    // looks away, are hidden by the box. They come with the bar, drawn first.
    const ZyGiShell bar = box({-2, 1, 1}, {6, 3, 3});
    const ZyGiShell block = box({0, 0, 0}, {4, 4, 4});
    const ZyGiShell* shells[] = {&bar, &block};
    const ZyGiSvgHiddenLines hiddenLines(shells, ZyGeVector3d(-1, -1, 1));
    std::vector<Segment> crossings;
    const auto onFace = [](const ZyGePoint3d& p) {
        return (p.x == 0 || p.x == 4) && p.y >= 1 && p.y <= 3 && p.z >= 1 && p.z <= 3;
    };
    for (const Segment& segment : hiddenLines.visibleEdges(0))
        if (onFace(segment.first) && onFace(segment.second) && segment.first.x == segment.second.x)
            crossings.push_back(segment);
    expectPieces(crossings, {{{0, 1, 1}, {0, 1, 3}}, {{0, 1, 3}, {0, 3, 3}}}, "crossings");
    // Boxes that only touch, face to face or along an edge, cross nowhere.
    const ZyGiShell beside = box({4, 0, 0}, {8, 4, 4});
    const ZyGiShell onEdge = box({4, 4, 4}, {6, 6, 6});
    for (const ZyGiShell* other : {&beside, &onEdge}) {
        const ZyGiShell* touching[] = {&block, other};
        const ZyGiSvgHiddenLines touchingLines(touching, ZyGeVector3d(-1, -1, 1));
        const ZyGiShell* alone[] = {&block};
        const ZyGiSvgHiddenLines aloneLines(alone, ZyGeVector3d(-1, -1, 1));
        EXPECT_EQ(touchingLines.visibleEdges(0).size(), aloneLines.visibleEdges(0).size());
    }
}

TEST(SvgHiddenLines, ACrossingThatRunsPartlyAlongAnOutlineShowsWhereItLeavesIt)
{
    // A wall face with a door notch 4 to 6 wide and 3 high, and a slab passing through the wall with its
    // underside, or its top, at the door's head, seen from the side of that face. The face crosses the wall
    // on either side of the door and runs along the door's head, the wall's own edge, in between; which way
    // the face looks must not make the crossings beside the door go with the stretch along the head.
    const ZyGiShell wall =
        sheet({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {6, 0, 3}, {6, 0, 0}, {10, 0, 0}, {10, 0, 6}, {0, 0, 6}});
    struct Case {
        const char* what;
        ZyGiShell slab;
        ZyGeVector3d viewDirection;
    };
    const Case cases[] = {
        {"underside at the head", box({-2, -2, 3}, {12, 2, 4}), {0, -1, -1}},
        {"top at the head", box({-2, -2, 2}, {12, 2, 3}), {0, -1, 1}},
    };
    for (const Case& c : cases) {
        const ZyGiShell* shells[] = {&wall, &c.slab};
        const ZyGiSvgHiddenLines hiddenLines(shells, c.viewDirection);
        std::vector<Segment> atHead;
        for (const Segment& segment : hiddenLines.visibleEdges(0))
            if (segment.first.z == 3 && segment.second.z == 3)
                atHead.push_back(segment);
        expectPieces(atHead, {{{0, 0, 3}, {4, 0, 3}}, {{4, 0, 3}, {6, 0, 3}}, {{6, 0, 3}, {10, 0, 3}}}, c.what);
    }
}

TEST(SvgHiddenLines, ThreeSlabsThatHideEachOtherInACycle)
{
    // Seen from above, three sloped slabs overlap in pairs, and each lies over the next: A (z = x) over B
    // (z = 5) where they cross at x 8 to 10, B over C (z = 10 - x) at the top right, C over A near the origin.
    // No order of whole slabs paints this right. C is the strip |x - y| <= 2 between x + y = 0 and 20.
    const ZyGiShell slabA = sheet({{0, 0, 0}, {10, 0, 10}, {10, 2, 10}, {0, 2, 0}});
    const ZyGiShell slabB = sheet({{8, 0, 5}, {10, 0, 5}, {10, 10, 5}, {8, 10, 5}});
    const ZyGiShell slabC = sheet({{-1, 1, 11}, {1, -1, 9}, {11, 9, -1}, {9, 11, 1}});
    const ZyGiShell* shells[] = {&slabA, &slabB, &slabC};
    const ZyGiSvgHiddenLines hiddenLines(shells, ZyGeVector3d(0, 0, 1));
    // A loses its left end and the parts of its long sides under C.
    expectPieces(hiddenLines.visibleEdges(0),
                 {{{2, 0, 2}, {10, 0, 10}}, {{10, 0, 10}, {10, 2, 10}}, {{10, 2, 10}, {4, 2, 4}}}, "slab A");
    // B loses the parts of its long sides under A, and its short side along A's edge, on A's outline.
    expectPieces(hiddenLines.visibleEdges(1),
                 {{{10, 2, 5}, {10, 10, 5}}, {{10, 10, 5}, {8, 10, 5}}, {{8, 10, 5}, {8, 2, 5}}}, "slab B");
    // C loses the part of one long side under B.
    expectPieces(hiddenLines.visibleEdges(2),
                 {{{-1, 1, 11}, {1, -1, 9}},
                  {{1, -1, 9}, {8, 6, 2}},
                  {{10, 8, 0}, {11, 9, -1}},
                  {{11, 9, -1}, {9, 11, 1}},
                  {{9, 11, 1}, {-1, 1, 11}}},
                 "slab C");
}

TEST(SvgHiddenLines, SegmentsOfNoBodyAreHiddenByTheFacesInFront)
{
    // One face 10 by 10 in the plane y = 0, seen from the front. A segment on the face shows, one behind it
    // shows only beyond its outline, one in front shows whole.
    const ZyGiShell face = sheet({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    const ZyGiShell* shells[] = {&face};
    const ZyGiSvgHiddenLines hiddenLines(shells, kFront);
    using Stretches = std::vector<ZyGiSvgHiddenLines::Stretch>;
    struct Case {
        const char* what;
        ZyGePoint3d start;
        ZyGePoint3d end;
        Stretches seen;
    };
    const Case cases[] = {
        {"on the face", {1, 0, 5}, {9, 0, 5}, {{0.0, 1.0}}},
        {"a rounding error behind it", {1, 1e-9, 5}, {9, 1e-9, 5}, {{0.0, 1.0}}},
        {"behind it, running out on the right", {5, 2, 5}, {15, 2, 5}, {{0.5, 1.0}}},
        {"in front of it", {5, -2, 5}, {15, -2, 5}, {{0.0, 1.0}}},
        {"behind it, crossing it", {-5, 2, 5}, {15, 2, 5}, {{0.0, 0.25}, {0.75, 1.0}}},
        {"piercing it", {2, -1, 5}, {6, 3, 5}, {{0.0, 0.25}}},
    };
    for (const Case& c : cases) {
        const Stretches seen = hiddenLines.visibleStretches(c.start, c.end);
        ASSERT_EQ(seen.size(), c.seen.size()) << c.what;
        for (std::size_t k = 0; k < seen.size(); ++k) {
            EXPECT_NEAR(seen[k].first, c.seen[k].first, 1e-12) << c.what;
            EXPECT_NEAR(seen[k].second, c.seen[k].second, 1e-12) << c.what;
        }
    }
}

TEST(SvgHiddenLines, WhatLiesInFrontOfAPlaneCoversIt)
{
    // A box 0..4 in X, Y and Z seen from the front. The plane y = 2 through its middle is covered by the box's
    // front face; a plane in that face, or in front of the box, by nothing; the back plane y = 4 by the front
    // face and by the parts in front of it of the sides seen edge-on, which cover no area and are left out.
    const ZyGiShell block = box({0, 0, 0}, {4, 4, 4});
    const ZyGiShell* shells[] = {&block};
    const ZyGiSvgHiddenLines hiddenLines(shells, kFront);
    ZyGiSvgBounds everywhere;
    everywhere.add(ZyGePoint2d(-100, -100));
    everywhere.add(ZyGePoint2d(100, 100));
    const ZyGeVector3d normal(0, 1, 0);
    EXPECT_EQ(hiddenLines.coverInFront({0, 2, 0}, normal, everywhere).size(), 1u);
    EXPECT_EQ(hiddenLines.coverInFront({0, 4, 0}, normal, everywhere).size(), 1u);
    EXPECT_TRUE(hiddenLines.coverInFront({0, 0, 0}, normal, everywhere).empty());
    EXPECT_TRUE(hiddenLines.coverInFront({0, -1, 0}, normal, everywhere).empty());
    // Away from the box on the page nothing covers.
    ZyGiSvgBounds aside;
    aside.add(ZyGePoint2d(50, -5));
    aside.add(ZyGePoint2d(60, 5));
    EXPECT_TRUE(hiddenLines.coverInFront({0, 2, 0}, normal, aside).empty());
}

TEST(SvgHiddenLines, ASegmentOnAFaceSeenAtAGrazingAngleStaysSeen)
{
    // A sheet rising 1e-4 over 10 in Y, seen from the front, so that the view meets it at a grazing angle.
    // A segment a rounding error under the sheet's plane lies on it, as it does when the face is seen square
    // on; one clearly under it is hidden, since the sheet covers the band 0 <= z <= 1e-4 on the page.
    const ZyGiShell face = sheet({{0, 0, 0}, {10, 0, 0}, {10, 10, 1e-4}, {0, 10, 1e-4}});
    const ZyGiShell* shells[] = {&face};
    const ZyGiSvgHiddenLines hiddenLines(shells, kFront);
    const double onPlane = 5e-5;
    const auto seen = [&hiddenLines](double z) { return hiddenLines.visibleStretches({2, 5, z}, {8, 5, z}); };
    const std::vector<ZyGiSvgHiddenLines::Stretch> whole{{0.0, 1.0}};
    EXPECT_EQ(seen(onPlane), whole);
    EXPECT_EQ(seen(onPlane - 1e-9), whole);
    EXPECT_EQ(seen(onPlane + 1e-9), whole);
    EXPECT_TRUE(seen(onPlane - 1e-5).empty());
}
