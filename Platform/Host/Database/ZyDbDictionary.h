// A dictionary: named entries, each owning a database object.
//
// Keys compare ignoring case and keep the case they were given; iteration runs in key order and survives
// removals. Entries whose object is erased stay in memory but do not count: getAt reports 81 for them and the
// iterator skips them. setAt under an existing key erases the object it replaces (when the dictionary owned
// it) and puts the new one there. The key "*A" or "*" makes a fresh anonymous key ("*A1", "*A2", ...).
// Membership changes are recorded for undo as small records, never as a snapshot of the dictionary.
#pragma once

#include "ZyDbDatabase.h"
#include "ZyDbObject.h"
#include "ZyDbOpen.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

class ZyDbDictionaryIterator;

class ZyDbDictionary : public ZyDbObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbDictionary);

    ZyDbDictionary();
    ~ZyDbDictionary() override;

    // 22 for a missing key, 81 for an entry whose object is erased.
    [[nodiscard]] Hosk::ErrorStatus getAt(const std::wstring& key, ZyDbObjectId& id) const;
    template <class T>
    [[nodiscard]] Hosk::ErrorStatus getAt(const std::wstring& key, T*& object, ZyDb::OpenMode mode) const
    {
        object = nullptr;
        ZyDbObjectId id;
        const Hosk::ErrorStatus found = getAt(key, id);
        return found != Hosk::eOk ? found : zydbOpenObject(object, id, mode);
    }

    // Puts a new object under the key: it is appended to the dictionary's drawing, owned by the dictionary and
    // left open for write; the caller keeps using it through its pointer. On failure it stays with the caller.
    template <class T>
    [[nodiscard]] Hosk::ErrorStatus setAt(const std::wstring& key, std::unique_ptr<T>& object, ZyDbObjectId& id)
    {
        ZyDbObject* raw = object.get();
        const Hosk::ErrorStatus status = setNew(key, raw, id);
        if (status == Hosk::eOk) {
            static_cast<void>(object.release()); // the drawing owns it now
        }
        return status;
    }
    // Puts an object already in this drawing under the key; the dictionary becomes its owner.
    [[nodiscard]] Hosk::ErrorStatus setAt(const std::wstring& key, ZyDbObjectId objectId);

    bool has(const std::wstring& key) const;
    bool has(ZyDbObjectId id) const;
    [[nodiscard]] Hosk::ErrorStatus nameAt(ZyDbObjectId id, std::wstring& key) const;
    // Takes the entry out without erasing its object, whose owner becomes null.
    [[nodiscard]] Hosk::ErrorStatus remove(const std::wstring& key);
    [[nodiscard]] Hosk::ErrorStatus remove(const std::wstring& key, ZyDbObjectId& removedId);
    [[nodiscard]] Hosk::ErrorStatus remove(ZyDbObjectId id);
    // Entries whose object is not erased.
    std::size_t numEntries() const;

    std::unique_ptr<ZyDbDictionaryIterator> newIterator() const;

    // The key as entries are compared: keys that differ only in letter case name one entry.
    static std::wstring fold(const std::wstring& key);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    void restoreMember(const std::wstring& key, ZyDbObjectId member) override;

private:
    friend class ZyDbDictionaryIterator;

    struct Entry {
        std::wstring key; // as given
        ZyDbObjectId id;
    };

    [[nodiscard]] Hosk::ErrorStatus setNew(const std::wstring& key, ZyDbObject* object, ZyDbObjectId& id);
    [[nodiscard]] Hosk::ErrorStatus checkWritable() const;
    std::wstring resolveKey(const std::wstring& key);
    // Puts or replaces an entry and records the change; the replaced object is erased when owned.
    void putEntry(const std::wstring& key, ZyDbObjectId id);
    void setEntryRaw(const std::wstring& key, ZyDbObjectId id);

    std::map<std::wstring, Entry> m_entries; // by folded key
    std::unordered_map<ZyDbObjectId, std::wstring> m_keysById;
    std::uint32_t m_anonymousCounter = 0;
};

// Walks a dictionary in key order, skipping entries whose object is erased. The dictionary may change
// meanwhile: the iterator moves on from the key it stands at.
class ZyDbDictionaryIterator {
public:
    explicit ZyDbDictionaryIterator(const ZyDbDictionary* dictionary);

    bool done() const { return m_done; }
    void next();
    const std::wstring& name() const { return m_key; }
    ZyDbObjectId objectId() const { return m_id; }
    template <class T>
    [[nodiscard]] Hosk::ErrorStatus getObject(T*& object, ZyDb::OpenMode mode) const
    {
        return zydbOpenObject(object, m_id, mode);
    }

private:
    void settle(std::map<std::wstring, ZyDbDictionary::Entry>::const_iterator from);

    const ZyDbDictionary* m_dictionary;
    std::wstring m_folded;
    std::wstring m_key;
    ZyDbObjectId m_id;
    bool m_done = true;
};
