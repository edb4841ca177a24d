#include "KalWall/KalImpWallLinear.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallCutLine.h"

#include "KalWallStyles/KalDbWallStyle.h"

#include "Modeler/KalMaterialUtils.h"
#include "Objects/KalDbGeo.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalGeSpaceFunctions.h"
#include "Profiles/KalTol.h"

#include "Moldex/Body.h"
#include "Moldex/Transf3d.h"

#include "ZyDbExtents.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyGeBoundBlock3d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeScale3d.h"

#include "HoskFormat.h"
#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
// A mirroring transform has this z factor, to within kMirrorTolerance.
constexpr double kMirrorZFactor = -1.0;
constexpr double kMirrorTolerance = 1e-8;
// The resource texts of the summary: the start and the end point.
constexpr std::int32_t kStartPointText = 15267;
constexpr std::int32_t kEndPointText = 15266;
// The extended profile body reaches this many wall widths beyond each end and, across the wall, this many
// depths, centred on the wall's plane.
constexpr double kExtensionInWidths = 5.0;
constexpr double kExtendedDepthFactor = 10.0;
// The cut rectangles of the roof and floor lines reach this many wall widths across the wall to each side.
constexpr double kCutReachInWidths = 100.0;
// The graphics-system marker of the first roof or floor cut rectangle; each next one counts up.
constexpr std::int32_t kFirstCutMarker = 100;
// The segment positions of the profile body's bottom and top edges.
constexpr std::int32_t kBottomEdgePosition = 7;
constexpr std::int32_t kTopEdgePosition = 6;
// The extrusion's deviation (the drawing's own) and facet limit.
constexpr double kDrawingDeviation = -1.0;
constexpr int kExtrusionMaxFacets = 128;

std::wstring pointText(const ZyGePoint3d& point)
{
    return Hosk::format(L"%f, %f, %f", point.x, point.y, point.z);
}

Moldex::Point3d toMoldex(const ZyGePoint3d& point)
{
    return {point.x, point.y, point.z};
}

Moldex::Vector3d toMoldex(const ZyGeVector3d& vector)
{
    return {vector.x, vector.y, vector.z};
}

// Adds a closed straight ring through the points, consecutive equal points making no segment, with the
// segment position of the point each segment starts at.
std::unique_ptr<KalGeRing> ringThrough(const std::vector<ZyGePoint2d>& points,
                                       const std::vector<std::int32_t>& positions)
{
    auto ring = std::make_unique<KalGeRing>();
    for (std::size_t index = 0; index < points.size(); ++index) {
        const ZyGePoint2d& from = points[index];
        const ZyGePoint2d& to = points[(index + 1) % points.size()];
        if (from.isEqualTo(to)) {
            continue;
        }
        std::unique_ptr<KalGeSegment2d> segment = std::make_unique<KalGeSegment2d>(from, to);
        segment->setPosition(positions[index]);
        static_cast<void>(ring->addSegment(segment, true));
    }
    return ring;
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpWallLinear, KalImpWall,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalImpWallLinear::KalImpWallLinear(const ZyGePoint3d& start, const ZyGePoint3d& end, const ZyGeVector3d& normal)
{
    static_cast<void>(set(start, end, normal));
}

KalImpWallLinear::~KalImpWallLinear() = default;

Hosk::ErrorStatus KalImpWallLinear::set(const ZyGePoint3d& start, const ZyGePoint3d& end, const ZyGeVector3d& normal)
{
    ZyGePoint3d finish = end;
    if (start.isEqualTo(finish)) {
        finish.x += kDefaultLength;
    }
    ZyGeVector3d xAxis = finish - start;
    ZyGeVector3d zAxis = normal;
    ZyGeVector3d yAxis = zAxis.crossProduct(xAxis);
    // A normal of zero length or along the wall leaves no side to the wall.
    if (zAxis.isZeroLength() || yAxis.isZeroLength()) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    xAxis.normalize();
    yAxis.normalize();
    zAxis.normalize();
    ZyGeMatrix3d system;
    system.setCoordSystem(start, xAxis, yAxis, zAxis);
    const Hosk::ErrorStatus status = setEcs(system);
    if (status != Hosk::eOk) {
        return status;
    }
    m_length = start.distanceTo(finish);
    resetCachedData();
    updateMinMaxHeight();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallLinear::set(const ZyGeLineSeg3d& segment, const ZyGeVector3d& normal)
{
    return set(segment.startPoint(), segment.endPoint(), normal);
}

ZyGePoint3d KalImpWallLinear::startPoint() const
{
    return location();
}

ZyGePoint3d KalImpWallLinear::endPoint() const
{
    return location() + xDir() * m_length;
}

ZyGePoint3d KalImpWallLinear::midPoint() const
{
    return location() + xDir() * (m_length / 2.0);
}

std::unique_ptr<ZyGeCurve3d> KalImpWallLinear::baseCurve(bool local) const
{
    if (local) {
        return std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d::kOrigin, ZyGePoint3d(m_length, 0.0, 0.0));
    }
    return std::make_unique<ZyGeLineSeg3d>(startPoint(), endPoint());
}

std::unique_ptr<ZyGeCurve3d> KalImpWallLinear::centerCurve(const KalDbWallStyle* style) const
{
    const double centerOffset = centerLineOffset(style);
    const ZyGePoint3d from = location() + yDir() * centerOffset;
    return std::make_unique<ZyGeLineSeg3d>(from, from + xDir() * m_length);
}

std::unique_ptr<ZyGeCurve2d> KalImpWallLinear::ecsCenterCurve(const KalDbWallStyle& style) const
{
    const double centerOffset = centerLineOffset(&style);
    return std::make_unique<ZyGeLineSeg2d>(ZyGePoint2d(0.0, centerOffset), ZyGePoint2d(m_length, centerOffset));
}

std::unique_ptr<ZyGeCurve2d> KalImpWallLinear::getOffsetBaseCurve(double offset) const
{
    return std::make_unique<ZyGeLineSeg2d>(ZyGePoint2d(0.0, offset), ZyGePoint2d(m_length, offset));
}

void KalImpWallLinear::getElevationsAtParam(const ZyGeCurve2d&, double param, double& bottom, double& top, bool,
                                            bool) const
{
    bottom = 0.0;
    top = baseHeight();
    if (floorLine() == nullptr && roofLine() == nullptr) {
        return;
    }
    const double at = param * m_length;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // The walk of the roof line starts where that of the floor line left off.
    double previousDistance = 0.0;
    double previousHeight = 0.0;
    const auto walk = [&](KalWallCutLine& line, double& value, bool lowerWins) {
        line.setWallParams(baseHeight(), m_length);
        bool matched = false;
        for (int index = 0; index < line.numAnchors(); ++index) {
            double distance = 0.0;
            double height = 0.0;
            line.calculateAnchorPositionAt(index, distance, height, KalWallCutLine::kDistanceAndHeight);
            if (std::fabs(distance - at) <= tolerance) {
                value = !matched ? height : (lowerWins ? std::min(value, height) : std::max(value, height));
                matched = true;
            }
            if (distance > at) {
                const double run = distance - previousDistance;
                const double slope = std::fabs(run) <= tolerance ? 0.0 : (height - previousHeight) / run;
                value = previousHeight + slope * (at - previousDistance);
                return;
            }
            previousDistance = distance;
            previousHeight = height;
        }
    };
    if (KalWallCutLine* floor = floorLine()) {
        walk(*floor, bottom, true);
    }
    if (KalWallCutLine* roof = roofLine()) {
        walk(*roof, top, false);
    }
}

void KalImpWallLinear::getWallProfileBody(Moldex::Body& body, bool extended, const KalDbWallStyle& style,
                                          double depth) const
{
    const double wallWidth = width();
    const double extension = kExtensionInWidths * wallWidth;
    std::vector<ZyGePoint2d> bottom;
    std::vector<ZyGePoint2d> top;
    const auto anchorsOf = [&](KalWallCutLine& line) {
        line.setWallParams(baseHeight(), m_length);
        std::vector<ZyGePoint2d> points;
        for (int index = 0; index < line.numAnchors(); ++index) {
            double distance = 0.0;
            double height = 0.0;
            line.calculateAnchorPositionAt(index, distance, height, KalWallCutLine::kDistanceAndHeight);
            points.emplace_back(distance, height);
        }
        return points;
    };
    if (KalWallCutLine* floor = floorLine(); floor != nullptr && floor->numAnchors() > 0) {
        bottom = anchorsOf(*floor);
        if (extended) {
            const ZyGePoint2d first = bottom.front();
            const ZyGePoint2d last = bottom.back();
            bottom.insert(bottom.begin(), ZyGePoint2d(first.x - extension, first.y));
            bottom.emplace_back(last.x + extension, last.y);
        }
    } else {
        const double reach = extended ? extension : 0.0;
        bottom = {ZyGePoint2d(-reach, 0.0), ZyGePoint2d(m_length + reach, 0.0)};
    }
    if (KalWallCutLine* roof = roofLine(); roof != nullptr && roof->numAnchors() > 0) {
        const std::vector<ZyGePoint2d> anchors = anchorsOf(*roof);
        top.assign(anchors.rbegin(), anchors.rend());
        if (extended) {
            const ZyGePoint2d first = top.front();
            const ZyGePoint2d last = top.back();
            top.insert(top.begin(), ZyGePoint2d(first.x + extension, first.y));
            top.emplace_back(last.x - extension, last.y);
        }
    } else {
        const double reach = extended ? extension : 0.0;
        top = {ZyGePoint2d(m_length + reach, baseHeight()), ZyGePoint2d(-reach, baseHeight())};
    }
    if (extended) {
        if (bottom.front().isEqualTo(top.back())) {
            bottom.erase(bottom.begin());
            top.pop_back();
        }
        if (!top.empty() && !bottom.empty() && top.front().isEqualTo(bottom.back())) {
            top.erase(top.begin());
            bottom.pop_back();
        }
    }
    std::vector<ZyGePoint2d> points = bottom;
    points.insert(points.end(), top.begin(), top.end());
    std::vector<std::int32_t> positions(bottom.size(), kBottomEdgePosition);
    positions.insert(positions.end(), top.size(), kTopEdgePosition);
    if (points.size() < 3) {
        return;
    }
    std::unique_ptr<KalGeRing> ring = ringThrough(points, positions);
    if (ring->area() < 0.0) {
        return;
    }
    KalGeProfile profile;
    if (profile.addRing(ring) != Hosk::eOk) {
        return;
    }
    profile.joinColinearSegments();

    double thickness = 0.0;
    double shift = 0.0;
    if (extended) {
        thickness = depth * kExtendedDepthFactor;
        shift = depth * kExtendedDepthFactor / 2.0;
    } else {
        thickness = style.width(instanceWidth());
        const bool styleFaces = std::fabs(justificationValue() - kStyleFacesValue) <= kJustificationTolerance;
        shift = styleFaces ? style.leftFaceOffset(instanceWidth()) : thickness * justificationValue();
    }
    const ZyGeVector3d extrusion = ZyGeVector3d::kZAxis * thickness;
    if (profile.getExtrusion(body, extrusion, kDrawingDeviation, kExtrusionMaxFacets) != Hosk::eOk) {
        return;
    }
    if (extended) {
        KalMaterialUtils::markExtrusionFacesForMaterials(profile, extrusion, 1, body);
    }
    body.translate(toMoldex(ZyGeVector3d::kZAxis * -shift));
    // Upright: the profile's y becomes the wall's height and the extrusion runs across the wall.
    body.transform(
        Moldex::Transf3d::rotation(KalAngle::kHalfPi, toMoldex(ZyGeVector3d::kXAxis), toMoldex(ZyGePoint3d::kOrigin)));
}

void KalImpWallLinear::getRoofFloorLineCutProfiles(double elevation,
                                                   std::vector<std::unique_ptr<KalGeProfile>>& profiles) const
{
    const double reach = width() * kCutReachInWidths;
    // A cut at an end of the wall reaches beyond it by the wall's length.
    for (const RoofFloorCutStretch& stretch : getRoofFloorCutStretches(elevation, m_length)) {
        const double from = stretch.from;
        const double to = stretch.to;
        const bool tiny = stretch.tiny;
        const int index = stretch.index;
        const std::int32_t marker = kFirstCutMarker + index;
        auto ring = std::make_unique<KalGeRing>();
        const ZyGePoint2d corners[] = {{from, reach}, {to, reach}, {to, -reach}, {from, -reach}};
        for (std::size_t corner = 0; corner < std::size(corners); ++corner) {
            auto segment =
                std::make_unique<KalGeCompSegment>(corners[corner], corners[(corner + 1) % std::size(corners)]);
            segment->setGsMarker(marker);
            std::unique_ptr<KalGeSegment2d> edge = std::move(segment);
            static_cast<void>(ring->addSegment(edge, true));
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

Hosk::ErrorStatus KalImpWallLinear::getLocalExtents(ZyDbExtents& extents) const
{
    double wallWidth = 0.0;
    double right = 0.0;
    ZyDbObjectPointer<KalDbWallStyle> style(styleId(), ZyDb::kForRead);
    if (style) {
        wallWidth = style->width(instanceWidth());
        right = style->rightFaceOffset(instanceWidth());
    }
    const double justification = justificationValue();
    if (justification >= 0.0) {
        right = -((1.0 - justification) * wallWidth);
    }
    extents.set(ZyGePoint3d(0.0, right, 0.0), ZyGePoint3d(m_length, right + wallWidth, baseHeight()));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallLinear::setLocalExtents(const ZyDbExtents& extents, std::uint32_t options)
{
    double along = 0.0;
    double across = 0.0;
    double up = 0.0;
    Kal::boundBlockToDims(ZyGeBoundBlock3d(extents.minPoint(), extents.maxPoint()), along, across, up);
    if ((options & KalExtentsOptions::sIgnoreX) != 0) {
        along = m_length;
    }
    if ((options & KalExtentsOptions::sIgnoreZ) != 0) {
        up = baseHeight();
    }
    if (!(along > KalTol::sTight) || !(up > KalTol::sTight)) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    const Hosk::ErrorStatus height = setBaseHeight(up);
    if (height != Hosk::eOk) {
        return height;
    }
    return set(location(), location() + xDir() * along, normal());
}

Hosk::ErrorStatus KalImpWallLinear::transformBy(const ZyGeMatrix3d& transform)
{
    const ZyGeScale3d scale = ZyGeScale3d::fromMatrix(transform);
    if (std::fabs(scale.sz - kMirrorZFactor) > kMirrorTolerance) {
        return KalImpWall::transformBy(transform);
    }
    // A mirror: the wall runs from the image of its end to the image of its start.
    ZyGePoint3d start = startPoint();
    ZyGePoint3d end = endPoint();
    ZyGeVector3d axis = normal();
    start.transformBy(transform);
    end.transformBy(transform);
    axis.transformBy(transform);
    const Hosk::ErrorStatus status = set(end, start, axis);
    if (status != Hosk::eOk) {
        return status;
    }
    mirrorSubObjects();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallLinear::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpWall::copyFrom(source);
    const KalImpWallLinear* wall = cast(source);
    if (wall == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_length = wall->m_length;
    return status;
}

Hosk::ErrorStatus KalImpWallLinear::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpWall>(this, filer, [&] { filer->writeDouble(m_length); });
}

Hosk::ErrorStatus KalImpWallLinear::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpWall>(this, filer, [&](std::int16_t) { filer->readDouble(&m_length); });
}

Hosk::ErrorStatus KalImpWallLinear::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpWall::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    summary.add(kStartPointText, pointText(startPoint()));
    summary.add(kEndPointText, pointText(endPoint()));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallLinear::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpWall::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    assertParentWriteEnabled();
    m_length *= std::fabs(scale.xFactor());
    return Hosk::eOk;
}
