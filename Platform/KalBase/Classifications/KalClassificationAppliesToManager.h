// The classes whose objects classifications may be applied to, as modules register them while loaded: a
// classification offers itself for an object of a registered class or of a class derived from one.
#pragma once

#include <vector>

class ZyRxClass;

class KalClassificationAppliesToManager {
public:
    static KalClassificationAppliesToManager* instance();

    // Each class once, in the order first given; false for null or a class already registered.
    bool registerClass(const ZyRxClass* cls);
    // False when the class was not registered.
    bool unregisterClass(const ZyRxClass* cls);
    // True when the class or a class it derives from is registered.
    bool appliesTo(const ZyRxClass* cls) const;
    const std::vector<const ZyRxClass*>& classes() const { return m_classes; }

private:
    KalClassificationAppliesToManager() = default;

    std::vector<const ZyRxClass*> m_classes;
};
