// Seeded random chains of Booleans checked against invariants: lattice boxes, all turned by one random rotation,
// must keep the volume and the boundary area of the counted cells, also where a tool is two boxes put together
// that touch along an edge or at a corner, exactly or a fraction of the tolerance apart; freely placed boxes must
// have union plus intersection equal to the sum of their volumes. MOLDEX_RANDOM_CHAINS sets how many chains run
// (a long run for a release note).
#include "Moldex/Body.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/PolygonVertexData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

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

// A box of whole cells, from its low corner up to but not including its high corner, in cell numbers.
struct CellBox {
    int low[3], high[3];
};

CellBox randomCellBox(std::mt19937& random)
{
    std::uniform_int_distribution<int> corner(0, kLatticeCells - 1);
    CellBox box;
    for (int axis = 0; axis < 3; ++axis) {
        const int a = corner(random), b = corner(random);
        box.low[axis] = std::min(a, b);
        box.high[axis] = std::max(a, b) + 1;
    }
    return box;
}

// A second box that touches the first along an edge (two axes side by side, one overlapping) or at a corner
// (all three side by side), so that the two share neither volume nor a face.
CellBox touchingCellBox(std::mt19937& random, const CellBox& first)
{
    std::uniform_int_distribution<int> extent(1, 2), coin(0, 1), axisPick(0, 2);
    const int overlapping = coin(random) ? axisPick(random) : -1; // -1: a corner contact
    CellBox second;
    for (int axis = 0; axis < 3; ++axis) {
        int& low = second.low[axis];
        int& high = second.high[axis];
        if (axis == overlapping) {
            // Any run of cells that shares at least one cell with the first box's run.
            std::uniform_int_distribution<int> within(first.low[axis], first.high[axis] - 1);
            const int shared = within(random);
            low = shared - extent(random) + 1;
            high = shared + extent(random);
        } else if (coin(random)) {
            low = first.high[axis];
            high = low + extent(random);
        } else {
            high = first.low[axis];
            low = high - extent(random);
        }
    }
    return second;
}

void addCells(const CellBox& box, std::set<Cell>& cells)
{
    for (int x = box.low[0]; x < box.high[0]; ++x)
        for (int y = box.low[1]; y < box.high[1]; ++y)
            for (int z = box.low[2]; z < box.high[2]; ++z)
                cells.insert({x, y, z});
}

Body cellBody(const CellBox& box, const Transf3d& placement)
{
    Body body = Body::box({box.low[0] * kCellSize, box.low[1] * kCellSize, box.low[2] * kCellSize},
                          {(box.high[0] - box.low[0]) * kCellSize, (box.high[1] - box.low[1]) * kCellSize,
                           (box.high[2] - box.low[2]) * kCellSize});
    body.transform(placement);
    return body;
}

// Where a lattice chain puts its cells: turned by one random rotation about a random point, some far away.
Transf3d latticePlacement(std::mt19937& random, int seed)
{
    return randomPlacement(random, seed % 3 == 0 ? 1e7 : 1e3);
}

// A body of lattice cells and the cells it must hold. Each Boolean with a tool of one or more boxes put together
// is checked for validity, the volume and the boundary area of the counted cells.
class LatticeBody {
public:
    explicit LatticeBody(const Transf3d& placement) : placement_(placement) {}

    // Whether the Boolean succeeded and its result is right; a fault is tallied and reported with `where`. The
    // lumps after the first are moved by `offset`, in cell coordinates, so that their contact is off by it.
    bool apply(int kind, const std::vector<CellBox>& lumps, Tally& tally, const std::string& where,
               const Vector3d& offset = {})
    {
        std::set<Cell> toolCells;
        Body tool;
        for (std::size_t i = 0; i < lumps.size(); ++i) {
            addCells(lumps[i], toolCells);
            tool.combine(cellBody(lumps[i], i == 0 ? placement_ : placement_ * Transf3d::translation(offset)));
        }
        std::set<Cell> expected;
        if (kind == kBoolOperUnite) {
            expected = cells_;
            expected.insert(toolCells.begin(), toolCells.end());
        } else {
            for (const Cell& cell : cells_)
                if (toolCells.count(cell) == (kind == kBoolOperIntersect ? 1u : 0u))
                    expected.insert(cell);
        }
        ++tally.operations;
        try {
            body_ = body_.boolOper(tool, static_cast<BoolOperType>(kind));
        } catch (const ErrorCode&) {
            ++tally.threw;
            ADD_FAILURE() << where << " threw";
            return false;
        }
        cells_ = expected;
        const double volume = static_cast<double>(cells_.size()) * kCellSize * kCellSize * kCellSize;
        const double area = exposedArea(cells_);
        const bool right = std::fabs(body_.volume() - volume) <= kVolumeRelative * std::max(volume, 1e6) &&
                           std::fabs(body_.surfaceArea() - area) <= kVolumeRelative * std::max(area, 1e4) &&
                           (cells_.empty() ? body_.isEmpty() : body_.isValid(-1));
        if (!right) {
            ++tally.wrong;
            ADD_FAILURE() << where << " volume " << body_.volume() << " expected " << volume << ", area "
                          << body_.surfaceArea() << " expected " << area;
        }
        return right;
    }

private:
    Transf3d placement_;
    Body body_;
    std::set<Cell> cells_;
};

// What the lattice chains use as tools: boxes only, or every other tool, by a coin, two boxes put together that
// touch along an edge or at a corner, one body of two lumps.
enum class Tools { kBoxes, kTouchingLumps };

// A random direction.
Vector3d randomDirection(std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(-1, 1);
    for (;;) {
        const Vector3d v(unit(random), unit(random), unit(random));
        if (v.length() > 0.1 && v.length() <= 1)
            return v.normalized();
    }
}

// One chain of lattice Booleans; stops at the first fault. With a contact offset, in tolerances, the second
// lump of every tool is moved by that much in one direction drawn for the chain, so that all lumps moved stand
// the same way and no two faces of the chain lie farther apart than the offset where the cells meet.
void runLatticeChain(int seed, Tally& tally, Tools tools = Tools::kBoxes, double contactOffset = 0)
{
    std::mt19937 random(static_cast<unsigned>(seed));
    LatticeBody body(latticePlacement(random, seed));
    const Vector3d offset = contactOffset > 0 ? randomDirection(random) * (contactOffset * gEpsAbs) : Vector3d();
    std::uniform_int_distribution<int> operation(0, 2), coin(0, 1);
    for (int step = 0; step < kOperationsPerChain; ++step) {
        std::vector<CellBox> lumps = {randomCellBox(random)};
        if (tools == Tools::kTouchingLumps && coin(random))
            lumps.push_back(touchingCellBox(random, lumps.front()));
        const int kind = step == 0 ? kBoolOperUnite : operation(random);
        if (!body.apply(kind, lumps, tally, "seed " + std::to_string(seed) + " step " + std::to_string(step), offset))
            return;
    }
}

// Chains that once failed, kept so that they keep passing: a face whose cycle began with a bridge.
const int kOnceFailedLatticeSeeds[] = {516, 2176, 2350, 3107};

// The chains with touching lumps draw from seeds of their own, apart from the plain lattice chains.
constexpr int kTouchingLumpsSeeds = 1000000;

// Chains with touching lumps that once failed, reduced to the steps that matter, in cell numbers; each fails
// without one part of what the Boolean does for lumps that touch. Each runs as built and as placed by its seed.
struct ReducedStep {
    int kind;
    std::vector<CellBox> lumps;
};
const struct {
    const char* fault;
    int seed;
    std::vector<ReducedStep> steps;
    Vector3d offset = {}; // of the lumps after the first, in tolerances
} kOnceFailedTouchingChains[] = {
    {"a lump's corner on the other lump's edge, met only through the other body's edge",
     1000071,
     {{kBoolOperUnite, {{{0, 0, 3}, {3, 3, 4}}}},
      {kBoolOperIntersect, {{{0, 0, 2}, {2, 3, 4}}, {{0, 3, 4}, {1, 4, 5}}}}}},
    {"edges crossing where a lump's corner lies on both",
     1000103,
     {{kBoolOperUnite, {{{1, 1, 2}, {3, 4, 3}}, {{1, -1, 0}, {4, 1, 2}}}},
      {kBoolOperIntersect, {{{0, 1, 0}, {3, 4, 5}}, {{-2, 4, 1}, {0, 5, 3}}}}}},
    {"lumps touching at a corner joined there by the other body",
     1000197,
     {{kBoolOperUnite, {{{0, 1, 3}, {2, 2, 5}}, {{2, 2, 5}, {4, 3, 7}}}}, {kBoolOperUnite, {{{1, 2, 2}, {4, 3, 5}}}}}},
    {"a lump's corner inside a face of the other body and on the other lump's edge",
     1000289,
     {{kBoolOperUnite, {{{2, 1, 0}, {5, 3, 4}}, {{1, 3, 3}, {2, 5, 5}}}},
      {kBoolOperIntersect, {{{0, 2, 2}, {3, 3, 4}}}}}},
    {"an edge piercing a face of the other body at a lump's corner",
     1000030,
     {{kBoolOperUnite, {{{2, 2, 4}, {5, 4, 5}}, {{0, 3, 2}, {2, 5, 4}}}},
      {kBoolOperSubtract, {{{1, 3, 2}, {4, 4, 5}}}}}},
    {"faces staying beside the change hold the vertices of lumps joined there",
     1014030,
     {{kBoolOperUnite, {{{1, 2, 1}, {3, 4, 3}}, {{0, 2, 3}, {1, 4, 5}}}},
      {kBoolOperUnite, {{{2, 0, 0}, {4, 4, 2}}, {{4, -2, 0}, {6, 0, 2}}}},
      {kBoolOperUnite, {{{4, 0, 1}, {5, 5, 5}}, {{5, -2, 1}, {7, 0, 4}}}}}},
    {"lumps a tenth of the tolerance from touching at a corner, one joined to a box by a face",
     1000002,
     {{kBoolOperUnite, {{{2, 4, 2}, {3, 5, 3}}, {{3, 5, 3}, {4, 6, 4}}}}, {kBoolOperUnite, {{{3, 4, 3}, {4, 5, 4}}}}},
     {0.0188761, -0.064803, 0.0737852}},
    {"a tool of lumps a tenth of the tolerance from touching along an edge",
     1000010,
     {{kBoolOperUnite, {{{2, 3, 4}, {3, 5, 5}}}},
      {kBoolOperSubtract, {{{2, 3, 3}, {4, 4, 5}}, {{1, 3, 5}, {2, 4, 6}}}}},
     {0.00868702, -0.0979918, -0.0179482}},
    {"a tool of lumps nearly the tolerance from touching at a corner",
     1000025,
     {{kBoolOperUnite, {{{4, -1, -1}, {5, 0, 1}}}},
      {kBoolOperUnite, {{{4, 0, 0}, {5, 1, 1}}, {{5, -1, -1}, {6, 0, 0}}}}},
     {-0.640677, 0.629055, 0.0618262}},
};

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

TEST(RandomBooleans, LatticeBoxesAndTouchingLumpsKeepTheCountedCells)
{
    Tally tally;
    for (const auto& chain : kOnceFailedTouchingChains)
        for (const bool placed : {false, true}) {
            std::mt19937 random(static_cast<unsigned>(chain.seed));
            LatticeBody body(placed ? latticePlacement(random, chain.seed) : Transf3d());
            for (std::size_t step = 0; step < chain.steps.size(); ++step)
                if (!body.apply(chain.steps[step].kind, chain.steps[step].lumps, tally,
                                std::string(chain.fault) + (placed ? ", placed," : ", as built,") + " step " +
                                    std::to_string(step),
                                chain.offset * gEpsAbs))
                    break;
        }
    const int chains = chainCount();
    for (int chain = 0; chain < chains; ++chain)
        runLatticeChain(kTouchingLumpsSeeds + chain, tally, Tools::kTouchingLumps);
    report("touching lumps", tally);
}

// Lumps whose contact is off by a fraction of the tolerance, apart or into each other, still touch.
TEST(RandomBooleans, LatticeBoxesAndNearlyTouchingLumpsKeepTheCountedCells)
{
    const int chains = chainCount();
    for (const double offset : {0.1, 0.9}) {
        Tally tally;
        for (int chain = 0; chain < chains; ++chain)
            runLatticeChain(kTouchingLumpsSeeds + chain, tally, Tools::kTouchingLumps, offset);
        report(("touching lumps off by " + std::to_string(offset) + " tolerance").c_str(), tally);
    }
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
