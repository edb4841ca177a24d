#include "KalWallCleanup/KalWallCompJoint.h"

#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>

namespace {

// A group with more points than this also averages the middles between each face and its twin.
constexpr int kPointsWithoutTwinMiddles = 4;

bool holds(const std::vector<KalWallSectionComp*>& faces, const KalWallSectionComp* face)
{
    return face != nullptr && std::find(faces.begin(), faces.end(), face) != faces.end();
}

// Whether the face was cut farther from its body's end than its wall is wide, as where it meets a wall nearly in
// line with its own far along their extensions. A face mitred at a right angle with a wall as wide as its own is
// cut just one width out, at the corner of the two: that is no farther, whatever the rounding says.
bool isCutFar(const KalWallSectionComp* face, const KalCompSolution* solution, const ZyGePoint2d& point, double bottom)
{
    const KalGePolyline2d* polyline = face->polyline();
    const KalWallSection* section = face->section();
    if (solution == nullptr || polyline == nullptr || polyline->count() < 3 || section == nullptr) {
        return false;
    }
    const bool atStart = face->getCompSolutionAt(true, bottom) == solution;
    const ZyGePoint2d bodyEnd =
        atStart ? polyline->segmentAt(1)->startPoint() : polyline->segmentAt(polyline->count() - 2)->endPoint();
    return point.distanceTo(bodyEnd) > section->rightWidth + section->leftWidth + ZyGeContext::gTol.equalPoint();
}

// Whether the face was cut far round the circle that its extension follows past its end.
bool isCutFarAlongArc(const KalWallSectionComp* face, const KalCompSolution* solution, const ZyGePoint2d& point,
                      double bottom)
{
    const KalGePolyline2d* polyline = face->polyline();
    if (solution == nullptr || polyline == nullptr || polyline->count() < 3 ||
        (solution->segmentIndex != 0 && solution->segmentIndex != polyline->count() - 1) ||
        !polyline->segmentAt(solution->segmentIndex)->isArc()) {
        return false;
    }
    const bool atStart = face->getCompSolutionAt(true, bottom) == solution;
    return solution->segmentIndex == (atStart ? 0 : polyline->count() - 1) && isCutFar(face, solution, point, bottom);
}

} // namespace

void KalWallCompJoint::setHeightRange(double bottom, double top)
{
    m_bottom = bottom;
    m_top = top;
}

bool KalWallCompJoint::existsAtElevation(double elevation) const
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (std::fabs(elevation - m_bottom) <= tolerance) {
        return true;
    }
    return elevation > m_bottom && elevation < m_top && std::fabs(elevation - m_top) > tolerance;
}

void KalWallCompJoint::movePoint(const KalWallSectionComp* face, const ZyGePoint2d& point)
{
    for (Group& group : m_groups) {
        for (std::size_t index = 0; index < group.faces.size(); ++index) {
            if (group.faces[index] == face && static_cast<int>(index) < group.points.length()) {
                group.points[static_cast<int>(index)] = point;
                return;
            }
        }
    }
}

void KalWallCompJoint::addPoint(KalWallSectionComp* face, const ZyGePoint2d& point, bool atStart)
{
    KalCompSolution* solution = face->getCompSolutionAt(atStart, m_bottom);
    const KalWallSectionComp* partner = solution != nullptr ? solution->partner : nullptr;
    // A face counts once, with the point where it was first cut here. It comes again when a later face is
    // matched with it after it already has its cut; the point then is that face's cut, and counting it would
    // make the group's point depend on the order in which the joint met its walls.
    for (const Group& group : m_groups) {
        if (holds(group.faces, face)) {
            return;
        }
    }
    for (Group& group : m_groups) {
        if (holds(group.faces, face->twin) || holds(group.faces, partner) ||
            (partner != nullptr && holds(group.faces, partner->twin))) {
            group.faces.push_back(face);
            group.solutions.push_back(solution);
            group.points.append(point);
            return;
        }
    }
    Group group;
    group.faces.push_back(face);
    group.solutions.push_back(solution);
    group.points.append(point);
    m_groups.push_back(std::move(group));
}

bool KalWallCompJoint::related(const Group& first, const Group& second)
{
    for (std::size_t a = 0; a < first.faces.size(); ++a) {
        const KalWallSectionComp* face = first.faces[a];
        const KalWallSectionComp* facePartner = first.solutions[a] != nullptr ? first.solutions[a]->partner : nullptr;
        for (std::size_t b = 0; b < second.faces.size(); ++b) {
            const KalWallSectionComp* other = second.faces[b];
            const KalWallSectionComp* otherPartner =
                second.solutions[b] != nullptr ? second.solutions[b]->partner : nullptr;
            if (face == other->twin || (otherPartner != nullptr && face == otherPartner) || facePartner == other ||
                (facePartner != nullptr && facePartner == other->twin) || face->twin == other ||
                (face->twin != nullptr && face->twin == otherPartner)) {
                return true;
            }
        }
    }
    return false;
}

void KalWallCompJoint::evaluatePoints()
{
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < m_groups.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < m_groups.size() && !merged; ++j) {
                if (m_groups[j].faces.empty() || !related(m_groups[j], m_groups[i])) {
                    continue;
                }
                Group& target = m_groups[i];
                Group& source = m_groups[j];
                target.faces.insert(target.faces.end(), source.faces.begin(), source.faces.end());
                target.solutions.insert(target.solutions.end(), source.solutions.begin(), source.solutions.end());
                target.points.append(source.points);
                source.faces.clear();
                source.solutions.clear();
                source.points.removeAll();
                merged = true;
            }
        }
    }
    m_evaluatedPoints.removeAll();
    // Where three or more walls end here and none runs on through, a face cut far from the joint would pull its
    // group's point away from where the group's other faces end, and the layers closed through it would leave
    // the space between to nobody: the point is the mean of the cuts near the joint where there are any.
    bool allEndHere = m_joint != nullptr && m_joint->connectionCount() >= 3;
    for (int index = 0; allEndHere && index < m_joint->connectionCount(); ++index) {
        const KalWallSection* section = m_joint->wallConnection(index)->section;
        allEndHere = section != nullptr && section->continuationAt(m_joint) == nullptr;
    }
    // So would a face of a curved wall running on through, cut far round its circle where another wall ends here
    // a few degrees off the tangent: the way to a point pulled out there runs across the circle, through the
    // layers beside this one.
    bool someEndHere = false;
    for (int index = 0; !allEndHere && m_joint != nullptr && index < m_joint->connectionCount(); ++index) {
        const KalWallSection* section = m_joint->wallConnection(index)->section;
        someEndHere = someEndHere || (section != nullptr && section->continuationAt(m_joint) == nullptr);
    }
    // Where the walls that all end here each have all their layers on one side of their baselines, the joint lies
    // on an edge of every one of them, and where two of them lie on one another the layers close through the joint
    // itself: their faces cut back along their bodies run on to their ends there (KalClippedWallSection::
    // closingEdge), so that what lies beyond the walls' ends is shared out about the joint and each layer keeps its
    // own width up to its end.
    const bool throughJoint = allEndHere && m_joint->closesThroughItself(m_bottom);
    for (std::size_t reverse = m_groups.size(); reverse-- > 0;) {
        Group& group = m_groups[reverse];
        if (group.points.isEmpty()) {
            m_groups.erase(m_groups.begin() + static_cast<std::ptrdiff_t>(reverse));
            continue;
        }
        if (throughJoint) {
            m_evaluatedPoints.insertAt(0, m_joint->location());
            continue;
        }
        ZyGePoint2dArray points = group.points;
        bool cutFarAlongArc = false;
        for (std::size_t index = 0; someEndHere && !cutFarAlongArc && index < group.faces.size(); ++index) {
            cutFarAlongArc = isCutFarAlongArc(group.faces[index], group.solutions[index],
                                              group.points[static_cast<int>(index)], m_bottom);
        }
        if (allEndHere || cutFarAlongArc) {
            ZyGePoint2dArray nearPoints;
            for (std::size_t index = 0; index < group.faces.size(); ++index) {
                if (!isCutFar(group.faces[index], group.solutions[index], group.points[static_cast<int>(index)],
                              m_bottom)) {
                    nearPoints.append(group.points[static_cast<int>(index)]);
                }
            }
            if (!nearPoints.isEmpty()) {
                points = nearPoints;
            }
        }
        if (group.points.length() > kPointsWithoutTwinMiddles) {
            for (std::size_t index = 0; index < group.faces.size(); ++index) {
                KalWallSectionComp* face = group.faces[index];
                const KalCompSolution* solution = group.solutions[index];
                if (face->twin == nullptr || solution == nullptr || face->polyline() == nullptr ||
                    face->twin->polyline() == nullptr) {
                    continue;
                }
                const bool atStart = face->getCompSolutionAt(true, m_bottom) == solution;
                const KalCompSolution* twinSolution = face->twin->getCompSolutionAt(atStart, m_bottom);
                if (twinSolution == nullptr) {
                    continue;
                }
                const KalGePolyline2d& own = *face->polyline();
                const KalGePolyline2d& other = *face->twin->polyline();
                const int ownIndex = atStart ? 1 : own.count() - 2;
                const int otherIndex = atStart ? 1 : other.count() - 2;
                if (own.segmentAt(ownIndex) == nullptr || other.segmentAt(otherIndex) == nullptr) {
                    continue;
                }
                const ZyGePoint2d ownEnd =
                    atStart ? own.segmentAt(ownIndex)->startPoint() : own.segmentAt(ownIndex)->endPoint();
                const ZyGePoint2d otherEnd =
                    atStart ? other.segmentAt(otherIndex)->startPoint() : other.segmentAt(otherIndex)->endPoint();
                const double distance = ownEnd.distanceTo(otherEnd);
                const ZyGePoint2d first = face->getPointAtSolution(*solution, atStart);
                const ZyGePoint2d second = face->twin->getPointAtSolution(*twinSolution, atStart);
                const KalWallSection* section = face->section();
                const KalWallConnection* end = section != nullptr ? section->connection(atStart) : nullptr;
                const ZyGeVector2d direction = end != nullptr ? end->direction : ZyGeVector2d();
                points.append(first + (second - first) / 2.0 + direction * (distance / 2.0));
            }
        }
        ZyGeVector2d sum;
        for (int index = 0; index < points.length(); ++index) {
            sum += points[index].asVector();
        }
        m_evaluatedPoints.insertAt(0, ZyGePoint2d::kOrigin + sum / static_cast<double>(points.length()));
    }
    for (Group& group : m_groups) {
        group.points.removeAll();
        group.solutions.clear();
    }
}

void KalWallCompJoint::reEvaluatePoints()
{
    m_groups.clear();
    m_evaluatedPoints.removeAll();
    if (m_joint == nullptr) {
        return;
    }
    ZyGeDoubleArray elevations;
    m_joint->getElevationVariations(elevations);
    for (int level = 0; level < elevations.length(); ++level) {
        const double elevation = elevations[level];
        if (!existsAtElevation(elevation)) {
            continue;
        }
        for (int index = 0; index < m_joint->connectionCount(); ++index) {
            const KalWallConnection* connection = m_joint->wallConnection(index);
            const KalSectionCompSet* set =
                connection->section != nullptr ? connection->section->componentSetAt(elevation) : nullptr;
            if (set == nullptr) {
                continue;
            }
            for (int face = 0; face < set->componentCount(); ++face) {
                KalWallSectionComp* component = set->component(face);
                if (const KalCompSolution* solution = component->getCompSolutionAt(connection->isStart, elevation)) {
                    addPoint(component, component->getPointAtSolution(*solution, connection->isStart),
                             connection->isStart);
                }
            }
        }
    }
    evaluatePoints();
}

ZyGePoint2d KalWallCompJoint::getPoint(const KalWallSectionComp* face) const
{
    ZyGePoint2d point = ZyGePoint2d::kOrigin;
    static_cast<void>(getPoint(face, point));
    return point;
}

bool KalWallCompJoint::getPoint(const KalWallSectionComp* face, ZyGePoint2d& point) const
{
    for (std::size_t index = 0; index < m_groups.size() && static_cast<int>(index) < m_evaluatedPoints.length();
         ++index) {
        if (holds(m_groups[index].faces, face)) {
            point = m_evaluatedPoints[static_cast<int>(index)];
            return true;
        }
    }
    point = ZyGePoint2d::kOrigin;
    return false;
}

void KalWallCompJoint::deleteAllSectionComps()
{
    m_groups.clear();
}
