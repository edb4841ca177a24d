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

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Contact {
    int index;
    double param;
    ZyGePoint2d point;
};

// The points where one segment's curve meets the other curve, with overlaps of lines reduced to one point.
void contactsOf(const ZyGeCurve2d& segmentCurve, int index, const ZyGeCurve2d& other, std::vector<Contact>& contacts)
{
    if (segmentCurve.type() == ZyGe::kLineSeg2d && other.type() == ZyGe::kLineSeg2d) {
        const auto& line = static_cast<const ZyGeLineSeg2d&>(segmentCurve);
        const auto& otherLine = static_cast<const ZyGeLineSeg2d&>(other);
        std::unique_ptr<ZyGeLinearEnt2d> common;
        if (line.isColinearTo(otherLine) && line.overlap(otherLine, common) && common != nullptr) {
            const auto& overlap = static_cast<const ZyGeLineSeg2d&>(*common);
            const double tolerance = ZyGeContext::gTol.equalPoint();
            const bool otherInside =
                overlap.length() + tolerance >= otherLine.length() && overlap.length() + tolerance < line.length();
            ZyGePoint2d point = otherInside ? otherLine.midPoint() : overlap.startPoint();
            if (!otherInside && line.paramOf(overlap.endPoint()) < line.paramOf(point)) {
                point = overlap.endPoint();
            }
            contacts.push_back({index, line.paramOf(point), point});
            return;
        }
    }
    ZyGePoint2dArray points;
    ZyGeDoubleArray params;
    ZyGeDoubleArray otherParams;
    if (segmentCurve.intersectWith(other, points, params, otherParams)) {
        for (int at = 0; at < points.length(); ++at) {
            contacts.push_back({index, params[at], points[at]});
        }
    }
}

// Sorted along the chain, each point once: a contact at a shared vertex is found on both neighbours.
bool appendContacts(std::vector<Contact>& contacts, bool closed, ZyGePoint2dArray& points)
{
    std::stable_sort(contacts.begin(), contacts.end(), [](const Contact& first, const Contact& second) {
        return first.index != second.index ? first.index < second.index : first.param < second.param;
    });
    const double tolerance = std::max(ZyGeContext::gTol.equalPoint(), KalGeCompCurve2d::kConnectTolerance);
    std::vector<ZyGePoint2d> kept;
    for (const Contact& contact : contacts) {
        if (!kept.empty() && kept.back().distanceTo(contact.point) <= tolerance) {
            continue;
        }
        kept.push_back(contact.point);
    }
    if (closed && kept.size() > 1 && kept.back().distanceTo(kept.front()) <= tolerance) {
        kept.pop_back();
    }
    for (const ZyGePoint2d& point : kept) {
        points.append(point);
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

bool mayMerge(const KalGeSegment2d& first, const KalGeSegment2d& second)
{
    return first.isVisible() == second.isVisible() && first.position() == second.position() &&
           first.hasSameAttributeAs(second) && (continuesLine(first, second) || continuesArc(first, second));
}

} // namespace

bool KalGeCompCurve2d::intersectWith(const ZyGeCurve2d& curve, ZyGePoint2dArray& points) const
{
    std::vector<Contact> contacts;
    for (int index = 0; index < count(); ++index) {
        if (const ZyGeCurve2d* own = segmentAt(index)->curvePtr()) {
            contactsOf(*own, index, curve, contacts);
        }
    }
    return appendContacts(contacts, isClosed(), points);
}

bool KalGeCompCurve2d::intersectWith(const KalGeCompCurve2d& other, ZyGePoint2dArray& points) const
{
    std::vector<Contact> contacts;
    for (int index = 0; index < count(); ++index) {
        const ZyGeCurve2d* own = segmentAt(index)->curvePtr();
        for (int otherIndex = 0; own != nullptr && otherIndex < other.count(); ++otherIndex) {
            if (const ZyGeCurve2d* theirs = other.segmentAt(otherIndex)->curvePtr()) {
                contactsOf(*own, index, *theirs, contacts);
            }
        }
    }
    return appendContacts(contacts, isClosed(), points);
}

bool KalGeCompCurve2d::isSelfIntersecting(bool) const
{
    const double tolerance = connectTolerance();
    std::vector<const ZyGeCurve2d*> curves;
    for (const auto& segment : m_segments) {
        if (segment->curvePtr() != nullptr && !segment->isZeroLength(tolerance)) {
            curves.push_back(segment->curvePtr());
        }
    }
    const std::size_t total = curves.size();
    const bool closed = isClosed();
    for (std::size_t first = 0; first < total; ++first) {
        for (std::size_t second = first + 1; second < total; ++second) {
            // The vertices that the two share as neighbours, where contact is expected.
            std::vector<ZyGePoint2d> shared;
            if (second == first + 1) {
                shared.push_back(curves[first]->evalPoint(curves[first]->interval().upperBound()));
            }
            if (closed && first == 0 && second == total - 1) {
                shared.push_back(curves[first]->evalPoint(curves[first]->interval().lowerBound()));
            }
            std::vector<Contact> contacts;
            contactsOf(*curves[first], 0, *curves[second], contacts);
            if (curves[first]->type() == ZyGe::kLineSeg2d && curves[second]->type() == ZyGe::kLineSeg2d) {
                const auto& line = static_cast<const ZyGeLineSeg2d&>(*curves[first]);
                const auto& other = static_cast<const ZyGeLineSeg2d&>(*curves[second]);
                std::unique_ptr<ZyGeLinearEnt2d> common;
                if (line.isColinearTo(other) && line.overlap(other, common) && common != nullptr &&
                    static_cast<const ZyGeLineSeg2d&>(*common).length() > tolerance) {
                    return true;
                }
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
    bool merged = true;
    while (merged && count() > 1) {
        merged = false;
        for (int index = 0; index + 1 < count(); ++index) {
            KalGeSegment2d& kept = *segmentAt(index);
            const KalGeSegment2d& next = *segmentAt(index + 1);
            if (mayMerge(kept, next) && kept.setEndPoint(next.endPoint()) == Hosk::eOk) {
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
            if (mayMerge(last, first) && first.setStartPoint(last.startPoint()) == Hosk::eOk) {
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
    if (isEmpty()) {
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
        if (std::unique_ptr<KalGeSegment2d> rest = segmentAt(index)->split(point, tolerance)) {
            insertSegmentAt(index + 1, std::move(rest));
            return true;
        }
    }
    return false;
}

void KalGeCompCurve2d::orientAboutPoint(const ZyGePoint2d& point)
{
    if (isEmpty()) {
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
        std::rotate(m_segments.begin(), m_segments.begin() + nearest, m_segments.end());
    }
}
