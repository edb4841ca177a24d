/*
 * Recognises line segments and circular arcs by their type code and changes them in place, so that
 * the owner's pointer stays good wherever the kind can stay the same. Only transformCurve may need
 * another object, either a line in place of a flattened arc or the second half of a circle, and it
 * hands these over as owned pointers.
 */
#include "Profiles/KalGeCurveOps.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeLineSeg2d.h"

namespace KalGeCurveOps {

const ZyGeCircArc2d* asArc(const ZyGeCurve2d* curve)
{
    return curve != nullptr && curve->type() == ZyGe::kCircArc2d ? static_cast<const ZyGeCircArc2d*>(curve) : nullptr;
}

ZyGeCircArc2d* asArc(ZyGeCurve2d* curve)
{
    return curve != nullptr && curve->type() == ZyGe::kCircArc2d ? static_cast<ZyGeCircArc2d*>(curve) : nullptr;
}

bool isLine(const ZyGeCurve2d* curve)
{
    return curve != nullptr && curve->type() == ZyGe::kLineSeg2d;
}

void putLineOnUnitInterval(ZyGeCurve2d& curve)
{
    if (curve.type() != ZyGe::kLineSeg2d) {
        return;
    }
    auto& line = static_cast<ZyGeLineSeg2d&>(curve);
    const ZyGeInterval interval = line.interval();
    if (interval.lowerBound() == 0.0 && interval.upperBound() == 1.0) {
        return;
    }
    // Both ends are taken before set, which overwrites the line they are computed from.
    const ZyGePoint2d start = line.startPoint();
    const ZyGePoint2d end = line.endPoint();
    line.set(start, end);
}

std::unique_ptr<ZyGeCurve2d> transformCurve(ZyGeCurve2d& curve, const ZyGeMatrix2d& transform,
                                            std::unique_ptr<ZyGeCurve2d>* secondHalf)
{
    double scale = 0.0;
    double angle = 0.0;
    bool isMirror = false;
    ZyGeVector2d translation;
    ZyGeCircArc2d* arc = asArc(&curve);
    if (arc == nullptr || transform.isConformal(scale, angle, isMirror, translation)) {
        curve.transformBy(transform);
        return nullptr;
    }
    if (arc->isFullCircle() && secondHalf != nullptr) {
        // The circle is split at half its sweep: 0 to 2 pi becomes 0 to pi in the arc itself and
        // pi to 2 pi in the copy. The copy must be made before the arc is trimmed.
        const double middle = arc->startAng() + (arc->endAng() - arc->startAng()) / 2.0;
        auto second = std::make_unique<ZyGeCircArc2d>(*arc);
        second->setInterval(ZyGeInterval(middle, arc->endAng()));
        arc->setInterval(ZyGeInterval(arc->startAng(), middle));
        std::unique_ptr<ZyGeCurve2d> secondCurve = std::move(second);
        // The half goes through the same refit and may itself flatten to a line. It gets no place
        // for a further half, as it is no longer a full circle.
        if (std::unique_ptr<ZyGeCurve2d> line = transformCurve(*secondCurve, transform, nullptr)) {
            secondCurve = std::move(line);
        }
        *secondHalf = std::move(secondCurve);
    }
    const ZyGeInterval interval = arc->interval();
    const auto mapped = [&](ZyGePoint2d point) { return point.transformBy(transform); };
    const ZyGePoint2d start = mapped(arc->startPoint());
    const ZyGePoint2d middle = mapped(arc->evalPoint(interval.element()));
    const ZyGePoint2d end = mapped(arc->endPoint());
    ZyGe::ErrorCondition status = ZyGe::kOk;
    arc->set(start, middle, end, status);
    if (status != ZyGe::kOk) {
        return std::make_unique<ZyGeLineSeg2d>(start, end);
    }
    return nullptr;
}

ZyGePoint2d midpointByLength(const ZyGeCurve2d& curve)
{
    const ZyGeInterval interval = curve.interval();
    // Half the length is turned into a parameter, since the middle of the interval is not halfway
    // along an ellipse.
    const double half = curve.length() / 2.0;
    return curve.evalPoint(curve.paramAtLength(interval.lowerBound(), half));
}

} // namespace KalGeCurveOps
