// The cleanup of one joint: for every height range, every face of every section ending at the joint is
// matched with a face of another wall by priority, angular order and side, and cut against it.
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSystemGraph.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"

#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallAngles.h"
#include "KalWallCleanup/KalWallCompJoint.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"

#include "Profiles/KalGeIntersect.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCurve2d.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <numbers>
#include <optional>
#include <set>

template <class Visit>
void KalWallJoint::sweepFaces(double elevation, Visit visit) const
{
    // The k-th visit of a connection takes its faces alternately from the two outer sides inwards.
    std::vector<int> visits(m_connections.size(), 0);
    bool any = true;
    while (any) {
        any = false;
        for (std::size_t index = 0; index < m_connections.size(); ++index) {
            const KalWallConnection* connection = m_connections[index].get();
            KalSectionCompSet* set =
                connection->section != nullptr ? connection->section->componentSetAt(elevation) : nullptr;
            if (set == nullptr || visits[index] >= set->componentCount()) {
                continue;
            }
            const int turn = visits[index]++;
            const int position = turn % 2 == 0 ? turn / 2 : set->componentCount() - 1 - turn / 2;
            any = true;
            visit(static_cast<int>(index), *set->component(position));
        }
    }
}

void KalWallJoint::cleanupCompsTrimmedByFloorRoofLine(double bottom, double top, KalWallCompJoint& compJoint)
{
    for (const auto& connection : m_connections) {
        KalWallSection* section = connection->section;
        KalSectionCompSet* set =
            section != nullptr && section->hasFloorOrRoofLine ? section->componentSetAt(bottom) : nullptr;
        if (set == nullptr) {
            continue;
        }
        // Reached even while the edit that changed the wall holds it open for write, as a drawing read afresh
        // would reach it.
        const KalSectionWallPointer wall(*section, ZyDb::kForNotify);
        if (wall.openStatus() != Hosk::eOk || wall == nullptr) {
            continue;
        }
        const KalImpWall& implementation = *wall->wallImp();
        const double height = (bottom + top) / 2.0 - implementation.bottomElevation();
        // Where the wall runs on through the joint, the test looks just past the joint.
        const bool continues = std::any_of(m_connections.begin(), m_connections.end(), [&](const auto& other) {
            return other.get() != connection.get() && other->section != nullptr &&
                   other->section->isSameWallAs(*section);
        });
        const double beyond = continues ? KalTol::sLoose : 0.0;
        const double startDistance = implementation.distToStartPointAtParam(section->startParameter);
        const double endDistance = implementation.distToStartPointAtParam(section->endParameter);
        const bool atStart = connection->isStart;
        const double reach = section->getMaxLengthCutByOtherSections(atStart);
        const double distance = atStart ? startDistance + beyond + reach : endDistance - reach + beyond;
        const bool within = atStart ? distance <= endDistance : distance >= startDistance;
        // The mark follows the wall as it is now, so that a joint cleaned again after a change judges afresh.
        const bool trimmed = within && !implementation.isPointInFloorRoofLineProfile(distance, height);
        (atStart ? set->trimmedByFloorRoofLineAtStart : set->trimmedByFloorRoofLineAtEnd) = trimmed;
        if (!trimmed) {
            continue;
        }
        set->setAllCompToLowestPriority(atStart);
        for (int index = 0; index < set->componentCount(); ++index) {
            KalWallSectionComp& face = *set->component(index);
            if (face.getCompSolutionAt(atStart, bottom) == nullptr) {
                setupMatchingComponents(face, atStart, nullptr, false, bottom, top, compJoint, *section);
            }
        }
    }
}

void KalWallJoint::revertPrioritiesForOpenings()
{
    for (int index = 0; index < connectionCount(); ++index) {
        revertPrioritiesForOpeningsAt(index);
    }
}

void KalWallJoint::revertPrioritiesForOpeningsAt(int connectionIndex)
{
    const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(connectionIndex)];
    KalWallSection* section = connection.section;
    if (section == nullptr || !section->badHeightRanges.empty()) {
        return;
    }
    for (int index = 0; index < section->componentSetCount(); ++index) {
        KalSectionCompSet* set = section->componentSet(index);
        if (set->lowestPriority(connection.isStart) >= KalWallSectionComp::kLowestPriority) {
            set->revertAllCompPriority(connection.isStart);
        }
    }
}

bool KalWallJoint::onlySplitsOneWall() const
{
    constexpr int kSplitConnections = 2;
    if (m_connections.size() != kSplitConnections) {
        return false;
    }
    const KalWallSection* first = m_connections[0]->section;
    const KalWallSection* second = m_connections[1]->section;
    return first != nullptr && second != nullptr && first->isSameWallAs(*second) && !first->parentCurveIsClosed();
}

namespace {

// Visits each cut that a face of the bar, at its ends at the joint, has against a face of another wall, with the
// bar's face and that wall's section, until a visit returns false; says whether every visit returned true.
template <typename Visit>
bool everyCutOfBarByOtherWalls(const std::vector<std::unique_ptr<KalWallConnection>>& connections,
                               const KalWallSection& bar, Visit visit)
{
    for (const auto& connection : connections) {
        const KalWallSection* section = connection->section;
        if (section == nullptr || !section->isSameWallAs(bar)) {
            continue;
        }
        for (int set = 0; set < section->componentSetCount(); ++set) {
            const KalSectionCompSet* faces = section->componentSet(set);
            for (int index = 0; index < faces->componentCount(); ++index) {
                const KalWallSectionComp* face = faces->component(index);
                for (int solution = 0; solution < face->solutionCount(connection->isStart); ++solution) {
                    const KalCompSolution* cut = face->getCompSolution(connection->isStart, solution);
                    const KalWallSection* other =
                        cut != nullptr && cut->partner != nullptr ? cut->partner->section() : nullptr;
                    if (other != nullptr && !other->isSameWallAs(bar) && !visit(*face, *other)) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

// A wall ending on a bar lies nearly along it where it rises from the bar's line by less than one in five.
constexpr double kNearlyAlong = 0.2;

// The far face of a straight bar from a straight wall ending on it at the joint, as the offset of that face across
// the bar along the left of the bar's drawing direction, and the side of the bar the wall leaves it on (1 on that
// left); none where the wall runs along the bar or the bar has no layers at the elevation.
struct FarFaceFromWall {
    double farFace;
    double nearFace;
    double wallSide;
    ZyGeVector2d barLeft;
};
std::optional<FarFaceFromWall> farFaceFromWall(const KalWallConnection& wall, const KalWallConnection& barEnd,
                                               double elevation)
{
    const KalSectionCompSet* barSet = barEnd.section->componentSetAt(elevation);
    if (barSet == nullptr || barSet->componentCount() == 0) {
        return std::nullopt;
    }
    const ZyGeVector2d barDrawn = (barEnd.isStart ? barEnd.direction : -barEnd.direction).normal();
    const ZyGeVector2d barLeft(-barDrawn.y, barDrawn.x);
    const double rise = barLeft.dotProduct(wall.direction.normal());
    if (std::fabs(rise) <= ZyGeContext::gTol.equalVector()) {
        return std::nullopt;
    }
    double barLow = std::numeric_limits<double>::max();
    double barHigh = std::numeric_limits<double>::lowest();
    for (int index = 0; index < barSet->componentCount(); ++index) {
        barLow = std::min(barLow, barSet->component(index)->crossOffset);
        barHigh = std::max(barHigh, barSet->component(index)->crossOffset);
    }
    const double wallSide = rise > 0.0 ? 1.0 : -1.0;
    return FarFaceFromWall{wallSide > 0.0 ? barLow : barHigh, wallSide > 0.0 ? barHigh : barLow, wallSide, barLeft};
}

// Whether the baseline of a straight wall ending on a straight bar at the joint leaves the bar through its near face
// short of the wall's far end.
bool baselineLeavesThroughNearFace(const KalWallJoint& joint, const KalWallConnection& wall,
                                   const KalWallConnection& barEnd, double elevation)
{
    const std::optional<FarFaceFromWall> face = farFaceFromWall(wall, barEnd, elevation);
    if (!face.has_value()) {
        return false;
    }
    const ZyGePoint2d farEnd = wall.section->pointAt(!wall.isStart);
    const double fromFarFace = (face->barLeft.dotProduct(farEnd - joint.location()) - face->farFace) * face->wallSide;
    return fromFarFace > (face->nearFace - face->farFace) * face->wallSide + ZyGeContext::gTol.equalPoint();
}

// Whether the bar holds a layer of the priority of one of the wall's layers inside its outer two, which would take
// that layer for a partner across the bar; true where either has no layers at the elevation.
bool sharesInnerLayer(const KalWallConnection& wall, const KalWallConnection& barEnd, double elevation)
{
    const KalSectionCompSet* wallSet = wall.section->componentSetAt(elevation);
    const KalSectionCompSet* barSet = barEnd.section->componentSetAt(elevation);
    if (wallSet == nullptr || barSet == nullptr) {
        return true;
    }
    const auto [lowest, highest] = wallSet->outermostFaces();
    for (int index = 0; index < wallSet->componentCount(); ++index) {
        const KalWallSectionComp* face = wallSet->component(index);
        if ((lowest != nullptr && face->styleComponentIndex == lowest->styleComponentIndex) ||
            (highest != nullptr && face->styleComponentIndex == highest->styleComponentIndex)) {
            continue;
        }
        for (int barIndex = 0; barIndex < barSet->componentCount(); ++barIndex) {
            if (barSet->component(barIndex)->priorityAt(barEnd.isStart) == face->priorityAt(wall.isStart)) {
                return true;
            }
        }
    }
    return false;
}

// The unit tangent of the wall's baseline at its end at the joint, pointing into the section. A connection's
// direction is taken a little way in, which on a tight arc lies off the tangent by the arc's turn over that way:
// whether a wall lies nearly along another is judged where the two meet.
ZyGeVector2d tangentAtJoint(const KalWallConnection& end)
{
    const ZyGeCurve2d* curve = end.section != nullptr ? end.section->baseCurve() : nullptr;
    if (curve == nullptr || !curve->isKindOf(ZyGe::kCircArc2d)) {
        return end.direction;
    }
    const ZyGeInterval interval = curve->interval();
    ZyGeVector2dArray derivatives;
    static_cast<void>(curve->evalPoint(end.isStart ? interval.lowerBound() : interval.upperBound(), 1, derivatives));
    if (derivatives.isEmpty() || derivatives[0].length() <= ZyGeContext::gTol.equalVector()) {
        return end.direction;
    }
    const ZyGeVector2d tangent = derivatives[0].normal();
    return end.isStart ? tangent : -tangent;
}

// The angle, in radians from none to a right angle, at which the wall rises from the bar's line where the two meet.
double riseFromBar(const KalWallConnection& end, const KalWallConnection& barEnd)
{
    return std::asin(std::min(1.0, std::fabs(tangentAtJoint(end).crossProduct(tangentAtJoint(barEnd)))));
}

// Walls rising from a bar within this angle of one another rise as steeply: a nudge of a wall by a thousandth of a
// degree, as a drawing's rounding or a snap may leave it, must not decide which of them meets the bar as at a tee
// or which ends square on it.
constexpr double kAsSteep = KalTol::sLooseAngle;

// Whether two ends at a joint lie on one carrier: both straight and parallel, or both arcs of one circle.
// Such walls never split one another where they run on through each other.
bool lieOnOneCarrier(const KalWallConnection& first, const KalWallConnection& second)
{
    const ZyGeCurve2d* firstCurve = first.section->baseCurve();
    const ZyGeCurve2d* secondCurve = second.section->baseCurve();
    if (firstCurve->isKindOf(ZyGe::kLineSeg2d) && secondCurve->isKindOf(ZyGe::kLineSeg2d)) {
        return first.direction.isParallelTo(second.direction);
    }
    if (firstCurve->isKindOf(ZyGe::kCircArc2d) && secondCurve->isKindOf(ZyGe::kCircArc2d)) {
        const auto& firstArc = static_cast<const ZyGeCircArc2d&>(*firstCurve);
        const auto& secondArc = static_cast<const ZyGeCircArc2d&>(*secondCurve);
        return firstArc.center().isEqualTo(secondArc.center()) &&
               std::abs(firstArc.radius() - secondArc.radius()) <= ZyGeContext::gTol.equalPoint();
    }
    return false;
}

// Whether the wall reaches the height, which a wall lower than it does not.
bool reaches(const KalWallConnection& connection, double elevation)
{
    const ZyGeDoubleArray& extent = connection.elevationVariations();
    const double probe = elevation + KalTol::sLoose;
    return !extent.isEmpty() && extent.first() <= probe && probe <= extent.last();
}

// While it lives, sets aside the joint's connections of walls that do not reach the height, where at least two
// others do, and then puts them back in their places.
class ConnectionsReaching {
public:
    using Connections = std::vector<std::unique_ptr<KalWallConnection>>;

    ConnectionsReaching(Connections& connections, double elevation) : m_connections(connections)
    {
        const auto present = [&](const std::unique_ptr<KalWallConnection>& connection) {
            return reaches(*connection, elevation);
        };
        const auto count = static_cast<std::size_t>(std::count_if(connections.begin(), connections.end(), present));
        constexpr std::size_t kTwoWalls = 2;
        if (count < kTwoWalls || count == connections.size()) {
            return;
        }
        Connections kept;
        for (std::unique_ptr<KalWallConnection>& connection : connections) {
            m_order.push_back(connection.get());
            (present(connection) ? kept : m_aside).push_back(std::move(connection));
        }
        connections = std::move(kept);
    }
    ~ConnectionsReaching()
    {
        if (m_order.empty()) {
            return;
        }
        Connections all;
        for (KalWallConnection* wanted : m_order) {
            for (Connections* from : {&m_connections, &m_aside}) {
                const auto found = std::find_if(from->begin(), from->end(),
                                                [&](const auto& connection) { return connection.get() == wanted; });
                if (found != from->end()) {
                    all.push_back(std::move(*found));
                    break;
                }
            }
        }
        m_connections = std::move(all);
    }
    ConnectionsReaching(const ConnectionsReaching&) = delete;
    ConnectionsReaching& operator=(const ConnectionsReaching&) = delete;

private:
    Connections& m_connections;
    Connections m_aside;
    std::vector<KalWallConnection*> m_order;
};

// The side of a wall's baseline that holds all its layers, left positive; 0 where they lie on both sides.
double sideOfLayers(const KalSectionCompSet& set)
{
    double lowest = 0.0;
    double highest = 0.0;
    for (int index = 0; index < set.componentCount(); ++index) {
        lowest = std::min(lowest, set.component(index)->crossOffset);
        highest = std::max(highest, set.component(index)->crossOffset);
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    return lowest > -tolerance && highest > tolerance ? 1.0 : highest < tolerance && lowest < -tolerance ? -1.0 : 0.0;
}

// How far, as a share of its width, a wall's layers may reach across its baseline for the wall to count as drawn a
// little inside one of its faces.
constexpr double kNearAFace = 0.25;

// The side of a wall's baseline that holds its layers, as sideOfLayers, also for a wall drawn a little inside one of
// its faces, whose layers reach across its baseline on that side by less than a quarter of its width: such a wall
// lies where the same wall drawn along that face lies, moved by that little across, and meets a wall beside it as
// that one does. A wall drawn nearer its middle holds its layers on both sides.
double sideOfLayersDrawnNearAFace(const KalSectionCompSet& set)
{
    if (const double side = sideOfLayers(set); side != 0.0) {
        return side;
    }
    const auto [lowest, highest] = set.outermostFaces();
    if (lowest == nullptr || highest == nullptr) {
        return 0.0;
    }
    const double width = highest->crossOffset - lowest->crossOffset;
    return highest->crossOffset < kNearAFace * width ? -1.0 : -lowest->crossOffset < kNearAFace * width ? 1.0 : 0.0;
}

// The face, left positive, of a wall whose layers lie on the other side of its baseline but for the outer layer of
// that face, as where the baseline is drawn a hair inside a plaster or board or along the core beneath it, that
// layer reaching across less far than the others do; 0 for any other wall.
double faceDrawnWithin(const KalSectionCompSet& set)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const auto [lowest, highest] = set.outermostFaces();
    if (lowest == nullptr || lowest->crossOffset > -tolerance || highest->crossOffset < tolerance ||
        lowest->styleComponentIndex == highest->styleComponentIndex) {
        return 0.0;
    }
    // Whether the faces beyond the baseline on the side of `outer` are all faces of its layer.
    const auto onlyItsLayerBeyond = [&](const KalWallSectionComp& outer, double side) {
        for (int index = 0; index < set.componentCount(); ++index) {
            const KalWallSectionComp* face = set.component(index);
            if (face->crossOffset * side > tolerance && face->styleComponentIndex != outer.styleComponentIndex) {
                return false;
            }
        }
        return true;
    };
    if (highest->crossOffset < -lowest->crossOffset && onlyItsLayerBeyond(*highest, 1.0)) {
        return 1.0;
    }
    if (-lowest->crossOffset < highest->crossOffset && onlyItsLayerBeyond(*lowest, -1.0)) {
        return -1.0;
    }
    return 0.0;
}

// Whether a wall drawn within the outer layer of a face (faceDrawnWithin) lies no deeper inside that face than its
// thinnest layer is wide, as a hair inside a plaster or along the core beneath it does; drawn along the middle of its
// block or well inside its brick it does not.
bool drawnNoDeeperThanItsThinnestLayer(const KalSectionCompSet& set, double face)
{
    double depth = 0.0;
    double thinnest = std::numeric_limits<double>::max();
    for (int index = 0; index < set.componentCount(); ++index) {
        const KalWallSectionComp* component = set.component(index);
        depth = std::max(depth, component->crossOffset * face);
        if (component->twin != nullptr) {
            thinnest = std::min(thinnest, std::fabs(component->crossOffset - component->twin->crossOffset));
        }
    }
    return depth <= thinnest + ZyGeContext::gTol.equalPoint();
}

// The priorities of a set's faces at the wall's start, or at its end.
std::set<int> prioritiesOf(const KalSectionCompSet& set, bool atStart)
{
    std::set<int> found;
    for (int index = 0; index < set.componentCount(); ++index) {
        found.insert(set.component(index)->priorityAt(atStart));
    }
    return found;
}

// Whether a bar drawn within the outer layer of a face (faceDrawnWithin), deeper than its thinnest layer is wide,
// still holds its layers beyond its baseline for the walls ending on that face: where less than half of that layer
// lies on the walls' side of the baseline, and every ending wall holds a layer of each priority of the bar, each wall
// is cleaned up against the bar's layers as on the bar drawn along that face. Taken as holding its layers on both
// sides there, such a wall's like layer runs back along the bar's face round a hole. A wall lacking one of the bar's
// priorities, as a block faced with a brick slip on a cavity bar, is not taken so: there its block ran back through
// the joint over the bar.
bool endingWallsMeetItAsAlongItsFace(const KalWallJoint& joint, const KalWallConnection& through,
                                     const KalSectionCompSet& set, double face, double elevation)
{
    const auto [lowest, highest] = set.outermostFaces();
    const KalWallSectionComp* outer = face > 0.0 ? highest : lowest;
    if (outer == nullptr || outer->twin == nullptr) {
        return false;
    }
    const double onWallsSide = outer->crossOffset * face;
    const double layerWidth = std::fabs(outer->crossOffset - outer->twin->crossOffset);
    if (2.0 * onWallsSide >= layerWidth - ZyGeContext::gTol.equalPoint()) {
        return false;
    }
    const std::set<int> barPriorities = prioritiesOf(set, through.isStart);
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallConnection& connection = *joint.wallConnection(index);
        if (connection.section->isSameWallAs(*through.section)) {
            continue;
        }
        const KalSectionCompSet* own = connection.section->componentSetAt(elevation);
        if (own == nullptr) {
            return false;
        }
        const std::set<int> wallPriorities = prioritiesOf(*own, connection.isStart);
        if (!std::includes(wallPriorities.begin(), wallPriorities.end(), barPriorities.begin(), barPriorities.end())) {
            return false;
        }
    }
    return true;
}

// Calls visit(connection, set, face, ended, solution, polyline) for every face of a wall that ends at the joint,
// rather than running on through it, and that the cleanup left square at the wall's end with a face of another
// wall as partner.
template <typename Visit>
void forEachFaceEndedSquareBesideAnotherWall(const KalWallJoint& joint, double bottom, Visit visit)
{
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallConnection& connection = *joint.wallConnection(index);
        const KalWallSection* section = connection.section;
        const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(bottom) : nullptr;
        if (set == nullptr || section->continuationAt(&joint) != nullptr) {
            continue;
        }
        for (int face = 0; face < set->componentCount(); ++face) {
            KalWallSectionComp& ended = *set->component(face);
            KalCompSolution* solution = ended.getCompSolutionAt(connection.isStart, bottom);
            KalGePolyline2d* polyline = ended.polyline();
            if (solution != nullptr && solution->unmitred && solution->partner != nullptr &&
                solution->partner->section() != nullptr && !solution->partner->section()->isSameWallAs(*section) &&
                polyline != nullptr && polyline->count() >= 3) {
                visit(connection, *set, face, ended, *solution, *polyline);
            }
        }
    }
}

// Two walls lying on one another pair their layers of one priority across the wall between them on their outer
// sides where that wall has no layer of that priority, and those outer faces, which would meet only far behind
// the joint, end square at their walls' ends. The wall between then stops such a layer nowhere, and the wedge
// between the square end and that wall's nearest layer is left to nobody. A face so ended runs on along its
// extension to where a face of the same wall lying on the same line, of another layer, was cut against the wall
// between: both layers end on that wall alike.
void runSquareEndsOnToWallBetween(const KalWallJoint& joint, double bottom)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    forEachFaceEndedSquareBesideAnotherWall(
        joint, bottom,
        [&](const KalWallConnection& connection, const KalSectionCompSet& set, int face, KalWallSectionComp& ended,
            KalCompSolution& solution, KalGePolyline2d& polyline) {
            const KalWallSection& section = *connection.section;
            const bool atStart = connection.isStart;
            // Only a layer ended square on both faces: one mitred far along with the partner closes through the
            // point where the walls meet.
            const KalCompSolution* twinSolution =
                ended.twin != nullptr ? ended.twin->getCompSolutionAt(atStart, bottom) : nullptr;
            if (twinSolution == nullptr || !twinSolution->unmitred) {
                return;
            }
            const KalWallSection& partnerWall = *solution.partner->section();
            // Walls lying on one another leave the joint the same way; walls nearly in line close through it.
            const KalWallConnection* partnerEnd = nullptr;
            for (int end = 0; end < joint.connectionCount(); ++end) {
                if (joint.wallConnection(end)->section == &partnerWall) {
                    partnerEnd = joint.wallConnection(end);
                }
            }
            if (partnerEnd == nullptr || connection.direction.dotProduct(partnerEnd->direction) <= 0.0 ||
                std::fabs(connection.direction.crossProduct(partnerEnd->direction)) > kNearlyAlong) {
                return;
            }
            // The wall between has no layer of the face's priority at its end here, or the face would have paired
            // with it.
            const int priority = ended.priorityAt(atStart);
            const auto lacksPriority = [&](const KalWallSection& wall) {
                for (int end = 0; end < joint.connectionCount(); ++end) {
                    const KalWallConnection& other = *joint.wallConnection(end);
                    const KalSectionCompSet* components =
                        other.section == &wall ? wall.componentSetAt(bottom) : nullptr;
                    for (int layer = 0; components != nullptr && layer < components->componentCount(); ++layer) {
                        if (components->component(layer)->priorityAt(other.isStart) == priority) {
                            return false;
                        }
                    }
                }
                return true;
            };
            for (int beside = 0; beside < set.componentCount(); ++beside) {
                const KalWallSectionComp& along = *set.component(beside);
                const KalCompSolution* cut = along.getCompSolutionAt(atStart, bottom);
                if (beside == face || std::fabs(along.crossOffset - ended.crossOffset) > tolerance || cut == nullptr ||
                    cut->unmitred || cut->partner == nullptr || cut->partner->section() == nullptr ||
                    cut->partner->section()->isSameWallAs(section) ||
                    cut->partner->section()->isSameWallAs(partnerWall) || !lacksPriority(*cut->partner->section())) {
                    continue;
                }
                const ZyGePoint2d point = along.getPointAtSolution(*cut, atStart);
                const int extension = atStart ? 0 : polyline.count() - 1;
                int at = 0;
                double param = 0.0;
                polyline.getClosestParamTo(point, at, param);
                // Within the layer's width of its square end: farther out the run on leaves the walls' strips.
                const double width = std::fabs(ended.twin->crossOffset - ended.crossOffset);
                const ZyGePoint2d squareEnd = polyline.pointAtParam(solution.segmentIndex, solution.parameter);
                if (at != extension || polyline.pointAtParam(at, param).distanceTo(point) > tolerance ||
                    squareEnd.distanceTo(point) > width) {
                    continue;
                }
                solution.segmentIndex = at;
                solution.parameter = param;
                break;
            }
        });
}

// A layer of a wall ending on a bar, one face cut on a face of the bar and the other ended square at the wall's
// end against another wall, closes from that square end out to the cut. Where the square end lies inside the bar's
// layer beyond that face and the wall's layer is the stronger, cutting that layer of the bar, the closing runs
// slantwise across the bar's layer to the face and leaves the bar's layer under it a wedge as thin as the square end
// is near the face: for a wall a few degrees off the bar, hundredths of a millimetre wide and a metre long. The
// square face runs back along its extension to the line of the bar's face instead, where it crosses that line within
// the layer's width behind its square end, so that the layer closes along the bar's face.
void runSquareEndsBackToBarFace(const KalWallJoint& joint, double bottom)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    forEachFaceEndedSquareBesideAnotherWall(
        joint, bottom,
        [&](const KalWallConnection& connection, const KalSectionCompSet& /*set*/, int /*face*/,
            KalWallSectionComp& ended, KalCompSolution& solution, KalGePolyline2d& polyline) {
            if (!solution.closingCorners.empty() || ended.twin == nullptr) {
                return;
            }
            const KalWallSection& section = *connection.section;
            const bool atStart = connection.isStart;
            const int body = atStart ? 1 : polyline.count() - 2;
            const KalGeSegment2d* straight = polyline.segmentAt(body);
            const KalCompSolution* twinSolution = ended.twin->getCompSolutionAt(atStart, bottom);
            const KalWallSectionComp* barFace = twinSolution != nullptr ? twinSolution->partner : nullptr;
            const KalWallSection* bar = barFace != nullptr ? barFace->section() : nullptr;
            if (straight == nullptr || !straight->isLine() || solution.segmentIndex != body ||
                twinSolution == nullptr || twinSolution->unmitred || !twinSolution->closingCorners.empty() ||
                bar == nullptr || bar->isSameWallAs(section) || bar->continuationAt(&joint) == nullptr ||
                barFace->polyline() == nullptr) {
                return;
            }
            // The line of the bar's face through the twin's cut.
            const ZyGePoint2d cut = ended.twin->getPointAtSolution(*twinSolution, atStart);
            int barAt = 0;
            double barParam = 0.0;
            barFace->polyline()->getClosestParamTo(cut, barAt, barParam);
            const KalGeSegment2d* line = barFace->polyline()->segmentAt(barAt);
            if (line == nullptr || !line->isLine() ||
                barFace->polyline()->pointAtParam(barAt, barParam).distanceTo(cut) > tolerance) {
                return;
            }
            const ZyGePoint2d squareEnd = polyline.pointAtParam(solution.segmentIndex, solution.parameter);
            const ZyGeVector2d along = straight->endPoint() - straight->startPoint();
            const ZyGeVector2d barAlong = line->endPoint() - line->startPoint();
            // The square end lies within the bar's layer next to that face: across the bar's baseline, left
            // positive, beyond the face and short of the bar's next face on that side.
            const KalSectionCompSet* barSet = bar->componentSetAt(bottom);
            const ZyGeVector2d barWay = bar->endPoint() - bar->startPoint();
            if (barSet == nullptr || barWay.length() <= tolerance) {
                return;
            }
            const double beyond = barWay.normal().crossProduct(squareEnd - bar->startPoint()) - barFace->crossOffset;
            const double side = beyond > 0.0 ? 1.0 : -1.0;
            const bool barAtStart = bar->startConnection != nullptr && bar->startConnection->joint == &joint;
            double next = std::numeric_limits<double>::max();
            std::optional<int> layerPriority;
            for (int layer = 0; layer < barSet->componentCount(); ++layer) {
                const KalWallSectionComp& barLayer = *barSet->component(layer);
                const double apart = (barLayer.crossOffset - barFace->crossOffset) * side;
                if (apart > tolerance) {
                    next = std::min(next, apart);
                }
                if (std::fabs(apart) <= tolerance && barLayer.twin != nullptr &&
                    (barLayer.twin->crossOffset - barFace->crossOffset) * side > tolerance) {
                    layerPriority = barLayer.priorityAt(barAtStart);
                }
            }
            // Only a layer stronger than the bar's layer there cuts it and would leave it the sliver; and only one
            // closing out along its wall, towards where the twin was cut.
            if (std::fabs(beyond) >= next - tolerance || !layerPriority.has_value() ||
                ended.priorityAt(atStart) >= *layerPriority ||
                (cut - squareEnd).dotProduct(connection.direction) <= 0.0) {
                return;
            }
            const double turn = along.crossProduct(barAlong);
            if (std::fabs(turn) <= ZyGeContext::gTol.equalVector() * along.length() * barAlong.length()) {
                return;
            }
            const ZyGePoint2d crossing =
                squareEnd + along * ((line->startPoint() - squareEnd).crossProduct(barAlong) / turn);
            const double width = std::fabs(ended.twin->crossOffset - ended.crossOffset);
            if (crossing.distanceTo(squareEnd) <= tolerance || crossing.distanceTo(squareEnd) > width) {
                return;
            }
            // Behind the square end, on the extension towards the joint.
            const int extension = atStart ? 0 : polyline.count() - 1;
            int at = 0;
            double param = 0.0;
            polyline.getClosestParamTo(crossing, at, param);
            if (at != extension || polyline.pointAtParam(at, param).distanceTo(crossing) > tolerance) {
                return;
            }
            solution.segmentIndex = at;
            solution.parameter = param;
            // The bar's face, mitred with the twin far along, ends there too: the layer lies beyond that face from
            // its square end to the twin's cut, and the bar's layer keeps all of its own side of the face up to the
            // square end, where the layer closing through the joint's point from the cut would give up the wedge
            // between the face and that way. Where the same face of the bar's piece beyond the joint was cut between
            // the two, the face ends there instead, so that the bar's two pieces close along one way; where it was cut
            // farther out than the twin, the face stays.
            KalCompSolution* barSolution = barFace->getCompSolutionAt(barAtStart, bottom);
            if (barSolution == nullptr || barSolution->partner != ended.twin) {
                return;
            }
            ZyGePoint2d barEnd = crossing;
            const KalWallSection* beyondJoint = bar->continuationAt(&joint);
            const KalSectionCompSet* beyondSet = beyondJoint->componentSetAt(bottom);
            const bool beyondAtStart =
                beyondJoint->startConnection != nullptr && beyondJoint->startConnection->joint == &joint;
            for (int layer = 0; beyondSet != nullptr && layer < beyondSet->componentCount(); ++layer) {
                const KalWallSectionComp& same = *beyondSet->component(layer);
                const KalCompSolution* sameSolution = same.getCompSolutionAt(beyondAtStart, bottom);
                if (same.styleComponentIndex != barFace->styleComponentIndex ||
                    same.isRightPart() != barFace->isRightPart() || sameSolution == nullptr) {
                    continue;
                }
                const ZyGePoint2d sameCut = same.getPointAtSolution(*sameSolution, beyondAtStart);
                const ZyGeVector2d towardsCut = cut - crossing;
                const double along = (sameCut - crossing).dotProduct(towardsCut);
                if (std::fabs(barAlong.normal().crossProduct(sameCut - crossing)) > tolerance) {
                    continue;
                }
                // Cut on past the twin's cut, the bar's piece beyond the joint covers the wedge already.
                if (along >= towardsCut.dotProduct(towardsCut)) {
                    return;
                }
                if (along > 0.0) {
                    barEnd = sameCut;
                }
            }
            // On the face's body: run on behind the joint, it would lie over the bar's piece there.
            int barEndAt = 0;
            double barEndParam = 0.0;
            barFace->polyline()->getClosestParamTo(barEnd, barEndAt, barEndParam);
            if (barEndAt != (barAtStart ? 0 : barFace->polyline()->count() - 1) &&
                barFace->polyline()->pointAtParam(barEndAt, barEndParam).distanceTo(barEnd) <= tolerance) {
                barSolution->segmentIndex = barEndAt;
                barSolution->parameter = barEndParam;
            }
        });
}

// A face closed through the joint's line may have been mitred with a layer of a wall lying nearly along its own,
// whose other face ends square at the joint. Closed straight from the mitre to that end, that layer would leave a
// sliver of its own strip between itself and the closed layer to a layer beside them, and the sliver's two long
// edges would be drawn through what the two layers of one priority draw as one. It closes along the closed layer's
// face to the same point of the joint's line instead, where its square end lies on the far side of that face's
// line from the closed layer.
void closePartnerAlongLayer(const KalWallJoint& joint, const KalWallConnection& own, const KalCompSolution& closed,
                            const ZyGePoint2d& cut, const ZyGePoint2d& corner, const ZyGeVector2d& intoClosed,
                            double bottom)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    KalWallSectionComp* partner = closed.partner;
    if (partner == nullptr || partner->twin == nullptr || partner->section() == nullptr) {
        return;
    }
    const KalWallConnection* end = nullptr;
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallConnection& candidate = *joint.wallConnection(index);
        if (candidate.section == partner->section()) {
            end = end == nullptr ? &candidate : nullptr;
        }
    }
    if (end == nullptr || end->section->continuationAt(&joint) != nullptr ||
        end->direction.dotProduct(own.direction) <= 0.0 ||
        std::fabs(end->direction.crossProduct(own.direction)) >= kNearlyAlong) {
        return;
    }
    KalCompSolution* mitred = partner->getCompSolutionAt(end->isStart, bottom);
    KalCompSolution* square = partner->twin->getCompSolutionAt(end->isStart, bottom);
    if (mitred == nullptr || square == nullptr || !mitred->closingCorners.empty() || !square->closingCorners.empty()) {
        return;
    }
    const ZyGePoint2d mitre = partner->getPointAtSolution(*mitred, end->isStart);
    const ZyGePoint2d squareEnd = partner->twin->getPointAtSolution(*square, end->isStart);
    if (mitre.distanceTo(cut) > tolerance ||
        std::fabs((squareEnd - joint.location()).dotProduct(end->direction)) > tolerance ||
        (squareEnd - corner).dotProduct(intoClosed) >= -tolerance) {
        return;
    }
    mitred->closingCorners = {corner};
}

// Two walls ending in line at a joint where a third meets them, drawn so that their layers lie in reverse order
// across the line, end their layers on the side of the line away from the others square at the joint, as the two
// alone do. A face there that took a partner in another wall is cut beyond the joint on its own body, and the
// layer's closing from there to its other face's square end runs slantwise across the strip, leaving a wedge to
// neither of the two. Such a layer closes through the point of the joint's line on that face instead.
void closeLayersBeyondWallInLine(const KalWallJoint& joint, double bottom)
{
    if (joint.connectionCount() < 3) {
        return;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double parallel = ZyGeContext::gTol.equalVector();
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallConnection& connection = *joint.wallConnection(index);
        const KalWallSection* section = connection.section;
        const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(bottom) : nullptr;
        if (set == nullptr || section->continuationAt(&joint) != nullptr) {
            continue;
        }
        const KalWallConnection* inLine = nullptr;
        for (int other = 0; other < joint.connectionCount(); ++other) {
            const KalWallConnection& candidate = *joint.wallConnection(other);
            if (other != index && candidate.section != nullptr && !candidate.section->isSameWallAs(*section) &&
                candidate.section->continuationAt(&joint) == nullptr && candidate.isStart == connection.isStart &&
                connection.direction.dotProduct(candidate.direction) < 0.0 &&
                std::fabs(connection.direction.crossProduct(candidate.direction)) <= parallel) {
                inLine = &candidate;
            }
        }
        // Walls of the same layers, which drawn the other way round lie in reverse order across the line.
        const KalSectionCompSet* inLineSet = inLine != nullptr ? inLine->section->componentSetAt(bottom) : nullptr;
        bool sameLayers = inLineSet != nullptr && inLineSet->componentCount() == set->componentCount();
        for (int face = 0; sameLayers && face < set->componentCount(); ++face) {
            bool found = false;
            for (int other = 0; other < inLineSet->componentCount() && !found; ++other) {
                found = std::fabs(inLineSet->component(other)->crossOffset - set->component(face)->crossOffset) <=
                            tolerance &&
                        inLineSet->component(other)->priorityAt(inLine->isStart) ==
                            set->component(face)->priorityAt(connection.isStart);
            }
            sameLayers = found;
        }
        if (!sameLayers || sideOfLayers(*set) != 0.0) {
            continue;
        }
        // The side of the line that no other wall lies on, left positive; none where others lie on both.
        double away = 0.0;
        bool both = false;
        for (int other = 0; other < joint.connectionCount(); ++other) {
            const KalWallConnection& candidate = *joint.wallConnection(other);
            if (other == index || &candidate == inLine) {
                continue;
            }
            const double side = connection.direction.crossProduct(candidate.direction);
            if (std::fabs(side) <= parallel) {
                both = true;
                continue;
            }
            const double opposite = side > 0.0 ? -1.0 : 1.0;
            both = both || (away != 0.0 && away != opposite);
            away = opposite;
        }
        if (both || away == 0.0) {
            continue;
        }
        // Offsets are taken left of the wall's own way, which at its end runs into the joint.
        const double sense = connection.isStart ? 1.0 : -1.0;
        const ZyGeVector2d left = ZyGeVector2d(-connection.direction.y, connection.direction.x) * sense;
        for (int face = 0; face < set->componentCount(); ++face) {
            KalWallSectionComp& inner = *set->component(face);
            KalWallSectionComp* outer = inner.twin;
            if (outer == nullptr || inner.crossOffset * sense * away <= tolerance ||
                outer->crossOffset * sense * away <= tolerance ||
                std::fabs(inner.crossOffset) >= std::fabs(outer->crossOffset)) {
                continue;
            }
            KalCompSolution* innerSolution = inner.getCompSolutionAt(connection.isStart, bottom);
            KalCompSolution* outerSolution = outer->getCompSolutionAt(connection.isStart, bottom);
            if (innerSolution == nullptr || outerSolution == nullptr || !innerSolution->closingCorners.empty() ||
                !outerSolution->closingCorners.empty()) {
                continue;
            }
            const ZyGePoint2d innerCut = inner.getPointAtSolution(*innerSolution, connection.isStart);
            const ZyGePoint2d outerCut = outer->getPointAtSolution(*outerSolution, connection.isStart);
            const double innerAlong = (innerCut - joint.location()).dotProduct(connection.direction);
            const double outerAlong = (outerCut - joint.location()).dotProduct(connection.direction);
            if (std::fabs(outerAlong) > tolerance || innerAlong <= tolerance) {
                continue;
            }
            const ZyGePoint2d corner = joint.location() + left * inner.crossOffset;
            innerSolution->closingCorners = {corner};
            closePartnerAlongLayer(joint, connection, *innerSolution, innerCut, corner,
                                   left * (outer->crossOffset > inner.crossOffset ? 1.0 : -1.0), bottom);
        }
    }
}

// The end at the joint of the wall that the face belongs to; none where that wall meets the joint twice.
const KalWallConnection* endOf(const KalWallJoint& joint, const KalWallSectionComp& face)
{
    const KalWallConnection* end = nullptr;
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallConnection& candidate = *joint.wallConnection(index);
        if (candidate.section != nullptr && candidate.section == face.section()) {
            if (end != nullptr) {
                return nullptr;
            }
            end = &candidate;
        }
    }
    return end;
}

// Where the line through first along firstAlong crosses the line through second along secondAlong; none where
// they run parallel.
std::optional<ZyGePoint2d> crossingOfLines(const ZyGePoint2d& first, const ZyGeVector2d& firstAlong,
                                           const ZyGePoint2d& second, const ZyGeVector2d& secondAlong)
{
    const double turn = firstAlong.crossProduct(secondAlong);
    if (std::fabs(turn) <= ZyGeContext::gTol.equalVector()) {
        return std::nullopt;
    }
    return first + firstAlong * ((second - first).crossProduct(secondAlong) / turn);
}

// Three straight walls of centred layers ending at a joint, where two walls' layers of one priority meet across
// the open side of the joint with their outer faces mitred while their inner faces took partners in the third
// wall, which lies between them: the first wall's inner face was cut far along its own body against the third
// wall's layer, and the second's was cut against the same layer's other face, beyond the first wall's face, so
// that each of the two closed slantwise from there to the mitre and left the corner between their inner faces to
// nobody. The two layers meet there as at a corner of two walls alone: the first closes through the point where
// the two inner faces' lines cross, the second is cut back to it, and the third wall's layer, whose faces run on
// into the first's, is cut back to that layer's inner face, on which it ends.
// Three walls of layers on one side of their baselines meet so where the two edge walls' layers lie outside the
// fan and the third wall's layers run on into the first's from its baseline's side. There the third wall ends
// on the first's baseline, as at a corner of two such walls alone, where one runs round and the other ends on it: cut
// back only to the layer's inner face, its layer would stand across the first wall's weaker layers between, in pieces
// where a stronger one cuts through it.
void closeLayersMitredAcrossOpenSide(const KalWallJoint& joint, double bottom)
{
    constexpr int kThreeWalls = 3;
    if (joint.connectionCount() != kThreeWalls) {
        return;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    int centred = 0;
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallConnection& connection = *joint.wallConnection(index);
        const KalWallSection* section = connection.section;
        const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(bottom) : nullptr;
        if (set == nullptr || section->continuationAt(&joint) != nullptr || section->baseCurve() == nullptr ||
            !section->baseCurve()->isKindOf(ZyGe::kLineSeg2d)) {
            return;
        }
        centred += sideOfLayers(*set) == 0.0 ? 1 : 0;
    }
    // Walls of centred layers and walls of layers on one side each, not a mix of the two.
    if (centred != 0 && centred != kThreeWalls) {
        return;
    }
    const bool oneSided = centred == 0;
    const ZyGePoint2d location = joint.location();
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallConnection& own = *joint.wallConnection(index);
        const KalSectionCompSet& set = *own.section->componentSetAt(bottom);
        const double sense = own.isStart ? 1.0 : -1.0;
        const ZyGeVector2d left = ZyGeVector2d(-own.direction.y, own.direction.x) * sense;
        double innermost = std::numeric_limits<double>::max();
        for (int face = 0; face < set.componentCount(); ++face) {
            if (std::fabs(set.component(face)->crossOffset) < std::fabs(innermost)) {
                innermost = set.component(face)->crossOffset;
            }
        }
        for (int face = 0; face < set.componentCount(); ++face) {
            KalWallSectionComp& inner = *set.component(face);
            KalWallSectionComp* outer = inner.twin;
            if (outer == nullptr || inner.crossOffset * outer->crossOffset <= 0.0 ||
                std::fabs(inner.crossOffset) >= std::fabs(outer->crossOffset)) {
                continue;
            }
            KalCompSolution* innerSolution = inner.getCompSolutionAt(own.isStart, bottom);
            KalCompSolution* outerSolution = outer->getCompSolutionAt(own.isStart, bottom);
            if (innerSolution == nullptr || outerSolution == nullptr || innerSolution->partner == nullptr ||
                outerSolution->partner == nullptr || !innerSolution->closingCorners.empty() ||
                !outerSolution->closingCorners.empty()) {
                continue;
            }
            // The layer mitred with this one and its inner face; the third wall's faces that the two inner
            // faces took.
            KalWallSectionComp* mitred = outerSolution->partner;
            KalWallSectionComp* mitredInner = mitred->twin;
            KalWallSectionComp* between = innerSolution->partner;
            const KalWallConnection* other = endOf(joint, *mitred);
            const KalWallConnection* third = endOf(joint, *between);
            if (mitredInner == nullptr || other == nullptr || third == nullptr || other == &own || third == &own ||
                other == third || std::fabs(mitredInner->crossOffset) >= std::fabs(mitred->crossOffset)) {
                continue;
            }
            KalCompSolution* mitredSolution = mitred->getCompSolutionAt(other->isStart, bottom);
            KalCompSolution* otherInnerSolution = mitredInner->getCompSolutionAt(other->isStart, bottom);
            if (mitredSolution == nullptr || otherInnerSolution == nullptr || mitredSolution->partner != outer ||
                !mitredSolution->closingCorners.empty() || !otherInnerSolution->closingCorners.empty()) {
                continue;
            }
            KalWallSectionComp* runOn = otherInnerSolution->partner;
            KalCompSolution* runOnSolution =
                runOn != nullptr ? runOn->getCompSolutionAt(third->isStart, bottom) : nullptr;
            if (runOn == nullptr || runOn->twin != between || runOnSolution == nullptr ||
                !runOnSolution->closingCorners.empty()) {
                continue;
            }
            const ZyGePoint2d innerCut = inner.getPointAtSolution(*innerSolution, own.isStart);
            const ZyGePoint2d otherCut = mitredInner->getPointAtSolution(*otherInnerSolution, other->isStart);
            const ZyGePoint2d runOnCut = runOn->getPointAtSolution(*runOnSolution, third->isStart);
            const std::optional<ZyGePoint2d> corner =
                crossingOfLines(innerCut, own.direction, otherCut, other->direction);
            const std::optional<ZyGePoint2d> end = crossingOfLines(innerCut, own.direction, runOnCut, third->direction);
            if (!corner || !end) {
                continue;
            }
            // The layer lies on the side of its inner face away from the baseline.
            const ZyGeVector2d intoLayer = left * (outer->crossOffset > inner.crossOffset ? 1.0 : -1.0);
            const double cornerAlong = (*corner - location).dotProduct(own.direction);
            const double endAlong = (*end - location).dotProduct(own.direction);
            const double cutAlong = (innerCut - location).dotProduct(own.direction);
            // The corner lies short of the first inner cut and beyond the second behind the joint, the third
            // wall's layer ends between the corner and the first cut behind the joint, and its cut lies inside the
            // first layer: both faces cut back lose only what they ran on into the first layer.
            if (cornerAlong >= endAlong - tolerance || endAlong >= cutAlong - tolerance ||
                (*corner - location).dotProduct(other->direction) <=
                    (otherCut - location).dotProduct(other->direction) + tolerance ||
                (*corner - location).dotProduct(other->direction) > tolerance ||
                (*end - location).dotProduct(third->direction) > tolerance ||
                (runOnCut - innerCut).dotProduct(intoLayer) <= tolerance ||
                runOn->isCutOnBody(third->isStart, bottom) || mitredInner->isCutOnBody(other->isStart, bottom)) {
                continue;
            }
            // Where the first wall's innermost face runs on to a face of the third wall's layer of its own priority
            // beyond this layer of it, this layer stands over the first wall's layers between its baseline and this
            // layer, which end on that farther face: cut back to the baseline, it would leave their ground to nobody.
            if (oneSided) {
                const double reach = std::max(std::fabs(runOn->crossOffset), std::fabs(between->crossOffset));
                bool innermostRunsPast = false;
                for (int index = 0; index < set.componentCount(); ++index) {
                    const KalWallSectionComp& face = *set.component(index);
                    const KalCompSolution* solution = face.getCompSolutionAt(own.isStart, bottom);
                    innermostRunsPast = innermostRunsPast ||
                                        (face.crossOffset == innermost && solution != nullptr &&
                                         solution->partner != nullptr && endOf(joint, *solution->partner) == third &&
                                         std::fabs(solution->partner->crossOffset) > reach + tolerance &&
                                         solution->partner->priorityAt(third->isStart) == face.priorityAt(own.isStart));
                }
                if (innermostRunsPast) {
                    continue;
                }
            }
            // Each face cut back closes its layer straight to its twin's cut: closed through the joint's point,
            // the layer would reach back into the first one. Of walls of layers on one side, both faces of the
            // third wall's layer end on the first wall's innermost face, the baseline's side.
            const ZyGePoint2d endLine = oneSided ? location + left * innermost : innerCut;
            ZyGePoint2d point;
            if (oneSided && runOn->cutOnBodyToLine(third->isStart, bottom, endLine, own.direction, point)) {
                runOnSolution->closingCorners = {point};
                KalCompSolution* betweenSolution = between->getCompSolutionAt(third->isStart, bottom);
                if (betweenSolution != nullptr &&
                    between->cutOnBodyToLine(third->isStart, bottom, endLine, own.direction, point)) {
                    betweenSolution->closingCorners = {point};
                }
            } else if (runOn->cutBackToLine(third->isStart, bottom, innerCut, own.direction, point)) {
                runOnSolution->closingCorners = {point};
            }
            if (mitredInner->cutBackToLine(other->isStart, bottom, innerCut, own.direction, point)) {
                otherInnerSolution->closingCorners = {point};
            }
            innerSolution->closingCorners = {*corner};
        }
    }
}

// How far the widest layer of the set reaches from its baseline.
double widestLayerOf(const KalSectionCompSet& set)
{
    double widest = 0.0;
    for (int index = 0; index < set.componentCount(); ++index) {
        widest = std::max(widest, std::fabs(set.component(index)->crossOffset));
    }
    return widest;
}

// Whether every wall meeting the wall of `end` at its far end stands clear of the joint: a wall stands near it where
// its baseline passes the joint's point within the reach of its own widest layer and the joint's widest, or the
// baseline of another wall of the joint within the reach of its own widest layer and that wall's, as at the far end
// of a short wall.
bool farEndClearOfJoint(const KalWallJoint& joint, const KalWallConnection& end, double bottom)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    double jointWidest = 0.0;
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallSection* section = joint.wallConnection(index)->section;
        const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(bottom) : nullptr;
        jointWidest = std::max(jointWidest, set != nullptr ? widestLayerOf(*set) : 0.0);
    }
    const KalWallSection* own = end.section;
    const KalWallJoint* far = own->joint(!end.isStart);
    for (int index = 0; far != nullptr && index < far->connectionCount(); ++index) {
        const KalWallSection* section = far->wallConnection(index)->section;
        if (section == own) {
            continue;
        }
        if (section == nullptr || section->baseCurve() == nullptr) {
            return false;
        }
        const KalSectionCompSet* set = section->componentSetAt(bottom);
        const double farWidest = set != nullptr ? widestLayerOf(*set) : 0.0;
        if (section->baseCurve()->distanceTo(joint.location()) <= jointWidest + farWidest + tolerance) {
            return false;
        }
        for (int other = 0; other < joint.connectionCount(); ++other) {
            const KalWallConnection& connection = *joint.wallConnection(other);
            if (&connection == &end || connection.section == nullptr || connection.section->baseCurve() == nullptr) {
                continue;
            }
            const KalSectionCompSet* otherSet = connection.section->componentSetAt(bottom);
            if (section->baseCurve()->distanceTo(*connection.section->baseCurve()) <=
                (otherSet != nullptr ? widestLayerOf(*otherSet) : 0.0) + farWidest + tolerance) {
                return false;
            }
        }
    }
    return true;
}

// How far off in line two walls at a joint of three may lie and count as nearly in line; a third as near along a wall
// of a pair lies over that wall.
constexpr double kPairNearLine = std::numbers::pi / 12.0;

// How far off in line two walls at a joint of three may lie and still meet as one wall bent there, the third ending
// on them. Matched by priority, two walls bent by more than those nearly in line, but far short of a corner, run
// their faces on past the joint to mitres far out over each other's ground, or cut one's layers back along the
// other's face, and leave a wedge open between them beside the third.
constexpr double kPairBend = std::numbers::pi / 6.0;

// Three straight walls of layers on one side of their baselines, where the layers of two neighbouring walls lie
// towards each other, over one another, and the third wall's layers lie towards the baseline of one of the two,
// the wall between. Matched by priority and angle, the other wall's layers took the third's faces for some of
// their faces and the wall between's for the others, and the third's faces were cut against faces of the other
// wall that lie under the strip of the wall between, short of it, leaving the ground up to it to nobody. The two
// walls over one another meet as at a corner of the two alone, each face mitred with its like on the line halving
// the angle between them, and the third ends on the baseline's side of the wall between, as a wall ending on a
// bar. Only two walls of one layout are so mitred, and only where every new cut lies on a straight face's body or
// on its extension straight on along it. Returns the faces so cut, none where the rule does not hold.
std::vector<const KalWallSectionComp*> endOnWallBetweenWallsOverOneAnother(const KalWallJoint& joint, double bottom)
{
    constexpr int kThreeWalls = 3;
    if (joint.connectionCount() != kThreeWalls) {
        return {};
    }
    struct End {
        const KalWallConnection* connection = nullptr;
        const KalSectionCompSet* set = nullptr;
        ZyGeVector2d left;
        // +1 where the layers lie anticlockwise of the wall's way out of the joint, -1 where clockwise.
        double towards = 0.0;
        double angle = 0.0;
    };
    std::array<End, kThreeWalls> ends;
    const ZyGeVector2d east(1.0, 0.0);
    for (int index = 0; index < kThreeWalls; ++index) {
        const KalWallConnection& connection = *joint.wallConnection(index);
        const KalWallSection* section = connection.section;
        const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(bottom) : nullptr;
        if (set == nullptr || set->componentCount() == 0 || section->continuationAt(&joint) != nullptr ||
            section->baseCurve() == nullptr || !section->baseCurve()->isKindOf(ZyGe::kLineSeg2d)) {
            return {};
        }
        const double side = sideOfLayers(*set);
        if (side == 0.0) {
            return {};
        }
        End& end = ends[static_cast<std::size_t>(index)];
        end.connection = &connection;
        end.set = set;
        end.left = ZyGeVector2d(-connection.direction.y, connection.direction.x) * (connection.isStart ? 1.0 : -1.0);
        const ZyGeVector2d anticlockwise(-connection.direction.y, connection.direction.x);
        end.towards = end.left.dotProduct(anticlockwise) * side > 0.0 ? 1.0 : -1.0;
        end.angle = KalWallAngles::anticlockwise(east, connection.direction);
    }
    std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.angle < b.angle; });
    const auto gap = [&](std::size_t from) {
        return KalWallAngles::anticlockwise(ends[from].connection->direction,
                                            ends[(from + 1) % kThreeWalls].connection->direction);
    };
    // The pair lying over one another: the first's layers lie anticlockwise, towards the next, and the next's
    // clockwise, towards the first.
    std::size_t first = kThreeWalls;
    for (std::size_t index = 0; index < kThreeWalls; ++index) {
        const std::size_t next = (index + 1) % kThreeWalls;
        if (ends[index].towards > 0.0 && ends[next].towards < 0.0 && gap(index) > 0.0 &&
            gap(index) < std::numbers::pi) {
            first = index;
        }
    }
    if (first == kThreeWalls) {
        return {};
    }
    const std::size_t second = (first + 1) % kThreeWalls;
    const End& third = ends[(first + 2) % kThreeWalls];
    // The third wall's layers lie towards the wall next to it on that side.
    const End& between = third.towards < 0.0 ? ends[second] : ends[first];
    const End& over = third.towards < 0.0 ? ends[first] : ends[second];
    // The third wall's layers face the baseline of the wall between across the sector between the two, which may
    // be wider than half a turn, as where the wall between is an edge wall of a fan and the third the other, or
    // half a turn, where the third lies in line with the wall between, its layers on the other side of the line
    // from that baseline, which they never meet: there the third meets the two at the joint's point alone, the
    // line of that baseline running on beyond the joint where no wall stands or along the third wall's own, and
    // it ends square at the joint. No two of the walls lie along one another.
    const double toBetween = third.towards < 0.0 ? gap((first + 1) % kThreeWalls) : gap((first + 2) % kThreeWalls);
    if (gap(0) <= 0.0 || gap(1) <= 0.0 || gap(2) <= 0.0 ||
        over.set->componentCount() != between.set->componentCount()) {
        return {};
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // A face's like in another wall: the same distance from the baseline, of the layer as far from it on its other
    // face, of one priority.
    const auto likeIn = [&](const End& end, const KalWallSectionComp& face, bool faceStart) -> KalWallSectionComp* {
        for (int index = 0; index < end.set->componentCount(); ++index) {
            KalWallSectionComp* candidate = end.set->component(index);
            if (face.twin != nullptr && candidate->twin != nullptr &&
                std::fabs(std::fabs(candidate->crossOffset) - std::fabs(face.crossOffset)) <= tolerance &&
                std::fabs(std::fabs(candidate->twin->crossOffset) - std::fabs(face.twin->crossOffset)) <= tolerance &&
                candidate->priorityAt(end.connection->isStart) == face.priorityAt(faceStart)) {
                return candidate;
            }
        }
        return nullptr;
    };
    // A third nearly or exactly in line with the wall over the other meets it as one wall bent at the joint, or
    // straight through it: both lie towards the wall between, so that their layers lie on one side of the run, which
    // the wall between lies over. Where the two are of one layout, the rule for walls nearly in line mitres them on
    // the line halving the bend, each face on its like, and ends the wall between square; mitred with the wall
    // between as at a corner, the wall over it would part the run in two and leave the wall between's ground beside
    // it to nobody. For a third of another layout that rule finds no likes and leaves the run to the matching, which
    // parts it round a hole: the joint stays with this rule.
    const double rounding = ZyGeContext::gTol.equalVector();
    const double thirdOffOver =
        std::numbers::pi -
        std::acos(std::clamp(third.connection->direction.dotProduct(over.connection->direction), -1.0, 1.0));
    bool runOfOneLayout = third.set->componentCount() == over.set->componentCount();
    for (int index = 0; runOfOneLayout && index < over.set->componentCount(); ++index) {
        runOfOneLayout = likeIn(third, *over.set->component(index), over.connection->isStart) != nullptr;
    }
    if (runOfOneLayout && thirdOffOver <= kPairNearLine - rounding && gap(first) <= kPairNearLine + rounding) {
        return {};
    }
    bool squareAtJoint = !KalWallAngles::isSmaller(toBetween, std::numbers::pi);
    const bool overStart = over.connection->isStart;
    const bool betweenStart = between.connection->isStart;
    const bool thirdStart = third.connection->isStart;
    const KalWallSection* overSection = over.connection->section;
    // Only where the third wall's faces took partners in the wall over the one between.
    bool acrossBetween = false;
    for (int face = 0; face < third.set->componentCount(); ++face) {
        const KalCompSolution* solution = third.set->component(face)->getCompSolutionAt(thirdStart, bottom);
        if (solution == nullptr || !solution->closingCorners.empty()) {
            return {};
        }
        acrossBetween = acrossBetween || (solution->partner != nullptr && solution->partner->section() == overSection);
    }
    if (!acrossBetween) {
        return {};
    }
    const ZyGePoint2d location = joint.location();
    const auto lineOf = [&](const End& end, const KalWallSectionComp& face) {
        return location + end.left * face.crossOffset;
    };
    // Each face of the wall over the other with its like in the wall between. A face already mitred with its like
    // beyond the far ends, its layer keeping the tip past the mitre line, keeps that cut: the two faces meet only
    // there.
    std::vector<std::pair<KalWallSectionComp*, KalWallSectionComp*>> likes;
    for (int index = 0; index < over.set->componentCount(); ++index) {
        KalWallSectionComp* face = over.set->component(index);
        KalWallSectionComp* like = likeIn(between, *face, overStart);
        const KalCompSolution* faceSolution = face->getCompSolutionAt(overStart, bottom);
        const KalCompSolution* likeSolution = like != nullptr ? like->getCompSolutionAt(betweenStart, bottom) : nullptr;
        if (faceSolution == nullptr || likeSolution == nullptr || !faceSolution->closingCorners.empty() ||
            !likeSolution->closingCorners.empty()) {
            return {};
        }
        const bool mitredToTip = faceSolution->partner == like && likeSolution->partner == face &&
                                 faceSolution->beyondFarFace.has_value() && likeSolution->beyondFarFace.has_value();
        if (!mitredToTip) {
            likes.emplace_back(face, like);
        }
    }
    KalWallSectionComp* baseline = nullptr;
    for (int index = 0; index < between.set->componentCount(); ++index) {
        KalWallSectionComp* face = between.set->component(index);
        if (baseline == nullptr || std::fabs(face->crossOffset) < std::fabs(baseline->crossOffset)) {
            baseline = face;
        }
    }
    const ZyGeVector2d& overAlong = over.connection->direction;
    const ZyGeVector2d& betweenAlong = between.connection->direction;
    const ZyGePoint2d baselineLine = lineOf(between, *baseline);
    const KalWallSection* betweenSection = between.connection->section;
    const double betweenLength = (betweenSection->pointAt(!betweenStart) - location).dotProduct(betweenAlong);
    const ZyGeVector2d& thirdAlong = third.connection->direction;
    const auto farEndFree = [&](const End& end) {
        const KalWallJoint* far = end.connection->section->joint(!end.connection->isStart);
        return far == nullptr || far->connectionCount() <= 1;
    };
    const bool betweenEndFree = farEndFree(between);
    // Within 15 degrees of in line with the wall between, the third wall's faces meet the baseline's line
    // only behind the joint, and farther out the nearer the two are to a line: where some face would meet it past
    // the wall between's end as well, its layer would run back beyond the joint and past that whole wall, where
    // no wall stands, and the third ends square at the joint, as exactly in line. Where another wall meets the
    // wall between at its far end, that wall may take the ground beyond it, and where one stands near the joint at
    // the far end of either of the others, it may stand there: the faces are then left as they lie.
    constexpr double kNearLine = std::numbers::pi / 12.0;
    const bool nearlyInLine = toBetween > std::numbers::pi - kNearLine && betweenEndFree &&
                              farEndClearOfJoint(joint, *third.connection, bottom) &&
                              farEndClearOfJoint(joint, *over.connection, bottom);
    for (int index = 0; index < third.set->componentCount() && nearlyInLine && !squareAtJoint; ++index) {
        const std::optional<ZyGePoint2d> meets =
            crossingOfLines(lineOf(third, *third.set->component(index)), thirdAlong, baselineLine, betweenAlong);
        squareAtJoint = !meets || ((*meets - location).dotProduct(thirdAlong) < -tolerance &&
                                   (*meets - location).dotProduct(betweenAlong) > betweenLength + tolerance);
    }
    const ZyGePoint2d endOrigin = squareAtJoint ? location : baselineLine;
    const ZyGeVector2d endAlong = squareAtJoint ? third.left : betweenAlong;
    // Every cut is found before any is moved, so that the rule changes all of them or none. A face and its like must
    // cross where each lies: the face's crossing with its like's line is its like's crossing with the face's line.
    // Faces nearly in line cross at a flat angle, where the rounding of either face's place across it moves the
    // crossing along them by that over the sine of the angle: the two crossings may lie that much apart, or a run a
    // hair off straight would meet so or not by where the plan lies.
    const double crossingSine = std::max(std::fabs(overAlong.crossProduct(betweenAlong)), rounding);
    const double crossingTolerance = tolerance / std::min(crossingSine, 1.0);
    ZyGePoint2d point;
    for (const auto& [face, like] : likes) {
        ZyGePoint2d other;
        if (!face->crossingOnBody(overStart, bottom, lineOf(between, *like), betweenAlong, point) ||
            !like->crossingOnBody(betweenStart, bottom, lineOf(over, *face), overAlong, other) ||
            point.distanceTo(other) > crossingTolerance) {
            return {};
        }
    }
    // The wall between ends square where its baseline does; its layers lie on one side of the baseline, as wide
    // as its farthest face. A face of the third wall that meets the baseline past that end leaves the third
    // wall's ground beyond the end, which the wall between does not cover, to nobody, where the third wall's
    // ground from its own end up to the line across the wall between's end lies within the wall between's strip:
    // such a face ends on that line, and its layer's closing edge turns round the baseline's end. Where another
    // wall meets the wall between at its far end, which may take that ground, or where some face past the end
    // meets that line elsewhere, every face stays on the baseline.
    const ZyGePoint2d baselineEnd = baselineLine + betweenAlong * betweenLength;
    const ZyGeVector2d intoBetween = between.left * sideOfLayers(*between.set);
    double betweenWidth = 0.0;
    for (int index = 0; index < between.set->componentCount(); ++index) {
        betweenWidth = std::max(
            betweenWidth, (lineOf(between, *between.set->component(index)) - baselineLine).dotProduct(intoBetween));
    }
    const auto withinBetween = [&](const ZyGePoint2d& at) {
        const double along = (at - location).dotProduct(betweenAlong);
        const double across = (at - baselineLine).dotProduct(intoBetween);
        return along >= -tolerance && along <= betweenLength + tolerance && across >= -tolerance &&
               across <= betweenWidth + tolerance;
    };
    bool endOnEndLine = betweenEndFree;
    std::vector<bool> pastEnd(static_cast<std::size_t>(third.set->componentCount()), false);
    for (int index = 0; index < third.set->componentCount(); ++index) {
        const KalWallSectionComp& face = *third.set->component(index);
        if (!face.crossingOnBody(thirdStart, bottom, endOrigin, endAlong, point)) {
            return {};
        }
        if (squareAtJoint || (point - location).dotProduct(betweenAlong) <= betweenLength + tolerance) {
            continue;
        }
        pastEnd[static_cast<std::size_t>(index)] = true;
        endOnEndLine = endOnEndLine && face.crossingOnBody(thirdStart, bottom, baselineEnd, intoBetween, point) &&
                       (point - location).dotProduct(thirdAlong) >= -tolerance && withinBetween(point) &&
                       withinBetween(lineOf(third, face));
    }
    if (!endOnEndLine) {
        std::fill(pastEnd.begin(), pastEnd.end(), false);
    }
    std::vector<const KalWallSectionComp*> ended;
    // The like ends straight across from the face's end: found each on its own, two faces nearly in line would end
    // as far apart along them as the check above allows, and their layers' closing edges with them.
    for (const auto& [face, like] : likes) {
        static_cast<void>(face->cutOnBodyAtLine(overStart, bottom, lineOf(between, *like), betweenAlong, point));
        static_cast<void>(like->cutOnBodyAtLine(betweenStart, bottom, point, between.left, point));
        face->setCompSolutionPartner(overStart, bottom, like);
        like->setCompSolutionPartner(betweenStart, bottom, face);
        ended.insert(ended.end(), {face, like});
    }
    for (int index = 0; index < third.set->componentCount(); ++index) {
        KalWallSectionComp* face = third.set->component(index);
        if (pastEnd[static_cast<std::size_t>(index)]) {
            static_cast<void>(face->cutOnBodyAtLine(thirdStart, bottom, baselineEnd, intoBetween, point));
        } else {
            static_cast<void>(face->cutOnBodyAtLine(thirdStart, bottom, endOrigin, endAlong, point));
        }
        // Square at the joint, the third's end is an edge of the walls' outline, drawn as at a free end; closed
        // against the baseline it never reaches, it would be drawn as no edge and leave the wall open there.
        face->setCompSolutionPartner(thirdStart, bottom, squareAtJoint ? nullptr : baseline);
        if (squareAtJoint) {
            face->getCompSolutionAt(thirdStart, bottom)->setEndcapRequired(true);
        }
        ended.push_back(face);
    }
    // A layer with one face cut on the end's line and the other on the baseline short of its end closes round
    // the baseline's end.
    for (int index = 0; index < third.set->componentCount(); ++index) {
        KalWallSectionComp* face = third.set->component(index);
        for (int other = 0; other < third.set->componentCount(); ++other) {
            const KalWallSectionComp* twin = third.set->component(other);
            if (!pastEnd[static_cast<std::size_t>(index)] || pastEnd[static_cast<std::size_t>(other)] ||
                face->twin != twin) {
                continue;
            }
            const KalCompSolution* twinSolution = twin->getCompSolutionAt(thirdStart, bottom);
            if (!twin->getPointAtSolution(*twinSolution, thirdStart).isEqualTo(baselineEnd)) {
                face->getCompSolutionAt(thirdStart, bottom)->closingCorners = {baselineEnd};
            }
        }
    }
    return ended;
}

// While it lives, keeps straight the ends of faces whose extensions the matching turned, for a rule that looks for
// each cut straight on along its face's body, where a turned extension may miss it by the turn alone; unless the rule
// holds, it turns them again.
class StraightenedExtensions {
public:
    explicit StraightenedExtensions(double elevation) : m_elevation(elevation) {}
    ~StraightenedExtensions()
    {
        for (KalCompSolution* solution : m_solutions) {
            solution->setRotatedExtendor(!m_ruleHolds);
        }
    }
    StraightenedExtensions(const StraightenedExtensions&) = delete;
    StraightenedExtensions& operator=(const StraightenedExtensions&) = delete;

    void straighten(const KalWallSectionComp* face, bool atStart)
    {
        KalCompSolution* solution = face != nullptr ? face->getCompSolutionAt(atStart, m_elevation) : nullptr;
        if (solution != nullptr && solution->rotatedExtendor()) {
            solution->setRotatedExtendor(false);
            m_solutions.push_back(solution);
        }
    }
    // The rule holds: the ends stay straight.
    void keep() { m_ruleHolds = true; }

private:
    double m_elevation;
    std::vector<KalCompSolution*> m_solutions;
    bool m_ruleHolds = false;
};

// One end of a wall at a joint of three: its connection, its layers where they are cut and the way to its left.
struct NearlyInLineEnd {
    const KalWallConnection* connection = nullptr;
    const KalSectionCompSet* set = nullptr;
    ZyGeVector2d left;
};

// How far two ends at a joint lie off in line: 0 for walls leaving the joint opposite ways.
double offLineOf(const NearlyInLineEnd& one, const NearlyInLineEnd& two)
{
    return std::numbers::pi -
           std::acos(std::clamp(one.connection->direction.dotProduct(two.connection->direction), -1.0, 1.0));
}

// How far a face lies anticlockwise of its wall's way out of the joint: its offset from the baseline, the sign flipped
// for a wall whose end at the joint is its last.
double anticlockwiseOf(const NearlyInLineEnd& end, const KalWallSectionComp& face)
{
    return end.connection->isStart ? face.crossOffset : -face.crossOffset;
}

// Whether each face of one end has a like in the other that `placed` accepts beside it, bounding a layer as deep (its
// twin as far from the baseline) and of the same priority; ends of unlike face counts have none.
template <typename Placed>
bool everyFaceHasALike(const NearlyInLineEnd& one, const NearlyInLineEnd& two, const Placed& placed)
{
    if (one.set->componentCount() != two.set->componentCount()) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (int index = 0; index < one.set->componentCount(); ++index) {
        const KalWallSectionComp& face = *one.set->component(index);
        bool found = false;
        for (int other = 0; !found && other < two.set->componentCount(); ++other) {
            const KalWallSectionComp& candidate = *two.set->component(other);
            found =
                face.twin != nullptr && candidate.twin != nullptr && placed(face, candidate) &&
                std::fabs(std::fabs(candidate.twin->crossOffset) - std::fabs(face.twin->crossOffset)) <= tolerance &&
                candidate.priorityAt(two.connection->isStart) == face.priorityAt(one.connection->isStart);
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

// Whether two ends at a joint are of one layout laid as mirror images across the line halving the angle between them,
// as at a plain corner of the two alone, so that the matching mitres every face with its like there: each face of the
// one has a like in the other as far from the baseline on the other hand of its way out of the joint, bounding a
// layer as deep (its twin as far from the baseline) and of the same priority.
bool mirroredAtCorner(const NearlyInLineEnd& one, const NearlyInLineEnd& two)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    return everyFaceHasALike(one, two, [&](const KalWallSectionComp& face, const KalWallSectionComp& candidate) {
        return std::fabs(anticlockwiseOf(one, face) + anticlockwiseOf(two, candidate)) <= tolerance;
    });
}

// Whether two ends at a joint are of one layout: each face has one in the other wall as far from the baseline, of the
// layer as far from it on its other face and of one priority, whichever way each wall was drawn.
bool ofOneLayout(const NearlyInLineEnd& one, const NearlyInLineEnd& two)
{
    if (one.set == nullptr || two.set == nullptr ||
        (sideOfLayers(*one.set) == 0.0) != (sideOfLayers(*two.set) == 0.0)) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    return everyFaceHasALike(one, two, [&](const KalWallSectionComp& face, const KalWallSectionComp& candidate) {
        return std::fabs(std::fabs(candidate.crossOffset) - std::fabs(face.crossOffset)) <= tolerance;
    });
}

// Walls of layers on one side drawn in one order, each face beside its like, meet as one wall bent at the joint, or as
// one straight wall where they lie exactly in line. A third lying over one of them along its length takes partners by
// priority among both walls' faces, far along the one it lies over, and leaves the mitre between the two open, which no
// cut at the joint mends: the pair's faces meet their likes on the line halving the bend, square across a straight
// run, as one wall's do, and the third ends square at the joint, each layer capped there, the plan of the wall it lies
// over sharing the ground with it. Returns the faces so cut, none where a cut misses a face.
std::vector<const KalWallSectionComp*>
mitreBesideThirdLyingOver(const KalWallJoint& joint, const NearlyInLineEnd& one, const NearlyInLineEnd& two,
                          const NearlyInLineEnd& third,
                          const std::vector<std::pair<KalWallSectionComp*, KalWallSectionComp*>>& likes, double bottom)
{
    const ZyGePoint2d location = joint.location();
    const ZyGeVector2d apartAlong = one.connection->direction - two.connection->direction;
    const ZyGeVector2d halving = ZyGeVector2d(-apartAlong.y, apartAlong.x) / apartAlong.length();
    const ZyGeVector2d& thirdAlong = third.connection->direction;
    const ZyGeVector2d acrossThird(-thirdAlong.y, thirdAlong.x);
    const bool oneStart = one.connection->isStart;
    const bool twoStart = two.connection->isStart;
    const bool thirdStart = third.connection->isStart;
    StraightenedExtensions straightened(bottom);
    for (const auto& [face, like] : likes) {
        straightened.straighten(face, oneStart);
        straightened.straighten(like, twoStart);
    }
    for (int index = 0; index < third.set->componentCount(); ++index) {
        straightened.straighten(third.set->component(index), thirdStart);
    }
    // Every cut is found before any is moved, so that the rule changes all of them or none.
    ZyGePoint2d point;
    for (const auto& [face, like] : likes) {
        if (!face->crossingOnBody(oneStart, bottom, location, halving, point) ||
            !like->crossingOnBody(twoStart, bottom, location, halving, point)) {
            return {};
        }
    }
    for (int index = 0; index < third.set->componentCount(); ++index) {
        if (!third.set->component(index)->crossingOnBody(thirdStart, bottom, location, acrossThird, point)) {
            return {};
        }
    }
    straightened.keep();
    std::vector<const KalWallSectionComp*> ended;
    for (const auto& [face, like] : likes) {
        static_cast<void>(face->cutOnBodyAtLine(oneStart, bottom, location, halving, point));
        static_cast<void>(like->cutOnBodyAtLine(twoStart, bottom, location, halving, point));
        face->getCompSolutionAt(oneStart, bottom)->closingCorners.clear();
        like->getCompSolutionAt(twoStart, bottom)->closingCorners.clear();
        face->setCompSolutionPartner(oneStart, bottom, like);
        like->setCompSolutionPartner(twoStart, bottom, face);
        ended.insert(ended.end(), {face, like});
    }
    for (int index = 0; index < third.set->componentCount(); ++index) {
        KalWallSectionComp* face = third.set->component(index);
        static_cast<void>(face->cutOnBodyAtLine(thirdStart, bottom, location, acrossThird, point));
        face->getCompSolutionAt(thirdStart, bottom)->closingCorners.clear();
        face->setCompSolutionPartner(thirdStart, bottom, nullptr);
        face->getCompSolutionAt(thirdStart, bottom)->setEndcapRequired(true);
        ended.push_back(face);
    }
    return ended;
}

// How far off in line two walls of layers on one side drawn in reverse order may lie and still meet at the joint's
// point alone, each ending square there: bent by less than a right angle, the two square ends leave the joint on
// either side of each other, the two strips touching at the joint's point alone, and the step between the square
// ends' corners on the third's side parts the one wall's ground from the other's. At a right angle that step runs
// along one wall's baseline and parts nothing, and bent farther the strips would overlap beside the joint.
constexpr double kPointAloneBend = std::numbers::pi / 2.0;

// Which pairs the rule below takes: any it holds for within kPairBend, only a pair meeting as one wall bent at the
// joint beside a third lying over one of them, or only walls of layers on one side in reverse order bent by more than
// kPairBend and up to kPointAloneBend, meeting at the joint's point alone beside a third nearly in line with one.
enum class PairTaken { any, onlyBent, onlyPointAloneBeyondBend };

// The rule below for the pair of ends at pairFirst and the one after it, the third being the end after them, for the
// pairs `taken` names.
std::vector<const KalWallSectionComp*> buttPairNearlyInLine(const KalWallJoint& joint,
                                                            const std::array<NearlyInLineEnd, 3>& ends,
                                                            std::size_t pairFirst, double bottom, PairTaken taken)
{
    const bool onlyBent = taken == PairTaken::onlyBent;
    const bool beyondBend = taken == PairTaken::onlyPointAloneBeyondBend;
    constexpr std::size_t kThreeWalls = 3;
    using End = NearlyInLineEnd;
    const auto offLine = [&](std::size_t one, std::size_t two) { return offLineOf(ends[one], ends[two]); };
    // The pair less than 30 degrees off in line, beyond the rounding of the walls' directions, so that where the plan
    // lies does not decide, or where `taken` asks for a pair beyond that, from 30 degrees to short of a right angle,
    // and the third along neither. A third that lies near along one of the pair ends on the pair's face all the same,
    // its faces reaching that face far out along the wall, where the checks below find them within it.
    const End& one = ends[pairFirst];
    const End& two = ends[(pairFirst + 1) % kThreeWalls];
    const End& third = ends[(pairFirst + 2) % kThreeWalls];
    const ZyGeVector2d& oneAlong = one.connection->direction;
    const ZyGeVector2d& twoAlong = two.connection->direction;
    const ZyGeVector2d& thirdAlong = third.connection->direction;
    const double apart = offLine(pairFirst, (pairFirst + 1) % kThreeWalls);
    const double rounding = ZyGeContext::gTol.equalVector();
    const double clearOfPair = std::numbers::pi - rounding;
    const bool bentAsTaken =
        beyondBend ? apart > kPairBend - rounding && apart < kPointAloneBend - rounding : apart <= kPairBend - rounding;
    if (!bentAsTaken || offLine(pairFirst, (pairFirst + 2) % kThreeWalls) > clearOfPair ||
        offLine((pairFirst + 1) % kThreeWalls, (pairFirst + 2) % kThreeWalls) > clearOfPair) {
        return {};
    }
    // Walls of layers on one side, their layers reversed, lie on either side of the line and meet at the joint's
    // point alone: each ends square there, as two such walls in line do, where centred walls overlap there and meet
    // on the halving line. Beside one-sided walls, a wall at the far end of any of the three that stands near the
    // joint may take the ground there, and the faces are then left as they lie.
    const bool bothOneSided = sideOfLayers(*one.set) != 0.0 && sideOfLayers(*two.set) != 0.0;
    const bool mixed = (sideOfLayers(*one.set) == 0.0) != (sideOfLayers(*two.set) == 0.0);
    if (bothOneSided &&
        (!farEndClearOfJoint(joint, *one.connection, bottom) || !farEndClearOfJoint(joint, *two.connection, bottom) ||
         !farEndClearOfJoint(joint, *third.connection, bottom))) {
        return {};
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGePoint2d location = joint.location();
    const ZyGeVector2d across(-oneAlong.y, oneAlong.x);
    // How far from the baseline a face lies, as each wall measures it, positive on the left of the bent wall walked in
    // along the second wall and out along the first: the first wall's left, and the right of the second's way out of
    // the joint. Measured against the first wall's left alone, a face of a second wall at a right angle to the first
    // would lie on the one side or the other by rounding alone.
    const ZyGeVector2d twoRight(twoAlong.y, -twoAlong.x);
    const auto sideOf = [&](const End& end, const KalWallSectionComp& face) {
        return end.left.dotProduct(&end == &one ? across : twoRight) > 0.0 ? face.crossOffset : -face.crossOffset;
    };
    const auto lineOf = [&](const End& end, const KalWallSectionComp& face) {
        return location + end.left * face.crossOffset;
    };
    // Each face of the first wall with its like in the second: as far from the baseline, of the layer as far
    // from it on its other face, of one priority, on the other side of the line where the layers lie in reverse
    // order, on the same side where they lie in one order. A layout with likes on both sides is alike on both
    // sides, and left to the matching by priority; so are walls of layers on one side drawn in one order, which
    // mitre as one wall bent at the joint.
    std::vector<std::pair<KalWallSectionComp*, KalWallSectionComp*>> reversedLikes;
    std::vector<std::pair<KalWallSectionComp*, KalWallSectionComp*>> sameSideLikes;
    bool offBaseline = false;
    bool bothSides = false;
    for (int index = 0; index < one.set->componentCount(); ++index) {
        KalWallSectionComp* face = one.set->component(index);
        const double faceSide = sideOf(one, *face);
        KalWallSectionComp* reversedLike = nullptr;
        KalWallSectionComp* sameSideLike = nullptr;
        for (int other = 0; other < two.set->componentCount(); ++other) {
            KalWallSectionComp* candidate = two.set->component(other);
            if (std::fabs(std::fabs(candidate->crossOffset) - std::fabs(face->crossOffset)) > tolerance ||
                std::fabs(std::fabs(candidate->twin->crossOffset) - std::fabs(face->twin->crossOffset)) > tolerance ||
                candidate->priorityAt(two.connection->isStart) != face->priorityAt(one.connection->isStart)) {
                continue;
            }
            const double likeSide = sideOf(two, *candidate);
            if (std::fabs(faceSide + likeSide) <= tolerance && reversedLike == nullptr) {
                reversedLike = candidate;
            }
            if (std::fabs(faceSide - likeSide) <= tolerance && sameSideLike == nullptr) {
                sameSideLike = candidate;
            }
        }
        offBaseline = offBaseline || std::fabs(faceSide) > tolerance;
        bothSides =
            bothSides || (std::fabs(faceSide) > tolerance && reversedLike != nullptr && sameSideLike != nullptr);
        reversedLikes.emplace_back(face, reversedLike);
        sameSideLikes.emplace_back(face, sameSideLike);
    }
    const auto allFound = [](const std::vector<std::pair<KalWallSectionComp*, KalWallSectionComp*>>& found) {
        return std::all_of(found.begin(), found.end(), [](const auto& pair) { return pair.second != nullptr; });
    };
    const auto noneFound = [](const std::vector<std::pair<KalWallSectionComp*, KalWallSectionComp*>>& found) {
        return std::all_of(found.begin(), found.end(), [](const auto& pair) { return pair.second == nullptr; });
    };
    // Whether the third leaves the joint along either wall of the pair, no more than 15 degrees off its way out, so
    // that the two lie over one another along the shorter's length, their faces meeting only far beyond it. A third
    // 15 degrees off is taken beyond the rounding of the walls' directions, so that where the plan lies does not
    // decide.
    const double overReach = std::cos(kPairNearLine + rounding);
    const bool lyingOver = thirdAlong.dotProduct(oneAlong) > overReach || thirdAlong.dotProduct(twoAlong) > overReach;
    // Centred walls of layouts with no face alike butt on the halving line, each layer capped there; so does a wall
    // of layers on one side beside a centred one, where no face is alike.
    const bool unlike = !bothOneSided && noneFound(reversedLikes) && noneFound(sameSideLikes);
    // Walls of layers on one side of two layouts in line, their layers on either side of the line, end square at the
    // joint too, as two such walls of one layout do, each face taken alone whatever faces the two have alike: the
    // matching would run faces on past the joint over the other wall's ground or leave the third's layers short of
    // the pair. So too a few degrees off in line, where the matching fares no better, round holes or over the walls'
    // ground; a pair drawn at that bound is within it however the plan is turned. Beside a third lying over one of
    // them, which may be the stronger and would be cut along its face, they stay to the matching.
    const auto layersSide = [&](const End& end) {
        return end.left.dotProduct(across) > 0.0 ? sideOfLayers(*end.set) : -sideOfLayers(*end.set);
    };
    const bool eitherSide =
        apart <= KalWallAngles::kAsInLine + rounding && bothOneSided && layersSide(one) * layersSide(two) < 0.0;
    const bool twoLayouts =
        eitherSide && (!allFound(reversedLikes) || one.set->componentCount() != two.set->componentCount());
    if (twoLayouts && lyingOver) {
        return {};
    }
    const bool eachAlone = unlike || twoLayouts;
    if (!offBaseline || bothSides || (mixed && !unlike) ||
        (!eachAlone && one.set->componentCount() != two.set->componentCount())) {
        return {};
    }
    // A pair bent beyond those nearly in line, beside a third of one layout with one wall of the pair, laid with it
    // as at a plain corner of the two alone, its layers inside the corner and the other wall of the pair across that
    // wall's line from the third: the matching mitres the corner, face on its like, and the other wall ends square
    // on the corner's outer faces, which run through the joint's point. Butted on the halving line, the wall the
    // third mitres with would be cut across that corner, its layers run on past the third's outer face.
    const auto cornerWith = [&](const End& end, const End& rest) {
        const ZyGeVector2d& along = end.connection->direction;
        const double restSide = along.crossProduct(rest.connection->direction);
        const double thirdHand = along.crossProduct(thirdAlong);
        if (restSide * thirdHand >= 0.0 || !mirroredAtCorner(end, third)) {
            return false;
        }
        for (int index = 0; index < end.set->componentCount(); ++index) {
            const KalWallSectionComp& face = *end.set->component(index);
            if (anticlockwiseOf(end, face) * thirdHand < -tolerance) {
                return false;
            }
            // The other wall's layers may take partners by priority in the corner's outer layer alone, on the
            // baseline; one of a deeper layer's priority would run on to a mitre with it far out past the joint.
            if (std::fabs(face.crossOffset) <= tolerance || std::fabs(face.twin->crossOffset) <= tolerance) {
                continue;
            }
            for (int other = 0; other < rest.set->componentCount(); ++other) {
                if (rest.set->component(other)->priorityAt(rest.connection->isStart) ==
                    face.priorityAt(end.connection->isStart)) {
                    return false;
                }
            }
        }
        return true;
    };
    if (unlike && apart > kPairNearLine - rounding && (cornerWith(one, two) || cornerWith(two, one))) {
        return {};
    }
    const bool inOneOrder = !unlike && !eitherSide && !allFound(reversedLikes);
    // A pair bent by more than those nearly in line meets as one wall only beside a third standing well clear of both
    // walls, 60 degrees or more off each, where the third ends on the bent wall as on a bar. A third nearer along one
    // of them, making an acute corner with it, is left to the matching. But walls of layers on one side drawn in
    // reverse order end square at the joint, meeting at its point alone, and a third on the baseline side of the wall
    // it lies nearer, away from that wall's layers, ends on that baseline as on a bar wherever it lies on that side,
    // in an acute corner with that wall inside the bend too, where the matching would run the other wall's layers on
    // along the nearer wall's ground and leave the nearer wall's layers undrawn. A third exactly along the nearer
    // wall lies on neither side of it. A third 60 degrees off is taken within the rounding of the walls' directions,
    // so that where the plan lies does not decide.
    constexpr double kClearOfBend = 2.0 * std::numbers::pi / 3.0;
    const auto onNearerBaselineSide = [&]() {
        const End& nearer = thirdAlong.dotProduct(oneAlong) > thirdAlong.dotProduct(twoAlong) ? one : two;
        const double thirdHand = nearer.connection->direction.crossProduct(thirdAlong);
        if (std::fabs(thirdHand) <= rounding) {
            return false;
        }
        for (int index = 0; index < nearer.set->componentCount(); ++index) {
            if (anticlockwiseOf(nearer, *nearer.set->component(index)) * thirdHand > tolerance) {
                return false;
            }
        }
        return true;
    };
    const bool inAcuteCorner =
        offLine(pairFirst, (pairFirst + 2) % kThreeWalls) > kClearOfBend + rounding ||
        offLine((pairFirst + 1) % kThreeWalls, (pairFirst + 2) % kThreeWalls) > kClearOfBend + rounding;
    const bool besideNearerBaseline = bothOneSided && !inOneOrder && onNearerBaselineSide();
    if (apart > kPairNearLine - rounding && inAcuteCorner && !besideNearerBaseline) {
        return {};
    }
    // Bent further still, walls meeting at the joint's point alone are taken, where no pair within the bound was, only
    // beside a third lying nearly in line with a wall of the pair on past the joint and over neither wall: beside a
    // third standing clear of both, as in a fan of three, any two of the three walls could be taken for the pair, and a
    // third lying over a wall of the pair would be taken with it as the pair. A third exactly in line with a wall of
    // the pair runs on straight through the joint with it, the bent pair's other wall ending on the two as on one
    // wall, and is left to the rules for walls in line.
    const bool thirdNearlyInLine =
        offLine(pairFirst, (pairFirst + 2) % kThreeWalls) <= kPairBend - rounding ||
        offLine((pairFirst + 1) % kThreeWalls, (pairFirst + 2) % kThreeWalls) <= kPairBend - rounding;
    const auto exactlyInLineWith = [&](const ZyGeVector2d& along) {
        return thirdAlong.dotProduct(along) < 0.0 && std::fabs(thirdAlong.crossProduct(along)) <= rounding;
    };
    if (beyondBend && (!bothOneSided || inOneOrder || !thirdNearlyInLine || lyingOver || exactlyInLineWith(oneAlong) ||
                       exactlyInLineWith(twoAlong))) {
        return {};
    }
    // A pair exactly in line with faces alike runs on straight through the joint, each face joined to its like by the
    // matching, but for walls of layers on one side in reverse order, which meet at the joint's point alone: beside a
    // third well off both they end square there, as they do a hair off in line, where the matching would run their
    // faces on to mitres far out over one another's ground round holes, and beside a third lying over one of them they
    // stay to the matching. Beside a third lying over one of its walls, so small a turn must not decide how they meet:
    // walls of layers on one side drawn through the joint one way are mitred as they are a little bent, and a pair with
    // a wall centred on its line meets as it does a hair off in line. Left to the matching, the third and the wall it
    // lies over would give way to one another along the third's faces, cutting the straight pair back round wedges of
    // its strip or holes. A pair with a centred wall and no face alike has nothing to join: it butts at the joint
    // beside any third, as it does a hair off in line, where the matching would cut its walls and the third back round
    // holes or run them on over one another's ground. Centred walls alike only with their layers in reverse order, so
    // that their strips do not line up, have no straight run to join either: they butt on the halving line beside any
    // third, as they do a hair off in line, where the matching would run faces on to their likes across the step
    // between the two strips.
    const bool exactlyInLine = std::fabs(oneAlong.crossProduct(twoAlong)) <= rounding;
    const bool straightAsBent = bothOneSided ? inOneOrder || !lyingOver : lyingOver || unlike || !inOneOrder;
    if ((!unlike && inOneOrder && !allFound(sameSideLikes)) || (exactlyInLine && !straightAsBent)) {
        return {};
    }
    if (bothOneSided && inOneOrder) {
        return lyingOver ? mitreBesideThirdLyingOver(joint, one, two, third, sameSideLikes, bottom)
                         : std::vector<const KalWallSectionComp*>{};
    }
    if (onlyBent) {
        return {};
    }
    std::vector<std::pair<KalWallSectionComp*, KalWallSectionComp*>> likes;
    if (eachAlone) {
        for (int index = 0; index < one.set->componentCount(); ++index) {
            likes.emplace_back(one.set->component(index), nullptr);
        }
        for (int index = 0; index < two.set->componentCount(); ++index) {
            likes.emplace_back(nullptr, two.set->component(index));
        }
    } else {
        likes = inOneOrder ? sameSideLikes : reversedLikes;
    }
    // The line each wall of the pair ends on: the halving line, or the line across the wall's own end.
    const ZyGeVector2d apartAlong = oneAlong - twoAlong;
    const ZyGeVector2d halving = ZyGeVector2d(-apartAlong.y, apartAlong.x) / apartAlong.length();
    const ZyGeVector2d oneCut = bothOneSided ? ZyGeVector2d(-oneAlong.y, oneAlong.x) : halving;
    const ZyGeVector2d twoCut = bothOneSided ? ZyGeVector2d(-twoAlong.y, twoAlong.x) : halving;
    // The faces of the pair on the third wall's side, farthest out. That side is the bent wall's: the first wall's
    // left where the third comes before the second going anticlockwise from the first. A third lying between one
    // wall of the pair and the line of the other on past the joint lies across that line from its side of the bent
    // wall, so the side of either wall's line alone may name the other side.
    const double thirdSide =
        KalWallAngles::anticlockwise(oneAlong, thirdAlong) < KalWallAngles::anticlockwise(oneAlong, twoAlong) ? 1.0
                                                                                                              : -1.0;
    const auto outermost = [&](const End& end) {
        KalWallSectionComp* found = nullptr;
        for (int index = 0; index < end.set->componentCount(); ++index) {
            KalWallSectionComp* face = end.set->component(index);
            if (found == nullptr || sideOf(end, *face) * thirdSide > sideOf(end, *found) * thirdSide) {
                found = face;
            }
        }
        return found;
    };
    KalWallSectionComp* oneFace = outermost(one);
    KalWallSectionComp* twoFace = outermost(two);
    if (!bothOneSided &&
        (sideOf(one, *oneFace) * thirdSide < -tolerance || sideOf(two, *twoFace) * thirdSide < -tolerance)) {
        return {};
    }
    // Whether the third lies so nearly along the line of a wall of the pair on past the joint that none of its faces
    // meets that wall's face on its side within the wall's length of the joint, on either side of it: lines so nearly
    // parallel meet far out on the one side or the other by a turn too small to matter, or not at all.
    const auto alongLineOf = [&](const End& end, const KalWallSectionComp& outer) {
        const ZyGeVector2d& along = end.connection->direction;
        if (thirdAlong.dotProduct(along) >= 0.0) {
            return false;
        }
        const double length = end.connection->section->pointAt(!end.connection->isStart).distanceTo(location);
        for (int index = 0; index < third.set->componentCount(); ++index) {
            const std::optional<ZyGePoint2d> at =
                crossingOfLines(lineOf(third, *third.set->component(index)), thirdAlong, lineOf(end, outer), along);
            if (at && std::fabs((*at - location).dotProduct(along)) <= length + tolerance) {
                return false;
            }
        }
        return true;
    };
    const bool alongOne = alongLineOf(one, *oneFace);
    const bool alongTwo = alongLineOf(two, *twoFace);
    // Such a third leaves the joint inside the pair's strip, or beside it beyond the far face, and ends on the pair
    // only where each of its faces leaves the strip ahead of the joint through the face on its side; a face that
    // meets the pair's face only behind the joint, or on neither wall's side of the halving line, leaves the joint
    // to the other rules. A third along the line of either wall on past the joint lies across neither line and meets
    // that wall's face nowhere, so that neither where the plan lies nor so small a turn decides; its cuts lie ahead of
    // the joint along that line, which a cut on the step would otherwise miss by no more than that turn.
    const ZyGeVector2d aheadAlong = alongOne ? -oneAlong : alongTwo ? -twoAlong : thirdAlong;
    const bool acrossLine =
        (!alongOne && thirdAlong.dotProduct(across) * thirdSide < -rounding) ||
        (!alongTwo && thirdAlong.dotProduct(ZyGeVector2d(-twoAlong.y, twoAlong.x)) * thirdSide > rounding);
    const std::optional<ZyGePoint2d> oneStep = crossingOfLines(lineOf(one, *oneFace), oneAlong, location, oneCut);
    const std::optional<ZyGePoint2d> twoStep = crossingOfLines(lineOf(two, *twoFace), twoAlong, location, twoCut);
    if (!oneStep || !twoStep) {
        return {};
    }
    // The step between the two faces: on the halving line, or from one square end's corner to the other's.
    ZyGeVector2d stepAlong = halving;
    if (bothOneSided) {
        if (oneStep->distanceTo(*twoStep) <= tolerance) {
            return {};
        }
        stepAlong = (*twoStep - *oneStep).normal();
    }
    // Which wall's side of the step a point lies on: positive on the first's.
    const ZyGeVector2d intoOne(stepAlong.y, -stepAlong.x);
    const double firstsWay = intoOne.dotProduct(oneAlong) > 0.0 ? 1.0 : -1.0;
    const auto onFirstsSide = [&](const ZyGePoint2d& at) { return (at - *oneStep).dotProduct(intoOne) * firstsWay; };
    // The pair's faces are cut on their cut lines straight on along their bodies, as the third's on the step.
    StraightenedExtensions straightened(bottom);
    for (const auto& [face, like] : likes) {
        straightened.straighten(face, one.connection->isStart);
        straightened.straighten(like, two.connection->isStart);
    }
    // Every cut is found before any is moved, so that the rule changes all of them or none.
    ZyGePoint2d point;
    for (const auto& [face, like] : likes) {
        if ((face != nullptr && !face->crossingOnBody(one.connection->isStart, bottom, location, oneCut, point)) ||
            (like != nullptr && !like->crossingOnBody(two.connection->isStart, bottom, location, twoCut, point))) {
            return {};
        }
    }
    // Whether a point lies no farther along a wall of the pair than its far end.
    const auto alongWall = [&](const End& end, const ZyGePoint2d& at) {
        const ZyGeVector2d& along = end.connection->direction;
        const ZyGePoint2d far = end.connection->section->pointAt(!end.connection->isStart);
        return (at - location).dotProduct(along) <= (far - location).dotProduct(along) + tolerance;
    };
    // A face of the third wall that meets the face of a wall of the pair only beyond that wall's far end may lie
    // within that wall's strip from its far end to the joint: it enters the strip across the wall's end, and ends on
    // the line across that end, its layer closing round the outer face's far corner where its other face ends on the
    // outer face, and on from that corner back along the outer face to the step where its other face ends on the
    // step or on the other wall's face. Where another wall meets that wall at its far end, which may take the ground
    // beyond it, or where the face leaves the strip on the way, which would leave the face's layer undrawn beyond the
    // wall's other face, the joint is left alone, unless the third lies over a wall of the pair: then it ends square
    // at the joint.
    const auto farOf = [&](const End& end) { return end.connection->section->pointAt(!end.connection->isStart); };
    const auto acrossEnd = [&](const End& end) {
        return ZyGeVector2d(-end.connection->direction.y, end.connection->direction.x);
    };
    const auto enteringAcrossEnd = [&](const End& end, const KalWallSectionComp& face, ZyGePoint2d& at) {
        const KalWallJoint* far = end.connection->section->joint(!end.connection->isStart);
        if ((far != nullptr && far->connectionCount() > 1) ||
            !face.crossingOnBody(third.connection->isStart, bottom, farOf(end), acrossEnd(end), at) ||
            (at - location).dotProduct(thirdAlong) < -tolerance) {
            return false;
        }
        double low = std::numeric_limits<double>::max();
        double high = -std::numeric_limits<double>::max();
        for (int index = 0; index < end.set->componentCount(); ++index) {
            low = std::min(low, end.set->component(index)->crossOffset);
            high = std::max(high, end.set->component(index)->crossOffset);
        }
        const auto within = [&](double offset) { return offset >= low - tolerance && offset <= high + tolerance; };
        return within((at - farOf(end)).dotProduct(end.left)) &&
               within((lineOf(third, face) - location).dotProduct(end.left));
    };
    // Along a line, a face of the third ends on the step straight on along its body.
    if (alongOne || alongTwo) {
        for (int index = 0; index < third.set->componentCount(); ++index) {
            straightened.straighten(third.set->component(index), third.connection->isStart);
        }
    }
    // No cut at the joint parts a third lying over a wall of the pair from it. Where a face of such a third meets a
    // face of the pair only past that wall's far end without entering its strip across the end, be it the wall the
    // third lies over or the other one where that is short, or where its layer's closing round the far corner would
    // cross the layer's own far end, the third ends square at the joint, and the plan of the wall it lies over shares
    // the ground with it as it lies.
    bool overWall = false;
    std::vector<bool> pastEnd(static_cast<std::size_t>(third.set->componentCount()), false);
    std::vector<ZyGePoint2d> cuts(static_cast<std::size_t>(third.set->componentCount()));
    // Where each face of the third wall ends: on the first wall's face (1), on the second's (2), or on the
    // halving line (0).
    std::vector<int> endsOn(static_cast<std::size_t>(third.set->componentCount()), 0);
    for (int index = 0; index < third.set->componentCount(); ++index) {
        const KalWallSectionComp& face = *third.set->component(index);
        const std::optional<ZyGePoint2d> onOne =
            crossingOfLines(lineOf(third, face), thirdAlong, lineOf(one, *oneFace), oneAlong);
        const std::optional<ZyGePoint2d> onTwo =
            crossingOfLines(lineOf(third, face), thirdAlong, lineOf(two, *twoFace), twoAlong);
        const auto ahead = [&](const ZyGePoint2d& at) {
            return !acrossLine || (at - location).dotProduct(thirdAlong) >= -tolerance;
        };
        const bool meetsOne = onOne && !alongOne && onFirstsSide(*onOne) >= -tolerance &&
                              (!bothOneSided || (*onOne - location).dotProduct(oneAlong) >= -tolerance) &&
                              ahead(*onOne);
        const bool meetsTwo = onTwo && !alongTwo && onFirstsSide(*onTwo) <= tolerance &&
                              (!bothOneSided || (*onTwo - location).dotProduct(twoAlong) >= -tolerance) &&
                              ahead(*onTwo);
        int& on = endsOn[static_cast<std::size_t>(index)];
        on = meetsOne == meetsTwo ? 0 : meetsOne ? 1 : 2;
        if (acrossLine && on == 0) {
            return {};
        }
        // Past the square ends the two faces do not meet: a face crossing both on their walls' sides ends on the one
        // it meets first, coming from its far end.
        // A face lying along the step itself crosses it nowhere: it ends on the face it meets first too.
        const bool alongStep = std::fabs(thirdAlong.crossProduct(stepAlong)) <= rounding &&
                               std::fabs((lineOf(third, face) - *oneStep).dotProduct(intoOne)) <= tolerance;
        if ((bothOneSided || inOneOrder || unlike || alongStep) && meetsOne && meetsTwo) {
            on = (*onOne - location).dotProduct(thirdAlong) > (*onTwo - location).dotProduct(thirdAlong) ? 1 : 2;
        }
        if (on != 0 && !alongWall(on == 1 ? one : two, on == 1 ? *onOne : *onTwo)) {
            if (!enteringAcrossEnd(on == 1 ? one : two, face, point)) {
                if (!lyingOver) {
                    return {};
                }
                overWall = true;
                continue;
            }
            pastEnd[static_cast<std::size_t>(index)] = true;
            cuts[static_cast<std::size_t>(index)] = point;
            continue;
        }
        const bool found =
            on == 0   ? face.crossingOnBody(third.connection->isStart, bottom, *oneStep, stepAlong, point)
            : on == 1 ? face.crossingOnBody(third.connection->isStart, bottom, lineOf(one, *oneFace), oneAlong, point)
                      : face.crossingOnBody(third.connection->isStart, bottom, lineOf(two, *twoFace), twoAlong, point);
        // Of one-sided walls ending square at the joint, or a one-sided and a centred wall ending on the halving
        // line, the face of the wall a face of the third ends on may turn back across the third's way out by the
        // bend alone, where the other wall's face run on in line would not: that face's cut is judged where it meets
        // the face so run on from the step's end on it.
        const auto aheadInLine = [&]() {
            if ((!bothOneSided && !mixed) || on == 0) {
                return false;
            }
            const std::optional<ZyGePoint2d> inLine = crossingOfLines(
                lineOf(third, face), thirdAlong, on == 1 ? *oneStep : *twoStep, on == 1 ? -twoAlong : -oneAlong);
            // A face of a third leaning off square towards the other wall may meet the face so run on behind the line
            // across the third through the joint's point: where that face passes through the joint's point, by the
            // face's offset times the lean's tangent. It is taken no farther behind than it lies off the third's
            // baseline, so that there a lean of up to 45 degrees is taken and a third leaning farther is refused.
            return inLine && (*inLine - location).dotProduct(aheadAlong) >= -(std::fabs(face.crossOffset) + tolerance);
        };
        // A face of a third lying over a wall of the pair that meets that face only where no cut on its own body
        // or straight on along it reaches, beyond the third's far end, say, where the wall it lies over runs on
        // farther, is parted from it by no cut at all.
        if (!found && lyingOver) {
            overWall = true;
            continue;
        }
        if (!found || ((point - location).dotProduct(aheadAlong) < -tolerance && !aheadInLine())) {
            return {};
        }
        cuts[static_cast<std::size_t>(index)] = point;
    }
    // Whether two segments cross each other inside both.
    const auto segmentsCross = [](const ZyGePoint2d& from, const ZyGePoint2d& to, const ZyGePoint2d& otherFrom,
                                  const ZyGePoint2d& otherTo) {
        const ZyGeVector2d along = to - from;
        const ZyGeVector2d otherAlong = otherTo - otherFrom;
        return along.crossProduct(otherFrom - from) * along.crossProduct(otherTo - from) < 0.0 &&
               otherAlong.crossProduct(from - otherFrom) * otherAlong.crossProduct(to - otherFrom) < 0.0;
    };
    const auto stepOf = [&](int on) { return on == 1 ? *oneStep : *twoStep; };
    // The corners a layer with one face on the line across a wall's end passes from that face's cut to its twin's:
    // the wall's outer face's far corner, and where the twin ends elsewhere than on that face, the step's end on it
    // and, on to the other wall's face, the step's end on that one.
    const auto closingFromEnd = [&](int on, int twinOn) {
        const End& wall = on == 1 ? one : two;
        std::vector<ZyGePoint2d> corners = {farOf(wall) + wall.left * (on == 1 ? oneFace : twoFace)->crossOffset};
        if (twinOn != on) {
            corners.push_back(stepOf(on));
            if (twinOn != 0) {
                corners.push_back(stepOf(twinOn));
            }
        }
        return corners;
    };
    for (int index = 0; index < third.set->componentCount(); ++index) {
        const KalWallSectionComp* face = third.set->component(index);
        for (int other = 0; other < third.set->componentCount(); ++other) {
            const auto at = static_cast<std::size_t>(index);
            const auto twinAt = static_cast<std::size_t>(other);
            if (third.set->component(other) != face->twin || !pastEnd[at]) {
                continue;
            }
            if (pastEnd[twinAt]) {
                if (endsOn[at] != endsOn[twinAt]) {
                    return {};
                }
                continue;
            }
            // The closing round the corner does not cross the layer's end at the third wall's far end, where the
            // layer's outline would cross itself.
            const ZyGePoint2d farFace = farOf(third) + third.left * face->crossOffset;
            const ZyGePoint2d farTwin = farOf(third) + third.left * face->twin->crossOffset;
            ZyGePoint2d from = cuts[at];
            std::vector<ZyGePoint2d> path = closingFromEnd(endsOn[at], endsOn[twinAt]);
            path.push_back(cuts[twinAt]);
            for (const ZyGePoint2d& to : path) {
                if (segmentsCross(from, to, farFace, farTwin)) {
                    if (!lyingOver) {
                        return {};
                    }
                    overWall = true;
                }
                from = to;
            }
        }
    }
    // A third lying over a wall of the pair ends square at the joint, each layer capped there.
    const ZyGeVector2d acrossThird(-thirdAlong.y, thirdAlong.x);
    for (int index = 0; overWall && index < third.set->componentCount(); ++index) {
        if (!third.set->component(index)->crossingOnBody(third.connection->isStart, bottom, location, acrossThird,
                                                         point)) {
            return {};
        }
    }
    straightened.keep();
    // Of walls meeting at the joint's point alone, the square end of the one whose layers lie on the third's side is
    // the step, and the third's layers ending there close along it. How far along the step from its corner on the
    // first wall a layer of the third reaches, by where each of its faces ends: a face on the step where it is cut,
    // one on a wall's face round that wall's corner of the step.
    const double stepLength = (*twoStep - *oneStep).dotProduct(stepAlong);
    const auto alongStep = [&](const ZyGePoint2d& at) { return (at - *oneStep).dotProduct(stepAlong); };
    const auto thirdReach = [&](std::size_t at) {
        const int on = endsOn[at];
        return on == 0 ? alongStep(cuts[at]) : on == 1 ? 0.0 : stepLength;
    };
    // Whether the square end of a layer of a wall of the pair lies on the step within a layer of the third of its
    // priority: the two layers run on into each other there, and the end is no edge of the walls' outline.
    const auto endWithinLike = [&](const End& end, const KalWallSectionComp& face) {
        if (!bothOneSided || overWall || face.twin == nullptr) {
            return false;
        }
        const ZyGePoint2d faceEnd = lineOf(end, face);
        const ZyGePoint2d twinEnd = lineOf(end, *face.twin);
        if (std::fabs((faceEnd - *oneStep).dotProduct(intoOne)) > tolerance ||
            std::fabs((twinEnd - *oneStep).dotProduct(intoOne)) > tolerance) {
            return false;
        }
        const double low = std::min(alongStep(faceEnd), alongStep(twinEnd));
        const double high = std::max(alongStep(faceEnd), alongStep(twinEnd));
        for (int index = 0; index < third.set->componentCount(); ++index) {
            const KalWallSectionComp* thirdFace = third.set->component(index);
            const auto at = static_cast<std::size_t>(index);
            if (pastEnd[at] || thirdFace->twin == nullptr ||
                thirdFace->priorityAt(third.connection->isStart) != face.priorityAt(end.connection->isStart)) {
                continue;
            }
            for (int other = 0; other < third.set->componentCount(); ++other) {
                const auto twinAt = static_cast<std::size_t>(other);
                if (third.set->component(other) != thirdFace->twin || pastEnd[twinAt]) {
                    continue;
                }
                const double reach = thirdReach(at);
                const double twinReach = thirdReach(twinAt);
                if (std::min(reach, twinReach) <= low + tolerance && std::max(reach, twinReach) >= high - tolerance) {
                    return true;
                }
            }
        }
        return false;
    };
    // Walls meeting at the joint's point alone leave each square end open, its edge drawn as at a free end: no face
    // there has a partner to close against. A layer whose end lies within the third's like is closed against its like
    // in the other wall instead, so that no line is drawn across it. Walls butted on the halving line close each face
    // against its like, and cap a face that has none.
    const auto endFace = [&](const End& end, KalWallSectionComp* face, const ZyGeVector2d& cut,
                             KalWallSectionComp* like) {
        const bool atStart = end.connection->isStart;
        static_cast<void>(face->cutOnBodyAtLine(atStart, bottom, location, cut, point));
        KalCompSolution* solution = face->getCompSolutionAt(atStart, bottom);
        solution->closingCorners.clear();
        const bool open = (bothOneSided && !endWithinLike(end, *face)) || like == nullptr;
        face->setCompSolutionPartner(atStart, bottom, open ? nullptr : like);
        if (open) {
            solution->setEndcapRequired(true);
        }
    };
    std::vector<const KalWallSectionComp*> ended;
    for (const auto& [face, like] : likes) {
        if (face != nullptr) {
            endFace(one, face, oneCut, like);
            ended.push_back(face);
        }
        if (like != nullptr) {
            endFace(two, like, twoCut, face);
            ended.push_back(like);
        }
    }
    const bool thirdStart = third.connection->isStart;
    for (int index = 0; index < third.set->componentCount(); ++index) {
        KalWallSectionComp* face = third.set->component(index);
        const int on = endsOn[static_cast<std::size_t>(index)];
        if (overWall) {
            static_cast<void>(face->cutOnBodyAtLine(thirdStart, bottom, location, acrossThird, point));
            face->getCompSolutionAt(thirdStart, bottom)->closingCorners.clear();
            face->setCompSolutionPartner(thirdStart, bottom, nullptr);
            face->getCompSolutionAt(thirdStart, bottom)->setEndcapRequired(true);
            ended.push_back(face);
            continue;
        }
        if (on == 0) {
            static_cast<void>(face->cutOnBodyAtLine(thirdStart, bottom, *oneStep, stepAlong, point));
        } else if (pastEnd[static_cast<std::size_t>(index)]) {
            const End& wall = on == 1 ? one : two;
            static_cast<void>(face->cutOnBodyAtLine(thirdStart, bottom, farOf(wall), acrossEnd(wall), point));
        } else {
            static_cast<void>(face->cutOnBodyAtLine(thirdStart, bottom,
                                                    lineOf(on == 1 ? one : two, on == 1 ? *oneFace : *twoFace),
                                                    on == 1 ? oneAlong : twoAlong, point));
        }
        face->getCompSolutionAt(thirdStart, bottom)->closingCorners.clear();
        face->setCompSolutionPartner(thirdStart, bottom, on == 2 ? twoFace : oneFace);
        ended.push_back(face);
    }
    if (overWall) {
        return ended;
    }
    // A layer of the third wall whose faces end on different lines closes round the step between the two walls'
    // faces, from the first face's cut along its line to the halving line and along that to the other's line.
    for (int index = 0; index < third.set->componentCount(); ++index) {
        KalWallSectionComp* face = third.set->component(index);
        const int on = endsOn[static_cast<std::size_t>(index)];
        for (int other = 0; other < third.set->componentCount(); ++other) {
            const int twinOn = endsOn[static_cast<std::size_t>(other)];
            if (third.set->component(other) != face->twin || on == twinOn || pastEnd[static_cast<std::size_t>(index)] ||
                pastEnd[static_cast<std::size_t>(other)] ||
                std::fabs(face->crossOffset) > std::fabs(face->twin->crossOffset)) {
                continue;
            }
            std::vector<ZyGePoint2d>& corners = face->getCompSolutionAt(thirdStart, bottom)->closingCorners;
            if (on == 0 || twinOn == 0) {
                corners = {stepOf(on + twinOn)};
            } else {
                corners = {stepOf(on), stepOf(twinOn)};
            }
        }
    }
    // A layer with one face on the line across a wall's end and the other on that wall's outer face closes round
    // the outer face's far corner, and one whose other face ends on the step or the other wall's face runs on from
    // that corner back along the outer face to the step.
    for (int index = 0; index < third.set->componentCount(); ++index) {
        KalWallSectionComp* face = third.set->component(index);
        for (int other = 0; other < third.set->componentCount(); ++other) {
            if (!pastEnd[static_cast<std::size_t>(index)] || pastEnd[static_cast<std::size_t>(other)] ||
                third.set->component(other) != face->twin) {
                continue;
            }
            face->getCompSolutionAt(thirdStart, bottom)->closingCorners =
                closingFromEnd(endsOn[static_cast<std::size_t>(index)], endsOn[static_cast<std::size_t>(other)]);
        }
    }
    return ended;
}

// Two of three straight walls that meet nearly in line, with a third wall along neither. Where the two, of one layout,
// are centred on their baselines and drawn so that their layers lie in reverse order across the joint, each face's like
// lies on the other side of the line and the two cross only far along the walls: matched so, the two walls' layers run
// on past one another beside the third wall, which takes partners among them, and the bands between are left to nobody.
// The two meet as walls of different layouts in line do, each layer ending on the line halving the angle between them,
// and the third ends on the pair's outer face on its side as on one straight wall: each of its faces on the face of the
// wall on whose side of the halving line it meets that face, or on the halving line itself where it passes the step
// between the two faces there, a layer whose faces end on different lines closing round the step. Centred walls drawn
// so that their layers lie in one order have their like faces cross on the halving line, but matched by priority beside
// the third wall the faces that meet it run on past the joint to the third's faces and enclose the ground between: they
// are cut on the halving line and the third ends on their outer face alike, a face of it that crosses both faces on
// their walls' sides ending on the one it meets first, coming from its far end. Centred walls of layouts with no face
// alike, and a wall with its layers on one side beside a centred one with no face alike, matched by priority, run some
// layers on past the joint over the other wall's ground: they butt on the halving line, each layer capped there, and
// the third ends on their outer faces alike. Walls with their layers on one side drawn in reverse order lie on either
// side of the line and meet at the joint's point alone, and their faces, matched so, run on to mitres far out over the
// other wall's ground: each ends square at the joint, the step between the two faces on the third wall's side runs
// between the corners of the square ends, and each face of the third ends on the face it meets first. Beside two such
// walls, or one beside a centred wall, a face of the third that meets the face of one of them a little behind the
// joint, where the bend alone turns that face back across the third's way out, ends on it where it meets the other's
// face run on in line ahead of the joint, or behind it by no more than the third's face lies off its baseline, as where
// the third leans off square. A third lying over a wall of the pair along its length, which no cut at the joint parts
// from it, ends square at the joint, also beside walls with their layers on one side drawn through the joint one way,
// which then meet on the halving line as one wall bent there; such a pair is tried too where the rule does not hold
// for the pair nearest in line. Every new cut must lie on a straight face's body or on its extension straight
// on along it, and on the pair's side within the wall it ends on. Returns the faces so cut, none where the rule does
// not hold.
std::vector<const KalWallSectionComp*> buttWallsNearlyInLine(const KalWallJoint& joint, double bottom)
{
    constexpr std::size_t kThreeWalls = 3;
    if (joint.connectionCount() != static_cast<int>(kThreeWalls)) {
        return {};
    }
    std::array<NearlyInLineEnd, kThreeWalls> ends;
    for (std::size_t index = 0; index < kThreeWalls; ++index) {
        const KalWallConnection& connection = *joint.wallConnection(static_cast<int>(index));
        const KalWallSection* section = connection.section;
        const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(bottom) : nullptr;
        if (set == nullptr || set->componentCount() == 0 || section->continuationAt(&joint) != nullptr ||
            section->baseCurve() == nullptr || !section->baseCurve()->isKindOf(ZyGe::kLineSeg2d)) {
            return {};
        }
        for (int face = 0; face < set->componentCount(); ++face) {
            const KalCompSolution* solution = set->component(face)->getCompSolutionAt(connection.isStart, bottom);
            // A layer closed round a corner here is closed anew where the rule holds, which cuts every face.
            if (solution == nullptr || set->component(face)->twin == nullptr) {
                return {};
            }
        }
        NearlyInLineEnd& end = ends[index];
        end.connection = &connection;
        end.set = set;
        end.left = ZyGeVector2d(-connection.direction.y, connection.direction.x) * (connection.isStart ? 1.0 : -1.0);
    }
    // The pair nearest to in line. Where two pairs sharing a wall lie as near in line within the rounding of the
    // walls' directions, the rounding would pick one of them by where the plan lies or the order the walls were
    // made in: the pair the rule holds for is taken, and where it holds for both, the one whose other wall lies
    // nearer anticlockwise of the shared wall, which the walls alone decide.
    const auto offLine = [&](std::size_t index) { return offLineOf(ends[index], ends[(index + 1) % kThreeWalls]); };
    std::size_t nearest = 0;
    for (std::size_t index = 1; index < kThreeWalls; ++index) {
        if (offLine(index) < offLine(nearest)) {
            nearest = index;
        }
    }
    std::vector<std::size_t> tried = {nearest};
    for (std::size_t index = 0; index < kThreeWalls; ++index) {
        if (index != nearest && offLine(index) <= offLine(nearest) + ZyGeContext::gTol.equalVector()) {
            tried.push_back(index);
        }
    }
    // Of two pairs, first the one whose other wall lies nearer anticlockwise of the wall they share.
    const auto nearerAnticlockwiseFirst = [&](std::size_t& first, std::size_t& second) {
        // Pair i holds the ends i and i + 1, so two pairs share the end of the one that comes second.
        const bool firstShares = first == (second + 1) % kThreeWalls;
        const std::size_t shared = firstShares ? first : second;
        const auto otherOf = [&](std::size_t pair) { return pair == shared ? (pair + 1) % kThreeWalls : pair; };
        const auto fromShared = [&](std::size_t pair) {
            return KalWallAngles::anticlockwise(ends[shared].connection->direction,
                                                ends[otherOf(pair)].connection->direction);
        };
        if (fromShared(second) < fromShared(first)) {
            std::swap(first, second);
        }
    };
    if (tried.size() == 2) {
        nearerAnticlockwiseFirst(tried[0], tried[1]);
    }
    // Where both pairs sharing a wall lie nearly in line, or bent less than walls meeting as one wall bent at the
    // joint may be, the walls rather than which pair lies nearer in line decide which two meet as one wall bent at
    // the joint: first tried is the pair that leaves as the third the wall whose strongest layer is the weaker, and of
    // thirds as strong, the pair of walls of one layout beside a pair of two. So a stud partition lying nearer in line
    // with one of two cavity walls ends on their face, rather than one of them ending on the partition's, however far
    // within that bound the two are bent. Where that pair does not meet so, the pairs are tried as they lie.
    // The priority of a wall's strongest layer; the lower the number, the stronger the layer.
    const auto strongest = [&](std::size_t index) {
        int found = std::numeric_limits<int>::max();
        for (int face = 0; face < ends[index].set->componentCount(); ++face) {
            found = std::min(found, ends[index].set->component(face)->priorityAt(ends[index].connection->isStart));
        }
        return found;
    };
    const auto oneLayout = [&](std::size_t pair) { return ofOneLayout(ends[pair], ends[(pair + 1) % kThreeWalls]); };
    std::vector<std::size_t> nearLine;
    for (std::size_t index = 0; index < kThreeWalls; ++index) {
        if (offLine(index) <= kPairBend - ZyGeContext::gTol.equalVector()) {
            nearLine.push_back(index);
        }
    }
    if (nearLine.size() == 2) {
        // Pair i leaves the end i + 2 as its third.
        const int firstThird = strongest((nearLine[0] + 2) % kThreeWalls);
        const int secondThird = strongest((nearLine[1] + 2) % kThreeWalls);
        const bool firstAlike = oneLayout(nearLine[0]);
        const bool secondAlike = oneLayout(nearLine[1]);
        std::optional<std::size_t> preferred;
        if (firstThird != secondThird) {
            preferred = firstThird > secondThird ? nearLine[0] : nearLine[1];
        } else if (firstAlike != secondAlike) {
            preferred = firstAlike ? nearLine[0] : nearLine[1];
        }
        if (preferred) {
            tried.erase(std::remove(tried.begin(), tried.end(), *preferred), tried.end());
            tried.insert(tried.begin(), *preferred);
        }
    }
    std::vector<const KalWallSectionComp*> ended;
    for (std::size_t index = 0; ended.empty() && index < tried.size(); ++index) {
        ended = buttPairNearlyInLine(joint, ends, tried[index], bottom, PairTaken::any);
    }
    // Where the rule does not hold for the pairs tried (a face of the third meeting the pair's face behind the
    // joint, say), the other pair within the bend is tried, if there is one. There is one at most: two pairs within
    // the bend share a wall, so their other walls lie within twice the bend of each other, far from in line.
    // Nearly in line, that pair meets as it would lying as near in line as the nearest, its third ending on its
    // faces. It meets only as one wall bent at the joint, drawn through it one way, beside a third lying over one of
    // its walls and in line with the other, where:
    // - it is bent further than nearly in line;
    // - the nearest pair lies exactly in line, running on straight through the joint, and this pair is of one
    //   layout, which the matching mitres face on its like as at a plain acute corner;
    // - the nearest pair lies exactly in line and this pair's third is stronger than the nearest pair's, a third the
    //   rule would end on the weaker walls' faces.
    // A pair of two layouts beside a straight pair is tried whole: it has no likes to mitre, and the matching would
    // run one wall's layers back across the straight pair round a hole. Pairs so left stay to the matching, where
    // two walls lying over one another give way to one another by the order they were made in.
    const bool nearestStraight =
        std::fabs(ends[nearest].connection->direction.crossProduct(
            ends[(nearest + 1) % kThreeWalls].connection->direction)) <= ZyGeContext::gTol.equalVector();
    for (const std::size_t pair : nearLine) {
        if (ended.empty() && std::find(tried.begin(), tried.end(), pair) == tried.end()) {
            const bool bentFurther = offLine(pair) > kPairNearLine - ZyGeContext::gTol.equalVector();
            const bool thirdStronger = strongest((pair + 2) % kThreeWalls) < strongest((nearest + 2) % kThreeWalls);
            const bool onlyBent = bentFurther || (nearestStraight && (oneLayout(pair) || thirdStronger));
            ended = buttPairNearlyInLine(joint, ends, pair, bottom, onlyBent ? PairTaken::onlyBent : PairTaken::any);
        }
    }
    // Walls of layers on one side in reverse order, bent by more than the bound, meet at the joint's point alone as
    // they do within it where the rule holds for neither pair within the bound: beside a third nearly in line with one
    // of them, of another layout, say, the matching would run layers of the pair on along the third's faces round a
    // hole. The pair nearer in line is tried first, and of two as near in line within the rounding of the walls'
    // directions, the one the walls alone decide, as above. A pair is taken only beside a third nearly in line with
    // one of its walls, a pair within the bound, so two pairs at most are candidates; where all three lie beyond the
    // bound, as in a fan of three, none is taken.
    std::vector<std::size_t> beyond;
    for (std::size_t index = 0; index < kThreeWalls; ++index) {
        if (offLine(index) > kPairBend - ZyGeContext::gTol.equalVector() &&
            offLine(index) < kPointAloneBend - ZyGeContext::gTol.equalVector()) {
            beyond.push_back(index);
        }
    }
    std::sort(beyond.begin(), beyond.end(),
              [&](std::size_t first, std::size_t second) { return offLine(first) < offLine(second); });
    if (beyond.size() == 2 && offLine(beyond[1]) <= offLine(beyond[0]) + ZyGeContext::gTol.equalVector()) {
        nearerAnticlockwiseFirst(beyond[0], beyond[1]);
    }
    for (std::size_t index = 0; ended.empty() && index < beyond.size(); ++index) {
        ended = buttPairNearlyInLine(joint, ends, beyond[index], bottom, PairTaken::onlyPointAloneBeyondBend);
    }
    return ended;
}

// Whether a wall ending on a bar lies over it: its layers all on the bar's side of its line, or more of its width
// there than off it. A wall drawn along a line anywhere inside its outer layer lies over the bar as one drawn along
// that layer's face does; a wall centred on its line does not. The bar's left is taken along its way out of the
// joint, and towardsWall is the sign of offsets on the bar towards the wall.
bool liesOverBar(const KalWallConnection& wallEnd, const KalSectionCompSet* wallSet, const ZyGeVector2d& barLeft,
                 double towardsWall)
{
    if (wallSet == nullptr || wallSet->componentCount() == 0) {
        return false;
    }
    const ZyGeVector2d wallOwn = wallEnd.isStart ? wallEnd.direction : -wallEnd.direction;
    const ZyGeVector2d wallLeft(-wallOwn.y, wallOwn.x);
    double farthestOff = std::numeric_limits<double>::lowest();
    double farthestOver = std::numeric_limits<double>::max();
    for (int index = 0; index < wallSet->componentCount(); ++index) {
        const double across = (wallLeft * wallSet->component(index)->crossOffset).dotProduct(barLeft) * towardsWall;
        farthestOff = std::max(farthestOff, across);
        farthestOver = std::min(farthestOver, across);
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    return farthestOff <= tolerance || farthestOff + farthestOver < -tolerance;
}

// A straight wall ending on a straight bar's outer face at the joint and lying over the bar, with the bar's section
// there and the sign of offsets on the bar towards the wall.
struct WallOverBar {
    const KalWallConnection* wall = nullptr;
    const KalWallSection* bar = nullptr;
    double towardsWall = 1.0;
};

// The walls ending on a straight bar's outer face at the joint and lying over the bar, where every wall there is
// straight and all but the bar end here; none where the joint is not one such.
std::vector<WallOverBar> wallsOverBarFace(const KalWallJoint& joint, double bottom)
{
    std::vector<const KalWallConnection*> ending;
    const KalWallSection* bar = nullptr;
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallConnection* connection = joint.wallConnection(index);
        const KalWallSection* section = connection->section;
        if (section == nullptr || section->baseCurve() == nullptr ||
            !section->baseCurve()->isKindOf(ZyGe::kLineSeg2d)) {
            return {};
        }
        if (section->continuationAt(&joint) == nullptr) {
            ending.push_back(connection);
        } else if (bar == nullptr) {
            bar = section;
        } else if (!section->isSameWallAs(*bar)) {
            return {};
        }
    }
    if (bar == nullptr) {
        return {};
    }
    const KalWallConnection* barEnd = bar->connection(true) != nullptr && bar->connection(true)->joint == &joint
                                          ? bar->connection(true)
                                          : bar->connection(false);
    const KalSectionCompSet* barSet = bar->componentSetAt(bottom);
    if (barEnd == nullptr || barSet == nullptr) {
        return {};
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGeVector2d barOwn = barEnd->isStart ? barEnd->direction : -barEnd->direction;
    const ZyGeVector2d barLeft(-barOwn.y, barOwn.x);
    std::vector<WallOverBar> over;
    for (const KalWallConnection* wall : ending) {
        const KalSectionCompSet* set = wall->section->componentSetAt(bottom);
        if (wall->section->isSameWallAs(*bar) || set == nullptr || set->componentCount() == 0) {
            continue;
        }
        // The bar's layers all lie on the side of its line away from the wall.
        const double towardsWall = barLeft.dotProduct(wall->direction) > 0.0 ? 1.0 : -1.0;
        bool barAway = true;
        for (int index = 0; index < barSet->componentCount(); ++index) {
            barAway = barAway && barSet->component(index)->crossOffset * towardsWall <= tolerance;
        }
        if (barAway && liesOverBar(*wall, set, barLeft, towardsWall)) {
            over.push_back(WallOverBar{wall, bar, towardsWall});
        }
    }
    return over;
}

// The lone wall of a joint of a bar and one wall, ending on the bar's outer face and lying over it; null where the
// joint is not one such.
std::optional<WallOverBar> loneWallOverBarFace(const KalWallJoint& joint, double bottom)
{
    constexpr int kBarAndOneWall = 3;
    if (joint.connectionCount() != kBarAndOneWall) {
        return std::nullopt;
    }
    const std::vector<WallOverBar> over = wallsOverBarFace(joint, bottom);
    if (over.size() != 1) {
        return std::nullopt;
    }
    return over.front();
}

// The straight body of a face with its extensions, or null.
const KalGeSegment2d* straightBody(const KalWallSectionComp* face)
{
    constexpr int kWithExtensions = 3;
    const KalGePolyline2d* polyline = face != nullptr ? face->polyline() : nullptr;
    const KalGeSegment2d* body =
        polyline != nullptr && polyline->count() >= kWithExtensions ? polyline->segmentAt(1) : nullptr;
    return body != nullptr && body->isLine() ? body : nullptr;
}

// A face of the bar's layer of the priority at its end here.
bool barLayerFace(const KalWallJoint& joint, const KalWallSection& bar, const KalWallSectionComp* face, int priority)
{
    if (face == nullptr || face->section() == nullptr || !face->section()->isSameWallAs(bar)) {
        return false;
    }
    const KalWallConnection* end = face->section()->connection(true);
    const bool atStart = end != nullptr && end->joint == &joint;
    return face->priorityAt(atStart) == priority;
}

double crossOf(const ZyGeVector2d& u, const ZyGeVector2d& v)
{
    return u.x * v.y - u.y * v.x;
}

// The straight body of the bar's far face from the wall over it, the bar's face farthest from the wall, or null.
const KalGeSegment2d* barsFarFace(const WallOverBar& over, double bottom)
{
    const KalSectionCompSet* barSet = over.bar->componentSetAt(bottom);
    const KalWallSectionComp* farthest = nullptr;
    for (int index = 0; barSet != nullptr && index < barSet->componentCount(); ++index) {
        const KalWallSectionComp* face = barSet->component(index);
        if (farthest == nullptr || face->crossOffset * over.towardsWall < farthest->crossOffset * over.towardsWall) {
            farthest = face;
        }
    }
    return straightBody(farthest);
}

// Which side of the line of a straight body a point lies on: 1 on the side of the reference point, -1 on the other,
// 0 on the line within the tolerance.
int sideOfLine(const KalGeSegment2d& line, const ZyGePoint2d& point, const ZyGePoint2d& reference)
{
    const ZyGeVector2d along = line.endPoint() - line.startPoint();
    const double side = crossOf(along, point - line.startPoint());
    if (std::fabs(side) <= ZyGeContext::gTol.equalPoint() * along.length()) {
        return 0;
    }
    const double sides = side * crossOf(along, reference - line.startPoint());
    return sides > 0.0 ? 1 : (sides < 0.0 ? -1 : 0);
}

// Whether a straight body leaving the joint at one of its ends reaches the line of a face only past its other end, if
// at all.
bool reachesLineOnlyPastFarEnd(const KalGeSegment2d& body, bool atStart, const KalGeSegment2d& line)
{
    const ZyGeVector2d along = body.endPoint() - body.startPoint();
    const ZyGeVector2d lineAlong = line.endPoint() - line.startPoint();
    const double turn = crossOf(along, lineAlong);
    if (std::fabs(turn) <= ZyGeContext::gTol.equalVector() * along.length() * lineAlong.length()) {
        return true;
    }
    const double share = crossOf(line.startPoint() - body.startPoint(), lineAlong) / turn;
    return (atStart ? share - 1.0 : -share) * along.length() > ZyGeContext::gTol.equalPoint();
}

// Where the lines of two straight bodies cross; none where they run parallel.
std::optional<ZyGePoint2d> lineCrossing(const KalGeSegment2d& body, const KalGeSegment2d& line)
{
    const ZyGeVector2d along = body.endPoint() - body.startPoint();
    const ZyGeVector2d lineAlong = line.endPoint() - line.startPoint();
    const double turn = crossOf(along, lineAlong);
    if (std::fabs(turn) <= ZyGeContext::gTol.equalVector() * along.length() * lineAlong.length()) {
        return std::nullopt;
    }
    return body.startPoint() + along * (crossOf(line.startPoint() - body.startPoint(), lineAlong) / turn);
}

// Where a straight body leaving the joint at one of its ends comes out through the line of a face, strictly between
// its two ends; none where it does not.
std::optional<ZyGePoint2d> comesOutThroughLine(const KalGeSegment2d& body, bool atStart, const KalGeSegment2d& line)
{
    const std::optional<ZyGePoint2d> out = lineCrossing(body, line);
    const ZyGePoint2d leaves = atStart ? body.startPoint() : body.endPoint();
    const ZyGePoint2d farEnd = atStart ? body.endPoint() : body.startPoint();
    if (!out.has_value() || (*out - leaves).dotProduct(farEnd - leaves) <= 0.0 ||
        (*out - farEnd).dotProduct(leaves - farEnd) <= 0.0) {
        return std::nullopt;
    }
    return out;
}

// Whether a face of the wall over the bar found no partner at the joint and ends at its body's end there, uncut.
bool unpairedAtBodyEnd(const KalWallSectionComp& face, const KalCompSolution& solution, bool atStart)
{
    const KalGeSegment2d* body = straightBody(&face);
    return solution.partner == nullptr && !solution.unmitred && solution.closingCorners.empty() && body != nullptr &&
           face.getPointAtSolution(solution, atStart).distanceTo(atStart ? body->startPoint() : body->endPoint()) <=
               ZyGeContext::gTol.equalPoint();
}

// The face of a bar's layer towards the wall over the bar, given either face of the layer.
template <typename Face>
Face* layersNearFace(const WallOverBar& over, Face* layerFace)
{
    return layerFace != nullptr && layerFace->twin != nullptr &&
                   layerFace->crossOffset * over.towardsWall < layerFace->twin->crossOffset * over.towardsWall
               ? layerFace->twin
               : layerFace;
}

// The near face of the bar's layer of a priority that lies nearest the wall over the bar, or null.
KalWallSectionComp* nearestBarLayerOfPriority(const KalWallJoint& joint, const WallOverBar& over, int priority,
                                              double bottom)
{
    const KalSectionCompSet* barSet = over.bar->componentSetAt(bottom);
    KalWallSectionComp* nearest = nullptr;
    for (int index = 0; barSet != nullptr && index < barSet->componentCount(); ++index) {
        KalWallSectionComp* barFace = barSet->component(index);
        if (barLayerFace(joint, *over.bar, barFace, priority) && barFace->twin != nullptr &&
            barFace->crossOffset * over.towardsWall >= barFace->twin->crossOffset * over.towardsWall &&
            (nearest == nullptr || barFace->crossOffset * over.towardsWall > nearest->crossOffset * over.towardsWall)) {
            nearest = barFace;
        }
    }
    return nearest;
}

// Whether a point lies beside the straight body of the bar's face at a cross offset, on one piece of the bar at the
// joint or the other.
bool alongsideBarFace(const KalWallJoint& joint, const WallOverBar& over, const ZyGePoint2d& point, double crossOffset,
                      double bottom)
{
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallSection* piece = joint.wallConnection(index)->section;
        const KalSectionCompSet* pieceSet =
            piece != nullptr && piece->isSameWallAs(*over.bar) ? piece->componentSetAt(bottom) : nullptr;
        for (int at = 0; pieceSet != nullptr && at < pieceSet->componentCount(); ++at) {
            const KalWallSectionComp* pieceFace = pieceSet->component(at);
            const KalGeSegment2d* pieceBody = straightBody(pieceFace);
            if (pieceBody == nullptr ||
                std::fabs(pieceFace->crossOffset - crossOffset) > ZyGeContext::gTol.equalPoint()) {
                continue;
            }
            const ZyGeVector2d along = pieceBody->endPoint() - pieceBody->startPoint();
            const double share = (point - pieceBody->startPoint()).dotProduct(along) / along.lengthSqrd();
            if (share > 0.0 && share < 1.0) {
                return true;
            }
        }
    }
    return false;
}

// Whether the far end of a face of the wall over the bar lies beside the straight body of the bar's face at a cross
// offset, on one piece of the bar at the joint or the other.
bool farEndAlongsideBarFace(const KalWallJoint& joint, const WallOverBar& over, const KalWallSectionComp& face,
                            double crossOffset, double bottom)
{
    const KalGeSegment2d* body = straightBody(&face);
    return body != nullptr && alongsideBarFace(joint, over, over.wall->isStart ? body->endPoint() : body->startPoint(),
                                               crossOffset, bottom);
}

// The end of the bar, its two pieces at the wall's joint taken together, that a point lies past along the bar's line;
// none where the point's foot on that line falls between the bar's ends.
std::optional<ZyGePoint2d> barEndPast(const WallOverBar& over, const ZyGePoint2d& point)
{
    const ZyGePoint2d& origin = over.bar->startPoint();
    const ZyGeVector2d along = over.bar->endPoint() - origin;
    double low = 0.0;
    double high = along.dotProduct(along);
    ZyGePoint2d lowEnd = origin;
    ZyGePoint2d highEnd = over.bar->endPoint();
    if (const KalWallSection* other = over.bar->continuationAt(over.wall->joint)) {
        for (const ZyGePoint2d& end : {other->startPoint(), other->endPoint()}) {
            const double at = (end - origin).dotProduct(along);
            if (at < low) {
                low = at;
                lowEnd = end;
            } else if (at > high) {
                high = at;
                highEnd = end;
            }
        }
    }
    const double at = (point - origin).dotProduct(along);
    if (at < low) {
        return lowEnd;
    }
    if (at > high) {
        return highEnd;
    }
    return std::nullopt;
}

// How the twin of a face ending square short of the bar's layer, ending square itself, runs beside the layer's near
// face: clear of it up to the wall's far end, as its face does, or out through it within the wall's length, where a
// twin without a partner ends instead, as it would mitred with it.
enum class SquareTwinRun { ClearOfNearFace, OutThroughNearFace };

// How such a twin runs; none where it is partnered with another face of the bar than its face's partner, on one piece
// of the bar or the other, where it or its partner is not straight, or where it comes out through the near face but
// has a partner.
std::optional<SquareTwinRun> squareTwinRun(const KalWallSectionComp& twin, const KalWallSectionComp& partner,
                                           const KalWallSectionComp& twinPartner, bool atStart, bool twinUnpaired)
{
    const KalGeSegment2d* twinBody = straightBody(&twin);
    const KalGeSegment2d* twinNearFace = straightBody(&twinPartner);
    if (std::fabs(twinPartner.crossOffset - partner.crossOffset) > ZyGeContext::gTol.equalPoint() ||
        twinBody == nullptr || twinNearFace == nullptr) {
        return std::nullopt;
    }
    if (reachesLineOnlyPastFarEnd(*twinBody, atStart, *twinNearFace)) {
        return SquareTwinRun::ClearOfNearFace;
    }
    if (!twinUnpaired) {
        return std::nullopt;
    }
    return SquareTwinRun::OutThroughNearFace;
}

// Whether a face of a layer over the bar, one of whose two faces found no partner, ends alongside the bar's layer
// whose far face lies at the cross offset; asked of both faces, the partnered one too. One that comes out through that
// far face is cut there, which must lie alongside the layer; one that stays beyond it ends alongside it too, or past
// the bar's end, where the layer closes along the far face only as far as that end and keeps what lies past it whole.
bool endsAlongsideBarLayer(const KalWallJoint& joint, const WallOverBar& over, const KalWallSectionComp& side,
                           const KalGeSegment2d& farFace, double farOffset, double bottom)
{
    const KalGeSegment2d* body = straightBody(&side);
    if (body == nullptr) {
        return false;
    }
    const bool atStart = over.wall->isStart;
    if (const std::optional<ZyGePoint2d> out = comesOutThroughLine(*body, atStart, farFace)) {
        return alongsideBarFace(joint, over, *out, farOffset, bottom);
    }
    return farEndAlongsideBarFace(joint, over, side, farOffset, bottom) ||
           barEndPast(over, atStart ? body->endPoint() : body->startPoint()).has_value();
}

// Whether a layer over the bar, one of whose faces found no partner, closes alongside the bar's layer, beside the body
// of the layer's far face (at the cross offset) on one piece of the bar or the other: past the bar's end it would close
// over open ground. Where the twin comes out through the near face, the layer closes across the bar's layer between
// where the twin comes out and where the face comes out through the far face, and only those two points need lie
// alongside it: what lies past the bar's end beyond them is drawn whole. Otherwise both faces end alongside it.
bool partnerlessLayerClosesAlongside(const KalWallJoint& joint, const WallOverBar& over, const KalWallSectionComp& face,
                                     const KalGeSegment2d& body, bool twinComesOutThroughNearFace,
                                     const KalGeSegment2d& nearFace, const KalGeSegment2d& farFace, double farOffset,
                                     double bottom)
{
    if (!twinComesOutThroughNearFace) {
        return endsAlongsideBarLayer(joint, over, face, farFace, farOffset, bottom) &&
               endsAlongsideBarLayer(joint, over, *face.twin, farFace, farOffset, bottom);
    }
    const KalGeSegment2d* twinBody = straightBody(face.twin);
    const std::optional<ZyGePoint2d> twinOut =
        twinBody != nullptr ? lineCrossing(*twinBody, nearFace) : std::optional<ZyGePoint2d>();
    const std::optional<ZyGePoint2d> out = comesOutThroughLine(body, over.wall->isStart, farFace);
    return twinOut.has_value() && out.has_value() && alongsideBarFace(joint, over, *twinOut, farOffset, bottom) &&
           alongsideBarFace(joint, over, *out, farOffset, bottom);
}

// A face of the wall over the bar that ends square at its body's end, partnered with the near face of the bar's layer
// of its own priority, whose line it reaches only past the wall's far end if at all. Its twin is mitred with that
// layer, or, where twinMayEndSquare allows it, ends square short of the same face alike. There one of the two, or
// both, may instead have found no partner at all and end at their body's end, square as well. A twin without a
// partner may still come out through the near face within the wall's length, and then ends there as a mitred twin
// would. Holds the face's and its twin's solutions, whether the twin ends square or comes out so, and the straight
// bodies of the face and of the layer's near and far faces.
struct SquareEndOverBarLayer {
    KalCompSolution* solution = nullptr;
    const KalCompSolution* twinSolution = nullptr;
    bool twinEndsSquare = false;
    bool twinComesOutThroughNearFace = false;
    const KalGeSegment2d* body = nullptr;
    const KalGeSegment2d* nearFace = nullptr;
    const KalGeSegment2d* farFace = nullptr;
};
std::optional<SquareEndOverBarLayer> squareEndShortOfBarLayer(const KalWallJoint& joint, const WallOverBar& over,
                                                              KalWallSectionComp& face, double bottom,
                                                              bool twinMayEndSquare = false)
{
    const bool atStart = over.wall->isStart;
    const int priority = face.priorityAt(atStart);
    KalCompSolution* solution = face.getCompSolutionAt(atStart, bottom);
    const KalCompSolution* twinSolution =
        face.twin != nullptr ? face.twin->getCompSolutionAt(atStart, bottom) : nullptr;
    if (solution == nullptr || !solution->closingCorners.empty() || twinSolution == nullptr) {
        return std::nullopt;
    }
    // How the two faces end. A face without a partner counts as square beside a twin ending square, or beside a twin
    // without a partner either.
    const bool faceFoundNone = twinMayEndSquare && unpairedAtBodyEnd(face, *solution, atStart);
    const bool twinFoundNone = twinMayEndSquare && unpairedAtBodyEnd(*face.twin, *twinSolution, atStart);
    const bool bothUnpaired = faceFoundNone && twinFoundNone;
    const bool unpaired = faceFoundNone && (twinSolution->unmitred || bothUnpaired);
    const bool twinUnpaired = twinFoundNone && (solution->unmitred || bothUnpaired);
    bool twinEndsSquare = twinSolution->unmitred || twinUnpaired;
    if ((!solution->unmitred && !unpaired) || (twinEndsSquare && !twinMayEndSquare)) {
        return std::nullopt;
    }
    // The bar's layer each face ends short of. A face without a partner takes its twin's, and where neither has one,
    // the bar's layer of their priority nearest the wall stands for both. Beside a face without a partner, the other
    // may have found the layer on the piece of the bar running away from the wall, through the face that lies far
    // from the wall there, as the walls made first decide: the layer's near face stands for both alike.
    KalWallSectionComp* partner = solution->partner;
    const KalWallSectionComp* twinPartner = twinSolution->partner;
    if (bothUnpaired) {
        partner = nearestBarLayerOfPriority(joint, over, priority, bottom);
        twinPartner = partner;
    } else if (unpaired || twinUnpaired) {
        partner = layersNearFace(over, unpaired ? twinSolution->partner : solution->partner);
        twinPartner = partner;
    }
    if (!barLayerFace(joint, *over.bar, partner, priority) || !barLayerFace(joint, *over.bar, twinPartner, priority) ||
        partner->twin == nullptr ||
        partner->crossOffset * over.towardsWall < partner->twin->crossOffset * over.towardsWall) {
        return std::nullopt;
    }
    // The face runs clear of the layer's near face up to the wall's far end.
    const KalGeSegment2d* body = straightBody(&face);
    const KalGeSegment2d* nearFace = straightBody(partner);
    const KalGeSegment2d* farFace = straightBody(partner->twin);
    if (body == nullptr || nearFace == nullptr || farFace == nullptr ||
        !reachesLineOnlyPastFarEnd(*body, atStart, *nearFace)) {
        return std::nullopt;
    }
    // A twin ending square too is partnered with the same face of the bar's layer, on one piece of the bar or the
    // other, and runs clear of it as well, or, without a partner, comes out through it and ends there as if mitred.
    bool twinComesOutThroughNearFace = false;
    if (twinEndsSquare) {
        const std::optional<SquareTwinRun> run =
            squareTwinRun(*face.twin, *partner, *twinPartner, atStart, twinUnpaired);
        if (!run.has_value()) {
            return std::nullopt;
        }
        twinComesOutThroughNearFace = *run == SquareTwinRun::OutThroughNearFace;
        twinEndsSquare = !twinComesOutThroughNearFace;
    }
    if ((unpaired || twinUnpaired) &&
        !partnerlessLayerClosesAlongside(joint, over, face, *body, twinComesOutThroughNearFace, *nearFace, *farFace,
                                         partner->twin->crossOffset, bottom)) {
        return std::nullopt;
    }
    return SquareEndOverBarLayer{.solution = solution,
                                 .twinSolution = twinSolution,
                                 .twinEndsSquare = twinEndsSquare,
                                 .twinComesOutThroughNearFace = twinComesOutThroughNearFace,
                                 .body = body,
                                 .nearFace = nearFace,
                                 .farFace = farFace};
}

// Faces of a wall over the bar ending square short of the bar's layer, each with what was found of its end.
using SquareEnds = std::vector<std::pair<KalWallSectionComp*, SquareEndOverBarLayer>>;

// Whether a layer of a short wall over the bar, both of its faces ending square at the joint, lies wholly beyond the
// far face of the bar's layer of its priority and short of the bar's far face, alongside the bar, from the joint to the
// wall's far end: a cavity wall on its brick 400 long at 12 degrees over a cavity bar's plaster, its block in the bar's
// insulation and brick. The layer meets nothing of its own priority there, and drawn it would stand as a wedge apart
// from the rest of the wall, cutting the bar's layers round it.
bool liesWhollyInBarsWeakerLayers(const WallOverBar& over, const KalWallSectionComp& face,
                                  const SquareEndOverBarLayer& end, const KalGeSegment2d* barFar)
{
    const KalGeSegment2d* twinBody = straightBody(face.twin);
    if (twinBody == nullptr || barFar == nullptr) {
        return false;
    }
    const bool atStart = over.wall->isStart;
    const ZyGePoint2d nearStart = end.nearFace->startPoint();
    for (const KalGeSegment2d* body : {end.body, twinBody}) {
        for (const ZyGePoint2d& point : {body->startPoint(), body->endPoint()}) {
            if (sideOfLine(*end.farFace, point, nearStart) != -1 || sideOfLine(*barFar, point, nearStart) != 1 ||
                barEndPast(over, point).has_value()) {
                return false;
            }
        }
    }
    // Both faces end square at their bodies' ends here.
    const auto atBodyEnd = [&](const KalWallSectionComp& side, const KalGeSegment2d& body,
                               const KalCompSolution& solution) {
        return side.getPointAtSolution(solution, atStart).distanceTo(atStart ? body.startPoint() : body.endPoint()) <=
               ZyGeContext::gTol.equalPoint();
    };
    return atBodyEnd(face, *end.body, *end.solution) && atBodyEnd(*face.twin, *twinBody, *end.twinSolution);
}

// Whether nothing but the bar meets at the end of the bar at a point, one of the ends of its two pieces at the
// wall's joint.
bool barEndIsFree(const WallOverBar& over, const ZyGePoint2d& barEnd)
{
    for (const KalWallSection* piece : {over.bar, over.bar->continuationAt(over.wall->joint)}) {
        if (piece == nullptr) {
            continue;
        }
        for (const bool atStart : {true, false}) {
            const KalWallJoint* joint = piece->joint(atStart);
            const ZyGePoint2d end = atStart ? piece->startPoint() : piece->endPoint();
            if (joint != over.wall->joint && end.isEqualTo(barEnd)) {
                return joint == nullptr || joint->connectionCount() == 1;
            }
        }
    }
    return false;
}

// The entry of a face's twin among the square ends, where the twin ends square too; none otherwise.
const SquareEnds::value_type* squareEndingTwin(const SquareEnds& ends, const KalWallSectionComp& face,
                                               const SquareEndOverBarLayer& end)
{
    const auto twin =
        std::find_if(ends.begin(), ends.end(), [&](const auto& entry) { return entry.first == face.twin; });
    return end.twinEndsSquare && twin != ends.end() ? &*twin : nullptr;
}

// Whether a face of the wall over the bar crosses, on its body, the line across the bar through a point.
bool crossesAcrossBarAt(const WallOverBar& over, const KalWallSectionComp& face, const ZyGePoint2d& point,
                        double bottom)
{
    const ZyGeVector2d barAlong = over.bar->endPoint() - over.bar->startPoint();
    ZyGePoint2d crossing;
    return face.crossingOnBody(over.wall->isStart, bottom, point, ZyGeVector2d(-barAlong.y, barAlong.x), crossing);
}

// Where a face of a layer ending square over the bar, leaving the joint beyond the far face of the bar's layer of its
// priority within the bar's run, leaves that face's line for good: its far end where it stays beyond the line to it,
// else where it crosses the line on its body; with the side of the line its far end lies on.
struct FarFaceLeaving {
    ZyGePoint2d point;
    int farEndSide = 0; // -1 beyond the far face, 0 on its line, 1 across it

    bool staysBeyond() const { return farEndSide == -1; }
    bool farEndAcross() const { return farEndSide == 1; }
};

// None where the face leaves the joint elsewhere, or crosses the line only off its body.
std::optional<FarFaceLeaving> leavingOfFarFace(const WallOverBar& over, const SquareEndOverBarLayer& end,
                                               const KalWallSectionComp& face, const KalGeSegment2d& body,
                                               double bottom)
{
    const bool atStart = over.wall->isStart;
    const ZyGePoint2d nearStart = end.nearFace->startPoint();
    const ZyGePoint2d leaves = atStart ? body.startPoint() : body.endPoint();
    const ZyGePoint2d farEnd = atStart ? body.endPoint() : body.startPoint();
    if (sideOfLine(*end.farFace, leaves, nearStart) != -1 || barEndPast(over, leaves).has_value()) {
        return std::nullopt;
    }
    const int farEndSide = sideOfLine(*end.farFace, farEnd, nearStart);
    if (farEndSide == -1) {
        return FarFaceLeaving{farEnd, farEndSide};
    }
    const ZyGePoint2d farStart = end.farFace->startPoint();
    ZyGePoint2d point;
    if (!face.crossingOnBody(atStart, bottom, farStart, end.farFace->endPoint() - farStart, point)) {
        return std::nullopt;
    }
    return FarFaceLeaving{point, farEndSide};
}

// Where a face of a layer ending square over the bar and its twin leave the far face's line (leavingOfFarFace).
struct LayerLeavingFarFace {
    const KalWallSectionComp* twin = nullptr;
    FarFaceLeaving own;
    FarFaceLeaving twins;
};

// None where the twin does not end square too, or either face leaves the joint elsewhere.
std::optional<LayerLeavingFarFace> layerLeavingFarFace(const WallOverBar& over, const SquareEnds& ends,
                                                       const KalWallSectionComp& face, const SquareEndOverBarLayer& end,
                                                       double bottom)
{
    const SquareEnds::value_type* twin = squareEndingTwin(ends, face, end);
    if (twin == nullptr) {
        return std::nullopt;
    }
    const std::optional<FarFaceLeaving> own = leavingOfFarFace(over, end, face, *end.body, bottom);
    const std::optional<FarFaceLeaving> twins = leavingOfFarFace(over, end, *twin->first, *twin->second.body, bottom);
    if (!own.has_value() || !twins.has_value()) {
        return std::nullopt;
    }
    return LayerLeavingFarFace{twin->first, *own, *twins};
}

// A layer whose two faces, both ending square at the joint inside the bar beyond the far face of the bar's layer of
// their priority, come out through that far face only past a free end of the bar, or one of them does and the other
// stays beyond it to its far end past that end, lies across the bar's weaker layers short of that end and over open
// ground past it: the far face is no place for it to close, since past the bar's end nothing covers what it would
// leave out. A layer staying beyond the far face the whole length of the wall is not one such. It closes across the bar
// at its end instead: each face is cut where it crosses the line across the bar there. The point of that line on the
// bar's line, where the face is one such and both faces cross the line on their bodies; none otherwise.
std::optional<ZyGePoint2d> barEndBeforeLayersFarFace(const WallOverBar& over, const SquareEnds& ends,
                                                     const KalWallSectionComp& face, const SquareEndOverBarLayer& end,
                                                     double bottom)
{
    // One face at least comes out through the far face.
    const std::optional<LayerLeavingFarFace> leaving = layerLeavingFarFace(over, ends, face, end, bottom);
    if (!leaving.has_value() || (leaving->own.staysBeyond() && leaving->twins.staysBeyond())) {
        return std::nullopt;
    }
    const std::optional<ZyGePoint2d> barEnd = barEndPast(over, leaving->own.point);
    const std::optional<ZyGePoint2d> twinsBarEnd = barEndPast(over, leaving->twins.point);
    if (!barEnd.has_value() || !twinsBarEnd.has_value() || !barEnd->isEqualTo(*twinsBarEnd) ||
        !barEndIsFree(over, *barEnd)) {
        return std::nullopt;
    }
    if (!crossesAcrossBarAt(over, face, *barEnd, bottom) ||
        !crossesAcrossBarAt(over, *leaving->twin, *barEnd, bottom)) {
        return std::nullopt;
    }
    return barEnd;
}

// A layer whose two faces, both ending square at the joint inside the bar beyond the far face of the bar's layer of
// their priority, come out through that far face one short of a free end of the bar and the other only past it:
// closed along the far face from one to the other, it leaves open ground past the bar's end, where nothing covers what
// it leaves out. The face coming out past that end is cut instead where it crosses the line across the bar there, and
// the layer closes from that cut along the bar's end to the far face and on along it to its twin's cut. The corner
// where the bar's end meets the far face's line, where the face is one such and crosses the line across the bar on its
// body; none otherwise.
std::optional<ZyGePoint2d> farFaceCornerAtBarEnd(const WallOverBar& over, const SquareEnds& ends,
                                                 const KalWallSectionComp& face, const SquareEndOverBarLayer& end,
                                                 double bottom)
{
    // Both faces come out through the far face, their far ends across it.
    const std::optional<LayerLeavingFarFace> leaving = layerLeavingFarFace(over, ends, face, end, bottom);
    if (!leaving.has_value() || !leaving->own.farEndAcross() || !leaving->twins.farEndAcross() ||
        barEndPast(over, leaving->twins.point).has_value()) {
        return std::nullopt;
    }
    const std::optional<ZyGePoint2d> barEnd = barEndPast(over, leaving->own.point);
    if (!barEnd.has_value() || !barEndIsFree(over, *barEnd)) {
        return std::nullopt;
    }
    if (!crossesAcrossBarAt(over, face, *barEnd, bottom)) {
        return std::nullopt;
    }
    const ZyGePoint2d farStart = end.farFace->startPoint();
    const ZyGeVector2d farAlong = end.farFace->endPoint() - farStart;
    return farStart + farAlong * ((*barEnd - farStart).dotProduct(farAlong) / farAlong.dotProduct(farAlong));
}

// A face of a layer of a short wall over the bar may end square at the joint beyond the far face of the bar's layer
// of its priority and stay beyond that face to its far end, or end on it, while its twin, ending square too (or
// without a partner), comes out through the far face and is cut there (below): a cavity wall on its brick 620 long
// at 16.5 degrees over a cavity bar's plaster, its block's outer face ending just beyond the bar's block at its far
// end. The face has no point on its body where the layer could close along the far face, and left square at the joint
// it keeps a wedge of the layer in the bar's weaker layers. Where the wall's far end is free, the face is marked to lie
// beyond that face's line: its plan keeps only the point where the layer's closing at its far end crosses the line, so
// that the layer closes along the far face from its twin's cut out to that closing, and keeps only what lies inside the
// bar's layer, where that layer hides it. Past the bar's end nothing would cover what the layer leaves out, so where
// the face's far end lies past it the layer closes along the far face only as far as the bar's end, and keeps what
// lies past it whole. The faces' square ends are those found before any of them was cut.
void keepLayersShortOfBarLayersFarFace(const WallOverBar& over, const SquareEnds& ends, double bottom)
{
    const bool atStart = over.wall->isStart;
    const KalWallJoint* farJoint = over.wall->section->joint(!atStart);
    const KalGeSegment2d* barFar = barsFarFace(over, bottom);
    if (farJoint == nullptr || farJoint->connectionCount() != 1 || barFar == nullptr) {
        return;
    }
    // Only a lone wall's layer yields to the bar: beside a second wall, that wall is still cut round the layer, as
    // where it is drawn, and would be left open there.
    const bool alone = over.wall->joint != nullptr && loneWallOverBarFace(*over.wall->joint, bottom).has_value();
    for (const auto& [face, found] : ends) {
        const SquareEndOverBarLayer* end = &found;
        if (!end->twinEndsSquare) {
            continue;
        }
        // The face leaves the joint inside the bar, beyond the layer's far face, and ends beyond it or on it, or
        // comes out through it too near its far end to be cut there, where it has no cut either; its twin ends on
        // that face.
        const ZyGePoint2d leaves = atStart ? end->body->startPoint() : end->body->endPoint();
        const ZyGePoint2d farEnd = atStart ? end->body->endPoint() : end->body->startPoint();
        const ZyGePoint2d twinCut = face->twin->getPointAtSolution(*end->twinSolution, atStart);
        const ZyGePoint2d nearStart = end->nearFace->startPoint();
        if (alone && liesWhollyInBarsWeakerLayers(over, *face, *end, barFar)) {
            end->solution->yieldsToPartnersWall = true;
            continue;
        }
        const ZyGePoint2d farStart = end->farFace->startPoint();
        const ZyGeVector2d farAlong = end->farFace->endPoint() - farStart;
        ZyGePoint2d outThrough;
        if (sideOfLine(*end->farFace, leaves, nearStart) != -1 ||
            (sideOfLine(*end->farFace, farEnd, nearStart) == 1 &&
             face->crossingOnBody(atStart, bottom, farStart, farAlong, outThrough)) ||
            sideOfLine(*end->farFace, twinCut, nearStart) != 0 || sideOfLine(*barFar, leaves, nearStart) != 1) {
            continue;
        }
        KalCompSolution::Line line{farStart, farAlong, std::nullopt};
        // Where the face's far end lies past the bar's end and the twin's cut short of it, the line stops across the
        // bar there.
        if (const std::optional<ZyGePoint2d> barEnd = barEndPast(over, farEnd)) {
            const ZyGePoint2d stop =
                farStart + farAlong * ((*barEnd - farStart).dotProduct(farAlong) / farAlong.dotProduct(farAlong));
            if ((twinCut - stop).dotProduct(farAlong) * (farEnd - stop).dotProduct(farAlong) < 0.0) {
                line.stop = stop;
            }
        }
        end->solution->beyondFarFace = line;
    }
}

// A wall lying over a bar at a shallow angle may run so nearly along it that a face of one of its layers never
// comes out to the near face of the bar's layer of the same priority within the wall's length, while its twin does:
// a cavity wall on its brick over a cavity bar's plaster at 16 degrees, its block's outer face staying in the bar's
// block and insulation to its far end. Ending square at its body's end at the joint, that face would close its layer
// back across the bar's weaker layers behind the bar's layer, where the layer shows as a wedge apart from the rest of
// the wall, sitting in the bar's insulation and brick. Such a face ends instead where it comes out through the far
// face of the bar's layer, so that the layer closes within the bar's layer, and the bar's weaker layers stay whole.
// Shorter or shallower, neither face of the layer comes out to the near face within the wall's length, and both end
// square behind the far face: each that comes out through the far face ends there, so that the layer closes along
// that face, as it would a little longer, where its twin reaches the near face. A wall lying nearly along the bar may
// leave one of the two, or both, without a partner at all, ending at its body's end, which is as square. Longer, the
// one without a partner may come out through the near face within the wall's length while its twin stays beyond the
// far face, as a cavity wall on its brick 1500 long at 8 degrees does: it ends where it comes out, as mitred, and the
// twin where it comes out through the far face, so that the layer closes across the bar's layer between the two.
// The closing is not drawn there: the face keeps its partner (or stays without one) and stays unmitred, so the wall's
// layer gives way to the bar's layer of its priority at this end in the plan. Returns whether a cut moved.
bool endWallsFacesShortOfBarLayerOnItsFarFace(const KalWallJoint& joint, const WallOverBar& over, double bottom)
{
    const bool atStart = over.wall->isStart;
    const KalSectionCompSet* set = over.wall->section->componentSetAt(bottom);
    SquareEnds ends;
    for (int index = 0; index < set->componentCount(); ++index) {
        KalWallSectionComp* face = set->component(index);
        if (const std::optional<SquareEndOverBarLayer> end =
                squareEndShortOfBarLayer(joint, over, *face, bottom, true)) {
            ends.emplace_back(face, *end);
        }
    }
    bool moved = false;
    for (const auto& [face, found] : ends) {
        const SquareEndOverBarLayer* end = &found;
        ZyGePoint2d point;
        // A twin without a partner that comes out through the near face within the wall ends there, as mitred.
        if (end->twinComesOutThroughNearFace) {
            const ZyGePoint2d nearStart = end->nearFace->startPoint();
            if (face->twin->cutOnBodyToLine(atStart, bottom, nearStart, end->nearFace->endPoint() - nearStart, point)) {
                moved = true;
            }
        }
        // The face leaves the joint beyond the layer's far face.
        const ZyGePoint2d leaves = atStart ? end->body->startPoint() : end->body->endPoint();
        const ZyGePoint2d nearStart = end->nearFace->startPoint();
        if (sideOfLine(*end->farFace, leaves, nearStart) != -1) {
            continue;
        }
        // Where the twin ends square too, only a face leaving the joint inside the bar, short of the bar's far face,
        // closes the layer over the bar's weaker layers; one leaving it beyond the bar runs on over open ground, and
        // the layer with it.
        if (end->twinEndsSquare) {
            const KalGeSegment2d* barFar = barsFarFace(over, bottom);
            if (barFar == nullptr || sideOfLine(*barFar, leaves, nearStart) != 1) {
                continue;
            }
        }
        if (const std::optional<ZyGePoint2d> barEnd = barEndBeforeLayersFarFace(over, ends, *face, *end, bottom)) {
            const ZyGeVector2d barAlong = over.bar->endPoint() - over.bar->startPoint();
            if (face->cutOnBodyToLine(atStart, bottom, *barEnd, ZyGeVector2d(-barAlong.y, barAlong.x), point)) {
                moved = true;
            }
            continue;
        }
        const ZyGeVector2d barAlong = over.bar->endPoint() - over.bar->startPoint();
        if (const std::optional<ZyGePoint2d> corner = farFaceCornerAtBarEnd(over, ends, *face, *end, bottom);
            corner.has_value() &&
            face->cutOnBodyToLine(atStart, bottom, *corner, ZyGeVector2d(-barAlong.y, barAlong.x), point)) {
            end->solution->closingCorners = {*corner};
            moved = true;
            continue;
        }
        const ZyGePoint2d farStart = end->farFace->startPoint();
        if (face->cutOnBodyToLine(atStart, bottom, farStart, end->farFace->endPoint() - farStart, point)) {
            moved = true;
        }
    }
    keepLayersShortOfBarLayersFarFace(over, ends, bottom);
    return moved;
}

// The same for every wall over the bar at the joint, alone there or beside others: the rule looks only at faces
// partnered with the bar's layers. Returns whether a cut moved.
bool endFacesShortOfBarLayerOnItsFarFace(const KalWallJoint& joint, double bottom)
{
    bool moved = false;
    for (const WallOverBar& over : wallsOverBarFace(joint, bottom)) {
        moved = endWallsFacesShortOfBarLayerOnItsFarFace(joint, over, bottom) || moved;
    }
    return moved;
}

// A face of a lone wall over the bar that ends square at its body's end inside the bar's layer of its own priority,
// reaching the layer's near face only past the wall's far end, while its twin is mitred with that face: the bar's layer
// closes through the joint's point of the layer there, and a straight closing of the wall's layer from the square end
// to its twin's cut leaves the sliver between the two closings to nobody. The wall's layer closes through that point
// too, along the bar's layer's own closing, inside that layer: the bar draws no edge there, and the closing is marked
// so that the wall draws none either. Beside a second wall the joint's point need not be the two layers' own, so only
// a lone wall is closed so. Set once the joint's points are evaluated; every cleanup of the joint sets it again, as it
// finds the cuts anew.
void closeSquareEndsInBarLayerThroughJoint(const KalWallJoint& joint, double bottom, const KalWallCompJoint& compJoint)
{
    const std::optional<WallOverBar> over = loneWallOverBarFace(joint, bottom);
    if (!over.has_value()) {
        return;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const bool atStart = over->wall->isStart;
    const KalSectionCompSet* set = over->wall->section->componentSetAt(bottom);
    for (int index = 0; index < set->componentCount(); ++index) {
        KalWallSectionComp* face = set->component(index);
        const std::optional<SquareEndOverBarLayer> end = squareEndShortOfBarLayer(joint, *over, *face, bottom);
        ZyGePoint2d corner;
        if (!end.has_value() || !end->twinSolution->closingCorners.empty() || !compJoint.getPoint(face, corner)) {
            continue;
        }
        const ZyGePoint2d square = face->getPointAtSolution(*end->solution, atStart);
        const ZyGePoint2d mitre = face->twin->getPointAtSolution(*end->twinSolution, atStart);
        // The square end and the joint's point lie strictly inside the bar's layer.
        const ZyGePoint2d nearStart = end->nearFace->startPoint();
        const ZyGePoint2d farStart = end->farFace->startPoint();
        const ZyGeVector2d nearAlong = end->nearFace->endPoint() - nearStart;
        const ZyGeVector2d farAlong = end->farFace->endPoint() - farStart;
        const auto inside = [&](const ZyGePoint2d& point) {
            return crossOf(nearAlong, point - nearStart) * crossOf(nearAlong, farStart - nearStart) >
                       tolerance * nearAlong.length() &&
                   crossOf(farAlong, point - farStart) * crossOf(farAlong, nearStart - farStart) >
                       tolerance * farAlong.length();
        };
        if (!inside(square) || !inside(corner) || corner.distanceTo(square) <= tolerance ||
            corner.distanceTo(mitre) <= tolerance) {
            continue;
        }
        // The point lies behind the straight closing, away from the wall's body, so that the layer only grows.
        const ZyGeVector2d closing = mitre - square;
        const ZyGeVector2d along = end->body->endPoint() - end->body->startPoint();
        const ZyGeVector2d inwards = atStart ? along : -along;
        if (crossOf(closing, corner - square) * crossOf(closing, inwards) >= 0.0) {
            continue;
        }
        end->solution->closingCorners = {corner};
        end->solution->closesAlongPartner = true;
    }
}

// The cuts of a face at one end, held aside while the joint is cleaned again without its wall.
struct HeldCuts {
    KalWallSectionComp* face;
    bool atStart;
    std::vector<std::unique_ptr<KalCompSolution>> solutions;
};

// Takes away the cuts of every face of the wall at the end, to be put back by putBackCuts.
void holdCuts(const KalWallConnection& end, std::vector<HeldCuts>& held)
{
    for (int set = 0; set < end.section->componentSetCount(); ++set) {
        const KalSectionCompSet* faces = end.section->componentSet(set);
        for (int index = 0; index < faces->componentCount(); ++index) {
            KalWallSectionComp* face = faces->component(index);
            held.push_back({face, end.isStart, face->takeSolutions(end.isStart)});
        }
    }
}

void putBackCuts(std::vector<HeldCuts>& held)
{
    for (HeldCuts& cuts : held) {
        for (auto& solution : cuts.solutions) {
            cuts.face->appendCompSolution(cuts.atStart, std::move(solution));
        }
    }
}
} // namespace

bool KalWallJoint::onlyPassesWallsLyingAlongOneAnother() const
{
    // At least two walls, each with the two pieces that meet here.
    constexpr std::size_t kTwoWallsThrough = 4;
    if (m_connections.size() < kTwoWallsThrough || m_connections.size() % 2 != 0) {
        return false;
    }
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        if (section == nullptr || section->parentCurveIsClosed() || section->baseCurve() == nullptr) {
            return false;
        }
    }
    const KalWallConnection& first = *m_connections[0];
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        if (!lieOnOneCarrier(first, *connection)) {
            return false;
        }
        // The wall runs on through the joint: its only other end here is that of its next piece.
        int others = 0;
        int onwards = 0;
        for (const auto& other : m_connections) {
            if (other != connection && other->section->isSameWallAs(*section)) {
                ++others;
                onwards += other->isStart != connection->isStart ? 1 : 0;
            }
        }
        if (others != 1 || onwards != 1) {
            return false;
        }
    }
    return true;
}

bool KalWallJoint::cleanUp(std::vector<ZyDbObjectId>& ids)
{
    // A wall ending alone on one face of a bar that runs on through the joint, with two or more walls ending on its
    // other face, meets the bar as at a tee where the bar lies between it and them (wallApartBeyondBar): no face of
    // theirs is a partner for one of its faces, and what they make of the bar's other face is no business of its own.
    // The joint is cleaned as the tee of the bar and that wall, and then as the joint of the bar and the walls across
    // it, as though the lone wall were not there; that settles the bar's faces, and the lone wall keeps its cuts from
    // the tee.
    m_teesBesideSquared.clear();
    m_teeTrials = 0;
    if (const KalWallConnection* alone = wallApartBeyondBar()) {
        return cleanUpAsTeeAndRest(ids, *alone, nullptr);
    }
    return cleanUpBesideSquared(ids, nullptr);
}

bool KalWallJoint::cleanUpBesideSquared(std::vector<ZyDbObjectId>& ids, std::vector<const KalWallConnection*>* settled)
{
    const std::size_t known = ids.size();
    const std::size_t teesKnown = m_teesBesideSquared.size();
    std::vector<const KalWallConnection*> squared;
    bool leftAlone = cleanUpEveryWall(ids, &squared);
    if (settled != nullptr) {
        *settled = squared;
    }
    // Walls ended square on a bar take no partner but the bar's, and a wall beside them meets the bar as it would
    // without them; but the rules that square walls on a bar weigh the bar, the wall and one more. Where three or
    // more walls end on a straight bar, the one left over once the others end square on it, or, where none does,
    // the one rising most steeply from it, is cleaned with the bar as at a tee, and the others with the bar as
    // though it were not there, provided that they then all end square on the bar or, four or more, meet it so in
    // turn. A wall alone beyond the bar is cleaned so only where the bar lies between it and them
    // (wallApartBeyondBar, above).
    // Walls rising equally steeply are tried in turn, so that the one chosen does not hang on the order in which
    // the walls were made. Each trial cleans the rest in turn the same way, so that the trials multiply with the
    // walls: past kMostTeeTrials for the whole joint, as only many walls rising alike on one bar ask, no more are
    // made, and the walls not yet settled are cleaned together.
    const std::vector<const KalWallConnection*> tees = wallsBesideSquaredWalls(squared);
    bool triedApart = false;
    for (const KalWallConnection* tee : tees) {
        if (endsAloneBeyondBar(*tee)) {
            continue;
        }
        if (m_teeTrials >= kMostTeeTrials) {
            break;
        }
        ++m_teeTrials;
        ids.resize(known);
        m_teesBesideSquared.resize(teesKnown);
        std::vector<const KalWallConnection*> squaredApart;
        const bool apartLeftAlone = cleanUpAsTeeAndRest(ids, *tee, &squaredApart);
        const bool othersSquare = std::all_of(m_connections.begin(), m_connections.end(), [&](const auto& connection) {
            return connection.get() == tee || connection->section->continuationAt(this) != nullptr ||
                   std::find(squaredApart.begin(), squaredApart.end(), connection.get()) != squaredApart.end();
        });
        if (othersSquare) {
            noteTeeBesideSquared(*tee);
            if (settled != nullptr) {
                *settled = std::move(squaredApart);
                settled->push_back(tee);
            }
            return apartLeftAlone;
        }
        triedApart = true;
    }
    if (triedApart) {
        ids.resize(known);
        m_teesBesideSquared.resize(teesKnown);
        leftAlone = cleanUpEveryWall(ids, &squared);
        if (settled != nullptr) {
            *settled = squared;
        }
    }
    // Where the cleanup of every wall squared all the others beside it, as it may where the wall reaches past a
    // short bar's end, they keep their square ends and the wall meets the bar as at a tee.
    if (tees.size() == 1 && !squared.empty() && wallsBesideSquaredWalls(squared) == tees) {
        cleanUpTeeBesideSquared(ids, *tees.front(), squared);
        noteTeeBesideSquared(*tees.front());
        if (settled != nullptr) {
            settled->push_back(tees.front());
        }
    }
    return leftAlone;
}

void KalWallJoint::noteTeeBesideSquared(const KalWallConnection& tee)
{
    m_teesBesideSquared.emplace_back(&tee, tee.section);
}

bool KalWallJoint::cleanedAsTeeBesideSquared(const KalWallConnection& end) const
{
    const bool noted = std::any_of(m_teesBesideSquared.begin(), m_teesBesideSquared.end(),
                                   [&](const auto& tee) { return tee.first == &end && tee.second == end.section; });
    return noted && std::any_of(m_connections.begin(), m_connections.end(),
                                [&](const auto& connection) { return connection.get() == &end; });
}

void KalWallJoint::cleanUpTeeBesideSquared(std::vector<ZyDbObjectId>& ids, const KalWallConnection& tee,
                                           const std::vector<const KalWallConnection*>& squared)
{
    const std::size_t known = ids.size();
    // The squared walls' cuts are held aside while the bar and the wall are cleaned again as a tee.
    std::vector<HeldCuts> cuts;
    for (const KalWallConnection* end : squared) {
        holdCuts(*end, cuts);
    }
    std::vector<std::unique_ptr<KalWallCompJoint>> every = std::move(m_compJoints);
    m_compJoints.clear();
    const KalWallSection* bar = pieceRunningOnThrough();
    static_cast<void>(cleanUpOnly(ids, [&](const KalWallConnection& connection) {
        return &connection == &tee || connection.section->isSameWallAs(*bar);
    }));
    ids.resize(known);
    putBackCuts(cuts);
    // The squared walls' faces are found where the cleanup of every wall left them, the bar's and the wall's where
    // the tee did.
    for (auto& compJoint : every) {
        m_compJoints.push_back(std::move(compJoint));
    }
}

std::vector<const KalWallConnection*>
KalWallJoint::wallsBesideSquaredWalls(const std::vector<const KalWallConnection*>& squared) const
{
    const KalWallSection* bar = pieceRunningOnThrough();
    if (bar == nullptr || bar->baseCurve() == nullptr || !bar->baseCurve()->isKindOf(ZyGe::kLineSeg2d)) {
        return {};
    }
    const KalWallConnection* barEnd = nullptr;
    std::vector<const KalWallConnection*> ending;
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        if (section == nullptr) {
            return {};
        }
        if (section->isSameWallAs(*bar)) {
            barEnd = barEnd != nullptr ? barEnd : connection.get();
        } else if (section->continuationAt(this) != nullptr ||
                   std::any_of(ending.begin(), ending.end(), [&](const KalWallConnection* other) {
                       return other->section->isSameWallAs(*section);
                   })) {
            return {};
        } else {
            ending.push_back(connection.get());
        }
    }
    constexpr std::size_t kThreeEnding = 3;
    if (barEnd == nullptr || ending.size() < kThreeEnding) {
        return {};
    }
    std::vector<const KalWallConnection*> left;
    for (const KalWallConnection* end : ending) {
        if (std::find(squared.begin(), squared.end(), end) == squared.end()) {
            left.push_back(end);
        }
    }
    if (left.size() == 1) {
        return left;
    }
    if (left.size() != ending.size()) {
        return {};
    }
    // Where the cleanup squared none, the steepest, and every other rising as steeply, in the joint's order. A wall
    // rises as steeply as another that does where the two differ by no more than kAsSteep, so that walls a hair
    // apart in turn are taken together, whichever of them rises most: the rises, steepest first, are taken while
    // each lies within kAsSteep of the one before. A wall alone beyond the bar is no tee beside three or more on
    // its other face: the steepest of those is.
    std::vector<const KalWallConnection*> besideOthers;
    std::copy_if(ending.begin(), ending.end(), std::back_inserter(besideOthers),
                 [&](const KalWallConnection* end) { return !endsAloneBeyondBar(*end); });
    const std::vector<const KalWallConnection*>& rising = besideOthers.size() >= kThreeEnding ? besideOthers : ending;
    std::vector<double> rises;
    for (const KalWallConnection* end : rising) {
        rises.push_back(riseFromBar(*end, *barEnd));
    }
    std::sort(rises.begin(), rises.end(), std::greater<>());
    double shallowestTied = rises.front();
    for (std::size_t index = 1; index < rises.size() && rises[index - 1] - rises[index] <= kAsSteep; ++index) {
        shallowestTied = rises[index];
    }
    std::vector<const KalWallConnection*> steepest;
    for (const KalWallConnection* end : rising) {
        const double rise = riseFromBar(*end, *barEnd);
        if (rise > ZyGeContext::gTol.equalVector() && rise >= shallowestTied) {
            steepest.push_back(end);
        }
    }
    return steepest;
}

bool KalWallJoint::cleanUpAsTeeAndRest(std::vector<ZyDbObjectId>& ids, const KalWallConnection& alone,
                                       std::vector<const KalWallConnection*>* squared)
{
    const KalWallSection* bar = pieceRunningOnThrough();
    static_cast<void>(cleanUpOnly(ids, [&](const KalWallConnection& connection) {
        return &connection == &alone || connection.section->isSameWallAs(*bar);
    }));
    std::vector<std::unique_ptr<KalWallCompJoint>> tee = std::move(m_compJoints);
    m_compJoints.clear();
    // The lone wall's cuts are held aside while the bar's faces, their partners, are cleaned again.
    std::vector<HeldCuts> cuts;
    holdCuts(alone, cuts);
    const bool leftAlone = cleanUpOnly(
        ids, [&](const KalWallConnection& connection) { return &connection != &alone; }, squared, true);
    putBackCuts(cuts);
    // The tee's records come after the joint's own, so that a face of the bar is found where the walls across it
    // left it, and the lone wall's faces where the tee left them.
    for (auto& compJoint : tee) {
        m_compJoints.push_back(std::move(compJoint));
    }
    return leftAlone;
}

bool KalWallJoint::cleanUpOnly(std::vector<ZyDbObjectId>& ids,
                               const std::function<bool(const KalWallConnection&)>& keep,
                               std::vector<const KalWallConnection*>* squared, bool besideSquared)
{
    // The connections left out are held aside for the cleanup and put back in their places after it, so that the
    // cleanup meets only the others and leaves the solutions of the faces of those held aside as they are.
    std::vector<std::unique_ptr<KalWallConnection>> every = std::move(m_connections);
    m_connections.clear();
    std::vector<std::size_t> kept;
    for (std::size_t index = 0; index < every.size(); ++index) {
        if (keep(*every[index])) {
            kept.push_back(index);
            m_connections.push_back(std::move(every[index]));
        }
    }
    const bool leftAlone = besideSquared ? cleanUpBesideSquared(ids, squared) : cleanUpEveryWall(ids, squared);
    for (std::size_t index = 0; index < kept.size(); ++index) {
        every[kept[index]] = std::move(m_connections[index]);
    }
    m_connections = std::move(every);
    return leftAlone;
}

bool KalWallJoint::cleanUpEveryWall(std::vector<ZyDbObjectId>& ids, std::vector<const KalWallConnection*>* squared)
{
    const std::size_t known = ids.size();
    m_pairsOfEnds.clear();
    for (;;) {
        bool reachedOut = false;
        bool leftAlone = cleanUp(ids, true, reachedOut);
        if (reachedOut) {
            // Matched with each other past their ends, the walls ending on the bar would stand out beyond it.
            ids.resize(known);
            leftAlone = cleanUp(ids, false, reachedOut);
        }
        // A wall ending where another runs on through, lying nearly along it, has faces that meet one piece of
        // the bar, or both, only beyond the far end of one of them, and may have others mitred with the other
        // piece. Cut so face by face, a layer would run far along the one piece on one face and end at the joint
        // on the other, and the bar's layers would end at the joint on some faces and run on on others, leaving
        // wedges open along the bar or layers drawn twice: every face of the ending wall ends square instead,
        // the bar's faces run on through, and the joint is cleaned again.
        if (!squareEndsOnBarsAlongThem()) {
            if (squared != nullptr) {
                squared->clear();
                for (const auto& connection : m_connections) {
                    if (endsSquareOnABar(*connection)) {
                        squared->push_back(connection.get());
                    }
                }
            }
            m_pairsOfEnds.clear();
            return leftAlone;
        }
        ids.resize(known);
    }
}

KalWallJoint::PairOfEnds* KalWallJoint::pairOfEnds(const KalWallConnection& one, const KalWallConnection& two)
{
    if (one.section == nullptr || two.section == nullptr || one.section->isSameWallAs(*two.section)) {
        return nullptr;
    }
    for (PairOfEnds& pair : m_pairsOfEnds) {
        if ((pair.one == &one && pair.two == &two) || (pair.one == &two && pair.two == &one)) {
            return &pair;
        }
    }
    m_pairsOfEnds.push_back({&one, &two});
    return &m_pairsOfEnds.back();
}

bool KalWallJoint::endsSquareOnABar(const KalWallConnection& end) const
{
    return std::any_of(m_pairsOfEnds.begin(), m_pairsOfEnds.end(), [&](const PairOfEnds& pair) {
        return pair.square && (pair.one == &end || pair.two == &end) && end.section != nullptr &&
               end.section->continuationAt(this) == nullptr;
    });
}

bool KalWallJoint::endsSquareBesideWallAlone(const KalWallConnection& end) const
{
    return endsSquareOnABar(end) &&
           std::any_of(m_pairsOfEnds.begin(), m_pairsOfEnds.end(), [&](const PairOfEnds& pair) {
               return pair.squareBesideAlone && (pair.one == &end || pair.two == &end);
           });
}

bool KalWallJoint::endsSquareBesideRisingWall(const KalWallConnection& end) const
{
    return endsSquareOnABar(end) &&
           std::any_of(m_pairsOfEnds.begin(), m_pairsOfEnds.end(), [&](const PairOfEnds& pair) {
               return pair.besideRisingWall && (pair.one == &end || pair.two == &end);
           });
}

bool KalWallJoint::endsSquareOnBar(const KalWallConnection& end, const KalWallSection& bar) const
{
    if (end.section == nullptr || end.section->continuationAt(this) != nullptr || bar.continuationAt(this) == nullptr) {
        return false;
    }
    return std::any_of(m_pairsOfEnds.begin(), m_pairsOfEnds.end(), [&](const PairOfEnds& pair) {
        const KalWallConnection* other = pair.one == &end ? pair.two : pair.two == &end ? pair.one : nullptr;
        return pair.square && other != nullptr && other->section != nullptr && other->section->isSameWallAs(bar);
    });
}

bool KalWallJoint::endsSquareApart(const KalWallConnection& own, const KalWallSectionComp& match,
                                   bool matchIsStart) const
{
    const KalWallSection* other = match.section();
    const KalWallConnection* theirs = other != nullptr ? other->connection(matchIsStart) : nullptr;
    if (theirs == nullptr || own.section == nullptr) {
        return false;
    }
    // Two walls both ending here, squared on one another where they lie too nearly on one another for a mitre, take
    // partners in each other's faces, each face ending square against its like, so that the plan lets the later give
    // way where both cover; a third wall's faces take none in theirs.
    const bool together = std::any_of(m_pairsOfEnds.begin(), m_pairsOfEnds.end(), [&](const PairOfEnds& pair) {
        return pair.square && ((pair.one == &own && pair.two == theirs) || (pair.one == theirs && pair.two == &own)) &&
               own.section->continuationAt(this) == nullptr && other->continuationAt(this) == nullptr;
    });
    return !together && ((endsSquareOnABar(own) && other->continuationAt(this) == nullptr) ||
                         (endsSquareOnABar(*theirs) && own.section->continuationAt(this) == nullptr));
}

bool KalWallJoint::squareEndsOnBarsAlongThem()
{
    const auto isStraight = [](const KalWallSection& section) {
        return section.baseCurve() != nullptr && !section.baseCurve()->isKindOf(ZyGe::kCircArc2d);
    };
    // Where one of the two is curved, the wall lies along the bar beside the joint alone where their baselines, the
    // bar's on both sides of the joint, meet nowhere else farther from it than the widest wall is wide: a wall that
    // crosses the bar again is cut face by face, so that what the two cover at the crossing is drawn once.
    const auto meetOnlyHere = [&](const KalWallSection& one, const KalWallSection& two) {
        const double apart = getMaxWallWidth();
        const auto pieces = [&](const KalWallSection& wall) {
            std::vector<const ZyGeCurve2d*> curves{wall.baseCurve()};
            if (const KalWallSection* next = wall.continuationAt(this)) {
                curves.push_back(next->baseCurve());
            }
            return curves;
        };
        for (const ZyGeCurve2d* first : pieces(one)) {
            for (const ZyGeCurve2d* second : pieces(two)) {
                int count = 0;
                std::array<ZyGePoint2d, 2> points;
                if (first == nullptr || second == nullptr ||
                    !KalGeIntersect::intersectCurves(*first, *second, count, points[0], points[1])) {
                    continue;
                }
                for (int index = 0; index < count; ++index) {
                    if (points[static_cast<std::size_t>(index)].distanceTo(m_location) > apart) {
                        return false;
                    }
                }
            }
        }
        return true;
    };
    // How far a point lies from the whole line or circle of a wall's baseline.
    const auto offCarrier = [](const ZyGeCurve2d& carrier, const ZyGePoint2d& point) {
        if (carrier.isKindOf(ZyGe::kCircArc2d)) {
            const auto& arc = static_cast<const ZyGeCircArc2d&>(carrier);
            return std::fabs(point.distanceTo(arc.center()) - arc.radius());
        }
        const auto& line = static_cast<const ZyGeLineSeg2d&>(carrier);
        const ZyGeVector2d along = (line.endPoint() - line.startPoint()).normal();
        return std::fabs(along.crossProduct(point - line.startPoint()));
    };
    // Whether the ending wall keeps moving away from the bar's line or circle all along its length, as a straight
    // wall leaving a straight bar does: a straight wall running into a circle comes back towards it past the
    // chord's middle, and its layers back into the bar's.
    const auto movesAway = [&](const KalWallConnection& ending, const KalWallSection& bar) {
        const ZyGeCurve2d* own = ending.section->baseCurve();
        const ZyGeCurve2d* carrier = bar.baseCurve();
        if (own == nullptr || carrier == nullptr ||
            !(carrier->isKindOf(ZyGe::kCircArc2d) || carrier->isKindOf(ZyGe::kLineSeg2d))) {
            return false;
        }
        constexpr int kSamples = 32;
        const ZyGeInterval interval = own->interval();
        double last = 0.0;
        for (int step = 0; step <= kSamples; ++step) {
            const double share = static_cast<double>(step) / kSamples;
            const double param = ending.isStart ? interval.lowerBound() + share * interval.length()
                                                : interval.upperBound() - share * interval.length();
            const double off = offCarrier(*carrier, own->evalPoint(param));
            if (off < last - ZyGeContext::gTol.equalPoint()) {
                return false;
            }
            last = off;
        }
        return true;
    };
    const auto sameWalls = [](const PairOfEnds& first, const PairOfEnds& second) {
        const KalWallSection& a = *first.one->section;
        const KalWallSection& b = *first.two->section;
        const KalWallSection& c = *second.one->section;
        const KalWallSection& d = *second.two->section;
        return (a.isSameWallAs(c) && b.isSameWallAs(d)) || (a.isSameWallAs(d) && b.isSameWallAs(c));
    };
    // With a third wall at the joint, that wall may have cut a layer of the bar, on either piece, whose faces the
    // ending wall's faces meet too: that layer cannot run on whole past the squared end, and both walls would end
    // square there and leave the joint open along the bar. Such walls keep the face-by-face cut, and so do the
    // walls of a joint with more walls than the bar, the ending wall and one more. A wall ending alone on the bar's
    // other side from two or more is not counted (endsAloneBeyondBar): the bar lies between it and them, and neither
    // its layers nor what it cuts of the bar's decide how they end.
    std::vector<const KalWallSection*> walls;
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        if (section != nullptr && !endsAloneBeyondBar(*connection) &&
            std::none_of(walls.begin(), walls.end(),
                         [&](const KalWallSection* wall) { return wall->isSameWallAs(*section); })) {
            walls.push_back(section);
        }
    }
    constexpr std::size_t kBarEndingAndThird = 3;
    if (walls.size() > kBarEndingAndThird) {
        return false;
    }
    const auto thirdWallCutsBar = [&](const KalWallSection& ending, const KalWallSection& bar) {
        std::vector<std::int32_t> againstEnding;
        std::vector<std::int32_t> againstThird;
        everyCutOfBarByOtherWalls(m_connections, bar, [&](const KalWallSectionComp& face, const KalWallSection& other) {
            if (other.isSameWallAs(ending)) {
                againstEnding.push_back(face.styleComponentIndex);
            } else if (std::none_of(walls.begin(), walls.end(),
                                    [&](const KalWallSection* wall) { return wall->isSameWallAs(other); })) {
                return true;
            } else {
                againstThird.push_back(face.styleComponentIndex);
            }
            return true;
        });
        return std::any_of(againstEnding.begin(), againstEnding.end(), [&](const auto& face) {
            return std::find(againstThird.begin(), againstThird.end(), face) != againstThird.end();
        });
    };
    // A squared end takes no partner but the bar's and gives the third wall's faces none: each layer of the two
    // walls then ends on the bar's layer of its own priority. Where the bar has no layer of a priority of either
    // wall, that layer would run on through the bar and the other wall to the joint point, so the joint keeps the
    // face-by-face cut.
    const auto priorities = [&](const KalWallSection& wall) {
        std::set<int> found;
        for (const auto& connection : m_connections) {
            const KalWallSection* section = connection->section;
            if (section == nullptr || !section->isSameWallAs(wall)) {
                continue;
            }
            for (int set = 0; set < section->componentSetCount(); ++set) {
                const KalSectionCompSet* components = section->componentSet(set);
                for (int index = 0; index < components->componentCount(); ++index) {
                    found.insert(components->component(index)->priorityAt(connection->isStart));
                }
            }
        }
        return found;
    };
    const auto barHasEveryPriority = [&](const KalWallSection& bar) {
        if (walls.size() < kBarEndingAndThird) {
            return true;
        }
        const std::set<int> barPriorities = priorities(bar);
        return std::all_of(walls.begin(), walls.end(), [&](const KalWallSection* wall) {
            const std::set<int> own = priorities(*wall);
            return wall->isSameWallAs(bar) ||
                   std::includes(barPriorities.begin(), barPriorities.end(), own.begin(), own.end());
        });
    };
    // Whether some face of the wall was mitred with a face of the bar near the joint and none met one only beyond an
    // end or far from the wall's end: the wall meets the bar as at a corner, however little it rises from it.
    const auto mitredOnlyNearBar = [&](const KalWallConnection& end, const KalWallSection& bar) {
        bool near = false;
        for (const PairOfEnds& pair : m_pairsOfEnds) {
            const KalWallConnection* other = pair.one == &end ? pair.two : pair.two == &end ? pair.one : nullptr;
            if (other == nullptr || other->section == nullptr || !other->section->isSameWallAs(bar)) {
                continue;
            }
            if (pair.metBeyondEnds || pair.mitredFar) {
                return false;
            }
            near = near || pair.mitred;
        }
        return near;
    };
    // Nor does a wall end square beside a third that lies nearly along the bar too: the two would lie on one another
    // over the bar. A third that meets the bar as at a corner (mitredOnlyNearBar) rises from it, however little.
    const auto thirdRisesFromBar = [&](const KalWallSection& ending, const KalWallSection& bar) {
        const KalWallConnection* along = nullptr;
        for (const auto& connection : m_connections) {
            if (connection->section != nullptr && connection->section->isSameWallAs(bar)) {
                along = connection.get();
            }
        }
        return along != nullptr && std::all_of(m_connections.begin(), m_connections.end(), [&](const auto& connection) {
                   const KalWallSection* section = connection->section;
                   return section == nullptr || section->isSameWallAs(bar) || section->isSameWallAs(ending) ||
                          endsAloneBeyondBar(*connection) ||
                          std::fabs(tangentAtJoint(*connection).crossProduct(tangentAtJoint(*along))) >= kNearlyAlong ||
                          mitredOnlyNearBar(*connection, bar);
               });
    };
    // Beside a third wall, a wall lying along the bar may end square also where the bar lacks a layer of some
    // priority or the third wall cut a layer of the bar that the ending wall's faces meet, if cut face by face it
    // runs a layer on past its end to the third wall's: mitred with it behind its own end by more than it is wide,
    // outside the bar's strip, where that layer stands out beyond the bar outside every wall. It does so only where
    // the third wall meets the bar as a wall ending on it alone would: nothing of the ending wall's end lies on the
    // third wall's side of the bar. A third wall leaving the bar on the ending wall's side may keep its layers on
    // either side of its own line: left without a partner by the squared end, they end on the bar's layers as on the
    // bar alone, and where they cross the ending wall's layers the stronger of the two gives the other its outline.
    // One leaving it on the other side must keep its layers on the side of its line away from the ending wall, or
    // they run on through the bar round a wedge left open beside the squared end. The third wall may cut the
    // bar's layers as it would alone: the bar's faces and the third wall's find their partners as though the squared
    // wall were not there (getMatchingComp).
    const auto crossExtent = [](const KalWallSection& wall) {
        std::pair<double, double> extent{std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
        const KalSectionCompSet* faces = wall.componentSet(0);
        for (int index = 0; faces != nullptr && index < faces->componentCount(); ++index) {
            extent = {std::min(extent.first, faces->component(index)->crossOffset),
                      std::max(extent.second, faces->component(index)->crossOffset)};
        }
        return extent;
    };
    // The left of a wall's own direction, along which its faces' offsets run.
    const auto leftOf = [](const KalWallConnection& end) {
        const ZyGeVector2d own = end.isStart ? end.direction : -end.direction;
        return ZyGeVector2d(-own.y, own.x);
    };
    const auto endsOf = [&](const KalWallSection& ending, const KalWallSection& bar) {
        std::array<const KalWallConnection*, 3> ends{nullptr, nullptr, nullptr};
        for (const auto& connection : m_connections) {
            const KalWallSection* section = connection->section;
            if (section != nullptr && !endsAloneBeyondBar(*connection)) {
                ends[section->isSameWallAs(ending) ? 0 : section->isSameWallAs(bar) ? 1 : 2] = connection.get();
            }
        }
        return ends;
    };
    // Where the faces of the ending wall were cut, as offsets from the joint, once the pass has cut the joint face by
    // face: every cut, whatever it met, or only those against the third wall's faces.
    const auto faceCuts = [&](const KalWallSection& ending, const KalWallSection& bar, bool onThirdOnly) {
        std::vector<ZyGeVector2d> offsets;
        const auto [endingEnd, barEnd, thirdEnd] = endsOf(ending, bar);
        if (endingEnd == nullptr || barEnd == nullptr || thirdEnd == nullptr) {
            return offsets;
        }
        for (int set = 0; set < ending.componentSetCount(); ++set) {
            const KalSectionCompSet* faces = ending.componentSet(set);
            for (int index = 0; index < faces->componentCount(); ++index) {
                const KalWallSectionComp* face = faces->component(index);
                for (int solution = 0; solution < face->solutionCount(endingEnd->isStart); ++solution) {
                    const KalCompSolution* cut = face->getCompSolution(endingEnd->isStart, solution);
                    if (cut == nullptr) {
                        continue;
                    }
                    const KalWallSection* other = cut->partner != nullptr ? cut->partner->section() : nullptr;
                    if (!onThirdOnly || (other != nullptr && other->isSameWallAs(*thirdEnd->section))) {
                        offsets.push_back(face->getPointAtSolution(*cut, endingEnd->isStart) - m_location);
                    }
                }
            }
        }
        return offsets;
    };
    const auto cutsOnThird = [&](const KalWallSection& ending, const KalWallSection& bar) {
        return faceCuts(ending, bar, /*onThirdOnly=*/true);
    };
    // Whether some face of the ending wall met the third wall's more than the wall is wide behind its end, off the
    // bar's strip.
    const auto runsPastItsEndToThird = [&](const KalWallSection& ending, const KalWallSection& bar) {
        const auto [endingEnd, barEnd, thirdEnd] = endsOf(ending, bar);
        const auto [low, high] = crossExtent(ending);
        const auto [barLow, barHigh] = crossExtent(bar);
        const double tolerance = ZyGeContext::gTol.equalPoint();
        const std::vector<ZyGeVector2d> offsets = cutsOnThird(ending, bar);
        return std::any_of(offsets.begin(), offsets.end(), [&](const ZyGeVector2d& off) {
            const double across = leftOf(*barEnd).dotProduct(off);
            return off.dotProduct(endingEnd->direction) < -(high - low) &&
                   (across < barLow - tolerance || across > barHigh + tolerance);
        });
    };
    const auto endingStaysOffThirdsSide = [&](const KalWallSection& ending, const KalWallSection& bar) {
        const auto [endingEnd, barEnd, thirdEnd] = endsOf(ending, bar);
        if (endingEnd == nullptr || barEnd == nullptr || thirdEnd == nullptr) {
            return false;
        }
        const ZyGeVector2d barLeft = leftOf(*barEnd);
        const auto [barLow, barHigh] = crossExtent(bar);
        const double thirdSide = barLeft.dotProduct(thirdEnd->direction) > 0.0 ? 1.0 : -1.0;
        const double nearFace = thirdSide > 0.0 ? barHigh : barLow;
        const auto [endingLow, endingHigh] = crossExtent(ending);
        for (const double offset : {endingLow, endingHigh}) {
            if ((barLeft.dotProduct(leftOf(*endingEnd) * offset) - nearFace) * thirdSide >
                ZyGeContext::gTol.equalPoint()) {
                return false;
            }
        }
        return true;
    };
    // Whether the third wall keeps its layers on the side of its line away from the ending wall, or reaches across
    // it towards that wall by less than a quarter of its width.
    const auto thirdLiesAwayFromEnding = [&](const KalWallSection& ending, const KalWallSection& bar) {
        const auto [endingEnd, barEnd, thirdEnd] = endsOf(ending, bar);
        if (endingEnd == nullptr || barEnd == nullptr || thirdEnd == nullptr) {
            return false;
        }
        const ZyGeVector2d out = thirdEnd->direction;
        const double endingSide = out.crossProduct(endingEnd->direction) > 0.0 ? 1.0 : -1.0;
        const auto [thirdLow, thirdHigh] = crossExtent(*thirdEnd->section);
        // A third wall drawn a little inside its face on the ending wall's side lies as it does drawn along that face
        // (sideOfLayersDrawnNearAFace).
        const double nearAFace = kNearAFace * (thirdHigh - thirdLow);
        for (const double offset : {thirdLow, thirdHigh}) {
            const double across = ZyGeVector2d(-out.y, out.x).dotProduct(leftOf(*thirdEnd) * offset) * endingSide;
            if (across > ZyGeContext::gTol.equalPoint() && across >= nearAFace) {
                return false;
            }
        }
        return true;
    };
    const auto meetsBarAlone = [&](const KalWallSection& ending, const KalWallSection& bar) {
        const auto [endingEnd, barEnd, thirdEnd] = endsOf(ending, bar);
        if (endingEnd == nullptr || barEnd == nullptr || thirdEnd == nullptr) {
            return false;
        }
        const ZyGeVector2d barLeft = leftOf(*barEnd);
        const bool sameSide = barLeft.dotProduct(endingEnd->direction) * barLeft.dotProduct(thirdEnd->direction) > 0.0;
        return endingStaysOffThirdsSide(ending, bar) && (sameSide || thirdLiesAwayFromEnding(ending, bar));
    };
    // Beside a third wall whose strongest layer is stronger than every layer of the bar, a wall along the bar that
    // leaves it on the other side and has a layer of a priority that the bar lacks meets the bar as it would alone,
    // also where it runs a layer on past its end to the third wall's without meeting the bar as alone beside it (a wall
    // standing out on both sides of the bar, say), even though the third wall cut a layer of the bar: the third wall
    // cuts through every layer of the bar, as it would ending on the bar alone, and what it would draw beyond the bar's
    // far face the ground takes away. A wall whose every layer finds one of its own priority in the bar keeps the
    // face-by-face cut, whose layers end on those of the bar. Where the wall also stands out beyond the bar's face on
    // the third wall's side, the third wall's layers must lie on the side of its line away from the wall, or the wall
    // must stand out on the other side too: the third wall's layers, left without a partner by the squared end, then
    // end on the bar's layers as on the bar alone, and where they cross the part of the wall standing out on the third
    // wall's side, the stronger of the two layers there gives the other its outline, as where any two walls' layers
    // overlap, whichever way along the bar the third wall leaves the joint. A wall lying wholly on the third wall's
    // side keeps the corner it makes with the third wall's layers towards it. Cut face by face, the wall's outer layer
    // on its side away from the third wall is mitred with the bar's face far behind the wall's end, while the layer
    // beneath it, mitred with the third wall beyond the bar's far face, loses its end to the ground there, and the
    // wedge between that outer layer, the bar's face and the end is left undrawn, closed all round. A wall leaving the
    // bar on the third wall's side keeps the mitre with it that closes the corner the two make there.
    const auto strongest = [&](const KalWallSection& wall) {
        const std::set<int> found = priorities(wall);
        return found.empty() ? std::numeric_limits<int>::max() : *found.begin();
    };
    // Whether the wall, lying nearer along the bar than the third wall does or as near, however the rounding of the
    // two directions falls where they leave the bar at one angle either side, has a layer that, with the face beneath
    // it, stands out beyond the bar's face on the side away from the third wall, on the line across the wall's end
    // through the joint: cut face by face, that layer is mitred with the bar's face behind the wall's end, run on over
    // the bar above a wedge that the layer beneath, cut against the third wall, leaves open. A wall that lies along
    // the bar or meets it only at a shallow angle is told by the pairs of ends met beyond an end or mitred far; one
    // rising more steeply is told by this. The third wall, rising more steeply still, is the one cut through the bar.
    const auto layerStandsOutAwayFromThird = [&](const KalWallSection& ending, const KalWallSection& bar) {
        const auto [endingEnd, barEnd, thirdEnd] = endsOf(ending, bar);
        if (endingEnd == nullptr || barEnd == nullptr || thirdEnd == nullptr ||
            riseFromBar(*endingEnd, *barEnd) > riseFromBar(*thirdEnd, *barEnd) + kAsSteep) {
            return false;
        }
        const ZyGeVector2d barLeft = leftOf(*barEnd);
        const auto [barLow, barHigh] = crossExtent(bar);
        const double awaySide = barLeft.dotProduct(thirdEnd->direction) > 0.0 ? -1.0 : 1.0;
        const double farFace = awaySide > 0.0 ? barHigh : barLow;
        const KalSectionCompSet* faces = ending.componentSet(0);
        int beyond = 0;
        for (int index = 0; faces != nullptr && index < faces->componentCount(); ++index) {
            const double across = barLeft.dotProduct(leftOf(*endingEnd) * faces->component(index)->crossOffset);
            if ((across - farFace) * awaySide > ZyGeContext::gTol.equalPoint()) {
                ++beyond;
            }
        }
        constexpr int kLayerAndTheFaceBeneath = 2;
        return beyond >= kLayerAndTheFaceBeneath;
    };
    // Whether the third wall leaves the joint the other way along the bar from the wall, or nearly square to it.
    const auto thirdLeavesTheOtherWay = [&](const KalWallSection& ending, const KalWallSection& bar) {
        const auto [endingEnd, barEnd, thirdEnd] = endsOf(ending, bar);
        if (endingEnd == nullptr || barEnd == nullptr || thirdEnd == nullptr) {
            return false;
        }
        // A third wall leaning along the bar by less than one in five leaves it neither way: its layers meet the
        // bar's as a square one's do, and a tenth of a degree's lean must not decide how the wall ends.
        const double thirdAlong = barEnd->direction.dotProduct(thirdEnd->direction);
        return std::fabs(thirdAlong) < kNearlyAlong ||
               barEnd->direction.dotProduct(endingEnd->direction) * thirdAlong <= 0.0;
    };
    // Beside a third wall only as strong as the bar, as a cavity wall rising through a cavity bar, the bar holds a
    // layer of every priority of the wall, and cut face by face the wall's layers end on those of the bar. A wall
    // meeting the bar beyond an end or mitred far behind it, though, whose outer layer and the face beneath stand out
    // beyond the bar's face on the side away from the third wall, has that outer layer mitred with the bar's face far
    // behind its end: over a wedge closed all round where the wall lies partly within the bar, run on back over the bar
    // past the joint where it lies wholly beyond the bar's face. It ends square there where the bar's layers all lie on
    // the third wall's side of the bar's baseline and the third wall's layers lie on the side of its line away from
    // the wall. The squared wall then meets the bar as beside a wall meeting it alone: the third wall's faces and the
    // bar's find their partners as though the squared wall were not there, so that the third wall cuts the bar's
    // layers as it would on the bar alone, whatever the order of its layers against the bar's and whichever way along
    // the bar it leaves the joint, while the ground takes what it would draw beyond the bar's far face. A third wall
    // lacking a layer of some priority of the bar, as a block on its face beside a cavity bar, must leave the joint the
    // other way along the bar or nearly square to it: leaning the wall's way by one in five or more, it leaves the
    // bar's outer layer open beside the squared end. Across a bar with layers on both sides of its baseline, the third
    // wall's layers reach those of their priority only across others, and the squared wall leaves the bar's layers cut
    // short of its end; and a third wall with its layers towards the wall runs them on under the wall's end.
    const auto endsSquareBesideThirdAsStrong = [&](const KalWallSection& ending, const KalWallSection& bar) {
        const auto [endingEnd, barEnd, thirdEnd] = endsOf(ending, bar);
        if (endingEnd == nullptr || barEnd == nullptr || thirdEnd == nullptr ||
            strongest(*thirdEnd->section) != strongest(bar) || !layerStandsOutAwayFromThird(ending, bar) ||
            !thirdLiesAwayFromEnding(ending, bar)) {
            return false;
        }
        const std::set<int> barPriorities = priorities(bar);
        const std::set<int> thirdPriorities = priorities(*thirdEnd->section);
        if (!std::includes(thirdPriorities.begin(), thirdPriorities.end(), barPriorities.begin(),
                           barPriorities.end()) &&
            !thirdLeavesTheOtherWay(ending, bar)) {
            return false;
        }
        const ZyGeVector2d barLeft = leftOf(*barEnd);
        const auto [barLow, barHigh] = crossExtent(bar);
        const double tolerance = ZyGeContext::gTol.equalPoint();
        const double thirdSide = barLeft.dotProduct(thirdEnd->direction) > 0.0 ? 1.0 : -1.0;
        // A bar drawn a hair inside the outer layer of its face towards the wall, or along its core under it, holds
        // its layers on the third wall's side as the bar drawn along that face does.
        const KalSectionCompSet* barFaces = bar.componentSet(0);
        if (barFaces != nullptr && faceDrawnWithin(*barFaces) == -thirdSide &&
            drawnNoDeeperThanItsThinnestLayer(*barFaces, -thirdSide)) {
            return true;
        }
        return thirdSide > 0.0 ? barLow > -tolerance : barHigh < tolerance;
    };
    const auto thirdCutsThroughFromOtherSide = [&](const KalWallSection& ending, const KalWallSection& bar,
                                                   bool metBeyond) {
        const auto [endingEnd, barEnd, thirdEnd] = endsOf(ending, bar);
        if (endingEnd == nullptr || barEnd == nullptr || thirdEnd == nullptr) {
            return false;
        }
        const ZyGeVector2d barLeft = leftOf(*barEnd);
        const std::set<int> own = priorities(ending);
        const std::set<int> barPriorities = priorities(bar);
        const bool stronger = strongest(*thirdEnd->section) < strongest(bar) &&
                              !std::includes(barPriorities.begin(), barPriorities.end(), own.begin(), own.end());
        return barLeft.dotProduct(endingEnd->direction) * barLeft.dotProduct(thirdEnd->direction) < 0.0 &&
               ((stronger && (endingStaysOffThirdsSide(ending, bar) || thirdLiesAwayFromEnding(ending, bar) ||
                              layerStandsOutAwayFromThird(ending, bar))) ||
                (metBeyond && endsSquareBesideThirdAsStrong(ending, bar)));
    };
    // Beside a third wall that lies across it and gives way to it, ending square on the bar's face on the side away
    // from the bar's layers, a wall meets the bar as it would alone: the third wall takes no partner in the bar's
    // layers nor in the wall's, so neither the bar's priorities nor what the third wall cut of the bar decide where
    // the wall's layers end, and cut face by face they would run on back along the bar past its end.
    ZyGeDoubleArray elevations;
    for (const auto& connection : m_connections) {
        connection->getElevationVariations(elevations);
    }
    const auto thirdGivesWay = [&](const KalWallSection& ending) {
        bool everywhere = elevations.length() > 1;
        for (int level = 0; everywhere && level + 1 < elevations.length(); ++level) {
            const std::optional<LyingAcross> across = wallLyingAcrossAnother(elevations[level]);
            everywhere = across.has_value() && across->alsoEnding == nullptr &&
                         !across->givingWay->section->isSameWallAs(ending);
        }
        return everywhere;
    };
    // Whether, at every elevation, the ending wall's layers lie on the side of its baseline away from the piece of
    // the bar it lies along, and the bar's all on the side of the bar's baseline away from the walls, so that
    // neither wall's layers lie over the bar's.
    const auto clearOfBarsLayers = [&](const KalWallSection& ending) {
        bool everywhere = elevations.length() > 1;
        for (int level = 0; everywhere && level + 1 < elevations.length(); ++level) {
            std::optional<TwoEndingOnBar> two = twoWallsEndingOnBar(elevations[level]);
            if (two.has_value() && two->endingSide >= 0) {
                two.reset();
            }
            everywhere = false;
            for (int index = 0; two.has_value() && index < 2; ++index) {
                const KalWallConnection& wall = *two->walls[index];
                if (!wall.section->isSameWallAs(ending)) {
                    continue;
                }
                for (const auto& piece : m_connections) {
                    if (piece->section != nullptr && piece->section->isSameWallAs(*two->barEnd->section) &&
                        piece->direction.dotProduct(wall.direction) > 0.0) {
                        everywhere = two->layersSide[index] * wall.direction.crossProduct(piece->direction) < 0.0;
                    }
                }
            }
        }
        return everywhere;
    };
    // Whether every layer of the wall lies on the side of its line towards the other wall.
    const auto layersToward = [&](const KalWallConnection& own, const KalWallConnection& other) {
        const double side = own.direction.crossProduct(other.direction) > 0.0 ? 1.0 : -1.0;
        const auto [low, high] = crossExtent(*own.section);
        for (const double offset : {low, high}) {
            if (ZyGeVector2d(-own.direction.y, own.direction.x).dotProduct(leftOf(own) * offset) * side <
                -ZyGeContext::gTol.equalPoint()) {
                return false;
            }
        }
        return true;
    };
    // Whether the ending wall, beside one other wall ending here that rises from the bar more steeply, the layers of
    // each lying on the side of its line towards the other and each holding a layer stronger than any of the bar's,
    // had a face mitred with the bar's more than it is wide behind its end, while every pair of its faces and the
    // other wall's met only beyond an end of one of them; or, lying nearly along the bar beside a wall that does not,
    // had some face meet the other wall's only beyond an end, whatever its other faces met. Such a wall lies over
    // the other near the joint: the faces of its layers that find a partner there end on the other wall's faces, and
    // those that find none run back along the bar, over the ground its cut layers leave open, however its faces meet
    // the bar's.
    const auto runsBackOverSquareEnd = [&](const KalWallSection& ending, const KalWallSection& bar) {
        const auto [endingEnd, barEnd, thirdEnd] = endsOf(ending, bar);
        if (endingEnd == nullptr || barEnd == nullptr || thirdEnd == nullptr ||
            std::fabs(tangentAtJoint(*thirdEnd).crossProduct(tangentAtJoint(*barEnd))) <=
                std::fabs(tangentAtJoint(*endingEnd).crossProduct(tangentAtJoint(*barEnd))) ||
            !layersToward(*endingEnd, *thirdEnd) || !layersToward(*thirdEnd, *endingEnd) ||
            strongest(ending) >= strongest(bar) || strongest(*thirdEnd->section) >= strongest(bar)) {
            return false;
        }
        bool behind = false;
        bool squareOnOther = false;
        bool mitredWithOther = false;
        for (const PairOfEnds& pair : m_pairsOfEnds) {
            const KalWallSection& one = *pair.one->section;
            const KalWallSection& two = *pair.two->section;
            const bool withEnding = one.isSameWallAs(ending) || two.isSameWallAs(ending);
            const bool withBar = one.isSameWallAs(bar) || two.isSameWallAs(bar);
            if (withEnding && withBar) {
                behind = behind || pair.mitredBehind;
            } else if (withEnding) {
                squareOnOther = squareOnOther || pair.metBeyondEnds;
                mitredWithOther = mitredWithOther || pair.mitred || pair.mitredFar;
            }
        }
        const auto nearlyAlong = [&](const KalWallConnection& end) {
            return std::fabs(tangentAtJoint(end).crossProduct(tangentAtJoint(*barEnd))) < kNearlyAlong;
        };
        return (behind && squareOnOther && !mitredWithOther) ||
               (squareOnOther && nearlyAlong(*endingEnd) && !nearlyAlong(*thirdEnd));
    };
    // Whether every layer of the wall lies on the side of its line away from the other wall.
    const auto layersAwayFrom = [&](const KalWallConnection& own, const KalWallConnection& other) {
        const double side = own.direction.crossProduct(other.direction) > 0.0 ? 1.0 : -1.0;
        const auto [low, high] = crossExtent(*own.section);
        for (const double offset : {low, high}) {
            if (ZyGeVector2d(-own.direction.y, own.direction.x).dotProduct(leftOf(own) * offset) * side >
                ZyGeContext::gTol.equalPoint()) {
                return false;
            }
        }
        return true;
    };
    // Whether the wall and the third, both straight and ending here nearly along the bar, leave it the same way on
    // the same side: back to back so, each meets the bar as it does alone. Cut face by face, faces of one layer of the
    // two meet only far behind the joint, beyond the bar's far face and past its end, round a hole that nothing
    // fills; where a wall keeps its layers towards the other, its faces find the other's near the joint and end
    // there while its layers without a partner run back along the bar, over the ground its cut layers leave open.
    // Where the two so lie on one another, each squared as alone, the plan's cut by priority settles what both
    // cover, as it does along their length.
    const auto backToBackAlongBar = [&](const KalWallSection& ending, const KalWallSection& bar) {
        const auto [endingEnd, barEnd, thirdEnd] = endsOf(ending, bar);
        if (endingEnd == nullptr || barEnd == nullptr || thirdEnd == nullptr || !isStraight(*thirdEnd->section) ||
            thirdEnd->section->continuationAt(this) != nullptr) {
            return false;
        }
        const ZyGeVector2d along = tangentAtJoint(*barEnd);
        for (const KalWallConnection* end : {endingEnd, thirdEnd}) {
            if (std::fabs(tangentAtJoint(*end).crossProduct(along)) >= kNearlyAlong) {
                return false;
            }
        }
        return endingEnd->direction.dotProduct(thirdEnd->direction) > 0.0 &&
               along.crossProduct(endingEnd->direction) * along.crossProduct(thirdEnd->direction) > 0.0;
    };
    // Whether the wall has no layer on the bar's side of its line, on the piece of the bar it lies along, but for the
    // nearest reaching across the line from the other side, as where the wall is drawn a little inside its face.
    const auto layersAwayFromBar = [&](const KalWallConnection& own, const KalWallSection& bar) {
        const KalWallConnection* along = nullptr;
        for (const auto& connection : m_connections) {
            if (connection->section != nullptr && connection->section->isSameWallAs(bar) &&
                connection->direction.dotProduct(own.direction) > 0.0) {
                along = connection.get();
            }
        }
        const KalSectionCompSet* faces = own.section->componentSet(0);
        if (along == nullptr || faces == nullptr) {
            return false;
        }
        // Across the wall towards the bar, per unit of a face's offset.
        const double towardsBar = ZyGeVector2d(-own.direction.y, own.direction.x).dotProduct(leftOf(own)) *
                                  (own.direction.crossProduct(along->direction) > 0.0 ? 1.0 : -1.0);
        return noLayerOnBarsSide(*faces, towardsBar);
    };
    // The far end of a wall's piece at the joint.
    const auto farEndOf = [](const KalWallConnection& end) {
        const ZyGeCurve2d* base = end.section->baseCurve();
        const ZyGeInterval interval = base->interval();
        return base->evalPoint(end.isStart ? interval.upperBound() : interval.lowerBound());
    };
    // Whether the far end of every wall ending here lies beyond the bar's faces, off the bar's strip, and the bar is
    // short for some wall, one alone beyond it too (wallsReachPastShortBarsEnds): no wall lies within the bar, as the
    // rules for walls lying across it take, and the walls' faces cannot all find the bar's short of its end.
    const auto farEndsClearOfShortBar = [&](const KalWallSection& bar) {
        const KalWallConnection* barEnd = firstBarEndIfAllHaveBaselines(bar);
        if (barEnd == nullptr) {
            return false;
        }
        const ZyGeVector2d barLeft = leftOf(*barEnd);
        const auto [barLow, barHigh] = crossExtent(bar);
        const double tolerance = ZyGeContext::gTol.equalPoint();
        const bool farEndWithinBar = std::any_of(m_connections.begin(), m_connections.end(), [&](const auto& end) {
            const double across = barLeft.dotProduct(farEndOf(*end) - m_location);
            return !end->section->isSameWallAs(bar) && across >= barLow - tolerance && across <= barHigh + tolerance;
        });
        return !farEndWithinBar && wallsReachPastShortBarsEnds(bar, /*aloneBeyondCounts=*/true);
    };
    // Whether a straight wall lies across the bar: each of its outer faces leaves the bar through the bar's face on
    // the wall's side short of the end of the piece it leans over.
    const auto liesAcrossBar = [&](const KalWallConnection& end, const KalWallSection& bar) {
        const KalWallConnection* barEnd = nullptr;
        for (const auto& connection : m_connections) {
            if (connection->section == nullptr || connection->section->baseCurve() == nullptr) {
                return false;
            }
            if (barEnd == nullptr && connection->section->isSameWallAs(bar)) {
                barEnd = connection.get();
            }
        }
        if (barEnd == nullptr || !isStraight(*end.section)) {
            return false;
        }
        const ZyGeVector2d along = barEnd->isStart ? barEnd->direction : -barEnd->direction;
        const ZyGeVector2d barLeft = leftOf(*barEnd);
        const ZyGeVector2d tangent = tangentAtJoint(end);
        const double rise = barLeft.dotProduct(tangent);
        const double tolerance = ZyGeContext::gTol.equalPoint();
        if (std::fabs(rise) <= tolerance) {
            return false;
        }
        double piece = 0.0;
        for (const auto& connection : m_connections) {
            if (connection->section->isSameWallAs(bar)) {
                const double reach = along.dotProduct(farEndOf(*connection) - m_location);
                piece = std::max(piece, along.dotProduct(tangent) > 0.0 ? reach : -reach);
            }
        }
        const auto [barLow, barHigh] = crossExtent(bar);
        const double nearFace = rise > 0.0 ? barHigh : barLow;
        const auto [low, high] = crossExtent(*end.section);
        const double outerFaces[] = {low, high};
        return std::all_of(std::begin(outerFaces), std::end(outerFaces), [&](double offset) {
            const ZyGeVector2d across = leftOf(end) * offset;
            const double run = (nearFace - barLeft.dotProduct(across)) / rise;
            const double at = along.dotProduct(across) + run * along.dotProduct(tangent);
            return run > -tolerance && std::fabs(at) < piece - tolerance;
        });
    };
    // Whether some face of the ending wall, cut against the third wall's, met it off the bar's strip and past the end
    // of the bar's piece on that side: the two lie so nearly in line that cut face by face they run their layers
    // back through the joint beyond where the bar could take them.
    const auto meetsThirdPastBarsEnd = [&](const KalWallSection& ending, const KalWallSection& bar) {
        const KalWallConnection* barEnd = firstBarEndIfAllHaveBaselines(bar);
        if (barEnd == nullptr) {
            return false;
        }
        const ZyGeVector2d along = barEnd->isStart ? barEnd->direction : -barEnd->direction;
        const ZyGeVector2d barLeft = leftOf(*barEnd);
        const auto [barLow, barHigh] = crossExtent(bar);
        const double tolerance = ZyGeContext::gTol.equalPoint();
        // How far the bar runs from the joint ahead along its direction and behind.
        double ahead = 0.0;
        double behind = 0.0;
        for (const auto& connection : m_connections) {
            if (connection->section->isSameWallAs(bar)) {
                const double reach = along.dotProduct(farEndOf(*connection) - m_location);
                ahead = std::max(ahead, reach);
                behind = std::max(behind, -reach);
            }
        }
        const std::vector<ZyGeVector2d> offsets = cutsOnThird(ending, bar);
        return std::any_of(offsets.begin(), offsets.end(), [&](const ZyGeVector2d& off) {
            const double across = barLeft.dotProduct(off);
            const double at = along.dotProduct(off);
            return (across < barLow - tolerance || across > barHigh + tolerance) &&
                   (at > ahead + tolerance || -at > behind + tolerance);
        });
    };
    // Whether, beside a third wall leaving the bar on the ending wall's side, two of the given cuts of the wall's faces
    // lie more than the wall is wide behind its end and beyond the bar's far face from the wall, as the two sides of
    // the face between two of its layers do, and no face of the wall met the third's more than it is wide ahead of the
    // joint: cut so, those layers run back from the wall's end across the whole bar. A third wall leaving the bar on
    // the other side meets the wall's faces beyond that face as it crosses the bar to them; and one whose faces the
    // wall's met more than the wall is wide ahead of the joint crosses it there, and the bar's faces end both walls'
    // layers.
    const auto twoCutsBeyondFarFace = [&](const KalWallSection& ending, const KalWallSection& bar,
                                          const std::vector<ZyGeVector2d>& cuts) {
        const auto [endingEnd, barEnd, thirdEnd] = endsOf(ending, bar);
        if (endingEnd == nullptr || barEnd == nullptr || thirdEnd == nullptr) {
            return false;
        }
        const ZyGeVector2d barLeft = leftOf(*barEnd);
        const double wallSide = barLeft.dotProduct(endingEnd->direction) > 0.0 ? 1.0 : -1.0;
        if (barLeft.dotProduct(thirdEnd->direction) * wallSide <= 0.0) {
            return false;
        }
        const auto [low, high] = crossExtent(ending);
        const auto [barLow, barHigh] = crossExtent(bar);
        const double farFace = wallSide > 0.0 ? barLow : barHigh;
        const double tolerance = ZyGeContext::gTol.equalPoint();
        const auto beyond = std::count_if(cuts.begin(), cuts.end(), [&](const ZyGeVector2d& off) {
            return (barLeft.dotProduct(off) - farFace) * wallSide < -tolerance &&
                   off.dotProduct(endingEnd->direction) < -(high - low);
        });
        const std::vector<ZyGeVector2d> onThird = cutsOnThird(ending, bar);
        const bool crossesAhead = std::any_of(onThird.begin(), onThird.end(), [&](const ZyGeVector2d& off) {
            return off.dotProduct(endingEnd->direction) > high - low;
        });
        constexpr int kBothSidesOfAFace = 2;
        return beyond >= kBothSidesOfAFace && !crossesAhead;
    };
    // Whether the wall's faces, cut against the third's, met them so. A single face met there, as the inner face of a
    // wall's skin back to back with the third, leaves only that skin's sliver, which the ground beyond the far face
    // takes.
    const auto meetsThirdBeyondFarFace = [&](const KalWallSection& ending, const KalWallSection& bar) {
        return twoCutsBeyondFarFace(ending, bar, cutsOnThird(ending, bar));
    };
    // Whether the wall's faces run back so whatever they met: mitred far behind with the bar's face, or ended there on
    // none, those layers cross the whole bar too.
    const auto runsBackBeyondFarFace = [&](const KalWallSection& ending, const KalWallSection& bar) {
        return twoCutsBeyondFarFace(ending, bar, faceCuts(ending, bar, /*onThirdOnly=*/false));
    };
    // Whether a straight wall never comes clear of the bar's faces: across the bar, its far end still reaches over
    // some of the bar's strip, however far along the bar it lies, so that squared its layers lie over the bar's
    // wherever they leave the joint, and the plan's cut by priority settles what both cover.
    const auto neverClearsBarsFaces = [&](const KalWallConnection& end, const KalWallSection& bar) {
        const KalWallConnection* barEnd = firstBarEndIfAllHaveBaselines(bar);
        if (barEnd == nullptr || !isStraight(*end.section)) {
            return false;
        }
        const ZyGeVector2d barLeft = leftOf(*barEnd);
        const auto [barLow, barHigh] = crossExtent(bar);
        const auto [low, high] = crossExtent(*end.section);
        const ZyGeVector2d farEnd = farEndOf(end) - m_location;
        const double one = barLeft.dotProduct(farEnd + leftOf(end) * low);
        const double other = barLeft.dotProduct(farEnd + leftOf(end) * high);
        const double tolerance = ZyGeContext::gTol.equalPoint();
        return std::max(one, other) >= barLow - tolerance && std::min(one, other) <= barHigh + tolerance;
    };
    // A straight wall ending on a straight bar whose faces, cut face by face, all found the third wall's and none the
    // bar's has no entry with the bar for the rules below to read: where those faces met the third's beyond the bar's
    // far face, its layers run back from its end across the whole bar as they do where some face met the bar too. Its
    // entry with the bar is made here, to be squared below. Squared, its layers end on the line across its end through
    // the joint, standing beyond the far face only within the wall's own strip, as that wall squared alone does.
    std::vector<const KalWallConnection*> unmetEnds;
    if (walls.size() == kBarEndingAndThird) {
        const KalWallConnection* barEnd = nullptr;
        for (const auto& connection : m_connections) {
            if (connection->section != nullptr && connection->section->continuationAt(this) != nullptr &&
                isStraight(*connection->section)) {
                barEnd = connection.get();
            }
        }
        for (const auto& connection : m_connections) {
            const KalWallSection* section = connection->section;
            if (barEnd == nullptr || section == nullptr || section->continuationAt(this) != nullptr ||
                !isStraight(*section) || endsAloneBeyondBar(*connection)) {
                continue;
            }
            const bool metBar = std::any_of(m_pairsOfEnds.begin(), m_pairsOfEnds.end(), [&](const PairOfEnds& pair) {
                const KalWallConnection* other = pair.one == connection.get()   ? pair.two
                                                 : pair.two == connection.get() ? pair.one
                                                                                : nullptr;
                return other != nullptr && other->section != nullptr && other->section->isSameWallAs(*barEnd->section);
            });
            if (!metBar && runsBackBeyondFarFace(*section, *barEnd->section) && !elevations.isEmpty() &&
                baselineLeavesThroughNearFace(*this, *connection, *barEnd, elevations[0])) {
                unmetEnds.push_back(connection.get());
            }
        }
        for (const KalWallConnection* end : unmetEnds) {
            static_cast<void>(pairOfEnds(*end, *barEnd));
        }
    }
    std::vector<bool> marks(m_pairsOfEnds.size(), false);
    std::vector<bool> backToBackReady(m_pairsOfEnds.size(), false);
    std::vector<bool> alone(m_pairsOfEnds.size(), false);
    std::vector<bool> rising(m_pairsOfEnds.size(), false);
    std::vector<bool> refuse(m_pairsOfEnds.size(), false);
    std::vector<bool> toFarEnds(m_pairsOfEnds.size(), false);
    std::vector<bool> acrossBar(m_pairsOfEnds.size(), false);
    // Whether the joint would square the ending wall on the bar alone: it lies nearly along the bar, or the pass cut
    // its faces as it cuts those of a wall squared there alone.
    std::vector<bool> squaredAlone(m_pairsOfEnds.size(), false);
    for (std::size_t index = 0; index < m_pairsOfEnds.size(); ++index) {
        // Over every pair of ends of the same two walls: some pair meeting only beyond an end or mitred far from
        // the ending wall's end, and none marked already. Unless the ending wall lies nearly along the bar, no pair
        // of ends may be both mitred near the joint and met beyond an end; a wall nearly along it, cut so face
        // by face, runs its layers on past its end over the bar's or leaves wedges open along it. So may a wall that
        // meets the bar as alone beside the third (besideAlone): cut face by face, one of its faces is mitred with the
        // bar's and another meets it only beyond an end, and both walls run their layers back through the joint. Such
        // a wall is squared even where no face of it met the bar's beyond an end, provided that no wall ends within
        // the bar: mitred with the third nearly in line, the two run their layers back through the joint all the same.
        // So it is, however long the bar, where its faces met the third's beyond the bar's far face: cut so, its layers
        // run back from its end across the whole bar, where no face of the bar's ends them. And so is a wall beside a
        // third that cut the bar, however it meets the bar, whose faces mitred with the bar's far behind the joint
        // run back so beyond the bar's far face: alone, the joint squares it there.
        bool beyond = false;
        bool cutBothWays = false;
        bool squared = false;
        bool backToBack = false;
        bool lyingAcross = false;
        for (const PairOfEnds& pair : m_pairsOfEnds) {
            if (sameWalls(pair, m_pairsOfEnds[index])) {
                beyond = beyond || pair.metBeyondEnds || pair.mitredFar;
                cutBothWays = cutBothWays || (pair.mitred && pair.metBeyondEnds);
                squared = squared || pair.square;
                backToBack = backToBack || pair.backToBack;
                lyingAcross = lyingAcross || pair.lyingAcross;
            }
        }
        const KalWallConnection& oneEnd = *m_pairsOfEnds[index].one;
        const KalWallConnection& twoEnd = *m_pairsOfEnds[index].two;
        const bool nearlyAlong = std::fabs(tangentAtJoint(oneEnd).crossProduct(tangentAtJoint(twoEnd))) < kNearlyAlong;
        const KalWallSection& one = *oneEnd.section;
        const KalWallSection& two = *twoEnd.section;
        const bool oneRunsOn = one.continuationAt(this) != nullptr;
        const bool barHere = oneRunsOn || two.continuationAt(this) != nullptr;
        // Beside a third wall, only straight walls end square.
        const bool alongAlone =
            (isStraight(one) && isStraight(two)) || (walls.size() < kBarEndingAndThird && meetOnlyHere(one, two) &&
                                                     (oneRunsOn ? movesAway(twoEnd, one) : movesAway(oneEnd, two)));
        const KalWallSection& ending = oneRunsOn ? two : one;
        const KalWallSection& bar = oneRunsOn ? one : two;
        const bool meetsBarFree = !thirdWallCutsBar(ending, bar) && barHasEveryPriority(bar);
        const bool givesWay = !meetsBarFree && thirdGivesWay(ending);
        const bool runsPastToThird = !meetsBarFree && !givesWay && runsPastItsEndToThird(ending, bar);
        const bool besideAlone = runsPastToThird && meetsBarAlone(ending, bar);
        const bool cutThrough =
            !meetsBarFree && !givesWay && !besideAlone && thirdCutsThroughFromOtherSide(ending, bar, beyond);
        // A wall lying along the bar beside a wall rising from the bar's other side, the two meeting only through
        // the bar, ends square as it does on the bar alone, and the rising wall meets the bar as it would alone: cut
        // face by face, with no partner in the rising wall, the lying wall is mitred with the bar's piece behind its
        // end and runs its layers back along the bar's face there, where no wall is.
        const auto [endingEnd, barEnd, thirdEnd] = endsOf(ending, bar);
        const bool besideRising = barHere && nearlyAlong && endingEnd != nullptr && thirdEnd != nullptr &&
                                  meetOnlyThroughBar(*endingEnd, *thirdEnd);
        // Beside a third wall nearly along the bar too, a wall ends square where the two end back to back on the bar,
        // the third keeping its layers on its own side of its baseline, away from the squared wall, or where the
        // third lies across it and gives way to it, ending every layer on the bar's face and giving way where the
        // two overlap, and neither the wall's layers nor the bar's lie over the other's: in neither do the two lie on
        // one another. A wall whose layers lie towards the bar, across it, or over a bar's layers on the walls' side
        // keeps the cut it was given.
        // A straight wall ending alone on a straight bar, its layers on the side of its line away from the bar but for
        // the nearest, which may reach across the line, whose outer faces meet the bar's face only past the bar's end
        // while the faces nearer the bar are mitred with it, cut so face by face runs its outer layer on along the
        // bar's face as far as its end and cuts the layer beneath short at the joint, round a hole between the two:
        // it ends square however steeply it rises from the bar.
        const bool aloneAwayFromBar = barHere && walls.size() < kBarEndingAndThird &&
                                      ending.continuationAt(this) == nullptr && isStraight(one) && isStraight(two) &&
                                      endingEnd != nullptr && layersAwayFromBar(*endingEnd, bar);
        // A wall meeting the bar as alone beside the third, cut both ways, is squared where the bar is short for the
        // walls, where the wall lies across the bar or never comes clear of its faces, where a face of it met the
        // third's off the bar's strip past the end of the bar's piece, or where its strongest layer is stronger than
        // every layer of the bar, which the plan's cut by priority then draws over the bar's. Any other keeps the
        // face-by-face cut, its layers ending on the bar's of their priority: on a bar long for both, whose faces it
        // leaves only past the bar's end, squared it would run them down across the bar to its far face.
        const bool squaresBesideThird =
            besideAlone &&
            (wallsReachPastShortBarsEnds(bar) ||
             (endingEnd != nullptr && (liesAcrossBar(*endingEnd, bar) || neverClearsBarsFaces(*endingEnd, bar))) ||
             meetsThirdPastBarsEnd(ending, bar) || strongest(ending) < strongest(bar));
        marks[index] =
            (barHere &&
             (beyond || (besideAlone && (farEndsClearOfShortBar(bar) || meetsThirdBeyondFarFace(ending, bar))) ||
              (cutThrough && layerStandsOutAwayFromThird(ending, bar))) &&
             !squared && (!cutBothWays || nearlyAlong || aloneAwayFromBar || squaresBesideThird) && alongAlone &&
             (meetsBarFree || givesWay || besideAlone || cutThrough || runsBackBeyondFarFace(ending, bar)) &&
             (thirdRisesFromBar(ending, bar) || backToBack || (thirdGivesWay(ending) && clearOfBarsLayers(ending)))) ||
            (besideRising && !squared && alongAlone);
        // Cut face by face, a wall beside a steeper one ending over its end, their layers towards each other, ends
        // square at the joint on the faces that meet the other wall's only beyond an end, while a layer whose faces
        // find the bar's more than the wall is wide behind its end runs back along the bar, over a wedge that the
        // layers ended square leave open, closed all round. The wall ends square on the bar with every layer, however
        // little it rises from the bar: just under one in five the wedge is the same. Only on a bar weaker than both
        // walls, whose layers give way to theirs: on one as strong, the squared end leaves small wedges open between
        // the bar's layers and the other wall's in some orders of making.
        if (!marks[index] && barHere && !squared && alongAlone && walls.size() == kBarEndingAndThird &&
            runsBackOverSquareEnd(ending, bar)) {
            marks[index] = true;
        }
        const bool unmet = std::find(unmetEnds.begin(), unmetEnds.end(), m_pairsOfEnds[index].one) != unmetEnds.end() ||
                           std::find(unmetEnds.begin(), unmetEnds.end(), m_pairsOfEnds[index].two) != unmetEnds.end();
        if (!marks[index] && barHere && unmet && !squared && alongAlone && thirdRisesFromBar(ending, bar)) {
            marks[index] = true;
        }
        // A third wall lying nearly along the bar, which keeps the rules above from squaring a wall beside it, lies
        // on no other wall where the two keep their layers on the sides of their lines away from each other. A wall
        // beside it whose faces met the third's more than the wall is wide behind its end, off the bar's strip and
        // within the bar's run, runs those layers back across the bar: where its baseline leaves the bar through the
        // near face and it holds a layer stronger than every layer of the bar, which the plan's cut by priority draws
        // over the bar's, it ends square, cut back to the bar's far face. Where that meeting lies past the bar's end,
        // the rules for a bar short for the walls settle it. Only a wall itself nearly along the bar ends square so:
        // a steeper one ends on the bar's face, each layer cut along it, and squared it would leave open the wedge
        // between its end and the bar.
        if (!marks[index] && barHere && !squared && alongAlone && walls.size() == kBarEndingAndThird && nearlyAlong &&
            runsPastToThird && !meetsThirdPastBarsEnd(ending, bar) && strongest(ending) < strongest(bar) &&
            endingEnd != nullptr && thirdEnd != nullptr && barEnd != nullptr &&
            std::fabs(tangentAtJoint(*thirdEnd).crossProduct(tangentAtJoint(*barEnd))) < kNearlyAlong &&
            thirdLiesAwayFromEnding(ending, bar) && layersAwayFrom(*endingEnd, *thirdEnd) && !elevations.isEmpty() &&
            baselineLeavesThroughNearFace(*this, *endingEnd, *barEnd, elevations[0])) {
            marks[index] = true;
            acrossBar[index] = true;
        }
        backToBackReady[index] = !marks[index] && barHere && beyond && !squared && alongAlone &&
                                 walls.size() == kBarEndingAndThird && backToBackAlongBar(ending, bar);
        const bool besideThirdAsStrong = cutThrough && beyond && endsSquareBesideThirdAsStrong(ending, bar);
        squaredAlone[index] = nearlyAlong || (beyond && !cutBothWays);
        // A straight wall lying steeply across the bar beside one ended on its face, which the joint would not square
        // on the bar alone, keeps the cut this pass gave it where the joint has no more walls: the other wall's faces,
        // ended on the bar, take no partner, so its own found only the bar's, as alone. Refused, the two would be cut
        // face by face and mitred with each other, their layers run metres back through the joint round a hole.
        const bool keepsCut = m_pairsOfEnds[index].squareLyingAcross && !squaredAlone[index] &&
                              walls.size() == kBarEndingAndThird && isStraight(one) && isStraight(two);
        refuse[index] = lyingAcross && beyond && !squared && !marks[index] && !keepsCut;
        // Only where no third wall lies nearly in line with either of the two, as one lying over a pair nearly in
        // line, which ends square beside them: less than kPairNearLine off in line, beyond the rounding of the walls'
        // directions, so that a third just that far off is clear of the line wherever the joint lies. A third ending
        // here counts only where it is of the layout of the wall it lies in line with: one of another layout ends
        // square at the joint beside a pair met as the two alone, mitred to their tips. A third further off, though
        // the pair may still meet it as one wall bent there, leaves the pair's mitre to them too.
        const double inLineCosine = std::cos(kPairNearLine - ZyGeContext::gTol.equalVector());
        const auto countsInLineWith = [&](const KalWallConnection& end, const KalWallConnection& pairEnd) {
            return tangentAtJoint(end).dotProduct(tangentAtJoint(pairEnd)) <= -inLineCosine &&
                   (end.section->continuationAt(this) != nullptr ||
                    ofOneLayout({&end, end.section->componentSet(0), {}},
                                {&pairEnd, pairEnd.section->componentSet(0), {}}));
        };
        const bool othersClearOfLine = std::all_of(m_connections.begin(), m_connections.end(), [&](const auto& end) {
            return end->section == nullptr || end->section->isSameWallAs(one) || end->section->isSameWallAs(two) ||
                   (!countsInLineWith(*end, oneEnd) && !countsInLineWith(*end, twoEnd));
        });
        // Two straight walls both ending here, some of their faces mitred near the joint and others met only beyond
        // an end, and no third wall nearly in line with either.
        const bool straightPairCutBothWays =
            !barHere && cutBothWays && isStraight(one) && isStraight(two) && othersClearOfLine;
        // Where the mitre would give some layer away whole, both its faces meeting beyond a far end, two walls at an
        // acute corner lie too nearly on one another for a mitre: every layer ends square at the joint, as where the
        // walls lie nearly along one another, and the plan's cut by priority settles what both cover, rather than some
        // layers mitred and others squared between them, each wall drawn in pieces round the other's.
        const KalSectionCompSet* oneFaces = one.componentSet(0);
        const KalSectionCompSet* twoFaces = two.componentSet(0);
        const bool acute = tangentAtJoint(oneEnd).dotProduct(tangentAtJoint(twoEnd)) > 0.0;
        const bool givesLayerAway =
            straightPairCutBothWays && acute && !squared && oneFaces != nullptr && twoFaces != nullptr &&
            KalWallSectionComp::mitreGivesLayerAway(*oneFaces, oneEnd.isStart, *twoFaces, twoEnd.isStart);
        marks[index] = marks[index] || givesLayerAway;
        toFarEnds[index] = straightPairCutBothWays && !givesLayerAway && !m_pairsOfEnds[index].mitreToFarEnds;
        alone[index] = besideAlone || besideRising || besideThirdAsStrong;
        rising[index] = besideRising;
    }
    // Two walls lying back to back so along the bar end square on it as each does alone, where the joint would square
    // each of them, or one of them where no face of the other met the bar: squaring only one beside a wall met by the
    // bar, the bar's faces would run on past its end to the other's, cut face by face, and leave a notch open between
    // the bar's pieces.
    const auto endingOf = [&](const PairOfEnds& pair) {
        return pair.one->section->continuationAt(this) != nullptr ? pair.two : pair.one;
    };
    std::vector<std::pair<const KalWallConnection*, const KalWallConnection*>> squareToo;
    for (std::size_t index = 0; index < m_pairsOfEnds.size(); ++index) {
        if (!backToBackReady[index]) {
            continue;
        }
        const KalWallSection& ending = *endingOf(m_pairsOfEnds[index])->section;
        for (std::size_t other = 0; other < m_pairsOfEnds.size(); ++other) {
            if (backToBackReady[other] && !endingOf(m_pairsOfEnds[other])->section->isSameWallAs(ending)) {
                marks[index] = true;
            }
        }
        // Where no face of the other wall met the bar, its faces all taken by this wall's or ended on the bar's face
        // by the rules for walls back to back, the joint squares it with this one where none of its faces met this
        // wall's either, as where it lies over the bar along its whole length, or some met them only beyond an end or
        // far from it: cut face by face, it runs its layers on past the joint beyond the bar's end.
        if (marks[index]) {
            continue;
        }
        const PairOfEnds& pair = m_pairsOfEnds[index];
        const KalWallSection& bar = *(pair.one == endingOf(pair) ? pair.two : pair.one)->section;
        const auto [endingEnd, barEnd, thirdEnd] = endsOf(ending, bar);
        const bool thirdMetBar = std::any_of(m_pairsOfEnds.begin(), m_pairsOfEnds.end(), [&](const PairOfEnds& ends) {
            return (ends.one == thirdEnd && ends.two->section->isSameWallAs(bar)) ||
                   (ends.two == thirdEnd && ends.one->section->isSameWallAs(bar));
        });
        // The entry of the two walls' ends, made once a face of one has been matched with a face of the other.
        const auto withEnding = std::find_if(m_pairsOfEnds.begin(), m_pairsOfEnds.end(), [&](const PairOfEnds& ends) {
            return (ends.one == thirdEnd && ends.two == endingEnd) || (ends.one == endingEnd && ends.two == thirdEnd);
        });
        const bool metEndingNowhereOrFar =
            withEnding == m_pairsOfEnds.end() || withEnding->metBeyondEnds || withEnding->mitredFar;
        if (!thirdMetBar && thirdEnd != nullptr && barEnd != nullptr && metEndingNowhereOrFar) {
            marks[index] = true;
            squareToo.emplace_back(thirdEnd, barEnd);
        }
    }
    // Of two walls back to back on the bar, one lying across it and the other ending on the bar's face far behind
    // the joint, each ends square at the joint as it does on the bar alone, where both are straight and the joint
    // has no more walls; elsewhere the lying wall is refused, and the two are cut face by face. The lying wall lies
    // nearly along the bar, across it to its own far end or as far as a short bar reaches, or, lying along the other
    // wall (by less than one in ten), across a short bar's piece beyond the joint, however steeply, as far as the
    // bar's end or to its own far end clear of the bar's face; the other lies nearly along the bar and ends on its face
    // more than twice its width behind the joint, would end on the bar's face nearest the walls more than its width
    // behind the joint, running its layers back along the bar, or, at any angle, would reach the bar's faces only past
    // the bar's far end (endBackToBackOnBar). So too where both lie across the bar and one, rising steeply, ends within
    // it, between its faces.
    for (std::size_t index = 0; index < m_pairsOfEnds.size(); ++index) {
        const PairOfEnds& beside = m_pairsOfEnds[index];
        if (!beside.besideLyingAcross) {
            continue;
        }
        const KalWallConnection& besideEnd =
            beside.one->section->continuationAt(this) == nullptr ? *beside.one : *beside.two;
        const KalWallConnection& barEnd = &besideEnd == beside.one ? *beside.two : *beside.one;
        for (std::size_t at = 0; at < m_pairsOfEnds.size(); ++at) {
            PairOfEnds& lying = m_pairsOfEnds[at];
            const KalWallConnection* lyingEnd = lying.one == &barEnd   ? lying.two
                                                : lying.two == &barEnd ? lying.one
                                                                       : nullptr;
            if (!lying.lyingAcross || lyingEnd == nullptr || lyingEnd->section == nullptr) {
                continue;
            }
            // A wall lying across the bar to its own far end within the bar, beside one the joint squares anyway,
            // meets the bar face by face as it does beside that squared end alone.
            if (lying.lyingWithinBar && marks[index]) {
                lying.lyingAcross = false;
                lying.backToBack = false;
                alone[index] = false;
                continue;
            }
            const bool squareBoth = walls.size() == kBarEndingAndThird && isStraight(*besideEnd.section) &&
                                    isStraight(*lyingEnd->section) && isStraight(*barEnd.section) && !beside.square &&
                                    !lying.square;
            marks[index] = squareBoth;
            marks[at] = squareBoth;
            alone[index] = false;
            alone[at] = false;
            refuse[at] = !squareBoth;
        }
    }
    // A wall lying across the bar, beside a wall that ends on the bar's face, ends square at the joint as it does on
    // the bar alone, where the walls are straight and the joint has no more walls: nearly along the bar, or rising
    // more steeply where its faces met the bar's only beyond an end and none was mitred with them near the joint, as
    // the joint squares such a wall alone. Refused, the two would be cut face by face, and the other wall, mitred
    // with this one nearly in line, would lose its end to the cut while its outer layer ran on back along the bar's
    // face round a wedge left open.
    for (std::size_t index = 0; index < m_pairsOfEnds.size(); ++index) {
        const PairOfEnds& pair = m_pairsOfEnds[index];
        if (pair.squareLyingAcross && pair.lyingAcross && !pair.square && squaredAlone[index] &&
            walls.size() == kBarEndingAndThird && isStraight(*pair.one->section) && isStraight(*pair.two->section)) {
            marks[index] = true;
            refuse[index] = false;
        }
    }
    // Made after the pass, as the entries are counted by the marks above.
    for (const auto& [third, barEnd] : squareToo) {
        if (PairOfEnds* ends = pairOfEnds(*third, *barEnd)) {
            ends->square = true;
        }
    }
    bool marked = false;
    for (std::size_t index = 0; index < m_pairsOfEnds.size() && index < marks.size(); ++index) {
        PairOfEnds& pair = m_pairsOfEnds[index];
        // A wall lying across the bar beside another ended on it, which the joint squares on the bar alone, meets the
        // bar as alone only where it ends square so; elsewhere the joint is cleaned again without that.
        if (pair.lyingAcross && refuse[index]) {
            pair.lyingAcross = false;
            pair.backToBack = false;
            pair.lyingAcrossRefused = true;
            marked = true;
        }
        if (toFarEnds[index]) {
            pair.mitreToFarEnds = true;
            marked = true;
        }
        if (marks[index]) {
            pair.square = true;
            pair.squareBesideAlone = alone[index];
            pair.besideRisingWall = rising[index];
            pair.squareAcrossBar = acrossBar[index];
            pair.backToBack = pair.backToBack || pair.besideLyingAcross;
            marked = true;
        }
        pair.besideLyingAcross = false;
        pair.squareLyingAcross = false;
        pair.lyingWithinBar = false;
        pair.mitred = false;
        pair.metBeyondEnds = false;
        pair.mitredFar = false;
        pair.mitredBehind = false;
    }
    return marked;
}

bool KalWallJoint::cleanUp(std::vector<ZyDbObjectId>& ids, bool keepBarWhole, bool& outReach)
{
    outReach = false;
    if (onlySplitsOneWall() || onlyPassesWallsLyingAlongOneAnother()) {
        return true;
    }
    ZyGeDoubleArray elevations;
    bool anyEdge = false;
    for (const auto& connection : m_connections) {
        KalWallSection* section = connection->section;
        ids.push_back(section->wallId);
        connection->getElevationVariations(elevations);
        for (int set = 0; set < section->componentSetCount(); ++set) {
            const KalSectionCompSet* components = section->componentSet(set);
            for (int face = 0; face < components->componentCount(); ++face) {
                KalWallSectionComp* component = components->component(face);
                component->removeSolutions(connection->isStart, this);
                anyEdge = anyEdge || component->isEdgeComponent();
            }
        }
    }
    if (KalWallSystemGraph* graph = parentGraph()) {
        graph->noteChange();
    }
    m_compJoints.clear();
    for (int level = 0; level + 1 < elevations.length(); ++level) {
        const double bottom = elevations[level];
        const double top = elevations[level + 1];
        // Walls that do not reach the range take no part in cleaning it: above a wall lower than the others, the
        // walls left meet as they would without it, two of them as an L, as the rules of an L ask.
        const ConnectionsReaching present(m_connections, bottom);
        auto compJoint = std::make_unique<KalWallCompJoint>(this);
        compJoint->setHeightRange(bottom, top);
        cleanupCompsWithWCO(bottom, top, *compJoint);
        cleanupCompsTrimmedByFloorRoofLine(bottom, top, *compJoint);
        const auto unsolved = [&](int index, const KalWallSectionComp& face) {
            return face.getCompSolutionAt(m_connections[static_cast<std::size_t>(index)]->isStart, bottom) == nullptr;
        };
        const KalWallSection* bar = keepBarWhole ? barKeptWhole(bottom) : nullptr;
        m_pairLyingAcross = false;
        m_metFarBehind.clear();
        if (anyEdge) {
            sweepFaces(bottom, [&](int index, KalWallSectionComp& face) {
                if (!face.isEdgeComponent() || !unsolved(index, face)) {
                    return;
                }
                bool otherIsStart = false;
                const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(index)];
                if (KalWallSectionComp* match = getMatchingComp(index, face, otherIsStart, bottom, true, bar);
                    match != nullptr && !endsSquareApart(connection, *match, otherIsStart)) {
                    setupMatchingComponents(face, connection.isStart, match, otherIsStart, bottom, top, *compJoint,
                                            *connection.section);
                }
            });
        }
        std::vector<UnpairedFace> unpaired;
        std::vector<UnpairedFace> heldAtJoint;
        // Faces whose match would cross a stronger pair are capped first, so that no other face takes them
        // for a partner, and left to the rules for faces without one.
        bool outermostCrossed = false;
        const std::vector<const KalWallSectionComp*> crossing = facesCrossingStrongerPairs(bottom, outermostCrossed);
        bool reachingFarNearlyAlong = false;
        if (const std::optional<LyingAcross> across = wallLyingAcrossAnother(bottom, &reachingFarNearlyAlong)) {
            m_pairLyingAcross = true;
            endOnBarAcrossAnother(*across, bottom, top, *compJoint);
        } else if (bar != nullptr && reachingFarNearlyAlong) {
            // Two walls lying across one another nearly along the bar on the side of its layers, one of which would
            // reach too far along the bar to end on its face, find no partner in the kept bar but each other: mitred
            // face by face at so shallow an angle, their cuts cross and leave wedges open between them and the bar.
            // The joint is cleaned again with the bar's faces for partners, where each wall ends square at the joint
            // as on a bar with layers on both sides.
            outReach = true;
            return false;
        } else {
            static_cast<void>(endBackToBackOnBar(bottom, top, *compJoint));
        }
        // Of two walls ending side by side on the side of a bar away from its layers, the one whose layers lie over the
        // other's ends on it, as at an L, before any face takes a partner across it.
        closeSectorsOfCrossedPairs(sectorsOfCrossedPairs(bottom), bottom, top, *compJoint);
        // Where every pair of an L crosses the others, one wall runs round the corner and the other ends on it.
        if (outermostCrossed) {
            static_cast<void>(closeCornerOfCrossedLayers(bottom, top, *compJoint));
        } else if (bar == nullptr) {
            static_cast<void>(closeOpenSectorOfCrossedLayers(bottom, top, *compJoint));
        }
        sweepFaces(bottom, [&](int index, KalWallSectionComp& face) {
            if (std::find(crossing.begin(), crossing.end(), &face) == crossing.end() || !unsolved(index, face)) {
                return;
            }
            const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(index)];
            ZyGePoint2d point;
            face.cleanUpToSelf(connection.isStart, bottom, top, true, nullptr, point);
            unpaired.push_back({&face, connection.isStart, connection.section});
        });
        sweepFaces(bottom, [&](int index, KalWallSectionComp& face) {
            if (!unsolved(index, face)) {
                return;
            }
            bool otherIsStart = false;
            KalWallSectionComp* match = getMatchingComp(index, face, otherIsStart, bottom, false, bar);
            const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(index)];
            if (match != nullptr && endsSquareApart(connection, *match, otherIsStart)) {
                match = nullptr;
            }
            if (match == nullptr) {
                // Capped at once, so that no later face takes it for a partner; where the cap goes is settled
                // once every face of the range has its cut.
                // A wall that ends square on a bar it lies along keeps the cap at its own end.
                ZyGePoint2d point;
                face.cleanUpToSelf(connection.isStart, bottom, top, true, nullptr, point);
                if (endsSquareOnABar(connection)) {
                    return;
                }
                const bool metFarBehind =
                    std::find(m_metFarBehind.begin(), m_metFarBehind.end(), &face) != m_metFarBehind.end();
                (metFarBehind ? heldAtJoint : unpaired).push_back({&face, connection.isStart, connection.section});
                return;
            }
            setupMatchingComponents(face, connection.isStart, match, otherIsStart, bottom, top, *compJoint,
                                    *connection.section);
        });
        // A face that refused a partner met far behind the joint keeps its cap where the rest of its wall ends at
        // the joint: run on, it would reach that partner's line all the same. Where other faces of its wall end found
        // no partner either and run on behind the joint to the bar, it runs on with them: capped, it would stop at the
        // joint and leave the layers beside it bare along all that way.
        for (const UnpairedFace& held : heldAtJoint) {
            if (std::any_of(unpaired.begin(), unpaired.end(), [&](const UnpairedFace& entry) {
                    return entry.section == held.section && entry.atStart == held.atStart;
                })) {
                unpaired.push_back(held);
            }
        }
        runSquareEndsOnToWallBetween(*this, bottom);
        closeLayersBeyondWallInLine(*this, bottom);
        closeLayersMitredAcrossOpenSide(*this, bottom);
        // The faces so ended keep their cuts: none of them runs on as a face that found no partner.
        std::vector<const KalWallSectionComp*> ended = endOnWallBetweenWallsOverOneAnother(*this, bottom);
        if (ended.empty()) {
            ended = buttWallsNearlyInLine(*this, bottom);
        }
        std::erase_if(unpaired, [&](const UnpairedFace& entry) {
            return std::find(ended.begin(), ended.end(), entry.face) != ended.end();
        });
        runOnUnpairedFaces(unpaired, bottom, *compJoint);
        noteStayingWallRunningBack(bottom);
        noteLoneWallSteppedAlongBar(bottom);
        const bool endedShort = endFacesShortOfBarLayerOnItsFarFace(*this, bottom);
        // Walls ending on the bar that meet each other beyond the joint past their ends are cut back to the bar's
        // far face, where that keeps each to its own strip; elsewhere the joint is cleaned without the bar kept whole.
        // Where they do not meet so, the faces that found no partner and ran on beyond that face are cut back alike.
        bool cutBack = false;
        if (bar != nullptr && endingWallsMeetPastTheirEnds(*bar, bottom)) {
            cutBack = cutEndingWallsBackToBarsFarFace(*bar, bottom, true);
            if (!cutBack) {
                outReach = true;
                return false;
            }
        } else if (bar != nullptr) {
            cutBack = cutEndingWallsBackToBarsFarFace(*bar, bottom, false);
        }
        if (cutSquaredEndsBackToBarsFarFace(bottom)) {
            cutBack = true;
        }
        if (compJoint->compCount() > 0) {
            if (cutBack || endedShort) {
                compJoint->reEvaluatePoints();
            } else {
                compJoint->evaluatePoints();
            }
            closeSquareEndsInBarLayerThroughJoint(*this, bottom, *compJoint);
            if (bar == nullptr) {
                closeAtEndingWallsFarFaces(bottom, *compJoint);
            }
            m_compJoints.push_back(std::move(compJoint));
        }
        // Once the joint's points are settled from the faces' cuts, as they would be without it.
        runSquareEndsBackToBarFace(*this, bottom);
    }
    cacheWCOInfoToSectionComps();
    setDirty(false);
    return false;
}

namespace {

using Outline = std::vector<ZyGePoint2d>;

// The part of a convex outline on the side of the line through the point along the direction that the side's sign
// gives (left for a positive sign), the line offset by the given distance that way. Two points stand for a segment.
Outline clippedByLine(const Outline& outline, const ZyGePoint2d& point, const ZyGeVector2d& along, double side,
                      double offset)
{
    const auto depth = [&](const ZyGePoint2d& at) { return side * along.crossProduct(at - point) - offset; };
    Outline kept;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const ZyGePoint2d& from = outline[index];
        const ZyGePoint2d& to = outline[(index + 1) % outline.size()];
        const double fromDepth = depth(from);
        const double toDepth = depth(to);
        if (fromDepth >= 0.0) {
            kept.push_back(from);
        }
        if ((fromDepth >= 0.0) != (toDepth >= 0.0)) {
            kept.push_back(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
        }
    }
    return kept;
}

// How far the points reach along the direction, from the hindmost to the foremost.
double reachAlong(const Outline& points, const ZyGeVector2d& direction)
{
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const ZyGePoint2d& at : points) {
        const double offset = direction.dotProduct(at.asVector());
        low = std::min(low, offset);
        high = std::max(high, offset);
    }
    return high - low;
}

// The band that a straight section's layers span across its line, anticlockwise; empty for a curved one.
Outline stripOf(const KalWallSection& section)
{
    const ZyGeCurve2d* base = section.baseCurve();
    const ZyGeVector2d run = section.endPoint() - section.startPoint();
    if (base == nullptr || !base->isKindOf(ZyGe::kLineSeg2d) || run.length() <= ZyGeContext::gTol.equalPoint()) {
        return {};
    }
    const ZyGeVector2d left = run.normal().perpVector();
    return {section.startPoint() - left * section.rightWidth, section.endPoint() - left * section.rightWidth,
            section.endPoint() + left * section.leftWidth, section.startPoint() + left * section.leftWidth};
}

} // namespace

const KalWallSection* KalWallJoint::pieceRunningOnThrough() const
{
    const KalWallSection* piece = nullptr;
    for (const auto& connection : m_connections) {
        if (connection->section->continuationAt(this) != nullptr) {
            piece = connection->section;
        }
    }
    return piece;
}

const KalWallConnection* KalWallJoint::wallApartBeyondBar() const
{
    const auto lone = std::find_if(m_connections.begin(), m_connections.end(),
                                   [&](const auto& connection) { return endsAloneBeyondBar(*connection); });
    if (lone == m_connections.end()) {
        return nullptr;
    }
    const KalWallConnection& alone = **lone;
    const KalWallSection* bar = pieceRunningOnThrough();
    Outline own = stripOf(*alone.section);
    if (own.empty() || bar == nullptr) {
        return nullptr;
    }
    // The bar lies between the lone wall and the walls across it only where no face of theirs runs over the bar's
    // face on the lone wall's side into the lone wall's own strip, from where that strip has wholly left the bar's
    // face: a wall lying across the bar, its layers hanging over that face where the lone wall stands, meets the lone
    // wall there, not the bar. Only the walls' faces count, not their ends at the joint, which may cut a corner of
    // the lone wall's strip where the two do no more than meet at the joint's point.
    const ZyGeVector2d along = (bar->endPoint() - bar->startPoint()).normal();
    const double side = along.crossProduct(alone.direction) > 0.0 ? 1.0 : -1.0;
    const double face = side > 0.0 ? bar->leftWidth : bar->rightWidth;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGePoint2d end = alone.section->pointAt(alone.isStart);
    const ZyGeVector2d way = alone.direction.normal();
    const ZyGeVector2d left = way.perpVector();
    const double rise = side * along.crossProduct(way);
    if (rise <= tolerance) {
        return nullptr;
    }
    double clear = 0.0;
    for (const double offset : {alone.isStart ? alone.section->leftWidth : alone.section->rightWidth,
                                -(alone.isStart ? alone.section->rightWidth : alone.section->leftWidth)}) {
        const double depth = side * along.crossProduct(end + left * offset - bar->startPoint()) - face;
        clear = std::max(clear, -depth / rise);
    }
    own = clippedByLine(own, end, left, -1.0, clear);
    for (const auto& connection : m_connections) {
        if (connection.get() == &alone || connection->section->isSameWallAs(*bar)) {
            continue;
        }
        Outline across = stripOf(*connection->section);
        if (across.empty()) {
            return nullptr;
        }
        // Each of its two faces, as a segment along its whole run, whichever way the wall was drawn.
        for (const Outline& wallFace : {Outline{across[0], across[1]}, Outline{across[3], across[2]}}) {
            Outline within = clippedByLine(wallFace, bar->startPoint(), along, side, face);
            for (std::size_t index = 0; index < own.size() && within.size() > 1; ++index) {
                const ZyGeVector2d edge = own[(index + 1) % own.size()] - own[index];
                within = clippedByLine(within, own[index], edge.normal(), 1.0, 0.0);
            }
            if (within.size() > 1 && reachAlong(within, (wallFace[1] - wallFace[0]).normal()) > tolerance) {
                return nullptr;
            }
        }
    }
    return &alone;
}

bool KalWallJoint::endsAloneBeyondBar(const KalWallConnection& end) const
{
    if (end.section == nullptr || end.section->continuationAt(this) != nullptr) {
        return false;
    }
    const KalWallConnection* through = nullptr;
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        if (section == nullptr) {
            return false;
        }
        if (section->continuationAt(this) != nullptr) {
            if (through != nullptr && !through->section->isSameWallAs(*section)) {
                return false;
            }
            through = connection.get();
        }
    }
    const ZyGeCurve2d* base = through != nullptr ? through->section->baseCurve() : nullptr;
    if (base == nullptr || !base->isKindOf(ZyGe::kLineSeg2d)) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalVector();
    const double own = through->direction.crossProduct(end.direction);
    if (std::fabs(own) <= tolerance) {
        return false;
    }
    int beyond = 0;
    for (const auto& connection : m_connections) {
        if (connection.get() == &end || connection->section->isSameWallAs(*through->section)) {
            continue;
        }
        const double across = through->direction.crossProduct(connection->direction);
        if (across * own >= -tolerance) {
            return false;
        }
        ++beyond;
    }
    constexpr int kSideBySide = 2;
    return beyond >= kSideBySide;
}

const KalWallSection* KalWallJoint::straightBar(double elevation, int& endingSide, int& ending) const
{
    endingSide = 0;
    ending = 0;
    const KalWallConnection* through = nullptr;
    for (const auto& connection : m_connections) {
        if (connection->section == nullptr) {
            return nullptr;
        }
        if (connection->section->continuationAt(this) != nullptr) {
            if (through != nullptr && !through->section->isSameWallAs(*connection->section)) {
                return nullptr;
            }
            // A piece left out of the cleanup at the elevation (isBadSection) does not stand for the bar: the bar
            // is met through its other piece, whichever of the two was connected last.
            if (through == nullptr || connection->section->componentSetAt(elevation) != nullptr) {
                through = connection.get();
            }
        }
    }
    const ZyGeCurve2d* base = through != nullptr ? through->section->baseCurve() : nullptr;
    const KalSectionCompSet* set = base != nullptr ? through->section->componentSetAt(elevation) : nullptr;
    if (set == nullptr || set->componentCount() == 0 || base->isKindOf(ZyGe::kCircArc2d)) {
        return nullptr;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // A bar drawn within the outer layer of the face that every wall ending here leaves it on, no deeper than its
    // thinnest layer is wide, or deeper where those walls all hold a layer of each of its priorities, holds its layers
    // on the other side of its baseline, as the bar drawn along that face does; to walls leaving it on both sides, or
    // on the side of its other layers, its layers lie on both sides.
    const double layers = sideOfLayers(*set);
    double within = layers == 0.0 ? faceDrawnWithin(*set) : 0.0;
    if (within != 0.0 && !drawnNoDeeperThanItsThinnestLayer(*set, within) &&
        !endingWallsMeetItAsAlongItsFace(*this, *through, *set, within, elevation)) {
        within = 0.0;
    }
    const double side = within != 0.0 ? -within : layers;
    const ZyGeVector2d along = through->isStart ? through->direction : -through->direction;
    int layerSide = 0;
    int otherSide = 0;
    for (const auto& connection : m_connections) {
        if (connection->section->isSameWallAs(*through->section) || endsAloneBeyondBar(*connection)) {
            continue;
        }
        const double across = along.crossProduct(connection->direction) * side;
        layerSide += across > tolerance ? 1 : 0;
        otherSide += across < -tolerance ? 1 : 0;
        ++ending;
    }
    endingSide = side == 0.0 || (within != 0.0 && otherSide != ending) ? 0
                 : layerSide == ending                                 ? 1
                 : otherSide == ending                                 ? -1
                                                                       : 0;
    return through->section;
}

const KalWallSection* KalWallJoint::barKeptWhole(double elevation) const
{
    constexpr int kTwoEnding = 2;
    int endingSide = 0;
    int ending = 0;
    const KalWallSection* bar = straightBar(elevation, endingSide, ending);
    if (bar == nullptr || endingSide <= 0 || ending < kTwoEnding) {
        return nullptr;
    }
    // A wall ending alone on the bar's other face meets the bar there as at a tee, whose faces then cannot all run on
    // whole, where the bar is short: some wall on the near face is so wide for the angle at which it leaves the bar
    // that its faces would cross the bar's only past the end of the piece it leans over. Kept whole there, the bar
    // leaves the lone wall to take its partners in the walls across it, and their layers run back across the bar.
    const bool wallBeyond = std::any_of(m_connections.begin(), m_connections.end(),
                                        [&](const auto& connection) { return endsAloneBeyondBar(*connection); });
    return wallBeyond && wallsReachPastShortBarsEnds(*bar) ? nullptr : bar;
}

const KalWallConnection* KalWallJoint::firstBarEndIfAllHaveBaselines(const KalWallSection& bar) const
{
    const KalWallConnection* barEnd = nullptr;
    for (const auto& connection : m_connections) {
        if (connection->section == nullptr || connection->section->baseCurve() == nullptr) {
            return nullptr;
        }
        if (barEnd == nullptr && connection->section->isSameWallAs(bar)) {
            barEnd = connection.get();
        }
    }
    return barEnd;
}

bool KalWallJoint::wallsReachPastShortBarsEnds(const KalWallSection& bar, bool aloneBeyondCounts) const
{
    const KalWallConnection* barEnd = firstBarEndIfAllHaveBaselines(bar);
    if (barEnd == nullptr) {
        return false;
    }
    const auto farEndOf = [](const KalWallConnection& end) {
        const ZyGeCurve2d* base = end.section->baseCurve();
        const ZyGeInterval interval = base->interval();
        return base->evalPoint(end.isStart ? interval.upperBound() : interval.lowerBound());
    };
    const auto widthOf = [](const KalWallSection& wall) {
        const KalSectionCompSet* faces = wall.componentSet(0);
        double low = std::numeric_limits<double>::max();
        double high = -std::numeric_limits<double>::max();
        for (int index = 0; faces != nullptr && index < faces->componentCount(); ++index) {
            low = std::min(low, faces->component(index)->crossOffset);
            high = std::max(high, faces->component(index)->crossOffset);
        }
        return high > low ? high - low : 0.0;
    };
    // How far the bar's pieces run from the joint, backwards and forwards along it.
    const ZyGeVector2d along = barEnd->isStart ? barEnd->direction : -barEnd->direction;
    double back = 0.0;
    double ahead = 0.0;
    for (const auto& connection : m_connections) {
        if (connection->section->isSameWallAs(bar)) {
            const double reach = along.dotProduct(farEndOf(*connection) - m_location);
            back = std::max(back, -reach);
            ahead = std::max(ahead, reach);
        }
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    return std::any_of(m_connections.begin(), m_connections.end(), [&](const auto& connection) {
        if (connection->section->isSameWallAs(bar) || (!aloneBeyondCounts && endsAloneBeyondBar(*connection))) {
            return false;
        }
        const double rise = std::fabs(along.crossProduct(tangentAtJoint(*connection)));
        const double reach =
            rise > tolerance ? widthOf(*connection->section) / rise : std::numeric_limits<double>::max();
        const double piece = along.dotProduct(farEndOf(*connection) - m_location) > 0.0 ? ahead : back;
        return reach > piece + tolerance;
    });
}

void KalWallJoint::closeAtEndingWallsFarFaces(double elevation, const KalWallCompJoint& compJoint) const
{
    constexpr int kTwoEnding = 2;
    int ending = 0;
    int through = 0;
    for (const auto& connection : m_connections) {
        if (connection->section == nullptr) {
            return;
        }
        (connection->section->continuationAt(this) == nullptr ? ending : through) += 1;
    }
    if (ending < kTwoEnding || through == 0) {
        return;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    constexpr int kWithExtensions = 3;
    // Where the way from one point to another crosses the line of a straight face's body, as a share of the way
    // past its start; none where it does not.
    const auto crossingAlong = [&](const ZyGePoint2d& from, const ZyGePoint2d& to,
                                   const KalWallSectionComp& face) -> std::optional<double> {
        const KalGePolyline2d* line = face.polyline();
        if (line == nullptr || line->count() < kWithExtensions || line->segmentAt(1)->isArc()) {
            return std::nullopt;
        }
        const ZyGePoint2d origin = line->segmentAt(1)->startPoint();
        const ZyGeVector2d along = line->segmentAt(1)->endPoint() - origin;
        const ZyGeVector2d way = to - from;
        const double turn = cross(way, along);
        if (std::fabs(turn) <= ZyGeContext::gTol.equalVector() * way.length() * along.length()) {
            return std::nullopt;
        }
        const double share = cross(origin - from, along) / turn;
        if (share * way.length() <= tolerance || share > 1.0) {
            return std::nullopt;
        }
        return share;
    };
    for (const auto& connection : m_connections) {
        const KalWallSection& own = *connection->section;
        const KalSectionCompSet* set = own.componentSetAt(elevation);
        if (set == nullptr || own.continuationAt(this) != nullptr) {
            continue;
        }
        const bool atStart = connection->isStart;
        for (int index = 0; index < set->componentCount(); ++index) {
            KalWallSectionComp* face = set->component(index);
            KalWallSectionComp* twin = face->twin;
            KalCompSolution* solution = face->getCompSolutionAt(atStart, elevation);
            KalWallSectionComp* partner = solution != nullptr ? solution->partner : nullptr;
            const KalWallSection* other = partner != nullptr ? partner->section() : nullptr;
            if (twin == nullptr || partner == nullptr || partner->twin == nullptr || other == nullptr ||
                other->isSameWallAs(own) || other->continuationAt(this) != nullptr) {
                continue;
            }
            const KalCompSolution* twinSolution = twin->getCompSolutionAt(atStart, elevation);
            const KalWallSectionComp* twinPartner = twinSolution != nullptr ? twinSolution->partner : nullptr;
            if (twinPartner == nullptr || twinPartner->section() == nullptr ||
                twinPartner->section()->isSameWallAs(*other) || !solution->closingCorners.empty() ||
                !twinSolution->closingCorners.empty()) {
                continue;
            }
            const bool otherAtStart = other->startConnection != nullptr && other->startConnection->joint == this;
            KalCompSolution* partnerSolution = partner->getCompSolutionAt(otherAtStart, elevation);
            ZyGePoint2d groupPoint;
            if (partnerSolution == nullptr || !partnerSolution->closingCorners.empty() ||
                !compJoint.getPoint(face, groupPoint)) {
                continue;
            }
            // The layer's way from its cut to its group's point leaves the other wall's layer through that layer's
            // other face before it meets its own other face.
            const ZyGePoint2d cut = face->getPointAtSolution(*solution, atStart);
            const std::optional<double> leaves = crossingAlong(cut, groupPoint, *partner->twin);
            const std::optional<double> meets = crossingAlong(cut, groupPoint, *twin);
            if (!leaves.has_value() || (meets.has_value() && *meets <= *leaves)) {
                continue;
            }
            // That face is the other wall's outermost, beyond which nothing of it lies.
            const double offset = partner->twin->crossOffset;
            if (offset > -other->rightWidth + tolerance && offset < other->leftWidth - tolerance) {
                continue;
            }
            ZyGePoint2d corner;
            if (twin->cutBackToCrossingWith(*partner->twin, atStart, elevation, corner)) {
                solution->closingCorners = {corner};
                partnerSolution->closingCorners = {corner};
            }
        }
    }
}

namespace {

// Whether the face's layer is mitred whole with the same layer of its partner's wall, its other face meeting the
// partner's other face on its body in front of the joint: the layer ends on the one line through both corners.
bool mitredWholeInFront(const KalWallSectionComp& face, const KalCompSolution& solution, bool atStart, double elevation)
{
    const KalWallSectionComp* partner = solution.partner;
    const KalWallSectionComp* twin = face.twin;
    if (partner == nullptr || twin == nullptr || partner->twin == nullptr) {
        return false;
    }
    const KalCompSolution* twinSolution = twin->getCompSolutionAt(atStart, elevation);
    return twinSolution != nullptr && twinSolution->partner == partner->twin && twin->isCutOnBody(atStart, elevation);
}

} // namespace

bool KalWallJoint::cutEndingWallsBackToBarsFarFace(const KalWallSection& bar, double elevation, bool paired) const
{
    const KalSectionCompSet* barSet = bar.componentSetAt(elevation);
    if (barSet == nullptr || barSet->componentCount() == 0) {
        return false;
    }
    // The bar's layers lie on one side of its baseline; its far face is the one farthest the other way.
    double lowest = 0.0;
    double highest = 0.0;
    for (int index = 0; index < barSet->componentCount(); ++index) {
        lowest = std::min(lowest, barSet->component(index)->crossOffset);
        highest = std::max(highest, barSet->component(index)->crossOffset);
    }
    const bool layersLeft = highest > -lowest;
    const KalWallSectionComp* far = nullptr;
    for (int index = 0; index < barSet->componentCount(); ++index) {
        const KalWallSectionComp* face = barSet->component(index);
        if (far == nullptr ||
            (layersLeft ? face->crossOffset < far->crossOffset : face->crossOffset > far->crossOffset)) {
            far = face;
        }
    }
    constexpr int kWithExtensions = 3;
    const auto straightBody = [](const KalWallSectionComp* face) {
        const KalGePolyline2d* polyline = face != nullptr ? face->polyline() : nullptr;
        return polyline != nullptr && polyline->count() >= kWithExtensions && !polyline->segmentAt(1)->isArc()
                   ? polyline->segmentAt(1)
                   : nullptr;
    };
    const KalGeSegment2d* farBody = straightBody(far);
    if (farBody == nullptr) {
        return false;
    }
    const ZyGePoint2d origin = farBody->startPoint();
    const ZyGeVector2d direction = farBody->endPoint() - origin;
    const double length = direction.length();
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    // How far a point lies from the far face towards the walls ending on the bar.
    double ending = 0.0;
    for (const auto& connection : m_connections) {
        if (connection->section != nullptr && !connection->section->isSameWallAs(bar)) {
            ending = cross(direction, connection->direction) > 0.0 ? 1.0 : -1.0;
        }
    }
    const auto across = [&](const ZyGePoint2d& point) { return ending * cross(direction, point - origin) / length; };
    // Two neighbouring walls ending on the bar whose faces that look into the space between them meet beyond its
    // layer side are mitred with each other there. Two walls ending here alone, so close together that the corner
    // lies past the far end of either, overlap all along and are cleaned as without the bar kept whole. Beside a
    // third wall ending here they are not, however long the walls are: cleaned so, the pair would leave holes in
    // the third wall's layers where they meet them.
    constexpr std::size_t kTwoEnding = 2;
    std::vector<const KalWallConnection*> around;
    std::size_t endingCount = 0;
    for (const auto& connection : m_connections) {
        around.push_back(connection.get());
        if (connection->section != nullptr && !connection->section->isSameWallAs(bar)) {
            ++endingCount;
        }
    }
    std::sort(around.begin(), around.end(), [](const KalWallConnection* first, const KalWallConnection* second) {
        return std::atan2(first->direction.y, first->direction.x) <
               std::atan2(second->direction.y, second->direction.x);
    });
    // The face on the wall's left or right as seen from the joint.
    const auto sideFace = [&](const KalWallConnection& connection, bool left) {
        const KalSectionCompSet* set = connection.section->componentSetAt(elevation);
        const bool highestOffset = left == connection.isStart;
        const KalWallSectionComp* found = nullptr;
        for (int index = 0; set != nullptr && index < set->componentCount(); ++index) {
            const KalWallSectionComp* face = set->component(index);
            if (found == nullptr ||
                (highestOffset ? face->crossOffset > found->crossOffset : face->crossOffset < found->crossOffset)) {
                found = face;
            }
        }
        return found;
    };
    // Three or more walls ending here, each pair of neighbours lying on one another far beyond the bar, their
    // corner more than this many times the wider one's width from the joint, are cleaned as without the bar kept
    // whole too, whatever their length: mitred there with the bar kept whole, a middle wall's layers would be
    // squeezed between its neighbours' and leave slivers open below the bar.
    constexpr double kOnOneAnother = 1.5;
    bool allOnOneAnother = true;
    for (std::size_t index = 0; index < around.size(); ++index) {
        const KalWallConnection& one = *around[index];
        const KalWallConnection& next = *around[(index + 1) % around.size()];
        if (one.section->isSameWallAs(bar) || next.section->isSameWallAs(bar)) {
            continue;
        }
        const KalGeSegment2d* left = straightBody(sideFace(one, true));
        const KalGeSegment2d* right = straightBody(sideFace(next, false));
        if (left == nullptr || right == nullptr) {
            return false;
        }
        const ZyGeVector2d u = left->endPoint() - left->startPoint();
        const ZyGeVector2d v = right->endPoint() - right->startPoint();
        const double turn = cross(u, v);
        if (std::fabs(turn) <= ZyGeContext::gTol.equalVector() * u.length() * v.length()) {
            return false;
        }
        const ZyGePoint2d corner = left->startPoint() + u * (cross(right->startPoint() - left->startPoint(), v) / turn);
        const auto pastFarEnd = [&](const KalWallConnection& connection) {
            const ZyGePoint2d farEnd = connection.section->pointAt(!connection.isStart);
            const ZyGeVector2d along = connection.direction.normal();
            return along.dotProduct(corner - m_location) > along.dotProduct(farEnd - m_location);
        };
        const bool close = across(corner) > highest - lowest + tolerance;
        if (close && (pastFarEnd(one) || pastFarEnd(next)) && endingCount == kTwoEnding) {
            return false;
        }
        const auto width = [](const KalWallConnection& connection) {
            return connection.section->leftWidth + connection.section->rightWidth;
        };
        allOnOneAnother = allOnOneAnother && close &&
                          corner.distanceTo(m_location) > kOnOneAnother * std::max(width(one), width(next));
    }
    if (allOnOneAnother && endingCount > kTwoEnding) {
        return false;
    }
    // Whether a straight wall ending here lies wholly beyond the bar's near face at its far end.
    const auto comesClear = [&](const KalWallConnection& connection) {
        const KalWallSection& section = *connection.section;
        if (section.baseCurve() == nullptr || !section.baseCurve()->isKindOf(ZyGe::kLineSeg2d)) {
            return false;
        }
        const ZyGePoint2d farEnd = section.pointAt(!connection.isStart);
        const ZyGeVector2d side = connection.direction.normal().perpVector();
        return across(farEnd + side * (connection.isStart ? section.leftWidth : section.rightWidth)) >
                   highest - lowest + tolerance &&
               across(farEnd - side * (connection.isStart ? section.rightWidth : section.leftWidth)) >
                   highest - lowest + tolerance;
    };
    const auto comesClearAt = [&](const KalWallSection& section) {
        for (const auto& connection : m_connections) {
            if (connection->section == &section) {
                return comesClear(*connection);
            }
        }
        return false;
    };
    // The plan's ground beyond the far face is there only where every wall ending here comes clear of the bar.
    const bool everyOneComesClear =
        std::all_of(m_connections.begin(), m_connections.end(), [&](const auto& connection) {
            return connection->section == nullptr || connection->section->isSameWallAs(bar) || comesClear(*connection);
        });
    // The faces cut on their extensions beyond the far face go back to it, or to their bodies' ends.
    struct End {
        KalWallSectionComp* face;
        bool atStart;
    };
    std::vector<End> beyond;
    std::vector<End> clipped;
    bool keptMitred = false;
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(elevation) : nullptr;
        if (set == nullptr || section->isSameWallAs(bar)) {
            continue;
        }
        for (int index = 0; index < set->componentCount(); ++index) {
            KalWallSectionComp* face = set->component(index);
            const KalCompSolution* solution = face->getCompSolutionAt(connection->isStart, elevation);
            const KalGePolyline2d* polyline = face->polyline();
            if (solution != nullptr && (paired || solution->partner == nullptr) && polyline != nullptr &&
                polyline->count() >= kWithExtensions &&
                solution->segmentIndex == (connection->isStart ? 0 : polyline->count() - 1) &&
                across(face->getPointAtSolution(*solution, connection->isStart)) < -tolerance) {
                // A layer mitred whole with the other wall's, its other face meeting in front, ends on the line
                // through both corners, which the plan's ground beyond the far face clips where both walls come
                // clear of the bar. Cut back alone, each wall's layer would end on its own line from the far face
                // to the front corner, and two walls close together would leave the wedge between those lines
                // below the bar to nobody.
                if (comesClear(*connection) && solution->partner != nullptr &&
                    solution->partner->section() != nullptr && comesClearAt(*solution->partner->section()) &&
                    mitredWholeInFront(*face, *solution, connection->isStart, elevation)) {
                    keptMitred = true;
                    if (!everyOneComesClear) {
                        clipped.push_back({face, connection->isStart});
                    }
                    continue;
                }
                beyond.push_back({face, connection->isStart});
            }
        }
    }
    for (const End& end : beyond) {
        ZyGePoint2d point;
        if (!end.face->cutBackToLine(end.atStart, elevation, origin, direction, point)) {
            return false;
        }
    }
    // Moves a cut on the face's body beyond the far face back along the body to where it crosses that face.
    const auto cutOnBodyAtFarFace = [&](KalWallSectionComp& face, bool atStart) {
        KalCompSolution* solution = face.getCompSolutionAt(atStart, elevation);
        const KalGePolyline2d& polyline = *face.polyline();
        const int bodyIndex = atStart ? 1 : polyline.count() - 2;
        const KalGeSegment2d& body = *polyline.segmentAt(bodyIndex);
        const ZyGeVector2d along = body.endPoint() - body.startPoint();
        const double turn = cross(along, direction);
        if (std::fabs(turn) <= ZyGeContext::gTol.equalVector() * along.length() * length) {
            return false;
        }
        const double crossing = cross(origin - body.startPoint(), direction) / turn;
        if (crossing <= 0.0 || crossing >= 1.0) {
            return false;
        }
        solution->segmentIndex = bodyIndex;
        solution->parameter = crossing;
        return true;
    };
    // Without that ground a layer mitred whole is clipped at the far face itself: its face goes back to the far
    // face, and its end runs along that face to where the line through both corners crosses it, then down that
    // line, which the other wall's layer shares. Where the other corner lies beyond the far face as well, the
    // whole end stands beyond it and the layer ends along the far face alone.
    for (const End& end : clipped) {
        KalCompSolution* solution = end.face->getCompSolutionAt(end.atStart, elevation);
        const KalCompSolution* twinSolution = end.face->twin->getCompSolutionAt(end.atStart, elevation);
        const ZyGePoint2d behind = end.face->getPointAtSolution(*solution, end.atStart);
        const ZyGePoint2d front = end.face->twin->getPointAtSolution(*twinSolution, end.atStart);
        const double from = across(behind);
        const double to = across(front);
        ZyGePoint2d point;
        if (!end.face->cutBackToLine(end.atStart, elevation, origin, direction, point)) {
            return false;
        }
        // A face whose body starts beyond the far face is cut on its body where it crosses that face.
        if (across(point) < -tolerance && !cutOnBodyAtFarFace(*end.face, end.atStart)) {
            return false;
        }
        if (to > tolerance) {
            solution = end.face->getCompSolutionAt(end.atStart, elevation);
            solution->closingCorners = {behind + (front - behind) * (-from / (to - from))};
        }
    }
    // Nor does anything else of the walls that come clear stand beyond the far face there: a face cut on its body
    // beyond it goes back to it.
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(elevation) : nullptr;
        if (clipped.empty() || set == nullptr || section->isSameWallAs(bar) || !comesClear(*connection)) {
            continue;
        }
        for (int index = 0; index < set->componentCount(); ++index) {
            KalWallSectionComp* face = set->component(index);
            const KalCompSolution* solution = face->getCompSolutionAt(connection->isStart, elevation);
            if (solution != nullptr && face->isCutOnBody(connection->isStart, elevation) &&
                across(face->getPointAtSolution(*solution, connection->isStart)) < -tolerance &&
                !cutOnBodyAtFarFace(*face, connection->isStart)) {
                return false;
            }
        }
    }
    // Whether a point lies within the strip of a wall ending here other than the two given.
    const auto withinAThirdWall = [&](const ZyGePoint2d& point, const KalWallSection& own,
                                      const KalWallSection& other) {
        for (const auto& connection : m_connections) {
            const KalWallSection* section = connection->section;
            const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(elevation) : nullptr;
            if (set == nullptr || set->componentCount() == 0 || section->isSameWallAs(bar) ||
                section->isSameWallAs(own) || section->isSameWallAs(other)) {
                continue;
            }
            // Across the wall, left positive as seen from the joint.
            double low = std::numeric_limits<double>::max();
            double high = std::numeric_limits<double>::lowest();
            for (int index = 0; index < set->componentCount(); ++index) {
                const double offset =
                    connection->isStart ? set->component(index)->crossOffset : -set->component(index)->crossOffset;
                low = std::min(low, offset);
                high = std::max(high, offset);
            }
            const ZyGeVector2d along = connection->direction / connection->direction.length();
            const ZyGeVector2d toPoint = point - m_location;
            const double side = cross(along, toPoint);
            if (along.dotProduct(toPoint) > tolerance && side > low + tolerance && side < high - tolerance) {
                return true;
            }
        }
        return false;
    };
    // A face cut on its body beyond the far face by a partner that went back to its own body's end there runs on
    // to its body's end, where that lies beyond the far face too and within no third wall ending here: nothing but
    // its own wall lies there, and cut short it would leave a notch in its wall's end.
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(elevation) : nullptr;
        if (set == nullptr || section->isSameWallAs(bar)) {
            continue;
        }
        const bool atStart = connection->isStart;
        for (int index = 0; index < set->componentCount(); ++index) {
            KalWallSectionComp* face = set->component(index);
            const KalCompSolution* solution = face->getCompSolutionAt(atStart, elevation);
            const KalWallSectionComp* partner = solution != nullptr ? solution->partner : nullptr;
            if (partner == nullptr || partner->section() == nullptr || !face->isCutOnBody(atStart, elevation) ||
                across(face->getPointAtSolution(*solution, atStart)) >= -tolerance ||
                std::none_of(beyond.begin(), beyond.end(), [&](const End& end) { return end.face == partner; })) {
                continue;
            }
            const KalWallSection& other = *partner->section();
            const bool otherAtStart = other.startConnection != nullptr && other.startConnection->joint == this;
            const KalGePolyline2d& polyline = *face->polyline();
            const ZyGePoint2d bodyEnd =
                atStart ? polyline.segmentAt(1)->startPoint() : polyline.segmentAt(polyline.count() - 2)->endPoint();
            if (partner->isCutAtBodyEnd(otherAtStart, elevation) && across(bodyEnd) < -tolerance &&
                !withinAThirdWall(bodyEnd, *section, other)) {
                face->runOnToBodyEnd(atStart, elevation);
            }
        }
    }
    return !beyond.empty() || keptMitred;
}

namespace {

// Whether the face is cut on its extension at that end, farther than the distance from its body's end.
bool faceCutPastEnd(const KalWallSectionComp& face, bool atStart, double elevation, double distance)
{
    const KalCompSolution* solution = face.getCompSolutionAt(atStart, elevation);
    const KalGePolyline2d* polyline = face.polyline();
    constexpr int kWithExtensions = 3;
    if (solution == nullptr || polyline == nullptr || polyline->count() < kWithExtensions) {
        return false;
    }
    const int extension = atStart ? 0 : polyline->count() - 1;
    if (solution->segmentIndex != extension) {
        return false;
    }
    const ZyGePoint2d bodyEnd =
        atStart ? polyline->segmentAt(1)->startPoint() : polyline->segmentAt(polyline->count() - 2)->endPoint();
    return face.getPointAtSolution(*solution, atStart).distanceTo(bodyEnd) > distance;
}

} // namespace

bool KalWallJoint::cutSquaredEndsBackToBarsFarFace(double elevation) const
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const auto isLine = [](const KalWallSection& section) {
        return section.baseCurve() != nullptr && section.baseCurve()->isKindOf(ZyGe::kLineSeg2d);
    };
    bool cut = false;
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(elevation) : nullptr;
        if (set == nullptr || section->continuationAt(this) != nullptr || !isLine(*section)) {
            continue;
        }
        const KalWallConnection* barEnd = nullptr;
        for (const PairOfEnds& pair : m_pairsOfEnds) {
            const KalWallConnection* other = pair.one == connection.get()   ? pair.two
                                             : pair.two == connection.get() ? pair.one
                                                                            : nullptr;
            if (pair.square && pair.squareAcrossBar && other != nullptr && other->section != nullptr &&
                other->section->continuationAt(this) != nullptr && isLine(*other->section)) {
                barEnd = other;
            }
        }
        if (barEnd == nullptr || !baselineLeavesThroughNearFace(*this, *connection, *barEnd, elevation)) {
            continue;
        }
        const FarFaceFromWall face = *farFaceFromWall(*connection, *barEnd, elevation);
        const ZyGeVector2d barDrawn(face.barLeft.y, -face.barLeft.x);
        const ZyGeVector2d out = connection->direction.normal();
        // How far a point lies from the far face towards the wall.
        const auto fromFarFace = [&](const ZyGePoint2d& point) {
            return (face.barLeft.dotProduct(point - m_location) - face.farFace) * face.wallSide;
        };
        const ZyGePoint2d origin = m_location + face.barLeft * face.farFace;
        constexpr int kWithExtensions = 3;
        for (int index = 0; index < set->componentCount(); ++index) {
            KalWallSectionComp* layerFace = set->component(index);
            KalCompSolution* solution = layerFace->getCompSolutionAt(connection->isStart, elevation);
            const KalGePolyline2d* polyline = layerFace->polyline();
            if (solution == nullptr || polyline == nullptr || polyline->count() < kWithExtensions) {
                continue;
            }
            const ZyGePoint2d point = layerFace->getPointAtSolution(*solution, connection->isStart);
            if (fromFarFace(point) >= -tolerance) {
                continue;
            }
            const int bodyIndex = connection->isStart ? 1 : polyline->count() - 2;
            const KalGeSegment2d& body = *polyline->segmentAt(bodyIndex);
            if (!body.isLine()) {
                continue;
            }
            const ZyGeVector2d along = body.endPoint() - body.startPoint();
            const double turn = along.crossProduct(barDrawn);
            if (std::fabs(turn) <= ZyGeContext::gTol.equalVector() * along.length()) {
                continue;
            }
            const double crossing = (origin - body.startPoint()).crossProduct(barDrawn) / turn;
            const ZyGePoint2d onFarFace = body.startPoint() + along * crossing;
            // On the body, farther out from the joint than the square end.
            if (crossing <= 0.0 || crossing >= 1.0 ||
                out.dotProduct(onFarFace - m_location) <= out.dotProduct(point - m_location) + tolerance) {
                continue;
            }
            solution->segmentIndex = bodyIndex;
            solution->parameter = crossing;
            cut = true;
        }
    }
    return cut;
}

bool KalWallJoint::endingWallsMeetPastTheirEnds(const KalWallSection& bar, double elevation) const
{
    const double distance = ZyGeContext::gTol.equalPoint();
    for (const auto& connection : m_connections) {
        const KalSectionCompSet* set =
            connection->section != nullptr ? connection->section->componentSetAt(elevation) : nullptr;
        if (set == nullptr || connection->section->isSameWallAs(bar)) {
            continue;
        }
        for (int index = 0; index < set->componentCount(); ++index) {
            const KalWallSectionComp* face = set->component(index);
            const KalCompSolution* solution = face->getCompSolutionAt(connection->isStart, elevation);
            const KalWallSectionComp* partner = solution != nullptr ? solution->partner : nullptr;
            const KalWallSection* other = partner != nullptr ? partner->section() : nullptr;
            if (other == nullptr || other->isSameWallAs(bar) ||
                !faceCutPastEnd(*face, connection->isStart, elevation, distance)) {
                continue;
            }
            const bool otherAtStart = other->startConnection != nullptr && other->startConnection->joint == this;
            if (faceCutPastEnd(*partner, otherAtStart, elevation, distance)) {
                return true;
            }
        }
    }
    return false;
}

const KalWallConnection* KalWallJoint::straightBarBetween(const KalWallConnection& one,
                                                          const KalWallConnection& two) const
{
    constexpr std::ptrdiff_t kTwoPiecesAndTwoEnds = 4;
    const auto counted = std::count_if(m_connections.begin(), m_connections.end(),
                                       [&](const auto& connection) { return !endsAloneBeyondBar(*connection); });
    if (counted != kTwoPiecesAndTwoEnds || one.section == nullptr || two.section == nullptr ||
        one.section->continuationAt(this) != nullptr || two.section->continuationAt(this) != nullptr ||
        one.section->isSameWallAs(*two.section)) {
        return nullptr;
    }
    const KalWallConnection* barEnd = nullptr;
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        if (section != nullptr && section->continuationAt(this) != nullptr && !section->isSameWallAs(*one.section) &&
            !section->isSameWallAs(*two.section)) {
            barEnd = connection.get();
        }
    }
    if (barEnd == nullptr || barEnd->section->baseCurve() == nullptr ||
        !barEnd->section->baseCurve()->isKindOf(ZyGe::kLineSeg2d)) {
        return nullptr;
    }
    return barEnd;
}

bool KalWallJoint::meetOnlyThroughBar(const KalWallConnection& one, const KalWallConnection& two) const
{
    const KalWallConnection* barEnd = straightBarBetween(one, two);
    if (barEnd == nullptr) {
        return false;
    }
    const ZyGeVector2d along = tangentAtJoint(*barEnd);
    const ZyGeVector2d oneOut = tangentAtJoint(one);
    const ZyGeVector2d twoOut = tangentAtJoint(two);
    const bool eitherSide = along.crossProduct(oneOut) * along.crossProduct(twoOut) < 0.0;
    const bool oneAlong = std::fabs(along.crossProduct(oneOut)) < kNearlyAlong;
    const bool twoAlong = std::fabs(along.crossProduct(twoOut)) < kNearlyAlong;
    if (!eitherSide || oneAlong == twoAlong) {
        return false;
    }
    // The wall lying along the bar keeps all its layers off the other wall's side of the bar, none of them reaching
    // past the bar's face there, and stands out of the bar on its own side: a wall lying within the bar meets the
    // rising wall there.
    const KalWallConnection& lying = oneAlong ? one : two;
    const KalWallConnection& rising = oneAlong ? two : one;
    const auto leftOf = [](const KalWallConnection& end) {
        const ZyGeVector2d own = end.isStart ? end.direction : -end.direction;
        return ZyGeVector2d(-own.y, own.x);
    };
    const auto extentOf = [](const KalWallSection& wall) {
        std::pair<double, double> extent{std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
        const KalSectionCompSet* faces = wall.componentSet(0);
        for (int index = 0; faces != nullptr && index < faces->componentCount(); ++index) {
            extent = {std::min(extent.first, faces->component(index)->crossOffset),
                      std::max(extent.second, faces->component(index)->crossOffset)};
        }
        return extent;
    };
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGeVector2d barLeft = leftOf(*barEnd);
    const double risingSide = barLeft.dotProduct(rising.direction) > 0.0 ? 1.0 : -1.0;
    const auto [barLow, barHigh] = extentOf(*barEnd->section);
    const double nearFace = risingSide > 0.0 ? barHigh : barLow;
    const double farFace = risingSide > 0.0 ? barLow : barHigh;
    const auto [lyingLow, lyingHigh] = extentOf(*lying.section);
    bool standsOut = false;
    for (const double offset : {lyingLow, lyingHigh}) {
        const double across = barLeft.dotProduct(leftOf(lying) * offset);
        if ((across - nearFace) * risingSide > tolerance) {
            return false;
        }
        standsOut = standsOut || (farFace - across) * risingSide > tolerance;
    }
    if (!standsOut) {
        return false;
    }
    // A centred rising wall with a layer stronger than every layer of the bar cuts through the bar to its far face,
    // where it meets the wall lying along the other side after all; a centred one whose strongest layer is as strong
    // as the bar's joins that layer of the bar and the other wall's across it. A rising wall with all its layers on
    // one side of its line, as strong as the bar, stops at the bar's layer of its own priority as it would alone,
    // and paired with the other wall its faces run on through that layer and through the other wall.
    const auto [risingLow, risingHigh] = extentOf(*rising.section);
    const auto strongest = [](const KalWallConnection& end) {
        int found = std::numeric_limits<int>::max();
        for (int set = 0; set < end.section->componentSetCount(); ++set) {
            const KalSectionCompSet* faces = end.section->componentSet(set);
            for (int index = 0; index < faces->componentCount(); ++index) {
                found = std::min(found, faces->component(index)->priorityAt(end.isStart));
            }
        }
        return found;
    };
    const int risingStrongest = strongest(rising);
    const int barStrongest = strongest(*barEnd);
    if (risingLow < -tolerance && risingHigh > tolerance && risingStrongest <= barStrongest) {
        return false;
    }
    // The rising wall has layers on the side of its line towards the wall lying along the bar, whose faces would meet
    // that wall's across the bar; where they all lie the other way, the two meet at the rising wall's line alone, and
    // the rules for a wall along a bar beside a third one decide.
    const ZyGeVector2d out = rising.direction;
    const double lyingSide = out.crossProduct(lying.direction) > 0.0 ? 1.0 : -1.0;
    for (const double offset : {risingLow, risingHigh}) {
        if (ZyGeVector2d(-out.y, out.x).dotProduct(leftOf(rising) * offset) * lyingSide > tolerance) {
            return true;
        }
    }
    return false;
}

namespace {
constexpr std::size_t kBarAndOneWall = 3;
} // namespace

bool KalWallJoint::beyondStrongerBarLayer(const KalWallConnection& barEnd, const KalWallSectionComp& barFace,
                                          const KalWallConnection& wallEnd, double elevation) const
{
    if (barEnd.section == nullptr || wallEnd.section == nullptr || barEnd.section->continuationAt(this) == nullptr ||
        wallEnd.section->continuationAt(this) != nullptr || wallEnd.section->isSameWallAs(*barEnd.section) ||
        m_connections.size() != kBarAndOneWall || endsSquareOnABar(wallEnd) ||
        std::fabs(barEnd.direction.crossProduct(wallEnd.direction)) < kNearlyAlong) {
        return false;
    }
    // A lone straight wall on a straight bar only: across a curved bar the faces' offsets alone do not tell which
    // layer lies nearer the wall, and beside a third wall the layers' partners are settled among the three.
    for (const KalWallSection* section :
         {static_cast<const KalWallSection*>(barEnd.section), barEnd.section->continuationAt(this),
          static_cast<const KalWallSection*>(wallEnd.section)}) {
        if (section->baseCurve() == nullptr || !section->baseCurve()->isKindOf(ZyGe::kLineSeg2d)) {
            return false;
        }
    }
    const KalSectionCompSet* set = barEnd.section->componentSetAt(elevation);
    if (set == nullptr) {
        return false;
    }
    // Offsets grow towards the ending wall's side of the bar with this sign.
    const ZyGeVector2d own = barEnd.isStart ? barEnd.direction : -barEnd.direction;
    const double towardsWall = ZyGeVector2d(-own.y, own.x).dotProduct(wallEnd.direction) > 0.0 ? 1.0 : -1.0;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const int priority = barFace.priorityAt(barEnd.isStart);
    // Only the bar's layer along its far face from the wall, where the wall's end, on the bar's baseline, lies in
    // that layer, on one of its faces or anywhere beyond the far one, or within a nearer layer that the wall cannot
    // pass (below).
    double farFace = std::numeric_limits<double>::max();
    for (int index = 0; index < set->componentCount(); ++index) {
        farFace = std::min(farFace, set->component(index)->crossOffset * towardsWall);
    }
    const double nearest = barFace.twin != nullptr
                               ? std::min(barFace.crossOffset * towardsWall, barFace.twin->crossOffset * towardsWall)
                               : barFace.crossOffset * towardsWall;
    if (nearest > farFace + tolerance) {
        return false;
    }
    // The bar's stronger layer nearest the far layer, towards the wall, and whether a layer weaker than the face
    // lies between the two. A wall lying over the bar whose layer takes the far layer for its partner, as a cavity
    // wall on its brick at a shallow angle over a cavity bar's plaster takes the bar's brick, meets it far behind
    // the joint; the stronger layer hides the wall's layer on its way there, but the weaker one shows it, a piece
    // apart from the rest of the wall up to a metre behind the joint. That pair is refused whatever the wall's
    // layers of the priority and wherever the bar is drawn: the bar's far layer runs on whole and the wall's layer
    // ends on the stronger one.
    double strongerAt = std::numeric_limits<double>::max();
    for (int index = 0; index < set->componentCount(); ++index) {
        const KalWallSectionComp* other = set->component(index);
        const double at = other->crossOffset * towardsWall;
        if (other->priorityAt(barEnd.isStart) < priority && at > nearest + tolerance) {
            strongerAt = std::min(strongerAt, at);
        }
    }
    bool weakerBetween = false;
    for (int index = 0; index < set->componentCount() && strongerAt < std::numeric_limits<double>::max(); ++index) {
        const KalWallSectionComp* other = set->component(index);
        const double at = other->crossOffset * towardsWall;
        if (other->priorityAt(barEnd.isStart) > priority && at > nearest + tolerance && at < strongerAt - tolerance) {
            weakerBetween = true;
        }
    }
    const KalSectionCompSet* wallSet = wallEnd.section->componentSetAt(elevation);
    // Only a wall lying over the bar.
    if (weakerBetween && liesOverBar(wallEnd, wallSet, ZyGeVector2d(-own.y, own.x), towardsWall)) {
        return true;
    }
    const double farLayerNear =
        barFace.twin != nullptr ? std::max(barFace.crossOffset * towardsWall, barFace.twin->crossOffset * towardsWall)
                                : barFace.crossOffset * towardsWall;
    const bool endAtFarLayer = farLayerNear >= -tolerance;
    if (!endAtFarLayer) {
        // A bar drawn through a nearer layer, as a cavity wall through its block: the wall's end lies within that
        // layer. Only where the layer outranks the face and no layer of the wall outranks it does the wall end
        // there, short of the far layer, as it would on a bar drawn along its far face.
        int wallStrongest = std::numeric_limits<int>::max();
        for (int index = 0; wallSet != nullptr && index < wallSet->componentCount(); ++index) {
            wallStrongest = std::min(wallStrongest, wallSet->component(index)->priorityAt(wallEnd.isStart));
        }
        bool endWithin = false;
        for (int index = 0; index < set->componentCount(); ++index) {
            const KalWallSectionComp* layer = set->component(index);
            if (layer->twin == nullptr) {
                continue;
            }
            const double low = std::min(layer->crossOffset, layer->twin->crossOffset);
            const double high = std::max(layer->crossOffset, layer->twin->crossOffset);
            if (low < -tolerance && high > tolerance && layer->priorityAt(barEnd.isStart) <= wallStrongest &&
                layer->priorityAt(barEnd.isStart) < priority) {
                endWithin = true;
            }
        }
        if (!endWithin) {
            return false;
        }
    }
    // A wall with a single layer of the face's priority closes the opening with that layer's two faces.
    int wallFaces = 0;
    for (int index = 0; wallSet != nullptr && index < wallSet->componentCount(); ++index) {
        wallFaces += wallSet->component(index)->priorityAt(wallEnd.isStart) == priority ? 1 : 0;
    }
    constexpr int kOneLayersFaces = 2;
    if (wallFaces <= kOneLayersFaces) {
        return false;
    }
    for (int index = 0; index < set->componentCount(); ++index) {
        const KalWallSectionComp* other = set->component(index);
        if (other->priorityAt(barEnd.isStart) < priority &&
            (other->crossOffset - barFace.crossOffset) * towardsWall > tolerance) {
            return true;
        }
    }
    return false;
}

bool KalWallJoint::endOnBarApart(const KalWallConnection& one, const KalWallConnection& two) const
{
    const KalWallConnection* barEnd = straightBarBetween(one, two);
    if (barEnd == nullptr || one.section->baseCurve() == nullptr || two.section->baseCurve() == nullptr ||
        !one.section->baseCurve()->isKindOf(ZyGe::kLineSeg2d) ||
        !two.section->baseCurve()->isKindOf(ZyGe::kLineSeg2d)) {
        return false;
    }
    const ZyGeVector2d along = barEnd->direction;
    const double oneRise = along.crossProduct(one.direction);
    const double twoRise = along.crossProduct(two.direction);
    if (oneRise * twoRise >= 0.0 || std::fabs(oneRise) < kNearlyAlong || std::fabs(twoRise) < kNearlyAlong) {
        return false;
    }
    // Walls within a degree of lying in line pass through the bar as one wall, whatever their layers. Walls 60
    // degrees or more off line are left to the matching by priority: their tips meet within the bar, and ended each
    // on the bar alone, two walls so nearly square to each other across it leave a wedge of the bar between their
    // tips undrawn.
    constexpr double kInLine = std::numbers::pi / 180.0;
    constexpr double kOffLine = std::numbers::pi / 3.0;
    const double offLine = std::numbers::pi - std::acos(std::clamp(one.direction.dotProduct(two.direction), -1.0, 1.0));
    if (offLine <= kInLine || offLine >= kOffLine - ZyGeContext::gTol.equalVector()) {
        return false;
    }
    // Each wall's faces as met walking from the first wall's far end through the joint and on along the second:
    // where every face of one finds a face of the same priority at the same offset in the other, the two are one
    // wall bent at the joint and their faces meet just about the bar. Otherwise faces of one priority lie at other
    // offsets in the two walls, and paired across the bar they meet only far beyond it, running the layers past the
    // bar's far face and through the other wall.
    const auto facesOf = [](const KalWallConnection& end, double sign) {
        std::vector<std::pair<double, int>> faces;
        const KalSectionCompSet* set = end.section->componentSet(0);
        for (int index = 0; set != nullptr && index < set->componentCount(); ++index) {
            const KalWallSectionComp& face = *set->component(index);
            faces.emplace_back(sign * face.crossOffset, face.priorityAt(end.isStart));
        }
        std::sort(faces.begin(), faces.end());
        return faces;
    };
    const std::vector<std::pair<double, int>> oneFaces = facesOf(one, one.isStart ? -1.0 : 1.0);
    const std::vector<std::pair<double, int>> twoFaces = facesOf(two, two.isStart ? 1.0 : -1.0);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const bool lineUp =
        oneFaces.size() == twoFaces.size() &&
        std::equal(oneFaces.begin(), oneFaces.end(), twoFaces.begin(), [&](const auto& a, const auto& b) {
            return std::fabs(a.first - b.first) <= tolerance && a.second == b.second;
        });
    return !lineUp;
}

bool KalWallJoint::tipsWithinBarRun(const KalWallConnection& one, const KalWallConnection& two, double elevation) const
{
    const KalWallConnection* barEnd = straightBarBetween(one, two);
    const KalSectionCompSet* barFaces = barEnd != nullptr ? barEnd->section->componentSetAt(elevation) : nullptr;
    const auto piece = std::find_if(m_connections.begin(), m_connections.end(), [&](const auto& connection) {
        return barEnd != nullptr && connection.get() != barEnd && connection->section != nullptr &&
               connection->section->isSameWallAs(*barEnd->section);
    });
    if (barFaces == nullptr || barFaces->componentCount() == 0 || piece == m_connections.end()) {
        return false;
    }
    const auto extent = [&](const KalSectionCompSet& faces) {
        std::pair<double, double> range{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
        for (int index = 0; index < faces.componentCount(); ++index) {
            range = {std::min(range.first, faces.component(index)->crossOffset),
                     std::max(range.second, faces.component(index)->crossOffset)};
        }
        return range;
    };
    const ZyGeVector2d along = barEnd->direction.normal();
    const ZyGeVector2d barLeft = (barEnd->isStart ? barEnd->direction : -barEnd->direction).normal().perpVector();
    const auto [barLow, barHigh] = extent(*barFaces);
    const double ahead = m_location.distanceTo(barEnd->section->pointAt(!barEnd->isStart));
    const double behind = m_location.distanceTo((*piece)->section->pointAt(!(*piece)->isStart));
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (const KalWallConnection* wall : {&one, &two}) {
        const KalSectionCompSet* faces = wall->section->componentSetAt(elevation);
        if (faces == nullptr || faces->componentCount() == 0) {
            return false;
        }
        const ZyGeVector2d out = wall->direction.normal();
        const ZyGeVector2d left = (wall->isStart ? out : -out).perpVector();
        // A stem standing out of the bar, as the plan asks of a wall it gives the ground beyond the far face.
        if (!wall->farEndClearsStraightBar(*barEnd) && !wall->leavesStraightBarSteeply(*barEnd, false)) {
            return false;
        }
        const double rise = barLeft.dotProduct(out);
        const double farFace = rise > 0.0 ? barLow : barHigh;
        const auto [low, high] = extent(*faces);
        for (const double offset : {low, high}) {
            const ZyGeVector2d corner = left * offset;
            const double across = barLeft.dotProduct(corner);
            // Where the strip's edge crosses the far face, and its corner at the joint where that lies beyond.
            std::vector<double> reach{along.dotProduct(corner + out * ((farFace - across) / rise))};
            if ((across - farFace) * rise < 0.0) {
                reach.push_back(along.dotProduct(corner));
            }
            for (const double at : reach) {
                if (at > ahead + tolerance || at < -behind - tolerance) {
                    return false;
                }
            }
        }
    }
    return true;
}

KalWallSectionComp* KalWallJoint::getMatchingComp(int connectionIndex, KalWallSectionComp& face, bool& otherIsStart,
                                                  double elevation, bool useEdgeRule, const KalWallSection* bar,
                                                  const std::vector<const KalWallSectionComp*>* taken) const
{
    const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(connectionIndex)];
    const KalWallSection& section = *connection.section;
    // Where the bar is kept whole, its pieces and the walls ending on it are matched each among themselves.
    const auto apart = [&](const KalWallConnection& other) {
        return bar != nullptr && other.section != nullptr &&
               section.isSameWallAs(*bar) != other.section->isSameWallAs(*bar);
    };
    const bool atStart = connection.isStart;
    const int priority = face.priorityAt(atStart);
    const bool byPriority = face.onRightWallHalfByPriorityAt(atStart);
    const bool byLocation = face.onRightWallHalfByLocation();
    if (face.isEdgeComponent() && useEdgeRule) {
        std::vector<KalWallConnection*> candidates;
        getConnectionsForEdgeComp(section, priority, candidates, elevation);
        const KalWallConnection* best = nullptr;
        double bestAngle = 0.0;
        const bool smallest = atStart == byLocation;
        for (const KalWallConnection* candidate : candidates) {
            if (candidate == &connection || apart(*candidate)) {
                continue;
            }
            const double angle = KalWallAngles::anticlockwise(candidate->direction, connection.direction);
            if (best == nullptr ||
                (smallest ? KalWallAngles::isSmaller(angle, bestAngle) : KalWallAngles::isLarger(angle, bestAngle))) {
                best = candidate;
                bestAngle = angle;
            }
        }
        if (best == nullptr) {
            return nullptr;
        }
        KalWallSectionComp* match = getMatchingCompFromConnection(*best, face, atStart, byPriority, priority, elevation,
                                                                  byLocation, true, taken);
        if (match != nullptr && (beyondStrongerBarLayer(connection, face, *best, elevation) ||
                                 beyondStrongerBarLayer(*best, *match, connection, elevation))) {
            return nullptr;
        }
        otherIsStart = best->isStart;
        return match;
    }
    // A wall ending square on a bar meets the bar alone: the other walls' faces find their partners as though it
    // were not there. A face of another wall ending here passes it by; a face of the bar whose nearest wall it is
    // takes its partner in the next wall ending here beyond it, on the side of the bar that the face looks to, as it
    // would were that wall alone on the bar, rather than run on whole past the squared end and leave that wall's
    // faces to cross the bar to its far faces.
    const bool runsOn = section.continuationAt(this) != nullptr;
    const bool squaredBesideAlone = !runsOn && endsSquareBesideWallAlone(connection);
    const ZyGeVector2d ownLeft = (atStart ? connection.direction : -connection.direction).perpVector();
    const bool looksLeft = face.twin != nullptr ? face.twin->crossOffset < face.crossOffset : face.crossOffset > 0.0;
    const KalWallConnection* chosenEnd = nullptr;
    KalWallSectionComp* beyondSquared = nullptr;
    double beyondSquaredAngle = 0.0;
    const KalWallConnection* beyondSquaredEnd = nullptr;
    KalWallSectionComp* chosen = nullptr;
    double chosenAngle = 0.0;
    for (std::size_t index = 0; index < m_connections.size(); ++index) {
        if (static_cast<int>(index) == connectionIndex) {
            continue;
        }
        const KalWallConnection& other = *m_connections[index];
        const ZyGeDoubleArray& extent = other.elevationVariations();
        const double probe = elevation + KalTol::sLoose;
        if (extent.isEmpty() || extent.first() > probe || probe > extent.last() || other.section == nullptr ||
            other.section->isMergedWith(section) || apart(other)) {
            continue;
        }
        // Two walls on either side of the bar that meet only through it take no partner in each other: paired, the
        // rising wall's faces cross the bar to meet the other wall's, drawing the rising wall past the bar's far face
        // and through the other wall. So also two walls rising from either side off line whose layers do not line
        // up as one wall.
        if (meetOnlyThroughBar(connection, other) || endOnBarApart(connection, other)) {
            continue;
        }
        KalWallSectionComp* candidate = getMatchingCompFromConnection(other, face, atStart, byPriority, priority,
                                                                      elevation, byLocation, useEdgeRule, taken);
        // A layer of a wall ending alone on the bar takes no partner in the bar's layer along its far face beyond a
        // stronger layer of the bar, where the wall has two layers of that priority, as a block plastered on both
        // faces has, meeting a cavity bar on its brick: each of the wall's plasters would take the far plaster of one
        // piece of the bar, which would then open under the bar's block as wide as the wall, and the two, hidden
        // there by the block, would fill only their own width of it, round a lens that nobody draws. The bar's layer
        // runs on whole and the wall's end on the bar's layers nearer them. A wall with one layer of the priority
        // closes the opening with that layer's two faces.
        if (candidate != nullptr && (beyondStrongerBarLayer(connection, face, other, elevation) ||
                                     beyondStrongerBarLayer(other, *candidate, connection, elevation))) {
            continue;
        }
        // Of two walls lying across one another on the bar, a face of one and a face of the bar whose lines cross
        // on the bar farther behind the wall's end than the wall is wide take no partner in each other: mitred there,
        // the wall's layer would run back along the bar's face round a wedge that nothing fills, where the wall's
        // other layers end at the joint. Both end at the joint, as on a bar with all its layers on the walls' side,
        // unless the wall's other layers find no partner either and run on behind it, when the face runs on with them.
        if (candidate != nullptr && m_pairLyingAcross && !useEdgeRule &&
            faceLinesCrossFarBehindEnd(connection, face, other, *candidate, elevation)) {
            m_metFarBehind.push_back(&face);
            m_metFarBehind.push_back(candidate);
            continue;
        }
        // Nor does a face of the bar take one of a wall squared on it beside a wall rising from its other side: cut
        // against the bar's face, the squared face joins the group of that face and of the rising wall's faces cut
        // against it, pulling the point through which the bar's layer closes out past the bar's face, so that the
        // layer leaves the corner between its own face and the rising wall's end to nobody.
        if (candidate == nullptr || candidate == &face ||
            (endsSquareBesideWallAlone(other) && endsSquareApart(connection, *candidate, other.isStart)) ||
            (runsOn && endsSquareBesideRisingWall(other))) {
            continue;
        }
        // A face of the squared wall takes a face of the bar only where that face would itself take a face of the
        // squared wall: the bar's faces find their partners as though the squared end were not there, in the third
        // wall beyond it or in the bar's piece beyond the joint. Run on past the squared end, a face that the third
        // wall would take leaves the third wall's faces to cross the bar to its far faces, and the squared face's
        // own end, cut against one the bar runs on, pulls the point where the bar's layers close away from the bar.
        if (squaredBesideAlone && other.section->continuationAt(this) != nullptr) {
            bool barMatchIsStart = false;
            const KalWallSectionComp* barMatch = getMatchingComp(static_cast<int>(index), *candidate, barMatchIsStart,
                                                                 elevation, useEdgeRule, bar, taken);
            const KalWallSection* owner = barMatch != nullptr ? barMatch->section() : nullptr;
            if (owner != nullptr && !owner->isSameWallAs(section)) {
                continue;
            }
        }
        const double angle = KalWallAngles::anticlockwise(other.direction, connection.direction);
        const auto nearer = [&](double than) {
            return atStart == byPriority ? KalWallAngles::isSmaller(angle, than) : KalWallAngles::isLarger(angle, than);
        };
        if (chosen == nullptr || nearer(chosenAngle)) {
            chosen = candidate;
            chosenAngle = angle;
            chosenEnd = &other;
        }
        if (runsOn && !endsSquareOnBar(other, section) && (ownLeft.dotProduct(other.direction) > 0.0) == looksLeft &&
            (beyondSquared == nullptr || nearer(beyondSquaredAngle))) {
            beyondSquared = candidate;
            beyondSquaredAngle = angle;
            beyondSquaredEnd = &other;
        }
    }
    if (chosenEnd != nullptr && beyondSquaredEnd != nullptr && endsSquareOnBar(*chosenEnd, section) &&
        endsSquareBesideWallAlone(*chosenEnd) && !beyondSquaredEnd->section->isSameWallAs(section)) {
        chosen = beyondSquared;
        chosenEnd = beyondSquaredEnd;
    }
    if (chosenEnd != nullptr) {
        otherIsStart = chosenEnd->isStart;
    }
    return chosen;
}

KalWallSectionComp*
KalWallJoint::getMatchingCompFromConnection(const KalWallConnection& other, const KalWallSectionComp& face,
                                            bool faceIsStart, bool onRightByPriority, int priority, double elevation,
                                            bool onRightByLocation, bool useEdgeRule,
                                            const std::vector<const KalWallSectionComp*>* taken) const
{
    const KalSectionCompSet* set = other.section != nullptr ? other.section->componentSetAt(elevation) : nullptr;
    if (set == nullptr) {
        return nullptr;
    }
    // The two sections run on through the joint in the same direction.
    const bool through = other.isStart != faceIsStart;
    const bool fromFirst = onRightByPriority == through;
    const int count = set->componentCount();
    for (int step = 0; step < count; ++step) {
        KalWallSectionComp* candidate = set->component(fromFirst ? step : count - 1 - step);
        if (candidate->isSingleLine() != face.isSingleLine()) {
            continue;
        }
        if (face.isEdgeComponent() && useEdgeRule &&
            (candidate->onRightWallHalfByLocation() == onRightByLocation) != through) {
            continue;
        }
        if (candidate->priorityAt(other.isStart) != priority ||
            candidate->getCompSolutionAt(other.isStart, elevation) != nullptr ||
            (taken != nullptr && std::find(taken->begin(), taken->end(), candidate) != taken->end())) {
            continue;
        }
        if (candidate->isSingleLine() || (candidate->isRightPart() != face.isRightPart()) != through) {
            return candidate;
        }
    }
    return nullptr;
}

void KalWallJoint::getConnectionsForEdgeComp(const KalWallSection& section, int priority,
                                             std::vector<KalWallConnection*>& connections, double elevation) const
{
    for (const auto& connection : m_connections) {
        const KalWallSection* other = connection->section;
        const KalSectionCompSet* set = other != nullptr ? other->componentSetAt(elevation) : nullptr;
        if (set == nullptr || other->isMergedWith(section)) {
            continue;
        }
        const ZyGeDoubleArray& extent = connection->elevationVariations();
        const double probe = elevation + KalTol::sLoose;
        if (extent.isEmpty() || extent.first() > probe || probe > extent.last()) {
            continue;
        }
        for (int face = 0; face < set->componentCount(); ++face) {
            if (set->component(face)->priorityAt(connection->isStart) == priority) {
                connections.push_back(connection.get());
                break;
            }
        }
    }
}

namespace {

// How far a face's body end lies inside the corner of its wall and the other, across its wall, from the joint;
// none for a single line or a face without extensions.
std::optional<double> inwardsOf(const KalWallSectionComp& face, const KalWallConnection& connection,
                                const KalWallConnection& other, const ZyGePoint2d& location)
{
    constexpr int kLeastSegments = 3;
    const KalGePolyline2d* polyline = face.polyline();
    if (face.isSingleLine() || polyline == nullptr || polyline->count() < kLeastSegments) {
        return std::nullopt;
    }
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    const ZyGePoint2d end =
        connection.isStart ? polyline->firstSegment()->endPoint() : polyline->lastSegment()->startPoint();
    const double inwards = cross(connection.direction, other.direction) > 0.0 ? 1.0 : -1.0;
    return inwards * cross(connection.direction, end - location);
}

// A pair of faces of two walls matched with each other, as the sweep would match them: for each wall, how far its
// face's body end lies inside their corner, across that wall, from the joint.
struct MatchedPair {
    const KalWallSectionComp* faces[2] = {nullptr, nullptr};
    double inwards[2] = {0.0, 0.0};
    int priority = 0;
};

// Which of the pairs cross a stronger pair: their faces lie in one order across the one wall and in the other order
// across the other, so that the stronger pair's layers would cut the weaker one's mitre away and leave the corner
// under it to neither wall. Such a pair is refused.
std::vector<bool> refusedCrossingPairs(const std::vector<MatchedPair>& pairs)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    std::vector<bool> refused(pairs.size(), false);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        for (std::size_t j = 0; j < pairs.size(); ++j) {
            const double along[] = {pairs[i].inwards[0] - pairs[j].inwards[0],
                                    pairs[i].inwards[1] - pairs[j].inwards[1]};
            if (pairs[i].priority <= pairs[j].priority || std::fabs(along[0]) <= tolerance ||
                std::fabs(along[1]) <= tolerance) {
                continue;
            }
            if ((along[0] > 0.0) != (along[1] > 0.0)) {
                refused[i] = true;
            }
        }
    }
    return refused;
}

} // namespace

std::vector<KalWallJoint::TrialMatch> KalWallJoint::trialMatching(double bottom) const
{
    std::vector<const KalWallSectionComp*> taken;
    std::vector<TrialMatch> matches;
    sweepFaces(bottom, [&](int index, KalWallSectionComp& face) {
        const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(index)];
        if (face.getCompSolutionAt(connection.isStart, bottom) != nullptr ||
            std::find(taken.begin(), taken.end(), &face) != taken.end()) {
            return;
        }
        taken.push_back(&face);
        bool otherIsStart = false;
        KalWallSectionComp* match = getMatchingComp(index, face, otherIsStart, bottom, false, nullptr, &taken);
        if (match == nullptr) {
            return;
        }
        taken.push_back(match);
        int other = -1;
        for (std::size_t at = 0; at < m_connections.size(); ++at) {
            if (m_connections[at]->section == match->section() && m_connections[at]->isStart == otherIsStart) {
                other = static_cast<int>(at);
            }
        }
        matches.push_back({{&face, match}, {index, other}});
    });
    return matches;
}

std::vector<const KalWallSectionComp*> KalWallJoint::facesCrossingStrongerPairs(double bottom,
                                                                                bool& outermostCrossed) const
{
    // Faces are matched by priority from the walls' outer sides inwards, so at an L whose two walls are layered
    // differently a layer may find its match on the far side of a stronger layer of the other wall that is
    // matched itself: a cavity wall's insulation, outside its block, takes a two-layer wall's weak layer inside
    // the strong one that the block is mitred with. The two pairs cross, the stronger one's layers cut the
    // weaker one's mitre away, and the corner under the strong layer is left to nobody. Where either wall's
    // outermost layer finds no match, so that the unpaired layers close the outer corner, a weaker pair that
    // crosses a stronger one is not a pair: its faces are treated as faces without a partner. Lying outside the
    // stronger pair in the wall whose outermost layer is unpaired, that wall's layer runs round the corner with
    // the other unpaired layers; lying inside it, as a cavity wall's insulation does inside its block where a
    // two-layer wall's weak layer lies outside the strong one, the other wall's layer, now unpaired and outermost,
    // may run round the corner instead, down the depth of the block beyond the strong layer. Where both
    // walls' outermost layers are matched, but not with each other, as with one wall's layers on the other side
    // of its baseline, outermostCrossed is set and no face is returned, unless an earlier pass has cut those
    // outermost layers against each other; then the faces within are returned as elsewhere, for the case where
    // the layers within cannot run round the corner.
    outermostCrossed = false;
    if (!isCornerOfTwoWalls()) {
        return {};
    }
    constexpr std::size_t kTwoWalls = 2;
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    constexpr int kLeastSegments = 3;
    // How far a face's body end lies inside the corner, across its wall, from the joint.
    const auto inwardsAt = [&](const KalWallSectionComp& face, int index) {
        return inwardsOf(face, *m_connections[static_cast<std::size_t>(index)],
                         *m_connections[static_cast<std::size_t>(1 - index)], m_location);
    };
    std::vector<const KalWallSectionComp*> matched;
    std::vector<MatchedPair> pairs;
    bool measurable = true;
    for (const TrialMatch& match : trialMatching(bottom)) {
        matched.push_back(match.faces[0]);
        matched.push_back(match.faces[1]);
        const int index = match.connections[0];
        const std::optional<double> own = inwardsAt(*match.faces[0], index);
        const std::optional<double> theirs = inwardsAt(*match.faces[1], 1 - index);
        const int priority = match.faces[0]->priorityAt(m_connections[static_cast<std::size_t>(index)]->isStart);
        if (!own.has_value() || !theirs.has_value()) {
            measurable = false;
            continue;
        }
        if (priority >= KalWallSectionComp::kLowestPriority) {
            continue;
        }
        MatchedPair pair;
        pair.faces[index] = match.faces[0];
        pair.faces[1 - index] = match.faces[1];
        pair.inwards[index] = *own;
        pair.inwards[1 - index] = *theirs;
        pair.priority = priority;
        pairs.push_back(pair);
    }
    if (!measurable) {
        return {};
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // The walls whose outermost layer finds no match.
    std::vector<const KalWallSectionComp*> faces;
    int unmatchedOutside = 0;
    const KalWallSectionComp* outermostOf[kTwoWalls] = {nullptr, nullptr};
    for (int index = 0; index < static_cast<int>(kTwoWalls); ++index) {
        const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(index)];
        const KalSectionCompSet* set = connection.section->componentSetAt(bottom);
        const KalWallSectionComp* outermost = nullptr;
        double farthest = std::numeric_limits<double>::max();
        for (int position = 0; set != nullptr && position < set->componentCount(); ++position) {
            const KalWallSectionComp* face = set->component(position);
            const std::optional<double> inwards = inwardsAt(*face, index);
            if (inwards.has_value() && *inwards < farthest - tolerance) {
                farthest = *inwards;
                outermost = face;
            }
        }
        if (outermost == nullptr) {
            return faces;
        }
        outermostOf[index] = outermost;
        if (std::find(matched.begin(), matched.end(), outermost) == matched.end()) {
            ++unmatchedOutside;
        }
    }
    const auto ofLayer = [](const KalWallSectionComp* face, const KalWallSectionComp* layer) {
        return face == layer || face == layer->twin;
    };
    // Whether the trial matches the two layers with each other; faces are matched in twos, in its order.
    const auto pairedTogether = [&](const KalWallSectionComp* first, const KalWallSectionComp* second) {
        for (std::size_t index = 0; index + 1 < matched.size(); index += 2) {
            if ((ofLayer(matched[index], first) && ofLayer(matched[index + 1], second)) ||
                (ofLayer(matched[index], second) && ofLayer(matched[index + 1], first))) {
                return true;
            }
        }
        return false;
    };
    if (unmatchedOutside == 0) {
        outermostCrossed = !pairedTogether(outermostOf[0], outermostOf[1]);
    }
    // Where an earlier pass has cut the two walls' outermost layers against each other, as it cuts layers of one
    // priority on both faces of a wall, the layers within them may cross as well.
    const auto cutAgainstEachOther = [&](int index) {
        const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(index)];
        const KalCompSolution* solution = outermostOf[index]->getCompSolutionAt(connection.isStart, bottom);
        return solution != nullptr && solution->partner != nullptr &&
               ofLayer(solution->partner, outermostOf[1 - index]);
    };
    bool withinShell = false;
    if (cutAgainstEachOther(0) && cutAgainstEachOther(1)) {
        const KalWallSectionComp* within[kTwoWalls] = {nullptr, nullptr};
        for (int index = 0; index < static_cast<int>(kTwoWalls); ++index) {
            const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(index)];
            const KalSectionCompSet* set = connection.section->componentSetAt(bottom);
            double farthest = std::numeric_limits<double>::max();
            for (int position = 0; set != nullptr && position < set->componentCount(); ++position) {
                const KalWallSectionComp* face = set->component(position);
                const std::optional<double> inwards = inwardsAt(*face, index);
                if (face->getCompSolutionAt(connection.isStart, bottom) == nullptr && inwards.has_value() &&
                    *inwards < farthest - tolerance) {
                    farthest = *inwards;
                    within[index] = face;
                }
            }
        }
        // The outermost layers within are not partners where each is matched elsewhere, where neither finds a
        // match at all, as a plastered block's within a stud partition's boards, or where one is matched within
        // and the other not, as a plastered block's with the block of a wall whose insulation lies outside it.
        // Left to the rules for faces without a partner, the block would stop square at the joint, short of the
        // other wall's outer plaster or board, and the weaker layer outside on the block's face only as far as the
        // block reaches, or at the joint, so that neither wall covers the corner between them.
        outermostCrossed = within[0] != nullptr && within[1] != nullptr && !pairedTogether(within[0], within[1]);
        // The layers within run round the corner where they can, and the faces returned are then cut already.
        // Where they cannot, as at a slight kink, where the other wall's outer shell lies beyond that wall's far
        // end, a weaker pair mitred across a stronger one whose faces meet where no mitre can join them stops
        // square at the joint and leaves the corner between it and the stronger pair open, so such a pair is
        // refused as below.
        if (!outermostCrossed) {
            return faces;
        }
        withinShell = true;
    } else if (unmatchedOutside == 0) {
        return faces;
    }
    // Whether the lines of the two faces' last straight stretches meet where no mitre can join them: beyond the
    // far end of either wall, or behind the joint along one wall and ahead of it along the other, on that
    // wall's own strip, as at a slight kink where the layers change sides. At an ordinary corner the faces
    // meet ahead of the joint along both walls, or, outside the corner, behind it along both.
    const auto meetOutsideBothWalls = [&](const KalWallSectionComp* const(&pair)[kTwoWalls]) {
        const KalGeSegment2d* last[kTwoWalls] = {nullptr, nullptr};
        for (int index = 0; index < static_cast<int>(kTwoWalls); ++index) {
            const KalGePolyline2d* polyline = pair[index]->polyline();
            const bool atStart = m_connections[static_cast<std::size_t>(index)]->isStart;
            if (polyline == nullptr || polyline->count() < kLeastSegments) {
                return false;
            }
            last[index] = polyline->segmentAt(atStart ? 1 : polyline->count() - 2);
            if (!last[index]->isLine()) {
                return false;
            }
        }
        const ZyGeVector2d u = last[0]->endPoint() - last[0]->startPoint();
        const ZyGeVector2d v = last[1]->endPoint() - last[1]->startPoint();
        const double denominator = cross(u, v);
        if (std::fabs(denominator) <= tolerance * u.length() * v.length()) {
            return false;
        }
        const ZyGePoint2d meeting =
            last[0]->startPoint() + u * (cross(last[1]->startPoint() - last[0]->startPoint(), v) / denominator);
        int behind = 0;
        for (int index = 0; index < static_cast<int>(kTwoWalls); ++index) {
            const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(index)];
            const KalGePolyline2d& polyline = *pair[index]->polyline();
            const ZyGePoint2d farEnd =
                connection.isStart ? polyline.lastSegment()->startPoint() : polyline.firstSegment()->endPoint();
            const double along = (meeting - m_location).dotProduct(connection.direction);
            if (along > (farEnd - m_location).dotProduct(connection.direction) + tolerance) {
                return true;
            }
            behind += along < -tolerance ? 1 : 0;
        }
        return behind == 1;
    };
    std::vector<bool> refused = refusedCrossingPairs(pairs);
    // Within a shell, the two layers of a crossed pair are refused together, and only where some pair of their
    // faces meets where no mitre can join them.
    if (withinShell) {
        const auto sameLayers = [&](const MatchedPair& first, const MatchedPair& second) {
            return ofLayer(first.faces[0], second.faces[0]) && ofLayer(first.faces[1], second.faces[1]);
        };
        std::vector<bool> kept(pairs.size(), true);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            for (std::size_t k = 0; k < pairs.size() && refused[i]; ++k) {
                if (refused[k] && sameLayers(pairs[i], pairs[k]) && meetOutsideBothWalls(pairs[k].faces)) {
                    kept[i] = false;
                }
            }
        }
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            refused[i] = refused[i] && !kept[i];
        }
    }
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        if (refused[index]) {
            faces.insert(faces.end(), std::begin(pairs[index].faces), std::end(pairs[index].faces));
        }
    }
    return faces;
}

std::vector<std::pair<const KalWallConnection*, const KalWallConnection*>>
KalWallJoint::sectorsOfCrossedPairs(double bottom) const
{
    constexpr int kTwoEnding = 2;
    int endingSide = 0;
    int ending = 0;
    const KalWallSection* bar = straightBar(bottom, endingSide, ending);
    if (bar == nullptr || endingSide > 0 || ending < kTwoEnding) {
        return {};
    }
    // On a bar with layers on both sides, three or more walls each with its layers on both sides of its baseline
    // are left as they are: so ended, they would leave a hole below the middle one.
    if (endingSide == 0 && ending > kTwoEnding &&
        std::all_of(m_connections.begin(), m_connections.end(), [&](const auto& connection) {
            const KalSectionCompSet* set = connection->section->componentSetAt(bottom);
            return connection->section->isSameWallAs(*bar) || (set != nullptr && sideOfLayers(*set) == 0.0);
        })) {
        return {};
    }
    const std::vector<TrialMatch> matches = trialMatching(bottom);
    std::vector<int> around(m_connections.size());
    for (std::size_t index = 0; index < around.size(); ++index) {
        around[index] = static_cast<int>(index);
    }
    std::sort(around.begin(), around.end(), [&](int first, int second) {
        const ZyGeVector2d& u = m_connections[static_cast<std::size_t>(first)]->direction;
        const ZyGeVector2d& v = m_connections[static_cast<std::size_t>(second)]->direction;
        return std::atan2(u.y, u.x) < std::atan2(v.y, v.x);
    });
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    const std::size_t count = around.size();
    const auto aroundAt = [&](std::size_t step) -> const KalWallConnection& {
        return *m_connections[static_cast<std::size_t>(around[step % count])];
    };
    std::vector<std::pair<const KalWallConnection*, const KalWallConnection*>> sectors;
    for (std::size_t step = 0; step < count; ++step) {
        const KalWallConnection& first = aroundAt(step);
        const KalWallConnection& second = aroundAt(step + 1);
        if (first.section->continuationAt(this) != nullptr || second.section->continuationAt(this) != nullptr ||
            first.section->isSameWallAs(*second.section) || first.section->isMergedWith(*second.section) ||
            std::fabs(cross(first.direction, second.direction)) <= ZyGeContext::gTol.equalVector() ||
            KalWallAngles::anticlockwise(first.direction, second.direction) >= std::numbers::pi) {
            continue;
        }
        // Two walls that both end square on the bar keep apart, each meeting the bar as it does alone: ended on the
        // other as at an L, the one would run its layers back along the bar to where their faces meet.
        if (endsSquareOnABar(first) && endsSquareOnABar(second)) {
            continue;
        }
        const int sides[] = {around[step], around[(step + 1) % count]};
        std::vector<MatchedPair> pairs;
        bool measurable = true;
        for (const TrialMatch& match : matches) {
            const bool forward = match.connections[0] == sides[0] && match.connections[1] == sides[1];
            if (!forward && (match.connections[0] != sides[1] || match.connections[1] != sides[0])) {
                continue;
            }
            MatchedPair pair;
            pair.faces[0] = match.faces[forward ? 0 : 1];
            pair.faces[1] = match.faces[forward ? 1 : 0];
            pair.priority = pair.faces[0]->priorityAt(first.isStart);
            const std::optional<double> own = inwardsOf(*pair.faces[0], first, second, m_location);
            const std::optional<double> theirs = inwardsOf(*pair.faces[1], second, first, m_location);
            measurable = measurable && own.has_value() && theirs.has_value();
            if (!measurable || pair.priority >= KalWallSectionComp::kLowestPriority) {
                continue;
            }
            pair.inwards[0] = *own;
            pair.inwards[1] = *theirs;
            pairs.push_back(pair);
        }
        if (!measurable) {
            continue;
        }
        const std::vector<bool> refused = refusedCrossingPairs(pairs);
        if (std::find(refused.begin(), refused.end(), true) != refused.end()) {
            sectors.emplace_back(&first, &second);
        }
    }
    // More than two walls form a chain only where every two neighbours cross so.
    if (ending > kTwoEnding && sectors.size() + 1 != static_cast<std::size_t>(ending)) {
        return {};
    }
    return sectors;
}

std::optional<KalWallJoint::TwoEndingOnBar> KalWallJoint::twoWallsEndingOnBar(double bottom) const
{
    constexpr int kTwoEnding = 2;
    TwoEndingOnBar pair;
    int ending = 0;
    const KalWallSection* bar = straightBar(bottom, pair.endingSide, ending);
    if (bar == nullptr || ending != kTwoEnding) {
        return std::nullopt;
    }
    std::vector<const KalWallConnection*> walls;
    for (const auto& connection : m_connections) {
        if (connection->section->isSameWallAs(*bar)) {
            // The bar's end is that of the piece straightBar took, the one the cleanup keeps at the elevation.
            if (connection->section == bar) {
                pair.barEnd = connection.get();
            }
        } else if (!endsAloneBeyondBar(*connection)) {
            walls.push_back(connection.get());
        }
    }
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    if (cross(walls[0]->direction, walls[1]->direction) < 0.0) {
        std::swap(walls[0], walls[1]);
    }
    const auto straight = [](const KalWallConnection& connection) {
        const ZyGeCurve2d* base = connection.section->baseCurve();
        return base != nullptr && base->isKindOf(ZyGe::kLineSeg2d);
    };
    if (!straight(*walls[0]) || !straight(*walls[1]) || walls[0]->section->isSameWallAs(*walls[1]->section) ||
        walls[0]->section->isMergedWith(*walls[1]->section) ||
        cross(walls[0]->direction, walls[1]->direction) <= ZyGeContext::gTol.equalVector()) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < walls.size(); ++index) {
        const KalSectionCompSet* set = walls[index]->section->componentSetAt(bottom);
        const double side = set != nullptr ? sideOfLayersDrawnNearAFace(*set) : 0.0;
        pair.walls[index] = walls[index];
        pair.layersSide[index] = walls[index]->isStart ? side : -side;
    }
    return pair;
}

std::optional<KalWallJoint::LyingAcross> KalWallJoint::wallLyingAcrossAnother(double bottom,
                                                                              bool* reachingFarNearlyAlong) const
{
    const std::optional<TwoEndingOnBar> pair = twoWallsEndingOnBar(bottom);
    if (!pair.has_value() ||
        pair->walls[0]->direction.dotProduct(pair->walls[1]->direction) <= ZyGeContext::gTol.equalVector() ||
        pair->layersSide[0] <= 0.0 || pair->layersSide[1] >= 0.0) {
        return std::nullopt;
    }
    const KalWallConnection* const walls[] = {pair->walls[0], pair->walls[1]};
    const KalWallConnection* barEnd = pair->barEnd;
    const KalWallSection* bar = barEnd->section;
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    // Where the faces of the two that look at each other across their corner meet within both walls, the two form
    // an ordinary corner with their layers inside it, and their mitres close it. With a piece of the bar between the
    // two, only a corner within the bar's strip is closed so; beyond the bar's faces, the wall nearer that piece
    // leaves the joint on the far side of the bar from where it runs on, lying across the bar.
    const KalWallConnection* barBetween = nullptr;
    for (const auto& connection : m_connections) {
        if (connection->section->isSameWallAs(*bar) && cross(walls[0]->direction, connection->direction) > 0.0 &&
            cross(connection->direction, walls[1]->direction) > 0.0) {
            barBetween = connection.get();
        }
    }
    const auto withinBar = [&](const ZyGePoint2d& point) {
        const KalSectionCompSet* set = barEnd->section->componentSetAt(bottom);
        double low = std::numeric_limits<double>::max();
        double high = std::numeric_limits<double>::lowest();
        for (int index = 0; set != nullptr && index < set->componentCount(); ++index) {
            const KalGePolyline2d* polyline = set->component(index)->polyline();
            constexpr int kWithExtensions = 3;
            if (polyline == nullptr || polyline->count() < kWithExtensions) {
                continue;
            }
            const double across = cross(barEnd->direction, polyline->segmentAt(1)->startPoint() - m_location);
            low = std::min(low, across);
            high = std::max(high, across);
        }
        const double across = cross(barEnd->direction, point - m_location);
        const double tolerance = ZyGeContext::gTol.equalPoint();
        return across >= low - tolerance && across <= high + tolerance;
    };
    const auto facing = [&](const KalWallConnection& connection, const KalWallConnection& other) {
        const KalSectionCompSet* set = connection.section->componentSetAt(bottom);
        const double inwards = cross(connection.direction, other.direction) > 0.0 ? 1.0 : -1.0;
        const KalGeSegment2d* found = nullptr;
        double farthest = std::numeric_limits<double>::lowest();
        for (int index = 0; set != nullptr && index < set->componentCount(); ++index) {
            const KalGePolyline2d* polyline = set->component(index)->polyline();
            constexpr int kWithExtensions = 3;
            if (polyline == nullptr || polyline->count() < kWithExtensions) {
                return static_cast<const KalGeSegment2d*>(nullptr);
            }
            const KalGeSegment2d* last = polyline->segmentAt(connection.isStart ? 1 : polyline->count() - 2);
            const ZyGePoint2d end = connection.isStart ? last->startPoint() : last->endPoint();
            const double across = inwards * cross(connection.direction, end - m_location);
            if (across > farthest) {
                farthest = across;
                found = last;
            }
        }
        return found;
    };
    const KalGeSegment2d* faces[] = {facing(*walls[0], *walls[1]), facing(*walls[1], *walls[0])};
    if (faces[0] == nullptr || faces[1] == nullptr) {
        return std::nullopt;
    }
    const ZyGeVector2d u = faces[0]->endPoint() - faces[0]->startPoint();
    const ZyGeVector2d v = faces[1]->endPoint() - faces[1]->startPoint();
    const double turn = cross(u, v);
    bool cornerBeyondBar = false;
    if (std::fabs(turn) > ZyGeContext::gTol.equalVector() * u.length() * v.length()) {
        const ZyGePoint2d corner =
            faces[0]->startPoint() + u * (cross(faces[1]->startPoint() - faces[0]->startPoint(), v) / turn);
        const auto within = [&](const KalWallConnection& connection) {
            const ZyGeVector2d along = connection.direction.normal();
            return along.dotProduct(corner - m_location) <=
                   along.dotProduct(connection.section->pointAt(!connection.isStart) - m_location);
        };
        if (within(*walls[0]) && within(*walls[1])) {
            if (!barBetween || withinBar(corner)) {
                return std::nullopt;
            }
            cornerBeyondBar = true;
        }
    }
    // The bar's face nearest the two walls.
    const KalSectionCompSet* barSet = barEnd->section->componentSetAt(bottom);
    const ZyGeVector2d towards = walls[0]->direction + walls[1]->direction;
    const KalWallSectionComp* barFace = nullptr;
    double nearest = std::numeric_limits<double>::lowest();
    for (int index = 0; barSet != nullptr && index < barSet->componentCount(); ++index) {
        const KalWallSectionComp* face = barSet->component(index);
        const KalGePolyline2d* polyline = face->polyline();
        constexpr int kWithExtensions = 3;
        if (polyline == nullptr || polyline->count() < kWithExtensions) {
            return std::nullopt;
        }
        const ZyGePoint2d end = barEnd->isStart ? polyline->segmentAt(1)->startPoint()
                                                : polyline->segmentAt(polyline->count() - 2)->endPoint();
        const double across = (end - m_location).dotProduct(towards);
        if (across > nearest) {
            nearest = across;
            barFace = face;
        }
    }
    if (barFace == nullptr) {
        return std::nullopt;
    }
    // The later of the two gives way, but where their corner lies beyond the faces of a bar between them whose
    // layers all lie on one side of its baseline and one of them lies nearly along the piece between them: that one
    // lies across the bar and ends square on its face, whichever was made first.
    const KalWallConnection* givingWay = walls[0]->section->isEarlierWallThan(*walls[1]->section) ? walls[1] : walls[0];
    bool lyingAlongBarBetween = false;
    if (cornerBeyondBar && barSet != nullptr && sideOfLayers(*barSet) != 0.0) {
        for (const KalWallConnection* wall : walls) {
            if (wall->direction.dotProduct(barBetween->direction) > 0.0 &&
                std::fabs(cross(wall->direction, barBetween->direction)) < kNearlyAlong) {
                givingWay = wall;
                lyingAlongBarBetween = true;
            }
        }
    }
    const KalGePolyline2d& barLine = *barFace->polyline();
    const ZyGePoint2d onFace = barLine.segmentAt(1)->startPoint();
    const ZyGeVector2d faceAlong = barLine.segmentAt(1)->endPoint() - onFace;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // How a wall's faces would end on that face: all near the joint, some far back along the bar past the wall's
    // own end or past the bar's far end, or some nowhere.
    enum class EndOnBar { kFits, kRunsBackFar, kRefused };
    const auto endOnBar = [&](const KalWallConnection* wall) {
        EndOnBar result = EndOnBar::kFits;
        const KalSectionCompSet* wallSet = wall->section->componentSetAt(bottom);
        for (int index = 0; wallSet != nullptr && index < wallSet->componentCount(); ++index) {
            const KalGePolyline2d* polyline = wallSet->component(index)->polyline();
            constexpr int kWithExtensions = 3;
            if (polyline == nullptr || polyline->count() < kWithExtensions) {
                return EndOnBar::kRefused;
            }
            const KalGeSegment2d& last = *polyline->segmentAt(wall->isStart ? 1 : polyline->count() - 2);
            const ZyGeVector2d way = last.endPoint() - last.startPoint();
            const double turn = cross(way, faceAlong);
            if (std::fabs(turn) <= ZyGeContext::gTol.equalVector() * way.length() * faceAlong.length()) {
                return EndOnBar::kRefused;
            }
            const ZyGePoint2d meets = last.startPoint() + way * (cross(onFace - last.startPoint(), faceAlong) / turn);
            // A face that would meet the bar's face only past the bar's far end, where neither wall stands, cannot
            // end there: such a wall cannot give way, as one whose faces run back far cannot. The other may still,
            // and this one then meets the bar as a wall ending on it alone does.
            for (const auto& piece : m_connections) {
                const ZyGeVector2d along = piece->direction.normal();
                const double reach = along.dotProduct(meets - m_location);
                if (piece->section->isSameWallAs(*bar) && reach > 0.0 &&
                    reach > along.dotProduct(piece->section->pointAt(!piece->isStart) - m_location)) {
                    result = EndOnBar::kRunsBackFar;
                }
            }
            // Nor may a face run on past its wall's end to the bar's face farther than half as much again as the
            // wall is wide: a wall at a shallow angle to the bar would stand along it beside the joint, beyond its
            // own end.
            constexpr double kRunOnWidths = 1.5;
            const ZyGePoint2d bodyEnd = wall->isStart ? last.startPoint() : last.endPoint();
            const double width = wall->section->leftWidth + wall->section->rightWidth;
            if ((bodyEnd - meets).dotProduct(wall->direction.normal()) > kRunOnWidths * width + tolerance) {
                result = EndOnBar::kRunsBackFar;
            }
        }
        return result;
    };
    const KalWallConnection* other = givingWay == walls[0] ? walls[1] : walls[0];
    const EndOnBar giving = endOnBar(givingWay);
    const EndOnBar staying = endOnBar(other);
    if (giving == EndOnBar::kRefused || staying == EndOnBar::kRefused) {
        return std::nullopt;
    }
    if (pair->endingSide > 0 && (giving != EndOnBar::kFits || staying != EndOnBar::kFits)) {
        if (reachingFarNearlyAlong != nullptr) {
            *reachingFarNearlyAlong = std::all_of(std::begin(walls), std::end(walls), [&](const auto* wall) {
                return std::fabs(cross(wall->direction, barEnd->direction)) < kNearlyAlong &&
                       !sharesInnerLayer(*wall, *barEnd, bottom);
            });
        }
        return std::nullopt;
    }
    // Away from the bar's layers only the wall that gives way ends on the bar's face. Of two walls lying across one
    // another at a shallow angle to the bar, only the one whose layers lie away from the bar would reach that far
    // back along it, or past the bar's far end on a short bar: the other, whose faces all meet the bar's near the
    // joint, gives way in its place, whichever was made first.
    if (giving == EndOnBar::kRunsBackFar) {
        if (lyingAlongBarBetween || staying != EndOnBar::kFits) {
            return std::nullopt;
        }
        std::swap(givingWay, other);
    }
    // On the side of the bar's layers the bar is kept whole, its pieces matched with each other, so the wall that
    // does not give way finds no partner in it either: its faces would run on through the bar's weaker layers to its
    // far face, or, cut against the other wall's, leave wedges open beside the joint. It ends on the bar's face too.
    const KalWallConnection* alsoEnding = pair->endingSide > 0 ? other : nullptr;
    return LyingAcross{givingWay, barFace, alsoEnding};
}

namespace {

// Whether any stretch of the face between its extensions is an arc.
bool hasCurvedBody(const KalWallSectionComp& face)
{
    const KalGePolyline2d* polyline = face.polyline();
    if (polyline == nullptr) {
        return false;
    }
    for (int index = 1; index + 1 < polyline->count(); ++index) {
        if (polyline->segmentAt(index)->isArc()) {
            return true;
        }
    }
    return false;
}

// Whether the first position on a face lies nearer its end at the joint than the second.
bool nearerTheJoint(const KalGeCompCurve2d::Position& first, const KalGeCompCurve2d::Position& second, bool atStart)
{
    if (first.index != second.index) {
        return atStart ? first.index < second.index : first.index > second.index;
    }
    return atStart ? first.param < second.param : first.param > second.param;
}

// Where the face's body last crosses the body of a face of the other section on its way to its end at the joint;
// false where it crosses none.
bool lastCrossingOf(const KalWallSectionComp& face, bool atStart, const KalWallSection& other, double elevation,
                    KalGeCompCurve2d::Position& found)
{
    const KalGePolyline2d* mine = face.polyline();
    const KalSectionCompSet* set = other.componentSetAt(elevation);
    if (mine == nullptr || set == nullptr || mine->count() < 3) {
        return false;
    }
    bool any = false;
    for (int index = 0; index < set->componentCount(); ++index) {
        const KalGePolyline2d* theirs = set->component(index)->polyline();
        if (theirs == nullptr || theirs->count() < 3) {
            continue;
        }
        ZyGePoint2dArray points;
        std::vector<KalGeCompCurve2d::Position> myPositions;
        std::vector<KalGeCompCurve2d::Position> theirPositions;
        if (!mine->intersectWith(*theirs, points, &myPositions, &theirPositions)) {
            continue;
        }
        for (std::size_t crossing = 0; crossing < myPositions.size(); ++crossing) {
            const KalGeCompCurve2d::Position& at = myPositions[crossing];
            const KalGeCompCurve2d::Position& on = theirPositions[crossing];
            // On both bodies, not on an extension.
            if (at.index < 1 || at.index > mine->count() - 2 || on.index < 1 || on.index > theirs->count() - 2) {
                continue;
            }
            if (!any || nearerTheJoint(at, found, atStart)) {
                found = at;
                any = true;
            }
        }
    }
    return any;
}

// Where the face's body last crosses a face of another wall at the joint on its way to its end there; false where
// it crosses none.
bool lastCrossingAtJoint(const KalWallJoint& joint, const KalWallSectionComp& face, bool atStart,
                         const KalWallSection& own, double elevation, KalGeCompCurve2d::Position& found)
{
    bool any = false;
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallSection* other = joint.wallConnection(index)->section;
        KalGeCompCurve2d::Position last;
        if (other == nullptr || other->isSameWallAs(own) || !lastCrossingOf(face, atStart, *other, elevation, last)) {
            continue;
        }
        if (!any || nearerTheJoint(last, found, atStart)) {
            found = last;
            any = true;
        }
    }
    return any;
}

// Whether the lines or circles that carry the bodies of the two faces meet anywhere, within the tolerance; two
// straight faces count as meeting. Where a curved face's circle and the other's line or circle do not meet, no
// turning or lengthening of the extensions can cut the one face against the other.
bool bodyCarriersMeet(const KalWallSectionComp& face, const KalWallSectionComp& other)
{
    const KalGePolyline2d* mine = face.polyline();
    const KalGePolyline2d* theirs = other.polyline();
    if (mine == nullptr || theirs == nullptr) {
        return true;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const auto meet = [tolerance](const KalGeSegment2d& one, const KalGeSegment2d& two) {
        const bool oneArc = one.isArc() && one.curvePtr() != nullptr;
        const bool twoArc = two.isArc() && two.curvePtr() != nullptr;
        if (!oneArc && !twoArc) {
            return true;
        }
        if (oneArc && twoArc) {
            const auto& first = static_cast<const ZyGeCircArc2d&>(*one.curvePtr());
            const auto& second = static_cast<const ZyGeCircArc2d&>(*two.curvePtr());
            const double apart = first.center().distanceTo(second.center());
            return apart <= first.radius() + second.radius() + tolerance &&
                   apart >= std::abs(first.radius() - second.radius()) - tolerance;
        }
        const KalGeSegment2d& line = oneArc ? two : one;
        const auto& circle = static_cast<const ZyGeCircArc2d&>(*(oneArc ? one : two).curvePtr());
        const ZyGeVector2d along = line.endPoint() - line.startPoint();
        if (along.length() <= tolerance) {
            return true;
        }
        const ZyGeVector2d toCentre = circle.center() - line.startPoint();
        const double offset = std::abs(along.x * toCentre.y - along.y * toCentre.x) / along.length();
        return offset <= circle.radius() + tolerance;
    };
    for (int myIndex = 1; myIndex + 1 < mine->count(); ++myIndex) {
        for (int theirIndex = 1; theirIndex + 1 < theirs->count(); ++theirIndex) {
            if (meet(*mine->segmentAt(myIndex), *theirs->segmentAt(theirIndex))) {
                return true;
            }
        }
    }
    return false;
}

// Whether, of three or more walls ending at the joint, the two ends are the pair nearest to lying in line, a few
// degrees off it at most. Faces of two such walls that meet nowhere, or only far beyond their ends, close through
// the joint as those of two walls exactly in line do. Ended square, as where two walls lie on one another, their
// layers left wedges open between them and the wall beside: a curved wall leaving along the other's line is taken
// a little way in along its arc, and its faces' circles miss the other's lines, and a straight wall a fraction of
// a degree off the line crosses the other's lines only far beyond the walls' ends.
bool nearestToInLine(const KalWallJoint& joint, const KalWallConnection& mine, const KalWallConnection& theirs)
{
    constexpr int kThreeWalls = 3;
    if (joint.connectionCount() < kThreeWalls) {
        return false;
    }
    const auto offLine = [](const KalWallConnection& one, const KalWallConnection& two) {
        return std::numbers::pi - std::acos(std::clamp(one.direction.dotProduct(two.direction), -1.0, 1.0));
    };
    // A pair drawn exactly at the bound is within it however the plan is turned.
    const double own = offLine(mine, theirs);
    if (own > KalWallAngles::kAsInLine + ZyGeContext::gTol.equalVector()) {
        return false;
    }
    for (int first = 0; first < joint.connectionCount(); ++first) {
        for (int second = first + 1; second < joint.connectionCount(); ++second) {
            const KalWallConnection& one = *joint.wallConnection(first);
            const KalWallConnection& two = *joint.wallConnection(second);
            const bool same = (&one == &mine && &two == &theirs) || (&one == &theirs && &two == &mine);
            if (!same && offLine(one, two) <= own + ZyGeContext::gTol.equalVector()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool KalWallJoint::withinSquareEnds(const KalWallSectionComp& face, bool faceIsStart, const KalWallSectionComp& match,
                                    bool matchIsStart, double bottom) const
{
    if (!isCornerOfTwoWalls() || m_connections[0]->direction.dotProduct(m_connections[1]->direction) >= 0.0) {
        return false;
    }
    const auto within = [&](const KalWallSectionComp& one, bool atStart) {
        const KalWallSection* section = one.section();
        const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(bottom) : nullptr;
        bool below = false;
        bool above = false;
        for (int index = 0; set != nullptr && index < set->componentCount(); ++index) {
            const KalWallSectionComp* other = set->component(index);
            const KalCompSolution* solution = other->getCompSolutionAt(atStart, bottom);
            // Capped alone for want of a partner, or ended square against the other wall.
            const bool alone = solution != nullptr && solution->partner == nullptr;
            if (!alone &&
                (solution == nullptr || !solution->unmitred || solution->partner == nullptr ||
                 solution->partner->section() == nullptr || solution->partner->section()->isSameWallAs(*section))) {
                continue;
            }
            below = below || other->crossOffset < one.crossOffset - ZyGeContext::gTol.equalPoint();
            above = above || other->crossOffset > one.crossOffset + ZyGeContext::gTol.equalPoint();
        }
        return below && above;
    };
    return within(face, faceIsStart) && within(match, matchIsStart);
}

bool KalWallJoint::runBarOnPastSquaredEnd(KalWallSectionComp& face, bool faceIsStart, KalWallSectionComp& match,
                                          bool matchIsStart, double bottom, double top, KalWallCompJoint& compJoint,
                                          const KalWallSection& section)
{
    const KalWallSection* other = match.section();
    const bool faceRunsOn = section.continuationAt(this) != nullptr;
    if (other == nullptr || faceRunsOn == (other->continuationAt(this) != nullptr)) {
        return false;
    }
    KalWallSectionComp& barFace = faceRunsOn ? face : match;
    KalWallSectionComp& ended = faceRunsOn ? match : face;
    const bool barAtStart = faceRunsOn ? faceIsStart : matchIsStart;
    const bool endedAtStart = faceRunsOn ? matchIsStart : faceIsStart;
    const KalWallSection& bar = faceRunsOn ? section : *other;
    const KalWallSection& ending = faceRunsOn ? *other : section;
    const KalWallConnection* barEnd = bar.connection(barAtStart);
    const KalWallConnection* endingEnd = ending.connection(endedAtStart);
    if (barEnd == nullptr || endingEnd == nullptr) {
        return false;
    }
    // How far from the bar's baseline, across it, the faces of a wall leave the joint: the walls lie nearly along
    // one another, so that each face's offset is carried across by the turn between the two walls.
    const auto extentAcross = [&](const KalWallSection& wall, const KalWallConnection& end) {
        const ZyGeVector2d own = end.isStart ? end.direction : -end.direction;
        const ZyGeVector2d along = barEnd->isStart ? barEnd->direction : -barEnd->direction;
        const double share = ZyGeVector2d(-own.y, own.x).dotProduct(ZyGeVector2d(-along.y, along.x));
        std::pair<double, double> extent{std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
        const KalSectionCompSet* set = wall.componentSetAt(bottom);
        for (int index = 0; set != nullptr && index < set->componentCount(); ++index) {
            const double offset = set->component(index)->crossOffset * share;
            extent = {std::min(extent.first, offset), std::max(extent.second, offset)};
        }
        return extent;
    };
    // A bar lying wholly within the ending wall's strip has nothing of its own there to keep whole.
    const auto [barLow, barHigh] = extentAcross(bar, *barEnd);
    const auto [endingLow, endingHigh] = extentAcross(ending, *endingEnd);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (endingLow <= barLow + tolerance && endingHigh >= barHigh - tolerance) {
        return false;
    }
    // The same face of the bar's piece beyond the joint, not yet cut there.
    const KalWallSection* next = bar.continuationAt(this);
    const KalSectionCompSet* set = next->componentSetAt(bottom);
    const bool nextAtStart = next->startConnection != nullptr && next->startConnection->joint == this;
    KalWallSectionComp* onward = nullptr;
    for (int index = 0; set != nullptr && index < set->componentCount() && onward == nullptr; ++index) {
        KalWallSectionComp* candidate = set->component(index);
        if (candidate->styleComponentIndex == barFace.styleComponentIndex &&
            candidate->isRightPart() == barFace.isRightPart() &&
            candidate->getCompSolutionAt(nextAtStart, bottom) == nullptr) {
            onward = candidate;
        }
    }
    if (onward == nullptr) {
        return false;
    }
    ZyGePoint2d barPoint;
    ZyGePoint2d onwardPoint;
    ZyGePoint2d endedPoint;
    barFace.cleanUpToSelf(barAtStart, bottom, top, false, onward, barPoint);
    onward->cleanUpToSelf(nextAtStart, bottom, top, false, &barFace, onwardPoint);
    ended.cleanUpToSelf(endedAtStart, bottom, top, false, &barFace, endedPoint);
    if (KalCompSolution* solution = ended.getCompSolution(endedAtStart, ended.solutionCount(endedAtStart) - 1)) {
        solution->unmitred = true;
    }
    if (!face.isSingleLine()) {
        compJoint.addPoint(&barFace, barPoint, barAtStart);
        compJoint.addPoint(onward, onwardPoint, nextAtStart);
        compJoint.addPoint(&ended, endedPoint, endedAtStart);
    }
    return true;
}

namespace {

// Where the end of a wall ending on a straight bar is measured from. A bar drawn within the outer layer of its face on
// the wall's side, a hair inside its plaster, along its core under the plaster or well inside its brick, holds the
// wall's end within that layer. A wall whose layers all lie on the side of its baseline away from the bar comes out of
// such a bar only where its baseline comes out through the face, and its end is measured from there, however deep the
// bar's baseline lies: unlike the side the bar's layers are taken to lie on (straightBar), this needs no bound on the
// depth. Every other end is measured from the joint.
ZyGePoint2d endMeasuredFrom(const KalWallJoint& joint, const KalWallConnection& ending, const KalWallConnection& bar,
                            double elevation)
{
    const ZyGePoint2d at = joint.location();
    const ZyGeCurve2d* base = bar.section->baseCurve();
    const KalSectionCompSet* set = bar.section->componentSetAt(elevation);
    const KalSectionCompSet* own = ending.section->componentSetAt(elevation);
    if (base == nullptr || !base->isKindOf(ZyGe::kLineSeg2d) || set == nullptr || own == nullptr) {
        return at;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // The left of the bar's drawing direction, along which its faces' offsets run.
    const ZyGeVector2d barDrawn = bar.isStart ? bar.direction : -bar.direction;
    const ZyGeVector2d left(-barDrawn.y, barDrawn.x);
    const ZyGeVector2d out = tangentAtJoint(ending);
    const double rise = left.dotProduct(out);
    if (std::fabs(rise) <= ZyGeContext::gTol.equalVector()) {
        return at;
    }
    const double side = rise > 0.0 ? 1.0 : -1.0;
    if (faceDrawnWithin(*set) != side) {
        return at;
    }
    // The left of the wall's drawing direction, along which its faces' offsets run, taken across the bar: positive
    // where it points away from the bar.
    const ZyGeVector2d wallDrawn = ending.isStart ? ending.direction : -ending.direction;
    const double wallLeftAway = left.dotProduct(ZyGeVector2d(-wallDrawn.y, wallDrawn.x)) * side;
    for (int index = 0; index < own->componentCount(); ++index) {
        if (own->component(index)->crossOffset * wallLeftAway < -tolerance) {
            return at;
        }
    }
    // How far out from the bar's baseline towards the wall the bar's face on its side lies.
    double faceOut = 0.0;
    for (int index = 0; index < set->componentCount(); ++index) {
        faceOut = std::max(faceOut, set->component(index)->crossOffset * side);
    }
    return at + out * (faceOut / std::fabs(rise));
}

} // namespace

bool KalWallJoint::mitredFarFromEnd(const KalWallSectionComp& face, const KalWallConnection& mine,
                                    const KalWallSectionComp& match, const KalWallConnection& theirs, double elevation,
                                    const ZyGePoint2d& cut) const
{
    // Far: more than the ending wall's width from the joint, back along the bar or out along the wall. Faces
    // meeting farther out than the wall is wide belong to walls lying on one another, not to a corner.
    constexpr double kFar = 1.0;
    constexpr int kBodyAndExtensions = 3;
    const bool mineRunsOn = mine.section->continuationAt(this) != nullptr;
    if (mineRunsOn == (theirs.section->continuationAt(this) != nullptr)) {
        return false;
    }
    const KalWallConnection& ending = mineRunsOn ? theirs : mine;
    const KalWallConnection& bar = mineRunsOn ? mine : theirs;
    const KalGePolyline2d* one = face.polyline();
    const KalGePolyline2d* two = match.polyline();
    const KalSectionCompSet* set = ending.section->componentSetAt(elevation);
    if (std::fabs(tangentAtJoint(ending).crossProduct(tangentAtJoint(bar))) > kNearlyAlong || one == nullptr ||
        two == nullptr || one->count() < kBodyAndExtensions || two->count() < kBodyAndExtensions || set == nullptr ||
        set->componentCount() == 0) {
        return false;
    }
    double low = std::numeric_limits<double>::max();
    double high = -std::numeric_limits<double>::max();
    for (int index = 0; index < set->componentCount(); ++index) {
        low = std::min(low, set->component(index)->crossOffset);
        high = std::max(high, set->component(index)->crossOffset);
    }
    const ZyGePoint2d endFrom = endMeasuredFrom(*this, ending, bar, elevation);
    // A curved and a straight face: the cut they were given is the mitre. Two walls back to back, each with its
    // layers away from the other, meet along the joint's faces alone; their faces that meet farther round the
    // curved wall are cut there so that its layers end along one slant at the joint, and are left to that cut.
    const bool oneCurved = one->segmentAt(1)->isArc();
    const bool twoCurved = two->segmentAt(1)->isArc();
    if (oneCurved && twoCurved) {
        return false;
    }
    // Where the lines of the two faces' bodies cross, measured from the joint along the ending wall; a curved body
    // is taken by its tangent at its end nearer the joint, the line its layer leaves the joint along.
    const auto bodyLine = [&](const KalGePolyline2d& polyline, ZyGePoint2d& from, ZyGeVector2d& along) {
        const KalGeSegment2d* body = polyline.segmentAt(1);
        from = body->startPoint();
        along = body->endPoint() - from;
        if (body->isArc() && body->curvePtr() != nullptr) {
            const bool atStart = body->startPoint().distanceTo(m_location) <= body->endPoint().distanceTo(m_location);
            from = atStart ? body->startPoint() : body->endPoint();
            const ZyGeVector2d radial = from - static_cast<const ZyGeCircArc2d&>(*body->curvePtr()).center();
            along = ZyGeVector2d(-radial.y, radial.x);
        }
    };
    const auto bodiesCrossFar = [&] {
        ZyGePoint2d from;
        ZyGeVector2d along;
        ZyGePoint2d to;
        ZyGeVector2d across;
        bodyLine(*one, from, along);
        bodyLine(*two, to, across);
        const double turn = along.crossProduct(across);
        if (std::fabs(turn) <= ZyGeContext::gTol.equalVector() * along.length() * across.length()) {
            return false;
        }
        const ZyGePoint2d crossing = from + along * ((to - from).crossProduct(across) / turn);
        return std::fabs((crossing - endFrom).dotProduct(ending.direction)) > kFar * (high - low);
    };
    if (oneCurved || twoCurved) {
        // Left positive, across the piece of the bar the ending wall lies along and across the ending wall.
        const double onward = bar.direction.dotProduct(ending.direction) > 0.0 ? 1.0 : -1.0;
        const double wallSide = (bar.direction * onward).crossProduct(ending.direction) > 0.0 ? 1.0 : -1.0;
        const KalSectionCompSet* barSet = bar.section->componentSetAt(elevation);
        const double barLayers = barSet != nullptr ? sideOfLayers(*barSet) * (bar.isStart ? 1.0 : -1.0) * onward : 0.0;
        const double wallLayers = sideOfLayers(*set) * (ending.isStart ? 1.0 : -1.0);
        if (barLayers == -wallSide && wallLayers == wallSide) {
            return false;
        }
        // The cut the two were given is the mitre; a curved face bending off the other's line meets it sooner
        // than its tangent does, while the ending wall's other layers, leaving the joint along their tangents,
        // still run along the bar's as far as the tangents take them.
        return std::fabs((cut - endFrom).dotProduct(ending.direction)) > kFar * (high - low) || bodiesCrossFar();
    }
    return bodiesCrossFar();
}

namespace {

// Whether the cut of a face of a wall ending at the joint and a face of a wall running on through it lies on the bar
// behind the ending wall's end, back along the bar past the joint, by more than the ending wall is wide.
bool mitredBehindEnd(const KalWallJoint& joint, const KalWallConnection& mine, const KalWallConnection& theirs,
                     double elevation, const ZyGePoint2d& cut)
{
    const bool mineRunsOn = mine.section->continuationAt(&joint) != nullptr;
    if (mineRunsOn == (theirs.section->continuationAt(&joint) != nullptr)) {
        return false;
    }
    const KalWallConnection& ending = mineRunsOn ? theirs : mine;
    const KalSectionCompSet* set = ending.section->componentSetAt(elevation);
    if (set == nullptr || set->componentCount() == 0) {
        return false;
    }
    double low = std::numeric_limits<double>::max();
    double high = -std::numeric_limits<double>::max();
    for (int index = 0; index < set->componentCount(); ++index) {
        low = std::min(low, set->component(index)->crossOffset);
        high = std::max(high, set->component(index)->crossOffset);
    }
    const KalWallConnection& barEnd = mineRunsOn ? mine : theirs;
    if ((cut - endMeasuredFrom(joint, ending, barEnd, elevation)).dotProduct(ending.direction) >= -(high - low)) {
        return false;
    }
    // On the bar: past the bar's end the wall's layer meets only the line of the bar's face.
    const KalWallSection& bar = *barEnd.section;
    for (const KalWallSection* piece : {&bar, bar.continuationAt(&joint)}) {
        const ZyGeCurve2d* base = piece != nullptr ? piece->baseCurve() : nullptr;
        if (base == nullptr || !base->isKindOf(ZyGe::kLineSeg2d)) {
            continue;
        }
        const auto& line = static_cast<const ZyGeLineSeg2d&>(*base);
        const ZyGeVector2d along = line.endPoint() - line.startPoint();
        const double share = (cut - line.startPoint()).dotProduct(along) / along.dotProduct(along);
        if (share >= 0.0 && share <= 1.0) {
            return true;
        }
    }
    return false;
}

} // namespace

bool KalWallJoint::faceLinesCrossFarBehindEnd(const KalWallConnection& mine, const KalWallSectionComp& face,
                                              const KalWallConnection& theirs, const KalWallSectionComp& match,
                                              double elevation) const
{
    // Only a wall ending on a bar running on through the joint; a wall holding a layer inside its outer two of one of
    // the bar's priorities meets the bar across it as well, and is left to its partners.
    const bool mineRunsOn = mine.section->continuationAt(this) != nullptr;
    if (mineRunsOn == (theirs.section->continuationAt(this) != nullptr) ||
        sharesInnerLayer(mineRunsOn ? theirs : mine, mineRunsOn ? mine : theirs, elevation)) {
        return false;
    }
    constexpr int kBodyAndExtensions = 3;
    const KalGePolyline2d* one = face.polyline();
    const KalGePolyline2d* two = match.polyline();
    if (face.isSingleLine() || match.isSingleLine() || one == nullptr || two == nullptr ||
        one->count() < kBodyAndExtensions || two->count() < kBodyAndExtensions) {
        return false;
    }
    const KalGeSegment2d& mineBody = *one->segmentAt(mine.isStart ? 1 : one->count() - 2);
    const KalGeSegment2d& theirBody = *two->segmentAt(theirs.isStart ? 1 : two->count() - 2);
    if (!mineBody.isLine() || !theirBody.isLine()) {
        return false;
    }
    // Only a face of the bar's outer layer on the side the wall leaves the bar for: a face farther in, or on the
    // bar's far side, is taken across the bar by other rules.
    const KalWallConnection& ending = mineRunsOn ? theirs : mine;
    const KalWallConnection& barEnd = mineRunsOn ? mine : theirs;
    const KalWallSectionComp& barFace = mineRunsOn ? face : match;
    const KalSectionCompSet* barSet = barEnd.section->componentSetAt(elevation);
    const double side = barEnd.direction.crossProduct(ending.direction) > 0.0 ? 1.0 : -1.0;
    const KalWallSectionComp* outermost = nullptr;
    double farthest = std::numeric_limits<double>::lowest();
    for (int index = 0; barSet != nullptr && index < barSet->componentCount(); ++index) {
        const KalWallSectionComp* candidate = barSet->component(index);
        const KalGePolyline2d* body = candidate->polyline();
        if (body == nullptr || body->count() < kBodyAndExtensions) {
            continue;
        }
        const ZyGePoint2d end =
            barEnd.isStart ? body->segmentAt(1)->startPoint() : body->segmentAt(body->count() - 2)->endPoint();
        const double out = side * barEnd.direction.crossProduct(end - m_location);
        if (out > farthest) {
            farthest = out;
            outermost = candidate;
        }
    }
    if (outermost == nullptr || outermost->styleComponentIndex != barFace.styleComponentIndex) {
        return false;
    }
    const ZyGeVector2d along = mineBody.endPoint() - mineBody.startPoint();
    const ZyGeVector2d across = theirBody.endPoint() - theirBody.startPoint();
    const double turn = along.crossProduct(across);
    if (std::fabs(turn) <= ZyGeContext::gTol.equalVector() * along.length() * across.length()) {
        return false;
    }
    const ZyGePoint2d crossing =
        mineBody.startPoint() + along * ((theirBody.startPoint() - mineBody.startPoint()).crossProduct(across) / turn);
    return mitredBehindEnd(*this, mine, theirs, elevation, crossing);
}

namespace {

// Whether the point lies between the outer faces of the face's wall, both straight, or on one of them: a point on
// a face, as the joint is on a wall's baseline face, lies within the wall however rounding places it across.
bool liesWithinWall(const KalWallSectionComp& face, const ZyGePoint2d& point)
{
    const KalSectionCompSet* set = face.componentSet;
    if (set == nullptr || set->componentCount() == 0) {
        return false;
    }
    const KalWallSectionComp* low = set->component(0);
    const KalWallSectionComp* high = low;
    for (int index = 1; index < set->componentCount(); ++index) {
        const KalWallSectionComp* other = set->component(index);
        low = other->crossOffset < low->crossOffset ? other : low;
        high = other->crossOffset > high->crossOffset ? other : high;
    }
    constexpr int kBodyAndExtensions = 3;
    const auto side = [&](const KalWallSectionComp& outer) -> std::optional<double> {
        const KalGePolyline2d* polyline = outer.polyline();
        const KalGeSegment2d* body =
            polyline != nullptr && polyline->count() == kBodyAndExtensions ? polyline->segmentAt(1) : nullptr;
        if (body == nullptr || !body->isLine()) {
            return std::nullopt;
        }
        const ZyGeVector2d along = (body->endPoint() - body->startPoint()).normal();
        return along.crossProduct(point - body->startPoint());
    };
    const std::optional<double> below = side(*low);
    const std::optional<double> above = side(*high);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    return below && above && std::min(*below, *above) <= tolerance && std::max(*below, *above) >= -tolerance;
}

// Where a third wall's face meets a face of a layer that keeps only its tip beyond its mitre line with a wall lying
// over it, at a point short of that line, the layer is not there: the mitre gave that part of it away. The third's
// face then ends where it meets the mitre line, and the layer's face where the mitre cuts it, so that the third's
// layer ends against the mitred one instead of running on inside the two walls. False, with nothing changed, where
// the faces meet otherwise.
bool endOnTipMitreLine(KalWallSectionComp& third, bool thirdIsStart, KalWallSectionComp& mitred, bool mitredIsStart,
                       double elevation, const ZyGePoint2d& met, ZyGePoint2d& thirdPoint, ZyGePoint2d& mitredPoint)
{
    const KalCompSolution* own = mitred.getCompSolutionAt(mitredIsStart, elevation);
    const KalCompSolution* twins =
        mitred.twin != nullptr ? mitred.twin->getCompSolutionAt(mitredIsStart, elevation) : nullptr;
    if (own == nullptr || own->beyondFarFace.has_value() || twins == nullptr || !twins->beyondFarFace.has_value()) {
        return false;
    }
    const KalCompSolution::Line& line = *twins->beyondFarFace;
    ZyGePoint2d cut;
    if (!mitred.crossingOnBody(mitredIsStart, elevation, line.point, line.direction, cut)) {
        return false;
    }
    // The layer keeps what lies past the line from the joint, towards its far end.
    const KalGePolyline2d* polyline = mitred.polyline();
    const ZyGePoint2d far = mitredIsStart ? polyline->endPoint() : polyline->startPoint();
    const double farSide = line.direction.crossProduct(far - line.point);
    const double metSide = line.direction.crossProduct(met - line.point);
    if (farSide * metSide >= 0.0 || std::fabs(metSide) <= ZyGeContext::gTol.equalPoint() * line.direction.length()) {
        return false;
    }
    // Only where the line meets the third's face within the mitred wall: past its outer faces it would run the
    // third's layer on out of the walls.
    ZyGePoint2d thirdCut;
    if (!third.crossingOnBody(thirdIsStart, elevation, line.point, line.direction, thirdCut) ||
        !liesWithinWall(mitred, thirdCut)) {
        return false;
    }
    static_cast<void>(third.cutOnBodyAtLine(thirdIsStart, elevation, line.point, line.direction, thirdPoint));
    static_cast<void>(mitred.cutOnBodyAtLine(mitredIsStart, elevation, line.point, line.direction, mitredPoint));
    return true;
}

// Once the face is mitred as far as the far ends, its layer keeps only its tip beyond the mitre line. A third wall's
// face cut earlier against the layer's other face, at a point the mitre gives away, ends on the mitre line as it
// does when cut after the mitre, and the joint's points for the two move with their cuts.
void endEarlierCutOnTipMitreLine(const std::vector<std::unique_ptr<KalWallConnection>>& connections,
                                 KalWallSectionComp& face, bool atStart, double elevation, KalWallCompJoint& compJoint)
{
    KalWallSectionComp* inner = face.twin;
    const KalCompSolution* innerCut = inner != nullptr ? inner->getCompSolutionAt(atStart, elevation) : nullptr;
    KalWallSectionComp* third = innerCut != nullptr ? innerCut->partner : nullptr;
    if (third == nullptr || face.section() == nullptr) {
        return;
    }
    // The third wall's end at this joint.
    const KalWallConnection* thirdEnd = nullptr;
    for (const auto& end : connections) {
        if (end->section != nullptr && end->section == third->section() &&
            !end->section->isSameWallAs(*face.section())) {
            thirdEnd = end.get();
        }
    }
    if (thirdEnd == nullptr) {
        return;
    }
    const KalCompSolution* thirdCut = third->getCompSolutionAt(thirdEnd->isStart, elevation);
    ZyGePoint2d thirdPoint;
    ZyGePoint2d innerPoint;
    if (thirdCut != nullptr && thirdCut->partner == inner &&
        endOnTipMitreLine(*third, thirdEnd->isStart, *inner, atStart, elevation,
                          inner->getPointAtSolution(*innerCut, atStart), thirdPoint, innerPoint)) {
        compJoint.movePoint(third, thirdPoint);
        compJoint.movePoint(inner, innerPoint);
    }
}

} // namespace

void KalWallJoint::setupMatchingComponents(KalWallSectionComp& face, bool faceIsStart, KalWallSectionComp* match,
                                           bool matchIsStart, double bottom, double top, KalWallCompJoint& compJoint,
                                           const KalWallSection& section)
{
    ZyGePoint2d point = ZyGePoint2d::kOrigin;
    if (match == nullptr) {
        face.cleanUpToSelf(faceIsStart, bottom, top, true, nullptr, point);
        if (!face.isSingleLine()) {
            compJoint.addPoint(&face, point, faceIsStart);
        }
        return;
    }
    const KalWallSection* other = match->section();
    const bool continues =
        other != nullptr && section.isSameWallAs(*other) && !face.hasCompOverride() && !match->hasCompOverride();
    const bool merged = other != nullptr && section.isMergedWith(*other);
    // Where a face is cut against its match both share the cut point. Where both end on their own, each
    // keeps its own end: which of the two came first must not move the joint's points.
    ZyGePoint2d matchPoint = ZyGePoint2d::kOrigin;
    const KalWallConnection* mine = section.connection(faceIsStart);
    const KalWallConnection* theirs = other != nullptr ? other->connection(matchIsStart) : nullptr;
    PairOfEnds* pair =
        continues || merged || mine == nullptr || theirs == nullptr ? nullptr : pairOfEnds(*mine, *theirs);
    // A wall ending square on a bar ends square on every piece of it, also on one its faces did not meet before.
    const bool squared =
        pair != nullptr && (pair->square || endsSquareOnBar(*mine, *other) || endsSquareOnBar(*theirs, section));
    if (squared && runBarOnPastSquaredEnd(face, faceIsStart, *match, matchIsStart, bottom, top, compJoint, section)) {
        return;
    }
    // A face of a wall ending square on the bar beside a third wall that meets the bar as it would alone, where it
    // cannot run the bar's face on past its end, keeps the cap at its own end and leaves the bar's face to the third
    // wall: cut against the squared wall, that face is taken from the third wall, whose faces then cross the bar to
    // its far faces.
    if (squared && section.continuationAt(this) == nullptr && other->continuationAt(this) != nullptr &&
        endsSquareBesideWallAlone(*mine)) {
        face.cleanUpToSelf(faceIsStart, bottom, top, true, nullptr, point);
        if (!face.isSingleLine()) {
            compJoint.addPoint(&face, point, faceIsStart);
        }
        return;
    }
    if (continues || merged) {
        face.cleanUpToSelf(faceIsStart, bottom, top, merged, match, point);
        match->cleanUpToSelf(matchIsStart, bottom, top, merged, &face, matchPoint);
    } else if (bool beyondReach = false, beyondEnds = false, pastNextPiece = false,
               squareWithin = withinSquareEnds(face, faceIsStart, *match, matchIsStart, bottom);
               !squareWithin && !squared &&
               face.cleanUpTo(*match, faceIsStart, matchIsStart, bottom, top, point, &beyondReach, &beyondEnds,
                              &pastNextPiece)) {
        matchPoint = point;
        const ZyGePoint2d met = point;
        if (!endOnTipMitreLine(face, faceIsStart, *match, matchIsStart, bottom, met, point, matchPoint)) {
            static_cast<void>(
                endOnTipMitreLine(*match, matchIsStart, face, faceIsStart, bottom, met, matchPoint, point));
        }
        if (pair != nullptr) {
            // A mitre far from the ending wall's end cuts its piece no other way than faces meeting beyond an
            // end do: either runs one wall's layer along the other's, past the joint.
            if (mitredFarFromEnd(face, *mine, *match, *theirs, bottom, point)) {
                pair->mitredFar = true;
            } else {
                pair->mitred = true;
            }
            if (mitredBehindEnd(*this, *mine, *theirs, bottom, point)) {
                pair->mitredBehind = true;
            }
        }
    } else if (pair != nullptr && pair->mitreToFarEnds && beyondEnds && !beyondReach && !squareWithin && !squared &&
               face.cleanUpToFarEnds(*match, faceIsStart, matchIsStart, bottom, top, point, matchPoint)) {
        pair->mitred = true;
        endEarlierCutOnTipMitreLine(m_connections, face, faceIsStart, bottom, compJoint);
        endEarlierCutOnTipMitreLine(m_connections, *match, matchIsStart, bottom, compJoint);
    } else {
        const bool metBeyondEnds = beyondEnds && !squareWithin && !squared;
        beyondEnds = beyondEnds || squareWithin || squared;
        // Faces that would meet only far behind the joint end square there instead, each with an end of its own
        // that is drawn: nothing of the other wall lies against it. So do faces that would meet only beyond the
        // far end of one of them, where the walls of an L or a T lie on one another; both ends are drawn, and the
        // plan lets the later wall of an L, or the stem of a T, give way. So do faces, one of them curved, whose
        // lines or circles meet nowhere at all: a straight wall reaching into a curved one whose inner face curves
        // away tighter than the straight wall is wide has a face that passes that curved face by and runs on
        // across the curved wall's layers beside the joint, where the two walls lie on one another. Faces that do
        // meet, only farther behind the joint than their extensions reach, close through the joint as before.
        const bool inLine = mine != nullptr && theirs != nullptr && nearestToInLine(*this, *mine, *theirs);
        if (inLine) {
            beyondReach = false;
            beyondEnds = false;
        } else if (pair != nullptr && metBeyondEnds && pastNextPiece) {
            // Faces that meet only past the next piece of a wall running on through the joint, beyond where that
            // piece ends at the wall's corner with another or at its free end, make no corner at the joint: as faces
            // mitred far from the ending wall's end do, they belong to walls lying on one another there, not to a
            // wall cut both ways. Counted as met beyond an end beside faces of the two mitred at the joint, they would
            // keep the joint cut face by face, and the running wall's layers, left to end on the ending wall's at the
            // joint line, would stand out in spikes towards the ending wall and close holes under it: the running
            // wall runs on through the joint instead, and the ending wall ends square on it.
            pair->mitredFar = true;
        } else if (pair != nullptr && metBeyondEnds) {
            pair->metBeyondEnds = true;
        }
        const bool metNowhere = !inLine && !beyondReach && !beyondEnds && !bodyCarriersMeet(face, *match);
        face.cleanUpToSelf(faceIsStart, bottom, top, beyondReach, match, point);
        match->cleanUpToSelf(matchIsStart, bottom, top, beyondReach, &face, matchPoint);
        for (const auto& [ended, atStart] : {std::pair{&face, faceIsStart}, std::pair{match, matchIsStart}}) {
            KalCompSolution* solution = ended->getCompSolution(atStart, ended->solutionCount(atStart) - 1);
            if (solution != nullptr && (beyondEnds || metNowhere)) {
                solution->unmitred = true;
            }
            // A straight face of a wall that ends here and meets nowhere ends where it last crosses the other
            // walls' faces on its way to its end: its body's end, on the tangent at the joint, lies beyond the
            // curved wall's far face.
            const KalWallSection* own = ended == &face ? &section : match->section();
            KalGeCompCurve2d::Position last;
            if (solution != nullptr && metNowhere && own != nullptr && own->continuationAt(this) == nullptr &&
                !hasCurvedBody(*ended) && lastCrossingAtJoint(*this, *ended, atStart, *own, bottom, last)) {
                solution->segmentIndex = last.index;
                solution->parameter = last.param;
            }
        }
    }
    if (!face.isSingleLine()) {
        compJoint.addPoint(&face, point, faceIsStart);
        compJoint.addPoint(match, matchPoint, matchIsStart);
    }
}
