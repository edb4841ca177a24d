// A listener to parameter changes of objects: which classes it wants to hear about, which classes it keeps out
// although a base class is wanted, and which parameters of a class it cares for. A class counts with every
// class derived from it. Listeners are kept by the parameter-change listener manager.
#pragma once

#include <utility>
#include <vector>

class ZyRxClass;

class KalListener {
public:
    KalListener() = default;
    virtual ~KalListener() = default;
    KalListener(const KalListener&) = delete;
    KalListener& operator=(const KalListener&) = delete;

    // Each class is kept once, in the order first given; null is refused. False when nothing was added.
    bool addClassToNotify(const ZyRxClass* cls);
    bool removeClassToNotify(const ZyRxClass* cls);
    bool addClassNotToNotify(const ZyRxClass* cls);
    // A class's parameter, kept once, in the order given.
    bool addClassParam(const ZyRxClass* cls, int parameter);

    // True for a class derived from a class to notify and from no class kept out.
    bool isClassToNotify(const ZyRxClass* cls) const;
    // True when the parameter is registered for the class or a class it derives from.
    bool isClassParam(const ZyRxClass* cls, int parameter) const;
    // The parameters registered for exactly this class, in the order given.
    std::vector<int> classParams(const ZyRxClass* cls) const;
    const std::vector<const ZyRxClass*>& classesToNotify() const { return m_toNotify; }

private:
    std::vector<const ZyRxClass*> m_toNotify;
    std::vector<const ZyRxClass*> m_notToNotify;
    std::vector<std::pair<const ZyRxClass*, int>> m_params;
};
