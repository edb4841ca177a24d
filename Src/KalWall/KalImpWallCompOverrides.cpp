// The edges of wall components in wall coordinates: their signed offsets from the centre curve and the cached
// edge curves that the cleanup graph asks for at every section and joint.
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalImpWallArc.h"
#include "KalWall/KalImpWallLinear.h"

#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallCompOverride.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Profiles/KalGeCoordinateSystem.h"
#include "Profiles/KalGePolyline2d.h"

#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"

namespace {

// The left edge of a component is cached under its id times this, the right edge under the id itself.
constexpr std::int32_t kLeftEdgeKeyFactor = 10000;

} // namespace

double KalImpWall::getCompOffsetDistToCenterCurve(const KalDbWallStyle& style, int componentIndex, bool leftSide) const
{
    const KalWallStyleComp* component = style.getComponentAt(componentIndex);
    if (component == nullptr) {
        return 0.0;
    }
    const double width = instanceWidth();
    const KalWallStyleCompPos* position = component->position();
    const double base = position->edgeOffset(width) - style.rightFaceOffset(width) - 0.5 * style.width(width);
    // A negative width runs from the edge to the right.
    const double componentWidth = position->width(width);
    if (leftSide) {
        return componentWidth > 0.0 ? base + componentWidth : base;
    }
    return componentWidth < 0.0 ? base + componentWidth : base;
}

std::unique_ptr<ZyGeCurve2d> KalImpWall::getWallCompCurveInECS(std::uint16_t componentId, bool leftSide) const
{
    const std::int32_t key = leftSide ? std::int32_t{componentId} * kLeftEdgeKeyFactor : std::int32_t{componentId};
    const auto cached = m_compCurvesCache.find(key);
    if (cached != m_compCurvesCache.end()) {
        return cached->second->copyCurve();
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(styleId(), ZyDb::kForRead);
    int componentIndex = -1;
    if (style.openStatus() != Hosk::eOk || !style->findComponent(componentId, componentIndex)) {
        return nullptr;
    }
    std::unique_ptr<ZyGeCurve2d> curve = ecsCenterCurve(*style.object());
    if (curve == nullptr) {
        return nullptr;
    }
    // The offset runs to the right of a line and out of an arc; the edge lies d to the left of the centre
    // curve either way, which for an arc running against its own sense is outward.
    const double offset = getCompOffsetDistToCenterCurve(*style.object(), componentIndex, leftSide);
    const auto* arcWall = KalImpWallArc::cast(this);
    const bool reversedArc = arcWall != nullptr && arcWall->isReversed();
    KalWallModifierUtils::offsetCurve(curve.get(), reversedArc ? offset : -offset);
    m_compCurvesCache[key] = curve->copyCurve();
    return curve;
}

namespace {

// Where the override outlines of one component edge are built, and what each kept outline brings.
struct PlacedOverride {
    std::unique_ptr<KalGePolyline2d> outline;
    double startParam = 0.0;
    double endParam = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;
    ZyGePoint2d first;
    ZyGePoint2d last;
};

// Face 1 (the right face) keeps an override off the left edge, face 0 off the right edge.
bool overrideAppliesToSide(const KalWallCompOverride& compOverride, bool leftSide)
{
    return leftSide ? compOverride.appliesToFaces() != KalWallCompOverride::kRightFace
                    : compOverride.appliesToFaces() != KalWallCompOverride::kLeftFace;
}

// The side whose codes the outline carries: seen through a mirroring reference, left and right trade places.
bool effectiveLeftSide(const KalImpWall& wall, bool leftSide)
{
    if (wall.currentBlockRefId().isNull()) {
        return leftSide;
    }
    const ZyGeMatrix3d& transform = wall.placementTransform();
    const bool rightHanded = KalGe::isRightHanded(ZyGeVector3d(transform(0, 0), transform(1, 0), transform(2, 0)),
                                                  ZyGeVector3d(transform(0, 1), transform(1, 1), transform(2, 1)),
                                                  ZyGeVector3d(transform(0, 2), transform(1, 2), transform(2, 2)));
    return rightHanded ? leftSide : !leftSide;
}

} // namespace

Hosk::ErrorStatus KalImpWall::addWallCompOverride(std::unique_ptr<KalWallCompOverride>& compOverride)
{
    if (compOverride == nullptr) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    recordWallChange(kCompOverridesParam);
    // The smallest id from 1 that no override of the wall holds.
    const auto taken = [this](std::int32_t id) {
        for (int index = 0; index < wallCompOverrideCount(); ++index) {
            const KalWallCompOverride* existing = getWallCompOverrideAt(index);
            if (existing != nullptr && existing->wcoId() == id) {
                return true;
            }
        }
        return false;
    };
    std::int32_t id = 1;
    while (taken(id)) {
        ++id;
    }
    compOverride->setWcoId(id);
    // Kept by the start of their outlines along the wall; an equal start goes before the one there.
    double start = 0.0;
    double end = 0.0;
    compOverride->getOverrideParamsInWall(dbWall(), start, end);
    int position = wallCompOverrideCount();
    for (int index = 0; index < wallCompOverrideCount(); ++index) {
        const KalWallCompOverride* existing = getWallCompOverrideAt(index);
        double existingStart = 0.0;
        double existingEnd = 0.0;
        if (existing != nullptr) {
            existing->getOverrideParamsInWall(dbWall(), existingStart, existingEnd);
        }
        if (existing != nullptr && existingStart >= start) {
            position = index;
            break;
        }
    }
    std::unique_ptr<KalImpObj> element = std::move(compOverride);
    const Hosk::ErrorStatus status = m_compOverrides.insertAt(position, element);
    if (status != Hosk::eOk) {
        compOverride.reset(static_cast<KalWallCompOverride*>(element.release()));
    }
    return status;
}

std::unique_ptr<KalGePolyline2d> KalImpWallLinear::getCompOverridePline(int componentIndex, bool leftSide,
                                                                        const KalDbWallStyle& style, double startParam,
                                                                        double endParam, double elevation) const
{
    constexpr double kParamTolerance = 1e-8;
    constexpr double kIntervalTolerance = 1e-12;
    const KalDbWall* wall = dbWall();
    const KalWallStyleComp* component = style.getComponentAt(componentIndex);
    if (wallCompOverrideCount() == 0 || wall == nullptr || component == nullptr) {
        return nullptr;
    }
    const double offset = getCompOffsetDistToCenterCurve(style, componentIndex, leftSide);
    const bool effectiveLeft = effectiveLeftSide(*this, leftSide);
    const std::int32_t componentBase = KalWallModifierUtils::kComponentMarkerStep * (componentIndex + 1);
    const std::int32_t edgeMarker =
        componentBase + (effectiveLeft ? KalWallModifierUtils::kLeftFaceCode : KalWallModifierUtils::kRightFaceCode);
    const std::int32_t overrideMarkerBase = componentBase + (effectiveLeft ? KalWallModifierUtils::kLeftOverrideBase
                                                                           : KalWallModifierUtils::kRightOverrideBase);
    const std::unique_ptr<ZyGeCurve2d> centre = ecsCenterCurve(style);
    const std::unique_ptr<ZyGeCurve2d> extended = KalWallModifierUtils::getExtendCenterCurve(centre.get(), false);
    if (centre == nullptr || extended == nullptr) {
        return nullptr;
    }
    const ZyGeInterval interval = centre->interval();
    const double lower = interval.lowerBound();
    const double upper = interval.upperBound();
    const ZyGePoint2d wallStart = centre->evalPoint(lower);
    const ZyGePoint2d wallEnd = centre->evalPoint(upper);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGeInterval requested(std::min(startParam, endParam), std::max(startParam, endParam), kIntervalTolerance);

    std::vector<PlacedOverride> kept;
    for (int index = 0; index < wallCompOverrideCount(); ++index) {
        const KalWallCompOverride* compOverride = getWallCompOverrideAt(index);
        if (compOverride == nullptr || compOverride->componentId() != component->id() ||
            !overrideAppliesToSide(*compOverride, leftSide) || !compOverride->existsAtElevation(wall, elevation) ||
            !(compOverride->isEditedAtStart() || compOverride->isEditedAtEnd())) {
            continue;
        }
        PlacedOverride placed;
        compOverride->getOverrideParamsInCenterCurve(wall, placed.startParam, placed.endParam);
        placed.outline = compOverride->getPlineAnchoredToCenterCurve(wall, overrideMarkerBase + compOverride->wcoId());
        if (placed.outline == nullptr || placed.outline->isEmpty()) {
            continue;
        }
        const ZyGeInterval range(std::min(placed.startParam, placed.endParam),
                                 std::max(placed.startParam, placed.endParam), kIntervalTolerance);
        ZyGeInterval common(kIntervalTolerance);
        if (!range.intersectWith(requested, common) || common.length() <= kParamTolerance) {
            continue;
        }
        KalGePolyline2d& outline = *placed.outline;
        placed.first = outline.startPoint();
        placed.last = outline.endPoint();
        const ZyGePoint2d nearFirst = extended->closestPointTo(placed.first);
        const ZyGePoint2d nearLast = extended->closestPointTo(placed.last);
        const double firstParam = centre->paramOf(nearFirst);
        const double lastParam = centre->paramOf(nearLast);
        KalWallModifierUtils::getMinMaxParamOnCurve(&outline, centre.get(), extended.get(), placed.minimum,
                                                    placed.maximum);
        // Connectors down to the centre line where the outline stops short of the wall's ends; the start test
        // looks at the outline's last point and the end test at its first.
        if (placed.minimum > lower && firstParam > lower && firstParam < upper &&
            placed.last.distanceTo(wallStart) > tolerance) {
            KalWallModifierUtils::addLineSegToPolyline(&outline, nearFirst, placed.first, edgeMarker, false);
        }
        if (placed.maximum < upper && lastParam > lower && lastParam < upper &&
            placed.first.distanceTo(wallEnd) > tolerance) {
            KalWallModifierUtils::addLineSegToPolyline(&outline, placed.last, nearLast, edgeMarker, true);
        }
        if (lastParam < lower && firstParam < lower) {
            KalWallModifierUtils::addLineSegToPolyline(&outline, placed.last, nearLast, edgeMarker, true);
        }
        if (firstParam > upper && lastParam > upper) {
            KalWallModifierUtils::addLineSegToPolyline(&outline, nearFirst, placed.first, edgeMarker, false);
        }
        // Onto the component's edge, d to the left of the centre line.
        ZyGeVector2dArray derivatives;
        static_cast<void>(extended->evalPoint(extended->paramOf(nearFirst), 1, derivatives));
        const ZyGeVector2d tangent = derivatives.length() > 0 ? derivatives[0].normal() : ZyGeVector2d::kXAxis;
        outline.translateBy(ZyGeVector2d(-tangent.y, tangent.x) * offset);
        kept.push_back(std::move(placed));
    }
    if (kept.empty()) {
        return nullptr;
    }
    std::unique_ptr<ZyGeCurve2d> edge = centre->copyCurve();
    KalWallModifierUtils::offsetCurve(edge.get(), -offset);
    auto result = std::make_unique<KalGePolyline2d>();
    const PlacedOverride& head = kept.front();
    if (head.startParam > lower && head.last.distanceTo(wallStart) > tolerance && head.minimum > lower) {
        KalWallModifierUtils::addLineSegToPolyline(result.get(), edge.get(), lower, head.startParam, edgeMarker, true);
    }
    for (std::size_t index = 0; index < kept.size(); ++index) {
        if (index > 0) {
            KalWallModifierUtils::addLineSegToPolyline(result.get(), edge.get(), kept[index - 1].endParam,
                                                       kept[index].startParam, edgeMarker, true);
        }
        if (result->transferSegmentsFrom(*kept[index].outline) != Hosk::eOk) {
            return nullptr;
        }
    }
    const PlacedOverride& tail = kept.back();
    if (tail.endParam < upper && tail.first.distanceTo(wallEnd) > tolerance && tail.maximum < upper) {
        KalWallModifierUtils::addLineSegToPolyline(result.get(), edge.get(), tail.endParam, upper, edgeMarker, true);
    }
    if (result->length() <= tolerance) {
        return nullptr;
    }
    return result;
}
