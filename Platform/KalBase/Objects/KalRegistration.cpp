#include "Objects/KalRegistration.h"

#include "Objects/KalClassIdManager.h"

#include "ZyRxClass.h"

#include <algorithm>
#include <cwchar>
#include <unordered_map>
#include <vector>

namespace {

// Records join from static initialisers in any order, before their classes exist; they are matched to their
// runtime classes on the first lookup after each registration.
struct ClassTable {
    std::vector<const KalClassRecord*> records;
    std::unordered_map<const ZyRxClass*, const KalClassRecord*> byClass;
    std::size_t resolvedCount = 0;

    void resolve()
    {
        byClass.clear();
        for (const KalClassRecord* record : records) {
            const ZyRxClass* cls = record->desc();
            if (cls == nullptr) {
                continue;
            }
            byClass[cls] = record;
            if (record->classId != KalClassIdManager::kNullClassId) {
                // A refusal means that another class holds the number: the first keeps it.
                [[maybe_unused]] const auto status = KalClassIdManager::instance().append(cls, record->classId);
            }
        }
        resolvedCount = records.size();
    }
};

ClassTable& classTable()
{
    static ClassTable table;
    return table;
}

const KalClassRecord* findRecord(const ZyRxClass* cls)
{
    ClassTable& table = classTable();
    auto found = table.byClass.find(cls);
    if (found == table.byClass.end() || table.resolvedCount != table.records.size()) {
        table.resolve();
        found = table.byClass.find(cls);
    }
    return found != table.byClass.end() ? found->second : nullptr;
}

} // namespace

KalClassRecord::KalClassRecord(DescFunction descFunction, bool copyFromDeclared, std::uint16_t id)
    : desc(descFunction), declaresCopyFrom(copyFromDeclared), classId(id)
{
    classTable().records.push_back(this);
}

KalClassRecord::~KalClassRecord()
{
    // A module that is unloaded takes its records with it.
    ClassTable& table = classTable();
    std::erase(table.records, this);
    std::erase_if(table.byClass, [this](const auto& entry) { return entry.second == this; });
    table.resolvedCount = 0;
}

namespace Kal {

const KalClassRecord* classRecord(const ZyRxClass* cls)
{
    return cls != nullptr ? findRecord(cls) : nullptr;
}

bool copiesThroughFiler(const ZyRxClass* cls)
{
    const KalClassRecord* record = classRecord(cls);
    return record != nullptr && !record->declaresCopyFrom;
}

std::vector<const ZyRxClass*> registeredClasses()
{
    ClassTable& table = classTable();
    table.resolve();
    std::vector<const ZyRxClass*> classes;
    classes.reserve(table.byClass.size());
    for (const auto& entry : table.byClass) {
        classes.push_back(entry.first);
    }
    std::sort(classes.begin(), classes.end(),
              [](const ZyRxClass* a, const ZyRxClass* b) { return std::wcscmp(a->name(), b->name()) < 0; });
    return classes;
}

} // namespace Kal
