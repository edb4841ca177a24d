// Scope pointers over database objects.
//
// - KalDbObjectPointer<T> opens by id and closes at the end. It follows the open table exactly, so an object
//   already open for write gives eWasOpenForWrite.
// - KalDbSmartObjectPointer<T> also attaches to an object that is open already, in any state, upgrades it
//   when asked to write, and leaves it in its former mode at the end.
// - KalReadToWrite upgrades an object open for read for a scope and downgrades only what it raised.
// - KalObjRefPtr<T> holds an object that may or may not lie in a drawing: it closes a resident one and deletes
//   any other.
// All give eNullObjectId for a null id and eWrongClass for an object of another class.
#pragma once

#include "ZyDbObject.h"
#include "ZyDbOpen.h"

#include <memory>

template <class T>
class KalDbObjectPointer {
public:
    KalDbObjectPointer() = default;
    KalDbObjectPointer(ZyDbObjectId id, ZyDb::OpenMode mode, bool openErased = false)
    {
        static_cast<void>(open(id, mode, openErased));
    }
    KalDbObjectPointer(const KalDbObjectPointer&) = delete;
    KalDbObjectPointer& operator=(const KalDbObjectPointer&) = delete;
    ~KalDbObjectPointer() { static_cast<void>(close()); }

    Hosk::ErrorStatus open(ZyDbObjectId id, ZyDb::OpenMode mode, bool openErased = false)
    {
        static_cast<void>(close());
        m_status = zydbOpenObject(m_object, id, mode, openErased);
        return m_status;
    }
    Hosk::ErrorStatus close()
    {
        Hosk::ErrorStatus status = Hosk::eOk;
        if (m_object != nullptr) {
            status = m_object->close();
            m_object = nullptr;
        }
        return status;
    }

    Hosk::ErrorStatus openStatus() const { return m_status; }
    T* object() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
    Hosk::ErrorStatus m_status = Hosk::eNullObjectId;
};

template <class T>
class KalDbSmartObjectPointer {
public:
    KalDbSmartObjectPointer(ZyDbObjectId id, ZyDb::OpenMode mode, bool openErased = false)
    {
        m_status = attach(id, mode, openErased);
    }
    KalDbSmartObjectPointer(const KalDbSmartObjectPointer&) = delete;
    KalDbSmartObjectPointer& operator=(const KalDbSmartObjectPointer&) = delete;
    ~KalDbSmartObjectPointer()
    {
        if (m_object == nullptr) {
            return;
        }
        if (m_upgraded) {
            static_cast<void>(m_object->downgradeOpen());
        }
        if (m_opened) {
            static_cast<void>(m_object->close());
        }
    }

    Hosk::ErrorStatus openStatus() const { return m_status; }
    T* object() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    Hosk::ErrorStatus attach(ZyDbObjectId id, ZyDb::OpenMode mode, bool openErased)
    {
        if (id.isNull()) {
            return Hosk::eNullObjectId;
        }
        ZyDbObject* resident = ZyDbOpenDetail::residentObject(id);
        const bool alreadyOpen = resident != nullptr && (resident->isReadEnabled() || resident->isUndoing());
        if (!alreadyOpen) {
            const Hosk::ErrorStatus status = zydbOpenObject(m_object, id, mode, openErased);
            m_opened = status == Hosk::eOk;
            return status;
        }
        m_object = T::cast(resident);
        if (m_object == nullptr) {
            return Hosk::eWrongClass;
        }
        if (mode == ZyDb::kForWrite && !m_object->isWriteEnabled() && !m_object->isUndoing()) {
            const Hosk::ErrorStatus status = m_object->upgradeOpen();
            if (status != Hosk::eOk) {
                m_object = nullptr;
                return status;
            }
            m_upgraded = true;
        }
        return Hosk::eOk;
    }

    T* m_object = nullptr;
    bool m_opened = false;
    bool m_upgraded = false;
    Hosk::ErrorStatus m_status = Hosk::eNullObjectId;
};

class KalReadToWrite {
public:
    explicit KalReadToWrite(ZyDbObject* object) : m_object(object)
    {
        if (m_object == nullptr) {
            m_status = Hosk::eNullArgument;
        } else if (!m_object->isWriteEnabled()) {
            m_status = m_object->upgradeOpen();
            m_upgraded = m_status == Hosk::eOk;
        }
    }
    KalReadToWrite(const KalReadToWrite&) = delete;
    KalReadToWrite& operator=(const KalReadToWrite&) = delete;
    ~KalReadToWrite()
    {
        if (m_upgraded) {
            static_cast<void>(m_object->downgradeOpen());
        }
    }
    Hosk::ErrorStatus status() const { return m_status; }

private:
    ZyDbObject* m_object;
    Hosk::ErrorStatus m_status = Hosk::eOk;
    bool m_upgraded = false;
};

template <class T>
class KalObjRefPtr {
public:
    KalObjRefPtr() = default;
    // Takes an object open in a drawing, which it closes, or one in no drawing, which it owns and deletes.
    explicit KalObjRefPtr(T* object) : m_object(object) {}
    KalObjRefPtr(const KalObjRefPtr&) = delete;
    KalObjRefPtr& operator=(const KalObjRefPtr&) = delete;
    ~KalObjRefPtr() { reset(); }

    void reset(T* object = nullptr)
    {
        if (m_object != nullptr && m_object != object) {
            if (m_object->objectId().isNull()) {
                delete m_object;
            } else {
                static_cast<void>(m_object->close());
            }
        }
        m_object = object;
    }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};
