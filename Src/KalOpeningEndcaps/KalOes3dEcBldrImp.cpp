#include "KalOpeningEndcaps/KalOes3dEcBldrImp.h"

#include "KalOpeningEndcaps/KalModelerPolyline.h"
#include "KalOpeningEndcaps/KalOesCutOpeningData.h"
#include "KalOpeningEndcaps/KalOesDbg.h"
#include "KalOpeningEndcaps/KalOesEndcapProxy.h"
#include "KalOpeningEndcaps/KalOesMitre.h"
#include "KalOpeningEndcaps/KalOesSegment3d.h"
#include "KalOpeningEndcaps/KalOesu.h"
#include "KalWall/KalDbWall.h"
#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Modeler/KalBodyBoost.h"
#include "Modeler/KalModelerUtils.h"
#include "Profiles/KalGeCurveEnds.h"
#include "Profiles/KalGeFacets.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/ErrorCode.h"
#include "Moldex/HostConversions.h"
#include "Moldex/Tolerance.h"

#include "ZyGeCircArc3d.h"
#include "ZyGeCompositeCurve3d.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A cap that spans its component within this needs no scaling.
constexpr double kUnitScaleTolerance = 1e-8;
// Height ranges compare within this.
constexpr double kHeightTolerance = 1e-12;
// How far a cap that is not well formed reaches back beyond the deepest cap, in global tolerances.
constexpr double kUnwellFormedMarginTolerances = 1e6;
// The clearance reaches this much beyond the caps along the wall, and as much beyond the return offset.
constexpr double kClearanceGrowth = 1.01;
// An arc path is lengthened at each end by this share of the turn it misses.
constexpr double kArcExtensionShare = 1.0 / 6.0;

bool rangesOverlapInMoreThanAPoint(double low1, double high1, double low2, double high2, double& overlapLow,
                                   double& overlapHigh)
{
    overlapLow = std::max(low1, low2);
    overlapHigh = std::min(high1, high2);
    return overlapHigh - overlapLow > kHeightTolerance;
}

void heightRangeOf(const KalOesSegment3d& segment, double& low, double& high)
{
    ZyGePoint3d lowest;
    ZyGePoint3d highest;
    segment.boundBlock().getMinMaxPoints(lowest, highest);
    low = lowest.z;
    high = highest.z;
}

void componentRange(const KalWallStyleCompPos& position, const KalDbWall& wall, double& low, double& high)
{
    const KalWallHeights heights = wall.wallImp()->heights();
    low = position.bottomElevation().actualHeight(heights);
    high = position.topElevation().actualHeight(heights);
}

// Where a sweep of the edge is cut at a joint; false when the mitre could not be found.
bool mitrePlane(const KalOesSegment3d& segment, const ZyGePlane& profilePlane, int mitreType, bool atStart,
                Moldex::Plane& plane)
{
    const std::unique_ptr<KalOesMitre> mitre = atStart
                                                   ? KalOesMitreFactory::startMitre(&segment, profilePlane, mitreType)
                                                   : KalOesMitreFactory::endMitre(&segment, profilePlane, mitreType);
    return mitre != nullptr && mitre->getMitrePlane(plane) == Hosk::eOk;
}

// Sweeps a placed face along the path and cuts it by the planes, each near its own reference point.
Moldex::Body sweepAndCut(const Moldex::Body& face, const KalModelerPolyline& path,
                         const std::vector<std::pair<Moldex::Plane, Moldex::Point3d>>& cuts)
{
    const std::vector<const Moldex::PolygonVertexData*> data = path.vertexData();
    Moldex::Body sweep;
    sweep.extrusionAlongPath(face, path.points().data(), data.data(), path.count());
    for (const auto& [plane, reference] : cuts) {
        sweep.section(plane, reference);
    }
    return sweep;
}

// Turns a face whose normal points against the direction of travel.
void faceAlong(Moldex::Body& face, const Moldex::Vector3d& travel)
{
    if (face.faceList() != nullptr && face.faceList()->plane().normal % travel < -Moldex::gEpsNor) {
        face.negate();
    }
}

double signedArea(const std::vector<Moldex::Point3d>& points)
{
    double twice = 0.0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Moldex::Point3d& a = points[index];
        const Moldex::Point3d& b = points[(index + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0;
}

} // namespace

bool KalOes3dEcBldrImp::convertAndLayoutEndcaps(const KalOesSegment3d& segment, const KalDbWallStyle& style,
                                                ProfileBodies& bodies, double& minimumOffset, ZyDbDatabase* database,
                                                double instanceWidth, const KalDbWall& wall, bool& noApplicableCaps,
                                                KalOesCutOpeningData& cut, CapSpans& spans)
{
    minimumOffset = std::numeric_limits<double>::max();
    const KalOesEndcapProxy* proxy = segment.endcapProxy();
    if (proxy == nullptr) {
        return false;
    }
    KalOesCapMap caps;
    proxy->getCaps(caps);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    noApplicableCaps = std::none_of(caps.begin(), caps.end(), [](const auto& entry) {
        return KalOesu::isApplicableEndcapLine(entry.second.get());
    });
    // Plain straight caps with no return offset leave the edge as the plain cut makes it.
    if (noApplicableCaps && proxy->returnOffset <= tolerance) {
        return false;
    }
    const bool wellFormed = !noApplicableCaps && KalOesu::isWellFormed(caps);
    double leftMost = KalOesu::getLeftMostPnt(caps, style, instanceWidth);
    if (!wellFormed) {
        leftMost -= kUnwellFormedMarginTolerances * tolerance;
    }
    cut.setComplementLength(leftMost);
    double deviation = 0.0;
    int maxFacets = 0;
    Kal::getFacetDeviationAndMaxFacets(database, deviation, maxFacets);
    const std::set<std::uint16_t> swept = collectSweepedComponents(wall);

    bool any = false;
    for (int index = 0; index < style.numComponents(); ++index) {
        const KalWallStyleComp* component = style.getComponentAt(index);
        if (component == nullptr || component->position() == nullptr) {
            continue;
        }
        double width = component->position()->width(instanceWidth);
        double offset = component->position()->edgeOffset(instanceWidth);
        minimumOffset = std::min(minimumOffset, offset);
        const auto found = caps.find(static_cast<std::uint32_t>(index));
        const KalGePolyline2d* cap = found != caps.end() ? found->second.get() : nullptr;
        std::unique_ptr<KalGePolyline2d> defaultCap;
        if (cap == nullptr) {
            if (wellFormed) {
                continue;
            }
            defaultCap = KalOes3dEcBldrImp::defaultCap();
            cap = defaultCap.get();
        }
        if (swept.contains(component->id()) || !isComponentApplicable(segment, *component, wall)) {
            continue;
        }
        const ZyGePoint2d first = cap->isEmpty() ? ZyGePoint2d::kOrigin : cap->startPoint();
        const ZyGePoint2d last = cap->isEmpty() ? ZyGePoint2d::kOrigin : cap->endPoint();
        const double capHeight = last.y - first.y;
        // A cap without height spans no component: it cannot be scaled to one.
        if (std::fabs(capHeight) <= tolerance) {
            continue;
        }
        if (width < 0.0) {
            offset += width;
            width = -width;
        }
        double scale = width / capHeight;
        if (std::fabs(scale - 1.0) <= kUnitScaleTolerance) {
            scale = 1.0;
        }
        const ZyGeVector2d translation(-first.x, offset - first.y);
        const ZyGePoint2d placedFirst = ZyGePoint2d(first.x * scale, first.y * scale) + translation;
        const ZyGePoint2d placedLast = ZyGePoint2d(last.x * scale, last.y * scale) + translation;
        minimumOffset = std::min({minimumOffset, placedFirst.y, placedLast.y});

        KalGePolyline2d scaled(*cap);
        if (scale != 1.0) {
            scaled.scaleBy(scale);
        }
        bool applicable = KalOesu::isApplicableEndcapLine(cap);
        if (!wellFormed) {
            updateUnwellFormedPline(leftMost, scaled);
            applicable = KalOesu::isApplicableEndcapLine(&scaled);
        }
        if (!applicable) {
            continue;
        }
        std::unique_ptr<Moldex::Body> body = plineToMoldexProfile(&scaled, deviation, maxFacets);
        if (body == nullptr) {
            continue;
        }
        body->translate(Moldex::Vector3d(translation.x, translation.y, 0.0));
        const auto key = static_cast<std::uint32_t>(index);
        bodies[key] = std::move(body);
        spans[key] = {scaled.startPoint() + translation, scaled.endPoint() + translation};
        any = true;
    }
    return any;
}

bool KalOes3dEcBldrImp::extrudeProfiles(KalOesCutOpeningData& cut, const KalOesEndcapProxy& proxy,
                                        const KalOesSegment3d& segment, const ProfileBodies& bodies,
                                        double minimumOffset, ZyDbDatabase* database, const KalDbWall& wall,
                                        const ZyGePoint3d& referencePoint, int mitreType, const CapSpans& spans,
                                        bool noApplicableCaps)
{
    if (segment.curve() == nullptr || cut.sweepProfile() == nullptr) {
        return false;
    }
    const KalOesProfile3d& profile = *cut.sweepProfile();
    const double maxX = getBoundBlock(bodies).upper.x;
    double returnOffset = proxy.returnOffset;
    if (returnOffset < 0.0 && std::fabs(returnOffset) >= std::fabs(maxX)) {
        returnOffset = -std::fabs(maxX);
    }
    Moldex::Interval3d clearanceBox = getBoundBlockClip(bodies, spans);
    if (!clearanceBox.isEmpty()) {
        clearanceBox.upper.x = clearanceBox.upper.x * kClearanceGrowth + std::fabs(returnOffset * kClearanceGrowth);
        clearanceBox.lower.y -= wall.width();
        clearanceBox.upper.y += wall.width();
    }
    const std::unique_ptr<Moldex::Body> clearance =
        clearanceBox.isEmpty() ? nullptr : boundBlockToMoldexProfile(clearanceBox);

    double deviation = 0.0;
    int maxFacets = 0;
    Kal::getFacetDeviationAndMaxFacets(database, deviation, maxFacets);
    KalModelerPolyline path(deviation, maxFacets);
    getExtrusionPath(*segment.curve(), path);
    if (path.count() < 2) {
        return false;
    }

    // A mitre that cannot be found would leave the sweep cut by a plane that belongs to no joint.
    Moldex::Plane startPlane;
    Moldex::Plane endPlane;
    if (!mitrePlane(segment, profile.plane(), mitreType, true, startPlane) ||
        !mitrePlane(segment, profile.plane(), mitreType, false, endPlane)) {
        return false;
    }

    const bool curvedJamb =
        wall.isArcWall() && segment.isLine() && segment.startDir().isParallelTo(ZyGeVector3d::kZAxis);
    const ZyGePoint3d reference =
        curvedJamb ? referencePoint : ZyGePoint3d((noApplicableCaps ? 0.0 : maxX) + returnOffset, minimumOffset, 0.0);

    // The frame of the sweep: cap x across the edge towards the opening, cap y into the wall, z along travel.
    const Moldex::Vector3d travel = path.startDir();
    const ZyGeVector3d along = Moldex::toHost(travel);
    const ZyGeVector3d normal = profile.normal();
    const ZyGeVector3d xAxis = normal.crossProduct(along).normal();
    const ZyGeVector3d yAxis = wall.isArcWall() ? xAxis.crossProduct(along) : -normal;
    ZyGeMatrix3d frame;
    frame.setCoordSystem(Moldex::toHost(path.points().front()), xAxis, yAxis, along);
    const Moldex::Transf3d placement =
        Moldex::toMoldex(frame * ZyGeMatrix3d::translation(ZyGePoint3d::kOrigin - reference));
    const std::vector<std::pair<Moldex::Plane, Moldex::Point3d>> mitres{
        {startPlane, Moldex::toMoldex(segment.startPoint())},
        {endPlane, Moldex::toMoldex(segment.endPoint())},
    };

    bool succeeded = true;
    const KalDbObjectPointer<KalDbWallStyle> style(wall.styleId(), ZyDb::kForRead);
    for (const auto& [component, body] : bodies) {
        if (body == nullptr) {
            continue;
        }
        try {
            Moldex::Body face = *body;
            face.transform(placement);
            std::vector<std::pair<Moldex::Plane, Moldex::Point3d>> cuts;
            Moldex::Plane top(Moldex::Vector3d(0.0, 0.0, 0.0), 0.0);
            Moldex::Plane bottom(Moldex::Vector3d(0.0, 0.0, 0.0), 0.0);
            if (style.openStatus() == Hosk::eOk &&
                needLimitPlane(component, wall, *style.object(), segment, top, bottom)) {
                for (const Moldex::Plane& limit : {top, bottom}) {
                    if (limit.isValid()) {
                        cuts.emplace_back(limit, Moldex::toMoldex(segment.startPoint()));
                    }
                }
            }
            cuts.insert(cuts.end(), mitres.begin(), mitres.end());
            faceAlong(face, travel);
            cut.ringForComp(component) += sweepAndCut(face, path, cuts);
        } catch (const Moldex::ErrorCode& error) {
            KalOesDbg::handleFailedBodyOperation(error, L"extrudeProfiles", body.get(), nullptr);
            succeeded = false;
        }
    }
    if (clearance != nullptr && cut.negModifierRing() != nullptr) {
        try {
            Moldex::Body face = *clearance;
            face.transform(placement);
            faceAlong(face, travel);
            *cut.negModifierRing() += sweepAndCut(face, path, mitres);
        } catch (const Moldex::ErrorCode& error) {
            KalOesDbg::handleFailedBodyOperation(error, L"extrudeProfiles", clearance.get(), nullptr);
            succeeded = false;
        }
    }
    return succeeded;
}

bool KalOes3dEcBldrImp::needLimitPlane(std::uint32_t componentIndex, const KalDbWall& wall, const KalDbWallStyle& style,
                                       const KalOesSegment3d& segment, Moldex::Plane& top, Moldex::Plane& bottom)
{
    const KalWallStyleComp* component = style.getComponentAt(static_cast<int>(componentIndex));
    if (component == nullptr || component->position() == nullptr ||
        std::fabs(component->position()->width(wall.instanceWidth())) <= ZyGeContext::gTol.equalPoint()) {
        return false;
    }
    double segmentLow = 0.0;
    double segmentHigh = 0.0;
    heightRangeOf(segment, segmentLow, segmentHigh);
    double componentLow = 0.0;
    double componentHigh = 0.0;
    componentRange(*component->position(), wall, componentLow, componentHigh);
    double overlapLow = 0.0;
    double overlapHigh = 0.0;
    if (segmentHigh - segmentLow <= kHeightTolerance ||
        !rangesOverlapInMoreThanAPoint(segmentLow, segmentHigh, componentLow, componentHigh, overlapLow, overlapHigh)) {
        return false;
    }
    const bool topDiffers = std::fabs(overlapHigh - segmentHigh) > kHeightTolerance;
    const bool bottomDiffers = std::fabs(overlapLow - segmentLow) > kHeightTolerance;
    if (topDiffers) {
        top = Moldex::Plane(Moldex::Vector3d(0.0, 0.0, 1.0), -overlapHigh);
    }
    if (bottomDiffers) {
        bottom = Moldex::Plane(Moldex::Vector3d(0.0, 0.0, -1.0), overlapLow);
    }
    return topDiffers || bottomDiffers;
}

bool KalOes3dEcBldrImp::isComponentApplicable(const KalOesSegment3d& segment, const KalWallStyleComp& component,
                                              const KalDbWall& wall)
{
    const KalWallStyleCompPos* position = component.position();
    if (position == nullptr || std::fabs(position->width(wall.instanceWidth())) <= ZyGeContext::gTol.equalPoint()) {
        return false;
    }
    double segmentLow = 0.0;
    double segmentHigh = 0.0;
    heightRangeOf(segment, segmentLow, segmentHigh);
    if (segmentHigh - segmentLow <= kHeightTolerance) {
        return position->existsAtHeight(segment.startPoint().z, &wall) &&
               position->existsAtHeight(segment.endPoint().z, &wall);
    }
    double componentLow = 0.0;
    double componentHigh = 0.0;
    componentRange(*position, wall, componentLow, componentHigh);
    double overlapLow = 0.0;
    double overlapHigh = 0.0;
    return rangesOverlapInMoreThanAPoint(segmentLow, segmentHigh, componentLow, componentHigh, overlapLow, overlapHigh);
}

std::set<std::uint16_t> KalOes3dEcBldrImp::collectSweepedComponents(const KalDbWall& wall)
{
    std::set<std::uint16_t> swept;
    for (int index = 0; index < wall.customGeometryCount(); ++index) {
        if (const auto* sweep = KalWallCustomGeometrySweep::cast(wall.getCustomGeometryComponent(index))) {
            swept.insert(sweep->componentId());
        }
    }
    return swept;
}

std::unique_ptr<ZyGeCurve3d> KalOes3dEcBldrImp::extendedCurve(const ZyGeCurve3d& curve)
{
    ZyGePoint3d start;
    ZyGePoint3d end;
    if (!KalGe::getStartAndEndPoint(curve, start, end)) {
        return curve.copyCurve();
    }
    if (curve.type() == ZyGe::kLineSeg3d) {
        const ZyGeVector3d length = end - start;
        return std::make_unique<ZyGeLineSeg3d>(start - length, end + length);
    }
    if (curve.type() == ZyGe::kCircArc3d) {
        const auto& arc = static_cast<const ZyGeCircArc3d&>(curve);
        double startParam = 0.0;
        double endParam = 0.0;
        KalGe::getStartAndEndPar(curve, startParam, endParam);
        const double turn = endParam >= startParam ? 1.0 : -1.0;
        const double missing = 2.0 * M_PI - std::fabs(arc.endAng() - arc.startAng());
        const double extension = missing * kArcExtensionShare;
        ZyGePoint3d newStart = start;
        ZyGePoint3d newEnd = end;
        newStart.rotateBy(-turn * extension, arc.normal(), arc.center());
        newEnd.rotateBy(turn * extension, arc.normal(), arc.center());
        return std::make_unique<ZyGeCircArc3d>(newStart, Kal::midpoint(curve), newEnd);
    }
    // Any other curve continues along its end tangents by its own length.
    const double length = curve.length();
    double startParam = 0.0;
    double endParam = 0.0;
    KalGe::getStartAndEndPar(curve, startParam, endParam);
    const double sense = endParam >= startParam ? 1.0 : -1.0;
    ZyGeVector3dArray derivatives;
    curve.evalPoint(startParam, 1, derivatives);
    const ZyGeVector3d startTangent = (derivatives[0] * sense).normal();
    derivatives.setLogicalLength(0);
    curve.evalPoint(endParam, 1, derivatives);
    const ZyGeVector3d endTangent = (derivatives[0] * sense).normal();
    ZyGeCompositeCurve3d::CurveList pieces;
    pieces.push_back(std::make_unique<ZyGeLineSeg3d>(start - startTangent * length, start));
    pieces.push_back(curve.copyCurve());
    pieces.push_back(std::make_unique<ZyGeLineSeg3d>(end, end + endTangent * length));
    return std::make_unique<ZyGeCompositeCurve3d>(std::move(pieces));
}

void KalOes3dEcBldrImp::getExtrusionPath(const ZyGeCurve3d& curve, KalModelerPolyline& path)
{
    const std::unique_ptr<ZyGeCurve3d> extended = extendedCurve(curve);
    path.pushBack(extended.get());
}

Moldex::Interval3d KalOes3dEcBldrImp::getBoundBlock(const ProfileBodies& bodies)
{
    Moldex::Interval3d box;
    for (const auto& entry : bodies) {
        if (entry.second != nullptr) {
            box += KalBodyBoost::intervalExact(*entry.second);
        }
    }
    return box;
}

Moldex::Interval3d KalOes3dEcBldrImp::getBoundBlock(const KalOesCapMap& caps)
{
    Moldex::Interval3d box;
    for (const auto& entry : caps) {
        if (entry.second != nullptr && !entry.second->isEmpty()) {
            ZyGePoint2d lowest;
            ZyGePoint2d highest;
            entry.second->extent(lowest, highest);
            box += Moldex::Point3d(lowest.x, lowest.y, 0.0);
            box += Moldex::Point3d(highest.x, highest.y, 0.0);
        }
    }
    return box;
}

Moldex::Interval3d KalOes3dEcBldrImp::getBoundBlockClip(const ProfileBodies& bodies, const CapSpans& spans)
{
    Moldex::Interval3d box;
    for (const auto& [component, body] : bodies) {
        const auto span = spans.find(component);
        if (span == spans.end() || body == nullptr || body->faceList() == nullptr) {
            continue;
        }
        // Only the part of the cap face that lies across its own component counts.
        const std::unique_ptr<KalGeProfile> face = KalModelerUtils::faceToProfile(*body->faceList());
        const std::unique_ptr<KalGeProfile> above =
            face != nullptr ? face->split(span->second.first, ZyGeVector2d::kXAxis) : nullptr;
        const std::unique_ptr<KalGeProfile> between =
            above != nullptr ? above->split(span->second.second, -ZyGeVector2d::kXAxis) : nullptr;
        if (between == nullptr || between->count() == 0) {
            continue;
        }
        ZyGePoint2d upperLeft;
        ZyGePoint2d lowerRight;
        between->extent(upperLeft, lowerRight);
        box += Moldex::Point3d(upperLeft.x, lowerRight.y, 0.0);
        box += Moldex::Point3d(lowerRight.x, upperLeft.y, 0.0);
    }
    return box;
}

std::unique_ptr<Moldex::Body> KalOes3dEcBldrImp::boundBlockToMoldexProfile(const Moldex::Interval3d& box)
{
    const double z = box.lower.z;
    const Moldex::Point3d corners[] = {
        {box.lower.x, box.lower.y, z},
        {box.upper.x, box.lower.y, z},
        {box.upper.x, box.upper.y, z},
        {box.lower.x, box.upper.y, z},
    };
    return std::make_unique<Moldex::Body>(Moldex::Body::face(corners, 4));
}

std::unique_ptr<Moldex::Body> KalOes3dEcBldrImp::plineToMoldexProfile(const KalGePolyline2d* outline,
                                                                      double facetDeviation, int maxFacets)
{
    if (outline == nullptr) {
        return nullptr;
    }
    KalModelerPolyline polygon(facetDeviation, maxFacets);
    for (int index = 0; index < outline->count(); ++index) {
        const KalGeSegment2d* segment = outline->segmentAt(index);
        if (segment == nullptr || segment->curvePtr() == nullptr) {
            continue;
        }
        const std::unique_ptr<ZyGeCurve3d> curve = Kal::get3dCurveFrom2d(*segment->curvePtr());
        polygon.pushBack(curve.get());
    }
    if (polygon.count() == 0) {
        return nullptr;
    }
    try {
        const std::vector<const Moldex::PolygonVertexData*> data = polygon.vertexData();
        const Moldex::ExpandedPolygon expanded = Moldex::expandAugmentedPolygonToSimplePolygon(
            polygon.points().data(), data.data(), polygon.count(), Moldex::Vector3d(0.0, 0.0, 1.0));
        // The face looks along +Z whichever way the outline runs.
        const bool clockwise = signedArea(expanded.points) < 0.0;
        return std::make_unique<Moldex::Body>(
            Moldex::Body::face(expanded.points.data(), static_cast<int>(expanded.points.size()), clockwise));
    } catch (const Moldex::ErrorCode&) {
        return nullptr;
    }
}

std::unique_ptr<KalGePolyline2d> KalOes3dEcBldrImp::defaultCap()
{
    auto cap = std::make_unique<KalGePolyline2d>();
    std::unique_ptr<KalGeSegment2d> across =
        std::make_unique<KalGeSegment2d>(ZyGePoint2d::kOrigin, ZyGePoint2d(0.0, 1.0));
    static_cast<void>(cap->addSegment(across));
    return cap;
}

void KalOes3dEcBldrImp::updateUnwellFormedPline(double length, KalGePolyline2d& outline)
{
    if (outline.isEmpty()) {
        return;
    }
    const ZyGePoint2d first = outline.startPoint();
    const ZyGePoint2d last = outline.endPoint();
    const ZyGeVector2d leg(length, 0.0);
    const auto runsAlongX = [](const KalGeSegment2d* segment) {
        return segment != nullptr && segment->isLine() &&
               std::fabs(segment->endPoint().y - segment->startPoint().y) <= ZyGeContext::gTol.equalPoint();
    };
    if (runsAlongX(outline.firstSegment())) {
        const ZyGePoint2d end = outline.firstSegment()->endPoint();
        static_cast<void>(outline.replaceSegmentAt(0, std::make_unique<KalGeSegment2d>(first + leg, end)));
    } else {
        outline.insertSegmentAt(0, std::make_unique<KalGeSegment2d>(first + leg, first));
    }
    if (runsAlongX(outline.lastSegment())) {
        const ZyGePoint2d start = outline.lastSegment()->startPoint();
        static_cast<void>(
            outline.replaceSegmentAt(outline.count() - 1, std::make_unique<KalGeSegment2d>(start, last + leg)));
    } else {
        outline.insertSegmentAt(outline.count(), std::make_unique<KalGeSegment2d>(last, last + leg));
    }
}

bool KalOes3dEcBldrImp::isValidEndcapProfile(const KalGePolyline2d& outline)
{
    const int count = outline.count();
    if (count == 0) {
        return false;
    }
    if (count == 1) {
        return outline.segmentAt(0) != nullptr && outline.segmentAt(0)->isLine();
    }
    const ZyGeLine2d yAxis(ZyGePoint2d::kOrigin, ZyGeVector2d(0.0, 1.0));
    const ZyGePoint2d start = outline.startPoint();
    const ZyGePoint2d end = outline.endPoint();
    const ZyGePoint2d firstJoint = outline.firstSegment()->endPoint();
    const ZyGePoint2d lastJoint = outline.lastSegment()->startPoint();
    for (int index = 0; index < count; ++index) {
        const KalGeSegment2d* segment = outline.segmentAt(index);
        if (segment == nullptr) {
            continue;
        }
        const bool outer = index == 0 || index == count - 1;
        const ZyGeVector2d direction = segment->endPoint() - segment->startPoint();
        if (outer && segment->isLine() && direction.isCodirectionalTo(ZyGeVector2d(0.0, 1.0))) {
            return true;
        }
        int crossings = 0;
        ZyGePoint2d first;
        ZyGePoint2d second;
        const bool meets = segment->intersectWith(yAxis, crossings, first, second);
        if (!outer || !segment->isLine()) {
            const ZyGePoint2d found[] = {first, second};
            for (int crossing = 0; meets && crossing < crossings; ++crossing) {
                const ZyGePoint2d& point = found[crossing];
                if (!point.isEqualTo(start) && !point.isEqualTo(end) && !point.isEqualTo(firstJoint) &&
                    !point.isEqualTo(lastJoint)) {
                    return true;
                }
            }
        }
        // A line along the axis itself meets it nowhere in particular.
        if (segment->isLine() && !meets && yAxis.isOn(segment->startPoint()) &&
            direction.isParallelTo(ZyGeVector2d(0.0, 1.0))) {
            return true;
        }
    }
    return false;
}

void KalOes3dEcBldrImp::adjustOffsetAndWidth(double& offset, double& width)
{
    if (offset < 0.0) {
        width += offset;
        offset = -offset;
    }
}
