// The worked examples of the profile Booleans, turned and moved far from the origin.
#include "KernelFixtures.h"
#include "RegionOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <vector>

using namespace KernelFixtures;

namespace {

const Placement kPlacements[] = {{0.0, {0.0, 0.0}}, {0.6, {12345.6, -7890.1}}, {1.3, {1e6, 1e6}}, {-2.2, {-1e6, 3e5}}};

// The area of the part of the disc of radius r about the origin above the line y = bottom and left or right of the
// line x = side, by the primitive of the circle's height over the line.
double capBesideArea(double r, double side, double bottom, bool left)
{
    const long double radius = r;
    const auto primitive = [&](long double x) {
        return 0.5L * (x * std::sqrt(radius * radius - x * x) + radius * radius * std::asin(x / radius)) - bottom * x;
    };
    const long double halfChord = std::sqrt(radius * radius - static_cast<long double>(bottom) * bottom);
    const long double from = left ? -halfChord : std::max<long double>(side, -halfChord);
    const long double to = left ? std::min<long double>(side, halfChord) : halfChord;
    return to > from ? static_cast<double>(primitive(to) - primitive(from)) : 0.0;
}

// The union, intersection and difference of a ring and another, at every placement and with each ring first in
// turn, within slack of their areas: firstArea and secondArea are the rings' own and overlap what they share. Each
// check is traced with what names the case, the placement's angle and whether the first ring, named firstName, came
// first.
void expectAreasAtEveryPlacement(const Ring& first, const Ring& second, double firstArea, double secondArea,
                                 double overlap, double slack, const std::string& what, const std::string& firstName)
{
    for (const Placement& placement : kPlacements)
        for (const bool firstFirst : {true, false}) {
            const Profile a{placement.apply(firstFirst ? first : second)};
            const Profile b{placement.apply(firstFirst ? second : first)};
            const std::string trace = what + ", " + std::to_string(placement.angle) + " rad, " + firstName +
                                      (firstFirst ? " first" : " second");
            EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), firstArea + secondArea - overlap, slack) << trace;
            EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), overlap, slack) << trace;
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)),
                        (firstFirst ? firstArea : secondArea) - overlap, slack)
                << trace;
        }
}

// Calls check with the block's ring and with the closed ring through the box's corners, each begun at every one of
// its curves in turn, and with the box's start and the block's.
void forEveryStart(const Ring& block, std::span<const Vec2> corners,
                   const std::function<void(const Ring& block, const Ring& box, int boxStart, int blockStart)>& check)
{
    const int cornerCount = static_cast<int>(corners.size());
    for (int start = 0; start < cornerCount; ++start) {
        Ring box;
        for (int k = 0; k < cornerCount; ++k)
            box.push_back(Curve::line(corners[(start + k) % cornerCount], corners[(start + k + 1) % cornerCount]));
        for (int blockStart = 0; blockStart < static_cast<int>(block.size()); ++blockStart) {
            Ring turned = block;
            std::rotate(turned.begin(), turned.begin() + blockStart, turned.end());
            check(turned, box, start, blockStart);
        }
    }
}

KalGeKernel::Vector<SourceKey> keysInOrder(const Region& region)
{
    KalGeKernel::Vector<SourceKey> keys;
    for (const PieceRing& ring : region.rings)
        for (const Piece& piece : ring)
            keys.push_back(piece.source);
    return keys;
}

TEST(BooleanChecks, FlushCutterLeavesTwoRingsWithItsJambs)
{
    KalGeKernel::Vector<SourceKey> unturnedOrder;
    for (const Placement& placement : kPlacements) {
        const Profile wall{placement.apply(box(0, 0, 5000, 200))};
        const Profile cutter{placement.apply(box(1000, 0, 1900, 200))};
        const Region result = boolean(BooleanOperation::subtract, wall, cutter);
        ASSERT_EQ(result.rings.size(), 2u);
        EXPECT_NEAR(area(result), 820000.0, 1e-4);
        EXPECT_NEAR(perimeter(result), 9000.0, 1e-6);
        // The jambs are the cutter's right (segment 1) and left (segment 3) edges; nothing else of it stays.
        KalGeKernel::Vector<SourceKey> cutterPieces;
        for (const SourceKey key : keysInOrder(result))
            if (key.operand == 1)
                cutterPieces.push_back(key);
        ASSERT_EQ(cutterPieces.size(), 2u);
        EXPECT_EQ(cutterPieces[0].segment + cutterPieces[1].segment, 4);
        EXPECT_NE(cutterPieces[0].segment, cutterPieces[1].segment);
        if (unturnedOrder.empty())
            unturnedOrder = keysInOrder(result);
        EXPECT_EQ(keysInOrder(result), unturnedOrder);
    }
}

TEST(BooleanChecks, SquaresSharingAnEdge)
{
    for (const Placement& placement : kPlacements) {
        const Profile left{placement.apply(box(0, 0, 1, 1))};
        const Profile right{placement.apply(box(1, 0, 2, 1))};
        EXPECT_TRUE(boolean(BooleanOperation::intersect, left, right).isEmpty());
        const Region united = boolean(BooleanOperation::unite, left, right);
        ASSERT_EQ(united.rings.size(), 1u);
        EXPECT_EQ(united.rings[0].size(), 6u);
        EXPECT_NEAR(area(united), 2.0, 1e-6);
        EXPECT_TRUE(boolean(BooleanOperation::subtract, left, left).isEmpty());
    }
}

TEST(BooleanChecks, ThinStripOfADiscKeepsTheCircle)
{
    for (const Placement& placement : kPlacements) {
        const Profile discProfile{placement.apply(disc({0, 0}, 10))};
        const Profile strip{placement.apply(box(-20, 0, 20, 0.001))};
        const Region result = boolean(BooleanOperation::intersect, discProfile, strip);
        ASSERT_EQ(result.rings.size(), 1u);
        EXPECT_NEAR(area(result), 0.02, 1e-9);
        int arcs = 0;
        const Vec2 centre = placement.apply(Vec2{0, 0});
        for (const Piece& piece : result.rings[0])
            if (piece.curve.isArc()) {
                ++arcs;
                EXPECT_EQ(piece.curve.radius, 10.0);
                EXPECT_EQ(piece.curve.centre, centre);
            }
        EXPECT_EQ(arcs, 2);
    }
}

TEST(BooleanChecks, IntersectionWithAMarkedStripKeepsOneOfItsEdges)
{
    for (const Placement& placement : kPlacements) {
        const Profile square{placement.apply(box(0, 0, 10, 10))};
        const Profile strip{placement.apply(box(0, 0, 4, 10))};
        const Region result = boolean(BooleanOperation::intersect, square, strip);
        ASSERT_EQ(result.rings.size(), 1u);
        EXPECT_NEAR(area(result), 40.0, 1e-6);
        int fromStrip = 0;
        for (const Piece& piece : result.rings[0])
            if (piece.source.operand == 1) {
                ++fromStrip;
                EXPECT_EQ(piece.source.segment, 1); // the strip's edge x = 4
            }
        EXPECT_EQ(fromStrip, 1);
    }
}

TEST(BooleanChecks, SplitKeepsTheLeftSide)
{
    for (const Placement& placement : kPlacements) {
        const Profile square{placement.apply(box(0, 0, 10, 10))};
        const Vec2 origin = placement.apply(Vec2{0, 0});
        const Vec2 plusX = placement.apply(Vec2{1, 0}) - origin;
        Region upper;
        ASSERT_EQ(splitByLine(square, placement.apply(Vec2{0, 4}), plusX, 1e-8, upper), Hosk::eOk);
        EXPECT_NEAR(area(upper), 60.0, 1e-6);
        Region nothing;
        ASSERT_EQ(splitByLine(square, origin, plusX * -1.0, 1e-8, nothing), Hosk::eOk);
        EXPECT_TRUE(nothing.isEmpty());
        Region whole;
        ASSERT_EQ(splitByLine(square, origin, plusX, 1e-8, whole), Hosk::eOk);
        EXPECT_NEAR(area(whole), 100.0, 1e-6);
    }
}

// Tangent discs and arcs of one circle, turned and moved: areas by hand, and every arc keeps its circle.
TEST(BooleanChecks, TangentAndOverlappingArcs)
{
    const Ring upperHalf{Curve::arc({0, 0}, 2, 0, kPi), Curve::line({-2, 0}, {2, 0})};
    const Ring rightHalf{Curve::arc({0, 0}, 2, -kPi / 2, kPi), Curve::line({0, 2}, {0, -2})};
    const struct {
        const char* what;
        BooleanOperation operation;
        Ring receiver;
        Ring other;
        std::size_t rings;
        double area;
    } cases[] = {
        {"outer tangency, union", BooleanOperation::unite, disc({0, 0}, 2), disc({4, 0}, 2), 2, 8 * kPi},
        {"outer tangency, intersection", BooleanOperation::intersect, disc({0, 0}, 2), disc({4, 0}, 2), 0, 0.0},
        {"inner tangency, difference", BooleanOperation::subtract, disc({0, 0}, 2), disc({1, 0}, 1), 2, 3 * kPi},
        {"inner tangency, union", BooleanOperation::unite, disc({0, 0}, 2), disc({1, 0}, 1), 1, 4 * kPi},
        {"inner tangency, intersection", BooleanOperation::intersect, disc({0, 0}, 2), disc({1, 0}, 1), 1, kPi},
        {"halves of one circle, union", BooleanOperation::unite, upperHalf, rightHalf, 1, 3 * kPi},
        {"halves of one circle, intersection", BooleanOperation::intersect, upperHalf, rightHalf, 1, kPi},
        {"halves of one circle, difference", BooleanOperation::subtract, upperHalf, rightHalf, 1, kPi},
        {"disc minus a crossing strip", BooleanOperation::subtract, disc({0, 0}, 2), box(-3, -1, 3, 1), 2,
         4 * kPi - (2 * std::sqrt(3.0) + 4 * kPi / 3)},
    };
    for (const Placement& placement : kPlacements)
        for (const auto& c : cases) {
            const Region result = boolean(c.operation, {placement.apply(c.receiver)}, {placement.apply(c.other)}, 1e-8);
            EXPECT_EQ(result.rings.size(), c.rings) << c.what;
            EXPECT_NEAR(area(result), c.area, 1e-7) << c.what;
            for (const PieceRing& ring : result.rings)
                for (const Piece& piece : ring)
                    if (piece.curve.isArc()) {
                        const Ring& source = piece.source.operand == 0 ? c.receiver : c.other;
                        const Curve original = placement.apply(source[static_cast<std::size_t>(piece.source.segment)]);
                        EXPECT_EQ(piece.curve.radius, original.radius) << c.what;
                        EXPECT_EQ(piece.curve.centre, original.centre) << c.what;
                    }
        }
}

// A side leaving a vertex that lies a fraction of the tolerance inside a circle crosses the circle again a little over
// two tolerances on, at a shallow angle: that crossing is the vertex found again. Taken as a vertex of its own, it
// would cut only one of two pieces of a spike through the vertex, the one that passes just within the snap distance of
// it, and leave the spike in the union as a sliver when the input is turned.
TEST(BooleanChecks, AContactBesideAVertexBothPiecesShareIsThatVertex)
{
    const Profile a{
        Ring{Curve::line({4.0000000019628157, 2.9999999994346074}, {-2.6321624506582853e-09, 2.4012179190323372e-09}),
             Curve::line({-2.6321624506582853e-09, 2.4012179190323372e-09}, {3.0000000002816911, 1.0000000011838523}),
             Curve::line({3.0000000002816911, 1.0000000011838523}, {4.0000000020582975, 2.0000000025357942}),
             Curve::line({4.0000000020582975, 2.0000000025357942}, {1.7084435703640345e-09, 0.99999999773232995}),
             Curve::line({1.7084435703640345e-09, 0.99999999773232995}, {4.0000000019628157, 2.9999999994346074})}};
    const Profile b{
        Ring{Curve::line({3.9999999987882555, 5.9999999972581168}, {3.9999999973586684, 1.0000000026184406}),
             Curve::line({3.9999999973586684, 1.0000000026184406}, {3.9999999979279441, 2.0000000028216598}),
             Curve::line({3.9999999979279441, 2.0000000028216598}, {-2.9956569707491129e-09, 1.9999999983009518}),
             Curve::line({-2.9956569707491129e-09, 1.9999999983009518}, {3.9999999987882555, 5.9999999972581168})},
        Ring{arcThrough({4.0000000017122783, 2.9999999974683931}, 1, 4.7123889803846897, -kPi,
                        {4.0000000017122783, 1.9999999974683929}, {4.0000000002972698, 4.0000000001750884}),
             Curve::line({4.0000000002972698, 4.0000000001750884}, {5.9999999982239913, 4.0000000011962138}),
             Curve::line({5.9999999982239913, 4.0000000011962138}, {5.9999999986565538, 1.9999999994085462}),
             Curve::line({5.9999999986565538, 1.9999999994085462}, {4.0000000017122783, 1.9999999974683929})}};
    const Placement turned{4.3427999495400806, {17897.021725861694, -69679.554749479794}};
    for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned}) {
        const Region united = boolean(BooleanOperation::unite, placement.apply(a), placement.apply(b));
        EXPECT_NEAR(perimeter(united), 31.259185719871276, 1e-6) << placement.angle;
    }
}

// Likewise where the piece that the circle belongs to does not end at the vertex yet but passes within the tolerance of
// it, and is cut there in the same round: a side of a triangle leaves a box's corner that lies 0.4 tolerances inside a
// disc, crossing the disc's circle at 11 degrees two tolerances on. Taken as a vertex of its own, the crossing would
// cut the side of another box running along the first box's top through that corner but not the top, which ends at the
// corner, so that the two sides no longer bundle and the union keeps both, with a sliver between. The union is one
// ring.
TEST(BooleanChecks, AContactBesideAVertexThatCutsThePieceIsThatVertex)
{
    auto line = [](double x0, double y0, double x1, double y1) {
        return Curve::line(Vec2{x0, y0} * 1000.0, Vec2{x1, y1} * 1000.0);
    };
    const Profile a{Ring{line(2.000000000001704, 2.6150055288950118e-12, 4.9999999999999538, 1.5383100146486162e-13),
                         line(4.9999999999999538, 1.5383100146486162e-13, 5.0000000000025002, 0.99999999999866418),
                         line(5.0000000000025002, 0.99999999999866418, 1.9999999999987346, 0.9999999999973942),
                         line(1.9999999999987346, 0.9999999999973942, 2.000000000001704, 2.6150055288950118e-12)},
                    Ring{line(4.0000000000002398, 3.9999999999988449, 1.9999999999971065, 1.000000000000578),
                         line(1.9999999999971065, 1.000000000000578, 3.0000000000009601, 6.0000000000024398),
                         line(3.0000000000009601, 6.0000000000024398, 5.9999999999988196, 1.0000000000002847),
                         line(5.9999999999988196, 1.0000000000002847, 4.0000000000002398, 3.9999999999988449)}};
    const Profile b{
        Ring{line(-1.312592117589547e-12, 0.99999999999920441, 2.789330418460487e-12, 2.0000000000020175),
             line(2.789330418460487e-12, 2.0000000000020175, 3.0000000000022946, 1.9999999999982847),
             line(3.0000000000022946, 1.9999999999982847, 3.0000000000023661, 1.0000000000003435),
             line(3.0000000000023661, 1.0000000000003435, -1.312592117589547e-12, 0.99999999999920441)},
        Ring{arcThrough({1000.0000000027174, 999.99999999865219}, 1000, 4.7123889803846897, kPi,
                        {1000.0000000027174, -1.3478171992887495e-09}, {1000.0000000016087, 1999.9999999992439}),
             arcThrough({1000.0000000016087, 999.99999999924383}, 1000, 7.8539816339744828, kPi,
                        {1000.0000000016087, 1999.9999999992439}, {1000.0000000027174, -1.3478171992887495e-09})}};
    const Placement seeded{5.5878746376244255, {98311.260860168768, 19514.305495016426}};
    const Placement swept{0.7134, {899.6, -473.2}};
    for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], seeded, swept}) {
        const Region united = boolean(BooleanOperation::unite, placement.apply(a), placement.apply(b));
        EXPECT_EQ(united.rings.size(), 3u) << placement.angle;
        EXPECT_NEAR(perimeter(united), 35735.938272, 1e-5) << placement.angle;
    }
}

// The foot of a tangency a few tolerances from a vertex is where the curves part, not that vertex found again: a
// triangle's corner lies 0.4 tolerances inside a disc of radius six tolerances, and the triangle's side runs from there
// inside the circle, within the tolerance of it, 0.98 tolerances deep at the foot 2.5 tolerances on, and leaves it 5.8
// tolerances on. The side must meet the disc at the foot as well as at the corner, so that it does not go on out of the
// disc without a vertex and the union is not two rings crossing each other; with the disc's joint at the corner, the
// union keeps the disc and the difference turns the right way.
TEST(BooleanChecks, ATangencyBesideAVertexIsWhereTheCurvesPart)
{
    const double t = 1e-8;
    const Vec2 corner{-2.48 * t, -5.02 * t};
    const Ring triangle{Curve::line(corner, corner + Vec2{0, -1}),
                        Curve::line(corner + Vec2{0, -1}, corner + Vec2{1, 0}),
                        Curve::line(corner + Vec2{1, 0}, corner)};
    const double joint = std::atan2(corner.y, corner.x);
    const Ring discs[] = {disc({0, 0}, 6 * t),
                          {Curve::arc({0, 0}, 6 * t, joint, kPi), Curve::arc({0, 0}, 6 * t, joint + kPi, kPi)}};
    for (const Ring& round : discs)
        for (const Placement& placement : kPlacements)
            for (const bool discFirst : {false, true}) {
                const Profile a{placement.apply(discFirst ? round : triangle)};
                const Profile b{placement.apply(discFirst ? triangle : round)};
                EXPECT_EQ(boolean(BooleanOperation::unite, a, b).rings.size(), 1u) << placement.angle;
                // What the disc keeps outside the triangle: all but a cap narrower than the tolerance.
                const Region kept =
                    discFirst ? boolean(BooleanOperation::subtract, a, b) : boolean(BooleanOperation::subtract, b, a);
                EXPECT_NEAR(area(kept), kPi * 36 * t * t, 1e-15) << placement.angle;
            }
}

// The foot of a tangency within the snap distance of a vertex is that vertex found again: a box lies under a wall's
// round end, its top along the wall's side and its corner on that side 1.5 tolerances short of where the side meets the
// arc, and the box's top runs on tangent to the arc there. Taken as a contact of its own, the foot at the side's end
// would make that end a crossing with a crossing's reach, which turned cuts the box's side beside it and leaves the box
// as a second ring touching the wall at that end.
TEST(BooleanChecks, ATangencyAtAVertexIsThatVertex)
{
    const double t = 1e-8;
    const double r = 100.0;
    const Ring roundEnd{Curve::line({-2 * r, -r}, {0, -r}), Curve::arc({0, 0}, r, -0.5 * kPi, kPi),
                        Curve::line({0, r}, {-2 * r, r}), Curve::line({-2 * r, r}, {-2 * r, -r})};
    const double wallArea = 4 * r * r + 0.5 * kPi * r * r;
    for (const double raised : {0.0, 0.5 * t})
        for (const Placement& placement : kPlacements)
            for (const bool wallFirst : {false, true}) {
                const Profile wall{placement.apply(roundEnd)};
                const Profile under{placement.apply(box(-1.5 * t, -2 * r, r - 1.5 * t, -r + raised))};
                const Region united =
                    boolean(BooleanOperation::unite, wallFirst ? wall : under, wallFirst ? under : wall);
                EXPECT_EQ(united.rings.size(), 1u) << placement.angle << " " << raised;
                EXPECT_NEAR(area(united), wallArea + r * r, 1e-6) << placement.angle << " " << raised;
            }
}

// A round only a hundred tolerances in radius and a box whose side runs along its tangent from a corner half a
// tolerance short of the tangent point: the side stays within the tolerance of the arc for fourteen tolerances,
// and from the corner their tangents lie five thousandths of a radian apart, more than a larger round would ever
// show there. The two are taken as tied at the corner, so that the arc is ordered by where it bends away below the
// side it touches, and every Boolean of the two succeeds.
TEST(BooleanChecks, ASmallRoundTouchingASideBesideItsTangentPoint)
{
    const double t = 1e-8;
    const double r = 100 * t;
    const Ring rounds[] = {disc({0, 0}, r),
                           {Curve::line({-2 * r, -r}, {0, -r}), Curve::arc({0, 0}, r, -0.5 * kPi, kPi),
                            Curve::line({0, r}, {-2 * r, r}), Curve::line({-2 * r, r}, {-2 * r, -r})}};
    const Ring above = box(-0.5 * t, r, 2 * r - 0.5 * t, 3 * r);
    for (const Ring& round : rounds)
        for (const Placement& placement : kPlacements)
            for (const bool roundFirst : {false, true}) {
                const Profile a{placement.apply(roundFirst ? round : above)};
                const Profile b{placement.apply(roundFirst ? above : round)};
                // Merging the corner with the tangent point moves a side by half a tolerance.
                const double slack = 100 * t * t;
                EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), area(a) + area(b), slack) << placement.angle;
                EXPECT_TRUE(boolean(BooleanOperation::intersect, a, b).isEmpty()) << placement.angle;
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), area(a), slack) << placement.angle;
            }
}

// A disc, or a round end, ten thousand tolerances in radius and a box whose corner lies a tolerance beside its top and
// a tolerance inside its circle: the box's upright side crosses the circle a tolerance above the corner, and the arc is
// cut at the corner, which its piece to the top reaches along a stretch off its circle; the top lies within the
// tolerance of the stretch of the arc's other piece there, but the arc's edge already ends at the top, and the arc
// goes on through the corner rather than turning off its circle to reach it as the tip of a spike from the top. The
// box and the round only touch: the union is the sum of their areas and the intersection is empty, as far as a side
// bent by the tolerance can tell.
TEST(BooleanChecks, ABoxCornerATolerancePastTheTopOfALargeRound)
{
    const double t = 1e-8;
    const double r = 10000 * t;
    const Ring rounds[] = {disc({0, 0}, r),
                           {Curve::line({-2 * r, -r}, {0, -r}), Curve::arc({0, 0}, r, -0.5 * kPi, kPi),
                            Curve::line({0, r}, {-2 * r, r}), Curve::line({-2 * r, r}, {-2 * r, -r})}};
    const Ring above = box(t, r - t, 2 * r + t, 3 * r - t);
    // A side of the box may bend by up to the tolerance at the top.
    const double slack = 2 * r * t;
    for (const Ring& round : rounds)
        for (const Placement& placement : kPlacements)
            for (const bool roundFirst : {false, true}) {
                const Profile a{placement.apply(roundFirst ? round : above)};
                const Profile b{placement.apply(roundFirst ? above : round)};
                EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), area(a) + area(b), slack) << placement.angle;
                EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), 0.0, slack) << placement.angle;
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), area(a), slack) << placement.angle;
            }
}

// A disc, or a round end, a million tolerances in radius and a box whose corner lies exactly a tolerance inside its
// circle, 2.6 to 2.75 tolerances beside its top: the box's bottom runs on within the tolerance of the circle beyond the
// corner and touches the arc there, and its upright side crosses the circle a tolerance above the corner. Whether the
// corner lies within the tolerance of the circle is a matter of rounding; either way the arc runs through the corner
// and the side's crossing is the corner found again, and the box and the round only touch. Turned far away, a crossing
// of its own would cut the arc once more beside the corner, and the arc would run out to it and back along its stretch.
TEST(BooleanChecks, ABoxCornerExactlyAToleranceInsideAVeryLargeRound)
{
    const double t = 1e-8;
    const double r = 1e6 * t;
    const Ring rounds[] = {disc({0, 0}, r),
                           {Curve::line({-2 * r, -r}, {0, -r}), Curve::arc({0, 0}, r, -0.5 * kPi, kPi),
                            Curve::line({0, r}, {-2 * r, r}), Curve::line({-2 * r, r}, {-2 * r, -r})}};
    const double slack = 2 * r * t;
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const double along : {2.6, 2.7, 2.75})
        for (const Ring& round : rounds)
            for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned})
                for (const bool roundFirst : {false, true}) {
                    const Ring above = box(along * t, r - t, along * t + 2 * r, 3 * r - t);
                    const Profile a{placement.apply(roundFirst ? round : above)};
                    const Profile b{placement.apply(roundFirst ? above : round)};
                    const std::string what = std::to_string(along) + " t along, " + std::to_string(placement.angle) +
                                             (roundFirst ? " rad, round first" : " rad, box first");
                    EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), area(a) + area(b), slack) << what;
                    EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), 0.0, slack) << what;
                    EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), area(a), slack) << what;
                }
}

// A disc with its joints at the top and the bottom and a box whose upright side runs a tolerance and a half beside the
// top, its corner a tolerance and a half or more inside the circle: the side crosses the circle within the snap
// distance of the joint, which lies on the circle only, and the crossing is a vertex of its own. Joined to the joint,
// it bent the side a tolerance and a half off its line over the box's whole height, and the joint's reach then bent
// the bottom up to it, the areas off by some 1.5 tolerances times the box's width.
TEST(BooleanChecks, ASideCrossingACircleBesideItsJointKeepsToItsLine)
{
    const double t = 1e-8;
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const double radiusInTolerances : {1e4, 1e6})
        for (const double depth : {1.6, 2.2})
            for (const bool boxToTheLeft : {true, false}) {
                const double r = radiusInTolerances * t;
                const Ring round{Curve::arc({0, 0}, r, -0.5 * kPi, kPi), Curve::arc({0, 0}, r, 0.5 * kPi, kPi)};
                const double side = (boxToTheLeft ? 1.5 : -1.5) * t;
                const double bottom = r - depth * t;
                const Ring cutter = boxToTheLeft ? box(side - 2 * r, bottom, side, bottom + 2 * r)
                                                 : box(side, bottom, side + 2 * r, bottom + 2 * r);
                const double overlap = capBesideArea(r, side, bottom, boxToTheLeft);
                const double discArea = kPi * r * r;
                const double boxArea = 4 * r * r;
                // a side bent by the tolerance over its length
                const double slack = r * t;
                for (const Placement& placement :
                     {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned})
                    for (const bool roundFirst : {false, true}) {
                        const Profile a{placement.apply(roundFirst ? round : cutter)};
                        const Profile b{placement.apply(roundFirst ? cutter : round)};
                        const std::string what =
                            std::to_string(radiusInTolerances) + " t, " + std::to_string(depth) + " t deep, " +
                            (boxToTheLeft ? "box to the left, " : "box to the right, ") +
                            std::to_string(placement.angle) + (roundFirst ? " rad, round first" : " rad, box first");
                        EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), discArea + boxArea - overlap, slack)
                            << what;
                        EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), overlap, slack) << what;
                        EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)),
                                    (roundFirst ? discArea : boxArea) - overlap, slack)
                            << what;
                    }
            }
}

// A disc with its joints at the top and the bottom and a box over its top whose corner lies 1.75 tolerances beside the
// top and a tolerance inside the circle: the arc is cut at the corner, and the box's bottom, which runs within the
// tolerance of the circle there, touches the short piece from the top to the corner at the top. That touch is the
// joint found again, not a crossing: the bottom is cut at the joint, and the box's upright side, 1.75 tolerances from
// it, keeps to its line rather than being bent onto the joint, which would part the box from the disc over its height.
TEST(BooleanChecks, ABoxBottomTouchingAnArcAtItsJointLeavesTheSideStraight)
{
    const double t = 1e-8;
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    const struct {
        double radiusInTolerances;
        bool boxToTheLeft;
    } cases[] = {{100, false}, {1e6, true}};
    for (const auto& c : cases) {
        const double r = c.radiusInTolerances * t;
        const Ring round{Curve::arc({0, 0}, r, -0.5 * kPi, kPi), Curve::arc({0, 0}, r, 0.5 * kPi, kPi)};
        const double side = (c.boxToTheLeft ? 1.75 : -1.75) * t;
        const double bottom = r - t;
        const Ring cutter = c.boxToTheLeft ? box(side - 2 * r, bottom, side, bottom + 2 * r)
                                           : box(side, bottom, side + 2 * r, bottom + 2 * r);
        const double overlap = capBesideArea(r, side, bottom, c.boxToTheLeft);
        const double discArea = kPi * r * r;
        const double boxArea = 4 * r * r;
        // a side bent by a tolerance and a half over its length, with the bottom a tolerance off the circle
        const double slack = 1.5 * r * t;
        for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned})
            for (const bool roundFirst : {false, true}) {
                const Profile a{placement.apply(roundFirst ? round : cutter)};
                const Profile b{placement.apply(roundFirst ? cutter : round)};
                const std::string what = std::to_string(c.radiusInTolerances) + " t, " +
                                         std::to_string(placement.angle) +
                                         (roundFirst ? " rad, round first" : " rad, box first");
                EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), discArea + boxArea - overlap, slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), overlap, slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)),
                            (roundFirst ? discArea : boxArea) - overlap, slack)
                    << what;
            }
    }
}

// A disc with its joints at the top and the bottom and a box over its top whose upright side passes about a tolerance
// beside the top joint and crosses the circle there, its corner up to 1.8 tolerances inside the circle. Only the sides
// within the tolerance of the joint are bent onto it: the crossing joins the joint, which lies more than the tolerance
// off the side's line, and is no crossing of its own that would cut the bottom farther below; nor is the joint found
// again where the bottom, cut there, meets the arc's piece beyond it, which would bend the side. Either bend, over the
// side's whole length, would take a wedge out of the difference, box first, or out of the union.
TEST(BooleanChecks, ABoxOverADiscsJointIsBentOntoItOnlyWhereItPassesWithinTheTolerance)
{
    const double t = 1e-8;
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    const struct {
        double radiusInTolerances;
        double side;  // in tolerances from the top, the box to the left of a side on the right and the other way round
        double depth; // of the corner below the top, in tolerances
        Placement placement;
    } cases[] = {{1e6, 1.0, 1.6, kPlacements[2]},
                 {1e6, -1.0, 1.1, kPlacements[1]},
                 {1e6, -1.0, 1.2, turned},
                 {1e4, -1.0, 1.8, kPlacements[1]},
                 {1e4, 1.0, 1.5, turned},
                 // the bottom a tolerance below the joint and cut there
                 {1e4, -1.25, 1.0, turned},
                 {1e4, 0.75, 1.0, kPlacements[1]},
                 {100, -1.0, 1.6, kPlacements[1]}};
    for (const auto& c : cases) {
        const double r = c.radiusInTolerances * t;
        const Ring round{Curve::arc({0, 0}, r, -0.5 * kPi, kPi), Curve::arc({0, 0}, r, 0.5 * kPi, kPi)};
        const bool boxToTheLeft = c.side > 0.0;
        const double side = c.side * t;
        const double bottom = r - c.depth * t;
        const Ring cutter = boxToTheLeft ? box(side - 2 * r, bottom, side, bottom + 2 * r)
                                         : box(side, bottom, side + 2 * r, bottom + 2 * r);
        const double overlap = capBesideArea(r, side, bottom, boxToTheLeft);
        const double discArea = kPi * r * r;
        const double boxArea = 4 * r * r;
        // the side bent onto the joint, a tolerance off its line, over its length
        const double slack = 1.5 * r * t;
        for (const bool roundFirst : {false, true}) {
            const Profile a{c.placement.apply(roundFirst ? round : cutter)};
            const Profile b{c.placement.apply(roundFirst ? cutter : round)};
            const std::string what = std::to_string(c.radiusInTolerances) + " t, side " + std::to_string(c.side) +
                                     " t, " + std::to_string(c.depth) + " t deep" +
                                     (roundFirst ? ", round first" : ", box first");
            EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), discArea + boxArea - overlap, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), overlap, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), (roundFirst ? discArea : boxArea) - overlap,
                        slack)
                << what;
        }
    }
}

// A disc with its joints at the top and the bottom and a box turned by 0.3 rad whose corner lies 1.5 tolerances beside
// the top joint and a quarter of a tolerance above the circle, the box leaning away from the joint: the line of the
// box's bottom crosses the circle 0.86 tolerances before the corner, within the tolerance of the arc that starts at the
// joint. That contact cuts neither the bottom nor the arc, and the box's other side, 1.5 tolerances off the joint,
// keeps to its line: bent onto the joint, it would add a wedge along its whole length to the union.
TEST(BooleanChecks, ABoxTurnedBesideADiscsJointKeepsItsSideOffTheJoint)
{
    const double t = 1e-8;
    const double turn = 0.3;
    for (const double radiusInTolerances : {100.0, 1e4, 1e6}) {
        const double r = radiusInTolerances * t;
        const Ring round{Curve::arc({0, 0}, r, -0.5 * kPi, kPi), Curve::arc({0, 0}, r, 0.5 * kPi, kPi)};
        const Vec2 corner{1.5 * t, r + 0.25 * t};
        const Vec2 along{std::cos(turn), std::sin(turn)};
        const Vec2 up{-along.y, along.x};
        const double side = 2 * r;
        const Vec2 far = corner + along * side;
        const Vec2 top = corner + up * side;
        const Ring cutter{Curve::line(corner, far), Curve::line(far, far + up * side),
                          Curve::line(far + up * side, top), Curve::line(top, corner)};
        const double discArea = kPi * r * r;
        const double boxArea = side * side;
        // the box lies outside the disc, touching it within the tolerance at its corner
        const double slack = 0.5 * r * t;
        for (const Placement& placement : kPlacements)
            for (const bool roundFirst : {false, true}) {
                const Profile a{placement.apply(roundFirst ? round : cutter)};
                const Profile b{placement.apply(roundFirst ? cutter : round)};
                const std::string what = std::to_string(radiusInTolerances) + " t, " + std::to_string(placement.angle) +
                                         (roundFirst ? " rad, round first" : " rad, box first");
                EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), discArea + boxArea, slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), 0.0, slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), roundFirst ? discArea : boxArea, slack)
                    << what;
            }
    }
}

// A box whose sides cross two sides of the other ring within the snap distance of the corner between them, that corner
// lying farther than the tolerance from the box's sides: each crossing is a vertex of its own, and neither the box's
// sides nor the other's are bent onto a corner of the other ring. Bent so, each over its whole length, the square and
// the box beside its corner would intersect in nothing and lose a wedge along each side from their union.
TEST(BooleanChecks, ABoxCrossingTheSidesBesideACornerKeepsThemStraight)
{
    const double t = 1e-8;
    const double roundEnd = 3e4 * t;
    const struct {
        const char* what;
        Ring other;
        Vec2 corner; // of the box, which spreads from it by size along and up, unit vectors
        Vec2 along;
        Vec2 up;
        double size;
        double overlap; // worked by hand
    } cases[] = {
        {"box inside a square's corner",
         box(0, -100 * t, 100 * t, 0),
         {1.96 * t, -1.97 * t},
         {-1, 0},
         {0, 1},
         100 * t,
         1.96 * 1.97 * t * t},
        {"large box inside a square's corner, turned",
         box(0, -6e4 * t, 6e4 * t, 0),
         {1.9 * t, -1.9 * t},
         {-std::cos(-1e-4), -std::sin(-1e-4)},
         {-std::sin(-1e-4), std::cos(-1e-4)},
         6e4 * t,
         // the quadrilateral from the box's corner up its side to the square's top, to the square's corner, and down
         // the square's side to the box's bottom
         [&] {
             const Vec2 corner{1.9 * t, -1.9 * t};
             const Vec2 along{-std::cos(-1e-4), -std::sin(-1e-4)};
             const Vec2 up{-std::sin(-1e-4), std::cos(-1e-4)};
             const Vec2 onTop = corner + up * (-corner.y / up.y);
             const Vec2 onSide = corner + along * (-corner.x / along.x);
             return 0.5 * (cross(corner, onTop) + cross(onSide, corner));
         }()},
        // a rectangle with a round end on the left, and a box over its top whose bottom, 1.97 tolerances below the
        // top, crosses the rectangle's right side 1.97 tolerances below its corner
        {"box over a round end's top corner",
         Ring{Curve::arc({0, 0}, 30 * t, 0.5 * kPi, kPi), Curve::line({0, -30 * t}, {30 * t, -30 * t}),
              Curve::line({30 * t, -30 * t}, {30 * t, 30 * t}), Curve::line({30 * t, 30 * t}, {0, 30 * t})},
         {2.96 * t, 28.03 * t},
         {1, 0},
         {0, 1},
         60 * t,
         (30 - 2.96) * 1.97 * t * t},
        // a round end rising from a rectangle, and a box whose corner lies 1.96 tolerances inside its side and 1.97
        // below the tangent joint there, over the arc
        {"box beside a round end's tangent joint",
         Ring{Curve::arc({0, 0}, roundEnd, 0.0, kPi), Curve::line({-roundEnd, 0}, {-roundEnd, -2 * roundEnd}),
              Curve::line({-roundEnd, -2 * roundEnd}, {roundEnd, -2 * roundEnd}),
              Curve::line({roundEnd, -2 * roundEnd}, {roundEnd, 0})},
         {roundEnd - 1.96 * t, -1.97 * t},
         {1, 0},
         {0, 1},
         2 * roundEnd,
         1.96 * 1.97 * t * t + capBesideArea(roundEnd, roundEnd - 1.96 * t, 0.0, false)},
    };
    for (const auto& c : cases) {
        const Vec2 up = c.up;
        const Vec2 far = c.corner + c.along * c.size;
        Ring cutter{Curve::line(c.corner, far), Curve::line(far, far + up * c.size),
                    Curve::line(far + up * c.size, c.corner + up * c.size),
                    Curve::line(c.corner + up * c.size, c.corner)};
        if (ringDoubleArea(cutter) < 0.0)
            cutter = reversedRing(cutter);
        const double otherArea = area(Profile{c.other});
        const double boxArea = c.size * c.size;
        // a quarter of the tolerance off the box's side over its length
        const double slack = 0.25 * c.size * t;
        expectAreasAtEveryPlacement(cutter, c.other, boxArea, otherArea, c.overlap, slack, c.what, "box");
    }
}

// A triangle whose corner lies a few tolerances beside a block's upright side, its base and its long side both crossing
// that side, the two crossings farther than the tolerance from the other's line: the small triangle they cut off lies
// in the block, and neither crossing bends the other line. Joined to the base's crossing, or cut there with a
// crossing's reach, the long side would run onto it over its whole length, the intersection would be nothing and the
// triangle less the block would lose a wedge as long as the triangle besides its tip.
TEST(BooleanChecks, ATriangleCrossingABlocksSideKeepsItsLongSideOffTheBasesCrossing)
{
    const double t = 1e-8;
    const double side = 1.2 * t; // the block's upright side, the right one
    // a block whose top right corner is cut by a quarter circle of 1.2 tolerances about that corner
    const Ring notched{Curve::line({-100 * t, -100 * t}, {side, -100 * t}), Curve::line({side, -100 * t}, {side, 0}),
                       arcThrough({side, side}, side, 1.5 * kPi, -0.5 * kPi, {side, 0}, {0, side}),
                       Curve::line({0, side}, {-100 * t, side}), Curve::line({-100 * t, side}, {-100 * t, -100 * t})};
    const struct {
        const char* what;
        Ring block;
        double beside; // how far left of the side the triangle's corner lies
        double slope;  // of the long side
    } cases[] = {
        // the long side crosses the side 1.42 tolerances above the base, 1.27 off the base's crossing
        {"block", box(-100 * t, -100 * t, side, 100 * t), 2.85 * t, 0.5},
        // the same below the notch, whose end at the side lies 1.22 tolerances above the long side's crossing
        {"notched block", notched, 2.85 * t, 0.5},
        // the crossings 2.2 tolerances apart, the long side 1.56 off the base's
        {"block, steeper", box(-100 * t, -100 * t, side, 100 * t), 2.2 * t, 1.0},
    };
    for (const auto& c : cases) {
        const Vec2 corner{side - c.beside, -2.6485 * t};
        const Vec2 far = corner + Vec2{20 * t, 0};
        const Ring triangle{Curve::line(corner, far), Curve::line(far, far + Vec2{0, 20 * t * c.slope}),
                            Curve::line(far + Vec2{0, 20 * t * c.slope}, corner)};
        const double triangleArea = 200 * t * t * c.slope;
        const double blockArea = area(Profile{c.block});
        const double overlap = 0.5 * c.beside * c.beside * c.slope;
        // the notched block's ring alone comes out up to 1.5 square tolerances off far from the origin, and less than
        // the small triangle of 2 to 2.4
        const double slack = 1.6 * t * t;
        expectAreasAtEveryPlacement(triangle, c.block, triangleArea, blockArea, overlap, slack, c.what, "triangle");
    }
}

// A thin triangle whose two long sides leave its corner below a block's corner and to its right, the first running
// through the block's corner and the second passing it 1.5 to 1.7 tolerances away, crossing the block's upright side
// and maybe its top within two tolerances of that corner. Those crossings lie on the second side, which meets the
// first only at the triangle's corner, and they bend the first side nowhere: cut there with a crossing's reach, it
// would run down the block's side to the crossing or along the block's top, the two would overlap in nothing and the
// union would lose the wedge between the sides.
TEST(BooleanChecks, ATrianglesSideThroughABlocksCornerKeepsOffTheOtherSidesCrossings)
{
    const double t = 1e-8;
    const Ring block = box(-60 * t, -50 * t, 0, 0);
    const struct {
        const char* what;
        Vec2 corner, first, second; // the triangle's corner and the far ends of its first and second sides
    } cases[] = {
        // the second side crosses the block's side 2.5 tolerances below its corner and its top 2 tolerances beside it
        {"both crossings", {6 * t, -10 * t}, {-6 * t, 10 * t}, {-8 * t, 7.5 * t}},
        // it crosses the block's side 2 tolerances below its corner, and its top 5 tolerances beside it
        {"the side's crossing", {10 * t, -6 * t}, {-10 * t, 6 * t}, {-12 * t, 2.8 * t}},
    };
    for (const auto& c : cases) {
        const Ring triangle{Curve::line(c.corner, c.first), Curve::line(c.first, c.second),
                            Curve::line(c.second, c.corner)};
        const double triangleArea = area(Profile{triangle});
        const double blockArea = area(Profile{block});
        // the second side cuts off the block's corner as a triangle
        const Vec2 along = c.second - c.corner;
        const double below = c.corner.y - c.corner.x * along.y / along.x;
        const double beside = c.corner.x - c.corner.y * along.x / along.y;
        const double overlap = 0.5 * below * beside;
        const double slack = 0.5 * t * t;
        expectAreasAtEveryPlacement(triangle, block, triangleArea, blockArea, overlap, slack, c.what, "triangle");
    }
}

// A thin triangle beside a block's corner whose lower side passes a vertex of the block's ring within the tolerance
// and is bent there, after which a corner of the block that lay farther than the tolerance from the side as given
// lies within it of the bent piece, with the block's side or the triangle's other side running from that corner to
// the piece's end. Cut there too, the side would be laid along that line and the two sides would meet all the way
// from the triangle's corner: the overlap would come out empty. The lower side of a triangle at -0.4 rad crosses the
// block's upright side 0.9 tolerances below its corner under a top 1.3 tolerances higher; the lower side of a
// triangle beside a fillet of a tolerance passes the fillet's lower joint 0.86 tolerances away and its upper joint,
// through which the upper side runs, 1.7 tolerances away. The joins within the tolerance at the block's corner or
// the lower joint move the results by up to 6 square tolerances, and the union of the filleted block with the
// triangle, whose two sides both join the lower joint, by up to 15.
TEST(BooleanChecks, ASideBentBesideABlocksCornerIsNotLaidAlongALineFromThere)
{
    const double t = 1e-8;
    const Ring filleted{Curve::line({-50 * t, -50 * t}, {t, -50 * t}), Curve::line({t, -50 * t}, {t, 0}),
                        arcThrough({0, 0}, t, 0, 0.5 * kPi, {t, 0}, {0, t}), Curve::line({0, t}, {-50 * t, t}),
                        Curve::line({-50 * t, t}, {-50 * t, -50 * t})};
    const struct {
        const char* what;
        Ring block;
        Vec2 corner, upper, lower; // the triangle's corner and the far ends of its upper and lower sides
        double overlap;            // in square tolerances
    } cases[] = {
        {"block",
         box(-60 * t, -50 * t, 0, 1.3 * t),
         {3.6842, -1.5577},
         {-19.3423, 8.1778},
         {-20.9423, 2.7472},
         12.017696},
        {"fillet", filleted, {5.4378, -1.5357}, {-7.2505, 4.3809}, {-8.4069, 0.5435}, 10.639619},
    };
    const double slack = 6.5 * t * t;
    for (const auto& c : cases) {
        const Vec2 corner = c.corner * t, upper = c.upper * t, lower = c.lower * t;
        const Ring triangle{Curve::line(corner, upper), Curve::line(upper, lower), Curve::line(lower, corner)};
        const double triangleArea = area(Profile{triangle});
        const double blockArea = area(Profile{c.block});
        const double overlap = c.overlap * t * t;
        for (const Placement& placement : kPlacements)
            for (const bool triangleFirst : {true, false}) {
                const Profile a{placement.apply(triangleFirst ? triangle : c.block)};
                const Profile b{placement.apply(triangleFirst ? c.block : triangle)};
                const std::string what = std::string(c.what) + ", " + std::to_string(placement.angle) +
                                         (triangleFirst ? " rad, triangle first" : " rad, triangle second");
                EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), overlap, slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)),
                            (triangleFirst ? triangleArea : blockArea) - overlap, slack)
                    << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), triangleArea + blockArea - overlap,
                            c.block.size() == 4 ? slack : 2.5 * slack)
                    << what;
            }
    }
}

// A kite beside a fillet of 2 tolerances whose two sides leave its corner at 29 degrees to each other, one through the
// fillet's lower joint and the other passing that joint 1.2 tolerances away and the upper joint 0.65 away. Bent to the
// upper joint, the second side passes the lower one within the tolerance, but that joint lies farther than the
// tolerance from the side as given, beyond the rounding of the coordinates, and the first side runs from it to the
// kite's corner: the second side is not laid along the first there, a million millimetres from the origin as near it,
// wherever the rings start. Laid along it, the union would lose the wedge between the two sides up to the joint, 4.5
// to 6.3 square tolerances, and the overlap the arc's cap, 1.1. The kite less the block loses only the triangle between
// the second side as given and as bent through the upper joint.
TEST(BooleanChecks, ASideBentToAFilletsJointIsNotLaidAlongTheOtherSideFarFromTheOrigin)
{
    const double t = 1e-8;
    const double r = 2 * t;
    const Ring filleted{Curve::line({-50 * t, -50 * t}, {r, -50 * t}), Curve::line({r, -50 * t}, {r, 0}),
                        arcThrough({0, 0}, r, 0, 0.5 * kPi, {r, 0}, {0, r}), Curve::line({0, r}, {-50 * t, r}),
                        Curve::line({-50 * t, r}, {-50 * t, -50 * t})};
    const Vec2 corner{4.4905 * t, -0.2179 * t};
    const Vec2 farOfSecond{-4.2465 * t, 5.6058 * t};
    const Vec2 corners[] = {corner, farOfSecond, {-11.3612 * t, 5.3466 * t}, {-5.9696 * t, 0.6972 * t}};
    const double kiteArea = 43.698922285 * t * t;
    const double blockArea = (2700 + kPi) * t * t;
    const double overlap = 13.286781915 * t * t;
    const double bend = 0.5 * std::abs(cross(Vec2{0, r} - corner, farOfSecond - corner));
    const double slack = 0.5 * t * t;
    for (int start = 0; start < 4; ++start) {
        Ring kite;
        for (int k = 0; k < 4; ++k)
            kite.push_back(Curve::line(corners[(start + k) % 4], corners[(start + k + 1) % 4]));
        for (int blockStart = 0; blockStart < 5; ++blockStart) {
            Ring block = filleted;
            std::rotate(block.begin(), block.begin() + blockStart, block.end());
            for (const Placement& placement : kPlacements)
                for (const bool kiteFirst : {true, false}) {
                    const Profile a{placement.apply(kiteFirst ? kite : block)};
                    const Profile b{placement.apply(kiteFirst ? block : kite)};
                    const std::string what = "starts " + std::to_string(start) + " and " + std::to_string(blockStart) +
                                             ", " + std::to_string(placement.angle) +
                                             (kiteFirst ? " rad, kite first" : " rad, kite second");
                    EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), kiteArea + blockArea - overlap, slack)
                        << what;
                    EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), overlap, slack) << what;
                    EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)),
                                kiteFirst ? kiteArea - overlap - bend : blockArea - overlap, slack)
                        << what;
                }
        }
    }
}

// A thin triangle whose two sides leave its corner 8 tolerances from a fillet's lower joint, one through that joint and
// the other passing it half a tolerance away, its far corners 0.79 and 1.74 tolerances above the filleted block's top.
// The top, bent up to the lower corner, passes the other within the tolerance, and a cut that a piece of the triangle
// lying along the top's bent piece takes at that corner is not handed on to the top, which a cut of the top's own there
// would not take either. Handed on a million millimetres from the origin, it bent
// the top 1.73 tolerances up over its whole length, and the block less the triangle came out 43 square tolerances too
// large where no more than the overlap, 2.55, goes astray.
TEST(BooleanChecks, AFilletedBlocksTopBentToAThinTrianglesCornerTakesNoCutHandedOnFromItsSide)
{
    const double t = 1e-8;
    const double r = t;
    const Ring filleted{Curve::line({-50 * t, -50 * t}, {r, -50 * t}), Curve::line({r, -50 * t}, {r, 0}),
                        arcThrough({0, 0}, r, 0, 0.5 * kPi, {r, 0}, {0, r}), Curve::line({0, r}, {-50 * t, r}),
                        Curve::line({-50 * t, r}, {-50 * t, -50 * t})};
    const Ring triangle{Curve::line({8.5175409662872671 * t, -2.7361611466053499 * t},
                                    {-6.5175409662872671 * t, 2.7361611466053499 * t}),
                        Curve::line({-6.5175409662872671 * t, 2.7361611466053499 * t},
                                    {-6.8301669819232447 * t, 1.7857699382781739 * t}),
                        Curve::line({-6.8301669819232447 * t, 1.7857699382781739 * t},
                                    {8.5175409662872671 * t, -2.7361611466053499 * t})};
    const double blockArea = (2600 + 0.25 * kPi) * t * t;
    const double overlap = 2.553533848 * t * t;
    const double slack = overlap + 0.5 * t * t;
    const Placement placements[] = {kPlacements[0], {2.9, {-7.07e5, -7.07e5}}, {-0.9, {1e6, 0}}};
    for (int start = 0; start < 3; ++start) {
        Ring cutter = triangle;
        std::rotate(cutter.begin(), cutter.begin() + start, cutter.end());
        for (int blockStart = 0; blockStart < 5; ++blockStart) {
            Ring block = filleted;
            std::rotate(block.begin(), block.begin() + blockStart, block.end());
            for (const Placement& placement : placements)
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, Profile{placement.apply(block)},
                                         Profile{placement.apply(cutter)})),
                            blockArea - overlap, slack)
                    << "starts " << start << " and " << blockStart << ", " << placement.angle << " rad";
        }
    }
}

// A box whose bottom runs 1.07 tolerances below the top of a block notched by a quarter circle of 0.8 tolerances, its
// left side crossing the top 1.77 tolerances left of the notch and its bottom passing the notch's lower joint. Far
// from the origin the crossing joins the box's corner, which lies within the tolerance and the rounding of the top,
// and the top is bent down to it; the box's bottom, cut where the top leaves the notch, runs up along the top's bent
// piece, and the block less the box loses no more than the overlap, a tolerance thick, as near the origin. Left on its
// line there, it would leave the block's top bent over its whole length, 52 square tolerances short.
TEST(BooleanChecks, ABoxsBottomBesideABlocksTopBentToItsCornerRunsAlongTheBentTop)
{
    const double t = 1e-8;
    const double r = 0.8 * t;
    const Ring notched{Curve::line({-100 * t, -100 * t}, {r, -100 * t}), Curve::line({r, -100 * t}, {r, 0}),
                       arcThrough({r, r}, r, 1.5 * kPi, -0.5 * kPi, {r, 0}, {0, r}), Curve::line({0, r}, {-100 * t, r}),
                       Curve::line({-100 * t, r}, {-100 * t, -100 * t})};
    const double low = r - r / std::sqrt(2.0);
    const Vec2 corner{low - 2 * t, low - 0.5 * t};
    const Vec2 corners[] = {corner, corner + Vec2{10 * t, 0}, corner + Vec2{10 * t, 10 * t}, corner + Vec2{0, 10 * t}};
    const double notch = 0.25 * kPi * r * r;
    const double blockArea = (100 * t + r) * (100 * t + r) - notch;
    const double overlap = (r - corner.x) * (r - corner.y) - notch;
    const double slack = overlap + 0.5 * t * t;
    const Placement placements[] = {kPlacements[0], kPlacements[2], {2.9, {-3.1e5, 7.7e5}}};
    for (int start = 0; start < 4; ++start) {
        Ring cutter;
        for (int k = 0; k < 4; ++k)
            cutter.push_back(Curve::line(corners[(start + k) % 4], corners[(start + k + 1) % 4]));
        for (int blockStart = 0; blockStart < 5; ++blockStart) {
            Ring block = notched;
            std::rotate(block.begin(), block.begin() + blockStart, block.end());
            for (const Placement& placement : placements) {
                const Profile a{placement.apply(block)};
                const Profile b{placement.apply(cutter)};
                const std::string what = "starts " + std::to_string(start) + " and " + std::to_string(blockStart) +
                                         ", " + std::to_string(placement.angle) + " rad";
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), blockArea - overlap, slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), overlap, slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::intersect, b, a)), overlap, slack) << what;
            }
        }
    }
}

// A block from -100 to 0.8 tolerances each way, notched by a quarter circle of 0.8 tolerances about its top right
// corner, and a box of 10 whose corner lies just within the tolerance below the block's top, or three million
// millimetres from the origin, where the tolerance gives way to the rounding, just beyond it or well within it, its
// left side 1.5 to 1.8 tolerances left of the notch. The top is bent down to the box's corner, and its piece from there
// runs on towards the notch's lower joint within the tolerance of the circle while the corner lies 1.9 tolerances off
// it; the top's other piece, from the corner to the notch's upper joint, meets the arc only at that joint. The notch
// keeps to its circle: cut at the box's corner, it would run straight out to it, and the block's right side, passing
// within the tolerance of that stretch, would be bent 2.4 tolerances out to the corner over its whole length, the block
// less the box 160 square tolerances short. So too where the crossing of the box's side with the top joins a corner
// 1.07 or 1.12 tolerances below the top within the tolerance and the rounding, 1.4 to 1.6 tolerances left of the
// notch's lowest point: the corner stands for that crossing, which lies beyond the right side's end, and neither the
// arc, which meets the top only at the joint they share, nor the right side, 1.97 tolerances from the corner, is bent
// out to it.
TEST(BooleanChecks, ANotchBesideABlocksTopBentToACornerKeepsToItsCircle)
{
    const double t = 1e-8;
    const double r = 0.8 * t;
    const Ring notched{Curve::line({-100 * t, -100 * t}, {r, -100 * t}), Curve::line({r, -100 * t}, {r, 0}),
                       arcThrough({r, r}, r, 1.5 * kPi, -0.5 * kPi, {r, 0}, {0, r}), Curve::line({0, r}, {-100 * t, r}),
                       Curve::line({-100 * t, r}, {-100 * t, -100 * t})};
    const double low = r - r / std::sqrt(2.0);
    const struct {
        Vec2 corner;
        Placement placement;
    } rows[] = {{{-1.5 * t, -0.15 * t}, kPlacements[0]},
                {{-1.5 * t, -0.15 * t}, kPlacements[1]},
                {{low - 2 * t, low - 0.5 * t}, {0.4, {3e6, 0.0}}},
                {{low - 2 * t, low - 0.35 * t}, {0.4, {3e6, 0.0}}},
                {{low - 1.6 * t, low - 0.5 * t}, {0.4, {3e6, 0.0}}},
                {{low - 1.5 * t, low - 0.55 * t}, {0.4, {3e6, 0.0}}},
                {{low - 1.4 * t, low - 0.5 * t}, kPlacements[2]}};
    for (const auto& row : rows) {
        const Vec2 corners[] = {row.corner, row.corner + Vec2{10 * t, 0}, row.corner + Vec2{10 * t, 10 * t},
                                row.corner + Vec2{0, 10 * t}};
        const double overlap = (r - row.corner.x) * (r - row.corner.y) - 0.25 * kPi * r * r;
        const double slack = overlap + 0.5 * t * t;
        forEveryStart(notched, corners, [&](const Ring& block, const Ring& cutter, int start, int blockStart) {
            const Profile a{row.placement.apply(block)};
            const Profile b{row.placement.apply(cutter)};
            const std::string what = "corner " + std::to_string(row.corner.x / t) + ", starts " +
                                     std::to_string(start) + " and " + std::to_string(blockStart) + ", " +
                                     std::to_string(row.placement.angle) + " rad";
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), area(a) - overlap, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), overlap, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::intersect, b, a)), overlap, slack) << what;
        });
    }
}

// A box of 10 tolerances turned about its corner, which lies inside a block notched by a quarter circle about its top
// right corner, within the tolerance of the block's top or right side. The box's side that crosses that side of the
// block does so beside the notch's joint at its end, passes the joint within the tolerance and is cut there: the box
// meets the block's side at that joint, not at its corner. Bent down to the corner as well, the block's side, 100
// tolerances long, would run along the box's side from the joint and lose 24 to 57 square tolerances over its length,
// in the union with the box first and in the block less the box. Beyond the overlap, which may go, no more is lost
// than a tolerance over the box's side, 5 square tolerances (the rounding raises the tolerance to 1.066 three million
// millimetres from the origin).
TEST(BooleanChecks, ABoxTurnedBesideANotchedBlocksSideMeetsItAtTheJointAndLeavesTheSideStraight)
{
    const double t = 1e-8;
    const struct {
        double radius;
        Vec2 corner;
        double turn;
        Placement placement;
    } rows[] = {{0.8 * t, {-1.25 * t, -0.25 * t}, -kPi / 6, {0.4, {3e6, 0.0}}},
                {0.8 * t, {-0.25 * t, -1.25 * t}, kPi / 6, {0.4, {3e6, 0.0}}},
                {t, {0.5 * t, -t}, kPi / 4, kPlacements[0]},
                {t, {0.5 * t, -t}, kPi / 4, kPlacements[2]}};
    for (const auto& row : rows) {
        const double r = row.radius;
        const Ring notched{Curve::line({-100 * t, -100 * t}, {r, -100 * t}), Curve::line({r, -100 * t}, {r, 0}),
                           arcThrough({r, r}, r, 1.5 * kPi, -0.5 * kPi, {r, 0}, {0, r}),
                           Curve::line({0, r}, {-100 * t, r}), Curve::line({-100 * t, r}, {-100 * t, -100 * t})};
        const Vec2 along{std::cos(row.turn), std::sin(row.turn)};
        const Vec2 across{-along.y, along.x};
        const Vec2 corners[] = {row.corner, row.corner + along * (10 * t), row.corner + (along + across) * (10 * t),
                                row.corner + across * (10 * t)};
        // The box within the block: from its corner along its first side to the block's right side, up that to the
        // block's top right corner, along the top to the box's other side and back down it, less the notch.
        const Vec2 overlapCorners[] = {row.corner,
                                       row.corner + along * ((r - row.corner.x) / along.x),
                                       {r, r},
                                       row.corner + across * ((r - row.corner.y) / across.y)};
        double overlap = -0.25 * kPi * r * r;
        for (int k = 0; k < 4; ++k)
            overlap += 0.5 * cross(overlapCorners[k], overlapCorners[(k + 1) % 4]);
        const double blockArea = (100 * t + r) * (100 * t + r) - 0.25 * kPi * r * r;
        const double boxArea = 100 * t * t;
        const double slack = overlap + 5 * t * t * 1.066 * 1.066;
        forEveryStart(notched, corners, [&](const Ring& block, const Ring& cutter, int start, int blockStart) {
            const Profile a{row.placement.apply(block)};
            const Profile b{row.placement.apply(cutter)};
            const std::string what = "corner " + std::to_string(row.corner.x / t) + " " +
                                     std::to_string(row.corner.y / t) + ", starts " + std::to_string(start) + " and " +
                                     std::to_string(blockStart) + ", " + std::to_string(row.placement.angle) + " rad";
            EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), blockArea + boxArea - overlap, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::unite, b, a)), blockArea + boxArea - overlap, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), blockArea - overlap, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, b, a)), boxArea - overlap, slack) << what;
        });
    }
}

// The area of the part of the polygon through the corners that lies within the convex polygon, whose corners run
// anticlockwise.
double areaWithinTheConvex(std::vector<Vec2> inside, std::span<const Vec2> convex)
{
    for (std::size_t side = 0; side < convex.size() && !inside.empty(); ++side) {
        const Vec2 from = convex[side];
        const Vec2 to = convex[(side + 1) % convex.size()];
        const auto leftOf = [&](Vec2 p) { return cross(to - from, p - from); };
        std::vector<Vec2> clipped;
        for (std::size_t k = 0; k < inside.size(); ++k) {
            const Vec2 p = inside[k];
            const Vec2 q = inside[(k + 1) % inside.size()];
            if (leftOf(p) >= 0.0)
                clipped.push_back(p);
            if ((leftOf(p) >= 0.0) != (leftOf(q) >= 0.0))
                clipped.push_back(p + (q - p) * (leftOf(p) / (leftOf(p) - leftOf(q))));
        }
        inside = std::move(clipped);
    }
    double twice = 0.0;
    for (std::size_t k = 0; k < inside.size(); ++k)
        twice += cross(inside[k], inside[(k + 1) % inside.size()]);
    return 0.5 * twice;
}

// A block from -100 tolerances to r each way, notched by a quarter circle of r about its top right corner: its ring,
// its outline with the notch's arc as chords, within 1e-6 square tolerances of it, and its area.
struct NotchedBlock {
    Ring ring;
    std::vector<Vec2> outline;
    double area;
};

NotchedBlock notchedBlock(double r)
{
    const double t = 1e-8;
    NotchedBlock block{{Curve::line({-100 * t, -100 * t}, {r, -100 * t}), Curve::line({r, -100 * t}, {r, 0}),
                        arcThrough({r, r}, r, 1.5 * kPi, -0.5 * kPi, {r, 0}, {0, r}),
                        Curve::line({0, r}, {-100 * t, r}), Curve::line({-100 * t, r}, {-100 * t, -100 * t})},
                       {{-100 * t, -100 * t}, {r, -100 * t}},
                       (100 * t + r) * (100 * t + r) - 0.25 * kPi * r * r};
    constexpr int kChords = 4096;
    for (int k = 0; k <= kChords; ++k) {
        const double angle = 1.5 * kPi - 0.5 * kPi * k / kChords;
        block.outline.push_back({r + r * std::cos(angle), r + r * std::sin(angle)});
    }
    block.outline.push_back({-100 * t, r});
    return block;
}

// The corners, anticlockwise, of a box of the size turned by the angle in degrees about its first corner.
std::array<Vec2, 4> boxCorners(Vec2 corner, double size, double degrees)
{
    const double turn = degrees * kPi / 180;
    const Vec2 along{std::cos(turn), std::sin(turn)};
    const Vec2 across{-along.y, along.x};
    return {corner, corner + along * size, corner + (along + across) * size, corner + across * size};
}

// A box of 2 tolerances turned by 105 degrees about its corner, which lies half a tolerance beyond the right side of a
// block notched by a quarter circle of 2 tolerances about its top right corner, 1.5 tolerances below the notch's lower
// joint. The box's side crosses the block's side half a tolerance from the corner, and the corner cuts the block's
// side, which is bent to it only near its foot and runs straight beyond. With the corner 1.6 tolerances from the
// notch's arc the side was not cut near the foot, and, bent to the corner over its whole length of 100 tolerances, it
// left the block less the box 24 square tolerances over at the origin and far from it. With the box first, its far
// corner, 0.43 tolerances from the notch's joint, takes the joint, and the side runs from the block's corner to there,
// off its line at that end: bent to the near corner over its whole length, it left the union 24 square tolerances
// over at the origin. No more is gained than the box's tip beyond the side and a tolerance over the box's short
// stretch there, 3 square tolerances (the rounding raises the tolerance to 1.066 three million millimetres from the
// origin).
TEST(BooleanChecks, ABoxCornerBesideTheSideOfANotchedBlockBendsItOnlyNearTheCorner)
{
    const double t = 1e-8;
    const NotchedBlock notched = notchedBlock(2 * t);
    const auto corners = boxCorners({2.5 * t, -1.5 * t}, 2 * t, 105);
    const double overlap = areaWithinTheConvex(notched.outline, corners);
    const double slack = 3 * t * t * 1.066 * 1.066;
    for (const Placement& placement : {kPlacements[0], kPlacements[2], Placement{0.4, {3e6, 0.0}}})
        forEveryStart(notched.ring, corners, [&](const Ring& block, const Ring& cutter, int start, int blockStart) {
            const Profile a{placement.apply(block)};
            const Profile b{placement.apply(cutter)};
            const std::string what = "starts " + std::to_string(start) + " and " + std::to_string(blockStart) + ", " +
                                     std::to_string(placement.angle) + " rad";
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), notched.area - overlap, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), notched.area + 4 * t * t - overlap, slack)
                << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::unite, b, a)), notched.area + 4 * t * t - overlap, slack)
                << what << ", the box first";
        });
}

// A box of 10 tolerances turned by 355 degrees about its corner 0.98 tolerances below the top of a block notched by a
// quarter circle of 0.8 tolerances, a tolerance left of the notch, its bottom running past the notch's lower joint, a
// million millimetres from the origin. The bottom, bent up to that joint, passes the notch's upper joint within the
// tolerance, and is cut there too, as nearer the origin: the upper joint lies within the tolerance of the bottom as
// given to four roundings of the coordinates, which beside an arc the test of a fold still allows. Judged to the
// narrower band, the bottom was not cut there, and the block less the box came out 48.5 square tolerances short.
TEST(BooleanChecks, ABoxsBottomPastANotchFarOutIsCutAtBothJoints)
{
    const double t = 1e-8;
    const double r = 0.8 * t;
    const NotchedBlock notched = notchedBlock(r);
    const auto corners = boxCorners({-1 * t, r - 0.98 * t}, 10 * t, 355);
    const double overlap = areaWithinTheConvex(notched.outline, corners);
    const Placement far{1.3, {1e6, 1e6}};
    forEveryStart(notched.ring, corners, [&](const Ring& block, const Ring& cutter, int start, int blockStart) {
        const Profile a{far.apply(block)};
        const Profile b{far.apply(cutter)};
        const std::string what = "starts " + std::to_string(start) + " and " + std::to_string(blockStart);
        EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), notched.area - overlap, 5 * t * t) << what;
    });
}

// A box of 10 tolerances whose side passes within the tolerance of a joint of a block's notch of 2 tolerances, and
// crosses the block's side there: the side is bent to the joint, and the box's side is cut 2 tolerances along from the
// joint's foot, where it lies about a tolerance from the block's side. At the origin that point lies just within the
// tolerance of the block's side and is passed over; far from it the rounding put it just beyond, 1.003 tolerances, it
// was cut there, and the block's side, bent to it over its whole length, left the block less the box and the union
// with the box first 50 square tolerances short. Three million millimetres from the origin, the far corner of the
// first box, 1.19 tolerances below the block's top, within the tolerance of it to the rounding of the coordinates
// there, took the crossing of its side with the top 1.77 tolerances away, and the top, bent to it over 89 tolerances,
// left the block less the box 51 square tolerances short and the union with the box first 59. Both fixtures, the joint
// on the right side and on the top, stay within 10 square tolerances, as they do at the origin.
TEST(BooleanChecks, ABoxSideByANotchsJointIsNotCutWhereTheBlocksSideCouldBeBentToTheCut)
{
    const double t = 1e-8;
    const NotchedBlock notched = notchedBlock(2 * t);
    const struct {
        Vec2 corner;
        double degrees;
    } cases[] = {{{3.1 * t, 0.0}, 132}, {{-0.02 * t, 3.5 * t}, 231}};
    for (const auto& fixture : cases) {
        const auto corners = boxCorners(fixture.corner, 10 * t, fixture.degrees);
        const double overlap = areaWithinTheConvex(notched.outline, corners);
        const double slack = 10 * t * t;
        for (const Placement& placement : {kPlacements[0], kPlacements[2], Placement{0.4, {3e6, 0.0}}})
            forEveryStart(notched.ring, corners, [&](const Ring& block, const Ring& cutter, int start, int blockStart) {
                const Profile a{placement.apply(block)};
                const Profile b{placement.apply(cutter)};
                const std::string what = std::to_string(fixture.degrees) + " degrees, starts " + std::to_string(start) +
                                         " and " + std::to_string(blockStart) + ", " + std::to_string(placement.angle) +
                                         " rad";
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), notched.area - overlap, slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::unite, b, a)), notched.area + 100 * t * t - overlap, slack)
                    << what;
            });
    }
}

// A box of 10 tolerances turned by 300 degrees about its corner, which lies a tolerance inside the right side of a
// block, so that both of the box's sides leaving the corner cross the side within the snap distance of it, 2 and 1.15
// tolerances away, on either side of its foot. The box meets the side where its sides cross it, and the corner cuts
// the side only between those crossings: cut at the corner alone, the side, 100 tolerances long, was bent in to it over
// its whole length, and each union lost 44 square tolerances of the block. Beyond the tip of the box within the block,
// 1.15 square tolerances, no more is lost or gained than a tolerance over the box's side (the rounding raises the
// tolerance to 1.066 three million millimetres from the origin).
TEST(BooleanChecks, ABoxsTipWithinTheToleranceInsideABlocksSideBendsItOnlyBetweenTheCrossings)
{
    const double t = 1e-8;
    const struct {
        Vec2 corner;
        Placement placement;
    } rows[] = {
        {{-t, -1.5 * t}, kPlacements[0]}, {{-t, -1.5 * t}, {0.4, {3e6, 0.0}}}, {{-t, -1.75 * t}, {0.4, {3e6, 0.0}}}};
    const double turn = 5 * kPi / 3;
    const Vec2 along{std::cos(turn), std::sin(turn)};
    const Vec2 across{-along.y, along.x};
    const Ring plain = box(-100 * t, -100 * t, 0.0, 0.0);
    for (const auto& row : rows) {
        const Vec2 c = row.corner;
        const Vec2 corners[] = {c, c + along * (10 * t), c + (along + across) * (10 * t), c + across * (10 * t)};
        // The box's tip within the block, the triangle between its corner and the crossings of its sides.
        const double overlap = 0.5 * std::abs(cross(along * (-c.x / along.x), across * (-c.x / across.x)));
        const double blockArea = 100 * t * 100 * t;
        const double boxArea = 100 * t * t;
        const double slack = overlap + 5 * t * t * 1.066 * 1.066;
        for (int start = 0; start < 4; ++start) {
            Ring cutter;
            for (int k = 0; k < 4; ++k)
                cutter.push_back(Curve::line(corners[(start + k) % 4], corners[(start + k + 1) % 4]));
            for (int blockStart = 0; blockStart < 4; ++blockStart) {
                Ring block = plain;
                std::rotate(block.begin(), block.begin() + blockStart, block.end());
                const Profile a{row.placement.apply(block)};
                const Profile b{row.placement.apply(cutter)};
                const std::string what = "corner " + std::to_string(c.x / t) + " " + std::to_string(c.y / t) +
                                         ", starts " + std::to_string(start) + " and " + std::to_string(blockStart) +
                                         ", " + std::to_string(row.placement.angle) + " rad";
                EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), blockArea + boxArea - overlap, slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::unite, b, a)), blockArea + boxArea - overlap, slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), blockArea - overlap, slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, b, a)), boxArea - overlap, slack) << what;
            }
        }
    }
}

// The area of the part of the convex polygon through the corners that lies where x and y are at most 0.
double areaWithinTheQuarter(std::span<const Vec2> corners)
{
    std::vector<Vec2> inside(corners.begin(), corners.end());
    for (const int axis : {0, 1}) {
        std::vector<Vec2> clipped;
        for (std::size_t k = 0; k < inside.size(); ++k) {
            const Vec2 p = inside[k];
            const Vec2 q = inside[(k + 1) % inside.size()];
            const double pv = axis == 0 ? p.x : p.y;
            const double qv = axis == 0 ? q.x : q.y;
            if (pv <= 0.0)
                clipped.push_back(p);
            if ((pv < 0.0) != (qv < 0.0) && pv != 0.0 && qv != 0.0)
                clipped.push_back(p + (q - p) * (pv / (pv - qv)));
        }
        inside = clipped;
    }
    double overlap = 0.0;
    for (std::size_t k = 0; k < inside.size(); ++k)
        overlap += 0.5 * cross(inside[k], inside[(k + 1) % inside.size()]);
    return overlap;
}

// A box of the given size in tolerances, turned by the given degrees about its corner, in a placement.
struct TurnedBox {
    double size;
    Vec2 corner;
    double turn;
    Placement placement;
};

// Each box against a block of 100 tolerances square whose top right corner is the origin, in every ring start of
// both: both unions and both differences within the slack, in square tolerances, of the exact areas (the rounding
// raises the tolerance to 1.066 three million millimetres from the origin).
void expectTurnedBoxesAgainstAPlainBlock(std::span<const TurnedBox> rows, double t, double slackInSquareTolerances)
{
    const Ring plain = box(-100 * t, -100 * t, 0.0, 0.0);
    for (const auto& row : rows) {
        const double turn = row.turn * kPi / 180;
        const Vec2 along{std::cos(turn), std::sin(turn)};
        const Vec2 across{-along.y, along.x};
        const Vec2 c = row.corner;
        const double size = row.size * t;
        const Vec2 corners[] = {c, c + along * size, c + (along + across) * size, c + across * size};
        const double overlap = areaWithinTheQuarter(corners);
        const double blockArea = 100 * t * 100 * t;
        const double boxArea = size * size;
        const double slack = slackInSquareTolerances * t * t * 1.066 * 1.066;
        forEveryStart(plain, corners, [&](const Ring& block, const Ring& cutter, int start, int blockStart) {
            const Profile a{row.placement.apply(block)};
            const Profile b{row.placement.apply(cutter)};
            const std::string what = "corner " + std::to_string(c.x / t) + " " + std::to_string(c.y / t) + " at " +
                                     std::to_string(row.turn) + ", starts " + std::to_string(start) + " and " +
                                     std::to_string(blockStart) + ", " + std::to_string(row.placement.angle) + " rad";
            EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), blockArea + boxArea - overlap, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::unite, b, a)), blockArea + boxArea - overlap, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), blockArea - overlap, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, b, a)), boxArea - overlap, slack) << what;
        });
    }
}

// A box turned about its corner, which lies within the tolerance of a block's side, on the far side of it or inside,
// where one of the box's sides leaving the corner crosses the block's side and the other runs away from it, or along it
// within the tolerance where the box is short. Where the crossing lies more than a tolerance from the corner, the box
// meets the block's side there; within it, or where the corner lies at the tolerance itself, the corner cuts the side,
// which is bent to it only within the snap distance of its foot. Cut at the corner alone, the block's side, 100
// tolerances long, was bent to it over its whole length, so that a union or the block less the box gained or lost 24
// to 49 square tolerances. No more is lost or gained than the tip of the box beside its crossing and a tolerance over
// the box's short stretch there, 3 square tolerances (the rounding raises the tolerance to 1.066 three million
// millimetres from the origin).
TEST(BooleanChecks, ABoxCornerWithinTheToleranceOfABlocksSideMeetsItWhereItsSideCrossesIt)
{
    const double t = 1e-8;
    const Placement far{1.3, {1e6, 1e6}};
    const Placement away{0.4, {3e6, 0.0}};
    const TurnedBox rows[] = {
        // the box's side crosses the block's side 3.3 tolerances from the corner, 0.84 beyond it
        {10, {-1.75 * t, -0.75 * t}, 285, kPlacements[0]},
        {10, {-1.75 * t, -0.75 * t}, 285, away},
        // 0.7 tolerances from the corner, half a tolerance inside it
        {5, {-0.5 * t, -1.5 * t}, 45, kPlacements[0]},
        {5, {-0.5 * t, -1.5 * t}, 45, far},
        // the box's side crosses the block's top 0.52 tolerances from the corner, half a tolerance above it
        {10, {-1.5 * t, 0.5 * t}, 285, kPlacements[0]},
        {10, {-1.5 * t, 0.5 * t}, 285, far},
        {10, {-1.5 * t, 0.5 * t}, 285, away},
        // 0.45 tolerances from the corner, 0.43 above the top, the box's top within the tolerance of it
        {2, {-0.5 * t, -1.5 * t}, 15, kPlacements[0]},
        {2, {-0.5 * t, -1.5 * t}, 15, far},
        {2, {-0.5 * t, -1.5 * t}, 15, away},
        // 1.04 tolerances from the corner, which lies a tolerance below the top
        {10, {-1.5 * t, -1.0 * t}, 345, kPlacements[0]},
        {10, {-1.5 * t, -1.0 * t}, 345, far},
        {10, {-1.5 * t, -1.0 * t}, 345, away},
        // 1.0 tolerance from the corner, 0.99 beyond the side, the box's bottom leaving it a tolerance inside
        // and its right side along the block's side within the tolerance
        {2, {-1.0 * t, -1.2 * t}, 5, kPlacements[0]},
        {2, {-1.0 * t, -1.2 * t}, 5, far},
        {2, {-1.0 * t, -1.2 * t}, 5, away},
        // the same box with its near corner 1.2 tolerances inside the side, clear of the tolerance: 0.8 from the
        // corner, 0.79 beyond the side
        {2, {-1.2 * t, -1.2 * t}, 5, kPlacements[0]},
        {2, {-1.2 * t, -1.2 * t}, 5, far},
        {2, {-1.2 * t, -1.2 * t}, 5, away},
        // turned by 8 degrees with its near corner exactly a tolerance inside the side: 0.99 from the far corner, 0.98
        // beyond the side, and the box's left side ends at the near corner 1.99 tolerances from the point 2
        // tolerances below the far corner's foot
        {2, {-1.0 * t, -1.2 * t}, 8, kPlacements[0]},
        {2, {-1.0 * t, -1.2 * t}, 8, far},
        {2, {-1.0 * t, -1.2 * t}, 8, away},
        // turned by 15 degrees with its near corner 1.2 tolerances inside the side: 0.76 from the far corner, 0.73
        // beyond the side, and the box's left side ends at the near corner 1.91 tolerances from that point
        {2, {-1.2 * t, -1.2 * t}, 15, kPlacements[0]}};
    expectTurnedBoxesAgainstAPlainBlock(rows, t, 3);
}

// A box of 50 tolerances turned about its corner, which lies just below a block's top, three million millimetres from
// the origin, where the rounding raises the tolerance to 1.066 of them: its side leaving the corner upwards crosses the
// top within the snap distance, the corner cuts the top, and the point 2 tolerances along the top from the corner's
// foot is too near the box's other side or the side itself. The top is not cut 2.5 tolerances out instead, where the
// side passes a tolerance off: cut there, the side was bent to the point and the union with the block first lost 22 to
// 23 square tolerances. Both unions stay within 4 square tolerances.
TEST(BooleanChecks, ABoxSideBesideABlocksTopIsNotBentToAFartherBoundOfTheTopsBend)
{
    const double t = 1e-8;
    const Placement away{0.4, {3e6, 0.0}};
    const Ring plain = box(-100 * t, -100 * t, 0.0, 0.0);
    struct Row {
        Vec2 corner;
        double turn;
    };
    // the corner 0.96 and 0.94 tolerances below the top, the side crossing it 1.4 tolerances from the corner
    for (const Row& row : {Row{{-1.5 * t, -1.02 * t}, 137}, Row{{-30 * t, -1.0 * t}, 137.5}}) {
        const double turn = row.turn * kPi / 180;
        const Vec2 along{std::cos(turn), std::sin(turn)};
        const Vec2 across{-along.y, along.x};
        const Vec2 c = row.corner;
        const double size = 50 * t;
        const Vec2 corners[] = {c, c + along * size, c + (along + across) * size, c + across * size};
        const double united = 100 * t * 100 * t + size * size - areaWithinTheQuarter(corners);
        const double slack = 4 * t * t * 1.066 * 1.066;
        forEveryStart(plain, corners, [&](const Ring& block, const Ring& cutter, int start, int blockStart) {
            const Profile a{away.apply(block)};
            const Profile b{away.apply(cutter)};
            const std::string what = "at " + std::to_string(row.turn) + ", starts " + std::to_string(start) + " and " +
                                     std::to_string(blockStart);
            EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), united, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::unite, b, a)), united, slack) << what;
        });
    }
}

// A box turned about its corner, which lies within the tolerance of a block's right side, inside the block, its sides
// leaving the corner away from the block's side, or one of them crossing it within the tolerance of the corner. The
// corner cuts the side, which is bent to it only near its foot and runs straight beyond: cut at the corner alone, the
// side, 100 tolerances long, was bent to it over its whole length, and the block less the box lost 25 to 31 square
// tolerances of the block. So too for a corner a few hundredths of a tolerance short of it far from the origin, where
// the coordinates round by a tenth of a tolerance and more. No more is lost or gained than a tolerance over a few
// tolerances of the side beside the corner, 5 square tolerances (the rounding raises the tolerance to 1.066 three
// million millimetres from the origin).
TEST(BooleanChecks, ABoxCornerWithinTheToleranceOfABlocksSideBendsItOnlyNearTheCorner)
{
    const double t = 1e-8;
    const Placement far{1.3, {1e6, 1e6}};
    const Placement away{0.4, {3e6, 0.0}};
    const TurnedBox rows[] = {
        // half a tolerance inside the block's right side, the box's sides leaving it 30 to 60 degrees off it
        {10, {-0.5 * t, -1.5 * t}, 120, kPlacements[0]},
        {10, {-0.5 * t, -1.5 * t}, 135, far},
        {10, {-0.5 * t, -1.5 * t}, 150, kPlacements[0]},
        {10, {-0.5 * t, -1.5 * t}, 150, away},
        // the box's next corner 0.07 tolerances inside the right side, its side crossing the side 0.26 on
        {2, {-2 * t, -2.5 * t}, 345, kPlacements[0]},
        {2, {-2 * t, -2.5 * t}, 345, far},
        {2, {-2 * t, -2.5 * t}, 345, away},
        // 0.98 tolerances below the block's top, both the box's sides running down from it, 21 and 69 degrees off it
        {10, {-2.5 * t, -0.98 * t}, 201, far},
        {10, {-2.5 * t, -0.98 * t}, 201, away},
        // the box's near corner 1.53 tolerances beyond the right side, its far corner 0.94 below the top, the box's
        // sides leaving it 3 and 87 degrees off the top
        {10, {1.5255836 * t, -1.4618463 * t}, 177, far},
        // the box's far corner 0.52 tolerances beyond the right side, its side from there back to the near corner on
        // the right side running 15 degrees off it towards the top, and the box mirrored about the corner's diagonal
        {2, {0.0, -0.5 * t}, 285, kPlacements[0]},
        {2, {0.0, -0.5 * t}, 285, far},
        {2, {0.0, -0.5 * t}, 285, away},
        {2, {-0.5 * t, 0.0}, 75, kPlacements[0]},
        // the same box of 2.8 and 3.5 tolerances, its far corner 0.72 and 0.91 beyond the side, its side back to the
        // near corner, or to the block's corner that the near corner merges into, longer than the snap distance and a
        // tolerance; and the box of 3.5 with its near corner on the side 30 tolerances below the top
        {2.8, {0.0, -0.5 * t}, 285, kPlacements[0]},
        {3.5, {0.0, -0.5 * t}, 285, kPlacements[0]},
        {3.5, {0.0, -0.5 * t}, 285, far},
        {3.5, {-0.5 * t, 0.0}, 75, away},
        {3.5, {0.0, -30 * t}, 285, kPlacements[0]},
        // the box of 3.5 with its near corner 0.3 tolerances inside the side, its side from the far corner 0.61 or 0.9
        // beyond closing on the side 15 or 20 degrees off it and crossing it; with its near corner 0.3 beyond the side,
        // the side from the far corner 0.91 beyond closing on it 10 degrees off it; and with its near corner a
        // fiftieth of a tolerance beyond, which the rounding does not put on the side at the origin; and boxes of 3.5
        // and 6 with their near corners half and 0.3 tolerances beyond, their sides from the far corner 0.62 and 0.51
        // beyond closing on the side 2 degrees off it
        {3.5, {-0.3 * t, -30 * t}, 285, kPlacements[0]},
        {3.5, {-0.3 * t, -30 * t}, 290, far},
        {3.5, {0.3 * t, -30 * t}, 280, kPlacements[0]},
        {3.5, {0.3 * t, -30 * t}, 280, away},
        {3.5, {0.02 * t, -30 * t}, 285, kPlacements[0]},
        {3.5, {0.5 * t, -30 * t}, 272, kPlacements[0]},
        {6, {0.3 * t, -30 * t}, 272, far},
        // the same boxes with their sides from the far corner running along the side, or half a degree off it, their
        // far corners within the tolerance of it too, and the box of 3.5 mirrored onto the top
        {3.5, {0.5 * t, -30 * t}, 270, kPlacements[0]},
        {3.5, {0.5 * t, -30 * t}, 270.5, kPlacements[0]},
        {3.5, {0.5 * t, -30 * t}, 269.5, far},
        {6, {0.3 * t, -30 * t}, 270, away},
        {3.5, {-33.5 * t, 0.5 * t}, 359.5, kPlacements[0]},
        // boxes of 2 to 6 with their near corners 0.3 to 0.9 tolerances beyond the side, their sides from there leaving
        // it 2 to 15 degrees off it to far corners 1.01 to 1.33 beyond it, out of the tolerance, far from the origin
        {2.8, {0.3 * t, -30 * t}, 285, far},
        {2, {0.55 * t, -30 * t}, 285, far},
        {3.1, {0.9 * t, -30 * t}, 272, far},
        {3.5, {0.9 * t, -30 * t}, 274, away},
        {6, {0.7 * t, -30 * t}, 276, away},
        // and with their near corners only 0.2 tolerances beyond it, their far corners 1.11 to 1.24 beyond it
        {2.8, {0.2 * t, -30 * t}, 290, away},
        {3.5, {0.2 * t, -30 * t}, 285, away},
        {4, {0.2 * t, -30 * t}, 285, away},
        // the box's corner exactly a tolerance below the top and as far inside the side, or 0.98 below it far out, its
        // sides leaving it 5 degrees off the top and the side
        {10, {-1 * t, -1 * t}, 5, kPlacements[0]},
        {10, {-1 * t, -1 * t}, 355, kPlacements[0]},
        {3.5, {-1 * t, -1 * t}, 5, kPlacements[0]},
        {10, {-1 * t, -0.98 * t}, 5, far},
        // the box's corner 0.57 tolerances below the top, its side from there running 15 degrees off the top towards
        // the block's corner and ending 0.05 below the top
        {2, {-1 * t, -2.5 * t}, 15, kPlacements[0]},
        {2, {-1 * t, -2.5 * t}, 15, far},
        {2, {-1 * t, -2.5 * t}, 15, away}};
    expectTurnedBoxesAgainstAPlainBlock(rows, t, 5);
}

// A box 20 tolerances wide whose side runs along a block's side half a tolerance beyond it, from 500 tolerances below
// the block's top down for 200 to 400 tolerances, both its corners there within the tolerance of the block's side. The
// block's side is laid along the box's side and bent to its corners only within a few tolerances of them, however long
// the box's side is: the union fills the strip between the two sides, half a tolerance times the box's side, and the
// two bends, half a square tolerance each. Bent to the corners over the rest of its length of 1000 tolerances, the
// block's side left the union 150 to 200 square tolerances more over wherever the box's side was longer than 200
// tolerances. The differences and the intersection lose nothing.
TEST(BooleanChecks, ABoxSideAlongABlocksSideBendsItOnlyNearTheCornersHoweverLong)
{
    const double t = 1e-8;
    const Ring plain = box(-1000 * t, -1000 * t, 0.0, 0.0);
    const double blockArea = 1000 * t * 1000 * t;
    const Placement away{0.4, {3e6, 0.0}};
    for (const double length : {200.0, 201.0, 300.0, 400.0}) {
        const Vec2 corners[] = {
            {0.5 * t, (-500 - length) * t}, {20.5 * t, (-500 - length) * t}, {20.5 * t, -500 * t}, {0.5 * t, -500 * t}};
        const double boxArea = 20 * t * length * t;
        const double united = blockArea + boxArea + (0.5 * length + 1) * t * t;
        // Far from the origin the box's side lies off where it was given by the rounding of its coordinates, a few
        // hundredths of a tolerance three million millimetres out.
        const double slack = (1 + 0.02 * length) * t * t;
        for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], away})
            forEveryStart(plain, corners, [&](const Ring& block, const Ring& cutter, int start, int blockStart) {
                const Profile a{placement.apply(block)};
                const Profile b{placement.apply(cutter)};
                const std::string what = std::to_string(length) + " long, starts " + std::to_string(start) + " and " +
                                         std::to_string(blockStart) + ", " + std::to_string(placement.angle) + " rad";
                // The block's area as placed, which the rounding of its corners far out moves by a square tolerance.
                const double placedGain = area(a) - blockArea;
                EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), united + placedGain, slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::unite, b, a)), united + placedGain, slack)
                    << what << ", the box first";
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), area(a), slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, b, a)), boxArea, slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), 0.0, slack) << what;
            });
    }
}

// A box 1000 tolerances wide and 150 high whose top passes the joint of a round-topped block 0.97 tolerances below it,
// its corner half a tolerance inside the block's side, its bottom far from the block's corner. The block's arc, 500
// tolerances in radius, runs nearly straight beside the joint, and the box's top is bent to the joint only within a
// few tolerances of it: the union gains the wedge between the top as given and as bent, 1.2 square tolerances. Bent
// to the joint over its whole length, the top left the union 485 square tolerances over, as the rows of a box of 1000
// along the block's side do only where its bottom, as far from the block's corner and bent to it likewise, cancels it.
TEST(BooleanChecks, ABoxTopPassingALargeRoundsJointBendsOnlyNearIt)
{
    const double t = 1e-8;
    const double radius = 500 * t;
    const Ring roundTopped{Curve::arc({0, 0}, radius, 0.0, kPi), Curve::line({-radius, 0}, {-radius, -2 * radius}),
                           Curve::line({-radius, -2 * radius}, {radius, -2 * radius}),
                           Curve::line({radius, -2 * radius}, {radius, 0})};
    const double blockArea = 2 * radius * 2 * radius + 0.5 * kPi * radius * radius;
    const Vec2 corners[] = {
        {499.5 * t, -150.97 * t}, {1499.5 * t, -150.97 * t}, {1499.5 * t, -0.97 * t}, {499.5 * t, -0.97 * t}};
    const double boxArea = 1000 * t * 150 * t;
    const double overlap = 0.5 * t * 150 * t;
    const double united = blockArea + boxArea - overlap;
    // Far from the origin the rounding of the corners moves the box's side, and so the strip it shares with the block,
    // by up to a twentieth of a tolerance over its 150 tolerances (the tolerance rises to 1.066 of them three million
    // millimetres out).
    const double slack = 6 * t * t * 1.066 * 1.066;
    for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], Placement{0.4, {3e6, 0.0}}})
        forEveryStart(roundTopped, corners, [&](const Ring& block, const Ring& cutter, int start, int blockStart) {
            const Profile a{placement.apply(block)};
            const Profile b{placement.apply(cutter)};
            const std::string what = "starts " + std::to_string(start) + " and " + std::to_string(blockStart) + ", " +
                                     std::to_string(placement.angle) + " rad";
            // The operands' areas as placed, which the rounding of their coordinates far out moves.
            const double placedGain = area(a) + area(b) - blockArea - boxArea;
            EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), united + placedGain, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::unite, b, a)), united + placedGain, slack)
                << what << ", the box first";
        });
}

// A box of 7.1 tolerances turned by 27 degrees about its corner (-3.73, -3.38) inside a block, whose bottom passes the
// block's corner 1.23 tolerances off three million millimetres from the origin, within the tolerance of it to the
// rounding of the coordinates there, and crosses the block's side 1.38 tolerances from the corner. The bottom is not
// cut 2 tolerances from the corner's foot, where it lies 1.23 tolerances off the block's side, as near to it: the side,
// crossing the bottom beside that point, would be bent to it over its whole length of 100 tolerances, and the unions
// and the block less the box would come out 57 square tolerances short.
TEST(BooleanChecks, ABoxsBottomByABlocksCornerFarOutIsNotCutWhereTheBlocksSideWouldBendToIt)
{
    const double t = 1e-8;
    const TurnedBox rows[] = {{7.1054, {-3.730335 * t, -3.375065 * t}, 27, {0.4, {3e6, 0.0}}}};
    expectTurnedBoxesAgainstAPlainBlock(rows, t, 5);
}

// Two boxes at (1e7, -1e7), where the rounding raises the tolerance to 3.55 of the blocks' units and the coordinates
// round by a quarter of it. Each has a side crossing a block's side at its middle, one end within the tolerance of the
// block's side and the other, or the block's corner, just beyond it. A box of 2 tolerances turned by 2 degrees about
// (-1, -1.05) tolerances from a plain block's corner has its bottom cross the block's side 1.007 tolerances from its
// corner 0.98 inside, from its other corner and from the block's corner, each within the tolerance to the rounding.
// A box of 2.8 tolerances turned by 225 degrees about (-1.5, -2.5) units beside the side of a block notched by a
// quarter circle of 2 units has its lower sides cross the block's side 1.4 tolerances from their ends, 0.99 and 1.03
// tolerances off it. Where the end beyond the tolerance was taken to bound the bend, the block's side, cut at the
// end within it, was bent to that end over its whole length: the union with the box first came out 14 square
// tolerances short and the notched block less the box 15. Each stays within 6, as it does with neither end beyond.
TEST(BooleanChecks, ABlocksSideCutAtAnEndWithinTheToleranceFarOutIsBentOnlyNearItBesideAnEndJustBeyond)
{
    const double t = 1e-8;
    const double tolerance = 3.5527 * t;
    const Placement away{-0.7, {1e7, -1e7}};
    const double slack = 6 * tolerance * tolerance;
    const Ring plain = box(-100 * t, -100 * t, 0.0, 0.0);
    const auto square = boxCorners({-1.0 * tolerance, -1.05 * tolerance}, 2 * tolerance, 2);
    const double squareOverlap = areaWithinTheQuarter(square);
    const double plainUnited = 100 * t * 100 * t + 4 * tolerance * tolerance - squareOverlap;
    forEveryStart(plain, square, [&](const Ring& block, const Ring& cutter, int start, int blockStart) {
        const Profile a{away.apply(block)};
        const Profile b{away.apply(cutter)};
        const std::string what = "starts " + std::to_string(start) + " and " + std::to_string(blockStart);
        EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), plainUnited, slack) << what;
        EXPECT_NEAR(area(boolean(BooleanOperation::unite, b, a)), plainUnited, slack) << what << ", the box first";
        EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), 100 * t * 100 * t - squareOverlap, slack) << what;
    });
    const NotchedBlock notched = notchedBlock(2 * t);
    const auto turned = boxCorners({-1.5 * t, -2.5 * t}, 10 * t, 225);
    const double turnedOverlap = areaWithinTheConvex(notched.outline, turned);
    const double notchedUnited = notched.area + 100 * t * t - turnedOverlap;
    forEveryStart(notched.ring, turned, [&](const Ring& block, const Ring& cutter, int start, int blockStart) {
        const Profile a{away.apply(block)};
        const Profile b{away.apply(cutter)};
        const std::string what = "notched, starts " + std::to_string(start) + " and " + std::to_string(blockStart);
        EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), notched.area - turnedOverlap, slack) << what;
        EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), notchedUnited, slack) << what;
        EXPECT_NEAR(area(boolean(BooleanOperation::unite, b, a)), notchedUnited, slack) << what << ", the box first";
    });
}

// A box of 2 tolerances turned by 15 degrees about its corner (-1.2, -1.2) inside a block, whose far corner lies a
// tolerance from the block's corner to the rounding, 0.73 beyond its right side, and whose left corner lies 0.73 above
// its top. Far from the origin, with the box first, the block's corner merges into the box's far corner: the block's
// top and right side, their ends moved there, were bent over their whole length of 100 tolerances, the top to the box's
// near corner, and the union came out 23 square tolerances short. So too for a box of 2 square to the block, its corner
// 0.35 to 0.49 tolerances beyond the block's corner along the top: the block's right side, its end moved that far off
// its line, was bent over its whole length, and the union with the box first came out 17 to 25 over. Each is bent
// only beside its moved end and the corner near it.
TEST(BooleanChecks, ASidesEndMovedOntoABoxsCornerBendsItOnlyNearTheEnd)
{
    const double t = 1e-8;
    const TurnedBox rows[] = {
        {2, {-1.2 * t, -1.2 * t}, 15, {1.3, {1e6, 1e6}}}, {2, {-1.2 * t, -1.2 * t}, 15, {0.4, {3e6, 0.0}}},
        {2, {0.35 * t, 0.0}, 0, kPlacements[0]},          {2, {0.49 * t, 0.0}, 0, kPlacements[0]},
        {2, {0.49 * t, 0.0}, 0, {1.3, {1e6, 1e6}}},       {2, {0.45 * t, 0.0}, 0, {0.4, {3e6, 0.0}}}};
    expectTurnedBoxesAgainstAPlainBlock(rows, t, 5);
}

// A box of 10 tolerances turned by 105 degrees about its corner, which lies on a block's right side a tolerance below
// the block's corner, and the same mirrored onto the top. With the box first, the block's corner merges into the box's,
// and the box's side leaving it runs off below the block's top, 15 degrees off it. That side counted as running flush
// with the top, which was then bent to the corner over the length up to the next cut, 10 tolerances: the box less the
// block came out 9.8 square tolerances over, and the block less the box 4.7 short. Each difference now stays within 5.
TEST(BooleanChecks, ABoxsSideLeavingAMovedEndAwayFromTheSideDoesNotRunFlushWithIt)
{
    const double t = 1e-8;
    const Ring plain = box(-100 * t, -100 * t, 0.0, 0.0);
    const TurnedBox rows[] = {{10, {0.0, -t}, 105, {}},
                              {10, {-t, 0.0}, 255, {}},
                              {10, {0.0, -t}, 105, {0.4, {3e6, 0.0}}},
                              {10, {-t, 0.0}, 255, {0.4, {3e6, 0.0}}}};
    for (const auto& row : rows) {
        const double turn = row.turn * kPi / 180;
        const Vec2 along{std::cos(turn), std::sin(turn)};
        const Vec2 across{-along.y, along.x};
        const Vec2 c = row.corner;
        const double size = row.size * t;
        const Vec2 corners[] = {c, c + along * size, c + (along + across) * size, c + across * size};
        const double overlap = areaWithinTheQuarter(corners);
        const double slack = 5 * t * t * 1.066 * 1.066;
        forEveryStart(plain, corners, [&](const Ring& block, const Ring& cutter, int start, int blockStart) {
            const Profile a{row.placement.apply(block)};
            const Profile b{row.placement.apply(cutter)};
            const std::string what = "at " + std::to_string(row.turn) + ", starts " + std::to_string(start) + " and " +
                                     std::to_string(blockStart) + ", " + std::to_string(row.placement.angle) + " rad";
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), 100 * t * 100 * t - overlap, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, b, a)), size * size - overlap, slack) << what;
        });
    }
}

// A box of 2 tolerances turned by 15 degrees about its corner, which lies half a tolerance inside a block's right side,
// so that the block's corner lies 0.87 tolerances inside the box's side that leaves that corner upwards, and the
// block's top and right side leave the box through that side and through the box's bottom, each beside a corner of
// the box within the tolerance of it. The box's side is cut at the block's corner: left whole, the block's top and
// side, bent to the box's corners over their length of 100 tolerances, were taken along the box's side, and the block
// less the box, within 3.3 square tolerances of its area, lay 21 and 25 square tolerances off the block's top and side.
// The block less the box is the block within a tolerance over the box's side, and so is its part along the top and
// along the side away from the box.
TEST(BooleanChecks, ABlocksCornerWithinTheToleranceInsideAShortBoxsSideCutsIt)
{
    const double t = 1e-8;
    const double turn = kPi / 12;
    const Vec2 along{std::cos(turn), std::sin(turn)};
    const Vec2 across{-along.y, along.x};
    const Vec2 c{-0.5 * t, -1.5 * t};
    const Vec2 corners[] = {c, c + along * (2 * t), c + (along + across) * (2 * t), c + across * (2 * t)};
    const Ring plain = box(-100 * t, -100 * t, 0.0, 0.0);
    const double blockArea = 100 * t * 100 * t;
    const double overlap = areaWithinTheQuarter(corners);
    const double slack = 2 * t * t;
    // Strips 80 tolerances long across the block's side and across its top, away from the box.
    const Ring strips[] = {box(-10 * t, -90 * t, 5 * t, -10 * t), box(-90 * t, -10 * t, -10 * t, 5 * t)};
    for (const Placement& placement : {kPlacements[0], kPlacements[2]}) {
        forEveryStart(plain, corners, [&](const Ring& block, const Ring& cutter, int start, int blockStart) {
            const Profile a{placement.apply(block)};
            const Profile b{placement.apply(cutter)};
            const std::string what = "starts " + std::to_string(start) + " and " + std::to_string(blockStart) + ", " +
                                     std::to_string(placement.angle) + " rad";
            const Region rest = boolean(BooleanOperation::subtract, a, b);
            EXPECT_NEAR(area(rest), blockArea - overlap, overlap + slack) << what;
            for (const Ring& strip : strips)
                EXPECT_NEAR(
                    area(boolean(BooleanOperation::intersect, toProfile(rest), Profile{placement.apply(strip)})),
                    800 * t * t, slack)
                    << what;
        });
    }
}

// A box turned about its corner, which lies within the tolerance of a side of a square of the box's size or of a
// round-topped block as wide, its half-disc on top, and 0.5 to 1.5 tolerances beside the end of that side. The side
// is still cut at the corner where the box's side leaving it runs to the side's end but an arc ends at that end, where
// the box's other side crosses the side or runs along it, where the box's side reaches the side's line only beyond the
// foot of that end and a tolerance, or where the end lies beyond the snap distance, or where the box's side is bent at
// that end as far as the corner lies off the side: left straight there, the side would pass the box's side within the
// tolerance with no vertex and the result would lose or gain up to the side's length in square tolerances, or fail.
// Each row is one Boolean, in the order given, within a fiftieth of a tolerance over the box's side.
TEST(BooleanChecks, ABoxCornerBesideTheEndOfASideCutsItWhereTheBoxDoesNotMeetItAtThatEnd)
{
    const double t = 1e-8;
    const Placement turnedFar{1.3, {1e6, 1e6}};
    const Placement turnedBack{-2.2, {-1e6, 3e5}};
    const struct {
        bool round;
        double size; // in tolerances
        Vec2 corner; // in tolerances, from the square's top left corner or the block's right joint
        double turn; // off a quarter turn
        int quarter;
        Placement placement;
        bool boxFirst;
        BooleanOperation operation;
        double expected; // in square tolerances
    } rows[] = {
        // the block's arc ends at its joint, 0.5 tolerances beside the corner
        {true, 1000, {-0.5, -0.97}, 0.0, 3, turnedFar, false, BooleanOperation::unite, 2392199.57},
        // the box's side runs 0.97 tolerances inside the block's side, nearly along it, to the box's far corner
        {true, 1000, {-0.97, 0.97}, 1e-4, 3, {}, false, BooleanOperation::unite, 2391779.08},
        // the box's side crosses the square's top 0.97 tolerances from the corner and is bent there
        {false, 1000, {0.5, 0.97}, 0.3, 3, {}, true, BooleanOperation::subtract, 263922.76},
        // the box's other side crosses the block's side
        {true, 1000, {0.5, -1.47}, 0.3, 1, turnedBack, true, BooleanOperation::subtract, 459027.49},
        // the box's other side runs along the square's top
        {false, 1000, {0.5, -0.97}, 0.0, 2, turnedFar, false, BooleanOperation::unite, 1999500.49},
        // the box's side, a hundredth of a radian off the top's line, reaches it some 50 tolerances on
        {false, 10000, {0.97, 0.5}, 0.01, 2, {}, false, BooleanOperation::subtract, 99490283.33},
        // the box's side, a ten-thousandth of a radian off the top's line, reaches it 9,700 tolerances on
        {false, 100000, {0.5, -0.97}, 1e-4, 2, {}, false, BooleanOperation::unite, 19999450010.18},
    };
    for (const auto& row : rows) {
        const double size = row.size * t;
        const double radius = size / 2;
        const Ring square = box(0, -size, size, 0);
        const Ring roundTopped{Curve::arc({0, 0}, radius, 0.0, kPi), Curve::line({-radius, 0}, {-radius, -size}),
                               Curve::line({-radius, -size}, {radius, -size}),
                               Curve::line({radius, -size}, {radius, 0})};
        const Vec2 corner = Vec2{row.round ? radius : 0.0, 0.0} + row.corner * t;
        const double angle = row.quarter * kPi / 2 + row.turn;
        const Vec2 along{std::cos(angle), std::sin(angle)};
        const Vec2 across{-along.y, along.x};
        const Vec2 corners[] = {corner, corner + along * size, corner + (along + across) * size,
                                corner + across * size};
        Ring turned;
        for (int k = 0; k < 4; ++k)
            turned.push_back(Curve::line(corners[k], corners[(k + 1) % 4]));
        const Profile boxProfile{row.placement.apply(turned)};
        const Profile other{row.placement.apply(row.round ? roundTopped : square)};
        Region result;
        const Hosk::ErrorStatus status =
            booleanOf(row.operation, row.boxFirst ? boxProfile : other, row.boxFirst ? other : boxProfile, t, result);
        const std::string what = std::string(row.round ? "block" : "square") + " of " + std::to_string(row.size) +
                                 ", corner " + std::to_string(row.corner.x) + " " + std::to_string(row.corner.y) +
                                 ", " + std::to_string(row.placement.angle) + " rad";
        EXPECT_EQ(status, Hosk::eOk) << what;
        if (status == Hosk::eOk) {
            EXPECT_NEAR(area(result), row.expected * t * t, row.size / 50 * t * t) << what;
        }
    }
}

// A thin triangle whose sides cross a block's upright side 1.12 tolerances apart, one through a point of it and the
// other passing that point 1.1 tolerances away, each crossing 1.08 to 1.1 tolerances off the other side: turned by 1.3
// rad and moved a million millimetres away, where the rounding of the coordinates is 0.09 tolerances, one crossing
// lies within the tolerance and that rounding of the other side and the other does not. The two crossings are two
// vertices whichever of them is found first, wherever the rings start; joined, the side through the point would be
// bent to the other's crossing and the two would overlap in nothing where 136 square tolerances are right.
TEST(BooleanChecks, TwoCrossingsBesideEachOtherAreOneVertexWhicheverIsFoundFirst)
{
    const double t = 1e-8;
    const Ring block = box(-60 * t, -50 * t, 0, 50 * t);
    const Vec2 corners[] = {{2.4223 * t, 0.6185 * t}, {-22.0512 * t, 5.7223 * t}, {-21.8005 * t, -5.5666 * t}};
    const double triangleArea = 137.499685745 * t * t;
    const double overlap = 136.138751515 * t * t;
    const double slack = 0.5 * t * t;
    for (int start = 0; start < 3; ++start) {
        Ring triangle;
        for (int k = 0; k < 3; ++k)
            triangle.push_back(Curve::line(corners[(start + k) % 3], corners[(start + k + 1) % 3]));
        for (int blockStart = 0; blockStart < 4; ++blockStart) {
            Ring turnedBlock = block;
            std::rotate(turnedBlock.begin(), turnedBlock.begin() + blockStart, turnedBlock.end());
            expectAreasAtEveryPlacement(triangle, turnedBlock, triangleArea, 6000 * t * t, overlap, slack,
                                        "starts " + std::to_string(start) + " and " + std::to_string(blockStart),
                                        "triangle");
        }
    }
}

// A disc of 1.1 tolerances with its joints at the top and the bottom and a box 20 tolerances wide turned by 0.3 rad,
// its corner 1.96 tolerances beside the bottom joint's line and 0.87 below the centre, leaning away from the disc: the
// box lies outside the circle, its upright side touching it within the tolerance 0.5 tolerances off it, and the line of
// its bottom passing 0.3 tolerances off it behind the corner. The side's foot cuts the arc and the side only, and the
// bottom keeps to its line: bent up to the foot, it would cut off the box's corner.
TEST(BooleanChecks, ABoxTurnedBesideASmallDiscKeepsItsBottomOffTheSidesFoot)
{
    const double t = 1e-8;
    const double r = 1.1 * t;
    const double turn = 0.3;
    const Ring round{Curve::arc({0, 0}, r, -0.5 * kPi, kPi), Curve::arc({0, 0}, r, 0.5 * kPi, kPi)};
    const Vec2 corner{1.96 * t, -0.87 * t};
    const Vec2 along{std::cos(turn), std::sin(turn)};
    const Vec2 up{-along.y, along.x};
    const double side = 20 * t;
    const Vec2 far = corner + along * side;
    const Vec2 top = corner + up * side;
    const Ring cutter{Curve::line(corner, far), Curve::line(far, far + up * side), Curve::line(far + up * side, top),
                      Curve::line(top, corner)};
    const double discArea = kPi * r * r;
    const double boxArea = side * side;
    const double slack = 2 * t * t;
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned})
        for (const bool roundFirst : {false, true}) {
            const Profile a{placement.apply(roundFirst ? round : cutter)};
            const Profile b{placement.apply(roundFirst ? cutter : round)};
            const std::string what =
                std::to_string(placement.angle) + (roundFirst ? " rad, round first" : " rad, box first");
            EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), discArea + boxArea, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), 0.0, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), roundFirst ? discArea : boxArea, slack)
                << what;
        }
}

// A disc 2.5 tolerances in radius and a box whose corner lies 1.75 tolerances beside its top and 0.6 above it: the
// box's bottom passes within the tolerance of the circle, and the line of its upright side, within the tolerance of a
// tangent, crosses the circle just below the corner. On so small a circle that touch of the side's end tells nothing of
// where the arc runs, and the bottom's contact beside the corner is a vertex of its own: the box and the disc only
// touch.
TEST(BooleanChecks, ABoxCornerJustAboveTheTopOfASmallDisc)
{
    const double t = 1e-8;
    const double r = 2.5 * t;
    const Ring round = disc({0, 0}, r);
    const Ring above = box(-1.75 * t, r + 0.6 * t, 18.25 * t, r + 20.6 * t);
    const double slack = t * t;
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned})
        for (const bool roundFirst : {false, true}) {
            const Profile a{placement.apply(roundFirst ? round : above)};
            const Profile b{placement.apply(roundFirst ? above : round)};
            const std::string what =
                std::to_string(placement.angle) + (roundFirst ? " rad, disc first" : " rad, box first");
            EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), 0.0, slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), area(a), slack) << what;
        }
}

// A disc twenty tolerances in radius, its joint at the bottom, and a triangle whose corner lies a third of a
// tolerance or more beside the disc's top and a tolerance inside its circle, its base level and its other side
// crossing the circle within the snap distance of the corner: the arc is cut at the corner and runs out to it along a
// stretch off its circle. A vertex that the arc's edge already ends at lies 0.37 or 0.43 tolerances beside that
// stretch, which is not on it: cut there, the arc would turn off its circle to it and back. Every operation succeeds,
// and the areas add up as far as a side bent by the tolerance can tell.
TEST(BooleanChecks, ATriangleCornerATolerancePastTheTopOfASmallDisc)
{
    const double t = 1e-8;
    const double r = 20 * t;
    const Ring round{Curve::arc({0, 0}, r, -0.5 * kPi, kPi), Curve::arc({0, 0}, r, 0.5 * kPi, kPi)};
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const double along : {0.35, 0.4}) {
        const Vec2 corner{along * t, r - t};
        const Ring triangle{Curve::line(corner, corner + Vec2{2 * r, 0}),
                            Curve::line(corner + Vec2{2 * r, 0}, corner + Vec2{2 * r, r}),
                            Curve::line(corner + Vec2{2 * r, r}, corner)};
        const double slack = (2 * kPi * r + 5 * r) * t;
        for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned})
            for (const bool roundFirst : {false, true}) {
                const Profile a{placement.apply(roundFirst ? round : triangle)};
                const Profile b{placement.apply(roundFirst ? triangle : round)};
                const std::string what = std::to_string(along) + " t along, " + std::to_string(placement.angle) +
                                         (roundFirst ? " rad, disc first" : " rad, triangle first");
                const double both = area(boolean(BooleanOperation::intersect, a, b));
                EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)) + both, area(a) + area(b), slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)) + both, area(a), slack) << what;
            }
    }
}

// A round end 1.5 tolerances in radius and a triangle whose corner lies inside it, half a tolerance above its bottom
// side and half a tolerance short of where that side meets the arc: the joint merges into the corner, and the
// triangle's base and long side pass within the tolerance of the arc's circle's tangents, so that each meets it at the
// foot of a tangency, within the snap distance of the corner and so the corner found again, though both cross the arc
// 1.6 and 2.2 tolerances from the corner; the arc runs out through both with no vertex, and the round end's face is
// traced clockwise. A union that would take that face in, and wind -1 inside the round end, fails instead: it succeeds
// only with the round end and the triangle inside it. The intersection and the difference, which leave that face out,
// succeed. The face is found alike where the triangle runs on 100 long and its ring starts at its far corner, so that
// the arrangement's first vertex lies far from the round end.
TEST(BooleanChecks, AUnionIsNeverGivenWithAFaceTracedInsideOut)
{
    const double t = 1e-8;
    const double r = 1.5 * t;
    const Ring roundEnd{Curve::line({-2 * r, -r}, {0, -r}), Curve::arc({0, 0}, r, -0.5 * kPi, kPi),
                        Curve::line({0, r}, {-2 * r, r}), Curve::line({-2 * r, r}, {-2 * r, -r})};
    const Vec2 corner{-0.5 * t, -t};
    // The triangle's base runs along x and its long side rises one in two; the far one starts at its far corner.
    const double farLength = 100.0;
    const Vec2 far = corner + Vec2{farLength, 0};
    const Vec2 farTop = corner + Vec2{farLength, 0.5 * farLength};
    const Ring triangles[] = {{Curve::line(corner, corner + Vec2{20 * t, 0}),
                               Curve::line(corner + Vec2{20 * t, 0}, corner + Vec2{20 * t, 10 * t}),
                               Curve::line(corner + Vec2{20 * t, 10 * t}, corner)},
                              {Curve::line(far, farTop), Curve::line(farTop, corner), Curve::line(corner, far)}};
    const Vec2 insideTheRoundEnd{-r, 0};
    const Vec2 insideTheTriangle{15 * t, 2 * t};
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const Ring& triangle : triangles)
        for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned})
            for (const bool roundFirst : {false, true}) {
                const Profile a{placement.apply(roundFirst ? roundEnd : triangle)};
                const Profile b{placement.apply(roundFirst ? triangle : roundEnd)};
                const std::string what = std::to_string(placement.angle) + (roundFirst ? " rad, round first" : " rad") +
                                         (&triangle == &triangles[0] ? "" : ", far triangle");
                Region united;
                if (booleanOf(BooleanOperation::unite, a, b, t, united) == Hosk::eOk) {
                    for (const Vec2 inside : {insideTheRoundEnd, insideTheTriangle})
                        EXPECT_EQ(RegionOracle::windingNumber(RegionOracle::curvesOf(united), placement.apply(inside)),
                                  1)
                            << what;
                }
                Region region;
                EXPECT_EQ(booleanOf(BooleanOperation::intersect, a, b, t, region), Hosk::eOk) << what;
                EXPECT_EQ(booleanOf(BooleanOperation::subtract, a, b, t, region), Hosk::eOk) << what;
            }
}

// A square 100 wide with a hole three tolerances wide, and a box over its corner: each face is measured about a vertex
// of its own, since about the arrangement's first vertex, 100 away, the rounding of the terms outweighs the hole's
// area, the hole's inside could be taken for the outside of its ring, and the union and the difference filled it in.
TEST(BooleanChecks, ASmallHoleFarFromTheFirstVertexStaysOpen)
{
    const double t = 1e-8;
    const double side = 100.0;
    const double width = 3 * t;
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (int k = 0; k < 7; ++k) {
        const Vec2 at{side * (0.1 + 0.13 * k), side * (0.85 - 0.11 * k)};
        const Vec2 across{width, 0};
        const Vec2 up{0, width};
        const Ring hole{Curve::line(at, at + up), Curve::line(at + up, at + across + up),
                        Curve::line(at + across + up, at + across), Curve::line(at + across, at)};
        for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned}) {
            const Profile square{placement.apply(box(0, 0, side, side)), placement.apply(hole)};
            const Profile corner{placement.apply(box(-side, -side, 0.01 * side, 0.01 * side))};
            const Vec2 inTheHole = placement.apply(at + (across + up) * 0.5);
            const Vec2 besideTheHole = placement.apply(at - across);
            for (const bool squareFirst : {true, false}) {
                const std::string what = std::to_string(k) + " at " + std::to_string(placement.angle) +
                                         (squareFirst ? " rad" : " rad, box first");
                Region united;
                ASSERT_EQ(booleanOf(BooleanOperation::unite, squareFirst ? square : corner,
                                    squareFirst ? corner : square, t, united),
                          Hosk::eOk)
                    << what;
                EXPECT_EQ(RegionOracle::windingNumber(RegionOracle::curvesOf(united), inTheHole), 0) << what;
                EXPECT_EQ(RegionOracle::windingNumber(RegionOracle::curvesOf(united), besideTheHole), 1) << what;
            }
            Region rest;
            ASSERT_EQ(booleanOf(BooleanOperation::subtract, square, corner, t, rest), Hosk::eOk) << k;
            EXPECT_EQ(RegionOracle::windingNumber(RegionOracle::curvesOf(rest), inTheHole), 0) << k;
            EXPECT_EQ(RegionOracle::windingNumber(RegionOracle::curvesOf(rest), besideTheHole), 1) << k;
        }
    }
}

// A disc, or a round end, six tolerances in radius and a box or a triangle whose corner lies just over a tolerance
// inside its circle, about two tolerances beside its top: both sides from the corner cross the circle within the snap
// distance of it. The corner is not on the circle, and neither crossing is the corner found again: each is a vertex of
// its own, where the arc is cut, so that the corner's sides do not run out through the arc with no vertex. The union
// covers the corner's tip, inside both, once, and the areas add up as far as sides bent by the tolerance can tell.
TEST(BooleanChecks, ACornerJustOverTheToleranceInsideASmallRound)
{
    const double t = 1e-8;
    const double r = 6 * t;
    const Ring rounds[] = {disc({0, 0}, r),
                           {Curve::line({-2 * r, -r}, {0, -r}), Curve::arc({0, 0}, r, -0.5 * kPi, kPi),
                            Curve::line({0, r}, {-2 * r, r}), Curve::line({-2 * r, r}, {-2 * r, -r})}};
    const double size = 10 * t;
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    // The corner's place from the top, in tolerances.
    for (const Vec2 from : {Vec2{2.0, -1.5}, Vec2{1.8, -1.35}, Vec2{2.3, -1.6}}) {
        const Vec2 corner = Vec2{0, r} + from * t;
        const Vec2 tip = corner + Vec2{0.5, 0.1} * t;
        const Ring cutters[] = {box(corner.x, corner.y, corner.x + 2 * size, corner.y + 2 * size),
                                {Curve::line(corner, corner + Vec2{2 * size, 0}),
                                 Curve::line(corner + Vec2{2 * size, 0}, corner + Vec2{2 * size, size}),
                                 Curve::line(corner + Vec2{2 * size, size}, corner)}};
        for (const Ring& round : rounds)
            for (const Ring& cutter : cutters) {
                // Every side of either may bend by up to the tolerance.
                const double slack = (2 * kPi * r + 6 * r + 8 * size) * t;
                for (const Placement& placement :
                     {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned})
                    for (const bool roundFirst : {false, true}) {
                        const Profile a{placement.apply(roundFirst ? round : cutter)};
                        const Profile b{placement.apply(roundFirst ? cutter : round)};
                        const std::string what =
                            std::to_string(from.x) + ", " + std::to_string(from.y) + " t, " +
                            std::to_string(round.size()) + " and " + std::to_string(cutter.size()) + " pieces, " +
                            std::to_string(placement.angle) + (roundFirst ? " rad, round first" : " rad, cutter first");
                        const Region united = boolean(BooleanOperation::unite, a, b);
                        const double both = area(boolean(BooleanOperation::intersect, a, b));
                        EXPECT_EQ(RegionOracle::windingNumber(RegionOracle::curvesOf(united), placement.apply(tip)), 1)
                            << what;
                        EXPECT_NEAR(area(united) + both, area(a) + area(b), slack) << what;
                        EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)) + both, area(a), slack) << what;
                    }
            }
    }
}

// The union and the difference of a round and another ring, each with their intersection, add up to the operands'
// areas within the slack, in either order, at each of the placements and turned as given. The radius, in tolerances,
// and the other ring's name tell the case.
void expectAreasAddUpWithARound(const Ring& round, const Ring& other, const std::string& otherName, double radius,
                                const Placement& turned, double slack)
{
    for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned})
        for (const bool roundFirst : {false, true}) {
            const Profile a{placement.apply(roundFirst ? round : other)};
            const Profile b{placement.apply(roundFirst ? other : round)};
            const std::string what = std::to_string(radius) + " t, " + std::to_string(placement.angle) +
                                     (roundFirst ? " rad, disc first" : " rad, " + otherName + " first");
            const double both = area(boolean(BooleanOperation::intersect, a, b));
            EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)) + both, area(a) + area(b), slack) << what;
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)) + both, area(a), slack) << what;
        }
}

// A disc of 1.4 to 1.8 tolerances in radius, its joints at either side, and a triangle whose base passes within the
// tolerance of both joints and whose long side, rising one in two from a corner beside the disc, is cut at the near
// joint and passes less than the tolerance inside the circle: the contact of the side with the circle lies within the
// tolerance of a tangent, and the side, entering the disc at the joint, leaves it more than the snap distance away,
// where it crosses the arc as a vertex of its own. So does a disc of the same radius whose joint lies on the first
// one's circle, which it crosses again 2.6 tolerances away. Every operation succeeds, in either order and at every
// placement, and the areas add up to within a few square tolerances.
TEST(BooleanChecks, ASideEnteringASmallDiscAtItsJointLeavesItAtACrossing)
{
    const double t = 1e-8;
    struct Row {
        double radius; // of the disc, in tolerances
        Vec2 corner;   // of the triangle, or the lowest point of the other disc, in tolerances
        bool triangle;
    };
    const Row rows[] = {{1.4, {-2.0, -0.1}, true},
                        {1.6, {-1.5, 0.1}, true},
                        {1.8, {-2.0, 0.3}, true},
                        {1.8, {-2.5, 0.8}, true},
                        {1.6, {-1.5, -0.4}, false}};
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const Row& row : rows) {
        const double r = row.radius * t;
        const Vec2 corner = row.corner * t;
        const Ring round = disc({0, 0}, r);
        const Ring other = row.triangle ? Ring{Curve::line(corner, corner + Vec2{20 * t, 0}),
                                               Curve::line(corner + Vec2{20 * t, 0}, corner + Vec2{20 * t, 10 * t}),
                                               Curve::line(corner + Vec2{20 * t, 10 * t}, corner)}
                                        : Ring{Curve::arc(corner + Vec2{0, r}, r, -0.5 * kPi, kPi),
                                               Curve::arc(corner + Vec2{0, r}, r, 0.5 * kPi, kPi)};
        // Where a side moves within the tolerance to run through a joint, the areas change by a few square tolerances.
        const double slack = 6 * t * t;
        expectAreasAddUpWithARound(round, other, "other", row.radius, turned, slack);
    }
}

// A disc of 1.2 tolerances with its joints at the top and the bottom, or a round end of that radius, and a triangle
// whose corner lies on the circle and whose base runs 0.4 tolerances inside the round's bottom: the base touches the
// circle within the tolerance of a tangent, which the corner, cutting the arc, stands for, and it crosses the circle
// again 1.8 tolerances from the corner, where it is cut, so that it does not leave the round across the arc with no
// vertex. So does a triangle's base 1.5 tolerances above the middle of a disc of 3 tolerances with its joints at either
// side, its corner on the circle, whose long side crosses the circle 2 tolerances from the base's crossing and is cut
// there, not at the base's crossing. Every operation succeeds, in either order and at every placement, and the areas
// add up to within a few square tolerances, as they do in place for a disc of 2 tolerances below.
TEST(BooleanChecks, ABaseRunningInsideASmallRoundFromACornerOnItCrossesItAgain)
{
    const double t = 1e-8;
    const double r = 1.2 * t;
    struct Row {
        double radius; // in tolerances
        Ring round;
        Vec2 corner; // of the triangle, in tolerances
    };
    const Row rows[] = {
        {1.2, {Curve::arc({0, 0}, r, -0.5 * kPi, kPi), Curve::arc({0, 0}, r, 0.5 * kPi, kPi)}, {-1.0, -0.8}},
        {1.2,
         {Curve::line({-2 * r, -r}, {0, -r}), Curve::arc({0, 0}, r, -0.5 * kPi, kPi), Curve::line({0, r}, {-2 * r, r}),
          Curve::line({-2 * r, r}, {-2 * r, -r})},
         {-1.0, -0.8}},
        {3.0, disc({0, 0}, 3 * t), {-1.5, 1.5}},
    };
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const Row& row : rows) {
        const Vec2 corner = row.corner * t;
        const Ring triangle{Curve::line(corner, corner + Vec2{20 * t, 0}),
                            Curve::line(corner + Vec2{20 * t, 0}, corner + Vec2{20 * t, 10 * t}),
                            Curve::line(corner + Vec2{20 * t, 10 * t}, corner)};
        expectAreasAddUpWithARound(row.round, triangle, "triangle", row.radius, turned, 8 * t * t);
    }
    // In place, a triangle whose base runs a tolerance below the middle of a disc of 2 tolerances with its joints at
    // the top and the bottom, its corner on the circle: the long side crosses the circle 1.9 tolerances from where the
    // base crosses it again, and it is cut at its own crossing.
    const Vec2 corner{-1.5 * t, -t};
    const Ring triangle{Curve::line(corner, corner + Vec2{20 * t, 0}),
                        Curve::line(corner + Vec2{20 * t, 0}, corner + Vec2{20 * t, 10 * t}),
                        Curve::line(corner + Vec2{20 * t, 10 * t}, corner)};
    const Ring round{Curve::arc({0, 0}, 2 * t, -0.5 * kPi, kPi), Curve::arc({0, 0}, 2 * t, 0.5 * kPi, kPi)};
    for (const bool roundFirst : {false, true}) {
        const Profile a{roundFirst ? round : triangle};
        const Profile b{roundFirst ? triangle : round};
        const double both = area(boolean(BooleanOperation::intersect, a, b));
        EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)) + both, area(a) + area(b), 8 * t * t) << roundFirst;
        EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)) + both, area(a), 8 * t * t) << roundFirst;
    }
}

// A disc of 1 to 2 tolerances with its joints at either side and a triangle whose base touches the disc's top, within
// the tolerance of a tangent, and whose long side, rising one in two from a corner 3 tolerances beside the top, passes
// 1.3 tolerances from it: the foot of the tangency cuts the base only, and the long side keeps to its line. Every
// operation succeeds, in either order and at every placement, and the areas add up.
TEST(BooleanChecks, ATriangleTouchingTheTopOfASmallDiscKeepsItsLongSide)
{
    const double t = 1e-8;
    struct Row {
        double radius; // in tolerances
        Vec2 corner;   // of the triangle, in tolerances
    };
    const Row rows[] = {{2.0, {-3.0, 2.0}}, {1.4, {-3.0, 1.9}}, {1.0, {-3.0, 2.0}}};
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const Row& row : rows) {
        const Vec2 corner = row.corner * t;
        const Ring triangle{Curve::line(corner, corner + Vec2{20 * t, 0}),
                            Curve::line(corner + Vec2{20 * t, 0}, corner + Vec2{20 * t, 10 * t}),
                            Curve::line(corner + Vec2{20 * t, 10 * t}, corner)};
        expectAreasAddUpWithARound(disc({0, 0}, row.radius * t), triangle, "triangle", row.radius, turned, 3 * t * t);
    }
}

// A disc of 1.6 or 2.5 tolerances with its joints at either side and a triangle 20 by 10 tolerances whose base runs
// half a tolerance inside the disc's top and whose long side, rising one in two from a corner 3 tolerances beside the
// top, passes within the tolerance outside the circle: the side touches the circle 1.4 to 1.6 tolerances from where the
// base does, and keeps to its line. The union keeps the whole triangle and the disc, and the differences lose no more
// than the base bent within the tolerance, in either order and at every placement.
TEST(BooleanChecks, ATriangleWhoseSidesBothTouchASmallDiscKeepsItsLongSide)
{
    const double t = 1e-8;
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const double radius : {1.6, 2.5}) {
        const double r = radius * t;
        const Vec2 corner{-3 * t, r - 0.5 * t};
        const Ring triangle{Curve::line(corner, corner + Vec2{20 * t, 0}),
                            Curve::line(corner + Vec2{20 * t, 0}, corner + Vec2{20 * t, 10 * t}),
                            Curve::line(corner + Vec2{20 * t, 10 * t}, corner)};
        const double cap = capBesideArea(r, corner.x, corner.y, false);
        const double triangleArea = 100 * t * t;
        const double discArea = kPi * r * r;
        for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned})
            for (const bool discFirst : {false, true}) {
                const Profile a{placement.apply(discFirst ? disc({0, 0}, r) : triangle)};
                const Profile b{placement.apply(discFirst ? triangle : disc({0, 0}, r))};
                const std::string what = std::to_string(radius) + " t, " + std::to_string(placement.angle) +
                                         (discFirst ? " rad, disc first" : " rad, triangle first");
                EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), triangleArea + discArea - cap, 2 * t * t)
                    << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)),
                            (discFirst ? discArea : triangleArea) - cap, 10 * t * t)
                    << what;
            }
    }
}

// A round end 1 tolerance in radius and a triangle whose corner lies on the round end's flat bottom, a tolerance from
// the arc's end, with the base running on along the bottom and the long side rising one in two through the arc's
// farthest point: the side leaves the corner, which the arc's end has joined, and crosses the arc again 2.2 tolerances
// away, a tolerance above the base. The base is not folded onto the side there: the union keeps the whole triangle and
// the round end beside it, and each difference keeps what the other operand does not cover, in either order, at every
// placement.
TEST(BooleanChecks, ASideCrossingASmallRoundAgainBesideTheBaseKeepsTheBase)
{
    const double t = 1e-8;
    const Ring roundEnd{Curve::line({-2 * t, -t}, {0, -t}), Curve::arc({0, 0}, t, -0.5 * kPi, kPi),
                        Curve::line({0, t}, {-2 * t, t}), Curve::line({-2 * t, t}, {-2 * t, -t})};
    const Vec2 corner{-t, -t};
    const Ring triangle{Curve::line(corner, corner + Vec2{20 * t, 0}),
                        Curve::line(corner + Vec2{20 * t, 0}, corner + Vec2{20 * t, 10 * t}),
                        Curve::line(corner + Vec2{20 * t, 10 * t}, corner)};
    const double slack = 3 * t * t;
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned})
        for (const bool roundFirst : {false, true}) {
            const Profile a{placement.apply(roundFirst ? roundEnd : triangle)};
            const Profile b{placement.apply(roundFirst ? triangle : roundEnd)};
            const std::string what = std::to_string(placement.angle) + (roundFirst ? " rad, round first" : " rad");
            EXPECT_GE(area(boolean(BooleanOperation::unite, a, b)), std::max(area(a), area(b)) - slack) << what;
            const double difference = area(boolean(BooleanOperation::subtract, a, b));
            EXPECT_GE(difference, area(a) - area(b) - slack) << what;
            EXPECT_LE(difference, area(a) + slack) << what;
        }
}

// A small round and a triangle 20 by 10 tolerances: a round end 1.2 tolerances in radius whose lower corner the
// triangle's corner joins, the base 0.6 tolerances below the round end's bottom and the long side rising one in two
// across the arc; a disc of 1.4 tolerances with its joints at the top and the bottom whose middle the base crosses 0.1
// tolerances below the centre; and a disc of 0.8 tolerances with its joints at either side whose top the base passes a
// tolerance above. A side touches the circle within the tolerance of a tangent beyond an arc's piece whose end lies 1.7
// to 1.9 tolerances off that side, and it is not bent out to that end: the union keeps the triangle whole, and the
// areas add up, as far as sides moved within the tolerance to the round's vertices can tell. Triangle first, the round
// end fails cleanly.
TEST(BooleanChecks, ATriangleTouchingASmallRoundKeepsItsSidesOffTheArcsFarEnds)
{
    const double t = 1e-8;
    struct Row {
        const char* name;
        Ring round;
        Vec2 corner; // of the triangle, in tolerances
        bool triangleFirstToo;
    };
    const double end = 1.2 * t;
    const double small = 1.4 * t;
    const Row rows[] = {
        {"round end",
         {Curve::line({-2 * end, -end}, {0, -end}), Curve::arc({0, 0}, end, -0.5 * kPi, kPi),
          Curve::line({0, end}, {-2 * end, end}), Curve::line({-2 * end, end}, {-2 * end, -end})},
         {-3.0, -1.8},
         false},
        {"disc of 1.4",
         {Curve::arc({0, 0}, small, -0.5 * kPi, kPi), Curve::arc({0, 0}, small, 0.5 * kPi, kPi)},
         {-2.0, -0.1},
         true},
        {"disc of 0.8", disc({0, 0}, 0.8 * t), {-2.5, 1.8}, true},
    };
    // The long side, 22 tolerances long, moved within the tolerance to a vertex of the round changes the areas by
    // up to a few square tolerances.
    const double slack = 8 * t * t;
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const Row& row : rows) {
        const Vec2 corner = row.corner * t;
        const Ring triangle{Curve::line(corner, corner + Vec2{20 * t, 0}),
                            Curve::line(corner + Vec2{20 * t, 0}, corner + Vec2{20 * t, 10 * t}),
                            Curve::line(corner + Vec2{20 * t, 10 * t}, corner)};
        for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned})
            for (const bool roundFirst : {true, false}) {
                if (!roundFirst && !row.triangleFirstToo)
                    continue;
                const Profile a{placement.apply(roundFirst ? row.round : triangle)};
                const Profile b{placement.apply(roundFirst ? triangle : row.round)};
                const std::string what = std::string(row.name) + ", " + std::to_string(placement.angle) +
                                         (roundFirst ? " rad, round first" : " rad, triangle first");
                const double united = area(boolean(BooleanOperation::unite, a, b));
                const double both = area(boolean(BooleanOperation::intersect, a, b));
                EXPECT_GE(united, std::max(area(a), area(b)) - slack) << what;
                EXPECT_NEAR(united + both, area(a) + area(b), slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)) + both, area(a), slack) << what;
            }
    }
}

// A round end 1.6 tolerances in radius and a box of 10 tolerances whose left side runs 2 tolerances beside the arc's
// top joint, crossing the round end's top there, and whose bottom crosses the arc: the side passes within the
// tolerance of the circle's far side, beyond the arc, so that the line touches the arc at that joint, but the joint
// lies 2 tolerances off the side, and the side's crossing with the top, as far from the joint, is a vertex of its own.
// The side is not bent onto the joint: cut there, with the bottom bent up to it too, the box and the round end would
// overlap in nothing at one placement. The areas are right wherever each ring starts, in either order.
TEST(BooleanChecks, ABoxBesideASmallRoundEndsJointKeepsItsSideOffTheJoint)
{
    const double t = 1e-8;
    const double r = 1.6 * t;
    const Ring roundEnd{Curve::line({-2 * r, -r}, {0, -r}), Curve::arc({0, 0}, r, -0.5 * kPi, kPi),
                        Curve::line({0, r}, {-2 * r, r}), Curve::line({-2 * r, r}, {-2 * r, -r})};
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const double bottom : {-0.4 * t, 0.1 * t}) {
        const Vec2 corner{-2 * t, bottom};
        const Ring cutter = box(corner.x, corner.y, corner.x + 10 * t, corner.y + 10 * t);
        const double overlap = -corner.x * (r - bottom) + capBesideArea(r, 0.0, bottom, false);
        const double roundArea = 4 * r * r + 0.5 * kPi * r * r;
        const double boxArea = 100 * t * t;
        for (std::size_t first = 0; first < roundEnd.size(); ++first) {
            Ring round = roundEnd;
            std::rotate(round.begin(), round.begin() + static_cast<std::ptrdiff_t>(first), round.end());
            for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned})
                for (const bool roundFirst : {true, false}) {
                    const Profile a{placement.apply(roundFirst ? round : cutter)};
                    const Profile b{placement.apply(roundFirst ? cutter : round)};
                    const std::string what = std::to_string(bottom / t) + " t, from piece " + std::to_string(first) +
                                             ", " + std::to_string(placement.angle) +
                                             (roundFirst ? " rad, round first" : " rad, box first");
                    const double slack = 2 * t * t;
                    EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), overlap, slack) << what;
                    EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), roundArea + boxArea - overlap, slack)
                        << what;
                    EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)),
                                (roundFirst ? roundArea : boxArea) - overlap, slack)
                        << what;
                }
        }
    }
}

// Two discs of 2.5 tolerances in radius touching each other, the first with its joints at either side and the second
// at the top and the bottom, or two discs of 3 tolerances 0.2 tolerances apart, the second's joint at its point nearest
// the first's top: each arc is cut at the other's joint beside where they touch, and the contacts of arcs ending at a
// joint are vertices of their own. Every operation succeeds, in either order and at every placement; the discs only
// touch, as far as arcs moved to each other's joints can tell.
TEST(BooleanChecks, SmallDiscsTouchingBesideTheirJoints)
{
    const double t = 1e-8;
    struct Row {
        double radius; // in tolerances
        Vec2 centre;   // of the second disc, in tolerances
        double joint;  // the angle of the second disc's first joint
    };
    const double d = 3.0 / std::sqrt(2.0);
    const Row rows[] = {{2.5, {3.0, 4.0}, -0.5 * kPi}, {3.0, {d - 1.0, d + 4.0}, -0.75 * kPi}};
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const Row& row : rows) {
        const double r = row.radius * t;
        const Vec2 centre = row.centre * t;
        const Ring first = disc({0, 0}, r);
        const Ring second{Curve::arc(centre, r, row.joint, kPi), Curve::arc(centre, r, row.joint + kPi, kPi)};
        const double slack = 3 * t * t;
        for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned})
            for (const bool firstFirst : {false, true}) {
                const Profile a{placement.apply(firstFirst ? first : second)};
                const Profile b{placement.apply(firstFirst ? second : first)};
                const std::string what = std::to_string(row.radius) + " t, " + std::to_string(placement.angle) +
                                         (firstFirst ? " rad" : " rad, second first");
                EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), 0.0, slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), area(a) + area(b), slack) << what;
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), area(a), slack) << what;
            }
    }
}

// A disc of 2.5 or 3 tolerances in radius, its joints at the top and the bottom, and a triangle whose corner lies 0.4
// tolerances or more inside its circle, with the base level and the long side rising one in two, passing the top joint
// within the tolerance: the base crosses the circle within the snap distance of the long side, but judged by the long
// side as cut at the joint, that crossing lies farther off it and does not cut it; the long side crosses the arc at the
// joint. Cut there too, the long side would run from the joint out to the crossing and back along the base, and the
// union would leave out the disc's cap above the base and the wedge of the triangle beside the long side, up to 30
// square tolerances, and the difference the wedge. The areas add up, as far as the long side moved to the joint, up to
// a tolerance off it at the top, can tell.
TEST(BooleanChecks, ASideCutAtAJointIsNotBentOutToACrossingBeyondIt)
{
    const double t = 1e-8;
    struct Row {
        double radius; // in tolerances
        Vec2 corner;   // in tolerances
    };
    const Row rows[] = {{2.5, {-2.0, 0.5}}, {3.0, {-1.5, 1.5}}};
    const Placement turned{2.9, {-3.1e5, 7.7e5}};
    for (const Row& row : rows) {
        const double r = row.radius * t;
        const Vec2 corner = row.corner * t;
        const Ring round{Curve::arc({0, 0}, r, -0.5 * kPi, kPi), Curve::arc({0, 0}, r, 0.5 * kPi, kPi)};
        const Ring triangle{Curve::line(corner, corner + Vec2{20 * t, 0}),
                            Curve::line(corner + Vec2{20 * t, 0}, corner + Vec2{20 * t, 10 * t}),
                            Curve::line(corner + Vec2{20 * t, 10 * t}, corner)};
        const double slack = 12 * t * t;
        expectAreasAddUpWithARound(round, triangle, "triangle", row.radius, turned, slack);
    }
}

// A box whose corner lies on a disc a hundred tolerances in radius and whose side cuts off a cap 56 tolerances
// long and 4 deep: the arc of the cap leaves its ends along its circle, not along the box's side, and the two
// are ordered by that, so that the cap is the intersection, is left out of the difference and the union is one
// ring.
TEST(BooleanChecks, ADiscWithAShortCapCutOffByABoxSide)
{
    const double t = 1e-8;
    const double r = 100 * t;
    const double halfAngle = 2 * std::sqrt(2 * t / r);
    const Vec2 corner{0, r};
    const Vec2 along{std::cos(halfAngle), -std::sin(halfAngle)};
    const Vec2 up{-along.y, along.x};
    const Ring round = disc({0, 0}, r);
    const Ring cutter{Curve::line(corner, corner + along * (4 * r)),
                      Curve::line(corner + along * (4 * r), corner + along * (4 * r) + up * (2 * r)),
                      Curve::line(corner + along * (4 * r) + up * (2 * r), corner + up * (2 * r)),
                      Curve::line(corner + up * (2 * r), corner)};
    const double cap = 0.5 * r * r * (2 * halfAngle - std::sin(2 * halfAngle));
    const double slack = 20 * t * t;
    for (const Placement& placement : kPlacements)
        for (const bool roundFirst : {true, false}) {
            const Profile a{placement.apply(roundFirst ? round : cutter)};
            const Profile b{placement.apply(roundFirst ? cutter : round)};
            const Region united = boolean(BooleanOperation::unite, a, b);
            EXPECT_EQ(united.rings.size(), 1u) << placement.angle;
            EXPECT_NEAR(area(united), area(a) + area(b) - cap, slack) << placement.angle;
            EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), cap, slack) << placement.angle;
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), area(a) - cap, slack) << placement.angle;
        }
}

// A disc millions of tolerances in radius and a box whose side cuts a cap a little over a tolerance deep and
// thousands long off it, the box's corner on the cap, at its top or a third of the way along. The box's upright side
// crosses the circle within the snap distance of the corner, so the arc is cut at the corner, which lies that depth
// inside its circle; at its other cut the box's side leaves the circle a thousandth of a radian off its tangent. The
// arc's piece over the cap and the box's side between them tie at both ends, and the middles of the two tell which
// side each lies on: the arc's curvature points the other way at the corner, where the arc runs out to its circle
// first. The cap belongs to both: the union is one ring, and so are the differences; so is the intersection where
// the cap is more than a tolerance deep for more than a fraction of a tolerance.
TEST(BooleanChecks, ACapJustOverTheToleranceDeepAlongALongSide)
{
    const double t = 1e-8;
    struct Case {
        double radius; // in tolerances
        double depth;  // of the side inside the circle, in tolerances
        double along;  // the corner's place along the cap, as a fraction of its half chord
    };
    const Case cases[] = {{4e6, 1.1, 0.0}, {4e6, 1.5, 0.0}, {4e6, 2.0, 0.3}, {2e6, 1.5, 0.0}, {2e6, 2.0, 0.0}};
    for (const Case& c : cases) {
        const double r = c.radius * t;
        const double halfChord = std::sqrt(2 * c.radius * c.depth) * t;
        const Vec2 corner{c.along * halfChord, r - c.depth * t};
        const double w = 0.02 * r;
        const Ring round = disc({0, 0}, r);
        const Ring cutter = box(corner.x, corner.y, corner.x + w, corner.y + w);
        for (const Placement& placement : kPlacements)
            for (const bool roundFirst : {true, false}) {
                const Profile a{placement.apply(roundFirst ? round : cutter)};
                const Profile b{placement.apply(roundFirst ? cutter : round)};
                const std::string what = std::to_string(c.radius) + " t, " + std::to_string(c.depth) + " t deep at " +
                                         std::to_string(c.along) + ", " + std::to_string(placement.angle) +
                                         (roundFirst ? " rad, disc first" : " rad, box first");
                EXPECT_EQ(boolean(BooleanOperation::unite, a, b).rings.size(), 1u) << what;
                if (c.depth >= 1.5) {
                    EXPECT_EQ(boolean(BooleanOperation::intersect, a, b).rings.size(), 1u) << what;
                }
                EXPECT_EQ(boolean(BooleanOperation::subtract, a, b).rings.size(), 1u) << what;
                EXPECT_EQ(boolean(BooleanOperation::subtract, b, a).rings.size(), 1u) << what;
            }
    }
}

// A small disc, or a round end, whose arc ends at its top, and a box, a triangle or a disc whose lowest corner lies a
// tolerance above that end. Turned and moved far off, rounding puts the corner just within the tolerance of the
// circle and just beyond it of the arc's end, so the arc is cut at the corner. Its piece on the far side of the
// corner, sixty tolerances long, bulges twenty tolerances off its chord, so it leaves the corner along the top of
// the circle, not along the chord straight down. The two rings only touch: the union is the sum of their areas,
// the intersection is empty and the difference is the first ring whole.
TEST(BooleanChecks, AShortArcBulgingOffItsChordLeavesAlongItsCircle)
{
    const double t = 1e-8;
    const double r = 20 * t;
    const Ring rounds[] = {{Curve::arc({0, 0}, r, -0.5 * kPi, kPi), Curve::arc({0, 0}, r, 0.5 * kPi, kPi)},
                           {Curve::line({-2 * r, -r}, {0, -r}), Curve::arc({0, 0}, r, -0.5 * kPi, kPi),
                            Curve::line({0, r}, {-2 * r, r}), Curve::line({-2 * r, r}, {-2 * r, -r})}};
    const Vec2 corner{0, r + t};
    const Vec2 centreAbove = corner + Vec2{0, 2 * r};
    const Ring others[] = {
        box(corner.x, corner.y, corner.x + 2 * r, corner.y + 2 * r),
        {Curve::line(corner, corner + Vec2{2 * r, 0}), Curve::line(corner + Vec2{2 * r, 0}, corner + Vec2{2 * r, r}),
         Curve::line(corner + Vec2{2 * r, r}, corner)},
        {Curve::arc(centreAbove, 2 * r, -0.5 * kPi, kPi), Curve::arc(centreAbove, 2 * r, 0.5 * kPi, kPi)}};
    // The sides bent onto the circle at the corner move by up to a tolerance.
    const double slack = 2 * r * t;
    for (const Ring& round : rounds)
        for (std::size_t k = 0; k < std::size(others); ++k)
            for (const Placement& placement : kPlacements)
                for (const bool roundFirst : {true, false}) {
                    const Profile a{placement.apply(roundFirst ? round : others[k])};
                    const Profile b{placement.apply(roundFirst ? others[k] : round)};
                    EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), area(a) + area(b), slack)
                        << k << ' ' << placement.angle << ' ' << roundFirst;
                    EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), 0.0, slack)
                        << k << ' ' << placement.angle << ' ' << roundFirst;
                    EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), area(a), slack)
                        << k << ' ' << placement.angle << ' ' << roundFirst;
                }
}

// A lens of two short arcs of circles a few hundred tolerances in radius, with a box's side along its chord: three
// edges run between the same two vertices, all leaving along the chord, and their order at each corner must be
// the order of their middles, arc below, side, arc above.
TEST(BooleanChecks, ALensOfTwoShortArcsAlongABoxSide)
{
    const double t = 1e-8;
    for (const auto& [r, h] : {std::pair{100 * t, 22 * t}, std::pair{100 * t, 28 * t}, std::pair{200 * t, 28 * t}}) {
        const double c = std::sqrt(r * r - h * h);
        const double half = std::asin(h / r);
        const Ring lens{arcThrough({0, -c}, r, 0.5 * kPi - half, 2 * half, {h, 0}, {-h, 0}),
                        arcThrough({0, c}, r, 1.5 * kPi - half, 2 * half, {-h, 0}, {h, 0})};
        const double cap = r * r * half - h * c;
        const double slack = 20 * t * t;
        for (const double width : {h, 5 * h})
            for (const bool reverse : {false, true})
                for (const Placement& placement : kPlacements)
                    for (const bool lensFirst : {true, false}) {
                        const Ring below = box(-width, -50 * t, width, 0);
                        const Ring round = reverse ? reversedRing(lens) : lens;
                        const Profile a{placement.apply(lensFirst ? round : below)};
                        const Profile b{placement.apply(lensFirst ? below : round)};
                        const Region united = boolean(BooleanOperation::unite, a, b);
                        EXPECT_EQ(united.rings.size(), 1u) << r / t << ' ' << h / t << ' ' << placement.angle;
                        EXPECT_NEAR(area(united), std::abs(area(a)) + std::abs(area(b)) - cap, slack);
                        EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), cap, slack);
                        EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), std::abs(area(a)) - cap, slack);
                    }
    }
}

// Edges alone between two vertices, all leaving both along one chord: a lens with a ring of no area along its
// chord, and a lens with a flatter lens inside it that shares its tips. Each vertex has nothing but these edges, so
// the last and the first of them at it lie a whole turn apart.
TEST(BooleanChecks, EdgesAloneBetweenTwoVerticesAlongOneChord)
{
    const double t = 1e-8;
    auto lensOf = [](double r, double h) {
        const double c = std::sqrt(r * r - h * h);
        const double half = std::asin(h / r);
        return Ring{arcThrough({0, -c}, r, 0.5 * kPi - half, 2 * half, {h, 0}, {-h, 0}),
                    arcThrough({0, c}, r, 1.5 * kPi - half, 2 * half, {-h, 0}, {h, 0})};
    };
    const double h = 28 * t;
    const Ring outer = lensOf(100 * t, h);
    const Ring along{Curve::line({-h, 0}, {h, 0}), Curve::line({h, 0}, {-h, 0})};
    const Ring inner = lensOf(300 * t, h);
    const double slack = 20 * t * t;
    for (const Ring* other : {&along, &inner})
        for (const Placement& placement : kPlacements)
            for (const bool outerFirst : {true, false}) {
                const Profile a{placement.apply(outerFirst ? outer : *other)};
                const Profile b{placement.apply(outerFirst ? *other : outer)};
                const double big = area(Profile{outer});
                const double small = area(Profile{*other});
                EXPECT_NEAR(area(boolean(BooleanOperation::unite, a, b)), big, slack) << placement.angle;
                EXPECT_NEAR(area(boolean(BooleanOperation::intersect, a, b)), small, slack) << placement.angle;
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), outerFirst ? big - small : 0.0, slack)
                    << placement.angle;
            }
}

// A box's corner a tolerance below the tangent point of a round end a few tolerances in radius, just too far from it
// to merge: the box's side from there runs a tolerance inside the circle, which takes it for a tangency at the
// corner, level with the end of the arc. The arc is cut at that corner, so that it meets the box's side at a vertex.
TEST(BooleanChecks, ATangencyLevelWithTheEndOfAnArcCrossesWhereTheyPart)
{
    const double t = 1e-8;
    for (const double r : {6 * t, 20 * t}) {
        const Ring roundEnd{Curve::line({-2 * r, -r}, {0, -r}), Curve::arc({0, 0}, r, -0.5 * kPi, kPi),
                            Curve::line({0, r}, {-2 * r, r}), Curve::line({-2 * r, r}, {-2 * r, -r})};
        for (const double along : {0.0, -0.5 * t})
            for (const Placement& placement : kPlacements)
                for (const bool roundFirst : {false, true}) {
                    const Ring above = box(along, r - t, along + 2 * r, 3 * r);
                    const Profile a{placement.apply(roundFirst ? roundEnd : above)};
                    const Profile b{placement.apply(roundFirst ? above : roundEnd)};
                    // The sides bent onto the corner and the tangent point give up slivers a tolerance wide.
                    const double slack = 4 * r * t;
                    const double united = area(boolean(BooleanOperation::unite, a, b));
                    const double common = area(boolean(BooleanOperation::intersect, a, b));
                    EXPECT_NEAR(united + common, area(a) + area(b), slack) << r << " " << placement.angle;
                    EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), area(a) - common, slack)
                        << r << " " << placement.angle;
                }
    }
}

// A box's corner a tolerance inside a round end and half a tolerance beyond its tangent point, too far from the arc's
// end there to merge with it: the arc is cut at the corner, and its last piece must not be cut again at the arc's end
// through the stretch to the corner and at the corner through a crossing with the box's side, one piece more every
// round, so that the cutting settles far from the origin too.
TEST(BooleanChecks, AnArcIsNotCutAgainWhereItAlreadyPasses)
{
    const double t = 1e-8;
    const Ring roundEnd{Curve::line({-2, -1}, {0, -1}), Curve::arc({0, 0}, 1, -0.5 * kPi, kPi),
                        Curve::line({0, 1}, {-2, 1}), Curve::line({-2, 1}, {-2, -1})};
    const Ring above = box(0.5 * t, 1 - t, 1 + 0.5 * t, 2);
    for (const Placement& placement : kPlacements)
        for (const bool roundFirst : {false, true}) {
            const Profile a{placement.apply(roundFirst ? roundEnd : above)};
            const Profile b{placement.apply(roundFirst ? above : roundEnd)};
            const double united = area(boolean(BooleanOperation::unite, a, b));
            const double common = area(boolean(BooleanOperation::intersect, a, b));
            EXPECT_NEAR(united + common, area(a) + area(b), 1e-8) << placement.angle;
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), area(a) - common, 1e-8) << placement.angle;
        }
}

// A side leaving a point of a large circle as a chord a ten-thousandth of a radian off the tangent stays within the
// tolerance of the circle until it crosses it 0.02 on, ten thousand tolerances away, and lies outside it beyond. That
// crossing is no vertex found again: dropped, it would leave the disc and the triangle as two rings crossing each
// other.
TEST(BooleanChecks, AFarShallowCrossingFromAVertexOnACircleIsKept)
{
    const double turn = 2e-4;
    const Vec2 onCircle{100.0, 0.0};
    const Vec2 crossing{100.0 * std::cos(turn), 100.0 * std::sin(turn)};
    const Vec2 beyond = onCircle + (crossing - onCircle) * 5.0;
    const Profile discOnly{disc({0, 0}, 100.0)};
    const Profile triangle{
        Ring{Curve::line(onCircle, {101.0, 0.05}), Curve::line({101.0, 0.05}, beyond), Curve::line(beyond, onCircle)}};
    // The overlap between the chord and the circle is far below the tolerance in area.
    const double triangleArea = 0.5 * cross(Vec2{101.0, 0.05} - onCircle, beyond - onCircle);
    // The circle outside the triangle, and the triangle's sides outside the circle.
    const double exactPerimeter = 200.0 * kPi - 100.0 * turn + distance(onCircle, {101.0, 0.05}) +
                                  distance({101.0, 0.05}, beyond) + distance(crossing, beyond);
    for (const Placement& placement : kPlacements) {
        const Region united =
            boolean(BooleanOperation::unite, placement.apply(discOnly), placement.apply(triangle), 1e-6);
        EXPECT_EQ(united.rings.size(), 1u) << placement.angle;
        EXPECT_NEAR(area(united), 10000.0 * kPi + triangleArea, 1e-7) << placement.angle;
        // The crossing may be taken anywhere along the stretch that lies within the tolerance of the circle.
        EXPECT_NEAR(perimeter(united), exactPerimeter, 0.04) << placement.angle;
    }
}

// A side leaving the joint of a small disc far from the origin as a chord, a thousandth of a radian or two off the
// tangent, crosses the circle again a thousand tolerances on, where it has parted from the circle by less than the
// rounding of its coordinates. That crossing is no vertex found again either: dropped, it would make every Boolean
// fail, or leave the union as the disc and the triangle crossing each other.
TEST(BooleanChecks, AFarCrossingFromAJointOfASmallDiscIsKept)
{
    const double radius = 0.004;
    const Profile discOnly{disc({0, 0}, radius)};
    for (const double turn : {2.4e-3, 1.2e-3}) {
        const Vec2 onCircle{radius, 0.0};
        const Vec2 crossing{radius * std::cos(turn), radius * std::sin(turn)};
        const Vec2 beyond = onCircle + (crossing - onCircle) * 50.0;
        const Vec2 corner = onCircle + Vec2{3e-4, 2e-4};
        const Profile triangle{
            Ring{Curve::line(onCircle, corner), Curve::line(corner, beyond), Curve::line(beyond, onCircle)}};
        // The lens between the chord and the circle is far below the tolerance in area.
        const double discArea = kPi * radius * radius;
        const double triangleArea = 0.5 * cross(corner - onCircle, beyond - onCircle);
        for (const Placement& placement : kPlacements) {
            const Profile a = placement.apply(discOnly);
            const Profile b = placement.apply(triangle);
            const Region united = boolean(BooleanOperation::unite, a, b);
            EXPECT_EQ(united.rings.size(), 1u) << turn << " " << placement.angle;
            EXPECT_NEAR(area(united), discArea + triangleArea, 1e-12) << turn << " " << placement.angle;
            EXPECT_NEAR(area(boolean(BooleanOperation::subtract, b, a)), triangleArea, 1e-12)
                << turn << " " << placement.angle;
            EXPECT_TRUE(boolean(BooleanOperation::intersect, a, b).isEmpty()) << turn << " " << placement.angle;
        }
    }
}

// Two small discs, a few tolerances in radius, that overlap by less than the tolerance: the first disc's joint
// lies on the second's circle, and the circles cross there and again about two tolerances on, at a wide angle. The
// second crossing is a vertex of its own, not the joint found again: else the first disc's half that leaves the joint
// along its circle, inside the second disc, comes back over the second circle with no vertex there. Every Boolean
// succeeds and the union is one ring; the areas are those of the discs but for the lens between the circles and
// what bending the circles a tolerance at the crossings moves.
TEST(BooleanChecks, SmallDiscsCrossingTwiceBesideAJoint)
{
    const double t = 1e-8;
    struct Row {
        double radius;
        Vec2 lowest; // the second disc's lowest point, in tolerances
    };
    for (const Row& row : {Row{3.0, {-3.0, 1.5}}, Row{3.0, {2.5, 2.0}}, Row{2.5, {1.0, 1.5}}, Row{2.5, {2.0, 1.0}}}) {
        const double r1 = row.radius * t;
        const double r2 = 1.3 * r1;
        const Vec2 second = row.lowest * t + Vec2{0, r2};
        const Ring first{Curve::arc({0, 0}, r1, 0.7, kPi), Curve::arc({0, 0}, r1, 0.7 + kPi, kPi)};
        const Ring other{Curve::arc(second, r2, -0.5 * kPi, kPi), Curve::arc(second, r2, 0.5 * kPi, kPi)};
        // The lens where the two discs overlap.
        const double d = norm(second);
        const double a1 = std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1));
        const double a2 = std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2));
        const double lens = r1 * r1 * (a1 - 0.5 * std::sin(2 * a1)) + r2 * r2 * (a2 - 0.5 * std::sin(2 * a2));
        const double slack = lens + 3 * t * t;
        for (const Placement& placement : kPlacements)
            for (const bool firstFirst : {true, false}) {
                const Profile a{placement.apply(firstFirst ? first : other)};
                const Profile b{placement.apply(firstFirst ? other : first)};
                const Region united = boolean(BooleanOperation::unite, a, b);
                EXPECT_EQ(united.rings.size(), 1u) << row.radius << ' ' << placement.angle << ' ' << firstFirst;
                EXPECT_NEAR(area(united), area(a) + area(b), slack)
                    << row.radius << ' ' << placement.angle << ' ' << firstFirst;
                EXPECT_LE(area(boolean(BooleanOperation::intersect, a, b)), slack)
                    << row.radius << ' ' << placement.angle << ' ' << firstFirst;
                EXPECT_NEAR(area(boolean(BooleanOperation::subtract, a, b)), area(a), slack)
                    << row.radius << ' ' << placement.angle << ' ' << firstFirst;
            }
    }
}

// Slivers a little wider than the tolerance are features of their own, near the origin and far from it, however
// long: a wedge between two sides that part by 1.2 tolerances, a strip between two boxes, and the cap a box's
// side cuts off a disc. Their area is tiny beside their perimeter, yet far above what rounding their coordinates
// could make of nothing, and each comes out of the intersection as its one ring.
TEST(BooleanChecks, SliversJustWiderThanTheToleranceSurviveFarAway)
{
    for (const double offset : {0.0, 1e6, 1e8})
        for (const double length : {1.0, 1e4}) {
            const Placement placement{0.6, {offset, -0.7 * offset}};
            const double width = 1.2 * floorTolerance(1e-8, 1.3 * offset + 2.0 * length);
            const Ring wedge{Curve::line({0, -width}, {length, 0}), Curve::line({length, 0}, {length, length}),
                             Curve::line({length, length}, {0, length}), Curve::line({0, length}, {0, -width})};
            const double radius = length;
            const double halfChord = std::sqrt(width * (2.0 * radius - width));
            const struct {
                const char* what;
                Ring a;
                Ring b;
                double area;
            } slivers[] = {
                {"wedge", box(0, -length, length, 0), wedge, 0.5 * width * length},
                {"strip", box(0, 0, length, width), box(-1, -1, length + 1, width + 1), width * length},
                // A cap this flat is a parabola's to well within the margin.
                {"cap", disc({0, 0}, radius), box(-2 * radius, radius - width, 2 * radius, 2 * radius),
                 4.0 / 3.0 * width * halfChord},
            };
            for (const auto& sliver : slivers) {
                const Region result = boolean(BooleanOperation::intersect, Profile{placement.apply(sliver.a)},
                                              Profile{placement.apply(sliver.b)});
                EXPECT_EQ(result.rings.size(), 1u) << sliver.what << " " << offset << " " << length;
                EXPECT_NEAR(area(result), sliver.area, 0.02 * sliver.area)
                    << sliver.what << " " << offset << " " << length;
            }
        }
}

// A spike of lines crossed by two lines whose own crossing lies just over two tolerances from the spike: the spike's
// two pieces lie within rounding of each other and must be cut at that crossing alike, so that they end at the same
// vertices, cancel, and leave no ring of no area in the union at any placement.
TEST(BooleanChecks, BothPiecesOfASpikeAreCutAlike)
{
    const double scale = 1000.0;
    auto scaled = [&](Ring ring) {
        for (Curve& curve : ring) {
            curve.start = curve.start * scale;
            curve.end = curve.end * scale;
        }
        return ring;
    };
    const Profile a{
        scaled({Curve::line({3.9999999999981837, 3.0000000000022786}, {3.9999999999990448, 1.0000000000026057}),
                Curve::line({3.9999999999990448, 1.0000000000026057}, {3.999999999997939, 6.0000000000022817}),
                Curve::line({3.999999999997939, 6.0000000000022817}, {3.0000000000010876, 4.0000000000027383}),
                Curve::line({3.0000000000010876, 4.0000000000027383}, {0.99999999999777966, 5.0000000000002593}),
                Curve::line({0.99999999999777966, 5.0000000000002593}, {3.9999999999981837, 3.0000000000022786})})};
    const Profile b{
        scaled({Curve::line({6.0000000000010347, 6.0000000000017684}, {2.999999999998153, 4.9999999999999361}),
                Curve::line({2.999999999998153, 4.9999999999999361}, {5.9999999999987157, 3.0000000000026419}),
                Curve::line({5.9999999999987157, 3.0000000000026419}, {1.9980133930962438e-12, 2.0000000000013647}),
                Curve::line({1.9980133930962438e-12, 2.0000000000013647}, {6.0000000000010347, 6.0000000000017684})}),
        scaled({Curve::line({4.9999999999992593, 1.9999999999989604}, {2.0000000000026663, 1.9999999999981786}),
                Curve::line({2.0000000000026663, 1.9999999999981786}, {4.9999999999973932, 2.9999999999991953}),
                Curve::line({4.9999999999973932, 2.9999999999991953}, {-2.7620333685284429e-13, 2.99999999999975}),
                Curve::line({-2.7620333685284429e-13, 2.99999999999975}, {4.9999999999992593, 1.9999999999989604})})};
    const Placement turned{1.1732452048571764, {79457.062530296782, 55339.591152100656}};
    for (const Placement& placement : {kPlacements[0], kPlacements[1], kPlacements[2], kPlacements[3], turned}) {
        const Region united = boolean(BooleanOperation::unite, placement.apply(a), placement.apply(b));
        EXPECT_NEAR(perimeter(united), 40720.1435, 1e-3) << placement.angle;
        const Region difference = boolean(BooleanOperation::subtract, placement.apply(a), placement.apply(b));
        EXPECT_NEAR(perimeter(difference), perimeter(boolean(BooleanOperation::subtract, a, b)), 1e-6)
            << placement.angle;
    }
}

TEST(BooleanChecks, BadInputGivesAStatus)
{
    Ring open = box(0, 0, 1, 1);
    open.pop_back();
    Ring notFinite = box(0, 0, 1, 1);
    notFinite[1].end.x = std::nan("");
    notFinite[2].start.x = std::nan("");
    Ring infinite = box(0, 0, 1, 1);
    infinite[0].end.y = HUGE_VAL;
    const struct {
        Profile receiver;
        Profile other;
        Hosk::ErrorStatus status;
    } cases[] = {{{open}, {box(0, 0, 2, 2)}, Hosk::eInvalidInput},
                 {{box(0, 0, 2, 2)}, {notFinite}, Hosk::eInvalidInput},
                 {{infinite}, {}, Hosk::eInvalidInput},
                 {{}, {}, Hosk::eOk},
                 {{Ring{}}, {box(0, 0, 1, 1)}, Hosk::eOk}};
    for (const auto& c : cases)
        for (const BooleanOperation operation :
             {BooleanOperation::unite, BooleanOperation::subtract, BooleanOperation::intersect}) {
            Region result;
            result.rings.resize(1);
            EXPECT_EQ(booleanOf(operation, c.receiver, c.other, 1e-8, result), c.status);
            if (c.status != Hosk::eOk) {
                EXPECT_TRUE(result.isEmpty());
            }
        }
    Region result;
    EXPECT_EQ(splitByLine({box(0, 0, 1, 1)}, {0, 0}, {0, 0}, 1e-8, result), Hosk::eInvalidInput);
}

// A counter-clockwise disc of radius 1000 inside a clockwise one of radius 2000, touching it inside at their
// lower joints, the inner disc's joint 0.6 tolerances outside the outer circle, so that the outer disc's two
// halves leave the joint they merge to on carriers that miss it by 0.6 tolerances on either side. Its region is
// the ring between the circles.
Profile discInsideADiscAtTheirJoints(const Placement& placement)
{
    const double miss = 0.6e-8;
    const Vec2 innerLow{0.0, -miss};
    const Vec2 innerHigh{0.0, 2000.0 - miss};
    const Vec2 outerLow{0.0, 0.0};
    const Vec2 outerHigh{0.0, 4000.0};
    const Ring inner{arcThrough({0.0, 1000.0 - miss}, 1000, -0.5 * kPi, kPi, innerLow, innerHigh),
                     arcThrough({0.0, 1000.0 - miss}, 1000, 0.5 * kPi, kPi, innerHigh, innerLow)};
    const Ring outer{arcThrough({0.0, 2000.0}, 2000, 0.5 * kPi, -kPi, outerHigh, outerLow),
                     arcThrough({0.0, 2000.0}, 2000, 1.5 * kPi, -kPi, outerLow, outerHigh)};
    return placement.apply(Profile{inner, outer});
}

// A box whose corner lies two tolerances to the left of a wall's corner where its top side meets its round end,
// level with a point between the side's end and the end's arc, which starts 0.9 tolerances above it. The round
// end, of radius 3, bulges into the wall 3 wide and touches its far side at a joint. The wall is turned by a
// small angle, so that its top side and the arc both leave that corner rising to the right, and the ray to the
// right of the box's corner passes between the side's end and the arc's start.
Profile boxBesideTheCornerOfARoundEnd(double turn, Vec2 corner)
{
    const double tolerance = 1e-8;
    const Vec2 ex{std::cos(turn), std::sin(turn)};
    const Vec2 ey{-ex.y, ex.x};
    const Vec2 sideEnd = corner + Vec2{0.0, -0.9 * tolerance};
    const Vec2 low = corner - ey * 6.0;
    const Ring wall{
        Curve::line(low + ex * 3.0, corner + ex * 3.0 - ey * 3.0),
        Curve::line(corner + ex * 3.0 - ey * 3.0, corner + ex * 3.0), Curve::line(corner + ex * 3.0, sideEnd),
        arcThrough(corner - ey * 3.0, 3.0, 0.5 * kPi + turn, -kPi, corner, low), Curve::line(low, low + ex * 3.0)};
    const Vec2 p = corner + Vec2{-2.15 * tolerance, -0.8 * tolerance};
    const Ring beside{Curve::line(p - ey, p), Curve::line(p, p + ey), Curve::line(p + ey, p + ey - ex * 4.0),
                      Curve::line(p + ey - ex * 4.0, p - ey - ex * 4.0), Curve::line(p - ey - ex * 4.0, p - ey)};
    return {beside, wall};
}

// A strip 1257 × 12.5 below y = 0, probed at its corner (−1743, 0), and a quadrilateral 343 to its right whose bottom
// lies on y = 0 and whose box holds that corner: its right side starts 1e-12 above and beside the corner where its
// bottom ends. The ray from the strip's corner runs along that bottom, through the gap, and must not count a crossing
// there, so that the strip lies outside the quadrilateral and stays in the union.
const Ring kStripBelowTheLine{Curve::line({-1743, 0}, {-3000, 0}), Curve::line({-3000, 0}, {-3000, -12.5}),
                              Curve::line({-3000, -12.5}, {-1743, -12.5}), Curve::line({-1743, -12.5}, {-1743, 0})};
const Ring kQuadrilateralOnTheLine =
    ringMissingItsCorners({{-1400, 0}, {-1000, 0}, {-1000, 93}, {-1800, 93}}, {0, 1e-12, 0, 0});

// The strip in two halves that share an edge, so that it is arranged and the winding numbers of its faces are
// taken at one of its corners, with the quadrilateral above it and its mirror image below it, each alone.
Profile stripInHalvesBetweenQuadrilaterals()
{
    const Ring below =
        ringMissingItsCorners({{-1400, -12.5}, {-1800, -105.5}, {-1000, -105.5}, {-1000, -12.5}}, {0, 0, 0, 1e-12});
    return {box(-3000, -12.5, -2400, 0), box(-2400, -12.5, -1743, 0), kQuadrilateralOnTheLine, below};
}

// Inputs that need care, each with what it must give.
TEST(BooleanChecks, InputsThatOnceFailed)
{
    // Two walls and a disc, for two of the cases below.
    const Profile wallsBesideDisc{
        Ring{Curve::line({-603471.45362207014, -538140.05753538839}, {-603893.51733228168, -538656.10663063056}),
             Curve::line({-603893.51733228168, -538656.10663063056}, {-603893.51733240823, -538656.10663078539}),
             Curve::line({-603893.51733240823, -538656.10663078539}, {-604315.58104274957, -539172.15572617983}),
             Curve::line({-604315.58104274957, -539172.15572617983}, {-604737.64475308929, -539688.20482157543}),
             arcThrough({-608220.97614701011, -536839.27477678226}, 4500, 5.5976395455038599, -kPi,
                        {-604737.64475308929, -539688.20482157543}, {-611704.30754093104, -533990.34473198908}),
             Curve::line({-611704.30754093104, -533990.34473198908}, {-611451.06931471173, -533680.71527476434}),
             Curve::line({-611451.06931471173, -533680.71527476434}, {-611197.83108852489, -533371.08581751306}),
             Curve::line({-611197.83108852489, -533371.08581751306}, {-610944.59286233853, -533061.45636030007}),
             Curve::line({-610944.59286233853, -533061.45636030007}, {-610944.59286231955, -533061.4563602769}),
             Curve::line({-610944.59286231955, -533061.4563602769}, {-610691.35463610012, -532751.82690305216}),
             Curve::line({-610691.35463610012, -532751.82690305216}, {-610438.11640991177, -532442.19744580204}),
             Curve::line({-610438.11640991177, -532442.19744580204}, {-608115.89548064396, -534341.48414234631}),
             Curve::line({-608115.89548064396, -534341.48414234631}, {-605793.67455136334, -536240.77083887509}),
             Curve::line({-605793.67455136334, -536240.77083887509}, {-603471.45362207014, -538140.05753538839})},
        Ring{Curve::line({-607341.82183753769, -534974.57970784046}, {-607806.26602340653, -534594.72236855014}),
             Curve::line({-607806.26602340653, -534594.72236855014}, {-608270.71020924998, -534214.86502922897}),
             Curve::line({-608270.71020924998, -534214.86502922897}, {-608735.15439510602, -533835.00768992316}),
             Curve::line({-608735.15439510602, -533835.00768992316}, {-609199.59858096216, -533455.15035061736}),
             Curve::line({-609199.59858096216, -533455.15035061736}, {-609664.04276681831, -533075.29301131167}),
             Curve::line({-609664.04276681831, -533075.29301131167}, {-610297.13833236659, -533849.36665437347}),
             Curve::line({-610297.13833236659, -533849.36665437347}, {-610930.23389787623, -534623.44029746705}),
             Curve::line({-610930.23389787623, -534623.44029746705}, {-611563.32946334709, -535397.51394059218}),
             Curve::line({-611563.32946334709, -535397.51394059218}, {-611563.32946347375, -535397.51394074701}),
             Curve::line({-611563.32946347375, -535397.51394074701}, {-612196.42502884124, -536171.58758369845}),
             Curve::line({-612196.42502884124, -536171.58758369845}, {-612829.52059436624, -536945.66122677922}),
             arcThrough({-611668.41012972605, -537895.30457504361}, 1500, 2.4560468919140663, -kPi,
                        {-612829.52059436624, -536945.66122677922}, {-610507.29966508574, -538844.94792330801}),
             Curve::line({-610507.29966508574, -538844.94792330801}, {-609874.20409957611, -538070.87428021454}),
             Curve::line({-609874.20409957611, -538070.87428021454}, {-609241.10853406647, -537296.80063712096}),
             Curve::line({-609241.10853406647, -537296.80063712096}, {-608608.01296855765, -536522.7269940268}),
             Curve::line({-608608.01296855765, -536522.7269940268}, {-607974.91740300856, -535748.65335096559}),
             Curve::line({-607974.91740300856, -535748.65335096559}, {-607341.82183753769, -534974.57970784046})}};
    const Profile discAtCorner{
        Ring{arcThrough({-606075.63070651854, -533426.43242165342}, 2000, 2.4560468919140663, kPi,
                        {-607623.77799270558, -532160.24129063415}, {-604527.4834203315, -534692.62355267256}),
             arcThrough({-606075.63070651854, -533426.43242165342}, 2000, 5.5976395455038599, kPi,
                        {-604527.4834203315, -534692.62355267256}, {-607623.77799270558, -532160.24129063415})}};
    const Placement turned{5.4125000000000005, {6833.5, -3594.5}};
    const struct {
        const char* what;
        BooleanOperation operation;
        Profile receiver;
        Profile other;
        std::size_t rings;
        double area;
    } cases[] = {
        // The region of clockwise rings comes out counter-clockwise, of positive area.
        {"clockwise ring alone", BooleanOperation::subtract, {reversedRing(box(0, 0, 2, 2))}, {}, 1, 4.0},
        {"clockwise rings minus a box",
         BooleanOperation::subtract,
         {reversedRing(box(0, 0, 4, 2)), reversedRing(box(2, 0, 6, 2))},
         {box(5, 0, 6, 2)},
         1,
         10.0},
        // The union of operands with clockwise rings only stays clockwise, even where they share an edge.
        {"clockwise union",
         BooleanOperation::unite,
         {reversedRing(box(0, 0, 1, 1))},
         {reversedRing(box(1, 0, 2, 1))},
         1,
         -2.0},
        // Rings touching at a corner stay separate.
        {"corner contact", BooleanOperation::unite, {box(0, 0, 1, 1)}, {box(1, 1, 2, 2)}, 2, 2.0},
        // A line tangent to a disc whose foot lies just over the tolerance from the arcs' common end: the tangency
        // joins the vertex, so that no tiny piece between them makes every edge there tie and be ordered by curvature,
        // and the disc is a hole touching the outer ring at a point.
        {"tangency beside a vertex",
         BooleanOperation::subtract,
         {Ring{Curve::line({-5, -1.65e-8}, {25, 1.65e-8}), Curve::line({25, 1.65e-8}, {25, 30}),
               Curve::line({25, 30}, {-5, 30}), Curve::line({-5, 30}, {-5, -1.65e-8})}},
         {Ring{Curve::arc({10, 10}, 10, -kPi / 2, kPi), Curve::arc({10, 10}, 10, kPi / 2, kPi)}},
         2,
         900.0 - 100 * kPi},
        // Two rings of one operand that share an edge running the same way, beside a disc tangent at the edge's end:
        // the tangency, found a little over the tolerance from the corner, joins the corner, and no sliver is left
        // along the shared edge.
        {"shared edge beside a tangency",
         BooleanOperation::unite,
         {disc({4, 2}, 2)},
         {reversedRing(box(3, 3, 4, 6)), Ring{Curve::line({4, 4 + 1.2e-8}, {5, 4}), Curve::line({5, 4}, {5, 5}),
                                              Curve::line({5, 5}, {4, 5}), Curve::line({4, 5}, {4, 4 + 1.2e-8})}},
         1,
         4 * kPi + 4 - (std::sqrt(3.0) / 2 + kPi / 3 - 1)},
        // A wall's round end starts 1.9 tolerances off another wall's side and crosses it at a grazing angle a little
        // further on. Line and arc leave the crossing with tangents too close to tell apart, and must not be ordered by
        // curvature alone, which puts the arc on the same side of the line before and after the crossing, so that the
        // faces fit together and the union succeeds.
        {"round end crossing a side at a grazing angle",
         BooleanOperation::unite,
         {Ring{Curve::line({947259.6171685477, 609882.1138227639}, {947263.44697722443, 609880.38970980351}),
               Curve::line({947263.44697722443, 609880.38970980351}, {947261.25918090832, 609885.76125959097}),
               Curve::line({947261.25918090832, 609885.76125959097}, {947259.6171685477, 609882.1138227639})}},
         {Ring{Curve::line({947260.52902775456, 609881.70331967378}, {947263.26460537489, 609880.47181040328}),
               arcThrough({947263.88036001008, 609881.83959921345}, 1.5, 4.2893832675661487, kPi,
                          {947263.26460537489, 609880.47181040328}, {947264.49611464527, 609883.20738802361}),
               Curve::line({947264.49611464527, 609883.20738802361}, {947260.52902775456, 609881.70331967378})}},
         1,
         13.9375393155},
        // A round end tangent to a straight side of another ring of the same profile, far from the origin: the line and
        // the arc, cut where they meet, must not be found to meet again between those points by a rounding error
        // placing each new contact far along them, so that the cutting settles.
        {"round end tangent to a side far from the origin",
         BooleanOperation::unite,
         {Ring{arcThrough({987576.63313629525, 836985.75038487907}, 1.5, 5.5319840070605615, kPi,
                          {987577.72944052774, 836984.72660901025}, {987575.53683206264, 836986.774160748}),
               Curve::line({987575.53683206264, 836986.774160748}, {987570.22175082297, 836976.68704463798}),
               Curve::line({987570.22175082297, 836976.68704463798}, {987577.72944052774, 836984.72660901025})},
          Ring{Curve::line({987575.58518430509, 836985.36077401368}, {987574.67516129592, 836984.38628137612}),
               Curve::line({987574.67516129592, 836984.38628137612}, {987573.76513831608, 836983.41178871132}),
               Curve::line({987573.76513831608, 836983.41178871132}, {987571.39337634481, 836983.8023305519}),
               arcThrough({987572.75841083657, 836985.26406952867}, 2, -2.3219976269139218, kPi,
                          {987571.39337634481, 836983.8023305519}, {987574.12344532833, 836986.72580850543}),
               Curve::line({987574.12344532833, 836986.72580850543}, {987575.58518430509, 836985.36077401368})}},
         {},
         4,
         20.1282360703},
        // An arc that passes two tolerances from a corner of a line nearly tangent to it, the corner inside its
        // circle, and crosses the line a little further on: between the two points the line and the arc bound a
        // sliver up to two tolerances across, outside the second ring, which runs the other way, and inside the
        // first. Both its corners order the two alike, by their middles, and the sliver is a hole of its own.
        {"sliver between a line and a nearly tangent arc",
         BooleanOperation::unite,
         {Ring{Curve::line({-862658.75960823079, -958423.33211276121}, {-862660.77897757012, -958421.03382046672}),
               Curve::line({-862660.77897757012, -958421.03382046672}, {-862662.85756692593, -958422.23359806696}),
               Curve::line({-862662.85756692593, -958422.23359806696}, {-862661.35784492549, -958424.83183476166}),
               arcThrough({-862660.05872657814, -958424.08197376144}, 1.5, 3.6650844303955687, -kPi,
                          {-862661.35784492549, -958424.83183476166}, {-862658.75960823079, -958423.33211276121})},
          Ring{Curve::line({-862659.12577979558, -958424.69809899293}, {-862661.12540914479, -958421.23378341203}),
               Curve::line({-862661.12540914677, -958421.23378341005}, {-862666.58935405617, -958419.76909714099}),
               arcThrough({-862664.58972472232, -958423.23341273388}, 4, 2.0942881036006722, -kPi,
                          {-862666.58935405617, -958419.76909714099}, {-862662.59009538847, -958426.69772832678}),
               Curve::line({-862662.59009538847, -958426.69772832678}, {-862659.12577979558, -958424.69809899293})}},
         {},
         4,
         12.4316859955},
        // A wall's side tangent to another wall's round end of radius 1000, where a third wall crosses both: the vertex
        // lies where the three meet, a little along the stretch where side and arc stay within the tolerance, and there
        // their tangents differ by more than the tolerance over the edges' length allows. The arc curves away by far
        // more, and must lie on its own side of the side, so that the faces fit together.
        {"tangency of a long side met by a third edge",
         BooleanOperation::unite,
         {Ring{Curve::line({586651.58160204859, 600623.24573649582}, {589506.81630405947, 599435.75476961094}),
               Curve::line({589506.81630405947, 599435.75476961094}, {588876.59862115362, 600288.88176610833}),
               Curve::line({588876.59862115362, 600288.88176610833}, {588134.9262814594, 600400.33642295364}),
               Curve::line({588134.9262814594, 600400.33642295364}, {586651.58160204859, 600623.24573649582})},
          Ring{Curve::line({587937.69047310634, 602452.43243330577}, {587491.87184592313, 599485.74307449919}),
               arcThrough({588480.76829885866, 599337.13686543808}, 1000, 2.9924339713041848, -kPi,
                          {587491.87184592313, 599485.74307449919}, {589469.66475179419, 599188.53065637697}),
               Curve::line({589469.66475179419, 599188.53065637697}, {587937.69047310634, 602452.43243330577})},
          Ring{Curve::line({584822.39490523865, 601909.35460755345}, {588555.0713935002, 599831.58509339194}),
               Curve::line({588555.0713935002, 599831.58509339194}, {588777.98071698076, 601314.92977130914}),
               Curve::line({588777.98071698076, 601314.92977130914}, {584822.39490523865, 601909.35460755345})}},
         {},
         4,
         4050685.0704217958},
        // A wall's round end of radius 2000 nearly tangent to its own side, where another wall's side in two pieces
        // runs along it, far from the origin: the arc meets the sides at two vertices two tolerances apart, and the
        // other wall's side passes the second one just over the tolerance away and must be cut there, so that the arc
        // does not leave that vertex into the sliver between the two sides and the faces fit together.
        {"round end tangent to its own side beside a flush wall",
         BooleanOperation::unite,
         {Ring{Curve::line({397521.73157442355, 352096.11000498169}, {399028.79292675981, 354296.08209376049}),
               Curve::line({399028.79292675981, 354296.08209376049}, {398132.34453634883, 356526.36415240134}),
               arcThrough({397002.04852209479, 354876.38508581853}, 2000, 0.97018367938209693, -kPi,
                          {398132.34453634883, 356526.36415240134}, {395871.75250784075, 353226.40601923573}),
               Curve::line({395871.75250784075, 353226.40601923573}, {397521.73157442355, 352096.11000498169})},
          Ring{Curve::line({398041.41462675238, 349315.83492414484}, {399443.23479867191, 354901.07441816118}),
               Curve::line({399443.23479867191, 354901.07441816118}, {398425.96838583058, 353416.09325824596}),
               Curve::line({398425.96838582924, 353416.09325824626}, {396391.43556016957, 350446.13093839888}),
               arcThrough({397216.42509346094, 349880.98293127189}, 1000, 2.5409800061769934, kPi,
                          {396391.43556016957, 350446.13093839888}, {398041.41462675238, 349315.83492414484})}},
         {},
         3,
         8365990.8223892814},
        // A wall's round end of radius 2 touches two sides of other walls that run within about a tolerance of each
        // other: one where it is tangent, the other at that side's end, three tolerances further on. The end, just over
        // the tolerance from the first side, must cut it where it takes the arc's contact, so that the arc does not
        // leave the end on the far side of that side and cross it without a vertex.
        {"round end touching two nearly collinear sides",
         BooleanOperation::unite,
         {Ring{Curve::line({-749887.36573957244, 320471.02270191221}, {-749890.75922719832, 320469.09028329136}),
               Curve::line({-749890.75922719832, 320469.09028329136}, {-749889.58865538239, 320468.65180652618}),
               Curve::line({-749889.58865538239, 320468.65180652618}, {-749887.36573957244, 320471.02270191221})},
          Ring{Curve::line({-749888.41808376741, 320468.21332979458}, {-749890.29099851346, 320468.91489258845}),
               Curve::line({-749890.29099851346, 320468.91489258845}, {-749889.47042796237, 320465.40395767696}),
               arcThrough({-749888.94425586483, 320466.80864373577}, 1.5, 4.3539835874691022, -kPi,
                          {-749889.47042796237, 320465.40395767696}, {-749888.41808376741, 320468.21332979458})},
          Ring{arcThrough({-749889.58943571581, 320470.78780733637}, 2, 5.9247799142639987, -kPi,
                          {-749887.71652097069, 320470.08624453971}, {-749891.46235046093, 320471.48937013297}),
               Curve::line({-749891.46235046093, 320471.48937013297}, {-749888.06730236718, 320469.14978716645}),
               Curve::line({-749888.06730236718, 320469.14978716645}, {-749887.71652097069, 320470.08624453971})}},
         {},
         8,
         5.72743356},
        // A wall's round end of radius 2500 ends on its own side, where the side of another wall and the corner of a
        // cutter pass within a few tolerances. The arc and a side are cut at two vertices three tolerances apart, and
        // between them the two pieces, too short to show any direction but the chord they share, tie in everything; the
        // two corners must not both put them in the order of their numbers, which would put the same piece on the left
        // at both, so that the faces fit together. The ring the two pieces bound between them has no area and is not
        // part of the union.
        {"two short pieces between the same vertices",
         BooleanOperation::unite,
         {Ring{Curve::line({117776.23533863705, -770506.3869074143}, {118830.77096612769, -769835.22775314993}),
               Curve::line({118830.77096612769, -769835.22775314993}, {118830.77096621205, -769835.22775309626}),
               Curve::line({118830.77096621205, -769835.22775309626}, {119885.30659364516, -769164.0685989277}),
               Curve::line({119885.30659364516, -769164.0685989277}, {120939.84222111003, -768492.90944462281}),
               Curve::line({120939.84222111003, -768492.90944462281}, {121994.37784859959, -767821.75029035669}),
               Curve::line({121994.37784859959, -767821.75029035669}, {121725.91418689297, -767399.93603936094}),
               Curve::line({121725.91418689297, -767399.93603936094}, {121457.45052518553, -766978.12178836577}),
               Curve::line({121457.45052518553, -766978.12178836577}, {121188.98686347976, -766556.30753736955}),
               Curve::line({121188.98686347976, -766556.30753736955}, {120920.52320177652, -766134.4932863717}),
               arcThrough({118811.45194679525, -767476.81159490044}, 2500, 0.56679065476153356, -kPi,
                          {120920.52320177652, -766134.4932863717}, {116702.38069181397, -768819.1299034293}),
               Curve::line({116702.38069181397, -768819.1299034293}, {116917.15162118112, -769156.58130422467}),
               Curve::line({116917.15162118112, -769156.58130422467}, {117131.92255056008, -769494.03270501259}),
               Curve::line({117131.92255056008, -769494.03270501259}, {117131.92255061377, -769494.03270509699}),
               Curve::line({117131.92255061377, -769494.03270509699}, {117346.69347990782, -769831.4841058203}),
               Curve::line({117346.69347990782, -769831.4841058203}, {117561.46440927075, -770168.93550661847}),
               Curve::line({117561.46440927075, -770168.93550661847}, {117776.23533863705, -770506.3869074143})},
          Ring{Curve::line({119156.79116404109, -770813.08808599529}, {121265.86241902236, -769470.76977746643}),
               Curve::line({121265.86241902236, -769470.76977746643}, {123374.93367400364, -768128.45146893768}),
               Curve::line({123374.93367400364, -768128.45146893768}, {121764.15170376904, -765597.56596296013}),
               Curve::line({121764.15170376904, -765597.56596296013}, {120920.52320174967, -766134.49328632944}),
               Curve::line({120920.52320174967, -766134.49328632944}, {120076.89469978401, -766671.42060978315}),
               Curve::line({120076.89469978401, -766671.42060978315}, {119233.2661977915, -767208.34793319472}),
               Curve::line({119233.2661977915, -767208.34793319472}, {118389.637695799, -767745.27525660628}),
               Curve::line({118389.637695799, -767745.27525660628}, {117546.00919380649, -768282.20258001774}),
               Curve::line({117546.00919380649, -768282.20258001774}, {118351.40017888161, -769547.6453330334}),
               Curve::line({118351.40017888161, -769547.6453330334}, {119156.79116404109, -770813.08808599529})}},
         {Ring{Curve::line({118619.86384062955, -769969.45958400285}, {121150.74934660709, -768358.67761376814}),
               Curve::line({121150.74934660709, -768358.67761376814}, {120076.89469978401, -766671.42060978315}),
               Curve::line({120076.89469978401, -766671.42060978315}, {117546.00919380649, -768282.20258001774}),
               Curve::line({117546.00919380649, -768282.20258001774}, {118619.86384062955, -769969.45958400285})}},
         2,
         14580320.513967462},
        // A wall's round end of radius 2 starts at the end of its side, which runs along a side of another wall; the
        // start lies just over the tolerance off that side. The arc's tangency with that side lies two tolerances
        // before the start, so not on the arc, and the side must still be cut at the start, so that the arc does not
        // leave it on the far side of the other wall's side and cross that side without a vertex.
        {"round end starting a tolerance off a flush side",
         BooleanOperation::unite,
         {Ring{Curve::line({-939218.73860997905, 122335.73959511382}, {-939219.78241398279, 122334.03358421064}),
               Curve::line({-939219.78241398279, 122334.03358421064}, {-939220.82621790119, 122332.32757325529}),
               Curve::line({-939220.82621790119, 122332.32757325529}, {-939217.41419604374, 122330.23996533136}),
               Curve::line({-939217.41419604374, 122330.23996533136}, {-939214.00217418419, 122328.15235741086}),
               arcThrough({-939212.95837022306, 122329.85836834012}, 2, 4.1633098065544969, kPi,
                          {-939214.00217418419, 122328.15235741086}, {-939211.91456626193, 122331.5643792694}),
               Curve::line({-939211.91456626193, 122331.5643792694}, {-939214.18924750097, 122332.9561178842}),
               Curve::line({-939214.18924750097, 122332.9561178842}, {-939216.46392875048, 122334.34785648195}),
               Curve::line({-939216.46392875048, 122334.34785648195}, {-939218.73860997905, 122335.73959511382})},
          Ring{Curve::line({-939214.47358265589, 122333.13008521106}, {-939214.89110428293, 122332.44768086544}),
               Curve::line({-939214.89110428293, 122332.44768086544}, {-939215.30862580764, 122331.7652764572}),
               Curve::line({-939215.30862580764, 122331.7652764572}, {-939215.72614740918, 122331.08287209594}),
               Curve::line({-939215.72614740918, 122331.08287209594}, {-939216.14366903633, 122330.40046775033}),
               Curve::line({-939216.14366903633, 122330.40046775033}, {-939216.14366914064, 122330.40046757972}),
               Curve::line({-939216.14366914064, 122330.40046757972}, {-939216.56119057804, 122329.71806335251}),
               Curve::line({-939216.56119057804, 122329.71806335251}, {-939214.85517963837, 122328.67425940848}),
               Curve::line({-939214.85517963837, 122328.67425940848}, {-939213.14916871954, 122327.63045543031}),
               Curve::line({-939213.14916871954, 122327.63045543031}, {-939212.62726675603, 122328.48346090538}),
               Curve::line({-939212.62726675603, 122328.48346090538}, {-939212.10536475934, 122329.3364663601}),
               Curve::line({-939212.10536475934, 122329.3364663601}, {-939211.5834627779, 122330.18947182421}),
               Curve::line({-939211.5834627779, 122330.18947182421}, {-939211.06156079727, 122331.04247728885}),
               Curve::line({-939211.06156079727, 122331.04247728885}, {-939212.19890139077, 122331.7383466389}),
               Curve::line({-939212.19890139077, 122331.7383466389}, {-939213.33624201023, 122332.4342159463}),
               Curve::line({-939213.33624201023, 122332.4342159463}, {-939214.47358265589, 122333.13008521106})}},
         {},
         1,
         38.456739588},
        // Two walls whose concave round ends of radius 1 touch at the end of the side they share, one side bowing a few
        // tolerances into the other wall. Of the four edges leaving that point, the side that bows ties with the arcs
        // but not with the other side, which lies between them by angle; the ties must be ordered as one run, so that
        // no arc comes between the sides.
        {"round ends touching where two sides part",
         BooleanOperation::unite,
         {Ring{arcThrough({75567.642748854123, -649327.54154135357}, 1, 4.9207533617336896, -kPi,
                          {75567.849608790246, -649328.51991192077}, {75567.435888918015, -649326.56317078625}),
               Curve::line({75567.435888918015, -649326.56317078625}, {75564.989962488326, -649327.08032057795}),
               Curve::line({75564.989962489592, -649327.0803205776}, {75562.544036080712, -649327.59747046744}),
               Curve::line({75562.544036081847, -649327.59747046686}, {75562.681942656374, -649328.24971752218}),
               Curve::line({75562.681942657, -649328.24971752206}, {75562.819849331456, -649328.90196455491}),
               Curve::line({75562.819849329986, -649328.90196455654}, {75562.819849336767, -649328.90196458786}),
               Curve::line({75562.8198493362, -649328.90196458588}, {75562.957755953161, -649329.55421160348}),
               Curve::line({75562.957755954063, -649329.55421160138}, {75567.849608790246, -649328.51991192217})},
          Ring{arcThrough({75567.229028981907, -649325.58480021905}, 1, 4.9207533617336896, -kPi,
                          {75567.435888918015, -649326.56317078625}, {75567.022169045784, -649324.60642965185}),
               Curve::line({75567.022169045784, -649324.60642965185}, {75566.043798477738, -649324.81328958634}),
               Curve::line({75566.043798478553, -649324.81328958797}, {75565.065427913796, -649325.02014952607}),
               Curve::line({75565.065427911934, -649325.020149527}, {75564.087057341676, -649325.22700946114}),
               Curve::line({75564.087057344092, -649325.22700946021}, {75563.108686774605, -649325.43386939669}),
               Curve::line({75563.108686776846, -649325.43386939622}, {75563.315546716447, -649326.41223996296}),
               Curve::line({75563.315546715894, -649326.41223996284}, {75563.315546755213, -649326.41224016063}),
               Curve::line({75563.315546757265, -649326.41224015853}, {75563.522406647418, -649327.39061052958}),
               Curve::line({75563.522406649077, -649327.39061053074}, {75567.435888915643, -649326.56317078741})}},
         {},
         1,
         14.858407384},
        // Two walls' concave round ends of radius 1 and 2, tangent to each other just off the pieced side of one of the
        // walls, where that side has a piece ten tolerances long. Both arcs are cut at the side's joint, which their
        // circles pass two tolerances away. Their tangents there run along the side; by those and their curvature the
        // arcs would leave on the near side of the short piece, while their circles lie on its far side, as they still
        // do at the next vertex, and the arcs must be put on the far side so that the faces fit together.
        {"round ends tangent to each other beside a short piece of a side",
         BooleanOperation::unite,
         {Ring{Curve::line({264197.71817593311, -67901.700233496726}, {264198.08672506665, -67902.629841768052}),
               Curve::line({264198.08672506659, -67902.629841767033}, {264198.45527420164, -67903.559450038942}),
               Curve::line({264198.45527420013, -67903.559450037326}, {264199.84968659905, -67903.006626316637}),
               Curve::line({264199.84968659817, -67903.0066263185}, {264201.24409900955, -67902.453802638993}),
               arcThrough({264200.87554987753, -67901.524194366575}, 1, 5.0898367883663163, -kPi,
                          {264201.244099011, -67902.453802636868}, {264200.50700074399, -67900.594586096267}),
               Curve::line({264200.50700074399, -67900.594586096267}, {264199.11258833669, -67901.147409799785}),
               Curve::line({264199.11258833896, -67901.147409797428}, {264197.7181759341, -67901.700233494586})},
          Ring{Curve::line({264199.20884334022, -67900.033526959465}, {264199.57739242731, -67900.963135250262}),
               Curve::line({264199.57739242725, -67900.963135248181}, {264199.94594162557, -67901.892743493256}),
               Curve::line({264199.9459416258, -67901.892743492688}, {264199.94594166125, -67901.892743583769}),
               Curve::line({264199.94594166265, -67901.892743585646}, {264200.31449074048, -67902.8223517718}),
               Curve::line({264200.31449074071, -67902.822351770359}, {264200.68303987646, -67903.751960038659}),
               Curve::line({264200.68303987419, -67903.751960040652}, {264201.05488320021, -67903.604540435859}),
               Curve::line({264201.05488320073, -67903.604540433735}, {264201.42672648933, -67903.457120734965}),
               Curve::line({264201.42672649043, -67903.457120733859}, {264201.42672651872, -67903.457120724372}),
               Curve::line({264201.42672651832, -67903.4571207228}, {264201.79856979847, -67903.309701084247}),
               Curve::line({264201.79856979928, -67903.309701082326}, {264202.17041312455, -67903.162281473618}),
               Curve::line({264202.17041312507, -67903.162281473546}, {264202.54225641652, -67903.014861774325}),
               arcThrough({264201.80515814782, -67901.155645233084}, 2, 5.0898367883663163, -kPi,
                          {264202.54225641477, -67903.01486177367}, {264201.06805988081, -67899.296428692483}),
               Curve::line({264201.06805988081, -67899.296428692483}, {264199.2088433379, -67900.033526961008})}},
         {},
         1,
         5.9724642953},
        // Three walls, one of them clockwise, with round ends of radius 1.5 and 2.5 that touch the pieced side of
        // another around one point. A piece of an arc some 300 tolerances long leaves a vertex of the side, which its
        // circle passes 1.4 tolerances away, alongside the side: by tangent and curvature it lies on one side of the
        // side, by its circle and its far end on the other, and it must be put on one side consistently so that the
        // faces fit together.
        {"short arc piece beside a side that its circle misses",
         BooleanOperation::unite,
         {Ring{Curve::line({-368966.15244746004, 315855.27612382383}, {-368968.14084550471, 315855.49123590603}),
               Curve::line({-368968.14084550692, 315855.49123590445}, {-368970.12924355397, 315855.70634798758}),
               Curve::line({-368970.12924355373, 315855.70634798508}, {-368969.80656548915, 315858.68894397921}),
               Curve::line({-368969.80656549084, 315858.6889439798}, {-368969.48390731181, 315861.67154212523}),
               Curve::line({-368969.48390731186, 315861.67154212564}, {-368968.68854916742, 315861.58548735263}),
               Curve::line({-368968.6885491687, 315861.5854873514}, {-368967.89318887249, 315861.49945246271}),
               Curve::line({-368967.89318887435, 315861.49945246114}, {-368967.09782965673, 315861.41340762895}),
               Curve::line({-368967.09782965563, 315861.41340762889}, {-368966.30247043731, 315861.32736279513}),
               Curve::line({-368966.30247043719, 315861.32736279367}, {-368965.50711121567, 315861.24131796672}),
               Curve::line({-368965.50711121812, 315861.24131796439}, {-368966.15244746127, 315855.2761238222})},
          Ring{Curve::line({-368969.24260057061, 315854.60459292133}, {-368969.19957815751, 315855.00227253308}),
               Curve::line({-368969.19957815553, 315855.00227253081}, {-368969.15655568789, 315855.3999521365}),
               Curve::line({-368969.15655568865, 315855.3999521347}, {-368969.11353332223, 315855.79763174854}),
               Curve::line({-368969.11353332328, 315855.79763174953}, {-368969.07051090687, 315856.19531135692}),
               Curve::line({-368969.0705109071, 315856.1953113589}, {-368969.02748848806, 315856.59299097006}),
               Curve::line({-368969.02748848998, 315856.5929909682}, {-368969.62400790356, 315856.65752459236}),
               Curve::line({-368969.62400790385, 315856.65752459434}, {-368970.2205273225, 315856.72205819655}),
               Curve::line({-368970.22052732029, 315856.72205819667}, {-368970.81704673142, 315856.78659184516}),
               Curve::line({-368970.81704673194, 315856.78659184271}, {-368970.81704676122, 315856.78659184725}),
               Curve::line({-368970.8170467618, 315856.78659184597}, {-368971.41356614826, 315856.85112546256}),
               Curve::line({-368971.41356614657, 315856.85112546198}, {-368972.01008555968, 315856.91565908724}),
               Curve::line({-368972.01008556032, 315856.91565908911}, {-368972.0638635832, 315856.41855957953}),
               Curve::line({-368972.06386358244, 315856.41855957761}, {-368972.11764160229, 315855.92146006733}),
               Curve::line({-368972.11764160061, 315855.9214600657}, {-368972.11764162307, 315855.92145986704}),
               Curve::line({-368972.11764162214, 315855.92145986686}, {-368972.17141961842, 315855.42436055536}),
               Curve::line({-368972.17141962075, 315855.42436055397}, {-368972.22519764054, 315854.92726104381}),
               arcThrough({-368970.73389910581, 315854.76592698181}, 1.5, 3.0338281527964739, kPi,
                          {-368972.22519764095, 315854.92726104229}, {-368969.24260057061, 315854.60459292133})},
          Ring{arcThrough({-368969.75279741263, 315859.18604456709}, 2.5, 4.6046244795913704, kPi,
                          {-368970.02168751345, 315856.70054700848}, {-368969.48390731186, 315861.67154212564}),
               Curve::line({-368969.48390731186, 315861.67154212564}, {-368970.80950600811, 315861.81495018001}),
               Curve::line({-368970.8095060098, 315861.81495017943}, {-368972.13510470762, 315861.95835823211}),
               Curve::line({-368972.13510470802, 315861.95835823019}, {-368973.46070340805, 315862.10176628758}),
               Curve::line({-368973.46070340561, 315862.10176628688}, {-368973.63996345102, 315860.44476791343}),
               Curve::line({-368973.63996345288, 315860.44476791238}, {-368973.63996346248, 315860.44476781314}),
               Curve::line({-368973.63996346365, 315860.44476781297}, {-368973.81922354031, 315858.78776954405}),
               Curve::line({-368973.81922353996, 315858.78776954213}, {-368973.99848360469, 315857.13077116769}),
               Curve::line({-368973.99848360714, 315857.13077116973}, {-368972.67288491339, 315856.9873630667}),
               Curve::line({-368972.67288491462, 315856.98736306629}, {-368971.34728621016, 315856.84395508125}),
               Curve::line({-368971.34728620917, 315856.84395508212}, {-368970.02168751514, 315856.70054701058})}},
         {},
         4,
         41.7168367146},
        // A disc of radius 1 tangent to a wall's side, its two arcs meeting 500 tolerances from the tangency and
        // 1.3 tolerances off the side. The piece of the disc between the tangency and that joint leaves along the
        // side, and by its tangent and curvature it lies on the other side of the side than its circle and its far
        // end; it is put on its circle's side.
        {"arc piece of a disc beside a tangent side",
         BooleanOperation::subtract,
         {Ring{Curve::line({245317.74335006851, 113430.07282435159}, {245314.25717702403, 113425.1895265413}),
               Curve::line({245314.25717702403, 113425.1895265413}, {245315.07105999126, 113424.60849769892}),
               Curve::line({245315.07105999126, 113424.60849769892}, {245315.88494293173, 113424.02746881911}),
               Curve::line({245315.88494293173, 113424.02746881911}, {245315.88494309451, 113424.0274687029}),
               Curve::line({245315.88494309451, 113424.0274687029}, {245316.69882592917, 113423.44644001906}),
               arcThrough({245318.44191245141, 113425.8880889242}, 3, 4.0923967453933816, -kPi,
                          {245316.69882592917, 113423.44644001906}, {245320.18499897365, 113428.32973782935}),
               Curve::line({245320.18499897365, 113428.32973782935}, {245318.96417450946, 113429.20128107419}),
               Curve::line({245318.96417450946, 113429.20128107419}, {245317.74335006851, 113430.07282435159})},
          Ring{Curve::line({245318.0915247816, 113432.28161912909}, {245317.31682779946, 113431.19643602763}),
               Curve::line({245317.31682779946, 113431.19643602763}, {245316.54212267845, 113430.11125873646}),
               Curve::line({245316.54212267845, 113430.11125873646}, {245315.76740941862, 113429.02608725557}),
               arcThrough({245316.98823387121, 113428.15454399445}, 1.5, 2.521600418598485, kPi,
                          {245315.76740941862, 113429.02608725557}, {245318.20905832376, 113427.28300073333}),
               Curve::line({245318.20905832376, 113427.28300073333}, {245318.98375530593, 113428.3681838348}),
               Curve::line({245318.98375530593, 113428.3681838348}, {245319.75846856495, 113429.45335531626}),
               Curve::line({245319.75846856495, 113429.45335531626}, {245320.53317368677, 113430.53853260685}),
               Curve::line({245320.53317368677, 113430.53853260685}, {245320.04483809543, 113430.88714177247}),
               Curve::line({245320.04483809543, 113430.88714177247}, {245319.55651412296, 113431.23576721331}),
               Curve::line({245319.55651412296, 113431.23576721331}, {245319.06818434192, 113431.58438451776}),
               Curve::line({245319.06818434192, 113431.58438451776}, {245318.57985456206, 113431.93300182384}),
               Curve::line({245318.57985456206, 113431.93300182384}, {245318.0915247816, 113432.28161912909})}},
         {Ring{arcThrough({245319.952144846, 113429.72464963848}, 1, 4.0923967453933816, kPi,
                          {245319.37111600526, 113428.91076667009}, {245320.53317368677, 113430.53853260685}),
               arcThrough({245319.952144846, 113429.72464963848}, 1, 7.2339893989831747, kPi,
                          {245320.53317368677, 113430.53853260685}, {245319.37111600526, 113428.91076667009})}},
         1,
         15.9472794358},
        // A wall's round end of radius 2000 runs along another wall's side and passes two tolerances from it where a
        // third wall's side crosses them both. Between that crossing and the vertex where the arc's apex is cut into
        // the side, the arc and the side bound a sliver some 300 tolerances long. At the apex the arc leaves along the
        // side but its circle lies two tolerances beside it; the sliver's corners must agree on which edge runs on
        // which side.
        {"sliver whose arc misses one of its corners",
         BooleanOperation::unite,
         {Ring{arcThrough({374552.98432840907, 351019.15948969696}, 2000, 5.0222855791617791, -kPi,
                          {375162.90465312317, 349114.42927323567}, {373943.06400369492, 352923.8897061582}),
               Curve::line({373943.06400369492, 352923.8897061582}, {374514.4830686326, 353106.86580357479}),
               Curve::line({374514.48306863272, 353106.86580357439}, {375085.90213662089, 353289.84189146094}),
               Curve::line({375085.9021366213, 353289.84189146303}, {375657.3211983979, 353472.81799842027}),
               Curve::line({375657.32119839959, 353472.81799841806}, {375657.3211984933, 353472.81799844734}),
               Curve::line({375657.32119849481, 353472.81799844856}, {376228.74026646873, 353655.79408628272}),
               Curve::line({376228.74026646948, 353655.79408628237}, {376228.74026649661, 353655.79408629035}),
               Curve::line({376228.74026649806, 353655.79408629151}, {376800.15932838694, 353838.770193231}),
               Curve::line({376800.15932838683, 353838.77019322937}, {377206.77287824237, 352568.95004893641}),
               Curve::line({377206.77287824388, 352568.95004893711}, {377613.38642797794, 351299.12990463589}),
               Curve::line({377613.38642797747, 351299.12990463682}, {377613.38642798434, 351299.12990460609}),
               Curve::line({377613.38642798661, 351299.12990460824}, {378019.99997781357, 350029.30976030527}),
               Curve::line({378019.99997781508, 350029.30976030685}, {376591.45231242134, 349571.86952629464}),
               Curve::line({376591.45231241954, 349571.86952629487}, {375162.90465312474, 349114.42927323404})},
          Ring{Curve::line({368838.7936790252, 349189.39851555461}, {370362.57785219338, 349677.33477532299}),
               Curve::line({370362.57785219484, 349677.33477532398}, {371886.36202535674, 350165.27103511727}),
               Curve::line({371886.36202535714, 350165.27103511622}, {373410.14619853406, 350653.20729486702}),
               Curve::line({373410.14619853231, 350653.20729486848}, {374933.93037169857, 351141.14355464233}),
               Curve::line({374933.93037170102, 351141.1435546407}, {376457.7145448706, 351629.07981440908}),
               Curve::line({376457.71454487031, 351629.07981441106}, {376228.99442310171, 352343.35364558641}),
               Curve::line({376228.99442310253, 352343.35364558402}, {376000.27430133394, 353057.62747675669}),
               Curve::line({376000.27430133475, 353057.62747675704}, {375771.55417956546, 353771.90130793239}),
               Curve::line({375771.55417956697, 353771.90130793001}, {375771.55417955824, 353771.90130795771}),
               Curve::line({375771.55417955777, 353771.90130795859}, {375542.8340577996, 354486.17513910204}),
               Curve::line({375542.83405779913, 354486.17513910297}, {374019.04988463002, 353998.23887933278}),
               Curve::line({374019.04988463013, 353998.23887933168}, {374019.04988460086, 353998.23887932242}),
               Curve::line({374019.04988460155, 353998.23887932254}, {372495.26571146096, 353510.30261956126}),
               Curve::line({372495.26571146143, 353510.30261955946}, {372495.26571127016, 353510.30261949851}),
               Curve::line({372495.26571127091, 353510.30261949846}, {370971.48153829022, 353022.36635978782}),
               Curve::line({370971.48153829208, 353022.3663597891}, {369447.69736512814, 352534.43010000087}),
               Curve::line({369447.69736512913, 352534.43009999878}, {367923.91319195362, 352046.49384024466}),
               Curve::line({367923.91319195402, 352046.49384024652}, {368152.63332324481, 351332.22001212544}),
               Curve::line({368152.63332324551, 351332.22001212311}, {368381.35344501334, 350617.94618095231}),
               Curve::line({368381.35344501329, 350617.94618095015}, {368610.07355725765, 349903.67234672647}),
               Curve::line({368610.0735572555, 349903.67234672693}, {368838.79367902421, 349189.39851555298})},
          Ring{Curve::line({374552.98432840907, 351019.15948969696}, {375505.34943663783, 351324.11965205305}),
               Curve::line({375505.34943663969, 351324.11965205398}, {376457.71454487194, 351629.07981440984}),
               Curve::line({376457.71454487031, 351629.07981441106}, {375847.79422013747, 353533.81003086525}),
               Curve::line({375847.79422013718, 353533.81003086624}, {375237.87389544246, 355438.54024733324}),
               Curve::line({375237.87389544211, 355438.54024733359}, {373333.14367898036, 354828.61992261728}),
               arcThrough({373943.06400369492, 352923.8897061582}, 2000, 1.8806929255719855, -kPi,
                          {373333.14367898082, 354828.61992261949}, {374552.98432840907, 351019.15948969696})}},
         {},
         3,
         29630037.6184248254},
        // Two walls whose pieced sides cross at joints of both, each opened by a fraction of the tolerance. The end of
        // one piece of the second wall joins the first wall's joint, just under the tolerance away, and the start of
        // the next piece, within the tolerance of that end but just over it from the joint, must join it too rather
        // than become a vertex of its own, so that the ring is closed and the faces fit together.
        {"joint of a ring just over the tolerance from the vertex its other end joined",
         BooleanOperation::unite,
         {Ring{Curve::line({28462.221622468809, 542490.03529845434}, {28458.427085543015, 542491.30079816584}),
               Curve::line({28458.427085543026, 542491.3007981655}, {28458.031616882621, 542490.11500537652}),
               Curve::line({28458.031616883298, 542490.11500537617}, {28457.636148221856, 542488.92921258544}),
               Curve::line({28457.636148223573, 542488.92921258695}, {28457.240679562336, 542487.74341979623}),
               Curve::line({28457.240679563845, 542487.74341979763}, {28456.845210906355, 542486.55762701062}),
               Curve::line({28456.845210904117, 542486.5576270083}, {28457.793845133983, 542486.2412520838}),
               Curve::line({28457.793845135882, 542486.24125208147}, {28457.793845164571, 542486.24125207122}),
               Curve::line({28457.793845164339, 542486.24125207192}, {28458.74247936859, 542485.92487715126}),
               Curve::line({28458.742479367011, 542485.92487715278}, {28459.691113581426, 542485.60850217508}),
               Curve::line({28459.691113582638, 542485.60850217752}, {28460.639747827467, 542485.29212729528}),
               arcThrough({28461.430685149357, 542487.6637128758}, 2.5, 4.3904832998563688, kPi,
                          {28460.639747829904, 542485.29212729714}, {28462.221622468809, 542490.03529845434})},
          Ring{Curve::line({28460.323863454021, 542487.50577068783}, {28458.426594993023, 542488.1385205416}),
               Curve::line({28458.426594991128, 542488.13852054346}, {28458.11022001598, 542487.18988632981}),
               Curve::line({28458.110220015915, 542487.18988632783}, {28457.793845156739, 542486.24125207646}),
               Curve::line({28457.793845154538, 542486.24125207413}, {28457.477470158621, 542485.29261786665}),
               Curve::line({28457.477470160353, 542485.29261786491}, {28457.161095278101, 542484.34398361994}),
               arcThrough({28458.109729511449, 542484.02760868985}, 1, 2.8196869730614718, kPi,
                          {28457.16109528, 542484.34398361761}, {28459.058363742894, 542483.71123376209}),
               Curve::line({28459.058363742894, 542483.71123376209}, {28459.374738673294, 542484.65986799228}),
               Curve::line({28459.374738672574, 542484.65986799286}, {28459.691113581695, 542485.60850223119}),
               Curve::line({28459.691113579483, 542485.60850223131}, {28459.691113590408, 542485.60850225983}),
               Curve::line({28459.691113588975, 542485.60850225971}, {28460.007479040833, 542486.55713961972}),
               Curve::line({28460.007479039894, 542486.55713962018}, {28460.007479050975, 542486.55713964708}),
               Curve::line({28460.007479049385, 542486.55713964859}, {28460.323863452351, 542487.50577068958})}},
         {},
         1,
         35.3882734325},
        // A disc of radius 1 tangent to a wall's side, with another wall's side running along it that has a short piece
        // two tolerances off it. The disc touches the far end of that piece, just under two tolerances from its circle,
        // while the first wall's side lies between the circle and that end: the disc must not run across the side to it
        // without a vertex on the side, so that the faces fit together.
        {"disc cut beyond a side that runs between its circle and the vertex",
         BooleanOperation::subtract,
         {Ring{Curve::line({989682.316088008, 817268.40860025759}, {989679.15674828901, 817265.95532234025}),
               Curve::line({989679.15674828901, 817265.95532234025}, {989679.92340553645, 817264.96803481132}),
               Curve::line({989679.92340553645, 817264.96803481132}, {989680.69004698808, 817263.98073501652}),
               Curve::line({989680.69004698808, 817263.98073501652}, {989681.45669633488, 817262.9934413525}),
               Curve::line({989681.45669633488, 817262.9934413525}, {989682.22334568563, 817262.00614769151}),
               Curve::line({989682.22334568563, 817262.00614769151}, {989682.85521362943, 817262.49680327496}),
               Curve::line({989682.85521362943, 817262.49680327496}, {989683.48708157451, 817262.98745885678}),
               Curve::line({989683.48708157451, 817262.98745885678}, {989684.11894951831, 817263.47811444034}),
               Curve::line({989684.11894951831, 817263.47811444034}, {989684.75081746082, 817263.9687700253}),
               Curve::line({989684.75081746082, 817263.9687700253}, {989685.38268540462, 817264.45942560886}),
               Curve::line({989685.38268540462, 817264.45942560886}, {989683.84938670392, 817266.43401293142}),
               Curve::line({989683.84938670392, 817266.43401293142}, {989682.316088008, 817268.40860025759})},
          Ring{arcThrough({989677.09838783648, 817269.42132179905}, 1.5, 6.943441825565877, kPi,
                          {989678.28314023116, 817270.34130101802}, {989675.91363544192, 817268.50134257996}),
               Curve::line({989675.91363544192, 817268.50134257996}, {989676.73140264605, 817267.44823547348}),
               Curve::line({989676.73140264605, 817267.44823547348}, {989677.54915405426, 817266.39511610125}),
               Curve::line({989677.54915405426, 817266.39511610125}, {989678.36691335915, 817265.34200286097}),
               Curve::line({989678.36691335915, 817265.34200286097}, {989679.15674828901, 817265.95532234025}),
               Curve::line({989679.15674828901, 817265.95532234025}, {989679.94658320642, 817266.56864183536}),
               Curve::line({989679.94658320642, 817266.56864183536}, {989679.94658328546, 817266.56864189671}),
               Curve::line({989679.94658328546, 817266.56864189671}, {989680.7364181485, 817267.18196129892}),
               Curve::line({989680.7364181485, 817267.18196129892}, {989680.24576256506, 817267.81382924272}),
               Curve::line({989680.24576256506, 817267.81382924272}, {989679.7551069808, 817268.44569718593}),
               Curve::line({989679.7551069808, 817268.44569718593}, {989679.26445139805, 817269.07756513043}),
               Curve::line({989679.26445139805, 817269.07756513043}, {989678.77379581379, 817269.70943307353}),
               Curve::line({989678.77379581379, 817269.70943307353}, {989678.28314023116, 817270.34130101802})}},
         {Ring{arcThrough({989680.55990269803, 817265.7788068899}, 1, 3.8018491719760834, kPi,
                          {989679.77006776829, 817265.1654874105}, {989681.34973762778, 817266.39212636917}),
               arcThrough({989680.55990269803, 817265.7788068899}, 1, 6.943441825565877, kPi,
                          {989681.34973762778, 817266.39212636917}, {989679.77006776829, 817265.1654874105})}},
         2,
         32.3926732648},
        // A disc of radius 2000 tangent to a wall's side at a corner of the wall, where another wall's side crosses the
        // first wall's side two tolerances from the corner. The disc meets that crossing, just under two tolerances off
        // its circle, and the corner, at the same angle; the side that leaves the corner along the circle passes where
        // the disc would turn off its circle to the crossing, and the disc must not run across it there, nor, turned,
        // run back from the crossing past the corner.
        {"disc cut at a crossing beside a corner where a side leaves along it", BooleanOperation::unite,
         wallsBesideDisc, discAtCorner, 5, 50910307.485211059},
        {"disc cut at a corner and then at a crossing beside it", BooleanOperation::unite,
         turned.apply(wallsBesideDisc), turned.apply(discAtCorner), 5, 50910307.485210776},
        // A wall's round end that bulges into the wall and touches the opposite side at one of its joints, where
        // another wall's round end ends on the circle beside it. Cut at that joint, two tolerances inside its circle,
        // the arc turns off the circle there and back, and the piece of it beyond, which starts where the arc turns,
        // must not be cut at the joint again and then at the other wall's end again every round, so that the cutting
        // settles.
        {"round end turning off its circle to a joint and back",
         BooleanOperation::unite,
         {Ring{Curve::line({-843035.54557996616, 219178.38826390103}, {-843036.34409813071, 219178.33959418916}),
               Curve::line({-843036.34409813059, 219178.339594188}, {-843037.14261630073, 219178.29092453109}),
               Curve::line({-843037.14261629852, 219178.29092453085}, {-843037.94113446213, 219178.24225476812}),
               Curve::line({-843037.94113446004, 219178.24225476789}, {-843037.94113456085, 219178.24225476396}),
               Curve::line({-843037.94113455981, 219178.2422547618}, {-843038.739652624, 219178.19358506217}),
               Curve::line({-843038.73965262482, 219178.19358506086}, {-843039.53817078762, 219178.14491534972}),
               arcThrough({-843039.29482223932, 219174.15232452741}, 4, 1.6316710549622435, -kPi,
                          {-843039.53817078948, 219178.1449153508}, {-843039.05147368903, 219170.159733704}),
               Curve::line({-843039.05147368903, 219170.159733704}, {-843037.7206100797, 219170.24084988749}),
               Curve::line({-843037.72061008122, 219170.2408498874}, {-843036.38974646945, 219170.32196601864}),
               Curve::line({-843036.38974647038, 219170.32196602091}, {-843035.05888286582, 219170.4030822535}),
               Curve::line({-843035.05888286571, 219170.40308225423}, {-843035.30223143531, 219174.39567307429}),
               Curve::line({-843035.3022314359, 219174.39567307642}, {-843035.54557996779, 219178.38826390079})},
          Ring{Curve::line({-843035.30223141587, 219174.39567307764}, {-843039.29482223967, 219174.15232452578}),
               Curve::line({-843039.29482223932, 219174.15232452741}, {-843039.21369607374, 219172.82146152784}),
               Curve::line({-843039.21369607444, 219172.82146152799}, {-843039.13258987479, 219171.49059731231}),
               Curve::line({-843039.13258987246, 219171.49059731181}, {-843039.05147369148, 219170.15973370237}),
               Curve::line({-843039.05147368903, 219170.159733704}, {-843037.05517827801, 219170.28140798031}),
               Curve::line({-843037.05517827743, 219170.28140797911}, {-843035.05888286536, 219170.40308225545}),
               arcThrough({-843035.18055714073, 219172.39937766592}, 2, 4.7732637085520366, -kPi,
                          {-843035.05888286571, 219170.40308225423}, {-843035.30223141587, 219174.39567307764})}},
         {},
         3,
         15.5866594623},
        // Two walls flush along a side, the one's piece ten tolerances long starting two tolerances off the other's
        // corner, where a disc touches the side. The disc turns off its circle at the corner to the piece's start and
        // back, and the piece, cut at the corner where it crosses the disc, must not be cut at its own start again
        // because it leaves the corner where the disc's stretch begins, and then cross the disc again every round.
        {"side leaving the corner where a disc turns off its circle",
         BooleanOperation::subtract,
         {Ring{Curve::line({-354832.15374975954, -618295.28585522051}, {-354833.97842968133, -618296.10472223233}),
               arcThrough({-354833.3642794225, -618297.47323217371}, 1.5, 1.9926293780575501, kPi,
                          {-354833.97842968133, -618296.10472223233}, {-354832.75012916361, -618298.8417421151}),
               Curve::line({-354832.75012916361, -618298.8417421151}, {-354831.83778920397, -618298.43230860645}),
               Curve::line({-354831.83778920397, -618298.43230860645}, {-354830.92544924183, -618298.02287510328}),
               Curve::line({-354830.92544924183, -618298.02287510328}, {-354831.53960862407, -618296.65436925623}),
               Curve::line({-354831.53960862407, -618296.65436925623}, {-354832.15374975954, -618295.28585522051})},
          Ring{Curve::line({-354830.92544924183, -618298.02287510328}, {-354832.75012915541, -618298.84174213326}),
               Curve::line({-354832.75012915541, -618298.84174213326}, {-354832.75012924668, -618298.84174217423}),
               Curve::line({-354832.75012924668, -618298.84174217423}, {-354834.5748090854, -618299.66060912691}),
               arcThrough({-354833.34650856769, -618302.39762900956}, 3, 1.9926293780575501, kPi,
                          {-354834.5748090854, -618299.66060912691}, {-354832.11820804997, -618305.13464889221}),
               Curve::line({-354832.11820804997, -618305.13464889221}, {-354828.46884820639, -618303.49691486859}),
               Curve::line({-354828.46884820639, -618303.49691486859}, {-354829.69714874239, -618300.75989499409}),
               Curve::line({-354829.69714874239, -618300.75989499409}, {-354830.92544924183, -618298.02287510328})}},
         {Ring{arcThrough({-354833.56899617543, -618297.01706219325}, 2, 3.5634257048524467, kPi,
                          {-354835.39367609721, -618297.83592920506}, {-354831.74431625364, -618296.19819518144}),
               arcThrough({-354833.56899617543, -618297.01706219325}, 2, 6.7050183584422403, kPi,
                          {-354831.74431625364, -618296.19819518144}, {-354835.39367609721, -618297.83592920506})}},
         3,
         39.0823362856},
        // A wall's round end of radius 3000 that bulges into the wall bounds a sliver a tolerance wide with the
        // opposite side, and a side of another wall flush with it leaves one of the sliver's corners within the angle
        // that ties them. The sliver's line and arc, compared where they meet again, must come in the same order at
        // both corners, not in the order rounding gives, so that the faces fit together.
        {"sliver of a round end and a side with a third side at its corner",
         BooleanOperation::unite,
         {Ring{Curve::line({-76508.69740595833, 184869.4616950159}, {-76996.316182776456, 185439.31073510845}),
               Curve::line({-76996.316182776456, 185439.31073510845}, {-77483.934959590784, 186009.15977520423}),
               Curve::line({-77483.934959590784, 186009.15977520423}, {-77971.553736405884, 186579.00881529937}),
               Curve::line({-77971.553736405884, 186579.00881529937}, {-78459.17251322174, 187148.85785539387}),
               Curve::line({-78459.17251322174, 187148.85785539387}, {-79370.930970871341, 186368.66780489052}),
               Curve::line({-79370.930970871341, 186368.66780489052}, {-80282.689441511102, 185588.47776956795}),
               Curve::line({-80282.689441511102, 185588.47776956795}, {-81194.44790567529, 184808.28772667778}),
               Curve::line({-81194.44790567529, 184808.28772667778}, {-81194.447905698078, 184808.28772665828}),
               Curve::line({-81194.447905698078, 184808.28772665828}, {-82106.206363324891, 184028.09767617442}),
               Curve::line({-82106.206363324891, 184028.09767617442}, {-83017.964833977661, 183247.90764086705}),
               Curve::line({-83017.964833977661, 183247.90764086705}, {-82042.727280347477, 182108.20956067677}),
               Curve::line({-82042.727280347477, 182108.20956067677}, {-81067.489726714251, 180968.51148048908}),
               arcThrough({-78788.093566336291, 182918.9865877525}, 3000, 3.8493855073130709, -kPi,
                          {-81067.489726714251, 180968.51148048908}, {-76508.69740595833, 184869.4616950159})},
          Ring{Curve::line({-78028.294846210309, 183569.14495684029}, {-79978.769953473704, 185848.54111721826}),
               Curve::line({-79978.769953473704, 185848.54111721826}, {-80738.568673586691, 185198.38274811525}),
               Curve::line({-80738.568673586691, 185198.38274811525}, {-81498.367393725042, 184548.2243790419}),
               Curve::line({-81498.367393725042, 184548.2243790419}, {-82258.166113851679, 183898.06600995487}),
               arcThrough({-81282.928560219967, 182758.36792976587}, 1500, 2.2785891805181744, -kPi,
                          {-82258.166113851679, 183898.06600995487}, {-80307.691006588269, 181618.66984957689}),
               Curve::line({-80307.691006588269, 181618.66984957689}, {-79167.992926366773, 182593.9074031706}),
               Curve::line({-79167.992926366773, 182593.9074031706}, {-78028.294846210309, 183569.14495684029})}},
         {},
         2,
         9114144.5197285004},
        // A wall's side that cuts a tolerance into a disc beside it, crossing its circle at a ten-thousandth of a
        // radian. The crossing, found again between the pieces that meet at the vertex made for it, lies a hundred
        // tolerances along them, where rounding the vertex moved it, and must not cut the side and the disc there, and
        // again beside that vertex every round, creeping along the side; the cutting settles.
        {"crossing at a grazing angle found again beside its vertex",
         BooleanOperation::subtract,
         {Ring{Curve::line({-524453.84903625783, -784024.04801112553}, {-524453.84926859685, -784022.71467781253}),
               Curve::line({-524453.84926859685, -784022.71467781253}, {-524453.84950095578, -784021.38134449942}),
               Curve::line({-524453.84950095578, -784021.38134449942}, {-524453.84973327478, -784020.0480111863}),
               Curve::line({-524453.84973327478, -784020.0480111863}, {-524455.59973324824, -784020.04831608117}),
               Curve::line({-524455.59973324824, -784020.04831608117}, {-524457.34973322158, -784020.04862107616}),
               Curve::line({-524457.34973322158, -784020.04862107616}, {-524459.09973319503, -784020.04892602202}),
               Curve::line({-524459.09973319503, -784020.04892602202}, {-524460.84973316849, -784020.0492309659}),
               Curve::line({-524460.84973316849, -784020.0492309659}, {-524460.8495937651, -784020.84923095373}),
               Curve::line({-524460.8495937651, -784020.84923095373}, {-524460.84945441177, -784021.64923094166}),
               Curve::line({-524460.84945441177, -784021.64923094166}, {-524460.8493149383, -784022.44923092949}),
               Curve::line({-524460.8493149383, -784022.44923092949}, {-524460.84917555691, -784023.24923091731}),
               Curve::line({-524460.84917555691, -784023.24923091731}, {-524460.84903615154, -784024.04923090513}),
               Curve::line({-524460.84903615154, -784024.04923090513}, {-524459.09903617809, -784024.04892595927}),
               Curve::line({-524459.09903617809, -784024.04892595927}, {-524457.34903620475, -784024.04862101236}),
               Curve::line({-524457.34903620475, -784024.04862101236}, {-524455.59903623129, -784024.04831612052}),
               Curve::line({-524455.59903623129, -784024.04831612052}, {-524453.84903625783, -784024.04801112553})}},
         {Ring{arcThrough({-524456.84868770384, -784026.04853385792}, 2, 1.5709705810259988, kPi,
                          {-524456.84903621231, -784024.0485338883}, {-524456.84833919536, -784028.04853382753}),
               arcThrough({-524456.84868770384, -784026.04853385792}, 2, 4.712563234615792, kPi,
                          {-524456.84833919536, -784028.04853382753}, {-524456.84903621231, -784024.0485338883})}},
         1,
         28.0000001650},
        // A disc whose joint lies two tolerances from a wall's side: the disc is cut at the side's vertex beside the
        // joint and, on the straight stretch from its circle to that vertex, at the joint, so that a piece of no sweep
        // runs along the side's piece between the two. The two pieces are bundled by where they lie, not by a middle of
        // the short piece taken where the stretch meets the circle, a tolerance from the middle of the side's piece, so
        // that they leave no ring of no area.
        {"disc whose joint lies two tolerances from a wall's side",
         BooleanOperation::subtract,
         {Ring{Curve::line({394370.13558005769, 18396.680961847}, {394368.55825558997, 18397.910615263132}),
               Curve::line({394368.55825558997, 18397.910615263132}, {394366.98094342015, 18399.140284454024}),
               Curve::line({394366.98094342015, 18399.140284454024}, {394365.40362509777, 18400.369945752806}),
               Curve::line({394365.40362509777, 18400.369945752806}, {394363.82630677836, 18401.599607055527}),
               Curve::line({394363.82630677836, 18401.599607055527}, {394362.24898846087, 18402.829268360616}),
               Curve::line({394362.24898846087, 18402.829268360616}, {394361.63415780792, 18402.040609202166}),
               Curve::line({394361.63415780792, 18402.040609202166}, {394361.01932716049, 18401.251950039412}),
               Curve::line({394361.01932716049, 18401.251950039412}, {394360.40449650679, 18400.463290881577}),
               Curve::line({394360.40449650679, 18400.463290881577}, {394361.98181482614, 18399.233629578855}),
               Curve::line({394361.98181482614, 18399.233629578855}, {394363.55913929379, 18398.003976162723}),
               Curve::line({394363.55913929379, 18398.003976162723}, {394363.55913931748, 18398.003976144279}),
               Curve::line({394363.55913931748, 18398.003976144279}, {394365.13645146484, 18396.77430697341}),
               Curve::line({394365.13645146484, 18396.77430697341}, {394366.71376979654, 18395.544645686459}),
               Curve::line({394366.71376979654, 18395.544645686459}, {394368.29108810355, 18394.314984367964}),
               Curve::line({394368.29108810355, 18394.314984367964}, {394368.6599864944, 18394.788179863772}),
               Curve::line({394368.6599864944, 18394.788179863772}, {394369.02888486942, 18395.261375371876}),
               Curve::line({394369.02888486942, 18395.261375371876}, {394369.39778326027, 18395.734570867684}),
               Curve::line({394369.39778326027, 18395.734570867684}, {394369.76668166684, 18396.207766351195}),
               Curve::line({394369.76668166684, 18396.207766351195}, {394370.13558005769, 18396.680961847})},
          Ring{Curve::line({394367.70813890023, 18395.89014332389}, {394367.58504391828, 18395.986106918543}),
               Curve::line({394367.58504391828, 18395.986106918543}, {394367.48908032366, 18395.863011936613}),
               Curve::line({394367.48908032366, 18395.863011936613}, {394367.61217530555, 18395.767048341957}),
               Curve::line({394367.61217530555, 18395.767048341957}, {394367.70813890023, 18395.89014332389})},
          Ring{Curve::line({394365.92511062452, 18396.159476322049}, {394365.53077489638, 18396.466883761135}),
               Curve::line({394365.53077489638, 18396.466883761135}, {394365.53077487275, 18396.46688377958}),
               Curve::line({394365.53077487275, 18396.46688377958}, {394365.13645146484, 18396.77430697341}),
               Curve::line({394365.13645146484, 18396.77430697341}, {394364.74212191574, 18397.081722338524}),
               Curve::line({394364.74212191574, 18397.081722338524}, {394364.74212183687, 18397.081722400006}),
               Curve::line({394364.74212183687, 18397.081722400006}, {394364.34779230517, 18397.38913762477}),
               Curve::line({394364.34779230517, 18397.38913762477}, {394363.52801811916, 18396.337592066233}),
               Curve::line({394363.52801811916, 18396.337592066233}, {394362.70824391732, 18395.286046519996}),
               Curve::line({394362.70824391732, 18395.286046519996}, {394361.88846969971, 18394.234500986051}),
               Curve::line({394361.88846969971, 18394.234500986051}, {394362.20393336547, 18393.988568727873}),
               Curve::line({394362.20393336547, 18393.988568727873}, {394362.5193970275, 18393.742636464962}),
               Curve::line({394362.5193970275, 18393.742636464962}, {394362.83486070362, 18393.496704220193}),
               Curve::line({394362.83486070362, 18393.496704220193}, {394363.15032435523, 18393.250771943873}),
               Curve::line({394363.15032435523, 18393.250771943873}, {394363.46578801906, 18393.00483968333}),
               Curve::line({394363.46578801906, 18393.00483968333}, {394364.69544932182, 18394.58215800269}),
               Curve::line({394364.69544932182, 18394.58215800269}, {394364.69544934027, 18394.582158026347}),
               Curve::line({394364.69544934027, 18394.582158026347}, {394365.92511062452, 18396.159476322049})},
          Ring{arcThrough({394364.14610880095, 18395.311001205835}, 0.31992977657376603, 2.4794214348844994, kPi,
                          {394363.89379325218, 18395.507703838754}, {394364.39842434973, 18395.114298572913}),
               arcThrough({394364.14610880095, 18395.311001205835}, 0.31992977657376603, 5.6210140884742925, kPi,
                          {394364.39842434973, 18395.114298572913}, {394363.89379325218, 18395.507703838754})},
          Ring{Curve::line({394368.90591875493, 18395.103643527644}, {394361.80798631784, 18400.637119389896}),
               arcThrough({394360.8857403408, 18399.454130650378}, 1.5, 0.90862510808960284, -kPi,
                          {394361.80798631784, 18400.637119389896}, {394359.96349436371, 18398.271141910856}),
               Curve::line({394359.96349436371, 18398.271141910856}, {394361.73797747301, 18396.887772945294}),
               Curve::line({394361.73797747301, 18396.887772945294}, {394363.51246058411, 18395.504403982097}),
               Curve::line({394363.51246058411, 18395.504403982097}, {394365.28694369155, 18394.121035014166}),
               Curve::line({394365.28694369155, 18394.121035014166}, {394367.06142680085, 18392.737666048604}),
               Curve::line({394367.06142680085, 18392.737666048604}, {394367.98367277789, 18393.920654788122}),
               Curve::line({394367.98367277789, 18393.920654788122}, {394368.90591875493, 18395.103643527644})}},
         {Ring{arcThrough({394363.90679016215, 18395.19698865405}, 1, 2.4794214348844994, kPi,
                          {394363.11813100247, 18395.811819305411}, {394364.69544932182, 18394.58215800269}),
               arcThrough({394363.90679016215, 18395.19698865405}, 1, 5.6210140884742925, kPi,
                          {394364.69544932182, 18394.58215800269}, {394363.11813100247, 18395.811819305411})}},
         2,
         46.355371067252527},
        // Two discs of radius 2000, each through the other's centre, where a wall's side passes their crossing: the
        // crossing and the side's crossings with each disc give three vertices within two tolerances of each other. The
        // side's piece between two of them lies beside an arc's stretch to the third and must not be cut there, as the
        // side already runs through it, so that the side does not go back and forth between them every round and the
        // cutting settles. The side's piece of 1,268 mm runs on its own line up to the piece of 2e-8 beside the
        // crossing that is bent off it, rather than bent over its length, 1.1e-5 mm2 less.
        {"wall's side through the crossing of two discs",
         BooleanOperation::unite,
         {Ring{Curve::line({-623860.36391476786, -835314.91354787757}, {-623298.67792720976, -836813.08204687189}),
               Curve::line({-623298.67792721128, -836813.08204687305}, {-622736.99193965527, -838311.25054587121}),
               Curve::line({-622736.99193965655, -838311.25054586935}, {-622175.30595214607, -839809.41904488299}),
               Curve::line({-622175.30595214502, -839809.41904488183}, {-621613.61996453931, -841307.58754386066}),
               Curve::line({-621613.61996453884, -841307.5875438588}, {-621613.6199644662, -841307.58754404844}),
               Curve::line({-621613.61996446853, -841307.58754404599}, {-621051.93397698516, -842805.75604285381}),
               arcThrough({-619179.22335324064, -842103.64855840965}, 2000, 3.5002888859442001, -kPi,
                          {-621051.93397698505, -842805.75604285533}, {-617306.51272949611, -841401.54107396398}),
               Curve::line({-617306.51272949611, -841401.54107396398}, {-618242.65604210703, -838904.59357564338}),
               Curve::line({-618242.65604210913, -838904.59357564512}, {-619178.79935468442, -836407.64607731416}),
               Curve::line({-619178.79935468466, -836407.64607731206}, {-620114.94266727671, -833910.69857898611}),
               Curve::line({-620114.94266727893, -833910.69857898611}, {-621363.41641643306, -834378.77023530018}),
               Curve::line({-621363.4164164348, -834378.77023530204}, {-622611.89016559918, -834846.84189159842}),
               Curve::line({-622611.89016559778, -834846.84189159912}, {-622611.89016562386, -834846.84189161169}),
               Curve::line({-622611.89016562595, -834846.84189160971}, {-623860.36391476938, -835314.91354787955})}},
         {Ring{arcThrough({-622572.9548606727, -835900.21511752694}, 2000, 5.0710852127390966, kPi,
                          {-621870.84737622703, -837772.92574127135}, {-623275.06234511838, -834027.50449378241}),
               arcThrough({-622572.9548606727, -835900.21511752694}, 2000, 8.2126778663288889, kPi,
                          {-623275.06234511838, -834027.50449378241}, {-621870.84737622703, -837772.92574127135})},
          Ring{arcThrough({-623275.06234511838, -834027.50449378241}, 2000, 5.0710852127390966, kPi,
                          {-622572.9548606727, -835900.21511752694}, {-623977.16982956417, -832154.793870038}),
               arcThrough({-623275.06234511838, -834027.50449378241}, 2000, 8.2126778663288889, kPi,
                          {-623977.16982956417, -832154.793870038}, {-622572.9548606727, -835900.21511752694})}},
         1,
         37968038.563570701},
        // The two halves of the outer disc, which both run from the joint to the top, must not be taken for the sides
        // of a sliver whose carriers miss its corner by more than the tolerance, which would put them in each other's
        // place at the joint, across the inner disc's halves, and count the inner disc's region in the union as well.
        {"disc inside a disc touching it at their joints",
         BooleanOperation::unite,
         discInsideADiscAtTheirJoints(kPlacements[0]),
         {},
         2,
         3e6 * kPi},
        {"disc inside a disc touching it at their joints, turned",
         BooleanOperation::unite,
         discInsideADiscAtTheirJoints(kPlacements[1]),
         {},
         2,
         3e6 * kPi},
        {"disc inside a disc touching it at their joints, far",
         BooleanOperation::unite,
         discInsideADiscAtTheirJoints(kPlacements[3]),
         {},
         2,
         3e6 * kPi},
        // The box touches nothing, and its first side ends at the corner from which the winding number outside it is
        // taken, by the ray to the right: that ray crosses the wall's top side just right of its end, and the arc must
        // be counted where the ray crosses it, not where its circle meets the ray's level beyond the arc's start and to
        // the left of the corner, so that the box is no hole.
        {"box beside the corner of a round end",
         BooleanOperation::unite,
         boxBesideTheCornerOfARoundEnd(0.0328, {557101.48310741188, -281990.72247616446}),
         {},
         3,
         26.0 - 4.5 * kPi},
        {"box beside the corner of a round end, turned more",
         BooleanOperation::unite,
         boxBesideTheCornerOfARoundEnd(0.15, {0.0, 0.0}),
         {},
         3,
         26.0 - 4.5 * kPi},
        {"box beside the corner of a round end, turned further and far",
         BooleanOperation::unite,
         boxBesideTheCornerOfARoundEnd(0.3, {-1e6, 3e5}),
         {},
         3,
         26.0 - 4.5 * kPi},
        {"strip level with a corner whose sides miss each other",
         BooleanOperation::unite,
         {kStripBelowTheLine},
         {kQuadrilateralOnTheLine},
         2,
         1257 * 12.5 + 600 * 93},
        {"strip level with a corner whose sides miss each other, as the other",
         BooleanOperation::unite,
         {kQuadrilateralOnTheLine},
         {kStripBelowTheLine},
         2,
         1257 * 12.5 + 600 * 93},
        {"strip in halves between corners whose sides miss each other",
         BooleanOperation::unite,
         stripInHalvesBetweenQuadrilaterals(),
         {},
         3,
         1257 * 12.5 + 2 * 600 * 93},
        // A hole that touches its outer ring at a point stays a hole.
        {"hole at a point",
         BooleanOperation::subtract,
         {box(0, 0, 4, 4)},
         {Ring{Curve::line({0, 2}, {2, 1}), Curve::line({2, 1}, {2, 3}), Curve::line({2, 3}, {0, 2})}},
         2,
         14.0},
    };
    for (const auto& c : cases) {
        const Region result = boolean(c.operation, c.receiver, c.other);
        EXPECT_EQ(result.rings.size(), c.rings) << c.what;
        EXPECT_NEAR(area(result), c.area, 1e-7) << c.what; // corners moved within tolerance change areas by 1e-8
    }
}

// A wall's plaster strip with a small triangle, and the block below it, moved back near the origin from a placement 1e6
// away: each side keeps its own two ends, which miss the next side's start by up to 2.3e-10. The ray from the strip's
// first corner runs along the block's top, through such a gap, and the union must keep the strip and the block. The
// strip shares a stretch of the block's top; the merged ends move the union's area by 1e-7 from the operands'.
TEST(BooleanChecks, PlasterBesideTheBlockMovedBackFromFarAway)
{
    const Profile plaster{
        Ring{
            Curve::line({-2.3283064365386963e-10, -12.500000000116415}, {-12.500000000232912, -1.1654677223305043e-10}),
            Curve::line({-12.5, 0}, {-12.499999999998124, -12.5}),
            Curve::line({-12.5, -12.500000000116415}, {-1.7905676941154525e-12, -12.500000000116286})},
        Ring{
            Curve::line({-315.00000000023283, -1.1641532182693481e-10}, {-3000.0000000001846, -1.0049916454590857e-10}),
            Curve::line({-3000, -1.1641532182693481e-10}, {-3000, -12.500000000116415}),
            Curve::line({-3000, -12.5}, {-315.00000000004638, -12.499999999971806}),
            Curve::line({-315, -12.500000000116415}, {-315.00000000000193, -1.6024692683913599e-10})}};
    const Profile block{Ring{Curve::line({-12.5, -112.50000000011642}, {-112.50000000001508, -12.500000000117467}),
                             Curve::line({-112.5, -12.500000000116415}, {-2999.9999999999536, -12.500000000147111}),
                             Curve::line({-3000, -12.5}, {-2999.9999999999986, -112.49999999999977}),
                             Curve::line({-3000, -112.50000000011642}, {-12.500000000032742, -112.50000000008504})}};
    for (const double tolerance : {1e-8, 1e-6})
        for (const bool plasterFirst : {true, false}) {
            const Region united = boolean(BooleanOperation::unite, plasterFirst ? plaster : block,
                                          plasterFirst ? block : plaster, tolerance);
            EXPECT_EQ(united.rings.size(), 2u) << tolerance << (plasterFirst ? ", plaster first" : "");
            EXPECT_NEAR(area(united), area(plaster) + area(block), 1e-6)
                << tolerance << (plasterFirst ? ", plaster first" : "");
        }
}

// A ring through the corners in order, each side cut into equal pieces.
Ring polygon(const KalGeKernel::Vector<Vec2>& corners, int piecesPerSide)
{
    Ring ring;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Vec2 from = corners[k];
        const Vec2 to = corners[(k + 1) % corners.size()];
        for (int piece = 0; piece < piecesPerSide; ++piece)
            ring.push_back(Curve::line(
                from + (to - from) * (double(piece) / piecesPerSide),
                piece + 1 == piecesPerSide ? to : from + (to - from) * (double(piece + 1) / piecesPerSide)));
    }
    return ring;
}

// Rings far from the tool are copied whole only when they meet nothing: rings that overlap or touch one
// another, or themselves, still go through the arrangement however far the tool is.
TEST(BooleanChecks, RingsFarFromTheToolThatMeetEachOther)
{
    // Two unit squares meeting at the corner (1, 1), as one ring that passes that corner twice.
    const KalGeKernel::Vector<Vec2> pinched{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}};
    Profile nested;
    for (int k = 1; k <= 40; ++k)
        nested.push_back(box(-k, -k, k, k)); // winding 40 in the middle, 1 in the outermost band
    // A clockwise box across the outermost ring: a bump of winding -1 outside it, a slot of 0 inside.
    nested.push_back(reversedRing(box(39.5, -1, 42, 1)));
    const struct {
        const char* what;
        Profile receiver;
        std::size_t rings;
        double area;
    } cases[] = {
        {"overlapping squares", {box(0, 0, 2, 2), box(1, 1, 3, 3)}, 2, 7.0 + 1.0},
        {"ring touching itself, few edges", {polygon(pinched, 1)}, 3, 2.0 + 1.0},
        {"ring touching itself, many edges", {polygon(pinched, 3)}, 3, 2.0 + 1.0},
        {"many nested rings", nested, 3, 80.0 * 80.0 + 4.0 - 1.0 + 1.0},
    };
    for (const Placement& placement : kPlacements)
        for (const auto& c : cases) {
            const Region result = boolean(BooleanOperation::unite, placement.apply(c.receiver),
                                          placement.apply(Profile{box(100, 0, 101, 1)}));
            EXPECT_EQ(result.rings.size(), c.rings) << c.what;
            EXPECT_NEAR(area(result), c.area, 1e-6) << c.what;
        }
}

// The long sides of a wall's outline come in many collinear pieces, as they do after it has been joined with
// others. Far from the tool they go through the overlay untouched: every such piece comes back whole, at
// its own place in the ring and with its own ends, whichever way the result runs.
TEST(BooleanChecks, LongStraightSidesComeBackPieceByPiece)
{
    constexpr int kPiecesPerSide = 8;
    constexpr double kPieceLength = 10.0;
    // The bottom pieces end a little off the next one's start, well within the tolerance, as rounding leaves
    // them: the arrangement joins them at the first of the two points.
    constexpr double kRoundingGap = 1e-9;
    Ring outline;
    for (int k = 0; k < kPiecesPerSide; ++k)
        outline.push_back(
            Curve::line({k * kPieceLength, 0}, {(k + 1) * kPieceLength, k % 2 ? kRoundingGap : -kRoundingGap}));
    outline.push_back(Curve::line({80, 0}, {80, 10}));
    for (int k = kPiecesPerSide; k > 0; --k)
        outline.push_back(Curve::line({k * kPieceLength, 10}, {(k - 1) * kPieceLength, 10}));
    outline.push_back(Curve::line({0, 10}, {0, 0}));
    const struct {
        const char* what;
        BooleanOperation operation;
        bool clockwise;
        double area;
        std::size_t pieces;
    } cases[] = {
        {"united at one end", BooleanOperation::unite, false, 1050.0, 22},
        {"cut at one end", BooleanOperation::subtract, false, 750.0, 18},
        {"clockwise, cut at one end", BooleanOperation::subtract, true, 750.0, 18},
    };
    for (const Placement& placement : kPlacements)
        for (const auto& c : cases) {
            const Ring receiver = placement.apply(c.clockwise ? reversedRing(outline) : outline);
            const Region result = boolean(c.operation, {receiver}, {placement.apply(box(75, -5, 90, 15))});
            ASSERT_EQ(result.rings.size(), 1u) << c.what;
            EXPECT_NEAR(area(result), c.area, 1e-6) << c.what;
            ASSERT_EQ(result.rings[0].size(), c.pieces) << c.what;
            // The receiver's pieces follow its own order around the ring, backwards when it was clockwise.
            KalGeKernel::Vector<int> order;
            for (const Piece& piece : result.rings[0])
                if (piece.source.operand == 0)
                    order.push_back(piece.source.segment);
            int descents = 0;
            for (std::size_t k = 0; k < order.size(); ++k)
                descents += (order[(k + 1) % order.size()] < order[k]) != c.clockwise;
            EXPECT_EQ(descents, 1) << c.what;
            // A piece that the tool does not reach is its source, run the result's way, from where the
            // source before it in the receiver ends (the first starts where it starts).
            for (const Piece& piece : result.rings[0]) {
                if (piece.source.operand != 0 || piece.sourceStart + piece.sourceEnd != 1.0)
                    continue;
                const auto segment = static_cast<std::size_t>(piece.source.segment);
                const Curve source =
                    Curve::line(segment == 0 ? receiver[0].start : receiver[segment - 1].end, receiver[segment].end);
                const Curve expected = piece.isReversed() ? reversed(source) : source;
                EXPECT_TRUE(piece.curve.start == expected.start && piece.curve.end == expected.end) << c.what;
            }
        }
}

} // namespace

namespace {

// Eight doors cut one at a time out of a flush wall, at 100 angles far from the origin: where general
// kernels leave slivers across the doorways, every result must keep the wall's area and perimeter.
TEST(BooleanChecks, FlushDoorsAtEveryAngle)
{
    constexpr int kAngles = 100;
    constexpr double kAngleStep = 0.0617;
    for (int step = 0; step <= kAngles; ++step) {
        const Placement placement{kAngleStep * step, {12345.6, -7890.1}};
        Profile wall{placement.apply(box(0, 0, 12000, 200))};
        for (int door = 0; door < 8; ++door) {
            const Region result = boolean(BooleanOperation::subtract, wall,
                                          {placement.apply(box(500.0 + 1400 * door, 0, 1400.0 * door + 1400, 200))});
            wall = toProfile(result);
        }
        Region final;
        ASSERT_EQ(regionOf(wall, 1e-8, final), Hosk::eOk);
        EXPECT_EQ(final.rings.size(), 9u) << "angle step " << step;
        EXPECT_NEAR(area(final), 960000.0, 1e-3) << "angle step " << step;
        EXPECT_NEAR(perimeter(final), 13200.0, 1e-6) << "angle step " << step;
    }
}

} // namespace

namespace {

// Three edges that cross nearly at one point, their three crossings less than two tolerances apart, merge into the one
// vertex that is made first. Which one that is must not depend on how many edges the overlay holds elsewhere: a row of
// touching boxes far away, which goes through the arrangement too, leaves the vertex where it is without them.
TEST(BooleanChecks, ResultsDoNotChangeWithRingsFarAway)
{
    const double offset = 1.5e-8;              // the third edge crosses the first this far from where the second does
    const Profile receiver{box(-1, -1, 1, 0)}; // its top edge runs along y = 0
    const Profile cutters{
        Ring{Curve::line({-1, -1}, {1, 1}), Curve::line({1, 1}, {1, -1}), Curve::line({1, -1}, {-1, -1})},
        Ring{Curve::line({-2, 2 + offset}, {1, -1 + offset}), Curve::line({1, -1 + offset}, {1, 2 + offset}),
             Curve::line({1, 2 + offset}, {-2, 2 + offset})}};
    Profile withRow = receiver;
    for (int k = 0; k < 8; ++k)
        withRow.push_back(box(100 + k, 0, 101 + k, 1));
    // The vertex of the result that lies nearest to the crossings; the row lies far beyond the first guess.
    auto nearest = [](const Region& region) {
        Vec2 best{10, 10};
        for (const PieceRing& ring : region.rings)
            for (const Piece& piece : ring)
                if (norm(piece.curve.start) < norm(best))
                    best = piece.curve.start;
        return best;
    };
    for (const BooleanOperation operation :
         {BooleanOperation::unite, BooleanOperation::subtract, BooleanOperation::intersect}) {
        const Vec2 alone = nearest(boolean(operation, receiver, cutters));
        const Vec2 beside = nearest(boolean(operation, withRow, cutters));
        EXPECT_LT(norm(alone), 2e-8);
        EXPECT_TRUE(alone == beside) << alone.x << ", " << alone.y << " and " << beside.x << ", " << beside.y;
    }
}

} // namespace
