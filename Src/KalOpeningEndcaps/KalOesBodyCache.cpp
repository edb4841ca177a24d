/*
 * Keeps finished endcap bodies so that an opening with an equal key can reuse them. One
 * process-wide cache holds a part per database; instance(database) makes that part current, and
 * value, insert and erase work on the current part alone. Bodies are copied when a value is made
 * and again when its copy methods hand them out. Entries are dropped when a watched style sends a
 * message, when the facet deviation changes, and when the database finishes opening a file or is
 * destroyed.
 */
#include "KalOpeningEndcaps/KalOesBodyCache.h"

#include "App/KalBaseServices.h"
#include "Relations/KalObjRelGraph.h"
#include "Vars/KalDbVarsPmfSetup.h"

#include "Moldex/HostConversions.h"

#include "ZyDbObject.h"
#include "ZyRxClass.h"

#include <algorithm>
#include <cwctype>
#include <tuple>

namespace {

std::wstring className(const ZyRxClass* cls)
{
    return cls != nullptr ? cls->name() : std::wstring();
}

bool equalIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towupper(x) == std::towupper(y);
           });
}

KalRefPtr<Moldex::Body> movedCopy(const Moldex::Body& body, const Moldex::Transf3d& transform)
{
    auto copy = std::make_shared<Moldex::Body>(body);
    copy->transform(transform);
    return copy;
}

} // namespace

bool KalOesBodyCacheKey::less(const KalOesBodyCacheKey& other) const
{
    const auto fields = [](const KalOesBodyCacheKey& key) {
        // Two keys name the same entry only when all twelve fields match. The class is compared by
        // name, not by pointer, so its place in the order does not depend on addresses; a null
        // class counts as an empty name.
        return std::tuple(key.openingEndcapStyleId, key.wallStyleId, className(key.openingClass), key.shapeType,
                          key.shapeParameters, key.doorShape, key.offsetType, key.measureToType, key.offsetDistance,
                          key.flipX, key.flipY, key.flipZ);
    };
    return fields(*this) < fields(other);
}

bool KalOesBodyCacheKey::belongsTo(const ZyDbDatabase* database) const
{
    // One of the two styles is enough, since an entry depends on both.
    return openingEndcapStyleId.database() == database || wallStyleId.database() == database;
}

KalOesBodyCacheValue::KalOesBodyCacheValue(const Components& components, const Moldex::Body* negModifierRing,
                                           const ZyGeMatrix3d& transform)
{
    const Moldex::Transf3d moved = Moldex::toMoldex(transform);
    for (const auto& [component, body] : components) {
        // A null body gets no entry, so getCompCopy can dereference whatever it finds.
        if (body != nullptr) {
            m_components[component] = movedCopy(*body, moved);
        }
    }
    if (negModifierRing != nullptr) {
        m_negModifierRing = movedCopy(*negModifierRing, moved);
    }
}

void KalOesBodyCacheValue::getCompCopy(std::map<std::uint32_t, std::unique_ptr<Moldex::Body>>& bodies) const
{
    for (const auto& [component, body] : m_components) {
        // A component already in the caller's map keeps its entry, even a null one: with 0 and 2
        // cached and 2 present, only 0 is added.
        if (!bodies.contains(component)) {
            bodies[component] = std::make_unique<Moldex::Body>(*body);
        }
    }
}

void KalOesBodyCacheValue::getNegModifierRingCopy(Moldex::Body& body) const
{
    if (m_negModifierRing != nullptr) {
        body = *m_negModifierRing;
    }
}

KalOesBodyCacheUpdateCallback::~KalOesBodyCacheUpdateCallback()
{
    // The graph was given a plain pointer to this callback, so it has to be taken out before the
    // object goes.
    if (KalObjRelGraph* graph = KalBaseServices::objRelGraph(m_watched.database())) {
        graph->unRegisterMsgObject(this, m_watched);
    }
}

void KalOesBodyCacheUpdateCallback::message(int /*kind*/, const ZyDbObject* sender, int /*relationKind*/)
{
    // Whatever happened to the style, what was built with it may no longer fit.
    m_imp.invalidateKeys(sender != nullptr ? sender->objectId() : m_watched);
    // Destroys this callback, so it must stay the last statement. The next insert with the same
    // style registers a new one.
    m_imp.eraseCallBack(this);
}

ZYRX_DEFINE_MEMBERS(KalOesBodyCacheDatabaseCallback, ZyRxEventReactor, ZyRxClassSpec::shortForm(0));

KalOesBodyCacheDatabaseCallback::KalOesBodyCacheDatabaseCallback(KalOesBodyCacheImp* imp) : m_imp(imp)
{
    if (ZyRxEvent* events = zyrxEvent()) {
        events->addReactor(this);
    }
}

KalOesBodyCacheDatabaseCallback::~KalOesBodyCacheDatabaseCallback()
{
    if (ZyRxEvent* events = zyrxEvent()) {
        events->removeReactor(this);
    }
}

void KalOesBodyCacheDatabaseCallback::initialPmfFileOpenComplete(ZyDbDatabase* database)
{
    // Handled like the end of the database: the part is discarded, and the next instance(database)
    // starts an empty one.
    databaseToBeDestroyed(database);
}

void KalOesBodyCacheDatabaseCallback::databaseToBeDestroyed(ZyDbDatabase* database)
{
    if (m_imp == nullptr || m_imp->database() != database) {
        return;
    }
    m_imp->invalidateKeys(database);
    // Deletes the part, and this callback with it: nothing of this object is touched afterwards.
    static_cast<void>(KalOesBodyCache::instance(nullptr).removeImp(database));
}

KalOesBodyCacheNotificationCallback::KalOesBodyCacheNotificationCallback(KalOesBodyCacheImp& imp) : m_imp(imp)
{
    KalNotificationMgr::instance().addReactor(this);
}

KalOesBodyCacheNotificationCallback::~KalOesBodyCacheNotificationCallback()
{
    KalNotificationMgr::instance().removeReactor(this);
}

void KalOesBodyCacheNotificationCallback::changeOccurred(ZyDbDatabase* database, const std::wstring& name)
{
    // The facet deviation is not part of the key, so a lookup could not tell bodies faceted with
    // the old value from new ones; the whole part has to go.
    if (equalIgnoringCase(name, KalDbVarsPmfSetup::kFacetDeviationChanged) && database == m_imp.database() &&
        !KalDbVarsPmfSetup::find(database).isNull()) {
        m_imp.invalidateAll();
    }
}

KalOesBodyCacheImp::KalOesBodyCacheImp(ZyDbDatabase* database)
    : m_database(database), m_databaseCallback(std::make_unique<KalOesBodyCacheDatabaseCallback>(this)),
      m_notificationCallback(std::make_unique<KalOesBodyCacheNotificationCallback>(*this))
{
}

KalOesBodyCacheImp::~KalOesBodyCacheImp()
{
    invalidateAll();
}

void KalOesBodyCacheImp::invalidateAll()
{
    // Destroying the callbacks also unregisters them. With no entries left there is nothing to
    // watch, and insert adds them again.
    m_updateCallbacks.clear();
    m_storage.clear();
}

void KalOesBodyCacheImp::invalidateKeys(const ZyDbDatabase* database)
{
    std::erase_if(m_storage, [&](const auto& entry) { return entry.first.belongsTo(database); });
}

void KalOesBodyCacheImp::invalidateKeys(ZyDbObjectId id)
{
    std::erase_if(m_storage, [&](const auto& entry) { return entry.first.contains(id); });
}

Hosk::ErrorStatus KalOesBodyCacheImp::insertCallBack(std::unique_ptr<KalOesBodyCacheUpdateCallback>& callback)
{
    const bool listed = std::any_of(m_updateCallbacks.begin(), m_updateCallbacks.end(),
                                    [&](const auto& known) { return known->watched() == callback->watched(); });
    // One callback per style will do, because its message drops all entries with that style. A
    // refused callback stays with the caller.
    if (listed) {
        return Hosk::eAlreadyListed;
    }
    if (KalObjRelGraph* graph = KalBaseServices::objRelGraph(callback->watched().database())) {
        graph->registerMsgObject(callback.get(), callback->watched());
    }
    m_updateCallbacks.push_back(std::move(callback));
    return Hosk::eOk;
}

void KalOesBodyCacheImp::eraseCallBack(const KalOesBodyCacheUpdateCallback* callback)
{
    m_updateCallbacks.remove_if([&](const auto& known) { return known.get() == callback; });
}

KalOesBodyCache::KalOesBodyCache() : m_imps(kBuckets) {}

KalOesBodyCache& KalOesBodyCache::instance(ZyDbDatabase* database)
{
    // Made on first use and kept to the end of the process: the event list and the notification manager that
    // its parts listen to may be gone before any destructor of statics here could run.
    static KalOesBodyCache& cache = *new KalOesBodyCache();
    // A null database leaves the current part alone and creates none, which lets
    // databaseToBeDestroyed reach the cache while removing a part. Otherwise the choice lasts
    // until the next switch: after instance(a) and then instance(b), value looks in the part of b.
    if (database != nullptr) {
        std::unique_ptr<KalOesBodyCacheImp>& imp = cache.m_imps[database];
        if (imp == nullptr) {
            imp = std::make_unique<KalOesBodyCacheImp>(database);
        }
        cache.m_current = imp.get();
    }
    return cache;
}

KalRefPtr<KalOesBodyCacheValue> KalOesBodyCache::value(const KalOesBodyCacheKey& key) const
{
    if (m_current == nullptr) {
        return nullptr;
    }
    const auto found = m_current->storage().find(key);
    return found != m_current->storage().end() ? found->second : nullptr;
}

Hosk::ErrorStatus KalOesBodyCache::insert(const KalOesBodyCacheKey& key, KalRefPtr<KalOesBodyCacheValue> value)
{
    if (m_current == nullptr) {
        return Hosk::eInvalidInput;
    }
    // An entry already stored under the key is kept, and the new value is not.
    if (!m_current->storage().emplace(key, std::move(value)).second) {
        return Hosk::eDuplicateKey;
    }
    for (const ZyDbObjectId& id : {key.openingEndcapStyleId, key.wallStyleId}) {
        auto callback = std::make_unique<KalOesBodyCacheUpdateCallback>(id, *m_current);
        // eAlreadyListed is a normal result here, when an earlier entry used the same style, so it
        // is ignored.
        static_cast<void>(m_current->insertCallBack(callback));
    }
    return Hosk::eOk;
}

void KalOesBodyCache::erase(const KalOesBodyCacheKey& key)
{
    if (m_current != nullptr) {
        m_current->storage().erase(key);
    }
}

void KalOesBodyCache::clear()
{
    m_imps.clear();
    m_current = nullptr;
}

std::size_t KalOesBodyCache::sizeOfCache() const
{
    std::size_t size = 0;
    for (const auto& entry : m_imps) {
        size += entry.second->storage().size();
    }
    return size;
}

Hosk::ErrorStatus KalOesBodyCache::removeImp(const ZyDbDatabase* database)
{
    const auto found = m_imps.find(database);
    if (found == m_imps.end()) {
        return Hosk::eKeyNotFound;
    }
    // Has to come before the erase, which would leave m_current pointing at a destroyed part.
    // Until instance is next called with a database, value then returns null and insert
    // eInvalidInput.
    if (m_current == found->second.get()) {
        m_current = nullptr;
    }
    m_imps.erase(found);
    return Hosk::eOk;
}
