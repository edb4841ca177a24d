// The anchor of an entity, open for read as T while the scope lives. The pointer is null, with eNullObjectId,
// when the entity has no anchor, and with eWrongClass when its anchor is of another class; the anchor is closed
// at the end either way. Callers that change the anchor upgrade it themselves.
#pragma once

#include "Anchors/KalDbAnchor.h"
#include "Objects/KalDbGeo.h"

#include "HoskErrorStatus.h"

template <class T = KalDbAnchor>
class KalDbAnchorPointer {
public:
    explicit KalDbAnchorPointer(const KalDbGeo& entity)
        : m_entity(entity), m_anchor(entity.openAnchor()), m_typed(T::cast(m_anchor))
    {
    }
    ~KalDbAnchorPointer() { m_entity.closeAnchor(m_anchor); }
    KalDbAnchorPointer(const KalDbAnchorPointer&) = delete;
    KalDbAnchorPointer& operator=(const KalDbAnchorPointer&) = delete;

    Hosk::ErrorStatus openStatus() const
    {
        if (m_anchor == nullptr) {
            return Hosk::eNullObjectId;
        }
        return m_typed != nullptr ? Hosk::eOk : Hosk::eWrongClass;
    }
    T* object() const { return m_typed; }
    T* operator->() const { return m_typed; }
    explicit operator bool() const { return m_typed != nullptr; }

private:
    const KalDbGeo& m_entity;
    KalDbAnchor* m_anchor;
    T* m_typed;
};
