// The listeners to parameter changes that libraries register while loaded, in the order registered.
#pragma once

#include "Utils/KalOrderedRegistry.h"

class KalListener;

class KalParamChangeListenerMgr : public KalOrderedRegistry<KalListener> {
public:
    static KalParamChangeListenerMgr& instance();

    bool registerListener(KalListener* listener) { return add(listener); }
    bool unregisterListener(KalListener* listener) { return remove(listener); }

private:
    KalParamChangeListenerMgr() = default;
};
