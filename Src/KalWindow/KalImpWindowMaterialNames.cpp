// Which material component of a window a display component of one of its displays shows.
#include "KalWindow/KalImpWindow.h"

#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpening/KalOpeningStrings.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalDbDispRepWindow.h"
#include "KalWindowDisplay/KalDbDispRepWindowModel.h"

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

} // namespace

Hosk::ErrorStatus KalImpWindow::getObjectMaterialComponentNameForDisplayComp(ZyDbObjectId displayPropsId,
                                                                             ZyDbObjectId displayRepId,
                                                                             const KalRmCString& displayComponentName,
                                                                             KalRmCString& materialComponentName) const
{
    ZyDbObjectPointer<KalDbDispRepWindow> representation(displayRepId, ZyDb::kForRead);
    if (!representation) {
        return representation.openStatus();
    }
    for (const std::wstring& name :
         {KalDbDispPropsWindow::sashDispCompName(), KalDbDispPropsWindow::frameDispCompName(),
          KalDbDispPropsWindow::glassDispCompName(nullptr)}) {
        if (sameName(displayComponentName, name)) {
            return answer(materialComponentName, name);
        }
    }
    // Only the model displays draw muntins with materials. No display of lower detail maps its own components
    // onto the window's materials here.
    if (KalDbDispRepWindowModel::cast(representation.object()) == nullptr) {
        return Hosk::eNotApplicable;
    }
    ZyDbObjectPointer<KalDbDispPropsWindow> properties(displayPropsId, ZyDb::kForRead);
    if (!properties) {
        return Hosk::eNotApplicable;
    }
    for (int index = 0; index < properties->muntinsBlockCount(); ++index) {
        const KalMuntinsBlock* block = properties->muntinsBlockAt(index);
        if (block != nullptr && sameName(displayComponentName, block->blockName().str())) {
            return answer(materialComponentName, KalRmCString(GetQuintorAppName(), kMuntinsComponentName).str());
        }
    }
    // A component that no window material stands for, the swing for one, has no material name.
    return Hosk::eNotApplicable;
}
