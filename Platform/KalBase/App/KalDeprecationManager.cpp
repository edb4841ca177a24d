#include "App/KalDeprecationManager.h"

#include <algorithm>

KalDeprecationManager& KalDeprecationManager::instance()
{
    static KalDeprecationManager manager;
    return manager;
}

bool KalDeprecationManager::registerDeprecator(KalDeprecator* deprecator)
{
    if (deprecator == nullptr || isRegistered(deprecator)) {
        return false;
    }
    m_deprecators.push_back(deprecator);
    return true;
}

bool KalDeprecationManager::unregisterDeprecator(KalDeprecator* deprecator)
{
    return std::erase(m_deprecators, deprecator) > 0;
}

bool KalDeprecationManager::isRegistered(const KalDeprecator* deprecator) const
{
    return std::find(m_deprecators.begin(), m_deprecators.end(), deprecator) != m_deprecators.end();
}
