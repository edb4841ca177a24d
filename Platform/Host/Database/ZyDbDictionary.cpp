/*
 * Keeps a dictionary's entries in two maps that mirror each other: folded key to entry, and object
 * id back to folded key. setEntryRaw makes each single change to both maps, and reading replaces
 * them together. setNew and setAt first settle the object's owner, then pass through resolveKey to
 * putEntry, which erases a replaced object and records undo. remove records its own undo, while
 * restoreMember changes the maps without recording. Erasing an object leaves the maps alone, so
 * lookups, counts and the iterator test the id for erasure themselves.
 */
#include "ZyDbDictionary.h"

#include "ZyDbObjectAccess.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbUndoRecord.h"

#include <cwctype>

ZYRX_DEFINE_MEMBERS(ZyDbDictionary, ZyDbObject,
                    ZyRxClassSpec::longForm(0, 0, 0, L"DICTIONARY", L"ZyDb").withConstructor().withVersions(1, 1));

namespace {

constexpr std::int16_t kDictionaryVersion = 1;
// Handed to readCount with the entry count, as the least space that one entry takes in the stream.
constexpr std::size_t kMinBytesPerEntry = 4; // the key's count
const std::wstring kAnonymousPrefix = L"*A";
const std::wstring kAnonymousMark = L"*";

} // namespace

ZyDbDictionary::ZyDbDictionary() = default;
ZyDbDictionary::~ZyDbDictionary() = default;

std::wstring ZyDbDictionary::fold(const std::wstring& key)
{
    std::wstring folded = key;
    // Each character maps to exactly one, so "Walls" and "WALLS" both become "WALLS" and the
    // length never changes.
    for (wchar_t& c : folded) {
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    }
    return folded;
}

Hosk::ErrorStatus ZyDbDictionary::getAt(const std::wstring& key, ZyDbObjectId& id) const
{
    assertReadEnabled();
    id = ZyDbObjectId::kNull;
    const auto found = m_entries.find(fold(key));
    if (found == m_entries.end()) {
        return Hosk::eKeyNotFound;
    }
    // The entry is still in the map here, but the caller gets the error and the null id set above.
    if (found->second.id.isErased()) {
        return Hosk::eEntryErased;
    }
    id = found->second.id;
    return Hosk::eOk;
}

bool ZyDbDictionary::has(const std::wstring& key) const
{
    const auto found = m_entries.find(fold(key));
    return found != m_entries.end() && !found->second.id.isErased();
}

bool ZyDbDictionary::has(ZyDbObjectId id) const
{
    return m_keysById.contains(id) && !id.isErased();
}

Hosk::ErrorStatus ZyDbDictionary::nameAt(ZyDbObjectId id, std::wstring& key) const
{
    // Unlike getAt, this does not test for erasure, so the key of an erased object can still be
    // asked for.
    const auto found = m_keysById.find(id);
    if (found == m_keysById.end()) {
        return Hosk::eKeyNotFound;
    }
    key = m_entries.at(found->second).key;
    return Hosk::eOk;
}

std::size_t ZyDbDictionary::numEntries() const
{
    std::size_t count = 0;
    for (const auto& [folded, entry] : m_entries) {
        count += entry.id.isErased() ? 0 : 1;
    }
    return count;
}

Hosk::ErrorStatus ZyDbDictionary::checkWritable() const
{
    // Tested first because setNew and remove use database() without a check of their own once this
    // has passed.
    if (database() == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    return isWriteEnabled() ? Hosk::eOk : Hosk::eNotOpenForWrite;
}

std::wstring ZyDbDictionary::resolveKey(const std::wstring& key)
{
    if (key != kAnonymousPrefix && key != kAnonymousMark) {
        return key;
    }
    std::wstring fresh;
    // Entries of erased objects still hold their keys, so they are stepped over too. With the
    // counter at 0 and "*A1" present, the first round tries "*A1", the second returns "*A2" and
    // the counter stays at 2. The counter is filed, so numbering goes on from there after reading.
    do {
        fresh = kAnonymousPrefix + std::to_wstring(++m_anonymousCounter);
    } while (m_entries.contains(fold(fresh)));
    return fresh;
}

Hosk::ErrorStatus ZyDbDictionary::setNew(const std::wstring& key, ZyDbObject* object, ZyDbObjectId& id)
{
    id = ZyDbObjectId::kNull;
    if (object == nullptr || key.empty()) {
        return Hosk::eInvalidInput;
    }
    const Hosk::ErrorStatus writable = checkWritable();
    if (writable != Hosk::eOk) {
        return writable;
    }
    // The owner is in place before the object enters the drawing, and is taken back to null if
    // adding fails.
    ZyDbObjectAccess::setOwnerRaw(*object, objectId());
    // The caller's own pointer still holds the same object. On failure this one must let go, or
    // the object would be deleted twice.
    std::unique_ptr<ZyDbObject> adopted(object);
    const Hosk::ErrorStatus added = database()->addZyDbObject(id, adopted);
    if (added != Hosk::eOk) {
        static_cast<void>(adopted.release()); // stays with the caller
        ZyDbObjectAccess::setOwnerRaw(*object, ZyDbObjectId::kNull);
        return added;
    }
    putEntry(resolveKey(key), id);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbDictionary::setAt(const std::wstring& key, ZyDbObjectId objectId)
{
    if (objectId.isNull() || key.empty()) {
        return Hosk::eInvalidInput;
    }
    const Hosk::ErrorStatus writable = checkWritable();
    if (writable != Hosk::eOk) {
        return writable;
    }
    if (objectId.database() != database()) {
        return Hosk::eOtherDatabase;
    }
    ZyDbObjectPointer<ZyDbObject> member(objectId, ZyDb::kForWrite);
    if (!member) {
        return member.openStatus();
    }
    // The owner changes before the entry does, so a refused change of owner leaves the dictionary
    // as it was.
    const Hosk::ErrorStatus owned = member->setOwnerId(this->objectId());
    if (owned != Hosk::eOk) {
        return owned;
    }
    putEntry(resolveKey(key), objectId);
    return Hosk::eOk;
}

void ZyDbDictionary::putEntry(const std::wstring& key, ZyDbObjectId id)
{
    assertWriteEnabled(false, true);
    const std::wstring folded = fold(key);
    ZyDbObjectId before;
    if (const auto found = m_entries.find(folded); found != m_entries.end()) {
        before = found->second.id;
    }
    // Putting the same object under its key again changes nothing and records nothing. An object
    // stored as "Door" and set again as "DOOR" keeps the spelling "Door".
    if (before == id) {
        return;
    }
    // An object that has meanwhile gone to another owner is left alive; only its entry here is
    // replaced.
    if (!before.isNull()) {
        ZyDbObjectPointer<ZyDbObject> replaced(before, ZyDb::kForWrite);
        if (replaced && replaced->ownerId() == objectId()) {
            static_cast<void>(replaced->erase());
        }
    }
    setEntryRaw(key, id);
    if (database() != nullptr) {
        // For a key that was free, the earlier id is null, and restoreMember given a null id takes
        // the entry out.
        database()->recordUndo(std::make_unique<ZyDbMembershipRecord>(objectId(), key, before, id));
    }
}

void ZyDbDictionary::setEntryRaw(const std::wstring& key, ZyDbObjectId id)
{
    const std::wstring folded = fold(key);
    // The old id must leave m_keysById before its entry goes, as the entry is where that id is
    // read from. Erasing the whole entry also lets a new spelling of the key take over. A null id
    // stops after this step, which makes the call a plain removal.
    if (const auto found = m_entries.find(folded); found != m_entries.end()) {
        m_keysById.erase(found->second.id);
        m_entries.erase(found);
    }
    if (!id.isNull()) {
        m_entries[folded] = Entry{key, id};
        m_keysById[id] = folded;
    }
}

void ZyDbDictionary::restoreMember(const std::wstring& key, ZyDbObjectId member)
{
    // Only the maps change: no undo record is made, and neither the owner nor the erased state of
    // an object is touched.
    setEntryRaw(key, member);
}

Hosk::ErrorStatus ZyDbDictionary::remove(const std::wstring& key)
{
    ZyDbObjectId removed;
    return remove(key, removed);
}

Hosk::ErrorStatus ZyDbDictionary::remove(const std::wstring& key, ZyDbObjectId& removedId)
{
    removedId = ZyDbObjectId::kNull;
    const Hosk::ErrorStatus writable = checkWritable();
    if (writable != Hosk::eOk) {
        return writable;
    }
    const auto found = m_entries.find(fold(key));
    if (found == m_entries.end()) {
        return Hosk::eKeyNotFound;
    }
    // A copy, because setEntryRaw destroys the entry that found points to, while its key and id
    // are needed afterwards.
    const Entry entry = found->second;
    assertWriteEnabled(false, true);
    setEntryRaw(entry.key, ZyDbObjectId::kNull);
    database()->recordUndo(std::make_unique<ZyDbMembershipRecord>(objectId(), entry.key, entry.id, ZyDbObjectId()));
    ZyDbObjectPointer<ZyDbObject> member(entry.id, ZyDb::kForWrite, true);
    if (member && member->ownerId() == objectId()) {
        static_cast<void>(member->setOwnerId(ZyDbObjectId::kNull));
    }
    removedId = entry.id;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbDictionary::remove(ZyDbObjectId id)
{
    const auto found = m_keysById.find(id);
    if (found == m_keysById.end()) {
        return Hosk::eKeyNotFound;
    }
    // The key passed on lies inside the entry about to be removed. That works because remove uses
    // its argument only for the lookup, before the entry is destroyed.
    return remove(m_entries.at(found->second).key);
}

std::unique_ptr<ZyDbDictionaryIterator> ZyDbDictionary::newIterator() const
{
    return std::make_unique<ZyDbDictionaryIterator>(this);
}

Hosk::ErrorStatus ZyDbDictionary::pmfOutFields(ZyDbPmfFiler* filer) const
{
    const Hosk::ErrorStatus base = ZyDbObject::pmfOutFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    // A file keeps only the living entries; the memory filers keep all, as undo restores erased ones.
    const bool living = filer->filerType() == ZyDb::kFileFiler;
    // The count goes out ahead of the entries, so this loop and the writing loop must skip the
    // same ones. Of three entries with one erased, a file gets a count of 2 and a memory filer 3.
    std::uint32_t count = 0;
    for (const auto& [folded, entry] : m_entries) {
        count += (living && entry.id.isErased()) ? 0 : 1;
    }
    // pmfInFields reads in this same order: version, anonymous counter, count, then key and id for
    // each entry.
    filer->writeInt16(kDictionaryVersion);
    filer->writeUInt32(m_anonymousCounter);
    filer->writeUInt32(count);
    for (const auto& [folded, entry] : m_entries) {
        if (living && entry.id.isErased()) {
            continue;
        }
        filer->writeString(entry.key);
        filer->writeHardOwnershipId(entry.id);
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbDictionary::pmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus base = ZyDbObject::pmfInFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    std::int16_t version = 0;
    filer->readInt16(&version);
    if (filer->filerStatus() == Hosk::eOk && version > kDictionaryVersion) {
        return Hosk::eVersionTooNew;
    }
    std::uint32_t anonymousCounter = 0;
    std::uint32_t count = 0;
    filer->readUInt32(&anonymousCounter);
    filer->readCount(&count, kMinBytesPerEntry);
    // Entries gather in local maps and replace the members only after the whole read succeeds, so
    // a failure partway leaves the old entries in place.
    std::map<std::wstring, Entry> entries;
    std::unordered_map<ZyDbObjectId, std::wstring> keysById;
    for (std::uint32_t i = 0; i < count && filer->filerStatus() == Hosk::eOk; ++i) {
        Entry entry;
        filer->readString(&entry.key);
        filer->readHardOwnershipId(&entry.id);
        if (entry.id.isNull()) {
            continue; // an entry whose object was not kept
        }
        // Only the key as given is filed; the folded form is worked out again here.
        const std::wstring folded = fold(entry.key);
        keysById[entry.id] = folded;
        entries[folded] = std::move(entry);
    }
    if (filer->filerStatus() != Hosk::eOk) {
        return filer->filerStatus();
    }
    m_anonymousCounter = anonymousCounter;
    m_entries = std::move(entries);
    m_keysById = std::move(keysById);
    return Hosk::eOk;
}

// ---- Iterator

ZyDbDictionaryIterator::ZyDbDictionaryIterator(const ZyDbDictionary* dictionary) : m_dictionary(dictionary)
{
    settle(m_dictionary->m_entries.begin());
}

void ZyDbDictionaryIterator::settle(std::map<std::wstring, ZyDbDictionary::Entry>::const_iterator from)
{
    for (; from != m_dictionary->m_entries.end(); ++from) {
        if (!from->second.id.isErased()) {
            // Key and id are copied and no map iterator is kept, so removing the current entry
            // cannot leave a dangling one.
            m_folded = from->first;
            m_key = from->second.key;
            m_id = from->second.id;
            m_done = false;
            return;
        }
    }
    m_done = true;
    m_key.clear();
    m_id = ZyDbObjectId::kNull;
}

void ZyDbDictionaryIterator::next()
{
    if (!m_done) {
        // The search goes by key, so it works even if the current entry is gone. Standing at "B",
        // with "B" removed and "BA" added meanwhile, the next stop is "BA". Once done, the
        // iterator stays done.
        settle(m_dictionary->m_entries.upper_bound(m_folded));
    }
}
