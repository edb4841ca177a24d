// Sub-objects filed embedded in their owner's record: a 16-bit class identifier, then the object's own fields
// (which begin with its class version). A null object is the identifier kNullClassId alone; a class without an
// identifier writes kClassNameFollows and then its runtime name.
#pragma once

#include "HoskErrorStatus.h"

#include <memory>

class KalDbServices;
class KalImpObj;
class ZyDbPmfFiler;
class ZyRxClass;

// The owner that a sub-object gets before its fields are read: a sub-object, a database object or nothing.
struct KalOwner {
    KalOwner() = default;
    KalOwner(KalImpObj* parent) : imp(parent) {}
    KalOwner(KalDbServices* parent) : db(parent) {}
    void adopt(KalImpObj& child) const;

    KalImpObj* imp = nullptr;
    KalDbServices* db = nullptr;
};

namespace Kal {

[[nodiscard]] Hosk::ErrorStatus writeObject(ZyDbPmfFiler* filer, const KalImpObj* object);

// Reads the class item of an embedded object: null for a stored null object. An unknown identifier or name
// gives eClassNotRegistered, and sets the filer's status, since the bytes that follow cannot be read.
[[nodiscard]] Hosk::ErrorStatus readObjectClass(ZyDbPmfFiler* filer, const ZyRxClass*& cls);

// A new sub-object of the class; null when the class is not a sub-object class or creates no objects.
std::unique_ptr<KalImpObj> createObject(const ZyRxClass* cls);

// Reads an embedded object into `object`: a new object of the stored class, which gets its owner before its
// fields are read, so that its reader can reach the drawing. With `inPlace`, an existing object of the stored
// class is read into instead, so that its transient fields survive.
[[nodiscard]] Hosk::ErrorStatus readObject(ZyDbPmfFiler* filer, std::unique_ptr<KalImpObj>& object,
                                           const KalOwner& owner, bool inPlace = false);

} // namespace Kal
