/*
 * Hands the values of an object's legacy extension record to a callback and takes the entry out of
 * the dictionary afterwards. convertRecord drives this: it opens the dictionary for read, lets
 * promote deal with the oldest form, upgrades to write, passes the record's items through an
 * ItemReader and ends with removeEntry. The reader keeps one failure flag, so a callback can read
 * several values in a row and a mismatch early on also fails the reads after it.
 */
#include "KalWindow/KalLegacyExtensionEntries.h"

#include "Dictionaries/KalExtDict.h"

#include "ZyDbDictionary.h"
#include "ZyDbOpen.h"
#include "ZyDbXrecord.h"

namespace KalLegacyExtension {

namespace {

bool isInteger(const resbuf* item)
{
    const ZyDbResbuf::ValueKind kind = ZyDbResbuf::valueKind(item->restype);
    return kind == ZyDbResbuf::ValueKind::kInt16 || kind == ZyDbResbuf::ValueKind::kInt32;
}

} // namespace

Hosk::ErrorStatus removeEntry(ZyDbDictionary& dictionary, const wchar_t* key)
{
    ZyDbObjectId removed;
    const Hosk::ErrorStatus status = dictionary.remove(key, removed);
    if (status != Hosk::eOk) {
        return status;
    }
    ZyDbObjectPointer<ZyDbObject> entry(removed, ZyDb::kForWrite);
    // The dictionary has already let go of the entry here, so a failed open or erase does not
    // change the answer.
    if (entry.openStatus() == Hosk::eOk) {
        static_cast<void>(entry->erase());
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus upgradeForWrite(ZyDbDictionary& dictionary)
{
    const Hosk::ErrorStatus status = dictionary.upgradeOpen();
    // promote may have left the dictionary open for write, which counts as success here.
    return status == Hosk::eWasOpenForWrite ? Hosk::eOk : status;
}

const resbuf* ItemReader::take()
{
    if (m_failed || m_next == nullptr) {
        m_failed = true;
        return nullptr;
    }
    const resbuf* item = m_next;
    m_next = m_next->rbnext;
    return item;
}

bool ItemReader::readInteger(std::int32_t& value)
{
    const resbuf* item = take();
    if (item == nullptr || !isInteger(item)) {
        m_failed = true;
        return false;
    }
    // The member read must match the item's kind: rint for 16 bits, rlong for 32. On failure value
    // stays untouched, so a caller's default survives.
    value =
        ZyDbResbuf::valueKind(item->restype) == ZyDbResbuf::ValueKind::kInt16 ? item->resval.rint : item->resval.rlong;
    return true;
}

bool ItemReader::readBool(bool& value)
{
    std::int32_t integer = 0;
    if (!readInteger(integer)) {
        return false;
    }
    value = integer != 0;
    return true;
}

bool ItemReader::readDouble(double& value)
{
    const resbuf* item = take();
    if (item == nullptr || ZyDbResbuf::valueKind(item->restype) != ZyDbResbuf::ValueKind::kReal) {
        m_failed = true;
        return false;
    }
    value = item->resval.rreal;
    return true;
}

Hosk::ErrorStatus convertRecord(const ZyDbObject& owner, const wchar_t* recordKey,
                                const std::function<Hosk::ErrorStatus(ZyDbDictionary*)>& promote,
                                const std::function<void(ItemReader&)>& take)
{
    if (owner.extensionDictionary().isNull()) {
        return Hosk::eOk;
    }
    ZyDbObjectPointer<ZyDbDictionary> dictionary(owner.extensionDictionary(), ZyDb::kForRead);
    if (dictionary.openStatus() != Hosk::eOk) {
        return Hosk::eOk;
    }
    // promote runs before the record is looked up, and an answer other than eOk ends the
    // conversion without an error.
    if (promote(dictionary.object()) != Hosk::eOk || !dictionary->has(recordKey)) {
        return Hosk::eOk;
    }
    const Hosk::ErrorStatus upgrade = upgradeForWrite(*dictionary);
    if (upgrade != Hosk::eOk) {
        return upgrade;
    }
    // The chain must outlive the reader, which holds bare pointers into it.
    const ZyDbResbuf::ChainPtr items = Kal::getXRecordItems(*dictionary, recordKey);
    ItemReader reader(items.get());
    take(reader);
    return removeEntry(*dictionary, recordKey);
}

} // namespace KalLegacyExtension
