#include "KalWallCleanup/KalWallJoint.h"

#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallAngles.h"
#include "KalWallCleanup/KalWallCompJoint.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallCleanup/KalWallSystemGraph.h"

#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeIntersect.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalTol.h"

#include "ZyDbObject.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

KalWallJoint::KalWallJoint() = default;

KalWallJoint::~KalWallJoint()
{
    m_connections.clear();
    m_compJoints.clear();
}

KalWallSystemGraph* KalWallJoint::parentGraph() const
{
    if (m_connections.empty() || m_connections.front()->section == nullptr) {
        return nullptr;
    }
    return m_connections.front()->section->graph();
}

void KalWallJoint::setRadius(double radius)
{
    m_radius = radius;
    m_radiusSquared = radius * radius;
    changed();
}

void KalWallJoint::setDirty(bool dirty)
{
    m_dirty = dirty;
    changed();
}

void KalWallJoint::setLocation(const ZyGePoint2d& location)
{
    m_location = location;
    changed();
}

void KalWallJoint::changed()
{
    if (m_ownerGraph != nullptr) {
        m_ownerGraph->jointChanged(*this);
    }
}

void KalWallJoint::reachBox(ZyGePoint2d& minimum, ZyGePoint2d& maximum) const
{
    // Tolerances of later look-ups may differ a little from the present one.
    constexpr double kToleranceFactor = 4.0;
    constexpr double kLeastMargin = 1e-6;
    const double margin = std::max(kLeastMargin, kToleranceFactor * ZyGeContext::gTol.equalPoint());
    const double half = std::max(kMinBoxHalfSize, m_radius) + margin;
    minimum.set(m_location.x - half, m_location.y - half);
    maximum.set(m_location.x + half, m_location.y + half);
    if (m_box.isValid()) {
        minimum.set(std::min(minimum.x, m_box.minPoint().x - margin), std::min(minimum.y, m_box.minPoint().y - margin));
        maximum.set(std::max(maximum.x, m_box.maxPoint().x + margin), std::max(maximum.y, m_box.maxPoint().y + margin));
    }
    for (const auto& connection : m_connections) {
        if (connection->section == nullptr) {
            continue;
        }
        const ZyGePoint2d& end = connection->section->pointAt(connection->isStart);
        const double reach = connection->section->radiusAt(connection->isStart) + margin;
        minimum.set(std::min(minimum.x, end.x - reach), std::min(minimum.y, end.y - reach));
        maximum.set(std::max(maximum.x, end.x + reach), std::max(maximum.y, end.y + reach));
    }
}

namespace {

// Whether two straight walls end at one point at a right angle to each other: a face of one is then cut as far
// from its end as the other's face that it meets lies from that wall's line, its offset across that wall.
bool straightAtRightAngle(const KalWallSection& own, bool ownAtStart, const KalWallSection& other)
{
    const KalWallConnection* ownEnd = own.connection(ownAtStart);
    if (ownEnd == nullptr || ownEnd->joint == nullptr) {
        return false;
    }
    const KalWallConnection* otherEnd = nullptr;
    for (const KalWallConnection* end : {other.startConnection, other.endConnection}) {
        if (end != nullptr && end->joint == ownEnd->joint) {
            otherEnd = end;
        }
    }
    const auto straight = [](const KalWallSection& section) {
        return section.baseCurve() != nullptr && section.baseCurve()->isKindOf(ZyGe::kLineSeg2d);
    };
    return otherEnd != nullptr && straight(own) && straight(other) &&
           own.pointAt(ownAtStart).isEqualTo(other.pointAt(otherEnd->isStart)) &&
           ownEnd->direction.isPerpendicularTo(otherEnd->direction);
}

// Whether a face of the set, matched with a face of another wall, ends square against it or is cut farther from
// its end than its wall is wide, back along its body or out along its extension: the two walls then lie on one
// another there, as walls at an acute angle do. At a right angle the distance is the other face's offset, which
// the walls' styles give exactly: measured from the cut, walls of one width at a right angle tie, and rounding
// would take them for walls lying on one another in some placements and not in others. Such walls lie against
// each other along a whole width and count as lying on one another.
bool cutFarFromEndOfAnotherWall(const KalSectionCompSet& ownSet, bool ownAtStart, double elevation)
{
    if (ownSet.section == nullptr) {
        return false;
    }
    const double width = ownSet.section->rightWidth + ownSet.section->leftWidth;
    for (int index = 0; index < ownSet.componentCount(); ++index) {
        const KalWallSectionComp* component = ownSet.component(index);
        const KalCompSolution* solution = component->getCompSolutionAt(ownAtStart, elevation);
        const KalWallSection* partner =
            solution != nullptr && solution->partner != nullptr ? solution->partner->section() : nullptr;
        if (partner == nullptr || partner->isSameWallAs(*ownSet.section)) {
            continue;
        }
        if (solution->unmitred) {
            return true;
        }
        if (straightAtRightAngle(*ownSet.section, ownAtStart, *partner)) {
            if (std::fabs(solution->partner->crossOffset) >= width) {
                return true;
            }
            continue;
        }
        const KalGePolyline2d* polyline = component->polyline();
        if (polyline == nullptr || polyline->count() < 3) {
            continue;
        }
        const ZyGePoint2d bodyEnd =
            ownAtStart ? polyline->segmentAt(1)->startPoint() : polyline->segmentAt(polyline->count() - 2)->endPoint();
        if (component->getPointAtSolution(*solution, ownAtStart).distanceTo(bodyEnd) > width) {
            return true;
        }
    }
    return false;
}

// Every section at the joint sees its surroundings change: its height variations are gathered again.
void resetHeightVariationsAt(const KalWallJoint& joint)
{
    for (int index = 0; index < joint.connectionCount(); ++index) {
        if (KalWallSection* section = joint.wallConnection(index)->section) {
            section->resetHeightVariations();
        }
    }
}

// The order in which the ends at a joint are visited decides which face claims a partner first and which of
// two walls in one direction is the neighbour, so it follows the walls themselves, not the order in which
// they came: by wall handle, then by the reference path it is seen through, then along the wall.
bool visitedBefore(const std::unique_ptr<KalWallConnection>& first, const std::unique_ptr<KalWallConnection>& second)
{
    const KalWallSection* one = first->section;
    const KalWallSection* other = second->section;
    if (one == nullptr || other == nullptr) {
        return one != nullptr && other == nullptr;
    }
    const auto handleOf = [](ZyDbObjectId id) { return id.handle().value(); };
    if (handleOf(one->wallId) != handleOf(other->wallId)) {
        return handleOf(one->wallId) < handleOf(other->wallId);
    }
    if (one->referencePath != other->referencePath) {
        return std::lexicographical_compare(
            one->referencePath.begin(), one->referencePath.end(), other->referencePath.begin(),
            other->referencePath.end(),
            [&](ZyDbObjectId left, ZyDbObjectId right) { return handleOf(left) < handleOf(right); });
    }
    if (one->startParameter != other->startParameter) {
        return one->startParameter < other->startParameter;
    }
    return first->isStart && !second->isStart;
}

} // namespace

void KalWallJoint::keepVisitingOrder()
{
    std::stable_sort(m_connections.begin(), m_connections.end(), visitedBefore);
}

int KalWallJoint::appendWallConnection(std::unique_ptr<KalWallConnection> connection, bool mergeNearbyJoints,
                                       KalWallSystemGraph* graph)
{
    KalWallConnection* appended = connection.get();
    appended->joint = this;
    const bool hadFreeEnd = m_connections.size() < 2;
    bool tookJoints = false;
    m_connections.push_back(std::move(connection));
    keepVisitingOrder();
    m_dirty = true;
    int result = kAppended;
    KalWallSection* section = appended->section;
    const double radius = section != nullptr ? section->radiusAt(appended->isStart) : 0.0;
    if (radius > m_radius) {
        setRadius(radius);
        if (mergeNearbyJoints && graph != nullptr && section != nullptr) {
            std::vector<KalWallJoint*> taken;
            ZyGePoint2d low;
            ZyGePoint2d high;
            reachBox(low, high);
            std::vector<KalWallJoint*> near;
            graph->jointsNear(low, high, near);
            for (KalWallJoint* other : near) {
                if (other == this) {
                    continue;
                }
                int merged = 0;
                for (int end = 0; end < other->connectionCount(); ++end) {
                    const KalWallSection* otherSection = other->wallConnection(end)->section;
                    if (otherSection != nullptr && otherSection->isMergedWith(*section)) {
                        ++merged;
                    }
                }
                if (merged < other->connectionCount() && containsPoint(other->location())) {
                    taken.push_back(other);
                }
            }
            std::vector<KalWallSection*> remembered;
            for (auto joint = taken.rbegin(); joint != taken.rend(); ++joint) {
                KalWallJoint* other = *joint;
                for (int end = 0; end < other->connectionCount(); ++end) {
                    KalWallSection* moved = other->wallConnection(end)->section;
                    if (std::find(remembered.begin(), remembered.end(), moved) == remembered.end()) {
                        remembered.push_back(moved);
                    }
                }
                if (section->endConnection != nullptr && section->endConnection->joint == other) {
                    section->endConnection->joint = nullptr;
                    result = kAbsorbedOtherEnd;
                }
                takeConnectionsOf(*other);
                graph->removeJointFromGraph(other);
                tookJoints = true;
            }
            for (KalWallSection* moved : remembered) {
                if (moved->startConnection != nullptr && moved->endConnection != nullptr &&
                    moved->startConnection->joint == moved->endConnection->joint) {
                    if (moved == section) {
                        result = kSectionRemoved;
                    }
                    graph->removeSectionFromGraph(moved, false, false);
                }
            }
        }
    }
    setAverageLocation();
    resetHeightVariationsAt(*this);
    splitWallSectionCompSetsByHeightVariations();
    // What the sections already here do at their far joints depends on whether this end is free (a wall between
    // two others whose faces end across its free end), so those joints are cleaned again where ends stop being
    // free: at a joint that had a single connection, and where ends were taken in from joints merged into this
    // one. At a joint that already had two connections no end was free, and the joint itself is cleaned again;
    // marking the far joints on every connection would clean most of a drawing again for each wall added to it.
    if (hadFreeEnd || tookJoints) {
        for (const auto& connection : m_connections) {
            KalWallJoint* far = connection.get() != appended && connection->section != nullptr
                                    ? connection->section->joint(!connection->isStart)
                                    : nullptr;
            if (far != nullptr && far != this) {
                far->setDirty();
            }
        }
    }
    changed();
    return result;
}

void KalWallJoint::takeConnectionsOf(KalWallJoint& other)
{
    for (auto& connection : other.m_connections) {
        connection->joint = this;
        m_connections.push_back(std::move(connection));
    }
    other.m_connections.clear();
    keepVisitingOrder();
    m_dirty = true;
    other.changed();
    changed();
}

void KalWallJoint::removeWallConnection(KalWallSection* section, bool recordWalls)
{
    const double before = m_radius;
    const bool shared = m_connections.size() >= 2;
    m_connections.erase(std::remove_if(m_connections.begin(), m_connections.end(),
                                       [section](const auto& connection) { return connection->section == section; }),
                        m_connections.end());
    if (shared) {
        // The radius is that of the ends that remain.
        double radius = 0.0;
        for (const auto& connection : m_connections) {
            radius = std::max(radius, connection->section->radiusAt(connection->isStart));
        }
        setRadius(radius);
    }
    if (!m_connections.empty()) {
        setAverageLocation();
    }
    resetHeightVariationsAt(*this);
    KalWallSystemGraph* graph = section != nullptr ? section->graph() : nullptr;
    if (recordWalls && m_radius < before && graph != nullptr) {
        if (!graph->regenerationInProgress()) {
            for (const auto& connection : m_connections) {
                const ZyDbObjectId wallId = connection->section->wallId;
                if (!wallId.isErased()) {
                    KalWallSystemGraph::appendOnce(graph->wallsToReAdd(), wallId);
                }
            }
        }
        changed();
        return;
    }
    m_dirty = true;
    // What a section's faces do at its far joint depends on this end too (a free end, a face consumed between
    // the two joints and revised across), so the far joints are cleaned again as well.
    for (const auto& connection : m_connections) {
        KalWallJoint* far = connection->section != nullptr ? connection->section->joint(!connection->isStart) : nullptr;
        if (far != nullptr && far != this) {
            far->setDirty();
        }
    }
    changed();
}

void KalWallJoint::removeAllWallConnections()
{
    m_connections.clear();
    changed();
}

void KalWallJoint::removeAllCompJoints()
{
    if (KalWallSystemGraph* graph = parentGraph()) {
        graph->noteChange();
    }
    m_compJoints.clear();
}

void KalWallJoint::mergeJoints(const std::vector<KalWallJoint*>& joints)
{
    KalWallSystemGraph* graph = parentGraph();
    for (KalWallJoint* other : joints) {
        if (other == this || graph == nullptr) {
            continue;
        }
        if (!graph->hasJoint(other)) {
            continue;
        }
        takeConnectionsOf(*other);
        graph->removeJointFromGraph(other);
    }
}

bool KalWallJoint::containsPoint(const ZyGePoint2d& point) const
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (m_radius < tolerance) {
        const double dx = point.x - m_location.x;
        const double dy = point.y - m_location.y;
        return dx * dx + dy * dy <= tolerance * tolerance;
    }
    for (const auto& connection : m_connections) {
        if (connection->section == nullptr) {
            continue;
        }
        const ZyGePoint2d& end = connection->section->pointAt(connection->isStart);
        const double reach = connection->section->radiusAt(connection->isStart) + tolerance;
        if (std::fabs(point.x - end.x) > reach || std::fabs(point.y - end.y) > reach) {
            continue;
        }
        if (point.distanceTo(end) < reach) {
            return true;
        }
    }
    return false;
}

void KalWallJoint::setAverageLocation()
{
    ZyGeVector2d sum;
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        sum += section->pointAt(connection->isStart).asVector();
        low = std::min(low, section->bottomElevation);
        high = std::max(high, section->topElevation);
    }
    m_location = m_connections.empty() ? ZyGePoint2d::kOrigin
                                       : ZyGePoint2d::kOrigin + sum / static_cast<double>(m_connections.size());
    if (!m_connections.empty()) {
        updateBoundingBox(low, high);
    }
}

void KalWallJoint::updateBoundingBox(double low, double high)
{
    const double half = std::max(kMinBoxHalfSize, m_radius);
    const ZyGeVector2d corner(half, half);
    m_box = KalGeBoundBox2d(m_location - corner, m_location + corner);
    m_box3d.set(ZyGePoint3d(m_box.minPoint().x, m_box.minPoint().y, low),
                ZyGePoint3d(m_box.maxPoint().x, m_box.maxPoint().y, high));
    changed();
}

void KalWallJoint::getElevationVariations(ZyGeDoubleArray& elevations) const
{
    for (const auto& connection : m_connections) {
        connection->getElevationVariations(elevations);
    }
}

void KalWallJoint::splitWallSectionCompSetsByHeightVariations()
{
    ZyGeDoubleArray elevations;
    getElevationVariations(elevations);
    for (std::size_t index = 0; index < m_connections.size(); ++index) {
        KalWallSection* section = m_connections[index]->section;
        if (section == nullptr) {
            continue;
        }
        for (int level = 0; level < elevations.length(); ++level) {
            if (section->splitWallCompSetAt(elevations[level])) {
                for (const bool atStart : {true, false}) {
                    if (KalWallConnection* end = section->connection(atStart)) {
                        end->insertElevationVariation(elevations[level]);
                    }
                }
            }
        }
    }
}

int KalWallJoint::validConnectionCount(double elevation) const
{
    int count = 0;
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        for (int index = 0; section != nullptr && index < section->componentSetCount(); ++index) {
            if (section->componentSet(index)->existsAtElevation(elevation)) {
                ++count;
                break;
            }
        }
    }
    return count;
}

double KalWallJoint::getMaxWallWidth() const
{
    double widest = 0.0;
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        widest = std::max(widest, std::fabs(section->leftWidth + section->rightWidth));
    }
    return widest;
}

KalWallConnection* KalWallJoint::nextLeftConnection(const KalWallConnection* connection) const
{
    KalWallConnection* best = const_cast<KalWallConnection*>(connection);
    double smallest = 2.0 * std::numbers::pi;
    for (const auto& other : m_connections) {
        if (other.get() == connection) {
            continue;
        }
        const double angle = KalWallAngles::anticlockwise(other->direction, connection->direction);
        if (KalWallAngles::isSmaller(angle, smallest)) {
            smallest = angle;
            best = other.get();
        }
    }
    return best;
}

KalWallConnection* KalWallJoint::nextRightConnection(const KalWallConnection* connection) const
{
    KalWallConnection* best = const_cast<KalWallConnection*>(connection);
    double largest = 0.0;
    for (const auto& other : m_connections) {
        if (other.get() == connection) {
            continue;
        }
        const double angle = KalWallAngles::anticlockwise(other->direction, connection->direction);
        if (KalWallAngles::isLarger(angle, largest)) {
            largest = angle;
            best = other.get();
        }
    }
    return best;
}

ZyGePoint2d KalWallJoint::compJointLocation(const KalWallSectionComp* face, double elevation) const
{
    for (const auto& compJoint : m_compJoints) {
        ZyGePoint2d point;
        if (compJoint->existsAtElevation(elevation) && compJoint->getPoint(face, point)) {
            return point;
        }
    }
    return ZyGePoint2d::kOrigin;
}

KalWallCompJoint* KalWallJoint::getCompJointAtHeight(double elevation) const
{
    for (const auto& compJoint : m_compJoints) {
        if (compJoint->existsAtElevation(elevation)) {
            return compJoint.get();
        }
    }
    return nullptr;
}

void KalWallJoint::getCleanupHeightVariations(ZyGeDoubleArray& heights) const
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    double top = 0.0;
    for (const auto& compJoint : m_compJoints) {
        static_cast<void>(Kal::insertParamInOrder(heights, compJoint->bottom(), tolerance));
        top = std::max(top, compJoint->top());
    }
    static_cast<void>(Kal::insertParamInOrder(heights, top, tolerance));
}

bool KalWallJoint::intersectWithWallSectionBaseCurve(const ZyGeCurve2d& curve, ZyGePoint2dArray& points) const
{
    points.removeAll();
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        const double radius = section->radiusAt(connection->isStart);
        if (radius <= KalTol::sLoose) {
            continue;
        }
        const ZyGeCircArc2d circle(section->pointAt(connection->isStart), radius);
        int count = 0;
        ZyGePoint2d first;
        ZyGePoint2d second;
        if (KalGeIntersect::intersectCurves(curve, circle, count, first, second)) {
            points.append(first);
            if (count > 1) {
                points.append(second);
            }
        }
    }
    if (points.length() > 2) {
        const ZyGeInterval interval = curve.interval();
        const auto along = [&](const ZyGePoint2d& point, double from) {
            double param = 0.0;
            if (!curve.isOn(point, param)) {
                return std::numeric_limits<double>::max();
            }
            return std::fabs(curve.length(std::min(from, param), std::max(from, param)));
        };
        int nearStart = 0;
        int nearEnd = 0;
        for (int index = 1; index < points.length(); ++index) {
            if (along(points[index], interval.lowerBound()) < along(points[nearStart], interval.lowerBound())) {
                nearStart = index;
            }
            if (along(points[index], interval.upperBound()) < along(points[nearEnd], interval.upperBound())) {
                nearEnd = index;
            }
        }
        const ZyGePoint2d first = points[nearStart];
        const ZyGePoint2d second = points[nearEnd];
        points.removeAll();
        points.append(first);
        points.append(second);
    }
    return !points.isEmpty();
}

bool KalWallJoint::closesThroughItself(double elevation) const
{
    if (connectionCount() < 3) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    int sides = 0;
    for (int index = 0; index < connectionCount(); ++index) {
        const KalWallConnection* connection = wallConnection(index);
        const KalWallSection* section = connection->section;
        if (section == nullptr || section->continuationAt(this) != nullptr ||
            (std::fabs(section->leftWidth) > tolerance && std::fabs(section->rightWidth) > tolerance)) {
            return false;
        }
        // All on one side of their baselines seen from the joint, the layers turn one way about it.
        const bool onRight = (std::fabs(section->rightWidth) > tolerance) == connection->isStart;
        sides |= onRight ? 1 : 2;
        if (sides == 3) {
            return false;
        }
        // Walls that leave the joint along one line, one over the other, are left to the rules for pieces that
        // lie over each other.
        for (int other = 0; other < index; ++other) {
            if (wallConnection(other)->direction.isCodirectionalTo(wallConnection(index)->direction)) {
                return false;
            }
        }
    }
    return wallsLieOnOneAnother(elevation);
}

bool KalWallJoint::wallsLieOnOneAnother(double elevation) const
{
    for (int index = 0; index < connectionCount(); ++index) {
        const KalWallConnection* connection = wallConnection(index);
        const KalSectionCompSet* set =
            connection->section != nullptr ? connection->section->componentSetAt(elevation) : nullptr;
        if (set != nullptr && cutFarFromEndOfAnotherWall(*set, connection->isStart, elevation)) {
            return true;
        }
    }
    return wallLyingAcrossAnother(elevation).has_value();
}
