/*
 * Keeps a curved wall as a local frame, a radius, a sweep and a direction flag, and derives its
 * curves, bodies and cut profiles from these. set() turns any arc into one that runs
 * counter-clockwise about the normal and notes in the flag whether the wall runs the other way;
 * resizing and mirroring build a new arc and go back through it. worldArc() and localArc() undo
 * that turn, so the curves they return follow the wall's own direction. Code that works on the
 * stored arc directly must handle the flag itself.
 */
#include "KalWall/KalImpWallArc.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallCutLine.h"

#include "KalWallStyles/KalDbWallStyle.h"

#include "Objects/KalDbGeo.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Profiles/KalGeFacets.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalGeSpaceFunctions.h"
#include "Profiles/KalTol.h"

#include "Moldex/Body.h"

#include "ZyDbExtents.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyGeBoundBlock3d.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeScale3d.h"

#include "HoskFormat.h"
#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr double kMirrorZFactor = -1.0;
constexpr double kMirrorTolerance = 1e-8;
// The interval tolerance of curve parameters.
constexpr double kParamTolerance = 1e-8;
// The resource texts of the summary: centre, radius, start and end angle.
constexpr std::int32_t kCenterText = 15262;
constexpr std::int32_t kRadiusText = 15264;
constexpr std::int32_t kStartAngleText = 15265;
constexpr std::int32_t kEndAngleText = 15263;
// The cut sectors of the roof and floor lines reach this many radii beyond the baseline.
constexpr double kCutReachInRadii = 100.0;
constexpr std::int32_t kFirstCutMarker = 100;
constexpr double kDrawingDeviation = -1.0;
constexpr int kExtrusionMaxFacets = 128;

// The direction of an angle of the stored arc from its centre, in wall coordinates: angles count from -Y.
ZyGeVector2d radial(double angle)
{
    return {std::sin(angle), -std::cos(angle)};
}

// Takes over the curve and gives its segment the marker, so that an edge of a cut ring can be
// traced to the stretch it came from.
std::unique_ptr<KalGeSegment2d> markedSegment(std::unique_ptr<ZyGeCurve2d> curve, std::int32_t marker)
{
    auto segment = std::make_unique<KalGeCompSegment>(std::move(curve));
    segment->setGsMarker(marker);
    return segment;
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpWallArc, KalImpWall,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

// The status of set() is dropped: after a rejected arc the fields keep their defaults, with a
// sweep of 0 and so a length of 0. Callers that need to know use set() themselves.
KalImpWallArc::KalImpWallArc(const ZyGeCircArc3d& arc, const ZyGeVector3d& normal)
{
    static_cast<void>(set(arc, normal));
}

KalImpWallArc::~KalImpWallArc() = default;

Hosk::ErrorStatus KalImpWallArc::set(const ZyGeCircArc3d& arc, const ZyGeVector3d& normal)
{
    const ZyGeTol& tolerance = ZyGeContext::gTol;
    const double sweep = arc.endAng() - arc.startAng();
    // All checks come before the first write, so bad input leaves the wall as it was. The negated
    // comparison also turns away a sweep that is not a number.
    if (normal.isZeroLength() || arc.radius() <= tolerance.equalPoint() || !(sweep > KalTol::sTightAngle) ||
        !arc.normal().isParallelTo(normal, tolerance)) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    ZyGeCircArc3d turned = arc;
    // An arc that turns clockwise about the given normal has the opposite normal of its own. It is
    // turned round before the frame is taken from it: a clockwise arc from A to B is stored from B
    // to A, with the origin at B and the flag set.
    const bool reversed = arc.normal().isEqualTo(-normal, tolerance);
    if (reversed) {
        turned.reverseParam();
    }
    ZyGeVector3dArray derivatives;
    // The first derivative at the start is the tangent, which becomes the x axis. Since the arc
    // now runs counter-clockwise about z, z × x points from the start to the centre, as the other
    // methods assume when they put it at (0, radius).
    static_cast<void>(turned.evalPoint(turned.startAng(), 1, derivatives));
    ZyGeVector3d xAxis = derivatives[0];
    ZyGeVector3d zAxis = normal;
    xAxis.normalize();
    zAxis.normalize();
    ZyGeVector3d yAxis = zAxis.crossProduct(xAxis);
    yAxis.normalize();
    ZyGeMatrix3d system;
    system.setCoordSystem(turned.startPoint(), xAxis, yAxis, zAxis);
    // The frame goes first because it is the step that can fail; radius, sweep and flag change
    // only once it is accepted, so they never describe another frame than the current one.
    const Hosk::ErrorStatus status = setEcs(system);
    if (status != Hosk::eOk) {
        return status;
    }
    m_reversed = reversed;
    m_sweepAngle = sweep;
    m_radius = turned.radius();
    // Must follow the assignments above, since length() and the curves are computed from the new
    // radius and sweep.
    resetCachedData();
    updateMinMaxHeight();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallArc::set(const ZyGePoint3d& start, const ZyGePoint3d& middle, const ZyGePoint3d& end,
                                     const ZyGeVector3d& normal)
{
    // The order of the points decides the arc's own normal, and through it whether the wall ends
    // up reversed against the given normal.
    return set(ZyGeCircArc3d(start, middle, end), normal);
}

ZyGeCircArc3d KalImpWallArc::worldArc(double radius) const
{
    // The centre is found with the wall's own radius, whatever radius is asked for, so arcs of
    // different radii are concentric and an angle means the same station on each of them.
    ZyGeCircArc3d arc(location() + yDir() * m_radius, normal(), -yDir(), radius, 0.0, m_sweepAngle);
    if (m_reversed) {
        arc.reverseParam();
    }
    return arc;
}

ZyGeCircArc2d KalImpWallArc::localArc(double radius) const
{
    // With a wall radius of 10 and a requested radius of 12 the centre stays at (0, 10) and the
    // stored start lies at (0, -2), on the same ray from the centre as the origin.
    ZyGeCircArc2d arc(ZyGePoint2d(0.0, m_radius), radius, 0.0, m_sweepAngle, -ZyGeVector2d::kYAxis, false);
    if (m_reversed) {
        arc.reverseParam();
    }
    return arc;
}

void KalImpWallArc::calculateRightAndLeftOffsets(const KalDbWallStyle& style, double& right, double& left) const
{
    KalImpWall::calculateRightAndLeftOffsets(style, right, left);
    // As radius changes: the wall's left lies towards the centre unless the wall runs against its arc.
    if (!m_reversed) {
        right = -right;
        left = -left;
    }
}

std::unique_ptr<ZyGeCurve3d> KalImpWallArc::baseCurve(bool local) const
{
    if (!local) {
        return std::make_unique<ZyGeCircArc3d>(worldArc(m_radius));
    }
    auto arc = std::make_unique<ZyGeCircArc3d>(ZyGePoint3d(0.0, m_radius, 0.0), ZyGeVector3d::kZAxis,
                                               -ZyGeVector3d::kYAxis, m_radius, 0.0, m_sweepAngle);
    if (m_reversed) {
        arc->reverseParam();
    }
    return arc;
}

std::unique_ptr<ZyGeCurve3d> KalImpWallArc::centerCurve(const KalDbWallStyle* style) const
{
    // The centre line's offset is added to the radius whatever the wall's direction, so it counts
    // as a radius change, positive away from the centre, and not as an offset to the left.
    // ecsCenterCurve() must treat it alike for the two curves to coincide.
    const double centerOffset = centerLineOffset(style);
    return std::make_unique<ZyGeCircArc3d>(worldArc(m_radius + centerOffset));
}

std::unique_ptr<ZyGeCurve2d> KalImpWallArc::ecsCenterCurve(const KalDbWallStyle& style) const
{
    return std::make_unique<ZyGeCircArc2d>(localArc(m_radius + centerLineOffset(&style)));
}

// For a radius of 10 and an offset of 2 the result has radius 8 on an unreversed wall and 12 on a
// reversed one.
std::unique_ptr<ZyGeCurve2d> KalImpWallArc::getOffsetBaseCurve(double offset) const
{
    // An offset to the wall's left moves towards the centre unless the wall runs against its arc.
    return std::make_unique<ZyGeCircArc2d>(localArc(m_reversed ? m_radius + offset : m_radius - offset));
}

ZyGePoint3d KalImpWallArc::startPoint() const
{
    // The origin of the frame is the start of the stored arc, which is the wall's start only when
    // the wall is not reversed.
    if (!m_reversed) {
        return location();
    }
    return worldArc(m_radius).startPoint();
}

ZyGePoint3d KalImpWallArc::endPoint() const
{
    return worldArc(m_radius).endPoint();
}

ZyGePoint3d KalImpWallArc::midPoint() const
{
    // Half the sweep is the same point from either end, so the direction flag plays no part here.
    const ZyGeCircArc3d stored(location() + yDir() * m_radius, normal(), -yDir(), m_radius, 0.0, m_sweepAngle);
    return stored.evalPoint(m_sweepAngle / 2.0);
}

void KalImpWallArc::getElevationsAtParam(const ZyGeCurve2d& curve, double param, double& bottom, double& top,
                                         bool takeExtreme, bool takeLast) const
{
    // These stand for whichever line the wall lacks: flat at 0 below and at the base height above.
    bottom = 0.0;
    top = baseHeight();
    if (floorLine() == nullptr && roofLine() == nullptr) {
        return;
    }
    ZyGeInterval interval;
    curve.getInterval(interval);
    const double lowerBound = interval.lowerBound();
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // The walk of the roof line starts where that of the floor line left off.
    double previousParam = 0.0;
    double previousHeight = 0.0;
    const auto walk = [&](KalWallCutLine& line, double& value, bool lowerWins) {
        line.setWallParams(baseHeight(), length());
        bool matched = false;
        for (int index = 0; index < line.numAnchors(); ++index) {
            double distance = 0.0;
            double height = 0.0;
            line.calculateAnchorPositionAt(index, distance, height, KalWallCutLine::kDistanceAndHeight);
            // Anchors are given as distances along the wall while the caller asks by curve
            // parameter, so each distance is measured from the curve's lower bound and turned into
            // a parameter.
            const double at = curve.paramAtLength(lowerBound, distance, true, tolerance);
            // Several anchors may share one station, where the line steps vertically. For heights
            // 0 and 30 there, the first one, 0, is the default and takeLast gives 30; takeExtreme
            // gives 0 for the floor and 30 for the roof. takeLast prevails when both are set.
            if (std::fabs(at - param) <= kParamTolerance) {
                if (!matched || takeLast) {
                    value = height;
                } else if (takeExtreme) {
                    value = lowerWins ? std::min(value, height) : std::max(value, height);
                }
                matched = true;
                continue;
            }
            // The anchors at the station are behind us, so the value already found stands and must
            // not be interpolated over.
            if (matched) {
                return;
            }
            if (at >= param) {
                // Linear between the neighbouring anchors: with heights 0 at 0.2 and 100 at 0.6,
                // parameter 0.3 gives 1 - 0.3 / 0.4 = 0.25 and so a height of 25.
                value = previousHeight + (1.0 - (at - param) / (at - previousParam)) * (height - previousHeight);
                return;
            }
            previousParam = at;
            previousHeight = height;
        }
        // Beyond the last anchor the line runs on level at that anchor's height.
        if (!matched) {
            value = previousHeight;
        }
    };
    if (KalWallCutLine* floor = floorLine()) {
        walk(*floor, bottom, true);
    }
    if (KalWallCutLine* roof = roofLine()) {
        walk(*roof, top, false);
    }
}

void KalImpWallArc::getExtendedProfileBody(Moldex::Body& body, const KalDbWallStyle& style) const
{
    const std::unique_ptr<ZyGeCurve2d> center = ecsCenterCurve(style);
    ZyGeInterval interval;
    center->getInterval(interval);
    const double lowerBound = interval.lowerBound();
    const double upperBound = interval.upperBound();
    const double tolerance = ZyGeContext::gTol.equalPoint();
    ZyGeDoubleArray params;
    // The list is kept in ascending order, because the sections are skinned in the order of their
    // parameters.
    Kal::insertParamInOrder(params, lowerBound, tolerance);
    Kal::insertParamInOrder(params, upperBound, tolerance);
    // The inner anchors of the lines, where the skin must bend.
    for (KalWallCutLine* line : {floorLine(), roofLine()}) {
        if (line == nullptr) {
            continue;
        }
        line->setWallParams(baseHeight(), length());
        // The first and last anchors are left out, as the bounds of the curve already stand for
        // the ends.
        for (int index = 1; index + 1 < line->numAnchors(); ++index) {
            double distance = 0.0;
            double height = 0.0;
            line->calculateAnchorPositionAt(index, distance, height, KalWallCutLine::kDistanceOnly);
            Kal::insertParamInOrder(params, center->paramAtLength(lowerBound, distance, true, tolerance), tolerance);
        }
    }
    // And as many more, evenly spread, as the drawing's facets of the arc ask for.
    double deviation = Kal::facetDeviation(nullptr);
    int maxFacets = kExtrusionMaxFacets;
    const ZyDbObjectId ownStyle = styleId();
    Kal::getFacetDeviationAndMaxFacets(ownStyle.isNull() ? nullptr : ownStyle.database(), deviation, maxFacets);
    const int perCircle = Kal::getFacetCircleRes(deviation, m_radius, maxFacets);
    // The sweep is shared among the parameters found so far and measured in facets. A sweep of 90°
    // with 2 parameters and 36 facets to the circle gives 45° / 10° = 4.5, cut to 4, plus 2: 6
    // steps, hence 5 more parameters. The result is at least 2, so the middle of the arc always
    // gets one.
    const int steps = static_cast<int>((m_sweepAngle / params.length()) / (KalAngle::kTwoPi / perCircle)) + 2;
    for (int step = 1; step < steps; ++step) {
        Kal::insertParamInOrder(params, lowerBound + step * (upperBound - lowerBound) / steps, tolerance);
    }
    const double wallWidth = width();
    std::vector<Moldex::Body> sections;
    for (int index = 0; index < params.length(); ++index) {
        double bottom = 0.0;
        double top = 0.0;
        // Where a line steps vertically, the section takes the height that follows the step.
        getElevationsAtParam(*center, params[index], bottom, top, false, true);
        ZyGeVector2dArray derivatives;
        const ZyGePoint2d at = center->evalPoint(params[index], 1, derivatives);
        // The tangent turned by 90° to the left. `outer` therefore lies to the left of the curve's
        // direction, which on an unreversed wall is the side of the centre.
        ZyGeVector2d across(-derivatives[0].y, derivatives[0].x);
        across.normalize();
        // A full width goes to each side, so a wall 10 wide gets sections 20 across and the body
        // reaches past both faces.
        const ZyGePoint2d inner = at - across * wallWidth;
        const ZyGePoint2d outer = at + across * wallWidth;
        // Each section lists its corners in the same order, so that matching corners are joined
        // along the skin.
        const Moldex::Point3d corners[] = {
            {inner.x, inner.y, bottom}, {outer.x, outer.y, bottom}, {outer.x, outer.y, top}, {inner.x, inner.y, top}};
        sections.push_back(Moldex::Body::face(corners, static_cast<int>(std::size(corners))));
    }
    body.skin(sections.data(), static_cast<int>(sections.size()), true, false);
}

void KalImpWallArc::getWallProfileBody(Moldex::Body& body, bool extended, const KalDbWallStyle& style, double) const
{
    if (extended) {
        getExtendedProfileBody(body, style);
        return;
    }
    double right = 0.0;
    double left = 0.0;
    calculateRightAndLeftOffsets(style, right, left);
    // The offsets are radius changes, which hold for the stored arc in either direction;
    // localArc() would only bring in a reversal that this outline does not need.
    const ZyGeCircArc2d stored(ZyGePoint2d(0.0, m_radius), m_radius, 0.0, m_sweepAngle, -ZyGeVector2d::kYAxis);
    ZyGeCircArc2d leftFace = stored;
    ZyGeCircArc2d rightFace = stored;
    leftFace.setRadius(m_radius + left);
    rightFace.setRadius(m_radius + right);
    auto ring = std::make_unique<KalGeRing>();
    std::vector<std::unique_ptr<KalGeSegment2d>> segments;
    segments.push_back(std::make_unique<KalGeSegment2d>(leftFace.startPoint(), rightFace.startPoint()));
    segments.push_back(std::make_unique<KalGeSegment2d>(std::make_unique<ZyGeCircArc2d>(rightFace)));
    segments.push_back(std::make_unique<KalGeSegment2d>(rightFace.endPoint(), leftFace.endPoint()));
    // The left face is travelled backwards to close the loop: across the start, along the right
    // face, across the end and back along the left face.
    ZyGeCircArc2d back = leftFace;
    back.reverseParam();
    segments.push_back(std::make_unique<KalGeSegment2d>(std::make_unique<ZyGeCircArc2d>(back)));
    for (std::unique_ptr<KalGeSegment2d>& segment : segments) {
        static_cast<void>(ring->addSegment(segment, true));
    }
    // Makes the ring counter-clockwise, with a positive area, before it goes into the profile.
    if (ring->area() < 0.0) {
        ring->reverse();
    }
    KalGeProfile profile;
    if (profile.addRing(ring) == Hosk::eOk) {
        static_cast<void>(
            profile.getExtrusion(body, ZyGeVector3d::kZAxis * baseHeight(), kDrawingDeviation, kExtrusionMaxFacets));
    }
}

void KalImpWallArc::getRoofFloorLineCutProfiles(double elevation,
                                                std::vector<std::unique_ptr<KalGeProfile>>& profiles) const
{
    // An extension at an end of the wall reaches at most halfway round the rest of the circle, less a sliver,
    // so that the two extensions of a stretch that spans the whole wall never meet behind it.
    const double restOfCircle = m_radius * (KalAngle::kTwoPi - m_sweepAngle);
    // With radius 10 and a sweep of 270° the wall is 47.1 long and the rest of the circle 15.7, so
    // the extension is just under 7.85. With a sweep of 90° half the rest is 23.6, and the wall's
    // length of 15.7 is the limit.
    const double extension = std::min(length(), restOfCircle / 2.0 - m_radius * KalTol::sLooseAngle);
    const ZyGePoint2d center(0.0, m_radius);
    const double reach = m_radius * (1.0 + kCutReachInRadii);
    // The angle on the stored arc of a distance along the wall.
    const auto angleAt = [&](double distance) {
        // Distances run along the wall, angles along the stored arc. With radius 10 and a sweep of
        // 2, distance 5 is at angle 0.5, or at 1.5 on a reversed wall. Distances before the start
        // or past the end give angles outside the sweep.
        return m_reversed ? m_sweepAngle - distance / m_radius : distance / m_radius;
    };
    for (const RoofFloorCutStretch& stretch : getRoofFloorCutStretches(elevation, extension)) {
        const double from = stretch.from;
        const double to = stretch.to;
        const bool tiny = stretch.tiny;
        const int index = stretch.index;
        // The true sector of the stretch seen from the centre, out to well beyond the wall.
        double startAngle = angleAt(from);
        double endAngle = angleAt(to);
        // On a reversed wall the angle falls as the distance grows, and the arc below needs its
        // smaller angle first.
        if (startAngle > endAngle) {
            std::swap(startAngle, endAngle);
        }
        const ZyGePoint2d first = center + radial(startAngle) * reach;
        const ZyGePoint2d last = center + radial(endAngle) * reach;
        // The three edges of a sector share one marker: the stretch with index 3 gets 103.
        const std::int32_t marker = kFirstCutMarker + index;
        auto ring = std::make_unique<KalGeRing>();
        std::unique_ptr<KalGeSegment2d> out = markedSegment(std::make_unique<ZyGeLineSeg2d>(center, first), marker);
        std::unique_ptr<KalGeSegment2d> around = markedSegment(
            std::make_unique<ZyGeCircArc2d>(center, reach, startAngle, endAngle, -ZyGeVector2d::kYAxis), marker);
        std::unique_ptr<KalGeSegment2d> back = markedSegment(std::make_unique<ZyGeLineSeg2d>(last, center), marker);
        for (std::unique_ptr<KalGeSegment2d>* segment : {&out, &around, &back}) {
            static_cast<void>(ring->addSegment(*segment, true));
        }
        if (ring->area() < 0.0) {
            ring->reverse();
        }
        if (tiny) {
            ring->setMarked2(true);
        }
        auto profile = std::make_unique<KalGeProfile>();
        if (profile->addRing(ring) == Hosk::eOk) {
            profiles.push_back(std::move(profile));
        }
    }
}

Hosk::ErrorStatus KalImpWallArc::getLocalExtents(ZyDbExtents& extents) const
{
    // The centre lies at (0, radius), so a radius of 5 gives x from -5 to 5 and y from 0 to 10.
    extents.set(ZyGePoint3d(-m_radius, 0.0, 0.0), ZyGePoint3d(m_radius, 2.0 * m_radius, baseHeight()));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallArc::setLocalExtents(const ZyDbExtents& extents, std::uint32_t options)
{
    double across = 0.0;
    double along = 0.0;
    double up = 0.0;
    // Only the sizes of the box count, not its position. A size that the options ignore is
    // replaced by the wall's present one.
    Kal::boundBlockToDims(ZyGeBoundBlock3d(extents.minPoint(), extents.maxPoint()), across, along, up);
    if ((options & KalExtentsOptions::sIgnoreX) != 0) {
        across = 2.0 * m_radius;
    }
    if ((options & KalExtentsOptions::sIgnoreY) != 0) {
        along = 2.0 * m_radius;
    }
    if ((options & KalExtentsOptions::sIgnoreZ) != 0) {
        up = baseHeight();
    }
    // A circle has to fit both sizes, so the smaller decides. With a present radius of 5 and X
    // ignored, a Y size of 8 gives a diameter of 8, while 14 leaves it at 10.
    const double diameter = std::min(across, along);
    if (!(diameter > KalTol::sTight) || !(up > KalTol::sTight)) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    const Hosk::ErrorStatus height = setBaseHeight(up);
    if (height != Hosk::eOk) {
        return height;
    }
    // The start, its tangent and the sweep stay; the centre moves with the radius.
    const double radius = diameter / 2.0;
    ZyGeCircArc3d arc(location() + yDir() * radius, normal(), -yDir(), radius, 0.0, m_sweepAngle);
    // set() reads the direction from the arc's normal, so the arc must be turned the wall's way
    // again for the flag to survive.
    if (m_reversed) {
        arc.reverseParam();
    }
    return set(arc, normal());
}

Hosk::ErrorStatus KalImpWallArc::transformBy(const ZyGeMatrix3d& transform)
{
    const ZyGeScale3d scale = ZyGeScale3d::fromMatrix(transform);
    // Transforms other than a mirror leave radius, sweep and flag alone, so the base class can
    // deal with them.
    if (std::fabs(scale.sz - kMirrorZFactor) > kMirrorTolerance) {
        return KalImpWall::transformBy(transform);
    }
    // A mirror: the wall runs from the image of its end to the image of its start.
    ZyGeCircArc3d image = worldArc(m_radius);
    image.transformBy(transform);
    image.reverseParam();
    ZyGeVector3d axis = normal();
    axis.transformBy(transform);
    const Hosk::ErrorStatus status = set(image, axis);
    if (status != Hosk::eOk) {
        return status;
    }
    // Comes after set(), so the sub-objects are mirrored only when the wall has its new baseline.
    mirrorSubObjects();
    return Hosk::eOk;
}

bool KalImpWallArc::nearestToPointInPointArray(const ZyGePoint2d& point, const ZyGePoint2dArray& points,
                                               ZyGePoint2d& nearest)
{
    // `nearest` is left untouched for an empty array, so callers must look at the result first.
    if (points.isEmpty()) {
        return false;
    }
    nearest = points[0];
    double best = point.distanceTo(nearest);
    for (int index = 1; index < points.length(); ++index) {
        const double distance = point.distanceTo(points[index]);
        if (distance < best) {
            best = distance;
            nearest = points[index];
        }
    }
    return true;
}

Hosk::ErrorStatus KalImpWallArc::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpWall::copyFrom(source);
    const KalImpWallArc* wall = cast(source);
    if (wall == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_sweepAngle = wall->m_sweepAngle;
    m_radius = wall->m_radius;
    m_reversed = wall->m_reversed;
    return status;
}

Hosk::ErrorStatus KalImpWallArc::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // Radius, sweep and flag go out in this order, and pmfInFields() has to read them in the same
    // one; a field added to one needs its counterpart in the other.
    return Kal::writeFields<KalImpWall>(this, filer, [&] {
        filer->writeDouble(m_radius);
        filer->writeDouble(m_sweepAngle);
        filer->writeBool(m_reversed);
    });
}

Hosk::ErrorStatus KalImpWallArc::pmfInFields(ZyDbPmfFiler* filer)
{
    // The version is not looked at: the same three fields are read for each one.
    return Kal::readFields<KalImpWall>(this, filer, [&](std::int16_t) {
        filer->readDouble(&m_radius);
        filer->readDouble(&m_sweepAngle);
        filer->readBool(&m_reversed);
    });
}

Hosk::ErrorStatus KalImpWallArc::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpWall::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    // The arc follows the wall's direction, so the start and end angles shown are those of the
    // wall's own start and end.
    const ZyGeCircArc3d arc = worldArc(m_radius);
    const ZyGePoint3d& center = arc.center();
    summary.add(kCenterText, Hosk::format(L"%f, %f, %f", center.x, center.y, center.z));
    summary.add(kRadiusText, arc.radius());
    summary.add(kStartAngleText, arc.startAng());
    summary.add(kEndAngleText, arc.endAng());
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallArc::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpWall::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    assertParentWriteEnabled();
    // The absolute value keeps the radius positive under a negative factor. The sweep stays, so
    // the length grows with the radius: with radius 10, sweep 2 and factor -3, the radius becomes
    // 30 and the length goes from 20 to 60.
    m_radius *= std::fabs(scale.xFactor());
    return Hosk::eOk;
}
