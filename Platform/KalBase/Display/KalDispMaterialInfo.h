// Where the material of a display component was found, so that a picked piece leads back to the component:
// the kind of place (a style), the style, the component within it, and whether an override on the object
// replaced the style's material.
#pragma once

#include "ZyDbObjectId.h"

#include <cstdint>

class KalDispMaterialInfo {
public:
    // The material is a style component's.
    static constexpr std::int32_t kStyleLocation = 1;

    KalDispMaterialInfo() = default;
    KalDispMaterialInfo(std::int32_t location, ZyDbObjectId styleId, std::int32_t componentId, bool overridden = false)
        : m_location(location), m_styleId(styleId), m_componentId(componentId), m_overridden(overridden)
    {
    }

    std::int32_t location() const { return m_location; }
    ZyDbObjectId styleId() const { return m_styleId; }
    std::int32_t componentId() const { return m_componentId; }
    bool isOverridden() const { return m_overridden; }
    void setOverridden(bool overridden) { m_overridden = overridden; }

    bool operator==(const KalDispMaterialInfo&) const = default;

private:
    std::int32_t m_location = 0;
    ZyDbObjectId m_styleId;
    std::int32_t m_componentId = 0;
    bool m_overridden = false;
};
