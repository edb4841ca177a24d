// A protocol extension that an object class carries so that a command can make an object of one of the class's
// kinds, named by a sub-type number, and set an existing one to a kind, without knowing the class.
#pragma once

#include "ZyRxObject.h"
#include "ZyRxRegistration.h"

#include <cstdint>
#include <memory>

class KalDbEntity;

namespace Kal {

// Which kind of object of a class is wanted; a class that needs more to make its kinds derives from it.
class SubTypeDataBase {
public:
    explicit SubTypeDataBase(std::int32_t subType = 0) : m_subType(subType) {}
    virtual ~SubTypeDataBase();

    std::int32_t subType() const { return m_subType; }

private:
    std::int32_t m_subType;
};

} // namespace Kal

class KalObjectFactoryBySubTypePE : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalObjectFactoryBySubTypePE);

    KalObjectFactoryBySubTypePE() = default;
    ~KalObjectFactoryBySubTypePE() override;

    // A new object of the kind, in no drawing; none here.
    virtual std::unique_ptr<KalDbEntity> createObjectBySubType(const Kal::SubTypeDataBase* data) const;
    // Makes the entity one of the kind; nothing here.
    virtual void setObjectSubType(KalDbEntity* entity, const Kal::SubTypeDataBase* data) const;
};
