#pragma once

#include <memory>
#include <vector>

#include "ZyGeInterval.h"
#include "ZyGeSpace.h"

// A chain of curves that it owns, written once for the plane and for space. Its parameter runs over
// [0, count]: piece i covers [i, i + 1], mapped linearly from the piece's own interval. Beyond the ends the
// first and last pieces' carriers continue. Unbounded pieces are not accepted. A reversed chain keeps its
// interval, so its pieces then sit at a shift. Base is the space's curve.
template <class S, class Base>
class ZyGeCompositeCurveT : public Base {
public:
    using Point = typename S::Point;
    using Vector = typename S::Vector;
    using Matrix = typename S::Matrix;
    using VectorArray = typename S::VectorArray;
    using Curve = typename S::Curve;
    using CurvePtr = std::unique_ptr<Curve>;
    using CurveList = std::vector<CurvePtr>;
    using Base::closestPointTo;
    using Base::evalPoint;
    using Base::getSamplePoints;
    using Base::isOn;
    using Base::length;

    int numCurves() const { return static_cast<int>(mCurves.size()); }
    const Curve& curveAt(int index) const { return *mCurves[static_cast<size_t>(index)]; }
    const CurveList& curveList() const { return mCurves; }
    // Takes the curves over, dropping null and unbounded ones; the interval becomes [0, count].
    void setCurveList(CurveList curves);
    // Copies of the pieces, each with its own parameters.
    void getCurveList(CurveList& curves) const;
    // The piece and its own parameter at a parameter of the chain (the first or last piece beyond the ends).
    void globalToLocal(double param, int& index, double& localParam) const;
    double localToGlobal(int index, double localParam) const;

    void getInterval(ZyGeInterval& interval) const override { interval = mInterval; }
    bool setInterval(const ZyGeInterval& interval) override;
    Point evalPoint(double param) const override;
    Point evalPoint(double param, int derivativeCount, VectorArray& derivatives) const override;
    double paramOf(const Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    double length(double fromParam, double toParam, double tol = Base::kLengthTolerance) const override;
    double paramAtLength(double datumParam, double length, bool positiveDirection = true,
                         double tol = Base::kLengthTolerance) const override;
    bool isOn(const Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    bool isLinear(const ZyGeTol& tol = ZyGeContext::gTol) const override;
    // Reverses the order and each piece and keeps the interval: t becomes lower + upper - t.
    Curve& reverseParam() override;
    Point closestPointTo(const Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    void getExtents(double fromParam, double toParam, Point& minimum, Point& maximum) const override;
    void getSamplePoints(double fromParam, double toParam, double deviation, typename S::PointArray& points,
                         ZyGeDoubleArray& params) const override;
    double magnitude() const override;

    // The pieces as they lie within the chain's interval: copies trimmed or extended where the interval
    // differs from [0, count], each with the index of its piece.
    void getPiecesInInterval(CurveList& pieces, std::vector<int>& indices) const;

protected:
    ZyGeCompositeCurveT() = default;
    ZyGeCompositeCurveT(const ZyGeCompositeCurveT& other);
    ZyGeCompositeCurveT& operator=(const ZyGeCompositeCurveT& other);
    ZyGeCompositeCurveT(ZyGeCompositeCurveT&&) noexcept = default;
    ZyGeCompositeCurveT& operator=(ZyGeCompositeCurveT&&) noexcept = default;
    void transformPieces(const Matrix& m);
    bool isEqualChain(const ZyGeCompositeCurveT& other, const ZyGeTol& tol) const;

    CurveList mCurves;
    ZyGeInterval mInterval{0.0, 0.0};
    // Piece i covers chain parameters [shift + i, shift + i + 1].
    double mShift = 0.0;
};
