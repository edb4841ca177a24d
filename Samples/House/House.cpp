// The house's shared helpers: failures are remembered, layers are made by name.
#include "House.h"

#include "ZyDbLayerTableRecord.h"
#include "ZyDbOpen.h"
#include "ZyDbSymbolTable.h"

#include <cstdio>

// Sets failed and never clears it, so one failure marks the whole house even when later steps
// succeed.
void House::check(Hosk::ErrorStatus status, const char* what)
{
    if (status == Hosk::eOk)
        return;
    std::fprintf(stderr, "house: cannot %s (status %d)\n", what, static_cast<int>(status));
    failed = true;
}

// Returns a null id when the layer table does not open; check has reported that by then, and the
// test before the add keeps the unopened pointer from being used.
ZyDbObjectId House::layer(const wchar_t* name, std::int16_t colorIndex)
{
    ZyDbObjectPointer<ZyDbSymbolTable> layers(database.layerTableId(), ZyDb::kForWrite);
    check(layers.openStatus(), "open the layers");
    auto record = std::make_unique<ZyDbLayerTableRecord>();
    check(record->setName(name), "name a layer");
    record->setColorIndex(colorIndex);
    ZyDbObjectId id;
    if (layers)
        check(layers->add(id, record), "add a layer");
    return id;
}

void makeHouse(House& house)
{
    // The innermost call runs first: walls need the styles' ids, and openings need the walls' ids.
    makeOpenings(house, makeWalls(house, makeWallStyles(house)));
}
