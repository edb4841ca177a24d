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

namespace {

constexpr double kOverrideParamTolerance = 1e-8;
constexpr double kOverrideIntervalTolerance = 1e-12;

ZyGeVector2d unitTangent(const ZyGeCurve2d& curve, double param)
{
    ZyGeVector2dArray derivatives;
    static_cast<void>(curve.evalPoint(param, 1, derivatives));
    return derivatives.length() > 0 ? derivatives[0].normal() : ZyGeVector2d::kXAxis;
}

// The shape-dependent steps of the override outline of one component edge: where an override's outline
// lies along the wall, the connectors that take it down to the edge, and the plain pieces between.
class OverrideEdge {
public:
    OverrideEdge(std::unique_ptr<ZyGeCurve2d> centre, std::unique_ptr<ZyGeCurve2d> edge, double offset,
                 std::int32_t edgeMarker)
        : m_centre(std::move(centre)), m_edge(std::move(edge)), m_offset(offset), m_edgeMarker(edgeMarker)
    {
    }
    virtual ~OverrideEdge() = default;
    bool isValid() const { return m_centre != nullptr && m_edge != nullptr; }
    const ZyGeCurve2d& centre() const { return *m_centre; }
    // Moves the outline from the centre line onto the edge and adds its connectors; fills the parameters
    // between which it lies and its ends as the plain pieces test them.
    virtual void place(PlacedOverride& placed) const = 0;
    virtual void addPiece(KalGePolyline2d& result, double fromParam, double toParam) const = 0;
    // The parameter interval and end points that the plain pieces run between.
    virtual double lower() const = 0;
    virtual double upper() const = 0;
    virtual ZyGePoint2d wallStart() const = 0;
    virtual ZyGePoint2d wallEnd() const = 0;

protected:
    // The four connector rules, in their order; the start test looks at the outline's last point and the end
    // test at its first.
    void addConnectors(PlacedOverride& placed, const ZyGePoint2d& first, const ZyGePoint2d& last,
                       const ZyGePoint2d& nearFirst, const ZyGePoint2d& nearLast, double firstParam,
                       double lastParam) const
    {
        const double tolerance = ZyGeContext::gTol.equalPoint();
        KalGePolyline2d& outline = *placed.outline;
        if (placed.minimum > lower() && firstParam > lower() && firstParam < upper() &&
            last.distanceTo(wallStart()) > tolerance) {
            KalWallModifierUtils::addLineSegToPolyline(&outline, nearFirst, first, m_edgeMarker, false);
        }
        if (placed.maximum < upper() && lastParam > lower() && lastParam < upper() &&
            first.distanceTo(wallEnd()) > tolerance) {
            KalWallModifierUtils::addLineSegToPolyline(&outline, last, nearLast, m_edgeMarker, true);
        }
        if (lastParam < lower() && firstParam < lower()) {
            KalWallModifierUtils::addLineSegToPolyline(&outline, last, nearLast, m_edgeMarker, true);
        }
        if (firstParam > upper() && lastParam > upper()) {
            KalWallModifierUtils::addLineSegToPolyline(&outline, nearFirst, first, m_edgeMarker, false);
        }
    }

    std::unique_ptr<ZyGeCurve2d> m_centre;
    std::unique_ptr<ZyGeCurve2d> m_edge;
    double m_offset;
    std::int32_t m_edgeMarker;
};

// A straight wall measures along its centre line and moves the outlines across it.
class StraightOverrideEdge : public OverrideEdge {
public:
    using OverrideEdge::OverrideEdge;
    bool prepare()
    {
        return (m_extended = KalWallModifierUtils::getExtendCenterCurve(m_centre.get(), false)) != nullptr;
    }
    void place(PlacedOverride& placed) const override
    {
        KalGePolyline2d& outline = *placed.outline;
        placed.first = outline.startPoint();
        placed.last = outline.endPoint();
        const ZyGePoint2d nearFirst = m_extended->closestPointTo(placed.first);
        const ZyGePoint2d nearLast = m_extended->closestPointTo(placed.last);
        KalWallModifierUtils::getMinMaxParamOnCurve(&outline, m_centre.get(), m_extended.get(), placed.minimum,
                                                    placed.maximum);
        addConnectors(placed, placed.first, placed.last, nearFirst, nearLast, m_centre->paramOf(nearFirst),
                      m_centre->paramOf(nearLast));
        const ZyGeVector2d tangent = unitTangent(*m_extended, m_extended->paramOf(nearFirst));
        outline.translateBy(ZyGeVector2d(-tangent.y, tangent.x) * m_offset);
    }
    void addPiece(KalGePolyline2d& result, double fromParam, double toParam) const override
    {
        KalWallModifierUtils::addLineSegToPolyline(&result, m_edge.get(), fromParam, toParam, m_edgeMarker, true);
    }
    double lower() const override { return m_centre->interval().lowerBound(); }
    double upper() const override { return m_centre->interval().upperBound(); }
    ZyGePoint2d wallStart() const override { return m_centre->evalPoint(lower()); }
    ZyGePoint2d wallEnd() const override { return m_centre->evalPoint(upper()); }

private:
    std::unique_ptr<ZyGeCurve2d> m_extended;
};

// A curved wall moves the outlines at the tangent of their first point and then measures them on the edge.
class CurvedOverrideEdge : public OverrideEdge {
public:
    CurvedOverrideEdge(std::unique_ptr<ZyGeCurve2d> centre, std::unique_ptr<ZyGeCurve2d> edge, double offset,
                       std::int32_t edgeMarker, bool reversed)
        : OverrideEdge(std::move(centre), std::move(edge), offset, edgeMarker), m_reversed(reversed)
    {
    }
    bool prepare()
    {
        m_centreCircle = KalWallModifierUtils::getExtendCenterCurve(m_centre.get(), m_reversed);
        m_edgeCircle = KalWallModifierUtils::getExtendCenterCurve(m_edge.get(), m_reversed);
        return m_centreCircle != nullptr && m_edgeCircle != nullptr;
    }
    void place(PlacedOverride& placed) const override
    {
        KalGePolyline2d& outline = *placed.outline;
        const ZyGePoint2d nearStart = m_centreCircle->closestPointTo(outline.startPoint());
        KalWallModifierUtils::getMinMaxParamOnCurve(&outline, m_centre.get(), m_centreCircle.get(), placed.minimum,
                                                    placed.maximum);
        const ZyGeVector2d tangent = unitTangent(*m_centre, m_centre->paramOf(nearStart));
        outline.translateBy(ZyGeVector2d(-tangent.y, tangent.x) * m_offset);
        placed.first = outline.startPoint();
        placed.last = outline.endPoint();
        const ZyGePoint2d nearFirst = m_edgeCircle->closestPointTo(placed.first);
        const ZyGePoint2d nearLast = m_edgeCircle->closestPointTo(placed.last);
        const double firstParam = m_edge->paramOf(nearFirst);
        const double lastParam = m_edge->paramOf(nearLast);
        addConnectors(placed, placed.first, placed.last, nearFirst, nearLast, firstParam, lastParam);
        // The plain pieces run between the parameters where the outline meets the edge.
        placed.startParam = firstParam;
        placed.endParam = lastParam;
    }
    void addPiece(KalGePolyline2d& result, double fromParam, double toParam) const override
    {
        KalWallModifierUtils::addArcSegToPolyline(&result, m_edge.get(), fromParam, toParam, m_edgeMarker, true);
    }
    double lower() const override { return m_centre->interval().lowerBound(); }
    double upper() const override { return m_centre->interval().upperBound(); }
    ZyGePoint2d wallStart() const override { return m_edge->evalPoint(m_edge->interval().lowerBound()); }
    ZyGePoint2d wallEnd() const override { return m_edge->evalPoint(m_edge->interval().upperBound()); }

private:
    bool m_reversed;
    std::unique_ptr<ZyGeCurve2d> m_centreCircle;
    std::unique_ptr<ZyGeCurve2d> m_edgeCircle;
};

// The overrides of the component on that side and height that were edited at an end, placed on the edge in
// list order, and the plain edge between them.
std::unique_ptr<KalGePolyline2d> assembleOverrideOutline(const KalImpWall& wall, const OverrideEdge& shape,
                                                         const KalWallStyleComp& component, bool leftSide,
                                                         std::int32_t overrideMarkerBase, double startParam,
                                                         double endParam, double elevation)
{
    const KalDbWall* database = wall.dbWall();
    const ZyGeInterval requested(std::min(startParam, endParam), std::max(startParam, endParam),
                                 kOverrideIntervalTolerance);
    std::vector<PlacedOverride> kept;
    for (int index = 0; index < wall.wallCompOverrideCount(); ++index) {
        const KalWallCompOverride* compOverride = wall.getWallCompOverrideAt(index);
        if (compOverride == nullptr || compOverride->componentId() != component.id() ||
            !overrideAppliesToSide(*compOverride, leftSide) || !compOverride->existsAtElevation(database, elevation) ||
            !(compOverride->isEditedAtStart() || compOverride->isEditedAtEnd())) {
            continue;
        }
        PlacedOverride placed;
        compOverride->getOverrideParamsInCenterCurve(database, placed.startParam, placed.endParam);
        placed.outline =
            compOverride->getPlineAnchoredToCenterCurve(database, overrideMarkerBase + compOverride->wcoId());
        if (placed.outline == nullptr || placed.outline->isEmpty()) {
            continue;
        }
        const ZyGeInterval range(std::min(placed.startParam, placed.endParam),
                                 std::max(placed.startParam, placed.endParam), kOverrideIntervalTolerance);
        ZyGeInterval common(kOverrideIntervalTolerance);
        if (!range.intersectWith(requested, common) || common.length() <= kOverrideParamTolerance) {
            continue;
        }
        shape.place(placed);
        kept.push_back(std::move(placed));
    }
    if (kept.empty()) {
        return nullptr;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    auto result = std::make_unique<KalGePolyline2d>();
    const PlacedOverride& head = kept.front();
    if (head.startParam > shape.lower() && head.last.distanceTo(shape.wallStart()) > tolerance &&
        head.minimum > shape.lower()) {
        shape.addPiece(*result, shape.lower(), head.startParam);
    }
    for (std::size_t index = 0; index < kept.size(); ++index) {
        if (index > 0) {
            shape.addPiece(*result, kept[index - 1].endParam, kept[index].startParam);
        }
        if (result->transferSegmentsFrom(*kept[index].outline) != Hosk::eOk) {
            return nullptr;
        }
    }
    const PlacedOverride& tail = kept.back();
    if (tail.endParam < shape.upper() && tail.first.distanceTo(shape.wallEnd()) > tolerance &&
        tail.maximum < shape.upper()) {
        shape.addPiece(*result, tail.endParam, shape.upper());
    }
    if (result->length() <= tolerance) {
        return nullptr;
    }
    return result;
}

// The markers of the plain edge and of the overrides of a component on the effective side.
void overrideMarkers(const KalImpWall& wall, int componentIndex, bool leftSide, std::int32_t& edgeMarker,
                     std::int32_t& overrideMarkerBase)
{
    const bool effectiveLeft = effectiveLeftSide(wall, leftSide);
    const std::int32_t componentBase = KalWallModifierUtils::kComponentMarkerStep * (componentIndex + 1);
    edgeMarker =
        componentBase + (effectiveLeft ? KalWallModifierUtils::kLeftFaceCode : KalWallModifierUtils::kRightFaceCode);
    overrideMarkerBase = componentBase + (effectiveLeft ? KalWallModifierUtils::kLeftOverrideBase
                                                        : KalWallModifierUtils::kRightOverrideBase);
}

// What straight and curved walls share in a component's override outline: the component's edge is its centre
// curve offset to its side, against the wall's direction when `edgeAgainstDirection`, and
// `makeShape(centre, edge, offset, edgeMarker)` makes the edge shape of the wall's kind from them.
template <class MakeShape>
std::unique_ptr<KalGePolyline2d> overrideOutline(const KalImpWall& wall, int componentIndex, bool leftSide,
                                                 const KalDbWallStyle& style, double startParam, double endParam,
                                                 double elevation, bool edgeAgainstDirection, MakeShape&& makeShape)
{
    const KalWallStyleComp* component = style.getComponentAt(componentIndex);
    if (wall.wallCompOverrideCount() == 0 || wall.dbWall() == nullptr || component == nullptr) {
        return nullptr;
    }
    std::int32_t edgeMarker = 0;
    std::int32_t overrideMarkerBase = 0;
    overrideMarkers(wall, componentIndex, leftSide, edgeMarker, overrideMarkerBase);
    const double offset = wall.getCompOffsetDistToCenterCurve(style, componentIndex, leftSide);
    std::unique_ptr<ZyGeCurve2d> centre = wall.ecsCenterCurve(style);
    std::unique_ptr<ZyGeCurve2d> edge = centre != nullptr ? centre->copyCurve() : nullptr;
    KalWallModifierUtils::offsetCurve(edge.get(), edgeAgainstDirection ? offset : -offset);
    auto shape = makeShape(std::move(centre), std::move(edge), offset, edgeMarker);
    if (!shape.isValid() || !shape.prepare()) {
        return nullptr;
    }
    return assembleOverrideOutline(wall, shape, *component, leftSide, overrideMarkerBase, startParam, endParam,
                                   elevation);
}

} // namespace

std::unique_ptr<KalGePolyline2d> KalImpWallLinear::getCompOverridePline(int componentIndex, bool leftSide,
                                                                        const KalDbWallStyle& style, double startParam,
                                                                        double endParam, double elevation) const
{
    return overrideOutline(*this, componentIndex, leftSide, style, startParam, endParam, elevation, false,
                           [](std::unique_ptr<ZyGeCurve2d> centre, std::unique_ptr<ZyGeCurve2d> edge, double offset,
                              std::int32_t edgeMarker) {
                               return StraightOverrideEdge(std::move(centre), std::move(edge), offset, edgeMarker);
                           });
}

std::unique_ptr<KalGePolyline2d> KalImpWallArc::getCompOverridePline(int componentIndex, bool leftSide,
                                                                     const KalDbWallStyle& style, double startParam,
                                                                     double endParam, double elevation) const
{
    const bool reversed = isReversed();
    return overrideOutline(*this, componentIndex, leftSide, style, startParam, endParam, elevation, reversed,
                           [reversed](std::unique_ptr<ZyGeCurve2d> centre, std::unique_ptr<ZyGeCurve2d> edge,
                                      double offset, std::int32_t edgeMarker) {
                               return CurvedOverrideEdge(std::move(centre), std::move(edge), offset, edgeMarker,
                                                         reversed);
                           });
}

void KalImpWall::updateWallComponentOverridesGeneral(bool startMoved, bool endMoved, double lengthBefore,
                                                     double lengthAfter)
{
    const KalDbWall* wall = dbWall();
    if (startMoved == endMoved || std::fabs(lengthBefore - lengthAfter) <= ZyGeContext::gTol.equalPoint() ||
        wallCompOverrideCount() == 0 || wall == nullptr) {
        return;
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(styleId(), ZyDb::kForRead);
    for (int index = 0; index < wallCompOverrideCount(); ++index) {
        KalWallCompOverride* compOverride = getWallCompOverrideAt(index);
        if (compOverride == nullptr) {
            continue;
        }
        // Measured from the start, an override keeps its place in the world when the start moves.
        if (startMoved) {
            compOverride->xPosition()->setDistance(compOverride->xPosition()->distance() -
                                                   (lengthBefore - lengthAfter));
        }
        std::unique_ptr<KalGePolyline2d> outline = compOverride->getPline(wall, 0);
        const std::unique_ptr<ZyGeCurve2d> centre =
            style.openStatus() == Hosk::eOk ? ecsCenterCurve(*style.object()) : nullptr;
        if (outline == nullptr || centre == nullptr) {
            continue;
        }
        double startParam = 0.0;
        double endParam = 0.0;
        compOverride->getOverrideParamsInCenterCurve(wall, startParam, endParam);
        const ZyGeInterval interval = centre->interval();
        if (startMoved) {
            KalWallModifierUtils::clipWallCompPolylineStartPart(wall, outline.get(), interval.lowerBound(),
                                                                centre.get(), startParam, endParam);
        } else {
            KalWallModifierUtils::clipWallCompPolylineEndPart(wall, outline.get(), interval.upperBound(), centre.get(),
                                                              startParam, endParam);
        }
        compOverride->setPline(wall, std::move(outline));
    }
}

void KalImpWall::updateWallComponentOverrides(const KalDbWall* wallBefore)
{
    // Straight walls follow straight walls and curved ones curved ones.
    if (wallBefore == nullptr || wallBefore->wallImp() == nullptr || dbWall() == nullptr ||
        wallBefore->wallImp()->wallType() != wallType()) {
        return;
    }
    const KalImpWall& before = *wallBefore->wallImp();
    const bool startSame = before.startPoint().isEqualTo(startPoint());
    const bool endSame = before.endPoint().isEqualTo(endPoint());
    // Without a drawing switch for stretching overrides, every change of the ends is the general one.
    updateWallComponentOverridesGeneral(!startSame, !endSame, before.length(), length());
}
