// Keeps, per drawing, the endcap bodies that the opening cutter computed for an opening, under a key of
// everything they depend on apart from the opening's place, in the opening's own coordinates. An entry goes
// when its opening endcap style or wall style changes, when the drawing's facet deviation changes, and when
// the drawing's initial open completes or the drawing goes away.
//
// The key leaves out the wall's instance width, its heights and the opening's elevation, on which the bodies
// depend too: the cutter stores its results but never takes bodies from here.
#pragma once

#include "Notifications/KalNotificationMgr.h"
#include "Relations/KalMsgObject.h"
#include "Utils/KalRefPtr.h"

#include "Moldex/Body.h"

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"
#include "ZyGeMatrix3d.h"
#include "ZyRxEventReactor.h"

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>

class KalOesBodyCacheImp;
class ZyDbDatabase;
class ZyRxClass;

struct KalOesBodyCacheKey {
    static constexpr int kShapeParameterCount = 5;
    static constexpr std::int32_t kCustomShape = 13;

    ZyDbObjectId openingEndcapStyleId;
    ZyDbObjectId wallStyleId;
    const ZyRxClass* openingClass = nullptr;
    std::int32_t shapeType = kCustomShape;
    std::array<double, kShapeParameterCount> shapeParameters{};
    bool doorShape = false;
    std::int32_t offsetType = 0;
    std::int32_t measureToType = 0;
    double offsetDistance = 0.0;
    bool flipX = false;
    bool flipY = false;
    bool flipZ = false;

    // In field order; numbers compare exactly, and classes by name so that the order is the same in every run.
    bool less(const KalOesBodyCacheKey& other) const;
    bool contains(ZyDbObjectId id) const { return openingEndcapStyleId == id || wallStyleId == id; }
    bool belongsTo(const ZyDbDatabase* database) const;
};

struct KalOesBodyCacheKeyLess {
    bool operator()(const KalOesBodyCacheKey& a, const KalOesBodyCacheKey& b) const { return a.less(b); }
};

class KalOesBodyCacheValue {
public:
    using Components = std::map<std::uint32_t, KalRefPtr<Moldex::Body>>;

    // Keeps copies of the bodies, each moved by the transform.
    KalOesBodyCacheValue(const Components& components, const Moldex::Body* negModifierRing,
                         const ZyGeMatrix3d& transform);

    const Components& components() const { return m_components; }
    const KalRefPtr<Moldex::Body>& negModifierRing() const { return m_negModifierRing; }
    // Copies of the component bodies for the indices the map does not hold yet.
    void getCompCopy(std::map<std::uint32_t, std::unique_ptr<Moldex::Body>>& bodies) const;
    void getNegModifierRingCopy(Moldex::Body& body) const;

private:
    Components m_components;
    KalRefPtr<Moldex::Body> m_negModifierRing;
};

// Drops the entries that depend on one object when that object sends any message.
class KalOesBodyCacheUpdateCallback : public KalMsgObject {
public:
    KalOesBodyCacheUpdateCallback(ZyDbObjectId watched, KalOesBodyCacheImp& imp) : m_watched(watched), m_imp(imp) {}
    ~KalOesBodyCacheUpdateCallback() override;
    void message(int kind, const ZyDbObject* sender, int relationKind) override;
    ZyDbObjectId watched() const { return m_watched; }

private:
    ZyDbObjectId m_watched;
    KalOesBodyCacheImp& m_imp;
};

class KalOesBodyCacheDatabaseCallback : public ZyRxEventReactor {
public:
    ZYRX_DECLARE_MEMBERS(KalOesBodyCacheDatabaseCallback);

    KalOesBodyCacheDatabaseCallback() = default;
    explicit KalOesBodyCacheDatabaseCallback(KalOesBodyCacheImp* imp);
    ~KalOesBodyCacheDatabaseCallback() override;
    void initialPmfFileOpenComplete(ZyDbDatabase* database) override;
    void databaseToBeDestroyed(ZyDbDatabase* database) override;

private:
    KalOesBodyCacheImp* m_imp = nullptr;
};

class KalOesBodyCacheNotificationCallback : public KalNotificationReactor {
public:
    explicit KalOesBodyCacheNotificationCallback(KalOesBodyCacheImp& imp);
    ~KalOesBodyCacheNotificationCallback() override;
    void changeOccurred(ZyDbDatabase* database, const std::wstring& name) override;

private:
    KalOesBodyCacheImp& m_imp;
};

class KalOesBodyCacheImp {
public:
    using Storage = std::map<KalOesBodyCacheKey, KalRefPtr<KalOesBodyCacheValue>, KalOesBodyCacheKeyLess>;

    explicit KalOesBodyCacheImp(ZyDbDatabase* database);
    ~KalOesBodyCacheImp();
    KalOesBodyCacheImp(const KalOesBodyCacheImp&) = delete;
    KalOesBodyCacheImp& operator=(const KalOesBodyCacheImp&) = delete;

    ZyDbDatabase* database() const { return m_database; }
    Storage& storage() { return m_storage; }
    const Storage& storage() const { return m_storage; }
    void invalidateAll();
    void invalidateKeys(const ZyDbDatabase* database);
    void invalidateKeys(ZyDbObjectId id);
    // eAlreadyListed when a callback watches the id already; it stays with the caller then.
    [[nodiscard]] Hosk::ErrorStatus insertCallBack(std::unique_ptr<KalOesBodyCacheUpdateCallback>& callback);
    void eraseCallBack(const KalOesBodyCacheUpdateCallback* callback);
    std::size_t callbackCount() const { return m_updateCallbacks.size(); }

private:
    std::list<std::unique_ptr<KalOesBodyCacheUpdateCallback>> m_updateCallbacks;
    ZyDbDatabase* m_database;
    std::unique_ptr<KalOesBodyCacheDatabaseCallback> m_databaseCallback;
    std::unique_ptr<KalOesBodyCacheNotificationCallback> m_notificationCallback;
    Storage m_storage;
};

class KalOesBodyCache {
public:
    // The cache with the drawing's part current, made for the drawing when it has none.
    static KalOesBodyCache& instance(ZyDbDatabase* database);

    KalRefPtr<KalOesBodyCacheValue> value(const KalOesBodyCacheKey& key) const;
    // eDuplicateKey when an equal key is stored already; nothing changes then.
    [[nodiscard]] Hosk::ErrorStatus insert(const KalOesBodyCacheKey& key, KalRefPtr<KalOesBodyCacheValue> value);
    void erase(const KalOesBodyCacheKey& key);
    void clear();
    std::size_t sizeOfCache() const;
    void setCurrentImp(KalOesBodyCacheImp* imp) { m_current = imp; }
    // Takes the drawing's part out and deletes it; eKeyNotFound when the drawing has none.
    [[nodiscard]] Hosk::ErrorStatus removeImp(const ZyDbDatabase* database);

private:
    static constexpr std::size_t kBuckets = 193;

    KalOesBodyCache();

    KalOesBodyCacheImp* m_current = nullptr;
    std::unordered_map<const ZyDbDatabase*, std::unique_ptr<KalOesBodyCacheImp>> m_imps;
};
