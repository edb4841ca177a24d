// The relation graph of one drawing: every object indexed by class, and the references between them in both
// directions, so that no query scans the drawing.
//
// Edges are collected lazily. Reading, appending, undo and recordReferencesModified put an object in a stale
// set, which is drained before any query; the graph is therefore current while a drawing loads and inside
// subClose. Draining asks each stale object for getReferencedObjects, which may itself query the graph: such
// a nested query answers from what is collected so far instead of draining again. Results come in handle
// order. Queries leave out erased objects, but edges survive erasure so that un-erasing can be passed on.
//
// Each drawing gets its graph when it is constructed and loses it when it is destroyed.
#pragma once

#include "Relations/KalObjReferenceMap.h"

#include "ZyDbDatabaseReactor.h"
#include "ZyDbObjectId.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

class KalMsgObject;
class ZyDbDatabase;
class ZyDbObject;
class ZyRxClass;

class KalObjRelGraph : public ZyDbDatabaseReactor {
public:
    explicit KalObjRelGraph(ZyDbDatabase* database);
    ~KalObjRelGraph() override;

    // The graph of a drawing; null for no drawing.
    static KalObjRelGraph* forDatabase(const ZyDbDatabase* database);
    // Puts the object in its drawing's stale set; nothing for an object in no drawing.
    static void recordStale(const ZyDbObject* object);
    // Whether objects that ignore a message say so on the host's text window, for finding out why a change
    // did not travel. Off unless switched on; for the whole process.
    static bool doDebugMessages();
    static void setDoDebugMessages(bool on);

    ZyDbDatabase* database() const { return m_database; }

    // True when the drawing has held an object of the class or of a class derived from it, erased ones
    // included: a constant-time hint for skipping work, not a query.
    bool hasObjectOfType(const ZyRxClass* cls) const;
    // The objects of the class, in handle order: with exactClass only those of the class itself, otherwise
    // those of derived classes too. The second flag has no effect.
    std::vector<ZyDbObjectId> getObjectsOfType(const ZyRxClass* cls, bool exactClass = false, bool unusedFlag = false);

    // The objects that refer to this one, each with the kind under which it is listed; for the two-way kinds
    // also the objects that this one refers to, with the reported kind.
    std::vector<KalObjReference> getReferencesToMe(ZyDbObjectId id, bool unusedFlag = false);
    // What the object itself reported.
    std::vector<KalObjReference> getReferencesFromMe(ZyDbObjectId id, bool unusedFlag = false);
    // Both directions.
    std::vector<KalObjReference> getAllReferences(ZyDbObjectId id, bool unusedFlag = false);

    // Messages. After an object's last write close (the database's objectCommitted) each object that refers to
    // it hears what happened, with the kind under which getReferencesToMe lists it, and so do the listeners of
    // that object. Delivery is synchronous and re-entrant; it works on a copy of the receivers, so receivers may
    // change the graph. A receiver is used as it is when already open, else opened for read; it upgrades
    // itself, and the sender, which is notifying, refuses to be written, which ends every cycle.
    void registerMsgObject(KalMsgObject* listener, ZyDbObjectId id);
    void unRegisterMsgObject(KalMsgObject* listener, ZyDbObjectId id);
    // New objects of the class or of its subclasses, once each, after their first close.
    void notifyOnNewObjectOfType(KalMsgObject* listener, const ZyRxClass* cls);
    void removeNewObjectOfTypeNotification(KalMsgObject* listener, const ZyRxClass* cls);
    // While suppressed, messages are dropped; the graph itself stays current.
    void pushSuppressNotification() { ++m_suppressDepth; }
    void popSuppressNotification()
    {
        if (m_suppressDepth > 0) {
            --m_suppressDepth;
        }
    }
    bool isNotificationSuppressed() const { return m_suppressDepth > 0; }
    // Takes a listener off every graph; its destructor calls this.
    static void forgetListener(const KalMsgObject* listener);

    // Delayed updates: recordForRegen on each object given, once, at the end of the running command (as the
    // command "KALOBJRELUPDATE"), or outside a command when the outermost commit ends.
    void updateNextChance(ZyDbObjectId id);
    void addToDelayedUpdateSet(ZyDbObjectId id) { updateNextChance(id); }
    // Runs the queued updates now; answers whether there were any.
    bool runDelayedUpdates();
    bool hasDelayedUpdates() const { return !m_delayedUpdates.empty(); }

    // The path records of the drawing by their paths, read from the paths dictionary on first use.
    ZyDbObjectId findPathRecord(const std::vector<ZyDbObjectId>& path);
    void addPathRecord(const std::vector<ZyDbObjectId>& path, ZyDbObjectId record);

    // The drawing's geometry counter, which only grows.
    std::uint64_t nextGeometryVersion() { return ++m_geometryCounter; }
    void noteGeometryVersion(std::uint64_t version) { m_geometryCounter = std::max(m_geometryCounter, version); }

    // The object that undo is reading back or committing, the one whose open gives eWasOpenForUndo; null
    // outside undo. Closing it is harmless.
    ZyDbObject* currentObjectForUndo() const;

    // An object was read from the drawing's file; it is announced as new to the class listeners once the
    // drawing is open and its applications have run postInitDb (drawingOpened), so that listeners that
    // subscribe while it loads hear of it too.
    void noteReadFromFile(ZyDbObjectId id);
    void drawingOpened();

    // Collects the edges of every stale object now.
    void drainStale();
    void markStale(ZyDbObjectId id);
    std::size_t staleCount() const { return m_stale.size(); }

    // The database reactor through which the graph stays current.
    void objectAppended(const ZyDbDatabase* database, const ZyDbObject* object) override;
    void objectCommitted(const ZyDbDatabase* database, const ZyDbObject* object) override;

private:
    void deliver(const ZyDbObject* sender);
    void announceNew(const ZyDbObject* object);
    // The receivers of a sender's messages: as getReferencesToMe, erased ones included, so that an un-erase
    // reaches what went with the sender.
    std::vector<KalObjReference> receiversOf(ZyDbObjectId sender);
    void deliverTo(ZyDbObjectId receiver, int kind, const ZyDbObject* sender, int relationKind);
    bool isListening(const KalMsgObject* listener) const;
    void indexObject(ZyDbObjectId id, const ZyRxClass* cls);
    void collectEdges(ZyDbObjectId id);
    void removeOutEdges(ZyDbObjectId id);
    void deliverEnhanced(const ZyDbObject* sender, int kind);
    static bool isListable(ZyDbObjectId id);

    ZyDbDatabase* m_database;
    // Objects by their exact class, in handle order.
    std::unordered_map<const ZyRxClass*, std::set<ZyDbObjectId>> m_objectsByClass;
    std::set<ZyDbObjectId> m_indexed;
    // The number of indexed objects of each class and of the classes below it.
    std::unordered_map<const ZyRxClass*, std::size_t> m_countWithDerived;
    // What each object reported, and who refers to each object with the reported kind.
    std::unordered_map<ZyDbObjectId, std::vector<KalObjReference>> m_outEdges;
    std::unordered_map<ZyDbObjectId, std::map<ZyDbObjectId, std::int32_t>> m_inEdges;
    std::set<ZyDbObjectId> m_stale;
    bool m_draining = false;
    int m_suppressDepth = 0;
    int m_deliveryDepth = 0;
    std::uint64_t m_geometryCounter = 0;
    std::set<ZyDbObjectId> m_delayedUpdates;
    std::vector<std::pair<ZyDbObjectId, KalMsgObject*>> m_idListeners;
    std::vector<std::pair<const ZyRxClass*, KalMsgObject*>> m_classListeners;
    // Objects whose kNew message went out, so that it goes once.
    std::set<ZyDbObjectId> m_announced;
    std::set<ZyDbObjectId> m_readFromFile;
    struct PathHash {
        std::size_t operator()(const std::vector<ZyDbObjectId>& path) const;
    };
    std::unordered_map<std::vector<ZyDbObjectId>, ZyDbObjectId, PathHash> m_pathRecords;
    bool m_pathRecordsRead = false;
    // References through block references: who refers to each target or block reference, and what each
    // referrer registered, for the enhanced messages.
    std::unordered_map<ZyDbObjectId, std::set<ZyDbObjectId>> m_enhancedReferrers;
    std::unordered_map<ZyDbObjectId, std::vector<ZyDbObjectId>> m_enhancedTargets;
};
