// The material assignments that an object makes for itself, applied to the materials its style names.
#include "Modeler/KalMaterialUtils.h"

#include "Overrides/KalGenericDbObject.h"
#include "Overrides/KalOverride.h"

bool KalMaterialUtils::updateMaterialIdForOverride(const ZyDbObject* object, std::int32_t location,
                                                   std::int32_t component, ZyDbObjectId& materialId)
{
    // Reading the override list changes nothing; the wrapper only wants a writable pointer.
    const KalGenericDbObject owner(const_cast<ZyDbObject*>(object));
    const KalOverrideMaterialAssignment* assigned = nullptr;
    for (int index = 0; index < owner.overrideCount(); ++index) {
        const auto* assignment = KalOverrideMaterialAssignment::cast(owner.getOverrideAt(index));
        if (assignment != nullptr && assignment->location() == location && assignment->component() == component &&
            !assignment->material().isNull()) {
            assigned = assignment;
        }
    }
    if (assigned == nullptr) {
        return false;
    }
    materialId = assigned->material();
    return true;
}
