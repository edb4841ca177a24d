// Either kind of owner of overrides, an entity or a record, behind one interface: what callers of overrides
// need without knowing which base the owner has.
#pragma once

#include "Objects/KalDbEntity.h"
#include "Objects/KalDbServices.h"

#include "ZyDbObject.h"

class KalGenericDbObject {
public:
    explicit KalGenericDbObject(ZyDbObject* object) : m_object(object), m_services(dynamic_cast<KalDbServices*>(object))
    {
    }

    // False for a host object, which has no services of the base library (and so no override list).
    bool isValid() const { return m_services != nullptr; }
    bool isEntity() const { return KalDbEntity::cast(m_object) != nullptr; }
    ZyDbObject* object() const { return m_object; }
    KalDbServices* services() const { return m_services; }

    int overrideCount() const { return m_services != nullptr ? m_services->overrideCount() : 0; }
    KalOverride* getOverrideAt(int index) const
    {
        return m_services != nullptr ? m_services->getOverrideAt(index) : nullptr;
    }
    [[nodiscard]] Hosk::ErrorStatus appendOverride(std::unique_ptr<KalOverride>& override) const
    {
        return m_services != nullptr ? m_services->appendOverride(override) : Hosk::eWrongClass;
    }

private:
    ZyDbObject* m_object;
    KalDbServices* m_services;
};
