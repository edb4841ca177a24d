// The Booleans leave rings that touch nothing out of the arrangement and pass straight runs of many pieces
// through it as single lines. Both are shortcuts: on seeded random wall outlines, cut into collinear pieces
// and holed, with cutters flush to them or near them, each Boolean must give what the arrangement of every
// edge gives, piece for piece, agree with an independent judge of membership, and keep every vertex near the
// curves of the pieces it ends. Half the cases leave the joints of the walls open by a fraction of the tolerance.
//
// QUINTOR_RANDOM_CASES sets the number of cases and QUINTOR_RANDOM_FIRST the first seed.
#include "KernelFixtures.h"
#include "RegionOracle.h"

#include "KalGeArrangement.h"
#include "KalGeRegionBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

using namespace KernelFixtures;

namespace {

constexpr int kDefaultCaseCount = 300;
constexpr int kSamplesPerCase = 16;
constexpr double kTolerance = 1e-8;

// The side from a to b cut into pieces at grid points, now and then at a point moved off the side by one of
// a few distances around the straightness that a run allows, or cut very short. Distances are in tolerances,
// each tolerance being the given length in grid units.
void appendSide(Dice& dice, Vec2 a, Vec2 b, double tolerance, Ring& ring)
{
    const int pieces = 1 + dice.below(5);
    const Vec2 along = b - a;
    const double length = norm(along);
    const Vec2 across = leftNormal(along) * (1.0 / length);
    Vec2 from = a;
    for (int k = 1; k <= pieces; ++k) {
        Vec2 to = k == pieces ? b : a + along * (static_cast<double>(k) / pieces);
        if (k < pieces) {
            static constexpr double kOffsets[] = {0.0, 0.0, 0.0, 0.1, 0.3, 2.0, 1e3, -0.2, -5.0};
            to = to + across * (kOffsets[dice.below(9)] * tolerance);
            if (dice.below(8) == 0) { // a piece of a few tolerances, below and above the run's shortest edge
                static constexpr double kShort[] = {3.0, 10.0, 20.0};
                const Vec2 near = to + along * (kShort[dice.below(3)] * tolerance / length);
                ring.push_back(Curve::line(from, to));
                from = to;
                to = near;
            }
        }
        ring.push_back(Curve::line(from, to));
        from = to;
    }
}

// A wall's outline: a box on the grid whose sides come in pieces, one side now and then a half circle.
Ring outline(Dice& dice, double x0, double y0, double x1, double y1, double tolerance)
{
    const Vec2 corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const int arcSide = dice.below(6);
    Ring ring;
    for (int side = 0; side < 4; ++side) {
        const Vec2 a = corners[side];
        const Vec2 b = corners[(side + 1) % 4];
        if (side == arcSide) {
            const Vec2 centre = (a + b) * 0.5;
            const double radius = distance(a, b) * 0.5;
            const double start = std::atan2(a.y - centre.y, a.x - centre.x);
            Curve arc = Curve::arc(centre, radius, start, dice.below(2) ? kPi : -kPi);
            arc.start = a;
            arc.end = b;
            ring.push_back(arc);
        } else {
            appendSide(dice, a, b, tolerance, ring);
        }
    }
    return ring;
}

constexpr int kGrid = 12;

Profile randomWalls(Dice& dice, double tolerance)
{
    Profile profile;
    const int walls = 1 + dice.below(3);
    for (int w = 0; w < walls; ++w) {
        const double x0 = dice.below(kGrid - 4);
        const double y0 = dice.below(kGrid - 4);
        const double x1 = x0 + 3 + dice.below(kGrid - 3 - static_cast<int>(x0));
        const double y1 = y0 + 2 + dice.below(3);
        Ring ring = dice.below(2) ? outline(dice, x0, y0, x1, y1, tolerance) : outline(dice, y0, x0, y1, x1, tolerance);
        profile.push_back(dice.below(5) == 0 ? reversedRing(ring) : ring);
        // Holes at random inside the wall: most touch nothing, some meet a cutter or the wall's round end.
        const int holes = dice.below(7);
        for (int h = 0; h < holes; ++h) {
            const Ring& wall = profile.back();
            Box extent;
            for (const Curve& curve : wall)
                extent.add(extentOf(curve));
            const double hx = extent.xmin + 0.25 + dice.unit() * (extent.xmax - extent.xmin - 1.0);
            const double hy = extent.ymin + 0.25 + dice.unit() * (extent.ymax - extent.ymin - 1.0);
            const double size = 0.1 + 0.3 * dice.unit();
            Ring hole = dice.below(3) ? box(hx, hy, hx + size, hy + size) : disc({hx + size, hy + size}, size);
            profile.push_back(dice.below(3) ? reversedRing(hole) : hole);
        }
    }
    return profile;
}

Profile randomCutters(Dice& dice)
{
    Profile profile;
    const int count = 1 + dice.below(3);
    for (int k = 0; k < count; ++k) {
        const double x0 = dice.below(kGrid);
        const double y0 = dice.below(kGrid);
        switch (dice.below(4)) {
        case 0:
            profile.push_back(disc({x0, y0}, 1 + dice.below(2)));
            break;
        case 1: // a door, its ends on the grid lines of the walls' sides
            profile.push_back(box(x0, y0, x0 + 1, y0 + 2 + dice.below(2)));
            break;
        default:
            profile.push_back(box(x0, y0, x0 + 1 + dice.below(3), y0 + 1 + dice.below(3)));
            break;
        }
    }
    return profile;
}

bool clockwiseOnly(const Profile& profile)
{
    return std::all_of(profile.begin(), profile.end(), [](const Ring& ring) { return ringDoubleArea(ring) < 0.0; });
}

// The Boolean with every ring in one arrangement, no piece of it left out or replaced. Also gives, where asked,
// how far the arrangement's vertices lie off the input curves of the pieces they end, in tolerances.
Hosk::ErrorStatus wholeArrangementBoolean(BooleanOperation operation, const Profile& receiver, const Profile& other,
                                          Region& result, double* farthestOffItsCurves = nullptr)
{
    result = {};
    if (farthestOffItsCurves)
        *farthestOffItsCurves = 0.0;
    const double used = effectiveTolerance(receiver, other, kTolerance);
    KalGeKernel::Vector<InputEdge> edges;
    const Profile* operands[2] = {&receiver, &other};
    for (int operand = 0; operand < 2; ++operand)
        for (std::size_t r = 0; r < operands[operand]->size(); ++r) {
            const Ring& ring = (*operands[operand])[r];
            for (std::size_t s = 0; s < ring.size(); ++s)
                edges.push_back(
                    {ring[s], {operand, static_cast<std::int32_t>(r), static_cast<std::int32_t>(s)}, operand});
        }
    if (edges.empty())
        return Hosk::eOk;
    Arrangement arrangement;
    if (const auto status = arrangement.build(std::move(edges), 2, used); status != Hosk::eOk)
        return status;
    if (farthestOffItsCurves)
        *farthestOffItsCurves =
            farthestVertexOffItsCurves(arrangement.edges(), arrangement.vertices(), arrangement.pieces(), used);
    KalGeKernel::Vector<bool> inside(arrangement.faces().size());
    for (std::size_t f = 0; f < inside.size(); ++f) {
        const bool a = arrangement.winding(static_cast<int>(f), 0) != 0;
        const bool b = arrangement.winding(static_cast<int>(f), 1) != 0;
        inside[f] = operation == BooleanOperation::unite       ? a || b
                    : operation == BooleanOperation::intersect ? a && b
                                                               : a && !b;
    }
    result = buildRegion(arrangement, inside);
    if (operation == BooleanOperation::unite && !(receiver.empty() && other.empty()) && clockwiseOnly(receiver) &&
        clockwiseOnly(other))
        for (PieceRing& ring : result.rings)
            reverseRing(ring);
    return Hosk::eOk;
}

// Ring for ring and piece for piece: the same sources and source parameters, the same kind, arcs on their
// source's exact circle, ends within the tolerance.
void compareRegions(const Region& got, const Region& expected, double tolerance, std::ostringstream& problems)
{
    if (got.rings.size() != expected.rings.size()) {
        problems << " " << got.rings.size() << " rings instead of " << expected.rings.size() << ";";
        return;
    }
    for (std::size_t r = 0; r < got.rings.size(); ++r) {
        const PieceRing& a = got.rings[r];
        const PieceRing& b = expected.rings[r];
        if (a.size() != b.size()) {
            problems << " ring " << r << " has " << a.size() << " pieces instead of " << b.size() << ";";
            continue;
        }
        for (std::size_t k = 0; k < a.size(); ++k) {
            const Piece& p = a[k];
            const Piece& q = b[k];
            const bool same =
                p.source == q.source && std::abs(p.sourceStart - q.sourceStart) <= 1e-9 &&
                std::abs(p.sourceEnd - q.sourceEnd) <= 1e-9 && p.curve.kind == q.curve.kind &&
                distance(p.curve.start, q.curve.start) <= tolerance &&
                distance(p.curve.end, q.curve.end) <= tolerance &&
                (!p.curve.isArc() || (p.curve.centre == q.curve.centre && p.curve.radius == q.curve.radius));
            if (!same) {
                problems << " ring " << r << " piece " << k << " is (" << p.source.operand << ", " << p.source.ring
                         << ", " << p.source.segment << ") " << p.sourceStart << ".." << p.sourceEnd << " instead of ("
                         << q.source.operand << ", " << q.source.ring << ", " << q.source.segment << ") "
                         << q.sourceStart << ".." << q.sourceEnd << " ends off by "
                         << distance(p.curve.start, q.curve.start) << ", " << distance(p.curve.end, q.curve.end) << ";";
                return;
            }
        }
    }
}

// A case of walls and cutters whose joints, in half the cases, are left open by up to the given share of the
// tolerance either way.
std::string runCase(std::uint64_t seed, double opening)
{
    Dice dice(seed);
    const double scale = dice.below(2) == 0 ? 1.0 : 1000.0;
    const Placement placement{dice.unit() * kTwoPi, {(dice.unit() - 0.5) * 2e6, (dice.unit() - 0.5) * 2e6}};
    auto place = [&](const Profile& profile) {
        Profile placed;
        for (const Ring& ring : profile) {
            Ring curves;
            for (Curve curve : ring) {
                curve.start = curve.start * scale;
                curve.end = curve.end * scale;
                curve.centre = curve.centre * scale;
                curve.radius *= scale;
                curves.push_back(placement.apply(curve));
            }
            placed.push_back(curves);
        }
        return placed;
    };
    Profile walls = place(randomWalls(dice, kTolerance / scale));
    const Profile cutters = place(randomCutters(dice));
    // Each joint opened by a fraction of the tolerance, as rounding leaves it.
    const bool jittered = dice.below(2) == 0;
    if (jittered)
        for (Ring& ring : walls)
            for (std::size_t k = 0; k < ring.size(); ++k)
                if (!ring[k].isArc())
                    ring[k].end = ring[k].end + Vec2{dice.unit() - 0.5, dice.unit() - 0.5} * (opening * kTolerance);
    const double tolerance = effectiveTolerance(walls, cutters, kTolerance);
    std::ostringstream problems;
    const BooleanOperation operations[] = {BooleanOperation::unite, BooleanOperation::subtract,
                                           BooleanOperation::intersect};
    Region results[3];
    const Profile* operands[2] = {&walls, &cutters};
    for (int k = 0; k < 3; ++k) {
        Region expected;
        double wholeDrift = 0.0;
        const auto status = booleanOf(operations[k], walls, cutters, kTolerance, results[k]);
        const auto wholeStatus =
            wholeArrangementBoolean(operations[k], walls, cutters, expected, k == 0 ? &wholeDrift : nullptr);
        if (status != Hosk::eOk)
            problems << " operation " << k << " failed with " << status << ";";
        // Callers look the vertices of a result up again on the curves they came from.
        if (wholeDrift > kFarthestOffItsCurves)
            problems << " a vertex of the arrangement lies " << wholeDrift << " tolerances off a curve it ends;";
        if (const double drift = farthestVertexOffItsCurves(results[k], operands, tolerance);
            drift > kFarthestOffItsCurves)
            problems << " operation " << k << " has a vertex " << drift << " tolerances off its source;";
        if (status != wholeStatus) {
            problems << " operation " << k << " gives " << status << " instead of " << wholeStatus << ";";
            continue;
        }
        std::ostringstream differences;
        compareRegions(results[k], expected, jittered ? 2.0 * tolerance : 0.0, differences);
        if (!differences.str().empty())
            problems << " operation " << k << ":" << differences.str();
    }
    Dice samples(seed ^ 0x51ed270b2f1f9a3dull);
    for (int s = 0; s < kSamplesPerCase; ++s) {
        const Vec2 p = placement.apply(Vec2{samples.unit() * kGrid, samples.unit() * kGrid} * scale);
        if (RegionOracle::clearance(walls, p) < 1e-3 * scale || RegionOracle::clearance(cutters, p) < 1e-3 * scale)
            continue;
        const bool inA = RegionOracle::windingNumber(walls, p) != 0;
        const bool inB = RegionOracle::windingNumber(cutters, p) != 0;
        const bool expected[3] = {inA || inB, inA && !inB, inA && inB};
        for (int k = 0; k < 3; ++k) {
            const int winding = RegionOracle::windingNumber(RegionOracle::curvesOf(results[k]), p);
            const int inside = k == 0 && clockwiseOnly(walls) && clockwiseOnly(cutters) ? -1 : 1;
            if (winding != (expected[k] ? inside : 0))
                problems << " operation " << k << " winds " << winding << " at a sample;";
        }
    }
    return problems.str();
}

// Inputs on which the shortcuts must give what the whole arrangement gives, and neither fail.
TEST(WholeArrangementChecks, InputsThatOnceDiffered)
{
    const struct {
        const char* what;
        Profile receiver;
        Profile other;
    } cases[] = {
        // A wall's round end, tangent to the pieced side beside it, its joints open within the tolerance: the
        // contact of the arc with the side's stand-in line lies a little farther from the joint than its contact
        // with the side's last piece, and must not become a vertex of its own.
        {"round end beside a straight run",
         {Ring{Curve::line({910149.29124066059, 846946.60805242159}, {910149.36624850892, 846945.94561882457}),
               Curve::line({910149.36624850787, 846945.9456188269}, {910149.44125634746, 846945.28318523197}),
               Curve::line({910149.44125634921, 846945.28318523162}, {910149.51626419148, 846944.6207516354}),
               arcThrough({910153.98769095959, 846945.12705458573}, 4.5, 3.2543431617056431, -kPi,
                          {910149.51626419357, 846944.62075163668}, {910158.45911772561, 846945.63335753477}),
               Curve::line({910158.45911772561, 846945.63335753477}, {910158.40286182135, 846946.13018272817}),
               Curve::line({910158.40286182251, 846946.13018272875}, {910158.34660596133, 846946.62700792507}),
               Curve::line({910158.34660595912, 846946.62700792716}, {910158.34660593583, 846946.62700812577}),
               Curve::line({910158.34660593665, 846946.62700812588}, {910158.29035005369, 846947.12383311999}),
               Curve::line({910158.29035005602, 846947.12383312115}, {910158.23409419123, 846947.62065832142}),
               Curve::line({910158.23409419262, 846947.62065831968}, {910156.44552348158, 846947.41813718888}),
               Curve::line({910156.44552348065, 846947.4181371897}, {910154.65695277951, 846947.21561596007}),
               Curve::line({910154.65695277986, 846947.21561596042}, {910154.65695268288, 846947.21561594692}),
               Curve::line({910154.65695268044, 846947.21561594913}, {910152.8683820758, 846947.01309475931}),
               Curve::line({910152.86838207569, 846947.01309476094}, {910151.07981249399, 846946.81056366256}),
               Curve::line({910151.07981249213, 846946.81056366465}, {910149.29124066036, 846946.60805242148})}},
         {box(910150, 846946, 910151, 846947)}},
        // A wall's round end that turns back into the wall meets the side before it at a cusp, tangent to it, and the
        // side's last piece starts a few tolerances off the side. The foot of their tangency lies just under two
        // tolerances from the joint as given, and just over two once the ends are merged, where the arrangement cuts
        // the arc there (radius 2000), or the side's piece (radius 1500), or the arc of a wall a thousand times smaller
        // (radius 1); the ring must not be left out of the arrangement.
        {"round end of radius 2000 turning back along the side before it",
         {Ring{arcThrough({809832.68542283727, -767937.25265090191}, 2000, 8.898363564015515, -kPi,
                          {808103.45709830825, -766932.37982230796}, {811561.91374736628, -768942.12547949597}),
               Curve::line({811561.91374736628, -768942.12547949597}, {812734.26538077078, -766924.69243423746}),
               Curve::line({812734.26538076915, -766924.69243423722}, {813906.61701408483, -764907.259388929}),
               Curve::line({813906.61701408564, -764907.2593889283}, {815078.96864744555, -762889.82634364243}),
               Curve::line({815078.96864744532, -762889.82634364441}, {811620.51199838601, -760880.0806864585}),
               Curve::line({811620.51199838729, -760880.08068645629}, {810741.24827336578, -762393.15547041793}),
               Curve::line({810741.24827336753, -762393.15547041921}, {809861.98454835231, -763906.23025438259}),
               Curve::line({809861.98454835033, -763906.23025438364}, {808982.72082334629, -765419.30503835541}),
               Curve::line({808982.72082334524, -765419.30503835506}, {808103.45709831058, -766932.3798223082})}},
         {}},
        {"round end of radius 1500 turning back along the side before it",
         {Ring{Curve::line({-255308.61971225188, -848299.12464731152}, {-253777.22069725988, -847012.7277191102}),
               Curve::line({-253777.22069726122, -847012.7277191102}, {-252245.82168867832, -845726.33078328101}),
               Curve::line({-252245.82168867684, -845726.33078328264}, {-250714.42266724142, -844439.93386275577}),
               Curve::line({-250714.42266724131, -844439.93386275368}, {-251679.22036337975, -843291.38460149942}),
               Curve::line({-251679.22036337925, -843291.38460149977}, {-252644.01805951944, -842142.83534024714}),
               Curve::line({-252644.01805952025, -842142.83534024842}, {-253792.56732080545, -843107.6330363499}),
               Curve::line({-253792.56732080504, -843107.63303634955}, {-254941.11658202339, -844072.43073253066}),
               Curve::line({-254941.11658202359, -844072.43073252961}, {-256089.66584326292, -845037.22842868289}),
               Curve::line({-256089.66584326531, -845037.22842868208}, {-257238.21510452928, -846002.02612480428}),
               arcThrough({-256273.41740839134, -847150.57538605889}, 1500, 2.2694644806942263, -kPi,
                          {-257238.2151045308, -846002.02612480626}, {-255308.61971225188, -848299.12464731152})}},
         {}},
        {"round end of radius 1 turning back along the side before it",
         {Ring{arcThrough({-184380.71399036521, -104162.31358182454}, 1, 8.2597130703740085, -kPi,
                          {-184381.10868128506, -104161.39476787286}, {-184380.31929944534, -104163.2323957762}),
               Curve::line({-184380.31929944534, -104163.2323957762}, {-184378.9410785175, -104162.6403593947}),
               Curve::line({-184378.94107851785, -104162.64035939641}, {-184378.9410783331, -104162.64035931704}),
               Curve::line({-184378.94107833409, -104162.64035931748}, {-184377.56285758904, -104162.04832301642}),
               Curve::line({-184377.56285759035, -104162.04832301663}, {-184377.76021223862, -104161.58891998824}),
               Curve::line({-184377.76021223841, -104161.5889199877}, {-184377.95754850813, -104161.12950906533}),
               Curve::line({-184377.9575485102, -104161.12950906495}, {-184378.15489397116, -104160.67010209095}),
               Curve::line({-184378.15489397015, -104160.67010208912}, {-184378.35223942981, -104160.21069511134}),
               Curve::line({-184378.35223943007, -104160.21069511329}, {-184379.27105338324, -104160.60538603191}),
               Curve::line({-184379.27105338252, -104160.60538603131}, {-184380.18986732533, -104161.00007696936}),
               Curve::line({-184380.18986732551, -104161.00007697138}, {-184380.18986750816, -104161.00007705003}),
               Curve::line({-184380.18986750927, -104161.00007705032}, {-184381.10868128407, -104161.39476787152})}},
         {}},
        // A wall's corner reaching four tolerances across the side of another wall: as the crossing test measures it,
        // the corner lies within four tolerances of the side's carrier, so no crossing is computed, and as the distance
        // from the side measures it, just beyond them; the two walls must not be taken as apart, as the arrangement
        // finds both sides of the corner crossing the side and joins the walls.
        {"corner four tolerances across another wall's side",
         {Ring{Curve::line({768951.04249151133, -688795.5241598282}, {768948.62231952825, -688796.15087154217}),
               Curve::line({768948.62231952825, -688796.15087154217}, {768946.20214757021, -688796.77758335287}),
               arcThrough({768946.57817462762, -688798.2296865352}, 1.5, 1.8241838067731861, -kPi,
                          {768946.20214757021, -688796.77758335287}, {768946.95420168503, -688799.68178971752}),
               Curve::line({768946.95420168503, -688799.68178971752}, {768948.16428768274, -688799.36843388469}),
               Curve::line({768948.16428768274, -688799.36843388469}, {768949.37437365553, -688799.05507795513}),
               Curve::line({768949.37437365553, -688799.05507795513}, {768950.58445964009, -688798.74172207108}),
               Curve::line({768950.58445964009, -688798.74172207108}, {768951.79454562603, -688798.42836619285}),
               Curve::line({768951.79454562603, -688798.42836619285}, {768951.64413480507, -688797.84752491943}),
               Curve::line({768951.64413480507, -688797.84752491943}, {768951.49372398015, -688797.26668364694}),
               Curve::line({768951.49372398015, -688797.26668364694}, {768951.49372395512, -688797.2666835502}),
               Curve::line({768951.49372395512, -688797.2666835502}, {768951.34331315907, -688796.68584237352}),
               Curve::line({768951.34331315907, -688796.68584237352}, {768951.19290233322, -688796.10500110139}),
               Curve::line({768951.19290233322, -688796.10500110139}, {768951.04249151133, -688795.5241598282})},
          Ring{Curve::line({768956.63488956715, -688797.17494266818}, {768954.45673479361, -688797.7389832543}),
               Curve::line({768954.45673479361, -688797.7389832543}, {768952.27858002018, -688798.30302384042}),
               Curve::line({768952.27858002018, -688798.30302384042}, {768950.10042775352, -688798.86707410717}),
               Curve::line({768950.10042775352, -688798.86707410717}, {768947.92227047321, -688799.43110501254}),
               Curve::line({768947.92227047321, -688799.43110501254}, {768948.17295517912, -688800.39917380048}),
               Curve::line({768948.17295517912, -688800.39917380048}, {768948.42363990238, -688801.367242584}),
               Curve::line({768948.42363990238, -688801.367242584}, {768948.42363995255, -688801.3672427776}),
               Curve::line({768948.42363995255, -688801.3672427776}, {768948.67432458792, -688802.33531137719}),
               Curve::line({768948.67432458792, -688802.33531137719}, {768948.9250092929, -688803.30338016537}),
               arcThrough({768953.28131883987, -688802.17529899324}, 4.5, 3.3949801335680827, kPi,
                          {768948.9250092929, -688803.30338016537}, {768957.63762838684, -688801.04721782112}),
               Curve::line({768957.63762838684, -688801.04721782112}, {768957.30337243294, -688799.75646194362}),
               Curve::line({768957.30337243294, -688799.75646194362}, {768956.96913583938, -688798.4657010528}),
               Curve::line({768956.96913583938, -688798.4657010528}, {768956.63488956715, -688797.17494266818})}},
         {}},
        // A disc of radius 2000 tangent to a wall's side from outside, its two arcs meeting at the tangency just over a
        // tolerance off the side as given, and just under it once the side's ends are merged: the disc touches nothing
        // as given, and once merged the side is cut there and again at the foot of the tangency, nine tolerances away,
        // and the sliver between makes one ring of the two. The shortcuts must agree with that.
        {"disc tangent to a wall's side where its arcs meet",
         {Ring{Curve::line({565741.57589929155, -957742.80972896004}, {565278.09233911184, -957555.23843733664}),
               Curve::line({565278.09233911021, -957555.23843733582}, {564814.60877889046, -957367.66714580613}),
               Curve::line({564814.60877889127, -957367.66714580427}, {564351.12521869096, -957180.09585423046}),
               Curve::line({564351.12521869002, -957180.09585422918}, {563887.64165848924, -956992.52456264757}),
               Curve::line({563887.64165849099, -956992.5245626485}, {563287.41352544155, -958475.67195529083}),
               Curve::line({563287.41352544178, -958475.67195528897}, {562687.18539239001, -959958.81934793026}),
               Curve::line({562687.1853923907, -959958.81934792874}, {562086.95725935954, -961441.96674057655}),
               Curve::line({562086.95725936186, -961441.96674057748}, {561486.72912624863, -962925.11413319048}),
               Curve::line({561486.72912624769, -962925.11413319164}, {560886.50099324295, -964408.26152585016}),
               arcThrough({561813.4681136451, -964783.40410900663}, 1000, 2.7570420670380336, kPi,
                          {560886.50099324482, -964408.26152585086}, {562740.43523404538, -965158.5466921624}),
               Curve::line({562740.43523404538, -965158.5466921624}, {565741.5758992919, -957742.80972896214})}},
         {Ring{arcThrough({560157.99450191157, -960877.07499833847}, 2000, 2.7570420670380336, kPi,
                          {558304.06026111101, -960126.78983202693}, {562011.92874271213, -961627.36016465002}),
               arcThrough({560157.99450191157, -960877.07499833847}, 2000, 5.8986347206278271, kPi,
                          {562011.92874271213, -961627.36016465002}, {558304.06026111101, -960126.78983202693})}}},
        // Two walls flush along a side, a box and a wall's round end of radius 2 at a corner of the box: the round
        // end's arc is cut at a vertex two tolerances off its circle, and from there the arc and the box's side run to
        // one vertex 330 tolerances on, bounding a sliver. Its corners do not tie, and at the corner where the arc's
        // circle passes two tolerances off, the line's tangent lies beside the arc's by just that offset over their
        // length; rounding must not decide which is the greater and put the line on the arc's wrong side there, so that
        // every Boolean succeeds.
        {"sliver of a round end cut off its circle and a box's side",
         {Ring{Curve::line({-394294.64092573232, 388532.31574959628}, {-394295.57426267362, 388533.85486692574}),
               Curve::line({-394295.57426267135, 388533.8548669272}, {-394296.5075996088, 388535.39398425934}),
               Curve::line({-394296.50759961118, 388535.39398425759}, {-394297.44093655114, 388536.93310158857}),
               Curve::line({-394297.44093655021, 388536.93310158845}, {-394298.37427348667, 388538.47221892059}),
               Curve::line({-394298.37427348836, 388538.47221891989}, {-394299.30761042883, 388540.01133625209}),
               Curve::line({-394299.30761042738, 388540.01133625081}, {-394301.01774079434, 388538.97429520515}),
               Curve::line({-394301.01774079504, 388538.97429520747}, {-394302.72787116421, 388537.93725416431}),
               Curve::line({-394302.7278711627, 388537.93725416414}, {-394301.79452567472, 388536.3981420162}),
               Curve::line({-394301.79452567303, 388536.39814201841}, {-394301.79452557175, 388536.39814184641}),
               Curve::line({-394301.79452556936, 388536.3981418474}, {-394300.86119732901, 388534.85901947774}),
               Curve::line({-394300.86119732744, 388534.8590194764}, {-394299.92786034505, 388533.31990217284}),
               Curve::line({-394299.92786034738, 388533.31990217039}, {-394298.99452345073, 388531.78078481666}),
               Curve::line({-394298.99452344945, 388531.78078481456}, {-394298.99452339642, 388531.78078473121}),
               Curve::line({-394298.99452339759, 388531.78078472905}, {-394298.06118646532, 388530.2416675085}),
               Curve::line({-394298.0611864677, 388530.2416675096}, {-394297.20612128254, 388530.76018803072}),
               Curve::line({-394297.20612128434, 388530.76018803212}, {-394296.35105610092, 388531.27870855323}),
               Curve::line({-394296.35105609999, 388531.27870855294}, {-394295.49599091784, 388531.79722907377}),
               Curve::line({-394295.49599091668, 388531.79722907546}, {-394294.6409257311, 388532.31574959826})},
          Ring{Curve::line({-394298.42513818666, 388534.69896928826}, {-394298.68439844751, 388535.12650188064}),
               Curve::line({-394298.68439844839, 388535.12650187971}, {-394298.94365871017, 388535.55403447011}),
               Curve::line({-394298.94365870836, 388535.55403447215}, {-394299.20291896886, 388535.98156706494}),
               Curve::line({-394299.20291896921, 388535.98156706407}, {-394299.4621792314, 388536.40909965499}),
               Curve::line({-394299.46217923, 388536.40909965598}, {-394300.3172444154, 388535.89057913405}),
               Curve::line({-394300.31724441383, 388535.89057913428}, {-394300.31724449917, 388535.89057908009}),
               Curve::line({-394300.31724449934, 388535.89057908242}, {-394301.17230958794, 388535.37205859507}),
               Curve::line({-394301.1723095873, 388535.37205859553}, {-394301.17230961222, 388535.37205857976}),
               Curve::line({-394301.17230961297, 388535.37205857999}, {-394302.02737477928, 388534.85353809042}),
               Curve::line({-394302.02737478103, 388534.85353809007}, {-394302.88243996509, 388534.33501756692}),
               Curve::line({-394302.88243996538, 388534.3350175693}, {-394302.62317970436, 388533.90748498106}),
               Curve::line({-394302.62317970197, 388533.9074849789}, {-394302.62317959627, 388533.90748480789}),
               Curve::line({-394302.62317959825, 388533.90748480789}, {-394302.36391944124, 388533.47995238705}),
               Curve::line({-394302.36391944368, 388533.47995238547}, {-394302.10465917963, 388533.05241979571}),
               Curve::line({-394302.10465918202, 388533.05241979402}, {-394301.84539892193, 388532.62488720356}),
               arcThrough({-394300.13526855438, 388533.66192824492}, 2, 3.6867124426377638, -kPi,
                          {-394301.84539892204, 388532.62488720159}, {-394298.42513818666, 388534.69896928826})}},
         {Ring{Curve::line({-394298.94365870836, 388535.55403447215}, {-394299.46217923, 388536.40909965598}),
               Curve::line({-394299.46217923, 388536.40909965598}, {-394302.02737478155, 388534.85353809095}),
               Curve::line({-394302.02737478155, 388534.85353809095}, {-394301.50885425985, 388533.99847290711}),
               Curve::line({-394301.50885425985, 388533.99847290711}, {-394298.94365870836, 388535.55403447215})}}},
        // A door flush with a wall's side, whose two pieces meet off the side: its corners lie just over a tolerance
        // from the side as given, where the two rings touch nothing and stay two, and just under it once the side's
        // ends are merged, where the door is joined to the wall. The shortcuts must agree with that.
        {"door flush with a side whose ends are merged",
         {Ring{Curve::line({36574.995415304111, 332431.12163450662}, {38061.253678663728, 334053.16860503185}),
               Curve::line({38061.253678665104, 334053.1686050322}, {39547.51194206404, 335675.21557552222}),
               Curve::line({39547.511942062971, 335675.21557552397}, {41033.770205387918, 337297.2625460811}),
               Curve::line({41033.770205387103, 337297.26254608331}, {42520.028468747645, 338919.3095166065}),
               Curve::line({42520.028468748096, 338919.30951660883}, {44006.286732110646, 340541.35648713604}),
               Curve::line({44006.286732109096, 340541.35648713441}, {41794.404499571836, 342568.07230080792}),
               Curve::line({41794.404499574237, 342568.0723008085}, {38078.758841186616, 338512.95487448218}),
               Curve::line({38078.758841186493, 338512.95487448107}, {34363.113182771383, 334457.8374481803}),
               Curve::line({34363.113182769252, 334457.83744818071}, {36574.995415305413, 332431.12163450592})}},
         {Ring{Curve::line({39092.11674800879, 339618.89599076204}, {39767.688685900153, 340356.19006827363}),
               Curve::line({39767.688685900153, 340356.19006827363}, {38293.100530876916, 341707.33394405636}),
               Curve::line({38293.100530876916, 341707.33394405636}, {37617.528592985553, 340970.03986654477}),
               Curve::line({37617.528592985553, 340970.03986654477}, {39092.11674800879, 339618.89599076204})}}},
        // A wall's round end of radius 4 touching the opposite side at its joint, where a box's corner and another
        // wall's corner lie within two tolerances: the round end is cut there into a piece of no sweep and a piece
        // running back along it, both starting at one parameter, and which of the two stands for their bundle must not
        // go by the order the noder made them in, so that the intersection's sliver there is the same with every ring
        // taking part and without.
        {"round end touching the opposite side beside two corners",
         {Ring{Curve::line({315112.81282257277, 88117.071865471531}, {315112.83092665463, 88118.071701579393}),
               Curve::line({315112.83092665509, 88118.071701579262}, {315112.84905073064, 88119.071537322772}),
               Curve::line({315112.84905073309, 88119.071537324722}, {315112.86716479651, 88120.071373251762}),
               Curve::line({315112.86716479476, 88120.071373251645}, {315112.88526889827, 88121.071209357833}),
               Curve::line({315112.88526889705, 88121.071209358997}, {315112.90339297726, 88122.071045102028}),
               Curve::line({315112.90339297609, 88122.071045104443}, {315111.90355705103, 88122.089159189156}),
               Curve::line({315111.90355704952, 88122.089159187104}, {315110.90372112527, 88122.107273264031}),
               Curve::line({315110.90372112294, 88122.107273265763}, {315109.90388519806, 88122.1253873284}),
               Curve::line({315109.90388519596, 88122.125387326421}, {315108.90404927213, 88122.143501429062}),
               Curve::line({315108.90404926974, 88122.143501427083}, {315108.81347886496, 88117.144321794607}),
               Curve::line({315108.81347886648, 88117.144321794171}, {315109.81331479386, 88117.126207663125}),
               Curve::line({315109.81331479212, 88117.126207663532}, {315110.81315071887, 88117.108093653238}),
               Curve::line({315110.81315071997, 88117.10809365286}, {315111.81298664602, 88117.08997956985}),
               Curve::line({315111.81298664655, 88117.089979572193}, {315111.81298674562, 88117.089979567987}),
               Curve::line({315111.81298674655, 88117.089979570388}, {315112.81282257481, 88117.071865471255})},
          Ring{Curve::line({315116.79405219841, 88115.999573222318}, {315116.81216627365, 88116.999409151307}),
               Curve::line({315116.8121662761, 88116.99940914895}, {315116.830280361, 88117.999245076033}),
               Curve::line({315116.83028035978, 88117.99924507548}, {315116.84839444148, 88118.999081001399}),
               Curve::line({315116.84839444043, 88118.999081002054}, {315116.86650852248, 88119.998916931057}),
               Curve::line({315116.86650852108, 88119.998916928642}, {315112.86716481432, 88120.071373231782}),
               Curve::line({315112.86716481438, 88120.071373231287}, {315108.86782111059, 88120.143829575609}),
               Curve::line({315108.86782110843, 88120.143829573921}, {315108.84366900352, 88118.81071500566}),
               Curve::line({315108.84366900189, 88118.810715005122}, {315108.81951689388, 88117.477600437604}),
               Curve::line({315108.81951689336, 88117.477600436367}, {315108.79536478553, 88116.14448586815}),
               arcThrough({315112.79470849212, 88116.072029544957}, 4, 3.1234775821852239, -kPi,
                          {315108.79536478582, 88116.144485867597}, {315116.79405219841, 88115.999573222318})},
          Ring{arcThrough({315110.49511958123, 88117.533320696573}, 0.27752591214408362, 7.8358665625699135, -kPi,
                          {315110.50014670799, 88117.810801074098}, {315110.49009245448, 88117.255840319063}),
               arcThrough({315110.49511958123, 88117.533320696573}, 0.27752591214408362, 4.6942739089801204, -kPi,
                          {315110.49009245448, 88117.255840319063}, {315110.50014670799, 88117.810801074098})},
          Ring{Curve::line({315111.66866073443, 88117.2051279999}, {315111.52644669637, 88117.207704496701}),
               Curve::line({315111.52644669852, 88117.20770449916}, {315111.52902319958, 88117.34991853706}),
               Curve::line({315111.52902319777, 88117.349918535096}, {315111.67123723595, 88117.347342034089}),
               Curve::line({315111.67123723374, 88117.34734203585}, {315111.66866073204, 88117.205127999623})}},
         {Ring{Curve::line({315115.84855851386, 88119.017195082721}, {315115.86667259451, 88120.017031009294}),
               Curve::line({315115.86667259451, 88120.017031009294}, {315112.86716481479, 88120.071373251281}),
               Curve::line({315112.86716481479, 88120.071373251281}, {315112.84905073408, 88119.071537324693}),
               Curve::line({315112.84905073408, 88119.071537324693}, {315115.84855851386, 88119.017195082721})}}},
    };
    for (const auto& c : cases)
        for (const BooleanOperation operation :
             {BooleanOperation::unite, BooleanOperation::subtract, BooleanOperation::intersect}) {
            Region result;
            Region expected;
            ASSERT_EQ(booleanOf(operation, c.receiver, c.other, kTolerance, result), Hosk::eOk) << c.what;
            ASSERT_EQ(wholeArrangementBoolean(operation, c.receiver, c.other, expected), Hosk::eOk) << c.what;
            std::ostringstream differences;
            compareRegions(result, expected, 2.0 * kTolerance, differences);
            EXPECT_EQ(differences.str(), "") << c.what;
        }
}

TEST(WholeArrangementChecks, BooleansOfPiecedWallsMatchTheWholeArrangement)
{
    KernelFixtures::runSeededCases(kDefaultCaseCount, [](std::uint64_t seed) { return runCase(seed, 0.5); });
}

// Joints open by up to 0.65 tolerances either way, so that ends merged into their neighbours' move farther off their
// lines than the distance at which the bend is bounded, and the lines are cut beside them. A straight run of a wall's
// side, passed through the arrangement as one line, was cut so beside a joint open that wide, and its pieces, put back,
// left a vertex up to 1e11 tolerances off its source; a ring that touched nothing kept its joints open and its lines
// uncut, where the same ring beside another was cut beside them.
TEST(WholeArrangementChecks, BooleansOfWallsWithJointsOpenNearlyToTheToleranceMatchTheWholeArrangement)
{
    KernelFixtures::runSeededCases(kDefaultCaseCount, [](std::uint64_t seed) { return runCase(seed, 1.3); });
}

} // namespace
