// The wall system manager of one drawing. It owns the drawing's transient cleanup graphs, sorts each wall into
// the graph of its key (owner block, cleanup group, plane normal and, for a reference whose cross-reference
// cleanup is off, the outermost block reference), and keeps the graphs in step with the walls as they close,
// are erased, undone, read from a file or seen through block and external references.
//
// Nothing of the manager is stored. The drawing's packet makes it with the drawing and deletes it with the
// packet; QuintorServices::wsm finds it. Graph order matters: a search answers the first match, and graphs of
// model-space walls of the working drawing stand in front.
//
// The wall cleanup reactors are process-wide: every graph of every drawing tells them, in registration order,
// which walls a cleanup pass touched.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"
#include "ZyGeMatrix3d.h"

#include <cstdint>
#include <memory>
#include <vector>

class KalDbWall;
class KalDbWallStyle;
class KalWallSystemGraph;
class ZyDbBlockTableRecord;
class ZyDbDatabase;

// Told after each cleanup pass of a graph which walls had joints cleaned up.
class KalWallCleanupReactor {
public:
    KalWallCleanupReactor() = default;
    KalWallCleanupReactor(const KalWallCleanupReactor&) = delete;
    KalWallCleanupReactor& operator=(const KalWallCleanupReactor&) = delete;
    virtual ~KalWallCleanupReactor() = default;

    virtual void wallsCleanuped(const ZyDbDatabase* database, const std::vector<ZyDbObjectId>& walls) = 0;
};

class KalWsm {
public:
    explicit KalWsm(ZyDbDatabase* database);
    KalWsm(const KalWsm&) = delete;
    KalWsm& operator=(const KalWsm&) = delete;
    virtual ~KalWsm();

    ZyDbDatabase* database() const { return m_database; }

    // Graphs: owned by the manager, in search order.
    void deleteGraphs();
    // Takes a non-null graph in at the end of the list.
    void addGraph(std::unique_ptr<KalWallSystemGraph> graph);
    // Takes the graph out of the list and hands it back; null when it was not there.
    std::unique_ptr<KalWallSystemGraph> removeGraph(KalWallSystemGraph* graph);
    int graphCount() const { return static_cast<int>(m_graphs.size()); }
    KalWallSystemGraph* graphAt(int index) const { return m_graphs[static_cast<std::size_t>(index)].get(); }
    // The first graph whose key matches the wall, or null. separateByReference is in and out: it is set when
    // the wall is placed through an outermost reference whose cross-reference cleanup is off.
    KalWallSystemGraph* findGraph(KalDbWall* wall, bool& separateByReference) const;
    // findGraph, or a new graph made for the wall's key. The wall must record this manager first.
    KalWallSystemGraph* getGraph(KalDbWall* wall);

    // Walls. Each is passed open at least for read.
    void addWallToWsm(KalDbWall* wall, bool notify);
    // The entry point of a wall's close: brings the graphs in step with the changed wall.
    void updateWallInWsm(KalDbWall* wall);
    void removeWallFromWsm(KalDbWall* wall, bool notify);
    // A wall just read from a file: into its graph without redraw notification and without cleanup; the
    // caller cleans up all joints once every wall is in.
    void addWallToWsmAfterPmfLoad(KalDbWall* wall);
    void cleanupAllGraphJoints(bool regen);
    void removeAllReferencesToXrefBlockId(ZyDbObjectId xrefBlockId);
    void removeAllReferencesForTopLevelReference(ZyDbObjectId blockId, ZyDbObjectId blockReferenceId);

    // Rebuilding and regenerating (KalWsmRebuild.cpp).
    void updateAllWalls(bool resetDefaults);
    void updateAllWallsBruteForce();
    void findAllWallsBruteForce(std::vector<ZyDbObjectId>& walls) const;
    static void findAllWallsInBlockRec(const ZyDbBlockTableRecord* block, std::vector<ZyDbObjectId>& walls);
    void regenXrefsWithWalls();
    void regenBlockReferencesWithWalls();
    static void regenEntities(const std::vector<ZyDbObjectId>& ids);

    // Check-out and check-in of walls between drawings (KalWsmRebuild.cpp).
    void removeWallsFromCheckOutSet(const std::vector<ZyDbObjectId>& walls);
    void removeSourceDbWallsFromGraphDuringCheckIn(const std::vector<ZyDbObjectId>& walls);
    void resetAllWallSystemData();
    void deleteGraphDataFromWalls();

    bool supressGraphNotification() const { return m_supressGraphNotification; }
    void setSupressGraphNotification(bool suppress) { m_supressGraphNotification = suppress; }
    // The suppression of in-place reference editing: a push suppresses; one pop ends it, however many pushes
    // came before.
    void pushSuppressNotification() { m_suppressNotification.push_back(1); }
    void popSuppressNotification() { m_suppressNotification.clear(); }
    bool isNotificationSuppressed() const
    {
        return !m_suppressNotification.empty() && m_suppressNotification.back() != 0;
    }
    bool isUndoProcessing() const { return m_undoProcessing; }
    void setUndoProcessing(bool processing) { m_undoProcessing = processing; }

    // The process-wide wall cleanup reactors, not owned: each is listed once, in registration order.
    static void addWallCleanupEventReactor(KalWallCleanupReactor* reactor);
    static void removeWallCleanupEventReactor(KalWallCleanupReactor* reactor);
    static void enableWallCleanupEventReactor(bool enable);
    static bool isWallCleanupEventReactorEnabled();
    // Tells every reactor, when they are enabled; called by the graphs' cleanup pass.
    static void notifyWallCleanupEventReactors(const ZyDbDatabase* database, const std::vector<ZyDbObjectId>& walls);

    // After a drawing and its references are read (KalWsmAfterOpen.cpp). The references arrive as the host's
    // hook gives them.
    static void cleanupAfterPmfOpen(ZyDbDatabase* database, const std::vector<ZyDbDatabase*>& references,
                                    bool noDependentMessages);
    static void cleanupIndividualDatabase(KalWsm* host, ZyDbDatabase* database, bool isReference, bool& crossAdded,
                                          bool noDependentMessages);
    static void cleanupNewXrefDatabases(ZyDbDatabase* host, const std::vector<ZyDbDatabase*>& references,
                                        bool noDependentMessages);
    static void cleanupAlreadyLoadedXrefDatabases(ZyDbDatabase* host, const std::vector<ZyDbDatabase*>& references,
                                                  bool noDependentMessages);
    static void cleanupNestedXrefDatabases(ZyDbDatabase* host, const std::vector<ZyDbDatabase*>& references,
                                           bool& crossAdded, bool noDependentMessages);
    // Appends, once each, the drawings of the references nested inside the attached reference drawing, found
    // through the block references that its block places.
    static void collectNestedXrefDatabases(const ZyDbDatabase& reference, std::vector<ZyDbDatabase*>& nested);
    // Places a wall of another drawing into the host's graphs once per placement through block references.
    static void addWallFromBlockRefToGraph(KalDbWall* wall, const KalDbWallStyle* style);
    // Every world transform and block-reference path (outermost first) through which the block reference is
    // seen, up to the block stopBlock; the status of the first open that fails or of the last level.
    [[nodiscard]] static Hosk::ErrorStatus
    getXrefInsertWorldXformAndBlockRefPath(ZyDbObjectId insert, ZyDbObjectId stopBlock,
                                           std::vector<ZyGeMatrix3d>& transforms,
                                           std::vector<std::vector<ZyDbObjectId>>& paths);

private:
    // The key parts of a wall: its cleanup group, owner block and top-level reference, after substitution
    // for a wall of a reference drawing.
    struct GraphKey {
        ZyDbObjectId cleanupGroupDefId;
        ZyDbObjectId ownerBlockId;
        ZyDbObjectId topLevelReferenceId;
    };
    GraphKey graphKey(const KalDbWall& wall) const;

    ZyDbDatabase* m_database = nullptr;
    std::vector<std::unique_ptr<KalWallSystemGraph>> m_graphs;
    bool m_supressGraphNotification = false;
    std::vector<std::int32_t> m_suppressNotification;
    bool m_undoProcessing = false;
};
