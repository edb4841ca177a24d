// The listeners to parameter changes that libraries register while loaded, in the order registered. The
// manager does not own them: whoever registers a listener takes it back before deleting it.
#pragma once

#include <vector>

class KalListener;

class KalParamChangeListenerMgr {
public:
    static KalParamChangeListenerMgr& instance();

    // False for null or a listener already registered.
    bool registerListener(KalListener* listener);
    // False when the listener was not registered.
    bool unregisterListener(KalListener* listener);
    bool isRegistered(const KalListener* listener) const;
    const std::vector<KalListener*>& listeners() const { return m_listeners; }

private:
    KalParamChangeListenerMgr() = default;

    std::vector<KalListener*> m_listeners;
};
