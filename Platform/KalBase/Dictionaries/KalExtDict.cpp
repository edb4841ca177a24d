#include "Dictionaries/KalExtDict.h"

#include "ZyDbDictionary.h"
#include "ZyDbObject.h"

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

} // namespace Kal
