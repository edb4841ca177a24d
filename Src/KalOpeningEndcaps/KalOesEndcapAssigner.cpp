/*
 * Chooses an endcap proxy for the edges of an opening's outline. The constructor reads four endcap
 * ids from the style and swaps them for mirroring, so both assign methods start from ids that
 * already suit the mirrored opening. The factory selects the method by shape type: one maps an
 * edge's stored position to an id, the other measures how much of the edge lies in each diagonal
 * sector. Proxies come from KalOesEndcapCache as raw pointers, so the cache has to outlive their
 * use.
 */
#include "KalOpeningEndcaps/KalOesEndcapAssigner.h"

#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOesEndcapCache.h"
#include "KalOpeningEndcaps/KalOesProfile3d.h"
#include "KalOpeningEndcaps/KalOesQuadrant.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalWallStyles/KalDictEndcapStyle.h"

#include "Profiles/KalGeFunctions.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyGeCurve2d.h"

#include <array>
#include <map>
#include <utility>

namespace {

// The segment positions of an opening's edges.
enum SegmentPosition : int {
    kUnspecified = 0,
    kStartJamb = 4,
    kEndJamb = 5,
    kHead = 6,
    kSill = 7,
};

// The tolerance is scaled by the tangent's length, so the answer depends on slope alone: a tangent
// ten times as long may have ten times the z. A zero vector counts as level.
bool isLevel(const ZyGeVector3d& tangent)
{
    return std::fabs(tangent.z) <= ZyGeContext::gTol.equalVector() * tangent.length();
}

} // namespace

// A null style leaves all four ids null; assign can still succeed then, with edges getting the
// proxy cached for the null id.
KalOesEndcapAssigner::KalOesEndcapAssigner(const KalDbOpeningEndcapStyle* style, bool mirrorX, bool /*mirrorY*/,
                                           bool mirrorZ)
{
    if (style == nullptr) {
        return;
    }
    m_startJamb = style->startingEndcapId();
    m_endJamb = style->endingEndcapId();
    m_sill = style->sillEndcapId();
    m_head = style->headEndcapId();
    // The two swaps touch separate pairs, so an opening mirrored both ways gets both and their
    // order does not matter.
    if (mirrorX) {
        std::swap(m_startJamb, m_endJamb);
    }
    if (mirrorZ) {
        std::swap(m_sill, m_head);
    }
}

KalOesEndcapProxy* KalOesEndcapAssigner::endcap(ZyDbObjectId id)
{
    return KalOesEndcapCache::instance()[id];
}

bool KalOesEndcapAssigner::isFlatProfile(const KalOesProfile3d& profile)
{
    // Heights are compared with zero exactly, while directions get a tolerance: an origin at z =
    // 1e-12 already makes the outline not flat.
    if (!profile.normal().isParallelTo(ZyGeVector3d::kZAxis) || profile.origin().z != 0.0) {
        return false;
    }
    for (const auto& segment : profile.segments()) {
        if (segment->startPoint().z != 0.0 || segment->endPoint().z != 0.0 || !isLevel(segment->startDir()) ||
            !isLevel(segment->endDir())) {
            return false;
        }
    }
    return true;
}

// An outline without edges passes, as nothing in it lacks an endcap.
bool KalOesEndcapAssigner::assignCheck(const KalOesProfile3d& profile)
{
    for (const auto& segment : profile.segments()) {
        if (segment->endcapProxy() == nullptr) {
            return false;
        }
    }
    return true;
}

Hosk::ErrorStatus KalOesEndcapAssignerDefault::assign(KalOesProfile3d* profile) const
{
    if (profile == nullptr || profile->segments().empty() || !isFlatProfile(*profile)) {
        return Hosk::eGeometryFailed;
    }
    for (const auto& segment : profile->segments()) {
        if (segment == nullptr) {
            return Hosk::eGeometryFailed;
        }
        ZyDbObjectId id;
        switch (segment->segmentPosition()) {
        case kUnspecified:
            // The style comes from the host's working database at the time of the call, not from
            // the opening endcap style.
            id = KalDictEndcapStyle::getStandardEndcapStyle(zydbHostApplicationServices()->workingDatabase());
            break;
        case kStartJamb:
            id = m_startJamb;
            break;
        case kEndJamb:
            id = m_endJamb;
            break;
        case kHead:
            id = m_head;
            break;
        case kSill:
            id = m_sill;
            break;
        default:
            // Edges handled before this one keep the proxies they were just given, so a failure
            // can leave the outline partly assigned.
            return Hosk::eNotApplicable;
        }
        segment->setEndcapProxy(endcap(id));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalOesEndcapAssignerGeometric::assign(KalOesProfile3d* profile) const
{
    if (profile == nullptr || profile->segments().empty() || !isFlatProfile(*profile)) {
        return Hosk::eInvalidInput;
    }
    ZyGePoint3d lowest;
    ZyGePoint3d highest;
    profile->boundBlock().getMinMaxPoints(lowest, highest);
    // The corner vectors run from the box's center along its diagonals. For a box from (0, 0) to
    // (4, 2) the center is (2, 1) and upperRight is (2, 1), upperLeft (-2, 1); the top edge from
    // (0, 2) to (4, 2) then lies wholly in the head sector. The start jamb takes the low x side,
    // the end jamb the high x side.
    const ZyGePoint2d center((lowest.x + highest.x) / 2.0, (lowest.y + highest.y) / 2.0);
    const double halfX = (highest.x - lowest.x) / 2.0;
    const double halfY = (highest.y - lowest.y) / 2.0;
    const ZyGeVector2d upperRight(halfX, halfY);
    const ZyGeVector2d upperLeft(-halfX, halfY);
    const ZyGeVector2d lowerLeft(-halfX, -halfY);
    const ZyGeVector2d lowerRight(halfX, -halfY);
    // Ties go to the earlier sector in this order.
    const std::array<std::pair<KalOesQuadrant, KalOesEndcapProxy*>, 4> sectors{{
        {KalOesQuadrant(center, upperRight, upperLeft), endcap(m_head)},
        {KalOesQuadrant(center, upperLeft, lowerLeft), endcap(m_startJamb)},
        {KalOesQuadrant(center, lowerLeft, lowerRight), endcap(m_sill)},
        {KalOesQuadrant(center, lowerRight, upperRight), endcap(m_endJamb)},
    }};
    for (const auto& segment : profile->segments()) {
        const std::unique_ptr<ZyGeCurve2d> plan =
            segment->curve() != nullptr ? Kal::get2dCurveFrom3d(*segment->curve()) : nullptr;
        // The negative start makes the first sector, the head, win at once, so an edge without a
        // plan curve, measuring 0 in all four, still ends up with the head's endcap. Lengths of 1,
        // 3, 0 and 0 move the choice on to the start jamb.
        double longest = -1.0;
        for (const auto& [sector, proxy] : sectors) {
            const double inside = plan != nullptr ? sector.lengthInQuadrant(*plan) : 0.0;
            if (longest < 0.0 || inside > longest) {
                longest = inside;
                segment->setEndcapProxy(proxy);
            }
        }
    }
    return Hosk::eOk;
}

KalOesEndcapAssignerFactory::ShapeType KalOesEndcapAssignerFactory::convert(std::int32_t shapeType)
{
    static const std::map<std::int32_t, ShapeType> classes{
        {KalOpenShape::kRect, kRect},
        {KalOpenShape::kRound, kRound},
        {KalOpenShape::kHalfRound, kHalfRound},
        {KalOpenShape::kQuarterRound, kQuarterRound},
        {KalOpenShape::kOval, kOval},
        {KalOpenShape::kArched, kArched},
        {KalOpenShape::kTrapezoid, kTrapezoid},
        {KalOpenShape::kGothic, kGothic},
        {KalOpenShape::kIsocTriangle, kIsocTriangle},
        {KalOpenShape::kRightTriangle, kRightTriangle},
        {KalOpenShape::kPeakPentagon, kPeakPentagon},
        {KalOpenShape::kOctagon, kOctagon},
        {KalOpenShape::kHexagon, kHexagon},
        {KalOpenShape::kCircle, kCircle},
        {KalOpenShape::kCustom, kCustom},
    };
    const auto found = classes.find(shapeType);
    // A type missing from the table becomes kNone, which the factory sends to the geometric
    // assigner.
    return found != classes.end() ? found->second : kNone;
}

std::unique_ptr<KalOesEndcapAssigner> KalOesEndcapAssignerFactory::assigner(std::int32_t shapeType,
                                                                            const KalDbOpeningEndcapStyle* style,
                                                                            bool mirrorX, bool mirrorY, bool mirrorZ)
{
    const ShapeType shapeClass = convert(shapeType);
    // The range test relies on the enumerators ascending from kRect (1) to kCircle (8192). kNone
    // (0) and kCustom (16384) fall outside it, so a new type whose edges carry positions needs a
    // value between those ends.
    if (shapeClass >= kRect && shapeClass <= kCircle) {
        return std::make_unique<KalOesEndcapAssignerDefault>(style, mirrorX, mirrorY, mirrorZ);
    }
    return std::make_unique<KalOesEndcapAssignerGeometric>(style, mirrorX, mirrorY, mirrorZ);
}
