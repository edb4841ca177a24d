#include "Dictionaries/KalDict.h"

#include "Dictionaries/KalDbDictRecord.h"

#include "ZyDbDatabase.h"
#include "ZyDbDictionary.h"
#include "ZyRxClass.h"

ZYRX_DEFINE_MEMBERS(KalDict, ZyRxObject, ZyRxClassSpec::shortForm(0));

KalDict::KalDict(std::wstring name, const ZyRxClass* recordClass, const ZyRxClass* userClass, bool createOnDemand,
                 ZyDbDatabase* database)
    : m_name(std::move(name)), m_recordClass(recordClass), m_userClass(userClass), m_createOnDemand(createOnDemand),
      m_database(database)
{
}

KalDict::~KalDict() = default;

ZyDbObjectId KalDict::dictionaryId()
{
    if (m_database == nullptr) {
        return ZyDbObjectId::kNull;
    }
    ZyDbDictionary* namedObjects = nullptr;
    if (zydbOpenObject(namedObjects, m_database->namedObjectsDictionaryId(), ZyDb::kForRead) != Hosk::eOk) {
        return ZyDbObjectId::kNull;
    }
    ZyDbObjectId id;
    if (namedObjects->getAt(m_name, id) != Hosk::eOk && m_createOnDemand && namedObjects->upgradeOpen() == Hosk::eOk) {
        auto dictionary = std::make_unique<ZyDbDictionary>();
        ZyDbDictionary* created = dictionary.get();
        if (namedObjects->setAt(m_name, dictionary, id) == Hosk::eOk) {
            static_cast<void>(created->close());
        } else {
            id = ZyDbObjectId::kNull;
        }
    }
    static_cast<void>(namedObjects->close());
    return id;
}

bool KalDict::isValid(bool requireEntries, bool requireStandard)
{
    const ZyDbObjectId id = dictionaryId();
    if (id.isNull()) {
        return false;
    }
    if (!requireEntries && !requireStandard) {
        return true;
    }
    ZyDbDictionary* dictionary = nullptr;
    if (zydbOpenObject(dictionary, id, ZyDb::kForRead) != Hosk::eOk) {
        return false;
    }
    const bool valid = (!requireEntries || dictionary->numEntries() > 0) &&
                       (!requireStandard || dictionary->has(std::wstring(kStandardName)));
    static_cast<void>(dictionary->close());
    return valid;
}

Hosk::ErrorStatus KalDict::getAt(const std::wstring& name, ZyDbObjectId& id)
{
    id = ZyDbObjectId::kNull;
    ZyDbDictionary* dictionary = nullptr;
    const Hosk::ErrorStatus status = zydbOpenObject(dictionary, dictionaryId(), ZyDb::kForRead);
    if (status != Hosk::eOk) {
        return status;
    }
    const Hosk::ErrorStatus found = dictionary->getAt(name, id);
    static_cast<void>(dictionary->close());
    return found;
}

bool KalDict::has(const std::wstring& name)
{
    ZyDbObjectId id;
    return getAt(name, id) == Hosk::eOk;
}

Hosk::ErrorStatus KalDict::nameAt(ZyDbObjectId id, std::wstring& name)
{
    name.clear();
    ZyDbDictionary* dictionary = nullptr;
    const Hosk::ErrorStatus status = zydbOpenObject(dictionary, dictionaryId(), ZyDb::kForRead);
    if (status != Hosk::eOk) {
        return status;
    }
    const Hosk::ErrorStatus found = dictionary->nameAt(id, name);
    static_cast<void>(dictionary->close());
    return found;
}

KalStrObjIdList KalDict::getRecordList()
{
    KalStrObjIdList records;
    ZyDbDictionary* dictionary = nullptr;
    if (zydbOpenObject(dictionary, dictionaryId(), ZyDb::kForRead) != Hosk::eOk) {
        return records;
    }
    for (auto iterator = dictionary->newIterator(); !iterator->done(); iterator->next()) {
        records.emplace_back(iterator->name(), iterator->objectId());
    }
    static_cast<void>(dictionary->close());
    return records;
}

std::unique_ptr<KalDbDictRecord> KalDict::newEntry() const
{
    if (m_recordClass == nullptr) {
        return nullptr;
    }
    std::unique_ptr<ZyRxObject> created = m_recordClass->create();
    if (KalDbDictRecord::cast(created.get()) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<KalDbDictRecord>(static_cast<KalDbDictRecord*>(created.release()));
}

Hosk::ErrorStatus KalDict::addNewRecord(const std::wstring& name, std::unique_ptr<KalDbDictRecord>& record,
                                        ZyDbObjectId& id)
{
    id = ZyDbObjectId::kNull;
    if (record == nullptr) {
        return Hosk::eNullArgument;
    }
    if (name.empty()) {
        return Hosk::eEmptyName;
    }
    ZyDbDictionary* dictionary = nullptr;
    Hosk::ErrorStatus status = zydbOpenObject(dictionary, dictionaryId(), ZyDb::kForWrite);
    if (status != Hosk::eOk) {
        return status;
    }
    if (dictionary->has(name)) {
        status = Hosk::eDuplicateKey;
    } else {
        status = dictionary->setAt(name, record, id);
    }
    static_cast<void>(dictionary->close());
    return status;
}

ZyDbObjectId KalDict::standardRecord()
{
    ZyDbObjectId id;
    const std::wstring standardName(kStandardName);
    if (getAt(standardName, id) == Hosk::eOk) {
        return id;
    }
    std::unique_ptr<KalDbDictRecord> record = newEntry();
    KalDbDictRecord* standard = record.get();
    if (record == nullptr || addNewRecord(standardName, record, id) != Hosk::eOk) {
        return ZyDbObjectId::kNull;
    }
    // The dictionary is closed again, so that the standard values may fetch records of this or other
    // dictionaries; the record itself stays open for write until they are set.
    static_cast<void>(standard->setToStandard(m_database));
    static_cast<void>(standard->subSetDatabaseDefaults(m_database));
    static_cast<void>(standard->close());
    return id;
}

Hosk::ErrorStatus KalDict::ensureStandardEntries()
{
    return standardRecord().isNull() ? Hosk::eRecordDoesNotOpen : Hosk::eOk;
}
