#include "Notifications/KalParamChangeListenerMgr.h"

KalParamChangeListenerMgr& KalParamChangeListenerMgr::instance()
{
    static KalParamChangeListenerMgr manager;
    return manager;
}
