// What a representation pushes to draw one of its display components: the component, its name, and, for a
// piece that may be drawn by material, the material it is made of, the kind of graphics drawn (which of the
// material's components stands in) and the material information that marks the piece for selection.
// KalStreamHosk::pushDisplayProps takes it; the record only carries what it was given, and owns none of it.
#pragma once

#include "ZyDbObjectId.h"

#include <cstdint>
#include <string>
#include <utility>

class KalDispCompEnt;
class KalDispMaterialInfo;

// The kinds of graphics drawn by material; callers pass the numbers, so the values are fixed.
namespace KalByMaterial {
enum Type : std::int32_t {
    // Not drawn by material: the object's component alone applies.
    kNone = 0,
    // Lines and curves of plan views.
    kLinework = 1,
    // Bodies of model views.
    kBody = 3,
    // The fill of a cut region in plan.
    kHatch = 4,
};
} // namespace KalByMaterial

class KalDispCompPushPopData {
public:
    KalDispCompPushPopData() = default;
    KalDispCompPushPopData(const KalDispCompEnt* component, std::string name, ZyDbObjectId materialId = {},
                           std::int32_t byMaterialType = KalByMaterial::kNone,
                           const KalDispMaterialInfo* materialInfo = nullptr)
        : m_component(component), m_name(std::move(name)), m_materialId(materialId), m_byMaterialType(byMaterialType),
          m_materialInfo(materialInfo)
    {
    }

    const KalDispCompEnt* component() const { return m_component; }
    void setComponent(const KalDispCompEnt* component) { m_component = component; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // The material, the kind of graphics and the selection information together, as a caller that draws a
    // piece by material gives them.
    void setMaterialDisplayCompData(ZyDbObjectId materialId, std::int32_t byMaterialType,
                                    const KalDispMaterialInfo* materialInfo)
    {
        m_materialId = materialId;
        m_byMaterialType = byMaterialType;
        m_materialInfo = materialInfo;
    }
    ZyDbObjectId materialId() const { return m_materialId; }
    std::int32_t byMaterialType() const { return m_byMaterialType; }
    const KalDispMaterialInfo* materialInfo() const { return m_materialInfo; }

private:
    const KalDispCompEnt* m_component = nullptr;
    std::string m_name;
    ZyDbObjectId m_materialId;
    std::int32_t m_byMaterialType = KalByMaterial::kNone;
    const KalDispMaterialInfo* m_materialInfo = nullptr;
};
