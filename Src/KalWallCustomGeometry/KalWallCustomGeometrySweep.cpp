/*
 * Builds the solid of a profile swept along a wall and finds where a horizontal cut meets that
 * profile. The method place gathers the component's edge, width and bottom and a copy of the
 * profile; getSweepPath turns them into offsets and mitre values; getBody extrudes along the
 * wall's line or arc, lengthened where a mitred end needs more material, and then cuts the ends.
 * Offsets are measured across the wall and grow to the left of its direction, while the profile's
 * x runs the other way. The plan cut shares place but stays in two dimensions.
 */
#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"

#include "App/QuintorApp.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCustomGeometry/KalWallCustomGeometryStrings.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallElev.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Modeler/KalMaterialUtils.h"
#include "Modeler/KalModelerUtils.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Profiles/KalDbProfileDef.h"
#include "Profiles/KalGeFacets.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Relations/KalObjReferenceMap.h"
#include "Utils/KalAuditReport.h"
#include "Utils/KalEntityUtils.h"
#include "Utils/KalStatusReport.h"

#include "Moldex/Body.h"
#include "Moldex/Edge.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/Face.h"
#include "Moldex/HostConversions.h"
#include "Moldex/PolygonVertexData.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr std::int16_t kBirthVersion = 30;
// A justification within this of the baseline value places the profile without a shift.
constexpr double kBaselineTolerance = 1e-8;
// Angles within this of 0 give square ends without extensions.
constexpr double kSquareAngle = 1e-8;
// A component of no width is placed as one of this width on its lower side.
constexpr double kStandInWidth = -1.0;
// The interval tolerance of the arc path's parameters.
constexpr double kArcIntervalTolerance = 1e-12;
// The mitre cutting box reaches this many times the cut's length and the profile's width along the cut and
// away from the wall, and starts a third of that before the cut's lower end.
constexpr double kCutBoxReach = 5.0;
constexpr double kCutBoxLead = 3.0;
// The cutting box reaches one profile height below the profile's base and two above it.
constexpr double kCutBoxHeights = 3.0;
// The straight extrusion's settings of the drawing-independent facets.
constexpr double kDrawingDeviation = -1.0;
constexpr int kExtrusionMaxFacets = 128;
// The material marks of a straight sweep: its faces seen along -Z before it is placed, on the object's X.
constexpr int kMarkAlongX = 0;

// The left normal of a direction.
ZyGeVector2d leftNormal(const ZyGeVector2d& direction)
{
    // Turns the direction a quarter counterclockwise, (1, 0) to (0, 1), which is the side on which
    // the wall's offsets grow.
    return {-direction.y, direction.x};
}

// The ring's facets as a one-face body, placed by the frame: the ring's x along the frame's x axis, its y
// along the frame's y axis. Null when the ring gives no face.
std::unique_ptr<Moldex::Body> placedSection(const KalGeRing& ring, double deviation, int maxFacets,
                                            const ZyGeMatrix3d& frame)
{
    const std::unique_ptr<Moldex::Face> face = ring.getFace(deviation, maxFacets);
    if (face == nullptr) {
        return nullptr;
    }
    const std::vector<std::vector<Moldex::Edge*>> loops = face->extractAllLoops();
    if (loops.empty() || loops.front().size() < 3) {
        return nullptr;
    }
    // Curved parts have already been split into straight edges by the facet settings, so the start
    // points describe the outline. Both end sections of an arc sweep come from the same ring with
    // the same settings, which gives them matching points.
    std::vector<Moldex::Point3d> points;
    for (const Moldex::Edge* edge : loops.front()) {
        const Moldex::Point3d& point = edge->startPoint();
        const ZyGePoint3d placed = ZyGePoint3d(point.x, point.y, point.z).transformBy(frame);
        points.emplace_back(placed.x, placed.y, placed.z);
    }
    return std::make_unique<Moldex::Body>(Moldex::Body::face(points.data(), static_cast<int>(points.size())));
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallCustomGeometrySweep, KalWallCustomGeometry,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

// What place collects. The profile is an owned copy with its insertion point at the origin, while
// insertion keeps the definition's original coordinates. The width may be negative, so edge is not
// necessarily the lower side, and shift still has to be added to the offsets.
struct KalWallCustomGeometrySweep::Placement {
    std::unique_ptr<KalGeProfile> profile;
    std::int32_t direction = 0;
    ZyGePoint2d insertion;
    double edge = 0.0;
    double width = 0.0;
    double bottom = 0.0;
    double shift = 0.0;
};

Hosk::ErrorStatus KalWallCustomGeometrySweep::setProfileId(ZyDbObjectId id)
{
    // A null id is refused here; audit is the place that clears the profile, by assigning the
    // member directly.
    if (id.isNull()) {
        return Hosk::eNullObjectId;
    }
    if (id == m_profileId) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kProfileIdParam, desc(), 0);
    // The profile is an object reference, so besides the parameter the parent's references are
    // marked as changed, both before the id is replaced.
    recordParentReferencesModified();
    m_profileId = id;
    return Hosk::eOk;
}

void KalWallCustomGeometrySweep::setUseProfileDimensions(bool on)
{
    const std::uint16_t flags = on ? static_cast<std::uint16_t>(m_sweepFlags | kUseProfileDimensions)
                                   : static_cast<std::uint16_t>(m_sweepFlags & ~kUseProfileDimensions);
    setField(m_sweepFlags, flags, desc(), kUseProfileDimensionsParam);
}

void KalWallCustomGeometrySweep::setApplyWallCutLine(bool on)
{
    const std::uint16_t flags = on ? static_cast<std::uint16_t>(m_sweepFlags | kApplyWallCutLine)
                                   : static_cast<std::uint16_t>(m_sweepFlags & ~kApplyWallCutLine);
    setField(m_sweepFlags, flags, desc(), kApplyWallCutLineParam);
}

// Folds an angle into the range from -90 to 90 degrees by half turns, which leaves the mitre line
// and its tangent unchanged: 135 degrees becomes -45. Exactly 90 and -90 stay as they are.
double KalWallCustomGeometrySweep::foldAngle(double angle)
{
    while (angle < -std::numbers::pi / 2.0) {
        angle += std::numbers::pi;
    }
    while (angle > std::numbers::pi / 2.0) {
        angle -= std::numbers::pi;
    }
    return angle;
}

void KalWallCustomGeometrySweep::setStartAngle(double angle)
{
    setField(m_startAngle, foldAngle(angle), desc(), kStartAngleParam);
}

void KalWallCustomGeometrySweep::setEndAngle(double angle)
{
    setField(m_endAngle, foldAngle(angle), desc(), kEndAngleParam);
}

void KalWallCustomGeometrySweep::setXOffset(double offset)
{
    setField(m_xOffset, offset, desc(), kXOffsetParam);
}

void KalWallCustomGeometrySweep::setYOffset(double offset)
{
    setField(m_yOffset, offset, desc(), kYOffsetParam);
}

Hosk::ErrorStatus KalWallCustomGeometrySweep::place(const KalDbWall& wall, const KalDbWallStyle& style,
                                                    Placement& placement) const
{
    int index = -1;
    if (!style.findComponent(componentId(), index)) {
        return Hosk::eInvalidInput;
    }
    const KalWallStyleComp* component = style.getComponentAt(index);
    if (component == nullptr || component->position() == nullptr) {
        return Hosk::eInvalidInput;
    }
    {
        // The inner block closes the profile definition as soon as the copy is made, so the
        // drawing object is not held open during the modelling.
        const ZyDbObjectPointer<KalDbProfileDef> definition(m_profileId, ZyDb::kForRead);
        if (definition.openStatus() != Hosk::eOk || definition->profile().isEmpty()) {
            return Hosk::eInvalidInput;
        }
        placement.profile = std::make_unique<KalGeProfile>(definition->profile());
        placement.direction = static_cast<std::int32_t>(definition->extrusionDirection());
        placement.insertion = definition->insertionPoint();
    }
    // The insertion point becomes the profile's origin.
    placement.profile->translateBy(ZyGeVector2d(-placement.insertion.x, -placement.insertion.y));
    const double instanceWidth = wall.instanceWidth();
    const KalWallStyleCompPos& position = *component->position();
    placement.edge = position.edgeOffset(instanceWidth);
    placement.width = position.width(instanceWidth);
    placement.bottom = position.bottomElevation().actualHeight(wall.wallImp()->heights());
    const double justification = wall.justificationValue();
    // At -1 the offsets are used as they are. Otherwise the components are shifted across: with
    // the left face at 6 and the right at -4, justification 0 gives -6 and puts the left face on
    // 0, 1 gives 4 and puts the right face there, and 0.5 gives -1, which centres the wall.
    if (std::fabs(justification + 1.0) > kBaselineTolerance) {
        const double left = style.leftFaceOffset(instanceWidth);
        const double right = style.rightFaceOffset(instanceWidth);
        placement.shift = justification * (left - right) - left;
    }
    return Hosk::eOk;
}

// Defined in this file, where KalGeProfile is a complete type, because the path owns the profile
// through a smart pointer.
KalWallCustomGeometrySweep::SweepPath::SweepPath() = default;
KalWallCustomGeometrySweep::SweepPath::~SweepPath() = default;

Hosk::ErrorStatus KalWallCustomGeometrySweep::getSweepPath(const KalDbWall& wall, const KalDbWallStyle& style,
                                                           SweepPath& path) const
{
    Placement placement;
    if (const Hosk::ErrorStatus status = place(wall, style, placement); status != Hosk::eOk) {
        return status;
    }
    // The two sides of the mitre cut must lie apart: with a width of 0 both cutting points would
    // coincide and the cut in getBody would return without cutting. An edge at 2 is therefore
    // taken as the strip from 1 to 2.
    const double width = std::fabs(placement.width) <= ZyGeContext::gTol.equalPoint() ? kStandInWidth : placement.width;
    const double low = std::min(placement.edge, placement.edge + width);
    const double high = std::max(placement.edge, placement.edge + width);
    // The profile's box, taken to hold the insertion point as the definition gives it.
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
    placement.profile->extent(upperLeft, lowerRight);
    const ZyGePoint2d& insertion = placement.insertion;
    const double maxX = std::max(insertion.x, lowerRight.x);
    const double minX = std::min(insertion.x, upperLeft.x);
    const double minY = std::min(insertion.y, lowerRight.y);
    const double maxY = std::max(insertion.y, upperLeft.y);
    path.profileWidth = maxX - minX;
    path.profileHeight = maxY - minY;
    path.base = placement.bottom + m_yOffset;
    path.lowOffset = low + placement.shift + m_xOffset;
    path.highOffset = high + placement.shift + m_xOffset;
    const auto endValues = [&](double angle, SweepEnd& end) {
        end = SweepEnd();
        if (std::fabs(angle) > kSquareAngle) {
            // An offset d reaches d times the slope beyond the square end. With 45 degrees,
            // offsets 1 and 4 and a profile from x 0 to 2, atLow is 1, atHigh is 4 and the
            // extension is the largest of -1, 4 and 0, thus 4. The 0 keeps an end from being
            // shortened when the mitre lies inside the wall.
            const double slope = std::tan(angle);
            end.atLow = path.lowOffset * slope;
            end.atHigh = path.highOffset * slope;
            end.extension = std::max({(path.lowOffset - maxX) * slope, (path.highOffset - minX) * slope, 0.0});
        }
    };
    endValues(m_startAngle, path.start);
    endValues(m_endAngle, path.end);
    path.profile = std::move(placement.profile);
    path.direction = placement.direction;
    path.insertion = placement.insertion;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCustomGeometrySweep::getBody(Moldex::Body& body, const KalDbWall* wall,
                                                      const KalDbWallStyle* style) const
{
    if (wall == nullptr || style == nullptr) {
        return Hosk::eInvalidInput;
    }
    SweepPath sweep;
    if (const Hosk::ErrorStatus status = getSweepPath(*wall, *style, sweep); status != Hosk::eOk) {
        return status;
    }
    const double profileWidth = sweep.profileWidth;
    const double profileHeight = sweep.profileHeight;
    const double base = sweep.base;
    const double lowOffset = sweep.lowOffset;
    const double highOffset = sweep.highOffset;

    // The profile's insertion point runs along the component's edge of larger offset.
    std::unique_ptr<ZyGeCurve2d> path = wall->getOffsetBaseCurve(highOffset);
    if (path == nullptr) {
        return Hosk::eInvalidInput;
    }
    const double startLow = sweep.start.atLow;
    const double startHigh = sweep.start.atHigh;
    const double startExtension = sweep.start.extension;
    const double endLow = sweep.end.atLow;
    const double endHigh = sweep.end.atHigh;
    const double endExtension = sweep.end.extension;

    ZyGeInterval interval;
    path->getInterval(interval);
    // Ends and tangents are taken now because the extrusion below lengthens the path object
    // itself, whereas the mitre cuts are measured from the wall's own ends.
    const ZyGePoint2d pathStart = path->evalPoint(interval.lowerBound());
    const ZyGePoint2d pathEnd = path->evalPoint(interval.upperBound());
    // For a straight wall these defaults stand: its base line has to run along the X axis, which
    // extrudeAlongLine relies on as well.
    ZyGeVector2d startTangent = ZyGeVector2d::kXAxis;
    ZyGeVector2d endTangent = ZyGeVector2d::kXAxis;
    auto* line = dynamic_cast<ZyGeLineSeg2d*>(path.get());
    auto* arc = dynamic_cast<ZyGeCircArc2d*>(path.get());
    if (arc != nullptr) {
        ZyGeVector2dArray derivatives;
        static_cast<void>(arc->evalPoint(interval.lowerBound(), 1, derivatives));
        startTangent = derivatives[0].normal();
        derivatives.setLogicalLength(0);
        static_cast<void>(arc->evalPoint(interval.upperBound(), 1, derivatives));
        endTangent = derivatives[0].normal();
    }
    // A path that is neither a line nor an arc leaves this status standing, and the sweep fails.
    Hosk::ErrorStatus status = Hosk::eInvalidInput;
    if (line != nullptr) {
        status = extrudeAlongLine(body, *sweep.profile, sweep.direction, *line, base, startExtension, endExtension);
    } else if (arc != nullptr) {
        status = extrudeAlongArc(body, *sweep.profile, *arc, base, startExtension, endExtension);
    }
    if (status != Hosk::eOk) {
        return status;
    }

    // Cuts the sweep along the vertical plane through the two points, away to the side of v.
    const auto cut = [&](const ZyGePoint2d& upper, const ZyGePoint2d& lower, bool atStart) {
        if (upper.isEqualTo(lower)) {
            return;
        }
        const ZyGeVector2d along = (upper - lower).normal();
        // The box lies beyond the wall's end. For a start mitre with upper (-4, 4) and lower (-1,
        // 1), along points up and to the left, and its left normal points down and to the left,
        // away from a wall running towards +X; at the other end the sign is reversed.
        const ZyGeVector2d away = atStart ? leftNormal(along) : -leftNormal(along);
        // With a cut 3 long and a profile 2 wide the reach is 25: the box begins about 8.3 before
        // the lower point and ends about 16.7 past it, so it overlaps the cut on both sides.
        const double reach = (upper.distanceTo(lower) + profileWidth) * kCutBoxReach;
        const ZyGePoint2d origin = lower - along * (reach / kCutBoxLead);
        ZyGeMatrix3d frame;
        frame.setCoordSystem(ZyGePoint3d(origin.x, origin.y, base), ZyGeVector3d(along.x, along.y, 0.0),
                             ZyGeVector3d(away.x, away.y, 0.0), ZyGeVector3d::kZAxis);
        try {
            Moldex::Body box = Moldex::Body::box(Moldex::Point3d(0.0, 0.0, -profileHeight),
                                                 Moldex::Vector3d(reach, reach, kCutBoxHeights * profileHeight));
            box.transform(Moldex::toMoldex(frame));
            body -= box;
        } catch (const Moldex::ErrorCode& error) {
            // A failed subtraction is passed to the message display and does not change the status
            // that getBody returns.
            KalModelerUtils::displayFailedBodyMsg(error);
        }
    };
    const double across = highOffset - lowOffset;
    if (m_startAngle != 0.0) {
        // The path lies at the high offset, so the low side is reached by going across to the
        // right, by the difference of the two offsets.
        const ZyGeVector2d normal = leftNormal(startTangent);
        cut(pathStart - startTangent * startHigh, pathStart - normal * across - startTangent * startLow, true);
    }
    if (m_endAngle != 0.0) {
        const ZyGeVector2d normal = leftNormal(endTangent);
        // At this end the mitre values are added along the tangent instead of subtracted, so
        // positive values lengthen the sweep at both ends.
        cut(pathEnd + endTangent * endHigh, pathEnd - normal * across + endTangent * endLow, false);
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCustomGeometrySweep::extrudeAlongLine(Moldex::Body& body, const KalGeProfile& profile,
                                                               std::int32_t direction, ZyGeLineSeg2d& path,
                                                               double bottom, double startExtension,
                                                               double endExtension) const
{
    ZyGePoint2d start = path.startPoint();
    ZyGePoint2d end = path.endPoint();
    const ZyGeVector2d along = (end - start).normal();
    if (startExtension > 0.0) {
        start -= along * startExtension;
    }
    if (endExtension > 0.0) {
        end += along * endExtension;
    }
    path.set(start, end);
    const double length = path.length();
    KalGeProfile swept(profile);
    // The solid is built standing on the XY plane along Z and laid into the wall at the end. A
    // body without vertices counts as a failure even when the call reports success.
    if (swept.getExtrusion(body, ZyGeVector3d(0.0, 0.0, length), kDrawingDeviation, kExtrusionMaxFacets) != Hosk::eOk ||
        body.vertexCount() == 0) {
        return Hosk::eInvalidInput;
    }
    // The body already exists, so this affects just the copy that the marking reads: its segment
    // positions are brought from the definition's direction to direction 0.
    if (direction != 0) {
        swept.modifySegmentPositions(static_cast<KalGeProfileEnum::ExtrusionDir>(direction),
                                     static_cast<KalGeProfileEnum::ExtrusionDir>(0));
    }
    // Marking has to come before the transform, as -Z and the X axis refer to the standing
    // extrusion.
    KalMaterialUtils::markExtrusionFacesForMaterials(swept, ZyGeVector3d(0.0, 0.0, -1.0), kMarkAlongX, body);
    // The profile's x runs across the wall towards smaller offsets, its y up, the extrusion along the wall.
    ZyGeMatrix3d frame;
    // A profile point (2, 1) at the foot of the extrusion, with start.y 4, bottom 0 and an
    // extension of 4, lands at (-4, 2, 1). The origin's x comes from the extension alone, so the
    // unextended line has to begin at x = 0 and run along +X.
    frame.setCoordSystem(ZyGePoint3d(-startExtension, start.y, bottom), -ZyGeVector3d::kYAxis, ZyGeVector3d::kZAxis,
                         ZyGeVector3d::kXAxis);
    body.transform(Moldex::toMoldex(frame));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCustomGeometrySweep::extrudeAlongArc(Moldex::Body& body, const KalGeProfile& profile,
                                                              ZyGeCircArc2d& path, double bottom, double startExtension,
                                                              double endExtension) const
{
    ZyGeInterval interval;
    path.getInterval(interval);
    double from = interval.lowerBound();
    double to = interval.upperBound();
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // The extensions are lengths along the arc; false walks back from the start and true walks on
    // from the end, so the sweep keeps following the circle past the wall's ends.
    if (startExtension > 0.0) {
        from = path.paramAtLength(from, startExtension, false, tolerance);
    }
    if (endExtension > 0.0) {
        to = path.paramAtLength(to, endExtension, true, tolerance);
    }
    static_cast<void>(path.setInterval(ZyGeInterval(from, to, kArcIntervalTolerance)));

    double deviation = Kal::facetDeviation(nullptr);
    int maxFacets = kExtrusionMaxFacets;
    Kal::getFacetDeviationAndMaxFacets(m_profileId.isNull() ? nullptr : m_profileId.database(), deviation, maxFacets);
    const ZyGePoint2d start = path.startPoint();
    const ZyGePoint2d end = path.endPoint();
    // The start appears twice, so the three points and the three data entries pair up with the
    // arc's data at the second point, from which the curve leads to the end.
    const Moldex::Point3d points[] = {{start.x, start.y, bottom}, {start.x, start.y, bottom}, {end.x, end.y, bottom}};
    Moldex::PolygonVertexData arcData;
    arcData.kind = Moldex::PolygonVertexData::kCircle;
    // The circle's axis points down for a clockwise path, so that its turning sense agrees with
    // the direction of travel.
    arcData.circle = Moldex::Circle3d(Moldex::Point3d(path.center().x, path.center().y, bottom),
                                      Moldex::Vector3d(0.0, 0.0, path.isClockWise() ? -1.0 : 1.0), path.radius());
    arcData.facetCount = Kal::getFacetCircleRes(deviation, path.radius(), maxFacets);
    const Moldex::PolygonVertexData* data[] = {nullptr, &arcData, nullptr};

    // The section frame at an end: across the wall to the right of travel, up, and along the tangent.
    const auto frameAt = [&](double param) {
        ZyGeVector2dArray derivatives;
        const ZyGePoint2d point = path.evalPoint(param, 1, derivatives);
        const ZyGeVector2d tangent = derivatives[0].normal();
        ZyGeMatrix3d frame;
        frame.setCoordSystem(ZyGePoint3d(point.x, point.y, bottom), ZyGeVector3d(tangent.y, -tangent.x, 0.0),
                             ZyGeVector3d::kZAxis, ZyGeVector3d(tangent.x, tangent.y, 0.0));
        return frame;
    };
    const ZyGeMatrix3d startFrame = frameAt(from);
    const ZyGeMatrix3d endFrame = frameAt(to);
    Moldex::Body outer;
    Moldex::Body holes;
    for (int index = 0; index < profile.count(); ++index) {
        const KalGeRing* ring = profile.ringAt(index);
        if (ring == nullptr) {
            continue;
        }
        // A negative area marks a hole. Its ring is reversed so that its section faces like an
        // outer one and sweeps into a solid that can be subtracted.
        const bool hole = ring->area() < 0.0;
        KalGeRing section(*ring);
        if (hole) {
            section.reverse();
        }
        const std::unique_ptr<Moldex::Body> startFace = placedSection(section, deviation, maxFacets, startFrame);
        const std::unique_ptr<Moldex::Body> endFace = placedSection(section, deviation, maxFacets, endFrame);
        if (startFace == nullptr || endFace == nullptr) {
            continue;
        }
        Moldex::Body solid;
        solid.extrusionAlongPath(*startFace, points, data, static_cast<int>(std::size(points)), endFace.get());
        solid.mergeCoplanarEntities();
        (hole ? holes : outer) += solid;
    }
    body = outer;
    // Holes are gathered apart and removed at the end, so the result does not depend on whether a
    // hole's ring comes before or after the ring around it.
    if (!holes.isEmpty()) {
        body -= holes;
    }
    KalMaterialUtils::markBRepTopBottomAndOtherFacesForMaterials(body, ZyGeMatrix3d::kIdentity, false);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCustomGeometrySweep::getProfileParamsAtCutPlane(double height, const KalDbWall* wall,
                                                                         const KalDbWallStyle* style,
                                                                         ZyGeDoubleArray& params) const
{
    if (wall == nullptr || style == nullptr) {
        return Hosk::eInvalidInput;
    }
    Placement placement;
    if (const Hosk::ErrorStatus status = place(*wall, *style, placement); status != Hosk::eOk) {
        return status;
    }
    const double base = placement.bottom + m_yOffset;
    const double edge = placement.width > 0.0 ? placement.edge + placement.width : placement.edge;
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
    placement.profile->extent(upperLeft, lowerRight);
    // A plane that misses the profile is no error: eOk comes back with nothing appended. A plane
    // that just touches the top or bottom goes on.
    if (base + lowerRight.y > height || height > base + upperLeft.y) {
        return Hosk::eOk;
    }
    // The part of the profile below the cut: its edges along the cut are where the plane meets the profile.
    const double cutY = height - base;
    const std::unique_ptr<KalGeProfile> below = placement.profile->split(ZyGePoint2d(0.0, cutY), -ZyGeVector2d::kXAxis);
    if (below == nullptr) {
        return Hosk::eOk;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double offset = edge + placement.shift + m_xOffset;
    for (int ringIndex = 0; ringIndex < below->count(); ++ringIndex) {
        const KalGeRing* ring = below->ringAt(ringIndex);
        for (int index = 0; ring != nullptr && index < ring->count(); ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            if (segment == nullptr || segment->isArc()) {
                continue;
            }
            const ZyGePoint2d from = segment->startPoint();
            const ZyGePoint2d to = segment->endPoint();
            if (std::fabs(from.y - cutY) <= tolerance && std::fabs(to.y - cutY) <= tolerance) {
                // The profile's x counts against the offset, so the smaller x gives the larger
                // offset and comes first: an edge from 0 to 2 at offset 4 appends 4 and 2. Several
                // edges append several pairs in ring order, not sorted by offset, after whatever
                // params already holds.
                params.append(offset - std::min(from.x, to.x));
                params.append(offset - std::max(from.x, to.x));
            }
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCustomGeometrySweep::copyFrom(const ZyRxObject* source)
{
    static_cast<void>(KalWallCustomGeometry::copyFrom(source));
    const KalWallCustomGeometrySweep* other = cast(source);
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_profileId = other->m_profileId;
    m_sweepFlags = other->m_sweepFlags;
    m_startAngle = other->m_startAngle;
    m_endAngle = other->m_endAngle;
    m_xOffset = other->m_xOffset;
    m_yOffset = other->m_yOffset;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCustomGeometrySweep::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalWallCustomGeometry>(this, filer, [&] {
        // The order and types here are the file format and must agree with pmfInFields.
        filer->writeHardPointerId(m_profileId);
        filer->writeUInt16(m_sweepFlags);
        filer->writeDouble(m_startAngle);
        filer->writeDouble(m_endAngle);
        filer->writeDouble(m_xOffset);
        filer->writeDouble(m_yOffset);
    });
}

Hosk::ErrorStatus KalWallCustomGeometrySweep::pmfInFields(ZyDbPmfFiler* filer)
{
    // The version is ignored because these fields are read alike whatever it is; the base class
    // does its own branching.
    return Kal::readFields<KalWallCustomGeometry>(this, filer, [&](std::int16_t) {
        filer->readHardPointerId(&m_profileId);
        filer->readUInt16(&m_sweepFlags);
        filer->readDouble(&m_startAngle);
        filer->readDouble(&m_endAngle);
        filer->readDouble(&m_xOffset);
        filer->readDouble(&m_yOffset);
    });
}

Hosk::ErrorStatus KalWallCustomGeometrySweep::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalWallCustomGeometry::audit(info);
    if (info == nullptr || ZyDbEntity::cast(dbParent()) == nullptr) {
        return status;
    }
    const Hosk::ErrorStatus reference = Kal::verifySymbolReference(m_profileId, KalDbProfileDef::desc(), true, false);
    if (reference == Hosk::eOk) {
        return Hosk::eOk;
    }
    std::wstring label;
    QuintorApp::sStringFromResource(kBrokenSweepProfileLabel, label, 0);
    Kal::printAuditError(info, nullptr, label, Kal::rxErrorStr(reference), L"", L"");
    // Findings are reported through the counters in info, not through the status, which is eOk
    // whether or not the reference was broken.
    info->errorsFound(1);
    if (info->fixErrors()) {
        // With the id cleared the record stays but can no longer be placed, so getBody returns
        // eInvalidInput until a new profile is set.
        assertParentWriteEnabled();
        recordParentReferencesModified();
        m_profileId = ZyDbObjectId();
        info->errorsFixed(1);
    }
    return Hosk::eOk;
}

void KalWallCustomGeometrySweep::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalWallCustomGeometry::getReferencedObjects(references);
    static_cast<void>(references.add(m_profileId));
}

Hosk::ErrorStatus KalWallCustomGeometrySweep::verifyReferences(bool fixErrors)
{
    const Hosk::ErrorStatus status = KalWallCustomGeometry::verifyReferences(fixErrors);
    if (status != Hosk::eOk) {
        return status;
    }
    // Here a parent of the general object class is enough, whereas audit wants an entity. The
    // fixErrors flag goes to the base alone; a bad profile id is reported, not repaired.
    if (ZyDbObject::cast(dbParent()) == nullptr) {
        return Hosk::eBadReferenceOrBlock;
    }
    return Kal::verifySymbolReference(m_profileId, KalDbProfileDef::desc(), false, false) == Hosk::eOk
               ? Hosk::eOk
               : Hosk::eBadReferenceOrBlock;
}

Hosk::ErrorStatus KalWallCustomGeometrySweep::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalWallCustomGeometry::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    // Going through the setters keeps scaling on the same path as an ordinary edit. With factors 3
    // and 2, offsets (2, 5) become (6, 10); profile, angles and flags are not scaled here.
    setXOffset(m_xOffset * scale.xFactor());
    setYOffset(m_yOffset * scale.yFactor());
    return Hosk::eOk;
}
