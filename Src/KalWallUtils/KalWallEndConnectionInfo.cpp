// Recording a main wall's connections from its cleanup graph and reconnecting the walls after the change, and
// the set-of-walls mode that reconnects coinciding ends without a graph.
#include "KalWallUtils/KalWallEndConnectionInfo.h"

#include "KalWall/KalDbWall.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallSystem/KalWsm.h"
#include "KalWallUtils/KalWallUtils.h"

#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGeCurve3d.h"
#include "ZyGePlane.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr double kRightAngle = std::numbers::pi / 2.0;
constexpr double kStraightAngle = std::numbers::pi;

bool samePoint(const ZyGePoint3d& first, const ZyGePoint3d& second)
{
    return first.isEqualTo(second, ZyGeContext::gTol);
}

// Folds an angle between 0 and pi into 0 to pi / 2, so that the drawing direction of the walls
// does not count: 170 degrees becomes 10, and 60 stays 60.
double acuteAngle(double angle)
{
    return angle <= kRightAngle ? angle : kStraightAngle - angle;
}

// Opens the main wall, or reads the kept one.
class MainWall {
public:
    // With a kept wall neither the id nor the mode is used, and m_pointer stays empty. Otherwise
    // the wall is opened here and stays open for as long as this object lives.
    MainWall(ZyDbObjectId id, KalDbWall* kept, ZyDb::OpenMode mode) : m_kept(kept)
    {
        if (kept == nullptr) {
            m_pointer = std::make_unique<ZyDbObjectPointer<KalDbWall>>(id, mode);
        }
    }
    KalDbWall* get() const
    {
        // The kept wall is tested first because m_pointer is set only when there is none. The
        // result is null if the wall did not open.
        if (m_kept != nullptr) {
            return m_kept;
        }
        return m_pointer->openStatus() == Hosk::eOk ? m_pointer->object() : nullptr;
    }

private:
    // Not owned; the caller's wall must outlive this object.
    KalDbWall* m_kept;
    std::unique_ptr<ZyDbObjectPointer<KalDbWall>> m_pointer;
};

// The wall's end farther from the connection, and its end at the connection.
ZyGePoint3d endAt(const KalDbWall& wall, bool atStart)
{
    // Callers pass the flag of the connected end for the meeting point and its negation for the
    // end that stays.
    return atStart ? wall.startPoint() : wall.endPoint();
}

} // namespace

// Ten degrees, as 90 / 9 = 10, or about 0.1745 radians.
const double KalWallEndConnectionInfo::s_angleBound = kRightAngle / 9.0;

KalWallEndConnectionInfo::KalWallEndConnectionInfo() = default;

// Set-of-walls mode: records which ends coincide now, for reconnectWalls or reconnectWallCopies to
// use later. A pair can be recorded from both sides. If A ends where B starts, A gets a record
// with atStart false and connectedAtStart true, and B gets one with the two flags reversed.
KalWallEndConnectionInfo::KalWallEndConnectionInfo(const std::vector<ZyDbObjectId>& wallIds) : m_wallSet(wallIds)
{
    for (const ZyDbObjectId id : wallIds) {
        const ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForNotify);
        if (wall.openStatus() != Hosk::eOk) {
            continue;
        }
        ZyDbObjectId startWall;
        ZyDbObjectId endWall;
        bool startWallAtItsStart = false;
        bool endWallAtItsStart = false;
        getConnectedWalls(*wall.object(), startWall, startWallAtItsStart, endWall, endWallAtItsStart, wallIds);
        if (!startWall.isNull()) {
            m_setConnections.push_back({id, startWall, true, startWallAtItsStart});
        }
        if (!endWall.isNull()) {
            m_setConnections.push_back({id, endWall, false, endWallAtItsStart});
        }
    }
}

KalWallEndConnectionInfo::~KalWallEndConnectionInfo() = default;

// Must run before the main wall is changed, because it records the joints and angles as they are
// now. New connections are added to the lists, which are not emptied first. A wall without a graph
// gets no connections.
void KalWallEndConnectionInfo::setupConnectionInfo(KalDbWall* wall, bool computeOnly)
{
    if (wall == nullptr) {
        return;
    }
    m_mainWallId = wall->objectId();
    // A wall with no object id of its own goes by its non-resident id. When only computing, the
    // pointer itself is kept and later steps work on it instead of opening the id, so the wall
    // must stay alive until they are done.
    if (m_mainWallId.isNull() && !wall->nonResidentId().isNull()) {
        m_mainWallId = wall->nonResidentId();
        if (computeOnly) {
            m_mainWall = wall;
        }
    }
    {
        // The caller holds the wall open, so it is read as it is given.
        const KalDbWall* mainWall = wall;
        if (mainWall->wallSystemGraph() == nullptr) {
            return;
        }
        std::vector<KalWallSection*> sections;
        mainWall->wallSystemGraph()->getWallSections(*mainWall, sections);
        // Sections are taken by sequence number, and those with equal numbers keep the order the
        // graph gave. This fixes the order in which connections are recorded.
        std::stable_sort(sections.begin(), sections.end(),
                         [](const KalWallSection* first, const KalWallSection* second) {
                             return first->sequence < second->sequence;
                         });
        // Shared by all sections, because neighbouring sections can meet at one joint. A wall that
        // ends against the middle of the main wall can turn up at the end of one section and the
        // start of the next, and must be recorded once.
        std::vector<ZyDbObjectId> middleWalls;
        for (const KalWallSection* section : sections) {
            // Sections of other walls and sections with bad height ranges take no part.
            if (section->wallId != m_mainWallId || !section->badHeightRanges.empty()) {
                continue;
            }
            recordJointConnections(*section, true, computeOnly, middleWalls);
            recordJointConnections(*section, false, computeOnly, middleWalls);
        }
    }
    recordOriginalAngles(wall);
}

// Sorts the walls at one joint into the start, end or middle list. At an end of the main wall each
// connection is kept, including walls that pass through, since the main wall may have to reach
// them.
void KalWallEndConnectionInfo::recordJointConnections(const KalWallSection& section, bool atStart, bool computeOnly,
                                                      std::vector<ZyDbObjectId>& middleWalls)
{
    const KalWallJoint* joint = section.joint(atStart);
    if (joint == nullptr) {
        return;
    }
    const ZyGePoint3d location = KalWallUtils::jointLocationInWorld(*joint);
    const bool atMainEnd = atStart ? KalWallUtils::isStartOfMainWallGoodSection(&section)
                                   : KalWallUtils::isEndOfMainWallGoodSection(&section);
    for (int index = 0; index < joint->connectionCount(); ++index) {
        const KalWallConnection* connection = joint->wallConnection(index);
        const KalWallSection* other = connection->section;
        // The joint also lists the main wall's own sections, which are not connections to another
        // wall.
        if (other == nullptr || other->wallId == section.wallId) {
            continue;
        }
        auto made = std::make_unique<KalWallConnectionEx>();
        made->connectedWallId = other->wallId;
        made->jointLocation = location;
        made->computeOnly = computeOnly;
        // Being the start of its section is not enough: the section must also be the first good
        // one of its wall. An inner section meeting here at its start belongs to a wall that runs
        // on, so it counts as passing through.
        if (KalWallUtils::isStartOfMainWallGoodSection(other) && connection->isStart) {
            made->connectedEnd = KalWallConnectionEx::kConnectedStart;
        } else if (KalWallUtils::isEndOfMainWallGoodSection(other) && !connection->isStart) {
            made->connectedEnd = KalWallConnectionEx::kConnectedEnd;
        } else {
            made->connectedEnd = KalWallConnectionEx::kPassesThrough;
        }
        if (atMainEnd) {
            made->mainEnd = atStart ? KalWallConnectionEx::kMainStart : KalWallConnectionEx::kMainEnd;
            (atStart ? m_startConnections : m_endConnections).push_back(std::move(made));
            continue;
        }
        // Between the main wall's ends only walls that end there follow, each once.
        if (std::find(middleWalls.begin(), middleWalls.end(), other->wallId) != middleWalls.end() ||
            made->connectedEnd == KalWallConnectionEx::kPassesThrough) {
            continue;
        }
        made->mainEnd = KalWallConnectionEx::kMainMiddle;
        middleWalls.push_back(other->wallId);
        m_middleConnections.push_back(std::move(made));
    }
}

void KalWallEndConnectionInfo::recordOriginalAngles()
{
    // Read only: the baseline before the change is all that is needed.
    const MainWall main(m_mainWallId, m_mainWall, ZyDb::kForRead);
    recordOriginalAngles(main.get());
}

// Only start and end connections get an angle; middle ones are never dropped for being nearly
// colinear. A failed calculation is stored as 0 with angleValid false, so that 0 is not taken for
// a parallel wall.
void KalWallEndConnectionInfo::recordOriginalAngles(const KalDbWall* wall)
{
    if (wall == nullptr) {
        return;
    }
    const std::unique_ptr<ZyGeCurve3d> baseline = wall->baseCurve(false);
    if (baseline == nullptr) {
        return;
    }
    for (Connections* connections : {&m_startConnections, &m_endConnections}) {
        for (auto connection = connections->rbegin(); connection != connections->rend(); ++connection) {
            double angle = 0.0;
            const bool valid = (*connection)->calculateMainWallIntersectionAngle(baseline.get(), angle);
            (*connection)->recordedAngle = valid ? angle : 0.0;
            (*connection)->angleRecorded = true;
            (*connection)->angleValid = valid;
        }
    }
}

// Drops end connections that run almost in line with the main wall, where a small change of either
// wall moves the crossing a long way.
void KalWallEndConnectionInfo::removeNearlyColinearConnections()
{
    const MainWall main(m_mainWallId, m_mainWall, ZyDb::kForRead);
    const KalDbWall* wall = main.get();
    if (wall == nullptr) {
        return;
    }
    const std::unique_ptr<ZyGeCurve3d> baseline = wall->baseCurve(false);
    if (baseline == nullptr) {
        return;
    }
    for (Connections* connections : {&m_startConnections, &m_endConnections}) {
        // Runs from the back so that erasing an element does not shift those still to be visited.
        for (std::size_t index = connections->size(); index-- > 0;) {
            KalWallConnectionEx& connection = *(*connections)[index];
            bool nearlyColinear = false;
            if (connection.angleRecorded && connection.angleValid) {
                // The recorded angle is preferred because it describes the walls before the
                // change. A recorded 175 degrees folds to 5 and is dropped; exactly 10 degrees is
                // kept, as the comparison is strict. Without a valid record the angle is worked
                // out from the present baseline.
                nearlyColinear = acuteAngle(connection.recordedAngle) < s_angleBound;
            } else {
                double angle = 0.0;
                nearlyColinear = connection.calculateMainWallIntersectionAngle(baseline.get(), angle) &&
                                 acuteAngle(angle) < s_angleBound;
            }
            if (nearlyColinear) {
                connections->erase(connections->begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
    }
}

// Exchanges the two lists whole, for a main wall whose start and end have changed places. It has
// to come before the reconnection, which matches each list with one end of the wall.
void KalWallEndConnectionInfo::swapStartEndConnections()
{
    std::swap(m_startConnections, m_endConnections);
}

// Finds the one point at which all connections of an end now meet the baseline. Connections that
// no longer meet it are erased from the caller's list for good. The point is written only on
// agreement: crossings at (5,0) and (5,0) give (5,0), while (5,0) and (5,1) give false and both
// connections stay.
bool KalWallEndConnectionInfo::agreedEnd(Connections& connections, const ZyGeCurve3d* baseline,
                                         ZyGePoint3d& point) const
{
    for (std::size_t index = connections.size(); index-- > 0;) {
        if (!connections[index]->calculateMainWallIntersection(baseline)) {
            connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    if (connections.empty()) {
        return false;
    }
    const ZyGePoint3d first = connections.front()->intersectionPoint;
    const bool agree = std::all_of(connections.begin(), connections.end(), [&first](const auto& connection) {
        return samePoint(connection->intersectionPoint, first);
    });
    if (agree) {
        point = first;
    }
    return agree;
}

// Each connection must hold a fresh intersectionPoint, since the connected wall is moved to it.
// Walls are added to the regeneration list once, even if they are connected in several places.
void KalWallEndConnectionInfo::updateConnections(Connections& connections)
{
    for (auto connection = connections.rbegin(); connection != connections.rend(); ++connection) {
        (*connection)->updateConnectedWall();
        KalWallSystemGraph::appendOnce(m_wallsToRegenerate, (*connection)->connectedWallId);
    }
}

// Works in two stages: first the new crossings are computed and connections without one dropped,
// then the connected walls are moved, and the main wall last. The main wall must already have its
// new geometry, because its baseline is what the others are fitted to.
void KalWallEndConnectionInfo::reconnectAfterWallModification()
{
    m_wallsToRegenerate.clear();
    const MainWall main(m_mainWallId, m_mainWall, ZyDb::kForWrite);
    KalDbWall* wall = main.get();
    if (wall == nullptr) {
        return;
    }
    // A kept wall is worked on through its pointer, so only a wall opened by id is listed for
    // regeneration.
    if (m_mainWall == nullptr) {
        m_wallsToRegenerate.push_back(m_mainWallId);
    }
    const std::unique_ptr<ZyGeCurve3d> baseline = wall->baseCurve(false);
    ZyGePoint3d newStart = wall->startPoint();
    ZyGePoint3d newEnd = wall->endPoint();
    const bool startAgreed = agreedEnd(m_startConnections, baseline.get(), newStart);
    const bool endAgreed = agreedEnd(m_endConnections, baseline.get(), newEnd);
    if (!startAgreed) {
        newStart = wall->startPoint();
    }
    if (!endAgreed) {
        newEnd = wall->endPoint();
    }
    // The wall would collapse.
    if (samePoint(newStart, newEnd)) {
        return;
    }
    // Middle connections need no common point, as each wall ends at its own place along the
    // baseline. Those that no longer meet it are dropped, so that updateConnections finds a
    // current point in each one left.
    for (std::size_t index = m_middleConnections.size(); index-- > 0;) {
        if (!m_middleConnections[index]->calculateMainWallIntersection(baseline.get())) {
            m_middleConnections.erase(m_middleConnections.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    // The graphs are told of the changed walls as they close, without redraw notices in between.
    KalWsm* manager = wall->wallSystemManager();
    // Raised only after the returns above, so each path that sets it also lowers it again below. A
    // wall without a manager skips both steps.
    if (manager != nullptr) {
        manager->setSupressGraphNotification(true);
    }
    // If the walls at an end do not agree on one point, they stay where they are and the main wall
    // keeps that end.
    if (startAgreed) {
        updateConnections(m_startConnections);
    }
    if (endAgreed) {
        updateConnections(m_endConnections);
    }
    updateConnections(m_middleConnections);
    if (!m_dontUpdateMainWall) {
        const ZyGeVector3d normal = wall->normal();
        // The crossings were computed in the planes of the connected walls, so they are brought
        // back to the main wall's own plane. For a main wall at height 0 with a vertical normal, a
        // crossing at (5,0,3) becomes (5,0,0).
        const ZyGePlane plane(wall->startPoint(), normal);
        const auto onPlane = [&](const ZyGePoint3d& point) { return point.project(plane, normal); };
        if (wall->isArcWall()) {
            wall->set(onPlane(newStart), onPlane(wall->midPoint()), onPlane(newEnd), normal);
        } else {
            static_cast<void>(wall->set(onPlane(newStart), onPlane(newEnd), normal));
        }
    } else {
        // The geometry is left alone, but the wall is still marked as modified.
        wall->assertWriteEnabled();
    }
    if (manager != nullptr) {
        manager->setSupressGraphNotification(false);
    }
    wall->setOneTimeNoWsmUpdate(false);
}

// The main wall is read as it stands, while connected walls give what updateConnectedWall last
// stored, so call this after reconnectAfterWallModification. The lists are searched in the order
// start, end, middle, and the first match from the back of a list wins. An unknown wall gives
// false and leaves the result untouched.
bool KalWallEndConnectionInfo::getReconnectedWallPosition(ZyDbObjectId wallId,
                                                          KalWallConnectionEx::CalculateResult& result) const
{
    if (wallId == m_mainWallId) {
        const MainWall main(m_mainWallId, m_mainWall, ZyDb::kForRead);
        const KalDbWall* wall = main.get();
        if (wall == nullptr) {
            return false;
        }
        result.isArc = wall->isArcWall();
        result.startPoint = wall->startPoint();
        result.endPoint = wall->endPoint();
        result.middlePoint = wall->midPoint();
        result.normal = wall->normal();
        return true;
    }
    for (const Connections* connections : {&m_startConnections, &m_endConnections, &m_middleConnections}) {
        for (auto connection = connections->rbegin(); connection != connections->rend(); ++connection) {
            if ((*connection)->connectedWallId == wallId) {
                result = (*connection)->calculateResult;
                return true;
            }
        }
    }
    return false;
}

// Compares end points within tolerance, using positions only and no graph. Each other wall is
// matched at one end at most, and if several meet the same end, the last in the list is kept. The
// flags are written only on a match, so they mean nothing while the id is null.
void KalWallEndConnectionInfo::getConnectedWalls(const KalDbWall& wall, ZyDbObjectId& startWall,
                                                 bool& startWallAtItsStart, ZyDbObjectId& endWall,
                                                 bool& endWallAtItsStart, const std::vector<ZyDbObjectId>& wallIds)
{
    const ZyGePoint3d start = wall.startPoint();
    const ZyGePoint3d end = wall.endPoint();
    startWall = ZyDbObjectId::kNull;
    endWall = ZyDbObjectId::kNull;
    for (const ZyDbObjectId id : wallIds) {
        if (id == wall.objectId()) {
            continue;
        }
        const ZyDbObjectPointer<KalDbWall> other(id, ZyDb::kForNotify);
        if (other.openStatus() != Hosk::eOk) {
            continue;
        }
        const ZyGePoint3d otherStart = other->startPoint();
        const ZyGePoint3d otherEnd = other->endPoint();
        if (samePoint(otherStart, start)) {
            startWall = id;
            startWallAtItsStart = true;
        } else if (samePoint(otherStart, end)) {
            endWall = id;
            endWallAtItsStart = true;
        } else if (samePoint(otherEnd, start)) {
            startWall = id;
            startWallAtItsStart = false;
        } else if (samePoint(otherEnd, end)) {
            endWall = id;
            endWallAtItsStart = false;
        }
    }
}

// Uses the pairs recorded by the constructor, with the end points as they are now. Both walls are
// extended towards the meeting end of the first, each keeping its far end. A pair is skipped if
// either wall does not open.
void KalWallEndConnectionInfo::reconnectWalls()
{
    for (const KalWallEndConnection& connection : m_setConnections) {
        ZyGePoint3d farEnd;
        ZyGePoint3d meeting;
        ZyGePoint3d connectedFarEnd;
        {
            const ZyDbObjectPointer<KalDbWall> wall(connection.wallId, ZyDb::kForRead);
            const ZyDbObjectPointer<KalDbWall> connected(connection.connectedWallId, ZyDb::kForRead);
            if (wall.openStatus() != Hosk::eOk || connected.openStatus() != Hosk::eOk) {
                continue;
            }
            farEnd = endAt(*wall.object(), !connection.atStart);
            meeting = endAt(*wall.object(), connection.atStart);
            connectedFarEnd = endAt(*connected.object(), !connection.connectedAtStart);
        }
        // The points were read in the scope above, so neither wall is still held open when it is
        // extended.
        static_cast<void>(
            KalWallUtils::extendWallToWall(connection.wallId, farEnd, connection.connectedWallId, meeting));
        static_cast<void>(
            KalWallUtils::extendWallToWall(connection.connectedWallId, connectedFarEnd, connection.wallId, meeting));
    }
}

// Carries the connections of the set over to its copies. The copies must be in the same order as
// the ids given to the constructor, because they are matched by position.
void KalWallEndConnectionInfo::reconnectWallCopies(const std::vector<ZyDbObjectId>& copies)
{
    if (copies.empty()) {
        return;
    }
    // The copy at the wall's position in the set, else the fallback's.
    const auto copyOf = [&](ZyDbObjectId wallId, ZyDbObjectId fallback) {
        // With the set A, B and copies A1, B1, wall B is at position 1 and gives B1. If A1 is the
        // only copy, position 1 is out of range and the fallback A gives A1. If neither id has a
        // copy, the first copy is used.
        for (ZyDbObjectId id : {wallId, fallback}) {
            const auto found = std::find(m_wallSet.begin(), m_wallSet.end(), id);
            const auto position = static_cast<std::size_t>(found - m_wallSet.begin());
            if (found != m_wallSet.end() && position < copies.size()) {
                return copies[position];
            }
        }
        return copies.front();
    };
    for (const KalWallEndConnection& connection : m_setConnections) {
        const ZyDbObjectId wallCopy = copyOf(connection.wallId, connection.wallId);
        const ZyDbObjectId connectedCopy = copyOf(connection.connectedWallId, connection.wallId);
        ZyGePoint3d meeting;
        ZyGePoint3d farEnd;
        ZyGePoint3d connectedFarEnd;
        {
            // The meeting point comes from the wall of the set, the far ends from the copies.
            const ZyDbObjectPointer<KalDbWall> wall(connection.wallId, ZyDb::kForRead);
            const ZyDbObjectPointer<KalDbWall> copy(wallCopy, ZyDb::kForRead);
            const ZyDbObjectPointer<KalDbWall> connected(connectedCopy, ZyDb::kForRead);
            if (wall.openStatus() != Hosk::eOk || copy.openStatus() != Hosk::eOk ||
                connected.openStatus() != Hosk::eOk) {
                // Leaves out only this pair; the remaining connections are still handled.
                continue;
            }
            meeting = endAt(*wall.object(), connection.atStart);
            farEnd = endAt(*copy.object(), !connection.atStart);
            connectedFarEnd = endAt(*connected.object(), !connection.connectedAtStart);
        }
        static_cast<void>(KalWallUtils::extendWallToWall(wallCopy, farEnd, connectedCopy, meeting));
        static_cast<void>(KalWallUtils::extendWallToWall(connectedCopy, connectedFarEnd, wallCopy, meeting));
    }
}
