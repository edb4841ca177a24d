// Masks on regions: a hatch is cut down, in its own plane, to what the masks leave visible, and stays one
// region with its pattern.
#include "Display/KalStreamMask.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "HoskErrorStatus.h"
#include "ZyGeArrays.h"
#include "ZyGePoint2d.h"
#include "ZyGiMeasure.h"

#include "Moldex/ErrorCode.h"
#include "Moldex/HostConversions.h"

#include <cmath>
#include <vector>

namespace {

// A plane whose direction takes less than this share of a unit square's area to the mask's plane runs along
// the mask's direction.
constexpr double kAlongShare = 1e-9;

// Adds a ring of the points, which close on their own, to the profile; fewer than three points add nothing.
void addRing(KalGeProfile& profile, const ZyGePoint2dArray& points)
{
    if (points.length() < 3)
        return;
    auto ring = std::make_unique<KalGeRing>();
    if (ring->addSegmentsFrom(points) == Hosk::eOk && ring->count() >= 2)
        static_cast<void>(profile.addRing(std::move(ring)));
}

// The region less the hidden part, or, for a mask that hides what lies outside, their common part; false when
// the Boolean fails. Nothing left gives a null region.
bool keepVisible(std::unique_ptr<KalGeProfile>& region, const KalGeProfile& hidden, bool hidesOutside)
{
    if (region == nullptr)
        return true;
    if (hidden.isEmpty()) {
        if (hidesOutside)
            region.reset();
        return true;
    }
    Hosk::ErrorStatus status = Hosk::eOk;
    std::unique_ptr<KalGeProfile> kept =
        hidesOutside ? region->intersectWith(hidden, -1.0, &status) : region->subtractProfile(hidden, -1.0, &status);
    if (status != Hosk::eOk)
        return false;
    region = kept != nullptr && !kept->isEmpty() ? std::move(kept) : nullptr;
    return true;
}

} // namespace

void KalStreamMasks::appendChords(std::vector<ZyGePoint3d>& points, const ZyGePoint3d& start, const ZyGePoint3d& end,
                                  double bulge, const ZyGeVector3d& normal, double deviation)
{
    points.push_back(start);
    ZyGiArc arc;
    if (!ZyGiMeasure::bulgeArc(start, end, bulge, normal, arc))
        return;
    const int chords = ZyGiMeasure::chordCount(arc.radius, std::abs(arc.sweep), deviation);
    for (int chord = 1; chord < chords; ++chord)
        points.push_back(arc.pointAt(arc.sweep * chord / chords));
}

bool KalStreamMaskProfile::clipRegion(std::unique_ptr<KalGeProfile>& region, const KalStreamMaskPlane& plane,
                                      double deviation) const
{
    // Along the mask's direction the plane's point (s, t) lands on the mask's plane at the affine image
    // origin + s x + t y of the mask's own coordinates; the hidden part of the plane is the mask's profile
    // taken back through that map.
    ZyGePoint3d origin = plane.origin;
    origin.transformBy(m_worldToMask);
    ZyGeVector3d x = plane.xAxis;
    ZyGeVector3d y = plane.yAxis;
    x.transformBy(m_worldToMask);
    y.transformBy(m_worldToMask);
    const double determinant = x.x * y.y - y.x * x.y;
    if (!(std::abs(determinant) > kAlongShare * std::sqrt(x.lengthSqrd() * y.lengthSqrd())))
        return false;
    const auto back = [&](const ZyGePoint3d& p) {
        const double dx = p.x - origin.x;
        const double dy = p.y - origin.y;
        return ZyGePoint2d((y.y * dx - y.x * dy) / determinant, (x.x * dy - x.y * dx) / determinant);
    };
    KalGeProfile hidden;
    for (const auto& ring : m_profile.rings()) {
        std::vector<ZyGePoint3d> chords;
        for (int index = 0; index < ring->count(); ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            const ZyGePoint2d start = segment->startPoint();
            const ZyGePoint2d end = segment->endPoint();
            KalStreamMasks::appendChords(chords, ZyGePoint3d(start.x, start.y, 0.0), ZyGePoint3d(end.x, end.y, 0.0),
                                         segment->isArc() ? segment->bulge() : 0.0, ZyGeVector3d::kZAxis, deviation);
        }
        ZyGePoint2dArray points;
        for (const ZyGePoint3d& point : chords)
            points.append(back(point));
        addRing(hidden, points);
    }
    return keepVisible(region, hidden, m_profile.isInverted());
}

bool KalStreamMaskBody::clipRegion(std::unique_ptr<KalGeProfile>& region, const KalStreamMaskPlane& plane, double) const
{
    // The hidden part of the plane is the body's section by it.
    const Moldex::Plane section(Moldex::toMoldex(plane.normal), -plane.normal.dotProduct(plane.origin.asVector()));
    KalGeProfile hidden;
    std::vector<std::vector<Moldex::Point3d>> loops;
    try {
        loops = m_body.sliceLoops(section);
    } catch (const Moldex::ErrorCode&) {
        return false;
    }
    for (const std::vector<Moldex::Point3d>& loop : loops) {
        ZyGePoint2dArray points;
        for (const Moldex::Point3d& point : loop) {
            const ZyGeVector3d offset = Moldex::toHost(point) - plane.origin;
            points.append(ZyGePoint2d(offset.dotProduct(plane.xAxis), offset.dotProduct(plane.yAxis)));
        }
        addRing(hidden, points);
    }
    return keepVisible(region, hidden, false);
}

bool KalStreamMasks::clipHatch(ZyGiHatch& hatch, const std::vector<std::unique_ptr<KalStreamMask>>& masks,
                               double deviation)
{
    if (masks.empty() || hatch.loops.empty() || hatch.loops.front().vertices.empty() || hatch.normal.isZeroLength())
        return true;
    KalStreamMaskPlane plane;
    plane.normal = hatch.normal.normal();
    plane.xAxis = plane.normal.perpVector().normal();
    plane.yAxis = plane.normal.crossProduct(plane.xAxis);
    plane.origin = hatch.loops.front().vertices.front();
    auto region = std::make_unique<KalGeProfile>();
    for (const ZyGiHatchLoop& loop : hatch.loops) {
        std::vector<ZyGePoint3d> chords;
        const std::size_t count = loop.vertices.size();
        for (std::size_t edge = 0; edge < count; ++edge)
            appendChords(chords, loop.vertices[edge], loop.vertices[(edge + 1) % count], loop.bulgeAt(edge),
                         plane.normal, deviation);
        ZyGePoint2dArray points;
        for (const ZyGePoint3d& point : chords) {
            const ZyGeVector3d offset = point - plane.origin;
            points.append(ZyGePoint2d(offset.dotProduct(plane.xAxis), offset.dotProduct(plane.yAxis)));
        }
        addRing(*region, points);
    }
    for (const auto& mask : masks) {
        static_cast<void>(mask->clipRegion(region, plane, deviation));
        if (region == nullptr)
            return false;
    }
    hatch.loops.clear();
    for (const auto& ring : region->rings()) {
        ZyGiHatchLoop loop;
        for (int index = 0; index < ring->count(); ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            const ZyGePoint2d start = segment->startPoint();
            loop.vertices.push_back(plane.pointAt(start.x, start.y));
            loop.bulges.push_back(segment->isArc() ? segment->bulge() : 0.0);
        }
        if (loop.vertices.size() >= 3)
            hatch.loops.push_back(std::move(loop));
    }
    return !hatch.loops.empty();
}
