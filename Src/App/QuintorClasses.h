// The module's runtime classes, registered in one fixed order: parents before their children, each subsystem's
// classes together, so that a new class is one line in its place in the list.
#pragma once

#include "HoskErrorStatus.h"

#include <span>

class ZyRxClass;

using QuintorClassInit = ZyRxClass* (*)();

// The rxInit of every class of the module, in the order of registration.
std::span<const QuintorClassInit> quintorClasses();

// Registers every class of the list, in its order; a class registered already keeps its runtime class.
// eNoObjectCreated when one of them gives no class.
[[nodiscard]] Hosk::ErrorStatus registerQuintorClasses();
