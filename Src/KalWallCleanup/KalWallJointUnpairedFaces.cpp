// Faces that found no partner of their priority at a joint. Stopped at their body's end, such a face leaves
// a hole wherever the other wall's weaker layers gave way to the faces that did meet: a stud between boards
// that meet a cavity wall's plaster stops on the wall's baseline, and nothing fills the plaster's depth
// between it and the block. So a face without partner runs on, beyond its body's end, to the nearest face of
// another wall at the joint whose component outranks it there, and is capped at that face. When its body
// already meets such a face, the plan's priority cut trims it there and it stays, unless the body passes the
// end of that layer, where its wall ends at the joint, before its own end; with no such face ahead it stops
// at its body's end. When only one face of a component reaches a stronger face, because the other wall
// ends before the twin gets there, the component runs on up to where that wall ends: its closing edge steps
// back along the stronger face to that wall's end and along the end to the twin's, or at an L, where that wall
// ends behind the component's end, back along the stronger face to that end and along it; where that wall's other
// layers are mitred round the corner beyond the end, it goes on round the end to where they meet the twin's
// line, since nothing else fills that corner. Otherwise the face that reached stops at its body's end too. A
// face whose body crosses a stronger layer's side and passes its end, on to where layers mitred round the
// corner meet, is cut there and its closing edge goes round that end, for the same corner. When both
// faces reach stronger faces of two walls that meet each other in a corner ahead of the component's end, its closing
// edge passes through that corner, so that the component fills what it took from the weaker layers there. Where
// the outermost layers of the two walls of an L are not partners, the corner beyond both walls' ends is closed
// first, by one wall's unpaired layers running on to the other's outer face. And where another wall turns
// across the end of a layer that reaches no stronger face, leaving a wedge between that end and its face, the
// layer runs on to that face and steps back along it, or runs on to it whole where both its faces meet it. A
// layer that reaches no stronger face but ends short of a stronger layer of a wall ending at the joint ahead of
// it goes round that layer's end into the corner beyond, as far as where the layers mitred round it meet.
#include "KalWallCleanup/KalWallJoint.h"

#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallAngles.h"
#include "KalWallCleanup/KalWallCompJoint.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalTol.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLine2d.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The least and the greatest offset from the baseline of the layers' faces of a set, across the wall.
std::pair<double, double> crossOffsetRange(const KalSectionCompSet& set)
{
    double low = std::numeric_limits<double>::max();
    double high = -std::numeric_limits<double>::max();
    for (int index = 0; index < set.componentCount(); ++index) {
        low = std::min(low, set.component(index)->crossOffset);
        high = std::max(high, set.component(index)->crossOffset);
    }
    return {low, high};
}

// A face of another wall that may stop an unpaired face: its outline as cleaned up so far at the elevation.
struct StoppingFace {
    const KalWallSection* section = nullptr;
    int priority = 0;
    std::unique_ptr<KalGePolyline2d> outline;
    // Where the face and its twin end at the joint; the wall's end runs between them.
    ZyGePoint2d end;
    std::optional<ZyGePoint2d> twinEnd;
    // The face itself, where it is needed.
    const KalWallSectionComp* face = nullptr;
    // The face's wall runs on through the joint, where its layer does not end.
    bool wallRunsOn = false;
};

// Where an unpaired face stops beyond its body's end, and by which factor its extendor was lengthened.
struct RunOn {
    KalWallSectionComp::Position position;
    bool firstFactor = false;
    bool secondFactor = false;
    ZyGePoint2d point;
    const StoppingFace* stoppedBy = nullptr;
};

bool outranks(const StoppingFace& stopping, const KalWallSection& section, int priority)
{
    return stopping.priority < priority && stopping.section != &section && !stopping.section->isSameWallAs(section) &&
           !stopping.section->isMergedWith(section);
}

// The point where the extendor is attached to the body at that end.
ZyGePoint2d bodyEndPoint(const KalGePolyline2d& polyline, bool atStart)
{
    return atStart ? polyline.firstSegment()->endPoint() : polyline.lastSegment()->startPoint();
}

bool onExtendor(const KalGePolyline2d& polyline, bool atStart, const KalWallSectionComp::Position& position)
{
    return position.index == (atStart ? 0 : polyline.count() - 1);
}

// The stopping face that the face's body, or its end, already meets; null when it meets none.
const StoppingFace* bodyMeets(const KalGePolyline2d& polyline, bool atStart,
                              const std::vector<const StoppingFace*>& stopping)
{
    const ZyGePoint2d end = bodyEndPoint(polyline, atStart);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (const StoppingFace* face : stopping) {
        ZyGePoint2dArray points;
        std::vector<KalWallSectionComp::Position> positions;
        if (!polyline.intersectWith(*face->outline, points, &positions)) {
            continue;
        }
        for (int point = 0; point < points.length(); ++point) {
            const KalWallSectionComp::Position& position = positions[static_cast<std::size_t>(point)];
            const bool onBody = position.index > 0 && position.index < polyline.count() - 1;
            if (onBody || (onExtendor(polyline, atStart, position) && points[point].distanceTo(end) <= tolerance)) {
                return face;
            }
        }
    }
    return nullptr;
}

// Whether the point lies beyond the end of the stopping face's layer, where its wall ends at the joint: across
// the line between the face's end and its twin's from the layer itself.
bool beyondLayerEnd(const StoppingFace& stopping, const ZyGePoint2d& point)
{
    if (stopping.wallRunsOn || !stopping.twinEnd.has_value() || stopping.outline == nullptr ||
        stopping.outline->isEmpty()) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGeVector2d endLine = *stopping.twinEnd - stopping.end;
    const double length = endLine.length();
    if (length <= tolerance) {
        return false;
    }
    const bool endsAtStart = stopping.outline->startPoint().isEqualTo(stopping.end);
    const ZyGePoint2d inside = endsAtStart ? stopping.outline->endPoint() : stopping.outline->startPoint();
    const auto side = [&](const ZyGePoint2d& at) {
        const ZyGeVector2d offset = at - stopping.end;
        return (endLine.x * offset.y - endLine.y * offset.x) / length;
    };
    const double layerSide = side(inside);
    const double pointSide = side(point);
    return std::fabs(layerSide) > tolerance && std::fabs(pointSide) > tolerance &&
           (layerSide > 0.0) != (pointSide > 0.0);
}

// The nearest point beyond the body's end at which the extendor meets a stopping face, and that face.
struct Ahead {
    KalWallSectionComp::Position position;
    ZyGePoint2d point;
    const StoppingFace* face = nullptr;
};
std::optional<Ahead> nearestAhead(const KalGePolyline2d& polyline, bool atStart,
                                  const std::vector<const StoppingFace*>& stopping)
{
    const ZyGePoint2d end = bodyEndPoint(polyline, atStart);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    std::optional<Ahead> nearest;
    double nearestDistance = 0.0;
    for (const StoppingFace* face : stopping) {
        ZyGePoint2dArray points;
        std::vector<KalWallSectionComp::Position> positions;
        if (!polyline.intersectWith(*face->outline, points, &positions)) {
            continue;
        }
        for (int point = 0; point < points.length(); ++point) {
            const KalWallSectionComp::Position& position = positions[static_cast<std::size_t>(point)];
            const double distance = points[point].distanceTo(end);
            if (!onExtendor(polyline, atStart, position) || distance <= tolerance) {
                continue;
            }
            if (!nearest.has_value() || distance < nearestDistance) {
                nearest = Ahead{position, points[point], face};
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

// The stronger face of another wall that starts just ahead of the body's end and runs on from there nearly along
// the extendor, turned from it by no more than walls that meet as exactly in line, where the two lines cross between
// the end and that start: the point of the extendor across from the start. Exactly in line, the extendor overlaps
// such a face and meets it at its start. Turned a hair, the face passes the extendor a hair across, the turn squared
// times their offset from the joint, and whether their crossing was found hung on the rounding of the coordinates:
// the same joint went one way at the origin and the other far from it.
std::optional<Ahead> startAheadAsInLine(const KalGePolyline2d& polyline, bool atStart,
                                        const std::vector<const StoppingFace*>& stopping)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const KalGeSegment2d& extendor = atStart ? *polyline.firstSegment() : *polyline.lastSegment();
    if (!extendor.isLine()) {
        return std::nullopt;
    }
    const ZyGePoint2d end = bodyEndPoint(polyline, atStart);
    const ZyGeVector2d out = (atStart ? extendor.startPoint() : extendor.endPoint()) - end;
    const double reach = out.length();
    if (reach <= tolerance) {
        return std::nullopt;
    }
    const ZyGeVector2d way = out / reach;
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    std::optional<Ahead> nearest;
    double nearestDistance = 0.0;
    for (const StoppingFace* face : stopping) {
        for (int index = 0; index < face->outline->count(); ++index) {
            const KalGeSegment2d& segment = *face->outline->segmentAt(index);
            ZyGeVector2d along = segment.endPoint() - segment.startPoint();
            const double length = along.length();
            if (!segment.isLine() || length <= tolerance) {
                continue;
            }
            along = along / length;
            const bool reversed = along.dotProduct(way) < 0.0;
            if (reversed) {
                along = -along;
            }
            const ZyGePoint2d start = reversed ? segment.endPoint() : segment.startPoint();
            const double ahead = (start - end).dotProduct(way);
            if (along.dotProduct(way) < std::cos(KalWallAngles::kAsInLine) || ahead <= tolerance || ahead >= reach) {
                continue;
            }
            // The face's line, traced back from its start, reaches the extendor's line short of the end where the
            // start lies off it no further than the turn carries it over the way back, and the face leaves it.
            const double across = cross(way, start - end);
            const double turn = cross(way, along);
            const bool crossesBetween =
                std::fabs(across) <= tolerance || (across * turn > 0.0 && std::fabs(across) <= ahead * std::fabs(turn));
            if (crossesBetween && (!nearest.has_value() || ahead < nearestDistance)) {
                const ZyGePoint2d point = end + way * ahead;
                nearest = Ahead{KalWallSectionComp::locateOnPolyline(polyline, point, atStart), point, face};
                nearestDistance = ahead;
            }
        }
    }
    return nearest;
}

// The stronger face of another wall whose end at the joint lies just behind the body's end, beside the body's last
// stretch, and which runs on from there nearly along it, turned from it by no more than walls that meet as exactly in
// line, towards the body's line, crossing it short of the body's end: the face that the body meets. The mirror of a
// face starting just ahead: exactly in line, the body overlaps the face from its start; turned a hair the other way,
// it crosses the face so flatly that the crossing may not be found. Nor is the body's end, lying on that face a hair
// past its start, beyond that layer's end, however the layer's end runs across from it to its twin's.
const StoppingFace* endsOnStartAsInLine(const KalGePolyline2d& polyline, bool atStart,
                                        const std::vector<const StoppingFace*>& stopping)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const KalGeSegment2d& last = *polyline.segmentAt(atStart ? 1 : polyline.count() - 2);
    if (!last.isLine()) {
        return nullptr;
    }
    const ZyGePoint2d end = bodyEndPoint(polyline, atStart);
    const ZyGeVector2d back = (atStart ? last.endPoint() : last.startPoint()) - end;
    const double length = back.length();
    if (length <= tolerance) {
        return nullptr;
    }
    const ZyGeVector2d way = -back / length;
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    for (const StoppingFace* face : stopping) {
        const KalGePolyline2d& outline = *face->outline;
        const bool endsAtStart = outline.startPoint().isEqualTo(face->end);
        if (!endsAtStart && !outline.endPoint().isEqualTo(face->end)) {
            continue;
        }
        // The face's first stretch from its end at the joint and, where that stretch steps across its wall's end to
        // the face's corner, the one that runs on from the corner.
        const int count = outline.count();
        for (const int index : {endsAtStart ? 0 : count - 1, endsAtStart ? 1 : count - 2}) {
            if (index < 0 || index >= count) {
                continue;
            }
            const KalGeSegment2d& segment = *outline.segmentAt(index);
            const ZyGePoint2d start = endsAtStart ? segment.startPoint() : segment.endPoint();
            ZyGeVector2d along = (endsAtStart ? segment.endPoint() : segment.startPoint()) - start;
            const double reach = along.length();
            if (!segment.isLine() || reach <= tolerance) {
                continue;
            }
            along = along / reach;
            const double behind = (end - start).dotProduct(way);
            if (along.dotProduct(way) < std::cos(KalWallAngles::kAsInLine) || behind <= tolerance || behind >= length) {
                continue;
            }
            // Heading for the body's line from beside it, and reaching it before the body's end and its own.
            const double across = cross(way, start - end);
            const double turn = cross(way, along);
            if (std::fabs(across) <= tolerance ||
                (across * turn < 0.0 && std::fabs(across) <= behind * std::fabs(turn) &&
                 std::fabs(across) <= reach * std::fabs(turn))) {
                return face;
            }
        }
    }
    return nullptr;
}

// What an unpaired face does about the stronger faces ahead of it.
struct Outcome {
    // Its body already meets one, and the plan's priority cut trims it there.
    bool meets = false;
    std::optional<RunOn> runOn;
    // The face that its body meets.
    const StoppingFace* met = nullptr;
    bool reaches() const { return meets || runOn.has_value(); }
    // The face that it meets or runs on to; null when it reaches none.
    const StoppingFace* reachedFace() const { return meets ? met : runOn.has_value() ? runOn->stoppedBy : nullptr; }
};

// The extendor as it is, then lengthened by each of the two factors in turn, as the search for a partner does.
Outcome findRunOn(const KalWallSectionComp& face, bool atStart, const std::vector<const StoppingFace*>& stopping)
{
    const KalGePolyline2d* polyline = face.polyline();
    constexpr int kLeastSegments = 3;
    if (stopping.empty() || polyline == nullptr || polyline->count() < kLeastSegments) {
        return {};
    }
    // A body that crosses a stronger face and passes that layer's end before its own is not held there: it
    // runs on beyond, as if it had not met that face.
    std::vector<const StoppingFace*> holding;
    const ZyGePoint2d ownEnd = bodyEndPoint(*polyline, atStart);
    std::copy_if(stopping.begin(), stopping.end(), std::back_inserter(holding),
                 [&](const StoppingFace* candidate) { return !beyondLayerEnd(*candidate, ownEnd); });
    if (const StoppingFace* met = bodyMeets(*polyline, atStart, holding)) {
        return {true, std::nullopt, met};
    }
    if (const StoppingFace* met = endsOnStartAsInLine(*polyline, atStart, stopping)) {
        return {true, std::nullopt, met};
    }
    struct Attempt {
        double factor;
        bool first;
        bool second;
    };
    constexpr double kAsItIs = 1.0;
    for (const Attempt attempt :
         {Attempt{kAsItIs, false, false}, Attempt{KalWallSectionComp::m_dFirstLengthenFactor, true, false},
          Attempt{KalWallSectionComp::m_dSecondLengthenFactor, false, true}}) {
        KalGePolyline2d working(*polyline);
        if (attempt.first || attempt.second) {
            KalWallSectionComp::lengthenExtendor(working, atStart, false, attempt.factor);
        }
        if (const auto ahead = nearestAhead(working, atStart, stopping)) {
            return {false, RunOn{ahead->position, attempt.first, attempt.second, ahead->point, ahead->face}};
        }
        if (const auto ahead = startAheadAsInLine(working, atStart, stopping)) {
            return {false, RunOn{ahead->position, attempt.first, attempt.second, ahead->point, ahead->face}};
        }
    }
    return {};
}

// The corners of a closing edge for a component whose face ran on to a stronger face of a wall that ends
// before the twin reaches it: from the face's cut along the stronger face to that wall's end, then along the
// end to where it crosses the line between the two faces' body ends, or round the end as far as the twin's line
// where other layers end there (faceEnds holds where every face at the joint ends). None when the end does not
// cross that line between the faces, or does not lie ahead of it.
std::vector<ZyGePoint2d> stepBackCorners(const KalWallSectionComp& face, const KalWallSectionComp& twin, bool atStart,
                                         const RunOn& runOn, const std::vector<ZyGePoint2d>& faceEnds, bool atCorner)
{
    const StoppingFace* stopping = runOn.stoppedBy;
    if (stopping == nullptr || !stopping->twinEnd.has_value() || face.polyline() == nullptr ||
        twin.polyline() == nullptr) {
        return {};
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGePoint2d ownEnd = bodyEndPoint(*face.polyline(), atStart);
    const ZyGePoint2d twinEnd = bodyEndPoint(*twin.polyline(), atStart);
    const ZyGePoint2d corner = stopping->end;
    const ZyGeVector2d across = twinEnd - ownEnd;
    const ZyGeVector2d along = *stopping->twinEnd - corner;
    const double denominator = along.x * across.y - along.y * across.x;
    if (across.length() <= tolerance || along.length() <= tolerance ||
        std::fabs(denominator) <= tolerance * along.length() * across.length()) {
        return {};
    }
    // The wall's end line crosses the line between the body ends at ownEnd + across * t.
    const ZyGeVector2d offset = ownEnd - corner;
    const double t = (along.y * offset.x - along.x * offset.y) / denominator;
    const ZyGePoint2d step = ownEnd + across * t;
    const ZyGeVector2d ahead = runOn.point - ownEnd;
    const double spanTolerance = tolerance / across.length();
    if (t <= spanTolerance || t > 1.0 + spanTolerance || corner.isEqualTo(runOn.point)) {
        return {};
    }
    if ((corner - step).dotProduct(ahead) <= tolerance * ahead.length()) {
        // At an L, where the stronger wall ends behind the line between the body ends, the closing edge comes
        // back along the stronger face only to where that face crosses the line, and on along it to the twin:
        // a cavity wall's insulation at 170 degrees to a stud partition left the sliver between its end, the
        // brick's face and the partition's outer board to nobody.
        if (!atCorner) {
            return {};
        }
        const ZyGeVector2d face = corner - runOn.point;
        const double faceDenominator = face.x * across.y - face.y * across.x;
        if (face.length() <= tolerance || std::fabs(faceDenominator) <= tolerance * face.length() * across.length()) {
            return {};
        }
        const ZyGeVector2d fromEnd = ownEnd - runOn.point;
        const double share = (face.y * fromEnd.x - face.x * fromEnd.y) / faceDenominator;
        if (share <= spanTolerance || share >= 1.0 - spanTolerance) {
            return {};
        }
        return {ownEnd + across * share};
    }
    std::vector<ZyGePoint2d> corners{corner};
    // Where the stronger face's twin runs on, along the stronger component's side, to a point of the twin's
    // line at which other layers of the two walls end, as where the layers beyond the stronger one are mitred
    // round the corner, the corner beyond the stronger component's end is closed: the component goes round that
    // end to the point and back along the twin's line, and fills what nothing else does.
    const ZyGeVector2d twinLine = twinEnd - (atStart ? twin.polyline()->firstSegment()->startPoint()
                                                     : twin.polyline()->lastSegment()->endPoint());
    const ZyGeVector2d side = runOn.point - corner;
    const double sideDenominator = side.x * twinLine.y - side.y * twinLine.x;
    if (side.length() > tolerance && twinLine.length() > tolerance &&
        std::fabs(sideDenominator) > tolerance * side.length() * twinLine.length()) {
        const ZyGeVector2d toTwin = twinEnd - *stopping->twinEnd;
        const double s = (toTwin.x * twinLine.y - toTwin.y * twinLine.x) / sideDenominator;
        const ZyGePoint2d closed = *stopping->twinEnd + side * s;
        const bool ends = std::any_of(faceEnds.begin(), faceEnds.end(),
                                      [&](const ZyGePoint2d& end) { return end.isEqualTo(closed); });
        if (ends && side.dotProduct(closed - *stopping->twinEnd) < 0.0 && !closed.isEqualTo(*stopping->twinEnd)) {
            corners.push_back(*stopping->twinEnd);
            corners.push_back(closed);
            return corners;
        }
    }
    if (!step.isEqualTo(twinEnd)) {
        corners.push_back(step);
    }
    return corners;
}

// Where a face whose body meets a stronger layer's near face passes that layer's end, beyond which other
// layers of the two walls are mitred round the corner at a point of the face's line on the stronger layer's
// far face (faceEnds holds where every face at the joint ends): the face is cut at that point, and its
// closing edge goes round the stronger layer's end, along its far face and down its end to where the face
// crosses it, then on along the face to its body's end. So the component fills the corner between the
// stronger layer's end and the mitred layers, which nothing else reaches.
struct RoundEnd {
    KalWallSectionComp::Position position;
    std::vector<ZyGePoint2d> corners;
};
std::optional<RoundEnd> roundEndOfMet(const KalWallSectionComp& face, bool atStart, const StoppingFace& met,
                                      const std::vector<ZyGePoint2d>& faceEnds)
{
    const KalGePolyline2d* polyline = face.polyline();
    constexpr int kLeastSegments = 3;
    if (polyline == nullptr || polyline->count() < kLeastSegments || !met.twinEnd.has_value() ||
        met.outline == nullptr || met.outline->isEmpty()) {
        return std::nullopt;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    // The stronger face's direction out of its layer at its end.
    const bool metAtStart = met.outline->startPoint().isEqualTo(met.end);
    const KalGeSegment2d& metEnd = metAtStart ? *met.outline->firstSegment() : *met.outline->lastSegment();
    if (!metEnd.isLine()) {
        return std::nullopt;
    }
    ZyGeVector2d out = metAtStart ? metEnd.startPoint() - metEnd.endPoint() : metEnd.endPoint() - metEnd.startPoint();
    // The face's last body segment at this end.
    const KalGeSegment2d& last = *polyline->segmentAt(atStart ? 1 : polyline->count() - 2);
    if (!last.isLine() || out.length() <= tolerance) {
        return std::nullopt;
    }
    out.normalize();
    const ZyGePoint2d bodyEnd = bodyEndPoint(*polyline, atStart);
    const ZyGePoint2d from = atStart ? last.endPoint() : last.startPoint();
    const ZyGeVector2d along = bodyEnd - from;
    const double alongLength = along.length();
    if (alongLength <= tolerance) {
        return std::nullopt;
    }
    // Where the face's line crosses a line through the point in the direction: the share of along from from.
    const auto crossingOn = [&](const ZyGePoint2d& through, const ZyGeVector2d& direction) -> std::optional<double> {
        const double denominator = cross(along, direction);
        if (std::fabs(denominator) <= tolerance * alongLength * direction.length()) {
            return std::nullopt;
        }
        return cross(through - from, direction) / denominator;
    };
    const ZyGePoint2d farCorner = *met.twinEnd;
    const ZyGeVector2d endLine = farCorner - met.end;
    const std::optional<double> onFar = crossingOn(farCorner, out);
    const std::optional<double> onEnd = crossingOn(met.end, endLine);
    if (!onFar.has_value() || !onEnd.has_value() || endLine.length() <= tolerance) {
        return std::nullopt;
    }
    const double shareTolerance = tolerance / alongLength;
    const ZyGePoint2d cut = from + along * *onFar;
    const ZyGePoint2d through = from + along * *onEnd;
    // The cut lies on the body, beyond the layer's end on its far face, and before the face passes the end.
    const double endShare = (through - met.end).dotProduct(endLine) / endLine.dotProduct(endLine);
    if (*onFar < -shareTolerance || *onFar > 1.0 - shareTolerance || *onEnd <= *onFar + shareTolerance ||
        (cut - farCorner).dotProduct(out) <= tolerance || endShare <= shareTolerance ||
        endShare >= 1.0 - shareTolerance) {
        return std::nullopt;
    }
    if (!std::any_of(faceEnds.begin(), faceEnds.end(), [&](const ZyGePoint2d& end) { return end.isEqualTo(cut); })) {
        return std::nullopt;
    }
    RoundEnd round{KalWallSectionComp::locateOnPolyline(*polyline, cut, atStart), {farCorner, through}};
    if (!through.isEqualTo(bodyEnd)) {
        round.corners.push_back(bodyEnd);
    }
    return round;
}

// The tangent of the outline at the point, where the point lies on one of its arcs.
std::optional<ZyGeLine2d> arcTangentAt(const KalGePolyline2d& outline, const ZyGePoint2d& point)
{
    for (int index = 0; index < outline.count(); ++index) {
        const ZyGeCurve2d* curve = outline.segmentAt(index)->curvePtr();
        if (curve == nullptr || !curve->isKindOf(ZyGe::kCircArc2d) || !curve->isOn(point)) {
            continue;
        }
        ZyGeLine2d tangent;
        if (static_cast<const ZyGeCircArc2d*>(curve)->tangent(point, tangent)) {
            return tangent;
        }
    }
    return std::nullopt;
}

// Where the tangents of another wall's arc at a face's cut and at the face's corner cross, when that point lies
// beyond the chord between them: a closing edge along the chord would leave the sliver between chord and arc to
// neither wall, while through that point the priority cut gives it to the stronger of the two layers, trimming
// the component to the arc of a stronger face or the weaker layer to the component's edge.
std::optional<ZyGePoint2d> beyondArc(const StoppingFace& reached, const ZyGePoint2d& cut, const ZyGePoint2d& corner,
                                     const ZyGeVector2d& forward)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const std::optional<ZyGeLine2d> atCut = arcTangentAt(*reached.outline, cut);
    const std::optional<ZyGeLine2d> atCorner = arcTangentAt(*reached.outline, corner);
    ZyGePoint2d crossing;
    if (!atCut.has_value() || !atCorner.has_value() || cut.isEqualTo(corner) ||
        !atCut->intersectWith(*atCorner, crossing)) {
        return std::nullopt;
    }
    const ZyGeVector2d chord = corner - cut;
    const ZyGeVector2d out = crossing - cut;
    const double beyond = (chord.x * out.y - chord.y * out.x) / chord.length();
    const double forwardSide = chord.x * forward.y - chord.y * forward.x;
    if (std::fabs(beyond) <= tolerance || beyond * forwardSide <= 0.0 || std::fabs(beyond) > chord.length()) {
        return std::nullopt;
    }
    return crossing;
}

// Where a component whose two faces reach no stronger face ends short of a weaker layer of another wall that
// turns across its end. Where one face's extendor first meets a weaker face of another wall, as cleaned up so
// far, whose line crosses the component's end between its faces, the wedge between the component's end and
// that face is closed by running the face on to that face and back along it to the component's end, then to
// the twin's end. Where both faces first meet the same face, the near face of a layer whose strip the
// component's end lies outside, both run on to it. None otherwise.
struct Across {
    RunOn runOn;
    std::vector<ZyGePoint2d> corners;
};
// The same where the face the component's face first meets is an arc, as a curved partition's: the component's
// end, the line between its faces' body ends, crosses that arc's circle between them, and the closing edge runs
// from the face's run-on to that crossing and on to the twin's end. Where the arc bows away from the component
// the edge passes beyond the chord, through where the arc's tangents at the two points cross, so that the sliver
// between chord and arc is not left to neither wall; the weaker layer gives way to the component there. Where
// the twin meets that circle too, both run on to it, as to a line, unless the component's end lies within the
// layer whose face that is; none where the component's end does not cross the circle between the faces.
std::optional<Across> acrossArc(const RunOn& reached, const KalGeSegment2d& crossed, const ZyGePoint2d& ownEnd,
                                const ZyGePoint2d& twinEnd, const std::optional<RunOn>& twinReached,
                                const std::vector<const StoppingFace*>& others)
{
    const ZyGeCurve2d* curve = crossed.curvePtr();
    if (curve == nullptr || curve->type() != ZyGe::kCircArc2d) {
        return std::nullopt;
    }
    const auto& arc = static_cast<const ZyGeCircArc2d&>(*curve);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGePoint2d& centre = arc.center();
    if (twinReached.has_value() && std::fabs(twinReached->point.distanceTo(centre) - arc.radius()) <= tolerance) {
        // Both faces meet the circle: the component runs on to it where its end lies outside the layer whose
        // face that is, between the two faces' circles.
        const double own = ownEnd.distanceTo(centre) - arc.radius();
        const StoppingFace& met = *reached.stoppedBy;
        const auto twinFace = std::find_if(others.begin(), others.end(), [&](const StoppingFace* candidate) {
            return met.face != nullptr && candidate->face == met.face->twin;
        });
        if (std::fabs(own) <= tolerance || twinFace == others.end()) {
            return std::nullopt;
        }
        // The two faces of a straight component meet a line only from the side their ends lie on, and a circle
        // as well: where one end lies inside the circle and the other outside, the face from inside meets the
        // arc where it leaves the circle again, far along it, and running on there would take the other wall's
        // layers along the arc.
        const double twin = twinEnd.distanceTo(centre) - arc.radius();
        if (own * twin < 0.0 && std::fabs(twin) > tolerance) {
            return std::nullopt;
        }
        const double farSide = (*twinFace)->end.distanceTo(centre) - arc.radius();
        if (farSide * own > 0.0 && std::fabs(own) < std::fabs(farSide) + tolerance) {
            return std::nullopt;
        }
        Across both{reached, {}};
        if (const std::optional<ZyGePoint2d> beyond =
                beyondArc(met, reached.point, twinReached->point, reached.point - ownEnd)) {
            both.corners.push_back(*beyond);
        }
        return both;
    }
    // Where ownEnd + across * t lies on the circle, for t within the span between the faces.
    const ZyGeVector2d across = twinEnd - ownEnd;
    const ZyGeVector2d fromCentre = ownEnd - centre;
    const double a = across.dotProduct(across);
    const double b = 2.0 * across.dotProduct(fromCentre);
    const double c = fromCentre.dotProduct(fromCentre) - arc.radius() * arc.radius();
    const double discriminant = b * b - 4.0 * a * c;
    if (a <= tolerance * tolerance || discriminant < 0.0) {
        return std::nullopt;
    }
    const double spanTolerance = tolerance / std::sqrt(a);
    std::optional<ZyGePoint2d> corner;
    for (const double sign : {-1.0, 1.0}) {
        const double t = (-b + sign * std::sqrt(discriminant)) / (2.0 * a);
        const ZyGePoint2d point = ownEnd + across * t;
        if (t > spanTolerance && t < 1.0 - spanTolerance &&
            (!corner.has_value() || point.distanceTo(reached.point) < corner->distanceTo(reached.point))) {
            corner = point;
        }
    }
    if (!corner.has_value()) {
        return std::nullopt;
    }
    Across result{reached, {}};
    if (const std::optional<ZyGePoint2d> beyond =
            beyondArc(*reached.stoppedBy, reached.point, *corner, reached.point - ownEnd)) {
        result.corners.push_back(*beyond);
    }
    result.corners.push_back(*corner);
    return result;
}

std::optional<Across> acrossOtherWall(const KalWallSectionComp& face, const KalWallSectionComp& twin, bool atStart,
                                      const std::vector<const StoppingFace*>& others)
{
    const KalGePolyline2d* own = face.polyline();
    const KalGePolyline2d* other = twin.polyline();
    constexpr int kLeastSegments = 3;
    if (others.empty() || own == nullptr || other == nullptr || own->count() < kLeastSegments ||
        other->count() < kLeastSegments) {
        return std::nullopt;
    }
    struct Attempt {
        double factor;
        bool first;
        bool second;
    };
    constexpr double kAsItIs = 1.0;
    const auto ahead = [&](const KalGePolyline2d& polyline,
                           const std::vector<const StoppingFace*>& faces) -> std::optional<RunOn> {
        for (const Attempt attempt :
             {Attempt{kAsItIs, false, false}, Attempt{KalWallSectionComp::m_dFirstLengthenFactor, true, false},
              Attempt{KalWallSectionComp::m_dSecondLengthenFactor, false, true}}) {
            KalGePolyline2d working(polyline);
            if (attempt.first || attempt.second) {
                KalWallSectionComp::lengthenExtendor(working, atStart, false, attempt.factor);
            }
            if (const auto hit = nearestAhead(working, atStart, faces)) {
                return RunOn{hit->position, attempt.first, attempt.second, hit->point, hit->face};
            }
        }
        return std::nullopt;
    };
    // The face may meet the other face's line beyond that face's end.
    const std::optional<RunOn> reached = ahead(*own, others);
    if (!reached.has_value()) {
        return std::nullopt;
    }
    // The other face's line where the face meets it.
    const StoppingFace& met = *reached->stoppedBy;
    const KalGeSegment2d* crossed = nullptr;
    for (int index = 0; index < met.outline->count() && crossed == nullptr; ++index) {
        const KalGeSegment2d* segment = met.outline->segmentAt(index);
        if (segment->isOn(reached->point)) {
            crossed = segment;
        }
    }
    if (crossed == nullptr) {
        return std::nullopt;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGePoint2d ownEnd = bodyEndPoint(*own, atStart);
    const ZyGePoint2d twinEnd = bodyEndPoint(*other, atStart);
    if (!crossed->isLine()) {
        return acrossArc(*reached, *crossed, ownEnd, twinEnd, ahead(*other, others), others);
    }
    // The line is taken along the longest straight piece of that face lying on it. A piece a hair long, as the
    // extendor of a face run on a tenth of a millimetre past its wall's end at the joint, gives the line's direction
    // only to the rounding of its ends: far from the origin that tilts the line by more than the tolerance a few
    // metres along, and faces lying on the line there would be taken for faces off it.
    const KalGeSegment2d* line = crossed;
    for (int index = 0; index < met.outline->count(); ++index) {
        const KalGeSegment2d* segment = met.outline->segmentAt(index);
        const double length = segment->startPoint().distanceTo(segment->endPoint());
        if (segment->isLine() && length > line->startPoint().distanceTo(line->endPoint())) {
            const ZyGeVector2d direction = (segment->endPoint() - segment->startPoint()) / length;
            const auto offLine = [&](const ZyGePoint2d& point) {
                const ZyGeVector2d offset = point - segment->startPoint();
                return std::fabs(direction.x * offset.y - direction.y * offset.x);
            };
            if (offLine(crossed->startPoint()) <= tolerance && offLine(crossed->endPoint()) <= tolerance) {
                line = segment;
            }
        }
    }
    const ZyGePoint2d lineStart = line->startPoint();
    const ZyGeVector2d along = line->endPoint() - lineStart;
    // Both faces meet one line: the component runs on to it where its end lies outside the layer whose face
    // that is; from inside the layer it would run on through it.
    const auto side = [&](const ZyGePoint2d& point) {
        const ZyGeVector2d offset = point - lineStart;
        return (along.x * offset.y - along.y * offset.x) / along.length();
    };
    const std::optional<RunOn> twinReached = ahead(*other, others);
    if (twinReached.has_value() && std::fabs(side(twinReached->point)) <= tolerance) {
        // Where two layers touch, the faces of both lie on the line, and which of them the faces meet first is
        // a matter of rounding. The stronger layer's face is the one that stands there, the weaker giving way
        // to it, so the end is judged against the strongest layer whose face lies on the line where the faces
        // meet it, and against each of several as strong.
        const auto liesOnLineAtMeeting = [&](const KalGePolyline2d& outline) {
            for (int index = 0; index < outline.count(); ++index) {
                const KalGeSegment2d* segment = outline.segmentAt(index);
                if (segment->isLine() && std::fabs(side(segment->startPoint())) <= tolerance &&
                    std::fabs(side(segment->endPoint())) <= tolerance &&
                    (segment->isOn(reached->point) || segment->isOn(twinReached->point))) {
                    return true;
                }
            }
            return false;
        };
        const double own = side(ownEnd);
        if (std::fabs(own) <= tolerance) {
            return std::nullopt;
        }
        struct Layer {
            int priority;
            double farSide;
        };
        std::vector<Layer> onLine;
        for (const StoppingFace* candidate : others) {
            if (candidate->face == nullptr || candidate->face->twin == nullptr ||
                !liesOnLineAtMeeting(*candidate->outline)) {
                continue;
            }
            const auto candidateTwin = std::find_if(others.begin(), others.end(), [&](const StoppingFace* twinFace) {
                return twinFace->face == candidate->face->twin;
            });
            if (candidateTwin != others.end()) {
                onLine.push_back({candidate->priority, side((*candidateTwin)->end)});
            }
        }
        if (onLine.empty()) {
            return std::nullopt;
        }
        const int strongest =
            std::min_element(onLine.begin(), onLine.end(), [](const Layer& first, const Layer& second) {
                return first.priority < second.priority;
            })->priority;
        for (const Layer& layer : onLine) {
            if (layer.priority == strongest && layer.farSide * own > 0.0 &&
                std::fabs(own) < std::fabs(layer.farSide) + tolerance) {
                return std::nullopt;
            }
        }
        return Across{*reached, {}};
    }
    const ZyGeVector2d across = twinEnd - ownEnd;
    const double denominator = along.x * across.y - along.y * across.x;
    if (across.length() <= tolerance || along.length() <= tolerance ||
        std::fabs(denominator) <= tolerance * along.length() * across.length()) {
        return std::nullopt;
    }
    const ZyGeVector2d offset = ownEnd - lineStart;
    const double t = (along.y * offset.x - along.x * offset.y) / denominator;
    const double spanTolerance = tolerance / across.length();
    // The twin's end on the line, as where the wall's line runs between two of its layers through the point where it
    // meets the other wall's face, the closing edge runs from the run-on along the line to that end. On the line means
    // within the point tolerance of it, as everywhere else; measured along a span that crosses the line askew, the
    // span's tolerance would take an end a tolerance off the line for one beside it and leave the layer capped.
    if (std::fabs(side(twinEnd)) <= tolerance) {
        return Across{*reached, {}};
    }
    if (t <= spanTolerance || t >= 1.0 - spanTolerance) {
        return std::nullopt;
    }
    return Across{*reached, {ownEnd + across * t}};
}

// Where a face that reaches a stronger face ends: where it runs on to, or its body's end.
ZyGePoint2d cutOf(const KalWallSectionComp& face, bool atStart, const Outcome& outcome)
{
    return outcome.runOn.has_value() ? outcome.runOn->point : bodyEndPoint(*face.polyline(), atStart);
}

// The corners of a closing edge for a component whose two faces meet, or run on to, two stronger faces of
// walls that meet each other in a corner ahead of the component's end: a stud partition that runs into the
// inside corner of two cavity walls ends on its body's end line, or on a line from one face's cut to the other
// face's end, and between that line and the blocks' corner nothing filled the plaster that the stud had cut
// away. The closing edge then runs through that corner and the priority cut trims the component to the two
// faces. The cuts are where each face ends: its run-on point, or its body's end. None when the faces reached
// do not end at one point, or when that point does not lie beyond the line between the cuts, between the
// component's faces; a corner on that line, as where the two halves of a wall split at a T end, changes
// nothing. Where the faces reached are arcs, the edge also passes beyond their chords (beyondArc).
std::vector<ZyGePoint2d> cornerAheadOf(const KalWallSectionComp& face, const KalWallSectionComp& twin, bool atStart,
                                       const StoppingFace& faceReached, const StoppingFace& twinReached,
                                       const ZyGePoint2d& faceCut, const ZyGePoint2d& twinCut)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const KalGePolyline2d* own = face.polyline();
    const KalGePolyline2d* other = twin.polyline();
    if (&faceReached == &twinReached || !faceReached.end.isEqualTo(twinReached.end) || own == nullptr ||
        other == nullptr || own->isEmpty() || other->isEmpty()) {
        return {};
    }
    const ZyGePoint2d corner = faceReached.end;
    const ZyGePoint2d ownEnd = bodyEndPoint(*own, atStart);
    const ZyGePoint2d twinEnd = bodyEndPoint(*other, atStart);
    // Out of the body along the face's extendor.
    const KalGeSegment2d& extendor = atStart ? *own->firstSegment() : *own->lastSegment();
    ZyGeVector2d forward =
        atStart ? extendor.startPoint() - extendor.endPoint() : extendor.endPoint() - extendor.startPoint();
    const ZyGeVector2d cutLine = twinCut - faceCut;
    if (forward.length() <= tolerance || cutLine.length() <= tolerance) {
        return {};
    }
    forward.normalize();
    const auto side = [&](const ZyGePoint2d& from, const ZyGeVector2d& direction) {
        const ZyGeVector2d to = corner - from;
        return direction.x * to.y - direction.y * to.x;
    };
    // Beyond the cuts' line: on the side of it that the extendor points to.
    const double beyond = side(faceCut, cutLine) / cutLine.length();
    const double forwardSide = forward.x * cutLine.y - forward.y * cutLine.x;
    const bool ahead = std::fabs(beyond) > tolerance && beyond * forwardSide < 0.0;
    const bool between = side(ownEnd, forward) * side(twinEnd, forward) < 0.0 &&
                         std::fabs(side(ownEnd, forward)) > tolerance && std::fabs(side(twinEnd, forward)) > tolerance;
    if (!ahead || !between) {
        return {};
    }
    // Where the faces reached are arcs, the edge runs round them beyond their chords.
    std::vector<ZyGePoint2d> corners;
    if (const auto roundFaceArc = beyondArc(faceReached, faceCut, corner, forward)) {
        corners.push_back(*roundFaceArc);
    }
    corners.push_back(corner);
    if (const auto roundTwinArc = beyondArc(twinReached, twinCut, corner, forward)) {
        corners.push_back(*roundTwinArc);
    }
    return corners;
}

std::optional<RunOn> runOnBy(const KalGePolyline2d& polyline, bool atStart, const ZyGeVector2d& out, double t);

// Where a face's extendor, lengthened as the search for a partner lengthens it, meets the line through the
// point along the direction, beyond the face's body end; none when it does not within five times its length.
std::optional<RunOn> runOnToLine(const KalWallSectionComp& face, bool atStart, const ZyGePoint2d& through,
                                 const ZyGeVector2d& along)
{
    const KalGePolyline2d* polyline = face.polyline();
    constexpr int kLeastSegments = 3;
    if (polyline == nullptr || polyline->count() < kLeastSegments) {
        return std::nullopt;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const KalGeSegment2d& extendor = atStart ? *polyline->firstSegment() : *polyline->lastSegment();
    if (!extendor.isLine()) {
        return std::nullopt;
    }
    const ZyGePoint2d end = bodyEndPoint(*polyline, atStart);
    const ZyGeVector2d out = (atStart ? extendor.startPoint() : extendor.endPoint()) - end;
    const double denominator = out.x * along.y - out.y * along.x;
    if (out.length() <= tolerance || std::fabs(denominator) <= tolerance * out.length() * along.length()) {
        return std::nullopt;
    }
    const ZyGeVector2d offset = through - end;
    return runOnBy(*polyline, atStart, out, (offset.x * along.y - offset.y * along.x) / denominator);
}

// The point the fraction of the straight extendor's way out beyond the body's end, where the extendor reaches it
// as it is or lengthened as the search for a partner lengthens it; none where it lies behind the end or out of
// reach.
std::optional<RunOn> runOnBy(const KalGePolyline2d& polyline, bool atStart, const ZyGeVector2d& out, double t)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGePoint2d end = bodyEndPoint(polyline, atStart);
    if (t * out.length() <= tolerance) {
        return std::nullopt;
    }
    struct Attempt {
        double factor;
        bool first;
        bool second;
    };
    constexpr double kAsItIs = 1.0;
    for (const Attempt attempt :
         {Attempt{kAsItIs, false, false}, Attempt{KalWallSectionComp::m_dFirstLengthenFactor, true, false},
          Attempt{KalWallSectionComp::m_dSecondLengthenFactor, false, true}}) {
        if (t > attempt.factor + tolerance / out.length()) {
            continue;
        }
        KalGePolyline2d working(polyline);
        if (attempt.first || attempt.second) {
            KalWallSectionComp::lengthenExtendor(working, atStart, false, attempt.factor);
        }
        const ZyGePoint2d point = end + out * t;
        const KalWallSectionComp::Position position = KalWallSectionComp::locateOnPolyline(working, point, atStart);
        if (!onExtendor(working, atStart, position)) {
            return std::nullopt;
        }
        return RunOn{position, attempt.first, attempt.second, point, nullptr};
    }
    return std::nullopt;
}

// The straight last segment of a face's body, behind a straight extendor, as the way back from the body's end
// to that segment's start; none where either is curved or the face turns back on itself there.
struct WayBack {
    const KalGePolyline2d* polyline = nullptr;
    ZyGePoint2d end;
    ZyGeVector2d back;
};
std::optional<WayBack> straightWayBack(const KalWallSectionComp& face, bool atStart)
{
    const KalGePolyline2d* polyline = face.polyline();
    constexpr int kLeastSegments = 3;
    if (polyline == nullptr || polyline->count() < kLeastSegments) {
        return std::nullopt;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const KalGeSegment2d& extendor = atStart ? *polyline->firstSegment() : *polyline->lastSegment();
    const KalGeSegment2d& last = *polyline->segmentAt(atStart ? 1 : polyline->count() - 2);
    if (!extendor.isLine() || !last.isLine()) {
        return std::nullopt;
    }
    const ZyGePoint2d end = bodyEndPoint(*polyline, atStart);
    const ZyGeVector2d out = (atStart ? extendor.startPoint() : extendor.endPoint()) - end;
    const ZyGeVector2d back = (atStart ? last.endPoint() : last.startPoint()) - end;
    if (out.length() <= tolerance || back.length() <= tolerance || out.dotProduct(back) >= 0.0) {
        return std::nullopt;
    }
    return WayBack{polyline, end, back};
}

// The point a fraction of the way back, where it lies on the body short of the segment's start.
std::optional<RunOn> cutBackBy(bool atStart, const WayBack& way, double t)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (t * way.back.length() <= tolerance || t >= 1.0) {
        return std::nullopt;
    }
    const ZyGePoint2d point = way.end + way.back * t;
    return RunOn{KalWallSectionComp::locateOnPolyline(*way.polyline, point, atStart), false, false, point, nullptr};
}

// Where a face's body, whose end already stands past the line through the point along the direction, last
// crosses that line before its end: on its straight last segment, behind the extendor. None where its end lies
// short of the line, or the crossing lies off that segment.
std::optional<RunOn> cutBackToLine(const KalWallSectionComp& face, bool atStart, const ZyGePoint2d& through,
                                   const ZyGeVector2d& along)
{
    const std::optional<WayBack> way = straightWayBack(face, atStart);
    if (!way.has_value()) {
        return std::nullopt;
    }
    const ZyGeVector2d& back = way->back;
    const double denominator = back.x * along.y - back.y * along.x;
    if (std::fabs(denominator) <= ZyGeContext::gTol.equalPoint() * back.length() * along.length()) {
        return std::nullopt;
    }
    // The end stands past the line where the line lies behind it, on the body, short of the segment's start.
    const ZyGeVector2d offset = through - way->end;
    return cutBackBy(atStart, *way, (offset.x * along.y - offset.y * along.x) / denominator);
}

// The same for a circle: where the body, walked back from its end along its straight last segment, first
// crosses the circle.
std::optional<RunOn> cutBackToCircle(const KalWallSectionComp& face, bool atStart, const ZyGePoint2d& centre,
                                     double radius)
{
    const std::optional<WayBack> way = straightWayBack(face, atStart);
    if (!way.has_value()) {
        return std::nullopt;
    }
    const ZyGeVector2d& back = way->back;
    const ZyGeVector2d fromCentre = way->end - centre;
    const double a = back.dotProduct(back);
    const double b = 2.0 * back.dotProduct(fromCentre);
    const double c = fromCentre.dotProduct(fromCentre) - radius * radius;
    const double discriminant = b * b - 4.0 * a * c;
    if (discriminant < 0.0) {
        return std::nullopt;
    }
    const double root = std::sqrt(discriminant);
    const double tolerance = ZyGeContext::gTol.equalPoint() / back.length();
    for (const double t : {(-b - root) / (2.0 * a), (-b + root) / (2.0 * a)}) {
        if (t > tolerance) {
            return cutBackBy(atStart, *way, t);
        }
    }
    return std::nullopt;
}

// Where a face ends on the line through the point along the direction: run on to it, cut back to it, or at its
// body's end where that lies on the line already. None where the face can reach it none of these ways.
std::optional<RunOn> endOnLine(const KalWallSectionComp& face, bool atStart, const ZyGePoint2d& through,
                               const ZyGeVector2d& along)
{
    if (std::optional<RunOn> runOn = runOnToLine(face, atStart, through, along)) {
        return runOn;
    }
    if (std::optional<RunOn> back = cutBackToLine(face, atStart, through, along)) {
        return back;
    }
    const KalGePolyline2d* polyline = face.polyline();
    constexpr int kLeastSegments = 3;
    if (polyline == nullptr || polyline->count() < kLeastSegments) {
        return std::nullopt;
    }
    const ZyGePoint2d end = bodyEndPoint(*polyline, atStart);
    const ZyGeVector2d offset = end - through;
    if (std::fabs(along.x * offset.y - along.y * offset.x) > ZyGeContext::gTol.equalPoint() * along.length()) {
        return std::nullopt;
    }
    return RunOn{KalWallSectionComp::locateOnPolyline(*polyline, end, atStart), false, false, end, nullptr};
}

// The circle of a face's last stretch of body where that is an arc.
struct FaceCircle {
    ZyGePoint2d centre;
    double radius = 0.0;
};
std::optional<FaceCircle> endCircleOf(const KalGePolyline2d& polyline, bool atStart)
{
    const KalGeSegment2d& last = *polyline.segmentAt(atStart ? 1 : polyline.count() - 2);
    if (!last.isArc() || last.curvePtr() == nullptr || last.curvePtr()->type() != ZyGe::kCircArc2d) {
        return std::nullopt;
    }
    const auto& arc = static_cast<const ZyGeCircArc2d&>(*last.curvePtr());
    if (arc.radius() <= ZyGeContext::gTol.equalPoint()) {
        return std::nullopt;
    }
    return FaceCircle{arc.center(), arc.radius()};
}

// Where a face whose last stretch of body is an arc ends on the line through the point along the direction: at
// the crossing of its circle with the line nearest its body's end that lies on that stretch, cutting it back, or
// on its extendor as it is, running on. None where the line crosses neither.
std::optional<RunOn> arcEndOnLine(const KalWallSectionComp& face, bool atStart, const ZyGePoint2d& through,
                                  const ZyGeVector2d& along)
{
    const KalGePolyline2d* polyline = face.polyline();
    constexpr int kLeastSegments = 3;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (polyline == nullptr || polyline->count() < kLeastSegments || along.length() <= tolerance) {
        return std::nullopt;
    }
    const std::optional<FaceCircle> circle = endCircleOf(*polyline, atStart);
    if (!circle.has_value()) {
        return std::nullopt;
    }
    const ZyGeVector2d unit = along / along.length();
    const ZyGePoint2d foot = through + unit * (circle->centre - through).dotProduct(unit);
    const double offCentre = foot.distanceTo(circle->centre);
    if (offCentre > circle->radius + tolerance) {
        return std::nullopt;
    }
    const double half = std::sqrt(std::max(0.0, circle->radius * circle->radius - offCentre * offCentre));
    const ZyGePoint2d end = bodyEndPoint(*polyline, atStart);
    const int last = atStart ? 1 : polyline->count() - 2;
    std::optional<RunOn> nearest;
    for (const ZyGePoint2d& point : {foot - unit * half, foot + unit * half}) {
        const KalWallSectionComp::Position position = KalWallSectionComp::locateOnPolyline(*polyline, point, atStart);
        const bool onEnd = position.index == last || onExtendor(*polyline, atStart, position);
        if (!onEnd || polyline->pointAtParam(position.index, position.param).distanceTo(point) > tolerance) {
            continue;
        }
        if (!nearest.has_value() || point.distanceTo(end) < nearest->point.distanceTo(end)) {
            nearest = RunOn{position, false, false, point, nullptr};
        }
    }
    return nearest;
}

// Where a face with a straight last stretch of body ends on the circle: at its body's end where that lies on the
// circle, else where its extendor runs on to the circle or its body is cut back to it, the nearer its end.
std::optional<RunOn> endOnCircle(const KalWallSectionComp& face, bool atStart, const FaceCircle& circle)
{
    const KalGePolyline2d* polyline = face.polyline();
    constexpr int kLeastSegments = 3;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (polyline == nullptr || polyline->count() < kLeastSegments ||
        !polyline->segmentAt(atStart ? 1 : polyline->count() - 2)->isLine()) {
        return std::nullopt;
    }
    const ZyGePoint2d end = bodyEndPoint(*polyline, atStart);
    if (std::fabs(end.distanceTo(circle.centre) - circle.radius) <= tolerance) {
        return RunOn{KalWallSectionComp::locateOnPolyline(*polyline, end, atStart), false, false, end, nullptr};
    }
    std::optional<RunOn> ahead;
    const KalGeSegment2d& extendor = atStart ? *polyline->firstSegment() : *polyline->lastSegment();
    const ZyGeVector2d out = (atStart ? extendor.startPoint() : extendor.endPoint()) - end;
    if (extendor.isLine() && out.length() > tolerance) {
        // The nearest crossing ahead: end + out t on the circle.
        const ZyGeVector2d fromCentre = end - circle.centre;
        const double a = out.dotProduct(out);
        const double b = 2.0 * out.dotProduct(fromCentre);
        const double c = fromCentre.dotProduct(fromCentre) - circle.radius * circle.radius;
        const double discriminant = b * b - 4.0 * a * c;
        if (discriminant >= 0.0) {
            const double root = std::sqrt(discriminant);
            for (const double t : {(-b - root) / (2.0 * a), (-b + root) / (2.0 * a)}) {
                if (t * out.length() > tolerance) {
                    ahead = runOnBy(*polyline, atStart, out, t);
                    break;
                }
            }
        }
    }
    const std::optional<RunOn> back = cutBackToCircle(face, atStart, circle.centre, circle.radius);
    if (ahead.has_value() && back.has_value()) {
        return ahead->point.distanceTo(end) <= back->point.distanceTo(end) ? ahead : back;
    }
    return ahead.has_value() ? ahead : back;
}

// Where a component whose faces reach no stronger face ends short of a stronger layer of another wall that ends
// at the joint ahead of it, with that layer's end between the component's end and the layers of the two walls
// mitred round the corner beyond: a stud partition at 30 degrees to a centred cavity wall passes just beyond
// the block's end, and nothing filled the corner between the block's end, the partition's end and the plaster
// and board mitred round it. One face runs on to where its line meets the stronger layer's far face at a point
// where such layers end (faceEnds holds where every face at the joint ends), and the closing edge goes back
// along that face to the layer's end, along the end, and on along the wall's end to the line between the
// component's body ends; the priority cut trims the component to the stronger layer where that layer runs on.
struct AheadRound {
    RunOn runOn;
    std::vector<ZyGePoint2d> corners;
};
std::optional<AheadRound> roundEndAhead(const KalWallSectionComp& face, const KalWallSectionComp& twin, bool atStart,
                                        const std::vector<const StoppingFace*>& stronger,
                                        const std::vector<ZyGePoint2d>& faceEnds)
{
    constexpr int kLeastSegments = 3;
    const KalGePolyline2d* polyline = face.polyline();
    const KalGePolyline2d* twinPolyline = twin.polyline();
    if (polyline == nullptr || twinPolyline == nullptr || polyline->count() < kLeastSegments ||
        twinPolyline->count() < kLeastSegments) {
        return std::nullopt;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    const ZyGePoint2d ownEnd = bodyEndPoint(*polyline, atStart);
    const ZyGePoint2d twinEnd = bodyEndPoint(*twinPolyline, atStart);
    const ZyGeVector2d across = twinEnd - ownEnd;
    const KalGeSegment2d& extendor = atStart ? *polyline->firstSegment() : *polyline->lastSegment();
    const ZyGeVector2d out = (atStart ? extendor.startPoint() : extendor.endPoint()) - ownEnd;
    if (across.length() <= tolerance || out.length() <= tolerance || !extendor.isLine()) {
        return std::nullopt;
    }
    // How far ahead of the line between the body ends, towards the extendors.
    ZyGeVector2d ahead(-across.y, across.x);
    ahead.normalize();
    if (ahead.dotProduct(out) < 0.0) {
        ahead = -ahead;
    }
    for (const StoppingFace* layer : stronger) {
        if (layer->wallRunsOn || !layer->twinEnd.has_value() || layer->outline == nullptr ||
            layer->outline->isEmpty()) {
            continue;
        }
        // The far face is this one; its twin, nearer the component, ends at the near corner.
        const ZyGePoint2d far = layer->end;
        const ZyGePoint2d near = *layer->twinEnd;
        const double farAhead = (far - ownEnd).dotProduct(ahead);
        const double nearAhead = (near - ownEnd).dotProduct(ahead);
        if (nearAhead <= tolerance || farAhead <= nearAhead + tolerance) {
            continue;
        }
        // The wall's end, on from the near corner, crosses the line between the body ends there.
        const ZyGeVector2d endLine = near - far;
        const double denominator = cross(across, endLine);
        if (std::fabs(denominator) <= tolerance * across.length() * endLine.length()) {
            continue;
        }
        const double share = cross(near - ownEnd, endLine) / denominator;
        if (share <= tolerance / across.length() || share >= 1.0 - tolerance / across.length()) {
            continue;
        }
        const ZyGePoint2d step = ownEnd + across * share;
        // The far face's direction out of its layer at its end.
        const bool farAtStart = layer->outline->startPoint().isEqualTo(far);
        const KalGeSegment2d& farEnd = farAtStart ? *layer->outline->firstSegment() : *layer->outline->lastSegment();
        if (!farEnd.isLine()) {
            continue;
        }
        const ZyGeVector2d outOfLayer =
            farAtStart ? farEnd.startPoint() - farEnd.endPoint() : farEnd.endPoint() - farEnd.startPoint();
        if (outOfLayer.length() <= tolerance) {
            continue;
        }
        const std::optional<RunOn> runOn = runOnToLine(face, atStart, far, outOfLayer);
        if (!runOn.has_value() || (runOn->point - far).dotProduct(outOfLayer) <= tolerance * outOfLayer.length() ||
            !std::any_of(faceEnds.begin(), faceEnds.end(),
                         [&](const ZyGePoint2d& end) { return end.isEqualTo(runOn->point); })) {
            continue;
        }
        AheadRound round{*runOn, {far, near}};
        if (!step.isEqualTo(near)) {
            round.corners.push_back(step);
        }
        return round;
    }
    return std::nullopt;
}

} // namespace

// The outer corner of an L of two walls is closed by the mitre of their outermost faces. Where those faces
// are not partners, because the layers there are not of one priority, neither wall reaches round the corner:
// each wall's unpaired layers stop at its own end, and the corner beyond both ends is left to neither. The
// wall whose outermost layer is unpaired and, where both are, the stronger, then runs on each unpaired layer
// that lies beyond the other wall's end, and its outermost layer also where that lies beside the end, to the
// other wall's outer face, as a wall running past the end of another is drawn; the other wall's layers end
// against it. Returns the faces so moved, which take no further
// part in the search for stronger faces; a layer of the other wall that reaches no stronger face ends against
// them too.
std::vector<const KalWallSectionComp*> KalWallJoint::closeOuterCorner(const std::vector<UnpairedFace>& unpaired,
                                                                      double bottom) const
{
    if (!isCornerOfTwoWalls()) {
        return {};
    }
    const KalWallConnection& first = *m_connections[0];
    const KalWallConnection& second = *m_connections[1];
    const double tolerance = ZyGeContext::gTol.equalPoint();
    constexpr int kLeastSegments = 3;
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    // Each wall's outermost face at this end: the one farthest from the side towards the other wall.
    struct Side {
        const KalWallConnection* connection = nullptr;
        const KalWallSectionComp* outer = nullptr;
        const KalCompSolution* solution = nullptr;
    };
    const auto outermost = [&](const KalWallConnection& connection, const KalWallConnection& other) {
        Side side{&connection};
        const KalSectionCompSet* set = connection.section->componentSetAt(bottom);
        const ZyGeDoubleArray& extent = connection.elevationVariations();
        const double probe = bottom + KalTol::sLoose;
        if (set == nullptr || extent.isEmpty() || extent.first() > probe || probe > extent.last()) {
            return side;
        }
        const double inwards = cross(connection.direction, other.direction) > 0.0 ? 1.0 : -1.0;
        double farthest = std::numeric_limits<double>::max();
        for (int index = 0; index < set->componentCount(); ++index) {
            const KalWallSectionComp* face = set->component(index);
            if (face->polyline() == nullptr || face->polyline()->count() < kLeastSegments) {
                continue;
            }
            const ZyGeVector2d offset = bodyEndPoint(*face->polyline(), connection.isStart) - m_location;
            const double across = inwards * cross(connection.direction, offset);
            if (across < farthest - tolerance) {
                farthest = across;
                side.outer = face;
            }
        }
        if (side.outer != nullptr) {
            side.solution = side.outer->getCompSolutionAt(connection.isStart, bottom);
        }
        return side;
    };
    const Side sides[] = {outermost(first, second), outermost(second, first)};
    // A wall pushed to the lowest priority here, as where its roof cuts it away, takes no part in the corner.
    for (const Side& side : sides) {
        if (side.outer == nullptr || side.solution == nullptr ||
            side.outer->priorityAt(side.connection->isStart) >= KalWallSectionComp::kLowestPriority) {
            return {};
        }
    }
    const KalWallSectionComp* partnerOf[] = {sides[0].solution->partner, sides[1].solution->partner};
    if (partnerOf[0] == sides[1].outer || partnerOf[1] == sides[0].outer) {
        return {};
    }
    int runner = -1;
    if (partnerOf[0] == nullptr && partnerOf[1] != nullptr) {
        runner = 0;
    } else if (partnerOf[1] == nullptr && partnerOf[0] != nullptr) {
        runner = 1;
    } else if (partnerOf[0] == nullptr && partnerOf[1] == nullptr) {
        const int priorities[] = {sides[0].outer->priorityAt(first.isStart),
                                  sides[1].outer->priorityAt(second.isStart)};
        if (priorities[0] != priorities[1]) {
            runner = priorities[0] < priorities[1] ? 0 : 1;
        }
    }
    if (runner < 0) {
        return {};
    }
    const Side& running = sides[runner];
    const Side& ending = sides[1 - runner];
    const bool endingAtStart = ending.connection->isStart;
    const KalGePolyline2d& endingOuter = *ending.outer->polyline();
    const ZyGePoint2d through = bodyEndPoint(endingOuter, endingAtStart);
    const KalGeSegment2d& endingExtendor = endingAtStart ? *endingOuter.firstSegment() : *endingOuter.lastSegment();
    const ZyGeVector2d along = endingExtendor.endPoint() - endingExtendor.startPoint();
    if (along.length() <= tolerance) {
        return {};
    }
    const bool atStart = running.connection->isStart;
    const auto isUnpaired = [&](const KalWallSectionComp* face) {
        return std::any_of(unpaired.begin(), unpaired.end(), [&](const UnpairedFace& entry) {
            return entry.face == face && entry.atStart == atStart && entry.section == running.connection->section;
        });
    };
    // Beyond the other wall's end: behind its faces' body ends, as seen along it.
    const auto beyond = [&](const KalWallSectionComp& face) {
        const ZyGeVector2d offset = bodyEndPoint(*face.polyline(), atStart) - through;
        return offset.dotProduct(ending.connection->direction) < -tolerance;
    };
    std::vector<const KalWallSectionComp*> moved;
    const KalSectionCompSet* set = running.connection->section->componentSetAt(bottom);
    for (int index = 0; index < set->componentCount(); ++index) {
        const KalWallSectionComp* face = set->component(index);
        const KalWallSectionComp* twin = face->twin;
        if (twin == nullptr || !isUnpaired(face) || !isUnpaired(twin) || face->polyline() == nullptr ||
            twin->polyline() == nullptr || twin->polyline()->count() < kLeastSegments ||
            face->polyline()->count() < kLeastSegments ||
            (!beyond(*face) && !beyond(*twin) && face != running.outer && twin != running.outer)) {
            continue;
        }
        // A face whose end already stands outside that face is cut back to it, so that no layer stands outside
        // the two walls' outline.
        const std::optional<RunOn> own = endOnLine(*face, atStart, through, along);
        const std::optional<RunOn> other = endOnLine(*twin, atStart, through, along);
        KalCompSolution* solution = face->getCompSolutionAt(atStart, bottom);
        if (!own.has_value() || !other.has_value() || solution == nullptr) {
            continue;
        }
        solution->segmentIndex = own->position.index;
        solution->parameter = own->position.param;
        solution->setFirstLengthenedExtendor(own->firstFactor);
        solution->setLengthenedExtendor(own->secondFactor);
        moved.push_back(face);
    }
    return moved;
}

namespace {

// A layer of a wall at a corner whose layers cross: its two faces, the nearer the inside of the corner first, and
// how far each ends inside the corner, across its wall, from the joint.
struct CrossedLayer {
    KalWallSectionComp* faces[2] = {nullptr, nullptr};
    double inwards[2] = {0.0, 0.0};
    int priority = 0;
};

// One wall of such a corner, seen from the other.
struct CrossedSide {
    const KalWallConnection* connection = nullptr;
    std::vector<CrossedLayer> layers;
    // The layer whose outer face lies farthest outside the corner.
    std::size_t outermost = 0;
    // Faces an earlier pass has cut, lying outside or inside all the layers: the shell of the wall.
    std::vector<std::pair<KalWallSectionComp*, double>> shell;
    // The face the other wall's layers run on to: the shell's face nearest the layers on the outside, or the
    // outermost layer's outer face.
    KalWallSectionComp* outerFace = nullptr;

    const CrossedLayer& outer() const { return layers[outermost]; }
};

constexpr int kLeastSegments = 3;

// Whether two walls ending at the joint can form such a corner: two walls, not along one line.
bool mayCross(const KalWallConnection& first, const KalWallConnection& second)
{
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    return first.section != nullptr && second.section != nullptr && !first.section->isSameWallAs(*second.section) &&
           !first.section->isMergedWith(*second.section) &&
           std::fabs(cross(first.direction, second.direction)) > ZyGeContext::gTol.equalVector();
}

// The wall's layers at the joint as seen from the other wall, the inside of the corner being the side of the
// smaller angle between them: straight faces of components of some width; those an earlier rule has cut here
// make the shell. None where a face is not straight, unless arcs are taken and it ends in an arc of a circle,
// has an override or is a single line, where an earlier cut lies between the layers, or where the wall has no
// layer here.
std::optional<CrossedSide> crossedSideOf(const KalWallConnection& connection, const KalWallConnection& other,
                                         const ZyGePoint2d& location, double bottom, bool arcs = false)
{
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    const double tolerance = ZyGeContext::gTol.equalPoint();
    CrossedSide side;
    side.connection = &connection;
    const KalSectionCompSet* set = connection.section->componentSetAt(bottom);
    const ZyGeDoubleArray& extent = connection.elevationVariations();
    const double probe = bottom + KalTol::sLoose;
    if (set == nullptr || set->componentCount() == 0 || extent.isEmpty() || extent.first() > probe ||
        probe > extent.last()) {
        return std::nullopt;
    }
    const bool atStart = connection.isStart;
    const double sign = cross(connection.direction, other.direction) > 0.0 ? 1.0 : -1.0;
    for (int index = 0; index < set->componentCount(); ++index) {
        KalWallSectionComp* face = set->component(index);
        KalWallSectionComp* twin = face->twin;
        const KalGePolyline2d* polyline = face->polyline();
        if (polyline == nullptr || polyline->count() < kLeastSegments) {
            return std::nullopt;
        }
        const KalGeSegment2d& last = *polyline->segmentAt(atStart ? 1 : polyline->count() - 2);
        if (!last.isLine() && !(arcs && endCircleOf(*polyline, atStart).has_value())) {
            return std::nullopt;
        }
        if (face->getCompSolutionAt(atStart, bottom) != nullptr) {
            const ZyGeVector2d offset = bodyEndPoint(*polyline, atStart) - location;
            side.shell.emplace_back(face, sign * cross(connection.direction, offset));
            continue;
        }
        if (twin == nullptr || face->isSingleLine() || face->hasCompOverride() || twin->hasCompOverride() ||
            twin->getCompSolutionAt(atStart, bottom) != nullptr ||
            face->priorityAt(atStart) >= KalWallSectionComp::kLowestPriority) {
            return std::nullopt;
        }
        const bool seen = std::any_of(side.layers.begin(), side.layers.end(), [&](const CrossedLayer& layer) {
            return layer.faces[0] == twin || layer.faces[1] == twin;
        });
        if (seen) {
            continue;
        }
        if (twin->polyline() == nullptr || twin->polyline()->count() < kLeastSegments) {
            return std::nullopt;
        }
        CrossedLayer layer;
        layer.faces[0] = face;
        layer.faces[1] = twin;
        layer.priority = face->priorityAt(atStart);
        for (int which = 0; which < 2; ++which) {
            const ZyGeVector2d offset = bodyEndPoint(*layer.faces[which]->polyline(), atStart) - location;
            layer.inwards[which] = sign * cross(connection.direction, offset);
        }
        if (layer.inwards[1] > layer.inwards[0]) {
            std::swap(layer.faces[0], layer.faces[1]);
            std::swap(layer.inwards[0], layer.inwards[1]);
        }
        side.layers.push_back(layer);
    }
    if (side.layers.empty()) {
        return std::nullopt;
    }
    double innermost = std::numeric_limits<double>::lowest();
    for (std::size_t index = 0; index < side.layers.size(); ++index) {
        if (side.layers[index].inwards[1] < side.outer().inwards[1] - tolerance) {
            side.outermost = index;
        }
        innermost = std::max(innermost, side.layers[index].inwards[0]);
    }
    side.outerFace = side.outer().faces[1];
    double nearest = std::numeric_limits<double>::lowest();
    for (const auto& [face, inwards] : side.shell) {
        const double outside = side.outer().inwards[1];
        if (inwards > outside + tolerance && inwards < innermost - tolerance) {
            return std::nullopt;
        }
        if (inwards <= outside + tolerance && inwards > nearest) {
            nearest = inwards;
            side.outerFace = face;
        }
    }
    return side;
}

// The line of a face's last stretch of body and, where that stretch is an arc, its circle, on which the faces
// ending on it end.
struct FaceLine {
    ZyGePoint2d through;
    ZyGeVector2d along;
    std::optional<FaceCircle> circle;
};

std::optional<FaceLine> lineOf(const KalWallSectionComp& face, bool atStart)
{
    const KalGePolyline2d& polyline = *face.polyline();
    const KalGeSegment2d& last = *polyline.segmentAt(atStart ? 1 : polyline.count() - 2);
    const ZyGeVector2d along = last.endPoint() - last.startPoint();
    if (along.length() <= ZyGeContext::gTol.equalPoint()) {
        return std::nullopt;
    }
    return FaceLine{bodyEndPoint(polyline, atStart), along, endCircleOf(polyline, atStart)};
}

struct PlannedCut {
    KalWallSectionComp* face = nullptr;
    bool atStart = false;
    RunOn runOn;
};

// A face ends on an arc along its circle, and a face of its own ending in an arc on a line where its circle
// crosses it; an arc does not end on another arc.
std::optional<RunOn> endOnFaceLine(const KalWallSectionComp& face, bool atStart, const FaceLine& line)
{
    const bool arcEnd = endCircleOf(*face.polyline(), atStart).has_value();
    if (line.circle.has_value()) {
        return arcEnd ? std::nullopt : endOnCircle(face, atStart, *line.circle);
    }
    return arcEnd ? arcEndOnLine(face, atStart, line.through, line.along)
                  : endOnLine(face, atStart, line.through, line.along);
}

bool planCutAt(KalWallSectionComp& face, bool atStart, const FaceLine& line, std::vector<PlannedCut>& cuts)
{
    const std::optional<RunOn> runOn = endOnFaceLine(face, atStart, line);
    if (runOn.has_value()) {
        cuts.push_back({&face, atStart, *runOn});
    }
    return runOn.has_value();
}

// Every face of the running wall's layers runs on to the line.
bool planRunningOn(const CrossedSide& running, const FaceLine& line, std::vector<PlannedCut>& cuts)
{
    for (const CrossedLayer& layer : running.layers) {
        for (KalWallSectionComp* face : layer.faces) {
            if (!planCutAt(*face, running.connection->isStart, line, cuts)) {
                return false;
            }
        }
    }
    return true;
}

// Each layer of the ending wall ends on the nearest layer of the running wall, from the inside of the corner,
// that is at least as strong; where none is, it runs through to that wall's outer face. Where within is given,
// the running wall's faces are planned there already, and each end must lie on that face as it will be drawn,
// between its body and its own planned cut, or nothing is planned. Where outwardsFrom is given, the joint, a layer
// that cannot reach that layer at an acute corner may end on the next one it reaches (below).
bool planEndingOn(const CrossedSide& ending, const CrossedSide& running, std::vector<PlannedCut>& cuts,
                  const ZyGePoint2d* within = nullptr, const ZyGePoint2d* outwardsFrom = nullptr)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const bool runningAtStart = running.connection->isStart;
    const ZyGeVector2d& along = running.connection->direction;
    const auto reachesBefore = [&](const KalWallSectionComp& stop, const ZyGePoint2d& point, const ZyGePoint2d* from) {
        if (from == nullptr) {
            return true;
        }
        const auto planned = std::find_if(cuts.begin(), cuts.end(), [&](const PlannedCut& cut) {
            return cut.face == &stop && cut.atStart == runningAtStart;
        });
        return planned != cuts.end() &&
               (point - *from).dotProduct(along) >= (planned->runOn.point - *from).dotProduct(along) - tolerance;
    };
    // Whether the running wall's layer whose face a layer ends on reaches, up to its far end, as far along as
    // where that layer ends.
    const auto covers = [&](const KalWallSectionComp& stop, const ZyGePoint2d& point) {
        const ZyGePoint2d farEnd = bodyEndPoint(*stop.polyline(), !runningAtStart);
        return (point - *outwardsFrom).dotProduct(along) <= (farEnd - *outwardsFrom).dotProduct(along) + tolerance;
    };
    bool fallback = false;
    bool covered = true;
    for (const CrossedLayer& layer : ending.layers) {
        const CrossedLayer* stop = nullptr;
        for (const CrossedLayer& candidate : running.layers) {
            if (candidate.priority <= layer.priority &&
                (stop == nullptr || candidate.inwards[0] > stop->inwards[0] + tolerance)) {
                stop = &candidate;
            }
        }
        std::vector<const KalWallSectionComp*> stopFaces = {stop != nullptr ? stop->faces[0] : running.outerFace};
        // At an acute corner the two walls lie along each other, and the face of the running wall's layer nearest
        // the inside can cross this layer's faces only past this wall's far end: the layer then ends on the next
        // layer at least as strong that it reaches, outwards, where that layer's face is drawn, and the stronger
        // layers it stops short of still cut it where they lie over it. Each layer gives up to the running wall
        // the stretch from the joint to where it ends, so that where a layer takes such a farther stop, the
        // corner is closed so only if every layer ends within the far end of the face it ends on: beyond it the
        // stretch would be left to neither wall.
        const bool acute = outwardsFrom != nullptr && ending.connection->direction.dotProduct(along) > 0.0;
        if (acute && stop != nullptr) {
            std::vector<const CrossedLayer*> outwards;
            for (const CrossedLayer& candidate : running.layers) {
                if (candidate.priority <= layer.priority && candidate.inwards[0] < stop->inwards[0] - tolerance) {
                    outwards.push_back(&candidate);
                }
            }
            std::stable_sort(outwards.begin(), outwards.end(),
                             [](const CrossedLayer* first, const CrossedLayer* second) {
                                 return first->inwards[0] > second->inwards[0];
                             });
            for (const CrossedLayer* next : outwards) {
                stopFaces.push_back(next->faces[0]);
            }
        }
        const auto endsOn = [&](const KalWallSectionComp& stopFace, const ZyGePoint2d* from) {
            const std::optional<FaceLine> line = lineOf(stopFace, runningAtStart);
            if (!line.has_value()) {
                return false;
            }
            const std::size_t planned = cuts.size();
            for (KalWallSectionComp* face : layer.faces) {
                if (!planCutAt(*face, ending.connection->isStart, *line, cuts) ||
                    !reachesBefore(stopFace, cuts.back().runOn.point, from)) {
                    cuts.resize(planned);
                    return false;
                }
            }
            return true;
        };
        bool ended = false;
        std::size_t index = 0;
        const std::size_t planned = cuts.size();
        for (; index < stopFaces.size() && !ended; ++index) {
            ended = endsOn(*stopFaces[index], index == 0 ? within : outwardsFrom);
        }
        if (!ended) {
            return false;
        }
        if (!acute) {
            continue;
        }
        fallback = fallback || index > 1;
        // A layer of a priority the running wall has none of, as a stud within boards beside a plastered block,
        // has nothing of the running wall to give up to beyond that wall's far end: a face of it that would end on
        // the stop face past that end ends instead square across the running wall at its far end, and the layer
        // keeps the stretch beyond. A face of any other layer ending past it leaves the stretch uncovered.
        const KalWallSectionComp& endedOn = *stopFaces[index - 1];
        const auto samePriority = [&](int priority) { return priority == layer.priority; };
        const bool unmatched = std::none_of(running.layers.begin(), running.layers.end(),
                                            [&](const CrossedLayer& other) { return samePriority(other.priority); }) &&
                               std::none_of(running.shell.begin(), running.shell.end(), [&](const auto& shell) {
                                   return samePriority(shell.first->priorityAt(runningAtStart));
                               });
        const FaceLine acrossFarEnd{bodyEndPoint(*endedOn.polyline(), !runningAtStart), along.perpVector(),
                                    std::nullopt};
        for (std::size_t cut = planned; cut < cuts.size(); ++cut) {
            if (covers(endedOn, cuts[cut].runOn.point)) {
                continue;
            }
            const std::optional<RunOn> square =
                unmatched ? endOnFaceLine(*cuts[cut].face, cuts[cut].atStart, acrossFarEnd) : std::nullopt;
            if (square.has_value()) {
                cuts[cut].runOn = *square;
            } else {
                covered = false;
            }
        }
    }
    return !fallback || covered;
}

void makeCuts(const std::vector<PlannedCut>& cuts, double bottom, double top, KalWallCompJoint& compJoint)
{
    for (const PlannedCut& cut : cuts) {
        ZyGePoint2d point;
        cut.face->cleanUpToSelf(cut.atStart, bottom, top, true, nullptr, point);
        KalCompSolution* solution = cut.face->getCompSolutionAt(cut.atStart, bottom);
        if (solution == nullptr) {
            continue;
        }
        solution->segmentIndex = cut.runOn.position.index;
        solution->parameter = cut.runOn.position.param;
        solution->setFirstLengthenedExtendor(cut.runOn.firstFactor);
        solution->setLengthenedExtendor(cut.runOn.secondFactor);
        compJoint.addPoint(cut.face, cut.face->getPointAtSolution(*solution, cut.atStart), cut.atStart);
    }
}

// Whether each wall's outermost layer has a layer of its priority in the other wall that is not the other's
// outermost, so that matched by priority the two walls' layers cross.
bool layersCross(const CrossedSide& first, const CrossedSide& second)
{
    const auto matchedWithin = [](const CrossedSide& own, const CrossedSide& other) {
        for (std::size_t index = 0; index < other.layers.size(); ++index) {
            if (index != other.outermost && other.layers[index].priority == own.outer().priority) {
                return true;
            }
        }
        return false;
    };
    return matchedWithin(first, second) && matchedWithin(second, first);
}

} // namespace

bool KalWallJoint::isCornerOfTwoWalls() const
{
    constexpr std::size_t kTwoWalls = 2;
    return m_connections.size() == kTwoWalls && mayCross(*m_connections[0], *m_connections[1]);
}

// Two walls of an L whose layers are matched by priority, but whose outermost layers are not partners, as where
// one wall has its layers on the other side of its baseline: each pair crosses the others, and mitred pair by
// pair the layers leave the outer corner, where one wall's outer face meets the other's, to neither wall. There
// the wall whose outermost layer is the stronger runs every layer on to the other wall's outer face, as a wall
// running past the end of another is drawn, and each layer of the other wall ends on the nearest layer of the
// first, seen from the inside of the corner, that is at least as strong: it runs through the weaker layers on
// its way, which the plan's priority cut trims. So the two walls fill the mitred outline of their strips. Where
// an earlier pass has mitred the outermost layers with each other, as two walls plastered on both faces have
// their plasters, and the layers within cross, those layers do the same within the shell of the mitred ones,
// running on to the face of the other wall's outer shell nearest them.
bool KalWallJoint::closeCornerOfCrossedLayers(double bottom, double top, KalWallCompJoint& compJoint)
{
    if (!isCornerOfTwoWalls()) {
        return false;
    }
    const KalWallConnection& first = *m_connections[0];
    const KalWallConnection& second = *m_connections[1];
    const std::optional<CrossedSide> sides[] = {crossedSideOf(first, second, m_location, bottom),
                                                crossedSideOf(second, first, m_location, bottom)};
    if (!sides[0].has_value() || !sides[1].has_value() || sides[0]->outer().priority == sides[1]->outer().priority) {
        return false;
    }
    const bool firstRuns = sides[0]->outer().priority < sides[1]->outer().priority;
    const CrossedSide& running = *sides[firstRuns ? 0 : 1];
    const CrossedSide& ending = *sides[firstRuns ? 1 : 0];
    const bool endingAtStart = ending.connection->isStart;
    const KalWallSectionComp& shell = *ending.outerFace;
    const std::optional<FaceLine> outerFace = lineOf(shell, endingAtStart);
    std::vector<PlannedCut> cuts;
    // A face of the shell is drawn only from its cut on. Where the walls meet at more than a right angle, as at a
    // slight kink where the shell ends square at the joint, and the running wall's layers would meet that face
    // behind its cut, the stretch of the shell's line between them and its outer face would be left to neither
    // wall: the corner is then left to the faces' own partners.
    const auto meetsShellShort = [&]() {
        const bool obtuse = ending.connection->direction.dotProduct(running.connection->direction) < 0.0;
        const KalCompSolution* solution =
            obtuse && &shell != ending.outer().faces[1] ? shell.getCompSolutionAt(endingAtStart, bottom) : nullptr;
        if (solution == nullptr) {
            return false;
        }
        const ZyGeVector2d& along = ending.connection->direction;
        const double drawnFrom = (shell.getPointAtSolution(*solution, endingAtStart) - m_location).dotProduct(along);
        return std::any_of(cuts.begin(), cuts.end(), [&](const PlannedCut& cut) {
            return (cut.runOn.point - m_location).dotProduct(along) < drawnFrom - ZyGeContext::gTol.equalPoint();
        });
    };
    if (!outerFace.has_value() || !planRunningOn(running, *outerFace, cuts) || meetsShellShort() ||
        !planEndingOn(ending, running, cuts, nullptr, &m_location)) {
        return false;
    }
    makeCuts(cuts, bottom, top, compJoint);
    return true;
}

// Three or more walls ending at the joint, none running through, with a gap of more than half a turn between two of
// them, where the layers of the two walls beside the gap cross as in an L of one-sided walls of one style: matched
// by priority, sector by sector, the layers leave the gap's corner, where the two walls' outer faces meet, to
// neither, or, where the walls beside the gap meet at more than a right angle, the square end of one stands out past
// the other's outer face, outside the walls' mitred outline. Of the two walls beside the gap, the one whose
// outermost layer there is the stronger runs every layer on to the other's outer face, as at such an L; its
// neighbour round the other side ends on it as the other wall of an L does, and so on round to the other wall beside
// the gap, each ending on the one before it. Every wall running on must be the one whose outermost layer outside
// their corner is the stronger, as the rule of the L has it, and every end must lie on the face it ends on as that
// face is drawn, short of that face's own cut, or nothing is done: so the walls fill the mitred outline of their
// strips, as the L of each two does. A curved wall takes part as a straight one does: its faces that end in arcs run
// on along them or are cut back along them to the face they end on, and faces ending on an arc end on its circle.
bool KalWallJoint::closeOpenSectorOfCrossedLayers(double bottom, double top, KalWallCompJoint& compJoint)
{
    constexpr std::size_t kThreeWalls = 3;
    if (m_connections.size() < kThreeWalls) {
        return false;
    }
    // Such a gap leaves every other wall less than half a turn anticlockwise of the wall just after it, or along
    // it: where no wall has all the others so, there is none, as at a joint of four walls at right angles, or of
    // two walls in line and a third.
    const bool anyAfterGap = std::any_of(m_connections.begin(), m_connections.end(), [this](const auto& after) {
        return std::all_of(m_connections.begin(), m_connections.end(), [&](const auto& other) {
            const ZyGeVector2d& u = after->direction;
            const ZyGeVector2d& v = other->direction;
            const double across = u.x * v.y - u.y * v.x;
            const double tolerance = ZyGeContext::gTol.equalVector();
            return across > tolerance || (across >= -tolerance && u.dotProduct(v) > 0.0);
        });
    });
    if (!anyAfterGap) {
        return false;
    }
    std::vector<const KalWallConnection*> around;
    for (const auto& connection : m_connections) {
        if (connection->section == nullptr || connection->section->continuationAt(this) != nullptr) {
            return false;
        }
        around.push_back(connection.get());
    }
    std::sort(around.begin(), around.end(), [](const KalWallConnection* first, const KalWallConnection* second) {
        return std::atan2(first->direction.y, first->direction.x) <
               std::atan2(second->direction.y, second->direction.x);
    });
    // The two walls beside the gap meet at less than half a turn on the other side: mitred pair by pair, their
    // layers leave the gap's corner open, or one wall's square end stands out past the other's outer face.
    constexpr double kHalfTurn = std::numbers::pi;
    const std::size_t count = around.size();
    std::size_t gap = count;
    for (std::size_t index = 0; index < count; ++index) {
        const double angle =
            KalWallAngles::anticlockwise(around[index]->direction, around[(index + 1) % count]->direction);
        if (angle > kHalfTurn + ZyGeContext::gTol.equalVector()) {
            gap = index;
        }
    }
    if (gap == count) {
        return false;
    }
    // The walls from the one after the gap round to the one before it.
    std::vector<const KalWallConnection*> chain;
    for (std::size_t step = 1; step <= count; ++step) {
        chain.push_back(around[(gap + step) % count]);
    }
    if (!mayCross(*chain.front(), *chain.back())) {
        return false;
    }
    std::optional<CrossedSide> front = crossedSideOf(*chain.front(), *chain.back(), m_location, bottom, true);
    std::optional<CrossedSide> back = crossedSideOf(*chain.back(), *chain.front(), m_location, bottom, true);
    if (!front.has_value() || !back.has_value() || front->outer().priority == back->outer().priority ||
        !front->shell.empty() || !back->shell.empty() || !layersCross(*front, *back)) {
        return false;
    }
    if (back->outer().priority < front->outer().priority) {
        std::reverse(chain.begin(), chain.end());
        std::swap(front, back);
    }
    const std::optional<FaceLine> outerFace = lineOf(*back->outerFace, back->connection->isStart);
    std::vector<PlannedCut> cuts;
    if (!outerFace.has_value() || !planRunningOn(*front, *outerFace, cuts)) {
        return false;
    }
    for (std::size_t index = 1; index < chain.size(); ++index) {
        if (!mayCross(*chain[index - 1], *chain[index])) {
            return false;
        }
        const std::optional<CrossedSide> running =
            crossedSideOf(*chain[index - 1], *chain[index], m_location, bottom, true);
        const std::optional<CrossedSide> ending =
            crossedSideOf(*chain[index], *chain[index - 1], m_location, bottom, true);
        // Whether their layers would cross if matched by priority does not matter here: the gap's corner is run
        // round already, and each wall round from it ends on the one before it, on its nearest layer at least
        // as strong, whatever layers of other priorities either has.
        if (!running.has_value() || !ending.has_value() || !running->shell.empty() || !ending->shell.empty() ||
            running->outer().priority >= ending->outer().priority ||
            !planEndingOn(*ending, *running, cuts, &m_location)) {
            return false;
        }
    }
    makeCuts(cuts, bottom, top, compJoint);
    return true;
}

namespace {

// Where an earlier pass has cut the ending wall's outermost layer, as a wall's plaster is mitred with a
// partition's board, the layers within end on the running wall but that layer keeps its mitre and runs on over
// the running wall's nearest layer at least as strong. Where its face nearest the layers crosses that layer's face
// short of its own mitred end, the layer ends there instead, both faces on that face's line, and the partition's
// board and stud trim it where it runs into them. A layer whose face the line would take back towards the joint, or
// end past the running wall's far end, is left as mitred.
void endPlasterOn(const CrossedSide& ending, const CrossedSide& running, double bottom, const ZyGePoint2d& location,
                  std::vector<PlannedCut>& cuts)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const bool atStart = ending.connection->isStart;
    KalWallSectionComp* inner = ending.outerFace;
    if (ending.shell.empty() || inner == ending.outer().faces[1] || inner->twin == nullptr) {
        return;
    }
    const KalCompSolution* solution = inner->getCompSolutionAt(atStart, bottom);
    if (solution == nullptr) {
        return;
    }
    const int priority = inner->priorityAt(atStart);
    const KalWallSectionComp* stop = running.outerFace;
    double nearest = std::numeric_limits<double>::lowest();
    for (const CrossedLayer& candidate : running.layers) {
        if (candidate.priority <= priority && candidate.inwards[0] > nearest) {
            nearest = candidate.inwards[0];
            stop = candidate.faces[0];
        }
    }
    const std::optional<FaceLine> line = lineOf(*stop, running.connection->isStart);
    if (!line.has_value()) {
        return;
    }
    const ZyGeVector2d& along = ending.connection->direction;
    const double mitred = (inner->getPointAtSolution(*solution, atStart) - location).dotProduct(along);
    const std::size_t planned = cuts.size();
    if (!planCutAt(*inner, atStart, *line, cuts)) {
        return;
    }
    const KalWallConnection& runningWall = *running.connection;
    const ZyGeVector2d runningAlong = runningWall.direction.normal();
    const double farEnd = runningAlong.dotProduct(runningWall.section->pointAt(!runningWall.isStart) - location);
    const ZyGePoint2d& end = cuts.back().runOn.point;
    if ((end - location).dotProduct(along) <= mitred + tolerance || runningAlong.dotProduct(end - location) > farEnd ||
        !planCutAt(*inner->twin, atStart, *line, cuts)) {
        cuts.resize(planned);
    }
}

// The side of a wall's baseline, seen along the wall from the given end and positive on the left, that holds the
// weaker of its two outermost layers, as a centred cavity wall's plaster; 0 where both are as strong.
double sideOfWeakerOuterLayer(const KalSectionCompSet& set, bool atStart)
{
    const auto [lowest, highest] = set.outermostFaces();
    if (lowest == nullptr) {
        return 0.0;
    }
    const int low = lowest->priorityAt(atStart);
    const int high = highest->priorityAt(atStart);
    const double side = high > low ? 1.0 : low > high ? -1.0 : 0.0;
    return atStart ? side : -side;
}

// The side of a wall's baseline, seen from the joint and positive on the left, that holds its layers; a wall with
// layers on both sides counts as holding them on the side away from its weaker outer layer, as a centred cavity wall
// holds them away from its plaster.
double sideOfLayersAt(const KalWallConnection& wall, double layersSide, double elevation)
{
    const KalSectionCompSet* set = wall.section->componentSetAt(elevation);
    return layersSide != 0.0 || set == nullptr ? layersSide : -sideOfWeakerOuterLayer(*set, wall.isStart);
}

} // namespace

void KalWallJoint::closeSectorsOfCrossedPairs(
    const std::vector<std::pair<const KalWallConnection*, const KalWallConnection*>>& sectors, double bottom,
    double top, KalWallCompJoint& compJoint) const
{
    // Every sector is planned before any face is cut, so that a wall that ends in one and runs in the next is seen
    // whole in both; more than two walls end each on the next the same way round, or none does.
    std::vector<PlannedCut> cuts;
    std::optional<int> way;
    for (const auto& [first, second] : sectors) {
        const std::optional<CrossedSide> sides[] = {crossedSideOf(*first, *second, m_location, bottom),
                                                    crossedSideOf(*second, *first, m_location, bottom)};
        if (!sides[0].has_value() || !sides[1].has_value()) {
            return;
        }
        // The priority of the layer lying farthest outside the corner, counting a face an earlier pass has cut, as
        // a wall's plaster mitred with a partition's board.
        const auto outerPriority = [&](const CrossedSide& side) {
            int priority = side.outer().priority;
            double farthest = side.outer().inwards[1];
            for (const auto& [face, inwards] : side.shell) {
                if (inwards < farthest) {
                    farthest = inwards;
                    priority = face->priorityAt(side.connection->isStart);
                }
            }
            return priority;
        };
        const int priorities[] = {outerPriority(*sides[0]), outerPriority(*sides[1])};
        if (priorities[0] == priorities[1]) {
            return;
        }
        const int ends = priorities[0] < priorities[1] ? 1 : 0;
        if (way.has_value() && *way != ends) {
            return;
        }
        way = ends;
        const std::size_t planned = cuts.size();
        if (!planEndingOn(*sides[ends], *sides[1 - ends], cuts)) {
            return;
        }
        // Two walls nearly in line cross only far along the running wall: a layer that would end past that wall's
        // far end would run on through the joint beside it, where neither wall stands, so the sector is left to
        // the faces' own partners as at a slight kink of an L.
        const KalWallConnection& running = *sides[1 - ends]->connection;
        const ZyGeVector2d along = running.direction.normal();
        const double farEnd = along.dotProduct(running.section->pointAt(!running.isStart) - m_location);
        for (std::size_t index = planned; index < cuts.size(); ++index) {
            if (along.dotProduct(cuts[index].runOn.point - m_location) > farEnd) {
                return;
            }
        }
        endPlasterOn(*sides[ends], *sides[1 - ends], bottom, m_location, cuts);
    }
    makeCuts(cuts, bottom, top, compJoint);
}

void KalWallJoint::endOnBarAcrossAnother(const LyingAcross& across, double bottom, double top,
                                         KalWallCompJoint& compJoint) const
{
    const KalWallConnection* barEnd = nullptr;
    for (const auto& other : m_connections) {
        if (other->section == across.barFace->section()) {
            barEnd = other.get();
        }
    }
    const std::optional<FaceLine> line = barEnd != nullptr ? lineOf(*across.barFace, barEnd->isStart) : std::nullopt;
    if (!line.has_value()) {
        return;
    }
    // Whether a point lies beyond the bar's face, on the far side of it from where the wall leaves the joint.
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const auto pastBarFace = [&](const ZyGePoint2d& point, const KalWallConnection& wall) {
        const double leaves = line->along.crossProduct(wall.direction) > 0.0 ? 1.0 : -1.0;
        return leaves * line->along.crossProduct(point - line->through) < -tolerance * line->along.length();
    };
    // Whether an earlier pass cut the face of the wall against another wall's face beyond the bar's face.
    const auto cutPastBarFace = [&](const KalWallSectionComp& face, const KalWallConnection& wall) {
        const KalCompSolution* solution = face.getCompSolutionAt(wall.isStart, bottom);
        const KalWallSection* partner =
            solution != nullptr && solution->partner != nullptr ? solution->partner->section() : nullptr;
        return partner != nullptr && !partner->isSameWallAs(*barEnd->section) &&
               pastBarFace(face.getPointAtSolution(*solution, wall.isStart), wall);
    };
    // Whether the other of the two ends square on the bar.
    const bool besideSquaredWall = std::any_of(m_connections.begin(), m_connections.end(), [&](const auto& other) {
        return other.get() != across.givingWay && other->section != nullptr &&
               !other->section->isSameWallAs(*barEnd->section) && endsSquareOnABar(*other);
    });
    // The priority of a wall's strongest layer at the joint.
    const auto strongestAt = [&](const KalWallConnection& wall) {
        int strongest = KalWallSectionComp::kLowestPriority;
        if (const KalSectionCompSet* layers = wall.section->componentSetAt(bottom)) {
            for (int index = 0; index < layers->componentCount(); ++index) {
                strongest = std::min(strongest, layers->component(index)->priorityAt(wall.isStart));
            }
        }
        return strongest;
    };
    // The bar's far face: the one lying farthest beyond its face nearest the walls.
    std::optional<FaceLine> farLine;
    if (const KalSectionCompSet* barSet = barEnd->section->componentSetAt(bottom)) {
        const double leaves = line->along.crossProduct(across.givingWay->direction) > 0.0 ? 1.0 : -1.0;
        double farthest = 0.0;
        for (int index = 0; index < barSet->componentCount(); ++index) {
            const KalWallSectionComp* face = barSet->component(index);
            const KalGePolyline2d* polyline = face->polyline();
            if (face->isSingleLine() || polyline == nullptr || polyline->count() < kLeastSegments) {
                continue;
            }
            const double beyond =
                -leaves * line->along.crossProduct(bodyEndPoint(*polyline, barEnd->isStart) - line->through);
            if (beyond > farthest) {
                farthest = beyond;
                farLine = lineOf(*face, barEnd->isStart);
            }
        }
    }
    // Whether a point lies beyond the bar's far face, on the far side of it from where the wall leaves the joint.
    const auto pastFarFace = [&](const ZyGePoint2d& point, const KalWallConnection& wall) {
        const double leaves = farLine->along.crossProduct(wall.direction) > 0.0 ? 1.0 : -1.0;
        return leaves * farLine->along.crossProduct(point - farLine->through) < -tolerance * farLine->along.length();
    };
    std::vector<PlannedCut> cuts;
    std::vector<PlannedCut> recuts;
    for (const KalWallConnection* connection : {across.givingWay, across.alsoEnding}) {
        if (connection == nullptr) {
            continue;
        }
        const KalSectionCompSet* set = connection->section->componentSetAt(bottom);
        if (set == nullptr) {
            return;
        }
        // Whether a face of the wall ends beyond the bar's far face at the wall's far end. Such a wall lies across the
        // whole bar there, and alone it may run its layers on past the far face, as a block rising gently from a
        // partition does, so none of its faces is ended on that face.
        const bool farEndPastFarFace = farLine.has_value() && [&] {
            for (int index = 0; index < set->componentCount(); ++index) {
                const KalGePolyline2d* body = set->component(index)->polyline();
                if (body != nullptr && body->count() >= kLeastSegments &&
                    pastFarFace(bodyEndPoint(*body, !connection->isStart), *connection)) {
                    return true;
                }
            }
            return false;
        }();
        // A face an earlier pass has cut, as a wall's plaster mitred with a partition's board, keeps that cut, but
        // a layer whose two faces were cut against the other wall's beyond the bar's face: the wall ends on that
        // face, and the layer cut there would stand on past the bar apart from the rest of its wall.
        for (int index = 0; index < set->componentCount(); ++index) {
            KalWallSectionComp* face = set->component(index);
            const KalGePolyline2d* polyline = face->polyline();
            bool recut = false;
            if (face->getCompSolutionAt(connection->isStart, bottom) != nullptr) {
                recut = face->twin != nullptr && cutPastBarFace(*face, *connection) &&
                        cutPastBarFace(*face->twin, *connection);
                if (!recut) {
                    continue;
                }
            }
            if (face->isSingleLine() || polyline == nullptr || polyline->count() < kLeastSegments ||
                !polyline->segmentAt(connection->isStart ? 1 : polyline->count() - 2)->isLine()) {
                return;
            }
            if (planCutAt(*face, connection->isStart, *line, recut ? recuts : cuts)) {
                continue;
            }
            // A face not cut before that never reaches the bar's face leaves the whole wall to its faces' own
            // partners where the wall lies nearly along the bar (rising from its line by less than one in five), as
            // the joint may then square it there as it squares such a wall alone. On a wall rising from the bar such
            // a face ends as a recut one does, below: left to the partners, the faces of both walls would be matched
            // in the order the walls were made.
            constexpr double kNearlyAlong = 0.2;
            if (!recut && std::fabs(connection->direction.crossProduct(barEnd->direction)) < kNearlyAlong) {
                return;
            }
            // A wall with a layer stronger than any of the bar's that leaves the bar steeply cuts through the bar
            // alone and ends on its far face. Beside a wall squared on the bar, a face of such a wall not cut before
            // that crosses the far face between the joint and the wall's far end ends on it, as alone, where the other
            // face of its layer ends on the near or the far face too: cut across from another face's end, the layer
            // would stand on past the far face, where the wall alone draws nothing. A wall rising less steeply, which
            // alone runs its layers on past the far face, and a wall with a face ending beyond the far face at its far
            // end are cut across, as below.
            const auto endOnFarFace = [&](const KalWallSectionComp& end) -> std::optional<RunOn> {
                const KalGePolyline2d* body = end.polyline();
                if (!besideSquaredWall || !farLine.has_value() || farEndPastFarFace ||
                    !connection->leavesStraightBarSteeply(*barEnd, true) || body == nullptr ||
                    body->count() < kLeastSegments || strongestAt(*connection) >= strongestAt(*barEnd) ||
                    !pastFarFace(bodyEndPoint(*body, connection->isStart), *connection) ||
                    pastFarFace(bodyEndPoint(*body, !connection->isStart), *connection)) {
                    return std::nullopt;
                }
                return endOnFaceLine(end, connection->isStart, *farLine);
            };
            if (!recut) {
                const std::optional<RunOn> onFarFace = endOnFarFace(*face);
                if (onFarFace.has_value() &&
                    (face->twin == nullptr || endOnFaceLine(*face->twin, connection->isStart, *line).has_value() ||
                     endOnFarFace(*face->twin).has_value())) {
                    cuts.push_back({face, connection->isStart, *onFarFace});
                    continue;
                }
            }
            // Otherwise such a face that lies beyond the bar's face all along, as far as its wall's far end, where the
            // other face of its layer reaches the bar's face before that end, ends across from that face's cut: the
            // layer keeps only its end beyond that cut, about the corner of it that comes out before the bar. Where
            // neither face reaches the bar's face, a recut layer keeps its cuts. Beside a wall squared on the bar,
            // whose faces take no partner here, the face of such a layer not cut before ends across from the cut of
            // the nearest face of its wall that reaches the bar's face, as the layers between end: the pass before
            // the other wall was squared cut the layer against that wall's faces, which it kept. That holds only for
            // a wall with a layer stronger than any of the bar's, which alone ends on the bar's face; against a bar
            // as strong as it, a wall alone runs its layers on into the bar, and cut so it would lose them.
            const std::optional<RunOn> twinCut =
                face->twin != nullptr ? endOnFaceLine(*face->twin, connection->isStart, *line) : std::nullopt;
            std::optional<ZyGePoint2d> from;
            if (twinCut.has_value()) {
                from = twinCut->point;
            } else if (!recut && besideSquaredWall && strongestAt(*connection) < strongestAt(*barEnd)) {
                double nearest = std::numeric_limits<double>::max();
                for (int other = 0; other < set->componentCount(); ++other) {
                    const KalWallSectionComp* reaching = set->component(other);
                    const double apart = std::fabs(reaching->crossOffset - face->crossOffset);
                    if (reaching == face || apart >= nearest) {
                        continue;
                    }
                    if (const std::optional<RunOn> reach = endOnFaceLine(*reaching, connection->isStart, *line)) {
                        nearest = apart;
                        from = reach->point;
                    }
                }
            }
            if (!pastBarFace(bodyEndPoint(*polyline, !connection->isStart), *connection) || !from.has_value()) {
                if (!recut) {
                    return;
                }
                continue;
            }
            const KalGeSegment2d& body = *polyline->segmentAt(connection->isStart ? 1 : polyline->count() - 2);
            const ZyGeVector2d way = body.endPoint() - body.startPoint();
            const ZyGePoint2d foot =
                body.startPoint() + way * ((*from - body.startPoint()).dotProduct(way) / way.dotProduct(way));
            (recut ? recuts : cuts)
                .push_back({face, connection->isStart,
                            RunOn{KalWallSectionComp::locateOnPolyline(*polyline, foot, connection->isStart), false,
                                  false, foot, nullptr}});
        }
    }
    makeCuts(cuts, bottom, top, compJoint);
    // A face cut again takes the new cut in place of the old one, capped and with no partner, as makeCuts cuts.
    for (const PlannedCut& cut : recuts) {
        cut.face->setCompSolutionPartner(cut.atStart, bottom, nullptr);
        KalCompSolution* solution = cut.face->getCompSolutionAt(cut.atStart, bottom);
        solution->segmentIndex = cut.runOn.position.index;
        solution->parameter = cut.runOn.position.param;
        solution->setFirstLengthenedExtendor(cut.runOn.firstFactor);
        solution->setLengthenedExtendor(cut.runOn.secondFactor);
        solution->setRotatedExtendor(false);
        solution->setBentArcExtendor(false);
        solution->setEndcapRequired(true);
        solution->unmitred = false;
        solution->closingCorners.clear();
    }
}

bool KalWallJoint::wallsEndBackToBackOnBar(double elevation) const
{
    const std::optional<TwoEndingOnBar> pair = twoWallsEndingOnBar(elevation);
    if (!pair.has_value()) {
        return false;
    }
    // Two centred cavity walls whose plasters look at each other across the wedge, mitred layer by layer, leave the
    // bar's layers below it, between their layers on the far sides of their baselines, to nobody as two walls with
    // their layers on one side do. A centred wall beside one with its layers on one side is not taken so.
    const bool centred = pair->layersSide[0] == 0.0 && pair->layersSide[1] == 0.0;
    const double firstSide = centred ? sideOfLayersAt(*pair->walls[0], 0.0, elevation) : pair->layersSide[0];
    const double secondSide = centred ? sideOfLayersAt(*pair->walls[1], 0.0, elevation) : pair->layersSide[1];
    if (firstSide >= 0.0 || secondSide <= 0.0) {
        return false;
    }
    // On a bar with layers on both sides the two end on one side of it.
    const KalWallConnection& barEnd = *pair->barEnd;
    // On the side of a one-sided bar's layers, walls rising from it by one in five or more end on its face; one
    // lying more nearly along it meets it as it does alone, leaving beyond the bar's far face what the bar leaves.
    constexpr double kNearlyAlong = 0.2;
    if (pair->endingSide > 0 &&
        std::any_of(std::begin(pair->walls), std::end(pair->walls), [&](const KalWallConnection* wall) {
            return std::fabs(barEnd.direction.normal().crossProduct(wall->direction.normal())) < kNearlyAlong;
        })) {
        return false;
    }
    return pair->endingSide != 0 || barEnd.direction.crossProduct(pair->walls[0]->direction) *
                                            barEnd.direction.crossProduct(pair->walls[1]->direction) >
                                        0.0;
}

bool KalWallJoint::endBackToBackOnBar(double bottom, double top, KalWallCompJoint& compJoint)
{
    if (!wallsEndBackToBackOnBar(bottom)) {
        return false;
    }
    const std::optional<TwoEndingOnBar> pair = twoWallsEndingOnBar(bottom);
    const KalWallConnection& barEnd = *pair->barEnd;
    const KalSectionCompSet* barSet = barEnd.section->componentSetAt(bottom);
    if (barSet == nullptr) {
        return false;
    }
    // Whether the bar's face is cut at the joint on either piece, as the bar's outer layer is where it meets a wall's
    // outer layer of its priority at the corner: that layer does not run on under the walls.
    const auto cutHere = [&](const KalWallSectionComp& face) {
        return std::any_of(m_connections.begin(), m_connections.end(), [&](const auto& piece) {
            const KalSectionCompSet* set =
                piece->section->isSameWallAs(*barEnd.section) ? piece->section->componentSetAt(bottom) : nullptr;
            for (int index = 0; set != nullptr && index < set->componentCount(); ++index) {
                const KalWallSectionComp* same = set->component(index);
                if (same->styleComponentIndex == face.styleComponentIndex &&
                    same->isRightPart() == face.isRightPart() &&
                    same->getCompSolutionAt(piece->isStart, bottom) != nullptr) {
                    return true;
                }
            }
            return false;
        });
    };
    // The bar's face that a layer of the priority ends on: the face of the bar's layer of that priority nearest the
    // walls, or where the bar has none, that of the nearest layer stronger than it, or the bar's face nearest them
    // of a layer that runs on under them: ended on a layer cut at the joint, the layer would leave that layer's
    // ground beneath it to nobody.
    const ZyGeVector2d towards = pair->walls[0]->direction + pair->walls[1]->direction;
    const auto stopFor = [&](int priority) {
        const KalWallSectionComp* stop = nullptr;
        int rank = 0;
        double nearest = 0.0;
        for (int index = 0; index < barSet->componentCount(); ++index) {
            const KalWallSectionComp* face = barSet->component(index);
            const KalGePolyline2d* polyline = face->polyline();
            if (face->isSingleLine() || polyline == nullptr || polyline->count() < kLeastSegments) {
                return static_cast<const KalWallSectionComp*>(nullptr);
            }
            const int own = face->priorityAt(barEnd.isStart);
            const int faceRank = own == priority ? 3 : own < priority ? 2 : cutHere(*face) ? 0 : 1;
            const double across = (bodyEndPoint(*polyline, barEnd.isStart) - m_location).dotProduct(towards);
            if (stop == nullptr || faceRank > rank || (faceRank == rank && across > nearest)) {
                stop = face;
                rank = faceRank;
                nearest = across;
            }
        }
        // A layer of the priority cut at the joint, as a wall's stronger layer run on through it cuts it, does not
        // run on under the walls either: the layer ends on its far face and fills its ground there.
        if (rank == 3 && stop->twin != nullptr && cutHere(*stop)) {
            return static_cast<const KalWallSectionComp*>(stop->twin);
        }
        return stop;
    };
    const KalWallSectionComp* nearestFace = nullptr;
    double nearest = 0.0;
    for (int index = 0; index < barSet->componentCount(); ++index) {
        const KalWallSectionComp* face = barSet->component(index);
        const KalGePolyline2d* polyline = face->polyline();
        if (face->isSingleLine() || polyline == nullptr || polyline->count() < kLeastSegments) {
            return false;
        }
        const double across = (bodyEndPoint(*polyline, barEnd.isStart) - m_location).dotProduct(towards);
        if (nearestFace == nullptr || across > nearest) {
            nearestFace = face;
            nearest = across;
        }
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // Across the bar towards the walls, and the bar's far face there.
    const ZyGeVector2d barAlong = barEnd.direction.normal();
    ZyGeVector2d barNormal(-barAlong.y, barAlong.x);
    if (barNormal.dotProduct(towards) < 0.0) {
        barNormal = -barNormal;
    }
    double farFace = std::numeric_limits<double>::max();
    double nearFace = -std::numeric_limits<double>::max();
    for (int index = 0; index < barSet->componentCount(); ++index) {
        const double across =
            (bodyEndPoint(*barSet->component(index)->polyline(), barEnd.isStart) - m_location).dotProduct(barNormal);
        farFace = std::min(farFace, across);
        nearFace = std::max(nearFace, across);
    }
    constexpr double kNearlyAlongBar = 0.2;
    const auto nearlyAlongBar = [&](const KalWallConnection& wall) {
        return std::fabs(wall.direction.normal().crossProduct(barAlong)) < kNearlyAlongBar;
    };
    std::vector<PlannedCut> cuts;
    // Whether the face last planned lies across the bar, beyond the face it would end on, as far as its wall's far end
    // or, on a short bar, as far as the bar reaches.
    bool acrossToOwnEnd = false;
    // Whether it lies across the bar so only because the bar ends first: it would reach the bar's faces only ahead of
    // the joint past the bar's end, short of its own.
    bool acrossPastBarsEnd = false;
    // The walls lying across the bar only so, or taken as lying across it only because their far end lies past the
    // bar's end, within its face nearest the walls.
    std::vector<const KalWallConnection*> lyingPastBarsEnd;
    std::vector<const KalWallConnection*> runningBack;
    // The walls whose squaring would leave a face of the other mitred with them to a rule that refuses it.
    std::vector<const KalWallConnection*> keptByMitreWith;
    std::vector<const KalWallConnection*> lyingAcross;
    // Of those, the walls rising steeply from the bar whose far end stays within it, between its faces.
    std::vector<const KalWallConnection*> endingWithinBar;
    // The walls lying nearly along the bar a face of which would end on the bar's face farther behind the joint than
    // twice the wall's width, and the walls, at any angle, a face of which would reach the bar's faces only past its
    // far end.
    std::vector<const KalWallConnection*> endingFarBehind;
    // Whether the face last planned would reach even the bar's face nearest the walls only past the bar's far end,
    // behind the joint.
    bool pastBarsEnd = false;
    // The walls with such a face, which no cut on the bar ends: squared beside a wall lying across the bar, or else
    // left with it to the face-by-face cut.
    std::vector<const KalWallConnection*> pastBarsEndWalls;
    for (const KalWallConnection* wall : pair->walls) {
        const std::size_t wallsCuts = cuts.size();
        // A wall marked since to end square on the bar, whether its layers this rule ran back along the bar or the
        // joint squared it with the other, meets the bar as it does alone: its faces find the bar's in the general
        // pass, which ends them square and runs the bar's on past them. Ended here on the bar's face, the faces of a
        // wall squared with the other would run its layers back along the bar far behind the joint, where alone it
        // stands on its own strip.
        if (endsSquareOnABar(*wall)) {
            continue;
        }
        const KalSectionCompSet* set = wall->section->componentSetAt(bottom);
        if (set == nullptr) {
            return false;
        }
        const ZyGeVector2d along = wall->direction.normal();
        const double length = along.dotProduct(wall->section->pointAt(!wall->isStart) - m_location);
        const double given = pair->layersSide[wall == pair->walls[0] ? 0 : 1];
        const bool centred = given == 0.0;
        const double layersSide = sideOfLayersAt(*wall, given, bottom);
        const double width = wall->section->leftWidth + wall->section->rightWidth;
        const auto [low, high] = crossOffsetRange(*set);
        // Ended square at the joint, the wall would stand within the bar's far face: it is squared only there, as a
        // squared end standing beyond that face would stand outside every wall.
        const ZyGeVector2d own = wall->isStart ? wall->direction : -wall->direction;
        const ZyGeVector2d left = ZyGeVector2d(-own.y, own.x).normal();
        const bool squareWithinBar =
            std::min((left * low).dotProduct(barNormal), (left * high).dotProduct(barNormal)) >= farFace - tolerance;
        for (int index = 0; index < set->componentCount(); ++index) {
            KalWallSectionComp* face = set->component(index);
            const KalGePolyline2d* polyline = face->polyline();
            // Of a centred wall, only the layers wholly on the far side of its baseline from the other wall end on
            // the bar: mitred with the other wall's, their faces would meet only beyond the joint. The layers that
            // look at the other wall, and the one across the baseline, meet that wall's across the wedge and the
            // bar's as the walls alone meet them.
            const auto farSide = [&](const KalWallSectionComp* side) {
                return side != nullptr && (wall->isStart ? side->crossOffset : -side->crossOffset) * layersSide > 0.0;
            };
            if (centred && (!farSide(face) || !farSide(face->twin))) {
                continue;
            }
            const auto pastAnEnd = [&](const ZyGePoint2d& point) {
                if (along.dotProduct(point - m_location) > length + tolerance) {
                    return true;
                }
                return std::any_of(m_connections.begin(), m_connections.end(), [&](const auto& piece) {
                    const ZyGeVector2d pieceAlong = piece->direction.normal();
                    const double onPiece = pieceAlong.dotProduct(point - m_location);
                    return piece->section->isSameWallAs(*barEnd.section) && onPiece > 0.0 &&
                           onPiece > pieceAlong.dotProduct(piece->section->pointAt(!piece->isStart) - m_location);
                });
            };
            // Whether the face, meeting the line of a bar's face nowhere along its wall, still lies beyond that line
            // at its wall's far end.
            const auto beyondAtOwnEnd = [&](const FaceLine& line) {
                const double leaves = line.along.crossProduct(wall->direction) > 0.0 ? 1.0 : -1.0;
                return leaves * line.along.crossProduct(bodyEndPoint(*polyline, !wall->isStart) - line.through) <
                       -tolerance * line.along.length();
            };
            // Plans the face's cut on the bar into planned; false where the rule cannot end it there. runsBack is
            // set where the face, ended on the bar's nearest face, would run its layer back along the bar.
            const auto plan = [&](std::vector<PlannedCut>& planned, bool& runsBack) {
                const KalWallSectionComp* stop = stopFor(face->priorityAt(wall->isStart));
                const std::optional<FaceLine> line = stop != nullptr ? lineOf(*stop, barEnd.isStart) : std::nullopt;
                if (face->isSingleLine() || polyline == nullptr || polyline->count() < kLeastSegments ||
                    !line.has_value()) {
                    return false;
                }
                if (!planCutAt(*face, wall->isStart, *line, planned)) {
                    acrossToOwnEnd = beyondAtOwnEnd(*line);
                    return false;
                }
                // A face that would reach that face only past the bar's far end or its own wall's, as a wall at a
                // shallow angle to a short bar does, ends on the bar's face nearest the walls instead, as a wall
                // ending there alone meets it, and leaves the bar's layers beneath it to the bar.
                if (pastAnEnd(planned.back().runOn.point)) {
                    const double reach = along.dotProduct(planned.back().runOn.point - m_location);
                    const bool pastOwnEnd = reach > length + tolerance;
                    planned.pop_back();
                    const std::optional<FaceLine> near = lineOf(*nearestFace, barEnd.isStart);
                    const bool nearPlanned = near.has_value() && planCutAt(*face, wall->isStart, *near, planned);
                    if (!nearPlanned || pastAnEnd(planned.back().runOn.point)) {
                        // Reaching that face past the bar's end ahead of the joint, and the face nearest the walls
                        // past an end too, or beyond its wall's far end, the layer lies across the bar as far as the
                        // bar reaches, as one lying across it to its own far end does on a longer bar.
                        const bool aheadPastAnEnd =
                            reach > 0.0 &&
                            (nearPlanned ? along.dotProduct(planned.back().runOn.point - m_location) > 0.0
                                         : near.has_value() && beyondAtOwnEnd(*near));
                        acrossToOwnEnd = pastOwnEnd || aheadPastAnEnd;
                        acrossPastBarsEnd = !pastOwnEnd && aheadPastAnEnd;
                        pastBarsEnd = nearPlanned && !pastOwnEnd &&
                                      along.dotProduct(planned.back().runOn.point - m_location) < 0.0;
                        return false;
                    }
                    // Ended there farther behind the joint than its wall is wide, the face runs its layer back
                    // along the bar, as a wall nearly along the bar would alone where it is squared instead.
                    runsBack = runsBack || (squareWithinBar &&
                                            along.dotProduct(planned.back().runOn.point - m_location) < -(high - low));
                }
                // Only a wall lying nearly along the bar (rising from its line by less than one in five), which the
                // joint squares there alone, runs its layers back so: a wall rising further from the bar ends on
                // that face as far behind the joint where it meets the bar alone.
                constexpr double kFarBehind = 2.0;
                if (along.dotProduct(planned.back().runOn.point - m_location) < -kFarBehind * (high - low) &&
                    nearlyAlongBar(*wall)) {
                    endingFarBehind.push_back(wall);
                }
                // A centred wall at a shallow angle to the bar reaches the bar's face on its far side only farther
                // behind the joint than the wall is wide, and ended there it would lie along the bar, outside every
                // wall, where alone it ends near the joint: such walls are left to the faces' own partners.
                return !centred || along.dotProduct(planned.back().runOn.point - m_location) >= -width - tolerance;
            };
            // A face an earlier pass has cut, as a plaster mitred with another wall's, keeps that cut. Mitred with
            // the other wall of the two, it would lose that partner were the other wall squared, and fall to this
            // rule: where the rule would refuse it, the other wall is not squared, as the rule would then hold for
            // neither.
            if (const KalCompSolution* solution = face->getCompSolutionAt(wall->isStart, bottom)) {
                const KalWallConnection* other = wall == pair->walls[0] ? pair->walls[1] : pair->walls[0];
                const KalSectionCompSet* otherSet = other->section->componentSetAt(bottom);
                bool withOther = false;
                for (int at = 0; otherSet != nullptr && at < otherSet->componentCount(); ++at) {
                    withOther =
                        withOther || (solution->partner != nullptr && solution->partner == otherSet->component(at));
                }
                std::vector<PlannedCut> unused;
                bool runsBack = false;
                if (withOther && !plan(unused, runsBack)) {
                    keptByMitreWith.push_back(other);
                }
                continue;
            }
            bool runsBack = false;
            acrossToOwnEnd = false;
            acrossPastBarsEnd = false;
            pastBarsEnd = false;
            if (!plan(cuts, runsBack)) {
                // Such a wall, as a wall at a shallow angle to a short bar, or one rising steeply from it back to back
                // with a wall lying across its piece beyond the joint, ends farther behind the joint than the bar
                // reaches: it counts as ending far behind, its faces left uncut.
                if (pastBarsEnd) {
                    cuts.resize(wallsCuts);
                    std::erase(runningBack, wall);
                    endingFarBehind.push_back(wall);
                    pastBarsEndWalls.push_back(wall);
                    break;
                }
                // A wall whose layer lies across the bar as far as its own far end, beyond the face it would end on,
                // meets the bar as it does alone, and the other wall still ends on the bar's face. Mitred face by face
                // instead, two walls lying along one another (by less than one in ten) meet far from the joint, beyond
                // the bar or under the other wall, and a wall nearly along the bar, squared there alone, runs its
                // layers back along the bar with the other's, however far apart the two lie.
                // The wall meets the bar so, whichever of the two is the longer and also on a bar whose layers all lie
                // on the far side of its baseline from the walls (a stud on its board), only where all three hold:
                // - its far end stands clear of the bar, beyond the bar's face nearest the walls, as a wall leaving it
                //   does, or reaches the bar's end or passes it, as a short wall at a shallow angle to a shorter bar
                //   does, or, of a wall rising steeply from the bar, stays within the bar, between its faces;
                // - the two walls lie along one another, or the wall lies nearly along the bar (rising from its line
                //   by less than one in five);
                // - the joint has not found that it cannot square such a wall as it squares it alone
                //   (squareEndsOnBarsAlongThem).
                // Elsewhere the joint leaves both walls to the face-by-face cut. Refused where these hold, the two
                // would be mitred with each other nearly in line, and the other wall's outer layer would run on back
                // along the bar's face round a wedge left open.
                constexpr double kAlongOneAnother = 0.1;
                const auto farEndClearOfFace = [&](const KalWallConnection& end) {
                    return (end.section->pointAt(!end.isStart) - m_location).dotProduct(barNormal) >
                           nearFace + tolerance;
                };
                // The wall's far end reaches the bar's end where its baseline or the far end of any of its faces does:
                // a wall leaving the bar askew ends square across its own way, so the corner of its end on one side
                // comes out past the bar's end before its baseline gets there.
                std::vector<ZyGePoint2d> farPoints{wall->section->pointAt(!wall->isStart)};
                for (int at = 0; at < set->componentCount(); ++at) {
                    const KalGePolyline2d* body = set->component(at)->polyline();
                    if (body != nullptr && body->count() >= kLeastSegments) {
                        farPoints.push_back(bodyEndPoint(*body, !wall->isStart));
                    }
                }
                // A piece of the bar left out of the cleanup at this height (isBadSection), as the short piece from
                // the joint to the bar's end that the walls cover whole under a wall ending a little short of that
                // end, holds no wall's end there: the bar ends at the joint, and a wall lying across that piece
                // reaches past its end.
                const bool farEndReachesBarsEnd =
                    std::any_of(m_connections.begin(), m_connections.end(), [&](const auto& piece) {
                        if (!piece->section->isSameWallAs(*barEnd.section)) {
                            return false;
                        }
                        const ZyGeVector2d pieceAlong = piece->direction.normal();
                        const double pieceReach =
                            piece->section->isBadSection(bottom)
                                ? 0.0
                                : pieceAlong.dotProduct(piece->section->pointAt(!piece->isStart) - m_location);
                        return std::any_of(farPoints.begin(), farPoints.end(), [&](const ZyGePoint2d& point) {
                            return pieceAlong.dotProduct(point - m_location) > pieceReach - tolerance;
                        });
                    });
                // A short wall rising steeply from the bar whose far end stays within it, between its faces, lies
                // across it so too, whichever side of its baseline its layers lie: the bar covers that end, as on the
                // bar alone, where the joint squares the wall. Not where a face of it would meet the bar's face
                // nearest the walls farther behind the joint than the wall is wide: alone, such a wall runs that
                // layer back along the bar's face.
                const double farEndAcross = (wall->section->pointAt(!wall->isStart) - m_location).dotProduct(barNormal);
                const double rise = along.dotProduct(barNormal);
                const auto meetsNearFaceAt = [&](double offset) {
                    return (nearFace - (left * offset).dotProduct(barNormal)) / rise;
                };
                const bool endsWithinBar =
                    !farEndClearOfFace(*wall) && !farEndReachesBarsEnd && !nearlyAlongBar(*wall) &&
                    farEndAcross >= farFace - tolerance && rise > 0.0 &&
                    std::min(meetsNearFaceAt(low), meetsNearFaceAt(high)) >= -(high - low) - tolerance;
                const bool farEndClear = farEndClearOfFace(*wall) || farEndReachesBarsEnd || endsWithinBar;
                const bool alongOneAnother =
                    std::fabs(pair->walls[0]->direction.normal().crossProduct(pair->walls[1]->direction.normal())) <
                    kAlongOneAnother;
                const bool refused = std::any_of(m_pairsOfEnds.begin(), m_pairsOfEnds.end(), [&](const auto& ends) {
                    return ends.lyingAcrossRefused &&
                           ((ends.one == wall && ends.two == &barEnd) || (ends.one == &barEnd && ends.two == wall));
                });
                if (!acrossToOwnEnd || !farEndClear || !(alongOneAnother || nearlyAlongBar(*wall)) || refused) {
                    return false;
                }
                cuts.resize(wallsCuts);
                std::erase(runningBack, wall);
                lyingAcross.push_back(wall);
                if (endsWithinBar) {
                    endingWithinBar.push_back(wall);
                }
                if (acrossPastBarsEnd || !farEndClearOfFace(*wall)) {
                    lyingPastBarsEnd.push_back(wall);
                }
                break;
            }
            // The wall's end is noted as mitred far from the bar, so that the joint may square it and clean again.
            if (runsBack) {
                runningBack.push_back(wall);
            }
        }
    }
    // Beside a wall lying across the bar, the other wall ends on the bar's face far behind the joint where it lies
    // nearly along the bar and ends there more than twice its width behind, or would reach the bar's faces only past
    // the bar's far end; or it runs its layers back along the bar, ended on the bar's face nearest the walls more than
    // its width behind the joint (runningBack, which holds no wall lying across). Cut face by face, the two would be
    // mitred with each other far behind the joint, beyond the bar, round a hole: they are squared at the joint
    // instead (squareEndsOnBarsAlongThem), the wall lying across as it is on the bar alone and the other square across
    // its strip, even where alone it would run its layers back along the bar, its outer corner then standing clear of
    // the bar's face; or where that cannot be done, they are left to the face-by-face cut. So however the wall lying
    // across the bar lies: nearly along it, to a short bar's end, or rising steeply to a far end clear of the bar's
    // face short of that end.
    const bool otherFarBehind =
        std::any_of(endingFarBehind.begin(), endingFarBehind.end(), [&](const KalWallConnection* wall) {
            return std::find(lyingAcross.begin(), lyingAcross.end(), wall) == lyingAcross.end();
        });
    const bool squareBoth = lyingAcross.size() == 1 && (otherFarBehind || !runningBack.empty());
    // Beside a wall lying across a short bar only as far as the bar's end, the other wall ends on the bar's face only
    // near the joint: ended there farther behind it than it is wide, it would run its layers back along the bar, or
    // leave the bar's outer layer open between its end and the bar's face, where alone it ends square at the joint;
    // the two are left to the face-by-face cut. Where both rise from the bar more steeply than one in five, the other
    // ends on the bar's face so alone too, its outer layer running back along the bar, and the bar's outer layer meets
    // it there: it keeps that cut.
    const bool lyingSteeply = std::none_of(lyingPastBarsEnd.begin(), lyingPastBarsEnd.end(),
                                           [&](const KalWallConnection* wall) { return nearlyAlongBar(*wall); });
    if (!squareBoth && !lyingPastBarsEnd.empty()) {
        for (const PlannedCut& cut : cuts) {
            for (const KalWallConnection* wall : pair->walls) {
                const double behind = -wall->direction.normal().dotProduct(cut.runOn.point - m_location);
                if (cut.face->section() == wall->section && (nearlyAlongBar(*wall) || !lyingSteeply) &&
                    behind > wall->section->leftWidth + wall->section->rightWidth) {
                    return false;
                }
            }
        }
    }
    // On the side of a one-sided bar's layers, a wall whose layers never come clear of the bar's face nearest the
    // walls stands on its own strip alone, past the bar's far face near the joint too. A face of such a wall lying
    // past that far face at the joint, finding no layer of its priority in the bar, would end on the bar's face only
    // ahead of the joint, where the wall comes out from under the bar, and leave its layer's ground past the far face
    // to nobody: there the two walls meet the bar otherwise.
    if (pair->endingSide > 0) {
        for (const PlannedCut& cut : cuts) {
            for (const KalWallConnection* wall : pair->walls) {
                const KalSectionCompSet* set = wall->section->componentSetAt(bottom);
                if (cut.face->section() != wall->section || set == nullptr) {
                    continue;
                }
                const ZyGeVector2d drawn = wall->isStart ? wall->direction : -wall->direction;
                const ZyGeVector2d left = ZyGeVector2d(-drawn.y, drawn.x).normal();
                const auto [low, high] = crossOffsetRange(*set);
                const double deepest =
                    std::min((left * low).dotProduct(barNormal), (left * high).dotProduct(barNormal));
                const bool neverClear =
                    (wall->section->pointAt(!wall->isStart) - m_location).dotProduct(barNormal) + deepest <
                    nearFace - tolerance;
                const int priority = cut.face->priorityAt(wall->isStart);
                const KalWallSectionComp* stop = stopFor(priority);
                if (neverClear && stop != nullptr && stop->priorityAt(barEnd.isStart) != priority &&
                    (left * cut.face->crossOffset).dotProduct(barNormal) < farFace - tolerance &&
                    wall->direction.normal().dotProduct(cut.runOn.point - m_location) > tolerance) {
                    return false;
                }
            }
        }
    }
    // Where both walls lie across the bar, one of them ending within it, both are squared at the joint, each as on
    // the bar alone: the one ending within the bar, which the bar covers there, and the other beside it. Cut face by
    // face, the two were mitred with each other nearly in line, their layers running metres back through the joint
    // round a hole.
    if (lyingAcross.size() == std::size(pair->walls) && endingWithinBar.size() == 1) {
        const KalWallConnection* within = endingWithinBar.front();
        const KalWallConnection* beside = within == lyingAcross.front() ? lyingAcross.back() : lyingAcross.front();
        if (PairOfEnds* ends = pairOfEnds(*within, barEnd)) {
            ends->backToBack = true;
            ends->lyingAcross = true;
            ends->lyingWithinBar = true;
        }
        if (PairOfEnds* ends = pairOfEnds(*beside, barEnd)) {
            ends->besideLyingAcross = true;
        }
        return true;
    }
    if (lyingAcross.size() == std::size(pair->walls) || (!squareBoth && !pastBarsEndWalls.empty())) {
        return false;
    }
    // A wall lying across the bar is noted so, to be squared as alone (squareEndsOnBarsAlongThem).
    for (const KalWallConnection* wall : lyingAcross) {
        if (PairOfEnds* ends = pairOfEnds(*wall, barEnd)) {
            ends->backToBack = true;
            ends->lyingAcross = true;
        }
    }
    if (squareBoth) {
        const KalWallConnection* other = lyingAcross.front() == pair->walls[0] ? pair->walls[1] : pair->walls[0];
        if (PairOfEnds* ends = pairOfEnds(*other, barEnd)) {
            ends->besideLyingAcross = true;
        }
        return true;
    }
    if (lyingAcross.size() == 1) {
        if (PairOfEnds* ends = pairOfEnds(*lyingAcross.front(), barEnd)) {
            ends->squareLyingAcross = true;
        }
    }
    // Only where the rule holds for both walls, or for one beside a wall lying across the bar: refused, the walls are
    // cut face by face and meet the bar otherwise.
    // Nor where a face of the other wall, mitred with this one, would be refused, unless the other is squared too.
    for (const KalWallConnection* wall : runningBack) {
        const KalWallConnection* other = wall == pair->walls[0] ? pair->walls[1] : pair->walls[0];
        if (std::find(keptByMitreWith.begin(), keptByMitreWith.end(), wall) != keptByMitreWith.end() &&
            std::find(runningBack.begin(), runningBack.end(), other) == runningBack.end()) {
            continue;
        }
        if (PairOfEnds* ends = pairOfEnds(*wall, barEnd)) {
            ends->mitredFar = true;
            ends->backToBack = true;
        }
    }
    makeCuts(cuts, bottom, top, compJoint);
    return true;
}

void KalWallJoint::noteStayingWallRunningBack(double bottom)
{
    // The wall that stays finds no partner in the bar beside the other's end: its faces run on to the bar's layers,
    // and where one ends so farther behind the joint than the wall is wide, the wall lies along the bar there.
    const std::optional<LyingAcross> across = wallLyingAcrossAnother(bottom);
    const std::optional<TwoEndingOnBar> pair = twoWallsEndingOnBar(bottom);
    if (!across.has_value() || across->alsoEnding != nullptr || !pair.has_value()) {
        return;
    }
    const KalWallConnection& staying = *(pair->walls[0] == across->givingWay ? pair->walls[1] : pair->walls[0]);
    const KalWallConnection* along = nullptr;
    for (const auto& connection : m_connections) {
        if (connection->section->isSameWallAs(*pair->barEnd->section) &&
            connection->direction.dotProduct(staying.direction) > 0.0) {
            along = connection.get();
        }
    }
    const KalSectionCompSet* set = staying.section->componentSetAt(bottom);
    if (along == nullptr || set == nullptr || set->componentCount() == 0) {
        return;
    }
    constexpr double kNearlyAlong = 0.2;
    // A wall with a face mitred with the bar's near the joint meets the bar as a wall alone does that fills the wedge
    // between its outer face and the bar's behind its end: that run back is its own. So does a wall rising from the
    // bar more steeply than one in five.
    const bool mitredNear = std::any_of(m_pairsOfEnds.begin(), m_pairsOfEnds.end(), [&](const PairOfEnds& ends) {
        const KalWallConnection* other = ends.one == &staying ? ends.two : ends.two == &staying ? ends.one : nullptr;
        return ends.mitred && other != nullptr && other->section != nullptr &&
               other->section->isSameWallAs(*pair->barEnd->section);
    });
    const bool steep = std::fabs(staying.direction.crossProduct(along->direction)) >= kNearlyAlong;
    // Not where the giving wall lies nearly along this one and a face of this one met the giving wall's only beyond
    // an end: that layer ends at the joint, and the wedge behind it is left to nobody.
    const bool leftOpenByGivingWall =
        std::fabs(staying.direction.crossProduct(across->givingWay->direction)) < kNearlyAlong &&
        std::any_of(m_pairsOfEnds.begin(), m_pairsOfEnds.end(), [&](const PairOfEnds& ends) {
            return ends.metBeyondEnds && ((ends.one == &staying && ends.two == across->givingWay) ||
                                          (ends.two == &staying && ends.one == across->givingWay));
        });
    // A steep wall so left open is squared only on the side of the bar away from its layers: on a bar with layers on
    // the walls' side, the giving wall crosses them, and beside the squared wall it would lose its layers beyond them.
    const bool squaredWhereLeftOpen = !steep || pair->endingSide < 0;
    if ((mitredNear || steep) && !(leftOpenByGivingWall && squaredWhereLeftOpen)) {
        return;
    }
    const auto [low, high] = crossOffsetRange(*set);
    const ZyGeVector2d out = staying.direction.normal();
    for (int index = 0; index < set->componentCount(); ++index) {
        const KalWallSectionComp& face = *set->component(index);
        const KalCompSolution* solution = face.getCompSolutionAt(staying.isStart, bottom);
        if (solution == nullptr) {
            continue;
        }
        const ZyGePoint2d cut = face.getPointAtSolution(*solution, staying.isStart);
        if (out.dotProduct(cut - m_location) < -(high - low) - ZyGeContext::gTol.equalPoint()) {
            if (PairOfEnds* ends = pairOfEnds(staying, *along)) {
                ends->mitredFar = true;
            }
            return;
        }
    }
}

bool KalWallJoint::noLayerOnBarsSide(const KalSectionCompSet& faces, double towardsBar)
{
    // The offsets of the faces on the line or on the bar's side of it, each once, as two layers that meet share one:
    // a second offset there bounds a layer lying wholly on that side.
    const double tolerance = ZyGeContext::gTol.equalPoint();
    std::vector<double> overBar;
    for (int index = 0; index < faces.componentCount(); ++index) {
        const double across = faces.component(index)->crossOffset * towardsBar;
        if (across >= -tolerance && std::none_of(overBar.begin(), overBar.end(), [&](double found) {
                return std::fabs(found - across) <= tolerance;
            })) {
            overBar.push_back(across);
        }
    }
    return overBar.size() < 2;
}

void KalWallJoint::noteLoneWallSteppedAlongBar(double bottom)
{
    int endingSide = 0;
    int ending = 0;
    const KalWallSection* bar = straightBar(bottom, endingSide, ending);
    if (bar == nullptr || ending != 1) {
        return;
    }
    // The one wall ending here, the bar running through.
    const KalWallConnection* wall = nullptr;
    for (const auto& connection : m_connections) {
        if (!connection->section->isSameWallAs(*bar)) {
            wall = connection.get();
        }
    }
    if (wall == nullptr) {
        return;
    }
    const ZyGeCurve2d* base = wall->section->baseCurve();
    const KalSectionCompSet* set = wall->section->componentSetAt(bottom);
    if (base == nullptr || !base->isKindOf(ZyGe::kLineSeg2d) || set == nullptr || set->componentCount() == 0) {
        return;
    }
    // The piece of the bar the wall lies along.
    const KalWallConnection* along = nullptr;
    for (const auto& connection : m_connections) {
        if (connection->section->isSameWallAs(*bar) && connection->direction.dotProduct(wall->direction) > 0.0) {
            along = connection.get();
        }
    }
    const double rise = along != nullptr ? along->direction.crossProduct(wall->direction) : 0.0;
    if (along == nullptr || rise == 0.0) {
        return;
    }
    // A short piece left out of the plan at this height, as lying within the walls it meets, is no bar for the wall
    // to lie along: cut face by face, the bar's other piece runs its faces on to the wall's over the wedge by the
    // joint that the wall leaves of the piece, and squared the wall would leave that wedge to nobody. But where the
    // wall and that other piece both have layers on either side of their lines, the wall's layers beyond its line
    // run back through the bar from the joint within it and close a hole against the bar's far faces: such a wall is
    // still squared.
    if (along->section->componentSetAt(bottom) == nullptr) {
        const KalSectionCompSet* otherSet = nullptr;
        for (const auto& connection : m_connections) {
            if (connection.get() != along && connection->section->isSameWallAs(*bar)) {
                otherSet = connection->section->componentSetAt(bottom);
            }
        }
        const auto straddlesLine = [](const KalSectionCompSet& layers) {
            const auto [lowest, highest] = crossOffsetRange(layers);
            return lowest < -ZyGeContext::gTol.equalPoint() && highest > ZyGeContext::gTol.equalPoint();
        };
        if (otherSet == nullptr || otherSet->componentCount() == 0 || !straddlesLine(*set) ||
            !straddlesLine(*otherSet)) {
            return;
        }
    }
    const auto [low, high] = crossOffsetRange(*set);
    const double width = high - low;
    // Across the bar, away from it on the wall's side, and the left of the wall's own direction.
    const ZyGeVector2d away = ZyGeVector2d(-along->direction.y, along->direction.x) * (rise > 0.0 ? 1.0 : -1.0);
    const ZyGeVector2d own = wall->isStart ? wall->direction : -wall->direction;
    const ZyGeVector2d left(-own.y, own.x);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    constexpr double kNearlyAlong = 0.2;
    const bool nearlyAlong = std::fabs(rise) < kNearlyAlong;
    // Rising more steeply, only a wall whose far end is free, with its layers on the side of its line away from the
    // bar but for the nearest, which may reach across the line: one with a layer wholly towards the bar, or centred on
    // its line, lies over the bar's layers, whose stronger layers cut it, and one ending on other walls at both ends
    // may give way to them.
    const KalWallJoint* farJoint = wall->section->joint(!wall->isStart);
    if (!nearlyAlong && farJoint != nullptr && farJoint != this && farJoint->connectionCount() > 1) {
        return;
    }
    if (!nearlyAlong && !noLayerOnBarsSide(*set, -away.dotProduct(left))) {
        return;
    }
    // How deep across the bar, out from the joint towards the wall, a face may end and still run back along the bar's
    // near face: through the bar's outer layer on the wall's side, to the face beneath it.
    const KalSectionCompSet* barSet = along->section->componentSetAt(bottom);
    const ZyGeVector2d barOwn = along->isStart ? along->direction : -along->direction;
    std::vector<double> barFaces;
    for (int index = 0; barSet != nullptr && index < barSet->componentCount(); ++index) {
        barFaces.push_back(away.dotProduct(ZyGeVector2d(-barOwn.y, barOwn.x) * barSet->component(index)->crossOffset));
    }
    std::sort(barFaces.begin(), barFaces.end(), std::greater<>());
    double deepestAlongNearFace = barFaces.empty() ? -std::numeric_limits<double>::max() : barFaces.front();
    const auto beneath = std::find_if(barFaces.begin(), barFaces.end(),
                                      [&](double face) { return face < barFaces.front() - tolerance; });
    if (beneath != barFaces.end()) {
        deepestAlongNearFace = *beneath;
    }
    struct FaceEnd {
        // How far the face lies out from the bar across the wall, and how far back along the wall, behind the joint,
        // it ends.
        double out;
        double behind;
        // Whether the face ends along the bar's near face, or short of it, rather than deeper within the bar.
        bool alongNearFace;
    };
    std::vector<FaceEnd> ends;
    for (int index = 0; index < set->componentCount(); ++index) {
        const KalWallSectionComp& face = *set->component(index);
        const KalCompSolution* solution = face.getCompSolutionAt(wall->isStart, bottom);
        if (solution == nullptr || face.isSingleLine()) {
            continue;
        }
        const ZyGePoint2d cut = face.getPointAtSolution(*solution, wall->isStart);
        ends.push_back({away.dotProduct(left * face.crossOffset), -(cut - m_location).dotProduct(wall->direction),
                        away.dotProduct(cut - m_location) >= deepestAlongNearFace - tolerance});
    }
    // Mitred with the bar's face, the farther a face lies from the bar the farther back along it the face ends, but
    // for faces cut against the bar's layers deeper within it, as a layer joins a layer of its own kind there. A face
    // farther out ending nearer the joint than one nearer the bar, by more than the wall is wide, is a step; rising
    // more steeply, only where the outer face ends within the wall's width of the joint, either way, as where it found
    // no partner, and the inner one runs back along the bar's near face.
    const bool stepped = std::any_of(ends.begin(), ends.end(), [&](const FaceEnd& outer) {
        return std::any_of(ends.begin(), ends.end(), [&](const FaceEnd& inner) {
            const bool steppedHere = nearlyAlong || (std::fabs(outer.behind) < width && inner.alongNearFace);
            return steppedHere && outer.out > inner.out + tolerance && outer.behind < inner.behind - width;
        });
    });
    if (stepped) {
        if (PairOfEnds* pair = pairOfEnds(*wall, *along)) {
            pair->mitredFar = true;
        }
    }
}

void KalWallJoint::runOnUnpairedFaces(const std::vector<UnpairedFace>& unpaired, double bottom,
                                      KalWallCompJoint& compJoint) const
{
    // Every outline is taken before any face moves, so that the result does not depend on the faces' order;
    // only the faces that close an open outer corner move first, as the other wall's layers end against them.
    const std::vector<const KalWallSectionComp*> closing = closeOuterCorner(unpaired, bottom);
    // Of two walls lying across one another, the one that does not give way meets the bar as a wall ending on it
    // alone does: its faces run on past the other's square end to the bar's layers, and stopped on that end they
    // would leave the ground between it and the bar to nobody.
    const std::optional<LyingAcross> across = wallLyingAcrossAnother(bottom);
    const auto passesSquaredEnd = [&](const StoppingFace& candidate, const UnpairedFace& entry) {
        return across.has_value() && across->alsoEnding == nullptr &&
               candidate.section->isSameWallAs(*across->givingWay->section) &&
               !entry.section->isSameWallAs(*across->givingWay->section);
    };
    // Of two walls ending on the bar apart from each other, each ends on it as it does alone: no face of one stops,
    // closes or turns a face of the other, where what each draws beyond the bar's far face is taken away.
    const auto endsApartFrom = [&](const UnpairedFace& entry, const KalWallSection& other) {
        const KalWallConnection* own = entry.section->connection(entry.atStart);
        return own != nullptr && own->joint == this &&
               std::any_of(m_connections.begin(), m_connections.end(), [&](const auto& connection) {
                   return connection->section == &other && endOnBarApart(*own, *connection) &&
                          tipsWithinBarRun(*own, *connection, bottom);
               });
    };
    const auto closesCorner = [&](const KalWallSectionComp* face) {
        return face != nullptr && (std::find(closing.begin(), closing.end(), face) != closing.end() ||
                                   std::find(closing.begin(), closing.end(), face->twin) != closing.end());
    };
    std::vector<StoppingFace> candidates;
    // Only faces of other walls that outrank some unpaired face can stop one, and those that close the outer
    // corner; a free end has none.
    int weakest = std::numeric_limits<int>::min();
    for (const UnpairedFace& entry : unpaired) {
        weakest = std::max(weakest, entry.face->priorityAt(entry.atStart));
    }
    constexpr std::size_t kAlone = 1;
    constexpr std::size_t kTwoWalls = 2;
    if (m_connections.size() > kAlone) {
        for (const auto& connection : m_connections) {
            const KalWallSection* section = connection->section;
            const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(bottom) : nullptr;
            const ZyGeDoubleArray& extent = connection->elevationVariations();
            const double probe = bottom + KalTol::sLoose;
            if (set == nullptr || extent.isEmpty() || extent.first() > probe || probe > extent.last()) {
                continue;
            }
            for (int index = 0; index < set->componentCount(); ++index) {
                const KalWallSectionComp& face = *set->component(index);
                const int priority = face.priorityAt(connection->isStart);
                // A wall ending square on a bar lies on it: the faces left without a partner run on to the bar's
                // layers beneath it, not to its own.
                if ((priority >= weakest && !closesCorner(&face)) || endsSquareOnABar(*connection)) {
                    continue;
                }
                std::unique_ptr<KalGePolyline2d> outline = face.clippedPolylineAt(connection->isStart, bottom);
                if (outline == nullptr || outline->isEmpty()) {
                    continue;
                }
                const bool atStart = connection->isStart;
                const ZyGePoint2d end = atStart ? outline->startPoint() : outline->endPoint();
                std::optional<ZyGePoint2d> twinEnd;
                if (face.twin != nullptr) {
                    const std::unique_ptr<KalGePolyline2d> twin = face.twin->clippedPolylineAt(atStart, bottom);
                    if (twin != nullptr && !twin->isEmpty()) {
                        twinEnd = atStart ? twin->startPoint() : twin->endPoint();
                    }
                }
                candidates.push_back({section, priority, std::move(outline), end, twinEnd, &face,
                                      section->continuationAt(this) != nullptr});
            }
        }
    }
    // Where every face of the walls here ends, as cleaned up so far.
    std::vector<ZyGePoint2d> faceEnds;
    if (m_connections.size() > kAlone) {
        for (const auto& connection : m_connections) {
            const KalWallSection* section = connection->section;
            const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(bottom) : nullptr;
            if (set == nullptr) {
                continue;
            }
            for (int index = 0; index < set->componentCount(); ++index) {
                const std::unique_ptr<KalGePolyline2d> outline =
                    set->component(index)->clippedPolylineAt(connection->isStart, bottom);
                if (outline != nullptr && !outline->isEmpty()) {
                    faceEnds.push_back(connection->isStart ? outline->startPoint() : outline->endPoint());
                }
            }
        }
    }
    std::vector<Outcome> outcomes;
    outcomes.reserve(unpaired.size());
    for (const UnpairedFace& entry : unpaired) {
        const int priority = entry.face->priorityAt(entry.atStart);
        if (std::find(closing.begin(), closing.end(), entry.face) != closing.end()) {
            outcomes.emplace_back();
            continue;
        }
        std::vector<const StoppingFace*> stopping;
        // A face pushed to the lowest priority gives way at this joint and stays where it is.
        if (priority < KalWallSectionComp::kLowestPriority) {
            for (const StoppingFace& candidate : candidates) {
                if (passesSquaredEnd(candidate, entry) || endsApartFrom(entry, *candidate.section)) {
                    continue;
                }
                if (outranks(candidate, *entry.section, priority)) {
                    stopping.push_back(&candidate);
                }
            }
        }
        outcomes.push_back(findRunOn(*entry.face, entry.atStart, stopping));
        // A face that reaches no stronger face ends against the layers of the other wall that close the outer
        // corner, as that wall's weaker layers do, and leaves none of the corner between.
        if (!outcomes.back().reaches() && !closing.empty() && priority < KalWallSectionComp::kLowestPriority) {
            std::vector<const StoppingFace*> closers;
            for (const StoppingFace& candidate : candidates) {
                if (closesCorner(candidate.face) && candidate.section != entry.section &&
                    !candidate.section->isSameWallAs(*entry.section) &&
                    !candidate.section->isMergedWith(*entry.section) && !endsApartFrom(entry, *candidate.section)) {
                    closers.push_back(&candidate);
                }
            }
            outcomes.back() = findRunOn(*entry.face, entry.atStart, closers);
        }
    }
    // A face that reaches no stronger face, whose twin meets or runs on to a stronger face that itself runs on beyond
    // its body's end, runs on to that run-on, the stretch from the stronger face's body end to where it now ends: a
    // stud's board capped square at a cavity wall rising askew from it, its face on the joint meeting the wall's brick
    // there (or, the two drawn a little apart, reaching it a fraction of a millimetre on), would otherwise stop short
    // of the brick run on down to the stud, leaving the wedge between its cap and the brick to nobody.
    const std::vector<Outcome> asFound = outcomes;
    std::vector<StoppingFace> runOnStretches;
    runOnStretches.reserve(unpaired.size());
    const double pointTolerance = ZyGeContext::gTol.equalPoint();
    for (std::size_t index = 0; index < unpaired.size(); ++index) {
        const UnpairedFace& entry = unpaired[index];
        if (asFound[index].reaches() || entry.face->twin == nullptr || closesCorner(entry.face) ||
            entry.face->priorityAt(entry.atStart) >= KalWallSectionComp::kLowestPriority) {
            continue;
        }
        const auto twinAt = std::find_if(unpaired.begin(), unpaired.end(), [&](const UnpairedFace& other) {
            return other.face == entry.face->twin && other.atStart == entry.atStart;
        });
        const std::size_t twinIndex = static_cast<std::size_t>(twinAt - unpaired.begin());
        if (twinAt == unpaired.end() || asFound[twinIndex].reachedFace() == nullptr) {
            continue;
        }
        const StoppingFace& reached = *asFound[twinIndex].reachedFace();
        const auto reachedAt = std::find_if(unpaired.begin(), unpaired.end(), [&](const UnpairedFace& other) {
            return other.face == reached.face && other.section == reached.section;
        });
        const std::size_t reachedIndex = static_cast<std::size_t>(reachedAt - unpaired.begin());
        const KalGePolyline2d* reachedPolyline = reached.face->polyline();
        constexpr int kLeastSegments = 3;
        if (reachedAt == unpaired.end() || !asFound[reachedIndex].runOn.has_value() || reachedPolyline == nullptr ||
            reachedPolyline->count() < kLeastSegments) {
            continue;
        }
        const ZyGePoint2d from = bodyEndPoint(*reachedPolyline, reachedAt->atStart);
        const ZyGePoint2d to = asFound[reachedIndex].runOn->point;
        if (from.distanceTo(to) <= pointTolerance) {
            continue;
        }
        auto stretch = std::make_unique<KalGePolyline2d>();
        ZyGePoint2dArray ends;
        ends.append(from);
        ends.append(to);
        if (stretch->addSegmentsFrom(ends) != Hosk::eOk) {
            continue;
        }
        runOnStretches.push_back({reached.section, reached.priority, std::move(stretch), reached.end, reached.twinEnd,
                                  reached.face, reached.wallRunsOn});
        Outcome found = findRunOn(*entry.face, entry.atStart, {&runOnStretches.back()});
        if (found.runOn.has_value()) {
            found.runOn->stoppedBy = &reached;
            outcomes[index] = std::move(found);
        }
    }
    // A component whose faces reach no stronger face closes the wedge that another wall leaves open as it turns
    // across the component's end, against any weaker face of that wall. A wall ending square on a bar is no such
    // wall: it lies on the bar and closes its own end with its caps, and a component turning across it closes the
    // wedge against the bar's layers beneath, as it would beside the bar alone.
    std::vector<std::optional<Across>> acrossOther(unpaired.size());
    std::vector<StoppingFace> otherFaces;
    if (m_connections.size() > kAlone) {
        for (const auto& connection : m_connections) {
            const KalSectionCompSet* set =
                connection->section != nullptr ? connection->section->componentSetAt(bottom) : nullptr;
            if (set == nullptr || endsSquareOnABar(*connection)) {
                continue;
            }
            const bool runsOn = std::any_of(m_connections.begin(), m_connections.end(), [&](const auto& other) {
                return other != connection && other->section != nullptr &&
                       other->section->isSameWallAs(*connection->section);
            });
            for (int index = 0; index < set->componentCount(); ++index) {
                const KalWallSectionComp& face = *set->component(index);
                const bool atStart = connection->isStart;
                std::unique_ptr<KalGePolyline2d> outline = face.clippedPolylineAt(atStart, bottom);
                constexpr int kLeastSegments = 3;
                if (outline == nullptr || outline->isEmpty() || face.polyline()->count() < kLeastSegments) {
                    continue;
                }
                const ZyGePoint2d end = atStart ? outline->startPoint() : outline->endPoint();
                // A face that ends at its body's end goes on along its extendor; where it was cut short, what
                // lies beyond the cut is another layer's, and where its wall runs on, its next piece's.
                if (!runsOn && end.isEqualTo(bodyEndPoint(*face.polyline(), atStart))) {
                    std::unique_ptr<KalGeSegment2d> extendor =
                        (atStart ? face.polyline()->firstSegment() : face.polyline()->lastSegment())->cloneSegment();
                    static_cast<void>(outline->addSegment(extendor, !atStart));
                }
                otherFaces.push_back({connection->section, face.priorityAt(connection->isStart), std::move(outline),
                                      end, std::nullopt, &face});
            }
        }
    }
    for (std::size_t index = 0; index < unpaired.size() && !otherFaces.empty(); ++index) {
        const UnpairedFace& entry = unpaired[index];
        const KalWallSectionComp* twin = entry.face->twin;
        if (twin == nullptr || outcomes[index].reaches() ||
            std::find(closing.begin(), closing.end(), entry.face) != closing.end()) {
            continue;
        }
        const auto twinEntry = std::find_if(unpaired.begin(), unpaired.end(), [&](const UnpairedFace& other) {
            return other.face == twin && other.atStart == entry.atStart;
        });
        if (twinEntry == unpaired.end() || outcomes[static_cast<std::size_t>(twinEntry - unpaired.begin())].reaches()) {
            continue;
        }
        const int priority = entry.face->priorityAt(entry.atStart);
        std::vector<const StoppingFace*> weaker;
        for (const StoppingFace& other : otherFaces) {
            if (other.priority > priority && !other.section->isSameWallAs(*entry.section) &&
                !other.section->isMergedWith(*entry.section) && !endsApartFrom(entry, *other.section)) {
                weaker.push_back(&other);
            }
        }
        acrossOther[index] = acrossOtherWall(*entry.face, *twin, entry.atStart, weaker);
    }
    // A component runs on where both of its faces reach a stronger face. Where only one does, a straight
    // closing edge would end it askew, beyond the other wall's end: it steps back to the twin instead, or
    // does not run on.
    std::vector<bool> runsOn(unpaired.size(), false);
    std::vector<std::vector<ZyGePoint2d>> corners(unpaired.size());
    std::vector<std::optional<KalWallSectionComp::Position>> roundCuts(unpaired.size());
    std::vector<std::optional<AheadRound>> aheadRounds(unpaired.size());
    for (std::size_t index = 0; index < unpaired.size(); ++index) {
        const UnpairedFace& entry = unpaired[index];
        const Outcome* twinOutcome = nullptr;
        std::optional<std::size_t> twinIndex;
        for (std::size_t other = 0; other < unpaired.size(); ++other) {
            if (unpaired[other].face == entry.face->twin && unpaired[other].atStart == entry.atStart) {
                twinOutcome = &outcomes[other];
                twinIndex = other;
            }
        }
        const int priority = entry.face->priorityAt(entry.atStart);
        if (!outcomes[index].reaches() && twinOutcome != nullptr && !twinOutcome->reaches() && twinIndex &&
            !acrossOther[index].has_value() && !acrossOther[*twinIndex].has_value() &&
            priority < KalWallSectionComp::kLowestPriority && !closesCorner(entry.face)) {
            std::vector<const StoppingFace*> stronger;
            for (const StoppingFace& candidate : candidates) {
                if (outranks(candidate, *entry.section, priority) && !endsApartFrom(entry, *candidate.section)) {
                    stronger.push_back(&candidate);
                }
            }
            aheadRounds[index] = roundEndAhead(*entry.face, *entry.face->twin, entry.atStart, stronger, faceEnds);
        }
        const StoppingFace* reached = outcomes[index].reachedFace();
        const StoppingFace* twinReached = twinOutcome != nullptr ? twinOutcome->reachedFace() : nullptr;
        if (reached != nullptr && twinReached != nullptr && entry.face->twin != nullptr) {
            corners[index] = cornerAheadOf(*entry.face, *entry.face->twin, entry.atStart, *reached, *twinReached,
                                           cutOf(*entry.face, entry.atStart, outcomes[index]),
                                           cutOf(*entry.face->twin, entry.atStart, *twinOutcome));
        }
        if (outcomes[index].meets && corners[index].empty() && twinOutcome != nullptr && !twinOutcome->reaches() &&
            entry.face->twin != nullptr) {
            if (const std::optional<RoundEnd> round =
                    roundEndOfMet(*entry.face, entry.atStart, *outcomes[index].met, faceEnds)) {
                roundCuts[index] = round->position;
                corners[index] = round->corners;
            }
        }
        if (!outcomes[index].runOn.has_value()) {
            continue;
        }
        const bool twinReaches = twinOutcome == nullptr || twinOutcome->reaches();
        if (twinReaches) {
            runsOn[index] = true;
        } else if (entry.face->twin != nullptr) {
            corners[index] = stepBackCorners(*entry.face, *entry.face->twin, entry.atStart, *outcomes[index].runOn,
                                             faceEnds, m_connections.size() == kTwoWalls);
            runsOn[index] = !corners[index].empty();
        }
    }
    for (std::size_t index = 0; index < unpaired.size(); ++index) {
        const UnpairedFace& entry = unpaired[index];
        KalCompSolution* solution = entry.face->getCompSolutionAt(entry.atStart, bottom);
        if (solution == nullptr) {
            continue;
        }
        if (acrossOther[index].has_value()) {
            const RunOn& runOn = acrossOther[index]->runOn;
            solution->segmentIndex = runOn.position.index;
            solution->parameter = runOn.position.param;
            solution->setFirstLengthenedExtendor(runOn.firstFactor);
            solution->setLengthenedExtendor(runOn.secondFactor);
            solution->closingCorners = acrossOther[index]->corners;
        } else if (aheadRounds[index].has_value()) {
            const RunOn& runOn = aheadRounds[index]->runOn;
            solution->segmentIndex = runOn.position.index;
            solution->parameter = runOn.position.param;
            solution->setFirstLengthenedExtendor(runOn.firstFactor);
            solution->setLengthenedExtendor(runOn.secondFactor);
            solution->closingCorners = aheadRounds[index]->corners;
        } else if (runsOn[index]) {
            const std::optional<RunOn>& runOn = outcomes[index].runOn;
            solution->segmentIndex = runOn->position.index;
            solution->parameter = runOn->position.param;
            solution->setFirstLengthenedExtendor(runOn->firstFactor);
            solution->setLengthenedExtendor(runOn->secondFactor);
            solution->closingCorners = corners[index];
        } else if (outcomes[index].meets) {
            if (roundCuts[index].has_value()) {
                solution->segmentIndex = roundCuts[index]->index;
                solution->parameter = roundCuts[index]->param;
            }
            solution->closingCorners = corners[index];
        }
    }
    cutBackToClosersOfOwnPriority(unpaired, closing, bottom);
    cutBackPastOuterFaces(unpaired, bottom);
    for (const UnpairedFace& entry : unpaired) {
        const KalCompSolution* solution = entry.face->getCompSolutionAt(entry.atStart, bottom);
        if (solution != nullptr && !entry.face->isSingleLine()) {
            compJoint.addPoint(entry.face, entry.face->getPointAtSolution(*solution, entry.atStart), entry.atStart);
        }
    }
}

// Where a layer of one wall of an L has no partner and runs round the outer corner, a layer of the other wall of
// the same priority that found none either may end inside its strip: a cavity wall's insulation, its match on a
// two-layer wall refused, ends on its own end line, which at other than a right angle lies within the two-layer
// wall's weak layer running round the corner, and of the two layers of one priority lying on one another neither
// is drawn there. Such a face, left at its body's end, is cut back along its straight body to where it enters
// that layer's strip, along a line or round a circle as the layer's face runs there, so that each draws its own.
void KalWallJoint::cutBackToClosersOfOwnPriority(const std::vector<UnpairedFace>& unpaired,
                                                 const std::vector<const KalWallSectionComp*>& closing,
                                                 double bottom) const
{
    constexpr std::size_t kTwoWalls = 2;
    if (m_connections.size() != kTwoWalls || closing.empty()) {
        return;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    constexpr int kLeastSegments = 3;
    const auto endOf = [&](const KalWallSection* section) -> std::optional<bool> {
        for (const auto& connection : m_connections) {
            if (connection->section == section) {
                return connection->isStart;
            }
        }
        return std::nullopt;
    };
    for (const UnpairedFace& entry : unpaired) {
        const KalWallSectionComp& face = *entry.face;
        KalCompSolution* solution = face.getCompSolutionAt(entry.atStart, bottom);
        const KalGePolyline2d* polyline = face.polyline();
        if (solution == nullptr || polyline == nullptr || polyline->count() < kLeastSegments ||
            !solution->closingCorners.empty() || std::find(closing.begin(), closing.end(), &face) != closing.end() ||
            std::find(closing.begin(), closing.end(), face.twin) != closing.end()) {
            continue;
        }
        const ZyGePoint2d end = bodyEndPoint(*polyline, entry.atStart);
        if (!face.getPointAtSolution(*solution, entry.atStart).isEqualTo(end)) {
            continue;
        }
        const int priority = face.priorityAt(entry.atStart);
        std::optional<RunOn> entering;
        for (const KalWallSectionComp* closer : closing) {
            const KalWallSection* section = closer->section();
            const std::optional<bool> closerAtStart = section != nullptr ? endOf(section) : std::nullopt;
            const KalGePolyline2d* closerPolyline = closer->polyline();
            if (!closerAtStart.has_value() || section->isSameWallAs(*entry.section) || closerPolyline == nullptr ||
                closerPolyline->count() < kLeastSegments || closer->priorityAt(*closerAtStart) != priority) {
                continue;
            }
            const KalGeSegment2d& last = *closerPolyline->segmentAt(*closerAtStart ? 1 : closerPolyline->count() - 2);
            const ZyGeVector2d along = last.endPoint() - last.startPoint();
            std::optional<RunOn> back;
            if (last.isArc()) {
                const auto* arc = static_cast<const ZyGeCircArc2d*>(last.curvePtr());
                back = cutBackToCircle(face, entry.atStart, arc->center(), arc->radius());
            } else if (last.isLine() && along.length() > tolerance) {
                back = cutBackToLine(face, entry.atStart, bodyEndPoint(*closerPolyline, *closerAtStart), along);
            }
            if (back.has_value() &&
                (!entering.has_value() || back->point.distanceTo(end) > entering->point.distanceTo(end) + tolerance)) {
                entering = back;
            }
        }
        if (entering.has_value()) {
            solution->segmentIndex = entering->position.index;
            solution->parameter = entering->position.param;
            solution->setFirstLengthenedExtendor(false);
            solution->setLengthenedExtendor(false);
        }
    }
}

// Where two walls meet in an L, the outline of the two is bounded on the outside by their outermost faces, as
// far as each reaches past the other wall. A layer of one wall that found no partner and ends square at the
// joint, or runs on, may still end past the other wall's outer face: a cavity wall's layers inside an acute
// corner of a stud partition end on the joint's line, beyond the partition, and a block stronger than every
// layer of the other wall ends with its corner standing out of that wall's outer face. Such a face is cut back
// along its straight body to that face's line. Where its twin's end stays inside, the closing edge keeps its
// way from the twin, as it steps back along stronger faces, up to where it leaves the outline, and runs along
// that line from there, so that the layer still fills up to the outline.
void KalWallJoint::cutBackPastOuterFaces(const std::vector<UnpairedFace>& unpaired, double bottom) const
{
    if (!isCornerOfTwoWalls()) {
        return;
    }
    const KalWallConnection& first = *m_connections[0];
    const KalWallConnection& second = *m_connections[1];
    const double tolerance = ZyGeContext::gTol.equalPoint();
    constexpr int kLeastSegments = 3;
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    // Each wall's outer face at this end, the one farthest from the other wall, as a straight line, with the
    // side of it on which the wall's layers lie.
    struct OuterLine {
        ZyGePoint2d through;
        ZyGeVector2d along;
        double inside = 0.0;
    };
    const auto outerLine = [&](const KalWallConnection& connection,
                               const KalWallConnection& other) -> std::optional<OuterLine> {
        const KalSectionCompSet* set = connection.section->componentSetAt(bottom);
        const ZyGeDoubleArray& extent = connection.elevationVariations();
        const double probe = bottom + KalTol::sLoose;
        if (set == nullptr || extent.isEmpty() || extent.first() > probe || probe > extent.last()) {
            return std::nullopt;
        }
        const double inwards = cross(connection.direction, other.direction) > 0.0 ? 1.0 : -1.0;
        double farthest = std::numeric_limits<double>::max();
        const KalWallSectionComp* outer = nullptr;
        for (int index = 0; index < set->componentCount(); ++index) {
            const KalWallSectionComp* face = set->component(index);
            if (face->polyline() == nullptr || face->polyline()->count() < kLeastSegments) {
                continue;
            }
            const ZyGeVector2d offset = bodyEndPoint(*face->polyline(), connection.isStart) - m_location;
            const double across = inwards * cross(connection.direction, offset);
            if (across < farthest - tolerance) {
                farthest = across;
                outer = face;
            }
        }
        if (outer == nullptr || outer->twin == nullptr || outer->twin->polyline() == nullptr ||
            outer->twin->polyline()->count() < kLeastSegments ||
            outer->priorityAt(connection.isStart) >= KalWallSectionComp::kLowestPriority) {
            return std::nullopt;
        }
        const KalGePolyline2d& polyline = *outer->polyline();
        const bool atStart = connection.isStart;
        const KalGeSegment2d& last = *polyline.segmentAt(atStart ? 1 : polyline.count() - 2);
        if (!last.isLine()) {
            return std::nullopt;
        }
        OuterLine line{bodyEndPoint(polyline, atStart), last.endPoint() - last.startPoint()};
        if (line.along.length() <= tolerance) {
            return std::nullopt;
        }
        line.along.normalize();
        line.inside = cross(line.along, bodyEndPoint(*outer->twin->polyline(), atStart) - line.through);
        if (std::fabs(line.inside) <= tolerance) {
            return std::nullopt;
        }
        return line;
    };
    const std::optional<OuterLine> lines[] = {outerLine(first, second), outerLine(second, first)};
    // How far the point lies past the line, outside the wall; negative inside.
    const auto pastLine = [&](const OuterLine& line, const ZyGePoint2d& point) {
        const double side = cross(line.along, point - line.through);
        return line.inside > 0.0 ? -side : side;
    };
    // Where the face's straight last body segment crosses the line, on that segment; none elsewhere.
    const auto bodyCrossing = [&](const KalWallSectionComp& face, bool atStart,
                                  const OuterLine& line) -> std::optional<ZyGePoint2d> {
        const KalGePolyline2d& polyline = *face.polyline();
        const KalGeSegment2d& last = *polyline.segmentAt(atStart ? 1 : polyline.count() - 2);
        if (!last.isLine()) {
            return std::nullopt;
        }
        const ZyGePoint2d from = last.startPoint();
        const ZyGeVector2d along = last.endPoint() - from;
        const double denominator = cross(along, line.along);
        if (along.length() <= tolerance || std::fabs(denominator) <= tolerance * along.length()) {
            return std::nullopt;
        }
        const double share = cross(line.through - from, line.along) / denominator;
        const double shareTolerance = tolerance / along.length();
        if (share <= shareTolerance || share >= 1.0 - shareTolerance) {
            return std::nullopt;
        }
        return from + along * share;
    };
    struct Cut {
        KalWallSectionComp* face = nullptr;
        bool atStart = false;
        ZyGePoint2d point;
        const OuterLine* line = nullptr;
    };
    std::vector<Cut> cuts;
    for (const UnpairedFace& entry : unpaired) {
        const int own = entry.section == first.section && entry.atStart == first.isStart     ? 0
                        : entry.section == second.section && entry.atStart == second.isStart ? 1
                                                                                             : -1;
        if (own < 0 || !lines[1 - own].has_value() || entry.face->isSingleLine() || entry.face->polyline() == nullptr ||
            entry.face->polyline()->count() < kLeastSegments) {
            continue;
        }
        const KalCompSolution* solution = entry.face->getCompSolutionAt(entry.atStart, bottom);
        if (solution == nullptr) {
            continue;
        }
        const OuterLine& line = *lines[1 - own];
        if (pastLine(line, entry.face->getPointAtSolution(*solution, entry.atStart)) <= tolerance) {
            continue;
        }
        if (const std::optional<ZyGePoint2d> point = bodyCrossing(*entry.face, entry.atStart, line)) {
            cuts.push_back({entry.face, entry.atStart, *point, &line});
        }
    }
    for (const Cut& cut : cuts) {
        KalCompSolution* solution = cut.face->getCompSolutionAt(cut.atStart, bottom);
        const KalWallSectionComp* twin = cut.face->twin;
        KalCompSolution* twinSolution = twin != nullptr ? twin->getCompSolutionAt(cut.atStart, bottom) : nullptr;
        if (twinSolution == nullptr || (!solution->closingCorners.empty() && !twinSolution->closingCorners.empty())) {
            continue;
        }
        const bool twinCut = std::any_of(cuts.begin(), cuts.end(), [&](const Cut& other) {
            return other.face == twin && other.atStart == cut.atStart;
        });
        const bool ownCorners = !solution->closingCorners.empty();
        const bool twinCorners = !twinSolution->closingCorners.empty();
        // Both ends outside: both faces end on the line, and the closing edge runs along it.
        std::vector<ZyGePoint2d> inside;
        if (twinCut) {
            if (ownCorners || twinCorners) {
                continue;
            }
        } else {
            // The closing edge from the twin's end, through its corners, to the face's end, which leaves the
            // outline where it crosses the line once: it keeps its corners up to that crossing and then runs
            // along the line to the face's cut.
            std::vector<ZyGePoint2d> path{twin->getPointAtSolution(*twinSolution, cut.atStart)};
            if (ownCorners) {
                path.insert(path.end(), solution->closingCorners.rbegin(), solution->closingCorners.rend());
            } else {
                path.insert(path.end(), twinSolution->closingCorners.begin(), twinSolution->closingCorners.end());
            }
            path.push_back(cut.face->getPointAtSolution(*solution, cut.atStart));
            std::vector<double> past;
            past.reserve(path.size());
            for (const ZyGePoint2d& point : path) {
                past.push_back(pastLine(*cut.line, point));
            }
            const auto leaves = std::find_if(past.begin(), past.end(), [&](double value) { return value > tolerance; });
            if (leaves == past.begin() ||
                !std::all_of(leaves, past.end(), [&](double value) { return value > tolerance; })) {
                continue;
            }
            const std::size_t after = static_cast<std::size_t>(leaves - past.begin());
            const double share = past[after - 1] / (past[after - 1] - past[after]);
            const ZyGePoint2d crossing = path[after - 1] + (path[after] - path[after - 1]) * std::max(share, 0.0);
            inside.assign(path.begin() + 1, path.begin() + static_cast<std::ptrdiff_t>(after));
            if ((inside.empty() ? !crossing.isEqualTo(path.front()) : !crossing.isEqualTo(inside.back())) &&
                !crossing.isEqualTo(cut.point)) {
                inside.push_back(crossing);
            }
        }
        const KalWallSectionComp::Position position =
            KalWallSectionComp::locateOnPolyline(*cut.face->polyline(), cut.point, cut.atStart);
        solution->segmentIndex = position.index;
        solution->parameter = position.param;
        solution->setFirstLengthenedExtendor(false);
        solution->setLengthenedExtendor(false);
        if (twinCorners) {
            twinSolution->closingCorners = inside;
        } else {
            solution->closingCorners.assign(inside.rbegin(), inside.rend());
        }
    }
}
