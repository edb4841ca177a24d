// The migration of the endcap data of older drawings. Those stored one wall endcap style for the openings of a
// wall style, and a start and an end wall endcap style on an opening's anchor. Their readers hand each pair with
// its owner to the migration cache; once the drawing is read, every distinct pair becomes one opening endcap
// style, set on all owners of the pair. An anchor that stored only one side takes the other from its wall's style.
//
// Walls and openings of reference drawings are not changed; for them the cache answers a ghost style made on
// the fly from their pair.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>

class KalDbAnchorOpeningBaseToWall;
class KalDbObject;
class KalDbOpeningEndcapStyle;
class KalDbWallStyle;
class ZyDbDatabase;
class ZyDbObject;

class KalOesMigrationValue {
public:
    // Start and end wall endcap style, in id order.
    using Pair = std::pair<ZyDbObjectId, ZyDbObjectId>;
    using Owners = std::set<ZyDbObjectId>;

    static std::unique_ptr<KalOesMigrationValue> pmfValue();
    static std::unique_ptr<KalOesMigrationValue> tqfValue();

    virtual ~KalOesMigrationValue() = default;
    // Records the owner (a wall style or an anchor) under its pair; nothing when both ids are null.
    virtual void insert(const ZyDbObject& owner, ZyDbObjectId start, ZyDbObjectId end) = 0;
    virtual bool empty() const { return m_prepared.empty() && m_raw.empty(); }
    // Completes the pairs: an owner with a side missing takes it from the pair of its wall's style. Every owner
    // that can be completed is, whatever the order; the first failure is answered and its owner kept for a
    // later call.
    [[nodiscard]] virtual Hosk::ErrorStatus prepareData();
    // Makes one opening endcap style per prepared pair and sets it on the pair's owners, then answers the first
    // failure of the preparation. A style that cannot be made undoes the styles of this call and is answered.
    [[nodiscard]] Hosk::ErrorStatus migrate(ZyDbDatabase* database);

    const std::map<Pair, Owners>& prepared() const { return m_prepared; }
    const std::map<Pair, Owners>& raw() const { return m_raw; }

protected:
    std::map<Pair, Owners> m_prepared;
    std::map<Pair, Owners> m_raw;
};

class KalOesMigrationCache {
public:
    static KalOesMigrationCache& instance();
    static bool exists();
    static void deleteInstance();

    // The values by drawing, made empty on demand; drawings are told apart by their serial.
    KalOesMigrationValue& pmfValue(const ZyDbDatabase* database);
    KalOesMigrationValue& tqfValue();
    KalOesMigrationValue* findPmfValue(const ZyDbDatabase* database);
    KalOesMigrationValue* findTqfValue() { return m_tqfValue.get(); }
    void deletePmfValue(const ZyDbDatabase* database);
    void deleteTqfValue() { m_tqfValue.reset(); }
    bool empty() const;
    // For a wall style, and the anchor of an opening in one of its walls, of a reference drawing: a new style in
    // no drawing with the pair that the migration keeps for them, and the standard endcap style for sill and
    // head; null when there is none.
    std::unique_ptr<KalDbOpeningEndcapStyle> ghostStyle(const KalDbWallStyle& style,
                                                        const KalDbAnchorOpeningBaseToWall* anchor);

    // The migration of one drawing once it is read, recorded for no undo.
    static void postProcess(ZyDbDatabase* database, bool exchangeFormat);

private:
    KalOesMigrationCache() = default;

    std::map<std::uint32_t, std::unique_ptr<KalOesMigrationValue>> m_pmfValues;
    std::unique_ptr<KalOesMigrationValue> m_tqfValue;
};
