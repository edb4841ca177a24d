// Seeded random pairs of rings whose corners lie on, or 1e-13 to 1e-9 beside, the horizontal and vertical lines
// through the other ring's corners, and whose sides start up to 1e-11 beside the end of the side before them, as
// rounding leaves drawn geometry. The rays by which inside and outside are decided then run through the other
// ring's corners and the gaps at its joints. The rings lie apart, touch at a corner or nest, turned to random
// angles and far from the origin. Each case checks the area identities of the Booleans, membership in their
// results and by the point tests at points on those lines and elsewhere, and the nesting of the two rings,
// against an independent judge.
//
// QUINTOR_RANDOM_CASES sets the number of cases and QUINTOR_RANDOM_FIRST the first seed.
#include "KernelFixtures.h"
#include "RegionOracle.h"

#include "KalGeContainment.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace KernelFixtures;

namespace {

constexpr int kDefaultCaseCount = 300;
constexpr int kSamplesPerCase = 32;
constexpr double kTolerance = 1e-8;
// Relative to the grid unit: the clearance that sampled points keep from every edge, and the allowed error of
// areas, in unit².
constexpr double kClearance = 1e-3;
constexpr double kAreaError = 1e-6;

enum class Layout { apart, touching, nested };

// A corner's distance from a line through another corner: on it, or 1e-13 to 1e-9 to either side.
double missOfALine(Dice& dice)
{
    if (dice.below(2) == 0)
        return 0.0;
    return (dice.below(2) == 0 ? -1.0 : 1.0) * std::pow(10.0, -13.0 + 4.0 * dice.unit());
}

// Corners around a centre at roughly even angles, so that the ring is star-shaped about it.
KalGeKernel::Vector<Vec2> starCorners(Dice& dice, Vec2 centre, double smallest, double largest, double firstAngle)
{
    const int count = 3 + dice.below(5);
    KalGeKernel::Vector<Vec2> corners;
    for (int k = 0; k < count; ++k) {
        const double angle = firstAngle + kTwoPi * (k + (k == 0 ? 0.0 : 0.6 * (dice.unit() - 0.5))) / count;
        const double radius = k == 0 ? largest : smallest + (largest - smallest) * dice.unit();
        corners.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return corners;
}

// The arc from a to b that bulges by the given sagitta to the left of the chord (to the right when negative).
Curve bulgedSide(Vec2 a, Vec2 b, double sagitta)
{
    const Vec2 chord = b - a;
    const double half = 0.5 * norm(chord);
    const Vec2 left = leftNormal(chord) * (1.0 / norm(chord));
    const double radius = (half * half + sagitta * sagitta) / (2.0 * std::abs(sagitta));
    const Vec2 middle = (a + b) * 0.5;
    const Vec2 centre = middle + left * (sagitta - (sagitta > 0 ? radius : -radius));
    const double startAngle = std::atan2(a.y - centre.y, a.x - centre.x);
    double sweep = std::atan2(b.y - centre.y, b.x - centre.x) - startAngle;
    while (sweep <= 0.0)
        sweep += kTwoPi;
    // The counter-clockwise way round passes the bulge only when the bulge lies to the right of the chord.
    if (sagitta > 0.0)
        sweep -= kTwoPi;
    return arcThrough(centre, radius, startAngle, sweep, a, b);
}

// A side's start moved by rounding: up to 1e-11 from where the side before it ends, or not at all.
Vec2 besideTheJoint(Dice& dice, Vec2 joint)
{
    if (dice.below(3) == 0)
        return joint;
    const double angle = dice.unit() * kTwoPi;
    return joint + Vec2{std::cos(angle), std::sin(angle)} * std::pow(10.0, -13.0 + 2.0 * dice.unit());
}

// The ring through the corners, each side starting beside the end of the one before it. A side now and then
// bulges outward, by too little to cross its neighbours, or is cut into straight pieces that meet as loosely.
Ring ringThrough(Dice& dice, const KalGeKernel::Vector<Vec2>& corners)
{
    Ring ring;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Vec2 from = corners[k];
        const Vec2 to = corners[(k + 1) % corners.size()];
        if (dice.below(5) == 0) {
            ring.push_back(bulgedSide(from, to, -(0.01 + 0.04 * dice.unit()) * distance(from, to)));
            ring.back().start = besideTheJoint(dice, from);
            continue;
        }
        const int pieces = dice.below(3) == 0 ? 2 + dice.below(3) : 1;
        for (int piece = 0; piece < pieces; ++piece) {
            const Vec2 joint = from + (to - from) * (static_cast<double>(piece) / pieces);
            const Vec2 end = piece + 1 == pieces ? to : from + (to - from) * (static_cast<double>(piece + 1) / pieces);
            ring.push_back(Curve::line(besideTheJoint(dice, joint), end));
        }
    }
    return dice.below(4) == 0 ? reversedRing(ring) : ring;
}

struct Case {
    Ring first;
    Ring second;
    Layout layout;
    double scale;
    Box box;
    KalGeKernel::Vector<Vec2> corners; // of both rings
};

Case randomCase(Dice& dice)
{
    Case c;
    c.scale = dice.below(2) == 0 ? 1.0 : 1000.0;
    const double s = c.scale;
    const double far = dice.below(2) == 0 ? 0.0 : 1e6;
    const Vec2 centre = Vec2{(dice.unit() - 0.5) * 2.0 * far, (dice.unit() - 0.5) * 2.0 * far};
    const double turn = dice.unit() * kTwoPi;
    KalGeKernel::Vector<Vec2> outer = starCorners(dice, centre, 2.0 * s, 3.0 * s, turn);
    KalGeKernel::Vector<Vec2> inner;
    c.layout = static_cast<Layout>(dice.below(3));
    switch (c.layout) {
    case Layout::apart: {
        // Level with it, to either side, so that the rays from either run across the other.
        const Vec2 away{(dice.below(2) == 0 ? -1.0 : 1.0) * (6.5 + 3.0 * dice.unit()) * s,
                        (dice.unit() - 0.5) * 4.0 * s};
        inner = starCorners(dice, centre + away, 1.0 * s, 3.0 * s, dice.unit() * kTwoPi);
        break;
    }
    case Layout::touching: {
        // The second ring's first corner is a corner of the first, and it lies outside the first beyond it.
        const Vec2 corner = outer[static_cast<std::size_t>(dice.below(static_cast<int>(outer.size())))];
        const Vec2 out = (corner - centre) * (1.0 / norm(corner - centre));
        const double radius = (1.0 + dice.unit()) * s;
        inner = starCorners(dice, corner + out * radius, 0.5 * radius, radius, std::atan2(-out.y, -out.x));
        break;
    }
    case Layout::nested: {
        // Level with the corner of the first ring nearest its centre's height, its first corner on that line.
        const Vec2 level = *std::min_element(outer.begin(), outer.end(), [&](Vec2 p, Vec2 q) {
            return std::abs(p.y - centre.y) < std::abs(q.y - centre.y);
        });
        inner = starCorners(dice, {centre.x + (dice.unit() - 0.5) * 0.4 * s, level.y}, 0.3 * s, 0.6 * s,
                            dice.below(2) == 0 ? 0.0 : kPi);
        break;
    }
    }
    // Put corners of the second ring on or beside the lines through the first ring's nearest corners, moving them
    // little enough to keep the ring star-shaped.
    const double reach = (c.layout == Layout::nested ? 0.1 : 0.2) * s;
    for (std::size_t k = c.layout == Layout::apart ? 0 : 1; k < inner.size(); ++k) {
        Vec2& corner = inner[k];
        const Vec2 nearestInY = *std::min_element(outer.begin(), outer.end(), [&](Vec2 a, Vec2 b) {
            return std::abs(a.y - corner.y) < std::abs(b.y - corner.y);
        });
        const Vec2 nearestInX = *std::min_element(outer.begin(), outer.end(), [&](Vec2 a, Vec2 b) {
            return std::abs(a.x - corner.x) < std::abs(b.x - corner.x);
        });
        if (dice.below(3) != 0 && std::abs(nearestInY.y - corner.y) < reach)
            corner.y = nearestInY.y + missOfALine(dice);
        if (dice.below(3) == 0 && std::abs(nearestInX.x - corner.x) < reach)
            corner.x = nearestInX.x + missOfALine(dice);
    }
    Ring rings[2] = {ringThrough(dice, outer), ringThrough(dice, inner)};
    const int first = dice.below(2);
    c.first = rings[first];
    c.second = rings[1 - first];
    c.corners = outer;
    c.corners.insert(c.corners.end(), inner.begin(), inner.end());
    for (const Vec2 corner : c.corners)
        c.box.add(corner);
    c.box = c.box.grown(s);
    return c;
}

// A point to test: on the horizontal or vertical line through a corner, or anywhere in the case's box.
Vec2 samplePoint(Dice& dice, const Case& c)
{
    const Vec2 anywhere{c.box.xmin + dice.unit() * (c.box.xmax - c.box.xmin),
                        c.box.ymin + dice.unit() * (c.box.ymax - c.box.ymin)};
    const Vec2 corner = c.corners[static_cast<std::size_t>(dice.below(static_cast<int>(c.corners.size())))];
    switch (dice.below(4)) {
    case 0:
    case 1:
        return {anywhere.x, corner.y};
    case 2:
        return {corner.x, anywhere.y};
    default:
        return anywhere;
    }
}

// The parent that nesting must give the second ring of {larger, smaller} by the judge, or nullopt where its
// corners clear of the larger ring do not all lie on one side of it.
std::optional<bool> smallerLiesInside(const Ring& larger, const Ring& smaller, double clearance)
{
    std::optional<bool> inside;
    for (const Curve& curve : smaller) {
        if (RegionOracle::clearance({larger}, curve.end) < clearance)
            continue;
        const bool here = RegionOracle::windingNumber({larger}, curve.end) != 0;
        if (inside && *inside != here)
            return std::nullopt;
        inside = here;
    }
    return inside;
}

std::string runCase(std::uint64_t seed)
{
    Dice dice(seed);
    const Case c = randomCase(dice);
    const Profile a{c.first};
    const Profile b{c.second};
    std::ostringstream problems;
    Region regions[5];
    const BooleanOperation operations[3] = {BooleanOperation::unite, BooleanOperation::intersect,
                                            BooleanOperation::subtract};
    for (int k = 0; k < 3; ++k)
        if (const auto status = booleanOf(operations[k], a, b, kTolerance, regions[k]); status != Hosk::eOk)
            problems << " operation " << k << " failed with " << status << ";";
    if (regionOf(a, kTolerance, regions[3]) != Hosk::eOk || regionOf(b, kTolerance, regions[4]) != Hosk::eOk)
        problems << " region failed;";
    const double unitArea = c.scale * c.scale;
    // A lone clockwise ring and its union with another stay clockwise, which the signs of the areas follow.
    const double signA = ringDoubleArea(c.first) < 0.0 ? -1.0 : 1.0;
    const double signB = ringDoubleArea(c.second) < 0.0 ? -1.0 : 1.0;
    const double areaA = area(regions[3]);
    const double areaB = area(regions[4]);
    const double united = area(regions[0]) * (signA < 0.0 && signB < 0.0 ? -1.0 : 1.0);
    const double common = area(regions[1]);
    if (std::abs(united + common - areaA - areaB) > kAreaError * unitArea)
        problems << " union and intersection areas " << united << " + " << common << " != " << areaA << " + " << areaB
                 << ";";
    if (std::abs(area(regions[2]) - (areaA - common)) > kAreaError * unitArea)
        problems << " difference area " << area(regions[2]) << " != " << areaA << " - " << common << ";";
    // The region of each ring alone, which touches nothing of itself, has the ring's own area.
    if (std::abs(areaA - std::abs(ringDoubleArea(c.first)) * 0.5) > kAreaError * unitArea ||
        std::abs(areaB - std::abs(ringDoubleArea(c.second)) * 0.5) > kAreaError * unitArea)
        problems << " a ring's region has area " << areaA << " or " << areaB << ";";
    const KalGeKernel::Vector<KalGeKernel::Vector<Curve>> curvesA{c.first};
    const KalGeKernel::Vector<KalGeKernel::Vector<Curve>> curvesB{c.second};
    const double clearance = kClearance * c.scale;
    for (int s = 0; s < kSamplesPerCase; ++s) {
        const Vec2 p = samplePoint(dice, c);
        if (RegionOracle::clearance(curvesA, p) < clearance || RegionOracle::clearance(curvesB, p) < clearance)
            continue;
        const bool inA = RegionOracle::windingNumber(curvesA, p) != 0;
        const bool inB = RegionOracle::windingNumber(curvesB, p) != 0;
        if ((pointInProfile(a, p, kTolerance) == PointPlace::inside) != inA ||
            (pointInRing(c.second, p, kTolerance) == PointPlace::insideRing) != inB)
            problems << " the point tests misjudge (" << p.x << ", " << p.y << ");";
        const bool expected[5] = {inA || inB, inA && inB, inA && !inB, inA, inB};
        for (int k = 0; k < 5; ++k) {
            const int winding = RegionOracle::windingNumber(RegionOracle::curvesOf(regions[k]), p);
            const int inside = k == 0 && signA < 0.0 && signB < 0.0 ? -1 : 1;
            if (winding != (expected[k] ? inside : 0))
                problems << " result " << k << " winds " << winding << " at (" << p.x << ", " << p.y << ");";
        }
    }
    const bool firstIsLarger = std::abs(ringDoubleArea(c.first)) >= std::abs(ringDoubleArea(c.second));
    const Ring& larger = firstIsLarger ? c.first : c.second;
    const Ring& smaller = firstIsLarger ? c.second : c.first;
    if (const std::optional<bool> inside = smallerLiesInside(larger, smaller, clearance)) {
        const KalGeKernel::Vector<int> parents = ringNestingParents({larger, smaller}, kTolerance);
        if (parents != KalGeKernel::Vector<int>{-1, *inside ? 0 : -1})
            problems << " the smaller ring's parent is " << parents[1] << ";";
    }
    return problems.str();
}

TEST(RingsOnEachOthersLines, SeededCases)
{
    KernelFixtures::runSeededCases(kDefaultCaseCount, runCase);
}

} // namespace
