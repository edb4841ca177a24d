#include "KalWallPlan/KalClippedWallSection.h"

#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbEndcapStyle.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalTol.h"

#include "ZyDbOpen.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeMatrix2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using Faces = KalWallPlanFaces;

double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// The outline's point at the end: its first point at the start, its last at the end, where a collapsed
// outline (cut down to a stand-in segment) still answers the point it was cut to.
ZyGePoint2d endPointOf(const KalGePolyline2d& outline, bool atStart)
{
    if (atStart || outline.isCollapsed()) {
        return outline.firstSegment()->startPoint();
    }
    return outline.lastSegment()->endPoint();
}

// The direction of travel of the outline at that end.
ZyGeVector2d directionAt(const KalGePolyline2d& outline, bool atStart)
{
    const KalGeSegment2d* segment = atStart ? outline.firstSegment() : outline.lastSegment();
    const ZyGeCurve2d* curve = segment->curvePtr();
    if (curve == nullptr) {
        return ZyGeVector2d::kXAxis;
    }
    const ZyGeInterval interval = curve->interval();
    ZyGeVector2dArray derivatives;
    static_cast<void>(curve->evalPoint(atStart ? interval.lowerBound() : interval.upperBound(), 1, derivatives));
    ZyGeVector2d direction = derivatives.length() > 0 ? derivatives[0] : ZyGeVector2d::kXAxis;
    return direction.normal();
}

// The counter-clockwise angle from one direction to the other, in [0, 2 pi).
double angleFromTo(const ZyGeVector2d& from, const ZyGeVector2d& to)
{
    double angle = to.angle() - from.angle();
    if (angle < 0.0) {
        angle += 2.0 * std::numbers::pi;
    }
    return angle;
}

void appendSegment(KalGePolyline2d& edge, const ZyGePoint2d& from, const ZyGePoint2d& to, std::int32_t marker,
                   std::int32_t position, bool visible)
{
    if (from.isEqualTo(to)) {
        return;
    }
    auto segment = std::make_unique<KalGeCompSegment>(from, to);
    segment->setGsMarker(marker);
    segment->setPosition(position);
    segment->setVisible(visible);
    edge.insertSegmentAt(edge.count(), std::move(segment));
}

// From one point to another: a line, or where a point between them is given, the arc through it. A run so short
// that its arc bends off its chord by no more than the tolerance is that chord: its three points make no arc.
void appendRun(KalGePolyline2d& edge, const ZyGePoint2d& from, const ZyGePoint2d& to,
               const std::optional<ZyGePoint2d>& through, std::int32_t marker, std::int32_t position, bool visible)
{
    auto arc = std::make_unique<ZyGeCircArc2d>();
    ZyGe::ErrorCondition status = ZyGe::kDegenerateGeometry;
    if (through.has_value() && !from.isEqualTo(to)) {
        arc->set(from, *through, to, status);
    }
    if (status != ZyGe::kOk) {
        appendSegment(edge, from, to, marker, position, visible);
        return;
    }
    auto segment = std::make_unique<KalGeCompSegment>(std::move(arc), position);
    segment->setGsMarker(marker);
    segment->setVisible(visible);
    edge.insertSegmentAt(edge.count(), std::move(segment));
}

// The direction in which a run from one point to another goes on beyond its end: along the line, or where it is
// the arc through a point between them, along the arc's tangent there.
ZyGeVector2d onwardFrom(const ZyGePoint2d& from, const ZyGePoint2d& to, const std::optional<ZyGePoint2d>& through)
{
    if (through.has_value()) {
        const ZyGeVector2d first = *through - from;
        const ZyGeVector2d second = to - *through;
        const double turn = first.x * second.y - first.y * second.x;
        if (std::fabs(turn) > std::numeric_limits<double>::epsilon() * first.length() * second.length()) {
            // The circle's centre, from the run's first point.
            const ZyGeVector2d chord = to - from;
            const double a = first.dotProduct(first);
            const double c = chord.dotProduct(chord);
            const ZyGeVector2d toCentre((a * chord.y - c * first.y) / (2.0 * turn),
                                        (c * first.x - a * chord.x) / (2.0 * turn));
            const ZyGeVector2d radial = to - (from + toCentre);
            const ZyGeVector2d tangent =
                turn > 0.0 ? ZyGeVector2d(-radial.y, radial.x) : ZyGeVector2d(radial.y, -radial.x);
            return tangent.normal();
        }
    }
    return (to - from).normal();
}

bool crosses(const ZyGePoint2d& from, const ZyGePoint2d& to, const KalGePolyline2d& outline)
{
    if (from.isEqualTo(to)) {
        return false;
    }
    ZyGePoint2dArray points;
    if (!outline.intersectWith(ZyGeLineSeg2d(from, to), points)) {
        return false;
    }
    // Touching at the chord's own ends is no crossing.
    for (int index = 0; index < points.length(); ++index) {
        if (!points[index].isEqualTo(from) && !points[index].isEqualTo(to)) {
            return true;
        }
    }
    return false;
}

// The point nearest to from where the chord from it to to crosses the outline, away from the chord's ends.
bool firstCrossing(const ZyGePoint2d& from, const ZyGePoint2d& to, const KalGePolyline2d& outline,
                   ZyGePoint2d& crossing)
{
    if (from.isEqualTo(to)) {
        return false;
    }
    ZyGePoint2dArray points;
    if (!outline.intersectWith(ZyGeLineSeg2d(from, to), points)) {
        return false;
    }
    bool found = false;
    for (int index = 0; index < points.length(); ++index) {
        if (points[index].isEqualTo(from) || points[index].isEqualTo(to)) {
            continue;
        }
        if (!found || from.distanceTo(points[index]) < from.distanceTo(crossing)) {
            crossing = points[index];
            found = true;
        }
    }
    return found;
}

// Whether the point lies between the lines of the two faces at their ends there, where a component's closing
// may turn without running into its neighbours.
bool liesBetweenFaces(const ZyGePoint2d& point, const KalGePolyline2d& one, const KalGePolyline2d& other, bool atStart)
{
    const ZyGePoint2d oneEnd = endPointOf(one, atStart);
    const ZyGePoint2d otherEnd = endPointOf(other, atStart);
    const auto side = [](const ZyGePoint2d& on, const ZyGeVector2d& along, const ZyGePoint2d& at) {
        const ZyGeVector2d offset = at - on;
        return along.x * offset.y - along.y * offset.x;
    };
    const ZyGeVector2d oneAlong = directionAt(one, atStart);
    const ZyGeVector2d otherAlong = directionAt(other, atStart);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double towardsOther = side(oneEnd, oneAlong, otherEnd);
    const double towardsOne = side(otherEnd, otherAlong, oneEnd);
    const double fromOne = side(oneEnd, oneAlong, point);
    const double fromOther = side(otherEnd, otherAlong, point);
    return (towardsOther > 0.0 ? fromOne >= -tolerance : fromOne <= tolerance) &&
           (towardsOne > 0.0 ? fromOther >= -tolerance : fromOther <= tolerance);
}

// The direction from a straight outline's end at the start (end) back along it; false where it ends in an arc.
bool backFromEnd(const KalGePolyline2d& outline, bool atStart, ZyGeVector2d& back)
{
    const KalGeSegment2d* segment = atStart ? outline.firstSegment() : outline.segmentAt(outline.count() - 1);
    if (segment == nullptr || segment->isArc() || segment->length() <= pointTolerance()) {
        return false;
    }
    back =
        (atStart ? segment->endPoint() - segment->startPoint() : segment->startPoint() - segment->endPoint()).normal();
    return true;
}

// How far back along its faces a component's outline near the joint is taken, in the spans of its closing: far
// enough that only what lies near the joint is asked of it.
constexpr double kReachPerSpan = 10.0;

// Where the segment from one point to another crosses the segment between two others, as a fraction of the
// first; false where they do not cross or run parallel.
bool crossingAlong(const ZyGePoint2d& from, const ZyGePoint2d& to, const ZyGePoint2d& one, const ZyGePoint2d& other,
                   double& at)
{
    const ZyGeVector2d way = to - from;
    const ZyGeVector2d edge = other - one;
    const double denominator = way.x * edge.y - way.y * edge.x;
    if (std::fabs(denominator) <= std::numeric_limits<double>::epsilon() * way.length() * edge.length()) {
        return false;
    }
    const ZyGeVector2d offset = one - from;
    at = (offset.x * edge.y - offset.y * edge.x) / denominator;
    const double on = (offset.x * way.y - offset.y * way.x) / denominator;
    return at >= 0.0 && at <= 1.0 && on >= 0.0 && on <= 1.0;
}

// Whether the point lies inside the polygon through the points, by the crossings of a ray from it.
bool insidePolygon(const std::vector<ZyGePoint2d>& polygon, const ZyGePoint2d& point)
{
    bool inside = false;
    for (std::size_t index = 0, previous = polygon.size() - 1; index < polygon.size(); previous = index++) {
        const ZyGePoint2d& one = polygon[index];
        const ZyGePoint2d& other = polygon[previous];
        if ((one.y > point.y) != (other.y > point.y) &&
            point.x < one.x + (other.x - one.x) * (point.y - one.y) / (other.y - one.y)) {
            inside = !inside;
        }
    }
    return inside;
}

// Whether the point lies on the line through the two ends, within the tolerance, but beyond one of them, so that
// a way from the one end out to the point and back to the other doubles back on itself; the nearer end to it in
// nearer.
bool foldsBackFrom(const ZyGePoint2d& start, const ZyGePoint2d& finish, const ZyGePoint2d& point, double tolerance,
                   ZyGePoint2d& nearer)
{
    const ZyGeVector2d across = finish - start;
    const ZyGeVector2d toPoint = point - start;
    const double span = across.length();
    if (span <= tolerance || point.distanceTo(start) <= tolerance || point.distanceTo(finish) <= tolerance ||
        std::fabs(across.x * toPoint.y - across.y * toPoint.x) > tolerance * span) {
        return false;
    }
    const double along = toPoint.dotProduct(across) / span;
    if (along > 0.0 && along < span) {
        return false;
    }
    nearer = along <= 0.0 ? start : finish;
    return true;
}

bool usableCap(const KalGePolyline2d& cap)
{
    return cap.count() >= 2 || (cap.count() == 1 && cap.firstSegment()->isArc());
}

} // namespace

struct KalClippedWallSection::EndcapExtent {
    double extent = 0.0;
    double scale = 1.0;
};

KalClippedWallSection::KalClippedWallSection() = default;

KalClippedWallSection::~KalClippedWallSection() = default;

void KalClippedWallSection::setComponentSetPtr(const KalWallPlanFaces* faces)
{
    m_faces = faces;
    const std::size_t count = faces != nullptr ? static_cast<std::size_t>(faces->faceCount()) : 0;
    m_outlines.clear();
    m_outlines.resize(count);
    m_endcapScales.assign(count, 0.0);
}

KalGePolyline2d* KalClippedWallSection::componentPline(int face) const
{
    return face >= 0 && face < componentCount() ? m_outlines[static_cast<std::size_t>(face)].get() : nullptr;
}

void KalClippedWallSection::setComponentPline(int face, std::unique_ptr<KalGePolyline2d> outline)
{
    if (face >= 0 && face < componentCount()) {
        m_outlines[static_cast<std::size_t>(face)] = std::move(outline);
    }
}

void KalClippedWallSection::appendComponentPline(std::unique_ptr<KalGePolyline2d> outline)
{
    for (auto& entry : m_outlines) {
        if (entry == nullptr) {
            entry = std::move(outline);
            return;
        }
    }
    m_outlines.push_back(std::move(outline));
    m_endcapScales.push_back(0.0);
}

double KalClippedWallSection::endcapScale(int face) const
{
    return face >= 0 && face < componentCount() ? m_endcapScales[static_cast<std::size_t>(face)] : 0.0;
}

void KalClippedWallSection::setStartEndcapStyle(ZyDbObjectId styleId)
{
    m_startStyleId = styleId;
    if (styleId.isNull() || !m_startAtJoint || m_faces == nullptr) {
        return;
    }
    for (int face = 0; face < m_faces->faceCount(); ++face) {
        Faces::Solution solution;
        if (m_faces->solutionAt(face, true, m_elevation, solution) && solution.cleanedUpToOther) {
            m_startStyleId = ZyDbObjectId();
            return;
        }
    }
    if (const ZyDbObjectId edited = m_faces->cleanupEditEndcapStyleId(true); !edited.isNull()) {
        m_startStyleId = edited;
    }
}

void KalClippedWallSection::setEndingEndcapStyle(ZyDbObjectId styleId)
{
    m_endStyleId = styleId;
    if (styleId.isNull() || !m_endAtJoint || m_faces == nullptr) {
        return;
    }
    for (int face = 0; face < m_faces->faceCount(); ++face) {
        Faces::Solution solution;
        if (m_faces->solutionAt(face, false, m_elevation, solution) && solution.cleanedUpToOther) {
            m_endStyleId = ZyDbObjectId();
            return;
        }
    }
    if (const ZyDbObjectId edited = m_faces->cleanupEditEndcapStyleId(false); !edited.isNull()) {
        m_endStyleId = edited;
    }
}

bool KalClippedWallSection::endRequired(int face, int twin, bool atStart) const
{
    Faces::Solution own;
    Faces::Solution other;
    if (!m_faces->solutionAt(face, atStart, m_elevation, own) ||
        !m_faces->solutionAt(twin, atStart, m_elevation, other)) {
        return true;
    }
    // A component whose closing edge turns along other walls meets them and takes no cap.
    if (!own.closingCorners.empty() || !other.closingCorners.empty()) {
        return false;
    }
    return own.endcapRequired && other.endcapRequired;
}

void KalClippedWallSection::evaluateEnd(bool atStart, const KalDbEndcapStyle* style, EndcapExtent& extent)
{
    if (style == nullptr) {
        extent.extent = 0.0;
        return;
    }
    const bool atJoint = atStart ? m_startAtJoint : m_endAtJoint;
    std::vector<bool> used(static_cast<std::size_t>(style->numCaps()), false);
    std::vector<int> seen;
    for (int face = 0; face < m_faces->faceCount(); ++face) {
        const int component = m_faces->componentIndex(face);
        if (std::find(seen.begin(), seen.end(), component) != seen.end()) {
            continue;
        }
        seen.push_back(component);
        const int twin = m_faces->twin(face);
        // An outline left without segments, as a damaged drawing can give, has no end to cap.
        if (m_faces->isSingleLine(face) || twin < 0 || componentPline(face) == nullptr ||
            componentPline(twin) == nullptr || componentPline(face)->firstSegment() == nullptr ||
            componentPline(twin)->firstSegment() == nullptr) {
            continue;
        }
        int cap = -1;
        if ((atJoint && !endRequired(face, twin, atStart)) || !style->findCapIndexForComponent(component, cap) ||
            cap < 0 || cap >= style->numCaps()) {
            continue;
        }
        // A cap of no width cannot be scaled to the gap; the end is left as if it had none.
        if (std::fabs(style->capWidthAt(cap)) <= pointTolerance()) {
            continue;
        }
        used[static_cast<std::size_t>(cap)] = true;
        const double gap =
            endPointOf(*componentPline(face), atStart).distanceTo(endPointOf(*componentPline(twin), atStart));
        const double scale = gap / style->capWidthAt(cap);
        // The end's scale is kept at the twin's entry, where the closing edge of the end reads it.
        m_endcapScales[static_cast<std::size_t>(atStart ? face : twin)] = scale;
        if (style->capLengthAt(cap) * scale > extent.extent) {
            extent.extent = style->capLengthAt(cap) * scale;
            extent.scale = scale;
        }
    }
    const auto usedCount = std::count(used.begin(), used.end(), true);
    if (usedCount > 0 && usedCount < static_cast<long>(used.size())) {
        for (int cap = 0; cap < style->numCaps(); ++cap) {
            if (!used[static_cast<std::size_t>(cap)] && style->capLengthAt(cap) > extent.extent) {
                extent.extent = style->capLengthAt(cap);
                extent.scale = 1.0;
            }
        }
    }
    extent.extent += extent.scale * style->returnOffset();
}

void KalClippedWallSection::clipEnd(bool atStart, double extent)
{
    if (extent <= 0.0 || extent <= pointTolerance()) {
        return;
    }
    const bool atJoint = atStart ? m_startAtJoint : m_endAtJoint;
    bool haveLine = false;
    ZyGeLine2d clipLine;
    for (int face = 0; face < m_faces->faceCount(); ++face) {
        const int twin = m_faces->twin(face);
        KalGePolyline2d* outline = componentPline(face);
        if (twin < 0 || outline == nullptr || componentPline(twin) == nullptr ||
            (atJoint && !endRequired(face, twin, atStart))) {
            continue;
        }
        if (!haveLine) {
            ZyGePoint2d first = endPointOf(*outline, atStart);
            ZyGePoint2d second = endPointOf(*componentPline(twin), atStart);
            if (m_mirrored) {
                std::swap(first, second);
            }
            // Across the component, turned into the wall: +90 degrees of the way from one face to the other at
            // the start, -90 degrees at the end.
            const ZyGeVector2d across = second - first;
            ZyGeVector2d inward = atStart ? ZyGeVector2d(across.y, -across.x) : ZyGeVector2d(-across.y, across.x);
            inward = inward.normal() * extent;
            clipLine = ZyGeLine2d(first + inward, second + inward);
            haveLine = true;
        }
        if (atStart) {
            outline->clipStart(clipLine);
        } else {
            outline->clipEnd(clipLine);
        }
        if (outline->count() == 1 && outline->firstSegment()->isZeroLength()) {
            outline->setFlags(outline->flags() | KalGeCompCurve2d::kFlagCollapsed);
            if (atStart) {
                // A stand-in of unit length keeps the collapsed outline a curve; its first point is the cut.
                const ZyGePoint2d cut = outline->firstSegment()->endPoint();
                outline->firstSegment()->setCurve(std::make_unique<ZyGeLineSeg2d>(cut, cut + ZyGeVector2d::kXAxis));
            }
        }
    }
}

void KalClippedWallSection::evaluateEndcaps()
{
    if ((m_startStyleId.isNull() && m_endStyleId.isNull()) || m_faces == nullptr) {
        return;
    }
    // Styles that do not open count as absent.
    ZyDbObjectPointer<KalDbEndcapStyle> startStyle;
    ZyDbObjectPointer<KalDbEndcapStyle> endStyle;
    if (!m_startStyleId.isNull()) {
        static_cast<void>(startStyle.open(m_startStyleId, ZyDb::kForRead));
    }
    if (!m_endStyleId.isNull()) {
        static_cast<void>(endStyle.open(m_endStyleId, ZyDb::kForRead));
    }
    EndcapExtent start;
    EndcapExtent end;
    evaluateEnd(true, startStyle.object(), start);
    evaluateEnd(false, endStyle.object(), end);
    if (start.extent + end.extent > capRoom()) {
        m_endcapsOverlap = true;
        return;
    }
    if (m_endcapsOverlap) {
        return;
    }
    clipEnd(true, start.extent);
    clipEnd(false, end.extent);
}

std::unique_ptr<KalGePolyline2d> KalClippedWallSection::startingEndcapPline(int face, int twin, bool,
                                                                            bool& crossed) const
{
    std::unique_ptr<KalGePolyline2d> edge = closingEdge(face, twin, true, crossed);
    if (m_startAtJoint || !liesAlongACutLine(edge.get())) {
        edge = withinCutLines(std::move(edge));
    }
    return edge;
}

std::unique_ptr<KalGePolyline2d> KalClippedWallSection::endingEndcapPline(int face, int twin, bool, bool& crossed) const
{
    std::unique_ptr<KalGePolyline2d> edge = closingEdge(face, twin, false, crossed);
    if (m_endAtJoint || !liesAlongACutLine(edge.get())) {
        edge = withinCutLines(std::move(edge));
    }
    return edge;
}

// A jamb's cap is laid on the way between the ends of the piece's two faces. Where that way runs along the jamb,
// the cap stands as it was drawn, reaching past the jamb only as far as the cap does. Where a face was cut back at a
// joint short of the jamb, the way runs askew and so would the cap: it is kept to the piece like a closing at a joint.
bool KalClippedWallSection::liesAlongACutLine(const KalGePolyline2d* edge) const
{
    if (edge == nullptr || edge->isEmpty()) {
        return true;
    }
    const ZyGeVector2d across = edge->endPoint() - edge->startPoint();
    if (across.length() <= pointTolerance()) {
        return true;
    }
    const ZyGeVector2d way = across.normal();
    return std::any_of(m_cutLines.begin(), m_cutLines.end(), [&](const CutLine& line) {
        const ZyGeVector2d along = line.along.normal();
        return std::fabs(along.x * way.y - along.y * way.x) <= KalTol::sLoose;
    });
}

void KalClippedWallSection::addCutLine(const ZyGePoint2d& at, const ZyGeVector2d& along, double inwards)
{
    m_cutLines.push_back(CutLine{at, along, inwards});
}

// Beside an opening a closing at a joint keeps to the piece: where it runs out across the jamb and back, round a
// corner beyond it, it follows the jamb between the two crossings. Only a closing of straight runs that starts and
// ends on the piece's side is kept so.
std::unique_ptr<KalGePolyline2d> KalClippedWallSection::withinCutLines(std::unique_ptr<KalGePolyline2d> edge) const
{
    if (edge == nullptr || edge->isEmpty() || m_cutLines.empty()) {
        return edge;
    }
    for (int index = 0; index < edge->count(); ++index) {
        if (!edge->segmentAt(index)->isLine()) {
            return edge;
        }
    }
    const double tolerance = pointTolerance();
    for (const CutLine& line : m_cutLines) {
        const auto side = [&](const ZyGePoint2d& point) {
            const ZyGeVector2d offset = point - line.at;
            return (line.along.x * offset.y - line.along.y * offset.x) * line.inwards;
        };
        bool outside = false;
        for (int index = 0; index < edge->count(); ++index) {
            outside = outside || side(edge->segmentAt(index)->endPoint()) < -tolerance;
        }
        if (!outside || side(edge->startPoint()) < -tolerance || side(edge->endPoint()) < -tolerance) {
            continue;
        }
        auto kept = std::make_unique<KalGePolyline2d>();
        ZyGePoint2d last = edge->startPoint();
        const auto keep = [&](const ZyGePoint2d& point, const KalGeSegment2d& like) {
            if (point.isEqualTo(last)) {
                return;
            }
            const auto* marked = KalGeCompSegment::cast(&like);
            appendSegment(*kept, last, point, marked != nullptr ? marked->gsMarker() : 0, like.position(),
                          like.isVisible());
            last = point;
        };
        for (int index = 0; index < edge->count(); ++index) {
            const KalGeSegment2d& segment = *edge->segmentAt(index);
            const double before = side(segment.startPoint());
            const double after = side(segment.endPoint());
            const bool wasInside = before >= -tolerance;
            const bool isInside = after >= -tolerance;
            if (wasInside != isInside) {
                keep(segment.startPoint() + (segment.endPoint() - segment.startPoint()) * (before / (before - after)),
                     segment);
            }
            if (isInside) {
                keep(segment.endPoint(), segment);
            }
        }
        if (kept->isEmpty()) {
            continue;
        }
        edge = std::move(kept);
    }
    return edge;
}

bool KalClippedWallSection::isCleanupToCompIntersectWithOtherHalfCompForWCO(int face, bool atStart,
                                                                            double elevation) const
{
    Faces::Solution solution;
    if (m_faces == nullptr || !m_faces->solutionAt(face, atStart, elevation, solution) || !solution.cleanedUpToOther) {
        return false;
    }
    const int twin = m_faces->twin(face);
    if (twin < 0 || componentPline(twin) == nullptr) {
        return false;
    }
    // The partner's outline is taken into this section only where an override may make it cross the twin.
    if (!m_faces->hasCompOverride(face) && !m_faces->partnerHasCleanupOverrideEdge(face, atStart, elevation)) {
        return false;
    }
    const std::unique_ptr<KalGePolyline2d> partner = m_faces->partnerClippedPolyline(face, atStart, elevation);
    if (partner == nullptr) {
        return false;
    }
    ZyGePoint2dArray points;
    return partner->intersectWith(*componentPline(twin), points);
}

std::unique_ptr<KalGePolyline2d> KalClippedWallSection::closingEdge(int face, int twin, bool atStart,
                                                                    bool& crossed) const
{
    crossed = false;
    if (m_faces == nullptr || face < 0 || twin < 0 || face >= componentCount() || twin >= componentCount()) {
        return nullptr;
    }
    Faces::Solution own;
    Faces::Solution other;
    const bool hasOwn = m_faces->solutionAt(face, atStart, m_elevation, own);
    const bool hasOther = m_faces->solutionAt(twin, atStart, m_elevation, other);
    const bool capRequired = !hasOwn || !hasOther || (own.endcapRequired && other.endcapRequired);
    const bool atJoint = atStart ? m_startAtJoint : m_endAtJoint;
    const ZyDbObjectId styleId = atStart ? m_startStyleId : m_endStyleId;
    ZyDbObjectPointer<KalDbEndcapStyle> style;
    if (!styleId.isNull() && (!atJoint || capRequired)) {
        static_cast<void>(style.open(styleId, ZyDb::kForRead));
    }
    const bool styleApplied = style.object() != nullptr;

    const int component = m_faces->componentIndex(face);
    const std::int32_t code =
        !atJoint ? kFreeEdgeCode : (styleApplied || capRequired ? kCappedCode : kUncappedJointCode);
    const std::int32_t marker =
        KalWallModifierUtils::kComponentMarkerStep * (component + 1) + code + (atStart ? 0 : kEndCodeOffset);
    // A face that could not be mitred against its partner ends there with an end of its own: the edge that
    // closes it is an edge of the wall, also where its twin was mitred; where it lies on the other wall, the
    // one of the two that gives way is cut back to it.
    const bool endsSquare = (hasOwn && (own.unmitred || (own.endcapRequired && own.cleanedUpToOther))) ||
                            (hasOther && (other.unmitred || (other.endcapRequired && other.cleanedUpToOther)));
    const bool visible = !(atJoint && !capRequired) || endsSquare ||
                         isCleanupToCompIntersectWithOtherHalfCompForWCO(face, atStart, m_elevation) ||
                         isCleanupToCompIntersectWithOtherHalfCompForWCO(twin, atStart, m_elevation);

    const KalGePolyline2d* ownOutline = componentPline(face);
    const KalGePolyline2d* otherOutline = componentPline(twin);
    if (ownOutline == nullptr || otherOutline == nullptr || ownOutline->isEmpty() || otherOutline->isEmpty()) {
        return nullptr;
    }
    const ZyGePoint2d first = endPointOf(*ownOutline, atStart);
    const ZyGePoint2d second = endPointOf(*otherOutline, atStart);
    auto edge = std::make_unique<KalGePolyline2d>();
    const std::int32_t capPosition = atStart ? KalGeSegment2d::kPositionMinusX : KalGeSegment2d::kPositionPlusX;

    // A component that ran on beyond its end with one face only steps back along the other wall to its
    // twin's end, and one that ends in the corner of two stronger walls passes through that corner, whatever
    // cap its end would have had: it meets those walls there.
    // One that closes along its partner layer's own closing through the joint lies inside that layer: the
    // partner hides its closing there, and so does the component.
    std::vector<ZyGePoint2d> corners = own.closingCorners;
    bool alongPartner = own.closesAlongPartner;
    if (corners.empty()) {
        corners.assign(other.closingCorners.rbegin(), other.closingCorners.rend());
        alongPartner = other.closesAlongPartner;
    }
    if (atJoint && !corners.empty()) {
        const std::int32_t position = atStart ? KalGeSegment2d::kPositionMinusY : KalGeSegment2d::kPositionPlusY;
        const bool drawn = visible && !alongPartner;
        ZyGePoint2d from = first;
        for (const ZyGePoint2d& corner : corners) {
            appendSegment(*edge, from, corner, marker, position, drawn);
            from = corner;
        }
        appendSegment(*edge, from, second, marker, position, drawn);
        return edge;
    }

    if (!styleApplied) {
        bool unpaired = false;
        bool straight = true;
        if (atJoint && hasOwn && hasOther) {
            unpaired = !own.cleanedUpToOther || !other.cleanedUpToOther;
            // Where the wall itself ends at the joint, a component that ends square, unmitred, has its own
            // straight end, whichever pieces its faces were matched with; a wall running on through the joint
            // closes through it.
            const bool endsWallHere = atStart ? m_faces->startsWall() : m_faces->endsWall();
            straight = unpaired || own.partnerSection == other.partnerSection || (endsSquare && endsWallHere);
        }
        // A component closed straight only because one face ends square where its wall ends, while its twin is
        // mitred with a curved wall's face that runs on along its arc past the mitre, follows that arc to its
        // body's end where the arc bends out of the component: the straight way from the square end would cut
        // across the arc and leave the sliver between them to neither wall.
        ZyGePoint2d arcEnd;
        ZyGePoint2d arcMidway;
        const auto bendsOut = [&] {
            // A point inside the component, as far back along both faces as the two ends lie apart.
            const double back = atStart ? first.distanceTo(second) : -first.distanceTo(second);
            const ZyGePoint2d ownBack = first + directionAt(*ownOutline, atStart) * back;
            const ZyGePoint2d otherBack = second + directionAt(*otherOutline, atStart) * back;
            const ZyGePoint2d inside = ownBack + (otherBack - ownBack) * 0.5;
            const ZyGeVector2d across = second - first;
            const auto side = [&](const ZyGePoint2d& at) {
                const ZyGeVector2d offset = at - first;
                return across.x * offset.y - across.y * offset.x;
            };
            return side(arcMidway) * side(inside) < 0.0;
        };
        const auto alongPartnersArc = [&](int mitred, const ZyGePoint2d& from, const ZyGePoint2d& to) {
            return m_faces->partnerRunsOnAlongArc(mitred, atStart, m_elevation, arcEnd, arcMidway) &&
                   from.distanceTo(arcEnd) > pointTolerance() && to.distanceTo(arcEnd) > pointTolerance() &&
                   bendsOut() && liesBetweenFaces(arcEnd, *ownOutline, *otherOutline, atStart) &&
                   !crosses(from, arcEnd, *ownOutline) && !crosses(from, arcEnd, *otherOutline);
        };
        const bool squareOnly = straight && atJoint && hasOwn && hasOther && !unpaired &&
                                own.partnerSection != other.partnerSection && own.unmitred != other.unmitred;
        if (squareOnly && other.unmitred && alongPartnersArc(face, second, first)) {
            appendRun(*edge, first, arcEnd, arcMidway, marker, KalGeSegment2d::kPositionInner, visible);
            appendSegment(*edge, arcEnd, second, marker, KalGeSegment2d::kPositionInner, visible);
        } else if (squareOnly && own.unmitred && alongPartnersArc(twin, first, second)) {
            appendSegment(*edge, first, arcEnd, marker, KalGeSegment2d::kPositionInner, visible);
            appendRun(*edge, arcEnd, second, arcMidway, marker, KalGeSegment2d::kPositionInner, visible);
        } else if (straight) {
            const std::int32_t position =
                unpaired ? (atStart ? KalGeSegment2d::kPositionMinusY : KalGeSegment2d::kPositionPlusY)
                         : KalGeSegment2d::kPositionInner;
            // Where the walls lie on one another, one face ended square at the wall's end and the other mitred
            // with the same wall's layer far along, the other wall's layer is closed the same way from its own
            // square end: straight, the two closings part at the ends and leave the wedge between them to
            // neither wall. Such a component closes through the point where the walls meet, which lies on both
            // walls' ends, so that the two closings run together from there to the mitre. A square end elsewhere,
            // as a face run on behind the joint, or a mitre behind the joint, closes straight.
            std::optional<ZyGePoint2d> meet;
            if (atJoint && hasOwn && hasOther && !unpaired && own.partnerSection == other.partnerSection &&
                own.unmitred != other.unmitred) {
                meet = m_faces->wallsMeetAt(atStart);
            }
            // The square end lies across the wall at the point, and the mitre along the wall's body beyond it.
            const auto squareAtWallsEnd = [&](const ZyGePoint2d& square, const ZyGePoint2d& mitre) {
                const ZyGeVector2d along = directionAt(own.unmitred ? *ownOutline : *otherOutline, atStart);
                const ZyGeVector2d inwards = atStart ? along : -along;
                return std::fabs((square - *meet).dotProduct(along)) <= pointTolerance() &&
                       (mitre - *meet).dotProduct(inwards) > pointTolerance();
            };
            if (meet.has_value() && !meet->isEqualTo(first) && !meet->isEqualTo(second) &&
                squareAtWallsEnd(own.unmitred ? first : second, own.unmitred ? second : first) &&
                liesBetweenFaces(*meet, *ownOutline, *otherOutline, atStart) && !crosses(first, *meet, *otherOutline) &&
                !crosses(*meet, second, *ownOutline)) {
                appendSegment(*edge, first, *meet, marker, position, visible);
                appendSegment(*edge, *meet, second, marker, position, visible);
            } else {
                appendSegment(*edge, first, second, marker, position, visible);
            }
        } else {
            // A face cut back along its own body against another wall, where one-sided walls only end at the
            // joint, runs on to its body's end before the component closes through the joint: the component keeps
            // its own width up to its end, and the other wall, lying over it there, gives way to it or takes what
            // both cover by the order of the two walls.
            ZyGePoint2d start = first;
            ZyGePoint2d finish = second;
            const bool throughJoint = m_faces->closesThroughJoint(atStart, m_elevation);
            const ZyGePoint2d jointPoint = m_faces->jointLocation(face, atStart, m_elevation);
            // A face of a curved wall runs on along its arc.
            std::optional<ZyGePoint2d> ownMidway;
            std::optional<ZyGePoint2d> otherMidway;
            const bool ownRunsOn =
                throughJoint && m_faces->cutBackAlongBody(face, atStart, m_elevation, start, ownMidway);
            const bool otherRunsOn =
                throughJoint && m_faces->cutBackAlongBody(twin, atStart, m_elevation, finish, otherMidway);
            crossed = own.revised && other.revised;
            ZyGePoint2d joint = jointPoint;
            // Where both faces run on, one of them along an arc, their bodies' ends lie on the wall's end with the
            // joint beyond them on the same line: the component closes along that end rather than out to the joint
            // and back, which would fold its ring onto itself there.
            bool alongEnd = false;
            if (ownRunsOn && otherRunsOn && (ownMidway.has_value() || otherMidway.has_value())) {
                const ZyGeVector2d across = finish - start;
                const ZyGeVector2d toJoint = jointPoint - start;
                const double span = across.length();
                const double along = toJoint.dotProduct(across);
                if (span > pointTolerance() &&
                    std::fabs(across.x * toJoint.y - across.y * toJoint.x) <= pointTolerance() * span &&
                    (along <= 0.0 || along >= span * span)) {
                    joint = along <= 0.0 ? start : finish;
                    alongEnd = true;
                }
            }
            // Where a face's partner is closed straight, having a face that could not be mitred at the end of its
            // wall, the component closes along that partner's closing instead, to its twin's end, so that the two
            // meet.
            ZyGePoint2d along;
            const auto closesAlong = [&](int which) {
                return m_faces->partnerClosedStraightTo(which, atStart, m_elevation, along) &&
                       liesBetweenFaces(along, *ownOutline, *otherOutline, atStart) &&
                       !crosses(start, along, *ownOutline) && !crosses(start, along, *otherOutline) &&
                       !crosses(along, finish, *ownOutline) && !crosses(along, finish, *otherOutline);
            };
            // Closed along the wall's end, both pieces bound the walls, as along a partner's closing.
            bool alongPartner = alongEnd;
            if (alongEnd) {
                // Closed already.
            } else if (closesAlong(face) || closesAlong(twin)) {
                joint = along;
                alongPartner = true;
            } else if (!start.isEqualTo(joint) && !finish.isEqualTo(joint)) {
                double ownAngle = angleFromTo(directionAt(*ownOutline, atStart), joint - start);
                double otherAngle = angleFromTo(joint - finish, directionAt(*otherOutline, atStart));
                if (m_mirrored) {
                    std::swap(ownAngle, otherAngle);
                }
                // A face ending on its circle bends away from the straight way to a joint point that lies
                // just beyond it, as where a curved wall's layer is closed through the mean of cuts round the
                // circle: the way crosses that face short of the point, and the component closes there, so that
                // its ring does not loop round the sliver between the way and the circle, over its neighbour.
                const auto endsOnArc = [&](const KalGePolyline2d& outline) {
                    const KalGeSegment2d* end = atStart ? outline.firstSegment() : outline.lastSegment();
                    return end != nullptr && end->isArc();
                };
                ZyGePoint2d acrossArc;
                if (ownAngle <= std::numbers::pi && otherAngle <= std::numbers::pi &&
                    ((endsOnArc(*otherOutline) && firstCrossing(start, joint, *otherOutline, acrossArc)) ||
                     (endsOnArc(*ownOutline) && firstCrossing(finish, joint, *ownOutline, acrossArc)))) {
                    joint = acrossArc;
                } else if (ownAngle > std::numbers::pi || otherAngle > std::numbers::pi) {
                    crossed = true;
                    // Where the way from one face's end to the joint runs across the other face before that
                    // face ends, as where the joint lies beside the component and the other face's end lies
                    // beyond that way, the component closes where the way crosses the other face: the
                    // neighbour that was cut along the same way to the joint covers what lies beyond it.
                    ZyGePoint2d crossing;
                    if (firstCrossing(start, joint, *otherOutline, crossing) ||
                        firstCrossing(finish, joint, *ownOutline, crossing)) {
                        joint = crossing;
                    } else if (crosses(finish, joint, *ownOutline) || crosses(start, joint, *otherOutline)) {
                        joint = start + (finish - start) * 0.5;
                    }
                }
            }
            // Where the layers close through the joint itself, a component keeps to its own strip: where the way
            // from one face's end to the joint crosses the line of the other face on past that face's end, it closes
            // there, and leaves what lies beyond that line, over the other walls' layers, to them. Where one face
            // runs on to its body's end and the other does not, that is the line of the face that runs on.
            if (!alongPartner && throughJoint && !(ownRunsOn && otherRunsOn) && joint.isEqualTo(jointPoint)) {
                const auto keepTo = [&](const ZyGePoint2d& far, const ZyGePoint2d& end, const ZyGeVector2d& onward) {
                    const double span = far.distanceTo(joint);
                    double at = 0.0;
                    if (span > pointTolerance() &&
                        crossingAlong(far, joint, end, end + onward * (2.0 * span + end.distanceTo(joint)), at) &&
                        at * span > pointTolerance() && (1.0 - at) * span > pointTolerance()) {
                        joint = far + (joint - far) * at;
                        // Closed there, short of the point, both its pieces bound the walls, as along a
                        // partner's closing.
                        alongPartner = true;
                    }
                };
                ZyGeVector2d ownBack;
                ZyGeVector2d twinBack;
                if (ownRunsOn && start.distanceTo(first) > pointTolerance()) {
                    keepTo(finish, start, onwardFrom(first, start, ownMidway));
                } else if (otherRunsOn && finish.distanceTo(second) > pointTolerance()) {
                    keepTo(start, finish, onwardFrom(second, finish, otherMidway));
                } else if (!ownRunsOn && !otherRunsOn && backFromEnd(*ownOutline, atStart, ownBack) &&
                           backFromEnd(*otherOutline, atStart, twinBack)) {
                    keepTo(start, finish, -twinBack);
                    if (!alongPartner) {
                        keepTo(finish, start, -ownBack);
                    }
                }
            }
            // A way to the group's point bounds the walls there, and is drawn, unless the component of the face's
            // partner closes along it too, on its other side.
            const bool throughPoint = !alongPartner && joint.isEqualTo(jointPoint);
            // The component's own outline as it closes here, where its faces are straight.
            std::vector<ZyGePoint2d> ownRing;
            std::vector<ZyGePoint2d> partnerRing;
            ZyGeVector2d ownBack;
            ZyGeVector2d twinBack;
            if (throughPoint && backFromEnd(*ownOutline, atStart, ownBack) &&
                backFromEnd(*otherOutline, atStart, twinBack)) {
                const double reach = kReachPerSpan * (first.distanceTo(joint) + second.distanceTo(joint) +
                                                      start.distanceTo(first) + finish.distanceTo(second));
                ownRing.push_back(first + ownBack * reach);
                ownRing.push_back(first);
                if (ownRunsOn) {
                    ownRing.push_back(start);
                }
                ownRing.push_back(joint);
                if (otherRunsOn) {
                    ownRing.push_back(finish);
                }
                ownRing.push_back(second);
                ownRing.push_back(second + twinBack * reach);
            }
            // Where along the way from a face's end to the group's point it bounds the walls: the parts up to each
            // fraction of the way in turn, drawn or not.
            using Parts = std::vector<std::pair<double, bool>>;
            const auto bounds = [&](int which, const ZyGePoint2d& from, const ZyGePoint2d& ownSide) -> Parts {
                std::optional<ZyGePoint2d> partnerSide;
                if (!throughPoint) {
                    return {{1.0, false}};
                }
                if (!m_faces->partnerClosesThroughJointPoint(which, atStart, m_elevation, partnerSide)) {
                    return {{1.0, true}};
                }
                if (!partnerSide.has_value()) {
                    return {{1.0, false}};
                }
                // The twins' ends tell the sides apart only where the group's point lies beyond both twins' cuts
                // along the way. Where it lies short of either, or the layers close through the joint itself, the
                // way is shared where the partner's component, as the plan closes it, lies just across it from
                // this one, and bounds the walls elsewhere, part by part where the partner's outline crosses it.
                // A twin's end that lies across the way from the point, as at a square crossing of walls of one
                // width, is no farther along it: the two rings turn there and do not fold back.
                const ZyGeVector2d towards = joint - from;
                const double span = towards.dotProduct(towards);
                const double beyond = span + pointTolerance() * std::sqrt(span);
                const bool pointShort =
                    (ownSide - from).dotProduct(towards) > beyond || (*partnerSide - from).dotProduct(towards) > beyond;
                if ((pointShort || throughJoint) && !ownRing.empty() && from.distanceTo(joint) > pointTolerance() &&
                    m_faces->partnerOutlineThroughJointPoint(which, atStart, m_elevation, partnerRing)) {
                    std::vector<double> cuts;
                    for (std::size_t index = 0, previous = partnerRing.size() - 1; index < partnerRing.size();
                         previous = index++) {
                        double at = 0.0;
                        if (crossingAlong(from, joint, partnerRing[previous], partnerRing[index], at) &&
                            at * std::sqrt(span) > pointTolerance() &&
                            (1.0 - at) * std::sqrt(span) > pointTolerance()) {
                            cuts.push_back(at);
                        }
                    }
                    cuts.push_back(1.0);
                    std::sort(cuts.begin(), cuts.end());
                    const ZyGeVector2d along = towards.normal();
                    const double step = std::max(10.0 * pointTolerance(), 1e-3 * from.distanceTo(joint));
                    const ZyGeVector2d across = ZyGeVector2d(-along.y, along.x) * step;
                    Parts parts;
                    double begin = 0.0;
                    for (const double end : cuts) {
                        if (end - begin <= 0.0) {
                            continue;
                        }
                        const ZyGePoint2d sample = from + towards * ((begin + end) / 2.0);
                        const bool shared =
                            (insidePolygon(ownRing, sample + across) && insidePolygon(partnerRing, sample - across)) ||
                            (insidePolygon(ownRing, sample - across) && insidePolygon(partnerRing, sample + across));
                        if (!parts.empty() && parts.back().second == !shared) {
                            parts.back().first = end;
                        } else {
                            parts.emplace_back(end, !shared);
                        }
                        begin = end;
                    }
                    return parts;
                }
                // The two components lie on either side of the way, by where their twins end.
                const ZyGeVector2d way = joint - from;
                const auto side = [&](const ZyGePoint2d& at) {
                    const ZyGeVector2d offset = at - from;
                    return way.x * offset.y - way.y * offset.x;
                };
                return {{1.0, side(ownSide) * side(*partnerSide) > 0.0}};
            };
            // Where it runs on, the face bounds the walls but where the partner's layer, of its own priority, lies
            // beyond it.
            const auto runBounds = [&](int which, const ZyGePoint2d& from, const ZyGePoint2d& to,
                                       const std::optional<ZyGePoint2d>& midway, const ZyGePoint2d& inward) {
                if (!m_faces->partnerOutlineThroughJointPoint(which, atStart, m_elevation, partnerRing)) {
                    return true;
                }
                // Halfway along the run, where an arc's tangent lies along its chord.
                const ZyGePoint2d middle = midway.value_or(from + (to - from) * 0.5);
                const ZyGeVector2d along = (to - from).normal();
                ZyGeVector2d across(-along.y, along.x);
                if ((inward - middle).dotProduct(across) > 0.0) {
                    across = -across;
                }
                const double step = std::max(10.0 * pointTolerance(), 1e-3 * from.distanceTo(to));
                return !insidePolygon(partnerRing, middle + across * step);
            };
            if (ownRunsOn) {
                appendRun(*edge, first, start, ownMidway, marker, KalGeSegment2d::kPositionInner,
                          runBounds(face, first, start, ownMidway, second));
            }
            const Parts toPoint = alongPartner ? Parts{{1.0, true}} : bounds(face, start, finish);
            // The way back to the twin's end, parted as seen from that end.
            const Parts fromPoint = alongPartner ? Parts{{1.0, true}} : bounds(twin, finish, start);
            // Where the group's point lies on the line through the two ends, beyond one of them, as where a square
            // end lies across the wall through the point, the way out to the point and back would fold the ring
            // onto itself: the component closes straight along its end, each part of it drawn as the way to the
            // point that runs along it would be.
            ZyGePoint2d foldedAt;
            const bool folds = throughPoint && foldsBackFrom(start, finish, joint, pointTolerance(), foldedAt);
            if (folds && foldedAt.isEqualTo(finish)) {
                const double upToEnd = start.distanceTo(finish) / start.distanceTo(joint);
                double reached = 0.0;
                for (const auto& [upTo, drawn] : toPoint) {
                    const double end = std::min(upTo, upToEnd);
                    if (end > reached) {
                        appendSegment(*edge, start + (joint - start) * reached,
                                      end < upToEnd ? start + (joint - start) * end : finish, marker,
                                      KalGeSegment2d::kPositionInner, drawn);
                        reached = end;
                    }
                }
            } else if (folds) {
                const double upToEnd = finish.distanceTo(start) / finish.distanceTo(joint);
                for (std::size_t part = fromPoint.size(); part-- > 0;) {
                    const double from = std::min(fromPoint[part].first, upToEnd);
                    const double upTo = part > 0 ? fromPoint[part - 1].first : 0.0;
                    if (from > upTo) {
                        appendSegment(*edge, from < upToEnd ? finish + (joint - finish) * from : start,
                                      finish + (joint - finish) * upTo, marker, KalGeSegment2d::kPositionInner,
                                      fromPoint[part].second);
                    }
                }
            } else {
                double reached = 0.0;
                for (const auto& [upTo, drawn] : toPoint) {
                    appendSegment(*edge, start + (joint - start) * reached, start + (joint - start) * upTo, marker,
                                  KalGeSegment2d::kPositionInner, drawn);
                    reached = upTo;
                }
                for (std::size_t part = fromPoint.size(); part-- > 0;) {
                    const double upTo = part > 0 ? fromPoint[part - 1].first : 0.0;
                    appendSegment(*edge, finish + (joint - finish) * fromPoint[part].first,
                                  finish + (joint - finish) * upTo, marker, KalGeSegment2d::kPositionInner,
                                  fromPoint[part].second);
                }
            }
            if (otherRunsOn) {
                appendRun(*edge, finish, second, otherMidway, marker, KalGeSegment2d::kPositionInner,
                          runBounds(twin, finish, second, otherMidway, first));
            }
        }
        // Faces that meet in one point, as a component closed by the user's outline does, need no closing edge:
        // the empty one lets the ring close through the faces alone.
        return edge->isEmpty() && !first.isEqualTo(second) ? nullptr : std::move(edge);
    }

    int capIndex = -1;
    const KalGePolyline2d* cap =
        style->findCapIndexForComponent(component, capIndex) ? style->getCapAt(capIndex) : nullptr;
    const double gap = first.distanceTo(second);
    if (!m_endcapsOverlap && cap != nullptr && usableCap(*cap) && gap > pointTolerance()) {
        const ZyGeVector2d along = (second - first).normal();
        // Out of the wall: the left normal of the way across at the start, its opposite at the end.
        const ZyGeVector2d outward = atStart ? along.perpVector() : -along.perpVector();
        const double capWidth = style->capWidthAt(capIndex);
        double scale = m_endcapScales[static_cast<std::size_t>(atStart ? face : twin)];
        ZyGePoint2d origin = first;
        const double difference = gap - scale * capWidth;
        if (std::fabs(difference) > pointTolerance()) {
            if (gap * kStretchFraction > difference) {
                scale = gap / capWidth;
            } else {
                origin = first + along * (difference / 2.0);
            }
        }
        const ZyGeMatrix2d placement = ZyGeMatrix2d::alignCoordSys(ZyGePoint2d::kOrigin, ZyGeVector2d::kXAxis,
                                                                   ZyGeVector2d::kYAxis, origin, outward, along);
        KalGePolyline2d shape;
        for (int index = 0; index < cap->count(); ++index) {
            std::unique_ptr<KalGeSegment2d> source = cap->segmentAt(index)->cloneSegment();
            ZyGePoint2d upperLeft;
            ZyGePoint2d lowerRight;
            source->extent(upperLeft, lowerRight);
            if (upperLeft.y > capWidth + KalTol::sLoose || lowerRight.y < -KalTol::sLoose) {
                crossed = true;
            }
            auto segment = std::make_unique<KalGeCompSegment>();
            static_cast<void>(segment->copyFrom(source.get()));
            segment->scale(scale, scale);
            segment->transformBy(placement);
            segment->setGsMarker(marker);
            segment->setPosition(capPosition);
            shape.insertSegmentAt(shape.count(), std::move(segment));
        }
        appendSegment(*edge, first, shape.startPoint(), marker, capPosition, true);
        while (!shape.isEmpty()) {
            edge->insertSegmentAt(edge->count(), shape.removeSegmentAt(0));
        }
        appendSegment(*edge, edge->endPoint(), second, marker, capPosition, true);
        if (m_mirrored) {
            edge->transformBy(ZyGeMatrix2d::mirroring(ZyGeLine2d(origin, along)));
            edge->transformBy(ZyGeMatrix2d::mirroring(ZyGeLine2d(first + (second - first) * 0.5, outward)));
            edge->reverse();
        }
    } else {
        const bool hidden = cap != nullptr && !usableCap(*cap) && !cap->isEmpty() && !cap->firstSegment()->isVisible();
        appendSegment(*edge, first, second, marker, capPosition, !hidden);
    }
    return edge->isEmpty() && !first.isEqualTo(second) ? nullptr : std::move(edge);
}
