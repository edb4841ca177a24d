// The endcaps of a rectangular opening in a curved wall. Along the sill and the head the straight-wall layout
// holds. Along a vertical jamb the wall's faces are circles in the cap's plane: a component measures more than
// its width along the cap, and lies further from the inside face than its offset says, so each cap is scaled
// and placed onto those circles.
#include "KalOpeningEndcaps/KalOes3dEcBldrImp.h"
#include "KalOpeningEndcaps/KalOes3dEndcapBuilder.h"
#include "KalOpeningEndcaps/KalOesCutOpeningData.h"
#include "KalOpeningEndcaps/KalOesEndcapProxy.h"
#include "KalOpeningEndcaps/KalOesFaceData.h"
#include "KalOpeningEndcaps/KalOesSegment3d.h"
#include "KalOpeningEndcaps/KalOesu.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeCylindricalSurf.h"
#include "Profiles/KalGeFacets.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"

#include <algorithm>
#include <cmath>

namespace {

// Every jamb and every other edge of a curved wall is mitred towards the next edge.
constexpr int kVerticalToNextSegMitre = 3;
constexpr double kScaleTolerance = 1e-8;
constexpr int kMaxScaleIterations = 99;
// How far a cap that is not well formed reaches back beyond the deepest cap, in global tolerances.
constexpr double kUnwellFormedMarginTolerances = 5000.0;

bool isJamb(const KalOesSegment3d& segment)
{
    return segment.isLine() && segment.startDir().isParallelTo(ZyGeVector3d::kZAxis);
}

// The height above the centre of a circle at the lateral distance; 0 when the circle does not reach it.
double riseAt(double radius, double lateral)
{
    const double squared = radius * radius - lateral * lateral;
    return squared >= 0.0 ? std::sqrt(squared) : 0.0;
}

struct JambLayout {
    KalOes3dEcBldrImp::ProfileBodies bodies;
    KalOes3dEcBldrImp::CapSpans spans;
    ZyGePoint3d referencePoint;
};

// The curved layout of one jamb; false when no component got a body. In the cap's plane the inside face is a
// circle through the cap's origin, and the components lie on circles about the same centre, further across
// the wall as their offsets grow: outside the inside face's circle when that face is the inner one, inside it
// when the inside face is the outer one (an arc that turns left).
bool layoutJamb(KalOesCutOpeningData& cut, const KalDbWall& wall, const KalDbWallStyle& style, double insideRadius,
                bool insideFaceOuter,
                const std::vector<std::pair<std::uint32_t, std::pair<double, double>>>& components,
                const KalOesSegment3d& segment, ZyDbDatabase* database, JambLayout& layout)
{
    const KalOesEndcapProxy* proxy = segment.endcapProxy();
    if (proxy == nullptr || cut.faceData() == nullptr) {
        return false;
    }
    KalOesCapMap caps;
    proxy->getCaps(caps);
    // A jamb whose caps are all plain lines keeps the plain cut, whatever the return offset.
    if (std::none_of(caps.begin(), caps.end(),
                     [](const auto& entry) { return KalOesu::isApplicableEndcapLine(entry.second.get()); })) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const bool wellFormed = KalOesu::isWellFormed(caps);
    double leftMost = KalOesu::getLeftMostPnt(caps, style, wall.instanceWidth());
    if (!wellFormed) {
        leftMost -= kUnwellFormedMarginTolerances * tolerance;
    }
    cut.setComplementLength(leftMost);
    double deviation = 0.0;
    int maxFacets = 0;
    Kal::getFacetDeviationAndMaxFacets(database, deviation, maxFacets);
    const std::set<std::uint16_t> swept = KalOes3dEcBldrImp::collectSweepedComponents(wall);
    const Moldex::Interval3d capBox = KalOes3dEcBldrImp::getBoundBlock(caps);

    // The inside face's circle in cap coordinates, fixed by the first component laid out.
    bool haveReference = false;
    ZyGePoint2d center;
    double firstLateral = 0.0;
    auto descending = components;
    std::sort(descending.begin(), descending.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [component, measures] : descending) {
        const auto [offset, width] = measures;
        const KalWallStyleComp* styleComponent = style.getComponentAt(static_cast<int>(component));
        const auto found = caps.find(component);
        const KalGePolyline2d* cap = found != caps.end() ? found->second.get() : nullptr;
        std::unique_ptr<KalGePolyline2d> defaultCap;
        if (cap == nullptr) {
            if (wellFormed) {
                continue;
            }
            defaultCap = KalOes3dEcBldrImp::defaultCap();
            cap = defaultCap.get();
        }
        if (styleComponent == nullptr || swept.contains(styleComponent->id()) ||
            !KalOes3dEcBldrImp::isComponentApplicable(segment, *styleComponent, wall)) {
            continue;
        }
        double returnOffset = proxy->returnOffset;
        if (!capBox.isEmpty() && returnOffset < 0.0 && std::fabs(capBox.upper.x) <= std::fabs(returnOffset)) {
            returnOffset = -std::fabs(capBox.upper.x);
        }
        const double depth = capBox.isEmpty() ? 0.0 : std::fabs(capBox.upper.x - capBox.lower.x);
        const double lateral = cut.faceData()->shapeParameters[0] / 2.0 + returnOffset;
        // The circles of the component's edge nearer the inside face and of its far edge.
        const double nearEdge = insideFaceOuter ? insideRadius - offset : insideRadius + offset;
        const double farEdge = insideFaceOuter ? nearEdge - width : nearEdge + width;
        const double inner = std::min(nearEdge, farEdge);
        const double outer = std::max(nearEdge, farEdge);
        const double capHeight = cap->isEmpty() ? 0.0 : std::fabs(cap->endPoint().y - cap->startPoint().y);
        int iterations = 0;
        const double scale = KalOes3dEcBldrImp::calcScale(lateral, depth, outer, inner, capHeight, 1.0, iterations);
        if (!haveReference) {
            const double across = depth * scale + lateral;
            // The centre lies on the far side of the inside face from the wall when that face is the inner one.
            const double rise = insideRadius * std::cos(std::asin(std::clamp(across / insideRadius, -1.0, 1.0)));
            center = ZyGePoint2d(across, insideFaceOuter ? rise : -rise);
            firstLateral = lateral;
            haveReference = true;
        }
        const double shift = KalOes3dEcBldrImp::calcTrueDistance(center, insideRadius, nearEdge, -center.x);
        KalGePolyline2d scaled(*cap);
        if (std::fabs(scale - 1.0) > kScaleTolerance) {
            scaled.scaleBy(scale);
        }
        bool applicable = KalOesu::isApplicableEndcapLine(cap);
        if (!wellFormed) {
            KalOes3dEcBldrImp::updateUnwellFormedPline(leftMost, scaled);
            applicable = KalOesu::isApplicableEndcapLine(&scaled);
        }
        if (!applicable || layout.bodies.contains(component)) {
            continue;
        }
        std::unique_ptr<Moldex::Body> body = KalOes3dEcBldrImp::plineToMoldexProfile(&scaled, deviation, maxFacets);
        if (body == nullptr) {
            continue;
        }
        body->translate(Moldex::Vector3d(0.0, shift, 0.0));
        layout.bodies[component] = std::move(body);
        const ZyGeVector2d translation(0.0, shift);
        layout.spans[component] = {scaled.startPoint() + translation, scaled.endPoint() + translation};
    }
    if (!haveReference) {
        return false;
    }
    const double rise = riseAt(insideRadius, firstLateral);
    layout.referencePoint =
        ZyGePoint3d(center.x - firstLateral, insideFaceOuter ? center.y - rise : center.y + rise, 0.0);
    return !layout.bodies.empty();
}

} // namespace

double KalOes3dEndcapBuilderArcWall::wallRadius() const
{
    if (m_insideSurface == nullptr || m_insideSurface->baseCurve().type() != ZyGe::kCircArc2d) {
        return 0.0;
    }
    return static_cast<const ZyGeCircArc2d&>(m_insideSurface->baseCurve()).radius();
}

Hosk::ErrorStatus KalOes3dEndcapBuilderArcWall::calc3dEndcaps(KalOesCutOpeningData& cut) const
{
    if (m_wall == nullptr) {
        return Hosk::eGeometryFailed;
    }
    const KalDbObjectPointer<KalDbWallStyle> style(m_wall->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk || cut.sweepProfile() == nullptr) {
        return Hosk::eGeometryFailed;
    }
    if (cut.faceData() == nullptr || cut.faceData()->shapeType != KalOpenShape::kRect) {
        return Hosk::eOk;
    }
    // The inside face is the outer one when it lies further from the centre than the centre line does.
    bool insideFaceOuter = false;
    if (const std::unique_ptr<ZyGeCurve3d> centerLine = m_wall->centerCurve(nullptr);
        centerLine != nullptr && centerLine->type() == ZyGe::kCircArc3d) {
        insideFaceOuter = wallRadius() > static_cast<const ZyGeCircArc3d&>(*centerLine).radius();
    }
    bool anyFailed = false;
    for (const auto& segment : cut.sweepProfile()->segments()) {
        bool extruded = false;
        bool succeeded = true;
        if (!isJamb(*segment)) {
            KalOes3dEcBldrImp::ProfileBodies bodies;
            KalOes3dEcBldrImp::CapSpans spans;
            double minimumOffset = 0.0;
            bool noApplicableCaps = false;
            if (KalOes3dEcBldrImp::convertAndLayoutEndcaps(*segment, *style.object(), bodies, minimumOffset, m_database,
                                                           m_instanceWidth, *m_wall, noApplicableCaps, cut, spans)) {
                extruded = true;
                succeeded = KalOes3dEcBldrImp::extrudeProfiles(cut, *segment->endcapProxy(), *segment, bodies,
                                                               minimumOffset, m_database, *m_wall, ZyGePoint3d::kOrigin,
                                                               kVerticalToNextSegMitre, spans, noApplicableCaps);
            }
        } else {
            KalOes3dEcBldrImp::ComponentData data;
            KalOes3dEcBldrImp::extractWallStyleData(*style.object(), m_instanceWidth, data);
            JambLayout layout;
            if (layoutJamb(cut, *m_wall, *style.object(), wallRadius(), insideFaceOuter,
                           KalOes3dEcBldrImp::reorderWallStyleData(data), *segment, m_database, layout)) {
                extruded = true;
                succeeded = KalOes3dEcBldrImp::extrudeProfiles(cut, *segment->endcapProxy(), *segment, layout.bodies,
                                                               0.0, m_database, *m_wall, layout.referencePoint,
                                                               kVerticalToNextSegMitre, layout.spans, false);
            }
        }
        if (extruded && !succeeded) {
            anyFailed = true;
        }
    }
    return anyFailed ? Hosk::eNotApplicable : Hosk::eOk;
}

void KalOes3dEcBldrImp::extractWallStyleData(const KalDbWallStyle& style, double instanceWidth, ComponentData& data)
{
    for (int index = 0; index < style.numComponents(); ++index) {
        const KalWallStyleComp* component = style.getComponentAt(index);
        if (component == nullptr || component->position() == nullptr) {
            continue;
        }
        double width = component->position()->width(instanceWidth);
        double offset = component->position()->edgeOffset(instanceWidth);
        if (width < 0.0) {
            offset += width;
            width = -width;
        }
        data.emplace(static_cast<std::uint32_t>(index), std::pair{offset, width});
    }
}

std::vector<std::pair<std::uint32_t, std::pair<double, double>>>
KalOes3dEcBldrImp::reorderWallStyleData(const ComponentData& data)
{
    std::vector<std::pair<std::uint32_t, std::pair<double, double>>> ordered(data.begin(), data.end());
    if (ordered.empty()) {
        return ordered;
    }
    // Equal offsets keep the order of their components, whatever the hash order was.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return lessByOffset(a, b) || (!lessByOffset(b, a) && a.first < b.first);
    });
    const double smallest = ordered.front().second.first;
    if (smallest < 0.0) {
        for (auto& entry : ordered) {
            entry.second.first += std::fabs(smallest);
        }
    }
    return ordered;
}

double KalOes3dEcBldrImp::calcScale(double lateral, double depth, double outerRadius, double innerRadius,
                                    double capHeight, double start, int& counter)
{
    double scale = start;
    ++counter;
    while (true) {
        const double across = lateral + depth * scale;
        const double outerSquared = outerRadius * outerRadius - across * across;
        const double innerSquared = innerRadius * innerRadius - across * across;
        if (innerSquared < 0.0 || outerSquared < 0.0 || capHeight == 0.0 || counter > kMaxScaleIterations) {
            return scale;
        }
        const double next = (std::sqrt(outerSquared) - std::sqrt(innerSquared)) / capHeight;
        if (std::fabs(next - scale) <= kScaleTolerance) {
            return next;
        }
        scale = next;
        ++counter;
    }
}

double KalOes3dEcBldrImp::calcTrueDistance(const ZyGePoint2d& /*center*/, double outerRadius, double innerRadius,
                                           double shift)
{
    // Both half circles are about the same centre; the vertical line lies `shift` to the side of it.
    return std::fabs(riseAt(outerRadius, shift) - riseAt(innerRadius, shift));
}
