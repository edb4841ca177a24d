#include "ZyDbUndoController.h"

#include "ZyDbDatabase.h"
#include "ZyDbObject.h"
#include "ZyDbObjectAccess.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"

namespace {

// Applying it sets the erase mark to the stored value: undoing an append erases, undoing an erase revives.
class EraseMarkRecord : public ZyDbUndoRecord {
public:
    EraseMarkRecord(ZyDbObjectId id, bool erasedAfter) : m_id(id), m_erasedAfter(erasedAfter) {}
    ZyDbObjectId objectId() const override { return m_id; }
    std::unique_ptr<ZyDbUndoRecord> apply(ZyDbDatabase&) override
    {
        if (ZyDbObject* object = ZyDbOpenDetail::residentObject(m_id)) {
            const bool before = object->isErased();
            ZyDbObjectAccess::setErasedRaw(*object, m_erasedAfter);
            return std::make_unique<EraseMarkRecord>(m_id, before);
        }
        return std::make_unique<EraseMarkRecord>(m_id, !m_erasedAfter);
    }

private:
    ZyDbObjectId m_id;
    bool m_erasedAfter;
};

} // namespace

std::unique_ptr<ZyDbUndoRecord> ZyDbMembershipRecord::apply(ZyDbDatabase&)
{
    if (ZyDbObject* container = ZyDbOpenDetail::residentObject(m_container)) {
        ZyDbObjectAccess::restoreMember(*container, m_key, m_before);
    }
    return std::make_unique<ZyDbMembershipRecord>(m_container, m_key, m_after, m_before);
}

ZyDbUndoController::ZyDbUndoController(ZyDbDatabase& database) : m_database(database) {}

ZyDbUndoController::~ZyDbUndoController() = default;

void ZyDbUndoController::clear()
{
    m_open.reset();
    m_undo.clear();
    m_redo.clear();
}

bool ZyDbUndoController::hasUndo() const
{
    return numSteps() > 0;
}

bool ZyDbUndoController::hasRedo() const
{
    return !m_redo.empty() || (m_replaySink && m_replaySinkIsRedo && !m_replaySink->empty());
}

std::size_t ZyDbUndoController::numSteps() const
{
    const bool sinkIsUndo = m_replaySink && !m_replaySinkIsRedo && !m_replaySink->empty();
    return m_undo.size() + ((m_open && !m_open->empty()) ? 1 : 0) + (sinkIsUndo ? 1 : 0);
}

bool ZyDbUndoController::isActive() const
{
    return (m_recording && !ZyDbObjectAccess::isDestroying(m_database)) || !m_transactions.empty();
}

ZyDbUndoController::Step* ZyDbUndoController::recordingStep()
{
    if (!m_recording || ZyDbObjectAccess::isDestroying(m_database)) {
        return nullptr;
    }
    if (m_replaySink) {
        return m_replaySink.get();
    }
    if (!m_open) {
        m_open = std::make_unique<Step>();
    }
    return m_open.get();
}

void ZyDbUndoController::addSnapshot(Step& step, ZyDbObject& object)
{
    const std::uint64_t handle = object.handle().value();
    if (step.appended.contains(handle) || !step.snapshotted.insert(handle).second) {
        return;
    }
    ZyDbPmfFiler filer(ZyDb::kUndoFiler, object.database());
    static_cast<void>(object.pmfOutFields(&filer));
    Snapshot snapshot;
    snapshot.object = &object;
    snapshot.bytes = filer.bytes();
    for (const ZyDbPmfFiler::IdItem& item : filer.ids()) {
        snapshot.ids.emplace_back(item.id, item.kind);
    }
    step.snapshots.push_back(std::move(snapshot));
}

void ZyDbUndoController::addRecord(std::shared_ptr<ZyDbUndoRecord> record)
{
    if (Step* step = recordingStep()) {
        step->records.push_back(record);
    }
    if (!m_transactions.empty()) {
        m_transactions.back()->records.push_back(std::move(record));
    }
}

void ZyDbUndoController::recordSnapshot(ZyDbObject& object)
{
    if (Step* step = recordingStep()) {
        addSnapshot(*step, object);
    }
    if (!m_transactions.empty()) {
        addSnapshot(*m_transactions.back(), object);
    }
}

void ZyDbUndoController::recordAppend(ZyDbObject& object)
{
    const std::uint64_t handle = object.handle().value();
    if (Step* step = recordingStep()) {
        step->appended.insert(handle);
    }
    if (!m_transactions.empty()) {
        m_transactions.back()->appended.insert(handle);
    }
    addRecord(std::make_shared<EraseMarkRecord>(object.objectId(), true));
}

void ZyDbUndoController::recordErase(ZyDbObject& object, bool erasing)
{
    addRecord(std::make_shared<EraseMarkRecord>(object.objectId(), !erasing));
}

void ZyDbUndoController::record(std::unique_ptr<ZyDbUndoRecord> record)
{
    addRecord(std::shared_ptr<ZyDbUndoRecord>(std::move(record)));
}

// ---- Steps

void ZyDbUndoController::pushUndo(std::unique_ptr<Step> step)
{
    if (step && !step->empty()) {
        m_undo.push_back(std::move(step));
        m_redo.clear(); // a new change ends what could be redone
    }
}

void ZyDbUndoController::flushOpenStep()
{
    pushUndo(std::move(m_open));
    m_open.reset();
}

void ZyDbUndoController::beginStep()
{
    if (m_depth++ == 0) {
        finishReplaySink();
        flushOpenStep(); // loose writes before the command form a step of their own
    }
}

void ZyDbUndoController::endStep()
{
    if (m_depth == 0) {
        return;
    }
    if (--m_depth == 0) {
        flushOpenStep();
    }
}

void ZyDbUndoController::finishReplaySink()
{
    if (!m_replaySink) {
        return;
    }
    std::unique_ptr<Step> done = std::move(m_replaySink);
    if (done->empty()) {
        return;
    }
    (m_replaySinkIsRedo ? m_redo : m_undo).push_back(std::move(done));
}

Hosk::ErrorStatus ZyDbUndoController::undo()
{
    return replayTop(m_undo, true);
}

Hosk::ErrorStatus ZyDbUndoController::redo()
{
    return replayTop(m_redo, false);
}

Hosk::ErrorStatus ZyDbUndoController::replayTop(std::vector<std::unique_ptr<Step>>& from, bool intoRedo)
{
    if (m_replaying) {
        return Hosk::eInvalidInput; // no undo from inside an undo
    }
    // Writes so far, inside or outside a command, become a step of their own before anything is taken back.
    finishReplaySink();
    if (&from == &m_undo) {
        flushOpenStep();
    } else if (m_open && !m_open->empty()) {
        return Hosk::eNotApplicable; // a change since the undo: nothing is left to redo
    }
    if (from.empty()) {
        return Hosk::eNotApplicable;
    }
    std::unique_ptr<Step> step = std::move(from.back());
    from.pop_back();
    m_replaySink = std::make_unique<Step>();
    m_replaySinkIsRedo = intoRedo;
    m_replaying = true;
    replay(*step);
    m_replaying = false;
    // The sink stays open until the next command, undo or redo: what reacts to the undo afterwards, inside the
    // command that ran it or outside any, joins the step that it leaves for the other direction.
    return Hosk::eOk;
}

void ZyDbUndoController::replay(Step& step)
{
    Step& inverse = *m_replaySink;
    const bool recording = m_recording;
    m_recording = true; // the inverse must be complete whatever the switch says
    for (Snapshot& snapshot : step.snapshots) {
        addSnapshot(inverse, *snapshot.object);
    }
    m_recording = recording;

    for (Snapshot& snapshot : step.snapshots) {
        std::vector<ZyDbPmfFiler::IdItem> ids;
        ids.reserve(snapshot.ids.size());
        for (const auto& [id, kind] : snapshot.ids) {
            ids.push_back(ZyDbPmfFiler::IdItem{id, static_cast<ZyDb::ReferenceKind>(kind)});
        }
        ZyDbPmfFiler filer(ZyDb::kUndoFiler, &m_database, snapshot.bytes, std::move(ids));
        m_current = snapshot.object;
        static_cast<void>(ZyDbObjectAccess::readFields(*snapshot.object, filer, true));
    }
    m_current = nullptr;

    // The objects to commit, each once, in the order of the step; marked by handle, as handles are dense. They
    // are listed by handle and found when committed, since a record may put another object under a handle.
    std::vector<std::uint64_t> toCommit;
    toCommit.reserve(step.snapshots.size() + step.records.size());
    std::vector<bool> listed(ZyDbObjectAccess::table(m_database).denseExtent(), false);
    std::unordered_set<std::uint64_t> listedSparse;
    auto list = [&toCommit, &listed, &listedSparse](std::uint64_t handle) {
        const bool fresh = handle < listed.size() ? !listed[handle] : listedSparse.insert(handle).second;
        if (fresh) {
            if (handle < listed.size()) {
                listed[handle] = true;
            }
            toCommit.push_back(handle);
        }
    };
    for (Snapshot& snapshot : step.snapshots) {
        list(snapshot.object->handle().value());
    }
    inverse.records.reserve(inverse.records.size() + step.records.size());
    for (auto record = step.records.rbegin(); record != step.records.rend(); ++record) {
        inverse.records.push_back((*record)->apply(m_database));
        list((*record)->objectId().handle().value());
    }
    // Only now, with every object restored, does anyone hear of it.
    ZyDbIdTable& table = ZyDbObjectAccess::table(m_database);
    for (const std::uint64_t handle : toCommit) {
        ZyDbIdTable::Entry* entry = handle != 0 ? table.find(ZyDbHandle(handle)) : nullptr;
        if (entry == nullptr) {
            continue; // an object that is no longer in the drawing, as one that handed its identity over
        }
        m_current = entry->object.get();
        ZyDbObjectAccess::commitUndone(*entry->object);
    }
    m_current = nullptr;
}

// ---- Transactions

void ZyDbUndoController::beginTransaction()
{
    m_transactions.push_back(std::make_unique<Step>());
}

void ZyDbUndoController::endTransaction()
{
    if (m_transactions.empty()) {
        return;
    }
    std::unique_ptr<Step> ended = std::move(m_transactions.back());
    m_transactions.pop_back();
    if (m_transactions.empty()) {
        return;
    }
    // The enclosing transaction keeps its own, earlier snapshot of an object touched by both.
    Step& outer = *m_transactions.back();
    for (Snapshot& snapshot : ended->snapshots) {
        const std::uint64_t handle = snapshot.object->handle().value();
        if (!outer.appended.contains(handle) && outer.snapshotted.insert(handle).second) {
            outer.snapshots.push_back(std::move(snapshot));
        }
    }
    outer.appended.insert(ended->appended.begin(), ended->appended.end());
    for (auto& record : ended->records) {
        outer.records.push_back(std::move(record));
    }
}

void ZyDbUndoController::abortTransaction()
{
    if (m_transactions.empty()) {
        return;
    }
    std::unique_ptr<Step> aborted = std::move(m_transactions.back());
    m_transactions.pop_back();
    // What the transaction did is gone; the running step must not redo it later.
    std::unordered_set<const ZyDbUndoRecord*> gone;
    for (const auto& record : aborted->records) {
        gone.insert(record.get());
    }
    for (Step* step : {m_open.get(), m_replaySink.get()}) {
        if (step != nullptr) {
            std::erase_if(step->records, [&gone](const auto& record) { return gone.contains(record.get()); });
        }
    }
    std::unique_ptr<Step> keptSink = std::move(m_replaySink);
    m_replaySink = std::make_unique<Step>(); // the restoring writes are nobody's step
    const bool recording = m_recording;
    replay(*aborted);
    m_recording = recording;
    m_replaySink = std::move(keptSink);
}
