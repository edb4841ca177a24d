// The general intersection of two curves, written once for the plane and for space: closed forms for lines
// and arcs, piece by piece for chains, and a refined search for everything else.

#include <algorithm>
#include <cmath>

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeCompositeCurve2d.h"
#include "ZyGeCompositeCurve3d.h"
#include "ZyGeLinearEnt2d.h"
#include "ZyGeLinearEnt3d.h"

namespace {

// Chords per curve when two curves without a closed form are searched, and the Newton steps that refine a
// candidate.
constexpr int kSearchChords = 96;
// Caps the refinement of one candidate; most of the search's cost is this loop repeated for each
// pair of chords that passes the distance test.
constexpr int kNewtonSteps = 40;

// One meeting of two curves. param belongs to the curve passed first and otherParam to the second,
// and every branch below keeps that order, even where the geometry call is made on the second
// curve.
template <class S>
struct Crossing {
    typename S::Point point;
    double param;
    double otherParam;
};

template <class S>
bool isChain(const typename S::Curve& curve)
{
    return curve.type() == ZyGe::kCompositeCrv2d || curve.type() == ZyGe::kCompositeCrv3d;
}

// Picks the chain class of the dimension at compile time, so that the cast in intersectPieces has
// one spelling for plane and space.
template <class S>
using ChainOf = std::conditional_t<S::kDimension == 2, ZyGeCompositeCurve2d, ZyGeCompositeCurve3d>;

// Refines s and t so that a(s) = b(t) by Gauss-Newton steps on |a(s) - b(t)|^2.
template <class S>
bool refineCrossing(const typename S::Curve& a, const typename S::Curve& b, double& s, double& t, double tolerance)
{
    for (int step = 0; step < kNewtonSteps; ++step) {
        typename S::VectorArray da, db;
        const auto pa = a.evalPoint(s, 1, da);
        const auto pb = b.evalPoint(t, 1, db);
        const auto gap = pa - pb;
        // The loop aims a thousand times closer than the tolerance, so an accepted crossing
        // normally sits well inside it; the looser test after the loop takes those that stopped
        // short.
        if (gap.length() <= tolerance * 1e-3)
            return true;
        // J = [da, -db]; solve (J^T J) delta = -J^T gap.
        const double aa = da[0].dotProduct(da[0]);
        // Worked step: a(s) = (s, 0), b(t) = (2, t - 1), s = t = 0. The gap is (-2, 1), aa = bb =
        // 1, ab = 0, ga = -2, gb = -1, so s becomes 2 and t becomes 1, and both curves are at (2,
        // 0).
        const double ab = -da[0].dotProduct(db[0]);
        const double bb = db[0].dotProduct(db[0]);
        const double ga = da[0].dotProduct(gap);
        const double gb = -db[0].dotProduct(gap);
        const double determinant = aa * bb - ab * ab;
        // Zero when the tangents are parallel or a derivative vanishes, and the negated test also
        // catches NaN. Leaving the loop rather than failing lets a tangential touch still pass on
        // its distance.
        if (!(std::fabs(determinant) > 0.0))
            break;
        s -= (bb * ga - ab * gb) / determinant;
        t -= (aa * gb - ab * ga) / determinant;
        if (!std::isfinite(s) || !std::isfinite(t))
            return false;
    }
    return a.evalPoint(s).distanceTo(b.evalPoint(t)) <= tolerance;
}

template <class S>
void searchCrossings(const typename S::Curve& a, const typename S::Curve& b, double tolerance,
                     std::vector<Crossing<S>>& found)
{
    // The chord grid needs finite ends on both curves, so an unbounded one adds no crossings here.
    const ZyGeInterval rangeA = a.interval();
    const ZyGeInterval rangeB = b.interval();
    if (!rangeA.isBounded() || !rangeB.isBounded())
        return;
    auto paramA = [&](int i) {
        return rangeA.lowerBound() + (rangeA.upperBound() - rangeA.lowerBound()) * i / kSearchChords;
    };
    auto paramB = [&](int i) {
        return rangeB.lowerBound() + (rangeB.upperBound() - rangeB.lowerBound()) * i / kSearchChords;
    };
    // Start a refinement from every pair of chords whose boxes, swollen by the chords' sagitta bound,
    // overlap.
    for (int i = 0; i < kSearchChords; ++i) {
        const auto a0 = a.evalPoint(paramA(i));
        const auto a1 = a.evalPoint(paramA(i + 1));
        const auto aMid = a.evalPoint(0.5 * (paramA(i) + paramA(i + 1)));
        for (int j = 0; j < kSearchChords; ++j) {
            const auto b0 = b.evalPoint(paramB(j));
            const auto b1 = b.evalPoint(paramB(j + 1));
            const auto bMid = b.evalPoint(0.5 * (paramB(j) + paramB(j + 1)));
            // Pairs are compared by the distance between their parameter midpoints. Allowing both
            // whole chord lengths, not half of each, leaves room for the bulge of the curve. With
            // chords of 2 and 3, midpoints up to 5 plus the tolerance apart are still refined.
            const double reach = a0.distanceTo(a1) + b0.distanceTo(b1) + tolerance;
            if (aMid.distanceTo(bMid) > reach)
                continue;
            double s = 0.5 * (paramA(i) + paramA(i + 1));
            double t = 0.5 * (paramB(j) + paramB(j + 1));
            if (!refineCrossing<S>(a, b, s, t, tolerance))
                continue;
            // Refinement is free to leave its pair of chords and even the intervals, so the point
            // has to be confirmed on both bounded curves.
            const auto point = a.evalPoint(s);
            if (!a.isOn(point, ZyGeTol(tolerance, ZyGeContext::gTol.equalVector())) ||
                !b.isOn(point, ZyGeTol(tolerance, ZyGeContext::gTol.equalVector())))
                continue;
            // The parameters are taken from the point, not from s and t, which may have wandered.
            // Neighbouring pairs often converge to the same crossing; intersectCurves drops the
            // repeats.
            found.push_back({point, a.paramOf(point), b.paramOf(point)});
        }
    }
}

// Dispatches on the kinds of the two curves and appends raw crossings, unsorted and possibly
// repeated. Two chains are handled by recursion: the first is split here, and each of its pieces
// then meets the second chain, which is split in turn. Chains of 3 and 4 pieces give 12 pairs.
template <class S>
void intersectPieces(const typename S::Curve& a, const typename S::Curve& b, const ZyGeTol& tol,
                     std::vector<Crossing<S>>& found)
{
    using Point = typename S::Point;
    using LinearEnt = typename S::LinearEnt;
    using CircArc = typename S::CircArc;
    // The tolerance grows with the coordinates of the larger curve. The recursion passes on the
    // caller's tol instead, so each pair of pieces raises it by its own size.
    const double tolerance = ZyGe::pointTolerance(tol, std::fmax(a.magnitude(), b.magnitude()));
    const ZyGeTol raised(tolerance, tol.equalVector());
    if (isChain<S>(a) || isChain<S>(b)) {
        // Piece by piece, with parameters mapped back onto the chains.
        const bool splitA = isChain<S>(a);
        const auto& chain = static_cast<const ChainOf<S>&>(splitA ? a : b);
        const typename S::Curve& other = splitA ? b : a;
        typename ChainOf<S>::CurveList pieces;
        std::vector<int> indices;
        chain.getPiecesInInterval(pieces, indices);
        for (size_t index = 0; index < pieces.size(); ++index) {
            std::vector<Crossing<S>> pieceFound;
            if (splitA)
                intersectPieces<S>(*pieces[index], other, tol, pieceFound);
            else
                intersectPieces<S>(other, *pieces[index], tol, pieceFound);
            for (Crossing<S>& crossing : pieceFound) {
                // A reference into the crossing: only the parameter on the split chain is
                // rewritten, from the piece's own range to the chain's. The other one is already
                // final at this level.
                double& chainParam = splitA ? crossing.param : crossing.otherParam;
                chainParam = chain.localToGlobal(indices[index], chainParam);
                found.push_back(crossing);
            }
        }
        return;
    }
    const bool linearA = a.isKindOf(S::kDimension == 2 ? ZyGe::kLinearEnt2d : ZyGe::kLinearEnt3d);
    const bool linearB = b.isKindOf(S::kDimension == 2 ? ZyGe::kLinearEnt2d : ZyGe::kLinearEnt3d);
    // Arcs are matched by exact type, linear entities by kind, which admits the types derived from
    // the linear base. The static casts below rely on these tests.
    const ZyGe::EntityId arcKind = S::kDimension == 2 ? ZyGe::kCircArc2d : ZyGe::kCircArc3d;
    const bool arcA = a.type() == arcKind;
    const bool arcB = b.type() == arcKind;
    Point points[2];
    int count = 0;
    if (linearA && linearB) {
        if (static_cast<const LinearEnt&>(a).intersectWith(static_cast<const LinearEnt&>(b), points[0], raised))
            count = 1;
    } else if (linearA && arcB) {
        static_cast<const CircArc&>(b).intersectWith(static_cast<const LinearEnt&>(a), count, points[0], points[1],
                                                     raised);
    } else if (arcA && linearB) {
        static_cast<const CircArc&>(a).intersectWith(static_cast<const LinearEnt&>(b), count, points[0], points[1],
                                                     raised);
    } else if (arcA && arcB) {
        static_cast<const CircArc&>(a).intersectWith(static_cast<const CircArc&>(b), count, points[0], points[1],
                                                     raised);
    } else {
        searchCrossings<S>(a, b, tolerance, found);
        return;
    }
    // Taking both parameters from the point makes it irrelevant which curve the closed form was
    // called on.
    for (int index = 0; index < count; ++index)
        found.push_back({points[index], a.paramOf(points[index], raised), b.paramOf(points[index], raised)});
}

// Collects the raw crossings, then sorts and thins them into the caller's three arrays, which grow
// together so that equal indices describe one crossing.
template <class S>
bool intersectCurves(const typename S::Curve& a, const typename S::Curve& b, typename S::PointArray& points,
                     ZyGeDoubleArray& params, ZyGeDoubleArray& otherParams, const ZyGeTol& tol)
{
    std::vector<Crossing<S>> found;
    intersectPieces<S>(a, b, tol, found);
    // In order along the first curve, each point once (pieces that share an end both report it).
    std::stable_sort(found.begin(), found.end(),
                     [](const Crossing<S>& left, const Crossing<S>& right) { return left.param < right.param; });
    const double tolerance = ZyGe::pointTolerance(tol, std::fmax(a.magnitude(), b.magnitude()));
    // Only points added by this call are compared, so what the arrays already held neither
    // suppresses a crossing nor counts towards the result.
    const int before = points.length();
    for (const Crossing<S>& crossing : found) {
        bool repeated = false;
        // Repeats are judged by position, not parameter. A closed curve met at its seam reports
        // the point once, with the lower parameter, because the sort put that one first.
        for (int index = before; index < points.length() && !repeated; ++index)
            repeated = points[index].distanceTo(crossing.point) <= tolerance;
        if (repeated)
            continue;
        points.append(crossing.point);
        params.append(crossing.param);
        otherParams.append(crossing.otherParam);
    }
    return points.length() > before;
}

} // namespace

bool ZyGeCurve2d::intersectWith(const ZyGeCurve2d& other, ZyGePoint2dArray& points, ZyGeDoubleArray& params,
                                ZyGeDoubleArray& otherParams, const ZyGeTol& tol) const
{
    return intersectCurves<ZyGeSpace2d>(*this, other, points, params, otherParams, tol);
}

bool ZyGeCurve3d::intersectWith(const ZyGeCurve3d& other, ZyGePoint3dArray& points, ZyGeDoubleArray& params,
                                ZyGeDoubleArray& otherParams, const ZyGeTol& tol) const
{
    return intersectCurves<ZyGeSpace3d>(*this, other, points, params, otherParams, tol);
}
