#include "KalOpeningEndcaps/KalOesMigration.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOesu.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"

#include "Objects/KalDbObjectPointer.h"
#include "Utils/KalNoUndoScope.h"

#include "ZyDbDatabase.h"
#include "ZyDbOpen.h"

#include <algorithm>

#include <vector>

namespace {

// Drawing-format owners are known by their ids.
class PmfValue : public KalOesMigrationValue {
public:
    void insert(const ZyDbObject& owner, ZyDbObjectId start, ZyDbObjectId end) override
    {
        if (start.isNull() && end.isNull()) {
            return;
        }
        m_raw[{start, end}].insert(owner.objectId());
    }
};

// Owners read from the exchange format have no final id yet: they are kept as objects until the preparation.
class TqfValue : public KalOesMigrationValue {
public:
    void insert(const ZyDbObject& owner, ZyDbObjectId start, ZyDbObjectId end) override
    {
        if (start.isNull() && end.isNull()) {
            return;
        }
        m_rawObjects[{start, end}].insert(&owner);
    }
    bool empty() const override { return KalOesMigrationValue::empty() && m_rawObjects.empty(); }
    Hosk::ErrorStatus prepareData() override
    {
        for (const auto& [pair, owners] : m_rawObjects) {
            for (const ZyDbObject* owner : owners) {
                m_raw[pair].insert(owner->objectId());
            }
        }
        m_rawObjects.clear();
        return KalOesMigrationValue::prepareData();
    }

private:
    std::map<Pair, std::set<const ZyDbObject*>> m_rawObjects;
};

// The wall style that the owner's wall has: the owner's anchor's wall.
Hosk::ErrorStatus wallStyleOf(ZyDbObjectId owner, ZyDbObjectId& style)
{
    const KalDbObjectPointer<KalDbAnchorOpeningBaseToWall> anchor(owner, ZyDb::kForRead);
    if (anchor.openStatus() != Hosk::eOk) {
        return anchor.openStatus();
    }
    const KalDbObjectPointer<KalDbWall> wall(anchor->curveId(), ZyDb::kForRead);
    if (wall.openStatus() != Hosk::eOk) {
        return wall.openStatus();
    }
    style = wall->styleId();
    return Hosk::eOk;
}

void assign(ZyDbObjectId owner, ZyDbObjectId style)
{
    ZyDbObject* object = nullptr;
    if (zydbOpenZyDbObject(object, owner, ZyDb::kForWrite) != Hosk::eOk) {
        return;
    }
    if (auto* anchor = KalDbAnchorOpeningBaseToWall::cast(object)) {
        static_cast<void>(anchor->setOpeningEndcapStyleId(style));
    } else if (auto* wallStyle = KalDbWallStyle::cast(object)) {
        static_cast<void>(wallStyle->setDefaultOpeningOpeningEndcapStyle(style));
        static_cast<void>(wallStyle->setDefaultWindowOpeningEndcapStyle(style));
        static_cast<void>(wallStyle->setDefaultDoorOpeningEndcapStyle(style));
        static_cast<void>(wallStyle->setDefaultWinAssemblyOpeningEndcapStyle(style));
    }
    static_cast<void>(object->close());
}

std::unique_ptr<KalOesMigrationCache>& theCache()
{
    static std::unique_ptr<KalOesMigrationCache> cache;
    return cache;
}

} // namespace

std::unique_ptr<KalOesMigrationValue> KalOesMigrationValue::pmfValue()
{
    return std::make_unique<PmfValue>();
}

std::unique_ptr<KalOesMigrationValue> KalOesMigrationValue::tqfValue()
{
    return std::make_unique<TqfValue>();
}

Hosk::ErrorStatus KalOesMigrationValue::prepareData()
{
    Hosk::ErrorStatus first = Hosk::eOk;
    const auto fail = [&first](Hosk::ErrorStatus status) {
        if (first == Hosk::eOk) {
            first = status;
        }
    };
    std::map<Pair, Owners> kept;
    for (const auto& [pair, owners] : m_raw) {
        if (!pair.first.isNull() && !pair.second.isNull()) {
            m_prepared[pair].insert(owners.begin(), owners.end());
            continue;
        }
        for (const ZyDbObjectId& owner : owners) {
            ZyDbObjectId style;
            const Hosk::ErrorStatus found = wallStyleOf(owner, style);
            if (found != Hosk::eOk) {
                fail(found);
                kept[pair].insert(owner);
                continue;
            }
            // The first pair, in pair order, that the wall style itself handed over.
            const auto styles = std::find_if(m_raw.begin(), m_raw.end(),
                                             [&](const auto& entry) { return entry.second.contains(style); });
            if (styles == m_raw.end()) {
                fail(Hosk::eKeyNotFound);
                kept[pair].insert(owner);
                continue;
            }
            const Pair completed{pair.first.isNull() ? styles->first.first : pair.first,
                                 pair.second.isNull() ? styles->first.second : pair.second};
            m_prepared[completed].insert(owner);
        }
    }
    m_raw = std::move(kept);
    return first;
}

Hosk::ErrorStatus KalOesMigrationValue::migrate(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus prepared = prepareData();
    std::vector<std::pair<ZyDbObjectId, const Owners*>> made;
    for (const auto& [pair, owners] : m_prepared) {
        ZyDbObjectId style;
        const Hosk::ErrorStatus created = KalOesu::createFrameDefFromEndcaps(pair.first, pair.second, database, style);
        if (created != Hosk::eOk) {
            for (const auto& entry : made) {
                KalDbObjectPointer<KalDbOpeningEndcapStyle> undone(entry.first, ZyDb::kForWrite);
                if (undone.openStatus() == Hosk::eOk) {
                    static_cast<void>(undone->erase(true));
                }
            }
            return created;
        }
        made.emplace_back(style, &owners);
    }
    for (const auto& [style, owners] : made) {
        for (const ZyDbObjectId& owner : *owners) {
            assign(owner, style);
        }
    }
    m_prepared.clear();
    return prepared;
}

KalOesMigrationCache& KalOesMigrationCache::instance()
{
    std::unique_ptr<KalOesMigrationCache>& cache = theCache();
    if (cache == nullptr) {
        cache.reset(new KalOesMigrationCache());
    }
    return *cache;
}

bool KalOesMigrationCache::exists()
{
    return theCache() != nullptr;
}

void KalOesMigrationCache::deleteInstance()
{
    theCache().reset();
}

KalOesMigrationValue& KalOesMigrationCache::pmfValue(const ZyDbDatabase* database)
{
    std::unique_ptr<KalOesMigrationValue>& value = m_pmfValues[database != nullptr ? database->serial() : 0];
    if (value == nullptr) {
        value = KalOesMigrationValue::pmfValue();
    }
    return *value;
}

KalOesMigrationValue& KalOesMigrationCache::tqfValue()
{
    if (m_tqfValue == nullptr) {
        m_tqfValue = KalOesMigrationValue::tqfValue();
    }
    return *m_tqfValue;
}

KalOesMigrationValue* KalOesMigrationCache::findPmfValue(const ZyDbDatabase* database)
{
    const auto found = m_pmfValues.find(database != nullptr ? database->serial() : 0);
    return found != m_pmfValues.end() ? found->second.get() : nullptr;
}

void KalOesMigrationCache::deletePmfValue(const ZyDbDatabase* database)
{
    m_pmfValues.erase(database != nullptr ? database->serial() : 0);
}

bool KalOesMigrationCache::empty() const
{
    return m_pmfValues.empty() && (m_tqfValue == nullptr || m_tqfValue->empty());
}

std::unique_ptr<KalDbOpeningEndcapStyle> KalOesMigrationCache::ghostStyle(const KalDbWallStyle& style,
                                                                          const KalDbAnchorOpeningBaseToWall* anchor)
{
    ZyDbDatabase* drawing = style.database();
    if (drawing == nullptr || drawing->xrefBlockId().isNull()) {
        return nullptr;
    }
    if (anchor != nullptr &&
        (anchor->database() == nullptr || anchor->database()->xrefBlockId() != drawing->xrefBlockId())) {
        return nullptr;
    }
    KalOesMigrationValue* value = findPmfValue(drawing);
    if (value == nullptr) {
        return nullptr;
    }
    static_cast<void>(value->prepareData());
    const ZyDbObjectId anchorId = anchor != nullptr ? anchor->objectId() : ZyDbObjectId();
    for (const auto& [pair, owners] : value->prepared()) {
        if ((!anchorId.isNull() && owners.contains(anchorId)) || owners.contains(style.objectId())) {
            if (pair.first.isNull() || pair.second.isNull()) {
                return nullptr;
            }
            auto ghost = std::make_unique<KalDbOpeningEndcapStyle>();
            const ZyDbObjectId standard = KalDictEndcapStyle::getStandardEndcapStyle(drawing);
            static_cast<void>(ghost->setAllEndcaps(pair.first, pair.second, standard, standard));
            return ghost;
        }
    }
    return nullptr;
}

void KalOesMigrationCache::postProcess(ZyDbDatabase* database, bool exchangeFormat)
{
    if (database == nullptr || !exists()) {
        return;
    }
    const KalNoUndoScope noUndo(*database);
    KalOesMigrationCache& cache = instance();
    KalOesMigrationValue* value = exchangeFormat ? cache.findTqfValue() : cache.findPmfValue(database);
    if (value != nullptr && !value->empty() && value->migrate(database) == Hosk::eOk) {
        if (exchangeFormat) {
            cache.deleteTqfValue();
        } else {
            cache.deletePmfValue(database);
        }
    }
    if (cache.empty()) {
        deleteInstance();
    }
}
