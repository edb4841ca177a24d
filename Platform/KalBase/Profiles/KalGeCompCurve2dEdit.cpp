// Contacts of a chain, the merge of segments that continue each other, division into points, and the choice
// of its start.
#include "Profiles/KalGeCompCurve2d.h"

#include "Profiles/KalAttribute.h"
#include "Profiles/KalGeCurveOps.h"
#include "Profiles/KalGeFacets.h"
#include "Profiles/KalTol.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Contact {
    KalGeCompCurve2d::Position own;
    KalGeCompCurve2d::Position other;
    ZyGePoint2d point;
};

// The first point of the overlap of two line segments on one carrier, along the first; the middle of the
// other when it lies wholly inside the first. False when they do not share a carrier or a point. The length of
// the overlap is given where it is asked for.
bool lineOverlapPoint(const ZyGeLineSeg2d& line, const ZyGeLineSeg2d& otherLine, ZyGePoint2d& point,
                      double* overlapLength = nullptr)
{
    std::unique_ptr<ZyGeLinearEnt2d> common;
    if (!line.isColinearTo(otherLine) || !line.overlap(otherLine, common) || common == nullptr) {
        return false;
    }
    const auto& overlap = static_cast<const ZyGeLineSeg2d&>(*common);
    if (overlapLength != nullptr) {
        *overlapLength = overlap.length();
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const bool otherInside =
        overlap.length() + tolerance >= otherLine.length() && overlap.length() + tolerance < line.length();
    point = otherInside ? otherLine.midPoint() : overlap.startPoint();
    if (!otherInside && line.paramOf(overlap.endPoint()) < line.paramOf(point)) {
        point = overlap.endPoint();
    }
    return true;
}

// The same for two arcs of one circle, in either sense: the overlap's first point along the first arc, or the
// other's middle when it lies wholly inside. False for arcs of different circles and for arcs of one circle
// that share no point.
bool arcOverlapPoint(const ZyGeCircArc2d& arc, const ZyGeCircArc2d& otherArc, ZyGePoint2d& point)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (arc.center().distanceTo(otherArc.center()) > tolerance ||
        std::abs(arc.radius() - otherArc.radius()) > tolerance || !(arc.radius() > tolerance)) {
        return false;
    }
    const double angleTolerance = tolerance / arc.radius();
    const double start = arc.startAng();
    const double end = arc.endAng();
    const double otherSweep = otherArc.endAng() - otherArc.startAng();
    // Where the other arc begins in this arc's parameter, running in this arc's sense, within one turn from
    // the start.
    const ZyGePoint2d otherFirst =
        arc.isClockWise() == otherArc.isClockWise() ? otherArc.startPoint() : otherArc.endPoint();
    const double firstAngle = arc.paramOf(otherFirst);
    double otherStart = start + std::fmod(firstAngle - start, kTwoPi);
    if (otherStart < start - angleTolerance) {
        otherStart += kTwoPi;
    }
    double overlapStart = 0.0;
    double overlapEnd = 0.0;
    if (otherStart - kTwoPi + otherSweep >= start - angleTolerance) {
        // The other arc reaches over this one's start.
        overlapStart = start;
        overlapEnd = std::min(end, otherStart - kTwoPi + otherSweep);
    } else if (otherStart <= end + angleTolerance) {
        overlapStart = otherStart;
        overlapEnd = std::min(end, otherStart + otherSweep);
    } else {
        return false;
    }
    const bool otherInside =
        overlapEnd - overlapStart + angleTolerance >= otherSweep && otherSweep + angleTolerance < end - start;
    point = otherInside ? otherArc.evalPoint((otherArc.startAng() + otherArc.endAng()) / 2.0)
                        : arc.evalPoint(std::min(overlapStart, end));
    return true;
}

// The points where one segment's curve meets the other curve, with overlaps of lines and of arcs of one
// circle reduced to one point; where two lines overlap, the length of their overlap is given if asked for.
void contactsOf(const ZyGeCurve2d& segmentCurve, int index, const ZyGeCurve2d& other, int otherIndex,
                std::vector<Contact>& contacts, double* lineOverlapLength = nullptr)
{
    ZyGePoint2d overlap;
    const bool overlaps = (segmentCurve.type() == ZyGe::kLineSeg2d && other.type() == ZyGe::kLineSeg2d &&
                           lineOverlapPoint(static_cast<const ZyGeLineSeg2d&>(segmentCurve),
                                            static_cast<const ZyGeLineSeg2d&>(other), overlap, lineOverlapLength)) ||
                          (segmentCurve.type() == ZyGe::kCircArc2d && other.type() == ZyGe::kCircArc2d &&
                           arcOverlapPoint(static_cast<const ZyGeCircArc2d&>(segmentCurve),
                                           static_cast<const ZyGeCircArc2d&>(other), overlap));
    if (overlaps) {
        contacts.push_back({{index, segmentCurve.paramOf(overlap)}, {otherIndex, other.paramOf(overlap)}, overlap});
        return;
    }
    ZyGePoint2dArray points;
    ZyGeDoubleArray params;
    ZyGeDoubleArray otherParams;
    if (segmentCurve.intersectWith(other, points, params, otherParams)) {
        for (int at = 0; at < points.length(); ++at) {
            contacts.push_back({{index, params[at]}, {otherIndex, otherParams[at]}, points[at]});
        }
    }
}

// A curve's extent, swollen on every side.
struct CurveBox {
    ZyGePoint2d minimum;
    ZyGePoint2d maximum;
    [[nodiscard]] bool meets(const CurveBox& other) const
    {
        return minimum.x <= other.maximum.x && other.minimum.x <= maximum.x && minimum.y <= other.maximum.y &&
               other.minimum.y <= maximum.y;
    }
    [[nodiscard]] bool isFinite() const
    {
        return std::isfinite(minimum.x) && std::isfinite(minimum.y) && std::isfinite(maximum.x) &&
               std::isfinite(maximum.y);
    }
};

// The curve's box swollen by the larger of the chain's tolerance and the point tolerance that curve
// intersections raise with the size of the coordinates, so that no contact they could report lies outside it.
CurveBox swollenBox(const ZyGeCurve2d& curve, double tolerance)
{
    CurveBox box;
    const ZyGeInterval interval = curve.interval();
    curve.getExtents(interval.lowerBound(), interval.upperBound(), box.minimum, box.maximum);
    // Twice over, since a sampled extent may fall short of the curve by the point tolerance itself.
    const double margin = 2.0 * std::max(tolerance, ZyGe::pointTolerance(ZyGeContext::gTol, curve.magnitude()));
    box.minimum -= ZyGeVector2d(margin, margin);
    box.maximum += ZyGeVector2d(margin, margin);
    return box;
}

// The swollen box of a line segment or an arc, outside which it meets nothing; none for other curves and for
// a box that is no box of numbers (a damaged curve), of which nothing is assumed.
std::optional<CurveBox> boundingBoxOf(const ZyGeCurve2d* curve, double tolerance)
{
    if (curve == nullptr || (curve->type() != ZyGe::kLineSeg2d && curve->type() != ZyGe::kCircArc2d)) {
        return std::nullopt;
    }
    const CurveBox box = swollenBox(*curve, tolerance);
    return box.isFinite() ? std::optional(box) : std::nullopt;
}

// Sorted along the chain, each point once: a contact at a shared vertex is found on both neighbours.
bool appendContacts(std::vector<Contact>& contacts, bool closed, ZyGePoint2dArray& points,
                    std::vector<KalGeCompCurve2d::Position>* positions,
                    std::vector<KalGeCompCurve2d::Position>* otherPositions)
{
    std::stable_sort(contacts.begin(), contacts.end(), [](const Contact& first, const Contact& second) {
        return first.own.index != second.own.index ? first.own.index < second.own.index
                                                   : first.own.param < second.own.param;
    });
    const double tolerance = std::max(ZyGeContext::gTol.equalPoint(), KalGeCompCurve2d::kConnectTolerance);
    std::vector<const Contact*> kept;
    for (const Contact& contact : contacts) {
        if (!kept.empty() && kept.back()->point.distanceTo(contact.point) <= tolerance) {
            continue;
        }
        kept.push_back(&contact);
    }
    if (closed && kept.size() > 1 && kept.back()->point.distanceTo(kept.front()->point) <= tolerance) {
        kept.pop_back();
    }
    for (const Contact* contact : kept) {
        points.append(contact->point);
        if (positions != nullptr) {
            positions->push_back(contact->own);
        }
        if (otherPositions != nullptr) {
            otherPositions->push_back(contact->other);
        }
    }
    return !kept.empty();
}

bool continuesLine(const KalGeSegment2d& first, const KalGeSegment2d& second)
{
    if (!first.isLine() || !second.isLine()) {
        return false;
    }
    const auto& line = static_cast<const ZyGeLineSeg2d&>(*first.curvePtr());
    const auto& next = static_cast<const ZyGeLineSeg2d&>(*second.curvePtr());
    const ZyGeVector2d direction = line.endPoint() - line.startPoint();
    const ZyGeVector2d nextDirection = next.endPoint() - next.startPoint();
    return line.isColinearTo(next) && direction.dotProduct(nextDirection) > 0.0;
}

bool continuesArc(const KalGeSegment2d& first, const KalGeSegment2d& second)
{
    const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(first.curvePtr());
    const ZyGeCircArc2d* next = KalGeCurveOps::asArc(second.curvePtr());
    if (arc == nullptr || next == nullptr || arc->isClockWise() != next->isClockWise()) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double sweep = (arc->endAng() - arc->startAng()) + (next->endAng() - next->startAng());
    return arc->center().distanceTo(next->center()) <= tolerance &&
           std::abs(arc->radius() - next->radius()) <= tolerance && sweep < kTwoPi - KalTol::sLooseAngle;
}

// Moves the kept segment's end (or start) to the point where the piece it takes in ends (or starts). Two pieces of
// one arc, each cut or rebuilt on its own, agree on their circle only to the tolerance, so that the point can lie
// just off the kept arc's circle; moved there as it stands, the end would bend the kept arc onto another circle. The
// arc is first taken round its own circle to the point's angle, and then its end is put on the point itself with
// the bulge that gives: the arc keeps to its circle within the pieces' own disagreement, and still meets the
// segment beyond the piece taken in, or closes the ring, exactly where that piece did.
Hosk::ErrorStatus reachTo(KalGeSegment2d& kept, const ZyGePoint2d& point, bool atEnd)
{
    ZyGeCircArc2d* arc = KalGeCurveOps::asArc(kept.curvePtr());
    const double length = arc != nullptr ? (point - arc->center()).length() : 0.0;
    // A line, or an arc asked to reach its own centre, is moved to the point as it stands.
    if (!(length > 0.0)) {
        return atEnd ? kept.setEndPoint(point) : kept.setStartPoint(point);
    }
    const ZyGePoint2d onCircle = arc->center() + (point - arc->center()) * (arc->radius() / length);
    const Hosk::ErrorStatus status = atEnd ? kept.setEndPoint(onCircle) : kept.setStartPoint(onCircle);
    if (status == Hosk::eOk && (atEnd ? kept.endPoint() : kept.startPoint()).distanceTo(point) > 0.0) {
        arc->set(atEnd ? arc->startPoint() : point, atEnd ? point : arc->endPoint(), arc->bulge(), false);
    }
    return status;
}

bool mayMerge(const KalGeSegment2d& first, const KalGeSegment2d& second)
{
    return first.isVisible() == second.isVisible() && first.position() == second.position() &&
           first.hasSameAttributeAs(second) && (continuesLine(first, second) || continuesArc(first, second));
}

} // namespace

bool KalGeCompCurve2d::intersectWith(const ZyGeCurve2d& curve, ZyGePoint2dArray& points,
                                     std::vector<Position>* positions, std::vector<Position>* otherPositions) const
{
    std::vector<Contact> contacts;
    for (int index = 0; index < count(); ++index) {
        const KalGeSegment2d* segment = segmentAt(index);
        if (const ZyGeCurve2d* own = segment != nullptr ? segment->curvePtr() : nullptr) {
            contactsOf(*own, index, curve, 0, contacts);
        }
    }
    return appendContacts(contacts, isClosed(), points, positions, otherPositions);
}

bool KalGeCompCurve2d::intersectWith(const KalGeCompCurve2d& other, ZyGePoint2dArray& points,
                                     std::vector<Position>* positions, std::vector<Position>* otherPositions) const
{
    // Each segment's box, made once: pairs whose boxes stay apart cannot meet, and most pairs are such.
    std::vector<std::optional<CurveBox>> otherBoxes;
    otherBoxes.reserve(static_cast<std::size_t>(other.count()));
    for (int otherIndex = 0; otherIndex < other.count(); ++otherIndex) {
        const KalGeSegment2d* otherSegment = other.segmentAt(otherIndex);
        otherBoxes.push_back(
            boundingBoxOf(otherSegment != nullptr ? otherSegment->curvePtr() : nullptr, connectTolerance()));
    }
    std::vector<Contact> contacts;
    for (int index = 0; index < count(); ++index) {
        const KalGeSegment2d* segment = segmentAt(index);
        const ZyGeCurve2d* own = segment != nullptr ? segment->curvePtr() : nullptr;
        if (own == nullptr) {
            continue;
        }
        const std::optional<CurveBox> ownBox = boundingBoxOf(own, connectTolerance());
        for (int otherIndex = 0; otherIndex < other.count(); ++otherIndex) {
            const KalGeSegment2d* otherSegment = other.segmentAt(otherIndex);
            const ZyGeCurve2d* theirs = otherSegment != nullptr ? otherSegment->curvePtr() : nullptr;
            const std::optional<CurveBox>& otherBox = otherBoxes[static_cast<std::size_t>(otherIndex)];
            if (theirs != nullptr && (!ownBox.has_value() || !otherBox.has_value() || ownBox->meets(*otherBox))) {
                contactsOf(*own, index, *theirs, otherIndex, contacts);
            }
        }
    }
    return appendContacts(contacts, isClosed(), points, positions, otherPositions);
}

namespace {

// Whether the first curve's end meets the second's start where the second follows it, or the second's end the
// first's start where the two close the chain.
bool joinedAtEnds(const ZyGeCurve2d& first, const ZyGeCurve2d& second, bool followed, double tolerance)
{
    const ZyGePoint2d firstStart = first.evalPoint(first.interval().lowerBound());
    const ZyGePoint2d firstEnd = first.evalPoint(first.interval().upperBound());
    const ZyGePoint2d secondStart = second.evalPoint(second.interval().lowerBound());
    const ZyGePoint2d secondEnd = second.evalPoint(second.interval().upperBound());
    return followed ? firstEnd.distanceTo(secondStart) <= tolerance : secondEnd.distanceTo(firstStart) <= tolerance;
}

} // namespace

bool KalGeCompCurve2d::isSelfIntersecting(bool) const
{
    const double tolerance = connectTolerance();
    std::vector<const ZyGeCurve2d*> curves;
    for (const KalGeSegment2d* segment : segments()) {
        if (segment != nullptr && segment->curvePtr() != nullptr && !segment->isZeroLength(tolerance)) {
            curves.push_back(segment->curvePtr());
        }
    }
    const std::size_t total = curves.size();
    const bool closed = isClosed();
    // Each curve's box, swollen by the widest tolerance the contact tests below may use: two curves whose
    // boxes stay apart cannot meet, and most pairs of a ring are such.
    std::vector<CurveBox> boxes;
    boxes.reserve(total);
    for (const ZyGeCurve2d* curve : curves) {
        boxes.push_back(swollenBox(*curve, tolerance));
    }
    // The vertices that two curves share as neighbours, where contact is expected, and their contacts.
    std::vector<ZyGePoint2d> shared;
    std::vector<Contact> contacts;
    for (std::size_t first = 0; first < total; ++first) {
        for (std::size_t second = first + 1; second < total; ++second) {
            const bool neighbours = second == first + 1 || (closed && first == 0 && second == total - 1);
            if (!neighbours && !boxes[first].meets(boxes[second])) {
                continue;
            }
            shared.clear();
            if (second == first + 1) {
                shared.push_back(curves[first]->evalPoint(curves[first]->interval().upperBound()));
            }
            if (closed && first == 0 && second == total - 1) {
                shared.push_back(curves[first]->evalPoint(curves[first]->interval().lowerBound()));
            }
            contacts.clear();
            // Two lines that overlap by more than the tolerance run back over each other.
            double overlapLength = 0.0;
            contactsOf(*curves[first], 0, *curves[second], 0, contacts, &overlapLength);
            if (overlapLength > tolerance) {
                return true;
            }
            // Two lines joined at a vertex meet nowhere else unless they overlap. Nearly parallel, their crossing
            // is found only to within the point tolerance over the sine of their angle, which may lie farther
            // from the vertex than the chain's tolerance.
            if (neighbours && curves[first]->type() == ZyGe::kLineSeg2d && curves[second]->type() == ZyGe::kLineSeg2d &&
                joinedAtEnds(*curves[first], *curves[second], second == first + 1, tolerance)) {
                continue;
            }
            for (const Contact& contact : contacts) {
                const bool expected = std::any_of(shared.begin(), shared.end(), [&](const ZyGePoint2d& vertex) {
                    return vertex.distanceTo(contact.point) <= tolerance;
                });
                if (!expected) {
                    return true;
                }
            }
        }
    }
    return false;
}

void KalGeCompCurve2d::joinColinearSegments()
{
    bool merged = !hasEmptySlot();
    while (merged && count() > 1) {
        merged = false;
        for (int index = 0; index + 1 < count(); ++index) {
            KalGeSegment2d& kept = *segmentAt(index);
            const KalGeSegment2d& next = *segmentAt(index + 1);
            if (mayMerge(kept, next) && reachTo(kept, next.endPoint(), true) == Hosk::eOk) {
                transferSegmentDataForJoin(kept, next);
                deleteSegmentAt(index + 1);
                merged = true;
                --index;
            }
        }
        // Over the seam the first segment stays and reaches back to the last one's start.
        if (count() > 1 && isClosed()) {
            KalGeSegment2d& first = *firstSegment();
            const KalGeSegment2d& last = *lastSegment();
            if (mayMerge(last, first) && reachTo(first, last.startPoint(), false) == Hosk::eOk) {
                transferSegmentDataForJoin(first, last);
                deleteSegmentAt(count() - 1);
                merged = true;
            }
        }
    }
}

void KalGeCompCurve2d::intoPointArray(double deviation, ZyGePoint2dArray& points, int maxFacets) const
{
    for (int index = 0; index < count(); ++index) {
        if (segmentAt(index) == nullptr) {
            continue;
        }
        const KalGeSegment2d& segment = *segmentAt(index);
        points.append(segment.startPoint());
        const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(segment.curvePtr());
        if (arc == nullptr || deviation < 0.0) {
            continue;
        }
        const int perCircle = deviation == 0.0 ? std::max(maxFacets, Kal::kMinimumFacetsPerCircle)
                                               : Kal::getFacetCircleRes(deviation, arc->radius(), maxFacets);
        const double sweep = arc->endAng() - arc->startAng();
        const int chords = std::max(1, static_cast<int>(std::ceil(perCircle * sweep / kTwoPi - KalTol::sLooseParam)));
        for (int step = 1; step < chords; ++step) {
            points.append(arc->evalPoint(arc->startAng() + sweep * step / chords));
        }
    }
    if (!isEmpty() && !closesItself()) {
        points.append(endPoint());
    }
}

namespace {

bool runsAlong(const KalGeSegment2d& segment, const ZyGeLine2d& line)
{
    if (!segment.isLine()) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    return line.distanceTo(segment.startPoint()) <= tolerance && line.distanceTo(segment.endPoint()) <= tolerance;
}

} // namespace

void KalGeCompCurve2d::clipStart(const ZyGeLine2d& line)
{
    if (hasEmptySlot()) {
        return;
    }
    int contactIndex = -1;
    double contactParam = 0.0;
    for (int index = 0; index < count() && contactIndex < 0; ++index) {
        const KalGeSegment2d& segment = *segmentAt(index);
        const ZyGeCurve2d* curve = segment.curvePtr();
        if (curve == nullptr) {
            continue;
        }
        if (runsAlong(segment, line)) {
            contactIndex = index;
            contactParam = curve->interval().lowerBound();
            break;
        }
        ZyGePoint2dArray points;
        ZyGeDoubleArray params;
        ZyGeDoubleArray lineParams;
        if (curve->intersectWith(line, points, params, lineParams) && params.length() > 0) {
            contactIndex = index;
            contactParam = *std::min_element(&params[0], &params[0] + params.length());
        }
    }
    if (contactIndex < 0) {
        return;
    }
    assertParentWriteEnabled();
    const ZyGePoint2d contact = pointAtParam(contactIndex, contactParam);
    for (int index = 0; index < contactIndex; ++index) {
        deleteSegmentAt(0);
    }
    KalGeSegment2d& first = *firstSegment();
    const ZyGeInterval interval = first.curvePtr()->interval();
    first.curvePtr()->setInterval(ZyGeInterval(contactParam, interval.upperBound()));
    KalGeCurveOps::putLineOnUnitInterval(*first.curvePtr());
    const double tolerance = ZyGeContext::gTol.equalPoint();
    while (!isEmpty() && (runsAlong(*firstSegment(), line) || firstSegment()->isZeroLength(tolerance))) {
        if (count() == 1) {
            // All is cut away: one zero-length segment stays where the chain last met the line.
            const ZyGePoint2d end = firstSegment()->endPoint();
            std::unique_ptr<KalGeSegment2d> point = firstSegment()->cloneSegment();
            point->setCurve(std::make_unique<ZyGeLineSeg2d>(end, end));
            static_cast<void>(replaceSegmentAt(0, std::move(point)));
            return;
        }
        deleteSegmentAt(0);
    }
    if (isEmpty()) {
        std::unique_ptr<KalGeSegment2d> point = std::make_unique<KalGeSegment2d>(contact, contact);
        insertSegmentAt(0, std::move(point));
    }
}

void KalGeCompCurve2d::clipEnd(const ZyGeLine2d& line)
{
    reverse();
    clipStart(line);
    reverse();
}

std::vector<KalGeCompCurve2dVertex> KalGeCompCurve2d::getVertices() const
{
    std::vector<KalGeCompCurve2dVertex> vertices;
    if (isEmpty() || hasEmptySlot()) {
        return vertices;
    }
    const bool closed = isClosed();
    const int last = count() - 1;
    for (int index = 0; index <= last; ++index) {
        const int before = index > 0 ? index - 1 : (closed ? last : -1);
        vertices.push_back({segmentAt(index)->startPoint(), before, index});
    }
    if (!closed) {
        vertices.push_back({endPoint(), last, -1});
    }
    return vertices;
}

bool KalGeCompCurve2d::insertVertex(const ZyGePoint2d& point)
{
    const double tolerance = connectTolerance();
    for (int index = 0; index < count(); ++index) {
        KalGeSegment2d* segment = segmentAt(index);
        if (std::unique_ptr<KalGeSegment2d> rest = segment != nullptr ? segment->split(point, tolerance) : nullptr) {
            insertSegmentAt(index + 1, std::move(rest));
            return true;
        }
    }
    return false;
}

void KalGeCompCurve2d::orientAboutPoint(const ZyGePoint2d& point)
{
    if (isEmpty() || hasEmptySlot()) {
        return;
    }
    const double tolerance = connectTolerance();
    for (int index = 0; index < count(); ++index) {
        KalGeSegment2d& segment = *segmentAt(index);
        if (segment.startPoint().distanceTo(point) <= tolerance) {
            break;
        }
        if (std::unique_ptr<KalGeSegment2d> rest = segment.split(point, tolerance)) {
            insertSegmentAt(index + 1, std::move(rest));
            break;
        }
    }
    int nearest = 0;
    for (int index = 1; index < count(); ++index) {
        if (segmentAt(index)->startPoint().distanceTo(point) < segmentAt(nearest)->startPoint().distanceTo(point)) {
            nearest = index;
        }
    }
    if (nearest != 0) {
        assertParentWriteEnabled();
        rotateSlots(nearest);
    }
}
