// The deprecators that modules register while loaded, in the order registered.
#pragma once

#include "Utils/KalOrderedRegistry.h"

class KalDeprecator;

class KalDeprecationManager : public KalOrderedRegistry<KalDeprecator> {
public:
    static KalDeprecationManager& instance();

    bool registerDeprecator(KalDeprecator* deprecator) { return add(deprecator); }
    bool unregisterDeprecator(KalDeprecator* deprecator) { return remove(deprecator); }

private:
    KalDeprecationManager() = default;
};
