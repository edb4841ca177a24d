// Pushing display components from a representation's push data: pieces drawn by material take the appearance
// that their material supplies for the kind of graphics drawn.
#include "Display/KalStreamHosk.h"

#include "Display/KalDispComp.h"
#include "Display/KalDispCompHatch.h"
#include "Display/KalDispCompPushPopData.h"
#include "Materials/KalDbMaterialDef.h"
#include "Objects/KalDbObjectPointer.h"

namespace {

// The material's component that stands in for the pushed one while the material stays open; null when the
// piece is not drawn by material, the material does not open, or the material's component is inherited.
class MaterialStandIn {
public:
    explicit MaterialStandIn(const KalDispCompPushPopData& data)
        : m_material(drawnByMaterial(data) ? data.materialId() : ZyDbObjectId::kNull, ZyDb::kForRead)
    {
        if (m_material.openStatus() != Hosk::eOk) {
            return;
        }
        const KalDispCompEnt* supplied = m_material->displayComponent(data.byMaterialType());
        if (supplied != nullptr && !supplied->isInherited()) {
            m_component = supplied;
        }
    }

    const KalDispCompEnt* component() const { return m_component; }

private:
    static bool drawnByMaterial(const KalDispCompPushPopData& data)
    {
        const KalDispCompEnt* own = data.component();
        return own != nullptr && own->byMaterial() && own->byMaterialDisplay() &&
               data.byMaterialType() != KalByMaterial::kNone && !data.materialId().isNull();
    }

    KalDbSmartObjectPointer<KalDbMaterialDef> m_material;
    const KalDispCompEnt* m_component = nullptr;
};

// A component that is no hatch fills solid.
ZyGiHatchPattern patternOf(const KalDispCompEnt* component)
{
    const auto* hatch = KalDispCompHatch::cast(component);
    return hatch != nullptr ? hatch->pattern() : ZyGiHatchPattern::solid();
}

bool isShown(const KalDispCompEnt* component)
{
    return component != nullptr && component->isVisible() && component->isApplicable();
}

} // namespace

bool KalStreamHosk::pushDisplayProps(const KalDispCompPushPopData& data)
{
    if (!isShown(data.component())) {
        return false;
    }
    const MaterialStandIn standIn(data);
    if (standIn.component() == nullptr) {
        return pushAppearance(*data.component(), data.name());
    }
    return isShown(standIn.component()) && pushAppearance(*standIn.component(), data.name());
}

void KalStreamHosk::streamByMaterialHatch(const KalDispCompPushPopData& data, const KalGeProfile& profile,
                                          const ZyGePoint3d& patternOrigin)
{
    if (!isShown(data.component())) {
        return;
    }
    const MaterialStandIn standIn(data);
    const KalDispCompEnt* appearance = standIn.component() != nullptr ? standIn.component() : data.component();
    if (!isShown(appearance) || !pushAppearance(*appearance, data.name())) {
        return;
    }
    streamHatch(profile, patternOf(appearance), patternOrigin);
    static_cast<void>(popDisplayProps());
}

ZyGiHatchPattern KalStreamHosk::hatchPatternOf(const KalDispCompPushPopData& data)
{
    const MaterialStandIn standIn(data);
    return patternOf(standIn.component() != nullptr ? standIn.component() : data.component());
}
