/*
 * Works out, in the wall's own coordinates, what an endcap body is trimmed against: the inside
 * face, planes at the wall's ends, clip bodies, and the pieces missing from the wall's layers. The
 * constructor's order matters: the fallback boxes need the bodies' extent, the past-end flags need
 * the planes, and the layers need the end points taken before the centre curve is lengthened.
 * clipBody then applies the results to one body at a time. It has the united wall body and the
 * missing pieces built at first need and kept; if uniting fails, the ends are trimmed as free
 * ones.
 */
#include "KalOpeningEndcaps/KalOesWallData.h"

#include "KalOpeningEndcaps/KalOes3dEcBldrImp.h"
#include "KalOpeningEndcaps/KalOesDbg.h"
#include "KalOpeningEndcaps/KalOesEndcapCache.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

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

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// An arc whose normal is within this of -Z turns right.
constexpr double kDownwardNormalTolerance = 1e-8;
// The fallback clip box of a straight wall reaches this many wall thicknesses beyond either face.
constexpr double kClipThicknessesBeyondFaces = 5.0;

// Evaluates the curve at both bounds of its parameter interval, so lines and arcs are handled
// alike; the derivatives are not used here.
void endPointsOf(const ZyGeCurve3d& curve, ZyGePoint3d& start, ZyGePoint3d& end)
{
    ZyGeInterval interval;
    curve.getInterval(interval);
    ZyGeVector3dArray derivatives;
    start = curve.evalPoint(interval.lowerBound(), 1, derivatives);
    end = curve.evalPoint(interval.upperBound(), 1, derivatives);
}

// Whether the body is the box, to the tolerance: eight vertices, each on a corner of it, and its volume.
bool isBox(const Moldex::Body& body, const Moldex::Point3d& corner, const Moldex::Vector3d& size, double tolerance)
{
    // Each coordinate of a vertex must match the low or the high side of its axis, which puts the
    // vertex on a corner. The first one that does not ends the test.
    int vertices = 0;
    for (const Moldex::Vertex* vertex = body.vertexList(); vertex != nullptr; vertex = vertex->next()) {
        const Moldex::Point3d& point = vertex->point();
        for (int axis = 0; axis < 3; ++axis) {
            const double low = corner[axis];
            const double high = corner[axis] + size[axis];
            if (std::fabs(point[axis] - low) > tolerance && std::fabs(point[axis] - high) > tolerance) {
                return false;
            }
        }
        ++vertices;
    }
    // Eight vertices on corners do not yet prove a full box, so the volume is compared too. Its
    // tolerance grows with the faces: a box of 10 by 2 by 3 has a volume of 60 and face areas of
    // 20, 6 and 30, so a tolerance of 0.001 allows a difference of 0.056.
    const double volume = size.x * size.y * size.z;
    return vertices == 8 &&
           std::fabs(body.volume() - volume) <= tolerance * (size.x * size.y + size.y * size.z + size.z * size.x);
}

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
    // Without build only the database and the wall type are set. The planes and clip bodies stay
    // empty, and clipBody then leaves a body as it is.
    if (!build || wall == nullptr) {
        return;
    }
    // The clip bodies are copied, so this object does not depend on how long the caller's live;
    // null stays null.
    const auto copy = [](const Moldex::Body* body) {
        return body != nullptr ? std::make_unique<Moldex::Body>(*body) : nullptr;
    };
    if (curvedClipping) {
        m_upperClipBody = copy(upperClipBody);
        m_lowerClipBody = copy(lowerClipBody);
    } else {
        m_clipBody = copy(clipBody);
        // Noted before buildClippingPlanes puts a fallback box in the same member, because
        // buildCutBack must tell the two apart.
        m_clipBodyGiven = m_clipBody != nullptr && !m_clipBody->isEmpty();
    }
    wall->getEcs(m_wallEcs);
    m_centerCurve = wall->centerCurve(nullptr);
    // The curve is taken from drawing coordinates into the wall's, which the planes, layers and
    // surface below share.
    if (m_centerCurve != nullptr) {
        m_centerCurve->transformBy(m_wallEcs.inverse());
    }
    buildInterval();
    if (m_centerCurve != nullptr && m_wallType == KalImpWall::kStraightWall) {
        const auto& line = static_cast<const ZyGeLineSeg3d&>(*m_centerCurve);
        // A line along +X has its right side at negative y, so the flag is false; a line running
        // the other way has it at positive y.
        m_rightSidePositive = !(line.endPoint() - line.startPoint()).isCodirectionalTo(ZyGeVector3d::kXAxis);
    } else if (m_centerCurve != nullptr && m_wallType == KalImpWall::kCurvedWall) {
        const auto& arc = static_cast<const ZyGeCircArc3d&>(*m_centerCurve);
        // An arc that turns left, with its normal along +Z, has its right side away from the
        // centre, so the flag is true and the inside radius grows.
        m_rightSidePositive = std::fabs(arc.normal().z + 1.0) > kDownwardNormalTolerance;
    }
    // Called before buildClippingPlanes, which lengthens the centre curve, so the surface comes
    // from the curve at its own length.
    calcInsideWallSurf();
    buildClippingPlanes();
    buildBodyPastEnds();
    findCutLayers();
    // The openings are cut from the caller's bodies as the cutter goes; the trims at the joints look at the
    // bodies as they were before.
    if (m_bodyPastStart || m_bodyPastEnd || !m_cutLayers.empty()) {
        // The copies are made only when a body runs past an end or a layer is cut, since wallBody
        // and buildCutBack are what read them.
        for (const auto& body : m_componentBodies) {
            m_givenBodies.push_back(body != nullptr ? std::make_unique<Moldex::Body>(*body) : nullptr);
        }
    }
}

KalOesWallData::~KalOesWallData() = default;

void KalOesWallData::buildInterval()
{
    // Starts from an empty interval, which stays empty if there are no bodies; buildClippingPlanes
    // then makes no fallback boxes.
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
    // The inside face lies half the width to the right of the centre curve. With a width of 0.3, a
    // line along +X moves to y -0.15, and an arc of radius 5 that turns left becomes one of radius
    // 5.15.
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
    // A wall that is neither straight nor curved gets no inside surface.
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
    // A wall style that does not open is passed on as null, and the wall is still asked for its
    // endcap styles.
    const KalDbWallStyle* styleObject = style.openStatus() == Hosk::eOk ? style.object() : nullptr;
    KalOesEndcapCache& cache = KalOesEndcapCache::instance();
    startOffset = cache[m_wall->startingEndcapStyleId(styleObject)]->returnOffset;
    endOffset = cache[m_wall->endingEndcapStyleId(styleObject)]->returnOffset;
}

// Lengthens the curve in place, a line along its direction and an arc along its circle; curves of
// other types are left as they are. A line from 0 to 4 with extensions 0.1 and 0.2 then runs from
// -0.1 to 4.2.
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
    // A full circle has no ends to move, and the radius is a divisor below.
    if (arc.isFullCircle() || arc.radius() <= 0.0) {
        return;
    }
    ZyGePoint3d start = arc.startPoint();
    ZyGePoint3d end = arc.endPoint();
    // A length along the arc becomes an angle by dividing by the radius: 0.1 on a radius of 5
    // turns the start back by 0.02 radians.
    start.rotateBy(-std::fabs(startExtension) / arc.radius(), arc.normal(), arc.center());
    end.rotateBy(std::fabs(endExtension) / arc.radius(), arc.normal(), arc.center());
    // The new sweep places a middle point, which tells set which way round the arc goes. A sweep
    // of 1.0 on radius 5 with extensions 0.1 and 0.2 becomes 1.06, so the middle lies 0.53 from
    // the new start.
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
    // Emptied before it is used again, so that the first entry read below is the tangent at the
    // end and not the one at the start.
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
    // The line planes and end points are taken before the curve is lengthened and the clip planes
    // after it. For a line from 0 to 4 with an end offset of 0.1, the end's line plane stands at 4
    // and its clip plane at 4.1.
    endPlanesOf(*m_centerCurve, m_startLinePlane, m_endLinePlane);
    endPointsOf(*m_centerCurve, m_lineStart, m_lineEnd);
    double startOffset = 0.0;
    double endOffset = 0.0;
    getWallStartAndEndEcOffset(startOffset, endOffset);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (std::fabs(startOffset) > tolerance || std::fabs(endOffset) > tolerance) {
        // The offsets go in without their sign, so either sign moves the clip planes outwards. The
        // stored centre curve stays lengthened.
        enlargeCurve(*m_centerCurve, std::fabs(startOffset), std::fabs(endOffset));
    }
    endPlanesOf(*m_centerCurve, m_startClipPlane, m_endClipPlane);

    // Without bodies there is no extent to size a fallback box from; the planes are already set.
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
            // Stands on top of the bodies and is as high as they are: for bodies from 0 to 3 it
            // covers 3 to 6. clipBody subtracts it, so nothing inside it remains.
            m_upperClipBody = std::make_unique<Moldex::Body>(
                Moldex::Body::box({low.x, low.y - thickness, high.z}, {length, 2.0 * thickness, height}));
        }
        if (missing(m_lowerClipBody)) {
            // The negative height makes the box hang down from the underside: for bodies from 0 to
            // 3 it covers -3 to 0.
            m_lowerClipBody = std::make_unique<Moldex::Body>(
                Moldex::Body::box({low.x, low.y - thickness, low.z}, {length, 2.0 * thickness, -height}));
        }
    } else if (missing(m_clipBody)) {
        // Unlike the two boxes above, this one is what a body is cut down to. Bodies from y 0 to
        // 0.2 give a box that starts at -1.0 and is 2.2 thick, so it ends at 1.2. Along the wall
        // and in height it keeps the bodies' own extent.
        m_clipBody = std::make_unique<Moldex::Body>(
            Moldex::Body::box({low.x, low.y - kClipThicknessesBeyondFaces * thickness, low.z},
                              {length, (2.0 * kClipThicknessesBeyondFaces + 1.0) * thickness, height}));
    }
}

void KalOesWallData::buildBodyPastEnds()
{
    // The planes are set together once there is a centre curve; without them both flags stay
    // false.
    if (!m_startClipPlane || !m_endClipPlane || !m_startLinePlane || !m_endLinePlane) {
        return;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const bool curved = m_wallType == KalImpWall::kCurvedWall;
    for (const auto& body : m_componentBodies) {
        for (const Moldex::Vertex* vertex = body != nullptr ? body->vertexList() : nullptr; vertex != nullptr;
             vertex = vertex->next()) {
            // A positive distance lies outside a plane, since the normals point away from the
            // wall. One vertex beyond the tolerance is enough to set a flag for the whole wall.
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
}

// Unites the given bodies at the first call and keeps the result. Null means that there is no
// usable body, and callers then treat the end as free.
const Moldex::Body* KalOesWallData::wallBody() const
{
    if (m_wallBodyBuilt) {
        return m_wallBody.get();
    }
    // Set before the work starts, so that a failed union is not tried again for each endcap body.
    m_wallBodyBuilt = true;
    auto united = std::make_unique<Moldex::Body>();
    try {
        for (const auto& body : m_givenBodies) {
            if (body != nullptr) {
                *united += *body;
            }
        }
    } catch (const Moldex::ErrorCode& error) {
        // Without the wall's body the end planes trim as they would at a free end.
        KalOesDbg::handleFailedBodyOperation(error, L"wallBody", united.get(), nullptr);
        // With the flags cleared, later clips do not ask for the body at all.
        m_bodyPastStart = false;
        m_bodyPastEnd = false;
        return nullptr;
    }
    if (united->isEmpty()) {
        m_bodyPastStart = false;
        m_bodyPastEnd = false;
        return nullptr;
    }
    m_wallBody = std::move(united);
    return m_wallBody.get();
}

const std::vector<Moldex::Body>& KalOesWallData::cutBack() const
{
    if (!m_cutBackBuilt) {
        m_cutBackBuilt = true;
        try {
            buildCutBack();
        } catch (const Moldex::ErrorCode& error) {
            // Nothing is known of the cleanup's cuts; the endcap bodies keep what lies there.
            KalOesDbg::handleFailedBodyOperation(error, L"cutBack", nullptr, nullptr);
            // Pieces collected before the error are dropped too, so the list is either complete or
            // empty.
            m_cutBack.clear();
        }
    }
    return m_cutBack;
}

// Collects the layers whose body differs from the plain box that the wall style describes. Where a
// body falls short of its box, something has been cut away, and buildCutBack works out what.
void KalOesWallData::findCutLayers()
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // The boxes are built along the x axis, so only a straight wall whose centre line runs
    // parallel to it qualifies.
    if (m_wallType != KalImpWall::kStraightWall || m_wall == nullptr || m_centerCurve == nullptr ||
        std::fabs(m_lineEnd.y - m_lineStart.y) > tolerance || std::fabs(m_lineEnd.z - m_lineStart.z) > tolerance) {
        return;
    }
    // The line may run towards -X, so the bounds are sorted first.
    const double low = std::min(m_lineStart.x, m_lineEnd.x);
    const double high = std::max(m_lineStart.x, m_lineEnd.x);
    if (high - low <= tolerance) {
        return;
    }
    const KalDbObjectPointer<KalDbWallStyle> style(m_wall->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return;
    }
    // A component that custom geometry replaces or sweeps has another shape than its layer.
    std::vector<int> replaced;
    m_wall->wallImp()->getReplacedComponents(*style.object(), replaced);
    const std::set<std::uint16_t> swept = KalOes3dEcBldrImp::collectSweepedComponents(*m_wall);
    const KalWallHeights heights = m_wall->wallImp()->heights();
    const double instanceWidth = m_wall->instanceWidth();
    for (int index = 0; index < style->numComponents(); ++index) {
        const KalWallStyleComp* component = style->getComponentAt(index);
        const KalWallStyleCompPos* position = component != nullptr ? component->position() : nullptr;
        // The two exclusions use different keys: swept components are listed by id, replaced ones
        // by their index in the style.
        if (position == nullptr || swept.contains(component->id()) ||
            std::find(replaced.begin(), replaced.end(), index) != replaced.end()) {
            continue;
        }
        double right = 0.0;
        double left = 0.0;
        position->span(instanceWidth, right, left);
        const double bottom = position->bottomElevation().actualHeight(heights);
        const double top = position->topElevation().actualHeight(heights);
        // A component without thickness or height has no box; this also drops one whose sides or
        // elevations come out reversed.
        if (left - right <= tolerance || top - bottom <= tolerance) {
            continue;
        }
        // A line from 0 to 4, a span from -0.1 to 0.1 and heights from 0 to 3 give the corner (0,
        // -0.1, 0) and the size (4, 0.2, 3).
        const Layer layer{{low, right, bottom}, {high - low, left - right, top - bottom}};
        // Bodies are matched to components by index. A component without a body counts as cut,
        // since its whole layer is missing.
        const Moldex::Body* own = static_cast<std::size_t>(index) < m_componentBodies.size()
                                      ? m_componentBodies[static_cast<std::size_t>(index)].get()
                                      : nullptr;
        if (own == nullptr || !isBox(*own, layer.corner, layer.size, tolerance)) {
            m_cutLayers.push_back(layer);
        }
    }
}

// Subtracts the given bodies from each layer's full box; what is left is the space that the layer
// should fill but no component does.
void KalOesWallData::buildCutBack() const
{
    if (m_cutLayers.empty()) {
        return;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const Layer& first = m_cutLayers.front();
    // The plane x = middle, written with its constant negated: for a layer from 0 to 4 the
    // constant is -2. The layers share the same start and length, so the first one's middle serves
    // them all.
    const Moldex::Plane middle(Moldex::Vector3d(1.0, 0.0, 0.0), -(first.corner.x + first.size.x / 2.0));
    for (const Layer& cut : m_cutLayers) {
        Moldex::Body layer = Moldex::Body::box(cut.corner, cut.size);
        // Only a clip body from the caller counts here. The fallback box ends where the bodies
        // end, so it would hide a piece missing from the end of every layer.
        if (m_clipBodyGiven && m_clipBody != nullptr) {
            layer *= *m_clipBody;
        }
        // Another component reaches into the layer's extent only at a joint.
        const Moldex::Interval3d extent = Moldex::Interval3d(cut.corner, cut.corner + cut.size).inflate(-tolerance);
        // The extent was shrunk by the tolerance, so neighbours that merely touch the layer are
        // passed over without a solid operation.
        for (const auto& body : m_givenBodies) {
            if (body != nullptr && !layer.isEmpty() && body->interval().intersects(extent)) {
                layer -= *body;
            }
        }
        // Other components fill the whole gap, so nothing is missing here.
        if (layer.isEmpty()) {
            continue;
        }
        // Split at the middle, so that an endcap body near one end meets only the cuts there.
        Moldex::Body lower = layer;
        // A section keeps the side that the normal points away from: this half keeps the lower x,
        // and the negated plane below keeps the upper.
        lower.section(middle);
        layer.section(middle.negated());
        for (Moldex::Body* half : {&lower, &layer}) {
            if (!half->isEmpty()) {
                m_cutBack.push_back(std::move(*half));
            }
        }
    }
}

// Trims one end. A free end is cut at the clip plane; at a joint, what lies beyond the line plane
// stays only where the wall's own body is. With the line plane at 4, the clip plane at 4.1 and the
// wall running on to 4.3, an endcap body that reaches 4.5 is cut back to 4.3, but at a free end to
// 4.1.
void KalOesWallData::clipAtEnd(Moldex::Body& body, const Moldex::Plane& clipPlane, const Moldex::Plane& linePlane,
                               bool bodyPastEnd) const
{
    const Moldex::Body* own = bodyPastEnd ? wallBody() : nullptr;
    if (own == nullptr) {
        body.section(clipPlane);
        return;
    }
    Moldex::Body beyond = body;
    // The negated plane keeps the part outside the wall's end; if there is none, the body needs no
    // trim here.
    beyond.section(linePlane.negated());
    if (beyond.isEmpty()) {
        return;
    }
    beyond -= *own;
    if (!beyond.isEmpty()) {
        body -= beyond;
    }
}

// Dereferences the planes without a test, so clipBody must have checked the clip planes first.
void KalOesWallData::clipAtJoints(Moldex::Body& body) const
{
    clipAtEnd(body, *m_startClipPlane, *m_startLinePlane, m_bodyPastStart);
    // The flag is read after the first call, which may have cleared it when the wall's body could
    // not be built.
    clipAtEnd(body, *m_endClipPlane, *m_endLinePlane, m_bodyPastEnd);
    const std::vector<Moldex::Body>& cuts = cutBack();
    if (cuts.empty() || body.isEmpty()) {
        return;
    }
    // Comparing extents first saves a subtraction for cuts that lie nowhere near this body.
    const Moldex::Interval3d extent = body.interval(ZyGeContext::gTol.equalPoint());
    for (const Moldex::Body& cut : cuts) {
        if (extent.intersects(cut.interval())) {
            body -= cut;
        }
    }
}

void KalOesWallData::clipBody(Moldex::Body& body) const
{
    // The curved case takes two bodies away, the other keeps only what lies inside one. Both run
    // outside the try blocks below, so an error from them reaches the caller.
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
        // Cutting with both negated planes in turn leaves only the part that is beyond the start
        // and beyond the end.
        beyond.section(m_startClipPlane->negated());
        beyond.section(m_endClipPlane->negated());
        // On an arc the two flags are equal, so testing one is enough. The part that the wall's
        // own body fills is then spared.
        if (const Moldex::Body* own = m_bodyPastStart && !beyond.isEmpty() ? wallBody() : nullptr) {
            // The subtraction works on a copy, so a failure partway leaves beyond whole for the
            // handler and for the cut below.
            Moldex::Body outside = beyond;
            try {
                outside -= *own;
                beyond = std::move(outside);
            } catch (const Moldex::ErrorCode& error) {
                // What lies beyond both end planes goes whole, as it would at free ends.
                KalOesDbg::handleFailedBodyOperation(error, L"clipBody", &beyond, own);
            }
        }
        body -= beyond;
        return;
    }
    // clipAtJoints changes the body step by step, so the state before it is kept for the fallback.
    const Moldex::Body before = body;
    try {
        clipAtJoints(body);
    } catch (const Moldex::ErrorCode& error) {
        // The body is cut at the end planes alone, as though both ends were free.
        KalOesDbg::handleFailedBodyOperation(error, L"clipBody", &before, nullptr);
        // The body may be half trimmed when the error arrives, so it is put back before the two
        // plain cuts.
        body = before;
        body.section(*m_startClipPlane);
        body.section(*m_endClipPlane);
    }
}
