// Sub-objects filed embedded in their owner's record: a 16-bit class identifier, then the object's own fields
// (which begin with its class version). A null object is the identifier kNullClassId alone; a class without an
// identifier writes kClassNameFollows and then its runtime name.
#pragma once

#include "Objects/KalImpObj.h"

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

// Marks the filer as having met an embedded object of an unexpected class.
void setWrongClass(ZyDbPmfFiler* filer);

// The same for a member that must hold an object of class T: a stored object of another class is refused with
// eWrongClass, set on the filer as well, and the member is then empty. A stored null object empties it.
template <class T>
[[nodiscard]] Hosk::ErrorStatus readObjectAs(ZyDbPmfFiler* filer, std::unique_ptr<T>& object, const KalOwner& owner,
                                             bool inPlace = false)
{
    std::unique_ptr<KalImpObj> read(object.release());
    const Hosk::ErrorStatus status = readObject(filer, read, owner, inPlace);
    if (status == Hosk::eOk && read != nullptr && T::cast(read.get()) == nullptr) {
        setWrongClass(filer);
        return Hosk::eWrongClass;
    }
    object.reset(static_cast<T*>(read.release()));
    return status;
}

} // namespace Kal
