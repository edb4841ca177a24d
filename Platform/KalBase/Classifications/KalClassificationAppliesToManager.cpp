#include "Classifications/KalClassificationAppliesToManager.h"

#include "ZyRxClass.h"

#include <algorithm>

KalClassificationAppliesToManager* KalClassificationAppliesToManager::instance()
{
    static KalClassificationAppliesToManager manager;
    return &manager;
}

bool KalClassificationAppliesToManager::appliesTo(const ZyRxClass* cls) const
{
    return cls != nullptr && std::any_of(registered().begin(), registered().end(),
                                         [cls](const ZyRxClass* registered) { return cls->isDerivedFrom(registered); });
}
