// The classes whose objects classifications may be applied to, as modules register them while loaded: a
// classification offers itself for an object of a registered class or of a class derived from one.
#pragma once

#include "Utils/KalOrderedRegistry.h"

class ZyRxClass;

class KalClassificationAppliesToManager : public KalOrderedRegistry<const ZyRxClass> {
public:
    static KalClassificationAppliesToManager* instance();

    bool registerClass(const ZyRxClass* cls) { return add(cls); }
    bool unregisterClass(const ZyRxClass* cls) { return remove(cls); }
    // True when the class or a class it derives from is registered.
    bool appliesTo(const ZyRxClass* cls) const;

private:
    KalClassificationAppliesToManager() = default;
};
