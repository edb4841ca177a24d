// The references that an object reports to the relation graph: ids with the kind of each relation.
//
// A null id is dropped and a repeated id keeps its first entry, so the map never grows by either; the kind of
// the last entry can be changed after adding it. Context 0 is the graph's; the others choose what a clone
// takes along.
#pragma once

#include "Relations/KalDbObjectId.h"

#include "ZyDbObjectId.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace KalRelation {

// The kind of a reference as its object reports it. Stored in drawings; the values are fixed.
enum Kind : std::int32_t {
    kPlain = 0,
    kPlainAlias = 1,
    // Listed by the target for a reference of kind 3 (a corner window to its second wall).
    kSecondHostListed = 2,
    kSecondHost = 3,
    // Listed by the host for a reference of kind 5: the anchored entity.
    kAnchoredListed = 4,
    kAnchoredTo = 5,
    kMerged = 6,
};

// The kind under which the target lists the referrer.
Kind listedKind(std::int32_t reportedKind);
// True for the kinds that are listed in both directions.
bool isTwoWay(std::int32_t reportedKind);

} // namespace KalRelation

struct KalObjReference {
    ZyDbObjectId id;
    std::int32_t kind = KalRelation::kPlain;

    bool operator==(const KalObjReference&) const = default;
};

// A reference reported with what a clone should do with it: the referenced object, plain or through block
// references, the relation kind, and two clone kinds that the cloning contexts read.
class KalObjReferenceInfo {
public:
    using RelType = std::int32_t;

    explicit KalObjReferenceInfo(ZyDbObjectId id, RelType kind = KalRelation::kPlain, std::int32_t firstCloneKind = 0,
                                 std::int32_t secondCloneKind = 0)
        : KalObjReferenceInfo(KalObjectId{id, {}}, kind, firstCloneKind, secondCloneKind)
    {
        m_throughBlocks = false;
    }
    explicit KalObjReferenceInfo(const KalDbObjectId& reference, RelType kind = KalRelation::kPlain,
                                 std::int32_t firstCloneKind = 0, std::int32_t secondCloneKind = 0)
        : KalObjReferenceInfo(reference.reference(), kind, firstCloneKind, secondCloneKind)
    {
    }
    KalObjReferenceInfo(KalObjectId reference, RelType kind, std::int32_t firstCloneKind, std::int32_t secondCloneKind)
        : m_reference(std::move(reference)), m_kind(kind), m_firstCloneKind(firstCloneKind),
          m_secondCloneKind(secondCloneKind)
    {
    }

    const KalObjectId& reference() const { return m_reference; }
    // Made from a stored reference through block references, rather than from a plain id.
    bool isThroughBlocks() const { return m_throughBlocks; }
    RelType relationKind() const { return m_kind; }
    std::int32_t firstCloneKind() const { return m_firstCloneKind; }
    std::int32_t secondCloneKind() const { return m_secondCloneKind; }

    bool operator==(const KalObjReferenceInfo&) const = default;

private:
    KalObjectId m_reference;
    RelType m_kind;
    std::int32_t m_firstCloneKind;
    std::int32_t m_secondCloneKind;
    bool m_throughBlocks = true;
};

class KalObjReferenceMap {
public:
    static constexpr std::int32_t kGraphContext = 0;

    explicit KalObjReferenceMap(std::int32_t context = kGraphContext) : m_context(context) {}

    std::int32_t context() const { return m_context; }

    // Answers whether the id was added.
    bool add(ZyDbObjectId id, std::int32_t kind = KalRelation::kPlain);
    // A reference through block references: the graph tells the referrer of changes of the object and of
    // each block reference on its path. One with an empty path is a plain reference as well.
    bool add(const KalDbObjectId& reference, std::int32_t kind = KalRelation::kPlain);
    const std::vector<KalObjectId>& enhancedReferences() const { return m_enhanced; }
    // A reference with its clone kinds; the map takes it. It counts as the plain or enhanced reference it names,
    // and is kept, in order, when that reference was new.
    bool add(std::unique_ptr<KalObjReferenceInfo> info);
    const std::vector<KalObjReferenceInfo>& referenceInfos() const { return m_infos; }

    // Changes the kind of the entry added last; false when the map is empty.
    bool setLastKind(std::int32_t kind);

    std::size_t size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.empty(); }
    const KalObjReference& at(std::size_t index) const { return m_entries[index]; }
    const std::vector<KalObjReference>& entries() const { return m_entries; }
    bool has(ZyDbObjectId id) const { return m_ids.contains(id); }

private:
    std::int32_t m_context;
    std::vector<KalObjReference> m_entries;
    std::unordered_set<ZyDbObjectId> m_ids;
    std::vector<KalObjectId> m_enhanced;
    std::vector<KalObjReferenceInfo> m_infos;

    bool addReference(KalObjectId reference, std::int32_t kind);
};
