// Seeded random chains of Booleans checked against invariants: lattice boxes, all turned by one random rotation,
// must keep the volume and the boundary area of the counted cells; freely placed boxes must have union plus
// intersection equal to the sum of their volumes. MOLDEX_RANDOM_CHAINS sets how many chains run (a long run for a
// release note).
#include "Moldex/Body.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/PolygonVertexData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <tuple>

using namespace Moldex;

namespace {

constexpr int kDefaultChains = 60;
constexpr int kOperationsPerChain = 6;
constexpr int kLatticeCells = 5;    // per axis
constexpr double kCellSize = 100.0; // model units
constexpr double kVolumeRelative = 1e-7;

int chainCount()
{
    const char* setting = std::getenv("MOLDEX_RANDOM_CHAINS");
    return setting ? std::max(1, std::atoi(setting)) : kDefaultChains;
}

Transf3d randomPlacement(std::mt19937& random, double farAway)
{
    std::uniform_real_distribution<double> unit(-1, 1), angle(0, 2 * M_PI);
    Vector3d axis(unit(random), unit(random), unit(random));
    if (axis.isNull(1e-3))
        axis = Vector3d::kZDir;
    return Transf3d::translation({farAway * unit(random), farAway * unit(random), farAway * unit(random)}) *
           Transf3d::rotation(angle(random), axis);
}

using Cell = std::tuple<int, int, int>;

// The area of the cells' boundary: every cell side whose neighbour is not a cell. A skin left between two
// cells, or a missing face, shows here even where the volume is right.
double exposedArea(const std::set<Cell>& cells)
{
    const int steps[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    int sides = 0;
    for (const auto& [x, y, z] : cells)
        for (const auto& step : steps)
            if (!cells.count({x + step[0], y + step[1], z + step[2]}))
                ++sides;
    return sides * kCellSize * kCellSize;
}

struct Tally {
    int operations = 0, threw = 0, wrong = 0;
};

void report(const char* name, const Tally& tally)
{
    std::printf("%s: %d Booleans, %d threw, %d wrong\n", name, tally.operations, tally.threw, tally.wrong);
}

// One chain of lattice Booleans; stops at the first fault.
void runLatticeChain(int seed, Tally& tally)
{
    {
        std::mt19937 random(static_cast<unsigned>(seed));
        const Transf3d placement = randomPlacement(random, seed % 3 == 0 ? 1e7 : 1e3);
        std::uniform_int_distribution<int> corner(0, kLatticeCells - 1), operation(0, 2);
        std::set<Cell> cells;
        Body body;
        for (int step = 0; step < kOperationsPerChain; ++step) {
            int low[3], high[3];
            for (int axis = 0; axis < 3; ++axis) {
                const int a = corner(random), b = corner(random);
                low[axis] = std::min(a, b);
                high[axis] = std::max(a, b) + 1;
            }
            std::set<Cell> boxCells;
            for (int x = low[0]; x < high[0]; ++x)
                for (int y = low[1]; y < high[1]; ++y)
                    for (int z = low[2]; z < high[2]; ++z)
                        boxCells.insert({x, y, z});
            Body box = Body::box(
                {low[0] * kCellSize, low[1] * kCellSize, low[2] * kCellSize},
                {(high[0] - low[0]) * kCellSize, (high[1] - low[1]) * kCellSize, (high[2] - low[2]) * kCellSize});
            box.transform(placement);
            const int kind = step == 0 ? kBoolOperUnite : operation(random);
            std::set<Cell> expected;
            if (kind == kBoolOperUnite) {
                expected = cells;
                expected.insert(boxCells.begin(), boxCells.end());
            } else {
                for (const Cell& cell : cells)
                    if (boxCells.count(cell) == (kind == kBoolOperIntersect ? 1u : 0u))
                        expected.insert(cell);
            }
            ++tally.operations;
            try {
                body = body.boolOper(box, static_cast<BoolOperType>(kind));
            } catch (const ErrorCode&) {
                ++tally.threw;
                ADD_FAILURE() << "seed " << seed << " step " << step << " threw";
                return;
            }
            cells = expected;
            const double volume = static_cast<double>(cells.size()) * kCellSize * kCellSize * kCellSize;
            const double area = exposedArea(cells);
            const bool right = std::fabs(body.volume() - volume) <= kVolumeRelative * std::max(volume, 1e6) &&
                               std::fabs(body.surfaceArea() - area) <= kVolumeRelative * std::max(area, 1e4) &&
                               (cells.empty() ? body.isEmpty() : body.isValid(-1));
            if (!right) {
                ++tally.wrong;
                ADD_FAILURE() << "seed " << seed << " step " << step << " volume " << body.volume() << " expected "
                              << volume << ", area " << body.surfaceArea() << " expected " << area;
                return;
            }
        }
    }
}

// Chains that once failed, kept so that they keep passing: a face whose cycle began with a bridge.
const int kOnceFailedLatticeSeeds[] = {516, 2176, 2350, 3107};

} // namespace

TEST(RandomBooleans, LatticeBoxesKeepTheCountedCells)
{
    Tally tally;
    for (int seed : kOnceFailedLatticeSeeds)
        runLatticeChain(seed, tally);
    const int chains = chainCount();
    for (int seed = 0; seed < chains; ++seed)
        runLatticeChain(seed, tally);
    report("lattice", tally);
}

TEST(RandomBooleans, UnionPlusIntersectionIsTheSum)
{
    Tally tally;
    const int chains = chainCount();
    // Offsets of the second box's faces from the first's: flush within a tenth of the tolerance, a hundred
    // tolerances apart, and free.
    const double offsets[] = {0.1 * kDefaultEpsAbs, 100 * kDefaultEpsAbs, 0};
    for (int seed = 0; seed < chains; ++seed) {
        std::mt19937 random(static_cast<unsigned>(1000 + seed));
        std::uniform_real_distribution<double> position(0, 300), size(50, 300), pick(0, 1);
        const Transf3d placement = randomPlacement(random, 1e4);
        const double offset = offsets[seed % 3];
        Point3d cornerA(position(random), position(random), position(random));
        Vector3d sizeA(size(random), size(random), size(random));
        Point3d cornerB(position(random), position(random), position(random));
        Vector3d sizeB(size(random), size(random), size(random));
        if (offset > 0)
            for (int axis = 0; axis < 3; ++axis)
                if (pick(random) < 0.5)
                    cornerB[axis] = cornerA[axis] + offset; // a flush or nearly flush side
        Body a = Body::box(cornerA, sizeA), b = Body::box(cornerB, sizeB);
        a.transform(placement);
        b.transform(placement);
        tally.operations += 2;
        try {
            const Body united = a + b, common = a * b;
            const double sum = a.volume() + b.volume();
            if (std::fabs(united.volume() + common.volume() - sum) > kVolumeRelative * sum || !united.isValid()) {
                ++tally.wrong;
                ADD_FAILURE() << "seed " << seed << ": " << united.volume() << " + " << common.volume()
                              << " != " << sum;
            }
        } catch (const ErrorCode&) {
            ++tally.threw;
            ADD_FAILURE() << "seed " << seed << " threw";
        }
    }
    report("free boxes", tally);
}

namespace {

// A random operand: a box, or a faceted cylinder of 8 to 48 facets, each turned on its own so that faces meet at
// any slope.
Body randomSolid(std::mt19937& random)
{
    // Placed about the origin and turned about it, so that most pairs overlap.
    std::uniform_real_distribution<double> position(-120, 0), size(40, 250), pick(0, 1);
    const Transf3d placement = randomPlacement(random, 20);
    Body solid;
    if (pick(random) < 0.5) {
        solid = Body::box({position(random), position(random), position(random)},
                          {size(random), size(random), size(random)});
    } else {
        PolygonVertexData circle;
        circle.circle = Circle3d({position(random), position(random), 0}, {0, 0, 1}, size(random) / 2);
        circle.facetCount = 8 + static_cast<int>(pick(random) * 40);
        const Point3d start = circle.circle.center + Vector3d(circle.circle.radius, 0, 0);
        const PolygonVertexData* data[] = {&circle};
        solid = Body::extrusion(&start, data, 1, {0, 0, 1}, {0, 0, size(random)});
    }
    solid.transform(placement);
    return solid;
}

} // namespace

TEST(RandomBooleans, SlopedBoxesAndCylindersKeepTheSum)
{
    Tally tally;
    const int chains = chainCount();
    for (int seed = 0; seed < chains; ++seed) {
        std::mt19937 random(static_cast<unsigned>(5000 + seed));
        const Body a = randomSolid(random), b = randomSolid(random);
        tally.operations += 3;
        try {
            const Body united = a + b, common = a * b, difference = a - b;
            const double sum = a.volume() + b.volume();
            const bool sumHolds = std::fabs(united.volume() + common.volume() - sum) <= kVolumeRelative * sum;
            const bool splitHolds =
                std::fabs(difference.volume() + common.volume() - a.volume()) <= kVolumeRelative * sum;
            if (!sumHolds || !splitHolds || !united.isValid() || (!difference.isEmpty() && !difference.isValid())) {
                ++tally.wrong;
                ADD_FAILURE() << "seed " << seed << ": " << united.volume() << " + " << common.volume()
                              << " != " << sum;
            }
        } catch (const ErrorCode&) {
            ++tally.threw;
            ADD_FAILURE() << "seed " << seed << " threw";
        }
    }
    report("sloped solids", tally);
}
