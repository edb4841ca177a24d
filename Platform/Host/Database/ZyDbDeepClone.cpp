#include "ZyDbDeepClone.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbDeepCloneScope.h"
#include "ZyDbDictionary.h"
#include "ZyDbObjectAccess.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbSymbolTable.h"
#include "ZyDbSymbolTableRecord.h"
#include "ZyRxEventReactor.h"

namespace {

ZyDbIdMapping* gRunningMapping = nullptr;

// A fresh key, for a clone appended to the dictionary that holds its source.
constexpr const wchar_t* kFreshKey = L"*";
// Stands on both sides of the number in the names that binding a reference gives its records.
constexpr const wchar_t* kBindSeparator = L"$";

bool isMapped(const ZyDbIdMapping& mapping, ZyDbObjectId id)
{
    ZyDbIdPair pair(id, ZyDbObjectId::kNull, false);
    return mapping.compute(pair);
}

ZyDb::FilerType filerTypeFor(const ZyDbObject& source, const ZyDbDatabase* destination)
{
    return source.database() == destination ? ZyDb::kDeepCloneFiler : ZyDb::kWblockCloneFiler;
}

std::unique_ptr<ZyDbObject> newObjectLike(const ZyDbObject& source)
{
    std::unique_ptr<ZyRxObject> made = source.isA()->create();
    if (ZyDbObject::cast(made.get()) == nullptr)
        return nullptr;
    return std::unique_ptr<ZyDbObject>(static_cast<ZyDbObject*>(made.release()));
}

// The key under which the source lies in its owner dictionary; empty when its owner is no dictionary.
std::wstring keyInOwner(const ZyDbObject& source)
{
    ZyDbObjectPointer<ZyDbDictionary> dictionary(source.ownerId(), ZyDb::kForRead);
    std::wstring key;
    if (dictionary && dictionary->nameAt(source.objectId(), key) != Hosk::eOk)
        key.clear();
    return key;
}

// Puts a new clone into its drawing. A primary clone joins its owner's list (a block's entities, a
// dictionary's entries); an owned one only gets the owner, since the owner's own list, translated, names it.
Hosk::ErrorStatus appendClone(ZyDbDatabase* destination, ZyDbObject* owner, const ZyDbObject& source,
                              std::unique_ptr<ZyDbObject>& clone, bool isPrimary, ZyDbObjectId& cloneId)
{
    if (owner != nullptr && isPrimary) {
        if (auto* block = ZyDbBlockTableRecord::cast(owner))
            return block->appendObject(cloneId, clone);
        if (auto* dictionary = ZyDbDictionary::cast(owner)) {
            std::wstring key = keyInOwner(source);
            if (key.empty() || dictionary->has(key))
                key = kFreshKey;
            return dictionary->setAt(key, clone, cloneId);
        }
    }
    ZyDbObject* raw = clone.get();
    const Hosk::ErrorStatus status = destination->addZyDbObject(cloneId, clone);
    if (status == Hosk::eOk && owner != nullptr)
        ZyDbObjectAccess::setOwnerRaw(*raw, owner->objectId());
    return status;
}

Hosk::ErrorStatus followReferences(const ZyDbObject& source, ZyDbObject* clone, const ZyDbPmfFiler& filer,
                                   ZyDbIdMapping& mapping);

// Clones one object through the hook of its class.
Hosk::ErrorStatus cloneThroughHook(ZyDbObjectId sourceId, ZyDbObject* owner, ZyDbIdMapping& mapping, bool isPrimary)
{
    ZyDbObjectPointer<ZyDbObject> source(sourceId, ZyDb::kForRead);
    if (!source)
        return source.openStatus();
    ZyDbObject* clone = nullptr;
    if (source->database() != mapping.destDb())
        return source->subWblockClone(owner, clone, mapping, isPrimary);
    return source->subDeepClone(owner, clone, mapping, isPrimary);
}

// Records that every drawing has and that a bound reference shares with its host under their own name: layer
// "0", the three standard line types, registered applications and the blocks whose names begin with "*"
// (layouts and anonymous blocks).
bool keepsNameWhenBound(const ZyDbSymbolTableRecord& record, ZyDb::SymbolTableKind kind)
{
    const ZyDbDatabase& origin = *record.database();
    const ZyDbObjectId id = record.objectId();
    switch (kind) {
    case ZyDb::kLayerTable:
        return id == origin.layerZero();
    case ZyDb::kLinetypeTable:
        return id == origin.byBlockLinetype() || id == origin.byLayerLinetype() || id == origin.continuousLinetype();
    case ZyDb::kRegAppTable:
        return true;
    case ZyDb::kBlockTable:
        return !record.getName().empty() && record.getName().front() == L'*';
    default:
        return false;
    }
}

// The name that a record of a reference being bound takes in the host: the reference block's name, "$", a
// number and "$" before its own name, with the lowest number that no record of the host's table holds yet,
// erased ones included, so that undoing an erasure never meets a duplicate. Empty when it keeps its name.
std::wstring boundName(const ZyDbSymbolTableRecord& record, const ZyDbSymbolTable& table, const ZyDbIdMapping& mapping)
{
    if (mapping.deepCloneContext() != ZyDb::kDcXrefBind || keepsNameWhenBound(record, table.kind()))
        return std::wstring();
    const auto* block = ZyDbSymbolTableRecord::cast(ZyDbOpenDetail::residentObject(mapping.origDb()->xrefBlockId()));
    if (block == nullptr)
        return std::wstring();
    for (unsigned number = 0;; ++number) {
        std::wstring name =
            block->getName() + kBindSeparator + std::to_wstring(number) + kBindSeparator + record.getName();
        ZyDbObjectId taken;
        if (table.getAt(name, taken, true) != Hosk::eOk)
            return name;
    }
}

// A record of a symbol table, wanted by a clone into another drawing: the destination's record of that name
// stands in for it, or else a copy joins the destination's table. Binding a reference copies its records
// under a prefixed name instead (boundName), apart from those that every drawing shares.
Hosk::ErrorStatus bringSymbolRecord(const ZyDbSymbolTableRecord& record, ZyDbIdMapping& mapping)
{
    ZyDbDatabase* destination = mapping.destDb();
    ZyDbObjectPointer<ZyDbSymbolTable> sourceTable(record.ownerId(), ZyDb::kForRead);
    if (!sourceTable)
        return sourceTable.openStatus();
    ZyDbObjectPointer<ZyDbSymbolTable> table(destination->symbolTableId(sourceTable->kind()), ZyDb::kForWrite);
    if (!table)
        return table.openStatus();
    const std::wstring renamed = boundName(record, *table.object(), mapping);
    ZyDbObjectId existing;
    if (renamed.empty() && table->getAt(record.getName(), existing) == Hosk::eOk) {
        mapping.assign(ZyDbIdPair(record.objectId(), existing, false));
        return Hosk::eOk;
    }
    std::unique_ptr<ZyDbObject> made = newObjectLike(record);
    if (ZyDbSymbolTableRecord::cast(made.get()) == nullptr)
        return Hosk::eNoObjectCreated;
    // A record needs its name before it joins a table, so it is read first and added afterwards.
    ZyDbPmfFiler filer(ZyDb::kWblockCloneFiler, destination);
    Hosk::ErrorStatus status = record.pmfOutFields(&filer);
    filer.rewind();
    if (status == Hosk::eOk)
        status = made->pmfInFields(&filer);
    if (status != Hosk::eOk)
        return status;
    std::unique_ptr<ZyDbSymbolTableRecord> typed(static_cast<ZyDbSymbolTableRecord*>(made.release()));
    if (!renamed.empty()) {
        status = typed->setName(renamed);
        if (status != Hosk::eOk)
            return status;
    }
    ZyDbSymbolTableRecord* clone = typed.get();
    ZyDbObjectId cloneId;
    status = table->add(cloneId, typed);
    if (status != Hosk::eOk)
        return status;
    mapping.assign(ZyDbIdPair(record.objectId(), cloneId, true));
    return followReferences(record, clone, filer, mapping);
}

// A record of a dictionary of the named-objects dictionary, wanted by a clone into another drawing: it is
// found by the two names in the destination, or copied there, its dictionary made when missing.
Hosk::ErrorStatus bringNamedRecord(const ZyDbObject& record, const ZyDbDictionary& dictionary, ZyDbIdMapping& mapping)
{
    ZyDbDatabase* origin = record.database();
    ZyDbDatabase* destination = mapping.destDb();
    ZyDbObjectPointer<ZyDbDictionary> sourceRoot(origin->namedObjectsDictionaryId(), ZyDb::kForRead);
    std::wstring dictionaryName;
    std::wstring recordName;
    if (!sourceRoot || sourceRoot->nameAt(dictionary.objectId(), dictionaryName) != Hosk::eOk ||
        dictionary.nameAt(record.objectId(), recordName) != Hosk::eOk)
        return Hosk::eOk; // not a named record: the pointer is left to become null
    ZyDbObjectPointer<ZyDbDictionary> root(destination->namedObjectsDictionaryId(), ZyDb::kForWrite);
    if (!root)
        return root.openStatus();
    ZyDbObjectId targetDictionaryId;
    if (root->getAt(dictionaryName, targetDictionaryId) != Hosk::eOk) {
        auto made = std::make_unique<ZyDbDictionary>();
        const Hosk::ErrorStatus status = root->setAt(dictionaryName, made, targetDictionaryId);
        if (status != Hosk::eOk)
            return status;
    }
    ZyDbObjectPointer<ZyDbDictionary> target(targetDictionaryId, ZyDb::kForWrite);
    if (!target)
        return target.openStatus();
    ZyDbObjectId existing;
    if (target->getAt(recordName, existing) == Hosk::eOk) {
        mapping.assign(ZyDbIdPair(record.objectId(), existing, false));
        return Hosk::eOk;
    }
    ZyDbObject* clone = nullptr;
    return record.subWblockClone(target.object(), clone, mapping, true);
}

Hosk::ErrorStatus bringHardReference(ZyDbObjectId id, ZyDbIdMapping& mapping)
{
    ZyDbObjectPointer<ZyDbObject> target(id, ZyDb::kForRead);
    if (!target)
        return Hosk::eOk; // an id that does not open simply becomes null
    if (const auto* record = ZyDbSymbolTableRecord::cast(target.object()))
        return bringSymbolRecord(*record, mapping);
    ZyDbObjectPointer<ZyDbDictionary> dictionary(target->ownerId(), ZyDb::kForRead);
    if (dictionary)
        return bringNamedRecord(*target.object(), *dictionary.object(), mapping);
    return Hosk::eOk;
}

// Clones what the new clone owns, and for a clone into another drawing what it points to hard.
Hosk::ErrorStatus followReferences(const ZyDbObject& source, ZyDbObject* clone, const ZyDbPmfFiler& filer,
                                   ZyDbIdMapping& mapping)
{
    const bool intoOtherDrawing = filer.filerType() == ZyDb::kWblockCloneFiler;
    // The list is copied: cloning may not change this filer, but it is cheap to be safe.
    const std::vector<ZyDbPmfFiler::IdItem> items = filer.ids();
    for (const ZyDbPmfFiler::IdItem& item : items) {
        if (item.id.isNull() || item.id.database() != source.database() || isMapped(mapping, item.id))
            continue;
        Hosk::ErrorStatus status = Hosk::eOk;
        if (item.kind == ZyDb::kHardOwnershipRef)
            status = cloneThroughHook(item.id, clone, mapping, false);
        else if (intoOtherDrawing && item.kind == ZyDb::kHardPointerRef)
            status = bringHardReference(item.id, mapping);
        if (status != Hosk::eOk)
            return status;
    }
    return Hosk::eOk;
}

ZyDbObjectId translated(ZyDbObjectId id, const ZyDbIdMapping& mapping)
{
    if (id.isNull())
        return id;
    ZyDbIdPair pair(id, ZyDbObjectId::kNull, false);
    if (mapping.compute(pair))
        return pair.value;
    return id.database() == mapping.destDb() ? id : ZyDbObjectId::kNull;
}

// Phase two: every clone is written and read once more with its ids replaced.
Hosk::ErrorStatus translateClones(const ZyDbIdMapping& mapping)
{
    const std::vector<ZyDbIdPair> pairs = mapping.pairs();
    for (const ZyDbIdPair& pair : pairs) {
        if (!pair.isCloned || pair.value.isNull())
            continue;
        ZyDbObject* clone = ZyDbOpenDetail::residentObject(pair.value);
        if (clone == nullptr)
            continue;
        ZyDbPmfFiler filer(ZyDb::kIdXlateFiler, mapping.destDb());
        Hosk::ErrorStatus status = clone->pmfOutFields(&filer);
        if (status != Hosk::eOk)
            return status;
        for (ZyDbPmfFiler::IdItem& item : filer.ids())
            item.id = translated(item.id, mapping);
        filer.rewind();
        status = clone->pmfInFields(&filer);
        if (status != Hosk::eOk)
            return status;
    }
    return Hosk::eOk;
}

// The clones were left open for write since their append; closing them now commits them as new objects.
void commitClones(const ZyDbIdMapping& mapping)
{
    const std::vector<ZyDbIdPair> pairs = mapping.pairs();
    for (const ZyDbIdPair& pair : pairs) {
        if (!pair.isCloned)
            continue;
        if (ZyDbObject* clone = ZyDbOpenDetail::residentObject(pair.value))
            static_cast<void>(clone->close());
    }
}

// After a failure the clones made so far are erased and closed, so that nothing half-copied remains.
void discardClones(const ZyDbIdMapping& mapping)
{
    for (const ZyDbIdPair& pair : mapping.pairs()) {
        if (!pair.isCloned)
            continue;
        if (ZyDbObject* clone = ZyDbOpenDetail::residentObject(pair.value)) {
            static_cast<void>(clone->erase(true));
            static_cast<void>(clone->close());
        }
    }
}

template <class Call>
void tellReactors(Call&& call)
{
    zyrxEvent()->notify(call);
}

Hosk::ErrorStatus runClone(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId ownerId, ZyDbIdMapping& mapping)
{
    if (ids.empty())
        return Hosk::eOk;
    if (mapping.destDb() == nullptr || mapping.origDb() == nullptr)
        return Hosk::eNoDatabaseOrParent;
    ZyDbDeepCloneScope scope(mapping);
    mapping.cloneSet() = ids;
    tellReactors([&mapping](ZyRxEventReactor* reactor) { reactor->beginDeepClone(mapping.destDb(), mapping); });

    ZyDbObjectPointer<ZyDbObject> owner(ownerId, ZyDb::kForWrite);
    Hosk::ErrorStatus status = owner ? Hosk::eOk : owner.openStatus();
    if (status == Hosk::eOk && owner->database() != mapping.destDb())
        status = Hosk::eOtherDatabase;
    // The reactors may have added to the set; the list is read by index as it may grow further.
    for (std::size_t index = 0; status == Hosk::eOk && index < mapping.cloneSet().size(); ++index) {
        const ZyDbObjectId sourceId = mapping.cloneSet()[index];
        if (isMapped(mapping, sourceId))
            continue;
        if (sourceId.database() != mapping.origDb()) {
            status = Hosk::eOtherDatabase;
            break;
        }
        status = cloneThroughHook(sourceId, owner.object(), mapping, true);
    }
    if (status == Hosk::eOk) {
        // The primary clones' old owner translates to the new one, unless that owner was itself cloned.
        for (const ZyDbObjectId sourceId : mapping.cloneSet()) {
            ZyDbObject* source = ZyDbOpenDetail::residentObject(sourceId);
            if (source != nullptr && !isMapped(mapping, source->ownerId()))
                mapping.assign(ZyDbIdPair(source->ownerId(), ownerId, false));
        }
        tellReactors([&mapping](ZyRxEventReactor* reactor) { reactor->beginDeepCloneXlation(mapping); });
        status = translateClones(mapping);
    }
    if (status != Hosk::eOk) {
        discardClones(mapping);
        tellReactors([&mapping](ZyRxEventReactor* reactor) { reactor->abortDeepClone(mapping); });
        return status;
    }
    commitClones(mapping);
    tellReactors([&mapping](ZyRxEventReactor* reactor) { reactor->endDeepClone(mapping); });
    tellReactors([&mapping](ZyRxEventReactor* reactor) { reactor->postEndDeepClone(mapping); });
    return Hosk::eOk;
}

} // namespace

ZyDbDeepCloneScope::ZyDbDeepCloneScope(ZyDbIdMapping& mapping) : mPrevious(gRunningMapping)
{
    gRunningMapping = &mapping;
}

ZyDbDeepCloneScope::~ZyDbDeepCloneScope()
{
    gRunningMapping = mPrevious;
}

ZyDbIdMapping* ZyDbDeepCloneScope::runningMapping()
{
    return gRunningMapping;
}

Hosk::ErrorStatus ZyDbObject::subDeepClone(ZyDbObject* owner, ZyDbObject*& clone, ZyDbIdMapping& mapping,
                                           bool isPrimary) const
{
    return ZyDbDeepClone::cloneObject(*this, owner, clone, mapping, isPrimary);
}

Hosk::ErrorStatus ZyDbObject::subWblockClone(ZyDbObject* owner, ZyDbObject*& clone, ZyDbIdMapping& mapping,
                                             bool isPrimary) const
{
    return ZyDbDeepClone::cloneObject(*this, owner, clone, mapping, isPrimary);
}

Hosk::ErrorStatus ZyDbDatabase::deepCloneObjects(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId owner,
                                                 ZyDbIdMapping& mapping)
{
    if (owner.database() != this)
        return Hosk::eOtherDatabase;
    return ZyDbDeepClone::deepCloneObjects(ids, owner, mapping);
}

Hosk::ErrorStatus ZyDbDatabase::wblockCloneObjects(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId owner,
                                                   ZyDbIdMapping& mapping)
{
    if (owner.database() != this)
        return Hosk::eOtherDatabase;
    return ZyDbDeepClone::wblockCloneObjects(ids, owner, mapping);
}

namespace ZyDbDeepClone {

Hosk::ErrorStatus deepCloneObjects(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId owner, ZyDbIdMapping& mapping)
{
    if (owner.isNull())
        return Hosk::eNullObjectId;
    mapping.setOrigDb(owner.database());
    mapping.setDestDb(owner.database());
    return runClone(ids, owner, mapping);
}

Hosk::ErrorStatus wblockCloneObjects(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId owner, ZyDbIdMapping& mapping)
{
    if (owner.isNull())
        return Hosk::eNullObjectId;
    if (ids.empty())
        return Hosk::eOk;
    mapping.setOrigDb(ids.front().database());
    mapping.setDestDb(owner.database());
    return runClone(ids, owner, mapping);
}

Hosk::ErrorStatus cloneObject(const ZyDbObject& source, ZyDbObject* owner, ZyDbObject*& clone, ZyDbIdMapping& mapping,
                              bool isPrimary)
{
    clone = nullptr;
    if (isMapped(mapping, source.objectId()))
        return Hosk::eOk;
    ZyDbDatabase* destination = owner != nullptr ? owner->database() : mapping.destDb();
    if (destination == nullptr)
        return Hosk::eNoDatabaseOrParent;
    std::unique_ptr<ZyDbObject> made = newObjectLike(source);
    if (!made)
        return Hosk::eNoObjectCreated;
    ZyDbPmfFiler filer(filerTypeFor(source, destination), destination);
    Hosk::ErrorStatus status = source.pmfOutFields(&filer);
    if (status != Hosk::eOk)
        return status;
    ZyDbObject* raw = made.get();
    ZyDbObjectId cloneId;
    status = appendClone(destination, owner, source, made, isPrimary, cloneId);
    if (status != Hosk::eOk)
        return status;
    mapping.assign(ZyDbIdPair(source.objectId(), cloneId, true, isPrimary));
    filer.rewind();
    status = raw->pmfInFields(&filer);
    // The fields carry the source's owner; the clone's is the one it was appended to.
    ZyDbObjectAccess::setOwnerRaw(*raw, owner != nullptr ? owner->objectId() : ZyDbObjectId::kNull);
    if (status != Hosk::eOk)
        return status;
    clone = raw;
    return followReferences(source, raw, filer, mapping);
}

} // namespace ZyDbDeepClone
