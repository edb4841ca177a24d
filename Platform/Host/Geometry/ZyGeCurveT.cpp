/*
 * Supplies the behaviour that plane and space curves share, built on a few primitives of the
 * concrete curve: its interval, evaluation with derivatives, parameter of a point and copying.
 * Lengths are integrated from the speed, and splitting, closure and degeneracy tests measure with
 * those lengths or with the end points. Nearest points feed the on-curve tests and the
 * curve-to-curve distance, while adaptive sampling feeds the extents and bounding blocks.
 * Tolerances are mostly widened through pointTolerance by the size of the coordinates, so that far
 * from the origin the tests don't ask for more than doubles can resolve.
 */
#include <algorithm>
#include <cmath>

#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"
#include "ZyGeCurveT.ipp"

namespace ZyGe {

double largestCoordinate(const ZyGePoint2d& p)
{
    return std::fmax(std::fabs(p.x), std::fabs(p.y));
}

double largestCoordinate(const ZyGePoint3d& p)
{
    return std::fmax(std::fabs(p.x), std::fmax(std::fabs(p.y), std::fabs(p.z)));
}

// The larger of the caller's tolerance and a floor proportional to the coordinates. If the
// resolution were 1e-12, a magnitude of 1e6 would give a floor of 1e-6, and a tighter tolerance
// would be raised to it. A magnitude that is not finite adds no floor, since an infinite tolerance
// would accept everything.
double pointTolerance(const ZyGeTol& tol, double magnitude)
{
    const double floor = std::isfinite(magnitude) ? magnitude * kCoordinateResolution : 0.0;
    return std::fmax(tol.equalPoint(), floor);
}

} // namespace ZyGe

namespace {

// Numerical sampling of curves without a closed form: spans per bounded curve before refinement, and the
// limits of the searches that refine them.
constexpr int kSearchSpans = 64;
// Shared by the doubling and the bisection in paramAtLength and by the alternate projection
// between curves. Eighty halvings exhaust the precision of a double for an ordinary bracket.
constexpr int kRefineIterations = 80;
// Bounds the recursion at corners or with a tiny deviation: one starting span yields at most 2^16
// = 65536 chords.
constexpr int kMaximumSubdivisionDepth = 16;
// The starting spans matter because a detail that falls between the probed points of a span goes
// unnoticed.
constexpr int kInitialSampleSpans = 16;
constexpr int kGaussPoints = 8;

// Gauss-Legendre nodes and weights on [-1, 1].
constexpr double kGaussNodes[kGaussPoints] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290,
                                              -0.1834346424956498, 0.1834346424956498,  0.5255324099163290,
                                              0.7966664774136267,  0.9602898564975363};
// The weights sum to 2, the width of [-1, 1], hence the factor of half a span in length().
constexpr double kGaussWeights[kGaussPoints] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873,
                                                0.3626837833783620, 0.3626837833783620, 0.3137066458778873,
                                                0.2223810344533745, 0.1012285362903763};

} // namespace

// Ownership moves from the entity pointer to the curve pointer. The downcast holds because a copy
// has the dynamic type of this curve.
template <class S>
typename ZyGeCurveT<S>::CurvePtr ZyGeCurveT<S>::copyCurve() const
{
    std::unique_ptr<typename S::Entity> entity = this->copy();
    return CurvePtr(static_cast<Curve*>(entity.release()));
}

// An end at infinity leaves its point argument as the caller passed it, so the range must be
// checked before the point is used.
template <class S>
void ZyGeCurveT<S>::getInterval(ZyGeInterval& range, Point& start, Point& end) const
{
    getInterval(range);
    if (range.isBoundedBelow())
        start = evalPoint(range.lowerBound());
    if (range.isBoundedAbove())
        end = evalPoint(range.upperBound());
}

template <class S>
ZyGeInterval ZyGeCurveT<S>::interval() const
{
    ZyGeInterval range;
    getInterval(range);
    return range;
}

template <class S>
bool ZyGeCurveT<S>::hasStartPoint(Point& start) const
{
    const ZyGeInterval range = interval();
    if (!range.isBoundedBelow())
        return false;
    start = evalPoint(range.lowerBound());
    return true;
}

template <class S>
bool ZyGeCurveT<S>::hasEndPoint(Point& end) const
{
    const ZyGeInterval range = interval();
    if (!range.isBoundedAbove())
        return false;
    end = evalPoint(range.upperBound());
    return true;
}

// An unbounded curve reports 0, not infinity, so callers that treat a small length as special,
// such as isDegenerate, check the bounds first.
template <class S>
double ZyGeCurveT<S>::length() const
{
    const ZyGeInterval range = interval();
    return range.isBounded() ? length(range.lowerBound(), range.upperBound()) : 0.0;
}

// Numerical length by composite Gauss-Legendre quadrature of the speed, in spans fine enough for smooth
// carriers; curves with a closed form override it.
template <class S>
double ZyGeCurveT<S>::length(double fromParam, double toParam, double) const
{
    // The order of the parameters doesn't matter; the length is never negative.
    const double low = std::fmin(fromParam, toParam);
    const double high = std::fmax(fromParam, toParam);
    if (!(high > low))
        return 0.0;
    double total = 0.0;
    const double span = (high - low) / kSearchSpans;
    VectorArray derivatives;
    for (int index = 0; index < kSearchSpans; ++index) {
        // Maps the nodes from [-1, 1] onto this span. For parameters 0 to 64 each span is 1 wide,
        // the first middle is 0.5, and the first node lands at 0.5 - 0.5 * 0.9603, about 0.02.
        const double middle = low + span * (index + 0.5);
        for (int node = 0; node < kGaussPoints; ++node) {
            // Emptied for each node so that derivatives[0] is the derivative at this node, whether
            // evaluation appends or overwrites.
            derivatives.removeAll();
            evalPoint(middle + 0.5 * span * kGaussNodes[node], 1, derivatives);
            total += kGaussWeights[node] * derivatives[0].length() * 0.5 * span;
        }
    }
    return total;
}

// Walks the given arc length from the datum and returns the parameter reached. Both the flag and
// the sign of the distance choose the direction: a negative distance with the flag false goes
// towards larger parameters again.
template <class S>
double ZyGeCurveT<S>::paramAtLength(double datumParam, double distance, bool positiveDirection, double tol) const
{
    const double target = std::fabs(distance);
    if (target == 0.0 || !std::isfinite(distance))
        return datumParam;
    const double sense = (positiveDirection == (distance >= 0.0)) ? 1.0 : -1.0;
    // Bracket the parameter by doubling a step, then bisect.
    VectorArray derivatives;
    evalPoint(datumParam, 1, derivatives);
    const double speed = derivatives[0].length();
    // Exact when the speed is constant: a target of 10 at speed 2 gives a step of 5. A vanishing
    // speed at the datum would divide by zero, so the step then starts at 1.
    double step = speed > 0.0 ? target / speed : 1.0;
    double low = 0.0;
    double high = step;
    for (int attempt = 0; attempt < kRefineIterations && length(datumParam, datumParam + sense * high, tol) < target;
         ++attempt) {
        // The length up to low stays below the target, which the bisection needs. A first step of
        // 5 that falls short brackets 5 to 10, then 10 to 20.
        low = high;
        high *= 2.0;
    }
    for (int iteration = 0; iteration < kRefineIterations; ++iteration) {
        const double middle = 0.5 * (low + high);
        if (length(datumParam, datumParam + sense * middle, tol) < target)
            low = middle;
        else
            high = middle;
    }
    return datumParam + sense * 0.5 * (low + high);
}

// The largest absolute coordinate of the finite ends, used as a scale for tolerances and not as a
// bound of the curve. With no finite end it is 0, and pointTolerance then returns the caller's
// tolerance.
template <class S>
double ZyGeCurveT<S>::magnitude() const
{
    Point start, end;
    double result = 0.0;
    if (hasStartPoint(start))
        result = std::fmax(result, ZyGe::largestCoordinate(start));
    if (hasEndPoint(end))
        result = std::fmax(result, ZyGe::largestCoordinate(end));
    return result;
}

template <class S>
bool ZyGeCurveT<S>::isOn(const Point& point, const ZyGeTol& tol) const
{
    double param = 0.0;
    return isOn(point, param, tol);
}

template <class S>
bool ZyGeCurveT<S>::isOn(const Point& point, double& param, const ZyGeTol& tol) const
{
    // The point's own size enters the tolerance as well as the curve's. The negated comparison
    // also rejects a NaN distance.
    const Point nearest = closestPointTo(point, tol);
    const double tolerance = ZyGe::pointTolerance(tol, std::fmax(magnitude(), ZyGe::largestCoordinate(point)));
    if (!(point.distanceTo(nearest) <= tolerance))
        return false;
    // The parameter is that of the nearest point, not of the given one, which may lie slightly off
    // the curve. It is written only on success.
    param = paramOf(nearest, tol);
    return true;
}

template <class S>
bool ZyGeCurveT<S>::isOnParam(double param, const ZyGeTol& tol) const
{
    const ZyGeInterval range = interval();
    if (range.contains(param))
        return true;
    // Outside the interval by a parameter step shorter than the point tolerance still counts.
    const double tolerance = ZyGe::pointTolerance(tol, magnitude());
    // The overshoot is measured as arc length, not as a parameter difference, because the same
    // parameter step can cover very different distances on different curves.
    if (range.isBoundedBelow() && param < range.lowerBound())
        return length(param, range.lowerBound()) <= tolerance;
    if (range.isBoundedAbove() && param > range.upperBound())
        return length(range.upperBound(), param) <= tolerance;
    return false;
}

template <class S>
bool ZyGeCurveT<S>::isClosed(const ZyGeTol& tol) const
{
    Point start, end;
    // The evaluation order matters: both points are filled before they are compared, and a curve
    // with an infinite end is never closed.
    return hasStartPoint(start) && hasEndPoint(end) && start.isEqualTo(end, tol);
}

template <class S>
bool ZyGeCurveT<S>::isLinear(const ZyGeTol&) const
{
    return false;
}

// Recognises only the collapse to a point. The kind is reset first, so it is kNoEntity whenever
// the answer is false.
template <class S>
bool ZyGeCurveT<S>::isDegenerate(ZyGe::EntityId& degenerateKind, const ZyGeTol& tol) const
{
    degenerateKind = ZyGe::kNoEntity;
    const ZyGeInterval range = interval();
    if (!range.isBounded())
        return false;
    if (length() > ZyGe::pointTolerance(tol, magnitude()))
        return false;
    degenerateKind = S::kDimension == 2 ? ZyGe::kPointEnt2d : ZyGe::kPointEnt3d;
    return true;
}

template <class S>
bool ZyGeCurveT<S>::isDegenerate(const ZyGeTol& tol) const
{
    ZyGe::EntityId kind;
    return isDegenerate(kind, tol);
}

// Cuts the curve in two at the parameter. A side no longer than the tolerance is left null: on [0,
// 10] a cut at 4 gives [0, 4] and [4, 10], while a cut at 0 gives only the second.
template <class S>
void ZyGeCurveT<S>::getSplitCurves(double param, CurvePtr& first, CurvePtr& second) const
{
    first.reset();
    second.reset();
    const ZyGeInterval range = interval();
    const double tolerance = ZyGe::pointTolerance(ZyGeContext::gTol, magnitude());
    // The comparison has to come before the length, which has no sign and would also be positive
    // for a parameter before the start. A side that runs to infinity always has a piece.
    const bool hasFirst =
        !range.isBoundedBelow() || (param > range.lowerBound() && length(range.lowerBound(), param) > tolerance);
    const bool hasSecond =
        !range.isBoundedAbove() || (param < range.upperBound() && length(param, range.upperBound()) > tolerance);
    if (hasFirst) {
        first = copyCurve();
        ZyGeInterval piece = range;
        piece.setUpper(param);
        first->setInterval(piece);
    }
    if (hasSecond) {
        second = copyCurve();
        ZyGeInterval piece = range;
        piece.setLower(param);
        second->setInterval(piece);
    }
}

template <class S>
void ZyGeCurveT<S>::getSplitCurves(const ZyGeDoubleArray& params, CurveList& pieces) const
{
    // On [0, 10] the cuts 7, 3, 3 and 10 lose the 10, which is not inside, and sort to 3, 3, 7.
    // The second 3 leaves no length and is dropped, so the bounds 0, 3, 7, 10 give three pieces.
    // Without usable cuts the result is one copy of the whole curve.
    const ZyGeInterval range = interval();
    const double tolerance = ZyGe::pointTolerance(ZyGeContext::gTol, magnitude());
    std::vector<double> cuts;
    for (double param : params)
        if (std::isfinite(param) && (!range.isBoundedBelow() || param > range.lowerBound()) &&
            (!range.isBoundedAbove() || param < range.upperBound()))
            cuts.push_back(param);
    std::sort(cuts.begin(), cuts.end());
    // The bounds of the pieces, dropping cuts that leave a piece no longer than the tolerance.
    std::vector<double> bounds;
    // Infinities stand for missing ends. The isfinite tests below keep them out of length() and
    // out of setLower and setUpper.
    bounds.push_back(range.isBoundedBelow() ? range.lowerBound() : -HUGE_VAL);
    for (double cut : cuts)
        if (!std::isfinite(bounds.back()) || length(bounds.back(), cut) > tolerance)
            bounds.push_back(cut);
    const double upper = range.isBoundedAbove() ? range.upperBound() : HUGE_VAL;
    // A last cut too near the end is removed, so the piece before it reaches the end instead. The
    // size test protects the lower bound itself, so even a curve shorter than the tolerance yields
    // a piece.
    if (bounds.size() > 1 && std::isfinite(upper) && length(bounds.back(), upper) <= tolerance)
        bounds.pop_back();
    bounds.push_back(upper);
    for (size_t index = 0; index + 1 < bounds.size(); ++index) {
        CurvePtr piece = copyCurve();
        ZyGeInterval pieceRange = range;
        if (std::isfinite(bounds[index]))
            pieceRange.setLower(bounds[index]);
        if (std::isfinite(bounds[index + 1]))
            pieceRange.setUpper(bounds[index + 1]);
        piece->setInterval(pieceRange);
        pieces.push_back(std::move(piece));
    }
}

template <class S>
void ZyGeCurveT<S>::getSplitCurves(const PointArray& points, CurveList& pieces) const
{
    // Points off the curve are skipped, and the rest may come in any order since the parameters
    // are sorted later.
    ZyGeDoubleArray params;
    for (const Point& point : points) {
        double param = 0.0;
        if (isOn(point, param))
            params.append(param);
    }
    getSplitCurves(params, pieces);
}

// The numerical nearest point; lines and arcs override it with their closed forms.
template <class S>
typename S::Point ZyGeCurveT<S>::closestPointTo(const Point& point, const ZyGeTol&) const
{
    // The search sees only a distance as a function of the parameter, so any curve that can be
    // evaluated is served.
    return evalPoint(nearestParamBy([&](double t) { return point.distanceTo(evalPoint(t)); }));
}

template <class S>
double ZyGeCurveT<S>::distanceTo(const Point& point, const ZyGeTol& tol) const
{
    return point.distanceTo(closestPointTo(point, tol));
}

template <class S>
typename S::Point ZyGeCurveT<S>::closestPointTo(const Curve& other, Point& pointOnOther, const ZyGeTol& tol) const
{
    // intersectWith is declared on the 2D and 3D curve classes, not on this template, hence the
    // cast down to them.
    const Curve& self = static_cast<const Curve&>(*this);
    PointArray crossings;
    ZyGeDoubleArray params, otherParams;
    if (self.intersectWith(other, crossings, params, otherParams, tol)) {
        // When the curves meet, the distance is zero and the first crossing along this curve is
        // returned. The arrays start empty, so index 0 is sure to belong to this call.
        pointOnOther = other.evalPoint(otherParams[0]);
        return crossings[0];
    }
    // Candidates: each end projected onto the other curve, then pairs of samples refined by alternate
    // projection, which converges to a local minimum of the distance.
    Point bestHere = evalPoint(interval().isBoundedBelow() ? interval().lowerBound() : 0.0);
    // Seeds the best pair so that consider always has something to beat. A curve without a start
    // uses the point at parameter 0.
    Point bestThere = other.closestPointTo(bestHere, tol);
    auto consider = [&](const Point& here, const Point& there) {
        // Strictly closer pairs win, so of equally near pairs the earliest considered is kept, as
        // with parallel segments.
        if (here.distanceTo(there) < bestHere.distanceTo(bestThere)) {
            bestHere = here;
            bestThere = there;
        }
    };
    Point end;
    if (hasStartPoint(end))
        consider(end, other.closestPointTo(end, tol));
    if (hasEndPoint(end))
        consider(end, other.closestPointTo(end, tol));
    if (other.hasStartPoint(end))
        consider(closestPointTo(end, tol), end);
    if (other.hasEndPoint(end))
        consider(closestPointTo(end, tol), end);
    // Several starting points are needed since each one only finds the minimum near it. A bounded
    // curve gives 17 samples, an unbounded one a single sample at parameter 0.
    PointArray samples;
    if (interval().isBounded())
        getSamplePoints(kInitialSampleSpans + 1, samples);
    else
        samples.append(evalPoint(0.0));
    for (const Point& sample : samples) {
        Point here = sample;
        Point there = other.closestPointTo(here, tol);
        for (int iteration = 0; iteration < kRefineIterations; ++iteration) {
            const Point nextHere = closestPointTo(there, tol);
            const Point nextThere = other.closestPointTo(nextHere, tol);
            // Settled only when both points have stopped moving; the iteration cap ends runs that
            // creep slowly, as between nearly parallel stretches.
            const bool settled =
                nextHere.distanceTo(here) <= tol.equalPoint() && nextThere.distanceTo(there) <= tol.equalPoint();
            here = nextHere;
            there = nextThere;
            if (settled)
                break;
        }
        consider(here, there);
    }
    pointOnOther = bestThere;
    return bestHere;
}

template <class S>
double ZyGeCurveT<S>::distanceTo(const Curve& other, const ZyGeTol& tol) const
{
    Point pointOnOther;
    const Point here = closestPointTo(other, pointOnOther, tol);
    return here.distanceTo(pointOnOther);
}

// Finds the foot of a perpendicular from the point and fails if the foot is off the curve or the
// offset is not normal to the tangent. The parameter is written only on success.
template <class S>
bool ZyGeCurveT<S>::getNormalPoint(const Point& point, double& param, const ZyGeTol& tol) const
{
    const double candidate = paramOf(point, tol);
    if (!isOnParam(candidate, tol))
        return false;
    VectorArray derivatives;
    const Point foot = evalPoint(candidate, 1, derivatives);
    const Vector offset = point - foot;
    const double tangentLength = derivatives[0].length();
    const double offsetLength = offset.length();
    // Dividing the dot product by both lengths gives the cosine of the angle, which must not
    // exceed the vector tolerance. Tangent (2, 0) with offset (0, 3) gives 0 and passes; offset
    // (1, 3) gives about 0.32 and fails at a small tolerance. A point practically on the curve has
    // no meaningful offset direction and passes.
    if (tangentLength > 0.0 && offsetLength > tol.equalPoint() &&
        std::fabs(offset.dotProduct(derivatives[0])) > tol.equalVector() * tangentLength * offsetLength)
        return false;
    param = candidate;
    return true;
}

// Spaces the points evenly in parameter, not in length: 5 points on [0, 8] fall at 0, 2, 4, 6 and
// 8. A count of 1 gives the start, and an unbounded curve gives nothing.
template <class S>
void ZyGeCurveT<S>::getSamplePoints(int count, PointArray& points) const
{
    const ZyGeInterval range = interval();
    if (count <= 0 || !range.isBounded())
        return;
    const double lower = range.lowerBound();
    const double upper = range.upperBound();
    if (count == 1) {
        points.append(evalPoint(lower));
        return;
    }
    for (int index = 0; index < count; ++index) {
        // The last point is the end exactly, not a rounded sum of steps.
        const double param = index == count - 1 ? upper : lower + (upper - lower) * index / (count - 1);
        points.append(evalPoint(param));
    }
}

// Subdivides spans until each chord stays within the deviation of the curve at its middle and quarter
// points; curves with a closed form override the count.
template <class S>
void ZyGeCurveT<S>::getSamplePoints(double fromParam, double toParam, double deviation, PointArray& points,
                                    ZyGeDoubleArray& params) const
{
    auto straysFromChord = [&](double low, double high) {
        const Point a = evalPoint(low);
        const Point b = evalPoint(high);
        const Vector chord = b - a;
        const double chordSquared = chord.lengthSqrd();
        // The quarter points catch an S-shaped span that crosses its chord in the middle.
        for (double fraction : {0.25, 0.5, 0.75}) {
            const Point middle = evalPoint(low + (high - low) * fraction);
            const Vector offset = middle - a;
            // With a = (0, 0), b = (4, 0) and a curve point (2, 1), along is 8 / 16 = 0.5 and the
            // distance left is 1. The clamp measures to the chord itself, not its line, so
            // overshooting an end counts. A span that returns to its start has a zero chord and is
            // measured from a.
            double along = chordSquared > 0.0 ? offset.dotProduct(chord) / chordSquared : 0.0;
            along = std::clamp(along, 0.0, 1.0);
            if ((offset - chord * along).length() > deviation)
                return true;
        }
        return false;
    };
    // Receives itself as an argument because a lambda can't name itself. Only the high end is
    // emitted, and the lower half goes first, so points come in order and a shared end appears
    // once.
    auto emit = [&](auto&& self, double low, double high, int depth) -> void {
        if (depth < kMaximumSubdivisionDepth && straysFromChord(low, high)) {
            const double middle = 0.5 * (low + high);
            self(self, low, middle, depth + 1);
            self(self, middle, high, depth + 1);
            return;
        }
        points.append(evalPoint(high));
        params.append(high);
    };
    points.append(evalPoint(fromParam));
    params.append(fromParam);
    // Equal parameters give exactly one point. If toParam is the smaller, the same steps run
    // backwards along the curve.
    if (fromParam == toParam)
        return;
    for (int index = 0; index < kInitialSampleSpans; ++index) {
        const double low = fromParam + (toParam - fromParam) * index / kInitialSampleSpans;
        const double high = index == kInitialSampleSpans - 1
                                ? toParam
                                : fromParam + (toParam - fromParam) * (index + 1) / kInitialSampleSpans;
        emit(emit, low, high, 0);
    }
}

template <class S>
void ZyGeCurveT<S>::getExtents(double fromParam, double toParam, Point& minimum, Point& maximum) const
{
    PointArray points;
    ZyGeDoubleArray params;
    getSamplePoints(fromParam, toParam, ZyGe::pointTolerance(ZyGeContext::gTol, magnitude()), points, params);
    // Sampling always emits the start, so points[0] exists and seeds both corners.
    minimum = maximum = points[0];
    for (const Point& point : points)
        for (int axis = 0; axis < S::kDimension; ++axis) {
            minimum[axis] = std::fmin(minimum[axis], point[axis]);
            maximum[axis] = std::fmax(maximum[axis], point[axis]);
        }
}

// An unbounded curve returns the block as default-constructed, without setting corners.
template <class S>
typename S::BoundBlock ZyGeCurveT<S>::orthoBoundBlock() const
{
    typename S::BoundBlock block;
    const ZyGeInterval range = interval();
    if (!range.isBounded())
        return block;
    Point minimum, maximum;
    getExtents(range.lowerBound(), range.upperBound(), minimum, maximum);
    block.setCorners(minimum, maximum);
    return block;
}

// The general curve has no preferred orientation to offer, so the axis-aligned block serves here
// too.
template <class S>
typename S::BoundBlock ZyGeCurveT<S>::boundBlock() const
{
    return orthoBoundBlock();
}

// The headers declare these two instantiations extern, so other sources rely on the definitions
// emitted here; without them the shared members would fail to link.
template class ZyGeCurveT<ZyGeSpace2d>;
template class ZyGeCurveT<ZyGeSpace3d>;
