#include "Classifications/KalClassificationAppliesToManager.h"

#include "ZyRxClass.h"

#include <algorithm>

KalClassificationAppliesToManager* KalClassificationAppliesToManager::instance()
{
    static KalClassificationAppliesToManager manager;
    return &manager;
}

bool KalClassificationAppliesToManager::registerClass(const ZyRxClass* cls)
{
    if (cls == nullptr || std::find(m_classes.begin(), m_classes.end(), cls) != m_classes.end()) {
        return false;
    }
    m_classes.push_back(cls);
    return true;
}

bool KalClassificationAppliesToManager::unregisterClass(const ZyRxClass* cls)
{
    return std::erase(m_classes, cls) > 0;
}

bool KalClassificationAppliesToManager::appliesTo(const ZyRxClass* cls) const
{
    return cls != nullptr && std::any_of(m_classes.begin(), m_classes.end(),
                                         [cls](const ZyRxClass* registered) { return cls->isDerivedFrom(registered); });
}
