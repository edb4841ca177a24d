#include <cmath>
#include <numbers>

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeCompositeCurve2d.h"
#include "ZyGeCompositeCurve3d.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGePlanarCurves.h"

namespace {

using CurvePtr2d = std::unique_ptr<ZyGeCurve2d>;
using CurveList2d = std::vector<CurvePtr2d>;

ZyGePoint2d startOf(const ZyGeCurve2d& curve)
{
    return curve.evalPoint(curve.interval().lowerBound());
}

ZyGePoint2d endOf(const ZyGeCurve2d& curve)
{
    return curve.evalPoint(curve.interval().upperBound());
}

ZyGeVector2d tangentAt(const ZyGeCurve2d& curve, double param)
{
    ZyGeVector2dArray derivatives;
    curve.evalPoint(param, 1, derivatives);
    return derivatives[0];
}

// The unbounded carrier of a line or arc: the line itself, or the full circle from the arc's start.
CurvePtr2d carrierOf(const ZyGeCurve2d& curve)
{
    CurvePtr2d carrier = curve.copyCurve();
    if (curve.isKindOf(ZyGe::kLinearEnt2d)) {
        carrier->setInterval(ZyGeInterval());
    } else {
        const double lower = curve.interval().lowerBound();
        carrier->setInterval(ZyGeInterval(lower, lower + 2.0 * std::numbers::pi));
    }
    return carrier;
}

// Moves one end of a line or arc to a point of its carrier; an arc takes the parameter nearest its own end.
void moveEnd(ZyGeCurve2d& curve, const ZyGePoint2d& point, bool atEnd)
{
    ZyGeInterval range = curve.interval();
    double param = curve.paramOf(point);
    if (!curve.isKindOf(ZyGe::kLinearEnt2d)) {
        // Within half a turn of the end that moves.
        const double bound = atEnd ? range.upperBound() : range.lowerBound();
        const double turn = 2.0 * std::numbers::pi;
        param -= turn * std::round((param - bound) / turn);
    }
    if (atEnd)
        range.setUpper(param);
    else
        range.setLower(param);
    curve.setInterval(range);
}

// Closes the corner between two offset pieces that met at the original vertex.
void joinAtCorner(ZyGeCurve2d& previous, ZyGeCurve2d& next, const ZyGePoint2d& corner, double distance,
                  ZyGe::OffsetCrvExtType extensionType, const ZyGeTol& tol, CurveList2d& joints)
{
    const ZyGePoint2d previousEnd = endOf(previous);
    const ZyGePoint2d nextStart = startOf(next);
    const double tolerance = ZyGe::pointTolerance(tol, std::fmax(previous.magnitude(), next.magnitude()));
    if (previousEnd.distanceTo(nextStart) <= tolerance)
        return;
    // The offsets leave a gap at a corner that turns away from the offset side: to the right for a left
    // (positive) offset.
    const double turn = tangentAt(previous, previous.interval().upperBound())
                            .crossProduct(tangentAt(next, next.interval().lowerBound()));
    const bool opensGap = turn * distance < 0.0;
    auto bridge = [&](bool withArc) {
        // An arc only where both ends lie at the offset distance from the corner; when pieces dropped out
        // between them they do not, and a line joins them.
        const bool equidistant =
            std::fabs((previousEnd - corner).length() - (nextStart - corner).length()) <= tolerance;
        if (withArc && equidistant) {
            // An arc about the corner from one end to the other, turning with the chain.
            const ZyGeVector2d from = previousEnd - corner;
            const ZyGeVector2d to = nextStart - corner;
            const bool clockwise = from.crossProduct(to) < 0.0;
            const double sweep = from.angleTo(to);
            joints.push_back(std::make_unique<ZyGeCircArc2d>(corner, from.length(), 0.0, sweep, from, clockwise));
        } else {
            joints.push_back(std::make_unique<ZyGeLineSeg2d>(previousEnd, nextStart));
        }
    };
    if (opensGap && extensionType != ZyGe::kExtend) {
        bridge(extensionType == ZyGe::kFillet);
        return;
    }
    // Extend or trim both to the crossing of their carriers nearest the corner.
    const CurvePtr2d previousCarrier = carrierOf(previous);
    const CurvePtr2d nextCarrier = carrierOf(next);
    ZyGePoint2dArray crossings;
    ZyGeDoubleArray params, otherParams;
    if (!previousCarrier->intersectWith(*nextCarrier, crossings, params, otherParams, tol)) {
        bridge(extensionType == ZyGe::kFillet);
        return;
    }
    ZyGePoint2d best = crossings[0];
    for (const ZyGePoint2d& crossing : crossings)
        if (crossing.distanceTo(corner) < best.distanceTo(corner))
            best = crossing;
    moveEnd(previous, best, true);
    moveEnd(next, best, false);
}

} // namespace

bool ZyGeCompositeCurve2d::isEqualTo(const ZyGeEntity2d& other, const ZyGeTol& tol) const
{
    return other.type() == type() && isEqualChain(static_cast<const ZyGeCompositeCurve2d&>(other), tol);
}

ZyGeCompositeCurve2d& ZyGeCompositeCurve2d::transformBy(const ZyGeMatrix2d& m)
{
    transformPieces(m);
    return *this;
}

void ZyGeCompositeCurve2d::getTrimmedOffset(double distance, CurveList& offsetCurves,
                                            ZyGe::OffsetCrvExtType extensionType, const ZyGeTol& tol) const
{
    CurveList pieces;
    std::vector<int> indices;
    getPiecesInInterval(pieces, indices);
    const bool closed = isClosed(tol);
    // Each piece's offset with the original vertex at its start; degenerate pieces and vanished arcs drop out.
    struct OffsetPiece {
        CurvePtr curve;
        ZyGePoint2d corner;
    };
    std::vector<OffsetPiece> offsets;
    for (const CurvePtr& piece : pieces) {
        if (piece->isDegenerate(tol))
            continue;
        CurveList single;
        piece->getTrimmedOffset(distance, single, extensionType, tol);
        if (!single.empty())
            offsets.push_back({std::move(single.front()), startOf(*piece)});
    }
    if (offsets.empty())
        return;
    CurveList chain;
    for (size_t index = 0; index < offsets.size(); ++index) {
        if (index > 0) {
            CurveList joints;
            joinAtCorner(*chain.back(), *offsets[index].curve, offsets[index].corner, distance, extensionType, tol,
                         joints);
            for (CurvePtr& joint : joints)
                chain.push_back(std::move(joint));
        }
        chain.push_back(std::move(offsets[index].curve));
    }
    if (closed && chain.size() > 1) {
        CurveList joints;
        joinAtCorner(*chain.back(), *chain.front(), offsets.front().corner, distance, extensionType, tol, joints);
        for (CurvePtr& joint : joints)
            chain.push_back(std::move(joint));
    }
    offsetCurves.push_back(std::make_unique<ZyGeCompositeCurve2d>(std::move(chain)));
}

bool ZyGeCompositeCurve3d::isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol) const
{
    return other.type() == type() && isEqualChain(static_cast<const ZyGeCompositeCurve3d&>(other), tol);
}

ZyGeCompositeCurve3d& ZyGeCompositeCurve3d::transformBy(const ZyGeMatrix3d& m)
{
    transformPieces(m);
    return *this;
}

std::unique_ptr<ZyGeEntity3d> ZyGeCompositeCurve3d::project(const ZyGePlane& plane, const ZyGeVector3d& direction,
                                                            const ZyGeTol& tol) const
{
    CurveList images;
    for (const CurvePtr& piece : mCurves) {
        std::unique_ptr<ZyGeEntity3d> image = piece->project(plane, direction, tol);
        if (image != nullptr && image->isKindOf(ZyGe::kCurve3d))
            images.push_back(CurvePtr(static_cast<ZyGeCurve3d*>(image.release())));
    }
    if (images.empty())
        return nullptr;
    return std::make_unique<ZyGeCompositeCurve3d>(std::move(images));
}

void ZyGeCompositeCurve3d::getTrimmedOffset(double distance, const ZyGeVector3d& planeNormal, CurveList& offsetCurves,
                                            ZyGe::OffsetCrvExtType extensionType, const ZyGeTol& tol) const
{
    // Work in the coordinates of the plane of the normal through the chain's start, where the chain is flat.
    ZyGePoint3d start;
    if (!hasStartPoint(start))
        return;
    const ZyGePlanarCurves frame(start, planeNormal);
    CurveList pieces;
    std::vector<int> indices;
    getPiecesInInterval(pieces, indices);
    CurveList2d flatPieces;
    for (const CurvePtr& piece : pieces) {
        CurvePtr2d flat = frame.toPlane(*piece);
        if (flat == nullptr)
            return;
        flatPieces.push_back(std::move(flat));
    }
    const ZyGeCompositeCurve2d flatChain(std::move(flatPieces));
    CurveList2d flatOffsets;
    flatChain.getTrimmedOffset(distance, flatOffsets, extensionType, tol);
    for (const CurvePtr2d& flatOffset : flatOffsets) {
        const auto& offsetChain = static_cast<const ZyGeCompositeCurve2d&>(*flatOffset);
        CurveList chain;
        for (int index = 0; index < offsetChain.numCurves(); ++index)
            chain.push_back(frame.toWorld(offsetChain.curveAt(index)));
        offsetCurves.push_back(std::make_unique<ZyGeCompositeCurve3d>(std::move(chain)));
    }
}
