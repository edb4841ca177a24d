/*
 * Records which objects of a drawing refer to which, and passes changes along those relations.
 * Appending or committing an object marks it stale, and its references are collected again when a
 * query or a delivery next drains the stale list. A commit then tells the listeners for new
 * objects, the listeners of that id, the objects related by plain edges and last the referrers
 * that reach it through block references. Receivers may change the graph while they are told, so
 * each of these steps walks a copy. Updates that must wait are queued and run after the outermost
 * commit or by the editor.
 */
#include "Relations/KalObjRelGraph.h"

#include "App/KalDatabaseData.h"
#include "Dictionaries/KalDict.h"
#include "Objects/KalDbServices.h"
#include "Relations/KalDbBlockRefPath.h"
#include "Relations/KalMsgObject.h"

#include "ZyDbDatabase.h"
#include "ZyDbEditor.h"
#include "ZyDbObject.h"
#include "ZyDbOpen.h"
#include "ZyRxClass.h"

#include <algorithm>
#include <unordered_map>

KalMsgObject::~KalMsgObject()
{
    // Takes the listener off before its memory goes. The delivery loops hold plain pointers and
    // ask isListening before each call, which is what lets one listener delete another during a
    // message.
    KalObjRelGraph::forgetListener(this);
}

namespace {

void sortByHandle(std::vector<KalObjReference>& references)
{
    // Compares ids, so answers come in a steady order whatever containers they were gathered from.
    // Two entries with the same id may come out in either order.
    std::sort(references.begin(), references.end(),
              [](const KalObjReference& a, const KalObjReference& b) { return a.id < b.id; });
}

} // namespace

namespace {

bool gDebugMessages = false;

} // namespace

bool KalObjRelGraph::doDebugMessages()
{
    return gDebugMessages;
}

void KalObjRelGraph::setDoDebugMessages(bool on)
{
    gDebugMessages = on;
}

KalObjRelGraph::KalObjRelGraph(ZyDbDatabase* database) : m_database(database)
{
    // A graph without a drawing registers nowhere, and the destructor makes the same test so that
    // adding and removing stay paired.
    if (m_database != nullptr) {
        m_database->addReactor(this);
    }
}

KalObjRelGraph::~KalObjRelGraph()
{
    if (m_database != nullptr) {
        m_database->removeReactor(this);
    }
}

KalObjRelGraph* KalObjRelGraph::forDatabase(const ZyDbDatabase* database)
{
    return KalDatabaseDataMgrDictionary::instance().graph(database);
}

void KalObjRelGraph::recordStale(const ZyDbObject* object)
{
    // An object that has not been put in a drawing has no id to mark.
    if (object == nullptr || object->objectId().isNull()) {
        return;
    }
    if (KalObjRelGraph* graph = forDatabase(object->database())) {
        graph->markStale(object->objectId());
    }
}

bool KalObjRelGraph::isListable(ZyDbObjectId id)
{
    return id.isValid() && !id.isErased();
}

void KalObjRelGraph::indexObject(ZyDbObjectId id, const ZyRxClass* cls)
{
    // The class is tested before the id is inserted, so an id whose class is not known yet can
    // still be indexed later. The insert makes sure that an object marked stale many times is
    // counted once.
    if (cls == nullptr || !m_indexed.insert(id).second) {
        return;
    }
    m_objectsByClass[cls].insert(id);
    // The object is filed under its exact class but counted for its ancestors as well. One object
    // of class C, derived from B, derived from A, raises the counts of C, B and A by 1 each.
    for (const ZyRxClass* level = cls; level != nullptr; level = level->myParent()) {
        ++m_countWithDerived[level];
    }
}

void KalObjRelGraph::markStale(ZyDbObjectId id)
{
    // Indexed at once and not when the stale list is drained, because hasObjectOfType answers from
    // the counts without draining.
    indexObject(id, id.objectClass());
    m_stale.insert(id);
}

void KalObjRelGraph::objectAppended(const ZyDbDatabase*, const ZyDbObject* object)
{
    markStale(object->objectId());
}

void KalObjRelGraph::objectCommitted(const ZyDbDatabase*, const ZyDbObject* object)
{
    // Must come before deliver: the receivers are looked up after draining, so they follow the
    // references the object has now and not those from before the commit.
    markStale(object->objectId());
    // A receiver may commit objects of its own, which leads back into this method. Such a nested
    // commit raises the depth from 1 to 2 and leaves it at 1, so the delayed updates wait for the
    // outer one.
    ++m_deliveryDepth;
    deliver(object);
    --m_deliveryDepth;
    // Outside a command the delayed updates run when the outermost commit is over.
    if (m_deliveryDepth == 0 && hasDelayedUpdates() && ZyDbEditor::instance().commandName().empty()) {
        runDelayedUpdates();
    }
}

void KalObjRelGraph::updateNextChance(ZyDbObjectId id)
{
    if (id.isNull()) {
        return;
    }
    m_delayedUpdates.insert(id);
    // The editor is told afresh each time, since a reset of the editor drops its handlers.
    ZyDbEditor::instance().setDelayedUpdateHandler([](ZyDbDatabase* database) {
        // The graph is looked up by drawing when the handler runs. Nothing is captured, so the
        // handler holds no pointer to a graph that may be gone by then.
        KalObjRelGraph* graph = KalObjRelGraph::forDatabase(database);
        return graph != nullptr && graph->runDelayedUpdates();
    });
}

bool KalObjRelGraph::runDelayedUpdates()
{
    bool ranAny = false;
    // Updates may queue more; those run in the same pass.
    while (!m_delayedUpdates.empty()) {
        // The queue is moved out before the loop because an update may add to it while the batch
        // is walked. It is then cleared, since a moved-from set is not guaranteed to be empty. The
        // outer loop ends once a batch has queued nothing more.
        const std::set<ZyDbObjectId> batch = std::move(m_delayedUpdates);
        m_delayedUpdates.clear();
        for (const ZyDbObjectId id : batch) {
            ZyDbObjectPointer<ZyDbObject> object(id, ZyDb::kForRead);
            // An object without KalDbServices is passed over and does not count towards the
            // result.
            if (auto* services = dynamic_cast<KalDbServices*>(object.object())) {
                services->recordForRegen();
                ranAny = true;
            }
        }
    }
    return ranAny;
}

void KalObjRelGraph::announceNew(const ZyDbObject* object)
{
    // The matching listeners are gathered first, because a message may subscribe or remove
    // listeners and so upset a loop over m_classListeners. A subscription to a base class matches
    // too, and a listener with two matching subscriptions is told twice.
    std::vector<KalMsgObject*> listeners;
    for (const auto& [cls, listener] : m_classListeners) {
        if (object->isKindOf(cls)) {
            listeners.push_back(listener);
        }
    }
    for (KalMsgObject* listener : listeners) {
        if (isListening(listener)) {
            listener->message(KalMessage::kNew, object, KalRelation::kPlain);
        }
    }
}

void KalObjRelGraph::noteReadFromFile(ZyDbObjectId id)
{
    if (!id.isNull()) {
        m_readFromFile.insert(id);
    }
}

void KalObjRelGraph::drawingOpened()
{
    std::set<ZyDbObjectId> read = std::move(m_readFromFile);
    // The noted reads are used up even when nobody listens, so they do not carry over to a later
    // call.
    m_readFromFile.clear();
    if (m_classListeners.empty()) {
        return;
    }
    // The host's own objects do not note their reads: every living object of a listened class counts as read.
    if (m_database != nullptr) {
        for (const ZyDbObjectId id : m_database->objectIds()) {
            if (!isListable(id)) {
                continue;
            }
            const ZyRxClass* cls = id.objectClass();
            const bool listened =
                std::any_of(m_classListeners.begin(), m_classListeners.end(),
                            [cls](const auto& entry) { return cls != nullptr && cls->isDerivedFrom(entry.first); });
            if (listened) {
                read.insert(id);
            }
        }
    }
    for (const ZyDbObjectId id : read) {
        // A listener may remove itself while it is told, so the list can run empty halfway; the
        // remaining objects then stay unmarked in m_announced.
        if (m_classListeners.empty()) {
            return;
        }
        // The set is shared with deliver, so an object announced here is not announced again by a
        // later commit, and the other way round.
        if (!m_announced.insert(id).second) {
            continue;
        }
        ZyDbObjectPointer<ZyDbObject> object(id, ZyDb::kForRead);
        if (object) {
            announceNew(object.object());
        }
    }
}

void KalObjRelGraph::registerMsgObject(KalMsgObject* listener, ZyDbObjectId id)
{
    if (listener != nullptr && !id.isNull()) {
        // Registering the same pair twice makes the listener hear each message twice;
        // unRegisterMsgObject removes both entries.
        m_idListeners.emplace_back(id, listener);
    }
}

void KalObjRelGraph::unRegisterMsgObject(KalMsgObject* listener, ZyDbObjectId id)
{
    std::erase_if(m_idListeners, [&](const auto& entry) { return entry.first == id && entry.second == listener; });
}

void KalObjRelGraph::notifyOnNewObjectOfType(KalMsgObject* listener, const ZyRxClass* cls)
{
    if (listener != nullptr && cls != nullptr) {
        m_classListeners.emplace_back(cls, listener);
    }
}

void KalObjRelGraph::removeNewObjectOfTypeNotification(KalMsgObject* listener, const ZyRxClass* cls)
{
    // The class must be the one subscribed to. Naming a base or derived class removes nothing.
    std::erase_if(m_classListeners, [&](const auto& entry) { return entry.first == cls && entry.second == listener; });
}

void KalObjRelGraph::forgetListener(const KalMsgObject* listener)
{
    // A listener does not know where it is registered, so the graphs of all drawings are searched.
    // Only the pointer is compared, since this runs while the listener is being destroyed.
    for (KalObjRelGraph* graph : KalDatabaseDataMgrDictionary::instance().graphs()) {
        std::erase_if(graph->m_idListeners, [&](const auto& entry) { return entry.second == listener; });
        std::erase_if(graph->m_classListeners, [&](const auto& entry) { return entry.second == listener; });
    }
}

bool KalObjRelGraph::isListening(const KalMsgObject* listener) const
{
    // The pointer is compared and not followed, because the delivery loops may ask about a
    // listener that was deleted by the message before.
    const auto matches = [&](const auto& entry) { return entry.second == listener; };
    return std::any_of(m_idListeners.begin(), m_idListeners.end(), matches) ||
           std::any_of(m_classListeners.begin(), m_classListeners.end(), matches);
}

void KalObjRelGraph::deliver(const ZyDbObject* sender)
{
    const ZyDbObjectId senderId = sender->objectId();
    // The insert runs before the test for suppression. An object that is committed new while
    // notification is suppressed therefore counts as announced and is not announced afterwards.
    const bool isNew = sender->isNewObject() && m_announced.insert(senderId).second;
    int kind = 0;
    // A change of the erase status wins over a modification: an object both changed and erased in
    // one opening sends kErased alone.
    if (sender->isEraseStatusToggled()) {
        kind = sender->isErased() ? KalMessage::kErased : KalMessage::kUnerased;
    } else if (sender->isModified()) {
        kind = KalMessage::kModified;
    }
    if (isNotificationSuppressed() || (kind == 0 && !isNew)) {
        return;
    }
    if (isNew) {
        announceNew(sender);
    }
    // An object that is new but otherwise unchanged is announced to the class listeners and goes
    // no further.
    if (kind == 0) {
        return;
    }
    // Copies: receivers and listeners change the graph and the lists while they are told.
    std::vector<KalMsgObject*> listeners;
    for (const auto& [id, listener] : m_idListeners) {
        if (id == senderId) {
            listeners.push_back(listener);
        }
    }
    for (KalMsgObject* listener : listeners) {
        if (isListening(listener)) {
            listener->message(kind, sender, KalRelation::kPlain);
        }
    }
    for (const KalObjReference& receiver : receiversOf(senderId)) {
        deliverTo(receiver.id, kind, sender, receiver.kind);
    }
    // Comes in addition to the plain messages. A stored reference with an empty path is entered
    // both ways, so its referrer receives message first and then enhancedReferenceMessage.
    deliverEnhanced(sender, kind);
}

// Joins the objects that refer to the sender with those the sender itself refers to by a two-way
// kind. If W reports H as kAnchoredTo (5), a change of H reaches W with kind 4, and a change of W
// reaches H with kind 5.
std::vector<KalObjReference> KalObjRelGraph::receiversOf(ZyDbObjectId sender)
{
    drainStale();
    std::vector<KalObjReference> result;
    if (const auto found = m_inEdges.find(sender); found != m_inEdges.end()) {
        for (const auto& [referrer, reportedKind] : found->second) {
            result.push_back({referrer, KalRelation::listedKind(reportedKind)});
        }
    }
    if (const auto found = m_outEdges.find(sender); found != m_outEdges.end()) {
        for (const KalObjReference& reference : found->second) {
            if (KalRelation::isTwoWay(reference.kind)) {
                result.push_back(reference);
            }
        }
    }
    sortByHandle(result);
    return result;
}

void KalObjRelGraph::deliverTo(ZyDbObjectId receiverId, int kind, const ZyDbObject* sender, int relationKind)
{
    ZyDbObjectPointer<ZyDbObject> receiver(receiverId, ZyDb::kForRead, true);
    auto* services = dynamic_cast<KalDbServices*>(receiver.object());
    if (services != nullptr) {
        services->message(kind, sender, relationKind);
    }
}

ZyDbObject* KalObjRelGraph::currentObjectForUndo() const
{
    return m_database != nullptr ? m_database->currentObjectForUndo() : nullptr;
}

bool KalObjRelGraph::hasObjectOfType(const ZyRxClass* cls) const
{
    // Reads the counts alone and does not look at whether the counted objects are erased, unlike
    // getObjectsOfType, which tests each id.
    const auto found = m_countWithDerived.find(cls);
    return found != m_countWithDerived.end() && found->second > 0;
}

std::vector<ZyDbObjectId> KalObjRelGraph::getObjectsOfType(const ZyRxClass* cls, bool exactClass, bool)
{
    drainStale();
    std::vector<ZyDbObjectId> result;
    if (cls == nullptr) {
        return result;
    }
    for (const auto& [indexedClass, ids] : m_objectsByClass) {
        // Objects are filed by exact class, so asking for a class with its derived ones means
        // gathering several groups, which the sort below brings into one order by id.
        const bool wanted = exactClass ? indexedClass == cls : indexedClass->isDerivedFrom(cls);
        if (!wanted) {
            continue;
        }
        for (const ZyDbObjectId id : ids) {
            if (isListable(id)) {
                result.push_back(id);
            }
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

std::vector<KalObjReference> KalObjRelGraph::getReferencesFromMe(ZyDbObjectId id, bool)
{
    drainStale();
    std::vector<KalObjReference> result;
    if (const auto found = m_outEdges.find(id); found != m_outEdges.end()) {
        for (const KalObjReference& reference : found->second) {
            // Edges to erased or unloaded objects stay in the graph and are left out of the answer
            // only, so they show again once the object is back.
            if (isListable(reference.id)) {
                result.push_back(reference);
            }
        }
    }
    sortByHandle(result);
    return result;
}

std::vector<KalObjReference> KalObjRelGraph::getReferencesToMe(ZyDbObjectId id, bool)
{
    // Includes the targets of the object's own two-way references. With W anchored to H, asking
    // for W also gives H with kind 5. The filter is applied here because deliver uses the full
    // list.
    std::vector<KalObjReference> result = receiversOf(id);
    std::erase_if(result, [](const KalObjReference& reference) { return !isListable(reference.id); });
    return result;
}

std::vector<KalObjReference> KalObjRelGraph::getAllReferences(ZyDbObjectId id, bool)
{
    std::vector<KalObjReference> result = getReferencesFromMe(id);
    // The call above has drained the stale list, so these edges are current. They are read
    // directly because receiversOf would add the two-way targets again, which are already in the
    // result.
    if (const auto found = m_inEdges.find(id); found != m_inEdges.end()) {
        for (const auto& [referrer, reportedKind] : found->second) {
            if (isListable(referrer)) {
                result.push_back({referrer, KalRelation::listedKind(reportedKind)});
            }
        }
    }
    sortByHandle(result);
    return result;
}

void KalObjRelGraph::drainStale()
{
    // A nested query, asked by a getReferencedObjects that runs below, answers from what is collected so far.
    if (m_draining) {
        return;
    }
    m_draining = true;
    while (!m_stale.empty()) {
        const ZyDbObjectId id = *m_stale.begin();
        // Taken off the list before its references are collected, so that an object marked again
        // during the collection is queued once more and not lost.
        m_stale.erase(m_stale.begin());
        collectEdges(id);
    }
    m_draining = false;
}

std::size_t KalObjRelGraph::PathHash::operator()(const std::vector<ZyDbObjectId>& path) const
{
    // Starting from the length gives an empty path the hash 0.
    std::size_t hash = path.size();
    for (const ZyDbObjectId id : path) {
        // The usual mixing step, so that permutations of one path hash apart.
        constexpr std::size_t kGolden = 0x9e3779b97f4a7c15ULL;
        constexpr int kLeftShift = 6;
        constexpr int kRightShift = 2;
        hash ^= std::hash<ZyDbObjectId>{}(id) + kGolden + (hash << kLeftShift) + (hash >> kRightShift);
    }
    return hash;
}

ZyDbObjectId KalObjRelGraph::findPathRecord(const std::vector<ZyDbObjectId>& path)
{
    if (!m_pathRecordsRead) {
        // Set before the dictionary is read, so a call that comes back here during the reading
        // does not start it again. The dictionary is read only once, so a record made later has to
        // be handed to addPathRecord to be found.
        m_pathRecordsRead = true;
        KalDict dictionary(KalDbBlockRefPath::kDictionaryName, KalDbBlockRefPath::desc(), nullptr, false, m_database);
        for (const auto& [name, id] : dictionary.getRecordList()) {
            // emplace keeps the first entry, so if two records hold the same path, the first one
            // listed is the one found.
            m_pathRecords.emplace(KalDbBlockRefPath::pathOf(id), id);
        }
    }
    const auto found = m_pathRecords.find(path);
    return found != m_pathRecords.end() ? found->second : ZyDbObjectId::kNull;
}

void KalObjRelGraph::addPathRecord(const std::vector<ZyDbObjectId>& path, ZyDbObjectId record)
{
    m_pathRecords.emplace(path, record);
}

void KalObjRelGraph::removeOutEdges(ZyDbObjectId id)
{
    if (const auto enhanced = m_enhancedTargets.find(id); enhanced != m_enhancedTargets.end()) {
        // The list of targets is kept here, but the entries pointing back lie in the graphs of the
        // targets' drawings, so each has to be looked up there. A drawing without a graph has no
        // entry to remove.
        for (const ZyDbObjectId target : enhanced->second) {
            if (KalObjRelGraph* graph = forDatabase(target.database())) {
                if (const auto referrers = graph->m_enhancedReferrers.find(target);
                    referrers != graph->m_enhancedReferrers.end()) {
                    referrers->second.erase(id);
                }
            }
        }
        m_enhancedTargets.erase(enhanced);
    }
    const auto found = m_outEdges.find(id);
    if (found == m_outEdges.end()) {
        return;
    }
    for (const KalObjReference& reference : found->second) {
        if (const auto target = m_inEdges.find(reference.id); target != m_inEdges.end()) {
            target->second.erase(id);
            // The last referrer takes the target's entry with it, so m_inEdges holds no empty
            // ones.
            if (target->second.empty()) {
                m_inEdges.erase(target);
            }
        }
    }
    m_outEdges.erase(found);
}

void KalObjRelGraph::collectEdges(ZyDbObjectId id)
{
    // The old edges go first, so references that are no longer reported disappear. The two emplace
    // calls below also depend on it, since emplace does not replace an existing entry.
    removeOutEdges(id);
    // The object is used as it is, in whatever state of opening: the graph only reads its references.
    const KalDbServices* services = dynamic_cast<const KalDbServices*>(ZyDbOpenDetail::residentObject(id));
    if (services == nullptr) {
        return;
    }
    KalObjReferenceMap references;
    services->getReferencedObjects(references);
    std::vector<KalObjReference> edges;
    for (const KalObjReference& reference : references.entries()) {
        // An object that names itself gets no edge, or each of its changes would be sent back to
        // it.
        if (reference.id == id) {
            continue;
        }
        edges.push_back(reference);
        // The kind is stored as the referrer reported it; listedKind turns it into the target's
        // view when the edge is read.
        m_inEdges[reference.id][id] = reference.kind;
    }
    if (!edges.empty()) {
        m_outEdges.emplace(id, std::move(edges));
    }
    // A reference through block references is indexed by its object and by each block reference on its path,
    // in the graph of the drawing that each lies in, since an external drawing commits its own objects.
    std::vector<ZyDbObjectId> watched;
    for (const KalObjectId& reference : references.enhancedReferences()) {
        // A reference to X through the block references B1 and B2 is watched at X, B1 and B2, so a
        // commit of B2 alone also tells the referrer.
        watched.push_back(reference.id);
        watched.insert(watched.end(), reference.path.begin(), reference.path.end());
    }
    for (const ZyDbObjectId target : watched) {
        if (KalObjRelGraph* graph = forDatabase(target.database())) {
            graph->m_enhancedReferrers[target].insert(id);
        }
    }
    if (!watched.empty()) {
        // Kept so that removeOutEdges can find the entries in the other graphs again without
        // asking the object, whose references may have changed by then.
        m_enhancedTargets.emplace(id, std::move(watched));
    }
}

void KalObjRelGraph::deliverEnhanced(const ZyDbObject* sender, int kind)
{
    // Relies on deliver having called receiversOf just before, which drained this graph's stale
    // list.
    const auto found = m_enhancedReferrers.find(sender->objectId());
    if (found == m_enhancedReferrers.end()) {
        return;
    }
    // There are only two outcomes here: an erase stays an erase, while a modification and an
    // unerase both arrive as kModified.
    const int enhancedKind = kind == KalMessage::kErased ? KalEnhancedMessage::kErased : KalEnhancedMessage::kModified;
    // Copied because a referrer may change its references when told. Being a set, it tells a
    // referrer once even if several of its references lead through the sender.
    const std::set<ZyDbObjectId> referrers = found->second;
    for (const ZyDbObjectId referrerId : referrers) {
        ZyDbObjectPointer<ZyDbObject> referrer(referrerId, ZyDb::kForRead, true);
        if (auto* services = dynamic_cast<KalDbServices*>(referrer.object())) {
            services->enhancedReferenceMessage(enhancedKind, sender->objectId());
        }
    }
}
