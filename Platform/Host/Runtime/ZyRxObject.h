// The root of every runtime class: an object that knows its class, can be cloned through it, and can be asked
// for the protocol extensions registered on its class or the classes above it.
//
// ZyRxObject carries no data. It is copyable and lives on the stack and in containers by value; only the classes
// that have an identity (runtime classes, dictionaries, services) forbid copying themselves.
#pragma once

#include "HoskErrorStatus.h"

#include <memory>

class ZyRxClass;

namespace ZyRx {

// The answer of comparedTo: where this object stands against the other. Objects without an order of their own
// answer kUnordered unless they are equal.
enum Comparison : int {
    kBefore = -1,
    kEqual = 0,
    kAfter = 1,
    kUnordered = 2,
};

} // namespace ZyRx

class ZyRxObject {
public:
    ZyRxObject() = default;
    ZyRxObject(const ZyRxObject&) = default;
    ZyRxObject& operator=(const ZyRxObject&) = default;
    virtual ~ZyRxObject() = default;

    // The runtime class "ZyRxObject", root of the class tree.
    static ZyRxClass* desc();
    static ZyRxClass* rxInit();
    static ZyRxObject* cast(ZyRxObject* object) { return object; }
    static const ZyRxObject* cast(const ZyRxObject* object) { return object; }
    static ZyRxClass* gpDesc;

    virtual ZyRxClass* isA() const;

    // True when this object's class is the given class or derives from it; false for a null class.
    bool isKindOf(const ZyRxClass* cls) const;

    // A new object of this object's class made by its pseudo-constructor and filled by copyFrom. Null when the
    // class creates no objects or the copy is refused.
    virtual std::unique_ptr<ZyRxObject> clone() const;

    // Copies the other object's state into this one. The root has no state of its own and copies nothing:
    // it refuses with eNotApplicable, so that a class that cannot copy is never taken for one that did.
    [[nodiscard]] virtual Hosk::ErrorStatus copyFrom(const ZyRxObject* other);

    // Identity by default; value classes override both.
    virtual bool isEqualTo(const ZyRxObject* other) const;
    virtual ZyRx::Comparison comparedTo(const ZyRxObject* other) const;

    // The protocol extension registered under the key class on this object's class or its nearest parent
    // that has one; null when none has. An object may answer for itself by overriding subQueryX.
    ZyRxObject* queryX(const ZyRxClass* key) const { return subQueryX(key); }

protected:
    virtual ZyRxObject* subQueryX(const ZyRxClass* key) const;
};
