// Inside the database: the undo and redo steps of one drawing, and the records of running transactions.
// Not for callers outside this folder.
//
// A step holds a type-2 snapshot of each object from its first write assertion in that step (objects
// appended in the step need none), and small records for appends, erasures and container memberships.
// Undo first saves the present states as the redo step, reads every snapshot back into the same object,
// applies the records backwards, and only then commits the objects one by one, modified and undoing.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyDbUndoRecord.h"

#include "HoskErrorStatus.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class ZyDbDatabase;
class ZyDbObject;

class ZyDbUndoController {
public:
    explicit ZyDbUndoController(ZyDbDatabase& database);
    ~ZyDbUndoController();

    bool recording() const { return m_recording; }
    void setRecording(bool recording) { m_recording = recording; }

    // Drops every step, as after building or loading a drawing.
    void clear();
    void beginStep();
    void endStep();
    bool hasUndo() const;
    std::size_t numSteps() const;
    bool hasRedo() const;
    [[nodiscard]] Hosk::ErrorStatus undo();
    [[nodiscard]] Hosk::ErrorStatus redo();
    ZyDbObject* current() const { return m_current; }

    // From objects and containers.
    void recordSnapshot(ZyDbObject& object);
    void recordAppend(ZyDbObject& object);
    void recordErase(ZyDbObject& object, bool erasing);
    void record(std::unique_ptr<ZyDbUndoRecord> record);
    // True when a write now would be recorded somewhere: in a step or in a transaction.
    bool isActive() const;

    // Transactions: each has its own step, recorded whether or not undo records, so that abort can restore.
    void beginTransaction();
    void endTransaction();
    void abortTransaction();

private:
    struct Snapshot {
        ZyDbObject* object = nullptr;
        std::vector<std::uint8_t> bytes;
        std::vector<std::pair<ZyDbObjectId, std::uint8_t>> ids;
    };
    struct Step {
        std::vector<Snapshot> snapshots;
        std::unordered_set<std::uint64_t> snapshotted; // handles
        std::unordered_set<std::uint64_t> appended;    // handles
        // Shared, because a record may be kept by the running step and a transaction at once; records are
        // never changed after they are made.
        std::vector<std::shared_ptr<ZyDbUndoRecord>> records;
        bool empty() const { return snapshots.empty() && records.empty(); }
    };

    Step* recordingStep();
    static void addSnapshot(Step& step, ZyDbObject& object);
    void addRecord(std::shared_ptr<ZyDbUndoRecord> record);
    void flushOpenStep();
    // Restores a step; the step that makes it again collects in m_replaySink.
    void replay(Step& step);
    [[nodiscard]] Hosk::ErrorStatus replayTop(std::vector<std::unique_ptr<Step>>& from, bool intoRedo);
    void finishReplaySink();
    void pushUndo(std::unique_ptr<Step> step);

    ZyDbDatabase& m_database;
    bool m_recording = true;
    int m_depth = 0;
    std::unique_ptr<Step> m_open; // the running step, or the loose writes outside any step
    std::vector<std::unique_ptr<Step>> m_undo;
    std::vector<std::unique_ptr<Step>> m_redo;
    // While undo or redo runs, and to the end of the command that ran it, writes go here.
    std::unique_ptr<Step> m_replaySink;
    bool m_replaySinkIsRedo = true;
    bool m_replaying = false;
    ZyDbObject* m_current = nullptr;
    std::vector<std::unique_ptr<Step>> m_transactions;
};
