#include "Dictionaries/KalExtDict.h"

#include "ZyDbDictionary.h"
#include "ZyDbObject.h"
#include "ZyDbXrecord.h"

namespace Kal {

Hosk::ErrorStatus openSubExtDict(ZyDbObject* owner, const std::wstring& name, ZyDb::OpenMode mode, bool create,
                                 ZyDbDictionary*& dictionary)
{
    dictionary = nullptr;
    if (owner == nullptr) {
        return Hosk::eNullArgument;
    }
    if (owner->extensionDictionary().isNull()) {
        if (!create) {
            return Hosk::eKeyNotFound;
        }
        const Hosk::ErrorStatus made = owner->createExtensionDictionary();
        if (made != Hosk::eOk) {
            return made;
        }
    }
    ZyDbDictionary* extension = nullptr;
    Hosk::ErrorStatus status =
        zydbOpenObject(extension, owner->extensionDictionary(), create ? ZyDb::kForWrite : ZyDb::kForRead);
    if (status != Hosk::eOk) {
        return status;
    }
    ZyDbObjectId subId;
    status = extension->getAt(name, subId);
    if (status != Hosk::eOk && create) {
        auto made = std::make_unique<ZyDbDictionary>();
        ZyDbDictionary* raw = made.get();
        status = extension->setAt(name, made, subId);
        if (status == Hosk::eOk) {
            static_cast<void>(raw->close());
        }
    }
    static_cast<void>(extension->close());
    if (status != Hosk::eOk) {
        return status;
    }
    return zydbOpenObject(dictionary, subId, mode);
}

ZyDbResbuf::ChainPtr getXRecordItems(const ZyDbDictionary& dictionary, const wchar_t* key)
{
    ZyDbObjectId recordId;
    if (dictionary.getAt(key, recordId) != Hosk::eOk) {
        return nullptr;
    }
    const ZyDbObjectPointer<ZyDbXrecord> record(recordId, ZyDb::kForRead);
    resbuf* chain = nullptr;
    if (record.openStatus() != Hosk::eOk || record->rbChain(&chain) != Hosk::eOk) {
        return nullptr;
    }
    return ZyDbResbuf::ChainPtr(chain);
}

std::optional<std::wstring> getXField(const ZyDbDictionary& dictionary, const wchar_t* key)
{
    const ZyDbResbuf::ChainPtr items = getXRecordItems(dictionary, key);
    for (const resbuf* item = items.get(); item != nullptr; item = item->rbnext) {
        if (ZyDbResbuf::valueKind(item->restype) == ZyDbResbuf::ValueKind::kString && item->resval.rstring != nullptr) {
            return std::wstring(item->resval.rstring);
        }
    }
    return std::nullopt;
}

} // namespace Kal
