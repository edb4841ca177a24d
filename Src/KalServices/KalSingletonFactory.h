// One object per runtime class, made through the class on first request and owned until removed. The objects
// are kept in the order of their class names, so that a walk over them is the same on every run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

class ZyRxClass;
class ZyRxObject;

class KalSingletonFactory {
public:
    using Visitor = std::function<void(const ZyRxClass*, ZyRxObject*)>;

    KalSingletonFactory() = default;
    KalSingletonFactory(const KalSingletonFactory&) = delete;
    KalSingletonFactory& operator=(const KalSingletonFactory&) = delete;
    virtual ~KalSingletonFactory();

    // The object of the class, made on the first request; null for a null class or one that makes no object.
    ZyRxObject* instance(const ZyRxClass* cls);
    // Deletes the object of the class; false when there is none.
    bool remove(const ZyRxClass* cls);
    // Calls the visitor for every class and its object, in the order of the class names.
    void dump(const Visitor& visitor = [](const ZyRxClass*, ZyRxObject*) {}) const;

private:
    struct Entry {
        const ZyRxClass* cls;
        std::unique_ptr<ZyRxObject> object;
    };
    std::map<std::wstring, Entry> m_objects;
};
