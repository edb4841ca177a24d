// The plan display's lines below and above the cut plane: the wall's plan at every elevation where it changes,
// drawn without the pieces that lie on lines already drawn, and in the outer-line mode only the wall's outermost
// outline at each elevation.
#include "KalWallDisplay/KalDbDispRepWallPlan.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalPushedDisplayComponent.h"
#include "KalWallDisplay/KalWallPlanDrawSwitches.h"
#include "KalWallPlan/KalGeCompPline.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallUtils/KalWallUtils.h"

#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalGeSegment2dGraph.h"
#include "Profiles/KalTol.h"

#include "HoskUtf.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <cmath>

namespace {

// The wall's segment markers: the style component's number times this, plus the kind of edge.
constexpr std::int32_t kMarkerKindModulus = 1000;
// The closing edge at a section's start, which the outer-line mode never draws.
constexpr std::int32_t kStartClosingMarker = 100;
// Kinds of edge: the first and second group of component edges, with their cleanup endcap edges, then the
// plan-modifier edges and the cleanup-override edges, each in a first and a second group.
constexpr std::int32_t kFirstGroupEnd = 100;
constexpr std::int32_t kSecondGroupEnd = 200;
constexpr std::int32_t kFirstGroupEndcap = 1;
constexpr std::int32_t kSecondGroupEndcap = 101;
constexpr std::int32_t kModifierFirstBegin = 200;
constexpr std::int32_t kModifierSecondBegin = 300;
constexpr std::int32_t kModifierEnd = 400;
constexpr std::int32_t kOverrideFirstBegin = 500;
constexpr std::int32_t kOverrideSecondBegin = 600;
constexpr std::int32_t kOverrideEnd = 700;
// Coincident segments of the graph are merged after this many additions, so that the graph stays small.
constexpr int kCoincidentCleanupStride = 100;

std::int32_t markerOf(const KalGeSegment2d& segment)
{
    const auto* compSegment = KalGeCompSegment::cast(&segment);
    return compSegment != nullptr ? compSegment->gsMarker() : 0;
}

std::int32_t kindOf(std::int32_t marker)
{
    return marker % kMarkerKindModulus;
}

bool inRange(std::int32_t kind, std::int32_t begin, std::int32_t end)
{
    return kind >= begin && kind < end;
}

bool isModifierOrOverrideKind(std::int32_t kind)
{
    return inRange(kind, kModifierFirstBegin, kModifierEnd) || inRange(kind, kOverrideFirstBegin, kOverrideEnd);
}

int indexOf(const ZyGeDoubleArray& elevations, double value)
{
    for (int index = 0; index < elevations.length(); ++index) {
        if (std::abs(elevations[index] - value) <= ZyGeContext::gTol.equalPoint())
            return index;
    }
    return -1;
}

// Whether the two boxes, each as upper-left and lower-right corner, overlap within the tolerance.
bool boxesOverlap(const ZyGePoint2d& upperLeft, const ZyGePoint2d& lowerRight, const ZyGePoint2d& otherUpperLeft,
                  const ZyGePoint2d& otherLowerRight, double tolerance)
{
    return upperLeft.x <= otherLowerRight.x + tolerance && otherUpperLeft.x <= lowerRight.x + tolerance &&
           lowerRight.y <= otherUpperLeft.y + tolerance && otherLowerRight.y <= upperLeft.y + tolerance;
}

// For each segment of the graph, whether its middle lies outside the ring; the ring is converted once.
std::vector<bool> outsideOfRing(const KalGeRing& ring, const KalGeSegment2dGraph& graph)
{
    std::vector<ZyGePoint2d> middles;
    middles.reserve(static_cast<std::size_t>(graph.count()));
    for (int index = 0; index < graph.count(); ++index) {
        const KalGeSegment2d* segment = graph.segmentAt(index);
        middles.push_back(segment != nullptr ? segment->midPoint() : ZyGePoint2d::kOrigin);
    }
    const std::vector<int> codes = ring.pointsInRing(middles);
    std::vector<bool> outside(codes.size());
    for (std::size_t index = 0; index < codes.size(); ++index)
        outside[index] = codes[index] == KalGeRing::kOutside;
    return outside;
}

// The first segment at the joint, other than the one given, whose kind differs from the kind; -1 for none.
int neighbourAt(const KalGeSegment2dGraph& graph, const KalGeSegment2dJoint& joint, int self, std::int32_t kind)
{
    for (int index = 0; index < joint.count(); ++index) {
        const int candidate = joint.segment(index);
        const KalGeSegment2d* segment = graph.segmentAt(candidate);
        if (candidate != self && segment != nullptr && kindOf(markerOf(*segment)) != kind)
            return candidate;
    }
    return -1;
}

// The distance from the point to the straight segment.
double distanceToLine(const ZyGePoint2d& point, const KalGeSegment2d& line)
{
    const ZyGePoint2d start = line.startPoint();
    const ZyGeVector2d along = line.endPoint() - start;
    const double squared = along.lengthSqrd();
    const double fraction = squared > 0.0 ? std::clamp((point - start).dotProduct(along) / squared, 0.0, 1.0) : 0.0;
    return point.distanceTo(start + along * fraction);
}

// Whether the straight segment lies wholly on shown straight edges of the hiding profile: cut where ends of the
// profile's edges lie on it, each piece has both ends and its middle within a quarter of the tolerance of one
// such edge, so that all of it lies that close. A piece of the segment moved by less than the rest of the
// tolerance is then hidden wherever drawVisibleSegments cuts it.
// The rings of the hiding profile, each with its extent as upper-left and lower-right corner.
struct HidingRing {
    const KalGeRing* ring;
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
};

bool liesOnShownEdges(const KalGeSegment2d& segment, const std::vector<HidingRing>& hiding)
{
    const ZyGeCurve2d* curve = segment.curvePtr();
    if (curve == nullptr || !segment.isLine())
        return false;
    const double near = ZyGeContext::gTol.equalPoint() / 4.0;
    const ZyGePoint2d start = segment.startPoint();
    const ZyGePoint2d end = segment.endPoint();
    const ZyGeInterval interval = curve->interval();
    ZyGeDoubleArray splits;
    Kal::insertParamInOrder(splits, interval.lowerBound(), near);
    Kal::insertParamInOrder(splits, interval.upperBound(), near);
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
    segment.extent(upperLeft, lowerRight);
    std::vector<const KalGeSegment2d*> edges;
    for (const HidingRing& hidingRing : hiding) {
        if (!boxesOverlap(upperLeft, lowerRight, hidingRing.upperLeft, hidingRing.lowerRight, near))
            continue;
        const KalGeRing& ring = *hidingRing.ring;
        for (int index = 0; index < ring.count(); ++index) {
            const KalGeSegment2d* other = ring.segmentAt(index);
            if (other == nullptr)
                continue;
            ZyGePoint2d otherUpperLeft;
            ZyGePoint2d otherLowerRight;
            other->extent(otherUpperLeft, otherLowerRight);
            if (!boxesOverlap(upperLeft, lowerRight, otherUpperLeft, otherLowerRight, near))
                continue;
            for (const ZyGePoint2d& otherEnd : {other->startPoint(), other->endPoint()}) {
                if (distanceToLine(otherEnd, segment) > near)
                    continue;
                double parameter = curve->paramOf(otherEnd);
                if (otherEnd.distanceTo(start) <= near)
                    parameter = interval.lowerBound();
                else if (otherEnd.distanceTo(end) <= near)
                    parameter = interval.upperBound();
                Kal::insertParamInOrder(splits, parameter, near);
            }
            if (other->isVisible() && other->isLine())
                edges.push_back(other);
        }
    }
    for (int index = 0; index + 1 < splits.length(); ++index) {
        const ZyGePoint2d from = curve->evalPoint(splits[index]);
        const ZyGePoint2d to = curve->evalPoint(splits[index + 1]);
        const ZyGePoint2d middle = curve->evalPoint(0.5 * (splits[index] + splits[index + 1]));
        if (std::none_of(edges.begin(), edges.end(), [&](const KalGeSegment2d* edge) {
                return distanceToLine(from, *edge) <= near && distanceToLine(to, *edge) <= near &&
                       distanceToLine(middle, *edge) <= near;
            }))
            return false;
    }
    return true;
}

// Whether nothing of the wall's own plan can show in the outer-line mode: it has no single-line components, and
// each edge of its outlines that is shown, or of a kind that the outer outline draws shown or not, lies on
// shown edges of the hiding profile.
bool ownPlanHidden(const KalWallPlanSection& own, const KalGeProfile* hiding)
{
    if (own.componentPlineCount() > 0 || hiding == nullptr)
        return false;
    std::vector<HidingRing> rings;
    for (const auto& ring : hiding->rings()) {
        ZyGePoint2d minimum;
        ZyGePoint2d maximum;
        ring->extent(minimum, maximum);
        rings.push_back({ring, ZyGePoint2d(minimum.x, maximum.y), ZyGePoint2d(maximum.x, minimum.y)});
    }
    for (int profileIndex = 0; profileIndex < own.componentProfileCount(); ++profileIndex) {
        int component = 0;
        const KalGeProfile* profile = own.getProfileAt(profileIndex, component);
        if (profile == nullptr)
            continue;
        for (const auto& ring : profile->rings()) {
            for (int index = 0; index < ring->count(); ++index) {
                const KalGeSegment2d* segment = ring->segmentAt(index);
                if (segment == nullptr || KalGeCompSegment::cast(segment) == nullptr)
                    return false;
                // The modifier and override kinds are drawn from the graph whether shown or not.
                if ((segment->isVisible() || isModifierOrOverrideKind(kindOf(markerOf(*segment)))) &&
                    !liesOnShownEdges(*segment, rings))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

Hosk::ErrorStatus KalDbDispRepWallPlan::drawAboveBelowCutPlane(KalDispRepTDataWallPlan& data, const CutPlane& cut,
                                                               const std::vector<int>& polylineComponents) const
{
    KalDbWall& wall = *data.wall;
    KalImpWall& imp = *wall.wallImp();
    const auto* properties = KalDbDispPropsWallPlan::cast(data.displayProps);
    const KalWallPlanDrawSwitches switches = KalWallPlanDrawSwitches::of(properties);
    double lowest = 0.0;
    double highest = 0.0;
    wall.getMinAndMaxHeight(lowest, highest);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    Hosk::ErrorStatus status = Hosk::eOk;

    ZyGeDoubleArray elevations;
    const auto makeElevations = [&] {
        if (elevations.length() > 0)
            return;
        KalWallUtils::getAllCutElevations(elevations, wall, data.ecsInverse, properties,
                                          switches.alwaysCutBelowOpenings, cut.elevation, true);
        if (cut.fromConfiguration) {
            Kal::insertParamInOrder(elevations, cut.belowLimit, tolerance);
            Kal::insertParamInOrder(elevations, cut.aboveLimit, tolerance);
        }
    };
    // An elevation at the wall's bottom or top is looked at just inside, where a floor or roof line leaves it.
    const auto examined = [&](double elevation) {
        if (elevation == lowest && wall.floorLine() != nullptr)
            return elevation + KalTol::sLoose;
        if (elevation == highest && wall.roofLine() != nullptr)
            return elevation - KalTol::sLoose;
        return elevation;
    };

    const auto drawHalf = [&](bool below) {
        const KalDispCompEnt* component = nullptr;
        if (properties != nullptr)
            component = below ? properties->belowCutPlaneProps() : properties->aboveCutPlaneProps();
        const KalPushedDisplayComponent pushed(*data.stream, component,
                                               below ? KalDbDispPropsWallPlan::belowCutPlaneDispCompName()
                                                     : KalDbDispPropsWallPlan::aboveCutPlaneDispCompName());
        if (!pushed.shown())
            return;
        const bool outerLines = properties != nullptr &&
                                !(below ? properties->displayInnerLinesBelow() : properties->displayInnerLinesAbove());
        makeElevations();
        const int cutIndex = indexOf(elevations, cut.elevation);
        const auto cacheKey = [&](auto&& call) {
            return call(below, true, switches.endcaps, switches.cutDoorFrames, switches.cutWindowFrames,
                        switches.alwaysCutBelowOpenings, switches.alwaysCutBelowOpeningsAbove, outerLines);
        };
        const KalWallVisibleEdgeList* cached =
            cacheKey([&](bool s1, bool s2, bool s3, bool s4, bool s5, bool s6, bool s7, bool s8) {
                return imp.getCachedVisibleEdges(elevations, cutIndex, switches.trueBodyCut, s1, s2, s3, s4, s5, s6, s7,
                                                 s8);
            });
        if (cached != nullptr) {
            for (const auto& edge : *cached) {
                const auto* planEdge = dynamic_cast<const KalWallPlanVisibleEdge*>(edge.get());
                if (planEdge == nullptr)
                    continue;
                data.stream->pushGsMarker(planEdge->marker());
                planEdge->segment().stream(*data.stream);
                static_cast<void>(data.stream->popGsMarker());
            }
            return;
        }

        const auto usedAt = [&](int index, double elevation) {
            if (below) {
                const bool nextBelowCut =
                    index + 1 < elevations.length() && (elevations[index + 1] < cut.elevation ||
                                                        std::abs(elevations[index + 1] - cut.elevation) <= tolerance);
                return elevation < cut.elevation &&
                       (!cut.fromConfiguration || elevation > cut.belowLimit - KalTol::sTight) &&
                       (nextBelowCut || wall.customGeometryCount() > 0);
            }
            return elevation > cut.elevation && (!cut.fromConfiguration || elevation < cut.aboveLimit + KalTol::sTight);
        };
        KalWallShrinkWrapSwitches shrinkWrapSwitches = switches.shrinkWrap(false);
        shrinkWrapSwitches.collectNeighbours = true;
        // The outer lines show only what lies off the hiding profile, and only edges that the shrink-wrap outlines
        // show. Where those are pieces of the wall's own edges at every elevation, and these lie on shown edges of
        // the hiding profile, nothing can show: the outlines are not made.
        bool outlinesHidden = outerLines;
        for (int index = 0; outlinesHidden && index < elevations.length(); ++index) {
            const double elevation = examined(elevations[index]);
            if (!usedAt(index, elevation))
                continue;
            KalWallPlanSection own;
            outlinesHidden = imp.getShrinkWrapOwnPlan(own, elevation, shrinkWrapSwitches) &&
                             ownPlanHidden(own, data.hidingProfile.get());
        }

        auto drawn = std::make_unique<KalWallVisibleEdgeList>();
        SegmentList componentSegments;
        for (int index = 0; index < elevations.length(); ++index) {
            const double elevation = examined(elevations[index]);
            if (!usedAt(index, elevation))
                continue;

            KalWallPlanSection section;
            const Hosk::ErrorStatus planStatus =
                wall.getWallPlanView(section, elevation, cut.elevation, switches.planView(false), nullptr);
            if (planStatus != Hosk::eOk)
                status = planStatus;

            int outermostRight = -1;
            int outermostLeft = -1;
            if (!outerLines) {
                for (int profileIndex = 0; profileIndex < section.componentProfileCount(); ++profileIndex) {
                    int component = 0;
                    if (const KalGeProfile* profile = section.getProfileAt(profileIndex, component)) {
                        for (const auto& ring : profile->rings())
                            drawComponent(*ring, false, true, data, drawn.get());
                    }
                }
            } else {
                if (!outlinesHidden) {
                    KalGeProfile shrinkWrap;
                    const Hosk::ErrorStatus shrinkWrapStatus =
                        wall.getWallShrinkWrap(shrinkWrap, elevation, switches.shrinkWrap(false));
                    if (shrinkWrapStatus != Hosk::eOk)
                        status = shrinkWrapStatus;
                    for (const auto& ring : shrinkWrap.rings())
                        drawComponent(*ring, false, true, data, drawn.get(), &componentSegments);
                }
                if (data.style != nullptr)
                    data.style->getOutermostComponents(outermostRight, outermostLeft, elevation, &wall, true);
            }

            for (int plineIndex = 0; plineIndex < section.componentPlineCount(); ++plineIndex) {
                const KalGeCompPline* pline = section.getComponentPlineAt(plineIndex);
                if (pline == nullptr || std::find(polylineComponents.begin(), polylineComponents.end(),
                                                  pline->componentIndex()) != polylineComponents.end())
                    continue;
                if (!outerLines)
                    drawComponent(*pline, false, true, data, drawn.get());
                else if (pline->componentIndex() == outermostRight || pline->componentIndex() == outermostLeft)
                    drawComponent(*pline, false, true, data, drawn.get(), &componentSegments);
            }

            // What lies below is drawn; the outlines above the next elevation hide on it.
            if (below && !outerLines && data.hidingProfile != nullptr) {
                for (int profileIndex = 0; profileIndex < section.componentProfileCount(); ++profileIndex) {
                    int component = 0;
                    if (KalGeProfile* profile = section.getProfileAt(profileIndex, component))
                        data.hidingProfile->transferRingsFrom(*profile);
                }
            }
        }
        if (outerLines)
            drawVisibleEndcapSegments(componentSegments, data, drawn.get());
        std::unique_ptr<KalWallVisibleEdgeList> stored = std::move(drawn);
        cacheKey([&](bool s1, bool s2, bool s3, bool s4, bool s5, bool s6, bool s7, bool s8) {
            imp.storeVisibleEdgeCache(stored, elevations, cutIndex, switches.trueBodyCut, s1, s2, s3, s4, s5, s6, s7,
                                      s8);
            return 0;
        });
    };

    drawHalf(true);
    drawHalf(false);
    return status;
}

void KalDbDispRepWallPlan::drawVisibleSegments(const KalGeSegment2d& segment, KalDispRepTDataWall& data,
                                               std::int32_t marker, KalWallVisibleEdgeList* drawn) const
{
    const ZyGeCurve2d* curve = segment.curvePtr();
    if (curve == nullptr)
        return;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGeInterval interval = curve->interval();
    const double first = interval.lowerBound();
    const double last = interval.upperBound();
    ZyGeDoubleArray splits;
    Kal::insertParamInOrder(splits, first, tolerance);
    Kal::insertParamInOrder(splits, last, tolerance);

    std::vector<const KalGeSegment2d*> coincident;
    const auto* planData = KalDispRepTDataWallPlan::cast(&data);
    if (planData != nullptr && planData->hidingProfile != nullptr) {
        ZyGePoint2d upperLeft;
        ZyGePoint2d lowerRight;
        segment.extent(upperLeft, lowerRight);
        const ZyGePoint2d start = segment.startPoint();
        const ZyGePoint2d end = segment.endPoint();
        const auto& rings = planData->hidingProfile->rings();
        for (auto ring = rings.rbegin(); ring != rings.rend(); ++ring) {
            ZyGePoint2d minimum;
            ZyGePoint2d maximum;
            (*ring)->extent(minimum, maximum);
            if (!boxesOverlap(upperLeft, lowerRight, ZyGePoint2d(minimum.x, maximum.y),
                              ZyGePoint2d(maximum.x, minimum.y), tolerance))
                continue;
            for (int index = (*ring)->count() - 1; index >= 0; --index) {
                const KalGeSegment2d* other = (*ring)->segmentAt(index);
                if (other == nullptr)
                    continue;
                ZyGePoint2d otherUpperLeft;
                ZyGePoint2d otherLowerRight;
                other->extent(otherUpperLeft, otherLowerRight);
                if (!boxesOverlap(upperLeft, lowerRight, otherUpperLeft, otherLowerRight, tolerance))
                    continue;
                // Pieces are cut where the other segment begins and, for an open outline such as a baseline,
                // where it ends: a piece that runs on past its end is not hidden by it.
                for (const ZyGePoint2d& otherEnd : {other->startPoint(), other->endPoint()}) {
                    if (!segment.isOn(otherEnd))
                        continue;
                    double parameter = curve->paramOf(otherEnd);
                    if (otherEnd.isEqualTo(start))
                        parameter = first;
                    else if (otherEnd.isEqualTo(end))
                        parameter = last;
                    Kal::insertParamInOrder(splits, parameter, tolerance);
                }
                if (other->isVisible())
                    coincident.push_back(other);
            }
        }
    }
    if (splits.length() < 2)
        return;
    KalStreamHosk& stream = *data.stream;
    stream.pushGsMarker(marker);
    for (int index = 0; index + 1 < splits.length(); ++index) {
        const double from = splits[index];
        const double to = splits[index + 1];
        const ZyGePoint2d middle = curve->evalPoint(0.5 * (from + to));
        if (std::any_of(coincident.begin(), coincident.end(),
                        [&](const KalGeSegment2d* other) { return other->isOn(middle); }))
            continue;
        std::unique_ptr<KalGeSegment2d> piece = segment.cloneSegment();
        piece->curvePtr()->setInterval(ZyGeInterval(from, to));
        piece->stream(stream);
        if (drawn != nullptr)
            drawn->push_back(std::make_unique<KalWallPlanVisibleEdge>(std::move(piece), marker));
    }
    static_cast<void>(stream.popGsMarker());
}

void KalDbDispRepWallPlan::drawVisibleEndcapSegments(const SegmentList& segments, KalDispRepTDataWall& data,
                                                     KalWallVisibleEdgeList* drawn) const
{
    if (segments.empty())
        return;
    KalGeSegment2dGraph graph;
    int added = 0;
    for (const auto& segment : segments) {
        static_cast<void>(graph.addSegmentToGraph(segment->cloneSegment()));
        if (++added % kCoincidentCleanupStride == 0)
            graph.cleanupCoincidentSegments();
    }
    graph.cleanupCoincidentSegments();
    graph.deleteDanglingSegments();

    // Peel the loops: a loop with nothing of the wall to show takes what it encloses away; any other keeps
    // what it encloses, with the second mark.
    while (graph.count() > 0) {
        const int leftmost = graph.getXMinSegment();
        if (leftmost < 0)
            break;
        std::vector<int> loop;
        std::vector<bool> along;
        ZyGePoint2dArray joints;
        if (graph.traverseLeftmostLoop(leftmost, loop, along, joints) != Hosk::eOk || loop.empty())
            break;
        const std::unique_ptr<KalGeRing> ring = createRingFromLoopSegments(graph, loop, along);
        const bool isVoid = std::none_of(loop.begin(), loop.end(), [&](int index) {
            const KalGeSegment2d* segment = graph.segmentAt(index);
            return segment != nullptr && segment->isVisible() && markerOf(*segment) != kStartClosingMarker;
        });
        for (const int index : loop) {
            if (KalGeSegment2d* segment = graph.segmentAt(index))
                segment->setMarked(true);
        }
        const std::vector<bool> outside = outsideOfRing(*ring, graph);
        for (int index = graph.count() - 1; index >= 0; --index) {
            KalGeSegment2d* segment = graph.segmentAt(index);
            if (segment == nullptr || outside[static_cast<std::size_t>(index)])
                continue;
            if (isVoid)
                static_cast<void>(graph.removeSegmentFromGraph(index));
            else
                segment->setMarked2(true);
        }
    }

    // Keep the peeled loops; of the rest drop the start closing edges and the modifier and override edges.
    for (int index = graph.count() - 1; index >= 0; --index) {
        KalGeSegment2d* segment = graph.segmentAt(index);
        if (segment->isMarked()) {
            segment->setMarked(false);
            segment->setMarked2(false);
            continue;
        }
        const std::int32_t marker = markerOf(*segment);
        if (marker == kStartClosingMarker || isModifierOrOverrideKind(kindOf(marker)))
            static_cast<void>(graph.removeSegmentFromGraph(index));
        else
            segment->setMarked2(false);
    }

    // Modifier and override edges that join the wall's faces are drawn here, and the points where they leave
    // the faces are bridged, so that the outer outline closes around them.
    struct Recorded {
        ZyGePoint2d first;
        ZyGePoint2d second;
        bool set = false;
    };
    Recorded a;
    Recorded b;
    Recorded c;
    Recorded d;
    const auto drawAndRemove = [&](int index, Recorded* record, bool fromEnd) {
        const KalGeSegment2d& segment = *graph.segmentAt(index);
        if (record != nullptr)
            *record = {fromEnd ? segment.endPoint() : segment.startPoint(), segment.midPoint(), true};
        drawVisibleSegments(segment, data, markerOf(segment), drawn);
        static_cast<void>(graph.removeSegmentFromGraph(index));
    };
    for (int index = graph.count() - 1; index >= 0; --index) {
        const KalGeSegment2d* segment = graph.segmentAt(index);
        if (segment == nullptr || KalGeCompSegment::cast(segment) == nullptr)
            continue;
        const std::int32_t kind = kindOf(markerOf(*segment));
        if (!isModifierOrOverrideKind(kind))
            continue;
        const KalGeSegment2dJoint startJoint = graph.getStartJointOf(index);
        const KalGeSegment2dJoint endJoint = graph.getEndJointOf(index);
        const int startNeighbour = neighbourAt(graph, startJoint, index, kind);
        const int endNeighbour = neighbourAt(graph, endJoint, index, kind);
        if (startNeighbour < 0 || endNeighbour < 0)
            continue;
        const std::int32_t startMarker = markerOf(*graph.segmentAt(startNeighbour));
        const std::int32_t endMarker = markerOf(*graph.segmentAt(endNeighbour));
        if (startMarker == 0 || endMarker == 0)
            continue;
        const std::int32_t k1 = kindOf(startMarker);
        const std::int32_t k2 = kindOf(endMarker);
        if (k1 == kFirstGroupEndcap || k1 == kSecondGroupEndcap)
            continue;
        const bool k1Second = inRange(k1, kFirstGroupEnd, kSecondGroupEnd);
        const bool k2Second = inRange(k2, kFirstGroupEnd, kSecondGroupEnd);
        const bool k1First = k1 < kFirstGroupEnd;
        const bool k2First = k2 < kFirstGroupEnd;
        const bool firstSide = inRange(kind, kModifierFirstBegin, kModifierSecondBegin) ||
                               inRange(kind, kOverrideFirstBegin, kOverrideSecondBegin);
        if (firstSide) {
            if (k1Second && k2 != kSecondGroupEndcap)
                drawAndRemove(index, k2Second ? &a : nullptr, true);
            else if (k1First && k2First && k2 != kFirstGroupEndcap)
                drawAndRemove(index, &b, false);
        } else {
            if (k1First && k2 != kFirstGroupEndcap)
                drawAndRemove(index, k2First ? &c : nullptr, true);
            else if (k1Second && k2Second && k2 != kSecondGroupEndcap)
                drawAndRemove(index, &d, false);
        }
    }
    // A bridge needs both of its points: an end that was never recorded has no place to go to.
    const auto bridge = [&](const Recorded& from, bool fromFirst, const Recorded& to, bool toFirst) {
        if (!from.set || !to.set)
            return;
        const ZyGePoint2d& start = fromFirst ? from.first : from.second;
        const ZyGePoint2d& end = toFirst ? to.first : to.second;
        if (start.distanceTo(end) < ZyGeContext::gTol.equalPoint())
            return;
        static_cast<void>(
            graph.addSegmentToGraph(std::make_unique<KalGeSegment2d>(std::make_unique<ZyGeLineSeg2d>(start, end))));
    };
    bridge(a, true, a, false);
    bridge(a, false, d, false);
    bridge(d, false, d, true);
    bridge(c, true, c, false);
    bridge(c, false, b, false);
    bridge(b, false, b, true);
    graph.cleanupCoincidentSegments();

    findAndDrawOuterRings(graph, data, drawn);
}

void KalDbDispRepWallPlan::findAndDrawOuterRings(KalGeSegment2dGraph& graph, KalDispRepTDataWall& data,
                                                 KalWallVisibleEdgeList* drawn) const
{
    // The outline of two segments or fewer is no loop; the first pass runs whatever the count.
    constexpr int kSmallestLoop = 2;
    bool firstPass = true;
    while (graph.count() > 0 && (firstPass || graph.count() > kSmallestLoop)) {
        firstPass = false;
        const int leftmost = graph.getXMinSegment();
        if (leftmost < 0)
            return;
        std::vector<int> loop;
        std::vector<bool> along;
        ZyGePoint2dArray joints;
        if (graph.traverseLeftmostLoop(leftmost, loop, along, joints) != Hosk::eOk || loop.empty())
            return;
        const std::unique_ptr<KalGeRing> ring = createRingFromLoopSegments(graph, loop, along);
        for (const int index : loop) {
            const KalGeSegment2d* segment = graph.segmentAt(index);
            if (segment != nullptr && KalGeCompSegment::cast(segment) != nullptr && segment->isVisible() &&
                markerOf(*segment) != kStartClosingMarker)
                drawVisibleSegments(*segment, data, markerOf(*segment), drawn);
        }
        const int before = graph.count();
        const std::vector<bool> outside = outsideOfRing(*ring, graph);
        for (int index = graph.count() - 1; index >= 0; --index) {
            const KalGeSegment2d* segment = graph.segmentAt(index);
            if (segment != nullptr && !outside[static_cast<std::size_t>(index)])
                static_cast<void>(graph.removeSegmentFromGraph(index));
        }
        // A loop that takes nothing off the graph would be found again at once: its points are no numbers,
        // as in a damaged drawing, and no later pass can draw more.
        if (graph.count() == before)
            return;
    }
}

std::unique_ptr<KalGeRing> KalDbDispRepWallPlan::createRingFromLoopSegments(const KalGeSegment2dGraph& graph,
                                                                            const std::vector<int>& segments,
                                                                            const std::vector<bool>& along)
{
    auto ring = std::make_unique<KalGeRing>();
    for (std::size_t index = 0; index < segments.size(); ++index) {
        const KalGeSegment2d* segment = graph.segmentAt(segments[index]);
        if (segment == nullptr)
            continue;
        std::unique_ptr<KalGeSegment2d> copy = segment->cloneSegment();
        if (index < along.size() && !along[index])
            copy->reverse();
        static_cast<void>(ring->addSegment(copy));
    }
    return ring;
}
