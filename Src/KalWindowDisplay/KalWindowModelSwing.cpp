// The opening indication of an operable pane in the pane's profile space: two swing lines meeting on the hinge
// side, or an arrow in the direction the sash slides, on the pane's near face and again on its far face.
#include "KalWindowDisplay/KalDbDispRepWindowModel.h"

#include "KalWindowDisplay/KalDispRepTDataWindow.h"

#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeIntersect.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeInterval.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kHalf = 0.5;
// The arrow's head is a third of its length.
constexpr double kArrowHeadShare = 1.0 / 3.0;

// Moves a point to another depth, which lets one set of flat points serve both faces.
ZyGePoint3d at(const ZyGePoint3d& point, double z)
{
    return ZyGePoint3d(point.x, point.y, z);
}

// Keeps the list ascending and free of near duplicates. A line through a corner meets both
// adjoining segments at one place, which must count once. Adding 0.4 to 0 and 1 gives 0, 0.4, 1;
// adding 0.4 again changes nothing.
void insertInOrder(std::vector<double>& params, double param)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (const double known : params) {
        if (std::fabs(known - param) <= tolerance) {
            return;
        }
    }
    params.insert(std::upper_bound(params.begin(), params.end(), param), param);
}

} // namespace

// Works on the outline's bounding box: first and second are the ends of one side, the apex lies
// opposite. For a box from 0 to 40 by 0 to 60, pointing left with a top offset of 5 and no bottom
// offset, they are (40, 55), (40, 0) and (0, 27.5).
bool KalDbDispRepWindowModel::getElevationSwingPoints(const KalGeProfile& outline, int direction, ZyGePoint3d& first,
                                                      ZyGePoint3d& second, ZyGePoint3d& apex, double topOffset,
                                                      double bottomOffset, KalDispRepTData&) const
{
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
    outline.extent(upperLeft, lowerRight);
    const double minX = upperLeft.x;
    const double maxX = lowerRight.x;
    const double minY = lowerRight.y;
    const double maxY = upperLeft.y;
    const double middleX = (minX + maxX) * kHalf;
    // Serves the four sideways directions, and only these use the offsets. The apex sits midway
    // between the shortened ends, so unequal offsets shift it up or down.
    const auto sideAt = [&](double x, double apexX) {
        first = ZyGePoint3d(x, maxY - topOffset, 0.0);
        second = ZyGePoint3d(x, minY + bottomOffset, 0.0);
        apex = ZyGePoint3d(apexX, (first.y + second.y) * kHalf, 0.0);
    };
    switch (direction) {
    case kIndicateLeft:
        sideAt(maxX, minX);
        break;
    case kIndicateBottom:
        first = ZyGePoint3d(maxX, maxY, 0.0);
        second = ZyGePoint3d(minX, maxY, 0.0);
        apex = ZyGePoint3d((first.x + second.x) * kHalf, minY, 0.0);
        break;
    case kIndicateRight:
        sideAt(minX, maxX);
        break;
    case kIndicateTop:
        first = ZyGePoint3d(minX, minY, 0.0);
        second = ZyGePoint3d(maxX, minY, 0.0);
        apex = ZyGePoint3d((first.x + second.x) * kHalf, maxY, 0.0);
        break;
    // The two centre directions stop the apex at half the width, at x = 20 in a box from 0 to 40.
    case kIndicateCentreFromRight:
        sideAt(maxX, middleX);
        break;
    case kIndicateCentreFromLeft:
        sideAt(minX, middleX);
        break;
    // An unknown direction leaves the three points as the caller passed them, and the answer is
    // still true.
    default:
        break;
    }
    return true;
}

void KalDbDispRepWindowModel::drawElevationSwing(const KalGeProfile& outline, int direction, bool clip,
                                                 double topOffset, double bottomOffset, double depth,
                                                 KalDispRepTData& data) const
{
    auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->stream == nullptr) {
        return;
    }
    ZyGePoint3d first;
    ZyGePoint3d second;
    ZyGePoint3d apex;
    if (!getElevationSwingPoints(outline, direction, first, second, apex, topOffset, bottomOffset, data)) {
        return;
    }
    // Turns the chevron round within the same box. Ends (40, 60) and (40, 0) with apex (0, 30)
    // have their centre at (40, 30) and shift by (-40, 0), giving ends (0, 60) and (0, 0) with
    // apex (40, 30). The apex is replaced last because the shift is measured from the old one.
    if (window->reverseChevrons) {
        const ZyGePoint3d centre = first + (second - first) * kHalf;
        const ZyGeVector3d shift = apex - centre;
        first += shift;
        second += shift;
        apex = centre;
    }
    // Clipping can cut the two lines at different places near the apex, so each has its own end
    // there. The second line ends at firstEnd and the first line at secondEnd.
    ZyGePoint3d firstEnd = apex;
    ZyGePoint3d secondEnd = apex;
    if (clip) {
        ZyGeLineSeg2d firstLine(ZyGePoint2d(first.x, first.y), ZyGePoint2d(apex.x, apex.y));
        clipSwingLine(firstLine, outline, data);
        first = ZyGePoint3d(firstLine.startPoint().x, firstLine.startPoint().y, 0.0);
        secondEnd = ZyGePoint3d(firstLine.endPoint().x, firstLine.endPoint().y, 0.0);
        ZyGeLineSeg2d secondLine(ZyGePoint2d(second.x, second.y), ZyGePoint2d(apex.x, apex.y));
        clipSwingLine(secondLine, outline, data);
        second = ZyGePoint3d(secondLine.startPoint().x, secondLine.startPoint().y, 0.0);
        firstEnd = ZyGePoint3d(secondLine.endPoint().x, secondLine.endPoint().y, 0.0);
    }
    KalStreamHosk& stream = *window->stream;
    for (const double z : {0.0, depth}) {
        // Drawn as one path, from second to the apex and on to first. Without clipping the two
        // strokes meet there.
        stream.stream(at(second, z), at(firstEnd, z));
        stream.stream(at(secondEnd, z), at(first, z));
    }
}

// Cuts the line at its crossings with the outline's first ring and shortens it to a piece whose
// middle lies inside. When several pieces do, the last one stays, the one nearest the line's end,
// where drawElevationSwing puts the apex.
void KalDbDispRepWindowModel::clipSwingLine(ZyGeLineSeg2d& line, const KalGeProfile& outline, KalDispRepTData&) const
{
    ZyGeInterval interval;
    line.getInterval(interval);
    // The line's own bounds come first, so there are at least two parameters and the pieces cover
    // the whole line.
    std::vector<double> params = {interval.lowerBound(), interval.upperBound()};
    const KalGeRing* ring = outline.ringAt(0);
    if (ring == nullptr) {
        return;
    }
    for (const KalGeSegment2d* segment : ring->segments()) {
        if (segment == nullptr) {
            continue;
        }
        const ZyGeCurve2d* curve = segment->curvePtr();
        if (curve == nullptr || (!segment->isLine() && !segment->isArc())) {
            continue;
        }
        int count = 0;
        ZyGePoint2d firstPoint;
        ZyGePoint2d secondPoint;
        if (!KalGeIntersect::intersectCurves(line, *curve, count, firstPoint, secondPoint)) {
            continue;
        }
        if (count >= 1) {
            insertInOrder(params, line.paramOf(firstPoint));
        }
        if (count >= 2) {
            insertInOrder(params, line.paramOf(secondPoint));
        }
    }
    // Only the two bounds are left, so nothing divides the line and it stays as it was, without an
    // inside test.
    if (params.size() == 2) {
        return;
    }
    // The parameters belong to the uncut line, and the loop overwrites line, so the points have to
    // be evaluated on a copy.
    const ZyGeLineSeg2d original = line;
    for (std::size_t index = 0; index + 1 < params.size(); ++index) {
        const ZyGePoint2d from = original.evalPoint(params[index]);
        const ZyGePoint2d to = original.evalPoint(params[index + 1]);
        // Between neighbouring crossings a piece does not change sides, so its middle speaks for
        // all of it. Its ends can lie on the outline itself and would not tell.
        const ZyGePoint2d middle(from.x + (to.x - from.x) * kHalf, from.y + (to.y - from.y) * kHalf);
        if (outline.pointInProfile(middle) == KalGeProfile::kInside) {
            line.set(from, to);
        }
    }
}

// The direction must have unit length for the arrow to be as long as asked. From (0, 0) along (1,
// 0) with length 30, the tip is (30, 0), the head measures 10 and its strokes end at (20, 10) and
// (20, -10).
void KalDbDispRepWindowModel::drawArrow(const ZyGePoint3d& start, const ZyGeVector3d& direction, double depth,
                                        double length, KalDispRepTData& data) const
{
    auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->stream == nullptr) {
        return;
    }
    const ZyGeVector3d across = ZyGeVector3d(-direction.y, direction.x, 0.0).normal();
    const ZyGePoint3d tip = start + direction * length;
    const double head = length * kArrowHeadShare;
    const ZyGePoint3d firstHead = tip + across * head - direction * head;
    const ZyGePoint3d secondHead = tip - across * head - direction * head;
    KalStreamHosk& stream = *window->stream;
    stream.stream(start, tip);
    stream.stream(tip, firstHead);
    stream.stream(tip, secondHead);
    // The first arrow keeps the z of start; this one replaces it with depth. A depth of 0 means no
    // second face, so the arrow is drawn once.
    if (depth != 0.0) {
        stream.stream(at(tip, depth), at(start, depth));
        stream.stream(at(tip, depth), at(firstHead, depth));
        stream.stream(at(tip, depth), at(secondHead, depth));
    }
}
