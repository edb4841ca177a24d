// The record of a deep clone: for each source id the id of its clone (or of the object that stands in for
// it), with the marks of the pair. It keeps the pairs in the order they were made, so that iteration, and
// with it the order in which clones are translated and committed, never depends on hash order; lookup by
// source id is hashed.
//
// While a clone runs, its mapping is the current one (ZyDbIdMapping::current), so that reactors and the
// objects being cloned can reach it; an event reactor may add ids to the clone set in beginDeepClone.
#pragma once

#include "ZyDbEntityCodes.h"
#include "ZyDbObjectId.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

class ZyDbDatabase;

struct ZyDbIdPair {
    ZyDbObjectId key;   // the source
    ZyDbObjectId value; // its clone, or the object that takes its place; null while unknown
    bool isCloned = false;
    bool isPrimary = false;
    bool isOwnerXlated = true;

    ZyDbIdPair() = default;
    ZyDbIdPair(ZyDbObjectId source, ZyDbObjectId target, bool cloned, bool primary = false, bool ownerXlated = true)
        : key(source), value(target), isCloned(cloned), isPrimary(primary), isOwnerXlated(ownerXlated)
    {
    }
};

class ZyDbIdMapping {
public:
    ZyDbIdMapping() = default;
    ZyDbIdMapping(ZyDb::DeepCloneType context, ZyDbDatabase* origin, ZyDbDatabase* destination);
    ZyDbIdMapping(const ZyDbIdMapping&) = delete;
    ZyDbIdMapping& operator=(const ZyDbIdMapping&) = delete;

    ZyDb::DeepCloneType deepCloneContext() const { return mContext; }
    void setDeepCloneContext(ZyDb::DeepCloneType context) { mContext = context; }
    ZyDbDatabase* origDb() const { return mOrigin; }
    ZyDbDatabase* destDb() const { return mDestination; }
    void setOrigDb(ZyDbDatabase* database) { mOrigin = database; }
    void setDestDb(ZyDbDatabase* database) { mDestination = database; }

    // Fills in the pair whose key is pair.key; false when the key is not mapped.
    bool compute(ZyDbIdPair& pair) const;
    // Adds the pair, or replaces the one with its key.
    void assign(const ZyDbIdPair& pair);
    // Removes the pair of the key; false when there is none.
    bool del(ZyDbObjectId key);
    std::size_t size() const { return mPairs.size(); }
    const std::vector<ZyDbIdPair>& pairs() const { return mPairs; }

    // The ids that the clone copies as primary objects; reactors may append to it before the copying starts.
    std::vector<ZyDbObjectId>& cloneSet() { return mCloneSet; }
    const std::vector<ZyDbObjectId>& cloneSet() const { return mCloneSet; }

    // The mapping of the clone that is running, or null.
    static ZyDbIdMapping* current();

private:
    friend class ZyDbDeepCloneScope;

    ZyDb::DeepCloneType mContext = ZyDb::kDcCopy;
    ZyDbDatabase* mOrigin = nullptr;
    ZyDbDatabase* mDestination = nullptr;
    std::vector<ZyDbIdPair> mPairs;
    std::unordered_map<ZyDbObjectId, std::size_t> mIndex;
    std::vector<ZyDbObjectId> mCloneSet;
};

// Walks the pairs of a mapping in the order they were made.
class ZyDbIdMappingIter {
public:
    explicit ZyDbIdMappingIter(const ZyDbIdMapping& mapping) : mMapping(mapping) {}

    bool done() const { return mPosition >= mMapping.size(); }
    void next() { ++mPosition; }
    bool getMap(ZyDbIdPair& pair) const;

private:
    const ZyDbIdMapping& mMapping;
    std::size_t mPosition = 0;
};
