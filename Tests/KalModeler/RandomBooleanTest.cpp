// Seeded random chains of Booleans checked against invariants: lattice boxes, all turned by one random rotation,
// must keep the volume and the boundary area of the counted cells, also where a tool is two boxes put together
// that touch along an edge or at a corner, exactly or a fraction of the tolerance apart; freely placed boxes must
// have union plus intersection equal to the sum of their volumes; and tools of two boxes, cylinders or sloped
// prisms that touch must give what their lumps give one at a time. MOLDEX_RANDOM_CHAINS sets how many chains run
// (a long run for a release note).
#include "Moldex/Body.h"
#include "Moldex/Edge.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/Face.h"
#include "Moldex/PolygonVertexData.h"
#include "Moldex/Vertex.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Chains kept so that they keep passing: a face whose cycle begins with a bridge.
const int kOnceFailedLatticeSeeds[] = {516, 2176, 2350, 3107};

// The chains with touching lumps draw from seeds of their own, apart from the plain lattice chains.
constexpr int kTouchingLumpsSeeds = 1000000;

// Chains with touching lumps, reduced to the steps that matter, in cell numbers; each needs one part of what the
// Boolean does for lumps that touch. Each runs as built and as placed by its seed.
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

namespace {

// A convex solid about the origin: a box, a faceted cylinder of 8 to 48 facets or a prism of a triangle or a
// quadrilateral extruded along a sloping vector, turned at random.
Body randomConvexSolid(std::mt19937& random)
{
    std::uniform_real_distribution<double> size(40, 250), pick(0, 1), slope(-0.6, 0.6);
    const double form = pick(random);
    Body solid;
    if (form < 1.0 / 3) {
        solid = Body::box({0, 0, 0}, {size(random), size(random), size(random)});
    } else if (form < 2.0 / 3) {
        PolygonVertexData circle;
        circle.circle = Circle3d({0, 0, 0}, {0, 0, 1}, size(random) / 2);
        circle.facetCount = 8 + static_cast<int>(pick(random) * 40);
        const Point3d start = circle.circle.center + Vector3d(circle.circle.radius, 0, 0);
        const PolygonVertexData* data[] = {&circle};
        solid = Body::extrusion(&start, data, 1, {0, 0, 1}, {0, 0, size(random)});
    } else {
        // Corners at rising angles about the origin, so that the polygon is convex.
        const int corners = pick(random) < 0.5 ? 3 : 4;
        std::vector<Point3d> points;
        for (int i = 0; i < corners; ++i) {
            const double angle = 2 * M_PI * (i + 0.25 + 0.5 * pick(random)) / corners;
            const double radius = size(random) / 2;
            points.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0);
        }
        const double height = size(random);
        solid = Body::extrusion(points.data(), corners, {0, 0, 1},
                                {slope(random) * height, slope(random) * height, height});
    }
    solid.transform(randomPlacement(random, 0));
    return solid;
}

// A vertex or an edge of a convex solid that alone lies farthest along `outward`: the sum of the normals of
// the faces at it. `ends` holds the vertex, or the edge's two ends.
struct Feature {
    std::vector<Point3d> ends;
    Vector3d outward;
};

// A random vertex (or edge, when `edge` is set) of the convex solid, with the direction in which it alone is
// farthest out, by a clear margin against the solid's other vertices.
Feature randomFeature(std::mt19937& random, const Body& solid, bool edge)
{
    std::vector<Feature> features;
    std::vector<Point3d> corners;
    std::vector<std::pair<const Vertex*, Vector3d>> atVertex;
    for (const Face* face = solid.faceList(); face; face = face->next()) {
        const Edge* e = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, e = e->next()) {
            atVertex.emplace_back(e->vertex(), face->plane().normal);
            if (edge && e->isEulerEdge())
                features.push_back(
                    {{e->startPoint(), e->endPoint()}, face->plane().normal + e->partner()->face()->plane().normal});
        }
    }
    if (!edge) {
        // Grouped by the vertices' serials, which unlike their addresses are the same in every run.
        std::stable_sort(atVertex.begin(), atVertex.end(),
                         [](const auto& x, const auto& y) { return x.first->serial() < y.first->serial(); });
        for (auto run = atVertex.begin(); run != atVertex.end();) {
            Feature feature{{run->first->point()}, {}};
            auto end = run;
            for (; end != atVertex.end() && end->first == run->first; ++end)
                feature.outward += end->second;
            features.push_back(feature);
            run = end;
        }
    }
    for (const auto& [vertex, normal] : atVertex)
        corners.push_back(vertex->point());
    const double margin = 1e-5 * solid.interval().size().length();
    std::shuffle(features.begin(), features.end(), random);
    for (Feature& feature : features) {
        feature.outward.normalize();
        bool alone = true;
        for (const Point3d& corner : corners) {
            const bool own = std::any_of(feature.ends.begin(), feature.ends.end(),
                                         [&](const Point3d& end) { return end.distanceTo(corner) == 0; });
            if (!own && (corner - feature.ends.front()) % feature.outward > -margin)
                alone = false;
        }
        if (alone)
            return feature;
    }
    ADD_FAILURE() << "no feature stands alone";
    return features.front();
}

// A second convex solid that touches the first only at one of its vertices, or along part of one of its
// edges: a vertex or an edge of the second, farthest out along its own direction, is laid onto that of the
// first with the two directions opposed. It is then moved by `offset`, and by `apart` along the first's
// direction, away from it.
Body touchingSolid(std::mt19937& random, const Body& first, bool edge, const Vector3d& offset, double apart = 0)
{
    Body second = randomConvexSolid(random);
    const Feature mine = randomFeature(random, first, edge), theirs = randomFeature(random, second, edge);
    std::uniform_real_distribution<double> along(0.2, 0.8);
    const auto pointOf = [&](const Feature& feature) {
        return edge ? lerp(feature.ends[0], feature.ends[1], along(random)) : feature.ends[0];
    };
    const auto frameOf = [&](const Feature& feature, const Vector3d& facing, const Point3d& at) {
        const Vector3d axis =
            edge ? (feature.ends[1] - feature.ends[0]).normalized() : (facing * randomDirection(random)).normalized();
        return Transf3d::alignCoordSys(at, axis, facing, axis * facing);
    };
    const Point3d contact = pointOf(mine), placedAt = pointOf(theirs);
    // The first's direction against the second's: the second's feature runs along the first's, its solid on
    // the far side.
    const Transf3d onto = Transf3d::translation(offset + mine.outward * apart) * frameOf(mine, -mine.outward, contact) *
                          frameOf(theirs, theirs.outward, placedAt).inverse();
    second.transform(onto);
    return second;
}

struct Measures {
    double volume = 0, area = 0;
};

Measures measure(const Body& body)
{
    return {body.volume(), body.surfaceArea()};
}

// One chain of Booleans with tools of two convex lumps that touch at a vertex or along an edge, their contact
// off by `contactOffset` tolerances. Up to one tolerance, the second lump of every tool is moved the same way,
// drawn for the chain, and only lumps not moved are met again, so that no two faces of the chain lie farther
// apart than the offset where they meet; beyond it, the second lump is set apart from the first. Each result
// is judged by Booleans with one lump at a time: the volume by inclusion and exclusion of the lumps' parts in
// the body, the area of an intersection as the sum of its parts', and the area of a union or difference by
// doing it one lump after the other. Stops at the first fault.
void runTouchingSolidsChain(int seed, double contactOffset, Tally& tally, int steps = kOperationsPerChain)
{
    std::mt19937 random(static_cast<unsigned>(seed));
    std::uniform_int_distribution<int> operation(0, 2), coin(0, 1);
    std::uniform_real_distribution<double> nearby(-60, 60);
    // Lumps farther apart than the tolerance no longer touch; they are only set apart, as two lumps of one body
    // into each other by that much would be no solid.
    const bool setApart = contactOffset > 1;
    const Vector3d offset = setApart ? Vector3d() : randomDirection(random) * (contactOffset * gEpsAbs);
    Body body = randomConvexSolid(random);
    std::vector<Body> lumps = {body};
    for (int step = 0; step < steps; ++step) {
        // The first lump is one met before in the chain, so that faces lie flush, or a new one near the body.
        Body first;
        if (coin(random)) {
            first = lumps[std::uniform_int_distribution<std::size_t>(0, lumps.size() - 1)(random)];
        } else {
            first = randomConvexSolid(random);
            const Interval3d box = body.isEmpty() ? Interval3d(Point3d(), Point3d()) : body.interval();
            first.translate(box.center() - first.interval().center() +
                            Vector3d(nearby(random), nearby(random), nearby(random)));
        }
        const Body second =
            touchingSolid(random, first, coin(random) != 0, offset, setApart ? contactOffset * gEpsAbs : 0);
        lumps.push_back(first);
        Body tool = first;
        tool.combine(second);
        const auto kind = static_cast<BoolOperType>(step == 0 ? kBoolOperUnite : operation(random));
        const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
        Body result, common, byLumps;
        Measures parts[2];
        try {
            ++tally.operations;
            result = body.boolOper(tool, kind);
            for (int i = 0; i < 2; ++i) {
                ++tally.operations;
                parts[i] = measure(body * (i == 0 ? first : second));
            }
            ++tally.operations;
            common = kind == kBoolOperIntersect ? result : body * tool;
            if (kind != kBoolOperIntersect) {
                tally.operations += 2;
                byLumps = body.boolOper(first, kind).boolOper(second, kind);
            }
        } catch (const ErrorCode&) {
            ++tally.threw;
            ADD_FAILURE() << where << " threw";
            return;
        }
        const Measures before = measure(body), got = measure(result), gotCommon = measure(common);
        const double scale = before.volume + first.volume() + second.volume();
        const double areaScale = before.area + first.surfaceArea() + second.surfaceArea();
        const double inBoth = parts[0].volume + parts[1].volume;
        const double expected = kind == kBoolOperUnite      ? scale - inBoth
                                : kind == kBoolOperSubtract ? before.volume - inBoth
                                                            : inBoth;
        const double expectedArea = kind == kBoolOperIntersect ? parts[0].area + parts[1].area : byLumps.surfaceArea();
        const bool empty = kind == kBoolOperIntersect ? inBoth == 0 : byLumps.isEmpty();
        const bool right = std::fabs(got.volume - expected) <= kVolumeRelative * scale &&
                           std::fabs(gotCommon.volume - inBoth) <= kVolumeRelative * scale &&
                           std::fabs(gotCommon.area - parts[0].area - parts[1].area) <= kVolumeRelative * areaScale &&
                           std::fabs(got.area - expectedArea) <= kVolumeRelative * areaScale &&
                           (empty ? result.isEmpty() : result.isValid(-1));
        if (!right) {
            ++tally.wrong;
            ADD_FAILURE() << where << " volume " << got.volume << " expected " << expected << ", area " << got.area
                          << " expected " << expectedArea << ", common " << gotCommon.volume << " expected " << inBoth
                          << ", valid " << result.isValid(-1);
            return;
        }
        body = std::move(result);
        if (body.isEmpty()) {
            body = randomConvexSolid(random);
            lumps = {body};
        }
    }
}

// Their chains draw from seeds of their own.
constexpr int kTouchingSolidsSeeds = 2000000;

// Chains up to a step that needs care: turned, so that the vertices of lumps that touch do not lie at exactly one
// point; with lumps nearly the tolerance apart, where a face crossing the edges of both lumps side by side must not
// take a vertex for each, more than the tolerance apart; with an edge passing a corner of a face within the tolerance,
// which must not pierce the face beside it, so that an intersection of lumps that only touch keeps no sliver; and with
// a face whose corners lie off its plane by nearly the tolerance, as merged faces' may, which must be pierced on its
// own plane, not on one fitted to them that leans off it by more.
const struct {
    int seed;
    double offset;
    int steps;
} kOnceFailedTouchingSolidsChains[] = {{2000254, 0, 3},   {2000281, 0, 2},   {2000348, 0, 5},   {2000196, 0.1, 5},
                                       {2000911, 0.9, 2}, {2001192, 0.9, 4}, {2002818, 0.9, 2}, {2003016, 0.9, 3},
                                       {2000549, 0.9, 3}, {2003156, 0.9, 5}, {2000472, 0.9, 3}};

void runTouchingSolidsChains(double contactOffset)
{
    Tally tally;
    for (const auto& chain : kOnceFailedTouchingSolidsChains)
        if (chain.offset == contactOffset)
            runTouchingSolidsChain(chain.seed, chain.offset, tally, chain.steps);
    const int chains = chainCount();
    for (int chain = 0; chain < chains; ++chain)
        runTouchingSolidsChain(kTouchingSolidsSeeds + chain, contactOffset, tally);
    report(("curved and sloped touching lumps off by " + std::to_string(contactOffset) + " tolerance").c_str(), tally);
}

} // namespace

TEST(RandomBooleans, SlopedAndCurvedTouchingLumpsKeepTheSums)
{
    for (const double offset : {0.0, 0.1, 0.9, 100.0})
        runTouchingSolidsChains(offset);
}
