// A short-lived accessor of one named dictionary of records in a drawing ("KAL_ENDCAP_STYLES").
//
// It names the dictionary, the class of its records and the drawing; with createOnDemand the dictionary is
// made in the named-objects dictionary the first time it is needed. The standard record is made on demand as
// well, with setToStandard and subSetDatabaseDefaults. That may pull in standard records of other
// dictionaries and happens inside readers while a drawing loads, so every step here opens, changes and closes
// before the next, and no dictionary is held open across the calls into a record.
#pragma once

#include "Dictionaries/KalStrObjIdList.h"
#include "Objects/KalRegistration.h"

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"
#include "ZyRxObject.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class KalDbDictRecord;
class ZyDbDatabase;
class ZyRxClass;

class KalDict : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalDict);

    // The key of the standard record of every dictionary.
    static constexpr const wchar_t* kStandardName = L"Standard";

    KalDict(std::wstring name, const ZyRxClass* recordClass, const ZyRxClass* userClass, bool createOnDemand,
            ZyDbDatabase* database);
    ~KalDict() override;
    KalDict(const KalDict&) = delete;
    KalDict& operator=(const KalDict&) = delete;

    const std::wstring& name() const { return m_name; }
    const ZyRxClass* recordClass() const { return m_recordClass; }
    ZyDbDatabase* database() const { return m_database; }
    // The class that users of the records are told about; often the record class itself.
    const ZyRxClass* userClass() const { return m_userClass != nullptr ? m_userClass : m_recordClass; }

    // True when the drawing has the dictionary (made now when createOnDemand allows). With
    // requireEntries, also when it holds at least one record; with requireStandard, when it holds the
    // standard record.
    bool isValid(bool requireEntries = false, bool requireStandard = false);
    // The dictionary's id; null when it does not exist and may not be made.
    ZyDbObjectId dictionaryId();

    // The standard record of a dictionary class's dictionary in the drawing, or null: the body of every
    // getStandard... of the dictionary classes.
    template <class Dict>
    static ZyDbObjectId standardRecordOf(ZyDbDatabase* database)
    {
        Dict dictionary(database);
        return dictionary.isValid(false, false) ? dictionary.standardRecord() : ZyDbObjectId::kNull;
    }

    // The standard record, made with its standard values when missing; null when the dictionary cannot be had.
    ZyDbObjectId standardRecord();
    [[nodiscard]] Hosk::ErrorStatus ensureStandardEntries();

    bool has(const std::wstring& name);
    [[nodiscard]] Hosk::ErrorStatus getAt(const std::wstring& name, ZyDbObjectId& id);
    [[nodiscard]] Hosk::ErrorStatus nameAt(ZyDbObjectId id, std::wstring& name);
    KalStrObjIdList getRecordList();

    // A new record of the record class, not yet in the dictionary.
    std::unique_ptr<KalDbDictRecord> newEntry() const;
    // Puts the record under the name. On success the record is in the drawing and left open for write; on a
    // failure it stays with the caller.
    [[nodiscard]] Hosk::ErrorStatus addNewRecord(const std::wstring& name, std::unique_ptr<KalDbDictRecord>& record,
                                                 ZyDbObjectId& id);

private:
    std::wstring m_name;
    const ZyRxClass* m_recordClass;
    const ZyRxClass* m_userClass;
    bool m_createOnDemand;
    ZyDbDatabase* m_database;
};
