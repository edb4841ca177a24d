// The outline of one edge of one wall component with the wall's plan modifiers placed on it, for the straight
// and the curved wall, and the combined component outline that the cleanup and the plan view ask for.
#include "KalWall/KalImpWall.h"
#include "KalWall/KalImpWallArc.h"
#include "KalWall/KalImpWallLinear.h"

#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallPlan/KalWallPlanProfiles.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "Profiles/KalGeCoordinateSystem.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeTol.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeMatrix2d.h"

#include <cmath>

namespace {

using Utils = KalWallModifierUtils;

// Plan work compares points to this, whatever the drawing's own tolerance.
constexpr double kPlanPointTolerance = 1e-6;
// Parameters closer than this are one.
constexpr double kParamTolerance = 1e-8;
// Local codes of the plain edges and the first modifier on each side.
constexpr std::int32_t kRightEdgeCode = 200;
constexpr std::int32_t kLeftEdgeCode = 300;

// A modifier outline placed on the edge, with its parameters there.
struct PlacedModifier {
    std::unique_ptr<KalGePolyline2d> outline;
    double startParam = 0.0;
    double endParam = 0.0;
};

// The side whose codes the outline carries: seen through a mirroring reference, left and right trade places.
bool effectiveLeft(const KalImpWall& wall, bool leftSide)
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

// Face 1 (the right face) excludes the left edge and face 0 the right edge.
bool modifierAppliesToSide(const KalWallModifier& modifier, bool leftSide)
{
    return leftSide ? modifier.appliesToFaces() != KalWallModifier::kRightFace
                    : modifier.appliesToFaces() != KalWallModifier::kLeftFace;
}

void setPositions(KalGePolyline2d& outline, std::int32_t position)
{
    for (int index = 0; index < outline.count(); ++index) {
        outline.segmentAt(index)->setPosition(position);
    }
}

void transferInto(KalGePolyline2d& result, KalGePolyline2d& piece)
{
    // The pieces meet within the plan tolerance by construction; a gap is still better than a lost piece.
    if (result.transferSegmentsFrom(piece) != Hosk::eOk) {
        while (!piece.isEmpty()) {
            result.insertSegmentAt(result.count(), piece.removeSegmentAt(0));
        }
    }
}

// The shape-dependent steps of the assembly: a straight or a curved edge.
class EdgeShape {
public:
    virtual ~EdgeShape() = default;
    virtual const ZyGeCurve2d& edge() const = 0;
    // The parameter where a modifier of that chord length ends; false when it cannot be placed.
    virtual bool endParamOf(double startParam, double chord, double& endParam) const = 0;
    // The line across the wall through the edge's point at the parameter.
    virtual ZyGeLine2d crossLine(double param) const = 0;
    virtual void addGap(KalGePolyline2d& result, double fromParam, double toParam, std::int32_t marker) const = 0;
};

class StraightEdge : public EdgeShape {
public:
    explicit StraightEdge(const ZyGeLineSeg2d& edge) : m_edge(edge) {}
    const ZyGeCurve2d& edge() const override { return m_edge; }
    bool endParamOf(double startParam, double chord, double& endParam) const override
    {
        endParam = m_edge.paramAtLength(startParam, chord);
        return true;
    }
    ZyGeLine2d crossLine(double param) const override
    {
        return ZyGeLine2d(m_edge.evalPoint(param), ZyGeVector2d::kYAxis);
    }
    void addGap(KalGePolyline2d& result, double fromParam, double toParam, std::int32_t marker) const override
    {
        Utils::addLineSegToPolyline(&result, m_edge.evalPoint(fromParam), m_edge.evalPoint(toParam), marker, true);
    }

private:
    ZyGeLineSeg2d m_edge;
};

class CurvedEdge : public EdgeShape {
public:
    explicit CurvedEdge(const ZyGeCircArc2d& edge) : m_edge(edge) {}
    const ZyGeCurve2d& edge() const override { return m_edge; }
    bool endParamOf(double startParam, double chord, double& endParam) const override
    {
        if (chord > m_edge.radius()) {
            return false;
        }
        // The angle whose chord is the modifier's length.
        endParam = startParam + 2.0 * std::asin(chord / (2.0 * m_edge.radius()));
        return true;
    }
    ZyGeLine2d crossLine(double param) const override
    {
        const ZyGePoint2d point = m_edge.evalPoint(param);
        return ZyGeLine2d(point, point - m_edge.center());
    }
    void addGap(KalGePolyline2d& result, double fromParam, double toParam, std::int32_t marker) const override
    {
        const ZyGePoint2d from = m_edge.evalPoint(fromParam);
        const ZyGePoint2d middle = m_edge.evalPoint(0.5 * (fromParam + toParam));
        const ZyGePoint2d to = m_edge.evalPoint(toParam);
        if (from.isEqualTo(middle) || middle.isEqualTo(to) || from.isEqualTo(to)) {
            return;
        }
        Utils::addArcSegToPolyline(&result, &m_edge, fromParam, toParam, marker, true);
    }

private:
    ZyGeCircArc2d m_edge;
};

// The modifiers of the component on that side at the elevation, placed on the edge in list order; one that
// starts before the end of the one placed before it is left out.
std::vector<PlacedModifier> placeModifiers(const KalImpWall& wall, const EdgeShape& shape, int componentIndex,
                                           bool leftSide, bool effectiveLeftSide, const KalDbWallStyle& style,
                                           double elevation)
{
    std::vector<PlacedModifier> placed;
    const KalWallStyleComp* component = style.getComponentAt(componentIndex);
    if (component == nullptr) {
        return placed;
    }
    const ZyGeInterval interval = shape.edge().interval();
    const std::int32_t firstModifierMarker =
        Utils::kComponentMarkerStep * (componentIndex + 1) + (effectiveLeftSide ? kLeftEdgeCode : kRightEdgeCode) + 1;
    const KalWallHeights heights = wall.heights();
    double lastEnd = interval.lowerBound();
    for (int index = 0; index < wall.wallModifierCount(); ++index) {
        const KalWallModifier* modifier = wall.getWallModifierAt(index);
        if (modifier == nullptr || modifier->componentId() != component->id() ||
            !modifierAppliesToSide(*modifier, leftSide) || !modifier->existsAtElevation(heights, elevation)) {
            continue;
        }
        const bool mirrorX = modifier->isMirroredX();
        const bool mirrorY = leftSide ? !modifier->isMirroredY() : modifier->isMirroredY();
        double startParam = 0.0;
        double endParam = 0.0;
        modifier->getBaselineParams(&shape.edge(), startParam, endParam);
        if (startParam < lastEnd || startParam > interval.upperBound()) {
            continue;
        }
        // The marker counts every modifier of the wall, those of other components too.
        std::unique_ptr<KalGePolyline2d> outline =
            modifier->getScaledPline(leftSide ? KalWallModifier::kLeftFace : KalWallModifier::kRightFace, mirrorX,
                                     mirrorY, firstModifierMarker + index);
        if (outline == nullptr) {
            continue;
        }
        const double chord = KalWallPlanProfiles::calcModifierLength(*outline);
        if (!shape.endParamOf(startParam, chord, endParam) || endParam > interval.upperBound()) {
            continue;
        }
        const ZyGePoint2d first = shape.edge().evalPoint(startParam);
        const ZyGePoint2d last = shape.edge().evalPoint(endParam);
        const ZyGeVector2d along = (last - first).normal();
        outline->transformBy(ZyGeMatrix2d::alignCoordSys(ZyGePoint2d::kOrigin, ZyGeVector2d::kXAxis,
                                                         ZyGeVector2d::kYAxis, first, along, along.perpVector()));
        placed.push_back({std::move(outline), startParam, endParam});
        lastEnd = endParam;
    }
    return placed;
}

// The plan-modifier outline of one edge between two parameters: edge pieces between the placed modifiers.
std::unique_ptr<KalGePolyline2d> assembleModifierOutline(const KalImpWall& wall, const EdgeShape& shape,
                                                         int componentIndex, bool leftSide, const KalDbWallStyle& style,
                                                         double startParam, double endParam, double elevation)
{
    const bool effectiveLeftSide = effectiveLeft(wall, leftSide);
    const std::int32_t edgeMarker =
        Utils::kComponentMarkerStep * (componentIndex + 1) + (effectiveLeftSide ? kLeftEdgeCode : kRightEdgeCode);
    const std::int32_t position = effectiveLeftSide ? KalGeSegment2d::kPositionPlusY : KalGeSegment2d::kPositionMinusY;
    auto result = std::make_unique<KalGePolyline2d>();
    std::vector<PlacedModifier> placed;
    if (wall.dbWall() != nullptr && wall.wallModifierCount() > 0) {
        placed = placeModifiers(wall, shape, componentIndex, leftSide, effectiveLeftSide, style, elevation);
    }
    if (placed.empty()) {
        shape.addGap(*result, startParam, endParam, edgeMarker);
        setPositions(*result, position);
        return result;
    }
    double previousEnd = startParam;
    for (PlacedModifier& modifier : placed) {
        if (modifier.endParam < previousEnd || modifier.startParam > endParam ||
            std::fabs(modifier.startParam - endParam) <= kParamTolerance) {
            continue;
        }
        if (previousEnd - modifier.startParam > kParamTolerance) {
            modifier.outline->clipStart(shape.crossLine(previousEnd));
            if (modifier.endParam > endParam) {
                modifier.outline->clipEnd(shape.crossLine(endParam));
            }
        } else if (modifier.startParam - previousEnd > kParamTolerance) {
            shape.addGap(*result, previousEnd, modifier.startParam, edgeMarker);
        }
        transferInto(*result, *modifier.outline);
        previousEnd = modifier.endParam;
    }
    if (std::fabs(previousEnd - endParam) > kParamTolerance) {
        if (endParam > previousEnd) {
            shape.addGap(*result, previousEnd, endParam, edgeMarker);
        } else {
            result->clipEnd(shape.crossLine(endParam));
        }
    }
    setPositions(*result, position);
    return result;
}

} // namespace

std::unique_ptr<KalGePolyline2d> KalImpWallLinear::getComponentPlanModifierPline(int componentIndex, bool leftSide,
                                                                                 const KalDbWallStyle& style,
                                                                                 double startParam, double endParam,
                                                                                 double elevation) const
{
    const KalGeTolOverride tolerance(kPlanPointTolerance);
    const std::unique_ptr<ZyGeCurve2d> centre = ecsCenterCurve(style);
    if (centre == nullptr) {
        return nullptr;
    }
    const double offset = getCompOffsetDistToCenterCurve(style, componentIndex, leftSide);
    const ZyGeInterval interval = centre->interval();
    const ZyGeVector2d shift(0.0, offset);
    const StraightEdge shape(ZyGeLineSeg2d(centre->evalPoint(interval.lowerBound()) + shift,
                                           centre->evalPoint(interval.upperBound()) + shift));
    return assembleModifierOutline(*this, shape, componentIndex, leftSide, style, startParam, endParam, elevation);
}

std::unique_ptr<KalGePolyline2d> KalImpWallArc::getComponentPlanModifierPline(int componentIndex, bool leftSide,
                                                                              const KalDbWallStyle& style,
                                                                              double startParam, double endParam,
                                                                              double elevation) const
{
    const KalGeTolOverride tolerance(kPlanPointTolerance);
    const std::unique_ptr<ZyGeCurve2d> centre = ecsCenterCurve(style);
    const auto* arc = centre != nullptr && centre->isKindOf(ZyGe::kCircArc2d)
                          ? static_cast<const ZyGeCircArc2d*>(centre.get())
                          : nullptr;
    if (arc == nullptr) {
        return nullptr;
    }
    // The left of a counter-clockwise arc is towards its centre, of a reversed one away from it.
    const double offset = getCompOffsetDistToCenterCurve(style, componentIndex, leftSide);
    ZyGeCircArc2d edge(*arc);
    edge.setRadius(arc->radius() + (isReversed() ? offset : -offset));
    const CurvedEdge shape(edge);
    return assembleModifierOutline(*this, shape, componentIndex, leftSide, style, startParam, endParam, elevation);
}

namespace {

// The runs of plan-modifier segments of an outline, as new polylines in order.
std::vector<std::unique_ptr<KalGePolyline2d>> planModifierRuns(const KalGeCompCurve2d* outline)
{
    std::vector<std::unique_ptr<KalGePolyline2d>> runs;
    std::unique_ptr<KalGePolyline2d> run;
    for (int index = 0; outline != nullptr && index < outline->count(); ++index) {
        const KalGeSegment2d* segment = outline->segmentAt(index);
        if (!Utils::isWallPlanModifierSegment(segment)) {
            if (run != nullptr) {
                runs.push_back(std::move(run));
            }
            continue;
        }
        if (run == nullptr) {
            run = std::make_unique<KalGePolyline2d>();
        }
        run->insertSegmentAt(run->count(), segment->cloneSegment());
    }
    if (run != nullptr) {
        runs.push_back(std::move(run));
    }
    return runs;
}

bool isConnector(const KalGeSegment2d* segment)
{
    const auto* marked = segment != nullptr ? KalGeCompSegment::cast(segment) : nullptr;
    return marked != nullptr && marked->gsMarker() == 0;
}

// Splices the plan-modifier runs into the override outline, joined to it by connectors of marker 0, and cuts
// the outline to the section; connectors left at its ends go.
void mergePlanModPlineIntoWCOPline(const KalImpWall& wall, int componentIndex, bool leftSide,
                                   const KalDbWallStyle& style, const KalGePolyline2d* modifierOutline,
                                   KalGePolyline2d& overrideOutline, double startParam, double endParam)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (const auto& run : planModifierRuns(modifierOutline)) {
        const ZyGePoint2d first = run->startPoint();
        const ZyGePoint2d last = run->endPoint();
        int segment = 0;
        double param = 0.0;
        overrideOutline.getClosestParamTo(first, segment, param);
        const ZyGePoint2d nearFirst = overrideOutline.pointAtParam(segment, param);
        overrideOutline.getClosestParamTo(last, segment, param);
        const ZyGePoint2d nearLast = overrideOutline.pointAtParam(segment, param);
        if (first.distanceTo(nearFirst) >= tolerance) {
            Utils::addLineSegToPolyline(run.get(), nearFirst, first, 0, false);
        }
        if (last.distanceTo(nearLast) >= tolerance) {
            Utils::addLineSegToPolyline(run.get(), last, nearLast, 0, true);
        }
        Utils::addPlanModPlineToPolyline(run.get(), &overrideOutline);
    }
    // The component's edge: d to the left of the centre curve, outward on an arc that runs against its sense.
    std::unique_ptr<ZyGeCurve2d> edge = wall.ecsCenterCurve(style);
    if (edge != nullptr) {
        const double offset = wall.getCompOffsetDistToCenterCurve(style, componentIndex, leftSide);
        const auto* arcWall = KalImpWallArc::cast(&wall);
        Utils::offsetCurve(edge.get(), arcWall != nullptr && arcWall->isReversed() ? offset : -offset);
        Utils::clipWallCompPolylineStartPart(wall.dbWall(), &overrideOutline, startParam, edge.get(), startParam,
                                             endParam);
        Utils::clipWallCompPolylineEndPart(wall.dbWall(), &overrideOutline, endParam, edge.get(), startParam, endParam);
    }
    if (isConnector(overrideOutline.firstSegment())) {
        overrideOutline.deleteSegmentAt(0);
    }
    if (isConnector(overrideOutline.lastSegment())) {
        overrideOutline.deleteSegmentAt(overrideOutline.count() - 1);
    }
}

} // namespace

std::unique_ptr<KalGePolyline2d> KalImpWall::getComponentPline(int componentIndex, bool leftSide,
                                                               const KalDbWallStyle& style, double startParam,
                                                               double endParam, double elevation) const
{
    std::unique_ptr<KalGePolyline2d> overridden =
        getCompOverridePline(componentIndex, leftSide, style, startParam, endParam, elevation);
    std::unique_ptr<KalGePolyline2d> modified =
        getComponentPlanModifierPline(componentIndex, leftSide, style, startParam, endParam, elevation);
    if (overridden == nullptr) {
        return modified;
    }
    mergePlanModPlineIntoWCOPline(*this, componentIndex, leftSide, style, modified.get(), *overridden, startParam,
                                  endParam);
    Utils::removeSelfIntersectedSegmentsFromEnds(overridden.get());
    return overridden;
}
