/*
 * Builds one display component from a drawing's standard and default properties and hands it over
 * to a component list.
 */
#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "Display/KalDispComp.h"

#include "ZyDbHostApplicationServices.h"

#include <memory>

void KalOpeningDisplay::appendStandardComponent(KalImpArray& list, ZyDbDatabase* database, bool visible)
{
    ZyDbDatabase* drawing = database != nullptr ? database : zydbHostApplicationServices()->workingDatabase();
    auto component = std::make_unique<KalDispCompEnt>();
    static_cast<void>(component->setToStandard(drawing));
    static_cast<void>(component->subSetDatabaseDefaults(drawing));
    // Visibility comes last, so that neither the standard nor the defaults can override the
    // caller's choice.
    static_cast<void>(component->setIsVisible(visible));
    std::unique_ptr<KalImpObj> element = std::move(component);
    static_cast<void>(list.append(element));
}
