// What the styles of doors and windows hold alike: the outline of the opening (an opening shape, or a custom
// profile definition) and one material per component, the components numbered from 1. Each style says under
// which parameter numbers and with which class a change is recorded, and which names its components have; it
// keeps its own fields and its own stored form, so this level adds nothing to what a style files.
#pragma once

#include "KalOpeningShapes/KalOpenShape.h"

#include "App/QuintorApp.h"
#include "Dictionaries/KalImpDictRecord.h"

#include "KalRmCString.h"
#include "ZyDbObjectId.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ZyRxClass;

// The numbers by which a filler style records its changes, and the name resources of its material components.
template <int MaterialCount>
struct KalOpenFillerStyleLayout {
    ZyRxClass* (*recordedClass)();
    std::int32_t shapeParam;
    std::int32_t customShapeParam;
    std::int32_t firstMaterialParam;
    std::array<int, MaterialCount> materialNames;
};

template <int MaterialCount>
class KalImpOpenFillerStyle : public KalImpDictRecord {
public:
    static constexpr int kMaterialCount = MaterialCount;
    static constexpr int kFirstMaterialComponent = 1;
    static constexpr int kLastMaterialComponent = MaterialCount;

    const ZyDbObjectId& customShapeId() const { return m_customShapeId; }

    // Makes the style custom-shaped by the profile definition; eNullObjectId for a null id.
    [[nodiscard]] Hosk::ErrorStatus setCustomShapeId(const ZyDbObjectId& id)
    {
        if (id.isNull()) {
            return Hosk::eNullObjectId;
        }
        if (id == m_customShapeId && m_shape == KalOpenShape::kCustom) {
            return Hosk::eOk;
        }
        assertParentWriteEnabled();
        recordParameterChanged(m_layout->customShapeParam, m_layout->recordedClass(), kNoChangeFlags);
        m_customShapeId = id;
        m_shape = KalOpenShape::kCustom;
        recordParentReferencesModified();
        return Hosk::eOk;
    }

    // The material of a component; null for a number that names none.
    ZyDbObjectId getMaterialId(int component) const
    {
        return validComponent(component) ? m_materials[slot(component)] : ZyDbObjectId();
    }
    // Appends the component numbers, (their names,) and their materials, in the components' order.
    void getMaterialComponents(std::vector<int>& components, std::vector<ZyDbObjectId>& materials) const
    {
        for (int component = kFirstMaterialComponent; component <= kLastMaterialComponent; ++component) {
            components.push_back(component);
        }
        materials.insert(materials.end(), m_materials.begin(), m_materials.end());
    }
    void getMaterialComponents(std::vector<int>& components, std::vector<std::wstring>& names,
                               std::vector<ZyDbObjectId>& materials) const
    {
        getMaterialComponents(components, materials);
        for (const int resource : m_layout->materialNames) {
            names.push_back(KalRmCString(GetQuintorAppName(), resource).str());
        }
    }
    // Stores each pair whose number names a component and whose material differs; other numbers are ignored.
    // Always eOk.
    [[nodiscard]] Hosk::ErrorStatus setMaterialComponents(const std::vector<int>& components,
                                                          const std::vector<ZyDbObjectId>& materials)
    {
        const std::size_t pairs = std::min(components.size(), materials.size());
        for (std::size_t index = 0; index < pairs; ++index) {
            const int component = components[index];
            if (!validComponent(component) || materials[index] == m_materials[slot(component)]) {
                continue;
            }
            assertParentWriteEnabled();
            recordParameterChanged(m_layout->firstMaterialParam + slot(component), m_layout->recordedClass());
            recordParentReferencesModified();
            m_materials[slot(component)] = materials[index];
        }
        return Hosk::eOk;
    }

protected:
    // Size and shape changes are recorded without change flags; material changes with all of them.
    static constexpr std::int32_t kNoChangeFlags = 0;

    explicit KalImpOpenFillerStyle(const KalOpenFillerStyleLayout<MaterialCount>& layout) : m_layout(&layout) {}

    // Stores a value that differs from the field's, the change recorded without change flags.
    template <class T>
    void setUnflagged(T& field, const T& value, std::int32_t parameter)
    {
        if (value != field) {
            assertParentWriteEnabled();
            recordParameterChanged(parameter, m_layout->recordedClass(), kNoChangeFlags);
            field = value;
        }
    }

    static bool validComponent(int component)
    {
        return component >= kFirstMaterialComponent && component <= kLastMaterialComponent;
    }
    static std::size_t slot(int component) { return static_cast<std::size_t>(component - kFirstMaterialComponent); }

    // eInvalidInput for the custom shape or beyond: that comes only from setCustomShapeId. Choosing a shape drops
    // the custom profile.
    [[nodiscard]] Hosk::ErrorStatus setShapeField(KalOpenShape::ShapeType shape)
    {
        if (static_cast<std::uint32_t>(shape) >= static_cast<std::uint32_t>(KalOpenShape::kCustom)) {
            return Hosk::eInvalidInput;
        }
        if (shape == m_shape) {
            return Hosk::eOk;
        }
        assertParentWriteEnabled();
        recordParameterChanged(m_layout->shapeParam, m_layout->recordedClass(), kNoChangeFlags);
        if (!m_customShapeId.isNull()) {
            m_customShapeId = ZyDbObjectId::kNull;
            recordParentReferencesModified();
        }
        m_shape = shape;
        return Hosk::eOk;
    }

    // Takes the shape and materials of another style of the same kind.
    void copyFillerFields(const KalImpOpenFillerStyle& other)
    {
        m_shape = other.m_shape;
        m_customShapeId = other.m_customShapeId;
        m_materials = other.m_materials;
    }

    KalOpenShape::ShapeType m_shape = KalOpenShape::kRect;
    ZyDbObjectId m_customShapeId;
    // One per component, in the components' order.
    std::array<ZyDbObjectId, MaterialCount> m_materials{};

private:
    const KalOpenFillerStyleLayout<MaterialCount>* m_layout;
};
