/*
 * Stores plan curves and 3D line segments through a filer, and builds the plan curves again on
 * reading. The kind code written first selects the branch in pmfReadCurve2d, and from there the
 * reader must take the same fields in the same order as the writer, because no field names or
 * counts are written. Single calls are not tested; a branch runs through and the filer is asked
 * for its status at the end. The reader hands the caller a newly made curve that it owns, or null.
 */
#include "Profiles/KalGeCurveFiling.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeEllipArc2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"

#include <cstdint>

namespace {

// The stored kind of a null curve; the others are the host's entity kinds.
constexpr std::int16_t kNoCurve = 0;

void writeInterval(ZyDbPmfFiler* filer, const ZyGeCurve2d& curve)
{
    const ZyGeInterval interval = curve.interval();
    filer->writeDouble(interval.lowerBound());
    filer->writeDouble(interval.upperBound());
}

ZyGeInterval readInterval(ZyDbPmfFiler* filer)
{
    double lower = 0.0;
    double upper = 0.0;
    // The bounds are read in separate statements because the order in which constructor arguments
    // are evaluated is not fixed; lower must come first, as writeInterval puts it.
    filer->readDouble(&lower);
    filer->readDouble(&upper);
    return ZyGeInterval(lower, upper);
}

} // namespace

namespace Kal {

Hosk::ErrorStatus pmfWriteCurve2d(ZyDbPmfFiler* filer, const ZyGeCurve2d* curve)
{
    if (curve == nullptr) {
        return filer->writeInt16(kNoCurve);
    }
    const ZyGe::EntityId kind = curve->type();
    switch (kind) {
    case ZyGe::kLineSeg2d: {
        const auto& line = static_cast<const ZyGeLineSeg2d&>(*curve);
        // The kind is written inside each supported branch and not ahead of the switch, so a curve
        // that ends in the default branch adds nothing to the record.
        filer->writeInt16(static_cast<std::int16_t>(kind));
        filer->writePoint2d(line.pointOnLine());
        filer->writeVector2d(line.vector());
        writeInterval(filer, line);
        break;
    }
    case ZyGe::kCircArc2d: {
        const auto& arc = static_cast<const ZyGeCircArc2d&>(*curve);
        filer->writeInt16(static_cast<std::int16_t>(kind));
        filer->writePoint2d(arc.center());
        filer->writeDouble(arc.radius());
        filer->writeVector2d(arc.refVec());
        filer->writeBool(arc.isClockWise());
        writeInterval(filer, arc);
        break;
    }
    case ZyGe::kEllipArc2d: {
        const auto& arc = static_cast<const ZyGeEllipArc2d&>(*curve);
        filer->writeInt16(static_cast<std::int16_t>(kind));
        filer->writePoint2d(arc.center());
        filer->writeVector2d(arc.majorAxis());
        filer->writeVector2d(arc.minorAxis());
        filer->writeDouble(arc.majorRadius());
        filer->writeDouble(arc.minorRadius());
        // The two angles take the place of the interval here, so no writeInterval follows and the
        // reader must not call readInterval for this kind.
        filer->writeDouble(arc.startAng());
        filer->writeDouble(arc.endAng());
        break;
    }
    default:
        // Segments hold only these kinds; anything else cannot be read back.
        return Hosk::eNotApplicable;
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus pmfReadCurve2d(ZyDbPmfFiler* filer, std::unique_ptr<ZyGeCurve2d>& curve)
{
    std::int16_t kind = kNoCurve;
    filer->readInt16(&kind);
    // Tested before the switch because kind starts as kNoCurve: a failed read that left it so
    // would pass for a stored null curve. The caller's curve is untouched on this return.
    if (filer->filerStatus() != Hosk::eOk) {
        return filer->filerStatus();
    }
    switch (kind) {
    case kNoCurve:
        curve.reset();
        break;
    case ZyGe::kLineSeg2d: {
        ZyGePoint2d point;
        ZyGeVector2d vector;
        filer->readPoint2d(&point);
        filer->readVector2d(&vector);
        auto line = std::make_unique<ZyGeLineSeg2d>(point, vector);
        line->setInterval(readInterval(filer));
        curve = std::move(line);
        break;
    }
    case ZyGe::kCircArc2d: {
        ZyGePoint2d center;
        double radius = 0.0;
        ZyGeVector2d refVec;
        bool isClockWise = false;
        filer->readPoint2d(&center);
        filer->readDouble(&radius);
        filer->readVector2d(&refVec);
        filer->readBool(&isClockWise);
        // The interval stands last in the record but the constructor needs its bounds, so all
        // fields are read before the arc is made.
        const ZyGeInterval interval = readInterval(filer);
        auto arc = std::make_unique<ZyGeCircArc2d>(center, radius, interval.lowerBound(), interval.upperBound(), refVec,
                                                   isClockWise);
        arc->setInterval(interval);
        curve = std::move(arc);
        break;
    }
    case ZyGe::kEllipArc2d: {
        ZyGePoint2d center;
        ZyGeVector2d majorAxis;
        ZyGeVector2d minorAxis;
        double majorRadius = 0.0;
        double minorRadius = 0.0;
        double startAngle = 0.0;
        double endAngle = 0.0;
        filer->readPoint2d(&center);
        filer->readVector2d(&majorAxis);
        filer->readVector2d(&minorAxis);
        filer->readDouble(&majorRadius);
        filer->readDouble(&minorRadius);
        filer->readDouble(&startAngle);
        filer->readDouble(&endAngle);
        curve = std::make_unique<ZyGeEllipArc2d>(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle,
                                                 endAngle);
        break;
    }
    default:
        // The error is also set on the filer, so that a caller who asks only for the filer's
        // status learns of it. The curve passed in keeps its old value.
        filer->setFilerStatus(Hosk::eBadExchangeItem);
        return Hosk::eBadExchangeItem;
    }
    // A read that fails midway can leave fields at their starting values, such as a radius of 0,
    // so the curve built from them is dropped and the caller gets null with the error.
    if (filer->filerStatus() != Hosk::eOk) {
        curve.reset();
    }
    return filer->filerStatus();
}

// No kind code is written, only the two ends, so the line's own parameter interval is not kept.
Hosk::ErrorStatus pmfWriteLineSeg3d(ZyDbPmfFiler* filer, const ZyGeLineSeg3d& line)
{
    filer->writePoint3d(line.startPoint());
    filer->writePoint3d(line.endPoint());
    return filer->filerStatus();
}

} // namespace Kal
