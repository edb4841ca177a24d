// The runtime's process-wide state, shared by the files of this folder only: the system registry with its
// dictionaries, the classes that wait for their parent, and the class records. Made on first use and never
// destroyed, since static objects of every module use it while they are built and destroyed.
#pragma once

#include "ZyRxDictionary.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class ZyRxClass;
class ZyRxClassRecord;
class ZyRxDynamicLinker;

namespace ZyRx::detail {

struct RuntimeState {
    ZyRxDictionary registry;
    ZyRxDictionary* classes = nullptr;
    ZyRxDictionary* services = nullptr;
    ZyRxDynamicLinker* linker = nullptr;
    // Classes whose parent is not registered, by the parent's name.
    std::multimap<std::wstring, ZyRxClass*, std::less<>> waiting;
    // Live class records in the order in which they were built.
    std::vector<ZyRxClassRecord*> records;
    bool runningRecords = false;
    // The file name of the module whose static initialisers are running; empty for the program.
    std::wstring loadingModule;
};

RuntimeState& state();

// Finds a registered class by name without running waiting records.
ZyRxClass* findRegisteredClass(std::wstring_view name);

// Enters the system's own classes; called once while the state is built.
void registerSystemClasses(RuntimeState& runtime);

} // namespace ZyRx::detail
