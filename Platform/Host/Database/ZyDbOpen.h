// Opening objects by id, and the host's scope pointer.
//
// zydbOpenZyDbObject gives 16 for a null id, 20 for an id that names nothing (a destroyed drawing, a
// stand-in), 80 for an erased object unless openErased, and otherwise the status of the open table in
// ZyDbObject.h. An object not yet read from its file is read on the spot. zydbOpenObject<T> tests the id's
// class first and lets a proxy pass; a proxy or object that is not a T is closed again and gives 46.
#pragma once

#include "ZyDb.h"
#include "ZyDbObject.h"
#include "ZyDbObjectId.h"

#include "HoskErrorStatus.h"

#include <utility>

class ZyDbEntity;
class ZyDbProxyObject;

[[nodiscard]] Hosk::ErrorStatus zydbOpenZyDbObject(ZyDbObject*& object, ZyDbObjectId id, ZyDb::OpenMode mode,
                                                   bool openErased = false);

// zydbOpenObject for entities: 46 for an object that is not an entity.
[[nodiscard]] Hosk::ErrorStatus zydbOpenZyDbEntity(ZyDbEntity*& entity, ZyDbObjectId id, ZyDb::OpenMode mode,
                                                   bool openErased = false);

namespace ZyDbOpenDetail {
bool classAllowsOpen(ZyDbObjectId id, const ZyRxClass* wanted);
// The object itself, without opening it; null when the id names nothing. An unread object is read first.
ZyDbObject* residentObject(ZyDbObjectId id);
} // namespace ZyDbOpenDetail

template <class T>
[[nodiscard]] Hosk::ErrorStatus zydbOpenObject(T*& object, ZyDbObjectId id, ZyDb::OpenMode mode,
                                               bool openErased = false)
{
    object = nullptr;
    if (id.isNull()) {
        return Hosk::eNullObjectId;
    }
    if (!ZyDbOpenDetail::classAllowsOpen(id, T::desc())) {
        return id.isValid() ? Hosk::eWrongClass : Hosk::eInvalidObject;
    }
    ZyDbObject* opened = nullptr;
    const Hosk::ErrorStatus status = zydbOpenZyDbObject(opened, id, mode, openErased);
    if (status != Hosk::eOk) {
        return status;
    }
    object = T::cast(opened);
    if (object == nullptr) {
        static_cast<void>(opened->close());
        return Hosk::eWrongClass;
    }
    return Hosk::eOk;
}

// Opens an object for a scope and closes it at the end: the host's own smart pointer. It follows the open
// table, except that it also succeeds on an object already open for write (or being undone), which it borrows
// as it is: it then closes nothing, so no subClose runs.
template <class T>
class ZyDbObjectPointer {
public:
    ZyDbObjectPointer() = default;
    ZyDbObjectPointer(ZyDbObjectId id, ZyDb::OpenMode mode, bool openErased = false) { open(id, mode, openErased); }
    ZyDbObjectPointer(const ZyDbObjectPointer&) = delete;
    ZyDbObjectPointer& operator=(const ZyDbObjectPointer&) = delete;
    ~ZyDbObjectPointer() { static_cast<void>(close()); }

    Hosk::ErrorStatus open(ZyDbObjectId id, ZyDb::OpenMode mode, bool openErased = false)
    {
        static_cast<void>(close());
        m_id = id;
        m_status = zydbOpenObject(m_object, id, mode, openErased);
        if (m_status == Hosk::eWasOpenForWrite || m_status == Hosk::eWasOpenForUndo) {
            m_status = borrow(id);
        } else {
            m_owned = m_status == Hosk::eOk;
        }
        return m_status;
    }
    Hosk::ErrorStatus close()
    {
        Hosk::ErrorStatus status = Hosk::eOk;
        // The object's drawing may have let it go meanwhile (destroyed, or emptied into a reference's
        // shell); then there is nothing left to close.
        if (m_object != nullptr && m_owned && ZyDbOpenDetail::residentObject(m_id) == m_object) {
            status = m_object->close();
        }
        m_object = nullptr;
        m_owned = false;
        return status;
    }

    Hosk::ErrorStatus openStatus() const { return m_status; }
    T* object() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    Hosk::ErrorStatus borrow(ZyDbObjectId id);

    ZyDbObjectId m_id;
    T* m_object = nullptr;
    bool m_owned = false;
    Hosk::ErrorStatus m_status = Hosk::eNullObjectId;
};

template <class T>
Hosk::ErrorStatus ZyDbObjectPointer<T>::borrow(ZyDbObjectId id)
{
    m_object = T::cast(ZyDbOpenDetail::residentObject(id));
    m_owned = false;
    return m_object != nullptr ? Hosk::eOk : Hosk::eWrongClass;
}
