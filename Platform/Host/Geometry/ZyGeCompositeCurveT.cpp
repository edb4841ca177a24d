/*
 * Turns a chain parameter into a place on one piece: the parameter less mShift is a position whose
 * whole part picks the piece and whose fraction is scaled onto that piece's own interval.
 * globalToLocal and localToGlobal hold this mapping, and evaluation, length, extents and sampling
 * go through it, so they also accept parameters outside mInterval. The point queries paramOf,
 * closestPointTo and isOn work instead on the trimmed copies from getPiecesInInterval, so
 * mInterval limits them. The template bodies are instantiated at the end for the plane and for
 * space.
 */
#include <algorithm>
#include <cmath>

#include "ZyGeCompositeCurve2d.h"
#include "ZyGeCompositeCurve3d.h"
#include "ZyGeLinearEnt2d.h"
#include "ZyGeLinearEnt3d.h"

namespace {

// The piece that covers a chain parameter, the end pieces beyond the ends; a parameter that is not a
// number falls to the first piece.
int pieceIndexOf(double param, int count)
{
    // The negated form catches NaN, which would otherwise fail both tests and reach the cast to
    // int, where the result is undefined.
    if (!(param >= 0.0))
        return 0;
    // Tested before the cast, so a huge parameter cannot overflow int. With count 3, 1.7 gives
    // piece 1, while 2.0, 3.0 and 50.0 give piece 2. The count must be at least 1; callers handle
    // the empty chain first.
    if (param >= count - 1)
        return count - 1;
    return static_cast<int>(std::floor(param));
}

} // namespace

template <class S, class Base>
ZyGeCompositeCurveT<S, Base>::ZyGeCompositeCurveT(const ZyGeCompositeCurveT& other)
    : Base(other), mInterval(other.mInterval), mShift(other.mShift)
{
    // Pieces are held by unique_ptr, so the new chain needs clones of its own; mCurves is still
    // empty here and getCurveList appends to it.
    other.getCurveList(mCurves);
}

template <class S, class Base>
ZyGeCompositeCurveT<S, Base>& ZyGeCompositeCurveT<S, Base>::operator=(const ZyGeCompositeCurveT& other)
{
    if (this != &other) {
        // All clones are made before a member changes, so an exception while copying leaves this
        // chain as it was.
        CurveList copies;
        other.getCurveList(copies);
        mCurves = std::move(copies);
        mInterval = other.mInterval;
        mShift = other.mShift;
    }
    return *this;
}

template <class S, class Base>
void ZyGeCompositeCurveT<S, Base>::setCurveList(CurveList curves)
{
    mCurves.clear();
    // Dropped entries leave no gap in the numbering: of three curves with a null in the middle,
    // the third becomes piece 1 and the interval [0, 2].
    for (CurvePtr& curve : curves)
        if (curve != nullptr && curve->interval().isBounded())
            mCurves.push_back(std::move(curve));
    // Interval and shift are reset together, since a shift left by an earlier reverseParam would
    // misplace the new pieces.
    mInterval.set(0.0, static_cast<double>(mCurves.size()));
    mShift = 0.0;
}

// Appends clones without clearing the list first.
template <class S, class Base>
void ZyGeCompositeCurveT<S, Base>::getCurveList(CurveList& curves) const
{
    for (const CurvePtr& curve : mCurves)
        curves.push_back(curve->copyCurve());
}

template <class S, class Base>
void ZyGeCompositeCurveT<S, Base>::globalToLocal(double chainParam, int& index, double& localParam) const
{
    const double param = chainParam - mShift;
    const int count = numCurves();
    // An empty chain reports index 0, which no piece backs, so callers must check for emptiness
    // before they index with it.
    index = 0;
    localParam = 0.0;
    if (count == 0)
        return;
    index = pieceIndexOf(param, count);
    const ZyGeInterval range = mCurves[static_cast<size_t>(index)]->interval();
    // Past the ends the fraction leaves [0, 1], which is what extends the end pieces: with two
    // pieces, the last over [10, 14], position 2.5 gives 10 + 1.5 * 4 = 16.
    localParam = range.lowerBound() + (param - index) * (range.upperBound() - range.lowerBound());
}

template <class S, class Base>
double ZyGeCompositeCurveT<S, Base>::localToGlobal(int index, double localParam) const
{
    const ZyGeInterval range = mCurves[static_cast<size_t>(index)]->interval();
    const double span = range.upperBound() - range.lowerBound();
    // A piece with a zero span maps to its start position instead of dividing by zero. Otherwise,
    // with no shift, 12 on piece 1 over [10, 14] gives 1.5. The index is not range-checked.
    return mShift + index + (span != 0.0 ? (localParam - range.lowerBound()) / span : 0.0);
}

template <class S, class Base>
bool ZyGeCompositeCurveT<S, Base>::setInterval(const ZyGeInterval& interval)
{
    // The other methods use both bounds as numbers, so an unbounded interval is refused and the
    // old one stays. The pieces themselves are not trimmed here; getPiecesInInterval does that on
    // copies.
    if (!interval.isBounded())
        return false;
    mInterval = interval;
    return true;
}

template <class S, class Base>
typename S::Point ZyGeCompositeCurveT<S, Base>::evalPoint(double param) const
{
    if (mCurves.empty())
        return Point();
    int index;
    double localParam;
    globalToLocal(param, index, localParam);
    return mCurves[static_cast<size_t>(index)]->evalPoint(localParam);
}

template <class S, class Base>
typename S::Point ZyGeCompositeCurveT<S, Base>::evalPoint(double param, int derivativeCount,
                                                          VectorArray& derivatives) const
{
    if (mCurves.empty()) {
        // The caller still gets derivativeCount entries, so indexing them stays valid for an empty
        // chain.
        for (int order = 0; order < derivativeCount; ++order)
            derivatives.append(Vector());
        return Point();
    }
    int index;
    double localParam;
    globalToLocal(param, index, localParam);
    const Curve& piece = *mCurves[static_cast<size_t>(index)];
    // A separate array, because derivatives is appended to and may already hold entries that must
    // not be scaled.
    VectorArray local;
    const Point point = piece.evalPoint(localParam, derivativeCount, local);
    // The chain's parameter runs faster than the piece's by the span of the piece's interval.
    const ZyGeInterval range = piece.interval();
    const double rate = range.upperBound() - range.lowerBound();
    // By the chain rule the n-th derivative gains the n-th power of the span: with a span of 4 the
    // first is multiplied by 4 and the second by 16.
    double factor = rate;
    for (const Vector& derivative : local) {
        derivatives.append(derivative * factor);
        factor *= rate;
    }
    return point;
}

template <class S, class Base>
void ZyGeCompositeCurveT<S, Base>::getPiecesInInterval(CurveList& pieces, std::vector<int>& indices) const
{
    const int count = numCurves();
    if (count == 0)
        return;
    const double low = mInterval.lowerBound() - mShift;
    const double high = mInterval.upperBound() - mShift;
    const int first = pieceIndexOf(low, count);
    // Subtracting 1 after rounding up leaves out a piece that is only touched at its start: high =
    // 2.0 ends at piece 1, high = 2.3 at piece 2. The max keeps one piece for an interval of no
    // length, such as [2, 2] on three pieces, where last would otherwise fall below first.
    const int last = std::max(first, pieceIndexOf(std::ceil(high) - 1.0, count));
    for (int index = first; index <= last; ++index) {
        const Curve& piece = *mCurves[static_cast<size_t>(index)];
        const ZyGeInterval range = piece.interval();
        // This piece's part of [low, high], in its own parameters; the end pieces may reach beyond.
        const double from = index == first ? low : static_cast<double>(index);
        const double to = index == last ? high : static_cast<double>(index + 1);
        const double span = range.upperBound() - range.lowerBound();
        // Only the clone is trimmed. from and to less index are fractions of the piece's interval:
        // a chain interval starting at 0.25 makes a piece 0 over [0, 8] start at 2.
        CurvePtr copy = piece.copyCurve();
        copy->setInterval(ZyGeInterval(range.lowerBound() + (from - index) * span,
                                       range.lowerBound() + (to - index) * span, range.tolerance()));
        pieces.push_back(std::move(copy));
        indices.push_back(index);
    }
}

template <class S, class Base>
double ZyGeCompositeCurveT<S, Base>::paramOf(const Point& point, const ZyGeTol& tol) const
{
    // This is the answer for an empty chain.
    double best = mInterval.lowerBound();
    double bestDistance = HUGE_VAL;
    CurveList pieces;
    std::vector<int> indices;
    getPiecesInInterval(pieces, indices);
    for (size_t index = 0; index < pieces.size(); ++index) {
        const Point nearest = pieces[index]->closestPointTo(point, tol);
        const double distance = nearest.distanceTo(point);
        // The strict comparison lets the earlier piece win an exact tie, so the common start and
        // end point of a closed chain resolves to the start.
        if (distance < bestDistance) {
            bestDistance = distance;
            // Trimming leaves the piece's parametrisation alone, so a parameter found on the copy
            // is valid for localToGlobal, which reads the untrimmed piece's interval.
            best = localToGlobal(indices[index], pieces[index]->paramOf(nearest, tol));
        }
    }
    return best;
}

template <class S, class Base>
double ZyGeCompositeCurveT<S, Base>::length(double fromParam, double toParam, double tol) const
{
    if (mCurves.empty())
        return 0.0;
    // Sorting the ends gives the same length for either order of the parameters.
    const double low = std::fmin(fromParam, toParam);
    const double high = std::fmax(fromParam, toParam);
    double total = 0.0;
    int lowIndex, highIndex;
    double lowLocal, highLocal;
    globalToLocal(low, lowIndex, lowLocal);
    globalToLocal(high, highIndex, highLocal);
    for (int index = lowIndex; index <= highIndex; ++index) {
        const Curve& piece = *mCurves[static_cast<size_t>(index)];
        const ZyGeInterval range = piece.interval();
        const double from = index == lowIndex ? lowLocal : range.lowerBound();
        const double to = index == highIndex ? highLocal : range.upperBound();
        total += piece.length(from, to, tol);
    }
    return total;
}

template <class S, class Base>
double ZyGeCompositeCurveT<S, Base>::paramAtLength(double datumParam, double distance, bool positiveDirection,
                                                   double tol) const
{
    if (mCurves.empty())
        return datumParam;
    // A negative distance flips the direction: positiveDirection false with a distance of -3 walks
    // forward by 3.
    const bool forward = positiveDirection == (distance >= 0.0);
    double remaining = std::fabs(distance);
    int index;
    double localParam;
    globalToLocal(datumParam, index, localParam);
    // Walk piece by piece; the last piece in the direction of travel continues beyond the chain's end.
    while (true) {
        const Curve& piece = *mCurves[static_cast<size_t>(index)];
        const ZyGeInterval range = piece.interval();
        const bool isLastInDirection = forward ? index == numCurves() - 1 : index == 0;
        const double boundary = forward ? range.upperBound() : range.lowerBound();
        // At or past the boundary nothing is left to travel on this piece; without the test,
        // length would be asked for a stretch behind the current place.
        const double available =
            (forward ? localParam < boundary : localParam > boundary) ? piece.length(localParam, boundary, tol) : 0.0;
        // The second condition also keeps index within the chain and ends the loop. With pieces of
        // length 5 and 10, going 8 from the start uses up 5 and finds the remaining 3 on piece 1.
        if (remaining <= available || isLastInDirection)
            return localToGlobal(index, piece.paramAtLength(localParam, remaining, forward, tol));
        remaining -= available;
        index += forward ? 1 : -1;
        const ZyGeInterval next = mCurves[static_cast<size_t>(index)]->interval();
        localParam = forward ? next.lowerBound() : next.upperBound();
    }
}

template <class S, class Base>
bool ZyGeCompositeCurveT<S, Base>::isOn(const Point& point, const ZyGeTol& tol) const
{
    CurveList pieces;
    std::vector<int> indices;
    getPiecesInInterval(pieces, indices);
    for (const CurvePtr& piece : pieces)
        if (piece->isOn(point, tol))
            return true;
    return false;
}

template <class S, class Base>
bool ZyGeCompositeCurveT<S, Base>::isLinear(const ZyGeTol& tol) const
{
    // Every piece linear and all on the carrier of the first.
    if (mCurves.empty())
        return false;
    // The stored pieces are tested whole, whatever mInterval is. Direction and gaps play no part,
    // so a chain that doubles back along one line still counts.
    for (const CurvePtr& piece : mCurves)
        if (!piece->isLinear(tol))
            return false;
    const auto& first = static_cast<const typename S::LinearEnt&>(*mCurves.front());
    for (const CurvePtr& piece : mCurves)
        if (!first.isColinearTo(static_cast<const typename S::LinearEnt&>(*piece), tol))
            return false;
    return true;
}

template <class S, class Base>
typename S::Curve& ZyGeCompositeCurveT<S, Base>::reverseParam()
{
    // Both the order and each piece must turn; reversing the list alone would leave every piece
    // running against the chain.
    std::reverse(mCurves.begin(), mCurves.end());
    for (CurvePtr& piece : mCurves)
        piece->reverseParam();
    // The chain keeps its interval [a, b]: the point at t is the old point at a + b - t, so the piece
    // position s' = t - shift' must equal count - s with s = a + b - t - shift.
    const double count = static_cast<double>(mCurves.size());
    // Three pieces trimmed to [0, 2] get a shift of 0 + 2 - 0 - 3 = -1, so t = 0 falls at position
    // 1, where the old end was. Reversing again gives 2 + 1 - 3 = 0, the first state.
    mShift = mInterval.lowerBound() + mInterval.upperBound() - mShift - count;
    return *this;
}

template <class S, class Base>
typename S::Point ZyGeCompositeCurveT<S, Base>::closestPointTo(const Point& point, const ZyGeTol& tol) const
{
    CurveList pieces;
    std::vector<int> indices;
    getPiecesInInterval(pieces, indices);
    // Returned as it is when the chain has no pieces.
    Point best;
    double bestDistance = HUGE_VAL;
    for (const CurvePtr& piece : pieces) {
        const Point nearest = piece->closestPointTo(point, tol);
        const double distance = nearest.distanceTo(point);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = nearest;
        }
    }
    return best;
}

template <class S, class Base>
void ZyGeCompositeCurveT<S, Base>::getExtents(double fromParam, double toParam, Point& minimum, Point& maximum) const
{
    // Seeding with a point of the chain keeps the origin out of the box unless the chain reaches
    // it.
    minimum = maximum = evalPoint(fromParam);
    if (mCurves.empty())
        return;
    const double low = std::fmin(fromParam, toParam);
    const double high = std::fmax(fromParam, toParam);
    int lowIndex, highIndex;
    double lowLocal, highLocal;
    globalToLocal(low, lowIndex, lowLocal);
    globalToLocal(high, highIndex, highLocal);
    for (int index = lowIndex; index <= highIndex; ++index) {
        const Curve& piece = *mCurves[static_cast<size_t>(index)];
        const ZyGeInterval range = piece.interval();
        Point pieceMinimum, pieceMaximum;
        piece.getExtents(index == lowIndex ? lowLocal : range.lowerBound(),
                         index == highIndex ? highLocal : range.upperBound(), pieceMinimum, pieceMaximum);
        for (int axis = 0; axis < S::kDimension; ++axis) {
            minimum[axis] = std::fmin(minimum[axis], pieceMinimum[axis]);
            maximum[axis] = std::fmax(maximum[axis], pieceMaximum[axis]);
        }
    }
}

template <class S, class Base>
void ZyGeCompositeCurveT<S, Base>::getSamplePoints(double fromParam, double toParam, double deviation,
                                                   typename S::PointArray& points, ZyGeDoubleArray& params) const
{
    if (mCurves.empty())
        return;
    // Unlike in length, the ends are not sorted: lowIndex is the piece of fromParam and may be the
    // greater, in which case the walk and the samples run backwards.
    int lowIndex, highIndex;
    double lowLocal, highLocal;
    globalToLocal(fromParam, lowIndex, lowLocal);
    globalToLocal(toParam, highIndex, highLocal);
    const int step = highIndex >= lowIndex ? 1 : -1;
    for (int index = lowIndex;; index += step) {
        const Curve& piece = *mCurves[static_cast<size_t>(index)];
        const ZyGeInterval range = piece.interval();
        const double from = index == lowIndex ? lowLocal : (step > 0 ? range.lowerBound() : range.upperBound());
        const double to = index == highIndex ? highLocal : (step > 0 ? range.upperBound() : range.lowerBound());
        typename S::PointArray piecePoints;
        ZyGeDoubleArray pieceParams;
        piece.getSamplePoints(from, to, deviation, piecePoints, pieceParams);
        // Each piece after the first repeats its predecessor's end.
        for (int sample = index == lowIndex ? 0 : 1; sample < piecePoints.length(); ++sample) {
            // Both arrays grow in step, and a joint is kept once, with the parameter from the
            // piece visited first.
            points.append(piecePoints[sample]);
            params.append(localToGlobal(index, pieceParams[sample]));
        }
        if (index == highIndex)
            break;
    }
}

template <class S, class Base>
double ZyGeCompositeCurveT<S, Base>::magnitude() const
{
    double result = 0.0;
    for (const CurvePtr& piece : mCurves)
        result = std::fmax(result, piece->magnitude());
    return result;
}

template <class S, class Base>
void ZyGeCompositeCurveT<S, Base>::transformPieces(const Matrix& m)
{
    // mInterval and mShift need no change: the mapping reads each piece's interval afresh, even if
    // the transform alters it.
    for (CurvePtr& piece : mCurves)
        piece->transformBy(m);
}

template <class S, class Base>
bool ZyGeCompositeCurveT<S, Base>::isEqualChain(const ZyGeCompositeCurveT& other, const ZyGeTol& tol) const
{
    // Interval and shift are compared without the caller's tolerance, which serves the pieces
    // only. Equal counts must be settled first, as the loop indexes both chains.
    if (numCurves() != other.numCurves() || mInterval != other.mInterval || mShift != other.mShift)
        return false;
    for (int index = 0; index < numCurves(); ++index)
        if (!curveAt(index).isEqualTo(other.curveAt(index), tol))
            return false;
    return true;
}

// The headers declare these two instantiations extern, so the member code comes from here; another
// space would need its own line.
template class ZyGeCompositeCurveT<ZyGeSpace2d, ZyGeCurve2d>;
template class ZyGeCompositeCurveT<ZyGeSpace3d, ZyGeCurve3d>;
