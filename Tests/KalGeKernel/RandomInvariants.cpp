// Seeded random Booleans of lines and arcs on a coarse grid, so that shared edges, touching corners and
// tangent arcs are the rule, each vertex a rounding error off the grid, turned to random angles far from
// the origin. Each case checks the area
// identities, point membership against an independent oracle, that every result ring is closed and
// oriented by nesting, and that area and perimeter do not change when the case is turned.
//
// QUINTOR_RANDOM_CASES sets the number of cases (each runs five Booleans, turned and not) and
// QUINTOR_RANDOM_FIRST the first seed. A case that fails is copied as explicit input into the table of
// BooleanChecks, which does not change when this generator does.
#include "KernelFixtures.h"
#include "RegionOracle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

using namespace KernelFixtures;

namespace {

constexpr int kDefaultCaseCount = 400;
constexpr int kGridCells = 7;
constexpr int kSamplesPerCase = 24;
// Relative to the grid unit: the clearance that sampled points keep from every edge, and the allowed
// errors of areas (in unit²), perimeters and ring closure (in units).
constexpr double kClearance = 1e-3;
constexpr double kAreaError = 1e-6;
constexpr double kLengthError = 1e-6;

Ring randomShape(Dice& dice)
{
    const double x0 = dice.below(kGridCells - 1);
    const double y0 = dice.below(kGridCells - 1);
    const double x1 = x0 + 1 + dice.below(3);
    const double y1 = y0 + 1 + dice.below(3);
    Ring ring;
    switch (dice.below(5)) {
    case 0:
    case 1:
        ring = box(x0, y0, x1, y1);
        break;
    case 2: {
        const double radius = 1 + dice.below(2);
        const double start = dice.below(4) * kPi * 0.5;
        const Vec2 centre{x0 + radius - 1, y0 + radius - 1};
        ring = {Curve::arc(centre, radius, start, kPi), Curve::arc(centre, radius, start + kPi, kPi)};
        for (Curve& arc : ring) { // grid points exactly
            arc.start = {std::round(arc.start.x), std::round(arc.start.y)};
            arc.end = {std::round(arc.end.x), std::round(arc.end.y)};
        }
        break;
    }
    case 3: {
        // A box whose left side bulges out as a half circle.
        const double radius = (y1 - y0) * 0.5;
        ring = box(x0, y0, x1, y1);
        ring[3] = Curve::arc({x0, y0 + radius}, radius, kPi * 0.5, kPi);
        ring[3].start = {x0, y1};
        ring[3].end = {x0, y0};
        break;
    }
    default: {
        // A polygon of grid points, possibly crossing itself or of zero area.
        const int corners = 3 + dice.below(3);
        KalGeKernel::Vector<Vec2> points;
        for (int i = 0; i < corners; ++i)
            points.push_back(
                {static_cast<double>(dice.below(kGridCells)), static_cast<double>(dice.below(kGridCells))});
        for (int i = 0; i < corners; ++i)
            if (!(points[static_cast<std::size_t>(i)] == points[static_cast<std::size_t>((i + 1) % corners)]))
                ring.push_back(Curve::line(points[static_cast<std::size_t>(i)],
                                           points[static_cast<std::size_t>((i + 1) % corners)]));
        break;
    }
    }
    if (dice.below(4) == 0)
        ring = reversedRing(ring);
    return ring;
}

// Each vertex and centre moves by up to this much (absolute, below the tolerance of 1e-8), as flush
// edges of drawn geometry do: grid points then meet only within tolerance.
constexpr double kJitter = 3e-9;

Profile randomProfile(Dice& dice, double scale)
{
    Profile profile;
    const int rings = 1 + dice.below(3);
    for (int i = 0; i < rings; ++i) {
        Ring ring = randomShape(dice);
        if (ring.size() < 2)
            continue;
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const Vec2 shift = Vec2{dice.unit() - 0.5, dice.unit() - 0.5} * (2.0 * kJitter / scale);
            ring[k].start = ring[k].start + shift;
            ring[(k + ring.size() - 1) % ring.size()].end = ring[k].start;
            ring[k].centre = ring[k].centre + shift;
        }
        profile.push_back(ring);
    }
    return profile;
}

struct Placed {
    Placement placement;
    double scale;

    Profile apply(const Profile& profile) const
    {
        Profile scaled;
        for (const Ring& ring : profile) {
            Ring curves;
            for (Curve curve : ring) {
                curve.start = curve.start * scale;
                curve.end = curve.end * scale;
                curve.centre = curve.centre * scale;
                curve.radius *= scale;
                curves.push_back(curve);
            }
            scaled.push_back(curves);
        }
        return placement.apply(scaled);
    }
};

struct Outcome {
    double area[3] = {0, 0, 0}; // union, intersection, difference
    double perimeter[3] = {0, 0, 0};
};

// Runs one case placed as given and reports what is wrong with it.
Outcome runPlaced(const Profile& a, const Profile& b, const Placed& placed, Dice& samples, std::ostringstream& problems)
{
    const Profile first = placed.apply(a);
    const Profile second = placed.apply(b);
    const double unitArea = placed.scale * placed.scale;
    Region regions[5];
    const BooleanOperation operations[3] = {BooleanOperation::unite, BooleanOperation::intersect,
                                            BooleanOperation::subtract};
    for (int k = 0; k < 3; ++k)
        if (const auto status = booleanOf(operations[k], first, second, 1e-8, regions[k]); status != Hosk::eOk)
            problems << " operation " << k << " failed with " << status << ";";
    if (regionOf(first, 1e-8, regions[3]) != Hosk::eOk || regionOf(second, 1e-8, regions[4]) != Hosk::eOk)
        problems << " region failed;";
    Outcome outcome;
    for (int k = 0; k < 3; ++k) {
        outcome.area[k] = area(regions[k]);
        outcome.perimeter[k] = perimeter(regions[k]);
    }
    const double areaA = area(regions[3]);
    const double areaB = area(regions[4]);
    // The union of operands with clockwise rings only stays clockwise.
    auto clockwiseOnly = [](const Profile& profile) {
        return std::all_of(profile.begin(), profile.end(), [](const Ring& ring) { return ringDoubleArea(ring) < 0.0; });
    };
    const bool unionStaysClockwise =
        clockwiseOnly(first) && clockwiseOnly(second) && !(first.empty() && second.empty());
    if (unionStaysClockwise)
        outcome.area[0] = -outcome.area[0];
    if (std::abs(outcome.area[0] + outcome.area[1] - areaA - areaB) > kAreaError * unitArea)
        problems << " union and intersection areas " << outcome.area[0] << " + " << outcome.area[1] << " != " << areaA
                 << " + " << areaB << ";";
    if (std::abs(outcome.area[2] - (areaA - outcome.area[1])) > kAreaError * unitArea)
        problems << " difference area " << outcome.area[2] << " != " << areaA << " - " << outcome.area[1] << ";";
    for (int k = 0; k < 5; ++k)
        for (const PieceRing& ring : regions[k].rings)
            for (std::size_t i = 0; i < ring.size(); ++i)
                if (distance(ring[i].curve.end, ring[(i + 1) % ring.size()].curve.start) > kLengthError * placed.scale)
                    problems << " result " << k << " has an open ring;";
    // Callers look the vertices of a result up again on the curves they came from.
    const double tolerance = effectiveTolerance(first, second, 1e-8);
    const Profile* const operands[5][2] = {
        {&first, &second}, {&first, &second}, {&first, &second}, {&first, nullptr}, {&second, nullptr}};
    for (int k = 0; k < 5; ++k)
        if (const double drift = farthestVertexOffItsCurves(regions[k], operands[k], tolerance);
            drift > kFarthestOffItsCurves)
            problems << " result " << k << " has a vertex " << drift << " tolerances off its source;";
    // Membership at sampled points clear of every input edge.
    const auto curvesA = first;
    const auto curvesB = second;
    for (int s = 0; s < kSamplesPerCase; ++s) {
        const Vec2 local{-1 + samples.unit() * (kGridCells + 2), -1 + samples.unit() * (kGridCells + 2)};
        const Vec2 p = placed.placement.apply(local * placed.scale);
        if (RegionOracle::clearance(curvesA, p) < kClearance * placed.scale ||
            RegionOracle::clearance(curvesB, p) < kClearance * placed.scale)
            continue;
        const bool inA = RegionOracle::windingNumber(curvesA, p) != 0;
        const bool inB = RegionOracle::windingNumber(curvesB, p) != 0;
        const bool expected[5] = {inA || inB, inA && inB, inA && !inB, inA, inB};
        for (int k = 0; k < 5; ++k) {
            const int winding = RegionOracle::windingNumber(RegionOracle::curvesOf(regions[k]), p);
            const int inside = k == 0 && unionStaysClockwise ? -1 : 1;
            if (winding != (expected[k] ? inside : 0))
                problems << " result " << k << " winds " << winding << " at (" << local.x << ", " << local.y << ");";
        }
    }
    return outcome;
}

std::string runCase(std::uint64_t seed)
{
    Dice dice(seed);
    const double scale = dice.below(2) == 0 ? 1.0 : 1000.0;
    const Profile a = randomProfile(dice, scale);
    const Profile b = randomProfile(dice, scale);
    const Placed turned{{dice.unit() * kTwoPi, {(dice.unit() - 0.5) * 2e5, (dice.unit() - 0.5) * 2e5}}, scale};
    const Placed plain{{0.0, {0.0, 0.0}}, scale};
    std::ostringstream problems;
    Dice samples(seed ^ 0x9e3779b97f4a7c15ull);
    const Outcome reference = runPlaced(a, b, plain, samples, problems);
    const Outcome moved = runPlaced(a, b, turned, samples, problems);
    for (int k = 0; k < 3; ++k) {
        if (std::abs(reference.area[k] - moved.area[k]) > kAreaError * scale * scale)
            problems << " turning changes area " << k << " from " << reference.area[k] << " to " << moved.area[k]
                     << ";";
        if (std::abs(reference.perimeter[k] - moved.perimeter[k]) > kLengthError * scale * 10)
            problems << " turning changes perimeter " << k << " from " << reference.perimeter[k] << " to "
                     << moved.perimeter[k] << ";";
    }
    return problems.str();
}

TEST(RandomInvariants, SeededCasesOnACoarseGrid)
{
    KernelFixtures::runSeededCases(kDefaultCaseCount, runCase);
}

} // namespace
