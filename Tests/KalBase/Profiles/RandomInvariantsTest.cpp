// Area identities of random Booleans through the profile objects, on a coarse grid so that shared edges,
// touching corners and tangent arcs are common.
#include "ProfileFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>
#include <sstream>
#include <string>

using namespace ProfileFixtures;

namespace {

constexpr int kCases = 300;
constexpr int kFirstSeed = 20261228;
constexpr int kFailuresShown = 20;
// Seeds of a long run kept so that they keep passing: a disc in a pocket of the other operand, touching it at the
// middles of both its halves, lies outside it.
constexpr std::uint32_t kOnceFailedSeeds[] = {8731,   20986,  37812,  53556,  56165, 67732,
                                              121594, 123148, 124034, 128990, 160213};
// Turned copies lie this far from the origin.
constexpr double kFarAway = 1e6;
// Relative error of an area identity, and error per unit of distance from the origin of turned figures.
constexpr double kAreaError = 1e-9;
constexpr double kTurnedError = 1e-9;
// Coordinates are multiples of this, in a box of kGridSteps of them.
constexpr double kGrid = 1.0;
constexpr int kGridSteps = 8;

KalGeProfile randomProfile(std::mt19937& random)
{
    std::uniform_int_distribution<int> coordinate(0, kGridSteps);
    std::uniform_int_distribution<int> shapes(1, 3);
    std::uniform_int_distribution<int> kind(0, 3);
    KalGeProfile profile;
    const int count = shapes(random);
    for (int shape = 0; shape < count; ++shape) {
        const double x = coordinate(random) * kGrid;
        const double y = coordinate(random) * kGrid;
        if (kind(random) == 0) {
            const double radius = std::max(1, coordinate(random) / 2) * kGrid;
            profile.createCircle(radius, ZyGePoint2d(x, y));
        } else {
            const double width = std::max(1, coordinate(random)) * kGrid;
            const double height = std::max(1, coordinate(random)) * kGrid;
            static_cast<void>(profile.addRing(rectangleRing(x, y, x + width, y + height)));
        }
    }
    // Overlapping parts are merged first, so that the signed area is the area of the region.
    static_cast<void>(profile.removeRingOverlaps());
    return profile;
}

double areaOf(const std::unique_ptr<KalGeProfile>& profile)
{
    return profile != nullptr ? profile->area() : 0.0;
}

double perimeterOf(const std::unique_ptr<KalGeProfile>& profile)
{
    return profile != nullptr ? profile->perimeter() : 0.0;
}

// Closed rings, oriented by nesting: outer rings positive, holes negative.
std::string wellFormed(const std::unique_ptr<KalGeProfile>& profile)
{
    if (profile == nullptr) {
        return {};
    }
    std::ostringstream problems;
    if (profile->isEmpty()) {
        problems << " an empty result is not null;";
    }
    const std::vector<int> parents = profile->getRingNestingHierarchy();
    for (int index = 0; index < profile->count(); ++index) {
        const KalGeRing& ring = *profile->ringAt(index);
        if (!ring.isContinuous()) {
            problems << " ring " << index << " is open;";
        }
        int depth = 0;
        for (int parent = parents[static_cast<std::size_t>(index)]; parent >= 0;
             parent = parents[static_cast<std::size_t>(parent)]) {
            ++depth;
        }
        if ((ring.area() > 0.0) != (depth % 2 == 0)) {
            problems << " ring " << index << " is not oriented by its nesting;";
        }
    }
    return problems.str();
}

// The three Booleans of two operands: area identities, orientation by nesting, and the same areas and
// perimeters once both operands are turned and carried far from the origin. Nothing when all hold.
std::string runCase(std::uint32_t seed)
{
    std::mt19937 random(seed);
    const KalGeProfile first = randomProfile(random);
    const KalGeProfile second = randomProfile(random);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * std::numbers::pi);
    const ZyGeMatrix2d turn = placement(angle(random), ZyGeVector2d(kFarAway, -kFarAway));
    std::ostringstream problems;
    struct Results {
        std::unique_ptr<KalGeProfile> united;
        std::unique_ptr<KalGeProfile> common;
        std::unique_ptr<KalGeProfile> difference;
    };
    const auto run = [&](const KalGeProfile& a, const KalGeProfile& b) {
        Results results;
        Hosk::ErrorStatus status = Hosk::eOk;
        results.united = a.unionWith(b, -1.0, &status);
        Hosk::ErrorStatus commonStatus = Hosk::eOk;
        results.common = a.intersectWith(b, -1.0, &commonStatus);
        Hosk::ErrorStatus differenceStatus = Hosk::eOk;
        results.difference = a.subtractProfile(b, -1.0, &differenceStatus);
        if (status != Hosk::eOk || commonStatus != Hosk::eOk || differenceStatus != Hosk::eOk) {
            problems << " a Boolean failed;";
        }
        return results;
    };
    const Results plain = run(first, second);
    KalGeProfile firstTurned = first;
    KalGeProfile secondTurned = second;
    firstTurned.transformBy(turn);
    secondTurned.transformBy(turn);
    const Results turned = run(firstTurned, secondTurned);

    const double scale = std::max(1.0, std::abs(first.area()) + std::abs(second.area()));
    if (std::abs(areaOf(plain.united) + areaOf(plain.common) - first.area() - second.area()) > kAreaError * scale) {
        problems << " union and intersection do not add up;";
    }
    if (std::abs(areaOf(plain.difference) - first.area() + areaOf(plain.common)) > kAreaError * scale) {
        problems << " the difference is not A minus the intersection;";
    }
    const std::unique_ptr<KalGeProfile>* plainResults[] = {&plain.united, &plain.common, &plain.difference};
    const std::unique_ptr<KalGeProfile>* turnedResults[] = {&turned.united, &turned.common, &turned.difference};
    for (int k = 0; k < 3; ++k) {
        problems << wellFormed(*plainResults[k]) << wellFormed(*turnedResults[k]);
        // Far from the origin the point tolerance grows with the coordinates, so the turned figures are
        // compared at that scale.
        if (std::abs(areaOf(*plainResults[k]) - areaOf(*turnedResults[k])) > kTurnedError * kFarAway * scale) {
            problems << " turning changes area " << k << ";";
        }
        if (std::abs(perimeterOf(*plainResults[k]) - perimeterOf(*turnedResults[k])) > kTurnedError * kFarAway) {
            problems << " turning changes perimeter " << k << ";";
        }
    }
    return problems.str();
}

} // namespace

TEST(KalGeProfileRandom, AreaIdentitiesHoldTurnedOrNotAndResultsAreOrientedByNesting)
{
    // QUINTOR_RANDOM_CASES asks for a longer run, from the seed QUINTOR_RANDOM_FIRST on.
    const char* configured = std::getenv("QUINTOR_RANDOM_CASES");
    const char* firstSeed = std::getenv("QUINTOR_RANDOM_FIRST");
    const int count = configured != nullptr ? std::atoi(configured) : kCases;
    const int first = firstSeed != nullptr ? std::atoi(firstSeed) : kFirstSeed;
    int failures = 0;
    for (int seed = first; seed < first + count; ++seed) {
        const std::string problems = runCase(static_cast<std::uint32_t>(seed));
        if (!problems.empty() && ++failures <= kFailuresShown) {
            ADD_FAILURE() << "seed " << seed << ":" << problems;
        }
    }
    EXPECT_EQ(failures, 0) << "of " << count << " cases";
}

TEST(KalGeProfileRandom, CasesThatOnceFailedHold)
{
    for (const std::uint32_t seed : kOnceFailedSeeds) {
        EXPECT_EQ(runCase(seed), "") << "seed " << seed;
    }
}
