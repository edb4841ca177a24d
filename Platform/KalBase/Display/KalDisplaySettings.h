// The version of a drawing's display settings: it rises whenever a representation, a display set, a display
// configuration or display properties close modified (erasure included), so that a cache of what an entity
// draws can tell that it is stale.
#pragma once

#include <cstdint>

class ZyDbDatabase;
class ZyDbObject;

namespace KalDisplaySettings {

std::uint64_t version(const ZyDbDatabase* database);
// Called from the closing of a display object; counts a change when the close commits a modification.
void noteClose(const ZyDbObject& object);

} // namespace KalDisplaySettings
