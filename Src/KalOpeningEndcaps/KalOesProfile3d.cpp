/*
 * Turns a 2D outline ring into a chain of segments in space and keeps that chain linked, oriented
 * and measurable while the endcap engine moves it. The vector of shared pointers owns the segments
 * and sets their order, while the raw next and prev pointers only mirror it, so code that replaces
 * the vector has to link again. A ring goes through curve conversion, linking, the choice of
 * normal and plane, and last the classification of edges, which needs both the chord of each
 * segment and the normal.
 */
#include "KalOpeningEndcaps/KalOesProfile3d.h"

#include "Display/KalDrawShapeArrow.h"
#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeFacets.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeCompositeCurve3d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGiPrimitives.h"

namespace {

// The segment positions of an opening's edges.
enum SegmentPosition : int {
    kUnspecified = 0,
    kStartJamb = 4,
    kEndJamb = 5,
    kHead = 6,
    kSill = 7,
};

constexpr double kQuarterTurnsToOutward = 1.5 * M_PI; // 270 degrees: a counter-clockwise ring's outside

// The edge that a segment without a position stands for, from the way it faces: up within 45 degrees either
// side, diagonals included, is the head; right the end jamb; down the sill; left the start jamb. Exactly
// down-left counts as a start jamb and exactly down-right as an end jamb.
int positionFacing(const KalOesSegment3d& segment, const ZyGeVector3d& normal)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // The chord from start to end stands for the whole segment, so an arc is classed by its ends
    // and not by its bulge. A closed curve has no chord: both products below are then 0 and it
    // counts as the head.
    ZyGeVector3d outward = segment.endPoint() - segment.startPoint();
    outward.rotateBy(kQuarterTurnsToOutward, normal);
    const ZyGeVector3d diagonal(1.0, 1.0, 0.0);
    const ZyGeVector3d across = diagonal.crossProduct(normal);
    // The signs of the two products, taken along the diagonals, pick one of four quarters. With
    // the normal +Z, a bottom edge from (0,0) to (900,0) faces (0,-900), which gives along = -900
    // and sideways = -900, the sill. A right edge running up faces (+,0), which gives a positive
    // and a negative value, the end jamb.
    const double along = outward.dotProduct(diagonal);
    const double sideways = -across.dotProduct(outward);
    if (along >= -tolerance) {
        return sideways >= -tolerance ? kHead : kEndJamb;
    }
    return sideways < 0.0 ? kSill : kStartJamb;
}

} // namespace

KalOesProfile3d::KalOesProfile3d(const KalGeRing& ring)
{
    // The status is dropped here, so a ring that cannot be converted shows only as a profile
    // without segments, for which isValid() answers false.
    static_cast<void>(setFrom(ring));
}

Hosk::ErrorStatus KalOesProfile3d::setFrom(const KalGeRing& ring)
{
    // An empty ring counts as success and leaves the segments, normal and plane as they were.
    if (ring.isEmpty()) {
        return Hosk::eOk;
    }
    // The new segments gather in a local vector, so that a failure halfway through the ring leaves
    // the present chain untouched.
    std::vector<KalRefPtr<KalOesSegment3d>> segments;
    for (int index = 0; index < ring.count(); ++index) {
        const KalGeSegment2d* source = ring.segmentAt(index);
        std::unique_ptr<ZyGeCurve3d> curve =
            source != nullptr && source->curvePtr() != nullptr ? Kal::get3dCurveFrom2d(*source->curvePtr()) : nullptr;
        if (curve == nullptr) {
            return Hosk::eGeometryFailed;
        }
        auto segment = std::make_shared<KalOesSegment3d>(std::move(curve));
        segment->setSegmentPosition(source->position());
        segments.push_back(std::move(segment));
    }
    m_segments = std::move(segments);
    // A ring is closed by nature, so the last segment links back to the first; a lone segment,
    // such as a full circle, becomes its own neighbour on both sides.
    linkInOrder(true);
    m_normal = ZyGeVector3d::kZAxis;
    ZyGePoint2d lowest;
    ZyGePoint2d highest;
    ring.extent(lowest, highest);
    // A ring reaching from (0,0) to (900,2100) gets the origin (450,1050,0).
    m_origin = ZyGePoint3d((lowest.x + highest.x) / 2.0, (lowest.y + highest.y) / 2.0, 0.0);
    m_plane = ZyGePlane(m_origin, m_normal);
    // This has to follow the assignment of the normal, about which the chords are turned to find
    // their outside.
    classifyUnmarkedSegments();
    return Hosk::eOk;
}

void KalOesProfile3d::classifyUnmarkedSegments()
{
    for (const auto& segment : m_segments) {
        if (segment->segmentPosition() == kUnspecified) {
            segment->setSegmentPosition(positionFacing(*segment, m_normal));
        }
    }
}

Hosk::ErrorStatus KalOesProfile3d::copyFrom(const KalOesProfile3d* other)
{
    if (other == nullptr || other == this) {
        return Hosk::eGeometryFailed;
    }
    std::vector<KalRefPtr<KalOesSegment3d>> copies;
    for (const auto& source : other->m_segments) {
        auto copy = std::make_shared<KalOesSegment3d>();
        // A segment without a curve fails to copy and is left out, so the copy can hold fewer
        // segments than the source. The copies point at the same endcap proxies as their sources.
        if (copy->copyFrom(*source) == Hosk::eOk) {
            copies.push_back(std::move(copy));
        }
    }
    m_segments = std::move(copies);
    // The segments' own copyFrom clears the neighbours, so the links are made anew. A single copy
    // stays without neighbours, unlike the lone segment of setFrom.
    linkInOrder(m_segments.size() >= 2);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalOesProfile3d::append(KalRefPtr<KalOesSegment3d> segment)
{
    if (segment == nullptr || segment->curve() == nullptr) {
        return Hosk::eGeometryFailed;
    }
    // Both links are set before the pointer is moved into the vector, since it is null afterwards.
    // Appending to a chain that was already closed calls for another close(), because the first
    // segment still points back at the former last one.
    if (!m_segments.empty()) {
        m_segments.back()->setNext(segment.get());
        segment->setPrev(m_segments.back().get());
    }
    m_segments.push_back(std::move(segment));
    return Hosk::eOk;
}

void KalOesProfile3d::close()
{
    if (m_segments.empty()) {
        return;
    }
    const ZyGePoint3d last = m_segments.back()->endPoint();
    const ZyGePoint3d first = m_segments.front()->startPoint();
    if (!last.isEqualTo(first)) {
        // The bridge always has a curve, so append cannot refuse it. It keeps position 0 and has
        // no endcap proxy, as the edges are not classified again here.
        static_cast<void>(append(std::make_shared<KalOesSegment3d>(std::make_unique<ZyGeLineSeg3d>(last, first))));
    }
    m_segments.back()->setNext(m_segments.front().get());
    m_segments.front()->setPrev(m_segments.back().get());
}

// Both the order and each curve must turn for the ends to meet again: A from 0 to 1 and B from 1
// to 2 become B from 2 to 1 and A from 1 to 0. The normal is left alone, and each segment keeps
// its position and endcap.
void KalOesProfile3d::reverse()
{
    std::vector<KalRefPtr<KalOesSegment3d>> reversed(m_segments.rbegin(), m_segments.rend());
    for (const auto& segment : reversed) {
        segment->reverse();
    }
    m_segments = std::move(reversed);
    // The chain comes out linked as a loop, even if it was open before.
    linkInOrder(true);
}

void KalOesProfile3d::transformBy(const ZyGeMatrix3d& transform)
{
    for (const auto& segment : m_segments) {
        segment->transformBy(transform);
    }
    m_normal.transformBy(transform);
    m_origin.transformBy(transform);
    m_plane.transformBy(transform);
    // setNormal changes the normal alone, so the plane can face another way until the next
    // transformation, which rebuilds it here through its own point.
    if (!m_plane.normal().isCodirectionalTo(m_normal)) {
        m_plane = ZyGePlane(m_plane.pointOnPlane(), m_normal);
    }
}

bool KalOesProfile3d::isValid() const
{
    const std::size_t count = m_segments.size();
    if (count == 0) {
        return false;
    }
    if (count == 1) {
        // One segment can only enclose an area if its curve is closed in itself. The curve is used
        // untested, so a segment without one must not get this far.
        return m_segments.front()->curve()->isClosed();
    }
    const KalOesSegment3d& first = *m_segments.front();
    const KalOesSegment3d& second = *m_segments.back();
    if (count == 2) {
        const bool returns = second.endPoint().isEqualTo(first.startPoint());
        // Two straight segments enclose nothing, so exactly one may be a line; two arcs pass only
        // if they lie in one plane.
        const int lines = (first.isLine() ? 1 : 0) + (second.isLine() ? 1 : 0);
        const bool arcs = first.curve()->type() == ZyGe::kCircArc3d && second.curve()->type() == ZyGe::kCircArc3d;
        ZyGePlane plane;
        return returns && (lines == 1 || (arcs && isPlanar(plane)));
    }
    for (std::size_t index = 0; index + 1 < count; ++index) {
        if (!m_segments[index]->endPoint().isEqualTo(m_segments[index + 1]->startPoint())) {
            return false;
        }
    }
    return true;
}

bool KalOesProfile3d::isPlanar(ZyGePlane& plane) const
{
    ZyGeCompositeCurve3d::CurveList curves;
    for (const auto& segment : m_segments) {
        if (segment->curve() != nullptr) {
            // The composite curve takes over the curves it is given, so it gets copies and the
            // segments keep their own.
            curves.push_back(segment->curve()->copyCurve());
        }
    }
    if (curves.empty()) {
        return false;
    }
    const ZyGeCompositeCurve3d chain(std::move(curves));
    return chain.isPlanar(plane);
}

ZyGeBoundBlock3d KalOesProfile3d::boundBlock() const
{
    if (m_segments.empty()) {
        return ZyGeBoundBlock3d();
    }
    // The block starts from the first segment's own one and not from a default block, so that only
    // the segments' extents enter it.
    ZyGeBoundBlock3d block = m_segments.front()->boundBlock();
    for (const auto& segment : m_segments) {
        const ZyGeBoundBlock3d own = segment->boundBlock();
        block.extend(own.getMinPoint());
        block.extend(own.getMaxPoint());
    }
    return block;
}

void KalOesProfile3d::getSamplePoints(ZyGePoint3dArray& points) const
{
    const double deviation = Kal::facetDeviation(zydbHostApplicationServices()->workingDatabase());
    for (const auto& segment : m_segments) {
        segment->getSamplePoints(points, deviation);
    }
}

bool KalOesProfile3d::intersectWith(const ZyGeLinearEnt3d& line, ZyGePoint3dArray& points) const
{
    bool lastAnswer = false;
    for (const auto& segment : m_segments) {
        // Points found on earlier segments stay in the array even when the answer is false. A
        // corner hit on two segments is added once, as each segment compares with all the points
        // already there.
        lastAnswer = segment->intersectWith(line, points);
    }
    return lastAnswer;
}

void KalOesProfile3d::stream(KalStreamHosk& stream, bool showNormal, bool showFirstDirection) const
{
    const double deviation = Kal::facetDeviation(zydbHostApplicationServices()->workingDatabase());
    for (const auto& segment : m_segments) {
        const ZyGeCurve3d* curve = segment->curve();
        if (curve == nullptr) {
            continue;
        }
        if (curve->type() == ZyGe::kLineSeg3d) {
            stream.stream(segment->startPoint(), segment->endPoint());
        } else if (curve->type() == ZyGe::kCircArc3d) {
            const auto& circle = static_cast<const ZyGeCircArc3d&>(*curve);
            ZyGiArc arc;
            arc.center = circle.center();
            arc.normal = circle.normal();
            // The arc primitive is given by the vector from its centre to its start and the angle
            // it sweeps about the circle's normal.
            arc.startVector = circle.startPoint() - circle.center();
            arc.radius = circle.radius();
            arc.sweep = circle.endAng() - circle.startAng();
            stream.stream(arc);
        } else {
            ZyGePoint3dArray points;
            segment->getSamplePoints(points, deviation);
            for (int index = 0; index + 1 < points.length(); ++index) {
                stream.stream(points[index], points[index + 1]);
            }
        }
    }
    // A profile that was never set from a ring has a zero normal, for which there is no arrow to
    // draw.
    if (showNormal && !m_normal.isZeroLength()) {
        KalDrawShapeArrow::draw(stream, m_origin, m_normal);
    }
    if (showFirstDirection && !m_segments.empty()) {
        KalDrawShapeArrow::draw(stream, m_segments.front()->startPoint(), m_segments.front()->startDir());
    }
}

// Rewrites every link from the order of the vector, so no neighbour from an earlier arrangement
// survives. For A, B, C in a closed loop, C's next is A and A's prev is C; in an open one both are
// null.
void KalOesProfile3d::linkInOrder(bool closeLoop)
{
    KalOesSegment3d* previous = nullptr;
    for (const auto& segment : m_segments) {
        segment->setPrev(previous);
        segment->setNext(nullptr);
        if (previous != nullptr) {
            previous->setNext(segment.get());
        }
        previous = segment.get();
    }
    if (closeLoop && !m_segments.empty()) {
        m_segments.back()->setNext(m_segments.front().get());
        m_segments.front()->setPrev(m_segments.back().get());
    }
}
