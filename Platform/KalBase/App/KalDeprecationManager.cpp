#include "App/KalDeprecationManager.h"

KalDeprecationManager& KalDeprecationManager::instance()
{
    static KalDeprecationManager manager;
    return manager;
}
