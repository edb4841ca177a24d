// Cutting a wall component's polyline across the wall without cutting a component override in two.
#include "KalWallPlan/KalWallModifierUtils.h"

#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalWallCompOverride.h"

#include "Profiles/KalGeCompCurve2d.h"
#include "Profiles/KalTol.h"

#include "ZyGeCurve2d.h"
#include "ZyGeInterval.h"
#include "ZyGeLine2d.h"

#include <cmath>

namespace {

using Utils = KalWallModifierUtils;

constexpr double kIntervalTolerance = 1e-12;

// Answers 0 both for a segment that carries no marker and for one marked 0.
std::int32_t markerOf(const KalGeSegment2d* segment)
{
    const auto* marked = segment != nullptr ? KalGeCompSegment::cast(segment) : nullptr;
    return marked != nullptr ? marked->gsMarker() : 0;
}

// Where the line across the wall through the centre curve's point at the parameter meets the polyline,
// nearest that point; false when it does not.
bool crossing(const KalDbWall* wall, const KalGeCompCurve2d& polyline, double param, const ZyGeCurve2d& centre,
              ZyGePoint2d& point)
{
    ZyGeVector2dArray derivatives;
    const ZyGePoint2d onCentre = centre.evalPoint(param, 1, derivatives);
    // Without a direction of the centre curve there is no line square to it, so the polyline is
    // left uncut.
    if (derivatives.length() == 0 || derivatives[0].isZeroLength()) {
        return false;
    }
    const ZyGeVector2d tangent = derivatives[0].normal();
    const double reach = wall->wallImp()->width() / 2.0 + KalTol::sLoose;
    // The tangent turned a quarter clockwise: for a wall running along x, (1, 0) becomes (0, -1).
    const ZyGeVector2d across(tangent.y, -tangent.x);
    ZyGePoint2dArray points;
    if (!polyline.intersectWith(ZyGeLine2d(onCentre + across * reach, onCentre - across * reach), points)) {
        return false;
    }
    point = Utils::getClosestPointTo(points, onCentre);
    return true;
}

// How the override run at the segment meets the range: whole (keep it), in part (cut it away with the cut
// part, marker to drop), or not at all; false when the override is gone.
bool overrideOverlap(const KalDbWall* wall, const KalGeSegment2d* segment, double from, double to, bool& keepRun,
                     std::int32_t& dropMarker)
{
    int component = 0;
    int number = 0;
    static_cast<void>(Utils::getWallSegType(segment, component, number));
    int index = -1;
    const KalWallCompOverride* compOverride = wall->getWallCompOverrideByWcoId(number, index);
    if (compOverride == nullptr) {
        return false;
    }
    double start = 0.0;
    double end = 0.0;
    compOverride->getOverrideParamsInCenterCurve(wall, start, end);
    // The parameters can come in descending order, so each pair is sorted before it becomes an
    // interval.
    const ZyGeInterval own(std::min(start, end), std::max(start, end), kIntervalTolerance);
    const ZyGeInterval range(std::min(from, to), std::max(from, to), kIntervalTolerance);
    ZyGeInterval common(kIntervalTolerance);
    const bool meet = own.intersectWith(range, common);
    const double shared = meet ? common.length() : 0.0;
    // Half of either span is enough. An override over 10 to 20 and a range of 0 to 16 share 6, at
    // least half of 10, so the run is kept; with 0 to 14 they share 4, less than 5 and 7, so it is
    // dropped. A short range of 12 to 14 inside the override shares all of itself and keeps it.
    const bool half = shared >= own.length() / 2.0 || shared >= range.length() / 2.0;
    keepRun = meet && half;
    dropMarker = !half ? markerOf(segment) : Utils::kUninitialisedMarker;
    return true;
}

// Cuts the polyline at its point nearest to the given one and keeps the part after the cut, or
// before it when keepAfter is false. Inside an override run the cut either moves to the run's
// outer end or takes the whole run away; when the override no longer exists, the polyline stays as
// it is.
void clipAt(const KalDbWall* wall, KalGeCompCurve2d& polyline, const ZyGePoint2d& point, double from, double to,
            bool keepAfter)
{
    int index = 0;
    double param = 0.0;
    polyline.getClosestParamTo(point, index, param);
    const KalGeSegment2d* segment = polyline.segmentAt(index);
    if (segment == nullptr || segment->curvePtr() == nullptr) {
        return;
    }
    // A cut exactly at a segment's far end belongs to its neighbour, so that no piece of no length is left.
    const ZyGeInterval interval = segment->curvePtr()->interval();
    if (keepAfter && param == interval.upperBound() && index + 1 < polyline.count()) {
        ++index;
        param = polyline.segmentAt(index)->curvePtr()->interval().lowerBound();
    } else if (!keepAfter && param == interval.lowerBound() && index > 0) {
        --index;
        param = polyline.segmentAt(index)->curvePtr()->interval().upperBound();
    }
    // Read again, because the step to the neighbour can decide whether the cut falls in an
    // override run or just beside it.
    segment = polyline.segmentAt(index);
    const auto clip = [&](int at, double atParam) {
        if (keepAfter) {
            Utils::clipPolylineBefore(&polyline, at, atParam);
        } else {
            Utils::clipPolylineAfter(&polyline, at, atParam);
        }
    };
    if (!Utils::isWallCleanupOverrideSegment(segment)) {
        clip(index, param);
        return;
    }
    bool keepRun = false;
    std::int32_t dropMarker = Utils::kUninitialisedMarker;
    if (!overrideOverlap(wall, segment, from, to, keepRun, dropMarker)) {
        return;
    }
    const std::int32_t marker = markerOf(segment);
    if (keepRun) {
        // Walks through equal markers towards the part to be cut off. With a run at segments 3 to
        // 5 and a cut in 4, keepAfter goes back to 3 and cuts at its lower bound, so all three
        // stay.
        int runEnd = index;
        const int step = keepAfter ? -1 : 1;
        while (runEnd + step >= 0 && runEnd + step < polyline.count() &&
               Utils::isWallCleanupOverrideSegment(polyline.segmentAt(runEnd + step)) &&
               markerOf(polyline.segmentAt(runEnd + step)) == marker) {
            runEnd += step;
        }
        // The run reaches the polyline's end on this side, so nothing lies beyond it to cut off.
        if (runEnd == (keepAfter ? 0 : polyline.count() - 1)) {
            return;
        }
        const ZyGeInterval runInterval = polyline.segmentAt(runEnd)->curvePtr()->interval();
        clip(runEnd, keepAfter ? runInterval.lowerBound() : runInterval.upperBound());
        return;
    }
    // The cut leaves the rest of the run at the polyline's new end, and the loop removes it up to
    // the first segment with another marker. With the run at 3 to 5 cut in 4, the remainder of 4
    // and all of 5 go. The polyline can end up empty.
    clip(index, param);
    while (!polyline.isEmpty()) {
        const KalGeSegment2d* end = keepAfter ? polyline.firstSegment() : polyline.lastSegment();
        if (KalGeCompSegment::cast(end) == nullptr || markerOf(end) != dropMarker) {
            break;
        }
        polyline.deleteSegmentAt(keepAfter ? 0 : polyline.count() - 1);
    }
}

} // namespace

// The parameter, from and to are all measured on the centre curve; from and to matter only when
// the cut falls in an override run.
void KalWallModifierUtils::clipWallCompPolylineStartPart(const KalDbWall* wall, KalGeCompCurve2d* polyline,
                                                         double param, const ZyGeCurve2d* centreCurve, double from,
                                                         double to)
{
    ZyGePoint2d point;
    if (wall == nullptr || polyline == nullptr || centreCurve == nullptr ||
        !crossing(wall, *polyline, param, *centreCurve, point)) {
        return;
    }
    clipAt(wall, *polyline, point, from, to, true);
}

void KalWallModifierUtils::clipWallCompPolylineEndPart(const KalDbWall* wall, KalGeCompCurve2d* polyline, double param,
                                                       const ZyGeCurve2d* centreCurve, double from, double to)
{
    ZyGePoint2d point;
    if (wall == nullptr || polyline == nullptr || centreCurve == nullptr ||
        !crossing(wall, *polyline, param, *centreCurve, point)) {
        return;
    }
    clipAt(wall, *polyline, point, from, to, false);
}
