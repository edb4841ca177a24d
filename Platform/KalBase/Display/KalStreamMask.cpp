#include "Display/KalStreamMask.h"

#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGePoint2d.h"

#include "Moldex/Face.h"
#include "Moldex/HostConversions.h"

#include <cmath>

namespace {

void keepInside(double parameter, std::vector<double>& parameters)
{
    if (parameter > 0.0 && parameter < 1.0)
        parameters.push_back(parameter);
}

ZyGePoint2d flat(const ZyGePoint3d& point)
{
    return {point.x, point.y};
}

// Where the segment a + t (b − a) meets the line through p and q, if they are not parallel.
void lineCrossing(const ZyGePoint2d& a, const ZyGePoint2d& b, const ZyGePoint2d& p, const ZyGePoint2d& q,
                  std::vector<double>& parameters)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double ex = q.x - p.x;
    const double ey = q.y - p.y;
    const double denominator = dx * ey - dy * ex;
    if (denominator == 0.0)
        return;
    keepInside(((p.x - a.x) * ey - (p.y - a.y) * ex) / denominator, parameters);
}

// Where the segment meets the circle of an arc from p to q with the bulge (tan of a quarter of its sweep).
void arcCrossings(const ZyGePoint2d& a, const ZyGePoint2d& b, const ZyGePoint2d& p, const ZyGePoint2d& q, double bulge,
                  std::vector<double>& parameters)
{
    const double cx = q.x - p.x;
    const double cy = q.y - p.y;
    // The centre lies off the chord's middle, to its left, by (1 − b²) / (4 b) chord lengths.
    const double offset = (1.0 - bulge * bulge) / (4.0 * bulge);
    const double centerX = (p.x + q.x) / 2.0 - cy * offset;
    const double centerY = (p.y + q.y) / 2.0 + cx * offset;
    const double radius = std::hypot(cx, cy) * (1.0 + bulge * bulge) / (4.0 * std::abs(bulge));
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double fx = a.x - centerX;
    const double fy = a.y - centerY;
    const double qa = dx * dx + dy * dy;
    const double qb = 2.0 * (fx * dx + fy * dy);
    const double qc = fx * fx + fy * fy - radius * radius;
    const double discriminant = qb * qb - 4.0 * qa * qc;
    if (qa == 0.0 || discriminant < 0.0)
        return;
    const double root = std::sqrt(discriminant);
    keepInside((-qb - root) / (2.0 * qa), parameters);
    keepInside((-qb + root) / (2.0 * qa), parameters);
}

} // namespace

void KalStreamMask::cutBody(Moldex::Body&) const {}

KalStreamMaskProfile::KalStreamMaskProfile(const KalImpMaskProfile& profile, const ZyGeMatrix3d& pushTransform)
    : m_profile(profile), m_worldToMask(pushTransform.inverse())
{
}

bool KalStreamMaskProfile::hides(const ZyGePoint3d& worldPoint) const
{
    ZyGePoint3d local = worldPoint;
    local.transformBy(m_worldToMask);
    const int code = m_profile.pointInProfile(flat(local));
    if (code == KalGeProfile::kOnCounterClockwise || code == KalGeProfile::kOnClockwise)
        return m_profile.hideSegmentsOnEdge();
    const bool inside = code == KalGeProfile::kInside;
    return m_profile.isInverted() ? !inside : inside;
}

void KalStreamMaskProfile::crossings(const ZyGePoint3d& start, const ZyGePoint3d& end,
                                     std::vector<double>& parameters) const
{
    // The projection along the mask's Z is affine, so parameters along the projected segment are those along
    // the world one.
    ZyGePoint3d localStart = start;
    ZyGePoint3d localEnd = end;
    localStart.transformBy(m_worldToMask);
    localEnd.transformBy(m_worldToMask);
    const ZyGePoint2d a = flat(localStart);
    const ZyGePoint2d b = flat(localEnd);
    for (const auto& ring : m_profile.rings()) {
        for (int index = 0; index < ring->count(); ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            const ZyGePoint2d p = segment->startPoint();
            const ZyGePoint2d q = segment->endPoint();
            if (segment->isArc())
                arcCrossings(a, b, p, q, segment->bulge(), parameters);
            else
                lineCrossing(a, b, p, q, parameters);
        }
    }
}

KalStreamMaskBody::KalStreamMaskBody(const Moldex::Body& body, const ZyGeMatrix3d& pushTransform) : m_body(body)
{
    m_body.transform(Moldex::toMoldex(pushTransform));
}

bool KalStreamMaskBody::hides(const ZyGePoint3d& worldPoint) const
{
    return m_body.contains(Moldex::toMoldex(worldPoint)) != 0;
}

void KalStreamMaskBody::crossings(const ZyGePoint3d& start, const ZyGePoint3d& end,
                                  std::vector<double>& parameters) const
{
    // Crossing every face's plane splits the segment at least wherever it enters or leaves the body.
    const Moldex::Point3d a = Moldex::toMoldex(start);
    const Moldex::Point3d b = Moldex::toMoldex(end);
    for (const Moldex::Face* face = m_body.faceList(); face != nullptr; face = face->next()) {
        const Moldex::Plane& plane = face->plane();
        const double atStart = plane.distance(a);
        const double atEnd = plane.distance(b);
        if ((atStart < 0.0) != (atEnd < 0.0) && atStart != atEnd)
            keepInside(atStart / (atStart - atEnd), parameters);
    }
}

void KalStreamMaskBody::cutBody(Moldex::Body& body) const
{
    body -= m_body;
}
