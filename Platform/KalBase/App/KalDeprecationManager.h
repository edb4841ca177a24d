// The deprecators that modules register while loaded, in the order registered; not owned, since each module
// takes its own back at shut-down before deleting it.
#pragma once

#include "Utils/KalOrderedRegistry.h"

#include <vector>

class KalDeprecator;

class KalDeprecationManager {
public:
    static KalDeprecationManager& instance();

    // False for null or a deprecator already registered.
    bool registerDeprecator(KalDeprecator* deprecator) { return m_deprecators.add(deprecator); }
    // False when it was not registered.
    bool unregisterDeprecator(KalDeprecator* deprecator) { return m_deprecators.remove(deprecator); }
    bool isRegistered(const KalDeprecator* deprecator) const { return m_deprecators.contains(deprecator); }
    const std::vector<KalDeprecator*>& deprecators() const { return m_deprecators.items(); }

private:
    KalDeprecationManager() = default;

    KalOrderedRegistry<KalDeprecator> m_deprecators;
};
