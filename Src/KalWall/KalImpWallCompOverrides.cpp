// The edges of wall components in wall coordinates: their signed offsets from the centre curve and the cached
// edge curves that the cleanup graph asks for at every section and joint.
#include "KalWall/KalImpWall.h"
#include "KalWall/KalImpWallArc.h"

#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "ZyDbOpen.h"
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
