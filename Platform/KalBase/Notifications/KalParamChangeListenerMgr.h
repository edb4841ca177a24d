// The listeners to parameter changes that libraries register while loaded, in the order registered. The
// manager does not own them: whoever registers a listener takes it back before deleting it.
#pragma once

#include "Utils/KalOrderedRegistry.h"

#include <vector>

class KalListener;

class KalParamChangeListenerMgr {
public:
    static KalParamChangeListenerMgr& instance();

    // False for null or a listener already registered.
    bool registerListener(KalListener* listener) { return m_listeners.add(listener); }
    // False when the listener was not registered.
    bool unregisterListener(KalListener* listener) { return m_listeners.remove(listener); }
    bool isRegistered(const KalListener* listener) const { return m_listeners.contains(listener); }
    const std::vector<KalListener*>& listeners() const { return m_listeners.items(); }

private:
    KalParamChangeListenerMgr() = default;

    KalOrderedRegistry<KalListener> m_listeners;
};
