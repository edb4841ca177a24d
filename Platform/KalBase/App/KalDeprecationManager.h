// The deprecators that modules register while loaded, in the order registered; not owned, since each module
// takes its own back at shut-down before deleting it.
#pragma once

#include <vector>

class KalDeprecator;

class KalDeprecationManager {
public:
    static KalDeprecationManager& instance();

    // False for null or a deprecator already registered.
    bool registerDeprecator(KalDeprecator* deprecator);
    // False when it was not registered.
    bool unregisterDeprecator(KalDeprecator* deprecator);
    bool isRegistered(const KalDeprecator* deprecator) const;
    const std::vector<KalDeprecator*>& deprecators() const { return m_deprecators; }

private:
    KalDeprecationManager() = default;

    std::vector<KalDeprecator*> m_deprecators;
};
