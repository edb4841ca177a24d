#include "KalOpeningEndcaps/KalOesMitre.h"

#include "KalOpeningEndcaps/KalOesEndcapProxy.h"
#include "KalOpeningEndcaps/KalOesSegment3d.h"
#include "KalOpeningEndcaps/KalOesu.h"

#include "Moldex/Plane.h"

#include "ZyGeLine3d.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kAngleTolerance = 1e-8;

double returnOffsetOf(const KalOesSegment3d& segment)
{
    return segment.endcapProxy() != nullptr ? segment.endcapProxy()->returnOffset : 0.0;
}

bool hasApplicableCap(const KalOesSegment3d& segment)
{
    const KalOesEndcapProxy* proxy = segment.endcapProxy();
    if (proxy == nullptr) {
        return false;
    }
    return std::any_of(proxy->caps().begin(), proxy->caps().end(),
                       [](const auto& entry) { return KalOesu::isApplicableEndcapLine(entry.second.get()); });
}

// Whether the path turns clockwise about the normal at the joint, from the incoming to the outgoing tangent:
// an angle strictly between a half and a full turn.
bool turnsBackward(const ZyGeVector3d& incoming, const ZyGeVector3d& outgoing, const ZyGeVector3d& normal)
{
    const double angle = incoming.angleTo(outgoing, normal);
    return angle > M_PI + kAngleTolerance && angle < 2.0 * M_PI - kAngleTolerance;
}

// The tangent moved into the plane; along the normal, the direction of the curve's shadow on the plane at the
// parameter instead.
bool inPlane(const ZyGeVector3d& tangent, const ZyGePlane& plane, const ZyGeCurve3d* curve, bool atEnd,
             ZyGeVector3d& projected)
{
    const ZyGeVector3d normal = plane.normal();
    if (!tangent.isCodirectionalTo(normal) && !tangent.isCodirectionalTo(-normal)) {
        projected = tangent.orthoProject(normal).normal();
        return true;
    }
    if (curve == nullptr) {
        return false;
    }
    const std::unique_ptr<ZyGeEntity3d> shadow = curve->project(plane, normal);
    const auto* shadowCurve = dynamic_cast<const ZyGeCurve3d*>(shadow.get());
    if (shadowCurve == nullptr) {
        return false;
    }
    ZyGeInterval interval;
    shadowCurve->getInterval(interval);
    ZyGeVector3dArray derivatives;
    shadowCurve->evalPoint(atEnd ? interval.upperBound() : interval.lowerBound(), 1, derivatives);
    if (derivatives.isEmpty()) {
        return false;
    }
    projected = derivatives[0].normal();
    return true;
}

std::unique_ptr<KalOesMitre> bestFit(const KalOesSegment3d* segment, const ZyGePlane& plane, bool isStart)
{
    const KalOesSegment3d* other = isStart ? segment->prev() : segment->next();
    if (other == nullptr) {
        return std::make_unique<KalOesMitreStandard>(segment, plane, isStart);
    }
    const bool own = hasApplicableCap(*segment);
    const bool neighbours = hasApplicableCap(*other);
    const bool bothStraight = segment->isLine() && other->isLine();
    const bool offsetsDiffer =
        std::fabs(returnOffsetOf(*segment) - returnOffsetOf(*other)) > ZyGeContext::gTol.equalPoint();
    if (!own) {
        if ((neighbours || offsetsDiffer) && bothStraight) {
            return std::make_unique<KalOesMitreVerticalToCurrentSeg>(segment, plane, isStart);
        }
        return std::make_unique<KalOesMitreStandard>(segment, plane, isStart);
    }
    if (!neighbours) {
        return std::make_unique<KalOesMitreVerticalToCurrentSeg>(segment, plane, isStart);
    }
    if (bothStraight) {
        return std::make_unique<KalOesMitreVerticalToNextSeg>(segment, plane, isStart);
    }
    return std::make_unique<KalOesMitreStandard>(segment, plane, isStart);
}

std::unique_ptr<KalOesMitre> calcMitre(const KalOesSegment3d* segment, const ZyGePlane& plane, bool isStart, int type)
{
    switch (type) {
    case KalOesMitreFactory::kBestFit:
        return segment != nullptr ? bestFit(segment, plane, isStart) : nullptr;
    case KalOesMitreFactory::kStandard:
        return std::make_unique<KalOesMitreStandard>(segment, plane, isStart);
    case KalOesMitreFactory::kVerticalToCurrentSeg:
        return std::make_unique<KalOesMitreVerticalToCurrentSeg>(segment, plane, isStart);
    case KalOesMitreFactory::kVerticalToNextSeg:
        return std::make_unique<KalOesMitreVerticalToNextSeg>(segment, plane, isStart);
    default:
        return nullptr;
    }
}

} // namespace

Hosk::ErrorStatus KalOesMitre::getMitrePlane(Moldex::Plane& plane) const
{
    ZyGePlane host;
    const Hosk::ErrorStatus status = getMitrePlane(host);
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    host.getCoefficients(a, b, c, d);
    plane = Moldex::Plane(Moldex::Vector3d(a, b, c), d);
    return status;
}

const KalOesSegment3d* KalOesMitre::first() const
{
    return m_segment == nullptr ? nullptr : (m_isStart ? m_segment->prev() : m_segment);
}

const KalOesSegment3d* KalOesMitre::second() const
{
    return m_segment == nullptr ? nullptr : (m_isStart ? m_segment : m_segment->next());
}

const KalOesSegment3d* KalOesMitre::neighbour() const
{
    return m_segment == nullptr ? nullptr : (m_isStart ? m_segment->prev() : m_segment->next());
}

ZyGePoint3d KalOesMitre::jointPoint() const
{
    return m_isStart ? m_segment->startPoint() : m_segment->endPoint();
}

Hosk::ErrorStatus KalOesMitreStandard::getMitrePlane(ZyGePlane& plane) const
{
    Hosk::ErrorStatus status = Hosk::eInvalidInput;
    const KalOesSegment3d* incoming = first();
    const KalOesSegment3d* outgoing = second();
    if (incoming != nullptr && outgoing != nullptr) {
        const ZyGeVector3d& d1 = incoming->endDir();
        const ZyGeVector3d& d2 = outgoing->startDir();
        if (d1.isCodirectionalTo(d2)) {
            plane = ZyGePlane(incoming->endPoint(), d1);
            status = Hosk::eOk;
        } else if (std::fabs(returnOffsetOf(*incoming) - returnOffsetOf(*outgoing)) <= ZyGeContext::gTol.equalPoint()) {
            // The plane that bisects the bend.
            const ZyGeVector3d u = (-d2).crossProduct(d1).normal();
            const ZyGeVector3d v = (d1 - d2).normal();
            plane = ZyGePlane(incoming->endPoint(), u.crossProduct(v));
            status = Hosk::eOk;
        } else {
            status = handleSegs(plane);
        }
    }
    if (m_isStart) {
        plane = ZyGePlane(plane.pointOnPlane(), -plane.normal());
    }
    return status;
}

bool KalOesMitreStandard::projectVectors(ZyGeVector3d& incoming, ZyGeVector3d& outgoing) const
{
    return inPlane(first()->endDir(), m_profilePlane, first()->curve(), true, incoming) &&
           inPlane(second()->startDir(), m_profilePlane, second()->curve(), false, outgoing);
}

Hosk::ErrorStatus KalOesMitreStandard::handleSegs(ZyGePlane& plane) const
{
    ZyGeVector3d p1;
    ZyGeVector3d p2;
    if (!projectVectors(p1, p2)) {
        return Hosk::eInvalidInput;
    }
    // Each tangent line moves sideways by its own endcap's return offset, away from the opening.
    const ZyGeVector3d normal = m_profilePlane.normal();
    const ZyGeVector3d side1 = p1.crossProduct(-normal).normal() * returnOffsetOf(*first());
    const ZyGeVector3d side2 = p2.crossProduct(-normal).normal() * returnOffsetOf(*second());
    const ZyGeLine3d line1(first()->endPoint() + side1, p1);
    const ZyGeLine3d line2(second()->startPoint() + side2, p2);
    ZyGePoint3d meeting;
    if (!line1.intersectWith(line2, meeting)) {
        return Hosk::eInvalidInput;
    }
    const ZyGeVector3d w = p1 - p2;
    const ZyGeVector3d c = p1.crossProduct(-p2);
    plane = ZyGePlane(meeting, w.crossProduct(c));
    return Hosk::eOk;
}

void KalOesMitreVertical::neighbourReach(double& returnOffset, double& depth) const
{
    const KalOesSegment3d* other = neighbour();
    const KalOesEndcapProxy* proxy = other != nullptr ? other->endcapProxy() : nullptr;
    returnOffset = proxy != nullptr ? proxy->returnOffset : 0.0;
    depth = 0.0;
    if (proxy != nullptr) {
        ZyGePoint2d lowest;
        ZyGePoint2d highest;
        proxy->extents.getMinMaxPoints(lowest, highest);
        depth = highest.x - lowest.x;
    }
    if (returnOffset < 0.0 && std::fabs(depth) <= std::fabs(returnOffset)) {
        returnOffset = -std::fabs(depth);
    }
}

Hosk::ErrorStatus KalOesMitreVertical::getMitrePlane(ZyGePlane& plane) const
{
    const KalOesSegment3d* other = neighbour();
    if (m_segment == nullptr || other == nullptr) {
        return Hosk::eGeometryFailed;
    }
    const ZyGeVector3d normal = m_profilePlane.normal();
    const double s = sense();
    const ZyGeVector3d current = m_isStart ? m_segment->startDir() : m_segment->endDir();
    const ZyGeVector3d neighbourTangent = m_isStart ? other->endDir() : other->startDir();
    ZyGeVector3d direction;
    ZyGePoint3d hook;
    if (!current.isParallelTo(neighbourTangent)) {
        direction = neighbourTangent.crossProduct(normal * s).normal();
        hook = getHookPoint(direction);
    } else {
        direction = neighbourTangent;
        hook = jointPoint();
    }
    if (direction.isZeroLength()) {
        return Hosk::eDegenerateDirection;
    }
    if (turnsBackward(first()->endDir(), second()->startDir(), normal)) {
        direction = -direction;
    }
    direction = direction * s;
    plane = ZyGePlane(hook, direction);
    return Hosk::eOk;
}

ZyGePoint3d KalOesMitreVerticalToCurrentSeg::getHookPoint(const ZyGeVector3d& direction) const
{
    double returnOffset = 0.0;
    double depth = 0.0;
    neighbourReach(returnOffset, depth);
    return jointPoint() + direction * (sense() * returnOffset);
}

ZyGePoint3d KalOesMitreVerticalToNextSeg::getHookPoint(const ZyGeVector3d& direction) const
{
    double returnOffset = 0.0;
    double depth = 0.0;
    neighbourReach(returnOffset, depth);
    // At a concave corner the neighbour's caps lie on this side already.
    const double extra = turnsBackward(first()->endDir(), second()->startDir(), m_profilePlane.normal()) ? 0.0 : depth;
    return jointPoint() + direction * (sense() * (returnOffset + extra));
}

std::unique_ptr<KalOesMitre> KalOesMitreFactory::startMitre(const KalOesSegment3d* segment,
                                                            const ZyGePlane& profilePlane, int type)
{
    return calcMitre(segment, profilePlane, true, type);
}

std::unique_ptr<KalOesMitre> KalOesMitreFactory::endMitre(const KalOesSegment3d* segment, const ZyGePlane& profilePlane,
                                                          int type)
{
    return calcMitre(segment, profilePlane, false, type);
}
