#include "KalOpeningEndcaps/KalOesWallData.h"

#include "KalOpeningEndcaps/KalOesEndcapCache.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Modeler/KalBodyBoost.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeCylindricalSurf.h"
#include "Profiles/KalGeFunctions.h"

#include "Moldex/ErrorCode.h"
#include "Moldex/HostConversions.h"
#include "Moldex/Vertex.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg3d.h"

#include <cmath>

namespace {

// An arc whose normal is within this of -Z turns right.
constexpr double kDownwardNormalTolerance = 1e-8;
// The fallback clip box of a straight wall reaches this many wall thicknesses beyond either face.
constexpr double kClipThicknessesBeyondFaces = 5.0;

} // namespace

KalOesWallData::KalOesWallData(ComponentBodies& componentBodies, bool build, const KalDbWall* wall,
                               const Moldex::Body* clipBody, const Moldex::Body* upperClipBody,
                               const Moldex::Body* lowerClipBody, bool curvedClipping)
    : m_componentBodies(componentBodies), m_wall(wall), m_curvedClipping(curvedClipping)
{
    m_database = wall != nullptr && wall->database() != nullptr ? wall->database()
                                                                : zydbHostApplicationServices()->workingDatabase();
    if (wall != nullptr) {
        m_wallType = wall->wallType();
    }
    if (!build || wall == nullptr) {
        return;
    }
    const auto copy = [](const Moldex::Body* body) {
        return body != nullptr ? std::make_unique<Moldex::Body>(*body) : nullptr;
    };
    if (curvedClipping) {
        m_upperClipBody = copy(upperClipBody);
        m_lowerClipBody = copy(lowerClipBody);
    } else {
        m_clipBody = copy(clipBody);
    }
    wall->getEcs(m_wallEcs);
    m_centerCurve = wall->centerCurve(nullptr);
    if (m_centerCurve != nullptr) {
        m_centerCurve->transformBy(m_wallEcs.inverse());
    }
    buildInterval();
    if (m_centerCurve != nullptr && m_wallType == KalImpWall::kStraightWall) {
        const auto& line = static_cast<const ZyGeLineSeg3d&>(*m_centerCurve);
        m_rightSidePositive = !(line.endPoint() - line.startPoint()).isCodirectionalTo(ZyGeVector3d::kXAxis);
    } else if (m_centerCurve != nullptr && m_wallType == KalImpWall::kCurvedWall) {
        const auto& arc = static_cast<const ZyGeCircArc3d&>(*m_centerCurve);
        m_rightSidePositive = std::fabs(arc.normal().z + 1.0) > kDownwardNormalTolerance;
    }
    calcInsideWallSurf();
    buildClippingPlanes();
    buildBodyPastEnds();
}

KalOesWallData::~KalOesWallData() = default;

void KalOesWallData::buildInterval()
{
    m_bodyInterval.init();
    for (const auto& body : m_componentBodies) {
        if (body != nullptr) {
            m_bodyInterval += KalBodyBoost::intervalExact(*body);
        }
    }
}

void KalOesWallData::calcInsideWallSurf()
{
    if (m_centerCurve == nullptr) {
        return;
    }
    const double halfWidth = m_wall->width() / 2.0;
    std::unique_ptr<ZyGeCurve3d> inside;
    if (m_wallType == KalImpWall::kStraightWall) {
        inside = m_centerCurve->copyCurve();
        inside->translateBy(ZyGeVector3d(0.0, m_rightSidePositive ? halfWidth : -halfWidth, 0.0));
    } else if (m_wallType == KalImpWall::kCurvedWall) {
        auto arc = std::make_unique<ZyGeCircArc3d>(static_cast<const ZyGeCircArc3d&>(*m_centerCurve));
        arc->setRadius(arc->radius() + (m_rightSidePositive ? halfWidth : -halfWidth));
        inside = std::move(arc);
    }
    if (inside == nullptr) {
        return;
    }
    // The surface is a vertical sheet without end: its plan curve is all that it needs.
    if (const std::unique_ptr<ZyGeCurve2d> plan = Kal::get2dCurveFrom3d(*inside)) {
        m_insideWallSurface = std::make_unique<KalGeCylindricalSurf>(*plan);
    }
}

void KalOesWallData::getWallStartAndEndEcOffset(double& startOffset, double& endOffset) const
{
    startOffset = 0.0;
    endOffset = 0.0;
    if (m_wall == nullptr) {
        return;
    }
    const KalDbObjectPointer<KalDbWallStyle> style(m_wall->styleId(), ZyDb::kForRead);
    const KalDbWallStyle* styleObject = style.openStatus() == Hosk::eOk ? style.object() : nullptr;
    KalOesEndcapCache& cache = KalOesEndcapCache::instance();
    startOffset = cache[m_wall->startingEndcapStyleId(styleObject)]->returnOffset;
    endOffset = cache[m_wall->endingEndcapStyleId(styleObject)]->returnOffset;
}

void KalOesWallData::enlargeCurve(ZyGeCurve3d& curve, double startExtension, double endExtension)
{
    if (curve.type() == ZyGe::kLineSeg3d) {
        auto& line = static_cast<ZyGeLineSeg3d&>(curve);
        const ZyGeVector3d direction = (line.endPoint() - line.startPoint()).normal();
        line.set(line.startPoint() - direction * startExtension, line.endPoint() + direction * endExtension);
        return;
    }
    if (curve.type() != ZyGe::kCircArc3d) {
        return;
    }
    auto& arc = static_cast<ZyGeCircArc3d&>(curve);
    if (arc.isFullCircle() || arc.radius() <= 0.0) {
        return;
    }
    ZyGePoint3d start = arc.startPoint();
    ZyGePoint3d end = arc.endPoint();
    start.rotateBy(-std::fabs(startExtension) / arc.radius(), arc.normal(), arc.center());
    end.rotateBy(std::fabs(endExtension) / arc.radius(), arc.normal(), arc.center());
    const double sweep =
        arc.endAng() - arc.startAng() + (std::fabs(startExtension) + std::fabs(endExtension)) / arc.radius();
    ZyGePoint3d middle = start;
    middle.rotateBy(sweep / 2.0, arc.normal(), arc.center());
    arc.set(start, middle, end);
}

void KalOesWallData::endPlanesOf(const ZyGeCurve3d& curve, std::optional<Moldex::Plane>& startPlane,
                                 std::optional<Moldex::Plane>& endPlane)
{
    ZyGeInterval interval;
    curve.getInterval(interval);
    ZyGeVector3dArray derivatives;
    const ZyGePoint3d start = curve.evalPoint(interval.lowerBound(), 1, derivatives);
    const ZyGeVector3d startDirection = derivatives[0].normal();
    derivatives.setLogicalLength(0);
    const ZyGePoint3d end = curve.evalPoint(interval.upperBound(), 1, derivatives);
    const ZyGeVector3d endDirection = derivatives[0].normal();
    // Both normals point away from the wall, so that a cut keeps the wall.
    startPlane = Moldex::toMoldex(ZyGePlane(start, -startDirection));
    endPlane = Moldex::toMoldex(ZyGePlane(end, endDirection));
}

void KalOesWallData::buildClippingPlanes()
{
    if (m_centerCurve == nullptr) {
        return;
    }
    endPlanesOf(*m_centerCurve, m_startLinePlane, m_endLinePlane);
    double startOffset = 0.0;
    double endOffset = 0.0;
    getWallStartAndEndEcOffset(startOffset, endOffset);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (std::fabs(startOffset) > tolerance || std::fabs(endOffset) > tolerance) {
        enlargeCurve(*m_centerCurve, std::fabs(startOffset), std::fabs(endOffset));
    }
    endPlanesOf(*m_centerCurve, m_startClipPlane, m_endClipPlane);

    if (m_bodyInterval.isEmpty()) {
        return;
    }
    const Moldex::Point3d& low = m_bodyInterval.lower;
    const Moldex::Point3d& high = m_bodyInterval.upper;
    const double length = high.x - low.x;
    const double thickness = high.y - low.y;
    const double height = high.z - low.z;
    const auto missing = [](const std::unique_ptr<Moldex::Body>& body) { return body == nullptr || body->isEmpty(); };
    if (m_curvedClipping) {
        if (missing(m_upperClipBody)) {
            m_upperClipBody = std::make_unique<Moldex::Body>(
                Moldex::Body::box({low.x, low.y - thickness, high.z}, {length, 2.0 * thickness, height}));
        }
        if (missing(m_lowerClipBody)) {
            m_lowerClipBody = std::make_unique<Moldex::Body>(
                Moldex::Body::box({low.x, low.y - thickness, low.z}, {length, 2.0 * thickness, -height}));
        }
    } else if (missing(m_clipBody)) {
        m_clipBody = std::make_unique<Moldex::Body>(
            Moldex::Body::box({low.x, low.y - kClipThicknessesBeyondFaces * thickness, low.z},
                              {length, (2.0 * kClipThicknessesBeyondFaces + 1.0) * thickness, height}));
    }
}

void KalOesWallData::buildBodyPastEnds()
{
    if (!m_startClipPlane || !m_endClipPlane || !m_startLinePlane || !m_endLinePlane) {
        return;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const bool curved = m_wallType == KalImpWall::kCurvedWall;
    for (const auto& body : m_componentBodies) {
        for (const Moldex::Vertex* vertex = body != nullptr ? body->vertexList() : nullptr; vertex != nullptr;
             vertex = vertex->next()) {
            const Moldex::Point3d& point = vertex->point();
            if (curved) {
                // An arc's clipping removes only what lies beyond both of its end planes at once.
                m_bodyPastStart = m_bodyPastStart || (m_startClipPlane->distance(point) > tolerance &&
                                                      m_endClipPlane->distance(point) > tolerance);
                m_bodyPastEnd = m_bodyPastStart;
            } else {
                // A straight wall's body runs on past the end of its centre line only into a joint; the end
                // endcap style's return offset, which moves the clip plane out, does not apply there.
                m_bodyPastStart = m_bodyPastStart || m_startLinePlane->distance(point) > tolerance;
                m_bodyPastEnd = m_bodyPastEnd || m_endLinePlane->distance(point) > tolerance;
            }
        }
    }
    if (!m_bodyPastStart && !m_bodyPastEnd) {
        return;
    }
    auto united = std::make_unique<Moldex::Body>();
    try {
        for (const auto& body : m_componentBodies) {
            if (body != nullptr) {
                *united += *body;
            }
        }
    } catch (const Moldex::ErrorCode&) {
        // Without the wall's body the end planes trim as they would at a free end.
        m_bodyPastStart = false;
        m_bodyPastEnd = false;
        return;
    }
    m_bodyPastEnds = std::move(united);
}

void KalOesWallData::clipAtEnd(Moldex::Body& body, const Moldex::Plane& clipPlane, const Moldex::Plane& linePlane,
                               bool bodyPastEnd) const
{
    if (m_bodyPastEnds == nullptr || !bodyPastEnd) {
        body.section(clipPlane);
        return;
    }
    Moldex::Body beyond = body;
    beyond.section(linePlane.negated());
    if (beyond.isEmpty()) {
        return;
    }
    beyond -= *m_bodyPastEnds;
    if (!beyond.isEmpty()) {
        body -= beyond;
    }
}

void KalOesWallData::clipBody(Moldex::Body& body) const
{
    if (m_curvedClipping && m_upperClipBody != nullptr && m_lowerClipBody != nullptr) {
        body -= *m_upperClipBody;
        body -= *m_lowerClipBody;
    } else if (!m_curvedClipping && m_clipBody != nullptr) {
        body *= *m_clipBody;
    }
    if (!m_startClipPlane || !m_endClipPlane) {
        return;
    }
    if (m_wallType == KalImpWall::kCurvedWall) {
        // An arc's end planes meet inside the wall's circle: only what lies beyond both at once goes.
        Moldex::Body beyond = body;
        beyond.section(m_startClipPlane->negated());
        beyond.section(m_endClipPlane->negated());
        if (m_bodyPastEnds != nullptr && !beyond.isEmpty()) {
            beyond -= *m_bodyPastEnds;
        }
        body -= beyond;
        return;
    }
    clipAtEnd(body, *m_startClipPlane, *m_startLinePlane, m_bodyPastStart);
    clipAtEnd(body, *m_endClipPlane, *m_endLinePlane, m_bodyPastEnd);
}
