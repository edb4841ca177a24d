// A record of the wall that an editor component keeps as it was when the edit started, so that a discard can
// put it back: the component owns it, copies it with itself and files it inside its own fields, without a
// class item.
#pragma once

#include "Objects/KalImpObj.h"

#include "ZyDbPmfFiler.h"

#include <cstdint>
#include <memory>

namespace KalKeptWallRecord {

// A copy owned by the component; null for no record.
template <class Record>
std::unique_ptr<Record> copyOf(const Record* record, KalImpObj* owner)
{
    std::unique_ptr<Record> copy = record != nullptr ? std::make_unique<Record>(*record) : nullptr;
    if (copy != nullptr && owner != nullptr) {
        copy->setParent(owner);
    }
    return copy;
}

// The component takes the record, unless it holds that one already; a change asserts write and is recorded
// as the parameter of the component's class.
template <class Record>
void take(std::unique_ptr<Record>& held, std::unique_ptr<Record> given, KalImpObj& owner,
          const ZyRxClass* recordedClass, std::int32_t parameter)
{
    if (given.get() == held.get()) {
        static_cast<void>(given.release());
        return;
    }
    owner.assertParentWriteEnabled();
    owner.recordParameterChanged(parameter, recordedClass);
    held = std::move(given);
    if (held != nullptr) {
        held->setParent(&owner);
    }
}

// A component without a record writes an empty one's fields, so that its stored form reads like any other.
template <class Record>
Hosk::ErrorStatus write(const Record* record, ZyDbPmfFiler* filer)
{
    const Record empty;
    return (record != nullptr ? *record : empty).pmfOutFields(filer);
}

template <class Record>
Hosk::ErrorStatus read(std::unique_ptr<Record>& record, KalImpObj& owner, ZyDbPmfFiler* filer)
{
    record = std::make_unique<Record>();
    record->setParent(&owner);
    return record->pmfInFields(filer);
}

} // namespace KalKeptWallRecord
