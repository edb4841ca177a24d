// Which material component of a door a display component of one of its displays shows.
#include "KalDoor/KalImpDoor.h"

#include "KalDoor/KalDoorStrings.h"
#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDbDispRepDoor.h"
#include "KalDoorDisplay/KalDbDispRepDoorModel.h"
#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpening/KalOpeningStrings.h"

#include "App/QuintorApp.h"

#include "KalRmCString.h"
#include "ZyDbOpen.h"

namespace {

bool sameName(const KalRmCString& name, const std::wstring& other)
{
    return name.CompareNoCase(other) == 0;
}

// Gives the name the answer, leaving a name that already equals it as it is.
Hosk::ErrorStatus answer(KalRmCString& materialComponentName, const std::wstring& value)
{
    if (materialComponentName.str() != value) {
        materialComponentName = KalRmCString(value);
    }
    return Hosk::eOk;
}

std::wstring moduleText(int number)
{
    return KalRmCString(GetQuintorAppName(), number).str();
}

} // namespace

Hosk::ErrorStatus KalImpDoor::getObjectMaterialComponentNameForDisplayComp(ZyDbObjectId displayPropsId,
                                                                           ZyDbObjectId displayRepId,
                                                                           const KalRmCString& displayComponentName,
                                                                           KalRmCString& materialComponentName) const
{
    ZyDbObjectPointer<KalDbDispRepDoor> representation(displayRepId, ZyDb::kForRead);
    if (!representation) {
        return representation.openStatus();
    }
    const std::wstring panelMaterial = moduleText(kPanelComponentName);
    if (sameName(displayComponentName, KalDbDispPropsDoor::panelDispCompName()) ||
        sameName(displayComponentName, panelMaterial)) {
        return answer(materialComponentName, panelMaterial);
    }
    if (sameName(displayComponentName, KalDbDispPropsDoor::frameDispCompName())) {
        return answer(materialComponentName, KalDbDispPropsDoor::frameDispCompName());
    }
    if (sameName(displayComponentName, KalDbDispPropsDoor::stopDispCompName())) {
        return answer(materialComponentName, KalDbDispPropsDoor::stopDispCompName());
    }
    // Only the model display draws glass and muntins with materials.
    if (KalDbDispRepDoorModel::cast(representation.object()) == nullptr) {
        return Hosk::eNotApplicable;
    }
    if (sameName(displayComponentName, KalDbDispPropsDoor::glassDispCompName())) {
        return answer(materialComponentName, KalDbDispPropsDoor::glassDispCompName());
    }
    ZyDbObjectPointer<KalDbDispPropsDoor> properties(displayPropsId, ZyDb::kForRead);
    if (!properties) {
        return Hosk::eNotApplicable;
    }
    for (int index = 0; index < properties->muntinsBlockCount(); ++index) {
        const KalMuntinsBlock* block = properties->muntinsBlockAt(index);
        if (block != nullptr && sameName(displayComponentName, block->blockName().str())) {
            return answer(materialComponentName, moduleText(kMuntinsComponentName));
        }
    }
    // A component that no door material stands for, the swing for one, has no material name.
    return Hosk::eNotApplicable;
}
