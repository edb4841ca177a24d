/*
 * Collects the registration records and runs each once, so that classes are registered through
 * their rxInit functions, parents first where the parent's record is also waiting. A record's
 * constructor only joins the shared list and notes the loading module; zyrxRunClassRecords does
 * the work later. The class name kept from that run is what the record's destructor and
 * zyrxDeleteModuleClasses use to delete the class.
 */
#include "ZyRxClassRecord.h"

#include "ZyRxClass.h"
#include "ZyRxRuntimeState.h"

#include <algorithm>
#include <unordered_map>

using ZyRx::detail::RuntimeState;
using ZyRx::detail::state;

struct ZyRxClassRecordList {
    // Runs the record after the waiting record of its parent class, if there is one.
    static void run(ZyRxClassRecord* record, const std::unordered_map<std::type_index, ZyRxClassRecord*>& waiting,
                    std::size_t& count)
    {
        if (record->m_hasRun)
            return;
        // Marked first, so that a class given as its own parent cannot recurse.
        record->m_hasRun = true;
        // The parent is missing from the map if it has no record or its record ran in an earlier
        // pass.
        if (auto parent = waiting.find(record->m_parent); parent != waiting.end())
            run(parent->second, waiting, count);
        // The name is copied, since the class may be deleted before the record. A null result
        // leaves it empty, and deleteClassOf then does nothing.
        if (const ZyRxClass* cls = record->m_rxInit())
            record->m_className = cls->name();
        ++count;
    }

    // Can be called twice, by zyrxDeleteModuleClasses and then by the record's destructor: once
    // the name is no longer registered, deleteZyRxClass receives null and answers false.
    static void deleteClassOf(const ZyRxClassRecord* record)
    {
        // Found by name rather than through desc, which on a miss would run other records.
        if (record->m_hasRun && !record->m_className.empty())
            (void)deleteZyRxClass(ZyRx::detail::findRegisteredClass(record->m_className));
    }
};

ZyRxClassRecord::ZyRxClassRecord(const std::type_info& cls, const std::type_info& parent, InitFunction rxInit,
                                 DescFunction desc, int firstResource, int secondResource)
    : m_class(cls), m_parent(parent), m_rxInit(rxInit), m_desc(desc), m_firstResource(firstResource),
      m_secondResource(secondResource)
{
    RuntimeState& runtime = state();
    m_module = runtime.loadingModule;
    runtime.records.push_back(this);
}

ZyRxClassRecord::~ZyRxClassRecord()
{
    RuntimeState& runtime = state();
    auto& records = runtime.records;
    records.erase(std::remove(records.begin(), records.end(), this), records.end());
    ZyRxClassRecordList::deleteClassOf(this);
}

std::size_t zyrxRunClassRecords()
{
    RuntimeState& runtime = state();
    // An rxInit that looks up a missing class comes back here through zyrxFindClass; 0 tells it
    // that nothing new was registered.
    if (runtime.runningRecords)
        return 0;
    runtime.runningRecords = true;
    // Works on a snapshot, so records that join during the run wait for the next call.
    std::vector<ZyRxClassRecord*> pending;
    std::unordered_map<std::type_index, ZyRxClassRecord*> waiting;
    for (ZyRxClassRecord* record : runtime.records) {
        if (!record->hasRun()) {
            pending.push_back(record);
            waiting.emplace(record->classType(), record);
        }
    }
    std::size_t count = 0;
    // If a child's record stands before its parent's, run handles the parent first and counts 2;
    // the parent's own turn then returns at once.
    for (ZyRxClassRecord* record : pending)
        ZyRxClassRecordList::run(record, waiting, count);
    runtime.runningRecords = false;
    return count;
}

std::vector<const ZyRxClassRecord*> zyrxClassRecords()
{
    const auto& records = state().records;
    return {records.begin(), records.end()};
}

void zyrxDeleteModuleClasses(const std::wstring& module)
{
    for (const ZyRxClassRecord* record : zyrxClassRecords()) {
        if (record->module() == module)
            ZyRxClassRecordList::deleteClassOf(record);
    }
}
