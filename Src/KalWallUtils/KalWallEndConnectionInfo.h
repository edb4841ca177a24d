// Keeps walls connected while one of them changes. Before the change, a record notes from the cleanup graph
// which walls meet the main wall at its start, at its end and between its ends (setupConnectionInfo); after
// it, reconnectAfterWallModification extends or trims each of them to the main wall's new baseline and moves
// the main wall's ends to where its neighbours now meet it.
//
// A second mode works on a set of walls without a graph: it notes which walls of the set have ends that
// coincide, and extends them to each other again after the set, or a copy of it, was changed.
//
// Points are world coordinates. Recorded joint locations and angles describe the walls before the change,
// intersection points and results the walls after it.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class KalDbWall;
class ZyGeCurve3d;

// One end of a wall of the set that meets an end of another wall of the set.
struct KalWallEndConnection {
    ZyDbObjectId wallId;
    ZyDbObjectId connectedWallId;
    // Whether the connection is at the wall's start (else at its end), and at the connected wall's start.
    bool atStart = false;
    bool connectedAtStart = false;
};

// One wall connected to the main wall, and where it moves to.
class KalWallConnectionEx {
public:
    // Where the connection lies on the main wall.
    enum MainEnd : std::int32_t {
        kMainStart = 0,
        kMainEnd = 1,
        kMainMiddle = 2,
    };
    // Which end of the connected wall lies at the connection.
    enum ConnectedEnd : std::int32_t {
        kConnectedStart = 0,
        kConnectedEnd = 1,
        kPassesThrough = 2,
    };
    // The connected wall's geometry after the reconnection; the middle point is set for curved walls.
    struct CalculateResult {
        bool isArc = false;
        ZyGePoint3d startPoint;
        ZyGePoint3d endPoint;
        ZyGePoint3d middlePoint;
        ZyGeVector3d normal;
    };

    // The connected wall's baseline in world coordinates; new, or null when it does not open.
    std::unique_ptr<ZyGeCurve3d> getConnectedWallBaseCurve() const;
    // Where the connected wall's line meets the main wall's line, both taken into the connected wall's plane and
    // extended: the meeting nearest the recorded joint. False when they do not meet or a wall does not open.
    bool calculateMainWallIntersection(const ZyGeCurve3d* mainBaseline);
    // The angle in [0, pi] from the main wall's tangent to the connected wall's at the meeting point.
    bool calculateMainWallIntersectionAngle(const ZyGeCurve3d* mainBaseline, double& angle);
    // Moves the connected wall's end at the connection to the intersection point (or only computes where, in
    // compute-only mode).
    void updateConnectedWall();

    ZyDbObjectId connectedWallId;
    MainEnd mainEnd = kMainStart;
    ConnectedEnd connectedEnd = kConnectedStart;
    ZyGePoint3d jointLocation;
    ZyGePoint3d intersectionPoint;
    bool angleRecorded = false;
    bool angleValid = false;
    // Radians.
    double recordedAngle = 0.0;
    bool computeOnly = false;
    CalculateResult calculateResult;
};

class KalWallEndConnectionInfo {
public:
    // Connections whose acute angle to the main wall is below this (10 degrees) count as nearly collinear.
    static const double s_angleBound;

    KalWallEndConnectionInfo();
    // The set-of-walls mode: notes the coinciding ends among the walls.
    explicit KalWallEndConnectionInfo(const std::vector<ZyDbObjectId>& wallIds);
    KalWallEndConnectionInfo(const KalWallEndConnectionInfo&) = delete;
    KalWallEndConnectionInfo& operator=(const KalWallEndConnectionInfo&) = delete;
    ~KalWallEndConnectionInfo();

    // Records the connections of the wall before it is changed. A wall in no drawing is known by the id it
    // stands for, and in compute-only mode the record keeps the wall itself.
    void setupConnectionInfo(KalDbWall* wall, bool computeOnly);
    void setDontUpdateMainWall(bool dontUpdate) { m_dontUpdateMainWall = dontUpdate; }
    void recordOriginalAngles();
    // Drops the end connections of walls that continue the main wall nearly straight.
    void removeNearlyColinearConnections();
    // For a main wall whose direction was reversed.
    void swapStartEndConnections();
    void reconnectAfterWallModification();
    // The main wall's geometry, or a connected wall's computed result; false when the id is unknown.
    bool getReconnectedWallPosition(ZyDbObjectId wallId, KalWallConnectionEx::CalculateResult& result) const;

    // The set-of-walls mode.
    void reconnectWalls();
    // The copies correspond to the walls of the set by position.
    void reconnectWallCopies(const std::vector<ZyDbObjectId>& copies);
    // The walls among the ids whose start or end coincides with the wall's start (startWall) and end (endWall);
    // a later wall replaces an earlier one.
    static void getConnectedWalls(const KalDbWall& wall, ZyDbObjectId& startWall, bool& startWallAtItsStart,
                                  ZyDbObjectId& endWall, bool& endWallAtItsStart,
                                  const std::vector<ZyDbObjectId>& wallIds);

    ZyDbObjectId mainWallId() const { return m_mainWallId; }
    // The main wall and every connected wall that the reconnection changed.
    const std::vector<ZyDbObjectId>& wallsToRegenerate() const { return m_wallsToRegenerate; }
    const std::vector<std::unique_ptr<KalWallConnectionEx>>& startConnections() const { return m_startConnections; }
    const std::vector<std::unique_ptr<KalWallConnectionEx>>& endConnections() const { return m_endConnections; }
    const std::vector<std::unique_ptr<KalWallConnectionEx>>& middleConnections() const { return m_middleConnections; }
    const std::vector<KalWallEndConnection>& endConnectionsOfSet() const { return m_setConnections; }

private:
    using Connections = std::vector<std::unique_ptr<KalWallConnectionEx>>;
    void recordOriginalAngles(const KalDbWall* wall);
    void recordJointConnections(const class KalWallSection& section, bool atStart, bool computeOnly,
                                std::vector<ZyDbObjectId>& middleWalls);
    // Drops the connections whose meeting point fails; the new end when the rest agree on one point.
    bool agreedEnd(Connections& connections, const ZyGeCurve3d* baseline, ZyGePoint3d& point) const;
    void updateConnections(Connections& connections);

    std::vector<KalWallEndConnection> m_setConnections;
    std::vector<ZyDbObjectId> m_wallSet;
    ZyDbObjectId m_mainWallId;
    // A main wall in no drawing, kept in compute-only mode; not owned.
    KalDbWall* m_mainWall = nullptr;
    Connections m_startConnections;
    Connections m_endConnections;
    Connections m_middleConnections;
    bool m_dontUpdateMainWall = false;
    std::vector<ZyDbObjectId> m_wallsToRegenerate;
};

namespace KalWallEndConnectionInfoHelper {

// Switches the editor's extend-and-trim settings for changing a connected wall (extend to the apparent
// intersection on, the other three off) and restores them at the end of the scope.
class KalExtendTrimCommandTemporaryEnabler {
public:
    KalExtendTrimCommandTemporaryEnabler();
    ~KalExtendTrimCommandTemporaryEnabler();
    KalExtendTrimCommandTemporaryEnabler(const KalExtendTrimCommandTemporaryEnabler&) = delete;
    KalExtendTrimCommandTemporaryEnabler& operator=(const KalExtendTrimCommandTemporaryEnabler&) = delete;

    // The settings it saves and restores.
    static constexpr int kSettingCount = 4;

private:
    std::array<bool, kSettingCount> m_saved = {};
    bool m_active = false;
};

} // namespace KalWallEndConnectionInfoHelper
