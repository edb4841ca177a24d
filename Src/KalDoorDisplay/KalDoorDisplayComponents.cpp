/*
 * Builds one display component from the drawing's standard and defaults and passes it on to the
 * caller's list.
 */
#include "KalDoorDisplay/KalDoorDisplayComponents.h"

#include "Display/KalDispComp.h"

#include <memory>

void KalDoorDisplay::appendStandardComponent(KalImpArray& list, ZyDbDatabase* database, bool visible)
{
    auto component = std::make_unique<KalDispCompEnt>();
    static_cast<void>(component->setToStandard(database));
    static_cast<void>(component->subSetDatabaseDefaults(database));
    // Set after the defaults, so the caller's choice stands whatever they contain.
    static_cast<void>(component->setIsVisible(visible));
    std::unique_ptr<KalImpObj> element = std::move(component);
    static_cast<void>(list.append(element));
}
