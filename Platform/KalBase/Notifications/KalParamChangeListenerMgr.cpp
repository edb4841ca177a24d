#include "Notifications/KalParamChangeListenerMgr.h"

#include <algorithm>

KalParamChangeListenerMgr& KalParamChangeListenerMgr::instance()
{
    static KalParamChangeListenerMgr manager;
    return manager;
}

bool KalParamChangeListenerMgr::registerListener(KalListener* listener)
{
    if (listener == nullptr || isRegistered(listener)) {
        return false;
    }
    m_listeners.push_back(listener);
    return true;
}

bool KalParamChangeListenerMgr::unregisterListener(KalListener* listener)
{
    return std::erase(m_listeners, listener) > 0;
}

bool KalParamChangeListenerMgr::isRegistered(const KalListener* listener) const
{
    return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
}
