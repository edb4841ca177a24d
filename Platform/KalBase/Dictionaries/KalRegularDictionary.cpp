#include "Dictionaries/KalRegularDictionary.h"

#include "ZyDbDatabase.h"
#include "ZyDbDictionary.h"
#include "ZyDbOpen.h"

#include <memory>

namespace Kal {

ZyDbObjectId getRegularDictionaryId(const std::wstring& name, ZyDbDatabase* database, bool create)
{
    if (database == nullptr) {
        return ZyDbObjectId::kNull;
    }
    ZyDbObjectId id;
    {
        const ZyDbObjectPointer<ZyDbDictionary> named(database->namedObjectsDictionaryId(), ZyDb::kForRead);
        if (named.openStatus() != Hosk::eOk) {
            return ZyDbObjectId::kNull;
        }
        if (named->getAt(name, id) == Hosk::eOk) {
            return id;
        }
    }
    if (!create) {
        return ZyDbObjectId::kNull;
    }
    ZyDbObjectPointer<ZyDbDictionary> named(database->namedObjectsDictionaryId(), ZyDb::kForWrite);
    if (named.openStatus() != Hosk::eOk) {
        return ZyDbObjectId::kNull;
    }
    auto dictionary = std::make_unique<ZyDbDictionary>();
    ZyDbDictionary* added = dictionary.get();
    if (named->setAt(name, dictionary, id) != Hosk::eOk) {
        return ZyDbObjectId::kNull;
    }
    static_cast<void>(added->close());
    return id;
}

} // namespace Kal
