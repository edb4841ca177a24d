#include "Objects/KalParamInfo.h"

#include "ZyRxClass.h"

bool KalParamInfo::comesFrom(const ZyRxClass* cls) const
{
    if (cls == nullptr) {
        return false;
    }
    if (m_class != nullptr && m_class->isDerivedFrom(cls)) {
        return true;
    }
    return m_objectClass != nullptr && m_objectClass->isDerivedFrom(cls);
}

const ZyRxClass* KalParamInfo::classOf(const ZyRxObject* object)
{
    return object != nullptr ? object->isA() : nullptr;
}
